// The printed report's core without any widget library (as the fuzz
// harness runs it): the report of any lists and documents is laid out in
// moments, the fuzz harness's seed corpus and findings included, every
// picture of an inserted document stands at a size of its own, and the
// breaks before pictures are those the whole document's layout asks for,
// without laying it out twice.

#include "fuzz/RamkaRaportu.h"
#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"
#include "report/rdzen/ZapisRTF.h"
#include "store/DokumentRVF.h"
#include "test_edytor_wspolne.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Pliki.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A4 pages with the report's margins.
QSize A4()
{
    return QPageSize(QPageSize::A4).sizePixels(JednostkiNaCal);
}

// The document of `html` in which "%1" names a picture of `obraz` (its own
// size) that the document holds, as an inserted document's pictures are held.
void DokumentZObrazem(QTextDocument &dokument, const QString &html, const QSize &obraz)
{
    const QByteArray bajty = KodujObraz(JednolityObraz(obraz.width(), obraz.height(), Qt::blue), "png");
    QTextDocument nazwy;
    dokument.setHtml(html.arg(DokumentRVF::DodajObraz(&nazwy, bajty)));
    DokumentRVF::DodajObraz(&dokument, bajty);
}

// Which pictures (their numbers in document order) follow text on their
// paragraph but go to a line of their own when the whole document, set up
// for A4 pages with the report's margins, is laid out; every picture is
// within the print area.
QList<int> ObrazyOdNowejLinii(QTextDocument &dokument)
{
    const QMargins marginesy = BX_Marginesy().WJednostkach();
    dokument.setPageSize(QSizeF(0, 0));
    dokument.documentLayout()->setPaintDevice(UrzadzenieRaportu());
    QFont czcionka = dokument.defaultFont();
    czcionka.setStyleStrategy(BezLigatur(czcionka.styleStrategy()));
    dokument.setDefaultFont(czcionka);
    dokument.setDocumentMargin(0);
    dokument.setPageSize(QSizeF(A4().shrunkBy(marginesy)));
    dokument.pageCount();
    QList<int> numery;
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(dokument);
    for (int i = 0; i < obrazy.size(); ++i) {
        const int pozycja = obrazy.at(i).Pozycja;
        const QTextBlock blok = dokument.findBlock(pozycja);
        const QTextLine linia = blok.layout()->lineForTextPosition(pozycja - blok.position());
        if (pozycja > blok.position() && dokument.characterAt(pozycja - 1) != QChar::LineSeparator
            && linia.isValid() && linia.lineNumber() > 0 && linia.textStart() == pozycja - blok.position())
            numery.append(i);
    }
    return numery;
}

// The pictures (their numbers) before which `po` holds a line break that
// `przed` does not.
QList<int> ZLamaniem(const QTextDocument &przed, const QTextDocument &po)
{
    const QList<DokumentRVF::MiejsceObrazu> a = DokumentRVF::Obrazy(przed);
    const QList<DokumentRVF::MiejsceObrazu> b = DokumentRVF::Obrazy(po);
    QList<int> numery;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        const auto lamanie = [](const QTextDocument &d, int pozycja) {
            return pozycja > 0 && d.characterAt(pozycja - 1) == QChar::LineSeparator;
        };
        if (lamanie(po, b.at(i).Pozycja) && !lamanie(przed, a.at(i).Pozycja))
            numery.append(i);
    }
    return numery;
}

}  // namespace

class TestRdzenRaportu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void ukladSkonczony_data();
    void ukladSkonczony();
    void wymiaryObrazow_data();
    void wymiaryObrazow();
    void lamaniaPrzedObrazami_data();
    void lamaniaPrzedObrazami();
    void lamaniaBezUkladuCalosci();
    void dokumentNieDoOdczytu_data();
    void dokumentNieDoOdczytu();

private:
    std::unique_ptr<QTemporaryDir> FBaza;
};

void TestRdzenRaportu::init()
{
    FBaza = std::make_unique<QTemporaryDir>();
    QVERIFY(FBaza->isValid());
}

void TestRdzenRaportu::ukladSkonczony_data()
{
    // The report fuzz harness's seed corpus, its findings included.
    QTest::addColumn<QString>("plik");
    const QDir korpus(QFINDTESTDATA("fuzz/korpus/fuzz_raport"));
    const QStringList pliki = korpus.entryList(QDir::Files, QDir::Name);
    QVERIFY(!pliki.isEmpty());
    for (const QString &plik : pliki)
        QTest::newRow(qPrintable(plik)) << korpus.filePath(plik);
}

