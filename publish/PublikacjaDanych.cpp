#include "publish/PublikacjaDanych.h"

#include "publish/FiltrZnakow.h"
#include "publish/RejestracjaWSerwisie.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/RozmiarOkna.h"
#include "store/Komunikaty.h"
#include "store/Powloka.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFormPublikujDaneNaSerwerzeWWW *FormPublikujDaneNaSerwerzeWWW = nullptr;

namespace {

// The names of the files the end of a run could not send, at most a few.
QString ListaNieprzeslanych(const QStringList &nazwy)
{
    constexpr int Najwiecej = 10;
    QString tekst = nazwy.mid(0, Najwiecej).join(QLatin1Char('\n'));
    if (nazwy.size() > Najwiecej)
        tekst += QStringLiteral("\n... (razem %1)").arg(nazwy.size());
    return tekst;
}

// What a run that ended early left on the service.
QString PrzeslaneDoPrzerwania(int przeslane)
{
    if (przeslane <= 0)
        return QStringLiteral("Przed przerwaniem nie przesłano na serwer żadnego pliku.");
    // 1 plik, 2-4 pliki (22-24, ... but not 12-14), otherwise plików.
    const int jednosci = przeslane % 10;
    const bool kilka = jednosci >= 2 && jednosci <= 4 && przeslane % 100 / 10 != 1;
    QString pliki = QStringLiteral("plików");
    if (przeslane == 1)
        pliki = QStringLiteral("plik");
    else if (kilka)
        pliki = QStringLiteral("pliki");
    return QStringLiteral("Przed przerwaniem przesłano na serwer %1 %2.").arg(przeslane).arg(pliki);
}

}  // namespace

