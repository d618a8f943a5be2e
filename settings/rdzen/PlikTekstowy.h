#pragma once
// A plain text file kept in UTF-8, read and written as lines.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a text, split at any of the usual line ends (CR LF, LF, CR);
// a line end at the very end starts no further line, and an empty text has
// no lines.
QStringList PodzielNaLinie(const QString &tekst);

// The lines in UTF-8 without a byte-order mark, each ended by CR LF.
QByteArray LinieJakoUtf8(const QStringList &linie);

// Reads the file's lines into `linie`. A missing file gives no lines and
// true. Bytes that are no UTF-8 are read as code page 1250 (the program's
// older files), so nothing of such a file is lost. False when the file is
// there but cannot be read; `blad` then holds the system's reason.
bool WczytajPlikTekstowy(const QString &sciezka, QStringList *linie, QString *blad = nullptr);

// Replaces the file by the lines (LinieJakoUtf8), whole or not at all.
bool ZapiszPlikTekstowy(const QString &sciezka, const QStringList &linie, QString *blad = nullptr);
