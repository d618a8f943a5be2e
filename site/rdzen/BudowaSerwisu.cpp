// TBudowaSerwisu (site/rdzen/BudowaSerwisu.h): the run, its options, files and errors.

#include "site/rdzen/BudowaSerwisu.h"

#include "store/Funkcjegeo.h"
#include "store/Odsylacze.h"
#include "store/ProducentStron.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kAktualnosci = QStringLiteral("aktualnosci.html");

// How many failures the final message names one by one.
constexpr int kNajwiecejBledow = 12;

}  // namespace

const QList<StronaSekcji> &StronySekcji()
{
    static const QList<StronaSekcji> strony{
        {KodSekcji::Aktualnosci, {kAktualnosci, QStringLiteral("index.html")}, QStringLiteral("Aktualności")},
        {KodSekcji::Ciekawostki, {QStringLiteral("ciekawostki.html")}, QStringLiteral("Ciekawostki")},
        {KodSekcji::Kalendarium, {QStringLiteral("kalendarium.html")}, QStringLiteral("Kalendarium")},
        {KodSekcji::Biogramy, {QStringLiteral("biogramy.html")}, QStringLiteral("Biogramy")},
        {KodSekcji::HistoriaRodziny, {QStringLiteral("historia.html")}, QStringLiteral("Historia rodziny")},
        {KodSekcji::Fotogalerie, {QStringLiteral("galerie.html")}, QStringLiteral("Fotogalerie")},
        {KodSekcji::Odsylacze, {QStringLiteral("linki.html")}, QStringLiteral("Odsyłacze")},
        {KodSekcji::Kontakt, {QStringLiteral("kontakt.html")}, QStringLiteral("Kontakt")},
    };
    return strony;
}

const StronaSekcji *StronaOKodzie(KodSekcji kod)
{
    for (const StronaSekcji &s : StronySekcji())
        if (s.Kod == kod)
            return &s;
    return nullptr;
}

TBudowaSerwisu::TBudowaSerwisu(const BX_OpcjeBudowy &opcje, FunkcjaPostepu postep)
    : Opcje(opcje), FPostep(std::move(postep))
{
}

QString TBudowaSerwisu::KatalogDocelowy(const QString &katalog, QString *blad)
{
    // On this system "" + "/" would be the root folder and a relative name
    // would land wherever the program happens to run.
    if (katalog.trimmed().isEmpty() || !QDir::isAbsolutePath(katalog)) {
        if (blad)
            *blad = QStringLiteral("Podaj pełną ścieżkę folderu serwisu! [") + katalog + QStringLiteral("]");
        return QString();
    }
    QString wynik = QDir::cleanPath(katalog);
    if (!wynik.endsWith(QLatin1Char('/')))
        wynik += QLatin1Char('/');
    return wynik;
}

QString TBudowaSerwisu::TekstBledow(const QStringList &bledy)
{
    QString tekst = QStringLiteral("Nie wszystko udało się zapisać w folderze serwisu:");
    for (int i = 0; i < bledy.size() && i < kNajwiecejBledow; ++i)
        tekst += QLatin1Char('\n') + bledy.at(i);
    if (bledy.size() > kNajwiecejBledow)
        tekst += QStringLiteral("\n... i jeszcze %1").arg(bledy.size() - kNajwiecejBledow);
    return tekst;
}

QString TBudowaSerwisu::TekstZakonczenia(const QStringList &bledy, const QStringList &opublikowane)
{
    QString tekst = bledy.isEmpty() ? QString() : TekstBledow(bledy);
    if (!opublikowane.isEmpty()) {
        if (!tekst.isEmpty())
            tekst += QStringLiteral("\n\n");
        tekst += QStringLiteral("Do serwisu po raz pierwszy trafiły pliki z tego komputera:");
        for (const QString &plik : opublikowane)
            tekst += QLatin1Char('\n') + plik;
    }
    return tekst;
}

void TBudowaSerwisu::ZglosOpublikowany(const QString &opis)
{
    if (!FOpublikowane.contains(opis))
        FOpublikowane.append(opis);
}

void TBudowaSerwisu::UstawPostep(const QString &temat, const QString &element) const
{
    if (FPostep)
        FPostep(temat, element);
}

