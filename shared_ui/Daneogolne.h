#pragma once
// Program-wide values. Folder values end in "/"; every path built from them
// appends the next name. Only windows (and app/) read them: they are defined
// in velmora_shared_ui, which no widget-free library links, and every
// widget-free library is linked whole on its own with the build, so a core
// that uses one stops the build, whatever its include says (nor does it
// compile through this header's name). Cores take what they need in their
// options.

#include "store/Ustawienia.h"

#include <QString>

extern QString KatalogProgramu;   // folder of the program file, ends in "/"
extern QString KatalogTemp;       // temporary folder, ends in "/"
extern QString KatalogAppData;    // user's configuration folder, no trailing "/"
extern QString KatalogDokumenty;  // user's documents folder, no trailing "/"
extern QString PlikUstawien;      // per-user settings file
extern QString PlikDanych;        // the open data file, as it was handed over
extern QString KatalogDanych;     // data folder beside the data file, ends in "/"

// The six site texts of the data file: one value (OgolneZDanych), empty
// until a data file is read, and a name for each of its texts.
extern QString &NazwaRodziny;
extern QString &RSSNazwa;
extern QString &RSSOpis;
extern QString &WWWOpis;
extern QString &WWWSlowaKluczow;
extern QString &WWWAutor;

extern QString WersjaProgramu;
extern QString TytulAplikacji;    // the application's title: message boxes carry it

// The thousands separator of the numbers the windows show (FormatujLiczbe,
// store/Funkcjegeo.h, takes it); empty groups nothing. The main window sets
// a space.
extern QString SeparatorTysiecy;

extern bool Aktualizacja;
extern int OstatnieSpr;
extern QString IdentyfikatorInstalacji;

// Puts every value above back to its initial contents (used at start and by
// tests).
void WyczyscDaneOgolne();

// The six site texts above as one value, and set from one.
BX_Ogolne OgolneZDanych();
void UstawDaneOgolne(const BX_Ogolne &ogolne);

// The site builder's options (kept in the settings file), carried from the
// main window's first activation, which reads them and hands them to the
// site builder window, to its close, which takes them back from that window
// and saves them. The window keeps its own copy, which it shows and edits;
// in between this value is not read.
extern BX_OpcjeSerwisu OpcjeSerwisu;
