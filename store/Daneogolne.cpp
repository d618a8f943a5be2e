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

QString EdytorPlik;
QString EdytorKatalog;
QString EdytorTytul;
int EdytorTryb = 0;

bool Aktualizacja = true;
int OstatnieSpr = 0;
QString IdentyfikatorInstalacji;

void WyczyscDaneOgolne()
{
    for (QString *s : {&KatalogProgramu, &KatalogTemp, &KatalogAppData, &KatalogDokumenty, &PlikUstawien,
                       &PlikDanych, &KatalogDanych, &NazwaRodziny, &RSSNazwa, &RSSOpis, &WWWOpis,
                       &WWWSlowaKluczow, &WWWAutor, &WersjaProgramu, &TytulAplikacji, &SeparatorTysiecy,
                       &EdytorPlik, &EdytorKatalog, &EdytorTytul, &IdentyfikatorInstalacji})
        s->clear();
    EdytorTryb = 0;
    Aktualizacja = true;
    OstatnieSpr = 0;
}
