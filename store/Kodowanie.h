#pragma once
// Code page 1250 at the edges of files; inside the program text is QString.

#include <QByteArray>
#include <QString>

namespace Kodowanie {

// Decodes bytes written in Windows code page 1250.
QString ZCp1250(const QByteArray &bajty);

// Encodes into code page 1250. Returns false (and leaves `wynik` with "?" in
// their place) when some character has no place in the code page.
bool DoCp1250(const QString &tekst, QByteArray *wynik);

// True when every character of the text has a place in code page 1250.
bool MiesciSieWCp1250(const QString &tekst);

// The text of a settings or data file's bytes: UTF-8 after a byte-order
// mark. Without the mark, UTF-8 only when the bytes are valid UTF-8 and every
// character they decode to has a place in code page 1250 (a file edited in a
// UTF-8 editor); otherwise code page 1250. Code-page bytes that happen to be
// valid UTF-8 decode to letters of other scripts ("Ółowscy", D3 B3 ..., to
// Cyrillic "ӳ"), so such a file is read as what it is.
QString TekstPliku(const QByteArray &bajty);

// Encodes into code page 1250; a character the code page cannot hold becomes
// a numeric character reference "&#N;" (for HTML fragments), so nothing is lost.
QByteArray DoCp1250ZOdnosnikami(const QString &tekst);

}  // namespace Kodowanie
