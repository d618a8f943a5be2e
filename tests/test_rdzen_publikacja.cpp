// The publishing run against the local stand-in of the hosting service: what
// it sends and in which order, what the sent lists hold, how each failure
// ends it, and "Stop".

#include "publish/rdzen/KlientSerwisu.h"
#include "publish/rdzen/PlikiSerwisu.h"
#include "publish/rdzen/Publikacja.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/Funkcjegeo.h"
#include "test_publikacja_fikstura.h"
#include "wspolne/KlientTestowy.h"
#include "wspolne/Pliki.h"
#include "wspolne/SerwisTestowy.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(std::function<void(TSerwisTestowy &)>)
Q_DECLARE_METATYPE(std::function<void(ListaSekcji &, const QString &)>)

namespace {

using Przygotowanie = std::function<void(TSerwisTestowy &)>;
// A change of a section list; the second argument is the test's base folder.
using ZmianaListy = std::function<void(ListaSekcji &, const QString &)>;

const QString kBlad = QStringLiteral("Wystąpił błąd z przesyłaniem danych na serwer!");
const QString kRozmiar = QStringLiteral("Rozmiar katalogu do publikacji jest większy niż 50 MB");

// The fixture's gallery photo that has only its source picture, as the end
// of a run names it.
QString ZdjecieBezKopii()
{
    return fikstura_publikacji::Zdjecie(2)
        + QStringLiteral(" (fotogaleria „Rodzinne”, zdjęcie „Ogród”: brak kopii zdjęcia w folderze danych)");
}

// A file of `mb` megabytes that takes no room on the disk.
bool DuzyPlik(const QString &sciezka, qint64 mb)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.resize(mb * 1024 * 1024);
}

// What a run reported while it went.
struct Zapis
{
    QStringList komunikaty;
    QStringList szczegoly;  // beside each message
    QList<int> postep;
    QStringList tematy;
    bool koniec = false;
    BX_WynikPublikacji wynik;

    void Sluchaj(TPublikacja &p)
    {
        QObject::connect(&p, &TPublikacja::Komunikat, [this](const QString &t, const QString &s) {
            komunikaty.append(t);
            szczegoly.append(s);
        });
        QObject::connect(&p, &TPublikacja::Postep, [this](int w) { postep.append(w); });
        QObject::connect(&p, &TPublikacja::Temat, [this](const QString &t) { tematy.append(t); });
        QObject::connect(&p, &TPublikacja::Zakonczono, [this](const BX_WynikPublikacji &w) {
            QVERIFY(!koniec);
            koniec = true;
            wynik = w;
        });
    }
};

}  // namespace

class TestRdzenPublikacji : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void calyPrzebieg();
    void wszystkieWpisy();
    void nieudanaWysylkaSekcji_data();
    void nieudanaWysylkaSekcji();
    void nieudanaStronaNieprzerywa();
    void zatrzymanieWTrakcieWysylki_data();
    void zatrzymanieWTrakcieWysylki();
    void nieudaneZdjecieWNastepnym_data();
    void nieudaneZdjecieWNastepnym();
    void nieczytelnaLista();
    void plikiJuzWSerwisie();
    void zniszczenieWTrakcie();
    void zdjeciaBezKopii();
    void bezSciezekKomputera_data();
    void bezSciezekKomputera();
    void tePlikiWszedzie();
    void rozmiarKatalogu_data();
    void rozmiarKatalogu();
    void adresBezSzyfrowania();
    void odpowiedzBezKonca();

private:
    QString Baza() const { return FKatalog->path(); }
    QString Robocze() const { return Baza() + QStringLiteral("/robocze"); }
    // Runs to the end (or `ms` milliseconds).
    void Przebiegnij(TPublikacja &p, Zapis &z, int ms = 20000);
    // A run that may not begin: it ends before it sends anything.
    void Odmowa(TPublikacja &p, Zapis &z);
    QStringList Opisy() const { return FSerwis->Opisy(); }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FKatalog;
    std::unique_ptr<TSerwisTestowy> FSerwis;
    std::unique_ptr<TKlientSerwisu> FKlient;
};

void TestRdzenPublikacji::init()
{
    FKatalog = std::make_unique<QTemporaryDir>();
    QVERIFY(FKatalog->isValid());
    QVERIFY(fikstura_publikacji::Przygotuj(Baza()));
    FSerwis = std::make_unique<TSerwisTestowy>();
    QVERIFY(FSerwis->Dziala());
    FKlient = KlientSerwisuTestowego(*FSerwis, 2000);
}

void TestRdzenPublikacji::cleanup()
{
    FKlient.reset();
    FSerwis.reset();
    FKatalog.reset();
}

void TestRdzenPublikacji::Przebiegnij(TPublikacja &p, Zapis &z, int ms)
{
    z.Sluchaj(p);
    p.Start();
    QVERIFY(p.Trwa());
    QVERIFY2(QTest::qWaitFor([&] { return z.koniec; }, ms), qPrintable("the run did not end: " + Opisy().join(QLatin1Char(' '))));
    QVERIFY(!p.Trwa());
}

void TestRdzenPublikacji::Odmowa(TPublikacja &p, Zapis &z)
{
    z.Sluchaj(p);
    p.Start();
    QVERIFY(!p.Trwa());
    QVERIFY(QTest::qWaitFor([&] { return z.koniec; }, 5000));
    QCOMPARE(z.wynik.Stan, StanPublikacji::Blad);
    QVERIFY(z.komunikaty.isEmpty());
    QVERIFY(z.tematy.isEmpty());
    QVERIFY(Opisy().isEmpty());
}

