// The hosting-service requests against the local stand-in: what goes on the
// wire, how every answer and failure ends, the stop flag, the service
// settings, and the files a publishing run writes for the service.

#include "publish/rdzen/KlientSerwisu.h"
#include "publish/rdzen/PlikiSerwisu.h"
#include "store/Kodowanie.h"
#include "store/PlikIni.h"
#include "wspolne/KlientTestowy.h"
#include "wspolne/Pliki.h"
#include "wspolne/SerwisTestowy.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

// Tests TKlientSerwisu's requests to the hosting service, run against a TSerwisTestowy that
// records every request and can be told to refuse, delay, redirect, drop or hold answers. Each
// test function gets a fresh service and client from init(), then a data row's Przygotowanie
// callback sets the service's behaviour before the request is made. Czekaj spins the event loop
// until the task reports its BX_WynikZadania. The later tests cover the address, limit and
// settings helpers and the files a run writes for the service. The metatype declaration lets the
// setup callbacks travel in QTest data columns.
Q_DECLARE_METATYPE(std::function<void(TSerwisTestowy &)>)

namespace {

using Przygotowanie = std::function<void(TSerwisTestowy &)>;

// Message each failed upload attempt adds to Komunikaty; two failed attempts add it twice.
const QString kBlad = QStringLiteral("Wystąpił błąd z przesyłaniem danych na serwer!");
// Message a refused login adds, once per refusal, as seen for both uploads and site queries.
const QString kLogowanie = QStringLiteral("Błąd logowania");

// Waits for the task's end and gives its result.
BX_WynikZadania Czekaj(TZadanieSerwisu *zadanie, bool *skonczone = nullptr)
{
    // On timeout the default-built result is returned, so callers that care must check skonczone
    // too.
    BX_WynikZadania wynik;
    bool koniec = false;
    // The callback is tied to this local object, so it is bound to the lifetime of this one wait
    // rather than to the test object.
    QObject kontekst;
    zadanie->Potem(&kontekst, [&](const BX_WynikZadania &w) {
        wynik = w;
        koniec = true;
    });
    // 15 s sits well above every limit these tests set, so reaching it means the task never
    // reported, not that it was slow.
    if (!QTest::qWaitFor([&] { return koniec; }, 15000))
        qWarning("the request did not end");
    if (skonczone)
        *skonczone = koniec;
    return wynik;
}

// Turns a UTF-8 literal into code page 1250 bytes through Kodowanie, for comparing with what goes
// on the wire or is written to disk; the conversion's return value is ignored.
QByteArray Cp1250(const char *utf8)
{
    QByteArray bajty;
    Kodowanie::DoCp1250(QString::fromUtf8(utf8), &bajty);
    return bajty;
}

}  // namespace

// Test functions come in pairs with a _data table where several rows share one body; init and
// cleanup run around every row, so no row sees another's service rules or recorded requests.
class TestKlientSerwisu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void adresy_data();
    void adresy();
    void ksztaltWysylki();
    void nazwaNaSerwerze_data();
    void nazwaNaSerwerze();
    void wyslijPlik_data();
    void wyslijPlik();
    void koniecNigdyWewnatrzWywolania();
    void zamianaNaDowiazanie_data();
    void zamianaNaDowiazanie();
    void sprawdzPlik_data();
    void sprawdzPlik();
    void utworzKonto_data();
    void utworzKonto();
    void formularzKonta();
    void zapytania_data();
    void zapytania();
    void przekierowanieNaInnySerwer();
    void powodPrzekierowania_data();
    void powodPrzekierowania();
    void zerwaniePoPrzekierowaniu();
    void zerwanePolaczenie_data();
    void zerwanePolaczenie();
    void certyfikatSerwisu();
    void przerwanieWysylki();
    void zniszczenieWTrakcie();
    void odpowiedziBezKonca_data();
    void odpowiedziBezKonca();
    void terminRosnieZWysylka();
    void terminy();
    void adresSerwisu_data();
    void adresSerwisu();
    void adresBezSzyfrowania();
    void pobierzFolder_data();
    void pobierzFolder();
    void konwertujNaUtf8_data();
    void konwertujNaUtf8();
    void ustawieniaPhp();
    void plikiOk();
    void ustawieniaSerwisu();
    void identyfikatorInstalacji();

private:
    // Writes a file into the environment's folder and gives back its full path; a failure aborts
    // the whole run, since no later check would mean anything.
    QString Plik(const QString &nazwa, const QByteArray &tresc);
    // The stand-in and its client anew, over TLS.
    void NaTls();

    // Owns the temporary folder every test file is written into.
    SrodowiskoTestowe FSrodowisko;
    // Declared before FKlient, so on destruction the client goes first and never outlives the
    // service it was pointed at.
    std::unique_ptr<TSerwisTestowy> FSerwis;
    std::unique_ptr<TKlientSerwisu> FKlient;
};

void TestKlientSerwisu::init()
{
    // A new service per row, so Zadania() counts only that row's requests.
    FSerwis = std::make_unique<TSerwisTestowy>();
    QVERIFY(FSerwis->Dziala());
    // The client comes with the account kowalscy / tajne1, as the Authorization checks show, and
    // 1000 as its idle limit, as terminy() reads back.
    FKlient = KlientSerwisuTestowego(*FSerwis, 1000);
}

void TestKlientSerwisu::cleanup()
{
    // The client is dropped before the service so it cannot be left talking to a closed port.
    FKlient.reset();
    FSerwis.reset();
}

void TestKlientSerwisu::NaTls()
{
    // The old client is released first, because the assignment below replaces the service it
    // points at.
    FKlient.reset();
    FSerwis = std::make_unique<TSerwisTestowy>(TSerwisTestowy::Szyfrowanie::Tls);
    if (!FSerwis->Dziala())
        qFatal("the TLS stand-in does not listen");
    FKlient = KlientSerwisuTestowego(*FSerwis, 1000);
}

QString TestKlientSerwisu::Plik(const QString &nazwa, const QByteArray &tresc)
{
    const QString sciezka = FSrodowisko.katalog() + QLatin1Char('/') + nazwa;
    if (!ZapiszPlik(sciezka, tresc))
        qFatal("cannot write a test file");
    return sciezka;
}

// Each row gives a base address and a name with the three per-file addresses expected; an empty
// expected address means the name is rejected and the URL comes out empty.
void TestKlientSerwisu::adresy_data()
{
    QTest::addColumn<QString>("baza");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QByteArray>("sprawdz");
    QTest::addColumn<QByteArray>("odsylacze");
    QTest::addColumn<QByteArray>("zdjecie");

    // The photo address differs only by the key's capital N (newName against newname).
    QTest::newRow("zwykła nazwa") << "https://serwis.example/velmora/" << "A1B2.jpg"
                                  << QByteArray("https://serwis.example/velmora/pliki.php?katalog=Sprawdz&filename=A1B2.jpg")
                                  << QByteArray("https://serwis.example/velmora/pliki.php?katalog=Odsylacze&newname=A1B2.jpg")
                                  << QByteArray("https://serwis.example/velmora/pliki.php?katalog=Odsylacze&newName=A1B2.jpg");
    // A base without a trailing slash still gets pliki.php appended as a path segment, not glued
    // to the last one.
    QTest::newRow("baza bez ukośnika") << "https://serwis.example/velmora" << "x.pdf"
                                       << QByteArray("https://serwis.example/velmora/pliki.php?katalog=Sprawdz&filename=x.pdf")
                                       << QByteArray("https://serwis.example/velmora/pliki.php?katalog=Odsylacze&newname=x.pdf")
                                       << QByteArray("https://serwis.example/velmora/pliki.php?katalog=Odsylacze&newName=x.pdf");
    // Every character that could start a new key or end the query (&, =, #, space, +) is
    // percent-encoded, so the name stays one value and cannot add a katalog key.
    QTest::newRow("nazwa z kluczem") << "https://s.example/" << "a&katalog=Glowny#b c+d.txt"
                                     << QByteArray("https://s.example/pliki.php?katalog=Sprawdz&filename=a%26katalog%3DGlowny%23b%20c%2Bd.txt")
                                     << QByteArray("https://s.example/pliki.php?katalog=Odsylacze&newname=a%26katalog%3DGlowny%23b%20c%2Bd.txt")
                                     << QByteArray("https://s.example/pliki.php?katalog=Odsylacze&newName=a%26katalog%3DGlowny%23b%20c%2Bd.txt");
    // Non-ASCII letters go out percent-encoded in code page 1250, one byte each.
    QTest::newRow("polskie litery") << "https://s.example/" << "żółw.txt"
                                    << QByteArray("https://s.example/pliki.php?katalog=Sprawdz&filename=%BF%F3%B3w.txt")
                                    << QByteArray("https://s.example/pliki.php?katalog=Odsylacze&newname=%BF%F3%B3w.txt")
                                    << QByteArray("https://s.example/pliki.php?katalog=Odsylacze&newName=%BF%F3%B3w.txt");
    // Names holding a folder part, and the empty name, yield no address at all.
    QTest::newRow("ścieżka") << "https://s.example/" << "../x.txt" << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("folder") << "https://s.example/" << "a/x.txt" << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("pusta") << "https://s.example/" << "" << QByteArray() << QByteArray() << QByteArray();
}

