/*
 * The main rich-text editor window, a modal QDialog built from static tables of action names for
 * its menus and tool bars, with a ruler, the TRichViewEdit, Save and Close buttons and a status
 * bar. Edytuj opens one window per document. The constructor builds the widgets, then FormCreate
 * chooses the path through UstawTryb, loads the file and hands the editor to the action set.
 * Closing through reject passes FormCloseQuery, which may save, and done stops downloads. The font
 * and size boxes are refilled from the caret's format and applied back on activation, on Enter or
 * on leaving the box, and FOdswiezanie guards the refill.
 */
#include "editor/EdytorHTML2.h"

#include "editor/AkcjeEdytora.h"
#include "editor/Linijka.h"
#include "editor/RichViewEdit.h"
#include "editor/SiatkaTabeli.h"
#include "editor/UkladPaskow.h"
#include "shared_ui/RozmiarOkna.h"
#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "store/Komunikaty.h"
#include "store/TabeleZagniezdzone.h"
#include "store/ZakresyDanych.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// Entry format: "|" is a separator, "[Name" opens a submenu that lasts until "]", and any other
// string is an action object name looked up in rvActionsResource. The static list is built once.
const QList<std::pair<QString, QStringList>> &TFormEdytorHTML2::UkladMenu()
{
    static const QList<std::pair<QString, QStringList>> menu{
        {QStringLiteral("&Edycja"),
         {"rvActionUndo1", "rvActionRedo1", "|", "rvActionCut1", "rvActionCopy1", "rvActionPaste1",
          "rvActionPasteSpecial1", "|", "rvActionFind1", "rvActionFindNext1", "rvActionReplace1", "|",
          "rvActionCharCase1", "|", "rvActionSelectAll1"}},
        {QStringLiteral("&Czcionka"),
         {"rvActionFonts1", "rvActionFontEx1", "|", "[&Styl czcionki", "rvActionFontBold1", "rvActionFontItalic1",
          "rvActionFontUnderline1", "rvActionFontStrikeout1", "|", "rvActionFontAllCaps1", "rvActionFontOverline1", "]",
          "[&Rozmiar", "rvActionFontShrink1", "rvActionFontGrow1", "|", "rvActionFontShrinkOnePoint1",
          "rvActionFontGrowOnePoint1", "]", "rvActionFontColor1", "rvActionFontBackColor1"}},
        {QStringLiteral("&Akapit"),
         {"rvActionParagraph1", "rvActionParaBorder1", "|", "rvActionAlignLeft1", "rvActionAlignCenter1",
          "rvActionAlignRight1", "rvActionAlignJustify1", "|", "rvActionParaList1", "rvActionParaBullets1",
          "rvActionParaNumbering1", "|", "rvActionWordWrap1", "|", "rvActionIndentDec1", "rvActionIndentInc1", "|",
          "rvActionLineSpacing1001", "rvActionLineSpacing1501", "rvActionLineSpacing2001", "|",
          "rvActionParaColor1"}},
        {QStringLiteral("F&ormat"), {"rvActionColor1", "rvActionItemProperties1"}},
        {QStringLiteral("W&staw"),
         {"rvActionInsertPicture1", "rvActionInsertHLine1", "rvActionInsertHyperlink1", "rvActionInsertSymbol1"}},
        {QStringLiteral("&Tabela"),
         {"rvActionInsertTable1", "|", "rvActionTableInsertColLeft1", "rvActionTableInsertColRight1", "|",
          "rvActionTableInsertRowsAbove1", "rvActionTableInsertRowsBelow1", "|", "rvActionTableDeleteRows1",
          "rvActionTableDeleteCols1", "rvActionTableDeleteTable1", "|", "[&Zaznacz", "rvActionTableSelectTable1",
          "rvActionTableSelectCols1", "rvActionTableSelectRows1", "rvActionTableSelectCell1", "]", "|",
          "[Wyrów&naj komórki", "rvActionTableCellVAlignTop1", "rvActionTableCellVAlignMiddle1",
          "rvActionTableCellVAlignBottom1", "rvActionTableCellVAlignDefault1", "]", "[Obra&mowanie komórek",
          "rvActionTableCellLeftBorder1", "rvActionTableCellTopBorder1", "rvActionTableCellRightBorder1",
          "rvActionTableCellBottomBorder1", "rvActionTableCellAllBorders1", "rvActionTableCellNoBorders1", "]", "|",
          "rvActionTableSplitCells1", "rvActionTableMergeCells1", "|", "rvActionTableGrid1", "|",
          "rvActionTableProperties1"}},
    };
    return menu;
}

