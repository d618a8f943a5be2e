// The account-creation window and the account-data window, driven as a user
// drives them, against the local stand-in of the hosting service.

#include "publish/KontoDane.h"
#include "publish/RejestracjaWSerwisie.h"
#include "publish/rdzen/PlikiSerwisu.h"
#include "shared_ui/Daneogolne.h"
#include "store/PlikIni.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/SerwisTestowy.h"
#include "wspolne/Srodowisko.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The account-data window on a system without a printer.
class KontoBezDrukarki final : public TFormInformacjaKonto
{
public:
    using TFormInformacjaKonto::TFormInformacjaKonto;

protected:
    // Reporting no printer here makes the window behave the same on every test machine, whether or
    // not a printer is installed there; both printing tests build this subclass instead of the
    // plain window.
    bool JestDrukarka() const override { return false; }
};

}  // namespace

// QtTest runs init before and cleanup after every test slot, and for each data row of hasla, so
// each test gets a fresh service, fresh windows and no stored identifier.
class TestKonto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void poPokazaniu();
    void wlaczanieIPodglad();
    void utworzenie();
    void kontoJuzIstnieje();
    void nazwaZajetaIBlad();
    void hasla_data();
    // Runs once per row of hasla_data, each time on freshly built windows.
    void hasla();
    void anulowanieWTrakcie();
    void adresBezSzyfrowania();
    void regulamin();
    void linieDanychKonta();
    void drukowanieBezDrukarki();
    void drukowanieDoPliku();
    void ustawieniaDrukarki();

private:
    void Pokaz();
    // Ticks the terms and fills every field by keyboard, in tab order.
    void Wypelnij(const QString &nazwa, const QString &haslo, const QString &powtorz);
    // Presses "Utwórz konto" and waits until the answer has been handled.
    void Utworz();
    // The same when the answer shows the account-data window: its lines.
    QStringList UtworzIPokazKonto();

    // Fields are destroyed in reverse order, so the registration window goes before the
    // account-data window it was handed and before the service it talks to.
    SrodowiskoTestowe FSrodowisko;
    BX_UstawieniaSerwisu FUstawienia;
    std::unique_ptr<TSerwisTestowy> FSerwis;
    std::unique_ptr<TFormInformacjaKonto> FKonto;
    std::unique_ptr<TFormRejestracjaKonta> FOkno;
};

void TestKonto::init()
{
    // The service is built first because its address goes into the settings that both windows are
    // constructed from.
    FSerwis = std::make_unique<TSerwisTestowy>();
    FUstawienia.AdresSerwisu = FSerwis->Adres();
    FUstawienia.DomenaSerwisu = QStringLiteral("rodzina.test");
    FUstawienia.NazwaSerwisu = QStringLiteral("Rodzina Test");
    FKonto = std::make_unique<TFormInformacjaKonto>(FUstawienia.NazwaSerwisu);
    FOkno = std::make_unique<TFormRejestracjaKonta>(FUstawienia);
    // The registration window gets the account-data window's address here; the tests read that
    // window's lines after a reply has been handled.
    FOkno->UstawPartnerow(FKonto.get());
    // Caps each request at 2000 ms, well under the 10000 ms that Utworz and UtworzIPokazKonto
    // wait, so a silent service ends a test by timeout instead of hanging it.
    FOkno->Klient()->UstawLimitCzasu(2000);
    // Points the settings file at the test environment's own directory, so utworzenie and
    // adresBezSzyfrowania read and compare a file no other run has touched.
    PlikUstawien = FSrodowisko.konfiguracja() + QStringLiteral("/velmora.ini");
    IdentyfikatorInstalacji.clear();
}

void TestKonto::cleanup()
{
    // The registration window is dropped first because it holds FKonto's address; the service goes
    // last so it outlives anything still connected to it.
    FOkno.reset();
    FKonto.reset();
    FSerwis.reset();
    // Clearing both values stops a file path or identifier set in one test from leaking into the
    // next.
    PlikUstawien.clear();
    IdentyfikatorInstalacji.clear();
}

