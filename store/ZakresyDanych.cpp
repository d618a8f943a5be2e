// The sections' ranges (store/ZakresyDanych.h).

#include "store/ZakresyDanych.h"

#include "store/Funkcjegeo.h"

#include <QHash>

#include <initializer_list>
#include <utility>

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
    // With `*this` const the template returns a const int pointer and in UstawZakres a writable
    // one, so one switch serves both the read and the write.
    const int *zakres = ZakresSekcji(*this, kod);
    // -1 matches neither ZakresTylkoOznaczone nor ZakresWszystkie, so Opublikowany lets no row of
    // a section without a range through.
    return zakres ? *zakres : -1;
}

void BX_ZakresyDanych::UstawZakres(KodSekcji kod, int zakres)
{
    // For a section without a range the value is dropped without any sign to the caller.
    if (int *miejsce = ZakresSekcji(*this, kod))
        *miejsce = zakres;
}

BX_ZakresyDanych BX_ZakresyDanych::DoPomiaru() const
{
    // Only ZakresWszystkie stays as it is; every other value becomes ZakresTylkoOznaczone. For
    // example, 1 stays 1, while 0 and 5 both become 0.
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
    // ZakresWszystkie passes the row without reading the list at all.
    if (zakres == ZakresWszystkie)
        return true;
    // Any value other than 0 or 1 refuses the row, including the -1 of a section without a range.
    if (zakres != ZakresTylkoOznaczone)
        return false;
    const OpisSekcji *sekcja = SekcjaOKodzie(kod);
    if (!sekcja)
        return false;
    const QString znak = lista.Tekst(wiersz, sekcja->KolumnaPublikacji);
    // News count while they are not archived; every other entry when marked.
    return kod == KodSekcji::Aktualnosci ? znak.isEmpty() : znak == Tak();
}

namespace {

// The file `nazwa` of the data folder's `katalog` (a folder of
// KatalogiWpisow); `nazwaWLiscie` is the name the list gives (a thumbnail's
// name is made of it).
PlikWpisu PlikDanych(RodzajPlikuWpisu rodzaj, const QString &katalog, const QString &nazwaWLiscie,
                     const QString &nazwa, const QString &katalogDanych)
{
    PlikWpisu plik;
    plik.Rodzaj = rodzaj;
    plik.Nazwa = nazwa;
    // The list's name is checked, not `nazwa`. A gallery photo with a bad name therefore marks
    // both its picture and its thumbnail ZlaNazwa, with an empty Sciezka and no disk access.
    if (!JestNazwaPliku(nazwaWLiscie)) {
        plik.Stan = StanPlikuWpisu::ZlaNazwa;
        return plik;
    }
    plik.Sciezka = katalog + nazwa;
    bool brak = false;
    plik.Powod = PowodOdmowyPliku(plik.Sciezka, katalogDanych, &brak);
    // A missing file is Brak, not Odmowa, so its reason is cleared. An empty reason with nothing
    // missing keeps the default Idzie.
    if (brak) {
        plik.Stan = StanPlikuWpisu::Brak;
        plik.Powod.clear();
    } else if (!plik.Powod.isEmpty()) {
        plik.Stan = StanPlikuWpisu::Odmowa;
    }
    return plik;
}

// The files of row `w` of a section with documents, a named one each.
QList<PlikWpisu> PlikiOpisu(const ListaSekcji &lista, int w, const QString &katalog,
                            std::initializer_list<std::pair<RodzajPlikuWpisu, int>> kolumny,
                            const QString &katalogDanych)
{
    QList<PlikWpisu> pliki;
    for (const auto &[rodzaj, kolumna] : kolumny) {
        const QString nazwa = lista.Tekst(w, kolumna);
        // An empty column adds no element, so a file's position varies from row to row;
        // PlikRodzaju finds a file by its kind instead.
        if (!nazwa.isEmpty())
            pliki.append(PlikDanych(rodzaj, katalog, nazwa, nazwa, katalogDanych));
    }
    return pliki;
}

QList<PlikWpisu> PlikiGalerii(const BX_Galeria *galeria, const QString &katalogDanych)
{
    QList<PlikWpisu> pliki;
    // A row without a gallery gets no files.
    if (!galeria)
        return pliki;
    const QString katalog = KatalogGalerii(katalogDanych);
    for (int z = 0; z < galeria->LiczbaPozycji(); ++z) {
        const QString &nazwa = galeria->Pozycja(z).Serwer;
        pliki.append(PlikDanych(RodzajPlikuWpisu::Zdjecie, katalog, nazwa, nazwa, katalogDanych));
        // The thumbnail always follows its picture, so photo z's files sit at 2z and 2z + 1.
        pliki.append(PlikDanych(RodzajPlikuWpisu::Miniatura, katalog, nazwa, NazwaMiniatury(nazwa), katalogDanych));
    }
    return pliki;
}

// The links' files, each name in the site taken once, in name order (as the
// links page lists them and the publishing run sends them), whatever order
// the list is in.
void PlikiOdsylaczy(const ListaSekcji &lista, const QList<bool> &dopuszczone, QList<QList<PlikWpisu>> &pliki)
{
    using namespace KolumnyOdsylaczy;
    QList<QVariant> nazwy;
    nazwy.reserve(lista.LiczbaWierszy());
    for (int w = 0; w < lista.LiczbaWierszy(); ++w)
        nazwy.append(QVariant(lista.Tekst(w, KolNazwa)));
    QHash<QString, int> zajete;  // a name in the site -> the row whose file took it
    // The rows are visited in name order, and that order decides which of two links giving the
    // same site name wins. If row 0 is "B" and row 1 is "A", row 1 takes the name and row 0 is
    // refused, naming "A".
    for (int w : KolejnoscSortowania(nazwy)) {
        if (!dopuszczone.at(w))
            continue;
        const QString adres = lista.Tekst(w, KolURL);
        if (RodzajAdresu(adres) != RodzajOdsylacza::PlikLokalny)
            continue;
        PlikWpisu plik;
        plik.Rodzaj = RodzajPlikuWpisu::Odsylacz;
        plik.Nazwa = lista.Tekst(w, KolSerwerPlik);
        const PlikOdsylacza zrodlo = RozpoznajPlikOdsylacza(adres, plik.Nazwa);
        plik.Sciezka = zrodlo.Sciezka;
        plik.Powod = zrodlo.Powod;
        // Only a link whose file was found claims the name; a refused link leaves it free for
        // later links.
        if (!plik.Sciezka.isEmpty()) {
            const auto pierwszy = zajete.constFind(plik.Nazwa);
            if (pierwszy == zajete.cend()) {
                zajete.insert(plik.Nazwa, w);
            } else {
                // Clearing the path keeps the rule that a link's Sciezka is set only when its file
                // goes.
                plik.Sciezka.clear();
                plik.Powod = QStringLiteral("nazwę pliku w serwisie ma już odsyłacz „")
                    + lista.Tekst(*pierwszy, KolNazwa) + QStringLiteral("”");
            }
        }
        if (!plik.Powod.isEmpty())
            plik.Stan = StanPlikuWpisu::Odmowa;
        // This indexes by row, so `pliki` must already hold one list per row; PlikiWpisow sizes it
        // to the row count.
        pliki[w].append(plik);
    }
}

}  // namespace

