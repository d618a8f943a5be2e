// The data-folder size report: sizes of a small data folder per section, all
// and to be published under each scope; missing files and lists; the report
// with no data file open; the figures' format; the window from the main menu.

#include "app/StartUnit.h"
#include "settings/RozmiarObliczenia.h"
#include "store/RozmiarKatalogu.h"
#include "shared_ui/Daneogolne.h"
#include "store/XMLModule.h"
#include "wspolne/Menu.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// The thousands separator the main window sets (SeparatorTysiecy).
const QString kSpacja = QStringLiteral(" ");

// Row order of the report.
enum { Akt, Hist, Kal, Bio, Ciek, Gal, Ods, Kont, Dzialow };

QByteArray Bajty(int ile)
{
    return QByteArray(ile, 'x');
}

// The bytes of the regular files in `katalog` and its folders.
qint64 RozmiarPlikow(const QString &katalog)
{
    qint64 suma = 0;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        suma += it.nextFileInfo().size();
    return suma;
}

// Every file and folder under `katalog`, relative, sorted.
QStringList Zawartosc(const QString &katalog)
{
    QStringList wynik;
    QDirIterator it(katalog, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        wynik << QDir(katalog).relativeFilePath(it.next());
    wynik.sort();
    return wynik;
}

}  // namespace

class TestRozmiar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pomiar_data();
    void pomiar();
    void megabajty_data();
    void megabajty();
    void formatowanie_data();
    void formatowanie();
    void bezPlikuDanych();
    void oknoZMenu();
    void publikacjaLiczyBezOkna();

private:
    void Fikstura();
    qint64 Lista(int dzial) const;
    QStringList ZDysku(const QList<int> &cale, qint64 *wszystko = nullptr, qint64 *doPublikacji = nullptr) const;

    std::unique_ptr<SrodowiskoTestowe> FSrodowisko;
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    QString FDane;       // the data folder, ends in "/"
    QString FZewnetrzny; // files the links name, outside the data folder
    std::unique_ptr<TFormWielkoscKatalogu> FRozmiar;  // the report window a test makes
};

void TestRozmiar::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    SeparatorTysiecy = QStringLiteral(" ");
}

void TestRozmiar::init()
{
    FSrodowisko = std::make_unique<SrodowiskoTestowe>();
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    WyczyscDaneOgolne();
    SeparatorTysiecy = QStringLiteral(" ");
    FDane = FSrodowisko->katalog() + QStringLiteral("/velmora/");
    FZewnetrzny = FSrodowisko->katalog() + QStringLiteral("/zewn/");
    Fikstura();
}

void TestRozmiar::cleanup()
{
    FRozmiar.reset();
    FKomunikaty.reset();
    FSrodowisko.reset();
}

