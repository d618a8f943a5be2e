/*
 * Keeps the installed message implementation behind one pointer. It starts at a fallback that
 * prints to the error stream and never answers yes.
 */
#include "store/Komunikaty.h"

#include <cstdio>

namespace {

class KomunikatyDomyslne final : public Komunikaty
{
public:
    void Komunikat(const QString &tekst, const QString &szczegoly) override
    {
        std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
        if (!szczegoly.isEmpty())
            std::fprintf(stderr, "%s\n", szczegoly.toLocal8Bit().constData());
    }
    Odpowiedz Pytanie(const QString &, const QString &tekst, bool zAnuluj, Odpowiedz) override
    {
        std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
        // With cancel offered the fallback cancels; otherwise it answers no, so no question is
        // answered yes without a user.
        return zAnuluj ? Odpowiedz::Anuluj : Odpowiedz::Nie;
    }
    bool PytanieOkno(const QString &, const QString &) override { return false; }
};

KomunikatyDomyslne domyslne;
Komunikaty *biezace = &domyslne;

}  // namespace

Komunikaty &komunikaty() { return *biezace; }

Komunikaty *UstawKomunikaty(Komunikaty *k)
{
    Komunikaty *poprzednie = biezace;
    // A null argument restores the fallback, which keeps the pointer non-null for komunikaty().
    biezace = k ? k : &domyslne;
    return poprzednie;
}
