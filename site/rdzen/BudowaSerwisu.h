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

#include "store/ListaSekcji.h"
#include "store/ProducentStron.h"
#include "store/Ustawienia.h"
#include "store/XMLModule.h"
#include "store/ZakresyDanych.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Everything a build run needs, filled by the builder window: the run reads
// no program-wide value. (The publishing run and the printed report take
// their inputs the same way.)
struct BX_OpcjeBudowy
{
    // Those kept in the settings file: the target folder (must be an
    // absolute path), the header picture (empty for the built-in one), the
    // background colour (-1 for white), the gallery options and the ranges
    // (the family-history one, not kept, set by the window).
    BX_OpcjeSerwisu Serwis;
    bool GrupujOdsylacze = true;  // links under their group headers

    // The open data file: its data folder with the section lists and
    // documents, and its site texts (family name, RSS channel, page meta
    // texts). The program's folder holds the menu tab pictures. Folders end
    // in "/".
    QString KatalogDanych;
    BX_Ogolne Ogolne;
    QString KatalogProgramu;

    // The range of section `kod` (BX_ZakresyDanych::Zakres).
    int Zakres(KodSekcji kod) const { return Serwis.Zakresy.Zakres(kod); }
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
    // names what failed. It opens nothing: DoOtwarcia() gives the page the
    // window then opens in the browser.
    bool Buduj();
    const QStringList &Bledy() const { return FBledy; }
    // The page to open after the run: the news page when this run wrote it
    // (an older one must not pass for its result), else empty.
    const QString &DoOtwarcia() const { return FDoOtwarcia; }
    // The files of this computer that this run put into the site for the
    // first time (a link's document whose copy was not there yet), each as
    // "[" + link name + "] " + path, once.
    const QStringList &Opublikowane() const { return FOpublikowane; }

    // The site folder for a folder text as typed: the cleaned absolute path
    // ending in "/". Empty (with the reason in `blad`) for an empty or
    // relative text.
    static QString KatalogDocelowy(const QString &katalog, QString *blad = nullptr);

    // The one message that tells the user what a run could not do.
    static QString TekstBledow(const QStringList &bledy);
    // The run's closing message: what it could not do, then which files of
    // this computer it published for the first time; empty when there is
    // nothing to tell.
    static QString TekstZakonczenia(const QStringList &bledy, const QStringList &opublikowane);

    // --- Used by the page tags ---

    // The section menu with the entry of `kod` marked.
    static QString MenuSerwisu(KodSekcji kod);
    QString MenuSerwisu() const { return MenuSerwisu(BiezacaSekcja); }

    // The answer to one tag of a section page. (The RSS feed is written by
    // GenerujRSS, store/KanalRSS.h.)
    QString PageProducerSerwisHTMLTag(const QString &tag);
    // The answer to one tag of a detail page (a biography's or a
    // family-history chapter's document in the site frame): reads
    // BiezacaSekcja, NazwaPozycji and PlikFragmentu.
    QString PageProducerBiogramSTHTMLTag(const QString &tag);

    // The answer to one tag of the gallery page of BiezacaGaleria: its two
    // script arrays list every photo of it, numbered from 0.
    QString PageProducerGaleriaSTHTMLTag(const QString &tag);
    // Copies the photos of BiezacaGaleria, whose files are `pliki` (its
    // row's, PlikiWpisow), into the site's "odsylacze" folder and keeps in it
    // only those its page may name: a photo whose name is no bare file name,
    // or whose file the build refused or could not copy, goes (the refusal
    // is noted); one missing from the data folder stays only where the copy
    // of an earlier build, a regular file of the site's "odsylacze" folder,
    // stands for it, and goes (noted as "brak pliku") where none does.
    // Progress per photo.
    void ZdjeciaDoSerwisu(const QList<PlikWpisu> &pliki);

    // The tags every page of the site shares (colours, styles, menu, meta
    // texts, titles). False for a tag that is none of them.
    bool ZnacznikRamki(const QString &tag, QString *odpowiedz) const;

