/*
 * Builds a grid model of a text table from the cell marks in its document, then edits that model
 * the way the table commands change a table. Z places cells row by row in the first free place.
 * The edits rework each cell's place and spans through PoUsunieciu and PoWstawieniu, and each
 * successful edit ends with Uporzadkuj. Uporzadkuj restores the reading order that Roznica depends
 * on, since Roznica compares two grids cell by cell at equal indexes. Each edit checks its
 * arguments first and returns false before touching the grid when they fail.
 */
#include "store/SiatkaKomorek.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

// Joins all the texts with every whitespace character dropped, so merged texts compare the same
// whatever blanks or line breaks separate them.
QString BezOdstepow(const QStringList &teksty)
{
    QString wynik;
    for (const QString &tekst : teksty)
        for (QChar z : tekst)
            if (!z.isSpace())
                wynik.append(z);
    return wynik;
}

}  // namespace

std::optional<SiatkaKomorek> SiatkaKomorek::Z(const QTextTable &tabela)
{
    // Each cell starts with a frame mark that carries the table's number and
    // the cell's spans (the character format of the cell's first paragraph);
    // its text runs to the next cell's mark.
    const QTextDocument *dokument = tabela.document();
    SiatkaKomorek siatka;
    siatka.Kolumny = tabela.format().columns();
    if (siatka.Kolumny < 1)
        return std::nullopt;
    const int koniec = tabela.lastPosition();
    for (QTextBlock blok = dokument->findBlock(tabela.firstPosition()); blok.isValid() && blok.position() <= koniec;
         blok = blok.next()) {
        const QTextCharFormat format = blok.charFormat();
        // A block opens a cell when the character before it is the frame mark and the block's
        // format points at this table; blocks of nested tables carry another object index.
        if (blok.position() >= 1 && dokument->characterAt(blok.position() - 1) == QChar(0xFDD0)
            && format.objectIndex() == tabela.objectIndex()) {
            Komorka komorka;
            komorka.Wierszy = format.tableCellRowSpan();
            komorka.Kolumn = format.tableCellColumnSpan();
            komorka.Teksty.append(blok.text());
            siatka.Komorki.append(komorka);
        } else if (!siatka.Komorki.isEmpty()) {
            siatka.Komorki.last().Teksty.last() += u'\n' + blok.text();
        }
    }
    if (siatka.Komorki.isEmpty())
        return std::nullopt;
    // Row by row, each cell in the first free place, as QTextTable does.
    const int kolumny = siatka.Kolumny;
    // The first row estimate is the ceiling of cells over columns, for example 7 cells in 3
    // columns give 3 rows. It grows below when a row span reaches further.
    int wiersze = int((siatka.Komorki.size() + kolumny - 1) / kolumny);
    QList<int> zajete(qsizetype(wiersze) * kolumny, 0);
    qsizetype miejsce = 0;
    for (Komorka &komorka : siatka.Komorki) {
        if (komorka.Wierszy < 1 || komorka.Kolumn < 1)
            return std::nullopt;
        // Example with 2 columns: a first cell spanning 2 rows takes places 0 and 2, so the next
        // cell goes to place 1 and the one after it to place 3.
        while (miejsce < zajete.size() && zajete.at(miejsce))
            ++miejsce;
        komorka.Wiersz = int(miejsce / kolumny);
        komorka.Kolumna = int(miejsce % kolumny);
        if (komorka.Kolumna + komorka.Kolumn > kolumny)
            return std::nullopt;
        if (komorka.Wiersz + komorka.Wierszy > wiersze) {
            wiersze = komorka.Wiersz + komorka.Wierszy;
            zajete.resize(qsizetype(wiersze) * kolumny, 0);
        }
        for (int r = komorka.Wiersz; r < komorka.Wiersz + komorka.Wierszy; ++r) {
            for (int c = komorka.Kolumna; c < komorka.Kolumna + komorka.Kolumn; ++c) {
                int &pole = zajete[qsizetype(r) * kolumny + c];
                if (pole)
                    return std::nullopt;
                pole = 1;
            }
        }
    }
    // A place still free at the end is a hole in the grid.
    if (zajete.contains(0))
        return std::nullopt;
    siatka.Wiersze = wiersze;
    return siatka;
}

