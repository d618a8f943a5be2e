#include "wspolne/Pliki.h"

#include <QDir>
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

QStringList PlikiFolderu(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
