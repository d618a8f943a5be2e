/*
 * Lets the user set the size at which a picture is shown, keeping its natural proportions while
 * CheckProporcje is checked. Szerokosc and Wysokosc each return 0 when the two spin boxes together
 * equal the natural size, and the real values otherwise.
 */
#include "editor/DialogObraz.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

TDialogObraz::TDialogObraz(int szerokosc, int wysokosc, const QSize &naturalny, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Właściwości obrazu"), QStringLiteral("DialogObraz"), parent),
      FNaturalny(naturalny.isValid() ? naturalny : QSize(1, 1))
{
    Formularz->addRow(QStringLiteral("Rozmiar oryginalny:"),
                      new QLabel(QStringLiteral("%1 x %2 px").arg(naturalny.width()).arg(naturalny.height()), this));
    const QString px = QStringLiteral(" px");
    SpinSzerokosc = PoleLiczby("SpinSzerokosc", QStringLiteral("&Szerokość:"), 1, 10000,
                               szerokosc > 0 ? szerokosc : FNaturalny.width(), px);
    SpinWysokosc = PoleLiczby("SpinWysokosc", QStringLiteral("&Wysokość:"), 1, 10000,
                              wysokosc > 0 ? wysokosc : FNaturalny.height(), px);
    CheckProporcje = PoleWyboru("CheckProporcje", QStringLiteral("Zachowaj &proporcje"), true);
    auto *oryginalny = new QPushButton(QStringLiteral("&Rozmiar oryginalny"), this);
    oryginalny->setObjectName(QStringLiteral("ButtonOryginalny"));
    Formularz->addRow(oryginalny);

    connect(SpinSzerokosc, &QSpinBox::valueChanged, this, [this](int w) {
        if (!CheckProporcje->isChecked())
            return;
        const QSignalBlocker blokada(SpinWysokosc);
        // The value is widened to 64 bits before multiplying: with a natural size of 800x600, a
        // width of 400 gives a height of 400*600/800 = 300. The blocker stops the height's own
        // handler from recomputing the width.
        SpinWysokosc->setValue(std::max(1, int(qRound64(qint64(w) * FNaturalny.height() / double(FNaturalny.width())))));
    });
    connect(SpinWysokosc, &QSpinBox::valueChanged, this, [this](int h) {
        if (!CheckProporcje->isChecked())
            return;
        const QSignalBlocker blokada(SpinSzerokosc);
        SpinSzerokosc->setValue(std::max(1, int(qRound64(qint64(h) * FNaturalny.width() / double(FNaturalny.height())))));
    });
    connect(oryginalny, &QPushButton::clicked, this, [this] {
        const QSignalBlocker a(SpinSzerokosc), b(SpinWysokosc);
        SpinSzerokosc->setValue(FNaturalny.width());
        SpinWysokosc->setValue(FNaturalny.height());
    });
}

int TDialogObraz::Szerokosc() const
{
    // Both sides are compared, so moving only one of them away from the natural size returns both
    // numbers.
    return QSize(SpinSzerokosc->value(), SpinWysokosc->value()) == FNaturalny ? 0 : SpinSzerokosc->value();
}

int TDialogObraz::Wysokosc() const
{
    return QSize(SpinSzerokosc->value(), SpinWysokosc->value()) == FNaturalny ? 0 : SpinWysokosc->value();
}
