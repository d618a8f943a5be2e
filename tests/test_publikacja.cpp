// The publishing window driven as a user drives it, against the local
// stand-in of the hosting service: the account check, the site's status and
// its switches, a whole run with its progress and its end, "Stop", a failed
// section and the size limit.

#include "app/StartUnit.h"
#include "publish/KontoDane.h"
#include "publish/PublikacjaDanych.h"
#include "publish/RejestracjaWSerwisie.h"
#include "settings/RozmiarObliczenia.h"
#include "shared_ui/Daneogolne.h"
#include "test_publikacja_fikstura.h"
#include "wspolne/Menu.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/SerwisTestowy.h"
#include "wspolne/Srodowisko.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Registers the callable type with Qt's meta-type system. QTest::addColumn needs this before
// przerwanaPublikacja_data can store each row's fault setup as an ordinary data column.
Q_DECLARE_METATYPE(std::function<void(TSerwisTestowy &)>)

namespace {

using Przygotowanie = std::function<void(TSerwisTestowy &)>;

// These texts are compared character for character with what the message recorder caught. Any
// change of wording in the publishing window must be repeated here, or every test that uses them
// fails.
const QString kBlad = QStringLiteral("Wystąpił błąd z przesyłaniem danych na serwer!");
const QString kPrzerwana = QStringLiteral("Operacja została przerwana!");
const QString kNiePublikowana = QStringLiteral("Strona nie jest aktualnie publikowana w sieci Internet");
const QString kPublikowana = QStringLiteral("Strona jest aktualnie publikowana w sieci Internet");
const QString kRozmiar = QStringLiteral("Rozmiar katalogu do publikacji jest większy niż 50 MB");
// The fixture's gallery photo that has only its source picture: every run
// that sends the galleries names it at its end, after the links whose files
// never go (fikstura_publikacji::OdsylaczeBezPliku).
const QString kZdjecieBezKopii = fikstura_publikacji::Zdjecie(2)
    + QStringLiteral(" (fotogaleria „Rodzinne”, zdjęcie „Ogród”: brak kopii zdjęcia w folderze danych)");

// A file of `mb` megabytes that takes no room on the disk.
bool DuzyPlik(const QString &sciezka, qint64 mb)
{
    QFile plik(sciezka);
    // The size is worked out in qint64 because mb is qint64, so 60 MB becomes 62,914,560 bytes
    // with no int overflow. The result is false if either the open or the resize fails, and
    // callers wrap it in QVERIFY.
    return plik.open(QIODevice::WriteOnly) && plik.resize(mb * 1024 * 1024);
}

}  // namespace

// Qt Test runs init before each private slot and cleanup after it. Each test therefore gets its
// own temporary data folder, recorders, test service and windows, and no test sees another's
// requests, messages or files.
class TestPublikacja : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test slot.
    void init();
    void cleanup();

    void poPokazaniu();
    void sprawdzenieKonta_data();
    void sprawdzenieKonta();
    void stanIPrzelaczniki();
    void publikacjaJakUzytkownik();
    void stopWTrakcie();
    void nieudanaListaSekcji();
    void przerwanaPublikacja_data();
    void przerwanaPublikacja();
    void nieprzeslanePliki();
    void bladPrzebiegu();
    void rozmiarPonad50MB();
    void zakresRaportuRozmiaru();
    void adresBezSzyfrowania();
    void odpowiedzBezKonca();
    void utworzNowe();

private:
    // Valid only between init and cleanup, since FKatalog is made in one and dropped in the other.
    QString Baza() const { return FKatalog->path(); }
    // The publishing window under test, made anew.
    void NoweOkno(const BX_UstawieniaSerwisu &serwis, TFormWielkoscKatalogu *rozmiar);
    // Waits until the window is active, so that keys sent by KlawiszWFokusie land in its focused
    // control rather than elsewhere.
    void Pokaz();
    // Types the account into its two fields by keyboard.
    void WpiszKonto(const QString &login, const QString &haslo);
    // Presses the publish button and waits for the run's end.
    void Publikuj(int ms = 30000);
    // Waits for the window's ZakonczonoZapytanie signal, up to 10000 ms.
    void CzekajNaZapytanie();
    QStringList Opisy() const { return FSerwis->Opisy(); }

    // Set up as a plain member, so it lives as long as the test object rather than one test slot.
    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FKatalog;
    // Collects the messages shown, their details and the questions asked, and gives queued answers
    // to those questions.
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    // Collects the addresses the program asks the system to open, in place of opening them.
    std::unique_ptr<NagrywaczPowloki> FPowloka;
    std::unique_ptr<TSerwisTestowy> FSerwis;
    BX_UstawieniaSerwisu FUstawienia;
    std::unique_ptr<TFormWielkoscKatalogu> FRozmiar;
    std::unique_ptr<TFormInformacjaKonto> FKonto;
    std::unique_ptr<TFormRejestracjaKonta> FRejestracja;
    std::unique_ptr<TFormPublikujDaneNaSerwerzeWWW> FOkno;
    // Counts ZakonczonoPublikacje signals from the current window only. NoweOkno sets it back to
    // 0, so the counts in stopWTrakcie and rozmiarPonad50MB refer to that window alone.
    int FKonce = 0;
    // The result carried by the last end signal. It keeps its value between runs until the next
    // end arrives.
    BX_WynikPublikacji FWynik;
};

