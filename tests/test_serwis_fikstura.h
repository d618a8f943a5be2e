#pragma once
// A small family's data for site-building tests: a program folder with the
// menu tab pictures, a data folder with news, calendar, curiosities, links
// (one to a document of this computer) and a contact document, and the site
// texts of the data file, all under one base folder. Shared by the site
// tests, the browser test and the benchmark. The build core gets it all
// through its options (Opcje); only window tests set the program-wide
// values (UstawDaneProgramu).

#include "shared_ui/Daneogolne.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/DokumentRVF.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "wspolne/Nagrywacze.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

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
    TFormXML modul;
    return modul.ZapiszListe(sekcja, katalog, lista).Ok();
}

inline bool ZapiszKontakt(const QString &katalog, const QString &tekst)
{
    QTextDocument dokument;
    dokument.setPlainText(tekst);
    return DokumentRVF::Zapisz(dokument, katalog + QStringLiteral("kontakt.rvf"));
}

// A document of one paragraph, with a picture after the text when `obraz`
// is not null.
inline bool ZapiszDokument(const QString &sciezka, const QString &tekst, const QImage &obraz = QImage())
{
    QTextDocument dokument;
    QTextCursor kursor(&dokument);
    kursor.insertText(tekst);
    if (!obraz.isNull()) {
        QByteArray png;
        QBuffer bufor(&png);
        if (!bufor.open(QIODevice::WriteOnly) || !obraz.save(&bufor, "PNG"))
            return false;
        QTextImageFormat format;
        format.setName(DokumentRVF::DodajObraz(&dokument, png));
        format.setWidth(obraz.width());
        format.setHeight(obraz.height());
        kursor.insertImage(format);
    }
    return DokumentRVF::Zapisz(dokument, sciezka);
}

// The files of the biographies (1 Anna, 2 Jan) and the chapters (1, 2).
inline QString DokumentBiogramu(int i) { return QStringLiteral("B0000000-0000-0000-0000-00000000000%1.rvf").arg(i); }
inline QString ZdjecieBiogramu(int i) { return QStringLiteral("F0000000-0000-0000-0000-00000000000%1.jpg").arg(i); }
inline QString DokumentRozdzialu(int i) { return QStringLiteral("A0000000-0000-0000-0000-00000000000%1.rvf").arg(i); }

// Two biographies, each with a document and a photograph, the first one
// unpublished, and two published family-history chapters with documents. The
// second biography's and the first chapter's documents hold a picture.
inline bool ZapiszBiogramyIHistorie(const QString &dane)
{
    const QString tak = QStringLiteral("Tak");
    QImage zdjecie(120, 160, QImage::Format_RGB32);
    zdjecie.fill(QColor(120, 90, 60));
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(QColor(20, 120, 200));
    const QString biogramy = dane + QStringLiteral("biogramy/");
    const QString historia = dane + QStringLiteral("historia/");
    return QDir().mkpath(biogramy) && QDir().mkpath(historia)
        && zdjecie.save(biogramy + ZdjecieBiogramu(1), "JPEG") && zdjecie.save(biogramy + ZdjecieBiogramu(2), "JPEG")
        && ZapiszDokument(biogramy + DokumentBiogramu(1), QStringLiteral("Anna żyła cicho."))
        && ZapiszDokument(biogramy + DokumentBiogramu(2), QStringLiteral("Jan Żółkiewski, nasz dziadek."), obraz)
        && ZapiszDokument(historia + DokumentRozdzialu(1), QStringLiteral("Ród wywodzi się z Żółkwi."), obraz)
        && ZapiszDokument(historia + DokumentRozdzialu(2), QStringLiteral("Lata wojny były trudne."))
        && ZapiszListe(SekcjaBiogramy(), dane,
                       {
                           {"Anna Żółkiewska", "1910-1990", "", "Nie do publikacji", DokumentBiogramu(1),
                            ZdjecieBiogramu(1)},
                           {"Jan Żółkiewski", "ur. 1901, zm. 1980", tak, "Dziadek <Jan>\r\nrolnik", DokumentBiogramu(2),
                            ZdjecieBiogramu(2)},
                       })
        && ZapiszListe(SekcjaHistoriaRodziny(), dane,
                       {
                           {"Początki rodu", tak, "Skąd <przyszliśmy>", DokumentRozdzialu(1)},
                           {"Czasy wojny", tak, "", DokumentRozdzialu(2)},
                       });
}

// The build options of the family in `baza`: KatalogProgramu = baza/program/,
// KatalogDanych = baza/dane/, the family's site texts; nothing else set.
inline BX_OpcjeBudowy Opcje(const QString &baza)
{
    BX_OpcjeBudowy o;
    o.KatalogProgramu = baza + QStringLiteral("/program/");
    o.KatalogDanych = baza + QStringLiteral("/dane/");
    o.Ogolne.NazwaRodziny = QStringLiteral("Rodzina Żółkiewskich");
    o.Ogolne.RSSNazwa = QStringLiteral("Wieści & plotki <rodziny>");
    o.Ogolne.RSSOpis = QStringLiteral("Najnowsze wiadomości");
    o.Ogolne.WWWOpis = QStringLiteral("Strona rodziny \"Żółkiewskich\"");
    o.Ogolne.WWWSlowaKluczow = QStringLiteral("rodzina, genealogia & historia");
    o.Ogolne.WWWAutor = QStringLiteral("Jan Żółkiewski");
    return o;
}

// The user's documents folder of the family in `baza`.
inline QString Dokumenty(const QString &baza) { return baza + QStringLiteral("/dokumenty"); }

