// TPublikacja (publish/rdzen/Publikacja.h): the run, its steps, the document
// pages and the files written for the service. The six sections are in
// Publikacja_Sekcje.cpp.

#include "publish/rdzen/Publikacja.h"

#include "publish/rdzen/KlientSerwisu.h"
#include "publish/rdzen/PlikiSerwisu.h"
#include "store/Funkcjegeo.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <functional>
#include <utility>

namespace {

// Example: "a.txt" with "brak miejsca" gives "a.txt (brak miejsca)", and with an empty reason just
// "a.txt".
QString ZPowodem(const QString &tekst, const QString &powod)
{
    return powod.isEmpty() ? tekst : tekst + QStringLiteral(" (") + powod + QLatin1Char(')');
}

}  // namespace

QString TPublikacja::SprawdzRozmiar(const BX_OpcjePublikacji &opcje, BX_RozmiarKatalogu *rozmiar)
{
    // The measurement is handed back even when it is over the limit, so the caller can show how
    // large the folder is.
    const BX_RozmiarKatalogu pomiar = ObliczRozmiarKatalogu({opcje.KatalogDanych, opcje.Zakresy, nullptr});
    if (rozmiar)
        *rozmiar = pomiar;
    if (pomiar.WszystkoMB() > NajwiekszyRozmiarMB)
        return QStringLiteral("Rozmiar katalogu do publikacji jest większy niż 50 MB");
    return QString();
}

TPublikacja::TPublikacja(const BX_OpcjePublikacji &opcje, QObject *rodzic)
    : QObject(rodzic), FOpcje(opcje)
{
}

TPublikacja::~TPublikacja()
{
    const bool trwa = Trwa();
    // The run's coroutine goes first, with every wait it is in; then the
    // request it waited for is dropped (its end reaches no one).
    FPrzebieg = TKrok();
    // The client comes from the options, so after ending its requests the stop flag is cleared
    // again for whoever uses it next.
    if (trwa && FKlient) {
        FKlient->Przerwij();
        FKlient->Wznow();
    }
}

void TPublikacja::Start()
{
    // A run starts once; later calls do nothing. The client is taken from the options only here.
    if (FStart)
        return;
    FStart = true;
    FKlient = FOpcje.Klient;
    FPrzebieg = Calosc();
    // Runs Calosc up to its first wait; everything after goes on from the event loop.
    FPrzebieg.Uruchom();
}

void TPublikacja::Zatrzymaj()
{
    // Stop only raises the flag and ends requests in flight; the steps notice it through
    // Zatrzymany() and Przerwane and return false, and Calosc then settles the state.
    if (!Trwa() || FWynik.Zatrzymano)
        return;
    FWynik.Zatrzymano = true;
    if (FKlient)
        FKlient->Przerwij();
}

TKrok TPublikacja::Calosc()
{
    bool wyslano = false;
    try {
        // An exception from any nested step is rethrown here by co_await and becomes the run's
        // error, so it never reaches the event loop.
        wyslano = co_await Przebieg();
    } catch (const std::exception &e) {
        Blad(QStringLiteral("Nieoczekiwany błąd: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Blad(QStringLiteral("Nieoczekiwany błąd."));
    }
    // An earlier Blad has already moved Stan away from Trwa, so an error keeps its own state and
    // reason. Any other false result ends as Przerwano.
    if (FWynik.Stan == StanPublikacji::Trwa)
        FWynik.Stan = wyslano && !Zatrzymany() ? StanPublikacji::Wyslano : StanPublikacji::Przerwano;
    Zakoncz();
    co_return wyslano;
}

void TPublikacja::Zakoncz()
{
    // Reported from the event loop, once the run's coroutine has ended, so
    // whoever hears it may delete the run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The coroutine is destroyed here, from the queued call, because Calosc is still
            // running when it calls Zakoncz and cannot destroy itself.
            FPrzebieg = TKrok();
            if (FKlient)
                FKlient->Wznow();
            Q_EMIT Zakonczono(FWynik);
        },
        Qt::QueuedConnection);
}

