// Page templates, the page producer and the built-in pictures.

#include "store/ProducentStron.h"
#include "store/XMLModule.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using Pobieracz = QString (*)();
// Registering the function-pointer type lets a QTest data column hold it, and lets QFETCH read it
// back. Each row can then name which built-in text getter of TFormXML a test body calls.
Q_DECLARE_METATYPE(Pobieracz)

namespace {

// The tags of a text in order of first appearance, as the producer sees them.
QStringList Znaczniki(const QString &szablon)
{
    // The expansion result is thrown away, because the handler answers every tag with an empty
    // string. The handler is used only to record each name the producer asks about. A name already
    // seen is skipped, so "<#A><#B><#A>" gives A, B.
    QStringList nazwy;
    RozwinSzablon(szablon, [&](const QString &nazwa) {
        if (!nazwy.contains(nazwa))
            nazwy.append(nazwa);
        return QString();
    });
    return nazwy;
}

// Expects a text ending in CR LF. Splitting "a\r\nb\r\n" gives "a", "b" and a trailing empty
// string, and that empty string is dropped. If the text lacked the final CR LF, its real last line
// would be dropped instead.
QStringList Linie(const QString &tekst)
{
    QStringList linie = tekst.split(QStringLiteral("\r\n"));
    linie.removeLast();  // after the last CR LF
    return linie;
}

}  // namespace

// Each private slot is one Qt Test case, and a slot ending in _data feeds rows to the slot of the
// same name. One FSrodowisko serves every case that writes files.
class TestSzablony : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liniePrzedzielaCRLF_data();
    void liniePrzedzielaCRLF();
    void znacznikiWKolejnosci_data();
    void znacznikiWKolejnosci();
    void szablonStronyLiniaPoLinii();
    void szablonGaleriiSerwisu();
    void szablonGaleriiSamodzielnej();
    void rssDokladnie();
    void arkuszStylow();
    void stylLokalny();
    void tloPustePozostawiaBody();
    void galeriaBezZdjec();

    void producent_data();
    void producent();
    void producentPytaWKolejnosci();
    void producentDlugiTekst();
    void stronaDoPlikow();
    void stronaDoPlikowPorzucona();

    void obrazek_data();
    void obrazek();
    void obrazekZastepujePlik();
    void obrazekBladZapisu();
    void zakladkiMenu_data();
    void zakladkiMenu();

private:
    // Lives as long as the test object, so the cases that write files share its katalog(). They
    // keep apart by each using its own names under it: strona/, porzucona/, obrazek_<hash>.jpg,
    // rss.jpg and nie_folder.
    SrodowiskoTestowe FSrodowisko;
};

// One row per built-in text, so every template, the RSS text and both style texts pass the same
// line-ending checks.
void TestSzablony::liniePrzedzielaCRLF_data()
{
    QTest::addColumn<Pobieracz>("pobierz");
    QTest::newRow("serwis") << Pobieracz(&TFormXML::PobierzSerwisSzablon);
    QTest::newRow("galeria serwisu") << Pobieracz(&TFormXML::PobierzSerwisGaleria);
    QTest::newRow("galeria samodzielna") << Pobieracz(&TFormXML::PobierzSzablonGaleria);
    QTest::newRow("rss") << Pobieracz(&TFormXML::PobierzRSS);
    QTest::newRow("css") << Pobieracz(&TFormXML::PobierzCSS);
    QTest::newRow("styl lokalny") << Pobieracz(&TFormXML::PobierzStylLokalny);
}

void TestSzablony::liniePrzedzielaCRLF()
{
    QFETCH(Pobieracz, pobierz);
    const QString tekst = pobierz();
    // A size over 100 is a floor against an empty or cut-off text; it is not an exact length.
    QVERIFY(tekst.size() > 100);
    QVERIFY(tekst.endsWith(QLatin1String("\r\n")));
    QString bezCRLF = tekst;
    // Removing every CR LF pair leaves behind any lone CR or LF. For example "a\n\r\n" becomes
    // "a\n", and the next check fails.
    bezCRLF.remove(QLatin1String("\r\n"));
    QVERIFY2(!bezCRLF.contains(u'\r') && !bezCRLF.contains(u'\n'), "a line end other than CR LF");
    // The same text at every call.
    QCOMPARE(pobierz(), tekst);
}

