#include "editor/DialogEdytora.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TDialogEdytora::TDialogEdytora(const QString &tytul, const QString &nazwa, QWidget *parent) : QDialog(parent)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    QFont czcionka = font();
    czcionka.setFamily(QStringLiteral("Tahoma"));
    setFont(czcionka);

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
