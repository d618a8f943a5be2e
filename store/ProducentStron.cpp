#include "store/ProducentStron.h"

#include "store/Funkcjegeo.h"

#include <QtEndian>

#include <list>

namespace {

// The buffer of WyjsciePlikow goes to the files once it holds this much.
constexpr qsizetype kRozmiarBufora = qsizetype(1) << 20;

bool ZnakNazwy(QChar z)
{
    return z != u'<' && z != u'>' && !z.isSpace();
}

}  // namespace

void RozwinSzablon(QStringView szablon, WyjscieStrony &wyjscie, const ObslugaZnacznikaWyjscia &obsluga)
{
    const qsizetype n = szablon.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype poczatek = szablon.indexOf(QLatin1String("<#"), i);
        if (poczatek < 0) {
            wyjscie.Dopisz(szablon.mid(i));
            break;
        }
        // The name runs from behind "<#" to the first character that cannot
        // belong to it; only ">" there closes a tag.
        qsizetype koniec = poczatek + 2;
        while (koniec < n && ZnakNazwy(szablon.at(koniec)))
            ++koniec;
        if (koniec < n && szablon.at(koniec) == u'>' && koniec > poczatek + 2) {
            wyjscie.Dopisz(szablon.mid(i, poczatek - i));
            if (obsluga)
                obsluga(szablon.mid(poczatek + 2, koniec - poczatek - 2).toString(), wyjscie);
            i = koniec + 1;
        } else {
            // Not a tag: keep the text up to where the scan stopped (a "<"
            // there may open the next tag).
            wyjscie.Dopisz(szablon.mid(i, koniec - i));
            i = koniec;
        }
    }
}

QString RozwinSzablon(const QString &szablon, const ObslugaZnacznika &obsluga)
{
    WyjscieTekstu wyjscie;
    wyjscie.Tekst.reserve(szablon.size());
    ObslugaZnacznikaWyjscia doWyjscia;
    if (obsluga)
        doWyjscia = [&obsluga](const QString &nazwa, WyjscieStrony &w) { w.Dopisz(obsluga(nazwa)); };
    RozwinSzablon(QStringView(szablon), wyjscie, doWyjscia);
    return wyjscie.Tekst;
}

void DopiszUtf8(QByteArray &cel, QStringView tekst)
{
    const qsizetype n = tekst.size();
    uchar *const start = reinterpret_cast<uchar *>(MiejsceNaKoncu(cel, 3 * n));
    uchar *w = start;
    const char16_t *z = tekst.utf16();
    qsizetype doBloku = 0;  // four characters at a time from here, when they are plain ASCII
    for (qsizetype i = 0; i < n;) {
        if (i >= doBloku) {
            if (n - i >= 4 && !(qFromUnaligned<quint64>(z + i) & 0xFF80FF80FF80FF80ULL)) {
                w[0] = uchar(z[i]);
                w[1] = uchar(z[i + 1]);
                w[2] = uchar(z[i + 2]);
                w[3] = uchar(z[i + 3]);
                w += 4;
                i += 4;
                continue;
            }
            doBloku = i + 4;
        }
        const char16_t c = z[i++];
        if (c < 0x80) {
            *w++ = uchar(c);
        } else if (c < 0x800) {
            *w++ = uchar(0xC0 | (c >> 6));
            *w++ = uchar(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *w++ = uchar(0xE0 | (c >> 12));
            *w++ = uchar(0x80 | ((c >> 6) & 0x3F));
            *w++ = uchar(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(z[i])) {
            // Four bytes for the two halves (no more than their 3 + 3).
            const char32_t u = QChar::surrogateToUcs4(c, z[i++]);
            *w++ = uchar(0xF0 | (u >> 18));
            *w++ = uchar(0x80 | ((u >> 12) & 0x3F));
            *w++ = uchar(0x80 | ((u >> 6) & 0x3F));
            *w++ = uchar(0x80 | (u & 0x3F));
        } else {
            *w++ = '?';
        }
    }
    cel.resize(cel.size() - 3 * n + (w - start));
}

struct WyjsciePlikow::Pliki
{
    // std::list: a ZapisAtomowy neither copies nor moves.
    std::list<ZapisAtomowy> Zapisy;
};

WyjsciePlikow::WyjsciePlikow(const QStringList &sciezki) : FPliki(std::make_unique<Pliki>())
{
    for (const QString &sciezka : sciezki)
        FPliki->Zapisy.emplace_back(sciezka);
    FBufor.reserve(kRozmiarBufora + kRozmiarBufora / 4);
}

WyjsciePlikow::~WyjsciePlikow() = default;

void WyjsciePlikow::Dopisz(QStringView tekst)
{
    if (tekst.isEmpty())
        return;
    // A pair of surrogates split between two pieces is encoded whole, as in
    // the text of the whole page.
    if (FPolowaPary) {
        const char16_t para[2] = {FPolowaPary, tekst.front().unicode()};
        FPolowaPary = 0;
        if (QChar::isLowSurrogate(para[1])) {
            DopiszUtf8(FBufor, QStringView(para, 2));
            tekst = tekst.mid(1);
        } else {
            DopiszUtf8(FBufor, QStringView(para, 1));
        }
    }
    if (!tekst.isEmpty() && tekst.back().isHighSurrogate()) {
        FPolowaPary = tekst.back().unicode();
        tekst.chop(1);
    }
    DopiszUtf8(FBufor, tekst);
    if (FBufor.size() >= kRozmiarBufora)
        Wyslij();
}

void WyjsciePlikow::Wyslij()
{
    for (ZapisAtomowy &zapis : FPliki->Zapisy)
        zapis.Dopisz(FBufor);
    FBufor.resize(0);
}

QStringList WyjsciePlikow::Zatwierdz()
{
    if (FPolowaPary) {
        const char16_t polowa = FPolowaPary;
        FPolowaPary = 0;
        DopiszUtf8(FBufor, QStringView(&polowa, 1));
    }
    Wyslij();
    QStringList powody;
    for (ZapisAtomowy &zapis : FPliki->Zapisy) {
        QString powod;
        powody.append(zapis.Zatwierdz(&powod) ? QString() : powod);
    }
    return powody;
}

void WyjsciePlikow::Anuluj()
{
    for (ZapisAtomowy &zapis : FPliki->Zapisy)
        zapis.Anuluj();
    FBufor.resize(0);
    FPolowaPary = 0;
}
