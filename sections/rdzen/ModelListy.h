#pragma once
// Shows a section list (store/ListaSekcji.h) in a list window's table view.
// The list stays the one place of the rows; every change that a window makes
// goes through this adapter, so the views always follow.

#include "store/ListaSekcji.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

#include <functional>

// One visible column of a list window.
struct KolumnaWidoku
{
    QString Naglowek;                          // header text
    int Kolumna = -1;                          // index in the list's columns; -1: the row's icon
    int Szerokosc = 0;                         // pixels; -1 fills the rest of the width
    Qt::Alignment Wyrownanie = Qt::AlignLeft;  // of the texts and the header
    int KluczSortowania = 0;                   // 0: a click on the header does not sort
};

class TModelListy : public QAbstractTableModel
{
    Q_OBJECT
public:
    TModelListy(ListaSekcji &lista, const QList<KolumnaWidoku> &kolumny, QObject *parent = nullptr);

    const QList<KolumnaWidoku> &KolumnyWidoku() const { return FKolumny; }
    ListaSekcji &Lista() { return FLista; }
    const ListaSekcji &Lista() const { return FLista; }

    // The pictures by small-image index (the sort marks 12 and 13, the
    // detail-document mark 19).
    void UstawObrazki(const QHash<int, QIcon> &obrazki) { FObrazki = obrazki; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    // The background of a row at a display position: even rows "0x00FDFFFF",
    // odd rows "0x00E1FFFF" (blue byte first).
    static QColor KolorWiersza(int wiersz);

    // The text a cell shows of a value: at most ZnakiKomorki characters, a
    // longer value cut there with "…" in place of the rest. A cell is one
    // line a screen wide at most, and the view lays out (shapes) the whole
    // text it is given at every paint and every size query, so a value of
    // megabytes would hold the window for minutes. The list keeps the value
    // whole; only what is shown is cut.
    static constexpr qsizetype ZnakiKomorki = 1000;
    static QString TekstKomorki(const QString &wartosc);

    // Changes of the list, told to the views.
    void Zmien(const std::function<void(ListaSekcji &)> &zmiana);  // anything; the views start over
    void WstawWiersz(int pozycja, const WierszListy &wiersz);
    void UsunWiersz(int wiersz);
    void PrzesunWiersz(int z, int na);
    void UstawTekst(int wiersz, int kolumna, const QString &tekst);
    // Overwrites the row's texts from column `od` on with those of `teksty`.
    void UstawTeksty(int wiersz, const QStringList &teksty, int od = 1);
    // The row's small-image mark (IkonaBrak or IkonaSzczegoly).
    void UstawIkone(int wiersz, int ikona);
    void Numeruj(int kolumna = KolLP);

    // The sort mark in a visible column's header: image 13 (ascending) or
    // 12 (descending); -1 shows none.
    void UstawZnakSortowania(int kolumnaWidoku, bool rosnaco);
    int KolumnaZnaku() const { return FKolumnaZnaku; }
    int ObrazekZnaku() const { return FKolumnaZnaku < 0 ? -1 : (FZnakRosnaco ? 13 : 12); }

private:
    ListaSekcji &FLista;
    QList<KolumnaWidoku> FKolumny;
    QHash<int, QIcon> FObrazki;
    int FKolumnaZnaku = -1;
    bool FZnakRosnaco = true;
};
