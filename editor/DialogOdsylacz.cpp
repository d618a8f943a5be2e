/*
 * Two line edits for a hyperlink's text and address; focus goes to the text when it is empty, and
 * to the address otherwise.
 */
#include "editor/DialogOdsylacz.h"

#include <QFormLayout>
#include <QLineEdit>

TDialogOdsylacz::TDialogOdsylacz(const QString &tekst, const QString &adres, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Odsyłacz"), QStringLiteral("DialogOdsylacz"), parent)
{
    EditTekst = new QLineEdit(tekst, this);
    EditTekst->setObjectName(QStringLiteral("EditTekst"));
    Formularz->addRow(QStringLiteral("&Tekst:"), EditTekst);
    EditAdres = new QLineEdit(adres, this);
    EditAdres->setObjectName(QStringLiteral("EditAdres"));
    EditAdres->setPlaceholderText(QStringLiteral("http://"));
    EditAdres->setMinimumWidth(320);
    Formularz->addRow(QStringLiteral("&Adres:"), EditAdres);
    (tekst.isEmpty() ? EditTekst : EditAdres)->setFocus();
}

QString TDialogOdsylacz::Tekst() const
{
    return EditTekst->text();
}

QString TDialogOdsylacz::Adres() const
{
    // Leading and trailing spaces are dropped, so an address made only of spaces comes back empty.
    return EditAdres->text().trimmed();
}
