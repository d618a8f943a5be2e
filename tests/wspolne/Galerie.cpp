/*
 * Builds test galleries on disk: writes source pictures as plain or phone-style JPEGs, converts
 * photos into a data folder's gallery folder and adds them to a gallery, and writes the galleries'
 * list through TFormXML. DodajZdjecie needs a source written first, and the galleries it fills go
 * into the rows that ZapiszGalerie writes.
 */
#include "wspolne/Galerie.h"

#include "store/GaleriaZdjec.h"
#include "store/Guid.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "wspolne/Obrazki.h"

#include <QDir>
#include <QTransform>

bool ZapiszZrodlo(const QString &sciezka, int w, int h, bool telefon)
{
    const QImage obraz = WzorZdjecia(w, h);
    if (!telefon)
        return ZapiszPlik(sciezka, KodujObraz(obraz, "jpeg"));
    // Orientation 6 says: turn the stored pixels 90 degrees clockwise to show.
    const QImage zapisany = obraz.transformed(QTransform().rotate(-90));
    return ZapiszPlik(sciezka, ZOrientacjaExif(KodujObraz(zapisany, "jpeg"), 6));
}

QStringList TrudneNazwy()
{
    return {QStringLiteral("Ala \"As\" nad morzem"), QStringLiteral("C:\\zdjęcia\\"),
            QStringLiteral("Pierwszy wiersz\r\ndrugi wiersz"), QStringLiteral("Koniec</script><b>pogrubiony</b>"),
            QStringLiteral("<!--<script> Żółw 'w' ogrodzie")};
}

bool DodajZdjecie(BX_Galeria &galeria, const QString &katalogDanych, const QString &zrodlo, const QString &nazwa,
                  const QString &opis)
{
    const QString serwer = NowyGuid() + QStringLiteral(".jpg");
    // The photo is added to the gallery only once the folder exists and the conversion has
    // succeeded, so a failure leaves the gallery unchanged.
    if (!QDir().mkpath(KatalogGalerii(katalogDanych)) || !PrzygotujZdjecieGalerii(zrodlo, KatalogGalerii(katalogDanych), serwer))
        return false;
    galeria.Dodaj(nazwa, zrodlo, opis, serwer);
    return true;
}

bool ZapiszGalerie(const QString &katalogDanych, const QList<WierszGalerii> &wiersze)
{
    ListaSekcji lista(SekcjaFotogalerie().Kolumny);
    for (const WierszGalerii &g : wiersze) {
        WierszListy w;
        w.Teksty = QStringList{QString(), g.Nazwa, g.LiczbaZdjec, g.Publikacja, g.Tresc};
        w.Galeria = g.Galeria;
        // The row's name and content are copied into its gallery object too, so the list texts and
        // the gallery agree.
        w.Galeria->Nazwa = g.Nazwa;
        w.Galeria->Tresc = g.Tresc;
        lista.Dodaj(w);
    }
    lista.Numeruj(0);
    TFormXML modul;
    return modul.ZapiszListe(SekcjaFotogalerie(), katalogDanych, lista).Ok();
}