void TestSzablony::znacznikiWKolejnosci_data()
{
    QTest::addColumn<Pobieracz>("pobierz");
    QTest::addColumn<QStringList>("znaczniki");
    // Names are compared case-sensitively and in order of first use, so the RSS row needs the
    // mixed-case Tytul_Kanalu and Opis_Kanalu exactly.
    QTest::newRow("serwis") << Pobieracz(&TFormXML::PobierzSerwisSzablon)
                            << QStringList{"KEYWORDS", "DESCRIPTION", "AUTHOR", "TYTUL_STRONY", "STYL_LOKALNY",
                                           "TLO", "TYTUL_SERWISU", "MENU", "LINIA_ODSTEP", "TRESC_STRONY"};
    QTest::newRow("galeria serwisu")
        << Pobieracz(&TFormXML::PobierzSerwisGaleria)
        << QStringList{"KEYWORDS", "DESCRIPTION", "AUTHOR", "TYTUL_STRONY", "DEFINICJA_ZDJEC", "NAZWY_ZDJEC",
                       "STYL_LOKALNY", "TLO", "TYTUL_SERWISU", "MENU", "LINIA_ODSTEP", "STOPKA"};
    QTest::newRow("galeria samodzielna")
        << Pobieracz(&TFormXML::PobierzSzablonGaleria)
        << QStringList{"DEFINICJA_ZDJEC", "NAZWY_ZDJEC", "TYTUL_STRONY", "TYTUL_GALERII"};
    QTest::newRow("rss") << Pobieracz(&TFormXML::PobierzRSS)
                         << QStringList{"Tytul_Kanalu", "Opis_Kanalu", "POZYCJE_KANALU"};
    // Both style texts must contain no tag at all, so the producer asks about nothing in them.
    QTest::newRow("css") << Pobieracz(&TFormXML::PobierzCSS) << QStringList{};
    QTest::newRow("styl lokalny") << Pobieracz(&TFormXML::PobierzStylLokalny) << QStringList{};
}

void TestSzablony::znacznikiWKolejnosci()
{
    QFETCH(Pobieracz, pobierz);
    QFETCH(QStringList, znaczniki);
    QCOMPARE(Znaczniki(pobierz()), znaczniki);
}

void TestSzablony::szablonStronyLiniaPoLinii()
{
    const QStringList linie = Linie(TFormXML::PobierzSerwisSzablon());
    // The page is exactly 42 lines, counting blank ones. A line added or removed anywhere shifts
    // every later index and fails the loop below.
    QCOMPARE(linie.size(), 42);
    const QStringList oczekiwane = {
        "<html>", "<head>", "<META HTTP-EQUIV=\"content-type\" CONTENT=\"text/html; charset=utf-8\">",
        "<meta name=\"keywords\" content=\"<#KEYWORDS>\">", "<meta name=\"description\" content=\"<#DESCRIPTION>\">",
        "<meta name=\"author\" content=\"<#AUTHOR>\">", "<LINK rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">",
        "<TITLE><#TYTUL_STRONY></TITLE>", "", "<#STYL_LOKALNY>", "", "</head>", "<body <#TLO>>", "<center>",
        "<table width=850 height=\"100%\" border=0>",
        "<tr height=\"122\"><td  align=\"center\"><IMG SRC=\"velmora.jpg\" BORDER=\"0\" ALT=\"\">", "</td></tr>",
        "<tr height=\"35\"><td class=\"Rodzina\"><b><#TYTUL_SERWISU></b></td></tr>", "<tr height=\"20\">",
        "<td class=\"MenuTop\" valign=\"top\" align=\"left\">", "<#MENU>", "</td>", "</tr>", "<#LINIA_ODSTEP>", "", "",
        "<tr>", "<td valign=\"top\">", "<#TRESC_STRONY>", "</td>", "</tr>", "<tr height=\"10\">",
        "<td>&nbsp;</td>", "</tr>", "<tr height=\"25\">", "", "</tr>", "", "</table>", "</center>", "</body>",
        "</html>"};
    for (int i = 0; i < 42; ++i) {
        if (i == 35)
            continue;  // the footer, below
        // Each line is trimmed before comparing, so leading and trailing spaces in the template
        // may change, but nothing else may.
        QCOMPARE(linie.at(i).trimmed(), oczekiwane.at(i));
    }
    const QString stopka = linie.at(35).trimmed();
    QVERIFY(stopka.startsWith(QLatin1String("<td class=\"stopka\">Strona wygenerowana z programu <b>Velmora</b>")));
    QVERIFY(stopka.endsWith(QLatin1String("</td>")));
    // A link to the maker's site, opened in a new window, showing its address in bold.
    const QRegularExpression link(QStringLiteral("<a href=\"https?://([^\"]+)\" target=\"_blank\"><b>([^<]+)</b></a>"));
    const auto dopasowanie = link.match(stopka);
    QVERIFY(dopasowanie.hasMatch());
    // The bold link text must be the start of the address after the scheme. An address a/b shown
    // as "a" passes; one shown as "b" does not.
    QVERIFY(dopasowanie.captured(1).startsWith(dopasowanie.captured(2)));
    // Nothing else in the cell: the text, the link, the end of the cell.
    const QRegularExpression cala(QStringLiteral(
        "^<td class=\"stopka\">Strona wygenerowana z programu <b>Velmora</b> ?<a [^>]*><b>[^<]+</b></a></td>$"));
    QVERIFY2(cala.match(stopka).hasMatch(), qPrintable(stopka));
}

