#pragma once
// A stand-in for the hosting service, for tests: a small HTTP/1.1 server on
// 127.0.0.1 at a port the system picks, alive as long as the object, over
// plain TCP or over TLS (Szyfrowanie::Tls, with the test certificate of
// tests/dane/tls, which a client trusts only under a TZaufanieTestowe). It
// records every request in the order it came, keeps uploads per folder,
// answers with the service's markers, and on demand drops, delays, holds,
// redirects or fails requests, or answers them without end.
//
// The service it plays:
// - "pliki.php?katalog=Glowny|Odsylacze|Usun" (POST, multipart, part "plik"):
//   stores the part in that folder under "newname" or "newName" when given,
//   else under the part's file name; answers "OK".
// - "pliki.php?katalog=Sprawdz&filename=N" (GET): "PLIK_VALID" when folder
//   "Odsylacze" holds N.
// - "pliki.php?katalog=serwisstan|aktywujserwis|deaktywujserwis" (GET): the
//   site's state ("SERWIS_AKTYWNY" when on) or "OK" after switching it.
// - Every "pliki.php" request whose Basic credentials are not the account's
//   (UstawKonto) is answered "NOT_VALID_USER" and changes nothing.
// - "rejestracja.php" (POST): the answer set by OdpowiedzRejestracji
//   ("MSG_000" unless set).
// - Anything else: 404.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkProxy>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// One part of a multipart form.
struct CzescFormularza
{
    QList<QPair<QByteArray, QByteArray>> Naglowki;  // as sent
    QByteArray Nazwa;                               // name="..."
    QByteArray NazwaPliku;                          // filename="...", as sent
    QByteArray Tresc;
};

// One request as it came.
struct ZadanieHttp
{
    QByteArray Metoda;                               // "GET", "POST"
    QByteArray Cel;                                  // request target: "/pliki.php?katalog=Glowny"
    QByteArray Sciezka;                              // the target without its query: "/pliki.php"
    QByteArray Wersja;                               // "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> Naglowki;   // in order, names as sent
    QList<QPair<QByteArray, QByteArray>> Zapytanie;  // query keys and percent-decoded values, in order
    QByteArray Cialo;                                // body, de-chunked
    QList<CzescFormularza> Czesci;                   // multipart parts
    QList<QPair<QByteArray, QByteArray>> Pola;       // URL-encoded form fields, decoded

    // The first header of that name (any case); empty when absent.
    QByteArray Naglowek(const QByteArray &nazwa) const;
    // How many headers of that name came.
    int IleNaglowkow(const QByteArray &nazwa) const;
    // The value of a query key (exact case); empty when absent.
    QByteArray Wartosc(const QByteArray &klucz) const;
    // The value of a form field; empty when absent.
    QByteArray Pole(const QByteArray &klucz) const;
    QByteArray Katalog() const { return Wartosc("katalog"); }
    // Basic credentials: false when none came.
    bool Uwierzytelnienie(QByteArray *uzytkownik, QByteArray *haslo) const;
    // "Katalog" for pliki.php, "rejestracja" for account creation: a short
    // name for ordered request lists in tests. An upload adds ":" + the name
    // it is stored under: "Glowny:aktualnosci.xml", "Odsylacze:min_A.jpg".
    QString Opis() const;
};

class TSerwisTestowy : public QObject
{
    Q_OBJECT
public:
    enum class Szyfrowanie { Brak, Tls };

    explicit TSerwisTestowy(QObject *rodzic = nullptr) : TSerwisTestowy(Szyfrowanie::Brak, rodzic) {}
    explicit TSerwisTestowy(Szyfrowanie szyfrowanie, QObject *rodzic = nullptr);
    ~TSerwisTestowy() override;

    bool Dziala() const;
    quint16 Port() const;
    // "http://127.0.0.1:<port>/" ("https://" over TLS): the base address to
    // give the client.
    QString Adres() const;

    // The certificate the stand-in shows over TLS: self-signed, for
    // 127.0.0.1 and localhost.
    static QSslCertificate Certyfikat();

    // The account whose Basic credentials the service accepts; until it is
    // set, any credentials (or none) pass.
    void UstawKonto(const QByteArray &login, const QByteArray &haslo);
    // Switched on or off; off unless set.
    void UstawStanSerwisu(bool aktywny) { FAktywny = aktywny; }
    bool StanSerwisu() const { return FAktywny; }
    void OdpowiedzRejestracji(const QByteArray &tresc) { FOdpowiedzRejestracji = tresc; }

    // Requests so far, in the order they were read whole.
    const QList<ZadanieHttp> &Zadania() const { return FZadania; }
    QStringList Opisy() const;
    void WyczyscZadania() { FZadania.clear(); }

    // Stored uploads of a folder ("Glowny", "Odsylacze", "Usun"): name -> bytes.
    QMap<QByteArray, QByteArray> Pliki(const QByteArray &katalog) const { return FPliki.value(katalog); }
    void DodajPlik(const QByteArray &katalog, const QByteArray &nazwa, const QByteArray &tresc);

