// The document files: round trip, formatting kept, pictures embedded, and
// files that are not ours.

#include "store/DokumentRVF.h"
#include "store/TabeleZagniezdzone.h"
#include "test_edytor_wspolne.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Pamiec.h"
#include "wspolne/Srodowisko.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace {

// The fragment whose text begins with `poczatek`, anywhere in the document.
QTextFragment Fragment(const QTextDocument &dokument, const QString &poczatek)
{
    // Walks the blocks in document order and each block's fragments in turn, returning the first
    // fragment whose text starts with the prefix. A fragment is a run of one character format, so
    // a prefix that spans two formats never matches.
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next())
        for (auto it = blok.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().startsWith(poczatek))
                return it.fragment();
    // No match gives an invalid fragment; its character format is empty, so a check on it fails
    // instead of crashing.
    return {};
}

// Finds the first block whose whole text equals `tekst`, compared exactly rather than by prefix.
// It returns an invalid block when there is none.
QTextBlock Blok(const QTextDocument &dokument, const QString &tekst)
{
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next())
        if (blok.text() == tekst)
            return blok;
    return {};
}

// Encodes a 64 by 32 single-colour picture as JPEG on the first call and returns the same bytes on
// every later call. Comparisons against its base64 therefore see identical bytes across tests.
const QByteArray &Jpeg()
{
    static const QByteArray bajty = KodujObraz(JednolityObraz(64, 32, QColor(0, 160, 0)), "jpeg");
    return bajty;
}

// A document with everything the editor can make.
void Bogaty(QTextDocument *d)
{
    // The cursor starts at position 0 of the empty document. Each insertText with its own format
    // makes one fragment, which Fragment() later finds by its first word.
    QTextCursor c(d);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Pogrubiony "), f);
    // Resetting the format keeps bold from carrying into the italic run, so each run carries only
    // the properties checked for it.
    f = QTextCharFormat();
    f.setFontItalic(true);
    f.setForeground(QColor(0xCC, 0x00, 0x00));
    f.setBackground(QColor(0xFF, 0xFF, 0x99));
    c.insertText(QStringLiteral("Zażółć gęślą jaźń "), f);
    f = QTextCharFormat();
    f.setFontUnderline(true);
    f.setFontFamilies({QStringLiteral("DejaVu Serif")});
    f.setFontPointSize(14);
    c.insertText(QStringLiteral("podkreślony"), f);

    QTextBlockFormat b;
    b.setAlignment(Qt::AlignHCenter);
    b.setIndent(2);
    // The centred paragraph with indent 2 gets an empty character format, so the underline and
    // size of the previous run stay out of it.
    c.insertBlock(b, QTextCharFormat());
    c.insertText(QStringLiteral("Środek"));
    b = QTextBlockFormat();
    b.setAlignment(Qt::AlignRight);
    c.insertBlock(b);
    c.insertText(QStringLiteral("Do prawej"));

    c.insertBlock(QTextBlockFormat());
    QTextListFormat lista;
    lista.setStyle(QTextListFormat::ListDecimal);
    // insertList makes a new block the first item. The insertBlock after it continues the same
    // list, so "drugi" becomes its second item; the round trip checks a count of 2.
    c.insertList(lista);
    c.insertText(QStringLiteral("pierwszy"));
    c.insertBlock();
    c.insertText(QStringLiteral("drugi"));

    c.insertBlock(QTextBlockFormat());
    // In the 3 by 3 table, cells (0,0) and (0,1) merge into one spanning two columns. Text goes in
    // through each cell's own cursor, while `c` stays inside the table until it is moved to the
    // end.
    QTextTable *tabela = c.insertTable(3, 3);
    tabela->mergeCells(0, 0, 1, 2);
    tabela->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("scalona"));
    tabela->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("komórka"));
    c.movePosition(QTextCursor::End);

    c.insertBlock(QTextBlockFormat());
    // A picture held as pixels, shown at half its size.
    d->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("obrazek-niebieski")),
                   JednolityObraz(200, 100, Qt::blue));
    // The format names the resource just added and asks for 100 by 50, half of its 200 by 100
    // pixels. The file must keep both the pixels and this display size.
    QTextImageFormat obraz;
    obraz.setName(QStringLiteral("obrazek-niebieski"));
    obraz.setWidth(100);
    obraz.setHeight(50);
    c.insertImage(obraz);
    // A JPEG kept as its bytes, at its own size.
    QTextImageFormat jpeg;
    // DodajObraz stores the JPEG bytes in the document and returns the name to refer to them. No
    // width or height is set, so the picture shows at its own 64 by 32.
    jpeg.setName(DokumentRVF::DodajObraz(d, Jpeg()));
    c.insertImage(jpeg);
    // An anchor run with an href, followed by text in an empty format, so the link does not extend
    // into " koniec".
    f = QTextCharFormat();
    f.setAnchor(true);
    f.setAnchorHref(QStringLiteral("galerie.html"));
    f.setForeground(Qt::blue);
    c.insertText(QStringLiteral("link"), f);
    c.insertText(QStringLiteral(" koniec"), QTextCharFormat());
}

}  // namespace

