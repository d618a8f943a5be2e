#include "store/Odsylacze.h"

#include "store/Funkcjegeo.h"
#include "store/Guid.h"

#include <QFileInfo>
#include <QRegularExpression>

bool JestAdresemSieci(const QString &url)
{
    if (url.size() <= 3)
        return false;
    const QString poczatek = url.left(3).toUpper();
    return poczatek == QLatin1String("HTT") || poczatek == QLatin1String("FTP");
}

RodzajOdsylacza RodzajAdresu(const QString &url)
{
    if (url.isEmpty())
        return RodzajOdsylacza::Pusty;
    for (const char *poczatek : {"http://", "https://", "ftp://", "mailto:"})
        if (url.startsWith(QLatin1String(poczatek), Qt::CaseInsensitive))
            return RodzajOdsylacza::Sieciowy;
    // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":";
    // a single letter before the colon is a drive ("C:\...").
    static const QRegularExpression schemat(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return schemat.match(url).hasMatch() ? RodzajOdsylacza::Inny : RodzajOdsylacza::PlikLokalny;
}

QString PowodOdmowyKopii(const QString &sciezka)
{
    return PowodOdmowyPliku(sciezka);
}

QString RozszerzenieAdresu(const QString &url)
{
    const qsizetype kropka = url.lastIndexOf(QLatin1Char('.'));
    if (kropka < 0)
        return QString();
    for (qsizetype i = kropka + 1; i < url.size(); ++i) {
        const QChar z = url.at(i);
        if (z == QLatin1Char('\\') || z == QLatin1Char(':') || z == QLatin1Char('/'))
            return QString();
    }
    return url.mid(kropka);
}

QString NowaNazwaSerwerowa(const QString &url)
{
    return NowyGuid() + RozszerzenieAdresu(url);
}
