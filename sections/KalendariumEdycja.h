#pragma once

#include "sections/EdycjaWpisu.h"

// The calendar entry dialog: a name, a date as free text, a description and
// the publication mark. It edits "Nazwa", "Data" (exactly as typed), "Tresc"
// and "Publikacja" ("Tak" or empty; the box is checked exactly for "Tak").
class TFormEdycjaKalendarium : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaKalendarium(QWidget *parent = nullptr);

    QLineEdit *AktTemat = nullptr;
    QLineEdit *EditData = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;
};

extern TFormEdycjaKalendarium *FormEdycjaKalendarium;
