/*
 * Builds and drives the section windows' entry tables. UtworzTabeleWpisow makes the table over a
 * TModelListy, sizes its columns from the model's KolumnaWidoku list and refits the right-aligned
 * ones on each model change. The selection helpers work on whole rows and report the topmost
 * selected row. ObsluzKlawiszListy maps Insert, Delete and F10 to commands.
 */
#include "sections/WidokListy.h"

#include "sections/rdzen/ModelListy.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

QToolButton *PrzyciskListy(QWidget *rodzic, const QString &nazwa, const QString &podpis)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(nazwa);
    b->setText(podpis);
    b->setAutoRaise(true);
    // With no focus, clicking a button leaves the keyboard focus, and so the key handling, on the
    // table.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

void DodajPrzyciskiPrzesuwania(QWidget *rodzic, QHBoxLayout *uklad, QToolButton **gora, QToolButton **dol)
{
    *gora = PrzyciskListy(rodzic, QStringLiteral("SpeedButtonGora"), QStringLiteral("Przesuń do &góry"));
    (*gora)->setToolTip(QStringLiteral("Przesuń pozycję na liście w górę"));
    *dol = PrzyciskListy(rodzic, QStringLiteral("SpeedButtonDol"), QStringLiteral("Przesuń w &dół"));
    (*dol)->setToolTip(QStringLiteral("Przesuń pozycję na liście w dół"));
    uklad->addWidget(*gora);
    uklad->addWidget(*dol);
}

namespace {

// With rows in the list but none selected (as when the window opens), the
// first arrow key selects the row that has the focus frame. Without it, a
// list of one row, or the focus frame on the last row, could not be selected
// by keyboard: the key would have nowhere to move.
class TPierwszyKlawisz : public QObject
{
public:
    explicit TPierwszyKlawisz(QTableView *tabela) : QObject(tabela), FTabela(tabela) {}

    bool eventFilter(QObject *obiekt, QEvent *event) override
    {
        if (obiekt != FTabela || event->type() != QEvent::KeyPress)
            return false;
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        // Keys held with Shift, Ctrl or Alt go to the table unchanged; only the keypad flag is
        // allowed.
        if (klawisz->modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (klawisz->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        default:
            return false;
        }
        QItemSelectionModel *zaznaczenie = FTabela->selectionModel();
        if (zaznaczenie->hasSelection() || FTabela->model()->rowCount() == 0)
            return false;
        const QModelIndex biezacy = zaznaczenie->currentIndex();
        // The key is consumed, so the first press only selects: with the focus frame on row 2,
        // Down selects row 2 rather than moving to row 3. With no current index, row 0 is
        // selected.
        ZaznaczWiersz(FTabela, biezacy.isValid() ? biezacy.row() : 0);
        return true;
    }

private:
    QTableView *FTabela;
};

}  // namespace

QTableView *UtworzTabeleWpisow(QWidget *rodzic, TModelListy *model, bool wieleZaznaczen)
{
    auto *tabela = new QTableView(rodzic);
    tabela->setObjectName(QStringLiteral("TabelaWpisow"));  // the name every section's table has always had
    tabela->setModel(model);
    tabela->setShowGrid(true);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(wieleZaznaczen ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setWordWrap(false);
    // Tab leaves the table for the next widget instead of moving between cells.
    tabela->setTabKeyNavigation(false);
    tabela->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(13);
    tabela->setFont(czcionka);
    QPalette paleta = tabela->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    // The selection stays visible while the list has no focus.
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    tabela->setPalette(paleta);

    QHeaderView *wiersze = tabela->verticalHeader();
    wiersze->hide();
    wiersze->setSectionResizeMode(QHeaderView::Fixed);
    wiersze->setDefaultSectionSize(QFontMetrics(czcionka).height() + 6);
    QHeaderView *naglowek = tabela->horizontalHeader();
    naglowek->setSectionsClickable(true);
    naglowek->setHighlightSections(false);
    naglowek->setStretchLastSection(false);
    naglowek->setMinimumSectionSize(0);
    const QList<KolumnaWidoku> &kolumny = model->KolumnyWidoku();
    for (int k = 0; k < kolumny.size(); ++k) {
        const KolumnaWidoku &kol = kolumny.at(k);
        // Width -1 stretches, whether or not the column has data. A column without data is fixed
        // and hidden at width 0, as the calendar's first column is; data columns take their width
        // as a floor.
        if (kol.Szerokosc < 0) {
            naglowek->setSectionResizeMode(k, QHeaderView::Stretch);
        } else if (kol.Kolumna < 0) {
            naglowek->setSectionResizeMode(k, QHeaderView::Fixed);
            naglowek->resizeSection(k, kol.Szerokosc);
            tabela->setColumnHidden(k, kol.Szerokosc == 0);
        } else {
            // Never narrower than its header's text (the fonts here are wider).
            naglowek->resizeSection(k, qMax(kol.Szerokosc, naglowek->sectionSizeHint(k)));
        }
    }
    tabela->installEventFilter(new TPierwszyKlawisz(tabela));
    // Dates and numbers are read whole.
    const auto dopasuj = [tabela] { DopasujKolumnyLiczb(tabela); };
    // The lambda's context is the table, so these connections end when the table is destroyed.
    QObject::connect(model, &QAbstractItemModel::modelReset, tabela, dopasuj);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, tabela, dopasuj);
    QObject::connect(model, &QAbstractItemModel::dataChanged, tabela, dopasuj);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, tabela, dopasuj);
    return tabela;
}

