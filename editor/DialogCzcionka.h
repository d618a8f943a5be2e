#pragma once
// The font dialog in two forms: standard (name, style, size, underline,
// strikeout, colour) and advanced (also overline, capitals, background colour
// and raised or lowered text). Only what the document file keeps is offered.

#include "editor/DialogEdytora.h"

#include <QTextCharFormat>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class TPrzyciskKoloru;

class TDialogCzcionka : public TDialogEdytora
{
    Q_OBJECT
public:
    // `format`: the format at the caret; `domyslna`: the document's default font.
    TDialogCzcionka(bool zaawansowana, const QTextCharFormat &format, const QFont &domyslna, QWidget *parent);

    QTextCharFormat Format() const;
    // Only what the user changed in the dialog, to apply to every piece of the selection.
    std::function<void(QTextCharFormat &)> Zmiana() const { return Zmiany(FPoczatek, Format()); }

private:
    void Probka();

    QTextCharFormat FWejscie;
    QTextCharFormat FPoczatek;
    QFontComboBox *ComboNazwa;
    QComboBox *ComboStyl;
    QComboBox *ComboRozmiar;
    QCheckBox *CheckPodkreslenie;
    QCheckBox *CheckPrzekreslenie;
    TPrzyciskKoloru *PrzyciskKolor;
    QCheckBox *CheckNadkreslenie = nullptr;
    QCheckBox *CheckWersaliki = nullptr;
    TPrzyciskKoloru *PrzyciskTlo = nullptr;
    QComboBox *ComboPolozenie = nullptr;
    QLabel *LabelProbka;
};
