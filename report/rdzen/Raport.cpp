#include "report/rdzen/Raport.h"

#include "report/rdzen/StronyRaportu.h"

#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/GrupyOdsylaczy.h"
#include "store/XMLModule.h"
#include "store/ZakresyDanych.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <utility>

namespace {

QTextCharFormat Czcionka(const QString &rodzina, QFont::StyleHint wskazowka, qreal punkty, bool pogrubiona)
{
    QTextCharFormat f;
    // A font that is missing here is replaced by the font system's nearest.
    f.setFontFamilies({rodzina});
    f.setFontStyleHint(wskazowka, BezLigatur(QFont::PreferDefault));
    f.setFontPointSize(punkty);
    f.setFontWeight(pogrubiona ? QFont::Bold : QFont::Normal);
    f.setFontItalic(false);
    f.setForeground(QColor(Qt::black));
    return f;
}

QTextBlockFormat Akapit(Qt::Alignment wyrownanie, qreal przed, qreal po)
{
    QTextBlockFormat f;
    f.setAlignment(wyrownanie);
    f.setTopMargin(przed);
    f.setBottomMargin(po);
    return f;
}

// The lines of an entry's text, each a paragraph of its own; an empty text
// has none, and a line break at the very end opens no further line.
QStringList Linie(const QString &tekst)
{
    if (tekst.isEmpty())
        return {};
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    QStringList linie = tekst.split(koniecLinii);
    if (linie.size() > 1 && linie.constLast().isEmpty())
        linie.removeLast();
    return linie;
}

// The width of an A4 page's print area (210 mm less the 20 mm and 10 mm
// side margins) in report units.
qreal SzerokoscTekstu()
{
    return MmNaJednostki(210 - 20 - 10);
}

QTextTableFormat FormatTabeli()
{
    QTextTableFormat f;
    f.setBorder(1);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(QColor(Qt::black));
    f.setBorderCollapse(true);
    f.setCellPadding(3);
    f.setCellSpacing(0);
    f.setMargin(0);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setAlignment(Qt::AlignLeft);
    f.clearBackground();
    return f;
}

// Writes the paragraphs into a cell: the first one in the cell's first block.
class Komorka
{
public:
    Komorka(QTextTable *tabela, int wiersz, int kolumna, QTextBlockFormat akapit)
        : FKursor(tabela->cellAt(wiersz, kolumna).firstCursorPosition()), FAkapit(std::move(akapit))
    {
    }

    void Dodaj(const QString &tekst, const QTextCharFormat &styl)
    {
        if (FPierwszy) {
            FKursor.setBlockFormat(FAkapit);
            FKursor.setBlockCharFormat(styl);
            FPierwszy = false;
        } else {
            FKursor.insertBlock(FAkapit, styl);
        }
        FKursor.insertText(tekst, styl);
    }

    void DodajLinie(const QString &tekst, const QTextCharFormat &styl)
    {
        for (const QString &linia : Linie(tekst))
            Dodaj(linia, styl);
    }

private:
    QTextCursor FKursor;
    QTextBlockFormat FAkapit;
    bool FPierwszy = true;
};

// Text with no font of its own takes the default font of the document it
// was written in, so that it looks the same inside the report.
void UtrwalCzcionkeDomyslna(QTextDocument &dokument)
{
    const QFont domyslna = dokument.defaultFont();
    QList<std::pair<int, int>> zakresy;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (!f.hasProperty(QTextFormat::FontFamilies) || !f.hasProperty(QTextFormat::FontPointSize))
                zakresy.append({fragment.position(), fragment.length()});
        }
    }
    for (const auto &[poczatek, dlugosc] : std::as_const(zakresy)) {
        QTextCursor kursor(&dokument);
        kursor.setPosition(poczatek);
        kursor.setPosition(poczatek + dlugosc, QTextCursor::KeepAnchor);
        const QTextCharFormat f = kursor.charFormat();
        QTextCharFormat dodatek;
        if (!f.hasProperty(QTextFormat::FontFamilies))
            dodatek.setFontFamilies(domyslna.families().isEmpty() ? QStringList{domyslna.family()}
                                                                   : domyslna.families());
        if (!f.hasProperty(QTextFormat::FontPointSize) && domyslna.pointSizeF() > 0)
            dodatek.setFontPointSize(domyslna.pointSizeF());
        kursor.mergeCharFormat(dodatek);
    }
}

}  // namespace