    // Copies a file whole. The target is replaced only once the copy is
    // complete; a source that is the target itself is left alone. Only a
    // regular file outside /proc, /sys and /dev is ever read, and a file of
    // the folder `katalog` (the data folder) only as it is there, never
    // through a symbolic link: checked first (PowodOdmowyPliku,
    // store/Funkcjegeo.h) for the reason, and opened with no link followed
    // (OtworzDoOdczytu), so a file swapped for a link after the check is
    // refused too. A failure is noted and gives false.
    bool KopiujPlik(const QString &zrodlo, const QString &cel, const QString &katalog = QString());
    // Copies an entry's file (PlikiWpisow) to `cel` as KopiujPlik does,
    // which names a file refused or not there; a name that is no bare file
    // name is noted as NazwaPlikuDozwolona does, and gives false.
    bool KopiujPlikWpisu(const PlikWpisu &plik, const QString &cel);

    // Writes a text as UTF-8 (no byte-order mark); a failure is noted.
    bool ZapiszStrone(const QString &tekst, const QString &sciezka);
    bool ZapiszStrone(const QByteArray &utf8, const QString &sciezka);

    // True when an entry's file (PlikiWpisow) may be read for the site. One
    // that is not there gives false in silence; a name that is no bare file
    // name, and a file refused (a symbolic link, a folder), are noted.
    bool PlikWpisuDozwolony(const PlikWpisu &plik);

    // Removes from the site folder `katalog` (ends in "/") and its
    // "odsylacze/" what a killed build left behind, last changed before
    // `przed`: the documents' fragments and the temporary files of atomic
    // writes, all named by NazwaTymczasowa (store/Funkcjegeo.h); no other
    // file. Returns the paths removed.
    static QStringList UsunStareFragmenty(const QString &katalog, const QDateTime &przed);

    // True when a file name taken from list data is a bare name that may
    // touch the disk. An empty name is simply no file; any other name that is
    // not bare is noted as skipped.
    bool NazwaPlikuDozwolona(const QString &nazwa);

    // Reports progress (see FunkcjaPostepu).
    void UstawPostep(const QString &temat, const QString &element) const;

    // Notes a failure for the final message.
    void ZglosBlad(const QString &opis) { FBledy.append(opis); }
    // Notes a file of this computer published for the first time.
    void ZglosOpublikowany(const QString &opis);

    // Loads the list of section `kod` into ListaRobocza (cleared first) and
    // puts it in the section's order. False when the list could not be read
    // (noted, with the reason and where in the file): the work list is then
    // empty and the page being expanded is not written, so the section's
    // pages of an earlier build stay as they were.
    bool WczytajSekcje(KodSekcji kod);

    // Whether the range of section `kod` admits row `wiersz` of ListaRobocza
    // (Opublikowany, store/ZakresyDanych.h).
    bool Dopuszczony(KodSekcji kod, int wiersz) const
    {
        return Opublikowany(kod, ListaRobocza, wiersz, Opcje.Serwis.Zakresy);
    }

    // The row with an entry's body text (escaped); `wciecie` for the indented
    // form of the curiosities. DopiszWierszTresci appends it to `cel`.
    static QString WierszTresci(const QString &tresc, bool wciecie = false);
    static void DopiszWierszTresci(QString &cel, const QString &tresc, bool wciecie = false);

    // The opening and closing of every section table.
    static QString PoczatekTabeli();
    static QString KoniecTabeli();

    // A section table: the rows of ListaRobocza that the range of `kod`
    // admits, in order, each written by `wiersz` (appending to the text).
    // The second form writes the table into `wyjscie` a part at a time, so
    // a long table is never held whole (`wiersz` still appends to a text).
    QString TabelaWierszy(KodSekcji kod, const std::function<void(QString &tresc, int wiersz)> &wiersz) const;
    void TabelaWierszy(KodSekcji kod, const std::function<void(QString &tresc, int wiersz)> &wiersz,
                       WyjscieStrony &wyjscie) const;