// A Qt Test case: each private slot runs as one test, and a slot ending in _data supplies the rows
// for the slot of the same name without that suffix. Files are written inside the directory of
// FSrodowisko, which lives as long as the test object.
class TestDokument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void obiegDajeTeSameBajty();
    void obiegZachowujeFormatowanie();
    void tabelaWLiscie_data();
    void tabelaWLiscie();
    void pustyPierwszyAkapit_data();
    void pustyPierwszyAkapit();
    void listaPrzezTabele();
    void domyslnyFontZPliku();
    void obrazyWewnatrzPliku();
    void pierwszaLiniaNazywaFormat();
    void wczytaj_data();
    void wczytaj();
    void zaDuzoElementow_data();
    void zaDuzoElementow();
    void zapisPonadLimit();
    void dlugiDokument();
    void brakPliku();
    void obcyObrazNieWczytany();
    void wstawZObrazami();
    void zapisBledny();
    void tabeleZagniezdzone_data();
    void tabeleZagniezdzone();

private:
    // Joins the environment's directory and the file name with a slash.
    QString Sciezka(const QString &nazwa) const { return FSrodowisko.katalog() + u'/' + nazwa; }
    SrodowiskoTestowe FSrodowisko;
};

// Requires byte-for-byte stability, not just equivalence. The saved file must equal Zawartosc of
// the same document, and load-then-save and a third load must give those same bytes again.
void TestDokument::obiegDajeTeSameBajty()
{
    QTextDocument dokument;
    Bogaty(&dokument);
    const QString sciezka = Sciezka(QStringLiteral("obieg.rvf"));
    QString blad;
    QVERIFY(DokumentRVF::Zapisz(dokument, sciezka, &blad));
    const QByteArray pierwszy = CzytajPlik(sciezka);
    // Zapisz writes exactly what Zawartosc returns, which lets the other tests compare in memory
    // instead of through files.
    QCOMPARE(pierwszy, DokumentRVF::Zawartosc(dokument));

    QTextDocument wczytany;
    QCOMPARE(DokumentRVF::Wczytaj(sciezka, &wczytany, &blad), DokumentRVF::Wynik::Ok);
    // A freshly loaded document counts as unmodified, and its loading cannot be undone.
    QVERIFY(!wczytany.isModified());
    QVERIFY(!wczytany.isUndoAvailable());
    // Saves without an error string over the same path; the file must come out the same as the
    // first save.
    QVERIFY(DokumentRVF::Zapisz(wczytany, sciezka));
    QCOMPARE(CzytajPlik(sciezka), pierwszy);

    QTextDocument trzeci;
    QCOMPARE(DokumentRVF::Wczytaj(sciezka, &trzeci), DokumentRVF::Wynik::Ok);
    QCOMPARE(DokumentRVF::Zawartosc(trzeci), pierwszy);
}

