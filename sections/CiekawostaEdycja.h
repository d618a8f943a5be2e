#pragma once

#include "sections/EdycjaWpisu.h"

// The curiosity entry dialog: a title, a text and the publication mark.
class TFormEdycjaCiekawostki : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaCiekawostki(QWidget *parent = nullptr);

    // Fills the controls; the box is checked exactly for "Tak".
    void UstawDane(const QString &nazwa, const QString &tresc, const QString &publikuj);

    // The values kept by "Zapisz" (Publikuj "Tak" or empty).
    const QString &Nazwa() const { return FNazwa; }
    const QString &Tresc() const { return FTresc; }
    const QString &Publikuj() const { return FPublikuj; }

    QLineEdit *AktTemat = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;

protected:
    void Zachowaj() override;

private:
    QString FNazwa;
    QString FTresc;
    QString FPublikuj;
};

extern TFormEdycjaCiekawostki *FormEdycjaCiekawostki;