void TestRdzenRaportu::ukladSkonczony()
{
    // Lists and documents framed as the fuzz harness frames them: the report
    // is built, laid out and made into a PDF and an RTF in moments.
    QFETCH(QString, plik);
    const QString katalog = FBaza->path() + QStringLiteral("/dane/");
    TFormXML modul;
    QVERIFY(fuzz::ZapiszDaneRaportu(CzytajPlik(plik), katalog, modul));
    const QByteArray nazwa = QFileInfo(plik).fileName().toUtf8();
    Straznik straznik(nazwa.constData(), 60);
    TRaport raport(fuzz::DaneRaportu(katalog, modul));
    raport.Zbuduj();
    QVERIFY(raport.Uwagi().isEmpty());
    TStronyRaportu strony(raport.Dokument(), A4(), BX_Marginesy().WJednostkach());
    QCOMPARE(&strony.Uklad(), &raport.Dokument());
    QVERIFY(strony.LiczbaStron() >= 7);
    QVERIFY(strony.LiczbaStron() < 100);
    BX_UstawieniaPDF u;
    u.JestStronaTytulowa = true;
    int liczba = 0;
    QVERIFY(UtworzPDF(raport.Dokument(), u, &liczba).startsWith("%PDF-"));
    QCOMPARE(liczba, strony.LiczbaStron());
    QVERIFY(TZapisRTF::Rtf(raport.Dokument(), BX_Marginesy()).startsWith("{\\rtf1"));
}

void TestRdzenRaportu::wymiaryObrazow_data()
{
    // A picture of the contact document as the document gives it (bytes,
    // display width and height, 0 for none) and the size it takes in the
    // report: a missing side follows the picture's proportions; a picture
    // that cannot be read stands square, as the editor shows it; with no
    // side given the layout takes the picture's own size; none is larger
    // than the print area.
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<int>("wysokosc");
    QTest::addColumn<QSize>("wynik");
    const QByteArray png = KodujObraz(JednolityObraz(30, 20, Qt::red), "png");
    QByteArray zepsuty = png;
    zepsuty.replace(zepsuty.indexOf("IDAT") + 4, 8, "\x01\x02\x03\x04\x05\x06\x07\x08");
    QTest::newRow("obie strony") << png << 90 << 10 << QSize(90, 10);
    QTest::newRow("tylko szerokość") << png << 60 << 0 << QSize(60, 40);
    QTest::newRow("tylko wysokość") << png << 0 << 10 << QSize(15, 10);
    QTest::newRow("żadnej: jego własny") << png << 0 << 0 << QSize(0, 0);
    // Wider than the print area (679 units): as wide as it, in proportion.
    QTest::newRow("obie strony, szerszy od strony") << png << 1358 << 100 << QSize(679, 50);
    QTest::newRow("tylko wysokość, szerszy od strony") << png << 0 << 4000 << QSize(679, 453);
    QTest::newRow("nieczytelny, tylko szerokość") << zepsuty << 300 << 0 << QSize(300, 300);
    QTest::newRow("nieczytelny, tylko wysokość") << zepsuty << 0 << 50 << QSize(50, 50);
}

void TestRdzenRaportu::wymiaryObrazow()
{
    QFETCH(QByteArray, bajty);
    QFETCH(int, szerokosc);
    QFETCH(int, wysokosc);
    QFETCH(QSize, wynik);
    QString html = QStringLiteral("<html><body><p>Obraz: <img src=\"data:image/png;base64,") + QString::fromLatin1(bajty.toBase64())
        + QLatin1Char('"');
    if (szerokosc)
        html += QStringLiteral(" width=\"%1\"").arg(szerokosc);
    if (wysokosc)
        html += QStringLiteral(" height=\"%1\"").arg(wysokosc);
    html += QStringLiteral(" /></p></body></html>");
    const QString katalog = FBaza->path() + QStringLiteral("/dane/");
    TFormXML modul;
    QVERIFY(fuzz::ZapiszDaneRaportu(html.toUtf8(), katalog, modul));

    Straznik straznik(QTest::currentDataTag(), 60);
    TRaport raport(fuzz::DaneRaportu(katalog, modul));
    raport.Zbuduj();
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(raport.Dokument());
    QCOMPARE(obrazy.size(), 1);
    const QTextImageFormat f = obrazy.constFirst().Format;
    QCOMPARE(QSize(qRound(f.width()), qRound(f.height())), wynik);
    // Title page and six sections, the contact page on one page.
    TStronyRaportu strony(raport.Dokument(), A4(), BX_Marginesy().WJednostkach());
    QCOMPARE(strony.LiczbaStron(), 7);
}

