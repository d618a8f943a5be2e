#pragma once
// The conversation with the hosting service: uploads, the existence query,
// account creation and the site status requests, over Qt Network.
//
// Every request is asynchronous. An operation returns at once with a
// TZadanieSerwisu; its signal Koniec comes once, later, from the event loop
// (never from inside the call that started it, even when the request fails
// at once), carrying the BX_WynikZadania. The task then deletes itself, so a
// caller keeps the result, not the pointer. Nothing here shows a message:
// what the window must show is in BX_WynikZadania::Komunikaty, in order.
//
// Stop: Przerwij() ends every request in flight at once and makes every
// request started afterwards end at once too, each with Przerwane set, no
// retry and no message, until Wznow() is called (at the start of a run).
//
// A request fails with an error when it cannot be made (missing or
// unreadable file, invalid address, a service address that would send the
// account in clear text: BladAdresu), when the connection fails or drops,
// when the answer's status is not 2xx, when the service redirects an upload
// or redirects any request to another host (or from https to http) or keeps
// redirecting it, when the transfer stalls for longer than the stall limit,
// when it is not over by its deadline, and when the answer grows longer than
// the answer cap (BX_LimityKlienta). Every one of these ends as an error with
// its reason in Blad, never as success.

#include "publish/rdzen/UstawieniaSerwisu.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The service's answer markers, searched for as exact, case-sensitive
// substrings anywhere in an answer.
namespace ZnacznikSerwisu {
inline constexpr char NiewlasciwyUzytkownik[] = "NOT_VALID_USER";
inline constexpr char PlikIstnieje[] = "PLIK_VALID";
inline constexpr char SerwisAktywny[] = "SERWIS_AKTYWNY";
inline constexpr char KontoIstnieje[] = "MSG_100";
inline constexpr char NazwaZajeta[] = "MSG_110";
inline constexpr char KontoUtworzone[] = "MSG_000";
}  // namespace ZnacznikSerwisu

// The messages of the requests, as the windows show them.
namespace KomunikatSerwisu {
QString BladLogowania();           // "Błąd logowania"
QString BladPrzesylania();         // "Wystąpił błąd z przesyłaniem danych na serwer!"
QString NazwaKontaZajeta();        // "Nazwa konta jest już zajęta. Zmień nazwę i spróbuj ponownie!"
QString StronaPublikowana();       // "Strona jest aktualnie publikowana w sieci Internet"
QString StronaNiePublikowana();    // "Strona nie jest aktualnie publikowana w sieci Internet"
}  // namespace KomunikatSerwisu

// What the service answered to account creation.
enum class BX_OdpowiedzKonta {
    Brak,          // an error, or an answer holding no marker: not created, nothing shown
    Utworzone,     // "MSG_000"
    JuzIstnieje,   // "MSG_100": this installation already has an account (NazwaKonta)
    NazwaZajeta,   // "MSG_110"
};

// How long one attempt (one request on the wire) may take and how much it
// may bring back. The service's answers are short texts (a marker, an
// account name), so anything long is no answer of the service.
struct BX_LimityKlienta
{
    // Nothing sent and nothing received for this long: the attempt failed.
    int BezczynnoscMs = 60000;
    // The whole attempt, from its start to the answer's last byte, however
    // steadily the bytes come: this much time ...
    int TerminMs = 120000;
    // ... and for an upload this much more for every megabyte of its body
    // (32 seconds: a slow line of 256 kbit/s).
    int TerminNaMBMs = 32000;
    // The most bytes an answer's body may have (headers apart).
    qint64 NajwiekszaOdpowiedz = 1024 * 1024;

    // The deadline of an attempt whose request body has `bajtyCiala` bytes.
    int TerminDla(qint64 bajtyCiala) const;
};

// The three site requests of the publishing window.
enum class BX_ZapytanieSerwisu { Stan, Wlacz, Wylacz };

struct BX_WynikZadania
{
    // The operation's result: WyslijPlik the service took the file;
    // SprawdzPlik the documents folder holds the name; UtworzKonto the
    // account was created; Zapytaj Stan the site is on, Wlacz/Wylacz the
    // service accepted the switch.
    bool Wynik = false;
    bool Odmowa = false;     // the service refused the account name or password ("NOT_VALID_USER")
    bool Przerwane = false;  // ended by Przerwij(): nothing to show, nothing to retry
    int Proby = 0;           // attempts made (an upload or an existence query: at most 2)
    int KodHttp = 0;         // status of the last answer; 0 when none came
    QByteArray Odpowiedz;    // body of the last answer
    QString Blad;            // why the last attempt failed (Polish, for a report); empty when it did not
    QStringList Komunikaty;  // the messages the window shows, in this order

    // Account creation only.
    BX_OdpowiedzKonta Konto = BX_OdpowiedzKonta::Brak;
    QString NazwaKonta;      // "MSG_100": the name the answer carries (PobierzFolder)
};

class TZadanieSerwisu : public QObject
{
    Q_OBJECT
public:
    bool Zakonczone() const { return FZakonczone; }
    const BX_WynikZadania &Wynik() const { return FWynik; }

    // Calls `f(wynik)` when the task ends, unless `kontekst` is gone by then.
    void Potem(QObject *kontekst, std::function<void(const BX_WynikZadania &)> f);

Q_SIGNALS:
    void Koniec(const BX_WynikZadania &wynik);
    // Bytes of the current attempt's request body sent so far (uploads).
    void PostepWysylania(qint64 wyslano, qint64 razem);

private:
    friend class TKlientSerwisu;
    enum class Rodzaj { Wysylka, Sprawdzenie, Konto, Zapytanie };

