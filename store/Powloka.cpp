/*
 * Routes every "open with the default application" request through one replaceable Powloka object,
 * which by default is a desktop one defined here. OtworzPlik and OtworzAdres turn their text into
 * a QUrl and pass it to whichever object is current. UstawPowloke swaps that object and returns
 * the previous one. When a failure callback is given, the desktop object starts xdg-open itself so
 * that the opener's exit status can be seen; otherwise it leaves the work to QDesktopServices.
 */
#include "store/Powloka.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {

class PowlokaPulpitu final : public Powloka
{
public:
    bool Otworz(const QUrl &adres, std::function<void()> nieudane) override
    {
        // The desktop's opener (the one Qt starts too) tells by its exit
        // status whether anything could open the address; Qt does not wait
        // for it. It is waited for here on the event loop.
        const QString otwieracz = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        // With no callback, or no xdg-open on the path, Qt opens the address, and the result only
        // tells whether the request could be handed over.
        if (!nieudane || otwieracz.isEmpty())
            return QDesktopServices::openUrl(adres);
        // The process has no parent; one of the two handlers below deletes it with deleteLater.
        auto *proces = new QProcess;
        proces->setProgram(otwieracz);
        // Local files go to the opener as plain paths, other addresses in encoded form.
        proces->setArguments({adres.isLocalFile() ? adres.toLocalFile() : adres.toString(QUrl::FullyEncoded)});
        proces->setStandardInputFile(QProcess::nullDevice());
        proces->setStandardOutputFile(QProcess::nullDevice());
        proces->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(proces, &QProcess::finished, proces,
                         [proces, nieudane](int kod, QProcess::ExitStatus stan) {
                             proces->deleteLater();
                             if (stan != QProcess::NormalExit || kod != 0)
                                 nieudane();
                         });
        QObject::connect(proces, &QProcess::errorOccurred, proces, [proces, nieudane](QProcess::ProcessError blad) {
            // A crash also emits finished, which already reports it. Only a failed start gets no
            // finished signal, so this filter keeps nieudane from running twice.
            if (blad != QProcess::FailedToStart)
                return;
            proces->deleteLater();
            nieudane();
        });
        proces->start();
        // True as soon as the start is requested; a later failure shows only through nieudane.
        return true;
    }
};

PowlokaPulpitu pulpit;
Powloka *biezaca = &pulpit;

}  // namespace

Powloka &powloka() { return *biezaca; }

Powloka *UstawPowloke(Powloka *p)
{
    Powloka *poprzednia = biezaca;
    biezaca = p ? p : &pulpit;
    return poprzednia;
}

bool OtworzPlik(const QString &sciezka, std::function<void()> nieudane)
{
    return powloka().Otworz(QUrl::fromLocalFile(sciezka), std::move(nieudane));
}

bool OtworzAdres(const QString &adres, std::function<void()> nieudane)
{
    return powloka().Otworz(QUrl::fromUserInput(adres), std::move(nieudane));
}
