#include "publish/rdzen/KlientSerwisu.h"

#include "publish/rdzen/PlikiSerwisu.h"
#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUuid>

#include <cmath>
#include <limits>
#include <memory>

namespace KomunikatSerwisu {
QString BladLogowania() { return QStringLiteral("Błąd logowania"); }
QString BladPrzesylania() { return QStringLiteral("Wystąpił błąd z przesyłaniem danych na serwer!"); }
QString NazwaKontaZajeta()
{
    return QStringLiteral("Nazwa konta jest już zajęta. Zmień nazwę i spróbuj ponownie!");
}
QString StronaPublikowana() { return QStringLiteral("Strona jest aktualnie publikowana w sieci Internet"); }
QString StronaNiePublikowana() { return QStringLiteral("Strona nie jest aktualnie publikowana w sieci Internet"); }
}  // namespace KomunikatSerwisu

namespace {

bool Zawiera(const QByteArray &odpowiedz, const char *znacznik) { return odpowiedz.contains(znacznik); }

// A value of the account form: no blanks or control characters at its ends.
QString Przytnij(const QString &tekst)
{
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && tekst.at(poczatek).unicode() <= 0x20)
        ++poczatek;
    while (koniec > poczatek && tekst.at(koniec - 1).unicode() <= 0x20)
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

// The file name of a form part in its header: code page 1250, with the
// characters that would end the quoted text encoded as a browser does.
QByteArray NazwaWNaglowku(const QString &nazwa)
{
    QByteArray bajty;
    Kodowanie::DoCp1250(nazwa, &bajty);
    bajty.replace('"', "%22");
    bajty.replace('\r', "%0D");
    bajty.replace('\n', "%0A");
    return bajty;
}

// A redirect is followed only to the same server, never from https to http.
bool DozwolonePrzekierowanie(const QUrl &z, const QUrl &na)
{
    const QUrl cel = z.resolved(na);
    if (cel.host().compare(z.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString schemat = z.scheme().toLower();
    const QString nowy = cel.scheme().toLower();
    if (nowy == schemat)
        return cel.port(0) == z.port(0);
    return schemat == QLatin1String("http") && nowy == QLatin1String("https");
}

QString PrzekierowanieBezKonca()
{
    return QStringLiteral("Serwer wciąż przekierowuje żądanie, zamiast na nie odpowiedzieć.");
}

// An upload goes to the one address it was made for: a redirect is refused.
QString PrzekierowanaWysylka(const QUrl &cel)
{
    return QStringLiteral("Serwer zamiast przyjąć plik przekierował go na inny adres")
        + (cel.isEmpty() ? QString() : QStringLiteral(" (") + cel.toString() + QLatin1Char(')'))
        + QLatin1Char('.');
}

QString OpisBledu(QNetworkReply::NetworkError blad, const QString &tekst)
{
    switch (blad) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Serwer odmówił połączenia.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Serwer zerwał połączenie.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Nie znaleziono serwera.");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("Serwer nie odpowiada.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Nie udało się nawiązać bezpiecznego połączenia z serwerem.");
    case QNetworkReply::TooManyRedirectsError:
        return PrzekierowanieBezKonca();
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Serwer przekierował żądanie na niedozwolony adres.");
    default:
        return QStringLiteral("Błąd połączenia z serwerem (") + tekst + QStringLiteral(").");
    }
}

// A request body that can be read once only. The network layer would
// silently send a buffered body again when a connection drops before the
// answer; with this one it cannot, so every attempt is one request on the
// wire and a lost answer is an error that the operation handles itself.
class TCialoJednorazowe final : public QIODevice
{
public:
    // `przed`, then the file's bytes (when given), then `po`.
    TCialoJednorazowe(const QByteArray &przed, QFile *plik, const QByteArray &po, QObject *rodzic)
        : QIODevice(rodzic), FPrzed(przed), FPlik(plik), FPo(po),
          FRozmiar(przed.size() + (plik ? plik->size() : 0) + po.size())
    {
        if (FPlik)
            FPlik->setParent(this);
        open(QIODevice::ReadOnly);
    }

    qint64 Rozmiar() const { return FRozmiar; }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return FRozmiar - FPrzeczytane + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return FPrzeczytane >= FRozmiar && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *dane, qint64 ile) override
    {
        qint64 razem = 0;
        while (razem < ile && FPrzeczytane < FRozmiar) {
            const qint64 wPlik = FPlik ? FPlik->size() : 0;
            qint64 n = 0;
            if (FPrzeczytane < FPrzed.size()) {
                n = qMin(ile - razem, qint64(FPrzed.size()) - FPrzeczytane);
                memcpy(dane + razem, FPrzed.constData() + FPrzeczytane, size_t(n));
            } else if (FPrzeczytane < FPrzed.size() + wPlik) {
                n = FPlik->read(dane + razem, qMin(ile - razem, FPrzed.size() + wPlik - FPrzeczytane));
                if (n <= 0)
                    return razem > 0 ? razem : -1;  // the file shrank or cannot be read
            } else {
                const qint64 od = FPrzeczytane - FPrzed.size() - wPlik;
                n = qMin(ile - razem, qint64(FPo.size()) - od);
                memcpy(dane + razem, FPo.constData() + od, size_t(n));
            }
            razem += n;
            FPrzeczytane += n;
        }
        return razem;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray FPrzed;
    QFile *FPlik;
    QByteArray FPo;
    qint64 FRozmiar;
    qint64 FPrzeczytane = 0;
};

QNetworkReply *PostJednorazowy(QNetworkAccessManager *siec, QNetworkRequest zadanie, TCialoJednorazowe *cialo)
{
    zadanie.setHeader(QNetworkRequest::ContentLengthHeader, cialo->Rozmiar());
    zadanie.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply *odpowiedz = siec->post(zadanie, cialo);
    cialo->setParent(odpowiedz);
    return odpowiedz;
}

}  // namespace

int BX_LimityKlienta::TerminDla(qint64 bajtyCiala) const
{
    const double megabajty = double(qMax<qint64>(bajtyCiala, 0)) / (1024.0 * 1024.0);
    const double ms = double(TerminMs) + std::ceil(megabajty * double(TerminNaMBMs));
    return ms < double(std::numeric_limits<int>::max()) ? int(ms) : std::numeric_limits<int>::max();
}

void TZadanieSerwisu::Potem(QObject *kontekst, std::function<void(const BX_WynikZadania &)> f)
{
    connect(this, &TZadanieSerwisu::Koniec, kontekst, [f = std::move(f)](const BX_WynikZadania &w) { f(w); });
}

TKlientSerwisu::TKlientSerwisu(const BX_UstawieniaSerwisu &ustawienia, QObject *rodzic)
    : QObject(rodzic), FUstawienia(ustawienia), FAdresy(ustawienia.AdresSerwisu),
      FSiec(new QNetworkAccessManager(this)), FBladAdresu(BladAdresuSerwisu(ustawienia.AdresSerwisu))
{
    // Cookies are neither kept nor sent, and no credentials are remembered:
    // every request says so itself (Wyslij).
}

TKlientSerwisu::~TKlientSerwisu()
{
    // Requests in flight end without a word: their tasks go with the client.
    const QList<QNetworkReply *> wToku = FWToku;
    FWToku.clear();
    for (QNetworkReply *odpowiedz : wToku) {
        disconnect(odpowiedz, nullptr, this, nullptr);
        odpowiedz->disconnect();
        odpowiedz->abort();
    }
    delete FSiec;
    FSiec = nullptr;
}

void TKlientSerwisu::UstawKonto(const QString &login, const QString &haslo)
{
    FLogin = login;
    FHaslo = haslo;
    FKontoUstawione = true;
}

void TKlientSerwisu::Przerwij()
{
    FPrzerwany = true;
    const QList<QNetworkReply *> wToku = FWToku;
    for (QNetworkReply *odpowiedz : wToku) {
        odpowiedz->setProperty("przerwane", true);
        odpowiedz->abort();
    }
}

TZadanieSerwisu *TKlientSerwisu::Nowe(Rodzaj rodzaj, const QUrl &adres)
{
    auto *zadanie = new TZadanieSerwisu(rodzaj, this);
    zadanie->FAdres = adres;
    return zadanie;
}

TZadanieSerwisu *TKlientSerwisu::WyslijPlik(const QUrl &adres, const QString &sciezka, const QString &katalog)
{
    TZadanieSerwisu *zadanie = Nowe(Rodzaj::Wysylka, adres);
    zadanie->FSciezka = sciezka;
    zadanie->FKatalog = katalog;
    Proba(zadanie);
    return zadanie;
}

TZadanieSerwisu *TKlientSerwisu::SprawdzPlik(const QString &nazwa)
{
    TZadanieSerwisu *zadanie = Nowe(Rodzaj::Sprawdzenie, FAdresy.Sprawdz(nazwa));
    Proba(zadanie);
    return zadanie;
}

TZadanieSerwisu *TKlientSerwisu::UtworzKonto(const DaneKonta &dane)
{
    TZadanieSerwisu *zadanie = Nowe(Rodzaj::Konto, FAdresy.Rejestracja());
    zadanie->FCialo = CialoFormularza(dane);
    Proba(zadanie);
    return zadanie;
}

TZadanieSerwisu *TKlientSerwisu::Zapytaj(BX_ZapytanieSerwisu zapytanie)
{
    QUrl adres;
    switch (zapytanie) {
    case BX_ZapytanieSerwisu::Stan:
        adres = FAdresy.SerwisStan();
        break;
    case BX_ZapytanieSerwisu::Wlacz:
        adres = FAdresy.AktywujSerwis();
        break;
    case BX_ZapytanieSerwisu::Wylacz:
        adres = FAdresy.DeaktywujSerwis();
        break;
    }
    TZadanieSerwisu *zadanie = Nowe(Rodzaj::Zapytanie, adres);
    zadanie->FZapytanie = zapytanie;
    Proba(zadanie);
    return zadanie;
}

QByteArray TKlientSerwisu::CialoFormularza(const DaneKonta &d)
{
    const std::pair<const char *, const QString *> pola[] = {
        {"FOLDER", &d.Folder},   {"NAME", &d.Nazwisko},         {"EMAIL", &d.EMail},
        {"PASS", &d.Haslo},      {"RODZINA", &d.Rodzina},       {"MIEJSCOWOSC", &d.Miejscowosc},
        {"WOJ", &d.Wojewodztwo}, {"PANSTWO", &d.Panstwo},       {"ID_PROGRAM", &d.IdProgramu},
    };
    QByteArray cialo;
    for (const auto &[klucz, wartosc] : pola) {
        if (!cialo.isEmpty())
            cialo.append('&');
        cialo.append(klucz).append('=').append(Przytnij(*wartosc).toUtf8().toPercentEncoding());
    }
    return cialo;
}

QNetworkReply *TKlientSerwisu::Wyslij(TZadanieSerwisu *zadanie, QString *blad)
{
    // Checked before anything else: the account must not leave in clear text.
    if (!FBladAdresu.isEmpty()) {
        *blad = FBladAdresu;
        return nullptr;
    }
    if (!zadanie->FAdres.isValid() || zadanie->FAdres.isEmpty()) {
        *blad = QStringLiteral("Nieprawidłowy adres lub nazwa pliku.");
        return nullptr;
    }
    QNetworkRequest zadanieHttp(zadanie->FAdres);
    zadanieHttp.setRawHeader("User-Agent", "Mozilla/4.0 (compatible; Clever Internet Suite 6.2)");
    zadanieHttp.setRawHeader("Accept", "*/*");
    zadanieHttp.setRawHeader("Connection", "close");
    zadanieHttp.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    zadanieHttp.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    zadanieHttp.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    zadanieHttp.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    if (zadanie->FRodzaj != Rodzaj::Konto && FKontoUstawione) {
        QByteArray dane;
        Kodowanie::DoCp1250(FLogin + QLatin1Char(':') + FHaslo, &dane);
        zadanieHttp.setRawHeader("Authorization", "Basic " + dane.toBase64());
    }

    switch (zadanie->FRodzaj) {
    case Rodzaj::Wysylka: {
        const QFileInfo info(zadanie->FSciezka);
        auto plik = std::make_unique<QFile>();
        // Sent in pieces as it is read: any size. What goes is what the
        // open judged.
        const QString powod = OtworzDoOdczytu(*plik, zadanie->FSciezka, {ZasadyOdczytu::BezLimitu, zadanie->FKatalog});
        if (!powod.isEmpty()) {
            *blad = QStringLiteral("Nie można odczytać pliku ") + zadanie->FSciezka + QStringLiteral(" (") + powod
                + QStringLiteral(").");
            return nullptr;
        }
        // Uploads are never redirected and never answered from a cache.
        zadanieHttp.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        zadanieHttp.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        zadanieHttp.setRawHeader("Cache-Control", "no-cache");
        zadanieHttp.setRawHeader("Pragma", "no-cache");

        // A multipart form with the one file part "plik".
        const QByteArray granica = "----------Velmora" + QUuid::createUuid().toByteArray(QUuid::Id128);
        const QByteArray przed = "--" + granica + "\r\n"
            + "Content-Disposition: form-data; name=\"plik\"; filename=\"" + NazwaWNaglowku(info.fileName())
            + "\"\r\n"
            + "Content-Type: application/octet-stream\r\n\r\n";
        const QByteArray po = "\r\n--" + granica + "--\r\n";
        auto *cialo = new TCialoJednorazowe(przed, plik.release(), po, nullptr);
        zadanieHttp.setHeader(QNetworkRequest::ContentTypeHeader, "multipart/form-data; boundary=" + granica);
        return PostJednorazowy(FSiec, zadanieHttp, cialo);
    }
    case Rodzaj::Konto: {
        zadanieHttp.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::UserVerifiedRedirectPolicy);
        zadanieHttp.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
        auto *cialo = new TCialoJednorazowe(zadanie->FCialo, nullptr, QByteArray(), nullptr);
        return PostJednorazowy(FSiec, zadanieHttp, cialo);
    }
    case Rodzaj::Sprawdzenie:
    case Rodzaj::Zapytanie:
        zadanieHttp.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::UserVerifiedRedirectPolicy);
        return FSiec->get(zadanieHttp);
    }
    return nullptr;
}

