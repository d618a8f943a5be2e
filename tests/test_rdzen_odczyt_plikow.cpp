// How a file is opened for reading (OtworzDoOdczytu): a file of the data
// folder only as it is there, never through a symbolic link, whatever the
// link leads to, while the folder itself may be a link; and each kind of
// file only up to the size that fits it.

#include "publish/rdzen/PlikiSerwisu.h"
#include "settings/rdzen/PlikTekstowy.h"
#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/ListaSekcji.h"
#include "store/PlikListy.h"
#include "store/PlikIni.h"
#include "store/XMLModule.h"
#include "store/XMLModule_Zdjecia.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// Reads the file of one kind as the program does: empty when it was read,
// else the reason it was not (or what was found wrong in it).
using Czytanie = std::function<QString(const QString &sciezka)>;

}  // namespace

Q_DECLARE_METATYPE(Czytanie)

class TestOdczytPlikow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void otwarcieWKatalogu_data();
    void otwarcieWKatalogu();
    void granice_data();
    void granice();
    void wpisyListy_data();
    void wpisyListy();

private:
    SrodowiskoTestowe FSrodowisko;
};

void TestOdczytPlikow::otwarcieWKatalogu_data()
{
    // In a folder holding "dane" (the data folder: "galerie/A.jpg" with
    // "DANE", "galerie/album/") and "poza" ("A.jpg" with "TAJNE"), the case
    // makes `co` at `gdzie` (below "dane") and opens `plik` (below "dane").
    QTest::addColumn<QString>("co");     // "" nothing more, "link:<target below the folder>", "folder"
    QTest::addColumn<QString>("gdzie");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<bool>("wKatalogu");  // opened as the data folder's file, else links followed
    QTest::addColumn<QByteArray>("tresc");  // what is read; empty: refused
    QTest::addColumn<QString>("powod");
    QTest::newRow("zwykly plik") << "" << "" << "galerie/A.jpg" << true << QByteArray("DANE") << "";
    QTest::newRow("plik dowiazaniem") << "link:poza/A.jpg" << "galerie/B.jpg" << "galerie/B.jpg" << true
                                      << QByteArray() << "plik jest dowiązaniem symbolicznym do: ";
    QTest::newRow("dowiazanie do pliku w katalogu")
        << "link:dane/galerie/A.jpg" << "galerie/B.jpg" << "galerie/B.jpg" << true << QByteArray()
        << "plik jest dowiązaniem symbolicznym do: ";
    QTest::newRow("folder dowiazaniem") << "link:poza" << "zdjecia" << "zdjecia/A.jpg" << true << QByteArray()
                                        << "folder zdjecia jest dowiązaniem symbolicznym do: ";
    QTest::newRow("dowiazanie donikad") << "link:poza/brak.jpg" << "galerie/B.jpg" << "galerie/B.jpg" << true
                                        << QByteArray() << "dowiązanie symboliczne do nieistniejącego pliku";
    QTest::newRow("poza katalogiem") << "" << "" << "../poza/A.jpg" << true << QByteArray()
                                     << "plik leży poza katalogiem danych";
    QTest::newRow("folder") << "" << "" << "galerie/album" << true << QByteArray() << "to jest folder, nie plik";
    QTest::newRow("brak pliku") << "" << "" << "galerie/C.jpg" << true << QByteArray() << "brak pliku";
    QTest::newRow("brak folderu") << "" << "" << "inne/C.jpg" << true << QByteArray() << "brak pliku";
    // The user's own choice: links followed.
    QTest::newRow("wybor uzytkownika") << "link:poza/A.jpg" << "galerie/B.jpg" << "galerie/B.jpg" << false
                                       << QByteArray("TAJNE") << "";
}

void TestOdczytPlikow::otwarcieWKatalogu()
{
    QFETCH(QString, co);
    QFETCH(QString, gdzie);
    QFETCH(QString, plik);
    QFETCH(bool, wKatalogu);
    QFETCH(QByteArray, tresc);
    QFETCH(QString, powod);
    QTemporaryDir baza(FSrodowisko.katalog() + QStringLiteral("/otwarcieXXXXXX"));
    const QString korzen = baza.path() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(korzen + "dane/galerie/album") && QDir().mkpath(korzen + "poza"));
    QVERIFY(ZapiszPlik(korzen + "dane/galerie/A.jpg", "DANE"));
    QVERIFY(ZapiszPlik(korzen + "poza/A.jpg", "TAJNE"));
    if (co.startsWith(QLatin1String("link:")))
        QVERIFY(QFile::link(korzen + co.mid(5), korzen + "dane/" + gdzie));
    // The data folder itself is a link (the user's choice): it is followed.
    QVERIFY(QFile::link(korzen + "dane", korzen + "dowiazanie-danych"));

    for (const QString &katalog : {korzen + "dane/", korzen + "dowiazanie-danych/"}) {
        QFile wejscie;
        bool brak = false;
        const QString wynik =
            OtworzDoOdczytu(wejscie, katalog + plik, {ZasadyOdczytu::BezLimitu, wKatalogu ? katalog : QString()}, &brak);
        QVERIFY2(powod.isEmpty() ? wynik.isEmpty() : wynik.contains(powod), qPrintable(wynik));
        QCOMPARE(brak, powod == QLatin1String("brak pliku"));
        QCOMPARE(wejscie.isOpen() ? wejscie.readAll() : QByteArray(), tresc);
    }
}

