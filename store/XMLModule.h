#pragma once
// The data module: reads and writes every section list, keeps the page
// templates and built-in pictures, converts pictures and exports documents.
// It knows no window and shows no message. The program makes one (FormXML,
// app/OknaProgramu.h) and hands it to the windows that need it; a core is
// handed one in its options or makes its own.
// Implemented in store/XMLModule_Listy.cpp (list files),
// XMLModule_Szablony.cpp (templates, built-in pictures), XMLModule_Zdjecia.cpp
// (picture conversion), XMLModule_EksportRVF.cpp (document export) and
// XMLModule_Galeria.cpp (gallery preview page).

#include <QString>
#include <QStringList>

class QImage;
class BX_Galeria;
class ListaSekcji;
struct OpisSekcji;

// What became of a list operation of the data module.
enum class StanListy {
    Ok,            // done
    BrakPliku,     // read with BrakListy::CzytajPusta: no file, read as a list without rows
    NieUtworzono,  // the missing file could not be created (read, UtworzPustaListe)
    Nieczytelny,   // read: the file cannot be opened, is no well-formed XML or has another root
    NieZapisano,   // write: the file was not written and is as it was
};

// The result of a list operation, with enough to tell the user what went
// wrong and where. Tests as true when the list was read or written
// (BrakPliku included):
//     const WynikListy wynik = modul.ZapiszListe(SekcjaAktualnosci(), katalogDanych, lista);
//     if (!wynik)
//         PokazKomunikat(wynik.Komunikat());
struct WynikListy
{
    StanListy Stan = StanListy::Ok;
    QString Plik;        // the list file's path
    QString Powod;       // why it failed (the system's or the XML reader's words); empty when it did not
    qint64 Wiersz = 0;   // for a file that is no well-formed XML: the line (from 1) and
    qint64 Kolumna = 0;  // the column where the reader stopped; 0 otherwise

    bool Ok() const { return Stan == StanListy::Ok || Stan == StanListy::BrakPliku; }
    explicit operator bool() const { return Ok(); }

    // The message the list windows show for this result: "Nie można utworzyć
    // pliku: " + path, "Nie można zapisać danych do pliku: " + path, "Nie
    // można odczytać listy z pliku: " + path, each followed by " (" +
    // OpisPowodu() + ")" when there is a reason; empty when all went well.
    QString Komunikat() const;
    // The reason with the place in the file where there is one:
    // Powod + ", wiersz " + line + ", kolumna " + column.
    QString OpisPowodu() const;
};

// The outcome of preparing a photo (TFormXML::PrzygotujZdjecie): true when
// done; otherwise `Blad` says why, in words that follow the file's name
// ("plik jest niepełny: dane obrazu kończą się przedwcześnie").
struct WynikZdjecia
{
    QString Blad;
    explicit operator bool() const { return Blad.isEmpty(); }
};

// What reading does when the list file does not exist.
enum class BrakListy {
    Utworz,       // write the empty list file, then read it
    CzytajPusta,  // read an empty list and create nothing
};

class TFormXML
{
public:
    TFormXML() = default;
    TFormXML(const TFormXML &) = delete;
    TFormXML &operator=(const TFormXML &) = delete;

    // --- Section list files ---
    // (model and section constants: store/ListaSekcji.h; the result:
    // WynikListy above). None of them shows a message: the caller decides
    // what the user sees; the list windows show WynikListy::Komunikat().

    // Appends the rows of the list file to `lista` (never clears it) and sets
    // its column list to `kolumny`. A missing file is first created empty
    // (BrakListy::Utworz, as the list windows read), or read as an empty
    // list without touching the disk (BrakListy::CzytajPusta, as the site
    // build reads, and every other reader should: StanListy::BrakPliku). Fails, with no row added, when the
    // missing file cannot be created (NieUtworzono) or the file cannot be
    // opened, parsed, or has another root element than `rodzaj`
    // (Nieczytelny); the list then remembers the file as unreadable
    // (ListaSekcji::NieczytelnyPlik). A list file that is a symbolic link,
    // wherever it leads, is never read through (Nieczytelny, the reason
    // from PowodDowiazaniaPliku).
    WynikListy WczytajListe(const QString &rodzaj, const QString &sciezka, ListaSekcji &lista,
                            const QStringList &kolumny, BrakListy brak = BrakListy::Utworz);
    // The same for a section of the data folder `katalog` (ends in "/").
    WynikListy WczytajListe(const OpisSekcji &sekcja, const QString &katalog, ListaSekcji &lista,
                            BrakListy brak = BrakListy::Utworz);

    // Replaces the list file by the rows of `lista`, written atomically. On any
    // failure (NieZapisano) the file is left as it was; never throws. A list
    // that could not be read from `sciezka` is never written over it, and a
    // list file that is a symbolic link is never written through.
    WynikListy ZapiszListe(const QString &rodzaj, const QString &sciezka, const ListaSekcji &lista,
                           const QStringList &kolumny);
    WynikListy ZapiszListe(const OpisSekcji &sekcja, const QString &katalog, const ListaSekcji &lista);

