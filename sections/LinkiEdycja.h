#pragma once

#include "sections/EdycjaWpisu.h"

class BX_ListaGrup;
class QComboBox;
class QRadioButton;
class QToolButton;

// The link entry dialog: a name, a group, either a web address or a file on
// this computer, a description and the publication mark.
class TFormEdycjaLinki : public TFormEdycjaWpisu
{
    Q_OBJECT
public:
    explicit TFormEdycjaLinki(QWidget *parent = nullptr);

    // Fills the controls. A link opens as a web address when its `url` has a
    // scheme or is one in short form ("www.", "ftp.", a mail address:
    // RodzajAdresu, store/Odsylacze.h), and a new link (empty name) always
    // does; otherwise as a local file. `grupy`, when given, becomes the group
    // list offered.
    void UstawDane(const QString &nazwa, const QString &grupa, const QString &url, const QString &tresc,
                   const BX_ListaGrup *grupy, const QString &publikacja);

    // Enables the edit of the checked option only.
    void RadioButtonWWWClick();

    // The values kept by "Zapisz": URL from the edit of the checked option
    // (a web address typed without its scheme, "example.pl", with "http://"
    // in front), Publikacja "Tak" or empty.
    const QString &Nazwa() const { return FNazwa; }
    const QString &Grupa() const { return FGrupa; }
    const QString &URL() const { return FURL; }
    const QString &Tresc() const { return FTresc; }
    const QString &Publikacja() const { return FPublikacja; }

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
    void Zachowaj() override;

private:
    void WybierzPlik();

    QString FNazwa;
    QString FGrupa;
    QString FURL;
    QString FTresc;
    QString FPublikacja;
};

extern TFormEdycjaLinki *FormEdycjaLinki;
