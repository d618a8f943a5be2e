#pragma once

#include "sections/EdycjaWpisu.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

// The news entry dialog: topic, date, text and the archive mark. It edits
// "Temat", "Data" (kept as "dd-mm-yyyy"), "Tresc" and "Archiwum" ("Tak" or
// empty). The date picker shows the row's date when it reads as a
// "dd-mm-yyyy" date, today's date otherwise (so a new entry is dated today);
// the archive box is checked exactly for "Tak".
class TFormEdycjaAktualnosci : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaAktualnosci(QWidget *parent = nullptr);

    QLineEdit *AktTemat = nullptr;
    QDateEdit *AktData = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;

protected:
    void Wypelnij(const QStringList &wiersz) override;
    void Zachowaj(QStringList &wiersz) override;
};

extern TFormEdycjaAktualnosci *FormEdycjaAktualnosci;