bool TBudowaSerwisu::NazwaPlikuDozwolona(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return false;
    if (JestNazwaPliku(nazwa))
        return true;
    ZglosBlad(QStringLiteral("Pominięto plik o niedozwolonej nazwie: [") + nazwa + QStringLiteral("]"));
    return false;
}

bool TBudowaSerwisu::KopiujPlikWpisu(const PlikWpisu &plik, const QString &cel)
{
    if (plik.Stan == StanPlikuWpisu::ZlaNazwa) {
        NazwaPlikuDozwolona(plik.Nazwa);
        return false;
    }
    return KopiujPlik(plik.Sciezka, cel, Opcje.KatalogDanych);
}

bool TBudowaSerwisu::PlikWpisuDozwolony(const PlikWpisu &plik)
{
    switch (plik.Stan) {
    case StanPlikuWpisu::Idzie:
        return true;
    case StanPlikuWpisu::ZlaNazwa:
        NazwaPlikuDozwolona(plik.Nazwa);
        return false;
    case StanPlikuWpisu::Odmowa:
        ZglosBlad(QStringLiteral("Pominięto plik: ") + plik.Sciezka + QStringLiteral(" (") + plik.Powod
                  + QStringLiteral(")"));
        return false;
    case StanPlikuWpisu::Brak:
        break;
    }
    return false;
}

QStringList TBudowaSerwisu::UsunStareFragmenty(const QString &katalog, const QDateTime &przed)
{
    if (katalog.isEmpty())
        return {};
    // The builder's own temporary files only (NazwaTymczasowa): every other
    // file of the site folder, whatever its name, stays.
    QStringList usuniete = UsunStarePlikiTymczasowe(katalog, przed);
    const QString odsylacze = katalog + QStringLiteral("odsylacze");
    if (!QFileInfo(odsylacze).isSymLink() && QFileInfo(odsylacze).isDir())
        usuniete += UsunStarePlikiTymczasowe(odsylacze, przed);
    return usuniete;
}

bool TBudowaSerwisu::KopiujPlik(const QString &zrodlo, const QString &cel, const QString &katalog)
{
    const QFileInfo zInfo(zrodlo);
    const QFileInfo cInfo(cel);
    // The site's own header picture picked as the header: nothing to do, and
    // above all nothing to lose.
    if (zInfo.exists() && cInfo.exists() && zInfo.canonicalFilePath() == cInfo.canonicalFilePath())
        return true;

    // Nothing but a regular file of the user's leaves this computer.
    QString powod = PowodOdmowyPliku(zrodlo, katalog);
    QFile wejscie;
    if (powod.isEmpty())
        powod = OtworzDoOdczytu(wejscie, zrodlo, {ZasadyOdczytu::BezLimitu, katalog});
    if (powod.isEmpty()) {
        if (TylkoDoOdczytu(cel))
            powod = QStringLiteral("plik docelowy tylko do odczytu");
        else if (ZapiszPlikAtomowo(cel, wejscie, &powod))
            return true;  // written beside the target, renamed over it only when whole
    }
    ZglosBlad(QStringLiteral("Nie można skopiować pliku: ") + zrodlo + QStringLiteral(" do ") + cel
              + QStringLiteral(" (") + powod + QStringLiteral(")"));
    return false;
}

bool TBudowaSerwisu::ZapiszStrone(const QString &tekst, const QString &sciezka)
{
    return ZapiszStrone(tekst.toUtf8(), sciezka);
}

bool TBudowaSerwisu::ZapiszStrone(const QByteArray &utf8, const QString &sciezka)
{
    QString powod;
    if (ZapiszPlikAtomowo(sciezka, utf8, &powod))
        return true;
    ZglosBladZapisu(sciezka, powod);
    return false;
}

void TBudowaSerwisu::ZapiszObrazek(const QString &selektor, const QString &sciezka)
{
    QString powod;
    if (!TFormXML::ZapiszObrazek(selektor, sciezka, &powod))
        ZglosBladZapisu(sciezka, powod);
}

void TBudowaSerwisu::ZglosBladZapisu(const QString &sciezka, const QString &powod)
{
    ZglosBlad(QStringLiteral("Nie można zapisać pliku: ") + sciezka + QStringLiteral(" (") + powod
              + QStringLiteral(")"));
}

