#pragma once
// Program-wide values and the record types that every section list row carries.
// Folder values end in "/"; every path built from them appends the next name.

#include <QList>
#include <QString>

extern QString KatalogProgramu;   // folder of the program file, ends in "/"
extern QString KatalogTemp;       // temporary folder, ends in "/"
extern QString KatalogAppData;    // user's configuration folder, no trailing "/"
extern QString KatalogDokumenty;  // user's documents folder, no trailing "/"
extern QString PlikUstawien;      // per-user settings file
extern QString PlikDanych;        // the open data file, as it was handed over
extern QString KatalogDanych;     // data folder beside the data file, ends in "/"

// The six site texts of the data file.
extern QString NazwaRodziny;
extern QString RSSNazwa;
extern QString RSSOpis;
extern QString WWWOpis;
extern QString WWWSlowaKluczow;
extern QString WWWAutor;

extern QString WersjaProgramu;
extern QString TytulAplikacji;    // the application's title: message boxes carry it

// The thousands separator of number formatting with digit grouping
// (FormatujLiczbe); empty groups nothing. The main window sets a space.
extern QString SeparatorTysiecy;

extern bool Aktualizacja;
extern int OstatnieSpr;
extern QString IdentyfikatorInstalacji;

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

// Puts every value back to its initial contents (used at start and by tests).
void WyczyscDaneOgolne();
