// Section list files: reading, writing, the empty file, line breaks, damaged
// and foreign files, and the news date form.

#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstring>

using Wiersze = QList<QStringList>;

namespace {

// Reads the whole file. If the file cannot be opened, it returns the marker "<brak>" rather than
// empty bytes, so a missing file never matches an expected empty content.
QByteArray Czytaj(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

// When the open fails, QVERIFY returns only from this helper. The caller then carries on with the
// file unwritten.
void Zapisz(const QString &sciezka, const QByteArray &bajty)
{
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bajty);
}

// Reduces the list to the plain texts of each row, so QCOMPARE can match it against a Wiersze
// table row.
Wiersze Teksty(const ListaSekcji &lista)
{
    Wiersze w;
    for (const WierszListy &wiersz : lista.Wiersze())
        w.append(wiersz.Teksty);
    return w;
}

// A null array stands for "no file at all", while the "pusty plik" row uses QByteArray(""), which
// is empty but not null. The tests tell the two cases apart with isNull().
const QByteArray kBrak = QByteArray();  // no file at all before reading

// What a list window does with a result: shows its message, if it has one.
WynikListy JakOkno(const WynikListy &wynik)
{
    // Passes the result through unchanged. The message counts in plik and brakFolderu depend on
    // this call, because the module's own calls are expected to show nothing.
    if (!wynik.Komunikat().isEmpty())
        PokazKomunikat(wynik.Komunikat());
    return wynik;
}

}  // namespace

// Each test writes its files under the folder that FSrodowisko gives and reads them back through
// the single module in FModul.
class TestListy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plik_data();
    void plik();
    void zdjeciaIKopieWGalerii();
    void ikonaSzczegolow();
    void znakiSpozaXmlNiePsujaPliku();
    void brakFolderu();
    void wynikZPowodem_data();
    void wynikZPowodem();
    void dataAktualnosci_data();
    void dataAktualnosci();

private:
    SrodowiskoTestowe FSrodowisko;
    TFormXML FModul;
};

