/*
 * Reads and writes two INI files through PlikIni: the six site texts in the data file's section
 * "Ogolne", and the per-user settings. Settings go through the table kKluczeUstawien, where each
 * entry pairs a section and key with a function that points into a BX_Ustawienia. std::visit sends
 * that pointer to the Czytaj or Zapisz overload for its type. Both writers load the file before
 * changing it, so keys they do not own are kept.
 */
#include "store/Ustawienia.h"

#include "store/PlikIni.h"

#include <variant>

namespace {
const QString kOgolne = QStringLiteral("Ogolne");
const QString kDane = QStringLiteral("Dane");
const QString kUstawienia = QStringLiteral("Ustawienia");

// The fourteen keys of the settings file, in the order the program writes
// them: section, key and the value they keep. A missing key, or a text where
// a number belongs, reads as the value of a new BX_Ustawienia.
using PoleUstawien = std::variant<QString *, int *, bool *>;

// Sekcja refers to one of the three strings above, which are defined earlier in this file and so
// are built before the table. Pole returns a pointer into the structure it is given, which lets
// one table serve both reading and writing.
struct KluczUstawien
{
    const QString &Sekcja;
    const char *Klucz;
    PoleUstawien (*Pole)(BX_Ustawienia &);
};

const KluczUstawien kKluczeUstawien[] = {
    {kDane, "Baza", [](BX_Ustawienia &u) -> PoleUstawien { return &u.Baza; }},
    {kUstawienia, "Aktualizacja", [](BX_Ustawienia &u) -> PoleUstawien { return &u.Aktualizacja; }},
    {kDane, "SerwisKatalog", [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.SerwisKatalog; }},
    {kUstawienia, "Top", [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.Top; }},
    {kDane, "SerwisTlo", [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.SerwisTlo; }},
    {kOgolne, "OstatnieSpr", [](BX_Ustawienia &u) -> PoleUstawien { return &u.OstatnieSpr; }},
    {kUstawienia, "CheckBoxPokazNazwyZdjec",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.CheckBoxPokazNazwyZdjec; }},
    {kUstawienia, "CheckBoxPokazOpisZdjec",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.CheckBoxPokazOpisZdjec; }},
    {kUstawienia, "AdvComboBoxAktualnosci",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.Zakresy.Aktualnosci; }},
    {kUstawienia, "AdvComboBoxBiogramy",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.Zakresy.Biogramy; }},
    {kUstawienia, "AdvComboBoxCiekawostki",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.Zakresy.Ciekawostki; }},
    {kUstawienia, "AdvComboBoxGaleriePubliczne",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.Zakresy.Fotogalerie; }},
    {kUstawienia, "AdvComboBoxKalendariumPubliczne",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.Zakresy.Kalendarium; }},
    {kUstawienia, "AdvComboBoxOdsylacze",
     [](BX_Ustawienia &u) -> PoleUstawien { return &u.Serwis.Zakresy.Odsylacze; }},
};

// One value of a settings key, read (the field's value is the default) or written.
void Czytaj(const PlikIni &ini, const QString &sekcja, const QString &klucz, QString *pole)
{
    *pole = ini.CzytajTekst(sekcja, klucz, *pole);
}
// The generic lambda in std::visit picks among these overloads by the pointer's type, so a field
// of another type would need its own overload and its own variant alternative.
void Czytaj(const PlikIni &ini, const QString &sekcja, const QString &klucz, int *pole)
{
    *pole = ini.CzytajLiczbe(sekcja, klucz, *pole);
}
void Czytaj(const PlikIni &ini, const QString &sekcja, const QString &klucz, bool *pole)
{
    *pole = ini.CzytajLogiczna(sekcja, klucz, *pole);
}
// The Zapisz overloads take const pointers; the non-const pointers that Pole returns convert to
// them.
void Zapisz(PlikIni &ini, const QString &sekcja, const QString &klucz, const QString *pole)
{
    ini.ZapiszTekst(sekcja, klucz, *pole);
}
void Zapisz(PlikIni &ini, const QString &sekcja, const QString &klucz, const int *pole)
{
    ini.ZapiszLiczbe(sekcja, klucz, *pole);
}
void Zapisz(PlikIni &ini, const QString &sekcja, const QString &klucz, const bool *pole)
{
    ini.ZapiszLogiczna(sekcja, klucz, *pole);
}

}  // namespace

bool CzytajOgolne(const QString &plikDanych, BX_Ogolne *wynik, QString *blad)
{
    PlikIni ini(plikDanych);
    if (!ini.Wczytaj(blad))
        return false;
    // Defaults come from a fresh BX_Ogolne rather than from `wynik`, so a key missing from the
    // file resets that text even when `wynik` held something else.
    const BX_Ogolne d;
    for (const TekstOgolny &t : kTekstyOgolne)
        wynik->*t.Pole = ini.CzytajTekst(kOgolne, QLatin1String(t.Klucz), d.*t.Pole);
    return true;
}

bool ZapiszOgolne(const QString &plikDanych, const BX_Ogolne &o, QString *blad)
{
    PlikIni ini(plikDanych);
    // Here an unreadable file stops the write, unlike ZapiszUstawienia, which replaces it.
    if (!ini.Wczytaj(blad))
        return false;
    for (const TekstOgolny &t : kTekstyOgolne)
        ini.ZapiszTekst(kOgolne, QLatin1String(t.Klucz), o.*t.Pole);
    return ini.Zapisz(blad);
}

BX_Ustawienia CzytajUstawienia(const QString &plikUstawien)
{
    BX_Ustawienia u;
    PlikIni ini(plikUstawien);
    // An unreadable file is reported to no one; the caller just gets every default.
    if (!ini.Wczytaj())
        return u;
    for (const KluczUstawien &k : kKluczeUstawien)
        std::visit([&](auto *pole) { Czytaj(ini, k.Sekcja, QLatin1String(k.Klucz), pole); }, k.Pole(u));
    // This key is outside the table, so ZapiszUstawienia never writes it, and it never overwrites
    // a value the file already has.
    u.AdresAktualizacji = ini.CzytajTekst(kUstawienia, QStringLiteral("AdresAktualizacji"), QString());
    return u;
}

bool ZapiszUstawienia(const QString &plikUstawien, const BX_Ustawienia &ustawienia, QString *blad)
{
    PlikIni ini(plikUstawien);
    ini.Wczytaj();  // keep what else the file holds; an unreadable one is replaced
    // The copy exists because Pole needs a non-const BX_Ustawienia, and `ustawienia` is const.
    BX_Ustawienia u = ustawienia;
    for (const KluczUstawien &k : kKluczeUstawien)
        std::visit([&](auto *pole) { Zapisz(ini, k.Sekcja, QLatin1String(k.Klucz), pole); }, k.Pole(u));
    return ini.Zapisz(blad);
}
