// The site build: the whole run on a small family, the pages against their
// golden copies, the checks on the target folder and on file names from the
// lists, the news order, the RSS feed, the menu, copies and failed writes.

#include "app/StartUnit.h"
#include "site/BudowaSerwisu.h"
#include "site/SerwisPodglad.h"
#include "store/Daneogolne.h"
#include "store/Kodowanie.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

WierszListy Wiersz(const QStringList &teksty)
{
    WierszListy w;
    w.Teksty = teksty;
    return w;
}

// The modal dialog that a click has just opened, when it is of the expected
// kind; any other is closed, so a failing test never hangs on it.
template <typename T>
T *OtwartyDialog()
{
    QWidget *modalne = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<T *>(modalne);
    if (!dialog && modalne)
        modalne->close();
    return dialog;
}

}  // namespace

class TestSerwis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void calySerwis();
    void kolejnoscStron();
    void katalogDocelowy_data();
    void katalogDocelowy();
    void katalogOdrzuconyWOknie();
    void nazwaPliku_data();
    void nazwaPliku();
    void kolejnoscAktualnosci_data();
    void kolejnoscAktualnosci();
    void rss_data();
    void rss();
    void rssFiltr_data();
    void rssFiltr();
    void rssZNieczytelnejListy();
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
    void bladZapisu_data();
    void bladZapisu();
    void opcjeOkna();
    void klawiszeIPostep();
    void kolorTla_data();
    void kolorTla();
    void dialogWyboru_data();
    void dialogWyboru();
    void zOknaGlownego();

private:
    // Builds the fixture site through the window; returns the site folder.
    QString ZbudujPrzezOkno(const BX_OpcjeSerwisu &opcje);
    QString Baza() const { return FKatalog->path(); }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FKatalog;
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    std::unique_ptr<NagrywaczPowloki> FPowloka;
};

void TestSerwis::init()
{
    FKatalog = std::make_unique<QTemporaryDir>();
    QVERIFY(FKatalog->isValid());
    WyczyscDaneOgolne();
    FormXML = new TFormXML;
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    FPowloka = std::make_unique<NagrywaczPowloki>();
    QVERIFY(fikstura::Przygotuj(Baza()));
}

void TestSerwis::cleanup()
{
    FPowloka.reset();
    FKomunikaty.reset();
    delete FormXML;
    FormXML = nullptr;
    FKatalog.reset();
}

QString TestSerwis::ZbudujPrzezOkno(const BX_OpcjeSerwisu &opcje)
{
    TFormPodgladSerwisu okno;
    okno.UstawOpcje(opcje);
    auto *przycisk = okno.findChild<QPushButton *>(QStringLiteral("Button2"));
    if (!przycisk)
        return QString();
    QTest::mouseClick(przycisk, Qt::LeftButton);
    return opcje.SerwisKatalog + QLatin1Char('/');
}

void TestSerwis::calySerwis()
{
    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    const QString serwis = ZbudujPrzezOkno(opcje);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl::fromLocalFile(serwis + QStringLiteral("aktualnosci.html"))});

    // Exactly the fixed files, the nine pages and the feed; no fragment left.
    QStringList pliki;
    QDirIterator it(serwis, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        pliki << it.next().mid(serwis.size());
    pliki.sort();
    QCOMPARE(pliki, QStringList({"aktualnosci.html", "biogramy.html", "ciekawostki.html", "galerie.html",
                                 "historia.html", "index.html", "kalendarium.html", "kontakt.html", "linki.html",
                                 "nowosci.xml", "odsylacze", "odsylacze/" + fikstura::PlikOdsylacza(), "rss.jpg",
                                 "style.css", "tabdefault.gif", "tabselected.gif", "velmora.jpg"}));

    QCOMPARE(CzytajPlik(serwis + "index.html"), CzytajPlik(serwis + "aktualnosci.html"));
    QCOMPARE(CzytajPlik(serwis + "tabdefault.gif"), fikstura::MalyGif());
    QCOMPARE(CzytajPlik(serwis + "rss.jpg"), TFormXML::Obrazek(QStringLiteral("RSS")));
    QCOMPARE(CzytajPlik(serwis + "velmora.jpg"), TFormXML::Obrazek(QStringLiteral("TOP")));

    for (const QString &plik : pliki) {
        if (!plik.endsWith(QLatin1String(".html")) && !plik.endsWith(QLatin1String(".xml"))
            && !plik.endsWith(QLatin1String(".css")))
            continue;
        const QByteArray bajty = CzytajPlik(serwis + plik);
        QVERIFY2(!bajty.startsWith("\xEF\xBB\xBF"), qPrintable(plik));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString tekst = utf8.decode(bajty);
        QVERIFY2(!utf8.hasError(), qPrintable(plik));
        QVERIFY2(!tekst.contains(QLatin1String("<#")), qPrintable(plik));
    }
    QVERIFY(QString::fromUtf8(CzytajPlik(serwis + "aktualnosci.html")).contains(QStringLiteral("Aktualności")));

    const QByteArray css = CzytajPlik(serwis + "style.css");
    QVERIFY(css.endsWith("\r\n"));
    QCOMPARE(css.count("\n"), css.count("\r\n"));
    QCOMPARE(css.count("\r"), css.count("\r\n"));

    // The pages as they must read, byte for byte. The contact page's body is
    // the exported contact document, whose own markup is the exporter's
    // business: its golden copy holds a mark in its place.
    QVERIFY(QDir().mkpath(Baza() + QStringLiteral("/eksport")));
    FormXML->EksportujRVF(true, KatalogDanych + QStringLiteral("kontakt.rvf"), Baza() + QStringLiteral("/eksport/"),
                          QStringLiteral("kontakt.inc"));
    const QString fragment = TBudowaSerwisu::TekstWierszami(
        Kodowanie::ZCp1250(CzytajPlik(Baza() + QStringLiteral("/eksport/kontakt.inc"))));
    QVERIFY(fragment.contains(QStringLiteral("Źródlana")));
    const QString znak = QStringLiteral("<!-- wyeksportowany dokument kontakt.rvf -->\r\n");
    QCOMPARE(CzytajPlik(serwis + "odsylacze/" + fikstura::PlikOdsylacza()), QByteArray("%PDF-1.4 plan rodu"));
    for (const char *strona :
         {"aktualnosci.html", "kalendarium.html", "ciekawostki.html", "linki.html", "kontakt.html"}) {
        const QString wzorzec = QFINDTESTDATA(QStringLiteral("dane/serwis/") + QLatin1String(strona));
        const QString wynik = QString::fromUtf8(CzytajPlik(serwis + QLatin1String(strona)));
        if (qEnvironmentVariableIsSet("VELMORA_NOWE_WZORCE")) {
            // Writes new golden copies into the source tree (read them before keeping them).
            QVERIFY(fikstura::ZapiszBajty(QFileInfo(QFINDTESTDATA("dane/serwis")).filePath() + "/" + strona,
                                          QString(wynik).replace(fragment, znak).toUtf8()));
            continue;
        }
        QVERIFY2(!wzorzec.isEmpty(), strona);
        QCOMPARE(wynik, QString::fromUtf8(CzytajPlik(wzorzec)).replace(znak, fragment));
    }
}

