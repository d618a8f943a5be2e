// Galleries without windows: the viewer's script strings, the stand-alone
// preview page, adding a batch of photos on several cores, and the site's
// galleries page with its gallery pages and photo copies.

#include "sections/rdzen/DodawanieZdjec.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/GaleriaZdjec.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Galerie.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Reads only the image's header to get its dimensions; an unreadable or missing file gives an
// invalid QSize, which then fails any comparison against a real size.
QSize RozmiarObrazu(const QString &sciezka)
{
    return QImageReader(sciezka).size();
}

}  // namespace

// Checks the gallery code without any window. The tests cover caption escaping for the viewer's
// script, the preview page, the threaded photo import, and building the site's gallery pages. They
// also check refusal of photos that lead outside the data folder.
class TestRdzenGalerii : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function and every data row, so each row starts from a
    // freshly prepared fixture; a failed preparation fails that row.
    void init();
    // Drops the fixture after every row, so no row sees folders or files another left behind.
    void cleanup();

    void tekstSkryptu_data();
    void tekstSkryptu();
    void stronaPodgladu();
    void dodawanieWieluNaRaz();
    void galerieSerwisu();
    void odrzuconeZdjecia();
    void zamianaNaDowiazanie_data();
    void zamianaNaDowiazanie();
    void zdjecieBezPliku_data();
    void zdjecieBezPliku();
    void podpisy_data();
    void podpisy();

private:
    // Both helpers read the fixture of the current row, so they are valid only between init and
    // cleanup.
    QString Baza() const { return FStan->Baza(); }
    QString Dane() const { return FStan->Opcje().KatalogDanych; }

    // Built once with the test object and kept for the whole run, unlike FStan.
    SrodowiskoTestowe FSrodowisko;
    // Replaced in every init and reset in every cleanup.
    std::unique_ptr<fikstura::Stanowisko> FStan;
};

void TestRdzenGalerii::init()
{
    FStan = std::make_unique<fikstura::Stanowisko>();
    QVERIFY(FStan->Przygotuj());
}

void TestRdzenGalerii::cleanup()
{
    FStan.reset();
}

void TestRdzenGalerii::tekstSkryptu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("skrypt");
    QTest::newRow("zwykly") << "Wakacje 2015 żółw" << "Wakacje 2015 żółw";
    QTest::newRow("cudzyslowy") << "Ala \"As\"" << "Ala \\\"As\\\"";
    QTest::newRow("ukosnik na koncu") << "C:\\zdjęcia\\" << "C:\\\\zdjęcia\\\\";
    // Worked example: the input is a, backslash, quote; the backslash doubles to two and the quote
    // gains one, giving a followed by three backslashes and a quote.
    QTest::newRow("ukosnik przed cudzyslowem") << "a\\\"" << "a\\\\\\\"";
    QTest::newRow("koniec wiersza") << "raz\r\ndwa\ntrzy" << "raz\\r\\ndwa\\ntrzy";
    QTest::newRow("koniec skryptu") << "x</script>y" << "x<\\/script>y";
    QTest::newRow("komentarz") << "<!--<script>" << "\\x3C!--<script>";
    QTest::newRow("znaczniki zostaja") << "<BR><HR size=1><p align=left>" << "<BR><HR size=1><p align=left>";
    QTest::newRow("separator wierszy") << QString(QChar(0x2028)) + QChar(0x2029) << "\\u2028\\u2029";
    QTest::newRow("apostrof zostaje") << "'a'" << "'a'";
}

// Also checks that LiniaTablicy wraps the same escaped text as name[index]="…" followed by CRLF,
// the form the gallery pages' script arrays use.
void TestRdzenGalerii::tekstSkryptu()
{
    QFETCH(QString, tekst);
    QFETCH(QString, skrypt);
    QCOMPARE(TekstSkryptu(tekst), skrypt);
    QCOMPARE(LiniaTablicy(QStringLiteral("opisy"), 12, tekst),
             QStringLiteral("opisy[12]=\"") + skrypt + QStringLiteral("\"\r\n"));
}