void TestPublikacja::init()
{
    // The folder must exist and be valid before the fixture files are written into it and before
    // the program's data paths point at it.
    FKatalog = std::make_unique<QTemporaryDir>();
    QVERIFY(FKatalog->isValid());
    QVERIFY(fikstura_publikacji::Przygotuj(Baza()));
    // Global program data is cleared before the new paths are set, so nothing left from an earlier
    // slot mixes with this folder.
    WyczyscDaneOgolne();
    fikstura::UstawDaneProgramu(Baza());
    KatalogTemp = fikstura_publikacji::Temp(Baza());
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    FPowloka = std::make_unique<NagrywaczPowloki>();
    FSerwis = std::make_unique<TSerwisTestowy>();
    // The service must be running before its address is read into the settings. Every window made
    // afterwards copies these settings.
    QVERIFY(FSerwis->Dziala());
    FSerwis->UstawKonto("kowalscy", "tajne1");
    FUstawienia.AdresSerwisu = FSerwis->Adres();
    FUstawienia.DomenaSerwisu = QStringLiteral("rodzina.test");
    FUstawienia.NazwaSerwisu = QStringLiteral("Rodzina Test");
    // Order follows the partner links: the size window and the account information exist before
    // the registration window takes FKonto, and the registration window exists before NoweOkno
    // hands it to the publishing window.
    FRozmiar = std::make_unique<TFormWielkoscKatalogu>();
    FKonto = std::make_unique<TFormInformacjaKonto>(FUstawienia.NazwaSerwisu);
    FRejestracja = std::make_unique<TFormRejestracjaKonta>(FUstawienia);
    FRejestracja->UstawPartnerow(FKonto.get());
    NoweOkno(FUstawienia, FRozmiar.get());
}

void TestPublikacja::NoweOkno(const BX_UstawieniaSerwisu &serwis, TFormWielkoscKatalogu *rozmiar)
{
    // The old window is destroyed first, and with it its connection to this object. The new
    // window's end signals are then the only ones counted.
    FOkno.reset();
    FOkno = std::make_unique<TFormPublikujDaneNaSerwerzeWWW>(serwis);
    FOkno->UstawPartnerow(FRejestracja.get(), rozmiar);
    // A short client limit lets requests that fail or never finish end within the waits these
    // tests use.
    FOkno->Klient()->UstawLimitCzasu(2000);
    FKonce = 0;
    // Each end of a run bumps FKonce and keeps its result. Publikuj and the direct waits rely on
    // this counter, not on a signal spy.
    connect(FOkno.get(), &TFormPublikujDaneNaSerwerzeWWW::ZakonczonoPublikacje, this,
            [this](const BX_WynikPublikacji &w) {
                ++FKonce;
                FWynik = w;
            });
}

// Teardown runs in the reverse order of init. The publishing window goes first because it holds
// raw pointers to the registration and size windows. The temporary folder goes last, after the
// global data pointing into it has been cleared.
void TestPublikacja::cleanup()
{
    FOkno.reset();
    FRejestracja.reset();
    FKonto.reset();
    FRozmiar.reset();
    FSerwis.reset();
    FPowloka.reset();
    FKomunikaty.reset();
    WyczyscDaneOgolne();
    FKatalog.reset();
}

void TestPublikacja::Pokaz()
{
    FOkno->show();
    FOkno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FOkno.get()));
}

void TestPublikacja::WpiszKonto(const QString &login, const QString &haslo)
{
    // Ctrl+A then Delete empties the field first, so a second call replaces the account rather
    // than adding to it, as in stanIPrzelaczniki.
    KliknijKontrolke(FOkno->AdvEditLog);
    KlawiszWFokusie(Qt::Key_A, Qt::ControlModifier);
    KlawiszWFokusie(Qt::Key_Delete);
    PiszWFokusie(login);
    KlawiszWFokusie(Qt::Key_Tab);
    // The Tab order must lead from the name field straight to the password field, or the password
    // would be typed into another control.
    QCOMPARE(QApplication::focusWidget(), FOkno->AdvEditPass);
    KlawiszWFokusie(Qt::Key_A, Qt::ControlModifier);
    KlawiszWFokusie(Qt::Key_Delete);
    PiszWFokusie(haslo);
}

void TestPublikacja::Publikuj(int ms)
{
    // The count taken before the click makes this work for a second run in the same window, as
    // przerwanaPublikacja needs. While a run is going, the same click is the "Stop".
    const int przed = FKonce;
    KliknijKontrolke(FOkno->ButtonPublikuj);
    QVERIFY2(QTest::qWaitFor([&] { return FKonce > przed; }, ms), "the run did not end");
}

void TestPublikacja::CzekajNaZapytanie()
{
    // The spy listens only from here on, so it catches an end that comes after the click has
    // returned.
    QSignalSpy koniec(FOkno.get(), &TFormPublikujDaneNaSerwerzeWWW::ZakonczonoZapytanie);
    QVERIFY(koniec.wait(10000) || koniec.size() == 1);
}

