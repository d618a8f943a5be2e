// Section list files: any bytes are read without harm; a list that was read
// is written, read back and written again to the same bytes.

#include "Wspolne.h"

#include "store/ListaSekcji.h"
#include "store/XMLModule.h"

#include <QFile>

namespace {

QByteArray Czytaj(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString &katalog = fuzz::Start();
    // The first byte picks the section (its root element and columns).
    if (rozmiar < 1)
        return 0;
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
        plik.write(reinterpret_cast<const char *>(dane) + 1, qint64(rozmiar) - 1);
    }
    TFormXML modul;
    ListaSekcji lista;
    if (!modul.WczytajListe(sekcja.Rodzaj, wejscie, lista, sekcja.Kolumny))
        return 0;
    fuzz::Wymagaj(modul.ZapiszListe(sekcja.Rodzaj, pierwszy, lista, sekcja.Kolumny).Ok(), "lista zapisana");
    ListaSekcji znow;
    fuzz::Wymagaj(modul.WczytajListe(sekcja.Rodzaj, pierwszy, znow, sekcja.Kolumny).Ok(), "zapisana lista czytelna");
    fuzz::Wymagaj(znow.LiczbaWierszy() == lista.LiczbaWierszy(), "tyle samo wierszy");
    fuzz::Wymagaj(modul.ZapiszListe(sekcja.Rodzaj, drugi, znow, sekcja.Kolumny).Ok(), "lista zapisana drugi raz");
    fuzz::Wymagaj(Czytaj(pierwszy) == Czytaj(drugi), "zapis-odczyt-zapis daje te same bajty");
    return 0;
}
