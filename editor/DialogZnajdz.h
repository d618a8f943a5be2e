#pragma once
// Find and replace. The last search is kept by the action set, so "Znajdź
// następny" (F3) repeats it after the dialog has closed.

#include "editor/DialogEdytora.h"

class QCheckBox;
class QLineEdit;
class TRichViewEdit;

struct TWyszukiwanie
{
    QString Tekst;
    QString Zamiana;
    bool WielkoscLiter = false;
    bool CaleWyrazy = false;
    bool WGore = false;
};

class TDialogZnajdz : public TDialogEdytora
{
    Q_OBJECT
public:
    TDialogZnajdz(bool zamiana, TWyszukiwanie *stan, TRichViewEdit *edytor, QWidget *parent);

    // Selects the next occurrence after the caret (before it when searching
    // up), going round the document once; a message when there is none.
    static bool ZnajdzNastepny(TRichViewEdit *edytor, const TWyszukiwanie &stan);
    // Replaces every occurrence in one undo step; returns how many.
    static int ZamienWszystko(TRichViewEdit *edytor, const TWyszukiwanie &stan);

private:
    void Odczytaj();
    void Zamien();

    TWyszukiwanie *FStan;
    TRichViewEdit *FEdytor;
    QLineEdit *EditZnajdz;
    QLineEdit *EditZamien = nullptr;
    QCheckBox *CheckWielkosc;
    QCheckBox *CheckWyrazy;
    QCheckBox *CheckWGore;
};
