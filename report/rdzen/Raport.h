#pragma once
// The printed report of the site's content as one rich-text document: a title
// page, then news, family history, calendar, curiosities, links and the
// contact page, each section on a new page. It knows no window: the report
// window hands it its inputs, and the preview shows, prints and exports the
// document it makes.

#include "store/ListaSekcji.h"

#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <memory>

class QPainter;
class QRect;
class QTextDocument;
class TFormXML;

// Everything the report reads.
struct BX_DaneRaportu
{
    QString KatalogDanych;            // the data folder, ends in "/"
    QString NazwaRodziny;             // the family name on the title page
    QString WWWAutor;                 // the author after the copyright sign
    int Rok = 0;                      // the year after the copyright sign
    TFormXML *ModulDanych = nullptr;  // reads the section lists
};

// The text and paragraph styles of the report's own text (inserted
// documents keep their own formatting).
namespace StyleRaportu {
QTextCharFormat NormalText();        // "Tahoma", 10 pt
QTextCharFormat NormalBold();        // "Tahoma", 10 pt, bold
QTextCharFormat HeadTop();           // "Book Antiqua", 14 pt, bold
QTextBlockFormat Left();             // left, 4 px before
QTextBlockFormat Right();            // right
QTextBlockFormat Wyjustowany();      // justified, 2 px before and after
QTextBlockFormat TabelaObnizenie();  // left, no spacing
QTextBlockFormat HeadPara();         // left, 20 px after
}  // namespace StyleRaportu

// The report's section titles, by section code, in the report's order.
struct DzialRaportu
{
    KodSekcji Kod;
    QString Tytul;
};
const QList<DzialRaportu> &DzialyRaportu();

// The decoration of a printed or previewed page (page 1, the title page,
// gets none): the rule along the print area's top with "-- Velmora  --"
// above it at the right, the page number centred below the print area and a
// rule just under it. The painter works in report units.
void DekorujStroneRaportu(QPainter &malarz, int numer, int liczba, const QRect &obszar);

class TRaport
{
public:
    explicit TRaport(const BX_DaneRaportu &dane);
    ~TRaport();
    TRaport(const TRaport &) = delete;
    TRaport &operator=(const TRaport &) = delete;

    // The whole report, read afresh from the data folder: the title page,
    // then every section in the report's order, then the layout.
    void Zbuduj();

    // Starts the document afresh with the title page (a document held from
    // Dokument() before is no longer the report's).
    void StronaTytulowa();
    // Appends every section in the report's order, each read afresh from
    // the data folder.
    void DodajDzialy();
    // Appends one section: its title on a new page, then its body by section
    // code (`lista` holds the section's rows in the section's column order;
    // the contact page reads none).
    void DodajDzial(KodSekcji kod, const QString &tytul, const ListaSekcji &lista);
    // Lays the whole document out once, on A4 pages with the report's
    // margins, for the preview, the printer and the exports alike.
    void FormatujWydruk();

    QTextDocument &Dokument() { return *FDokument; }
    const QTextDocument &Dokument() const { return *FDokument; }

    // What could not be read (lists, documents), one line each; the report
    // is made from what could.
    const QStringList &Uwagi() const { return FUwagi; }

    // Reads a section list of the data folder into `lista` (cleared first):
    // the one place where the report reads lists. False, with a note, when
    // it could not be read; the list is then empty.
    bool WczytajListe(const OpisSekcji &sekcja, ListaSekcji &lista);

private:
    void DzialAktualnosci(const ListaSekcji &lista, bool kalendarium);
    void DzialCiekawostki(const ListaSekcji &lista);
    void DzialOdsylacze(const ListaSekcji &lista);
    void DzialHistoria(const ListaSekcji &lista);
    void WstawDokument(const QString &sciezka);

    BX_DaneRaportu FDane;
    std::unique_ptr<QTextDocument> FDokument;
    QStringList FUwagi;
};