void TestSerwis::kolejnoscStron()
{
    BX_OpcjeBudowy opcje;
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

void TestSerwis::katalogDocelowy_data()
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

void TestSerwis::katalogDocelowy()
{
    QFETCH(QString, tekst);
    QFETCH(QString, katalog);
    QString blad;
    QCOMPARE(TBudowaSerwisu::KatalogDocelowy(tekst, &blad), katalog);
    QCOMPARE(blad.isEmpty(), !katalog.isEmpty());
}

void TestSerwis::katalogOdrzuconyWOknie()
{
    // A relative folder would land wherever the program runs: refused before
    // anything is written, the user told why.
    const QString przed = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Baza()));
    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = QStringLiteral("serwis");
    ZbudujPrzezOkno(opcje);
    QDir::setCurrent(przed);
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    QVERIFY(FKomunikaty->komunikaty.first().contains(QStringLiteral("[serwis]")));
    QVERIFY(!QFileInfo::exists(Baza() + QStringLiteral("/serwis")));
    QVERIFY(FPowloka->otwarte.isEmpty());
}

void TestSerwis::nazwaPliku_data()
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

void TestSerwis::nazwaPliku()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, dozwolona);
    QFETCH(bool, zgloszona);
    TBudowaSerwisu budowa{BX_OpcjeBudowy()};
    QCOMPARE(budowa.NazwaPlikuDozwolona(nazwa), dozwolona);
    QCOMPARE(budowa.Bledy().size(), zgloszona ? 1 : 0);
    if (zgloszona)
        QVERIFY(budowa.Bledy().first().contains(nazwa));
}

void TestSerwis::kolejnoscAktualnosci_data()
{
    QTest::addColumn<QStringList>("daty");
    QTest::addColumn<QString>("kolejnosc");  // topics are the row numbers, 1 = first row of the file
    QTest::newRow("daty") << QStringList{"02-01-2015", "14-03-2015", "31-12-2014"} << "213";
    QTest::newRow("rowne w kolejnosci pliku") << QStringList{"05-05-2015", "01-01-2015", "05-05-2015"} << "132";
    QTest::newRow("bez dat na koncu, stabilnie")
        << QStringList{"", "01-01-2015", "31-02-2015", "01-01-2015", "02-01-2015", "nigdy"} << "524136";
    QTest::newRow("rok nie tekstem") << QStringList{"01-01-1999", "01-01-2000", "31-12-1999"} << "231";
}

void TestSerwis::kolejnoscAktualnosci()
{
    QFETCH(QStringList, daty);
    QFETCH(QString, kolejnosc);
    QList<QStringList> wiersze;
    for (int i = 0; i < daty.size(); ++i)
        wiersze.append({daty.at(i), QString(), QString::number(i + 1), QString()});
    QVERIFY(fikstura::ZapiszListe(SekcjaAktualnosci(), KatalogDanych, wiersze));

    TBudowaSerwisu budowa{BX_OpcjeBudowy()};
    QVERIFY(budowa.WczytajSekcje(KodAktualnosci));
    QString wynik;
    for (int w = 0; w < budowa.ListViewDane.LiczbaWierszy(); ++w)
        wynik += budowa.ListViewDane.Tekst(w, QStringLiteral("Temat"));
    QCOMPARE(wynik, kolejnosc);
}

void TestSerwis::rss_data()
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
}

