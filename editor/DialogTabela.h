/*
 * A dialog that starts from the table format passed in, kept in FWejscie, and offers spin boxes,
 * an alignment combo box and two colour buttons for editing it. Format() hands the resulting table
 * format back.
 */
#pragma once
// Table properties: width, alignment, border, spacing, cell margins and background.

#include "editor/DialogEdytora.h"

#include <QTextTableFormat>

class QComboBox;
class QSpinBox;
class TPrzyciskKoloru;

class TDialogTabela : public TDialogEdytora
{
    Q_OBJECT
public:
    TDialogTabela(const QTextTableFormat &format, QWidget *parent);
    QTextTableFormat Format() const;

private:
    QTextTableFormat FWejscie;
    QSpinBox *SpinSzerokosc;
    QComboBox *ComboWyrownanie;
    QSpinBox *SpinObramowanie;
    TPrzyciskKoloru *PrzyciskKolorObramowania;
    QSpinBox *SpinOdstep;
    QSpinBox *SpinMargines;
    TPrzyciskKoloru *PrzyciskTlo;
};