// A data folder whose files have sizes easy to add up (bytes):
// family history: h1 1000 (published), h2 2000, one entry without a file and
//   one whose name climbs out of its folder;
// biographies: b1.rvf 4000 + b1.jpg 500 (published), b2.rvf 3000 with a
//   missing photo, b3.rvf 100 marked "tak" (not the mark);
// galleries: g1 (published) three photos of 10000 with thumbnails of 1000,
//   g2 one photo of 20000 with a thumbnail of 2000, a photo naming a folder;
// links: a local file of 50000 (published), a web address, a local file of
//   6000, a folder, a relative name;
// contact document 700; news and curiosity lists; no calendar list.
void TestRozmiar::Fikstura()
{
    QDir().mkpath(FZewnetrzny);
    for (const char *k : {"historia", "biogramy", "galerie/pod", "galerie/min_pod", "temp"})
        QDir().mkpath(FDane + QLatin1String(k));
    auto plik = [this](const QString &nazwa, int ile) { QVERIFY(ZapiszPlik(FDane + nazwa, Bajty(ile))); };

    QVERIFY(ZapiszPlik(FDane + "aktualnosci.xml",
                       "<Aktualnosci><Items><Item LP=\"1\" Data=\"01-02-2024\" Archiwum=\"\" Temat=\"A\" Tresc=\"t\"/>"
                       "</Items></Aktualnosci>"));
    QVERIFY(ZapiszPlik(FDane + "ciekawostki.xml",
                       "<Ciekawostki><Items><Item LP=\"1\" Nazwa=\"C\" Publikuj=\"\" Tresc=\"\"/></Items></Ciekawostki>"));

    QVERIFY(ZapiszPlik(FDane + "historiarodziny.xml",
                       "<HistoriaRodziny><Items>"
                       "<Item LP=\"1\" Nazwa=\"Pierwszy\" Publikuj=\"Tak\" Tresc=\"\" NazwaPliku=\"h1.rvf\"/>"
                       "<Item LP=\"2\" Nazwa=\"Drugi\" Publikuj=\"\" Tresc=\"\" NazwaPliku=\"h2.rvf\"/>"
                       "<Item LP=\"3\" Nazwa=\"Bez pliku\" Publikuj=\"Tak\" Tresc=\"\" NazwaPliku=\"\"/>"
                       "<Item LP=\"4\" Nazwa=\"Obcy\" Publikuj=\"Tak\" Tresc=\"\" NazwaPliku=\"../kontakt.rvf\"/>"
                       "</Items></HistoriaRodziny>"));
    plik("historia/h1.rvf", 1000);
    plik("historia/h2.rvf", 2000);

    QVERIFY(ZapiszPlik(FDane + "biogramy.xml",
                       "<Biogramy><Items>"
                       "<Item LP=\"1\" Nazwa=\"B1\" UrodzinyZgon=\"\" Publikacja=\"Tak\" Tresc=\"\" "
                       "NazwaPliku=\"b1.rvf\" FotoPliku=\"b1.jpg\"/>"
                       "<Item LP=\"2\" Nazwa=\"B2\" UrodzinyZgon=\"\" Publikacja=\"\" Tresc=\"\" "
                       "NazwaPliku=\"b2.rvf\" FotoPliku=\"brak.jpg\"/>"
                       "<Item LP=\"3\" Nazwa=\"B3\" UrodzinyZgon=\"\" Publikacja=\"tak\" Tresc=\"\" "
                       "NazwaPliku=\"b3.rvf\" FotoPliku=\"\"/>"
                       "</Items></Biogramy>"));
    plik("biogramy/b1.rvf", 4000);
    plik("biogramy/b1.jpg", 500);
    plik("biogramy/b2.rvf", 3000);
    plik("biogramy/b3.rvf", 100);

    QVERIFY(ZapiszPlik(FDane + "fotogalerie.xml",
                       "<Fotogalerie><Items>"
                       "<Item LP=\"1\" Nazwa=\"G1\" LiczbaZdjec=\"3\" Publikacja=\"Tak\" Tresc=\"\"><Pliki>"
                       "<Plik Nazwa=\"1\" Plik=\"\" Opis=\"\" Serwer=\"s1.jpg\"/>"
                       "<Plik Nazwa=\"2\" Plik=\"\" Opis=\"\" Serwer=\"s2.jpg\"/>"
                       "<Plik Nazwa=\"3\" Plik=\"\" Opis=\"\" Serwer=\"s3.jpg\"/>"
                       "</Pliki></Item>"
                       "<Item LP=\"2\" Nazwa=\"G2\" LiczbaZdjec=\"2\" Publikacja=\"\" Tresc=\"\"><Pliki>"
                       "<Plik Nazwa=\"4\" Plik=\"\" Opis=\"\" Serwer=\"s4.jpg\"/>"
                       "<Plik Nazwa=\"5\" Plik=\"\" Opis=\"\" Serwer=\"pod\"/>"
                       "</Pliki></Item>"
                       "</Items></Fotogalerie>"));
    for (const char *s : {"s1.jpg", "s2.jpg", "s3.jpg"}) {
        plik(QStringLiteral("galerie/") + QLatin1String(s), 10000);
        plik(QStringLiteral("galerie/min_") + QLatin1String(s), 1000);
    }
    plik("galerie/s4.jpg", 20000);
    plik("galerie/min_s4.jpg", 2000);

    QVERIFY(ZapiszPlik(FZewnetrzny + "plik.pdf", Bajty(50000)));
    QVERIFY(ZapiszPlik(FZewnetrzny + "drugi.bin", Bajty(6000)));
    // A published link whose name in the site is refused: its file goes
    // nowhere, so it is counted nowhere.
    QVERIFY(ZapiszPlik(FZewnetrzny + "trzeci.txt", Bajty(7000)));
    const QByteArray zewn = FZewnetrzny.toUtf8();
    QVERIFY(ZapiszPlik(FDane + "odsylacze.xml",
                       "<Odsylacze><Items>"
                       "<Item LP=\"1\" Nazwa=\"Plik\" Grupa=\"\" Publikacja=\"Tak\" URL=\"" + zewn
                           + "plik.pdf\" Tresc=\"\" SerwerPlik=\"x.pdf\"/>"
                       "<Item LP=\"2\" Nazwa=\"Strona\" Grupa=\"\" Publikacja=\"\" URL=\"https://example.com/plik.pdf\" "
                       "Tresc=\"\" SerwerPlik=\"\"/>"
                       "<Item LP=\"3\" Nazwa=\"Drugi\" Grupa=\"\" Publikacja=\"\" URL=\"" + zewn
                           + "drugi.bin\" Tresc=\"\" SerwerPlik=\"y.bin\"/>"
                       "<Item LP=\"4\" Nazwa=\"Folder\" Grupa=\"\" Publikacja=\"Tak\" URL=\"" + zewn
                           + "\" Tresc=\"\" SerwerPlik=\"\"/>"
                       "<Item LP=\"5\" Nazwa=\"Wzgledny\" Grupa=\"\" Publikacja=\"Tak\" URL=\"plik.pdf\" "
                       "Tresc=\"\" SerwerPlik=\"\"/>"
                       "<Item LP=\"6\" Nazwa=\"Zla nazwa\" Grupa=\"\" Publikacja=\"Tak\" URL=\"" + zewn
                           + "trzeci.txt\" Tresc=\"\" SerwerPlik=\"a:b.txt\"/>"
                       "</Items></Odsylacze>"));
    plik("kontakt.rvf", 700);
}