void TestRdzenPublikacji::calyPrzebieg()
{
    using namespace fikstura_publikacji;
    const QStringList obrazBiogramu = ObrazyDokumentu(Dane(Baza()) + "biogramy/" + Biogram(), Robocze());
    const QStringList obrazHistorii = ObrazyDokumentu(Dane(Baza()) + "historia.rvf", Robocze());
    QCOMPARE(obrazBiogramu.size(), 1);
    QCOMPARE(obrazHistorii.size(), 1);

    TPublikacja p(Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);
    QVERIFY(!z.wynik.Zatrzymano);
    // The links to system files and the photo whose copies the data folder
    // lacks are named, not sent.
    QCOMPARE(z.wynik.Nieprzeslane, OdsylaczeBezPliku(Baza()) + QStringList{ZdjecieBezKopii()});
    QVERIFY2(z.komunikaty.isEmpty(), qPrintable(z.komunikaty.join('\n')));

    // Every request, in order: nothing of an unpublished entry, of a missing
    // or foreign file, of a system pseudo-file, nor a photo's lost source.
    const QStringList oczekiwane = {
        "Glowny:aktualnosci.xml",
        "Glowny:nowosci.xml",
        "Glowny:kalendarium.xml",
        "Glowny:ciekawostki.xml",
        "Odsylacze:" + Biogram(),
        "Odsylacze:" + obrazBiogramu.first(),
        "Odsylacze:" + FotoBiogramu(),
        "Glowny:biogramy.xml",
        "Glowny:historia.html",
        "Odsylacze:" + obrazHistorii.first(),
        "Glowny:kontakt.html",
        "Glowny:ustawienia.php",
        "Sprawdz:" + fikstura::PlikOdsylacza(),
        "Odsylacze:" + fikstura::PlikOdsylacza(),
        "Glowny:odsylacze.xml",
        "Sprawdz:min_" + Zdjecie(1),
        "Odsylacze:" + Zdjecie(1),
        "Odsylacze:min_" + Zdjecie(1),
        "Sprawdz:min_" + Zdjecie(3),
        "Odsylacze:" + Zdjecie(3),
        "Odsylacze:min_" + Zdjecie(3),
        "Glowny:fotogalerie.xml",
        "Usun:plikiok.txt",
    };
    QCOMPARE(Opisy(), oczekiwane);
    // A linked file goes under its own name, a gallery picture under its key.
    QCOMPARE(FSerwis->Zadania().at(13).Wartosc("newname"), fikstura::PlikOdsylacza().toUtf8());
    QCOMPARE(FSerwis->Zadania().at(17).Wartosc("newName"), ("min_" + Zdjecie(1)).toUtf8());
    QVERIFY(FSerwis->Zadania().at(17).Wartosc("newname").isEmpty());

    // The kept files, in the order they were met.
    const QStringList trzymane = {Biogram(), obrazBiogramu.first(), FotoBiogramu(), obrazHistorii.first(),
                                  fikstura::PlikOdsylacza(), "min_" + Zdjecie(1), Zdjecie(1),
                                  "min_" + Zdjecie(3), Zdjecie(3)};
    QCOMPARE(z.wynik.WyslanePliki, trzymane);
    QCOMPARE(FSerwis->Pliki("Usun").value("plikiok.txt"), TekstPlikiOk(trzymane));
    QCOMPARE(FSerwis->Pliki("Glowny").value("ustawienia.php"), TekstUstawienPhp(fikstura::Opcje(Baza()).Ogolne));

    // The sent lists: only the entries let through, in the section's order,
    // with their own numbers.
    const QMap<QByteArray, QByteArray> glowny = FSerwis->Pliki("Glowny");
    QCOMPARE(Kolumna(SekcjaAktualnosci(), glowny.value("aktualnosci.xml"), KolumnyAktualnosci::KolTemat, Robocze()),
             QStringList({"Urodziny <b>babci</b>", "Nowy rok", "Wpis bez daty", "Zła data"}));
    QCOMPARE(Kolumna(SekcjaAktualnosci(), glowny.value("aktualnosci.xml"), KolLP, Robocze()),
             QStringList({"3", "1", "2", "5"}));
    const QByteArray rss = glowny.value("nowosci.xml");
    QVERIFY(rss.indexOf("Urodziny") < rss.indexOf("Nowy rok"));
    QVERIFY(!rss.contains("Wigilia"));
    QVERIFY(rss.contains("<title>Wieści &amp; plotki &lt;rodziny&gt;</title>"));
    QCOMPARE(Kolumna(SekcjaKalendarium(), glowny.value("kalendarium.xml"), KolumnyKalendarium::KolNazwa, Robocze()),
             QStringList({"Ślub dziadków", "Przeprowadzka"}));
    QCOMPARE(Kolumna(SekcjaCiekawostki(), glowny.value("ciekawostki.xml"), KolumnyCiekawostek::KolNazwa, Robocze()),
             QStringList({"Herb rodu", "Bez treści"}));
    QCOMPARE(Kolumna(SekcjaBiogramy(), glowny.value("biogramy.xml"), KolLP, Robocze()), QStringList({"1", "3", "4"}));
    QCOMPARE(Kolumna(SekcjaOdsylacze(), glowny.value("odsylacze.xml"), KolumnyOdsylaczy::KolNazwa, Robocze()),
             QStringList({"Drzewo genealogiczne", "Plan rodu", "Proces", "Skrót"}));
    const QStringList adresy =
        Kolumna(SekcjaOdsylacze(), glowny.value("odsylacze.xml"), KolumnyOdsylaczy::KolURL, Robocze());
    // A link whose file was not sent keeps its name without an address: no
    // path of this computer goes to the service.
    QCOMPARE(adresy, QStringList({QStringLiteral("https://example.com/drzewo.html"), fikstura::PlikOdsylacza(),
                                  QString(), QString()}));
    ListaSekcji galerie;
    QCOMPARE(Kolumna(SekcjaFotogalerie(), glowny.value("fotogalerie.xml"), KolumnyFotogalerii::KolNazwa, Robocze(),
                     &galerie),
             QStringList({"Rodzinne"}));
    // Only the photos sent, each naming its file on the service, and the
    // gallery's count says as many.
    QVERIFY(galerie.Galeria(0));
    QCOMPARE(galerie.Galeria(0)->LiczbaPozycji(), 2);
    QCOMPARE(galerie.Tekst(0, KolumnyFotogalerii::KolLiczbaZdjec), QStringLiteral("2"));
    QCOMPARE(galerie.Galeria(0)->Pozycja(0).Plik, Zdjecie(1));
    QCOMPARE(galerie.Galeria(0)->Pozycja(1).Plik, Zdjecie(3));
    QCOMPARE(galerie.Galeria(0)->Pozycja(1).Nazwa, QStringLiteral("Sad"));

    // Document pages go in UTF-8 and name their pictures on the service.
    const QByteArray historia = glowny.value("historia.html");
    QVERIFY(historia.contains(QStringLiteral("Dzieje rodu").toUtf8()));
    QVERIFY(historia.contains("index.php?show=zdj&amp;name=" + obrazHistorii.first().toUtf8())
            || historia.contains("index.php?show=zdj&name=" + obrazHistorii.first().toUtf8()));
    QVERIFY(FSerwis->Pliki("Odsylacze").value(Biogram().toUtf8()).contains(QStringLiteral("Życiorys").toUtf8()));

    // Progress moves forward only, through every step, to its end.
    QVERIFY(!z.postep.isEmpty());
    for (int i = 1; i < z.postep.size(); ++i)
        QVERIFY2(z.postep.at(i) >= z.postep.at(i - 1), qPrintable(QString::number(i)));
    for (int krok : {0, 100, 200, 300, 322, 345, 367, 390, 400, 500, 600, 700, 790, 800, 850})
        QVERIFY2(z.postep.contains(krok), qPrintable(QString::number(krok)));
    QCOMPARE(z.tematy, QStringList({"Aktualności", "Kalendarium", "Ciekawostki", "Biogramy", "Velmora", "Kontakt",
                                    "Odsyłacze", "Fotogalerie", "Konfiguracja"}));
}

