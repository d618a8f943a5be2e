// The start-up decision about the data file, without the main window: the
// command line first, then the file used last; what is opened and what is
// told.

#include "app/rdzen/WyborPlikuDanych.h"
#include "wspolne/Pliki.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestRdzenStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wybor_data();
    void wybor();
    void sciezkaWzgledna();

private:
    QTemporaryDir FKatalog;
};

void TestRdzenStart::initTestCase()
{
    QVERIFY(FKatalog.isValid());
    for (const char *plik : {"rodzina.velmora", "DUZE.VELMORA", "plik.vmr", "ostatni.velmora"})
        QVERIFY(ZapiszPlik(FKatalog.path() + QLatin1Char('/') + QLatin1String(plik), "[Ogolne]\r\n"));
    QVERIFY(QDir().mkpath(FKatalog.path() + QStringLiteral("/folder.velmora")));
}

void TestRdzenStart::wybor_data()
{
    // "@" stands for the test folder; the argument "" means none.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("baza");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QString>("komunikat");
    const QString blad = QStringLiteral("Nie można otworzyć pliku z danymi! [%1]");
    QTest::newRow("nic") << "" << "" << "" << "";
    QTest::newRow("argument") << "@/rodzina.velmora" << "" << "@/rodzina.velmora" << "";
    QTest::newRow("wielkie litery") << "@/DUZE.VELMORA" << "" << "@/DUZE.VELMORA" << "";
    QTest::newRow("argument zamiast bazy") << "@/rodzina.velmora" << "@/ostatni.velmora" << "@/rodzina.velmora" << "";
    QTest::newRow("inne rozszerzenie") << "@/plik.vmr" << "@/ostatni.velmora" << "" << blad.arg("@/plik.vmr");
    QTest::newRow("brak pliku z argumentu") << "@/brak.velmora" << "@/ostatni.velmora" << ""
                                            << blad.arg("@/brak.velmora");
    QTest::newRow("folder") << "@/folder.velmora" << "" << "" << blad.arg("@/folder.velmora");
    QTest::newRow("baza") << "" << "@/ostatni.velmora" << "@/ostatni.velmora" << "";
    QTest::newRow("baza bez rozszerzenia") << "" << "@/plik.vmr" << "@/plik.vmr" << "";
    QTest::newRow("brak bazy") << "" << "@/stary.velmora" << "" << blad.arg("@/stary.velmora");
}

void TestRdzenStart::wybor()
{
    QFETCH(QString, argument);
    QFETCH(QString, baza);
    QFETCH(QString, plik);
    QFETCH(QString, komunikat);
    const auto wTescie = [this](QString s) { return s.replace(QLatin1Char('@'), FKatalog.path()); };
    const QStringList argumenty = argument.isEmpty() ? QStringList() : QStringList{wTescie(argument)};
    const WyborPlikuDanych wybor = WybierzPlikDanych(argumenty, wTescie(baza));
    QCOMPARE(wybor.Plik, wTescie(plik));
    QCOMPARE(wybor.Komunikat, wTescie(komunikat));
}

void TestRdzenStart::sciezkaWzgledna()
{
    // Made absolute, so the settings file names the same file next time.
    const QString przed = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FKatalog.path()));
    const WyborPlikuDanych wybor = WybierzPlikDanych({QStringLiteral("./rodzina.velmora")}, QString());
    QDir::setCurrent(przed);
    QCOMPARE(wybor.Plik, FKatalog.path() + QStringLiteral("/rodzina.velmora"));
    QCOMPARE(wybor.Komunikat, QString());
}

QTEST_GUILESS_MAIN(TestRdzenStart)
#include "test_rdzen_start.moc"
