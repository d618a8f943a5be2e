#pragma once
// A section list in memory: an ordered sequence of rows, each holding the
// texts of the section's columns (in column order, "LP" first), an icon mark
// and the row's BX_Galeria. The list windows show it; the site builder, the
// publisher, the size report and the printed report read it. It knows no
// widget.
//
// Reading and writing go through the data module (store/XMLModule.h, included
// here):
//     ListaSekcji lista;
//     modul.WczytajListe(SekcjaAktualnosci(), katalogDanych, lista);
//     for (int w = 0; w < lista.LiczbaWierszy(); ++w)
//         lista.Tekst(w, KolumnyAktualnosci::KolTemat);

#include "store/Galeria.h"
#include "store/XMLModule.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// The sections of the site, each by its code. The code marks the current
// entry of the site menu and selects the printed report's section layout;
// the main window's section buttons carry it too.
enum class KodSekcji : int {
    Aktualnosci = 1,
    Biogramy = 3,
    Fotogalerie = 4,
    Odsylacze = 5,
    Kontakt = 6,
    Ciekawostki = 7,
    Kalendarium = 8,
    HistoriaRodziny = 33,
};

// The small-image mark of a biography or family-history row that has a
// detail document; every other row has none (-1).
constexpr int IkonaBrak = -1;
constexpr int IkonaSzczegoly = 19;

// The mark of a published (or, for news, archived) entry.
inline QString Tak() { return QStringLiteral("Tak"); }

// The columns of each list section, named once here: `Nazwy` is the column
// list in file order ("LP" first; the attribute names of Item), and each
// `Kol...` is the position of that name in it. Rows are read and written
// through these names only; a column is added by adding its name to
// `Nazwy` (and a `Kol...` for it).
template <std::size_t N>
consteval int PozycjaKolumny(const std::array<std::string_view, N> &nazwy, std::string_view nazwa)
{
    for (std::size_t i = 0; i < N; ++i)
        if (nazwy[i] == nazwa)
            return int(i);
    throw "no such column";  // a name not in the list does not compile
}

// Every section's first column, the row number.
constexpr int KolLP = 0;

namespace KolumnyAktualnosci {
inline constexpr std::array<std::string_view, 5> Nazwy{"LP", "Data", "Archiwum", "Temat", "Tresc"};
constexpr int KolData = PozycjaKolumny(Nazwy, "Data");
constexpr int KolArchiwum = PozycjaKolumny(Nazwy, "Archiwum");
constexpr int KolTemat = PozycjaKolumny(Nazwy, "Temat");
constexpr int KolTresc = PozycjaKolumny(Nazwy, "Tresc");
}  // namespace KolumnyAktualnosci

namespace KolumnyHistoriiRodziny {
inline constexpr std::array<std::string_view, 5> Nazwy{"LP", "Nazwa", "Publikuj", "Tresc", "NazwaPliku"};
constexpr int KolNazwa = PozycjaKolumny(Nazwy, "Nazwa");
constexpr int KolPublikuj = PozycjaKolumny(Nazwy, "Publikuj");
constexpr int KolTresc = PozycjaKolumny(Nazwy, "Tresc");
constexpr int KolNazwaPliku = PozycjaKolumny(Nazwy, "NazwaPliku");
}  // namespace KolumnyHistoriiRodziny

namespace KolumnyKalendarium {
inline constexpr std::array<std::string_view, 5> Nazwy{"LP", "Nazwa", "Data", "Publikacja", "Tresc"};
constexpr int KolNazwa = PozycjaKolumny(Nazwy, "Nazwa");
constexpr int KolData = PozycjaKolumny(Nazwy, "Data");
constexpr int KolPublikacja = PozycjaKolumny(Nazwy, "Publikacja");
constexpr int KolTresc = PozycjaKolumny(Nazwy, "Tresc");
}  // namespace KolumnyKalendarium

