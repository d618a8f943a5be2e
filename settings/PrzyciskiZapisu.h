#pragma once
// The "Zapisz"/"Zamknij" row of the settings windows.

class QDialog;
class QDialogButtonBox;
class QPushButton;

struct PrzyciskiZapisu
{
    QDialogButtonBox *Pasek;
    QPushButton *Zapisz;
    QPushButton *Zamknij;
};

// "Zapisz" (the default button, Enter) before "Zamknij", which rejects
// `okno` as Esc does; the action role keeps that order under every
// desktop's layout. The buttons get the object names given (each window
// keeps its own).
PrzyciskiZapisu UtworzPrzyciskiZapisu(QDialog *okno, const char *nazwaZapisz, const char *nazwaZamknij);
