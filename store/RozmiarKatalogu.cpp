#include "store/RozmiarKatalogu.h"

#include "store/Funkcjegeo.h"
#include "store/ListaSekcji.h"
#include "store/Odsylacze.h"
#include "store/XMLModule.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace {

constexpr double KBNaMB = 0.0009765625;  // 1/1024

// A file of the data folder `katalogDanych` as the site build and the
// publishing run take it: one they would not copy or send (a symbolic link,
// a folder) counts nothing.
double RozmiarPlikuDanychKB(const QString &sciezka, const QString &katalogDanych)
{
    return PowodOdmowyPliku(sciezka, katalogDanych).isEmpty() ? RozmiarPlikuKB(sciezka) : 0.0;
}

// A file of the data folder named by list data; anything but a bare name
// (an empty one names the folder itself) counts nothing.
double RozmiarWKatalogu(const QString &katalogDanych, const QString &podkatalog, const QString &nazwa)
{
    return JestNazwaPliku(nazwa) ? RozmiarPlikuDanychKB(katalogDanych + podkatalog + nazwa, katalogDanych) : 0.0;
}

// The one place the measure reads a section list. A list file that is not
// there holds no entries and is left uncreated.
void CzytajListe(TFormXML &modul, const OpisSekcji &sekcja, const QString &katalog, ListaSekcji &lista,
                 QStringList &nieczytelne)
{
    lista.Wyczysc();
    const QString sciezka = katalog + sekcja.NazwaPliku;
    if (!QFileInfo(sciezka).isFile())
        return;
    if (!modul.WczytajListe(sekcja, katalog, lista)) {
        lista.Wyczysc();
        nieczytelne.append(sciezka);
    }
}

}  // namespace

