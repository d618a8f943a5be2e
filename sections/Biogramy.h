#pragma once

#include "sections/FormListyOpisow.h"

// The biographies window: the family's members with their dates, a short
// description, a publication mark, and optionally a photograph and a detail
// document, both in "biogramy/". Enter and a double click open the detail
// document; the dialog opens from "&Edytuj".
class TFormBigramy : public TFormListyOpisow
{
    Q_OBJECT
public:
    explicit TFormBigramy(QWidget *parent = nullptr);

    void OpisSzczegolowyOsoby() { OtworzOpis(); }
    void Usuopisszczegowy1Click() { UsunOpis(); }
    void KomendaEnter() override;
    void KomendaPodwojna() override;

protected:
    // The dialog is told the data folder and the photographs other rows name.
    void PrzygotujDialog(TFormEdycjaWpisu &dialog, int wiersz) override;
    // The photo buttons act on the files at once: a photograph inserted for
    // an entry never added is deleted, and a row edited follows its
    // photograph also when the dialog is closed with "Zamknij".
    bool PrzyjmijWpis(const TFormEdycjaWpisu &dialog, QStringList &teksty, bool zapisano, bool nowy) override;
    // The photograph goes with its biography; the document stays (only
    // "Usuń szczegółowy opis" deletes it).
    void UsunPlikiWpisu(int wiersz) override;
};

extern TFormBigramy *FormBigramy;
