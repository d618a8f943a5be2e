// Benchmark of photo conversion: 4000 x 3000 photos into 570-pixel pictures
// with 140-pixel thumbnails, as the gallery's photo import makes them.
//
//   bench_zdjecia --przygotuj <folder> [liczba]   writes the source photos
//   bench_zdjecia <folder of sources> <target folder>
//                                  converts every photo, prints ms per photo

#include "store/XMLModule.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Something like a photograph for the encoder: large soft shapes, edges and
// sensor-like noise, so the file is as large and as slow to decode as a real
// 12-megapixel photo (a few megabytes at quality 92).
QImage Fotografia(int numer)
{
    QImage obraz(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator los(quint32(1000 + numer));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient niebo(0, 0, 0, 3000);
    niebo.setColorAt(0, QColor::fromHsv(int(los.bounded(360)), 90, 230));
    niebo.setColorAt(1, QColor::fromHsv(int(los.bounded(360)), 160, 90));
    p.fillRect(obraz.rect(), niebo);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        p.setBrush(QColor::fromHsv(int(los.bounded(360)), int(los.bounded(256)), int(los.bounded(256)),
                                   60 + int(los.bounded(160))));
        p.drawEllipse(QPointF(los.bounded(4000.0), los.bounded(3000.0)), 20 + los.bounded(500.0),
                      20 + los.bounded(400.0));
    }
    p.end();
    for (int y = 0; y < 3000; ++y) {
        QRgb *wiersz = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < 4000; ++x) {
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
    const QStringList pliki = QDir(zrodla).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (pliki.isEmpty()) {
        std::fprintf(stderr, "brak zdjęć w %s\n", qPrintable(zrodla));
        return 1;
    }
    QElapsedTimer zegar;
    zegar.start();
    for (const QString &plik : pliki) {
        if (!TFormXML::PrzygotujZdjecie(zrodla + u'/' + plik, cele + u'/' + plik, cele + QStringLiteral("/min_") + plik,
                                        570, 140)) {
            std::fprintf(stderr, "nie udało się: %s\n", qPrintable(plik));
            return 1;
        }
    }
    const double ms = double(zegar.nsecsElapsed()) / 1e6;
    std::printf("velmora: %lld zdjęć, %.1f ms na zdjęcie\n", static_cast<long long>(pliki.size()), ms / pliki.size());
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    if (argumenty.size() >= 3 && argumenty.at(1) == QLatin1String("--przygotuj"))
        return Przygotuj(argumenty.at(2), argumenty.size() > 3 ? argumenty.at(3).toInt() : 50);
    if (argumenty.size() == 3)
        return Mierz(argumenty.at(1), argumenty.at(2));
    std::fprintf(stderr, "użycie: bench_zdjecia --przygotuj <folder> [liczba] | <źródła> <cel>\n");
    return 2;
}