    // Writes a list that could not be read from `sciezka` (NieczytelnyPlik)
    // over that file without losing it: the file is first copied beside it
    // as `sciezka` + ".uszkodzony-" + the date and time ("yyyyMMdd-HHmm";
    // "-2", "-3", ... added when that name is taken), then the list is
    // written as ZapiszListe writes it and counts as read from the file; the
    // copy's path goes to `zachowany` (empty when there was no file to keep).
    // When no copy can be made (a
    // symbolic link to nothing, a file that cannot be read, a folder that
    // takes no new file) nothing is written; when the list cannot be written
    // the copy is removed again. Either way the file stays as it was
    // (NieZapisano, with the reason).
    WynikListy ZapiszZachowujacNieczytelny(const QString &rodzaj, const QString &sciezka, ListaSekcji &lista,
                                           const QStringList &kolumny, QString *zachowany);

    // Writes the two-line empty list file ("<kind>" and "</kind>", CR LF);
    // NieUtworzono when it cannot.
    WynikListy UtworzPustaListe(const QString &sciezka, const QString &rodzaj);

    // The row to select after deleting the row at `pozycja`: the first row
    // for 0, the last one at or past the end, otherwise the row above;
    // -1 when the list is empty.
    static int ZaznaczPozycje(const ListaSekcji &lista, int pozycja);

    // Writes the ordinal numbers 1..n into the column `kolumna` of every row.
    static void NumerujPozycje(ListaSekcji &lista, int kolumna);

    // --- Page templates, built-in pictures, pictures, document export ---

    // The fixed page templates. Each line of a template ends in CR LF (the
    // last one too); tags read "<#" + name + ">" and are filled by the page
    // producer (store/ProducentStron.h). The site writes them in UTF-8.
    static QString PobierzSerwisSzablon();   // site page and detail pages
    static QString PobierzSerwisGaleria();   // site gallery page with the photo viewer
    static QString PobierzSzablonGaleria();  // stand-alone gallery preview page
    static QString PobierzRSS();             // RSS 2.0 feed "nowosci.xml"
    static QString PobierzCSS();             // "style.css"
    static QString PobierzStylLokalny();     // menu tab style block (tag STYL_LOKALNY)

    // The stand-alone preview page of one gallery (written as "Galeria.html"
    // and opened in the browser): the gallery's name as its title and
    // heading, its photos in order, each shown from its picture file in
    // `katalogDanych` + "galerie/" through a file address, with its name as
    // the caption. The callers check first that the gallery has photos.
    static QString StronaGalerii(const BX_Galeria &galeria, const QString &katalogDanych);

    // Writes a built-in picture byte for byte to `sciezka`, replacing the
    // file: selector "RSS" the RSS badge (36 x 14 JPEG), "TOP" the default
    // page header (750 x 120 JPEG); selectors are compared exactly and any
    // other one writes nothing. False (reason in `blad`) when a file could not
    // be written; the caller decides whether that ends its work.
    static bool ZapiszObrazek(const QString &selektor, const QString &sciezka, QString *blad = nullptr);

    // The stored bytes of a built-in picture ("RSS" or "TOP"); empty for any
    // other selector.
    static QByteArray Obrazek(const QString &selektor);

    // Converts the picture file `zrodlo` into a baseline colour JPEG (quality
    // 90) at most `szerokosc` pixels wide at `cel`, and when
    // `szerokoscMiniatury` > 0 a second one at most that wide at `miniatura`.
    // Never enlarges; the height follows the width's ratio; a phone's EXIF
    // orientation is applied. Fails, with the reason, when the source is no
    // picture, cannot be read whole (a JPEG cut short or with damaged data
    // counts as unreadable) or a file could not be written; a source that
    // cannot be read writes nothing, and no target is ever left half written.
    static WynikZdjecia PrzygotujZdjecie(const QString &zrodlo, const QString &cel, const QString &miniatura,
                                         int szerokosc, int szerokoscMiniatury);

    // Writes `obraz` stretched to exactly `szerokosc` x `wysokosc` as a
    // baseline colour JPEG (quality 90). False (reason in `blad`) when it
    // cannot be made or written.
    static bool ZapiszJPEG(const QImage &obraz, const QString &sciezka, int szerokosc, int wysokosc,
                           QString *blad = nullptr);

    // Turns the document file into an HTML fragment (body content only,
    // formatting inline, code page 1250 with numeric references for what it
    // cannot hold) at `katalog` + `nazwaFragmentu`. Every picture becomes a
    // JPEG at the size the document shows it (at most 10,000 pixels a side),
    // named by a GUID made from its bytes (the same picture always gets the
    // same name, so a rebuild writes nothing new): for the local site
    // (`lokalny`) in `katalog` + "odsylacze/" and referred to as
    // "odsylacze/" + name, for the hosting service in `katalog` itself and
    // referred to as "index.php?show=zdj&name=" + name. `katalog` ends in "/".
    // Only pictures the document holds itself are used; a picture whose
    // file could not be written is left out of the fragment, which never
    // refers to a file the export did not write. A link to anything but a
    // web, FTP or mail address or a relative address is written as its text.
    // A missing document gives an empty fragment and succeeds. False, with
    // the reason in `blad`, when the document exists but cannot be read (the
    // fragment is then empty), when a file could not be written, or when the
    // fragment name is not a bare file name (nothing is written then).
    // Shows no message.
    bool EksportujRVF(bool lokalny, const QString &plikDokumentu, const QString &katalog,
                      const QString &nazwaFragmentu, QString *blad = nullptr);

    // Full paths of the picture files of the last export, in document
    // order, each once.
    QStringList ListaObrazow;
    // The links of the last export that lead to a file beside the page (a
    // relative address, its "?" and "#" parts left out; a link within the
    // page itself is none), as the page gives them, in document order, each
    // once.
    QStringList OdnosnikiWzgledne;
};
