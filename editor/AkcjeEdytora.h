#pragma once
// TrvActionsResource (the unit keeps the name AkcjeEdytora): every editing
// command of the document window as one QAction with its Polish caption,
// status-line hint, tool tip, shortcut and icon. Each works on the editor that
// last had the focus in the window; the menus, tool bars and the context menu
// only show them.

#include "editor/DialogZnajdz.h"

#include <QObject>
#include <QPointer>
#include <QTextCharFormat>

#include <functional>

class QAction;
class QActionGroup;
class QTextTable;
class QToolButton;
class TRichViewEdit;

class TrvActionsResource : public QObject
{
    Q_OBJECT
public:
    explicit TrvActionsResource(QWidget *okno);

    // The action by its object name ("rvActionUndo1", ...); null when there is none.
    QAction *Akcja(const QString &nazwa) const;
    const QList<QAction *> &Akcje() const { return FAkcje; }

    // An icon shipped with the program (editor/ikony), by its name.
    static QIcon IkonaPolecenia(const char *nazwa);

    TRichViewEdit *Edytor() const { return FEdytor; }
    void UstawEdytor(TRichViewEdit *edytor);

    // A tool button that shows one of the colour actions: while its picker is
    // open the button stays pressed.
    void PodlaczPrzycisk(QToolButton *przycisk);

    // The font action without its dialog: applies only the properties set in
    // `wlasciwosci` (a font name, a size) to the selection.
    void ZastosujCzcionke(const QTextCharFormat &wlasciwosci);

    // Inserts a table of that size at the caret.
    void WstawTabele(int wiersze, int kolumny);

    // Brings the enabled and checked states up to date with the caret.
    void Odswiez();

    TWyszukiwanie Wyszukiwanie;

private:
    // The commands of each menu, in the menu's order, and those only on a tool bar.
    void UtworzEdycje();
    void UtworzCzcionke();
    void UtworzAkapit();
    void UtworzFormat();
    void UtworzWstaw();
    void UtworzTabele();
    void UtworzKomorkiTabeli();  // the cell alignment and border submenus of "&Tabela"
    void UtworzTylkoNaPaskach();

    using Polecenie = std::function<void(TRichViewEdit *)>;
    QAction *Dodaj(const char *nazwa, const QString &podpis, const QString &skrot, const QString &podpowiedz,
                   const char *ikona, const QString &znak, const Polecenie &polecenie, bool zaznaczalna = false);
    // Opens a colour picker (under the tool button that asked, if any) and
    // hands the choice to `ustaw`.
    void OtworzPalete(const QColor &obecny, const QString &automatyczny, const std::function<void(const QColor &)> &ustaw);
    void ZmienRozmiar(TRichViewEdit *e, int krok, bool oPunkt);
    // Makes the selected paragraphs a list of that format; no style: no list.
    void UstawListe(TRichViewEdit *e, const QTextListFormat &format);
    void ZmienKomorki(TRichViewEdit *e, const std::function<void(QTextTableCellFormat &)> &zmiana);
    void UsunWierszeLubKolumny(TRichViewEdit *e, bool wiersze);
    // After a change of the rows, columns or merged cells of the table at
    // the caret (ZmianaTabeli): when it could not be made, tells the user.
    static void Odmow(bool wykonana);
    void ObramowanieAkapitu(TRichViewEdit *e);
    void EdytujOdsylacz(TRichViewEdit *e);

    QWidget *FOkno;
    QPointer<TRichViewEdit> FEdytor;
    QPointer<QToolButton> FWywolujacy;
    QList<QAction *> FAkcje;
    QActionGroup *FWyrownanie;
    // The character toggles (bold, italic, ...) with the test that tells
    // whether a format has the property: it decides both what the command
    // does and whether the action shows checked.
    QList<std::pair<QAction *, std::function<bool(const QTextCharFormat &)>>> FCechyZnakow;
};