void TestPublikacja::poPokazaniu()
{
    Pokaz();
    QCOMPARE(FOkno->windowTitle(), QStringLiteral("Publikacja danych w serwisie internetowym Rodzina Test"));
    QCOMPARE(FOkno->GroupBoxDane->title(), QStringLiteral(" Konto w serwisie Rodzina Test "));
    QCOMPARE(FOkno->GroupBoxPublikacja->title(), QStringLiteral(" Status strony w serwisie Rodzina Test "));
    // All six range boxes start on their first item and offer exactly two choices, the second
    // being "Wszystkie".
    for (QComboBox *zakres : {FOkno->AdvComboBoxAktualnosci, FOkno->AdvComboBoxKalendarium,
                              FOkno->AdvComboBoxBiogramy, FOkno->AdvComboBoxCiekawostki,
                              FOkno->AdvComboBoxGaleriePubliczne, FOkno->AdvComboBoxOdsylacze}) {
        QCOMPARE(zakres->currentIndex(), 0);
        QCOMPARE(zakres->count(), 2);
        QCOMPARE(zakres->itemText(1), QStringLiteral("Wszystkie"));
    }
    QCOMPARE(FOkno->AdvComboBoxAktualnosci->itemText(0),
             QStringLiteral("Tylko te, które nie zostały przeniesione do archiwum"));
    QCOMPARE(FOkno->AdvComboBoxOdsylacze->itemText(0), QStringLiteral("Tylko przeznaczone do publikacji"));
    QVERIFY(!FOkno->GroupBoxPostep->isVisible());
    QCOMPARE(FOkno->ButtonPublikuj->text(), QStringLiteral("Publikuj w serwisie"));
    QVERIFY(FOkno->ButtonPublikuj->isDefault());
    QCOMPARE(FOkno->AdvEditPass->echoMode(), QLineEdit::Password);
    QCOMPARE(FOkno->ProgressBarPostep->maximum(), 850);
    // Nothing is cut.
    QVERIFY(FOkno->width() >= 517 && FOkno->height() >= 502);
    // Beyond the fixed 517 by 502, the window must be at least as large as its layout's own
    // minimum hint.
    QVERIFY(FOkno->width() >= FOkno->minimumSizeHint().width());
    QVERIFY(FOkno->height() >= FOkno->minimumSizeHint().height());

    // Only an account name's characters get in, capitals in small.
    KliknijKontrolke(FOkno->AdvEditLog);
    // Traced through the filter: "KoWal ąScy_1" loses the space and the "ą", and its capitals
    // become small letters. The underscore and digit stay, giving "kowalscy_1".
    PiszWFokusie(QStringLiteral("KoWal ąScy_1"));
    QCOMPARE(FOkno->AdvEditLog->text(), QStringLiteral("kowalscy_1"));
    // A label's key reaches its range box.
    KlawiszWFokusie(Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), FOkno->AdvComboBoxBiogramy);
}

void TestPublikacja::sprawdzenieKonta_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<bool>("doSerwisu");

    const QString wypelnij = QStringLiteral("Wypełnij pole [Identyfikator] lub [Hasło]");
    // The first four rows are refused by the window itself, before any request. The last two pass
    // its checks and go to the service.
    QTest::newRow("bez nazwy") << "" << "tajne1" << QStringList{wypelnij} << false;
    QTest::newRow("bez hasła") << "kowalscy" << "" << QStringList{wypelnij} << false;
    QTest::newRow("hasło 5 znaków") << "kowalscy" << "tajne"
                                    << QStringList{QStringLiteral("Hasło powinno mieć więcej niż 6 znaków")} << false;
    // The expected text, including its double space, must match the window's message exactly.
    QTest::newRow("nazwa 3 znaki") << "kow" << "tajne1"
                                   << QStringList{QStringLiteral("Identyfikator powinien więcej niż  3 znaki")}
                                   << false;
    // Accepted by the window; the service knows no such account.
    QTest::newRow("nazwa 4 znaki, hasło 6") << "kowa" << "tajne1" << QStringList{QStringLiteral("Błąd logowania")}
                                            << true;
    QTest::newRow("konto serwisu") << "kowalscy" << "tajne1" << QStringList{kNiePublikowana} << true;
}

void TestPublikacja::sprawdzenieKonta()
{
    QFETCH(QString, login);
    QFETCH(QString, haslo);
    QFETCH(QStringList, komunikaty);
    QFETCH(bool, doSerwisu);
    Pokaz();
    WpiszKonto(login, haslo);
    KliknijKontrolke(FOkno->ButtonStan);
    if (doSerwisu)
        CzekajNaZapytanie();
    QCOMPARE(FKomunikaty->komunikaty, komunikaty);
    QCOMPARE(FSerwis->Zadania().size(), doSerwisu ? 1 : 0);
    if (doSerwisu) {
        QByteArray uzytkownik, haslo2;
        // Reading the credentials back from the one request shows that the service got exactly
        // what was typed, not a trimmed or altered form.
        QVERIFY(FSerwis->Zadania().first().Uwierzytelnienie(&uzytkownik, &haslo2));
        QCOMPARE(QString::fromLatin1(uzytkownik), login);
        QCOMPARE(QString::fromLatin1(haslo2), haslo);
    }
}