// The list file of a section row (0 when it is not there).
qint64 TestRozmiar::Lista(int dzial) const
{
    static const char *const pliki[Dzialow] = {"aktualnosci.xml", "historiarodziny.xml", "kalendarium.xml",
                                               "biogramy.xml", "ciekawostki.xml", "fotogalerie.xml",
                                               "odsylacze.xml", nullptr};
    return pliki[dzial] ? QFileInfo(FDane + QLatin1String(pliki[dzial])).size() : 0;
}

// The rows of the report as a user must see them, worked out here from the
// files on disk: a section's list file and the files of its entries, all of
// them ("Wszystko") and those of its published entries ("Do publikacji"),
// the entries of the sections `cale` all counted as published. The totals
// (bytes) in `wszystko` and `doPublikacji`.
QStringList TestRozmiar::ZDysku(const QList<int> &cale, qint64 *wszystko, qint64 *doPublikacji) const
{
    const auto rozmiar = [](const QString &plik) { return QFileInfo(plik).size(); };
    qint64 e[Dzialow], p[Dzialow];
    for (int d = 0; d < Dzialow; ++d)
        e[d] = Lista(d);
    e[Hist] += RozmiarPlikow(FDane + "historia");
    e[Bio] += RozmiarPlikow(FDane + "biogramy");
    e[Gal] += RozmiarPlikow(FDane + "galerie");
    e[Ods] += rozmiar(FZewnetrzny + "plik.pdf") + rozmiar(FZewnetrzny + "drugi.bin");
    e[Kont] += rozmiar(FDane + "kontakt.rvf");
    // The fixture's entries that are not marked "Tak", and their files.
    const QMap<int, QStringList> nieoznaczone{
        {Hist, {FDane + "historia/h2.rvf"}},
        {Bio, {FDane + "biogramy/b2.rvf", FDane + "biogramy/b3.rvf"}},
        {Gal, {FDane + "galerie/s4.jpg", FDane + "galerie/min_s4.jpg"}},
        {Ods, {FZewnetrzny + "drugi.bin"}}};
    QStringList wiersze;
    qint64 sumaE = 0, sumaP = 0;
    for (int d = 0; d < Dzialow; ++d) {
        p[d] = e[d];
        if (!cale.contains(d))
            for (const QString &plik : nieoznaczone.value(d))
                p[d] -= rozmiar(plik);
        wiersze << NazwyDzialow().at(d) << TekstKB(e[d] / 1024.0, kSpacja) << TekstKB(p[d] / 1024.0, kSpacja);
        sumaE += e[d];
        sumaP += p[d];
    }
    wiersze << QStringLiteral("RAZEM") << TekstKB(sumaE / 1024.0, kSpacja) << TekstKB(sumaP / 1024.0, kSpacja);
    if (wszystko)
        *wszystko = sumaE;
    if (doPublikacji)
        *doPublikacji = sumaP;
    return wiersze;
}