void TestSerwis::rss()
{
    QFETCH(QString, data);
    QFETCH(QString, temat);
    QFETCH(QString, tresc);
    QFETCH(QString, pubDate);
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    lista.Dodaj(Wiersz({"1", data, QString(), temat, tresc}));
    RSSNazwa = QStringLiteral("Wieści & <plotki>");
    RSSOpis = QStringLiteral("Co u nas > co u was & <inni>");

    TBudowaSerwisu budowa{BX_OpcjeBudowy()};
    const QString kanal = budowa.GenerujRSS(lista, false);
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
    const auto bezSterujacych = [](QString t) { return t.remove(QChar(7)).remove(QChar(1)); };
    QCOMPARE(tytuly, QStringList({RSSNazwa, bezSterujacych(temat)}));
    QCOMPARE(opisy.size(), 2);
    QCOMPARE(opisy.at(0), RSSOpis);
    QCOMPARE(opisy.at(1), bezSterujacych(tresc).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    QCOMPARE(daty, pubDate.isEmpty() ? QStringList() : QStringList{pubDate});
}

void TestSerwis::rssFiltr_data()
{
    QTest::addColumn<bool>("filtr");
    QTest::addColumn<int>("zakres");
    QTest::addColumn<QString>("tytuly");
    QTest::newRow("bez filtra") << false << -1 << "ABC";
    QTest::newRow("tylko biezace") << true << 0 << "AC";
    QTest::newRow("wszystkie") << true << 1 << "ABC";
    QTest::newRow("bez wyboru") << true << -1 << "";
}

void TestSerwis::rssFiltr()
{
    QFETCH(bool, filtr);
    QFETCH(int, zakres);
    QFETCH(QString, tytuly);
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    lista.Dodaj(Wiersz({"1", "01-01-2015", QString(), "A", QString()}));
    lista.Dodaj(Wiersz({"2", "01-01-2015", "Tak", "B", QString()}));
    lista.Dodaj(Wiersz({"3", "01-01-2015", QString(), "C", QString()}));
    BX_OpcjeBudowy opcje;
    opcje.Serwis.AdvComboBoxAktualnosci = zakres;
    TBudowaSerwisu budowa(opcje);
    const QString kanal = budowa.GenerujRSS(lista, filtr);
    QString wynik;
    for (const char *t : {"A", "B", "C"})
        if (kanal.contains(QStringLiteral("<title>") + t + QStringLiteral("</title>")))
            wynik += t;
    QCOMPARE(wynik, tytuly);
}

void TestSerwis::rssZNieczytelnejListy()
{
    // A damaged news list must not wipe out the feed of the last good run.
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis));
    const QByteArray dobry = "<rss>dobry kanał</rss>";
    QVERIFY(fikstura::ZapiszBajty(serwis + "nowosci.xml", dobry));
    QVERIFY(fikstura::ZapiszBajty(KatalogDanych + "aktualnosci.xml", "<Aktualnosci><Items><Item LP=\"1"));

    BX_OpcjeBudowy opcje;
    opcje.Serwis.SerwisKatalog = serwis;
    TBudowaSerwisu budowa(opcje);
    QVERIFY(!budowa.Buduj());
    QCOMPARE(CzytajPlik(serwis + "nowosci.xml"), dobry);
    QCOMPARE(budowa.Bledy().size(), 1);
    QVERIFY(budowa.Bledy().first().contains(QStringLiteral("aktualnosci.xml")));
}

void TestSerwis::rssPozycje()
{
    // The items as readers of our feeds know them: one line per element, each
    // ended by CR LF, the text's own line breaks kept inside its section, and
    // no pubDate line for a text that is no date.
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    lista.Dodaj(Wiersz({"1", "14-03-2015", QString(), "Urodziny", "Tort\r\nświeczki"}));
    lista.Dodaj(Wiersz({"2", "30-02-2015", QString(), "Bez daty", QString()}));
    TBudowaSerwisu budowa{BX_OpcjeBudowy()};
    budowa.GenerujRSS(lista, false);
    QCOMPARE(budowa.PageProducerRSSHTMLTag(QStringLiteral("POZYCJE_KANALU")),
             QStringLiteral("<item>\r\n <title>Urodziny</title>\r\n <pubDate>2015-03-14 00:00:00</pubDate>\r\n"
                            " <description><![CDATA[Tort\r\nświeczki]]></description>\r\n</item>\r\n"
                            "<item>\r\n <title>Bez daty</title>\r\n <description><![CDATA[]]></description>\r\n"
                            "</item>\r\n"));
    QCOMPARE(budowa.PageProducerRSSHTMLTag(QStringLiteral("pozycje_kanalu")), QString());

    // Another list in the next call: only its own rows.
    ListaSekcji pusta(SekcjaAktualnosci().Kolumny);
    const QString kanal = budowa.GenerujRSS(pusta, false);
    QVERIFY(!kanal.contains(QLatin1String("<item>")));
    QVERIFY(kanal.contains(QLatin1String("</description>")));
}