void TestKlientSerwisu::adresy()
{
    QFETCH(QString, baza);
    QFETCH(QString, nazwa);
    QFETCH(QByteArray, sprawdz);
    QFETCH(QByteArray, odsylacze);
    QFETCH(QByteArray, zdjecie);
    const BX_AdresySerwisu a(baza);
    QCOMPARE(a.Sprawdz(nazwa).toEncoded(), sprawdz);
    QCOMPARE(a.OdsylaczeJako(nazwa).toEncoded(), odsylacze);
    QCOMPARE(a.OdsylaczeZdjecie(nazwa).toEncoded(), zdjecie);

    // Normalises the base to end in a slash so the fixed addresses compare the same way for both
    // slash and no-slash rows.
    const QString b = baza.endsWith(QLatin1Char('/')) ? baza : baza + QLatin1Char('/');
    QCOMPARE(a.Rejestracja().toString(), b + QStringLiteral("rejestracja.php"));
    QCOMPARE(a.Glowny().toString(), b + QStringLiteral("pliki.php?katalog=Glowny"));
    QCOMPARE(a.Odsylacze().toString(), b + QStringLiteral("pliki.php?katalog=Odsylacze"));
    QCOMPARE(a.Usun().toString(), b + QStringLiteral("pliki.php?katalog=Usun"));
    QCOMPARE(a.SerwisStan().toString(), b + QStringLiteral("pliki.php?katalog=serwisstan"));
    QCOMPARE(a.AktywujSerwis().toString(), b + QStringLiteral("pliki.php?katalog=aktywujserwis"));
    QCOMPARE(a.DeaktywujSerwis().toString(), b + QStringLiteral("pliki.php?katalog=deaktywujserwis"));
}

void TestKlientSerwisu::ksztaltWysylki()
{
    // The body holds a NUL, a 0xFF byte, CR LF pairs and a line shaped like a multipart boundary,
    // so only a byte-exact upload passes; sizeof minus one drops the literal's terminator but
    // keeps the inner NUL.
    static const char dane[] = "<?xml?>\r\n\0\x01\xff\r\n--granica\r\nkoniec";
    const QByteArray tresc(dane, sizeof(dane) - 1);
    const QString sciezka = Plik(QStringLiteral("aktualnosci.xml"), tresc);
    const BX_WynikZadania w = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka));
    QVERIFY(w.Wynik);
    QVERIFY(w.Komunikaty.isEmpty());
    // One attempt with no messages is the mark of a clean first-time success.
    QCOMPARE(w.Proby, 1);
    QCOMPARE(w.KodHttp, 200);

    QCOMPARE(FSerwis->Zadania().size(), 1);
    const ZadanieHttp &z = FSerwis->Zadania().first();
    QCOMPARE(z.Metoda, QByteArray("POST"));
    QCOMPARE(z.Cel, QByteArray("/pliki.php?katalog=Glowny"));
    QCOMPARE(z.Wersja, QByteArray("HTTP/1.1"));
    // The header values are compared in full, so any change to the agent string or the others must
    // keep these exact bytes.
    QCOMPARE(z.Naglowek("User-Agent"), QByteArray("Mozilla/4.0 (compatible; Clever Internet Suite 6.2)"));
    QCOMPARE(z.Naglowek("Accept"), QByteArray("*/*"));
    QCOMPARE(z.Naglowek("Host"), "127.0.0.1:" + QByteArray::number(FSerwis->Port()));
    QCOMPARE(z.Naglowek("Connection").toLower(), QByteArray("close"));
    QCOMPARE(z.Naglowek("Cache-Control"), QByteArray("no-cache"));
    QCOMPARE(z.Naglowek("Authorization"), "Basic " + QByteArray("kowalscy:tajne1").toBase64());
    // Exactly one Authorization header and no cookies are sent.
    QCOMPARE(z.IleNaglowkow("Authorization"), 1);
    QCOMPARE(z.IleNaglowkow("Cookie"), 0);
    QVERIFY(z.Naglowek("Content-Type").startsWith("multipart/form-data"));

    // The form carries one part named plik, whose file name is the local file's name.
    QCOMPARE(z.Czesci.size(), 1);
    const CzescFormularza &c = z.Czesci.first();
    QCOMPARE(c.Nazwa, QByteArray("plik"));
    QCOMPARE(c.NazwaPliku, QByteArray("aktualnosci.xml"));
    QCOMPARE(c.Tresc, tresc);
    QCOMPARE(FSerwis->Pliki("Glowny").value("aktualnosci.xml"), tresc);
}

void TestKlientSerwisu::nazwaNaSerwerze_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("zdjecie");
    QTest::addColumn<QByteArray>("klucz");

    QTest::newRow("odsyłacz") << "0C2D5E7A-1B3C-4D5E-8F90-A1B2C3D4E5F6.pdf" << false << QByteArray("newname");
    QTest::newRow("zdjęcie") << "min_0C2D5E7A-1B3C-4D5E-8F90-A1B2C3D4E5F6.jpg" << true << QByteArray("newName");
    QTest::newRow("znaki zapytania") << "a&b=c d+e.txt" << false << QByteArray("newname");
    QTest::newRow("polskie litery") << "zdjęcie ślubne.jpg" << true << QByteArray("newName");
}

void TestKlientSerwisu::nazwaNaSerwerze()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, zdjecie);
    QFETCH(QByteArray, klucz);
    // The local name is non-ASCII on purpose, to check the form's file name in code page 1250
    // separately from the server-side name in the query.
    const QString sciezka = Plik(QStringLiteral("źródło.bin"), "dane");
    const QUrl adres =
        zdjecie ? FKlient->Adresy().OdsylaczeZdjecie(nazwa) : FKlient->Adresy().OdsylaczeJako(nazwa);
    QVERIFY(Czekaj(FKlient->WyslijPlik(adres, sciezka)).Wynik);

    const ZadanieHttp &z = FSerwis->Zadania().first();
    // The name is one query value, whatever it holds, in code page 1250.
    QCOMPARE(z.Zapytanie.size(), 2);
    QCOMPARE(z.Katalog(), QByteArray("Odsylacze"));
    QCOMPARE(z.Zapytanie.at(1).first, klucz);
    QByteArray cp;
    Kodowanie::DoCp1250(nazwa, &cp);
    QCOMPARE(z.Zapytanie.at(1).second, cp);
    QCOMPARE(z.Czesci.first().NazwaPliku, Cp1250("źródło.bin"));
    // The service stores the file under the query name, not the form's file name.
    QCOMPARE(FSerwis->Pliki("Odsylacze").value(cp), QByteArray("dane"));
}

// Each row sets the service's behaviour, whether the local file exists, and the expected result,
// messages, number of requests the service saw, and whether the file ended up stored.
void TestKlientSerwisu::wyslijPlik_data()
{
    QTest::addColumn<Przygotowanie>("przygotuj");
    QTest::addColumn<bool>("plikJest");
    QTest::addColumn<bool>("wynik");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<int>("zadan");
    QTest::addColumn<bool>("zapisany");

    auto nic = [](TSerwisTestowy &) {};
    QTest::newRow("przyjęty") << Przygotowanie(nic) << true << true << QStringList() << 1 << true;
    // A 200 with an empty or unrelated body counts as success, although the service did not store
    // the file under these rules.
    QTest::newRow("pusta odpowiedź")
        << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("", 200, ""); }) << true << true << QStringList() << 1
        << false;
    // The lowercase refusal word is not taken as a refusal, so the match on the body is
    // case-sensitive.
    QTest::newRow("inna odpowiedź")
        << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("", 200, "Cokolwiek not_valid_user"); }) << true << true
        << QStringList() << 1 << false;
    // A different password on the service gives one refusal message after one request: a refused
    // login is not retried.
    QTest::newRow("NOT_VALID_USER")
        << Przygotowanie([](TSerwisTestowy &s) { s.UstawKonto("kowalscy", "inne12"); }) << true << false
        << QStringList{kLogowanie} << 1 << false;
    // One dropped connection is recovered by the single retry: two requests, success, no messages.
    QTest::newRow("zerwane raz") << Przygotowanie([](TSerwisTestowy &s) { s.Zerwij("", 1); }) << true << true
                                 << QStringList() << 2 << true;
    // Two drops exhaust the two attempts, each leaving one kBlad.
    QTest::newRow("zerwane dwa razy") << Przygotowanie([](TSerwisTestowy &s) { s.Zerwij("", 2); }) << true << false
                                      << QStringList{kBlad, kBlad} << 2 << false;
    // A 500 once, then the normal answer, succeeds on the second attempt, so a non-200 status is
    // an error even with an OK body.
    QTest::newRow("500 raz") << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("", 500, "OK"); }) << true << true
                             << QStringList() << 2 << true;
    // Count -1 applies the rule to every request, so both attempts fail.
    QTest::newRow("500") << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("", 500, "OK", -1); }) << true << false
                         << QStringList{kBlad, kBlad} << 2 << false;
    QTest::newRow("404") << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("", 404, "", -1); }) << true << false
                         << QStringList{kBlad, kBlad} << 2 << false;
    // An upload never follows a redirect, not even to its own server.
    QTest::newRow("przekierowanie")
        << Przygotowanie([](TSerwisTestowy &s) { s.Przekieruj("", s.Adres().toLatin1() + "inne.php", 302, -1); })
        << true << false << QStringList{kBlad, kBlad} << 2 << false;
    // A held request, never answered, runs into the idle limit of 1000 ms on each of the two
    // attempts.
    QTest::newRow("zawieszone") << Przygotowanie([](TSerwisTestowy &s) { s.Wstrzymaj("", -1); }) << true << false
                                << QStringList{kBlad, kBlad} << 2 << false;
    // 200 ms of delay fits inside the 1000 ms idle limit, so one attempt suffices.
    QTest::newRow("opóźnione w limicie") << Przygotowanie([](TSerwisTestowy &s) { s.Opoznij("", 200); }) << true
                                         << true << QStringList() << 1 << true;
    // First attempt dropped, second refused: result false, with both messages and two requests.
    QTest::newRow("błąd, potem odmowa") << Przygotowanie([](TSerwisTestowy &s) {
        s.Zerwij("", 1);
        s.Odpowiedz("", 200, "NOT_VALID_USER");
    }) << true << false << QStringList{kLogowanie, kBlad} << 2 << false;
    // The rule is keyed to folder and file name, so a rule for biogramy.xml leaves kalendarium.xml
    // alone.
    QTest::newRow("zawodzi inny plik")
        << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("Glowny:biogramy.xml", 500, "", -1); }) << true << true
        << QStringList() << 1 << true;
    QTest::newRow("zawodzi ten plik")
        << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("Glowny:kalendarium.xml", 500, "", -1); }) << true
        << false << QStringList{kBlad, kBlad} << 2 << false;
    // With no local file nothing reaches the service, yet two kBlad messages are still reported.
    QTest::newRow("brak pliku") << Przygotowanie(nic) << false << false << QStringList{kBlad, kBlad} << 0 << false;
}

