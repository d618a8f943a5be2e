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
    auto liczba = [this](const char *nazwa, const QString &napis, int od, int doWartosci, int wartosc,
                         const QString &jednostka) {
        auto *spin = new QSpinBox(this);
        spin->setObjectName(QLatin1String(nazwa));
        spin->setRange(od, doWartosci);
        spin->setSuffix(jednostka);
        spin->setValue(wartosc);
        Formularz->addRow(napis, spin);
        return spin;
    };
    const QTextLength szerokosc = format.width();
    SpinSzerokosc = liczba("SpinSzerokosc", QStringLiteral("&Szerokość:"), 0, 100,
                           szerokosc.type() == QTextLength::PercentageLength ? int(szerokosc.rawValue()) : 0,
                           QStringLiteral(" %"));
    SpinSzerokosc->setSpecialValueText(QStringLiteral("automatyczna"));
    ComboWyrownanie = new QComboBox(this);
    ComboWyrownanie->setObjectName(QStringLiteral("ComboWyrownanie"));
    ComboWyrownanie->addItems({QStringLiteral("Do lewej"), QStringLiteral("Do środka"), QStringLiteral("Do prawej")});
    for (int i = 0; i < 3; ++i) {
        if (format.alignment() & kWyrownania[i])
            ComboWyrownanie->setCurrentIndex(i);
    }
    Formularz->addRow(QStringLiteral("&Wyrównanie:"), ComboWyrownanie);
    const QString px = QStringLiteral(" px");
    SpinObramowanie = liczba("SpinObramowanie", QStringLiteral("&Obramowanie:"), 0, 20, int(format.border()), px);
    PrzyciskKolorObramowania =
        new TPrzyciskKoloru(QStringLiteral("PrzyciskKolorObramowania"), QStringLiteral("Automatyczny"), this);
    if (format.hasProperty(QTextFormat::FrameBorderBrush))
        PrzyciskKolorObramowania->UstawKolor(format.borderBrush().color());
    Formularz->addRow(QStringLiteral("&Kolor obramowania:"), PrzyciskKolorObramowania);
    SpinOdstep = liczba("SpinOdstep", QStringLiteral("Odstęp &między komórkami:"), 0, 50, int(format.cellSpacing()), px);
    SpinMargines = liczba("SpinMargines", QStringLiteral("&Margines komórek:"), 0, 50, int(format.cellPadding()), px);
    PrzyciskTlo = new TPrzyciskKoloru(QStringLiteral("PrzyciskTlo"), QStringLiteral("Brak"), this);
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        PrzyciskTlo->UstawKolor(format.background().color());
    Formularz->addRow(QStringLiteral("Kolor &tła:"), PrzyciskTlo);
}

QTextTableFormat TDialogTabela::Format() const
{
    QTextTableFormat format = FWejscie;
    format.setWidth(SpinSzerokosc->value() > 0 ? QTextLength(QTextLength::PercentageLength, SpinSzerokosc->value())
                                               : QTextLength());
    format.setAlignment(kWyrownania[ComboWyrownanie->currentIndex()]);
    format.setBorder(SpinObramowanie->value());
    if (PrzyciskKolorObramowania->Kolor().isValid())
        format.setBorderBrush(PrzyciskKolorObramowania->Kolor());
    else
        format.clearProperty(QTextFormat::FrameBorderBrush);
    format.setCellSpacing(SpinOdstep->value());
    format.setCellPadding(SpinMargines->value());
    if (PrzyciskTlo->Kolor().isValid())
        format.setBackground(PrzyciskTlo->Kolor());
    else
        format.clearBackground();
    return format;
}
