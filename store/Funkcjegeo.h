#pragma once
// Small helpers shared by many windows and by the site builder.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QDateTime;
class QFile;
class QIODevice;
struct BX_PozycjaGalerii;

// Writes `bajty` whole to a temporary file beside `sciezka` and renames it into
// place, so a crash or a full disk never leaves half a file: every write is
// checked, and on any failure the temporary file is removed and the old file
// stays as it was. A file that exists but may not be written (read-only) is
// left as it is and false is returned. Where the folder takes no temporary
// file but the file itself may be written, the file is rewritten in place
// (room reserved first, cut to length last, the old bytes put back after a
// failed write). `blad`, when given, receives the system's reason.
// A path that is a symbolic link to a file is written where the link leads
// and stays a link (the data file and the settings file may be links, the
// user's choice); a link to nothing is never written through. A file of the
// data folder is never written through any link: its callers refuse one
// first (PowodDowiazaniaPliku, PowodDowiazaniaWKatalogu).
bool ZapiszPlikAtomowo(const QString &sciezka, const QByteArray &bajty, QString *blad = nullptr);
// The same with the bytes read from `zrodlo` (open for reading) to its end;
// a read error of the source cancels the write as well.
bool ZapiszPlikAtomowo(const QString &sciezka, QIODevice &zrodlo, QString *blad = nullptr);

// The same write in pieces, for a file made as it is produced (a large page,
// a list): the pieces go to the temporary file as they come, and the file
// at `sciezka` is replaced only by Zatwierdz, once all is written. Dropped
// without Zatwierdz (or after Anuluj), it leaves the old file as it was.
//     ZapisAtomowy zapis(sciezka);
//     zapis.Dopisz(kawalek); ...
//     if (!zapis.Zatwierdz(&powod)) ...
class ZapisAtomowy
{
public:
    explicit ZapisAtomowy(const QString &sciezka);
    ~ZapisAtomowy();
    ZapisAtomowy(const ZapisAtomowy &) = delete;
    ZapisAtomowy &operator=(const ZapisAtomowy &) = delete;

    // Adds bytes. False once anything failed (later pieces are ignored; the
    // reason comes from Zatwierdz).
    bool Dopisz(QByteArrayView bajty);
    // Ends the write with a reason of its own (e.g. the source failed): the
    // old file stays, Zatwierdz reports `powod`.
    void Anuluj(const QString &powod = QString());
    // Replaces the file by what was written. False (reason in `blad`) when
    // anything failed or the write was cancelled; the old file then stays.
    bool Zatwierdz(QString *blad = nullptr);

private:
    struct Stan;
    std::unique_ptr<Stan> F;
};

// Why a write through the path would land where nobody looks, or empty
// when it would not: the path is a symbolic link to nothing, or a loop of
// them. ZapiszPlikAtomowo never writes through such a link.
QString PowodDowiazania(const QString &sciezka);

// Why the file at `sciezka`, one of the folder `katalog`'s own (the data
// folder or one of its subfolders), may not be read or written there, or
// empty when it may: no file of the folder is read, written, copied or sent
// through a symbolic link. The path must lie inside `katalog` (cleaned, not
// resolved), and neither the file nor any folder between `katalog` and the
// file may be a symbolic link, whatever it leads to. `katalog` itself may be
// a link (the user's choice). A path with no file at its end passes.
QString PowodDowiazaniaWKatalogu(const QString &sciezka, const QString &katalog);
// The same for a file that lies straight in the folder it is named in (a
// list file, a document): only the file itself may not be a link.
QString PowodDowiazaniaPliku(const QString &sciezka);

// Why the file at `sciezka` may not leave this computer (be copied into the
// site, sent to the hosting service, counted as published), or empty when it
// may. It must exist, be a regular file and lie outside the system's own
// trees /proc, /sys and /dev (whose "files" hold the program's environment,
// the machine's state or devices). With `katalog` given the file is one of
// that folder's own and is taken only as it is there, never through a
// symbolic link (PowodDowiazaniaWKatalogu); without it the path is the
// user's own choice (a link's file, the header picture) and links on the way
// are followed. `brak`, when given, tells that nothing at all stands at the
// path (neither a file nor a link), which callers may pass over in silence.
// The site builder, the publishing run and the size report decide by it.
QString PowodOdmowyPliku(const QString &sciezka, const QString &katalog = QString(), bool *brak = nullptr);

// The moment this program started (taken when it is loaded).
QDateTime CzasStartuProgramu();

