#pragma once

#include "sections/EdycjaWpisu.h"

class BX_ListaGrup;
class QComboBox;
class QRadioButton;
class QToolButton;

// The link entry dialog: a name, a group, either a web address or a file on
// this computer, a description and the publication mark. It edits "Nazwa",
// "Grupa", "URL", "Tresc" and "Publikacja" ("Tak" or empty; the box is
// checked exactly for "Tak"), and "Zapisz" gives the link a new "SerwerPlik"
// by the link rules (NowaNazwaSerwerowa, store/Odsylacze.h), also when
// nothing was changed.
//
// A link opens as a web address when its "URL" has a scheme or is one in
// short form ("www.", "ftp.", a mail address, a host name: RodzajAdresu,
// store/Odsylacze.h), and a new link (empty name) always does; otherwise as a
// local file. "Zapisz" takes "URL" from the edit of the checked option (a
// host name typed without its scheme, "example.pl", with "http://" in
// front).
class TFormEdycjaLinki : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaLinki(QWidget *parent = nullptr);

    // The group list offered (before the row is handed in).
    void UstawGrupy(const BX_ListaGrup &grupy);

    // Enables the edit of the checked option only.
    void RadioButtonWWWClick();

    QLineEdit *AdvEditNazwa = nullptr;
    QComboBox *AdvComboBoxGrupa = nullptr;
    QRadioButton *RadioButtonWWW = nullptr;
    QLineEdit *AdvEditURL = nullptr;
    QRadioButton *RadioButtonLokal = nullptr;
    QLineEdit *AdvFileNameEditPlik = nullptr;
    QToolButton *PrzyciskPliku = nullptr;  // browse button of AdvFileNameEditPlik
    QPlainTextEdit *MemoTresc = nullptr;
    QCheckBox *CheckBoxPublikuj = nullptr;

protected:
    void Wypelnij(const QStringList &wiersz) override;
    void Zachowaj(QStringList &wiersz) override;

private:
    void WybierzPlik();
};

extern TFormEdycjaLinki *FormEdycjaLinki;
