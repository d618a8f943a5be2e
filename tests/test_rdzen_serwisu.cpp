// The site build core on its own (no window, no Qt Widgets): the order of
// the pages, the target folder and file names from the lists, the news order,
// the RSS feed, the page tags and bodies, the menu, copies and the header
// picture. The core gets everything through its options: no program-wide
// value is set here.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/DokumentRVF.h"
#include "store/KanalRSS.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Galerie.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a list row that carries only its texts, in column order, so the feed tests can fill a
// ListaSekcji in memory without writing a list file first.
WierszListy Wiersz(const QStringList &teksty)
{
    WierszListy w;
    w.Teksty = teksty;
    return w;
}

}  // namespace

// Each test works on a fresh fikstura::Stanowisko that init creates and cleanup destroys.
// FSrodowisko, by contrast, lives as long as the test object, across all tests.
class TestRdzenSerwisu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void kolejnoscStron();
    void katalogDocelowy_data();
    void katalogDocelowy();
    void nazwaPliku_data();
    void nazwaPliku();
    void kolejnoscAktualnosci_data();
    void kolejnoscAktualnosci();
    void rss_data();
    void rss();
    void rssFiltr_data();
    void rssFiltr();
    void nieczytelnaLista_data();
    void nieczytelnaLista();
    void brakujaceListy();
    void rssPozycje();
    void ramka_data();
    void ramka();
    void tresc_data();
    void tresc();
    void istniejacyFolder();
    void kontaktZObrazemDwaRazy();
    void kontaktNieczytelny();
    void menu_data();
    void menu();
    void tlo_data();
    void tlo();
    void kopiujPlik();
    void naglowek_data();
    void naglowek();
    void nazwyJakoTekst_data();
    void nazwyJakoTekst();

private:
    // These helpers read through FStan, so they are valid only between init and cleanup. Opcje
    // returns a copy, so a test changes only its own options and never the fixture's.
    QString Baza() const { return FStan->Baza(); }
    BX_OpcjeBudowy Opcje() const { return FStan->Opcje(); }
    QString Dane() const { return Opcje().KatalogDanych; }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<fikstura::Stanowisko> FStan;
    // Both pointers point into members of FStan. They dangle once cleanup resets it, until the
    // next init sets them again. The tests read the recorded komunikaty and otwarte lists through
    // them.
    NagrywaczKomunikatow *FKomunikaty = nullptr;
    NagrywaczPowloki *FPowloka = nullptr;
};

void TestRdzenSerwisu::init()
{
    // A new state for every test, so files written or removed by one test never reach the next.
    // Przygotuj must succeed before any test body runs.
    FStan = std::make_unique<fikstura::Stanowisko>();
    FKomunikaty = &FStan->Komunikaty;
    FPowloka = &FStan->Powloka;
    QVERIFY(FStan->Przygotuj());
}

void TestRdzenSerwisu::cleanup()
{
    // Destroying the state here also ends the lifetime of what FKomunikaty and FPowloka point to.
    FStan.reset();
}

// The build reports progress through the callback. Only calls with a topic and an empty element
// count as the start of a page, so the list holds each page's topic once, in build order.
void TestRdzenSerwisu::kolejnoscStron()
{
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    QStringList tematy;
    TBudowaSerwisu budowa(opcje, [&tematy](const QString &temat, const QString &element) {
        if (!temat.isEmpty() && element.isEmpty())
            tematy << temat;
    });
    QVERIFY(budowa.Buduj());
    QCOMPARE(tematy, QStringList({"Aktualności", "Ciekawostki", "Kalendarium", "Biogramy", "Historia rodziny",
                                  "Fotogalerie", "Odsyłacze", "Kontakt"}));
}

// Only absolute paths are accepted, and the result is normalised with one trailing slash. For
// example, "/home/jan/../ala//serwis" loses "jan/.." and the double slash and becomes
// "/home/ala/serwis/". Relative, tilde and Windows paths give an empty result.
void TestRdzenSerwisu::katalogDocelowy_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("katalog");
    QTest::newRow("pusty") << "" << "";
    QTest::newRow("odstepy") << "   " << "";
    QTest::newRow("nazwa") << "serwis" << "";
    QTest::newRow("kropka") << "./serwis" << "";
    QTest::newRow("tylda") << "~/serwis" << "";
    QTest::newRow("windows") << "C:\\Moje\\serwis" << "";
    QTest::newRow("pelna") << "/home/jan/serwis" << "/home/jan/serwis/";
    QTest::newRow("z ukosnikiem") << "/home/jan/serwis/" << "/home/jan/serwis/";
    QTest::newRow("z kropkami") << "/home/jan/../ala//serwis" << "/home/ala/serwis/";
}

void TestRdzenSerwisu::katalogDocelowy()
{
    QFETCH(QString, tekst);
    QFETCH(QString, katalog);
    QString blad;
    QCOMPARE(TBudowaSerwisu::KatalogDocelowy(tekst, &blad), katalog);
    // The error text is filled exactly when no folder comes back, so an empty result is never
    // silent.
    QCOMPARE(blad.isEmpty(), !katalog.isEmpty());
}

// A name is allowed only as a plain file name inside the folder. An empty name is refused without
// an error (there is simply no file). Names with path separators of either kind, or "." or "..",
// are refused and reported.
void TestRdzenSerwisu::nazwaPliku_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("dozwolona");
    QTest::addColumn<bool>("zgloszona");
    QTest::newRow("zwykla") << "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0.jpg" << true << false;
    QTest::newRow("polska") << "zdjęcie babci.jpg" << true << false;
    QTest::newRow("pusta: brak pliku") << "" << false << false;
    QTest::newRow("w gore") << "../../.bashrc" << false << true;
    QTest::newRow("bezwzgledna") << "/etc/passwd" << false << true;
    QTest::newRow("podfolder") << "galerie/a.jpg" << false << true;
    QTest::newRow("windows") << "..\\a.jpg" << false << true;
    QTest::newRow("dwie kropki") << ".." << false << true;
    QTest::newRow("kropka") << "." << false << true;
}

