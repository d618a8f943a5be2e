// The biographies and family-history pages of the site build core with the
// detail pages they write: the section bodies, the numbering of the detail
// pages by list position, the links, the photographs, the detail page tags,
// a document that cannot be read and file names that are not bare.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/ListaSekcji.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

const QString kPoczatek =
    QStringLiteral("<table width=\"100%\" border=0 class=\"TabelaWierszy\" cellspacing=\"0\" cellpadding=\"0\">");
const QString kKoniec = QStringLiteral(" </table>");
const QString kOdstep = QStringLiteral("<tr height=\"5\"><td>&nbsp;</td><td>&nbsp;</td></tr>");

// The body of a page: what stands between the template's frame around TRESC_STRONY.
QString Tresc(const QString &strona)
{
    const QString przed = QStringLiteral("<td valign=\"top\">\r\n");
    const qsizetype od = strona.indexOf(przed);
    const qsizetype ramka = strona.indexOf(QStringLiteral("\r\n</td>\r\n</tr>\r\n"), od);
    if (od < 0 || ramka < 0)
        return QStringLiteral("<brak treści>");
    return strona.mid(od + przed.size(), ramka - od - przed.size());
}

QString Strona(const QString &sciezka)
{
    return QString::fromUtf8(CzytajPlik(sciezka));
}

// A document of links, each its address as its text.
bool ZapiszOdnosniki(const QString &sciezka, const QStringList &adresy)
{
    QTextDocument dokument;
    QTextCursor kursor(&dokument);
    for (const QString &adres : adresy) {
        QTextCharFormat odsylacz;
        odsylacz.setAnchor(true);
        odsylacz.setAnchorHref(adres);
        kursor.insertText(adres, odsylacz);
        kursor.insertText(QStringLiteral(" "), QTextCharFormat());
    }
    return DokumentRVF::Zapisz(dokument, sciezka);
}

// Every file under the folder, relative, sorted.
QStringList Pliki(const QString &katalog)
{
    QStringList pliki;
    // Hidden files too: the build's temporary files are named so.
    QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        pliki << it.next().mid(katalog.size());
    pliki.sort();
    return pliki;
}

}  // namespace

class TestRdzenSerwisuSzczegoly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void calySerwis();
    void wszystkieWpisy();
    void znaczniki_data();
    void znaczniki();
    void nieczytelnyDokument();
    void brakujacePliki();
    void niedozwoloneNazwy();
    void odnosnikiDonikad();

private:
    // Builds the site into Baza()/serwis/ and returns that folder; the
    // run's result in FUdane and FBledy.
    QString Zbuduj(const BX_OpcjeBudowy &opcje, QStringList *postep = nullptr);
    QString Baza() const { return FStan->Baza(); }
    QString Dane() const { return FStan->Opcje().KatalogDanych; }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<fikstura::Stanowisko> FStan;
    bool FUdane = false;
    QStringList FBledy;
};

void TestRdzenSerwisuSzczegoly::init()
{
    FStan = std::make_unique<fikstura::Stanowisko>();
    QVERIFY(FStan->Przygotuj());
    QVERIFY(fikstura::ZapiszBiogramyIHistorie(Dane()));
}

void TestRdzenSerwisuSzczegoly::cleanup()
{
    FStan.reset();
}

QString TestRdzenSerwisuSzczegoly::Zbuduj(const BX_OpcjeBudowy &opcje, QStringList *postep)
{
    BX_OpcjeBudowy o = opcje;
    o.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    TBudowaSerwisu budowa(o, [postep](const QString &temat, const QString &element) {
        if (postep && (temat == QLatin1String("Biogramy") || temat == QLatin1String("Historia rodziny"))
            && !element.isEmpty())
            *postep << temat + QStringLiteral(": ") + element;
    });
    FUdane = budowa.Buduj();
    FBledy = budowa.Bledy();
    return o.Serwis.SerwisKatalog + QLatin1Char('/');
}