// Keyboard helpers act on the focus widget, which only receives input once the window is active,
// so every keyboard-driven test starts here.
void TestKonto::Pokaz()
{
    FOkno->show();
    FOkno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FOkno.get()));
}

void TestKonto::Wypelnij(const QString &nazwa, const QString &haslo, const QString &powtorz)
{
    Pokaz();
    // The terms box must hold focus at first show; Space then ticks it, and that enables the
    // fields the Tabs below move through.
    QCOMPARE(QApplication::focusWidget(), FOkno->CheckBoxAkceptuj);
    KlawiszWFokusie(Qt::Key_Space);
    KlawiszWFokusie(Qt::Key_Tab);
    PiszWFokusie(nazwa);
    KlawiszWFokusie(Qt::Key_Tab);
    PiszWFokusie(QStringLiteral("Kowalscy"));
    KlawiszWFokusie(Qt::Key_Tab);
    PiszWFokusie(QStringLiteral("Jan Kowalski"));
    KlawiszWFokusie(Qt::Key_Tab);
    PiszWFokusie(QStringLiteral("Łódź"));
    KlawiszWFokusie(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FOkno->AdvComboBoxWoj);
    // From "brak" at index 0, eleven Down presses land on index 11; the request later carries it
    // without the trailing space.
    for (int i = 0; i < 11; ++i)  // "pomorskie "
        KlawiszWFokusie(Qt::Key_Down);
    KlawiszWFokusie(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FOkno->AdvEditEMail);  // "Państwo" is passed by
    PiszWFokusie(QStringLiteral("jan.kowalski@poczta.test"));
    KlawiszWFokusie(Qt::Key_Tab);
    PiszWFokusie(haslo);
    KlawiszWFokusie(Qt::Key_Tab);
    PiszWFokusie(powtorz);
}

// The spy is made before the click, so a finish signal sent during the click itself is still
// counted.
void TestKonto::Utworz()
{
    QSignalSpy koniec(FOkno.get(), &TFormRejestracjaKonta::ZakonczonoTworzenie);
    KliknijKontrolke(FOkno->ButtonUtworz);
    // If the signal came before wait started, wait times out and returns false, so the count of 1
    // is what passes the check then.
    QVERIFY(koniec.wait(10000) || koniec.size() == 1);
}

// The handler is registered before the click, so a window shown while the reply is handled is
// caught and its lines copied at that moment.
QStringList TestKonto::UtworzIPokazKonto()
{
    QStringList linie;
    bool bylo = false;
    NaOknieGdyPokaze<TFormInformacjaKonto>([&](TFormInformacjaKonto *o) { linie = o->Linie(); }, &bylo);
    Utworz();
    // On timeout the method warns and returns an empty list, so the caller's comparison fails and
    // prints what was missing.
    if (!QTest::qWaitFor([&] { return bylo; }, 10000))
        qWarning("the account-data window did not show");
    return linie;
}

// Checks the window as first shown: every input and the button are disabled until the terms are
// ticked, and the preview shows the placeholder account name.
void TestKonto::poPokazaniu()
{
    Pokaz();
    QCOMPARE(FOkno->windowTitle(), QStringLiteral("Tworzenie nowego konta w serwisie internetowym Rodzina Test"));
    QCOMPARE(FOkno->LabelSubdomena->text(), QStringLiteral("http://www.NAZWAKONTA.rodzina.test"));
    QVERIFY(!FOkno->CheckBoxAkceptuj->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{
             FOkno->AdvEditSubdomena, FOkno->AdvEditRodzina, FOkno->AdvEditNazwisko, FOkno->AdvEditMiejscowosc,
             FOkno->AdvComboBoxWoj, FOkno->AdvEditPanstwo, FOkno->AdvEditEMail, FOkno->AdvEditHaslo,
             FOkno->AdvEditHasloPowtorz})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(!FOkno->ButtonUtworz->isEnabled());
    QCOMPARE(FOkno->AdvEditPanstwo->text(), QStringLiteral("Polska"));
    QCOMPARE(FOkno->AdvComboBoxWoj->count(), 17);
    QCOMPARE(FOkno->AdvComboBoxWoj->currentText(), QStringLiteral("brak"));
    // The last of the 17 entries keeps a trailing space in the list.
    QCOMPARE(FOkno->AdvComboBoxWoj->itemText(16), QStringLiteral("zachodniopomorskie "));
    QCOMPARE(FOkno->AdvEditHaslo->echoMode(), QLineEdit::Password);
    QCOMPARE(FOkno->AdvEditHasloPowtorz->echoMode(), QLineEdit::Password);
    // Nothing is cut: the window holds its layout and the longest preview.
    QVERIFY(FOkno->width() >= 549 && FOkno->height() >= 367);
    QVERIFY(FOkno->width() >= FOkno->minimumSizeHint().width());
    QVERIFY(FOkno->height() >= FOkno->minimumSizeHint().height());
}

