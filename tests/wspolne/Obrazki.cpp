#include "Obrazki.h"

#include <QBuffer>
#include <QFile>

QByteArray KodujObraz(const QImage &obraz, const char *format)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, format, 95);
    return bajty;
}

QImage JednolityObraz(int szerokosc, int wysokosc, QColor kolor)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(kolor);
    return obraz;
}

namespace {
int Slowo(const QByteArray &b, qsizetype i)
{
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
        if (quint8(b.at(i)) != 0xFF)
            return info;
        const int znacznik = quint8(b.at(i + 1));
        const int dlugosc = Slowo(b, i + 2);
        if (i + 2 + dlugosc > b.size())
            return info;
        if (znacznik == 0xE0 && dlugosc >= 14 && b.mid(i + 4, 5) == QByteArray("JFIF", 5)) {
            const int jednostki = quint8(b.at(i + 11));
            const int gestosc = Slowo(b, i + 12);
            info.dpi = jednostki == 1 ? gestosc : jednostki == 2 ? qRound(gestosc * 2.54) : 0;
        }
        if (znacznik >= 0xC0 && znacznik <= 0xCF && znacznik != 0xC4 && znacznik != 0xC8 && znacznik != 0xCC) {
            info.bazowy = znacznik == 0xC0;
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
