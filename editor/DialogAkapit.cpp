/*
 * A paragraph dialog: the constructor fills an alignment combo box and number fields from a block
 * format, and Format() rebuilds a block format from their values. FPoczatek stores Format() once
 * every field exists, which is the dialog's result when nothing has been changed yet.
 */
#include "editor/DialogAkapit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {
// The order matches the combo box items, so an index converts to an alignment in either direction.
const Qt::Alignment kWyrownania[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
}

TDialogAkapit::TDialogAkapit(const QTextBlockFormat &format, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Akapit"), QStringLiteral("DialogAkapit"), parent), FWejscie(format)
{
    ComboWyrownanie = new QComboBox(this);
    ComboWyrownanie->setObjectName(QStringLiteral("ComboWyrownanie"));
    ComboWyrownanie->addItems({QStringLiteral("Do lewej"), QStringLiteral("Do środka"), QStringLiteral("Do prawej"),
                               QStringLiteral("Wyjustowane")});
    // The combo box keeps its first item when no alignment bit matches.
    for (int i = 0; i < 4; ++i) {
        if (format.alignment() & kWyrownania[i] & Qt::AlignHorizontal_Mask)
            ComboWyrownanie->setCurrentIndex(i);
    }
    Formularz->addRow(QStringLiteral("&Wyrównanie:"), ComboWyrownanie);

    const QString px = QStringLiteral(" px");
    SpinLewe = PoleLiczby("SpinLewe", QStringLiteral("Wcięcie z &lewej:"), 0, 2000, int(format.leftMargin()), px);
    SpinPrawe = PoleLiczby("SpinPrawe", QStringLiteral("Wcięcie z p&rawej:"), 0, 2000, int(format.rightMargin()), px);
    SpinPierwszy = PoleLiczby("SpinPierwszy", QStringLiteral("&Pierwszy wiersz:"), -2000, 2000,
                              int(format.textIndent()), px);
    SpinPrzed = PoleLiczby("SpinPrzed", QStringLiteral("Odstęp prz&ed:"), 0, 500, int(format.topMargin()), px);
    SpinPo = PoleLiczby("SpinPo", QStringLiteral("Odstęp p&o:"), 0, 500, int(format.bottomMargin()), px);
    // Only a proportional line height is shown as a percentage. Any other type starts the field at
    // 100 %.
    const bool proporcjonalna = format.lineHeightType() == QTextBlockFormat::ProportionalHeight;
    SpinInterlinia = PoleLiczby("SpinInterlinia", QStringLiteral("&Interlinia:"), 50, 500,
                                proporcjonalna ? int(format.lineHeight()) : 100, QStringLiteral(" %"));
    FPoczatek = Format();
}

QTextBlockFormat TDialogAkapit::Format() const
{
    // Starting from the input keeps every property that the dialog does not edit.
    QTextBlockFormat format = FWejscie;
    format.setAlignment(kWyrownania[ComboWyrownanie->currentIndex()]);
    format.setLeftMargin(SpinLewe->value());
    format.setRightMargin(SpinPrawe->value());
    format.setTextIndent(SpinPierwszy->value());
    format.setTopMargin(SpinPrzed->value());
    format.setBottomMargin(SpinPo->value());
    // A proportional height is always written, so a fixed height in the input comes back as a
    // percentage.
    format.setLineHeight(SpinInterlinia->value(), QTextBlockFormat::ProportionalHeight);
    return format;
}