void TestDokument::obiegZachowujeFormatowanie()
{
    QTextDocument zrodlo;
    Bogaty(&zrodlo);
    QTextDocument d;
    // Round trip in memory through WczytajZawartosc, then checks one by one every format that
    // Bogaty set.
    QCOMPARE(DokumentRVF::WczytajZawartosc(DokumentRVF::Zawartosc(zrodlo), &d), DokumentRVF::Wynik::Ok);

    QVERIFY(d.toPlainText().contains(QStringLiteral("Zażółć gęślą jaźń")));
    QCOMPARE(Fragment(d, QStringLiteral("Pogrubiony")).charFormat().fontWeight(), int(QFont::Bold));
    const QTextCharFormat kursywa = Fragment(d, QStringLiteral("Zażółć")).charFormat();
    QVERIFY(kursywa.fontItalic());
    QCOMPARE(kursywa.foreground().color(), QColor(0xCC, 0x00, 0x00));
    QCOMPARE(kursywa.background().color(), QColor(0xFF, 0xFF, 0x99));
    const QTextCharFormat podkreslony = Fragment(d, QStringLiteral("podkreślony")).charFormat();
    QVERIFY(podkreslony.fontUnderline());
    QCOMPARE(podkreslony.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    QCOMPARE(podkreslony.fontPointSize(), 14.0);

    // Only the horizontal bits of the alignment are compared, because the stored value may also
    // carry vertical flags.
    QCOMPARE(Blok(d, QStringLiteral("Środek")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(Blok(d, QStringLiteral("Środek")).blockFormat().indent(), 2);
    QCOMPARE(Blok(d, QStringLiteral("Do prawej")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Both items must come back in one QTextList of two items, not as two separate one-item lists.
    QTextList *lista = Blok(d, QStringLiteral("pierwszy")).textList();
    QVERIFY(lista);
    QCOMPARE(lista->format().style(), QTextListFormat::ListDecimal);
    QCOMPARE(lista->count(), 2);
    QCOMPARE(Blok(d, QStringLiteral("drugi")).textList(), lista);

    // A cursor in the cell's block finds its enclosing table. The table must still be 3 by 3, with
    // its first cell spanning two columns.
    QTextCursor wKomorce(Blok(d, QStringLiteral("komórka")));
    QTextTable *tabela = wKomorce.currentTable();
    QVERIFY(tabela);
    QCOMPARE(tabela->rows(), 3);
    QCOMPARE(tabela->columns(), 3);
    QCOMPARE(tabela->cellAt(0, 0).columnSpan(), 2);
    QCOMPARE(tabela->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("komórka"));

    // Obrazy lists the pictures in document order: the half-size pixel picture first, then the
    // JPEG.
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(d);
    QCOMPARE(obrazy.size(), 2);
    QCOMPARE(obrazy.at(0).Format.width(), 100.0);
    QCOMPARE(obrazy.at(0).Format.height(), 50.0);
    // Obraz gives the stored pixels at their own size of 200 by 100, not the 100 by 50 display
    // size.
    const QImage niebieski = DokumentRVF::Obraz(d, obrazy.at(0).Format.name());
    QCOMPARE(niebieski.size(), QSize(200, 100));
    QCOMPARE(QColor(niebieski.pixel(10, 10)), QColor(Qt::blue));
    // The JPEG had no width set, and loading must not add one.
    QVERIFY(!obrazy.at(1).Format.hasProperty(QTextFormat::ImageWidth));
    QCOMPARE(DokumentRVF::Obraz(d, obrazy.at(1).Format.name()).size(), QSize(64, 32));
    // The loaded document shows its pictures by itself.
    QCOMPARE(d.resource(QTextDocument::ImageResource, QUrl(obrazy.at(0).Format.name())).isValid(), true);

    // The link keeps both its anchor flag and its href.
    const QTextCharFormat odsylacz = Fragment(d, QStringLiteral("link")).charFormat();
    QVERIFY(odsylacz.isAnchor());
    QCOMPARE(odsylacz.anchorHref(), QStringLiteral("galerie.html"));
}

// Each row gives the list depth, whether a plain frame replaces the table, and the left margin to
// keep. For example, the second row nests two lists and gives the table a margin of 12.
void TestDokument::tabelaWLiscie_data()
{
    QTest::addColumn<int>("glebokosc");
    QTest::addColumn<bool>("ramka");
    QTest::addColumn<qreal>("margines");
    QTest::newRow("tabela w liście") << 1 << false << 0.0;
    QTest::newRow("tabela z marginesem w liście w liście") << 2 << false << 12.0;
    QTest::newRow("ramka w liście") << 1 << true << 30.0;
}

// A table (or a framed paragraph) between two items of one list, perhaps a
// list inside a list: it keeps its left margin through saving and loading,
// and the file stays the same.
void TestDokument::tabelaWLiscie()
{
    QFETCH(int, glebokosc);
    QFETCH(bool, ramka);
    QFETCH(qreal, margines);
    QTextDocument dokument;
    QTextCursor c(&dokument);
    QList<QTextList *> listy;
    // Opens one list per level, each indented by its level; a deeper list starts in a new block
    // after the outer list's first item. Depth 2 gives "przed 1" at indent 1 and "przed 2" at
    // indent 2.
    for (int i = 1; i <= glebokosc; ++i) {
        if (i > 1)
            c.insertBlock();
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        format.setIndent(i);
        listy.append(c.createList(format));
        c.insertText(QStringLiteral("przed %1").arg(i));
    }
    // The frame or table goes in at the cursor, after the last list item's text; its own text is
    // typed through its own cursor.
    if (ramka) {
        QTextFrameFormat format;
        format.setBorder(1);
        format.setLeftMargin(margines);
        c.insertFrame(format)->firstCursorPosition().insertText(QStringLiteral("w ramce"));
    } else {
        QTextTableFormat format;
        format.setBorder(1);
        format.setLeftMargin(margines);
        c.insertTable(2, 2, format)->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("w tabeli"));
    }
    // Leaves the table or frame so the items after it are added outside.
    c.movePosition(QTextCursor::End);
    // Adds the trailing items innermost first. At depth 2, "po 2" joins the inner list, then "po
    // 1" joins the outer one, so every list has items on both sides of the table.
    for (int i = glebokosc; i >= 1; --i) {
        // An empty block format starts the block outside any list; add() then puts it into the
        // chosen list.
        c.insertBlock(QTextBlockFormat());
        c.insertText(QStringLiteral("po %1").arg(i));
        listy.at(i - 1)->add(c.block());
    }

    const QByteArray pierwszy = DokumentRVF::Zawartosc(dokument);
    QTextDocument wczytany;
    QCOMPARE(DokumentRVF::WczytajZawartosc(pierwszy, &wczytany), DokumentRVF::Wynik::Ok);
    QCOMPARE(DokumentRVF::Zawartosc(wczytany), pierwszy);
    // Exactly one frame sits directly under the root, so the surrounding lists neither split nor
    // duplicated the table or frame.
    const QList<QTextFrame *> ramki = wczytany.rootFrame()->childFrames();
    QCOMPARE(ramki.size(), 1);
    // It loads back as a table exactly when a table was inserted.
    QCOMPARE(bool(qobject_cast<QTextTable *>(ramki.first())), !ramka);
    QCOMPARE(ramki.first()->frameFormat().leftMargin(), margines);
    // The outermost list continues past the table: its last item belongs to the same list as its
    // first.
    QCOMPARE(Blok(wczytany, QStringLiteral("po 1")).textList(), Blok(wczytany, QStringLiteral("przed 1")).textList());
}

// Each row says whether the first block carries a horizontal rule and whether it is a list item,
// plus the text of a second block. A null string means no second block; an empty string adds an
// empty one.
void TestDokument::pustyPierwszyAkapit_data()
{
    QTest::addColumn<bool>("linia");
    QTest::addColumn<bool>("lista");
    QTest::addColumn<QString>("dalej");
    QTest::newRow("linia pozioma") << true << false << "tekst";
    QTest::newRow("punkt listy") << false << true << "";
    QTest::newRow("punkt listy i następny") << false << true << "drugi punkt";
    QTest::newRow("sam pusty punkt") << false << true << QString();
}

// A document that starts with an empty paragraph (a horizontal line, an
// empty list item, perhaps nothing else): saving keeps its format and list,
// and never crashes.
void TestDokument::pustyPierwszyAkapit()
{
    QFETCH(bool, linia);
    QFETCH(bool, lista);
    QFETCH(QString, dalej);
    QTextDocument dokument;
    QTextCursor c(&dokument);
    if (linia) {
        QTextBlockFormat format;
        // A trailing horizontal rule of 100 percent width on the otherwise empty first block.
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
        c.setBlockFormat(format);
    }
    // createList turns the empty first block itself into a list item.
    if (lista)
        c.createList(QTextListFormat::ListDisc);
    // isNull tells "no second block" apart from an empty second block. insertBlock after a list
    // item carries the list into the new block.
    if (!dalej.isNull()) {
        c.insertBlock();
        c.insertText(dalej);
    }

    const QByteArray pierwszy = DokumentRVF::Zawartosc(dokument);
    QTextDocument wczytany;
    QCOMPARE(DokumentRVF::WczytajZawartosc(pierwszy, &wczytany), DokumentRVF::Wynik::Ok);
    QCOMPARE(DokumentRVF::Zawartosc(wczytany), pierwszy);
    // No empty paragraph may be gained or lost through the round trip.
    QCOMPARE(wczytany.blockCount(), dokument.blockCount());
    const QTextBlock poczatek = wczytany.begin();
    QCOMPARE(poczatek.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth), linia);
    QCOMPARE(bool(poczatek.textList()), lista);
    // If the original's second block is in the list, the loaded second block must share the first
    // block's list. With a single block, next() is invalid on both sides and both sides give
    // nullptr.
    if (lista)
        QCOMPARE(poczatek.next().textList(), dokument.begin().next().textList() ? poczatek.textList() : nullptr);
}

// A list whose items stand outside a table and in its cells is saved as one
// list a place (HTML has no other way), and reads back the same.
void TestDokument::listaPrzezTabele()
{
    QTextDocument dokument;
    QTextCursor c(&dokument);
    // A numbered list whose first item comes before a one-row table, its second in cell (0,1) and
    // its third after the table.
    QTextList *lista = c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("przed"));
    QTextTable *tabela = c.insertTable(1, 2);
    QTextCursor wKomorce = tabela->cellAt(0, 1).firstCursorPosition();
    wKomorce.insertText(QStringLiteral("w komórce"));
    // add() moves the cell's block into the list that started outside the table.
    lista->add(wKomorce.block());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText(QStringLiteral("po"));
    lista->add(c.block());

    const QByteArray pierwszy = DokumentRVF::Zawartosc(dokument);
    QTextDocument wczytany;
    QCOMPARE(DokumentRVF::WczytajZawartosc(pierwszy, &wczytany), DokumentRVF::Wynik::Ok);
    QCOMPARE(DokumentRVF::Zawartosc(wczytany), pierwszy);
    const QTextList *przed = Blok(wczytany, QStringLiteral("przed")).textList();
    const QTextList *wTabeli = Blok(wczytany, QStringLiteral("w komórce")).textList();
    const QTextList *po = Blok(wczytany, QStringLiteral("po")).textList();
    // All three items must still be list items after loading.
    QVERIFY(przed && wTabeli && po);
    QCOMPARE(wTabeli->format().style(), QTextListFormat::ListDecimal);
    // Loaded back, the cell's item sits in a list of its own, apart from the items outside, but it
    // keeps the numbered style.
    QVERIFY(wTabeli != przed && wTabeli != po);
}

void TestDokument::domyslnyFontZPliku()
{
    // Written where the default font is one, read where it is another: the
    // document keeps its own, and saves to the same bytes.
    QTextDocument zapisany;
    // The saved document's default font differs in both family and size from the loader's below.
    // The values checked after loading can therefore only come from the file.
    zapisany.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 12));
    zapisany.setPlainText(QStringLiteral("Tekst bez własnej czcionki"));
    const QByteArray bajty = DokumentRVF::Zawartosc(zapisany);
    QTextDocument wczytany;
    wczytany.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    QCOMPARE(DokumentRVF::WczytajZawartosc(bajty, &wczytany), DokumentRVF::Wynik::Ok);
    QCOMPARE(wczytany.defaultFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(wczytany.defaultFont().pointSizeF(), 12.0);
    // Saving the loaded document gives the original bytes again.
    QCOMPARE(DokumentRVF::Zawartosc(wczytany), bajty);
}

void TestDokument::obrazyWewnatrzPliku()
{
    QTextDocument dokument;
    Bogaty(&dokument);
    const QByteArray plik = DokumentRVF::Zawartosc(dokument);
    // The JPEG is kept byte for byte; the pixel picture is stored losslessly.
    QVERIFY(plik.contains("data:image/jpeg;base64," + Jpeg().toBase64()));
    QVERIFY(plik.contains("data:image/png;base64,"));
    // The resource name is not written; the picture travels inside the data URL.
    QVERIFY(!plik.contains("obrazek-niebieski"));
    // The display size is written as width and height attributes.
    QVERIFY(plik.contains("width=\"100\" height=\"50\""));
    // Nothing in the file points outside it.
    QVERIFY(!plik.contains("velmora-obraz:"));
}

void TestDokument::pierwszaLiniaNazywaFormat()
{
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("tekst"));
    const QByteArray plik = DokumentRVF::Zawartosc(dokument);
    // The first line is taken up to and including its newline. With no newline, indexOf gives -1,
    // left(0) is empty, and the comparison fails.
    const QByteArray pierwsza = plik.left(plik.indexOf('\n') + 1);
    QCOMPARE(pierwsza, DokumentRVF::Naglowek());
    QVERIFY(pierwsza.contains("Velmora"));
    QVERIFY(pierwsza.contains("RVF 1"));
}