void TestKlientSerwisu::wyslijPlik()
{
    QFETCH(Przygotowanie, przygotuj);
    QFETCH(bool, plikJest);
    QFETCH(bool, wynik);
    QFETCH(QStringList, komunikaty);
    QFETCH(int, zadan);
    QFETCH(bool, zapisany);

    przygotuj(*FSerwis);
    const QString sciezka = plikJest ? Plik(QStringLiteral("kalendarium.xml"), "<Kalendarium/>")
                                     : FSrodowisko.katalog() + QStringLiteral("/nie-ma.xml");
    bool skonczone = false;
    const BX_WynikZadania w = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka), &skonczone);
    QVERIFY(skonczone);
    QCOMPARE(w.Wynik, wynik);
    QCOMPARE(w.Komunikaty, komunikaty);
    QCOMPARE(FSerwis->Zadania().size(), zadan);
    // Worked case: the missing-file row has 0 requests but kBlad present, so Proby must be 2; the
    // refused row has 1 request and no kBlad, so Proby must be 1.
    QCOMPARE(w.Proby, qMax(zadan, komunikaty.contains(kBlad) ? 2 : 1));
    QVERIFY(!w.Przerwane);
    // The reason is kept when the last attempt ended in an error.
    QCOMPARE(w.Blad.isEmpty(), !(komunikaty.size() == 2 && komunikaty.first() == kBlad));
    QCOMPARE(FSerwis->Pliki("Glowny").contains("kalendarium.xml"), zapisany);
    // Every finished task, failed or not, must leave no request counted as running.
    QCOMPARE(FKlient->Trwajace(), 0);
}

void TestKlientSerwisu::koniecNigdyWewnatrzWywolania()
{
    // Even a request that fails before it is made ends from the event loop,
    // so a caller can always connect after the call.
    TZadanieSerwisu *z = FKlient->WyslijPlik(FKlient->Adresy().Glowny(), QStringLiteral("/nie/ma/pliku"));
    // Right after the call the task is not yet ended, even though the path cannot be read.
    QVERIFY(!z->Zakonczone());
    const BX_WynikZadania w = Czekaj(z);
    // The unreadable file still costs the two failure messages of a full upload.
    QCOMPARE(w.Komunikaty.size(), 2);

    // An address built from a name that is not a bare name is never tried.
    const QString sciezka = Plik(QStringLiteral("a.txt"), "a");
    // A name with a folder part gives an empty address, which ends with a single kBlad and no
    // retry.
    const BX_WynikZadania zla = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().OdsylaczeJako(QStringLiteral("../a")),
                                                           sciezka));
    QVERIFY(!zla.Wynik);
    QCOMPARE(zla.Komunikaty, QStringList{kBlad});
    QVERIFY(FSerwis->Zadania().isEmpty());
}

void TestKlientSerwisu::zamianaNaDowiazanie_data()
{
    // What is swapped for a link to a place outside the data folder after
    // the run checked the photo and before the upload opens it.
    QTest::addColumn<bool>("folder");  // the gallery folder, else the photo itself
    QTest::newRow("zdjecie") << false;
    QTest::newRow("folder galerii") << true;
}

void TestKlientSerwisu::zamianaNaDowiazanie()
{
    // A photo of the data folder goes as it is there: sent at once, then
    // swapped for a link between the check and the open, it is refused with
    // the reason and nothing of the outside file reaches the service.
    QFETCH(bool, folder);
    // The folder is made inside the environment's folder so links and targets are removed with it.
    QTemporaryDir baza(FSrodowisko.katalog() + QStringLiteral("/zamianaXXXXXX"));
    const QString dane = baza.path() + QStringLiteral("/velmora/");
    const QString galerie = dane + QStringLiteral("galerie");
    const QString poza = baza.path() + QStringLiteral("/poza");
    QVERIFY(QDir().mkpath(galerie) && QDir().mkpath(poza));
    const QString zdjecie = galerie + QStringLiteral("/A.jpg");
    QVERIFY(ZapiszPlik(zdjecie, "ZDJECIE"));
    // A file of the same name outside the data folder, whose contents must never reach the
    // service.
    QVERIFY(ZapiszPlik(poza + QStringLiteral("/A.jpg"), "TAJNE"));
    const QUrl adres = FKlient->Adresy().OdsylaczeZdjecie(QStringLiteral("A.jpg"));
    // The third argument names the data folder the photo must stay within; the first send shows
    // the plain file is accepted.
    QVERIFY(Czekaj(FKlient->WyslijPlik(adres, zdjecie, dane)).Wynik);
    QCOMPARE(FSerwis->Pliki("Odsylacze").value("A.jpg"), QByteArray("ZDJECIE"));

    // Arms the swap for the next send: either the photo or its whole gallery folder becomes a link
    // to the outside place.
    ZamianaNaDowiazanie zamiana(zdjecie, folder ? galerie : zdjecie, folder ? poza : poza + QStringLiteral("/A.jpg"));
    const BX_WynikZadania w = Czekaj(FKlient->WyslijPlik(adres, zdjecie, dane));
    // Checks the swap really happened during the send, so a pass cannot come from the race being
    // missed.
    QVERIFY(zamiana.Zrobiona());
    QVERIFY(!w.Wynik);
    QVERIFY2(w.Blad.contains(zdjecie) && w.Blad.contains(QStringLiteral("jest dowiązaniem symbolicznym do: ")),
             qPrintable(w.Blad));
    QCOMPARE(w.Komunikaty, (QStringList{kBlad, kBlad}));
    // Only the first, good send reached the service; the refused one sent nothing.
    QCOMPARE(FSerwis->Zadania().size(), 1);
    QCOMPARE(FSerwis->Pliki("Odsylacze").value("A.jpg"), QByteArray("ZDJECIE"));
}

// Each row sets the service, the name asked about, whether it should be found, and the expected
// request count.
void TestKlientSerwisu::sprawdzPlik_data()
{
    QTest::addColumn<Przygotowanie>("przygotuj");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("wynik");
    QTest::addColumn<int>("zadan");

    auto jest = [](TSerwisTestowy &s) { s.DodajPlik("Odsylacze", "min_A.jpg", "x"); };
    QTest::newRow("jest") << Przygotowanie(jest) << "min_A.jpg" << true << 1;
    QTest::newRow("nie ma") << Przygotowanie(jest) << "min_B.jpg" << false << 1;
    // The lookup is case-sensitive: MIN_A.jpg does not find min_A.jpg.
    QTest::newRow("wielkość liter") << Przygotowanie(jest) << "MIN_A.jpg" << false << 1;
    // One drop is retried and the answer then found, for two requests.
    QTest::newRow("błąd raz") << Przygotowanie([jest](TSerwisTestowy &s) {
        jest(s);
        s.Zerwij("", 1);
    }) << "min_A.jpg" << true << 2;
    // A 500 whose body would mean found, twice, still gives false: the status decides, not the
    // body.
    QTest::newRow("błąd dwa razy") << Przygotowanie([jest](TSerwisTestowy &s) {
        jest(s);
        s.Odpowiedz("", 500, "PLIK_VALID", 2);
    }) << "min_A.jpg" << false << 2;
    QTest::newRow("zawieszone dwa razy") << Przygotowanie([jest](TSerwisTestowy &s) {
        jest(s);
        s.Wstrzymaj("", 2);
    }) << "min_A.jpg" << false << 2;
    // A redirect on the same server is followed.
    QTest::newRow("przekierowanie u siebie") << Przygotowanie([jest](TSerwisTestowy &s) {
        jest(s);
        s.Przekieruj("filename=stary", "/pliki.php?katalog=Sprawdz&filename=min_A.jpg");
    }) << "stary.jpg" << true << 2;
    // The service stores a file whose name looks like a query, and the client's encoding must keep
    // it one value to find it.
    QTest::newRow("nazwa z kluczem") << Przygotowanie([](TSerwisTestowy &s) {
        s.DodajPlik("Odsylacze", "a&katalog=Glowny", "x");
    }) << "a&katalog=Glowny" << true << 1;
    // A refused login gives false after one request, with no message, unlike an upload.
    QTest::newRow("odmowa") << Przygotowanie([jest](TSerwisTestowy &s) {
        jest(s);
        s.UstawKonto("inni", "haslo12");
    }) << "min_A.jpg" << false << 1;
}

