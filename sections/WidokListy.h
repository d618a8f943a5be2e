#pragma once
// What every list of rows in the section windows shares: the flat tool
// buttons, the move buttons, the table of rows (grid, whole rows, 13-pixel
// Tahoma on the info-tip colour, the selection still shown without the
// focus, columns as the model's visible columns say) and its selection.

#include <QList>
#include <QString>

#include <functional>

class QHBoxLayout;
class QKeyEvent;
class QTableView;
class QToolButton;
class QWidget;
class TModelListy;

// A flat tool button that takes no focus.
QToolButton *PrzyciskListy(QWidget *rodzic, const QString &nazwa, const QString &podpis);

// "Przesuń do &góry" and "Przesuń w &dół" with their hints, added to `uklad`.
void DodajPrzyciskiPrzesuwania(QWidget *rodzic, QHBoxLayout *uklad, QToolButton **gora, QToolButton **dol);

// The table of the model's rows (object name "TabelaWpisow"); several rows
// selectable or one. With rows but none selected, the first arrow key selects
// the row with the focus frame.
QTableView *UtworzTabeleWpisow(QWidget *rodzic, TModelListy *model, bool wieleZaznaczen);

// Widens the right-aligned columns of a fixed width (dates, numbers) to what
// they hold and to their headers, never below their own width; the table
// does so by itself whenever its rows change.
void DopasujKolumnyLiczb(QTableView *tabela);

// The selected rows, top to bottom.
QList<int> ZaznaczoneWiersze(const QTableView *tabela);

// Selects one row alone, current and scrolled into view; -1 (or a row not
// there) clears the selection.
void ZaznaczWiersz(QTableView *tabela, int wiersz);

// The first selected row, top to bottom; -1 when none is selected.
int ZaznaczonyWiersz(const QTableView *tabela);

// Moves the selected row `oIle` places (-1 up, 1 down) with its texts, icon
// and object, selects it alone where it lands and renumbers "LP". Returns
// the row it landed on, or -1 when none is selected or it cannot go further.
int PrzesunZaznaczonyWiersz(QTableView *tabela, TModelListy *model, int oIle);

// The keys of a list window: Insert adds, Delete deletes, F10 closes.
// Modifiers are not looked at: Shift+Insert adds like Insert. An empty
// command leaves its key to the widget. Returns whether the key was taken.
struct KlawiszeListy
{
    std::function<void()> Dodaj;
    std::function<void()> Usun;
    std::function<void()> Zamknij;
};
bool ObsluzKlawiszListy(const QKeyEvent *event, const KlawiszeListy &komendy);