void TestOdczytPlikow::granice_data()
{
    // A sparse file of zero bytes, as many as the kind may have (read, and
    // at most found damaged) and one more (refused before it is read).
    QTest::addColumn<qint64>("granica");
    QTest::addColumn<Czytanie>("czytaj");
    QTest::addColumn<QString>("przeczytany");  // the outcome at the limit ("" read whole)
    const Czytanie ini = [](const QString &sciezka) {
        PlikIni plik(sciezka);
        QString blad;
        return plik.Wczytaj(&blad) ? QString() : blad;
    };
    const Czytanie tekst = [](const QString &sciezka) {
        QStringList linie;
        QString blad;
        return WczytajPlikTekstowy(sciezka, &linie, &blad) ? QString() : blad;
    };
    const Czytanie lista = [](const QString &sciezka) {
        TFormXML modul;
        ListaSekcji wiersze;
        const OpisSekcji &sekcja = SekcjaAktualnosci();
        return modul.WczytajListe(sekcja.Rodzaj, sciezka, wiersze, sekcja.Kolumny).OpisPowodu();
    };
    const Czytanie dokument = [](const QString &sciezka) {
        QTextDocument tresc;
        QString blad;
        DokumentRVF::Wczytaj(sciezka, &tresc, &blad);
        return blad;
    };
    const Czytanie obraz = [](const QString &sciezka) { return BladObrazu(sciezka); };
    const Czytanie strona = [](const QString &sciezka) {
        QString blad;
        return KonwertujNaUtf8(sciezka, &blad) ? QString() : blad;
    };
    QTest::newRow("plik danych") << kNajwiekszyPlikUstawien << ini << "";
    QTest::newRow("plik tekstowy") << kNajwiekszyPlikUstawien << tekst << "";
    QTest::newRow("lista") << kNajwiekszaLista << lista << ", wiersz 1, kolumna ";
    QTest::newRow("dokument") << kNajwiekszyDokument << dokument << "nieznany format pliku";
    QTest::newRow("obraz") << kNajwiekszyObraz << obraz << "to nie jest obraz";
    QTest::newRow("strona dokumentu") << kNajwiekszyFragment << strona << "";
}

void TestOdczytPlikow::granice()
{
    QFETCH(qint64, granica);
    QFETCH(Czytanie, czytaj);
    QFETCH(QString, przeczytany);
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/plik.xml");
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.resize(granica + 1));
    plik.close();
    const QString zaDuzy = czytaj(sciezka);
    QVERIFY2(zaDuzy.contains(QStringLiteral("plik jest za duży (ponad %1 MB)").arg(granica >> 20)), qPrintable(zaDuzy));
    QCOMPARE(QFileInfo(sciezka).size(), granica + 1);  // and left as it was

    QVERIFY(plik.resize(granica));
    const QString wynik = czytaj(sciezka);
    QVERIFY2(przeczytany.isEmpty() ? wynik.isEmpty() : wynik.contains(przeczytany), qPrintable(wynik));
    QVERIFY(plik.remove());
}

void TestOdczytPlikow::wpisyListy_data()
{
    // A list of entries a few bytes each: in memory each costs hundreds.
    QTest::addColumn<bool>("zdjecia");  // the entries are one gallery's photos, else rows
    QTest::addColumn<bool>("pelny");    // in a form only the full reader takes
    QTest::addColumn<qsizetype>("wpisow");
    const qsizetype n = PlikListy::kNajwiecejWpisow;
    QTest::newRow("wiersze do granicy") << false << false << n;
    QTest::newRow("wiersze ponad granice") << false << false << n + 1;
    QTest::newRow("wiersze ponad granice, pelny czytnik") << false << true << n + 1;
    QTest::newRow("zdjecia do granicy") << true << false << n - 1;
    QTest::newRow("zdjecia ponad granice") << true << false << n;
    QTest::newRow("zdjecia ponad granice, pelny czytnik") << true << true << n;
}

void TestOdczytPlikow::wpisyListy()
{
    QFETCH(bool, zdjecia);
    QFETCH(bool, pelny);
    QFETCH(qsizetype, wpisow);
    const OpisSekcji &sekcja = zdjecia ? SekcjaFotogalerie() : SekcjaAktualnosci();
    QByteArray bajty = (pelny ? "<?xml version=\"1.0\"?><" : "<") + sekcja.Rodzaj.toUtf8() + "><Items>";
    if (zdjecia)
        bajty += "<Item><Pliki>" + QByteArray("<Plik/>").repeated(wpisow) + "</Pliki></Item>";
    else
        bajty += QByteArray("<Item/>").repeated(wpisow);
    bajty += "</Items></" + sekcja.Rodzaj.toUtf8() + ">";
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/lista.xml");
    QVERIFY(ZapiszPlik(sciezka, bajty));
    TFormXML modul;
    ListaSekcji lista;
    const WynikListy wynik = modul.WczytajListe(sekcja.Rodzaj, sciezka, lista, sekcja.Kolumny);
    // One entry more than a list may hold: refused whole, with the reason.
    const bool zaDuzo = (zdjecia ? wpisow + 1 : wpisow) > PlikListy::kNajwiecejWpisow;
    QVERIFY2(bool(wynik) != zaDuzo, qPrintable(wynik.OpisPowodu()));
    if (zaDuzo) {
        QCOMPARE(wynik.OpisPowodu(), QStringLiteral("lista ma za dużo wpisów (ponad %1)").arg(PlikListy::kNajwiecejWpisow));
        QCOMPARE(lista.LiczbaWierszy(), 0);
    } else {
        QCOMPARE(lista.LiczbaWierszy(), zdjecia ? 1 : int(wpisow));
        if (zdjecia)
            QCOMPARE(lista.Galeria(0)->LiczbaPozycji(), int(wpisow));
    }
}

QTEST_GUILESS_MAIN(TestOdczytPlikow)
#include "test_rdzen_odczyt_plikow.moc"