void TestSerwis::ramka_data()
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
    QTest::newRow("opis jak zapisany") << "DESCRIPTION" << 1 << "Strona rodziny \"Żółkiewskich\"";
    QTest::newRow("slowa kluczowe") << "KEYWORDS" << 1 << "rodzina, genealogia";
    QTest::newRow("autor") << "AUTHOR" << 1 << "Jan Żółkiewski";
    QTest::newRow("wielkosc liter") << "Tytul_Strony" << 1 << "";
    QTest::newRow("znacznik kanalu") << "Tytul_Kanalu" << 1 << "";
    QTest::newRow("nieznany") << "STOPKA" << 1 << "";
}

void TestSerwis::ramka()
{
    QFETCH(QString, tag);
    QFETCH(int, kod);
    QFETCH(QString, odpowiedz);
    TBudowaSerwisu budowa{BX_OpcjeBudowy()};
    budowa.BiezacaSekcja = kod;
    QCOMPARE(budowa.PageProducerSerwisHTMLTag(tag), odpowiedz);
}

void TestSerwis::tresc_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("zakres");
    QTest::addColumn<QStringList>("tematy");  // the rows' topics or names, in page order
    const QStringList aktualne{"Urodziny <b>babci</b>", "Nowy rok", "Wpis bez daty", "Zła data"};
    QTest::newRow("aktualnosci biezace") << 1 << 0 << aktualne;
    QTest::newRow("aktualnosci wszystkie")
        << 1 << 1 << QStringList{"Urodziny <b>babci</b>", "Nowy rok", "Wigilia w archiwum", "Wpis bez daty", "Zła data"};
    QTest::newRow("aktualnosci bez wyboru") << 1 << -1 << QStringList();
    QTest::newRow("kalendarium publikowane") << 8 << 0 << QStringList{"Ślub dziadków", "Przeprowadzka"};
    QTest::newRow("kalendarium wszystkie")
        << 8 << 1 << QStringList{"Ślub dziadków", "Nieopublikowane", "Małe litery", "Przeprowadzka"};
    QTest::newRow("kalendarium bez wyboru") << 8 << -1 << QStringList();
    QTest::newRow("ciekawostki publikowane") << 7 << 0 << QStringList{"Herb rodu", "Bez treści"};
    QTest::newRow("ciekawostki wszystkie") << 7 << 1 << QStringList{"Herb rodu", "Tajemnica", "Bez treści"};
    QTest::newRow("ciekawostki nieznany indeks") << 7 << 2 << QStringList();
}

void TestSerwis::tresc()
{
    QFETCH(int, kod);
    QFETCH(int, zakres);
    QFETCH(QStringList, tematy);
    BX_OpcjeBudowy opcje;
    opcje.Serwis.AdvComboBoxAktualnosci = zakres;
    opcje.Serwis.AdvComboBoxKalendariumPubliczne = zakres;
    opcje.Serwis.AdvComboBoxCiekawostki = zakres;
    TBudowaSerwisu budowa(opcje);
    budowa.KatalogSerwisu = Baza() + QLatin1Char('/');
    budowa.BiezacaSekcja = kod;
    const QString tresc = budowa.PageProducerSerwisHTMLTag(QStringLiteral("TRESC_STRONY"));

    QStringList wynik;
    static const QRegularExpression temat(QStringLiteral("<td class=\"wiersz_temat\">(.*?)</td>"));
    for (auto it = temat.globalMatch(tresc); it.hasNext();)
        wynik << it.next().captured(1);
    QCOMPARE(wynik, tematy);
    // Every dated row has its text row, so the date's two-row span holds.
    QCOMPARE(tresc.count(QLatin1String("class=\"wiersz_tresc\"")), tematy.size());

    const QString pusta =
        QStringLiteral("<table width=\"100%\" border=0 class=\"TabelaWierszy\" cellspacing=\"0\" cellpadding=\"0\"> </table>");
    const QString odnosnikRSS = QStringLiteral("<br><br><a href=\"nowosci.xml\"><img border=\"0\" src=\"rss.jpg\"></a> ");
    if (tematy.isEmpty())
        QCOMPARE(tresc, kod == KodAktualnosci ? pusta + odnosnikRSS : pusta);
    // The news page writes the feed with the same range.
    if (kod == KodAktualnosci)
        QCOMPARE(CzytajPlik(Baza() + QStringLiteral("/nowosci.xml")).count("<item>"), tematy.size());
}

void TestSerwis::istniejacyFolder()
{
    // Files of the same name are replaced, every other file stays; a stale
    // contact fragment never stands in for a contact document that is gone.
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis + QStringLiteral("odsylacze")));
    QVERIFY(fikstura::ZapiszBajty(serwis + "kalendarium.html", "stara strona"));
    QVERIFY(fikstura::ZapiszBajty(serwis + "biogram_1.html", "z dawnej budowy"));
    QVERIFY(fikstura::ZapiszBajty(serwis + "odsylacze/stare.jpg", "stare zdjecie"));
    QVERIFY(fikstura::ZapiszBajty(serwis + "kontakt.inc", "<p>stary kontakt</p>"));
    QVERIFY(QFile::remove(KatalogDanych + QStringLiteral("kontakt.rvf")));

    BX_OpcjeBudowy opcje;
    opcje.Serwis.SerwisKatalog = serwis;
    TBudowaSerwisu budowa(opcje);
    QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
    QVERIFY(QString::fromUtf8(CzytajPlik(serwis + "kalendarium.html")).contains(QStringLiteral("Ślub dziadków")));
    QCOMPARE(CzytajPlik(serwis + "biogram_1.html"), QByteArray("z dawnej budowy"));
    QCOMPARE(CzytajPlik(serwis + "odsylacze/stare.jpg"), QByteArray("stare zdjecie"));
    QVERIFY(!QFileInfo::exists(serwis + "kontakt.inc"));
    const QString kontakt = QString::fromUtf8(CzytajPlik(serwis + "kontakt.html"));
    QVERIFY(kontakt.contains(QStringLiteral("Rodzina Żółkiewskich [Kontakt]")));
    QVERIFY(!kontakt.contains(QStringLiteral("stary kontakt")));
}

