// The news feed (store/KanalRSS.h).
// The RSS 2.0 feed of the news, "nowosci.xml". Dates keep the program's own
// form "yyyy-mm-dd hh:nn:ss", which every reader of its feeds knows; the
// texts are made safe for XML, so the feed always parses.

#include "store/KanalRSS.h"

#include "store/XMLModule.h"

namespace {

// A character XML 1.0 admits (a surrogate half counts: the pair is valid).
bool ZnakXml(char16_t u)
{
    return u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == 0x09 || u == 0x0A || u == 0x0D);
}

// Character data of an element, appended to `cel`: what XML cannot hold is
// left out, "&", "<" and ">" are escaped.
void DopiszTekstXml(QString &cel, QStringView tekst)
{
    for (const QChar z : tekst) {
        const char16_t u = z.unicode();
        if (!ZnakXml(u))
            continue;
        switch (u) {
        case u'&': cel += QLatin1String("&amp;"); break;
        case u'<': cel += QLatin1String("&lt;"); break;
        case u'>': cel += QLatin1String("&gt;"); break;
        default: cel += z;
        }
    }
}

QString TekstXml(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    DopiszTekstXml(wynik, tekst);
    return wynik;
}

// The inside of a character-data section, appended to `cel`: what XML
// cannot hold is left out, and a "]]>" in the text, which would end the
// section, is split across two sections.
void DopiszTekstCData(QString &cel, QStringView tekst)
{
    const char16_t *z = tekst.utf16();
    const qsizetype n = tekst.size();
    // A ">" ends a "]]>" when the two characters kept before it are "]".
    const auto poDwochNawiasach = [z](qsizetype i) {
        int nawiasy = 0;
        for (qsizetype k = i - 1; k >= 0 && nawiasy < 2; --k) {
            if (!ZnakXml(z[k]))
                continue;
            if (z[k] != u']')
                return false;
            ++nawiasy;
        }
        return nawiasy == 2;
    };
    qsizetype poczatek = 0;  // of the run not yet appended
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i];
        if (c >= 0x20 && c != u'>' && c < 0xFFFE)
            continue;
        if (c == u'>') {
            if (poDwochNawiasach(i)) {
                cel.append(tekst.mid(poczatek, i - poczatek));
                cel += QLatin1String("]]><![CDATA[>");
                poczatek = i + 1;
            }
        } else if (!ZnakXml(c)) {
            cel.append(tekst.mid(poczatek, i - poczatek));
            poczatek = i + 1;
        }
    }
    cel.append(tekst.mid(poczatek));
}

// "yyyy-MM-dd" of a valid date between the years 1 and 9999.
void DopiszDate(QString &cel, const QDate &data)
{
    const int liczby[3] = {data.year(), data.month(), data.day()};
    const int cyfry[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            cel += QLatin1Char('-');
        for (int dzielnik = cyfry[k] == 4 ? 1000 : 10; dzielnik > 0; dzielnik /= 10)
            cel += QLatin1Char(char('0' + liczby[k] / dzielnik % 10));
    }
}

// How much of a long feed is gathered before it goes to the output.
constexpr qsizetype kCzescKanalu = qsizetype(1) << 15;

// The feed's items, written into `wyjscie` a part at a time.
void ElementyRSS(const ListaSekcji &lista, const BX_ZakresyDanych *zakresy, WyjscieStrony &wyjscie)
{
    using namespace KolumnyAktualnosci;
    QString czesc;
    czesc.reserve(kCzescKanalu + kCzescKanalu / 4);
    for (int w = 0; w < lista.LiczbaWierszy(); ++w) {
        if (zakresy && !Opublikowany(KodSekcji::Aktualnosci, lista, w, *zakresy))
            continue;
        czesc += QStringLiteral("<item>\r\n <title>");
        DopiszTekstXml(czesc, lista.Tekst(w, KolTemat));
        czesc += QStringLiteral("</title>\r\n");
        const QDate data = CzytajDateAktualnosci(lista.Tekst(w, KolData));
        if (data.isValid()) {
            czesc += QStringLiteral(" <pubDate>");
            DopiszDate(czesc, data);
            czesc += QStringLiteral(" 00:00:00</pubDate>\r\n");
        }
        czesc += QStringLiteral(" <description><![CDATA[");
        DopiszTekstCData(czesc, lista.Tekst(w, KolTresc));
        czesc += QStringLiteral("]]></description>\r\n</item>\r\n");
        if (czesc.size() >= kCzescKanalu) {
            wyjscie.Dopisz(czesc);
            czesc.resize(0);
        }
    }
    wyjscie.Dopisz(czesc);
}

}  // namespace

QString GenerujRSS(const ListaSekcji &lista, const BX_Ogolne &ogolne, const BX_ZakresyDanych *zakresy)
{
    WyjscieTekstu kanal;
    GenerujRSS(lista, ogolne, zakresy, kanal);
    return kanal.Tekst;
}

void GenerujRSS(const ListaSekcji &lista, const BX_Ogolne &ogolne, const BX_ZakresyDanych *zakresy,
                WyjscieStrony &wyjscie)
{
    RozwinSzablon(TFormXML::PobierzRSS(), wyjscie, [&](const QString &tag, WyjscieStrony &w) {
        if (tag == QLatin1String("POZYCJE_KANALU"))
            ElementyRSS(lista, zakresy, w);
        else
            w.Dopisz(ZnacznikRSS(tag, lista, ogolne, zakresy));
    });
}

QString ZnacznikRSS(const QString &tag, const ListaSekcji &lista, const BX_Ogolne &ogolne,
                    const BX_ZakresyDanych *zakresy)
{
    if (tag == QLatin1String("Tytul_Kanalu"))
        return TekstXml(ogolne.RSSNazwa);
    if (tag == QLatin1String("Opis_Kanalu"))
        return TekstXml(ogolne.RSSOpis);
    if (tag == QLatin1String("POZYCJE_KANALU")) {
        WyjscieTekstu elementy;
        ElementyRSS(lista, zakresy, elementy);
        return elementy.Tekst;
    }
    return QString();
}