void TestRdzenSerwisu::nazwaPliku()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, dozwolona);
    QFETCH(bool, zgloszona);
    TBudowaSerwisu budowa{Opcje()};
    // Each reported refusal adds exactly one error, and that error quotes the refused name.
    QCOMPARE(budowa.NazwaPlikuDozwolona(nazwa), dozwolona);
    QCOMPARE(budowa.Bledy().size(), zgloszona ? 1 : 0);
    if (zgloszona)
        QVERIFY(budowa.Bledy().first().contains(nazwa));
}

// Rows get the topics "1", "2", … in file order, so the expected string is the row order after
// sorting. In "bez dat na koncu", 02-01-2015 (row 5) comes first, then the two equal 01-01-2015
// rows (2, 4) in file order. The rows with an empty, impossible (31-02) or non-date text (1, 3, 6)
// follow in file order. "rok nie tekstem" shows that dates compare as dates: 2000 comes before
// 31-12-1999.
void TestRdzenSerwisu::kolejnoscAktualnosci_data()
{
    QTest::addColumn<QStringList>("daty");
    QTest::addColumn<QString>("kolejnosc");  // topics are the row numbers, 1 = first row of the file
    QTest::newRow("daty") << QStringList{"02-01-2015", "14-03-2015", "31-12-2014"} << "213";
    QTest::newRow("rowne w kolejnosci pliku") << QStringList{"05-05-2015", "01-01-2015", "05-05-2015"} << "132";
    QTest::newRow("bez dat na koncu, stabilnie")
        << QStringList{"", "01-01-2015", "31-02-2015", "01-01-2015", "02-01-2015", "nigdy"} << "524136";
    QTest::newRow("rok nie tekstem") << QStringList{"01-01-1999", "01-01-2000", "31-12-1999"} << "231";
}

void TestRdzenSerwisu::kolejnoscAktualnosci()
{
    QFETCH(QStringList, daty);
    QFETCH(QString, kolejnosc);
    QList<QStringList> wiersze;
    for (int i = 0; i < daty.size(); ++i)
        wiersze.append({daty.at(i), QString(), QString::number(i + 1), QString()});
    QVERIFY(fikstura::ZapiszListe(SekcjaAktualnosci(), Dane(), wiersze));

    TBudowaSerwisu budowa{Opcje()};
    // WczytajSekcje reads the written list and leaves it, sorted, in ListaRobocza, which the loop
    // reads column by column.
    QVERIFY(budowa.WczytajSekcje(KodSekcji::Aktualnosci));
    QString wynik;
    for (int w = 0; w < budowa.ListaRobocza.LiczbaWierszy(); ++w)
        wynik += budowa.ListaRobocza.Tekst(w, KolumnyAktualnosci::KolTemat);
    QCOMPARE(wynik, kolejnosc);
}

// pubDate is written as "yyyy-MM-dd 00:00:00" and is left out for an empty or impossible date. In
// "5-6-0999", a day and month without leading zeros are read, and the year comes out padded to
// four digits as "0999-06-05". The control characters 7 and 1 are expected to vanish, and "]]>"
// inside the text must not end the description early.
void TestRdzenSerwisu::rss_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("temat");
    QTest::addColumn<QString>("tresc");
    QTest::addColumn<QString>("pubDate");
    QTest::newRow("zwykla") << "14-03-2015" << "Urodziny" << "Tort" << "2015-03-14 00:00:00";
    QTest::newRow("znaki w tytule") << "01-02-2016" << "A & B <c> d>e" << "x" << "2016-02-01 00:00:00";
    QTest::newRow("koniec sekcji w tresci") << "" << "T" << "a ]]> b ]]]]> c" << "";
    QTest::newRow("znaczniki i wiersze") << "31-02-2015" << "T" << "<b>gruby</b> & \"cytat\"\r\ndrugi" << "";
    QTest::newRow("znak sterujacy") << "01-01-2015" << QString("dzwonek\x07") << QString("\x01tekst") << "2015-01-01 00:00:00";
    QTest::newRow("koniec sekcji po pominietym znaku") << "" << "T" << QString("a ]]\x01> b ]\x07]>") << "";
    QTest::newRow("rok trzycyfrowy") << "5-6-0999" << "T" << "x" << "0999-06-05 00:00:00";
}

void TestRdzenSerwisu::rss()
{
    QFETCH(QString, data);
    QFETCH(QString, temat);
    QFETCH(QString, tresc);
    QFETCH(QString, pubDate);
    // The row's texts are given in the section's column order, with the date second, the topic
    // fourth and the body fifth.
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    lista.Dodaj(Wiersz({"1", data, QString(), temat, tresc}));
    BX_OpcjeBudowy opcje = Opcje();
    // The channel name and description carry "&", "<" and ">" so that the channel's own elements
    // are checked for escaping too.
    opcje.Ogolne.RSSNazwa = QStringLiteral("Wieści & <plotki>");
    opcje.Ogolne.RSSOpis = QStringLiteral("Co u nas > co u was & <inni>");

    const QString kanal = GenerujRSS(lista, opcje.Ogolne);
    // Parsing the whole feed shows that it is well-formed XML whatever the texts hold. Any parse
    // error fails the test and prints the feed.
    QXmlStreamReader xml(kanal.toUtf8());
    QStringList tytuly, opisy, daty;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("title"))
            tytuly << xml.readElementText();
        else if (xml.name() == QLatin1String("description"))
            opisy << xml.readElementText();
        else if (xml.name() == QLatin1String("pubDate"))
            daty << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString() + "\n" + kanal));
    // The XML reader turns CR LF inside the element into LF, which is why the expected body has
    // the same replacement applied.
    const auto bezSterujacych = [](QString t) { return t.remove(QChar(7)).remove(QChar(1)); };
    // The first title is the channel's and the second the single item's.
    QCOMPARE(tytuly, QStringList({opcje.Ogolne.RSSNazwa, bezSterujacych(temat)}));
    QCOMPARE(opisy.size(), 2);
    QCOMPARE(opisy.at(0), opcje.Ogolne.RSSOpis);
    QCOMPARE(opisy.at(1), bezSterujacych(tresc).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    QCOMPARE(daty, pubDate.isEmpty() ? QStringList() : QStringList{pubDate});
}

