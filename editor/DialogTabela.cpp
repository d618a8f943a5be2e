/*
 * Edits a table format: percentage width, horizontal alignment, border width and colour, cell
 * spacing and padding, and background. Format starts from a copy of the input, so properties the
 * dialog does not show pass through unchanged. The colour buttons go through KolorFormatu and
 * UstawKolorFormatu, so an unset colour stays unset.
 */
#include "editor/DialogTabela.h"

#include "editor/PaletaKolorow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {
const Qt::Alignment kWyrownania[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
}

TDialogTabela::TDialogTabela(const QTextTableFormat &format, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Właściwości tabeli"), QStringLiteral("DialogTabela"), parent), FWejscie(format)
{
    const QTextLength szerokosc = format.width();
    // Only a percentage width is shown; any other width type shows as 0, "automatyczna", and
    // Format then writes an empty QTextLength.
    SpinSzerokosc = PoleLiczby("SpinSzerokosc", QStringLiteral("&Szerokość:"), 0, 100,
                               szerokosc.type() == QTextLength::PercentageLength ? int(szerokosc.rawValue()) : 0,
                               QStringLiteral(" %"));
    SpinSzerokosc->setSpecialValueText(QStringLiteral("automatyczna"));
    ComboWyrownanie = new QComboBox(this);
    ComboWyrownanie->setObjectName(QStringLiteral("ComboWyrownanie"));
    ComboWyrownanie->addItems({QStringLiteral("Do lewej"), QStringLiteral("Do środka"), QStringLiteral("Do prawej")});
    for (int i = 0; i < 3; ++i) {
        // The last matching flag wins; with none of the three set, the combo stays on "Do lewej".
        if (format.alignment() & kWyrownania[i])
            ComboWyrownanie->setCurrentIndex(i);
    }
    Formularz->addRow(QStringLiteral("&Wyrównanie:"), ComboWyrownanie);
    const QString px = QStringLiteral(" px");
    // int truncates fractional widths, and setValue clamps values above 20.
    SpinObramowanie = PoleLiczby("SpinObramowanie", QStringLiteral("&Obramowanie:"), 0, 20, int(format.border()), px);
    PrzyciskKolorObramowania =
        new TPrzyciskKoloru(QStringLiteral("PrzyciskKolorObramowania"), QStringLiteral("Automatyczny"), this);
    PrzyciskKolorObramowania->UstawKolor(KolorFormatu(format, QTextFormat::FrameBorderBrush));
    Formularz->addRow(QStringLiteral("&Kolor obramowania:"), PrzyciskKolorObramowania);
    SpinOdstep =
        PoleLiczby("SpinOdstep", QStringLiteral("Odstęp &między komórkami:"), 0, 50, int(format.cellSpacing()), px);
    SpinMargines =
        PoleLiczby("SpinMargines", QStringLiteral("Ma&rgines komórek:"), 0, 50, int(format.cellPadding()), px);
    PrzyciskTlo = new TPrzyciskKoloru(QStringLiteral("PrzyciskTlo"), QStringLiteral("Brak"), this);
    PrzyciskTlo->UstawKolor(KolorFormatu(format, QTextFormat::BackgroundBrush));
    Formularz->addRow(QStringLiteral("Kolor &tła:"), PrzyciskTlo);
}

QTextTableFormat TDialogTabela::Format() const
{
    QTextTableFormat format = FWejscie;
    // 0 means automatic and is written as a default QTextLength, not as 0 %.
    format.setWidth(SpinSzerokosc->value() > 0 ? QTextLength(QTextLength::PercentageLength, SpinSzerokosc->value())
                                               : QTextLength());
    // This replaces the whole alignment with one horizontal flag, so any vertical flag from the
    // input is dropped.
    format.setAlignment(kWyrownania[ComboWyrownanie->currentIndex()]);
    format.setBorder(SpinObramowanie->value());
    UstawKolorFormatu(format, QTextFormat::FrameBorderBrush, PrzyciskKolorObramowania->Kolor());
    format.setCellSpacing(SpinOdstep->value());
    format.setCellPadding(SpinMargines->value());
    UstawKolorFormatu(format, QTextFormat::BackgroundBrush, PrzyciskTlo->Kolor());
    return format;
}
