#pragma once
// Tables nested in one another. QTextDocument lays a table inside a table
// out twice over for every level, so the time doubles with each level (16
// levels take a second, 30 levels many minutes). HTML that comes in (a
// paste, a drop, a document being loaded) is therefore held to a few levels:
// the tables nested deeper become the text of their cells. This is done on
// the HTML read into a document that nothing lays out yet, before the HTML
// reaches a document that is shown, printed or measured.

#include <QString>

class QTextCursor;
class QTextDocument;

namespace TabeleZagniezdzone {

// At most so many tables one inside another.
constexpr int kNajwiecej = 4;

// How many tables hold the cursor's place (0 outside any table).
int Glebokosc(const QTextCursor &kursor);

// The HTML as it may be read at all: tables nested so deep that even
// reading them would take long lose their table tags (their cells become
// lines of text). Far beyond kNajwiecej, so HTML that is merely too deep is
// left to Splaszcz, which sees the tables as QTextDocument reads them.
// `zmieniony` (if given) tells whether anything was taken out.
QString Przytnij(const QString &html, bool *zmieniony = nullptr);

// Turns every table of `dokument` that stands inside `dozwolone` or more
// other tables (so, with dozwolone 0, every table) into the text of its
// cells, one paragraph for every paragraph that holds text or a picture,
// in order, the characters' formats kept. True when any table was turned.
// The tables are found first and changed afterwards; `dokument` must not be
// laid out yet (call it before it is shown).
bool Splaszcz(QTextDocument *dokument, int dozwolone = kNajwiecej);

// Reads `html` into `dokument` (which nothing lays out) with Przytnij and
// Splaszcz; true when any table was turned into text.
bool CzytajHtml(QTextDocument *dokument, const QString &html, int dozwolone = kNajwiecej);

// What the user is told, once, when tables were turned into text.
QString Komunikat();

}  // namespace TabeleZagniezdzone
