// Shared helpers: code page 1250, the INI file class, GUID names, HTML
// escaping, file sizes, whole-file writes and the question window.

#include "shared_ui/Daneogolne.h"
#include "shared_ui/KomunikatyOkienne.h"
#include "shared_ui/UPytanie.h"
#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "store/Kodowanie.h"
#include "store/ListaSekcji.h"
#include "store/PlikIni.h"
#include "store/Powloka.h"
#include "store/XMLModule.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

// Qt Test case class: QTEST_MAIN runs each private slot as one test, and a slot ending in _data
// feeds rows to the slot of the same name without that suffix.
class TestPomocnicze : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs code-page 1250 bytes with the text they stand for; cp1250 checks both
    // directions on the same row.
    void cp1250_data();
    void cp1250();
    void cp1250ZOdnosnikami();
    void ini_wielkoscLiterIDomyslne();
    void ini_kodowanie_data();
    void ini_kodowanie();
    void ini_zachowujeInneKlucze();
    void ini_powtorzenia();
    void ini_odczytKodowania_data();
    void ini_odczytKodowania();
    void kodowaniePliku_data();
    void kodowaniePliku();
    void powlokaPulpitu_data();
    void powlokaPulpitu();
    void guid();
    void kodujHtml_data();
    void kodujHtml();
    void kodujHtmlJakCzteryZamiany();
    void rozmiarPlikuKB();
    void formatujLiczbe_data();
    void formatujLiczbe();
    void kursorOczekiwania();
    void galeria();
    void komunikat_tytul();
    void komunikat_szczegoly_data();
    void komunikat_szczegoly();
    void pytanieOkno_nadOknemPytajacym();
    void zapiszTekst_tylkoDoOdczytu();
    void zapisAtomowy_plikTymczasowy();
    void sciezkaZdjecia();
    void nazwaPliku_data();
    void nazwaPliku();
    void pytanie_zamkniecieToNie();
    void pytanie_tak();
    void tekstyBezHtml_data();
    void tekstyBezHtml();

private:
    // Its katalog() is the folder every test here writes its files under.
    SrodowiskoTestowe FSrodowisko;
};

void TestPomocnicze::cp1250_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("ascii") << QByteArray("Velmora") << QStringLiteral("Velmora");
    // Nine lowercase Polish letters, one byte each in code page 1250, in the same order as the
    // text beside them.
    QTest::newRow("polskie male") << QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF")
                                  << QStringLiteral("ąćęłńóśźż");
    QTest::newRow("polskie wielkie") << QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF")
                                     << QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
}

void TestPomocnicze::cp1250()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, tekst);
    // Decoding and encoding are checked on one row, so each byte must map back to its letter and
    // the round trip is exact.
    QCOMPARE(Kodowanie::ZCp1250(bajty), tekst);
    QByteArray zakodowane;
    // DoCp1250 reports success through its return value and writes through the pointer; every
    // letter here fits the code page, so it must succeed.
    QVERIFY(Kodowanie::DoCp1250(tekst, &zakodowane));
    QCOMPARE(zakodowane, bajty);
}

void TestPomocnicze::cp1250ZOdnosnikami()
{
    // Cyrillic has no place in the code page, so MiesciSieWCp1250 reports false.
    QVERIFY(!Kodowanie::MiesciSieWCp1250(QStringLiteral("Иван")));
    // Letters the code page lacks become decimal numeric character references of their code
    // points: И is 1048, and the emoji, outside 16 bits, is one reference, 128512, not two
    // surrogate halves; Ł stays one byte.
    QCOMPARE(Kodowanie::DoCp1250ZOdnosnikami(QStringLiteral("Łza Иa😀")),
             QByteArray("\xA3za &#1048;a&#128512;"));
}

void TestPomocnicze::ini_wielkoscLiterIDomyslne()
{
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/a.ini");
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Names are in mixed case; Liczba has trailing letters and Hex a 0x prefix, to see how numbers
    // are parsed.
    f.write("[Dane]\r\nbaza=C:\\rodzina.velmora\r\nLiczba=12x\r\nHex=0x10\r\n[ustawienia]\r\nAktualizacja=0\r\n");
    f.close();
    PlikIni ini(sciezka);
    QVERIFY(ini.Wczytaj());
    // Section and key match without regard to letter case: DANE finds [Dane] and Baza finds baza.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("DANE"), QStringLiteral("Baza"), QString()),
             QStringLiteral("C:\\rodzina.velmora"));
    // 12x is no whole number, so the default 7 comes back rather than a partial 12.
    QCOMPARE(ini.CzytajLiczbe(QStringLiteral("Dane"), QStringLiteral("Liczba"), 7), 7);
    // The 0x prefix is read as hexadecimal: 0x10 gives 16.
    QCOMPARE(ini.CzytajLiczbe(QStringLiteral("Dane"), QStringLiteral("Hex"), 7), 16);
    // 0 reads as false, overriding the default true.
    QCOMPARE(ini.CzytajLogiczna(QStringLiteral("Ustawienia"), QStringLiteral("AKTUALIZACJA"), true), false);
    // A missing section gives the caller's default.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Brak"), QStringLiteral("x"), QStringLiteral("d")), QStringLiteral("d"));
    // Writing a key in another letter case replaces the value, keeping the stored spelling.
    ini.ZapiszTekst(QStringLiteral("dane"), QStringLiteral("BAZA"), QStringLiteral("x"));
    // Zawartosc gives the bytes as they would be written; the section keeps [Dane] and the key
    // lowercase baza.
    QVERIFY(ini.Zawartosc().startsWith("[Dane]\r\nbaza=x\r\n"));
}

