// The printed report: the report document of a small family (sections in
// order, each on a new page, the news and calendar cells, the links by
// group, the chapter documents), its PDF and RTF read back by real readers
// (pdftotext, unrtf), and the preview window opened from the site builder's
// hidden button and driven as a user drives it.

#include "report/PreviewFrm.h"
#include "report/PrzygotujWydruk.h"
#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"
#include "report/rdzen/ZapisRTF.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/KomunikatyOkienne.h"
#include "site/SerwisPodglad.h"
#include "store/DokumentRVF.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace {

const QString kRozdzial = QStringLiteral("5A1B2C3D-0000-4000-8000-000000000033.rvf");

// A chapter document with formatting, a table, a hyperlink and a picture.
bool ZapiszRozdzial(const QString &sciezka)
{
    QTextDocument d;
    d.setHtml(QStringLiteral(
        "<p><b>Zażółć gęślą jaźń</b> {nawiasy} i \\ukośnik\\ w Krakowie</p>"
        "<p><a href=\"https://example.com/ród?a=1\">Strona rodu</a></p>"
        "<table border=\"1\"><tr><td>Pradziad Józef</td><td>Prababka Łucja</td></tr></table>"
        "<p>Koniec rozdziału</p>"));
    QTextCursor kursor(&d);
    kursor.movePosition(QTextCursor::End);
    QTextImageFormat obraz;
    obraz.setName(DokumentRVF::DodajObraz(&d, KodujObraz(JednolityObraz(30, 20, Qt::red), "png")));
    obraz.setWidth(60);
    obraz.setHeight(40);
    kursor.insertImage(obraz);
    return DokumentRVF::Zapisz(d, sciezka);
}

// The small family of the site tests, with family-history chapters: one
// with a document, one without a file name, one whose file is missing and
// one whose file name is no bare name.
bool Przygotuj(const QString &baza)
{
    if (!fikstura::Przygotuj(baza))
        return false;
    fikstura::UstawDaneProgramu(baza);
    if (!QDir().mkpath(KatalogDanych + QStringLiteral("historia")))
        return false;
    return ZapiszRozdzial(KatalogDanych + QStringLiteral("historia/") + kRozdzial)
        && fikstura::ZapiszListe(SekcjaHistoriaRodziny(), KatalogDanych,
                                 {
                                     {"Początki rodu", "Tak", "Ród z Małopolski\r\nod XVII wieku", kRozdzial},
                                     {"Bez opisu", "", "Tylko krótki tekst", ""},
                                     {"Zaginiony", "Tak", "", "00000000-0000-0000-0000-000000000000.rvf"},
                                     {"Obcy plik", "", "", "../kontakt.rvf"},
                                 });
}

// The report's inputs from the open data file, in a fixed year.
BX_DaneRaportu Dane(TFormXML &modul)
{
    BX_DaneRaportu dane = DaneRaportuProgramu(&modul);
    dane.Rok = 2024;
    return dane;
}

// The report with `rozdzial` as the document of the family's first chapter,
// built, and its PDF written to `plik`: the title page and the header text
// `naglowek` on every page.
bool PdfZRozdzialem(TRaport &raport, const QTextDocument &rozdzial, const QString &naglowek, const QString &plik)
{
    if (!DokumentRVF::Zapisz(rozdzial, KatalogDanych + QStringLiteral("historia/") + kRozdzial))
        return false;
    raport.Zbuduj();
    BX_UstawieniaPDF u;
    u.NaglowekStrony = naglowek;
    u.JestStronaTytulowa = true;
    return EksportPDF(raport.Dokument(), plik, u);
}

// A program of Debian's packages, run to its end; its standard output.
QByteArray Uruchom(const QString &program, const QStringList &argumenty, bool *dobrze)
{
    *dobrze = false;
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qWarning("%s is missing: scripts/setup installs it", qPrintable(program));
        return {};
    }
    QProcess proces;
    proces.start(program, argumenty);
    if (!proces.waitForFinished(60000)) {
        proces.kill();
        return {};
    }
    *dobrze = proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
    return proces.readAllStandardOutput();
}

// The text of every page of a PDF (pdftotext), page 1 first.
QStringList StronyPDF(const QString &plik)
{
    bool dobrze = false;
    const QByteArray tekst = Uruchom(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), plik,
                                      QStringLiteral("-")},
                                     &dobrze);
    if (!dobrze)
        return {};
    QStringList strony = QString::fromUtf8(tekst).split(QLatin1Char('\f'));
    if (!strony.isEmpty() && strony.constLast().trimmed().isEmpty())
        strony.removeLast();
    return strony;
}

// The text of an RTF file as unrtf reads it (its HTML, made plain).
QString TekstRTF(const QString &plik)
{
    bool dobrze = false;
    const QByteArray html = Uruchom(QStringLiteral("unrtf"), {QStringLiteral("--html"), QStringLiteral("--nopict"), plik},
                                    &dobrze);
    if (!dobrze)
        return {};
    QTextDocument d;
    d.setHtml(QString::fromUtf8(html));
    return d.toPlainText();
}

// True when every text is found in `calosc`, each after the one before.
bool WKolejnosci(const QString &calosc, const QStringList &teksty, QString *brak)
{
    qsizetype od = 0;
    for (const QString &t : teksty) {
        const qsizetype i = calosc.indexOf(t, od);
        if (i < 0) {
            *brak = t;
            return false;
        }
        od = i + t.size();
    }
    return true;
}

