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
};

// The rule. The short forms people write are addresses: one beginning with
// "www." (any letter case) is written and opened as "http://" + the
// address, one beginning with "ftp." as "ftp://" + the address, and a mail
// address without its scheme ("jan@x.pl": no blank, "/", "\" or ":" in it)
// as "mailto:" + the address (blanks around them left out). An address whose
// scheme is "http", "https", "ftp", "mailto", "tel" or "sms" (any letter
// case) stands as it is. Any other scheme is Inny; an address without one is
// a file of this computer, and so is a one-letter "scheme", a drive. As
// browsers do, blanks and control characters are passed over when the
// scheme is read ("java\tscript:" is "javascript:"). The list file keeps
// the address as typed; the rule applies where it is used.
AdresOdsylacza RozpoznajOdsylacz(const QString &url);
inline RodzajOdsylacza RodzajAdresu(const QString &url) { return RozpoznajOdsylacz(url).Rodzaj; }
// The target a document's link keeps for an address typed, pasted or
// dropped into it: a web, FTP, mail, phone or text-message address as the
// rule writes it ("www.x.pl" becomes "http://www.x.pl"), anything else as
// it stands; blanks around it left out.
QString CelOdsylacza(const QString &url);

// Why the file at `sciezka` may not be copied out of this computer (into
// the site, to the hosting service), or empty when it may: it must exist
// and be a regular file, also when reached through symbolic links, and lie
// outside the system's own trees /proc, /sys and /dev (whose "files" hold
// the program's environment, the machine's state or devices).
QString PowodOdmowyKopii(const QString &sciezka);

// The extension of an address: from its last dot to the end, the dot
// included, unless a "\", ":" or "/" follows that dot; otherwise empty.
QString RozszerzenieAdresu(const QString &url);

// The name a link's file gets on the site: a new GUID (upper case, without
// braces) followed by the extension of `url`. Made anew at every save of
// the link.
QString NowaNazwaSerwerowa(const QString &url);
