#pragma once
// Changes of a table's rows, columns and merged cells, made so that they
// never break the table. Qt's own table operations leave some tables with
// merged cells broken (a new cell put in another row, a cell left without a
// place, a span past the table's edge), and laying such a table out crashes.
// So every change is first made on a copy of the document; it is made on
// the document itself only when the copy's tables all stay whole.

#include <QString>

#include <functional>

class QTextDocument;
class QTextTable;

namespace ZmianaTabeli {

// True when each place of the table's grid belongs to one cell that covers
// it, and no cell reaches past the table's edge. Safe on a broken table
// (where QTextTable's own functions may write past their memory).
bool Cala(const QTextTable &tabela);

// True when every table of the document is whole.
bool WszystkieCale(const QTextDocument &dokument);

// Makes `zmiana` on `tabela` (one undo step) when the table is whole and
// the same change, tried on a copy, leaves every table whole. False (and
// nothing changed) otherwise.
bool Zmien(QTextTable *tabela, const std::function<void(QTextTable *)> &zmiana);

// The message for a change that Zmien refused.
QString Odmowa();

}  // namespace ZmianaTabeli
