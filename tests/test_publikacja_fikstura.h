#pragma once
// A small family to publish: the site tests' family (news, calendar,
// curiosities, contact) with biographies, a family-history document, links
// and galleries whose every row shows one rule of the publishing run.
// Shared by the run's tests and the publishing window's tests.

#include "test_serwis_fikstura.h"

#include "publish/rdzen/Publikacja.h"
#include "store/DokumentRVF.h"
#include "store/XMLModule.h"
#include "wspolne/KlientTestowy.h"
#include "wspolne/Obrazki.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

namespace fikstura_publikacji {

// A document of one line of text and one picture of that colour.
inline bool ZapiszDokument(const QString &sciezka, const QString &tekst, QColor kolor)
{
    QTextDocument dokument;
    QTextCursor kursor(&dokument);
    kursor.insertText(tekst);
    QTextImageFormat obraz;
    obraz.setName(DokumentRVF::DodajObraz(&dokument, KodujObraz(JednolityObraz(24, 16, kolor), "png")));
    kursor.insertImage(obraz);
    return DokumentRVF::Zapisz(dokument, sciezka);
}

// The picture files the run makes of a document for the service, as the
// data module names them.
inline QStringList ObrazyDokumentu(const QString &dokument, const QString &katalogRoboczy)
{
    QDir().mkpath(katalogRoboczy);
    TFormXML modul;
    if (!modul.EksportujRVF(false, dokument, katalogRoboczy + QLatin1Char('/'), QStringLiteral("strona.html")))
        return {};
    QStringList nazwy;
    for (const QString &obraz : modul.ListaObrazow)
        nazwy.append(QFileInfo(obraz).fileName());
    return nazwy;
}

// The names the fixture gives its files.
inline QString Biogram() { return QStringLiteral("B1000000-0000-0000-0000-000000000001.rvf"); }
inline QString FotoBiogramu() { return QStringLiteral("B1000000-0000-0000-0000-000000000002.jpg"); }
inline QString Zdjecie(int i) { return QStringLiteral("C000000%1-0000-0000-0000-000000000000.jpg").arg(i); }

inline QString Dane(const QString &baza) { return fikstura::Opcje(baza).KatalogDanych; }
inline QString Temp(const QString &baza) { return Dane(baza) + QStringLiteral("temp/"); }

// The family in `baza`:
// - biographies: "Jan" published, with a detail document (one picture) and a
//   photo; "Anna" not published, with both; "Piotr" published, whose
//   document is missing; "Obcy" published, whose names lead out of the folder;
// - "historia.rvf" with one picture; the site tests' contact page;
// - links by name: a web address; "Plan rodu", a document of this computer;
//   "Proces" to a system pseudo-file and "Skrót" to a link to one, both
//   published, never sent and named at the end; "Ukryty" not published;
// - galleries: "Rodzinne" published, whose photo 1 has its stored copies but
//   no longer its source picture, photo 2 only its source picture, photo 3
//   its stored copies; "Ukryta" not published, photo 4 with its copies.
inline bool Przygotuj(const QString &baza)
{
    if (!fikstura::Przygotuj(baza))
        return false;
    const QString dane = Dane(baza);
    const QString tak = QStringLiteral("Tak");
    const QString biogramy = dane + QStringLiteral("biogramy/");
    const QString galerie = dane + QStringLiteral("galerie/");
    const QString dokumenty = fikstura::Dokumenty(baza);
    const QByteArray jpeg = KodujObraz(JednolityObraz(8, 6, Qt::red), "jpeg");
    if (!QDir().mkpath(biogramy) || !QDir().mkpath(galerie) || !QDir().mkpath(Temp(baza))
        || !ZapiszDokument(biogramy + Biogram(), QStringLiteral("Życiorys Jana"), Qt::blue)
        || !fikstura::ZapiszBajty(biogramy + FotoBiogramu(), jpeg)
        || !ZapiszDokument(biogramy + QStringLiteral("ANNA.rvf"), QStringLiteral("Anna"), Qt::green)
        || !fikstura::ZapiszBajty(biogramy + QStringLiteral("ANNA.jpg"), jpeg)
        || !fikstura::ZapiszBajty(baza + QStringLiteral("/tajne.jpg"), "tajne")
        || !ZapiszDokument(dane + QStringLiteral("historia.rvf"), QStringLiteral("Dzieje rodu"), Qt::darkYellow))
        return false;
    if (!fikstura::ZapiszListe(SekcjaBiogramy(), dane,
                               {
                                   {"Jan", "1900-1980", tak, "Rolnik", Biogram(), FotoBiogramu()},
                                   {"Anna", "1905-1990", "", "Nauczycielka", "ANNA.rvf", "ANNA.jpg"},
                                   {"Piotr", "1930-2000", tak, "", "BRAK.rvf", ""},
                                   {"Obcy", "", tak, "", "../../tajne.rvf", "../../tajne.jpg"},
                               }))
        return false;

    // Links: a symbolic link to a pseudo-file beside the real document.
    QFile::link(QStringLiteral("/proc/self/environ"), dokumenty + QStringLiteral("/skrot.txt"));
    if (!fikstura::ZapiszListe(SekcjaOdsylacze(), dane,
                               {
                                   {"Skrót", "", tak, dokumenty + QStringLiteral("/skrot.txt"), "",
                                    QStringLiteral("5A000000-0000-0000-0000-000000000001.txt")},
                                   {"Plan rodu", "dokumenty", tak, dokumenty + QStringLiteral("/plan rodu.pdf"),
                                    "Plan w PDF", fikstura::PlikOdsylacza()},
                                   {"Drzewo genealogiczne", "Rodzina", tak, "https://example.com/drzewo.html", "", ""},
                                   {"Ukryty", "", "", dokumenty + QStringLiteral("/plan rodu.pdf"), "",
                                    QStringLiteral("5A000000-0000-0000-0000-000000000002.pdf")},
                                   {"Proces", "", tak, QStringLiteral("/proc/self/status"), "",
                                    QStringLiteral("5A000000-0000-0000-0000-000000000003.txt")},
                               }))
        return false;

    // Galleries.
    for (int i : {1, 3, 4})
        if (!fikstura::ZapiszBajty(galerie + Zdjecie(i), jpeg)
            || !fikstura::ZapiszBajty(galerie + QStringLiteral("min_") + Zdjecie(i), jpeg))
            return false;
    const QString zrodlo2 = dokumenty + QStringLiteral("/zrodlo2.jpg");
    if (!fikstura::ZapiszBajty(zrodlo2, jpeg))
        return false;
    ListaSekcji galeria(SekcjaFotogalerie().Kolumny);
    WierszListy rodzinne;
    rodzinne.Teksty = QStringList{QStringLiteral("1"), QStringLiteral("Rodzinne"), QStringLiteral("3"), tak,
                                  QStringLiteral("Zdjęcia rodziny")};
    rodzinne.Galeria.emplace();
    rodzinne.Galeria->Dodaj(QStringLiteral("Dom"), QStringLiteral("/nie/ma/zrodlo1.jpg"), QStringLiteral("Dom"),
                            Zdjecie(1));
    rodzinne.Galeria->Dodaj(QStringLiteral("Ogród"), zrodlo2, QString(), Zdjecie(2));
    rodzinne.Galeria->Dodaj(QStringLiteral("Sad"), QStringLiteral("/nie/ma/zrodlo3.jpg"), QString(), Zdjecie(3));
    galeria.Dodaj(rodzinne);
    WierszListy ukryta;
    ukryta.Teksty = QStringList{QStringLiteral("2"), QStringLiteral("Ukryta"), QStringLiteral("1"), QString(),
                                QString()};
    ukryta.Galeria.emplace();
    ukryta.Galeria->Dodaj(QStringLiteral("Strych"), QStringLiteral("/nie/ma/zrodlo4.jpg"), QString(), Zdjecie(4));
    galeria.Dodaj(ukryta);
    TFormXML modul;
    return modul.ZapiszListe(SekcjaFotogalerie(), dane, galeria).Ok();
}

// The published links whose files never leave this computer ("Proces" and
// "Skrót"), as the end of every run that sends the links names them, in
// the order of the links page.
inline QStringList OdsylaczeBezPliku(const QString &baza)
{
    const QString systemowy = QStringLiteral(" (plik systemowy, nie do publikacji)");
    return {QStringLiteral("/proc/self/status") + systemowy,
            fikstura::Dokumenty(baza) + QStringLiteral("/skrot.txt") + systemowy};
}

// The run's inputs for the family in `baza`: every range at its first item.
inline BX_OpcjePublikacji Opcje(const QString &baza, TKlientSerwisu *klient)
{
    BX_OpcjePublikacji o;
    o.KatalogDanych = Dane(baza);
    o.KatalogTemp = Temp(baza);
    o.Ogolne = fikstura::Opcje(baza).Ogolne;
    o.Klient = klient;
    return o;
}

// Publishes the family in `baza` to the local stand-in `serwis` and waits
// for the run's end, at most `ms` milliseconds; a run that has not ended by
// then gives the state Trwa.
inline BX_WynikPublikacji Opublikuj(const QString &baza, TSerwisTestowy &serwis, int ms = 20000)
{
    auto klient = KlientSerwisuTestowego(serwis, 2000);
    TPublikacja publikacja(Opcje(baza, klient.get()));
    BX_WynikPublikacji wynik;
    QObject::connect(&publikacja, &TPublikacja::Zakonczono, [&wynik](const BX_WynikPublikacji &w) { wynik = w; });
    publikacja.Start();
    (void)QTest::qWaitFor([&wynik] { return wynik.Stan != StanPublikacji::Trwa; }, ms);
    return wynik;
}

// The rows of a list file sent to the service, by the texts of one column
// (a `Kol...` position of store/ListaSekcji.h).
inline QStringList Kolumna(const OpisSekcji &sekcja, const QByteArray &plik, int kolumna, const QString &katalogRoboczy,
                           ListaSekcji *lista = nullptr)
{
    QDir().mkpath(katalogRoboczy);
    const QString sciezka = katalogRoboczy + QLatin1Char('/') + sekcja.NazwaPliku;
    QFile::remove(sciezka);
    if (!fikstura::ZapiszBajty(sciezka, plik))
        return {QStringLiteral("(nie zapisano)")};
    ListaSekcji wczytana;
    TFormXML modul;
    if (!modul.WczytajListe(sekcja, katalogRoboczy + QLatin1Char('/'), wczytana, BrakListy::CzytajPusta))
        return {QStringLiteral("(nieczytelna)")};
    QStringList teksty;
    for (int w = 0; w < wczytana.LiczbaWierszy(); ++w)
        teksty.append(wczytana.Tekst(w, kolumna));
    if (lista)
        *lista = wczytana;
    return teksty;
}

}  // namespace fikstura_publikacji
