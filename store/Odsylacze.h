#pragma once
// The rules of a link's address, shared by the links window, its entry
// dialog, the site build and the publishing run.

#include <QString>

// A web address: longer than 3 characters and beginning with "HTT" or "FTP"
// in any letter case. Anything else is taken for a file of this computer.
// (The entry dialog's choice between its two edits.)
bool JestAdresemSieci(const QString &url);

// What a link's address names, as the links window opens it and the site
// build publishes it (one rule for both):
enum class RodzajOdsylacza {
    Pusty,        // no address
    Sieciowy,     // "http://", "https://", "ftp://" or "mailto:" (any letter case): linked as it is
    PlikLokalny,  // no scheme of its own: a file of this computer, by a full path or not
    Inny,         // another scheme ("file:", "javascript:", ...): never linked
};
RodzajOdsylacza RodzajAdresu(const QString &url);
inline bool JestPlikiemLokalnym(const QString &url) { return RodzajAdresu(url) == RodzajOdsylacza::PlikLokalny; }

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
