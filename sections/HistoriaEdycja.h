#pragma once

#include "sections/EdycjaWpisu.h"

// The family-history chapter dialog: a name, a short text, the publication
// mark, and a way straight on to the chapter's detail document. It edits
// "Nazwa", "Tresc" and "Publikuj" ("Tak" or empty; the box is checked
// exactly for "Tak"), never the document's "NazwaPliku".
class TFormEdycjaHistoriaRodziny : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaHistoriaRodziny(QWidget *parent = nullptr);

    // "Przejdź do szczegółowego opisu": saves as "Zapisz" does and asks the
    // window to open the detail document next.
    void SpeedButtonPodgladClick();

    // True when the dialog was closed with "Przejdź do szczegółowego opisu"
    // (cleared whenever it is handed a row).
    bool PrzejdzDoOpisu() const { return FPrzejdzDoOpisu; }

    QLineEdit *AktTemat = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;
    QPushButton *SpeedButtonPodglad = nullptr;

protected:
    void Wypelnij(const QStringList &wiersz) override;
    void Zachowaj(QStringList &wiersz) override;

private:
    bool FPrzejdzDoOpisu = false;
    bool FZachowano = false;
};

extern TFormEdycjaHistoriaRodziny *FormEdycjaHistoriaRodziny;
