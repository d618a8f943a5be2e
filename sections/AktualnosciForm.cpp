#include "sections/AktualnosciForm.h"

#include <QAction>
#include <QToolButton>

TFormAktualnosci *FormAktualnosci = nullptr;

namespace {

using namespace KolumnyAktualnosci;

constexpr int KluczData = 1;

UkladListy UkladAktualnosci()
{
    UkladListy u;
    u.Sekcja = &SekcjaAktualnosci();
    u.Tytul = QStringLiteral("Aktualności");
    u.Rozmiar = QSize(696, 480);
    u.Kolumny = {
        {QString(), -1, 0, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
        {QStringLiteral("Data"), KolData, 80, Qt::AlignRight, KluczData},
        {QStringLiteral("Archiwum"), KolArchiwum, 120, Qt::AlignHCenter, 2},
        {QStringLiteral("Temat"), KolTemat, -1, Qt::AlignLeft, 3},
    };
    u.WieleZaznaczen = true;
    u.Sortowanie = true;
    u.PodpisDodaj = QStringLiteral("Dodaj ...");
    u.NazwaPrzelacznika = QStringLiteral("MPrzenies");
    u.PodpisPrzelacznika = QStringLiteral("Przenieś do archiwum");
    return u;
}

}  // namespace

TFormAktualnosci::TFormAktualnosci(QWidget *parent)
    : TFormListy(UkladAktualnosci(), parent)
{
    setObjectName(QStringLiteral("FormAktualnosci"));
    SpeedButtonArch = DodajPrzycisk(QStringLiteral("SpeedButtonArch"), QStringLiteral("Przenieś do &archiwum"), 160);
    // The pop-up item runs the toggle through the base; the button joins it.
    connect(SpeedButtonArch, &QToolButton::clicked, this, &TFormAktualnosci::PrzelaczPublikacje);
    OdswiezMenu();
}

QString TFormAktualnosci::PodpisPrzelacznikaDla(bool zaznaczony) const
{
    return zaznaczony ? QStringLiteral("Usuń z archiwum") : QStringLiteral("Przenieś do archiwum");
}

void TFormAktualnosci::OdswiezMenu()
{
    TFormListy::OdswiezMenu();
    if (!SpeedButtonArch)
        return;
    // The button follows the pop-up item; without a selected row its
    // caption stays as it was.
    SpeedButtonArch->setEnabled(MPrzelacznik->isEnabled());
    if (ZaznaczonyWiersz() >= 0)
        SpeedButtonArch->setText(MPrzelacznik->text());
}

QVariant TFormAktualnosci::WartoscSortowania(int klucz, int wiersz) const
{
    if (klucz != KluczData)
        return TFormListy::WartoscSortowania(klucz, wiersz);
    // A text that is no date sorts before every real date.
    return QVariant::fromValue<qint64>(DzienAktualnosci(Lista().Tekst(wiersz, KolData)));
}
