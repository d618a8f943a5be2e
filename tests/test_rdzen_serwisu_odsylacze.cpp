// The links page of the site: the links by group in name order, the copies
// of local files, and links whose file is missing or whose server name is
// not a bare file name.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/Daneogolne.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
    void zrodloWSerwisie();
    void nicOpublikowanego();

private:
    // Writes the links (Nazwa, Grupa, Publikacja, URL, Tresc, SerwerPlik).
    bool Linki(const QList<QStringList> &wiersze);
    // The links page body; `postep` collects the progress elements.
    QString Tresc(int zakres, bool grupuj = true, QStringList *postep = nullptr, QStringList *bledy = nullptr);
    QString Serwis() const { return FBaza->path() + QStringLiteral("/serwis/"); }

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
    WyczyscDaneOgolne();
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

QString TestSerwisOdsylacze::Tresc(int zakres, bool grupuj, QStringList *postep, QStringList *bledy)
{
    BX_OpcjeBudowy opcje = fikstura::Opcje(FBaza->path());
    opcje.Serwis.AdvComboBoxOdsylacze = zakres;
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
        {"Zaginiony", {FBrak, ""}},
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
            oczekiwane += Odsylacz(linki[w].at(0), w, linki[w].at(1), grupuj ? kWciecie : QString());
        }
    }
    QStringList postep;
    QStringList bledy;
    QCOMPARE(Tresc(zakres, grupuj, &postep, &bledy), Tabela(oczekiwane));
    QCOMPARE(bledy, QStringList());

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

    QCOMPARE(tresc, Tabela(Odsylacz(FPdf, "Bez nazwy w serwisie", "", QString())
                           + Odsylacz("odsylacze/PLIK.pdf", "Plan", "", QString())
                           + Odsylacz(FPdf, "Ucieczka", "", QString())
                           + Odsylacz("plan rodu.pdf", "Wzgledny", "", QString())
                           + Odsylacz(FBrak, "Zaginiony", "", QString())));
    QCOMPARE(CzytajPlik(Serwis() + QStringLiteral("odsylacze/PLIK.pdf")), QByteArray("%PDF-1.4 plan"));
    QCOMPARE(CzytajPlik(Serwis() + QStringLiteral("odsylacze/INNY.doc")), QByteArray("inny"));
    QCOMPARE(QDir(Serwis() + QStringLiteral("odsylacze")).entryList(QDir::Files),
             (QStringList{"INNY.doc", "PLIK.pdf"}));
    QVERIFY(!QFileInfo::exists(FBaza->path() + QStringLiteral("/poza.pdf")));
    QVERIFY(!QFileInfo::exists(Serwis() + QStringLiteral("poza.pdf")));
    QCOMPARE(CzytajPlik(FPdf), QByteArray("%PDF-1.4 plan"));

    // The unsafe name and the link without a server name are told; a missing
    // file is simply linked as stored.
    QCOMPARE(bledy.size(), 2);
    QVERIFY(bledy.at(0).contains(QStringLiteral("[Bez nazwy w serwisie]")));
    QVERIFY(bledy.at(1).contains(QStringLiteral("../../poza.pdf")));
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

void TestSerwisOdsylacze::nicOpublikowanego()
{
    QVERIFY(Linki({{"Ukryty", "Rodzina", "tak", "http://ukryty.pl", "", ""}, {"Drugi", "", "", FPdf, "", "P.pdf"}}));
    QCOMPARE(Tresc(0), Tabela(QString()));
    QVERIFY(!QFileInfo::exists(Serwis() + QStringLiteral("odsylacze/P.pdf")));
}

QTEST_MAIN(TestSerwisOdsylacze)
#include "test_rdzen_serwisu_odsylacze.moc"
