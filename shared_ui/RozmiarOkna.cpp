#include "shared_ui/RozmiarOkna.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void UstawRozmiarOkna(QWidget *okno, QSize rozmiar, bool staly)
{
    QSize minimum = okno->minimumSizeHint();
    if (okno->layout())
        minimum = minimum.expandedTo(okno->layout()->totalMinimumSize());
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
    const QScreen *ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    // With its frame, once the window has one (a window not yet shown has
    // none: its own rectangle is centred).
    QRect ramka = okno->frameGeometry();
    ramka.moveCenter(ekran->availableGeometry().center());
    okno->move(ramka.topLeft());
}
