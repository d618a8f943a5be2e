#pragma once
// The one seam for "open with the default application": pages, documents,
// the help file and web addresses. Tests install one that records addresses.

#include <QUrl>

class Powloka
{
public:
    virtual ~Powloka() = default;
    virtual bool Otworz(const QUrl &adres) = 0;
};

Powloka &powloka();
Powloka *UstawPowloke(Powloka *p);  // not owned; null restores the desktop one

// Opens a local file with its default application.
bool OtworzPlik(const QString &sciezka);
// Opens a web address (or any URL text) in the default browser.
bool OtworzAdres(const QString &adres);