namespace StyleRaportu {
QTextCharFormat NormalText() { return Czcionka(QStringLiteral("Tahoma"), QFont::SansSerif, 10, false); }
QTextCharFormat NormalBold() { return Czcionka(QStringLiteral("Tahoma"), QFont::SansSerif, 10, true); }
QTextCharFormat HeadTop() { return Czcionka(QStringLiteral("Book Antiqua"), QFont::Serif, 14, true); }
QTextBlockFormat Left() { return Akapit(Qt::AlignLeft, 4, 0); }
QTextBlockFormat Right() { return Akapit(Qt::AlignRight, 0, 0); }
QTextBlockFormat Wyjustowany() { return Akapit(Qt::AlignJustify, 2, 2); }
QTextBlockFormat TabelaObnizenie() { return Akapit(Qt::AlignLeft, 0, 0); }
QTextBlockFormat HeadPara() { return Akapit(Qt::AlignLeft, 0, 20); }
}  // namespace StyleRaportu

using namespace StyleRaportu;

const QList<DzialRaportu> &DzialyRaportu()
{
    static const QList<DzialRaportu> dzialy{
        {KodSekcji::Aktualnosci, QStringLiteral("Aktualnosci")},
        {KodSekcji::HistoriaRodziny, QStringLiteral("Historia Rodziny")},
        {KodSekcji::Kalendarium, QStringLiteral("Kalendarium")},
        {KodSekcji::Ciekawostki, QStringLiteral("Ciekawostki")},
        {KodSekcji::Odsylacze, QStringLiteral("Odsyłacze")},
        {KodSekcji::Kontakt, QStringLiteral("Kontakt")},
    };
    return dzialy;
}

TRaport::TRaport(const BX_DaneRaportu &dane) : FDane(dane), FDokument(std::make_unique<QTextDocument>()) {}

TRaport::~TRaport() = default;

void TRaport::Zbuduj()
{
    StronaTytulowa();
    DodajDzialy();
    FormatujWydruk();
}

void TRaport::DodajDzialy()
{
    for (const DzialRaportu &dzial : DzialyRaportu()) {
        ListaSekcji lista;
        if (const OpisSekcji *sekcja = SekcjaOKodzie(dzial.Kod)) {
            WczytajListe(*sekcja, lista);
            if (dzial.Kod == KodSekcji::Aktualnosci)
                lista.UlozAktualnosciOdNajnowszych();
        }
        DodajDzial(dzial.Kod, dzial.Tytul, lista);
    }
}

bool TRaport::WczytajListe(const OpisSekcji &sekcja, ListaSekcji &lista)
{
    lista.Wyczysc();
    const QString sciezka = FDane.KatalogDanych + sekcja.NazwaPliku;
    const WynikListy wynik = FDane.ModulDanych ? FDane.ModulDanych->WczytajListe(sekcja, FDane.KatalogDanych, lista)
                                               : WynikListy{StanListy::Nieczytelny, sciezka, {}};
    if (!wynik) {
        lista.Wyczysc();
        FUwagi.append(QStringLiteral("Nie można odczytać listy: ") + sciezka
                      + (wynik.Powod.isEmpty() ? QString() : QStringLiteral(" (") + wynik.Powod + QStringLiteral(")")));
        return false;
    }
    return true;
}

