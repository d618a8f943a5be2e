// Document-to-HTML export: the fragment, the picture files and their names.

#include "store/DokumentRVF.h"
#include "store/Guid.h"
#include "store/Kodowanie.h"
#include "store/XMLModule.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Registers the bytes with the document through DokumentRVF::DodajObraz and points the image
// format at the returned name. Width and height are set only when positive, so 0 leaves the
// picture at its own size, as the "naturalny" row expects. The picture goes in at the cursor,
// which then moves past it.
void WstawObraz(QTextDocument *d, QTextCursor &c, const QByteArray &bajty, qreal w = 0, qreal h = 0)
{
    QTextImageFormat format;
    format.setName(DokumentRVF::DodajObraz(d, bajty));
    if (w > 0)
        format.setWidth(w);
    if (h > 0)
        format.setHeight(h);
    c.insertImage(format);
}

// The image locations of a fragment, in order.
QStringList Zrodla(const QString &fragment)
{
    // Collects the src value of each img tag in the order it appears. It matches only where src is
    // the first attribute, written right after "<img ".
    QStringList zrodla;
    const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    for (auto it = img.globalMatch(fragment); it.hasNext();)
        zrodla.append(it.next().captured(1));
    return zrodla;
}

}  // namespace

// Each private slot is one Qt Test case, and init runs before each case and before each data row.
// FModul is one exporter shared by all cases, so its ListaObrazow is read or reset around every
// export call.
class TestEksport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void kontaktDlaSerwisuLokalnego();
    void dlaSerwisuHostingu();
    void nazwaZTresci();
    void rozmiaryObrazow_data();
    void rozmiaryObrazow();
    void odsylaczZCelu();
    void fragmentWCp1250();
    void brakDokumentu_data();
    void brakDokumentu();
    void obrazNiezapisanyPominiety();
    void obceObrazyPominiete_data();
    void obceObrazyPominiete();
    void ogromnyRozmiarWyswietlany();
    void tabeleZagniezdzone();
    void odsylaczeNiebezpieczne();
    void nazwaFragmentuTylkoNazwaPliku_data();
    void nazwaFragmentuTylkoNazwaPliku();

private:
    QString ZapiszDokument(const QTextDocument &d, const QString &nazwa);
    QString FKatalog;   // the data folder, ends in "/"
    QString FSerwis;    // the site folder, ends in "/"
    // A single exporter used by all cases. After each EksportujRVF call, ListaObrazow holds the
    // full paths of the picture files that call wrote.
    TFormXML FModul;
    // Supplies the root folder, katalog(), under which every data, site and foreign folder of
    // these cases is made.
    SrodowiskoTestowe FSrodowisko;
};

void TestEksport::init()
{
    // The counter lives across calls, so each case and each row gets fresh folders: the third run
    // uses dane3/ and serwis3/. Files from one case therefore never show up in another case's
    // folder listings.
    static int licznik = 0;
    ++licznik;
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane%1/").arg(licznik);
    FSerwis = FSrodowisko.katalog() + QStringLiteral("/serwis%1/").arg(licznik);
    QVERIFY(QDir().mkpath(FKatalog));
    // mkpath also makes the site folder itself. In local-site mode, odsylacze is where pictures
    // go. obrazNiezapisanyPominiety removes it to make writing a picture fail.
    QVERIFY(QDir().mkpath(FSerwis + QStringLiteral("odsylacze")));
}

// Gives the document's full path inside the data folder, or an empty string when
// DokumentRVF::Zapisz fails, so callers can QVERIFY it is not empty.
QString TestEksport::ZapiszDokument(const QTextDocument &d, const QString &nazwa)
{
    const QString sciezka = FKatalog + nazwa;
    return DokumentRVF::Zapisz(d, sciezka) ? sciezka : QString();
}

