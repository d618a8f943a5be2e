/*
 * Reads and writes whole files, lists a folder, and arms a one-shot hook that swaps a path for a
 * symbolic link just as a reader opens a chosen file. The constructor fills a single file-level
 * Zamiana record and points PrzedOtwarciemDoOdczytu at Zamien, and the destructor clears that
 * pointer. Because the record is shared, only one ZamianaNaDowiazanie may be alive at a time.
 */
#include "wspolne/Pliki.h"

#include "store/Funkcjegeo.h"

#include <QDir>
#include <QFile>

QByteArray CzytajPlik(const QString &sciezka)
{
    QFile plik(sciezka);
    // An unreadable file and an empty file both give an empty array.
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

bool ZapiszPlik(const QString &sciezka, const QByteArray &bajty)
{
    QFile plik(sciezka);
    // WriteOnly truncates an existing file; the result is true only when every byte was written.
    return plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size();
}

QStringList PlikiFolderu(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

namespace {

struct Zamiana
{
    QString Sciezka, Miejsce, Cel;
    bool Zrobiona = false;
};
// It outlives the ZamianaNaDowiazanie that filled it, so Zrobiona keeps its last value until the
// next one is made.
Zamiana gZamiana;

void Zamien(const QString &sciezka)
{
    // Paths are compared after cleanPath, so "a//b/../c" matches "a/c"; once the swap is done,
    // later opens pass untouched.
    if (gZamiana.Zrobiona || QDir::cleanPath(sciezka) != QDir::cleanPath(gZamiana.Sciezka))
        return;
    gZamiana.Zrobiona = true;
    // What stood there is moved aside (a folder cannot be renamed over) and
    // the link takes its place.
    const QString stare = gZamiana.Miejsce + QStringLiteral(".przed-zamiana");
    // A file rename is tried first, then a folder rename; qFatal ends the whole test run instead
    // of letting it go on without the swap.
    if (!QFile::rename(gZamiana.Miejsce, stare) && !QDir().rename(gZamiana.Miejsce, stare))
        qFatal("cannot move the file aside");
    if (!QFile::link(gZamiana.Cel, gZamiana.Miejsce))
        qFatal("cannot make the link");
}

}  // namespace

ZamianaNaDowiazanie::ZamianaNaDowiazanie(const QString &sciezka, const QString &miejsce, const QString &cel)
{
    gZamiana = Zamiana{sciezka, miejsce, cel};
    PrzedOtwarciemDoOdczytu = Zamien;
}

ZamianaNaDowiazanie::~ZamianaNaDowiazanie()
{
    PrzedOtwarciemDoOdczytu = nullptr;
}

bool ZamianaNaDowiazanie::Zrobiona() const
{
    return gZamiana.Zrobiona;
}
