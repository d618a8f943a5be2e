#pragma once
// How many kilobytes the data folder holds for each section of the site, all
// of it and the part a publishing run would send. Knows no window: the size
// report shows it, the publishing run checks its whole-megabyte total.

#include "store/ZakresyDanych.h"

#include <QList>
#include <QString>
#include <QStringList>

class TFormXML;

// What to measure.
struct BX_PomiarKatalogu
{
    QString KatalogDanych;               // the data folder, ends in "/"; empty: no data file is open
    // The ranges of the sections: an entry counts as to be published where
    // its section's range takes all, elsewhere when it is marked (news,
    // calendar and curiosities are counted whole: their list holds them).
    BX_ZakresyDanych Zakres;
    TFormXML *ModulDanych = nullptr;     // reads the section lists; null: a private one
};

// One row of the report.
struct BX_RozmiarDzialu
{
    QString Dzial;
    double WszystkoKB = 0.0;
    double DoPublikacjiKB = 0.0;
};

struct BX_RozmiarKatalogu
{
    QList<BX_RozmiarDzialu> Dzialy;      // the eight sections, in report order
    double WszystkoKB = 0.0;             // totals of the two columns
    double DoPublikacjiKB = 0.0;
    bool BrakKatalogu = false;           // no data folder: nothing was measured
    QStringList NieczytelneListy;        // list files there but unreadable: their entries count 0

    int WszystkoMB() const;              // whole megabytes, truncated (50.99 MB gives 50)
    int DoPublikacjiMB() const;
};

// The nine row captions of the report: the eight sections, then "RAZEM".
const QStringList &NazwyDzialow();

// Measures the data folder. An entry counts its files as the site build
// copies them and the publishing run sends them (PlikiWpisow,
// store/ZakresyDanych.h): a missing file counts 0, as does a name from list
// data that is not a bare file name and any file refused (PowodOdmowyPliku,
// store/Funkcjegeo.h: a folder, a file of the data folder reached through a
// symbolic link); a link counts the local file its full path names, unless
// an earlier link took its name in the site. Reads only list files that are
// there, so it never creates one, and with no data folder it touches
// nothing at all.
BX_RozmiarKatalogu ObliczRozmiarKatalogu(const BX_PomiarKatalogu &pomiar);

// Kilobytes as the report shows them, grouped by `separatorTysiecy` (the
// window's): "1 536,50 KB" with a space; and the same amount in megabytes:
// "1,50 MB".
QString TekstKB(double kilobajty, const QString &separatorTysiecy);
QString TekstMB(double kilobajty, const QString &separatorTysiecy);

// Kilobytes in whole megabytes, truncated toward zero.
int CaleMegabajty(double kilobajty);