TKrok TPublikacja::Przebieg()
{
    if (!FKlient)
        co_return Blad(QStringLiteral("Brak połączenia z serwisem."));
    // Clears a stop left over from an earlier run, before any request of this one.
    FKlient->Wznow();
    // The checks run in order before any upload. Each Blad records the reason and returns false,
    // which ends the run.
    if (FOpcje.KatalogDanych.isEmpty() || FOpcje.KatalogTemp.isEmpty())
        co_return Blad(QStringLiteral("Nie jest otwarty żaden plik danych."));
    if (!FKlient->BladAdresu().isEmpty())
        co_return Blad(FKlient->BladAdresu());
    const QString zaDuzy = SprawdzRozmiar(FOpcje);
    if (!zaDuzy.isEmpty())
        co_return Blad(zaDuzy);
    if (!QDir().mkpath(FOpcje.KatalogTemp))
        co_return Blad(QStringLiteral("Nie można utworzyć folderu: ") + FOpcje.KatalogTemp);

    // The steps in order, each with the overall progress after it (-1: as
    // the step left it).
    const QList<std::pair<std::function<TKrok()>, int>> kroki = {
        {[this] { return PunktZatrzymania(); }, 0},
        {[this] { return Krok(QStringLiteral("Aktualności"), PublikujAktualnosci()); }, 100},
        {[this] { return Krok(QStringLiteral("Kalendarium"), PublikujKalendarium()); }, 200},
        {[this] { return Krok(QStringLiteral("Ciekawostki"), PublikujCiekawostki()); }, 300},
        {[this] { return Krok(QStringLiteral("Biogramy"), PublikujBiogramy()); }, -1},
        {[this] { return PunktZatrzymania(); }, 400},
        {[this] {
             return StronaDokumentu(QStringLiteral("Velmora"), QStringLiteral("historia.rvf"),
                                    QStringLiteral("historia.html"));
         },
         500},
        {[this] {
             return StronaDokumentu(QStringLiteral("Kontakt"), QStringLiteral("kontakt.rvf"),
                                    QStringLiteral("kontakt.html"));
         },
         600},
        {[this] { return UstawieniaPhp(); }, -1},
        {[this] { return PunktZatrzymania(); }, -1},
        {[this] { return Krok(QStringLiteral("Odsyłacze"), PublikujOdsylacze()); }, 700},
        {[this] { return PunktZatrzymania(); }, -1},
        {[this] { return Krok(QStringLiteral("Fotogalerie"), PublikujFotogalerie()); }, 800},
        {[this] { return PlikiOk(); }, PostepKoniec},
    };
    for (const auto &krok : kroki) {
        // Each lambda creates its step only when the loop reaches it. The step stays suspended
        // until this co_await, so its topic is emitted just as it runs.
        const bool dalej = co_await krok.first();
        if (!dalej)
            co_return false;
        // -1 leaves the progress bar at whatever value it held after that step.
        if (krok.second >= 0)
            UstawPostep(krok.second);
    }
    co_return true;
}

TKrok TPublikacja::Krok(QString tytul, TKrok krok)
{
    // The inner step was created by the caller but does nothing until the co_await below, so the
    // topic shows before its work begins.
    Q_EMIT Temat(tytul);
    Q_EMIT Element(QString());
    co_return co_await krok;
}

TKrok TPublikacja::PunktZatrzymania()
{
    // Lets queued events such as a Stop press be handled first, so a stop made during a long
    // section is seen here.
    co_await Oddaj(this);
    co_return !Zatrzymany();
}

