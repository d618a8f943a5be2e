/*
 * Builds the Zapisz/Zamknij row inside a QDialogButtonBox parented to the dialog. Only the box's
 * rejected signal is connected, and Zamknij fires it through its reject role. Zapisz has the
 * action role, so the caller connects it.
 */
#include "settings/PrzyciskiZapisu.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

PrzyciskiZapisu UtworzPrzyciskiZapisu(QDialog *okno, const char *nazwaZapisz, const char *nazwaZamknij)
{
    auto *pasek = new QDialogButtonBox(okno);
    QPushButton *zapisz = pasek->addButton(QStringLiteral("Zapisz"), QDialogButtonBox::ActionRole);
    zapisz->setObjectName(QLatin1String(nazwaZapisz));
    zapisz->setDefault(true);
    QPushButton *zamknij = pasek->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    zamknij->setObjectName(QLatin1String(nazwaZamknij));
    QObject::connect(pasek, &QDialogButtonBox::rejected, okno, &QDialog::reject);
    return {pasek, zapisz, zamknij};
}
