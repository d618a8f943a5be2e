#pragma once
// A table as a plain grid of its cells' texts: each cell with its place, its
// spans and its text, read from the cell marks of the text (never through
// QTextTable, which lays a broken table's cells into its grid unchecked).
// The table commands say with it what a change must leave (every cell that
// is not removed keeps its text, at the row and column where it now
// belongs) and check the change against it; the editor's tests do the same.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextTable;

class SiatkaKomorek
{
public:
    struct Komorka
    {
        int Wiersz = 0, Kolumna = 0;  // its top-left place
        int Wierszy = 1, Kolumn = 1;  // its spans
        // Its text; after a merge, the texts of the merged cells in order
        // (the merged cell holds them all, with blanks or line breaks
        // between them).
        QStringList Teksty;
    };

    int Wiersze = 0, Kolumny = 0;
    QList<Komorka> Komorki;  // in reading order: by row, then by column

    // The table as its cell marks lay it out (as QTextTable does: row by
    // row, each cell in the first free place); nothing when they do not
    // make a whole grid (a place without a cell, two cells on one place, a
    // cell past the table's edge).
    static std::optional<SiatkaKomorek> Z(const QTextTable &tabela);

    // One extent (rows or columns: its start and length) after `ile` rows or
    // columns were removed from `od` on: shortened by the removed ones, moved
    // to its new place; false when all of it was removed.
    static bool PoUsunieciu(int &poczatek, int &dlugosc, int od, int ile);
    // After `ile` were inserted before `przed`: moved, or longer when they
    // were inserted inside it.
    static void PoWstawieniu(int &poczatek, int &dlugosc, int przed, int ile);

    // The grid after the change. A cell goes only with all its rows (or
    // columns); a merged cell that also covers kept ones stays, shorter,
    // with its text. False (the grid unchanged) when the change cannot be
    // made: a place outside the table, all rows or columns removed, a merge
    // whose rectangle cuts a cell, a split of a single cell.
    bool UsunWiersze(int od, int ile);
    bool UsunKolumny(int od, int ile);
    bool WstawWiersze(int przed, int ile);
    bool WstawKolumny(int przed, int ile);
    bool Scal(int wiersz, int kolumna, int wierszy, int kolumn);
    bool Podziel(int wiersz, int kolumna);

    // The index of the cell that covers the place; -1 for none.
    int Indeks(int wiersz, int kolumna) const;

    // Empty when `rzeczywista` is this grid (each cell at its place with its
    // spans and text; a merged cell's texts in order, blanks and line breaks
    // between them not compared); else the first difference, in words.
    QString Roznica(const SiatkaKomorek &rzeczywista) const;

private:
    bool Usun(bool wiersze, int od, int ile);
    bool Wstaw(bool wiersze, int przed, int ile);
    void Uporzadkuj();
};
