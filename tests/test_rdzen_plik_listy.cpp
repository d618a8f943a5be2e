// The bytes of the list files: the quick reader gives exactly the rows the
// full XML reader gives, a list read from any file comes out as the full
// reader reads it, and the writer's bytes stay what every earlier version
// wrote. Randomized with a fixed seed.

#include "store/ListaSekcji.h"
#include "store/PlikListy.h"
#include "store/XMLModule.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A text that tells a missing value from an empty one.
QString Opis(const QString &tekst)
{
    return tekst.isNull() ? QStringLiteral("<null>") : QLatin1Char('[') + tekst + QLatin1Char(']');
}

// Everything a row holds, as one text.
QString Opis(const WierszListy &wiersz)
{
    QString opis = QString::number(wiersz.Ikona);
    for (const QString &tekst : wiersz.Teksty)
        opis += Opis(tekst);
    if (wiersz.Galeria) {
        opis += QStringLiteral(" galeria ") + Opis(wiersz.Galeria->Nazwa) + Opis(wiersz.Galeria->Tresc);
        for (const BX_PozycjaGalerii &z : wiersz.Galeria->Pliki)
            opis += QStringLiteral(" zdjęcie ") + Opis(z.Nazwa) + Opis(z.Plik) + Opis(z.Opis) + Opis(z.Serwer);
    }
    return opis;
}

QStringList Opis(const QList<WierszListy> &wiersze)
{
    QStringList opis;
    for (const WierszListy &w : wiersze)
        opis.append(Opis(w));
    return opis;
}

// A text of the pieces that matter to the files: breaks of every kind,
// what XML escapes, what it cannot hold, pairs and halves of surrogates.
QString LosowyTekst(QRandomGenerator &los)
{
    static const QStringList kawalki{
        QStringLiteral("Wpis "), QStringLiteral("a"), QStringLiteral("ż"), QStringLiteral("€"), QStringLiteral(" "),
        QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n"),
        QStringLiteral("\t"), QStringLiteral("&"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\""),
        QStringLiteral("'"), QStringLiteral("]]>"), QStringLiteral("&#10;"), QStringLiteral("&amp;"),
        QStringLiteral("\U0001F600"), QString(QChar(0x01)), QString(QChar(0x0B)), QString(QChar(0x7F)),
        QString(QChar(0x85)), QString(QChar(0xFFFE)), QString(QChar(0xFFFF)), QString(QChar(0xFFFD)),
        QString(QChar(0xD83D)), QString(QChar(0xDE00)), QString(QChar(0))};
    switch (los.bounded(6)) {
    case 0: return QString();
    case 1: return QStringLiteral("");
    default: break;
    }
    QString tekst;
    for (int i = los.bounded(12); i > 0; --i)
        tekst += kawalki.at(los.bounded(int(kawalki.size())));
    return tekst;
}

ListaSekcji LosowaLista(QRandomGenerator &los, const OpisSekcji &sekcja)
{
    ListaSekcji lista(sekcja.Kolumny);
    for (int i = los.bounded(6); i > 0; --i) {
        WierszListy w;
        // Rows shorter and longer than the column list, with and without photos.
        for (int k = los.bounded(int(sekcja.Kolumny.size()) + 2); k > 0; --k)
            w.Teksty.append(LosowyTekst(los));
        if (los.bounded(2)) {
            w.Galeria.emplace();
            for (int z = los.bounded(3); z > 0; --z)
                w.Galeria->Dodaj(LosowyTekst(los), LosowyTekst(los), LosowyTekst(los), LosowyTekst(los));
        }
        lista.Dodaj(w);
    }
    return lista;
}

