/*
 * Builds the text-file editor dialog: a gradient title band with a bold centred label, the memo,
 * and the shared Zapisz/Zamknij bar. UstawPlik only records the path and raises a flag. The file
 * is read into the memo when the dialog is next shown, and Zapisz is enabled only after a good
 * read. Saving splits the memo at newlines, writes through ZapiszPlikTekstowy and closes with
 * WynikZapisano; a failed write reports the reason and keeps the dialog open.
 */
#include "settings/EdytorDanych.h"

#include "settings/PrzyciskiZapisu.h"
#include "settings/rdzen/PlikTekstowy.h"
#include "shared_ui/RozmiarOkna.h"
#include "store/Komunikaty.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The header band behind the title.
class PasekTytulu : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A horizontal gradient across the full width, from the lighter colour at the left edge to
        // the darker one at the right.
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(217, 217, 255));
        g.setColorAt(1, QColor(157, 168, 244));
        p.fillRect(rect(), g);
    }
};

}  // namespace

TFormEdytorDanych::TFormEdytorDanych(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEdytorDanych"));
    setWindowTitle(QStringLiteral("Edycja"));
    setSizeGripEnabled(true);

    auto *pasek = new PasekTytulu(this);
    pasek->setObjectName(QStringLiteral("PanelNaglowek"));
    LabelTytul = new QLabel(pasek);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    LabelTytul->setAlignment(Qt::AlignCenter);
    QFont gruba = LabelTytul->font();
    gruba.setBold(true);
    gruba.setPixelSize(16);
    LabelTytul->setFont(gruba);
    // Leaves 8 pixels above and below the text line.
    LabelTytul->setMinimumHeight(LabelTytul->fontMetrics().height() + 16);
    auto *ukladPaska = new QHBoxLayout(pasek);
    ukladPaska->setContentsMargins(8, 0, 8, 0);
    ukladPaska->addWidget(LabelTytul);

    MemoTekst = new QPlainTextEdit(QStringLiteral("MemoTekst"), this);
    MemoTekst->setObjectName(QStringLiteral("MemoTekst"));
    MemoTekst->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFFE1; }"));
    MemoTekst->setTabChangesFocus(true);  // Tab reaches the buttons

    const PrzyciskiZapisu przyciski = UtworzPrzyciskiZapisu(this, "Button1", "Button2");
    Button1 = przyciski.Zapisz;
    Button2 = przyciski.Zamknij;
    // No top margin, so the bar sits right under the memo; the 8-pixel sides match the band's.
    przyciski.Pasek->setContentsMargins(8, 0, 8, 8);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(pasek);
    // Stretch 1: the memo takes all the extra height when the window grows.
    uklad->addWidget(MemoTekst, 1);
    uklad->addWidget(przyciski.Pasek);

    connect(Button1, &QPushButton::clicked, this, &TFormEdytorDanych::Button1Click);

    // Starts at 694×480, or at the layout's minimum if that is larger, and stays resizable.
    UstawRozmiarOkna(this, QSize(694, 480), false);
}

void TFormEdytorDanych::UstawPlik(const QString &sciezka)
{
    FPlik = sciezka;
    FWczytaj = true;
}

void TFormEdytorDanych::showEvent(QShowEvent *e)
{
    // Read at each showing only: a return from another window while this
    // one is open keeps the edits.
    FormActivate();
    MemoTekst->setFocus();
    QDialog::showEvent(e);
}

void TFormEdytorDanych::FormActivate()
{
    if (!FWczytaj)
        return;
    MemoTekst->clear();
    QStringList linie;
    const bool wczytany = WczytajPlikTekstowy(FPlik, &linie);
    // A file that is there but unreadable is never written over by an empty text.
    Button1->setEnabled(wczytany);
    if (!wczytany) {
        PokazKomunikat(QStringLiteral("Nie można odczytać pliku: ") + FPlik);
        return;
    }
    MemoTekst->setPlainText(linie.join(QLatin1Char('\n')));
}

void TFormEdytorDanych::Button1Click()
{
    // Also guards direct calls (the method is public) after a failed read.
    if (!Button1->isEnabled())
        return;
    const QString tekst = MemoTekst->toPlainText();
    // An empty memo saves no lines rather than one empty line; otherwise "a\nb" becomes two lines.
    const QStringList linie = tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
    QString powod;
    if (!ZapiszPlikTekstowy(FPlik, linie, &powod)) {
        PokazKomunikat(QStringLiteral("Nie można zapisać pliku: ") + FPlik + QStringLiteral(" (") + powod
                       + QStringLiteral(")"));
        return;
    }
    done(WynikZapisano);
}

void TFormEdytorDanych::reject()
{
    // Esc and Zamknij both close with WynikZamknieto rather than QDialog::Rejected.
    done(WynikZamknieto);
}
