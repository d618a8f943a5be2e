// PlikListy (store/PlikListy.h): reading and writing the bytes of the list
// files.

#include "store/PlikListy.h"

#include "store/KodowanieXml.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const QString kItems = QStringLiteral("Items");
const QString kItem = QStringLiteral("Item");
const QString kPliki = QStringLiteral("Pliki");
const QString kPlik = QStringLiteral("Plik");
const QString kNazwa = QStringLiteral("Nazwa");
const QString kOpis = QStringLiteral("Opis");
const QString kSerwer = QStringLiteral("Serwer");
const QString kTresc = QStringLiteral("Tresc");
const QString kNazwaPliku = QStringLiteral("NazwaPliku");

// --- What both readers share ---------------------------------------------

// Rows of these sections get the detail mark when they name a file.
bool ZIkona(const QString &rodzaj)
{
    return rodzaj == QLatin1String("Biogramy") || rodzaj == QLatin1String("HistoriaRodziny");
}

// Fills what a read row holds besides its texts (already in column order):
// its object gets the row's Nazwa and Tresc, its mark follows NazwaPliku.
// Photos are added to the object afterwards.
void UzupelnijWiersz(WierszListy &wiersz, const QStringList &kolumny, bool zIkona)
{
    wiersz.Ikona = IkonaBrak;
    BX_Galeria &galeria = wiersz.Galeria.emplace();
    for (int k = 0; k < kolumny.size(); ++k) {
        const QString &kolumna = kolumny.at(k);
        const QString &tekst = wiersz.Teksty.at(k);
        if (kolumna == kNazwa)
            galeria.Nazwa = tekst;
        else if (kolumna == kTresc)
            galeria.Tresc = tekst;
        if (zIkona && kolumna == kNazwaPliku && !tekst.isEmpty())
            wiersz.Ikona = IkonaSzczegoly;
    }
}

// --- The full reader ---------------------------------------------------------

// A break as read from the file becomes one CR LF: a bare LF, a CR LF from
// files of other writers, and also a run of CRs before an LF (files of older
// writers added one CR at every save). A CR without an LF stays as it is.
QString ZPliku(QStringView wartosc)
{
    if (!wartosc.contains(QLatin1Char('\n')))
        return wartosc.toString();
    QString tekst;
    tekst.reserve(wartosc.size() + wartosc.count(QLatin1Char('\n')));
    const qsizetype n = wartosc.size();
    qsizetype poczatek = 0;  // of the run not yet copied
    for (qsizetype i = 0; i < n; ++i) {
        if (wartosc.at(i) != QLatin1Char('\n'))
            continue;
        qsizetype koniec = i;
        while (koniec > poczatek && wartosc.at(koniec - 1) == QLatin1Char('\r'))
            --koniec;
        tekst.append(wartosc.mid(poczatek, koniec - poczatek));
        tekst.append(QLatin1String("\r\n"));
        poczatek = i + 1;
    }
    tekst.append(wartosc.mid(poczatek));
    return tekst;
}

// Counts one entry more in `wpisy`; false once there are more than a list
// may hold.
bool KolejnyWpis(qsizetype &wpisy)
{
    return ++wpisy <= PlikListy::kNajwiecejWpisow;
}

bool CzytajZdjecia(QXmlStreamReader &r, BX_Galeria &galeria, qsizetype &wpisy)
{
    while (r.readNextStartElement()) {
        if (!KolejnyWpis(wpisy))
            return false;
        const QXmlStreamAttributes a = r.attributes();
        galeria.Dodaj(a.value(kNazwa).toString(), a.value(kPlik).toString(), a.value(kOpis).toString(),
                      a.value(kSerwer).toString());
        r.skipCurrentElement();
    }
    return true;
}