namespace {

// Whether the paragraph follows straight on a table: the character before
// it closes that table. Told by that character alone: the document's tree of
// frames (QTextCursor::currentTable) takes in a table added within an edit
// block only when the block ends.
bool ZaTabela(const QTextDocument &dokument, const QTextBlock &blok)
{
    const QChar koniecRamki(0xFDD1);  // the character that closes a frame or table
    return blok.position() > 0 && dokument.characterAt(blok.position() - 1) == koniecRamki
        && qobject_cast<QTextTable *>(dokument.objectForFormat(blok.charFormat()));
}

// The place for a new table at the end of the document. A table always
// has a paragraph before it; where that paragraph only parts two tables (or
// opens the document), it takes no room.
QTextCursor MiejsceTabeli(QTextDocument &dokument)
{
    QTextCursor kursor(&dokument);
    kursor.movePosition(QTextCursor::End);
    const QTextBlock blok = kursor.block();
    if (blok.length() <= 1 && (blok.position() == 0 || ZaTabela(dokument, blok))) {
        QTextBlockFormat odstep = TabelaObnizenie();
        odstep.setLineHeight(0, QTextBlockFormat::FixedHeight);
        kursor.setBlockFormat(odstep);
    }
    return kursor;
}

// A new table at the end of the document; null for no rows.
QTextTable *NowaTabela(QTextDocument &dokument, int wiersze, int kolumny,
                       const QList<QTextLength> &szerokosci = {})
{
    if (wiersze <= 0)
        return nullptr;
    QTextTableFormat format = FormatTabeli();
    if (!szerokosci.isEmpty())
        format.setColumnWidthConstraints(szerokosci);
    QTextCursor kursor = MiejsceTabeli(dokument);
    // The layout leaves out the space after a paragraph that a table
    // follows: the table keeps it above itself.
    if (kursor.block().length() > 1)
        format.setTopMargin(kursor.blockFormat().bottomMargin());
    return kursor.insertTable(wiersze, kolumny, format);
}

}  // namespace

void TRaport::StronaTytulowa()
{
    // A new document: one laid out on pages would be laid out anew after
    // every change of the build.
    FDokument = std::make_unique<QTextDocument>();
    FDokument->setUndoRedoEnabled(false);
    FUwagi.clear();
    QFont domyslna(QStringLiteral("Tahoma"));
    domyslna.setStyleHint(QFont::SansSerif);
    domyslna.setPointSizeF(10);
    FDokument->setDefaultFont(domyslna);
    FDokument->setDocumentMargin(0);

    QTextTableFormat format = FormatTabeli();
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    QTextTable *tabela = MiejsceTabeli(*FDokument).insertTable(2, 2, format);

    // The first row stands 250 pixels high and pushes the text down.
    QTextCursor gora = tabela->cellAt(0, 0).firstCursorPosition();
    QTextBlockFormat wysoki = TabelaObnizenie();
    wysoki.setLineHeight(250, QTextBlockFormat::FixedHeight);
    gora.setBlockFormat(wysoki);

    Komorka tekst(tabela, 1, 1, Left());
    tekst.Dodaj(QStringLiteral("Velmora"), HeadTop());
    tekst.Dodaj(QString(), HeadTop());
    tekst.Dodaj(FDane.NazwaRodziny, NormalBold());
    tekst.Dodaj(QStringLiteral("© ") + QString::number(FDane.Rok).rightJustified(4, QLatin1Char('0'))
                    + QLatin1Char(' ') + FDane.WWWAutor,
                NormalText());
}

void TRaport::DodajDzial(KodSekcji kod, const QString &tytul, const ListaSekcji &lista)
{
    QTextCursor kursor(FDokument.get());
    // One edit block a section: the document takes in the section's tables
    // and inserted documents at its end, once, instead of going over all
    // its frames again after each of them.
    kursor.beginEditBlock();
    kursor.movePosition(QTextCursor::End);
    QTextBlockFormat naglowek = HeadPara();
    naglowek.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // The empty paragraph after a table takes the title; after text a new
    // paragraph begins.
    if (kursor.block().length() <= 1) {
        kursor.setBlockFormat(naglowek);
        kursor.setBlockCharFormat(HeadTop());
    } else {
        kursor.insertBlock(naglowek, HeadTop());
    }
    kursor.insertText(tytul, HeadTop());

    switch (kod) {
    case KodSekcji::Aktualnosci: DzialAktualnosci(lista, false); break;
    case KodSekcji::Kalendarium: DzialAktualnosci(lista, true); break;
    case KodSekcji::Ciekawostki: DzialCiekawostki(lista); break;
    case KodSekcji::Odsylacze: DzialOdsylacze(lista); break;
    case KodSekcji::HistoriaRodziny: DzialHistoria(lista); break;
    case KodSekcji::Kontakt: WstawDokument(FDane.KatalogDanych + QStringLiteral("kontakt.rvf")); break;
    default: break;
    }
    kursor.endEditBlock();
}

