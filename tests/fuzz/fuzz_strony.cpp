// The page producer: any template is expanded without harm, every tag
// answered in order; the RSS feed made from any news rows and channel
// texts is well-formed XML.

#include "Wspolne.h"

#include "site/rdzen/BudowaSerwisu.h"
#include "store/KanalRSS.h"
#include "store/ProducentStron.h"

#include <QXmlStreamReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    fuzz::Start();
    if (rozmiar < 1)
        return 0;
    const QString tekst =
        QString::fromUtf8(reinterpret_cast<const char *>(dane) + 1, qsizetype(rozmiar) - 1);
    if (dane[0] & 1) {
        // A template whose every tag is answered by itself comes back
        // unchanged (answers are never searched for tags again).
        const QString wynik = RozwinSzablon(
            tekst, [](const QString &nazwa) { return QStringLiteral("<#") + nazwa + QLatin1Char('>'); });
        fuzz::Wymagaj(wynik == tekst, "szablon z odpowiedziami rowna sie sobie");
        RozwinSzablon(tekst, {});
        return 0;
    }
    // News rows: fields split by 0x1F, rows by 0x1E; the first two fields
    // are the channel's name and description.
    const QStringList wiersze = tekst.split(QChar(0x1E));
    const QStringList kanal = wiersze.value(0).split(QChar(0x1F));
    BX_OpcjeBudowy opcje;
    opcje.Ogolne.RSSNazwa = kanal.value(0);
    opcje.Ogolne.RSSOpis = kanal.value(1);
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    for (qsizetype i = 1; i < wiersze.size(); ++i) {
        WierszListy w;
        w.Teksty = QStringList{QString::number(i)} + wiersze.at(i).split(QChar(0x1F));
        lista.Dodaj(w);
    }
    opcje.Serwis.Zakresy.Aktualnosci = dane[0] & 2 ? 1 : 0;
    const QString kanalRSS = GenerujRSS(lista, opcje.Ogolne, dane[0] & 4 ? &opcje.Serwis.Zakresy : nullptr);
    QXmlStreamReader xml(kanalRSS);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        std::fprintf(stderr, "%s\n", qPrintable(xml.errorString()));
    fuzz::Wymagaj(!xml.hasError(), "kanal RSS jest poprawnym XML");
    return 0;
}
