#include "report/rdzen/StronyRaportu.h"

#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

QPaintDevice *UrzadzenieRaportu()
{
    // Never painted on: the layout only asks it for its resolution.
    static QImage obraz = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int naMetr = qRound(JednostkiNaCal / 0.0254);
        i.setDotsPerMeterX(naMetr);
        i.setDotsPerMeterY(naMetr);
        return i;
    }();
    return &obraz;
}

int MmNaJednostki(double mm)
{
    return int(std::lround(mm * JednostkiNaCal / 25.4));
}

QMargins BX_Marginesy::WJednostkach() const
{
    return QMargins(MmNaJednostki(Lewy), MmNaJednostki(Gorny), MmNaJednostki(Prawy), MmNaJednostki(Dolny));
}

QFont::StyleStrategy BezLigatur(QFont::StyleStrategy strategia)
{
    return QFont::StyleStrategy(strategia | QFont::PreferNoShaping);
}

QFont CzcionkaWJednostkach(const QFont &czcionka, const QPainter &malarz)
{
    // The painter sizes a font for its device's dots and then scales them
    // again as report units: the size is set smaller by that scale.
    QFont f(czcionka);
    f.setStyleStrategy(BezLigatur(f.styleStrategy()));
    const int dpi = malarz.device() ? malarz.device()->logicalDpiY() : JednostkiNaCal;
    if (czcionka.pointSizeF() > 0 && dpi > 0)
        f.setPointSizeF(czcionka.pointSizeF() * JednostkiNaCal / dpi);
    return f;
}

