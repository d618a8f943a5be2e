#pragma once
// The data file's site texts and the per-user settings file.

#include "store/ZakresyDanych.h"

#include <QString>

// The data file's section "Ogolne": the six descriptive texts of the site.
struct BX_Ogolne
{
    QString NazwaRodziny = QStringLiteral("Velmora ...");
    QString RSSNazwa = QStringLiteral("Wiadomość rodziny ...");
    QString RSSOpis = QStringLiteral("Najnowsze wiadomości rodziny ...");
    QString WWWOpis = QStringLiteral("Opis strony ...");
    QString WWWSlowaKluczow = QStringLiteral("Słowa kluczowe ...");
    QString WWWAutor = QStringLiteral("Autor strony ...");

    bool operator==(const BX_Ogolne &) const = default;
};

// Each of the six texts: its key in the data file's section "Ogolne" and its
// field, in the program's order. The one list of them: whatever goes over
// all six (the data file's reader and writer, the windows' values) goes
// through it, so a seventh text is added here and in BX_Ogolne alone.
struct TekstOgolny
{
    const char *Klucz;
    QString BX_Ogolne::*Pole;
};
inline constexpr TekstOgolny kTekstyOgolne[] = {
    {"NazwaRodziny", &BX_Ogolne::NazwaRodziny},
    {"RSSNazwa", &BX_Ogolne::RSSNazwa},
    {"RSSOpis", &BX_Ogolne::RSSOpis},
    {"WWWOpis", &BX_Ogolne::WWWOpis},
    {"WWWSlowaKluczow", &BX_Ogolne::WWWSlowaKluczow},
    {"WWWAutor", &BX_Ogolne::WWWAutor},
};

// Reads the six texts (absent keys give the defaults above). False when the
// file cannot be read; `wynik` is then left as it was and `blad`, when
// given, gets the reason. The data file itself may be a symbolic link (the
// user's choice): it is read and written where the link leads.
bool CzytajOgolne(const QString &plikDanych, BX_Ogolne *wynik, QString *blad = nullptr);
// Writes the six texts into the data file, keeping whatever else it holds.
// False with the system's reason in `blad` when the file was left as it was.
bool ZapiszOgolne(const QString &plikDanych, const BX_Ogolne &ogolne, QString *blad = nullptr);

// The site builder's options kept in the settings file, under their key names.
struct BX_OpcjeSerwisu
{
    QString SerwisKatalog;   // target folder
    QString Top;             // header picture
    int SerwisTlo = -1;      // background colour 0x00BBGGRR; -1 keeps white
    bool CheckBoxPokazNazwyZdjec = false;
    bool CheckBoxPokazOpisZdjec = false;
    // Six ranges, kept under their boxes' names ("AdvComboBoxAktualnosci",
    // ...); the family-history range is not kept and stays 0 here.
    BX_ZakresyDanych Zakresy;

    bool operator==(const BX_OpcjeSerwisu &) const = default;
};

// Everything the settings file keeps.
struct BX_Ustawienia
{
    QString Baza;            // the data file used last
    int OstatnieSpr = 0;
    bool Aktualizacja = true;
    BX_OpcjeSerwisu Serwis;
    // Base address of the maker's update page; only read (key
    // "AdresAktualizacji" of section "Ustawienia"), empty when absent.
    QString AdresAktualizacji;

    bool operator==(const BX_Ustawienia &) const = default;
};

// Reads the settings file; missing keys, or a text where a number belongs, give
// the defaults. A missing or unreadable file gives all defaults.
BX_Ustawienia CzytajUstawienia(const QString &plikUstawien);
// Writes all fourteen keys, in the program's order, keeping other content.
// False with the system's reason in `blad` when the file was left as it was.
bool ZapiszUstawienia(const QString &plikUstawien, const BX_Ustawienia &ustawienia, QString *blad = nullptr);