void TestPublikacja::stanIPrzelaczniki()
{
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    KliknijKontrolke(FOkno->ButtonStan);
    CzekajNaZapytanie();
    // Switching on shows the state the service is in afterwards.
    KliknijKontrolke(FOkno->Button3);
    CzekajNaZapytanie();
    QVERIFY(FSerwis->StanSerwisu());
    KliknijKontrolke(FOkno->Button4);
    CzekajNaZapytanie();
    QVERIFY(!FSerwis->StanSerwisu());
    QCOMPARE(FKomunikaty->komunikaty, QStringList({kNiePublikowana, kPublikowana, kNiePublikowana}));
    // Each switch request is followed by a fresh status request, which produces the second and
    // third messages.
    QCOMPARE(Opisy(), QStringList({"serwisstan", "aktywujserwis", "serwisstan", "deaktywujserwis", "serwisstan"}));

    // A refused account: the switch says so and asks for nothing more.
    FKomunikaty->komunikaty.clear();
    // Clearing the recorded requests here leaves only what the refused attempt sends, so the check
    // below sees its single request.
    FSerwis->WyczyscZadania();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("zlehaslo"));
    KliknijKontrolke(FOkno->Button3);
    CzekajNaZapytanie();
    QCOMPARE(FKomunikaty->komunikaty, QStringList{QStringLiteral("Błąd logowania")});
    QCOMPARE(Opisy(), QStringList{"aktywujserwis"});
    QVERIFY(!FSerwis->StanSerwisu());

    // A failed request shows nothing.
    FKomunikaty->komunikaty.clear();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    // The body says the site is active, but with code 500 the window ignores the body and shows no
    // message.
    FSerwis->Odpowiedz("katalog=serwisstan", 500, "SERWIS_AKTYWNY");
    KliknijKontrolke(FOkno->ButtonStan);
    CzekajNaZapytanie();
    QVERIFY(FKomunikaty->komunikaty.isEmpty());

    // While a request waits, the status buttons and publishing do nothing.
    FSerwis->WyczyscZadania();
    // Holding the status request keeps the window in its waiting state for as long as the test
    // needs.
    FSerwis->Wstrzymaj("katalog=serwisstan");
    KliknijKontrolke(FOkno->ButtonStan);
    QTRY_COMPARE(FSerwis->Wstrzymane(), 1);
    QVERIFY(FOkno->ZapytanieTrwa());
    KliknijKontrolke(FOkno->ButtonStan);
    KliknijKontrolke(FOkno->Button4);
    KliknijKontrolke(FOkno->ButtonPublikuj);
    // The pause gives any wrongly accepted click time to send a request. Only the held status
    // request may appear.
    QTest::qWait(200);
    QCOMPARE(Opisy(), QStringList{"serwisstan"});
    QVERIFY(!FOkno->PublikacjaTrwa());
    // Releasing the held request lets the window finish. Its single status message is the only one
    // of this block.
    FSerwis->Zwolnij();
    CzekajNaZapytanie();
    QVERIFY(!FOkno->ZapytanieTrwa());
    QCOMPARE(FKomunikaty->komunikaty, QStringList{kNiePublikowana});
}

void TestPublikacja::publikacjaJakUzytkownik()
{
    // Holding the upload of odsylacze.xml freezes the run part-way, so its running state can be
    // checked.
    FSerwis->Wstrzymaj("Glowny:odsylacze.xml");
    // The queued "Tak" answers the final question, which is why the page's address is opened
    // below.
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak};
    Pokaz();
    // Every biography, by keyboard: the label's key, then the next item.
    KlawiszWFokusie(Qt::Key_B, Qt::AltModifier);
    KlawiszWFokusie(Qt::Key_Down);
    QCOMPARE(FOkno->AdvComboBoxBiogramy->currentIndex(), 1);
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    KlawiszWFokusie(Qt::Key_Return);  // the default button

    // While it runs: "Stop", the settings locked, progress shown, no closing.
    QTRY_COMPARE(FSerwis->Wstrzymane(), 1);
    QVERIFY(FOkno->PublikacjaTrwa());
    QCOMPARE(FOkno->ButtonPublikuj->text(), QStringLiteral("Stop"));
    QVERIFY(FOkno->GroupBoxPostep->isVisible());
    QVERIFY(!FOkno->GroupBoxZakres->isEnabled());
    QVERIFY(!FOkno->GroupBoxDane->isEnabled());
    QVERIFY(!FOkno->GroupBoxPublikacja->isEnabled());
    QCOMPARE(FOkno->LabelTemat->text(), QStringLiteral("Odsyłacze"));
    // At the held file the window shows section "Odsyłacze", item 5 of 5 and progress 690 of 850.
    QCOMPARE(FOkno->LabelElement->text(), QStringLiteral("5 z 5"));
    QCOMPARE(FOkno->ProgressBarPostep->value(), 690);
    // Escape, closing the window and pressing Button1 are all ignored while the run goes on. The
    // window is still visible afterwards.
    KlawiszWFokusie(Qt::Key_Escape);
    FOkno->close();
    KliknijKontrolke(FOkno->Button1);
    QVERIFY(FOkno->isVisible());

    const int przed = FKonce;
    FSerwis->Zwolnij();
    QVERIFY(QTest::qWaitFor([&] { return FKonce > przed; }, 30000));
    // The run counts as sent even though some links and a photo could not go. Those are listed in
    // the closing question, not in a message.
    QCOMPARE(FWynik.Stan, StanPublikacji::Wyslano);
    QVERIFY2(FKomunikaty->komunikaty.isEmpty(), qPrintable(FKomunikaty->komunikaty.join('\n')));
    QCOMPARE(FKomunikaty->pytania,
             QStringList{QStringLiteral("Nie wszystkie dane zostały przesłane na serwer. Nie udało się przesłać:\n")
                         + fikstura_publikacji::OdsylaczeBezPliku(Baza()).join(QLatin1Char('\n')) + QLatin1Char('\n')
                         + kZdjecieBezKopii
                         + QStringLiteral("\n\nCzy chcesz przejść na stronę:\nhttp://kowalscy.rodzina.test")});
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl(QStringLiteral("http://kowalscy.rodzina.test"))});
    QVERIFY(Opisy().contains("Odsylacze:ANNA.rvf"));
    // The last request of a finished run is the Usun request for plikiok.txt.
    QCOMPARE(Opisy().last(), QStringLiteral("Usun:plikiok.txt"));
    QVERIFY(FSerwis->Pliki("Glowny").contains("ustawienia.php"));

    // At rest again, ready for the next run; the window closes.
    QCOMPARE(FOkno->ButtonPublikuj->text(), QStringLiteral("Publikuj"));
    QVERIFY(!FOkno->GroupBoxPostep->isVisible());
    QVERIFY(FOkno->GroupBoxZakres->isEnabled() && FOkno->GroupBoxDane->isEnabled()
            && FOkno->GroupBoxPublikacja->isEnabled());
    // After the run the bar rests at its maximum of 850.
    QCOMPARE(FOkno->ProgressBarPostep->value(), 850);
    KliknijKontrolke(FOkno->Button1);
    QVERIFY(!FOkno->isVisible());
}

