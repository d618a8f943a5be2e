#include "editor/ZmianaTabeli.h"

#include "store/SiatkaKomorek.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <functional>
#include <memory>

namespace {

// Every table of the frame and of the frames inside it.
void Tabele(QTextFrame *ramka, QList<QTextTable *> *tabele)
{
    for (QTextFrame *dziecko : ramka->childFrames()) {
        if (auto *tabela = qobject_cast<QTextTable *>(dziecko))
            tabele->append(tabela);
        Tabele(dziecko, tabele);
    }
}

// The steps of a change, made on a whole table; false as soon as a step
// leaves it broken (nothing more may then be asked of it through QTextTable).
using Kroki = std::function<bool(QTextTable *)>;

// A merged cell: its place and spans.
struct Scalona
{
    int Wiersz, Kolumna, Wierszy, Kolumn;
};

// Splits every merged cell of the table into single cells (the text stays
// in the first of them); the merged cells as they were.
bool Rozdziel(QTextTable *tabela, QList<Scalona> *scalone)
{
    const std::optional<SiatkaKomorek> siatka = SiatkaKomorek::Z(*tabela);
    if (!siatka)
        return false;
    for (const SiatkaKomorek::Komorka &k : siatka->Komorki) {
        if (k.Wierszy > 1 || k.Kolumn > 1)
            scalone->append({k.Wiersz, k.Kolumna, k.Wierszy, k.Kolumn});
    }
    for (const Scalona &s : std::as_const(*scalone)) {
        tabela->splitCell(s.Wiersz, s.Kolumna, 1, 1);
        if (!ZmianaTabeli::Cala(*tabela))
            return false;
    }
    return true;
}

// Merges the cells again at their new places (cells left single, or all
// removed, are skipped).
bool Scal(QTextTable *tabela, const QList<Scalona> &scalone)
{
    for (const Scalona &s : scalone) {
        if (s.Wierszy < 1 || s.Kolumn < 1 || (s.Wierszy == 1 && s.Kolumn == 1))
            continue;
        tabela->mergeCells(s.Wiersz, s.Kolumna, s.Wierszy, s.Kolumn);
        if (!ZmianaTabeli::Cala(*tabela))
            return false;
    }
    return true;
}

// Moves the whole text of one single cell into another, empty one after it.
void Przenies(QTextTable *tabela, int zWiersza, int zKolumny, int doWiersza, int doKolumny)
{
    const QTextTableCell zrodlo = tabela->cellAt(zWiersza, zKolumny);
    if (zrodlo.firstPosition() == zrodlo.lastPosition())
        return;
    QTextCursor tekst = zrodlo.firstCursorPosition();
    tekst.setPosition(zrodlo.lastPosition(), QTextCursor::KeepAnchor);
    const QTextDocumentFragment fragment = tekst.selection();
    const QTextBlockFormat akapit = zrodlo.firstCursorPosition().blockFormat();
    // The target stands after the source: inserting there first leaves the
    // source where it is.
    QTextCursor cel = tabela->cellAt(doWiersza, doKolumny).firstCursorPosition();
    const int poczatek = cel.position();
    cel.insertFragment(fragment);
    QTextCursor pierwszy(tabela->document());
    pierwszy.setPosition(poczatek);
    pierwszy.setBlockFormat(akapit);
    tekst.removeSelectedText();
}

// Makes the change on a copy of the document; when the copy's tables stay
// whole and the table holds `oczekiwana`, makes it on the document.
bool Wykonaj(QTextTable *tabela, const SiatkaKomorek &oczekiwana, const Kroki &kroki)
{
    if (!tabela || !ZmianaTabeli::Cala(*tabela))
        return false;
    // The copy holds the same tables at the same places; nothing lays it out,
    // and a step that breaks its table stops the change there.
    const std::unique_ptr<QTextDocument> kopia(tabela->document()->clone());
    QList<QTextTable *> tabele;
    Tabele(kopia->rootFrame(), &tabele);
    QTextTable *wKopii = nullptr;
    for (QTextTable *t : std::as_const(tabele)) {
        if (t->firstPosition() == tabela->firstPosition() && t->lastPosition() == tabela->lastPosition())
            wKopii = t;
    }
    if (!wKopii || !ZmianaTabeli::Cala(*wKopii) || !kroki(wKopii) || !ZmianaTabeli::WszystkieCale(*kopia))
        return false;
    const std::optional<SiatkaKomorek> po = SiatkaKomorek::Z(*wKopii);
    if (!po || !oczekiwana.Roznica(*po).isEmpty())
        return false;
    QTextCursor kursor(tabela->document());
    kursor.beginEditBlock();
    kroki(tabela);
    kursor.endEditBlock();
    return true;
}

// Rows (wiersze) or columns removed or inserted: on single cells, the
// merged ones merged again where they now stand.
bool Usun(QTextTable *tabela, bool wiersze, int od, int ile)
{
    if (!tabela || !ZmianaTabeli::Cala(*tabela))
        return false;
    std::optional<SiatkaKomorek> oczekiwana = SiatkaKomorek::Z(*tabela);
    if (!oczekiwana || !(wiersze ? oczekiwana->UsunWiersze(od, ile) : oczekiwana->UsunKolumny(od, ile)))
        return false;
    return Wykonaj(tabela, *oczekiwana, [wiersze, od, ile](QTextTable *t) {
        QList<Scalona> scalone;
        if (!Rozdziel(t, &scalone))
            return false;
        for (Scalona &s : scalone) {
            int &poczatek = wiersze ? s.Wiersz : s.Kolumna;
            int &dlugosc = wiersze ? s.Wierszy : s.Kolumn;
            // Starting in the removed ones and reaching past them: the text
            // goes to its first cell that stays.
            if (poczatek >= od && poczatek < od + ile && poczatek + dlugosc > od + ile) {
                if (wiersze)
                    Przenies(t, s.Wiersz, s.Kolumna, od + ile, s.Kolumna);
                else
                    Przenies(t, s.Wiersz, s.Kolumna, s.Wiersz, od + ile);
            }
            if (!SiatkaKomorek::PoUsunieciu(poczatek, dlugosc, od, ile))
                dlugosc = 0;
        }
        wiersze ? t->removeRows(od, ile) : t->removeColumns(od, ile);
        return ZmianaTabeli::Cala(*t) && Scal(t, scalone);
    });
}

bool Wstaw(QTextTable *tabela, bool wiersze, int przed, int ile)
{
    if (!tabela || !ZmianaTabeli::Cala(*tabela))
        return false;
    std::optional<SiatkaKomorek> oczekiwana = SiatkaKomorek::Z(*tabela);
    if (!oczekiwana || !(wiersze ? oczekiwana->WstawWiersze(przed, ile) : oczekiwana->WstawKolumny(przed, ile)))
        return false;
    return Wykonaj(tabela, *oczekiwana, [wiersze, przed, ile](QTextTable *t) {
        QList<Scalona> scalone;
        if (!Rozdziel(t, &scalone))
            return false;
        for (Scalona &s : scalone) {
            if (wiersze)
                SiatkaKomorek::PoWstawieniu(s.Wiersz, s.Wierszy, przed, ile);
            else
                SiatkaKomorek::PoWstawieniu(s.Kolumna, s.Kolumn, przed, ile);
        }
        wiersze ? t->insertRows(przed, ile) : t->insertColumns(przed, ile);
        return ZmianaTabeli::Cala(*t) && Scal(t, scalone);
    });
}

}  // namespace

