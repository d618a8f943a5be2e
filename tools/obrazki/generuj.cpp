// Draws the program's built-in pictures: the RSS badge and the default page
// header (JPEG, compiled into the program), the two menu tab pictures (GIF,
// beside the program) and the document window's icons that the Breeze theme
// lacks (PNG, 16 and 32 pixels). Qt reads GIF but does not write it, so the
// GIF files are written by the small encoder below.
//
// Usage: generuj_obrazki <script font file> <folder for JPEG> <folder for GIF>
//                        [<sans font file> <folder for icons>]

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// --- GIF (89a, one frame, LZW) ---

class StrumienBitow
{
public:
    // Packs codes least significant bit first, as GIF's LZW stream needs: the code goes above the
    // bits still pending, and each full byte leaves from the bottom. For example, a 3-bit code 4
    // and then a 3-bit code 5 give 4 | 5<<3 = 44 in 6 bits, with no byte written yet. Because
    // fewer than 8 bits stay pending after each call, a code of up to 12 bits always fits in the
    // 32-bit accumulator.
    void Dodaj(int kod, int dlugosc)
    {
        FAkumulator |= quint32(kod) << FBity;
        FBity += dlugosc;
        while (FBity >= 8) {
            FBajty.append(char(FAkumulator & 0xFF));
            FAkumulator >>= 8;
            FBity -= 8;
        }
    }
    // Writes the last partial byte with zero high bits. FBajty is not cleared, so the returned
    // bytes hold everything written since construction.
    QByteArray Zakoncz()
    {
        if (FBity > 0)
            FBajty.append(char(FAkumulator & 0xFF));
        FAkumulator = 0;
        FBity = 0;
        return FBajty;
    }

private:
    QByteArray FBajty;
    quint32 FAkumulator = 0;
    int FBity = 0;
};

// Dictionary keys join a prefix code and the next index as (prefiks << 8) | znak, so indices must
// be below 256. Single indices are implicit codes 0..czysc-1, and new codes start after the clear
// and end codes. With minimalnyRozmiar 2, clear is 4, end is 5, codes start at 6 and at 3 bits
// wide.
QByteArray KompresujLZW(const QByteArray &indeksy, int minimalnyRozmiar)
{
    const int czysc = 1 << minimalnyRozmiar;
    const int koniec = czysc + 1;
    int rozmiar = minimalnyRozmiar + 1;
    int nastepny = koniec + 1;
    QHash<int, int> slownik;
    StrumienBitow wyjscie;
    wyjscie.Dodaj(czysc, rozmiar);
    // Reads index 0, so the input must not be empty.
    int prefiks = quint8(indeksy.at(0));
    for (qsizetype i = 1; i < indeksy.size(); ++i) {
        const int znak = quint8(indeksy.at(i));
        const int klucz = (prefiks << 8) | znak;
        const auto it = slownik.constFind(klucz);
        // The string prefix+znak is already known, so it is extended without writing anything.
        if (it != slownik.constEnd()) {
            prefiks = *it;
            continue;
        }
        // Otherwise the longest known string is written as its code, and prefix+znak takes the
        // next free code.
        wyjscie.Dodaj(prefiks, rozmiar);
        const int kod = nastepny++;
        slownik.insert(klucz, kod);
        // Width grows once the new code no longer fits. With a 3-bit start, assigning code 8 makes
        // later codes 4 bits wide, capped at 12.
        if (kod >= (1 << rozmiar) && rozmiar < 12)
            ++rozmiar;
        // When code 4095 has been handed out, the table is full. A clear code at the current width
        // (12 bits) resets the dictionary, the width and the next free code.
        if (kod == 4095) {
            wyjscie.Dodaj(czysc, rozmiar);
            slownik.clear();
            rozmiar = minimalnyRozmiar + 1;
            nastepny = koniec + 1;
        }
        // The next string starts with the index that failed to match.
        prefiks = znak;
    }
    // Flushes the pending string, then the end code, both at the current width.
    wyjscie.Dodaj(prefiks, rozmiar);
    wyjscie.Dodaj(koniec, rozmiar);
    return wyjscie.Zakoncz();
}

