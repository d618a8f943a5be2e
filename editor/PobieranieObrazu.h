#pragma once
// Fetches a picture that a pasted or dropped text only names by its web
// address, so the document keeps the picture itself. Only http and https are
// fetched; the wait has a time limit and a size limit, and user input is held
// back meanwhile so the document cannot change under the paste.

#include <QByteArray>
#include <QString>
#include <QUrl>

class TPobieranieObrazu
{
public:
    static constexpr qint64 MaksymalnyRozmiar = 32 * 1024 * 1024;

    // The picture's bytes, or empty with `blad` set (not a web address, no
    // answer in time, too large, not a picture).
    static QByteArray Pobierz(const QUrl &adres, int limitMs, QString *blad = nullptr);
};
