#include "editor/PobieranieObrazu.h"

#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

QByteArray TPobieranieObrazu::Pobierz(const QUrl &adres, int limitMs, QString *blad)
{
    auto odmowa = [blad](const QString &powod) {
        if (blad)
            *blad = powod;
        return QByteArray();
    };
    const QString schemat = adres.scheme().toLower();
    if (schemat != QLatin1String("http") && schemat != QLatin1String("https"))
        return odmowa(QStringLiteral("nie jest to adres internetowy"));

    QNetworkAccessManager siec;
    QNetworkRequest zadanie(adres);
    zadanie.setTransferTimeout(limitMs);
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *odpowiedz = siec.get(zadanie);
    QEventLoop petla;
    bool zaDuzo = false;
    QObject::connect(odpowiedz, &QNetworkReply::downloadProgress, &petla, [&](qint64 odebrano, qint64 calosc) {
        if (odebrano > MaksymalnyRozmiar || calosc > MaksymalnyRozmiar) {
            zaDuzo = true;
            odpowiedz->abort();
        }
    });
    QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // The limit holds for the whole fetch, also against a server that keeps
    // sending a trickle (the transfer timeout only catches silence).
    bool zaDlugo = false;
    QTimer termin;
    termin.setSingleShot(true);
    QObject::connect(&termin, &QTimer::timeout, &petla, [&] {
        zaDlugo = true;
        odpowiedz->abort();
    });
    termin.start(limitMs);
    if (!odpowiedz->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);

    const QByteArray bajty = odpowiedz->error() == QNetworkReply::NoError ? odpowiedz->readAll() : QByteArray();
    const QString powod = odpowiedz->errorString();
    delete odpowiedz;
    if (zaDuzo)
        return odmowa(QStringLiteral("obraz jest za duży"));
    if (zaDlugo)
        return odmowa(QStringLiteral("przekroczono czas oczekiwania"));
    if (bajty.isEmpty())
        return odmowa(powod);
    if (QImage::fromData(bajty).isNull())
        return odmowa(QStringLiteral("to nie jest obraz"));
    return bajty;
}
