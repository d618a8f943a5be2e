#pragma once
// Paragraph borders: a frame around the selected paragraphs with its line
// style, width and colour.

#include "editor/DialogEdytora.h"

#include <QTextFrameFormat>

class QComboBox;
class QSpinBox;
class TPrzyciskKoloru;

class TDialogObramowanie : public TDialogEdytora
{
    Q_OBJECT
public:
    TDialogObramowanie(const QTextFrameFormat &format, QWidget *parent);
    QTextFrameFormat Format() const;  // border 0 when the style is "Brak"

private:
    QTextFrameFormat FWejscie;
    QComboBox *ComboStyl;
    QSpinBox *SpinSzerokosc;
    TPrzyciskKoloru *PrzyciskKolor;
};
