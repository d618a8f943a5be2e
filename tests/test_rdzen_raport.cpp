// The printed report's core without any widget library (as the fuzz
// harness runs it): the report of any lists and documents is laid out in
// moments, the fuzz harness's seed corpus and findings included, and every
// picture of an inserted document stands at a size of its own.

#include "fuzz/RamkaRaportu.h"
#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"
#include "report/rdzen/ZapisRTF.h"
#include "store/DokumentRVF.h"
#include "test_edytor_wspolne.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Pliki.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// A4 pages with the report's margins.
QSize A4()
{
    return QPageSize(QPageSize::A4).sizePixels(JednostkiNaCal);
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

QTEST_MAIN(TestRdzenRaportu)
#include "test_rdzen_raport.moc"
