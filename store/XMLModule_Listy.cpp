// TFormXML (store/XMLModule.h), part 1 of 4: the section list files.
// The data module's section list files: reading, writing, the empty file and
// the two row operations every list window uses.
//
// File format: UTF-8 without a declaration, no indentation. The root element
// is the section kind; in it one "Items"; in that one "Item" per row, with one
// attribute per column in column order; each Item that carries a BX_Galeria
// holds "Pliki" with one "Plik" (Nazwa, Plik, Opis, Serwer) per photo.
//
// Line breaks: in memory a break is CR LF. In the file a column value holds
// a bare LF; the stream writer puts LF, CR and TAB in attributes as character
// references, so attribute-value normalisation cannot turn them into spaces.
// Reading turns every break back into exactly one CR LF, however often the
// list is saved (and mends the extra CRs that older files may hold). Photo
// texts are stored exactly as they are.

#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
    for (qsizetype i = 0; i < n; ++i) {
        const QChar z = wartosc.at(i);
        if (z == QLatin1Char('\r')) {
            qsizetype j = i;
            while (j < n && wartosc.at(j) == QLatin1Char('\r'))
                ++j;
            if (j < n && wartosc.at(j) == QLatin1Char('\n')) {
                tekst.append(QLatin1String("\r\n"));
                i = j;
            } else {
                tekst.append(wartosc.mid(i, j - i));
                i = j - 1;
            }
        } else if (z == QLatin1Char('\n')) {
            tekst.append(QLatin1String("\r\n"));
        } else {
            tekst.append(z);
        }
    }
    return tekst;
}

bool DozwolonyWXml(char32_t z)
{
    return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) || (z >= 0xE000 && z <= 0xFFFD)
        || (z >= 0x10000 && z <= 0x10FFFF);
}

// Characters that XML cannot hold (control characters pasted from elsewhere)
// are left out and a broken surrogate becomes U+FFFD: written as they are,
// they would make the whole file unreadable.
QString BezZakazanych(const QString &tekst)
{
    bool czysty = true;
    for (QChar z : tekst) {
        const char16_t u = z.unicode();
        if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u >= 0xD800) {
            czysty = false;
            break;
        }
    }
    if (czysty)
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    for (char32_t z : tekst.toUcs4())
        if (DozwolonyWXml(z)) {
            if (QChar::requiresSurrogates(z)) {
                wynik.append(QChar(QChar::highSurrogate(z)));
                wynik.append(QChar(QChar::lowSurrogate(z)));
            } else {
                wynik.append(QChar(char16_t(z)));
            }
        }
    return wynik;
}