void TestSerwis::kontaktZObrazemDwaRazy()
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
    QVERIFY(DokumentRVF::Zapisz(dokument, KatalogDanych + QStringLiteral("kontakt.rvf")));

    const QString serwis = Baza() + QStringLiteral("/serwis/");
    BX_OpcjeBudowy opcje;
    opcje.Serwis.SerwisKatalog = serwis;
    QStringList obrazy[2];
    for (QStringList &pliki : obrazy) {
        TBudowaSerwisu budowa(opcje);
        QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
        pliki = QDir(serwis + QStringLiteral("odsylacze")).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    }
    QCOMPARE(obrazy[0].size(), 1);
    QCOMPARE(obrazy[1], obrazy[0]);
    QVERIFY(CzytajPlik(serwis + "kontakt.html").contains("odsylacze/" + obrazy[0].first().toUtf8()));
}

void TestSerwis::kontaktNieczytelny()
{
    // A contact document that cannot be read: the contact page of the last
    // build stays, and the closing message names the document.
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis + QStringLiteral("odsylacze")));
    QVERIFY(fikstura::ZapiszBajty(serwis + "kontakt.html", "stara strona kontaktowa"));
    const QString dokument = KatalogDanych + QStringLiteral("kontakt.rvf");
    QVERIFY(fikstura::ZapiszBajty(dokument, "-8 1 3\r\nbinarny dokument starego programu"));

    BX_OpcjeBudowy opcje;
    opcje.Serwis.SerwisKatalog = serwis;
    TBudowaSerwisu budowa(opcje);
    QVERIFY(!budowa.Buduj());
    QCOMPARE(budowa.Bledy().size(), 1);
    QVERIFY2(budowa.Bledy().first().contains(dokument), qPrintable(budowa.Bledy().first()));
    QCOMPARE(CzytajPlik(serwis + "kontakt.html"), QByteArray("stara strona kontaktowa"));
    QVERIFY(!QFileInfo::exists(serwis + "kontakt.inc"));
    // The other pages are written as always.
    QVERIFY(QString::fromUtf8(CzytajPlik(serwis + "kalendarium.html")).contains(QStringLiteral("Ślub dziadków")));
}

void TestSerwis::menu_data()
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

void TestSerwis::menu()
{
    QFETCH(int, kod);
    QFETCH(int, zaznaczona);
    const QStringList cele{"aktualnosci.html", "historia.html", "kalendarium.html", "biogramy.html",
                           "ciekawostki.html", "galerie.html",  "linki.html",       "kontakt.html"};
    const QStringList etykiety{"Aktualności", "Historia rodziny", "Kalendarium", "Biogramy",
                               "Ciekawostki", "Fotogalerie",      "Odsyłacze",   "Kontakt"};
    QString oczekiwane = QStringLiteral("<div class=\"ddoverlap\"><ul>");
    for (int i = 0; i < cele.size(); ++i)
        oczekiwane += QStringLiteral("<li") + (i == zaznaczona ? QStringLiteral(" class=\"selected\" ") : QString())
            + QStringLiteral("><a href=\"") + cele.at(i) + QStringLiteral("\"><span>") + etykiety.at(i)
            + QStringLiteral("</span></a></li>");
    oczekiwane += QStringLiteral("</ul><br style=\"clear: left\" /></div>");
    QCOMPARE(TBudowaSerwisu::MenuSerwisu(kod), oczekiwane);
}

void TestSerwis::tlo_data()
{
    QTest::addColumn<int>("kolor");  // 0x00BBGGRR
    QTest::addColumn<QString>("odpowiedz");
    QTest::newRow("bialy") << 0xFFFFFF << " style=\" background-color:#FFFFFF\"";
    QTest::newRow("czerwony") << 0x0000FF << " style=\" background-color:#FF0000\"";
    QTest::newRow("niebieski") << 0xFF0000 << " style=\" background-color:#0000FF\"";
    QTest::newRow("mieszany") << 0x0A0B0C << " style=\" background-color:#0C0B0A\"";
}

void TestSerwis::tlo()
{
    QFETCH(int, kolor);
    QFETCH(QString, odpowiedz);
    BX_OpcjeBudowy opcje;
    opcje.Serwis.SerwisTlo = kolor;
    TBudowaSerwisu budowa(opcje);
    QCOMPARE(budowa.PageProducerSerwisHTMLTag(QStringLiteral("TLO")), odpowiedz);
    QCOMPARE(budowa.PageProducerSerwisHTMLTag(QStringLiteral("tlo")), QString());
}

