// TBudowaSerwisu (site/rdzen/BudowaSerwisu.h): bodies with documents and galleries.
// The bodies of the biographies, family-history and gallery pages. They also
// write the detail pages, the gallery pages and the photo copies of their
// entries; until the gallery pages are made, the gallery page stands with an
// empty table.

#include "site/rdzen/BudowaSerwisu.h"

#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"
#include "store/ProducentStron.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

QString TBudowaSerwisu::PageProducerBiogramSTHTMLTag(const QString &tag)
{
    const bool historia = BiezacaSekcja == KodSekcji::HistoriaRodziny;
    const QString nazwa = KodujTekst(NazwaPozycji);
    if (tag == QLatin1String("TYTUL_STRONY"))
        return KodujTekst(Opcje.Ogolne.NazwaRodziny)
            + (historia ? QStringLiteral(" [Historia: ") : QStringLiteral(" [Biogram: ")) + nazwa + QLatin1Char(']');
    if (tag == QLatin1String("BIEZACY_TEMAT"))
        return (historia ? QStringLiteral("<a href=\"historia.html\">Historia rodziny</a> &#149; ")
                         : QStringLiteral("<a href=\"biogramy.html\">Biogramy</a> &#149; "))
            + nazwa;
    if (tag == QLatin1String("LINIA_ODSTEP"))
        return QStringLiteral("<tr  class=\"WierszTytul\"><td align=\"center\" class=\"TytulStrony\"  valign=\"center\">")
            + nazwa + QStringLiteral("</td></tr><tr height=\"10\"><td>&nbsp;</td></tr>");
    if (tag == QLatin1String("TRESC_STRONY")) {
        // The exported document, already HTML, in the exporter's code page;
        // no file there is an empty body.
        QByteArray bajty;
        QString powod;
        if (!WczytajCalyPlik(PlikFragmentu, &bajty, {kNajwiekszyFragment, KatalogSerwisu}, &powod)) {
            ZglosBlad(QStringLiteral("Nie można odczytać pliku: ") + PlikFragmentu + QStringLiteral(" (") + powod
                      + QStringLiteral(")"));
            return QString();
        }
        return TekstWierszami(Kodowanie::ZCp1250(bajty));
    }
    QString odpowiedz;
    ZnacznikRamki(tag, &odpowiedz);
    return odpowiedz;
}

void TBudowaSerwisu::ZbudujStroneSzczegolow(const QString &plikStrony, const QString &nazwa, const QString &dokument,
                                            const QString &nazwaPliku)
{
    NazwaPozycji = nazwa;
    // A temporary file of the program's own: a name drawn anew, so no
    // fragment of an earlier run can stand in for this document.
    const QString nazwaFragmentu = NazwaTymczasowa(nazwaPliku + QStringLiteral(".inc"));
    PlikFragmentu = KatalogSerwisu + nazwaFragmentu;
    QString powod;
    if (!FModul.EksportujRVF(true, dokument, KatalogSerwisu, nazwaFragmentu, &powod)) {
        // A document that cannot be read gives an empty fragment: its page
        // stands with the frame and the title, and the user is told which
        // document it was.
        ZglosBlad(QStringLiteral("Nie można przygotować treści strony ") + plikStrony + QStringLiteral(": ") + dokument
                  + QStringLiteral(" (") + powod + QStringLiteral(")"));
    }
    ZapamietajOdnosniki(nazwa);
    const QString strona = RozwinSzablon(TFormXML::PobierzSerwisSzablon(), [this](const QString &tag) {
        return PageProducerBiogramSTHTMLTag(tag);
    });
    ZapiszStrone(strona, KatalogSerwisu + plikStrony);
    QFile::remove(PlikFragmentu);
}

QString TBudowaSerwisu::TrescZOpisami(
    KodSekcji kod, const std::function<void(QString &, int, const QString &, const QList<PlikWpisu> &)> &wiersz)
{
    const bool historia = kod == KodSekcji::HistoriaRodziny;
    const QString przedrostek = historia ? QStringLiteral("historia_") : QStringLiteral("biogram_");
    const int kolumnaNazwy = historia ? KolumnyHistoriiRodziny::KolNazwa : KolumnyBiogramow::KolNazwa;
    WczytajSekcje(kod);
    const QList<QList<PlikWpisu>> pliki = PlikiWpisow(kod, ListaRobocza, Opcje.Serwis.Zakresy, Opcje.KatalogDanych);
    const QString liczba = QString::number(ListaRobocza.LiczbaWierszy());
    return TabelaWierszy(kod, [&](QString &t, int w) {
        // Numbered by the place in the list file, skipped rows included.
        const int numer = w + 1;
        const QString plikStrony = przedrostek + QString::number(numer) + QStringLiteral(".html");
        const QString nazwa = ListaRobocza.Tekst(w, kolumnaNazwy);
        const QString tytul = KodujTekst(nazwa);
        const PlikWpisu *dokument = PlikRodzaju(pliki.at(w), RodzajPlikuWpisu::Dokument);
        const bool maOpis = dokument && PlikWpisuDozwolony(*dokument);
        wiersz(t, w,
               maOpis ? QStringLiteral("<a href=\"") + plikStrony + QStringLiteral("\">") + tytul + QStringLiteral("</a>")
                      : tytul,
               pliki.at(w));
        if (maOpis)
            ZbudujStroneSzczegolow(plikStrony, nazwa, dokument->Sciezka, dokument->Nazwa);
        UstawPostep(historia ? QStringLiteral("Historia rodziny") : QStringLiteral("Biogramy"),
                    QStringLiteral("Pozycja ") + QString::number(numer) + QStringLiteral(" z ") + liczba);
    });
}

