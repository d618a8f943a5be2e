// The links page of the site: the links by group in name order, the copies
// of local files, and links whose file is missing or whose server name is
// not a bare, safe file name (refused by the publishing run alike).

#include "publish/rdzen/Publikacja.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"
#include "store/Odsylacze.h"
#include "test_publikacja_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

const QString kWciecie = QStringLiteral("style=\"padding-left:60\"");

QString Naglowek(const QString &grupa, bool pierwszy)
{
    return QStringLiteral("<tr class=\"Naglowek\"><td class=\"wiersz_grupa\">") + (pierwszy ? "" : "<BR>") + grupa
        + QStringLiteral("</td></tr>");
}

QString Odsylacz(const QString &adres, const QString &nazwa, const QString &tresc, const QString &wciecie)
{
    return QStringLiteral("<tr class=\"wiersz_odsylacz\"><td class=\"wiersz_dane_odsylacz\" ") + wciecie
        + QStringLiteral("><a href=\"") + adres + QStringLiteral("\">") + nazwa
        + QStringLiteral("</a></td></tr><tr><td class=\"wiersz_tresc\"  ") + wciecie + QStringLiteral(">") + tresc
        + QStringLiteral("</td></tr>");
}

// A link whose file could not go into the site: its name alone.
QString BezOdnosnika(const QString &nazwa, const QString &tresc, const QString &wciecie)
{
    return QStringLiteral("<tr class=\"wiersz_odsylacz\"><td class=\"wiersz_dane_odsylacz\" ") + wciecie
        + QStringLiteral(">") + nazwa + QStringLiteral("</td></tr><tr><td class=\"wiersz_tresc\"  ") + wciecie
        + QStringLiteral(">") + tresc + QStringLiteral("</td></tr>");
}

QString Tabela(const QString &wiersze)
{
    return QStringLiteral("<table width=\"100%\" border=0 class=\"TabelaWierszy\" cellspacing=\"0\" cellpadding=\"0\">")
        + wiersze + QStringLiteral(" </table>");
}

}  // namespace

class TestSerwisOdsylacze : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void strona_data();
    void strona();
    void kopie();
    void plikiKomputera_data();
    void plikiKomputera();
    void zrodloWSerwisie();
    void pustyAdres();
    void nicOpublikowanego();
    void nazwaWSerwisie_data();
    void nazwaWSerwisie();
    void publikacja_data();
    void publikacja();
    void tenSamaNazwaWSerwisie_data();
    void tenSamaNazwaWSerwisie();

private:
    // Writes the links (Nazwa, Grupa, Publikacja, URL, Tresc, SerwerPlik).
    bool Linki(const QList<QStringList> &wiersze);
    // The links page body; `postep` collects the progress elements.
    QString Tresc(int zakres, bool grupuj = true, QStringList *postep = nullptr, QStringList *bledy = nullptr);
    QString Serwis() const { return FBaza->path() + QStringLiteral("/serwis/"); }
    // The URL texts of the links list the publishing run sent to `serwis`.
    QStringList WyslaneAdresy(const TSerwisTestowy &serwis) const;

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FBaza;
    QString FPdf;      // a document of this computer
    QString FBrak;     // a path where no file is
};

void TestSerwisOdsylacze::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

void TestSerwisOdsylacze::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestSerwisOdsylacze::init()
{
    FBaza = std::make_unique<QTemporaryDir>();
    QVERIFY(FBaza->isValid());
    QVERIFY(fikstura::UtworzKatalogi(FBaza->path()));
    QVERIFY(QDir().mkpath(Serwis() + QStringLiteral("odsylacze")));
    QVERIFY(QDir().mkpath(FBaza->path() + QStringLiteral("/kopie.2019")));
    FPdf = FBaza->path() + QStringLiteral("/kopie.2019/plan rodu.pdf");
    FBrak = FBaza->path() + QStringLiteral("/kopie.2019/zaginiony.pdf");
    QVERIFY(ZapiszPlik(FPdf, "%PDF-1.4 plan"));
}

void TestSerwisOdsylacze::cleanup()
{
    FBaza.reset();
}