// False when the row's photos make too many entries.
bool CzytajItem(QXmlStreamReader &r, bool zIkona, const QStringList &kolumny, WierszListy &wiersz, qsizetype &wpisy)
{
    const QXmlStreamAttributes atrybuty = r.attributes();
    wiersz.Teksty.reserve(kolumny.size());
    // An attribute that is missing reads as an empty text.
    for (const QString &kolumna : kolumny)
        wiersz.Teksty.append(ZPliku(atrybuty.value(kolumna)));
    UzupelnijWiersz(wiersz, kolumny, zIkona);
    bool plikiWczytane = false;
    while (r.readNextStartElement()) {
        if (!plikiWczytane && r.qualifiedName() == kPliki) {
            plikiWczytane = true;
            if (!CzytajZdjecia(r, *wiersz.Galeria, wpisy))
                return false;
        } else {
            r.skipCurrentElement();
        }
    }
    return true;
}

// --- The quick reader --------------------------------------------------------

// How much is read at a time.
constexpr qsizetype kKawalek = qsizetype(1) << 19;

bool Bialy(uchar c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool PoczatekNazwy(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool ZnakNazwy(uchar c)
{
    return PoczatekNazwy(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Two names, compared in place (they are short).
inline bool Rowne(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

// Eight bytes, the least significant first, that are all plain ASCII in an
// attribute value: from " " to DEL, none of them "&", "<" or a quotation
// mark (the quoted value never holds its own quotation mark).
inline bool ZwyklyAscii(quint64 v)
{
    constexpr quint64 jedynki = 0x0101010101010101ULL;
    constexpr quint64 wysokie = 0x8080808080808080ULL;
    if (v & wysokie)
        return false;
    // With every byte below 0x80: is one of them zero, is one below 0x20.
    const auto zerowy = [](quint64 x) { return (x - jedynki) & ~x & wysokie; };
    return !((v - jedynki * 0x20) & ~v & wysokie) && !zerowy(v ^ (jedynki * '&')) && !zerowy(v ^ (jedynki * '<'));
}

// A character XML admits, as a character reference may name it.
bool ZnakXml(char32_t u)
{
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD)
        || (u >= 0x10000 && u <= 0x10FFFF);
}

// The file's bytes, a piece at a time. The reader works on [Poz, Koniec).
class Wejscie
{
public:
    explicit Wejscie(QIODevice &urzadzenie) : FUrzadzenie(urzadzenie) {}

    const char *Poz = nullptr;
    const char *Koniec = nullptr;

    // Keeps the bytes from `od` (null: none) to Koniec, moved to the front,
    // and reads more behind them; Poz then points at the first kept byte.
    // False when nothing more could be read.
    bool Dolicz(const char *od)
    {
        const qsizetype zachowane = od ? Koniec - od : 0;
        if (zachowane > 0)
            std::memmove(FBufor.data(), od, size_t(zachowane));
        // Grows only for a tag longer than a piece, and then twofold, so a
        // value of any length is read in a few steps.
        const qsizetype dokladka = qMax(kKawalek, zachowane);
        if (FBufor.size() < zachowane + dokladka)
            FBufor.resize(zachowane + dokladka);
        const qint64 n = FUrzadzenie.read(FBufor.data() + zachowane, FBufor.size() - zachowane);
        Poz = FBufor.constData();
        Koniec = Poz + zachowane + qMax<qint64>(n, 0);
        return n > 0;
    }

private:
    QIODevice &FUrzadzenie;
    QByteArray FBufor;
};

class CzytnikSzybki
{
public:
    CzytnikSzybki(QIODevice &plik, const QString &rodzaj, const QStringList &kolumny, QList<WierszListy> &wiersze)
        : FWe(plik), FRodzaj(rodzaj.toUtf8()), FKolumny(kolumny), FWiersze(wiersze), FZIkona(ZIkona(rodzaj))
    {
        for (const QString &kolumna : kolumny)
            FNazwyKolumn.append(kolumna.toUtf8());
    }

    bool Czytaj();

private:
    enum class Znacznik { Otwierajacy, Zamykajacy, KoniecPliku, Obcy };
    enum class Wynik { Dobrze, Brak, Obce };

    struct Atrybut
    {
        QByteArrayView Nazwa;
        qsizetype Od = 0;  // its text in FTekst
        qsizetype Dlugosc = 0;
    };

    Znacznik Nastepny();
    Wynik CzytajZnacznik(const char *&p);
    Wynik CzytajWartosc(const char *&p, bool naprawiaj);
    bool Nazwany(QByteArrayView nazwa) const { return Rowne(FNazwa, nazwa); }
    // The text of the attribute named so; null when there is none.
    QString Tekst(QByteArrayView nazwa, int podpowiedz = -1) const;
    bool CzytajWiersz();
    bool CzytajZdjecia(BX_Galeria &galeria);

    Wejscie FWe;
    const QByteArray FRodzaj;
    const QStringList &FKolumny;
    QList<QByteArray> FNazwyKolumn;
    QList<WierszListy> &FWiersze;
    const bool FZIkona;

    // The tag just read: its name, whether it closes itself, its attributes
    // (names in the input, texts decoded into FTekst).
    QByteArrayView FNazwa;
    bool FPusty = false;
    QVarLengthArray<Atrybut, 16> FAtrybuty;
    std::u16string FTekst;
    qsizetype FUzyte = 0;
    qsizetype FWpisy = 0;  // rows and photos read
};

// Skips white space and reads the next tag, reading more of the file as
// needed (a tag cut by the end of a piece is read again whole).
CzytnikSzybki::Znacznik CzytnikSzybki::Nastepny()
{
    const char *p = FWe.Poz;
    for (;;) {
        while (p < FWe.Koniec && Bialy(uchar(*p)))
            ++p;
        if (p == FWe.Koniec) {
            if (!FWe.Dolicz(nullptr))
                return Znacznik::KoniecPliku;
            p = FWe.Poz;
            continue;
        }
        if (*p != '<')
            return Znacznik::Obcy;
        const char *poczatek = p;
        const Wynik wynik = CzytajZnacznik(p);
        if (wynik == Wynik::Brak) {
            if (!FWe.Dolicz(poczatek))
                return Znacznik::Obcy;
            p = FWe.Poz;
            continue;
        }
        FWe.Poz = p;
        if (wynik == Wynik::Obce)
            return Znacznik::Obcy;
        return poczatek[1] == '/' ? Znacznik::Zamykajacy : Znacznik::Otwierajacy;
    }
}

// Reads one tag from its "<": a start tag with its attributes, or an end
// tag. Brak when the input ends before the tag does.
CzytnikSzybki::Wynik CzytnikSzybki::CzytajZnacznik(const char *&p)
{
    const char *const koniec = FWe.Koniec;
    ++p;
    if (p == koniec)
        return Wynik::Brak;
    const bool zamykajacy = *p == '/';
    if (zamykajacy)
        ++p;
    // The name; a colon, a character beyond ASCII, "!" or "?" are left to
    // the full reader.
    const char *nazwa = p;
    if (p == koniec)
        return Wynik::Brak;
    if (!PoczatekNazwy(uchar(*p)))
        return Wynik::Obce;
    while (p < koniec && ZnakNazwy(uchar(*p)))
        ++p;
    if (p == koniec)
        return Wynik::Brak;
    FNazwa = QByteArrayView(nazwa, p - nazwa);
    FPusty = false;
    FAtrybuty.clear();
    FUzyte = 0;
    const bool naprawiaj = !zamykajacy && Rowne(FNazwa, "Item");
    for (;;) {
        const char *przedBialym = p;
        while (p < koniec && Bialy(uchar(*p)))
            ++p;
        if (p == koniec)
            return Wynik::Brak;
        if (*p == '>') {
            ++p;
            return Wynik::Dobrze;
        }
        if (zamykajacy)
            return Wynik::Obce;
        if (*p == '/') {
            if (++p == koniec)
                return Wynik::Brak;
            if (*p != '>')
                return Wynik::Obce;
            ++p;
            FPusty = true;
            return Wynik::Dobrze;
        }
        // An attribute, after white space.
        if (p == przedBialym || !PoczatekNazwy(uchar(*p)))
            return Wynik::Obce;
        const char *nazwaAtrybutu = p;
        while (p < koniec && ZnakNazwy(uchar(*p)))
            ++p;
        Atrybut atrybut;
        atrybut.Nazwa = QByteArrayView(nazwaAtrybutu, p - nazwaAtrybutu);
        while (p < koniec && Bialy(uchar(*p)))
            ++p;
        if (p == koniec)
            return Wynik::Brak;
        if (*p != '=')
            return Wynik::Obce;
        ++p;
        while (p < koniec && Bialy(uchar(*p)))
            ++p;
        if (p == koniec)
            return Wynik::Brak;
        // A namespace declaration and a repeated name are the full reader's.
        if (Rowne(atrybut.Nazwa, "xmlns"))
            return Wynik::Obce;
        for (const Atrybut &a : FAtrybuty)
            if (Rowne(a.Nazwa, atrybut.Nazwa))
                return Wynik::Obce;
        atrybut.Od = FUzyte;
        const Wynik wartosc = CzytajWartosc(p, naprawiaj);
        if (wartosc != Wynik::Dobrze)
            return wartosc;
        atrybut.Dlugosc = FUzyte - atrybut.Od;
        FAtrybuty.append(atrybut);
    }
}

// Decodes a quoted attribute value into FTekst, from its opening quote. In
// the rows' attributes (`naprawiaj`) a line break becomes one CR LF, as the
// full reader's ZPliku makes it.
CzytnikSzybki::Wynik CzytnikSzybki::CzytajWartosc(const char *&p, bool naprawiaj)
{
    const char cudzyslow = *p;
    if (cudzyslow != '"' && cudzyslow != '\'')
        return Wynik::Obce;
    const char *poczatek = p + 1;
    const char *koniec =
        static_cast<const char *>(std::memchr(poczatek, cudzyslow, size_t(FWe.Koniec - poczatek)));
    if (!koniec)
        return Wynik::Brak;
    // No byte gives more than one UTF-16 unit.
    if (qsizetype(FTekst.size()) < FUzyte + (koniec - poczatek))
        FTekst.resize(std::max(2 * FTekst.size(), size_t(FUzyte + (koniec - poczatek))));
    char16_t *const start = FTekst.data() + FUzyte;
    char16_t *w = start;
    qsizetype ogonCR = 0;  // CRs just written, which a following break takes in
    const uchar *z = reinterpret_cast<const uchar *>(poczatek);
    const uchar *const kres = reinterpret_cast<const uchar *>(koniec);
    const auto kontynuacja = [](uchar c) { return (c & 0xC0) == 0x80; };
    const uchar *doBloku = z;  // eight bytes at a time from here, when they are plain ASCII
    while (z < kres) {
        if (z >= doBloku) {
            if (kres - z >= 8) {
                const quint64 osiem = qFromLittleEndian<quint64>(z);
                if (ZwyklyAscii(osiem)) {
                    for (int i = 0; i < 8; ++i)
                        w[i] = char16_t((osiem >> (8 * i)) & 0xFF);
                    w += 8;
                    z += 8;
                    ogonCR = 0;
                    continue;
                }
            }
            // Something else is among them: they go one by one.
            doBloku = z + 8;
        }
        const uchar c = *z;
        if (c >= 0x20 && c < 0x80 && c != '&' && c != '<') {
            *w++ = c;
            ++z;
            ogonCR = 0;
            continue;
        }
        char32_t u;
        if (c == '&') {
            const uchar *srednik = z + 1;
            while (srednik < kres && *srednik != ';')
                ++srednik;
            if (srednik == kres)
                return Wynik::Obce;
            const QByteArrayView nazwa(z + 1, srednik - z - 1);
            if (Rowne(nazwa, "lt"))
                u = '<';
            else if (Rowne(nazwa, "gt"))
                u = '>';
            else if (Rowne(nazwa, "amp"))
                u = '&';
            else if (Rowne(nazwa, "quot"))
                u = '"';
            else if (Rowne(nazwa, "apos"))
                u = '\'';
            else if (nazwa.size() >= 2 && nazwa.at(0) == '#') {
                const bool szesnastkowo = nazwa.at(1) == 'x';
                const QByteArrayView cyfry = nazwa.sliced(szesnastkowo ? 2 : 1);
                if (cyfry.isEmpty())
                    return Wynik::Obce;
                u = 0;
                for (const char cyfra : cyfry) {
                    int wartosc;
                    if (cyfra >= '0' && cyfra <= '9')
                        wartosc = cyfra - '0';
                    else if (szesnastkowo && (cyfra | 0x20) >= 'a' && (cyfra | 0x20) <= 'f')
                        wartosc = (cyfra | 0x20) - 'a' + 10;
                    else
                        return Wynik::Obce;
                    u = u * (szesnastkowo ? 16 : 10) + char32_t(wartosc);
                    if (u > 0x10FFFF)
                        return Wynik::Obce;
                }
                if (!ZnakXml(u))
                    return Wynik::Obce;
            } else {
                return Wynik::Obce;
            }
            z = srednik + 1;
            // Only a reference brings a break or a CR (literal ones are
            // turned into spaces by XML, which the full reader does).
            if (u == '\n' && naprawiaj) {
                w -= ogonCR;
                *w++ = u'\r';
                *w++ = u'\n';
                ogonCR = 0;
                continue;
            }
            ogonCR = u == '\r' ? ogonCR + 1 : 0;
        } else if (c < 0x80) {
            // "<", or a control character (a literal TAB, LF or CR included).
            return Wynik::Obce;
        } else if (c >= 0xC2 && c <= 0xDF) {
            if (kres - z < 2 || !kontynuacja(z[1]))
                return Wynik::Obce;
            u = (char32_t(c & 0x1F) << 6) | (z[1] & 0x3F);
            z += 2;
            ogonCR = 0;
        } else if (c >= 0xE0 && c <= 0xEF) {
            if (kres - z < 3 || !kontynuacja(z[1]) || !kontynuacja(z[2]))
                return Wynik::Obce;
            u = (char32_t(c & 0x0F) << 12) | (char32_t(z[1] & 0x3F) << 6) | (z[2] & 0x3F);
            // Overlong forms, surrogates and U+FFFE, U+FFFF are no characters.
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF) || u >= 0xFFFE)
                return Wynik::Obce;
            z += 3;
            ogonCR = 0;
        } else if (c >= 0xF0 && c <= 0xF4) {
            if (kres - z < 4 || !kontynuacja(z[1]) || !kontynuacja(z[2]) || !kontynuacja(z[3]))
                return Wynik::Obce;
            u = (char32_t(c & 0x07) << 18) | (char32_t(z[1] & 0x3F) << 12) | (char32_t(z[2] & 0x3F) << 6)
                | (z[3] & 0x3F);
            if (u < 0x10000 || u > 0x10FFFF)
                return Wynik::Obce;
            z += 4;
            ogonCR = 0;
        } else {
            return Wynik::Obce;
        }
        if (u >= 0x10000) {
            *w++ = QChar::highSurrogate(u);
            *w++ = QChar::lowSurrogate(u);
        } else {
            *w++ = char16_t(u);
        }
    }
    FUzyte += w - start;
    p = koniec + 1;
    return Wynik::Dobrze;
}

QString CzytnikSzybki::Tekst(QByteArrayView nazwa, int podpowiedz) const
{
    const auto tekst = [this](const Atrybut &a) {
        // A value that is there but empty is an empty text, not a missing one.
        return a.Dlugosc == 0 ? QStringLiteral("")
                              : QString(reinterpret_cast<const QChar *>(FTekst.data() + a.Od), a.Dlugosc);
    };
    if (podpowiedz >= 0 && podpowiedz < FAtrybuty.size() && Rowne(FAtrybuty.at(podpowiedz).Nazwa, nazwa))
        return tekst(FAtrybuty.at(podpowiedz));
    for (const Atrybut &a : FAtrybuty)
        if (Rowne(a.Nazwa, nazwa))
            return tekst(a);
    return QString();
}

// A row from the "Item" tag just read, with its photos.
bool CzytnikSzybki::CzytajWiersz()
{
    // Too many entries: the full reader says so.
    if (++FWpisy > PlikListy::kNajwiecejWpisow)
        return false;
    WierszListy wiersz;
    wiersz.Teksty.reserve(FKolumny.size());
    for (int k = 0; k < FNazwyKolumn.size(); ++k)
        wiersz.Teksty.append(Tekst(FNazwyKolumn.at(k), k));
    UzupelnijWiersz(wiersz, FKolumny, FZIkona);
    if (!FPusty) {
        // Only the first "Pliki" is read; anything else is the full reader's.
        bool pliki = false;
        for (;;) {
            const Znacznik z = Nastepny();
            if (z == Znacznik::Zamykajacy && Nazwany("Item"))
                break;
            if (z != Znacznik::Otwierajacy || pliki || !Nazwany("Pliki") || !FAtrybuty.isEmpty())
                return false;
            pliki = true;
            if (!FPusty && !CzytajZdjecia(*wiersz.Galeria))
                return false;
        }
    }
    FWiersze.append(std::move(wiersz));
    return true;
}

bool CzytnikSzybki::CzytajZdjecia(BX_Galeria &galeria)
{
    for (;;) {
        const Znacznik z = Nastepny();
        if (z == Znacznik::Zamykajacy && Nazwany("Pliki"))
            return true;
        if (z != Znacznik::Otwierajacy || !Nazwany("Plik") || ++FWpisy > PlikListy::kNajwiecejWpisow)
            return false;
        galeria.Dodaj(Tekst("Nazwa"), Tekst("Plik"), Tekst("Opis"), Tekst("Serwer"));
        if (!FPusty && (Nastepny() != Znacznik::Zamykajacy || !Nazwany("Plik")))
            return false;
    }
}

bool CzytnikSzybki::Czytaj()
{
    // The root, with nothing but white space around it.
    if (Nastepny() != Znacznik::Otwierajacy || !Nazwany(FRodzaj) || !FAtrybuty.isEmpty())
        return false;
    if (!FPusty) {
        bool items = false;
        for (;;) {
            const Znacznik z = Nastepny();
            if (z == Znacznik::Zamykajacy && Nazwany(FRodzaj))
                break;
            if (z != Znacznik::Otwierajacy || items || !Nazwany("Items") || !FAtrybuty.isEmpty())
                return false;
            items = true;
            if (FPusty)
                continue;
            for (;;) {
                const Znacznik zi = Nastepny();
                if (zi == Znacznik::Zamykajacy && Nazwany("Items"))
                    break;
                if (zi != Znacznik::Otwierajacy || !Nazwany("Item") || !CzytajWiersz())
                    return false;
            }
        }
    }
    return Nastepny() == Znacznik::KoniecPliku;
}

// --- The writer ---------------------------------------------------------------

void DopiszNazwe(QByteArray &cel, const QString &nazwa)
{
    cel += nazwa.toUtf8();
}

}  // namespace

namespace PlikListy {

bool CzytajSzybko(QIODevice &plik, const QString &rodzaj, const QStringList &kolumny, QList<WierszListy> &wiersze)
{
    CzytnikSzybki czytnik(plik, rodzaj, kolumny, wiersze);
    return czytnik.Czytaj();
}

bool CzytajPelnym(const QByteArray &bajty, const QString &rodzaj, const QStringList &kolumny,
                  QList<WierszListy> &wiersze, WynikListy &wynik)
{
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    return CzytajPelnym(bufor, rodzaj, kolumny, wiersze, wynik);
}

bool CzytajPelnym(QIODevice &plik, const QString &rodzaj, const QStringList &kolumny, QList<WierszListy> &wiersze,
                  WynikListy &wynik)
{
    QXmlStreamReader r(&plik);
    const auto bladXml = [&r, &wynik] {
        wynik.Powod = r.errorString();
        wynik.Wiersz = r.lineNumber();
        wynik.Kolumna = r.columnNumber();
        return false;
    };
    if (!r.readNextStartElement()) {
        if (r.hasError())
            return bladXml();
        wynik.Powod = QStringLiteral("brak elementu głównego");
        return false;
    }
    if (r.qualifiedName() != rodzaj) {
        wynik.Powod = QStringLiteral("element główny ") + r.qualifiedName().toString() + QStringLiteral(" zamiast ") + rodzaj;
        return false;
    }
    const bool zIkona = ZIkona(rodzaj);
    bool itemsWczytane = false;
    qsizetype wpisy = 0;
    const auto zaDuzo = [&wynik] {
        wynik.Powod = QStringLiteral("lista ma za dużo wpisów (ponad %1)").arg(PlikListy::kNajwiecejWpisow);
        return false;
    };
    while (r.readNextStartElement()) {
        if (!itemsWczytane && r.qualifiedName() == kItems) {
            itemsWczytane = true;
            while (r.readNextStartElement()) {
                if (r.qualifiedName() == kItem) {
                    WierszListy wiersz;
                    if (!KolejnyWpis(wpisy) || !CzytajItem(r, zIkona, kolumny, wiersz, wpisy))
                        return zaDuzo();
                    wiersze.append(std::move(wiersz));
                } else {
                    r.skipCurrentElement();
                }
            }
        } else {
            r.skipCurrentElement();
        }
    }
    // The rest of the file must be well-formed too.
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    return r.hasError() ? bladXml() : true;
}

bool Zapisz(const QString &rodzaj, const ListaSekcji &lista, const QStringList &kolumny,
            const std::function<bool(QByteArrayView)> &dopisz)
{
    // The form QXmlStreamWriter gives without indentation: no declaration,
    // an element without content closed in its own tag.
    QList<QByteArray> nazwy;
    for (const QString &kolumna : kolumny)
        nazwy.append(' ' + kolumna.toUtf8() + "=\"");
    QByteArray bajty;
    bajty.reserve(kKawalek + kKawalek / 2);
    bajty += '<';
    DopiszNazwe(bajty, rodzaj);
    bajty += lista.Pusta() ? "><Items/>" : "><Items>";
    for (const WierszListy &wiersz : lista.Wiersze()) {
        bajty += "<Item";
        for (int k = 0; k < kolumny.size(); ++k) {
            bajty += nazwy.at(k);
            if (k < wiersz.Teksty.size())
                DopiszKodujXml(bajty, wiersz.Teksty.at(k), MiejsceXml::AtrybutWierszy);
            bajty += '"';
        }
        if (!wiersz.Galeria) {
            bajty += "/>";
        } else if (wiersz.Galeria->Pliki.isEmpty()) {
            bajty += "><Pliki/></Item>";
        } else {
            bajty += "><Pliki>";
            for (const BX_PozycjaGalerii &z : wiersz.Galeria->Pliki) {
                bajty += "<Plik Nazwa=\"";
                DopiszKodujXml(bajty, z.Nazwa, MiejsceXml::Atrybut);
                bajty += "\" Plik=\"";
                DopiszKodujXml(bajty, z.Plik, MiejsceXml::Atrybut);
                bajty += "\" Opis=\"";
                DopiszKodujXml(bajty, z.Opis, MiejsceXml::Atrybut);
                bajty += "\" Serwer=\"";
                DopiszKodujXml(bajty, z.Serwer, MiejsceXml::Atrybut);
                bajty += "\"/>";
            }
            bajty += "</Pliki></Item>";
        }
        if (bajty.size() >= kKawalek) {
            if (!dopisz(bajty))
                return false;
            bajty.resize(0);
        }
    }
    if (!lista.Pusta())
        bajty += "</Items>";
    bajty += "</";
    DopiszNazwe(bajty, rodzaj);
    bajty += '>';
    return dopisz(bajty);
}

}  // namespace PlikListy