namespace {

QSizeF PoleTekstu(const QSize &strona, const QMargins &marginesy)
{
    return QSizeF(qMax(1, strona.width() - marginesy.left() - marginesy.right()),
                  qMax(1, strona.height() - marginesy.top() - marginesy.bottom()));
}

bool UlozonyNaStronach(const QTextDocument &dokument, const QSizeF &pole)
{
    return dokument.pageSize() == pole && dokument.documentMargin() == 0
        && dokument.documentLayout()->paintDevice() == UrzadzenieRaportu();
}

// A display side a picture's format gives: more than nothing, at most the
// largest a document keeps; 0 for none.
qreal BokObrazu(const QTextImageFormat &format, QTextFormat::Property wlasciwosc)
{
    const qreal bok = format.hasProperty(wlasciwosc) ? format.doubleProperty(wlasciwosc) : 0;
    return bok > 0 ? qMin(bok, qreal(DokumentRVF::kNajwiekszyWymiar)) : 0;
}

// Gives every picture both display sides. The layout takes a side left open
// from the picture's own size, and for a picture that cannot be read (whose
// size is nothing) it lays the document out without end. A side left open
// follows the picture's proportions; a picture that cannot be read stands
// square, as the editor shows its stand-in. A picture larger than the print
// area `pole`, less a line of text for what shares its line, is shown
// smaller, in proportion, so that its line fits on a page (a taller line is
// cut at the page's edge). Collected first, changed after.
void UstalWymiaryObrazow(QTextDocument &dokument, const QSizeF &pole)
{
    const qreal linia = QFontMetricsF(dokument.defaultFont(), UrzadzenieRaportu()).height();
    const QSizeF najwiekszy(pole.width(), qMax(qreal(1), pole.height() - linia));
    QHash<QString, QSizeF> wlasne;  // each picture read once
    const auto wlasny = [&](const QString &nazwa) {
        auto it = wlasne.constFind(nazwa);
        if (it == wlasne.cend())
            it = wlasne.insert(nazwa, DokumentRVF::Obraz(dokument, nazwa).size());
        return *it;
    };
    QList<DokumentRVF::MiejsceObrazu> zmiany;
    for (const DokumentRVF::MiejsceObrazu &miejsce : DokumentRVF::Obrazy(dokument)) {
        const QTextImageFormat &f = miejsce.Format;
        qreal szerokosc = BokObrazu(f, QTextFormat::ImageWidth);
        qreal wysokosc = BokObrazu(f, QTextFormat::ImageHeight);
        // Both sides given, or none (the picture's own size, nothing for one
        // that cannot be read).
        const bool obaBoki = szerokosc > 0 && wysokosc > 0 && szerokosc == f.width() && wysokosc == f.height();
        const bool zadnegoBoku = !f.hasProperty(QTextFormat::ImageWidth) && !f.hasProperty(QTextFormat::ImageHeight);
        if (!obaBoki) {
            const QSizeF wlasnyRozmiar = wlasny(f.name());
            if (zadnegoBoku) {
                szerokosc = wlasnyRozmiar.width();
                wysokosc = wlasnyRozmiar.height();
            } else if (wlasnyRozmiar.isEmpty()) {
                szerokosc = szerokosc > 0 ? szerokosc : wysokosc;
                wysokosc = wysokosc > 0 ? wysokosc : szerokosc;
            } else if (szerokosc <= 0 && wysokosc <= 0) {
                szerokosc = wlasnyRozmiar.width();
                wysokosc = wlasnyRozmiar.height();
            } else if (szerokosc <= 0) {
                szerokosc = wlasnyRozmiar.width() * wysokosc / wlasnyRozmiar.height();
            } else if (wysokosc <= 0) {
                wysokosc = wlasnyRozmiar.height() * szerokosc / wlasnyRozmiar.width();
            }
        }
        qreal skala = 1;
        if (szerokosc > 0 && wysokosc > 0)
            skala = std::min({qreal(1), najwiekszy.width() / szerokosc, najwiekszy.height() / wysokosc});
        if ((obaBoki || zadnegoBoku) && skala == 1)
            continue;
        szerokosc *= skala;
        wysokosc *= skala;
        DokumentRVF::MiejsceObrazu zmiana = miejsce;
        zmiana.Format.clearProperty(QTextFormat::ImageWidth);
        zmiana.Format.clearProperty(QTextFormat::ImageHeight);
        if (szerokosc > 0) {
            zmiana.Format.setWidth(qMin(szerokosc, qreal(DokumentRVF::kNajwiekszyWymiar)));
            zmiana.Format.setHeight(qMin(wysokosc, qreal(DokumentRVF::kNajwiekszyWymiar)));
        }
        zmiany.append(zmiana);
    }
    for (const DokumentRVF::MiejsceObrazu &zmiana : std::as_const(zmiany))
        DokumentRVF::UstawObraz(&dokument, zmiana.Pozycja, zmiana.Format);
}

// Whether the picture at `pozycja` of the laid out document begins a line
// of its paragraph other than the first.
bool ZaczynaLinie(const QTextDocument &uklad, int pozycja)
{
    const QTextBlock blok = uklad.findBlock(pozycja);
    const int wBloku = pozycja - blok.position();
    const QTextLine linia = blok.layout() ? blok.layout()->lineForTextPosition(wBloku) : QTextLine();
    return linia.isValid() && linia.lineNumber() > 0 && linia.textStart() == wBloku;
}

// Whether a frame of the document (a picture or a table) floats: the lines
// beside it then depend on where it falls on its page.
bool ZPlywajacymi(const QTextDocument &dokument)
{
    QList<const QTextFrame *> ramki{dokument.rootFrame()};
    for (qsizetype i = 0; i < ramki.size(); ++i)
        for (const QTextFrame *dziecko : ramki.at(i)->childFrames()) {
            if (dziecko->frameFormat().position() != QTextFrameFormat::InFlow)
                return true;
            ramki.append(dziecko);
        }
    return false;
}

// A part of the document laid out alone: the paragraph of the document's
// own flow that holds `pozycja`, or the whole table of that flow that holds
// it (its columns take their widths from all its cells), copied into a
// document of the same print area, fonts and pictures (the copy shares the
// pictures' data: the layout reads every picture, one with both sides given
// too). With nothing floating, its lines break as in the whole document.
class TCzescDokumentu
{
public:
    TCzescDokumentu(QTextDocument &dokument, int pozycja, const QSizeF &pole, QHash<QString, QVariant> &zasoby)
    {
        FKopia.setPageSize(QSizeF(0, 0));
        FKopia.documentLayout()->setPaintDevice(dokument.documentLayout()->paintDevice());
        FKopia.setDefaultFont(dokument.defaultFont());
        FKopia.setDefaultTextOption(dokument.defaultTextOption());
        FKopia.setIndentWidth(dokument.indentWidth());
        FKopia.setUseDesignMetrics(dokument.useDesignMetrics());
        FKopia.setBaseUrl(dokument.baseUrl());
        FKopia.rootFrame()->setFrameFormat(dokument.rootFrame()->frameFormat());

        const QTextFrame *korzen = dokument.rootFrame();
        const QTextFrame *ramka = dokument.frameAt(pozycja);
        while (ramka && ramka != korzen && ramka->parentFrame() != korzen)
            ramka = ramka->parentFrame();
        if (!ramka)
            return;
        const QTextBlock blok = dokument.findBlock(pozycja);
        FOd = ramka == korzen ? blok.position() : ramka->firstPosition() - 1;
        FDo = ramka == korzen ? blok.position() + blok.length() - 1 : ramka->lastPosition() + 1;
        QTextCursor wybor(&dokument);
        wybor.setPosition(FOd);
        wybor.setPosition(FDo, QTextCursor::KeepAnchor);
        // A paragraph comes with its format and list as the last paragraph
        // of the copy; a table as its first frame.
        QTextCursor(&FKopia).insertFragment(QTextDocumentFragment(wybor));
        if (ramka == korzen) {
            FPrzesuniecie = FKopia.lastBlock().position() - FOd;
        } else {
            const QList<QTextFrame *> tabele = FKopia.rootFrame()->childFrames();
            if (tabele.isEmpty())
                return;
            FPrzesuniecie = tabele.constFirst()->firstPosition() - 1 - FOd;
        }
        // A picture held as bytes is decoded once, here: the layout would
        // decode it again each time it measures it.
        for (const DokumentRVF::MiejsceObrazu &obraz : DokumentRVF::Obrazy(FKopia)) {
            const QUrl nazwa(obraz.Format.name());
            auto it = zasoby.constFind(obraz.Format.name());
            if (it == zasoby.cend())
                it = zasoby.insert(obraz.Format.name(), dokument.resource(QTextDocument::ImageResource, nazwa));
            if (it->userType() == QMetaType::QByteArray)
                FKopia.addResource(QTextDocument::ImageResource, nazwa, QImage::fromData(it->toByteArray()));
            else if (it->isValid())
                FKopia.addResource(QTextDocument::ImageResource, nazwa, *it);
        }
        FKopia.setPageSize(pole);
        FKopia.pageCount();  // lays it out
        FGotowa = true;
    }

