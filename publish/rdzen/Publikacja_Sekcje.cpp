// TPublikacja (publish/rdzen/Publikacja.h): the six sections. Each reads its
// list, walks the entries first to last sending what the entries let through
// by its range need, and sends last a copy of the list that holds only
// those entries (keeping their "LP"). A failed upload ends the section at
// once: the remaining entries are not looked at and its list is not sent.

#include "publish/rdzen/Publikacja.h"

#include "publish/rdzen/KlientSerwisu.h"
#include "store/Funkcjegeo.h"
#include "store/KanalRSS.h"
#include "store/Odsylacze.h"

#include <QFileInfo>

namespace {

// A file name as a sent list keeps it: a bare name, or nothing. A path
// would tell the service the folders of this computer.
QString NazwaDoListy(const QString &nazwa)
{
    return JestNazwaPliku(nazwa) ? nazwa : QString();
}

QString ZNumerem(int i, int n)
{
    return QString::number(i + 1) + QStringLiteral(" z ") + QString::number(n);
}

}  // namespace

void TPublikacja::NieprzeslaneZdjecie(const QString &galeria, const BX_PozycjaGalerii &zdjecie)
{
    // Named as the user knows it: the gallery, the photo's title, the file
    // the program keeps of it.
    QString gdzie = QStringLiteral("fotogaleria „") + galeria + QStringLiteral("”");
    if (!zdjecie.Nazwa.isEmpty())
        gdzie += QStringLiteral(", zdjęcie „") + zdjecie.Nazwa + QStringLiteral("”");
    const QString nazwa = zdjecie.Serwer.isEmpty() ? zdjecie.Plik : zdjecie.Serwer;
    Nieprzeslany(nazwa, gdzie + QStringLiteral(": brak kopii zdjęcia w folderze danych"));
}

TKrok TPublikacja::PublikujAktualnosci()
{
    const OpisSekcji &sekcja = SekcjaAktualnosci();
    if (!CzytajListe(sekcja))
        co_return false;
    bool dalej = false;
    FLista.UlozAktualnosciOdNajnowszych();
    dalej = co_await WyslijListe(sekcja, Wysylane(sekcja.Kod));
    if (!dalej)
        co_return false;

    // The feed of every entry sent, newest first.
    const QString rss = FOpcje.KatalogTemp + QStringLiteral("nowosci.xml");
    QString blad;
    if (!ZapiszPlikAtomowo(rss, GenerujRSS(FLista, FOpcje.Ogolne).toUtf8(), &blad))
        co_return BladZapisu(rss, blad);
    co_return co_await Wyslij(FKlient->Adresy().Glowny(), rss);
}

TKrok TPublikacja::PublikujKalendarium()
{
    co_return co_await PublikujListe(SekcjaKalendarium());
}

TKrok TPublikacja::PublikujCiekawostki()
{
    co_return co_await PublikujListe(SekcjaCiekawostki());
}

TKrok TPublikacja::PublikujListe(OpisSekcji sekcja)
{
    if (!CzytajListe(sekcja))
        co_return false;
    co_return co_await WyslijListe(sekcja, Wysylane(sekcja.Kod));
}

