#include "publish/RejestracjaWSerwisie.h"

#include "publish/FiltrZnakow.h"
#include "publish/KontoDane.h"
#include "publish/rdzen/PlikiSerwisu.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/RozmiarOkna.h"
#include "store/Funkcjegeo.h"
#include "store/Komunikaty.h"
#include "store/Powloka.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFormRejestracjaKonta *FormRejestracjaKonta = nullptr;

namespace {

// The letters of e-mail addresses, "v" included.
const char *const kZnakiEMail = "abcdefghijklmnoprstuvwzyxq@._1234567890-";

QLabel *Etykieta(const QString &tekst, bool niebieska, QWidget *rodzic)
{
    auto *etykieta = new QLabel(tekst, rodzic);
    if (niebieska) {
        QPalette p = etykieta->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        etykieta->setPalette(p);
    }
    return etykieta;
}

}  // namespace

TFormRejestracjaKonta::TFormRejestracjaKonta(const BX_UstawieniaSerwisu &serwis, QWidget *parent)
    : QDialog(parent), FSerwis(serwis), FKlient(new TKlientSerwisu(serwis, this))
{
    setObjectName(QStringLiteral("FormRejestracjaKonta"));
    setWindowTitle(QStringLiteral("Tworzenie nowego konta w serwisie internetowym ") + serwis.NazwaSerwisu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The header: the terms and the link to them.
    auto *naglowek = new QFrame(this);
    naglowek->setObjectName(QStringLiteral("PanelNaglowek"));
    naglowek->setStyleSheet(QStringLiteral(
        "#PanelNaglowek { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #C6D8F0, stop:1 #FFFFFF); }"));
    auto *tytul = new QLabel(QStringLiteral("Regulamin użytkowników kont w serwisie ") + serwis.NazwaSerwisu, naglowek);
    tytul->setObjectName(QStringLiteral("LabelRegulamin"));
    QFont gruba = tytul->font();
    gruba.setBold(true);
    tytul->setFont(gruba);
    const QString regulamin = serwis.AdresRegulaminu();
    auto *odnosnik = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(KodujAtrybut(regulamin), KodujTekst(regulamin)), naglowek);
    odnosnik->setObjectName(QStringLiteral("LinkRegulamin"));
    odnosnik->setTextFormat(Qt::RichText);
    odnosnik->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(odnosnik, &QLabel::linkActivated, this, [regulamin] { OtworzAdres(regulamin); });
    auto *ukladNaglowka = new QVBoxLayout(naglowek);
    ukladNaglowka->addWidget(tytul);
    ukladNaglowka->addWidget(odnosnik);

    CheckBoxAkceptuj = new QCheckBox(QStringLiteral("Akceptuję regulamin"), this);
    CheckBoxAkceptuj->setObjectName(QStringLiteral("CheckBoxAkceptuj"));
    CheckBoxAkceptuj->setFont(gruba);

    auto pole = [this](const char *nazwa) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
        return e;
    };
    AdvEditSubdomena = pole("AdvEditSubdomena");
    TFiltrZnakow::Zaloz(AdvEditSubdomena, QString::fromLatin1(ZnakiNazwyKonta), DlugoscNazwyKonta);
    LabelSubdomena = new QLabel(this);
    LabelSubdomena->setObjectName(QStringLiteral("LabelSubdomena"));
    AdvEditRodzina = pole("AdvEditRodzina");
    AdvEditNazwisko = pole("AdvEditNazwisko");
    AdvEditMiejscowosc = pole("AdvEditMiejscowosc");
    AdvComboBoxWoj = new QComboBox(this);
    AdvComboBoxWoj->setObjectName(QStringLiteral("AdvComboBoxWoj"));
    AdvComboBoxWoj->addItems({QStringLiteral("brak"), QStringLiteral("dolnośląskie"),
                              QStringLiteral("kujawsko-pomorskie"), QStringLiteral("lubelskie"),
                              QStringLiteral("lubuskie"), QStringLiteral("łódzkie"), QStringLiteral("małopolskie"),
                              QStringLiteral("mazowieckie"), QStringLiteral("opolskie"),
                              QStringLiteral("podkarpackie"), QStringLiteral("podlaskie "),
                              QStringLiteral("pomorskie "), QStringLiteral("śląskie "),
                              QStringLiteral("świętokrzyskie "), QStringLiteral("warmińsko-mazurskie "),
                              QStringLiteral("wielkopolskie "), QStringLiteral("zachodniopomorskie ")});
    AdvEditPanstwo = pole("AdvEditPanstwo");
    AdvEditPanstwo->setFocusPolicy(Qt::ClickFocus);  // the Tab key passes it by
    AdvEditEMail = pole("AdvEditEMail");
    TFiltrZnakow::Zaloz(AdvEditEMail, QString::fromLatin1(kZnakiEMail));
    AdvEditHaslo = pole("AdvEditHaslo");
    AdvEditHaslo->setEchoMode(QLineEdit::Password);
    AdvEditHasloPowtorz = pole("AdvEditHasloPowtorz");
    AdvEditHasloPowtorz->setEchoMode(QLineEdit::Password);

    auto *pola = new QGridLayout;
    int wiersz = 0;
    auto dodaj = [&](const QString &etykieta, bool niebieska, QWidget *kontrolka, const QString &podpowiedz) {
        QLabel *e = Etykieta(etykieta, niebieska, this);
        e->setBuddy(kontrolka);
        pola->addWidget(e, wiersz, 0);
        pola->addWidget(kontrolka, wiersz, 1);
        if (!podpowiedz.isEmpty())
            pola->addWidget(new QLabel(podpowiedz, this), wiersz, 2);
        ++wiersz;
    };
    dodaj(QStringLiteral("Nazwa konta"), true, AdvEditSubdomena, QStringLiteral("min. 4 znaki"));
    pola->addWidget(LabelSubdomena, wiersz++, 1, 1, 2);
    dodaj(QStringLiteral("Nazwa rodziny"), true, AdvEditRodzina, QString());
    dodaj(QStringLiteral("Imię i nazwisko"), true, AdvEditNazwisko, QString());
    dodaj(QStringLiteral("Miejscowość"), true, AdvEditMiejscowosc, QString());
    dodaj(QStringLiteral("Województwo"), false, AdvComboBoxWoj, QString());
    dodaj(QStringLiteral("Państwo"), false, AdvEditPanstwo, QString());
    dodaj(QStringLiteral("Adres e-mail"), true, AdvEditEMail, QString());
    dodaj(QStringLiteral("Hasło"), true, AdvEditHaslo, QStringLiteral("min. 6 znaków"));
    dodaj(QStringLiteral("Powtórz hasło"), true, AdvEditHasloPowtorz, QString());
    pola->setColumnStretch(1, 1);

    ButtonUtworz = new QPushButton(QStringLiteral("Utwórz konto"), this);
    ButtonUtworz->setObjectName(QStringLiteral("ButtonUtworz"));
    ButtonUtworz->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonUtworz);
    przyciski->addWidget(Button1);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addWidget(CheckBoxAkceptuj);
    uklad->addLayout(pola);
    uklad->addStretch();
    uklad->addLayout(przyciski);

    setTabOrder(CheckBoxAkceptuj, AdvEditSubdomena);
    setTabOrder(AdvEditSubdomena, AdvEditRodzina);
    setTabOrder(AdvEditRodzina, AdvEditNazwisko);
    setTabOrder(AdvEditNazwisko, AdvEditMiejscowosc);
    setTabOrder(AdvEditMiejscowosc, AdvComboBoxWoj);
    setTabOrder(AdvComboBoxWoj, AdvEditEMail);
    setTabOrder(AdvEditEMail, AdvEditHaslo);
    setTabOrder(AdvEditHaslo, AdvEditHasloPowtorz);
    setTabOrder(AdvEditHasloPowtorz, ButtonUtworz);
    setTabOrder(ButtonUtworz, Button1);

    // The preview's longest text sets the width the window needs.
    LabelSubdomena->setText(FSerwis.AdresStronyKonta(QString(20, QLatin1Char('w'))));
    const QSize minimum = uklad->totalMinimumSize();
    setFixedSize(qMax(549, minimum.width()), qMax(367, minimum.height()));
    WysrodkujOkno(this);

    connect(CheckBoxAkceptuj, &QCheckBox::toggled, this, &TFormRejestracjaKonta::CheckBoxAkceptujClick);
    for (QLineEdit *e : {AdvEditSubdomena, AdvEditRodzina, AdvEditNazwisko, AdvEditMiejscowosc, AdvEditPanstwo,
                         AdvEditEMail, AdvEditHaslo, AdvEditHasloPowtorz})
        connect(e, &QLineEdit::textChanged, this, &TFormRejestracjaKonta::AdvEditSubdomenaChange);
    connect(ButtonUtworz, &QPushButton::clicked, this, &TFormRejestracjaKonta::ButtonUtworzClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    FormActivate();
}

