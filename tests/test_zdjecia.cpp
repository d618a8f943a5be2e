// Picture conversion: sizes, files written, orientation, failures.

#include "store/XMLModule.h"
#include "store/XMLModule_Zdjecia.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Srodowisko.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <utility>

// Each test writes its inputs into the test environment's folder through Sciezka, runs the
// conversion on files there, then reads the written JPEGs back. Data-driven tests pair a _data
// slot that adds rows with a slot that fetches the same columns by name.
class TestZdjecia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rozmiar_data();
    void rozmiar();
    void przygotuj_data();
    void przygotuj();
    void orientacjaZTelefonu_data();
    void orientacjaZTelefonu();
    void jakoscJakPrzyPelnymDekodowaniu();
    void pasyBarwne();
    void nieObrazekNicNiePisze_data();
    void nieObrazekNicNiePisze();
    void uszkodzonyJpeg_data();
    void uszkodzonyJpeg();
    void celNieDoZapisu();
    void miniaturaNieDoZapisuZostawiaGlowny();
    void zapiszJPEG_data();
    void zapiszJPEG();

private:
    // Joins the plain name to the environment's folder with a slash, so every file of a run lands
    // in one folder and names repeat across rows. Several tests therefore remove their targets
    // before converting.
    QString Sciezka(const QString &nazwa) const { return FSrodowisko.katalog() + u'/' + nazwa; }
    SrodowiskoTestowe FSrodowisko;
};

// The limit bounds the width only: a portrait 1200x1600 goes to 570x760, taller than the limit.
// Pictures not wider than the limit keep their size, a limit of 0 keeps every size, and a 5000x3
// strip keeps a height of 1. Heights are pinned exactly and are not always the truncated
// proportion: 1600x1200 to 140 expects 104, while 1200*140/1600 is 105. Any change in how the
// height is derived shows up here.
void TestZdjecia::rozmiar_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QSize>("wynik");
    QTest::newRow("1600x1200 do 570") << 1600 << 1200 << 570 << QSize(570, 427);
    QTest::newRow("1600x1200 do 140") << 1600 << 1200 << 140 << QSize(140, 104);
    QTest::newRow("3000x2000 do 570") << 3000 << 2000 << 570 << QSize(570, 379);
    QTest::newRow("3000x2000 do 140") << 3000 << 2000 << 140 << QSize(140, 93);
    QTest::newRow("1024x768 do 570") << 1024 << 768 << 570 << QSize(570, 427);
    QTest::newRow("1024x768 do 140") << 1024 << 768 << 140 << QSize(140, 105);
    QTest::newRow("800x600 do 150") << 800 << 600 << 150 << QSize(150, 112);
    QTest::newRow("pionowe 1200x1600") << 1200 << 1600 << 570 << QSize(570, 760);
    QTest::newRow("pionowe 3000x4000") << 3000 << 4000 << 570 << QSize(570, 759);
    QTest::newRow("4000x3000 do 570") << 4000 << 3000 << 570 << QSize(570, 427);
    QTest::newRow("4000x3000 do 140") << 4000 << 3000 << 140 << QSize(140, 104);
    QTest::newRow("wezsze nie rosnie") << 400 << 300 << 570 << QSize(400, 300);
    QTest::newRow("rowne limitowi") << 570 << 10 << 570 << QSize(570, 10);
    QTest::newRow("male do miniatury") << 100 << 80 << 140 << QSize(100, 80);
    QTest::newRow("pasek co najmniej 1") << 5000 << 3 << 570 << QSize(570, 1);
    QTest::newRow("bez limitu") << 800 << 600 << 0 << QSize(800, 600);
}

void TestZdjecia::rozmiar()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, limit);
    QFETCH(QSize, wynik);
    QCOMPARE(RozmiarZdjecia(w, h, limit), wynik);
}