TFormPublikujDaneNaSerwerzeWWW::TFormPublikujDaneNaSerwerzeWWW(const BX_UstawieniaSerwisu &serwis, QWidget *parent)
    : QDialog(parent), FSerwis(serwis), FKlient(new TKlientSerwisu(serwis, this))
{
    setObjectName(QStringLiteral("FormPublikujDaneNaSerwerzeWWW"));
    setWindowTitle(QStringLiteral("Publikacja danych w serwisie internetowym ") + serwis.NazwaSerwisu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPointSize(font().pointSize());
    setFont(czcionka);

    // The ranges.
    const QList<TGrupaZakresow::Wiersz> zakresy{
        {KodSekcji::Aktualnosci, "AdvComboBoxAktualnosci", QStringLiteral("&Aktualności")},
        {KodSekcji::Kalendarium, "AdvComboBoxKalendarium", QStringLiteral("&Kalendarium")},
        {KodSekcji::Biogramy, "AdvComboBoxBiogramy", QStringLiteral("&Biogramy")},
        {KodSekcji::Ciekawostki, "AdvComboBoxCiekawostki", QStringLiteral("&Ciekawostki")},
        {KodSekcji::Fotogalerie, "AdvComboBoxGaleriePubliczne", QStringLiteral("&Fotogalerie")},
        {KodSekcji::Odsylacze, "AdvComboBoxOdsylacze", QStringLiteral("&Odsyłacze")},
    };
    GroupBoxZakres = new TGrupaZakresow(QStringLiteral(" Zakres danych do publikacji "), zakresy, this);
    GroupBoxZakres->setObjectName(QStringLiteral("GroupBoxZakres"));
    AdvComboBoxAktualnosci = GroupBoxZakres->Pole(KodSekcji::Aktualnosci);
    AdvComboBoxKalendarium = GroupBoxZakres->Pole(KodSekcji::Kalendarium);
    AdvComboBoxBiogramy = GroupBoxZakres->Pole(KodSekcji::Biogramy);
    AdvComboBoxCiekawostki = GroupBoxZakres->Pole(KodSekcji::Ciekawostki);
    AdvComboBoxGaleriePubliczne = GroupBoxZakres->Pole(KodSekcji::Fotogalerie);
    AdvComboBoxOdsylacze = GroupBoxZakres->Pole(KodSekcji::Odsylacze);

    // The account.
    GroupBoxDane = new QGroupBox(QStringLiteral(" Konto w serwisie ") + serwis.NazwaSerwisu + QLatin1Char(' '), this);
    GroupBoxDane->setObjectName(QStringLiteral("GroupBoxDane"));
    AdvEditLog = new QLineEdit(GroupBoxDane);
    AdvEditLog->setObjectName(QStringLiteral("AdvEditLog"));
    TFiltrZnakow::Zaloz(AdvEditLog, QString::fromLatin1(ZnakiNazwyKonta), DlugoscNazwyKonta);
    AdvEditPass = new QLineEdit(GroupBoxDane);
    AdvEditPass->setObjectName(QStringLiteral("AdvEditPass"));
    AdvEditPass->setEchoMode(QLineEdit::Password);
    Button2 = new QPushButton(QStringLiteral("&Utwórz nowe ..."), GroupBoxDane);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    auto *konto = new QGridLayout(GroupBoxDane);
    auto *etykietaLoginu = new QLabel(QStringLiteral("&Nazwa konta"), GroupBoxDane);
    etykietaLoginu->setBuddy(AdvEditLog);
    auto *etykietaHasla = new QLabel(QStringLiteral("&Hasło"), GroupBoxDane);
    etykietaHasla->setBuddy(AdvEditPass);
    konto->addWidget(etykietaLoginu, 0, 0);
    konto->addWidget(AdvEditLog, 0, 1);
    konto->addWidget(etykietaHasla, 1, 0);
    konto->addWidget(AdvEditPass, 1, 1);
    konto->addWidget(Button2, 1, 2);
    konto->setColumnStretch(1, 1);

    // The site's status on the service.
    GroupBoxPublikacja = new QGroupBox(
        QStringLiteral(" Status strony w serwisie ") + serwis.NazwaSerwisu + QLatin1Char(' '), this);
    GroupBoxPublikacja->setObjectName(QStringLiteral("GroupBoxPublikacja"));
    auto przycisk = [](const QString &tekst, const char *nazwa, QWidget *rodzic) {
        auto *p = new QPushButton(tekst, rodzic);
        p->setObjectName(QLatin1String(nazwa));
        p->setAutoDefault(false);
        return p;
    };
    ButtonStan = przycisk(QStringLiteral("&Sprawdź"), "ButtonStan", GroupBoxPublikacja);
    Button3 = przycisk(QStringLiteral("&Włącz"), "Button3", GroupBoxPublikacja);
    Button4 = przycisk(QStringLiteral("Wy&łącz"), "Button4", GroupBoxPublikacja);
    auto *stan = new QHBoxLayout(GroupBoxPublikacja);
    stan->addWidget(ButtonStan);
    stan->addWidget(Button3);
    stan->addWidget(Button4);
    stan->addStretch();

    // Progress, shown only while a run goes on; its place is kept.
    GroupBoxPostep = new QGroupBox(QStringLiteral(" Postęp publikacji  "), this);
    GroupBoxPostep->setObjectName(QStringLiteral("GroupBoxPostep"));
    LabelTemat = new QLabel(GroupBoxPostep);
    LabelTemat->setObjectName(QStringLiteral("LabelTemat"));
    LabelElement = new QLabel(GroupBoxPostep);
    LabelElement->setObjectName(QStringLiteral("LabelElement"));
    LabelElement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBarPostep = new QProgressBar(GroupBoxPostep);
    ProgressBarPostep->setObjectName(QStringLiteral("ProgressBarPostep"));
    ProgressBarPostep->setRange(0, TPublikacja::PostepKoniec);
    ProgressBarPostep->setValue(0);
    ProgressBarPostep->setTextVisible(false);
    ProgressBar1 = new QProgressBar(GroupBoxPostep);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(ProgressBar1->sizeHint().height() / 2 + 2);
    auto *postep = new QGridLayout(GroupBoxPostep);
    postep->addWidget(LabelTemat, 0, 0);
    postep->addWidget(LabelElement, 0, 1);
    postep->addWidget(ProgressBarPostep, 1, 0, 1, 2);
    postep->addWidget(ProgressBar1, 2, 0, 1, 2);
    QSizePolicy miejsce = GroupBoxPostep->sizePolicy();
    miejsce.setRetainSizeWhenHidden(true);
    GroupBoxPostep->setSizePolicy(miejsce);
    GroupBoxPostep->setVisible(false);

    ButtonPublikuj = new QPushButton(QStringLiteral("Publikuj w serwisie"), this);
    ButtonPublikuj->setObjectName(QStringLiteral("ButtonPublikuj"));
    ButtonPublikuj->setDefault(true);
    Button1 = przycisk(QStringLiteral("Zamknij"), "Button1", this);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonPublikuj);
    przyciski->addWidget(Button1);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBoxZakres);
    uklad->addWidget(GroupBoxDane);
    uklad->addWidget(GroupBoxPublikacja);
    uklad->addWidget(GroupBoxPostep);
    uklad->addStretch();
    uklad->addLayout(przyciski);

    setTabOrder(AdvComboBoxOdsylacze, AdvEditLog);
    setTabOrder(AdvEditLog, AdvEditPass);
    setTabOrder(AdvEditPass, Button2);
    setTabOrder(Button2, ButtonStan);
    setTabOrder(ButtonStan, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, ButtonPublikuj);
    setTabOrder(ButtonPublikuj, Button1);

    connect(ButtonPublikuj, &QPushButton::clicked, this, &TFormPublikujDaneNaSerwerzeWWW::ButtonPublikujClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &TFormPublikujDaneNaSerwerzeWWW::Button2Click);
    connect(ButtonStan, &QPushButton::clicked, this, &TFormPublikujDaneNaSerwerzeWWW::ButtonStanClick);
    connect(Button3, &QPushButton::clicked, this, &TFormPublikujDaneNaSerwerzeWWW::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFormPublikujDaneNaSerwerzeWWW::Button4Click);

    UstawRozmiarOkna(this, QSize(517, 502), true);
}

