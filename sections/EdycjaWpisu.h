#pragma once
// The shared base of the entry dialogs of the section windows: one modal
// dialog per section, used for new and existing entries. The window fills it
// with the section's UstawDane, shows it and, after OK, reads the kept values.
//
// A section's dialog builds its controls, names its first edit with
// UstawPierwszePole, puts the buttons from UtworzPrzyciski at the bottom,
// calls UstawTytulDla(first value) in its UstawDane and keeps its values in
// Zachowaj.

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormEdycjaWpisu : public QDialog
{
    Q_OBJECT
public:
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
    TFormEdycjaWpisu(const QString &tytul, QWidget *parent);

    void UstawPierwszePole(QLineEdit *pole, const QString &etykieta);
    // The caption: the title + " [Nowa pozycja]" when `pierwszaWartosc` is
    // empty, + " [Edycja]" otherwise.
    void UstawTytulDla(const QString &pierwszaWartosc);
    // "Zapisz" at the left, "Zamknij" at the right.
    QHBoxLayout *UtworzPrzyciski();

    // Controls as every entry dialog has them: edits in the info-tip colour
    // (kept when disabled), a multi-line edit with a vertical scroll bar that
    // Tab leaves, a check box; each named for `nazwa`.
    QLineEdit *NowePole(const QString &nazwa);
    QPlainTextEdit *NowyOpis(const QString &nazwa);
    QCheckBox *NowyZnak(const QString &nazwa, const QString &podpis);
    static void UstawTloPola(QWidget *pole);
    // The labelled rows above the buttons: the dialog's whole layout.
    void UlozOkno(QFormLayout *pola);

    // The publication mark of a check box: "Tak" or empty.
    static QString Znak(const QCheckBox *pole);

    // Keeps the values to hand back; called by "Zapisz" once the check passed.
    virtual void Zachowaj() = 0;

    // The focus goes to the first edit whenever the dialog is shown.
    void showEvent(QShowEvent *event) override;

private:
    QString FTytul;
    QLineEdit *FPierwszePole = nullptr;
    QString FEtykieta;
};
