/*
 * Paints a section title band; the title is kept in FTytul and mirrored as the accessible name.
 */
#include "sections/PasekSekcji.h"

#include <QLinearGradient>
#include <QPainter>

TPasekSekcji::TPasekSekcji(const QString &tytul, QWidget *parent) : QWidget(parent), FTytul(tytul)
{
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(19);
    czcionka.setBold(true);
    setFont(czcionka);
    setAccessibleName(tytul);
}

void TPasekSekcji::UstawTytul(const QString &tytul)
{
    FTytul = tytul;
    setAccessibleName(tytul);
    // update() schedules a repaint so the new title is drawn.
    update();
}

QSize TPasekSekcji::sizeHint() const
{
    // 41 pixels high; 200 is only the preferred width, and layouts can widen it.
    return QSize(200, 41);
}

void TPasekSekcji::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, QColor(217, 217, 255));
    g.setColorAt(1, QColor(157, 168, 244));
    p.fillRect(rect(), g);
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, FTytul);
}
