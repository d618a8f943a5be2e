#pragma once
// The one seam for "open with the default application": pages, documents,
// the help file and web addresses. Tests install one that records addresses.

#include <QUrl>

#include <functional>

class Powloka
{
public:
    virtual ~Powloka() = default;
    // Hands the address to the desktop to open. False when it cannot even be
    // handed over. When `nieudane` is given, the desktop's opener is waited
    // for without holding the window, and `nieudane` runs later, from the
    // event loop, if the opener reports that it could not open the address
    // (no program for the file, for example).
    virtual bool Otworz(const QUrl &adres, std::function<void()> nieudane = nullptr) = 0;
};

Powloka &powloka();
Powloka *UstawPowloke(Powloka *p);  // not owned; null restores the desktop one

// Opens a local file with its default application.
bool OtworzPlik(const QString &sciezka, std::function<void()> nieudane = nullptr);
// Opens a web address (or any URL text) in the default browser.
bool OtworzAdres(const QString &adres, std::function<void()> nieudane = nullptr);
