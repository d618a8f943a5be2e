/*
 * Defines the program-wide values. The six site texts live in one hidden BX_Ogolne, and the public
 * names are references to its fields, so a whole-value assignment in UstawDaneOgolne is seen
 * through every name.
 */
#include "shared_ui/Daneogolne.h"

namespace {

// The six site texts with nothing in them (no data file read).
BX_Ogolne PusteOgolne()
{
    BX_Ogolne o;
    // kTekstyOgolne lists member pointers; each clears one field of o.
    for (const TekstOgolny &t : kTekstyOgolne)
        (o.*t.Pole).clear();
    return o;
}

BX_Ogolne TekstyOgolne = PusteOgolne();

}  // namespace

QString KatalogProgramu;
QString KatalogTemp;
QString KatalogAppData;
QString KatalogDokumenty;
QString PlikUstawien;
QString PlikDanych;
QString KatalogDanych;

// Bound to fields of TekstyOgolne, which is defined earlier in this file and so initialised first;
// assignments replace its contents, never the object, so the references stay valid.
QString &NazwaRodziny = TekstyOgolne.NazwaRodziny;
QString &RSSNazwa = TekstyOgolne.RSSNazwa;
QString &RSSOpis = TekstyOgolne.RSSOpis;
QString &WWWOpis = TekstyOgolne.WWWOpis;
QString &WWWSlowaKluczow = TekstyOgolne.WWWSlowaKluczow;
QString &WWWAutor = TekstyOgolne.WWWAutor;

QString WersjaProgramu;
QString TytulAplikacji;
QString SeparatorTysiecy;

bool Aktualizacja = true;
int OstatnieSpr = 0;
QString IdentyfikatorInstalacji;

BX_OpcjeSerwisu OpcjeSerwisu;

void WyczyscDaneOgolne()
{
    // OpcjeSerwisu is not touched here.
    for (QString *s : {&KatalogProgramu, &KatalogTemp, &KatalogAppData, &KatalogDokumenty, &PlikUstawien,
                       &PlikDanych, &KatalogDanych, &WersjaProgramu, &TytulAplikacji, &SeparatorTysiecy,
                       &IdentyfikatorInstalacji})
        s->clear();
    TekstyOgolne = PusteOgolne();
    // Back to the same values as the definitions above.
    Aktualizacja = true;
    OstatnieSpr = 0;
}

BX_Ogolne OgolneZDanych()
{
    return TekstyOgolne;
}

void UstawDaneOgolne(const BX_Ogolne &o)
{
    TekstyOgolne = o;
}
