#pragma once
// Galleries for tests: source pictures as a camera or a phone writes them,
// photos stored in a data folder the way the photo-list editor stores them,
// and the galleries' list file.

#include "store/Galeria.h"

#include <QList>
#include <QString>
#include <QStringList>

// Writes a JPEG source picture of w x h (WzorZdjecia). `telefon`: the pixels
// are stored turned (h x w) with the EXIF orientation 6, as a phone held
// upright writes them, so the picture shows w x h only when turned.
bool ZapiszZrodlo(const QString &sciezka, int w, int h, bool telefon = false);

// Photo names that are hard on a script: quotes, a trailing backslash, a line
// break, "</script>", an HTML comment start and Polish letters.
QStringList TrudneNazwy();

// Stores a photo made from `zrodlo` in `katalogDanych` + "galerie/" under a
// new name and adds it to `galeria`. False when it could not be converted.
bool DodajZdjecie(BX_Galeria &galeria, const QString &katalogDanych, const QString &zrodlo, const QString &nazwa,
                  const QString &opis = QString());

// One gallery row of the list file.
struct WierszGalerii
{
    QString Nazwa;
    QString LiczbaZdjec;   // stored as is (the site shows the stored text)
    QString Publikacja;
    QString Tresc;
    BX_Galeria Galeria;
};

// Writes "fotogalerie.xml" in the data folder with these rows, numbered.
bool ZapiszGalerie(const QString &katalogDanych, const QList<WierszGalerii> &wiersze);