void TestSzablony::szablonGaleriiSerwisu()
{
    const QString serwis = TFormXML::PobierzSerwisSzablon();
    const QString galeria = TFormXML::PobierzSerwisGaleria();
    const QStringList linieSerwisu = Linie(serwis);
    const QStringList linie = Linie(galeria);
    // The head: the page's first eight lines, the viewer, the tab style, </head>.
    QCOMPARE(linie.mid(0, 8), linieSerwisu.mid(0, 8));
    const qsizetype skrypt = galeria.indexOf(QLatin1String("<script language=\"JavaScript\">"));
    const qsizetype styl = galeria.indexOf(QLatin1String("<#STYL_LOKALNY>"));
    const qsizetype glowa = galeria.indexOf(QLatin1String("</head>"));
    // indexOf gives -1 when a piece is missing, so skrypt > 0 proves the script exists. Because
    // styl and glowa must then be larger, they are present too. Together this proves the order
    // script, local style, </head>.
    QVERIFY(skrypt > 0 && skrypt < styl && styl < glowa);
    // There are two spaces before <#TLO>, unlike the one space in the site page's body tag.
    QVERIFY(galeria.contains(QLatin1String("\r\n<body  <#TLO>>\r\n")));
    // The body row holds the viewer's element and the footer tag in an inner table.
    QVERIFY(galeria.contains(QLatin1String(
        "<table width=\"100%\" height=\"100%\" border=0>\r\n<tr>\r\n<td width=\"100%\" valign=\"top\">\r\n"
        "<span id=\"Opis\"><script language=\"JavaScript\">ListaZdjec();</script></span>\r\n<#STOPKA>\r\n"
        "</td>\r\n</tr>\r\n</table>\r\n</td>\r\n</tr>\r\n")));
    QVERIFY(!galeria.contains(QLatin1String("<#TRESC_STRONY>")));
    // The frame around it is the site page's: everything after the menu row up
    // to the spacer, and the whole end from the spacer row on.
    const qsizetype odstep = serwis.indexOf(QLatin1String("<tr height=\"10\">"));
    // Takes the site page from its spacer row to the end, with the footer and closing tags
    // included. The gallery must end with exactly that.
    QVERIFY(galeria.endsWith(serwis.mid(odstep)));
    const qsizetype ramka = serwis.indexOf(QLatin1String("<center>"));
    const qsizetype cialo = serwis.indexOf(QLatin1String("<tr>\r\n<td valign=\"top\">\r\n<#TRESC"));
    // The slice is the cialo - ramka characters from <center> up to the content row. It holds the
    // logo, title, menu and spacer tag rows, and it must appear unchanged in the gallery.
    QVERIFY(galeria.contains(serwis.mid(ramka, cialo - ramka)));
    // The site gallery's index cells and the picture without a fixed width.
    QVERIFY(galeria.contains(QLatin1String("<td width=\"25%\" valign=\"center\" align=\"center\"  class=\"KomorkaZdjecie\">")));
    QVERIFY(galeria.contains(QLatin1String("<img border=\"0\" alt=\"'+Atrybut(opisy[which])+'\"")));
    // Checked on the UTF-8 bytes so the Polish letter in the viewer's button word is known to
    // survive encoding, not just to match as QChars.
    QVERIFY(galeria.toUtf8().contains("Nast\xC4\x99pny"));
}

