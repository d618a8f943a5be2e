/*
 * Reads a settings file into ordered sections of key entries, answers lookups by case-insensitive
 * section and key names, and writes the file back in the order it was read. Wczytaj and
 * WczytajZawartosc both clear all state before Przetworz files each decoded line under its
 * section. FIndeks maps a folded section name to its place in FSekcje, and each section's Klucze
 * maps a folded key to its place in Wpisy. Znajdz looks through both maps, the Zapisz... setters
 * update or append through DajSekcje, and Zawartosc rebuilds the text from FPoczatek and FSekcje.
 */
#include "store/PlikIni.h"

#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"

namespace {

// The UTF-8 byte order mark, put before the text when Zawartosc cannot use code page 1250.
const QByteArray kBom("\xEF\xBB\xBF");

// Names are matched without regard to case: by their case-folded form.
QString Klucz(const QString &nazwa)
{
    return nazwa.toCaseFolded();
}

}  // namespace

PlikIni::PlikIni(const QString &sciezka) : FSciezka(sciezka) {}

bool PlikIni::Wczytaj(QString *blad)
{
    FPoczatek.clear();
    FSekcje.clear();
    FIndeks.clear();
    QByteArray bajty;
    if (!WczytajCalyPlik(FSciezka, &bajty, {kNajwiekszyPlikUstawien}, blad))
        return false;
    WczytajZawartosc(bajty);
    return true;
}

void PlikIni::WczytajZawartosc(const QByteArray &bajty)
{
    FPoczatek.clear();
    FSekcje.clear();
    FIndeks.clear();
    Przetworz(Kodowanie::TekstPliku(bajty));
}

// Returns the section whose folded name matches, or appends a new one under the name as given, so
// the first spelling of a section name is the one written back. The reference points into FSekcje,
// so a later append can invalidate it.
PlikIni::Sekcja &PlikIni::DajSekcje(const QString &nazwa)
{
    const QString klucz = Klucz(nazwa);
    auto it = FIndeks.constFind(klucz);
    if (it != FIndeks.cend())
        return FSekcje[*it];
    FIndeks.insert(klucz, FSekcje.size());
    FSekcje.append(Sekcja{nazwa, {}, {}});
    return FSekcje.last();
}

void PlikIni::Przetworz(const QString &tekst)
{
    // The section being read, or -1 for the lines before the first one
    // (kept as they are; their keys are never looked up).
    qsizetype biezaca = -1;
    QHash<QString, qsizetype> kluczePoczatku;
    // Lines are split on LF and a trailing CR is cut, so files with CRLF and with LF endings both
    // parse. Blank lines are dropped and are not written back.
    for (QStringView linia : QStringView(tekst).split(u'\n')) {
        if (linia.endsWith(u'\r'))
            linia.chop(1);
        const QStringView przyciete = linia.trimmed();
        if (przyciete.isEmpty())
            continue;
        // A repeated section header, in any letter case, reopens the earlier section, so the keys
        // that follow it join that section.
        if (przyciete.startsWith(u'[') && przyciete.endsWith(u']')) {
            const QString nazwa = przyciete.mid(1, przyciete.size() - 2).trimmed().toString();
            DajSekcje(nazwa);
            biezaca = FIndeks.value(Klucz(nazwa));
            continue;
        }
        QList<Wpis> &wpisy = biezaca < 0 ? FPoczatek : FSekcje[biezaca].Wpisy;
        const qsizetype rowna = linia.indexOf(u'=');
        // A comment, a line without "=", or a line starting with "=" is kept untrimmed as a
        // keyless entry, which Zawartosc writes back unchanged.
        if (przyciete.startsWith(u';') || rowna <= 0) {
            wpisy.append(Wpis{QString(), linia.toString()});
            continue;
        }
        const QString klucz = linia.left(rowna).trimmed().toString();
        QStringView wartosc = linia.mid(rowna + 1).trimmed();
        // One pair of matching outer quotes is removed: key = "a b" stores a b. A lone quote
        // character is left as it is.
        if (wartosc.size() >= 2
            && ((wartosc.startsWith(u'"') && wartosc.endsWith(u'"'))
                || (wartosc.startsWith(u'\'') && wartosc.endsWith(u'\''))))
            wartosc = wartosc.mid(1, wartosc.size() - 2);
        // The first occurrence of a key is the one that counts.
        QHash<QString, qsizetype> &klucze = biezaca < 0 ? kluczePoczatku : FSekcje[biezaca].Klucze;
        const QString zlozony = Klucz(klucz);
        // A later duplicate key is skipped and not stored, so a rewrite of the file drops it.
        if (klucze.contains(zlozony))
            continue;
        klucze.insert(zlozony, wpisy.size());
        wpisy.append(Wpis{klucz, wartosc.toString()});
    }
}

