#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

// The "Zapisz" / "Zamknij" row at the foot of a window of this folder: both
// buttons on the right, "Zapisz" first and the default button, "Zamknij"
// rejecting the dialog (as Esc does). The buttons take the object names
// given; the window connects "Zapisz" itself and puts the row in its layout.
struct PrzyciskiZapisu
{
    QPushButton *Zapisz = nullptr;
    QPushButton *Zamknij = nullptr;
    QHBoxLayout *Uklad = nullptr;
};
PrzyciskiZapisu UtworzPrzyciskiZapisu(QDialog *okno, const QString &nazwaZapisz, const QString &nazwaZamknij);
