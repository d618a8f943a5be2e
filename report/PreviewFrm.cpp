/*
 * A print preview window for the report held in DokumentZrodlowy, shown on an A4 portrait
 * high-resolution printer that the window owns. Whenever the preview widget refreshes, it asks
 * RysujPodglad for pages. These are laid out by TStronyRaportu with the margins in RVPrint1 and
 * drawn by RysujStrony, with the caller's PagePrepaint hook run on each page. The editable zoom
 * box and the "n z m" label follow the preview through previewChanged. Printing, RTF/DOC export
 * and PDF export each lay the pages out again from the same document. After printing the preview
 * is refreshed, because the print dialog may have changed the paper.
 */
#include "report/PreviewFrm.h"

#include "report/rdzen/ZapisRTF.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/RozmiarOkna.h"
#include "store/Komunikaty.h"
#include "store/Powloka.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPreview *frmPreview = nullptr;

namespace {

const QString kSzerokoscStrony = QStringLiteral("Szerokość strony");
const QString kCalaStrona = QStringLiteral("Cała strona");

// The maker's address in the PDF footer line.
const QString kAdresProducenta = QStringLiteral("www.brovex.pl");

// A small printer, for the button that has no theme icon to show.
QIcon IkonaDrukarki()
{
    const QIcon zMotywu = QIcon::fromTheme(QStringLiteral("document-print"));
    if (!zMotywu.isNull())
        return zMotywu;
    QPixmap obraz(16, 16);
    // Filled with transparency first, so that outside the drawn shapes the icon shows nothing
    // rather than whatever a new pixmap holds.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);    // paper in
    p.setBrush(QColor(0x9A, 0xA4, 0xB0));
    p.drawRect(1, 5, 13, 6);   // body
    p.setBrush(Qt::white);
    p.drawRect(4, 9, 7, 5);    // paper out
    return QIcon(obraz);
}

// Opens a written export with its default application; the file is there
// even when nothing can open it, and the user is told where.
void OtworzEksport(const QString &plik)
{
    // The same message serves both ways of failing: it is handed to OtworzPlik as its callback and
    // is also shown when OtworzPlik returns false.
    const auto nieMozna = [plik] {
        PokazKomunikat(QStringLiteral("Raport zapisano do pliku [") + plik
                       + QStringLiteral("], ale nie można go otworzyć."));
    };
    if (!OtworzPlik(plik, nieMozna))
        nieMozna();
}

QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &podpis)
{
    auto *b = new QPushButton(podpis, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    // Without auto-default, Enter in the dialog presses none of these buttons; Enter in the zoom
    // box is handled by eventFilter instead.
    b->setAutoDefault(false);
    return b;
}

// A page arrow: a button as narrow as its text allows.
QToolButton *Strzalka(QWidget *rodzic, const char *nazwa, const QString &podpis)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(podpis);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

}  // namespace