// The program folder with the menu tab pictures and an empty data folder in
// `baza` (a folder that exists).
inline bool UtworzKatalogi(const QString &baza)
{
    const BX_OpcjeBudowy o = Opcje(baza);
    return QDir().mkpath(o.KatalogProgramu) && QDir().mkpath(o.KatalogDanych)
        && ZapiszBajty(o.KatalogProgramu + QStringLiteral("tabdefault.gif"), MalyGif())
        && ZapiszBajty(o.KatalogProgramu + QStringLiteral("tabselected.gif"), MalyGif());
}

// For window tests: the program-wide values of the data file open in `baza`.
inline void UstawDaneProgramu(const QString &baza)
{
    const BX_OpcjeBudowy o = Opcje(baza);
    KatalogProgramu = o.KatalogProgramu;
    KatalogDanych = o.KatalogDanych;
    KatalogDokumenty = Dokumenty(baza);
    UstawDaneOgolne(o.Ogolne);
}

// The server name of the fixture's local document.
inline QString PlikOdsylacza() { return QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0.pdf"); }

// The links, with their document in Dokumenty(baza): groups in mixed case
// (each spelled as in its first link by name), one link unpublished.
inline bool ZapiszLinki(const QString &baza)
{
    const QString tak = QStringLiteral("Tak");
    const QString dokument = Dokumenty(baza) + QStringLiteral("/plan rodu.pdf");
    return QDir().mkpath(Dokumenty(baza)) && ZapiszBajty(dokument, "%PDF-1.4 plan rodu")
        && ZapiszListe(SekcjaOdsylacze(), Opcje(baza).KatalogDanych,
                       {
                           {"Drzewo genealogiczne", "Rodzina", tak, "https://example.com/drzewo.html",
                            "Nasze <drzewo>\r\nw sieci", "1A2B3C4D-0000-0000-0000-000000000001.html"},
                           {"Plan rodu", "dokumenty", tak, dokument, "Plan w PDF", PlikOdsylacza()},
                           {"Ukryty", "Dokumenty", "", "https://example.com/ukryty", "Nie do publikacji", ""},
                           {"Archiwum", "rodzina", tak, "http://example.org/archiwum", "", ""},
                           {"Kuzyni", "", tak, "https://example.com/kuzyni", "", ""},
                       });
}

// About 1 KB of Polish text with the characters the pages escape (for the
// large families of the benchmarks).
inline QString TekstWpisu(int i)
{
    QString t = QStringLiteral("Wpis %1: ").arg(i);
    while (t.size() < 1000)
        t += QStringLiteral("Zażółć gęślą jaźń <b>rodziny</b> & przyjaciół.\r\n");
    return t;
}

// `ile` rows made by `wiersz` from their number.
inline QList<QStringList> Wiersze(int ile, const std::function<QStringList(int)> &wiersz)
{
    QList<QStringList> w;
    w.reserve(ile);
    for (int i = 0; i < ile; ++i)
        w.append(wiersz(i));
    return w;
}

// The small family: every row below shows one rule of the pages.
inline bool Przygotuj(const QString &baza)
{
    if (!UtworzKatalogi(baza))
        return false;
    const QString dane = Opcje(baza).KatalogDanych;
    const QString tak = QStringLiteral("Tak");
    return ZapiszListe(SekcjaAktualnosci(), dane,
                       {
                           {"02-01-2015", "", "Nowy rok", "Życzenia <dla> wszystkich\r\ndrugi wiersz"},
                           {"bez daty", "", "Wpis bez daty", ""},
                           {"14-03-2015", "", "Urodziny <b>babci</b>", "Tort & świeczki"},
                           {"24-12-2014", tak, "Wigilia w archiwum", "Stara wiadomość"},
                           {"31-02-2015", "", "Zła data", "Tekst ]]> z końcem sekcji"},
                       })
        && ZapiszListe(SekcjaKalendarium(), dane,
                       {
                           {"Ślub dziadków", "12 maja 1950", tak, "Kościół św. Anny"},
                           {"Nieopublikowane", "1960", "", "Ukryte"},
                           {"Małe litery", "1970", "tak", "Nie liczy się"},
                           {"Przeprowadzka", "1975", tak, ""},
                       })
        && ZapiszListe(SekcjaCiekawostki(), dane,
                       {
                           {"Herb rodu", tak, "Trzy <róże>\r\nna tarczy"},
                           {"Tajemnica", "", "Nie do publikacji"},
                           {"Bez treści", tak, ""},
                       })
        && ZapiszLinki(baza)
        && ZapiszKontakt(dane, QStringLiteral("Napisz do nas: ul. Źródlana 5, Kraków"));
}

// What a site test sets up: a temporary base folder holding the small family
// and both seams recorded (no message box, no browser). No program-wide value
// is set (a core links none): a window test sets them with UstawDaneProgramu.
class Stanowisko
{
public:
    Stanowisko() = default;
    Stanowisko(const Stanowisko &) = delete;
    Stanowisko &operator=(const Stanowisko &) = delete;

    bool Przygotuj() { return FKatalog.isValid() && fikstura::Przygotuj(Baza()); }
    QString Baza() const { return FKatalog.path(); }
    BX_OpcjeBudowy Opcje() const { return fikstura::Opcje(Baza()); }

    NagrywaczKomunikatow Komunikaty;
    NagrywaczPowloki Powloka;

private:
    QTemporaryDir FKatalog;
};

}  // namespace fikstura