// Row B alone has "Tak" in its third column. With the filter, range 0 leaves B out, range 1 keeps
// all rows and -1 keeps none. Without the filter, the range value is ignored and all three rows
// appear.
void TestRdzenSerwisu::rssFiltr_data()
{
    QTest::addColumn<bool>("filtr");
    QTest::addColumn<int>("zakres");
    QTest::addColumn<QString>("tytuly");
    QTest::newRow("bez filtra") << false << -1 << "ABC";
    QTest::newRow("tylko biezace") << true << 0 << "AC";
    QTest::newRow("wszystkie") << true << 1 << "ABC";
    QTest::newRow("bez wyboru") << true << -1 << "";
}

void TestRdzenSerwisu::rssFiltr()
{
    QFETCH(bool, filtr);
    QFETCH(int, zakres);
    QFETCH(QString, tytuly);
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    lista.Dodaj(Wiersz({"1", "01-01-2015", QString(), "A", QString()}));
    lista.Dodaj(Wiersz({"2", "01-01-2015", "Tak", "B", QString()}));
    lista.Dodaj(Wiersz({"3", "01-01-2015", QString(), "C", QString()}));
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.Zakresy.Aktualnosci = zakres;
    // Passing nullptr means no range filter at all, which is what the "bez filtra" row checks with
    // a range of -1.
    const QString kanal = GenerujRSS(lista, opcje.Ogolne, filtr ? &opcje.Serwis.Zakresy : nullptr);
    QString wynik;
    // Only an exact "<title>X</title>" counts, and the result is collected in A, B, C order, so it
    // can be compared as a string.
    for (const char *t : {"A", "B", "C"})
        if (kanal.contains(QStringLiteral("<title>") + t + QStringLiteral("</title>")))
            wynik += t;
    QCOMPARE(wynik, tytuly);
}

// miejsce is the line and column where the XML reader stopped, as the error message quotes it. It
// is empty when the XML is well formed but has the wrong root, or when the file cannot be opened
// at all; then the check only needs the closing parenthesis.
void TestRdzenSerwisu::nieczytelnaLista_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QStringList>("strony");  // the pages of its section
    QTest::addColumn<QString>("miejsce");     // where the reader stopped, as the message tells it
    const QStringList aktualnosci{"aktualnosci.html", "index.html", "nowosci.xml"};
    QTest::newRow("urwane aktualnosci") << "aktualnosci.xml" << QByteArray("<Aktualnosci><Items>\n<Item LP=\"1")
                                        << aktualnosci << ", wiersz 2, kolumna 11";
    QTest::newRow("puste aktualnosci") << "aktualnosci.xml" << QByteArray() << aktualnosci << ", wiersz 1, kolumna 0";
    QTest::newRow("aktualnosci z innym korzeniem")
        << "aktualnosci.xml" << QByteArray("<Kalendarium><Items/></Kalendarium>") << aktualnosci << "";
    QTest::newRow("urwane kalendarium") << "kalendarium.xml" << QByteArray("<Kalendarium><Items><Item")
                                        << QStringList{"kalendarium.html"} << ", wiersz 1, kolumna 25";
    // "->": a symbolic link to that path (of the test's base folder), which
    // leads nowhere: nothing may be created through it.
    QTest::newRow("dowiazanie donikad") << "kalendarium.xml" << QByteArray("->/gdzie_indziej/x.xml")
                                        << QStringList{"kalendarium.html"} << "";
}

// A good build runs first and its pages are kept byte for byte. The list is then damaged while
// another section gains a row, and a second build must fail without touching the damaged section's
// pages.
void TestRdzenSerwisu::nieczytelnaLista()
{
    // A damaged list must not wipe out its section: the pages (and the feed)
    // of the last good build stay, the closing message names the list and
    // where it broke, and the browser is not opened on a page not written.
    QFETCH(QString, lista);
    QFETCH(QByteArray, tresc);
    QFETCH(QStringList, strony);
    QFETCH(QString, miejsce);
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisKatalog = serwis;
    {
        // The first build runs to completion and its object ends inside its own scope before the
        // snapshot is taken.
        TBudowaSerwisu dobra(opcje);
        QVERIFY2(dobra.Buduj(), qPrintable(dobra.Bledy().join('\n')));
    }
    QMap<QString, QByteArray> przed;
    for (const QString &strona : strony)
        przed.insert(strona, CzytajPlik(serwis + strona));
    // A guard that the snapshot holds a real page (table rows) or a feed, so that the later byte
    // comparison cannot pass on two empty files.
    QVERIFY(przed.first().contains("TabelaWierszy") || przed.first().contains("<rss"));
    // Meanwhile the other sections change; the damaged list stays damaged.
    QString cel;
    // For the link case, the list file is replaced by a symbolic link to a path under the base
    // folder that does not exist. Neither that path nor its folder may appear after the build.
    if (tresc.startsWith("->")) {
        cel = Baza() + QString::fromUtf8(tresc.mid(2));
        QVERIFY(QFile::remove(Dane() + lista));
        QVERIFY(QFile::link(cel, Dane() + lista));
    } else {
        QVERIFY(fikstura::ZapiszBajty(Dane() + lista, tresc));
    }
    QVERIFY(fikstura::ZapiszListe(SekcjaCiekawostki(), Dane(), {{"Nowa ciekawostka", "Tak", ""}}));

    TBudowaSerwisu budowa(opcje);
    // The build as a whole reports failure, yet it still writes the sections that could be read,
    // as the last check shows.
    QVERIFY(!budowa.Buduj());
    // Every page of the damaged section must equal the snapshot exactly, so nothing was rewritten
    // or removed.
    for (const QString &strona : strony)
        QVERIFY2(CzytajPlik(serwis + strona) == przed.value(strona), qPrintable(strona));
    QCOMPARE(budowa.Bledy().size(), 1);
    const QString blad = budowa.Bledy().first();
    QVERIFY2(blad.startsWith(QStringLiteral("Nie można odczytać listy z pliku: ") + Dane() + lista + QStringLiteral(" (")),
             qPrintable(blad));
    QVERIFY2(blad.contains(miejsce + QStringLiteral(")")), qPrintable(blad));
    QVERIFY2(TBudowaSerwisu::TekstZakonczenia(budowa.Bledy(), budowa.Opublikowane()).contains(Dane() + lista),
             qPrintable(blad));
    // With a damaged file, its bytes must be left as they were. With a link, the link must stay a
    // link and nothing may be created at or above its target.
    if (cel.isEmpty()) {
        QCOMPARE(CzytajPlik(Dane() + lista), tresc);
    } else {
        QVERIFY2(blad.contains(QStringLiteral("dowiązanie symboliczne do nieistniejącego pliku")), qPrintable(blad));
        QVERIFY(QFileInfo(Dane() + lista).isSymLink());
        QVERIFY(!QFileInfo::exists(cel));
        QVERIFY(!QFileInfo::exists(QFileInfo(cel).path()));
    }
    // Neither run opened anything itself; the page to open is only a news
    // page this build wrote.
    QCOMPARE(FPowloka->otwarte, QList<QUrl>());
    if (lista == QLatin1String("aktualnosci.xml"))
        QCOMPARE(budowa.DoOtwarcia(), QString());
    else
        QCOMPARE(budowa.DoOtwarcia(), serwis + QStringLiteral("aktualnosci.html"));
    // The section changed between the builds is rebuilt, which shows that one bad list does not
    // stop the others.
    QVERIFY(QString::fromUtf8(CzytajPlik(serwis + "ciekawostki.html")).contains(QStringLiteral("Nowa ciekawostka")));
}