TKrok TPublikacja::Wyslij(QUrl adres, QString sciezka, QString katalog, QString *powod)
{
    // After a stop no new request is started.
    if (Zatrzymany())
        co_return false;
    TZadanieSerwisu *zadanie = FKlient->WyslijPlik(adres, sciezka, katalog);
    // The connection lasts as long as the task, which deletes itself when it ends.
    connect(zadanie, &TZadanieSerwisu::PostepWysylania, this, &TPublikacja::PostepWysylania);
    const BX_WynikZadania wynik = co_await CzekajNa(zadanie, this);
    // A stopped request shows nothing and records nothing.
    if (wynik.Przerwane || Zatrzymany())
        co_return false;
    if (wynik.Wynik) {
        ++FWynik.Przeslane;
        co_return true;
    }
    // Each attempt adds its message; the user hears each message once, the
    // last one with the file and why.
    QStringList komunikaty = wynik.Komunikaty;
    // Example: two failed attempts each add the transfer message, which is left once. A refused
    // second attempt gives the login message, then the transfer message; the details go with the
    // last message only.
    komunikaty.removeDuplicates();
    const QString przyczyna = wynik.Blad.isEmpty() && wynik.Odmowa
        ? QStringLiteral("Serwis nie przyjął nazwy konta lub hasła.")
        : wynik.Blad;
    const QString szczegoly = QStringLiteral("Plik: ") + QFileInfo(sciezka).fileName()
        + (przyczyna.isEmpty() ? QString() : QStringLiteral("\nPowód: ") + przyczyna);
    for (qsizetype i = 0; i < komunikaty.size(); ++i)
        Q_EMIT Komunikat(komunikaty.at(i), i + 1 == komunikaty.size() ? szczegoly : QString());
    // A refusal may carry no Blad, so the caller gets the login message instead of an empty
    // reason.
    if (powod)
        *powod = wynik.Odmowa ? KomunikatSerwisu::BladLogowania() : wynik.Blad;
    co_return false;
}

TKrok TPublikacja::WyslijBezPrzerywania(QUrl adres, QString sciezka)
{
    QString powod;
    const bool wyslano = co_await Wyslij(adres, sciezka, QString(), &powod);
    if (wyslano)
        co_return true;
    if (Zatrzymany())
        co_return false;
    // The failed file goes into Nieprzeslane with its reason, and the run continues, returning
    // true, unless it was stopped.
    Nieprzeslany(QFileInfo(sciezka).fileName(), powod);
    co_return true;
}

TKrok TPublikacja::Sprawdz(QString nazwa, bool *jest)
{
    *jest = false;
    if (Zatrzymany())
        co_return false;
    const BX_WynikZadania wynik = co_await CzekajNa(FKlient->SprawdzPlik(nazwa), this);
    if (wynik.Przerwane || Zatrzymany())
        co_return false;
    *jest = wynik.Wynik;
    co_return true;
}

bool TPublikacja::Blad(const QString &powod)
{
    // Only the first error is kept, and it keeps its reason. The return of false lets callers
    // write co_return Blad(...).
    if (FWynik.Stan == StanPublikacji::Trwa) {
        FWynik.Stan = StanPublikacji::Blad;
        FWynik.Powod = powod;
    }
    return false;
}

bool TPublikacja::BladZapisu(const QString &sciezka, const QString &powod)
{
    return Blad(ZPowodem(QStringLiteral("Nie można zapisać pliku: ") + sciezka, powod));
}

void TPublikacja::Nieprzeslany(const QString &nazwa, const QString &powod)
{
    FWynik.Nieprzeslane.append(ZPowodem(nazwa, powod));
}

void TPublikacja::UstawPostep(int wartosc)
{
    Q_EMIT Postep(wartosc);
}

void TPublikacja::PostepCzesci(int od, int i, int n)
{
    // Example: od = 100, n = 4. Item i = 1 gives 100 + int(90 * 2 / 4) = 145, and the last, i = 3,
    // gives 190. With n = 0 nothing is reported.
    if (n > 0)
        UstawPostep(od + int(90.0 * double(i + 1) / double(n)));
}

bool TPublikacja::CzytajListe(const OpisSekcji &sekcja)
{
    FLista.Wyczysc();
    const WynikListy wynik = FModul.WczytajListe(sekcja, FOpcje.KatalogDanych, FLista, BrakListy::CzytajPusta);
    if (wynik)
        return true;
    // Sending the list as empty would wipe the section off the site.
    FLista.Wyczysc();
    return Blad(ZPowodem(QStringLiteral("Nie można odczytać pliku: ") + wynik.Plik, wynik.Powod));
}

QList<bool> TPublikacja::Wysylane(KodSekcji kod) const
{
    QList<bool> wysylane;
    // One flag per row, in row order, from Dopuszczony.
    wysylane.reserve(FLista.LiczbaWierszy());
    for (int w = 0; w < FLista.LiczbaWierszy(); ++w)
        wysylane.append(Dopuszczony(kod, w));
    return wysylane;
}