void TestRdzenRaportu::lamaniaPrzedObrazami_data()
{
    // A document (%1: its picture), the picture's own size, and how many of
    // its pictures go to a line of their own after text: what depends on the
    // paragraph's format, its list, its table or what floats beside it.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QSize>("obraz");
    QTest::addColumn<int>("lamania");
    const QString tekst = QStringLiteral("Wspomnienia z dawnych lat rodziny. ").repeated(6);
    QTest::newRow("podpis i wysokie zdjęcie")
        << QStringLiteral("<p>Zdjecie rodzinne: <img src=\"%1\" width=\"600\" height=\"800\"></p>") << QSize(60, 80) << 1;
    QTest::newRow("wąskie obok podpisu")
        << QStringLiteral("<p>Podpis <img src=\"%1\" width=\"50\" height=\"50\"></p>") << QSize(5, 5) << 0;
    QTest::newRow("własny rozmiar po długim akapicie")
        << QStringLiteral("<p>") + tekst + QStringLiteral("<img src=\"%1\"></p>") << QSize(500, 300) << 1;
    QTest::newRow("kilka w akapicie")
        << QStringLiteral("<p>Trzy zdjęcia: <img src=\"%1\" width=\"250\" height=\"40\"><img src=\"%1\" width=\"250\" "
                          "height=\"40\"><img src=\"%1\" width=\"250\" height=\"40\"> koniec</p>")
        << QSize(25, 4) << 1;
    QTest::newRow("lewy margines akapitu")
        << QStringLiteral("<p style=\"margin-left:150px\">Podpis <img src=\"%1\" width=\"560\" height=\"100\"></p>")
        << QSize(56, 10) << 1;
    QTest::newRow("wcięcie pierwszej linii")
        << QStringLiteral("<p style=\"text-indent:150px\">Podpis <img src=\"%1\" width=\"560\" height=\"100\"></p>")
        << QSize(56, 10) << 1;
    QTest::newRow("bez wcięcia mieści się")
        << QStringLiteral("<p>Podpis <img src=\"%1\" width=\"560\" height=\"100\"></p>") << QSize(56, 10) << 0;
    QTest::newRow("lista")
        << QStringLiteral("<ul><li>Pierwszy</li><li>Podpis <img src=\"%1\" width=\"600\" height=\"100\"></li></ul>")
        << QSize(60, 10) << 1;
    QTest::newRow("duże litery podpisu")
        << QStringLiteral("<p><span style=\"font-size:40pt\">Wielki podpis</span><img src=\"%1\" width=\"400\" "
                          "height=\"100\"></p>")
        << QSize(40, 10) << 1;
    QTest::newRow("komórka tabeli")
        << QStringLiteral("<p>Przed</p><table border=\"1\" width=\"100%\"><tr><td width=\"40%\">Podpis <img src=\"%1\" width=\"300\" "
                          "height=\"100\"></td><td>") + tekst + QStringLiteral("</td></tr></table><p>Po</p>")
        << QSize(30, 10) << 1;
    QTest::newRow("tabela w tabeli")
        << QStringLiteral("<table border=\"1\"><tr><td>") + tekst
            + QStringLiteral("</td><td><table border=\"1\" width=\"100%\"><tr><td width=\"40%\">Podpis <img src=\"%1\" width=\"250\" height=\"50\">"
                             "</td><td>") + tekst + QStringLiteral("</td></tr></table></td></tr></table>")
        << QSize(25, 5) << 1;
    QTest::newRow("po złamaniu linii")
        << QStringLiteral("<p>Podpis<br><img src=\"%1\" width=\"600\" height=\"100\"></p>") << QSize(60, 10) << 0;
    QTest::newRow("obok pływającego z akapitu przed")
        << QStringLiteral("<p><img src=\"%1\" width=\"200\" height=\"300\" align=\"left\">Krótki</p><p>Podpis "
                          "<img src=\"%1\" width=\"560\" height=\"50\"></p>")
        << QSize(20, 30) << 1;
}

