#pragma once
// Insert symbol: a table of characters in a chosen font; a double click or
// "OK" inserts the selected one.

#include "editor/DialogEdytora.h"

class QFontComboBox;
class QLabel;
class QTableWidget;

class TDialogSymbol : public TDialogEdytora
{
    Q_OBJECT
public:
    TDialogSymbol(const QFont &czcionka, QWidget *parent);
    QString Znak() const;
    QString Czcionka() const;

private:
    QFontComboBox *ComboCzcionka;
    QTableWidget *TabelaZnakow;
    QLabel *LabelKod;
};
