// Benchmark of photo conversion: 4000 x 3000 photos into 570-pixel pictures
// with 140-pixel thumbnails, as the gallery's photo import makes them.
//
//   bench_zdjecia --przygotuj <folder> [liczba]   writes the source photos
//   bench_zdjecia <folder of sources> <target folder>
//                                  converts every photo, prints ms per photo
//   bench_zdjecia --jakosc <sources> <our pictures> <other pictures>
//                                  the quality of both sets of pictures: PSNR
//                                  against a Lanczos-3 resize of the whole
//                                  source to each picture's size, median over
//                                  the set, per size; exit code 1 when ours
//                                  is more than 0.5 dB below the other's
//   bench_zdjecia --pasy <file>    writes a photo of strong coloured bands
//                                  (for looking at edges and colour)

#include "store/XMLModule.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Something like a photograph for the encoder: large soft shapes, edges and
// sensor-like noise, so the file is as large and as slow to decode as a real
// 12-megapixel photo (a few megabytes at quality 92).
QImage Fotografia(int numer)
{
    // 4000 x 3000 is 12 million pixels, each a 32-bit RGB value.
    QImage obraz(4000, 3000, QImage::Format_RGB32);
    // Seeding with 1000 + numer makes every photo reproducible from run to run while differing
    // from photo to photo.
    QRandomGenerator los(quint32(1000 + numer));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient between two random hues fills the whole frame.
    QLinearGradient niebo(0, 0, 0, 3000);
    niebo.setColorAt(0, QColor::fromHsv(int(los.bounded(360)), 90, 230));
    niebo.setColorAt(1, QColor::fromHsv(int(los.bounded(360)), 160, 90));
    p.fillRect(obraz.rect(), niebo);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        // 120 translucent ellipses with alpha 60..219 and radii of 20..520 by 20..420 pixels give
        // the soft shapes and edges.
        p.setBrush(QColor::fromHsv(int(los.bounded(360)), int(los.bounded(256)), int(los.bounded(256)),
                                   60 + int(los.bounded(160))));
        p.drawEllipse(QPointF(los.bounded(4000.0), los.bounded(3000.0)), 20 + los.bounded(500.0),
                      20 + los.bounded(400.0));
    }
    // Painting is ended before the pixels are changed directly through scanLine below.
    p.end();
    for (int y = 0; y < 3000; ++y) {
        QRgb *wiersz = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < 4000; ++x) {
            // bounded(25) yields 0..24, so the noise is -12..+12, the same offset added to all
            // three channels and clamped to 0..255.
            const int szum = int(los.bounded(25)) - 12;
            const QRgb c = wiersz[x];
            wiersz[x] = qRgb(qBound(0, qRed(c) + szum, 255), qBound(0, qGreen(c) + szum, 255),
                             qBound(0, qBlue(c) + szum, 255));
        }
    }
    return obraz;
}

