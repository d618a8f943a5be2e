// TFormXML (store/XMLModule.h), part 2 of 5: page templates and built-in pictures.
// The page templates and built-in pictures of the data module, kept as
// resources compiled into the program.

#include "store/Funkcjegeo.h"
#include "store/XMLModule.h"

#include <QFile>

static void InicjujZasoby()
{
    // The store library is static: its resources must be registered by hand.
    static const bool zrobione = [] {
        Q_INIT_RESOURCE(szablony);
        return true;
    }();
    Q_UNUSED(zrobione);
}

namespace {

QByteArray Zasob(const QString &nazwa)
{
    InicjujZasoby();
    QFile plik(QStringLiteral(":/velmora/") + nazwa);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return plik.readAll();
}

// The lines of a stored template. A line "@@" + name + "@@" stands for the
// lines of the shared piece of that name (the page head, the frame, the
// footer, the photo viewer script); a piece may hold a piece in turn.
QStringList LinieSzablonu(const QString &nazwa, int glebokosc = 0)
{
    QString tekst = QString::fromUtf8(Zasob(QStringLiteral("szablony/") + nazwa));
    tekst.remove(u'\r');
    if (tekst.endsWith(u'\n'))
        tekst.chop(1);
    QStringList linie;
    for (const QString &linia : tekst.split(u'\n')) {
        if (glebokosc < 3 && linia.size() > 4 && linia.startsWith(QLatin1String("@@")) && linia.endsWith(QLatin1String("@@")))
            linie += LinieSzablonu(linia.mid(2, linia.size() - 4), glebokosc + 1);
        else
            linie.append(linia);
    }
    return linie;
}

// A template's text: its lines, each followed by CR LF (the last one too).
QString Szablon(const QString &nazwa)
{
    return LinieSzablonu(nazwa).join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

// The photo viewer differs between the two gallery pages only in its index
// cells and in the width of the photo it shows.
QString GaleriaZ(const QString &nazwa, const QString &komorka, const QString &szerokosc)
{
    QString tekst = Szablon(nazwa);
    tekst.replace(QLatin1String("@@KOMORKA@@"), komorka);
    tekst.replace(QLatin1String("@@SZEROKOSC@@"), szerokosc);
    return tekst;
}

}  // namespace

QString TFormXML::PobierzSerwisSzablon()
{
    return Szablon(QStringLiteral("serwis.html"));
}

QString TFormXML::PobierzSerwisGaleria()
{
    return GaleriaZ(QStringLiteral("serwis_galeria.html"),
                    QStringLiteral("<td width=\"25%\" valign=\"center\" align=\"center\"  class=\"KomorkaZdjecie\">"),
                    QString());
}

QString TFormXML::PobierzSzablonGaleria()
{
    return GaleriaZ(QStringLiteral("galeria.html"),
                    QStringLiteral("<td width=\"145\" valign=\"top\" align=\"center\"  class=\"KomorkaZdjecie\">"),
                    QStringLiteral("width=\"570\" "));
}

QString TFormXML::PobierzRSS()
{
    return Szablon(QStringLiteral("rss.xml"));
}

QString TFormXML::PobierzCSS()
{
    return Szablon(QStringLiteral("style.css"));
}

QString TFormXML::PobierzStylLokalny()
{
    return Szablon(QStringLiteral("styl_lokalny.html"));
}

QByteArray TFormXML::Obrazek(const QString &selektor)
{
    if (selektor == QLatin1String("RSS"))
        return Zasob(QStringLiteral("obrazki/rss.jpg"));
    if (selektor == QLatin1String("TOP"))
        return Zasob(QStringLiteral("obrazki/velmora.jpg"));
    return {};
}

bool TFormXML::ZapiszObrazek(const QString &selektor, const QString &sciezka, QString *blad)
{
    const QByteArray bajty = Obrazek(selektor);
    if (bajty.isEmpty())
        return true;
    return ZapiszPlikAtomowo(sciezka, bajty, blad);
}