void TestEksport::kontaktDlaSerwisuLokalnego()
{
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(QStringLiteral("Nasz adres: "));
    WstawObraz(&d, c, KodujObraz(JednolityObraz(40, 20, Qt::red), "jpeg"));
    c.insertBlock();
    WstawObraz(&d, c, KodujObraz(JednolityObraz(30, 60, Qt::blue), "png"));
    const QString dokument = ZapiszDokument(d, QStringLiteral("kontakt.rvf"));
    QVERIFY(!dokument.isEmpty());

    // true selects the local-site form: picture files go under odsylacze/ and are referred to by
    // that relative path. dlaSerwisuHostingu passes false for the other form.
    FModul.EksportujRVF(true, dokument, FSerwis, QStringLiteral("kontakt.inc"));

    // The fragment is written in code page 1250, so it is decoded with Kodowanie::ZCp1250 before
    // any text is compared.
    const QString fragment = Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("kontakt.inc")));
    const QStringList zrodla = Zrodla(fragment);
    QCOMPARE(zrodla.size(), 2);
    QCOMPARE(FModul.ListaObrazow.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(zrodla.at(i).startsWith(QLatin1String("odsylacze/")));
        // "odsylacze/" is 10 characters, so mid(10) leaves just "<name>.jpg".
        const QString nazwa = zrodla.at(i).mid(10);
        QVERIFY(nazwa.endsWith(QLatin1String(".jpg")));
        // chopped(4) drops ".jpg", and what remains must be a GUID.
        QVERIFY(JestGuidem(nazwa.chopped(4)));
        QCOMPARE(FModul.ListaObrazow.at(i), FSerwis + QStringLiteral("odsylacze/") + nazwa);
        QVERIFY(QFile::exists(FModul.ListaObrazow.at(i)));
    }
    // In document order: the red one first, the blue one (a PNG) second, both JPEG.
    const QImage pierwszy(FModul.ListaObrazow.at(0));
    const QImage drugi(FModul.ListaObrazow.at(1));
    QVERIFY(QColor(pierwszy.pixel(5, 5)).red() > 200);
    QVERIFY(QColor(drugi.pixel(5, 5)).blue() > 200);
    // The second picture went in as PNG, yet its file is a baseline JPEG with 3 colour components,
    // so every picture is converted on export.
    QVERIFY(CzytajInfoJPEG(CzytajPlik(FModul.ListaObrazow.at(1))).bazowy);
    QCOMPARE(CzytajInfoJPEG(CzytajPlik(FModul.ListaObrazow.at(1))).komponenty, 3);
    // Body content only, formatting inline.
    QVERIFY(fragment.contains(QStringLiteral("Nasz adres: ")));
    // The fragment is meant to be placed inside another page, so no document-level tag may appear,
    // in any letter case.
    for (const char *znacznik : {"<html", "<head", "<body", "<style", "<!DOCTYPE", "<meta"})
        QVERIFY2(!fragment.contains(QLatin1String(znacznik), Qt::CaseInsensitive), znacznik);
    // Formatting appears as inline style attributes, since no style block is allowed.
    QVERIFY(fragment.contains(QLatin1String("style=\"")));
    // No other files in the site folder.
    QCOMPARE(QDir(FSerwis).entryList(QDir::Files), QStringList{QStringLiteral("kontakt.inc")});
}

void TestEksport::dlaSerwisuHostingu()
{
    QTextDocument d;
    QTextCursor c(&d);
    WstawObraz(&d, c, KodujObraz(JednolityObraz(40, 20, Qt::red), "jpeg"));
    WstawObraz(&d, c, KodujObraz(JednolityObraz(40, 20, Qt::green), "jpeg"));
    const QString dokument = ZapiszDokument(d, QStringLiteral("historia.rvf"));

    // false selects the hosting form: pictures are referred to through index.php and stored
    // directly in the site folder.
    FModul.EksportujRVF(false, dokument, FSerwis, QStringLiteral("historia.html"));

    const QString fragment = Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("historia.html")));
    const QStringList zrodla = Zrodla(fragment);
    QCOMPARE(zrodla.size(), 2);
    QCOMPARE(FModul.ListaObrazow.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(zrodla.at(i).startsWith(QLatin1String("index.php?show=zdj&name=")));
        // "index.php?show=zdj&name=" is 24 characters, so mid(24) leaves the bare file name.
        const QString nazwa = zrodla.at(i).mid(24);
        QCOMPARE(FModul.ListaObrazow.at(i), FSerwis + nazwa);
        QVERIFY(QFile::exists(FSerwis + nazwa));
    }
    // In hosting form nothing is written under odsylacze.
    QVERIFY(QDir(FSerwis + QStringLiteral("odsylacze")).isEmpty());
}