// The written form is fixed: attributes in the order LP, Data, Archiwum, Temat, Tresc, missing
// ones as empty strings, a <Pliki/> in every Item, and no declaration or whitespace between
// elements.
void TestListy::plik_data()
{
    QTest::addColumn<QByteArray>("przed");      // file before reading (null: none)
    QTest::addColumn<bool>("tylkoDoOdczytu");
    QTest::addColumn<bool>("wczytana");
    QTest::addColumn<Wiersze>("wiersze");
    QTest::addColumn<QByteArray>("zapisany");   // file after saving; null: the save fails, file untouched

    // A missing file reads as a success with no rows. plik() then checks the skeleton file the
    // read leaves behind.
    QTest::newRow("brak pliku") << kBrak << false << true << Wiersze{}
                                << QByteArray("<Aktualnosci><Items/></Aktualnosci>");
    // Absent attributes become empty texts in their columns and are written back as empty
    // attributes.
    QTest::newRow("brak atrybutu")
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Data=\"01-02-2015\" Tresc=\"x\"/></Items></Aktualnosci>")
        << false << true << Wiersze{{"1", "01-02-2015", "", "", "x"}}
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Data=\"01-02-2015\" Archiwum=\"\" Temat=\"\" "
                      "Tresc=\"x\"><Pliki/></Item></Items></Aktualnosci>");
    // Attributes are matched by name, not position: the input order is reversed here, and the
    // unknown Obcy attribute is not written back.
    QTest::newRow("obcy atrybut znika")
        << QByteArray("<Aktualnosci><Items><Item Obcy=\"z\" Tresc=\"t\" Temat=\"T\" Archiwum=\"Tak\" "
                      "Data=\"d\" LP=\"7\"/></Items></Aktualnosci>")
        << false << true << Wiersze{{"7", "d", "Tak", "T", "t"}}
        << QByteArray("<Aktualnosci><Items><Item LP=\"7\" Data=\"d\" Archiwum=\"Tak\" Temat=\"T\" "
                      "Tresc=\"t\"><Pliki/></Item></Items></Aktualnosci>");
    // A bare LF and a CRLF both read as CRLF ("a&#10;b" gives "a\r\nb"). Both are written back as
    // a single &#10;.
    QTest::newRow("podzial wierszy")
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Temat=\"a&#10;b\" Tresc=\"c&#13;&#10;d&#10;&#10;e\"/>"
                      "</Items></Aktualnosci>")
        << false << true << Wiersze{{"1", "", "", "a\r\nb", "c\r\nd\r\n\r\ne"}}
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Data=\"\" Archiwum=\"\" Temat=\"a&#10;b\" "
                      "Tresc=\"c&#10;d&#10;&#10;e\"><Pliki/></Item></Items></Aktualnosci>");
    // A run of CRs just before an LF collapses into one line break ("&#13;&#13;&#10;" gives
    // "\r\n"). A CR not followed by LF stays as it is ("x\ry").
    QTest::newRow("nadmiarowe CR przed LF")
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Temat=\"x&#13;y\" "
                      "Tresc=\"a&#13;&#13;&#10;b&#13;&#13;&#13;&#10;&#10;c\"/></Items></Aktualnosci>")
        << false << true << Wiersze{{"1", "", "", "x\ry", "a\r\nb\r\n\r\nc"}}
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Data=\"\" Archiwum=\"\" Temat=\"x&#13;y\" "
                      "Tresc=\"a&#10;b&#10;&#10;c\"><Pliki/></Item></Items></Aktualnosci>");
    // Only elements named exactly Item under the first Items become rows. The lowercase "item",
    // the Komentarz element and the second Items are skipped. Entities are decoded on reading and
    // encoded again on writing.
    QTest::newRow("tylko elementy Item, Pliki przy kazdym")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Aktualnosci>\n <Inne/>\n <Items>\n"
                      "  <Komentarz LP=\"9\"/>\n  <Item LP=\"1\" Temat=\"Zażółć\"/>\n  <item LP=\"8\"/>\n"
                      "  <Item LP=\"2\" Temat=\"&lt;b&gt; &amp; &quot;\"><Pliki/></Item>\n </Items>\n"
                      " <Items><Item LP=\"5\"/></Items>\n</Aktualnosci>\n")
        << false << true << Wiersze{{"1", "", "", "Zażółć", ""}, {"2", "", "", "<b> & \"", ""}}
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Data=\"\" Archiwum=\"\" Temat=\"Zażółć\" Tresc=\"\">"
                      "<Pliki/></Item><Item LP=\"2\" Data=\"\" Archiwum=\"\" Temat=\"&lt;b&gt; &amp; &quot;\" "
                      "Tresc=\"\"><Pliki/></Item></Items></Aktualnosci>");
    // A root with no Items is an empty list that is still readable. It is written back with an
    // empty Items element.
    QTest::newRow("korzen bez Items") << QByteArray("<Aktualnosci/>") << false << true << Wiersze{}
                                      << QByteArray("<Aktualnosci><Items/></Aktualnosci>");
    // Broken XML fails the read, loads no rows, and the later save must be refused.
    QTest::newRow("plik urwany")
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Temat=\"a\"/><Item LP=\"2\" Tem") << false << false
        << Wiersze{} << QByteArray();
    // Anything after the closing root element makes the file unreadable too.
    QTest::newRow("smieci za korzeniem")
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\"/></Items></Aktualnosci><x>") << false << false
        << Wiersze{} << QByteArray();
    // Well-formed XML with a different root name is refused like a damaged file.
    QTest::newRow("inny korzen")
        << QByteArray("<Kalendarium><Items><Item LP=\"1\" Nazwa=\"n\"/></Items></Kalendarium>") << false << false
        << Wiersze{} << QByteArray();
    // A read-only file still reads normally. Only the save fails, which is why zapisany is null.
    QTest::newRow("tylko do odczytu")
        << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Temat=\"t\"/></Items></Aktualnosci>") << true << true
        << Wiersze{{"1", "", "", "t", ""}} << QByteArray();
}

