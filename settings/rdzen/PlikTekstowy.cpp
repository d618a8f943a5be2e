/*
 * Text-file helpers: splitting text into lines, encoding lines as UTF-8 with CR LF, reading a
 * size-capped file with a code page 1250 fallback, and writing through ZapiszPlikAtomowo.
 */
#include "settings/rdzen/PlikTekstowy.h"

#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"

#include <QStringDecoder>

QStringList PodzielNaLinie(const QString &tekst)
{
    if (tekst.isEmpty())
        return {};
    QString t = tekst;
    // CR LF is replaced before a lone CR, or each CR LF would become two line ends. For example,
    // "a\r\nb\r" becomes "a\nb\n", then ["a","b"].
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one trailing end is dropped: "a\n\n" gives ["a",""].
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

QByteArray LinieJakoUtf8(const QStringList &linie)
{
    QByteArray bajty;
    for (const QString &linia : linie) {
        bajty += linia.toUtf8();
        bajty += "\r\n";
    }
    return bajty;
}

bool WczytajPlikTekstowy(const QString &sciezka, QStringList *linie, QString *blad)
{
    // Cleared first, so a failed read leaves no lines.
    linie->clear();
    QByteArray bajty;
    if (!WczytajCalyPlik(sciezka, &bajty, {kNajwiekszyPlikUstawien}, blad))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8.decode(bajty);
    // One invalid UTF-8 sequence anywhere re-decodes the whole file as code page 1250.
    if (utf8.hasError())
        tekst = Kodowanie::ZCp1250(bajty);
    *linie = PodzielNaLinie(tekst);
    return true;
}

bool ZapiszPlikTekstowy(const QString &sciezka, const QStringList &linie, QString *blad)
{
    return ZapiszPlikAtomowo(sciezka, LinieJakoUtf8(linie), blad);
}