void TestEksport::nazwaZTresci()
{
    QTextDocument d;
    QTextCursor c(&d);
    // Two identical insertions share bytes and shown size, which gives one file. The 5 x 5
    // insertion is resized, so its bytes differ and it gets a second file: three tags, two files.
    const QByteArray jpeg = KodujObraz(JednolityObraz(10, 10, Qt::red), "jpeg");
    // The same picture twice in a row and once smaller: two files,
    // each named by its bytes.
    WstawObraz(&d, c, jpeg);
    WstawObraz(&d, c, jpeg);
    WstawObraz(&d, c, jpeg, 5, 5);
    const QString dokument = ZapiszDokument(d, QStringLiteral("dwa.rvf"));
    QVERIFY(FModul.EksportujRVF(true, dokument, FSerwis, QStringLiteral("dwa.inc")));
    const QStringList pierwsze = FModul.ListaObrazow;
    QCOMPARE(pierwsze.size(), 2);
    const QStringList zrodla = Zrodla(Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("dwa.inc"))));
    QCOMPARE(zrodla.size(), 3);
    QCOMPARE(zrodla.at(0), zrodla.at(1));
    QVERIFY(zrodla.at(0) != zrodla.at(2));
    for (const QString &sciezka : pierwsze) {
        const QString nazwa = QFileInfo(sciezka).fileName();
        // The file name is GuidZTresci of the file's own bytes, which is why a second export
        // arrives at the same names.
        QCOMPARE(nazwa.chopped(4), GuidZTresci(CzytajPlik(sciezka)));
        QVERIFY(JestGuidem(nazwa.chopped(4)));
    }
    // Exported again: the same names, and the files are left as they were.
    const QDateTime zmieniony = QFileInfo(pierwsze.at(0)).lastModified();
    // The pause lets a rewrite of the file show as a later modification time. An unchanged time
    // means the existing file was left as it was.
    QTest::qWait(20);
    QVERIFY(FModul.EksportujRVF(true, dokument, FSerwis, QStringLiteral("dwa.inc")));
    QCOMPARE(FModul.ListaObrazow, pierwsze);
    QCOMPARE(QFileInfo(pierwsze.at(0)).lastModified(), zmieniony);
    // Only the two files exist, so the second export added no copies under new names.
    QCOMPARE(QDir(FSerwis + QStringLiteral("odsylacze")).entryList(QDir::Files).size(), 2);
}

void TestEksport::rozmiaryObrazow_data()
{
    QTest::addColumn<QSize>("wlasny");
    QTest::addColumn<QSizeF>("pokazany");  // 0 = not set
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("plik");
    // The 1600 x 800 picture is shown at 200 x 100, and the file is scaled down to the shown size.
    QTest::newRow("pomniejszony") << QSize(1600, 800) << QSizeF(200, 100) << QByteArray("jpeg") << QSize(200, 100);
    QTest::newRow("naturalny") << QSize(120, 90) << QSizeF(0, 0) << QByteArray("jpeg") << QSize(120, 90);
    // With only one of the two set, the document shows the other in the
    // picture's proportions, and the file is made at that size.
    QTest::newRow("tylko szerokosc") << QSize(1600, 800) << QSizeF(400, 0) << QByteArray("jpeg") << QSize(400, 200);
    // Only the height, 100, is set, so the width is 1600 * 100 / 800 = 200.
    QTest::newRow("tylko wysokosc") << QSize(1600, 800) << QSizeF(0, 100) << QByteArray("jpeg") << QSize(200, 100);
    QTest::newRow("bitmapa") << QSize(64, 48) << QSizeF(0, 0) << QByteArray("bmp") << QSize(64, 48);
    // Shown larger than its own pixels: the file keeps its own size (in each
    // direction), the page's width and height show it as the document does.
    QTest::newRow("png powiekszony") << QSize(16, 16) << QSizeF(32, 32) << QByteArray("png") << QSize(16, 16);
    // Each direction is held separately. The width of 300 is more than the picture's own 100, so
    // the file keeps 100. The height of 25 is below 50, so the file shrinks to 25.
    QTest::newRow("szerszy niz wlasny") << QSize(100, 50) << QSizeF(300, 25) << QByteArray("png") << QSize(100, 25);
    // The derived shown size is 400 x 200, larger than 4 x 2 in both directions, so the file stays
    // 4 x 2.
    QTest::newRow("tylko szerokosc, powiekszony") << QSize(4, 2) << QSizeF(400, 0) << QByteArray("png") << QSize(4, 2);
}