    // Up to where (the position after) the part reaches in the document.
    int Do() const { return FDo; }

    // Whether the picture `obraz` of the part begins a line of its paragraph
    // other than the first; nothing when the copy does not hold it as the
    // document does.
    std::optional<bool> OdNowejLinii(const DokumentRVF::MiejsceObrazu &obraz)
    {
        const int wKopii = obraz.Pozycja + FPrzesuniecie;
        if (!FGotowa || obraz.Pozycja < FOd || obraz.Pozycja >= FDo
            || FKopia.characterAt(wKopii) != QChar::ObjectReplacementCharacter)
            return std::nullopt;
        QTextCursor kursor(&FKopia);
        kursor.setPosition(wKopii + 1);
        // Less the object of a picture's frame, which the copy leaves out (it
        // matters only to a floating picture).
        QTextCharFormat wKopiiFormat = kursor.charFormat();
        QTextImageFormat format = obraz.Format;
        wKopiiFormat.clearProperty(QTextFormat::ObjectIndex);
        format.clearProperty(QTextFormat::ObjectIndex);
        if (wKopiiFormat != format)
            return std::nullopt;
        return ZaczynaLinie(FKopia, wKopii);
    }

private:
    QTextDocument FKopia;
    int FOd = 0;
    int FDo = 0;
    int FPrzesuniecie = 0;
    bool FGotowa = false;
};

// The layout gives the line before a picture that does not fit after the
// text before it the height of that picture, with its text in the middle
// of an empty band, and that band alone on a page when the picture goes on
// to the next. Such a picture gets a line break before it, as a word
// processor breaks there, so that the line before keeps the height of its
// text. Which pictures is known from each paragraph that has a picture
// after something, laid out on its own (in a table, with its whole table),
// so the document itself, whose page size is still null, is not laid out
// here. Where a frame floats, the lines beside it depend on the page: then
// the document is laid out on pages of `pole` to know them, and again from
// the first break on.
void LamaniaPrzedObrazami(QTextDocument &dokument, const QSizeF &pole)
{
    QList<DokumentRVF::MiejsceObrazu> poTekscie;
    for (const DokumentRVF::MiejsceObrazu &miejsce : DokumentRVF::Obrazy(dokument))
        if (miejsce.Pozycja > dokument.findBlock(miejsce.Pozycja).position()
            && dokument.characterAt(miejsce.Pozycja - 1) != QChar::LineSeparator)
            poTekscie.append(miejsce);
    if (poTekscie.isEmpty())
        return;
    QList<int> lamania;
    bool znane = !ZPlywajacymi(dokument);
    if (znane) {
        QHash<QString, QVariant> zasoby;  // each picture's data looked up once
        std::unique_ptr<TCzescDokumentu> czesc;
        for (const DokumentRVF::MiejsceObrazu &obraz : std::as_const(poTekscie)) {
            if (!czesc || obraz.Pozycja >= czesc->Do())
                czesc = std::make_unique<TCzescDokumentu>(dokument, obraz.Pozycja, pole, zasoby);
            const std::optional<bool> zaczyna = czesc->OdNowejLinii(obraz);
            if (!zaczyna) {
                znane = false;
                break;
            }
            if (*zaczyna)
                lamania.append(obraz.Pozycja);
        }
    }
    if (!znane) {
        lamania.clear();
        dokument.setPageSize(pole);
        dokument.pageCount();  // finishes the layout
        for (const DokumentRVF::MiejsceObrazu &obraz : std::as_const(poTekscie))
            if (ZaczynaLinie(dokument, obraz.Pozycja))
                lamania.append(obraz.Pozycja);
    }
    if (lamania.isEmpty())
        return;
    QTextCursor kursor(&dokument);
    kursor.beginEditBlock();
    // From the end, so that the positions still before stay where they were.
    for (auto it = lamania.crbegin(); it != lamania.crend(); ++it) {
        kursor.setPosition(*it);
        // In the format of the text before it (of the paragraph after a picture).
        const QTextCharFormat znaki = kursor.charFormat().isImageFormat() ? kursor.blockCharFormat() : kursor.charFormat();
        kursor.insertText(QString(QChar::LineSeparator), znaki);
    }
    kursor.endEditBlock();
}

}  // namespace