TKrok TPublikacja::PublikujBiogramy()
{
    const OpisSekcji &sekcja = SekcjaBiogramy();
    if (!CzytajListe(sekcja))
        co_return false;
    bool dalej = false;
    const QList<bool> wysylane = Wysylane(sekcja.Kod);
    const QList<QList<PlikWpisu>> pliki = PlikiWpisow(sekcja.Kod, FLista, FOpcje.Zakresy, FOpcje.KatalogDanych);
    const int n = FLista.LiczbaWierszy();
    for (int w = 0; w < n; ++w) {
        if (wysylane.at(w)) {
            // The detail page, named as its document, with its pictures;
            // then the photograph. A file refused is named at the end, one
            // not there is passed over.
            const PlikWpisu *dokument = PlikRodzaju(pliki.at(w), RodzajPlikuWpisu::Dokument);
            if (dokument && dokument->Idzie()) {
                QStringList obrazy;
                const Strona strona = EksportujStrone(dokument->Sciezka, dokument->Nazwa, &obrazy);
                if (strona == Strona::Blad)
                    co_return false;
                if (strona == Strona::Gotowa) {
                    dalej = co_await Wyslij(FKlient->Adresy().Odsylacze(), FOpcje.KatalogTemp + dokument->Nazwa);
                    if (!dalej)
                        co_return false;
                    FWynik.WyslanePliki.append(dokument->Nazwa);
                    for (const QString &obraz : obrazy) {
                        dalej = co_await Wyslij(FKlient->Adresy().Odsylacze(), obraz);
                        if (!dalej)
                            co_return false;
                        FWynik.WyslanePliki.append(QFileInfo(obraz).fileName());
                    }
                }
            } else if (dokument && dokument->Stan == StanPlikuWpisu::Odmowa) {
                Nieprzeslany(dokument->Nazwa, dokument->Powod);
            }
            const PlikWpisu *foto = PlikRodzaju(pliki.at(w), RodzajPlikuWpisu::Fotografia);
            if (foto && foto->Idzie()) {
                dalej = co_await Wyslij(FKlient->Adresy().Odsylacze(), foto->Sciezka, FOpcje.KatalogDanych);
                if (!dalej)
                    co_return false;
                FWynik.WyslanePliki.append(foto->Nazwa);
            } else if (foto && foto->Stan == StanPlikuWpisu::Odmowa) {
                Nieprzeslany(foto->Nazwa, foto->Powod);
            }
            using namespace KolumnyBiogramow;
            FLista.UstawTekst(w, KolNazwaPliku, NazwaDoListy(FLista.Tekst(w, KolNazwaPliku)));
            FLista.UstawTekst(w, KolFotoPliku, NazwaDoListy(FLista.Tekst(w, KolFotoPliku)));
        }
        PostepCzesci(300, w, n);
        Q_EMIT Element(ZNumerem(w, n));
    }
    co_return co_await WyslijListe(sekcja, wysylane);
}

TKrok TPublikacja::PublikujOdsylacze()
{
    using namespace KolumnyOdsylaczy;
    const OpisSekcji &sekcja = SekcjaOdsylacze();
    if (!CzytajListe(sekcja))
        co_return false;
    bool dalej = false;
    // By name, as the links page lists them.
    FLista.Sortuj([this](int w) { return QVariant(FLista.Tekst(w, KolNazwa)); });
    const QList<bool> wysylane = Wysylane(sekcja.Kod);
    const QList<QList<PlikWpisu>> pliki = PlikiWpisow(sekcja.Kod, FLista, FOpcje.Zakresy, FOpcje.KatalogDanych);
    const int n = FLista.LiczbaWierszy();
    for (int w = 0; w < n; ++w) {
        Q_EMIT Element(ZNumerem(w, n));
        // Only a file the link may take out of this computer goes, under the
        // link's own name on the service (one no link before it in the run
        // took, PlikiWpisow), sent once; the sent list names it
        // there. A link to a file that does not go keeps its name without
        // an address (as on the site's links page) and is told with why: the
        // list never carries a path of this computer to the service.
        const QString adres = FLista.Tekst(w, KolURL);
        const QString nazwa = FLista.Tekst(w, KolSerwerPlik);
        const PlikWpisu plik = pliki.at(w).value(0);
        if (!plik.Sciezka.isEmpty()) {
            bool jest = false;
            dalej = co_await Sprawdz(nazwa, &jest);
            if (!dalej)
                co_return false;
            if (!jest) {
                dalej = co_await Wyslij(FKlient->Adresy().OdsylaczeJako(nazwa), plik.Sciezka);
                if (!dalej)
                    co_return false;
            }
            FWynik.WyslanePliki.append(nazwa);
            FLista.UstawTekst(w, KolURL, nazwa);
        } else if (!plik.Powod.isEmpty()) {
            Nieprzeslany(adres, plik.Powod);
            FLista.UstawTekst(w, KolURL, QString());
        }
        FLista.UstawTekst(w, KolSerwerPlik, NazwaDoListy(nazwa));
        if (Zatrzymany())
            co_return false;
        PostepCzesci(600, w, n);
    }
    co_return co_await WyslijListe(sekcja, wysylane);
}

