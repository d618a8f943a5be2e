#pragma once
// Insert or change a hyperlink: the text shown and the address it leads to.
// An empty address removes the hyperlink.

#include "editor/DialogEdytora.h"

class QLineEdit;

class TDialogOdsylacz : public TDialogEdytora
{
    Q_OBJECT
public:
    TDialogOdsylacz(const QString &tekst, const QString &adres, QWidget *parent);
    QString Tekst() const;
    QString Adres() const;

private:
    QLineEdit *EditTekst;
    QLineEdit *EditAdres;
};
