#include "sections/LinkiEdycja.h"

#include "store/GrupyOdsylaczy.h"
#include "store/ListaSekcji.h"
#include "store/Odsylacze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

TFormEdycjaLinki *FormEdycjaLinki = nullptr;

namespace {

// The address of the web option as it is kept. A host name typed without
// its scheme ("example.pl", "parafia.example.pl/kontakt") is kept with the
// "http://" the rule of addresses gives it, so that it reads as a web
// address wherever it is used. Any other text stays as typed: an address
// with a scheme, a short form the rule writes out where it is used ("www.",
// "ftp.", a mail address), no address, and a file's name or path.
QString AdresStrony(const QString &tekst)
{
    const AdresOdsylacza odsylacz = RozpoznajOdsylacz(tekst.trimmed());
    return odsylacz.SamHost ? odsylacz.Cel : tekst;
}

}  // namespace

TFormEdycjaLinki::TFormEdycjaLinki(QWidget *parent)
    : TFormEdycjaWpisu(SekcjaOdsylacze(), QStringLiteral("Odsyłacze"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaLinki"));
    setFixedSize(587, 370);

    using namespace KolumnyOdsylaczy;
    AdvEditNazwa = NowePole(QStringLiteral("AdvEditNazwa"), KolNazwa);
    AdvComboBoxGrupa = new QComboBox(this);
    AdvComboBoxGrupa->setObjectName(QStringLiteral("AdvComboBoxGrupa"));
    AdvComboBoxGrupa->setEditable(true);
    AdvComboBoxGrupa->setInsertPolicy(QComboBox::NoInsert);
    UstawTloPola(AdvComboBoxGrupa->lineEdit());
    RadioButtonWWW = new QRadioButton(QStringLiteral("Odnośnik do strony w sieci Internet"), this);
    RadioButtonWWW->setObjectName(QStringLiteral("RadioButtonWWW"));
    AdvEditURL = NowePole(QStringLiteral("AdvEditURL"));
    RadioButtonLokal = new QRadioButton(QStringLiteral("Odnośnik do pliku na lokalnym komputerze"), this);
    RadioButtonLokal->setObjectName(QStringLiteral("RadioButtonLokal"));
    AdvFileNameEditPlik = NowePole(QStringLiteral("AdvFileNameEditPlik"));
    PrzyciskPliku = new QToolButton(this);
    PrzyciskPliku->setObjectName(QStringLiteral("PrzyciskPliku"));
    PrzyciskPliku->setText(QStringLiteral("..."));
    PrzyciskPliku->setToolTip(QStringLiteral("Wskaż plik"));
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"), KolTresc);
    CheckBoxPublikuj = NowyZnak(QStringLiteral("CheckBoxPublikuj"),
                                QStringLiteral("Informacja przeznaczona do publikacji"), KolPublikacja);

    auto *wierszPliku = new QHBoxLayout;
    wierszPliku->setContentsMargins(0, 0, 0, 0);
    wierszPliku->addWidget(AdvFileNameEditPlik, 1);
    wierszPliku->addWidget(PrzyciskPliku);

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AdvEditNazwa);
    pola->addRow(QStringLiteral("Grupa"), AdvComboBoxGrupa);
    pola->addRow(RadioButtonWWW);
    pola->addRow(QStringLiteral("URL / Link"), AdvEditURL);
    pola->addRow(RadioButtonLokal);
    pola->addRow(QStringLiteral("Nazwa pliku"), wierszPliku);
    pola->addRow(QStringLiteral("Opis"), MemoTresc);
    pola->addRow(QString(), CheckBoxPublikuj);
    UlozOkno(pola);
    UstawPierwszePole(AdvEditNazwa, QStringLiteral("Nazwa"));

    connect(RadioButtonWWW, &QRadioButton::toggled, this, &TFormEdycjaLinki::RadioButtonWWWClick);
    connect(RadioButtonLokal, &QRadioButton::toggled, this, &TFormEdycjaLinki::RadioButtonWWWClick);
    connect(PrzyciskPliku, &QToolButton::clicked, this, &TFormEdycjaLinki::WybierzPlik);
    RadioButtonWWW->setChecked(true);
    RadioButtonWWWClick();
}

void TFormEdycjaLinki::UstawGrupy(const BX_ListaGrup &grupy)
{
    AdvComboBoxGrupa->clear();
    AdvComboBoxGrupa->addItems(grupy.Posortowane());
}

void TFormEdycjaLinki::Wypelnij(const QStringList &wiersz)
{
    using namespace KolumnyOdsylaczy;
    const QString &nazwa = wiersz.at(KolNazwa);
    const QString &url = wiersz.at(KolURL);
    // A file of this computer (and no address) goes to the file edit; any
    // address with a scheme, and "www." ones, to the address edit.
    const RodzajOdsylacza rodzaj = RodzajAdresu(url);
    const bool wSieci = nazwa.isEmpty() || rodzaj == RodzajOdsylacza::Sieciowy || rodzaj == RodzajOdsylacza::Inny;
    AdvComboBoxGrupa->setEditText(wiersz.at(KolGrupa));

    AdvEditURL->clear();
    AdvFileNameEditPlik->clear();
    if (wSieci) {
        RadioButtonWWW->setChecked(true);
        AdvEditURL->setText(url);
    } else {
        RadioButtonLokal->setChecked(true);
        AdvFileNameEditPlik->setText(url);
    }
    RadioButtonWWWClick();
}

void TFormEdycjaLinki::RadioButtonWWWClick()
{
    AdvEditURL->setEnabled(RadioButtonWWW->isChecked());
    const bool lokalny = RadioButtonLokal->isChecked();
    AdvFileNameEditPlik->setEnabled(lokalny);
    PrzyciskPliku->setEnabled(lokalny);
}

void TFormEdycjaLinki::WybierzPlik()
{
    const QString plik = QFileDialog::getOpenFileName(this, QStringLiteral("Wskaż plik"),
                                                      QFileInfo(AdvFileNameEditPlik->text()).absolutePath());
    if (!plik.isEmpty())
        AdvFileNameEditPlik->setText(plik);
}

void TFormEdycjaLinki::Zachowaj(QStringList &wiersz)
{
    using namespace KolumnyOdsylaczy;
    wiersz[KolGrupa] = AdvComboBoxGrupa->currentText();
    wiersz[KolURL] = RadioButtonWWW->isChecked() ? AdresStrony(AdvEditURL->text()) : AdvFileNameEditPlik->text();
    // Made anew at every save, also when nothing was changed.
    wiersz[KolSerwerPlik] = NowaNazwaSerwerowa(wiersz.at(KolURL));
}
