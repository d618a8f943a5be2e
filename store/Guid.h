#pragma once

#include <QByteArray>
#include <QString>

// A new GUID in its 36-character text form: upper-case hexadecimal digits in
// groups 8-4-4-4-12 joined by hyphens, no braces. Files that belong to a list
// row are named by one of these followed by their extension.
QString NowyGuid();

// A GUID in the same form named by content (a name-based UUID, version 5):
// the same bytes always give the same GUID.
QString GuidZTresci(const QByteArray &bajty);

// True for a text in exactly that form.
bool JestGuidem(const QString &tekst);
