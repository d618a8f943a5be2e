/*
 * The curiosities list window is only a layout for TFormListy: every command, the loading and the
 * saving come from the base.
 */
#include "sections/CiekawostkiForm.h"

TFormCiekawostki *FormCiekawostki = nullptr;

namespace {

using namespace KolumnyCiekawostek;

UkladListy UkladCiekawostek()
{
    UkladListy u;
    u.Sekcja = &SekcjaCiekawostki();
    u.Tytul = QStringLiteral("Ciekawostki");
    u.Rozmiar = QSize(758, 480);
    // No column has a sort key and Sortowanie stays off, so header clicks do not reorder; the
    // order is set with the move buttons.
    u.Kolumny = {
        {QString(), -1, 0, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
        {QStringLiteral("Nazwa"), KolNazwa, -1, Qt::AlignLeft, 0},
        {QStringLiteral("Publikuj"), KolPublikuj, 100, Qt::AlignHCenter, 0},
    };
    u.WieleZaznaczen = true;
    u.Przesuwanie = true;
    // The toggle action keeps the base's caption, "Dodaj do publikacji" / "Usuń z publikacji".
    u.NazwaPrzelacznika = QStringLiteral("MPrzenies");
    return u;
}

}  // namespace

TFormCiekawostki::TFormCiekawostki(QWidget *parent)
    : TFormListy(UkladCiekawostek(), parent)
{
    setObjectName(QStringLiteral("FormCiekawostki"));
}