void TestSzablony::szablonGaleriiSamodzielnej()
{
    const QString tekst = TFormXML::PobierzSzablonGaleria();
    const QByteArray utf8 = tekst.toUtf8();
    QVERIFY(utf8.contains("Nast\xC4\x99pny"));
    QVERIFY(utf8.contains("Indeks zdj\xC4\x99\xC4\x87"));
    for (const char *regula :
         {"body {margin-top: 0;margin-bottom: 0;font-family:tahoma;font-size:9pt}",
          "table {font-family:tahoma;font-size:9pt}",
          ".TytulStrony {vertical-align: center; font-size:20px; color:black ; font-family: \"Book Antiqua\" , \"Comic Sans MS\";}",
          ".Stopka {vertical-align: center; font-size:8pt;border-top: 1 solid #bbb8a9;text-align: center}",
          ".KomorkaZdjecie {border: dashed 1px #bbb8a9}"})
        QVERIFY2(tekst.contains(QLatin1String(regula)), regula);
    // Unlike the site gallery, the standalone one has no meta tags and no external stylesheet
    // link; its rules come from the inline style shown above.
    QVERIFY(!tekst.contains(QLatin1String("<meta")) && !tekst.contains(QLatin1String("<LINK")));
    QVERIFY(tekst.contains(QLatin1String("\r\n<body >\r\n")));
    QVERIFY(tekst.contains(QLatin1String("<td width=\"145\" valign=\"top\" align=\"center\"  class=\"KomorkaZdjecie\">")));
    // The standalone viewer fixes the picture at 570 pixels wide and its index cells at 145. The
    // site gallery uses 25% cells and no fixed picture width.
    QVERIFY(tekst.contains(QLatin1String("<img width=\"570\" border=\"0\" alt=\"")));
    QVERIFY(tekst.contains(QLatin1String("<tr height=\"30\"><td valign=\"top\" align=\"center\" class=\"TytulStrony\"><#TYTUL_GALERII></td></tr>")));
    // The four rows of the page's table, in order.
    QVERIFY(tekst.contains(QLatin1String(
        "\r\n<center>\r\n<table width=850 height=\"100%\" border=0>\r\n"
        "<tr height=\"30\"><td valign=\"top\" align=\"center\" class=\"TytulStrony\"><#TYTUL_GALERII></td></tr>\r\n"
        "<tr><td width=\"100%\" valign=\"top\"><span id=\"Opis\"><script language=\"JavaScript\">ListaZdjec();</script></span></td></tr>\r\n"
        "<tr height=\"10\"><td>&nbsp;</td></tr>\r\n<tr height=\"25\">\r\n")));
    QVERIFY(tekst.endsWith(QLatin1String("</tr>\r\n</table>\r\n</center>\r\n</body>\r\n</html>\r\n")));
    // The viewer's navigation words, links and functions.
    for (const char *kawalek :
         {"var photos=new Array();", "var opisy=new Array();", "var which=0;", "id=\"Pierwszy\"", "id=\"Poprzedni\"",
          "id=\"Nastepny\"", "id=\"Ostatni\"", "pierwszy();return false", "backward();return false",
          "forward();return false", "ostatni();return false", " &#149 ", "<span id=\"Pozycja\">", "</span> z ",
          "which=-1;ListaZdjec()", "document.layers", "innerHTML", "Math.ceil(photos.length/4)",
          "cellpadding=\"8\" cellspacing=\"5\"", "<table width=\"100%\" border=\"0\" >"})
        QVERIFY2(tekst.contains(QLatin1String(kawalek)), kawalek);
    // The footer is the site page's.
    const QStringList linie = Linie(TFormXML::PobierzSerwisSzablon());
    QVERIFY(tekst.contains(linie.at(35)));
}

void TestSzablony::rssDokladnie()
{
    const QString oczekiwany = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"2.0\">\r\n <channel>\r\n"
        "  <title><#Tytul_Kanalu></title>\r\n  <link></link>\r\n  <description><#Opis_Kanalu></description>\r\n"
        "   <#POZYCJE_KANALU>\r\n </channel>\r\n</rss>\r\n\r\n");
    // Compared whole, so the trailing empty line (two CR LF at the end) and each leading space of
    // indentation are required.
    QCOMPARE(TFormXML::PobierzRSS(), oczekiwany);
}

void TestSzablony::arkuszStylow()
{
    // One rule a line, in this order (empty lines do not count).
    QStringList reguly = Linie(TFormXML::PobierzCSS());
    // Blank lines between rules are dropped before comparing, so spacing may change. Rule text and
    // order must stay exact.
    reguly.removeAll(QString());
    const QStringList oczekiwane = {
        "body {margin-top: 0;margin-bottom: 0;font-family:tahoma;font-size:9pt}",
        "table {font-family:tahoma;font-size:9pt}",
        ".Rodzina {vertical-align: top; font-size:24px;font-family: \"Book Antiqua\" ,\"Comic Sans MS\"}",
        ".TytulStrony {vertical-align: middle; font-size:20px; color:black ; font-family: \"Book Antiqua\" , \"Comic Sans MS\";}",
        ".Stopka {vertical-align: top; font-size:8pt;border-top:  solid 1px #bbb8a9 ;text-align: center;padding-top:4px}",
        ".MenuTop {font-size:10pt}",
        ".LinkMenu {text-decoration: none}",
        ".LinkWiecej {text-decoration: none;font-size:8pt;}",
        ".wiersz_grupa {text-decoration: none; border-bottom: solid 0px  black;font-weight: bold;vertical-align: top}",
        ".wiersz_temat {text-decoration: none; border-bottom: solid 0px  black;font-weight: bold; text-align: left;vertical-align: top; font-size:9pt; color:black}",
        ".wiersz_data {text-align: right;font-size:8pt;vertical-align: top; padding-right:10}",
        ".wiersz_biogram {text-align: left;font-size:8pt;vertical-align: top}",
        ".wiersz_tresc {text-align: justify;font-size:8pt;vertical-align: top}",
        ".naglowek {height: 18}",
        ".wiersz_odsylacz {height: 20}",
        ".wiersz_dane_odsylacz {text-decoration: none; text-align: left;vertical-align: bottom; font-size:9pt; color:black}",
        ".WierszTytul {height: 40}",
        ".WierszOdstep {height: 30}",
        ".KomorkaOdstep {font-size:5pt}",
        ".KomorkaZdjecie {border: dashed 1px #bbb8a9}"};
    QCOMPARE(reguly, oczekiwane);
}