// Little-endian 16-bit value, as GIF stores sizes. For example, 500 becomes 0xF4 then 0x01.
void Slowo(QByteArray &bajty, int wartosc)
{
    bajty.append(char(wartosc & 0xFF));
    bajty.append(char((wartosc >> 8) & 0xFF));
}

// An RGB picture with at most 255 colours; `przezroczysty` (when valid) marks
// the pixels that stay transparent.
QByteArray KodujGIF(const QImage &obraz, QRgb przezroczysty, bool zPrzezroczystoscia)
{
    // Every pixel is forced opaque by OR-ing 0xFF000000, so only RGB tells colours apart. Palette
    // entries are numbered in order of first appearance.
    const QImage rgb = obraz.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> paleta;
    QHash<QRgb, int> numery;
    QByteArray indeksy;
    indeksy.reserve(rgb.width() * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb kolor = rgb.pixel(x, y) | 0xFF000000u;
            auto it = numery.find(kolor);
            if (it == numery.end()) {
                // A 257th distinct colour aborts with an empty result, which ZapiszBajty then
                // reports as a failed write.
                if (paleta.size() == 256) {
                    std::fprintf(stderr, "za dużo kolorów w obrazku GIF\n");
                    return {};
                }
                it = numery.insert(kolor, int(paleta.size()));
                paleta.append(kolor);
            }
            indeksy.append(char(*it));
        }
    }
    // bity is the fewest bits, at least 1, whose power of two holds the palette. For example, 3
    // colours give 2 bits, and the table is padded to 4 entries with black, since a GIF colour
    // table has exactly 2^bity entries.
    int bity = 1;
    while ((1 << bity) < paleta.size())
        ++bity;
    while (paleta.size() < (1 << bity))
        paleta.append(0xFF000000u);

    QByteArray gif("GIF89a");
    Slowo(gif, rgb.width());
    Slowo(gif, rgb.height());
    // The screen descriptor's packed byte holds the global table flag 0x80, the colour resolution
    // bity-1 in bits 4 to 6 and the table size bity-1 in the low bits. For bity 2 it is 0x91.
    gif.append(char(0x80 | ((bity - 1) << 4) | (bity - 1)));
    gif.append(char(0));  // background colour
    gif.append(char(0));  // no aspect ratio
    for (QRgb kolor : paleta) {
        gif.append(char(qRed(kolor)));
        gif.append(char(qGreen(kolor)));
        gif.append(char(qBlue(kolor)));
    }
    // Graphic control extension: 0x21 0xF9, block size 4, flags 1 (transparent index given), zero
    // delay, the index and a terminator. It is written only when the transparent colour actually
    // occurs in the picture.
    if (zPrzezroczystoscia) {
        const int indeks = numery.value(przezroczysty | 0xFF000000u, -1);
        if (indeks >= 0) {
            gif.append("\x21\xF9\x04\x01", 4);
            Slowo(gif, 0);
            gif.append(char(indeks));
            gif.append(char(0));
        }
    }
    // Image descriptor: position 0,0, full size, flags 0, meaning no local colour table and no
    // interlacing.
    gif.append(char(0x2C));
    Slowo(gif, 0);
    Slowo(gif, 0);
    Slowo(gif, rgb.width());
    Slowo(gif, rgb.height());
    gif.append(char(0));
    // GIF's LZW minimum code size is at least 2, so a two-colour picture with bity 1 still starts
    // at 2.
    const int minimalny = qMax(2, bity);
    gif.append(char(minimalny));
    const QByteArray dane = KompresujLZW(indeksy, minimalny);
    // Data goes in sub-blocks of at most 255 bytes, each preceded by its length. A zero-length
    // block ends the image, and 0x3B is the trailer.
    for (qsizetype i = 0; i < dane.size(); i += 255) {
        const QByteArray blok = dane.mid(i, 255);
        gif.append(char(blok.size()));
        gif.append(blok);
    }
    gif.append(char(0));
    gif.append(char(0x3B));
    return gif;
}

// Empty bytes count as a failure, so KodujGIF's empty error result turns into a message and a
// false result here.
bool ZapiszBajty(const QString &sciezka, const QByteArray &bajty)
{
    QFile plik(sciezka);
    if (bajty.isEmpty() || !plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size()) {
        std::fprintf(stderr, "nie można zapisać %s\n", qPrintable(sciezka));
        return false;
    }
    std::printf("%s: %lld bajtów\n", qPrintable(sciezka), static_cast<long long>(bajty.size()));
    return true;
}