void TRaport::DzialAktualnosci(const ListaSekcji &lista, bool kalendarium)
{
    const int n = lista.LiczbaWierszy();
    const int tytul = kalendarium ? KolumnyKalendarium::KolNazwa : KolumnyAktualnosci::KolTemat;
    const int kolumnaDaty = kalendarium ? KolumnyKalendarium::KolData : KolumnyAktualnosci::KolData;
    const int kolumnaTresci = kalendarium ? KolumnyKalendarium::KolTresc : KolumnyAktualnosci::KolTresc;
    QStringList daty;
    for (int w = 0; w < n; ++w)
        daty.append(lista.Tekst(w, kolumnaDaty) + (kalendarium ? QString() : QStringLiteral(" r. ")));

    // The date column is 100 pixels wide, or as wide as its widest date
    // needs in the font at hand, up to a third of the page; a longer
    // calendar date wraps.
    const QFontMetricsF miara(QFont(NormalBold().font(), UrzadzenieRaportu()));
    const qreal obramowanie = 2 * FormatTabeli().cellPadding() + 2;
    qreal szerokosc = 100;
    for (const QString &data : std::as_const(daty))
        szerokosc = qMax(szerokosc, std::ceil(miara.horizontalAdvance(data.trimmed())) + obramowanie);
    szerokosc = qMin(szerokosc, SzerokoscTekstu() / 3);

    QTextTable *tabela = NowaTabela(*FDokument, n, 2,
                                    {QTextLength(QTextLength::FixedLength, szerokosc),
                                     QTextLength(QTextLength::VariableLength, 0)});
    for (int w = 0; w < n; ++w) {
        Komorka data(tabela, w, 0, Right());
        data.Dodaj(daty.at(w), NormalBold());
        Komorka tekst(tabela, w, 1, Wyjustowany());
        tekst.Dodaj(lista.Tekst(w, tytul), NormalBold());
        tekst.DodajLinie(lista.Tekst(w, kolumnaTresci), NormalText());
    }
}

void TRaport::DzialCiekawostki(const ListaSekcji &lista)
{
    using namespace KolumnyCiekawostek;
    const int n = lista.LiczbaWierszy();
    QTextTable *tabela = NowaTabela(*FDokument, n, 1);
    for (int w = 0; w < n; ++w) {
        Komorka tekst(tabela, w, 0, Wyjustowany());
        tekst.Dodaj(lista.Tekst(w, KolNazwa), NormalBold());
        tekst.DodajLinie(lista.Tekst(w, KolTresc), NormalText());
    }
}

void TRaport::DzialOdsylacze(const ListaSekcji &lista)
{
    using namespace KolumnyOdsylaczy;
    const int n = lista.LiczbaWierszy();
    // Groups whatever their letter case, sorted without regard to case: the
    // empty group first.
    BX_ListaGrup grupy;
    for (int w = 0; w < n; ++w)
        grupy.Dodaj(lista.Tekst(w, KolGrupa));
    for (int numer : grupy.Kolejnosc()) {
        const QString klucz = BX_ListaGrup::Klucz(grupy.Nazwa(numer));
        QList<int> wiersze;
        for (int w = 0; w < n; ++w)
            if (BX_ListaGrup::Klucz(lista.Tekst(w, KolGrupa)) == klucz)
                wiersze.append(w);
        if (!klucz.isEmpty()) {
            QTextCursor kursor(FDokument.get());
            kursor.movePosition(QTextCursor::End);
            if (kursor.block().length() > 1)
                kursor.insertBlock(TabelaObnizenie(), NormalBold());
            else {
                kursor.setBlockFormat(TabelaObnizenie());
                kursor.setBlockCharFormat(NormalBold());
            }
            kursor.insertText(klucz, NormalBold());
        }
        QTextTable *tabela = NowaTabela(*FDokument, int(wiersze.size()), 1);
        for (int i = 0; i < wiersze.size(); ++i) {
            const int w = wiersze.at(i);
            Komorka tekst(tabela, i, 0, Wyjustowany());
            tekst.Dodaj(lista.Tekst(w, KolNazwa), NormalBold());
            tekst.DodajLinie(lista.Tekst(w, KolTresc), NormalText());
            tekst.DodajLinie(lista.Tekst(w, KolURL), NormalText());
        }
    }
}

