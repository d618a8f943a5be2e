#pragma once
// What the two section windows whose entries may have a detail document of
// their own share (the family history and the biographies): the document is
// a rich-text file in a subfolder of the data folder, written in the
// document window, which the window opens through the opener handed in with
// its partners; the row keeps its bare file name in "NazwaPliku" and
// shows the detail-document mark while it has one. Files named by a row are
// only ever touched in that subfolder and only under a bare name, and a file
// that another row also names is never deleted.

#include "sections/FormListy.h"
#include "shared_ui/OtwieraczDokumentu.h"

// The detail-document side of such a window.
struct UkladOpisow
{
    TrybEdytora Tryb{};           // the document window's mode
    QString Podfolder;            // subfolder of the data folder, ending in "/"
    QString NazwaOpisu;           // object name of the pop-up item "Szczegółowy opis"
    QString NazwaUsunieciaOpisu;  // object name of the pop-up item "Usuń szczegółowy opis"
    int KolumnaOpisu = -1;        // the column of the document's file name ("NazwaPliku")
};

class TFormListyOpisow : public TFormListy
{
    Q_OBJECT
public:
    // Its partners (not owned), handed in by UtworzOkna before the window is
    // shown: the data module and the entry dialog, as TFormListy takes them,
    // and the opener of the document window. A window without an opener
    // opens no document and says why.
    void UstawPartnerow(TFormXML &modul, TFormEdycjaWpisu *dialog, OtwieraczDokumentu *otwieracz);

    // Opens the selected entry's document in the document window; the name
    // it hands back becomes the row's once that file exists (a document
    // never saved leaves the row as it was).
    void OtworzOpis();
    // Deletes the selected entry's document without asking, then clears the
    // row's file name and mark; the entry stays.
    void UsunOpis();
    void OdswiezMenu() override;

    // The folder of the entries' files: Katalog + the subfolder.
    QString KatalogPlikow() const;

    QToolButton *SpeedButtonPodglad = nullptr;  // "&Szczegółowy opis"
    QAction *MOpis = nullptr;                    // "Szczegółowy opis"
    QAction *MUsunOpis = nullptr;                // "Usuń szczegółowy opis"

protected:
    TFormListyOpisow(const UkladListy &uklad, const UkladOpisow &opisy, QWidget *parent);

    // The names that rows other than `wiersz` hold in column `kolumna`.
    QStringList NazwyInnychWierszy(int wiersz, int kolumna) const;
    // Deletes the file `nazwa` of the subfolder: only a bare name, only when
    // it exists, and not when a row other than `wiersz` names it in column
    // `kolumna` (-1 for `wiersz`: every row counts).
    void UsunPlik(const QString &nazwa, int wiersz, int kolumna);
    // The same for the file that row `wiersz` names in column `kolumna`.
    void UsunPlikWiersza(int wiersz, int kolumna);

    int KolumnaOpisu() const { return FKolumnaOpisu; }

private:
    UkladOpisow FOpisy;
    int FKolumnaOpisu;
    OtwieraczDokumentu *FOtwieracz = nullptr;
};