// A column value as it goes into the file: every break a bare LF.
QString DoPliku(const QString &tekst)
{
    QString wynik = BezZakazanych(tekst);
    if (wynik.contains(QLatin1Char('\r'))) {
        wynik.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    return wynik;
}

bool TenSamPlik(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

void CzytajZdjecia(QXmlStreamReader &r, BX_Galeria &galeria)
{
    while (r.readNextStartElement()) {
        const QXmlStreamAttributes a = r.attributes();
        galeria.Dodaj(a.value(kNazwa).toString(), a.value(kPlik).toString(), a.value(kOpis).toString(),
                      a.value(kSerwer).toString());
        r.skipCurrentElement();
    }
}

// `zIkona`: rows of this section get the detail mark when they name a file.
void CzytajItem(QXmlStreamReader &r, bool zIkona, const QStringList &kolumny, WierszListy &wiersz)
{
    wiersz.Ikona = IkonaBrak;
    wiersz.Galeria.emplace();
    BX_Galeria &galeria = *wiersz.Galeria;
    const QXmlStreamAttributes atrybuty = r.attributes();
    wiersz.Teksty.reserve(kolumny.size());
    for (const QString &kolumna : kolumny) {
        // An attribute that is missing reads as an empty text.
        const QString tekst = ZPliku(atrybuty.value(kolumna));
        if (kolumna == kNazwa)
            galeria.Nazwa = tekst;
        else if (kolumna == kTresc)
            galeria.Tresc = tekst;
        if (zIkona && kolumna == kNazwaPliku && !tekst.isEmpty())
            wiersz.Ikona = IkonaSzczegoly;
        wiersz.Teksty.append(tekst);
    }
    bool plikiWczytane = false;
    while (r.readNextStartElement()) {
        if (!plikiWczytane && r.qualifiedName() == kPliki) {
            plikiWczytane = true;
            CzytajZdjecia(r, galeria);
        } else {
            r.skipCurrentElement();
        }
    }
}

// Parses the whole document. False when it is malformed or its root is not
// `rodzaj` (the reason, and for malformed XML where, in `wynik`); `wiersze`
// then holds nothing of use.
bool CzytajDokument(const QByteArray &bajty, const QString &rodzaj, const QStringList &kolumny,
                    QList<WierszListy> &wiersze, WynikListy &wynik)
{
    QXmlStreamReader r(bajty);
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
    const bool zIkona = rodzaj == QLatin1String("Biogramy") || rodzaj == QLatin1String("HistoriaRodziny");
    bool itemsWczytane = false;
    while (r.readNextStartElement()) {
        if (!itemsWczytane && r.qualifiedName() == kItems) {
            itemsWczytane = true;
            while (r.readNextStartElement()) {
                if (r.qualifiedName() == kItem) {
                    WierszListy wiersz;
                    CzytajItem(r, zIkona, kolumny, wiersz);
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

WynikListy Wynik(StanListy stan, const QString &sciezka, const QString &powod = QString())
{
    WynikListy wynik;
    wynik.Stan = stan;
    wynik.Plik = sciezka;
    wynik.Powod = powod;
    return wynik;
}

}  // namespace

QString WynikListy::Komunikat() const
{
    QString tekst;
    switch (Stan) {
    case StanListy::NieUtworzono: tekst = QStringLiteral("Nie można utworzyć pliku: ") + Plik; break;
    case StanListy::NieZapisano: tekst = QStringLiteral("Nie można zapisać danych do pliku: ") + Plik; break;
    case StanListy::Nieczytelny: tekst = QStringLiteral("Nie można odczytać listy z pliku: ") + Plik; break;
    default: return QString();
    }
    return Powod.isEmpty() ? tekst : tekst + QStringLiteral(" (") + OpisPowodu() + QStringLiteral(")");
}

QString WynikListy::OpisPowodu() const
{
    if (Wiersz <= 0)
        return Powod;
    return Powod + QStringLiteral(", wiersz %1, kolumna %2").arg(Wiersz).arg(Kolumna);
}

WynikListy TFormXML::WczytajListe(const QString &rodzaj, const QString &sciezka, ListaSekcji &lista,
                                  const QStringList &kolumny, BrakListy brak)
{
    lista.UstawKolumny(kolumny);
    // A symbolic link to nothing (or a loop of them) is no missing list: a
    // file created through it would land wherever the link points.
    const QString dowiazanie = PowodDowiazania(sciezka);
    if (!dowiazanie.isEmpty()) {
        lista.UstawNieczytelnyPlik(sciezka);
        return Wynik(StanListy::Nieczytelny, sciezka, dowiazanie);
    }
    if (!QFileInfo::exists(sciezka)) {
        if (brak == BrakListy::CzytajPusta) {
            lista.UstawNieczytelnyPlik(QString());
            return Wynik(StanListy::BrakPliku, sciezka);
        }
        const WynikListy utworzenie = UtworzPustaListe(sciezka, rodzaj);
        if (!utworzenie) {
            lista.UstawNieczytelnyPlik(sciezka);
            return utworzenie;
        }
    }
    QFile plik(sciezka);
    QList<WierszListy> wiersze;
    WynikListy wynik = Wynik(StanListy::Ok, sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        wynik = Wynik(StanListy::Nieczytelny, sciezka, plik.errorString());
    } else if (!CzytajDokument(plik.readAll(), rodzaj, kolumny, wiersze, wynik)) {
        wynik.Stan = StanListy::Nieczytelny;
    }
    if (!wynik) {
        lista.UstawNieczytelnyPlik(sciezka);
        return wynik;
    }
    for (WierszListy &w : wiersze)
        lista.Dodaj(std::move(w));
    lista.UstawNieczytelnyPlik(QString());
    return wynik;
}

WynikListy TFormXML::WczytajListe(const OpisSekcji &sekcja, const QString &katalog, ListaSekcji &lista,
                                  BrakListy brak)
{
    return WczytajListe(sekcja.Rodzaj, katalog + sekcja.NazwaPliku, lista, sekcja.Kolumny, brak);
}

WynikListy TFormXML::ZapiszListe(const QString &rodzaj, const QString &sciezka, const ListaSekcji &lista,
                                 const QStringList &kolumny)
{
    if (!lista.NieczytelnyPlik().isEmpty() && TenSamPlik(lista.NieczytelnyPlik(), sciezka))
        return Wynik(StanListy::NieZapisano, sciezka, QStringLiteral("lista nie została odczytana z tego pliku"));

    QByteArray bajty;
    bajty.reserve(1024 * (lista.LiczbaWierszy() + 1));
    {
        QXmlStreamWriter w(&bajty);
        w.setAutoFormatting(false);
        w.writeStartElement(rodzaj);
        w.writeStartElement(kItems);
        for (const WierszListy &wiersz : lista.Wiersze()) {
            w.writeStartElement(kItem);
            for (int k = 0; k < kolumny.size(); ++k)
                w.writeAttribute(kolumny.at(k), DoPliku(wiersz.Teksty.value(k)));
            if (wiersz.Galeria) {
                w.writeStartElement(kPliki);
                for (const BX_PozycjaGalerii &z : wiersz.Galeria->Pliki) {
                    w.writeEmptyElement(kPlik);
                    w.writeAttribute(kNazwa, BezZakazanych(z.Nazwa));
                    w.writeAttribute(kPlik, BezZakazanych(z.Plik));
                    w.writeAttribute(kOpis, BezZakazanych(z.Opis));
                    w.writeAttribute(kSerwer, BezZakazanych(z.Serwer));
                }
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
        if (w.hasError())
            return Wynik(StanListy::NieZapisano, sciezka, QStringLiteral("błąd zapisu XML"));
    }
    QString powod;
    if (!ZapiszPlikAtomowo(sciezka, bajty, &powod))
        return Wynik(StanListy::NieZapisano, sciezka, powod);
    return Wynik(StanListy::Ok, sciezka);
}

WynikListy TFormXML::ZapiszListe(const OpisSekcji &sekcja, const QString &katalog, const ListaSekcji &lista)
{
    return ZapiszListe(sekcja.Rodzaj, katalog + sekcja.NazwaPliku, lista, sekcja.Kolumny);
}

WynikListy TFormXML::ZapiszZachowujacNieczytelny(const QString &rodzaj, const QString &sciezka, ListaSekcji &lista,
                                                 const QStringList &kolumny, QString *zachowany)
{
    QString kopia;
    const QFileInfo info(sciezka);
    if (info.exists() || info.isSymLink()) {
        const QString dowiazanie = PowodDowiazania(sciezka);
        if (!dowiazanie.isEmpty())
            return Wynik(StanListy::NieZapisano, sciezka, dowiazanie);
        const QString poczatek =
            sciezka + QStringLiteral(".uszkodzony-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
        kopia = poczatek;
        for (int numer = 2; QFileInfo::exists(kopia) || QFileInfo(kopia).isSymLink(); ++numer)
            kopia = poczatek + QStringLiteral("-%1").arg(numer);
        QFile plik(sciezka);
        if (!plik.copy(kopia))
            return Wynik(StanListy::NieZapisano, sciezka,
                         QStringLiteral("nie można zachować uszkodzonego pliku jako ") + kopia + QStringLiteral(": ")
                             + plik.errorString());
    }
    const QString nieczytelny = lista.NieczytelnyPlik();
    lista.UstawNieczytelnyPlik(QString());
    WynikListy wynik = ZapiszListe(rodzaj, sciezka, lista, kolumny);
    if (!wynik) {
        lista.UstawNieczytelnyPlik(nieczytelny);
        if (!kopia.isEmpty())
            QFile::remove(kopia);
        return wynik;
    }
    if (zachowany)
        *zachowany = kopia;
    return wynik;
}

WynikListy TFormXML::UtworzPustaListe(const QString &sciezka, const QString &rodzaj)
{
    QByteArray bajty;
    Kodowanie::DoCp1250(QLatin1Char('<') + rodzaj + QLatin1String(">\r\n</") + rodzaj + QLatin1String(">\r\n"),
                        &bajty);
    QString powod;
    if (!ZapiszPlikAtomowo(sciezka, bajty, &powod))
        return Wynik(StanListy::NieUtworzono, sciezka, powod);
    return Wynik(StanListy::Ok, sciezka);
}

int TFormXML::ZaznaczPozycje(const ListaSekcji &lista, int pozycja) const
{
    const int n = lista.LiczbaWierszy();
    if (n == 0)
        return -1;
    if (pozycja <= 0)
        return 0;
    if (pozycja >= n)
        return n - 1;
    return pozycja - 1;
}

void TFormXML::NumerujPozycje(ListaSekcji &lista, int kolumna) const
{
    lista.Numeruj(kolumna);
}
