#pragma once
// The bytes of a section list file (the format: store/XMLModule_Listy.cpp),
// for the data module and its tests.
//
// A file is read by the quick reader, which takes the form this program
// writes in one pass over the bytes, a piece at a time, straight into rows.
// Anything else (another writer's form, a declaration, comments, a damaged
// file) it leaves to the full XML reader, which reads any well-formed
// document and says where one is not. For every file the quick reader takes,
// both give the same rows.

#include "store/ListaSekcji.h"

#include <QByteArrayView>

#include <functional>

class QIODevice;

namespace PlikListy {

// The most entries (rows and gallery photos together) a list may hold: far
// more than any family's list (100,000 news make 170 MB), and few enough
// that a list of empty entries (a few bytes each in the file, a few hundred
// in memory) stays within a few hundred megabytes. A list holding more is
// refused whole by both readers (the full one with the reason).
constexpr qsizetype kNajwiecejWpisow = 500000;

// Reads the list of kind `rodzaj` from `plik` (open for reading, at its
// start), appending its rows to `wiersze`. False when the file holds
// anything the quick reader leaves to the full one; the rows appended until
// then mean nothing.
bool CzytajSzybko(QIODevice &plik, const QString &rodzaj, const QStringList &kolumny, QList<WierszListy> &wiersze);

// Reads the whole document from `plik` (open for reading, at its start), a
// piece at a time, appending its rows to `wiersze`. False when it is
// malformed or its root is not `rodzaj` (the reason, and for malformed XML
// where, in `wynik`), or when it holds more than kNajwiecejWpisow entries;
// `wiersze` then holds nothing of use. Reading stops at the first error:
// nothing after it is read.
bool CzytajPelnym(QIODevice &plik, const QString &rodzaj, const QStringList &kolumny, QList<WierszListy> &wiersze,
                  WynikListy &wynik);
// The same for bytes in memory.
bool CzytajPelnym(const QByteArray &bajty, const QString &rodzaj, const QStringList &kolumny,
                  QList<WierszListy> &wiersze, WynikListy &wynik);

// Writes the file's bytes for the rows of `lista` in pieces to `dopisz`,
// which answers false to stop the write (Zapisz then answers false too).
bool Zapisz(const QString &rodzaj, const ListaSekcji &lista, const QStringList &kolumny,
            const std::function<bool(QByteArrayView kawalek)> &dopisz);

}  // namespace PlikListy
