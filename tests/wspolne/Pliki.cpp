#include "wspolne/Pliki.h"

#include <QFile>

QByteArray CzytajPlik(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

bool ZapiszPlik(const QString &sciezka, const QByteArray &bajty)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size();
}