void TestListy::plik()
{
    QFETCH(QByteArray, przed);
    QFETCH(bool, tylkoDoOdczytu);
    QFETCH(bool, wczytana);
    QFETCH(Wiersze, wiersze);
    QFETCH(QByteArray, zapisany);

    NagrywaczKomunikatow nagrywacz;
    // Naming the file after the data tag gives each row a file of its own.
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag())
        + QStringLiteral(".xml");
    // Removes any file left by an earlier run, so the "brak pliku" row really starts with no file.
    QFile::remove(sciezka);
    if (!przed.isNull())
        Zapisz(sciezka, przed);
    // The permissions are set after writing the content and are given back before the failure
    // branch returns.
    if (tylkoDoOdczytu)
        QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::ReadGroup);
    const OpisSekcji &s = SekcjaAktualnosci();

    ListaSekcji lista;
    // JakOkno shows any message, so the recorder counts reading failures here.
    QCOMPARE(JakOkno(FModul.WczytajListe(s.Rodzaj, sciezka, lista, s.Kolumny)).Ok(), wczytana);
    QCOMPARE(Teksty(lista), wiersze);
    // The skeleton a missing-file read creates uses CRLF breaks, unlike the unbroken form a save
    // writes.
    if (przed.isNull())
        QCOMPARE(Czytaj(sciezka), QByteArray("<Aktualnosci>\r\n</Aktualnosci>\r\n"));

    // A null expected output means the save must fail and leave the file alone.
    if (zapisany.isNull()) {
        const QByteArray bylo = Czytaj(sciezka);
        QVERIFY(!JakOkno(FModul.ZapiszListe(s.Rodzaj, sciezka, lista, s.Kolumny)));
        // A file that could not be read was told when it was read.
        QCOMPARE(nagrywacz.komunikaty.size(), wczytana ? 1 : 2);
        // Only the prefix is compared, because the reason in parentheses comes from the XML parser
        // and varies.
        if (!wczytana)
            QVERIFY2(nagrywacz.komunikaty.first().startsWith(QStringLiteral("Nie można odczytać listy z pliku: ") + sciezka
                                                             + QStringLiteral(" (")),
                     qPrintable(nagrywacz.komunikaty.first()));
        // The save's message names its reason: either the file is read-only, or the list never
        // came from this file.
        QCOMPARE(nagrywacz.komunikaty.last(), QStringLiteral("Nie można zapisać danych do pliku: ") + sciezka
                                                  + (tylkoDoOdczytu ? QStringLiteral(" (plik tylko do odczytu)")
                                                                    : QStringLiteral(" (lista nie została odczytana z tego pliku)")));
        // A refused save must not touch the bytes that were on disk.
        QCOMPARE(Czytaj(sciezka), bylo);
        QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    // Three rounds of writing and reading give the same rows and bytes.
    for (int runda = 0; runda < 3; ++runda) {
        // Each round reads back its own output, so the written form must stay byte for byte the
        // same after repeated saves.
        QVERIFY(FModul.ZapiszListe(s.Rodzaj, sciezka, lista, s.Kolumny));
        QCOMPARE(Czytaj(sciezka), zapisany);
        // Empties the list so that the next comparison sees only what the new read produced.
        lista.Wyczysc();
        QVERIFY(FModul.WczytajListe(s.Rodzaj, sciezka, lista, s.Kolumny));
        QCOMPARE(Teksty(lista), wiersze);
        // Every row read back carries a gallery object, even in the news section.
        for (int w = 0; w < lista.LiczbaWierszy(); ++w)
            QVERIFY(lista.Galeria(w));
    }
    // A successful run shows no message at all.
    QVERIFY(nagrywacz.komunikaty.isEmpty());
}