void TFormRejestracjaKonta::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (!zdarzenie->spontaneous())
        FormActivate();
}

void TFormRejestracjaKonta::FormActivate()
{
    CheckBoxAkceptuj->setChecked(false);
    for (QLineEdit *e : {AdvEditSubdomena, AdvEditRodzina, AdvEditNazwisko, AdvEditMiejscowosc, AdvEditEMail,
                         AdvEditHaslo, AdvEditHasloPowtorz})
        e->clear();
    AdvComboBoxWoj->setCurrentIndex(0);
    AdvEditPanstwo->setText(QStringLiteral("Polska"));
    ButtonUtworz->setVisible(!FUtworzono);
    CheckBoxAkceptujClick();
    CheckBoxAkceptuj->setFocus();
}

void TFormRejestracjaKonta::CheckBoxAkceptujClick()
{
    const bool wlacz = CheckBoxAkceptuj->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{AdvEditSubdomena, AdvEditRodzina, AdvEditNazwisko,
                                                       AdvEditMiejscowosc, AdvComboBoxWoj, AdvEditPanstwo,
                                                       AdvEditEMail, AdvEditHaslo, AdvEditHasloPowtorz})
        w->setEnabled(wlacz);
    AdvEditSubdomenaChange();
}

bool TFormRejestracjaKonta::MoznaUtworzyc() const
{
    // The terms must be accepted for the account to be made at all.
    return CheckBoxAkceptuj->isChecked() && AdvEditSubdomena->text().size() >= 4
        && !AdvEditNazwisko->text().isEmpty() && !AdvEditEMail->text().isEmpty()
        && !AdvEditRodzina->text().isEmpty() && !AdvEditMiejscowosc->text().isEmpty()
        && AdvEditHaslo->text().size() >= 6 && AdvEditHasloPowtorz->text().size() >= 6;
}

