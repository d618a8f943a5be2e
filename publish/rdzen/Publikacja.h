#pragma once
// The publishing run: sends the content of the data folder to the account's
// family site on the hosting service. In order: the news (with the RSS feed),
// calendar, curiosities and biographies lists with what their entries need,
// the family-history and contact pages, "ustawienia.php", the links with
// their local files, the galleries with their photos, and last the list of
// kept files "plikiok.txt". Each section's list goes as a copy that holds
// only the entries its range lets through, after everything they need.
//
// It knows no window. The publishing window hands it its inputs, shows what
// it reports (topic, element, progress, the requests' messages) and tells
// the user how it ended. Every request is asynchronous: Start() returns at
// once, the run goes on from the event loop, and Zakonczono comes once at
// the end, from the event loop.
//
// How a run ends:
// - Wyslano: everything was tried. A failed upload of a document page, its
//   pictures, "ustawienia.php" or "plikiok.txt" does not stop the run (its
//   messages are shown when it fails); those files are named in
//   Nieprzeslane, so the end never says all was sent when it was not.
// - Przerwano: a section could not send what it needs (the upload's
//   messages have been shown; what was sent before stays on the service,
//   "plikiok.txt" is not sent), or Zatrzymaj() was called: the request in
//   flight is dropped at once and nothing more is sent.
// - Blad: something other than a request failed (a list file that cannot be
//   read, a work file that cannot be written), or the run may not begin: the
//   client may not send to the service's address (TKlientSerwisu::
//   BladAdresu), or the data folder is larger than the service takes
//   (SprawdzRozmiar). Powod says what; in the last two cases nothing is sent.

#include "publish/rdzen/Korutyna.h"
#include "store/RozmiarKatalogu.h"
#include "store/ListaSekcji.h"
#include "store/Ustawienia.h"
#include "store/XMLModule.h"
#include "store/ZakresyDanych.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class TKlientSerwisu;

// Everything a publishing run needs, filled by the publishing window: the
// run reads no program-wide value.
struct BX_OpcjePublikacji
{
    // The open data file's folder with the section lists and documents, the
    // folder for the files the run writes before sending them (both end in
    // "/"), and the site texts of "ustawienia.php" and the RSS feed.
    QString KatalogDanych;
    QString KatalogTemp;
    BX_Ogolne Ogolne;

    // The ranges of the six sections with a box (BX_ZakresyDanych); the
    // family history has none: its range stays 0 (the size measure counts
    // its marked entries).
    BX_ZakresyDanych Zakresy;

    // The client that sends, with the account already set (not owned; it
    // must outlive the run).
    TKlientSerwisu *Klient = nullptr;
};

enum class StanPublikacji {
    Trwa,       // not ended yet
    Wyslano,    // everything was tried (see Nieprzeslane)
    Przerwano,  // a section failed, or the user stopped the run
    Blad,       // an error other than a request's (Powod)
};

struct BX_WynikPublikacji
{
    StanPublikacji Stan = StanPublikacji::Trwa;
    bool Zatrzymano = false;   // Przerwano by Zatrzymaj()
    QString Powod;             // Blad: what went wrong, in Polish
    // Files that were not sent although the run went on: the name, and
    // after it in brackets why, when known.
    QStringList Nieprzeslane;
    // The documents-folder names the run sent or found already there, in
    // order: the lines of "plikiok.txt".
    QStringList WyslanePliki;
    // How many files the service took in this run, of every folder: what
    // is on the service after a run that ended early.
    int Przeslane = 0;
};

class TPublikacja : public QObject
{
    Q_OBJECT
public:
    // The overall progress goes from 0 to this value.
    static constexpr int PostepKoniec = 850;

    // The largest data folder the service takes, in whole megabytes.
    static constexpr int NajwiekszyRozmiarMB = 50;

    // Whether the data folder of `opcje` is small enough to publish. The
    // whole folder counts, whatever the ranges let through, in whole
    // megabytes (truncated): more than NajwiekszyRozmiarMB is refused. Empty
    // when it may go; otherwise the message to show. `rozmiar`, when given,
    // gets the measure, made under the ranges of `opcje`. Every run checks
    // it before it sends anything; the publishing window asks first, so it
    // can refuse before the account is looked at.
    static QString SprawdzRozmiar(const BX_OpcjePublikacji &opcje, BX_RozmiarKatalogu *rozmiar = nullptr);

    explicit TPublikacja(const BX_OpcjePublikacji &opcje, QObject *rodzic = nullptr);
    // A run still going is dropped: its request in flight ends, nothing is
    // reported.
    ~TPublikacja() override;

