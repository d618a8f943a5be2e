#include "store/ProducentStron.h"

namespace {

bool ZnakNazwy(QChar z)
{
    return z != u'<' && z != u'>' && !z.isSpace();
}

}  // namespace

QString RozwinSzablon(const QString &szablon, const ObslugaZnacznika &obsluga)
{
    QString wynik;
    wynik.reserve(szablon.size());
    const qsizetype n = szablon.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype poczatek = szablon.indexOf(QLatin1String("<#"), i);
        if (poczatek < 0) {
            wynik.append(QStringView(szablon).mid(i));
            break;
        }
        // The name runs from behind "<#" to the first character that cannot
        // belong to it; only ">" there closes a tag.
        qsizetype koniec = poczatek + 2;
        while (koniec < n && ZnakNazwy(szablon.at(koniec)))
            ++koniec;
        if (koniec < n && szablon.at(koniec) == u'>' && koniec > poczatek + 2) {
            wynik.append(QStringView(szablon).mid(i, poczatek - i));
            if (obsluga)
                wynik.append(obsluga(szablon.mid(poczatek + 2, koniec - poczatek - 2)));
            i = koniec + 1;
        } else {
            // Not a tag: keep the text up to where the scan stopped (a "<"
            // there may open the next tag).
            wynik.append(QStringView(szablon).mid(i, koniec - i));
            i = koniec;
        }
    }
    return wynik;
}
