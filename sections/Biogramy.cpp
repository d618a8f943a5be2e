#include "sections/Biogramy.h"

#include "editor/EdytorHTML2.h"
#include "sections/BiogramEdycja.h"

TFormBigramy *FormBigramy = nullptr;

namespace {

using namespace KolumnyBiogramow;

UkladListy UkladBiogramow()
{
    UkladListy u;
    u.Sekcja = &SekcjaBiogramy();
    u.Tytul = QStringLiteral("Biogramy");
    u.Rozmiar = QSize(758, 480);
    u.Kolumny = {
        {QString(), -1, 30, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
        {QStringLiteral("Imię i nazwisko osoby"), KolNazwa, -1, Qt::AlignLeft, 0},
        {QStringLiteral("Data ur. i zgonu"), KolUrodzinyZgon, 150, Qt::AlignRight, 0},
        {QStringLiteral("Publikacja"), KolPublikacja, 94, Qt::AlignHCenter, 0},
    };
    u.WieleZaznaczen = false;
    u.NumerujPoWczytaniu = true;
    u.Przesuwanie = true;
    u.NazwaPrzelacznika = QStringLiteral("Publikuj1");
    return u;
}

UkladOpisow OpisyBiogramow()
{
    return {TrybEdytora::Biogram, QStringLiteral("biogramy/"), QStringLiteral("Podgldfotogalerii1"),
            QStringLiteral("Usuopisszczegowy1"), KolNazwaPliku};
}

}  // namespace

TFormBigramy::TFormBigramy(QWidget *parent)
    : TFormListyOpisow(UkladBiogramow(), OpisyBiogramow(), parent)
{
    setObjectName(QStringLiteral("FormBigramy"));
    UlozMenu({MDodaj, MEdytuj, nullptr, MOpis, MUsunOpis, nullptr, MPrzelacznik, nullptr, MUsun});
    OdswiezMenu();
}

void TFormBigramy::UstawPartnerow(TFormXML &modul, TFormEdycjaBiogramu *dialog)
{
    TFormListy::UstawPartnerow(modul);
    FDialog = dialog;
}

void TFormBigramy::KomendaEnter()
{
    OpisSzczegolowyOsoby();
}

void TFormBigramy::KomendaPodwojna()
{
    OpisSzczegolowyOsoby();
}

bool TFormBigramy::EdytujWpis(QStringList &wartosci, bool nowy)
{
    TFormEdycjaBiogramu *d = FDialog;
    if (!d)
        return false;
    const int wiersz = nowy ? -1 : ZaznaczonyWiersz();
    d->UstawDane(Katalog, wartosci.value(KolNazwa), wartosci.value(KolTresc), wartosci.value(KolPublikacja),
                 wartosci.value(KolUrodzinyZgon), wartosci.value(KolFotoPliku),
                 NazwyInnychWierszy(wiersz, KolFotoPliku));
    if (d->exec() == QDialog::Accepted) {
        wartosci[KolNazwa] = d->Nazwa();
        wartosci[KolUrodzinyZgon] = d->UrodzinyZgon();
        wartosci[KolPublikacja] = d->Publikacja();
        wartosci[KolTresc] = d->Tresc();
        wartosci[KolFotoPliku] = d->FotoPliku();
        return true;
    }
    if (nowy) {
        // No row will name a photograph inserted for an entry never added.
        UsunPlik(d->FotoPliku(), -1, KolFotoPliku);
        return false;
    }
    // The photo buttons acted on the files at once: the row follows them.
    if (d->FotoPliku() == wartosci.value(KolFotoPliku))
        return false;
    wartosci[KolFotoPliku] = d->FotoPliku();
    return true;
}

void TFormBigramy::UsunPlikiWpisu(int wiersz)
{
    UsunPlikWiersza(wiersz, KolFotoPliku);
}