void TestRdzenPublikacji::wszystkieWpisy()
{
    using namespace fikstura_publikacji;
    BX_OpcjePublikacji o = Opcje(Baza(), FKlient.get());
    o.Zakresy.Aktualnosci = 1;
    o.Zakresy.Kalendarium = 1;
    o.Zakresy.Ciekawostki = 2;  // no item of the box: no entry
    o.Zakresy.Biogramy = 1;
    o.Zakresy.Odsylacze = 1;
    o.Zakresy.Fotogalerie = 1;
    TPublikacja p(o);
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);

    const QMap<QByteArray, QByteArray> glowny = FSerwis->Pliki("Glowny");
    QVERIFY(Kolumna(SekcjaAktualnosci(), glowny.value("aktualnosci.xml"), KolumnyAktualnosci::KolTemat, Robocze())
                .contains("Wigilia w archiwum"));
    QVERIFY(glowny.value("nowosci.xml").contains("Wigilia"));
    QCOMPARE(
        Kolumna(SekcjaKalendarium(), glowny.value("kalendarium.xml"), KolumnyKalendarium::KolNazwa, Robocze()).size(),
        4);
    QVERIFY(Kolumna(SekcjaCiekawostki(), glowny.value("ciekawostki.xml"), KolumnyCiekawostek::KolNazwa, Robocze())
                .isEmpty());
    QCOMPARE(Kolumna(SekcjaBiogramy(), glowny.value("biogramy.xml"), KolumnyBiogramow::KolNazwa, Robocze()).size(), 4);
    const QStringList opisy = Opisy();
    QVERIFY(opisy.contains("Odsylacze:ANNA.rvf"));
    QVERIFY(opisy.contains("Odsylacze:ANNA.jpg"));
    QVERIFY(opisy.contains("Odsylacze:" + Zdjecie(4)));
    // The unpublished link's file goes too, under that link's own name.
    QCOMPARE(opisy.count("Odsylacze:" + fikstura::PlikOdsylacza()), 1);
    QVERIFY(opisy.contains("Odsylacze:5A000000-0000-0000-0000-000000000002.pdf"));
    // Nothing from outside the data folder or the system's own files.
    for (const QString &opis : opisy)
        QVERIFY2(!opis.contains("tajne") && !opis.contains("5A000000-0000-0000-0000-000000000001")
                     && !opis.contains("5A000000-0000-0000-0000-000000000003"),
                 qPrintable(opis));
}