// Each row is a file that must be refused. They cover an empty file, another program's layout,
// RTF, HTML without the header line, a valid file cut in half, a broken byte sequence in the text,
// and a header naming another version.
void TestDokument::wczytaj_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("Treść dokumentu"));
    const QByteArray nasz = DokumentRVF::Zawartosc(dokument);
    QTest::newRow("pusty plik") << QByteArray();
    // The length argument limits the array to the literal's first 26 bytes.
    QTest::newRow("rvf starego programu") << QByteArray("-8 1 3\r\n0 1 0 0 0 0\r\nTekst\r\n", 26);
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 Tekst}");
    QTest::newRow("html bez naglowka") << dokument.toHtml().toUtf8();
    QTest::newRow("obciety") << nasz.left(nasz.size() / 2);
    // Swaps a byte sequence in the encoded text for a shorter one, making the text invalid as the
    // row name says.
    QTest::newRow("zle utf8") << QByteArray(nasz).replace("Tre\xC5\x9B\xC4\x87", "Tre\xC5\xC4\x87");
    QTest::newRow("naglowek innej wersji") << QByteArray(nasz).replace("RVF 1", "RVF 9");
}

void TestDokument::wczytaj()
{
    QFETCH(QByteArray, bajty);
    const QString sciezka = Sciezka(QStringLiteral("obcy.rvf"));
    // Each row goes to disk and is loaded over a document that already holds text.
    QVERIFY(ZapiszPlik(sciezka, bajty));
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("poprzednia treść"));
    QString blad;
    // Every row gives Nieczytelny and fills the error text.
    QCOMPARE(DokumentRVF::Wczytaj(sciezka, &dokument, &blad), DokumentRVF::Wynik::Nieczytelny);
    // A refused load still empties the target, so the previous content never stays behind as if it
    // came from the file.
    QVERIFY(dokument.isEmpty());
    QVERIFY(!blad.isEmpty());
    // The file is left as it was.
    QCOMPARE(CzytajPlik(sciezka), bajty);
}