int Przygotuj(const QString &folder, int liczba)
{
    QDir().mkpath(folder);
    for (int i = 0; i < liczba; ++i) {
        // Numbers are padded to three digits (foto_001.jpg), so name order matches photo order up
        // to 999 photos.
        const QString nazwa = folder + QStringLiteral("/foto_%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0'));
        QImageWriter pisarz(nazwa, "jpeg");
        pisarz.setQuality(92);
        if (!pisarz.write(Fotografia(i))) {
            std::fprintf(stderr, "nie można zapisać %s\n", qPrintable(nazwa));
            return 1;
        }
    }
    return 0;
}

int Mierz(const QString &zrodla, const QString &cele)
{
    QDir().mkpath(cele);
    // Only *.jpg files are taken, in name order; an empty folder ends with 1.
    const QStringList pliki = QDir(zrodla).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (pliki.isEmpty()) {
        std::fprintf(stderr, "brak zdjęć w %s\n", qPrintable(zrodla));
        return 1;
    }
    QElapsedTimer zegar;
    zegar.start();
    for (const QString &plik : pliki) {
        // Each photo yields a 570-pixel picture under its own name and a 140-pixel thumbnail
        // prefixed min_, both in the target folder; the first failure stops the run with 1.
        if (!TFormXML::PrzygotujZdjecie(zrodla + u'/' + plik, cele + u'/' + plik, cele + QStringLiteral("/min_") + plik,
                                        570, 140)) {
            std::fprintf(stderr, "nie udało się: %s\n", qPrintable(plik));
            return 1;
        }
    }
    // The total time of all conversions is divided by the photo count for the per-photo figure.
    const double ms = double(zegar.nsecsElapsed()) / 1e6;
    std::printf("velmora: %lld zdjęć, %.1f ms na zdjęcie\n", static_cast<long long>(pliki.size()), ms / pliki.size());
    return 0;
}

// --- Picture quality ---

// A picture as three planes of floating-point values (R, G, B, 0..255).
struct Plaszczyzny
{
    int Szer = 0;
    int Wys = 0;
    std::vector<float> K[3];
};

Plaszczyzny ZObrazu(const QImage &obraz)
{
    const QImage rgb = obraz.convertToFormat(QImage::Format_RGB32);
    Plaszczyzny p;
    p.Szer = rgb.width();
    p.Wys = rgb.height();
    // The plane size is computed in size_t, so the width times height product is not limited by
    // int.
    for (auto &k : p.K)
        k.resize(size_t(p.Szer) * size_t(p.Wys));
    for (int y = 0; y < p.Wys; ++y) {
        const QRgb *wiersz = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < p.Szer; ++x) {
            const size_t i = size_t(y) * size_t(p.Szer) + size_t(x);
            p.K[0][i] = float(qRed(wiersz[x]));
            p.K[1][i] = float(qGreen(wiersz[x]));
            p.K[2][i] = float(qBlue(wiersz[x]));
        }
    }
    return p;
}