TKrok TPublikacja::PublikujFotogalerie()
{
    const OpisSekcji &sekcja = SekcjaFotogalerie();
    if (!CzytajListe(sekcja))
        co_return false;
    bool dalej = false;
    const QList<bool> wysylane = Wysylane(sekcja.Kod);
    const QList<QList<PlikWpisu>> pliki = PlikiWpisow(sekcja.Kod, FLista, FOpcje.Zakresy, FOpcje.KatalogDanych);
    const int n = FLista.LiczbaWierszy();
    for (int g = 0; g < n; ++g) {
        const int zdjec = wysylane.at(g) && FLista.Galeria(g) ? FLista.Galeria(g)->LiczbaPozycji() : 0;
        // The photos sent, which alone the sent list keeps: one that did not
        // go would name the picture it was made from, a path of this
        // computer, and show as a broken picture.
        QList<BX_PozycjaGalerii> wyslaneZdjecia;
        for (int z = 0; z < zdjec; ++z) {
            // A photo goes as the copies the program keeps of it (its
            // picture and thumbnail), never as the picture it was made from,
            // which may be gone or on another computer.
            // (Its picture, then its thumbnail: PlikiWpisow.)
            const PlikWpisu &zdjecie = pliki.at(g).at(2 * z);
            const PlikWpisu &miniatura = pliki.at(g).at(2 * z + 1);
            if (miniatura.Stan == StanPlikuWpisu::Odmowa)
                Nieprzeslany(miniatura.Nazwa, miniatura.Powod);
            if (zdjecie.Stan == StanPlikuWpisu::Odmowa)
                Nieprzeslany(zdjecie.Nazwa, zdjecie.Powod);
            if (zdjecie.Idzie() && miniatura.Idzie()) {
                // Only the thumbnail is asked for. It goes after its picture,
                // so a thumbnail on the service means the picture is there
                // too: a picture that failed to arrive (or a run stopped
                // between the two) leaves no thumbnail, and the next run
                // sends both.
                bool jest = false;
                dalej = co_await Sprawdz(miniatura.Nazwa, &jest);
                if (!dalej)
                    co_return false;
                if (!jest) {
                    dalej = co_await Wyslij(FKlient->Adresy().OdsylaczeZdjecie(zdjecie.Nazwa), zdjecie.Sciezka,
                                         FOpcje.KatalogDanych);
                    if (!dalej)
                        co_return false;
                    dalej = co_await Wyslij(FKlient->Adresy().OdsylaczeZdjecie(miniatura.Nazwa), miniatura.Sciezka,
                                         FOpcje.KatalogDanych);
                    if (!dalej)
                        co_return false;
                }
                FWynik.WyslanePliki.append(miniatura.Nazwa);
                FWynik.WyslanePliki.append(zdjecie.Nazwa);
                wyslaneZdjecia.append(FLista.Galeria(g)->Pozycja(z));
                wyslaneZdjecia.last().Plik = zdjecie.Nazwa;
            } else {
                NieprzeslaneZdjecie(FLista.Tekst(g, KolumnyFotogalerii::KolNazwa), FLista.Galeria(g)->Pozycja(z));
            }
            Q_EMIT Element(QStringLiteral("Fotogaleria ") + ZNumerem(g, n) + QStringLiteral(" Zdjęcie ")
                           + ZNumerem(z, zdjec));
            if (Zatrzymany())
                co_return false;
        }
        if (zdjec > 0) {
            FLista.Galeria(g)->Pliki = wyslaneZdjecia;
            FLista.UstawTekst(g, KolumnyFotogalerii::KolLiczbaZdjec, QString::number(wyslaneZdjecia.size()));
        }
        PostepCzesci(700, g, n);
    }
    co_return co_await WyslijListe(sekcja, wysylane);
}
