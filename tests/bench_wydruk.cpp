// The printed report of a large family: 2,000 news and 500 calendar entries,
// curiosities and links with 1 KB texts, 100 chapters each with a stored
// document; prints how long building the report document, laying it out on
// A4 pages, the PDF and the RTF take.

#include "report/PrzygotujWydruk.h"
#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"
#include "report/rdzen/ZapisRTF.h"
#include "store/DokumentRVF.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Srodowisko.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <functional>

using fikstura::TekstWpisu;
using fikstura::Wiersze;

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SrodowiskoTestowe srodowisko;
    QTemporaryDir baza;
    FormXML = new TFormXML;
    const QString tak = QStringLiteral("Tak");
    fikstura::UstawDaneProgramu(baza.path());
    bool gotowe = fikstura::UtworzKatalogi(baza.path()) && QDir().mkpath(KatalogDanych + QStringLiteral("historia"))
        && fikstura::ZapiszListe(SekcjaAktualnosci(), KatalogDanych, Wiersze(2000, [&](int i) {
               return QStringList{TekstDatyAktualnosci(QDate(2000, 1, 1).addDays(i * 7919 % 9000)), QString(),
                                  QStringLiteral("Temat %1").arg(i), TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaKalendarium(), KatalogDanych, Wiersze(500, [&](int i) {
               return QStringList{QStringLiteral("Wydarzenie %1").arg(i), QString::number(1900 + i % 120), tak, TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaCiekawostki(), KatalogDanych, Wiersze(500, [&](int i) {
               return QStringList{QStringLiteral("Ciekawostka %1").arg(i), tak, TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaOdsylacze(), KatalogDanych, Wiersze(500, [&](int i) {
               return QStringList{QStringLiteral("Odsyłacz %1").arg(i), QStringLiteral("Grupa %1").arg(i % 20), tak,
                                  QStringLiteral("https://example.com/%1").arg(i), TekstWpisu(i), QString()};
           }))
        && fikstura::ZapiszListe(SekcjaHistoriaRodziny(), KatalogDanych, Wiersze(100, [&](int i) {
               return QStringList{QStringLiteral("Rozdział %1").arg(i), tak, TekstWpisu(i),
                                  QStringLiteral("R%1.rvf").arg(i)};
           }))
        && fikstura::ZapiszKontakt(KatalogDanych, TekstWpisu(0));
    for (int i = 0; gotowe && i < 100; ++i) {
        QTextDocument d;
        d.setHtml(QStringLiteral("<h2>Rozdział %1</h2><p>").arg(i) + TekstWpisu(i).toHtmlEscaped().repeated(5)
                  + QStringLiteral("</p><table border=1><tr><td>a</td><td>b</td></tr></table>"));
        gotowe = DokumentRVF::Zapisz(d, KatalogDanych + QStringLiteral("historia/R%1.rvf").arg(i));
    }
    if (!gotowe) {
        std::fprintf(stderr, "Nie można przygotować danych.\n");
        return 1;
    }

    const BX_DaneRaportu dane = DaneRaportuProgramu(FormXML);

    QElapsedTimer czas;
    czas.start();
    TRaport raport(dane);
    raport.Zbuduj();
    const qint64 dokument = czas.restart();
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

    std::printf("Raport: %d stron A4\n", strony.LiczbaStron());
    std::printf("  dokument z list i dokumentów: %lld ms\n", static_cast<long long>(dokument));
    std::printf("  układ na stronach A4:          %lld ms\n", static_cast<long long>(uklad));
    std::printf("  PDF (%d stron, %lld KB):       %lld ms\n", liczba, static_cast<long long>(pdf.size() / 1024),
                static_cast<long long>(czasPdf));
    std::printf("  RTF (%lld KB):                 %lld ms\n", static_cast<long long>(rtf.size() / 1024),
                static_cast<long long>(czasRtf));
    return pdf.isEmpty() || rtf.isEmpty() ? 1 : 0;
}
