#pragma once

#include "sections/FormListy.h"

class TFormEdycjaKalendarium;

// The calendar window: events with a name, a date as free text, a
// description and a publication mark, in the order the user sets with the
// move buttons. "LP" is renumbered whenever the list is read.
class TFormKalendarium : public TFormListy
{
    Q_OBJECT
public:
    // `dialog`: the calendar entry dialog; null means the program-wide one.
    explicit TFormKalendarium(QWidget *parent = nullptr, TFormEdycjaKalendarium *dialog = nullptr);


protected:
    bool EdytujWpis(QStringList &wartosci, bool nowy) override;

private:
    TFormEdycjaKalendarium *FDialog;
};

extern TFormKalendarium *FormKalendarium;