void TestPublikacja::stopWTrakcie()
{
    FSerwis->Wstrzymaj("Glowny:kalendarium.xml");
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    KliknijKontrolke(FOkno->ButtonPublikuj);
    QTRY_COMPARE(FSerwis->Wstrzymane(), 1);

    // The folder has grown past the limit meanwhile: "Stop" measures nothing
    // and asks nothing, it stops.
    QVERIFY(DuzyPlik(fikstura::Dokumenty(Baza()) + QStringLiteral("/plan rodu.pdf"), 60));
    // The flag records whether a size window appears at all while the run is stopped.
    bool rozmiarPokazany = false;
    NaOknie<TFormWielkoscKatalogu>([](TFormWielkoscKatalogu *) {}, &rozmiarPokazany);
    // The second click on the same button is the "Stop". The run must end within 2000 ms.
    KliknijKontrolke(FOkno->ButtonPublikuj);
    QVERIFY(QTest::qWaitFor([&] { return FKonce == 1; }, 2000));
    QVERIFY(!rozmiarPokazany);
    QCOMPARE(FKomunikaty->komunikaty, QStringList{kPrzerwana});
    QCOMPARE(FWynik.Stan, StanPublikacji::Przerwano);
    QVERIFY(FWynik.Zatrzymano);
    QVERIFY(!FRozmiar->isVisible());
    // The held upload is given up by the service's side.
    QTRY_COMPARE(FSerwis->Porzucone(), 1);
    QCOMPARE(Opisy().last(), QStringLiteral("Glowny:kalendarium.xml"));
    // After a further 200 ms the last request is still the held one, so nothing more was sent once
    // the run stopped.
    QTest::qWait(200);
    QCOMPARE(Opisy().last(), QStringLiteral("Glowny:kalendarium.xml"));

    QCOMPARE(FOkno->ButtonPublikuj->text(), QStringLiteral("Publikuj"));
    QVERIFY(FOkno->GroupBoxDane->isEnabled());
    KliknijKontrolke(FOkno->Button1);
    QVERIFY(!FOkno->isVisible());
}

void TestPublikacja::nieudanaListaSekcji()
{
    // A failing section list stops the whole run. The window reports it once, with the file and
    // the reason, and the end message's details say 7 files went before it.
    FSerwis->Odpowiedz("Glowny:biogramy.xml", 500, "", -1);
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    Publikuj();
    // Said once, with the file and why; the end says what went before.
    QCOMPARE(FKomunikaty->komunikaty, QStringList({kBlad, kPrzerwana}));
    QCOMPARE(FKomunikaty->szczegolyKomunikatow,
             QStringList({QStringLiteral("Plik: biogramy.xml\nPowód: Serwer odpowiedział kodem 500."),
                          QStringLiteral("Przed przerwaniem przesłano na serwer 7 plików.")}));
    // A stopped run asks no closing question, unlike a finished run with unsent files.
    QVERIFY(FKomunikaty->pytania.isEmpty());
    QCOMPARE(Opisy().last(), QStringLiteral("Glowny:biogramy.xml"));
    QVERIFY(!FOkno->PublikacjaTrwa());
    QVERIFY(FOkno->GroupBoxZakres->isEnabled());
}

void TestPublikacja::przerwanaPublikacja_data()
{
    QTest::addColumn<Przygotowanie>("usterka");
    QTest::addColumn<bool>("zatrzymaj");  // the run is stopped while the request waits
    QTest::addColumn<QString>("ostatnie");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<QStringList>("szczegoly");
    QTest::addColumn<bool>("tls");  // the service over https

    // Each fault takes both attempts of one run only.
    QTest::newRow("lista aktualności: kod 500")
        << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("Glowny:aktualnosci.xml", 500, "", 2); }) << false
        << "Glowny:aktualnosci.xml" << QStringList({kBlad, kPrzerwana})
        << QStringList({"Plik: aktualnosci.xml\nPowód: Serwer odpowiedział kodem 500.",
                        "Przed przerwaniem nie przesłano na serwer żadnego pliku."})
        << false;
    QTest::newRow("kanał RSS: zerwane połączenie")
        << Przygotowanie([](TSerwisTestowy &s) { s.Zerwij("Glowny:nowosci.xml", 2); }) << false
        << "Glowny:nowosci.xml" << QStringList({kBlad, kPrzerwana})
        << QStringList({"Plik: nowosci.xml\nPowód: Serwer zerwał połączenie.",
                        "Przed przerwaniem przesłano na serwer 1 plik."})
        << false;
    // In this row no fault is set; the request is held, and the test presses "Stop" while it
    // waits.
    QTest::newRow("Stop") << Przygotowanie([](TSerwisTestowy &s) { s.Wstrzymaj("Glowny:kalendarium.xml"); }) << true
                          << "Glowny:kalendarium.xml" << QStringList{kPrzerwana}
                          << QStringList{"Przed przerwaniem przesłano na serwer 2 pliki."} << false;
    // Over https the same faults are told the same way.
    QTest::newRow("https, kanał RSS: zerwane połączenie")
        << Przygotowanie([](TSerwisTestowy &s) { s.Zerwij("Glowny:nowosci.xml", 2); }) << false
        << "Glowny:nowosci.xml" << QStringList({kBlad, kPrzerwana})
        << QStringList({"Plik: nowosci.xml\nPowód: Serwer zerwał połączenie.",
                        "Przed przerwaniem przesłano na serwer 1 plik."})
        << true;
    // An answer that is not HTTP at all is reported with the same reason as a dropped connection.
    QTest::newRow("https, lista kalendarium: odpowiedź spoza HTTP")
        << Przygotowanie([](TSerwisTestowy &s) {
               s.OdpowiedzBezHttp("Glowny:kalendarium.xml", "220 FTP gotowy\r\n", 2);
           })
        << false << "Glowny:kalendarium.xml" << QStringList({kBlad, kPrzerwana})
        << QStringList({"Plik: kalendarium.xml\nPowód: Serwer zerwał połączenie.",
                        "Przed przerwaniem przesłano na serwer 2 pliki."})
        << true;
}

