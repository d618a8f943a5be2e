#pragma once

#include "sections/FormListy.h"

class TFormEdycjaCiekawostki;

// The curiosities window: short named texts with a publication mark, in the
// order the user sets with the move buttons.
class TFormCiekawostki : public TFormListy
{
    Q_OBJECT
public:
    // `dialog`: the curiosity entry dialog; null means the program-wide one.
    explicit TFormCiekawostki(QWidget *parent = nullptr, TFormEdycjaCiekawostki *dialog = nullptr);


protected:
    bool EdytujWpis(QStringList &wartosci, bool nowy) override;

private:
    TFormEdycjaCiekawostki *FDialog;
};

extern TFormCiekawostki *FormCiekawostki;
