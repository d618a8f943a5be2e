/*
 * Lays out tool bars in numbered rows: bars sit left to right at their size hints, a change of row
 * number starts a new line, and a bar that would pass the right edge wraps. Uloz does the placing
 * for both heightForWidth, which only measures, and setGeometry, which moves the items, so the
 * reported height comes from the same arrangement that is applied. FElementy and FWiersze are
 * parallel lists that every add and take keep the same length.
 */
#include "editor/UkladPaskow.h"

#include <QWidget>

#include <algorithm>

TUkladPaskow::TUkladPaskow()
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(2);
}

TUkladPaskow::~TUkladPaskow()
{
    // Deleting a QWidgetItem leaves its widget alive; the bars stay children of the managed
    // widget.
    while (QLayoutItem *element = takeAt(0))
        delete element;
}

void TUkladPaskow::DodajPasek(QWidget *pasek, int wiersz)
{
    addChildWidget(pasek);
    FElementy.append(new QWidgetItem(pasek));
    FWiersze.append(wiersz);
    invalidate();
}

void TUkladPaskow::addItem(QLayoutItem *element)
{
    FElementy.append(element);
    // Items added through the generic QLayout path join the last row; the first one goes to row 0.
    FWiersze.append(FWiersze.isEmpty() ? 0 : FWiersze.last());
}

int TUkladPaskow::count() const
{
    return int(FElementy.size());
}

QLayoutItem *TUkladPaskow::itemAt(int indeks) const
{
    // QList::value gives null for an index out of range, which ends QLayout's iteration over
    // items.
    return FElementy.value(indeks);
}

QLayoutItem *TUkladPaskow::takeAt(int indeks)
{
    if (indeks < 0 || indeks >= FElementy.size())
        return nullptr;
    // Both lists lose the same index so every remaining item keeps its row.
    FWiersze.removeAt(indeks);
    return FElementy.takeAt(indeks);
}

Qt::Orientations TUkladPaskow::expandingDirections() const
{
    // Bars never stretch; they keep their size hints.
    return {};
}

bool TUkladPaskow::hasHeightForWidth() const
{
    return true;
}

int TUkladPaskow::heightForWidth(int szerokosc) const
{
    // Measures with a zero-height area without moving anything.
    return Uloz(QRect(0, 0, szerokosc, 0), false);
}

QSize TUkladPaskow::minimumSize() const
{
    // As narrow as the widest bar: then every bar has a line of its own.
    QSize rozmiar;
    for (const QLayoutItem *element : FElementy)
        rozmiar = rozmiar.expandedTo(element->sizeHint());
    const QMargins m = contentsMargins();
    return rozmiar + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TUkladPaskow::sizeHint() const
{
    // With the width of the widest row on one line, no row has to wrap.
    const int szerokosc = SzerokoscJednejLinii();
    return QSize(szerokosc, heightForWidth(szerokosc));
}

int TUkladPaskow::SzerokoscJednejLinii() const
{
    int najszerszy = 0;
    int szerokosc = 0;
    for (qsizetype i = 0; i < FElementy.size(); ++i) {
        if (i > 0 && FWiersze.at(i) != FWiersze.at(i - 1))
            szerokosc = 0;
        // Spacing counts only between bars: bars 100 and 60 wide with spacing 2 give 162.
        szerokosc += FElementy.at(i)->sizeHint().width() + (szerokosc > 0 ? spacing() : 0);
        najszerszy = std::max(najszerszy, szerokosc);
    }
    const QMargins m = contentsMargins();
    return najszerszy + m.left() + m.right();
}

void TUkladPaskow::setGeometry(const QRect &obszar)
{
    QLayout::setGeometry(obszar);
    Uloz(obszar, true);
}

int TUkladPaskow::Uloz(const QRect &obszar, bool naprawde) const
{
    const QRect wnetrze = obszar.marginsRemoved(contentsMargins());
    int x = wnetrze.x();
    int y = wnetrze.y();
    int wysokoscLinii = 0;
    for (qsizetype i = 0; i < FElementy.size(); ++i) {
        QLayoutItem *element = FElementy.at(i);
        const QSize rozmiar = element->sizeHint();
        const bool nowyWiersz = i > 0 && FWiersze.at(i) != FWiersze.at(i - 1);
        // The first bar of a line never wraps, so a bar wider than the area does not leave an
        // empty line above it.
        if (nowyWiersz || (x > wnetrze.x() && x + rozmiar.width() > wnetrze.right() + 1)) {
            x = wnetrze.x();
            y += wysokoscLinii + spacing();
            wysokoscLinii = 0;
        }
        if (naprawde)
            element->setGeometry(QRect(QPoint(x, y), rozmiar));
        x += rozmiar.width() + spacing();
        wysokoscLinii = std::max(wysokoscLinii, rozmiar.height());
    }
    return y + wysokoscLinii - obszar.y() + contentsMargins().bottom();
}