TKrok TPublikacja::WyslijListe(OpisSekcji sekcja, QList<bool> wysylane)
{
    // Rows are removed from the last one down, so removing a row does not shift those still to be
    // checked. value(w) is false past the end of wysylane, so such rows are removed.
    for (int w = FLista.LiczbaWierszy() - 1; w >= 0; --w)
        if (!wysylane.value(w))
            FLista.Usun(w);
    const WynikListy zapis = FModul.ZapiszListe(sekcja, FOpcje.KatalogTemp, FLista);
    // A failed write of the list is the run's error, and nothing is sent.
    if (!zapis)
        co_return Blad(zapis.Komunikat());
    co_return co_await Wyslij(FKlient->Adresy().Glowny(), FOpcje.KatalogTemp + sekcja.NazwaPliku);
}

TPublikacja::Strona TPublikacja::EksportujStrone(const QString &dokument, const QString &strona, QStringList *obrazy)
{
    // The page keeps the name it is given; a name from list data must be bare.
    if (!JestNazwaPliku(strona)) {
        // A rejected name is recorded as not sent, not as the run's error, and the run goes on.
        Nieprzeslany(strona, QStringLiteral("niedozwolona nazwa pliku"));
        return Strona::Brak;
    }
    QString blad;
    if (!FModul.EksportujRVF(false, dokument, FOpcje.KatalogTemp, strona, &blad)) {
        Nieprzeslany(strona, blad);
        return Strona::Brak;
    }
    const QString sciezka = FOpcje.KatalogTemp + strona;
    // The export reported success but left no file: nothing is sent and nothing is recorded.
    if (!QFileInfo(sciezka).isFile())
        return Strona::Brak;
    // Unlike an export failure, a failed conversion ends the run (Strona::Blad).
    if (!KonwertujNaUtf8(sciezka, &blad)) {
        BladZapisu(sciezka, blad);
        return Strona::Blad;
    }
    *obrazy = FModul.ListaObrazow;
    return Strona::Gotowa;
}

TKrok TPublikacja::StronaDokumentu(QString tytul, QString dokument, QString strona)
{
    Q_EMIT Temat(tytul);
    Q_EMIT Element(QString());
    QStringList obrazy;
    const Strona wynik = EksportujStrone(FOpcje.KatalogDanych + dokument, strona, &obrazy);
    // A page that is missing or not sent (Brak) lets the run continue. Blad stops it.
    if (wynik != Strona::Gotowa)
        co_return wynik == Strona::Brak;
    bool dalej = co_await WyslijBezPrzerywania(FKlient->Adresy().Glowny(), FOpcje.KatalogTemp + strona);
    if (!dalej)
        co_return false;
    for (const QString &obraz : obrazy) {
        // The images go to the Odsylacze address, separate from the page.
        dalej = co_await WyslijBezPrzerywania(FKlient->Adresy().Odsylacze(), obraz);
        if (!dalej)
            co_return false;
        FWynik.WyslanePliki.append(QFileInfo(obraz).fileName());
    }
    co_return true;
}

TKrok TPublikacja::UstawieniaPhp()
{
    const QString sciezka = FOpcje.KatalogTemp + QStringLiteral("ustawienia.php");
    QString blad;
    if (!ZapiszUstawieniaPhp(sciezka, FOpcje.Ogolne, &blad))
        co_return BladZapisu(sciezka, blad);
    co_return co_await WyslijBezPrzerywania(FKlient->Adresy().Glowny(), sciezka);
}

TKrok TPublikacja::PlikiOk()
{
    Q_EMIT Temat(QStringLiteral("Konfiguracja"));
    Q_EMIT Element(QString());
    const QString sciezka = FOpcje.KatalogTemp + QStringLiteral("plikiok.txt");
    QString blad;
    // Written last, from the names gathered in WyslanePliki during the earlier steps, and sent to
    // the Usun address.
    if (!ZapiszPlikiOk(sciezka, FWynik.WyslanePliki, &blad))
        co_return BladZapisu(sciezka, blad);
    co_return co_await WyslijBezPrzerywania(FKlient->Adresy().Usun(), sciezka);
}
