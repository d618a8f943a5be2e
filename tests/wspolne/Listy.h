#pragma once
// Reading a section list in tests.

#include "store/ListaSekcji.h"

#include <QStringList>

// The texts of one column (a `Kol...` position of store/ListaSekcji.h), top
// to bottom.
inline QStringList Kolumna(const ListaSekcji &lista, int kolumna)
{
    QStringList teksty;
    for (int w = 0; w < lista.LiczbaWierszy(); ++w)
        teksty.append(lista.Tekst(w, kolumna));
    return teksty;
}