    // --- Faults. A rule takes the requests whose target or Opis() contains
    // `wzorzec` (empty: every request; "katalog=Sprawdz", "Glowny:biogramy.xml",
    // "newName=min_"), the first `ile` of them (-1: all); the first rule added
    // that still takes a request wins. A request a rule takes is still
    // recorded, but stored only when it is then answered normally.
    // The connection is closed without an answer, once the request is in.
    void Zerwij(const QByteArray &wzorzec, int ile = 1);
    // The connection is closed as soon as the request's headers are in,
    // while its body is still coming (a body of some kilobytes or more; a
    // request that comes whole in one piece is closed as by Zerwij). The
    // request is recorded as far as it came.
    void ZerwijWTrakcie(const QByteArray &wzorzec, int ile = 1);
    // Answered normally after `ms` milliseconds.
    void Opoznij(const QByteArray &wzorzec, int ms, int ile = 1);
    // Never answered while the connection lasts (until Zwolnij).
    void Wstrzymaj(const QByteArray &wzorzec, int ile = 1);
    // Answered normally now for every held request.
    void Zwolnij();
    // Answered with a redirect to `dokad`.
    void Przekieruj(const QByteArray &wzorzec, const QByteArray &dokad, int kod = 302, int ile = 1);
    // Answered with status `kod` and `tresc`, nothing stored.
    void Odpowiedz(const QByteArray &wzorzec, int kod, const QByteArray &tresc, int ile = 1);
    // Answered with `bajty` as they are, no HTTP at all, then closed.
    void OdpowiedzBezHttp(const QByteArray &wzorzec, const QByteArray &bajty, int ile = 1);
    // Answered without end, until the client closes the connection.
    enum class BezKonca {
        Kapie,     // a 200 answer of 1000 bytes whose body comes one byte every `ms`
        Cialo,     // a 200 answer with no declared length whose body comes as fast as it is read
        Naglowki,  // a 200 status line, then a header line every `ms`, never the blank line
    };
    void OdpowiadajBezKonca(const QByteArray &wzorzec, BezKonca jak, int ms = 0, int ile = 1);
    // Bytes the answers without end have sent so far.
    qint64 WyslaneBezKonca() const { return FWyslaneBezKonca; }
    // Requests held or delayed right now, or answered without end.
    int Wstrzymane() const;

    // Connections the client closed while their request waited.
    int Porzucone() const { return FPorzucone; }

Q_SIGNALS:
    // A request was read whole and recorded at `indeks` of Zadania().
    void Odebrano(int indeks);

private:
    struct Regula
    {
        enum Akcja { Zerwij, ZerwijWTrakcie, Opoznij, Wstrzymaj, Przekieruj, Odpowiedz, BezHttp, Nieskonczona } Co;
        QByteArray Wzorzec;
        int Ile;
        int Ms = 0;
        int Kod = 0;       // status, or how an answer without end goes (BezKonca)
        QByteArray Tresc;  // body, or where a redirect leads
    };

    void Strumien(QTcpSocket *gniazdo, BezKonca jak, int ms);
    // The first rule that takes `zadanie`, or null.
    Regula *Pierwsza(const ZadanieHttp &zadanie);

    void NowePolaczenie();
    void Czytaj(QTcpSocket *gniazdo);
    void Rozlaczono(QTcpSocket *gniazdo);
    void Obsluz(QTcpSocket *gniazdo, ZadanieHttp zadanie);
    void OdpowiedzNormalnie(QTcpSocket *gniazdo, const ZadanieHttp &zadanie);
    static void Wyslij(QTcpSocket *gniazdo, int kod, const QByteArray &tresc,
                       const QList<QPair<QByteArray, QByteArray>> &naglowki = {});

    QTcpServer *FSerwer;
    const bool FTls;
    QList<Regula> FReguly;
    QList<ZadanieHttp> FZadania;
    QMap<QByteArray, QMap<QByteArray, QByteArray>> FPliki;
    QMap<QTcpSocket *, QByteArray> FBufory;
    QList<QPair<QTcpSocket *, ZadanieHttp>> FWstrzymane;
    QByteArray FLogin;
    QByteArray FHaslo;
    bool FKontoUstawione = false;
    bool FAktywny = false;
    QByteArray FOdpowiedzRejestracji = "MSG_000";
    QSet<QTcpSocket *> FOpoznione;
    QSet<QTcpSocket *> FStrumienie;
    qint64 FWyslaneBezKonca = 0;
    int FPorzucone = 0;
};

// While it lives, the stand-in's certificate is trusted over TLS: it is added
// to the default TLS configuration as one more authority, which a client
// made meanwhile takes up (an older one may keep a server's connection
// settings for a while). The client verifies the service's certificate all
// the same; no test turns that off.
class TZaufanieTestowe
{
public:
    TZaufanieTestowe();
    ~TZaufanieTestowe();
    TZaufanieTestowe(const TZaufanieTestowe &) = delete;
    TZaufanieTestowe &operator=(const TZaufanieTestowe &) = delete;

private:
    QSslConfiguration FPoprzednia;
};

// While it lives, the program's requests go to `serwis` as to an HTTP proxy,
// whatever host they name: a request meant never to leave (for an address
// the program refuses) would reach it and show in its Zadania().
class TPosrednikTestowy
{
public:
    explicit TPosrednikTestowy(const TSerwisTestowy &serwis);
    ~TPosrednikTestowy();
    TPosrednikTestowy(const TPosrednikTestowy &) = delete;
    TPosrednikTestowy &operator=(const TPosrednikTestowy &) = delete;

private:
    QNetworkProxy FPoprzedni;
};
