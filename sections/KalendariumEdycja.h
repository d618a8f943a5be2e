#pragma once

#include "sections/EdycjaWpisu.h"

// The calendar entry dialog: a name, a date as free text, a description and
// the publication mark.
class TFormEdycjaKalendarium : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaKalendarium(QWidget *parent = nullptr);

    // Fills the controls; the box is checked exactly for "Tak".
    void UstawDane(const QString &nazwa, const QString &tekstDaty, const QString &tresc, const QString &publikacja);

    // The values kept by "Zapisz" (Data exactly as typed, Publikacja "Tak"
    // or empty).
    const QString &Nazwa() const { return FNazwa; }
    const QString &Data() const { return FData; }
    const QString &Tresc() const { return FTresc; }
    const QString &Publikacja() const { return FPublikacja; }

    QLineEdit *AktTemat = nullptr;
    QLineEdit *EditData = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;

protected:
    void Zachowaj() override;

private:
    QString FNazwa;
    QString FData;
    QString FTresc;
    QString FPublikacja;
};

extern TFormEdycjaKalendarium *FormEdycjaKalendarium;
