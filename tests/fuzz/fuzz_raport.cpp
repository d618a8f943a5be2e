// The printed report: from any lists and documents (framed as
// RamkaRaportu.h says) the report document is built and laid out on pages
// in bounded time (libFuzzer's timeout), every page is drawn, and its RTF
// is 7-bit text whose groups close as they open. (The PDF writer adds only
// its own compression to the drawing: left out, it would slow every run
// tenfold.)

#include "Wspolne.h"
#include "RamkaRaportu.h"

#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"
#include "report/rdzen/ZapisRTF.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString katalog = fuzz::Start() + QStringLiteral("dane/");
    static TFormXML modul;
    if (!fuzz::ZapiszDaneRaportu(QByteArray(reinterpret_cast<const char *>(dane), qsizetype(rozmiar)), katalog,
                                 modul))
        return 0;
    TRaport raport(fuzz::DaneRaportu(katalog, modul));
    raport.Zbuduj();

    TStronyRaportu strony(raport.Dokument(), QPageSize(QPageSize::A4).sizePixels(JednostkiNaCal),
                          BX_Marginesy().WJednostkach());
    fuzz::Wymagaj(&strony.Uklad() == &raport.Dokument(), "raport ulozony na A4 bez kopii");
    fuzz::Wymagaj(strony.LiczbaStron() >= 7, "strona tytulowa i szesc dzialow");

    // Every page with its decoration, drawn small.
    QImage obraz(strony.Strona() / 8, QImage::Format_RGB32);
    QPainter malarz(&obraz);
    malarz.scale(0.125, 0.125);
    for (int numer = 1; numer <= strony.LiczbaStron(); ++numer) {
        strony.RysujTresc(malarz, numer);
        DekorujStroneRaportu(malarz, numer, strony.LiczbaStron(), strony.ObszarDruku());
    }
    malarz.end();

    const QByteArray rtf = TZapisRTF::Rtf(raport.Dokument(), BX_Marginesy());
    int glebokosc = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char z = rtf.at(i);
        fuzz::Wymagaj(uchar(z) < 0x80, "RTF jest tekstem 7-bitowym");
        if (z == '\\')
            ++i;
        else if (z == '{')
            ++glebokosc;
        else if (z == '}')
            fuzz::Wymagaj(--glebokosc >= 0, "grupa RTF zamknieta po otwarciu");
    }
    fuzz::Wymagaj(glebokosc == 0, "grupy RTF zamkniete");
    return 0;
}