// A document of many tiny pieces (paragraphs of one letter, line breaks,
// table cells, preformatted lines, paragraph separators): in memory each
// costs kilobytes. One more than a document may hold is refused with the
// reason before its HTML is read (with memory for the file's bytes only);
// one at the limit is read.
void TestDokument::zaDuzoElementow_data()
{
    // `przed` is written once after the body opens, `kawalek` is repeated, and `ponad` chooses a
    // count just over the limit or at it.
    QTest::addColumn<QByteArray>("przed");    // opens the body
    QTest::addColumn<QByteArray>("kawalek");  // repeated to the limit
    QTest::addColumn<bool>("ponad");
    QTest::newRow("akapity") << QByteArray() << QByteArray("<p>a</p>") << true;
    QTest::newRow("akapity do granicy") << QByteArray() << QByteArray("<p>a</p>") << false;
    QTest::newRow("nowe linie") << QByteArray() << QByteArray("a<br>") << true;
    QTest::newRow("komorki") << QByteArray("<table><tr>") << QByteArray("<td>a") << true;
    QTest::newRow("wiersze") << QByteArray("<table>") << QByteArray("<tr><td>a") << true;
    QTest::newRow("spany") << QByteArray() << QByteArray("<b>a</b><i>a</i>") << true;
    // Inside a preformatted block, each newline is a piece on its own.
    QTest::newRow("tekst preformatowany") << QByteArray("<pre>") << QByteArray("a\n") << true;
    QTest::newRow("separatory akapitow") << QByteArray() << QByteArray("a\xE2\x80\xA9") << true;
    QTest::newRow("encje separatorow") << QByteArray() << QByteArray("a&#x2029;") << true;
    // Bare '<' characters with no tag name are counted as well.
    QTest::newRow("znaczniki bez nazwy") << QByteArray() << QByteArray("<<") << true;
}