void TKlientSerwisu::Proba(TZadanieSerwisu *zadanie)
{
    ++zadanie->FWynik.Proby;
    if (FPrzerwany) {
        PoProbie(zadanie, QString(), 0, QByteArray(), true);
        return;
    }
    QString niewyslane;
    QNetworkReply *odpowiedz = Wyslij(zadanie, &niewyslane);
    if (!odpowiedz) {
        PoProbie(zadanie, niewyslane, 0, QByteArray(), false);
        return;
    }
    FWToku.append(odpowiedz);

    // Why the attempt was cut short (empty: it was not), and the answer's
    // body as it comes, never longer than the cap.
    auto powod = std::make_shared<QString>();
    auto tresc = std::make_shared<QByteArray>();
    const BX_LimityKlienta limity = FLimity;
    auto przerwij = [odpowiedz, powod](const QString &dlaczego) {
        if (powod->isEmpty())
            *powod = dlaczego;
        odpowiedz->abort();
    };

    // The watch over a stalled transfer: any progress starts it again.
    auto *zegar = new QTimer(odpowiedz);
    zegar->setSingleShot(true);
    zegar->start(limity.BezczynnoscMs);
    auto odnow = [zegar, limity] { zegar->start(limity.BezczynnoscMs); };
    connect(odpowiedz, &QNetworkReply::uploadProgress, zegar, [zadanie, odnow](qint64 wyslano, qint64 razem) {
        odnow();
        Q_EMIT zadanie->PostepWysylania(wyslano, razem);
    });
    connect(odpowiedz, &QNetworkReply::downloadProgress, zegar, odnow);
    connect(odpowiedz, &QNetworkReply::metaDataChanged, zegar, odnow);
    connect(zegar, &QTimer::timeout, odpowiedz, [przerwij] {
        przerwij(QStringLiteral("Serwer nie odpowiada (przekroczony czas oczekiwania)."));
    });

    // The deadline of the whole attempt, which no trickle of bytes puts off.
    const qint64 cialo = odpowiedz->request().header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const int termin = limity.TerminDla(cialo);
    auto *koniecCzasu = new QTimer(odpowiedz);
    koniecCzasu->setSingleShot(true);
    koniecCzasu->start(termin);
    connect(koniecCzasu, &QTimer::timeout, odpowiedz, [przerwij, termin] {
        przerwij(QStringLiteral("Serwer nie zakończył odpowiedzi w wyznaczonym czasie (%1 s).")
                     .arg((qint64(termin) + 999) / 1000));
    });

    // The answer is read as it comes and may not outgrow the cap: the
    // service's answers are short, an endless one must not fill the memory.
    const qint64 najwiecej = limity.NajwiekszaOdpowiedz;
    const QString zaDluga = QStringLiteral("Odpowiedź serwera jest dłuższa niż %1 KB, więc nie pochodzi z serwisu.")
                                .arg((najwiecej + 1023) / 1024);
    connect(odpowiedz, &QNetworkReply::metaDataChanged, odpowiedz, [odpowiedz, przerwij, najwiecej, zaDluga] {
        const QVariant dlugosc = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
        if (dlugosc.isValid() && dlugosc.toLongLong() > najwiecej)
            przerwij(zaDluga);
    });
    connect(odpowiedz, &QNetworkReply::readyRead, odpowiedz, [odpowiedz, przerwij, tresc, najwiecej, zaDluga] {
        tresc->append(odpowiedz->read(najwiecej + 1 - tresc->size()));
        if (tresc->size() > najwiecej) {
            tresc->clear();
            przerwij(zaDluga);
        }
    });

    // Compared with the address asked for: the reply's own one already names the new place.
    const QUrl adres = zadanie->FAdres;
    auto przekierowania = std::make_shared<int>(0);
    connect(odpowiedz, &QNetworkReply::redirected, odpowiedz,
            [odpowiedz, przerwij, tresc, adres, przekierowania](const QUrl &cel) {
        if (DozwolonePrzekierowanie(adres, cel)) {
            ++*przekierowania;
            tresc->clear();
            Q_EMIT odpowiedz->redirectAllowed();
        } else {
            przerwij(QStringLiteral("Serwer przekierował żądanie na inny adres (") + cel.toString()
                     + QStringLiteral(")."));
        }
    });
    const bool wysylka = zadanie->FRodzaj == Rodzaj::Wysylka;
    connect(odpowiedz, &QNetworkReply::finished, this,
            [this, zadanie, odpowiedz, zegar, koniecCzasu, powod, tresc, przekierowania, wysylka, adres] {
        zegar->stop();
        koniecCzasu->stop();
        FWToku.removeAll(odpowiedz);
        odpowiedz->deleteLater();
        const bool przerwane = odpowiedz->property("przerwane").toBool();
        const int kod = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QString blad = *powod;
        QByteArray cialoOdpowiedzi;
        if (blad.isEmpty()) {
            cialoOdpowiedzi = *tresc;
            if (odpowiedz->isOpen())
                cialoOdpowiedzi.append(odpowiedz->readAll());
        }
        const bool przekierowanie = kod >= 300 && kod < 400;
        // The network layer sends a request again when its connection closed
        // before the answer (or brought no HTTP answer), or to follow a
        // redirect; a body read once cannot go again, and it says so
        // whichever it was. Without a redirect status the connection dropped.
        QNetworkReply::NetworkError bladSieci = odpowiedz->error();
        if (bladSieci == QNetworkReply::ContentReSendError && !przekierowanie)
            bladSieci = QNetworkReply::RemoteHostClosedError;
        const bool bezOdpowiedzi = kod < 200 || przekierowanie;
        // Followed redirects that led to no answer: the network layer ends
        // such a loop with no error at all, or with the redirect's status;
        // where the request then failed (the connection refused or closed),
        // that failure is the reason.
        if (blad.isEmpty()
            && (bladSieci == QNetworkReply::TooManyRedirectsError || (*przekierowania > 0 && bezOdpowiedzi)))
            blad = bladSieci == QNetworkReply::NoError ? PrzekierowanieBezKonca()
                                                       : OpisBledu(bladSieci, odpowiedz->errorString());
        // A redirected upload: an answer with a redirect status.
        if (blad.isEmpty() && wysylka && przekierowanie) {
            const QUrl cel = odpowiedz->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            blad = PrzekierowanaWysylka(cel.isEmpty() ? cel : adres.resolved(cel));
        }
        if (blad.isEmpty() && kod != 0 && (kod < 200 || kod > 299))
            blad = QStringLiteral("Serwer odpowiedział kodem %1.").arg(kod);
        if (blad.isEmpty() && bladSieci != QNetworkReply::NoError)
            blad = OpisBledu(bladSieci, odpowiedz->errorString());
        if (blad.isEmpty() && kod == 0)
            blad = QStringLiteral("Serwer nie przysłał odpowiedzi.");
        // The next step runs from the event loop, not inside the reply's signal.
        QMetaObject::invokeMethod(
            this,
            [this, zadanie, blad, kod, cialoOdpowiedzi, przerwane] {
                PoProbie(zadanie, blad, kod, cialoOdpowiedzi, przerwane);
            },
            Qt::QueuedConnection);
    });
}