// Covers how the inputs are filtered, the live preview, and what enables the button.
void TestKonto::wlaczanieIPodglad()
{
    Pokaz();
    KlawiszWFokusie(Qt::Key_Space);
    QVERIFY(FOkno->AdvEditSubdomena->isEnabled());
    QVERIFY(FOkno->AdvComboBoxWoj->isEnabled());
    KlawiszWFokusie(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FOkno->AdvEditSubdomena);

    // Only the account name's characters get in; capitals go in small.
    PiszWFokusie(QStringLiteral("KoWv-1ą Q"));
    // Traced: K→k, o stays, W→w, v dropped, - and 1 stay, ą dropped, space dropped, Q dropped,
    // giving "kow-1".
    QCOMPARE(FOkno->AdvEditSubdomena->text(), QStringLiteral("kow-1"));
    KlawiszWFokusie(Qt::Key_A, Qt::ControlModifier);
    KlawiszWFokusie(Qt::Key_Backspace);
    // With the name emptied, the preview falls back to the placeholder.
    QCOMPARE(FOkno->LabelSubdomena->text(), QStringLiteral("http://www.NAZWAKONTA.rodzina.test"));
    PiszWFokusie(QStringLiteral("k"));
    QCOMPARE(FOkno->LabelSubdomena->text(), QStringLiteral("http://www.k.rodzina.test"));
    PiszWFokusie(QStringLiteral("ow"));
    QCOMPARE(FOkno->LabelSubdomena->text(), QStringLiteral("http://www.kow.rodzina.test"));
    PiszWFokusie(QStringLiteral("alscy_nowakowie_zz12345"));
    // Input stops at 20 characters, however many more typed characters would pass the filter.
    QCOMPARE(FOkno->AdvEditSubdomena->text().size(), 20);

    // Three characters keep the button off, four with every field filled turn it on.
    KlawiszWFokusie(Qt::Key_A, Qt::ControlModifier);
    PiszWFokusie(QStringLiteral("kow"));
    const std::initializer_list<std::pair<QLineEdit *, const char *>> pola{
        {FOkno->AdvEditRodzina, "Kowalscy"},         {FOkno->AdvEditNazwisko, "Jan"},
        {FOkno->AdvEditMiejscowosc, "Ełk"},          {FOkno->AdvEditEMail, "Vera+@Poczta.test"},
        {FOkno->AdvEditHaslo, "sekret"},             {FOkno->AdvEditHasloPowtorz, "sekre"}};
    for (const auto &[pole, tekst] : pola) {
        KliknijKontrolke(pole);
        PiszWFokusie(QString::fromUtf8(tekst));
    }
    QCOMPARE(FOkno->AdvEditEMail->text(), QStringLiteral("vera@poczta.test"));
    QVERIFY(!FOkno->ButtonUtworz->isEnabled());
    PiszWFokusie(QStringLiteral("t"));  // the repeated password reaches 6 characters
    // Both passwords now read "sekret", yet the three-letter name alone still keeps the button
    // off.
    QVERIFY(!FOkno->ButtonUtworz->isEnabled());
    KliknijKontrolke(FOkno->AdvEditSubdomena);
    KlawiszWFokusie(Qt::Key_End);
    PiszWFokusie(QStringLiteral("a"));
    // Appending "a" makes the name "kowa", four characters, and only that change turns the button
    // on.
    QVERIFY(FOkno->ButtonUtworz->isEnabled());

    // The country is not needed.
    KliknijKontrolke(FOkno->AdvEditPanstwo);
    KlawiszWFokusie(Qt::Key_A, Qt::ControlModifier);
    KlawiszWFokusie(Qt::Key_Delete);
    QVERIFY(FOkno->AdvEditPanstwo->text().isEmpty());
    QVERIFY(FOkno->ButtonUtworz->isEnabled());

    // Without the terms accepted the inputs keep their text but nothing can be sent.
    KliknijKontrolke(FOkno->CheckBoxAkceptuj);
    QVERIFY(!FOkno->AdvEditSubdomena->isEnabled());
    QCOMPARE(FOkno->AdvEditSubdomena->text(), QStringLiteral("kowa"));
    QVERIFY(!FOkno->ButtonUtworz->isEnabled());
    // Return with the button disabled must not send anything; the 100 ms wait gives a stray
    // request time to reach the service.
    KlawiszWFokusie(Qt::Key_Return);
    QTest::qWait(100);
    QVERIFY(FSerwis->Zadania().isEmpty());
}

