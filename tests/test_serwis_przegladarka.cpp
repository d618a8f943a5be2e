// The built site in a real browser: builds the small family's site into a
// temporary folder and lets headless Chromium open every page
// (tests/browser/sprawdz_serwis.js), then steps through a gallery's photo
// viewer on the site's gallery page and on the stand-alone preview
// (tests/browser/sprawdz_galerie.js). Names, topics and the family name
// hold markup and quotes: the browser must show them as typed, run no
// script and open no dialog. A machine without node, Chromium or the
// scripts' packages fails this test: it never passes by skipping.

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

// Names as a user may type them: markup, a script, quotes and an entity.
const QStringList &WrogieNazwy()
{
    static const QStringList nazwy{QStringLiteral("Zjazd <script>alert(1)</script>"), QStringLiteral("Dziadek <Jan>"),
                                   QStringLiteral("A & B \"cytat\" 'x'"), QStringLiteral("Tom &amp; Jerry <!-- x")};
    return nazwy;
}

// A photo's name as its caption markup shows it: the text exactly, a line
// break as a break.
QString PodpisNazwy(const QString &nazwa)
{
    return nazwa.toHtmlEscaped().replace(QLatin1String("\r\n"), QLatin1String("<BR>"));
}

QStringList PodpisyNazw(const QStringList &nazwy)
{
    QStringList podpisy;
    for (const QString &n : nazwy)
        podpisy.append(PodpisNazwy(n));
    return podpisy;
}

// Steps through the gallery page `strona` expecting these captions (as
// markup) and portrait photos, and the page's title and heading.
QString SprawdzGalerie(const QString &strona, const QStringList &podpisy, const QList<int> &pionowe,
                       const QString &folder, const QString &tytul, const QString &naglowek)
{
    QJsonObject oczekiwane;
    oczekiwane.insert(QStringLiteral("tytul"), tytul);
    oczekiwane.insert(QStringLiteral("naglowek"), naglowek);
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
    // Every name a page shows, typed with markup and quotes.
    const QStringList &w = WrogieNazwy();
    const QString tak = Tak();
    opcje.Ogolne.NazwaRodziny = QStringLiteral("Ród <script>alert(2)</script> & \"Kowalscy\" 'x'");
    QVERIFY(fikstura::ZapiszListe(SekcjaAktualnosci(), opcje.KatalogDanych,
                                  {{"02-01-2015", "", w.at(0), "Treść <b>nie</b> pogrubiona"},
                                   {"03-01-2015", "", w.at(1), ""},
                                   {"04-01-2015", "", w.at(2), ""},
                                   {"05-01-2015", "", w.at(3), ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaKalendarium(), opcje.KatalogDanych,
                                  {{w.at(0), w.at(1), tak, ""}, {w.at(2), "12 maja <1950> & \"x\"", tak, ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaCiekawostki(), opcje.KatalogDanych,
                                  {{w.at(0), tak, ""}, {w.at(3), tak, "<i>treść</i>"}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaOdsylacze(), opcje.KatalogDanych,
                                  {{w.at(0), w.at(1), tak, "https://example.com/?a=1&b=2", "", ""},
                                   {w.at(2), w.at(3), tak, "www.example.com", "", ""}}));
    // A gallery through which a visitor steps, with captions and descriptions.
    const QString zrodla = baza.path() + QStringLiteral("/zrodla");
    BX_Galeria galeria;
    QVERIFY(QDir().mkpath(zrodla));
    QVERIFY(TrudnaGaleria(opcje.KatalogDanych, zrodla, &galeria, true));
    QVERIFY(ZapiszGalerie(opcje.KatalogDanych, {{w.at(0), QStringLiteral("5 <zdjęć>"), Tak(),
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
    // Each name on its page as typed; the feed's titles too.
    QJsonObject teksty;
    const auto naStronie = [&teksty](const char *strona, const QStringList &t) {
        teksty.insert(QLatin1String(strona), QJsonArray::fromStringList(t));
    };
    naStronie("aktualnosci.html", w + QStringList{QStringLiteral("Treść <b>nie</b> pogrubiona")});
    naStronie("index.html", w);
    naStronie("kalendarium.html", {w.at(0), w.at(1), w.at(2), QStringLiteral("12 maja <1950> & \"x\"")});
    naStronie("ciekawostki.html", {w.at(0), w.at(3), QStringLiteral("<i>treść</i>")});
    naStronie("linki.html", w);
    naStronie("galerie.html", {w.at(0), QStringLiteral("Liczba zdjęć: 5 <zdjęć>")});
    naStronie("galeria_1.html", {w.at(0)});
    QJsonObject oczekiwane;
    oczekiwane.insert(QStringLiteral("meta"), meta);
    oczekiwane.insert(QStringLiteral("rodzina"), opcje.Ogolne.NazwaRodziny);
    oczekiwane.insert(QStringLiteral("teksty"), teksty);
    oczekiwane.insert(QStringLiteral("kanal"), QJsonArray::fromStringList(w + QStringList{opcje.Ogolne.RSSNazwa}));
    const QString blad = UruchomSkrypt(QStringLiteral("sprawdz_serwis.js"),
                                       {opcje.Serwis.SerwisKatalog,
                                        QString::fromUtf8(QJsonDocument(oczekiwane).toJson(QJsonDocument::Compact))});
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    // The web address is linked as it is, the "www." one with "http://".
    const QByteArray linki = CzytajPlik(opcje.Serwis.SerwisKatalog + QStringLiteral("/linki.html"));
    QVERIFY(linki.contains("href=\"https://example.com/?a=1&amp;b=2\""));
    QVERIFY(linki.contains("href=\"http://www.example.com\""));

    QStringList podpisy = PodpisyNazw(TrudneNazwy());
    podpisy[0] += QStringLiteral("<BR><HR size=1><p align=left>Dzień 1<BR>\"upał\" &lt;duży&gt;</p>");
    const QString strona = opcje.Serwis.SerwisKatalog + QStringLiteral("/galeria_1.html");
    const QString bladGalerii = SprawdzGalerie(strona, podpisy, {2}, baza.path(),
                                               opcje.Ogolne.NazwaRodziny + QStringLiteral(" [Fotogaleria: ") + w.at(0)
                                                   + QLatin1Char(']'),
                                               w.at(0));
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
    galeria.Nazwa = QStringLiteral("Wakacje <script>alert(1)</script> \"nad\" Wisłą & 'morzem'");
    QVERIFY(TrudnaGaleria(dane, zrodla, &galeria, true));
    const QString strona = dane + QStringLiteral("temp/Galeria.html");
    QVERIFY(ZapiszTekstDoPliku(TFormXML::StronaGalerii(galeria, dane).toUtf8(), strona));
    // The preview's captions are the names alone, shown as typed.
    const QString blad = SprawdzGalerie(strona, PodpisyNazw(TrudneNazwy()), {2}, baza.path(),
                                        QStringLiteral("Fotogaleria: ") + galeria.Nazwa, galeria.Nazwa);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
}

QTEST_MAIN(TestSerwisPrzegladarka)
#include "test_serwis_przegladarka.moc"
