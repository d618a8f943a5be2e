// The news feed (store/KanalRSS.h).
// The RSS 2.0 feed of the news, "nowosci.xml". Dates keep the program's own
// form "yyyy-mm-dd hh:nn:ss", which every reader of its feeds knows; the
// texts are escaped for XML (store/KodowanieXml.h), so the feed always parses.

#include "store/KanalRSS.h"

#include "store/KodowanieXml.h"
#include "store/XMLModule.h"

namespace {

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
        DopiszKodujXml(czesc, lista.Tekst(w, KolTemat), MiejsceXml::Tekst);
        czesc += QStringLiteral("</title>\r\n");
        const QDate data = CzytajDateAktualnosci(lista.Tekst(w, KolData));
        if (data.isValid()) {
            czesc += QStringLiteral(" <pubDate>");
            DopiszDate(czesc, data);
            czesc += QStringLiteral(" 00:00:00</pubDate>\r\n");
        }
        czesc += QStringLiteral(" <description><![CDATA[");
        DopiszKodujXml(czesc, lista.Tekst(w, KolTresc), MiejsceXml::CData);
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
        return KodujXml(ogolne.RSSNazwa, MiejsceXml::Tekst);
    if (tag == QLatin1String("Opis_Kanalu"))
        return KodujXml(ogolne.RSSOpis, MiejsceXml::Tekst);
    if (tag == QLatin1String("POZYCJE_KANALU")) {
        WyjscieTekstu elementy;
        ElementyRSS(lista, zakresy, elementy);
        return elementy.Tekst;
    }
    return QString();
}