void TestPomocnicze::ini_kodowanie_data()
{
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("polska nazwa w cp1250") << QStringLiteral("Rodzina Żółkiewskich") << false;
    QTest::newRow("cyrylica w UTF-8 z BOM") << QStringLiteral("Семья Иванов") << true;
    // Text whose code-page bytes would read back as UTF-8 or as the mark.
    QTest::newRow("cp1250 wygladajacy jak UTF-8") << QStringLiteral("Ăł") << true;
}

// Writes one value, saves, checks the encoding from the raw bytes, then reads the value back
// through a fresh PlikIni.
void TestPomocnicze::ini_kodowanie()
{
    QFETCH(QString, wartosc);
    QFETCH(bool, utf8);
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/k.ini");
    {
        PlikIni ini(sciezka);
        ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("NazwaRodziny"), wartosc);
        QVERIFY(ini.Zapisz());
    }
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    // The utf8 column says whether the saved file must start with the UTF-8 byte-order mark; the
    // third row expects it although its text fits the code page.
    QCOMPARE(bajty.startsWith("\xEF\xBB\xBF"), utf8);
    if (!utf8) {
        QByteArray cp;
        QVERIFY(Kodowanie::DoCp1250(wartosc, &cp));
        // A code-page file must hold the value's code-page bytes verbatim.
        QVERIFY(bajty.contains(cp));
    }
    PlikIni ini(sciezka);
    QVERIFY(ini.Wczytaj());
    // Read back with lowercase names, the value comes out as written whichever encoding was
    // chosen.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("ogolne"), QStringLiteral("nazwarodziny"), QString()), wartosc);
}

void TestPomocnicze::ini_zachowujeInneKlucze()
{
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/z.ini");
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The existing section has spaces around =, a quoted value and code-page letters; the comment
    // line before it must survive the save.
    f.write("; komentarz\r\n[Inna]\r\nKlucz = \"warto\x9C\xE6 z cudzys\xB3owem\"\r\n");
    f.close();
    PlikIni ini(sciezka);
    QVERIFY(ini.Wczytaj());
    // The value carries CR LF, which one line of the file cannot hold.
    ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("A"), QStringLiteral("wiersz1\r\nwiersz2"));
    QVERIFY(ini.Zapisz());
    PlikIni znow(sciezka);
    QVERIFY(znow.Wczytaj());
    // Spaces around = and the enclosing quotes are dropped on reading.
    QCOMPARE(znow.CzytajTekst(QStringLiteral("Inna"), QStringLiteral("Klucz"), QString()),
             QStringLiteral("wartość z cudzysłowem"));
    // The line break comes back as a single space.
    QCOMPARE(znow.CzytajTekst(QStringLiteral("Ogolne"), QStringLiteral("A"), QString()),
             QStringLiteral("wiersz1 wiersz2"));
    // Saving puts an empty line before each section header, so the comment, kept first, is
    // followed by one before [Inna].
    QVERIFY(znow.Zawartosc().startsWith("; komentarz\r\n\r\n[Inna]\r\n"));
}

void TestPomocnicze::ini_powtorzenia()
{
    // A key that stands twice counts the first time (the second is dropped
    // on writing); a section that stands twice is one; names in any case.
    PlikIni ini(FSrodowisko.katalog() + QStringLiteral("/p.ini"));
    // WczytajZawartosc parses bytes without touching the disk. Poza and poza stand before any
    // section, [Dane] and [dane] are one section, and the last section and key use code-page
    // letters to test case folding beyond ASCII.
    ini.WczytajZawartosc("Poza=1\r\npoza=2\r\n[Dane]\r\nBaza=pierwsza\r\nBAZA=druga\r\n[Inna]\r\nA=1\r\n"
                         "[dane]\r\nbaza=trzecia\r\nNowy=4\r\n[\xAF\xF3\xB3w]\r\n\xBF\xF3\xB3w=5\r\n");
    // Of Baza, BAZA and the later baza under [dane], the first stays.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("DANE"), QStringLiteral("baza"), QString()), QStringLiteral("pierwsza"));
    // Nowy, from the second [dane] block, joins the one [Dane] section.
    QCOMPARE(ini.CzytajLiczbe(QStringLiteral("Dane"), QStringLiteral("nowy"), 0), 4);
    // Case folding covers Polish letters too, in both the section and the key.
    QCOMPARE(ini.CzytajLiczbe(QStringLiteral("żÓŁW"), QStringLiteral("ŻÓŁW"), 0), 5);
    // Keys do not leak between sections.
    QVERIFY(!ini.MaKlucz(QStringLiteral("Inna"), QStringLiteral("Baza")));
    // Writing into an existing section appends the key at its end under the caller's spelling b.
    ini.ZapiszTekst(QStringLiteral("INNA"), QStringLiteral("b"), QStringLiteral("2"));
    // Duplicates gone, the second [dane] merged into the first [Dane] under its first spelling,
    // and an empty line before each section.
    QCOMPARE(ini.Zawartosc(), QByteArray("Poza=1\r\n\r\n[Dane]\r\nBaza=pierwsza\r\nNowy=4\r\n\r\n[Inna]\r\nA=1\r\nb=2\r\n"
                                         "\r\n[\xAF\xF3\xB3w]\r\n\xBF\xF3\xB3w=5\r\n"));

    // Code-page text that would open like the mark is written in UTF-8.
    PlikIni znak(FSrodowisko.katalog() + QStringLiteral("/bom.ini"));
    // The content opens with an empty line, then the UTF-8 byte-order mark bytes inside the text,
    // then code-page letters.
    znak.WczytajZawartosc("\r\n\xEF\xBB\xBF;x\r\n[Ogolne]\r\nA=\xAF\xF3\xB3w\r\n");
    PlikIni znow(FSrodowisko.katalog() + QStringLiteral("/bom.ini"));
    // Re-parsed from what the first object would write, the value must come back as the original
    // letters.
    znow.WczytajZawartosc(znak.Zawartosc());
    QCOMPARE(znow.CzytajTekst(QStringLiteral("Ogolne"), QStringLiteral("A"), QString()), QStringLiteral("Żółw"));
}

