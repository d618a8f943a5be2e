/*
 * Builds the report of the open data folder and shows it in the print preview. Button3Click
 * collects the inputs through the module handed in by UstawPartnerow, UtworzRaport builds a
 * TRaport under a wait cursor and lists unreadable parts in one message, and PodgladWydruku lends
 * the report's document and page decoration to a preview and runs it modally. Without
 * UstawPartnerow the module is null, and every list is then noted as unreadable.
 */
#include "report/PrzygotujWydruk.h"

#include "report/PreviewFrm.h"
#include "shared_ui/Daneogolne.h"
#include "store/Funkcjegeo.h"
#include "store/Komunikaty.h"

#include <QApplication>
#include <QDate>
#include <QPainter>
#include <QTextDocument>

TFormCreateWydruk *FormCreateWydruk = nullptr;

BX_DaneRaportu DaneRaportuProgramu(TFormXML *modul)
{
    BX_DaneRaportu dane;
    dane.KatalogDanych = KatalogDanych;
    dane.NazwaRodziny = NazwaRodziny;
    dane.WWWAutor = WWWAutor;
    // The year goes into the title page's © line.
    dane.Rok = QDate::currentDate().year();
    dane.ModulDanych = modul;
    return dane;
}

TFormCreateWydruk::TFormCreateWydruk(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FormCreateWydruk"));
}

TFormCreateWydruk::~TFormCreateWydruk() = default;

void TFormCreateWydruk::UstawPartnerow(TFormXML &modul, TfrmPreview *podglad)
{
    FModul = &modul;
    FPodglad = podglad;
}

void TFormCreateWydruk::Button3Click()
{
    UtworzRaport(DaneRaportuProgramu(FModul));
    PodgladWydruku();
}

void TFormCreateWydruk::UtworzRaport(const BX_DaneRaportu &dane)
{
    // Replaces any earlier report, so a preview must not keep the old document.
    FRaport = std::make_unique<TRaport>(dane);
    {
        // The lists and documents of a large family take a moment.
        TWaitCursorKX kursor;
        FRaport->Zbuduj();
    }
    if (!FRaport->Uwagi().isEmpty())
        PokazKomunikat(QStringLiteral("Raport nie zawiera wszystkiego, czego nie udało się odczytać:\n")
                       + FRaport->Uwagi().join(QLatin1Char('\n')));
}

void TFormCreateWydruk::RVPrint1PagePrepaint(QPainter &malarz, int numer, int liczba, const QRect &obszar, bool)
{
    DekorujStroneRaportu(malarz, numer, liczba, obszar);
}

void TFormCreateWydruk::PodgladWydruku()
{
    if (!FRaport)
        return;
    std::unique_ptr<TfrmPreview> wlasne;
    TfrmPreview *podglad = FPodglad;
    // With no shared preview, one is made for this call, parented to the active window and
    // destroyed on return.
    if (!podglad) {
        wlasne = std::make_unique<TfrmPreview>(QApplication::activeWindow());
        podglad = wlasne.get();
    }
    podglad->NazwaProgramu = QStringLiteral("Velmora");
    podglad->NaglowekStrony = QStringLiteral("Velmora");
    podglad->JestStronaTytulowa = true;
    podglad->DokumentZrodlowy = &FRaport->Dokument();
    podglad->RVPrint1 = RVPrint1;
    podglad->PagePrepaint = [this](QPainter &malarz, int numer, int liczba, const QRect &obszar, bool podgladu) {
        RVPrint1PagePrepaint(malarz, numer, liczba, obszar, podgladu);
    };
    podglad->TytulWydruku = QString();
    // The pages are laid out first, then the first page is shown.
    podglad->OdswiezStrony();
    podglad->Button1Click();
    podglad->exec();
    // The preview's pointer and lambda are cleared so that a shared preview holds neither the
    // report's document nor this object.
    podglad->DokumentZrodlowy = nullptr;
    podglad->PagePrepaint = nullptr;
}