bool TestSerwisOdsylacze::Linki(const QList<QStringList> &wiersze)
{
    return fikstura::ZapiszListe(SekcjaOdsylacze(), fikstura::Opcje(FBaza->path()).KatalogDanych, wiersze);
}

QStringList TestSerwisOdsylacze::WyslaneAdresy(const TSerwisTestowy &serwis) const
{
    return fikstura_publikacji::Kolumna(SekcjaOdsylacze(), serwis.Pliki("Glowny").value("odsylacze.xml"),
                                        KolumnyOdsylaczy::KolURL, FBaza->path() + QStringLiteral("/robocze"));
}

QString TestSerwisOdsylacze::Tresc(int zakres, bool grupuj, QStringList *postep, QStringList *bledy)
{
    BX_OpcjeBudowy opcje = fikstura::Opcje(FBaza->path());
    opcje.Serwis.Zakresy.Odsylacze = zakres;
    opcje.GrupujOdsylacze = grupuj;
    TBudowaSerwisu budowa(opcje, [postep](const QString &temat, const QString &element) {
        if (postep)
            postep->append(temat + QStringLiteral(": ") + element);
    });
    budowa.KatalogSerwisu = Serwis();
    budowa.BiezacaSekcja = KodSekcji::Odsylacze;
    const QString tresc = budowa.PageProducerSerwisHTMLTag(QStringLiteral("TRESC_STRONY"));
    if (bledy)
        *bledy = budowa.Bledy();
    return tresc;
}

void TestSerwisOdsylacze::strona_data()
{
    QTest::addColumn<int>("zakres");
    QTest::addColumn<bool>("grupuj");
    QTest::addColumn<QStringList>("wiersze");  // "#" + group header, or the names of links

    QTest::newRow("opublikowane w grupach") << 0 << true
                                            << QStringList{"#", "Drzewo", "#Dokumenty", "Zaginiony", "#Rodzina",
                                                           "Ciocia Ala", "Wujek Staś", "#Znajomi", "Lublin", "Łódź"};
    QTest::newRow("wszystkie w grupach") << 1 << true
                                         << QStringList{"#", "Drzewo", "#Dokumenty", "Zaginiony", "#Rodzina",
                                                        "Ciocia Ala", "Ukryty", "Wujek Staś", "#Znajomi", "Lublin",
                                                        "Łódź"};
    QTest::newRow("bez grup") << 0 << false
                              << QStringList{"Ciocia Ala", "Drzewo", "Lublin", "Łódź", "Wujek Staś", "Zaginiony"};
    QTest::newRow("zakres bez zaznaczenia") << -1 << true << QStringList{};
}

void TestSerwisOdsylacze::strona()
{
    QFETCH(int, zakres);
    QFETCH(bool, grupuj);
    QFETCH(QStringList, wiersze);
    const QString tak = QStringLiteral("Tak");
    // Rows out of name order; groups in mixed case, each spelled as in its
    // first link by name.
    QVERIFY(Linki({
        {"Wujek Staś", "rodzina", tak, "http://stas.pl/", "Strona <wujka>\r\nStasia", "0A.html"},
        {"Łódź", "znajomi", tak, "https://lodz.pl", "", ""},
        {"Ukryty", "RODZINA", "", "http://ukryty.pl", "", ""},
        {"Drzewo", "", tak, FPdf, "Plan", "PLIK.pdf"},
        {"Zaginiony", "Dokumenty", tak, FBrak, "", "BRAK.pdf"},
        {"Ciocia Ala", "Rodzina", tak, "http://ala.pl", "", ""},
        {"Lublin", "Znajomi", tak, "http://lublin.pl", "", ""},
    }));
    const QMap<QString, QStringList> linki{
        {"Wujek Staś", {"http://stas.pl/", "Strona &lt;wujka&gt;<BR>Stasia"}},
        {"Łódź", {"https://lodz.pl", ""}},
        {"Ukryty", {"http://ukryty.pl", ""}},
        {"Drzewo", {"odsylacze/PLIK.pdf", "Plan"}},
        {"Zaginiony", {QString(), ""}},
        {"Ciocia Ala", {"http://ala.pl", ""}},
        {"Lublin", {"http://lublin.pl", ""}},
    };
    QString oczekiwane;
    bool pierwszy = true;
    for (const QString &w : wiersze) {
        if (w.startsWith(QLatin1Char('#'))) {
            oczekiwane += Naglowek(w.mid(1), pierwszy);
            pierwszy = false;
        } else {
            const QString wciecie = grupuj ? kWciecie : QString();
            oczekiwane += linki[w].at(0).isEmpty() ? BezOdnosnika(w, linki[w].at(1), wciecie)
                                                   : Odsylacz(linki[w].at(0), w, linki[w].at(1), wciecie);
        }
    }
    QStringList postep;
    QStringList bledy;
    QCOMPARE(Tresc(zakres, grupuj, &postep, &bledy), Tabela(oczekiwane));
    // The missing document is told; nothing else is.
    QCOMPARE(bledy.size(), wiersze.contains("Zaginiony") ? 1 : 0);
    if (!bledy.isEmpty())
        QVERIFY2(bledy.first().contains(QStringLiteral("[Zaginiony] ") + FBrak), qPrintable(bledy.first()));

    // Only the links written count, out of every row of the list.
    QStringList oczekiwanyPostep;
    const int liczba = int(wiersze.size() - wiersze.filter(QRegularExpression(QStringLiteral("^#"))).size());
    for (int k = 1; k <= liczba; ++k)
        oczekiwanyPostep.append(QStringLiteral("Odsyłacze: Odsyłacz %1 z 7").arg(k));
    QCOMPARE(postep, oczekiwanyPostep);
    QCOMPARE(QFileInfo::exists(Serwis() + QStringLiteral("odsylacze/PLIK.pdf")), wiersze.contains("Drzewo"));
}

