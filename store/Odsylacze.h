#pragma once
// The rules of a link's address, shared by the links window, its entry
// dialog, the site build, the document export, the editor and the
// publishing run.

#include <QString>

// What a link's address names. One rule for every place that writes, opens
// or sends an address: the entry dialog's choice between its two edits,
// "Otwórz", the links page, the links of an exported document, the editor's
// links (typed, pasted, dropped, inserted and followed) and the publishing
// run.
enum class RodzajOdsylacza {
    Pusty,        // no address
    Sieciowy,     // a web, FTP, mail, phone or text-message address: linked and opened
    PlikLokalny,  // no scheme of its own: a file of this computer, by a full path or not
    Inny,         // any other scheme ("javascript:", "data:", "file:", "vbscript:", ...): never linked or opened
};

struct AdresOdsylacza
{
    RodzajOdsylacza Rodzaj = RodzajOdsylacza::Pusty;
    // Sieciowy: the address to link and open; PlikLokalny: the address as
    // it stands; otherwise empty.
    QString Cel;
    // PlikLokalny beginning with a drive letter ("C:\...", "c:/..."), which a
    // browser would read as a scheme.
    bool Dysk = false;
    // Sieciowy: a host name written without its scheme ("example.pl",
    // "x.pl:8080/a"), which a typed word does not become on its own.
    bool SamHost = false;
};

// The rule. The short forms people write are addresses: one beginning with
// "www." (any letter case) is written and opened as "http://" + the
// address, one beginning with "ftp." as "ftp://" + the address, a mail
// address without its scheme ("jan@x.pl": no blank, "/", "\" or ":" in it)
// as "mailto:" + the address, and a host name without its scheme
// ("example.pl", "parafia.example.pl/kontakt", "example.pl:8080/galeria":
// labels of letters, digits and hyphens joined by dots, the last a
// country's two letters or a generic top-level domain such as "com" or
// "org", then perhaps a port and a path; "plik.html" is a file's name) as
// "http://" + the address; blanks around them are left out. An address whose scheme is "http", "https", "ftp",
// "mailto", "tel" or "sms" (any letter case) stands as it is. Any other
// scheme is Inny; an address without one is a file of this computer, and so
// is a one-letter "scheme", a drive. As browsers do, blanks and control
// characters are passed over when the scheme is read ("java\tscript:" is
// "javascript:"). The list file keeps the address as typed; the rule
// applies where it is used.
AdresOdsylacza RozpoznajOdsylacz(const QString &url);
inline RodzajOdsylacza RodzajAdresu(const QString &url) { return RozpoznajOdsylacz(url).Rodzaj; }
// The target a document's link keeps for an address typed, pasted or
// dropped into it: a web, FTP, mail, phone or text-message address as the
// rule writes it ("www.x.pl" becomes "http://www.x.pl"), anything else as
// it stands; blanks around it left out.
QString CelOdsylacza(const QString &url);

// --- A link's file of this computer and its name in the site ---

// Which file of this computer a link takes out of it, under its name in the
// site: the one rule by which the site build copies a link's file into the
// site, the publishing run sends it to the hosting service and the size
// report counts it as published.
struct PlikOdsylacza
{
    // The file that goes, its symbolic links resolved; empty when none does.
    QString Sciezka;
    // Why the address's file does not go (the file's reason first, then the
    // name's); empty when it goes, and when the address names no file of
    // this computer (no address, a web address, any other scheme).
    QString Powod;
};
// Only a full path names a file of this computer (a relative one would
// depend on the folder the program happens to run in; a drive "C:\..." is
// no path here). The file must exist and be a regular file, also when
// reached through symbolic links, outside the system's own trees /proc,
// /sys and /dev (PowodOdmowyPliku, store/Funkcjegeo.h); `serwer`, the
// link's SerwerPlik, must name it as PowodOdmowyNazwySerwerowej allows.
PlikOdsylacza RozpoznajPlikOdsylacza(const QString &adres, const QString &serwer);

// Why `nazwa`, a link's SerwerPlik, may not name its file in the site and on
// the hosting service, or empty when it may. It must be a bare file name
// (JestNazwaPliku) that a page's address takes as it stands: no control
// character or line separator, none of " * : < > ? | (which other systems'
// file names refuse), nor "#" or "%" (which an address reads as a fragment
// or an escape); not beginning with "." (a web server takes such a file,
// ".htaccess", for its configuration), nor ending in "." or a blank (which
// other systems drop). The reason shows the name with its invisible
// characters and its blanks at the end written as <U+000D>.
QString PowodOdmowyNazwySerwerowej(const QString &nazwa);

// The extension of an address: from its last dot to the end, the dot
// included, unless a "\", ":" or "/" follows that dot; otherwise empty.
QString RozszerzenieAdresu(const QString &url);

// The name a link's file gets on the site: a new GUID (upper case, without
// braces) followed by the extension of `url`, or the GUID alone when that
// extension would make a name PowodOdmowyNazwySerwerowej refuses. Made anew
// at every save of the link.
QString NowaNazwaSerwerowa(const QString &url);