// Each entry gives a bar's object name, its row in TUkladPaskow (0 to 2) and its action names,
// with "|" as a separator. ToolBarFont has no actions: it gets its two combo boxes in UtworzPaski.
const QList<TFormEdytorHTML2::Pasek> &TFormEdytorHTML2::UkladPaskow()
{
    static const QList<Pasek> paski{
        {"ToolBarMain", 0,
         {"rvActionFind1", "rvActionReplace1", "|", "rvActionCut1", "rvActionCopy1", "rvActionPaste1", "|",
          "rvActionUndo1", "rvActionRedo1", "|", "rvActionInsertPicture1", "rvActionInsertTable1",
          "rvActionInsertHyperlink1", "|", "rvActionShowSpecialCharacters1"}},
        {"ToolBarCellBorders", 0,
         {"rvActionTableCellLeftBorder1", "rvActionTableCellRightBorder1", "rvActionTableCellTopBorder1",
          "rvActionTableCellBottomBorder1", "rvActionTableCellAllBorders1", "rvActionTableCellNoBorders1"}},
        {"ToolBarTable", 0,
         {"rvActionTableInsertColLeft1", "rvActionTableInsertColRight1", "rvActionTableInsertRowsAbove1",
          "rvActionTableInsertRowsBelow1", "|", "rvActionTableDeleteRows1", "rvActionTableDeleteCols1",
          "rvActionTableDeleteTable1", "|", "rvActionTableMergeCells1", "rvActionTableSplitCells1"}},
        {"ToolBarFormatting", 1,
         {"rvActionFontBold1", "rvActionFontItalic1", "rvActionFontUnderline1", "rvActionFontStrikeout1",
          "rvActionFontOverline1", "rvActionFontGrowOnePoint1", "rvActionFontShrinkOnePoint1", "rvActionFontColor1",
          "rvActionFontBackColor1", "rvActionAlignLeft1", "rvActionAlignCenter1", "rvActionAlignRight1",
          "rvActionAlignJustify1", "rvActionParaBullets1", "rvActionParaNumbering1", "|", "rvActionIndentDec1",
          "rvActionIndentInc1", "|", "rvActionParaColor1"}},
        {"ToolBarFont", 2, {}},
    };
    return paski;
}

TFormEdytorHTML2::TFormEdytorHTML2(QWidget *parent, const TParametryEdytora &parametry)
    : QDialog(parent), FParametry(parametry)
{
    setObjectName(QStringLiteral("FormEdytorHTML2"));
    // The extra title-bar buttons and the size grip let the dialog be resized like a main window.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    // The editor and the action set must exist before UtworzMenu and UtworzPaski, which look up
    // actions and give the editor its context menu.
    RichViewEdit1 = new TRichViewEdit(this);
    rvActionsResource = new TrvActionsResource(this);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    uklad->setMenuBar(MainMenu1);
    UtworzMenu();
    UtworzPaski(uklad);

    // The ruler is added after the bars, so it sits between them and the text.
    RVRuler1 = new TRVRuler(RichViewEdit1, this);
    uklad->addWidget(RVRuler1);
    uklad->addWidget(RichViewEdit1, 1);

    auto *panel = new QHBoxLayout;
    panel->setContentsMargins(6, 6, 6, 6);
    panel->addStretch();
    ButtonZapisz = new QPushButton(TrvActionsResource::IkonaPolecenia("document-save"), QStringLiteral("Zapisz"), this);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));
    // Zapisz is the default button. Enter in the font boxes is filtered out so that it never
    // reaches this button.
    ButtonZapisz->setDefault(true);
    ButtonZamknij =
        new QPushButton(TrvActionsResource::IkonaPolecenia("window-close"), QStringLiteral("Zamknij (F10)"), this);
    ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
    // With autoDefault off, focus on Zamknij does not make Enter close the window.
    ButtonZamknij->setAutoDefault(false);
    panel->addWidget(ButtonZapisz);
    panel->addWidget(ButtonZamknij);
    uklad->addLayout(panel);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    uklad->addWidget(StatusBar1);

    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormEdytorHTML2::ButtonZapiszClick);
    // Zamknij goes through the reject override, which asks about unsaved changes.
    connect(ButtonZamknij, &QPushButton::clicked, this, &TFormEdytorHTML2::reject);
    // F10 closes the window (through the question about unsaved changes).
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("FormShortCut"));
    // WindowShortcut makes F10 work wherever the focus is inside this window.
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &TFormEdytorHTML2::reject);

    // Modified-state changes enable or disable Zapisz.
    connect(RichViewEdit1->document(), &QTextDocument::modificationChanged, this,
            &TFormEdytorHTML2::RichViewEdit1Change);
    // Both a format change and a caret move refresh the font boxes.
    connect(RichViewEdit1, &QTextEdit::currentCharFormatChanged, this,
            &TFormEdytorHTML2::RichViewEdit1CurTextStyleChanged);
    connect(RichViewEdit1, &QTextEdit::cursorPositionChanged, this,
            &TFormEdytorHTML2::RichViewEdit1CurTextStyleChanged);
    connect(RichViewEdit1, &TRichViewEdit::Pobieranie, this, &TFormEdytorHTML2::RVAControlPanel1Download);
    // Hover hints from the editor go to the status bar; an empty hint clears it.
    connect(RichViewEdit1, &TRichViewEdit::Podpowiedz, this, [this](const QString &tekst) {
        tekst.isEmpty() ? StatusBar1->clearMessage() : StatusBar1->showMessage(tekst);
    });

    // The starting size, wider when this desktop's bars need more room for
    // each row to stand on one line.
    resize(std::max(653, FPaski->SzerokoscJednejLinii()), 438);
    // The window is centred after its size is known.
    WysrodkujOkno(this);

    // Loading comes last, because it refreshes the font boxes and hands the editor to the actions,
    // which all exist by now.
    FormCreate();
}

