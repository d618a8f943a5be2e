#pragma once
// The site build: turns the open data folder into the family's static web
// site in a folder of the user's choice. It knows no window: the builder
// window hands it its options, shows the progress it reports and tells the
// user what failed.
//
// The run writes the fixed files (menu tab pictures, RSS badge, page header,
// style sheet) and then one page per section; everything else a page needs
// (the RSS feed, detail and gallery pages, copies of photos and linked files)
// is written by that page's tags while the page is expanded. A failure never
// stops the run where it can go on: it is noted, and Bledy() lists every one
// at the end.

#include "store/Daneogolne.h"
#include "store/ListaSekcji.h"
#include "store/Ustawienia.h"

#include <QString>
#include <QStringList>

#include <functional>

// The builder window's options, as the run needs them.
struct BX_OpcjeBudowy
{
    // Those kept in the settings file: the target folder (must be an
    // absolute path), the header picture (empty for the built-in one), the
    // background colour (-1 for white), the gallery options and six ranges.
    BX_OpcjeSerwisu Serwis;
    int AdvComboBoxHistoria = 0;  // the family-history range, not kept
    bool GrupujOdsylacze = true;  // links under their group headers

    // The range of the section with code `kod`: 0 only marked entries, 1 all,
    // anything else none (-1 for an unknown code).
    int Zakres(int kod) const;
    // The page background, 0x00BBGGRR.
    int KolorTla() const { return Serwis.SerwisTlo == -1 ? 0xFFFFFF : Serwis.SerwisTlo & 0xFFFFFF; }
};

class TBudowaSerwisu
{
public:
    // Progress: a topic (empty keeps the shown one) and an element text.
    using FunkcjaPostepu = std::function<void(const QString &temat, const QString &element)>;

    explicit TBudowaSerwisu(const BX_OpcjeBudowy &opcje, FunkcjaPostepu postep = {});

    // The whole run. True when every file was written; otherwise Bledy()
    // names what failed. The news page is opened in the default browser
    // when it was written.
    bool Buduj();
    const QStringList &Bledy() const { return FBledy; }

    // The site folder for a folder text as typed: the cleaned absolute path
    // ending in "/". Empty (with the reason in `blad`) for an empty or
    // relative text.
    static QString KatalogDocelowy(const QString &katalog, QString *blad = nullptr);

    // The one message that tells the user what a run could not do.
    static QString TekstBledow(const QStringList &bledy);

    // --- Used by the page tags ---

    // The section menu with the entry of `kod` marked.
    static QString MenuSerwisu(int kod);
    QString MenuSerwisu() const { return MenuSerwisu(BiezacaSekcja); }

    // The RSS feed of the news rows of `lista`, in their order. With `filtr`
    // the news range of the options applies.
    QString GenerujRSS(const ListaSekcji &lista, bool filtr);

    // The answer to one tag of a section page and of the RSS feed.
    QString PageProducerSerwisHTMLTag(const QString &tag);
    QString PageProducerRSSHTMLTag(const QString &tag);

    // The tags every page of the site shares (colours, styles, menu, meta
    // texts, titles). False for a tag that is none of them.
    bool ZnacznikRamki(const QString &tag, QString *odpowiedz) const;

    // Copies a file whole. The target is replaced only once the copy is
    // complete; a source that is the target itself is left alone. A failure
    // is noted and gives false.
    bool KopiujPlik(const QString &zrodlo, const QString &cel);

    // Writes a text as UTF-8 (no byte-order mark); a failure is noted.
    bool ZapiszStrone(const QString &tekst, const QString &sciezka);
    bool ZapiszStrone(const QByteArray &utf8, const QString &sciezka);

    // True when a file name taken from list data is a bare name that may
    // touch the disk. An empty name is simply no file; any other name that is
    // not bare is noted as skipped.
    bool NazwaPlikuDozwolona(const QString &nazwa);

    // Reports progress (see FunkcjaPostepu).
    void UstawPostep(const QString &temat, const QString &element) const;

    // Notes a failure for the final message.
    void ZglosBlad(const QString &opis) { FBledy.append(opis); }

    // Loads the list of section `kod` into ListViewDane (cleared first) and
    // puts it in the section's order. False when the list could not be read
    // (noted); the work list is then empty.
    bool WczytajSekcje(int kod);

    // Whether the range of section `kod` admits row `wiersz` of `lista` (of
    // ListViewDane when none is given).
    bool Dopuszczony(int kod, const ListaSekcji &lista, int wiersz) const;
    bool Dopuszczony(int kod, int wiersz) const { return Dopuszczony(kod, ListViewDane, wiersz); }

    // The row with an entry's body text (escaped); `wciecie` for the indented
    // form of the curiosities.
    static QString WierszTresci(const QString &tresc, bool wciecie = false);

    // The opening and closing of every section table.
    static QString PoczatekTabeli();
    static QString KoniecTabeli();

    // A section table: the rows of ListViewDane that the range of `kod`
    // admits, in order, each written by `wiersz` (appending to the text).
    QString TabelaWierszy(int kod, const std::function<void(QString &tresc, int wiersz)> &wiersz) const;

    // A text with every line ended by CR LF, the last one included (CR, LF and
    // CR LF all count as line ends).
    static QString TekstWierszami(const QString &tekst);

    // --- Build state, read by the page tags ---
    BX_OpcjeBudowy Opcje;
    int BiezacaSekcja = 0;                     // section code of the page being expanded
    QString KatalogSerwisu;                    // site folder, ends in "/"
    const ListaSekcji *ListaRSS = nullptr;     // rows of the feed being expanded
    bool FiltrRSS = false;
    ListaSekcji ListViewDane;                  // the work list: one section list at a time

private:
    QString TrescStrony();
    QString ElementyRSS() const;

    // Section bodies, one per section.
    QString TrescAktualnosci();
    QString TrescKalendarium();
    QString TrescCiekawostki();
    QString TrescKontakt();
    QString TrescBiogramy();
    QString TrescHistoria();
    QString TrescGalerie();
    QString TrescOdsylacze();

    bool ZapiszPlikiStale();
    // Writes a built-in picture (TFormXML::ZapiszObrazek); a failure is noted.
    void ZapiszObrazek(const QString &selektor, const QString &sciezka);
    void ZglosBladZapisu(const QString &sciezka, const QString &powod);
    void ZbudujStrone(int kod, bool *zapisanoAktualnosci);

    FunkcjaPostepu FPostep;
    QStringList FBledy;
};

// Section pages: their code, file names and name, in the order the run
// writes them.
struct StronaSekcji
{
    int Kod;
    QStringList Pliki;  // page files; the news page also goes to "index.html"
    QString Nazwa;      // menu label, page title and progress topic
};
const QList<StronaSekcji> &StronySekcji();
const StronaSekcji *StronaOKodzie(int kod);
