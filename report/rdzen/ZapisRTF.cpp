/*
 * Turns a QTextDocument into one RTF byte string by walking its frames, paragraphs and tables in
 * order. The walk writes the body into a separate buffer first, and only then writes the header,
 * because writing the body is what fills the font list and the colour list that the header's
 * tables list. Fonts and colours are referred to in the body by their index in those lists, so
 * each list only grows during one export. Lengths in the document are in pixels of 96 to the inch
 * and are written in twips, 15 to the pixel. Margins and paper size are in millimetres.
 */
#include "report/rdzen/ZapisRTF.h"

#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace {

// Twips (1/1440 inch) of a length in pixels of 96 to the inch and of one in
// millimetres.
int Twipy(qreal piksele)
{
    // 96 pixels make one inch, which is 1440 twips, so one pixel is 15 twips; for example, 20 px
    // gives 300.
    return int(std::lround(piksele * 15.0));
}

int TwipyMm(qreal mm)
{
    // For example, A4's 210 mm gives 210 × 1440 / 25.4 = 11905.5, which rounds to 11906 twips.
    return int(std::lround(mm * 1440.0 / 25.4));
}

// The code page 1250 byte of each character above ASCII that the code page holds.
const QHash<char16_t, uchar> &TablicaCp1250()
{
    // Built once, on first use, by decoding each byte from 0x80 to 0xFF. Bytes that decode to more
    // than one character, or to the replacement character, get no entry, so their characters fall
    // back to "?".
    static const QHash<char16_t, uchar> tablica = [] {
        QHash<char16_t, uchar> t;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString z = Kodowanie::ZCp1250(QByteArray(1, char(b)));
            if (z.size() == 1 && z.at(0) != QChar::ReplacementCharacter)
                t.insert(z.at(0).unicode(), uchar(b));
        }
        return t;
    }();
    return tablica;
}

void DodajTekst(QByteArray &wynik, QStringView tekst)
{
    // Lowercase hex digits for the \'hh escape of a code page byte.
    static const char cyfry[] = "0123456789abcdef";
    for (const QChar z : tekst) {
        const char16_t u = z.unicode();
        switch (u) {
        case u'\\': wynik += "\\\\"; continue;
        case u'{': wynik += "\\{"; continue;
        case u'}': wynik += "\\}"; continue;
        case u'\t': wynik += "\\tab "; continue;
        // Qt's line separator within a block becomes RTF's line break, so the paragraph is not
        // split.
        case 0x2028: wynik += "\\line "; continue;  // a line break inside the paragraph
        case 0x00A0: wynik += "\\~"; continue;
        case 0x00AD: wynik += "\\-"; continue;
        case 0xFFFC: continue;  // an object without its picture
        default: break;
        }
        if (u >= 0x20 && u < 0x7F) {
            wynik += char(u);
            continue;
        }
        // Control characters other than tab, which was handled above, are dropped.
        if (u < 0x20)
            continue;
        // Unicode for readers that know it, the code page byte (or "?") for
        // those that do not; \uc1 makes the former skip the latter.
        wynik += "\\u" + QByteArray::number(u > 0x7FFF ? int(u) - 0x10000 : int(u));
        const auto jest = TablicaCp1250().constFind(u);
        // The stand-in is always a hex escape: some readers skip a whole
        // word of plain text after \uN instead of one character.
        if (jest == TablicaCp1250().constEnd()) {
            wynik += "\\'3f";
        } else {
            wynik += "\\'";
            wynik += cyfry[*jest >> 4];
            wynik += cyfry[*jest & 0xF];
        }
    }
}

QByteArray Tekst(QStringView tekst)
{
    QByteArray b;
    DodajTekst(b, tekst);
    return b;
}

class Pisarz
{
public:
    explicit Pisarz(const QTextDocument &dokument) : FDokument(dokument)
    {
        const QFont f = dokument.defaultFont();
        // The default font is registered first, so it gets index 0, which matches \deff0 in the
        // header; if the font has no family list, its single family name is used instead.
        FCzcionkaDomyslna = Czcionka(f.families().isEmpty() ? QStringList{f.family()} : f.families());
        // Pixels convert to points at 72/96 = 0.75, so 16 px is 12 pt; 10 pt is used when the font
        // gives neither size.
        FRozmiarDomyslny = f.pointSizeF() > 0 ? f.pointSizeF() : (f.pixelSize() > 0 ? f.pixelSize() * 0.75 : 10);
    }

