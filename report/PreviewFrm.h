#pragma once
// The print preview: the report's pages with zoom and page navigation,
// printing of all pages or the page shown, and export of the report document
// to RTF (also under ".doc") or PDF. The report fills its values and shows it.

#include "report/rdzen/StronyRaportu.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QTextDocument;
class QToolButton;

class TfrmPreview : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget *parent = nullptr);
    ~TfrmPreview() override;

    // --- Set by the report before the window is shown ---
    const QTextDocument *DokumentZrodlowy = nullptr;  // export does nothing while it is null
    QString TytulWydruku;                            // title of print jobs
    QString NazwaProgramu;                           // in the PDF footer line
    QString NaglowekStrony;                          // PDF header text; empty: none
    bool JestStronaTytulowa = false;                 // page 1 of the PDF is a title page
    BX_Marginesy RVPrint1;                           // page margins (mm)
    DekoracjaStrony PagePrepaint;                    // decoration of printed and previewed pages

    // Lays the pages out anew from the values above.
    void OdswiezStrony();

    // Navigation: first, previous, next, last page; the label follows.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // Applies the zoom box ("Szerokość strony", "Cała strona" or 10 to 500 %).
    void UstawZoom();
    // The zoom box shows the preview's zoom.
    void rvppZoomChanged();

    void Button5Click();  // print every page
    void Button6Click();  // print the page shown
    void Button7Click();  // export
    // Writes the PDF; with `otworz` the file is opened afterwards. False
    // (after a message) when it could not be written.
    bool EksportPDF(const QString &plik, bool otworz);
    void BitBtn1Click();  // closes the window

    // The printer the pages are laid out for and printed on.
    QPrinter &Drukarka() { return *FDrukarka; }
    int BiezacaStrona() const;
    int LiczbaStron() const;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void showEvent(QShowEvent *zdarzenie) override;

private:
    void RysujPodglad(QPrinter *drukarka);
    void Drukuj(bool biezaca);
    void UstawEtykiete();

    std::unique_ptr<QPrinter> FDrukarka;
    QComboBox *cmb;
    QPushButton *Button5;
    QPushButton *Button6;
    QToolButton *SpeedButton1;
    QPushButton *Button7;
    // The page arrows: small buttons that fit their "<" and ">>".
    QToolButton *Button1;
    QToolButton *Button2;
    QToolButton *Button3;
    QToolButton *Button4;
    QLabel *Label1;
    QPrintPreviewWidget *rvpp;
    bool FUstawiamZoom = false;
};

extern TfrmPreview *frmPreview;
