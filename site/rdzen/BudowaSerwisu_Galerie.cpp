// TBudowaSerwisu (site/rdzen/BudowaSerwisu.h): the galleries body and the gallery pages.
// The galleries page lists every gallery the range admits; each one with
// photos gets a page of its own, "galeria_" + n + ".html" (n its place in the
// list file), with the photo viewer; its photos are copied into the site's
// "odsylacze" folder before that page is expanded, and the viewer lists
// only the photos the build did not refuse.

#include "site/rdzen/BudowaSerwisu.h"

#include "store/Funkcjegeo.h"
#include "store/GaleriaZdjec.h"
#include "store/ProducentStron.h"

#include <QFileInfo>

namespace {

QString StronaGalerii(int numer)
{
    return QStringLiteral("galeria_") + QString::number(numer) + QStringLiteral(".html");
}

}  // namespace

QString TBudowaSerwisu::TrescGalerie()
{
    using namespace KolumnyFotogalerii;
    WczytajSekcje(KodSekcji::Fotogalerie);
    const QList<QList<PlikWpisu>> pliki =
        PlikiWpisow(KodSekcji::Fotogalerie, ListaRobocza, Opcje.Serwis.Zakresy, Opcje.KatalogDanych);
    const int n = ListaRobocza.LiczbaWierszy();
    QString tresc = PoczatekTabeli();
    for (int w = 0; w < n; ++w) {
        UstawPostep(QStringLiteral("Fotogaleria %1 z %2").arg(w + 1).arg(n), QString());
        if (!Dopuszczony(KodSekcji::Fotogalerie, w))
            continue;
        const BX_Galeria *galeria = ListaRobocza.Galeria(w);
        BiezacaGaleria = galeria ? *galeria : BX_Galeria();
        const QString nazwa = KodujTekst(ListaRobocza.Tekst(w, KolNazwa));
        const QString strona = StronaGalerii(w + 1);
        const bool zeZdjeciami = BiezacaGaleria.LiczbaPozycji() > 0;

        tresc += QStringLiteral("<tr class=\"Naglowek\"><td class=\"wiersz_temat\">");
        tresc += zeZdjeciami ? QStringLiteral("<a href=\"") + strona + QStringLiteral("\">") + nazwa
                + QStringLiteral("</a>")
                             : nazwa;
        tresc += QStringLiteral("</td></tr><tr height=\"20\"><td class=\"wiersz_biogram\">Liczba zdjęć: ");
        tresc += KodujTekst(ListaRobocza.Tekst(w, KolLiczbaZdjec));
        tresc += QStringLiteral("</td></tr>");
        tresc += WierszTresci(ListaRobocza.Tekst(w, KolTresc));

        if (zeZdjeciami) {
            ZdjeciaDoSerwisu(pliki.at(w));
            ZapiszStrone(RozwinSzablon(TFormXML::PobierzSerwisGaleria(),
                                       [this](const QString &tag) { return PageProducerGaleriaSTHTMLTag(tag); }),
                         KatalogSerwisu + strona);
        }
    }
    return tresc + KoniecTabeli();
}

void TBudowaSerwisu::ZdjeciaDoSerwisu(const QList<PlikWpisu> &pliki)
{
    const int n = BiezacaGaleria.LiczbaPozycji();
    QList<BX_PozycjaGalerii> wSerwisie;
    for (int i = 0; i < n; ++i) {
        // Only names that are bare file names touch the disk. A photo missing
        // from the data folder keeps its place in the viewer only where the
        // copy of an earlier build stands in the site for it; one without
        // such a copy, or whose file was refused or not copied, is left out
        // of the page, and the closing message names it (KopiujPlik). The
        // viewer shows no thumbnail.
        const PlikWpisu *zdjecie = 2 * i < pliki.size() ? &pliki.at(2 * i) : nullptr;  // its picture
        if (zdjecie) {
            const QString kopia = KatalogSerwisu + QStringLiteral("odsylacze/") + zdjecie->Nazwa;
            if ((zdjecie->Stan == StanPlikuWpisu::Brak && PowodOdmowyPliku(kopia, KatalogSerwisu).isEmpty())
                || KopiujPlikWpisu(*zdjecie, kopia))
                wSerwisie.append(BiezacaGaleria.Pozycja(i));
        }
        UstawPostep(QString(), QStringLiteral("Zdjęcie %1 z %2").arg(i + 1).arg(n));
    }
    BiezacaGaleria.Pliki = wSerwisie;
}

QString TBudowaSerwisu::PageProducerGaleriaSTHTMLTag(const QString &tag)
{
    const QString nazwa = KodujTekst(BiezacaGaleria.Nazwa);
    if (tag == QLatin1String("TYTUL_STRONY"))
        return KodujTekst(Opcje.Ogolne.NazwaRodziny) + QStringLiteral(" [Fotogaleria: ") + nazwa + QLatin1Char(']');
    if (tag == QLatin1String("BIEZACY_TEMAT"))
        return QStringLiteral("<a href=\"galerie.html\">Fotogalerie</a> &#149; ") + nazwa;
    if (tag == QLatin1String("LINIA_ODSTEP"))
        return QStringLiteral("<tr height=\"10\"><td>&nbsp;</td></tr><tr  class=\"WierszTytul\">"
                              "<td valign=\"top\" align=\"center\" class=\"TytulStrony\">")
            + nazwa + QStringLiteral("</td></tr>");
    QString odpowiedz;
    if (ZnacznikRamki(tag, &odpowiedz))
        return odpowiedz;

    const int n = BiezacaGaleria.LiczbaPozycji();
    if (tag == QLatin1String("DEFINICJA_ZDJEC")) {
        for (int i = 0; i < n; ++i)
            odpowiedz += LiniaTablicy(QStringLiteral("photos"), i,
                                      QStringLiteral("odsylacze/") + BiezacaGaleria.Pozycja(i).Serwer);
    } else if (tag == QLatin1String("NAZWY_ZDJEC")) {
        for (int i = 0; i < n; ++i) {
            const BX_PozycjaGalerii &zdjecie = BiezacaGaleria.Pozycja(i);
            // The caption is markup (the viewer shows it as such): the name
            // goes in as text, the description as a body.
            QString podpis = Opcje.Serwis.CheckBoxPokazNazwyZdjec ? KodujTekst(zdjecie.Nazwa) : QString();
            if (Opcje.Serwis.CheckBoxPokazOpisZdjec && !zdjecie.Opis.isEmpty())
                podpis += QStringLiteral("<BR><HR size=1><p align=left>") + KodujHTML(zdjecie.Opis)
                    + QStringLiteral("</p>");
            odpowiedz += LiniaTablicy(QStringLiteral("opisy"), i, podpis);
        }
    }
    // MINIATURKI and STOPKA are empty, as is any tag not named here.
    return odpowiedz;
}