void TestSerwisOdsylacze::kopie()
{
    const QString tak = QStringLiteral("Tak");
    QVERIFY(Linki({
        {"Plan", "", tak, FPdf, "", "PLIK.pdf"},
        {"Ucieczka", "", tak, FPdf, "", "../../poza.pdf"},
        {"Bez nazwy w serwisie", "", tak, FPdf, "", ""},
        {"Zaginiony", "", tak, FBrak, "", "BRAK.pdf"},
        {"Wzgledny", "", tak, "plan rodu.pdf", "", "WZGL.pdf"},
    }));
    // A copy of an earlier build is replaced; other files stay.
    QVERIFY(ZapiszPlik(Serwis() + QStringLiteral("odsylacze/PLIK.pdf"), "stara kopia"));
    QVERIFY(ZapiszPlik(Serwis() + QStringLiteral("odsylacze/INNY.doc"), "inny"));
    // A relative name is never looked up in the folder the program runs in.
    const QString przed = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FBaza->path() + QStringLiteral("/kopie.2019")));
    QStringList bledy;
    const QString tresc = Tresc(1, false, nullptr, &bledy);
    QDir::setCurrent(przed);

    // Only the copied file is linked; the others show their names alone.
    QCOMPARE(tresc, Tabela(BezOdnosnika("Bez nazwy w serwisie", "", QString())
                           + Odsylacz("odsylacze/PLIK.pdf", "Plan", "", QString())
                           + BezOdnosnika("Ucieczka", "", QString())
                           + BezOdnosnika("Wzgledny", "", QString())
                           + BezOdnosnika("Zaginiony", "", QString())));
    QCOMPARE(CzytajPlik(Serwis() + QStringLiteral("odsylacze/PLIK.pdf")), QByteArray("%PDF-1.4 plan"));
    QCOMPARE(CzytajPlik(Serwis() + QStringLiteral("odsylacze/INNY.doc")), QByteArray("inny"));
    QCOMPARE(QDir(Serwis() + QStringLiteral("odsylacze")).entryList(QDir::Files),
             (QStringList{"INNY.doc", "PLIK.pdf"}));
    QVERIFY(!QFileInfo::exists(FBaza->path() + QStringLiteral("/poza.pdf")));
    QVERIFY(!QFileInfo::exists(Serwis() + QStringLiteral("poza.pdf")));
    QCOMPARE(CzytajPlik(FPdf), QByteArray("%PDF-1.4 plan"));

    // Each link without its file is told by name, in page order.
    QCOMPARE(bledy.size(), 4);
    QVERIFY(bledy.at(0).contains(QStringLiteral("[Bez nazwy w serwisie]")));
    QVERIFY(bledy.at(1).contains(QStringLiteral("../../poza.pdf")));
    QVERIFY(bledy.at(2).contains(QStringLiteral("[Wzgledny] plan rodu.pdf")));
    QVERIFY(bledy.at(3).contains(QStringLiteral("[Zaginiony] ") + FBrak));
}