// Each row encodes a WzorZdjecia picture of the source size in the given format and expects exact
// sizes for both outputs. A thumbnail limit of 0 (the biogram row) must leave no thumbnail file.
// The thumbnail follows the same width rule, so the portrait row gets 140x186, and a 400x300
// source keeps its size as main picture but still gets a 140 wide thumbnail.
void TestZdjecia::przygotuj_data()
{
    QTest::addColumn<QSize>("zrodlo");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("limitMiniatury");
    QTest::addColumn<QSize>("glowny");
    QTest::addColumn<QSize>("miniatura");  // invalid: no thumbnail written
    QTest::newRow("1600x1200") << QSize(1600, 1200) << QByteArray("jpeg") << 570 << 140 << QSize(570, 427) << QSize(140, 104);
    QTest::newRow("3000x2000") << QSize(3000, 2000) << QByteArray("jpeg") << 570 << 140 << QSize(570, 379) << QSize(140, 93);
    QTest::newRow("1024x768") << QSize(1024, 768) << QByteArray("jpeg") << 570 << 140 << QSize(570, 427) << QSize(140, 105);
    QTest::newRow("biogram 800x600") << QSize(800, 600) << QByteArray("jpeg") << 150 << 0 << QSize(150, 112) << QSize();
    QTest::newRow("pionowe") << QSize(1200, 1600) << QByteArray("jpeg") << 570 << 140 << QSize(570, 760) << QSize(140, 186);
    QTest::newRow("waskie zostaje") << QSize(400, 300) << QByteArray("jpeg") << 570 << 140 << QSize(400, 300) << QSize(140, 104);
    QTest::newRow("male bez powiekszania") << QSize(100, 80) << QByteArray("jpeg") << 570 << 140 << QSize(100, 80) << QSize(100, 80);
    QTest::newRow("bitmapa") << QSize(1600, 1200) << QByteArray("bmp") << 570 << 140 << QSize(570, 427) << QSize(140, 104);
    QTest::newRow("png") << QSize(640, 480) << QByteArray("png") << 570 << 140 << QSize(570, 427) << QSize(140, 105);
}

void TestZdjecia::przygotuj()
{
    QFETCH(QSize, zrodlo);
    QFETCH(QByteArray, format);
    QFETCH(int, limit);
    QFETCH(int, limitMiniatury);
    QFETCH(QSize, glowny);
    QFETCH(QSize, miniatura);
    const QString wejscie = Sciezka(QStringLiteral("zrodlo.") + QString::fromLatin1(format));
    QVERIFY(ZapiszPlik(wejscie, KodujObraz(WzorZdjecia(zrodlo.width(), zrodlo.height()), format)));
    const QString cel = Sciezka(QStringLiteral("cel.jpg"));
    const QString maly = Sciezka(QStringLiteral("min_cel.jpg"));
    // Removing both targets first makes the existence check below depend on this conversion alone,
    // not on a file left by an earlier row.
    QFile::remove(cel);
    QFile::remove(maly);
    QVERIFY(TFormXML::PrzygotujZdjecie(wejscie, cel, maly, limit, limitMiniatury));

    // Whatever the source format (jpeg, bmp or png), the main picture must be a baseline JPEG with
    // three components; the thumbnail is held to the same below.
    const InfoJPEG info = CzytajInfoJPEG(CzytajPlik(cel));
    QVERIFY(info.poprawny);
    QVERIFY(info.bazowy);
    QCOMPARE(info.komponenty, 3);
    QCOMPARE(QSize(info.szerokosc, info.wysokosc), glowny);
    // An invalid expected size means no thumbnail file may exist; a valid one means it must.
    QCOMPARE(QFile::exists(maly), miniatura.isValid());
    if (miniatura.isValid()) {
        const InfoJPEG infoMalego = CzytajInfoJPEG(CzytajPlik(maly));
        QVERIFY(infoMalego.bazowy);
        QCOMPARE(infoMalego.komponenty, 3);
        QCOMPARE(QSize(infoMalego.szerokosc, infoMalego.wysokosc), miniatura);
    }
    // The red corner stays where it was.
    const QImage wynik(cel);
    // Red above 200 with green below 60 near the top-left corner tells it apart from the light
    // bottom-right corner, which must have both red and green above 180.
    QCOMPARE(QColor(wynik.pixel(3, 3)).red() > 200 && QColor(wynik.pixel(3, 3)).green() < 60, true);
    QVERIFY(QColor(wynik.pixel(wynik.width() - 3, wynik.height() - 3)).red() > 180);
    QVERIFY(QColor(wynik.pixel(wynik.width() - 3, wynik.height() - 3)).green() > 180);
}

