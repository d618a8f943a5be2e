/*
 * Holds the fixed descriptions of the seven list sections and the rows of one section's list.
 * Sekcje builds the descriptions once, and the accessors return references into that list by
 * position. To sort, Sortuj computes one key per row, KolejnoscSortowania gives a stable index
 * order, and UlozWgKolejnosci moves the rows into it. News dates are read and written in the
 * day-month-year text form.
 */
#include "store/ListaSekcji.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>

#include <limits>
#include <numeric>

namespace {

template <std::size_t N>
OpisSekcji Opis(KodSekcji kod, const char *rodzaj, const char *plik, const std::array<std::string_view, N> &nazwy,
                int kolumnaNazwy, int kolumnaPublikacji)
{
    OpisSekcji opis{kod, QString::fromLatin1(rodzaj), QString::fromLatin1(plik), NazwyKolumn(nazwy)};
    opis.KolumnaNazwy = kolumnaNazwy;
    opis.KolumnaPublikacji = kolumnaPublikacji;
    return opis;
}

// The seven sections, in the order of WszystkieSekcje.
const QList<OpisSekcji> &Sekcje()
{
    // The function-local static is built on first use, so every reference and pointer handed out
    // stays valid for the program's life.
    static const QList<OpisSekcji> sekcje{
        Opis(KodSekcji::Aktualnosci, "Aktualnosci", "aktualnosci.xml", KolumnyAktualnosci::Nazwy,
             KolumnyAktualnosci::KolTemat, KolumnyAktualnosci::KolArchiwum),
        Opis(KodSekcji::HistoriaRodziny, "HistoriaRodziny", "historiarodziny.xml", KolumnyHistoriiRodziny::Nazwy,
             KolumnyHistoriiRodziny::KolNazwa, KolumnyHistoriiRodziny::KolPublikuj),
        Opis(KodSekcji::Kalendarium, "Kalendarium", "kalendarium.xml", KolumnyKalendarium::Nazwy,
             KolumnyKalendarium::KolNazwa, KolumnyKalendarium::KolPublikacja),
        Opis(KodSekcji::Biogramy, "Biogramy", "biogramy.xml", KolumnyBiogramow::Nazwy, KolumnyBiogramow::KolNazwa,
             KolumnyBiogramow::KolPublikacja),
        Opis(KodSekcji::Ciekawostki, "Ciekawostki", "ciekawostki.xml", KolumnyCiekawostek::Nazwy,
             KolumnyCiekawostek::KolNazwa, KolumnyCiekawostek::KolPublikuj),
        Opis(KodSekcji::Fotogalerie, "Fotogalerie", "fotogalerie.xml", KolumnyFotogalerii::Nazwy,
             KolumnyFotogalerii::KolNazwa, KolumnyFotogalerii::KolPublikacja),
        Opis(KodSekcji::Odsylacze, "Odsylacze", "odsylacze.xml", KolumnyOdsylaczy::Nazwy, KolumnyOdsylaczy::KolNazwa,
             KolumnyOdsylaczy::KolPublikacja),
    };
    return sekcje;
}

}  // namespace

// Each index follows the entry order in Sekcje; reordering that list changes what each accessor
// returns.
const OpisSekcji &SekcjaAktualnosci() { return Sekcje().at(0); }
const OpisSekcji &SekcjaHistoriaRodziny() { return Sekcje().at(1); }
const OpisSekcji &SekcjaKalendarium() { return Sekcje().at(2); }
const OpisSekcji &SekcjaBiogramy() { return Sekcje().at(3); }
const OpisSekcji &SekcjaCiekawostki() { return Sekcje().at(4); }
const OpisSekcji &SekcjaFotogalerie() { return Sekcje().at(5); }
const OpisSekcji &SekcjaOdsylacze() { return Sekcje().at(6); }

const QList<const OpisSekcji *> &WszystkieSekcje()
{
    static const QList<const OpisSekcji *> sekcje = [] {
        QList<const OpisSekcji *> w;
        for (const OpisSekcji &s : Sekcje())
            w.append(&s);
        return w;
    }();
    return sekcje;
}

const OpisSekcji *SekcjaOKodzie(KodSekcji kod)
{
    for (const OpisSekcji &s : Sekcje())
        if (s.Kod == kod)
            return &s;
    return nullptr;
}

QDate CzytajDateAktualnosci(const QString &tekst)
{
    // The day and month take one or two digits, the year exactly four, in that order. Numbers that
    // match but make no real day, such as day 31 of month 2, give an invalid QDate.
    static const QRegularExpression wzor(QStringLiteral("^([0-9]{1,2})-([0-9]{1,2})-([0-9]{4})$"));
    const QRegularExpressionMatch m = wzor.match(tekst);
    if (!m.hasMatch())
        return QDate();
    return QDate(m.capturedView(3).toInt(), m.capturedView(2).toInt(), m.capturedView(1).toInt());
}