// dpi becomes dots per metre: 96 gives qRound(3779.5) = 3780, and 300 gives 11811.
bool ZapiszJpeg(const QString &sciezka, const QImage &obraz, int dpi)
{
    QImage kopia = obraz.convertToFormat(QImage::Format_RGB32);
    const int naMetr = qRound(dpi / 0.0254);
    kopia.setDotsPerMeterX(naMetr);
    kopia.setDotsPerMeterY(naMetr);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "jpeg");
    pisarz.setQuality(90);
    // A failing JPEG encoder returns false without printing a message.
    if (!pisarz.write(kopia))
        return false;
    return ZapiszBajty(sciezka, bajty);
}

// --- RSS badge, 36 x 14 ---

QImage Plakietka()
{
    // The 0.5 offsets put the 1-pixel pen on pixel centres, so the antialiased border stays one
    // pixel wide.
    QImage obraz(36, 14, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tlo(0, 0, 0, 14);
    tlo.setColorAt(0.0, QColor(0xFF, 0xA8, 0x4A));
    tlo.setColorAt(0.5, QColor(0xF7, 0x86, 0x1C));
    tlo.setColorAt(1.0, QColor(0xDD, 0x62, 0x08));
    p.setPen(QPen(QColor(0xB8, 0x50, 0x06), 1));
    p.setBrush(tlo);
    p.drawRoundedRect(QRectF(0.5, 0.5, 35, 13), 2.5, 2.5);
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setBold(true);
    czcionka.setPixelSize(10);
    czcionka.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(czcionka);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 36, 14), Qt::AlignCenter, QStringLiteral("RSS"));
    return obraz;
}

// --- Default page header, 750 x 120 ---

// An old photograph: sepia tones, a vignette, a little grain, figures drawn
// as soft silhouettes in front of a painted studio background.
QImage StaraFotografia(int szerokosc, int wysokosc, const QList<QRectF> &glowy, quint32 ziarno)
{
    QImage zdjecie(szerokosc, wysokosc, QImage::Format_RGB32);
    QPainter p(&zdjecie);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tlo(0, 0, 0, wysokosc);
    tlo.setColorAt(0.0, QColor(0xC9, 0xB2, 0x8C));
    tlo.setColorAt(1.0, QColor(0x9C, 0x80, 0x5A));
    p.fillRect(zdjecie.rect(), tlo);
    p.setPen(Qt::NoPen);
    // Each rectangle is a head. The shoulders path starts and ends 2 pixels below the picture, so
    // the clothes run off its bottom edge, and rises to just above the head's bottom.
    for (const QRectF &glowa : glowy) {
        // Shoulders and clothes, then the face.
        const qreal srodek = glowa.center().x();
        QPainterPath ramiona;
        ramiona.moveTo(srodek - glowa.width() * 1.35, wysokosc + 2);
        ramiona.cubicTo(srodek - glowa.width() * 1.3, glowa.bottom() + glowa.height() * 0.25,
                        srodek - glowa.width() * 0.6, glowa.bottom() - glowa.height() * 0.05,
                        srodek, glowa.bottom() - glowa.height() * 0.05);
        ramiona.cubicTo(srodek + glowa.width() * 0.6, glowa.bottom() - glowa.height() * 0.05,
                        srodek + glowa.width() * 1.3, glowa.bottom() + glowa.height() * 0.25,
                        srodek + glowa.width() * 1.35, wysokosc + 2);
        ramiona.closeSubpath();
        p.setBrush(QColor(0x4A, 0x38, 0x26));
        p.drawPath(ramiona);
        // A neck rectangle, a third of the head wide, bridging the clothes and the face.
        p.setBrush(QColor(0xC9, 0xB0, 0x8A));
        p.drawRect(QRectF(srodek - glowa.width() * 0.16, glowa.bottom() - glowa.height() * 0.15,
                          glowa.width() * 0.32, glowa.height() * 0.25));
        // Hair behind the face, showing above and beside it.
        p.setBrush(QColor(0x3E, 0x2E, 0x1F));
        // The hair ellipse is the head rectangle widened by 1.5 on each side and raised by 2.5,
        // with its bottom cut by 35% of the height. Only its top and sides show once the face is
        // drawn over it.
        p.drawEllipse(glowa.adjusted(-1.5, -2.5, 1.5, -glowa.height() * 0.35));
        QRadialGradient twarz(glowa.center() - QPointF(glowa.width() * 0.1, glowa.height() * 0.1),
                              glowa.width() * 0.7);
        twarz.setColorAt(0.0, QColor(0xEE, 0xDD, 0xBF));
        twarz.setColorAt(1.0, QColor(0xB8, 0x9D, 0x75));
        p.setBrush(twarz);
        // The face starts 12% of the head's height lower than the hair, leaving a band of hair
        // above it.
        p.drawEllipse(glowa.adjusted(0.5, glowa.height() * 0.12, -0.5, 0));
    }
    // Transparent out to 55% of the radius, then darkening to alpha 170. The radius is 0.72 of the
    // longer side, for example 66.24 for an 84 x 92 picture.
    QRadialGradient winieta(QPointF(szerokosc / 2.0, wysokosc / 2.0), qMax(szerokosc, wysokosc) * 0.72);
    winieta.setColorAt(0.55, QColor(0x30, 0x20, 0x10, 0));
    winieta.setColorAt(1.0, QColor(0x30, 0x20, 0x10, 170));
    p.fillRect(zdjecie.rect(), winieta);
    p.end();
    // Grain is added after the painter ends because scanLine is written directly. The fixed seed
    // makes every run produce the same bytes.
    QRandomGenerator los(ziarno);
    for (int y = 0; y < wysokosc; ++y) {
        QRgb *wiersz = reinterpret_cast<QRgb *>(zdjecie.scanLine(y));
        for (int x = 0; x < szerokosc; ++x) {
            // bounded(19) gives 0..18, so the same shift of -9..9 goes on all three channels,
            // keeping the tint, and qBound stops overflow past 0 or 255.
            const int szum = int(los.bounded(19)) - 9;
            const QRgb c = wiersz[x];
            wiersz[x] = qRgb(qBound(0, qRed(c) + szum, 255), qBound(0, qGreen(c) + szum, 255),
                             qBound(0, qBlue(c) + szum, 255));
        }
    }
    return zdjecie;
}

