#pragma once
// The printed report of the site's content: built from the data folder's
// lists and documents and opened in the print preview. A window-less object
// created once at start; the site builder's hidden button is its only caller.

#include "report/rdzen/Raport.h"
#include "report/rdzen/StronyRaportu.h"

#include <QObject>

#include <memory>

class QPainter;
class QRect;
class TFormPodgladSerwisu;

// The report's inputs from the open data file.
BX_DaneRaportu DaneRaportuProgramu();

class TFormCreateWydruk : public QObject
{
    Q_OBJECT
public:
    explicit TFormCreateWydruk(QObject *parent = nullptr);
    ~TFormCreateWydruk() override;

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

    // Makes the builder window's hidden button open the report.
    void PodlaczPrzycisk(TFormPodgladSerwisu *okno);

private:
    std::unique_ptr<TRaport> FRaport;
};

extern TFormCreateWydruk *FormCreateWydruk;
