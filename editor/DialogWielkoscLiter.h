#pragma once
// Change case of the selected text.

#include "editor/DialogEdytora.h"

class QButtonGroup;

class TDialogWielkoscLiter : public TDialogEdytora
{
    Q_OBJECT
public:
    enum class Rodzaj { Zdanie, Male, Wielkie, Wyrazy, Odwrotnie };

    explicit TDialogWielkoscLiter(QWidget *parent);
    Rodzaj Wybrany() const;

    // The text in the chosen case; always of the same length.
    static QString Zamien(const QString &tekst, Rodzaj rodzaj);

private:
    QButtonGroup *GrupaRodzaj;
};