void TestDokument::zaDuzoElementow()
{
    QFETCH(QByteArray, przed);
    QFETCH(QByteArray, kawalek);
    QFETCH(bool, ponad);
    // The HTML after the format line.
    const QByteArray poczatek = "<html><body>" + przed;
    const QByteArray koniec("</body></html>\n");
    // Counts the elements of the fixed wrapper alone. With `jeden` per piece, the whole file
    // should count stale + ile * jeden.
    const qsizetype stale = DokumentRVF::Elementy(poczatek + koniec);
    const qsizetype jeden = DokumentRVF::Elementy(kawalek);
    // Over the limit means the fewest pieces with stale + ile * jeden > limit, a ceiling division
    // of (limit + 1 − stale) by jeden; at the limit means the floor of (limit − stale) / jeden.
    // With limit 100, stale 2 and jeden 3, that is 33 pieces (101 elements) or 32 pieces (98
    // elements).
    const qsizetype ile = ponad ? (DokumentRVF::kNajwiecejElementow + 1 - stale + jeden - 1) / jeden
                                : (DokumentRVF::kNajwiecejElementow - stale) / jeden;
    const QByteArray html = poczatek + kawalek.repeated(ile) + koniec;
    // Just over the limit (one piece less would do), or at it.
    const qsizetype elementy = DokumentRVF::Elementy(html);
    // Confirms the additive count: the full HTML is over the limit exactly when `ponad` is set.
    QCOMPARE(elementy > DokumentRVF::kNajwiecejElementow, ponad);
    // The count is tight: over by less than one piece, or at the limit with no room for another
    // piece.
    QVERIFY(ponad ? elementy - jeden <= DokumentRVF::kNajwiecejElementow
                  : elementy + jeden > DokumentRVF::kNajwiecejElementow);
    // The file is the header line followed by the HTML.
    const QByteArray bajty = DokumentRVF::Naglowek() + html;
    const QString sciezka = Sciezka(QStringLiteral("drobny.rvf"));
    QVERIFY(ZapiszPlik(sciezka, bajty));

    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("poprzednia treść"));
    QString blad;
    Straznik straznik("dokument z wieloma drobnymi elementami", 60);
    if (ponad) {
        // The memory limit applies only to the refused case, so the refusal must come before the
        // HTML is parsed. Ustawiony confirms the limit actually took effect.
        LimitPamieci limit(64);
        QVERIFY(limit.Ustawiony());
        QCOMPARE(DokumentRVF::Wczytaj(sciezka, &dokument, &blad), DokumentRVF::Wynik::Nieczytelny);
    } else {
        QCOMPARE(DokumentRVF::Wczytaj(sciezka, &dokument, &blad), DokumentRVF::Wynik::Ok);
    }
    if (ponad) {
        // The reason names the exact limit.
        QCOMPARE(blad, QStringLiteral("dokument ma za dużo akapitów, komórek i znaczników (ponad %1)")
                           .arg(DokumentRVF::kNajwiecejElementow));
        // The refused document is emptied, and the file on disk is untouched.
        QVERIFY(dokument.isEmpty());
        QCOMPARE(CzytajPlik(sciezka), bajty);
    } else {
        // Only the "akapity do granicy" row reaches this branch; each paragraph piece becomes one
        // block, giving `ile` blocks.
        QCOMPARE(dokument.blockCount(), int(ile));
    }
}

// A document grown in the editor beyond what can be read back is not
// written: the file keeps what it held and the reason says what to do.
void TestDokument::zapisPonadLimit()
{
    // A small file is saved at the path first, so a refused save can be seen to leave it as it
    // was.
    const QString sciezka = Sciezka(QStringLiteral("rosnacy.rvf"));
    QTextDocument maly;
    maly.setPlainText(QStringLiteral("poprzednia treść"));
    QVERIFY(DokumentRVF::Zapisz(maly, sciezka));
    const QByteArray przedtem = CzytajPlik(sciezka);

    QTextDocument dokument;
    QTextCursor c(&dokument);
    // Half the limit in one-letter paragraphs. Saving must be refused here, so each paragraph
    // counts as more than one element once written.
    for (qsizetype i = 0; i < DokumentRVF::kNajwiecejElementow / 2; ++i) {
        if (i > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("a"));
    }
    QString blad;
    // The failed save returns false and gives the longer reason, which adds advice.
    QVERIFY(!DokumentRVF::Zapisz(dokument, sciezka, &blad));
    QCOMPARE(blad, QStringLiteral("dokument ma za dużo akapitów, komórek i znaczników (ponad %1): nie dałoby się "
                                  "go potem otworzyć; podziel go na mniejsze części")
                       .arg(DokumentRVF::kNajwiecejElementow));
    QCOMPARE(CzytajPlik(sciezka), przedtem);
    // The content itself is judged too large by PowodZaDuzego, with a non-empty reason.
    QVERIFY(!DokumentRVF::PowodZaDuzego(DokumentRVF::Zawartosc(dokument)).isEmpty());
}