void TestRdzenGalerii::stronaPodgladu()
{
    // A data folder whose path has spaces and Polish letters.
    const QString dane = Baza() + QStringLiteral("/Moje dane ż#1/velmora/");
    BX_Galeria galeria;
    galeria.Nazwa = QStringLiteral("Wakacje nad Wisłą");
    galeria.Dodaj(QStringLiteral("Plaża"), QStringLiteral("/x/p.jpg"), QStringLiteral("opis"), QStringLiteral("A.jpg"));
    // The second photo has no source path and no description, and its name carries double quotes.
    galeria.Dodaj(QStringLiteral("Molo \"nocą\""), QString(), QString(), QStringLiteral("B.jpg"));
    const QString strona = TFormXML::StronaGalerii(galeria, dane);

    QVERIFY(strona.contains(QStringLiteral("<TITLE>Fotogaleria: Wakacje nad Wisłą</TITLE>")));
    QVERIFY(strona.contains(QStringLiteral("class=\"TytulStrony\">Wakacje nad Wisłą</td>")));
    // Fully encoded, the space becomes %20, ż becomes %C5%BC and # becomes %23, so the address
    // survives inside the script and still maps back to the file.
    const QString adres = QUrl::fromLocalFile(dane).toString(QUrl::FullyEncoded);
    QVERIFY(adres.startsWith(QLatin1String("file:///")) && adres.contains(QLatin1String("Moje%20dane%20%C5%BC%231")));
    QVERIFY(strona.contains(QStringLiteral("\r\nphotos[0]=\"") + adres + QStringLiteral("galerie/A.jpg\"\r\nphotos[1]=\"")
                            + adres + QStringLiteral("galerie/B.jpg\"\r\n")));
    // The names are plain texts in the captions' markup.
    QVERIFY(strona.contains(QStringLiteral("\r\nopisy[0]=\"Plaża\"\r\nopisy[1]=\"Molo &quot;nocą&quot;\"\r\n")));
    // The address is the file's own.
    QCOMPARE(QUrl(adres + QStringLiteral("galerie/A.jpg")).toLocalFile(), dane + QStringLiteral("galerie/A.jpg"));
    // No template tag of the form <#…> is left unreplaced in the page.
    QVERIFY(!strona.contains(QLatin1String("<#")));
    // The preview never refers to the thumbnails.
    QVERIFY(!strona.contains(QLatin1String("min_")));
}

