// TBudowaSerwisu (site/rdzen/BudowaSerwisu.h): section page tags and bodies.
// The tags of the section pages: the frame every page shares and the bodies
// of the news, calendar, curiosities and contact sections.

#include "site/rdzen/BudowaSerwisu.h"

#include "store/Funkcjegeo.h"
#include "store/KanalRSS.h"
#include "store/Kodowanie.h"
#include "store/Kolory.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The menu tabs, left to right (not the order in which pages are written).
constexpr KodSekcji kKolejnoscMenu[] = {KodSekcji::Aktualnosci, KodSekcji::HistoriaRodziny, KodSekcji::Kalendarium,
                                        KodSekcji::Biogramy,    KodSekcji::Ciekawostki,     KodSekcji::Fotogalerie,
                                        KodSekcji::Odsylacze,   KodSekcji::Kontakt};

const QString kOdnosnikRSS = QStringLiteral("<a href=\"nowosci.xml\"><img border=\"0\" src=\"rss.jpg\"></a> ");

QString NazwaSekcji(KodSekcji kod)
{
    const StronaSekcji *s = StronaOKodzie(kod);
    return s ? s->Nazwa : QString();
}

}  // namespace

QString TBudowaSerwisu::MenuSerwisu(KodSekcji kod)
{
    QString menu = QStringLiteral("<div class=\"ddoverlap\"><ul>");
    for (KodSekcji pozycja : kKolejnoscMenu) {
        const StronaSekcji *s = StronaOKodzie(pozycja);
        menu += QStringLiteral("<li");
        if (pozycja == kod)
            menu += QStringLiteral(" class=\"selected\" ");
        menu += QStringLiteral("><a href=\"") + s->Pliki.first() + QStringLiteral("\"><span>") + s->Nazwa
            + QStringLiteral("</span></a></li>");
    }
    menu += QStringLiteral("</ul><br style=\"clear: left\" /></div>");
    return menu;
}

bool TBudowaSerwisu::ZnacznikRamki(const QString &tag, QString *odpowiedz) const
{
    if (tag == QLatin1String("TLO")) {
        *odpowiedz = QStringLiteral(" style=\" background-color:") + KolorHTML(Opcje.KolorTla()) + QLatin1Char('"');
    } else if (tag == QLatin1String("STYL_LOKALNY")) {
        *odpowiedz = TFormXML::PobierzStylLokalny();
    } else if (tag == QLatin1String("MENU")) {
        *odpowiedz = MenuSerwisu();
    } else if (tag == QLatin1String("LINIA_ODSTEP")) {
        *odpowiedz = QStringLiteral("<tr height=\"10\"><td>&nbsp;</td></tr>");
    } else if (tag == QLatin1String("KEYWORDS")) {
        // The meta texts stand in attribute values: a quote would end them.
        *odpowiedz = KodujAtrybut(Opcje.Ogolne.WWWSlowaKluczow);
    } else if (tag == QLatin1String("DESCRIPTION")) {
        *odpowiedz = KodujAtrybut(Opcje.Ogolne.WWWOpis);
    } else if (tag == QLatin1String("AUTHOR")) {
        *odpowiedz = KodujAtrybut(Opcje.Ogolne.WWWAutor);
    } else if (tag == QLatin1String("TYTUL_STRONY")) {
        *odpowiedz = KodujTekst(Opcje.Ogolne.NazwaRodziny) + QStringLiteral(" [") + NazwaSekcji(BiezacaSekcja)
            + QLatin1Char(']');
    } else if (tag == QLatin1String("TYTUL_SERWISU")) {
        *odpowiedz = KodujTekst(Opcje.Ogolne.NazwaRodziny);
    } else {
        return false;
    }
    return true;
}

QString TBudowaSerwisu::PageProducerSerwisHTMLTag(const QString &tag)
{
    QString odpowiedz;
    if (ZnacznikRamki(tag, &odpowiedz))
        return odpowiedz;
    if (tag == QLatin1String("BIEZACY_TEMAT"))
        return BiezacaSekcja == KodSekcji::Aktualnosci ? kOdnosnikRSS + NazwaSekcji(KodSekcji::Aktualnosci)
                                               : NazwaSekcji(BiezacaSekcja);
    if (tag == QLatin1String("TRESC_STRONY")) {
        WyjscieTekstu tresc;
        TrescStrony(tresc);
        return tresc.Tekst;
    }
    return QString();
}

