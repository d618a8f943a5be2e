#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's name and version, and a link to the maker's
// web page. Closes only through "Zamknij" or Esc.
class TOProgramie : public QDialog
{
    Q_OBJECT
public:
    explicit TOProgramie(QWidget *parent = nullptr);

    void FormShow();      // caption with the version
    void BitBtn1Click();  // "Zamknij"
    void Label1Click();   // the maker's page in the browser

    static const char *const AdresProducenta;

public Q_SLOTS:
    void reject() override;  // Esc closes as "Zamknij" does

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLabel *Image1;
    QLabel *Label1;
    QPushButton *BitBtn1;
};

extern TOProgramie *OProgramie;
