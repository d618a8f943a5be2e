#pragma once
// A client of the local stand-in of the hosting service, for tests of the
// requests and of publishing. A header only: the shared test library does
// not link the publishing core.

#include "publish/rdzen/KlientSerwisu.h"
#include "wspolne/SerwisTestowy.h"

#include <memory>

// The account both sides know: the stand-in accepts it, the client sends it.
inline const char *LoginTestowy() { return "kowalscy"; }
inline const char *HasloTestowe() { return "tajne1"; }

// Sets the account on the stand-in and gives a client of it that sends the
// account, with the stall limit `limitMs`.
inline std::unique_ptr<TKlientSerwisu> KlientSerwisuTestowego(TSerwisTestowy &serwis, int limitMs)
{
    serwis.UstawKonto(LoginTestowy(), HasloTestowe());
    BX_UstawieniaSerwisu ustawienia;
    ustawienia.AdresSerwisu = serwis.Adres();
    auto klient = std::make_unique<TKlientSerwisu>(ustawienia);
    klient->UstawKonto(QString::fromLatin1(LoginTestowy()), QString::fromLatin1(HasloTestowe()));
    klient->UstawLimitCzasu(limitMs);
    return klient;
}