void TestPomocnicze::ini_odczytKodowania_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("wartosc");
    QTest::newRow("cp1250") << QByteArray("[Ogolne]\r\nNazwaRodziny=\xAF\xF3\xB3kiewscy\r\n")
                            << QStringLiteral("Żółkiewscy");
    QTest::newRow("UTF-8 z BOM") << QByteArray("\xEF\xBB\xBF[Ogolne]\r\nNazwaRodziny=\xC5\xBB\xC3\xB3\xC5\x82kiewscy\r\n")
                                 << QStringLiteral("Żółkiewscy");
    QTest::newRow("UTF-8 bez BOM") << QByteArray("[Ogolne]\nNazwaRodziny=\xC5\xBB\xC3\xB3\xC5\x82kiewscy\n")
                                   << QStringLiteral("Żółkiewscy");
    QTest::newRow("tylko ASCII") << QByteArray("[Ogolne]\nNazwaRodziny=Nowak\n") << QStringLiteral("Nowak");
    // A lead byte without its continuation: not UTF-8, so code page 1250.
    QTest::newRow("prawie UTF-8") << QByteArray("[Ogolne]\nNazwaRodziny=\xC5\xBB\xC3\xB3\xC5\n")
                                  << QStringLiteral("Ĺ»ĂłĹ");
    // A valid UTF-8 pair followed by a lone high byte: the file as a whole is no UTF-8, so every
    // byte, the pair included, is read as code page 1250.
    QTest::newRow("UTF-8 i cp1250 razem") << QByteArray("[Ogolne]\nNazwaRodziny=\xC3\xB3\xB3\n")
                                          << QStringLiteral("Ăłł");
}

void TestPomocnicze::ini_odczytKodowania()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, wartosc);
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/kod.ini");
    // Written through the atomic writer so the file holds exactly the row's bytes.
    QVERIFY(ZapiszPlikAtomowo(sciezka, bajty));
    PlikIni ini(sciezka);
    // Wczytaj decides the encoding for each file from its bytes alone.
    QVERIFY(ini.Wczytaj());
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Ogolne"), QStringLiteral("NazwaRodziny"), QString()), wartosc);
}

void TestPomocnicze::kodowaniePliku_data()
{
    // A file without a byte-order mark, in code page 1250 or in UTF-8.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("utf8");
    // Names and words whose code-page bytes happen to be valid UTF-8: they
    // decode to letters that code page cannot hold, so the file is no UTF-8.
    for (const char *nazwa : {"Ółowscy", "Ćś", "Ćśka", "JÓŹWIAK", "ZIÓŁKOWSKI", "Rodzina ZIÓŁKOWSKICH", "SÓŁTYSIAK",
                              "PIÓŁKOWSKA", "MRÓŹ", "STÓŁ", "PÓŁKA", "WRÓŻKA", "ÓŚMY"})
        QTest::addRow("cp1250: %s", nazwa) << QString::fromUtf8(nazwa) << false;
    // Files written by a UTF-8 editor.
    for (const char *nazwa : {"Żółkiewscy", "Zażółć gęślą jaźń", "ŁÓDŹ", "Świętochłowice", "Ćwikła", "JÓŹWIAK",
                              "Ółowscy", "Cena 5 € „brutto” – Ą"})
        QTest::addRow("UTF-8: %s", nazwa) << QString::fromUtf8(nazwa) << true;
}

// A settings or data file keeps a family's own name through reading and
// saving, in whichever of the two encodings it was written.
void TestPomocnicze::kodowaniePliku()
{
    QFETCH(QString, tekst);
    QFETCH(bool, utf8);
    QByteArray bajty;
    if (utf8) {
        bajty = tekst.toUtf8();
    } else {
        QVERIFY(Kodowanie::DoCp1250(tekst, &bajty));
        // A stateless decoder checks the whole byte string at once; a code-page row whose bytes
        // were no valid UTF-8 would not test the ambiguity, so it fails here.
        QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)dekoder.decode(bajty);
        QVERIFY2(!dekoder.hasError(), "the case needs code-page bytes that are valid UTF-8");
    }
    // For code-page bytes that happen to be valid UTF-8 and for real UTF-8 alike, TekstPliku must
    // give the original text.
    QCOMPARE(Kodowanie::TekstPliku(bajty), tekst);

    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/rodzina.velmora");
    // An INI data file holding the name in the chosen encoding, with CR LF line ends.
    QVERIFY(ZapiszPlikAtomowo(sciezka, "[Ogolne]\r\nNazwaRodziny=" + bajty + "\r\n"));
    {
        PlikIni ini(sciezka);
        QVERIFY(ini.Wczytaj());
        QCOMPARE(ini.CzytajTekst(QStringLiteral("Ogolne"), QStringLiteral("NazwaRodziny"), QString()), tekst);
        // Adding an ASCII key forces a rewrite, which must keep the name in a form that reads back
        // the same.
        ini.ZapiszTekst(QStringLiteral("Ogolne"), QStringLiteral("Inne"), QStringLiteral("x"));
        QVERIFY(ini.Zapisz());
    }
    PlikIni ini(sciezka);
    QVERIFY(ini.Wczytaj());
    // After the rewrite, a fresh reader still sees the original name.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Ogolne"), QStringLiteral("NazwaRodziny"), QString()), tekst);
}

