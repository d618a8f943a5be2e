// The printed report of two large families, one of about 600 A4 pages and
// one ten times as large (for each 10 units: 2,000 news and 500 calendar
// entries, curiosities and links with 1 KB texts, 100 chapters each with a
// stored document, every fourth ending with a caption and a tall picture
// after it on its paragraph); prints how long building the report document, laying
// it out on A4 pages, the PDF and the RTF take, the document, the layout and
// the PDF also per page: a report twice as long should take twice as long.

#include "report/PrzygotujWydruk.h"
#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"
#include "report/rdzen/ZapisRTF.h"
#include "store/DokumentRVF.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Srodowisko.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <functional>

using fikstura::TekstWpisu;
using fikstura::Wiersze;

namespace {

// The family of `jednostki` units in a data folder of its own under `baza`;
// false when it could not be written.
bool Przygotuj(const QString &baza, int jednostki)
{
    const QString tak = QStringLiteral("Tak");
    fikstura::UstawDaneProgramu(baza);
    bool gotowe = fikstura::UtworzKatalogi(baza) && QDir().mkpath(KatalogDanych + QStringLiteral("historia"))
        && fikstura::ZapiszListe(SekcjaAktualnosci(), KatalogDanych, Wiersze(200 * jednostki, [&](int i) {
               return QStringList{TekstDatyAktualnosci(QDate(2000, 1, 1).addDays(i * 7919 % 9000)), QString(),
                                  QStringLiteral("Temat %1").arg(i), TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaKalendarium(), KatalogDanych, Wiersze(50 * jednostki, [&](int i) {
               return QStringList{QStringLiteral("Wydarzenie %1").arg(i), QString::number(1900 + i % 120), tak, TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaCiekawostki(), KatalogDanych, Wiersze(50 * jednostki, [&](int i) {
               return QStringList{QStringLiteral("Ciekawostka %1").arg(i), tak, TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaOdsylacze(), KatalogDanych, Wiersze(50 * jednostki, [&](int i) {
               return QStringList{QStringLiteral("Odsyłacz %1").arg(i), QStringLiteral("Grupa %1").arg(i % 20), tak,
                                  QStringLiteral("https://example.com/%1").arg(i), TekstWpisu(i), QString()};
           }))
        && fikstura::ZapiszListe(SekcjaHistoriaRodziny(), KatalogDanych, Wiersze(10 * jednostki, [&](int i) {
               return QStringList{QStringLiteral("Rozdział %1").arg(i), tak, TekstWpisu(i),
                                  QStringLiteral("R%1.rvf").arg(i)};
           }))
        && fikstura::ZapiszKontakt(KatalogDanych, TekstWpisu(0));
    const QByteArray zdjecie = KodujObraz(JednolityObraz(600, 800, Qt::darkGreen), "jpg");
    for (int i = 0; gotowe && i < 10 * jednostki; ++i) {
        QTextDocument d;
        d.setHtml(QStringLiteral("<h2>Rozdział %1</h2><p>").arg(i) + TekstWpisu(i).toHtmlEscaped().repeated(5)
                  + QStringLiteral("</p><table border=1><tr><td>a</td><td>b</td></tr></table>"));
        if (i % 4 == 0) {
            // As the editor inserts a picture after the caption's text.
            QTextCursor kursor(&d);
            kursor.movePosition(QTextCursor::End);
            kursor.insertBlock();
            kursor.insertText(QStringLiteral("Zdjęcie rodzinne: "));
            QTextImageFormat obraz;
            obraz.setName(DokumentRVF::DodajObraz(&d, zdjecie));
            kursor.insertImage(obraz);
        }
        gotowe = DokumentRVF::Zapisz(d, KatalogDanych + QStringLiteral("historia/R%1.rvf").arg(i));
    }
    return gotowe;
}

// The report of the family of `jednostki` units, timed; false when it
// could not be made.
bool Zmierz(int jednostki)
{
    QTemporaryDir baza;
    if (!Przygotuj(baza.path(), jednostki)) {
        std::fprintf(stderr, "Nie można przygotować danych.\n");
        return false;
    }
    TFormXML modul;
    const BX_DaneRaportu dane = DaneRaportuProgramu(&modul);

    // TRaport::Zbuduj in its two parts: the document, then its layout.
    QElapsedTimer czas;
    czas.start();
    TRaport raport(dane);
    raport.StronaTytulowa();
    raport.DodajDzialy();
    const qint64 dokument = czas.restart();
    raport.FormatujWydruk();
    TStronyRaportu strony(raport.Dokument(), QPageSize(QPageSize::A4).sizePixels(JednostkiNaCal),
                          BX_Marginesy().WJednostkach());
    const qint64 uklad = czas.restart();
    BX_UstawieniaPDF u;
    u.NazwaProgramu = QStringLiteral("Velmora");
    u.NaglowekStrony = QStringLiteral("Velmora");
    u.JestStronaTytulowa = true;
    int liczba = 0;
    const QByteArray pdf = UtworzPDF(raport.Dokument(), u, &liczba);
    const qint64 czasPdf = czas.restart();
    const QByteArray rtf = TZapisRTF::Rtf(raport.Dokument(), BX_Marginesy());
    const qint64 czasRtf = czas.restart();

    const double n = qMax(1, strony.LiczbaStron());
    double obciazenie[1] = {};
    std::printf("Raport: %d stron A4 (%d wpisów), obciążenie maszyny %.1f\n", strony.LiczbaStron(), 360 * jednostki,
                getloadavg(obciazenie, 1) == 1 ? obciazenie[0] : -1.0);
    std::printf("  dokument z list i dokumentów: %6lld ms  (%.2f ms na stronę)\n", static_cast<long long>(dokument),
                dokument / n);
    std::printf("  układ na stronach A4:          %6lld ms  (%.2f ms na stronę)\n", static_cast<long long>(uklad),
                uklad / n);
    std::printf("  PDF (%d stron, %lld KB):  %6lld ms  (%.2f ms na stronę)\n", liczba,
                static_cast<long long>(pdf.size() / 1024), static_cast<long long>(czasPdf), czasPdf / n);
    std::printf("  RTF (%lld KB):                %6lld ms\n", static_cast<long long>(rtf.size() / 1024),
                static_cast<long long>(czasRtf));
    std::fflush(stdout);
    return !pdf.isEmpty() && !rtf.isEmpty();
}

}  // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SrodowiskoTestowe srodowisko;
    bool dobrze = true;
    for (const int jednostki : {4, 36})
        dobrze = Zmierz(jednostki) && dobrze;
    return dobrze ? 0 : 1;
}
