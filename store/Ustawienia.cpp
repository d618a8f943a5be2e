#include "store/Ustawienia.h"

#include "store/Daneogolne.h"
#include "store/PlikIni.h"

BX_OpcjeSerwisu OpcjeSerwisu;

namespace {
const QString kOgolne = QStringLiteral("Ogolne");
const QString kDane = QStringLiteral("Dane");
const QString kUstawienia = QStringLiteral("Ustawienia");
}  // namespace

bool CzytajOgolne(const QString &plikDanych, BX_Ogolne *wynik)
{
    PlikIni ini(plikDanych);
    if (!ini.Wczytaj())
        return false;
    const BX_Ogolne d;
    wynik->NazwaRodziny = ini.CzytajTekst(kOgolne, QStringLiteral("NazwaRodziny"), d.NazwaRodziny);
    wynik->RSSNazwa = ini.CzytajTekst(kOgolne, QStringLiteral("RSSNazwa"), d.RSSNazwa);
    wynik->RSSOpis = ini.CzytajTekst(kOgolne, QStringLiteral("RSSOpis"), d.RSSOpis);
    wynik->WWWOpis = ini.CzytajTekst(kOgolne, QStringLiteral("WWWOpis"), d.WWWOpis);
    wynik->WWWSlowaKluczow = ini.CzytajTekst(kOgolne, QStringLiteral("WWWSlowaKluczow"), d.WWWSlowaKluczow);
    wynik->WWWAutor = ini.CzytajTekst(kOgolne, QStringLiteral("WWWAutor"), d.WWWAutor);
    return true;
}

bool ZapiszOgolne(const QString &plikDanych, const BX_Ogolne &o, QString *blad)
{
    PlikIni ini(plikDanych);
    if (!ini.Wczytaj(blad))
        return false;
    ini.ZapiszTekst(kOgolne, QStringLiteral("NazwaRodziny"), o.NazwaRodziny);
    ini.ZapiszTekst(kOgolne, QStringLiteral("RSSNazwa"), o.RSSNazwa);
    ini.ZapiszTekst(kOgolne, QStringLiteral("RSSOpis"), o.RSSOpis);
    ini.ZapiszTekst(kOgolne, QStringLiteral("WWWOpis"), o.WWWOpis);
    ini.ZapiszTekst(kOgolne, QStringLiteral("WWWSlowaKluczow"), o.WWWSlowaKluczow);
    ini.ZapiszTekst(kOgolne, QStringLiteral("WWWAutor"), o.WWWAutor);
    return ini.Zapisz(blad);
}

BX_Ogolne OgolneZDanych()
{
    BX_Ogolne o;
    o.NazwaRodziny = NazwaRodziny;
    o.RSSNazwa = RSSNazwa;
    o.RSSOpis = RSSOpis;
    o.WWWOpis = WWWOpis;
    o.WWWSlowaKluczow = WWWSlowaKluczow;
    o.WWWAutor = WWWAutor;
    return o;
}

void UstawDaneOgolne(const BX_Ogolne &o)
{
    NazwaRodziny = o.NazwaRodziny;
    RSSNazwa = o.RSSNazwa;
    RSSOpis = o.RSSOpis;
    WWWOpis = o.WWWOpis;
    WWWSlowaKluczow = o.WWWSlowaKluczow;
    WWWAutor = o.WWWAutor;
}

