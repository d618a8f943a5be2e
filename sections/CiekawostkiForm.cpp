#include "sections/CiekawostkiForm.h"

#include "sections/CiekawostaEdycja.h"

TFormCiekawostki *FormCiekawostki = nullptr;

namespace {

UkladListy UkladCiekawostek()
{
    UkladListy u;
    u.Sekcja = &SekcjaCiekawostki();
    u.Tytul = QStringLiteral("Ciekawostki");
    u.Rozmiar = QSize(758, 480);
    u.Kolumny = {
        {QString(), -1, 0, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), 0, 40, Qt::AlignRight, 0},
        {QStringLiteral("Nazwa"), 1, -1, Qt::AlignLeft, 0},
        {QStringLiteral("Publikuj"), 2, 100, Qt::AlignHCenter, 0},
    };
    u.WieleZaznaczen = true;
    u.Przesuwanie = true;
    u.NazwaPrzelacznika = QStringLiteral("MPrzenies");
    return u;
}

}  // namespace

TFormCiekawostki::TFormCiekawostki(QWidget *parent)
    : TFormListy(UkladCiekawostek(), parent)
{
    setObjectName(QStringLiteral("FormCiekawostki"));
}

void TFormCiekawostki::UstawPartnerow(TFormXML &modul, TFormEdycjaCiekawostki *dialog)
{
    TFormListy::UstawPartnerow(modul);
    FDialog = dialog;
}

bool TFormCiekawostki::EdytujWpis(QStringList &wartosci, bool)
{
    TFormEdycjaCiekawostki *d = FDialog;
    if (!d)
        return false;
    // Columns: LP, Nazwa, Publikuj, Tresc.
    d->UstawDane(wartosci.value(1), wartosci.value(3), wartosci.value(2));
    if (d->exec() != QDialog::Accepted)
        return false;
    wartosci[1] = d->Nazwa();
    wartosci[2] = d->Publikuj();
    wartosci[3] = d->Tresc();
    return true;
}
