/*
 * Packs red, green and blue into the low three bytes and back. Pure red is 0x0000FF and pure blue
 * is 0xFF0000.
 */
#include "store/Kolory.h"

int NumerKoloru(const QColor &kolor)
{
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}

QColor KolorZNumeru(int numer)
{
    return QColor(numer & 0xFF, (numer >> 8) & 0xFF, (numer >> 16) & 0xFF);
}

QString KolorHTML(int numer)
{
    return KolorZNumeru(numer).name(QColor::HexRgb).toUpper();
}
