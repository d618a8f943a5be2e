/*
 * Shows the list kinds from kRodzaje in a list widget, together with the level and the texts
 * around the number, and builds a list format back from a copy of the input. Row i of the widget
 * is entry i of kRodzaje, so row 0, "Brak", maps to ListStyleUndefined.
 */
#include "editor/DialogListy.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

namespace {

struct RodzajListy
{
    QTextListFormat::Style Styl;
    const char *Nazwa;
};

const RodzajListy kRodzaje[] = {
    {QTextListFormat::ListStyleUndefined, "Brak"},
    {QTextListFormat::ListDisc, "● Punktor"},
    {QTextListFormat::ListCircle, "○ Punktor pusty"},
    {QTextListFormat::ListSquare, "■ Punktor kwadratowy"},
    {QTextListFormat::ListDecimal, "1. 2. 3."},
    {QTextListFormat::ListLowerAlpha, "a. b. c."},
    {QTextListFormat::ListUpperAlpha, "A. B. C."},
    {QTextListFormat::ListLowerRoman, "i. ii. iii."},
    {QTextListFormat::ListUpperRoman, "I. II. III."},
};

}  // namespace

TDialogListy::TDialogListy(const QTextListFormat &format, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Punktory i numeracja"), QStringLiteral("DialogListy"), parent), FWejscie(format)
{
    ListaRodzaj = new QListWidget(this);
    ListaRodzaj->setObjectName(QStringLiteral("ListaRodzaj"));
    for (const RodzajListy &rodzaj : kRodzaje)
        ListaRodzaj->addItem(QString::fromUtf8(rodzaj.Nazwa));
    const bool lista = format.style() != QTextListFormat::ListStyleUndefined;
    // Row 0 stays selected unless an entry matches, so a style not in kRodzaje also shows as
    // "Brak".
    ListaRodzaj->setCurrentRow(0);
    for (int i = 0; i < ListaRodzaj->count(); ++i) {
        if (format.style() == kRodzaje[i].Styl)
            ListaRodzaj->setCurrentRow(i);
    }
    Formularz->addRow(QStringLiteral("&Rodzaj:"), ListaRodzaj);
    SpinPoziom = new QSpinBox(this);
    SpinPoziom->setObjectName(QStringLiteral("SpinPoziom"));
    SpinPoziom->setRange(1, 9);
    // Inside a list, an indent below 1 shows as 1, and the range clamps anything above 9; outside
    // a list the level starts at 1.
    SpinPoziom->setValue(lista ? std::max(format.indent(), 1) : 1);
    Formularz->addRow(QStringLiteral("&Poziom:"), SpinPoziom);
    EditPrzed = new QLineEdit(format.numberPrefix(), this);
    EditPrzed->setObjectName(QStringLiteral("EditPrzed"));
    Formularz->addRow(QStringLiteral("Tekst prz&ed numerem:"), EditPrzed);
    // A new list starts with "." after the number, while an existing list keeps its own suffix.
    EditPo = new QLineEdit(lista ? format.numberSuffix() : QStringLiteral("."), this);
    EditPo->setObjectName(QStringLiteral("EditPo"));
    Formularz->addRow(QStringLiteral("Tekst p&o numerze:"), EditPo);
}

QTextListFormat TDialogListy::Format() const
{
    QTextListFormat format = FWejscie;
    // currentRow is -1 when no row is selected, and that case is treated as row 0, "Brak".
    format.setStyle(kRodzaje[std::max(ListaRodzaj->currentRow(), 0)].Styl);
    format.setIndent(SpinPoziom->value());
    format.setNumberPrefix(EditPrzed->text());
    format.setNumberSuffix(EditPo->text());
    return format;
}