void TestKlientSerwisu::sprawdzPlik()
{
    QFETCH(Przygotowanie, przygotuj);
    QFETCH(QString, nazwa);
    QFETCH(bool, wynik);
    QFETCH(int, zadan);
    przygotuj(*FSerwis);
    const BX_WynikZadania w = Czekaj(FKlient->SprawdzPlik(nazwa));
    QCOMPARE(w.Wynik, wynik);
    // A file check never adds user messages, whatever the outcome.
    QVERIFY(w.Komunikaty.isEmpty());
    QCOMPARE(FSerwis->Zadania().size(), zadan);
    const ZadanieHttp &z = FSerwis->Zadania().first();
    QCOMPARE(z.Metoda, QByteArray("GET"));
    QCOMPARE(z.Katalog(), QByteArray("Sprawdz"));
    // The first recorded request is the original one, so for the redirect row this is stary.jpg,
    // not the target.
    QCOMPARE(z.Wartosc("filename"), nazwa.toLatin1());
    QCOMPARE(z.Naglowek("Authorization"), "Basic " + QByteArray("kowalscy:tajne1").toBase64());
}

void TestKlientSerwisu::utworzKonto_data()
{
    QTest::addColumn<Przygotowanie>("przygotuj");
    QTest::addColumn<bool>("wynik");
    QTest::addColumn<int>("konto");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QStringList>("komunikaty");

    // Builds a setup that gives the account form this exact body.
    auto odpowiedz = [](const QByteArray &tresc) {
        return Przygotowanie([tresc](TSerwisTestowy &s) { s.OdpowiedzRejestracji(tresc); });
    };
    const int utworzone = int(BX_OdpowiedzKonta::Utworzone);
    const int istnieje = int(BX_OdpowiedzKonta::JuzIstnieje);
    const int zajeta = int(BX_OdpowiedzKonta::NazwaZajeta);
    const int brak = int(BX_OdpowiedzKonta::Brak);
    const QString zajetaTekst = QStringLiteral("Nazwa konta jest już zajęta. Zmień nazwę i spróbuj ponownie!");

    // The success code may sit inside markup.
    QTest::newRow("MSG_000") << odpowiedz("<p>MSG_000</p>") << true << utworzone << "" << QStringList();
    QTest::newRow("MSG_110") << odpowiedz("MSG_110") << false << zajeta << "" << QStringList{zajetaTekst};
    // The existing account's name is read from FLD_ up to #, or to the end if # is missing.
    QTest::newRow("MSG_100 z nazwą") << odpowiedz("MSG_100FLD_kowalscy#") << false << istnieje << "kowalscy"
                                     << QStringList();
    QTest::newRow("MSG_100 bez #") << odpowiedz("MSG_100FLD_kowalscy") << false << istnieje << "kowalscy"
                                   << QStringList();
    QTest::newRow("MSG_100 bez FLD_") << odpowiedz("MSG_100") << false << istnieje << "" << QStringList();
    // Either failure code outweighs a success code anywhere in the same body.
    QTest::newRow("MSG_100 przed MSG_000") << odpowiedz("MSG_000 MSG_100 FLD_nowak#x") << false << istnieje
                                           << "nowak" << QStringList();
    QTest::newRow("MSG_110 przed MSG_000") << odpowiedz("MSG_000MSG_110") << false << zajeta << ""
                                           << QStringList{zajetaTekst};
    // Codes are matched case-sensitively; an unknown body gives Brak and no message.
    QTest::newRow("małe litery") << odpowiedz("msg_000") << false << brak << "" << QStringList();
    QTest::newRow("pusta") << odpowiedz("") << false << brak << "" << QStringList();
    // A 500 status overrides a success code in the body.
    QTest::newRow("500") << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("", 500, "MSG_000"); }) << false
                         << brak << "" << QStringList();
    QTest::newRow("zerwane") << Przygotowanie([](TSerwisTestowy &s) { s.Zerwij(""); }) << false << brak << ""
                             << QStringList();
}

void TestKlientSerwisu::utworzKonto()
{
    QFETCH(Przygotowanie, przygotuj);
    QFETCH(bool, wynik);
    QFETCH(int, konto);
    QFETCH(QString, nazwa);
    QFETCH(QStringList, komunikaty);
    przygotuj(*FSerwis);
    TKlientSerwisu::DaneKonta d;
    d.Folder = QStringLiteral("nowak");
    const BX_WynikZadania w = Czekaj(FKlient->UtworzKonto(d));
    QCOMPARE(w.Wynik, wynik);
    QCOMPARE(int(w.Konto), konto);
    QCOMPARE(w.NazwaKonta, nazwa);
    QCOMPARE(w.Komunikaty, komunikaty);
    // Account creation is never tried twice.
    QCOMPARE(FSerwis->Zadania().size(), 1);
}