void TestRdzenSerwisuSzczegoly::calySerwis()
{
    // Only the published entries, numbered by their place in the list file:
    // the unpublished first biography leaves no "biogram_1.html".
    QStringList postep;
    const QString serwis = Zbuduj(FStan->Opcje(), &postep);
    QVERIFY2(FUdane, qPrintable(FBledy.join(QLatin1Char('\n'))));
    QCOMPARE(postep, QStringList({"Biogramy: Pozycja 2 z 2", "Historia rodziny: Pozycja 1 z 2",
                                  "Historia rodziny: Pozycja 2 z 2"}));

    const QStringList pliki = Pliki(serwis);
    for (const char *plik : {"biogram_2.html", "historia_1.html", "historia_2.html"})
        QVERIFY2(pliki.contains(QLatin1String(plik)), plik);
    QVERIFY(!pliki.contains(QStringLiteral("biogram_1.html")));
    QVERIFY(!pliki.contains("odsylacze/" + fikstura::ZdjecieBiogramu(1)));
    for (const QString &plik : pliki)
        QVERIFY2(!plik.endsWith(QLatin1String(".inc")), qPrintable(plik));
    QCOMPARE(CzytajPlik(serwis + "odsylacze/" + fikstura::ZdjecieBiogramu(2)),
             CzytajPlik(Dane() + "biogramy/" + fikstura::ZdjecieBiogramu(2)));

    // The section bodies, markup for markup.
    QCOMPARE(Tresc(Strona(serwis + "biogramy.html")),
             kPoczatek + "<tr><td width=\"160\" align=\"center\" valign=\"top\"><img src=\"odsylacze/"
                 + fikstura::ZdjecieBiogramu(2) + "\"></td>"
                 + "<td valign=\"top\"><table width=\"100%\"><tr class=\"Naglowek\"><td class=\"wiersz_temat\">"
                 + "<a href=\"biogram_2.html\">Jan Żółkiewski</a></td></tr>"
                 + "<tr height=\"20\"><td class=\"wiersz_biogram\">ur. 1901, zm. 1980</td></tr>"
                 + "<tr><td class=\"wiersz_tresc\">Dziadek &lt;Jan&gt;<BR>rolnik<BR><BR></td></tr>"
                 + "</table></td></tr>" + kOdstep + kKoniec);
    QCOMPARE(Tresc(Strona(serwis + "historia.html")),
             kPoczatek + "<tr><td valign=\"top\"><table width=\"100%\"><tr class=\"Naglowek\">"
                 + "<td class=\"wiersz_temat\"><a href=\"historia_1.html\">Początki rodu</a></td></tr>"
                 + "<tr><td class=\"wiersz_tresc\">Skąd &lt;przyszliśmy&gt;<BR><BR></td></tr></table></td></tr>"
                 + kOdstep
                 + "<tr><td valign=\"top\"><table width=\"100%\"><tr class=\"Naglowek\">"
                 + "<td class=\"wiersz_temat\"><a href=\"historia_2.html\">Czasy wojny</a></td></tr>"
                 + "<tr><td class=\"wiersz_tresc\"></td></tr></table></td></tr>" + kOdstep + kKoniec);

    // A detail page: the site frame with the entry's title and its document.
    const QString biogram = Strona(serwis + "biogram_2.html");
    QVERIFY(biogram.contains(QStringLiteral("<TITLE>Rodzina Żółkiewskich [Biogram: Jan Żółkiewski]</TITLE>")));
    QVERIFY(biogram.contains(QStringLiteral("<li class=\"selected\" ><a href=\"biogramy.html\">")));
    QCOMPARE(biogram.count(QStringLiteral("class=\"selected\"")), 1);
    QVERIFY(biogram.contains(QStringLiteral("<tr  class=\"WierszTytul\"><td align=\"center\" class=\"TytulStrony\"  "
                                            "valign=\"center\">Jan Żółkiewski</td></tr>"
                                            "<tr height=\"10\"><td>&nbsp;</td></tr>")));
    const QString opis = Tresc(biogram);
    QVERIFY2(opis.contains(QStringLiteral("Jan Żółkiewski, nasz dziadek.")), qPrintable(opis));
    QVERIFY(opis.endsWith(QLatin1String("\r\n")));
    QCOMPARE(opis.count(QLatin1Char('\n')), opis.count(QLatin1String("\r\n")));
    // The document's picture is written beside the linked files.
    const QRegularExpression obraz(QStringLiteral("src=\"(odsylacze/[0-9A-F-]{36}\\.jpg)\""));
    const QRegularExpressionMatch znaleziony = obraz.match(opis);
    QVERIFY2(znaleziony.hasMatch(), qPrintable(opis));
    QVERIFY(pliki.contains(znaleziony.captured(1)));

    const QString rozdzial = Strona(serwis + "historia_1.html");
    QVERIFY(rozdzial.contains(QStringLiteral("<TITLE>Rodzina Żółkiewskich [Historia: Początki rodu]</TITLE>")));
    QVERIFY(rozdzial.contains(QStringLiteral("<li class=\"selected\" ><a href=\"historia.html\">")));
    QVERIFY(Tresc(rozdzial).contains(QStringLiteral("Ród wywodzi się z Żółkwi.")));
    QVERIFY(Tresc(Strona(serwis + "historia_2.html")).contains(QStringLiteral("Lata wojny były trudne.")));
}

