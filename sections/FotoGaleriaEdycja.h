#pragma once

#include "sections/EdycjaWpisu.h"

// The gallery dialog: a gallery's name, description and publication mark
// (its photos are kept in the photo-list editor). It edits "Nazwa", "Tresc"
// and "Publikacja" ("Tak" or empty; the box is checked exactly for "Tak"),
// never "LiczbaZdjec".
class TFormEdycjaGaleria : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaGaleria(QWidget *parent = nullptr);

    QLineEdit *AdvEditNazwa = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxPublikuj = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *event) override;
};

extern TFormEdycjaGaleria *FormEdycjaGaleria;
