/*
 * Prepares and removes the two files of a gallery photo (the picture and its thumbnail) in the
 * gallery folder, and writes texts into script array lines of a page. PrzygotujZdjecieGalerii
 * checks the name and refuses symbolic links before TFormXML::PrzygotujZdjecie writes both files.
 * UsunPlikiZdjecia removes the same two files. LiniaTablicy builds each line through TekstSkryptu.
 */
#include "store/GaleriaZdjec.h"

#include "store/Funkcjegeo.h"
#include "store/Galeria.h"
#include "store/XMLModule.h"

#include <QFile>

bool PrzygotujZdjecieGalerii(const QString &zrodlo, const QString &katalogGalerii, const QString &serwer,
                             QString *blad)
{
    // The name is joined straight onto the folder path, so a name with a slash or ".." is refused
    // before any path is built.
    if (!JestNazwaPliku(serwer)) {
        if (blad)
            *blad = QStringLiteral("niedozwolona nazwa zdjęcia: ") + serwer;
        return false;
    }
    const QString zdjecie = katalogGalerii + serwer;
    const QString miniatura = katalogGalerii + NazwaMiniatury(serwer);
    // Never written through a symbolic link: neither the gallery folder nor
    // either file may be one (what stands there is left as it is).
    QString folder = katalogGalerii;
    // Trailing slashes are cut so the folder is judged as an entry of its own ("galerie/" becomes
    // "galerie"); a lone "/" stays as it is.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    for (const QString &sciezka : {folder, zdjecie, miniatura}) {
        const QString dowiazanie = PowodDowiazaniaPliku(sciezka);
        if (!dowiazanie.isEmpty()) {
            if (blad)
                *blad = dowiazanie;
            return false;
        }
    }
    const WynikZdjecia wynik =
        TFormXML::PrzygotujZdjecie(zrodlo, zdjecie, miniatura, SzerokoscZdjeciaGalerii, SzerokoscMiniaturyGalerii);
    if (wynik)
        return true;
    if (blad)
        *blad = wynik.Blad;
    // A picture without its thumbnail belongs to no row: nothing may stay.
    QFile::remove(miniatura);
    QFile::remove(zdjecie);
    return false;
}

bool UsunPlikiZdjecia(const QString &katalogGalerii, const BX_PozycjaGalerii &zdjecie)
{
    if (!JestNazwaPliku(zdjecie.Serwer))
        return false;
    // Stays true when each file is gone or was never there; a failed removal makes it false, but
    // the other file is still tried.
    bool usunieto = true;
    for (const QString &nazwa : {NazwaMiniatury(zdjecie.Serwer), zdjecie.Serwer}) {
        QFile plik(katalogGalerii + nazwa);
        if (plik.exists() && !plik.remove())
            usunieto = false;
    }
    return usunieto;
}

// Escapes the text for a double-quoted script string: a"b\c becomes a\"b\\c, and line ends become
// \r and \n.
QString TekstSkryptu(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size() + 8);
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar z = tekst.at(i);
        switch (z.unicode()) {
        case '\\': wynik += QLatin1String("\\\\"); break;
        case '"': wynik += QLatin1String("\\\""); break;
        case '\r': wynik += QLatin1String("\\r"); break;
        case '\n': wynik += QLatin1String("\\n"); break;
        case 0x2028: wynik += QLatin1String("\\u2028"); break;
        case 0x2029: wynik += QLatin1String("\\u2029"); break;
        case '<': {
            // "</script>" would end the element, "<!--" would start a
            // comment that hides the end; both mean the same to the script.
            const QChar nastepny = i + 1 < n ? tekst.at(i + 1) : QChar();
            // "</" becomes "<\/" and "<!" becomes "\x3C!"; every other "<" is kept.
            if (nastepny == QLatin1Char('/'))
                wynik += QLatin1String("<\\");
            else if (nastepny == QLatin1Char('!'))
                wynik += QLatin1String("\\x3C");
            else
                wynik += z;
            break;
        }
        default: wynik += z; break;
        }
    }
    return wynik;
}

// For example, ("t", 2, "a\"b") gives t[2]="a\"b" ended by CR LF.
QString LiniaTablicy(const QString &tablica, int indeks, const QString &wartosc)
{
    return tablica + QLatin1Char('[') + QString::number(indeks) + QLatin1String("]=\"") + TekstSkryptu(wartosc)
        + QLatin1String("\"\r\n");
}