void TestKlientSerwisu::formularzKonta()
{
    TKlientSerwisu::DaneKonta d;
    d.Folder = QStringLiteral("kowalscy");
    // Leading and trailing white space is trimmed, as the expected NAME and WOJ values show.
    d.Nazwisko = QStringLiteral(" Jan Kowalski\t");
    d.EMail = QStringLiteral("jan@example.pl");
    // The password mixes a non-ASCII letter with &, = and + to prove the body stays one field and
    // is encoded as UTF-8.
    d.Haslo = QStringLiteral("ząb&=1 +");
    d.Rodzina = QStringLiteral("O'Brien-Kowalscy");
    d.Miejscowosc = QStringLiteral("Łódź");
    d.Wojewodztwo = QStringLiteral("podlaskie ");
    // A null country still sends the key with an empty value.
    d.Panstwo = QString();
    d.IdProgramu = QStringLiteral("0C2D5E7A-1B3C-4D5E-8F90-A1B2C3D4E5F6");
    // The publishing window's account stays on the client; it must not go
    // with the creation of another account.
    FKlient->UstawKonto(QStringLiteral("stare"), QStringLiteral("stare12"));

    QVERIFY(Czekaj(FKlient->UtworzKonto(d)).Wynik);
    const ZadanieHttp &z = FSerwis->Zadania().first();
    QCOMPARE(z.Metoda, QByteArray("POST"));
    QCOMPARE(z.Cel, QByteArray("/rejestracja.php"));
    QCOMPARE(z.Naglowek("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(z.Naglowek("User-Agent"), QByteArray("Mozilla/4.0 (compatible; Clever Internet Suite 6.2)"));
    QCOMPARE(z.Naglowek("Accept"), QByteArray("*/*"));
    QCOMPARE(z.IleNaglowkow("Authorization"), 0);
    // Fields come in this fixed order; spaces become %20, not +, and the apostrophe is encoded
    // too.
    QCOMPARE(z.Cialo, QByteArray("FOLDER=kowalscy&NAME=Jan%20Kowalski&EMAIL=jan%40example.pl"
                                 "&PASS=z%C4%85b%26%3D1%20%2B&RODZINA=O%27Brien-Kowalscy&MIEJSCOWOSC=%C5%81%C3%B3d%C5%BA"
                                 "&WOJ=podlaskie&PANSTWO=&ID_PROGRAM=0C2D5E7A-1B3C-4D5E-8F90-A1B2C3D4E5F6"));
    // The static body builder must give the same bytes as the request, so it can be used to check
    // forms elsewhere.
    QCOMPARE(z.Cialo, TKlientSerwisu::CialoFormularza(d));
    // Decoded back, the password is its original UTF-8, unlike file names, which travel in code
    // page 1250.
    QCOMPARE(z.Pole("PASS"), QString::fromUtf8("ząb&=1 +").toUtf8());
    QCOMPARE(z.Pole("MIEJSCOWOSC"), QByteArray("\xC5\x81\xC3\xB3\x64\xC5\xBA"));
}

void TestKlientSerwisu::zapytania_data()
{
    // The request kind is held as an int, because the enum is converted back with
    // BX_ZapytanieSerwisu(int) in the test body.
    QTest::addColumn<int>("zapytanie");
    QTest::addColumn<Przygotowanie>("przygotuj");
    QTest::addColumn<QByteArray>("katalog");
    QTest::addColumn<bool>("wynik");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<bool>("stanPo");

    const int stan = int(BX_ZapytanieSerwisu::Stan);
    const int wlacz = int(BX_ZapytanieSerwisu::Wlacz);
    const int wylacz = int(BX_ZapytanieSerwisu::Wylacz);
    // The status question reports its answer as a message whether the site is on or off.
    const QString publikowana = QStringLiteral("Strona jest aktualnie publikowana w sieci Internet");
    const QString niepublikowana = QStringLiteral("Strona nie jest aktualnie publikowana w sieci Internet");
    auto wlaczony = [](TSerwisTestowy &s) { s.UstawStanSerwisu(true); };
    auto nic = [](TSerwisTestowy &) {};
    auto obcy = [](TSerwisTestowy &s) { s.UstawKonto("inni", "haslo12"); };

    QTest::newRow("stan włączony") << stan << Przygotowanie(wlaczony) << QByteArray("serwisstan") << true
                                   << QStringList{publikowana} << true;
    QTest::newRow("stan wyłączony") << stan << Przygotowanie(nic) << QByteArray("serwisstan") << false
                                    << QStringList{niepublikowana} << false;
    QTest::newRow("stan obcy") << stan << Przygotowanie(obcy) << QByteArray("serwisstan") << false
                               << QStringList{kLogowanie} << false;
    // A 500 makes the status question fail silently, even with a body that would otherwise mean
    // on.
    QTest::newRow("stan błąd") << stan << Przygotowanie([](TSerwisTestowy &s) { s.Odpowiedz("", 500, "SERWIS_AKTYWNY"); })
                               << QByteArray("serwisstan") << false << QStringList() << false;
    // Switching on and off reports no message on success; stanPo shows the service's state really
    // changed.
    QTest::newRow("włącz") << wlacz << Przygotowanie(nic) << QByteArray("aktywujserwis") << true << QStringList()
                           << true;
    QTest::newRow("włącz obcy") << wlacz << Przygotowanie(obcy) << QByteArray("aktywujserwis") << false
                                << QStringList{kLogowanie} << false;
    QTest::newRow("wyłącz") << wylacz << Przygotowanie(wlaczony) << QByteArray("deaktywujserwis") << true
                            << QStringList() << false;
    // A 503 leaves the site on and gives false with no message.
    QTest::newRow("wyłącz błąd") << wylacz << Przygotowanie([](TSerwisTestowy &s) {
        s.UstawStanSerwisu(true);
        s.Odpowiedz("", 503, "OK");
    }) << QByteArray("deaktywujserwis") << false << QStringList() << true;
    QTest::newRow("wyłącz zawieszone") << wylacz << Przygotowanie([](TSerwisTestowy &s) {
        s.UstawStanSerwisu(true);
        s.Wstrzymaj("");
    }) << QByteArray("deaktywujserwis") << false << QStringList() << true;
}

void TestKlientSerwisu::zapytania()
{
    QFETCH(int, zapytanie);
    QFETCH(Przygotowanie, przygotuj);
    QFETCH(QByteArray, katalog);
    QFETCH(bool, wynik);
    QFETCH(QStringList, komunikaty);
    QFETCH(bool, stanPo);
    przygotuj(*FSerwis);
    const BX_WynikZadania w = Czekaj(FKlient->Zapytaj(BX_ZapytanieSerwisu(zapytanie)));
    QCOMPARE(w.Wynik, wynik);
    QCOMPARE(w.Komunikaty, komunikaty);
    QCOMPARE(FSerwis->StanSerwisu(), stanPo);
    // Site requests are not retried.
    QCOMPARE(FSerwis->Zadania().size(), 1);
    QCOMPARE(FSerwis->Zadania().first().Metoda, QByteArray("GET"));
    QCOMPARE(FSerwis->Zadania().first().Katalog(), katalog);
    // Every site request carries the account's credentials.
    QVERIFY(!FSerwis->Zadania().first().Naglowek("Authorization").isEmpty());
}

void TestKlientSerwisu::przekierowanieNaInnySerwer()
{
    // The service's password must never reach another server.
    TSerwisTestowy obcy;
    // localhost on another port is a different server, even on the same computer, so following
    // this redirect would send the password there.
    const QByteArray gdzie = "http://localhost:" + QByteArray::number(obcy.Port()) + "/pliki.php?katalog=serwisstan";
    FSerwis->Przekieruj("", gdzie, 302, -1);
    FSerwis->UstawStanSerwisu(true);
    const BX_WynikZadania stan = Czekaj(FKlient->Zapytaj(BX_ZapytanieSerwisu::Stan));
    QVERIFY(!stan.Wynik);
    // The failed status question gives a reason in Blad but no user message.
    QVERIFY(stan.Komunikaty.isEmpty());
    QVERIFY(!stan.Blad.isEmpty());
    const BX_WynikZadania sprawdz = Czekaj(FKlient->SprawdzPlik(QStringLiteral("a.jpg")));
    QVERIFY(!sprawdz.Wynik);
    // The file check is still retried once after the refused redirect.
    QCOMPARE(sprawdz.Proby, 2);
    const BX_WynikZadania konto = Czekaj(FKlient->UtworzKonto({}));
    QCOMPARE(konto.Konto, BX_OdpowiedzKonta::Brak);
    QVERIFY(obcy.Zadania().isEmpty());
    // Four requests in total: one status, two file checks, one account form, and none at the other
    // server.
    QCOMPARE(FSerwis->Zadania().size(), 4);
}

void TestKlientSerwisu::powodPrzekierowania_data()
{
    QTest::addColumn<QString>("zadanie");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QByteArray>("dokad");
    // "%1": the service's base address.
    QTest::addColumn<QString>("powod");

    // Every request is redirected on the service's own server, so a request
    // that follows redirects follows them in a circle.
    const QString petla = QStringLiteral("Serwer wciąż przekierowuje żądanie, zamiast na nie odpowiedzieć.");
    QTest::newRow("pętla: stan strony") << "stan" << 302 << QByteArray("/pliki.php?katalog=petla") << petla;
    QTest::newRow("pętla: pytanie o plik") << "sprawdz" << 301 << QByteArray("/pliki.php?katalog=petla") << petla;
    QTest::newRow("pętla: konto") << "konto" << 302 << QByteArray("/rejestracja.php?znowu=1") << petla;
    // An upload follows none.
    const QString wysylka = QStringLiteral("Serwer zamiast przyjąć plik przekierował go na inny adres (%1).");
    QTest::newRow("wysyłka: 302 u siebie") << "wysylka" << 302 << QByteArray("/pliki.php?katalog=Inny")
                                           << wysylka.arg(QStringLiteral("%1pliki.php?katalog=Inny"));
    QTest::newRow("wysyłka: 307 gdzie indziej") << "wysylka" << 307 << QByteArray("http://example.invalid/pliki.php")
                                               << wysylka.arg(QStringLiteral("http://example.invalid/pliki.php"));
    QTest::newRow("wysyłka: 308 u siebie") << "wysylka" << 308 << QByteArray("/inne.php")
                                           << wysylka.arg(QStringLiteral("%1inne.php"));
}

void TestKlientSerwisu::powodPrzekierowania()
{
    QFETCH(QString, zadanie);
    QFETCH(int, kod);
    QFETCH(QByteArray, dokad);
    QFETCH(QString, powod);
    FSerwis->Przekieruj("", dokad, kod, -1);
    TZadanieSerwisu *z = nullptr;
    if (zadanie == QLatin1String("stan"))
        z = FKlient->Zapytaj(BX_ZapytanieSerwisu::Stan);
    else if (zadanie == QLatin1String("sprawdz"))
        z = FKlient->SprawdzPlik(QStringLiteral("min_A.jpg"));
    else if (zadanie == QLatin1String("konto"))
        z = FKlient->UtworzKonto({});
    else
        z = FKlient->WyslijPlik(FKlient->Adresy().Glowny(), Plik(QStringLiteral("kalendarium.xml"), "<Kalendarium/>"));
    const BX_WynikZadania w = Czekaj(z);
    QVERIFY(!w.Wynik);
    // The expected reason has its %1 replaced by the service's own base address, so local targets
    // show as full URLs.
    QCOMPARE(w.Blad, QString(powod).replace(QStringLiteral("%1"), FSerwis->Adres()));
    // An upload refuses the redirect on each of its two attempts.
    if (zadanie == QLatin1String("wysylka")) {
        QCOMPARE(w.Komunikaty, QStringList({kBlad, kBlad}));
        QCOMPARE(FSerwis->Zadania().size(), 2);
    }
    // Even a redirect loop must leave nothing running once it ends.
    QCOMPARE(FKlient->Trwajace(), 0);
}

void TestKlientSerwisu::zerwaniePoPrzekierowaniu()
{
    // The question is redirected on the service's own server, where the
    // connection then closes without an answer: that is what the user is
    // told, not a circle of redirects nor the redirect's status.
    FSerwis->Przekieruj("katalog=Sprawdz", "/pliki.php?katalog=dalej", 301, -1);
    FSerwis->Zerwij("katalog=dalej", -1);
    const BX_WynikZadania w = Czekaj(FKlient->SprawdzPlik(QStringLiteral("min_A.jpg")));
    QVERIFY(!w.Wynik);
    QCOMPARE(w.Blad, QStringLiteral("Serwer zerwał połączenie."));
    QCOMPARE(FKlient->Trwajace(), 0);
}

void TestKlientSerwisu::zerwanePolaczenie_data()
{
    // Every case runs over both http and https, with the TLS service set up by NaTls.
    QTest::addColumn<bool>("tls");
    QTest::addColumn<Przygotowanie>("usterka");
    QTest::addColumn<bool>("wTrakcie");  // closed while the body is still coming
    QTest::addColumn<QString>("powod");

    const QString zerwane = QStringLiteral("Serwer zerwał połączenie.");
    for (const bool tls : {false, true}) {
        const char *jak = tls ? "https" : "http";
        QTest::addRow("%s: zamknięte w trakcie wysyłania", jak)
            << tls << Przygotowanie([](TSerwisTestowy &s) { s.ZerwijWTrakcie("", -1); }) << true << zerwane;
        QTest::addRow("%s: zamknięte po treści bez odpowiedzi", jak)
            << tls << Przygotowanie([](TSerwisTestowy &s) { s.Zerwij("", -1); }) << false << zerwane;
        // A greeting from some other protocol counts as a dropped connection too.
        QTest::addRow("%s: odpowiedź spoza HTTP", jak)
            << tls << Przygotowanie([](TSerwisTestowy &s) { s.OdpowiedzBezHttp("", "SSH-2.0-OpenSSH_9.2\r\n", -1); })
            << false << zerwane;
    }
}

void TestKlientSerwisu::zerwanePolaczenie()
{
    // However the connection ends without an answer, and over http or https
    // alike, the reason is the dropped connection: no redirect came.
    QFETCH(bool, tls);
    QFETCH(Przygotowanie, usterka);
    QFETCH(bool, wTrakcie);
    QFETCH(QString, powod);
    // Made before NaTls so the new TLS client trusts the test service's certificate for this whole
    // test.
    const TZaufanieTestowe zaufanie;
    if (tls)
        NaTls();
    usterka(*FSerwis);
    // 4 MB is large enough for the server to close while the body is still streaming; 100 bytes is
    // sent in full before the close.
    const QByteArray tresc(wTrakcie ? 4 * 1024 * 1024 : 100, 'x');
    const BX_WynikZadania w =
        Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), Plik(QStringLiteral("biogramy.xml"), tresc)));
    QVERIFY(!w.Wynik);
    QCOMPARE(w.Blad, powod);
    // No status was ever received, so KodHttp stays 0.
    QCOMPARE(w.KodHttp, 0);
    QCOMPARE(w.Komunikaty, QStringList({kBlad, kBlad}));
    QCOMPARE(w.Proby, 2);
    QCOMPARE(FSerwis->Zadania().size(), 2);
    // The body was cut short where it was meant to be.
    QCOMPARE(FSerwis->Zadania().first().Cialo.size() < tresc.size(), wTrakcie);
    QVERIFY(FSerwis->Pliki("Glowny").isEmpty());
    QCOMPARE(FKlient->Trwajace(), 0);
}

