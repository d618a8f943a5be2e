// Opening a data file whose data folders cannot be made (a file stands where
// one belongs): one message names exactly the folders that are missing, the
// file opens all the same, and the file in the way is left as it was.

#include "app/StartUnit.h"
#include "shared_ui/Daneogolne.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include <memory>

class TestStartFoldery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderyDanych_data();
    void folderyDanych();
};

void TestStartFoldery::folderyDanych_data()
{
    QTest::addColumn<QString>("przeszkoda");     // a file made first, in the data file's folder; "" none
    QTest::addColumn<QStringList>("brakujace");  // the folders the message names, in its order

    QTest::newRow("wszystkie powstają") << "" << QStringList();
    QTest::newRow("plik zamiast folderu danych")
        << "velmora" << QStringList{"velmora/", "velmora/biogramy", "velmora/galerie", "velmora/historia",
                                    "velmora/temp/"};
    QTest::newRow("plik zamiast folderu galerii") << "velmora/galerie" << QStringList{"velmora/galerie"};
}

void TestStartFoldery::folderyDanych()
{
    QFETCH(QString, przeszkoda);
    QFETCH(QStringList, brakujace);
    SrodowiskoTestowe srodowisko;
    NagrywaczKomunikatow komunikaty;
    WyczyscDaneOgolne();
    const QString folder = srodowisko.katalog() + QStringLiteral("/rodzina ż/");
    const QString plikDanych = folder + QStringLiteral("rodzina.velmora");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\nNazwaRodziny=Nowakowie\r\n"));
    if (!przeszkoda.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(folder + przeszkoda).path()));
        QVERIFY(ZapiszPlik(folder + przeszkoda, "nie folder"));
    }

    auto okno = std::make_unique<TFormMainStart>(QStringList{});
    okno->OtworzPlikDanych(plikDanych);

    QStringList oczekiwane;
    if (!brakujace.isEmpty()) {
        for (QString &f : brakujace)
            f = QDir::toNativeSeparators(folder + f);
        oczekiwane.append(QStringLiteral("Nie można utworzyć folderów danych:\n") + brakujace.join(QLatin1Char('\n')));
    }
    QCOMPARE(komunikaty.komunikaty, oczekiwane);
    // Open all the same, with its site texts read.
    QCOMPARE(PlikDanych, plikDanych);
    QCOMPARE(KatalogTemp, folder + QStringLiteral("velmora/temp/"));
    QCOMPARE(NazwaRodziny, QStringLiteral("Nowakowie"));
    QVERIFY(okno->findChild<QToolButton *>(QStringLiteral("AdvToolButton1"))->isEnabled());
    if (!przeszkoda.isEmpty())
        QCOMPARE(CzytajPlik(folder + przeszkoda), QByteArray("nie folder"));
    else
        for (const char *f : {"biogramy", "galerie", "historia", "temp"})
            QVERIFY2(QFileInfo(KatalogDanych + QLatin1String(f)).isDir(), f);
}

QTEST_MAIN(TestStartFoldery)
#include "test_start_foldery.moc"