TFormPublikujDaneNaSerwerzeWWW::~TFormPublikujDaneNaSerwerzeWWW()
{
    // A run still going ends before the client it sends with.
    delete FPublikacja.data();
}

void TFormPublikujDaneNaSerwerzeWWW::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (!zdarzenie->spontaneous())
        FormActivate();
}

void TFormPublikujDaneNaSerwerzeWWW::FormActivate()
{
    FZapytanieTrwa = false;
    GroupBoxPublikacja->setEnabled(!PublikacjaTrwa());
    PublikujDomyslny(true);
}

void TFormPublikujDaneNaSerwerzeWWW::PublikujDomyslny(bool tak)
{
    // Not only the dialog's default: a focused button that is "auto
    // default" takes Enter as well.
    ButtonPublikuj->setAutoDefault(tak);
    ButtonPublikuj->setDefault(tak);
}

void TFormPublikujDaneNaSerwerzeWWW::closeEvent(QCloseEvent *zdarzenie)
{
    if (PublikacjaTrwa()) {
        zdarzenie->ignore();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}

void TFormPublikujDaneNaSerwerzeWWW::done(int wynik)
{
    // The window stays while a run goes on: "Stop" ends the run first.
    if (PublikacjaTrwa())
        return;
    QDialog::done(wynik);
}

BX_ZakresyDanych TFormPublikujDaneNaSerwerzeWWW::ZakresPublikacji() const
{
    return OpcjePublikacji().Zakresy;
}

BX_OpcjePublikacji TFormPublikujDaneNaSerwerzeWWW::OpcjePublikacji() const
{
    BX_OpcjePublikacji o;
    // The open data file, as the program-wide values hold it.
    o.KatalogDanych = KatalogDanych;
    o.KatalogTemp = KatalogTemp;
    o.Ogolne = OgolneZDanych();
    o.Zakresy = GroupBoxZakres->Zakresy();
    o.Klient = FKlient;
    return o;
}

bool TFormPublikujDaneNaSerwerzeWWW::SprawdzKonto()
{
    FLoginKonta = AdvEditLog->text();
    FHasloKonta = AdvEditPass->text();
    if (FLoginKonta.isEmpty() || FHasloKonta.isEmpty()) {
        PokazKomunikat(QStringLiteral("Wypełnij pole [Identyfikator] lub [Hasło]"));
        return false;
    }
    if (FHasloKonta.size() < 6) {
        PokazKomunikat(QStringLiteral("Hasło powinno mieć więcej niż 6 znaków"));
        return false;
    }
    if (FLoginKonta.size() <= 3) {
        PokazKomunikat(QStringLiteral("Identyfikator powinien więcej niż  3 znaki"));
        return false;
    }
    FKlient->UstawKonto(FLoginKonta, FHasloKonta);
    return true;
}

void TFormPublikujDaneNaSerwerzeWWW::UstawPartnerow(TFormRejestracjaKonta *rejestracja, OknoRozmiaruKatalogu *rozmiar)
{
    FRejestracja = rejestracja;
    FRozmiar = rozmiar;
}

bool TFormPublikujDaneNaSerwerzeWWW::AdresDozwolony()
{
    if (FKlient->BladAdresu().isEmpty())
        return true;
    PokazKomunikat(FKlient->BladAdresu());
    return false;
}

void TFormPublikujDaneNaSerwerzeWWW::Button2Click()
{
    if (FZapytanieTrwa)
        return;
    if (FRejestracja)
        FRejestracja->exec();
}

void TFormPublikujDaneNaSerwerzeWWW::ButtonPublikujClick()
{
    if (FZapytanieTrwa)
        return;
    // "Stop": the run ends at once; nothing is measured again.
    if (PublikacjaTrwa()) {
        FPublikacja->Zatrzymaj();
        return;
    }

    // The size report counts under this run's ranges from now on, also when
    // the main menu opens it.
    if (FRozmiar)
        FRozmiar->UstawZakres(ZakresPublikacji());
    // The whole data folder may not be larger than the service takes; the
    // size window, when there is one, shows the figures.
    const QString zaDuzy = TPublikacja::SprawdzRozmiar(OpcjePublikacji());
    if (!zaDuzy.isEmpty()) {
        PokazKomunikat(zaDuzy);
        if (FRozmiar)
            FRozmiar->PokazRozmiar(ZakresPublikacji());
        return;
    }
    ProgressBarPostep->setValue(0);
    if (!SprawdzKonto() || !AdresDozwolony())
        return;

    GroupBoxZakres->setEnabled(false);
    GroupBoxDane->setEnabled(false);
    GroupBoxPublikacja->setEnabled(false);
    LabelTemat->clear();
    LabelElement->clear();
    ProgressBar1->setValue(0);
    GroupBoxPostep->setVisible(true);
    ButtonPublikuj->setText(QStringLiteral("Stop"));
    PublikujDomyslny(true);
    ButtonPublikuj->setFocus();

    FPublikacja = new TPublikacja(OpcjePublikacji(), this);
    connect(FPublikacja, &TPublikacja::Temat, LabelTemat, &QLabel::setText);
    connect(FPublikacja, &TPublikacja::Element, LabelElement, &QLabel::setText);
    connect(FPublikacja, &TPublikacja::Postep, ProgressBarPostep, &QProgressBar::setValue);
    connect(FPublikacja, &TPublikacja::PostepWysylania, ProgressBar1, [this](qint64 wyslano, qint64 razem) {
        if (razem > 0)
            ProgressBar1->setValue(int(wyslano * 100 / razem));
    });
    connect(FPublikacja, &TPublikacja::Komunikat, this,
            [](const QString &tekst, const QString &szczegoly) { PokazKomunikat(tekst, szczegoly); });
    connect(FPublikacja, &TPublikacja::Zakonczono, this, &TFormPublikujDaneNaSerwerzeWWW::PoPublikacji);
    FPublikacja->Start();
}

void TFormPublikujDaneNaSerwerzeWWW::Bezczynnosc()
{
    GroupBoxPostep->setVisible(false);
    GroupBoxZakres->setEnabled(true);
    GroupBoxDane->setEnabled(true);
    GroupBoxPublikacja->setEnabled(true);
    ButtonPublikuj->setText(QStringLiteral("Publikuj"));
}

void TFormPublikujDaneNaSerwerzeWWW::PoPublikacji(const BX_WynikPublikacji &wynik)
{
    const BX_WynikPublikacji koniec = wynik;
    if (FPublikacja) {
        FPublikacja->deleteLater();
        FPublikacja = nullptr;
    }
    Bezczynnosc();
    // After a run that ended early Enter starts nothing: the Enter that
    // closes the last message must not start a new run unasked.
    if (koniec.Stan != StanPublikacji::Wyslano)
        PublikujDomyslny(false);

    switch (koniec.Stan) {
    case StanPublikacji::Wyslano: {
        // The address of the account named in the window now.
        QString tekst = koniec.Nieprzeslane.isEmpty()
            ? QStringLiteral("Dane zostały przesłane na serwer.")
            : QStringLiteral("Nie wszystkie dane zostały przesłane na serwer. Nie udało się przesłać:\n")
                + ListaNieprzeslanych(koniec.Nieprzeslane);
        const QString adres = FSerwis.AdresOpublikowanejStrony(AdvEditLog->text());
        tekst += QStringLiteral("\n\nCzy chcesz przejść na stronę:\n") + adres;
        if (komunikaty().Pytanie(QStringLiteral("Informacja"), tekst, false) == Odpowiedz::Tak)
            OtworzAdres(adres);
        break;
    }
    case StanPublikacji::Blad:
        PokazKomunikat(QStringLiteral("Wystąpił błąd podczas przesyłania danych!")
                           + (koniec.Powod.isEmpty() ? QString() : QStringLiteral("\n\n") + koniec.Powod),
                       PrzeslaneDoPrzerwania(koniec.Przeslane));
        break;
    case StanPublikacji::Przerwano:
    case StanPublikacji::Trwa:
        PokazKomunikat(QStringLiteral("Operacja została przerwana!"), PrzeslaneDoPrzerwania(koniec.Przeslane));
        break;
    }
    Q_EMIT ZakonczonoPublikacje(koniec);
}

void TFormPublikujDaneNaSerwerzeWWW::ButtonStanClick()
{
    if (!SprawdzKonto() || FZapytanieTrwa || !AdresDozwolony())
        return;
    Zapytaj(BX_ZapytanieSerwisu::Stan);
}

void TFormPublikujDaneNaSerwerzeWWW::Button3Click()
{
    if (!SprawdzKonto() || FZapytanieTrwa || !AdresDozwolony())
        return;
    Zapytaj(BX_ZapytanieSerwisu::Wlacz);
}

void TFormPublikujDaneNaSerwerzeWWW::Button4Click()
{
    if (!SprawdzKonto() || FZapytanieTrwa || !AdresDozwolony())
        return;
    Zapytaj(BX_ZapytanieSerwisu::Wylacz);
}

void TFormPublikujDaneNaSerwerzeWWW::Zapytaj(BX_ZapytanieSerwisu zapytanie)
{
    if (PublikacjaTrwa())
        return;
    FZapytanieTrwa = true;
    setCursor(Qt::BusyCursor);
    FKlient->Wznow();
    FKlient->Zapytaj(zapytanie)->Potem(
        this, [this, zapytanie](const BX_WynikZadania &wynik) { PoZapytaniu(zapytanie, wynik); });
}

void TFormPublikujDaneNaSerwerzeWWW::PoZapytaniu(BX_ZapytanieSerwisu zapytanie, const BX_WynikZadania &wynik)
{
    unsetCursor();
    if (!wynik.Przerwane)
        for (const QString &komunikat : wynik.Komunikaty)
            PokazKomunikat(komunikat);
    FZapytanieTrwa = false;
    // A switch the service took: the state it left.
    if (zapytanie != BX_ZapytanieSerwisu::Stan && wynik.Wynik && !wynik.Przerwane) {
        ButtonStanClick();
        if (FZapytanieTrwa)
            return;
    }
    Q_EMIT ZakonczonoZapytanie();
}
