/*
 * Builds the files a publishing run hands to the service, and reads or composes the texts about an
 * account. PobierzFolder cuts an account name out of an answer. KonwertujNaUtf8 re-encodes an
 * exported page in place. The settings and kept-files writers each build their bytes in a pure
 * function, which can be checked without touching disk, and then pass them to ZapiszPlikAtomowo.
 * The functions share no state.
 */
#include "publish/rdzen/PlikiSerwisu.h"

#include "publish/rdzen/UstawieniaSerwisu.h"
#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"

#include <QFileInfo>

QString PobierzFolder(const QString &odpowiedz)
{
    // Only the first "FLD_" counts. Example: in "abcFLD_kowalski#x", poczatek is 3 and od is 7.
    // The '#' is found at 15, so mid(7, 8) gives "kowalski".
    const qsizetype poczatek = odpowiedz.indexOf(QLatin1String("FLD_"));
    if (poczatek < 0)
        return QString();
    const qsizetype od = poczatek + 4;
    const qsizetype koniec = odpowiedz.indexOf(QLatin1Char('#'), od);
    return koniec < 0 ? odpowiedz.mid(od) : odpowiedz.mid(od, koniec - od);
}

bool KonwertujNaUtf8(const QString &sciezka, QString *blad)
{
    // A page the export did not produce is no failure, so nothing is written and the run goes on.
    if (!QFileInfo::exists(sciezka))
        return true;
    QByteArray bajty;
    // Nothing is written until the whole file has been read, so a failed read returns false with
    // the page unchanged.
    if (!WczytajCalyPlik(sciezka, &bajty, {kNajwiekszyFragment}, blad))
        return false;
    const QString tekst = Kodowanie::ZCp1250(bajty);

    // Each line given its CR LF back, and one empty line more.
    const QString wynik = TekstWierszami(tekst) + QLatin1String("\r\n");
    return ZapiszPlikAtomowo(sciezka, wynik.toUtf8(), blad);
}

QByteArray TekstPhp(const QString &tekst)
{
    QByteArray bajty = tekst.toUtf8();
    bajty.replace('\\', "\\\\");
    bajty.replace('\'', "\\'");
    return '\'' + bajty + '\'';
}

QByteArray TekstUstawienPhp(const BX_Ogolne &o)
{
    QByteArray t;
    t += "<?PHP\r\n";
    // The defined(...) or die(...) line stops the file unless the site has defined that constant
    // first.
    t += "defined( '_VALID_VELMORA' ) or die( 'Restricted access' );\r\n";
    t += "$KEYWORDS=" + TekstPhp(o.WWWSlowaKluczow) + ";\r\n";
    t += "$DESCRIPTION=" + TekstPhp(o.WWWOpis) + ";\r\n";
    t += "$AUTHOR=" + TekstPhp(o.WWWAutor) + ";\r\n";
    t += "$RODZINA=" + TekstPhp(o.NazwaRodziny) + ";\r\n";
    t += "?>\r\n";
    return t;
}

bool ZapiszUstawieniaPhp(const QString &sciezka, const BX_Ogolne &ogolne, QString *blad)
{
    return ZapiszPlikAtomowo(sciezka, TekstUstawienPhp(ogolne), blad);
}

QByteArray TekstPlikiOk(const QStringList &nazwy)
{
    QByteArray t;
    QByteArray nazwa;
    // Each name is converted to code page 1250 and gets its own CR LF, so an empty list gives an
    // empty file.
    for (const QString &n : nazwy) {
        Kodowanie::DoCp1250(n, &nazwa);
        t += nazwa + "\r\n";
    }
    return t;
}

bool ZapiszPlikiOk(const QString &sciezka, const QStringList &nazwy, QString *blad)
{
    return ZapiszPlikAtomowo(sciezka, TekstPlikiOk(nazwy), blad);
}

QStringList LinieKontaIstniejacego(const BX_UstawieniaSerwisu &serwis, const QString &nazwaKonta)
{
    // The empty strings are blank lines of the window, and the page address comes from the service
    // settings.
    return {QStringLiteral("Konto w serwisie zostało już wcześniej utworzone."),
            QString(),
            QStringLiteral("Dane konta:"),
            QString(),
            QStringLiteral("Nazwa konta: ") + nazwaKonta,
            QStringLiteral("Strona www: ") + serwis.AdresStronyKonta(nazwaKonta),
            QString()};
}

QStringList LinieNowegoKonta(const BX_UstawieniaSerwisu &serwis, const QString &nazwaKonta)
{
    // The password itself is never passed in, only the account name, so it cannot reach the
    // window.
    return {QStringLiteral("Utworzono nowe konto w serwisie."),
            QString(),
            QStringLiteral("Dane konta:"),
            QString(),
            QStringLiteral("Hasło do konta: ustawione (nie jest wyświetlane)"),
            QStringLiteral("Nazwa konta: ") + nazwaKonta,
            QStringLiteral("Strona www: ") + serwis.AdresStronyKonta(nazwaKonta),
            QString()};
}
