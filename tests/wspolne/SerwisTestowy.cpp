#include "wspolne/SerwisTestowy.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The stand-in's certificate and key, made for these tests alone (a
// self-signed certificate for 127.0.0.1 and localhost; the key protects
// nothing and is used nowhere else).
QByteArray DaneTls(const char *nazwa)
{
    // The folder comes from the VELMORA_DANE_TESTOW definition; a missing file ends the run with
    // qFatal.
    QFile plik(QStringLiteral(VELMORA_DANE_TESTOW "/tls/") + QLatin1String(nazwa));
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("cannot read the test certificate %s", nazwa);
    return plik.readAll();
}

// The first match wins. A missing key and an empty value both give an empty array.
QByteArray Szukaj(const QList<QPair<QByteArray, QByteArray>> &pary, const QByteArray &klucz, bool bezWielkosci)
{
    for (const auto &[k, v] : pary) {
        if (bezWielkosci ? k.compare(klucz, Qt::CaseInsensitive) == 0 : k == klucz)
            return v;
    }
    return QByteArray();
}

// The value of `klucz` in a header such as
// form-data; name="plik"; filename="a.txt" (quotes taken off).
QByteArray Parametr(const QByteArray &naglowek, const QByteArray &klucz)
{
    // A match counts only at the start or after a space or semicolon, so looking for "name" in
    // form-data; filename="a.txt"; name="plik" skips the hit inside filename and gives plik. An
    // unclosed quote takes the rest of the header.
    const QByteArray szukany = klucz + '=';
    qsizetype i = 0;
    while ((i = naglowek.indexOf(szukany, i)) >= 0) {
        const bool poczatek = i == 0 || naglowek.at(i - 1) == ' ' || naglowek.at(i - 1) == ';';
        i += szukany.size();
        if (!poczatek)
            continue;
        if (i < naglowek.size() && naglowek.at(i) == '"') {
            const qsizetype koniec = naglowek.indexOf('"', i + 1);
            return naglowek.mid(i + 1, koniec < 0 ? -1 : koniec - i - 1);
        }
        const qsizetype koniec = naglowek.indexOf(';', i);
        return naglowek.mid(i, koniec < 0 ? -1 : koniec - i).trimmed();
    }
    return QByteArray();
}

QList<QPair<QByteArray, QByteArray>> Pary(const QByteArray &tekst, bool formularz)
{
    QList<QPair<QByteArray, QByteArray>> wynik;
    // Without this check, splitting empty text would yield one empty pair.
    if (tekst.isEmpty())
        return wynik;
    for (QByteArray para : tekst.split('&')) {
        if (formularz)
            para.replace('+', ' ');
        const qsizetype rowna = para.indexOf('=');
        const QByteArray klucz = rowna < 0 ? para : para.left(rowna);
        const QByteArray wartosc = rowna < 0 ? QByteArray() : para.mid(rowna + 1);
        wynik.append({QByteArray::fromPercentEncoding(klucz), QByteArray::fromPercentEncoding(wartosc)});
    }
    return wynik;
}

