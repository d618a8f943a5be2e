/*
 * Sets up the links list and adds an Otwórz action and the group list that the link dialog offers.
 * Groups are gathered from the rows each time a dialog is prepared, so groups typed into rows
 * since the last time are offered too. Otwórz is enabled only while a row is selected.
 */
#include "sections/LinkiForm.h"

#include "sections/LinkiEdycja.h"
#include "store/Komunikaty.h"
#include "store/Odsylacze.h"
#include "store/Powloka.h"

#include <QAction>

TFormLinki *FormLinki = nullptr;

namespace {

using namespace KolumnyOdsylaczy;

UkladListy UkladLinkow()
{
    UkladListy u;
    u.Sekcja = &SekcjaOdsylacze();
    u.Tytul = QStringLiteral("Odsyłacze");
    u.Rozmiar = QSize(696, 480);
    // Sorting is turned on and Przesuwanie is left unset; the URL column, at width -1, takes the
    // remaining width.
    u.Kolumny = {
        {QString(), -1, 0, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
        {QStringLiteral("Nazwa"), KolNazwa, 250, Qt::AlignLeft, 1},
        {QStringLiteral("Grupa"), KolGrupa, 130, Qt::AlignLeft, 2},
        {QStringLiteral("Publikacja"), KolPublikacja, 100, Qt::AlignHCenter, 0},
        {QStringLiteral("Nazwa pliku / URL"), KolURL, -1, Qt::AlignLeft, 3},
    };
    u.WieleZaznaczen = true;
    u.Sortowanie = true;
    u.NazwaPrzelacznika = QStringLiteral("MPrzenies");
    return u;
}

}  // namespace

TFormLinki::TFormLinki(QWidget *parent)
    : TFormListy(UkladLinkow(), parent)
{
    setObjectName(QStringLiteral("FormLinki"));
    Otwrz1 = new QAction(QStringLiteral("Otwórz"), this);
    Otwrz1->setObjectName(QStringLiteral("Otwrz1"));
    connect(Otwrz1, &QAction::triggered, this, &TFormLinki::Otwrz1Click);
    UlozMenu({MDodaj, MEdytuj, nullptr, Otwrz1, nullptr, MPrzelacznik, nullptr, MUsun});
    OdswiezMenu();
}

void TFormLinki::ZbierzGrupy()
{
    ListaGrup.Wyczysc();
    for (int w = 0; w < Lista().LiczbaWierszy(); ++w)
        ListaGrup.Dodaj(Lista().Tekst(w, KolGrupa));
}

void TFormLinki::PrzygotujDialog(TFormEdycjaWpisu &dialog, int)
{
    ZbierzGrupy();
    // The groups are handed over only when the dialog is the link dialog; qobject_cast gives null
    // for any other.
    if (auto *d = qobject_cast<TFormEdycjaLinki *>(&dialog))
        d->UstawGrupy(ListaGrup);
}

void TFormLinki::Otwrz1Click()
{
    const int w = ZaznaczonyWiersz();
    if (w < 0)
        return;
    const QString url = Lista().Tekst(w, KolURL);
    // An empty address has nothing to open. By the rule the site build
    // follows too: a web address opens in the browser ("www." ones with
    // "http://"), a file of this computer as a file, and any other scheme
    // (a script, a "file:" address) never.
    const AdresOdsylacza adres = RozpoznajOdsylacz(url);
    switch (adres.Rodzaj) {
    case RodzajOdsylacza::Pusty:
        break;
    case RodzajOdsylacza::PlikLokalny:
        // A local file opens from the text as stored, while a web address opens from Cel, the form
        // the rule gives it.
        OtworzPlik(url);
        break;
    case RodzajOdsylacza::Sieciowy:
        OtworzAdres(adres.Cel);
        break;
    case RodzajOdsylacza::Inny:
        PokazKomunikat(QStringLiteral("Nie można otworzyć odsyłacza: ") + url);
        break;
    }
}

void TFormLinki::OdswiezMenu()
{
    TFormListy::OdswiezMenu();
    // Otwrz1 is null until the constructor creates it, so a call before then only refreshes the
    // base menu.
    if (Otwrz1)
        Otwrz1->setEnabled(ZaznaczonyWiersz() >= 0);
}