// The paragraphs of a table cell, joined by "|".
QString TekstKomorki(const QTextTableCell &komorka)
{
    QStringList akapity;
    for (auto it = komorka.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            akapity.append(it.currentBlock().text());
    return akapity.join(QLatin1Char('|'));
}

// The report's tables and headings in document order: a heading as its
// text, a table as its cells row by row ("a / b" for two columns).
QStringList Elementy(const QTextDocument &dokument)
{
    QStringList wynik;
    for (auto it = dokument.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *tabela = qobject_cast<QTextTable *>(it.currentFrame())) {
            QStringList wiersze;
            for (int w = 0; w < tabela->rows(); ++w) {
                QStringList komorki;
                for (int k = 0; k < tabela->columns(); ++k)
                    komorki.append(TekstKomorki(tabela->cellAt(w, k)));
                wiersze.append(komorki.join(QStringLiteral(" / ")));
            }
            wynik.append(QStringLiteral("[") + wiersze.join(QStringLiteral(" ; ")) + QStringLiteral("]"));
        } else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty()) {
            wynik.append(it.currentBlock().text());
        }
    }
    return wynik;
}

QStringList Tytuly()
{
    return {"Aktualnosci", "Historia Rodziny", "Kalendarium", "Ciekawostki", "Odsyłacze", "Kontakt"};
}

}  // namespace

class TestWydruk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dokument_dzialyWKolejnosci();
    void dokument_kazdyDzialNaNowejStronie();
    void dokument_pustyKatalog();
    void pdf_stronyITekst();
    void pdf_naglowekStrony_data();
    void pdf_naglowekStrony();
    void pdf_tekstJakWpisany();
    void pdf_wysokieZdjecie_data();
    void pdf_wysokieZdjecie();
    void wydruk_dekoracjaStron();
    void rtf_czytanyPrzezUnrtf();
    void rtf_losoweTeksty();
    void nazwyJakTekst();
    void eksport_bladZapisu();
    void podglad_zPrzyciskuBudowniczego();
    void podglad_komunikatNadPodgladem();

private:
    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FBaza;
    TFormXML FModul;  // read by the report, handed to its window
};

void TestWydruk::init()
{
    WyczyscDaneOgolne();
    FBaza = std::make_unique<QTemporaryDir>();
    QVERIFY(FBaza->isValid());
}

void TestWydruk::cleanup()
{
    FBaza.reset();
}

void TestWydruk::dokument_dzialyWKolejnosci()
{
    QVERIFY(Przygotuj(FBaza->path()));
    TRaport raport(Dane(FModul));
    raport.Zbuduj();
    const QStringList e = Elementy(raport.Dokument());

    // The title page, then every section with its body in order; the news
    // newest first (texts that are no date last, in file order), each date
    // followed by " r. "; every entry, archived or unpublished, is printed.
    const QStringList oczekiwane{
        "[ /  ; "
        " / Velmora||Rodzina Żółkiewskich|© 2024 Jan Żółkiewski]",
        "Aktualnosci",
        "[14-03-2015 r.  / Urodziny <b>babci</b>|Tort & świeczki ; "
        "02-01-2015 r.  / Nowy rok|Życzenia <dla> wszystkich|drugi wiersz ; "
        "24-12-2014 r.  / Wigilia w archiwum|Stara wiadomość ; "
        "bez daty r.  / Wpis bez daty ; "
        "31-02-2015 r.  / Zła data|Tekst ]]> z końcem sekcji]",
        "Historia Rodziny",
        "[Początki rodu|Ród z Małopolski|od XVII wieku]",
        "Zażółć gęślą jaźń {nawiasy} i \\ukośnik\\ w Krakowie",
        "Strona rodu",
        "[Pradziad Józef / Prababka Łucja]",
        "Koniec rozdziału\xEF\xBF\xBC",
        "[Bez opisu|Tylko krótki tekst]",
        "[Zaginiony]",
        "[Obcy plik]",
        "Kalendarium",
        "[12 maja 1950 / Ślub dziadków|Kościół św. Anny ; 1960 / Nieopublikowane|Ukryte ; "
        "1970 / Małe litery|Nie liczy się ; 1975 / Przeprowadzka]",
        "Ciekawostki",
        "[Herb rodu|Trzy <róże>|na tarczy ; Tajemnica|Nie do publikacji ; Bez treści]",
        "Odsyłacze",
        // The empty group first and without a heading, then one upper-case
        // heading for each group whatever the case of its links.
        "[Kuzyni|https://example.com/kuzyni]",
        "DOKUMENTY",
        "[Plan rodu|Plan w PDF|" + KatalogDokumenty + "/plan rodu.pdf ; "
        "Ukryty|Nie do publikacji|https://example.com/ukryty]",
        "RODZINA",
        "[Drzewo genealogiczne|Nasze <drzewo>|w sieci|https://example.com/drzewo.html ; "
        "Archiwum|http://example.org/archiwum]",
        "Kontakt",
        "Napisz do nas: ul. Źródlana 5, Kraków",
    };
    QCOMPARE(e, oczekiwane);

    // The name that is no bare file name never reached the disk, and says so.
    QCOMPARE(raport.Uwagi(), QStringList{QStringLiteral("Pominięto dokument o niedozwolonej nazwie: ../kontakt.rvf")});

    // The date cells are right-aligned, the text cells justified; section
    // titles in the heading style.
    const QTextDocument &d = raport.Dokument();
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        if (b.text() == QLatin1String("14-03-2015 r. "))
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        if (b.text() == QLatin1String("Tort & świeczki")) {
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
            QCOMPARE(b.charFormat().fontWeight(), int(QFont::Normal));
        }
        if (b.text() == QLatin1String("Odsyłacze")) {
            QCOMPARE(b.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Book Antiqua"));
            QCOMPARE(b.charFormat().fontPointSize(), 14.0);
        }
    }
    // The inserted picture came with its document.
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(d);
    QCOMPARE(obrazy.size(), 1);
    QVERIFY(!DokumentRVF::Obraz(d, obrazy.constFirst().Format.name()).isNull());
}

