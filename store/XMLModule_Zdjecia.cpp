// TFormXML (store/XMLModule.h), part 3 of 4: picture conversion (helpers in XMLModule_Zdjecia.h).
// Picture conversion: photos chosen by the user become bounded JPEG files
// with thumbnails; pictures of documents become JPEG files of a given size.

#include "store/XMLModule_Zdjecia.h"

#include "store/Funkcjegeo.h"
#include "store/XMLModule.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace {

const int kJakoscJPEG = 90;

// The decoder's size for a reduction of m/8, as the JPEG decoder computes it
// (rounded up).
int PoRedukcji(int wymiar, int m)
{
    return int((qint64(wymiar) * m + 7) / 8);
}

// Reads the picture. For a JPEG much larger than `potrzebny` the decoder
// reduces it already while decoding (in steps of 1/8), to the smallest
// reduction that still leaves at least twice the needed size, so the final
// smooth scaling keeps the full quality. `rozmiar` is the picture's own size
// in the file's orientation.
QImage CzytajObraz(QImageReader &czytnik, QSize rozmiar, QSize potrzebny)
{
    if (rozmiar.isValid() && potrzebny.isValid() && czytnik.format() == "jpeg"
        && czytnik.supportsOption(QImageIOHandler::ScaledSize)) {
        int m = 1;
        while (m < 8
               && (PoRedukcji(rozmiar.width(), m) < 2 * potrzebny.width()
                   || PoRedukcji(rozmiar.height(), m) < 2 * potrzebny.height()))
            ++m;
        if (m < 8)
            czytnik.setScaledSize(QSize(PoRedukcji(rozmiar.width(), m), PoRedukcji(rozmiar.height(), m)));
    }
    return czytnik.read();
}

QImage Przeskaluj(const QImage &obraz, QSize rozmiar)
{
    if (obraz.size() == rozmiar)
        return obraz;
    return obraz.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "jpeg");
    pisarz.setQuality(kJakoscJPEG);
    pisarz.setOptimizedWrite(false);
    pisarz.setProgressiveScanWrite(false);
    if (!pisarz.write(kolor))
        return {};
    return bajty;
}

QByteArray KodujJPEG(const QImage &obraz, QSize rozmiar)
{
    if (obraz.isNull() || rozmiar.isEmpty())
        return {};
    return KodujJPEG(Przeskaluj(obraz, rozmiar));
}

bool TFormXML::PrzygotujZdjecie(const QString &zrodlo, const QString &cel, const QString &miniatura,
                                int szerokosc, int szerokoscMiniatury)
{
    QImageReader czytnik(zrodlo);
    czytnik.setAutoTransform(true);
    if (!czytnik.canRead())
        return false;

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
        CzytajObraz(czytnik, wPliku, obrocony ? potrzebny.transposed() : potrzebny);
    if (obraz.isNull())
        return false;
    // A reader that could not tell the size beforehand: take the picture's own.
    if (!wlasny.isValid())
        policzRozmiary(obraz.size());

    const QImage duzy = Przeskaluj(obraz, glowny);
    if (!ZapiszJako(duzy, cel))
        return false;
    if (szerokoscMiniatury > 0) {
        // The thumbnail is made from the larger of the two pictures that is
        // still at least twice its size, so it stays sharp.
        const QImage &podstawa = (duzy.width() >= 2 * maly.width()) ? duzy : obraz;
        if (!ZapiszJako(Przeskaluj(podstawa, maly), miniatura))
            return false;
    }
    return true;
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
