#pragma once
// Program-wide values. Folder values end in "/"; every path built from them
// appends the next name. Only windows read them (and, in store/, the two
// helpers defined by them, SciezkaZdjecia and FormatujLiczbe, and the bridge
// to the data file's site texts, OgolneZDanych and UstawDaneOgolne); the build
// stops any other widget-free code that includes this header.

#include "store/Galeria.h"

#include <QString>

extern QString KatalogProgramu;   // folder of the program file, ends in "/"
extern QString KatalogTemp;       // temporary folder, ends in "/"
extern QString KatalogAppData;    // user's configuration folder, no trailing "/"
extern QString KatalogDokumenty;  // user's documents folder, no trailing "/"
extern QString PlikUstawien;      // per-user settings file
extern QString PlikDanych;        // the open data file, as it was handed over
extern QString KatalogDanych;     // data folder beside the data file, ends in "/"

// The six site texts of the data file.
extern QString NazwaRodziny;
extern QString RSSNazwa;
extern QString RSSOpis;
extern QString WWWOpis;
extern QString WWWSlowaKluczow;
extern QString WWWAutor;

extern QString WersjaProgramu;
extern QString TytulAplikacji;    // the application's title: message boxes carry it

// The thousands separator of number formatting with digit grouping
// (FormatujLiczbe); empty groups nothing. The main window sets a space.
extern QString SeparatorTysiecy;

extern bool Aktualizacja;
extern int OstatnieSpr;
extern QString IdentyfikatorInstalacji;

// Puts every value back to its initial contents (used at start and by tests).
void WyczyscDaneOgolne();
