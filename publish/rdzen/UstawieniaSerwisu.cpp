/*
 * Reads the service's settings, checks its base address and builds its request addresses.
 * CzytajUstawieniaSerwisu lays the values of section "Serwis" over the built-in defaults, and
 * IdentyfikatorInstalacjiZUstawien reads, or on first use creates and saves, the installation
 * identifier in that same section. BX_AdresySerwisu encodes the base address once; each request
 * address is that base followed by a fixed script path, with any file name percent-encoded into
 * the query.
 */
#include "publish/rdzen/UstawieniaSerwisu.h"

#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "store/Kodowanie.h"
#include "store/PlikIni.h"

#include <QHostAddress>

const char *const SekcjaSerwisu = "Serwis";

namespace {

QString Sekcja() { return QString::fromLatin1(SekcjaSerwisu); }

QString ZUkosnikiem(const QString &adres)
{
    return adres.endsWith(QLatin1Char('/')) ? adres : adres + QLatin1Char('/');
}

}  // namespace

QString BX_UstawieniaSerwisu::AdresStronyKonta(const QString &nazwaKonta) const
{
    return QStringLiteral("http://www.") + nazwaKonta + QLatin1Char('.') + DomenaSerwisu;
}

QString BX_UstawieniaSerwisu::AdresOpublikowanejStrony(const QString &nazwaKonta) const
{
    return QStringLiteral("http://") + nazwaKonta + QLatin1Char('.') + DomenaSerwisu;
}

QString BX_UstawieniaSerwisu::AdresRegulaminu() const
{
    return AdresSerwisu + QStringLiteral("regulamin.html");
}

QString BladAdresuSerwisu(const QString &adresSerwisu)
{
    // Parsed strictly after trimming, so an address with stray characters or with no host falls
    // through to the refusal message.
    const QUrl adres(adresSerwisu.trimmed(), QUrl::StrictMode);
    const QString schemat = adres.scheme().toLower();
    const QString host = adres.host();
    if (adres.isValid() && !host.isEmpty()) {
        if (schemat == QLatin1String("https"))
            return QString();
        // Only the name localhost or a loopback IP literal counts here, since QHostAddress does
        // not resolve names; any other host name is refused for http even if it leads to this
        // computer.
        const bool tenKomputer = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
            || QHostAddress(host).isLoopback();
        if (schemat == QLatin1String("http") && tenKomputer)
            return QString();
    }
    return QStringLiteral("Adres serwisu „") + adresSerwisu
        + QStringLiteral("” nie zaczyna się od https://, a tylko takim adresem nazwa konta i hasło "
                         "przechodzą przez sieć zaszyfrowane. Nic nie zostało wysłane.\n\n"
                         "Popraw ustawienie [Serwis] AdresSerwisu w pliku ustawień programu (velmora.ini).");
}

BX_UstawieniaSerwisu CzytajUstawieniaSerwisu(const QString &plikUstawien)
{
    BX_UstawieniaSerwisu u;
    PlikIni ini(plikUstawien);
    if (ini.Wczytaj()) {
        // A key that is absent or holds only whitespace leaves the default in place, so an empty
        // value never blanks a setting.
        auto czytaj = [&ini](const char *klucz, QString &wartosc) {
            const QString tekst = ini.CzytajTekst(Sekcja(), QString::fromLatin1(klucz), QString()).trimmed();
            if (!tekst.isEmpty())
                wartosc = tekst;
        };
        czytaj("AdresSerwisu", u.AdresSerwisu);
        czytaj("DomenaSerwisu", u.DomenaSerwisu);
        czytaj("NazwaSerwisu", u.NazwaSerwisu);
    }
    // Done even when the file could not be read, so the base always ends in "/".
    u.AdresSerwisu = ZUkosnikiem(u.AdresSerwisu);
    return u;
}

QString IdentyfikatorInstalacjiZUstawien(const QString &plikUstawien, QString *blad)
{
    const QString klucz = QStringLiteral("IdentyfikatorInstalacji");
    PlikIni ini(plikUstawien);
    if (!ini.Wczytaj(blad))
        return QString();
    const QString zapisany = ini.CzytajTekst(Sekcja(), klucz, QString()).trimmed();
    if (!zapisany.isEmpty())
        return zapisany;
    // The new identifier is kept only if Zapisz succeeds; when it fails, nothing is stored and the
    // next call makes a different one.
    const QString nowy = NowyGuid();
    ini.ZapiszTekst(Sekcja(), klucz, nowy);
    if (!ini.Zapisz(blad))
        return QString();
    return nowy;
}

BX_AdresySerwisu::BX_AdresySerwisu(const QString &adresSerwisu)
    : FBaza(QUrl(ZUkosnikiem(adresSerwisu)).toEncoded())
{
    if (!FBaza.endsWith('/'))
        FBaza.append('/');
}

QUrl BX_AdresySerwisu::Adres(const QByteArray &reszta) const
{
    // Example: Glowny() is the encoded base followed by "pliki.php?katalog=Glowny"; in strict mode
    // a join that is not a valid encoded address gives an invalid QUrl.
    return QUrl::fromEncoded(FBaza + reszta, QUrl::StrictMode);
}

QUrl BX_AdresySerwisu::Rejestracja() const { return Adres("rejestracja.php"); }
QUrl BX_AdresySerwisu::Glowny() const { return Adres("pliki.php?katalog=Glowny"); }
QUrl BX_AdresySerwisu::Odsylacze() const { return Adres("pliki.php?katalog=Odsylacze"); }
QUrl BX_AdresySerwisu::Usun() const { return Adres("pliki.php?katalog=Usun"); }
QUrl BX_AdresySerwisu::SerwisStan() const { return Adres("pliki.php?katalog=serwisstan"); }
QUrl BX_AdresySerwisu::AktywujSerwis() const { return Adres("pliki.php?katalog=aktywujserwis"); }
QUrl BX_AdresySerwisu::DeaktywujSerwis() const { return Adres("pliki.php?katalog=deaktywujserwis"); }

QUrl BX_AdresySerwisu::ZNazwa(const char *cel, const QString &nazwa) const
{
    // A name that is not a bare file name gives an empty address, so no path is sent to the
    // service.
    if (!JestNazwaPliku(nazwa))
        return QUrl();
    return Adres(QByteArray(cel) + KodujWartosc(nazwa));
}

QUrl BX_AdresySerwisu::OdsylaczeJako(const QString &nazwa) const
{
    return ZNazwa("pliki.php?katalog=Odsylacze&newname=", nazwa);
}

QUrl BX_AdresySerwisu::OdsylaczeZdjecie(const QString &nazwa) const
{
    return ZNazwa("pliki.php?katalog=Odsylacze&newName=", nazwa);
}

QUrl BX_AdresySerwisu::Sprawdz(const QString &nazwa) const
{
    return ZNazwa("pliki.php?katalog=Sprawdz&filename=", nazwa);
}

QByteArray BX_AdresySerwisu::KodujWartosc(const QString &wartosc)
{
    // Example: "a&b.jpg" becomes "a%26b.jpg" and a space becomes "%20", so a name cannot end its
    // value and start another query key.
    QByteArray bajty;
    Kodowanie::DoCp1250(wartosc, &bajty);
    return bajty.toPercentEncoding();
}
