/*
 * Builds a dialog that shows account data as monospaced, unwrapped lines and prints them. Callers
 * fill it through DodajLinie, and Linie reads the text back line by line for Drukuj. The printer
 * object lives as long as the dialog, so settings chosen through the settings button, including a
 * PDF file, are kept for the next print. Printing first checks for a chosen file or some system
 * printer, then paints the lines page by page.
 */
#include "publish/KontoDane.h"

#include "shared_ui/RozmiarOkna.h"
#include "store/Komunikaty.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

TFormInformacjaKonto *FormInformacjaKonto = nullptr;

TFormInformacjaKonto::TFormInformacjaKonto(const QString &nazwaSerwisu, QWidget *parent)
    : QDialog(parent), FNazwaSerwisu(nazwaSerwisu), FDrukarka(std::make_unique<QPrinter>())
{
    setObjectName(QStringLiteral("FormInformacjaKonto"));
    setWindowTitle(QStringLiteral("Dane o koncie w serwisie ") + nazwaSerwisu);

    AdvMemoDane = new QPlainTextEdit(this);
    AdvMemoDane->setObjectName(QStringLiteral("AdvMemoDane"));
    QFont czcionka = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    czcionka.setPixelSize(13);
    AdvMemoDane->setFont(czcionka);
    AdvMemoDane->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab advances by the width of one space.
    AdvMemoDane->setTabStopDistance(QFontMetricsF(czcionka).horizontalAdvance(QLatin1Char(' ')));
    QPalette paleta = AdvMemoDane->palette();
    // The text stays black whatever colour the current palette gives.
    paleta.setColor(QPalette::Text, Qt::black);
    AdvMemoDane->setPalette(paleta);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Ustawienia drukarki"));
    SpeedButton1->setIcon(QIcon::fromTheme(QStringLiteral("document-print"),
                                           style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    ButtonPublikuj = new QPushButton(QStringLiteral("Drukuj"), this);
    ButtonPublikuj->setObjectName(QStringLiteral("ButtonPublikuj"));
    ButtonPublikuj->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);

    auto *pasek = new QHBoxLayout;
    pasek->addWidget(SpeedButton1);
    pasek->addStretch();
    pasek->addWidget(ButtonPublikuj);
    pasek->addWidget(Button1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(AdvMemoDane, 1);
    uklad->addLayout(pasek);

    setSizeGripEnabled(true);
    // The dialog can shrink only to what its layout needs; it starts at 561 by 347 unless the
    // layout needs more.
    const QSize minimum = uklad->totalMinimumSize();
    setMinimumSize(minimum);
    resize(qMax(561, minimum.width()), qMax(347, minimum.height()));
    WysrodkujOkno(this);

    connect(ButtonPublikuj, &QPushButton::clicked, this, &TFormInformacjaKonto::ButtonPublikujClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormInformacjaKonto::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

TFormInformacjaKonto::~TFormInformacjaKonto() = default;

void TFormInformacjaKonto::DodajLinie(const QString &tekst, bool WyczyscNajpierw)
{
    if (WyczyscNajpierw) {
        AdvMemoDane->clear();
        FBezLinii = true;
    }
    // An empty first line counts as a line too.
    QTextCursor kursor(AdvMemoDane->document());
    kursor.movePosition(QTextCursor::End);
    // After the first line each call opens a new paragraph before its text, so Linie gets one
    // entry per call.
    if (!FBezLinii)
        kursor.insertBlock();
    kursor.insertText(tekst);
    FBezLinii = false;
}

QStringList TFormInformacjaKonto::Linie() const
{
    // An empty memo gives one empty string.
    return AdvMemoDane->toPlainText().split(QLatin1Char('\n'));
}

bool TFormInformacjaKonto::JestDrukarka() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void TFormInformacjaKonto::SpeedButton1Click()
{
    QPrintDialog okno(FDrukarka.get(), this);
    okno.setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    // Offering print to file lets the user choose a PDF where no printer exists.
    okno.setOption(QAbstractPrintDialog::PrintToFile, true);
    okno.exec();
}

void TFormInformacjaKonto::ButtonPublikujClick()
{
    // A file chosen in the printer settings needs no printer; otherwise a
    // system without one says so instead of sending the lines nowhere.
    const bool doPliku = FDrukarka->outputFormat() == QPrinter::PdfFormat && !FDrukarka->outputFileName().isEmpty();
    if (!doPliku && !JestDrukarka()) {
        PokazKomunikat(QStringLiteral("Nie znaleziono żadnej drukarki. Zainstaluj drukarkę w systemie albo w "
                                      "„Ustawieniach drukarki” wybierz drukowanie do pliku."));
        return;
    }
    // The job is named after the service for each print.
    FDrukarka->setDocName(QStringLiteral("Konto w serwisie ") + FNazwaSerwisu);
    Drukuj(FDrukarka.get());
}

void TFormInformacjaKonto::Drukuj(QPrinter *drukarka) const
{
    // Margins are 30 mm on the left and top only.
    drukarka->setPageMargins(QMarginsF(30, 30, 0, 0), QPageLayout::Millimeter);
    QPainter malarz;
    if (!malarz.begin(drukarka)) {
        PokazKomunikat(QStringLiteral("Nie można rozpocząć drukowania."));
        return;
    }
    QFont czcionka = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    czcionka.setPointSize(10);
    malarz.setFont(czcionka);
    malarz.setPen(Qt::black);
    // Painting starts at the printable area's top-left, so only its width and height are kept.
    const QRectF strona = drukarka->pageLayout().paintRectPixels(drukarka->resolution());
    const QRectF obszar(0, 0, strona.width(), strona.height());
    qreal y = 0;
    for (const QString &linia : Linie()) {
        // An empty line is printed as a space so it still takes a line's height.
        const QString tekst = linia.isEmpty() ? QStringLiteral(" ") : linia;
        // Measured with wrapping at any character within the page width, so a long line gets the
        // full height of its printed lines.
        const QRectF miejsce = malarz.boundingRect(QRectF(0, y, obszar.width(), obszar.height()),
                                                   Qt::TextWrapAnywhere | Qt::TextExpandTabs, tekst);
        // A line passing the page bottom moves to a new page unless it is already first on its
        // page, where moving it would only leave an empty page.
        if (y > 0 && miejsce.bottom() > obszar.bottom()) {
            drukarka->newPage();
            y = 0;
        }
        const QRectF linia2(0, y, obszar.width(), miejsce.height());
        malarz.drawText(linia2, Qt::TextWrapAnywhere | Qt::TextExpandTabs, tekst);
        // The next line starts under this line's measured height.
        y += miejsce.height();
    }
    // Ending the painter finishes the print job.
    malarz.end();
}