TWynikEdytora TFormEdytorHTML2::Edytuj(QWidget *wlasciciel, const TParametryEdytora &parametry)
{
    // A fresh window for every document, destroyed when it closes.
    auto okno = std::make_unique<TFormEdytorHTML2>(wlasciciel, parametry);
    // exec blocks until the window closes. The document name is read before the unique_ptr
    // destroys the window.
    okno->exec();
    return {okno->NazwaDokumentu};
}

TWynikEdytora TOtwieraczEdytora::Edytuj(QWidget *wlasciciel, const TParametryEdytora &parametry)
{
    // A thin entry point that delegates to the editor window.
    return TFormEdytorHTML2::Edytuj(wlasciciel, parametry);
}

void TFormEdytorHTML2::UtworzMenu()
{
    // biezace is the menu that receives items. "[" always opens its submenu under the top-level
    // menu, so submenus nest only one level deep.
    for (const auto &[podpis, pozycje] : UkladMenu()) {
        QMenu *menu = MainMenu1->addMenu(podpis);
        QMenu *biezace = menu;
        for (const QString &pozycja : pozycje) {
            if (pozycja == QLatin1String("|"))
                biezace->addSeparator();
            else if (pozycja.startsWith(u'['))
                biezace = menu->addMenu(pozycja.mid(1));
            else if (pozycja == QLatin1String("]"))
                biezace = menu;
            else
                biezace->addAction(rvActionsResource->Akcja(pozycja));
        }
    }
    // Every command also answers to its shortcut while the editor has the focus.
    addActions(rvActionsResource->Akcje());

    // The context menu reuses the same action objects, so their enabled and checked state is
    // shared with the main menu.
    RVAPopupMenu1 = new QMenu(this);
    RVAPopupMenu1->setObjectName(QStringLiteral("RVAPopupMenu1"));
    for (const char *nazwa : {"rvActionCut1", "rvActionCopy1", "rvActionPaste1", "|", "rvActionFonts1",
                              "rvActionParagraph1", "rvActionParaList1", "|", "rvActionInsertHyperlink1",
                              "rvActionItemProperties1", "rvActionTableProperties1"}) {
        if (qstrcmp(nazwa, "|") == 0)
            RVAPopupMenu1->addSeparator();
        else
            RVAPopupMenu1->addAction(rvActionsResource->Akcja(QLatin1String(nazwa)));
    }
    // The editor keeps this pointer in its RVAPopupMenu1 field.
    RichViewEdit1->RVAPopupMenu1 = RVAPopupMenu1;
}

