/*
 * Defines the program-wide values declared in the header; WyczyscDaneOgolne puts them back to
 * their starting contents.
 */
#include "store/Daneogolne.h"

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

void WyczyscDaneOgolne()
{
    // Empties each of the seventeen string values at once, so SeparatorTysiecy becomes empty and
    // groups no digits until set again.
    for (QString *s : {&KatalogProgramu, &KatalogTemp, &KatalogAppData, &KatalogDokumenty, &PlikUstawien,
                       &PlikDanych, &KatalogDanych, &NazwaRodziny, &RSSNazwa, &RSSOpis, &WWWOpis,
                       &WWWSlowaKluczow, &WWWAutor, &WersjaProgramu, &TytulAplikacji, &SeparatorTysiecy,
                       &IdentyfikatorInstalacji})
        s->clear();
    // Back to the initializers' values, true and 0, not to false.
    Aktualizacja = true;
    OstatnieSpr = 0;
}
