#include "store/PlikIni.h"

#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"

#include <QFile>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool Rowne(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

PlikIni::PlikIni(const QString &sciezka) : FSciezka(sciezka) {}

bool PlikIni::Wczytaj(QString *blad)
{
    FPoczatek.clear();
    FSekcje.clear();
    QFile plik(FSciezka);
    if (!plik.exists())
        return true;
    if (!plik.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    const QByteArray bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    if (bajty.startsWith(kBom))
        Przetworz(QString::fromUtf8(bajty.mid(kBom.size())));
    else
        Przetworz(Kodowanie::ZCp1250(bajty));
    return true;
}

void PlikIni::Przetworz(const QString &tekst)
{
    QList<Wpis> *wpisy = &FPoczatek;
    const QStringList linie = tekst.split(QLatin1Char('\n'));
    for (QString linia : linie) {
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        const QString przyciete = linia.trimmed();
        if (przyciete.isEmpty())
            continue;
        if (przyciete.startsWith(QLatin1Char('[')) && przyciete.endsWith(QLatin1Char(']'))) {
            const QString nazwa = przyciete.mid(1, przyciete.size() - 2).trimmed();
            Sekcja *istniejaca = nullptr;
            for (Sekcja &s : FSekcje)
                if (Rowne(s.Nazwa, nazwa))
                    istniejaca = &s;
            if (!istniejaca) {
                FSekcje.append(Sekcja{nazwa, {}});
                istniejaca = &FSekcje.last();
            }
            wpisy = &istniejaca->Wpisy;
            continue;
        }
        const qsizetype rowna = linia.indexOf(QLatin1Char('='));
        if (przyciete.startsWith(QLatin1Char(';')) || rowna <= 0) {
            wpisy->append(Wpis{QString(), linia});
            continue;
        }
        const QString klucz = linia.left(rowna).trimmed();
        QString wartosc = linia.mid(rowna + 1).trimmed();
        if (wartosc.size() >= 2
            && ((wartosc.startsWith(QLatin1Char('"')) && wartosc.endsWith(QLatin1Char('"')))
                || (wartosc.startsWith(QLatin1Char('\'')) && wartosc.endsWith(QLatin1Char('\'')))))
            wartosc = wartosc.mid(1, wartosc.size() - 2);
        bool byl = false;
        for (Wpis &w : *wpisy)
            if (!w.Klucz.isEmpty() && Rowne(w.Klucz, klucz)) {
                byl = true;  // the first occurrence of a key is the one that counts
                break;
            }
        if (!byl)
            wpisy->append(Wpis{klucz, wartosc});
    }
}

const PlikIni::Wpis *PlikIni::Znajdz(const QString &sekcja, const QString &klucz) const
{
    for (const Sekcja &s : FSekcje) {
        if (!Rowne(s.Nazwa, sekcja))
            continue;
        for (const Wpis &w : s.Wpisy)
            if (!w.Klucz.isEmpty() && Rowne(w.Klucz, klucz))
                return &w;
    }
    return nullptr;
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
    return CzytajLiczbe(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

void PlikIni::ZapiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc)
{
    QString jednaLinia = wartosc;
    jednaLinia.replace(QLatin1String("\r\n"), QLatin1String(" "));
    jednaLinia.replace(QLatin1Char('\r'), QLatin1Char(' '));
    jednaLinia.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Sekcja *docelowa = nullptr;
    for (Sekcja &s : FSekcje)
        if (Rowne(s.Nazwa, sekcja))
            docelowa = &s;
    if (!docelowa) {
        FSekcje.append(Sekcja{sekcja, {}});
        docelowa = &FSekcje.last();
    }
    for (Wpis &w : docelowa->Wpisy)
        if (!w.Klucz.isEmpty() && Rowne(w.Klucz, klucz)) {
            w.Wartosc = jednaLinia;
            return;
        }
    docelowa->Wpisy.append(Wpis{klucz, jednaLinia});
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
    bool pierwsza = FPoczatek.isEmpty();
    for (const Sekcja &s : FSekcje) {
        if (!pierwsza)
            tekst += crlf;
        pierwsza = false;
        tekst += QLatin1Char('[') + s.Nazwa + QLatin1Char(']') + crlf;
        dopisz(s.Wpisy);
    }
    QByteArray bajty;
    if (Kodowanie::DoCp1250(tekst, &bajty))
        return bajty;
    return kBom + tekst.toUtf8();
}

bool PlikIni::Zapisz(QString *blad) const
{
    return ZapiszPlikAtomowo(FSciezka, Zawartosc(), blad);
}