void TFormEdytorHTML2::UtworzPaski(QVBoxLayout *uklad)
{
    // A grid picker menu; the rows and columns picked go to WstawTabele.
    pmFakeDropDown = TSiatkaTabeli::Menu(this, [this](int wiersze, int kolumny) {
        rvActionsResource->WstawTabele(wiersze, kolumny);
    });
    // Three rows of bars; in a window too narrow for a row its bars wrap
    // (a bar never hides buttons behind its extension arrow).
    FPaski = new TUkladPaskow;
    // The bar layout is added to the vertical layout before the ruler and the editor, so the bars
    // sit above them.
    uklad->addLayout(FPaski);
    for (const Pasek &opis : UkladPaskow()) {
        auto *pasek = new QToolBar(this);
        pasek->setObjectName(QLatin1String(opis.Nazwa));
        pasek->setMovable(false);
        pasek->setIconSize(QSize(16, 16));
        for (const QString &nazwa : opis.Akcje) {
            if (nazwa == QLatin1String("|")) {
                pasek->addSeparator();
                continue;
            }
            QAction *akcja = rvActionsResource->Akcja(nazwa);
            pasek->addAction(akcja);
            // widgetForAction yields the button the bar made for the action; anything that is not
            // a QToolButton is skipped.
            auto *przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(akcja));
            if (!przycisk)
                continue;
            przycisk->setObjectName(QStringLiteral("Przycisk_") + nazwa);
            static const QStringList zRozwinieciem{
                QStringLiteral("rvActionInsertTable1"), QStringLiteral("rvActionFontColor1"),
                QStringLiteral("rvActionFontBackColor1"), QStringLiteral("rvActionParaColor1")};
            // Only these four buttons are passed to PodlaczPrzycisk.
            if (zRozwinieciem.contains(nazwa))
                rvActionsResource->PodlaczPrzycisk(przycisk);
            if (nazwa == QLatin1String("rvActionInsertTable1")) {
                // A split button: the main part runs the action, and the arrow opens the grid
                // picker.
                przycisk->setPopupMode(QToolButton::MenuButtonPopup);
                przycisk->setMenu(pmFakeDropDown);
            }
        }
        // Only ToolBarFont receives the two combo boxes.
        if (qstrcmp(opis.Nazwa, "ToolBarFont") == 0) {
            cmbFont = new QFontComboBox(pasek);
            cmbFont->setObjectName(QStringLiteral("cmbFont"));
            cmbFontSize = new QComboBox(pasek);
            cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
            // The size box is editable so that any size can be typed. NoInsert keeps typed text
            // out of the list, and no completer rewrites partial input.
            cmbFontSize->setEditable(true);
            cmbFontSize->setMinimumContentsLength(4);
            // The cast lets one loop treat both boxes alike.
            for (QComboBox *pole : {static_cast<QComboBox *>(cmbFont), cmbFontSize}) {
                pole->setCompleter(nullptr);
                pole->setInsertPolicy(QComboBox::NoInsert);
                pole->setMaxVisibleItems(20);
                // Typed keys reach the box itself (its line edit has the box
                // as focus proxy); a test or a program may also send them to
                // the line edit. Both are watched.
                pole->installEventFilter(this);
                pole->lineEdit()->installEventFilter(this);
                pasek->addWidget(pole);
            }
            cmbFont->setToolTip(QStringLiteral("Czcionka"));
            cmbFont->setStatusTip(QStringLiteral("Zmienia czcionkę zaznaczonego tekstu"));
            cmbFontSize->setToolTip(QStringLiteral("Rozmiar czcionki"));
            cmbFontSize->setStatusTip(QStringLiteral("Zmienia rozmiar czcionki zaznaczonego tekstu"));
            // activated is emitted only for user choices, not when
            // RichViewEdit1CurTextStyleChanged sets the boxes.
            connect(cmbFont, &QComboBox::activated, this, &TFormEdytorHTML2::cmbFontClick);
            connect(cmbFontSize, &QComboBox::activated, this, &TFormEdytorHTML2::cmbFontSizeClick);
        }
        // The row number from the table decides which of the three rows the bar joins.
        FPaski->DodajPasek(pasek, opis.Wiersz);
    }
}