int CaleMegabajty(double kilobajty)
{
    const double mb = std::trunc(kilobajty * KBNaMB);
    if (!(mb < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(mb);
}

int BX_RozmiarKatalogu::WszystkoMB() const
{
    return CaleMegabajty(WszystkoKB);
}

int BX_RozmiarKatalogu::DoPublikacjiMB() const
{
    return CaleMegabajty(DoPublikacjiKB);
}

const QStringList &NazwyDzialow()
{
    static const QStringList nazwy = {
        QStringLiteral("Aktualności"), QStringLiteral("Historia rodziny"), QStringLiteral("Kalendarium"),
        QStringLiteral("Biogramy"),    QStringLiteral("Ciekawostki"),      QStringLiteral("Fotogalerie"),
        QStringLiteral("Odsyłacze"),   QStringLiteral("Kontakt"),          QStringLiteral("RAZEM"),
    };
    return nazwy;
}

QString TekstKB(double kilobajty, const QString &separatorTysiecy)
{
    return FormatujLiczbe(kilobajty, 2, separatorTysiecy) + QStringLiteral(" KB");
}

QString TekstMB(double kilobajty, const QString &separatorTysiecy)
{
    return FormatujLiczbe(kilobajty * KBNaMB, 2, separatorTysiecy) + QStringLiteral(" MB");
}

BX_RozmiarKatalogu ObliczRozmiarKatalogu(const BX_PomiarKatalogu &pomiar)
{
    BX_RozmiarKatalogu wynik;
    const QStringList &nazwy = NazwyDzialow();
    for (int i = 0; i < nazwy.size() - 1; ++i)
        wynik.Dzialy.append(BX_RozmiarDzialu{nazwy.at(i)});

    // With no data file open there is no folder to measure; a path built
    // from nothing would name files of whatever folder the program runs in.
    const QString &katalog = pomiar.KatalogDanych;
    if (katalog.isEmpty()) {
        wynik.BrakKatalogu = true;
        return wynik;
    }

    TFormXML prywatny;
    TFormXML &modul = pomiar.ModulDanych ? *pomiar.ModulDanych : prywatny;
    const BX_ZakresyDanych zakres = pomiar.Zakres.DoPomiaru();
    ListaSekcji lista;

    // A section of the list file alone: everything is published.
    auto tylkoLista = [&](BX_RozmiarDzialu &dzial, const QString &plik) {
        dzial.WszystkoKB = RozmiarPlikuDanychKB(katalog + plik, katalog);
        dzial.DoPublikacjiKB = dzial.WszystkoKB;
    };
    // A section whose entries own files: `plikiWpisu` gives an entry's
    // kilobytes; the ranges say which entries are to be published.
    auto zWpisami = [&](BX_RozmiarDzialu &dzial, const OpisSekcji &sekcja, auto plikiWpisu) {
        dzial.WszystkoKB = RozmiarPlikuDanychKB(katalog + sekcja.NazwaPliku, katalog);
        dzial.DoPublikacjiKB = dzial.WszystkoKB;
        CzytajListe(modul, sekcja, katalog, lista, wynik.NieczytelneListy);
        for (int w = 0; w < lista.LiczbaWierszy(); ++w) {
            const double kb = plikiWpisu(w);
            dzial.WszystkoKB += kb;
            if (Opublikowany(sekcja.Kod, lista, w, zakres))
                dzial.DoPublikacjiKB += kb;
        }
    };

    const QString historia = QStringLiteral("historia/");
    const QString biogramy = QStringLiteral("biogramy/");
    const QString galerie = QStringLiteral("galerie/");

    tylkoLista(wynik.Dzialy[0], SekcjaAktualnosci().NazwaPliku);
    zWpisami(wynik.Dzialy[1], SekcjaHistoriaRodziny(), [&](int w) {
        return RozmiarWKatalogu(katalog, historia, lista.Tekst(w, KolumnyHistoriiRodziny::KolNazwaPliku));
    });
    tylkoLista(wynik.Dzialy[2], SekcjaKalendarium().NazwaPliku);
    zWpisami(wynik.Dzialy[3], SekcjaBiogramy(), [&](int w) {
        return RozmiarWKatalogu(katalog, biogramy, lista.Tekst(w, KolumnyBiogramow::KolNazwaPliku))
            + RozmiarWKatalogu(katalog, biogramy, lista.Tekst(w, KolumnyBiogramow::KolFotoPliku));
    });
    tylkoLista(wynik.Dzialy[4], SekcjaCiekawostki().NazwaPliku);
    zWpisami(wynik.Dzialy[5], SekcjaFotogalerie(), [&](int w) {
        double kb = 0.0;
        if (const BX_Galeria *galeria = lista.Galeria(w))
            for (const BX_PozycjaGalerii &zdjecie : galeria->Pliki)
                if (JestNazwaPliku(zdjecie.Serwer))
                    kb += RozmiarWKatalogu(katalog, galerie, QStringLiteral("min_") + zdjecie.Serwer)
                        + RozmiarWKatalogu(katalog, galerie, zdjecie.Serwer);
        return kb;
    });
    {
        // The links' files as the site build would copy them and the
        // publishing run send them, the same for both columns: all links,
        // then those the range lets through (PlikiOdsylaczy).
        BX_RozmiarDzialu &dzial = wynik.Dzialy[6];
        const OpisSekcji &sekcja = SekcjaOdsylacze();
        dzial.WszystkoKB = RozmiarPlikuDanychKB(katalog + sekcja.NazwaPliku, katalog);
        dzial.DoPublikacjiKB = dzial.WszystkoKB;
        CzytajListe(modul, sekcja, katalog, lista, wynik.NieczytelneListy);
        BX_ZakresyDanych wszystkie;
        wszystkie.Odsylacze = ZakresWszystkie;
        for (const PlikOdsylacza &plik : PlikiOdsylaczy(lista, wszystkie))
            dzial.WszystkoKB += plik.Sciezka.isEmpty() ? 0.0 : RozmiarPlikuKB(plik.Sciezka);
        for (const PlikOdsylacza &plik : PlikiOdsylaczy(lista, zakres))
            dzial.DoPublikacjiKB += plik.Sciezka.isEmpty() ? 0.0 : RozmiarPlikuKB(plik.Sciezka);
    }
    tylkoLista(wynik.Dzialy[7], QStringLiteral("kontakt.rvf"));

    for (const BX_RozmiarDzialu &dzial : wynik.Dzialy) {
        wynik.WszystkoKB += dzial.WszystkoKB;
        wynik.DoPublikacjiKB += dzial.DoPublikacjiKB;
    }
    return wynik;
}
