#pragma once
// The one escaping of texts written into XML: the list files and the news
// feed. One rule for what XML 1.0 cannot hold, so every file parses and an
// XML reader gives back every other character exactly as it was given:
// - a control character other than TAB, LF and CR, and U+FFFE and U+FFFF,
//   are left out (nothing anybody sees: they come from pasted text);
// - a surrogate without its pair, which is no character at all, becomes
//   U+FFFD, the replacement character, so the place of the damage shows.

#include <QByteArray>
#include <QString>
#include <QStringView>

// Where in the XML the text goes, and what is escaped there.
enum class MiejsceXml {
    // Character data of an element: "&", "<" and ">" as entities.
    Tekst,
    // The inside of a CDATA section: nothing escaped, a "]]>" of the text
    // split across two sections.
    CData,
    // A double-quoted attribute value: "&", "<", ">" and the quote as
    // entities; TAB, LF and CR as character references, which a reader keeps
    // (written as they are, it would turn them into blanks).
    Atrybut,
    // The same for a text whose line breaks are CR LF (the program's rows):
    // each CR LF written as one LF ("&#10;"), the form the list reader reads
    // back as CR LF.
    AtrybutWierszy,
};

// The escaped text appended to `cel`: in UTF-16, or in UTF-8.
void DopiszKodujXml(QString &cel, QStringView tekst, MiejsceXml miejsce);
void DopiszKodujXml(QByteArray &celUtf8, QStringView tekst, MiejsceXml miejsce);

// The escaped text.
QString KodujXml(QStringView tekst, MiejsceXml miejsce);