using Bajtow = QList<qint64>;

void TestRozmiar::pomiar_data()
{
    QTest::addColumn<QString>("zakres");      // seven flags in record order: 1 = every entry
    QTest::addColumn<QStringList>("usun");    // fixture files removed first
    QTest::addColumn<Bajtow>("wszystko");     // per row, bytes besides the row's list file
    QTest::addColumn<Bajtow>("doPublikacji");

    //                                                       Akt Hist  Kal Bio   Ciek Gal    Ods    Kont
    QTest::newRow("tylko oznaczone") << "0000000" << QStringList()
                                     << Bajtow{0, 3000, 0, 7600, 0, 55000, 56000, 700}
                                     << Bajtow{0, 1000, 0, 4500, 0, 33000, 50000, 700};
    QTest::newRow("jak publikacja: biogramy, galerie, odsyłacze") << "0010110" << QStringList()
                                     << Bajtow{0, 3000, 0, 7600, 0, 55000, 56000, 700}
                                     << Bajtow{0, 1000, 0, 7600, 0, 55000, 56000, 700};
    QTest::newRow("cała historia") << "0000001" << QStringList()
                                   << Bajtow{0, 3000, 0, 7600, 0, 55000, 56000, 700}
                                   << Bajtow{0, 3000, 0, 4500, 0, 33000, 50000, 700};
    QTest::newRow("flagi bez skutku") << "1101000" << QStringList()
                                      << Bajtow{0, 3000, 0, 7600, 0, 55000, 56000, 700}
                                      << Bajtow{0, 1000, 0, 4500, 0, 33000, 50000, 700};
    QTest::newRow("brakujące pliki wpisów")
        << "0000000" << QStringList{"galerie/s1.jpg", "galerie/min_s4.jpg", "biogramy/b1.jpg", "historia/h2.rvf"}
        << Bajtow{0, 1000, 0, 7100, 0, 43000, 56000, 700} << Bajtow{0, 1000, 0, 4000, 0, 23000, 50000, 700};
    QTest::newRow("brakujące listy i kontakt")
        << "1111111" << QStringList{"historiarodziny.xml", "fotogalerie.xml", "aktualnosci.xml", "kontakt.rvf"}
        << Bajtow{0, 0, 0, 7600, 0, 0, 56000, 0} << Bajtow{0, 0, 0, 7600, 0, 0, 56000, 0};
}

void TestRozmiar::pomiar()
{
    QFETCH(QString, zakres);
    QFETCH(QStringList, usun);
    QFETCH(Bajtow, wszystko);
    QFETCH(Bajtow, doPublikacji);
    for (const QString &u : usun)
        QVERIFY2(QFile::remove(FDane + u), qPrintable(u));

    BX_PomiarKatalogu p;
    p.KatalogDanych = FDane;
    int *zakresy[7] = {&p.Zakres.Aktualnosci, &p.Zakres.Kalendarium, &p.Zakres.Biogramy, &p.Zakres.Ciekawostki,
                       &p.Zakres.Fotogalerie, &p.Zakres.Odsylacze, &p.Zakres.HistoriaRodziny};
    for (int i = 0; i < 7; ++i)
        *zakresy[i] = zakres.at(i) == QLatin1Char('1') ? ZakresWszystkie : ZakresTylkoOznaczone;
    TFormXML modul;
    p.ModulDanych = &modul;

    // A relative link would name this file if relative texts counted.
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(FZewnetrzny);
    const QStringList przed = Zawartosc(FSrodowisko->katalog());
    const BX_RozmiarKatalogu w = ObliczRozmiarKatalogu(p);
    const QStringList po = Zawartosc(FSrodowisko->katalog());
    QDir::setCurrent(poprzedni);

    QCOMPARE(w.Dzialy.size(), qsizetype(Dzialow));
    double sumaE = 0, sumaP = 0;
    for (int d = 0; d < Dzialow; ++d) {
        const QString opis = w.Dzialy.at(d).Dzial;
        QCOMPARE(opis, NazwyDzialow().at(d));
        // Every row starts from its list file; the rest is the entries' files.
        QCOMPARE(w.Dzialy.at(d).WszystkoKB * 1024, double(Lista(d) + wszystko.at(d)));
        QCOMPARE(w.Dzialy.at(d).DoPublikacjiKB * 1024, double(Lista(d) + doPublikacji.at(d)));
        sumaE += w.Dzialy.at(d).WszystkoKB;
        sumaP += w.Dzialy.at(d).DoPublikacjiKB;
    }
    QCOMPARE(w.WszystkoKB, sumaE);
    QCOMPARE(w.DoPublikacjiKB, sumaP);
    QCOMPARE(w.WszystkoMB(), 0);
    QVERIFY(!w.BrakKatalogu);
    QCOMPARE(w.NieczytelneListy, QStringList());
    // Measuring writes nothing: a missing list stays missing.
    QCOMPARE(po, przed);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
}