// The program's own temporary files (the new file of an atomic write
// before it replaces the old one, the site build's document fragments) lie
// beside the files they are made for under a name no person gives a file:
// ".velmora-tmp-", six small letters or digits drawn anew each time, "."
// and the name of that file (".velmora-tmp-k3x9q2.aktualnosci.xml"); where
// the whole would be too long for the file system, the mark and the six
// characters alone. QSaveFile's own temporary file of such a name
// (the name + "." + six characters) keeps the form. Nothing else is ever
// removed as a leftover: a file the program did not make stays.
QString NazwaTymczasowa(const QString &nazwa);
// True exactly for names of that form.
bool JestNazwaTymczasowa(const QString &nazwa);

// Removes from `katalog` (not from its subfolders) the program's own
// temporary files that a killed run left behind: the entries whose name
// has the form above and that were last changed before `przed`. A symbolic
// link of such a name is removed itself, never followed; folders stay.
// Returns the paths removed.
QStringList UsunStarePlikiTymczasowe(const QString &katalog, const QDateTime &przed);

// Removes what killed saves left in the data folder `katalogDanych` (ends
// in "/"), last changed before `przed`: the program's temporary files in
// the folder itself and in "historia/", "biogramy/" and "galerie/" (each
// only when it is a folder and no link). Returns the paths removed.
QStringList UsunStarePlikiDanych(const QString &katalogDanych, const QDateTime &przed);

// Removes what killed saves of the one file `plik` left beside it (for a
// file that lies among the user's own, such as the data file or the
// settings file), last changed before `przed`: only the entries of its
// folder, where a link at `plik` leads, named as the temporary files the
// program makes for that file: the mark, six small letters or digits, "."
// and its name (NazwaTymczasowa's full form), and QSaveFile's own
// temporary file of that name ("." and six letters or digits more). Every
// other file there stays, the temporary files of other files among them.
// Returns the paths removed.
QStringList UsunStarePlikiTymczasowePliku(const QString &plik, const QDateTime &przed);

// True when the path names something that may not be replaced by a write:
// not a regular file, or a file without write permission. A file without
// its owner's write bit counts as read-only even for root, as a read-only
// file did on Windows. A missing path is not read-only.
bool TylkoDoOdczytu(const QString &sciezka);

// The largest file of each kind the program reads whole; a larger one is
// refused before a byte of it is read. Each is far more than any such file
// the program writes, and small enough that reading one costs at most a few
// hundred megabytes of memory. Files copied into the site or sent to the
// service go in pieces and have no such limit.
// The data file and the settings file (INI: a few kilobytes), and any
// plain text file read whole (the file editor's).
constexpr qint64 kNajwiekszyPlikUstawien = qint64(16) << 20;
// A list of a section (100,000 news with 1 KB texts make 170 MB); its
// entries are limited too (PlikListy::kNajwiecejWpisow).
constexpr qint64 kNajwiekszaLista = qint64(192) << 20;
// A document (family history, biography, the contact page), its pictures
// held in it.
constexpr qint64 kNajwiekszyDokument = qint64(32) << 20;
// A picture or photo read to be decoded (added to a gallery or a document).
constexpr qint64 kNajwiekszyObraz = qint64(64) << 20;
// A document's page exported for the site or the service (its fragment).
constexpr qint64 kNajwiekszyFragment = qint64(64) << 20;

// How OtworzDoOdczytu takes the path.
struct ZasadyOdczytu
{
    // Any size: for a file that is copied or sent in pieces, never read whole.
    static constexpr qint64 BezLimitu = -1;

    ZasadyOdczytu(qint64 najwiecej = BezLimitu, const QString &katalog = QString())
        : Najwiecej(najwiecej), Katalog(katalog)
    {
    }

    // The most bytes the file may have (BezLimitu: any size).
    qint64 Najwiecej;
    // The folder whose own file this is (the data folder, the site folder,
    // or the file's own folder for a file that lies straight in it), when
    // none of its files may be reached through a symbolic link: from it
    // down every folder and the file itself are opened one by one with no
    // link followed, so a link anywhere below it (also one put there after
    // any earlier check) is refused. The folder itself may be a link (the
    // user's choice), and so may any folder above it. Empty: the path is
    // the user's own choice (a link's file, the header picture, a picture
    // added to a gallery) and links are followed.
    QString Katalog;
};

// Called (when set) by OtworzDoOdczytu with the path, just before it is
// opened: the moment between any check of the path and its open. Set by
// tests only, to change what stands at the path then.
extern void (*PrzedOtwarciemDoOdczytu)(const QString &sciezka);

