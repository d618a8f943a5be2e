#pragma once
// Choosing a main-menu entry the way a person does: a click on the menu's
// title in the menu bar, then a click on the entry in the menu that opens.
// A header only: the shared test library links no Qt Widgets.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>

// `menu`: the menu's object name; `pozycja`: the entry's object name. False
// when the menu or the entry is not there to be clicked (hidden, disabled).
inline bool WybierzZMenu(QMainWindow *okno, const QString &menu, const QString &pozycja)
{
    QMenuBar *pasek = okno->menuBar();
    auto *lista = okno->findChild<QMenu *>(menu);
    if (!pasek || !lista || !pasek->isVisible())
        return false;
    QAction *tytul = lista->menuAction();
    const QRect miejsce = pasek->actionGeometry(tytul);
    if (!tytul->isVisible() || miejsce.isEmpty())
        return false;
    QTest::mouseClick(pasek, Qt::LeftButton, {}, miejsce.center());
    if (!QTest::qWaitFor([lista] { return lista->isVisible(); }, 2000))
        return false;
    QAction *wpis = nullptr;
    for (QAction *a : lista->actions())
        if (a->objectName() == pozycja)
            wpis = a;
    const QRect miejsceWpisu = wpis ? lista->actionGeometry(wpis) : QRect();
    if (!wpis || !wpis->isVisible() || !wpis->isEnabled() || miejsceWpisu.isEmpty()) {
        lista->close();
        return false;
    }
    QTest::mouseClick(lista, Qt::LeftButton, {}, miejsceWpisu.center());
    return true;
}

