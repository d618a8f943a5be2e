#pragma once

#include <QDialog>

class QLineEdit;

// The data-file settings window: the six descriptive texts of the site.
class TFormWlasciwosci : public QDialog
{
    Q_OBJECT
public:
    explicit TFormWlasciwosci(QWidget *parent = nullptr);

    void UstawDane();     // the edits from the program-wide values
    void Button2Click();  // "Zapisz"

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QLineEdit *NazwaRodu;
    QLineEdit *AdvEditNazwaKanalu;
    QLineEdit *AdvEditOpisKanalu;
    QLineEdit *AdvEditWWWSlowa;
    QLineEdit *AdvEditWWWOpis;
    QLineEdit *AdvEditWWWAutor;
};

extern TFormWlasciwosci *FormWlasciwosci;