void TestRdzenPublikacji::nieudanaWysylkaSekcji_data()
{
    QTest::addColumn<Przygotowanie>("usterka");
    QTest::addColumn<QString>("ostatnie");
    // The failed file and why, as the message's details.
    QTest::addColumn<QString>("szczegoly");
    // The uploads the service took before.
    QTest::addColumn<int>("przeslane");

    QTest::newRow("lista biogramów: 500") << Przygotowanie([](TSerwisTestowy &s) {
        s.Odpowiedz("Glowny:biogramy.xml", 500, "blad", -1);
    }) << "Glowny:biogramy.xml" << "Plik: biogramy.xml\nPowód: Serwer odpowiedział kodem 500." << 7;
    QTest::newRow("kanał RSS: zerwane") << Przygotowanie([](TSerwisTestowy &s) {
        s.Zerwij("Glowny:nowosci.xml", -1);
    }) << "Glowny:nowosci.xml" << "Plik: nowosci.xml\nPowód: Serwer zerwał połączenie." << 1;
    QTest::newRow("zdjęcie biogramu: przekierowanie") << Przygotowanie([](TSerwisTestowy &s) {
        s.Przekieruj("Odsylacze:" + fikstura_publikacji::FotoBiogramu().toUtf8(), "http://example.com/", 302, -1);
    }) << "Odsylacze:" + fikstura_publikacji::FotoBiogramu()
       << "Plik: " + fikstura_publikacji::FotoBiogramu()
            + "\nPowód: Serwer zamiast przyjąć plik przekierował go na inny adres (http://example.com/)."
       << 6;
    QTest::newRow("plik odsyłacza: 404") << Przygotowanie([](TSerwisTestowy &s) {
        s.Odpowiedz("newname=", 404, "", -1);
    }) << "Odsylacze:" + fikstura::PlikOdsylacza() << "Plik: plan rodu.pdf\nPowód: Serwer odpowiedział kodem 404."
                                             << 12;
    QTest::newRow("zdjęcie galerii: 500") << Przygotowanie([](TSerwisTestowy &s) {
        s.Odpowiedz("Odsylacze:" + fikstura_publikacji::Zdjecie(1).toUtf8(), 500, "", -1);
    }) << "Odsylacze:" + fikstura_publikacji::Zdjecie(1)
       << "Plik: " + fikstura_publikacji::Zdjecie(1) + "\nPowód: Serwer odpowiedział kodem 500." << 14;
}

void TestRdzenPublikacji::nieudanaWysylkaSekcji()
{
    QFETCH(Przygotowanie, usterka);
    QFETCH(QString, ostatnie);
    QFETCH(QString, szczegoly);
    QFETCH(int, przeslane);
    usterka(*FSerwis);
    TPublikacja p(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);

    // Tried twice, told once with the file and why; nothing after it, the
    // kept-files list least of all.
    QCOMPARE(z.wynik.Stan, StanPublikacji::Przerwano);
    QVERIFY(!z.wynik.Zatrzymano);
    QCOMPARE(z.komunikaty, QStringList{kBlad});
    QCOMPARE(z.szczegoly, QStringList{szczegoly});
    QCOMPARE(z.wynik.Przeslane, przeslane);
    const QStringList opisy = Opisy();
    QVERIFY(opisy.size() >= 2);
    QCOMPARE(opisy.last(), ostatnie);
    QCOMPARE(opisy.at(opisy.size() - 2), ostatnie);
    QVERIFY(!FSerwis->Pliki("Usun").contains("plikiok.txt"));
}

void TestRdzenPublikacji::nieudanaStronaNieprzerywa()
{
    // The pages and the settings file do not stop the run, but the end says
    // what did not go.
    FSerwis->Odpowiedz("Glowny:historia.html", 500, "", -1);
    FSerwis->Odpowiedz("Glowny:ustawienia.php", 200, "NOT_VALID_USER", -1);
    TPublikacja p(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);
    QCOMPARE(z.komunikaty, QStringList({kBlad, QStringLiteral("Błąd logowania")}));
    QCOMPARE(z.szczegoly, QStringList({QStringLiteral("Plik: historia.html\nPowód: Serwer odpowiedział kodem 500."),
                                       QStringLiteral("Plik: ustawienia.php\nPowód: Serwis nie przyjął nazwy konta "
                                                      "lub hasła.")}));
    QCOMPARE(z.wynik.Nieprzeslane, QStringList({QStringLiteral("historia.html (Serwer odpowiedział kodem 500.)"),
                                                QStringLiteral("ustawienia.php (Błąd logowania)")})
                                       + fikstura_publikacji::OdsylaczeBezPliku(Baza())
                                       + QStringList{ZdjecieBezKopii()});
    QVERIFY(FSerwis->Pliki("Usun").contains("plikiok.txt"));
    QCOMPARE(Opisy().count("Glowny:historia.html"), 2);
    QCOMPARE(Opisy().count("Glowny:ustawienia.php"), 1);
}

void TestRdzenPublikacji::zatrzymanieWTrakcieWysylki_data()
{
    QTest::addColumn<Przygotowanie>("usterka");
    QTest::addColumn<QString>("wstrzymane");

    QTest::newRow("opóźniona lista") << Przygotowanie([](TSerwisTestowy &s) {
        s.Opoznij("Glowny:kalendarium.xml", 5000);
    }) << "Glowny:kalendarium.xml";
    QTest::newRow("wstrzymane zdjęcie galerii") << Przygotowanie([](TSerwisTestowy &s) {
        s.Wstrzymaj("Odsylacze:min_");
    }) << "Odsylacze:min_" + fikstura_publikacji::Zdjecie(1);
    QTest::newRow("wstrzymane pytanie o plik") << Przygotowanie([](TSerwisTestowy &s) {
        s.Wstrzymaj("katalog=Sprawdz");
    }) << "Sprawdz:" + fikstura::PlikOdsylacza();
}

void TestRdzenPublikacji::zatrzymanieWTrakcieWysylki()
{
    QFETCH(Przygotowanie, usterka);
    QFETCH(QString, wstrzymane);
    usterka(*FSerwis);
    TPublikacja p(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
    Zapis z;
    z.Sluchaj(p);
    p.Start();
    QVERIFY(QTest::qWaitFor([&] { return FSerwis->Wstrzymane() == 1; }, 10000));
    QCOMPARE(Opisy().last(), wstrzymane);

    // The run ends at once, without waiting for the answer.
    QElapsedTimer zegar;
    zegar.start();
    p.Zatrzymaj();
    QVERIFY(QTest::qWaitFor([&] { return z.koniec; }, 3000));
    QVERIFY2(zegar.elapsed() < 1500, qPrintable(QString::number(zegar.elapsed())));
    QCOMPARE(z.wynik.Stan, StanPublikacji::Przerwano);
    QVERIFY(z.wynik.Zatrzymano);
    QVERIFY(z.komunikaty.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return FSerwis->Porzucone() == 1; }, 3000));
    QTest::qWait(200);
    QCOMPARE(Opisy().last(), wstrzymane);
    QVERIFY(!FSerwis->Pliki("Usun").contains("plikiok.txt"));

    // The client is free again for the next run.
    const int przed = int(Opisy().size());
    TPublikacja nastepna(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
    Zapis z2;
    Przebiegnij(nastepna, z2);
    QCOMPARE(z2.wynik.Stan, StanPublikacji::Wyslano);
    QVERIFY(Opisy().size() > przed);
}

