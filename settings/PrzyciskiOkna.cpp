/*
 * Builds the Zapisz/Zamknij row as plain buttons in a new layout that opens with a stretch, so
 * both buttons sit at the right. The caller places that layout, and Zamknij is wired to the
 * dialog's virtual reject.
 */
#include "settings/PrzyciskiOkna.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

PrzyciskiZapisu UtworzPrzyciskiZapisu(QDialog *okno, const QString &nazwaZapisz, const QString &nazwaZamknij)
{
    PrzyciskiZapisu p;
    p.Zapisz = new QPushButton(QStringLiteral("Zapisz"), okno);
    p.Zapisz->setObjectName(nazwaZapisz);
    p.Zapisz->setDefault(true);
    p.Zamknij = new QPushButton(QStringLiteral("Zamknij"), okno);
    p.Zamknij->setObjectName(nazwaZamknij);
    p.Uklad = new QHBoxLayout;
    p.Uklad->addStretch();
    p.Uklad->addWidget(p.Zapisz);
    p.Uklad->addWidget(p.Zamknij);
    // A window's own reject (one that asks first) is the one called.
    QObject::connect(p.Zamknij, &QPushButton::clicked, okno, &QDialog::reject);
    return p;
}
