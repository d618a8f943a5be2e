#pragma once

#include "sections/FormListyOpisow.h"

class TFormEdycjaBiogramu;

// The biographies window: the family's members with their dates, a short
// description, a publication mark, and optionally a photograph and a detail
// document, both in "biogramy/". Enter and a double click open the detail
// document; the dialog opens from "&Edytuj".
class TFormBigramy : public TFormListyOpisow
{
    Q_OBJECT
public:
    explicit TFormBigramy(QWidget *parent = nullptr);

    // Its partners (not owned), handed in by UtworzOkna: the data module and
    // the biography dialog (null: none, and no entry is added or edited).
    void UstawPartnerow(TFormXML &modul, TFormEdycjaBiogramu *dialog);

    void OpisSzczegolowyOsoby() { OtworzOpis(); }
    void Usuopisszczegowy1Click() { UsunOpis(); }
    void KomendaEnter() override;
    void KomendaPodwojna() override;

protected:
    bool EdytujWpis(QStringList &wartosci, bool nowy) override;
    // The photograph goes with its biography; the document stays (only
    // "Usuń szczegółowy opis" deletes it).
    void UsunPlikiWpisu(int wiersz) override;

private:
    TFormEdycjaBiogramu *FDialog = nullptr;
};

extern TFormBigramy *FormBigramy;