double Lanczos3(double x)
{
    // The kernel is even, so only |x| matters; below 1e-9 it returns the limit 1 instead of
    // dividing 0 by 0, and it is zero from 3 outward. The return value is sinc(x) times sinc(x /
    // 3).
    x = std::fabs(x);
    if (x < 1e-9)
        return 1.0;
    if (x >= 3.0)
        return 0.0;
    const double px = M_PI * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// The taps of a Lanczos-3 reduction from `wejscie` to `wyjscie` samples:
// for each output sample its first input index and normalised weights.
struct Filtr
{
    std::vector<int> Od;
    std::vector<std::vector<float>> Wagi;
};

Filtr FiltrLanczosa(int wejscie, int wyjscie)
{
    Filtr f;
    // For 4000 -> 570, skala is about 7.018 and the kernel is widened by that factor to about 21
    // input samples each side, so the reduction also filters; when enlarging, the factor stays 1.
    const double skala = double(wejscie) / double(wyjscie);
    const double rozciagniecie = std::max(1.0, skala);
    const double zasieg = 3.0 * rozciagniecie;
    f.Od.resize(size_t(wyjscie));
    f.Wagi.resize(size_t(wyjscie));
    for (int i = 0; i < wyjscie; ++i) {
        // Maps the centre of output sample i to input coordinates: i = 0 gives 0.5 * 7.018 - 0.5,
        // about 3.01.
        const double srodek = (i + 0.5) * skala - 0.5;
        // Only taps strictly inside the window are kept, clipped to 0..wejscie - 1; near the edges
        // the window is cut, and the division by the sum below keeps the weights summing to 1.
        const int od = std::max(0, int(std::floor(srodek - zasieg)) + 1);
        const int doIndeksu = std::min(wejscie - 1, int(std::ceil(srodek + zasieg)) - 1);
        std::vector<float> wagi;
        double suma = 0;
        for (int j = od; j <= doIndeksu; ++j) {
            const double w = Lanczos3((j - srodek) / rozciagniecie);
            wagi.push_back(float(w));
            suma += w;
        }
        for (float &w : wagi)
            w = float(w / suma);
        f.Od[size_t(i)] = od;
        f.Wagi[size_t(i)] = std::move(wagi);
    }
    return f;
}

// The whole picture resized to szer x wys with a separable Lanczos-3 filter.
Plaszczyzny Lanczos(const Plaszczyzny &z, int szer, int wys)
{
    const Filtr poziomy = FiltrLanczosa(z.Szer, szer);
    const Filtr pionowy = FiltrLanczosa(z.Wys, wys);
    Plaszczyzny wynik;
    wynik.Szer = szer;
    wynik.Wys = wys;
    for (int k = 0; k < 3; ++k) {
        // The horizontal pass writes a szer x z.Wys intermediate picture, and the vertical pass
        // reduces that, which is cheaper than a two-dimensional kernel.
        std::vector<float> posredni(size_t(szer) * size_t(z.Wys));
        for (int y = 0; y < z.Wys; ++y) {
            const float *wiersz = z.K[k].data() + size_t(y) * size_t(z.Szer);
            for (int x = 0; x < szer; ++x) {
                const std::vector<float> &w = poziomy.Wagi[size_t(x)];
                // The clipping in FiltrLanczosa keeps Od plus the tap count within the row, so the
                // reads stay inside it.
                const float *zrodlo = wiersz + poziomy.Od[size_t(x)];
                float suma = 0;
                for (size_t t = 0; t < w.size(); ++t)
                    suma += w[t] * zrodlo[t];
                posredni[size_t(y) * size_t(szer) + size_t(x)] = suma;
            }
        }
        // The output starts at zero because the vertical pass accumulates one tap at a time;
        // walking taps in the outer loop reads whole intermediate rows in order.
        wynik.K[k].assign(size_t(szer) * size_t(wys), 0.0f);
        for (int y = 0; y < wys; ++y) {
            const std::vector<float> &w = pionowy.Wagi[size_t(y)];
            float *cel = wynik.K[k].data() + size_t(y) * size_t(szer);
            for (size_t t = 0; t < w.size(); ++t) {
                const float *zrodlo = posredni.data() + size_t(pionowy.Od[size_t(y)] + int(t)) * size_t(szer);
                for (int x = 0; x < szer; ++x)
                    cel[x] += w[t] * zrodlo[x];
            }
        }
        // Rounding and clamping make the reference 8-bit-like, since the negative lobes of Lanczos
        // can overshoot 0..255 at sharp edges.
        for (float &v : wynik.K[k])
            v = std::clamp(std::round(v), 0.0f, 255.0f);
    }
    return wynik;
}

// The mean squared error runs over all three channels of a, and b must be at least as large. For
// example, an MSE of 6.5 gives 10 * log10(65025 / 6.5), about 40.0 dB; identical pictures return
// 99 instead of infinity.
double PSNR(const Plaszczyzny &a, const Plaszczyzny &b)
{
    double suma = 0;
    size_t n = 0;
    for (int k = 0; k < 3; ++k)
        for (size_t i = 0; i < a.K[k].size(); ++i) {
            const double r = double(a.K[k][i]) - double(b.K[k][i]);
            suma += r * r;
            ++n;
        }
    const double mse = suma / double(n);
    return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The vector is copied so the caller's order is kept; an even count averages the two middle
// values, and an empty one gives 0.
double Mediana(std::vector<double> w)
{
    if (w.empty())
        return 0;
    std::sort(w.begin(), w.end());
    const size_t n = w.size();
    return n % 2 ? w[n / 2] : (w[n / 2 - 1] + w[n / 2]) / 2;
}

int Jakosc(const QString &zrodla, const QString &nasze, const QString &inne)
{
    const QStringList pliki = QDir(zrodla).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (pliki.isEmpty()) {
        std::fprintf(stderr, "brak zdjęć w %s\n", qPrintable(zrodla));
        return 2;
    }
    // PSNR per size (the picture's width) and per set.
    std::map<int, std::vector<double>> naszePsnr, innePsnr;
    for (const QString &plik : pliki) {
        QImageReader czytnik(zrodla + u'/' + plik);
        // The source is read with its stored orientation applied before being reduced to the
        // reference.
        czytnik.setAutoTransform(true);
        const Plaszczyzny zrodlo = ZObrazu(czytnik.read());
        // References are cached per source photo by width and height, so both sets' pictures of
        // one size share a single Lanczos reduction.
        std::map<std::pair<int, int>, Plaszczyzny> wzorce;
        const auto porownaj = [&](const QString &sciezka, std::map<int, std::vector<double>> &wyniki) {
            const QImage obraz(sciezka);
            if (obraz.isNull()) {
                std::fprintf(stderr, "brak obrazu %s\n", qPrintable(sciezka));
                return false;
            }
            const auto rozmiar = std::make_pair(obraz.width(), obraz.height());
            auto it = wzorce.find(rozmiar);
            if (it == wzorce.end())
                it = wzorce.emplace(rozmiar, Lanczos(zrodlo, obraz.width(), obraz.height())).first;
            // Results are grouped by width alone, so two sizes of equal width share one median.
            wyniki[obraz.width()].push_back(PSNR(ZObrazu(obraz), it->second));
            return true;
        };
        // completeBaseName keeps everything before the last dot, so "foto_001.jpg" maps to itself.
        const QString nazwa = QFileInfo(plik).completeBaseName() + QStringLiteral(".jpg");
        // For each photo the full picture (no prefix) and the min_ thumbnail are compared, ours
        // before the other set; a missing or unreadable picture ends with 2.
        for (const QString &przedrostek : {QString(), QStringLiteral("min_")})
            if (!porownaj(nasze + u'/' + przedrostek + nazwa, naszePsnr)
                || !porownaj(inne + u'/' + przedrostek + nazwa, innePsnr))
                return 2;
    }
    int wynik = 0;
    for (const auto &[szerokosc, wartosci] : naszePsnr) {
        const double nasza = Mediana(wartosci);
        // A width absent from the other set creates an empty entry here, whose median is 0.
        const double inna = Mediana(innePsnr[szerokosc]);
        std::printf("jakość %d px: velmora %.2f dB, vips %.2f dB (mediana PSNR wobec Lanczos-3 z całego źródła, "
                    "%zu zdjęć)\n",
                    szerokosc, nasza, inna, wartosci.size());
        // The tolerance is 0.5 dB: 38.2 against 38.8 fails because 38.2 < 38.3, setting exit code
        // 1.
        if (nasza < inna - 0.5)
            wynik = 1;
    }
    if (wynik)
        std::fprintf(stderr, "Jakość gorsza o ponad 0,5 dB niż vips.\n");
    return wynik;
}

// Strong horizontal and vertical bands of saturated colours on a grey field,
// with sharp edges: where softness and colour bleeding show first.
int Pasy(const QString &plik)
{
    // The 2000 x 1500 frame starts as mid-grey.
    QImage obraz(2000, 1500, QImage::Format_RGB32);
    obraz.fill(QColor(128, 128, 128));
    QPainter p(&obraz);
    const QColor kolory[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan, Qt::black, Qt::white};
    for (int i = 0; i < 8; ++i) {
        // The horizontal bands are 80 pixels high every 160 from y = 100, the last at 1220..1299.
        // The vertical bands are 40 pixels wide every 120 from x = 1000, in reverse colour order,
        // and drawn after the horizontal bands so they cross over them.
        p.fillRect(QRect(0, 100 + i * 160, 2000, 80), kolory[i]);
        p.fillRect(QRect(1000 + i * 120, 0, 40, 1500), kolory[7 - i]);
    }
    p.end();
    QImageWriter pisarz(plik, "jpeg");
    pisarz.setQuality(95);
    return pisarz.write(obraz) ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is always set here, so no display is needed and any value from the
    // environment is overwritten.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    // Without a count, 50 photos are written; a count that does not parse becomes 0 and writes
    // none, still returning 0.
    if (argumenty.size() >= 3 && argumenty.at(1) == QLatin1String("--przygotuj"))
        return Przygotuj(argumenty.at(2), argumenty.size() > 3 ? argumenty.at(3).toInt() : 50);
    if (argumenty.size() == 5 && argumenty.at(1) == QLatin1String("--jakosc"))
        return Jakosc(argumenty.at(2), argumenty.at(3), argumenty.at(4));
    if (argumenty.size() == 3 && argumenty.at(1) == QLatin1String("--pasy"))
        return Pasy(argumenty.at(2));
    // Any other three-argument call, checked only after --pasy, is taken as a source folder and a
    // target folder.
    if (argumenty.size() == 3)
        return Mierz(argumenty.at(1), argumenty.at(2));
    std::fprintf(stderr, "użycie: bench_zdjecia --przygotuj <folder> [liczba] | <źródła> <cel>"
                         " | --jakosc <źródła> <nasze> <inne> | --pasy <plik>\n");
    return 2;
}
