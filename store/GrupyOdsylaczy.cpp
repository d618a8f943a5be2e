#include "store/GrupyOdsylaczy.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

QString BX_ListaGrup::Klucz(const QString &grupa)
{
    return QLocale().toUpper(grupa);
}

int BX_ListaGrup::Dodaj(const QString &grupa)
{
    const QString klucz = Klucz(grupa);
    const auto jest = FNumery.constFind(klucz);
    if (jest != FNumery.constEnd())
        return *jest;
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
    QCollator kolacja;
    kolacja.setCaseSensitivity(Qt::CaseInsensitive);
    QList<int> kolejnosc(FNazwy.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // Groups the locale holds equal keep the order they were met in.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](int a, int b) { return kolacja.compare(FNazwy.at(a), FNazwy.at(b)) < 0; });
    return kolejnosc;
}

QStringList BX_ListaGrup::Posortowane() const
{
    QStringList nazwy;
    for (int numer : Kolejnosc())
        nazwy.append(FNazwy.at(numer));
    return nazwy;
}