void TestEksport::rozmiaryObrazow()
{
    QFETCH(QSize, wlasny);
    QFETCH(QSizeF, pokazany);
    QFETCH(QByteArray, format);
    QFETCH(QSize, plik);
    QTextDocument d;
    QTextCursor c(&d);
    WstawObraz(&d, c, KodujObraz(JednolityObraz(wlasny.width(), wlasny.height(), Qt::darkCyan), format), pokazany.width(),
               pokazany.height());
    FModul.EksportujRVF(true, ZapiszDokument(d, QStringLiteral("rozmiar.rvf")), FSerwis, QStringLiteral("rozmiar.inc"));
    QCOMPARE(FModul.ListaObrazow.size(), 1);
    // Whatever the input format (JPEG, BMP or PNG), the exported file is read back as a baseline
    // JPEG.
    const InfoJPEG info = CzytajInfoJPEG(CzytajPlik(FModul.ListaObrazow.at(0)));
    QVERIFY(info.bazowy);
    QCOMPARE(QSize(info.szerokosc, info.wysokosc), plik);
    // The page shows the picture at the size the document asks.
    const QString fragment = QString::fromLatin1(CzytajPlik(FSerwis + QStringLiteral("rozmiar.inc")));
    const QRegularExpression img(QStringLiteral("<img [^>]*>"));
    const QString znacznik = img.match(fragment).captured();
    // QString::arg of a qreal prints 200.0 as "200". An attribute must appear exactly when the row
    // sets that size, and must be absent for 0.
    QCOMPARE(znacznik.contains(QStringLiteral("width=\"%1\"").arg(pokazany.width())), pokazany.width() > 0);
    QCOMPARE(znacznik.contains(QStringLiteral("height=\"%1\"").arg(pokazany.height())), pokazany.height() > 0);
}

void TestEksport::odsylaczZCelu()
{
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("galerie.html"));
    c.insertText(QStringLiteral("Zobacz galerie"), link);
    // An empty character format ends the first link, so " i " is not part of any link.
    c.insertText(QStringLiteral(" i "), QTextCharFormat());
    link.setAnchorHref(QStringLiteral("http://example.com/a?b=1&c=2"));
    c.insertText(QStringLiteral("stronę"), link);
    // A picture that is also a link.
    link.setAnchorHref(QStringLiteral("galeria_1.html"));
    // The link format is set on the cursor, and the image format carries the same anchor, so the
    // picture is inside the link.
    c.setCharFormat(link);
    QTextImageFormat obraz;
    obraz.setName(DokumentRVF::DodajObraz(&d, KodujObraz(JednolityObraz(20, 20, Qt::red), "png")));
    obraz.setAnchor(true);
    obraz.setAnchorHref(QStringLiteral("galeria_1.html"));
    c.insertImage(obraz);
    FModul.EksportujRVF(true, ZapiszDokument(d, QStringLiteral("linki.rvf")), FSerwis, QStringLiteral("linki.inc"));
    const QString fragment = Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("linki.inc")));
    QVERIFY(fragment.contains(QLatin1String("<a href=\"galerie.html\">")));
    // The & in the address comes out escaped as &amp; inside the attribute.
    QVERIFY(fragment.contains(QLatin1String("<a href=\"http://example.com/a?b=1&amp;c=2\">")));
    // The link wraps the img tag directly. The PNG is exported under a 36-character name of hex
    // digits and dashes with .jpg.
    QVERIFY(QRegularExpression(QStringLiteral("<a href=\"galeria_1.html\"><img src=\"odsylacze/[0-9A-F-]{36}\\.jpg\""))
                .match(fragment).hasMatch());
    QCOMPARE(FModul.ListaObrazow.size(), 1);
}

