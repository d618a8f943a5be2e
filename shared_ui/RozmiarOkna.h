#pragma once

#include <QSize>

class QWidget;

// Gives a window its starting size, grown to what its layout needs so that
// no text is cut, and puts it in the middle of the screen. `staly`: the user
// cannot change the size.
void UstawRozmiarOkna(QWidget *okno, QSize rozmiar, bool staly);

// Puts the window in the middle of its screen's free area.
void WysrodkujOkno(QWidget *okno);