void TFormEdytorHTML2::FormCreate()
{
    // UstawTryb sets SciezkaDokumentu, which everything below depends on.
    UstawTryb();
    // A document of the data folder is never read or written through a
    // symbolic link, neither its own nor one of its folder ("historia/",
    // "biogramy/").
    // The message says why (a link, a named pipe, a file too large, another format).
    const auto nieczytelny = [this](const QString &powod) {
        // FNieczytelny makes a later save ask before overwriting the file that could not be read.
        FNieczytelny = true;
        PokazKomunikat(QStringLiteral("Nie można odczytać pliku: ") + SciezkaDokumentu
                       + (powod.isEmpty() ? QString() : QStringLiteral(" (") + powod + QStringLiteral(")")));
    };
    // The link check runs only when a path exists; a non-empty reason refuses the file.
    const QString dowiazanie =
        SciezkaDokumentu.isEmpty() ? QString() : PowodDowiazaniaWKatalogu(SciezkaDokumentu, FParametry.Katalog);
    if (!dowiazanie.isEmpty()) {
        nieczytelny(dowiazanie);
    } else if (!SciezkaDokumentu.isEmpty()) {
        bool splaszczone = false;
        QString powod;
        // splaszczone reports that nested tables were flattened while loading; the user is then
        // told.
        if (DokumentRVF::Wczytaj(SciezkaDokumentu, RichViewEdit1->document(), &powod, &splaszczone)
            == DokumentRVF::Wynik::Nieczytelny) {
            nieczytelny(powod);
        } else if (splaszczone) {
            PokazKomunikat(TabeleZagniezdzone::Komunikat());
        }
    }
    // Loading is not undoable, and it leaves the document unmodified, so Zapisz starts grey and
    // closing asks nothing.
    RichViewEdit1->document()->clearUndoRedoStacks();
    RichViewEdit1->document()->setModified(false);
    // A reopened document shows its beginning.
    RichViewEdit1->moveCursor(QTextCursor::Start);
    RichViewEdit1->setFocus();
    // The font boxes show the caret's format before the action set receives the editor.
    RichViewEdit1CurTextStyleChanged();
    rvActionsResource->UstawEdytor(RichViewEdit1);
    // Zapisz is set to match the unmodified state.
    RichViewEdit1Change();
}

void TFormEdytorHTML2::UstawTryb()
{
    const TrybEdytora tryb = FParametry.Tryb;
    // plik refers into FParametry, so a newly made name is stored in the parameters.
    QString &plik = FParametry.Plik;
    // In Kontakt mode, a path exists only when there is a file name, and NazwaDokumentu stays
    // unset here.
    if (tryb == TrybEdytora::Kontakt) {
        setWindowTitle(QStringLiteral("Velmora [Edycja danych kontaktowych]"));
        if (JestNazwaPliku(plik))
            SciezkaDokumentu = FParametry.Katalog + plik;
        return;
    }
    // Any other mode gets no path: the editor opens empty and saving is refused.
    if (tryb != TrybEdytora::Biogram && tryb != TrybEdytora::RozdzialHistorii) {
        setWindowTitle(QStringLiteral("Velmora"));
        return;
    }
    const bool biogram = tryb == TrybEdytora::Biogram;
    const QString folder = biogram ? KatalogBiogramow(FParametry.Katalog) : KatalogHistorii(FParametry.Katalog);
    setWindowTitle((biogram ? QStringLiteral("Velmora [Edycja biogramu - ") : QStringLiteral("Velmora [Historia Rodziny - "))
                   + FParametry.Tytul + QStringLiteral("] "));
    // A document whose file is gone (or that never had one) gets a new name;
    // nothing is written before the user saves. Whatever else stands at its
    // place (a named pipe, a folder, a link) keeps the name: loading it
    // says why it is refused, and the entry still names it.
    const QFileInfo stoi(folder + plik);
    // A missing file, or no name at all, gets a GUID name with ".rvf". A dangling link does not
    // "exist" but still keeps its name, because isSymLink is checked separately.
    if (!JestNazwaPliku(plik) || (!stoi.exists() && !stoi.isSymLink()))
        plik = NowyGuid() + QStringLiteral(".rvf");
    SciezkaDokumentu = folder + plik;
    // This name is what Edytuj returns to the caller.
    NazwaDokumentu = plik;
}