void TestRozmiar::megabajty_data()
{
    QTest::addColumn<double>("kilobajty");
    QTest::addColumn<int>("mb");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("49,999 MB") << 51199.0 << 49;
    QTest::newRow("dokładnie 50 MB") << 51200.0 << 50;
    QTest::newRow("50,99 MB") << 52213.76 << 50;
    QTest::newRow("dokładnie 51 MB") << 52224.0 << 51;
    QTest::newRow("ponad zakres liczby") << 1e30 << std::numeric_limits<int>::max();
}

void TestRozmiar::megabajty()
{
    QFETCH(double, kilobajty);
    QFETCH(int, mb);
    QCOMPARE(CaleMegabajty(kilobajty), mb);
    BX_RozmiarKatalogu w;
    w.WszystkoKB = kilobajty;
    w.DoPublikacjiKB = kilobajty;
    QCOMPARE(w.WszystkoMB(), mb);
    QCOMPARE(w.DoPublikacjiMB(), mb);
}

void TestRozmiar::formatowanie_data()
{
    QTest::addColumn<double>("kilobajty");
    QTest::addColumn<QString>("kb");
    QTest::addColumn<QString>("mb");
    QTest::newRow("zero") << 0.0 << "0,00 KB" << "0,00 MB";
    QTest::newRow("półtora MB") << 1536.0 << "1 536,00 KB" << "1,50 MB";
    QTest::newRow("ułamek") << 1536.5 << "1 536,50 KB" << "1,50 MB";
    QTest::newRow("zaokrąglenie w górę") << 999.999 << "1 000,00 KB" << "0,98 MB";
    QTest::newRow("miliony") << 1234567.891 << "1 234 567,89 KB" << "1 205,63 MB";
    QTest::newRow("trzy cyfry") << 512.0 << "512,00 KB" << "0,50 MB";
}

void TestRozmiar::formatowanie()
{
    QFETCH(double, kilobajty);
    QFETCH(QString, kb);
    QFETCH(QString, mb);
    QCOMPARE(TekstKB(kilobajty, QStringLiteral(" ")), kb);
    QCOMPARE(TekstMB(kilobajty, QStringLiteral(" ")), mb);
}

// With no data file open there is nothing to measure: the report shows zeros
// and no list file appears in the folder the program runs in.
void TestRozmiar::bezPlikuDanych()
{
    const QString pusty = FSrodowisko->katalog() + QStringLiteral("/pusty");
    QDir().mkpath(pusty);
    // Files the relative paths of an empty data folder would name.
    QVERIFY(ZapiszPlik(pusty + QStringLiteral("/kontakt.rvf"), Bajty(4096)));
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(pusty);

    auto glowne = std::make_unique<TFormMainStart>(QStringList());
    FRozmiar = std::make_unique<TFormWielkoscKatalogu>();
    glowne->UstawPartnerow({.RozmiarKatalogu = FRozmiar.get()});
    glowne->show();
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    QCOMPARE(KatalogDanych, QString());

    QStringList komorki;
    QString wszystko, doPublikacji;
    bool bylo = false;
    NaOknie<TFormWielkoscKatalogu>([&](TFormWielkoscKatalogu *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        auto *oblicz = okno->findChild<QPushButton *>(QStringLiteral("Button2"));
        QVERIFY(oblicz->isVisible());
        QTest::mouseClick(oblicz, Qt::LeftButton);
        auto *tabela = okno->findChild<QTableWidget *>(QStringLiteral("ListView1"));
        for (int w = 0; w < tabela->rowCount(); ++w)
            komorki << tabela->item(w, 1)->text() << tabela->item(w, 2)->text();
        wszystko = okno->findChild<QLabel *>(QStringLiteral("LabelAll"))->text();
        doPublikacji = okno->findChild<QLabel *>(QStringLiteral("LabelPub"))->text();
    }, &bylo);
    QVERIFY(WybierzZMenu(glowne.get(), QStringLiteral("Plik1"), QStringLiteral("Rozmiarkatalogudanych1")));
    QVERIFY(bylo);

    QDir::setCurrent(poprzedni);
    QCOMPARE(komorki, QStringList(18, QStringLiteral("0,00 KB")));
    QCOMPARE(wszystko, QStringLiteral("0,00 MB"));
    QCOMPARE(doPublikacji, QStringLiteral("0,00 MB"));
    QVERIFY(FRozmiar->Wynik.BrakKatalogu);
    QCOMPARE(FRozmiar->RozmiarWszystkoMB, 0);
    QCOMPARE(Zawartosc(pusty), QStringList{QStringLiteral("kontakt.rvf")});
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    glowne.reset();
}

