// TFormXML (store/XMLModule.h), part 1 of 5: the section list files.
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
//
// The bytes themselves are read and written by store/PlikListy: a file in
// the form written here is read in one pass straight into rows, any other
// by the full XML reader.

#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"
#include "store/ListaSekcji.h"
#include "store/PlikListy.h"
#include "store/XMLModule.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool TenSamPlik(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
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
    // A list is read only from a file of its own folder, never through a
    // symbolic link: a link to nothing (or a loop of them) is no missing
    // list either, as a file created through it would land wherever the
    // link points.
    const QString dowiazanie = PowodDowiazaniaPliku(sciezka);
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
    // Never a named pipe or a device, never a file larger than any list;
    // the file opened is the one judged, with no link followed.
    QFile plik;
    QList<WierszListy> wiersze;
    WynikListy wynik = Wynik(StanListy::Ok, sciezka);
    if (const QString powod = OtworzDoOdczytu(plik, sciezka, {kNajwiekszaLista, QFileInfo(sciezka).path()});
        !powod.isEmpty()) {
        wynik = Wynik(StanListy::Nieczytelny, sciezka, powod);
    } else if (!PlikListy::CzytajSzybko(plik, rodzaj, kolumny, wiersze)) {
        // Not in the form this program writes: the full XML reader reads
        // it, or says where it is damaged.
        wiersze.clear();
        if (!plik.seek(0))
            wynik = Wynik(StanListy::Nieczytelny, sciezka, plik.errorString());
        else if (!PlikListy::CzytajPelnym(plik, rodzaj, kolumny, wiersze, wynik))
            wynik.Stan = StanListy::Nieczytelny;
    }
    if (!wynik) {
        lista.UstawNieczytelnyPlik(sciezka);
        return wynik;
    }
    lista.Dodaj(std::move(wiersze));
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
    // Never written through a link (the atomic write would replace its target).
    const QString dowiazanie = PowodDowiazaniaPliku(sciezka);
    if (!dowiazanie.isEmpty())
        return Wynik(StanListy::NieZapisano, sciezka, dowiazanie);

    ZapisAtomowy zapis(sciezka);
    PlikListy::Zapisz(rodzaj, lista, kolumny, [&zapis](QByteArrayView kawalek) { return zapis.Dopisz(kawalek); });
    QString powod;
    if (!zapis.Zatwierdz(&powod))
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
        const QString dowiazanie = PowodDowiazaniaPliku(sciezka);
        if (!dowiazanie.isEmpty())
            return Wynik(StanListy::NieZapisano, sciezka, dowiazanie);
        // Only a regular file is kept and replaced: a named pipe or a device
        // stays as it is (a copy of it would wait for ever).
        QFile plik;
        QString powod = OtworzDoOdczytu(plik, sciezka, {ZasadyOdczytu::BezLimitu, info.path()});
        if (!powod.isEmpty())
            return Wynik(StanListy::NieZapisano, sciezka, powod);
        const QString poczatek =
            sciezka + QStringLiteral(".uszkodzony-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
        kopia = poczatek;
        for (int numer = 2; QFileInfo::exists(kopia) || QFileInfo(kopia).isSymLink(); ++numer)
            kopia = poczatek + QStringLiteral("-%1").arg(numer);
        if (!ZapiszPlikAtomowo(kopia, plik, &powod))
            return Wynik(StanListy::NieZapisano, sciezka,
                         QStringLiteral("nie można zachować uszkodzonego pliku jako ") + kopia + QStringLiteral(": ")
                             + powod);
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

int TFormXML::ZaznaczPozycje(const ListaSekcji &lista, int pozycja)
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

void TFormXML::NumerujPozycje(ListaSekcji &lista, int kolumna)
{
    lista.Numeruj(kolumna);
}
