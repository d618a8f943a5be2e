#pragma once
// The printed report of the site's content: built from the data folder's
// lists and documents and opened in the print preview. A window-less object
// created once at start; the site builder's hidden button is its only caller
// (UtworzOkna connects the two).

#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"

#include <QObject>

#include <memory>

class QPainter;
class QRect;
class TFormXML;
class TfrmPreview;

// The report's inputs from the open data file, its lists read by `modul`.
BX_DaneRaportu DaneRaportuProgramu(TFormXML *modul);

class TFormCreateWydruk : public QObject
{
    Q_OBJECT
public:
    explicit TFormCreateWydruk(QObject *parent = nullptr);
    ~TFormCreateWydruk() override;

    // Its partners (not owned), handed in by UtworzOkna: the data module that
    // reads the lists and the preview window (null: a preview of its own
    // for each report).
    void UstawPartnerow(TFormXML &modul, TfrmPreview *podglad);

    // The site builder's hidden button: the report of the open data folder,
    // opened in the preview.
    void Button3Click();

    // Builds the report from `dane` (title page, sections, layout); what
    // could not be read is told in one message.
    void UtworzRaport(const BX_DaneRaportu &dane);
    // Hands the report to the preview window and shows it modally.
    void PodgladWydruku();
    // The decoration of every printed or previewed page.
    void RVPrint1PagePrepaint(QPainter &malarz, int numer, int liczba, const QRect &obszar, bool podglad);

    // The report document (RichViewEdit1); null before the first report.
    TRaport *Raport() { return FRaport.get(); }
    // The paginator's margins.
    BX_Marginesy RVPrint1;

private:
    std::unique_ptr<TRaport> FRaport;
    TFormXML *FModul = nullptr;
    TfrmPreview *FPodglad = nullptr;
};

extern TFormCreateWydruk *FormCreateWydruk;
