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

    // Measures the data folder under `zakres` and shows the report until the
    // user closes it.
    virtual void PokazRozmiar(const BX_ZakresyDanych &zakres) = 0;
};
