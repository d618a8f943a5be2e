// The built site in a real browser: builds the small family's site into a
// temporary folder and lets headless Chromium open every page
// (tests/browser/sprawdz_serwis.js). A machine without node, Chromium or the
// script's packages fails this test: it never passes by skipping.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Srodowisko.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestSerwisPrzegladarka : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wszystkieStrony();

private:
    SrodowiskoTestowe FSrodowisko;
};

void TestSerwisPrzegladarka::wszystkieStrony()
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QVERIFY2(!node.isEmpty(), "Brak programu node (scripts/setup instaluje nodejs i npm).");
    const QString chromium = qEnvironmentVariable("VELMORA_CHROMIUM", QStringLiteral("/usr/bin/chromium"));
    QVERIFY2(QFileInfo(chromium).isExecutable(), "Brak przeglądarki /usr/bin/chromium (scripts/setup ją instaluje).");
    const QString skrypt = QFINDTESTDATA("browser/sprawdz_serwis.js");
    QVERIFY2(!skrypt.isEmpty(), "Brak skryptu tests/browser/sprawdz_serwis.js.");
    const QString katalogSkryptu = QFileInfo(skrypt).absolutePath();
    QVERIFY2(QFileInfo::exists(katalogSkryptu + QStringLiteral("/node_modules/playwright-core")),
             "Brak pakietu playwright-core: uruchom \"npm ci\" w tests/browser (robi to scripts/setup).");

    QTemporaryDir baza;
    QVERIFY(baza.isValid());
    // To look at the site afterwards: VELMORA_ZOSTAW_SERWIS=1 keeps the folder.
    baza.setAutoRemove(!qEnvironmentVariableIsSet("VELMORA_ZOSTAW_SERWIS"));
    qInfo().noquote() << "Serwis:" << baza.path() + QStringLiteral("/serwis");
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    const bool przygotowano = fikstura::Przygotuj(baza.path());
    BX_OpcjeBudowy opcje = fikstura::Opcje(baza.path());
    opcje.Serwis.SerwisKatalog = baza.path() + QStringLiteral("/serwis");
    TBudowaSerwisu budowa(opcje);
    const bool zbudowano = przygotowano && budowa.Buduj();
    QVERIFY(przygotowano);
    QVERIFY2(zbudowano, qPrintable(budowa.Bledy().join(QLatin1Char('\n'))));

    QProcess proces;
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.setWorkingDirectory(katalogSkryptu);
    // The meta texts hold a quote and an ampersand: the browser must read
    // them back exactly.
    QJsonObject meta;
    meta.insert(QStringLiteral("keywords"), opcje.Ogolne.WWWSlowaKluczow);
    meta.insert(QStringLiteral("description"), opcje.Ogolne.WWWOpis);
    meta.insert(QStringLiteral("author"), opcje.Ogolne.WWWAutor);
    QVERIFY(opcje.Ogolne.WWWOpis.contains(QLatin1Char('"')) && opcje.Ogolne.WWWSlowaKluczow.contains(QLatin1Char('&')));
    proces.start(node, {skrypt, opcje.Serwis.SerwisKatalog,
                        QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact))});
    QVERIFY2(proces.waitForStarted(), qPrintable(proces.errorString()));
    const bool skonczyl = proces.waitForFinished(180000);
    if (!skonczyl)
        proces.kill();
    const QString wyjscie = QString::fromUtf8(proces.readAll());
    qInfo().noquote() << wyjscie;
    QVERIFY2(skonczyl, "Przeglądarka nie skończyła w 3 minuty.");
    QVERIFY2(proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0, qPrintable(wyjscie));
}

QTEST_MAIN(TestSerwisPrzegladarka)
#include "test_serwis_przegladarka.moc"