void TestPublikacja::przerwanaPublikacja()
{
    QFETCH(Przygotowanie, usterka);
    QFETCH(bool, zatrzymaj);
    QFETCH(QString, ostatnie);
    QFETCH(QStringList, komunikaty);
    QFETCH(QStringList, szczegoly);
    QFETCH(bool, tls);
    // Kept for the whole slot, for rows with and without TLS alike.
    const TZaufanieTestowe zaufanie;
    if (tls) {
        // The old window goes before the service it points at. A new window is then made from
        // settings carrying the TLS service's address, because a window copies its settings when
        // it is made.
        FOkno.reset();
        FSerwis = std::make_unique<TSerwisTestowy>(TSerwisTestowy::Szyfrowanie::Tls);
        QVERIFY(FSerwis->Dziala());
        FSerwis->UstawKonto("kowalscy", "tajne1");
        FUstawienia.AdresSerwisu = FSerwis->Adres();
        NoweOkno(FUstawienia, FRozmiar.get());
    }
    usterka(*FSerwis);
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    // For the "Stop" row the first click starts the run. The click inside Publikuj is then the
    // "Stop", and Publikuj waits for the end it causes.
    if (zatrzymaj) {
        KliknijKontrolke(FOkno->ButtonPublikuj);
        QTRY_COMPARE(FSerwis->Wstrzymane(), 1);
    }
    Publikuj();
    QCOMPARE(FWynik.Stan, StanPublikacji::Przerwano);
    QCOMPARE(FKomunikaty->komunikaty, komunikaty);
    QCOMPARE(FKomunikaty->szczegolyKomunikatow, szczegoly);
    QCOMPARE(Opisy().last(), ostatnie);

    // The Enter that closes the last message starts no new run.
    QVERIFY(!FOkno->ButtonPublikuj->isDefault());
    const qsizetype zadan = Opisy().size();
    // The run has ended, so this Return would reach a default button if one were set. FKonce
    // staying at 1 and no new request show that no run started.
    KlawiszWFokusie(Qt::Key_Return);
    QTest::qWait(300);
    QVERIFY(!FOkno->PublikacjaTrwa());
    QCOMPARE(FKonce, 1);
    QCOMPARE(Opisy().size(), zadan);

    // A run asked for goes, and "Publikuj" is the default again after it.
    Publikuj();
    QCOMPARE(FWynik.Stan, StanPublikacji::Wyslano);
    QVERIFY(FOkno->ButtonPublikuj->isDefault());
    QVERIFY(FSerwis->Pliki("Usun").contains("plikiok.txt"));
}

void TestPublikacja::nieprzeslanePliki()
{
    // The run goes on without the page, and its end says so.
    FSerwis->Odpowiedz("Glowny:historia.html", 500, "", -1);
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    Publikuj();
    QCOMPARE(FKomunikaty->komunikaty, QStringList{kBlad});
    QCOMPARE(FKomunikaty->szczegolyKomunikatow,
             QStringList{QStringLiteral("Plik: historia.html\nPowód: Serwer odpowiedział kodem 500.")});
    QCOMPARE(FKomunikaty->pytania,
             QStringList{QStringLiteral("Nie wszystkie dane zostały przesłane na serwer. Nie udało się przesłać:\n"
                                        "historia.html (Serwer odpowiedział kodem 500.)\n")
                         + fikstura_publikacji::OdsylaczeBezPliku(Baza()).join(QLatin1Char('\n')) + QLatin1Char('\n')
                         + kZdjecieBezKopii
                         + QStringLiteral("\n\nCzy chcesz przejść na stronę:\nhttp://kowalscy.rodzina.test")});
    // No answer was queued in this test, so the question is not answered "Tak" and no page is
    // opened.
    QVERIFY(FPowloka->otwarte.isEmpty());
    QCOMPARE(Opisy().last(), QStringLiteral("Usun:plikiok.txt"));
}

