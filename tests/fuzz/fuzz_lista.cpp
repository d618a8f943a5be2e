// Section list files: any bytes are read without harm; where the quick
// reader takes them, the full XML reader reads the same rows; a list that
// was read is written, read back and written again to the same bytes.

#include "Wspolne.h"

#include "store/ListaSekcji.h"
#include "store/PlikListy.h"
#include "store/XMLModule.h"

#include <QBuffer>
#include <QFile>

namespace {

// Reads a file whole; a file that cannot be opened reads as an empty array, so the comparison of
// the two written files below compares contents only.
QByteArray Czytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Texts match only when equal and both null or both non-null. QString's == alone counts a null
// string and an empty one as equal, so this also catches one reader leaving a field null where the
// other gives "".
bool TeSame(const QString &a, const QString &b)
{
    return a == b && a.isNull() == b.isNull();
}

// Rows match when the counts agree and, row by row, the icon, the number of texts, each text
// (null-ness included) and the gallery agree.
bool TeSame(const QList<WierszListy> &a, const QList<WierszListy> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const WierszListy &x = a.at(i);
        const WierszListy &y = b.at(i);
        if (x.Ikona != y.Ikona || x.Teksty.size() != y.Teksty.size() || bool(x.Galeria) != bool(y.Galeria))
            return false;
        for (qsizetype k = 0; k < x.Teksty.size(); ++k)
            if (!TeSame(x.Teksty.at(k), y.Teksty.at(k)))
                return false;
        // Galleries are compared by value only when x has one; the presence check above already
        // made y have one too.
        if (x.Galeria && !(*x.Galeria == *y.Galeria))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString &katalog = fuzz::Start();
    // The first byte picks the section (its root element and columns).
    if (rozmiar < 1)
        return 0;
    // Six sections, so the selector byte works modulo six: byte 7 gives index 1, the calendar
    // section.
    const QList<const OpisSekcji *> sekcje{&SekcjaAktualnosci(), &SekcjaKalendarium(), &SekcjaCiekawostki(),
                                           &SekcjaOdsylacze(), &SekcjaFotogalerie(), &SekcjaBiogramy()};
    const OpisSekcji &sekcja = *sekcje.at(dane[0] % sekcje.size());
    const QString wejscie = katalog + QStringLiteral("wejscie.xml");
    const QString pierwszy = katalog + QStringLiteral("pierwszy.xml");
    const QString drugi = katalog + QStringLiteral("drugi.xml");
    {
        QFile plik(wejscie);
        if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        // The bytes after the selector go to disk because the module reads and writes lists by
        // path.
        plik.write(reinterpret_cast<const char *>(dane) + 1, qint64(rozmiar) - 1);
    }
    // The same bytes stay in memory for the two readers that take a device or an array.
    const QByteArray bajty(reinterpret_cast<const char *>(dane) + 1, qsizetype(rozmiar) - 1);
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    QList<WierszListy> szybko;
    // The full reader is held to agreement only on input the quick reader accepts; a rejection by
    // the quick reader asserts nothing.
    if (PlikListy::CzytajSzybko(bufor, sekcja.Rodzaj, sekcja.Kolumny, szybko)) {
        QList<WierszListy> pelnym;
        WynikListy wynik;
        fuzz::Wymagaj(PlikListy::CzytajPelnym(bajty, sekcja.Rodzaj, sekcja.Kolumny, pelnym, wynik),
                      "plik szybkiego czytnika czytelny dla pelnego");
        fuzz::Wymagaj(TeSame(szybko, pelnym), "oba czytniki daja te same wiersze");
    }
    TFormXML modul;
    ListaSekcji lista;
    // Input the module cannot read ends the run without a finding.
    if (!modul.WczytajListe(sekcja.Rodzaj, wejscie, lista, sekcja.Kolumny))
        return 0;
    fuzz::Wymagaj(modul.ZapiszListe(sekcja.Rodzaj, pierwszy, lista, sekcja.Kolumny).Ok(), "lista zapisana");
    ListaSekcji znow;
    fuzz::Wymagaj(modul.WczytajListe(sekcja.Rodzaj, pierwszy, znow, sekcja.Kolumny).Ok(), "zapisana lista czytelna");
    fuzz::Wymagaj(znow.LiczbaWierszy() == lista.LiczbaWierszy(), "tyle samo wierszy");
    fuzz::Wymagaj(modul.ZapiszListe(sekcja.Rodzaj, drugi, znow, sekcja.Kolumny).Ok(), "lista zapisana drugi raz");
    // The first file is written from the parsed input, the second from its re-read copy; equal
    // bytes mean one round trip reaches a fixed point.
    fuzz::Wymagaj(Czytaj(pierwszy) == Czytaj(drugi), "zapis-odczyt-zapis daje te same bajty");
    return 0;
}
