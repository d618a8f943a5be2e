#include "editor/DialogAkapit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {
const Qt::Alignment kWyrownania[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
}

TDialogAkapit::TDialogAkapit(const QTextBlockFormat &format, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Akapit"), QStringLiteral("DialogAkapit"), parent), FWejscie(format)
{
    ComboWyrownanie = new QComboBox(this);
    ComboWyrownanie->setObjectName(QStringLiteral("ComboWyrownanie"));
    ComboWyrownanie->addItems({QStringLiteral("Do lewej"), QStringLiteral("Do środka"), QStringLiteral("Do prawej"),
                               QStringLiteral("Wyjustowane")});
    for (int i = 0; i < 4; ++i) {
        if (format.alignment() & kWyrownania[i] & Qt::AlignHorizontal_Mask)
            ComboWyrownanie->setCurrentIndex(i);
    }
    Formularz->addRow(QStringLiteral("&Wyrównanie:"), ComboWyrownanie);

    auto liczba = [this](const QString &napis, const char *nazwa, int od, int doWartosci, int wartosc,
                         const QString &jednostka) {
        auto *pole = new QSpinBox(this);
        pole->setObjectName(QLatin1String(nazwa));
        pole->setRange(od, doWartosci);
        pole->setSuffix(jednostka);
        pole->setValue(wartosc);
        Formularz->addRow(napis, pole);
        return pole;
    };
    const QString px = QStringLiteral(" px");
    SpinLewe = liczba(QStringLiteral("Wcięcie z &lewej:"), "SpinLewe", 0, 2000, int(format.leftMargin()), px);
    SpinPrawe = liczba(QStringLiteral("Wcięcie z p&rawej:"), "SpinPrawe", 0, 2000, int(format.rightMargin()), px);
    SpinPierwszy = liczba(QStringLiteral("&Pierwszy wiersz:"), "SpinPierwszy", -2000, 2000,
                          int(format.textIndent()), px);
    SpinPrzed = liczba(QStringLiteral("Odstęp p&rzed:"), "SpinPrzed", 0, 500, int(format.topMargin()), px);
    SpinPo = liczba(QStringLiteral("Odstęp p&o:"), "SpinPo", 0, 500, int(format.bottomMargin()), px);
    const bool proporcjonalna = format.lineHeightType() == QTextBlockFormat::ProportionalHeight;
    SpinInterlinia = liczba(QStringLiteral("&Interlinia:"), "SpinInterlinia", 50, 500,
                            proporcjonalna ? int(format.lineHeight()) : 100, QStringLiteral(" %"));
    FPoczatek = Format();
}

QTextBlockFormat TDialogAkapit::Format() const
{
    QTextBlockFormat format = FWejscie;
    format.setAlignment(kWyrownania[ComboWyrownanie->currentIndex()]);
    format.setLeftMargin(SpinLewe->value());
    format.setRightMargin(SpinPrawe->value());
    format.setTextIndent(SpinPierwszy->value());
    format.setTopMargin(SpinPrzed->value());
    format.setBottomMargin(SpinPo->value());
    format.setLineHeight(SpinInterlinia->value(), QTextBlockFormat::ProportionalHeight);
    return format;
}
