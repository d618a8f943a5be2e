/*
 * Fetches one picture over the network and reports it exactly once. The constructor starts the GET
 * and arms two guards: a size check on download progress and one overall timer. Every outcome,
 * whether a normal end or an abort by either guard, arrives at Zakoncz. Zakoncz reads the reply
 * once, releases it and emits Gotowe with either the bytes or a reason. Przerwij detaches and
 * aborts the reply so that Gotowe never follows. The reply is held in a QPointer, so a reply
 * deleted elsewhere reads as null.
 */
#include "editor/PobieranieObrazu.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

TPobieranieObrazu::TPobieranieObrazu(QNetworkAccessManager *siec, const QUrl &adres, int limitMs, QObject *parent)
    : QObject(parent), FAdres(adres)
{
    const QString schemat = adres.scheme().toLower();
    if (schemat != QLatin1String("http") && schemat != QLatin1String("https")) {
        // Even a refused address is reported from the event loop, so the caller can connect to
        // Gotowe after construction and still receive it.
        QTimer::singleShot(0, this, [this] { Q_EMIT Gotowe({}, QStringLiteral("nie jest to adres internetowy")); });
        return;
    }
    QNetworkRequest zadanie(adres);
    zadanie.setTransferTimeout(limitMs);
    // Redirects are followed except from https down to http.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    FOdpowiedz = siec->get(zadanie);
    connect(FOdpowiedz, &QNetworkReply::downloadProgress, this, [this](qint64 odebrano, qint64 calosc) {
        // Both the announced total and the count received so far are checked. The abort ends the
        // reply, so finished calls Zakoncz, which reports "too large".
        if (odebrano > MaksymalnyRozmiar || calosc > MaksymalnyRozmiar) {
            FZaDuzo = true;
            FOdpowiedz->abort();
        }
    });
    connect(FOdpowiedz, &QNetworkReply::finished, this, &TPobieranieObrazu::Zakoncz);
    // The limit holds for the whole fetch, also against a server that keeps
    // sending a trickle (the transfer timeout only catches silence).
    FTermin = new QTimer(this);
    FTermin->setSingleShot(true);
    connect(FTermin, &QTimer::timeout, this, [this] {
        FZaDlugo = true;
        if (FOdpowiedz)
            FOdpowiedz->abort();
    });
    FTermin->start(limitMs);
}

TPobieranieObrazu::~TPobieranieObrazu()
{
    Przerwij();
}

void TPobieranieObrazu::Przerwij()
{
    if (FTermin)
        FTermin->stop();
    if (!FOdpowiedz)
        return;
    QNetworkReply *odpowiedz = FOdpowiedz;
    FOdpowiedz = nullptr;
    // The reply is disconnected before abort, so the finished signal that the abort raises never
    // reaches Zakoncz.
    odpowiedz->disconnect(this);
    odpowiedz->abort();
    odpowiedz->deleteLater();
}

void TPobieranieObrazu::Zakoncz()
{
    QNetworkReply *odpowiedz = FOdpowiedz;
    if (!odpowiedz)
        return;
    FOdpowiedz = nullptr;
    FTermin->stop();
    // Bytes are read only when there was no error, and the error text is taken before the reply is
    // released.
    const QByteArray bajty = odpowiedz->error() == QNetworkReply::NoError ? odpowiedz->readAll() : QByteArray();
    const QString powod = odpowiedz->errorString();
    odpowiedz->disconnect(this);
    odpowiedz->deleteLater();
    QString blad;
    // The flags are tested first because a guard's abort also leaves a network error; without this
    // order a timeout would be reported by its raw error text.
    if (FZaDuzo)
        blad = QStringLiteral("obraz jest za duży");
    else if (FZaDlugo)
        blad = QStringLiteral("przekroczono czas oczekiwania");
    else if (bajty.isEmpty())
        blad = powod;
    else if (QImage::fromData(bajty).isNull())
        blad = QStringLiteral("to nie jest obraz");
    Q_EMIT Gotowe(blad.isEmpty() ? bajty : QByteArray(), blad);
}