// A full successful creation: checks what is sent, the stored identifier, the lines shown, and the
// window state afterwards.
void TestKonto::utworzenie()
{
    Wypelnij(QStringLiteral("kowalscy"), QStringLiteral("Tajne123"), QStringLiteral("Tajne123"));
    const QStringList linie = UtworzIPokazKonto();

    QCOMPARE(FSerwis->Zadania().size(), 1);
    const ZadanieHttp &z = FSerwis->Zadania().first();
    QCOMPARE(z.Cel, QByteArray("/rejestracja.php"));
    // No Authorization header: creating an account sends no credentials.
    QCOMPARE(z.IleNaglowkow("Authorization"), 0);
    QCOMPARE(z.Pole("FOLDER"), QByteArray("kowalscy"));
    QCOMPARE(z.Pole("NAME"), QByteArray("Jan Kowalski"));
    QCOMPARE(z.Pole("EMAIL"), QByteArray("jan.kowalski@poczta.test"));
    QCOMPARE(z.Pole("PASS"), QByteArray("Tajne123"));
    QCOMPARE(z.Pole("RODZINA"), QByteArray("Kowalscy"));
    QCOMPARE(z.Pole("MIEJSCOWOSC"), QStringLiteral("Łódź").toUtf8());
    // The trailing space of the chosen entry is gone in the sent value.
    QCOMPARE(z.Pole("WOJ"), QByteArray("pomorskie"));
    QCOMPARE(z.Pole("PANSTWO"), QByteArray("Polska"));
    // The installation's identifier is made once and kept in the settings file.
    PlikIni ini(PlikUstawien);
    QVERIFY(ini.Wczytaj());
    const QString id = ini.CzytajTekst(QStringLiteral("Serwis"), QStringLiteral("IdentyfikatorInstalacji"), QString());
    // The identifier stored in section Serwis is 36 characters long, and the same value is sent as
    // ID_PROGRAM.
    QCOMPARE(id.size(), 36);
    QCOMPARE(z.Pole("ID_PROGRAM"), id.toLatin1());

    QCOMPARE(linie, (QStringList{QStringLiteral("Utworzono nowe konto w serwisie."), QString(),
                                 QStringLiteral("Dane konta:"), QString(),
                                 QStringLiteral("Hasło do konta: ustawione (nie jest wyświetlane)"),
                                 QStringLiteral("Nazwa konta: kowalscy"),
                                 QStringLiteral("Strona www: http://www.kowalscy.rodzina.test"), QString()}));
    // The account-data lines only say a password is set; the password text itself never appears in
    // them.
    QVERIFY(!linie.join(QLatin1Char('\n')).contains(QLatin1String("Tajne123")));
    QCOMPARE(FKonto->windowTitle(), QStringLiteral("Dane o koncie w serwisie Rodzina Test"));

    // One account a program run: the button stays hidden, even when the window shows again.
    QVERIFY(FOkno->isVisible());
    QVERIFY(FOkno->ButtonUtworz->isHidden());
    FOkno->hide();
    Pokaz();
    // Showing the window again empties the account name, and the button stays hidden.
    QVERIFY(FOkno->AdvEditSubdomena->text().isEmpty());
    QVERIFY(FOkno->ButtonUtworz->isHidden());
}