void TestRdzenSerwisuSzczegoly::wszystkieWpisy()
{
    // Every entry: each biography its page under its own number and its photo.
    BX_OpcjeBudowy opcje = FStan->Opcje();
    opcje.Serwis.Zakresy.Biogramy = 1;
    QStringList postep;
    const QString serwis = Zbuduj(opcje, &postep);
    QVERIFY2(FUdane, qPrintable(FBledy.join(QLatin1Char('\n'))));
    QCOMPARE(postep.mid(0, 2), QStringList({"Biogramy: Pozycja 1 z 2", "Biogramy: Pozycja 2 z 2"}));
    const QString strona = Strona(serwis + "biogramy.html");
    QVERIFY(strona.contains(QStringLiteral("<a href=\"biogram_1.html\">Anna Żółkiewska</a>")));
    QVERIFY(strona.contains(QStringLiteral("<a href=\"biogram_2.html\">Jan Żółkiewski</a>")));
    QVERIFY(strona.indexOf(QStringLiteral("Anna Żółkiewska</a>")) < strona.indexOf(QStringLiteral("Jan Żółkiewski</a>")));
    QVERIFY(Tresc(Strona(serwis + "biogram_1.html")).contains(QStringLiteral("Anna żyła cicho.")));
    for (int i : {1, 2})
        QVERIFY(QFileInfo::exists(serwis + "odsylacze/" + fikstura::ZdjecieBiogramu(i)));
}

void TestRdzenSerwisuSzczegoly::znaczniki_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("odpowiedz");
    const QString rodzina = QStringLiteral("Rodzina Żółkiewskich");
    QTest::newRow("tytul biogramu") << 3 << "TYTUL_STRONY" << rodzina + " [Biogram: Zofia &lt;Nowak&gt;]";
    QTest::newRow("tytul rozdzialu") << 33 << "TYTUL_STRONY" << rodzina + " [Historia: Zofia &lt;Nowak&gt;]";
    QTest::newRow("temat biogramu") << 3 << "BIEZACY_TEMAT"
                                    << "<a href=\"biogramy.html\">Biogramy</a> &#149; Zofia &lt;Nowak&gt;";
    QTest::newRow("temat rozdzialu") << 33 << "BIEZACY_TEMAT"
                                     << "<a href=\"historia.html\">Historia rodziny</a> &#149; Zofia &lt;Nowak&gt;";
    QTest::newRow("linia") << 3 << "LINIA_ODSTEP"
                           << "<tr  class=\"WierszTytul\"><td align=\"center\" class=\"TytulStrony\"  valign=\"center\">"
                              "Zofia &lt;Nowak&gt;</td></tr><tr height=\"10\"><td>&nbsp;</td></tr>";
    QTest::newRow("serwis") << 33 << "TYTUL_SERWISU" << rodzina;
    QTest::newRow("autor") << 3 << "AUTHOR" << "Jan Żółkiewski";
    QTest::newRow("stopka") << 3 << "STOPKA" << "";
    QTest::newRow("wielkosc liter") << 3 << "tytul_strony" << "";
    QTest::newRow("bez fragmentu") << 3 << "TRESC_STRONY" << "";
}

