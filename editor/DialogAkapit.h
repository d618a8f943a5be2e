/*
 * Declares the paragraph dialog, which fills its controls from a block format and rebuilds the
 * edited format from them.
 */
#pragma once
// The paragraph dialog: alignment, indents, spacing and line spacing.

#include "editor/DialogEdytora.h"

#include <QTextBlockFormat>

class QComboBox;
class QSpinBox;

class TDialogAkapit : public TDialogEdytora
{
    Q_OBJECT
public:
    TDialogAkapit(const QTextBlockFormat &format, QWidget *parent);

    QTextBlockFormat Format() const;
    // Only the properties that differ between FPoczatek and the current Format().
    std::function<void(QTextBlockFormat &)> Zmiana() const { return Zmiany(FPoczatek, Format()); }

private:
    QTextBlockFormat FWejscie;
    QTextBlockFormat FPoczatek;
    QComboBox *ComboWyrownanie;
    QSpinBox *SpinLewe;
    QSpinBox *SpinPrawe;
    QSpinBox *SpinPierwszy;
    QSpinBox *SpinPrzed;
    QSpinBox *SpinPo;
    QSpinBox *SpinInterlinia;
};