void TestSerwisOdsylacze::plikiKomputera_data()
{
    // What a received links list may name. "@" stands for the test's base
    // folder; "#" for a symbolic link made there to what follows.
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("serwer");
    QTest::addColumn<bool>("skopiowany");
    QTest::newRow("dokument") << "@/kopie.2019/plan rodu.pdf" << "A.pdf" << true;
    QTest::newRow("dowiazanie do dokumentu") << "#@/kopie.2019/plan rodu.pdf" << "A.pdf" << true;
    QTest::newRow("srodowisko programu") << "/proc/self/environ" << "A.txt" << false;
    QTest::newRow("dowiazanie do srodowiska") << "#/proc/self/environ" << "A.txt" << false;
    QTest::newRow("stan systemu") << "/sys/kernel/mm/transparent_hugepage/enabled" << "A.txt" << false;
    QTest::newRow("urzadzenie") << "/dev/zero" << "A.bin" << false;
    QTest::newRow("dowiazanie do urzadzenia") << "#/dev/urandom" << "A.bin" << false;
    QTest::newRow("folder") << "@/kopie.2019" << "A" << false;
    QTest::newRow("brak pliku") << "@/kopie.2019/zaginiony.pdf" << "A.pdf" << false;
    QTest::newRow("dowiazanie donikad") << "#@/kopie.2019/zaginiony.pdf" << "A.pdf" << false;
    QTest::newRow("sciezka wzgledna") << "kopie.2019/plan rodu.pdf" << "A.pdf" << false;
    QTest::newRow("pusta nazwa w serwisie") << "@/kopie.2019/plan rodu.pdf" << "" << false;
    QTest::newRow("nazwa w serwisie ze sciezka") << "@/kopie.2019/plan rodu.pdf" << "../A.pdf" << false;
    QTest::newRow("adres pliku") << "file:///etc/passwd" << "A" << false;
    QTest::newRow("skrypt") << "javascript:alert(1)" << "A" << false;
}