void PolozFotografie(QPainter &p, const QImage &zdjecie, QPointF srodek, qreal kat)
{
    // The card is centred on the origin, so the rotation turns it about srodek. save and restore
    // keep the transform from reaching the next photograph.
    const qreal ramka = 5;
    const QRectF karta(-zdjecie.width() / 2.0 - ramka, -zdjecie.height() / 2.0 - ramka,
                       zdjecie.width() + 2 * ramka, zdjecie.height() + 2 * ramka);
    p.save();
    p.translate(srodek);
    p.rotate(kat);
    // Four shadow layers, each at alpha 18 and offset by growing steps, stack up darkest next to
    // the card.
    for (int i = 4; i >= 1; --i)
        p.fillRect(karta.translated(i * 0.8, i * 0.9), QColor(0x40, 0x30, 0x20, 18));
    p.fillRect(karta, QColor(0xF4, 0xEE, 0xE0));
    p.setPen(QPen(QColor(0xC8, 0xBC, 0xA4), 0.8));
    p.drawRect(karta);
    p.drawImage(QPointF(-zdjecie.width() / 2.0, -zdjecie.height() / 2.0), zdjecie);
    p.restore();
}

QImage Naglowek(const QString &rodzinaPisma)
{
    QImage obraz(750, 120, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient tlo(0, 0, 750, 0);
    tlo.setColorAt(0.0, QColor(0xEF, 0xE9, 0xDC));
    tlo.setColorAt(0.45, QColor(0xFA, 0xF8, 0xF3));
    tlo.setColorAt(1.0, Qt::white);
    p.fillRect(obraz.rect(), tlo);

    // A married couple, a grandmother, a family of four.
    const QImage para = StaraFotografia(84, 92, {QRectF(18, 22, 20, 25), QRectF(46, 18, 21, 26)}, 11);
    const QImage babcia = StaraFotografia(70, 90, {QRectF(24, 20, 23, 29)}, 23);
    const QImage rodzina = StaraFotografia(
        92, 80, {QRectF(10, 16, 17, 22), QRectF(34, 12, 18, 23), QRectF(58, 30, 13, 17), QRectF(74, 34, 12, 15)}, 37);
    // Drawing order decides overlaps. The grandmother's card, drawn last, spans about x 100..180
    // and lies over both neighbours (15..109 and 167..269).
    PolozFotografie(p, para, QPointF(62, 60), -6);
    PolozFotografie(p, rodzina, QPointF(218, 62), 4);
    PolozFotografie(p, babcia, QPointF(140, 58), -1.5);

    // The script family loaded from the first argument. The baseline is at y 78 and the motto's at
    // 106.
    QFont pismo(rodzinaPisma);
    pismo.setPixelSize(80);
    p.setFont(pismo);
    p.setPen(QColor(0x8C, 0x8C, 0x8C));
    p.drawText(QPointF(300, 78), QStringLiteral("Velmora"));

    QFont motto(QStringLiteral("DejaVu Serif"));
    motto.setItalic(true);
    motto.setPixelSize(15);
    p.setFont(motto);
    p.setPen(QColor(0x6E, 0x6A, 0x62));
    p.drawText(QPointF(306, 106), QStringLiteral("Historia naszej rodziny dla przyszłych pokoleń"));
    return obraz;
}

// --- Menu tabs ---

// A tab with a slanting right edge; what lies right of the slant is the
// transparent colour. Drawn without smoothing so the GIF keeps few colours.
QImage Zakladka(bool wybrana, QRgb przezroczysty)
{
    const int szerokosc = 500;
    const int wysokosc = 24;
    const int skos = 18;
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    // Everything outside the polygon keeps the transparent colour, which KodujGIF then marks
    // transparent.
    obraz.fill(przezroczysty);
    QPainter p(&obraz);
    QPolygon ksztalt;
    ksztalt << QPoint(0, 0) << QPoint(szerokosc - skos - 1, 0) << QPoint(szerokosc - 1, wysokosc - 1)
            << QPoint(0, wysokosc - 1);
    QLinearGradient wypelnienie(0, 0, 0, wysokosc);
    if (wybrana) {
        wypelnienie.setColorAt(0.0, Qt::white);
        wypelnienie.setColorAt(1.0, QColor(0xFB, 0xFA, 0xF6));
    } else {
        wypelnienie.setColorAt(0.0, QColor(0xF6, 0xF5, 0xEF));
        wypelnienie.setColorAt(1.0, QColor(0xDD, 0xDA, 0xCE));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(wypelnienie);
    p.drawPolygon(ksztalt);
    p.setPen(QColor(0xBB, 0xB8, 0xA9));
    p.drawLine(0, 0, szerokosc - skos - 1, 0);
    p.drawLine(szerokosc - skos - 1, 0, szerokosc - 1, wysokosc - 1);
    // Only the unselected tab gets a bottom border line.
    if (!wybrana) {
        p.drawLine(0, wysokosc - 1, szerokosc - 1, wysokosc - 1);
    }
    return obraz;
}

// A command icon in the Breeze manner: a sign in the text colour, with a
// colour bar under it (`pasek`), or a line above it (`nadkreslenie`).
QImage IkonaPolecenia(const QString &rodzinaPisma, const QString &znak, int rozmiar, const QColor &pasek,
                      bool nadkreslenie)
{
    QImage obraz(rozmiar, rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor tekst(0x23, 0x26, 0x29);
    // j scales 16-pixel design units. At 32 pixels j is 2, so the bar covers y 24..30.
    const qreal j = rozmiar / 16.0;
    QFont czcionka(rodzinaPisma);
    czcionka.setBold(true);
    // Two-character signs get 10 units instead of 12 so they fit the width.
    czcionka.setPixelSize(qRound((znak.size() > 1 ? 10 : 12) * j));
    p.setFont(czcionka);
    p.setPen(tekst);
    // With a bar, the sign sits in the top 12 units. Without one, it moves into units 2..16,
    // leaving the overline its band at 1..2.5.
    const QRectF obszarZnaku = pasek.isValid() ? QRectF(0, 0, rozmiar, 12 * j) : QRectF(0, 2 * j, rozmiar, 14 * j);
    p.drawText(obszarZnaku, Qt::AlignCenter, znak);
    if (pasek.isValid())
        p.fillRect(QRectF(1 * j, 12 * j, 14 * j, 3 * j), pasek);
    if (nadkreslenie)
        p.fillRect(QRectF(3 * j, 1 * j, 10 * j, 1.5 * j), tekst);
    return obraz;
}

bool ZapiszIkone(const QString &folder, const QString &nazwa, const QString &rodzinaPisma, const QString &znak,
                 const QColor &pasek = QColor(), bool nadkreslenie = false)
{
    bool dobrze = true;
    for (int rozmiar : {16, 32}) {
        // The 32-pixel file takes Qt's "@2x" suffix for the double-resolution variant. folder must
        // already end in '/', which main supplies.
        const QString plik = folder + nazwa + (rozmiar == 32 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
        // The call comes before `&& dobrze`, so the second size is still written after a failure.
        dobrze = IkonaPolecenia(rodzinaPisma, znak, rozmiar, pasek, nadkreslenie).save(plik, "PNG") && dobrze;
    }
    return dobrze;
}

}  // namespace

int main(int argc, char **argv)
{
    // The application object has to exist before fonts are registered or text is painted.
    QGuiApplication aplikacja(argc, argv);
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "użycie: generuj_obrazki <czcionka pisana> <folder JPEG> <folder GIF>"
                             " [<czcionka bezszeryfowa> <folder ikon>]\n");
        return 2;
    }
    // A failed load returns -1, for which the family list is empty, caught just below.
    const int numer = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    const QStringList rodziny = QFontDatabase::applicationFontFamilies(numer);
    if (rodziny.isEmpty()) {
        std::fprintf(stderr, "nie można wczytać czcionki %s\n", argv[1]);
        return 1;
    }
    const QString jpeg = QString::fromLocal8Bit(argv[2]) + u'/';
    const QString gif = QString::fromLocal8Bit(argv[3]) + u'/';
    // Magenta is the transparency key. Any drawn tab pixel of exactly this colour would also turn
    // transparent.
    const QRgb przezroczysty = qRgb(0xFF, 0x00, 0xFF);
    // Each later write is called before `&& dobrze`, so every picture is attempted even after a
    // failure.
    bool dobrze = ZapiszJpeg(jpeg + QStringLiteral("rss.jpg"), Plakietka(), 96);
    dobrze = ZapiszJpeg(jpeg + QStringLiteral("velmora.jpg"), Naglowek(rodziny.first()), 300) && dobrze;
    dobrze = ZapiszBajty(gif + QStringLiteral("tabdefault.gif"),
                         KodujGIF(Zakladka(false, przezroczysty), przezroczysty, true))
        && dobrze;
    dobrze = ZapiszBajty(gif + QStringLiteral("tabselected.gif"),
                         KodujGIF(Zakladka(true, przezroczysty), przezroczysty, true))
        && dobrze;
    // Icons are made only when the two optional arguments are given.
    if (argc == 6) {
        const QStringList bezszeryfowe =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[4])));
        if (bezszeryfowe.isEmpty()) {
            std::fprintf(stderr, "nie można wczytać czcionki %s\n", argv[4]);
            return 1;
        }
        const QString ikony = QString::fromLocal8Bit(argv[5]) + u'/';
        const QString pismo = bezszeryfowe.first();
        dobrze = ZapiszIkone(ikony, QStringLiteral("nadkreslenie"), pismo, QStringLiteral("O"), QColor(), true) && dobrze;
        dobrze = ZapiszIkone(ikony, QStringLiteral("znaki-specjalne"), pismo, QStringLiteral("¶")) && dobrze;
        dobrze = ZapiszIkone(ikony, QStringLiteral("kolor-tla-tekstu"), pismo, QStringLiteral("ab"), QColor(0xFF, 0xD7, 0x00))
            && dobrze;
        dobrze = ZapiszIkone(ikony, QStringLiteral("kolor-tla-akapitu"), pismo, QStringLiteral("¶"), QColor(0x3D, 0xAE, 0xE9))
            && dobrze;
    }
    // Exit codes: 0 when every write succeeded, 1 for a font or write failure, 2 for wrong usage.
    return dobrze ? 0 : 1;
}