void TestWydruk::dokument_kazdyDzialNaNowejStronie()
{
    QVERIFY(Przygotuj(FBaza->path()));
    TRaport raport(Dane(FModul));
    raport.Zbuduj();
    const QSize a4 = QPageSize(QPageSize::A4).sizePixels(JednostkiNaCal);
    TStronyRaportu strony(raport.Dokument(), a4, BX_Marginesy().WJednostkach());
    const qreal wysokosc = strony.ObszarDruku().height();
    QStringList tytuly;
    int poprzednia = 1;
    for (QTextBlock b = strony.Uklad().begin(); b.isValid(); b = b.next()) {
        if (!(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            continue;
        tytuly.append(b.text());
        // The title is the first thing on its page, a page after the last.
        const qreal y = strony.Uklad().documentLayout()->blockBoundingRect(b).top();
        const int strona = int(y / wysokosc) + 1;
        QVERIFY2(y - (strona - 1) * wysokosc < 1.0, qPrintable(b.text()));
        QVERIFY2(strona > poprzednia, qPrintable(b.text()));
        poprzednia = strona;
    }
    QCOMPARE(tytuly, Tytuly());
    QCOMPARE(strony.LiczbaStron(), poprzednia);
}

void TestWydruk::dokument_pustyKatalog()
{
    // No list yet: each list is created empty, and the report holds the title
    // page and six headings, one to a page.
    KatalogDanych = FBaza->path() + QStringLiteral("/dane/");
    QVERIFY(QDir().mkpath(KatalogDanych));
    TRaport raport(Dane(FModul));
    raport.Zbuduj();
    QStringList oczekiwane{"[ /  ;  / Velmora||Rodzina Żółkiewskich|© 2024 Jan Żółkiewski]"};
    oczekiwane[0].replace(QStringLiteral("Rodzina Żółkiewskich|© 2024 Jan Żółkiewski"), QStringLiteral("|© 2024 "));
    QCOMPARE(Elementy(raport.Dokument()), oczekiwane + Tytuly());
    QVERIFY(raport.Uwagi().isEmpty());
    QVERIFY(QFileInfo::exists(KatalogDanych + QStringLiteral("ciekawostki.xml")));

    const QString plik = FBaza->path() + QStringLiteral("/pusty.pdf");
    BX_UstawieniaPDF u;
    u.JestStronaTytulowa = true;
    QVERIFY(EksportPDF(raport.Dokument(), plik, u));
    QCOMPARE(StronyPDF(plik).size(), 7);
}

void TestWydruk::pdf_stronyITekst()
{
    QVERIFY(Przygotuj(FBaza->path()));
    TRaport raport(Dane(FModul));
    raport.Zbuduj();
    const QString plik = FBaza->path() + QStringLiteral("/raport.pdf");
    BX_UstawieniaPDF u;
    u.NazwaProgramu = QStringLiteral("Velmora");
    u.NaglowekStrony = QStringLiteral("Velmora");
    u.JestStronaTytulowa = true;
    u.AdresProducenta = QStringLiteral("www.brovex.pl");
    QString blad;
    QVERIFY2(EksportPDF(raport.Dokument(), plik, u, &blad), qPrintable(blad));

    const QStringList strony = StronyPDF(plik);
    const int n = int(strony.size());
    QVERIFY2(n >= 7, "pdftotext (poppler-utils) must read the PDF");
    int liczba = 0;
    QCOMPARE(UtworzPDF(raport.Dokument(), u, &liczba).left(5), QByteArray("%PDF-"));
    QCOMPARE(liczba, n);

    // The title page: no footer; every other page its number and the count.
    QVERIFY(strony.at(0).contains(QStringLiteral("Rodzina Żółkiewskich")));
    QVERIFY(strony.at(0).contains(QStringLiteral("© 2024 Jan Żółkiewski")));
    QVERIFY(!strony.at(0).contains(QStringLiteral("Strona")));
    for (int i = 1; i < n; ++i) {
        QVERIFY2(strony.at(i).contains(QStringLiteral("-- Strona %1 z %2 --").arg(i + 1).arg(n)), qPrintable(strony.at(i)));
        QVERIFY(strony.at(i).contains(QStringLiteral("Wydruk z programu Velmora [www.brovex.pl]")));
    }
    QVERIFY(strony.at(1).contains(QStringLiteral("-- Strona 2 z %1 --").arg(n)));

    // Each section opens a page of its own, in order; the content follows.
    int poprzednia = 0;
    for (const QString &tytul : Tytuly()) {
        int strona = -1;
        for (int i = poprzednia + 1; i < n && strona < 0; ++i) {
            const QStringList linie = strony.at(i).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Below the header line "Velmora", the title comes first.
            if (linie.size() > 1 && linie.at(1).trimmed() == tytul)
                strona = i;
        }
        QVERIFY2(strona > poprzednia, qPrintable(tytul));
        poprzednia = strona;
    }
    QString brak;
    QVERIFY2(WKolejnosci(strony.join(QLatin1Char('\n')),
                         {"Aktualnosci", "14-03-2015 r.", "Urodziny <b>babci</b>", "Tort & świeczki", "02-01-2015 r.",
                          "Historia Rodziny", "Początki rodu", "Zażółć gęślą jaźń", "Pradziad Józef", "Bez opisu",
                          "Kalendarium", "Ślub dziadków", "Ciekawostki", "Herb rodu", "Odsyłacze", "Kuzyni",
                          "DOKUMENTY", "Plan rodu", "RODZINA", "Drzewo genealogiczne", "Kontakt",
                          "Napisz do nas: ul. Źródlana 5, Kraków"},
                         &brak),
             qPrintable(brak));
}

void TestWydruk::pdf_naglowekStrony_data()
{
    QTest::addColumn<QString>("naglowek");
    QTest::addColumn<bool>("tytulowa");
    QTest::newRow("z nagłówkiem i stroną tytułową") << QStringLiteral("Kronika Łąckich") << true;
    QTest::newRow("bez nagłówka") << QString() << true;
    QTest::newRow("bez strony tytułowej") << QStringLiteral("Kronika Łąckich") << false;
}

void TestWydruk::pdf_naglowekStrony()
{
    // The header text stands on every page, the title page too; an empty one
    // leaves no text. Without a title page, page 1 gets its footer as well.
    QFETCH(QString, naglowek);
    QFETCH(bool, tytulowa);
    QTextDocument d;
    QTextCursor k(&d);
    k.insertText(QStringLiteral("Pierwsza"));
    QTextBlockFormat nowa;
    nowa.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    k.insertBlock(nowa);
    k.insertText(QStringLiteral("Druga"));
    BX_UstawieniaPDF u;
    u.NazwaProgramu = QStringLiteral("Velmora");
    u.NaglowekStrony = naglowek;
    u.JestStronaTytulowa = tytulowa;
    const QString plik = FBaza->path() + QStringLiteral("/n.pdf");
    QVERIFY(EksportPDF(d, plik, u));
    const QStringList strony = StronyPDF(plik);
    QCOMPARE(strony.size(), 2);
    for (const QString &s : strony)
        QCOMPARE(s.contains(QStringLiteral("Kronika Łąckich")), !naglowek.isEmpty());
    QCOMPARE(strony.at(0).contains(QStringLiteral("-- Strona 1 z 2 --")), !tytulowa);
    QVERIFY(strony.at(1).contains(QStringLiteral("-- Strona 2 z 2 --")));
}

void TestWydruk::pdf_tekstJakWpisany()
{
    // Letters a font may join into one glyph ("fi", "fl", "ffi") come out of
    // the PDF as typed, so that a search for "Zofia" finds it: in the
    // report's own text, in an inserted document's own font and in the
    // page header.
    QVERIFY(Przygotuj(FBaza->path()));
    QVERIFY(fikstura::ZapiszListe(SekcjaCiekawostki(), KatalogDanych,
                                  {{"Zofia i Filip", "Tak", "official, flaga, affine"}}));
    QTextDocument d;
    d.setHtml(QStringLiteral("<p><span style=\"font-family:'DejaVu Serif'; font-size:14pt\">"
                             "Zofia w rozdziale: office, fluff</span></p>"));
    TRaport raport(Dane(FModul));
    const QString plik = FBaza->path() + QStringLiteral("/tekst.pdf");
    QVERIFY(PdfZRozdzialem(raport, d, QStringLiteral("Kronika Zofii"), plik));
    const QString tekst = StronyPDF(plik).join(QLatin1Char('\n')).simplified();
    QString brak;
    QVERIFY2(WKolejnosci(tekst,
                         {"Kronika Zofii", "Zofia w rozdziale: office, fluff", "Zofia i Filip", "official, flaga, affine"},
                         &brak),
             qPrintable(brak + QStringLiteral("\n") + tekst));
}

void TestWydruk::pdf_wysokieZdjecie_data()
{
    // A chapter document that ends with a caption and a picture after it on
    // the same paragraph, as the editor inserts one: the picture (its own
    // size), whether it is narrow enough to stand beside the caption, and the
    // PDF's pages.
    QTest::addColumn<QSize>("obraz");
    QTest::addColumn<bool>("obok");
    QTest::addColumn<int>("stron");
    QTest::newRow("600 x 800") << QSize(600, 800) << false << 8;
    QTest::newRow("3000 x 4000, szerszy od strony") << QSize(3000, 4000) << false << 9;
    QTest::newRow("1000 x 4000, wyższy od strony") << QSize(1000, 4000) << true << 9;
}

void TestWydruk::pdf_wysokieZdjecie()
{
    // A page never holds the caption alone: it stays under the table before
    // it, and the picture that does not fit after it begins the next page,
    // whole; a picture that stands beside it takes it along.
    QFETCH(QSize, obraz);
    QFETCH(bool, obok);
    QFETCH(int, stron);
    QVERIFY(Przygotuj(FBaza->path()));
    QTextDocument d;
    d.setHtml(QStringLiteral("<p>Początek rozdziału</p>").repeated(12)
              + QStringLiteral("<table border=\"1\"><tr><td>Pradziad Józef</td><td>Prababka Łucja</td></tr></table>"
                               "<p>Zdjecie rodzinne: </p>"));
    QTextCursor kursor(&d);
    kursor.movePosition(QTextCursor::End);
    QTextImageFormat format;
    format.setName(
        DokumentRVF::DodajObraz(&d, KodujObraz(JednolityObraz(obraz.width(), obraz.height(), Qt::darkGreen), "jpg")));
    kursor.insertImage(format);
    TRaport raport(Dane(FModul));
    const QString plik = FBaza->path() + QStringLiteral("/zdjecie.pdf");
    const QString naglowek = QStringLiteral("Velmora");
    QVERIFY(PdfZRozdzialem(raport, d, naglowek, plik));

    // Each page's lines between its header and its footer.
    QList<QStringList> tresc;
    int podpis = -1;
    for (const QString &strona : StronyPDF(plik)) {
        QStringList linie;
        for (const QString &linia : strona.split(QLatin1Char('\n')))
            if (!linia.trimmed().isEmpty() && linia.trimmed() != naglowek
                && !linia.contains(QStringLiteral("-- Strona ")))
                linie.append(linia.simplified());
        if (linie.contains(QStringLiteral("Zdjecie rodzinne:")))
            podpis = int(tresc.size());
        tresc.append(linie);
    }
    QCOMPARE(tresc.size(), stron);
    QVERIFY(podpis > 0);
    const QString tabela = QStringLiteral("Pradziad Józef Prababka Łucja");
    if (obok) {
        QCOMPARE(tresc.at(podpis - 1).constLast(), tabela);
        QCOMPARE(tresc.at(podpis).constFirst(), QStringLiteral("Zdjecie rodzinne:"));
    } else {
        QCOMPARE(tresc.at(podpis).mid(tresc.at(podpis).size() - 2), QStringList({tabela, "Zdjecie rodzinne:"}));
    }

    // The picture is shown at its own size when it fits the print area,
    // else as large as the print area allows (less a line for the text
    // beside it), in proportion.
    const QSizeF obszar = TStronyRaportu(raport.Dokument(), QPageSize(QPageSize::A4).sizePixels(JednostkiNaCal),
                                         BX_Marginesy().WJednostkach())
                              .ObszarDruku()
                              .size();
    const QList<DokumentRVF::MiejsceObrazu> wRaporcie = DokumentRVF::Obrazy(raport.Dokument());
    QCOMPARE(wRaporcie.size(), 1);
    const QTextImageFormat pokazany = wRaporcie.constFirst().Format;
    const QSizeF rozmiar = pokazany.hasProperty(QTextFormat::ImageWidth) ? QSizeF(pokazany.width(), pokazany.height())
                                                                         : QSizeF(obraz);
    const QString opis = QStringLiteral("%1 x %2").arg(rozmiar.width()).arg(rozmiar.height());
    QVERIFY2(rozmiar.width() <= obszar.width() && rozmiar.height() <= obszar.height(), qPrintable(opis));
    QVERIFY2(qAbs(rozmiar.width() * obraz.height() - rozmiar.height() * obraz.width()) < obraz.width(), qPrintable(opis));
    if (obraz.height() < obszar.height() - 20)
        QCOMPARE(rozmiar, QSizeF(obraz));
    else
        QVERIFY2(rozmiar.width() == obszar.width() || rozmiar.height() > obszar.height() - 20, qPrintable(opis));

    // In the PDF: once (not cut at a page's edge), on the page said.
    bool dobrze = false;
    const QStringList obrazy =
        QString::fromUtf8(Uruchom(QStringLiteral("pdfimages"), {QStringLiteral("-list"), plik}, &dobrze))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(dobrze);
    QCOMPARE(obrazy.size(), 3);  // two heading lines, one picture
    const QStringList pola = obrazy.at(2).simplified().split(QLatin1Char(' '));
    QCOMPARE(pola.value(0).toInt() - 1, obok ? podpis : podpis + 1);
}

void TestWydruk::wydruk_dekoracjaStron()
{
    // What the printer gets: pages drawn with the report's decoration (here
    // on a PDF device, read back as text).
    QVERIFY(Przygotuj(FBaza->path()));
    TRaport raport(Dane(FModul));
    raport.Zbuduj();
    const QString plik = FBaza->path() + QStringLiteral("/druk.pdf");
    int n = 0;
    {
        QPdfWriter pdf(plik);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        TStronyRaportu strony(raport.Dokument(), StronaUrzadzenia(pdf), BX_Marginesy().WJednostkach());
        // A4 with the report's margins: the report's own layout serves.
        QCOMPARE(&strony.Uklad(), &raport.Dokument());
        n = strony.LiczbaStron();
        QVERIFY(RysujStrony(pdf, strony, 1, n,
                            [](QPainter &m, int numer, int liczba, const QRect &obszar, bool) {
                                DekorujStroneRaportu(m, numer, liczba, obszar);
                            },
                            false));
    }
    const QStringList strony = StronyPDF(plik);
    QCOMPARE(strony.size(), n);
    QVERIFY(!strony.at(0).contains(QStringLiteral("Strona")));
    QVERIFY(!strony.at(0).contains(QStringLiteral("-- Velmora")));
    for (int i = 1; i < n; ++i) {
        QVERIFY(strony.at(i).contains(QStringLiteral("-- Strona %1 z %2 --").arg(i + 1).arg(n)));
        QVERIFY(strony.at(i).contains(QStringLiteral("-- Velmora")));
    }
}

void TestWydruk::rtf_czytanyPrzezUnrtf()
{
    QVERIFY(Przygotuj(FBaza->path()));
    TRaport raport(Dane(FModul));
    raport.Zbuduj();
    const QString plik = FBaza->path() + QStringLiteral("/raport.rtf");
    QString blad;
    QVERIFY2(TZapisRTF::Zapisz(raport.Dokument(), plik, BX_Marginesy(), &blad), qPrintable(blad));
    const QByteArray rtf = CzytajPlik(plik);
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    // Groups close as they open; the file is plain 7-bit text.
    int glebokosc = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char z = rtf.at(i);
        QVERIFY(uchar(z) < 0x80);
        if (z == '\\')
            ++i;
        else if (z == '{')
            ++glebokosc;
        else if (z == '}')
            QVERIFY(--glebokosc >= 0);
    }
    QCOMPARE(glebokosc, 0);
    // Pictures, hyperlinks, page breaks before the sections, the margins.
    QVERIFY(rtf.contains("{\\pict\\pngblip"));
    QVERIFY(rtf.contains("HYPERLINK \"https://example.com/r\\u243\\'f3d?a=1\""));
    QCOMPARE(rtf.count("\\pagebb"), 6);
    QVERIFY(rtf.contains("\\margl1134\\margr567\\margt1134\\margb1134"));
    // The paragraph before the title page's table and the two that only
    // part the tables of the chapters without a document are as low as RTF
    // allows: a word processor shows no empty line there.
    QCOMPARE(rtf.count("\\sl-1\\slmult0 "), 3);
    QVERIFY(rtf.contains("Tahoma;}") && rtf.contains("Book Antiqua;}"));

    const QString tekst = TekstRTF(plik);
    QVERIFY2(!tekst.isEmpty(), "unrtf must read the RTF");
    QString brak;
    QVERIFY2(WKolejnosci(tekst,
                         {"Velmora", "Rodzina Żółkiewskich", "© 2024 Jan Żółkiewski", "Aktualnosci", "14-03-2015 r.",
                          "Urodziny <b>babci</b>", "Tort & świeczki", "Życzenia <dla> wszystkich", "drugi wiersz",
                          "Historia Rodziny", "Początki rodu", "Ród z Małopolski", "od XVII wieku",
                          "Zażółć gęślą jaźń {nawiasy} i \\ukośnik\\ w Krakowie", "Strona rodu", "Pradziad Józef",
                          "Prababka Łucja", "Koniec rozdziału", "Bez opisu", "Kalendarium", "12 maja 1950",
                          "Ślub dziadków", "Kościół św. Anny", "Ciekawostki", "Trzy <róże>", "Odsyłacze", "Kuzyni",
                          "DOKUMENTY", "Plan rodu", "RODZINA", "Drzewo genealogiczne", "Kontakt",
                          "Napisz do nas: ul. Źródlana 5, Kraków"},
                         &brak),
             qPrintable(brak + QStringLiteral("\n") + tekst));
    QVERIFY(!tekst.contains(QChar::ReplacementCharacter));
}

void TestWydruk::rtf_losoweTeksty()
{
    // Paragraphs of random characters (RTF's own signs, Polish letters,
    // letters beyond code page 1250) in plain paragraphs and table cells
    // read back the same.
    QRandomGenerator los(18);
    const QString znaki = QStringLiteral("abcXYZ019 .,;:!?-\\{}[]<>&\"'ąćęłńóśźżĄĆĘŁŃÓŚŹŻ€§°äöüßжπ–—„”");
    QStringList teksty;
    QTextDocument d;
    QTextCursor k(&d);
    for (int i = 0; i < 120; ++i) {
        QString t;
        const int dlugosc = 1 + int(los.bounded(40));
        for (int j = 0; j < dlugosc; ++j)
            t.append(znaki.at(los.bounded(int(znaki.size()))));
        t = QStringLiteral("P%1 ").arg(i) + t.simplified();
        teksty.append(t);
        if (i % 10 == 9) {
            QTextTable *tabela = k.insertTable(1, 1);
            tabela->cellAt(0, 0).firstCursorPosition().insertText(t);
            k.movePosition(QTextCursor::End);
        } else {
            if (i > 0)
                k.insertBlock();
            k.insertText(t);
        }
    }
    const QString plik = FBaza->path() + QStringLiteral("/losowe.rtf");
    QVERIFY(TZapisRTF::Zapisz(d, plik, BX_Marginesy()));
    QStringList przeczytane = TekstRTF(plik).split(QLatin1Char('\n'));
    for (QString &linia : przeczytane)
        linia = linia.simplified();
    przeczytane.removeAll(QString());
    QCOMPARE(przeczytane, teksty);
}

void TestWydruk::nazwyJakTekst()
{
    // Names are plain single-line texts: markup, entities and RTF's own
    // signs typed into them stand in the document (the preview), the PDF
    // and the RTF exactly as typed.
    const QStringList nazwy{"Dziadek <Jan>", "<b>x</b>", "Tom &amp; <i>Jerry</i>", "{\\rtf1 \\par} \\b",
                            "<script>alert(1)</script>", "Ród &lt;Łąckich&gt; & \"Żółć\""};
    QVERIFY(fikstura::UtworzKatalogi(FBaza->path()));
    fikstura::UstawDaneProgramu(FBaza->path());
    const QString tak = QStringLiteral("Tak");
    QVERIFY(fikstura::ZapiszListe(SekcjaAktualnosci(), KatalogDanych, {{"02-01-2015", "", nazwy.at(1), ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaKalendarium(), KatalogDanych, {{nazwy.at(2), "1950", tak, ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaCiekawostki(), KatalogDanych, {{nazwy.at(3), tak, ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaOdsylacze(), KatalogDanych,
                                  {{nazwy.at(4), "<i>grupa</i>", tak, "https://example.com/", "", ""}}));
    QVERIFY(fikstura::ZapiszListe(SekcjaHistoriaRodziny(), KatalogDanych, {{nazwy.at(5), tak, "", ""}}));
    BX_DaneRaportu dane = Dane(FModul);
    dane.NazwaRodziny = nazwy.at(0);
    TRaport raport(dane);
    raport.Zbuduj();
    // In the report's order; the links' group heading is the group in upper
    // case.
    const QStringList oczekiwane{nazwy.at(0), nazwy.at(1), nazwy.at(5), nazwy.at(2), nazwy.at(3),
                                 QStringLiteral("<I>GRUPA</I>"), nazwy.at(4)};

    const QString pdf = FBaza->path() + QStringLiteral("/nazwy.pdf");
    BX_UstawieniaPDF u;
    u.JestStronaTytulowa = true;
    QVERIFY(EksportPDF(raport.Dokument(), pdf, u));
    const QString rtf = FBaza->path() + QStringLiteral("/nazwy.rtf");
    QVERIFY(TZapisRTF::Zapisz(raport.Dokument(), rtf, BX_Marginesy()));
    const QList<std::pair<const char *, QString>> odczyty{
        {"podgląd", raport.Dokument().toPlainText()},
        {"PDF", StronyPDF(pdf).join(QLatin1Char('\n'))},
        {"RTF", TekstRTF(rtf)},
    };
    for (const auto &[gdzie, tekst] : odczyty) {
        QString brak;
        QVERIFY2(WKolejnosci(tekst, oczekiwane, &brak), qPrintable(QString::fromUtf8(gdzie) + QStringLiteral(": ") + brak));
    }
}

void TestWydruk::eksport_bladZapisu()
{
    // A file that cannot be written is told, and nothing half-written stays.
    QTextDocument d(QStringLiteral("Treść"));
    const QString katalog = FBaza->path() + QStringLiteral("/tylko_odczyt");
    QVERIFY(QDir().mkpath(katalog));
    const QString plik = katalog + QStringLiteral("/raport.pdf");
    QVERIFY(ZapiszPlik(plik, "stary"));
    QVERIFY(QFile::setPermissions(plik, QFileDevice::ReadOwner));
    QString blad;
    QVERIFY(!EksportPDF(d, plik, BX_UstawieniaPDF(), &blad));
    QVERIFY(!blad.isEmpty());
    QVERIFY(!TZapisRTF::Zapisz(d, plik, BX_Marginesy(), &blad));
    QCOMPARE(CzytajPlik(plik), QByteArray("stary"));
    QVERIFY(!EksportPDF(d, FBaza->path() + QStringLiteral("/nie/ma/raport.pdf"), BX_UstawieniaPDF(), &blad));
}

void TestWydruk::podglad_zPrzyciskuBudowniczego()
{
    QVERIFY(Przygotuj(FBaza->path()));
    KatalogDokumenty = FBaza->path();
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    TFormPodgladSerwisu budowniczy;
    TFormCreateWydruk wydruk;
    TfrmPreview podglad;
    wydruk.UstawPartnerow(FModul, &podglad);
    // As the program connects them (UtworzOkna).
    connect(&budowniczy, &TFormPodgladSerwisu::WydrukRaportu, &wydruk, &TFormCreateWydruk::Button3Click);

    // Typing into the focused control, as a user does.
    const auto wpisz = [](const QString &tekst) {
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QTest::keyClick(fokus, Qt::Key_A, Qt::ControlModifier);
        for (const QChar z : tekst)
            QTest::sendKeyEvent(QTest::Click, fokus, Qt::Key_unknown, QString(z), Qt::NoModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    // The export dialog: a file name typed and confirmed.
    const auto eksportuj = [&](const QString &nazwa) {
        bool bylo = false;
        NaOknie<QFileDialog>(
            [&](QFileDialog *dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Eksport to pliku DOC lub PDF"));
                QCOMPARE(dialog->nameFilters(), QStringList({"Pliki (*.pdf *.doc)", "Plik (*.doc)", "Plik (*.pdf)"}));
                dialog->activateWindow();
                QApplication::setActiveWindow(dialog);
                QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog);
                for (const QChar z : nazwa)
                    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(z),
                                        Qt::NoModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            &bylo);
        QTest::mouseClick(podglad.findChild<QPushButton *>(QStringLiteral("Button7")), Qt::LeftButton);
        QVERIFY(bylo);
    };

    bool pokazany = false;
    QStringList uwagi;
    NaOknie<TfrmPreview>(
        [&](TfrmPreview *okno) {
            pokazany = true;
            // What could not be read was told before the preview opened.
            uwagi = komunikaty.komunikaty;
            komunikaty.komunikaty.clear();
            QCOMPARE(okno->windowTitle(), QStringLiteral("Podgląd wydruku"));
            auto *etykieta = okno->findChild<QLabel *>(QStringLiteral("Label1"));
            auto *rvpp = okno->findChild<QPrintPreviewWidget *>(QStringLiteral("rvpp"));
            const int n = okno->LiczbaStron();
            QVERIFY(n >= 7);
            QCOMPARE(etykieta->text(), QStringLiteral("1 z %1").arg(n));

            // "<" and ">" go to the ends, "<<" and ">>" step by one.
            const QList<std::pair<const char *, int>> kroki{{"Button3", 2}, {"Button3", 3}, {"Button4", n},
                                                           {"Button2", n - 1}, {"Button1", 1}, {"Button2", 1}};
            for (const auto &[przycisk, strona] : kroki) {
                QTest::mouseClick(okno->findChild<QAbstractButton *>(QLatin1String(przycisk)), Qt::LeftButton);
                QCOMPARE(etykieta->text(), QStringLiteral("%1 z %2").arg(strona).arg(n));
                QCOMPARE(rvpp->currentPage(), strona);
            }

            // Zoom typed into the box and confirmed with Enter.
            auto *cmb = okno->findChild<QComboBox *>(QStringLiteral("cmb"));
            QTest::mouseClick(cmb->lineEdit(), Qt::LeftButton);
            QTRY_VERIFY(cmb->hasFocus());
            wpisz(QStringLiteral("250"));
            QCOMPARE(rvpp->zoomFactor(), 2.5);
            QCOMPARE(cmb->currentText(), QStringLiteral("250%"));
            wpisz(QStringLiteral("40%"));
            QCOMPARE(rvpp->zoomFactor(), 0.4);
            QVERIFY(komunikaty.komunikaty.isEmpty());
            for (const QString &zle : {QStringLiteral("5%"), QStringLiteral("duży"), QStringLiteral("501")}) {
                wpisz(zle);
                QCOMPARE(komunikaty.komunikaty.takeLast(), QStringLiteral("Wpisz skale w zakresie od 10 do 500"));
                QCOMPARE(komunikaty.tytulyBledow.takeLast(), QStringLiteral("Skala"));
                QCOMPARE(rvpp->zoomFactor(), 0.4);
            }
            wpisz(QStringLiteral("Szerokość strony"));
            QCOMPARE(rvpp->zoomMode(), QPrintPreviewWidget::FitToWidth);
            QVERIFY(komunikaty.komunikaty.isEmpty());

            // Printing on a machine without a printer says so.
            if (QPrinterInfo::availablePrinterNames().isEmpty()) {
                QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("Button5")), Qt::LeftButton);
                QCOMPARE(komunikaty.komunikaty.size(), 1);
                QVERIFY(komunikaty.komunikaty.takeLast().startsWith(QStringLiteral("Nie zainstalowano żadnej drukarki")));
            }

            // A name without extension becomes a PDF, opened after writing.
            const QString pdf = FBaza->path() + QStringLiteral("/Kronika");
            eksportuj(pdf);
            QVERIFY(QFileInfo::exists(pdf + QStringLiteral(".pdf")));
            QCOMPARE(powloka.otwarte.value(0), QUrl::fromLocalFile(pdf + QStringLiteral(".pdf")));
            const QStringList strony = StronyPDF(pdf + QStringLiteral(".pdf"));
            QVERIFY(strony.size() >= 7);
            QVERIFY(strony.at(1).contains(QStringLiteral("-- Strona 2 z %1 --").arg(strony.size())));

            // ".DOC" in any case: RTF under that name, opened after writing.
            const QString doc = FBaza->path() + QStringLiteral("/Kronika.DOC");
            eksportuj(doc);
            QVERIFY(CzytajPlik(doc).startsWith("{\\rtf1"));
            QCOMPARE(powloka.otwarte.value(1), QUrl::fromLocalFile(doc));
            QString brak;
            QVERIFY2(WKolejnosci(TekstRTF(doc), {"Aktualnosci", "Urodziny", "Historia Rodziny", "Zażółć gęślą jaźń",
                                                 "Odsyłacze", "Kontakt", "ul. Źródlana 5, Kraków"},
                                 &brak),
                     qPrintable(brak));

            // Any other extension writes nothing.
            const QString txt = FBaza->path() + QStringLiteral("/Kronika.txt");
            eksportuj(txt);
            QVERIFY(!QFileInfo::exists(txt));
            QCOMPARE(komunikaty.komunikaty.takeLast(),
                     QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
            QCOMPARE(powloka.otwarte.size(), 2);

            // "Drukarka" closes the window.
            QTest::mouseClick(okno->findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
            QVERIFY(!okno->isVisible());
        });
    // The builder's hidden button is the report's only road.
    auto *ukryty = budowniczy.findChild<QPushButton *>(QStringLiteral("Button3"));
    QVERIFY(ukryty && !ukryty->isVisible());
    ukryty->click();
    QVERIFY(pokazany);
    QVERIFY(komunikaty.komunikaty.isEmpty());
    QCOMPARE(uwagi.size(), 1);  // the one file name that is no bare name
    QVERIFY(uwagi.constFirst().contains(QStringLiteral("../kontakt.rvf")));
    QVERIFY(!podglad.DokumentZrodlowy);
}

void TestWydruk::podglad_komunikatNadPodgladem()
{
    // An unsupported export name: the message, raised right after the file
    // dialog closed, opens over the preview (its parent and the window it
    // stays over), never over the hidden dialog or none.
    KomunikatyOkienne okienne;
    Komunikaty *poprzednie = UstawKomunikaty(&okienne);
    QTextDocument dokument(QStringLiteral("Treść"));
    TfrmPreview podglad;
    podglad.DokumentZrodlowy = &dokument;
    KatalogDokumenty = FBaza->path();
    QString tekst, rodzic, nad;
    NaOknie<TfrmPreview>([&](TfrmPreview *okno) {
        NaOknie<QFileDialog>([&](QFileDialog *dialog) {
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog);
            QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog);
            PiszWFokusie(QStringLiteral("raport.odt"));
            NaOknieGdyPokaze<QMessageBox>([&](QMessageBox *box) {
                tekst = box->text();
                rodzic = box->parentWidget() ? box->parentWidget()->objectName() : QStringLiteral("(brak)");
                const QWindow *okna = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
                nad = okna == okno->windowHandle() ? okno->objectName() : QStringLiteral("(inne)");
                box->accept();
            });
            KlawiszWFokusie(Qt::Key_Return);
        });
        QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("Button7")), Qt::LeftButton);
        okno->close();
    });
    podglad.exec();
    UstawKomunikaty(poprzednie);
    QCOMPARE(tekst, QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
    QCOMPARE(rodzic, podglad.objectName());
    QCOMPARE(nad, podglad.objectName());
    QVERIFY(QDir(FBaza->path()).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(TestWydruk)
#include "test_wydruk.moc"
