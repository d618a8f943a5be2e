#pragma once
// The shared base of the entry dialogs of the section windows: one modal
// dialog per section, used for new and existing entries. The list window
// hands it the row (UstawWiersz: one text per column of the section, in its
// column order; all empty for a new entry), shows it and, after OK, takes the
// row back (Wiersz) with the dialog's values in the columns the dialog edits;
// every other column ("LP", a detail document's file name, a gallery's photo
// count) comes back as it was handed in.
//
// A section's dialog names its section, builds its controls (those that show
// one column as it is, bound to that column as they are made), names its
// first edit with UstawPierwszePole, puts the buttons from UtworzPrzyciski at
// the bottom, and fills and keeps what no control shows as it is (a date, an
// address) in Wypelnij and Zachowaj.

#include <QDialog>
#include <QList>
#include <QStringList>

#include <utility>

class QCheckBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct OpisSekcji;

class TFormEdycjaWpisu : public QDialog
{
    Q_OBJECT
public:
    // The section whose rows the dialog edits.
    const OpisSekcji &Sekcja() const { return FSekcja; }

    // Fills the controls from `wiersz` (missing texts at its end count as
    // empty) and sets the caption: the title + " [Nowa pozycja]" when the
    // entry's name (its topic in the news) is empty, + " [Edycja]" otherwise.
    void UstawWiersz(const QStringList &wiersz);
    // The row the dialog hands back: the one handed in, one text per column of
    // the section, with the values kept by "Zapisz" in the columns the dialog
    // edits (a dialog that changes files at once, the biography's photograph,
    // sets that column at once, whatever closes it).
    const QStringList &Wiersz() const { return FWiersz; }

    // "Zapisz": refuses an empty first edit (blanks count as content) with
    // "Wypełnij pole [" + label + "]!"; otherwise keeps the values and closes
    // with OK.
    void Button2Click();

    QPushButton *Button1 = nullptr;  // "Zamknij", cancel
    QPushButton *Button2 = nullptr;  // "Zapisz", default

    // A multi-line text as the program keeps it (lines joined by CR LF) made
    // ready for an edit (lines joined by LF).
    static QString TekstDoPola(const QString &tekst);
    // The text of a multi-line edit exactly as typed (non-breaking spaces
    // kept), lines joined by CR LF.
    static QString TekstZPola(const QPlainTextEdit *pole);

protected:
    // `tytul`: the caption's first part, e.g. "Aktualności".
    TFormEdycjaWpisu(const OpisSekcji &sekcja, const QString &tytul, QWidget *parent);

    void UstawPierwszePole(QLineEdit *pole, const QString &etykieta);
    // "Zapisz" at the left, "Zamknij" at the right.
    QHBoxLayout *UtworzPrzyciski();

    // Controls as every entry dialog has them: edits in the info-tip colour
    // (kept when disabled), a multi-line edit with a vertical scroll bar that
    // Tab leaves, a check box; each named for `nazwa`. Each is bound to the
    // row's column `kolumna` (-1: to none): filled from it with the row, and
    // written into it by "Zapisz" (an edit's text as typed, a multi-line text
    // by TekstZPola, a check box as the mark "Tak" or empty; the box is
    // checked exactly for "Tak").
    QLineEdit *NowePole(const QString &nazwa, int kolumna = -1);
    QPlainTextEdit *NowyOpis(const QString &nazwa, int kolumna = -1);
    QCheckBox *NowyZnak(const QString &nazwa, const QString &podpis, int kolumna = -1);
    static void UstawTloPola(QWidget *pole);
    // The labelled rows above the buttons: the dialog's whole layout.
    void UlozOkno(QFormLayout *pola);

    // What the bound controls do not show, filled from the row (as long as
    // the section's column list) after them. Default: nothing.
    virtual void Wypelnij(const QStringList &wiersz);
    // What they do not keep, written into its columns of the row to hand back
    // after them; called by "Zapisz" once the check passed. Default: nothing.
    virtual void Zachowaj(QStringList &wiersz);
    // Sets a column of the row to hand back at once.
    void UstawKolumne(int kolumna, const QString &tekst);

    // The focus goes to the first edit whenever the dialog is shown.
    void showEvent(QShowEvent *event) override;

private:
    const OpisSekcji &FSekcja;
    QStringList FWiersz;
    // The controls bound to columns.
    QList<std::pair<QLineEdit *, int>> FPola;
    QList<std::pair<QPlainTextEdit *, int>> FOpisy;
    QList<std::pair<QCheckBox *, int>> FZnaki;
    QString FTytul;
    QLineEdit *FPierwszePole = nullptr;
    QString FEtykieta;
};
