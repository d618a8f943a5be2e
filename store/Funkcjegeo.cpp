#include "store/Funkcjegeo.h"

#include "store/Daneogolne.h"

#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>

bool ZapiszPlikAtomowo(const QString &sciezka, const QByteArray &bajty, QString *blad)
{
    if (TylkoDoOdczytu(sciezka)) {
        if (blad)
            *blad = QStringLiteral("plik tylko do odczytu");
        return false;
    }
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    if (plik.write(bajty) != bajty.size()) {
        if (blad)
            *blad = plik.errorString();
        plik.cancelWriting();
        return false;
    }
    if (!plik.commit()) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    return true;
}

bool ZapiszTekstDoPliku(const QByteArray &tekst, const QString &sciezka)
{
    return ZapiszPlikAtomowo(sciezka, tekst);
}

QString KodujHTML(const QString &tekst)
{
    QString wynik = tekst;
    wynik.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    wynik.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    wynik.replace(QLatin1String("\r\n"), QLatin1String("<BR>"));
    wynik.replace(QLatin1Char('\n'), QLatin1String("<BR>"));
    return wynik;
}

double RozmiarPlikuKB(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    // A path that names a folder (an empty file name) counts nothing.
    if (!info.isFile())
        return 0.0;
    return double(info.size()) * 0.0009765625;
}

QString FormatujLiczbe(double wartosc, int miejsca)
{
    const QString tekst = QString::number(wartosc, 'f', qMax(0, miejsca));
    const qsizetype kropka = tekst.indexOf(QLatin1Char('.'));
    const qsizetype poczatek = tekst.startsWith(QLatin1Char('-')) ? 1 : 0;
    const QString calosc = tekst.mid(poczatek, (kropka < 0 ? tekst.size() : kropka) - poczatek);
    QString wynik = tekst.left(poczatek);
    for (qsizetype i = 0; i < calosc.size(); ++i) {
        if (i > 0 && (calosc.size() - i) % 3 == 0)
            wynik += SeparatorTysiecy;
        wynik += calosc.at(i);
    }
    if (kropka >= 0)
        wynik += QLocale().decimalPoint() + tekst.mid(kropka + 1);
    return wynik;
}

QString SciezkaZdjecia(const BX_PozycjaGalerii &zdjecie)
{
    return SciezkaZdjecia(KatalogDanych, zdjecie);
}

QString SciezkaZdjecia(const QString &katalogDanych, const BX_PozycjaGalerii &zdjecie)
{
    QString sciezka = katalogDanych + QStringLiteral("galerie/") + zdjecie.Serwer;
    sciezka.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return sciezka;
}

bool JestNazwaPliku(const QString &nazwa)
{
    if (nazwa.isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return false;
    return !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QLatin1Char('\\'))
        && !nazwa.contains(QChar(0));
}

TWaitCursorKX::TWaitCursorKX()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        FZalozony = true;
    }
}

TWaitCursorKX::~TWaitCursorKX()
{
    if (FZalozony)
        QGuiApplication::restoreOverrideCursor();
}

bool TylkoDoOdczytu(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    return info.exists()
        && (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}
