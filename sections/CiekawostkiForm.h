#pragma once

#include "sections/FormListy.h"

// The curiosities window: short named texts with a publication mark, in the
// order the user sets with the move buttons.
class TFormCiekawostki : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormCiekawostki(QWidget *parent = nullptr);
};

extern TFormCiekawostki *FormCiekawostki;