void TestRdzenSerwisuSzczegoly::znaczniki()
{
    QFETCH(int, kod);
    QFETCH(QString, tag);
    QFETCH(QString, odpowiedz);
    TBudowaSerwisu budowa(FStan->Opcje());
    budowa.KatalogSerwisu = Baza() + QLatin1Char('/');
    budowa.BiezacaSekcja = KodSekcji(kod);
    budowa.NazwaPozycji = QStringLiteral("Zofia <Nowak>");
    budowa.PlikFragmentu = Baza() + QStringLiteral("/brak.inc");
    QCOMPARE(budowa.PageProducerBiogramSTHTMLTag(tag), odpowiedz);
    QVERIFY(budowa.Bledy().isEmpty());
}

void TestRdzenSerwisuSzczegoly::nieczytelnyDokument()
{
    // The chapter's page stands with its frame and title and an empty body;
    // the closing message names the document; the link stays.
    const QString dokument = Dane() + "historia/" + fikstura::DokumentRozdzialu(1);
    QVERIFY(fikstura::ZapiszBajty(dokument, "-8 1 3\r\nbinarny dokument starego programu"));
    const QString serwis = Zbuduj(FStan->Opcje());
    QVERIFY(!FUdane);
    QCOMPARE(FBledy.size(), 1);
    QVERIFY2(FBledy.first().contains(dokument) && FBledy.first().contains(QStringLiteral("historia_1.html")),
             qPrintable(FBledy.first()));
    const QString strona = Strona(serwis + "historia_1.html");
    QVERIFY(strona.contains(QStringLiteral("[Historia: Początki rodu]")));
    QCOMPARE(Tresc(strona), QString());
    QVERIFY(Strona(serwis + "historia.html").contains(QStringLiteral("<a href=\"historia_1.html\">")));
    QVERIFY(Tresc(Strona(serwis + "historia_2.html")).contains(QStringLiteral("Lata wojny")));
    QVERIFY(!QFileInfo::exists(serwis + fikstura::DokumentRozdzialu(1) + ".inc"));
}

void TestRdzenSerwisuSzczegoly::brakujacePliki()
{
    // A document that is gone: the name without a link and no page; the
    // photo still goes in. No photo: "&nbsp;" in its cell.
    QVERIFY(fikstura::ZapiszListe(SekcjaBiogramy(), Dane(),
                                  {{"Jan", "", "Tak", "", "brak.rvf", fikstura::ZdjecieBiogramu(2)},
                                   {"Ewa", "", "Tak", "", "", ""}}));
    const QString serwis = Zbuduj(FStan->Opcje());
    QVERIFY2(FUdane, qPrintable(FBledy.join(QLatin1Char('\n'))));
    const QString tresc = Tresc(Strona(serwis + "biogramy.html"));
    QVERIFY(tresc.contains(QStringLiteral("<img src=\"odsylacze/") + fikstura::ZdjecieBiogramu(2) + "\"></td>"));
    QVERIFY(tresc.contains(QStringLiteral("<td class=\"wiersz_temat\">Jan</td>")));
    QVERIFY(tresc.contains(QStringLiteral("valign=\"top\">&nbsp;</td>")));
    QVERIFY(tresc.contains(QStringLiteral("<td class=\"wiersz_temat\">Ewa</td>")));
    QVERIFY(!tresc.contains(QStringLiteral("<a ")));
    QVERIFY(!QFileInfo::exists(serwis + "biogram_1.html"));
    QVERIFY(!QFileInfo::exists(serwis + "biogram_2.html"));
}