void TestPublikacja::bladPrzebiegu()
{
    // A list that cannot be read ends the run with what went wrong.
    const QString lista = fikstura_publikacji::Dane(Baza()) + QStringLiteral("ciekawostki.xml");
    // The file is replaced with an element that cannot be read as that list. The run stops after 3
    // files, the last request being kalendarium.xml.
    QVERIFY(ZapiszPlik(lista, "<Inne></Inne>"));
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    Publikuj();
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    QVERIFY2(FKomunikaty->komunikaty.first().startsWith(
                 QStringLiteral("Wystąpił błąd podczas przesyłania danych!\n\nNie można odczytać pliku: ") + lista),
             qPrintable(FKomunikaty->komunikaty.first()));
    QCOMPARE(FKomunikaty->szczegolyKomunikatow,
             QStringList{QStringLiteral("Przed przerwaniem przesłano na serwer 3 pliki.")});
    QCOMPARE(Opisy().last(), QStringLiteral("Glowny:kalendarium.xml"));
    QCOMPARE(FOkno->ButtonPublikuj->text(), QStringLiteral("Publikuj"));
}

void TestPublikacja::rozmiarPonad50MB()
{
    // The whole folder counts, not what would be sent: the big picture
    // belongs to a gallery that is not published.
    QVERIFY(DuzyPlik(fikstura_publikacji::Dane(Baza()) + QStringLiteral("galerie/")
                         + fikstura_publikacji::Zdjecie(4),
                     60));
    Pokaz();
    bool pokazane = false;
    int rozmiarWszystko = 0;
    // The handler reads the total the size window shows. The check below shows that window is
    // FRozmiar itself.
    NaOknie<TFormWielkoscKatalogu>([&](TFormWielkoscKatalogu *o) { rozmiarWszystko = o->RozmiarWszystkoMB; },
                                   &pokazane);
    KliknijKontrolke(FOkno->ButtonPublikuj);
    QVERIFY(pokazane);
    QCOMPARE(rozmiarWszystko, FRozmiar->RozmiarWszystkoMB);
    QCOMPARE(rozmiarWszystko, 60);
    QCOMPARE(FRozmiar->RozmiarDoPublikacjiMB, 0);
    QCOMPARE(FKomunikaty->komunikaty, QStringList{kRozmiar});
    // The size check comes before the account check. No account has been typed yet, and still the
    // only thing shown is the size message, with no request sent.
    QVERIFY(FSerwis->Zadania().isEmpty());
    QVERIFY(!FOkno->PublikacjaTrwa());

    // A window with no size window to show refuses all the same.
    FKomunikaty->komunikaty.clear();
    // No global size window exists, so a window made without one cannot fall back on it.
    QVERIFY(!FormWielkoscKatalogu);
    NoweOkno(FUstawienia, nullptr);
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    KliknijKontrolke(FOkno->ButtonPublikuj);
    QTest::qWait(200);
    QCOMPARE(FKomunikaty->komunikaty, QStringList{kRozmiar});
    QVERIFY(FSerwis->Zadania().isEmpty());
    QVERIFY(!FOkno->PublikacjaTrwa());
    // A refusal before the run starts emits no end signal.
    QCOMPARE(FKonce, 0);
}

void TestPublikacja::zakresRaportuRozmiaru()
{
    // Every run, however it ends, leaves its ranges to the size report, and
    // the main menu's report counts under them: after a run that sent every
    // biography, every biography is to be published there.
    auto glowne = std::make_unique<TFormMainStart>(QStringList());
    // The main window is given FRozmiar, so the menu's report and the publishing window share the
    // one size window.
    glowne->UstawPartnerow({.RozmiarKatalogu = FRozmiar.get()});
    glowne->show();
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    KatalogDanych = fikstura_publikacji::Dane(Baza());
    // The biographies' cells of the report the menu opens, after "Oblicz".
    auto biogramyZMenu = [&] {
        QStringList komorki;
        // The handler is set up before the menu entry is chosen. It presses "Oblicz" and reads the
        // Biogramy row: column 1 holds all of the section, column 2 what is to be published.
        NaOknie<TFormWielkoscKatalogu>([&](TFormWielkoscKatalogu *okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            KliknijKontrolke(okno->findChild<QPushButton *>(QStringLiteral("Button2")));
            auto *tabela = okno->findChild<QTableWidget *>(QStringLiteral("ListView1"));
            const int wiersz = int(NazwyDzialow().indexOf(QStringLiteral("Biogramy")));
            komorki << tabela->item(wiersz, 1)->text() << tabela->item(wiersz, 2)->text();
        });
        if (!WybierzZMenu(glowne.get(), QStringLiteral("Plik1"), QStringLiteral("Rozmiarkatalogudanych1")))
            qWarning("the menu entry is not there");
        return komorki;
    };
    // "Anna" is not marked: under the marked entries alone the biographies
    // to be published are fewer than all.
    const BX_RozmiarKatalogu oznaczone = ObliczRozmiarKatalogu({KatalogDanych, BX_ZakresyDanych(), nullptr});
    const BX_RozmiarDzialu &bio = oznaczone.Dzialy.at(NazwyDzialow().indexOf(QStringLiteral("Biogramy")));
    QVERIFY(bio.DoPublikacjiKB < bio.WszystkoKB);
    const QString wszystkie = TekstKB(bio.WszystkoKB, SeparatorTysiecy);
    const QString tylkoOznaczone = TekstKB(bio.DoPublikacjiKB, SeparatorTysiecy);
    QCOMPARE(biogramyZMenu(), QStringList({wszystkie, tylkoOznaczone}));

    // The publishing window shown, the biographies' range chosen by keyboard
    // (the label's key, then the item above or below) and the account typed.
    auto przygotujPublikacje = [&](Qt::Key klawisz, const QString &haslo) {
        Pokaz();
        KlawiszWFokusie(Qt::Key_B, Qt::AltModifier);
        KlawiszWFokusie(klawisz);
        WpiszKonto(QStringLiteral("kowalscy"), haslo);
    };

    // A run that sends every biography.
    przygotujPublikacje(Qt::Key_Down, QStringLiteral("tajne1"));
    // Down from the first item selects ZakresWszystkie.
    QCOMPARE(FOkno->AdvComboBoxBiogramy->currentIndex(), ZakresWszystkie);
    Publikuj();
    QCOMPARE(FWynik.Stan, StanPublikacji::Wyslano);
    KliknijKontrolke(FOkno->Button1);
    QCOMPARE(biogramyZMenu(), QStringList({wszystkie, wszystkie}));

    // The next run, with the marked ones only, is refused for a wrong
    // password; the report follows its ranges all the same.
    przygotujPublikacje(Qt::Key_Up, QStringLiteral("tajne"));
    QCOMPARE(FOkno->AdvComboBoxBiogramy->currentIndex(), ZakresTylkoOznaczone);
    KliknijKontrolke(FOkno->ButtonPublikuj);
    QCOMPARE(FKomunikaty->komunikaty.last(), QStringLiteral("Hasło powinno mieć więcej niż 6 znaków"));
    QVERIFY(!FOkno->PublikacjaTrwa());
    KliknijKontrolke(FOkno->Button1);
    // The report goes back to all against only marked entries, following the refused run's ranges
    // rather than the last run that sent data.
    QCOMPARE(biogramyZMenu(), QStringList({wszystkie, tylkoOznaczone}));
    // The main window goes before cleanup destroys FRozmiar, which it still points at.
    glowne.reset();
}

