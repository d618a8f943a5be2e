// TFormXML (store/XMLModule.h), part 3 of 5: picture conversion (helpers in XMLModule_Zdjecia.h).
// Picture conversion: photos chosen by the user become bounded JPEG files
// with thumbnails; pictures of documents become JPEG files of a given size.

#include "store/XMLModule_Zdjecia.h"

#include "store/Funkcjegeo.h"
#include "store/XMLModule.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h: the message codes.
#include <jerror.h>

namespace {

const int kJakoscJPEG = 90;

// The decoder's size for a reduction of m/8, as the JPEG decoder computes it
// (rounded up).
int PoRedukcji(int wymiar, int m)
{
    return int((qint64(wymiar) * m + 7) / 8);
}

// What went wrong in the JPEG decoder, by its message code.
enum class UsterkaJPEG { Brak, Urwany, Uszkodzony, Nieczytelny, Pamiec };

// libjpeg reports a damaged picture only as a warning and goes on, filling
// what it could not read with grey; such a picture is refused here like an
// unreadable one. Warnings about the file's extras (an unknown JFIF
// revision, a bad colour profile, an unknown Adobe transform) leave the
// picture whole, as does padding after the picture's data, which some
// cameras write before the end marker.
UsterkaJPEG UsterkaOstrzezenia(const jpeg_error_mgr &blad)
{
    switch (blad.msg_code) {
    case JWRN_JPEG_EOF:
        return UsterkaJPEG::Urwany;
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
        return UsterkaJPEG::Uszkodzony;
    case JWRN_EXTRANEOUS_DATA:
        return blad.msg_parm.i[1] == 0xD9 ? UsterkaJPEG::Brak : UsterkaJPEG::Uszkodzony;
    default:
        return UsterkaJPEG::Brak;
    }
}

UsterkaJPEG UsterkaBledu(const jpeg_error_mgr &blad)
{
    switch (blad.msg_code) {
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY:
        return UsterkaJPEG::Urwany;
    case JERR_OUT_OF_MEMORY:
        return UsterkaJPEG::Pamiec;
    default:
        return UsterkaJPEG::Nieczytelny;
    }
}

QString OpisUsterki(UsterkaJPEG usterka)
{
    switch (usterka) {
    case UsterkaJPEG::Brak:
        break;
    case UsterkaJPEG::Urwany:
        return QStringLiteral("plik jest niepełny: dane obrazu kończą się przedwcześnie");
    case UsterkaJPEG::Uszkodzony:
        return QStringLiteral("dane obrazu są uszkodzone");
    case UsterkaJPEG::Nieczytelny:
        return QStringLiteral("plik JPEG jest uszkodzony albo zapisany w odmianie formatu, której program nie czyta");
    case UsterkaJPEG::Pamiec:
        return QStringLiteral("za mało pamięci, by odczytać obraz");
    }
    return QString();
}

// libjpeg's error manager of a decoding: errors and the warnings of damage
// leave by longjmp with the kind of damage noted.
struct OdczytJPEG
{
    jpeg_error_mgr Menedzer;
    std::jmp_buf Skok;
    UsterkaJPEG Usterka;
};

void PrzerwijOdczyt(j_common_ptr info)
{
    auto *odczyt = reinterpret_cast<OdczytJPEG *>(info->err);
    odczyt->Usterka = UsterkaBledu(odczyt->Menedzer);
    std::longjmp(odczyt->Skok, 1);
}

void KomunikatOdczytu(j_common_ptr info, int poziom)
{
    // Levels 0 and up are traces; -1 is a warning.
    if (poziom >= 0)
        return;
    auto *odczyt = reinterpret_cast<OdczytJPEG *>(info->err);
    const UsterkaJPEG usterka = UsterkaOstrzezenia(odczyt->Menedzer);
    if (usterka == UsterkaJPEG::Brak)
        return;
    odczyt->Usterka = usterka;
    std::longjmp(odczyt->Skok, 1);
}

// Decodes a JPEG reduced to skala/8 of its size (1 to 8) into `obraz` (red,
// green, blue, unused bytes; a greyscale picture in colour, CMYK as Adobe
// writes it turned into colour), with its resolution. Only plain data lives
// here, as the error path leaves by longjmp; `obraz` is the caller's.
UsterkaJPEG DekodujJPEG(const uchar *dane, size_t rozmiar, int skala, QImage *obraz)
{
    jpeg_decompress_struct info;
    OdczytJPEG odczyt;
    info.err = jpeg_std_error(&odczyt.Menedzer);
    odczyt.Menedzer.error_exit = PrzerwijOdczyt;
    odczyt.Menedzer.emit_message = KomunikatOdczytu;
    odczyt.Usterka = UsterkaJPEG::Brak;
    if (setjmp(odczyt.Skok)) {
        jpeg_destroy_decompress(&info);
        return odczyt.Usterka == UsterkaJPEG::Brak ? UsterkaJPEG::Nieczytelny : odczyt.Usterka;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, dane, static_cast<unsigned long>(rozmiar));
    jpeg_read_header(&info, TRUE);
    info.scale_num = static_cast<unsigned int>(skala);
    info.scale_denom = 8;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&info);
    *obraz = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGBX8888);
    if (obraz->isNull()) {
        jpeg_destroy_decompress(&info);
        return UsterkaJPEG::Pamiec;
    }
    if (info.density_unit == 1) {
        obraz->setDotsPerMeterX(int(100. * info.X_density / 2.54));
        obraz->setDotsPerMeterY(int(100. * info.Y_density / 2.54));
    } else if (info.density_unit == 2) {
        obraz->setDotsPerMeterX(int(100. * info.X_density));
        obraz->setDotsPerMeterY(int(100. * info.Y_density));
    }
    while (info.output_scanline < info.output_height) {
        uchar *wiersz = obraz->scanLine(int(info.output_scanline));
        JSAMPROW wiersze[1] = {wiersz};
        jpeg_read_scanlines(&info, wiersze, 1);
        if (cmyk) {
            // Adobe writes CMYK inverted: each byte is the amount of light.
            for (JDIMENSION x = 0; x < info.output_width; ++x) {
                uchar *p = wiersz + 4 * x;
                const int k = p[3];
                p[0] = uchar(k * p[0] / 255);
                p[1] = uchar(k * p[1] / 255);
                p[2] = uchar(k * p[2] / 255);
                p[3] = 255;
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return UsterkaJPEG::Brak;
}

// The picture turned as the file's orientation asks (as Qt's reader turns it).
QImage Obroc(QImage obraz, QImageIOHandler::Transformations obrot)
{
    if (obrot == QImageIOHandler::TransformationNone)
        return obraz;
    if (obrot == QImageIOHandler::TransformationRotate270)
        return obraz.transformed(QTransform().rotate(270));
    obraz = obraz.mirrored(obrot & QImageIOHandler::TransformationMirror, obrot & QImageIOHandler::TransformationFlip);
    if (obrot & QImageIOHandler::TransformationRotate90)
        obraz = obraz.transformed(QTransform().rotate(90));
    return obraz;
}

// The whole of the opened file from its start; false with the reason when
// it cannot be read.
bool CzytajCalosc(QIODevice &plik, QByteArray *bajty, QString *blad)
{
    if (plik.seek(0)) {
        *bajty = plik.readAll();
        const auto *zPliku = qobject_cast<const QFileDevice *>(&plik);
        if (!zPliku || zPliku->error() == QFileDevice::NoError)
            return true;
    }
    bajty->clear();
    *blad = plik.errorString();
    return false;
}

// Reads the picture; a null picture with the reason in `blad` when it
// cannot be read whole. A JPEG is decoded here with libjpeg, so that a
// picture cut short or damaged is refused rather than stored half grey, and
// when it is much larger than `potrzebny` it is reduced already while
// decoding (in steps of 1/8), to the smallest reduction that still leaves at
// least one and a half times the needed size: the Lanczos reduction that
// follows then loses nothing measurable (under 0.1 dB against a reduction of
// the whole picture) and has far less to read. `rozmiar` is the picture's
// own size in the file's orientation.
QImage CzytajObraz(QImageReader &czytnik, QSize rozmiar, QSize potrzebny, QString *blad)
{
    if (czytnik.format() != "jpeg") {
        const QImage obraz = czytnik.read();
        if (obraz.isNull())
            *blad = QStringLiteral("nie można odczytać obrazu");
        return obraz;
    }
    int m = 8;
    if (rozmiar.isValid() && potrzebny.isValid()) {
        m = 1;
        while (m < 8
               && (2 * PoRedukcji(rozmiar.width(), m) < 3 * potrzebny.width()
                   || 2 * PoRedukcji(rozmiar.height(), m) < 3 * potrzebny.height()))
            ++m;
    }
    // The orientation first: the reader takes it from the file where it
    // left off, and the bytes are read from the same opened file.
    const QImageIOHandler::Transformations obrot =
        czytnik.autoTransform() ? czytnik.transformation() : QImageIOHandler::TransformationNone;
    QByteArray bajty;
    if (!CzytajCalosc(*czytnik.device(), &bajty, blad))
        return QImage();
    QImage obraz;
    const UsterkaJPEG usterka =
        DekodujJPEG(reinterpret_cast<const uchar *>(bajty.constData()), size_t(bajty.size()), m, &obraz);
    if (usterka != UsterkaJPEG::Brak) {
        *blad = OpisUsterki(usterka);
        return QImage();
    }
    return Obroc(std::move(obraz), obrot);
}

// The taps of a Lanczos-3 reduction of `wejscie` samples to `wyjscie`: for
// output sample i the weights Wagi[Od[i] .. Od[i + 1]) apply to the input
// samples from Poczatek[i] on. The weights of a sample sum to 1.
struct FiltrLanczosa
{
    std::vector<int> Poczatek;
    std::vector<int> Od;
    std::vector<float> Wagi;

    FiltrLanczosa(int wejscie, int wyjscie)
    {
        const double skala = double(wejscie) / double(wyjscie);
        const double zasieg = 3.0 * skala;
        Poczatek.reserve(size_t(wyjscie));
        Od.reserve(size_t(wyjscie) + 1);
        for (int i = 0; i < wyjscie; ++i) {
            const double srodek = (i + 0.5) * skala - 0.5;
            const int pierwszy = std::max(0, int(std::floor(srodek - zasieg)) + 1);
            const int ostatni = std::min(wejscie - 1, int(std::ceil(srodek + zasieg)) - 1);
            Poczatek.push_back(pierwszy);
            Od.push_back(int(Wagi.size()));
            double suma = 0;
            for (int j = pierwszy; j <= ostatni; ++j) {
                const double x = std::fabs(j - srodek) / skala;
                const double px = M_PI * x;
                const double w = x < 1e-9 ? 1.0 : (x >= 3.0 ? 0.0 : 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px));
                Wagi.push_back(float(w));
                suma += w;
            }
            for (size_t k = size_t(Od.back()); k < Wagi.size(); ++k)
                Wagi[k] = float(Wagi[k] / suma);
        }
        Od.push_back(int(Wagi.size()));
    }
};

// The picture reduced to `rozmiar` (no side larger than the picture's) with
// a Lanczos-3 filter over every source pixel: sharp edges without the
// softness of area averaging. The columns go first, over whole rows of
// bytes at a time (which the compiler turns into vector code), then the rows
// of the much smaller intermediate picture.
QImage ZmniejszLanczos(const QImage &zrodlo, QSize rozmiar)
{
    // Bytes red, green, blue, unused in memory on every machine.
    const QImage obraz = zrodlo.convertToFormat(QImage::Format_RGBX8888);
    const int sw = obraz.width();
    const int sh = obraz.height();
    const int dw = rozmiar.width();
    const int dh = rozmiar.height();
    const FiltrLanczosa poziomy(sw, dw);
    const FiltrLanczosa pionowy(sh, dh);
    QImage wynik(dw, dh, QImage::Format_RGB32);
    if (wynik.isNull())
        return wynik;
    wynik.setDotsPerMeterX(zrodlo.dotsPerMeterX());
    wynik.setDotsPerMeterY(zrodlo.dotsPerMeterY());

    // One row of the picture reduced in height: four floats a pixel (red,
    // green, blue, unused).
    const size_t dlugosc = size_t(sw) * 4;
    std::vector<float> wiersz(dlugosc);
    const auto bajt = [](float v) { return int(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    for (int y = 0; y < dh; ++y) {
        std::fill(wiersz.begin(), wiersz.end(), 0.0f);
        float *suma = wiersz.data();
        const int n = pionowy.Od[size_t(y) + 1] - pionowy.Od[size_t(y)];
        for (int t = 0; t < n; ++t) {
            const float w = pionowy.Wagi[size_t(pionowy.Od[size_t(y)] + t)];
            const uchar *z = obraz.constScanLine(pionowy.Poczatek[size_t(y)] + t);
            for (size_t i = 0; i < dlugosc; ++i)
                suma[i] += w * float(z[i]);
        }
        QRgb *cel = reinterpret_cast<QRgb *>(wynik.scanLine(y));
        for (int x = 0; x < dw; ++x) {
            const float *z = suma + size_t(poziomy.Poczatek[size_t(x)]) * 4;
            const float *w = poziomy.Wagi.data() + poziomy.Od[size_t(x)];
            const int m = poziomy.Od[size_t(x) + 1] - poziomy.Od[size_t(x)];
            float k0 = 0, k1 = 0, k2 = 0;
            for (int t = 0; t < m; ++t) {
                k0 += w[t] * z[4 * t];
                k1 += w[t] * z[4 * t + 1];
                k2 += w[t] * z[4 * t + 2];
            }
            cel[x] = qRgb(bajt(k0), bajt(k1), bajt(k2));
        }
    }
    return wynik;
}

QImage Przeskaluj(const QImage &obraz, QSize rozmiar)
{
    if (obraz.size() == rozmiar)
        return obraz;
    // Reductions of pictures without transparency (every photo) go through
    // the Lanczos filter; enlargements and stretches keep Qt's smoothing.
    if (!obraz.hasAlphaChannel() && rozmiar.width() <= obraz.width() && rozmiar.height() <= obraz.height()
        && !rozmiar.isEmpty())
        return ZmniejszLanczos(obraz, rozmiar);
    return obraz.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// libjpeg reports an error by calling error_exit, which must not return.
struct BladJPEG
{
    jpeg_error_mgr Menedzer;
    std::jmp_buf Skok;
};

void PrzerwijJPEG(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<BladJPEG *>(info->err)->Skok, 1);
}

// Encodes RGB888 rows as a baseline JPEG at quality 90 with every colour
// component at full resolution (4:4:4). Only plain data lives here, as the
// error path leaves by longjmp. False when libjpeg failed; `*bufor` (from
// malloc) is then null.
bool KodujRGB(const uchar *dane, int szer, int wys, qsizetype naWiersz, int dpiX, int dpiY, unsigned char **bufor,
              unsigned long *rozmiar)
{
    jpeg_compress_struct info;
    BladJPEG blad;
    info.err = jpeg_std_error(&blad.Menedzer);
    blad.Menedzer.error_exit = PrzerwijJPEG;
    *bufor = nullptr;
    *rozmiar = 0;
    if (setjmp(blad.Skok)) {
        jpeg_destroy_compress(&info);
        std::free(*bufor);
        *bufor = nullptr;
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bufor, rozmiar);
    info.image_width = JDIMENSION(szer);
    info.image_height = JDIMENSION(wys);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJakoscJPEG, TRUE);
    // Full colour resolution: halving it blurs every edge of a strong colour
    // (a light line under a red band) and costs a thumbnail dB of quality.
    for (int k = 0; k < info.num_components; ++k) {
        info.comp_info[k].h_samp_factor = 1;
        info.comp_info[k].v_samp_factor = 1;
    }
    if (dpiX > 0 && dpiY > 0 && dpiX <= 65535 && dpiY <= 65535) {
        info.density_unit = 1;
        info.X_density = UINT16(dpiX);
        info.Y_density = UINT16(dpiY);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW wiersz = const_cast<JSAMPROW>(dane + qsizetype(info.next_scanline) * naWiersz);
        jpeg_write_scanlines(&info, &wiersz, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool ZapiszJako(const QImage &obraz, const QString &sciezka, QString *blad = nullptr)
{
    const QByteArray bajty = KodujJPEG(obraz);
    if (bajty.isEmpty()) {
        if (blad)
            *blad = QStringLiteral("nie można zakodować obrazu");
        return false;
    }
    return ZapiszPlikAtomowo(sciezka, bajty, blad);
}

}  // namespace

QSize RozmiarZdjecia(int w, int h, int maxSzerokosc)
{
    if (maxSzerokosc <= 0 || w <= maxSzerokosc)
        return QSize(w, h);
    // The ratio is a double; the division is carried out in extended
    // precision, which decides the truncation of heights such as 1200 / (1600 / 140).
    const double stosunek = double(w) / double(maxSzerokosc);
    const long double wysokosc = static_cast<long double>(h) / static_cast<long double>(stosunek);
    return QSize(maxSzerokosc, qMax(1, int(wysokosc)));
}

QByteArray KodujJPEG(const QImage &obraz)
{
    if (obraz.isNull())
        return {};
    // Always three colour components, also for a greyscale source; an alpha
    // channel is laid over white.
    QImage kolor;
    if (obraz.hasAlphaChannel()) {
        kolor = QImage(obraz.size(), QImage::Format_RGB32);
        kolor.fill(Qt::white);
        kolor.setDotsPerMeterX(obraz.dotsPerMeterX());
        kolor.setDotsPerMeterY(obraz.dotsPerMeterY());
        QPainter malarz(&kolor);
        malarz.drawImage(0, 0, obraz);
    } else {
        kolor = obraz.convertToFormat(QImage::Format_RGB32);
    }
    const QImage rgb = kolor.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    unsigned char *bufor = nullptr;
    unsigned long rozmiar = 0;
    if (!KodujRGB(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(),
                  qRound(obraz.dotsPerMeterX() * 0.0254), qRound(obraz.dotsPerMeterY() * 0.0254), &bufor, &rozmiar))
        return {};
    QByteArray bajty(reinterpret_cast<const char *>(bufor), qsizetype(rozmiar));
    std::free(bufor);
    return bajty;
}

QByteArray KodujJPEG(const QImage &obraz, QSize rozmiar)
{
    if (obraz.isNull() || rozmiar.isEmpty())
        return {};
    return KodujJPEG(Przeskaluj(obraz, rozmiar));
}

namespace {

// Opens the picture for reading, its orientation applied: the file is
// opened into `plik` as every file is (OtworzDoOdczytu: without waiting, a
// regular file only) and the reader reads it there, so what was judged is
// what is read. `plik` must outlive the reader's use. False with the reason
// when the file cannot be opened or is no picture this program can read.
bool OtworzObraz(QImageReader &czytnik, QFile &plik, const QString &zrodlo, QString *blad)
{
    bool brak = false;
    const QString powod = OtworzDoOdczytu(plik, zrodlo, {kNajwiekszyObraz}, &brak);
    if (!powod.isEmpty()) {
        *blad = brak ? QStringLiteral("nie ma takiego pliku") : powod;
        return false;
    }
    // The file's name stays the reader's hint of the format.
    czytnik.setDevice(&plik);
    czytnik.setAutoTransform(true);
    if (!czytnik.canRead()) {
        *blad = QStringLiteral("to nie jest obraz w formacie, który program czyta");
        return false;
    }
    return true;
}

}  // namespace

QString BladObrazu(const QString &zrodlo)
{
    QFile plik;
    QImageReader czytnik;
    QString blad;
    if (OtworzObraz(czytnik, plik, zrodlo, &blad))
        CzytajObraz(czytnik, QSize(), QSize(), &blad);
    return blad;
}

QImage ObrazZKatalogu(const QString &sciezka, const QString &katalog)
{
    QFile plik;
    if (!OtworzDoOdczytu(plik, sciezka, {kNajwiekszyObraz, katalog}).isEmpty())
        return QImage();
    return QImageReader(&plik).read();
}

QString PowodOdmowyObrazu(QFile &plik)
{
    QString powod;
    {
        // The file's name stays the reader's hint of the format.
        QImageReader czytnik(&plik);
        const qint64 najwiecejPikseli = qint64(QImageReader::allocationLimit()) << 18;  // MB / 4 bytes a pixel
        const bool obraz = czytnik.canRead();
        const QSize rozmiar = obraz ? czytnik.size() : QSize();
        if (!obraz)
            powod = QStringLiteral("to nie jest obraz w formacie, który program czyta");
        else if (najwiecejPikseli > 0 && rozmiar.isValid()
                 && qint64(rozmiar.width()) * rozmiar.height() > najwiecejPikseli)
            powod = QStringLiteral("obraz ma za dużo pikseli, by go pokazać (%1 × %2)")
                        .arg(rozmiar.width())
                        .arg(rozmiar.height());
    }
    if (!plik.seek(0) && powod.isEmpty())
        powod = plik.errorString();
    return powod;
}

QString BladDanychJPEG(const QByteArray &bajty)
{
    if (!bajty.startsWith("\xFF\xD8"))
        return QString();
    QImage obraz;
    return OpisUsterki(DekodujJPEG(reinterpret_cast<const uchar *>(bajty.constData()), size_t(bajty.size()), 8, &obraz));
}

WynikZdjecia TFormXML::PrzygotujZdjecie(const QString &zrodlo, const QString &cel, const QString &miniatura,
                                        int szerokosc, int szerokoscMiniatury)
{
    WynikZdjecia wynik;
    QFile plik;
    QImageReader czytnik;
    if (!OtworzObraz(czytnik, plik, zrodlo, &wynik.Blad))
        return wynik;

    // Sizes follow the picture as it is shown, i.e. after its orientation.
    const QSize wPliku = czytnik.size();
    const bool obrocony = czytnik.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize wlasny = obrocony ? wPliku.transposed() : wPliku;
    QSize glowny, maly;
    const auto policzRozmiary = [&](QSize rozmiar) {
        glowny = RozmiarZdjecia(rozmiar.width(), rozmiar.height(), szerokosc);
        if (szerokoscMiniatury > 0)
            maly = RozmiarZdjecia(rozmiar.width(), rozmiar.height(), szerokoscMiniatury);
    };
    if (wlasny.isValid())
        policzRozmiary(wlasny);
    const QSize potrzebny = glowny.isValid() ? glowny.expandedTo(maly) : QSize();
    const QImage obraz =
        CzytajObraz(czytnik, wPliku, obrocony ? potrzebny.transposed() : potrzebny, &wynik.Blad);
    if (obraz.isNull())
        return wynik;
    // A reader that could not tell the size beforehand: take the picture's own.
    if (!wlasny.isValid())
        policzRozmiary(obraz.size());

    const auto zapisz = [&wynik](const QImage &zdjecie, const QString &sciezka) {
        QString powod;
        if (ZapiszJako(zdjecie, sciezka, &powod))
            return true;
        wynik.Blad = QStringLiteral("nie można zapisać zdjęcia ") + sciezka + QStringLiteral(" (") + powod
            + QLatin1Char(')');
        return false;
    };
    const QImage duzy = Przeskaluj(obraz, glowny);
    if (!zapisz(duzy, cel))
        return wynik;
    if (szerokoscMiniatury > 0) {
        // The thumbnail is made from the larger of the two pictures that is
        // still at least twice its size, so it stays sharp.
        const QImage &podstawa = (duzy.width() >= 2 * maly.width()) ? duzy : obraz;
        if (!zapisz(Przeskaluj(podstawa, maly), miniatura))
            return wynik;
    }
    return wynik;
}

bool TFormXML::ZapiszJPEG(const QImage &obraz, const QString &sciezka, int szerokosc, int wysokosc, QString *blad)
{
    if (obraz.isNull() || szerokosc <= 0 || wysokosc <= 0) {
        if (blad)
            *blad = QStringLiteral("brak obrazu");
        return false;
    }
    return ZapiszJako(Przeskaluj(obraz, QSize(szerokosc, wysokosc)), sciezka, blad);
}