TfrmPreview::TfrmPreview(QWidget *parent)
    : QDialog(parent), FDrukarka(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    // Shown from the site builder, which stays on top of other windows.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(true);

    // Full-page mode gives coordinates over the whole sheet rather than only its printable area.
    FDrukarka->setPageSize(QPageSize(QPageSize::A4));
    FDrukarka->setPageOrientation(QPageLayout::Portrait);
    FDrukarka->setFullPage(true);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setMinimumHeight(38);
    auto *pasek = new QHBoxLayout(panel);
    pasek->setContentsMargins(6, 4, 6, 4);

    cmb = new QComboBox(panel);
    cmb->setObjectName(QStringLiteral("cmb"));
    cmb->setEditable(true);
    // NoInsert: a typed zoom is applied by UstawZoom but never added to the list of choices.
    cmb->setInsertPolicy(QComboBox::NoInsert);
    cmb->setMaxVisibleItems(20);
    cmb->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"),
                   QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%"), kSzerokoscStrony,
                   kCalaStrona});
    cmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The filter applies a typed value on Enter or when focus leaves the box; activated handles a
    // choice picked from the list.
    cmb->installEventFilter(this);
    connect(cmb, &QComboBox::activated, this, [this] { UstawZoom(); });

    Button5 = Przycisk(panel, "Button5", QStringLiteral("Drukuj"));
    Button6 = Przycisk(panel, "Button6", QStringLiteral("Drukuj bieżącą"));
    SpeedButton1 = new QToolButton(panel);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Drukarka"));
    SpeedButton1->setIcon(IkonaDrukarki());
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    Button7 = Przycisk(panel, "Button7", QStringLiteral("Eksportuj (DOC, PDF) ..."));
    Button1 = Strzalka(panel, "Button1", QStringLiteral("<"));
    Button2 = Strzalka(panel, "Button2", QStringLiteral("<<"));
    Button3 = Strzalka(panel, "Button3", QStringLiteral(">>"));
    Button4 = Strzalka(panel, "Button4", QStringLiteral(">"));
    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));

    pasek->addWidget(cmb);
    pasek->addWidget(Button5);
    pasek->addWidget(Button6);
    pasek->addWidget(SpeedButton1);
    pasek->addWidget(Button7);
    pasek->addSpacing(12);
    for (QToolButton *b : {Button1, Button2, Button3, Button4})
        pasek->addWidget(b);
    pasek->addWidget(Label1);
    pasek->addStretch();
    uklad->addWidget(panel);

    // The widget draws through FDrukarka, so paper and orientation chosen in the print dialog also
    // shape the preview.
    rvpp = new QPrintPreviewWidget(FDrukarka.get(), this);
    rvpp->setObjectName(QStringLiteral("rvpp"));
    uklad->addWidget(rvpp, 1);
    connect(rvpp, &QPrintPreviewWidget::paintRequested, this, &TfrmPreview::RysujPodglad);
    // After any change of the preview (zoom, page, new layout), the zoom box and the page label
    // are rewritten so they match what is shown.
    connect(rvpp, &QPrintPreviewWidget::previewChanged, this, [this] {
        rvppZoomChanged();
        UstawEtykiete();
    });

    connect(Button5, &QPushButton::clicked, this, &TfrmPreview::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TfrmPreview::Button6Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmPreview::BitBtn1Click);
    connect(Button7, &QPushButton::clicked, this, &TfrmPreview::Button7Click);
    connect(Button1, &QToolButton::clicked, this, &TfrmPreview::Button1Click);
    connect(Button2, &QToolButton::clicked, this, &TfrmPreview::Button2Click);
    connect(Button3, &QToolButton::clicked, this, &TfrmPreview::Button3Click);
    connect(Button4, &QToolButton::clicked, this, &TfrmPreview::Button4Click);

    // The starting size, grown to what the tool panel needs.
    resize(qMax(785, panel->sizeHint().width()), 608);
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    WysrodkujOkno(this);
}

void TfrmPreview::OdswiezStrony()
{
    // updatePreview makes the widget emit paintRequested again, so RysujPodglad lays the pages out
    // anew for the printer's current paper.
    rvpp->updatePreview();
    UstawEtykiete();
}

void TfrmPreview::RysujPodglad(QPrinter *drukarka)
{
    if (!DokumentZrodlowy) {
        // No report: one empty page.
        QPainter malarz(drukarka);
        return;
    }
    // Laid out for the device's current page and RVPrint1's margins, the same way Drukuj lays out
    // pages for the printer.
    TStronyRaportu strony(*DokumentZrodlowy, StronaUrzadzenia(*drukarka), RVPrint1.WJednostkach());
    // All pages are drawn. The last argument is true here and false in Drukuj, and the callback
    // receives it as podglad, so the dotted margin frame appears only in the preview.
    RysujStrony(
        *drukarka, strony, 1, strony.LiczbaStron(),
        [this](QPainter &malarz, int numer, int liczba, const QRect &obszar, bool podglad) {
            if (podglad) {
                // The margins, dotted.
                malarz.save();
                malarz.setPen(QPen(Qt::gray, 0, Qt::DotLine));
                malarz.setBrush(Qt::NoBrush);
                malarz.drawRect(obszar);
                malarz.restore();
            }
            // The caller's optional hook draws on each page after the frame.
            if (PagePrepaint)
                PagePrepaint(malarz, numer, liczba, obszar, podglad);
        },
        true);
}

int TfrmPreview::BiezacaStrona() const
{
    return rvpp->currentPage();
}

int TfrmPreview::LiczbaStron() const
{
    return rvpp->pageCount();
}

void TfrmPreview::UstawEtykiete()
{
    Label1->setText(QStringLiteral("%1 z %2").arg(rvpp->currentPage()).arg(rvpp->pageCount()));
}

void TfrmPreview::Button1Click()
{
    rvpp->setCurrentPage(1);
    UstawEtykiete();
}

void TfrmPreview::Button2Click()
{
    rvpp->setCurrentPage(qMax(1, rvpp->currentPage() - 1));
    UstawEtykiete();
}

void TfrmPreview::Button3Click()
{
    rvpp->setCurrentPage(qMin(rvpp->pageCount(), rvpp->currentPage() + 1));
    UstawEtykiete();
}