void TestSerwisOdsylacze::plikiKomputera()
{
    QFETCH(QString, adres);
    QFETCH(QString, serwer);
    QFETCH(bool, skopiowany);
    adres.replace(QLatin1Char('@'), FBaza->path());
    if (adres.startsWith(QLatin1Char('#'))) {
        const QString dowiazanie = FBaza->path() + QStringLiteral("/dowiazanie");
        QVERIFY(QFile::link(adres.mid(1), dowiazanie));
        adres = dowiazanie;
    }
    QVERIFY(Linki({{"Odsyłacz", "", "Tak", adres, "", serwer},
                   {"Strona", "", "Tak", "https://example.com/?a=1&b=\"2\"", "", ""}}));
    const QString przed = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FBaza->path()));
    BX_OpcjeBudowy opcje = fikstura::Opcje(FBaza->path());
    opcje.GrupujOdsylacze = false;
    TBudowaSerwisu budowa(opcje);
    budowa.KatalogSerwisu = Serwis();
    budowa.BiezacaSekcja = KodSekcji::Odsylacze;
    const QString tresc = budowa.PageProducerSerwisHTMLTag(QStringLiteral("TRESC_STRONY"));
    QDir::setCurrent(przed);

    // The web address is linked with its "&" and quotes as entities; the
    // local file only as its copy in the site. No link ever leads into this
    // computer.
    const QString strona = Odsylacz("https://example.com/?a=1&amp;b=&quot;2&quot;", "Strona", "", QString());
    const QString odsylacz = skopiowany ? Odsylacz(QStringLiteral("odsylacze/") + serwer, "Odsyłacz", "", QString())
                                        : BezOdnosnika("Odsyłacz", "", QString());
    QCOMPARE(tresc, Tabela(odsylacz + strona));
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(tresc); it.hasNext();) {
        const QString cel = it.next().captured(1);
        QVERIFY2(cel.startsWith(QLatin1String("odsylacze/")) || cel.startsWith(QLatin1String("https://")),
                 qPrintable(cel));
    }
    const QStringList kopie = QDir(Serwis() + QStringLiteral("odsylacze")).entryList(QDir::Files);
    QCOMPARE(kopie, skopiowany ? QStringList{serwer} : QStringList());
    if (skopiowany)
        QCOMPARE(CzytajPlik(Serwis() + QStringLiteral("odsylacze/") + serwer), QByteArray("%PDF-1.4 plan"));

    // The closing message names the link either way: as a file published
    // for the first time, or as one whose file did not go into the site.
    QCOMPARE(budowa.Opublikowane(),
             skopiowany ? QStringList{QStringLiteral("[Odsyłacz] ") + adres} : QStringList());
    QCOMPARE(budowa.Bledy().size(), skopiowany ? 0 : 1);
    const QString zakonczenie = TBudowaSerwisu::TekstZakonczenia(budowa.Bledy(), budowa.Opublikowane());
    QVERIFY2(zakonczenie.contains(QStringLiteral("[Odsyłacz] ") + adres), qPrintable(zakonczenie));
    // Nothing of the program's environment reached the site folder.
    const QByteArray srodowisko = qgetenv("PATH");
    QDirIterator pliki(Serwis(), QDir::Files, QDirIterator::Subdirectories);
    while (pliki.hasNext())
        QVERIFY2(!CzytajPlik(pliki.next()).contains("PATH=" + srodowisko), qPrintable(pliki.filePath()));

    // A second build finds the copy there: nothing published for the first time.
    if (skopiowany) {
        TBudowaSerwisu druga(opcje);
        druga.KatalogSerwisu = Serwis();
        druga.BiezacaSekcja = KodSekcji::Odsylacze;
        druga.PageProducerSerwisHTMLTag(QStringLiteral("TRESC_STRONY"));
        QCOMPARE(druga.Opublikowane(), QStringList());
        QCOMPARE(TBudowaSerwisu::TekstZakonczenia(druga.Bledy(), druga.Opublikowane()), QString());
    }
}

void TestSerwisOdsylacze::zrodloWSerwisie()
{
    // A link to the site's own copy: copying it onto itself must not lose it.
    const QString kopia = Serwis() + QStringLiteral("odsylacze/PLIK.pdf");
    QVERIFY(ZapiszPlik(kopia, "%PDF-1.4 jedyna kopia"));
    QVERIFY(Linki({{"Plan", "", "Tak", kopia, "", "PLIK.pdf"}}));
    QStringList bledy;
    QCOMPARE(Tresc(0, false, nullptr, &bledy), Tabela(Odsylacz("odsylacze/PLIK.pdf", "Plan", "", QString())));
    QCOMPARE(bledy, QStringList());
    QCOMPARE(CzytajPlik(kopia), QByteArray("%PDF-1.4 jedyna kopia"));
}

void TestSerwisOdsylacze::pustyAdres()
{
    // A link without an address is a link all the same, one that leads
    // nowhere outside the page: nothing is told, nothing copied.
    QVERIFY(Linki({{"Bez adresu", "Rodzina", "Tak", "", "Opis", "STARY.pdf"}}));
    QStringList bledy;
    QCOMPARE(Tresc(0, true, nullptr, &bledy),
             Tabela(Naglowek("Rodzina", true) + Odsylacz("", "Bez adresu", "Opis", kWciecie)));
    QCOMPARE(bledy, QStringList());
    QVERIFY(!QFileInfo::exists(Serwis() + QStringLiteral("odsylacze/STARY.pdf")));
}

void TestSerwisOdsylacze::nicOpublikowanego()
{
    QVERIFY(Linki({{"Ukryty", "Rodzina", "tak", "http://ukryty.pl", "", ""}, {"Drugi", "", "", FPdf, "", "P.pdf"}}));
    QCOMPARE(Tresc(0), Tabela(QString()));
    QVERIFY(!QFileInfo::exists(Serwis() + QStringLiteral("odsylacze/P.pdf")));
}