    // --- Build state, read by the page tags ---
    BX_OpcjeBudowy Opcje;
    KodSekcji BiezacaSekcja{};                 // section of the page being expanded
    QString KatalogSerwisu;                    // site folder, ends in "/"
    ListaSekcji ListaRobocza;                  // the work list (the builder's ListViewDane): one list at a time
    QString NazwaPozycji;                      // name of the entry whose detail page is being made
    QString PlikFragmentu;                     // full path of that entry's exported document fragment
    BX_Galeria BiezacaGaleria;                 // the gallery whose page is being expanded

private:
    // The body of the current section's page, written into `wyjscie`.
    void TrescStrony(WyjscieStrony &wyjscie);

    // How much of a long table is gathered before it goes to the page.
    static constexpr qsizetype kCzescStrony = qsizetype(1) << 15;
    // The admitted rows of a table appended to `czesc`, which goes to
    // `wyjscie` whenever it fills (without one, it takes the whole table).
    void WierszeTabeli(KodSekcji kod, const std::function<void(QString &tresc, int wiersz)> &wiersz, QString &czesc,
                       WyjscieStrony *wyjscie) const;

    // Section bodies, one per section.
    void TrescAktualnosci(WyjscieStrony &wyjscie);
    void TrescKalendarium(WyjscieStrony &wyjscie);
    void TrescCiekawostki(WyjscieStrony &wyjscie);
    QString TrescKontakt();
    QString TrescBiogramy();
    QString TrescHistoria();
    QString TrescGalerie();
    QString TrescOdsylacze();

    // The body of the biographies or the family history: for each admitted
    // row, `wiersz` appends its rows given the title (the name escaped as
    // text, linked to the detail page when the entry's document exists) and
    // the row's files (PlikiWpisow); the detail page follows.
    QString TrescZOpisami(
        KodSekcji kod,
        const std::function<void(QString &tresc, int wiersz, const QString &tytul, const QList<PlikWpisu> &pliki)>
            &wiersz);
    // Writes the detail page `plikStrony` of the entry `nazwa` from its
    // document `dokument` (in the data folder; `nazwaPliku` its bare name).
    void ZbudujStroneSzczegolow(const QString &plikStrony, const QString &nazwa, const QString &dokument,
                                const QString &nazwaPliku);

    bool ZapiszPlikiStale();
    // Keeps the links of the document just exported that lead to a file
    // beside its page (TFormXML::OdnosnikiWzgledne), under the entry's name.
    void ZapamietajOdnosniki(const QString &nazwa);
    // Once every page is written: notes each such link whose file is not in
    // the site, a link that leads nowhere.
    void SprawdzOdnosnikiDokumentow();
    // Writes a built-in picture (TFormXML::ZapiszObrazek); a failure is noted.
    void ZapiszObrazek(const QString &selektor, const QString &sciezka);
    void ZglosBladZapisu(const QString &sciezka, const QString &powod);
    void ZbudujStrone(KodSekcji kod, bool *zapisanoAktualnosci);

    FunkcjaPostepu FPostep;
    QStringList FBledy;
    QStringList FOpublikowane;
    QList<std::pair<QString, QString>> FOdnosnikiDokumentow;  // entry's name, relative address
    QString FDoOtwarcia;
    bool FZachowajStrone = false;  // set by a body whose content could not be made: the page stays as it was
    TFormXML FModul;  // the run's own data module: lists and the contact export
};

// Section pages: their code, file names and name, in the order the run
// writes them.
struct StronaSekcji
{
    KodSekcji Kod;
    QStringList Pliki;  // page files; the news page also goes to "index.html"
    QString Nazwa;      // menu label, page title and progress topic
};
const QList<StronaSekcji> &StronySekcji();
const StronaSekcji *StronaOKodzie(KodSekcji kod);
