#pragma once
// The photographs of a gallery: the object every section list row carries
// (store/ListaSekcji.h).

#include <QList>
#include <QString>

// One photograph of a gallery.
struct BX_PozycjaGalerii
{
    BX_PozycjaGalerii() = default;
    BX_PozycjaGalerii(const QString &nazwa, const QString &plik, const QString &opis, const QString &serwer)
        : Nazwa(nazwa), Plik(plik), Opis(opis), Serwer(serwer) {}

    QString Nazwa;
    QString Plik;
    QString Opis;
    QString Serwer;

    bool operator==(const BX_PozycjaGalerii &) const = default;
};

// The object every section list row carries: the gallery's photos (empty for
// every other section) and copies of the row's Nazwa and Tresc as read.
class BX_Galeria
{
public:
    QList<BX_PozycjaGalerii> Pliki;
    QString Nazwa;
    QString Tresc;

    void Wyczysc() { Pliki.clear(); }
    void Dodaj(const QString &nazwa, const QString &plik, const QString &opis, const QString &serwer)
    {
        Pliki.append(BX_PozycjaGalerii(nazwa, plik, opis, serwer));
    }
    BX_PozycjaGalerii &Pozycja(int indeks) { return Pliki[indeks]; }
    const BX_PozycjaGalerii &Pozycja(int indeks) const { return Pliki.at(indeks); }
    int LiczbaPozycji() const { return int(Pliki.size()); }

    bool operator==(const BX_Galeria &) const = default;
};