BX_Ustawienia CzytajUstawienia(const QString &plikUstawien)
{
    BX_Ustawienia u;
    PlikIni ini(plikUstawien);
    if (!ini.Wczytaj())
        return u;
    u.Baza = ini.CzytajTekst(kDane, QStringLiteral("Baza"), QString());
    u.OstatnieSpr = ini.CzytajLiczbe(kOgolne, QStringLiteral("OstatnieSpr"), 0);
    u.Aktualizacja = ini.CzytajLogiczna(kUstawienia, QStringLiteral("Aktualizacja"), true);
    u.AdresAktualizacji = ini.CzytajTekst(kUstawienia, QStringLiteral("AdresAktualizacji"), QString());
    BX_OpcjeSerwisu &s = u.Serwis;
    s.SerwisKatalog = ini.CzytajTekst(kDane, QStringLiteral("SerwisKatalog"), QString());
    s.Top = ini.CzytajTekst(kUstawienia, QStringLiteral("Top"), QString());
    s.SerwisTlo = ini.CzytajLiczbe(kDane, QStringLiteral("SerwisTlo"), -1);
    s.CheckBoxPokazNazwyZdjec = ini.CzytajLogiczna(kUstawienia, QStringLiteral("CheckBoxPokazNazwyZdjec"), false);
    s.CheckBoxPokazOpisZdjec = ini.CzytajLogiczna(kUstawienia, QStringLiteral("CheckBoxPokazOpisZdjec"), false);
    s.AdvComboBoxAktualnosci = ini.CzytajLiczbe(kUstawienia, QStringLiteral("AdvComboBoxAktualnosci"), 0);
    s.AdvComboBoxBiogramy = ini.CzytajLiczbe(kUstawienia, QStringLiteral("AdvComboBoxBiogramy"), 0);
    s.AdvComboBoxCiekawostki = ini.CzytajLiczbe(kUstawienia, QStringLiteral("AdvComboBoxCiekawostki"), 0);
    s.AdvComboBoxGaleriePubliczne = ini.CzytajLiczbe(kUstawienia, QStringLiteral("AdvComboBoxGaleriePubliczne"), 0);
    s.AdvComboBoxKalendariumPubliczne =
        ini.CzytajLiczbe(kUstawienia, QStringLiteral("AdvComboBoxKalendariumPubliczne"), 0);
    s.AdvComboBoxOdsylacze = ini.CzytajLiczbe(kUstawienia, QStringLiteral("AdvComboBoxOdsylacze"), 0);
    return u;
}

bool ZapiszUstawienia(const QString &plikUstawien, const BX_Ustawienia &u, QString *blad)
{
    PlikIni ini(plikUstawien);
    ini.Wczytaj();  // keep what else the file holds; an unreadable one is replaced
    const BX_OpcjeSerwisu &s = u.Serwis;
    ini.ZapiszTekst(kDane, QStringLiteral("Baza"), u.Baza);
    ini.ZapiszLogiczna(kUstawienia, QStringLiteral("Aktualizacja"), u.Aktualizacja);
    ini.ZapiszTekst(kDane, QStringLiteral("SerwisKatalog"), s.SerwisKatalog);
    ini.ZapiszTekst(kUstawienia, QStringLiteral("Top"), s.Top);
    ini.ZapiszLiczbe(kDane, QStringLiteral("SerwisTlo"), s.SerwisTlo);
    ini.ZapiszLiczbe(kOgolne, QStringLiteral("OstatnieSpr"), u.OstatnieSpr);
    ini.ZapiszLogiczna(kUstawienia, QStringLiteral("CheckBoxPokazNazwyZdjec"), s.CheckBoxPokazNazwyZdjec);
    ini.ZapiszLogiczna(kUstawienia, QStringLiteral("CheckBoxPokazOpisZdjec"), s.CheckBoxPokazOpisZdjec);
    ini.ZapiszLiczbe(kUstawienia, QStringLiteral("AdvComboBoxAktualnosci"), s.AdvComboBoxAktualnosci);
    ini.ZapiszLiczbe(kUstawienia, QStringLiteral("AdvComboBoxBiogramy"), s.AdvComboBoxBiogramy);
    ini.ZapiszLiczbe(kUstawienia, QStringLiteral("AdvComboBoxCiekawostki"), s.AdvComboBoxCiekawostki);
    ini.ZapiszLiczbe(kUstawienia, QStringLiteral("AdvComboBoxGaleriePubliczne"), s.AdvComboBoxGaleriePubliczne);
    ini.ZapiszLiczbe(kUstawienia, QStringLiteral("AdvComboBoxKalendariumPubliczne"),
                     s.AdvComboBoxKalendariumPubliczne);
    ini.ZapiszLiczbe(kUstawienia, QStringLiteral("AdvComboBoxOdsylacze"), s.AdvComboBoxOdsylacze);
    return ini.Zapisz(blad);
}
