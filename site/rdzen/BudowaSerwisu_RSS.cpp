// TBudowaSerwisu (site/rdzen/BudowaSerwisu.h): the RSS feed.
// The RSS 2.0 feed of the news, "nowosci.xml". Dates keep the program's own
// form "yyyy-mm-dd hh:nn:ss", which every reader of its feeds knows; the
// texts are made safe for XML, so the feed always parses.

#include "site/rdzen/BudowaSerwisu.h"

#include "store/ProducentStron.h"
#include "store/XMLModule.h"

namespace {

// A character XML 1.0 admits (a surrogate half counts: the pair is valid).
bool ZnakXml(QChar z)
{
    const char16_t u = z.unicode();
    return u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == 0x09 || u == 0x0A || u == 0x0D);
}

QString BezNiedozwolonych(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar z : tekst)
        if (ZnakXml(z))
            wynik.append(z);
    return wynik;
}

// Character data of an element.
QString TekstXml(const QString &tekst)
{
    QString wynik = BezNiedozwolonych(tekst);
    wynik.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    wynik.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    wynik.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return wynik;
}

// The inside of a character-data section: a "]]>" in the text would end it,
// so it is split across two sections.
QString TekstCData(const QString &tekst)
{
    QString wynik = BezNiedozwolonych(tekst);
    wynik.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return wynik;
}

}  // namespace

QString TBudowaSerwisu::GenerujRSS(const ListaSekcji &lista, bool filtr)
{
    ListaRSS = &lista;
    FiltrRSS = filtr;
    return RozwinSzablon(TFormXML::PobierzRSS(), [this](const QString &tag) { return PageProducerRSSHTMLTag(tag); });
}

QString TBudowaSerwisu::PageProducerRSSHTMLTag(const QString &tag)
{
    if (tag == QLatin1String("Tytul_Kanalu"))
        return TekstXml(Opcje.Ogolne.RSSNazwa);
    if (tag == QLatin1String("Opis_Kanalu"))
        return TekstXml(Opcje.Ogolne.RSSOpis);
    if (tag == QLatin1String("POZYCJE_KANALU"))
        return ElementyRSS();
    return QString();
}

QString TBudowaSerwisu::ElementyRSS() const
{
    if (!ListaRSS)
        return QString();
    // Columns of the news: LP 0, Data 1, Archiwum 2, Temat 3, Tresc 4.
    QString wynik;
    for (int w = 0; w < ListaRSS->LiczbaWierszy(); ++w) {
        if (FiltrRSS && !Dopuszczony(KodSekcji::Aktualnosci, *ListaRSS, w))
            continue;
        wynik += QStringLiteral("<item>\r\n <title>") + TekstXml(ListaRSS->Tekst(w, 3))
            + QStringLiteral("</title>\r\n");
        const QDate data = CzytajDateAktualnosci(ListaRSS->Tekst(w, 1));
        if (data.isValid())
            wynik += QStringLiteral(" <pubDate>") + data.toString(QStringLiteral("yyyy-MM-dd"))
                + QStringLiteral(" 00:00:00</pubDate>\r\n");
        wynik += QStringLiteral(" <description><![CDATA[") + TekstCData(ListaRSS->Tekst(w, 4))
            + QStringLiteral("]]></description>\r\n</item>\r\n");
    }
    return wynik;
}
