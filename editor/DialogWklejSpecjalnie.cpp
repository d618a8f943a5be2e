/*
 * Fills a list with the paste forms it is given, named by TRichViewEdit::NazwaRodzaju and kept in
 * the same order. The chosen row maps back to a form; a double click accepts the dialog.
 */
#include "editor/DialogWklejSpecjalnie.h"

#include <QFormLayout>
#include <QListWidget>

TDialogWklejSpecjalnie::TDialogWklejSpecjalnie(const QList<TRichViewEdit::Rodzaj> &rodzaje, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Wklej specjalnie"), QStringLiteral("DialogWklejSpecjalnie"), parent),
      FRodzaje(rodzaje)
{
    ListaRodzajow = new QListWidget(this);
    ListaRodzajow->setObjectName(QStringLiteral("ListaRodzajow"));
    for (TRichViewEdit::Rodzaj rodzaj : rodzaje)
        ListaRodzajow->addItem(TRichViewEdit::NazwaRodzaju(rodzaj));
    ListaRodzajow->setCurrentRow(0);
    Formularz->addRow(QStringLiteral("&Wklej jako:"), ListaRodzajow);
    connect(ListaRodzajow, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

TRichViewEdit::Rodzaj TDialogWklejSpecjalnie::Rodzaj() const
{
    const int wybrany = ListaRodzajow->currentRow();
    // If no row is valid (an empty list leaves currentRow at -1), the result falls back to
    // Automatycznie.
    return wybrany >= 0 && wybrany < FRodzaje.size() ? FRodzaje.at(wybrany) : TRichViewEdit::Rodzaj::Automatycznie;
}
