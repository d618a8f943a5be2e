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
    explicit TFormKalendarium(QWidget *parent = nullptr);

    // Its partners (not owned), handed in by UtworzOkna: the data module and
    // the calendar entry dialog (null: none, and no entry is added or edited).
    void UstawPartnerow(TFormXML &modul, TFormEdycjaKalendarium *dialog);


protected:
    bool EdytujWpis(QStringList &wartosci, bool nowy) override;

private:
    TFormEdycjaKalendarium *FDialog = nullptr;
};

extern TFormKalendarium *FormKalendarium;