// Small changes of a file's bytes: a byte replaced, bytes cut out, or one of
// the pieces another writer or a damaged disk may put in.
QByteArray Zmieniony(QRandomGenerator &los, QByteArray bajty)
{
    static const QList<QByteArray> wstawki{
        "\n", "\t", "\r\n", "&", "<", ">", "\"", "'", "&#10;", "&#13;", "&#x41;", "&#X41;", "&#0;", "&#xFFFE;",
        "&#1114112;", "&nbsp;", "<!-- x -->", "<?xml version=\"1.0\"?>",
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>", "<Items>", "</Items>", "<Item/>", "</Item>",
        "<Pliki/>", "<Pliki>", "</Pliki>", "<Plik Nazwa=\"q\"/>", "<Plik></Plik>", "\xc3", "\xff", "\xc0\x80",
        "\xed\xa0\x80", "\xef\xbf\xbe", "\xf0\x9f\x98\x80", " ", "x:", "xmlns=\"u\" ", " a=\"1\"", " LP=\"2\"",
        "/", "=", "<![CDATA[x]]>", QByteArray(1, '\0'), "\x7f", "\xc2\x85", "\xef\xbb\xbf",
        "<!DOCTYPE Aktualnosci>", "<Inny/>", "tekst"};
    // What a value may hold, put at the start of one.
    static const QList<QByteArray> doWartosci{"&#10;", "&#13;", "&#13;&#10;", "&lt;", "&apos;", "&quot;", "&#x1F600;",
                                              "&#65;", "\xc5\xbc", "'", ">", "&#9;", "]]>", "\xef\xbf\xbd"};
    for (int i = 1 + los.bounded(3); i > 0; --i) {
        const qsizetype miejsce = los.bounded(bajty.size() + 1);
        const qsizetype wartosc = bajty.indexOf("=\"", miejsce);
        if (los.bounded(2) && wartosc >= 0) {
            bajty.insert(wartosc + 2, doWartosci.at(los.bounded(int(doWartosci.size()))));
            continue;
        }
        switch (los.bounded(3)) {
        case 0: bajty.remove(miejsce, 1 + los.bounded(4)); break;
        case 1: bajty.insert(miejsce, wstawki.at(los.bounded(int(wstawki.size())))); break;
        default:
            if (!bajty.isEmpty())
                bajty[los.bounded(bajty.size())] = char(los.bounded(256));
        }
    }
    return bajty;
}

}  // namespace

class TestRdzenPlikListy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zapisOdczytZapis();
    void kazdyPlikJakPelnyCzytnik();
    void bajtyPliku();

private:
    QString Sciezka() const { return FSrodowisko.katalog() + QStringLiteral("/lista.xml"); }

    SrodowiskoTestowe FSrodowisko;
    TFormXML FModul;
};

void TestRdzenPlikListy::zapisOdczytZapis()
{
    // Every list this program writes is read by the quick reader, to the
    // rows the full reader reads; saved again it gives the same bytes.
    QRandomGenerator los(19);
    QElapsedTimer straznik;
    straznik.start();
    for (int i = 0; i < 400; ++i) {
        const OpisSekcji &sekcja = *WszystkieSekcje().at(i % WszystkieSekcje().size());
        const ListaSekcji lista = LosowaLista(los, sekcja);
        QVERIFY(FModul.ZapiszListe(sekcja.Rodzaj, Sciezka(), lista, sekcja.Kolumny));
        // A list read from a file: its rows carry their objects from then on.
        ListaSekcji pierwsza;
        QVERIFY(FModul.WczytajListe(sekcja.Rodzaj, Sciezka(), pierwsza, sekcja.Kolumny));
        QVERIFY(FModul.ZapiszListe(sekcja.Rodzaj, Sciezka(), pierwsza, sekcja.Kolumny));
        const QByteArray bajty = CzytajPlik(Sciezka());

        QBuffer bufor;
        bufor.setData(bajty);
        QVERIFY(bufor.open(QIODevice::ReadOnly));
        QList<WierszListy> szybko, pelnym;
        QVERIFY2(PlikListy::CzytajSzybko(bufor, sekcja.Rodzaj, sekcja.Kolumny, szybko), bajty.constData());
        WynikListy wynik;
        QVERIFY(PlikListy::CzytajPelnym(bajty, sekcja.Rodzaj, sekcja.Kolumny, pelnym, wynik));
        QCOMPARE(Opis(szybko), Opis(pelnym));
        QCOMPARE(szybko.size(), lista.LiczbaWierszy());

        ListaSekcji wczytana;
        QVERIFY(FModul.WczytajListe(sekcja.Rodzaj, Sciezka(), wczytana, sekcja.Kolumny));
        QCOMPARE(Opis(wczytana.Wiersze()), Opis(pelnym));
        QVERIFY(FModul.ZapiszListe(sekcja.Rodzaj, Sciezka(), wczytana, sekcja.Kolumny));
        QCOMPARE(CzytajPlik(Sciezka()), bajty);
        QVERIFY2(straznik.elapsed() < 60000, "za długo");
    }
}

