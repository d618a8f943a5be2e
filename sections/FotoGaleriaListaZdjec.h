#pragma once
// The photo-list editor of one gallery: adds pictures chosen from the disk
// (several at once, converted on all cores into stored photos with
// thumbnails), deletes photos with their files, orders them, gives each a
// name and a description, and previews the gallery in the browser. It works
// on its own rows and copies them back into the gallery object after every
// addition and deletion, before a preview and when it closes. Photo files
// are written and deleted at once; there is no cancel. Adding returns to the
// event loop at once: the rows come in as their photos are done, the
// progress bar counts them, and the editor can be neither changed nor closed
// until the batch is done.

#include "sections/rdzen/ModelListy.h"
#include "store/ListaSekcji.h"

#include <QDialog>
#include <QPersistentModelIndex>

#include <memory>

class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTableView;
class QToolButton;
class TDodawanieZdjec;
class TPasekSekcji;
class TWaitCursorKX;

// Shows the gallery as the stand-alone page "Galeria.html" of the temporary
// folder in the default browser; a gallery without photos is refused with
// "Fotogaleria nie zawiera zdjęć!".
void PodgladGalerii(const BX_Galeria &galeria, const QString &katalogDanych);

class TFormFotogaleriaEdycjaZdjec : public QDialog
{
    Q_OBJECT
public:
    explicit TFormFotogaleriaEdycjaZdjec(QWidget *parent = nullptr);
    ~TFormFotogaleriaEdycjaZdjec() override;

    // Prepares the next showing: the title in the header, the gallery object
    // (the caller's; kept until the editor closes) and the data folder
    // (ends in "/") whose "galerie/" holds the photos.
    void UstawGalerie(const QString &tytul, BX_Galeria *galeria, const QString &katalogDanych);

    // Commands.
    void SpeedButton1Click();     // "&Nowy": add photos
    void SpeedButtonUsunClick();  // "&Usuń": delete the selected photo
    void SpeedButton2Click();     // "&Podgląd"
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();

    // The rows: LP, Nazwa, Plik, Opis, Serwer.
    const ListaSekcji &Lista() const { return FLista; }
    int ZaznaczonyWiersz() const;
    // Selects one row alone, focused and scrolled into view (-1: none).
    void ZaznaczWiersz(int wiersz);
    // True while a batch of photos is being converted.
    bool Dodaje() const { return FDodawanie != nullptr; }

    TPasekSekcji *LabelTytul = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButtonUsun = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButtonGora = nullptr;
    QToolButton *SpeedButtonDol = nullptr;
    QToolButton *PrzyciskZamknij = nullptr;
    QTableView *TabelaWpisow = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;         // "Szczegóły"
    QLabel *AdvPictureZdjecie = nullptr;    // the selected photo's thumbnail
    QLabel *LabelNazwa = nullptr;
    QLineEdit *AdvEditNazwa = nullptr;
    QLabel *Label1 = nullptr;
    QPlainTextEdit *MemoOpis = nullptr;
    QFileDialog *OpenPictureDialog1 = nullptr;

protected:
    void done(int wynik) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void FormActivate();
    void ListViewAktualnosciSelectItem();
    void OdswiezMenu();
    // The name and description being typed go into their row.
    void ZatwierdzSzczegoly();
    // The rows into the gallery object, top to bottom.
    void KopiujDoGalerii();
    void PrzesunZaznaczony(int oIle);
    bool ObsluzKlawisz(QKeyEvent *event);
    void UstawPraceWToku(bool trwa);
    // The batch of photos being added: a row for each photo done, in order;
    // the end of the batch.
    void ZdjeciePrzygotowane(int indeks, bool udane);
    void DodawanieSkonczone();

    ListaSekcji FLista;
    TModelListy *FModel = nullptr;
    BX_Galeria *FGaleria = nullptr;
    QString FKatalog;
    bool FDoWypelnienia = false;
    QPersistentModelIndex FWierszSzczegolow;  // the row whose details the edits show
    // The batch under way (null when none), its hourglass, where its next
    // row goes, the row added last and the pictures that could not be added.
    TDodawanieZdjec *FDodawanie = nullptr;
    std::unique_ptr<TWaitCursorKX> FKursor;
    int FMiejsce = 0;
    int FOstatni = -1;
    QStringList FNieudane;
};

extern TFormFotogaleriaEdycjaZdjec *FormFotogaleriaEdycjaZdjec;