namespace KolumnyBiogramow {
inline constexpr std::array<std::string_view, 7> Nazwy{"LP",    "Nazwa",      "UrodzinyZgon", "Publikacja",
                                                       "Tresc", "NazwaPliku", "FotoPliku"};
constexpr int KolNazwa = PozycjaKolumny(Nazwy, "Nazwa");
constexpr int KolUrodzinyZgon = PozycjaKolumny(Nazwy, "UrodzinyZgon");
constexpr int KolPublikacja = PozycjaKolumny(Nazwy, "Publikacja");
constexpr int KolTresc = PozycjaKolumny(Nazwy, "Tresc");
constexpr int KolNazwaPliku = PozycjaKolumny(Nazwy, "NazwaPliku");
constexpr int KolFotoPliku = PozycjaKolumny(Nazwy, "FotoPliku");
}  // namespace KolumnyBiogramow

namespace KolumnyCiekawostek {
inline constexpr std::array<std::string_view, 4> Nazwy{"LP", "Nazwa", "Publikuj", "Tresc"};
constexpr int KolNazwa = PozycjaKolumny(Nazwy, "Nazwa");
constexpr int KolPublikuj = PozycjaKolumny(Nazwy, "Publikuj");
constexpr int KolTresc = PozycjaKolumny(Nazwy, "Tresc");
}  // namespace KolumnyCiekawostek

namespace KolumnyFotogalerii {
inline constexpr std::array<std::string_view, 5> Nazwy{"LP", "Nazwa", "LiczbaZdjec", "Publikacja", "Tresc"};
constexpr int KolNazwa = PozycjaKolumny(Nazwy, "Nazwa");
constexpr int KolLiczbaZdjec = PozycjaKolumny(Nazwy, "LiczbaZdjec");
constexpr int KolPublikacja = PozycjaKolumny(Nazwy, "Publikacja");
constexpr int KolTresc = PozycjaKolumny(Nazwy, "Tresc");
}  // namespace KolumnyFotogalerii

namespace KolumnyOdsylaczy {
inline constexpr std::array<std::string_view, 7> Nazwy{"LP",  "Nazwa", "Grupa",     "Publikacja",
                                                       "URL", "Tresc", "SerwerPlik"};
constexpr int KolNazwa = PozycjaKolumny(Nazwy, "Nazwa");
constexpr int KolGrupa = PozycjaKolumny(Nazwy, "Grupa");
constexpr int KolPublikacja = PozycjaKolumny(Nazwy, "Publikacja");
constexpr int KolURL = PozycjaKolumny(Nazwy, "URL");
constexpr int KolTresc = PozycjaKolumny(Nazwy, "Tresc");
constexpr int KolSerwerPlik = PozycjaKolumny(Nazwy, "SerwerPlik");
}  // namespace KolumnyOdsylaczy

// The column list of `Nazwy`, for OpisSekcji::Kolumny and other lists.
template <std::size_t N>
QStringList NazwyKolumn(const std::array<std::string_view, N> &nazwy)
{
    QStringList wynik;
    wynik.reserve(qsizetype(N));
    for (std::string_view n : nazwy)
        wynik.append(QString::fromLatin1(n.data(), qsizetype(n.size())));
    return wynik;
}

// One list section: its file, its root element, its columns.
struct OpisSekcji
{
    KodSekcji Kod;
    QString Rodzaj;              // section kind = the file's root element, e.g. "Aktualnosci"
    QString NazwaPliku;          // the list file in the data folder, e.g. "aktualnosci.xml"
    QStringList Kolumny;         // the column list (from the section's Kolumny... namespace above)
    int KolumnaNazwy = -1;       // the entry's name ("Nazwa"; for news its topic, "Temat")
    int KolumnaPublikacji = -1;  // the publication mark ("Publikuj" / "Publikacja"; for news "Archiwum")
};

// The seven list sections (one place for the whole program).
const OpisSekcji &SekcjaAktualnosci();      // columns: KolumnyAktualnosci
const OpisSekcji &SekcjaHistoriaRodziny();  // KolumnyHistoriiRodziny
const OpisSekcji &SekcjaKalendarium();      // KolumnyKalendarium
const OpisSekcji &SekcjaBiogramy();         // KolumnyBiogramow
const OpisSekcji &SekcjaCiekawostki();      // KolumnyCiekawostek
const OpisSekcji &SekcjaFotogalerie();      // KolumnyFotogalerii
const OpisSekcji &SekcjaOdsylacze();        // KolumnyOdsylaczy

// All seven, in the order of the table above; and the one of a code (null for
// the contact page and unknown codes).
const QList<const OpisSekcji *> &WszystkieSekcje();
const OpisSekcji *SekcjaOKodzie(KodSekcji kod);