// The list holds both Plik and Zdjecie entries of the first Pliki as positions. The Inne element
// and the second Pliki, with "c", are not read.
void TestListy::zdjeciaIKopieWGalerii()
{
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/fotogalerie.xml");
    Zapisz(sciezka, "<Fotogalerie><Items><Item LP=\"1\" Nazwa=\"Lato&#10;2015\" Tresc=\"o\">"
                    "<Inne/><Pliki><Plik Nazwa=\"a\" Plik=\"a.jpg\" Opis=\"x&#10;y\" Serwer=\"A.JPG\"/>"
                    "<Zdjecie Nazwa=\"b\" Serwer=\"B.JPG\"/></Pliki><Pliki><Plik Nazwa=\"c\"/></Pliki>"
                    "</Item><Item LP=\"2\"/></Items></Fotogalerie>");
    ListaSekcji lista;
    // This overload takes the folder with its trailing slash and builds the file name from the
    // section.
    QVERIFY(FModul.WczytajListe(SekcjaFotogalerie(), FSrodowisko.katalog() + QStringLiteral("/"), lista));
    const BX_Galeria *g = lista.Galeria(0);
    QVERIFY(g);
    QCOMPARE(g->Nazwa, QStringLiteral("Lato\r\n2015"));
    QCOMPARE(g->Tresc, QStringLiteral("o"));
    QCOMPARE(g->LiczbaPozycji(), 2);
    // Opis keeps its bare LF ("x\ny"), while Nazwa gets CRLF.
    QCOMPARE(g->Pozycja(0), BX_PozycjaGalerii("a", "a.jpg", "x\ny", "A.JPG"));
    QCOMPARE(g->Pozycja(1), BX_PozycjaGalerii("b", "", "", "B.JPG"));
    QCOMPARE(lista.Galeria(1)->LiczbaPozycji(), 0);
    QCOMPARE(lista.Tekst(0, KolumnyFotogalerii::KolNazwa), QStringLiteral("Lato\r\n2015"));
    // A copy of the positions is kept to compare after the round trip.
    const QList<BX_PozycjaGalerii> zdjecia = g->Pliki;

    // Photos come back exactly as they were, bare LF included; a new row
    // (without an object) gets no Pliki.
    WierszListy nowy;
    nowy.Teksty = QStringList{"3", "Nowa"};
    lista.Dodaj(nowy);
    QVERIFY(FModul.ZapiszListe(SekcjaFotogalerie(), FSrodowisko.katalog() + QStringLiteral("/"), lista));
    const QByteArray bajty = Czytaj(sciezka);
    // The Zdjecie entry is written back as a Plik, with empty Plik and Opis attributes.
    QVERIFY(bajty.contains("<Plik Nazwa=\"a\" Plik=\"a.jpg\" Opis=\"x&#10;y\" Serwer=\"A.JPG\"/>"
                           "<Plik Nazwa=\"b\" Plik=\"\" Opis=\"\" Serwer=\"B.JPG\"/></Pliki></Item>"));
    // The new row has no gallery object, so it is written self-closing with no Pliki, and its
    // missing columns are filled as empty attributes.
    QVERIFY(bajty.endsWith("<Item LP=\"3\" Nazwa=\"Nowa\" LiczbaZdjec=\"\" Publikacja=\"\" Tresc=\"\"/>"
                           "</Items></Fotogalerie>"));
    ListaSekcji znowu;
    QVERIFY(FModul.WczytajListe(SekcjaFotogalerie(), FSrodowisko.katalog() + QStringLiteral("/"), znowu));
    QCOMPARE(znowu.Galeria(0)->Pliki, zdjecia);
}

// Both files have the same rows. In Biogramy a non-empty NazwaPliku gives the details icon and an
// empty one gives none. In Ciekawostki the same attribute gives no icon.
void TestListy::ikonaSzczegolow()
{
    const QString katalog = FSrodowisko.katalog() + QStringLiteral("/ikony/");
    QDir().mkpath(katalog);
    const QByteArray tresc = "<Items><Item LP=\"1\" NazwaPliku=\"\"/><Item LP=\"2\" NazwaPliku=\"X.rvf\"/></Items>";
    Zapisz(katalog + "biogramy.xml", "<Biogramy>" + tresc + "</Biogramy>");
    Zapisz(katalog + "ciekawostki.xml", "<Ciekawostki>" + tresc + "</Ciekawostki>");
    ListaSekcji biogramy, ciekawostki;
    QVERIFY(FModul.WczytajListe(SekcjaBiogramy(), katalog, biogramy));
    QVERIFY(FModul.WczytajListe(SekcjaCiekawostki(), katalog, ciekawostki));
    QCOMPARE(biogramy.Ikona(0), IkonaBrak);
    QCOMPARE(biogramy.Ikona(1), IkonaSzczegoly);
    QCOMPARE(ciekawostki.Ikona(1), IkonaBrak);
}

