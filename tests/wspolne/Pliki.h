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

// For its lifetime, the moment a reader opens the file `sciezka`
// (PrzedOtwarciemDoOdczytu: after every check the reader made of it), what
// stands at `miejsce` (the file itself or a folder on its way) is replaced
// by a symbolic link to `cel`, once: the swap of an attacker who wins the
// race between the check and the open, every time.
class ZamianaNaDowiazanie
{
public:
    ZamianaNaDowiazanie(const QString &sciezka, const QString &miejsce, const QString &cel);
    ~ZamianaNaDowiazanie();
    ZamianaNaDowiazanie(const ZamianaNaDowiazanie &) = delete;
    ZamianaNaDowiazanie &operator=(const ZamianaNaDowiazanie &) = delete;

    // Whether the swap was made (the file was opened).
    bool Zrobiona() const;
};