void UlozNaStronach(QTextDocument &dokument, const QSize &strona, const QMargins &marginesy)
{
    const QSizeF pole = PoleTekstu(strona, marginesy);
    if (UlozonyNaStronach(dokument, pole))
        return;
    // A layout does nothing while the page size is null; with any other it
    // lays the whole document out again at every change. So the device, the
    // pictures, the margin and the breaks before pictures are set with none,
    // and the document is laid out once, on the pages, when first asked for.
    dokument.setPageSize(QSizeF(0, 0));
    dokument.documentLayout()->setPaintDevice(UrzadzenieRaportu());
    // Text that sets no strategy of its own takes the document's.
    QFont domyslna = dokument.defaultFont();
    domyslna.setStyleStrategy(BezLigatur(domyslna.styleStrategy()));
    dokument.setDefaultFont(domyslna);
    UstalWymiaryObrazow(dokument, pole);
    dokument.setDocumentMargin(0);
    LamaniaPrzedObrazami(dokument, pole);
    if (dokument.pageSize() != pole)
        dokument.setPageSize(pole);
}

TStronyRaportu::TStronyRaportu(const QTextDocument &dokument, const QSize &strona, const QMargins &marginesy)
    : FStrona(strona)
{
    const QSizeF pole = PoleTekstu(strona, marginesy);
    FObszar = QRect(QPoint(marginesy.left(), marginesy.top()), pole.toSize());
    FUklad = &dokument;
    if (!UlozonyNaStronach(dokument, pole)) {
        FKopia.reset(dokument.clone());
        UlozNaStronach(*FKopia, strona, marginesy);
        FUklad = FKopia.get();
    }
    FLiczba = qMax(1, FUklad->pageCount());
}

TStronyRaportu::~TStronyRaportu() = default;

void TStronyRaportu::RysujTresc(QPainter &malarz, int numer) const
{
    if (numer < 1 || numer > FLiczba)
        return;
    const QRectF strona(0, qreal(numer - 1) * FObszar.height(), FObszar.width(), FObszar.height());
    malarz.save();
    malarz.translate(FObszar.topLeft());
    malarz.setClipRect(QRectF(QPointF(0, 0), strona.size()));
    malarz.translate(0, -strona.top());
    QAbstractTextDocumentLayout::PaintContext kontekst;
    // The layout draws a line that only touches the page's edge too: the
    // page's text is asked for a hair inside its edges, so a PDF holds no
    // text of the neighbouring pages.
    kontekst.clip = strona.adjusted(0, 0.25, 0, -0.25);
    kontekst.palette.setColor(QPalette::Text, Qt::black);
    FUklad->documentLayout()->draw(&malarz, kontekst);
    malarz.restore();
}

