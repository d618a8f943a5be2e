#pragma once

#include "sections/FormListyOpisow.h"

// The family-history window: named chapters with a short text, a
// publication mark and an optional detail document in "historia/", in the
// order the user sets with the move buttons. It also takes over the single
// history document of the program's earlier version ("historia.rvf").
class TFormHistoria : public TFormListyOpisow
{
    Q_OBJECT
public:
    explicit TFormHistoria(QWidget *parent = nullptr);

    // New and edited chapters open their document right away when the
    // dialog was left with "Przejdź do szczegółowego opisu".
    void MDodajClick() override;
    void MEdytujClick() override;
    void SpeedButtonPodgladClick() { OtworzOpis(); }
    void Ususzczegowyopis1Click() { UsunOpis(); }
    // Copies "historia.rvf" of the data folder under a new name into
    // "historia/" and adds a published chapter "Historia" with it; the old
    // file stays, so every import adds another chapter.
    void ImportujpoprzedniedanezHistoriirodziny1Click();

    QAction *ImportujpoprzedniedanezHistoriirodziny1 = nullptr;

protected:
    // Notes whether the chapter dialog was left with "Przejdź do
    // szczegółowego opisu".
    bool PrzyjmijWpis(const TFormEdycjaWpisu &dialog, QStringList &teksty, bool zapisano, bool nowy) override;
    void UsunPlikiWpisu(int wiersz) override;

private:
    bool FPrzejdzDoOpisu = false;
};

extern TFormHistoria *FormHistoria;