void TestSerwisOdsylacze::nazwaWSerwisie_data()
{
    // A received links list may hold any server name for a document that
    // may leave the computer.
    QTest::addColumn<QString>("serwer");
    QTest::addColumn<QString>("powod");  // empty: the name is taken
    const QString niedozwolona = QStringLiteral("niedozwolona nazwa pliku w serwisie: ");
    QTest::newRow("nazwa programu") << "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0.pdf" << "";
    QTest::newRow("polskie litery i odstep") << "Plan rodu Żółkiewskich (1).pdf" << "";
    QTest::newRow("CR LF") << "A\r\n.pdf" << niedozwolona + "A<U+000D><U+000A>.pdf";
    QTest::newRow("separator wierszy") << QStringLiteral("A\u2028.pdf") << niedozwolona + "A<U+2028>.pdf";
    QTest::newRow("cudzyslow") << "A\".pdf" << niedozwolona + "A\".pdf";
    QTest::newRow("ukosnik") << "x/A.pdf" << niedozwolona + "x/A.pdf";
    QTest::newRow("krzyzyk") << "A.pdf#strona=2" << niedozwolona + "A.pdf#strona=2";
    QTest::newRow("procent") << "%2e%2e%2fA.pdf" << niedozwolona + "%2e%2e%2fA.pdf";
    QTest::newRow("pusta") << "" << "brak nazwy pliku w serwisie, zapisz odsyłacz ponownie";
    // A web server reads these as its configuration.
    QTest::newRow("htaccess") << ".htaccess" << niedozwolona + ".htaccess";
    QTest::newRow("user.ini") << ".user.ini" << niedozwolona + ".user.ini";
    QTest::newRow("kropka na koncu") << "A.pdf." << niedozwolona + "A.pdf.";
    QTest::newRow("odstep na koncu") << "A.pdf  " << niedozwolona + "A.pdf<U+0020><U+0020>";
    QTest::newRow("kropka w srodku") << "A..pdf" << "";
}

void TestSerwisOdsylacze::nazwaWSerwisie()
{
    QFETCH(QString, serwer);
    QFETCH(QString, powod);
    const bool przyjeta = powod.isEmpty();
    QVERIFY(fikstura_publikacji::Przygotuj(FBaza->path()));
    QVERIFY(Linki({{"Plan", "", "Tak", FPdf, "", serwer}}));

    // The site build: a link to the copy under that name, or the link's name
    // alone, told with the reason.
    QStringList bledy;
    QCOMPARE(Tresc(0, false, nullptr, &bledy),
             Tabela(przyjeta ? Odsylacz("odsylacze/" + serwer, "Plan", "", QString())
                             : BezOdnosnika("Plan", "", QString())));
    QCOMPARE(bledy, przyjeta ? QStringList()
                             : QStringList{"Odsyłacz bez odnośnika, jego plik nie trafił do serwisu: [Plan] " + FPdf
                                           + " (" + powod + ")"});
    QStringList wSerwisie;
    QDirIterator pliki(Serwis(), QDir::Files, QDirIterator::Subdirectories);
    while (pliki.hasNext())
        wSerwisie.append(QDir(Serwis()).relativeFilePath(pliki.next()));
    QCOMPARE(wSerwisie, przyjeta ? QStringList{"odsylacze/" + serwer} : QStringList());

    // The publishing run: sent under that name, or not sent and named with
    // the same reason; the sent list names the file on the service, or
    // nothing.
    TSerwisTestowy serwis;
    QVERIFY(serwis.Dziala());
    const BX_WynikPublikacji wynik = fikstura_publikacji::Opublikuj(FBaza->path(), serwis);
    QCOMPARE(wynik.Stan, StanPublikacji::Wyslano);
    QStringList naSerwisie;  // the service gets file names in code page 1250
    for (const QByteArray &nazwa : serwis.Pliki("Odsylacze").keys())
        naSerwisie.append(Kodowanie::ZCp1250(nazwa));
    QCOMPARE(naSerwisie.contains(serwer), przyjeta);
    QCOMPARE(wynik.WyslanePliki.contains(serwer), przyjeta);
    QCOMPARE(wynik.Nieprzeslane.filter(FPdf),
             przyjeta ? QStringList() : QStringList{FPdf + QStringLiteral(" (") + powod + QLatin1Char(')')});
    QCOMPARE(WyslaneAdresy(serwis), QStringList{przyjeta ? serwer : QString()});

    // Nor does the link window make such a name, whatever the file's extension.
    const QString zRozszerzeniem = NowaNazwaSerwerowa(QStringLiteral("/home/jan/plan.") + QString(serwer).remove('.'));
    QVERIFY2(PowodOdmowyNazwySerwerowej(zRozszerzeniem).isEmpty(), qPrintable(zRozszerzeniem));
}

