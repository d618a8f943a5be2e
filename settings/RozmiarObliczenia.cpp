/*
 * Defines the data-folder size dialog and its global pointer. The table gets one row per name from
 * NazwyDzialow, filled with "?" at construction. ObliczRozmiar runs ObliczRozmiarKatalogu over
 * KatalogDanych under the current Zakres with the partner module. It then writes kilobytes per
 * section, the totals in row Wynik.Dzialy.size(), and megabytes into the two labels. PokazRozmiar
 * stores new ranges, computes, and then runs the dialog modally; "Oblicz" recomputes under the
 * stored ranges.
 */
#include "settings/RozmiarObliczenia.h"

#include "shared_ui/Daneogolne.h"
#include "shared_ui/RozmiarOkna.h"
#include "store/Funkcjegeo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormWielkoscKatalogu *FormWielkoscKatalogu = nullptr;

TFormWielkoscKatalogu::TFormWielkoscKatalogu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormWielkoscKatalogu"));
    setWindowTitle(QStringLiteral("Rozmiar katalogu danych"));
    setSizeGripEnabled(true);

    ListView1 = new QTableWidget(0, 3, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHorizontalHeaderLabels(
        {QStringLiteral("Dział"), QStringLiteral("Wszystko"), QStringLiteral("Do publikacji")});
    ListView1->verticalHeader()->hide();
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setShowGrid(true);
    ListView1->setWordWrap(false);
    QFont czcionka = ListView1->font();
    czcionka.setPixelSize(13);
    ListView1->setFont(czcionka);
    QPalette paleta = ListView1->palette();
    // Base and text colours come from the palette's tooltip roles instead of the usual ones.
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    paleta.setColor(QPalette::Text, paleta.color(QPalette::ToolTipText));
    ListView1->setPalette(paleta);
    QHeaderView *naglowek = ListView1->horizontalHeader();
    // Column 0 takes whatever width the two value columns leave; those start at 120 pixels and can
    // be dragged.
    naglowek->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int k = 1; k < 3; ++k) {
        naglowek->setSectionResizeMode(k, QHeaderView::Interactive);
        naglowek->resizeSection(k, 120);
        // The value columns' headers are right-aligned to match their numbers.
        ListView1->horizontalHeaderItem(k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Makes a bold, right-aligned label that starts as "?" and carries the given object name.
    auto wartosc = [this](const char *nazwa) {
        auto *l = new QLabel(QStringLiteral("?"), this);
        l->setObjectName(QLatin1String(nazwa));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    LabelAll = wartosc("LabelAll");
    LabelPub = wartosc("LabelPub");
    auto *podsumowanie = new QGridLayout;
    // The empty stretching column 0 pushes the captions and values to the right edge.
    podsumowanie->setColumnStretch(0, 1);
    podsumowanie->addWidget(new QLabel(QStringLiteral("Rozmiar katalogu danych : "), this), 0, 1, Qt::AlignRight);
    podsumowanie->addWidget(LabelAll, 0, 2);
    podsumowanie->addWidget(new QLabel(QStringLiteral("w tym do publikacji : "), this), 1, 1, Qt::AlignRight);
    podsumowanie->addWidget(LabelPub, 1, 2);

    Button2 = new QPushButton(QStringLiteral("Oblicz"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(ListView1, 1);
    uklad->addLayout(podsumowanie);
    uklad->addLayout(przyciski);

    connect(Button2, &QPushButton::clicked, this, &TFormWielkoscKatalogu::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    WypelnijDzialy();
    // The nine rows and both value columns fit whole.
    ListView1->setMinimumHeight(naglowek->sizeHint().height() + 9 * ListView1->verticalHeader()->defaultSectionSize()
                                + 2 * ListView1->frameWidth());
    // Leaves room for "Historia rodziny" in column 0 and a value shaped like "0 000 000,00 KB" in
    // each value column, plus 48 pixels.
    ListView1->setMinimumWidth(ListView1->fontMetrics().horizontalAdvance(QStringLiteral("Historia rodziny"))
                               + 2 * ListView1->fontMetrics().horizontalAdvance(QStringLiteral("0 000 000,00 KB"))
                               + 48);
    UstawRozmiarOkna(this, QSize(504, 354), false);
}

void TFormWielkoscKatalogu::UstawKomorke(int wiersz, int kolumna, const QString &tekst)
{
    // Creates the item on first use; later calls only change its text and look.
    QTableWidgetItem *komorka = ListView1->item(wiersz, kolumna);
    if (!komorka) {
        komorka = new QTableWidgetItem;
        ListView1->setItem(wiersz, kolumna, komorka);
    }
    komorka->setText(tekst);
    // Value columns are right-aligned; column 0 keeps the default alignment.
    if (kolumna > 0)
        komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The totals row stands out.
    QFont f = ListView1->font();
    const QTableWidgetItem *dzial = ListView1->item(wiersz, 0);
    // Case-insensitive, so "Razem" also counts. The check reads column 0 at the time of the call,
    // so a row's name cell must be set before its other cells, as WypelnijDzialy does.
    f.setBold(dzial && dzial->text().toUpper() == QLatin1String("RAZEM"));
    komorka->setFont(f);
}

void TFormWielkoscKatalogu::UstawPartnerow(TFormXML &modul)
{
    FModul = &modul;
}

void TFormWielkoscKatalogu::PokazRozmiar(const BX_ZakresyDanych &zakres)
{
    Zakres = zakres;
    ObliczRozmiar(false);
    // exec blocks until the dialog closes; the figures are computed before it is shown.
    exec();
}

void TFormWielkoscKatalogu::WypelnijDzialy()
{
    // clearContents keeps the header labels; the row count then follows the number of names.
    ListView1->clearContents();
    const QStringList &nazwy = NazwyDzialow();
    ListView1->setRowCount(int(nazwy.size()));
    for (int w = 0; w < nazwy.size(); ++w) {
        UstawKomorke(w, 0, nazwy.at(w));
        UstawKomorke(w, 1, QStringLiteral("?"));
        UstawKomorke(w, 2, QStringLiteral("?"));
    }
    LabelPub->setText(QStringLiteral("?"));
    LabelAll->setText(QStringLiteral("?"));
}

void TFormWielkoscKatalogu::ObliczRozmiar(bool WierszeGotowe)
{
    // A click keeps the rows while their count still matches the names. A first computation, or a
    // changed count, refills them with "?".
    if (!WierszeGotowe || ListView1->rowCount() != NazwyDzialow().size())
        WypelnijDzialy();
    {
        // The guard object lives only for this block and ends with the computation.
        TWaitCursorKX klepsydra;
        Wynik = ObliczRozmiarKatalogu({KatalogDanych, Zakres, FModul});
    }
    for (int w = 0; w < Wynik.Dzialy.size(); ++w) {
        UstawKomorke(w, 1, TekstKB(Wynik.Dzialy.at(w).WszystkoKB, SeparatorTysiecy));
        UstawKomorke(w, 2, TekstKB(Wynik.Dzialy.at(w).DoPublikacjiKB, SeparatorTysiecy));
    }
    const int razem = int(Wynik.Dzialy.size());
    // The totals go in the row just after the last section's: with eight sections in Wynik, that
    // is row 8.
    UstawKomorke(razem, 1, TekstKB(Wynik.WszystkoKB, SeparatorTysiecy));
    UstawKomorke(razem, 2, TekstKB(Wynik.DoPublikacjiKB, SeparatorTysiecy));
    LabelAll->setText(TekstMB(Wynik.WszystkoKB, SeparatorTysiecy));
    LabelPub->setText(TekstMB(Wynik.DoPublikacjiKB, SeparatorTysiecy));
    // Whole-megabyte totals are kept for callers, using Wynik's own conversion.
    RozmiarWszystkoMB = Wynik.WszystkoMB();
    RozmiarDoPublikacjiMB = Wynik.DoPublikacjiMB();
}

void TFormWielkoscKatalogu::Button2Click()
{
    ObliczRozmiar(true);
}