// Imports five photos on three threads: a large photo, a file that is not an image, a photo
// smaller than both limits, a source that does not exist, and a tall photo that must come out
// upright.
void TestRdzenGalerii::dodawanieWieluNaRaz()
{
    const QString zrodla = Baza() + QStringLiteral("/zrodla/");
    const QString galerie = KatalogGalerii(Dane());
    QVERIFY(QDir().mkpath(zrodla) && QDir().mkpath(galerie));
    QVERIFY(ZapiszZrodlo(zrodla + "a.jpg", 2000, 1500));
    QVERIFY(ZapiszPlik(zrodla + "b.jpg", "to nie jest obraz"));
    QVERIFY(ZapiszZrodlo(zrodla + "c.jpg", 100, 80));
    QVERIFY(ZapiszZrodlo(zrodla + "d.jpg", 1200, 1600, true));
    // Each item pairs a source path with its target name S-<name>.jpg; its place in this list (0
    // to 4) is the index the signals report.
    QList<ZdjecieDoDodania> zdjecia;
    for (const char *nazwa : {"a", "b", "c", "brak", "d"})
        zdjecia.append({zrodla + QLatin1String(nazwa) + QStringLiteral(".jpg"),
                        QStringLiteral("S-") + QLatin1String(nazwa) + QStringLiteral(".jpg")});

    // The second argument is the number of worker threads, which Watki reports back.
    TDodawanieZdjec dodawanie(galerie, 3);
    QCOMPARE(dodawanie.Watki(), 3);
    QSignalSpy postep(&dodawanie, &TDodawanieZdjec::Postep);
    QSignalSpy przygotowane(&dodawanie, &TDodawanieZdjec::Przygotowane);
    QSignalSpy koniec(&dodawanie, &TDodawanieZdjec::Koniec);
    // Start returns at once. The results reach the signals only through the event loop, so right
    // after it the run is still going and nothing has been handed over.
    dodawanie.Start(zdjecia);
    // Nothing is handed over before the event loop runs.
    QVERIFY(dodawanie.Trwa());
    QCOMPARE(przygotowane.count(), 0);
    // QSignalSpy::wait runs the event loop until Koniec arrives or 60 seconds pass.
    QVERIFY(koniec.wait(60000));
    QVERIFY(!dodawanie.Trwa());
    QCOMPARE(koniec.count(), 1);

    // Handed over in the given order, whatever order they finished in.
    QList<int> kolejnosc;
    QList<bool> udane;
    // Each Przygotowane carries the item's index and whether it succeeded. Indices arrive 0 to 4
    // whatever order the threads finished in; items 1 (not an image) and 3 (missing) fail.
    for (const QList<QVariant> &s : przygotowane) {
        kolejnosc.append(s.at(0).toInt());
        udane.append(s.at(1).toBool());
    }
    QCOMPARE(kolejnosc, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(udane, (QList<bool>{true, false, true, false, true}));
    QList<int> gotowe;
    // Each Postep carries the number of items done so far and the total of 5, so the counts rise 1
    // to 5 with one signal per item.
    for (const QList<QVariant> &s : postep) {
        gotowe.append(s.at(0).toInt());
        QCOMPARE(s.at(1).toInt(), 5);
    }
    QCOMPARE(gotowe, (QList<int>{1, 2, 3, 4, 5}));

    // Nothing of a photo that failed; the others at their sizes, the phone's
    // photo upright.
    QCOMPARE(PlikiFolderu(galerie), (QStringList{"S-a.jpg", "S-c.jpg", "S-d.jpg", "min_S-a.jpg", "min_S-c.jpg",
                                                 "min_S-d.jpg"}));
    // Width is capped at 570 for the copy and 140 for the thumbnail, with height kept in
    // proportion. Traced: 1500×570/2000 = 427.5 gives 427, and 427×140/570 ≈ 104.9 gives 104,
    // matching a thumbnail scaled from the copy with fractions dropped.
    QCOMPARE(RozmiarObrazu(galerie + "S-a.jpg"), QSize(570, 427));
    QCOMPARE(RozmiarObrazu(galerie + "min_S-a.jpg"), QSize(140, 104));
    // At 100×80 the photo is under both caps, so it is stored at its own size and never enlarged.
    QCOMPARE(RozmiarObrazu(galerie + "S-c.jpg"), QSize(100, 80));
    QCOMPARE(RozmiarObrazu(galerie + "min_S-c.jpg"), QSize(100, 80));
    // The tall photo is 570 wide: 1600×570/1200 = 760, and its thumbnail 760×140/570 ≈ 186.7 gives
    // 186.
    QCOMPARE(RozmiarObrazu(galerie + "S-d.jpg"), QSize(570, 760));
    QCOMPARE(RozmiarObrazu(galerie + "min_S-d.jpg"), QSize(140, 186));
    // The copy must be a baseline JPEG with three colour components.
    const InfoJPEG info = CzytajInfoJPEG(CzytajPlik(galerie + "S-d.jpg"));
    QVERIFY(info.bazowy && info.komponenty == 3);
    // Upright: the red corner is top left.
    const QImage pionowe(galerie + "S-d.jpg");
    // The pixel at (10,10) must be strongly red and hardly green, which holds only if the photo
    // was turned upright.
    QVERIFY(qRed(pionowe.pixel(10, 10)) > 200 && qGreen(pionowe.pixel(10, 10)) < 60);

    // A name that is no bare file name writes nothing.
    QString blad;
    // A target name with a path part is refused before anything is written: the error text names
    // it and no file appears one folder up.
    QVERIFY(!PrzygotujZdjecieGalerii(zrodla + "a.jpg", galerie, QStringLiteral("../poza.jpg"), &blad));
    QVERIFY(!QFileInfo::exists(Dane() + QStringLiteral("poza.jpg")));
    QCOMPARE(blad, QStringLiteral("niedozwolona nazwa zdjęcia: ../poza.jpg"));
    // A JPEG cut short is refused with the reason, and leaves no file.
    const QByteArray caly = CzytajPlik(zrodla + "a.jpg");
    // Keeps only the first half of a valid JPEG, so its header reads but its image data ends
    // early.
    QVERIFY(ZapiszPlik(zrodla + "urwany.jpg", caly.left(caly.size() / 2)));
    QVERIFY(!PrzygotujZdjecieGalerii(zrodla + "urwany.jpg", galerie, QStringLiteral("S-u.jpg"), &blad));
    QCOMPARE(blad, QStringLiteral("plik jest niepełny: dane obrazu kończą się przedwcześnie"));
    QVERIFY(!QFileInfo::exists(galerie + "S-u.jpg") && !QFileInfo::exists(galerie + "min_S-u.jpg"));
}

// Builds the site from four galleries: "Wakacje" is published with a missing photo, "Ukryta" is
// not published, "Pusta" is published with no photos, and "Obca" is published with a name leading
// out of the gallery folder.
void TestRdzenGalerii::galerieSerwisu()
{
    const QString zrodla = Baza() + QStringLiteral("/zrodla/");
    QVERIFY(QDir().mkpath(zrodla));
    QVERIFY(ZapiszZrodlo(zrodla + "plaza.jpg", 1600, 1200));
    QVERIFY(ZapiszZrodlo(zrodla + "telefon.jpg", 1200, 1600, true));
    QVERIFY(ZapiszZrodlo(zrodla + "las.jpg", 800, 600));

    BX_Galeria wakacje;
    // DodajZdjecie imports the source into the gallery folder and adds the item; Pozycja(i).Serwer
    // later gives the generated file name.
    QVERIFY(DodajZdjecie(wakacje, Dane(), zrodla + "plaza.jpg", QStringLiteral("Plaża"), QStringLiteral("Dzień 1\r\n\"upał\"")));
    QVERIFY(DodajZdjecie(wakacje, Dane(), zrodla + "telefon.jpg", QStringLiteral("Ala \"As\"")));
    wakacje.Dodaj(QStringLiteral("Zgubione"), QString(), QString(), QStringLiteral("BRAK-PLIKU.jpg"));
    BX_Galeria ukryta;
    QVERIFY(DodajZdjecie(ukryta, Dane(), zrodla + "las.jpg", QStringLiteral("Las")));
    BX_Galeria obca;
    obca.Dodaj(QStringLiteral("Obca"), QString(), QString(), QStringLiteral("../biogramy/x.jpg"));
    const QString tak = QStringLiteral("Tak");
    // Each row is name, count text, published flag ("Tak" or empty), description and photos. The
    // count is stored text, not the real count, so "Pusta" claims 7.
    QVERIFY(ZapiszGalerie(Dane(), {{QStringLiteral("Wakacje"), QStringLiteral("3"), tak, QStringLiteral("Nad <morzem>"), wakacje},
                                   {QStringLiteral("Ukryta"), QStringLiteral("1"), QString(), QString(), ukryta},
                                   {QStringLiteral("Pusta"), QStringLiteral("7"), tak, QString(), BX_Galeria()},
                                   {QStringLiteral("Obca"), QStringLiteral("1"), tak, QString(), obca}}));

    BX_OpcjeBudowy opcje = FStan->Opcje();
    opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    opcje.Serwis.CheckBoxPokazNazwyZdjec = true;
    opcje.Serwis.CheckBoxPokazOpisZdjec = true;
    QStringList postep;
    // The callback keeps only gallery topics and photo elements, each recorded as topic|element.
    TBudowaSerwisu budowa(opcje, [&postep](const QString &temat, const QString &element) {
        if (temat.startsWith(QLatin1String("Fotogaleria")) || element.startsWith(QStringLiteral("Zdjęcie")))
            postep.append(temat + QLatin1Char('|') + element);
    });
    // Buduj returns false when it met errors, yet it still writes the pages.
    QVERIFY(!budowa.Buduj());
    // The missing photo, which no copy of an earlier build stands for, and
    // the name that is no bare file name are told.
    QCOMPARE(budowa.Bledy(), (QStringList{"Nie można skopiować pliku: " + KatalogGalerii(Dane()) + "BRAK-PLIKU.jpg do "
                                              + Baza() + "/serwis/odsylacze/BRAK-PLIKU.jpg (brak pliku)",
                                          "Pominięto plik o niedozwolonej nazwie: [../biogramy/x.jpg]"}));
    QVERIFY(!QFileInfo::exists(Baza() + QStringLiteral("/serwis/biogramy/x.jpg")));
    // Every gallery, including the unpublished and empty ones, gets a "Fotogaleria i z 4" step.
    // Photo steps come only for "Wakacje" (three, the missing one included) and "Obca" (its one
    // refused photo).
    QCOMPARE(postep, (QStringList{"Fotogaleria 1 z 4|", "|Zdjęcie 1 z 3", "|Zdjęcie 2 z 3", "|Zdjęcie 3 z 3",
                                  "Fotogaleria 2 z 4|", "Fotogaleria 3 z 4|", "Fotogaleria 4 z 4|", "|Zdjęcie 1 z 1"}));

    const QString serwis = Baza() + QStringLiteral("/serwis/");
    // Pages for the published galleries with photos, numbered by their place.
    QStringList strony = QDir(serwis).entryList({QStringLiteral("galeria_*.html")}, QDir::Files, QDir::Name);
    QCOMPARE(strony, (QStringList{"galeria_1.html", "galeria_4.html"}));
    const QString galerie = QString::fromUtf8(CzytajPlik(serwis + "galerie.html"));
    // Only a gallery with a page gets a link; the description is HTML-escaped; the unpublished
    // gallery is absent from the list.
    QVERIFY(galerie.contains(QStringLiteral(
        "<tr class=\"Naglowek\"><td class=\"wiersz_temat\"><a href=\"galeria_1.html\">Wakacje</a></td></tr>"
        "<tr height=\"20\"><td class=\"wiersz_biogram\">Liczba zdjęć: 3</td></tr>"
        "<tr><td class=\"wiersz_tresc\">Nad &lt;morzem&gt;<BR><BR></td></tr>"
        "<tr class=\"Naglowek\"><td class=\"wiersz_temat\">Pusta</td></tr>"
        "<tr height=\"20\"><td class=\"wiersz_biogram\">Liczba zdjęć: 7</td></tr>")));
    QVERIFY(!galerie.contains(QLatin1String("Ukryta")));

    // The photos that are there are copied, the phone's one upright.
    QCOMPARE(CzytajPlik(serwis + "odsylacze/" + wakacje.Pozycja(0).Serwer),
             CzytajPlik(KatalogGalerii(Dane()) + wakacje.Pozycja(0).Serwer));
    QCOMPARE(RozmiarObrazu(serwis + "odsylacze/" + wakacje.Pozycja(1).Serwer), QSize(570, 760));
    QVERIFY(!QFileInfo::exists(serwis + "odsylacze/" + ukryta.Pozycja(0).Serwer));
    QVERIFY(!QFileInfo::exists(serwis + "odsylacze/BRAK-PLIKU.jpg"));

    const QString strona = QString::fromUtf8(CzytajPlik(serwis + "galeria_1.html"));
    QVERIFY(strona.contains(QStringLiteral("<TITLE>Rodzina Żółkiewskich [Fotogaleria: Wakacje]</TITLE>")));
    QVERIFY(strona.contains(QStringLiteral(
        "<tr height=\"10\"><td>&nbsp;</td></tr><tr  class=\"WierszTytul\">"
        "<td valign=\"top\" align=\"center\" class=\"TytulStrony\">Wakacje</td></tr>")));
    // The galleries entry of the menu is marked as the selected one on a gallery page.
    QVERIFY(strona.contains(QStringLiteral("<li class=\"selected\" ><a href=\"galerie.html\">")));
    // The viewer lists the two photos in the site; the missing one is left
    // out, as nothing in the site stands for it.
    QVERIFY(strona.contains(QStringLiteral("\r\nphotos[0]=\"odsylacze/") + wakacje.Pozycja(0).Serwer
                            + QStringLiteral("\"\r\nphotos[1]=\"odsylacze/") + wakacje.Pozycja(1).Serwer
                            + QStringLiteral("\"\r\n")));
    // With both options on, a caption is the name, a rule, then the description with CRLF turned
    // into <BR>. In the name a double quote becomes &quot;; in the description it is
    // script-escaped to \".
    QVERIFY(strona.contains(QStringLiteral(
        "\r\nopisy[0]=\"Plaża<BR><HR size=1><p align=left>Dzień 1<BR>\\\"upał\\\"<\\/p>\"\r\n"
        "opisy[1]=\"Ala &quot;As&quot;\"\r\n")));
    // The missing photo leaves no third array entry and no trace of its name or file.
    for (const char *brak : {"photos[2]", "opisy[2]", "BRAK-PLIKU", "Zgubione"})
        QVERIFY2(!strona.contains(QLatin1String(brak)), brak);
    QVERIFY(!strona.contains(QLatin1String("<#")));
}

void TestRdzenGalerii::odrzuconeZdjecia()
{
    // A received gallery list naming, between two real photos, a symbolic
    // link in the gallery folder, a path out of it and a folder; all three
    // lead to a file outside the data folder or to none.
    const QString zrodla = Baza() + QStringLiteral("/zrodla/");
    const QString poza = Baza() + QStringLiteral("/poza/");
    const QString galerie = KatalogGalerii(Dane());
    QVERIFY(QDir().mkpath(zrodla) && QDir().mkpath(poza) && QDir().mkpath(galerie + QStringLiteral("album")));
    QVERIFY(ZapiszZrodlo(zrodla + "plaza.jpg", 800, 600));
    QVERIFY(ZapiszZrodlo(zrodla + "las.jpg", 600, 800));
    QVERIFY(ZapiszPlik(poza + "canary.jpg", "TAJNE"));
    // A symbolic link inside the gallery folder points at the outside file.
    QVERIFY(QFile::link(poza + "canary.jpg", galerie + "SYM.jpg"));
    // The relative path from the gallery folder to the outside file climbs out with "../".
    const QString ucieczka = QDir(galerie).relativeFilePath(poza + "canary.jpg");
    QVERIFY(ucieczka.startsWith(QLatin1String("../")));

    BX_Galeria galeria;
    QVERIFY(DodajZdjecie(galeria, Dane(), zrodla + "plaza.jpg", QStringLiteral("Plaża"), QStringLiteral("Morze")));
    // The three refused entries have no source path, so only their stored names lead to the link,
    // the outside file and the folder.
    galeria.Dodaj(QStringLiteral("Dowiązanie"), QString(), QStringLiteral("opis 1"), QStringLiteral("SYM.jpg"));
    galeria.Dodaj(QStringLiteral("Ucieczka"), QString(), QStringLiteral("opis 2"), ucieczka);
    galeria.Dodaj(QStringLiteral("Folder"), QString(), QStringLiteral("opis 3"), QStringLiteral("album"));
    QVERIFY(DodajZdjecie(galeria, Dane(), zrodla + "las.jpg", QStringLiteral("Las"), QStringLiteral("Drzewa")));
    QVERIFY(ZapiszGalerie(Dane(), {{QStringLiteral("Wakacje"), QStringLiteral("5"), QStringLiteral("Tak"), QString(), galeria}}));

    BX_OpcjeBudowy opcje = FStan->Opcje();
    opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    opcje.Serwis.CheckBoxPokazNazwyZdjec = true;
    opcje.Serwis.CheckBoxPokazOpisZdjec = true;
    TBudowaSerwisu budowa(opcje);
    // The build fails because of the three refused photos.
    QVERIFY(!budowa.Buduj());

    // The viewer lists the two photos in the site, numbered anew, each with
    // its own caption.
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    const QString strona = QString::fromUtf8(CzytajPlik(serwis + "galeria_1.html"));
    const QString plaza = galeria.Pozycja(0).Serwer;
    const QString las = galeria.Pozycja(4).Serwer;
    QStringList tablice;
    // Collects every photos[...] and opisy[...] line in page order; MultilineOption lets ^ match
    // after each line break, and static compiles the pattern once.
    static const QRegularExpression linia(QStringLiteral("^(?:photos|opisy)\\[\\d+\\]=[^\r\n]*"),
                                          QRegularExpression::MultilineOption);
    for (auto it = linia.globalMatch(strona); it.hasNext();)
        tablice.append(it.next().captured());
    // The two good photos are numbered 0 and 1 although "las" is item 4, so refused items leave no
    // gaps in the arrays.
    QCOMPARE(tablice, (QStringList{"photos[0]=\"odsylacze/" + plaza + "\"", "photos[1]=\"odsylacze/" + las + "\"",
                                   "opisy[0]=\"Plaża<BR><HR size=1><p align=left>Morze<\\/p>\"",
                                   "opisy[1]=\"Las<BR><HR size=1><p align=left>Drzewa<\\/p>\""}));
    // Nothing of the refused ones, nor any folder of this computer.
    for (const QString &obcy : {QStringLiteral("SYM"), QStringLiteral("canary"), QStringLiteral("album"),
                                QStringLiteral("../"), QStringLiteral("Dowiązanie"), QStringLiteral("opis 1"), QStringLiteral("opis 2"),
                                QStringLiteral("opis 3"), Baza()})
        QVERIFY2(!strona.contains(obcy), qPrintable(obcy));
    // Lists system entries and folders too, so a copied link or folder would show up here.
    const QStringList kopie =
        QDir(serwis + "odsylacze").entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(kopie.contains(plaza) && kopie.contains(las));
    QVERIFY2(!kopie.contains("SYM.jpg") && !kopie.contains("album") && !kopie.contains("canary.jpg"), qPrintable(kopie.join(' ')));
    // Scans every file of the site for the outside file's contents.
    QDirIterator pliki(serwis, QDir::Files, QDirIterator::Subdirectories);
    while (pliki.hasNext())
        QVERIFY2(CzytajPlik(pliki.next()) != "TAJNE", qPrintable(pliki.filePath()));

    // The closing message names each refused photo.
    const QString zakonczenie = TBudowaSerwisu::TekstZakonczenia(budowa.Bledy(), budowa.Opublikowane());
    QCOMPARE(budowa.Bledy().size(), 3);
    for (const QString &nazwa : {galerie + QStringLiteral("SYM.jpg"), QStringLiteral("[") + ucieczka + "]",
                                 galerie + QStringLiteral("album")})
        QVERIFY2(zakonczenie.contains(nazwa), qPrintable(zakonczenie));
}

// Each row chooses what is swapped for a link to the outside folder between the build's check and
// its open.
void TestRdzenGalerii::zamianaNaDowiazanie_data()
{
    // What is swapped for a link to a place outside the data folder after
    // the build checked the photo and before it opens it.
    QTest::addColumn<bool>("folder");  // the gallery folder, else the photo itself
    // Swaps only the photo file.
    QTest::newRow("zdjecie") << false;
    // Swaps the whole gallery folder; cleanPath drops the trailing slash so the path names the
    // folder itself.
    QTest::newRow("folder galerii") << true;
}

void TestRdzenGalerii::zamianaNaDowiazanie()
{
    // The photo checked is the photo copied: swapped for a link between the
    // check and the open, it is refused by name with the reason, and the
    // outside file's bytes never land in the site.
    QFETCH(bool, folder);
    const QString zrodla = Baza() + QStringLiteral("/zrodla/");
    const QString poza = Baza() + QStringLiteral("/poza/");
    const QString galerie = KatalogGalerii(Dane());
    QVERIFY(QDir().mkpath(zrodla) && QDir().mkpath(poza));
    QVERIFY(ZapiszZrodlo(zrodla + "plaza.jpg", 800, 600));
    BX_Galeria galeria;
    QVERIFY(DodajZdjecie(galeria, Dane(), zrodla + "plaza.jpg", QStringLiteral("Plaża")));
    QVERIFY(ZapiszGalerie(Dane(), {{QStringLiteral("Wakacje"), QStringLiteral("1"), QStringLiteral("Tak"), QString(), galeria}}));
    const QString nazwa = galeria.Pozycja(0).Serwer;
    // Outside files under the same names as the copy and its thumbnail hold a marker, so following
    // the link would bring the marker into the site.
    QVERIFY(ZapiszPlik(poza + nazwa, "TAJNE"));
    QVERIFY(ZapiszPlik(poza + QStringLiteral("min_") + nazwa, "TAJNE"));

    BX_OpcjeBudowy opcje = FStan->Opcje();
    opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    TBudowaSerwisu budowa(opcje);
    bool zbudowany = true;
    {
        const QString galerieBezUkosnika = QDir::cleanPath(galerie);
        // The arguments are the path whose check triggers the swap, the path replaced by a link,
        // and the link's target. The object lives only while Buduj runs.
        ZamianaNaDowiazanie zamiana(galerie + nazwa, folder ? galerieBezUkosnika : galerie + nazwa,
                                    folder ? QDir::cleanPath(poza) : poza + nazwa);
        zbudowany = budowa.Buduj();
        // Checked inside the block, so the swap is known to have happened during this build.
        QVERIFY(zamiana.Zrobiona());
    }
    QVERIFY(!zbudowany);
    const QString bledy = budowa.Bledy().join(QLatin1Char('\n'));
    // The error names the photo, says it is a symbolic link, and gives the reason its contents are
    // not read.
    QVERIFY2(bledy.contains(galerie + nazwa) && bledy.contains(QStringLiteral("jest dowiązaniem symbolicznym do: "))
                 && bledy.contains(QStringLiteral("pliki katalogu danych nie są czytane")),
             qPrintable(bledy));
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(!QFileInfo::exists(serwis + QStringLiteral("odsylacze/") + nazwa));
    QDirIterator pliki(serwis, QDir::Files, QDirIterator::Subdirectories);
    while (pliki.hasNext())
        QVERIFY2(!CzytajPlik(pliki.next()).contains("TAJNE"), qPrintable(pliki.filePath()));
    // The page does not name the refused photo.
    QVERIFY(!QString::fromUtf8(CzytajPlik(serwis + "galeria_1.html")).contains(nazwa));
}

// Each row puts something under the photo's name in the site before building: nothing, a regular
// copy from an earlier build, a link to an outside file, or a folder. Only the regular copy stands
// in for the missing photo.
void TestRdzenGalerii::zdjecieBezPliku_data()
{
    // What stands in the site for a photo missing from the data folder.
    QTest::addColumn<QString>("kopia");
    QTest::addColumn<bool>("zostaje");  // in the viewer
    QTest::newRow("nic") << "" << false;
    QTest::newRow("kopia wczesniejszej budowy") << "plik" << true;
    QTest::newRow("dowiazanie") << "dowiazanie" << false;
    QTest::newRow("folder") << "folder" << false;
}

void TestRdzenGalerii::zdjecieBezPliku()
{
    QFETCH(QString, kopia);
    QFETCH(bool, zostaje);
    const QString zrodla = Baza() + QStringLiteral("/zrodla/");
    QVERIFY(QDir().mkpath(zrodla));
    QVERIFY(ZapiszZrodlo(zrodla + "plaza.jpg", 800, 600));
    BX_Galeria galeria;
    QVERIFY(DodajZdjecie(galeria, Dane(), zrodla + "plaza.jpg", QStringLiteral("Plaża")));
    galeria.Dodaj(QStringLiteral("Zgubione"), QString(), QString(), QStringLiteral("BRAK.jpg"));
    QVERIFY(ZapiszGalerie(Dane(), {{QStringLiteral("Wakacje"), QStringLiteral("2"), QStringLiteral("Tak"), QString(), galeria}}));

    const QString serwis = Baza() + QStringLiteral("/serwis/");
    const QString wSerwisie = serwis + QStringLiteral("odsylacze/BRAK.jpg");
    const QString poza = Baza() + QStringLiteral("/poza.jpg");
    QVERIFY(QDir().mkpath(serwis + QStringLiteral("odsylacze")));
    QVERIFY(ZapiszPlik(poza, "poza"));
    if (kopia == QLatin1String("plik"))
        QVERIFY(ZapiszPlik(wSerwisie, "kopia"));
    else if (kopia == QLatin1String("dowiazanie"))
        QVERIFY(QFile::link(poza, wSerwisie));
    else if (kopia == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(wSerwisie));

    BX_OpcjeBudowy opcje = FStan->Opcje();
    opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    opcje.Serwis.CheckBoxPokazNazwyZdjec = true;
    TBudowaSerwisu budowa(opcje);
    // The build succeeds only when the earlier regular copy stands in for the missing photo.
    QCOMPARE(budowa.Buduj(), zostaje);

    // The viewer names the missing photo only where the earlier copy stands.
    const QString strona = QString::fromUtf8(CzytajPlik(serwis + "galeria_1.html"));
    QStringList tablice;
    static const QRegularExpression linia(QStringLiteral("^(?:photos|opisy)\\[\\d+\\]=[^\r\n]*"),
                                          QRegularExpression::MultilineOption);
    for (auto it = linia.globalMatch(strona); it.hasNext();)
        tablice.append(it.next().captured());
    QStringList oczekiwane{"photos[0]=\"odsylacze/" + galeria.Pozycja(0).Serwer + "\""};
    if (zostaje)
        oczekiwane.append(QStringLiteral("photos[1]=\"odsylacze/BRAK.jpg\""));
    oczekiwane.append(QStringLiteral("opisy[0]=\"Plaża\""));
    if (zostaje)
        oczekiwane.append(QStringLiteral("opisy[1]=\"Zgubione\""));
    QCOMPARE(tablice, oczekiwane);
    // Otherwise the closing message names it.
    QCOMPARE(budowa.Bledy(), zostaje ? QStringList()
                                     : QStringList{"Nie można skopiować pliku: " + KatalogGalerii(Dane())
                                                   + "BRAK.jpg do " + wSerwisie + " (brak pliku)"});

    // What stood in the site stands as it was.
    QCOMPARE(QFileInfo(wSerwisie).isSymLink(), kopia == QLatin1String("dowiazanie"));
    QCOMPARE(QFileInfo(wSerwisie).isDir(), kopia == QLatin1String("folder"));
    if (kopia == QLatin1String("plik"))
        QCOMPARE(CzytajPlik(wSerwisie), QByteArray("kopia"));
    QCOMPARE(CzytajPlik(poza), QByteArray("poza"));
}

// Rows vary the two caption options over a name "Dom <i>" and a description with markup and a
// CRLF.
void TestRdzenGalerii::podpisy_data()
{
    QTest::addColumn<bool>("nazwy");
    QTest::addColumn<bool>("opisy");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QString>("linia");
    const QString opis = QStringLiteral("a <b>\r\nc");
    // With both options off, the caption is an empty string, not a missing entry.
    QTest::newRow("nic") << false << false << opis << "opisy[0]=\"\"\r\n";
    // The name is a plain text, the description a body: both shown, not obeyed.
    QTest::newRow("same nazwy") << true << false << opis << "opisy[0]=\"Dom &lt;i&gt;\"\r\n";
    QTest::newRow("same opisy") << false << true << opis
                                << "opisy[0]=\"<BR><HR size=1><p align=left>a &lt;b&gt;<BR>c<\\/p>\"\r\n";
    // An empty description adds nothing, not even the rule.
    QTest::newRow("same opisy, opis pusty") << false << true << QString() << "opisy[0]=\"\"\r\n";
    QTest::newRow("oba") << true << true << opis
                         << "opisy[0]=\"Dom &lt;i&gt;<BR><HR size=1><p align=left>a &lt;b&gt;<BR>c<\\/p>\"\r\n";
}

void TestRdzenGalerii::podpisy()
{
    QFETCH(bool, nazwy);
    QFETCH(bool, opisy);
    QFETCH(QString, opis);
    QFETCH(QString, linia);
    BX_OpcjeBudowy opcje = FStan->Opcje();
    opcje.Serwis.CheckBoxPokazNazwyZdjec = nazwy;
    opcje.Serwis.CheckBoxPokazOpisZdjec = opisy;
    TBudowaSerwisu budowa(opcje);
    // Fills BiezacaGaleria directly, so the tag producer can run without building the site.
    budowa.BiezacaGaleria.Dodaj(QStringLiteral("Dom <i>"), QString(), opis, QStringLiteral("X.jpg"));
    // The NAZWY_ZDJEC tag expands to the opisy array, one line per photo.
    QCOMPARE(budowa.PageProducerGaleriaSTHTMLTag(QStringLiteral("NAZWY_ZDJEC")), linia);
    // The thumbnail and footer tags give nothing, and so do names that differ from NAZWY_ZDJEC by
    // a suffix or by case.
    for (const char *pusty : {"MINIATURKI", "STOPKA", "NAZWY_ZDJEC_", "nazwy_zdjec"})
        QCOMPARE(budowa.PageProducerGaleriaSTHTMLTag(QLatin1String(pusty)), QString());
    // The current-topic tag gives a link back to the galleries page followed by a bullet entity.
    QCOMPARE(budowa.PageProducerGaleriaSTHTMLTag(QStringLiteral("BIEZACY_TEMAT")),
             QStringLiteral("<a href=\"galerie.html\">Fotogalerie</a> &#149; "));
}

// Supplies main, which makes the application object and runs every slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestRdzenGalerii)
#include "test_rdzen_galerie.moc"
