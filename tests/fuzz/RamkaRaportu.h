#pragma once
// The printed report's inputs from one run of bytes, as the report fuzz
// harness frames them (the regular report test replays its findings the
// same way): the bytes before the first 0x00 are a document body, stored
// after the document format line as both the contact document and one
// family-history chapter's document; after the 0x00 come list rows
// separated by 0x1E, fields by 0x1F. A row's first byte picks its section
// (its value modulo the number of sections, in WszystkieSekcje's order);
// the fields follow "LP", and missing ones are filled with the chapter's
// document name.

#include "report/rdzen/Raport.h"
#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/ListaSekcji.h"

#include <QByteArray>
#include <QDir>
#include <QString>

namespace fuzz {

// The chapter's document, in the data folder's "historia/".
inline QString DokumentRozdzialu()
{
    return QStringLiteral("r.rvf");
}

// Writes the data folder `katalog` (ends in "/", emptied first) from the
// bytes: the two documents and the seven list files. False when it could
// not be written.
inline bool ZapiszDaneRaportu(const QByteArray &dane, const QString &katalog, TFormXML &modul)
{
    QDir(katalog).removeRecursively();
    if (!QDir().mkpath(katalog + QStringLiteral("historia")))
        return false;
    const qsizetype koniec = dane.indexOf('\0');
    const QByteArray dokument = DokumentRVF::Naglowek() + dane.left(koniec < 0 ? dane.size() : koniec);
    if (!ZapiszPlikAtomowo(katalog + QStringLiteral("kontakt.rvf"), dokument)
        || !ZapiszPlikAtomowo(katalog + QStringLiteral("historia/") + DokumentRozdzialu(), dokument))
        return false;

    const QList<const OpisSekcji *> &sekcje = WszystkieSekcje();
    QList<ListaSekcji> listy;
    for (const OpisSekcji *sekcja : sekcje)
        listy.append(ListaSekcji(sekcja->Kolumny));
    if (koniec >= 0) {
        for (const QByteArray &wiersz : dane.mid(koniec + 1).split('\x1E')) {
            if (wiersz.isEmpty())
                continue;
            ListaSekcji &lista = listy[uchar(wiersz.at(0)) % sekcje.size()];
            QStringList teksty = QString::fromUtf8(wiersz.mid(1)).split(QChar(0x1F));
            teksty.prepend(QString::number(lista.LiczbaWierszy() + 1));
            const qsizetype kolumny = lista.Kolumny().size();
            while (teksty.size() < kolumny)
                teksty.append(DokumentRozdzialu());
            WierszListy w;
            w.Teksty = teksty.mid(0, kolumny);
            lista.Dodaj(w);
        }
    }
    for (qsizetype i = 0; i < sekcje.size(); ++i)
        if (!modul.ZapiszListe(*sekcje.at(i), katalog, listy.at(i)))
            return false;
    return true;
}

// The report's inputs for that data folder.
inline BX_DaneRaportu DaneRaportu(const QString &katalog, TFormXML &modul)
{
    BX_DaneRaportu dane;
    dane.KatalogDanych = katalog;
    dane.NazwaRodziny = QStringLiteral("Rodzina {\\} <b>Łąccy</b>");
    dane.WWWAutor = QStringLiteral("Jan \\par");
    dane.Rok = 2024;
    dane.ModulDanych = &modul;
    return dane;
}

}  // namespace fuzz