void TestRdzenSerwisuSzczegoly::niedozwoloneNazwy()
{
    // Names from a list made elsewhere that point out of their folder touch
    // nothing: no copy, no export, no fragment beside the data; each is noted.
    const QString obcy = Baza() + QStringLiteral("/obcy.jpg");
    QVERIFY(fikstura::ZapiszBajty(obcy, CzytajPlik(Dane() + "biogramy/" + fikstura::ZdjecieBiogramu(2))));
    QVERIFY(fikstura::ZapiszListe(SekcjaBiogramy(), Dane(),
                                  {{"Jan", "", "Tak", "", "../kontakt.rvf", obcy},
                                   {"Ewa", "", "Tak", "", "../../obcy.jpg", "../" + fikstura::ZdjecieBiogramu(2)}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaHistoriaRodziny(), Dane(), {{"Rozdział", "Tak", "", "../kontakt.rvf"}}));
    const QStringList przed = Pliki(Baza() + QLatin1Char('/'));
    const QString serwis = Zbuduj(FStan->Opcje());
    QVERIFY(!FUdane);
    QCOMPARE(FBledy.size(), 5);
    for (const QString &blad : FBledy)
        QVERIFY2(blad.startsWith(QStringLiteral("Pominięto plik o niedozwolonej nazwie: [")), qPrintable(blad));
    for (const char *strona : {"biogramy.html", "historia.html"}) {
        const QString tresc = Tresc(Strona(serwis + strona));
        QVERIFY2(!tresc.contains(QStringLiteral("<a ")) && !tresc.contains(QStringLiteral("<img")), qPrintable(tresc));
    }
    QStringList nowe = Pliki(Baza() + QLatin1Char('/'));
    for (const QString &plik : przed)
        nowe.removeOne(plik);
    for (const QString &plik : nowe)
        QVERIFY2(plik.startsWith(QLatin1String("serwis/")) && !plik.endsWith(QLatin1String(".inc"))
                     && !plik.contains(QLatin1String("obcy")) && !plik.contains(fikstura::ZdjecieBiogramu(2))
                     && !plik.startsWith(QLatin1String("serwis/biogram_")) && !plik.startsWith(QLatin1String("serwis/historia_")),
                 qPrintable(plik));
}

void TestRdzenSerwisuSzczegoly::odnosnikiDonikad()
{
    // A link of a document to a file beside its page that the site does not
    // hold is named in the closing message with its entry, once; a page or
    // file of the site, a place in the page and a web address are not.
    QVERIFY(ZapiszOdnosniki(Dane() + "biogramy/" + fikstura::DokumentBiogramu(2),
                            {"plik.html", "historia.html", "galerie.html#rok", "#gora", "../poza.html",
                             "odsylacze/" + fikstura::ZdjecieBiogramu(2), "http://x.pl", "plik.html"}));
    QVERIFY(ZapiszOdnosniki(Dane() + "kontakt.rvf", {"biogram_2.html?a=1", "mapa%20dojazdu.pdf"}));
    const QString serwis = Zbuduj(FStan->Opcje());
    const QString tekst = QStringLiteral("Odsyłacz w dokumencie prowadzi do pliku, którego nie ma w serwisie: ");
    QCOMPARE(FBledy, QStringList({tekst + "[Jan Żółkiewski] plik.html", tekst + "[Jan Żółkiewski] ../poza.html",
                                  tekst + "[Kontakt] mapa%20dojazdu.pdf"}));
    QVERIFY(!FUdane);
    QVERIFY(Tresc(Strona(serwis + "biogram_2.html")).contains(QStringLiteral("<a href=\"plik.html\">")));

    // With the file put into the site, the next build names it no more.
    QVERIFY(fikstura::ZapiszBajty(serwis + "mapa dojazdu.pdf", "%PDF-1.4"));
    Zbuduj(FStan->Opcje());
    QCOMPARE(FBledy.size(), 2);
}

QTEST_MAIN(TestRdzenSerwisuSzczegoly)
#include "test_rdzen_serwisu_szczegoly.moc"