// Orientation values follow EXIF. 6 turns the stored picture 90 degrees clockwise, so the stored
// top-left red corner shows top right (1,0). 8 turns it counter-clockwise, to bottom left (0,1); 3
// turns it half round, to bottom right; 1 leaves it as stored. A stored 1600x1200 with orientation
// 6 shows as 1200x1600, so it converts to 570x760 with a 140x186 thumbnail.
void TestZdjecia::orientacjaZTelefonu_data()
{
    QTest::addColumn<QSize>("zapisany");
    QTest::addColumn<int>("orientacja");
    QTest::addColumn<QSize>("glowny");
    QTest::addColumn<QSize>("miniatura");
    QTest::addColumn<QPoint>("czerwonyRog");  // 0/1 for left/right, top/bottom
    QTest::newRow("obrot w prawo") << QSize(1600, 1200) << 6 << QSize(570, 760) << QSize(140, 186) << QPoint(1, 0);
    QTest::newRow("obrot w prawo duzy") << QSize(4000, 3000) << 6 << QSize(570, 759) << QSize(140, 186) << QPoint(1, 0);
    QTest::newRow("obrot w lewo") << QSize(4000, 3000) << 8 << QSize(570, 759) << QSize(140, 186) << QPoint(0, 1);
    QTest::newRow("do gory nogami") << QSize(4000, 3000) << 3 << QSize(570, 427) << QSize(140, 104) << QPoint(1, 1);
    QTest::newRow("zwykla") << QSize(4000, 3000) << 1 << QSize(570, 427) << QSize(140, 104) << QPoint(0, 0);
}

void TestZdjecia::orientacjaZTelefonu()
{
    // The photo is stored with its red corner top left; its EXIF orientation
    // says how to turn it to show it.
    QFETCH(QSize, zapisany);
    QFETCH(int, orientacja);
    QFETCH(QSize, glowny);
    QFETCH(QSize, miniatura);
    QFETCH(QPoint, czerwonyRog);
    const QString wejscie = Sciezka(QStringLiteral("telefon.jpg"));
    // The orientation is put on already encoded JPEG bytes, so the pixels stay stored unturned and
    // only the conversion's handling of the tag can turn them.
    QVERIFY(ZapiszPlik(wejscie, ZOrientacjaExif(KodujObraz(WzorZdjecia(zapisany.width(), zapisany.height()), "jpeg"), orientacja)));
    const QString cel = Sciezka(QStringLiteral("telefon_570.jpg"));
    const QString maly = Sciezka(QStringLiteral("min_telefon_570.jpg"));
    QVERIFY(TFormXML::PrzygotujZdjecie(wejscie, cel, maly, 570, 140));
    // Both the main picture and the thumbnail are checked for size and for where the red corner
    // ended up.
    for (const auto &[sciezka, rozmiar] : {std::pair{cel, glowny}, std::pair{maly, miniatura}}) {
        const QImage wynik(sciezka);
        QCOMPARE(wynik.size(), rozmiar);
        // The far sample is 4 pixels from the edge and the near one 3, so the opposite point at
        // width-1-x lands at the mirrored distance: x=3 pairs with width-4.
        const int x = czerwonyRog.x() ? wynik.width() - 4 : 3;
        const int y = czerwonyRog.y() ? wynik.height() - 4 : 3;
        const QColor rog(wynik.pixel(x, y));
        QVERIFY2(rog.red() > 200 && rog.green() < 60, "the red corner is where the photo shows it");
        const QColor naprzeciw(wynik.pixel(wynik.width() - 1 - x, wynik.height() - 1 - y));
        // Requiring the diagonally opposite corner not to be red makes a pass mean the red sits at
        // the expected corner only, not across the picture.
        QVERIFY(!(naprzeciw.red() > 200 && naprzeciw.green() < 60));
    }
}