void TestKonto::kontoJuzIstnieje()
{
    // This reply names an existing account, nowak, whose name replaces the typed "kowalscy" in the
    // lines shown.
    FSerwis->OdpowiedzRejestracji("MSG_100FLD_nowak#");
    NagrywaczKomunikatow komunikaty;
    Wypelnij(QStringLiteral("kowalscy"), QStringLiteral("Tajne123"), QStringLiteral("Tajne123"));
    const QStringList linie = UtworzIPokazKonto();
    QCOMPARE(linie, LinieKontaIstniejacego(FUstawienia, QStringLiteral("nowak")));
    QCOMPARE(linie.at(5), QStringLiteral("Strona www: http://www.nowak.rodzina.test"));
    // Unlike a new account, no message box appears and the button stays visible and enabled, so
    // another account can still be made.
    QVERIFY(komunikaty.komunikaty.isEmpty());
    QVERIFY(FOkno->ButtonUtworz->isVisible());
    QVERIFY(FOkno->ButtonUtworz->isEnabled());
}

void TestKonto::nazwaZajetaIBlad()
{
    NagrywaczKomunikatow komunikaty;
    // This reply means the name is taken: one message appears and the account-data window stays
    // empty.
    FSerwis->OdpowiedzRejestracji("MSG_110");
    Wypelnij(QStringLiteral("kowalscy"), QStringLiteral("Tajne123"), QStringLiteral("Tajne123"));
    Utworz();
    QCOMPARE(komunikaty.komunikaty,
             QStringList{QStringLiteral("Nazwa konta jest już zajęta. Zmień nazwę i spróbuj ponownie!")});
    QVERIFY(FKonto->Linie().join(QString()).isEmpty());

    // A failed request shows nothing and leaves the window ready to try again.
    FSerwis->Odpowiedz("rejestracja", 500, "MSG_000");
    Utworz();
    QCOMPARE(komunikaty.komunikaty.size(), 1);
    QVERIFY(FOkno->ButtonUtworz->isEnabled());
    QCOMPARE(FSerwis->Zadania().size(), 2);
}

// zadan is how many requests should reach the service; a rejected password sends none.
void TestKonto::hasla_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<QString>("powtorz");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<int>("zadan");
    QTest::newRow("różne") << "sekret1" << "sekret2" << QStringList{QStringLiteral("Hasła muszą być takie same!")} << 0;
    QTest::newRow("z nazwą konta") << "kowalscy1" << "kowalscy1"
                                   << QStringList{QStringLiteral("Hasło nie może zawierać nazwy konta!")} << 0;
    // The name check is case-sensitive: "Kowalscy1" does not count as containing "kowalscy", so
    // the request goes out.
    QTest::newRow("nazwa wielką literą") << "Kowalscy1" << "Kowalscy1" << QStringList() << 1;
}

void TestKonto::hasla()
{
    QFETCH(QString, haslo);
    QFETCH(QString, powtorz);
    QFETCH(QStringList, komunikaty);
    QFETCH(int, zadan);
    NagrywaczKomunikatow nagrywacz;
    FSerwis->OdpowiedzRejestracji("");
    Wypelnij(QStringLiteral("kowalscy"), haslo, powtorz);
    // Only when a request is expected is there a finish signal to wait for; rejected rows just
    // click and allow 100 ms for the message.
    if (zadan > 0) {
        Utworz();
    } else {
        KliknijKontrolke(FOkno->ButtonUtworz);
        QTest::qWait(100);
    }
    QCOMPARE(nagrywacz.komunikaty, komunikaty);
    QCOMPARE(FSerwis->Zadania().size(), zadan);
}