void TestPomocnicze::powlokaPulpitu_data()
{
    QTest::addColumn<int>("kod");  // the opener's exit status
    QTest::newRow("otwiera") << 0;
    QTest::newRow("nie ma czym otworzyc") << 3;
}

// The desktop's opener is waited for on the event loop; its failure is told.
void TestPomocnicze::powlokaPulpitu()
{
    QFETCH(int, kod);
    // A script named xdg-open, exiting with the row's status, is put in a folder of its own.
    const QString folder = FSrodowisko.katalog() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(folder));
    const QString otwieracz = folder + QStringLiteral("/xdg-open");
    QVERIFY(ZapiszPlikAtomowo(otwieracz, "#!/bin/sh\nexit " + QByteArray::number(kod) + "\n"));
    QVERIFY(QFile::setPermissions(otwieracz, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray sciezki = qgetenv("PATH");
    // PATH holds only that folder while OtworzPlik starts the opener, so the script is the one
    // found.
    qputenv("PATH", QFile::encodeName(folder));
    bool nieudane = false;
    bool skonczone = false;
    const bool oddane = OtworzPlik(FSrodowisko.katalog() + QStringLiteral("/kx.chm"), [&] { nieudane = true; });
    // PATH is restored as soon as OtworzPlik returns, since the rest of the run needs the old one.
    qputenv("PATH", sciezki);
    QVERIFY(oddane);
    // On success no callback comes, so the timer gives the opener 1.5 s to report failure before
    // the wait ends.
    QTimer::singleShot(1500, [&] { skonczone = true; });
    QTRY_VERIFY_WITH_TIMEOUT(nieudane || skonczone, 10000);
    // Any non-zero exit status must reach the failure callback; status 0 must not.
    QCOMPARE(nieudane, kod != 0);
}

void TestPomocnicze::guid()
{
    const QString a = NowyGuid();
    // 36 characters: the hex digits and four hyphens, without braces.
    QCOMPARE(a.size(), 36);
    QVERIFY(JestGuidem(a));
    QVERIFY(a != NowyGuid());
    // The check refuses lowercase hex digits and the braced form.
    QVERIFY(!JestGuidem(a.toLower()));
    QVERIFY(!JestGuidem(QLatin1Char('{') + a + QLatin1Char('}')));
}

void TestPomocnicze::kodujHtml_data()
{
    QTest::addColumn<QString>("wejscie");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("znacznik") << QStringLiteral("<b>") << QStringLiteral("&lt;b&gt;");
    QTest::newRow("CR LF") << QStringLiteral("raz\r\ndwa") << QStringLiteral("raz<BR>dwa");
    QTest::newRow("sam LF") << QStringLiteral("raz\ndwa") << QStringLiteral("raz<BR>dwa");
    // LF then CR: the LF becomes <BR> and the CR after it, not part of a pair, stays.
    QTest::newRow("LF CR") << QStringLiteral("a\n\rb") << QStringLiteral("a<BR>\rb");
    // Already escaped & and double quotes are not touched: only <, > and line ends are encoded.
    QTest::newRow("ampersand zostaje") << QStringLiteral("&amp; \"x\"") << QStringLiteral("&amp; \"x\"");
    // The CR LF pair is taken as a whole, so the first CR stays as it is.
    QTest::newRow("CR przed CR LF") << QStringLiteral("a\r\r\nb") << QStringLiteral("a\r<BR>b");
    QTest::newRow("sam CR zostaje") << QStringLiteral("a\rb\r") << QStringLiteral("a\rb\r");
    QTest::newRow("wszystko naraz na brzegach") << QStringLiteral("\n<>\r\n>") << QStringLiteral("<BR>&lt;&gt;<BR>&gt;");
    QTest::newRow("pusty") << QString() << QString();
}

void TestPomocnicze::kodujHtml()
{
    QFETCH(QString, wejscie);
    QFETCH(QString, wynik);
    QCOMPARE(KodujHTML(wejscie), wynik);
    // Appended to a text, it leaves what was there.
    QString cel = QStringLiteral("przed ");
    // DopiszKodujHTML appends the encoded text to cel instead of returning it.
    DopiszKodujHTML(cel, wejscie);
    QCOMPARE(cel, QStringLiteral("przed ") + wynik);
}

void TestPomocnicze::kodujHtmlJakCzteryZamiany()
{
    // Whatever the text, the one pass gives what the four replacements in
    // their order ("<", ">", CR LF, then LF) always gave.
    QRandomGenerator los(19);
    // Every character with a rule, plus &, a letter, a space and a non-ASCII letter that must pass
    // unchanged.
    const QString znaki = QStringLiteral("<>\r\n&a ż");
    for (int i = 0; i < 3000; ++i) {
        QString tekst;
        // Each text has 0 to 19 characters.
        for (int n = los.bounded(20); n > 0; --n)
            tekst += znaki.at(los.bounded(int(znaki.size())));
        QString oczekiwany = tekst;
        oczekiwany.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        oczekiwany.replace(QLatin1Char('>'), QLatin1String("&gt;"));
        // CR LF must be replaced before lone LF, else CR LF would become CR<BR>.
        oczekiwany.replace(QLatin1String("\r\n"), QLatin1String("<BR>"));
        oczekiwany.replace(QLatin1Char('\n'), QLatin1String("<BR>"));
        QCOMPARE(KodujHTML(tekst), oczekiwany);
    }
}

void TestPomocnicze::rozmiarPlikuKB()
{
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/r.bin");
    // 1536 bytes.
    QVERIFY(ZapiszTekstDoPliku(QByteArray(1536, 'x'), sciezka));
    // Sizes are in units of 1024 bytes: 1536 / 1024 = 1.5.
    QCOMPARE(RozmiarPlikuKB(sciezka), 1.5);
    // A missing file reports 0 rather than failing.
    QCOMPARE(RozmiarPlikuKB(sciezka + QStringLiteral(".brak")), 0.0);
    // A path built from an empty file name names the folder: nothing to count.
    QCOMPARE(RozmiarPlikuKB(FSrodowisko.katalog() + QStringLiteral("/")), 0.0);
    QFile duzy(FSrodowisko.katalog() + QStringLiteral("/4g.bin"));
    QVERIFY(duzy.open(QIODevice::WriteOnly));
    QVERIFY(duzy.resize(qint64(1) << 32));  // sparse: takes no disk
    duzy.close();
    // 2^32 / 1024 = 2^22 = 4194304: a size past the 32-bit range is reported whole.
    QCOMPARE(RozmiarPlikuKB(duzy.fileName()), double(1 << 22));
    duzy.remove();
}

void TestPomocnicze::formatujLiczbe_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<int>("miejsca");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("cztery cyfry") << 1536.5 << 2 << QStringLiteral("1 536,50");
    QTest::newRow("trzy cyfry") << 999.0 << 2 << QStringLiteral("999,00");
    // 999.999 rounded to two places carries into a fourth digit and gains a group separator: 1
    // 000,00.
    QTest::newRow("zaokraglenie w gore") << 999.999 << 2 << QStringLiteral("1 000,00");
    QTest::newRow("miliony") << 1234567.0 << 2 << QStringLiteral("1 234 567,00");
    // 0.0009765625 is 1/1024; at two places it rounds to 0,00.
    QTest::newRow("ulamek") << 0.0009765625 << 2 << QStringLiteral("0,00");
    // The minus sign stands before the digits, and 12345 is grouped as 12 345.
    QTest::newRow("ujemna") << -12345.678 << 1 << QStringLiteral("-12 345,7");
    // Zero places gives no decimal comma at all.
    QTest::newRow("bez miejsc") << 4194304.0 << 0 << QStringLiteral("4 194 304");
}