// Three lists are removed before the build. The data folder listing taken before is compared
// after, so the build must not recreate them.
void TestRdzenSerwisu::brakujaceListy()
{
    // A list the data folder does not hold is a section without entries: the
    // build creates no list file, reports nothing and shows no message.
    for (const char *plik : {"kalendarium.xml", "ciekawostki.xml", "odsylacze.xml"})
        QVERIFY(QFile::remove(Dane() + QLatin1String(plik)));
    const QStringList przed = QDir(Dane()).entryList(QDir::Files);
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    TBudowaSerwisu budowa(opcje);
    QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
    QCOMPARE(QDir(Dane()).entryList(QDir::Files), przed);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    const QString kalendarium = QString::fromUtf8(CzytajPlik(Baza() + QStringLiteral("/serwis/kalendarium.html")));
    // A missing calendar list gives the section's table with no rows.
    QVERIFY(kalendarium.contains(QStringLiteral("class=\"TabelaWierszy\" cellspacing=\"0\" cellpadding=\"0\"> </table>")));
}

// The first row has a valid date and a body with CR LF. The second row's 30-02-2015 is impossible,
// so it gets no pubDate line.
void TestRdzenSerwisu::rssPozycje()
{
    // The items as readers of our feeds know them: one line per element, each
    // ended by CR LF, the text's own line breaks kept inside its section, and
    // no pubDate line for a text that is no date.
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    lista.Dodaj(Wiersz({"1", "14-03-2015", QString(), "Urodziny", "Tort\r\nświeczki"}));
    lista.Dodaj(Wiersz({"2", "30-02-2015", QString(), "Bez daty", QString()}));
    const BX_Ogolne ogolne = Opcje().Ogolne;
    QCOMPARE(ZnacznikRSS(QStringLiteral("POZYCJE_KANALU"), lista, ogolne),
             QStringLiteral("<item>\r\n <title>Urodziny</title>\r\n <pubDate>2015-03-14 00:00:00</pubDate>\r\n"
                            " <description><![CDATA[Tort\r\nświeczki]]></description>\r\n</item>\r\n"
                            "<item>\r\n <title>Bez daty</title>\r\n <description><![CDATA[]]></description>\r\n"
                            "</item>\r\n"));
    // The tag name is matched case-sensitively, so the lower-case name gives nothing.
    QCOMPARE(ZnacznikRSS(QStringLiteral("pozycje_kanalu"), lista, ogolne), QString());

    // Another list in the next call: only its own rows.
    ListaSekcji pusta(SekcjaAktualnosci().Kolumny);
    const QString kanal = GenerujRSS(pusta, ogolne);
    QVERIFY(!kanal.contains(QLatin1String("<item>")));
    QVERIFY(kanal.contains(QLatin1String("</description>")));
}

// kod is a section code cast to KodSekcji. Codes 2, 34 and 0 are not among the site's sections,
// which gives the empty brackets and empty answers. Tag names are matched in upper case only:
// mixed-case variants of known tags answer with an empty string. On the news section,
// BIEZACY_TEMAT is prefixed with the feed link.
void TestRdzenSerwisu::ramka_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("odpowiedz");
    const QString rss = QStringLiteral("<a href=\"nowosci.xml\"><img border=\"0\" src=\"rss.jpg\"></a> ");
    QTest::newRow("tytul strony") << "TYTUL_STRONY" << 8 << "Rodzina Żółkiewskich [Kalendarium]";
    QTest::newRow("tytul strony spoza tabeli") << "TYTUL_STRONY" << 2 << "Rodzina Żółkiewskich []";
    QTest::newRow("tytul serwisu") << "TYTUL_SERWISU" << 5 << "Rodzina Żółkiewskich";
    QTest::newRow("temat aktualnosci") << "BIEZACY_TEMAT" << 1 << rss + "Aktualności";
    QTest::newRow("temat odsylaczy") << "BIEZACY_TEMAT" << 5 << "Odsyłacze";
    QTest::newRow("temat spoza tabeli") << "BIEZACY_TEMAT" << 34 << "";
    QTest::newRow("tresc spoza tabeli") << "TRESC_STRONY" << 0 << "";
    QTest::newRow("odstep") << "LINIA_ODSTEP" << 1 << "<tr height=\"10\"><td>&nbsp;</td></tr>";
    // The meta texts stand in attribute values: quotes and "&" as entities.
    QTest::newRow("opis w atrybucie") << "DESCRIPTION" << 1 << "Strona rodziny &quot;Żółkiewskich&quot;";
    QTest::newRow("slowa kluczowe") << "KEYWORDS" << 1 << "rodzina, genealogia &amp; historia";
    QTest::newRow("autor") << "AUTHOR" << 1 << "Jan Żółkiewski";
    QTest::newRow("wielkosc liter") << "Tytul_Strony" << 1 << "";
    QTest::newRow("znacznik kanalu") << "Tytul_Kanalu" << 1 << "";
    QTest::newRow("nieznany") << "STOPKA" << 1 << "";
}

