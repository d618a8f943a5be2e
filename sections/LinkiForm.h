#pragma once

#include "sections/FormListy.h"
#include "store/GrupyOdsylaczy.h"

// The links window: named links in groups, each to a web address or to a
// file on this computer; every link gets a new server file name whenever
// its dialog is saved. Its dialog is offered the groups of all rows.
class TFormLinki : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormLinki(QWidget *parent = nullptr);

    // The groups of all rows, top to bottom, each once.
    void ZbierzGrupy();
    // Opens the selected link with its default application.
    void Otwrz1Click();
    void OdswiezMenu() override;

    BX_ListaGrup ListaGrup;
    QAction *Otwrz1 = nullptr;

protected:
    void PrzygotujDialog(TFormEdycjaWpisu &dialog, int wiersz) override;
};

extern TFormLinki *FormLinki;