// News dates are stored as "dd-mm-yyyy" whatever the user's regional
// settings. A text that gives no valid calendar date that way is no date
// (an invalid QDate).
QDate CzytajDateAktualnosci(const QString &tekst);
QString TekstDatyAktualnosci(const QDate &data);
// The day a news date sorts by: its Julian day, a text that is no date
// counting as the earliest of all.
qint64 DzienAktualnosci(const QString &tekst);

// The one sort of the program's lists: the order that sorts `klucze` stably.
// Element i of the result is the index of the key that goes i-th. Two numbers
// (qint64) compare as numbers, any other two keys as texts by the user's
// locale with `wielkoscLiter`; keys that compare equal keep their order.
// ListaSekcji::Sortuj applies it to a list's rows.
QList<int> KolejnoscSortowania(const QList<QVariant> &klucze, bool rosnaco = true,
                               Qt::CaseSensitivity wielkoscLiter = Qt::CaseSensitive);

// One row of a section list.
struct WierszListy
{
    QStringList Teksty;                  // one text per column, in column order
    int Ikona = IkonaBrak;               // -1, or 19 for a row with a detail document
    std::optional<BX_Galeria> Galeria;   // rows read from the file carry one; new rows none
};

class ListaSekcji
{
public:
    ListaSekcji() = default;
    explicit ListaSekcji(const QStringList &kolumny) : FKolumny(kolumny) {}

    const QStringList &Kolumny() const { return FKolumny; }
    void UstawKolumny(const QStringList &kolumny) { FKolumny = kolumny; }

    int LiczbaWierszy() const { return int(FWiersze.size()); }
    bool Pusta() const { return FWiersze.isEmpty(); }
    const QList<WierszListy> &Wiersze() const { return FWiersze; }
    const WierszListy &Wiersz(int w) const { return FWiersze.at(w); }
    WierszListy &Wiersz(int w) { return FWiersze[w]; }

    // The text of a column (empty when the row holds no text there).
    QString Tekst(int wiersz, int kolumna) const;
    // Sets a column's text; the row grows to hold it.
    void UstawTekst(int wiersz, int kolumna, const QString &tekst);

    int Ikona(int wiersz) const { return FWiersze.at(wiersz).Ikona; }
    // The row's object, or null when it carries none.
    BX_Galeria *Galeria(int wiersz);
    const BX_Galeria *Galeria(int wiersz) const;

    void Dodaj(const WierszListy &wiersz) { FWiersze.append(wiersz); }
    // Appends the rows, taking them over.
    void Dodaj(QList<WierszListy> &&wiersze);
    void Wstaw(int pozycja, const WierszListy &wiersz) { FWiersze.insert(pozycja, wiersz); }
    void Usun(int wiersz) { FWiersze.removeAt(wiersz); }
    // Moves the row at `z` so that it ends at index `na`.
    void Przesun(int z, int na) { FWiersze.move(z, na); }
    // Puts the rows in the order given: row i of the result is the old row
    // `kolejnosc[i]` (a permutation of 0..n-1).
    void UlozWgKolejnosci(const QList<int> &kolejnosc);
    // Sorts the rows stably by one key each, `klucz(wiersz)` taken before
    // anything moves (see KolejnoscSortowania); returns the order applied.
    QList<int> Sortuj(const std::function<QVariant(int wiersz)> &klucz, bool rosnaco = true);

    // Puts news rows newest first by their "Data" column; a text that is no
    // date counts as the oldest day, and equal days keep their order.
    void UlozAktualnosciOdNajnowszych();

    // Removes every row and forgets a failed read.
    void Wyczysc();

    // Writes "1", "2", ... into the column of every row, top to bottom.
    void Numeruj(int kolumna = KolLP);

    // The file this list failed to be read from (empty after a good read).
    // The data module never writes such a list back over that file, so a
    // damaged or foreign file is never replaced by the empty list shown.
    const QString &NieczytelnyPlik() const { return FNieczytelnyPlik; }
    void UstawNieczytelnyPlik(const QString &sciezka) { FNieczytelnyPlik = sciezka; }

private:
    QStringList FKolumny;
    QList<WierszListy> FWiersze;
    QString FNieczytelnyPlik;
};