bool SiatkaKomorek::PoUsunieciu(int &poczatek, int &dlugosc, int od, int ile)
{
    // This is the overlap of the extent with the removed run. For example, start 2 and length 3
    // with 2 removed from 1 overlap by 1, leaving length 2. Since 2 lies inside the removed run,
    // the start moves to 1.
    const int usuniete = std::max(0, std::min(poczatek + dlugosc, od + ile) - std::max(poczatek, od));
    if (usuniete == dlugosc)
        return false;
    dlugosc -= usuniete;
    if (poczatek >= od + ile)
        poczatek -= ile;
    else if (poczatek > od)
        poczatek = od;
    return true;
}

void SiatkaKomorek::PoWstawieniu(int &poczatek, int &dlugosc, int przed, int ile)
{
    // An insertion exactly at a cell's start shifts the cell; only one strictly inside it makes
    // the cell longer.
    if (poczatek >= przed)
        poczatek += ile;
    else if (poczatek + dlugosc > przed)
        dlugosc += ile;
}

int SiatkaKomorek::Indeks(int wiersz, int kolumna) const
{
    for (qsizetype i = 0; i < Komorki.size(); ++i) {
        const Komorka &k = Komorki.at(i);
        if (wiersz >= k.Wiersz && wiersz < k.Wiersz + k.Wierszy && kolumna >= k.Kolumna
            && kolumna < k.Kolumna + k.Kolumn)
            return int(i);
    }
    return -1;
}

void SiatkaKomorek::Uporzadkuj()
{
    // The sort is stable and keys on the top-left place. Appended cells therefore land in reading
    // order.
    std::stable_sort(Komorki.begin(), Komorki.end(), [](const Komorka &a, const Komorka &b) {
        return std::pair(a.Wiersz, a.Kolumna) < std::pair(b.Wiersz, b.Kolumna);
    });
}

bool SiatkaKomorek::Usun(bool wiersze, int od, int ile)
{
    int &wszystkie = wiersze ? Wiersze : Kolumny;
    // Rejects ranges outside the table and any removal that would leave no rows or no columns.
    if (od < 0 || ile < 1 || od + ile > wszystkie || ile >= wszystkie)
        return false;
    QList<Komorka> zostaja;
    // k is a copy, so cells that are removed entirely are simply not kept.
    for (Komorka k : std::as_const(Komorki)) {
        if (wiersze ? PoUsunieciu(k.Wiersz, k.Wierszy, od, ile) : PoUsunieciu(k.Kolumna, k.Kolumn, od, ile))
            zostaja.append(k);
    }
    Komorki = zostaja;
    wszystkie -= ile;
    Uporzadkuj();
    return true;
}

bool SiatkaKomorek::Wstaw(bool wiersze, int przed, int ile)
{
    int &wszystkie = wiersze ? Wiersze : Kolumny;
    if (przed < 0 || przed > wszystkie || ile < 1)
        return false;
    // The places across (columns of new rows, rows of new columns) that a
    // cell growing over the new ones covers.
    QList<bool> przykryte(wiersze ? Kolumny : Wiersze, false);
    for (Komorka &k : Komorki) {
        int &poczatek = wiersze ? k.Wiersz : k.Kolumna;
        int &dlugosc = wiersze ? k.Wierszy : k.Kolumn;
        // Must be decided before PoWstawieniu moves the start. A cell crossing the insertion point
        // grows over the new places and so covers them.
        const bool przez = poczatek < przed && poczatek + dlugosc > przed;
        PoWstawieniu(poczatek, dlugosc, przed, ile);
        const int od = wiersze ? k.Kolumna : k.Wiersz;
        if (przez)
            for (int i = od; i < od + (wiersze ? k.Kolumn : k.Wierszy); ++i)
                przykryte[i] = true;
    }
    // Each new place that no grown cell covers gets a single cell with one empty text.
    for (int nowy = przed; nowy < przed + ile; ++nowy)
        for (int i = 0; i < przykryte.size(); ++i)
            if (!przykryte.at(i))
                Komorki.append(wiersze ? Komorka{nowy, i, 1, 1, {QString()}} : Komorka{i, nowy, 1, 1, {QString()}});
    wszystkie += ile;
    Uporzadkuj();
    return true;
}

bool SiatkaKomorek::UsunWiersze(int od, int ile)
{
    return Usun(true, od, ile);
}

bool SiatkaKomorek::UsunKolumny(int od, int ile)
{
    return Usun(false, od, ile);
}

bool SiatkaKomorek::WstawWiersze(int przed, int ile)
{
    return Wstaw(true, przed, ile);
}

bool SiatkaKomorek::WstawKolumny(int przed, int ile)
{
    return Wstaw(false, przed, ile);
}

