#include "store/RozmiarKatalogu.h"

#include "store/Funkcjegeo.h"
#include "store/ListaSekcji.h"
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

// The kilobytes of the entries' files that go (PlikiWpisow).
double RozmiarPlikow(const QList<QList<PlikWpisu>> &pliki)
{
    double kb = 0.0;
    for (const QList<PlikWpisu> &wpisu : pliki)
        for (const PlikWpisu &plik : wpisu)
            if (plik.Idzie())
                kb += RozmiarPlikuKB(plik.Sciezka);
    return kb;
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
    // A section whose entries own files: theirs as the site build copies
    // them and the publishing run sends them (PlikiWpisow), of all entries
    // and of those the ranges let through.
    auto zWpisami = [&](BX_RozmiarDzialu &dzial, const OpisSekcji &sekcja) {
        dzial.WszystkoKB = RozmiarPlikuDanychKB(katalog + sekcja.NazwaPliku, katalog);
        dzial.DoPublikacjiKB = dzial.WszystkoKB;
        CzytajListe(modul, sekcja, katalog, lista, wynik.NieczytelneListy);
        BX_ZakresyDanych wszystkie;
        wszystkie.UstawZakres(sekcja.Kod, ZakresWszystkie);
        dzial.WszystkoKB += RozmiarPlikow(PlikiWpisow(sekcja.Kod, lista, wszystkie, katalog));
        dzial.DoPublikacjiKB += RozmiarPlikow(PlikiWpisow(sekcja.Kod, lista, zakres, katalog));
    };

    tylkoLista(wynik.Dzialy[0], SekcjaAktualnosci().NazwaPliku);
    zWpisami(wynik.Dzialy[1], SekcjaHistoriaRodziny());
    tylkoLista(wynik.Dzialy[2], SekcjaKalendarium().NazwaPliku);
    zWpisami(wynik.Dzialy[3], SekcjaBiogramy());
    tylkoLista(wynik.Dzialy[4], SekcjaCiekawostki().NazwaPliku);
    zWpisami(wynik.Dzialy[5], SekcjaFotogalerie());
    zWpisami(wynik.Dzialy[6], SekcjaOdsylacze());
    tylkoLista(wynik.Dzialy[7], QStringLiteral("kontakt.rvf"));

    for (const BX_RozmiarDzialu &dzial : wynik.Dzialy) {
        wynik.WszystkoKB += dzial.WszystkoKB;
        wynik.DoPublikacjiKB += dzial.DoPublikacjiKB;
    }
    return wynik;
}
