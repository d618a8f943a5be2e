#pragma once

#include "publish/rdzen/KlientSerwisu.h"
#include "publish/rdzen/Publikacja.h"
#include "shared_ui/GrupaZakresow.h"
#include "shared_ui/OknoRozmiaruKatalogu.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TFormRejestracjaKonta;

// The publishing window: the range of each section, the account on the
// hosting service, the site's status there, and the publishing run with its
// progress and its "Stop". The run itself is TPublikacja.
class TFormPublikujDaneNaSerwerzeWWW : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPublikujDaneNaSerwerzeWWW(const BX_UstawieniaSerwisu &serwis, QWidget *parent = nullptr);
    ~TFormPublikujDaneNaSerwerzeWWW() override;

    // Its partners (not owned), handed in by UtworzOkna: the account-creation
    // window (null: "Utwórz nowe ..." opens nothing) and the size report
    // (null: a data folder too large to send is only told, its figures are
    // not shown).
    void UstawPartnerow(TFormRejestracjaKonta *rejestracja, OknoRozmiaruKatalogu *rozmiar);

    // The account fields: a message and false when they cannot be right;
    // otherwise they become the account of every request.
    bool SprawdzKonto();

    void ButtonPublikujClick();  // "Publikuj w serwisie" / "Stop"
    void ButtonStanClick();      // "Sprawdź"
    void Button3Click();         // "Włącz"
    void Button4Click();         // "Wyłącz"
    void Button2Click();         // "Utwórz nowe ..."

    // What a run takes: the ranges, the open data file's folders and texts,
    // the client.
    BX_OpcjePublikacji OpcjePublikacji() const;
    // The ranges as the size report counts them.
    BX_ZakresyDanych ZakresPublikacji() const;

    TKlientSerwisu *Klient() const { return FKlient; }
    bool PublikacjaTrwa() const { return FPublikacja != nullptr; }
    bool ZapytanieTrwa() const { return FZapytanieTrwa; }
    QString LoginKonta() const { return FLoginKonta; }

    TGrupaZakresow *GroupBoxZakres;
    QComboBox *AdvComboBoxAktualnosci;
    QComboBox *AdvComboBoxKalendarium;
    QComboBox *AdvComboBoxBiogramy;
    QComboBox *AdvComboBoxCiekawostki;
    QComboBox *AdvComboBoxGaleriePubliczne;
    QComboBox *AdvComboBoxOdsylacze;
    QGroupBox *GroupBoxDane;
    QLineEdit *AdvEditLog;
    QLineEdit *AdvEditPass;
    QPushButton *Button2;
    QGroupBox *GroupBoxPublikacja;
    QPushButton *ButtonStan;
    QPushButton *Button3;
    QPushButton *Button4;
    QGroupBox *GroupBoxPostep;
    QLabel *LabelTemat;
    QLabel *LabelElement;
    QProgressBar *ProgressBarPostep;
    QProgressBar *ProgressBar1;
    QPushButton *ButtonPublikuj;
    QPushButton *Button1;

Q_SIGNALS:
    // A publishing run has ended and the user has been told how.
    void ZakonczonoPublikacje(const BX_WynikPublikacji &wynik);
    // A status, switch-on or switch-off request has been answered and shown.
    void ZakonczonoZapytanie();

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    void closeEvent(QCloseEvent *zdarzenie) override;
    void done(int wynik) override;

private:
    void FormActivate();
    // Whether the client may send to the service's address; otherwise the
    // reason is shown and false.
    bool AdresDozwolony();
    void Zapytaj(BX_ZapytanieSerwisu zapytanie);
    void PoZapytaniu(BX_ZapytanieSerwisu zapytanie, const BX_WynikZadania &wynik);
    void PoPublikacji(const BX_WynikPublikacji &wynik);
    // The window at rest again after a run.
    void Bezczynnosc();
    // Whether Enter presses "Publikuj" (the default button).
    void PublikujDomyslny(bool tak);

    BX_UstawieniaSerwisu FSerwis;
    TFormRejestracjaKonta *FRejestracja = nullptr;
    OknoRozmiaruKatalogu *FRozmiar = nullptr;
    TKlientSerwisu *FKlient;
    QPointer<TPublikacja> FPublikacja;
    QString FLoginKonta;
    QString FHasloKonta;
    bool FZapytanieTrwa = false;
};

extern TFormPublikujDaneNaSerwerzeWWW *FormPublikujDaneNaSerwerzeWWW;