void TestSerwisOdsylacze::publikacja_data()
{
    // A published link as the publishing run meets it; "@" stands for the
    // test's base folder.
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("wyslany");  // its URL in the links list sent to the service
    QTest::addColumn<QString>("powod");    // why its file is not sent; empty: nothing is told
    QTest::newRow("dokument") << "@/kopie.2019/plan rodu.pdf" << "A.pdf" << "";
    QTest::newRow("adres strony") << "https://example.com/drzewo.html" << "https://example.com/drzewo.html" << "";
    QTest::newRow("brak pliku") << "@/kopie.2019/zaginiony.pdf" << "" << "brak pliku";
    QTest::newRow("potok") << "@/kopie.2019/potok" << "" << "to nie jest zwykły plik";
    QTest::newRow("sciezka wzgledna") << "kopie.2019/plan rodu.pdf" << "" << "to nie jest pełna ścieżka pliku";
    QTest::newRow("plik systemowy") << "/proc/self/status" << "" << "plik systemowy, nie do publikacji";
}

void TestSerwisOdsylacze::publikacja()
{
    QFETCH(QString, adres);
    QFETCH(QString, wyslany);
    QFETCH(QString, powod);
    adres.replace(QLatin1Char('@'), FBaza->path());
    QVERIFY(fikstura_publikacji::Przygotuj(FBaza->path()));
    QCOMPARE(::mkfifo(QFile::encodeName(FBaza->path() + QStringLiteral("/kopie.2019/potok")).constData(), 0644), 0);
    QVERIFY(Linki({{"Plan", "", "Tak", adres, "", "A.pdf"}}));

    // The site build shows the link's name alone and tells why.
    QStringList bledy;
    Tresc(0, false, nullptr, &bledy);
    QCOMPARE(bledy, powod.isEmpty() ? QStringList()
                                    : QStringList{"Odsyłacz bez odnośnika, jego plik nie trafił do serwisu: [Plan] "
                                                  + adres + " (" + powod + ")"});

    // The publishing run, from the folder in which the relative path would
    // name the document.
    TSerwisTestowy serwis;
    QVERIFY(serwis.Dziala());
    const QString przed = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FBaza->path()));
    const BX_WynikPublikacji wynik = fikstura_publikacji::Opublikuj(FBaza->path(), serwis);
    QDir::setCurrent(przed);
    QCOMPARE(wynik.Stan, StanPublikacji::Wyslano);

    // The sent list names the file on the service, the web address, or
    // nothing: never a path of this computer.
    QCOMPARE(WyslaneAdresy(serwis), QStringList{wyslany});
    const QByteArray lista = serwis.Pliki("Glowny").value("odsylacze.xml");
    QVERIFY(lista.contains(QByteArrayLiteral("Plan")));
    for (const QByteArray &lokalny : {QFile::encodeName(FBaza->path()), QByteArray("kopie.2019"), QByteArray("/proc")})
        QVERIFY2(!lista.contains(lokalny), lista.constData());

    // The end names the file not sent with the reason the site build gives.
    QStringList nazwane;
    for (const QString &nieprzeslany : wynik.Nieprzeslane)
        if (nieprzeslany.startsWith(adres + QStringLiteral(" (")))
            nazwane.append(nieprzeslany);
    QCOMPARE(nazwane, powod.isEmpty() ? QStringList() : QStringList{adres + " (" + powod + ")"});
    const bool dokument = wyslany == QLatin1String("A.pdf");
    QCOMPARE(serwis.Pliki("Odsylacze").value("A.pdf"), dokument ? QByteArray("%PDF-1.4 plan") : QByteArray());
    QCOMPARE(wynik.WyslanePliki.contains(QStringLiteral("A.pdf")), dokument);
}