void TestZdjecia::jakoscJakPrzyPelnymDekodowaniu()
{
    // Decoding at a reduced size must look like decoding whole and scaling.
    const QString wejscie = Sciezka(QStringLiteral("duze.jpg"));
    // The 12-pixel black diagonals every 160 pixels put sharp edges across the whole picture, so a
    // blurred or shifted reduced decode raises the mean difference below.
    QImage wzor = WzorZdjecia(4000, 3000);
    {
        QPainter p(&wzor);
        p.setPen(QPen(Qt::black, 12));
        for (int x = 0; x < 4000; x += 160)
            p.drawLine(x, 0, 4000 - x, 3000);
    }
    QVERIFY(ZapiszPlik(wejscie, KodujObraz(wzor, "jpeg")));
    const QString cel = Sciezka(QStringLiteral("duze_570.jpg"));
    QVERIFY(TFormXML::PrzygotujZdjecie(wejscie, cel, Sciezka(QStringLiteral("min_duze.jpg")), 570, 140));
    const QImage nasz = QImage(cel).convertToFormat(QImage::Format_RGB32);
    // The reference is the full 4000x3000 decode smoothly scaled to 570x427, the size the
    // conversion gives this source.
    const QImage wzorcowy = QImage(wejscie).scaled(570, 427, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(nasz.size(), wzorcowy.size());
    double suma = 0;
    for (int y = 0; y < nasz.height(); ++y)
        for (int x = 0; x < nasz.width(); ++x) {
            const QRgb a = nasz.pixel(x, y);
            const QRgb b = wzorcowy.pixel(x, y);
            suma += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    // The sum covers red, green and blue of every pixel, so dividing by 3*570*427 gives the mean
    // difference per channel on the 0-255 scale, which must stay under 3.
    const double srednia = suma / (3.0 * nasz.width() * nasz.height());
    QVERIFY2(srednia < 3.0, qPrintable(QString::number(srednia)));
}

void TestZdjecia::pasyBarwne()
{
    // A thumbnail of strong coloured bands on grey keeps the bands' colour
    // to their edges and the grey beside them grey: every colour component
    // at full resolution, no coloured fringe.
    QImage wzor(1600, 1200, QImage::Format_RGB32);
    wzor.fill(QColor(128, 128, 128));
    {
        QPainter p(&wzor);
        p.fillRect(QRect(0, 320, 1600, 160), Qt::red);
        p.fillRect(QRect(0, 640, 1600, 160), Qt::blue);
    }
    const QString wejscie = Sciezka(QStringLiteral("pasy.png"));
    QVERIFY(ZapiszPlik(wejscie, KodujObraz(wzor, "png")));
    const QString cel = Sciezka(QStringLiteral("pasy.jpg"));
    const QString maly = Sciezka(QStringLiteral("min_pasy.jpg"));
    QVERIFY(TFormXML::PrzygotujZdjecie(wejscie, cel, maly, 570, 140));
    for (const QString &plik : {cel, maly}) {
        QVERIFY2(CzytajInfoJPEG(CzytajPlik(plik)).pelnyKolor, qPrintable(plik));
        const QImage obraz = QImage(plik).convertToFormat(QImage::Format_RGB32);
        // skala maps source rows to output rows. For the main picture it is 427/1200, so the red
        // band's rows 320 to 480 fall at 113.87 to 170.8.
        const double skala = obraz.height() / 1200.0;
        const int x = obraz.width() / 2;
        // The rows two pixels inside each band and two pixels outside it.
        for (const auto &[od, kolor] : {std::pair{320, QColor(Qt::red)}, std::pair{640, QColor(Qt::blue)}}) {
            // Rows just inside round the band edges inward. For red in the main picture, gora =
            // ceil(113.87)+2 = 116 and dol = floor(170.8)-3 = 167, and both must lie within 24 of
            // the band's colour.
            const int gora = int(std::ceil(od * skala)) + 2;
            const int dol = int(std::floor((od + 160) * skala)) - 3;
            for (int y : {gora, dol}) {
                const QColor c = obraz.pixelColor(x, y);
                QVERIFY2(qAbs(c.red() - kolor.red()) < 24 && qAbs(c.green() - kolor.green()) < 24
                             && qAbs(c.blue() - kolor.blue()) < 24,
                         qPrintable(QStringLiteral("%1 wiersz %2: %3").arg(plik).arg(y).arg(c.name())));
            }
            // Rows just outside round outward: floor(113.87)-3 = 110 and ceil(170.8)+2 = 173 for
            // red in the main picture. Each must stay within 16 of grey 128 on every channel.
            for (int y : {int(std::floor(od * skala)) - 3, int(std::ceil((od + 160) * skala)) + 2}) {
                const QColor c = obraz.pixelColor(x, y);
                QVERIFY2(qAbs(c.red() - 128) < 16 && qAbs(c.green() - 128) < 16 && qAbs(c.blue() - 128) < 16,
                         qPrintable(QStringLiteral("%1 wiersz %2: %3").arg(plik).arg(y).arg(c.name())));
            }
        }
    }
}

// Every row must be refused: text named .jpg, a JPEG cut off after ten bytes, an empty file and a
// file that does not exist. The last row writes nothing, so its empty contents go unused.
void TestZdjecia::nieObrazekNicNiePisze_data()
{
    QTest::addColumn<QByteArray>("zawartosc");
    QTest::addColumn<bool>("istnieje");
    QTest::newRow("tekst jako jpg") << QByteArray("to nie jest obrazek\r\n") << true;
    QTest::newRow("obciety jpeg") << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10) << true;
    QTest::newRow("pusty plik") << QByteArray() << true;
    QTest::newRow("brak pliku") << QByteArray() << false;
}

void TestZdjecia::nieObrazekNicNiePisze()
{
    QFETCH(QByteArray, zawartosc);
    QFETCH(bool, istnieje);
    const QString wejscie = Sciezka(QStringLiteral("zly.jpg"));
    // Removing the input first lets the missing-file row really have no input; the other rows
    // write it again.
    QFile::remove(wejscie);
    if (istnieje)
        QVERIFY(ZapiszPlik(wejscie, zawartosc));
    // An older picture at the target stays as it was.
    const QString cel = Sciezka(QStringLiteral("stary.jpg"));
    const QString maly = Sciezka(QStringLiteral("min_stary.jpg"));
    QFile::remove(maly);
    // The target holds known non-picture bytes before the call. A failed conversion must leave
    // them byte for byte and create no thumbnail.
    QVERIFY(ZapiszPlik(cel, "stare bajty"));
    QVERIFY(!TFormXML::PrzygotujZdjecie(wejscie, cel, maly, 570, 140));
    QCOMPARE(CzytajPlik(cel), QByteArray("stare bajty"));
    QVERIFY(!QFile::exists(maly));
}

void TestZdjecia::uszkodzonyJpeg_data()
{
    // A JPEG whose decoder reports data cut short or damaged is refused with
    // the reason, like a file that is no picture; padding before the end
    // marker (as some cameras write) leaves the picture whole.
    QTest::addColumn<QByteArray>("zawartosc");
    QTest::addColumn<QString>("powod");  // empty: accepted
    // All damaged baseline rows come from this one 800x600 encoding, so the cuts and offsets below
    // are fractions of its length.
    const QByteArray jpeg = KodujObraz(WzorZdjecia(800, 600), "jpeg");
    // The padding row inserts before the last two bytes, which is before the end marker only if
    // the encoding ends with it, as checked here.
    QVERIFY(jpeg.endsWith("\xFF\xD9"));
    QByteArray progresywny;
    {
        QBuffer bufor(&progresywny);
        QVERIFY(bufor.open(QIODevice::WriteOnly));
        QImageWriter pisarz(&bufor, "jpeg");
        // A progressive encoding gives a second layout. Cut to two thirds, it must be reported as
        // cut short; whole, it must convert.
        pisarz.setProgressiveScanWrite(true);
        QVERIFY(pisarz.write(WzorZdjecia(800, 600)));
    }
    // Scan data: from the middle of the file on.
    QByteArray znacznik = jpeg;
    // Two bytes at the middle of the file, in scan data, are overwritten with a marker, so this
    // row expects the damaged reason rather than the cut-short one.
    znacznik.replace(znacznik.size() / 2, 2, "\xFF\xD3");
    QByteArray dopelnienie = jpeg;
    // Seven zero bytes go in just before the two-byte end marker. This row expects no reason and a
    // normal 570x427 result.
    dopelnienie.insert(dopelnienie.size() - 2, QByteArray(7, '\0'));

    const QString urwany = QStringLiteral("plik jest niepełny: dane obrazu kończą się przedwcześnie");
    const QString uszkodzony = QStringLiteral("dane obrazu są uszkodzone");
    // Cuts at one half and at nine tenths both lose the end of the scan data and must give the
    // cut-short reason.
    QTest::newRow("urwany w polowie") << jpeg.left(jpeg.size() / 2) << urwany;
    QTest::newRow("urwany przed koncem") << jpeg.left(jpeg.size() * 9 / 10) << urwany;
    QTest::newRow("progresywny urwany") << progresywny.left(progresywny.size() * 2 / 3) << urwany;
    QTest::newRow("znacznik w danych obrazu") << znacznik << uszkodzony;
    QTest::newRow("dopelnienie przed znacznikiem konca") << dopelnienie << QString();
    QTest::newRow("caly progresywny") << progresywny << QString();
}

void TestZdjecia::uszkodzonyJpeg()
{
    QFETCH(QByteArray, zawartosc);
    QFETCH(QString, powod);
    const QString wejscie = Sciezka(QStringLiteral("uszkodzony.jpg"));
    QVERIFY(ZapiszPlik(wejscie, zawartosc));
    const QString cel = Sciezka(QStringLiteral("u.jpg"));
    const QString maly = Sciezka(QStringLiteral("min_u.jpg"));
    QFile::remove(cel);
    QFile::remove(maly);
    const WynikZdjecia wynik = TFormXML::PrzygotujZdjecie(wejscie, cel, maly, 570, 140);
    // A failed result carries its reason in Blad and converts to false, and then neither output
    // file may exist. BladObrazu on the same input must give the same text. An accepted file gives
    // an empty Blad, both files, and a 570x427 main picture from the 800x600 source.
    QCOMPARE(wynik.Blad, powod);
    QCOMPARE(bool(wynik), powod.isEmpty());
    QCOMPARE(QFile::exists(cel), powod.isEmpty());
    QCOMPARE(QFile::exists(maly), powod.isEmpty());
    QCOMPARE(BladObrazu(wejscie), powod);
    if (powod.isEmpty())
        QCOMPARE(QImageReader(cel).size(), QSize(570, 427));
}

void TestZdjecia::celNieDoZapisu()
{
    const QString wejscie = Sciezka(QStringLiteral("dobry.jpg"));
    QVERIFY(ZapiszPlik(wejscie, KodujObraz(WzorZdjecia(800, 600), "jpeg")));
    // A regular file used as a folder makes the target path impossible to create, so the write
    // itself must fail even though the source is a good picture.
    const QString plik = Sciezka(QStringLiteral("plik_a_nie_folder"));
    QVERIFY(ZapiszPlik(plik, "x"));
    QVERIFY(!TFormXML::PrzygotujZdjecie(wejscie, plik + QStringLiteral("/a.jpg"), plik + QStringLiteral("/min_a.jpg"), 570, 140));
}

void TestZdjecia::miniaturaNieDoZapisuZostawiaGlowny()
{
    const QString wejscie = Sciezka(QStringLiteral("dobry2.jpg"));
    QVERIFY(ZapiszPlik(wejscie, KodujObraz(WzorZdjecia(800, 600), "jpeg")));
    const QString plik = Sciezka(QStringLiteral("plik_a_nie_folder2"));
    QVERIFY(ZapiszPlik(plik, "x"));
    const QString cel = Sciezka(QStringLiteral("glowny.jpg"));
    // Only the thumbnail path is unwritable here. The call still reports failure, yet the main
    // picture exists afterwards at 570x427.
    QVERIFY(!TFormXML::PrzygotujZdjecie(wejscie, cel, plik + QStringLiteral("/min_a.jpg"), 570, 140));
    QCOMPARE(QImage(cel).size(), QSize(570, 427));
}

// ZapiszJPEG writes exactly the given size without keeping proportions (1600x800 to 300x300) and
// enlarges small pictures (20x10 to 200x100). A single-channel grey picture still comes out with
// three components, and a transparent one is accepted. A null image or a zero width fails and must
// leave no file.
void TestZdjecia::zapiszJPEG_data()
{
    QTest::addColumn<QImage>("obraz");
    QTest::addColumn<QSize>("rozmiar");
    QTest::addColumn<bool>("wynik");
    QImage szary(1600, 800, QImage::Format_Grayscale8);
    szary.fill(128);
    QImage przezroczysty(100, 100, QImage::Format_ARGB32);
    przezroczysty.fill(Qt::transparent);
    QTest::newRow("zmniejszony") << WzorZdjecia(1600, 800) << QSize(200, 100) << true;
    QTest::newRow("bez zachowania proporcji") << WzorZdjecia(1600, 800) << QSize(300, 300) << true;
    QTest::newRow("powiekszony") << WzorZdjecia(20, 10) << QSize(200, 100) << true;
    QTest::newRow("szary jako kolorowy") << szary << QSize(160, 80) << true;
    QTest::newRow("przezroczysty") << przezroczysty << QSize(100, 100) << true;
    QTest::newRow("pusty obraz") << QImage() << QSize(10, 10) << false;
    QTest::newRow("zerowy rozmiar") << WzorZdjecia(20, 10) << QSize(0, 10) << false;
}

void TestZdjecia::zapiszJPEG()
{
    QFETCH(QImage, obraz);
    QFETCH(QSize, rozmiar);
    QFETCH(bool, wynik);
    const QString cel = Sciezka(QStringLiteral("pamiec.jpg"));
    // Removing the file first lets a false result be checked as no file written.
    QFile::remove(cel);
    QCOMPARE(TFormXML::ZapiszJPEG(obraz, cel, rozmiar.width(), rozmiar.height()), wynik);
    QCOMPARE(QFile::exists(cel), wynik);
    if (!wynik)
        return;
    const InfoJPEG info = CzytajInfoJPEG(CzytajPlik(cel));
    QVERIFY(info.bazowy);
    QCOMPARE(info.komponenty, 3);
    QCOMPARE(QSize(info.szerokosc, info.wysokosc), rozmiar);
}

QTEST_MAIN(TestZdjecia)
#include "test_zdjecia.moc"
