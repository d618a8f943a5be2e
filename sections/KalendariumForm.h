#pragma once

#include "sections/FormListy.h"

// The calendar window: events with a name, a date as free text, a
// description and a publication mark, in the order the user sets with the
// move buttons. "LP" is renumbered whenever the list is read.
class TFormKalendarium : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormKalendarium(QWidget *parent = nullptr);
};

extern TFormKalendarium *FormKalendarium;
