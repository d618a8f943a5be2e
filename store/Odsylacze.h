#pragma once
// The rules of a link's address, shared by the links window, its entry
// dialog, the site build and the publishing run.

#include <QString>

// A web address: longer than 3 characters and beginning with "HTT" or "FTP"
// in any letter case. Anything else is taken for a file of this computer.
bool JestAdresemSieci(const QString &url);

// The extension of an address: from its last dot to the end, the dot
// included, unless a "\", ":" or "/" follows that dot; otherwise empty.
QString RozszerzenieAdresu(const QString &url);

// The name a link's file gets on the site: a new GUID (upper case, without
// braces) followed by the extension of `url`. Made anew at every save of
// the link.
QString NowaNazwaSerwerowa(const QString &url);
