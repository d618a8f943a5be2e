#pragma once
// Driving modal windows in tests: act on the window as soon as it shows,
// then make sure it is closed, so a failing check never leaves a test hanging.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Acts on the modal window of type W that the next call shows; `bylo`, when
// given, tells whether such a window showed.
template <class W>
void NaOknie(std::function<void(W *)> dzialanie, bool *bylo = nullptr)
{
    QTimer::singleShot(0, [dzialanie, bylo] {
        auto *okno = qobject_cast<W *>(QApplication::activeModalWidget());
        if (bylo)
            *bylo = okno != nullptr;
        if (!okno)
            return;
        dzialanie(okno);
        if (okno->isVisible())
            okno->reject();
    });
}
