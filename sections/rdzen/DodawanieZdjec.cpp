/*
 * Converts each photo of a batch as a task on the object's own thread pool, and every task posts
 * its result back to this object's thread as a queued call to Skonczone, so all bookkeeping
 * happens there. FWyniki holds one optional per photo, empty until that photo is done, and
 * FNastepny is the first photo not yet handed over. Postep counts completions in any order,
 * Przygotowane follows the batch order, and Koniec comes after the last one.
 */
#include "sections/rdzen/DodawanieZdjec.h"

#include "store/GaleriaZdjec.h"

#include <QThread>

TDodawanieZdjec::TDodawanieZdjec(const QString &katalogGalerii, int watki, QObject *parent)
    : QObject(parent), FKatalog(katalogGalerii)
{
    // Zero or a negative count means one thread per core, and never fewer than one.
    FPula.setMaxThreadCount(watki > 0 ? watki : qMax(1, QThread::idealThreadCount()));
}

TDodawanieZdjec::~TDodawanieZdjec()
{
    // Results posted until now die with this object.
    FPula.waitForDone();
}

void TDodawanieZdjec::Start(const QList<ZdjecieDoDodania> &zdjecia)
{
    if (FTrwa)
        return;
    FZdjecia = zdjecia;
    FWyniki = QList<std::optional<bool>>(zdjecia.size());
    FBledy = QStringList(zdjecia.size());
    FGotowe = 0;
    FNastepny = 0;
    if (zdjecia.isEmpty()) {
        Q_EMIT Koniec();
        return;
    }
    FTrwa = true;
    // The pool starts them in this order, so the first photos are done first.
    for (int i = 0; i < zdjecia.size(); ++i) {
        const ZdjecieDoDodania zdjecie = zdjecia.at(i);
        const QString katalog = FKatalog;
        FPula.start([this, i, zdjecie, katalog] {
            QString blad;
            const bool udane = PrzygotujZdjecieGalerii(zdjecie.Zrodlo, katalog, zdjecie.Serwer, &blad);
            QMetaObject::invokeMethod(
                this, [this, i, udane, blad] { Skonczone(i, udane, blad); }, Qt::QueuedConnection);
        });
    }
}

void TDodawanieZdjec::Skonczone(int indeks, bool udane, const QString &blad)
{
    FWyniki[indeks] = udane;
    FBledy[indeks] = blad;
    ++FGotowe;
    Q_EMIT Postep(FGotowe, int(FZdjecia.size()));
    // Hands over each finished photo from FNastepny on, up to the first unfinished one. If photo 2
    // finishes before 0 and 1, it is held until both are done, and then 0, 1 and 2 go out
    // together.
    while (FNastepny < FWyniki.size() && FWyniki.at(FNastepny).has_value()) {
        const int i = FNastepny++;
        Q_EMIT Przygotowane(i, *FWyniki.at(i));
    }
    if (FGotowe == FZdjecia.size()) {
        FTrwa = false;
        Q_EMIT Koniec();
    }
}