void TestRdzenSerwisu::ramka()
{
    QFETCH(QString, tag);
    QFETCH(int, kod);
    QFETCH(QString, odpowiedz);
    TBudowaSerwisu budowa{Opcje()};
    // The current section decides what the page tags answer. It is set directly, without building,
    // so each tag can be checked on its own.
    budowa.BiezacaSekcja = KodSekcji(kod);
    QCOMPARE(budowa.PageProducerSerwisHTMLTag(tag), odpowiedz);
}

// zakres 0 and 1 pick the current or published rows and all rows, and -1 picks none. Index 2,
// which is unknown, also gives no rows. The expected topics are written as they appear in the
// markup, already escaped.
void TestRdzenSerwisu::tresc_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("zakres");
    QTest::addColumn<QStringList>("tematy");  // the rows' topics or names, in page order, as page markup
    // A topic is plain text: its markup is shown, not obeyed.
    const QString urodziny = QStringLiteral("Urodziny &lt;b&gt;babci&lt;/b&gt;");
    const QStringList aktualne{urodziny, "Nowy rok", "Wpis bez daty", "Zła data"};
    QTest::newRow("aktualnosci biezace") << 1 << 0 << aktualne;
    QTest::newRow("aktualnosci wszystkie")
        << 1 << 1 << QStringList{urodziny, "Nowy rok", "Wigilia w archiwum", "Wpis bez daty", "Zła data"};
    QTest::newRow("aktualnosci bez wyboru") << 1 << -1 << QStringList();
    QTest::newRow("kalendarium publikowane") << 8 << 0 << QStringList{"Ślub dziadków", "Przeprowadzka"};
    QTest::newRow("kalendarium wszystkie")
        << 8 << 1 << QStringList{"Ślub dziadków", "Nieopublikowane", "Małe litery", "Przeprowadzka"};
    QTest::newRow("kalendarium bez wyboru") << 8 << -1 << QStringList();
    QTest::newRow("ciekawostki publikowane") << 7 << 0 << QStringList{"Herb rodu", "Bez treści"};
    QTest::newRow("ciekawostki wszystkie") << 7 << 1 << QStringList{"Herb rodu", "Tajemnica", "Bez treści"};
    QTest::newRow("ciekawostki nieznany indeks") << 7 << 2 << QStringList();
}

void TestRdzenSerwisu::tresc()
{
    QFETCH(int, kod);
    QFETCH(int, zakres);
    QFETCH(QStringList, tematy);
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.Zakresy.Aktualnosci = zakres;
    opcje.Serwis.Zakresy.Kalendarium = zakres;
    opcje.Serwis.Zakresy.Ciekawostki = zakres;
    TBudowaSerwisu budowa(opcje);
    // The site folder is set to the base folder, so the news page writes nowosci.xml there, where
    // the last check reads it.
    budowa.KatalogSerwisu = Baza() + QLatin1Char('/');
    budowa.BiezacaSekcja = KodSekcji(kod);
    const QString tresc = budowa.PageProducerSerwisHTMLTag(QStringLiteral("TRESC_STRONY"));

    QStringList wynik;
    // The non-greedy capture takes one topic cell at a time, even when several stand on one line.
    static const QRegularExpression temat(QStringLiteral("<td class=\"wiersz_temat\">(.*?)</td>"));
    for (auto it = temat.globalMatch(tresc); it.hasNext();)
        wynik << it.next().captured(1);
    QCOMPARE(wynik, tematy);
    // Every dated row has its text row, so the date's two-row span holds.
    QCOMPARE(tresc.count(QLatin1String("class=\"wiersz_tresc\"")), tematy.size());

    const QString pusta =
        QStringLiteral("<table width=\"100%\" border=0 class=\"TabelaWierszy\" cellspacing=\"0\" cellpadding=\"0\"> </table>");
    const QString odnosnikRSS = QStringLiteral("<br><br><a href=\"nowosci.xml\"><img border=\"0\" src=\"rss.jpg\"></a> ");
    // With no rows, the body is the empty table exactly. On the news page, the feed link follows
    // it.
    if (tematy.isEmpty())
        QCOMPARE(tresc, KodSekcji(kod) == KodSekcji::Aktualnosci ? pusta + odnosnikRSS : pusta);
    // The news page writes the feed with the same range.
    if (KodSekcji(kod) == KodSekcji::Aktualnosci)
        QCOMPARE(CzytajPlik(Baza() + QStringLiteral("/nowosci.xml")).count("<item>"), tematy.size());
}

// A folder left from an earlier build holds a stale page, unrelated files, a subfolder picture and
// an old contact fragment, while the contact document itself is deleted from the data folder.
void TestRdzenSerwisu::istniejacyFolder()
{
    // Files of the same name are replaced, every other file stays; no file
    // of the folder (here one named as the contact fragment once was) ever
    // stands in for a contact document that is gone, and no fragment stays.
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis + QStringLiteral("odsylacze")));
    QVERIFY(fikstura::ZapiszBajty(serwis + "kalendarium.html", "stara strona"));
    QVERIFY(fikstura::ZapiszBajty(serwis + "biogram_1.html", "z dawnej budowy"));
    QVERIFY(fikstura::ZapiszBajty(serwis + "odsylacze/stare.jpg", "stare zdjecie"));
    QVERIFY(fikstura::ZapiszBajty(serwis + "kontakt.inc", "<p>stary kontakt</p>"));
    QVERIFY(QFile::remove(Dane() + QStringLiteral("kontakt.rvf")));
    // Temporary files start with a dot, so the listing needs QDir::Hidden to see any that were
    // left behind.
    const QStringList tymczasowe{QStringLiteral(".velmora-tmp-*")};

    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisKatalog = serwis;
    TBudowaSerwisu budowa(opcje);
    QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
    QVERIFY(QString::fromUtf8(CzytajPlik(serwis + "kalendarium.html")).contains(QStringLiteral("Ślub dziadków")));
    QCOMPARE(CzytajPlik(serwis + "biogram_1.html"), QByteArray("z dawnej budowy"));
    QCOMPARE(CzytajPlik(serwis + "odsylacze/stare.jpg"), QByteArray("stare zdjecie"));
    QCOMPARE(CzytajPlik(serwis + "kontakt.inc"), QByteArray("<p>stary kontakt</p>"));
    // No temporary file of the build may remain after it succeeds.
    QCOMPARE(QDir(serwis).entryList(tymczasowe, QDir::Files | QDir::Hidden), QStringList());
    const QString kontakt = QString::fromUtf8(CzytajPlik(serwis + "kontakt.html"));
    QVERIFY(kontakt.contains(QStringLiteral("Rodzina Żółkiewskich [Kontakt]")));
    QVERIFY(!kontakt.contains(QStringLiteral("stary kontakt")));
}

