#pragma once

#include "sections/EdycjaWpisu.h"

// The family-history chapter dialog: a name, a short text, the publication
// mark, and a way straight on to the chapter's detail document.
class TFormEdycjaHistoriaRodziny : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaHistoriaRodziny(QWidget *parent = nullptr);

    // Fills the controls (the box is checked exactly for "Tak") and clears
    // PrzejdzDoOpisu.
    void UstawDane(const QString &nazwa, const QString &tresc, const QString &publikuj);

    // "Przejdź do szczegółowego opisu": saves as "Zapisz" does and asks the
    // window to open the detail document next.
    void SpeedButtonPodgladClick();

    // The values kept by "Zapisz" (Publikuj "Tak" or empty).
    const QString &Nazwa() const { return FNazwa; }
    const QString &Tresc() const { return FTresc; }
    const QString &Publikuj() const { return FPublikuj; }
    // True when the dialog was closed with "Przejdź do szczegółowego opisu".
    bool PrzejdzDoOpisu() const { return FPrzejdzDoOpisu; }

    QLineEdit *AktTemat = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;
    QPushButton *SpeedButtonPodglad = nullptr;

protected:
    void Zachowaj() override;

private:
    QString FNazwa;
    QString FTresc;
    QString FPublikuj;
    bool FPrzejdzDoOpisu = false;
    bool FZachowano = false;
};

extern TFormEdycjaHistoriaRodziny *FormEdycjaHistoriaRodziny;
