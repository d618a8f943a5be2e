/*
 * Converts between QString and code page 1250 through Qt's string converters, using the codec name
 * "windows-1250". Encoding is checked by decoding the result back. TekstPliku chooses between
 * UTF-8 and the code page. DoCp1250ZOdnosnikami falls back to encoding one character at a time,
 * with numeric references for what does not fit.
 */
#include "store/Kodowanie.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace Kodowanie {

namespace {
const char *const kNazwa = "windows-1250";
}

QString ZCp1250(const QByteArray &bajty)
{
    QStringDecoder dekoder(kNazwa);
    // Where the platform has no such codec, each byte becomes one Latin-1 character.
    if (!dekoder.isValid())
        return QString::fromLatin1(bajty);
    return dekoder.decode(bajty);
}

bool DoCp1250(const QString &tekst, QByteArray *wynik)
{
    QStringEncoder koder(kNazwa, QStringConverter::Flag::Stateless);
    QByteArray bajty = koder.encode(tekst);
    bool ok = koder.isValid() && !koder.hasError();
    if (ok) {
        // Some converters replace silently; check by decoding back.
        ok = ZCp1250(bajty) == tekst;
    }
    // The bytes are handed back even when the check fails, with the converter's replacements in
    // them.
    if (wynik)
        *wynik = bajty;
    return ok;
}

bool MiesciSieWCp1250(const QString &tekst)
{
    return DoCp1250(tekst, nullptr);
}

QString TekstPliku(const QByteArray &bajty)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bajty.startsWith(bom))
        return QString::fromUtf8(QByteArrayView(bajty).sliced(bom.size()));
    // Pure ASCII decodes the same under every candidate encoding, so Latin-1 gives the exact text
    // cheaply.
    const bool ascii = std::all_of(bajty.cbegin(), bajty.cend(), [](char z) { return uchar(z) < 0x80; });
    if (ascii)
        return QString::fromLatin1(bajty);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8.decode(bajty);
    if (!utf8.hasError() && MiesciSieWCp1250(tekst))
        return tekst;
    return ZCp1250(bajty);
}

QByteArray DoCp1250ZOdnosnikami(const QString &tekst)
{
    // Nearly every text fits the code page whole: one conversion then.
    QByteArray wynik;
    if (DoCp1250(tekst, &wynik))
        return wynik;
    wynik.clear();
    wynik.reserve(tekst.size());
    QByteArray kawalek;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n;) {
        // Take one whole code point (a surrogate pair stays together).
        qsizetype dl = (tekst.at(i).isHighSurrogate() && i + 1 < n && tekst.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QString znak = tekst.mid(i, dl);
        // ASCII is copied directly, with no converter call for the character.
        if (znak.at(0).unicode() < 0x80) {
            wynik.append(char(znak.at(0).unicode()));
        } else if (DoCp1250(znak, &kawalek)) {
            wynik.append(kawalek);
        } else {
            // A pair is joined into one code point first. For example, U+1F600 gives kod 128512
            // and the bytes "&#128512;", not two references.
            const uint kod = dl == 2 ? QChar::surrogateToUcs4(znak.at(0), znak.at(1)) : znak.at(0).unicode();
            wynik.append("&#" + QByteArray::number(kod) + ';');
        }
        i += dl;
    }
    return wynik;
}

}  // namespace Kodowanie
