// Writes and reads a news list of 10,000 entries with 1 KB texts and opens
// the news window on it; prints the times.

#include "sections/AktualnoscEdycja.h"
#include "sections/AktualnosciForm.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("Rdzenie: %d\n", QThread::idealThreadCount());
    SrodowiskoTestowe srodowisko;
    const QString katalog = srodowisko.katalog() + QStringLiteral("/");
    TFormXML modul;
    const OpisSekcji &s = SekcjaAktualnosci();
    constexpr int kWpisy = 10000;

    // A family news text: Polish prose with a line break after every
    // sentence or two; and, for comparison, a text full of characters that
    // XML must escape (tags, ampersands, a break in every line).
    auto Tekst = [](const QString &zdanie) {
        QString t;
        // Repeats the sentence until the text reaches at least 1024 characters, then cuts it to
        // exactly 1024, so the last repetition may end mid-sentence.
        while (t.size() < 1024)
            t += zdanie;
        return t.left(1024);
    };
    const QString typowy = Tekst(QStringLiteral("Wczoraj cała rodzina spotkała się u babci Zosi na imieninach. "
                                                "Było ciasto drożdżowe i długie rozmowy o dawnych czasach.\r\n"));
    const QString specjalny = Tekst(QStringLiteral("Zażółć gęślą jaźń. <b>&amp;</b>\r\n"));

    // Medians of a few rounds: the machine may be shared.
    constexpr int kRundy = 5;
    // The list is taken by value so sorting leaves the caller's list alone; with kRundy = 5 the
    // index 5 / 2 = 2 is the middle of the five sorted times.
    const auto mediana = [](QList<qint64> v) {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    };
    // Pointers to the two texts let the code below tell the passes apart by address instead of
    // comparing 1 KB strings.
    for (const QString *tresc : {&typowy, &specjalny}) {
        ListaSekcji lista(s.Kolumny);
        for (int i = 0; i < kWpisy; ++i) {
            WierszListy w;
            // Columns: a number counted from 1, a date one day later per entry from 2000-01-01,
            // Tak() on every third entry (i = 0, 3, 6, ...), a topic and the 1 KB text.
            w.Teksty = QStringList{QString::number(i + 1), TekstDatyAktualnosci(QDate(2000, 1, 1).addDays(i)),
                                   i % 3 == 0 ? Tak() : QString(), QStringLiteral("Temat numer %1").arg(i), *tresc};
            lista.Dodaj(w);
        }
        QList<qint64> zapisy, odczyty, razem;
        for (int runda = 0; runda < kRundy; ++runda) {
            QElapsedTimer zegar;
            zegar.start();
            // Each round saves the same list over the same file and reads it into a fresh list; a
            // failed save or read, or a row count other than kWpisy, ends the program with 1.
            if (!modul.ZapiszListe(s, katalog, lista))
                return 1;
            const qint64 zapis = zegar.nsecsElapsed();
            zegar.restart();
            ListaSekcji wczytana;
            if (!modul.WczytajListe(s, katalog, wczytana) || wczytana.LiczbaWierszy() != kWpisy)
                return 1;
            const qint64 odczyt = zegar.nsecsElapsed();
            zapisy.append(zapis);
            odczyty.append(odczyt);
            razem.append(zapis + odczyt);
        }
        const bool proza = tresc == &typowy;
        // The file size is the one left by the last round's save for this text.
        std::printf("%s tekst: plik %.1f MB, %d wpisow (mediany z %d)\n", proza ? "typowy" : "specjalny",
                    QFileInfo(katalog + s.NazwaPliku).size() / 1048576.0, kWpisy, kRundy);
        std::printf("  zapis:   %7.1f ms\n", mediana(zapisy) / 1e6);
        std::printf("  odczyt:  %7.1f ms\n", mediana(odczyty) / 1e6);
        // The 300 and 500 ms limits are only printed; exceeding them does not change the exit
        // code.
        std::printf("  razem:   %7.1f ms (granica %d ms)\n", mediana(razem) / 1e6, proza ? 300 : 500);
    }

    TFormEdycjaAktualnosci dialog;
    TFormAktualnosci okno;
    okno.UstawPartnerow(modul, &dialog);
    QElapsedTimer zegar;
    zegar.start();
    // The timed opening covers UstawKatalog, show and one processEvents pass over the list file
    // last saved in katalog by the rounds above.
    okno.UstawKatalog(katalog);
    okno.show();
    QCoreApplication::processEvents();
    const qint64 otwarcie = zegar.nsecsElapsed();
    // The window must hold all kWpisy rows, or the program exits with 1 without printing its time.
    if (okno.Lista().LiczbaWierszy() != kWpisy)
        return 1;

    std::printf("okno na typowym pliku: %7.1f ms (granica 1000 ms)\n", otwarcie / 1e6);
    okno.hide();
    return 0;
}