void TestSzablony::stylLokalny()
{
    const QString tekst = TFormXML::PobierzStylLokalny();
    QVERIFY(tekst.startsWith(QLatin1String("<style type=\"text/css\">\r\n")));
    // Each rule: the selector line ending in "{", one declaration a line, "}".
    const QString regula = QStringLiteral(
        ".ddoverlap li a {\r\npadding: 3px 7px;\r\ntext-decoration: none;\r\npadding-right: 32px;\r\ncolor: blue;\r\n"
        "background: transparent url(tabdefault.gif) 100% 1px no-repeat;\r\nborder-left: 1px solid #dbdbd5;\r\n"
        "position: relative;\r\ndisplay: block;\r\nfloat: left;\r\nmargin-left: -20px;\r\nleft: 20px;\r\n}\r\n\r\n");
    // Checks one whole rule, so a reordered or reformatted declaration inside it fails even where
    // the selector order below still holds.
    QVERIFY(tekst.contains(regula));
    QVERIFY(tekst.contains(QLatin1String(
        ".ddoverlap li.selected a {\r\ncolor: black;\r\nz-index: 100;\r\ntop: 1px;\r\n"
        "background: transparent url(tabselected.gif) 100% 0 no-repeat;\r\nfont: bold 90% default;\r\n}\r\n")));
    // The main style block must close and be followed directly by the conditional block for
    // Internet Explorer, which sets only the list's height.
    QVERIFY(tekst.contains(QLatin1String(
        "}\r\n</style>\r\n\r\n<!--[if IE]>\r\n<style type=\"text/css\">\r\n.ddoverlap {\r\nheight: 1%;\r\n}\r\n"
        "</style>\r\n<![endif]-->\r\n")));
    QVERIFY(tekst.endsWith(QLatin1String("<![endif]-->\r\n")));
    const QStringList selektory = {".ddoverlap {", ".ddoverlap ul {", ".ddoverlap li {", ".ddoverlap li a {",
                                   ".ddoverlap li a:visited {", ".ddoverlap li a:hover {",
                                   ".ddoverlap li.selected a {", ".ddoverlap li.selected a:hover {"};
    // Starting at -1 means the first selector must be found (index 0 or more). Each later one must
    // lie beyond the one before, so a missing or reordered selector fails. CR LF on both sides
    // makes each match a whole line.
    qsizetype poprzedni = -1;
    for (const QString &s : selektory) {
        const qsizetype gdzie = tekst.indexOf(QStringLiteral("\r\n") + s + QStringLiteral("\r\n"));
        QVERIFY2(gdzie > poprzedni, qPrintable(s));
        poprzedni = gdzie;
    }
    // The whole block, line by line.
    const QStringList oczekiwane = {
        "<style type=\"text/css\">",
        ".ddoverlap {", "border-bottom: 1px solid #bbb8a9;", "}", "",
        ".ddoverlap ul {", "padding: 0;", "margin: 0;", "font: normal 90% default;", "list-style-type: none;", "}", "",
        ".ddoverlap li {", "display: inline;", "margin: 0;", "}", "",
        ".ddoverlap li a {", "padding: 3px 7px;", "text-decoration: none;", "padding-right: 32px;", "color: blue;",
        "background: transparent url(tabdefault.gif) 100% 1px no-repeat;", "border-left: 1px solid #dbdbd5;",
        "position: relative;", "display: block;", "float: left;", "margin-left: -20px;", "left: 20px;", "}", "",
        ".ddoverlap li a:visited {", "color: black;", "}", "",
        ".ddoverlap li a:hover {", "text-decoration: underline;", "}", "",
        ".ddoverlap li.selected a {", "color: black;", "z-index: 100;", "top: 1px;",
        "background: transparent url(tabselected.gif) 100% 0 no-repeat;", "font: bold 90% default;", "}", "",
        ".ddoverlap li.selected a:hover {", "text-decoration: none;", "}",
        "</style>", "",
        "<!--[if IE]>", "<style type=\"text/css\">", ".ddoverlap {", "height: 1%;", "}", "</style>", "<![endif]-->"};
    // After the piecewise checks, the exact line list pins down every remaining declaration and
    // blank line.
    QCOMPARE(Linie(tekst), oczekiwane);
}

void TestSzablony::tloPustePozostawiaBody()
{
    // Only the content tag gets text. Every other tag, TLO among them, gets an empty answer, which
    // is how an empty background is given.
    const QString strona = RozwinSzablon(TFormXML::PobierzSerwisSzablon(), [](const QString &nazwa) {
        return nazwa == QLatin1String("TRESC_STRONY") ? QStringLiteral("<p>treść</p>") : QString();
    });
    // "<body <#TLO>>" with an empty TLO leaves "<body >". The space stays and no stray attribute
    // appears.
    QVERIFY(strona.contains(QLatin1String("\r\n<body >\r\n")));
    QVERIFY(strona.contains(QStringLiteral("\r\n<p>treść</p>\r\n")));
    QVERIFY(!strona.contains(QLatin1String("<#")));
}

