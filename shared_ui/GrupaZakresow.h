#pragma once
// The "Zakres danych" group: one range box per section, each with its
// label. The site builder and the publishing window show one each; what
// the boxes hold is a BX_ZakresyDanych (store/ZakresyDanych.h).

#include "store/ZakresyDanych.h"

#include <QGroupBox>
#include <QList>
#include <QString>

class QComboBox;

class TGrupaZakresow : public QGroupBox
{
public:
    // One box: its section, its object name and its label.
    struct Wiersz
    {
        KodSekcji Kod;
        const char *Nazwa;
        QString Etykieta;
    };

    // The group titled `tytul` with a box per row, in order. Each box offers
    // "only marked" (for news: not archived) and "Wszystkie", the first chosen.
    TGrupaZakresow(const QString &tytul, const QList<Wiersz> &wiersze, QWidget *rodzic);

    // The box of section `kod`; null for a section without one.
    QComboBox *Pole(KodSekcji kod) const;
    // Sets every box to its section's range; a range the box has no item
    // for chooses its first item.
    void Ustaw(const BX_ZakresyDanych &zakresy);
    // The boxes' choices; a section without a box gets 0.
    BX_ZakresyDanych Zakresy() const;

private:
    QList<QPair<KodSekcji, QComboBox *>> FPola;
};