void TBudowaSerwisu::TrescStrony(WyjscieStrony &wyjscie)
{
    switch (BiezacaSekcja) {
    case KodSekcji::Aktualnosci: TrescAktualnosci(wyjscie); break;
    case KodSekcji::Kalendarium: TrescKalendarium(wyjscie); break;
    case KodSekcji::Ciekawostki: TrescCiekawostki(wyjscie); break;
    case KodSekcji::Biogramy: wyjscie.Dopisz(TrescBiogramy()); break;
    case KodSekcji::HistoriaRodziny: wyjscie.Dopisz(TrescHistoria()); break;
    case KodSekcji::Fotogalerie: wyjscie.Dopisz(TrescGalerie()); break;
    case KodSekcji::Odsylacze: wyjscie.Dopisz(TrescOdsylacze()); break;
    case KodSekcji::Kontakt: wyjscie.Dopisz(TrescKontakt()); break;
    default: break;
    }
}

bool TBudowaSerwisu::WczytajSekcje(KodSekcji kod)
{
    ListaRobocza.Wyczysc();
    const OpisSekcji *sekcja = SekcjaOKodzie(kod);
    if (!sekcja)
        return false;
    // A missing list is a section without entries; the build creates no file.
    // A list that cannot be read leaves its section's pages as they were: an
    // empty page would pass for the section's content.
    const WynikListy wynik = FModul.WczytajListe(*sekcja, Opcje.KatalogDanych, ListaRobocza, BrakListy::CzytajPusta);
    if (!wynik) {
        ListaRobocza.Wyczysc();
        ZglosBlad(wynik.Komunikat() + QStringLiteral("; strony tej sekcji pozostały bez zmian"));
        FZachowajStrone = true;
        return false;
    }
    if (kod == KodSekcji::Aktualnosci)
        ListaRobocza.UlozAktualnosciOdNajnowszych();
    // The links are put in name order by their body.
    return true;
}

QString TBudowaSerwisu::PoczatekTabeli()
{
    return QStringLiteral("<table width=\"100%\" border=0 class=\"TabelaWierszy\" cellspacing=\"0\" cellpadding=\"0\">");
}

QString TBudowaSerwisu::KoniecTabeli()
{
    return QStringLiteral(" </table>");
}

QString TBudowaSerwisu::WierszTresci(const QString &tresc, bool wciecie)
{
    QString wiersz;
    DopiszWierszTresci(wiersz, tresc, wciecie);
    return wiersz;
}

void TBudowaSerwisu::DopiszWierszTresci(QString &cel, const QString &tresc, bool wciecie)
{
    cel += wciecie ? QStringLiteral("<tr><td style=\"padding-left:60\" class=\"wiersz_tresc\">")
                   : QStringLiteral("<tr><td class=\"wiersz_tresc\">");
    if (!tresc.isEmpty()) {
        DopiszKodujHTML(cel, tresc);
        cel += QStringLiteral("<BR><BR>");
    }
    cel += QStringLiteral("</td></tr>");
}

QString TBudowaSerwisu::TabelaWierszy(KodSekcji kod, const std::function<void(QString &, int)> &wiersz) const
{
    QString tresc = PoczatekTabeli();
    WierszeTabeli(kod, wiersz, tresc, nullptr);
    return tresc + KoniecTabeli();
}

void TBudowaSerwisu::TabelaWierszy(KodSekcji kod, const std::function<void(QString &, int)> &wiersz,
                                   WyjscieStrony &wyjscie) const
{
    // One buffer, reserved once, holds the rows until it is full enough to
    // go to the page.
    QString czesc;
    czesc.reserve(kCzescStrony + kCzescStrony / 4);
    czesc += PoczatekTabeli();
    WierszeTabeli(kod, wiersz, czesc, &wyjscie);
    czesc += KoniecTabeli();
    wyjscie.Dopisz(czesc);
}

void TBudowaSerwisu::WierszeTabeli(KodSekcji kod, const std::function<void(QString &, int)> &wiersz, QString &czesc,
                                   WyjscieStrony *wyjscie) const
{
    for (int w = 0; w < ListaRobocza.LiczbaWierszy(); ++w) {
        if (!Dopuszczony(kod, w))
            continue;
        wiersz(czesc, w);
        if (wyjscie && czesc.size() >= kCzescStrony) {
            wyjscie->Dopisz(czesc);
            czesc.resize(0);
        }
    }
}

namespace {

// A dated entry: the date cell spans the topic row and the text row. The
// date and the topic are plain texts, the text a body.
void WierszZData(QString &tresc, const QString &data, QStringView poDacie, const QString &temat,
                 const QString &tekst)
{
    tresc += QStringLiteral("<tr class=\"Naglowek\"><td width=\"150\" rowspan=\"2\" class=\"wiersz_data\">");
    tresc += KodujTekst(data);
    tresc += poDacie;
    tresc += QStringLiteral("</td><td class=\"wiersz_temat\">");
    tresc += KodujTekst(temat);
    tresc += QStringLiteral("</td></tr>");
    TBudowaSerwisu::DopiszWierszTresci(tresc, tekst);
}

}  // namespace

