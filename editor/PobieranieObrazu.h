#pragma once
// Fetches a picture that a pasted or dropped text only names by its web
// address, so the document keeps the picture itself. Only http and https are
// fetched, with a time limit for the whole fetch and a size limit. The fetch
// runs alongside the window: the user goes on working meanwhile.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class TPobieranieObrazu : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 MaksymalnyRozmiar = 32 * 1024 * 1024;

    // Starts the fetch at once. Gotowe follows exactly once (from the event
    // loop, also for an address that is no web address), unless Przerwij
    // comes first.
    TPobieranieObrazu(QNetworkAccessManager *siec, const QUrl &adres, int limitMs, QObject *parent = nullptr);
    ~TPobieranieObrazu() override;

    const QUrl &Adres() const { return FAdres; }
    // Ends the fetch (its connection is closed); Gotowe does not follow.
    void Przerwij();

Q_SIGNALS:
    // The picture's bytes, or empty with the reason (not a web address, no
    // answer in time, too large, not a picture).
    void Gotowe(const QByteArray &bajty, const QString &blad);

private:
    void Zakoncz();

    QUrl FAdres;
    QPointer<QNetworkReply> FOdpowiedz;
    QTimer *FTermin = nullptr;
    bool FZaDuzo = false;
    bool FZaDlugo = false;
};