// Splits a multipart body on the boundary taken from Content-Type. Each part runs from after the
// delimiter's CR LF to the CR LF before the next delimiter. For "--B\r\nContent-Disposition:
// form-data; name=\"plik\"\r\n\r\nabc\r\n--B--" this gives one part named plik holding abc. A "--"
// right after a delimiter ends the walk, and malformed input stops it, keeping the parts found so
// far.
QList<CzescFormularza> Czesci(const QByteArray &typ, const QByteArray &cialo)
{
    QList<CzescFormularza> wynik;
    const QByteArray granica = Parametr(typ, "boundary");
    if (granica.isEmpty())
        return wynik;
    const QByteArray ogranicznik = "--" + granica;
    qsizetype i = cialo.indexOf(ogranicznik);
    while (i >= 0) {
        i += ogranicznik.size();
        if (cialo.mid(i, 2) == "--")
            break;
        i += 2;  // CR LF after the delimiter
        const qsizetype koniecNaglowkow = cialo.indexOf("\r\n\r\n", i);
        const qsizetype nastepny = cialo.indexOf("\r\n" + ogranicznik, i);
        if (koniecNaglowkow < 0 || nastepny < 0)
            break;
        CzescFormularza czesc;
        for (const QByteArray &linia : cialo.mid(i, koniecNaglowkow - i).split('\n')) {
            const QByteArray l = linia.trimmed();
            const qsizetype dwukropek = l.indexOf(':');
            if (dwukropek > 0)
                czesc.Naglowki.append({l.left(dwukropek).trimmed(), l.mid(dwukropek + 1).trimmed()});
        }
        const QByteArray dyspozycja = Szukaj(czesc.Naglowki, "Content-Disposition", true);
        czesc.Nazwa = Parametr(dyspozycja, "name");
        czesc.NazwaPliku = Parametr(dyspozycja, "filename");
        czesc.Tresc = cialo.mid(koniecNaglowkow + 4, nastepny - koniecNaglowkow - 4);
        wynik.append(czesc);
        // The new position points at the next "--boundary", which the top of the loop skips again.
        i = nastepny + 2;
    }
    return wynik;
}

// Reads one whole request from the front of `bufor`; false while it is not
// all there yet (once the headers are in, `zadanie` has them, its target and
// query too).
bool Przetworz(const QByteArray &bufor, ZadanieHttp *zadanie)
{
    const qsizetype koniecNaglowkow = bufor.indexOf("\r\n\r\n");
    if (koniecNaglowkow < 0)
        return false;
    // Lines are split on LF and trimmed, which drops the trailing CR of each header line.
    const QList<QByteArray> linie = bufor.left(koniecNaglowkow).split('\n');
    const QList<QByteArray> pierwsza = linie.value(0).trimmed().split(' ');
    zadanie->Metoda = pierwsza.value(0);
    zadanie->Cel = pierwsza.value(1);
    zadanie->Wersja = pierwsza.value(2);
    zadanie->Naglowki.clear();
    for (qsizetype n = 1; n < linie.size(); ++n) {
        const QByteArray l = linie.at(n).trimmed();
        const qsizetype dwukropek = l.indexOf(':');
        if (dwukropek > 0)
            zadanie->Naglowki.append({l.left(dwukropek).trimmed(), l.mid(dwukropek + 1).trimmed()});
    }
    const qsizetype pytajnik = zadanie->Cel.indexOf('?');
    zadanie->Sciezka = pytajnik < 0 ? zadanie->Cel : zadanie->Cel.left(pytajnik);
    zadanie->Zapytanie = pytajnik < 0 ? decltype(zadanie->Zapytanie)() : Pary(zadanie->Cel.mid(pytajnik + 1), false);
    const QByteArray reszta = bufor.mid(koniecNaglowkow + 4);
    if (zadanie->Naglowek("Transfer-Encoding").toLower().contains("chunked")) {
        QByteArray cialo;
        qsizetype i = 0;
        for (;;) {
            const qsizetype koniecLinii = reszta.indexOf("\r\n", i);
            if (koniecLinii < 0)
                return false;
            bool ok = false;
            // Chunk extensions after ';' are ignored. "3\r\nabc\r\n0\r\n\r\n" gives the body abc,
            // and trailers after the zero chunk are not read.
            const qsizetype dlugosc = reszta.mid(i, koniecLinii - i).split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok)
                return false;
            i = koniecLinii + 2;
            if (dlugosc == 0)
                break;
            if (reszta.size() < i + dlugosc + 2)
                return false;
            cialo += reszta.mid(i, dlugosc);
            i += dlugosc + 2;
        }
        zadanie->Cialo = cialo;
    } else {
        // With no Content-Length the value is 0, so the request is complete as soon as the headers
        // are in.
        const qsizetype dlugosc = zadanie->Naglowek("Content-Length").toLongLong();
        if (reszta.size() < dlugosc)
            return false;
        zadanie->Cialo = reszta.left(dlugosc);
    }

    const QByteArray typ = zadanie->Naglowek("Content-Type");
    // Form parts and fields are filled only once the whole body is in.
    if (typ.toLower().startsWith("multipart/form-data"))
        zadanie->Czesci = Czesci(typ, zadanie->Cialo);
    else if (typ.toLower().startsWith("application/x-www-form-urlencoded"))
        zadanie->Pola = Pary(zadanie->Cialo, true);
    return true;
}

