#include "store/Odsylacze.h"

#include "store/Funkcjegeo.h"
#include "store/Guid.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The generic top-level domains people give their addresses under; a
// country's is any two-letter code of one.
bool DomenaNajwyzsza(const QString &nazwa)
{
    static const QStringList ogolne{
        QStringLiteral("com"),    QStringLiteral("org"),    QStringLiteral("net"),     QStringLiteral("info"),
        QStringLiteral("edu"),    QStringLiteral("gov"),    QStringLiteral("mil"),     QStringLiteral("int"),
        QStringLiteral("biz"),    QStringLiteral("name"),   QStringLiteral("pro"),     QStringLiteral("eu"),
        QStringLiteral("uk"),     QStringLiteral("mobi"),   QStringLiteral("museum"),  QStringLiteral("travel"),
        QStringLiteral("online"), QStringLiteral("site"),   QStringLiteral("website"), QStringLiteral("store"),
        QStringLiteral("shop"),   QStringLiteral("blog"),   QStringLiteral("church"),  QStringLiteral("family"),
        QStringLiteral("app"),    QStringLiteral("dev"),    QStringLiteral("page"),    QStringLiteral("xyz"),
    };
    const QString maly = nazwa.toLower();
    if (maly.startsWith(QLatin1String("xn--")) || ogolne.contains(maly))
        return true;
    return maly.size() == 2 && QLocale::codeToTerritory(maly.toUpper()) != QLocale::AnyTerritory;
}

// A host name as people write it without a scheme: labels of letters,
// digits and hyphens joined by dots, the last one a top-level domain, then
// perhaps ":" and a port, then perhaps a path, a query or a fragment.
bool JestNazwaHosta(const QString &adres)
{
    static const QRegularExpression wzor(QStringLiteral(
        "^(?:[\\p{L}\\p{N}](?:[\\p{L}\\p{N}-]*[\\p{L}\\p{N}])?\\.)+([\\p{L}\\p{N}-]+)(?::\\d{1,5})?(?:[/?#]\\S*)?$"));
    const QRegularExpressionMatch m = wzor.match(adres);
    return m.hasMatch() && DomenaNajwyzsza(m.captured(1));
}

}  // namespace

AdresOdsylacza RozpoznajOdsylacz(const QString &url)
{
    AdresOdsylacza wynik;
    if (url.isEmpty())
        return wynik;
    // What a browser reads: blanks and control characters passed over.
    QString czysty;
    czysty.reserve(url.size());
    for (const QChar z : url)
        if (z.unicode() > 0x20)
            czysty.append(z);
    // The usual short forms of an address: a web or FTP server's host name,
    // and a mail address.
    const auto skrot = [&wynik, &url](const char *schemat) {
        wynik.Rodzaj = RodzajOdsylacza::Sieciowy;
        wynik.Cel = QLatin1String(schemat) + url.trimmed();
        return wynik;
    };
    if (czysty.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return skrot("http://");
    if (czysty.startsWith(QLatin1String("ftp."), Qt::CaseInsensitive))
        return skrot("ftp://");
    // A mail address: a name, "@", a host name with a dot; no blank, "/",
    // "\" or ":" in it, so no path of this computer is one.
    static const QRegularExpression poczta(QStringLiteral("^[^@\\s:/\\\\]+@[^@\\s:/\\\\]+\\.[^@\\s:/\\\\]+$"));
    if (poczta.match(url.trimmed()).hasMatch())
        return skrot("mailto:");
    // A host name without its scheme, with a port or a path after it or
    // not ("example.pl", "parafia.example.pl/kontakt", "example.pl:8080/a"):
    // a web server's, never a scheme called "example.pl".
    if (JestNazwaHosta(url.trimmed())) {
        skrot("http://");
        wynik.SamHost = true;
        return wynik;
    }
    // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
    static const QRegularExpression schemat(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = schemat.match(czysty);
    if (!m.hasMatch() || m.capturedLength(1) == 1) {
        wynik.Rodzaj = RodzajOdsylacza::PlikLokalny;
        wynik.Cel = url;
        wynik.Dysk = m.hasMatch();
        return wynik;
    }
    const QString nazwa = m.captured(1).toLower();
    for (const char *dozwolony : {"http", "https", "ftp", "mailto", "tel", "sms"}) {
        if (nazwa == QLatin1String(dozwolony)) {
            wynik.Rodzaj = RodzajOdsylacza::Sieciowy;
            wynik.Cel = url;
            return wynik;
        }
    }
    wynik.Rodzaj = RodzajOdsylacza::Inny;
    return wynik;
}

QString CelOdsylacza(const QString &url)
{
    const QString adres = url.trimmed();
    const AdresOdsylacza odsylacz = RozpoznajOdsylacz(adres);
    return odsylacz.Rodzaj == RodzajOdsylacza::Sieciowy ? odsylacz.Cel : adres;
}

// --- A link's file of this computer and its name in the site ---

PlikOdsylacza RozpoznajPlikOdsylacza(const QString &adres, const QString &serwer)
{
    PlikOdsylacza wynik;
    if (RozpoznajOdsylacz(adres).Rodzaj != RodzajOdsylacza::PlikLokalny)
        return wynik;
    if (!QDir::isAbsolutePath(adres))
        wynik.Powod = QStringLiteral("to nie jest pełna ścieżka pliku");
    else
        wynik.Powod = PowodOdmowyPliku(adres);
    if (wynik.Powod.isEmpty()) {
        wynik.Sciezka = QFileInfo(adres).canonicalFilePath();
        if (wynik.Sciezka.isEmpty())  // gone in the meantime
            wynik.Powod = QStringLiteral("brak pliku");
    }
    if (wynik.Powod.isEmpty())
        wynik.Powod = PowodOdmowyNazwySerwerowej(serwer);
    if (!wynik.Powod.isEmpty())
        wynik.Sciezka.clear();
    return wynik;
}

namespace {

bool ZnakNiewidoczny(QChar z)
{
    return z.category() == QChar::Other_Control || z.category() == QChar::Separator_Line
        || z.category() == QChar::Separator_Paragraph;
}

}  // namespace

QString PowodOdmowyNazwySerwerowej(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return QStringLiteral("brak nazwy pliku w serwisie, zapisz odsyłacz ponownie");
    // A name beginning with "." is one a web server reads as its own
    // configuration (".htaccess", ".user.ini"); one ending in "." or a blank
    // other systems store without them, under another name.
    bool bezpieczna = JestNazwaPliku(nazwa) && !nazwa.startsWith(QLatin1Char('.'))
        && !nazwa.endsWith(QLatin1Char('.')) && !nazwa.endsWith(QLatin1Char(' '));
    // Blanks at the end are written out as well: the reason shows them.
    qsizetype koniec = nazwa.size();
    while (koniec > 0 && nazwa.at(koniec - 1) == QLatin1Char(' '))
        --koniec;
    QString widoczna;
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        const QChar z = nazwa.at(i);
        const bool niewidoczny = ZnakNiewidoczny(z);
        if (niewidoczny || QStringView(u"\"*:<>?|#%").contains(z))
            bezpieczna = false;
        if (niewidoczny || i >= koniec)
            widoczna += QStringLiteral("<U+%1>").arg(z.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            widoczna += z;
    }
    return bezpieczna ? QString() : QStringLiteral("niedozwolona nazwa pliku w serwisie: ") + widoczna;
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
    const QString guid = NowyGuid();
    const QString nazwa = guid + RozszerzenieAdresu(url);
    return PowodOdmowyNazwySerwerowej(nazwa).isEmpty() ? nazwa : guid;
}
