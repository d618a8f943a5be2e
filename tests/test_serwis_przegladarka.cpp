// The built site in a real browser: builds the small family's site into a
// temporary folder and lets headless Chromium open every page
// (tests/browser/sprawdz_serwis.js), then steps through a gallery's photo
// viewer on the site's gallery page and on the stand-alone preview
// (tests/browser/sprawdz_galerie.js). A machine without node, Chromium or
// the scripts' packages fails this test: it never passes by skipping.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/Funkcjegeo.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Galerie.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs one of the browser scripts; its output goes to the test's log. An
// empty result when it passed, otherwise why not.
QString UruchomSkrypt(const QString &nazwa, const QStringList &argumenty)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        return QStringLiteral("Brak programu node (scripts/setup instaluje nodejs i npm).");
    const QString chromium = qEnvironmentVariable("VELMORA_CHROMIUM", QStringLiteral("/usr/bin/chromium"));
    if (!QFileInfo(chromium).isExecutable())
        return QStringLiteral("Brak przeglądarki /usr/bin/chromium (scripts/setup ją instaluje).");
    const QString skrypt = QFINDTESTDATA(QStringLiteral("browser/") + nazwa);
    if (skrypt.isEmpty())
        return QStringLiteral("Brak skryptu tests/browser/") + nazwa;
    const QString katalogSkryptu = QFileInfo(skrypt).absolutePath();
    if (!QFileInfo::exists(katalogSkryptu + QStringLiteral("/node_modules/playwright-core")))
        return QStringLiteral("Brak pakietu playwright-core: uruchom \"npm ci\" w tests/browser (robi to scripts/setup).");

    QProcess proces;
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.setWorkingDirectory(katalogSkryptu);
    proces.start(node, QStringList{skrypt} + argumenty);
    if (!proces.waitForStarted())
        return proces.errorString();
    const bool skonczyl = proces.waitForFinished(180000);
    if (!skonczyl)
        proces.kill();
    const QString wyjscie = QString::fromUtf8(proces.readAll());
    qInfo().noquote() << wyjscie;
    if (!skonczyl)
        return QStringLiteral("Przeglądarka nie skończyła w 3 minuty.");
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        return wyjscie;
    return QString();
}

// Steps through the gallery page `strona` expecting these captions (as
// markup) and portrait photos.
QString SprawdzGalerie(const QString &strona, const QStringList &podpisy, const QList<int> &pionowe,
                       const QString &folder)
{
    QJsonObject oczekiwane;
    oczekiwane.insert(QStringLiteral("podpisy"), QJsonArray::fromStringList(podpisy));
    QJsonArray p;
    for (int i : pionowe)
        p.append(i);
    oczekiwane.insert(QStringLiteral("pionowe"), p);
    const QString plik = folder + QStringLiteral("/oczekiwane.json");
    if (!ZapiszPlik(plik, QJsonDocument(oczekiwane).toJson()))
        return QStringLiteral("Nie można zapisać ") + plik;
    return UruchomSkrypt(QStringLiteral("sprawdz_galerie.js"), {strona, plik});
}

// A gallery of the hard names, the third photo a phone's portrait one, in
// the data folder `dane` from sources in `zrodla`; descriptions go to the
// first photo when `zOpisem`.
bool TrudnaGaleria(const QString &dane, const QString &zrodla, BX_Galeria *galeria, bool zOpisem)
{
    const QStringList nazwy = TrudneNazwy();
    for (int i = 0; i < nazwy.size(); ++i) {
        const QString zrodlo = zrodla + QStringLiteral("/zdjecie_%1.jpg").arg(i + 1);
        const bool telefon = i == 2;
        if (!ZapiszZrodlo(zrodlo, telefon ? 900 : 1200, telefon ? 1200 : 900, telefon)
            || !DodajZdjecie(*galeria, dane, zrodlo, nazwy.at(i),
                             zOpisem && i == 0 ? QStringLiteral("Dzień 1\r\n\"upał\" <duży>") : QString()))
            return false;
    }
    return true;
}

}  // namespace

class TestSerwisPrzegladarka : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wszystkieStrony();
    void galeriaPodgladu();

private:
    SrodowiskoTestowe FSrodowisko;
};

