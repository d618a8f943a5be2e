// TRVRuler: the ruler above the editor.
#include "editor/Linijka.h"

#include "editor/RichViewEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>

namespace {
// The ruler's height in pixels; sizeHint pairs it with a width of 200, and the fixed size policy
// keeps it.
constexpr int kWysokosc = 22;
// How far in pixels, either side, a press may land from a marker and still grab it: a press at 103
// grabs a marker at 100, one at 106 does not.
constexpr qreal kChwyt = 5;

// A triangle 10 pixels wide with its base at y and its tip 5 pixels below (wDol) or above. The
// first-line marker hangs from the top edge, and the other two stand on the bottom edge.
void Trojkat(QPainter &p, qreal x, qreal y, bool wDol)
{
    const qreal d = wDol ? 5 : -5;
    const QPointF punkty[] = {{x - 5, y}, {x + 5, y}, {x, y + d}};
    p.drawPolygon(punkty, 3);
}
}  // namespace

TRVRuler::TRVRuler(TRichViewEdit *edytor, QWidget *parent) : QWidget(parent), FEdytor(edytor)
{
    setObjectName(QStringLiteral("RVRuler1"));
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(QStringLiteral("Przeciągnij znaczniki, aby zmienić wcięcia akapitu"));
    // The ruler repaints whenever the caret moves, the text changes or the view scrolls sideways,
    // since each can move the markers.
    const auto odswiez = [this] { update(); };
    connect(edytor, &QTextEdit::cursorPositionChanged, this, odswiez);
    connect(edytor, &QTextEdit::textChanged, this, odswiez);
    connect(edytor->horizontalScrollBar(), &QScrollBar::valueChanged, this, odswiez);
    // Resizing the editor's viewport changes the text area's width, so its resize events are
    // watched too.
    edytor->viewport()->installEventFilter(this);
}

QSize TRVRuler::sizeHint() const
{
    return QSize(200, kWysokosc);
}

bool TRVRuler::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Only resizes are acted on; each event is still passed on unchanged.
    if (zdarzenie->type() == QEvent::Resize)
        update();
    return QWidget::eventFilter(obiekt, zdarzenie);
}

TRVRuler::Uklad TRVRuler::Oblicz() const
{
    // The layout is computed afresh on each paint and press rather than kept, so it always follows
    // the current caret and layout.
    Uklad u;
    const QTextBlock blok = FEdytor->textCursor().block();
    const QTextBlockFormat format = blok.blockFormat();
    auto *uklad = FEdytor->document()->documentLayout();
    // The gap from the ruler's left edge to the viewport's left edge, less the horizontal scroll.
    // With the viewport 4 pixels to the right and a scroll of 30, this gives −26, so a document x
    // of 100 is drawn at 74.
    const qreal przesuniecie = FEdytor->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x()
        - FEdytor->horizontalScrollBar()->value();
    const QTextTable *wTabeli = FEdytor->Tabela();
    const QTextLayout *linie = blok.layout();
    if (wTabeli && linie && linie->lineCount() > 0) {
        // In a cell: the cell's text area.
        const QRectF obszar = uklad->blockBoundingRect(blok);
        u.Lewa = obszar.left() + przesuniecie;
        const QTextLine pierwsza = linie->lineAt(0);
        // In a cell the right edge is estimated from the first line: its x plus its width plus the
        // paragraph's right margin.
        u.Prawa = u.Lewa + pierwsza.x() + pierwsza.width() + format.rightMargin();
    } else {
        // Elsewhere the page's text area, taken from the document's frame:
        // the layout of an empty paragraph right after a table lies outside
        // the page and would hide the ruler.
        const QTextFrame *strona = FEdytor->document()->rootFrame();
        const QTextFrameFormat ramka = strona->frameFormat();
        const QRectF obszar = uklad->frameBoundingRect(const_cast<QTextFrame *>(strona));
        const qreal brzeg = ramka.border() + ramka.padding();
        u.Lewa = obszar.left() + ramka.leftMargin() + brzeg + przesuniecie;
        u.Prawa = obszar.right() - ramka.rightMargin() - brzeg + przesuniecie;
    }
    // The indents are relative: the left margin counts from the area's left edge, the text indent
    // from the left indent (negative for a hanging first line), and the right margin from the
    // right edge.
    u.WciecieZLewej = u.Lewa + format.leftMargin();
    u.WciecieWiersza = u.WciecieZLewej + format.textIndent();
    u.WciecieZPrawej = u.Prawa - format.rightMargin();

    if (QTextTable *tabela = FEdytor->Tabela()) {
        for (int k = 1; k < tabela->columns(); ++k) {
            const QTextTableCell komorka = tabela->cellAt(0, k);
            // Column markers come from row 0; a column that a merged cell covers there returns a
            // cell starting elsewhere and gets no marker.
            if (komorka.column() == k)
                u.Kolumny.append(uklad->blockBoundingRect(komorka.firstCursorPosition().block()).left()
                                 - tabela->format().cellPadding() + przesuniecie);
        }
    }
    return u;
}

