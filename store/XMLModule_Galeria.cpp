// TFormXML (store/XMLModule.h), part 5 of 5: the stand-alone gallery preview page.
// The preview shows one gallery in the browser without building the site:
// the stand-alone gallery template filled with the gallery's photos, taken
// straight from the data folder.

#include "store/Funkcjegeo.h"
#include "store/Galeria.h"
#include "store/GaleriaZdjec.h"
#include "store/ProducentStron.h"
#include "store/XMLModule.h"

#include <QUrl>

QString TFormXML::StronaGalerii(const BX_Galeria &galeria, const QString &katalogDanych)
{
    return RozwinSzablon(PobierzSzablonGaleria(), [&](const QString &tag) {
        // Names are plain texts; the captions are markup to the viewer.
        if (tag == QLatin1String("TYTUL_GALERII"))
            return KodujTekst(galeria.Nazwa);
        if (tag == QLatin1String("TYTUL_STRONY"))
            return QStringLiteral("Fotogaleria: ") + KodujTekst(galeria.Nazwa);
        QString linie;
        if (tag == QLatin1String("DEFINICJA_ZDJEC")) {
            // Real file addresses: a folder with spaces or Polish letters in
            // its path is as good as any other.
            for (int i = 0; i < galeria.LiczbaPozycji(); ++i) {
                const QUrl adres = QUrl::fromLocalFile(SciezkaZdjecia(katalogDanych, galeria.Pozycja(i)));
                linie += LiniaTablicy(QStringLiteral("photos"), i, adres.toString(QUrl::FullyEncoded));
            }
        } else if (tag == QLatin1String("NAZWY_ZDJEC")) {
            for (int i = 0; i < galeria.LiczbaPozycji(); ++i)
                linie += LiniaTablicy(QStringLiteral("opisy"), i, KodujTekst(galeria.Pozycja(i).Nazwa));
        }
        return linie;
    });
}
