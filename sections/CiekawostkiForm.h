#pragma once

#include "sections/FormListy.h"

class TFormEdycjaCiekawostki;

// The curiosities window: short named texts with a publication mark, in the
// order the user sets with the move buttons.
class TFormCiekawostki : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormCiekawostki(QWidget *parent = nullptr);

    // Its partners (not owned), handed in by UtworzOkna: the data module and
    // the curiosity entry dialog (null: none, and no entry is added or edited).
    void UstawPartnerow(TFormXML &modul, TFormEdycjaCiekawostki *dialog);


protected:
    bool EdytujWpis(QStringList &wartosci, bool nowy) override;

private:
    TFormEdycjaCiekawostki *FDialog = nullptr;
};

extern TFormCiekawostki *FormCiekawostki;