void TestKonto::anulowanieWTrakcie()
{
    NagrywaczKomunikatow komunikaty;
    // The service holds the request unanswered, so the window is still waiting when Anuluj is
    // pressed.
    FSerwis->Wstrzymaj("rejestracja");
    Wypelnij(QStringLiteral("kowalscy"), QStringLiteral("Tajne123"), QStringLiteral("Tajne123"));
    QSignalSpy koniec(FOkno.get(), &TFormRejestracjaKonta::ZakonczonoTworzenie);
    KliknijKontrolke(FOkno->ButtonUtworz);
    // Waits until the held request has actually reached the service before checking the waiting
    // state.
    QTRY_COMPARE(FSerwis->Wstrzymane(), 1);
    // The window answers while the service is silent; "Anuluj" ends the wait.
    QVERIFY(FOkno->Trwa());
    QVERIFY(!FOkno->ButtonUtworz->isEnabled());
    KliknijKontrolke(FOkno->Button1);
    QVERIFY(!FOkno->isVisible());
    // Cancelling still emits the finish signal once, and the service sees its held connection
    // dropped.
    QTRY_COMPARE(koniec.size(), 1);
    QTRY_COMPARE(FSerwis->Porzucone(), 1);
    QVERIFY(komunikaty.komunikaty.isEmpty());
    QVERIFY(!FOkno->Trwa());
}

void TestKonto::adresBezSzyfrowania()
{
    // A new account's password goes nowhere in clear text; the settings file
    // is left as it was.
    BX_UstawieniaSerwisu jawny = FUstawienia;
    jawny.AdresSerwisu = QStringLiteral("http://serwis.velmora.invalid/");
    FOkno = std::make_unique<TFormRejestracjaKonta>(jawny);
    FOkno->UstawPartnerow(FKonto.get());
    NagrywaczKomunikatow komunikaty;
    Wypelnij(QStringLiteral("kowalscy"), QStringLiteral("Tajne123"), QStringLiteral("Tajne123"));
    // A snapshot taken before the click proves afterwards that the settings file is byte-for-byte
    // unchanged.
    const QByteArray ustawienia = CzytajPlik(PlikUstawien);
    KliknijKontrolke(FOkno->ButtonUtworz);
    QTest::qWait(100);
    const QString blad = BladAdresuSerwisu(jawny.AdresSerwisu);
    // The error names the settings key, so the user knows which entry to correct.
    QVERIFY(blad.contains(QStringLiteral("[Serwis] AdresSerwisu")));
    QCOMPARE(komunikaty.komunikaty, QStringList{blad});
    QVERIFY(!FOkno->Trwa());
    QCOMPARE(FOkno->Klient()->Trwajace(), 0);
    QVERIFY(FOkno->ButtonUtworz->isEnabled());
    // The identifier is not created when sending is refused, so nothing is written to the settings
    // file.
    QVERIFY(IdentyfikatorInstalacji.isEmpty());
    QCOMPARE(CzytajPlik(PlikUstawien), ustawienia);
}

void TestKonto::regulamin()
{
    // Collects the URLs the window asks to open, so the click can be checked without opening a
    // browser.
    NagrywaczPowloki powloka;
    Pokaz();
    auto *odnosnik = FOkno->findChild<QLabel *>(QStringLiteral("LinkRegulamin"));
    QVERIFY(odnosnik && odnosnik->isVisible());
    QVERIFY(odnosnik->text().contains(FSerwis->Adres() + QStringLiteral("regulamin.html")));
    // Clicks 8 pixels from the left edge at half height, which lands on the link text rather than
    // the empty part of the label.
    QTest::mouseClick(odnosnik, Qt::LeftButton, {}, QPoint(8, odnosnik->height() / 2));
    QCOMPARE(powloka.otwarte, QList<QUrl>{QUrl(FSerwis->Adres() + QStringLiteral("regulamin.html"))});
}