void TestRdzenPublikacji::nieudaneZdjecieWNastepnym_data()
{
    QTest::addColumn<Przygotowanie>("usterka");
    QTest::addColumn<bool>("zatrzymaj");

    // Both attempts at the gallery picture fail, or "Stop" comes while it goes.
    const QByteArray zdjecie = "Odsylacze:" + fikstura_publikacji::Zdjecie(1).toUtf8();
    QTest::newRow("zerwane połączenie") << Przygotowanie([zdjecie](TSerwisTestowy &s) { s.Zerwij(zdjecie, 2); })
                                        << false;
    QTest::newRow("kod 500") << Przygotowanie([zdjecie](TSerwisTestowy &s) { s.Odpowiedz(zdjecie, 500, "", 2); })
                             << false;
    QTest::newRow("bez odpowiedzi") << Przygotowanie([zdjecie](TSerwisTestowy &s) { s.Wstrzymaj(zdjecie, 2); })
                                    << false;
    QTest::newRow("Stop") << Przygotowanie([zdjecie](TSerwisTestowy &s) { s.Wstrzymaj(zdjecie, 1); }) << true;
}

void TestRdzenPublikacji::nieudaneZdjecieWNastepnym()
{
    // A gallery picture that did not reach the service goes with the next
    // run: its thumbnail, which is all the run asks about, is not there.
    QFETCH(Przygotowanie, usterka);
    QFETCH(bool, zatrzymaj);
    using namespace fikstura_publikacji;
    const QByteArray zdjecie = Zdjecie(1).toUtf8();
    const QByteArray miniatura = "min_" + zdjecie;
    usterka(*FSerwis);
    FKlient->UstawLimitCzasu(1000);
    {
        TPublikacja p(Opcje(Baza(), FKlient.get()));
        Zapis z;
        if (zatrzymaj) {
            z.Sluchaj(p);
            p.Start();
            QVERIFY(QTest::qWaitFor([&] { return FSerwis->Wstrzymane() == 1; }, 10000));
            p.Zatrzymaj();
            QVERIFY(QTest::qWaitFor([&] { return z.koniec; }, 3000));
        } else {
            Przebiegnij(p, z);
        }
        QCOMPARE(z.wynik.Stan, StanPublikacji::Przerwano);
        QVERIFY(!FSerwis->Pliki("Odsylacze").contains(zdjecie));
        QVERIFY(!FSerwis->Pliki("Odsylacze").contains(miniatura));
    }

    TPublikacja p(Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);
    const QString galerie = Dane(Baza()) + QStringLiteral("galerie/");
    QCOMPARE(FSerwis->Pliki("Odsylacze").value(zdjecie), CzytajPlik(galerie + Zdjecie(1)));
    QCOMPARE(FSerwis->Pliki("Odsylacze").value(miniatura), CzytajPlik(galerie + "min_" + Zdjecie(1)));
    QVERIFY(FSerwis->Pliki("Usun").value("plikiok.txt").contains(zdjecie));
}

void TestRdzenPublikacji::nieczytelnaLista()
{
    // A list that cannot be read is never sent as an empty one.
    QVERIFY(ZapiszPlik(fikstura_publikacji::Dane(Baza()) + "kalendarium.xml", "<Kalendarium><Items><Item"));
    TPublikacja p(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Blad);
    QVERIFY2(z.wynik.Powod.startsWith("Nie można odczytać pliku: ")
                 && z.wynik.Powod.contains("kalendarium.xml"),
             qPrintable(z.wynik.Powod));
    QCOMPARE(Opisy(), QStringList({"Glowny:aktualnosci.xml", "Glowny:nowosci.xml"}));
}

void TestRdzenPublikacji::plikiJuzWSerwisie()
{
    // Files the service holds are asked for, listed as kept, not sent again.
    FSerwis->DodajPlik("Odsylacze", fikstura::PlikOdsylacza().toUtf8(), "stary");
    FSerwis->DodajPlik("Odsylacze", ("min_" + fikstura_publikacji::Zdjecie(1)).toUtf8(), "stara");
    TPublikacja p(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);
    const QStringList opisy = Opisy();
    QVERIFY(opisy.contains("Sprawdz:" + fikstura::PlikOdsylacza()));
    QVERIFY(!opisy.contains("Odsylacze:" + fikstura::PlikOdsylacza()));
    QVERIFY(!opisy.contains("Odsylacze:" + fikstura_publikacji::Zdjecie(1)));
    QVERIFY(z.wynik.WyslanePliki.contains(fikstura::PlikOdsylacza()));
    QVERIFY(z.wynik.WyslanePliki.contains(fikstura_publikacji::Zdjecie(1)));
    QCOMPARE(FSerwis->Pliki("Odsylacze").value(fikstura::PlikOdsylacza().toUtf8()), QByteArray("stary"));
}

