#pragma once
// Changes of a table's rows, columns and merged cells, made so that they
// never break the table and never lose or move a cell's text. Qt's own table
// operations leave some tables with merged cells broken (a new cell put in
// another row, a cell left without a place, a span past the table's edge;
// laying such a table out crashes) or scrambled (removing a column under a
// cell of two rows and three columns shortens it twice, and the cells after
// it slide into other places). So a change first splits the merged cells
// into single ones, makes the change on a grid of single cells (where Qt's
// operations are sound), and merges them again. Every change is made on a
// copy of the document first, and on the document itself only when the
// copy's tables all stay whole and the changed table holds what
// SiatkaKomorek says it must: every cell not removed with its text, at the
// row and column where it now belongs. Otherwise nothing changes and the
// command says so (Odmowa).

#include <QString>

class QTextDocument;
class QTextTable;

namespace ZmianaTabeli {

// True when each place of the table's grid belongs to one cell that covers
// it, and no cell reaches past the table's edge. Safe on a broken table
// (where QTextTable's own functions may write past their memory).
bool Cala(const QTextTable &tabela);

// True when every table of the document is whole.
bool WszystkieCale(const QTextDocument &dokument);

// The changes; each is one undo step. False (and nothing changed) when it
// cannot be made exactly; a merge of a rectangle that holds one cell only,
// or a split of a single cell, changes nothing and gives false too.
// Removing rows or columns: a cell goes only when all its rows (columns) go;
// a merged cell that also covers kept ones stays, shorter, with its text.
bool UsunWiersze(QTextTable *tabela, int od, int ile);
bool UsunKolumny(QTextTable *tabela, int od, int ile);
// Inserting: a merged cell across the place grows; elsewhere new empty cells.
bool WstawWiersze(QTextTable *tabela, int przed, int ile);
bool WstawKolumny(QTextTable *tabela, int przed, int ile);
bool Scal(QTextTable *tabela, int wiersz, int kolumna, int wierszy, int kolumn);
bool Podziel(QTextTable *tabela, int wiersz, int kolumna);

// The message for a change that could not be made.
QString Odmowa();

}  // namespace ZmianaTabeli
