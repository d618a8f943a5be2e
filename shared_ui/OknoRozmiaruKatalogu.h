#pragma once
// The data-folder size report as a window of another folder opens it: the
// publishing window shows it when the data are too large to send. Its
// window, TFormWielkoscKatalogu (settings/RozmiarObliczenia), is handed in
// by UtworzOkna.

#include "store/ZakresyDanych.h"

class OknoRozmiaruKatalogu
{
public:
    virtual ~OknoRozmiaruKatalogu() = default;

    // The ranges of the publishing run now starting: the report keeps them
    // and counts under them until the next run, from the main menu too.
    virtual void UstawZakres(const BX_ZakresyDanych &zakres) = 0;

    // Measures the data folder under `zakres` and shows the report until the
    // user closes it.
    virtual void PokazRozmiar(const BX_ZakresyDanych &zakres) = 0;
};
