#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The yes/no question window of the delete commands: a bold red question line,
// a plain detail line, "&TAK" and "&NIE". The focus starts on "&NIE" at every
// activation; only "&TAK" answers yes (the close box answers no).
class TFormPytanie : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPytanie(QWidget *parent = nullptr);

    bool Pytanie(const QString &pytanie, const QString &szczegoly);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    QLabel *LabelTekstPytania;
    QLabel *PanelTresc;
    QPushButton *ButtonTak;
    QPushButton *ButtonNie;
    bool FOdpowiedz = false;
};

extern TFormPytanie *FormPytanie;
