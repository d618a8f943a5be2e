#pragma once

#include <QString>

// A new GUID in its 36-character text form: upper-case hexadecimal digits in
// groups 8-4-4-4-12 joined by hyphens, no braces. Files that belong to a list
// row are named by one of these followed by their extension.
QString NowyGuid();

// True for a text in exactly that form.
bool JestGuidem(const QString &tekst);