    TZadanieSerwisu(Rodzaj rodzaj, QObject *rodzic) : QObject(rodzic), FRodzaj(rodzaj) {}

    const Rodzaj FRodzaj;
    QUrl FAdres;
    QString FSciezka;                 // the file of an upload
    QString FKatalog;                 // the folder whose own file it is (ZasadyOdczytu::Katalog)
    QByteArray FCialo;                // the form of account creation
    BX_ZapytanieSerwisu FZapytanie = BX_ZapytanieSerwisu::Stan;
    bool FZakonczone = false;
    BX_WynikZadania FWynik;
};

class TKlientSerwisu : public QObject
{
    Q_OBJECT
public:
    explicit TKlientSerwisu(const BX_UstawieniaSerwisu &ustawienia, QObject *rodzic = nullptr);
    ~TKlientSerwisu() override;

    const BX_UstawieniaSerwisu &Ustawienia() const { return FUstawienia; }
    const BX_AdresySerwisu &Adresy() const { return FAdresy; }

    // The account whose name and password go as HTTP Basic authentication
    // (code page 1250) with every upload, existence query and site request,
    // never with account creation. Kept until the next call.
    void UstawKonto(const QString &login, const QString &haslo);
    QString Login() const { return FLogin; }

    // The limits of every attempt started afterwards.
    void UstawLimity(const BX_LimityKlienta &limity) { FLimity = limity; }
    const BX_LimityKlienta &Limity() const { return FLimity; }
    // How long a transfer may stall (nothing sent, nothing received) before
    // it counts as failed; 60 seconds unless set.
    void UstawLimitCzasu(int ms) { FLimity.BezczynnoscMs = ms; }
    int LimitCzasuMs() const { return FLimity.BezczynnoscMs; }

    // Why no request may go to the service's address (BladAdresuSerwisu);
    // empty when they may. Every request then fails at once with this
    // reason, before any connection, and is not tried again.
    const QString &BladAdresu() const { return FBladAdresu; }

    // One upload: a multipart form whose one file part "plik" carries the
    // file (named by its name part) to `adres`. An answer holding
    // "NOT_VALID_USER" is a refusal: "Błąd logowania", no retry. Any other
    // 2xx answer is success. An error is tried once more; when the second
    // attempt fails too, each attempt adds "Wystąpił błąd z przesyłaniem
    // danych na serwer!" (so it shows twice); when the second attempt is
    // refused, "Błąd logowania" comes first, then the error message. An
    // invalid address is not tried: one error message. A file of the folder
    // `katalog` (the data folder) is opened with no link followed below it
    // (OtworzDoOdczytu): one that is a link when it is opened is refused
    // with the reason and nothing of where it leads is sent.
    TZadanieSerwisu *WyslijPlik(const QUrl &adres, const QString &sciezka, const QString &katalog = QString());

    // Whether the documents folder holds `nazwa` (an answer holding
    // "PLIK_VALID"). An error is tried once more; two errors count as not
    // present. Never a message.
    TZadanieSerwisu *SprawdzPlik(const QString &nazwa);

    // Account creation: the nine form fields, without any account's
    // credentials. "MSG_100" (tested first), "MSG_110", "MSG_000" as
    // BX_OdpowiedzKonta; "MSG_110" adds its message. Errors and answers
    // without a marker end as not created, silently.
    struct DaneKonta
    {
        QString Folder;       // account name
        QString Nazwisko;     // first name and surname
        QString EMail;
        QString Haslo;
        QString Rodzina;      // family name
        QString Miejscowosc;  // town
        QString Wojewodztwo;  // region, as the region box shows it
        QString Panstwo;      // country
        QString IdProgramu;   // this installation's identifier
    };
    TZadanieSerwisu *UtworzKonto(const DaneKonta &dane);

    // Site status (Wynik: switched on; the message of the state, or "Błąd
    // logowania"), switch on / off (Wynik: accepted; "Błąd logowania" when
    // refused). An error shows nothing; not retried.
    TZadanieSerwisu *Zapytaj(BX_ZapytanieSerwisu zapytanie);

    // The stop flag (see the top of this file).
    void Przerwij();
    void Wznow() { FPrzerwany = false; }
    bool Przerwany() const { return FPrzerwany; }

    // Requests in flight.
    int Trwajace() const { return int(FWToku.size()); }

    // The URL-encoded form of account creation, as sent: the nine fields in
    // order, each value trimmed of blanks and control characters, UTF-8.
    static QByteArray CialoFormularza(const DaneKonta &dane);

private:
    using Rodzaj = TZadanieSerwisu::Rodzaj;

    TZadanieSerwisu *Nowe(Rodzaj rodzaj, const QUrl &adres);
    void Proba(TZadanieSerwisu *zadanie);
    void PoProbie(TZadanieSerwisu *zadanie, const QString &blad, int kod, const QByteArray &odpowiedz,
                  bool przerwane);
    QNetworkReply *Wyslij(TZadanieSerwisu *zadanie, QString *blad);
    void Zakoncz(TZadanieSerwisu *zadanie);

    BX_UstawieniaSerwisu FUstawienia;
    BX_AdresySerwisu FAdresy;
    QNetworkAccessManager *FSiec;
    QString FLogin;
    QString FHaslo;
    bool FKontoUstawione = false;
    QString FBladAdresu;
    BX_LimityKlienta FLimity;
    bool FPrzerwany = false;
    QList<QNetworkReply *> FWToku;
};
