// Benchmark of the galleries: adding a batch of photos as the photo-list
// editor adds them (on one core or on all), and opening a gallery of many
// photos.
//
//   bench_galerie <folder of sources> <data folder> <threads>
//        converts every "*.jpg" of the folder into the data folder's
//        "galerie/" through the editor's batch (threads 0: one per core);
//        prints ms per photo
//   bench_galerie --otwarcie <data folder> [photos]
//        writes a gallery of that many photos (500 by default) and opens it:
//        the galleries window reads its list and the photo-list editor shows
//        every row; prints ms
//
// scripts/bench-galerie runs both with the sources of bench_zdjecia and
// compares with it.

#include "sections/FotoGaleria.h"
#include "sections/FotoGaleriaListaZdjec.h"
#include "sections/rdzen/DodawanieZdjec.h"
#include "store/GaleriaZdjec.h"
#include "store/Guid.h"
#include "store/XMLModule.h"
#include "wspolne/Galerie.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

int Dodaj(const QString &zrodla, const QString &dane, int watki)
{
    const QString galerie = KatalogGalerii(dane + u'/');
    QDir().mkpath(galerie);
    QList<ZdjecieDoDodania> zdjecia;
    for (const QString &plik : QDir(zrodla).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        zdjecia.append({zrodla + u'/' + plik, NowyGuid() + QStringLiteral(".jpg")});
    if (zdjecia.isEmpty()) {
        std::fprintf(stderr, "brak zdjęć w %s\n", qPrintable(zrodla));
        return 1;
    }
    TDodawanieZdjec dodawanie(galerie, watki);
    int nieudane = 0;
    QObject::connect(&dodawanie, &TDodawanieZdjec::Przygotowane, [&nieudane](int, bool udane) {
        if (!udane)
            ++nieudane;
    });
    QElapsedTimer zegar;
    zegar.start();
    QEventLoop petla;
    QObject::connect(&dodawanie, &TDodawanieZdjec::Koniec, &petla, &QEventLoop::quit);
    dodawanie.Start(zdjecia);
    petla.exec();
    const double ms = double(zegar.nsecsElapsed()) / 1e6;
    if (nieudane > 0) {
        std::fprintf(stderr, "nie udało się: %d zdjęć\n", nieudane);
        return 1;
    }
    std::printf("galeria: %lld zdjęć, wątków %d, %.1f ms razem, %.1f ms na zdjęcie\n",
                static_cast<long long>(zdjecia.size()), dodawanie.Watki(), ms, ms / double(zdjecia.size()));
    return 0;
}

int Otworz(const QString &dane, int liczba)
{
    const QString katalog = dane + u'/';
    BX_Galeria galeria;
    for (int i = 0; i < liczba; ++i)
        galeria.Dodaj(QStringLiteral("Zdjęcie %1 z wakacji nad morzem").arg(i + 1),
                      QStringLiteral("/home/rodzina/Obrazy/Telefon/IMG_%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0')),
                      QStringLiteral("Opis zdjęcia %1,\r\ndrugi wiersz opisu").arg(i + 1), NowyGuid() + QStringLiteral(".jpg"));
    if (!QDir().mkpath(KatalogGalerii(katalog))
        || !ZapiszGalerie(katalog, {{QStringLiteral("Wakacje"), QString::number(liczba), QStringLiteral("Tak"),
                                     QStringLiteral("Lato"), galeria}})) {
        std::fprintf(stderr, "nie można zapisać galerii w %s\n", qPrintable(katalog));
        return 1;
    }

    TFormXML modul;
    TFormFotogaleriaEdycjaZdjec edytor;
    TFormFotoGaleria okno;
    okno.UstawPartnerow(modul, nullptr, &edytor);
    QElapsedTimer zegar;
    zegar.start();
    okno.UstawKatalog(katalog);
    okno.show();
    QCoreApplication::processEvents();
    double ms = -1;
    int wiersze = 0;
    // Measured once the editor shows its rows, painted.
    QTimer::singleShot(0, &edytor, [&] {
        edytor.repaint();
        ms = double(zegar.nsecsElapsed()) / 1e6;
        wiersze = edytor.Lista().LiczbaWierszy();
        edytor.close();
    });
    okno.ZaznaczWiersz(0);
    okno.MPrzeniesClick();
    okno.close();
    if (wiersze != liczba) {
        std::fprintf(stderr, "edytor pokazał %d wierszy zamiast %d\n", wiersze, liczba);
        return 1;
    }
    std::printf("otwarcie galerii: %d zdjęć, %.1f ms\n", liczba, ms);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    if (argumenty.size() >= 3 && argumenty.at(1) == QLatin1String("--otwarcie"))
        return Otworz(argumenty.at(2), argumenty.size() > 3 ? argumenty.at(3).toInt() : 500);
    if (argumenty.size() == 4)
        return Dodaj(argumenty.at(1), argumenty.at(2), argumenty.at(3).toInt());
    std::fprintf(stderr, "użycie: bench_galerie <źródła> <folder danych> <wątki> | --otwarcie <folder danych> [zdjęć]\n");
    return 2;
}
