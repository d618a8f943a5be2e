#pragma once
// The hosting service's values and the addresses made from them. The three
// values live in the settings file, section "Serwis" (keys AdresSerwisu,
// DomenaSerwisu, NazwaSerwisu); an absent or empty key gives the default.

#include <QString>
#include <QUrl>

struct BX_UstawieniaSerwisu
{
    // Base address of the service's web server, always ending in "/".
    QString AdresSerwisu = QStringLiteral("https://serwis.brovex.pl/velmora/");
    // The domain under which each account's site has its own host name.
    QString DomenaSerwisu = QStringLiteral("velmora.brovex.pl");
    // The service's name in captions and on printouts.
    QString NazwaSerwisu = QStringLiteral("Velmora");

    // "http://www." + account + "." + domain: the account's site as the
    // account windows show it.
    QString AdresStronyKonta(const QString &nazwaKonta) const;
    // "http://" + account + "." + domain: the published site.
    QString AdresOpublikowanejStrony(const QString &nazwaKonta) const;
    // The service's terms page.
    QString AdresRegulaminu() const;

    bool operator==(const BX_UstawieniaSerwisu &) const = default;
};

// The section and key names in the settings file.
extern const char *const SekcjaSerwisu;

// Why the base address `adresSerwisu` may not be used, as a message naming
// the setting; empty when it may. Every request carries the account's name
// and password (or a new account's password), so only an https address is
// taken; plain http only to this computer itself (127.0.0.1 and the rest of
// 127.0.0.0/8, ::1, localhost), where nothing crosses a network.
QString BladAdresuSerwisu(const QString &adresSerwisu);

// Reads the three values (defaults for what is absent or empty; a base
// address without a final "/" gets one). A missing file gives the defaults.
BX_UstawieniaSerwisu CzytajUstawieniaSerwisu(const QString &plikUstawien);

// The identifier of this installation that account creation sends: read from
// the settings file (key IdentyfikatorInstalacji of section "Serwis"); when
// the file has none, a new GUID is made and written there, so the service
// recognises the installation the next time too. Empty only when the file
// cannot be written; `blad` then gets the reason.
QString IdentyfikatorInstalacjiZUstawien(const QString &plikUstawien, QString *blad = nullptr);

// The request addresses of the service, built once from its base address.
// Names put into a query are percent-encoded from code page 1250, so a name
// can never add a query key; a name that is not a bare file name gives an
// invalid (empty) address, which every request refuses.
class BX_AdresySerwisu
{
public:
    BX_AdresySerwisu() = default;
    explicit BX_AdresySerwisu(const QString &adresSerwisu);

    QUrl Rejestracja() const;      // "rejestracja.php": account creation
    QUrl Glowny() const;           // uploads into the site's main folder
    QUrl Odsylacze() const;        // uploads into the documents folder
    QUrl Usun() const;             // the kept-files list "plikiok.txt"
    QUrl SerwisStan() const;       // site status
    QUrl AktywujSerwis() const;    // switch the site on
    QUrl DeaktywujSerwis() const;  // switch the site off

    // A linked file stored under `nazwa` in the documents folder ("&newname=").
    QUrl OdsylaczeJako(const QString &nazwa) const;
    // A gallery picture stored under `nazwa` ("&newName=", a key of its own).
    QUrl OdsylaczeZdjecie(const QString &nazwa) const;
    // Whether the documents folder holds `nazwa` ("&filename=").
    QUrl Sprawdz(const QString &nazwa) const;

    // The value of a query key as it goes on the wire: the name's code page
    // 1250 bytes, every byte but letters, digits and "-._~" percent-encoded.
    static QByteArray KodujWartosc(const QString &wartosc);

private:
    QUrl Adres(const QByteArray &reszta) const;
    QUrl ZNazwa(const char *cel, const QString &nazwa) const;

    QByteArray FBaza;  // encoded base address, ending in "/"
};
