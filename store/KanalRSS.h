#pragma once
// The RSS feed of the news, "nowosci.xml": the site build writes it with the
// news page, the publishing run sends it with the news list.

#include "store/ListaSekcji.h"
#include "store/ProducentStron.h"
#include "store/Ustawienia.h"
#include "store/ZakresyDanych.h"

#include <QString>

// The feed of the news rows of `lista`, in their order, with the channel
// texts of `ogolne`. With `zakresy`, only the rows its news range publishes
// (Opublikowany); without, every row. The second form writes it into
// `wyjscie` piece by piece.
QString GenerujRSS(const ListaSekcji &lista, const BX_Ogolne &ogolne, const BX_ZakresyDanych *zakresy = nullptr);
void GenerujRSS(const ListaSekcji &lista, const BX_Ogolne &ogolne, const BX_ZakresyDanych *zakresy,
                WyjscieStrony &wyjscie);

// The answer to one tag of the feed's template for those inputs.
QString ZnacznikRSS(const QString &tag, const ListaSekcji &lista, const BX_Ogolne &ogolne,
                    const BX_ZakresyDanych *zakresy = nullptr);