void TestRdzenPublikacji::zniszczenieWTrakcie()
{
    FSerwis->Wstrzymaj("Glowny:biogramy.xml");
    bool koniec = false;
    {
        TPublikacja p(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
        connect(&p, &TPublikacja::Zakonczono, this, [&] { koniec = true; });
        p.Start();
        QVERIFY(QTest::qWaitFor([&] { return FSerwis->Wstrzymane() == 1; }, 10000));
    }
    QTest::qWait(300);
    QVERIFY(!koniec);
    QCOMPARE(FKlient->Trwajace(), 0);
    QVERIFY(!FKlient->Przerwany());
}

void TestRdzenPublikacji::zdjeciaBezKopii()
{
    // Whichever copy is missing, or when the photo names no stored file,
    // the photo is not sent and the end names every one, in order.
    using namespace fikstura_publikacji;
    QVERIFY(QFile::remove(Dane(Baza()) + "galerie/min_" + Zdjecie(3)));
    ListaSekcji galerie;
    TFormXML modul;
    QVERIFY(modul.WczytajListe(SekcjaFotogalerie(), Dane(Baza()), galerie));
    galerie.Galeria(0)->Dodaj(QStringLiteral(""), QStringLiteral("/nie/ma/zrodlo5.jpg"), QString(),
                              QStringLiteral("../obcy.jpg"));
    QVERIFY(modul.ZapiszListe(SekcjaFotogalerie(), Dane(Baza()), galerie).Ok());

    TPublikacja p(Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);
    QCOMPARE(z.wynik.Nieprzeslane,
             OdsylaczeBezPliku(Baza()) + QStringList({ZdjecieBezKopii(),
                          Zdjecie(3) + " (fotogaleria „Rodzinne”, zdjęcie „Sad”: brak kopii zdjęcia w folderze danych)",
                          "../obcy.jpg (fotogaleria „Rodzinne”: brak kopii zdjęcia w folderze danych)"}));
    const QStringList opisy = Opisy();
    QVERIFY(opisy.contains("Odsylacze:" + Zdjecie(1)));
    QVERIFY(!opisy.contains("Odsylacze:" + Zdjecie(3)));
    QVERIFY(!opisy.contains("Odsylacze:min_" + Zdjecie(3)));
    QVERIFY(!z.wynik.WyslanePliki.contains(Zdjecie(3)));
}

void TestRdzenPublikacji::bezSciezekKomputera_data()
{
    // A published entry of the family whose file column names a path of this
    // computer (the photo "Ogród", whose stored copies are missing, names
    // its source picture in every case).
    QTest::addColumn<int>("sekcja");  // KodSekcji
    QTest::addColumn<ZmianaListy>("zmiana");
    QTest::addColumn<QString>("nieprzeslany");  // the start of what the end names, "@" the base folder
    using namespace fikstura_publikacji;
    const auto tekst = [](int wiersz, int kolumna, const QString &wartosc) -> ZmianaListy {
        return [=](ListaSekcji &lista, const QString &baza) {
            lista.UstawTekst(wiersz, kolumna, QString(wartosc).replace(QLatin1Char('@'), baza));
        };
    };
    QTest::newRow("zdjęcie bez kopii") << int(KodSekcji::Fotogalerie) << ZmianaListy() << ZdjecieBezKopii();
    QTest::newRow("zdjęcie nazwane ścieżką")
        << int(KodSekcji::Fotogalerie) << ZmianaListy([](ListaSekcji &lista, const QString &baza) {
               lista.Galeria(0)->Pozycja(0).Serwer = baza + QStringLiteral("/tajne.jpg");
           })
        << "@/tajne.jpg (fotogaleria „Rodzinne”, zdjęcie „Dom”";
    QTest::newRow("odsyłacz do brakującego pliku")
        << int(KodSekcji::Odsylacze) << tekst(1, KolumnyOdsylaczy::KolURL, "@/dokumenty/zaginiony.pdf")
        << "@/dokumenty/zaginiony.pdf (brak pliku)";
    QTest::newRow("nazwa w serwisie ścieżką")
        << int(KodSekcji::Odsylacze) << tekst(1, KolumnyOdsylaczy::KolSerwerPlik, "@/dokumenty/plan rodu.pdf")
        << "@/dokumenty/plan rodu.pdf (niedozwolona nazwa pliku w serwisie";
    QTest::newRow("dokument biogramu ścieżką")
        << int(KodSekcji::Biogramy) << tekst(0, KolumnyBiogramow::KolNazwaPliku, "@/dane/biogramy/" + Biogram())
        << "";
    QTest::newRow("fotografia biogramu ścieżką")
        << int(KodSekcji::Biogramy) << tekst(0, KolumnyBiogramow::KolFotoPliku, "@/tajne.jpg") << "";
}

void TestRdzenPublikacji::bezSciezekKomputera()
{
    QFETCH(int, sekcja);
    QFETCH(ZmianaListy, zmiana);
    QFETCH(QString, nieprzeslany);
    using namespace fikstura_publikacji;
    const OpisSekcji *opis = SekcjaOKodzie(KodSekcji(sekcja));
    QVERIFY(opis);
    if (zmiana) {
        ListaSekcji lista;
        TFormXML modul;
        QVERIFY(modul.WczytajListe(*opis, Dane(Baza()), lista));
        zmiana(lista, Baza());
        QVERIFY(modul.ZapiszListe(*opis, Dane(Baza()), lista).Ok());
    }

    TPublikacja p(Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);
    // The entry is sent; no value of any list sent names a folder of this
    // computer, nor the source pictures of the photos.
    const QMap<QByteArray, QByteArray> glowny = FSerwis->Pliki("Glowny");
    QVERIFY(glowny.contains(opis->NazwaPliku.toUtf8()));
    for (auto it = glowny.cbegin(); it != glowny.cend(); ++it)
        for (const QString &lokalny : {Baza(), QStringLiteral("/nie/ma/"), QStringLiteral("/proc/")})
            QVERIFY2(!QString::fromUtf8(it.value()).contains(lokalny), it.key().constData());
    // What was not sent is still named at the end.
    if (!nieprzeslany.isEmpty()) {
        nieprzeslany.replace(QLatin1Char('@'), Baza());
        QVERIFY2(std::any_of(z.wynik.Nieprzeslane.cbegin(), z.wynik.Nieprzeslane.cend(),
                             [&](const QString &n) { return n.startsWith(nieprzeslany); }),
                 qPrintable(z.wynik.Nieprzeslane.join(QLatin1Char('\n'))));
    }
}

void TestRdzenPublikacji::tePlikiWszedzie()
{
    // The family, all ranges at their first item, with a biography's
    // photograph that is a symbolic link and a second link whose file takes
    // the name in the site of "Plan rodu", first by name: the size report
    // counts, the site build copies and the publishing run sends the same
    // files of each entry. Each file that may go has a size of its own, so
    // the report's sums tell which it counted.
    using namespace fikstura_publikacji;
    const QString dane = Dane(Baza());
    const QString kopia = fikstura::Dokumenty(Baza()) + QStringLiteral("/plan kopia.pdf");
    const auto kb = [](int k) { return QByteArray(1024 << k, 'x'); };
    QVERIFY(ZapiszPlik(dane + "biogramy/" + FotoBiogramu(), kb(0)));
    QVERIFY(ZapiszPlik(dane + "galerie/" + Zdjecie(1), kb(1)));
    QVERIFY(ZapiszPlik(dane + "galerie/min_" + Zdjecie(1), kb(2)));
    QVERIFY(ZapiszPlik(dane + "galerie/" + Zdjecie(3), kb(3)));
    QVERIFY(ZapiszPlik(dane + "galerie/min_" + Zdjecie(3), kb(4)));
    QVERIFY(ZapiszPlik(dane + "galerie/" + Zdjecie(4), kb(5)));
    QVERIFY(ZapiszPlik(kopia, kb(6)));
    QVERIFY(QFile::link(dane + "biogramy/" + FotoBiogramu(), dane + "biogramy/LINK.jpg"));
    TFormXML modul;
    ListaSekcji biogramy, odsylacze;
    QVERIFY(modul.WczytajListe(SekcjaBiogramy(), dane, biogramy));
    biogramy.UstawTekst(2, KolumnyBiogramow::KolFotoPliku, QStringLiteral("LINK.jpg"));  // "Piotr"
    QVERIFY(modul.ZapiszListe(SekcjaBiogramy(), dane, biogramy).Ok());
    QVERIFY(modul.WczytajListe(SekcjaOdsylacze(), dane, odsylacze));
    WierszListy drugi;
    drugi.Teksty = QStringList{"6", "Plan kopia", "", "Tak", kopia, "", fikstura::PlikOdsylacza()};
    odsylacze.Dodaj(drugi);
    QVERIFY(modul.ZapiszListe(SekcjaOdsylacze(), dane, odsylacze).Ok());

    // What goes: its name in the site, its file and whether it is a
    // document (made into a page) or a thumbnail (not in the site's viewer).
    struct Plik
    {
        QString Nazwa, Sciezka;
        bool Dokument = false, Miniatura = false;
    };
    struct Dzial
    {
        int Wiersz;  // in the size report
        const OpisSekcji &Sekcja;
        QList<Plik> Pliki;
    };
    const QList<Dzial> oczekiwane = {
        {3, SekcjaBiogramy(), {{Biogram(), dane + "biogramy/" + Biogram(), true}, {FotoBiogramu(), dane + "biogramy/" + FotoBiogramu()}}},
        {5,
         SekcjaFotogalerie(),
         {{Zdjecie(1), dane + "galerie/" + Zdjecie(1)},
          {"min_" + Zdjecie(1), dane + "galerie/min_" + Zdjecie(1), false, true},
          {Zdjecie(3), dane + "galerie/" + Zdjecie(3)},
          {"min_" + Zdjecie(3), dane + "galerie/min_" + Zdjecie(3), false, true}}},
        {6, SekcjaOdsylacze(), {{fikstura::PlikOdsylacza(), kopia}}},
    };
    // Beside them go the pictures of the document pages (the family
    // history's too, to the service).
    const QStringList obrazy = ObrazyDokumentu(dane + "biogramy/" + Biogram(), Robocze());
    QStringList skopiowane = obrazy;
    QStringList wyslane = obrazy + ObrazyDokumentu(dane + "historia.rvf", Robocze());

    // The size report.
    const BX_RozmiarKatalogu rozmiar = ObliczRozmiarKatalogu({dane, BX_ZakresyDanych(), nullptr});
    for (const Dzial &dzial : oczekiwane) {
        double suma = RozmiarPlikuKB(dane + dzial.Sekcja.NazwaPliku);
        for (const Plik &plik : dzial.Pliki) {
            suma += RozmiarPlikuKB(plik.Sciezka);
            wyslane.append(plik.Nazwa);
            if (!plik.Dokument && !plik.Miniatura)
                skopiowane.append(plik.Nazwa);
        }
        QCOMPARE(rozmiar.Dzialy.at(dzial.Wiersz).DoPublikacjiKB, suma);
    }
    wyslane.sort();
    skopiowane.sort();

    // The site build: the copies beside the pages, the detail page of the
    // one document that goes.
    NagrywaczPowloki powloka;
    BX_OpcjeBudowy budowa = fikstura::Opcje(Baza());
    budowa.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    TBudowaSerwisu serwis(budowa);
    serwis.Buduj();
    QCOMPARE(PlikiFolderu(budowa.Serwis.SerwisKatalog + QStringLiteral("/odsylacze")), skopiowane);
    QStringList strony = QDir(budowa.Serwis.SerwisKatalog).entryList({QStringLiteral("biogram_*")}, QDir::Files);
    QCOMPARE(strony, QStringList{QStringLiteral("biogram_1.html")});
    QVERIFY2(serwis.Bledy().filter(QStringLiteral("LINK.jpg")).size() == 1, qPrintable(serwis.Bledy().join('\n')));
    QVERIFY2(serwis.Bledy().filter(QStringLiteral("[Plan rodu]")).size() == 1, qPrintable(serwis.Bledy().join('\n')));

    // The publishing run.
    TPublikacja p(Opcje(Baza(), FKlient.get()));
    Zapis z;
    Przebiegnij(p, z);
    QCOMPARE(z.wynik.Stan, StanPublikacji::Wyslano);
    QStringList naSerwisie;
    for (const QByteArray &nazwa : FSerwis->Pliki("Odsylacze").keys())
        naSerwisie.append(QString::fromUtf8(nazwa));
    naSerwisie.sort();
    QCOMPARE(naSerwisie, wyslane);
    QCOMPARE(FSerwis->Pliki("Odsylacze").value(fikstura::PlikOdsylacza().toUtf8()), kb(6));
    QCOMPARE(z.wynik.Nieprzeslane.filter(QStringLiteral("LINK.jpg")).size(), 1);
    QCOMPARE(z.wynik.Nieprzeslane.filter(QStringLiteral("plan rodu.pdf")).size(), 1);
}

void TestRdzenPublikacji::rozmiarKatalogu_data()
{
    QTest::addColumn<int>("mb");
    QTest::addColumn<bool>("odmowa");
    // The whole folder counts: the big picture belongs to a gallery that is
    // not published. 50 MB and a little more is still 50 whole megabytes.
    QTest::newRow("60 MB") << 60 << true;
    QTest::newRow("51 MB") << 51 << true;
    QTest::newRow("50 MB") << 50 << false;
}

void TestRdzenPublikacji::rozmiarKatalogu()
{
    QFETCH(int, mb);
    QFETCH(bool, odmowa);
    using namespace fikstura_publikacji;
    QVERIFY(DuzyPlik(Dane(Baza()) + "galerie/" + Zdjecie(4), mb));
    const BX_OpcjePublikacji o = Opcje(Baza(), FKlient.get());
    BX_RozmiarKatalogu rozmiar;
    QCOMPARE(TPublikacja::SprawdzRozmiar(o, &rozmiar), odmowa ? kRozmiar : QString());
    QCOMPARE(rozmiar.WszystkoMB(), mb);
    QCOMPARE(rozmiar.DoPublikacjiMB(), 0);
    if (!odmowa)
        return;

    // A run started without asking refuses as well, before anything is sent.
    TPublikacja p(o);
    Zapis z;
    Odmowa(p, z);
    QCOMPARE(z.wynik.Powod, kRozmiar);
}

void TestRdzenPublikacji::adresBezSzyfrowania()
{
    // Refused before anything is sent, with the reason the user reads; the
    // service here takes whatever the program sends to any address.
    TPosrednikTestowy posrednik(*FSerwis);
    BX_UstawieniaSerwisu u;
    u.AdresSerwisu = QStringLiteral("http://serwis.velmora.invalid/");
    TKlientSerwisu klient(u);
    klient.UstawKonto(QStringLiteral("kowalscy"), QStringLiteral("tajne1"));
    TPublikacja p(fikstura_publikacji::Opcje(Baza(), &klient));
    Zapis z;
    Odmowa(p, z);
    QCOMPARE(z.wynik.Powod,
             QStringLiteral("Adres serwisu „http://serwis.velmora.invalid/” nie zaczyna się od https://, a tylko "
                            "takim adresem nazwa konta i hasło przechodzą przez sieć zaszyfrowane. Nic nie zostało "
                            "wysłane.\n\nPopraw ustawienie [Serwis] AdresSerwisu w pliku ustawień programu "
                            "(velmora.ini)."));
    QVERIFY(z.wynik.Powod.contains(QStringLiteral("[Serwis] AdresSerwisu")));
    QCOMPARE(klient.Trwajace(), 0);
    QTest::qWait(200);
    QCOMPARE(Opisy(), QStringList());
}

void TestRdzenPublikacji::odpowiedzBezKonca()
{
    // A list upload whose answer drips: both attempts end at their deadline
    // and the run stops, as after any failed upload.
    FSerwis->OdpowiadajBezKonca("Glowny:kalendarium.xml", TSerwisTestowy::BezKonca::Kapie, 100, -1);
    BX_LimityKlienta limity;
    limity.TerminMs = 500;
    limity.TerminNaMBMs = 0;
    FKlient->UstawLimity(limity);
    TPublikacja p(fikstura_publikacji::Opcje(Baza(), FKlient.get()));
    Zapis z;
    QElapsedTimer zegar;
    zegar.start();
    Przebiegnij(p, z, 10000);
    QVERIFY2(zegar.elapsed() < 5000, qPrintable(QString::number(zegar.elapsed())));
    QCOMPARE(z.wynik.Stan, StanPublikacji::Przerwano);
    QVERIFY(!z.wynik.Zatrzymano);
    QCOMPARE(z.komunikaty, QStringList{kBlad});
    QCOMPARE(Opisy().last(), QStringLiteral("Glowny:kalendarium.xml"));
    QCOMPARE(Opisy().count("Glowny:kalendarium.xml"), 2);
    QVERIFY(!FSerwis->Pliki("Usun").contains("plikiok.txt"));
    QTRY_COMPARE(FSerwis->Wstrzymane(), 0);
}

QTEST_GUILESS_MAIN(TestRdzenPublikacji)
#include "test_rdzen_publikacja.moc"