    // The body must be built before the font and colour tables, since building it is what adds
    // their entries.
    QByteArray Calosc(const BX_Marginesy &m, const QSizeF &papier, qreal szerokoscTekstu)
    {
        FSzerokoscTekstu = szerokoscTekstu;
        QByteArray tresc;
        Ramka(tresc, FDokument.rootFrame());

        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < FCzcionki.size(); ++i)
            rtf += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " + Tekst(FCzcionki.at(i)) + ";}";
        // The empty first entry of the colour table stands for the automatic colour, which is why
        // Kolor's indices start at 1.
        rtf += "}\n{\\colortbl;";
        for (const QColor &k : std::as_const(FKolory))
            rtf += "\\red" + QByteArray::number(k.red()) + "\\green" + QByteArray::number(k.green()) + "\\blue"
                + QByteArray::number(k.blue()) + ';';
        rtf += "}\n";
        rtf += "\\paperw" + QByteArray::number(TwipyMm(papier.width())) + "\\paperh"
            + QByteArray::number(TwipyMm(papier.height())) + "\\margl" + QByteArray::number(TwipyMm(m.Lewy))
            + "\\margr" + QByteArray::number(TwipyMm(m.Prawy)) + "\\margt" + QByteArray::number(TwipyMm(m.Gorny))
            + "\\margb" + QByteArray::number(TwipyMm(m.Dolny)) + "\\viewkind1\n";
        rtf += tresc;
        rtf += "}\n";
        return rtf;
    }

