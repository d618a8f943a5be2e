/*
 * Sets up the family-history list and adds a jump to a chapter's detail document and an import of
 * the earlier version's document. PrzyjmijWpis sets a flag when the chapter dialog was saved with
 * its jump button. MDodajClick and MEdytujClick clear that flag before the base command runs, then
 * read and clear it afterwards and open the selected row's document. The import copies the old
 * file into the files folder under a new name and adds a row that points at it.
 */
#include "sections/HistoriaForm.h"

#include "sections/HistoriaEdycja.h"
#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "store/Komunikaty.h"
#include "store/ZakresyDanych.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

TFormHistoria *FormHistoria = nullptr;

namespace {

using namespace KolumnyHistoriiRodziny;

UkladListy UkladHistorii()
{
    UkladListy u;
    u.Sekcja = &SekcjaHistoriaRodziny();
    u.Tytul = QStringLiteral("Historia rodziny");
    u.Rozmiar = QSize(758, 480);
    // The first column has no data column (-1) and a fixed width of 30, so it stays visible;
    // Nazwa, at width -1, stretches over the rest of the table, as UtworzTabeleWpisow sets it.
    u.Kolumny = {
        {QString(), -1, 30, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
        {QStringLiteral("Nazwa"), KolNazwa, -1, Qt::AlignLeft, 0},
        {QStringLiteral("Publikuj"), KolPublikuj, 100, Qt::AlignHCenter, 0},
    };
    u.WieleZaznaczen = true;
    u.Przesuwanie = true;
    u.NazwaPrzelacznika = QStringLiteral("MPrzenies");
    return u;
}

UkladOpisow OpisyHistorii()
{
    return {TrybEdytora::RozdzialHistorii, KatalogHistorii(QString()), QStringLiteral("Szczegowyopis1"),
            QStringLiteral("Ususzczegowyopis1"), KolNazwaPliku};
}

}  // namespace

TFormHistoria::TFormHistoria(QWidget *parent)
    : TFormListyOpisow(UkladHistorii(), OpisyHistorii(), parent)
{
    setObjectName(QStringLiteral("FormHistoria"));
    ImportujpoprzedniedanezHistoriirodziny1 =
        new QAction(QStringLiteral("Importuj opis historii rodziny z poprzedniej wersji programu"), this);
    ImportujpoprzedniedanezHistoriirodziny1->setObjectName(QStringLiteral("ImportujpoprzedniedanezHistoriirodziny1"));
    connect(ImportujpoprzedniedanezHistoriirodziny1, &QAction::triggered, this,
            &TFormHistoria::ImportujpoprzedniedanezHistoriirodziny1Click);
    UlozMenu({MDodaj, MEdytuj, nullptr, MOpis, MUsunOpis, nullptr, MPrzelacznik, nullptr, MUsun, nullptr,
              ImportujpoprzedniedanezHistoriirodziny1});
    OdswiezMenu();
}

bool TFormHistoria::PrzyjmijWpis(const TFormEdycjaWpisu &dialog, QStringList &teksty, bool zapisano, bool nowy)
{
    const auto *d = qobject_cast<const TFormEdycjaHistoriaRodziny *>(&dialog);
    // Set only when the dialog was saved and is the chapter dialog; qobject_cast gives null for
    // any other dialog, which leaves the flag false.
    FPrzejdzDoOpisu = zapisano && d && d->PrzejdzDoOpisu();
    return TFormListyOpisow::PrzyjmijWpis(dialog, teksty, zapisano, nowy);
}

void TFormHistoria::MDodajClick()
{
    // Cleared first so that a cancelled dialog never opens a document flagged by an earlier
    // command; std::exchange below reads and clears the flag in one step.
    FPrzejdzDoOpisu = false;
    TFormListyOpisow::MDodajClick();
    // The new chapter is the selected row now.
    if (std::exchange(FPrzejdzDoOpisu, false))
        OtworzOpis();
}

void TFormHistoria::MEdytujClick()
{
    FPrzejdzDoOpisu = false;
    TFormListyOpisow::MEdytujClick();
    if (std::exchange(FPrzejdzDoOpisu, false))
        OtworzOpis();
}

void TFormHistoria::UsunPlikiWpisu(int wiersz)
{
    UsunPlikWiersza(wiersz, KolNazwaPliku);
}

void TFormHistoria::ImportujpoprzedniedanezHistoriirodziny1Click()
{
    const QString zrodlo = Katalog + QStringLiteral("historia.rvf");
    if (!QFileInfo(zrodlo).isFile()) {
        PokazKomunikat(QStringLiteral("Brak danych z poprzedniej wersji programu!"));
        return;
    }
    const QString nazwa = NowyGuid() + QStringLiteral(".rvf");
    const QString cel = KatalogPlikow() + nazwa;
    QDir().mkpath(KatalogPlikow());
    QFile wejscie;
    // Neither the old document nor the copy goes through a symbolic link.
    QString powod = PowodDowiazaniaPliku(zrodlo);
    // Each check runs only while no reason has been found, so the reason shown in the message is
    // the first failing step's.
    if (powod.isEmpty())
        powod = PowodDowiazaniaWKatalogu(cel, Katalog);
    if (powod.isEmpty())
        powod = OtworzDoOdczytu(wejscie, zrodlo, {kNajwiekszyDokument, Katalog});
    if (!powod.isEmpty() || !ZapiszPlikAtomowo(cel, wejscie, &powod)) {
        PokazKomunikat(QStringLiteral("Nie można skopiować pliku: ") + zrodlo + QStringLiteral(" do ") + cel
                       + QStringLiteral(" (") + powod + QStringLiteral(")"));
        return;
    }
    WierszListy wiersz;
    wiersz.Teksty.resize(Lista().Kolumny().size());
    // LP continues from the row count: with three chapters the new one reads 4, wherever it is
    // placed.
    wiersz.Teksty[KolLP] = QString::number(Lista().LiczbaWierszy() + 1);
    wiersz.Teksty[KolNazwa] = QStringLiteral("Historia");
    wiersz.Teksty[KolPublikuj] = Tak();
    wiersz.Teksty[KolNazwaPliku] = nazwa;
    wiersz.Ikona = IkonaSzczegoly;
    const int zaznaczony = ZaznaczonyWiersz();
    // Placed at the selected row's index when a row is selected, otherwise appended after the last
    // row.
    DodajWiersz(zaznaczony >= 0 ? zaznaczony : Lista().LiczbaWierszy(), wiersz);
    OdswiezMenu();
}