void TKlientSerwisu::PoProbie(TZadanieSerwisu *zadanie, const QString &blad, int kod, const QByteArray &odpowiedz,
                              bool przerwane)
{
    BX_WynikZadania &w = zadanie->FWynik;
    w.KodHttp = kod;
    w.Odpowiedz = odpowiedz;
    w.Blad = blad;
    w.Wynik = false;
    if (przerwane) {
        w.Przerwane = true;
        w.Blad = QStringLiteral("Przerwano.");
        Zakoncz(zadanie);
        return;
    }
    const bool pierwsza = w.Proby == 1;
    // A request that cannot be made to this address is not tried again.
    const bool adresPoprawny = FBladAdresu.isEmpty() && zadanie->FAdres.isValid() && !zadanie->FAdres.isEmpty();

    switch (zadanie->FRodzaj) {
    case Rodzaj::Wysylka:
        if (blad.isEmpty()) {
            w.Odmowa = Zawiera(odpowiedz, ZnacznikSerwisu::NiewlasciwyUzytkownik);
            w.Wynik = !w.Odmowa;
            if (w.Odmowa)
                w.Komunikaty.append(KomunikatSerwisu::BladLogowania());
        } else if (pierwsza && adresPoprawny) {
            Proba(zadanie);
            return;
        } else {
            w.Komunikaty.append(KomunikatSerwisu::BladPrzesylania());
        }
        // The first attempt failed with an error and so does the whole upload.
        if (!w.Wynik && w.Proby == 2)
            w.Komunikaty.append(KomunikatSerwisu::BladPrzesylania());
        break;
    case Rodzaj::Sprawdzenie:
        if (blad.isEmpty()) {
            w.Wynik = Zawiera(odpowiedz, ZnacznikSerwisu::PlikIstnieje);
        } else if (pierwsza && adresPoprawny) {
            Proba(zadanie);
            return;
        }
        break;
    case Rodzaj::Konto:
        if (!blad.isEmpty())
            break;
        if (Zawiera(odpowiedz, ZnacznikSerwisu::KontoIstnieje)) {
            w.Konto = BX_OdpowiedzKonta::JuzIstnieje;
            w.NazwaKonta = PobierzFolder(Kodowanie::ZCp1250(odpowiedz));
        } else if (Zawiera(odpowiedz, ZnacznikSerwisu::NazwaZajeta)) {
            w.Konto = BX_OdpowiedzKonta::NazwaZajeta;
            w.Komunikaty.append(KomunikatSerwisu::NazwaKontaZajeta());
        } else if (Zawiera(odpowiedz, ZnacznikSerwisu::KontoUtworzone)) {
            w.Konto = BX_OdpowiedzKonta::Utworzone;
            w.Wynik = true;
        }
        break;
    case Rodzaj::Zapytanie:
        if (!blad.isEmpty())
            break;
        if (Zawiera(odpowiedz, ZnacznikSerwisu::NiewlasciwyUzytkownik)) {
            w.Odmowa = true;
            w.Komunikaty.append(KomunikatSerwisu::BladLogowania());
        } else if (zadanie->FZapytanie == BX_ZapytanieSerwisu::Stan) {
            w.Wynik = Zawiera(odpowiedz, ZnacznikSerwisu::SerwisAktywny);
            w.Komunikaty.append(w.Wynik ? KomunikatSerwisu::StronaPublikowana()
                                        : KomunikatSerwisu::StronaNiePublikowana());
        } else {
            w.Wynik = true;
        }
        break;
    }
    Zakoncz(zadanie);
}

void TKlientSerwisu::Zakoncz(TZadanieSerwisu *zadanie)
{
    QMetaObject::invokeMethod(
        zadanie,
        [zadanie] {
            zadanie->FZakonczone = true;
            Q_EMIT zadanie->Koniec(zadanie->FWynik);
            zadanie->deleteLater();
        },
        Qt::QueuedConnection);
}
