#pragma once
// Which entries of each section go to the family's site: the one rule the
// site build, the publishing run and the data-folder size report share.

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

// The files of this computer that the links of `lista` (the links list)
// take out of it in one run under `zakresy`: element w is row w's
// (RozpoznajPlikOdsylacza), nothing for a row the range does not let
// through. A name in the site names one file: of the links that give their
// files the same name, in name order, the first whose file goes takes it and
// every later one is refused, with the reason. The site build, the
// publishing run and the size report take the links' files from here.
QList<PlikOdsylacza> PlikiOdsylaczy(const ListaSekcji &lista, const BX_ZakresyDanych &zakresy);