// The main menu opens the report with "?" everywhere; "Oblicz" fills it, a
// second press gives the same; only the totals row is bold; nothing is cut.
void TestRozmiar::oknoZMenu()
{
    const QString dane = FSrodowisko->katalog() + QStringLiteral("/rodzina.velmora");
    QVERIFY(ZapiszPlik(dane, QByteArray()));
    auto glowne = std::make_unique<TFormMainStart>(QStringList{dane});
    FRozmiar = std::make_unique<TFormWielkoscKatalogu>();
    glowne->UstawPartnerow({.RozmiarKatalogu = FRozmiar.get()});
    glowne->show();
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    QTRY_COMPARE(KatalogDanych, FDane);

    auto tekstyTabeli = [](QTableWidget *t) {
        QStringList w;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int k = 0; k < t->columnCount(); ++k)
                w << t->item(r, k)->text();
        return w;
    };
    QStringList przed, po, poDrugim, pogrubione, uciete;
    QString etykiety, etykietyPrzed;
    bool zamknieteEsc = false;
    NaOknie<TFormWielkoscKatalogu>([&](TFormWielkoscKatalogu *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        auto *tabela = okno->findChild<QTableWidget *>(QStringLiteral("ListView1"));
        auto *wszystko = okno->findChild<QLabel *>(QStringLiteral("LabelAll"));
        auto *publ = okno->findChild<QLabel *>(QStringLiteral("LabelPub"));
        przed = tekstyTabeli(tabela);
        etykietyPrzed = wszystko->text() + QLatin1Char('|') + publ->text();
        auto *oblicz = okno->findChild<QPushButton *>(QStringLiteral("Button2"));
        QTest::mouseClick(oblicz, Qt::LeftButton);
        po = tekstyTabeli(tabela);
        // Enter presses the default button "Oblicz" again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        poDrugim = tekstyTabeli(tabela);
        etykiety = wszystko->text() + QLatin1Char('|') + publ->text();
        QCoreApplication::processEvents();  // the layout takes in the new texts
        for (int r = 0; r < tabela->rowCount(); ++r) {
            if (tabela->item(r, 0)->font().bold())
                pogrubione << tabela->item(r, 0)->text();
            for (int k = 0; k < 3; ++k) {
                const QTableWidgetItem *it = tabela->item(r, k);
                const int potrzeba = QFontMetrics(it->font()).horizontalAdvance(it->text());
                if (potrzeba + 6 > tabela->columnWidth(k))
                    uciete << it->text();
            }
        }
        for (QLabel *l : okno->findChildren<QLabel *>())
            if (l->width() < l->sizeHint().width())
                uciete << l->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        zamknieteEsc = !okno->isVisible();
    });
    QVERIFY(WybierzZMenu(glowne.get(), QStringLiteral("Plik1"), QStringLiteral("Rozmiarkatalogudanych1")));

    QStringList oczekiwanePrzed;
    for (const QString &n : NazwyDzialow())
        oczekiwanePrzed << n << QStringLiteral("?") << QStringLiteral("?");
    QCOMPARE(przed, oczekiwanePrzed);
    QCOMPARE(etykietyPrzed, QStringLiteral("?|?"));
    QCOMPARE(po.size(), 27);
    QCOMPARE(poDrugim, po);
    QCOMPARE(pogrubione, QStringList{QStringLiteral("RAZEM")});
    QVERIFY2(uciete.isEmpty(), qPrintable(uciete.join(QLatin1Char('|'))));
    QVERIFY(zamknieteEsc);
    // "Kontakt": 700 bytes in both columns.
    QCOMPARE(po.mid(7 * 3, 3), (QStringList{"Kontakt", "0,68 KB", "0,68 KB"}));
    // Galleries with all flags off: 55000 bytes and the list, 33000 and the list.
    QCOMPARE(po.at(5 * 3 + 1), TekstKB((Lista(Gal) + 55000) / 1024.0, kSpacja));
    QCOMPARE(po.at(5 * 3 + 2), TekstKB((Lista(Gal) + 33000) / 1024.0, kSpacja));
    // Every row and both totals as the files on disk add up.
    qint64 wszystkoB = 0, doPublikacjiB = 0;
    QCOMPARE(po, ZDysku({}, &wszystkoB, &doPublikacjiB));
    QCOMPARE(etykiety,
             TekstMB(wszystkoB / 1024.0, kSpacja) + QLatin1Char('|') + TekstMB(doPublikacjiB / 1024.0, kSpacja));

    // Opening it again puts the placeholders back.
    QStringList ponownie;
    NaOknie<TFormWielkoscKatalogu>([&](TFormWielkoscKatalogu *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        ponownie = tekstyTabeli(okno->findChild<QTableWidget *>(QStringLiteral("ListView1")));
    });
    QVERIFY(WybierzZMenu(glowne.get(), QStringLiteral("Plik1"), QStringLiteral("Rozmiarkatalogudanych1")));
    QCOMPARE(ponownie, oczekiwanePrzed);
    glowne.reset();
}