// A long chapter as the editor makes it (a thousand paragraphs of
// formatted text, a table, photos) is far below that limit, and its file
// reads back whole.
void TestDokument::dlugiDokument()
{
    QTextDocument dokument;
    QTextCursor c(&dokument);
    QTextCharFormat gruby;
    gruby.setFontWeight(QFont::Bold);
    QTextCharFormat kolor;
    kolor.setForeground(QColor(0x99, 0x33, 0x00));
    kolor.setFontItalic(true);
    // A thousand paragraphs, each with four runs in three formats; i % 100 varies the year from
    // 1850 to 1949.
    for (int i = 0; i < 1000; ++i) {
        if (i > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("Dziadek Józef urodził się w roku %1 "
                                    "w Zagórzu, a jego żona Maria w pobliskiej Łące; ").arg(1850 + i % 100));
        c.insertText(QStringLiteral("ślub wzięli w kościele parafialnym "), gruby);
        c.insertText(QStringLiteral("i mieli sześcioro dzieci, "), kolor);
        c.insertText(QStringLiteral("z których czworo dożyło starości & przeniosło się do miasta."),
                     QTextCharFormat());
        // True at i = 150, 450 and 750, which adds three JPEG pictures, each in a paragraph of its
        // own; Obrazy counts them after loading.
        if (i % 300 == 150) {
            c.insertBlock();
            c.insertImage(DokumentRVF::DodajObraz(&dokument, Jpeg()));
        }
    }
    c.insertBlock();
    // A 40 by 4 table whose every cell holds bold text.
    QTextTable *tabela = c.insertTable(40, 4);
    for (int w = 0; w < 40; ++w)
        for (int k = 0; k < 4; ++k)
            tabela->cellAt(w, k).firstCursorPosition().insertText(QStringLiteral("%1 r. %2").arg(w).arg(k), gruby);
    const QByteArray bajty = DokumentRVF::Zawartosc(dokument);
    // The whole chapter stays under a fifth of the limit; on failure the message prints the count.
    QVERIFY2(DokumentRVF::Elementy(bajty) < DokumentRVF::kNajwiecejElementow / 5,
             qPrintable(QString::number(DokumentRVF::Elementy(bajty))));
    QTextDocument wczytany;
    QString blad;
    QCOMPARE(DokumentRVF::WczytajZawartosc(bajty, &wczytany, &blad), DokumentRVF::Wynik::Ok);
    QCOMPARE(wczytany.blockCount(), dokument.blockCount());
    QCOMPARE(DokumentRVF::Obrazy(wczytany).size(), 3);
    // The long document also reloads to identical bytes.
    QCOMPARE(DokumentRVF::Zawartosc(wczytany), bajty);
}

void TestDokument::brakPliku()
{
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("poprzednia treść"));
    // A missing path gives BrakPliku, distinct from Nieczytelny, and the document is emptied all
    // the same.
    QCOMPARE(DokumentRVF::Wczytaj(Sciezka(QStringLiteral("nie_ma.rvf")), &dokument), DokumentRVF::Wynik::BrakPliku);
    QVERIFY(dokument.isEmpty());
}

void TestDokument::obcyObrazNieWczytany()
{
    // A picture the document does not hold (a name of a file) is never
    // looked for: saving keeps its name as it is, loading drops it.
    QTextDocument dokument;
    QTextCursor c(&dokument);
    c.insertText(QStringLiteral("tekst "));
    QTextImageFormat obraz;
    // A file name that is not a resource of the document, with only a width set.
    obraz.setName(QStringLiteral("brakujacy_obrazek.png"));
    obraz.setWidth(30);
    c.insertImage(obraz);
    const QByteArray zapisany = DokumentRVF::Zawartosc(dokument);
    // The save writes the name unchanged.
    QVERIFY(zapisany.contains("brakujacy_obrazek.png"));
    QTextDocument wczytany;
    QCOMPARE(DokumentRVF::WczytajZawartosc(zapisany, &wczytany), DokumentRVF::Wynik::Ok);
    // After loading, the picture is gone: no pictures remain, only the text is left, and Obraz
    // returns a null image for that name.
    QVERIFY(DokumentRVF::Obrazy(wczytany).isEmpty());
    QCOMPARE(wczytany.toPlainText(), QStringLiteral("tekst "));
    QVERIFY(DokumentRVF::Obraz(wczytany, QStringLiteral("brakujacy_obrazek.png")).isNull());
}

void TestDokument::wstawZObrazami()
{
    QTextDocument zrodlo;
    Bogaty(&zrodlo);
    QTextDocument raport;
    QTextCursor kursor(&raport);
    kursor.insertText(QStringLiteral("Raport"));
    kursor.insertBlock();
    // Wstaw inserts the whole source document at the cursor, after "Raport" and a new block. The
    // pictures must come along as data the report itself holds, each at its own pixel size.
    DokumentRVF::Wstaw(kursor, zrodlo);
    QVERIFY(raport.toPlainText().startsWith(QStringLiteral("Raport\n")));
    QVERIFY(raport.toPlainText().contains(QStringLiteral("Zażółć gęślą jaźń")));
    const auto obrazy = DokumentRVF::Obrazy(raport);
    QCOMPARE(obrazy.size(), 2);
    QCOMPARE(DokumentRVF::Obraz(raport, obrazy.at(0).Format.name()).size(), QSize(200, 100));
    QCOMPARE(DokumentRVF::Obraz(raport, obrazy.at(1).Format.name()).size(), QSize(64, 32));
}

void TestDokument::zapisBledny()
{
    const QString plik = Sciezka(QStringLiteral("zwykly_plik"));
    // Creates a regular file, then uses it as a directory in the target path, so the write cannot
    // succeed.
    QVERIFY(ZapiszPlik(plik, "x"));
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("tekst"));
    QString blad;
    // Zapisz reports the failure by returning false and filling the error text.
    QVERIFY(!DokumentRVF::Zapisz(dokument, plik + QStringLiteral("/dok.rvf"), &blad));
    QVERIFY(!blad.isEmpty());
}

// Creates the application and runs every slot. The moc include supplies the meta-object code for
// the class declared in this .cpp.
QTEST_MAIN(TestDokument)
#include "test_dokument.moc"

