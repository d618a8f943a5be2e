/*
 * Gives every editor dialog a vertical layout with a form above an OK/Cancel box, plus helpers
 * that add spin box and check box rows to the form. Subclasses add their rows to Formularz after
 * this constructor runs.
 */
#include "editor/DialogEdytora.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TDialogEdytora::TDialogEdytora(const QString &tytul, const QString &nazwa, QWidget *parent) : QDialog(parent)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    QFont czcionka = font();
    czcionka.setFamily(QStringLiteral("Tahoma"));
    setFont(czcionka);

    // The form comes first and the buttons last, so every row added later sits above OK / Anuluj.
    Glowny = new QVBoxLayout(this);
    Formularz = new QFormLayout;
    Glowny->addLayout(Formularz);
    Przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    Przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    Glowny->addWidget(Przyciski);
    connect(Przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QSpinBox *TDialogEdytora::PoleLiczby(const char *nazwa, const QString &napis, int od, int doWartosci, int wartosc,
                                    const QString &jednostka)
{
    auto *pole = new QSpinBox(this);
    pole->setObjectName(QLatin1String(nazwa));
    // The range is set before the value, so a value outside the spin box's default range is not
    // clamped.
    pole->setRange(od, doWartosci);
    pole->setSuffix(jednostka);
    pole->setValue(wartosc);
    Formularz->addRow(napis, pole);
    return pole;
}

QCheckBox *TDialogEdytora::PoleWyboru(const char *nazwa, const QString &napis, bool stan)
{
    auto *pole = new QCheckBox(napis, this);
    pole->setObjectName(QLatin1String(nazwa));
    pole->setChecked(stan);
    Formularz->addRow(pole);
    return pole;
}

QColor KolorFormatu(const QTextFormat &format, int wlasciwosc)
{
    // An invalid colour stands for an absent property, and UstawKolorFormatu maps it back to
    // clearing the property, so automatic colours round-trip unchanged.
    return format.hasProperty(wlasciwosc) ? format.brushProperty(wlasciwosc).color() : QColor();
}

void UstawKolorFormatu(QTextFormat &format, int wlasciwosc, const QColor &kolor)
{
    if (kolor.isValid())
        format.setProperty(wlasciwosc, QBrush(kolor));
    else
        format.clearProperty(wlasciwosc);
}