bool SiatkaKomorek::Scal(int wiersz, int kolumna, int wierszy, int kolumn)
{
    if (wiersz < 0 || kolumna < 0 || wierszy < 1 || kolumn < 1 || wiersz + wierszy > Wiersze
        || kolumna + kolumn > Kolumny)
        return false;
    const int pierwsza = Indeks(wiersz, kolumna);
    // The rectangle must begin exactly at some cell's top-left place.
    if (pierwsza < 0 || Komorki.at(pierwsza).Wiersz != wiersz || Komorki.at(pierwsza).Kolumna != kolumna)
        return false;
    QList<Komorka> zostaja;
    Komorka scalona{wiersz, kolumna, wierszy, kolumn, {}};
    int wRamce = 0;
    for (const Komorka &k : std::as_const(Komorki)) {
        const bool dotyka = k.Wiersz < wiersz + wierszy && k.Wiersz + k.Wierszy > wiersz
            && k.Kolumna < kolumna + kolumn && k.Kolumna + k.Kolumn > kolumna;
        if (!dotyka) {
            zostaja.append(k);
            continue;
        }
        // A cell that reaches out of the rectangle cannot be merged.
        if (k.Wiersz < wiersz || k.Kolumna < kolumna || k.Wiersz + k.Wierszy > wiersz + wierszy
            || k.Kolumna + k.Kolumn > kolumna + kolumn)
            return false;
        // Texts are gathered in the list's reading order.
        scalona.Teksty += k.Teksty;
        ++wRamce;
    }
    // A rectangle holding only one cell gives nothing to merge.
    if (wRamce < 2)
        return false;
    zostaja.append(scalona);
    Komorki = zostaja;
    Uporzadkuj();
    return true;
}

bool SiatkaKomorek::Podziel(int wiersz, int kolumna)
{
    const int i = Indeks(wiersz, kolumna);
    if (i < 0 || (Komorki.at(i).Wierszy == 1 && Komorki.at(i).Kolumn == 1))
        return false;
    // The copy keeps the old spans for the loop after the cell shrinks. The cell keeps its text at
    // the top-left; the new cells start empty.
    const Komorka k = Komorki.at(i);
    Komorki[i].Wierszy = 1;
    Komorki[i].Kolumn = 1;
    for (int r = k.Wiersz; r < k.Wiersz + k.Wierszy; ++r)
        for (int c = k.Kolumna; c < k.Kolumna + k.Kolumn; ++c)
            if (r != k.Wiersz || c != k.Kolumna)
                Komorki.append({r, c, 1, 1, {QString()}});
    Uporzadkuj();
    return true;
}

QString SiatkaKomorek::Roznica(const SiatkaKomorek &rzeczywista) const
{
    if (rzeczywista.Wiersze != Wiersze || rzeczywista.Kolumny != Kolumny)
        return QStringLiteral("tabela %1 x %2 zamiast %3 x %4")
            .arg(rzeczywista.Wiersze)
            .arg(rzeczywista.Kolumny)
            .arg(Wiersze)
            .arg(Kolumny);
    // Counts are compared before cells are paired by index, so the loop never reads past either
    // list.
    if (rzeczywista.Komorki.size() != Komorki.size())
        return QStringLiteral("%1 komórek zamiast %2").arg(rzeczywista.Komorki.size()).arg(Komorki.size());
    for (qsizetype i = 0; i < Komorki.size(); ++i) {
        const Komorka &o = Komorki.at(i);
        const Komorka &r = rzeczywista.Komorki.at(i);
        const QString miejsce = QStringLiteral("komórka %1,%2").arg(o.Wiersz).arg(o.Kolumna);
        if (r.Wiersz != o.Wiersz || r.Kolumna != o.Kolumna || r.Wierszy != o.Wierszy || r.Kolumn != o.Kolumn)
            return miejsce + QStringLiteral(" (%1 x %2) jest w %3,%4 (%5 x %6)")
                .arg(o.Wierszy)
                .arg(o.Kolumn)
                .arg(r.Wiersz)
                .arg(r.Kolumna)
                .arg(r.Wierszy)
                .arg(r.Kolumn);
        // A cell with one text must match exactly; a merged cell matches when its texts agree
        // without whitespace.
        const bool ten = o.Teksty.size() == 1 ? r.Teksty == o.Teksty : BezOdstepow(r.Teksty) == BezOdstepow(o.Teksty);
        if (!ten)
            return miejsce + QStringLiteral(": [") + r.Teksty.join(u'|') + QStringLiteral("] zamiast [")
                + o.Teksty.join(u'|') + u']';
    }
    return QString();
}