QString TBudowaSerwisu::TrescBiogramy()
{
    using namespace KolumnyBiogramow;
    return TrescZOpisami(KodSekcji::Biogramy, [&](QString &t, int w, const QString &tytul, const QList<PlikWpisu> &pliki) {
        // The photograph goes into the site beside the linked files; one
        // that is not there is passed over in silence.
        const PlikWpisu *foto = PlikRodzaju(pliki, RodzajPlikuWpisu::Fotografia);
        QString zdjecie = QStringLiteral("&nbsp;");
        if (foto && foto->Stan != StanPlikuWpisu::Brak
            && KopiujPlikWpisu(*foto, KatalogSerwisu + QStringLiteral("odsylacze/") + foto->Nazwa))
            zdjecie = QStringLiteral("<img src=\"odsylacze/") + KodujAtrybut(foto->Nazwa) + QStringLiteral("\">");
        t += QStringLiteral("<tr><td width=\"160\" align=\"center\" valign=\"top\">") + zdjecie + QStringLiteral("</td>");
        t += QStringLiteral("<td valign=\"top\"><table width=\"100%\">");
        t += QStringLiteral("<tr class=\"Naglowek\">");
        t += QStringLiteral("<td class=\"wiersz_temat\">") + tytul + QStringLiteral("</td></tr>");
        t += QStringLiteral("<tr height=\"20\"><td class=\"wiersz_biogram\">") + KodujTekst(ListaRobocza.Tekst(w, KolUrodzinyZgon))
            + QStringLiteral("</td></tr>");
        t += WierszTresci(ListaRobocza.Tekst(w, KolTresc));
        t += QStringLiteral("</table></td></tr>");
        t += QStringLiteral("<tr height=\"5\"><td>&nbsp;</td><td>&nbsp;</td></tr>");
    });
}

QString TBudowaSerwisu::TrescHistoria()
{
    using namespace KolumnyHistoriiRodziny;
    return TrescZOpisami(KodSekcji::HistoriaRodziny, [this](QString &t, int w, const QString &tytul,
                                                            const QList<PlikWpisu> &) {
        t += QStringLiteral("<tr>");
        t += QStringLiteral("<td valign=\"top\"><table width=\"100%\">");
        t += QStringLiteral("<tr class=\"Naglowek\">");
        t += QStringLiteral("<td class=\"wiersz_temat\">") + tytul + QStringLiteral("</td></tr>");
        t += WierszTresci(ListaRobocza.Tekst(w, KolTresc));
        t += QStringLiteral("</table></td></tr>");
        t += QStringLiteral("<tr height=\"5\"><td>&nbsp;</td><td>&nbsp;</td></tr>");
    });
}

void TBudowaSerwisu::ZapamietajOdnosniki(const QString &nazwa)
{
    for (const QString &adres : FModul.OdnosnikiWzgledne)
        FOdnosnikiDokumentow.append({nazwa, adres});
}

void TBudowaSerwisu::SprawdzOdnosnikiDokumentow()
{
    // Every page lies straight in the site folder: a relative address is
    // read from there, and one that leaves the folder leads out of the site.
    const QString katalog = KatalogSerwisu;  // clean, ends in "/"
    for (const auto &[nazwa, adres] : FOdnosnikiDokumentow) {
        const QString sciezka = QDir::cleanPath(katalog + QUrl::fromPercentEncoding(adres.toUtf8()));
        if (!(sciezka + QLatin1Char('/')).startsWith(katalog) || !QFileInfo::exists(sciezka))
            ZglosBlad(QStringLiteral("Odsyłacz w dokumencie prowadzi do pliku, którego nie ma w serwisie: [") + nazwa
                      + QStringLiteral("] ") + adres);
    }
}
