/*
 * Lists the printable characters of the fixed ranges in Znaki in a 16-column table drawn in the
 * chosen font. Znak returns the current cell's text, LabelKod shows its code point, and a double
 * click on a filled cell accepts the dialog. Czcionka returns the chosen family.
 */
#include "editor/DialogSymbol.h"

#include <QFontComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kKolumny = 16;

// Latin letters with Polish and other European ones, punctuation, currency,
// arrows and the common mathematical signs.
QList<char16_t> Znaki()
{
    QList<char16_t> znaki;
    const std::pair<char16_t, char16_t> zakresy[] = {
        {0x21, 0x7E}, {0xA1, 0xFF}, {0x100, 0x17F}, {0x2013, 0x2026}, {0x2030, 0x2030}, {0x20AC, 0x20AC},
        {0x2122, 0x2122}, {0x2190, 0x2195}, {0x2212, 0x2212}, {0x221E, 0x221E}, {0x2248, 0x2248},
        {0x2260, 0x2265}, {0x25A0, 0x25A1}, {0x25CF, 0x25CF}, {0x2605, 0x2606}, {0x263A, 0x263A},
        {0x2660, 0x2666}, {0x2713, 0x2713}};
    for (const auto &[od, doZnaku] : zakresy) {
        for (char16_t z = od; z <= doZnaku; ++z) {
            // The ranges are inclusive, and code points that QChar does not count as printable are
            // skipped, so the count is not the sum of the range widths.
            if (QChar(z).isPrint())
                znaki.append(z);
        }
    }
    return znaki;
}

}  // namespace

TDialogSymbol::TDialogSymbol(const QFont &czcionka, QWidget *parent)
    : TDialogEdytora(QStringLiteral("Symbol"), QStringLiteral("DialogSymbol"), parent)
{
    ComboCzcionka = new QFontComboBox(this);
    ComboCzcionka->setObjectName(QStringLiteral("ComboCzcionka"));
    ComboCzcionka->setCurrentFont(czcionka);
    Formularz->addRow(QStringLiteral("&Czcionka:"), ComboCzcionka);

    const QList<char16_t> znaki = Znaki();
    // The row count rounds up: for example, 50 characters give (50 + 15) / 16 = 4 rows.
    TabelaZnakow = new QTableWidget((int(znaki.size()) + kKolumny - 1) / kKolumny, kKolumny, this);
    TabelaZnakow->setObjectName(QStringLiteral("TabelaZnakow"));
    TabelaZnakow->horizontalHeader()->hide();
    TabelaZnakow->verticalHeader()->hide();
    TabelaZnakow->horizontalHeader()->setDefaultSectionSize(26);
    TabelaZnakow->verticalHeader()->setDefaultSectionSize(26);
    TabelaZnakow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelaZnakow->setSelectionMode(QAbstractItemView::SingleSelection);
    TabelaZnakow->setMinimumSize(kKolumny * 26 + 24, 8 * 26);
    for (int i = 0; i < znaki.size(); ++i) {
        auto *pole = new QTableWidgetItem(QString(QChar(znaki.at(i))));
        pole->setTextAlignment(Qt::AlignCenter);
        TabelaZnakow->setItem(i / kKolumny, i % kKolumny, pole);
    }
    // Cells past the last character get an item with no flags, so they cannot be selected, and
    // their empty text makes Znak return nothing.
    for (int i = int(znaki.size()); i < TabelaZnakow->rowCount() * kKolumny; ++i) {
        auto *puste = new QTableWidgetItem;
        puste->setFlags(Qt::NoItemFlags);
        TabelaZnakow->setItem(i / kKolumny, i % kKolumny, puste);
    }
    TabelaZnakow->setFont(ComboCzcionka->currentFont());
    // This runs before the currentCellChanged connection is made, so LabelKod has to be filled by
    // hand below.
    TabelaZnakow->setCurrentCell(0, 0);
    Formularz->addRow(TabelaZnakow);
    LabelKod = new QLabel(this);
    LabelKod->setObjectName(QStringLiteral("LabelKod"));
    Formularz->addRow(LabelKod);

    connect(ComboCzcionka, &QFontComboBox::currentFontChanged, TabelaZnakow, &QWidget::setFont);
    connect(TabelaZnakow, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!Znak().isEmpty())
            accept();
    });
    connect(TabelaZnakow, &QTableWidget::currentCellChanged, this, [this] {
        const QString znak = Znak();
        LabelKod->setText(znak.isEmpty() ? QString()
                                         : QStringLiteral("U+%1").arg(znak.at(0).unicode(), 4, 16, QLatin1Char('0')).toUpper());
    });
    // Matches the first cell, which holds the first code of the first range.
    LabelKod->setText(QStringLiteral("U+0021"));
}

QString TDialogSymbol::Znak() const
{
    const QTableWidgetItem *pole = TabelaZnakow->currentItem();
    // Empty when no cell is current.
    return pole ? pole->text() : QString();
}

QString TDialogSymbol::Czcionka() const
{
    return ComboCzcionka->currentFont().family();
}