QString TekstDatyAktualnosci(const QDate &data)
{
    if (!data.isValid())
        return QString();
    // The day and month are zero-padded to two digits, so a text read and written back turns a
    // one-digit day into two digits.
    return QStringLiteral("%1-%2-%3")
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.year(), 4, 10, QLatin1Char('0'));
}

qint64 DzienAktualnosci(const QString &tekst)
{
    const QDate data = CzytajDateAktualnosci(tekst);
    // An unreadable date gets the smallest qint64, so it sorts below every real day and comes last
    // in newest-first order.
    return data.isValid() ? data.toJulianDay() : std::numeric_limits<qint64>::min();
}

QList<int> KolejnoscSortowania(const QList<QVariant> &klucze, bool rosnaco, Qt::CaseSensitivity wielkoscLiter)
{
    QCollator kolacja;
    kolacja.setCaseSensitivity(wielkoscLiter);
    const auto porownaj = [&kolacja](const QVariant &x, const QVariant &y) {
        // Two integer keys compare as numbers. Any other pair compares as text through the
        // collator, so mixed keys fall back to strings.
        if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong) {
            const qint64 p = x.toLongLong(), q = y.toLongLong();
            return p < q ? -1 : (p > q ? 1 : 0);
        }
        return kolacja.compare(x.toString(), y.toString());
    };
    QList<int> kolejnosc(klucze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // stable_sort keeps rows with equal keys in their first order in both directions, because
    // descending uses c > 0 rather than reversing the result.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
        const int c = porownaj(klucze.at(a), klucze.at(b));
        return rosnaco ? c < 0 : c > 0;
    });
    return kolejnosc;
}

QString ListaSekcji::Tekst(int wiersz, int kolumna) const
{
    if (wiersz < 0 || wiersz >= FWiersze.size())
        return QString();
    // value() gives an empty string for a column beyond the row's texts.
    return FWiersze.at(wiersz).Teksty.value(kolumna);
}

void ListaSekcji::UstawTekst(int wiersz, int kolumna, const QString &tekst)
{
    if (wiersz < 0 || wiersz >= FWiersze.size() || kolumna < 0)
        return;
    QStringList &teksty = FWiersze[wiersz].Teksty;
    // Pads the row with empty texts up to the column. Writing column 5 of a row with two texts
    // creates texts 2 to 4 empty.
    while (teksty.size() <= kolumna)
        teksty.append(QString());
    teksty[kolumna] = tekst;
}

BX_Galeria *ListaSekcji::Galeria(int wiersz)
{
    // Unlike Tekst, this makes no bounds check, so wiersz must be a valid row index.
    std::optional<BX_Galeria> &g = FWiersze[wiersz].Galeria;
    return g ? &*g : nullptr;
}

const BX_Galeria *ListaSekcji::Galeria(int wiersz) const
{
    const std::optional<BX_Galeria> &g = FWiersze.at(wiersz).Galeria;
    return g ? &*g : nullptr;
}

void ListaSekcji::Dodaj(QList<WierszListy> &&wiersze)
{
    // An empty list takes the incoming rows whole, with no moves of single rows.
    if (FWiersze.isEmpty()) {
        FWiersze = std::move(wiersze);
        return;
    }
    FWiersze.reserve(FWiersze.size() + wiersze.size());
    for (WierszListy &w : wiersze)
        FWiersze.append(std::move(w));
    wiersze.clear();
}

void ListaSekcji::UlozWgKolejnosci(const QList<int> &kolejnosc)
{
    // An order of another length is ignored. Each index must appear exactly once, because every
    // row is moved out of its old place.
    if (kolejnosc.size() != FWiersze.size())
        return;
    QList<WierszListy> nowe;
    nowe.reserve(FWiersze.size());
    for (int z : kolejnosc)
        nowe.append(std::move(FWiersze[z]));
    FWiersze = std::move(nowe);
}

QList<int> ListaSekcji::Sortuj(const std::function<QVariant(int)> &klucz, bool rosnaco)
{
    QList<QVariant> klucze;
    klucze.reserve(FWiersze.size());
    for (int w = 0; w < FWiersze.size(); ++w)
        klucze.append(klucz(w));
    // The returned order has entry i equal to the old index of the row now at i, so a caller can
    // reorder parallel data the same way.
    const QList<int> kolejnosc = KolejnoscSortowania(klucze, rosnaco);
    UlozWgKolejnosci(kolejnosc);
    return kolejnosc;
}

void ListaSekcji::UlozAktualnosciOdNajnowszych()
{
    Sortuj(
        [this](int w) {
            // The key is wrapped as qint64 so that the comparer takes its numeric path.
            return QVariant::fromValue<qint64>(DzienAktualnosci(Tekst(w, KolumnyAktualnosci::KolData)));
        },
        false);
}

void ListaSekcji::Wyczysc()
{
    FWiersze.clear();
    FNieczytelnyPlik.clear();
}

void ListaSekcji::Numeruj(int kolumna)
{
    // Numbers the rows from 1 in their current order, so call it after sorting for the numbers to
    // follow that order.
    for (int w = 0; w < FWiersze.size(); ++w)
        UstawTekst(w, kolumna, QString::number(w + 1));
}
