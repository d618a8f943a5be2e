/*
 * The biographies list window: its layout and detail-document settings feed TFormListyOpisow, and
 * Enter and a double click open the detail document instead of the dialog. Before each edit the
 * dialog gets the data folder and the photographs other rows name; after it, PrzyjmijWpis makes
 * the row agree with the photo files the dialog already changed, and deleting a row deletes its
 * photograph.
 */
#include "sections/Biogramy.h"

#include "sections/BiogramEdycja.h"
#include "store/ZakresyDanych.h"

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
    // The "LP" column is renumbered after each load.
    u.NumerujPoWczytaniu = true;
    u.Przesuwanie = true;
    u.NazwaPrzelacznika = QStringLiteral("Publikuj1");
    return u;
}

UkladOpisow OpisyBiogramow()
{
    // KolNazwaPliku is the column that holds the detail document's file name.
    return {TrybEdytora::Biogram, KatalogBiogramow(QString()), QStringLiteral("Podgldfotogalerii1"),
            QStringLiteral("Usuopisszczegowy1"), KolNazwaPliku};
}

}  // namespace

TFormBigramy::TFormBigramy(QWidget *parent)
    : TFormListyOpisow(UkladBiogramow(), OpisyBiogramow(), parent)
{
    setObjectName(QStringLiteral("FormBigramy"));
    // nullptr entries become separators in the pop-up menu.
    UlozMenu({MDodaj, MEdytuj, nullptr, MOpis, MUsunOpis, nullptr, MPrzelacznik, nullptr, MUsun});
    OdswiezMenu();
}

void TFormBigramy::KomendaEnter()
{
    OpisSzczegolowyOsoby();
}

void TFormBigramy::KomendaPodwojna()
{
    OpisSzczegolowyOsoby();
}

void TFormBigramy::PrzygotujDialog(TFormEdycjaWpisu &dialog, int wiersz)
{
    if (auto *d = qobject_cast<TFormEdycjaBiogramu *>(&dialog))
        d->UstawKatalog(Katalog, NazwyInnychWierszy(wiersz, KolFotoPliku));
}

bool TFormBigramy::PrzyjmijWpis(const TFormEdycjaWpisu &dialog, QStringList &teksty, bool zapisano, bool nowy)
{
    if (zapisano)
        return TFormListyOpisow::PrzyjmijWpis(dialog, teksty, zapisano, nowy);
    const QString foto = dialog.Wiersz().value(KolFotoPliku);
    if (nowy) {
        // No row will name a photograph inserted for an entry never added.
        UsunPlik(foto, -1, KolFotoPliku);
        return false;
    }
    // The photo buttons acted on the files at once: the row follows them.
    if (foto == teksty.value(KolFotoPliku))
        return false;
    // Only the photograph column is taken from the dialog; the other texts stay as they were
    // before the cancelled edit, and true makes the window write them back.
    teksty[KolFotoPliku] = foto;
    return true;
}

void TFormBigramy::UsunPlikiWpisu(int wiersz)
{
    // Deletes the file named in the photograph column of the row being removed.
    UsunPlikWiersza(wiersz, KolFotoPliku);
}