void TestSerwisPrzegladarka::wszystkieStrony()
{
    QTemporaryDir baza;
    QVERIFY(baza.isValid());
    // To look at the site afterwards: VELMORA_ZOSTAW_SERWIS=1 keeps the folder.
    baza.setAutoRemove(!qEnvironmentVariableIsSet("VELMORA_ZOSTAW_SERWIS"));
    qInfo().noquote() << "Serwis:" << baza.path() + QStringLiteral("/serwis");
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    BX_OpcjeBudowy opcje = fikstura::Opcje(baza.path());
    // With the biographies and chapters, whose detail pages, photographs and
    // document pictures must all be found too.
    const bool przygotowano =
        fikstura::Przygotuj(baza.path()) && fikstura::ZapiszBiogramyIHistorie(opcje.KatalogDanych);
    // A gallery through which a visitor steps, with captions and descriptions.
    const QString zrodla = baza.path() + QStringLiteral("/zrodla");
    BX_Galeria galeria;
    QVERIFY(QDir().mkpath(zrodla));
    QVERIFY(TrudnaGaleria(opcje.KatalogDanych, zrodla, &galeria, true));
    QVERIFY(ZapiszGalerie(opcje.KatalogDanych, {{QStringLiteral("Wakacje \"2015\""), QStringLiteral("5"), Tak(),
                                                 QStringLiteral("Nad morzem"), galeria}}));
    opcje.Serwis.CheckBoxPokazNazwyZdjec = true;
    opcje.Serwis.CheckBoxPokazOpisZdjec = true;
    opcje.Serwis.SerwisKatalog = baza.path() + QStringLiteral("/serwis");
    TBudowaSerwisu budowa(opcje);
    const bool zbudowano = przygotowano && budowa.Buduj();
    QVERIFY(przygotowano);
    QVERIFY2(zbudowano, qPrintable(budowa.Bledy().join(QLatin1Char('\n'))));
    for (const char *strona : {"biogram_2.html", "historia_1.html", "historia_2.html"})
        QVERIFY2(QFileInfo::exists(opcje.Serwis.SerwisKatalog + QLatin1Char('/') + QLatin1String(strona)), strona);

    // The meta texts hold a quote and an ampersand: the browser must read
    // them back exactly.
    QJsonObject meta;
    meta.insert(QStringLiteral("keywords"), opcje.Ogolne.WWWSlowaKluczow);
    meta.insert(QStringLiteral("description"), opcje.Ogolne.WWWOpis);
    meta.insert(QStringLiteral("author"), opcje.Ogolne.WWWAutor);
    QVERIFY(opcje.Ogolne.WWWOpis.contains(QLatin1Char('"')) && opcje.Ogolne.WWWSlowaKluczow.contains(QLatin1Char('&')));
    const QString blad = UruchomSkrypt(QStringLiteral("sprawdz_serwis.js"),
                                       {opcje.Serwis.SerwisKatalog,
                                        QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact))});
    QVERIFY2(blad.isEmpty(), qPrintable(blad));

    QStringList podpisy = TrudneNazwy();
    podpisy[0] += QStringLiteral("<BR><HR size=1><p align=left>Dzień 1<BR>\"upał\" &lt;duży&gt;</p>");
    const QString strona = opcje.Serwis.SerwisKatalog + QStringLiteral("/galeria_1.html");
    const QString bladGalerii = SprawdzGalerie(strona, podpisy, {2}, baza.path());
    QVERIFY2(bladGalerii.isEmpty(), qPrintable(bladGalerii));
}

void TestSerwisPrzegladarka::galeriaPodgladu()
{
    QTemporaryDir baza;
    QVERIFY(baza.isValid());
    // A data folder whose path has spaces, Polish letters and a "#".
    const QString dane = baza.path() + QStringLiteral("/Moje zdjęcia #1/velmora/");
    const QString zrodla = baza.path() + QStringLiteral("/zrodla");
    QVERIFY(QDir().mkpath(dane) && QDir().mkpath(zrodla) && QDir().mkpath(dane + QStringLiteral("temp")));
    BX_Galeria galeria;
    galeria.Nazwa = QStringLiteral("Wakacje nad Wisłą");
    QVERIFY(TrudnaGaleria(dane, zrodla, &galeria, true));
    const QString strona = dane + QStringLiteral("temp/Galeria.html");
    QVERIFY(ZapiszTekstDoPliku(TFormXML::StronaGalerii(galeria, dane).toUtf8(), strona));
    // The preview's captions are the names alone.
    const QString blad = SprawdzGalerie(strona, TrudneNazwy(), {2}, baza.path());
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
}

QTEST_MAIN(TestSerwisPrzegladarka)
#include "test_serwis_przegladarka.moc"