// Documents holding tables nested in one another: up to four levels they
// load as they are; deeper tables become the text of their cells (before
// anything lays them out, so the report and the site export, which load
// through here, stay quick too), and the loader says so. Thousands of
// levels, which even reading would take minutes over, load quickly as well.
void TestDokument::tabeleZagniezdzone_data()
{
    // Each row gives the nesting depth and the text placed after each inner table within its cell.
    // Four levels load unchanged, five is one over, and 3000 checks speed.
    QTest::addColumn<int>("poziomow");
    QTest::addColumn<QString>("otoczka");  // around the tables: text before and after, on one line
    QTest::newRow("4 poziomy") << 4 << "";
    QTest::newRow("5 poziomów") << 5 << "";
    QTest::newRow("30 poziomów") << 30 << "";
    QTest::newRow("30 poziomów, tekst wokół") << 30 << "wokół";
    QTest::newRow("3000 poziomów") << 3000 << "";
}

void TestDokument::tabeleZagniezdzone()
{
    QFETCH(int, poziomow);
    QFETCH(QString, otoczka);
    // Each cell: its text, then the next table, then (around) more text.
    QString html = QStringLiteral("<html><body><p>przed</p>");
    for (int i = 0; i < poziomow; ++i)
        html += QStringLiteral("<table border=\"1\"><tr><td>k%1 <b>gruby%1</b>").arg(i);
    for (int i = poziomow - 1; i >= 0; --i)
        html += otoczka + QStringLiteral("</td><td>z%1</td></tr></table>").arg(i);
    html += QStringLiteral("<p>po</p></body></html>\n");
    // The timing covers loading plus layout, so deep rows only pass if flattening happens before
    // anything is laid out.
    QElapsedTimer czas;
    czas.start();
    QTextDocument dokument;
    bool splaszczone = false;
    // No error string is requested; the last argument reports whether any table was flattened.
    QCOMPARE(DokumentRVF::WczytajZawartosc(DokumentRVF::Naglowek() + html.toUtf8(), &dokument, nullptr, &splaszczone),
             DokumentRVF::Wynik::Ok);
    // Forces the layout and the size computation, both inside the timed span.
    dokument.documentLayout();
    dokument.size();
    QVERIFY2(czas.elapsed() < 10000, qPrintable(QString::number(czas.elapsed())));
    // Flattening is reported only above kNajwiecej levels.
    QCOMPARE(splaszczone, poziomow > TabeleZagniezdzone::kNajwiecej);
    int najglebiej = 0;
    // A depth-first walk over all frames with an explicit stack, where only tables add to the
    // depth. The deepest table nesting must equal the smaller of the row's depth and kNajwiecej:
    // with four allowed, 30 levels give 4.
    QList<std::pair<QTextFrame *, int>> ramki{{dokument.rootFrame(), 0}};
    while (!ramki.isEmpty()) {
        const auto [ramka, glebokosc] = ramki.takeLast();
        najglebiej = std::max(najglebiej, glebokosc);
        for (QTextFrame *dziecko : ramka->childFrames())
            ramki.append({dziecko, glebokosc + (qobject_cast<QTextTable *>(dziecko) ? 1 : 0)});
    }
    QCOMPARE(najglebiej, std::min(poziomow, TabeleZagniezdzone::kNajwiecej));
    // Every cell's text is kept, each in a paragraph of its own, in order,
    // its characters' formats too.
    const QString tekst = dokument.toPlainText();
    // Each level's "k<i> gruby<i>" must appear at or after the previous level's position, which
    // puts the cells in nesting order. The word boundary and the digit lookahead stop one level's
    // text from matching part of another's.
    qsizetype od = 0;
    for (int i = 0; i < poziomow; ++i) {
        const qsizetype k = tekst.indexOf(QRegularExpression(QStringLiteral("\\bk%1 gruby%1(?!\\d)").arg(i)), od);
        // A match that is not found gives -1, which is below od since od is never negative, so
        // this check also catches text that went missing.
        QVERIFY2(k >= od, qPrintable(QStringLiteral("k%1").arg(i)));
        od = k;
    }
    // Each second cell's text must stand alone as a paragraph between newlines.
    for (int i = poziomow - 1; i >= 0; --i)
        QVERIFY2(tekst.contains(QStringLiteral("\nz%1\n").arg(i)), qPrintable(QStringLiteral("z%1").arg(i)));
    // Up to 30 levels, the innermost bold run must still be bold, even though 30 levels are
    // flattened.
    if (poziomow <= 30)
        QVERIFY(Fragment(dokument, QStringLiteral("gruby%1").arg(poziomow - 1)).charFormat().fontWeight() == QFont::Bold);
    // trimmed() drops trailing whitespace, so a final newline does not spoil the end check.
    QVERIFY(tekst.startsWith(QStringLiteral("przed\n")) && tekst.trimmed().endsWith(QStringLiteral("\npo")));
    // Text after a table turned into text stays a paragraph of its own
    // (only the innermost cell holds it after its own text).
    if (!otoczka.isEmpty())
        QCOMPARE(tekst.count(u'\n' + otoczka + u'\n'), poziomow - 1);
    // Saved and loaded again: the same, and nothing more to flatten.
    QTextDocument znow;
    // Saving the flattened document and loading it again flattens nothing more, because no table
    // now goes deeper than allowed; the plain text stays the same.
    QCOMPARE(DokumentRVF::WczytajZawartosc(DokumentRVF::Zawartosc(dokument), &znow, nullptr, &splaszczone),
             DokumentRVF::Wynik::Ok);
    QVERIFY(!splaszczone);
    QCOMPARE(znow.toPlainText(), tekst);
}
