// A data folder with list files that cannot be read, seen by the cores of
// the printed report and of the size report, with no window in the process:
// each makes what it can of the rest, names what it could not read, and
// rewrites no file (the report creates a missing list, as the list windows
// do; the size report creates nothing).

#include "report/rdzen/Raport.h"
#include "store/RozmiarKatalogu.h"
#include "store/XMLModule.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QTextDocument>

class TestRdzenNieczytelneListy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void raport();
    void rozmiar();

private:
    // Every file of the data folder with its bytes.
    QMap<QString, QByteArray> Zawartosc() const;

    SrodowiskoTestowe FSrodowisko;
    QString FDane;
    TFormXML FModul;
};

void TestRdzenNieczytelneListy::init()
{
    // No widget can be made in this process: the cores need none.
    QVERIFY(!QGuiApplication::instance()->inherits("QApplication"));
    static int numer = 0;
    FDane = FSrodowisko.katalog() + QStringLiteral("/dane %1/velmora/").arg(++numer);
    QVERIFY(QDir().mkpath(FDane + QStringLiteral("historia")));
    QVERIFY(ZapiszPlik(FDane + "aktualnosci.xml",
                       "<Aktualnosci><Items><Item LP=\"1\" Data=\"01-02-2024\" Archiwum=\"\" Temat=\"Zjazd rodzinny\" "
                       "Tresc=\"W Krakowie\"/></Items></Aktualnosci>"));
    // Cut off in the middle, and no XML at all.
    QVERIFY(ZapiszPlik(FDane + "ciekawostki.xml", "<Ciekawostki><Items><Item LP=\"1\" Nazwa=\"Herb"));
    QVERIFY(ZapiszPlik(FDane + "historiarodziny.xml", "to nie jest lista"));
    QVERIFY(ZapiszPlik(FDane + "historia/h1.rvf", QByteArray(3000, 'x')));
    QVERIFY(ZapiszPlik(FDane + "odsylacze.xml",
                       "<Odsylacze><Items><Item LP=\"1\" Nazwa=\"Drzewo rodu\" Grupa=\"\" Publikacja=\"Tak\" "
                       "URL=\"https://example.com/drzewo\" Tresc=\"\" SerwerPlik=\"\"/></Items></Odsylacze>"));
}

QMap<QString, QByteArray> TestRdzenNieczytelneListy::Zawartosc() const
{
    QMap<QString, QByteArray> wynik;
    for (const QString &plik : PlikiFolderu(FDane))
        wynik.insert(plik, CzytajPlik(FDane + plik));
    for (const QString &plik : PlikiFolderu(FDane + QStringLiteral("historia")))
        wynik.insert(QStringLiteral("historia/") + plik, CzytajPlik(FDane + QStringLiteral("historia/") + plik));
    return wynik;
}

void TestRdzenNieczytelneListy::raport()
{
    const QMap<QString, QByteArray> przed = Zawartosc();
    TRaport raport({FDane, QStringLiteral("Rodzina Nowaków"), QStringLiteral("Jan Nowak"), 2024, &FModul});
    raport.Zbuduj();

    // One note for each list that could not be read, in the report's order,
    // with the file and the reason.
    const QStringList uwagi = raport.Uwagi();
    QCOMPARE(uwagi.size(), 2);
    const QStringList pliki{FDane + "historiarodziny.xml", FDane + "ciekawostki.xml"};
    for (int i = 0; i < 2; ++i) {
        const QString poczatek = QStringLiteral("Nie można odczytać listy: ") + pliki.at(i) + QStringLiteral(" (");
        QVERIFY2(uwagi.at(i).startsWith(poczatek) && uwagi.at(i).endsWith(QLatin1Char(')'))
                     && uwagi.at(i).size() > poczatek.size() + 1,
                 qPrintable(uwagi.at(i)));
    }

    // The rest is in the report: every section's title, the news and the link.
    const QString tekst = raport.Dokument().toPlainText();
    for (const DzialRaportu &dzial : DzialyRaportu())
        QVERIFY2(tekst.contains(dzial.Tytul), qPrintable(dzial.Tytul));
    for (const char *t : {"Rodzina Nowaków", "Zjazd rodzinny", "W Krakowie", "Drzewo rodu"})
        QVERIFY2(tekst.contains(QString::fromUtf8(t)), t);
    QVERIFY(!tekst.contains(QStringLiteral("Herb")));
    const QMap<QString, QByteArray> po = Zawartosc();
    for (auto it = przed.cbegin(); it != przed.cend(); ++it)
        QVERIFY2(po.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TestRdzenNieczytelneListy::rozmiar()
{
    const QMap<QString, QByteArray> przed = Zawartosc();
    const BX_RozmiarKatalogu w = ObliczRozmiarKatalogu({FDane, BX_ZakresyDanych{}, &FModul});

    // Only the lists whose entries own files are read; the unreadable one is
    // named and counts its own bytes alone, none of its entries' files.
    QCOMPARE(w.NieczytelneListy, QStringList{FDane + "historiarodziny.xml"});
    QVERIFY(!w.BrakKatalogu);
    const BX_RozmiarDzialu &historia = w.Dzialy.at(1);
    QCOMPARE(historia.Dzial, QStringLiteral("Historia rodziny"));
    const double lista = QFileInfo(FDane + "historiarodziny.xml").size() / 1024.0;
    QCOMPARE(historia.WszystkoKB, lista);
    QCOMPARE(historia.DoPublikacjiKB, lista);
    // The curiosities are counted by their list file's size, read or not.
    QCOMPARE(w.Dzialy.at(4).WszystkoKB, QFileInfo(FDane + "ciekawostki.xml").size() / 1024.0);
    QCOMPARE(Zawartosc(), przed);
}

QTEST_MAIN(TestRdzenNieczytelneListy)
#include "test_rdzen_nieczytelne_listy.moc"