bool TFormEdytorHTML2::ButtonZapiszClick()
{
    // With no path there is nowhere to save, in whichever mode.
    if (SciezkaDokumentu.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie można zapisać pliku: ") + SciezkaDokumentu);
        return false;
    }
    // Overwriting a file that failed to load needs an explicit Tak; the last argument is false.
    if (FNieczytelny
        && komunikaty().Pytanie(QStringLiteral("Uwaga"),
                                QStringLiteral("Pliku ") + SciezkaDokumentu
                                    + QStringLiteral(" nie udało się odczytać. Czy zastąpić go bieżącą treścią "
                                                     "(dotychczasowa zawartość pliku zostanie utracona)?"),
                                false)
            != Odpowiedz::Tak)
        return false;
    // Pictures still being fetched are not saved as their stand-ins; when
    // one arrives the document counts as changed again.
    const std::unique_ptr<QTextDocument> bezPobieranych = RichViewEdit1->BezPobieranych();
    // The link check is repeated at save time. A reason found here skips Zapisz and is shown in
    // the message.
    QString powod = PowodDowiazaniaWKatalogu(SciezkaDokumentu, FParametry.Katalog);
    if (!powod.isEmpty()
        || !DokumentRVF::Zapisz(bezPobieranych ? *bezPobieranych : *RichViewEdit1->document(), SciezkaDokumentu,
                                &powod)) {
        PokazKomunikat(QStringLiteral("Nie można zapisać pliku: ") + SciezkaDokumentu + QStringLiteral(" (") + powod
                       + QStringLiteral(")"));
        return false;
    }
    // After a successful save, the unreadable flag is cleared and Zapisz turns grey.
    FNieczytelny = false;
    RichViewEdit1->document()->setModified(false);
    RichViewEdit1Change();
    // The grey "Zapisz" gave its focus away (to "Zamknij", where the next
    // Enter would close the window): typing goes on in the text.
    RichViewEdit1->setFocus();
    return true;
}

bool TFormEdytorHTML2::FormCloseQuery()
{
    // An unmodified document closes at once.
    if (!RichViewEdit1->document()->isModified())
        return true;
    switch (komunikaty().Pytanie(QStringLiteral("Uwaga"),
                                 QStringLiteral("Dane nie zostały zapisane. Czy zapisać zmiany?"), true)) {
    case Odpowiedz::Tak:
        // Tak closes only if the save succeeds; a failed save keeps the window open.
        return ButtonZapiszClick();
    case Odpowiedz::Nie:
        return true;
    // Anuluj, like any unlisted answer, keeps the window open.
    case Odpowiedz::Anuluj:
        break;
    }
    return false;
}

void TFormEdytorHTML2::reject()
{
    // Overriding reject also covers Escape, which QDialog routes to reject.
    if (FormCloseQuery())
        QDialog::reject();
}

void TFormEdytorHTML2::done(int wynik)
{
    // Whatever is still being fetched ends with the window.
    RichViewEdit1->PrzerwijPobieranie();
    // Closing goes on once the downloads have been stopped.
    QDialog::done(wynik);
}

void TFormEdytorHTML2::RichViewEdit1Change()
{
    // Zapisz is enabled exactly while the document is modified.
    ButtonZapisz->setEnabled(RichViewEdit1->document()->isModified());
}

void TFormEdytorHTML2::RichViewEdit1CurTextStyleChanged()
{
    // While the boxes are refilled, cmbFontClick and cmbFontSizeClick return at once.
    FOdswiezanie = true;
    // Resolving against the document's default font shows the family and size the text inherits,
    // not only those set explicitly.
    const QFont czcionka = RichViewEdit1->currentCharFormat().font().resolve(RichViewEdit1->document()->defaultFont());
    const QString nazwa = czcionka.family();
    // MatchFixedString is an exact match that ignores case.
    const int pozycja = cmbFont->findText(nazwa, Qt::MatchFixedString);
    if (pozycja >= 0)
        cmbFont->setCurrentIndex(pozycja);
    // The family is shown even when the list lacks it.
    cmbFont->setEditText(nazwa);
    // Falls back to the standard sizes when the family reports none.
    QList<int> rozmiary = QFontDatabase::pointSizes(nazwa);
    if (rozmiary.isEmpty())
        rozmiary = QFontDatabase::standardSizes();
    cmbFontSize->clear();
    for (int rozmiar : rozmiary)
        cmbFontSize->addItem(QString::number(rozmiar));
    // The shown text is also the current entry when the list has it, so that
    // leaving the box does not "choose" it again (the combo box activates a
    // typed text that differs from its current entry).
    const QString rozmiar = QString::number(qRound(czcionka.pointSizeF()));
    // A size missing from the list gives index -1, which leaves no entry chosen; the typed text is
    // then set below.
    cmbFontSize->setCurrentIndex(cmbFontSize->findText(rozmiar));
    cmbFontSize->setEditText(rozmiar);
    // These are the values the focus-out check compares against.
    FWypelnionaNazwa = cmbFont->currentText();
    FWypelnionyRozmiar = cmbFontSize->currentText();
    FOdswiezanie = false;
}