// The publishing run's road: a scope, a computation without showing the
// window, the whole-megabyte totals.
void TestRozmiar::publikacjaLiczyBezOkna()
{
    KatalogDanych = FDane;
    // A contact document of 51 MB less the rest makes the folder exactly 51 MB.
    FRozmiar = std::make_unique<TFormWielkoscKatalogu>();
    qint64 przed = 0;
    ZDysku({}, &przed);
    QFile kontakt(FDane + QStringLiteral("kontakt.rvf"));
    const qint64 reszta = przed - kontakt.size();
    QVERIFY(kontakt.resize(51 * 1024 * 1024 - reszta));

    BX_ZakresyDanych zakres;
    zakres.Biogramy = ZakresWszystkie;
    FRozmiar->Zakres = zakres;
    FRozmiar->ObliczRozmiar(false);
    QVERIFY(!FRozmiar->isVisible());
    QCOMPARE(FRozmiar->RozmiarWszystkoMB, 51);
    QCOMPARE(FRozmiar->RozmiarDoPublikacjiMB, 50);
    auto *tabela = FRozmiar->findChild<QTableWidget *>(QStringLiteral("ListView1"));
    QCOMPARE(tabela->rowCount(), 9);
    QCOMPARE(tabela->item(Bio, 2)->text(), tabela->item(Bio, 1)->text());
    QCOMPARE(FRozmiar->findChild<QLabel *>(QStringLiteral("LabelAll"))->text(),
             QStringLiteral("51,00 MB"));
    // The window counted with the scope it was given: every biography and
    // only the marked entries of the other sections, as the disk adds up.
    qint64 doPublikacji = 0;
    const QStringList oczekiwane = ZDysku({Bio}, nullptr, &doPublikacji);
    QStringList pokazane;
    for (int r = 0; r < tabela->rowCount(); ++r)
        for (int k = 0; k < 3; ++k)
            pokazane << tabela->item(r, k)->text();
    QCOMPARE(pokazane, oczekiwane);
    QCOMPARE(FRozmiar->findChild<QLabel *>(QStringLiteral("LabelPub"))->text(),
             TekstMB(doPublikacji / 1024.0, kSpacja));

    // One byte less is 50 MB and passes the publishing run's limit.
    QVERIFY(kontakt.resize(kontakt.size() - 1));
    FRozmiar->ObliczRozmiar(false);
    QCOMPARE(FRozmiar->RozmiarWszystkoMB, 50);
}

QTEST_MAIN(TestRozmiar)
#include "test_rozmiar.moc"
