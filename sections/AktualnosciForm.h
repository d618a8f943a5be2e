#pragma once

#include "sections/FormListy.h"

class TFormEdycjaAktualnosci;

// The news window: dated entries with a topic and a text; an archive mark in
// place of the publication mark; sorting by date, archive mark and topic.
class TFormAktualnosci : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormAktualnosci(QWidget *parent = nullptr);

    // Its partners (not owned), handed in by UtworzOkna: the data module and
    // the news entry dialog (null: none, and no entry is added or edited).
    void UstawPartnerow(TFormXML &modul, TFormEdycjaAktualnosci *dialog);

    // The archive button follows the pop-up's archive toggle (MPrzelacznik).
    void OdswiezMenu() override;

    QToolButton *SpeedButtonArch = nullptr;

protected:
    bool EdytujWpis(QStringList &wartosci, bool nowy) override;
    QString PodpisPrzelacznikaDla(bool zaznaczony) const override;
    QVariant WartoscSortowania(int klucz, int wiersz) const override;

private:
    TFormEdycjaAktualnosci *FDialog = nullptr;
};

extern TFormAktualnosci *FormAktualnosci;
