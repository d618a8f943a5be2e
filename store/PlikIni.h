#pragma once
// INI files as the program has always kept them: named sections in square
// brackets, one "key=value" line per value, section and key names matched
// without regard to case. Text is code page 1250; a file holding text that
// code page cannot represent is written in UTF-8 with a byte-order mark instead
// (so a Cyrillic name never turns into "?"), as is one whose code-page bytes
// would be read back as something else; both forms are read. A file
// without the mark is read as Kodowanie::TekstPliku says: as UTF-8 (edited
// by hand in a UTF-8 editor) only when its bytes are valid UTF-8 of text
// that code page 1250 can hold.
// Of a key that stands twice in a section the first one counts, and a
// section that stands twice is one section; reading is linear in the size
// of the file.
// Values are changed in memory and written whole by Zapisz (through a
// temporary file renamed into place).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class PlikIni
{
public:
    explicit PlikIni(const QString &sciezka);

    const QString &Sciezka() const { return FSciezka; }

    // Reads the file. A missing file reads as empty and succeeds; a file that
    // exists but cannot be read returns false with the reason in `blad`.
    bool Wczytaj(QString *blad = nullptr);

    bool MaKlucz(const QString &sekcja, const QString &klucz) const;
    QString CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslna) const;
    // A value that is no whole number (decimal, or hexadecimal after "0x" or "$") gives the default.
    int CzytajLiczbe(const QString &sekcja, const QString &klucz, int domyslna) const;
    // Read as a whole number, any value other than 0 meaning true.
    bool CzytajLogiczna(const QString &sekcja, const QString &klucz, bool domyslna) const;

    // A value is one line: line breaks inside it become spaces.
    void ZapiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc);
    void ZapiszLiczbe(const QString &sekcja, const QString &klucz, int wartosc);
    void ZapiszLogiczna(const QString &sekcja, const QString &klucz, bool wartosc);

    // The file's bytes as Zapisz would write them.
    QByteArray Zawartosc() const;
    bool Zapisz(QString *blad = nullptr) const;

    // Takes the bytes of a file (as Wczytaj reads them) in place of the
    // values held.
    void WczytajZawartosc(const QByteArray &bajty);

private:
    struct Wpis
    {
        QString Klucz;    // empty for a line kept as it was (comment)
        QString Wartosc;  // or the whole kept line
    };
    struct Sekcja
    {
        QString Nazwa;
        QList<Wpis> Wpisy;
        QHash<QString, qsizetype> Klucze;  // case-folded key -> its place in Wpisy
    };

    const Wpis *Znajdz(const QString &sekcja, const QString &klucz) const;
    Sekcja &DajSekcje(const QString &nazwa);
    void Przetworz(const QString &tekst);

    QString FSciezka;
    QList<Wpis> FPoczatek;  // lines before the first section
    QList<Sekcja> FSekcje;
    QHash<QString, qsizetype> FIndeks;  // case-folded section name -> its place in FSekcje
};
