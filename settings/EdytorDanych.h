#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A simple window for one text file kept in UTF-8: the opener makes it, names
// the file (UstawPlik) and shows the window; "Zapisz" writes the text back and
// closes with WynikZapisano, "Zamknij" closes with WynikZamknieto. No command
// of the program opens it yet, so the program makes none.
class TFormEdytorDanych : public QDialog
{
    Q_OBJECT
public:
    enum { WynikZamknieto = 2, WynikZapisano = 3 };

    explicit TFormEdytorDanych(QWidget *parent = nullptr);

    // The file to edit; from now on every showing reads it afresh.
    void UstawPlik(const QString &sciezka);
    const QString &Plik() const { return FPlik; }

    void FormActivate();  // reads the file into the memo (once a file is set)
    void Button1Click();  // "Zapisz"

    QLabel *LabelTytul;

public Q_SLOTS:
    void reject() override;  // "Zamknij" and Esc

protected:
    void showEvent(QShowEvent *e) override;

private:
    QPlainTextEdit *MemoTekst;
    QPushButton *Button1;
    QPushButton *Button2;
    bool FWczytaj = false;
    QString FPlik;
};
