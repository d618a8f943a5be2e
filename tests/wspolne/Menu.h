#pragma once
// Choosing a main-menu entry the way a person does: a click on the menu's
// title in the menu bar, then a click on the entry in the menu that opens.

#include <QString>

class QMainWindow;

// `menu`: the menu's object name; `pozycja`: the entry's object name. False
// when the menu or the entry is not there to be clicked (hidden, disabled).
bool WybierzZMenu(QMainWindow *okno, const QString &menu, const QString &pozycja);
