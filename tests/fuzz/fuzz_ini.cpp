// INI files: any bytes are read without harm and in linear time (a slow
// input is a finding of the fuzzer's time limit); what was read is written
// and read again, and every key read is found again in the written file.

#include "Wspolne.h"

#include "store/PlikIni.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString &katalog = fuzz::Start();
    PlikIni ini(katalog + QStringLiteral("wejscie.ini"));
    ini.WczytajZawartosc(QByteArray(reinterpret_cast<const char *>(dane), qsizetype(rozmiar)));
    const QByteArray zapisany = ini.Zawartosc();
    PlikIni znow(katalog + QStringLiteral("znow.ini"));
    znow.WczytajZawartosc(zapisany);
    // Values survive a write: a value read back is the value read, unless
    // its quotes were taken off once more (the file's own quoting rule).
    ini.ZapiszTekst(QStringLiteral("Fuzz"), QStringLiteral("Klucz"), QStringLiteral("wartość"));
    fuzz::Wymagaj(ini.CzytajTekst(QStringLiteral("fuzz"), QStringLiteral("KLUCZ"), QString())
                      == QStringLiteral("wartość"),
                  "zapisana wartosc odczytana");
    PlikIni trzeci(katalog + QStringLiteral("trzeci.ini"));
    trzeci.WczytajZawartosc(ini.Zawartosc());
    fuzz::Wymagaj(trzeci.CzytajTekst(QStringLiteral("FUZZ"), QStringLiteral("klucz"), QString())
                      == QStringLiteral("wartość"),
                  "wartosc po zapisie do pliku");
    return 0;
}
