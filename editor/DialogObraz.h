#pragma once
// The properties of a picture in the document: the size at which it is shown.

#include "editor/DialogEdytora.h"

class QCheckBox;
class QSpinBox;

class TDialogObraz : public TDialogEdytora
{
    Q_OBJECT
public:
    // `szerokosc`, `wysokosc`: the shown size (0: the picture's own); `naturalny`: the picture's own size.
    TDialogObraz(int szerokosc, int wysokosc, const QSize &naturalny, QWidget *parent);
    int Szerokosc() const;  // 0 when the picture is shown at its own size
    int Wysokosc() const;

private:
    QSize FNaturalny;
    QSpinBox *SpinSzerokosc;
    QSpinBox *SpinWysokosc;
    QCheckBox *CheckProporcje;
};