void TestKlientSerwisu::certyfikatSerwisu()
{
    // The client verifies the service's certificate: one that no authority
    // it knows has signed ends the request before anything is sent.
    NaTls();
    const QString sciezka = Plik(QStringLiteral("kalendarium.xml"), "<Kalendarium/>");
    // Without the trust object the certificate is unknown, so the TLS handshake fails.
    const BX_WynikZadania obcy = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka));
    QVERIFY(!obcy.Wynik);
    QCOMPARE(obcy.Blad, QStringLiteral("Nie udało się nawiązać bezpiecznego połączenia z serwerem."));
    // Nothing reached the service: the refusal happens before any request is sent.
    QVERIFY(FSerwis->Zadania().isEmpty());

    // Once its authority is known, the same service takes the file (from a
    // client made anew: the network layer keeps a server's connection
    // settings for a while).
    const TZaufanieTestowe zaufanie;
    FKlient = KlientSerwisuTestowego(*FSerwis, 1000);
    const BX_WynikZadania znany = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka));
    QVERIFY2(znany.Wynik, qPrintable(znany.Blad));
    QCOMPARE(FSerwis->Pliki("Glowny").value("kalendarium.xml"), QByteArray("<Kalendarium/>"));
    QCOMPARE(FSerwis->Zadania().size(), 1);
}

void TestKlientSerwisu::przerwanieWysylki()
{
    // Holds only the first request, so the final send after Wznow is answered normally.
    FSerwis->Wstrzymaj("", 1);
    // 60 s is far above the 2 s checked below, so only Przerwij can have ended the held upload
    // this fast.
    FKlient->UstawLimitCzasu(60000);
    const QString sciezka = Plik(QStringLiteral("biogramy.xml"), QByteArray(200000, 'x'));
    TZadanieSerwisu *z = FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka);
    BX_WynikZadania w;
    bool koniec = false;
    // The callback is tied to the test object, which outlives the task, so the result is caught
    // whenever it comes.
    z->Potem(this, [&](const BX_WynikZadania &x) {
        w = x;
        koniec = true;
    });
    // Waits until the service really holds the request before stopping it, so the stop hits a
    // running upload.
    QTRY_COMPARE(FSerwis->Wstrzymane(), 1);
    QElapsedTimer zegar;
    zegar.start();
    FKlient->Przerwij();
    QTRY_VERIFY(koniec);
    QVERIFY(zegar.elapsed() < 2000);
    QVERIFY(w.Przerwane);
    QVERIFY(!w.Wynik);
    QVERIFY(w.Komunikaty.isEmpty());
    // A stopped upload is not retried and adds no messages.
    QCOMPARE(w.Proby, 1);
    // The service sees the connection given up, so the stop closes the socket rather than just
    // ignoring the reply.
    QTRY_COMPARE(FSerwis->Porzucone(), 1);

    // While stopped, a new request ends at once without reaching the service.
    const BX_WynikZadania po = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka));
    QVERIFY(po.Przerwane);
    // Still one request in all: the one made while stopped never went out.
    QCOMPARE(FSerwis->Zadania().size(), 1);

    // Clearing the stop flag lets requests through again.
    FKlient->Wznow();
    QVERIFY(Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka)).Wynik);
}

void TestKlientSerwisu::zniszczenieWTrakcie()
{
    // A window that goes away with its request still waiting takes the
    // request with it: no end is reported to anyone, nothing breaks.
    FSerwis->Wstrzymaj("");
    bool koniec = false;
    QObject kontekst;
    // The task's end is tied to a local context that outlives the client, so a late report would
    // set koniec.
    FKlient->Zapytaj(BX_ZapytanieSerwisu::Stan)->Potem(&kontekst, [&](const BX_WynikZadania &) { koniec = true; });
    QTRY_COMPARE(FSerwis->Wstrzymane(), 1);
    FKlient.reset();
    // Destroying the client must close the held connection.
    QTRY_COMPARE(FSerwis->Porzucone(), 1);
    // Gives any queued end report a chance to arrive before checking that none came.
    QTest::qWait(50);
    QVERIFY(!koniec);
}

void TestKlientSerwisu::odpowiedziBezKonca_data()
{
    QTest::addColumn<Przygotowanie>("przygotuj");
    QTest::addColumn<bool>("wysylka");
    QTest::addColumn<QString>("powod");

    using B = TSerwisTestowy::BezKonca;
    // Makes a rule under which every request gets an answer that never finishes, in the given
    // manner and pace.
    auto bezKonca = [](B jak, int ms) {
        return Przygotowanie([jak, ms](TSerwisTestowy &s) { s.OdpowiadajBezKonca("", jak, ms, -1); });
    };
    // The one second in the message comes from TerminMs 800 set in the test body.
    const QString termin = QStringLiteral("Serwer nie zakończył odpowiedzi w wyznaczonym czasie (1 s).");
    const QString zaDluga = QStringLiteral("Odpowiedź serwera jest dłuższa niż 64 KB, więc nie pochodzi z serwisu.");
    for (const bool wysylka : {true, false}) {
        const char *co = wysylka ? "wysyłka" : "zapytanie";
        // A byte now and then keeps the stall watch quiet; the deadline ends it.
        QTest::addRow("%s: kapiąca odpowiedź", co) << bezKonca(B::Kapie, 100) << wysylka << termin;
        // A body sent without end is cut at the size limit, and the reason names the 64 KB limit.
        QTest::addRow("%s: treść bez końca", co) << bezKonca(B::Cialo, 0) << wysylka << zaDluga;
        QTest::addRow("%s: nagłówki bez końca", co) << bezKonca(B::Naglowki, 5) << wysylka << termin;
        // A body one byte over 64 KB is refused as too long by its size alone.
        QTest::addRow("%s: zapowiedziana za długa", co) << Przygotowanie([](TSerwisTestowy &s) {
            s.Odpowiedz("", 200, QByteArray(64 * 1024 + 1, 'x'), -1);
        }) << wysylka << zaDluga;
    }
}