QSize StronaUrzadzenia(const QPagedPaintDevice &urzadzenie)
{
    return urzadzenie.pageLayout().fullRectPixels(JednostkiNaCal).size();
}

bool RysujStrony(QPagedPaintDevice &urzadzenie, const TStronyRaportu &strony, int od, int do_,
                 const DekoracjaStrony &dekoracja, bool podglad)
{
    od = qMax(1, od);
    do_ = qMin(strony.LiczbaStron(), do_);
    QPainter malarz;
    if (!malarz.begin(&urzadzenie))
        return false;
    // Report units onto the device's own dots.
    malarz.scale(urzadzenie.logicalDpiX() / qreal(JednostkiNaCal), urzadzenie.logicalDpiY() / qreal(JednostkiNaCal));
    bool dobrze = true;
    for (int numer = od; numer <= do_; ++numer) {
        if (numer > od && !urzadzenie.newPage()) {
            dobrze = false;
            break;
        }
        strony.RysujTresc(malarz, numer);
        if (dekoracja)
            dekoracja(malarz, numer, strony.LiczbaStron(), strony.ObszarDruku(), podglad);
    }
    return malarz.end() && dobrze;
}

namespace {

// One PDF page's decoration: rules, footer texts and header text.
void DekoracjaPDF(QPainter &malarz, int numer, int liczba, const QRect &obszar, const QMargins &marginesy,
                  const BX_UstawieniaPDF &u)
{
    const int L = obszar.left(), T = obszar.top(), W = obszar.width(), H = obszar.height();
    const int B = marginesy.bottom();
    const bool tytulowa = u.JestStronaTytulowa && numer == 1;
    malarz.save();
    malarz.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    if (!tytulowa) {
        malarz.drawLine(L, T + H + 5, L + W, T + H + 5);
        if (!u.NaglowekStrony.isEmpty())
            malarz.drawLine(L, T - 2, L + W, T - 2);
    }
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setPointSize(8);
    malarz.setFont(CzcionkaWJednostkach(czcionka, malarz));
    if (!tytulowa) {
        const QRect stopka(L, T + H + 7, W, B - 7);
        malarz.drawText(stopka, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                        QStringLiteral("-- Strona %1 z %2 --").arg(numer).arg(liczba));
        malarz.drawText(stopka, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        QStringLiteral("Wydruk z programu ") + u.NazwaProgramu + QStringLiteral(" [")
                            + u.AdresProducenta + QLatin1Char(']'));
    }
    if (!u.NaglowekStrony.isEmpty())
        malarz.drawText(QRect(L, T - 15, W, 15), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                        u.NaglowekStrony);
    malarz.restore();
}

}  // namespace

QByteArray UtworzPDF(const QTextDocument &dokument, const BX_UstawieniaPDF &ustawienia, int *liczbaStron)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    if (!bufor.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&bufor);
        pdf.setCreator(ustawienia.NazwaProgramu);
        pdf.setTitle(ustawienia.Tytul);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      ustawienia.Poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        const QMargins marginesy = ustawienia.Marginesy.WJednostkach();
        TStronyRaportu strony(dokument, StronaUrzadzenia(pdf), marginesy);
        if (liczbaStron)
            *liczbaStron = strony.LiczbaStron();
        const bool dobrze = RysujStrony(
            pdf, strony, 1, strony.LiczbaStron(),
            [&](QPainter &malarz, int numer, int liczba, const QRect &obszar, bool) {
                DekoracjaPDF(malarz, numer, liczba, obszar, marginesy, ustawienia);
            },
            false);
        if (!dobrze)
            return {};
    }
    return bajty;
}

bool EksportPDF(const QTextDocument &dokument, const QString &plik, const BX_UstawieniaPDF &ustawienia,
                QString *blad)
{
    const QByteArray bajty = UtworzPDF(dokument, ustawienia);
    if (bajty.isEmpty()) {
        if (blad)
            *blad = QStringLiteral("nie udało się utworzyć dokumentu PDF");
        return false;
    }
    return ZapiszPlikAtomowo(plik, bajty, blad);
}