void TfrmPreview::Button4Click()
{
    rvpp->setCurrentPage(rvpp->pageCount());
    UstawEtykiete();
}

bool TfrmPreview::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == cmb) {
        if (zdarzenie->type() == QEvent::KeyPress) {
            const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
            if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
                UstawZoom();
                return true;  // swallowed: the box adds no item and the window does not close
            }
        } else if (zdarzenie->type() == QEvent::FocusOut) {
            // Leaving the box for another control of this window applies it;
            // its own list, another window or a message box does not.
            const Qt::FocusReason powod = static_cast<QFocusEvent *>(zdarzenie)->reason();
            // The modal check also means that leaving the box applies nothing while this window is
            // not the active modal widget.
            if (powod != Qt::PopupFocusReason && powod != Qt::ActiveWindowFocusReason
                && QApplication::activeModalWidget() == this)
                UstawZoom();
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TfrmPreview::UstawZoom()
{
    // Guards against re-entry, so a focus change during this call, such as one caused by the error
    // message box, does not apply the zoom a second time.
    if (FUstawiamZoom)
        return;
    FUstawiamZoom = true;
    const QString tekst = cmb->currentText().trimmed();
    if (tekst == kSzerokoscStrony) {
        rvpp->fitToWidth();
    } else if (tekst == kCalaStrona) {
        rvpp->fitInView();
    } else {
        // Example: "75%" or "75" gives 75 and a factor of 0.75. "600", "5" and "abc" (toInt fails
        // and gives 0) are refused with the message, and the box then shows the zoom in force.
        QString liczba = tekst;
        if (liczba.endsWith(QLatin1Char('%')))
            liczba.chop(1);
        bool dobrze = false;
        int skala = liczba.toInt(&dobrze);
        if (!dobrze)
            skala = 0;
        if (skala >= 10 && skala <= 500) {
            rvpp->setZoomMode(QPrintPreviewWidget::CustomZoom);
            rvpp->setZoomFactor(skala / 100.0);
        } else {
            komunikaty().Blad(QStringLiteral("Skala"), QStringLiteral("Wpisz skale w zakresie od 10 do 500"));
        }
    }
    // The box shows the zoom in force (after a refused value too).
    rvppZoomChanged();
    FUstawiamZoom = false;
}

void TfrmPreview::rvppZoomChanged()
{
    // Example: a factor of 0.753 after fitting to width shows as "75%". The text is set only when
    // it differs.
    const QString tekst = QString::number(qRound(rvpp->zoomFactor() * 100)) + QLatin1Char('%');
    if (cmb->currentText() != tekst)
        cmb->setEditText(tekst);
}

void TfrmPreview::Button5Click()
{
    Drukuj(false);
}

void TfrmPreview::Button6Click()
{
    Drukuj(true);
}

void TfrmPreview::Drukuj(bool biezaca)
{
    if (!DokumentZrodlowy)
        return;
    // Checked before the dialog, so a computer with no printer is pointed to PDF export instead of
    // opening an empty print dialog.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie zainstalowano żadnej drukarki. "
                                      "Raport można wyeksportować do pliku PDF przyciskiem "
                                      "„Eksportuj (DOC, PDF) ...”."));
        return;
    }
    QPrinter &drukarka = *FDrukarka;
    drukarka.setDocName(TytulWydruku);
    drukarka.setCopyCount(1);
    drukarka.setCollateCopies(false);
    // The preview's page, taken before the dialog changes anything; at least 1 even when the
    // preview reports 0 pages.
    const int strona = qMax(1, rvpp->currentPage());
    QPrintDialog dialog(&drukarka, this);
    dialog.setMinMax(1, qMax(1, rvpp->pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    if (biezaca) {
        drukarka.setPrintRange(QPrinter::CurrentPage);
    } else {
        drukarka.setPrintRange(QPrinter::AllPages);
        // Clears any from–to range an earlier print left on the shared printer.
        drukarka.setFromTo(0, 0);
    }
    dialog.setPrintRange(QAbstractPrintDialog::PrintRange(drukarka.printRange()));
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Set again after the dialog, so the layout below uses the whole sheet as in the constructor.
    drukarka.setFullPage(true);
    // Laid out again for the paper chosen in the dialog, which may give a different page count
    // than the preview showed.
    TStronyRaportu strony(*DokumentZrodlowy, StronaUrzadzenia(drukarka), RVPrint1.WJednostkach());
    int od = 1, do_ = strony.LiczbaStron();
    switch (drukarka.printRange()) {
    case QPrinter::CurrentPage:
        // Example: the preview stood on page 5, but the new paper gives 4 pages, so page 4 is
        // printed.
        od = do_ = qMin(strona, strony.LiczbaStron());
        break;
    case QPrinter::PageRange:
        // A fromPage of 0 means no range was given, so all pages are printed. Example: 2 to 9 on 6
        // pages prints pages 2 to 6; a reversed 3 to 2 prints page 3 alone.
        if (drukarka.fromPage() > 0) {
            od = drukarka.fromPage();
            do_ = qMin(do_, qMax(od, drukarka.toPage()));
        }
        break;
    default:
        break;
    }
    if (!RysujStrony(drukarka, strony, od, do_, PagePrepaint, false))
        PokazKomunikat(QStringLiteral("Nie można wydrukować raportu na drukarce ") + drukarka.printerName()
                       + QLatin1Char('.'));
    // The paper or its orientation may have changed in the dialog.
    OdswiezStrony();
}

void TfrmPreview::Button7Click()
{
    if (!DokumentZrodlowy)
        return;
    QFileDialog SaveDialog1(this, QStringLiteral("Eksport to pliku DOC lub PDF"));
    SaveDialog1.setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1.setFileMode(QFileDialog::AnyFile);
    // When no suffix is typed, the file gets ".pdf".
    SaveDialog1.setDefaultSuffix(QStringLiteral("pdf"));
    SaveDialog1.setNameFilters({QStringLiteral("Pliki (*.pdf *.doc)"), QStringLiteral("Plik (*.doc)"),
                                QStringLiteral("Plik (*.pdf)")});
    SaveDialog1.setSizeGripEnabled(true);
    // Starts in KatalogDokumenty when it names an existing folder, otherwise in the home folder.
    SaveDialog1.setDirectory(QFileInfo(KatalogDokumenty).isDir() ? KatalogDokumenty : QDir::homePath());
    if (SaveDialog1.exec() != QDialog::Accepted || SaveDialog1.selectedFiles().isEmpty())
        return;
    const QString plik = SaveDialog1.selectedFiles().constFirst();
    const QFileInfo info(plik);
    // Upper-cased, so "raport.Doc" and "raport.DOC" are both taken; "RTF" is also taken, although
    // the filters offer only ".doc" and ".pdf".
    const QString rozszerzenie = info.suffix().toUpper();
    if (rozszerzenie == QLatin1String("RTF") || rozszerzenie == QLatin1String("DOC")) {
        // A ".doc" file holds RTF: every word processor opens it.
        QString blad;
        if (!TZapisRTF::Zapisz(*DokumentZrodlowy, plik, RVPrint1, &blad)) {
            PokazKomunikat(QStringLiteral("Nie można zapisać pliku: ") + plik + QStringLiteral(" (") + blad
                           + QLatin1Char(')'));
            return;
        }
        OtworzEksport(plik);
    } else if (rozszerzenie == QLatin1String("PDF")) {
        // Rebuilt with a lower-case suffix, so "Raport.PDF" is written as "Raport.pdf" in the same
        // folder.
        EksportPDF(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf"), true);
    } else {
        // Any other suffix writes nothing.
        PokazKomunikat(QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
    }
}

bool TfrmPreview::EksportPDF(const QString &plik, bool otworz)
{
    // Returns false, writing nothing, when there is no report; a failed write is shown to the user
    // and also gives false.
    if (!DokumentZrodlowy)
        return false;
    BX_UstawieniaPDF u;
    u.Marginesy = RVPrint1;
    u.NazwaProgramu = NazwaProgramu;
    u.NaglowekStrony = NaglowekStrony;
    u.JestStronaTytulowa = JestStronaTytulowa;
    // Taken from FDrukarka, so an orientation chosen in the print dialog also applies to the PDF.
    u.Poziomo = FDrukarka->pageLayout().orientation() == QPageLayout::Landscape;
    u.AdresProducenta = kAdresProducenta;
    u.Tytul = TytulWydruku;
    QString blad;
    // The qualified name calls the free export function, not this member of the same name.
    if (!::EksportPDF(*DokumentZrodlowy, plik, u, &blad)) {
        PokazKomunikat(QStringLiteral("Nie można zapisać pliku: ") + plik + QStringLiteral(" (") + blad
                       + QLatin1Char(')'));
        return false;
    }
    if (otworz)
        OtworzEksport(plik);
    return true;
}

void TfrmPreview::BitBtn1Click()
{
    close();
}