void TestKlientSerwisu::odpowiedziBezKonca()
{
    QFETCH(Przygotowanie, przygotuj);
    QFETCH(bool, wysylka);
    QFETCH(QString, powod);
    przygotuj(*FSerwis);
    BX_LimityKlienta limity;
    // The idle limit is set above the deadline, so the reason seen is the deadline or size rule
    // under test.
    limity.BezczynnoscMs = 5000;
    limity.TerminMs = 800;
    // With no time per megabyte, the deadline is 800 ms whatever the upload's size.
    limity.TerminNaMBMs = 0;
    limity.NajwiekszaOdpowiedz = 64 * 1024;
    FKlient->UstawLimity(limity);

    QElapsedTimer zegar;
    zegar.start();
    const QString sciezka = Plik(QStringLiteral("aktualnosci.xml"), "<Aktualnosci/>");
    bool skonczone = false;
    const BX_WynikZadania w = Czekaj(wysylka ? FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka)
                                             : FKlient->Zapytaj(BX_ZapytanieSerwisu::Stan),
                                     &skonczone);
    // An error with its reason, in bounded time, never a success.
    QVERIFY(skonczone);
    QVERIFY(!w.Wynik);
    QVERIFY(!w.Przerwane);
    QCOMPARE(w.Blad, powod);
    // Whatever came in, no more than the limit is kept in the result.
    QVERIFY(w.Odpowiedz.size() <= limity.NajwiekszaOdpowiedz);
    // Uploads retry once; the status question does not.
    const int prob = wysylka ? 2 : 1;
    QCOMPARE(w.Proby, prob);
    QCOMPARE(w.Komunikaty, wysylka ? QStringList({kBlad, kBlad}) : QStringList());
    // Worked bound: an upload may take 2 x (800 + 1500) = 4600 ms, a status question 2300 ms.
    QVERIFY2(zegar.elapsed() < prob * (limity.TerminMs + 1500), qPrintable(QString::number(zegar.elapsed())));
    // The client let go of every connection.
    QCOMPARE(FKlient->Trwajace(), 0);
    // The service must see every held connection released.
    QTRY_COMPARE(FSerwis->Wstrzymane(), 0);
    QCOMPARE(FSerwis->Zadania().size(), prob);
}

void TestKlientSerwisu::terminRosnieZWysylka()
{
    // Every attempt is answered after 700 ms. The deadline of 300 ms grows by
    // 3 s for each megabyte sent: enough for a file of one, too little for a
    // small one.
    FSerwis->Opoznij("", 700, -1);
    BX_LimityKlienta limity;
    limity.TerminMs = 300;
    limity.TerminNaMBMs = 3000;
    FKlient->UstawLimity(limity);
    // Worked case: 1 MB gets 300 + 3000 = 3300 ms, enough for the 700 ms delay, so it succeeds on
    // the first try.
    const QString duzy = Plik(QStringLiteral("duzy.bin"), QByteArray(1024 * 1024, 'd'));
    const BX_WynikZadania wDuzy = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), duzy));
    QVERIFY2(wDuzy.Wynik, qPrintable(wDuzy.Blad));
    QCOMPARE(wDuzy.Proby, 1);
    // One byte adds only a few ms to 300, well under 700, so both attempts run out.
    const QString maly = Plik(QStringLiteral("maly.txt"), "m");
    const BX_WynikZadania wMaly = Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), maly));
    QVERIFY(!wMaly.Wynik);
    QCOMPARE(wMaly.Proby, 2);
    QVERIFY2(wMaly.Blad.contains(QStringLiteral("wyznaczonym czasie")), qPrintable(wMaly.Blad));
    // A reply that came too late does not count as stored.
    QVERIFY(!FSerwis->Pliki("Glowny").contains("maly.txt"));
}

void TestKlientSerwisu::terminy()
{
    BX_LimityKlienta l;
    // Answers of the service are short texts; an upload of 50 MB gets its time.
    QCOMPARE(l.NajwiekszaOdpowiedz, qint64(1024 * 1024));
    QCOMPARE(l.TerminDla(0), l.TerminMs);
    // Default deadline lies between one and five minutes.
    QVERIFY(l.TerminMs >= 60000 && l.TerminMs <= 300000);
    // At 50 MB the deadline reaches at least 1 500 000 ms, i.e. at least 30 s per megabyte on
    // average.
    QVERIFY(l.TerminDla(50LL * 1024 * 1024) >= 50 * 30000);
    l.TerminMs = 1000;
    l.TerminNaMBMs = 2000;
    // Base plus a share of the per-MB time: 1 MB gives 1000 + 2000 = 3000, half a MB gives 1000 +
    // 1000 = 2000.
    QCOMPARE(l.TerminDla(1024 * 1024), 3000);
    QCOMPARE(l.TerminDla(512 * 1024), 2000);
    // One byte gives 1001, so any positive size adds at least one ms.
    QCOMPARE(l.TerminDla(1), 1001);
    // Negative sizes add nothing.
    QCOMPARE(l.TerminDla(-5), 1000);
    // A huge size is capped at the largest int rather than wrapping.
    QCOMPARE(l.TerminDla(std::numeric_limits<qint64>::max()), std::numeric_limits<int>::max());
    QCOMPARE(FKlient->Limity().BezczynnoscMs, 1000);
    // Setting the time limit also sets the idle limit.
    FKlient->UstawLimitCzasu(2500);
    QCOMPARE(FKlient->LimitCzasuMs(), 2500);
    QCOMPARE(FKlient->Limity().BezczynnoscMs, 2500);
}

void TestKlientSerwisu::adresSerwisu_data()
{
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("dozwolony");
    // https is accepted for any host, any case of the scheme and any port.
    QTest::newRow("https") << "https://serwis.example/velmora/" << true;
    QTest::newRow("HTTPS z portem") << "HTTPS://serwis.example:8443/" << true;
    // Plain http is accepted only for the loopback: any 127.x.x.x, ::1 and localhost in any case.
    QTest::newRow("http na 127.0.0.1") << "http://127.0.0.1:8080/" << true;
    QTest::newRow("http na 127.1.2.3") << "http://127.1.2.3/" << true;
    QTest::newRow("http na ::1") << "http://[::1]:8080/" << true;
    QTest::newRow("http na localhost") << "http://localhost/velmora/" << true;
    QTest::newRow("http na LocalHost") << "http://LocalHost:81/" << true;
    // Plain http to any other host, including private addresses, is refused.
    QTest::newRow("http") << "http://serwis.example/velmora/" << false;
    QTest::newRow("http na 10.0.0.1") << "http://10.0.0.1/" << false;
    // Host names that merely begin with a loopback name or address are refused.
    QTest::newRow("http udający 127.0.0.1") << "http://127.0.0.1.example.com/" << false;
    QTest::newRow("http udający localhost") << "http://localhost.example.com/" << false;
    QTest::newRow("ftp") << "ftp://serwis.example/" << false;
    QTest::newRow("bez schematu") << "serwis.example/velmora/" << false;
    // An https address without a host, an address without a scheme, and the empty string are
    // refused too.
    QTest::newRow("https bez serwera") << "https:///velmora/" << false;
    QTest::newRow("pusty") << "" << false;
}

void TestKlientSerwisu::adresSerwisu()
{
    QFETCH(QString, adres);
    QFETCH(bool, dozwolony);
    const QString blad = BladAdresuSerwisu(adres);
    QCOMPARE(blad.isEmpty(), dozwolony);
    if (!dozwolony) {
        // The error names the settings key and suggests https, so the user knows what to change.
        QVERIFY2(blad.contains(QStringLiteral("[Serwis] AdresSerwisu")), qPrintable(blad));
        QVERIFY2(blad.contains(QStringLiteral("https://")), qPrintable(blad));
    }
    BX_UstawieniaSerwisu u;
    u.AdresSerwisu = adres;
    // A client built from the same settings reports the same error.
    QCOMPARE(TKlientSerwisu(u).BladAdresu(), blad);
}

void TestKlientSerwisu::adresBezSzyfrowania()
{
    // A name that resolves nowhere: had the client tried, its error would be
    // the lookup's, not the refusal. Nothing is tried twice.
    BX_UstawieniaSerwisu u;
    // A .invalid host never resolves, so any lookup error would show the client had tried to
    // connect.
    u.AdresSerwisu = QStringLiteral("http://serwis.velmora.invalid/");
    TKlientSerwisu klient(u);
    klient.UstawKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    const QString blad = klient.BladAdresu();
    QVERIFY(!blad.isEmpty());
    const QString sciezka = Plik(QStringLiteral("a.txt"), "a");

    const BX_WynikZadania wysylka = Czekaj(klient.WyslijPlik(klient.Adresy().Glowny(), sciezka));
    QVERIFY(!wysylka.Wynik);
    QCOMPARE(wysylka.Blad, blad);
    // A refused address is not retried: one attempt and a single kBlad.
    QCOMPARE(wysylka.Proby, 1);
    QCOMPARE(wysylka.Komunikaty, QStringList{kBlad});
    const BX_WynikZadania sprawdz = Czekaj(klient.SprawdzPlik(QStringLiteral("a.txt")));
    QVERIFY(!sprawdz.Wynik);
    QCOMPARE(sprawdz.Blad, blad);
    QCOMPARE(sprawdz.Proby, 1);
    const BX_WynikZadania stan = Czekaj(klient.Zapytaj(BX_ZapytanieSerwisu::Stan));
    QVERIFY(!stan.Wynik);
    QCOMPARE(stan.Blad, blad);
    // The status question still adds no user message, as with other failures.
    QVERIFY(stan.Komunikaty.isEmpty());
    const BX_WynikZadania konto = Czekaj(klient.UtworzKonto({}));
    QCOMPARE(konto.Konto, BX_OdpowiedzKonta::Brak);
    QCOMPARE(konto.Blad, blad);
    QCOMPARE(klient.Trwajace(), 0);

    // The stand-in's own address on this computer, in plain http, is taken.
    QVERIFY(FKlient->BladAdresu().isEmpty());
    QVERIFY(Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Glowny(), sciezka)).Wynik);
}