void TestKonto::linieDanychKonta()
{
    // A true second argument starts a fresh filling; false appends to the current one.
    FKonto->DodajLinie(QStringLiteral("pierwsza"), true);
    FKonto->DodajLinie(QStringLiteral("druga"), false);
    QCOMPARE(FKonto->Linie(), (QStringList{QStringLiteral("pierwsza"), QStringLiteral("druga")}));
    // A second filling shows only its own lines; empty lines count.
    FKonto->DodajLinie(QString(), true);
    FKonto->DodajLinie(QStringLiteral("x"), false);
    FKonto->DodajLinie(QString(), false);
    // Empty lines are kept as entries, so the list has three items, not one.
    QCOMPARE(FKonto->Linie(), (QStringList{QString(), QStringLiteral("x"), QString()}));
    QCOMPARE(FKonto->AdvMemoDane->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!FKonto->AdvMemoDane->isReadOnly());
}

void TestKonto::drukowanieBezDrukarki()
{
    NagrywaczKomunikatow komunikaty;
    KontoBezDrukarki okno(QStringLiteral("Rodzina Test"));
    okno.DodajLinie(QStringLiteral("Nazwa konta: kowalscy"), true);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    KliknijKontrolke(okno.ButtonPublikuj);
    QCOMPARE(komunikaty.komunikaty.size(), 1);
    // Only the start of the message is compared; the rest of its text may vary.
    QVERIFY(komunikaty.komunikaty.first().startsWith(QStringLiteral("Nie znaleziono żadnej drukarki.")));
    // The window stays open after the message, so the user can still copy the data.
    QVERIFY(okno.isVisible());
}

void TestKonto::drukowanieDoPliku()
{
    // The printer settings chose a file: no printer is needed.
    NagrywaczKomunikatow komunikaty;
    KontoBezDrukarki okno(QStringLiteral("Rodzina Test"));
    const QString pdf = FSrodowisko.katalog() + QStringLiteral("/konto.pdf");
    // With PDF output to a file, printing goes ahead even though the window reports no printer.
    okno.Drukarka()->setOutputFormat(QPrinter::PdfFormat);
    okno.Drukarka()->setOutputFileName(pdf);
    // Only the first line starts a fresh filling; 120 lines are more than one page holds.
    for (int i = 0; i < 120; ++i)  // more than one page
        okno.DodajLinie(QStringLiteral("Linia %1").arg(i), i == 0);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    KliknijKontrolke(okno.ButtonPublikuj);
    QVERIFY(komunikaty.komunikaty.isEmpty());
    const QByteArray bajty = CzytajPlik(pdf);
    QVERIFY(bajty.startsWith("%PDF"));
    QCOMPARE(okno.Drukarka()->docName(), QStringLiteral("Konto w serwisie Rodzina Test"));
    // Each pattern requires a newline, return or space after "/Type /Page", so "/Type /Pages" is
    // not counted; two or more page objects mean the text broke across pages.
    QVERIFY(bajty.count("/Type /Page\n") + bajty.count("/Type /Page\r") + bajty.count("/Type /Page ") >= 2);
}

void TestKonto::ustawieniaDrukarki()
{
    FKonto->show();
    QVERIFY(QTest::qWaitForWindowExposed(FKonto.get()));
    bool bylo = false;
    // bylo proves the print dialog actually opened; the handler checks that it was given a
    // printer.
    NaOknie<QPrintDialog>([](QPrintDialog *d) { QVERIFY(d->printer() != nullptr); }, &bylo);
    KliknijKontrolke(FKonto->SpeedButton1);
    QVERIFY(bylo);
}

// QTEST_MAIN creates the application object and runs every private slot in order; the moc include
// is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestKonto)
#include "test_konto.moc"
