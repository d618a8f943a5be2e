#pragma once
// Driving modal windows in tests: act on the window as soon as it shows,
// then make sure it is closed, so a failing check never leaves a test hanging.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Acts on the modal window of type W showing now, if any, and closes it.
template <class W>
void DzialajNaOknie(const std::function<void(W *)> &dzialanie, bool *bylo)
{
    auto *okno = qobject_cast<W *>(QApplication::activeModalWidget());
    if (bylo)
        *bylo = okno != nullptr;
    if (!okno)
        return;
    dzialanie(okno);
    if (okno->isVisible())
        okno->reject();
}

// Acts on the modal window of type W that the next call shows; `bylo`, when
// given, tells whether such a window showed.
template <class W>
void NaOknie(std::function<void(W *)> dzialanie, bool *bylo = nullptr)
{
    QTimer::singleShot(0, [dzialanie, bylo] { DzialajNaOknie<W>(dzialanie, bylo); });
}

// Acts on the modal window of type W as soon as one shows, within `ms`
// milliseconds: for windows that show after an answer from the network
// rather than from the call that follows. `bylo`, when given, tells whether
// it showed.
template <class W>
void NaOknieGdyPokaze(std::function<void(W *)> dzialanie, bool *bylo = nullptr, int ms = 10000)
{
    auto *zegar = new QTimer;
    auto pozostalo = std::make_shared<int>(ms / 20);
    QObject::connect(zegar, &QTimer::timeout, [zegar, dzialanie, bylo, pozostalo] {
        if (!qobject_cast<W *>(QApplication::activeModalWidget()) && --*pozostalo > 0)
            return;
        zegar->stop();
        zegar->deleteLater();
        DzialajNaOknie<W>(dzialanie, bylo);
    });
    zegar->start(20);
}

// Types the text key by key into `widget` (Polish letters included).
inline void PiszZnaki(QWidget *widget, const QString &tekst)
{
    for (const QChar znak : tekst)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// Types the text into the widget that has the focus, as the keyboard does.
inline void PiszWFokusie(const QString &tekst) { PiszZnaki(QApplication::focusWidget(), tekst); }

// Presses a key in the widget that has the focus.
inline void KlawiszWFokusie(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), klawisz, mod);
}

// Clicks a control that the user can see and use. A check box takes clicks
// on its box and caption only, at its left.
inline void KliknijKontrolke(QWidget *w)
{
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    const bool znak = qobject_cast<QCheckBox *>(w) != nullptr;
    QTest::mouseClick(w, Qt::LeftButton, {}, znak ? QPoint(6, w->height() / 2) : QPoint());
}