void TestRdzenRaportu::lamaniaPrzedObrazami()
{
    // Set up for the pages, the document gets a line break before each
    // picture that goes to a line of its own after text when the whole
    // document is laid out, and before no other.
    QFETCH(QString, html);
    QFETCH(QSize, obraz);
    QFETCH(int, lamania);
    Straznik straznik(QTest::currentDataTag(), 60);
    QTextDocument dokument;
    DokumentZObrazem(dokument, html, obraz);
    QTextDocument calosc;
    DokumentZObrazem(calosc, html, obraz);
    const std::unique_ptr<QTextDocument> przed(dokument.clone());
    const QList<int> oczekiwane = ObrazyOdNowejLinii(calosc);
    QCOMPARE(oczekiwane.size(), lamania);
    UlozNaStronach(dokument, A4(), BX_Marginesy().WJednostkach());
    QCOMPARE(ZLamaniem(*przed, dokument), oczekiwane);
    // With the breaks, no picture after text begins a line any more.
    QCOMPARE(ObrazyOdNowejLinii(dokument), QList<int>());
}

void TestRdzenRaportu::lamaniaBezUkladuCalosci()
{
    // A long document with a captioned picture near its start: setting it
    // up for the pages places the break without laying the document out
    // (its last paragraph has no lines yet); that follows, once, when the
    // pages are counted.
    QTextDocument dokument;
    DokumentZObrazem(dokument,
                     QStringLiteral("<p>Zdjecie rodzinne: <img src=\"%1\" width=\"600\" height=\"800\"></p>")
                         + QStringLiteral("<p>Dalsze dzieje rodziny, pokolenie po pokoleniu.</p>").repeated(2000),
                     QSize(60, 80));
    UlozNaStronach(dokument, A4(), BX_Marginesy().WJednostkach());
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(dokument);
    QCOMPARE(obrazy.size(), 1);
    QCOMPARE(dokument.characterAt(obrazy.constFirst().Pozycja - 1), QChar(QChar::LineSeparator));
    QCOMPARE(dokument.lastBlock().layout()->lineCount(), 0);
    QVERIFY(TStronyRaportu(dokument, A4(), BX_Marginesy().WJednostkach()).LiczbaStron() > 40);
    QCOMPARE(dokument.lastBlock().layout()->lineCount(), 1);
}

void TestRdzenRaportu::dokumentNieDoOdczytu_data()
{
    QTest::addColumn<QString>("plik");    // in the data folder
    QTest::addColumn<QString>("rodzaj");  // what stands there
    QTest::addColumn<QString>("powod");   // in the report's note; empty: left out in silence
    for (const char *plik : {"historia/rozdzial.rvf", "kontakt.rvf"}) {
        QTest::addRow("%s, potok", plik) << plik << "potok" << "to nie jest zwykły plik";
        QTest::addRow("%s, folder", plik) << plik << "folder" << "to jest folder, nie plik";
        QTest::addRow("%s, dowiązanie donikąd", plik)
            << plik << "donikad" << "dowiązanie symboliczne do nieistniejącego pliku: /nie/ma/takiego.rvf";
        QTest::addRow("%s, brak", plik) << plik << "brak" << "";
    }
}

void TestRdzenRaportu::dokumentNieDoOdczytu()
{
    // A chapter's or the contact document that exists but is no document
    // to read is noted with the reason; a missing one is left out in
    // silence. The report is made all the same.
    QFETCH(QString, plik);
    QFETCH(QString, rodzaj);
    QFETCH(QString, powod);
    const QString katalog = FBaza->path() + QStringLiteral("/dane/");
    QVERIFY(QDir().mkpath(katalog + QStringLiteral("historia")));
    QVERIFY(fikstura::ZapiszListe(SekcjaHistoriaRodziny(), katalog, {{"Rozdział", "Tak", "Krótko", "rozdzial.rvf"}}));
    const QString sciezka = katalog + plik;
    const QByteArray nazwa = QFile::encodeName(sciezka);
    if (rodzaj == QLatin1String("potok"))
        QCOMPARE(::mkfifo(nazwa.constData(), 0644), 0);
    else if (rodzaj == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(sciezka));
    else if (rodzaj == QLatin1String("donikad"))
        QCOMPARE(::symlink("/nie/ma/takiego.rvf", nazwa.constData()), 0);

    Straznik straznik(QTest::currentDataTag(), 60);
    TFormXML modul;
    TRaport raport(BX_DaneRaportu{katalog, QStringLiteral("Rodzina"), QString(), 2024, &modul});
    raport.Zbuduj();
    QCOMPARE(raport.Uwagi(), powod.isEmpty() ? QStringList()
                                             : QStringList{QStringLiteral("Nie można odczytać dokumentu: ") + sciezka
                                                           + QStringLiteral(" (") + powod + QLatin1Char(')')});
    QVERIFY(raport.Dokument().toPlainText().contains(QStringLiteral("Rozdział")));
}

QTEST_MAIN(TestRdzenRaportu)
#include "test_rdzen_raport.moc"
