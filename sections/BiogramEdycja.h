#pragma once

#include "sections/EdycjaWpisu.h"

#include <QPixmap>
#include <QStringList>

class QLabel;

// The biography dialog: the person's name, a free text about the dates of
// birth and death, a short description, the publication mark, and the
// photograph in "biogramy/" (150 pixels wide at most). The photo buttons act
// on the files at once: the photograph name they leave is the row's, also
// when the dialog is then closed with "Zamknij".
class TFormEdycjaBiogramu : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaBiogramu(QWidget *parent = nullptr);

    // Fills the fields (the box is checked exactly for "Tak"), keeps the data
    // folder (ends in "/") and the photograph's name, and has the photograph
    // shown when the dialog shows. `zdjeciaInnych`: the photographs other
    // rows of the list name, which the photo buttons never delete.
    void UstawDane(const QString &katalog, const QString &nazwa, const QString &tresc, const QString &publikacja,
                   const QString &urodzinyZgon, const QString &fotoPliku, const QStringList &zdjeciaInnych = {});

    // "Wstaw" / "Zmień": converts the picture the user picks into a new
    // photograph; the old one is deleted only once the new one is written.
    void SpeedButtonWstawClick();
    // "Usuń": deletes the photograph (after a question when one is shown).
    void SpeedButtonUsunClick();

    // The values kept by "Zapisz" (Publikacja "Tak" or empty).
    const QString &Nazwa() const { return FNazwa; }
    const QString &Tresc() const { return FTresc; }
    const QString &Publikacja() const { return FPublikacja; }
    const QString &UrodzinyZgon() const { return FUrodzinyZgon; }
    // The photograph's file name in "biogramy/" as the photo buttons left it
    // (empty: none), whatever button closed the dialog.
    const QString &FotoPliku() const { return FFotoPliku; }

    QLineEdit *AdvEditNazwa = nullptr;
    QLineEdit *AdvEditDataUrZg = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxPublikuj = nullptr;
    QLabel *AdvPicture1 = nullptr;
    QPushButton *SpeedButtonWstaw = nullptr;
    QPushButton *SpeedButtonUsun = nullptr;

protected:
    void Zachowaj() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void FormActivate();
    QString KatalogZdjec() const;
    // Shows the photograph file, or an empty box when there is none.
    void PokazZdjecie();
    // Deletes the photograph `nazwa` unless another row names it.
    void UsunPlikZdjecia(const QString &nazwa) const;

    QString FKatalog;
    QString FFotoPliku;
    QStringList FZdjeciaInnych;
    bool FPokazZdjecie = false;
    QPixmap FZdjecie;
    QString FNazwa;
    QString FTresc;
    QString FPublikacja;
    QString FUrodzinyZgon;
};

extern TFormEdycjaBiogramu *FormEdycjaBiogramu;