// The contact document holds text and one PNG picture stored in the document itself through
// DokumentRVF::DodajObraz, then saved as the data folder's kontakt.rvf.
void TestRdzenSerwisu::kontaktZObrazemDwaRazy()
{
    // The same contact picture built twice: one file, written once.
    QTextDocument dokument;
    QTextCursor kursor(&dokument);
    kursor.insertText(QStringLiteral("Nasz dom: "));
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer bufor(&png);
    QVERIFY(bufor.open(QIODevice::WriteOnly) && obraz.save(&bufor, "png"));
    QTextImageFormat format;
    format.setName(DokumentRVF::DodajObraz(&dokument, png));
    kursor.insertImage(format);
    QVERIFY(DokumentRVF::Zapisz(dokument, Dane() + QStringLiteral("kontakt.rvf")));

    const QString serwis = Baza() + QStringLiteral("/serwis/");
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisKatalog = serwis;
    // Each pass uses a new build object on the same target, and the second pass's .jpg listing
    // must equal the first. So rebuilding neither adds a second file nor renames the one written
    // before.
    QStringList obrazy[2];
    for (QStringList &pliki : obrazy) {
        TBudowaSerwisu budowa(opcje);
        QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
        pliki = QDir(serwis + QStringLiteral("odsylacze")).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    }
    QCOMPARE(obrazy[0].size(), 1);
    QCOMPARE(obrazy[1], obrazy[0]);
    // The contact page links the picture by the file name found in the odsylacze folder.
    QVERIFY(CzytajPlik(serwis + "kontakt.html").contains("odsylacze/" + obrazy[0].first().toUtf8()));
}

// The bytes written are not a document the reader accepts. The build must fail with one error
// naming the file, keep the old contact page, leave no contact fragment and no temporary file.
void TestRdzenSerwisu::kontaktNieczytelny()
{
    // A contact document that cannot be read: the contact page of the last
    // build stays, and the closing message names the document.
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis + QStringLiteral("odsylacze")));
    QVERIFY(fikstura::ZapiszBajty(serwis + "kontakt.html", "stara strona kontaktowa"));
    const QString dokument = Dane() + QStringLiteral("kontakt.rvf");
    QVERIFY(fikstura::ZapiszBajty(dokument, "-8 1 3\r\nbinarny dokument starego programu"));

    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisKatalog = serwis;
    TBudowaSerwisu budowa(opcje);
    QVERIFY(!budowa.Buduj());
    QCOMPARE(budowa.Bledy().size(), 1);
    QVERIFY2(budowa.Bledy().first().contains(dokument), qPrintable(budowa.Bledy().first()));
    QCOMPARE(CzytajPlik(serwis + "kontakt.html"), QByteArray("stara strona kontaktowa"));
    QVERIFY(!QFileInfo::exists(serwis + "kontakt.inc"));
    QCOMPARE(QDir(serwis).entryList({QStringLiteral(".velmora-tmp-*")}, QDir::Files | QDir::Hidden), QStringList());
    // The other pages are written as always.
    QVERIFY(QString::fromUtf8(CzytajPlik(serwis + "kalendarium.html")).contains(QStringLiteral("Ślub dziadków")));
}

// Tab positions follow the menu order, not the code numbers. For example, code 33 (history) is the
// second tab and code 8 (calendar) the third. Codes 0, 2 and 34 mark no tab.
void TestRdzenSerwisu::menu_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("zaznaczona");  // position of the marked tab, -1 for none
    QTest::newRow("aktualnosci") << 1 << 0;
    QTest::newRow("historia") << 33 << 1;
    QTest::newRow("kalendarium") << 8 << 2;
    QTest::newRow("biogramy") << 3 << 3;
    QTest::newRow("ciekawostki") << 7 << 4;
    QTest::newRow("fotogalerie") << 4 << 5;
    QTest::newRow("odsylacze") << 5 << 6;
    QTest::newRow("kontakt") << 6 << 7;
    QTest::newRow("zero") << 0 << -1;
    QTest::newRow("dwa") << 2 << -1;
    QTest::newRow("trzydziesci cztery") << 34 << -1;
}

void TestRdzenSerwisu::menu()
{
    QFETCH(int, kod);
    QFETCH(int, zaznaczona);
    const QStringList cele{"aktualnosci.html", "historia.html", "kalendarium.html", "biogramy.html",
                           "ciekawostki.html", "galerie.html",  "linki.html",       "kontakt.html"};
    const QStringList etykiety{"Aktualności", "Historia rodziny", "Kalendarium", "Biogramy",
                               "Ciekawostki", "Fotogalerie",      "Odsyłacze",   "Kontakt"};
    // The expected menu is built from the two lists: one li per tab, with the selected class only
    // on the marked position.
    QString oczekiwane = QStringLiteral("<div class=\"ddoverlap\"><ul>");
    for (int i = 0; i < cele.size(); ++i)
        oczekiwane += QStringLiteral("<li") + (i == zaznaczona ? QStringLiteral(" class=\"selected\" ") : QString())
            + QStringLiteral("><a href=\"") + cele.at(i) + QStringLiteral("\"><span>") + etykiety.at(i)
            + QStringLiteral("</span></a></li>");
    oczekiwane += QStringLiteral("</ul><br style=\"clear: left\" /></div>");
    QCOMPARE(TBudowaSerwisu::MenuSerwisu(KodSekcji(kod)), oczekiwane);
}

