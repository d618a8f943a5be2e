#pragma once
// Paste special: the forms in which the clipboard's contents can be pasted.

#include "editor/DialogEdytora.h"
#include "editor/RichViewEdit.h"

class QListWidget;

class TDialogWklejSpecjalnie : public TDialogEdytora
{
    Q_OBJECT
public:
    TDialogWklejSpecjalnie(const QList<TRichViewEdit::Rodzaj> &rodzaje, QWidget *parent);
    TRichViewEdit::Rodzaj Rodzaj() const;

private:
    QList<TRichViewEdit::Rodzaj> FRodzaje;
    QListWidget *ListaRodzajow;
};
