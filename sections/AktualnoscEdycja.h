#pragma once

#include "sections/EdycjaWpisu.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

// The news entry dialog: topic, date, text and the archive mark.
class TFormEdycjaAktualnosci : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaAktualnosci(QWidget *parent = nullptr);

    // Fills the controls: the date picker shows `tekstDaty` when it reads as a
    // "dd-mm-yyyy" date, today's date otherwise; the archive box is checked
    // exactly for "Tak".
    void UstawDane(const QString &temat, const QString &tekstDaty, const QString &tresc, const QString &archiwum);

    // The values kept by "Zapisz" (Data as "dd-mm-yyyy", Archiwum "Tak" or empty).
    const QString &Temat() const { return FTemat; }
    const QString &Data() const { return FData; }
    const QString &Tresc() const { return FTresc; }
    const QString &Archiwum() const { return FArchiwum; }

    QLineEdit *AktTemat = nullptr;
    QDateEdit *AktData = nullptr;
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxArchiwum = nullptr;

protected:
    void Zachowaj() override;

private:
    QString FTemat;
    QString FData;
    QString FTresc;
    QString FArchiwum;
};

extern TFormEdycjaAktualnosci *FormEdycjaAktualnosci;
