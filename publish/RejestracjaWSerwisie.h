#pragma once

#include "publish/rdzen/KlientSerwisu.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormInformacjaKonto;

// The account-creation window: the data of a new account on the hosting
// service, the live address of its site, and the creation request.
class TFormRejestracjaKonta : public QDialog
{
    Q_OBJECT
public:
    explicit TFormRejestracjaKonta(const BX_UstawieniaSerwisu &serwis, QWidget *parent = nullptr);

    // Its partner (not owned), handed in by UtworzOkna: the account-data
    // window that shows the new account (null: it is not shown).
    void UstawPartnerow(TFormInformacjaKonto *konto);

    void CheckBoxAkceptujClick();
    void AdvEditSubdomenaChange();
    void ButtonUtworzClick();

    // The client of account creation (tests set its time limit).
    TKlientSerwisu *Klient() const { return FKlient; }
    // An account-creation request is waiting for its answer.
    bool Trwa() const { return FTrwa; }

    QCheckBox *CheckBoxAkceptuj;
    QLineEdit *AdvEditSubdomena;
    QLabel *LabelSubdomena;
    QLineEdit *AdvEditRodzina;
    QLineEdit *AdvEditNazwisko;
    QLineEdit *AdvEditMiejscowosc;
    QComboBox *AdvComboBoxWoj;
    QLineEdit *AdvEditPanstwo;
    QLineEdit *AdvEditEMail;
    QLineEdit *AdvEditHaslo;
    QLineEdit *AdvEditHasloPowtorz;
    QPushButton *ButtonUtworz;
    QPushButton *Button1;

Q_SIGNALS:
    // The answer to the creation request has been handled.
    void ZakonczonoTworzenie();

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    void done(int wynik) override;

private:
    void FormActivate();
    void PoUtworzeniu(const BX_WynikZadania &wynik, const QString &nazwaKonta);
    bool MoznaUtworzyc() const;
    void PokazKonto(const QStringList &linie);

    BX_UstawieniaSerwisu FSerwis;
    TFormInformacjaKonto *FKonto = nullptr;
    TKlientSerwisu *FKlient;
    bool FTrwa = false;
    bool FUtworzono = false;  // an account was created: the button stays hidden
};

extern TFormRejestracjaKonta *FormRejestracjaKonta;