void TestSerwis::kopiujPlik()
{
    const QString a = Baza() + QStringLiteral("/a.bin");
    const QString b = Baza() + QStringLiteral("/b.bin");
    QVERIFY(fikstura::ZapiszBajty(a, "zrodlo"));
    QVERIFY(fikstura::ZapiszBajty(b, "stary"));
    TBudowaSerwisu budowa{BX_OpcjeBudowy()};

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
    QVERIFY(QFile::setPermissions(b, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    QVERIFY(budowa.KopiujPlik(a, b));
    QCOMPARE(CzytajPlik(b), QByteArray("zrodlo"));
    QCOMPARE(budowa.Bledy().size(), 2);
    QCOMPARE(QDir(Baza()).entryList({"*.bin"}, QDir::Files), QStringList({"a.bin", "b.bin"}));
}

void TestSerwis::naglowek_data()
{
    QTest::addColumn<QString>("wybor");  // "" none, "gif" a picture of the user's, "wlasny" the site's own, "brak" a missing file
    QTest::addColumn<QByteArray>("oczekiwany");
    QTest::newRow("wbudowany") << "" << TFormXML::Obrazek(QStringLiteral("TOP"));
    QTest::newRow("gif uzytkownika") << "gif" << fikstura::MalyGif();
    QTest::newRow("wlasny naglowek serwisu") << "wlasny" << QByteArray("naglowek uzytkownika");
    QTest::newRow("usuniety plik") << "brak" << TFormXML::Obrazek(QStringLiteral("TOP"));
}

void TestSerwis::naglowek()
{
    QFETCH(QString, wybor);
    QFETCH(QByteArray, oczekiwany);
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis));
    BX_OpcjeBudowy opcje;
    opcje.Serwis.SerwisKatalog = serwis;
    if (wybor == QLatin1String("gif")) {
        opcje.Serwis.Top = Baza() + QStringLiteral("/naglowek.gif");
        QVERIFY(fikstura::ZapiszBajty(opcje.Serwis.Top, fikstura::MalyGif()));
    } else if (wybor == QLatin1String("wlasny")) {
        opcje.Serwis.Top = serwis + QStringLiteral("velmora.jpg");
        QVERIFY(fikstura::ZapiszBajty(opcje.Serwis.Top, oczekiwany));
    } else if (wybor == QLatin1String("brak")) {
        opcje.Serwis.Top = Baza() + QStringLiteral("/usuniety.jpg");
    }
    TBudowaSerwisu budowa(opcje);
    QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
    QCOMPARE(CzytajPlik(serwis + "velmora.jpg"), oczekiwany);
}

void TestSerwis::bladZapisu_data()
{
    QTest::addColumn<QString>("przeszkoda");  // a folder or file standing where the run writes
    QTest::addColumn<bool>("folder");         // the obstacle is a folder (else a file)
    QTest::addColumn<bool>("przegladarka");
    QTest::addColumn<QStringList>("zapisane");  // pages that must still be written
    QTest::newRow("plik zamiast folderu odsylacze") << "odsylacze" << false << false << QStringList();
    QTest::newRow("strona aktualnosci") << "aktualnosci.html" << true << false
                                        << QStringList{"index.html", "kalendarium.html", "kontakt.html"};
    QTest::newRow("strona kalendarium") << "kalendarium.html" << true << true
                                        << QStringList{"aktualnosci.html", "kontakt.html"};
    QTest::newRow("kanal rss") << "nowosci.xml" << true << true << QStringList{"aktualnosci.html"};
    QTest::newRow("kopia zakladki menu") << "tabselected.gif" << true << true
                                         << QStringList{"tabdefault.gif", "style.css", "aktualnosci.html"};
    QTest::newRow("arkusz stylow") << "style.css" << true << true << QStringList{"velmora.jpg", "kontakt.html"};
}

void TestSerwis::bladZapisu()
{
    QFETCH(QString, przeszkoda);
    QFETCH(bool, folder);
    QFETCH(bool, przegladarka);
    QFETCH(QStringList, zapisane);
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis));
    if (folder)
        QVERIFY(QDir().mkpath(serwis + przeszkoda));
    else
        QVERIFY(fikstura::ZapiszBajty(serwis + przeszkoda, "przeszkoda"));

    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = serwis;
    ZbudujPrzezOkno(opcje);

    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    QVERIFY2(FKomunikaty->komunikaty.first().contains(serwis + przeszkoda), qPrintable(FKomunikaty->komunikaty.first()));
    QCOMPARE(FPowloka->otwarte.size(), przegladarka ? 1 : 0);
    for (const QString &plik : zapisane)
        QVERIFY2(QFileInfo(serwis + plik).isFile(), qPrintable(plik));
    if (zapisane.isEmpty())
        QCOMPARE(QDir(serwis).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{przeszkoda});
    QVERIFY(!QFileInfo::exists(serwis + "kontakt.inc"));
}