void TestPublikacja::adresBezSzyfrowania()
{
    // The account goes nowhere in clear text: neither a run nor a status
    // request starts, the message names the setting, and nothing reaches the
    // service, which here takes whatever the program sends to any address.
    TPosrednikTestowy posrednik(*FSerwis);
    BX_UstawieniaSerwisu jawny = FUstawienia;
    jawny.AdresSerwisu = QStringLiteral("http://serwis.velmora.invalid/");
    NoweOkno(jawny, FRozmiar.get());
    const QString blad = QStringLiteral(
        "Adres serwisu „http://serwis.velmora.invalid/” nie zaczyna się od https://, a tylko takim adresem "
        "nazwa konta i hasło przechodzą przez sieć zaszyfrowane. Nic nie zostało wysłane.\n\n"
        "Popraw ustawienie [Serwis] AdresSerwisu w pliku ustawień programu (velmora.ini).");
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    // Each of the four buttons is refused at once, before a run or a status request starts.
    for (QPushButton *przycisk : {FOkno->ButtonPublikuj, FOkno->ButtonStan, FOkno->Button3, FOkno->Button4}) {
        KliknijKontrolke(przycisk);
        QVERIFY(!FOkno->PublikacjaTrwa());
        QVERIFY(!FOkno->ZapytanieTrwa());
    }
    QTest::qWait(200);
    QCOMPARE(FKomunikaty->komunikaty, QStringList({blad, blad, blad, blad}));
    QVERIFY(FKomunikaty->pytania.isEmpty());
    QCOMPARE(FKonce, 0);
    // The client has no request in flight, and the service below has seen none.
    QCOMPARE(FOkno->Klient()->Trwajace(), 0);
    QCOMPARE(Opisy(), QStringList());
    QVERIFY(FOkno->GroupBoxZakres->isEnabled());
}

void TestPublikacja::odpowiedzBezKonca()
{
    // The service answers the calendar list a byte at a time: the run does
    // not hang, it ends with the upload's error shown.
    FSerwis->OdpowiadajBezKonca("Glowny:kalendarium.xml", TSerwisTestowy::BezKonca::Kapie, 100, -1);
    // The limits are set after the window is made, so they replace the defaults NoweOkno gave its
    // client. With them, the dripping answer ends the run well inside Publikuj's 10000 ms.
    BX_LimityKlienta limity;
    limity.TerminMs = 500;
    limity.TerminNaMBMs = 0;
    FOkno->Klient()->UstawLimity(limity);
    Pokaz();
    WpiszKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    Publikuj(10000);
    QCOMPARE(FWynik.Stan, StanPublikacji::Przerwano);
    QCOMPARE(FKomunikaty->komunikaty, QStringList({kBlad, kPrzerwana}));
    QVERIFY(FKomunikaty->pytania.isEmpty());
    // The run stops at the calendar list and sends nothing after it.
    QCOMPARE(Opisy().last(), QStringLiteral("Glowny:kalendarium.xml"));
    QVERIFY(!FOkno->PublikacjaTrwa());
    QCOMPARE(FOkno->ButtonPublikuj->text(), QStringLiteral("Publikuj"));
    KliknijKontrolke(FOkno->Button1);
    QVERIFY(!FOkno->isVisible());
}

void TestPublikacja::utworzNowe()
{
    Pokaz();
    bool pokazane = false;
    NaOknie<TFormRejestracjaKonta>([](TFormRejestracjaKonta *) {}, &pokazane);
    // Button2 opens the registration window. The handler only records that it appeared.
    KliknijKontrolke(FOkno->Button2);
    QVERIFY(pokazane);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPublikacja)
#include "test_publikacja.moc"
