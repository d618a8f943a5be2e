/*
 * Adapts a ListaSekcji, held by reference, to Qt's flat table model. Rows are the list's rows and
 * columns are the KolumnaWidoku entries; each cell reads the list column its entry points at, or
 * the row's icon when that index is -1. Every change method wraps the list call in the begin/end
 * or dataChanged signals the model API expects, so the views stay in step. A change made to the
 * list directly passes none of them on.
 */
#include "sections/rdzen/ModelListy.h"

#include <QColor>

TModelListy::TModelListy(ListaSekcji &lista, const QList<KolumnaWidoku> &kolumny, QObject *parent)
    : QAbstractTableModel(parent), FLista(lista), FKolumny(kolumny)
{
}

int TModelListy::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : FLista.LiczbaWierszy();
}

int TModelListy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FKolumny.size());
}

QColor TModelListy::KolorWiersza(int wiersz)
{
    // Alternates by row parity, so row 0 and every other even row get the first colour.
    return wiersz % 2 == 0 ? QColor(255, 255, 253) : QColor(255, 255, 225);
}

QString TModelListy::TekstKomorki(const QString &wartosc)
{
    if (wartosc.size() <= ZnakiKomorki)
        return wartosc;
    // Keeps ZnakiKomorki - 1 code units so that the ellipsis brings the total to exactly
    // ZnakiKomorki: a 1500-unit value shows 999 units plus "…".
    qsizetype n = ZnakiKomorki - 1;
    // A character outside the basic plane stays whole or goes whole.
    if (wartosc.at(n - 1).isHighSurrogate())
        --n;
    return wartosc.left(n) + QChar(0x2026);
}

QVariant TModelListy::data(const QModelIndex &indeks, int rola) const
{
    if (!indeks.isValid() || indeks.row() >= FLista.LiczbaWierszy() || indeks.column() >= FKolumny.size())
        return QVariant();
    const KolumnaWidoku &k = FKolumny.at(indeks.column());
    switch (rola) {
    case Qt::DisplayRole:
        // The icon column (Kolumna -1) has no text.
        return k.Kolumna < 0 ? QVariant() : QVariant(TekstKomorki(FLista.Tekst(indeks.row(), k.Kolumna)));
    case Qt::DecorationRole:
        if (k.Kolumna < 0) {
            // An icon index with no picture in FObrazki shows nothing.
            const auto obrazek = FObrazki.constFind(FLista.Ikona(indeks.row()));
            if (obrazek != FObrazki.constEnd())
                return *obrazek;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(k.Wyrownanie | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        return KolorWiersza(indeks.row());
    default:
        return QVariant();
    }
}

QVariant TModelListy::headerData(int sekcja, Qt::Orientation orientacja, int rola) const
{
    // Vertical headers and out-of-range sections keep the base class's answers.
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= FKolumny.size())
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    switch (rola) {
    case Qt::DisplayRole:
        return FKolumny.at(sekcja).Naglowek;
    case Qt::DecorationRole:
        if (sekcja == FKolumnaZnaku)
            return FObrazki.value(ObrazekZnaku());
        return QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(FKolumny.at(sekcja).Wyrownanie | Qt::AlignVCenter));
    default:
        return QVariant();
    }
}

void TModelListy::Zmien(const std::function<void(ListaSekcji &)> &zmiana)
{
    // A reset, because the change function may touch any row; the views rebuild from scratch.
    beginResetModel();
    zmiana(FLista);
    endResetModel();
}

void TModelListy::WstawWiersz(int pozycja, const WierszListy &wiersz)
{
    // The begin call must come before the list changes, so the views see the old row count at that
    // point.
    beginInsertRows(QModelIndex(), pozycja, pozycja);
    FLista.Wstaw(pozycja, wiersz);
    endInsertRows();
}

void TModelListy::UsunWiersz(int wiersz)
{
    beginRemoveRows(QModelIndex(), wiersz, wiersz);
    FLista.Usun(wiersz);
    endRemoveRows();
}

void TModelListy::PrzesunWiersz(int z, int na)
{
    // Same place is a no-op; the model API refuses a move onto the row's own gap.
    if (z == na)
        return;
    // The model API counts the target as the gap before which the row goes.
    beginMoveRows(QModelIndex(), z, z, QModelIndex(), na > z ? na + 1 : na);
    // For example, z 2 and na 4 pass gap 5 and the row ends at 4, while z 4 and na 2 pass gap 2.
    FLista.Przesun(z, na);
    endMoveRows();
}

void TModelListy::UstawTekst(int wiersz, int kolumna, const QString &tekst)
{
    FLista.UstawTekst(wiersz, kolumna, tekst);
    // The whole row is reported, because the visible columns map to list columns in any order.
    Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, columnCount() - 1));
}

void TModelListy::UstawTeksty(int wiersz, const QStringList &teksty, int od)
{
    // Starts at `od` in both the list and `teksty`, so entries of `teksty` before `od` are
    // ignored.
    for (int k = od; k < teksty.size(); ++k)
        FLista.UstawTekst(wiersz, k, teksty.at(k));
    Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, columnCount() - 1));
}

void TModelListy::UstawIkone(int wiersz, int ikona)
{
    FLista.Wiersz(wiersz).Ikona = ikona;
    Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, 0));
}

void TModelListy::Numeruj(int kolumna)
{
    FLista.Numeruj(kolumna);
    // An empty list is skipped, since index(-1, …) would not be valid.
    if (FLista.LiczbaWierszy() > 0)
        Q_EMIT dataChanged(index(0, 0), index(FLista.LiczbaWierszy() - 1, columnCount() - 1));
}

void TModelListy::UstawZnakSortowania(int kolumnaWidoku, bool rosnaco)
{
    const int poprzednia = FKolumnaZnaku;
    FKolumnaZnaku = kolumnaWidoku;
    FZnakRosnaco = rosnaco;
    // Both the old and the new header are reported so that the mark moves; -1 on either side is
    // skipped.
    if (poprzednia >= 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, poprzednia, poprzednia);
    if (kolumnaWidoku >= 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, kolumnaWidoku, kolumnaWidoku);
}
