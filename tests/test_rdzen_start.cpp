// The start-up decision about the data file, without the main window: the
// command line first, then the file used last; what is opened and what is
// told.

#include "app/rdzen/KatalogTymczasowy.h"
#include "app/rdzen/WyborPlikuDanych.h"
#include "wspolne/Pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

class TestRdzenStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wybor_data();
    void wybor();
    void sciezkaWzgledna();
    void katalogTymczasowy_data();
    void katalogTymczasowy();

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

void TestRdzenStart::katalogTymczasowy_data()
{
    QTest::addColumn<bool>("runtime");  // XDG_RUNTIME_DIR set to a folder of the user's
    QTest::newRow("folder tymczasowy systemu") << false;
    QTest::newRow("folder sesji") << true;
}

void TestRdzenStart::katalogTymczasowy()
{
    QFETCH(bool, runtime);
    const QString program = FKatalog.path() + QStringLiteral("/program/");
    QVERIFY(QDir().mkpath(program));
    std::unique_ptr<QTemporaryDir> prywatny;
    // A program folder that takes a "temp" folder: that one, nothing private.
    QCOMPARE(PrzygotujKatalogTymczasowy(program, prywatny), program + QStringLiteral("temp/"));
    QVERIFY(QFileInfo(program + QStringLiteral("temp")).isDir());
    QVERIFY(!prywatny);

    // One that does not (here a file stands where the folder would be; the
    // same happens in a folder the user may not write to): a private folder,
    // never one of a name that another user could make first.
    const QString zablokowany = FKatalog.path() + QStringLiteral("/zablokowany/");
    QVERIFY(QDir().mkpath(zablokowany));
    QVERIFY(ZapiszPlik(zablokowany + QStringLiteral("temp"), "plik"));
    const QString sesja = FKatalog.path() + QStringLiteral("/sesja");
    QVERIFY(QDir().mkpath(sesja));
    const QByteArray bylo = qgetenv("XDG_RUNTIME_DIR");
    if (runtime)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sesja));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    const QString katalog = PrzygotujKatalogTymczasowy(zablokowany, prywatny);
    std::unique_ptr<QTemporaryDir> drugi;
    const QString katalog2 = PrzygotujKatalogTymczasowy(zablokowany, drugi);
    if (bylo.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", bylo);

    QVERIFY(prywatny && drugi);
    QVERIFY(katalog.endsWith(QLatin1Char('/')));
    QVERIFY(QFileInfo(katalog).isDir());
    QVERIFY(katalog != katalog2);
    QVERIFY(!katalog.endsWith(QStringLiteral("/velmora-") + qEnvironmentVariable("USER") + QLatin1Char('/')));
    const QString baza = runtime ? sesja : QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QCOMPARE(QFileInfo(katalog.chopped(1)).absolutePath(), QFileInfo(baza).absoluteFilePath());
    QCOMPARE(QFileInfo(katalog).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QVERIFY(QFileInfo(katalog).permissions() & QFileDevice::WriteOwner);
    QCOMPARE(QFileInfo(katalog).ownerId(), uint(::getuid()));
    // Gone with its holder.
    prywatny.reset();
    QVERIFY(!QFileInfo::exists(katalog));
}

QTEST_GUILESS_MAIN(TestRdzenStart)
#include "test_rdzen_start.moc"