void TestPomocnicze::formatujLiczbe()
{
    QFETCH(double, wartosc);
    QFETCH(int, miejsca);
    QFETCH(QString, wynik);
    // The previous default locale is kept so other tests are not left with Polish.
    const QLocale poprzedni;
    // The calls run under the Polish default locale, which the expected decimal commas assume.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QString tekst = FormatujLiczbe(wartosc, miejsca, QStringLiteral(" "));
    // An empty separator gives the same digits without grouping, as the last comparison checks.
    const QString bezGrup = FormatujLiczbe(wartosc, miejsca, QString());
    // Restored before the comparisons, since a failing QCOMPARE returns from the slot at once.
    QLocale::setDefault(poprzedni);
    QCOMPARE(tekst, wynik);
    QCOMPARE(bezGrup, QString(wynik).remove(QLatin1Char(' ')));
}

void TestPomocnicze::kursorOczekiwania()
{
    // No override cursor may be set at the start, or the checks below could pass on a cursor left
    // by someone else.
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        // TWaitCursorKX shows the wait cursor for as long as it lives.
        TWaitCursorKX zewnetrzny;
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        try {
            TWaitCursorKX wewnetrzny;
            // The exception leaves the inner scope, running the inner guard's destructor.
            throw 1;
        } catch (int) {
        }
        // The inner guard, left by an exception, gives back the outer hourglass.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // With both guards gone no override cursor is left: each took away what it set.
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A gallery's photos as the family keeps them: saved with the gallery list
// and read back, in the order given, every text whole (a description over
// two lines too), none left from before the list was cleared; a description
// changed in place on the photo is what the next save writes.
void TestPomocnicze::galeria()
{
    // The gallery section's description supplies the column layout for the list.
    const OpisSekcji &sekcja = SekcjaFotogalerie();
    const QString katalog = FSrodowisko.katalog() + QStringLiteral("/galeria/");
    QVERIFY(QDir().mkpath(katalog));
    TFormXML modul;
    WierszListy wiersz;
    wiersz.Teksty = QStringList{"1", "Wakacje", "3", "Tak", ""};
    // emplace creates the row's gallery in place and returns a reference, so photos added through
    // g belong to the row.
    BX_Galeria &g = wiersz.Galeria.emplace();
    QCOMPARE(g.LiczbaPozycji(), 0);
    // A photo added and then cleared must not reach the saved file.
    g.Dodaj("stare", "", "", "");
    g.Wyczysc();
    QCOMPARE(g.LiczbaPozycji(), 0);
    // The first argument is the name, the third the description and the fourth the server name, as
    // the checks below read them; the description spans two lines with CR LF.
    g.Dodaj("a", "a.jpg", "opis\r\nw dwóch", "A.JPG");
    g.Dodaj("b", "b.jpg", "", "B.JPG");
    g.Dodaj("c", "c.jpg", "", "C.JPG");
    QCOMPARE(g.LiczbaPozycji(), 3);
    ListaSekcji lista(sekcja.Kolumny);
    lista.Dodaj(wiersz);
    // Saves the one-row list as the section's file in katalog.
    QVERIFY(modul.ZapiszListe(sekcja, katalog, lista));

    // Reads the list into czytana and returns its only row's gallery, or null when reading fails
    // or there is not exactly one row; the pointer is good only while czytana lives.
    const auto czytaj = [&](ListaSekcji &czytana) -> BX_Galeria * {
        if (!modul.WczytajListe(sekcja, katalog, czytana) || czytana.LiczbaWierszy() != 1)
            return nullptr;
        return czytana.Galeria(0);
    };
    ListaSekcji odczytana;
    BX_Galeria *zdjecia = czytaj(odczytana);
    QVERIFY(zdjecia);
    QCOMPARE(zdjecia->LiczbaPozycji(), 3);
    QCOMPARE(zdjecia->Pozycja(0), BX_PozycjaGalerii("a", "a.jpg", "opis\r\nw dwóch", "A.JPG"));
    QCOMPARE(zdjecia->Pozycja(1), BX_PozycjaGalerii("b", "b.jpg", "", "B.JPG"));
    QCOMPARE(zdjecia->Pozycja(2).Serwer, QStringLiteral("C.JPG"));
    // In place: the caller changes the photo itself, and that is saved.
    zdjecia->Pozycja(1).Opis = QStringLiteral("nowy");
    QCOMPARE(zdjecia->Pliki.at(1).Opis, QStringLiteral("nowy"));
    // Saving odczytana writes the changed description.
    QVERIFY(modul.ZapiszListe(sekcja, katalog, odczytana));
    ListaSekcji ponownie;
    zdjecia = czytaj(ponownie);
    QVERIFY(zdjecia);
    QCOMPARE(zdjecia->Pozycja(1).Opis, QStringLiteral("nowy"));
    QCOMPARE(zdjecia->Pozycja(0).Opis, QStringLiteral("opis\r\nw dwóch"));
    QCOMPARE(zdjecia->LiczbaPozycji(), 3);
}

void TestPomocnicze::komunikat_tytul()
{
    // TytulAplikacji is global, so it is cleared again after the message for later tests.
    TytulAplikacji = QStringLiteral("Velmora");
    KomunikatyOkienne okienne;
    QString tytul;
    QString tekst;
    // Komunikat runs a modal message box; the zero timer fires inside its event loop, reads the
    // box and accepts it, which lets Komunikat return.
    QTimer::singleShot(0, [&] {
        if (auto *okno = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            tytul = okno->windowTitle();
            tekst = okno->text();
            okno->accept();
        }
    });
    okienne.Komunikat(QStringLiteral("Nie można otworzyć pliku z danymi! [x]"));
    TytulAplikacji.clear();
    QCOMPARE(tytul, QStringLiteral("Velmora"));
    QCOMPARE(tekst, QStringLiteral("Nie można otworzyć pliku z danymi! [x]"));
}

void TestPomocnicze::komunikat_szczegoly_data()
{
    QTest::addColumn<QString>("szczegoly");
    QTest::newRow("znaczniki i wiersze")
        << QStringLiteral("Plik: <b>zdjęcie</b> & \"kopia\".jpg\nPowód: Serwer zerwał połączenie.");
    // Without a tag the label would take the text as plain: "&amp;" must not show.
    QTest::newRow("sam ampersand") << QStringLiteral("Plik: Tom & Jerry.jpg");
    QTest::newRow("encja") << QStringLiteral("Plik: a&lt;b.jpg");
}

void TestPomocnicze::komunikat_szczegoly()
{
    // The details stand under the message as they are, tags, entities and
    // line breaks included.
    QFETCH(QString, szczegoly);
    KomunikatyOkienne okienne;
    QString tekst;
    QString pokazane;
    QTimer::singleShot(0, [&] {
        if (auto *okno = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            tekst = okno->text();
            const QString html = okno->informativeText();
            // Rich text is reduced to what a user sees, plain text compared as it is; either way
            // the shown text must equal the details.
            pokazane = Qt::mightBeRichText(html) ? QTextDocumentFragment::fromHtml(html).toPlainText() : html;
            okno->accept();
        }
    });
    okienne.Komunikat(QStringLiteral("Wystąpił błąd z przesyłaniem danych na serwer!"), szczegoly);
    QCOMPARE(tekst, QStringLiteral("Wystąpił błąd z przesyłaniem danych na serwer!"));
    QCOMPARE(pokazane, szczegoly);
}

void TestPomocnicze::pytanieOkno_nadOknemPytajacym()
{
    // The program's question window opens over the window that asked (a
    // document window, destroyed when it closes), then goes back to its
    // owner, so it outlives the window that asked.
    QWidget glowne;
    // FormPytanie is the program's shared question window, here owned by glowne.
    FormPytanie = new TFormPytanie(&glowne);
    auto *pytajace = new QDialog;
    pytajace->setWindowModality(Qt::ApplicationModal);
    pytajace->show();
    QVERIFY(QTest::qWaitForWindowExposed(pytajace));
    KomunikatyOkienne okienne;
    QWidget *rodzic = nullptr;
    QTimer::singleShot(0, [&] {
        // The timer runs inside the question's event loop: it records the parent while the window
        // is open, then clicks ButtonTak.
        if (auto *okno = qobject_cast<TFormPytanie *>(QApplication::activeModalWidget())) {
            rodzic = okno->parentWidget();
            QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("ButtonTak")), Qt::LeftButton);
        }
    });
    QVERIFY(okienne.PytanieOkno(QStringLiteral("Czy usunąć?"), QStringLiteral("[x]")));
    // While asking, the question window is the child of the modal dialog that asked.
    QCOMPARE(rodzic, pytajace);
    // Afterwards it is back under glowne.
    QCOMPARE(FormPytanie->parentWidget(), &glowne);
    QPointer<TFormPytanie> pytanie(FormPytanie);
    // Deleting the dialog deletes its children; the question window outlives it only because it
    // was moved back.
    delete pytajace;
    QVERIFY(pytanie);
    // glowne deletes the window as its child when the slot ends, so the global is cleared to leave
    // no dangling pointer.
    FormPytanie = nullptr;
}

