/*
 * Draws a grid of Kolumn by Wierszy fields with a caption strip below, tracks how many rows and
 * columns the pointer or arrow keys have swept, and emits Wybrano with that size on release or
 * Enter. Each change of size goes through Ustaw, which clamps and repaints. Menu puts a fresh grid
 * in a drop-down that resets and focuses it on opening and calls `wstaw` only for a size of at
 * least one by one.
 */
#include "editor/SiatkaTabeli.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidgetAction>

#include <algorithm>

namespace {
// Side of one field in pixels; each field is drawn 2 pixels smaller so gaps show between
// neighbours.
constexpr int kPole = 18;
// Height of the caption strip under the fields.
constexpr int kNapis = 22;
}  // namespace

TSiatkaTabeli::TSiatkaTabeli(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SiatkaTabeli"));
    setMouseTracking(true);
    // Strong focus lets the arrow keys and Enter reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

QSize TSiatkaTabeli::sizeHint() const
{
    // The +1 leaves room for the right outline of the last field: 10 columns give a width of 181.
    return QSize(Kolumn * kPole + 1, Wierszy * kPole + kNapis);
}

void TSiatkaTabeli::Zeruj()
{
    Ustaw(0, 0);
}

void TSiatkaTabeli::Ustaw(int wiersze, int kolumny)
{
    // Clamping keeps arrow keys within the grid; Up from row 1 gives 0, which shows the cancel
    // caption.
    FWiersze = std::clamp(wiersze, 0, int(Wierszy));
    FKolumny = std::clamp(kolumny, 0, int(Kolumn));
    update();
}

void TSiatkaTabeli::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    for (int w = 0; w < Wierszy; ++w) {
        for (int k = 0; k < Kolumn; ++k) {
            const QRect pole(k * kPole + 1, w * kPole + 1, kPole - 2, kPole - 2);
            p.fillRect(pole, w < FWiersze && k < FKolumny ? palette().highlight() : palette().base());
            p.setPen(palette().mid().color());
            p.drawRect(pole);
        }
    }
    p.setPen(palette().text().color());
    const QString napis = FWiersze > 0 && FKolumny > 0
        ? QStringLiteral("Tabela %1 x %2").arg(FKolumny).arg(FWiersze)
        : QStringLiteral("Anuluj");
    p.drawText(QRect(0, Wierszy * kPole, width(), kNapis), Qt::AlignCenter, napis);
}

void TSiatkaTabeli::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint punkt = e->position().toPoint();
    // Over the caption strip or outside the widget the size drops to zero, so a release there
    // cancels.
    if (punkt.y() >= Wierszy * kPole || !rect().contains(punkt))
        Ustaw(0, 0);
    else
        Ustaw(punkt.y() / kPole + 1, punkt.x() / kPole + 1);
}

void TSiatkaTabeli::mouseReleaseEvent(QMouseEvent *e)
{
    mouseMoveEvent(e);
    Q_EMIT Wybrano(FWiersze, FKolumny);
}

void TSiatkaTabeli::keyPressEvent(QKeyEvent *e)
{
    // Starting from at least 1 by 1, the first Right press on a zeroed grid gives 1 row and 2
    // columns.
    const int w = std::max(FWiersze, 1);
    const int k = std::max(FKolumny, 1);
    switch (e->key()) {
    case Qt::Key_Right:
        Ustaw(w, k + 1);
        break;
    case Qt::Key_Left:
        Ustaw(w, k - 1);
        break;
    case Qt::Key_Down:
        Ustaw(w + 1, k);
        break;
    case Qt::Key_Up:
        Ustaw(w - 1, k);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT Wybrano(FWiersze, FKolumny);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

QMenu *TSiatkaTabeli::Menu(QWidget *rodzic, const std::function<void(int, int)> &wstaw)
{
    auto *menu = new QMenu(rodzic);
    menu->setObjectName(QStringLiteral("pmFakeDropDown"));
    auto *siatka = new TSiatkaTabeli(menu);
    auto *pozycja = new QWidgetAction(menu);
    pozycja->setDefaultWidget(siatka);
    menu->addAction(pozycja);
    connect(menu, &QMenu::aboutToShow, siatka, [siatka] {
        siatka->Zeruj();
        // Focus is set on the next event-loop pass, after the menu has shown, so the grid gets the
        // keys.
        QTimer::singleShot(0, siatka, [siatka] { siatka->setFocus(); });
    });
    connect(siatka, &TSiatkaTabeli::Wybrano, menu, [menu, wstaw](int wiersze, int kolumny) {
        menu->close();
        // A zero size only closes the menu.
        if (wiersze > 0 && kolumny > 0)
            wstaw(wiersze, kolumny);
    });
    return menu;
}