void TRVRuler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const Uklad u = Oblicz();
    // The text area is a base-coloured strip, inset 3 pixels at the top and bottom.
    p.fillRect(QRectF(u.Lewa, 3, u.Prawa - u.Lewa, height() - 6), palette().base());

    // A tick every quarter of a centimetre, the number at every centimetre.
    const qreal cm = logicalDpiX() / 2.54;
    QFont male = font();
    // The numbers use a font 2 points smaller, but never below 6 points.
    male.setPointSizeF(std::max(6.0, male.pointSizeF() - 2));
    p.setFont(male);
    p.setPen(palette().text().color());
    // i counts quarter centimetres from the left edge. Every fourth draws the centimetre number i
    // / 4, odd ones a 2-pixel tick and the rest a 6-pixel tick; at 96 dpi a quarter is about 9.4
    // pixels.
    for (int i = 1; u.Lewa + i * cm / 4 < u.Prawa; ++i) {
        const qreal x = u.Lewa + i * cm / 4;
        if (i % 4 == 0)
            p.drawText(QRectF(x - 10, 3, 20, height() - 6), Qt::AlignCenter, QString::number(i / 4));
        else
            p.drawLine(QPointF(x, height() / 2.0 - (i % 2 ? 1 : 3)), QPointF(x, height() / 2.0 + (i % 2 ? 1 : 3)));
    }

    p.setPen(palette().dark().color());
    p.setBrush(palette().mid());
    for (qreal x : u.Kolumny)
        p.drawRect(QRectF(x - 3, 3, 6, height() - 6));

    p.setBrush(palette().button());
    // The marker being dragged is drawn at the mouse's x until release, when the paragraph itself
    // changes.
    const auto pozycja = [this](Znacznik z, qreal x) { return FPrzeciagany == z ? FX : x; };
    Trojkat(p, pozycja(Znacznik::Pierwszy, u.WciecieWiersza), 0, true);
    Trojkat(p, pozycja(Znacznik::Lewy, u.WciecieZLewej), height() - 1, false);
    Trojkat(p, pozycja(Znacznik::Prawy, u.WciecieZPrawej), height() - 1, false);
}

void TRVRuler::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF punkt = e->position();
    const Uklad u = Oblicz();
    FX = punkt.x();
    // The upper half grabs only the first-line marker, and the lower half the left or right
    // marker. When both are in reach, left wins.
    const bool gora = punkt.y() < height() / 2.0;
    if (gora && std::abs(punkt.x() - u.WciecieWiersza) <= kChwyt)
        FPrzeciagany = Znacznik::Pierwszy;
    else if (!gora && std::abs(punkt.x() - u.WciecieZLewej) <= kChwyt)
        FPrzeciagany = Znacznik::Lewy;
    else if (!gora && std::abs(punkt.x() - u.WciecieZPrawej) <= kChwyt)
        FPrzeciagany = Znacznik::Prawy;
    update();
}

void TRVRuler::mouseMoveEvent(QMouseEvent *e)
{
    if (FPrzeciagany == Znacznik::Brak)
        return;
    FX = e->position().x();
    update();
}

void TRVRuler::mouseReleaseEvent(QMouseEvent *e)
{
    if (FPrzeciagany == Znacznik::Brak)
        return;
    // Zastosuj reads FPrzeciagany, so it is cleared only afterwards.
    Zastosuj(e->position().x());
    FPrzeciagany = Znacznik::Brak;
    update();
}

void TRVRuler::Zastosuj(qreal x)
{
    // The caret paragraph's layout provides the limits for all selected paragraphs that
    // ZmienAkapity visits.
    const Uklad u = Oblicz();
    const Znacznik znacznik = FPrzeciagany;
    // The caret paragraph's left margin before the drag, used to keep the first line in place.
    const qreal staryLewy = u.WciecieZLewej - u.Lewa;
    FEdytor->ZmienAkapity([&](QTextBlockFormat &format) {
        switch (znacznik) {
        case Znacznik::Pierwszy:
            // The first line cannot go left of the text area. Its indent counts from the left
            // indent, so dropping 20 pixels left of it gives −20.
            format.setTextIndent(std::max(x, u.Lewa) - u.WciecieZLewej);
            break;
        case Znacznik::Lewy: {
            // The left margin stays between 0 and 10 pixels short of the right indent. With Lewa
            // 50 and the right indent at 450 the most is 390, so a drop at 500 gives 390.
            const qreal lewy = std::clamp<qreal>(x - u.Lewa, 0, std::max<qreal>(0, u.WciecieZPrawej - u.Lewa - 10));
            format.setLeftMargin(lewy);
            // The first line stays where it was.
            format.setTextIndent(format.textIndent() + staryLewy - lewy);
            break;
        }
        case Znacznik::Prawy:
            // The right margin is the distance from the right edge to the drop point, kept between
            // 0 and 10 pixels short of the left indent.
            format.setRightMargin(std::clamp<qreal>(u.Prawa - x, 0, std::max<qreal>(0, u.Prawa - u.WciecieZLewej - 10)));
            break;
        case Znacznik::Brak:
            break;
        }
    });
}