void TBudowaSerwisu::TrescAktualnosci(WyjscieStrony &wyjscie)
{
    using namespace KolumnyAktualnosci;
    const bool wczytano = WczytajSekcje(KodSekcji::Aktualnosci);
    TabelaWierszy(
        KodSekcji::Aktualnosci,
        [this](QString &t, int w) {
            WierszZData(t, ListaRobocza.Tekst(w, KolData), u" r.", ListaRobocza.Tekst(w, KolTemat),
                        ListaRobocza.Tekst(w, KolTresc));
        },
        wyjscie);
    wyjscie.Dopisz(QStringLiteral("<br><br>"));
    wyjscie.Dopisz(kOdnosnikRSS);

    // The feed goes with the news page. A list that could not be read leaves
    // the feed and the pages of the last good run in place.
    if (wczytano) {
        const QString sciezka = KatalogSerwisu + QStringLiteral("nowosci.xml");
        WyjsciePlikow kanal({sciezka});
        GenerujRSS(ListaRobocza, Opcje.Ogolne, &Opcje.Serwis.Zakresy, kanal);
        const QString powod = kanal.Zatwierdz().value(0);
        if (!powod.isEmpty())
            ZglosBladZapisu(sciezka, powod);
    }
}

void TBudowaSerwisu::TrescKalendarium(WyjscieStrony &wyjscie)
{
    using namespace KolumnyKalendarium;
    WczytajSekcje(KodSekcji::Kalendarium);
    TabelaWierszy(
        KodSekcji::Kalendarium,
        [this](QString &t, int w) {
            WierszZData(t, ListaRobocza.Tekst(w, KolData), {}, ListaRobocza.Tekst(w, KolNazwa),
                        ListaRobocza.Tekst(w, KolTresc));
        },
        wyjscie);
}

void TBudowaSerwisu::TrescCiekawostki(WyjscieStrony &wyjscie)
{
    using namespace KolumnyCiekawostek;
    WczytajSekcje(KodSekcji::Ciekawostki);
    TabelaWierszy(
        KodSekcji::Ciekawostki,
        [this](QString &t, int w) {
            t += QStringLiteral("<tr class=\"Naglowek\"><td class=\"wiersz_temat\">");
            t += KodujTekst(ListaRobocza.Tekst(w, KolNazwa));
            t += QStringLiteral("</td></tr>");
            DopiszWierszTresci(t, ListaRobocza.Tekst(w, KolTresc), true);
        },
        wyjscie);
}

QString TBudowaSerwisu::TrescKontakt()
{
    // The contact document is exported into a fragment beside the pages (code
    // page 1250, as every exported fragment), read and removed again. It is
    // a temporary file of the program's own, under a name drawn anew: no
    // fragment of an earlier run can stand in for this one.
    const QString nazwaFragmentu = NazwaTymczasowa(QStringLiteral("kontakt.inc"));
    const QString fragment = KatalogSerwisu + nazwaFragmentu;
    const QString dokument = Opcje.KatalogDanych + QStringLiteral("kontakt.rvf");
    QString powod;
    if (!FModul.EksportujRVF(true, dokument, KatalogSerwisu, nazwaFragmentu, &powod)) {
        // The contact page of an earlier build stays as it was.
        QFile::remove(fragment);
        ZglosBlad(QStringLiteral("Nie można przygotować treści strony kontaktowej: ") + dokument
                  + QStringLiteral(" (") + powod + QStringLiteral(")"));
        FZachowajStrone = true;
        return QString();
    }
    ZapamietajOdnosniki(QStringLiteral("Kontakt"));

    QFile plik;
    bool brak = false;
    powod = OtworzDoOdczytu(plik, fragment, {kNajwiekszyFragment, KatalogSerwisu}, &brak);
    if (brak) {
        if (QFileInfo::exists(dokument))
            ZglosBlad(QStringLiteral("Nie można przygotować treści strony kontaktowej: ") + dokument);
        return QString();
    }
    QString tresc;
    if (powod.isEmpty()) {
        tresc = TekstWierszami(Kodowanie::ZCp1250(plik.readAll()));
    } else {
        ZglosBlad(QStringLiteral("Nie można odczytać pliku: ") + fragment + QStringLiteral(" (") + powod
                  + QStringLiteral(")"));
        FZachowajStrone = true;
    }
    plik.close();
    QFile::remove(fragment);
    return tresc;
}
