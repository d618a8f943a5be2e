// The one escaping of texts written into XML (store/KodowanieXml.h).

#include "store/KodowanieXml.h"

#include "store/Funkcjegeo.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

// The most one unit of the text can grow to: "&quot;" (6); a "]]>" split in a
// CDATA section grows from 3 units to 15; in UTF-8 one unit takes 3 bytes at
// most (a pair of two units, 4).
constexpr qsizetype kNajwiecej = 6;

// One character written in the target's encoding.
inline char16_t *Zapisz(char16_t *w, char32_t u)
{
    if (u >= 0x10000) {
        *w++ = QChar::highSurrogate(u);
        *w++ = QChar::lowSurrogate(u);
    } else {
        *w++ = char16_t(u);
    }
    return w;
}

inline char *Zapisz(char *w, char32_t u)
{
    if (u < 0x80) {
        *w++ = char(u);
    } else if (u < 0x800) {
        *w++ = char(0xC0 | (u >> 6));
        *w++ = char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        *w++ = char(0xE0 | (u >> 12));
        *w++ = char(0x80 | ((u >> 6) & 0x3F));
        *w++ = char(0x80 | (u & 0x3F));
    } else {
        *w++ = char(0xF0 | (u >> 18));
        *w++ = char(0x80 | ((u >> 12) & 0x3F));
        *w++ = char(0x80 | ((u >> 6) & 0x3F));
        *w++ = char(0x80 | (u & 0x3F));
    }
    return w;
}

// An entity or reference, all ASCII.
template <typename Jednostka>
inline Jednostka *Zapisz(Jednostka *w, const char *ascii)
{
    while (*ascii)
        *w++ = Jednostka(*ascii++);
    return w;
}

char16_t *Miejsce(QString &cel, qsizetype ile)
{
    return reinterpret_cast<char16_t *>(MiejsceNaKoncu(cel, ile));
}

char *Miejsce(QByteArray &cel, qsizetype ile)
{
    return MiejsceNaKoncu(cel, ile);
}

// What an ASCII character is written as in each place: nullptr for itself.
template <MiejsceXml M>
constexpr std::array<const char *, 0x80> kZastepstwa = [] {
    std::array<const char *, 0x80> t{};
    if (M != MiejsceXml::CData) {
        t['&'] = "&amp;";
        t['<'] = "&lt;";
        t['>'] = "&gt;";
    }
    if (M == MiejsceXml::Atrybut || M == MiejsceXml::AtrybutWierszy) {
        t['"'] = "&quot;";
        t['\t'] = "&#9;";
        t['\n'] = "&#10;";
        t['\r'] = "&#13;";
    }
    return t;
}();

// The ASCII characters that are not simply copied in each place: those
// above, the control characters, and in CDATA the "]" and ">" that may end it.
template <MiejsceXml M>
constexpr std::array<bool, 0x80> kSzczegolne = [] {
    std::array<bool, 0x80> t{};
    for (int c = 0; c < 0x80; ++c)
        t[c] = c < 0x20 || kZastepstwa<M>[c] != nullptr;
    if (M == MiejsceXml::CData)
        t[']'] = t['>'] = true;
    return t;
}();

template <MiejsceXml M, typename Cel>
void Koduj(Cel &cel, QStringView tekst)
{
    const qsizetype n = tekst.size();
    auto *const start = Miejsce(cel, kNajwiecej * n);
    using Jednostka = std::remove_pointer_t<decltype(start)>;
    Jednostka *w = start;
    const char16_t *z = tekst.utf16();
    bool czekaCR = false;  // a CR whose LF may come next (characters left out do not part them)
    int nawiasy = 0;       // how many "]" were written last, up to two
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i];
        // Most of a text: copied, or a letter beyond ASCII in its encoding.
        if (!czekaCR) {
            if (c < 0x80) {
                if (!kSzczegolne<M>[c]) {
                    *w++ = Jednostka(c);
                    nawiasy = 0;
                    continue;
                }
            } else if (c < 0xD800) {
                w = Zapisz(w, char32_t(c));
                nawiasy = 0;
                continue;
            }
        }
        char32_t u = c;
        // What XML cannot hold.
        if (c < 0x20) {
            if (c != u'\t' && c != u'\n' && c != u'\r')
                continue;
        } else if (c >= 0xD800) {
            if (c >= 0xFFFE)
                continue;
            if (QChar::isSurrogate(c)) {
                if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(z[i + 1]))
                    u = QChar::surrogateToUcs4(c, z[++i]);
                else
                    u = QChar::ReplacementCharacter;
            }
        }
        if constexpr (M == MiejsceXml::CData) {
            if (u == u'>' && nawiasy == 2) {
                w = Zapisz(w, "]]><![CDATA[>");
                nawiasy = 0;
            } else {
                nawiasy = u == u']' ? std::min(nawiasy + 1, 2) : 0;
                w = Zapisz(w, u);
            }
            continue;
        }
        if constexpr (M == MiejsceXml::AtrybutWierszy) {
            if (czekaCR) {
                czekaCR = false;
                if (u == u'\n') {
                    w = Zapisz(w, "&#10;");
                    continue;
                }
                w = Zapisz(w, "&#13;");
            }
            if (u == u'\r') {
                czekaCR = true;
                continue;
            }
        }
        if (u < 0x80 && kZastepstwa<M>[u]) {
            w = Zapisz(w, kZastepstwa<M>[u]);
            continue;
        }
        w = Zapisz(w, u);
    }
    if (czekaCR)
        w = Zapisz(w, "&#13;");
    cel.resize(cel.size() - kNajwiecej * n + (w - start));
}

template <typename Cel>
void Koduj(Cel &cel, QStringView tekst, MiejsceXml miejsce)
{
    switch (miejsce) {
    case MiejsceXml::Tekst: Koduj<MiejsceXml::Tekst>(cel, tekst); break;
    case MiejsceXml::CData: Koduj<MiejsceXml::CData>(cel, tekst); break;
    case MiejsceXml::Atrybut: Koduj<MiejsceXml::Atrybut>(cel, tekst); break;
    case MiejsceXml::AtrybutWierszy: Koduj<MiejsceXml::AtrybutWierszy>(cel, tekst); break;
    }
}

}  // namespace

void DopiszKodujXml(QString &cel, QStringView tekst, MiejsceXml miejsce)
{
    Koduj(cel, tekst, miejsce);
}

void DopiszKodujXml(QByteArray &celUtf8, QStringView tekst, MiejsceXml miejsce)
{
    Koduj(celUtf8, tekst, miejsce);
}

QString KodujXml(QStringView tekst, MiejsceXml miejsce)
{
    QString wynik;
    Koduj(wynik, tekst, miejsce);
    return wynik;
}