bool TBudowaSerwisu::ZapiszPlikiStale()
{
    // The site folder and its "odsylacze" folder: without them no page can
    // stand, so the run ends here before anything is written.
    for (const QString &katalog : {KatalogSerwisu, KatalogSerwisu + QStringLiteral("odsylacze/")}) {
        if (!QDir().mkpath(katalog) || !QFileInfo(katalog).isDir()) {
            ZglosBlad(QStringLiteral("Nie można utworzyć folderu: ") + katalog);
            return false;
        }
    }

    for (const QString &zakladka : {QStringLiteral("tabdefault.gif"), QStringLiteral("tabselected.gif")})
        KopiujPlik(Opcje.KatalogProgramu + zakladka, KatalogSerwisu + zakladka);

    ZapiszObrazek(QStringLiteral("RSS"), KatalogSerwisu + QStringLiteral("rss.jpg"));

    // No header picture chosen, or nothing where it was: the built-in one,
    // in silence. Anything else that is no file to copy (a named pipe, a
    // folder, a link to nothing) is named with the reason.
    const QString naglowek = KatalogSerwisu + QStringLiteral("velmora.jpg");
    bool brak = false;
    const QString powod = PowodOdmowyPliku(Opcje.Serwis.Top, QString(), &brak);
    if (powod.isEmpty()) {
        KopiujPlik(Opcje.Serwis.Top, naglowek);
    } else {
        if (!brak)
            ZglosBlad(QStringLiteral("Pominięto nagłówek strony: ") + Opcje.Serwis.Top + QStringLiteral(" (") + powod
                      + QStringLiteral("), zapisano nagłówek wbudowany"));
        ZapiszObrazek(QStringLiteral("TOP"), naglowek);
    }

    ZapiszStrone(TFormXML::PobierzCSS(), KatalogSerwisu + QStringLiteral("style.css"));
    return true;
}

void TBudowaSerwisu::ZbudujStrone(KodSekcji kod, bool *zapisanoAktualnosci)
{
    const StronaSekcji *strona = StronaOKodzie(kod);
    BiezacaSekcja = kod;
    UstawPostep(strona->Nazwa, QString());

    FZachowajStrone = false;
    // The page goes into its files (the news page into two) as it is
    // produced; they are replaced only once it is complete.
    QStringList sciezki;
    for (const QString &plik : strona->Pliki)
        sciezki.append(KatalogSerwisu + plik);
    WyjsciePlikow wyjscie(sciezki);
    RozwinSzablon(TFormXML::PobierzSerwisSzablon(), wyjscie, [this](const QString &tag, WyjscieStrony &w) {
        if (tag == QLatin1String("TRESC_STRONY"))
            TrescStrony(w);
        else
            w.Dopisz(PageProducerSerwisHTMLTag(tag));
    });
    if (FZachowajStrone) {
        wyjscie.Anuluj();
        return;
    }

    const QStringList powody = wyjscie.Zatwierdz();
    for (int i = 0; i < sciezki.size(); ++i) {
        if (!powody.at(i).isEmpty())
            ZglosBladZapisu(sciezki.at(i), powody.at(i));
        if (strona->Pliki.at(i) == kAktualnosci)
            *zapisanoAktualnosci = powody.at(i).isEmpty();
    }
}

bool TBudowaSerwisu::Buduj()
{
    FBledy.clear();
    FOpublikowane.clear();
    FOdnosnikiDokumentow.clear();
    FDoOtwarcia.clear();
    QString blad;
    KatalogSerwisu = KatalogDocelowy(Opcje.Serwis.SerwisKatalog, &blad);
    if (KatalogSerwisu.isEmpty()) {
        ZglosBlad(blad);
        return false;
    }
    // Fragments and half-written files of a killed earlier build.
    UsunStareFragmenty(KatalogSerwisu, CzasStartuProgramu());
    if (!ZapiszPlikiStale())
        return false;

    bool zapisanoAktualnosci = false;
    for (const StronaSekcji &strona : StronySekcji())
        ZbudujStrone(strona.Kod, &zapisanoAktualnosci);
    SprawdzOdnosnikiDokumentow();

    if (zapisanoAktualnosci)
        FDoOtwarcia = KatalogSerwisu + kAktualnosci;
    return FBledy.isEmpty();
}