void TestEksport::fragmentWCp1250()
{
    QTextDocument d;
    // The text mixes characters that code page 1250 holds with the omega, which it does not hold.
    d.setPlainText(QStringLiteral("Zażółć gęślą jaźń – Ω €"));
    FModul.EksportujRVF(true, ZapiszDokument(d, QStringLiteral("znaki.rvf")), FSerwis, QStringLiteral("znaki.inc"));
    const QByteArray bajty = CzytajPlik(FSerwis + QStringLiteral("znaki.inc"));
    // Polish letters, the dash and the euro sign in code page 1250; the omega,
    // which it has no place for, as a character reference.
    QVERIFY(bajty.contains("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \x96 &#937; \x80"));
    QVERIFY(!bajty.contains("\xC5"));
}

void TestEksport::brakDokumentu_data()
{
    // An empty value means the document file is not created at all.
    QTest::addColumn<QByteArray>("zawartosc");  // empty: no file at all
    QTest::addColumn<bool>("wynik");
    // A missing document counts as success: an empty fragment and no error text.
    QTest::newRow("brak pliku") << QByteArray() << true;
    // A file whose content is not a readable document makes the export return false with a reason.
    QTest::newRow("obcy plik") << QByteArray("-8 1 3\r\nstary format\r\n") << false;
}

void TestEksport::brakDokumentu()
{
    QFETCH(QByteArray, zawartosc);
    QFETCH(bool, wynik);
    const QString dokument = FKatalog + QStringLiteral("kontakt.rvf");
    if (!zawartosc.isEmpty()) {
        QFile plik(dokument);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(zawartosc);
    }
    // A stale entry shows that the list is cleared even when nothing is exported.
    FModul.ListaObrazow = QStringList{QStringLiteral("stary wpis")};
    // A fragment of an earlier build is replaced by the empty one.
    QFile stary(FSerwis + QStringLiteral("kontakt.inc"));
    QVERIFY(stary.open(QIODevice::WriteOnly));
    stary.write("stary fragment");
    stary.close();
    // A document that cannot be read is said to the caller, with the reason.
    QString blad;
    // The error text is an optional out-parameter, filled only when the export fails.
    QCOMPARE(FModul.EksportujRVF(true, dokument, FSerwis, QStringLiteral("kontakt.inc"), &blad), wynik);
    QCOMPARE(blad.isEmpty(), wynik);
    QVERIFY(QFile::exists(FSerwis + QStringLiteral("kontakt.inc")));
    // Size 0 shows the old fragment was truncated to the empty one, not left in place.
    QCOMPARE(QFileInfo(FSerwis + QStringLiteral("kontakt.inc")).size(), 0);
    QVERIFY(FModul.ListaObrazow.isEmpty());
    // The document itself is never touched.
    if (!zawartosc.isEmpty())
        QCOMPARE(CzytajPlik(dokument), zawartosc);
}

void TestEksport::obrazNiezapisanyPominiety()
{
    // The site's "odsylacze" folder was not made: the picture cannot be
    // written, so the page does not refer to it, and the caller learns why.
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(QStringLiteral("przed "));
    WstawObraz(&d, c, KodujObraz(JednolityObraz(10, 10, Qt::red), "png"));
    c.insertText(QStringLiteral(" po"));
    // Without this folder, writing the picture fails in local-site mode.
    QVERIFY(QDir(FSerwis + QStringLiteral("odsylacze")).removeRecursively());
    QString blad;
    // The export returns false, but the fragment is still written, as the reads below show.
    QVERIFY(!FModul.EksportujRVF(true, ZapiszDokument(d, QStringLiteral("bez.rvf")), FSerwis,
                                 QStringLiteral("bez.inc"), &blad));
    // The reason names the folder the picture was to be written into.
    QVERIFY2(blad.contains(FSerwis + QStringLiteral("odsylacze/")), qPrintable(blad));
    QVERIFY(FModul.ListaObrazow.isEmpty());
    const QString fragment = Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("bez.inc")));
    QVERIFY(fragment.contains(QStringLiteral("przed ")) && fragment.contains(QStringLiteral(" po")));
    QCOMPARE(Zrodla(fragment), QStringList());
}

