/*
 * Holds each link group once, under a key upper-cased by the user's locale. FNazwy keeps the names
 * in the order they were first met, so a group's number is its index there. FNumery maps each key
 * to that number. Sorting runs KolejnoscSortowania over the names, without regard to case.
 */
#include "store/GrupyOdsylaczy.h"

#include "store/ListaSekcji.h"

#include <QLocale>

QString BX_ListaGrup::Klucz(const QString &grupa)
{
    // The locale upper-cases both "Rodzina" and "RODZINA" to one key, so both name one group.
    return QLocale().toUpper(grupa);
}

int BX_ListaGrup::Dodaj(const QString &grupa)
{
    const QString klucz = Klucz(grupa);
    const auto jest = FNumery.constFind(klucz);
    if (jest != FNumery.constEnd())
        return *jest;
    // The number is read before the append, so it is the new name's index. A later Dodaj with
    // another spelling returns this number and keeps the first spelling.
    const int numer = int(FNazwy.size());
    FNazwy.append(grupa);
    FNumery.insert(klucz, numer);
    return numer;
}

int BX_ListaGrup::Numer(const QString &grupa) const
{
    return FNumery.value(Klucz(grupa), -1);
}

void BX_ListaGrup::Wyczysc()
{
    FNazwy.clear();
    FNumery.clear();
}

QList<int> BX_ListaGrup::Kolejnosc() const
{
    // Groups the locale holds equal keep the order they were met in.
    QList<QVariant> klucze;
    klucze.reserve(FNazwy.size());
    for (const QString &nazwa : FNazwy)
        klucze.append(nazwa);
    return KolejnoscSortowania(klucze, true, Qt::CaseInsensitive);
}

QStringList BX_ListaGrup::Posortowane() const
{
    QStringList nazwy;
    for (int numer : Kolejnosc())
        nazwy.append(FNazwy.at(numer));
    return nazwy;
}
