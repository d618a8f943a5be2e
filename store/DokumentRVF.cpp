#include "store/DokumentRVF.h"

#include "store/Funkcjegeo.h"

#include <QFile>
#include <QTextDocument>

namespace {
const QByteArray kNaglowek("<!-- Velmora RVF 1 -->\n");
}

DokumentRVF::Wynik DokumentRVF::Wczytaj(const QString &sciezka, QTextDocument *dokument, QString *blad)
{
    dokument->clear();
    QFile plik(sciezka);
    if (!plik.exists())
        return Wynik::BrakPliku;
    if (!plik.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = plik.errorString();
        return Wynik::Nieczytelny;
    }
    const QByteArray bajty = plik.readAll();
    if (!bajty.startsWith(kNaglowek)) {
        if (blad)
            *blad = QStringLiteral("nieznany format pliku");
        return Wynik::Nieczytelny;
    }
    dokument->setHtml(QString::fromUtf8(bajty.mid(kNaglowek.size())));
    return Wynik::Ok;
}

QByteArray DokumentRVF::Zawartosc(const QTextDocument &dokument)
{
    return kNaglowek + dokument.toHtml().toUtf8();
}

bool DokumentRVF::Zapisz(const QTextDocument &dokument, const QString &sciezka, QString *blad)
{
    return ZapiszPlikAtomowo(sciezka, Zawartosc(dokument), blad);
}