void TestSzablony::galeriaBezZdjec()
{
    // With an empty handler ({}), every tag expands to nothing. The page must still be well
    // formed, with no photo entries and an empty title.
    const QString strona = RozwinSzablon(TFormXML::PobierzSzablonGaleria(), {});
    QVERIFY(!strona.contains(QLatin1String("<#")));
    QVERIFY(!strona.contains(QLatin1String("photos[0]")));
    QVERIFY(strona.contains(QLatin1String("<TITLE></TITLE>")));
}

// Each row pairs an input with its expected output under the handler below. "<#X<#A>" shows that a
// new "<#" ends the unclosed one before it, so "<#X" stays as text while A expands. Letters
// outside ASCII still form a name, so "<#ŻÓŁW>" is a tag and goes away as unknown.
void TestSzablony::producent_data()
{
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("wynik");
    // The handler knows A (-> "1"), B (-> "<#A>") and lower-case a (-> "x").
    QTest::newRow("bez znacznikow") << "zwykły tekst" << "zwykły tekst";
    QTest::newRow("pusty") << "" << "";
    QTest::newRow("jeden") << "<p><#A></p>" << "<p>1</p>";
    QTest::newRow("sasiednie") << "<#A><#A><#a>" << "11x";
    QTest::newRow("wielkosc liter") << "<#A>/<#a>" << "1/x";
    QTest::newRow("nieznany znika") << "przed<#NIEZNANY>po" << "przedpo";
    // The answer for B is the text "<#A>", and it is written as is. The producer does not scan
    // answers for further tags.
    QTest::newRow("odpowiedz nieprzeszukiwana") << "[<#B>]" << "[<#A>]";
    QTest::newRow("niedomkniety") << "a<#A" << "a<#A";
    QTest::newRow("pusta nazwa") << "a<#>b" << "a<#>b";
    QTest::newRow("spacja w nazwie") << "<#A B>" << "<#A B>";
    QTest::newRow("zwykly znacznik html") << "<a href=\"x\"><#A></a>" << "<a href=\"x\">1</a>";
    QTest::newRow("przerwany przez nastepny") << "<#X<#A>" << "<#X1";
    QTest::newRow("polskie litery") << "<#ŻÓŁW>" << "";
}

void TestSzablony::producent()
{
    QFETCH(QString, szablon);
    QFETCH(QString, wynik);
    const auto obsluga = [](const QString &nazwa) -> QString {
        if (nazwa == QLatin1String("A"))
            return QStringLiteral("1");
        if (nazwa == QLatin1String("B"))
            return QStringLiteral("<#A>");
        if (nazwa == QLatin1String("a"))
            return QStringLiteral("x");
        return {};
    };
    // The first form returns the page as one string; the second writes it through an output. Both
    // must give the same text for every row.
    QCOMPARE(RozwinSzablon(szablon, obsluga), wynik);
    // Written piece by piece into an output, the page is the same.
    WyjscieTekstu wyjscie;
    // The streaming handler writes its answer itself through the given output, rather than
    // returning it.
    RozwinSzablon(szablon, wyjscie, [&](const QString &nazwa, WyjscieStrony &w) { w.Dopisz(obsluga(nazwa)); });
    QCOMPARE(wyjscie.Tekst, wynik);
}

void TestSzablony::producentPytaWKolejnosci()
{
    QStringList pytania;
    // Each answer is the count of calls so far. "1 2 3 4" therefore proves that the tags are asked
    // about once each, left to right, with repeats asked again.
    const QString wynik = RozwinSzablon(QStringLiteral("<#C> <#A> <#B> <#A>"), [&](const QString &nazwa) {
        pytania.append(nazwa);
        return QString::number(pytania.size());
    });
    QCOMPARE(pytania, (QStringList{"C", "A", "B", "A"}));
    QCOMPARE(wynik, QStringLiteral("1 2 3 4"));
}

void TestSzablony::producentDlugiTekst()
{
    // Many tags and many unclosed "<#" in one text: every tag is answered once
    // and the rest of the text is kept whole.
    QString szablon;
    QString oczekiwany;
    // Each piece is "<#T>-<#". The trailing "<#" is cut off by the next piece's "<#", so it stays
    // as text. For two pieces, "<#T>-<#<#T>-<#" becomes "ok-<#ok-<#".
    for (int i = 0; i < 20000; ++i) {
        szablon += QStringLiteral("<#T>-<#");
        oczekiwany += QStringLiteral("ok-<#");
    }
    int pytania = 0;
    const QString wynik = RozwinSzablon(szablon, [&](const QString &) {
        ++pytania;
        return QStringLiteral("ok");
    });
    // Exactly one call per tag proves that the many unclosed "<#" never start a name, and that no
    // tag is skipped.
    QCOMPARE(pytania, 20000);
    QCOMPARE(wynik, oczekiwany);
}

