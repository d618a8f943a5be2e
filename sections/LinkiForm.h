#pragma once

#include "sections/FormListy.h"
#include "store/GrupyOdsylaczy.h"

class TFormEdycjaLinki;

// The links window: named links in groups, each to a web address or to a
// file on this computer; every link gets a new server file name whenever
// its dialog is saved.
class TFormLinki : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormLinki(QWidget *parent = nullptr);

    // Its partners (not owned), handed in by UtworzOkna: the data module and
    // the link entry dialog (null: none, and no entry is added or edited).
    void UstawPartnerow(TFormXML &modul, TFormEdycjaLinki *dialog);

    // The groups of all rows, top to bottom, each once.
    void ZbierzGrupy();
    // Opens the selected link with its default application.
    void Otwrz1Click();
    void OdswiezMenu() override;

    BX_ListaGrup ListaGrup;
    QAction *Otwrz1 = nullptr;

protected:
    bool EdytujWpis(QStringList &wartosci, bool nowy) override;

private:
    TFormEdycjaLinki *FDialog = nullptr;
};

extern TFormLinki *FormLinki;