void TestSerwisOdsylacze::tenSamaNazwaWSerwisie_data()
{
    QTest::addColumn<bool>("pierwszyOpublikowany");  // "Alfa", first by name
    QTest::newRow("oba opublikowane") << true;
    QTest::newRow("pierwszy nieopublikowany") << false;
}

void TestSerwisOdsylacze::tenSamaNazwaWSerwisie()
{
    // Two links whose files take the same name in the site (a list edited by
    // hand): the first by name whose file goes takes it, in the list's order
    // and the page's group order alike; the other is refused with the
    // reason, in the build, the size report and the publishing run.
    QFETCH(bool, pierwszyOpublikowany);
    QVERIFY(fikstura_publikacji::Przygotuj(FBaza->path()));
    const QString inny = FBaza->path() + QStringLiteral("/kopie.2019/inny plan.pdf");
    QVERIFY(ZapiszPlik(inny, QByteArray(3000, 'z')));
    QVERIFY(Linki({
        {"Zeta", "", "Tak", inny, "", "dup.pdf"},
        {"Alfa", "Rodzina", pierwszyOpublikowany ? "Tak" : "", FPdf, "", "dup.pdf"},
    }));
    const QString plikWygranego = pierwszyOpublikowany ? FPdf : inny;
    const QByteArray bajty = CzytajPlik(plikWygranego);
    const QString odmowa =
        QStringLiteral("%1 (nazwę pliku w serwisie ma już odsyłacz „Alfa”)").arg(inny);

    // The site build.
    for (int zakres : {0, 1}) {
        QStringList bledy;
        const QString tresc = Tresc(zakres, true, nullptr, &bledy);
        const bool oba = zakres == 1 || pierwszyOpublikowany;
        QVERIFY2(tresc.contains(QStringLiteral("<a href=\"odsylacze/dup.pdf\">") + (oba ? "Alfa" : "Zeta")),
                 qPrintable(tresc));
        QCOMPARE(tresc.count(QStringLiteral("odsylacze/dup.pdf")), 1);
        QCOMPARE(bledy, oba ? QStringList{"Odsyłacz bez odnośnika, jego plik nie trafił do serwisu: [Zeta] " + odmowa}
                            : QStringList());
        QCOMPARE(CzytajPlik(Serwis() + QStringLiteral("odsylacze/dup.pdf")), CzytajPlik(oba ? FPdf : inny));
        QFile::remove(Serwis() + QStringLiteral("odsylacze/dup.pdf"));
    }

    // The size report counts the file that goes, in each column.
    const QString dane = fikstura::Opcje(FBaza->path()).KatalogDanych;
    const BX_RozmiarKatalogu rozmiar = ObliczRozmiarKatalogu({dane, BX_ZakresyDanych(), nullptr});
    const double lista = RozmiarPlikuKB(dane + SekcjaOdsylacze().NazwaPliku);
    QCOMPARE(rozmiar.Dzialy.at(6).WszystkoKB, lista + RozmiarPlikuKB(FPdf));
    QCOMPARE(rozmiar.Dzialy.at(6).DoPublikacjiKB, lista + RozmiarPlikuKB(plikWygranego));

    // The publishing run sends that file alone and names the other.
    TSerwisTestowy serwis;
    QVERIFY(serwis.Dziala());
    const BX_WynikPublikacji wynik = fikstura_publikacji::Opublikuj(FBaza->path(), serwis);
    QCOMPARE(wynik.Stan, StanPublikacji::Wyslano);
    QCOMPARE(serwis.Pliki("Odsylacze").value("dup.pdf"), bajty);
    QCOMPARE(serwis.Opisy().count(QStringLiteral("Odsylacze:dup.pdf")), 1);
    QCOMPARE(wynik.WyslanePliki.count(QStringLiteral("dup.pdf")), 1);
    QCOMPARE(wynik.Nieprzeslane.filter(QStringLiteral("nazwę pliku w serwisie")),
             pierwszyOpublikowany ? QStringList{odmowa} : QStringList());
    QCOMPARE(WyslaneAdresy(serwis),
             pierwszyOpublikowany ? QStringList({"dup.pdf", QString()}) : QStringList{"dup.pdf"});
}

QTEST_MAIN(TestSerwisOdsylacze)
#include "test_rdzen_serwisu_odsylacze.moc"