    // Starts the run (once); it goes on from the event loop.
    void Start();
    // Stops the run at once: the request in flight is dropped and the run
    // ends as Przerwano with Zatrzymano.
    void Zatrzymaj();

    bool Trwa() const { return FWynik.Stan == StanPublikacji::Trwa && FStart; }
    const BX_WynikPublikacji &Wynik() const { return FWynik; }

Q_SIGNALS:
    // The current step's title; the element text is then empty.
    void Temat(const QString &temat);
    // The current element, "3 z 10".
    void Element(const QString &element);
    // Overall progress, 0 to PostepKoniec.
    void Postep(int wartosc);
    // The current upload's bytes sent.
    void PostepWysylania(qint64 wyslano, qint64 razem);
    // A message to show the user now, before the run goes on: a failed
    // upload's messages, in order, each once; the last one has the file and
    // why it did not go as its details.
    void Komunikat(const QString &tekst, const QString &szczegoly);
    // The run has ended (always from the event loop, once).
    void Zakonczono(const BX_WynikPublikacji &wynik);

private:
    TKrok Calosc();
    TKrok Przebieg();
    // A step of the run: its title shown, then the section.
    TKrok Krok(QString tytul, TKrok krok);
    // A stop point: pending events are handled; false when the run was stopped.
    TKrok PunktZatrzymania();

    // The six sections.
    TKrok PublikujAktualnosci();
    TKrok PublikujKalendarium();
    TKrok PublikujCiekawostki();
    TKrok PublikujBiogramy();
    TKrok PublikujOdsylacze();
    TKrok PublikujFotogalerie();
    // A section whose entries need nothing but the list.
    TKrok PublikujListe(OpisSekcji sekcja);

    // The family-history or contact page with its pictures; its uploads do
    // not stop the run.
    TKrok StronaDokumentu(QString tytul, QString dokument, QString strona);
    TKrok UstawieniaPhp();
    TKrok PlikiOk();
    // Exports the document `dokument` (a full path) as the page `strona` in
    // KatalogTemp, in UTF-8, and gives the pictures it wrote. Brak: there is
    // no page to send (a failed export is noted in Nieprzeslane); Blad: the
    // run ends with that error.
    enum class Strona { Gotowa, Brak, Blad };
    Strona EksportujStrone(const QString &dokument, const QString &strona, QStringList *obrazy);

    // One upload; its messages are shown. True when the service took the
    // file; `powod` gets why not. A file of the folder `katalog` (the data
    // folder) is sent only as it is there, never through a link
    // (TKlientSerwisu::WyslijPlik).
    TKrok Wyslij(QUrl adres, QString sciezka, QString katalog = QString(), QString *powod = nullptr);
    // An upload whose failure does not stop the run: the name goes to
    // Nieprzeslane. False only when the run was stopped.
    TKrok WyslijBezPrzerywania(QUrl adres, QString sciezka);
    // Whether the documents folder holds `nazwa` (`jest`). False only when
    // the run was stopped.
    TKrok Sprawdz(QString nazwa, bool *jest);

    // The section's list into FLista (BrakListy::CzytajPusta). False when the
    // file is there but cannot be read: the run ends with that error.
    bool CzytajListe(const OpisSekcji &sekcja);
    // Whether the range of `kod` lets row `wiersz` of FLista through; the
    // same for every row.
    bool Dopuszczony(KodSekcji kod, int wiersz) const { return Opublikowany(kod, FLista, wiersz, FOpcje.Zakresy); }
    QList<bool> Wysylane(KodSekcji kod) const;
    // Removes the rows not let through, then writes FLista to KatalogTemp and
    // sends it to the main folder.
    TKrok WyslijListe(OpisSekcji sekcja, QList<bool> wysylane);

    // An error other than a request's: the run ends with it. False.
    bool Blad(const QString &powod);
    bool BladZapisu(const QString &sciezka, const QString &powod);
    void Nieprzeslany(const QString &nazwa, const QString &powod = QString());
    // A photo of the gallery `galeria` whose picture or thumbnail the data
    // folder does not hold (or whose name is no bare file name).
    void NieprzeslaneZdjecie(const QString &galeria, const BX_PozycjaGalerii &zdjecie);
    void UstawPostep(int wartosc);
    // Progress from `od` over 90 steps after element `i` (from 0) of `n`.
    void PostepCzesci(int od, int i, int n);
    bool Zatrzymany() const { return FWynik.Zatrzymano; }
    void Zakoncz();

    BX_OpcjePublikacji FOpcje;
    TFormXML FModul;         // the run's own data module: lists and page export
    ListaSekcji FLista;      // the work list: one section at a time
    BX_WynikPublikacji FWynik;
    TKrok FPrzebieg;
    QPointer<TKlientSerwisu> FKlient;
    bool FStart = false;
};
