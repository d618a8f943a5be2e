/*
 * Describes the calendar list layout and hands it to the plain list window; the constructor adds
 * nothing but the object name.
 */
#include "sections/KalendariumForm.h"

TFormKalendarium *FormKalendarium = nullptr;

namespace {

using namespace KolumnyKalendarium;

UkladListy UkladKalendarium()
{
    UkladListy u;
    u.Sekcja = &SekcjaKalendarium();
    u.Tytul = QStringLiteral("Kalendarium");
    u.Rozmiar = QSize(758, 480);
    // The first column has no data column and width 0, so UtworzTabeleWpisow hides it.
    u.Kolumny = {
        {QString(), -1, 0, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
        {QStringLiteral("Nazwa"), KolNazwa, -1, Qt::AlignLeft, 0},
        {QStringLiteral("Data"), KolData, 150, Qt::AlignRight, 0},
        {QStringLiteral("Publikacja"), KolPublikacja, 94, Qt::AlignHCenter, 0},
    };
    u.WieleZaznaczen = false;
    u.NumerujPoWczytaniu = true;
    u.Przesuwanie = true;
    u.NazwaPrzelacznika = QStringLiteral("Publikuj1");
    return u;
}

}  // namespace

TFormKalendarium::TFormKalendarium(QWidget *parent)
    : TFormListy(UkladKalendarium(), parent)
{
    setObjectName(QStringLiteral("FormKalendarium"));
}