// The colour is stored as 0x00BBGGRR and written as #RRGGBB. For example, 0x0A0B0C has red 0C,
// green 0B and blue 0A, which gives #0C0B0A.
void TestRdzenSerwisu::tlo_data()
{
    QTest::addColumn<int>("kolor");  // 0x00BBGGRR
    QTest::addColumn<QString>("odpowiedz");
    QTest::newRow("bialy") << 0xFFFFFF << " style=\" background-color:#FFFFFF\"";
    QTest::newRow("czerwony") << 0x0000FF << " style=\" background-color:#FF0000\"";
    QTest::newRow("niebieski") << 0xFF0000 << " style=\" background-color:#0000FF\"";
    QTest::newRow("mieszany") << 0x0A0B0C << " style=\" background-color:#0C0B0A\"";
}

void TestRdzenSerwisu::tlo()
{
    QFETCH(int, kolor);
    QFETCH(QString, odpowiedz);
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisTlo = kolor;
    TBudowaSerwisu budowa(opcje);
    QCOMPARE(budowa.PageProducerSerwisHTMLTag(QStringLiteral("TLO")), odpowiedz);
    // Like the other tags, TLO is recognised only in upper case.
    QCOMPARE(budowa.PageProducerSerwisHTMLTag(QStringLiteral("tlo")), QString());
}

// The error list grows by one for each failed copy: one after the missing source and two after the
// read-only target. The successful copies add nothing.
void TestRdzenSerwisu::kopiujPlik()
{
    const QString a = Baza() + QStringLiteral("/a.bin");
    const QString b = Baza() + QStringLiteral("/b.bin");
    QVERIFY(fikstura::ZapiszBajty(a, "zrodlo"));
    QVERIFY(fikstura::ZapiszBajty(b, "stary"));
    TBudowaSerwisu budowa{Opcje()};

    // The same file: left as it is.
    QVERIFY(budowa.KopiujPlik(a, Baza() + QStringLiteral("/./a.bin")));
    QCOMPARE(CzytajPlik(a), QByteArray("zrodlo"));

    // A missing source never costs the target.
    QVERIFY(!budowa.KopiujPlik(Baza() + QStringLiteral("/brak.bin"), b));
    QCOMPARE(CzytajPlik(b), QByteArray("stary"));
    QCOMPARE(budowa.Bledy().size(), 1);

    // A read-only target is not replaced.
    QVERIFY(QFile::setPermissions(b, QFileDevice::ReadOwner));
    QVERIFY(!budowa.KopiujPlik(a, b));
    QCOMPARE(CzytajPlik(b), QByteArray("stary"));
    // Write permission is given back so the last copy can replace the target.
    QVERIFY(QFile::setPermissions(b, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    QVERIFY(budowa.KopiujPlik(a, b));
    QCOMPARE(CzytajPlik(b), QByteArray("zrodlo"));
    QCOMPARE(budowa.Bledy().size(), 2);
    // Apart from the two files, no other visible .bin file (such as a leftover copy) may remain in
    // the folder.
    QCOMPARE(QDir(Baza()).entryList({"*.bin"}, QDir::Files), QStringList({"a.bin", "b.bin"}));
}

// When the chosen header cannot be used, the site still gets the built-in TOP picture. A reason in
// the error makes the build report failure. A file that is simply missing falls back to the
// built-in picture without any message.
void TestRdzenSerwisu::naglowek_data()
{
    // "" none, "gif" a picture of the user's, "wlasny" the site's own, "brak"
    // a missing file; "potok", "folder", "do folderu" and "donikad" (a link
    // to nothing) stand where the picture was chosen.
    QTest::addColumn<QString>("wybor");
    QTest::addColumn<QByteArray>("oczekiwany");
    QTest::addColumn<QString>("powod");  // in the closing message; empty: nothing to tell
    const QByteArray wbudowany = TFormXML::Obrazek(QStringLiteral("TOP"));
    QTest::newRow("wbudowany") << "" << wbudowany << "";
    QTest::newRow("gif uzytkownika") << "gif" << fikstura::MalyGif() << "";
    QTest::newRow("wlasny naglowek serwisu") << "wlasny" << QByteArray("naglowek uzytkownika") << "";
    QTest::newRow("usuniety plik") << "brak" << wbudowany << "";
    QTest::newRow("potok") << "potok" << wbudowany << "to nie jest zwykły plik";
    QTest::newRow("folder") << "folder" << wbudowany << "to nie jest zwykły plik";
    QTest::newRow("dowiazanie do folderu") << "do folderu" << wbudowany << "to nie jest zwykły plik";
    QTest::newRow("dowiazanie donikad") << "donikad" << wbudowany
                                        << "dowiązanie symboliczne do nieistniejącego pliku: /nie/ma/takiego.jpg";
}

void TestRdzenSerwisu::naglowek()
{
    QFETCH(QString, wybor);
    QFETCH(QByteArray, oczekiwany);
    QFETCH(QString, powod);
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis));
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Serwis.SerwisKatalog = serwis;
    const QString wybrany = Baza() + QStringLiteral("/naglowek.jpg");
    const QByteArray nazwa = QFile::encodeName(wybrany);
    // Each choice is set up before the build. A pipe, a folder, or a link to nothing or to a
    // folder all stand at the same chosen path.
    if (wybor == QLatin1String("gif")) {
        opcje.Serwis.Top = Baza() + QStringLiteral("/naglowek.gif");
        QVERIFY(fikstura::ZapiszBajty(opcje.Serwis.Top, fikstura::MalyGif()));
    } else if (wybor == QLatin1String("wlasny")) {
        // Here the chosen header is the target file itself, so copying it onto itself must leave
        // the user's bytes in place.
        opcje.Serwis.Top = serwis + QStringLiteral("velmora.jpg");
        QVERIFY(fikstura::ZapiszBajty(opcje.Serwis.Top, oczekiwany));
    } else if (wybor == QLatin1String("brak")) {
        opcje.Serwis.Top = Baza() + QStringLiteral("/usuniety.jpg");
    } else if (!wybor.isEmpty()) {
        opcje.Serwis.Top = wybrany;
        if (wybor == QLatin1String("potok"))
            QCOMPARE(::mkfifo(nazwa.constData(), 0644), 0);
        else if (wybor == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(wybrany));
        else
            QCOMPARE(::symlink(wybor == QLatin1String("donikad") ? "/nie/ma/takiego.jpg" : "/tmp", nazwa.constData()), 0);
    }
    TBudowaSerwisu budowa(opcje);
    // The build succeeds exactly when there is nothing to tell. Otherwise there is one message
    // naming the chosen path and its reason.
    QCOMPARE(budowa.Buduj(), powod.isEmpty());
    QCOMPARE(budowa.Bledy(), powod.isEmpty() ? QStringList()
                                             : QStringList{QStringLiteral("Pominięto nagłówek strony: ") + wybrany
                                                           + QStringLiteral(" (") + powod
                                                           + QStringLiteral("), zapisano nagłówek wbudowany")});
    QCOMPARE(CzytajPlik(serwis + "velmora.jpg"), oczekiwany);
}