void TestSerwis::opcjeOkna()
{
    KatalogDokumenty = Baza() + QStringLiteral("/dokumenty");
    TFormPodgladSerwisu okno;
    auto *katalog = okno.findChild<QLineEdit *>(QStringLiteral("AdvDirectoryEditKatalog"));
    QVERIFY(katalog);

    // Nothing stored: a white page and the default folder on the first showing.
    BX_OpcjeSerwisu brak;
    okno.UstawOpcje(brak);
    QCOMPARE(okno.KolorTla(), QColor(Qt::white));
    okno.show();
    QCOMPARE(katalog->text(), KatalogDokumenty + QStringLiteral("/velmora_serwis"));
    okno.hide();
    QCOMPARE(okno.Opcje().SerwisTlo, 0xFFFFFF);

    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = QStringLiteral("/srv/rodzina");
    opcje.Top = QStringLiteral("/home/jan/top.jpg");
    opcje.SerwisTlo = 0x102030;
    opcje.CheckBoxPokazNazwyZdjec = true;
    opcje.AdvComboBoxAktualnosci = 1;
    opcje.AdvComboBoxOdsylacze = 1;
    okno.UstawOpcje(opcje);
    okno.show();
    QCOMPARE(okno.Opcje(), opcje);
    QCOMPARE(okno.KolorTla(), QColor(0x30, 0x20, 0x10));

    const BX_OpcjeBudowy budowa = okno.OpcjeBudowy();
    QCOMPARE(budowa.Zakres(KodAktualnosci), 1);
    QCOMPARE(budowa.Zakres(KodHistoriaRodziny), 0);
    QVERIFY(budowa.GrupujOdsylacze);
    QCOMPARE(budowa.KolorTla(), 0x102030);

    auto *grupuj = okno.findChild<QWidget *>(QStringLiteral("CheckBoxGrupujOdsylacze"));
    QVERIFY(grupuj && !grupuj->isVisible());
    for (const char *nazwa : {"GroupBoxPostep", "Button3", "LabelTemat", "LabelElement"})
        QVERIFY2(okno.findChild<QWidget *>(QLatin1String(nazwa)), nazwa);
}

void TestSerwis::klawiszeIPostep()
{
    // Enter in the folder edit builds, the progress labels keep the last
    // section and the progress group hides again; Esc closes the window.
    TFormPodgladSerwisu okno;
    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    okno.UstawOpcje(opcje);
    okno.show();
    auto *katalog = okno.findChild<QLineEdit *>(QStringLiteral("AdvDirectoryEditKatalog"));
    auto *temat = okno.findChild<QLabel *>(QStringLiteral("LabelTemat"));
    auto *element = okno.findChild<QLabel *>(QStringLiteral("LabelElement"));
    auto *postep = okno.findChild<QWidget *>(QStringLiteral("GroupBoxPostep"));
    QVERIFY(katalog && temat && element && postep);
    QVERIFY(!postep->isVisible());

    okno.UstawPostep(QStringLiteral("Fotogalerie"), QStringLiteral("Wakacje"));
    okno.UstawPostep(QString(), QStringLiteral("Święta"));
    QCOMPARE(temat->text(), QStringLiteral("Fotogalerie"));
    QCOMPARE(element->text(), QStringLiteral("Święta"));

    katalog->setFocus();
    QTest::keyClick(katalog, Qt::Key_Return);
    QCOMPARE(FPowloka->otwarte.size(), 1);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    QCOMPARE(temat->text(), QStringLiteral("Kontakt"));
    QCOMPARE(element->text(), QString());
    QVERIFY(!postep->isVisible());
    QVERIFY(okno.isVisible());  // the window stays open after a build

    QTest::keyClick(&okno, Qt::Key_Escape);
    QVERIFY(!okno.isVisible());
    QCOMPARE(okno.result(), int(QDialog::Rejected));
}

void TestSerwis::kolorTla_data()
{
    QTest::addColumn<bool>("zatwierdz");
    QTest::addColumn<int>("numer");  // the colour kept afterwards, 0x00BBGGRR
    QTest::newRow("wybrany") << true << 0x0000FF;
    QTest::newRow("anulowany") << false << 0x102030;
}

void TestSerwis::kolorTla()
{
    // The colour dialog opens on the panel's colour; only a confirmed choice
    // changes it.
    QFETCH(bool, zatwierdz);
    QFETCH(int, numer);
    TFormPodgladSerwisu okno;
    BX_OpcjeSerwisu opcje;
    opcje.SerwisTlo = 0x102030;
    okno.UstawOpcje(opcje);
    okno.show();
    QColor poczatkowy;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = OtwartyDialog<QColorDialog>();
        if (!dialog)
            return;
        poczatkowy = dialog->currentColor();
        dialog->setCurrentColor(Qt::red);
        zatwierdz ? dialog->accept() : dialog->reject();
    });
    auto *panel = okno.findChild<QPushButton *>(QStringLiteral("PanelKolorTla"));
    QVERIFY(panel);
    QCOMPARE(panel->text(), QStringLiteral("Kliknij, aby zmienić"));
    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(poczatkowy, QColor(0x30, 0x20, 0x10));
    QCOMPARE(okno.Opcje().SerwisTlo, numer);
}

void TestSerwis::dialogWyboru_data()
{
    QTest::addColumn<QString>("pole");     // the edit whose browse button is clicked
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("wybor");    // under the test folder
    QTest::newRow("folder serwisu") << "AdvDirectoryEditKatalog" << "Select Directory" << "/wybrany";
    QTest::newRow("naglowek") << "AdvFileNameEditPlik" << "Wskaż plik graficzny" << "/naglowek.gif";
}

