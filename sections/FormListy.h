#pragma once
// The shared base of the section list windows. A window is a modal dialog:
// the main window hands it the data folder (UstawKatalog) and shows it; the
// window reads its list once per showing, lets the user add, edit, delete,
// move and mark entries in memory, and writes the list back at every close.
//
// A section window fills in an UkladListy and adds what is its own (extra
// buttons with DodajPrzycisk, the pop-up menu with UlozMenu, files of an
// entry in UsunPlikiWpisu, its own sort values in WartoscSortowania, what its
// entry dialog needs besides the row in PrzygotujDialog). Its entry dialog
// and the data module are partners handed in by UstawPartnerow; entries are
// added and edited through the dialog here, one row in, one row back.

#include "sections/rdzen/ModelListy.h"
#include "store/ListaSekcji.h"

#include <QDialog>
#include <QSize>

class QAction;
class QHBoxLayout;
class QMenu;
class QTableView;
class QToolButton;
class TFormEdycjaWpisu;
class TFormXML;

// What a section window is made of.
struct UkladListy
{
    const OpisSekcji *Sekcja = nullptr;  // file, root element, columns, name and publication columns
    QString Tytul;                       // the header text and the bracketed part of the caption
    QSize Rozmiar{758, 480};
    // Visible columns, left to right; the first is the row's icon column
    // (Kolumna -1; width 0 hides it).
    QList<KolumnaWidoku> Kolumny;
    bool WieleZaznaczen = true;          // several rows selectable
    bool NumerujPoWczytaniu = false;     // "LP" renumbered right after loading
    bool Przesuwanie = false;            // the two move buttons
    bool Sortowanie = false;             // a header click sorts by the column's key
    QString PodpisDodaj = QStringLiteral("Nowy ...");      // the pop-up add item
    // Object name of the pop-up toggle item (MPrzelacznik), as each window
    // has always named it: "MPrzenies", in the calendar "Publikuj1".
    QString NazwaPrzelacznika = QStringLiteral("MPrzenies");
    QString PodpisPrzelacznika = QStringLiteral("Publikuj");  // its caption until a row is selected
};

class TFormListy : public QDialog
{
    Q_OBJECT
public:
    ~TFormListy() override;

    // Its partners (not owned), handed in by UtworzOkna before the window is
    // shown: the data module that reads and writes the list, and the
    // section's entry dialog. A window shown without its data module reads
    // and writes nothing, and one without an entry dialog of its section
    // (null, or another section's) adds and edits nothing; each says why.
    void UstawPartnerow(TFormXML &modul, TFormEdycjaWpisu *dialog);

    // Sets the data folder (ends in "/") and the list file; the next showing
    // reads the list.
    void UstawKatalog(const QString &katalog);

    // The section's column names in file order, "LP" first.
    const QStringList ListaKolumn;
    QString Katalog;
    QString PlikListy;
    bool DoWczytania = false;
    bool SortRosnaco = false;

    const UkladListy &Uklad() const { return FUklad; }
    const ListaSekcji &Lista() const { return FLista; }
    TModelListy *Model() const { return FModel; }

    // Commands (handlers of the buttons, the pop-up items and the keys).
    virtual void MDodajClick();
    virtual void MEdytujClick();
    virtual void MUsunClick();
    virtual void PrzelaczPublikacje();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void PrzyciskZamknijClick();
    virtual void OdswiezMenu();
    void TabelaWpisowColumnClick(int kolumnaWidoku);  // column sort
    virtual void KomendaEnter();    // Enter in the list view
    virtual void KomendaPodwojna(); // double-click on a row

    // Selection: the first selected row in display order (-1 none), all
    // selected rows top to bottom, and selecting one row alone (focused and
    // scrolled into view; -1 clears the selection).
    int ZaznaczonyWiersz() const;
    QList<int> ZaznaczoneWiersze() const;
    void ZaznaczWiersz(int wiersz);

    QTableView *TabelaWpisow = nullptr;        // the entries; object name "ListViewAktualnosci"
    QMenu *PopupMenu1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;      // "&Nowy"
    QToolButton *SpeedButtonEdytuj = nullptr; // "&Edytuj"
    QToolButton *SpeedButtonUsun = nullptr;   // "&Usuń"
    QToolButton *SpeedButtonGora = nullptr;   // "Przesuń do &góry" (windows with move buttons)
    QToolButton *SpeedButtonDol = nullptr;    // "Przesuń w &dół"
    QToolButton *PrzyciskZamknij = nullptr;   // "&Zamknij (F10)"; object name "SpeedButton2"
    QAction *MDodaj = nullptr;
    QAction *MEdytuj = nullptr;
    QAction *MUsun = nullptr;
    // The publication (in the news window: archive) toggle of the pop-up;
    // object name UkladListy::NazwaPrzelacznika.
    QAction *MPrzelacznik = nullptr;

protected:
    TFormListy(const UkladListy &uklad, QWidget *parent);

    // The texts a new entry is handed to the dialog with, one per column of
    // ListaKolumn (default: all empty).
    virtual QStringList NowyWiersz() const;
    // Hands the dialog what it needs besides the row, before it shows row
    // `wiersz` (-1: a new entry). Default: nothing.
    virtual void PrzygotujDialog(TFormEdycjaWpisu &dialog, int wiersz);
    // Takes what the dialog handed back into `teksty` and says whether the
    // row is to be added or changed. `zapisano`: closed with "Zapisz".
    // Default: the dialog's row after "Zapisz", nothing otherwise.
    virtual bool PrzyjmijWpis(const TFormEdycjaWpisu &dialog, QStringList &teksty, bool zapisano, bool nowy);
    // Deletes the entry's own files before its row goes (default: none).
    virtual void UsunPlikiWpisu(int wiersz);
    // The toggle item's caption for a row whose mark is (not) "Tak".
    virtual QString PodpisPrzelacznikaDla(bool zaznaczony) const;
    // The value a row sorts by under a key: a text (compared by the user's
    // locale, case-sensitive) or a number (qint64). Default: the text of the
    // column that carries the key.
    virtual QVariant WartoscSortowania(int klucz, int wiersz) const;

    // Adds a tool button after "&Usuń" and the buttons added before it.
    QToolButton *DodajPrzycisk(const QString &nazwa, const QString &podpis, int szerokosc = 0);
    // Fills the pop-up menu; a null entry is a separator.
    void UlozMenu(const QList<QAction *> &pozycje);
    // Inserts a row at `pozycja`, selects it alone and renumbers "LP".
    void DodajWiersz(int pozycja, const WierszListy &wiersz);

    // Widens the right-aligned columns (dates, numbers) to what they hold.
    void DopasujKolumny();

    // Loading at a showing (once) and saving at every close.
    virtual void FormActivate();
    virtual bool FormClose();

    void done(int wynik) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    bool ObsluzKlawisz(QKeyEvent *event);
    void PopupMenu1Popup(const QPoint &miejsce);
    void PrzesunZaznaczony(int oIle);
    // Shows the entry dialog for row `wiersz` (-1: a new entry) with `teksty`,
    // one text per column; true when `teksty` now holds the row to keep.
    bool EdytujWpis(int wiersz, QStringList &teksty);
    // What a list operation gives without a data module: nothing read or
    // written, and why.
    WynikListy BezModulu(StanListy stan) const;

    TFormXML *FModul = nullptr;
    TFormEdycjaWpisu *FDialog = nullptr;
    UkladListy FUklad;
    ListaSekcji FLista;
    TModelListy *FModel = nullptr;
    QHBoxLayout *FPrzyciski = nullptr;
    int FMiejsceDodatkowych = 0;
};
