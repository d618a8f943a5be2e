/*
 * Edits a frame format's border: a line style picked from kStyle by combo index, a width in pixels
 * and a colour. Format starts from a copy of the input, writes a border of 0 for "Brak", and falls
 * back to black when the colour button holds no colour.
 */
#include "editor/DialogObramowanie.h"

#include "editor/PaletaKolorow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {
const QTextFrameFormat::BorderStyle kStyle[] = {QTextFrameFormat::BorderStyle_None, QTextFrameFormat::BorderStyle_Solid,
                                                QTextFrameFormat::BorderStyle_Dotted,
                                                QTextFrameFormat::BorderStyle_Dashed,
                                                QTextFrameFormat::BorderStyle_Double};
}

TDialogObramowanie::TDialogObramowanie(const QTextFrameFormat &format, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Obramowanie akapitu"), QStringLiteral("DialogObramowanie"), parent),
      FWejscie(format)
{
    ComboStyl = new QComboBox(this);
    ComboStyl->setObjectName(QStringLiteral("ComboStyl"));
    ComboStyl->addItems({QStringLiteral("Brak"), QStringLiteral("Ciągła"), QStringLiteral("Kropkowana"),
                         QStringLiteral("Kreskowana"), QStringLiteral("Podwójna")});
    // With a border of 0 or a style not in kStyle, the combo shows "Ciągła", so choosing only a
    // width gives a solid line.
    ComboStyl->setCurrentIndex(1);
    for (int i = 0; i < 5; ++i) {
        if (format.border() > 0 && format.borderStyle() == kStyle[i])
            ComboStyl->setCurrentIndex(i);
    }
    Formularz->addRow(QStringLiteral("&Linia:"), ComboStyl);
    SpinSzerokosc = new QSpinBox(this);
    SpinSzerokosc->setObjectName(QStringLiteral("SpinSzerokosc"));
    SpinSzerokosc->setRange(1, 20);
    SpinSzerokosc->setSuffix(QStringLiteral(" px"));
    // int truncates a fractional width (2.5 shows as 2), and the range clamps widths above 20.
    SpinSzerokosc->setValue(format.border() > 0 ? int(format.border()) : 1);
    Formularz->addRow(QStringLiteral("&Szerokość:"), SpinSzerokosc);
    PrzyciskKolor = new TPrzyciskKoloru(QStringLiteral("PrzyciskKolor"), QStringLiteral("Czarny"), this);
    PrzyciskKolor->UstawKolor(KolorFormatu(format, QTextFormat::FrameBorderBrush));
    Formularz->addRow(QStringLiteral("&Kolor:"), PrzyciskKolor);
}

QTextFrameFormat TDialogObramowanie::Format() const
{
    QTextFrameFormat format = FWejscie;
    const int styl = ComboStyl->currentIndex();
    format.setBorderStyle(kStyle[styl]);
    // The width spin box keeps its value when "Brak" is chosen, but Format writes 0.
    format.setBorder(styl == 0 ? 0 : SpinSzerokosc->value());
    format.setBorderBrush(PrzyciskKolor->Kolor().isValid() ? PrzyciskKolor->Kolor() : QColor(Qt::black));
    return format;
}