void TestPomocnicze::zapiszTekst_tylkoDoOdczytu()
{
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/ro.txt");
    QVERIFY(ZapiszTekstDoPliku("stare", sciezka));
    // An empty text truncates the file to zero bytes rather than being skipped.
    QVERIFY(ZapiszTekstDoPliku("", sciezka));
    QCOMPARE(QFileInfo(sciezka).size(), 0);
    QVERIFY(ZapiszTekstDoPliku("stare", sciezka));
    // Owner read only, so the next write must fail.
    QFile::setPermissions(sciezka, QFileDevice::ReadOwner);
    const bool zapisane = ZapiszTekstDoPliku("nowe", sciezka);
    // Write permission comes back before QVERIFY, which would return from the slot on failure.
    QFile::setPermissions(sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(!zapisane);
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The failed write leaves the old content whole.
    QCOMPARE(f.readAll(), QByteArray("stare"));
    // A missing folder is not created: the write fails.
    QVERIFY(!ZapiszTekstDoPliku("x", FSrodowisko.katalog() + QStringLiteral("/brak/x.txt")));
}

void TestPomocnicze::zapisAtomowy_plikTymczasowy()
{
    // The new file is written under a name of the program's own form (the
    // only form its clean-up removes), then replaces the file: where a link
    // leads, with the file's permissions. A cancelled write leaves the old
    // file whole and nothing beside it.
    const QString nazwa = NazwaTymczasowa(QStringLiteral("aktualnosci.xml"));
    // A temporary name ends with a dot and the target's name.
    QVERIFY2(JestNazwaTymczasowa(nazwa) && nazwa.endsWith(QLatin1String(".aktualnosci.xml")), qPrintable(nazwa));
    QVERIFY(JestNazwaTymczasowa(nazwa + QStringLiteral(".Ab12Cd")));  // QSaveFile's own beside it
    // Two calls for one name give different names.
    QVERIFY(nazwa != NazwaTymczasowa(QStringLiteral("aktualnosci.xml")));
    const QString dluga = NazwaTymczasowa(QString(250, QLatin1Char('x')));
    // Even for a 250-character name, the temporary name plus QSaveFile's seven-character suffix,
    // like .Ab12Cd, fits a 255-character file name.
    QVERIFY2(JestNazwaTymczasowa(dluga) && dluga.size() + 7 <= 255, qPrintable(dluga));

    const QString katalog = FSrodowisko.katalog() + QStringLiteral("/zapis/");
    QVERIFY(QDir().mkpath(katalog));
    const QString plik = katalog + QStringLiteral("lista.xml");
    const QString link = katalog + QStringLiteral("skrot.xml");
    QVERIFY(ZapiszPlikAtomowo(plik, "stara"));
    const auto prawa = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(plik, prawa));
    // skrot.xml is a symbolic link to lista.xml; the writes below go through it.
    QVERIFY(QFile::link(plik, link));
    const QStringList obaPliki{QStringLiteral("lista.xml"), QStringLiteral("skrot.xml")};
    const auto wFolderze = [&] {
        return QDir(katalog).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    };
    const auto czytaj = [&] {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        // ZapisAtomowy writes a temporary file until Zatwierdz.
        ZapisAtomowy zapis(link);
        QVERIFY(zapis.Dopisz("nowa, przerwana"));
        // While writing, only the two names and temporary names of the program's form may stand in
        // the folder.
        for (const QString &n : wFolderze())
            QVERIFY2(obaPliki.contains(n) || JestNazwaTymczasowa(n), qPrintable(n));
        // Anuluj drops the temporary file; a later Zatwierdz then reports failure.
        zapis.Anuluj();
        QVERIFY(!zapis.Zatwierdz());
    }
    QCOMPARE(czytaj(), QByteArray("stara"));
    QCOMPARE(wFolderze(), obaPliki);
    QString powod;
    // Writing through the link replaces the target's content.
    QVERIFY2(ZapiszPlikAtomowo(link, "nowa", &powod), qPrintable(powod));
    QCOMPARE(czytaj(), QByteArray("nowa"));
    // The link still points at lista.xml and was not replaced by a regular file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), plik);
    const auto wszystkie = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask keeps only the nine rwx bits: owner read-write and group read, as set before the
    // write.
    QCOMPARE(QFile::permissions(plik) & wszystkie, prawa);
    QCOMPARE(wFolderze(), obaPliki);
}