void TestListy::znakiSpozaXmlNiePsujaPliku()
{
    // A control character pasted into a text must not make the file unreadable.
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/sterujace.xml");
    const OpisSekcji &s = SekcjaAktualnosci();
    ListaSekcji lista(s.Kolumny);
    WierszListy w;
    // The literal is split after "a\x01" because "\x01b" would be read as one hex escape that
    // swallows the b. The text holds U+0001 and a tab, and Tresc starts with a lone surrogate.
    w.Teksty = QStringList{"1", "", "", QStringLiteral("a\x01" "b\tc"), QString(QChar(0xD800)) + "d"};
    lista.Dodaj(w);
    QVERIFY(FModul.ZapiszListe(s.Rodzaj, sciezka, lista, s.Kolumny));
    ListaSekcji wczytana;
    QVERIFY(FModul.WczytajListe(s.Rodzaj, sciezka, wczytana, s.Kolumny));
    // U+0001 is dropped from the saved text, while the tab is kept.
    QCOMPARE(wczytana.Tekst(0, KolumnyAktualnosci::KolTemat), QStringLiteral("ab\tc"));
    // The lone surrogate comes back as U+FFFD.
    QCOMPARE(wczytana.Tekst(0, KolumnyAktualnosci::KolTresc), QString(QChar(QChar::ReplacementCharacter)) + "d");
}

// Because the "folder" is a regular file, creating kalendarium.xml inside it fails with ENOTDIR,
// and the message carries the system's text for that error.
void TestListy::brakFolderu()
{
    NagrywaczKomunikatow nagrywacz;
    // A regular file stands where the data folder should be.
    const QString plik = FSrodowisko.katalog() + QStringLiteral("/zwykly");
    Zapisz(plik, "x");
    const QString katalog = plik + QStringLiteral("/");
    ListaSekcji lista;
    // The read fails because the missing list file has to be created and cannot be.
    QVERIFY(!JakOkno(FModul.WczytajListe(SekcjaKalendarium(), katalog, lista)));
    QCOMPARE(nagrywacz.komunikaty,
             QStringList{QStringLiteral("Nie można utworzyć pliku: ") + katalog + QStringLiteral("kalendarium.xml (")
                         + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + QStringLiteral(")")});
    // Nor is the list written there later.
    QVERIFY(!JakOkno(FModul.ZapiszListe(SekcjaKalendarium(), katalog, lista)));
    // The refused save adds a second message, and the regular file keeps its one byte.
    QCOMPARE(nagrywacz.komunikaty.size(), 2);
    QCOMPARE(Czytaj(plik), QByteArray("x"));
}

void TestListy::wynikZPowodem_data()
{
    QTest::addColumn<QByteArray>("przed");     // the file before reading (null: none)
    QTest::addColumn<int>("stan");             // StanListy of the read
    QTest::addColumn<QString>("powod");        // a part of the reason ("" : none)
    QTest::addColumn<int>("wiersz");           // line and column of an XML error (0: none)
    QTest::addColumn<int>("kolumna");
    QTest::newRow("brak pliku") << kBrak << int(StanListy::BrakPliku) << "" << 0 << 0;
    QTest::newRow("dobry") << QByteArray("<Kalendarium><Items/></Kalendarium>") << int(StanListy::Ok) << "" << 0 << 0;
    QTest::newRow("urwany w drugim wierszu")
        << QByteArray("<Kalendarium><Items>\n<Item LP=\"1\" Na") << int(StanListy::Nieczytelny) << " " << 2 << 15;
    QTest::newRow("inny korzen") << QByteArray("<Aktualnosci/>") << int(StanListy::Nieczytelny)
                                 << "Aktualnosci zamiast Kalendarium" << 0 << 0;
    QTest::newRow("pusty plik") << QByteArray("") << int(StanListy::Nieczytelny) << " " << 1 << 0;
}

