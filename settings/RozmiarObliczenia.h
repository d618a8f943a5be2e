#pragma once

#include "store/RozmiarKatalogu.h"
#include "shared_ui/OknoRozmiaruKatalogu.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TFormXML;

// The data-folder size report: kilobytes per section, all of them and those a
// publishing run would send. Each publishing run hands it its ranges
// (UstawZakres), under which it counts until the next run; the publishing
// window shows it under them when the data are too large (PokazRozmiar).
class TFormWielkoscKatalogu : public QDialog, public OknoRozmiaruKatalogu
{
    Q_OBJECT
public:
    explicit TFormWielkoscKatalogu(QWidget *parent = nullptr);

    // Its partner (not owned), handed in by UtworzOkna: the data module that
    // reads the section lists (until then each computation uses one of its own).
    void UstawPartnerow(TFormXML &modul);

    // The nine rows with "?" in every value cell, and "?" in both labels.
    void WypelnijDzialy();
    // Measures KatalogDanych under Zakres and shows it; `WierszeGotowe`
    // false first puts the rows in place.
    void ObliczRozmiar(bool WierszeGotowe);
    void Button2Click();  // "Oblicz"
    void UstawZakres(const BX_ZakresyDanych &zakres) override { Zakres = zakres; }
    void PokazRozmiar(const BX_ZakresyDanych &zakres) override;

    BX_ZakresyDanych Zakres;          // scope of the next computation: the last run's ranges
    int RozmiarWszystkoMB = 0;        // whole megabytes of the "Wszystko" total
    int RozmiarDoPublikacjiMB = 0;    // the same for "Do publikacji"
    BX_RozmiarKatalogu Wynik;         // everything the last computation found

private:
    void UstawKomorke(int wiersz, int kolumna, const QString &tekst);

    TFormXML *FModul = nullptr;
    QTableWidget *ListView1;
    QLabel *LabelAll;
    QLabel *LabelPub;
    QPushButton *Button2;
    QPushButton *Button1;
};

extern TFormWielkoscKatalogu *FormWielkoscKatalogu;
