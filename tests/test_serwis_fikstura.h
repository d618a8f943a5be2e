#pragma once
// A small family's data for site-building tests: a program folder with the
// menu tab pictures, a data folder with news, calendar, curiosities, links
// (one to a document of this computer) and a contact document, and the site
// texts of the data file. Shared by the site
// tests, the browser test and the benchmark.

#include "store/Daneogolne.h"
#include "store/DokumentRVF.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "wspolne/Nagrywacze.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace fikstura {

// A 1 x 1 GIF: stands in for the menu tab pictures beside the program.
inline QByteArray MalyGif()
{
    return QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
}

inline bool ZapiszBajty(const QString &sciezka, const QByteArray &bajty)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size();
}

// Writes a list of rows (texts after "LP", which is numbered here).
inline bool ZapiszListe(const OpisSekcji &sekcja, const QString &katalog, const QList<QStringList> &wiersze)
{
    ListaSekcji lista(sekcja.Kolumny);
    for (const QStringList &teksty : wiersze) {
        WierszListy w;
        w.Teksty = QStringList{QString()} + teksty;
        lista.Dodaj(w);
    }
    lista.Numeruj(0);
    return FormXML->ZapiszListe(sekcja, katalog, lista).Ok();
}

inline bool ZapiszKontakt(const QString &katalog, const QString &tekst)
{
    QTextDocument dokument;
    dokument.setPlainText(tekst);
    return DokumentRVF::Zapisz(dokument, katalog + QStringLiteral("kontakt.rvf"));
}

// The program-wide values of an open data file in `baza` (a folder that
// exists): KatalogProgramu = baza/program/, KatalogDanych = baza/dane/.
inline bool UstawKatalogi(const QString &baza)
{
    KatalogProgramu = baza + QStringLiteral("/program/");
    KatalogDanych = baza + QStringLiteral("/dane/");
    KatalogDokumenty = baza + QStringLiteral("/dokumenty");
    if (!QDir().mkpath(KatalogProgramu) || !QDir().mkpath(KatalogDanych))
        return false;
    NazwaRodziny = QStringLiteral("Rodzina Żółkiewskich");
    RSSNazwa = QStringLiteral("Wieści & plotki <rodziny>");
    RSSOpis = QStringLiteral("Najnowsze wiadomości");
    WWWOpis = QStringLiteral("Strona rodziny \"Żółkiewskich\"");
    WWWSlowaKluczow = QStringLiteral("rodzina, genealogia");
    WWWAutor = QStringLiteral("Jan Żółkiewski");
    return ZapiszBajty(KatalogProgramu + QStringLiteral("tabdefault.gif"), MalyGif())
        && ZapiszBajty(KatalogProgramu + QStringLiteral("tabselected.gif"), MalyGif());
}

// The server name of the fixture's local document.
inline QString PlikOdsylacza() { return QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0.pdf"); }

// The links, with their document in KatalogDokumenty: groups in mixed case
// (each spelled as in its first link by name), one link unpublished.
inline bool ZapiszLinki()
{
    const QString tak = QStringLiteral("Tak");
    const QString dokument = KatalogDokumenty + QStringLiteral("/plan rodu.pdf");
    return QDir().mkpath(KatalogDokumenty) && ZapiszBajty(dokument, "%PDF-1.4 plan rodu")
        && ZapiszListe(SekcjaOdsylacze(), KatalogDanych,
                       {
                           {"Drzewo genealogiczne", "Rodzina", tak, "https://example.com/drzewo.html",
                            "Nasze <drzewo>\r\nw sieci", "1A2B3C4D-0000-0000-0000-000000000001.html"},
                           {"Plan rodu", "dokumenty", tak, dokument, "Plan w PDF", PlikOdsylacza()},
                           {"Ukryty", "Dokumenty", "", "https://example.com/ukryty", "Nie do publikacji", ""},
                           {"Archiwum", "rodzina", tak, "http://example.org/archiwum", "", ""},
                           {"Kuzyni", "", tak, "https://example.com/kuzyni", "", ""},
                       });
}

// The small family: every row below shows one rule of the pages.
inline bool Przygotuj(const QString &baza)
{
    if (!FormXML || !UstawKatalogi(baza))
        return false;
    const QString tak = QStringLiteral("Tak");
    return ZapiszListe(SekcjaAktualnosci(), KatalogDanych,
                       {
                           {"02-01-2015", "", "Nowy rok", "Życzenia <dla> wszystkich\r\ndrugi wiersz"},
                           {"bez daty", "", "Wpis bez daty", ""},
                           {"14-03-2015", "", "Urodziny <b>babci</b>", "Tort & świeczki"},
                           {"24-12-2014", tak, "Wigilia w archiwum", "Stara wiadomość"},
                           {"31-02-2015", "", "Zła data", "Tekst ]]> z końcem sekcji"},
                       })
        && ZapiszListe(SekcjaKalendarium(), KatalogDanych,
                       {
                           {"Ślub dziadków", "12 maja 1950", tak, "Kościół św. Anny"},
                           {"Nieopublikowane", "1960", "", "Ukryte"},
                           {"Małe litery", "1970", "tak", "Nie liczy się"},
                           {"Przeprowadzka", "1975", tak, ""},
                       })
        && ZapiszListe(SekcjaCiekawostki(), KatalogDanych,
                       {
                           {"Herb rodu", tak, "Trzy <róże>\r\nna tarczy"},
                           {"Tajemnica", "", "Nie do publikacji"},
                           {"Bez treści", tak, ""},
                       })
        && ZapiszLinki()
        && ZapiszKontakt(KatalogDanych, QStringLiteral("Napisz do nas: ul. Źródlana 5, Kraków"));
}

// What a site test sets up: a temporary base folder holding the small family,
// the data module, and both seams recorded (no message box, no browser).
class Stanowisko
{
public:
    Stanowisko()
    {
        WyczyscDaneOgolne();
        FormXML = new TFormXML;
    }
    ~Stanowisko()
    {
        delete FormXML;
        FormXML = nullptr;
    }
    Stanowisko(const Stanowisko &) = delete;
    Stanowisko &operator=(const Stanowisko &) = delete;

    bool Przygotuj() { return FKatalog.isValid() && fikstura::Przygotuj(Baza()); }
    QString Baza() const { return FKatalog.path(); }

    NagrywaczKomunikatow Komunikaty;
    NagrywaczPowloki Powloka;

private:
    QTemporaryDir FKatalog;
};

}  // namespace fikstura