void DopasujKolumnyLiczb(QTableView *tabela)
{
    const auto *model = static_cast<const TModelListy *>(tabela->model());
    QHeaderView *naglowek = tabela->horizontalHeader();
    const QList<KolumnaWidoku> &kolumny = model->KolumnyWidoku();
    for (int k = 0; k < kolumny.size(); ++k) {
        const KolumnaWidoku &kol = kolumny.at(k);
        // Only right-aligned data columns with a set width are fitted: in the calendar, LP (40)
        // and Data (150).
        if (kol.Kolumna < 0 || kol.Szerokosc < 0 || !(kol.Wyrownanie & Qt::AlignRight))
            continue;
        // The cast reaches the public sizeHintForColumn of QAbstractItemView, which QTableView
        // overrides as protected.
        const int potrzeba = qMax(static_cast<QAbstractItemView *>(tabela)->sizeHintForColumn(k),
                                  naglowek->sectionSizeHint(k));
        // Grows the column to its widest cell or header but never below the set width: an LP
        // column of 40 whose text needs 52 pixels becomes 52.
        naglowek->resizeSection(k, qMax(kol.Szerokosc, potrzeba));
    }
}

QList<int> ZaznaczoneWiersze(const QTableView *tabela)
{
    QList<int> wiersze;
    for (const QModelIndex &i : tabela->selectionModel()->selectedRows())
        wiersze.append(i.row());
    // selectedRows() follows the selection ranges, not the row order, so the list is sorted
    // ascending.
    std::sort(wiersze.begin(), wiersze.end());
    return wiersze;
}

void ZaznaczWiersz(QTableView *tabela, int wiersz)
{
    QItemSelectionModel *zaznaczenie = tabela->selectionModel();
    // Any row outside the model, -1 included, clears the selection instead.
    if (wiersz < 0 || wiersz >= tabela->model()->rowCount()) {
        zaznaczenie->clearSelection();
        return;
    }
    // Column 1 becomes the current cell; in the layouts shown, column 0 has no data column and may
    // be hidden.
    const QModelIndex indeks = tabela->model()->index(wiersz, 1);
    zaznaczenie->setCurrentIndex(indeks, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tabela->scrollTo(indeks, QAbstractItemView::EnsureVisible);
}

int ZaznaczonyWiersz(const QTableView *tabela)
{
    const QList<int> wiersze = ZaznaczoneWiersze(tabela);
    // The topmost selected row: with rows 5 and 2 selected, 2; -1 when none is selected.
    return wiersze.isEmpty() ? -1 : wiersze.first();
}

int PrzesunZaznaczonyWiersz(QTableView *tabela, TModelListy *model, int oIle)
{
    const int w = ZaznaczonyWiersz(tabela);
    const int cel = w + oIle;
    // Nothing moves when no row is selected or the target lies outside the list: row 0 moved by -1
    // gives -1.
    if (w < 0 || cel < 0 || cel >= model->Lista().LiczbaWierszy())
        return -1;
    // The row keeps its texts, its icon and its object.
    model->PrzesunWiersz(w, cel);
    ZaznaczWiersz(tabela, cel);
    // Renumbering LP afterwards keeps the numbers in list order: the third row moved up gets LP 2.
    model->Numeruj(KolLP);
    return cel;
}

bool ObsluzKlawiszListy(const QKeyEvent *event, const KlawiszeListy &komendy)
{
    const std::function<void()> *komenda = nullptr;
    switch (event->key()) {
    case Qt::Key_Insert:
        komenda = &komendy.Dodaj;
        break;
    case Qt::Key_Delete:
        komenda = &komendy.Usun;
        break;
    case Qt::Key_F10:
        komenda = &komendy.Zamknij;
        break;
    default:
        return false;
    }
    // An empty command returns false as for any other key; modifiers are not checked, so
    // Shift+Delete also runs Usun.
    if (!*komenda)
        return false;
    (*komenda)();
    return true;
}
