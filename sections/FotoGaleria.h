#pragma once

#include "sections/FormListy.h"

class TFormEdycjaGaleria;
class TFormFotogaleriaEdycjaZdjec;

// The photo-gallery window: galleries with a name, a description, a
// publication mark and their photos, in the order the user sets with the
// move buttons. Enter and a double click open the gallery's photo list;
// deleting a gallery deletes its photo files.
class TFormFotoGaleria : public TFormListy
{
    Q_OBJECT
public:
    explicit TFormFotoGaleria(QWidget *parent = nullptr);

    // Its partners (not owned), handed in by UtworzOkna: those of every list
    // window, and the photo-list editor (null: no photo list is opened).
    void UstawPartnerow(TFormXML &modul, TFormEdycjaGaleria *dialog, TFormFotogaleriaEdycjaZdjec *edytor);

    void MDodajClick() override;
    void MEdytujClick() override;
    // The selected gallery's photo list, in the photo-list editor.
    void MPrzeniesClick();
    // The selected gallery in the browser.
    void Podgldfotogalerii1Click();
    void OdswiezMenu() override;
    void KomendaEnter() override;
    void KomendaPodwojna() override;

    QToolButton *SpeedButtonArch = nullptr;     // "Zdjęcia"
    QToolButton *SpeedButtonPodglad = nullptr;  // "&Podgląd"
    QAction *MPrzenies = nullptr;               // "Edytuj listę zdjęć"
    QAction *Podgldfotogalerii1 = nullptr;      // "Podgląd fotogalerii"

protected:
    // A new gallery has no photos: "LiczbaZdjec" "0".
    QStringList NowyWiersz() const override;
    void UsunPlikiWpisu(int wiersz) override;

private:
    // The row's gallery object; a row without one gets one with its name and description.
    BX_Galeria &GaleriaWiersza(int wiersz);

    TFormFotogaleriaEdycjaZdjec *FEdytor = nullptr;
};

extern TFormFotoGaleria *FormFotoGaleria;
