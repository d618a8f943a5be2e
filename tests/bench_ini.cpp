// Reads INI files of 40,000 and 200,000 keys (one section, and spread over
// many sections, with every tenth key repeated in another letter case) and
// looks every key up; prints the times.

#include "store/PlikIni.h"
#include "wspolne/Srodowisko.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SrodowiskoTestowe srodowisko;
    const QString sciezka = srodowisko.katalog() + QStringLiteral("/duzy.ini");
    for (int klucze : {40000, 200000}) {
        for (int sekcje : {1, 1000}) {
            QByteArray bajty;
            for (int i = 0; i < klucze; ++i) {
                // With sekcje = 1000 and klucze = 40000 each section holds 40000 / 1000 = 40 keys,
                // so headers open before keys 0, 40, 80 and so on; with sekcje = 1 the divisor
                // equals klucze and only key 0 opens a section.
                if (i % (klucze / sekcje) == 0)
                    bajty += "[Sekcja" + QByteArray::number(i / (klucze / sekcje)) + "]\r\n";
                bajty += "Klucz" + QByteArray::number(i) + "=wartosc numer " + QByteArray::number(i) + "\r\n";
                // Every tenth key also gets an upper-case twin in the same section (Klucz0 and
                // KLUCZ0), adding 4,000 lines to the 40,000-key file.
                if (i % 10 == 0)
                    bajty += "KLUCZ" + QByteArray::number(i) + "=powtorzony\r\n";
            }
            QFile plik(sciezka);
            if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size())
                return 1;
            plik.close();

            QElapsedTimer zegar;
            zegar.start();
            PlikIni ini(sciezka);
            if (!ini.Wczytaj())
                return 1;
            // The read time covers constructing PlikIni and Wczytaj only; writing the file
            // happened before the clock started.
            const qint64 odczyt = zegar.elapsed();
            zegar.restart();
            int znalezione = 0;
            // Lookups use lower-case names ("sekcja0", "klucz0") against "Sekcja0" and "Klucz0" in
            // the file, and the check below needs every one of them to count as found.
            for (int i = 0; i < klucze; ++i)
                znalezione += ini.MaKlucz(QStringLiteral("sekcja%1").arg(i / (klucze / sekcje)),
                                          QStringLiteral("klucz%1").arg(i));
            const qint64 szukanie = zegar.elapsed();
            // Each of the klucze lookups must add 1; a single miss exits with 1 before anything is
            // printed.
            if (znalezione != klucze)
                return 1;
            std::printf("INI %d kluczy w %d sekcjach (%.1f MB): odczyt %lld ms, wyszukanie wszystkich %lld ms\n",
                        klucze, sekcje, bajty.size() / 1048576.0, static_cast<long long>(odczyt),
                        static_cast<long long>(szukanie));
        }
    }
    return 0;
}
