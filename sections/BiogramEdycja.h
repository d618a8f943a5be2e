#pragma once

#include "sections/EdycjaWpisu.h"

#include <QPixmap>
#include <QStringList>

class QLabel;

// The biography dialog: the person's name, a free text about the dates of
// birth and death, a short description, the publication mark, and the
// photograph in "biogramy/" (150 pixels wide at most). It edits "Nazwa",
// "UrodzinyZgon", "Tresc" and "Publikacja" ("Tak" or empty; the box is
// checked exactly for "Tak"), never the document's "NazwaPliku". The photo
// buttons act on the files at once and set "FotoPliku" of the row handed
// back at once: the photograph name they leave is the row's, also when the
// dialog is then closed with "Zamknij". The photograph of the row is shown
// when the dialog shows.
class TFormEdycjaBiogramu : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaBiogramu(QWidget *parent = nullptr);

    // Where the photographs are (the data folder, ending in "/"), and the
    // photographs other rows of the list name, which the photo buttons never
    // delete.
    void UstawKatalog(const QString &katalog, const QStringList &zdjeciaInnych = {});

    // "Wstaw" / "Zmień": converts the picture the user picks into a new
    // photograph; the old one is deleted only once the new one is written.
    void SpeedButtonWstawClick();
    // "Usuń": deletes the photograph (after a question when one is shown).
    void SpeedButtonUsunClick();

    QLineEdit *AdvEditNazwa = nullptr;
    QLineEdit *AdvEditDataUrZg = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxPublikuj = nullptr;
    QLabel *AdvPicture1 = nullptr;
    QPushButton *SpeedButtonWstaw = nullptr;
    QPushButton *SpeedButtonUsun = nullptr;

protected:
    void Wypelnij(const QStringList &wiersz) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void FormActivate();
    QString KatalogZdjec() const;
    // The photograph's file name in "biogramy/" (empty: none).
    QString FotoPliku() const;
    void UstawFotoPliku(const QString &nazwa);
    // Shows the photograph file, or an empty box when there is none.
    void PokazZdjecie();
    // Deletes the photograph `nazwa` unless another row names it.
    void UsunPlikZdjecia(const QString &nazwa) const;

    QString FKatalog;
    QStringList FZdjeciaInnych;
    bool FPokazZdjecie = false;
    QPixmap FZdjecie;
};

extern TFormEdycjaBiogramu *FormEdycjaBiogramu;
