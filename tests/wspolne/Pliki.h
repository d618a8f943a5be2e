#pragma once
// Whole-file reads and writes for tests.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The whole file; empty when it cannot be read.
QByteArray CzytajPlik(const QString &sciezka);

// Writes the bytes as the whole file; true when written.
bool ZapiszPlik(const QString &sciezka, const QByteArray &bajty);

// The names of the folder's files, sorted by name.
QStringList PlikiFolderu(const QString &folder);