QList<QList<PlikWpisu>> PlikiWpisow(KodSekcji kod, const ListaSekcji &lista, const BX_ZakresyDanych &zakresy,
                                    const QString &katalogDanych)
{
    const int n = lista.LiczbaWierszy();
    // One empty list per row, so a row the ranges refuse still has its element.
    QList<QList<PlikWpisu>> pliki(n);
    QList<bool> dopuszczone(n);
    for (int w = 0; w < n; ++w)
        dopuszczone[w] = Opublikowany(kod, lista, w, zakresy);
    // Links are handled in one pass over all rows, because the duplicate-name check spans rows.
    if (kod == KodSekcji::Odsylacze) {
        PlikiOdsylaczy(lista, dopuszczone, pliki);
        return pliki;
    }
    for (int w = 0; w < n; ++w) {
        if (!dopuszczone.at(w))
            continue;
        switch (kod) {
        case KodSekcji::HistoriaRodziny:
            pliki[w] = PlikiOpisu(lista, w, KatalogHistorii(katalogDanych),
                                  {{RodzajPlikuWpisu::Dokument, KolumnyHistoriiRodziny::KolNazwaPliku}}, katalogDanych);
            break;
        case KodSekcji::Biogramy:
            pliki[w] = PlikiOpisu(lista, w, KatalogBiogramow(katalogDanych),
                                  {{RodzajPlikuWpisu::Dokument, KolumnyBiogramow::KolNazwaPliku},
                                   {RodzajPlikuWpisu::Fotografia, KolumnyBiogramow::KolFotoPliku}},
                                  katalogDanych);
            break;
        case KodSekcji::Fotogalerie:
            pliki[w] = PlikiGalerii(lista.Galeria(w), katalogDanych);
            break;
        // Any other section, such as news, the calendar or trivia, gets no files, so its rows keep
        // empty lists.
        default:
            break;
        }
    }
    return pliki;
}

const PlikWpisu *PlikRodzaju(const QList<PlikWpisu> &pliki, RodzajPlikuWpisu rodzaj)
{
    // The first file of the kind wins. The pointer refers into `pliki` and lasts only as long as
    // that list is unchanged.
    for (const PlikWpisu &plik : pliki)
        if (plik.Rodzaj == rodzaj)
            return &plik;
    return nullptr;
}