void TFormRejestracjaKonta::AdvEditSubdomenaChange()
{
    const QString nazwa = AdvEditSubdomena->text();
    LabelSubdomena->setText(FSerwis.AdresStronyKonta(nazwa.isEmpty() ? QStringLiteral("NAZWAKONTA") : nazwa));
    ButtonUtworz->setEnabled(!FTrwa && MoznaUtworzyc());
}

void TFormRejestracjaKonta::ButtonUtworzClick()
{
    if (FTrwa || FUtworzono || !MoznaUtworzyc())
        return;
    const QString nazwa = AdvEditSubdomena->text();
    const QString haslo = AdvEditHaslo->text();
    if (haslo != AdvEditHasloPowtorz->text()) {
        PokazKomunikat(QStringLiteral("Hasła muszą być takie same!"));
        return;
    }
    if (haslo.contains(nazwa)) {
        PokazKomunikat(QStringLiteral("Hasło nie może zawierać nazwy konta!"));
        return;
    }
    // The new account's password must not leave in clear text.
    if (!FKlient->BladAdresu().isEmpty()) {
        PokazKomunikat(FKlient->BladAdresu());
        return;
    }
    if (IdentyfikatorInstalacji.isEmpty() && !PlikUstawien.isEmpty())
        IdentyfikatorInstalacji = IdentyfikatorInstalacjiZUstawien(PlikUstawien);

    TKlientSerwisu::DaneKonta dane;
    dane.Folder = nazwa;
    dane.Nazwisko = AdvEditNazwisko->text();
    dane.EMail = AdvEditEMail->text();
    dane.Haslo = haslo;
    dane.Rodzina = AdvEditRodzina->text();
    dane.Miejscowosc = AdvEditMiejscowosc->text();
    dane.Wojewodztwo = AdvComboBoxWoj->currentText();
    dane.Panstwo = AdvEditPanstwo->text();
    dane.IdProgramu = IdentyfikatorInstalacji;

    // The window stays usable while the service answers; "Anuluj" ends the wait.
    FTrwa = true;
    ButtonUtworz->setEnabled(false);
    setCursor(Qt::BusyCursor);
    FKlient->Wznow();
    FKlient->UtworzKonto(dane)->Potem(this, [this, nazwa](const BX_WynikZadania &w) { PoUtworzeniu(w, nazwa); });
}

void TFormRejestracjaKonta::PoUtworzeniu(const BX_WynikZadania &wynik, const QString &nazwaKonta)
{
    FTrwa = false;
    unsetCursor();
    if (!wynik.Przerwane) {
        for (const QString &komunikat : wynik.Komunikaty)
            PokazKomunikat(komunikat);
        if (wynik.Konto == BX_OdpowiedzKonta::JuzIstnieje) {
            PokazKonto(LinieKontaIstniejacego(FSerwis, wynik.NazwaKonta));
        } else if (wynik.Konto == BX_OdpowiedzKonta::Utworzone) {
            PokazKonto(LinieNowegoKonta(FSerwis, nazwaKonta));
            // One account a program run: the button does not come back.
            FUtworzono = true;
            ButtonUtworz->hide();
        }
    }
    AdvEditSubdomenaChange();
    Q_EMIT ZakonczonoTworzenie();
}

void TFormRejestracjaKonta::UstawPartnerow(TFormInformacjaKonto *konto)
{
    FKonto = konto;
}

void TFormRejestracjaKonta::PokazKonto(const QStringList &linie)
{
    if (!FKonto)
        return;
    for (int i = 0; i < linie.size(); ++i)
        FKonto->DodajLinie(linie.at(i), i == 0);
    FKonto->exec();
}

void TFormRejestracjaKonta::done(int wynik)
{
    if (FTrwa)
        FKlient->Przerwij();
    QDialog::done(wynik);
}
