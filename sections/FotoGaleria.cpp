/*
 * Builds the photo gallery section window on TFormListy: one row selectable at a time, "LP"
 * renumbered after loading, rows movable, and a column with the photo count. A row may carry a
 * BX_Galeria object, which GaleriaWiersza creates on first use from the row's name and
 * description. Adding, editing, the photo-list editor and the preview all go through that object.
 * The photo-list editor, handed in by UstawPartnerow, edits the gallery in place, and the count
 * column is then rewritten from it. Deleting a row first removes each photo's files from the
 * gallery folder.
 */
#include "sections/FotoGaleria.h"

#include "sections/FotoGaleriaEdycja.h"
#include "sections/FotoGaleriaListaZdjec.h"
#include "store/GaleriaZdjec.h"

#include <QAction>
#include <QToolButton>

// The window's global instance; nothing in this file assigns it.
TFormFotoGaleria *FormFotoGaleria = nullptr;

namespace {

using namespace KolumnyFotogalerii;

UkladListy UkladGalerii()
{
    UkladListy u;
    u.Sekcja = &SekcjaFotogalerie();
    u.Tytul = QStringLiteral("Fotogalerie");
    u.Rozmiar = QSize(758, 480);
    u.Kolumny = {
        {QString(), -1, 0, Qt::AlignLeft, 0},
        {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
        {QStringLiteral("Nazwa"), KolNazwa, 500, Qt::AlignLeft, 0},
        {QStringLiteral("Liczba zdjęć"), KolLiczbaZdjec, 100, Qt::AlignRight, 0},
        {QStringLiteral("Publikacja"), KolPublikacja, -1, Qt::AlignHCenter, 0},
    };
    // With one row selectable, ZaznaczonyWiersz is the only row the gallery commands act on.
    u.WieleZaznaczen = false;
    u.NumerujPoWczytaniu = true;
    u.Przesuwanie = true;
    u.NazwaPrzelacznika = QStringLiteral("Publikuj1");
    return u;
}

}  // namespace

TFormFotoGaleria::TFormFotoGaleria(QWidget *parent)
    : TFormListy(UkladGalerii(), parent)
{
    setObjectName(QStringLiteral("FormFotoGaleria"));
    // Both buttons go after "&Usuń" in this order, and "Zdjęcia" opens the photo-list editor.
    SpeedButtonArch = DodajPrzycisk(QStringLiteral("SpeedButtonArch"), QStringLiteral("Zdjęcia"));
    SpeedButtonPodglad = DodajPrzycisk(QStringLiteral("SpeedButtonPodglad"), QStringLiteral("&Podgląd"));
    connect(SpeedButtonArch, &QToolButton::clicked, this, &TFormFotoGaleria::MPrzeniesClick);
    connect(SpeedButtonPodglad, &QToolButton::clicked, this, &TFormFotoGaleria::Podgldfotogalerii1Click);

    MPrzenies = new QAction(QStringLiteral("Edytuj listę zdjęć"), this);
    MPrzenies->setObjectName(QStringLiteral("MPrzenies"));
    Podgldfotogalerii1 = new QAction(QStringLiteral("Podgląd fotogalerii"), this);
    Podgldfotogalerii1->setObjectName(QStringLiteral("Podgldfotogalerii1"));
    connect(MPrzenies, &QAction::triggered, this, &TFormFotoGaleria::MPrzeniesClick);
    connect(Podgldfotogalerii1, &QAction::triggered, this, &TFormFotoGaleria::Podgldfotogalerii1Click);
    // Each nullptr puts a separator in the pop-up menu.
    UlozMenu({MDodaj, MEdytuj, nullptr, MPrzenies, Podgldfotogalerii1, nullptr, MPrzelacznik, nullptr, MUsun});
    // Sets the items' state before the first showing, so gallery commands start disabled when no
    // row is selected.
    OdswiezMenu();
}

void TFormFotoGaleria::UstawPartnerow(TFormXML &modul, TFormEdycjaGaleria *dialog,
                                      TFormFotogaleriaEdycjaZdjec *edytor)
{
    TFormListy::UstawPartnerow(modul, dialog);
    // Without an editor, MPrzeniesClick does nothing.
    FEdytor = edytor;
}

QStringList TFormFotoGaleria::NowyWiersz() const
{
    QStringList teksty = TFormListy::NowyWiersz();
    // A new entry starts with zero photos, so its count column reads "0".
    teksty[KolLiczbaZdjec] = QStringLiteral("0");
    return teksty;
}

BX_Galeria &TFormFotoGaleria::GaleriaWiersza(int wiersz)
{
    WierszListy &w = Model()->Lista().Wiersz(wiersz);
    // The gallery is created once and then reused, so its copies of the name and description do
    // not follow later edits of the row unless they are copied again, as MEdytujClick does.
    if (!w.Galeria) {
        w.Galeria.emplace();
        w.Galeria->Nazwa = Lista().Tekst(wiersz, KolNazwa);
        w.Galeria->Tresc = Lista().Tekst(wiersz, KolTresc);
    }
    return *w.Galeria;
}

void TFormFotoGaleria::MDodajClick()
{
    // A count taken before the dialog tells an added row from a cancelled dialog. For example, 3
    // rows before and 4 after means the selected row is the new one.
    const int przed = Lista().LiczbaWierszy();
    TFormListy::MDodajClick();
    // The new row, selected alone, gets a gallery without photos.
    const int w = ZaznaczonyWiersz();
    if (Lista().LiczbaWierszy() > przed && w >= 0)
        GaleriaWiersza(w);
    OdswiezMenu();
}

void TFormFotoGaleria::MEdytujClick()
{
    TFormListy::MEdytujClick();
    // The gallery's own copies of the name and the description follow the
    // row, so the preview shows the name as edited.
    const int w = ZaznaczonyWiersz();
    // With no row selected after editing, there is no gallery to update.
    if (w < 0)
        return;
    BX_Galeria &galeria = GaleriaWiersza(w);
    galeria.Nazwa = Lista().Tekst(w, KolNazwa);
    galeria.Tresc = Lista().Tekst(w, KolTresc);
}

void TFormFotoGaleria::MPrzeniesClick()
{
    const int w = ZaznaczonyWiersz();
    TFormFotogaleriaEdycjaZdjec *edytor = FEdytor;
    // With no selection or no editor, the command does nothing and shows no message.
    if (w < 0 || !edytor)
        return;
    BX_Galeria &galeria = GaleriaWiersza(w);
    edytor->UstawGalerie(Lista().Tekst(w, KolNazwa), &galeria, Katalog);
    // The modal editor changes the gallery through the pointer it was given.
    edytor->exec();
    // The count is taken from the gallery after editing. For example, 5 photos make the column
    // read "5".
    Model()->UstawTekst(w, KolLiczbaZdjec, QString::number(galeria.LiczbaPozycji()));
}

void TFormFotoGaleria::Podgldfotogalerii1Click()
{
    const int w = ZaznaczonyWiersz();
    if (w >= 0)
        PodgladGalerii(GaleriaWiersza(w), Katalog);
}

void TFormFotoGaleria::UsunPlikiWpisu(int wiersz)
{
    // A row with no gallery object has no photo files to delete.
    const BX_Galeria *galeria = Lista().Galeria(wiersz);
    if (!galeria)
        return;
    const QString katalog = KatalogGalerii(Katalog);
    for (const BX_PozycjaGalerii &zdjecie : galeria->Pliki)
        UsunPlikiZdjecia(katalog, zdjecie);
}

void TFormFotoGaleria::OdswiezMenu()
{
    TFormListy::OdswiezMenu();
    // The two buttons and the two pop-up items are enabled together, and the null checks skip any
    // that have not been created yet.
    const bool s = ZaznaczonyWiersz() >= 0;
    for (QToolButton *b : {SpeedButtonArch, SpeedButtonPodglad})
        if (b)
            b->setEnabled(s);
    for (QAction *a : {MPrzenies, Podgldfotogalerii1})
        if (a)
            a->setEnabled(s);
}

void TFormFotoGaleria::KomendaEnter()
{
    // Enter and a double-click both open the photo-list editor for the selected row.
    MPrzeniesClick();
}

void TFormFotoGaleria::KomendaPodwojna()
{
    MPrzeniesClick();
}
