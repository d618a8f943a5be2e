#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// The program settings: whether to look for a new version at start-up. The
// option lives in the program-wide value Aktualizacja; the main window writes
// it to the settings file when it closes.
class TFormUstawieniaprogramu : public QDialog
{
    Q_OBJECT
public:
    explicit TFormUstawieniaprogramu(QWidget *parent = nullptr);

    void FormActivate();  // the check box from Aktualizacja
    void Button2Click();  // "Zapisz"

protected:
    void showEvent(QShowEvent *e) override;

private:
    QCheckBox *CheckBoxAktualizuj;
    QPushButton *Button2;
    QPushButton *Button1;
};

extern TFormUstawieniaprogramu *FormUstawieniaprogramu;