const PlikIni::Wpis *PlikIni::Znajdz(const QString &sekcja, const QString &klucz) const
{
    const auto s = FIndeks.constFind(Klucz(sekcja));
    if (s == FIndeks.cend())
        return nullptr;
    const Sekcja &znaleziona = FSekcje.at(*s);
    const auto w = znaleziona.Klucze.constFind(Klucz(klucz));
    return w == znaleziona.Klucze.cend() ? nullptr : &znaleziona.Wpisy.at(*w);
}

bool PlikIni::MaKlucz(const QString &sekcja, const QString &klucz) const
{
    return Znajdz(sekcja, klucz) != nullptr;
}

QString PlikIni::CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslna) const
{
    const Wpis *w = Znajdz(sekcja, klucz);
    return w ? w->Wartosc : domyslna;
}

int PlikIni::CzytajLiczbe(const QString &sekcja, const QString &klucz, int domyslna) const
{
    const Wpis *w = Znajdz(sekcja, klucz);
    if (!w)
        return domyslna;
    const QString t = w->Wartosc.trimmed();
    bool ok = false;
    int wartosc = 0;
    // "0x1F" and "$1F" are read as hexadecimal (31), anything else as decimal. Text that does not
    // parse, or does not fit an int, gives the default.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        wartosc = t.mid(2).toInt(&ok, 16);
    else if (t.startsWith(QLatin1Char('$')))
        wartosc = t.mid(1).toInt(&ok, 16);
    else
        wartosc = t.toInt(&ok, 10);
    return ok ? wartosc : domyslna;
}

bool PlikIni::CzytajLogiczna(const QString &sekcja, const QString &klucz, bool domyslna) const
{
    // Any nonzero number is true. A word such as "true" is not a number, so it gives the default.
    return CzytajLiczbe(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

void PlikIni::ZapiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc)
{
    // Each entry must stay on one line: "a\r\nb" is stored as "a b", with one space for the CRLF
    // pair.
    QString jednaLinia = wartosc;
    jednaLinia.replace(QLatin1String("\r\n"), QLatin1String(" "));
    jednaLinia.replace(QLatin1Char('\r'), QLatin1Char(' '));
    jednaLinia.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Sekcja &docelowa = DajSekcje(sekcja);
    const QString zlozony = Klucz(klucz);
    const auto it = docelowa.Klucze.constFind(zlozony);
    if (it != docelowa.Klucze.cend()) {
        // An existing key keeps its position and its original spelling; only its value changes.
        docelowa.Wpisy[*it].Wartosc = jednaLinia;
        return;
    }
    docelowa.Klucze.insert(zlozony, docelowa.Wpisy.size());
    docelowa.Wpisy.append(Wpis{klucz, jednaLinia});
}

void PlikIni::ZapiszLiczbe(const QString &sekcja, const QString &klucz, int wartosc)
{
    ZapiszTekst(sekcja, klucz, QString::number(wartosc));
}

void PlikIni::ZapiszLogiczna(const QString &sekcja, const QString &klucz, bool wartosc)
{
    ZapiszTekst(sekcja, klucz, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray PlikIni::Zawartosc() const
{
    QString tekst;
    const QString crlf = QStringLiteral("\r\n");
    auto dopisz = [&](const QList<Wpis> &wpisy) {
        for (const Wpis &w : wpisy) {
            if (w.Klucz.isEmpty())
                tekst += w.Wartosc + crlf;
            else
                tekst += w.Klucz + QLatin1Char('=') + w.Wartosc + crlf;
        }
    };
    dopisz(FPoczatek);
    // Sections are separated by one empty line. The first section gets none when no lines come
    // before it.
    bool pierwsza = FPoczatek.isEmpty();
    for (const Sekcja &s : FSekcje) {
        if (!pierwsza)
            tekst += crlf;
        pierwsza = false;
        tekst += QLatin1Char('[') + s.Nazwa + QLatin1Char(']') + crlf;
        dopisz(s.Wpisy);
    }
    // Code page 1250 when the text fits it and reads back as it is: bytes
    // that open like the mark or form valid UTF-8 would be read otherwise.
    QByteArray bajty;
    if (Kodowanie::DoCp1250(tekst, &bajty) && Kodowanie::TekstPliku(bajty) == tekst)
        return bajty;
    // Otherwise the text is written as UTF-8 behind the mark, which TekstPliku reads back as
    // UTF-8.
    return kBom + tekst.toUtf8();
}

bool PlikIni::Zapisz(QString *blad) const
{
    return ZapiszPlikAtomowo(FSciezka, Zawartosc(), blad);
}
