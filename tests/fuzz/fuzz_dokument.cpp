// Documents: any bytes are loaded without harm; a loaded document saves into
// a file that loads again, and its export writes the fragment and JPEG
// pictures in the site folder and nothing else.

#include "Wspolne.h"

#include "store/DokumentRVF.h"
#include "store/XMLModule.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString &katalog = fuzz::Start();
    // Every input is a document file: the format line comes first.
    const QByteArray bajty =
        DokumentRVF::Naglowek() + QByteArray(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    QTextDocument dokument;
    if (DokumentRVF::WczytajZawartosc(bajty, &dokument) != DokumentRVF::Wynik::Ok)
        return 0;
    for (const DokumentRVF::MiejsceObrazu &obraz : DokumentRVF::Obrazy(dokument)) {
        fuzz::Wymagaj(!obraz.Format.hasProperty(QTextFormat::ImageWidth)
                          || obraz.Format.width() <= DokumentRVF::kNajwiekszyWymiar,
                      "szerokosc obrazu ograniczona");
        fuzz::Wymagaj(!obraz.Format.hasProperty(QTextFormat::ImageHeight)
                          || obraz.Format.height() <= DokumentRVF::kNajwiekszyWymiar,
                      "wysokosc obrazu ograniczona");
    }
    const QByteArray zapisany = DokumentRVF::Zawartosc(dokument);
    QTextDocument znow;
    fuzz::Wymagaj(DokumentRVF::WczytajZawartosc(zapisany, &znow) == DokumentRVF::Wynik::Ok,
                  "zapisany dokument czytelny");

    const QString plik = katalog + QStringLiteral("dokument.rvf");
    const QString serwis = katalog + QStringLiteral("serwis/");
    QDir(serwis).removeRecursively();
    QDir().mkpath(serwis + QStringLiteral("odsylacze"));
    {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(zapisany) != zapisany.size())
            return 0;
    }
    TFormXML modul;
    modul.EksportujRVF(true, plik, serwis, QStringLiteral("dokument.inc"));
    fuzz::Wymagaj(QDir(serwis).entryList(QDir::Files) == QStringList{QStringLiteral("dokument.inc")},
                  "tylko fragment w folderze serwisu");
    for (const QString &obraz : QDir(serwis + QStringLiteral("odsylacze")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        fuzz::Wymagaj(obraz.endsWith(QLatin1String(".jpg")) && obraz.size() == 40, "tylko obrazy JPEG w odsylaczach");
    return 0;
}