void TestKlientSerwisu::pobierzFolder_data()
{
    QTest::addColumn<QString>("odpowiedz");
    QTest::addColumn<QString>("nazwa");
    // The name runs from the first FLD_ to the next # or the end.
    QTest::newRow("z #") << "MSG_100FLD_kowalscy#" << "kowalscy";
    QTest::newRow("bez #") << "MSG_100FLD_kowalscy" << "kowalscy";
    QTest::newRow("bez FLD_") << "MSG_100" << "";
    QTest::newRow("pierwsze FLD_") << "FLD_a#FLD_b#" << "a";
    // A # before FLD_ is ignored.
    QTest::newRow("# przed FLD_") << "#x FLD_nowak#reszta" << "nowak";
    // FLD_ followed at once by # gives an empty name.
    QTest::newRow("puste") << "FLD_#" << "";
}

void TestKlientSerwisu::pobierzFolder()
{
    QFETCH(QString, odpowiedz);
    QFETCH(QString, nazwa);
    QCOMPARE(PobierzFolder(odpowiedz), nazwa);
}

void TestKlientSerwisu::konwertujNaUtf8_data()
{
    QTest::addColumn<QByteArray>("przed");
    QTest::addColumn<QByteArray>("po");
    // Input is code page 1250, output is UTF-8; every line ends in CR LF and one more CR LF
    // follows the last.
    QTest::newRow("CR LF") << Cp1250("<p>Zażółć</p>\r\n<p>gęślą</p>\r\n")
                           << QByteArray("<p>Zażółć</p>\r\n<p>gęślą</p>\r\n\r\n");
    QTest::newRow("bez końca linii") << Cp1250("jaźń") << QByteArray("jaźń\r\n\r\n");
    // Lone LF and lone CR each become CR LF.
    QTest::newRow("LF i CR") << Cp1250("a\nb\rc\r\n") << QByteArray("a\r\nb\r\nc\r\n\r\n");
    QTest::newRow("pusty wiersz") << QByteArray("a\r\n\r\nb") << QByteArray("a\r\n\r\nb\r\n\r\n");
    // An empty file becomes one CR LF.
    QTest::newRow("pusty plik") << QByteArray() << QByteArray("\r\n");
}

void TestKlientSerwisu::konwertujNaUtf8()
{
    QFETCH(QByteArray, przed);
    QFETCH(QByteArray, po);
    const QString sciezka = Plik(QStringLiteral("historia.html"), przed);
    QVERIFY(KonwertujNaUtf8(sciezka));
    QCOMPARE(CzytajPlik(sciezka), po);

    const QString brak = FSrodowisko.katalog() + QStringLiteral("/brak.html");
    // A missing file counts as success and is not created.
    QVERIFY(KonwertujNaUtf8(brak));
    QVERIFY(!QFile::exists(brak));
}

void TestKlientSerwisu::ustawieniaPhp()
{
    BX_Ogolne o;
    // The family name ends in a backslash and has an apostrophe, testing escapes in PHP
    // single-quoted strings.
    o.NazwaRodziny = QStringLiteral("O'Brien\\");
    o.WWWOpis = QStringLiteral("Strona rodziny Żółkiewskich");
    // Keywords holding ?> and a PHP opening tag are written as they are, since inside single
    // quotes they stay plain text.
    o.WWWSlowaKluczow = QStringLiteral("rodzina, ?> <?php echo 1; ?>");
    o.WWWAutor = QStringLiteral("Jan \\'Kowalski'");
    const QByteArray oczekiwane =
        "<?PHP\r\n"
        "defined( '_VALID_VELMORA' ) or die( 'Restricted access' );\r\n"
        "$KEYWORDS='rodzina, ?> <?php echo 1; ?>';\r\n"
        "$DESCRIPTION='Strona rodziny \xC5\xBB\xC3\xB3\xC5\x82kiewskich';\r\n"
        "$AUTHOR='Jan \\\\\\'Kowalski\\'';\r\n"
        "$RODZINA='O\\'Brien\\\\';\r\n"
        "?>\r\n";
    QCOMPARE(TekstUstawienPhp(o), oczekiwane);
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/ustawienia.php");
    QVERIFY(ZapiszUstawieniaPhp(sciezka, o));
    QCOMPARE(CzytajPlik(sciezka), oczekiwane);
}

void TestKlientSerwisu::plikiOk()
{
    const QStringList nazwy{QStringLiteral("0C2D5E7A-1B3C-4D5E-8F90-A1B2C3D4E5F6.jpg"),
                            QStringLiteral("min_A.jpg"), QStringLiteral("ślub.pdf")};
    // Each name followed by CR LF, non-ASCII names as Cp1250 turns them; an empty list gives no
    // bytes at all.
    const QByteArray oczekiwane = "0C2D5E7A-1B3C-4D5E-8F90-A1B2C3D4E5F6.jpg\r\nmin_A.jpg\r\n\x9C" "lub.pdf\r\n";
    QCOMPARE(TekstPlikiOk(nazwy), oczekiwane);
    QCOMPARE(TekstPlikiOk({}), QByteArray());
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/plikiok.txt");
    QVERIFY(ZapiszPlikiOk(sciezka, nazwy));
    QCOMPARE(CzytajPlik(sciezka), oczekiwane);

    // Sent to the kept-files target as it is.
    QVERIFY(Czekaj(FKlient->WyslijPlik(FKlient->Adresy().Usun(), sciezka)).Wynik);
    QCOMPARE(FSerwis->Pliki("Usun").value("plikiok.txt"), oczekiwane);
}

void TestKlientSerwisu::ustawieniaSerwisu()
{
    const QString plik = FSrodowisko.katalog() + QStringLiteral("/velmora.ini");
    const BX_UstawieniaSerwisu domyslne;
    // A missing settings file gives the defaults.
    QCOMPARE(CzytajUstawieniaSerwisu(plik), domyslne);
    QVERIFY(domyslne.AdresSerwisu.startsWith(QLatin1String("https://")));
    QVERIFY(domyslne.AdresSerwisu.endsWith(QLatin1Char('/')));

    PlikIni ini(plik);
    // A base without a trailing slash, a domain, and an empty service name.
    ini.ZapiszTekst(QStringLiteral("Serwis"), QStringLiteral("AdresSerwisu"), QStringLiteral("https://rodzina.test/x"));
    ini.ZapiszTekst(QStringLiteral("Serwis"), QStringLiteral("DomenaSerwisu"), QStringLiteral("rodzina.test"));
    ini.ZapiszTekst(QStringLiteral("Serwis"), QStringLiteral("NazwaSerwisu"), QString());
    QVERIFY(ini.Zapisz());
    const BX_UstawieniaSerwisu u = CzytajUstawieniaSerwisu(plik);
    // The slash is added when reading.
    QCOMPARE(u.AdresSerwisu, QStringLiteral("https://rodzina.test/x/"));
    QCOMPARE(u.DomenaSerwisu, QStringLiteral("rodzina.test"));
    // An empty value falls back to the default rather than staying empty.
    QCOMPARE(u.NazwaSerwisu, domyslne.NazwaSerwisu);
    // Account and page addresses are built from the domain and the account's folder name, in plain
    // http.
    QCOMPARE(u.AdresStronyKonta(QStringLiteral("nowak")), QStringLiteral("http://www.nowak.rodzina.test"));
    QCOMPARE(u.AdresOpublikowanejStrony(QStringLiteral("nowak")), QStringLiteral("http://nowak.rodzina.test"));
    // The terms page sits under the service's base address.
    QCOMPARE(u.AdresRegulaminu(), QStringLiteral("https://rodzina.test/x/regulamin.html"));
}

void TestKlientSerwisu::identyfikatorInstalacji()
{
    const QString plik = FSrodowisko.katalog() + QStringLiteral("/id/velmora.ini");
    // The subfolder is created so the settings file can be written.
    QDir().mkpath(FSrodowisko.katalog() + QStringLiteral("/id"));
    ZapiszPlik(plik, "[Dane]\r\nBaza=/x.velmora\r\n");
    const QString id = IdentyfikatorInstalacjiZUstawien(plik);
    // A missing identifier is made up, 36 characters long, and saved.
    QCOMPARE(id.size(), 36);
    // The second call reads back the same identifier rather than making a new one.
    QCOMPARE(IdentyfikatorInstalacjiZUstawien(plik), id);
    PlikIni ini(plik);
    QVERIFY(ini.Wczytaj());
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Serwis"), QStringLiteral("IdentyfikatorInstalacji"), QString()), id);
    // Saving the identifier keeps the file's other keys.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Dane"), QStringLiteral("Baza"), QString()), QStringLiteral("/x.velmora"));
}

// Runs with a core application only: the tests need an event loop but no windows.
QTEST_GUILESS_MAIN(TestKlientSerwisu)
#include "test_klient_serwisu.moc"
