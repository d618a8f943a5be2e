/*
 * Sizes a window to a wanted size but never below what its contents need, then centres it on its
 * screen.
 */
#include "settings/RozmiarOkna.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void UstawRozmiarOkna(QWidget *okno, QSize rozmiar, bool staly)
{
    QSize minimum = okno->minimumSizeHint();
    if (okno->layout())
        minimum = minimum.expandedTo(okno->layout()->totalMinimumSize());
    // For example, a wanted 504×354 with a minimum of 560×300 gives 560×354.
    const QSize wlasciwy = rozmiar.expandedTo(minimum);
    if (staly) {
        okno->setFixedSize(wlasciwy);
    } else {
        okno->setMinimumSize(minimum);
        okno->resize(wlasciwy);
    }
    WysrodkujOkno(okno);
}

void WysrodkujOkno(QWidget *okno)
{
    // Falls back to the primary screen when the window has none yet; with no screen at all, the
    // window is not moved.
    const QScreen *ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (ekran)
        okno->move(ekran->availableGeometry().center() - okno->rect().center());
}
