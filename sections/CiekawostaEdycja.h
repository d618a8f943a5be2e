#pragma once

#include "sections/EdycjaWpisu.h"

// The curiosity entry dialog: a title, a text and the publication mark. It
// edits "Nazwa", "Tresc" and "Publikuj" ("Tak" or empty; the box is checked
// exactly for "Tak").
class TFormEdycjaCiekawostki : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaCiekawostki(QWidget *parent = nullptr);

    QLineEdit *AktTemat = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;
};

extern TFormEdycjaCiekawostki *FormEdycjaCiekawostki;