void TestPomocnicze::sciezkaZdjecia()
{
    // Backslashes become slashes, and the fourth field, the server name, becomes the file name
    // under galerie/.
    QCOMPARE(SciezkaZdjecia(QStringLiteral("C:\\Rodzina\\velmora\\"),
                            BX_PozycjaGalerii(QString(), QString(), QString(), QStringLiteral("A.jpg"))),
             QStringLiteral("C:/Rodzina/velmora/galerie/A.jpg"));
}

void TestPomocnicze::nazwaPliku_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("dobra");
    QTest::newRow("guid") << QStringLiteral("0A1B2C3D-0000-0000-0000-000000000000.jpg") << true;
    // Dots inside a name are allowed, unlike the names . and ..
    QTest::newRow("kropka w nazwie") << QStringLiteral("a.b.c") << true;
    QTest::newRow("pusta") << QString() << false;
    QTest::newRow(".") << QStringLiteral(".") << false;
    QTest::newRow("..") << QStringLiteral("..") << false;
    // Names holding a slash or backslash are refused, whether relative or absolute.
    QTest::newRow("ukosnik") << QStringLiteral("../etc/passwd") << false;
    QTest::newRow("odwrotny") << QStringLiteral("..\\x.jpg") << false;
    QTest::newRow("bezwzgledna") << QStringLiteral("/etc/passwd") << false;
}