void TestRdzenPlikListy::kazdyPlikJakPelnyCzytnik()
{
    // Files changed a little (damaged, or in another writer's form): a list
    // read from any of them is what the full reader makes of it, error and
    // place included; where the quick reader takes such a file, its rows are
    // the full reader's.
    QRandomGenerator los(1900);
    QElapsedTimer straznik;
    straznik.start();
    int szybkich = 0;
    for (int i = 0; i < 300; ++i) {
        const OpisSekcji &sekcja = *WszystkieSekcje().at(i % WszystkieSekcje().size());
        QVERIFY(FModul.ZapiszListe(sekcja.Rodzaj, Sciezka(), LosowaLista(los, sekcja), sekcja.Kolumny));
        const QByteArray wzor = CzytajPlik(Sciezka());
        for (int j = 0; j < 10; ++j) {
            const QByteArray bajty = Zmieniony(los, wzor);
            QVERIFY(ZapiszPlik(Sciezka(), bajty));
            QList<WierszListy> pelnym;
            WynikListy oczekiwany;
            const bool czytelny = PlikListy::CzytajPelnym(bajty, sekcja.Rodzaj, sekcja.Kolumny, pelnym, oczekiwany);

            QBuffer bufor;
            bufor.setData(bajty);
            QVERIFY(bufor.open(QIODevice::ReadOnly));
            QList<WierszListy> szybko;
            if (PlikListy::CzytajSzybko(bufor, sekcja.Rodzaj, sekcja.Kolumny, szybko)) {
                ++szybkich;
                QVERIFY2(czytelny, bajty.constData());
                QCOMPARE(Opis(szybko), Opis(pelnym));
            }

            ListaSekcji lista;
            const WynikListy wynik =
                FModul.WczytajListe(sekcja.Rodzaj, Sciezka(), lista, sekcja.Kolumny, BrakListy::CzytajPusta);
            QCOMPARE(wynik.Ok(), czytelny);
            QCOMPARE(wynik.Powod, oczekiwany.Powod);
            QCOMPARE(wynik.Wiersz, oczekiwany.Wiersz);
            QCOMPARE(wynik.Kolumna, oczekiwany.Kolumna);
            QCOMPARE(Opis(lista.Wiersze()), czytelny ? Opis(pelnym) : QStringList());
        }
        QVERIFY2(straznik.elapsed() < 60000, "za długo");
    }
    // Many changes leave the file in the quick reader's form.
    QVERIFY(szybkich > 0);
}

void TestRdzenPlikListy::bajtyPliku()
{
    // What is escaped and how, what is left out, breaks, photos, empty and
    // short rows: byte for byte what the lists have always been written as.
    const OpisSekcji &s = SekcjaFotogalerie();
    ListaSekcji lista(s.Kolumny);
    WierszListy w;
    w.Teksty = QStringList{"1", QStringLiteral("Zażółć \"gęślą\" <jaźń> & 'co'"), QStringLiteral("a\r\r\nb\rc\nd\r\x01\ne\t"),
                           QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") + QChar(0xDC00) + QChar(0xFFFE)
                               + QChar(0xFFFF) + QStringLiteral("\U0001F600") + QChar(0x7F) + QChar(0x85),
                           QStringLiteral("")};
    w.Galeria.emplace();
    w.Galeria->Dodaj(QStringLiteral("Foto\r\n1"), QStringLiteral("plik.jpg"), QStringLiteral("opis\x02 & <"),
                     QStringLiteral("a\\b.jpg"));
    w.Galeria->Dodaj(QString(), QString(), QString(), QString());
    lista.Dodaj(w);
    WierszListy krotki;
    krotki.Teksty = QStringList{"2"};
    lista.Dodaj(krotki);
    WierszListy pusty;
    pusty.Teksty = QStringList{"3", "", "", "", ""};
    pusty.Galeria.emplace();
    lista.Dodaj(pusty);
    QVERIFY(FModul.ZapiszListe(s.Rodzaj, Sciezka(), lista, s.Kolumny));
    QCOMPARE(CzytajPlik(Sciezka()),
             QByteArray("<Fotogalerie><Items><Item LP=\"1\" Nazwa=\"Zażółć &quot;gęślą&quot; &lt;jaźń&gt; &amp; 'co'\" "
                        "LiczbaZdjec=\"a&#13;&#10;b&#13;c&#10;d&#10;e&#9;\" "
                        "Publikacja=\"x\xef\xbf\xbdy\xef\xbf\xbd\xf0\x9f\x98\x80\x7f\xc2\x85\" Tresc=\"\">"
                        "<Pliki><Plik Nazwa=\"Foto&#13;&#10;1\" Plik=\"plik.jpg\" Opis=\"opis &amp; &lt;\" "
                        "Serwer=\"a\\b.jpg\"/><Plik Nazwa=\"\" Plik=\"\" Opis=\"\" Serwer=\"\"/></Pliki></Item>"
                        "<Item LP=\"2\" Nazwa=\"\" LiczbaZdjec=\"\" Publikacja=\"\" Tresc=\"\"/>"
                        "<Item LP=\"3\" Nazwa=\"\" LiczbaZdjec=\"\" Publikacja=\"\" Tresc=\"\"><Pliki/></Item>"
                        "</Items></Fotogalerie>"));
}

QTEST_GUILESS_MAIN(TestRdzenPlikListy)
#include "test_rdzen_plik_listy.moc"