// ile counts the escaped name on each page: once per one-line text that shows it, such as a title,
// heading, caption or group. On the contact page there are none.
void TestRdzenSerwisu::nazwyJakoTekst_data()
{
    // Each page, and how many of its one-line texts hold the name.
    QTest::addColumn<QString>("strona");
    QTest::addColumn<int>("ile");
    QTest::newRow("aktualnosci: temat") << "aktualnosci.html" << 1;
    QTest::newRow("kalendarium: nazwa i data") << "kalendarium.html" << 2;
    QTest::newRow("ciekawostki: nazwa") << "ciekawostki.html" << 1;
    QTest::newRow("odsylacze: nazwa i grupa") << "linki.html" << 2;
    QTest::newRow("galerie: nazwa i liczba zdjec") << "galerie.html" << 2;
    QTest::newRow("galeria: tytul, naglowek, podpis") << "galeria_1.html" << 3;
    QTest::newRow("biogramy: nazwa i daty") << "biogramy.html" << 2;
    QTest::newRow("biogram: tytul, naglowek") << "biogram_2.html" << 2;
    QTest::newRow("historia: nazwa") << "historia.html" << 1;
    QTest::newRow("rozdzial: tytul, naglowek") << "historia_1.html" << 2;
    QTest::newRow("kontakt") << "kontakt.html" << 0;
}

// The same name, carrying a script element, "&" and quotes, goes into every section's list and
// into a gallery photo. Each page must show it only in its escaped form, and the family name, also
// carrying markup, appears escaped in the title and the header.
void TestRdzenSerwisu::nazwyJakoTekst()
{
    // Names, topics, dates and groups are plain texts: on every page they are
    // escaped as text, so markup in them is shown and never obeyed.
    QFETCH(QString, strona);
    QFETCH(int, ile);
    const QString nazwa = QStringLiteral("Zjazd <script>alert(1)</script> & \"x\"");
    const QString tekst = QStringLiteral("Zjazd &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;x&quot;");
    // Tak() gives the text that marks a row as published, so every row written here appears on its
    // pages.
    const QString tak = Tak();
    BX_OpcjeBudowy opcje = Opcje();
    opcje.Ogolne.NazwaRodziny = QStringLiteral("Ród <i>K</i> & \"Synowie\"");
    opcje.Serwis.CheckBoxPokazNazwyZdjec = true;
    opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    QVERIFY(fikstura::ZapiszBiogramyIHistorie(Dane()));
    QVERIFY(fikstura::ZapiszListe(SekcjaAktualnosci(), Dane(), {{"02-01-2015", "", nazwa, "Treść"}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaKalendarium(), Dane(), {{nazwa, nazwa, tak, ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaCiekawostki(), Dane(), {{nazwa, tak, ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaOdsylacze(), Dane(), {{nazwa, nazwa, tak, "https://example.com/", "", ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaBiogramy(), Dane(),
                                  {{"Anna", "", "", "", "", ""},
                                   {nazwa, nazwa, tak, "", fikstura::DokumentBiogramu(2), ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaHistoriaRodziny(), Dane(), {{nazwa, tak, "", fikstura::DokumentRozdzialu(1)}}));
    // A photo the site holds, so that the viewer names it.
    BX_Galeria galeria;
    // The photo is added with the name as its caption, and photo names are switched on, so the
    // gallery page shows it.
    QVERIFY(ZapiszZrodlo(Baza() + QStringLiteral("/zdjecie.jpg"), 40, 30));
    QVERIFY(DodajZdjecie(galeria, Dane(), Baza() + QStringLiteral("/zdjecie.jpg"), nazwa));
    QVERIFY(ZapiszGalerie(Dane(), {{nazwa, nazwa, tak, QString(), galeria}}));

    TBudowaSerwisu budowa(opcje);
    QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
    const QString html = QString::fromUtf8(CzytajPlik(opcje.Serwis.SerwisKatalog + QLatin1Char('/') + strona));
    QVERIFY(!html.isEmpty());
    // Neither the raw script end nor the raw italic markup may appear anywhere on the page.
    QVERIFY2(!html.contains(QLatin1String("alert(1)</script>")) && !html.contains(QLatin1String("<i>K</i>")),
             qPrintable(html));
    QCOMPARE(html.count(tekst), ile);
    // The family name in the page's title and in its header.
    QCOMPARE(html.count(QStringLiteral("Ród &lt;i&gt;K&lt;/i&gt; &amp; &quot;Synowie&quot;")), 2);

    // The feed's title holds the topic exactly, escaped once.
    QXmlStreamReader kanal(CzytajPlik(opcje.Serwis.SerwisKatalog + QStringLiteral("/nowosci.xml")));
    QStringList tytuly;
    while (!kanal.atEnd()) {
        kanal.readNext();
        if (kanal.isStartElement() && kanal.name() == QLatin1String("title"))
            tytuly.append(kanal.readElementText());
    }
    QVERIFY2(!kanal.hasError(), qPrintable(kanal.errorString()));
    QCOMPARE(tytuly.value(1), nazwa);
}

QTEST_MAIN(TestRdzenSerwisu)
#include "test_rdzen_serwisu.moc"
