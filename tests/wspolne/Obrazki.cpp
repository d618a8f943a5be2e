/*
 * Builds encoded test pictures in memory, adds an EXIF orientation block to a JPEG, and walks a
 * JPEG's marker segments to report its frame size, component count, sampling and JFIF density. The
 * first three functions make inputs for the code under test. ZOrientacjaExif and CzytajInfoJPEG
 * work on raw bytes only and never decode pixels, so checks can inspect exactly what a writer
 * produced.
 */
#include "Obrazki.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

QByteArray KodujObraz(const QImage &obraz, const char *format)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    // The quality of 95 matters only for lossy formats such as JPEG.
    obraz.save(&bufor, format, 95);
    return bajty;
}

QImage JednolityObraz(int szerokosc, int wysokosc, QColor kolor)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(kolor);
    return obraz;
}

QImage WzorZdjecia(int w, int h)
{
    QImage obraz(w, h, QImage::Format_RGB32);
    QPainter p(&obraz);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(40, 90, 160));
    g.setColorAt(1, QColor(230, 220, 120));
    p.fillRect(obraz.rect(), g);
    // The red block covers one quarter of each side, so a turned or mirrored picture moves it: at
    // 400x300 it is the 100x75 corner at the origin.
    p.fillRect(QRect(0, 0, w / 4, h / 4), Qt::red);
    return obraz;
}

QByteArray ZOrientacjaExif(const QByteArray &jpeg, int orientacja)
{
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2A\0\0\0\x08", 8);        // big-endian TIFF, first IFD at 8
    exif += QByteArray("\0\x01", 2);                      // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);    // Orientation, SHORT, 1 value
    exif += char(0);
    exif += char(orientacja);
    exif += QByteArray("\0\0", 2);
    exif += QByteArray("\0\0\0\0", 4);                    // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    // The segment length counts its own two bytes as well as the payload: here 6+8+2+8+1+1+2+4 =
    // 32 bytes of EXIF, so 34.
    const int dlugosc = int(exif.size()) + 2;
    segment += char(dlugosc >> 8);
    segment += char(dlugosc & 0xFF);
    segment += exif;
    // The segment goes right after the two-byte SOI marker, so it becomes the first segment of the
    // file.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

namespace {
int Slowo(const QByteArray &b, qsizetype i)
{
    // Reads a big-endian 16-bit value, as every JPEG length and dimension is stored.
    return (quint8(b.at(i)) << 8) | quint8(b.at(i + 1));
}
}  // namespace

InfoJPEG CzytajInfoJPEG(const QByteArray &b)
{
    InfoJPEG info;
    if (b.size() < 4 || quint8(b.at(0)) != 0xFF || quint8(b.at(1)) != 0xD8)
        return info;
    qsizetype i = 2;
    while (i + 4 <= b.size()) {
        // Any byte other than FF where a marker must start ends the walk with poprawny still
        // false.
        if (quint8(b.at(i)) != 0xFF)
            return info;
        const int znacznik = quint8(b.at(i + 1));
        // The length includes its own two bytes, so the next marker starts at i + 2 + dlugosc.
        const int dlugosc = Slowo(b, i + 2);
        if (i + 2 + dlugosc > b.size())
            return info;
        if (znacznik == 0xE0 && dlugosc >= 14 && b.mid(i + 4, 5) == QByteArray("JFIF", 5)) {
            const int jednostki = quint8(b.at(i + 11));
            const int gestosc = Slowo(b, i + 12);
            // Units 1 are dots per inch and 2 dots per centimetre: 118 per cm gives qRound(299.72)
            // = 300; any other unit leaves 0.
            info.dpi = jednostki == 1 ? gestosc : jednostki == 2 ? qRound(gestosc * 2.54) : 0;
        }
        // SOF markers are C0 to CF apart from C4, C8 and CC; the first one found ends the walk.
        if (znacznik >= 0xC0 && znacznik <= 0xCF && znacznik != 0xC4 && znacznik != 0xC8 && znacznik != 0xCC) {
            info.bazowy = znacznik == 0xC0;
            // After the length comes a precision byte at i+4, then height, width and the component
            // count. Each component takes 3 bytes (id, sampling, table), and sampling 0x11 means
            // no subsampling.
            info.wysokosc = Slowo(b, i + 5);
            info.szerokosc = Slowo(b, i + 7);
            info.komponenty = quint8(b.at(i + 9));
            info.pelnyKolor = true;
            for (int k = 0; k < info.komponenty && i + 11 + 3 * k < b.size(); ++k)
                info.pelnyKolor = info.pelnyKolor && quint8(b.at(i + 11 + 3 * k)) == 0x11;
            info.poprawny = true;
            return info;
        }
        i += 2 + dlugosc;
    }
    return info;
}
