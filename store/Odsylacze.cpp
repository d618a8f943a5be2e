#include "store/Odsylacze.h"

#include "store/Guid.h"

bool JestAdresemSieci(const QString &url)
{
    if (url.size() <= 3)
        return false;
    const QString poczatek = url.left(3).toUpper();
    return poczatek == QLatin1String("HTT") || poczatek == QLatin1String("FTP");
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