void TestPomocnicze::nazwaPliku()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, dobra);
    QCOMPARE(JestNazwaPliku(nazwa), dobra);
}

void TestPomocnicze::pytanie_zamkniecieToNie()
{
    TFormPytanie okno;
    QWidget *fokus = nullptr;
    // okno is the timer's context object; the timer fires inside Pytanie's event loop while the
    // window is shown.
    QTimer::singleShot(0, &okno, [&] {
        // The focus waits on "&NIE"; then the window is closed by its close box.
        fokus = okno.focusWidget();
        okno.close();
    });
    // Closed that way, Pytanie returns false.
    QVERIFY(!okno.Pytanie(QStringLiteral("Czy usunąć?"), QStringLiteral("[x]")));
    QCOMPARE(fokus, okno.findChild<QPushButton *>(QStringLiteral("ButtonNie")));
}

void TestPomocnicze::pytanie_tak()
{
    TFormPytanie okno;
    auto *nie = okno.findChild<QPushButton *>(QStringLiteral("ButtonNie"));
    // Two rounds on the same window: each time the focus must start on ButtonNie, not where the
    // last click left it.
    for (int runda = 0; runda < 2; ++runda) {
        QWidget *fokus = nullptr;
        QTimer::singleShot(0, &okno, [&] {
            fokus = okno.focusWidget();
            QTest::mouseClick(okno.findChild<QPushButton *>(QStringLiteral("ButtonTak")), Qt::LeftButton);
            // Should the click not end the question, closing the window keeps Pytanie from waiting
            // for ever.
            if (okno.isVisible())
                okno.close();
        });
        QVERIFY(okno.Pytanie(QStringLiteral("Czy usunąć?"), QStringLiteral("[x]")));
        QCOMPARE(fokus, nie);
    }
    // Enter with the focus where it starts answers no.
    QTimer::singleShot(0, &okno, [&] {
        // Return goes to the focused widget, ButtonNie at the start.
        QTest::keyClick(okno.focusWidget(), Qt::Key_Return);
        if (okno.isVisible())
            okno.close();
    });
    QVERIFY(!okno.Pytanie(QStringLiteral("Czy usunąć?"), QStringLiteral("[x]")));
}

void TestPomocnicze::tekstyBezHtml_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("komunikat") << "Komunikat";
    QTest::newRow("blad") << "Blad";
    QTest::newRow("pytanie") << "Pytanie";
    QTest::newRow("okno pytania") << "PytanieOkno";
}

void TestPomocnicze::tekstyBezHtml()
{
    // A topic as the user typed it: what is asked is exactly what is stored,
    // tags and all, never bold text without them.
    QFETCH(QString, rodzaj);
    // A tag, an ampersand and quotes, all of which must show as typed.
    const QString temat = QStringLiteral("Zjazd <b>rodzinny</b> & \"grill\"");
    KomunikatyOkienne okienne;
    QList<QLabel *> etykiety;
    QStringList teksty;
    QTimer::singleShot(0, [&] {
        QWidget *okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        // Every label showing the topic must be plain text.
        for (QLabel *e : okno->findChildren<QLabel *>())
            if (e->text().contains(QStringLiteral("rodzinny"))) {
                etykiety.append(e);
                teksty.append(e->text());
                QCOMPARE(e->textFormat(), Qt::PlainText);
            }
        // A message box is rejected, any other window closed, so each call returns.
        if (auto *box = qobject_cast<QMessageBox *>(okno))
            box->reject();
        else
            okno->close();
    });
    if (rodzaj == QLatin1String("Komunikat"))
        okienne.Komunikat(temat);
    else if (rodzaj == QLatin1String("Blad"))
        okienne.Blad(QStringLiteral("Błąd"), temat);
    else if (rodzaj == QLatin1String("Pytanie"))
        okienne.Pytanie(QStringLiteral("Pytanie"), temat, false);
    else
        okienne.PytanieOkno(temat, QLatin1Char('[') + temat + QLatin1Char(']'));
    // At least one label must have shown the topic, so an empty loop cannot pass.
    QVERIFY(!etykiety.isEmpty());
    // A label shows the topic alone or in brackets, exactly as given.
    for (const QString &tekst : teksty)
        QVERIFY2(tekst == temat || tekst == QLatin1Char('[') + temat + QLatin1Char(']'), qPrintable(tekst));
}

// QTEST_MAIN builds main with a QApplication, which the window and cursor tests need.
QTEST_MAIN(TestPomocnicze)
#include "test_pomocnicze.moc"
