// The sections' ranges (store/ZakresyDanych.h).

#include "store/ZakresyDanych.h"

#include <QHash>

namespace {

// Where `zakresy` keeps the range of section `kod`; null for a section
// without one.
template <typename Zakresy>
auto ZakresSekcji(Zakresy &zakresy, KodSekcji kod) -> decltype(&zakresy.Aktualnosci)
{
    switch (kod) {
    case KodSekcji::Aktualnosci: return &zakresy.Aktualnosci;
    case KodSekcji::HistoriaRodziny: return &zakresy.HistoriaRodziny;
    case KodSekcji::Kalendarium: return &zakresy.Kalendarium;
    case KodSekcji::Biogramy: return &zakresy.Biogramy;
    case KodSekcji::Ciekawostki: return &zakresy.Ciekawostki;
    case KodSekcji::Fotogalerie: return &zakresy.Fotogalerie;
    case KodSekcji::Odsylacze: return &zakresy.Odsylacze;
    default: return nullptr;
    }
}

}  // namespace

int BX_ZakresyDanych::Zakres(KodSekcji kod) const
{
    const int *zakres = ZakresSekcji(*this, kod);
    return zakres ? *zakres : -1;
}

void BX_ZakresyDanych::UstawZakres(KodSekcji kod, int zakres)
{
    if (int *miejsce = ZakresSekcji(*this, kod))
        *miejsce = zakres;
}

BX_ZakresyDanych BX_ZakresyDanych::DoPomiaru() const
{
    const auto pomiar = [](int zakres) { return zakres == ZakresWszystkie ? ZakresWszystkie : ZakresTylkoOznaczone; };
    BX_ZakresyDanych z;
    z.Aktualnosci = pomiar(Aktualnosci);
    z.HistoriaRodziny = pomiar(HistoriaRodziny);
    z.Kalendarium = pomiar(Kalendarium);
    z.Biogramy = pomiar(Biogramy);
    z.Ciekawostki = pomiar(Ciekawostki);
    z.Fotogalerie = pomiar(Fotogalerie);
    z.Odsylacze = pomiar(Odsylacze);
    return z;
}

bool Opublikowany(KodSekcji kod, const ListaSekcji &lista, int wiersz, const BX_ZakresyDanych &zakresy)
{
    const int zakres = zakresy.Zakres(kod);
    if (zakres == ZakresWszystkie)
        return true;
    if (zakres != ZakresTylkoOznaczone)
        return false;
    const OpisSekcji *sekcja = SekcjaOKodzie(kod);
    if (!sekcja)
        return false;
    const QString znak = lista.Tekst(wiersz, sekcja->KolumnaPublikacji);
    // News count while they are not archived; every other entry when marked.
    return kod == KodSekcji::Aktualnosci ? znak.isEmpty() : znak == Tak();
}

QList<PlikOdsylacza> PlikiOdsylaczy(const ListaSekcji &lista, const BX_ZakresyDanych &zakresy)
{
    using namespace KolumnyOdsylaczy;
    const int n = lista.LiczbaWierszy();
    QList<PlikOdsylacza> pliki(n);
    // In name order, as the links page lists them and the publishing run
    // sends them, whatever order the list is in.
    QList<QVariant> nazwy;
    nazwy.reserve(n);
    for (int w = 0; w < n; ++w)
        nazwy.append(QVariant(lista.Tekst(w, KolNazwa)));
    QHash<QString, int> zajete;  // a name in the site -> the row whose file took it
    for (int w : KolejnoscSortowania(nazwy)) {
        if (!Opublikowany(KodSekcji::Odsylacze, lista, w, zakresy))
            continue;
        const QString serwer = lista.Tekst(w, KolSerwerPlik);
        PlikOdsylacza plik = RozpoznajPlikOdsylacza(lista.Tekst(w, KolURL), serwer);
        if (!plik.Sciezka.isEmpty()) {
            const auto pierwszy = zajete.constFind(serwer);
            if (pierwszy == zajete.cend()) {
                zajete.insert(serwer, w);
            } else {
                plik.Sciezka.clear();
                plik.Powod = QStringLiteral("nazwę pliku w serwisie ma już odsyłacz „")
                    + lista.Tekst(*pierwszy, KolNazwa) + QStringLiteral("”");
            }
        }
        pliki[w] = plik;
    }
    return pliki;
}