void TestSerwis::dialogWyboru()
{
    QFETCH(QString, pole);
    QFETCH(QString, tytul);
    QFETCH(QString, wybor);
    QVERIFY(QDir().mkpath(Baza() + QStringLiteral("/wybrany")));
    QVERIFY(fikstura::ZapiszBajty(Baza() + QStringLiteral("/naglowek.gif"), fikstura::MalyGif()));
    TFormPodgladSerwisu okno;
    okno.show();
    auto *edycja = okno.findChild<QLineEdit *>(pole);
    QVERIFY(edycja);
    // The browse button follows its edit.
    auto *przycisk = qobject_cast<QToolButton *>(edycja->nextInFocusChain());
    QVERIFY(przycisk);

    QString tytulDialogu;
    QStringList filtry;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = OtwartyDialog<QFileDialog>();
        if (!dialog)
            return;
        tytulDialogu = dialog->windowTitle();
        filtry = dialog->nameFilters();
        dialog->selectFile(Baza() + wybor);
        static_cast<QDialog *>(dialog)->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(przycisk, Qt::LeftButton);
    QCOMPARE(tytulDialogu, tytul);
    QCOMPARE(QDir::cleanPath(edycja->text()), Baza() + wybor);
    if (pole == QLatin1String("AdvFileNameEditPlik"))
        QCOMPARE(filtry, QStringList({"Wszystkie pliki (*.jpg *.jpeg *.bmp *.gif)", "Pliki JPG (*.jpg)",
                                      "Pliki JPEG (*.jpeg)", "Pliki Bitmapy (*.bmp)", "Pliki GIF (*.gif)"}));
}

void TestSerwis::zOknaGlownego()
{
    // The options come from the settings file at the first activation, the
    // builder runs from "Publikuj" / Ctrl+P, and the options go back at close.
    const QString plikDanych = Baza() + QStringLiteral("/rodzina/rodzina.velmora");
    QVERIFY(QDir().mkpath(QFileInfo(plikDanych).path()));
    QVERIFY(fikstura::ZapiszBajty(plikDanych, "[Ogolne]\r\nNazwaRodziny=Rodzina Nowak\xF3w\r\n"));
    BX_Ustawienia zapisane;
    zapisane.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    zapisane.Serwis.AdvComboBoxAktualnosci = 1;
    zapisane.Serwis.SerwisTlo = 0x00FF00;
    const QString programu = KatalogProgramu;

    auto glowne = std::make_unique<TFormMainStart>(QStringList{plikDanych});
    FormMainStart = glowne.get();
    QVERIFY(ZapiszUstawienia(PlikUstawien, zapisane));
    FormPodgladSerwisu = new TFormPodgladSerwisu(glowne.get());
    KatalogProgramu = programu;  // the menu tab pictures of the fixture
    glowne->FormActivate();
    QCOMPARE(FormPodgladSerwisu->Opcje(), zapisane.Serwis);
    QVERIFY(fikstura::ZapiszListe(SekcjaAktualnosci(), KatalogDanych,
                                  {{"01-05-2016", "", "Starsza", "a"},
                                   {"02-05-2016", "Tak", "Nowsza w archiwum", "b"}}));

    bool kliknieto = false;
    QTimer::singleShot(0, this, [&kliknieto] {
        auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!okno)
            return;
        if (auto *zakres = okno->findChild<QComboBox *>(QStringLiteral("AdvComboBoxBiogramy")))
            zakres->setCurrentIndex(1);
        if (auto *generuj = okno->findChild<QPushButton *>(QStringLiteral("Button2"))) {
            QTest::mouseClick(generuj, Qt::LeftButton);
            kliknieto = true;
        }
        okno->reject();
    });
    auto *akcja = glowne->findChild<QAction *>(QStringLiteral("Dofolderunadysku1"));
    QVERIFY(akcja && akcja->isEnabled());
    QCOMPARE(akcja->text(), QStringLiteral("Do folder na dysku lokalnym komputera ..."));
    QCOMPARE(akcja->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    auto *publikuj = glowne->findChild<QMenu *>(QStringLiteral("Publikuj1"));
    QVERIFY(publikuj && publikuj->actions().contains(akcja));
    QCOMPARE(publikuj->title(), QStringLiteral("Publikuj"));
    akcja->trigger();
    QVERIFY(kliknieto);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    const QString serwis = zapisane.Serwis.SerwisKatalog + QLatin1Char('/');
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl::fromLocalFile(serwis + QStringLiteral("aktualnosci.html"))});
    const QString strona = QString::fromUtf8(CzytajPlik(serwis + QStringLiteral("aktualnosci.html")));
    QVERIFY(strona.contains(QStringLiteral("<b>Rodzina Nowaków</b>")));
    QVERIFY(strona.contains(QStringLiteral("background-color:#00FF00")));
    QVERIFY(strona.indexOf(QStringLiteral("Nowsza w archiwum")) < strona.indexOf(QStringLiteral("Starsza")));
    QVERIFY(strona.indexOf(QStringLiteral("Nowsza w archiwum")) > 0);

    glowne->close();
    BX_OpcjeSerwisu oczekiwane = zapisane.Serwis;
    oczekiwane.AdvComboBoxBiogramy = 1;
    QCOMPARE(CzytajUstawienia(PlikUstawien).Serwis, oczekiwane);
    glowne.reset();
    FormMainStart = nullptr;
    FormPodgladSerwisu = nullptr;
}

QTEST_MAIN(TestSerwis)
#include "test_serwis.moc"
