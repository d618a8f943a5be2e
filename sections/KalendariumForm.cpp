#include "sections/KalendariumForm.h"

#include "sections/KalendariumEdycja.h"

TFormKalendarium *FormKalendarium = nullptr;

namespace {

UkladListy UkladKalendarium()
{
    UkladListy u;
    u.Sekcja = &SekcjaKalendarium();
    u.Tytul = QStringLiteral("Kalendarium");
    u.Rozmiar = QSize(758, 480);
    u.Kolumny = {
        {QString(), -1, 0, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), 0, 40, Qt::AlignRight, 0},
        {QStringLiteral("Nazwa"), 1, -1, Qt::AlignLeft, 0},
        {QStringLiteral("Data"), 2, 150, Qt::AlignRight, 0},
        {QStringLiteral("Publikacja"), 3, 94, Qt::AlignHCenter, 0},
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

void TFormKalendarium::UstawPartnerow(TFormXML &modul, TFormEdycjaKalendarium *dialog)
{
    TFormListy::UstawPartnerow(modul);
    FDialog = dialog;
}

bool TFormKalendarium::EdytujWpis(QStringList &wartosci, bool)
{
    TFormEdycjaKalendarium *d = FDialog;
    if (!d)
        return false;
    // Columns: LP, Nazwa, Data, Publikacja, Tresc.
    d->UstawDane(wartosci.value(1), wartosci.value(2), wartosci.value(4), wartosci.value(3));
    if (d->exec() != QDialog::Accepted)
        return false;
    wartosci[1] = d->Nazwa();
    wartosci[2] = d->Data();
    wartosci[3] = d->Publikacja();
    wartosci[4] = d->Tresc();
    return true;
}