void TestEksport::obceObrazyPominiete_data()
{
    // Rows without %1 use the tag exactly as written.
    QTest::addColumn<QString>("znacznik");  // %1: the full path of a picture of this computer
    QTest::newRow("adres file") << "<img src=\"file://%1\" width=\"20\" height=\"20\" />";
    QTest::newRow("sciezka bezwzgledna") << "<img src=\"%1\" />";
    QTest::newRow("sciezka wzgledna") << "<img src=\"tajne.png\" />";
    QTest::newRow("adres w sieci") << "<img src=\"http://127.0.0.1:1/tajne.png\" />";
    // A data address whose bytes do not make a picture.
    QTest::newRow("data bez obrazu") << "<img src=\"data:image/png;base64,AAAA\" />";
    // Picture references outside img tags: table and cell backgrounds, a CSS background and a
    // stylesheet link.
    QTest::newRow("tlo tabeli") << "<table background=\"%1\"><tr><td background=\"file://%1\">x</td></tr></table>";
    QTest::newRow("tlo akapitu") << "<p style=\"background-image:url(%1)\">x</p>";
    QTest::newRow("arkusz stylow") << "<link rel=\"stylesheet\" href=\"%1\" />";
}

void TestEksport::obceObrazyPominiete()
{
    // A document naming a picture of this computer: nothing is read, the
    // picture is not shown, saved, exported or referred to, and nothing is
    // written outside the data and site folders.
    QFETCH(QString, znacznik);
    const QString obcy = FSrodowisko.katalog() + QStringLiteral("/obcy/");
    QVERIFY(QDir().mkpath(obcy));
    const QByteArray tajny = KodujObraz(JednolityObraz(20, 20, Qt::magenta), "png");
    QVERIFY(ZapiszPlik(obcy + QStringLiteral("tajne.png"), tajny));
    const QString poprzedni = QDir::currentPath();
    // With the current folder set to the foreign one, a relative "tajne.png" would be found there.
    // The original folder is restored after the export.
    QVERIFY(QDir::setCurrent(obcy));  // a relative name would be found here
    const QString dokument = FKatalog + QStringLiteral("obcy.rvf");
    // The document is written by hand, a DokumentRVF::Naglowek header followed by raw HTML, so the
    // loader's own handling of these references is what gets checked.
    QVERIFY(ZapiszPlik(dokument, DokumentRVF::Naglowek()
                                     + "<html><head></head><body><p>tekst</p>"
                                     + znacznik.arg(obcy + QStringLiteral("tajne.png")).toUtf8()
                                     + "<p>koniec</p></body></html>\n"));

    QTextDocument wczytany;
    QCOMPARE(DokumentRVF::Wczytaj(dokument, &wczytany), DokumentRVF::Wynik::Ok);
    // The loaded document holds no picture at all, while the text after the tag still loads.
    QVERIFY(DokumentRVF::Obrazy(wczytany).isEmpty());
    QVERIFY(wczytany.toPlainText().contains(QStringLiteral("koniec")));
    const QByteArray zapisany = DokumentRVF::Zawartosc(wczytany);
    // Saving back must hold neither the picture's bytes, checked by their first 40 Base64
    // characters, nor its name.
    QVERIFY(!zapisany.contains(tajny.toBase64().left(40)));
    QVERIFY(!zapisany.contains("tajne.png"));

    QVERIFY(FModul.EksportujRVF(true, dokument, FSerwis, QStringLiteral("obcy.inc")));
    QDir::setCurrent(poprzedni);
    const QString fragment = Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("obcy.inc")));
    QVERIFY(fragment.contains(QStringLiteral("koniec")));
    QVERIFY2(!fragment.contains(QLatin1String("tajne")), qPrintable(fragment));
    QCOMPARE(Zrodla(fragment), QStringList());
    QVERIFY(FModul.ListaObrazow.isEmpty());
    QVERIFY(QDir(FSerwis + QStringLiteral("odsylacze")).isEmpty());
    // The foreign folder still holds only the picture, so nothing was written there.
    QCOMPARE(QDir(obcy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("tajne.png")});
}

