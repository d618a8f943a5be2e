#pragma once
// The report's pages: a rich-text document laid out on pages with margins,
// each page drawn on any paged device (printer, preview, PDF writer) with
// the decoration of its kind. Lengths are report units, 96 to the inch, so
// a page looks the same on every device; fonts are asked for by name and
// the font system gives the nearest it has.

#include <QByteArray>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextDocument;

// Report units to the inch.
constexpr int JednostkiNaCal = 96;

// The device the report is laid out for: 96 dots to the inch, so fonts and
// lines measure the same whatever screen or printer is in use.
QPaintDevice *UrzadzenieRaportu();

// Page margins in millimetres.
struct BX_Marginesy
{
    double Lewy = 20;
    double Gorny = 20;
    double Prawy = 10;
    double Dolny = 20;

    // In report units, each rounded to the nearest unit.
    QMargins WJednostkach() const;
};

// Millimetres in report units, rounded to the nearest unit.
int MmNaJednostki(double mm);

class TStronyRaportu
{
public:
    // Lays out `dokument` on pages of `strona` (report units) with the
    // margins. A document already laid out for such pages (UlozNaStronach)
    // is used as it is; any other is laid out as a copy, unchanged itself.
    TStronyRaportu(const QTextDocument &dokument, const QSize &strona, const QMargins &marginesy);
    ~TStronyRaportu();
    TStronyRaportu(const TStronyRaportu &) = delete;
    TStronyRaportu &operator=(const TStronyRaportu &) = delete;

    int LiczbaStron() const { return FLiczba; }
    const QSize &Strona() const { return FStrona; }
    // The print area: the page less its margins.
    const QRect &ObszarDruku() const { return FObszar; }

    // Draws the text of page `numer` (from 1) into the print area; the
    // painter works in report units with the page's corner at 0, 0.
    void RysujTresc(QPainter &malarz, int numer) const;

    // The laid out document (for tests: where each paragraph fell).
    const QTextDocument &Uklad() const { return *FUklad; }

private:
    std::unique_ptr<QTextDocument> FKopia;
    const QTextDocument *FUklad = nullptr;
    QSize FStrona;
    QRect FObszar;
    int FLiczba = 0;
};

// Sets `dokument` up to be laid out on pages of `strona` with the margins,
// so that pages of that size need no copy of it: every picture gets both
// display sides, at most the print area's width and height (in proportion),
// its text takes no ligatures (BezLigatur, through its default font),
// a picture that goes to a line of its own after text gets a line break
// before it (which does is known from its paragraph, or its table, laid
// out on its own), and the layout itself follows, once, when first asked
// for (a document already set up so is left as it is). Only a document in
// which a picture or table floats is laid out here to place the breaks,
// and again from the first of them.
void UlozNaStronach(QTextDocument &dokument, const QSize &strona, const QMargins &marginesy);

// The decoration of one page, drawn after its text: the painter in report
// units, the page number (from 1) and count, the print area; `podglad` when
// the page is drawn for the preview rather than the printer.
using DekoracjaStrony =
    std::function<void(QPainter &malarz, int numer, int liczba, const QRect &obszar, bool podglad)>;

// The page size of a paged device in report units (its paper, turned as set).
QSize StronaUrzadzenia(const QPagedPaintDevice &urzadzenie);

// Draws pages `od` to `do_` (from 1, both included) of `strony` on the
// device, each on a page of its own, with their decoration. The device's
// paper corner is taken as the page corner (a printer is set to full page).
// False when the device could not be painted on.
bool RysujStrony(QPagedPaintDevice &urzadzenie, const TStronyRaportu &strony, int od, int do_,
                 const DekoracjaStrony &dekoracja, bool podglad);

// A font's strategy with the letters set one glyph each, never joined
// into ligatures ("fi" as one glyph): a PDF's text then reads, copies and
// searches as typed.
QFont::StyleStrategy BezLigatur(QFont::StyleStrategy strategia);

// The font to set on a painter that works in report units (RysujStrony's
// painters), so that the font keeps its size in points on any device; its
// letters are set as BezLigatur says.
QFont CzcionkaWJednostkach(const QFont &czcionka, const QPainter &malarz);

// The PDF export of the report: its own pages on A4 with a header and a
// footer line on every page but the title page.
struct BX_UstawieniaPDF
{
    BX_Marginesy Marginesy;
    QString NazwaProgramu;          // in the footer line
    QString NaglowekStrony;         // header text; empty: no header text, no header rule
    bool JestStronaTytulowa = false;  // page 1 gets no rules and no footer
    bool Poziomo = false;           // landscape A4
    QString AdresProducenta;        // in the footer line, in brackets
    QString Tytul;                  // the file's title
};

// The PDF file's bytes; `liczbaStron`, when given, receives its page count.
// Empty when no PDF could be made.
QByteArray UtworzPDF(const QTextDocument &dokument, const BX_UstawieniaPDF &ustawienia, int *liczbaStron = nullptr);

// Writes the PDF to `plik` whole (never half a file). False, with the
// reason in `blad`, when it could not be made or written.
bool EksportPDF(const QTextDocument &dokument, const QString &plik, const BX_UstawieniaPDF &ustawienia,
                QString *blad = nullptr);