void TRaport::DzialHistoria(const ListaSekcji &lista)
{
    using namespace KolumnyHistoriiRodziny;
    const int n = lista.LiczbaWierszy();
    for (int w = 0; w < n; ++w) {
        QTextTable *tabela = NowaTabela(*FDokument, 1, 1);
        Komorka tekst(tabela, 0, 0, Wyjustowany());
        tekst.Dodaj(lista.Tekst(w, KolNazwa), NormalBold());
        tekst.DodajLinie(lista.Tekst(w, KolTresc), NormalText());

        const QString plik = lista.Tekst(w, KolNazwaPliku);
        if (plik.isEmpty())
            continue;
        if (!JestNazwaPliku(plik)) {
            FUwagi.append(QStringLiteral("Pominięto dokument o niedozwolonej nazwie: ") + plik);
            continue;
        }
        WstawDokument(KatalogHistorii(FDane.KatalogDanych) + plik);
    }
}

void TRaport::WstawDokument(const QString &sciezka)
{
    // A document that is not there is left out in silence; anything else
    // refused (a named pipe, a folder, a link, a damaged file) is noted.
    QTextDocument dokument;
    QString blad;
    const DokumentRVF::Wynik wynik = DokumentRVF::Wczytaj(sciezka, &dokument, &blad);
    if (wynik == DokumentRVF::Wynik::BrakPliku)
        return;
    if (wynik != DokumentRVF::Wynik::Ok) {
        FUwagi.append(QStringLiteral("Nie można odczytać dokumentu: ") + sciezka + QStringLiteral(" (") + blad
                      + QLatin1Char(')'));
        return;
    }
    UtrwalCzcionkeDomyslna(dokument);
    QTextCursor kursor(FDokument.get());
    kursor.movePosition(QTextCursor::End);
    if (kursor.block().length() > 1)
        kursor.insertBlock(TabelaObnizenie(), NormalText());
    DokumentRVF::Wstaw(kursor, dokument);
}

void TRaport::FormatujWydruk()
{
    // On A4 with the report's margins, laid out here once (counting the
    // pages finishes the layout) and then shared by the preview, the
    // printer and the exports.
    UlozNaStronach(*FDokument, QPageSize(QPageSize::A4).sizePixels(JednostkiNaCal), BX_Marginesy().WJednostkach());
    FDokument->pageCount();
}

void DekorujStroneRaportu(QPainter &malarz, int numer, int liczba, const QRect &obszar)
{
    if (numer <= 1)
        return;
    malarz.save();
    malarz.setBrush(Qt::NoBrush);
    malarz.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    const QTextCharFormat styl = NormalText();
    malarz.setFont(CzcionkaWJednostkach(styl.font(), malarz));
    const int lewa = obszar.left();
    const int prawa = obszar.left() + obszar.width();
    const int gora = obszar.top();
    const int dol = obszar.top() + obszar.height();
    const int wysokosc = 200;  // room enough for one line of text
    malarz.drawText(QRect(lewa, dol + 12, obszar.width(), wysokosc), Qt::AlignHCenter | Qt::AlignTop,
                    QStringLiteral("-- Strona %1 z %2 --").arg(numer).arg(liczba));
    malarz.drawText(QRect(lewa, gora - 10 - wysokosc, obszar.width(), wysokosc), Qt::AlignRight | Qt::AlignBottom,
                    QStringLiteral("-- Velmora  --"));
    malarz.drawLine(lewa, gora, prawa, gora);
    malarz.drawLine(lewa, dol + 2, prawa, dol + 2);
    malarz.restore();
}