void TestSzablony::stronaDoPlikow()
{
    // A page of well over the output's buffer, with Polish letters, pairs of
    // surrogates and halves without their pair, written in pieces of random
    // length (so pairs are split between pieces) into two files: both hold
    // exactly the UTF-8 of the whole text, and the old files stay as they
    // were until the page is complete.
    const QString katalog = FSrodowisko.katalog() + QStringLiteral("/strona/");
    QVERIFY(QDir().mkpath(katalog));
    const QStringList pliki{katalog + QStringLiteral("a.html"), katalog + QStringLiteral("b.html")};
    for (const QString &plik : pliki)
        QVERIFY(ZapiszPlik(plik, "stara strona"));
    // The list mixes ASCII, two- and three-byte UTF-8 letters, U+FFFF, a whole surrogate pair, its
    // two halves alone, and CR LF.
    const QList<QString> znaki{QStringLiteral("a"), QStringLiteral("<"), QStringLiteral("ż"), QStringLiteral("€"),
                               QString(QChar(0xFFFF)), QStringLiteral("\U0001F600"), QString(QChar(0xD83D)),
                               QString(QChar(0xDE00)), QStringLiteral("\r\n")};
    // A fixed seed makes the text and the piece lengths the same on every run, so a failure can be
    // repeated.
    QRandomGenerator los(19);
    QString calosc;
    while (calosc.size() < 700000)
        calosc += znaki.at(los.bounded(int(znaki.size())));

    WyjsciePlikow wyjscie(pliki);
    for (qsizetype i = 0; i < calosc.size();) {
        // Pieces are 1 to 4999 QChars, cut to what is left, so a surrogate pair often falls across
        // two Dopisz calls.
        const qsizetype dlugosc = qMin<qsizetype>(los.bounded(1, 5000), calosc.size() - i);
        wyjscie.Dopisz(QStringView(calosc).mid(i, dlugosc));
        i += dlugosc;
        // Until 100000 QChars have been written, the first file must still hold its old text, so
        // nothing reaches it before Zatwierdz.
        if (i < 100000)
            QCOMPARE(CzytajPlik(pliki.at(0)), QByteArray("stara strona"));
    }
    QCOMPARE(CzytajPlik(pliki.at(1)), QByteArray("stara strona"));
    // Zatwierdz gives one reason per file in the given order, and an empty string means that file
    // was written.
    QCOMPARE(wyjscie.Zatwierdz(), (QStringList{QString(), QString()}));
    const QByteArray oczekiwane = calosc.toUtf8();
    // Over 1 << 20 (1048576) bytes, so the text is far past any buffer and has to be written in
    // many flushes.
    QVERIFY(oczekiwane.size() > (1 << 20));
    for (const QString &plik : pliki)
        QVERIFY2(CzytajPlik(plik) == oczekiwane, qPrintable(plik));
    // Hidden files are counted too. Only the two pages may remain, so no temporary file is left
    // beside them.
    QCOMPARE(QDir(katalog).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestSzablony::stronaDoPlikowPorzucona()
{
    // A page given up leaves its files as they were and nothing beside them;
    // a file that may not be written is named with its reason, and the
    // other file of the page is written all the same.
    const QString katalog = FSrodowisko.katalog() + QStringLiteral("/porzucona/");
    QVERIFY(QDir().mkpath(katalog));
    const QString zwykly = katalog + QStringLiteral("zwykly.html");
    const QString chroniony = katalog + QStringLiteral("chroniony.html");
    QVERIFY(ZapiszPlik(zwykly, "stara"));
    QVERIFY(ZapiszPlik(chroniony, "chroniona"));
    // Only the owner may read this file, and nobody may write it. The second page below then meets
    // one file it cannot replace.
    QVERIFY(QFile::setPermissions(chroniony, QFileDevice::ReadOwner));
    {
        WyjsciePlikow wyjscie({zwykly, katalog + QStringLiteral("nowy.html")});
        wyjscie.Dopisz(QString(300000, QLatin1Char('x')));
        wyjscie.Anuluj();
    }
    QCOMPARE(CzytajPlik(zwykly), QByteArray("stara"));
    // nowy.html never appears, and no temporary file remains from the 300000 characters written
    // before giving up.
    QCOMPARE(QDir(katalog).entryList(QDir::Files | QDir::Hidden), (QStringList{"chroniony.html", "zwykly.html"}));

    WyjsciePlikow wyjscie({chroniony, zwykly});
    wyjscie.Dopisz(u"nowa treść");
    const QStringList powody = wyjscie.Zatwierdz();
    // One reason per file even when one fails: the protected file gets a non-empty reason, and the
    // ordinary file gets an empty one and is still replaced.
    QCOMPARE(powody.size(), 2);
    QVERIFY(!powody.at(0).isEmpty());
    QCOMPARE(powody.at(1), QString());
    QCOMPARE(CzytajPlik(chroniony), QByteArray("chroniona"));
    QCOMPARE(CzytajPlik(zwykly), QStringLiteral("nowa treść").toUtf8());
    // Gives the owner write permission back, so the file is not left read-only after the case.
    QVERIFY(QFile::setPermissions(chroniony, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

void TestSzablony::obrazek_data()
{
    QTest::addColumn<QString>("selektor");
    QTest::addColumn<bool>("zapisany");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<int>("wysokosc");
    QTest::addColumn<int>("dpi");
    // Only the exact upper-case "RSS" and "TOP" name a stored picture. Other spellings, including
    // lower case and an empty name, write nothing.
    QTest::newRow("RSS") << "RSS" << true << 36 << 14 << 96;
    QTest::newRow("TOP") << "TOP" << true << 750 << 120 << 300;
    QTest::newRow("rss") << "rss" << false << 0 << 0 << 0;
    QTest::newRow("Logo") << "Logo" << false << 0 << 0 << 0;
    QTest::newRow("top") << "top" << false << 0 << 0 << 0;
    QTest::newRow("pusty") << "" << false << 0 << 0 << 0;
}

void TestSzablony::obrazek()
{
    QFETCH(QString, selektor);
    QFETCH(bool, zapisany);
    QFETCH(int, szerokosc);
    QFETCH(int, wysokosc);
    QFETCH(int, dpi);
    // A hash of the selector gives each row its own path. Removing the file first keeps one left
    // from an earlier run from passing for a new one.
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/obrazek_") + QString::number(qHash(selektor)) + ".jpg";
    QFile::remove(sciezka);
    // ZapiszObrazek returns true for every row, even those for which it writes no file. The rows
    // differ only in whether the file exists.
    QVERIFY(TFormXML::ZapiszObrazek(selektor, sciezka));
    QCOMPARE(QFile::exists(sciezka), zapisany);
    if (!zapisany)
        return;
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QByteArray bajty = plik.readAll();
    // Byte for byte the stored picture.
    QCOMPARE(bajty, TFormXML::Obrazek(selektor));
    // CzytajInfoJPEG reads the header. The picture must be a valid baseline JPEG with three colour
    // components and the row's size and dpi, for example 36 by 14 at 96 dpi for RSS.
    const InfoJPEG info = CzytajInfoJPEG(bajty);
    QVERIFY(info.poprawny);
    QVERIFY(info.bazowy);
    QCOMPARE(info.komponenty, 3);
    QCOMPARE(info.szerokosc, szerokosc);
    QCOMPARE(info.wysokosc, wysokosc);
    QCOMPARE(info.dpi, dpi);
    QImage obraz;
    // Loading through Qt checks that the stored bytes decode as a picture, beyond the header
    // fields.
    QVERIFY(obraz.loadFromData(bajty, "jpeg"));
}

void TestSzablony::obrazekZastepujePlik()
{
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/rss.jpg");
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    // The old file holds 5000 bytes. If the picture were written over it without cutting it short,
    // the leftover bytes would make the compare below fail.
    plik.write(QByteArray(5000, 'x'));
    plik.close();
    QVERIFY(TFormXML::ZapiszObrazek(QStringLiteral("RSS"), sciezka));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(plik.readAll(), TFormXML::Obrazek(QStringLiteral("RSS")));
}

void TestSzablony::obrazekBladZapisu()
{
    // A regular file stands where the folder should be.
    const QString plikZamiastFolderu = FSrodowisko.katalog() + QStringLiteral("/nie_folder");
    QFile plik(plikZamiastFolderu);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.close();
    QString blad;
    // The path runs through a regular file, so the write cannot succeed. The call must return
    // false and fill the optional error text.
    QVERIFY(!TFormXML::ZapiszObrazek(QStringLiteral("TOP"), plikZamiastFolderu + QStringLiteral("/velmora.jpg"), &blad));
    QVERIFY(!blad.isEmpty());
}

void TestSzablony::zakladkiMenu_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("tabdefault") << "tabdefault.gif";
    QTest::newRow("tabselected") << "tabselected.gif";
}

void TestSzablony::zakladkiMenu()
{
    QFETCH(QString, nazwa);
    // QFINDTESTDATA looks for the file relative to the test's source and build folders, and gives
    // an empty string when it finds nothing.
    const QString sciezka = QFINDTESTDATA(QStringLiteral("../app/obok/") + nazwa);
    QVERIFY(!sciezka.isEmpty());
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    // The first six bytes must be the GIF89a signature, the GIF version that carries transparency.
    QVERIFY(plik.read(6) == "GIF89a");
    QImage obraz(sciezka, "gif");
    QVERIFY(!obraz.isNull());
    // Wide enough for the longest tab label, as high as a tab, and transparent
    // right of its slanting edge.
    QVERIFY(obraz.width() >= 300);
    QVERIFY(obraz.height() >= 20 && obraz.height() <= 30);
    QVERIFY(obraz.hasAlphaChannel());
    // The top-right pixel lies past the tab's slanting edge and must be fully transparent. The
    // middle of the left edge lies on the tab and must be opaque.
    QCOMPARE(qAlpha(obraz.pixel(obraz.width() - 1, 0)), 0);
    QCOMPARE(qAlpha(obraz.pixel(0, obraz.height() / 2)), 255);
}

QTEST_MAIN(TestSzablony)
#include "test_szablony.moc"