bool ZmianaTabeli::Cala(const QTextTable &tabela)
{
    return SiatkaKomorek::Z(tabela).has_value();
}

bool ZmianaTabeli::WszystkieCale(const QTextDocument &dokument)
{
    QList<QTextTable *> tabele;
    Tabele(dokument.rootFrame(), &tabele);
    for (const QTextTable *tabela : tabele) {
        if (!Cala(*tabela))
            return false;
    }
    return true;
}

bool ZmianaTabeli::UsunWiersze(QTextTable *tabela, int od, int ile)
{
    return Usun(tabela, true, od, ile);
}

bool ZmianaTabeli::UsunKolumny(QTextTable *tabela, int od, int ile)
{
    return Usun(tabela, false, od, ile);
}

bool ZmianaTabeli::WstawWiersze(QTextTable *tabela, int przed, int ile)
{
    return Wstaw(tabela, true, przed, ile);
}

bool ZmianaTabeli::WstawKolumny(QTextTable *tabela, int przed, int ile)
{
    return Wstaw(tabela, false, przed, ile);
}

bool ZmianaTabeli::Scal(QTextTable *tabela, int wiersz, int kolumna, int wierszy, int kolumn)
{
    if (!tabela || !Cala(*tabela))
        return false;
    std::optional<SiatkaKomorek> oczekiwana = SiatkaKomorek::Z(*tabela);
    if (!oczekiwana || !oczekiwana->Scal(wiersz, kolumna, wierszy, kolumn))
        return false;
    return Wykonaj(tabela, *oczekiwana, [=](QTextTable *t) {
        t->mergeCells(wiersz, kolumna, wierszy, kolumn);
        return Cala(*t);
    });
}

bool ZmianaTabeli::Podziel(QTextTable *tabela, int wiersz, int kolumna)
{
    if (!tabela || !Cala(*tabela))
        return false;
    std::optional<SiatkaKomorek> oczekiwana = SiatkaKomorek::Z(*tabela);
    const int i = oczekiwana ? oczekiwana->Indeks(wiersz, kolumna) : -1;
    if (i < 0)
        return false;
    const int w = oczekiwana->Komorki.at(i).Wiersz;
    const int c = oczekiwana->Komorki.at(i).Kolumna;
    if (!oczekiwana->Podziel(w, c))
        return false;
    return Wykonaj(tabela, *oczekiwana, [w, c](QTextTable *t) {
        t->splitCell(w, c, 1, 1);
        return Cala(*t);
    });
}

QString ZmianaTabeli::Odmowa()
{
    return QStringLiteral("Tej zmiany nie można wykonać w tej tabeli: nie pozwala na to układ jej scalonych komórek.");
}
