// TBudowaSerwisu (site/rdzen/BudowaSerwisu.h): the links page body.
// The body of the links page: the links by group, in name order; a link to a
// file of this computer points to its copy in the site's "odsylacze" folder,
// and to nothing when the file could not go there.

#include "site/rdzen/BudowaSerwisu.h"

#include "store/Funkcjegeo.h"
#include "store/GrupyOdsylaczy.h"
#include "store/Odsylacze.h"

#include <QFileInfo>

namespace {

using namespace KolumnyOdsylaczy;

QString Odnosnik(const QString &adres, const QString &nazwa)
{
    return QStringLiteral("<a href=\"") + KodujAtrybut(adres) + QStringLiteral("\">") + KodujTekst(nazwa)
        + QStringLiteral("</a>");
}

// Puts the work list in name order (the user's locale, case-sensitive);
// equal names keep the order of the file.
void UlozWgNazwy(ListaSekcji &lista)
{
    lista.Sortuj([&lista](int w) { return QVariant(lista.Tekst(w, KolNazwa)); });
}

// The link of a row, by the rule of store/Odsylacze: web, mail, phone and
// text-message addresses are linked ("www." ones with "http://"); a file of
// this computer only as its copy in the site's "odsylacze" folder; an empty
// address as it stands, `href=""`, which leads nowhere outside the page.
// Anything else is written as the link's name alone and told: a page never
// points into the user's computer. `plik` is the row's file (PlikiWpisow).
QString OdnosnikOdsylacza(TBudowaSerwisu &budowa, int wiersz, const PlikWpisu &plik)
{
    const ListaSekcji &lista = budowa.ListaRobocza;
    const QString nazwa = lista.Tekst(wiersz, KolNazwa);
    const QString adres = lista.Tekst(wiersz, KolURL);
    const auto bezOdnosnika = [&](const QString &powod) {
        budowa.ZglosBlad(QStringLiteral("Odsyłacz bez odnośnika, jego plik nie trafił do serwisu: [") + nazwa
                         + QStringLiteral("] ") + adres + QStringLiteral(" (") + powod + QStringLiteral(")"));
        return KodujTekst(nazwa);
    };
    const AdresOdsylacza rodzaj = RozpoznajOdsylacz(adres);
    switch (rodzaj.Rodzaj) {
    case RodzajOdsylacza::Pusty:
        return Odnosnik(QString(), nazwa);
    case RodzajOdsylacza::Sieciowy:
        return Odnosnik(rodzaj.Cel, nazwa);
    case RodzajOdsylacza::Inny:
        return bezOdnosnika(QStringLiteral("to nie jest adres strony, poczty ani pliku"));
    case RodzajOdsylacza::PlikLokalny:
        break;
    }
    const QString serwer = lista.Tekst(wiersz, KolSerwerPlik);
    if (!plik.Powod.isEmpty())
        return bezOdnosnika(plik.Powod);
    // The copy replaces an earlier one only when whole; a failure is noted
    // with its reason and the build goes on.
    const QString cel = budowa.KatalogSerwisu + QStringLiteral("odsylacze/") + serwer;
    const bool pierwszyRaz = !QFileInfo::exists(cel);
    if (!budowa.KopiujPlik(plik.Sciezka, cel))
        return bezOdnosnika(QStringLiteral("nie udało się go skopiować"));
    if (pierwszyRaz)
        budowa.ZglosOpublikowany(QLatin1Char('[') + nazwa + QStringLiteral("] ") + adres);
    return Odnosnik(QStringLiteral("odsylacze/") + serwer, nazwa);
}

}  // namespace

QString TBudowaSerwisu::TrescOdsylacze()
{
    WczytajSekcje(KodSekcji::Odsylacze);
    UlozWgNazwy(ListaRobocza);
    const QList<QList<PlikWpisu>> pliki =
        PlikiWpisow(KodSekcji::Odsylacze, ListaRobocza, Opcje.Serwis.Zakresy, Opcje.KatalogDanych);
    const bool grupuj = Opcje.GrupujOdsylacze;
    const QString wciecie = grupuj ? QStringLiteral("style=\"padding-left:60\"") : QString();

    // One pass over the rows: every admitted link joins the group of its key,
    // in name order; the group keeps the spelling met first.
    BX_ListaGrup grupy;
    QList<QList<int>> wiersze;
    const int n = ListaRobocza.LiczbaWierszy();
    for (int w = 0; w < n; ++w) {
        if (!Dopuszczony(KodSekcji::Odsylacze, w))
            continue;
        const int numer = grupy.Dodaj(grupuj ? ListaRobocza.Tekst(w, KolGrupa) : QString());
        if (numer == wiersze.size())
            wiersze.append(QList<int>());
        wiersze[numer].append(w);
    }

    QString tresc = PoczatekTabeli();
    int k = 1;
    const QList<int> kolejnosc = grupy.Kolejnosc();
    for (int gi = 0; gi < kolejnosc.size(); ++gi) {
        const int numer = kolejnosc.at(gi);
        if (grupuj) {
            tresc += QStringLiteral("<tr class=\"Naglowek\"><td class=\"wiersz_grupa\">");
            if (gi > 0)
                tresc += QStringLiteral("<BR>");
            tresc += KodujTekst(grupy.Nazwa(numer)) + QStringLiteral("</td></tr>");
        }
        for (int w : wiersze.at(numer)) {
            tresc += QStringLiteral("<tr class=\"wiersz_odsylacz\">");
            tresc += QStringLiteral("<td class=\"wiersz_dane_odsylacz\" ") + wciecie + QStringLiteral(">")
                + OdnosnikOdsylacza(*this, w, pliki.at(w).value(0)) + QStringLiteral("</td></tr>");
            tresc += QStringLiteral("<tr><td class=\"wiersz_tresc\"  ") + wciecie + QStringLiteral(">")
                + KodujHTML(ListaRobocza.Tekst(w, KolTresc)) + QStringLiteral("</td></tr>");
            UstawPostep(QStringLiteral("Odsyłacze"), QStringLiteral("Odsyłacz %1 z %2").arg(k).arg(n));
            ++k;
        }
    }
    return tresc + KoniecTabeli();
}
