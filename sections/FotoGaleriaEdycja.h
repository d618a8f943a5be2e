#pragma once

#include "sections/EdycjaWpisu.h"

// The gallery dialog: a gallery's name, description and publication mark
// (its photos are kept in the photo-list editor).
class TFormEdycjaGaleria : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaGaleria(QWidget *parent = nullptr);

    // Fills the controls; the box is checked exactly for "Tak".
    void UstawDane(const QString &nazwa, const QString &tresc, const QString &publikacja);

    // The values kept by "Zapisz" (Publikacja "Tak" or empty).
    const QString &Nazwa() const { return FNazwa; }
    const QString &Tresc() const { return FTresc; }
    const QString &Publikacja() const { return FPublikacja; }

    QLineEdit *AdvEditNazwa = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxPublikuj = nullptr;

protected:
    void Zachowaj() override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    QString FNazwa;
    QString FTresc;
    QString FPublikacja;
};

extern TFormEdycjaGaleria *FormEdycjaGaleria;