private:
    // Only the first family of the list names the font. A name already in the list gets back its
    // earlier index, so each font appears once in the table.
    int Czcionka(const QStringList &rodziny)
    {
        const QString nazwa = rodziny.value(0);
        qsizetype i = FCzcionki.indexOf(nazwa);
        if (i < 0) {
            i = FCzcionki.size();
            FCzcionki.append(nazwa);
        }
        return int(i);
    }

    // Colours are compared by their RGB value, so two colours that differ only in alpha share one
    // entry. The index returned counts from 1.
    int Kolor(const QColor &kolor)
    {
        const QColor k = kolor.toRgb();
        for (int i = 0; i < FKolory.size(); ++i)
            if (FKolory.at(i).rgb() == k.rgb())
                return i + 1;
        FKolory.append(k);
        return int(FKolory.size());
    }

    // The control words of a character format (the group around it resets them).
    QByteArray Znaki(const QTextCharFormat &f)
    {
        QByteArray b;
        const QStringList rodziny = f.fontFamilies().toStringList();
        // If the format has no family, or its first family is empty, the document's default font
        // is used.
        const int czcionka =
            rodziny.isEmpty() || rodziny.constFirst().isEmpty() ? FCzcionkaDomyslna : Czcionka(rodziny);
        b += "\\f" + QByteArray::number(czcionka);
        qreal punkty = FRozmiarDomyslny;
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            punkty = f.fontPointSize();
        else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
            punkty = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        // \fs is in half points, so 10.5 pt gives 21; the value is at least 2.
        b += "\\fs" + QByteArray::number(qMax(2, int(std::lround(punkty * 2))));
        // Weights from DemiBold (600) upward are written as bold.
        if (f.fontWeight() >= QFont::DemiBold)
            b += "\\b";
        if (f.fontItalic())
            b += "\\i";
        if (f.fontUnderline())
            b += "\\ul";
        if (f.fontStrikeOut())
            b += "\\strike";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            b += "\\super";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            b += "\\sub";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            b += "\\cf" + QByteArray::number(Kolor(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            b += "\\chcbpat" + QByteArray::number(Kolor(f.background().color()));
        b += ' ';
        return b;
    }

    QByteArray Obraz(const QTextImageFormat &f)
    {
        // The picture's bytes come from the document's image resource if it holds a byte array, or
        // from a data: URL. Only if neither gives bytes is the decoded picture taken from
        // DokumentRVF::Obraz.
        const QVariant zasob = FDokument.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QByteArray bajty = zasob.typeId() == QMetaType::QByteArray ? zasob.toByteArray() : QByteArray();
        if (bajty.isEmpty() && f.name().startsWith(QLatin1String("data:")))
            bajty = DokumentRVF::BajtyAdresuData(f.name());
        const QImage obraz = bajty.isEmpty() ? DokumentRVF::Obraz(FDokument, f.name()) : QImage::fromData(bajty);
        if (obraz.isNull())
            return {};
        QByteArray rodzaj;
        // JPEG and PNG bytes are embedded unchanged, recognised by their signatures. Anything
        // else, including a picture that had no bytes, is re-encoded as PNG.
        if (bajty.startsWith("\xFF\xD8"))
            rodzaj = "\\jpegblip";
        else if (bajty.startsWith("\x89PNG"))
            rodzaj = "\\pngblip";
        else {
            bajty.clear();
            QBuffer bufor(&bajty);
            bufor.open(QIODevice::WriteOnly);
            if (!obraz.save(&bufor, "png"))
                return {};
            rodzaj = "\\pngblip";
        }
        const qreal w = f.width() > 0 ? f.width() : obraz.width();
        // If only the width is set, the height keeps the picture's proportions; for example, a
        // 400×300 picture shown 200 wide is 150 high, with goals of 3000 and 2250 twips.
        const qreal h = f.height() > 0 ? f.height() : (f.width() > 0 && obraz.width() > 0
                                                            ? obraz.height() * f.width() / obraz.width()
                                                            : obraz.height());
        QByteArray b = "{\\pict" + rodzaj + "\\picw" + QByteArray::number(obraz.width()) + "\\pich"
            + QByteArray::number(obraz.height()) + "\\picwgoal" + QByteArray::number(Twipy(w)) + "\\pichgoal"
            + QByteArray::number(Twipy(h)) + '\n';
        const QByteArray hex = bajty.toHex();
        // The hex data is split into lines of 128 characters, which is 64 bytes each.
        for (qsizetype i = 0; i < hex.size(); i += 128)
            b += hex.mid(i, 128) + '\n';
        b += '}';
        return b;
    }

    // One paragraph without its ending (\par or \cell).
    QByteArray Akapit(const QTextBlock &blok, bool wTabeli)
    {
        const QTextBlockFormat f = blok.blockFormat();
        QByteArray b = "\\pard";
        if (wTabeli)
            b += "\\intbl";
        switch (f.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignRight: b += "\\qr"; break;
        case Qt::AlignHCenter: b += "\\qc"; break;
        case Qt::AlignJustify: b += "\\qj"; break;
        default: b += "\\ql"; break;
        }
        if (f.topMargin() > 0)
            b += "\\sb" + QByteArray::number(Twipy(f.topMargin()));
        if (f.bottomMargin() > 0)
            b += "\\sa" + QByteArray::number(Twipy(f.bottomMargin()));
        // The block's indent level and its list's indent level are each multiplied by the
        // document's indent width and added to the left margin.
        qreal lewy = f.leftMargin() + f.indent() * FDokument.indentWidth();
        qreal pierwszy = f.textIndent();
        QByteArray znacznik;
        if (QTextList *lista = blok.textList()) {
            lewy += lista->format().indent() * FDokument.indentWidth();
            // List items hang by 18 px (270 twips): the marker sits at the left edge, and the \tab
            // after it moves the text to the indent.
            pierwszy = -18;
            // The disc, circle and square styles (-1 to -3) get a bullet; numbered styles get the
            // item's text as Qt formats it.
            znacznik = lista->format().style() < 0 && lista->format().style() >= QTextListFormat::ListSquare
                ? Tekst(u"\u2022") : Tekst(lista->itemText(blok));
        }
        if (lewy > 0)
            b += "\\li" + QByteArray::number(Twipy(lewy));
        if (f.rightMargin() > 0)
            b += "\\ri" + QByteArray::number(Twipy(f.rightMargin()));
        if (pierwszy != 0)
            b += "\\fi" + QByteArray::number(Twipy(pierwszy));
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            b += "\\pagebb";
        if (f.hasProperty(QTextFormat::LineHeight)
            && (f.lineHeight() > 0 || f.lineHeightType() == QTextBlockFormat::FixedHeight)) {
            switch (f.lineHeightType()) {
            case QTextBlockFormat::FixedHeight:
                // Exactly so high; a paragraph of no height (one that only
                // parts two tables) as low as RTF allows.
                b += "\\sl-" + QByteArray::number(qMax(1, Twipy(f.lineHeight()))) + "\\slmult0";
                break;
            case QTextBlockFormat::MinimumHeight:
                b += "\\sl" + QByteArray::number(Twipy(f.lineHeight())) + "\\slmult0";
                break;
            case QTextBlockFormat::ProportionalHeight:
                // 240 with \slmult1 is single spacing, so a proportional height of 150 gives 360.
                b += "\\sl" + QByteArray::number(int(std::lround(240 * f.lineHeight() / 100))) + "\\slmult1";
                break;
            default:
                break;
            }
        }
        b += ' ';
        if (!znacznik.isEmpty())
            b += '{' + Znaki(blok.charFormat()) + znacznik + "\\tab}";

        bool puste = true;
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat znaki = fragment.charFormat();
            QByteArray bieg;
            if (znaki.isImageFormat()) {
                // One fragment can hold several object characters with the same image format, so
                // each one writes its own picture.
                for (int i = 0; i < fragment.length(); ++i)
                    bieg += Obraz(znaki.toImageFormat());
            } else {
                bieg = Tekst(fragment.text());
            }
            if (bieg.isEmpty())
                continue;
            puste = false;
            QByteArray grupa = '{' + Znaki(znaki) + bieg + '}';
            if (znaki.isAnchor() && !znaki.anchorHref().isEmpty()) {
                QString cel = znaki.anchorHref();
                // A quote inside the target would end the field instruction's quoted string, so it
                // is percent-encoded.
                cel.replace(QLatin1Char('"'), QLatin1String("%22"));
                grupa = "{\\field{\\*\\fldinst HYPERLINK \"" + Tekst(cel) + "\"}{\\fldrslt" + grupa + "}}";
            }
            b += grupa;
        }
        // An empty paragraph keeps the height of its font.
        if (puste)
            b += '{' + Znaki(blok.charFormat()) + '}';
        // Only a page break after a paragraph outside a table is noted. Ramka writes \page once
        // the \par is out and then clears the flag.
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter && !wTabeli)
            FStronaPo = true;
        return b;
    }

    void Ramka(QByteArray &wynik, QTextFrame *ramka)
    {
        // Nested frames that are not tables are written inline, as if their blocks belonged to the
        // parent.
        for (auto it = ramka->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *dziecko = it.currentFrame()) {
                if (auto *tabela = qobject_cast<QTextTable *>(dziecko))
                    Tabela(wynik, tabela);
                else
                    Ramka(wynik, dziecko);
            } else if (it.currentBlock().isValid()) {
                wynik += Akapit(it.currentBlock(), false) + "\\par\n";
                if (FStronaPo) {
                    wynik += "\\page\n";
                    FStronaPo = false;
                }
            }
        }
    }

    // The paragraphs of a frame inside a cell, tables inside it flattened.
    void AkapityKomorki(QList<QByteArray> &akapity, QTextFrame::iterator it)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame *dziecko = it.currentFrame()) {
                if (auto *tabela = qobject_cast<QTextTable *>(dziecko)) {
                    // Each cell is visited once, at its top-left position, so a spanned cell's
                    // paragraphs are not repeated.
                    for (int w = 0; w < tabela->rows(); ++w)
                        for (int k = 0; k < tabela->columns(); ++k) {
                            const QTextTableCell c = tabela->cellAt(w, k);
                            if (c.row() == w && c.column() == k)
                                AkapityKomorki(akapity, c.begin());
                        }
                } else {
                    AkapityKomorki(akapity, dziecko->begin());
                }
            } else if (it.currentBlock().isValid()) {
                akapity.append(Akapit(it.currentBlock(), true));
            }
        }
    }

    // The right edges of the table's columns, in twips from the left margin.
    QList<int> Krawedzie(const QTextTable *tabela)
    {
        const QTextTableFormat f = tabela->format();
        const int n = tabela->columns();
        // The table's width is its fixed length, a percentage of the text width, or the whole text
        // width.
        qreal szerokosc = FSzerokoscTekstu;
        if (f.width().type() == QTextLength::FixedLength)
            szerokosc = f.width().rawValue();
        else if (f.width().type() == QTextLength::PercentageLength)
            szerokosc = FSzerokoscTekstu * f.width().rawValue() / 100;
        const QList<QTextLength> ograniczenia = f.columnWidthConstraints();
        QList<qreal> kolumny(n, -1);
        qreal zajete = 0;
        int wolne = 0;
        for (int k = 0; k < n; ++k) {
            const QTextLength d = ograniczenia.value(k);
            if (d.type() == QTextLength::FixedLength)
                kolumny[k] = d.rawValue();
            else if (d.type() == QTextLength::PercentageLength)
                kolumny[k] = szerokosc * d.rawValue() / 100;
            if (kolumny[k] >= 0)
                zajete += kolumny[k];
            else
                ++wolne;
        }
        // Columns without a fixed or percentage width share what is left equally, at least 20 px
        // each. For example, a 600 px table with one 200 px column and two free ones gives edges
        // at 200, 400 and 600 px (3000, 6000 and 9000 twips).
        const qreal reszta = wolne ? qMax<qreal>(20, (szerokosc - zajete) / wolne) : 0;
        QList<int> krawedzie;
        qreal x = 0;
        for (int k = 0; k < n; ++k) {
            x += kolumny[k] >= 0 ? kolumny[k] : reszta;
            krawedzie.append(Twipy(x));
        }
        return krawedzie;
    }

    void Tabela(QByteArray &wynik, QTextTable *tabela)
    {
        const QTextTableFormat f = tabela->format();
        const QList<int> krawedzie = Krawedzie(tabela);
        QByteArray obramowanie;
        if (f.border() > 0 && f.borderStyle() != QTextFrameFormat::BorderStyle_None) {
            // The border's width is held between 1 and 75 twips, and the same line is drawn on all
            // four sides of every cell.
            const QByteArray linia = "\\brdrs\\brdrw" + QByteArray::number(qBound(1, Twipy(f.border()), 75));
            obramowanie = "\\clbrdrt" + linia + "\\clbrdrl" + linia + "\\clbrdrb" + linia + "\\clbrdrr" + linia;
        }
        const QByteArray odstep = QByteArray::number(Twipy(f.cellPadding()));
        for (int w = 0; w < tabela->rows(); ++w) {
            QByteArray definicja = "\\trowd\\trgaph" + odstep + "\\trleft0";
            QByteArray komorki;
            for (int k = 0; k < tabela->columns();) {
                const QTextTableCell c = tabela->cellAt(w, k);
                // The span counts from column k to the cell's right end, so a cell spanning
                // columns gets one \cellx at its last column's edge. Because the span is at least
                // 1, k always advances.
                const int rozpietosc = qMax(1, c.column() + c.columnSpan() - k);
                const int prawa = krawedzie.value(k + rozpietosc - 1, krawedzie.constLast());
                // A cell whose top row is above w continues a cell that spans rows: it is written
                // as an empty cell merged into the one above it.
                if (c.row() < w) {
                    // The lower part of a cell spanning rows.
                    definicja += "\\clvmrg" + obramowanie + "\\cellx" + QByteArray::number(prawa);
                    komorki += "\\pard\\intbl\\cell\n";
                } else {
                    if (c.rowSpan() > 1)
                        definicja += "\\clvmgf";
                    definicja += obramowanie;
                    const QTextCharFormat tlo = c.format();
                    if (tlo.hasProperty(QTextFormat::BackgroundBrush) && tlo.background().style() != Qt::NoBrush)
                        definicja += "\\clcbpat" + QByteArray::number(Kolor(tlo.background().color()));
                    definicja += "\\cellx" + QByteArray::number(prawa);
                    QList<QByteArray> akapity;
                    AkapityKomorki(akapity, c.begin());
                    // A cell with no paragraphs still needs one paragraph marker before \cell.
                    if (akapity.isEmpty())
                        akapity.append("\\pard\\intbl ");
                    komorki += akapity.join("\\par\n") + "\\cell\n";
                }
                k += rozpietosc;
            }
            wynik += definicja + '\n' + komorki + "\\row\n";
        }
    }

    const QTextDocument &FDokument;
    QStringList FCzcionki;
    QList<QColor> FKolory;
    int FCzcionkaDomyslna = 0;
    qreal FRozmiarDomyslny = 10;
    qreal FSzerokoscTekstu = 0;
    bool FStronaPo = false;
};

}  // namespace

QByteArray TZapisRTF::Rtf(const QTextDocument &dokument, const BX_Marginesy &marginesy, const QSizeF &papier)
{
    Pisarz pisarz(dokument);
    // The text width is in report units, the same units as the document's lengths; for example, A4
    // with 20 and 10 mm side margins gives 180 mm, or about 680 units.
    const qreal szerokoscTekstu = (papier.width() - marginesy.Lewy - marginesy.Prawy) * JednostkiNaCal / 25.4;
    return pisarz.Calosc(marginesy, papier, szerokoscTekstu);
}

bool TZapisRTF::Zapisz(const QTextDocument &dokument, const QString &plik, const BX_Marginesy &marginesy,
                       QString *blad)
{
    // The paper size is left at Rtf's default, A4.
    return ZapiszPlikAtomowo(plik, Rtf(dokument, marginesy), blad);
}
