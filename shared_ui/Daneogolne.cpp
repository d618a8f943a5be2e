#include "shared_ui/Daneogolne.h"

#include <utility>

QString KatalogProgramu;
QString KatalogTemp;
QString KatalogAppData;
QString KatalogDokumenty;
QString PlikUstawien;
QString PlikDanych;
QString KatalogDanych;

QString NazwaRodziny;
QString RSSNazwa;
QString RSSOpis;
QString WWWOpis;
QString WWWSlowaKluczow;
QString WWWAutor;

QString WersjaProgramu;
QString TytulAplikacji;
QString SeparatorTysiecy;

bool Aktualizacja = true;
int OstatnieSpr = 0;
QString IdentyfikatorInstalacji;

BX_OpcjeSerwisu OpcjeSerwisu;

namespace {

// Each site text of the data file and the value that holds it.
const std::pair<QString BX_Ogolne::*, QString *> kTekstyOgolne[] = {
    {&BX_Ogolne::NazwaRodziny, &NazwaRodziny},
    {&BX_Ogolne::RSSNazwa, &RSSNazwa},
    {&BX_Ogolne::RSSOpis, &RSSOpis},
    {&BX_Ogolne::WWWOpis, &WWWOpis},
    {&BX_Ogolne::WWWSlowaKluczow, &WWWSlowaKluczow},
    {&BX_Ogolne::WWWAutor, &WWWAutor},
};

}  // namespace

void WyczyscDaneOgolne()
{
    for (QString *s : {&KatalogProgramu, &KatalogTemp, &KatalogAppData, &KatalogDokumenty, &PlikUstawien,
                       &PlikDanych, &KatalogDanych, &NazwaRodziny, &RSSNazwa, &RSSOpis, &WWWOpis,
                       &WWWSlowaKluczow, &WWWAutor, &WersjaProgramu, &TytulAplikacji, &SeparatorTysiecy,
                       &IdentyfikatorInstalacji})
        s->clear();
    Aktualizacja = true;
    OstatnieSpr = 0;
}

BX_Ogolne OgolneZDanych()
{
    BX_Ogolne o;
    for (const auto &[pole, wartosc] : kTekstyOgolne)
        o.*pole = *wartosc;
    return o;
}

void UstawDaneOgolne(const BX_Ogolne &o)
{
    for (const auto &[pole, wartosc] : kTekstyOgolne)
        *wartosc = o.*pole;
}
