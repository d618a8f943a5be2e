#pragma once
// What every fuzz harness shares: a headless application (documents need
// fonts), silent message seams, a private temporary folder, and a check
// that stops the run on a broken property.

#include "store/Komunikaty.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

class Cisza final : public Komunikaty
{
public:
    void Komunikat(const QString &, const QString &) override {}
    Odpowiedz Pytanie(const QString &, const QString &, bool zAnuluj, Odpowiedz) override
    {
        return zAnuluj ? Odpowiedz::Anuluj : Odpowiedz::Nie;
    }
    bool PytanieOkno(const QString &, const QString &) override { return false; }
};

// Starts the application once; returns the private folder (ends in "/").
inline const QString &Start()
{
    static int argc = 1;
    static char nazwa[] = "fuzz";
    static char *argv[] = {nazwa, nullptr};
    static QString katalog = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
        static Cisza cisza;
        UstawKomunikaty(&cisza);
        auto *tymczasowy = new QTemporaryDir;
        return tymczasowy->path() + QStringLiteral("/");
    }();
    return katalog;
}

// A property that must hold for every input: a finding when it does not.
inline void Wymagaj(bool warunek, const char *opis)
{
    if (!warunek) {
        std::fprintf(stderr, "Naruszona własność: %s\n", opis);
        std::abort();
    }
}

}  // namespace fuzz