void TFormEdytorHTML2::Zapiszcz()
{
    QApplication::beep();
    // Pisk lets others observe the beep.
    Q_EMIT Pisk();
}

void TFormEdytorHTML2::cmbFontClick()
{
    if (FOdswiezanie)
        return;
    // A typed name is trimmed and looked up ignoring case. An unknown name beeps and restores the
    // shown values.
    const QString nazwa = cmbFont->currentText().trimmed();
    const int pozycja = cmbFont->findText(nazwa, Qt::MatchFixedString);
    if (pozycja < 0) {
        Zapiszcz();
        RichViewEdit1CurTextStyleChanged();
    } else {
        FOdswiezanie = true;
        // The box is set to the listed item so that the applied name is spelled as in the list:
        // typing "arial" applies "Arial" if the list holds it.
        cmbFont->setCurrentIndex(pozycja);
        FOdswiezanie = false;
        QTextCharFormat wlasciwosci;
        // Only the family is applied, so other properties of a mixed selection stay as they are.
        wlasciwosci.setFontFamilies(QStringList{cmbFont->itemText(pozycja)});
        rvActionsResource->ZastosujCzcionke(wlasciwosci);
        RichViewEdit1CurTextStyleChanged();
    }
    // Focus returns to the text so that typing can go on.
    RichViewEdit1->setFocus();
}

void TFormEdytorHTML2::cmbFontSizeClick()
{
    if (FOdswiezanie)
        return;
    bool liczba = false;
    // Only whole numbers from 1 to 1638 are applied. "12" is used, while "0", "2000" or "12.5"
    // beep. The refill after it restores the shown size.
    const int rozmiar = cmbFontSize->currentText().trimmed().toInt(&liczba);
    if (!liczba || rozmiar < 1 || rozmiar > 1638) {
        Zapiszcz();
    } else {
        QTextCharFormat wlasciwosci;
        wlasciwosci.setFontPointSize(rozmiar);
        rvActionsResource->ZastosujCzcionke(wlasciwosci);
    }
    RichViewEdit1CurTextStyleChanged();
    RichViewEdit1->setFocus();
}

bool TFormEdytorHTML2::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // nazwa is true for the font box or its line edit, and false for the size box.
    const bool nazwa = obiekt == cmbFont || obiekt == cmbFont->lineEdit();
    if (nazwa || obiekt == cmbFontSize || obiekt == cmbFontSize->lineEdit()) {
        const auto obsluz = [this, nazwa] { nazwa ? cmbFontClick() : cmbFontSizeClick(); };
        if (zdarzenie->type() == QEvent::KeyPress) {
            auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
            // Enter runs the box's choice and goes no further: never to the
            // window's default button.
            if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) {
                // Returning true consumes the key.
                klawisz->accept();
                obsluz();
                return true;
            }
        } else if (zdarzenie->type() == QEvent::FocusOut && obiekt->isWidgetType()
                   && !qobject_cast<QLineEdit *>(obiekt)
                   && static_cast<QFocusEvent *>(zdarzenie)->reason() != Qt::PopupFocusReason) {
            // Leaving the box applies a name or size the user typed, never one
            // that was only shown (that would flatten a mixed selection).
            const QString teraz = nazwa ? cmbFont->currentText() : cmbFontSize->currentText();
            if (teraz != (nazwa ? FWypelnionaNazwa : FWypelnionyRozmiar))
                obsluz();
        }
    }
    // All other events go on unchanged.
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TFormEdytorHTML2::RVAControlPanel1Download(const QString &adres)
{
    // An empty address ends the download message.
    if (adres.isEmpty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(QStringLiteral("Downloading ") + adres + QStringLiteral("..."));
}

bool TFormEdytorHTML2::event(QEvent *e)
{
    // Status tips from hovered menu items and buttons arrive here as events; they are shown in
    // this window's own status bar.
    if (e->type() == QEvent::StatusTip) {
        StatusBar1->showMessage(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}
