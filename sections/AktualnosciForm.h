#pragma once

#include "sections/FormListy.h"

// The news window: dated entries with a topic and a text; an archive mark in
// place of the publication mark; sorting by date, archive mark and topic.
class TFormAktualnosci : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormAktualnosci(QWidget *parent = nullptr);

    // The archive button follows the pop-up's archive toggle (MPrzelacznik).
    void OdswiezMenu() override;

    QToolButton *SpeedButtonArch = nullptr;

protected:
    QString PodpisPrzelacznikaDla(bool zaznaczony) const override;
    QVariant WartoscSortowania(int klucz, int wiersz) const override;
};

extern TFormAktualnosci *FormAktualnosci;
