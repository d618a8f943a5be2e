#pragma once
// Which entries of each section go to the family's site: the one rule the
// site build, the publishing run and the data-folder size report share.

#include "store/KatalogiDanych.h"
#include "store/ListaSekcji.h"
#include "store/Odsylacze.h"

// The range of every section, as its "Zakres danych" box holds it: the
// box's index, ZakresTylkoOznaczone or ZakresWszystkie; any other value
// lets no entry through. Copied by value.
struct BX_ZakresyDanych
{
    int Aktualnosci = 0;
    int HistoriaRodziny = 0;
    int Kalendarium = 0;
    int Biogramy = 0;
    int Ciekawostki = 0;
    int Fotogalerie = 0;
    int Odsylacze = 0;

    // The range of section `kod`; -1 for a section without one.
    int Zakres(KodSekcji kod) const;
    // Sets the range of section `kod`; a section without one is left.
    void UstawZakres(KodSekcji kod, int zakres);
    // The ranges as the size report counts them: every entry where the
    // range takes all, elsewhere only the marked ones (a range that lets no
    // entry through still counts the marked entries).
    BX_ZakresyDanych DoPomiaru() const;

    bool operator==(const BX_ZakresyDanych &) const = default;
};

// The first two items of every range box.
constexpr int ZakresTylkoOznaczone = 0;  // news: those not in the archive; others: marked "Tak"
constexpr int ZakresWszystkie = 1;

// Whether row `wiersz` of `lista` (a list of section `kod`) is published
// under `zakresy`. Under ZakresTylkoOznaczone a news entry goes while it is
// not archived, any other entry when it is marked for publication.
bool Opublikowany(KodSekcji kod, const ListaSekcji &lista, int wiersz, const BX_ZakresyDanych &zakresy);

// --- The files of an entry ---

// The folders they lie in: store/KatalogiDanych.h.

// What a file is to its entry.
enum class RodzajPlikuWpisu {
    Dokument,    // a biography's or a family-history chapter's document: its detail page is made of it
    Fotografia,  // a biography's photograph
    Zdjecie,     // a gallery photo's stored picture
    Miniatura,   // its thumbnail: the hosting service's gallery shows it, the site's viewer does not
    Odsylacz,    // a link's file of this computer
};

enum class StanPlikuWpisu {
    Idzie,     // it goes: the site build copies it, the publishing run sends it, the size report counts it
    ZlaNazwa,  // the name is no bare file name (JestNazwaPliku), a gallery photo's empty one too: it never touches the disk
    Brak,      // nothing stands at its place in the data folder
    Odmowa,    // refused, Powod says why
};

// One file of an entry.
struct PlikWpisu
{
    RodzajPlikuWpisu Rodzaj = RodzajPlikuWpisu::Dokument;
    StanPlikuWpisu Stan = StanPlikuWpisu::Idzie;
    // Its name as the list gives it (a link's: its name in the site,
    // SerwerPlik; a thumbnail's: NazwaMiniatury of its photo's), under which
    // it goes into the site's "odsylacze/" folder and to the service.
    QString Nazwa;
    // Where it is: its place in the data folder, empty for ZlaNazwa; a
    // link's file of this computer (its symbolic links resolved) only when
    // it goes.
    QString Sciezka;
    QString Powod;  // Odmowa: why it does not go

    bool Idzie() const { return Stan == StanPlikuWpisu::Idzie; }
};

// The files of the entries of `lista` (a list of section `kod` whose data
// folder is `katalogDanych`) as one run under `zakresy` takes them: element
// w lists row w's, nothing for a row the ranges do not let through. The one
// rule by which the site build copies an entry's files, the publishing run
// sends them and the size report counts them.
// - A biography: its document, then its photograph; a family-history
//   chapter: its document; each only when named. A file of the data folder
//   goes when PowodOdmowyPliku (store/Funkcjegeo.h) lets it.
// - A gallery: for each photo in order, its picture, then its thumbnail
//   (photo z's are elements 2z and 2z + 1), both ZlaNazwa when the photo's
//   name is not a bare file name.
// - A link: the file of this computer its address names, when it names one
//   (RozpoznajPlikOdsylacza, store/Odsylacze.h: Odmowa with the reason,
//   a missing file too). A name in the site names one file: of the links
//   that give their files the same name, in name order, the first whose file
//   goes takes it and every later one is refused.
QList<QList<PlikWpisu>> PlikiWpisow(KodSekcji kod, const ListaSekcji &lista, const BX_ZakresyDanych &zakresy,
                                    const QString &katalogDanych);
// The file of `rodzaj` among `pliki`; null when there is none.
const PlikWpisu *PlikRodzaju(const QList<PlikWpisu> &pliki, RodzajPlikuWpisu rodzaj);
