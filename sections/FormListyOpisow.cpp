/*
 * Implements the detail-document side shared by list windows whose rows may name a rich-text file
 * in a subfolder of the data folder. The constructor adds a tool button and two pop-up items, and
 * OdswiezMenu enables them from the selection and the row's mark. OtworzOpis hands the row to the
 * document opener and keeps the returned name only once that file exists under KatalogPlikow.
 * UsunOpis deletes the file through UsunPlik, which skips names JestNazwaPliku rejects and names
 * another row still holds, then clears the row's name and mark.
 */
#include "sections/FormListyOpisow.h"

#include "store/Funkcjegeo.h"
#include "store/Komunikaty.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

TFormListyOpisow::TFormListyOpisow(const UkladListy &uklad, const UkladOpisow &opisy, QWidget *parent)
    : TFormListy(uklad, parent), FOpisy(opisy), FKolumnaOpisu(opisy.KolumnaOpisu)
{
    // DodajPrzycisk places it after "&Usuń" and any buttons added earlier; the button and the
    // "Szczegółowy opis" item both call OtworzOpis.
    SpeedButtonPodglad = DodajPrzycisk(QStringLiteral("SpeedButtonPodglad"), QStringLiteral("&Szczegółowy opis"));
    connect(SpeedButtonPodglad, &QToolButton::clicked, this, &TFormListyOpisow::OtworzOpis);
    MOpis = new QAction(QStringLiteral("Szczegółowy opis"), this);
    MOpis->setObjectName(opisy.NazwaOpisu);
    connect(MOpis, &QAction::triggered, this, &TFormListyOpisow::OtworzOpis);
    MUsunOpis = new QAction(QStringLiteral("Usuń szczegółowy opis"), this);
    MUsunOpis->setObjectName(opisy.NazwaUsunieciaOpisu);
    connect(MUsunOpis, &QAction::triggered, this, &TFormListyOpisow::UsunOpis);
}

void TFormListyOpisow::UstawPartnerow(TFormXML &modul, TFormEdycjaWpisu *dialog, OtwieraczDokumentu *otwieracz)
{
    TFormListy::UstawPartnerow(modul, dialog);
    FOtwieracz = otwieracz;
}

QString TFormListyOpisow::KatalogPlikow() const
{
    return Katalog + FOpisy.Podfolder;
}

void TFormListyOpisow::OdswiezMenu()
{
    TFormListy::OdswiezMenu();
    // Returns early while the detail button does not exist yet, so only the base's items are
    // updated.
    if (!SpeedButtonPodglad)
        return;
    const int w = ZaznaczonyWiersz();
    SpeedButtonPodglad->setEnabled(w >= 0);
    MOpis->setEnabled(w >= 0);
    // Deleting is offered only for a row that shows the detail-document mark.
    MUsunOpis->setEnabled(w >= 0 && Lista().Ikona(w) == IkonaSzczegoly);
}

void TFormListyOpisow::OtworzOpis()
{
    const int w = ZaznaczonyWiersz();
    if (w < 0)
        return;
    if (!FOtwieracz) {
        PokazKomunikat(QStringLiteral(
            "Nie można otworzyć szczegółowego opisu: okno listy nie zostało połączone z edytorem dokumentów."));
        return;
    }
    // The document title is the row's text in the section's name column.
    const QString tytul = Lista().Tekst(w, Uklad().Sekcja->KolumnaNazwy);
    const QString nazwa =
        FOtwieracz->Edytuj(this, {FOpisy.Tryb, Katalog, tytul, Lista().Tekst(w, FKolumnaOpisu)}).NazwaDokumentu;
    // A new document the user never saved has no file: the row stays as it was.
    if (JestNazwaPliku(nazwa) && QFileInfo(KatalogPlikow() + nazwa).isFile()) {
        // Both name and mark go into the model, so the save at close writes them.
        Model()->UstawTekst(w, FKolumnaOpisu, nazwa);
        Model()->UstawIkone(w, IkonaSzczegoly);
    }
    // Refreshing here enables "Usuń szczegółowy opis" once the row has the mark.
    OdswiezMenu();
}

void TFormListyOpisow::UsunOpis()
{
    const int w = ZaznaczonyWiersz();
    if (w < 0)
        return;
    // The file name is read from the row before the next line clears it; in the other order the
    // name would be empty and no file would be deleted.
    UsunPlikWiersza(w, FKolumnaOpisu);
    Model()->UstawTekst(w, FKolumnaOpisu, QString());
    Model()->UstawIkone(w, IkonaBrak);
    OdswiezMenu();
}

QStringList TFormListyOpisow::NazwyInnychWierszy(int wiersz, int kolumna) const
{
    QStringList nazwy;
    for (int w = 0; w < Lista().LiczbaWierszy(); ++w) {
        const QString nazwa = Lista().Tekst(w, kolumna);
        // Empty names are skipped, and with `wiersz` -1 no row is excluded. For example, rows
        // holding "a.rtf", "" and "a.rtf" with `wiersz` 0 give ["a.rtf"].
        if (w != wiersz && !nazwa.isEmpty())
            nazwy.append(nazwa);
    }
    return nazwy;
}

void TFormListyOpisow::UsunPlik(const QString &nazwa, int wiersz, int kolumna)
{
    // In the example above, deleting row 0's "a.rtf" leaves the file alone because row 2 still
    // names it.
    if (!JestNazwaPliku(nazwa) || NazwyInnychWierszy(wiersz, kolumna).contains(nazwa))
        return;
    // A file that cannot be deleted stays where it is; the entry goes all the same.
    const QString sciezka = KatalogPlikow() + nazwa;
    if (QFileInfo(sciezka).isFile())
        QFile::remove(sciezka);
}

void TFormListyOpisow::UsunPlikWiersza(int wiersz, int kolumna)
{
    UsunPlik(Lista().Tekst(wiersz, kolumna), wiersz, kolumna);
}