// Opens the file at `sciezka` for reading into `plik`: the one way the
// program opens a file of the user's (a list, a document, the contact page,
// a settings or data file, a fragment, a picture, a file it copies or
// sends). What stands at the path is opened without waiting (a named pipe
// or a device would hold a plain open() for ever) and kept only when it is
// a regular file; one larger than `zasady.Najwiecej` bytes is refused
// before it is read. A file of `zasady.Katalog` is opened with no link
// followed below that folder, and what was opened is what is judged: a
// file checked before (PowodOdmowyPliku, PowodDowiazaniaPliku) and swapped
// for a link since is refused, never read where the link leads. Empty when
// `plik` is open for reading at the file's start; otherwise the reason,
// and `brak`, when given, tells that there is no file to read at the path
// (nothing stands there, or a link to nothing where links are followed).
QString OtworzDoOdczytu(QFile &plik, const QString &sciezka, const ZasadyOdczytu &zasady = {}, bool *brak = nullptr);

// Reads the whole file at `sciezka` into `bajty`, opened by
// OtworzDoOdczytu with `zasady` (a limit must be given). A file that is
// not there reads as empty (true); anything else that cannot be read gives
// false and, in `blad`, the reason.
bool WczytajCalyPlik(const QString &sciezka, QByteArray *bajty, const ZasadyOdczytu &zasady, QString *blad = nullptr);

// Replaces the file at `sciezka` by the text's bytes exactly as they are (no
// byte-order mark, no change of line ends or code page). True when written;
// otherwise the file stays as it was and `blad`, when given, gets the reason.
bool ZapiszTekstDoPliku(const QByteArray &tekst, const QString &sciezka, QString *blad = nullptr);

// Makes room for `ile` more elements at the end of `tekst` (a QString or a
// QByteArray), its capacity at least doubling whenever it has to grow, and
// returns where they go; the caller then sets the size it used with resize().
template <typename Tekst>
auto MiejsceNaKoncu(Tekst &tekst, qsizetype ile)
{
    const qsizetype rozmiar = tekst.size();
    if (tekst.capacity() < rozmiar + ile)
        tekst.reserve(qMax(rozmiar + ile, 2 * tekst.capacity()));
    tekst.resize(rozmiar + ile);
    return tekst.data() + rozmiar;
}

// HTML escaping, one function for each place a text takes in a page (or in a
// window's rich text); nothing else escapes HTML. Each one's place:
// A body text (Tresc, a photo's description) in element content: "<", ">" escaped, line breaks "<BR>", "&" kept.
QString KodujHTML(const QString &tekst);
void DopiszKodujHTML(QString &cel, QStringView tekst);  // KodujHTML appended (pages built piece by piece)
// A double-quoted attribute value (meta texts, addresses, file names): "&" and the double quote escaped.
QString KodujAtrybut(const QString &tekst);
// A one-line text (name, topic, date, group) in content or an attribute: KodujAtrybut, then KodujHTML.
QString KodujTekst(const QString &tekst);

// The file's size in kilobytes (bytes / 1024, fraction kept); 0 when missing
// or when the path names a folder.
double RozmiarPlikuKB(const QString &sciezka);

// The number with `miejsca` decimals, its whole part grouped in threes by
// `separatorTysiecy` (none when empty), and the decimal separator of the
// locale in use (1536.5 with 2 decimals and a space: "1 536,50" in a Polish
// program).
QString FormatujLiczbe(double wartosc, int miejsca, const QString &separatorTysiecy);

// `katalogDanych` (the data folder) + "galerie/" + the photo's Serwer, with
// forward slashes only.
QString SciezkaZdjecia(const QString &katalogDanych, const BX_PozycjaGalerii &zdjecie);

// True for a bare file name taken from list data: not empty, no "/" or "\",
// not "." or "..". Any other name must never reach the disk.
bool JestNazwaPliku(const QString &nazwa);

// Shows the hourglass cursor for its lifetime; guards nest.
class TWaitCursorKX
{
public:
    TWaitCursorKX();
    ~TWaitCursorKX();
    TWaitCursorKX(const TWaitCursorKX &) = delete;
    TWaitCursorKX &operator=(const TWaitCursorKX &) = delete;

private:
    bool FZalozony = false;
};

// A text with every line ended by CR LF, the last one included (CR, LF and
// CR LF all count as line ends). The site's text fragments and the hosting
// service's files are written so.
QString TekstWierszami(const QString &tekst);