void TestEksport::ogromnyRozmiarWyswietlany()
{
    // 217 bytes asking for a picture of 30000 x 30000 pixels: held to the
    // picture dialog's limit when loaded, exported at its own 2 x 2 pixels
    // and shown by the page at the size held to.
    const QByteArray maly = KodujObraz(JednolityObraz(2, 2, Qt::red), "png");
    const QString dokument = FKatalog + QStringLiteral("ogromny.rvf");
    // The data address carries a 2 x 2 PNG, while its attributes ask for 30000 x 30000.
    QVERIFY(ZapiszPlik(dokument, DokumentRVF::Naglowek() + "<html><body><img src=\"data:image/png;base64,"
                                     + maly.toBase64() + "\" width=\"30000\" height=\"30000\" /></body></html>\n"));
    QTextDocument wczytany;
    QCOMPARE(DokumentRVF::Wczytaj(dokument, &wczytany), DokumentRVF::Wynik::Ok);
    const auto obrazy = DokumentRVF::Obrazy(wczytany);
    QCOMPARE(obrazy.size(), 1);
    // On load both sides are cut from 30000 to 10000.
    QCOMPARE(obrazy.at(0).Format.width(), 10000.0);
    QCOMPARE(obrazy.at(0).Format.height(), 10000.0);

    QVERIFY(FModul.EksportujRVF(true, dokument, FSerwis, QStringLiteral("ogromny.inc")));
    QCOMPARE(FModul.ListaObrazow.size(), 1);
    const InfoJPEG info = CzytajInfoJPEG(CzytajPlik(FModul.ListaObrazow.at(0)));
    // The shown size is larger than the picture's own, so the file keeps 2 x 2, as in the enlarged
    // rows of rozmiaryObrazow.
    QCOMPARE(QSize(info.szerokosc, info.wysokosc), QSize(2, 2));
    const QString fragment = QString::fromLatin1(CzytajPlik(FSerwis + QStringLiteral("ogromny.inc")));
    // The page still asks for the held size of 10000 in both directions.
    QVERIFY2(fragment.contains(QStringLiteral("width=\"10000\" height=\"10000\"")), qPrintable(fragment));
}

// A document of 30 tables nested in one another (1.5 KB): the page holds
// four levels of them, the deeper ones as their cells' text.
void TestEksport::tabeleZagniezdzone()
{
    QString html = QStringLiteral("<html><body>");
    // Each level opens a table with its own text k0 to k29. The closing loop below then closes all
    // 30, giving nesting 30 deep.
    for (int i = 0; i < 30; ++i)
        html += QStringLiteral("<table border=\"1\"><tr><td>k%1").arg(i);
    for (int i = 0; i < 30; ++i)
        html += QStringLiteral("</td></tr></table>");
    const QString dokument = FKatalog + QStringLiteral("tabele.rvf");
    QVERIFY(ZapiszPlik(dokument, DokumentRVF::Naglowek() + (html + QStringLiteral("</body></html>\n")).toUtf8()));
    QElapsedTimer czas;
    czas.start();
    QVERIFY(FModul.EksportujRVF(true, dokument, FSerwis, QStringLiteral("tabele.inc")));
    // The export must finish within 5 seconds despite the depth, and the elapsed time is printed
    // on failure.
    QVERIFY2(czas.elapsed() < 5000, qPrintable(QString::number(czas.elapsed())));
    const QString fragment = Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("tabele.inc")));
    // Exactly four table tags remain. The deeper tables survive only as text.
    QCOMPARE(fragment.count(QStringLiteral("<table")), 4);
    // Every level's text survives, whether it sits in a table or not.
    for (int i = 0; i < 30; ++i)
        QVERIFY(fragment.contains(QStringLiteral(">k%1<").arg(i)));
}