QByteArray Powod(int kod)
{
    switch (kod) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        // Any code not listed gets the generic phrase, and the number alone still carries the
        // meaning.
        return "Status";
    }
}

}  // namespace

// Names match without regard to case; when a header repeats, the first one wins.
QByteArray ZadanieHttp::Naglowek(const QByteArray &nazwa) const { return Szukaj(Naglowki, nazwa, true); }

int ZadanieHttp::IleNaglowkow(const QByteArray &nazwa) const
{
    int ile = 0;
    for (const auto &[k, v] : Naglowki)
        ile += k.compare(nazwa, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return ile;
}

// Query keys match case-sensitively, and the first of any repeated key wins; Pole works the same
// way on form fields.
QByteArray ZadanieHttp::Wartosc(const QByteArray &klucz) const { return Szukaj(Zapytanie, klucz, false); }

QByteArray ZadanieHttp::Pole(const QByteArray &klucz) const { return Szukaj(Pola, klucz, false); }

// Only the Basic scheme counts. The user is everything before the first colon, and without a colon
// the whole decoded text is the user and the password is empty.
bool ZadanieHttp::Uwierzytelnienie(QByteArray *uzytkownik, QByteArray *haslo) const
{
    const QByteArray naglowek = Naglowek("Authorization");
    if (!naglowek.startsWith("Basic "))
        return false;
    const QByteArray dane = QByteArray::fromBase64(naglowek.mid(6).trimmed());
    const qsizetype dwukropek = dane.indexOf(':');
    if (uzytkownik)
        *uzytkownik = dane.left(dwukropek);
    if (haslo)
        *haslo = dwukropek < 0 ? QByteArray() : dane.mid(dwukropek + 1);
    return true;
}

// This label is what Opisy lists and what rule patterns match besides the target. An upload is
// labelled with the catalogue and the stored name, chosen newname, newName, then the first part's
// filename, the same order OdpowiedzNormalnie stores under.
QString ZadanieHttp::Opis() const
{
    if (Sciezka.endsWith("/rejestracja.php"))
        return QStringLiteral("rejestracja");
    QString opis = QString::fromLatin1(Katalog());
    if (Metoda == "POST" && !Czesci.isEmpty()) {
        QByteArray nazwa = Wartosc("newname");
        if (nazwa.isEmpty())
            nazwa = Wartosc("newName");
        if (nazwa.isEmpty())
            nazwa = Czesci.first().NazwaPliku;
        opis += QLatin1Char(':') + QString::fromLatin1(nazwa);
    } else if (opis == QLatin1String("Sprawdz")) {
        opis += QLatin1Char(':') + QString::fromLatin1(Wartosc("filename"));
    }
    return opis;
}

TSerwisTestowy::TSerwisTestowy(Szyfrowanie szyfrowanie, QObject *rodzic)
    : QObject(rodzic), FTls(szyfrowanie == Szyfrowanie::Tls)
{
    if (FTls) {
        auto *serwer = new QSslServer(this);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(Certyfikat());
        tls.setPrivateKey(QSslKey(DaneTls("klucz.pem"), QSsl::Ec));
        // Clients are never asked for a certificate.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        serwer->setSslConfiguration(tls);
        FSerwer = serwer;
    } else {
        FSerwer = new QTcpServer(this);
    }
    // A TLS connection is pending once its handshake is over.
    connect(FSerwer, &QTcpServer::pendingConnectionAvailable, this, &TSerwisTestowy::NowePolaczenie);
    // Port 0 lets the system pick a free port; Dziala reports whether listening started.
    FSerwer->listen(QHostAddress::LocalHost, 0);
}

QSslCertificate TSerwisTestowy::Certyfikat()
{
    return QSslCertificate(DaneTls("certyfikat.pem"));
}

// Accepted sockets are children of the server. Disconnecting them first keeps the disconnected
// signal from abort reaching Rozlaczono on an object being destroyed. Deleting the server then
// deletes the sockets.
TSerwisTestowy::~TSerwisTestowy()
{
    const QList<QTcpSocket *> gniazda = FSerwer->findChildren<QTcpSocket *>();
    for (QTcpSocket *gniazdo : gniazda) {
        disconnect(gniazdo, nullptr, this, nullptr);
        gniazdo->abort();
    }
    delete FSerwer;
}

bool TSerwisTestowy::Dziala() const { return FSerwer->isListening(); }
quint16 TSerwisTestowy::Port() const { return FSerwer->serverPort(); }
QString TSerwisTestowy::Adres() const
{
    return (FTls ? QStringLiteral("https://127.0.0.1:%1/") : QStringLiteral("http://127.0.0.1:%1/")).arg(Port());
}

void TSerwisTestowy::UstawKonto(const QByteArray &login, const QByteArray &haslo)
{
    FLogin = login;
    FHaslo = haslo;
    // From now on, pliki.php wants these Basic credentials; registration stays open.
    FKontoUstawione = true;
}

QStringList TSerwisTestowy::Opisy() const
{
    QStringList opisy;
    for (const ZadanieHttp &z : FZadania)
        opisy.append(z.Opis());
    return opisy;
}

void TSerwisTestowy::DodajPlik(const QByteArray &katalog, const QByteArray &nazwa, const QByteArray &tresc)
{
    // An upload with the same catalogue and name later replaces this content.
    FPliki[katalog][nazwa] = tresc;
}

// Rules keep a count in Ile. Pierwsza skips a rule at 0 and Obsluz lowers only positive counts, so
// a negative count never runs out.
void TSerwisTestowy::Zerwij(const QByteArray &wzorzec, int ile) { FReguly.append({Regula::Zerwij, wzorzec, ile, 0, 0, {}}); }

void TSerwisTestowy::ZerwijWTrakcie(const QByteArray &wzorzec, int ile)
{
    FReguly.append({Regula::ZerwijWTrakcie, wzorzec, ile, 0, 0, {}});
}

void TSerwisTestowy::Opoznij(const QByteArray &wzorzec, int ms, int ile)
{
    FReguly.append({Regula::Opoznij, wzorzec, ile, ms, 0, {}});
}

void TSerwisTestowy::Wstrzymaj(const QByteArray &wzorzec, int ile)
{
    FReguly.append({Regula::Wstrzymaj, wzorzec, ile, 0, 0, {}});
}

void TSerwisTestowy::Przekieruj(const QByteArray &wzorzec, const QByteArray &dokad, int kod, int ile)
{
    FReguly.append({Regula::Przekieruj, wzorzec, ile, 0, kod, dokad});
}

void TSerwisTestowy::Odpowiedz(const QByteArray &wzorzec, int kod, const QByteArray &tresc, int ile)
{
    FReguly.append({Regula::Odpowiedz, wzorzec, ile, 0, kod, tresc});
}

void TSerwisTestowy::OdpowiedzBezHttp(const QByteArray &wzorzec, const QByteArray &bajty, int ile)
{
    FReguly.append({Regula::BezHttp, wzorzec, ile, 0, 0, bajty});
}

void TSerwisTestowy::OdpowiadajBezKonca(const QByteArray &wzorzec, BezKonca jak, int ms, int ile)
{
    // The mode travels in the rule's Kod field and is turned back into BezKonca in Obsluz.
    FReguly.append({Regula::Nieskonczona, wzorzec, ile, ms, int(jak), {}});
}

int TSerwisTestowy::Wstrzymane() const
{
    // Held, delayed and streaming connections are all counted as still owed an answer.
    return int(FWstrzymane.size() + FOpoznione.size() + FStrumienie.size());
}

void TSerwisTestowy::Zwolnij()
{
    // A copy is walked because answering can close a socket, and Rozlaczono then edits
    // FWstrzymane. Only connections held by Wstrzymaj are released; delays and streams go on.
    const auto wstrzymane = FWstrzymane;
    FWstrzymane.clear();
    for (const auto &[gniazdo, zadanie] : wstrzymane)
        OdpowiedzNormalnie(gniazdo, zadanie);
}

void TSerwisTestowy::NowePolaczenie()
{
    // Every pending connection is taken, and each gets an empty buffer that Czytaj looks up.
    while (QTcpSocket *gniazdo = FSerwer->nextPendingConnection()) {
        FBufory.insert(gniazdo, QByteArray());
        connect(gniazdo, &QTcpSocket::readyRead, this, [this, gniazdo] { Czytaj(gniazdo); });
        connect(gniazdo, &QTcpSocket::disconnected, this, [this, gniazdo] { Rozlaczono(gniazdo); });
    }
}

void TSerwisTestowy::Rozlaczono(QTcpSocket *gniazdo)
{
    // A connection that closed while an answer was still owed (delayed, streaming or held) adds
    // one to FPorzucone.
    bool czekalo = FOpoznione.remove(gniazdo);
    czekalo = FStrumienie.remove(gniazdo) || czekalo;
    for (qsizetype i = FWstrzymane.size() - 1; i >= 0; --i) {
        if (FWstrzymane.at(i).first == gniazdo) {
            FWstrzymane.removeAt(i);
            czekalo = true;
        }
    }
    if (czekalo)
        ++FPorzucone;
    FBufory.remove(gniazdo);
    // deleteLater, because this runs from the socket's own signal.
    gniazdo->deleteLater();
}

void TSerwisTestowy::Czytaj(QTcpSocket *gniazdo)
{
    auto bufor = FBufory.find(gniazdo);
    if (bufor == FBufory.end())
        return;
    bufor->append(gniazdo->readAll());
    ZadanieHttp zadanie;
    // An empty Cel means the headers are not in yet, so no rule can be matched.
    if (!Przetworz(*bufor, &zadanie)) {
        // Headers in, body still coming: only a rule that closes the
        // connection now takes the request so far.
        const Regula *r = zadanie.Cel.isEmpty() ? nullptr : Pierwsza(zadanie);
        // Only when the first matching rule is ZerwijWTrakcie is the partial body taken; otherwise
        // the code waits for more bytes.
        if (!r || r->Co != Regula::ZerwijWTrakcie)
            return;
        zadanie.Cialo = bufor->mid(bufor->indexOf("\r\n\r\n") + 4);
    }
    // One request a connection: every answer closes it.
    FBufory.erase(bufor);
    FZadania.append(zadanie);
    // The index is the request's position in FZadania.
    Q_EMIT Odebrano(int(FZadania.size() - 1));
    Obsluz(gniazdo, zadanie);
}

TSerwisTestowy::Regula *TSerwisTestowy::Pierwsza(const ZadanieHttp &zadanie)
{
    for (Regula &r : FReguly) {
        // An empty pattern matches every request; otherwise either the raw target or the Opis
        // label must contain it.
        if (r.Ile != 0
            && (r.Wzorzec.isEmpty() || zadanie.Cel.contains(r.Wzorzec)
                || zadanie.Opis().contains(QString::fromLatin1(r.Wzorzec))))
            return &r;
    }
    return nullptr;
}

void TSerwisTestowy::Obsluz(QTcpSocket *gniazdo, ZadanieHttp zadanie)
{
    if (Regula *regula = Pierwsza(zadanie)) {
        Regula &r = *regula;
        // The count drops before acting, so a rule set with ile 1 serves exactly one request.
        if (r.Ile > 0)
            --r.Ile;
        switch (r.Co) {
        case Regula::Zerwij:
        case Regula::ZerwijWTrakcie:
            gniazdo->disconnectFromHost();
            return;
        case Regula::Opoznij: {
            FOpoznione.insert(gniazdo);
            QPointer<QTcpSocket> wskaznik(gniazdo);
            QTimer::singleShot(r.Ms, this, [this, wskaznik, zadanie] {
                // QPointer catches a socket already deleted, and remove fails if Rozlaczono
                // already dropped it, so a closed connection gets no answer.
                if (wskaznik && FOpoznione.remove(wskaznik))
                    OdpowiedzNormalnie(wskaznik, zadanie);
            });
            return;
        }
        case Regula::Wstrzymaj:
            FWstrzymane.append({gniazdo, zadanie});
            return;
        case Regula::Przekieruj:
            Wyslij(gniazdo, r.Kod, QByteArray(), {{"Location", r.Tresc}});
            return;
        case Regula::Odpowiedz:
            Wyslij(gniazdo, r.Kod, r.Tresc);
            return;
        case Regula::BezHttp:
            gniazdo->write(r.Tresc);
            gniazdo->disconnectFromHost();
            return;
        case Regula::Nieskonczona:
            Strumien(gniazdo, BezKonca(r.Kod), r.Ms);
            return;
        }
    }
    OdpowiedzNormalnie(gniazdo, zadanie);
}

// Kapie promises 1000 bytes and sends one byte a tick. Cialo sends no length, in 64 KiB pieces.
// Naglowki never ends the headers, adding a 59-byte header line a tick.
void TSerwisTestowy::Strumien(QTcpSocket *gniazdo, BezKonca jak, int ms)
{
    QByteArray poczatek = "HTTP/1.1 200 OK\r\n";
    QByteArray kawalek;
    switch (jak) {
    case BezKonca::Kapie:
        poczatek += "Content-Type: text/html\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n";
        kawalek = "x";
        break;
    case BezKonca::Cialo:
        poczatek += "Content-Type: text/html\r\nConnection: close\r\n\r\n";
        kawalek = QByteArray(64 * 1024, 'x');
        break;
    case BezKonca::Naglowki:
        kawalek = "X-Dalej: " + QByteArray(50, 'n') + "\r\n";
        break;
    }
    FStrumienie.insert(gniazdo);
    gniazdo->write(poczatek);
    // The next piece goes only when the last one has left, so the server
    // holds little however fast or slowly the client reads.
    auto *zegar = new QTimer(gniazdo);
    zegar->start(ms);
    connect(zegar, &QTimer::timeout, gniazdo, [this, gniazdo, kawalek] {
        // A tick is skipped while more than four pieces wait unsent, for example 262144 bytes in
        // Cialo mode.
        if (!FStrumienie.contains(gniazdo) || gniazdo->state() != QAbstractSocket::ConnectedState
            || gniazdo->bytesToWrite() > 4 * kawalek.size())
            return;
        gniazdo->write(kawalek);
        FWyslaneBezKonca += kawalek.size();
    });
}

void TSerwisTestowy::OdpowiedzNormalnie(QTcpSocket *gniazdo, const ZadanieHttp &zadanie)
{
    // Registration answers FOdpowiedzRejestracji without any credential check.
    if (zadanie.Sciezka.endsWith("/rejestracja.php")) {
        Wyslij(gniazdo, 200, FOdpowiedzRejestracji);
        return;
    }
    if (!zadanie.Sciezka.endsWith("/pliki.php")) {
        Wyslij(gniazdo, 404, "Nie ma takiej strony");
        return;
    }
    QByteArray login, haslo;
    const bool sa = zadanie.Uwierzytelnienie(&login, &haslo);
    // Bad or missing credentials get status 200 with NOT_VALID_USER in the body, not 401.
    if (FKontoUstawione && (!sa || login != FLogin || haslo != FHaslo)) {
        Wyslij(gniazdo, 200, "NOT_VALID_USER");
        return;
    }
    const QByteArray katalog = zadanie.Katalog();
    if (katalog == "Glowny" || katalog == "Odsylacze" || katalog == "Usun") {
        // An upload to these catalogues needs a POST whose first part is named plik.
        if (zadanie.Metoda != "POST" || zadanie.Czesci.isEmpty() || zadanie.Czesci.first().Nazwa != "plik") {
            Wyslij(gniazdo, 400, "Brak pliku");
            return;
        }
        QByteArray nazwa = zadanie.Wartosc("newname");
        if (nazwa.isEmpty())
            nazwa = zadanie.Wartosc("newName");
        if (nazwa.isEmpty())
            nazwa = zadanie.Czesci.first().NazwaPliku;
        FPliki[katalog][nazwa] = zadanie.Czesci.first().Tresc;
        Wyslij(gniazdo, 200, "OK");
    } else if (katalog == "Sprawdz") {
        // Sprawdz looks only in the Odsylacze catalogue, by the filename query value.
        Wyslij(gniazdo, 200, FPliki.value("Odsylacze").contains(zadanie.Wartosc("filename")) ? "PLIK_VALID" : "BRAK");
    } else if (katalog == "serwisstan") {
        Wyslij(gniazdo, 200, FAktywny ? "SERWIS_AKTYWNY" : "SERWIS_WYLACZONY");
    } else if (katalog == "aktywujserwis" || katalog == "deaktywujserwis") {
        FAktywny = katalog == "aktywujserwis";
        Wyslij(gniazdo, 200, "OK");
    } else {
        Wyslij(gniazdo, 400, "Nieznany katalog");
    }
}

void TSerwisTestowy::Wyslij(QTcpSocket *gniazdo, int kod, const QByteArray &tresc,
                            const QList<QPair<QByteArray, QByteArray>> &naglowki)
{
    // Every answer names its length and Connection: close; extra headers follow the fixed ones.
    QByteArray odpowiedz = "HTTP/1.1 " + QByteArray::number(kod) + ' ' + Powod(kod) + "\r\n";
    odpowiedz += "Content-Type: text/html; charset=UTF-8\r\n";
    odpowiedz += "Content-Length: " + QByteArray::number(tresc.size()) + "\r\n";
    odpowiedz += "Connection: close\r\n";
    for (const auto &[k, v] : naglowki)
        odpowiedz += k + ": " + v + "\r\n";
    odpowiedz += "\r\n" + tresc;
    gniazdo->write(odpowiedz);
    // disconnectFromHost closes only after the written bytes have gone out.
    gniazdo->disconnectFromHost();
}

TZaufanieTestowe::TZaufanieTestowe() : FPoprzednia(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration tls = FPoprzednia;
    tls.addCaCertificate(TSerwisTestowy::Certyfikat());
    QSslConfiguration::setDefaultConfiguration(tls);
}

TZaufanieTestowe::~TZaufanieTestowe()
{
    QSslConfiguration::setDefaultConfiguration(FPoprzednia);
}

TPosrednikTestowy::TPosrednikTestowy(const TSerwisTestowy &serwis) : FPoprzedni(QNetworkProxy::applicationProxy())
{
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), serwis.Port()));
}

TPosrednikTestowy::~TPosrednikTestowy()
{
    QNetworkProxy::setApplicationProxy(FPoprzedni);
}