void TestListy::wynikZPowodem()
{
    // Reading for the site build: a missing file is an empty list and nothing
    // is created; a file that cannot be read says why and where; the module
    // itself never shows a message.
    QFETCH(QByteArray, przed);
    QFETCH(int, stan);
    QFETCH(QString, powod);
    QFETCH(int, wiersz);
    QFETCH(int, kolumna);
    NagrywaczKomunikatow nagrywacz;
    const QString katalog = FSrodowisko.katalog() + QStringLiteral("/powody/");
    QDir().mkpath(katalog);
    const QString sciezka = katalog + QStringLiteral("kalendarium.xml");
    QFile::remove(sciezka);
    if (!przed.isNull())
        Zapisz(sciezka, przed);

    ListaSekcji lista;
    // With CzytajPusta, a missing file gives an empty list and no file is created, which the
    // exists check below confirms.
    const WynikListy wynik = FModul.WczytajListe(SekcjaKalendarium(), katalog, lista, BrakListy::CzytajPusta);
    QCOMPARE(int(wynik.Stan), stan);
    QCOMPARE(wynik.Plik, sciezka);
    // contains("") is always true, so the next line is what makes an empty powod require an empty
    // reason.
    QCOMPARE(wynik.Powod.contains(powod), true);
    QCOMPARE(wynik.Powod.isEmpty(), powod.isEmpty());
    QCOMPARE(wynik.Wiersz, qint64(wiersz));
    if (kolumna)
        QCOMPARE(wynik.Kolumna, qint64(kolumna));
    QCOMPARE(QFileInfo::exists(sciezka), !przed.isNull());
    // The message names the file, the reason and, for broken XML, where.
    if (wynik.Stan == StanListy::Nieczytelny) {
        // The line and column are appended only when the row gives a line, so the "inny korzen"
        // row gets no location suffix.
        const QString miejsce = wiersz ? QStringLiteral(", wiersz %1, kolumna %2").arg(wiersz).arg(wynik.Kolumna)
                                       : QString();
        QCOMPARE(wynik.OpisPowodu(), wynik.Powod + miejsce);
        QCOMPARE(wynik.Komunikat(), QStringLiteral("Nie można odczytać listy z pliku: ") + sciezka
                                        + QStringLiteral(" (") + wynik.Powod + miejsce + QStringLiteral(")"));
    } else {
        QCOMPARE(wynik.Komunikat(), QString());
    }
    QCOMPARE(lista.Pusta(), true);

    // A list that could not be read is not written over its file.
    const WynikListy zapis = FModul.ZapiszListe(SekcjaKalendarium(), katalog, lista);
    // The save succeeds exactly when the read did.
    QCOMPARE(zapis.Ok(), wynik.Ok());
    if (!zapis) {
        QCOMPARE(zapis.Stan, StanListy::NieZapisano);
        QVERIFY(!zapis.Powod.isEmpty());
        QCOMPARE(zapis.Komunikat(), QStringLiteral("Nie można zapisać danych do pliku: ") + sciezka
                                        + QStringLiteral(" (") + zapis.Powod + QStringLiteral(")"));
        // A refused save leaves the bytes that were there before the read.
        QCOMPARE(Czytaj(sciezka), przed);
    }
    // With no JakOkno in this test, nothing is shown: the module leaves messages to its caller.
    QCOMPARE(nagrywacz.komunikaty, QStringList());
}

// Only the exact form DD-MM-YYYY with valid calendar values is accepted. A leading space, another
// separator or a two-digit year gives a null QDate.
void TestListy::dataAktualnosci_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QDate>("data");
    QTest::newRow("zwykla") << "05-01-2016" << QDate(2016, 1, 5);
    QTest::newRow("koniec roku") << "31-12-2015" << QDate(2015, 12, 31);
    QTest::newRow("29 lutego przestepny") << "29-02-2016" << QDate(2016, 2, 29);
    QTest::newRow("29 lutego zwykly") << "29-02-2015" << QDate();
    QTest::newRow("pusty") << "" << QDate();
    QTest::newRow("miesiac 13") << "01-13-2015" << QDate();
    QTest::newRow("inny separator") << "05.01.2016" << QDate();
    QTest::newRow("rok dwucyfrowy") << "05-01-16" << QDate();
    QTest::newRow("spacje") << " 05-01-2016" << QDate();
}

void TestListy::dataAktualnosci()
{
    QFETCH(QString, tekst);
    QFETCH(QDate, data);
    QCOMPARE(CzytajDateAktualnosci(tekst), data);
    // Formatting is checked only for valid dates and must give back the same text, zero padding
    // included ("05-01-2016").
    if (data.isValid())
        QCOMPARE(TekstDatyAktualnosci(data), tekst);
}

QTEST_MAIN(TestListy)
#include "test_listy.moc"