void TestEksport::odsylaczeNiebezpieczne()
{
    // Only web, FTP and mail addresses and addresses within the site stay
    // links on a published page; any other link keeps its text only, and so
    // does a full path of this computer, whose file the export does not copy.
    const QString plikKomputera = FSerwis + QStringLiteral("umowa.txt");
    QVERIFY(ZapiszPlik(plikKomputera, "umowa"));
    QTextDocument d;
    QTextCursor c(&d);
    // Each pair holds the link target and whether it should stay a link on the page.
    const QList<std::pair<QString, bool>> odsylacze{
        {plikKomputera, false},
        {QStringLiteral("/home/jan/Dokumenty/umowa.txt"), false},
        {QStringLiteral("javascript:alert(document.cookie)"), false},
        {QStringLiteral(" JaVa\tScript:alert(1)"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("data:text/html,<b>x</b>"), false},
        {QStringLiteral("vbscript:msgbox"), false},
        {QStringLiteral("http://example.com/a"), true},
        {QStringLiteral("HTTPS://example.com/b"), true},
        {QStringLiteral("ftp://example.com/c"), true},
        {QStringLiteral("mailto:rodzina@example.com"), true},
        {QStringLiteral("#gora"), true},
        {QStringLiteral("galerie.html"), true},
        {QStringLiteral("odsylacze/plan.pdf?x=a:b"), true},
    };
    for (int i = 0; i < odsylacze.size(); ++i) {
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(odsylacze.at(i).first);
        // Numbered link texts let the pattern below tell which targets survived. The space between
        // them is inserted unlinked.
        c.insertText(QStringLiteral("odsylacz%1").arg(i), link);
        c.insertText(QStringLiteral(" "), QTextCharFormat());
    }
    QVERIFY(FModul.EksportujRVF(true, ZapiszDokument(d, QStringLiteral("linki.rvf")), FSerwis,
                                QStringLiteral("linki.inc")));
    const QString fragment = Kodowanie::ZCp1250(CzytajPlik(FSerwis + QStringLiteral("linki.inc")));
    QStringList cele;
    // Captures the number of each link text that sits inside an anchor, allowing one span between
    // the a tag and the text.
    const QRegularExpression a(QStringLiteral("<a href=\"([^\"]*)\"[^>]*>(?:<span[^>]*>)?odsylacz(\\d+)"));
    for (auto it = a.globalMatch(fragment); it.hasNext();)
        cele.append(it.next().captured(2));
    QStringList oczekiwane;
    for (int i = 0; i < odsylacze.size(); ++i) {
        // Every text appears whether or not its link was kept.
        QVERIFY(fragment.contains(QStringLiteral("odsylacz%1").arg(i)));
        if (odsylacze.at(i).second)
            oczekiwane.append(QString::number(i));
    }
    // The kept links must be, in order, those marked true, indices 7 through 13.
    QCOMPARE(cele, oczekiwane);
    // The check is case-sensitive, so "Script" catches the mixed-case entry. "umowa.txt" covers
    // both file paths.
    for (const char *zakazany : {"javascript", "Script", "file:", "data:", "vbscript", "umowa.txt"})
        QVERIFY2(!fragment.contains(QLatin1String(zakazany)), zakazany);
}

void TestEksport::nazwaFragmentuTylkoNazwaPliku_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("w gore") << "../poza.inc";
    QTest::newRow("podfolder") << "odsylacze/x.inc";
    QTest::newRow("ukosnik wsteczny") << "..\\poza.inc";
    // An empty name is refused just like a path.
    QTest::newRow("pusta") << "";
}

void TestEksport::nazwaFragmentuTylkoNazwaPliku()
{
    // A name taken from list data never leads the fragment out of its folder.
    QFETCH(QString, nazwa);
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(QStringLiteral("tekst"));
    WstawObraz(&d, c, KodujObraz(JednolityObraz(10, 10, Qt::red), "png"));
    const QString dokument = ZapiszDokument(d, QStringLiteral("zly.rvf"));
    // Only the effects are checked, not the return value: nothing may be written anywhere.
    FModul.EksportujRVF(true, dokument, FSerwis, nazwa);
    QVERIFY(FModul.ListaObrazow.isEmpty());
    QVERIFY(!QFile::exists(FSerwis + QStringLiteral("../poza.inc")));
    // No fragment exists in the site folder, and the folder listing also shows the refused name
    // led to no file there.
    QCOMPARE(QDir(FSerwis).entryList(QDir::Files), QStringList());
    // The picture is not written either when the fragment's name is refused.
    QVERIFY(QDir(FSerwis + QStringLiteral("odsylacze")).isEmpty());
}

// QTEST_MAIN gives the program a main that runs every slot. The moc include is needed because the
// class with Q_OBJECT lives in this .cpp.
QTEST_MAIN(TestEksport)
#include "test_eksport.moc"
