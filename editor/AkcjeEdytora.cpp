// TrvActionsResource: the editing commands of the document window.
#include "editor/AkcjeEdytora.h"

#include "editor/DialogAkapit.h"
#include "editor/DialogCzcionka.h"
#include "editor/DialogListy.h"
#include "editor/DialogObramowanie.h"
#include "editor/DialogObraz.h"
#include "editor/DialogOdsylacz.h"
#include "editor/DialogSymbol.h"
#include "editor/DialogTabela.h"
#include "editor/DialogWielkoscLiter.h"
#include "editor/DialogWklejSpecjalnie.h"
#include "editor/PaletaKolorow.h"
#include "editor/RichViewEdit.h"
#include "editor/SiatkaTabeli.h"
#include "editor/ZmianaTabeli.h"
#include "store/DokumentRVF.h"
#include "store/Komunikaty.h"
#include "store/Odsylacze.h"
#include "store/TabeleZagniezdzone.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>

#include <memory>

// Registers the icon resources on the first call only: the initializer of the function-local
// static runs once, so later calls do nothing.
static void InicjujIkony()
{
    // The editor library is static: its resources must be registered by hand.
    static const bool zrobione = [] {
        Q_INIT_RESOURCE(ikony);
        return true;
    }();
    // Only silences the unused-variable warning; the flag is never read.
    Q_UNUSED(zrobione);
}

namespace {

// The command's icon shipped with the program (editor/ikony, 16 pixels and
// "@2x" 32 pixels); else the theme's; else the sign drawn here, which
// `pasek` underlines with a colour.
QIcon Ikona(const char *nazwa, const QString &znak, const QColor &pasek = QColor())
{
    // A null name skips both lookups and goes straight to the drawn sign, so a null name with an
    // empty sign gives an empty icon.
    if (nazwa) {
        InicjujIkony();
        const QString plik = QStringLiteral(":/ikony/") + QLatin1String(nazwa);
        // Only the 16-pixel file decides; the "@2x" variant is added beside it for 32 pixels.
        if (QFile::exists(plik + QStringLiteral(".png"))) {
            QIcon ikona;
            ikona.addFile(plik + QStringLiteral(".png"), QSize(16, 16));
            ikona.addFile(plik + QStringLiteral("@2x.png"), QSize(32, 32));
            return ikona;
        }
        // Reached only when no file is shipped under this name: the icon theme is asked for the
        // same name, with the fallback theme set in the constructor.
        const QIcon zMotywu = QIcon::fromTheme(QLatin1String(nazwa));
        if (!zMotywu.isNull())
            return zMotywu;
    }
    if (znak.isEmpty())
        return QIcon();
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    QFont czcionka(QStringLiteral("Sans Serif"));
    // The sign shrinks with its length to fit 16 pixels: one character is drawn at 13 pixels, two
    // (such as "Aa") at 9, three or more (such as "1,5") at 7.
    czcionka.setPixelSize(znak.size() > 2 ? 7 : (znak.size() > 1 ? 9 : 13));
    czcionka.setBold(true);
    p.setFont(czcionka);
    // Drawn in the palette's button-text colour as it is at the moment the icon is made.
    p.setPen(QApplication::palette().color(QPalette::ButtonText));
    // With a colour bar, the sign keeps the top 12 rows and the bar fills rows 12 to 15, 14 pixels
    // wide with a 1-pixel margin on each side.
    if (pasek.isValid()) {
        p.drawText(QRect(0, 0, 16, 12), Qt::AlignCenter, znak);
        p.fillRect(QRect(1, 12, 14, 4), pasek);
    } else {
        p.drawText(obraz.rect(), Qt::AlignCenter, znak);
    }
    return QIcon(obraz);
}

// Selects from `od` to `doPozycji` by anchoring at the first position and moving with KeepAnchor,
// then gives the cursor to the editor so the view shows that selection.
void Zaznacz(TRichViewEdit *e, int od, int doPozycji)
{
    QTextCursor kursor(e->document());
    kursor.setPosition(od);
    kursor.setPosition(doPozycji, QTextCursor::KeepAnchor);
    e->setTextCursor(kursor);
}

// Left-margin step of the two indent commands, in the units of QTextBlockFormat::leftMargin.
constexpr qreal kKrokWciecia = 24;

}  // namespace

// The container is a child of the window it serves, so it goes with that window; FOkno is also the
// parent of every dialog and palette it opens.
TrvActionsResource::TrvActionsResource(QWidget *okno) : QObject(okno), FOkno(okno)
{
    setObjectName(QStringLiteral("rvActionsResource"));
    // When no fallback theme is set, or only "hicolor", Adwaita becomes the fallback; this happens
    // before any icon is built, so every theme lookup in Ikona sees it.
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    // One builder a menu, in the order of TFormEdytorHTML2::UkladMenu, then
    // the commands that only a tool bar shows.
    UtworzEdycje();
    UtworzCzcionke();
    UtworzAkapit();
    UtworzFormat();
    UtworzWstaw();
    UtworzTabele();
    // All builders run before the first refresh, because Odswiez looks actions up by name and uses
    // the result without a null check, so every name it asks for must exist by then.
    UtworzTylkoNaPaskach();

    // Follows keyboard focus: an editor in this same window that gains focus becomes the target of
    // every command, while focus moving elsewhere (a tool bar, a dialog, another window) leaves
    // the last editor in place.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *teraz) {
        auto *edytor = qobject_cast<TRichViewEdit *>(teraz);
        if (edytor && edytor->window() == FOkno->window() && edytor != FEdytor)
            UstawEdytor(edytor);
    });
    // Paste availability depends on the clipboard, which changes without any signal from the
    // editor.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TrvActionsResource::Odswiez);
    // Puts every action into its state at once, before any editor or clipboard signal has arrived.
    Odswiez();
}

// "&Edycja": undo, clipboard, find and replace, character case, select all.
void TrvActionsResource::UtworzEdycje()
{
    // Each Dodaj call gives the object name that Akcja and Odswiez look up, the menu text with its
    // & mnemonic, the shortcut, the status tip, the icon name and the sign drawn when no icon is
    // found.
    Dodaj("rvActionUndo1", QStringLiteral("&Cofnij"), QStringLiteral("Ctrl+Z"), QStringLiteral("Cofa ostatnią zmianę"),
          "edit-undo", QStringLiteral("↶"), [](TRichViewEdit *e) { e->undo(); });
    Dodaj("rvActionRedo1", QStringLiteral("&Ponów"), QStringLiteral("Ctrl+Y"),
          QStringLiteral("Ponawia ostatnio cofniętą zmianę"), "edit-redo", QStringLiteral("↷"),
          [](TRichViewEdit *e) { e->redo(); });
    Dodaj("rvActionCut1", QStringLiteral("Wy&tnij"), QStringLiteral("Ctrl+X"),
          QStringLiteral("Wycina zaznaczenie i umieszcza je w schowku"), "edit-cut", QStringLiteral("✂"),
          [](TRichViewEdit *e) { e->cut(); });
    Dodaj("rvActionCopy1", QStringLiteral("&Kopiuj"), QStringLiteral("Ctrl+C"),
          QStringLiteral("Kopiuje zaznaczenie do schowka"), "edit-copy", QStringLiteral("⧉"),
          [](TRichViewEdit *e) { e->copy(); });
    Dodaj("rvActionPaste1", QStringLiteral("&Wklej"), QStringLiteral("Ctrl+V"),
          QStringLiteral("Wstawia zawartość schowka"), "edit-paste", QStringLiteral("📋"),
          [](TRichViewEdit *e) { e->paste(); });
    Dodaj("rvActionPasteSpecial1", QStringLiteral("Wklej &specjalnie..."), QStringLiteral("Ctrl+Alt+V"),
          QStringLiteral("Wstawia zawartość schowka w wybranej postaci"), "edit-paste-style", QStringLiteral("W"),
          [this](TRichViewEdit *e) {
              const QMimeData *dane = QApplication::clipboard()->mimeData();
              const QList<TRichViewEdit::Rodzaj> rodzaje = TRichViewEdit::DostepneRodzaje(dane);
              // Nothing on the clipboard that the editor can insert: the command ends quietly
              // without opening the dialog.
              if (rodzaje.isEmpty())
                  return;
              // The kinds are read before the dialog; the clipboard data is fetched again once it
              // is accepted.
              TDialogWklejSpecjalnie dialog(rodzaje, FOkno);
              if (dialog.exec() == QDialog::Accepted)
                  e->WstawDane(QApplication::clipboard()->mimeData(), dialog.Rodzaj());
          });
    // Find, Find next and Replace share the Wyszukiwanie member, passed by pointer, so F3 repeats
    // whatever search the last dialog left there.
    Dodaj("rvActionFind1", QStringLiteral("&Znajdź..."), QStringLiteral("Ctrl+F"),
          QStringLiteral("Wyszukuje tekst w dokumencie"), "edit-find", QStringLiteral("🔍"),
          [this](TRichViewEdit *e) { TDialogZnajdz(false, &Wyszukiwanie, e, FOkno).exec(); });
    Dodaj("rvActionFindNext1", QStringLiteral("Znajdź &następny"), QStringLiteral("F3"),
          QStringLiteral("Wyszukuje następne wystąpienie szukanego tekstu"), "go-down-search", QStringLiteral("»"),
          [this](TRichViewEdit *e) {
              // With no search text yet, F3 behaves as Find and opens the dialog rather than
              // searching for nothing.
              if (Wyszukiwanie.Tekst.isEmpty())
                  TDialogZnajdz(false, &Wyszukiwanie, e, FOkno).exec();
              else
                  TDialogZnajdz::ZnajdzNastepny(e, Wyszukiwanie);
          });
    Dodaj("rvActionReplace1", QStringLiteral("Za&mień..."), QStringLiteral("Ctrl+H"),
          QStringLiteral("Wyszukuje tekst i zamienia go na inny"), "edit-find-replace", QStringLiteral("ab"),
          [this](TRichViewEdit *e) { TDialogZnajdz(true, &Wyszukiwanie, e, FOkno).exec(); });
    Dodaj("rvActionCharCase1", QStringLiteral("Zmień wielkość &liter..."), QStringLiteral("Shift+F3"),
          QStringLiteral("Zmienia wielkość liter zaznaczonego tekstu"), "format-text-capitalize", QStringLiteral("Aa"),
          [this](TRichViewEdit *e) {
              TDialogWielkoscLiter dialog(FOkno);
              if (dialog.exec() != QDialog::Accepted)
                  return;
              // The chosen kind is captured by value, so the transform handed to ZmienTekst no
              // longer needs the closed dialog.
              const auto rodzaj = dialog.Wybrany();
              e->ZmienTekst([rodzaj](const QString &tekst) { return TDialogWielkoscLiter::Zamien(tekst, rodzaj); });
          });
    Dodaj("rvActionSelectAll1", QStringLiteral("Z&aznacz wszystko"), QStringLiteral("Ctrl+A"),
          QStringLiteral("Zaznacza cały dokument"), "edit-select-all", QStringLiteral("▣"),
          [](TRichViewEdit *e) { e->selectAll(); });
}

// "&Czcionka": the font dialogs, the character styles, sizes and colours.
void TrvActionsResource::UtworzCzcionke()
{
    // Builds the command for either font dialog; the same body serves the standard and the
    // advanced dialog, which start from the caret's character format and the document's default
    // font.
    const auto dialogCzcionki = [this](bool zaawansowana) {
        return [this, zaawansowana](TRichViewEdit *e) {
            TDialogCzcionka dialog(zaawansowana, e->textCursor().charFormat(), e->document()->defaultFont(), FOkno);
            if (dialog.exec() == QDialog::Accepted)
                e->ZmienZnaki(dialog.Zmiana());
        };
    };
    Dodaj("rvActionFonts1", QStringLiteral("&Czcionka...") + QStringLiteral(" (Standard)"), QStringLiteral("Ctrl+D"),
          QStringLiteral("Zmienia czcionkę zaznaczonego tekstu"), "gtk-select-font", QStringLiteral("F"),
          dialogCzcionki(false));
    Dodaj("rvActionFontEx1", QStringLiteral("Czc&ionka...") + QStringLiteral(" (Advanced)"), QString(),
          QStringLiteral("Zmienia czcionkę, odstępy między znakami i efekty zaznaczonego tekstu"), nullptr,
          QStringLiteral("F+"), dialogCzcionki(true));
    // Builds an on/off character command and records its reader in FCechyZnakow, so that Odswiez
    // can tick the action from the caret's format on each refresh; `czytaj` tests a format for the
    // property and `ustaw` writes it on or off.
    const auto przelacz = [this](const char *nazwa, const QString &podpis, const QString &skrot,
                                 const QString &podpowiedz, const char *ikona, const QString &znak,
                                 const std::function<bool(const QTextCharFormat &)> &czytaj,
                                 const std::function<void(QTextCharFormat &, bool)> &ustaw) {
        QAction *akcja = Dodaj(nazwa, podpis, skrot, podpowiedz, ikona, znak, [czytaj, ustaw](TRichViewEdit *e) {
            // The first selected character decides, whatever the direction of the selection.
            const bool wlacz = !czytaj(e->FormatZaznaczenia());
            // One value for every selected character: a selection that starts bold becomes plain
            // throughout, one that starts plain becomes bold throughout.
            e->ZmienZnaki([&](QTextCharFormat &f) { ustaw(f, wlacz); });
        }, true);
        FCechyZnakow.append({akcja, czytaj});
    };
    // Bold counts from DemiBold upwards, so semi-bold text shows as bold and a click then sets it
    // to Normal, not to Bold.
    przelacz("rvActionFontBold1", QStringLiteral("&Pogrubienie"), QStringLiteral("Ctrl+B"),
             QStringLiteral("Pogrubia zaznaczony tekst"), "format-text-bold", QStringLiteral("B"),
             [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::DemiBold; },
             [](QTextCharFormat &f, bool w) { f.setFontWeight(w ? QFont::Bold : QFont::Normal); });
    przelacz("rvActionFontItalic1", QStringLiteral("&Kursywa"), QStringLiteral("Ctrl+I"),
             QStringLiteral("Pochyla zaznaczony tekst"), "format-text-italic", QStringLiteral("I"),
             [](const QTextCharFormat &f) { return f.fontItalic(); },
             [](QTextCharFormat &f, bool w) { f.setFontItalic(w); });
    przelacz("rvActionFontUnderline1", QStringLiteral("Po&dkreślenie"), QStringLiteral("Ctrl+U"),
             QStringLiteral("Podkreśla zaznaczony tekst"), "format-text-underline", QStringLiteral("U"),
             [](const QTextCharFormat &f) { return f.fontUnderline(); },
             [](QTextCharFormat &f, bool w) { f.setFontUnderline(w); });
    przelacz("rvActionFontStrikeout1", QStringLiteral("P&rzekreślenie"), QString(),
             QStringLiteral("Przekreśla zaznaczony tekst"), "format-text-strikethrough", QStringLiteral("S"),
             [](const QTextCharFormat &f) { return f.fontStrikeOut(); },
             [](QTextCharFormat &f, bool w) { f.setFontStrikeOut(w); });
    // A display capitalization: the stored characters keep their case, and switching it off sets
    // MixedCase.
    przelacz("rvActionFontAllCaps1", QStringLiteral("&Wersaliki"), QStringLiteral("Ctrl+Shift+A"),
             QStringLiteral("Pokazuje zaznaczony tekst wielkimi literami"), "format-text-uppercase", QStringLiteral("AA"),
             [](const QTextCharFormat &f) { return f.fontCapitalization() == QFont::AllUppercase; },
             [](QTextCharFormat &f, bool w) { f.setFontCapitalization(w ? QFont::AllUppercase : QFont::MixedCase); });
    przelacz("rvActionFontOverline1", QStringLiteral("&Nadkreślenie"), QString(),
             QStringLiteral("Rysuje linię nad zaznaczonym tekstem"), "nadkreslenie", QStringLiteral("Ō"),
             [](const QTextCharFormat &f) { return f.fontOverline(); },
             [](QTextCharFormat &f, bool w) { f.setFontOverline(w); });
    // Shrink and grow step through the list of typical sizes in ZmienRozmiar; the one-point
    // commands below add or take away exactly one point.
    Dodaj("rvActionFontShrink1", QStringLiteral("Z&mniejsz czcionkę"), QStringLiteral("Ctrl+Shift+<"),
          QStringLiteral("Zmniejsza czcionkę do poprzedniego typowego rozmiaru"), "format-font-size-less", QStringLiteral("A-"),
          [this](TRichViewEdit *e) { ZmienRozmiar(e, -1, false); });
    Dodaj("rvActionFontGrow1", QStringLiteral("&Zwiększ czcionkę"), QStringLiteral("Ctrl+Shift+>"),
          QStringLiteral("Zwiększa czcionkę do następnego typowego rozmiaru"), "format-font-size-more", QStringLiteral("A+"),
          [this](TRichViewEdit *e) { ZmienRozmiar(e, 1, false); });
    Dodaj("rvActionFontShrinkOnePoint1", QStringLiteral("Zmniejsz o &1 punkt"), QStringLiteral("Ctrl+["),
          QStringLiteral("Zmniejsza czcionkę o jeden punkt"), "font-size-down", QStringLiteral("a-"),
          [this](TRichViewEdit *e) { ZmienRozmiar(e, -1, true); });
    Dodaj("rvActionFontGrowOnePoint1", QStringLiteral("Zwiększ o 1 p&unkt"), QStringLiteral("Ctrl+]"),
          QStringLiteral("Zwiększa czcionkę o jeden punkt"), "font-size-up", QStringLiteral("a+"),
          [this](TRichViewEdit *e) { ZmienRozmiar(e, 1, true); });
    // Colour commands open the palette at the current colour of the given property of the caret's
    // characters; `automatyczny` is passed on to WybierzKolor with it, and the callback applies
    // the picked colour to the selection.
    const auto kolorZnakow = [this](QTextFormat::Property wlasciwosc, const QString &automatyczny) -> Polecenie {
        return [this, wlasciwosc, automatyczny](TRichViewEdit *e) {
            OtworzPalete(KolorFormatu(e->textCursor().charFormat(), wlasciwosc), automatyczny,
                  [e, wlasciwosc](const QColor &kolor) {
                      e->ZmienZnaki([&](QTextCharFormat &z) { UstawKolorFormatu(z, wlasciwosc, kolor); });
                  });
        };
    };
    Dodaj("rvActionFontColor1", QStringLiteral("&Kolor tekstu..."), QString(),
          QStringLiteral("Zmienia kolor zaznaczonego tekstu"), "format-text-color", QString(),
          kolorZnakow(QTextFormat::ForegroundBrush, QStringLiteral("Automatyczny")));
    Dodaj("rvActionFontBackColor1", QStringLiteral("Kolor &tła tekstu..."), QString(),
          QStringLiteral("Zmienia kolor tła zaznaczonego tekstu"), "kolor-tla-tekstu", QString(),
          kolorZnakow(QTextFormat::BackgroundBrush, QStringLiteral("Brak")));
}

// "&Akapit": paragraph dialog and border, alignment, lists, word wrap,
// indents, line spacing and background.
void TrvActionsResource::UtworzAkapit()
{
    // The dialog starts from the caret's block format, and its change goes to ZmienAkapity.
    Dodaj("rvActionParagraph1", QStringLiteral("&Akapit..."), QString(),
          QStringLiteral("Zmienia wyrównanie, wcięcia i odstępy akapitu"), nullptr, QStringLiteral("¶"),
          [this](TRichViewEdit *e) {
              TDialogAkapit dialog(e->textCursor().blockFormat(), FOkno);
              if (dialog.exec() == QDialog::Accepted)
                  e->ZmienAkapity(dialog.Zmiana());
          });
    Dodaj("rvActionParaBorder1", QStringLiteral("&Obramowanie akapitu..."), QString(),
          QStringLiteral("Otacza zaznaczone akapity ramką"), "format-border-style", QStringLiteral("▭"),
          [this](TRichViewEdit *e) { ObramowanieAkapitu(e); });
    // The group makes the four alignment actions exclusive: ticking one unticks the others.
    FWyrownanie = new QActionGroup(this);
    const auto wyrownaj = [](Qt::Alignment wyrownanie) {
        return [wyrownanie](TRichViewEdit *e) {
            e->ZmienAkapity([wyrownanie](QTextBlockFormat &f) { f.setAlignment(wyrownanie); });
        };
    };
    FWyrownanie->addAction(Dodaj("rvActionAlignLeft1", QStringLiteral("Wyrównaj do &lewej"), QStringLiteral("Ctrl+L"),
                                 QStringLiteral("Wyrównuje akapit do lewego marginesu"), "format-justify-left",
                                 QStringLiteral("≡"), wyrownaj(Qt::AlignLeft), true));
    FWyrownanie->addAction(Dodaj("rvActionAlignCenter1", QStringLiteral("&Wyśrodkuj"), QStringLiteral("Ctrl+E"),
                                 QStringLiteral("Wyśrodkowuje akapit"), "format-justify-center", QStringLiteral("≡"),
                                 wyrownaj(Qt::AlignHCenter), true));
    FWyrownanie->addAction(Dodaj("rvActionAlignRight1", QStringLiteral("Wyrównaj do &prawej"),
                                 QStringLiteral("Ctrl+R"), QStringLiteral("Wyrównuje akapit do prawego marginesu"),
                                 "format-justify-right", QStringLiteral("≡"), wyrownaj(Qt::AlignRight), true));
    FWyrownanie->addAction(Dodaj("rvActionAlignJustify1", QStringLiteral("Wy&justuj"), QStringLiteral("Ctrl+J"),
                                 QStringLiteral("Wyrównuje akapit do obu marginesów"), "format-justify-fill",
                                 QStringLiteral("≡"), wyrownaj(Qt::AlignJustify), true));
    Dodaj("rvActionParaList1", QStringLiteral("Punktory i &numeracja..."), QString(),
          QStringLiteral("Zmienia punktory lub numerację akapitów"), nullptr, QStringLiteral("☰"),
          [this](TRichViewEdit *e) {
              // Outside a list the dialog starts from an empty list format, whose style is
              // ListStyleUndefined.
              const QTextList *lista = e->textCursor().currentList();
              TDialogListy dialog(lista ? lista->format() : QTextListFormat(), FOkno);
              if (dialog.exec() == QDialog::Accepted)
                  UstawListe(e, dialog.Format());
          });
    // Toggles one list style: in a list of that style the format stays empty (style undefined),
    // which UstawListe takes as removing the list; otherwise it becomes a one-level list of that
    // style, so Bullets in a numbered list turns it into bullets.
    const auto przelaczListe = [this](QTextListFormat::Style styl) {
        return [this, styl](TRichViewEdit *e) {
            const QTextList *lista = e->textCursor().currentList();
            QTextListFormat format;
            if (!lista || lista->format().style() != styl) {
                format.setStyle(styl);
                format.setIndent(1);
            }
            UstawListe(e, format);
        };
    };
    Dodaj("rvActionParaBullets1", QStringLiteral("P&unktory"), QStringLiteral("Ctrl+Shift+L"),
          QStringLiteral("Zamienia akapity w listę punktowaną"), "format-list-unordered", QStringLiteral("•"),
          przelaczListe(QTextListFormat::ListDisc), true);
    Dodaj("rvActionParaNumbering1", QStringLiteral("Nu&meracja"), QString(),
          QStringLiteral("Zamienia akapity w listę numerowaną"), "format-list-ordered", QStringLiteral("1."),
          przelaczListe(QTextListFormat::ListDecimal), true);
    // Lines longer than the window wrap, or run on with a scroll bar. A view
    // setting: the document file has no place for a paragraph that never wraps.
    Dodaj("rvActionWordWrap1", QStringLiteral("&Zawijanie wierszy"), QString(),
          QStringLiteral("Zawija wiersze do szerokości okna albo pokazuje je w całości z przewijaniem"), nullptr,
          QStringLiteral("↵"),
          [](TRichViewEdit *e) {
              // Toggles between no wrap and wrapping at the widget's width; any other wrap mode
              // counts as wrapping and switches to NoWrap.
              e->setLineWrapMode(e->lineWrapMode() == QTextEdit::NoWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
          },
          true);
    const auto wciecie = [](qreal krok) {
        return [krok](TRichViewEdit *e) {
            // The margin never goes below zero: a margin of 10 decreased by 24 gives 0, not -14.
            e->ZmienAkapity([krok](QTextBlockFormat &f) { f.setLeftMargin(std::max<qreal>(0, f.leftMargin() + krok)); });
        };
    };
    Dodaj("rvActionIndentDec1", QStringLiteral("Zmniejsz w&cięcie"), QStringLiteral("Ctrl+Shift+M"),
          QStringLiteral("Przesuwa akapit w lewo"), "format-indent-less", QStringLiteral("⇤"), wciecie(-kKrokWciecia));
    Dodaj("rvActionIndentInc1", QStringLiteral("Zwiększ wc&ięcie"), QStringLiteral("Ctrl+M"),
          QStringLiteral("Przesuwa akapit w prawo"), "format-indent-more", QStringLiteral("⇥"), wciecie(kKrokWciecia));
    // Line height as a percentage of the normal height: 100 is single, 150 one and a half, 200
    // double.
    const auto interlinia = [](int procent) {
        return [procent](TRichViewEdit *e) {
            e->ZmienAkapity(
                [procent](QTextBlockFormat &f) { f.setLineHeight(procent, QTextBlockFormat::ProportionalHeight); });
        };
    };
    Dodaj("rvActionLineSpacing1001", QStringLiteral("Interlinia &1"), QStringLiteral("Ctrl+1"),
          QStringLiteral("Pojedyncze odstępy między wierszami"), "format-line-spacing-normal", QStringLiteral("1"), interlinia(100));
    Dodaj("rvActionLineSpacing1501", QStringLiteral("Interlinia 1,&5"), QStringLiteral("Ctrl+5"),
          QStringLiteral("Półtora odstępu między wierszami"), nullptr, QStringLiteral("1,5"), interlinia(150));
    Dodaj("rvActionLineSpacing2001", QStringLiteral("Interlinia &2"), QStringLiteral("Ctrl+2"),
          QStringLiteral("Podwójne odstępy między wierszami"), "format-line-spacing-double", QStringLiteral("2"), interlinia(200));
    Dodaj("rvActionParaColor1", QStringLiteral("Kolor tła a&kapitu..."), QString(),
          QStringLiteral("Zmienia kolor tła zaznaczonych akapitów"), "kolor-tla-akapitu", QString(),
          [this](TRichViewEdit *e) {
              // The palette starts at the caret paragraph's background colour, but the chosen
              // colour is set on every paragraph ZmienAkapity covers.
              OtworzPalete(KolorFormatu(e->textCursor().blockFormat(), QTextFormat::BackgroundBrush), QStringLiteral("Brak"),
                    [e](const QColor &kolor) {
                        e->ZmienAkapity([&](QTextBlockFormat &z) {
                            UstawKolorFormatu(z, QTextFormat::BackgroundBrush, kolor);
                        });
                    });
          });
}

// "F&ormat": fill colour and the properties of the object at the caret.
void TrvActionsResource::UtworzFormat()
{
    Dodaj("rvActionColor1", QStringLiteral("Kolor &wypełnienia..."), QString(),
          QStringLiteral("Zmienia kolor tła zaznaczonych komórek tabeli albo całego dokumentu"), "format-fill-color",
          QString(),
          [this](TRichViewEdit *e) {
              // Inside a table the command colours cells; outside one it colours the document's
              // root frame, the background of the whole document.
              QTextTable *tabela = e->Tabela();
              const QTextFormat obecny = tabela ? QTextFormat(tabela->cellAt(e->textCursor()).format())
                                                : QTextFormat(e->document()->rootFrame()->frameFormat());
              OtworzPalete(KolorFormatu(obecny, QTextFormat::BackgroundBrush), QStringLiteral("Brak"),
                    [this, e, tabela](const QColor &kolor) {
                        // The table pointer was taken before the palette opened; ZmienKomorki asks
                        // the editor for the table again and does nothing when there is none.
                        if (tabela) {
                            ZmienKomorki(e, [&](QTextTableCellFormat &f) {
                                UstawKolorFormatu(f, QTextFormat::BackgroundBrush, kolor);
                            });
                            return;
                        }
                        QTextFrame *dokument = e->document()->rootFrame();
                        QTextFrameFormat f = dokument->frameFormat();
                        UstawKolorFormatu(f, QTextFormat::BackgroundBrush, kolor);
                        // The frame format is a copy: only setting it back on the root frame makes
                        // the new colour take effect.
                        dokument->setFrameFormat(f);
                    });
          });
    Dodaj("rvActionItemProperties1", QStringLiteral("Właściwości &obiektu..."), QString(),
          QStringLiteral("Zmienia rozmiar obrazu albo właściwości tabeli przy kursorze"), "document-properties", QStringLiteral("⚙"),
          [this](TRichViewEdit *e) {
              QTextCursor znak;
              // `znak` is filled by ObrazPrzyKursorze and later receives the changed image format
              // through setCharFormat.
              QTextImageFormat obraz = e->ObrazPrzyKursorze(&znak);
              if (obraz.name().isEmpty()) {
                  // The object at the caret is the table it stands in.
                  if (e->Tabela())
                      Akcja(QStringLiteral("rvActionTableProperties1"))->trigger();
                  return;
              }
              // The dialog gets the picture's set width and height (0 when not set) and the
              // natural size of the image stored in the document.
              TDialogObraz dialog(int(obraz.width()), int(obraz.height()),
                                  DokumentRVF::Obraz(*e->document(), obraz.name()).size(), FOkno);
              if (dialog.exec() != QDialog::Accepted)
                  return;
              // A value of 0 or less clears that dimension instead of setting it, so width 200
              // with height 0 keeps the width and leaves the height unset.
              for (auto [wlasciwosc, wartosc] : {std::pair{QTextFormat::ImageWidth, dialog.Szerokosc()},
                                                 std::pair{QTextFormat::ImageHeight, dialog.Wysokosc()}}) {
                  if (wartosc > 0)
                      obraz.setProperty(wlasciwosc, qreal(wartosc));
                  else
                      obraz.clearProperty(wlasciwosc);
              }
              znak.setCharFormat(obraz);
          });
}

// "W&staw": picture, horizontal line, hyperlink, symbol.
void TrvActionsResource::UtworzWstaw()
{
    Dodaj("rvActionInsertPicture1", QStringLiteral("&Obraz..."), QString(),
          QStringLiteral("Wstawia obraz z pliku"), "insert-image", QStringLiteral("▨"), [this](TRichViewEdit *e) {
              // The filter's first entry lists common picture suffixes; a cancelled dialog gives
              // an empty name and nothing is inserted.
              const QString plik = QFileDialog::getOpenFileName(
                  FOkno, QStringLiteral("Wstaw obraz"), QString(),
                  QStringLiteral("Obrazy (*.jpg *.jpeg *.png *.gif *.bmp);;Wszystkie pliki (*)"));
              if (!plik.isEmpty())
                  e->WstawObraz(plik);
          });
    Dodaj("rvActionInsertHLine1", QStringLiteral("&Linia pozioma"), QString(),
          QStringLiteral("Wstawia linię poziomą"), "insert-horizontal-rule", QStringLiteral("—"), [](TRichViewEdit *e) {
              // Inserts two blocks in one undo step: one carrying a full-width trailing ruler,
              // then one with the caret paragraph's format, so typing goes on in an ordinary
              // paragraph below the line.
              QTextCursor kursor = e->textCursor();
              kursor.beginEditBlock();
              QTextBlockFormat zwykly = kursor.blockFormat();
              // Cleared from the copy, so a caret already in a ruler paragraph does not turn the
              // next paragraph into a ruler too.
              zwykly.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
              QTextBlockFormat linia;
              linia.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                                QTextLength(QTextLength::PercentageLength, 100));
              kursor.insertBlock(linia);
              kursor.insertBlock(zwykly);
              kursor.endEditBlock();
              e->setTextCursor(kursor);
          });
    Dodaj("rvActionInsertHyperlink1", QStringLiteral("O&dsyłacz..."), QStringLiteral("Ctrl+K"),
          QStringLiteral("Wstawia odsyłacz lub zmienia odsyłacz przy kursorze"), "insert-link", QStringLiteral("🔗"),
          [this](TRichViewEdit *e) { EdytujOdsylacz(e); });
    Dodaj("rvActionInsertSymbol1", QStringLiteral("&Symbol..."), QString(),
          QStringLiteral("Wstawia znak, którego nie ma na klawiaturze"), "format-text-symbol", QStringLiteral("Ω"),
          [this](TRichViewEdit *e) {
              // The dialog shows the caret's font, its unset attributes taken from the document's
              // default font; the symbol gets the caret's format with only the family the dialog
              // chose, so a symbol font applies to that one character.
              const QTextCharFormat format = e->textCursor().charFormat();
              TDialogSymbol dialog(format.font().resolve(e->document()->defaultFont()), FOkno);
              if (dialog.exec() != QDialog::Accepted || dialog.Znak().isEmpty())
                  return;
              QTextCharFormat znak = format;
              znak.setFontFamilies(QStringList{dialog.Czcionka()});
              e->textCursor().insertText(dialog.Znak(), znak);
          });
}

// "&Tabela": inserting a table, its rows and columns, selecting, cell
// alignment and borders, merging and splitting, grid lines, properties.
void TrvActionsResource::UtworzTabele()
{
    Dodaj("rvActionInsertTable1", QStringLiteral("&Wstaw tabelę..."), QString(),
          QStringLiteral("Wstawia tabelę o wybranej liczbie wierszy i kolumn"), "insert-table", QStringLiteral("▦"),
          [this](TRichViewEdit *e) {
              // Under the tool button that asked, else under the caret.
              QToolButton *przycisk = FWywolujacy;
              // Cleared at once, so a later trigger from the menu or a shortcut does not reuse a
              // button pressed earlier.
              FWywolujacy = nullptr;
              // The grid menu is owned here and deleted when exec returns; a chosen size goes to
              // WstawTabele, which works on FEdytor.
              std::unique_ptr<QMenu> siatka(
                  TSiatkaTabeli::Menu(FOkno, [this](int wiersze, int kolumny) { WstawTabele(wiersze, kolumny); }));
              siatka->exec(przycisk ? przycisk->mapToGlobal(QPoint(0, przycisk->height()))
                                    : e->viewport()->mapToGlobal(e->cursorRect().bottomLeft()));
          });
    // Columns are inserted before an index: on the left it is the caret cell's own column, on the
    // right the column after its span, so a cell in column 2 spanning 2 gives 2 and 4.
    const auto wstawKolumne = [](bool zPrawej) {
        return [zPrawej](TRichViewEdit *e) {
            const QTextTableCell komorka = e->Tabela()->cellAt(e->textCursor());
            const int przed = komorka.column() + (zPrawej ? komorka.columnSpan() : 0);
            // ZmianaTabeli reports false when it refuses a change, and Odmow then shows its
            // message.
            Odmow(ZmianaTabeli::WstawKolumny(e->Tabela(), przed, 1));
        };
    };
    const auto wstawWiersz = [](bool ponizej) {
        return [ponizej](TRichViewEdit *e) {
            const QTextTableCell komorka = e->Tabela()->cellAt(e->textCursor());
            // Rows follow the same rule: below a cell in row 3 spanning 2, the new row goes before
            // row 5.
            const int przed = komorka.row() + (ponizej ? komorka.rowSpan() : 0);
            Odmow(ZmianaTabeli::WstawWiersze(e->Tabela(), przed, 1));
        };
    };
    Dodaj("rvActionTableInsertColLeft1", QStringLiteral("Wstaw kolumnę z &lewej"), QString(),
          QStringLiteral("Wstawia kolumnę na lewo od bieżącej"), "edit-table-insert-column-left", QStringLiteral("◧"), wstawKolumne(false));
    Dodaj("rvActionTableInsertColRight1", QStringLiteral("Wstaw kolumnę z &prawej"), QString(),
          QStringLiteral("Wstawia kolumnę na prawo od bieżącej"), "edit-table-insert-column-right", QStringLiteral("◨"), wstawKolumne(true));
    Dodaj("rvActionTableInsertRowsAbove1", QStringLiteral("Wstaw wiersz p&owyżej"), QString(),
          QStringLiteral("Wstawia wiersz nad bieżącym"), "edit-table-insert-row-above", QStringLiteral("⬒"), wstawWiersz(false));
    Dodaj("rvActionTableInsertRowsBelow1", QStringLiteral("Wstaw wiersz poni&żej"), QString(),
          QStringLiteral("Wstawia wiersz pod bieżącym"), "edit-table-insert-row-below", QStringLiteral("⬓"), wstawWiersz(true));
    Dodaj("rvActionTableDeleteRows1", QStringLiteral("Usuń wie&rsze"), QString(),
          QStringLiteral("Usuwa zaznaczone wiersze tabeli"), "edit-table-delete-row", QStringLiteral("-W"),
          [this](TRichViewEdit *e) { UsunWierszeLubKolumny(e, true); });
    Dodaj("rvActionTableDeleteCols1", QStringLiteral("Usuń kol&umny"), QString(),
          QStringLiteral("Usuwa zaznaczone kolumny tabeli"), "edit-table-delete-column", QStringLiteral("-K"),
          [this](TRichViewEdit *e) { UsunWierszeLubKolumny(e, false); });
    Dodaj("rvActionTableDeleteTable1", QStringLiteral("Usuń &tabelę"), QString(), QStringLiteral("Usuwa całą tabelę"),
          "delete_table", QStringLiteral("-T"), [](TRichViewEdit *e) {
              // Every table command assumes a table at the caret: Odswiez disables them all when
              // Tabela() gives none, and a disabled action does not trigger.
              QTextTable *tabela = e->Tabela();
              QTextCursor kursor(e->document());
              // Selects from one position before the table's first cell to one after its last,
              // taking the table's frame with its cells.
              kursor.setPosition(tabela->firstPosition() - 1);
              kursor.setPosition(tabela->lastPosition() + 1, QTextCursor::KeepAnchor);
              kursor.removeSelectedText();
              e->setTextCursor(kursor);
          });
    Dodaj("rvActionTableSelectTable1", QStringLiteral("&Tabelę"), QString(), QStringLiteral("Zaznacza całą tabelę"),
          nullptr, QStringLiteral("▦"), [](TRichViewEdit *e) {
              Zaznacz(e, e->Tabela()->firstPosition(), e->Tabela()->lastPosition());
          });
    Dodaj("rvActionTableSelectCols1", QStringLiteral("&Kolumny"), QString(),
          QStringLiteral("Zaznacza kolumny, w których są zaznaczone komórki"), nullptr, QStringLiteral("▥"),
          [](TRichViewEdit *e) {
              QTextTable *tabela = e->Tabela();
              const QList<QTextTableCell> komorki = TRichViewEdit::WybraneKomorki(e->textCursor(), tabela);
              // From row 0 of the first selected cell's column to the last row of the last
              // selected cell's final column: cells in columns 1 and 2, the second spanning 2,
              // select columns 1 to 3.
              const int od = komorki.first().column();
              const int doKolumny = komorki.last().column() + komorki.last().columnSpan() - 1;
              Zaznacz(e, tabela->cellAt(0, od).firstPosition(), tabela->cellAt(tabela->rows() - 1, doKolumny).lastPosition());
          });
    Dodaj("rvActionTableSelectRows1", QStringLiteral("&Wiersze"), QString(),
          QStringLiteral("Zaznacza wiersze, w których są zaznaczone komórki"), nullptr, QStringLiteral("▤"),
          [](TRichViewEdit *e) {
              QTextTable *tabela = e->Tabela();
              const QList<QTextTableCell> komorki = TRichViewEdit::WybraneKomorki(e->textCursor(), tabela);
              // Rows work the same way: cells in rows 0 and 2, the second spanning 3, select rows
              // 0 to 4 across every column.
              const int od = komorki.first().row();
              const int doWiersza = komorki.last().row() + komorki.last().rowSpan() - 1;
              Zaznacz(e, tabela->cellAt(od, 0).firstPosition(), tabela->cellAt(doWiersza, tabela->columns() - 1).lastPosition());
          });
    Dodaj("rvActionTableSelectCell1", QStringLiteral("K&omórkę"), QString(),
          QStringLiteral("Zaznacza zawartość bieżącej komórki"), nullptr, QStringLiteral("□"), [](TRichViewEdit *e) {
              const QTextTableCell komorka = e->Tabela()->cellAt(e->textCursor());
              Zaznacz(e, komorka.firstPosition(), komorka.lastPosition());
          });
    UtworzKomorkiTabeli();
    Dodaj("rvActionTableSplitCells1", QStringLiteral("Podziel &komórki"), QString(),
          QStringLiteral("Dzieli scaloną komórkę z powrotem na pojedyncze komórki"), "edit-table-cell-split", QStringLiteral("⊞"),
          [](TRichViewEdit *e) {
              const QTextTableCell komorka = e->Tabela()->cellAt(e->textCursor());
              const int wiersz = komorka.row();
              const int kolumna = komorka.column();
              // Only a merged cell, spanning more than one row or column, is split; a plain cell
              // is left alone, and Odswiez keeps the action disabled for it.
              if (komorka.rowSpan() > 1 || komorka.columnSpan() > 1)
                  Odmow(ZmianaTabeli::Podziel(e->Tabela(), wiersz, kolumna));
          });
    Dodaj("rvActionTableMergeCells1", QStringLiteral("&Scal komórki"), QString(),
          QStringLiteral("Scala zaznaczone komórki w jedną"), "edit-table-cell-merge", QStringLiteral("⊟"),
          [](TRichViewEdit *e) {
              int wiersz = 0, wierszy = 0, kolumna = 0, kolumn = 0;
              e->textCursor().selectedTableCells(&wiersz, &wierszy, &kolumna, &kolumn);
              // selectedTableCells gives -1 for the first row when the selection is not a
              // rectangle of cells, and then nothing is merged.
              if (wiersz < 0)
                  return;
              // A rectangle of one cell has nothing to merge.
              const QTextTableCell jedna = e->Tabela()->cellAt(wiersz, kolumna);
              // A cell already spanning 2 rows and 1 column, selected alone, reports 2 rows and 1
              // column and is left as it is.
              if (jedna.rowSpan() >= wierszy && jedna.columnSpan() >= kolumn)
                  return;
              Odmow(ZmianaTabeli::Scal(e->Tabela(), wiersz, kolumna, wierszy, kolumn));
          });
    Dodaj("rvActionTableGrid1", QStringLiteral("Pokaż lin&ie siatki"), QString(),
          QStringLiteral("Pokazuje kropkowane linie tabel bez obramowania (nie są drukowane ani publikowane)"),
          "grid-rectangular", QStringLiteral("#"), [](TRichViewEdit *e) { e->UstawSiatke(!e->PokazSiatke()); }, true);
    Dodaj("rvActionTableProperties1", QStringLiteral("Właściwości ta&beli..."), QString(),
          QStringLiteral("Zmienia szerokość, obramowanie i odstępy tabeli"), nullptr, QStringLiteral("▦"),
          [this](TRichViewEdit *e) {
              TDialogTabela dialog(e->Tabela()->format(), FOkno);
              if (dialog.exec() == QDialog::Accepted)
                  e->Tabela()->setFormat(dialog.Format());
          });
}

// "&Tabela", its submenus "Wyrów&naj komórki" and "Obra&mowanie komórek".
void TrvActionsResource::UtworzKomorkiTabeli()
{
    // -1 removes the cell's own vertical alignment so the default applies; any other value is cast
    // to QTextCharFormat's vertical alignment.
    const auto wyrownajKomorki = [this](int wyrownanie) {
        return [this, wyrownanie](TRichViewEdit *e) {
            ZmienKomorki(e, [wyrownanie](QTextTableCellFormat &f) {
                if (wyrownanie < 0)
                    f.clearProperty(QTextFormat::TextVerticalAlignment);
                else
                    f.setVerticalAlignment(QTextCharFormat::VerticalAlignment(wyrownanie));
            });
        };
    };
    Dodaj("rvActionTableCellVAlignTop1", QStringLiteral("Do &góry"), QString(),
          QStringLiteral("Wyrównuje zawartość komórek do górnej krawędzi"), "format-align-vertical-top", QStringLiteral("⊤"),
          wyrownajKomorki(QTextCharFormat::AlignTop));
    Dodaj("rvActionTableCellVAlignMiddle1", QStringLiteral("Do ś&rodka"), QString(),
          QStringLiteral("Wyśrodkowuje zawartość komórek w pionie"), "format-align-vertical-center", QStringLiteral("≡"),
          wyrownajKomorki(QTextCharFormat::AlignMiddle));
    Dodaj("rvActionTableCellVAlignBottom1", QStringLiteral("Do &dołu"), QString(),
          QStringLiteral("Wyrównuje zawartość komórek do dolnej krawędzi"), "format-align-vertical-bottom", QStringLiteral("⊥"),
          wyrownajKomorki(QTextCharFormat::AlignBottom));
    Dodaj("rvActionTableCellVAlignDefault1", QStringLiteral("Do&myślnie"), QString(),
          QStringLiteral("Przywraca domyślne wyrównanie zawartości komórek"), nullptr, QStringLiteral("·"),
          wyrownajKomorki(-1));
    // Cell borders: one side on or off for the chosen cells, or all four.
    const auto krawedz = [this](QList<QTextFormat::Property> boki, int stan) {
        return [this, boki, stan](TRichViewEdit *e) {
            // `stan` 1 or 0 sets every listed side on or off; -1 toggles from the caret cell's
            // first listed side: a width of 0 or less turns it on, any positive width turns it
            // off.
            const bool wlacz = stan >= 0 ? stan > 0
                                         : e->Tabela()->cellAt(e->textCursor()).format().doubleProperty(boki.first()) <= 0;
            QTextTableFormat tabela = e->Tabela()->format();
            // The table is switched to collapsed borders before the cells change, and its format
            // is written only when it wasn't collapsed already.
            if (!tabela.borderCollapse()) {
                tabela.setBorderCollapse(true);
                e->Tabela()->setFormat(tabela);
            }
            ZmienKomorki(e, [&](QTextTableCellFormat &f) {
                for (QTextFormat::Property bok : boki) {
                    f.setProperty(bok, qreal(wlacz ? 1 : 0));
                    // The style and brush of a side lie at the same offsets from its width
                    // property as the top side's, so adding those offsets to `bok` finds them for
                    // left, right and bottom too.
                    f.setProperty(bok + (QTextFormat::TableCellTopBorderStyle - QTextFormat::TableCellTopBorder),
                                  wlacz ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
                    // A side switched off keeps a black brush; its None style is what stops it
                    // from being drawn.
                    f.setProperty(bok + (QTextFormat::TableCellTopBorderBrush - QTextFormat::TableCellTopBorder),
                                  QBrush(Qt::black));
                }
            });
        };
    };
    const QList<QTextFormat::Property> wszystkie{QTextFormat::TableCellLeftBorder, QTextFormat::TableCellTopBorder,
                                                 QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder};
    Dodaj("rvActionTableCellLeftBorder1", QStringLiteral("&Lewa krawędź"), QString(),
          QStringLiteral("Pokazuje lub ukrywa lewą krawędź komórek"), "format-border-set-left", QStringLiteral("▏"),
          krawedz({QTextFormat::TableCellLeftBorder}, -1));
    Dodaj("rvActionTableCellTopBorder1", QStringLiteral("&Górna krawędź"), QString(),
          QStringLiteral("Pokazuje lub ukrywa górną krawędź komórek"), "format-border-set-top", QStringLiteral("▔"),
          krawedz({QTextFormat::TableCellTopBorder}, -1));
    Dodaj("rvActionTableCellRightBorder1", QStringLiteral("&Prawa krawędź"), QString(),
          QStringLiteral("Pokazuje lub ukrywa prawą krawędź komórek"), "format-border-set-right", QStringLiteral("▕"),
          krawedz({QTextFormat::TableCellRightBorder}, -1));
    Dodaj("rvActionTableCellBottomBorder1", QStringLiteral("&Dolna krawędź"), QString(),
          QStringLiteral("Pokazuje lub ukrywa dolną krawędź komórek"), "format-border-set-bottom", QStringLiteral("▁"),
          krawedz({QTextFormat::TableCellBottomBorder}, -1));
    Dodaj("rvActionTableCellAllBorders1", QStringLiteral("&Wszystkie krawędzie"), QString(),
          QStringLiteral("Pokazuje wszystkie krawędzie komórek"), "format-border-set-all", QStringLiteral("▣"), krawedz(wszystkie, 1));
    Dodaj("rvActionTableCellNoBorders1", QStringLiteral("&Bez krawędzi"), QString(),
          QStringLiteral("Ukrywa wszystkie krawędzie komórek"), "format-border-set-none", QStringLiteral("⬚"), krawedz(wszystkie, 0));
}

// On the "Main" tool bar only.
void TrvActionsResource::UtworzTylkoNaPaskach()
{
    // Only a tool bar shows this toggle; like the others it works only while an editor that
    // accepts changes is set.
    Dodaj("rvActionShowSpecialCharacters1", QStringLiteral("Pokaż znaki &specjalne"), QStringLiteral("Ctrl+Shift+8"),
          QStringLiteral("Pokazuje spacje, tabulatory i końce akapitów"), "znaki-specjalne", QStringLiteral("¶"),
          [](TRichViewEdit *e) { e->UstawZnakiSpecjalne(!e->ZnakiSpecjalne()); }, true);
}

QAction *TrvActionsResource::Dodaj(const char *nazwa, const QString &podpis, const QString &skrot,
                                   const QString &podpowiedz, const char *ikona, const QString &znak,
                                   const Polecenie &polecenie, bool zaznaczalna)
{
    auto *akcja = new QAction(podpis, this);
    akcja->setObjectName(QLatin1String(nazwa));
    akcja->setStatusTip(podpowiedz);
    // The tool tip is the menu text without & marks or a trailing "...", plus the shortcut in the
    // platform's notation: "&Znajdź..." with Ctrl+F gives "Znajdź (Ctrl+F)".
    QString dymek = QString(podpis).remove(u'&');
    if (dymek.endsWith(QLatin1String("...")))
        dymek.chop(3);
    if (!skrot.isEmpty()) {
        akcja->setShortcut(QKeySequence(skrot));
        dymek += QStringLiteral(" (") + akcja->shortcut().toString(QKeySequence::NativeText) + u')';
    }
    akcja->setToolTip(dymek);
    akcja->setIcon(Ikona(ikona, znak));
    akcja->setCheckable(zaznaczalna);
    // Every command runs through here, on FEdytor as it is at that moment and only when it accepts
    // changes; the refresh afterwards makes ticks and enabled states follow the change.
    connect(akcja, &QAction::triggered, this, [this, polecenie] {
        if (FEdytor && !FEdytor->isReadOnly()) {
            polecenie(FEdytor);
            Odswiez();
        }
    });
    // FAkcje keeps creation order; Akcja searches it by object name, and Odswiez enables or
    // disables all of it.
    FAkcje.append(akcja);
    return akcja;
}

// An icon by name alone, with no drawn sign: empty when neither the program's files nor the theme
// have it.
QIcon TrvActionsResource::IkonaPolecenia(const char *nazwa)
{
    return Ikona(nazwa, QString());
}

// A linear search by object name; an unknown name gives null.
QAction *TrvActionsResource::Akcja(const QString &nazwa) const
{
    for (QAction *akcja : FAkcje) {
        if (akcja->objectName() == nazwa)
            return akcja;
    }
    return nullptr;
}

void TrvActionsResource::UstawEdytor(TRichViewEdit *edytor)
{
    // Drops every connection from the previous editor to this object, so its signals no longer
    // refresh the states.
    if (FEdytor)
        disconnect(FEdytor, nullptr, this, nullptr);
    FEdytor = edytor;
    if (edytor) {
        // Caret moves, selection changes and text changes each refresh the states at once.
        for (auto sygnal : {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged, &QTextEdit::textChanged})
            connect(edytor, sygnal, this, &TrvActionsResource::Odswiez);
        connect(edytor, &QTextEdit::currentCharFormatChanged, this, &TrvActionsResource::Odswiez);
        // These two come in the middle of a change (a table merge, say), when
        // the document must not be asked anything: the states follow after it.
        connect(edytor, &QTextEdit::undoAvailable, this, &TrvActionsResource::Odswiez, Qt::QueuedConnection);
        connect(edytor, &QTextEdit::redoAvailable, this, &TrvActionsResource::Odswiez, Qt::QueuedConnection);
    }
    Odswiez();
}

// Only records the pressed button; OtworzPalete and the table grid read it once and reset it,
// opening their popup under that button.
void TrvActionsResource::PodlaczPrzycisk(QToolButton *przycisk)
{
    connect(przycisk, &QToolButton::pressed, this, [this, przycisk] { FWywolujacy = przycisk; });
}

void TrvActionsResource::OtworzPalete(const QColor &obecny, const QString &automatyczny,
                               const std::function<void(const QColor &)> &ustaw)
{
    QToolButton *przycisk = FWywolujacy;
    FWywolujacy = nullptr;
    QPoint miejsce = QCursor::pos();
    // Without a button the popup goes under the caret, or where the mouse is when there is no
    // editor.
    if (!przycisk && FEdytor)
        miejsce = FEdytor->viewport()->mapToGlobal(FEdytor->cursorRect().bottomLeft());
    QColor kolor;
    // The setter runs only when the palette returns a colour; a cancelled palette changes nothing.
    if (WybierzKolor(FOkno, przycisk, miejsce, obecny, &kolor, automatyczny))
        ustaw(kolor);
}

void TrvActionsResource::ZastosujCzcionke(const QTextCharFormat &wlasciwosci)
{
    // merge adds only the properties set in `wlasciwosci` and keeps every other attribute of each
    // character; with no editor nothing happens.
    if (FEdytor)
        FEdytor->ZmienZnaki([&](QTextCharFormat &f) { f.merge(wlasciwosci); });
}

void TrvActionsResource::ZmienRozmiar(TRichViewEdit *e, int krok, bool oPunkt)
{
    // From 13 points, grow gives 14 (the first typical size above) and shrink 12 (the last one
    // below); grow from 72 or more and shrink from 8 or less keep the size; one-point steps add
    // `krok` directly, and every result is clamped to 1–1638.
    static const int typowe[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    const qreal domyslny = e->document()->defaultFont().pointSizeF();
    e->ZmienZnaki([&](QTextCharFormat &f) {
        // A character with no size of its own counts as the document's default size.
        const qreal teraz = f.fontPointSize() > 0 ? f.fontPointSize() : domyslny;
        qreal nowy = teraz + krok;
        if (!oPunkt) {
            nowy = krok > 0 ? 72 : 8;
            for (int rozmiar : typowe) {
                if (krok > 0 && rozmiar > teraz) {
                    nowy = rozmiar;
                    break;
                }
                // No break on this side: the loop keeps overwriting, so the last typical size
                // below the current one wins.
                if (krok < 0 && rozmiar < teraz)
                    nowy = rozmiar;
            }
            if ((krok > 0 && teraz >= 72) || (krok < 0 && teraz <= 8))
                nowy = teraz;
        }
        f.setFontPointSize(std::clamp<qreal>(nowy, 1, 1638));
    });
}

// Three cases in one undo step: an undefined style takes each paragraph of the selection out of
// its list with its indent reset to 0; a caret inside a list with no selection restyles that whole
// list; otherwise a new list is created from the cursor.
void TrvActionsResource::UstawListe(TRichViewEdit *e, const QTextListFormat &format)
{
    QTextCursor kursor = e->textCursor();
    kursor.beginEditBlock();
    if (format.style() == QTextListFormat::ListStyleUndefined) {
        for (const QTextBlock &blok : e->AkapityZaznaczenia()) {
            if (QTextList *lista = blok.textList()) {
                lista->remove(blok);
                QTextBlockFormat zwykly = blok.blockFormat();
                zwykly.setIndent(0);
                QTextCursor(blok).setBlockFormat(zwykly);
            }
        }
    } else if (QTextList *lista = kursor.currentList(); lista && !kursor.hasSelection()) {
        lista->setFormat(format);
    } else {
        kursor.createList(format);
    }
    kursor.endEditBlock();
}

void TrvActionsResource::ZmienKomorki(TRichViewEdit *e, const std::function<void(QTextTableCellFormat &)> &zmiana)
{
    // Each selected cell's format is changed through `zmiana` and written back, all in one undo
    // step; with no table at the caret nothing happens.
    QTextTable *tabela = e->Tabela();
    if (!tabela)
        return;
    QTextCursor kursor = e->textCursor();
    kursor.beginEditBlock();
    for (QTextTableCell komorka : TRichViewEdit::WybraneKomorki(kursor, tabela)) {
        QTextTableCellFormat format = komorka.format().toTableCellFormat();
        zmiana(format);
        komorka.setFormat(format);
    }
    kursor.endEditBlock();
}

void TrvActionsResource::UsunWierszeLubKolumny(TRichViewEdit *e, bool wiersze)
{
    QTextTable *tabela = e->Tabela();
    const QList<QTextTableCell> komorki = TRichViewEdit::WybraneKomorki(e->textCursor(), tabela);
    // Finds the smallest start and the farthest end over the selected cells, spans included: rows
    // 1 and 2, the second spanning 2, give od 1 and ile 3.
    int od = wiersze ? komorki.first().row() : komorki.first().column();
    int ile = 0;
    for (const QTextTableCell &komorka : komorki) {
        const int koniec = wiersze ? komorka.row() + komorka.rowSpan() : komorka.column() + komorka.columnSpan();
        od = std::min(od, wiersze ? komorka.row() : komorka.column());
        ile = std::max(ile, koniec - od);
    }
    // Taking every row or every column would leave an empty table, so the whole table is removed
    // through its own action instead.
    if (ile >= (wiersze ? tabela->rows() : tabela->columns())) {
        Akcja(QStringLiteral("rvActionTableDeleteTable1"))->trigger();
        return;
    }
    Odmow(wiersze ? ZmianaTabeli::UsunWiersze(tabela, od, ile) : ZmianaTabeli::UsunKolumny(tabela, od, ile));
}

// Shows ZmianaTabeli's refusal message when a table change reports false; a change that was made
// shows nothing.
void TrvActionsResource::Odmow(bool wykonana)
{
    if (!wykonana)
        PokazKomunikat(ZmianaTabeli::Odmowa());
}

void TrvActionsResource::WstawTabele(int wiersze, int kolumny)
{
    // Sizes under one and a missing or read-only editor are ignored; it works on FEdytor because
    // it is called back from the grid menu rather than from Dodaj's wrapper.
    if (!FEdytor || FEdytor->isReadOnly() || wiersze < 1 || kolumny < 1)
        return;
    // A document holds tables nested a few levels deep at most (as it is
    // loaded and pasted), so that laying it out stays quick.
    if (FEdytor->DozwoloneTabele() < 1) {
        PokazKomunikat(QStringLiteral("Tu nie można wstawić tabeli: tabele mogą być zagnieżdżone najwyżej na %1 poziomach.")
                           .arg(TabeleZagniezdzone::kNajwiecej));
        return;
    }
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor kursor = FEdytor->textCursor();
    kursor.insertTable(wiersze, kolumny, format);
    // insertTable leaves the cursor at the start of the first cell, so the caret moves into the
    // new table.
    FEdytor->setTextCursor(kursor);
    Odswiez();
}

void TrvActionsResource::ObramowanieAkapitu(TRichViewEdit *e)
{
    const QTextCursor kursor = e->textCursor();
    QTextFrame *ramka = kursor.currentFrame();
    // A frame of its own is any frame at the caret other than the document's root frame or a
    // table, which are frames too.
    const bool wlasna = ramka && ramka != e->document()->rootFrame() && !qobject_cast<QTextTable *>(ramka);
    TDialogObramowanie dialog(wlasna ? ramka->frameFormat() : QTextFrameFormat(), FOkno);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextFrameFormat format = dialog.Format();
    // An existing frame just takes the new format, even one with no border; otherwise a frame is
    // added only when the border is wider than zero.
    if (wlasna) {
        ramka->setFrameFormat(format);
        return;
    }
    if (format.border() <= 0)
        return;
    // The frame takes whole paragraphs.
    const QTextBlock ostatni = e->document()->findBlock(kursor.selectionEnd());
    QTextCursor akapity(e->document());
    akapity.setPosition(e->document()->findBlock(kursor.selectionStart()).position());
    // Ends at the last character before the last paragraph's end: a block's length counts its
    // separator, hence the minus one.
    akapity.setPosition(ostatni.position() + ostatni.length() - 1, QTextCursor::KeepAnchor);
    akapity.insertFrame(format);
}

void TrvActionsResource::EdytujOdsylacz(TRichViewEdit *e)
{
    QTextCursor kursor = e->textCursor();
    // With no selection, a link at the caret is selected whole, so the dialog edits that link
    // instead of inserting a new one.
    if (!kursor.hasSelection()) {
        const QTextCursor odsylacz = e->ZaznaczOdsylacz(kursor.position());
        if (odsylacz.hasSelection())
            kursor = odsylacz;
    }
    QTextCursor pierwszy(e->document());
    // Read one position into the selection because a cursor's character format is that of the
    // character before it; at the selection start it would give the text before the link.
    pierwszy.setPosition(kursor.hasSelection() ? kursor.selectionStart() + 1 : kursor.position());
    const QString tekst = kursor.selectedText();
    // A paragraph break or an embedded object in the selection cannot be shown as plain link text,
    // so the dialog's text starts empty and the selection is linked as it stands.
    const bool wieleAkapitow = tekst.contains(QChar::ParagraphSeparator) || tekst.contains(QChar::ObjectReplacementCharacter);
    TDialogOdsylacz dialog(wieleAkapitow ? QString() : tekst, pierwszy.charFormat().anchorHref(), FOkno);
    if (dialog.exec() != QDialog::Accepted)
        return;
    e->setTextCursor(kursor);
    // An empty address removes the link: anchor, target, colour and underline go from every linked
    // character of the selection, and characters without a link are left alone.
    if (dialog.Adres().isEmpty()) {
        e->ZmienZnaki([](QTextCharFormat &f) {
            if (!f.isAnchor())
                return;
            f.setAnchor(false);
            f.clearProperty(QTextFormat::AnchorHref);
            f.clearForeground();
            f.setFontUnderline(false);
        });
        return;
    }
    const QTextCharFormat odsylacz = TRichViewEdit::FormatOdsylacza(CelOdsylacza(dialog.Adres()));
    // The selection is kept and only formatted as a link when the dialog's text is unchanged or
    // could not be shown; otherwise it is replaced by the dialog's text, or by the address when
    // that text is empty, in the first character's format plus the link.
    if (kursor.hasSelection() && (wieleAkapitow || dialog.Tekst() == tekst)) {
        e->ZmienZnaki([&](QTextCharFormat &f) { f.merge(odsylacz); });
    } else {
        QTextCharFormat format = pierwszy.charFormat();
        format.merge(odsylacz);
        kursor.insertText(dialog.Tekst().isEmpty() ? dialog.Adres() : dialog.Tekst(), format);
    }
    // The caret after the link, typing on outside it.
    kursor.setPosition(kursor.selectionEnd());
    e->setTextCursor(kursor);
    e->ZakonczOdsylacz();
}

void TrvActionsResource::Odswiez()
{
    TRichViewEdit *e = FEdytor;
    // Without an editor that accepts changes every action stays disabled; the states below are
    // only refined when there is one.
    const bool jest = e && !e->isReadOnly();
    for (QAction *akcja : FAkcje)
        akcja->setEnabled(jest);
    if (!jest)
        return;
    const QTextCursor kursor = e->textCursor();
    const QTextCharFormat znaki = kursor.charFormat();
    const QTextBlockFormat akapit = kursor.blockFormat();
    // Looks the action up by name and sets whether it is enabled; a third value of 0 or 1 also
    // sets its tick, while the default -1 leaves the tick as it is.
    const auto ustaw = [this](const char *nazwa, bool dostepna, int zaznaczona = -1) {
        QAction *akcja = Akcja(QLatin1String(nazwa));
        akcja->setEnabled(dostepna);
        if (zaznaczona >= 0)
            akcja->setChecked(zaznaczona > 0);
    };
    ustaw("rvActionUndo1", e->document()->isUndoAvailable());
    ustaw("rvActionRedo1", e->document()->isRedoAvailable());
    ustaw("rvActionCut1", kursor.hasSelection());
    ustaw("rvActionCopy1", kursor.hasSelection());
    ustaw("rvActionPaste1", e->canPaste());
    ustaw("rvActionPasteSpecial1", e->canPaste());
    for (const auto &[akcja, czytaj] : FCechyZnakow)
        akcja->setChecked(czytaj(znaki));
    // Only the horizontal bits count, and left is ticked whenever none of the other three is set,
    // so a paragraph with no alignment of its own shows as left-aligned.
    const Qt::Alignment wyrownanie = akapit.alignment() & Qt::AlignHorizontal_Mask;
    ustaw("rvActionAlignLeft1", true, !(wyrownanie & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    ustaw("rvActionAlignCenter1", true, bool(wyrownanie & Qt::AlignHCenter));
    ustaw("rvActionAlignRight1", true, bool(wyrownanie & Qt::AlignRight));
    ustaw("rvActionAlignJustify1", true, bool(wyrownanie & Qt::AlignJustify));
    const QTextList *lista = kursor.currentList();
    const QTextListFormat::Style styl = lista ? lista->format().style() : QTextListFormat::ListStyleUndefined;
    ustaw("rvActionParaBullets1", true, styl == QTextListFormat::ListDisc);
    ustaw("rvActionParaNumbering1", true, styl == QTextListFormat::ListDecimal);
    ustaw("rvActionWordWrap1", true, e->lineWrapMode() != QTextEdit::NoWrap);
    // Item properties need a picture at the caret or a table around it, the two objects its
    // handler knows.
    ustaw("rvActionItemProperties1", !e->ObrazPrzyKursorze().name().isEmpty() || e->Tabela());
    ustaw("rvActionTableGrid1", true, e->PokazSiatke());
    ustaw("rvActionShowSpecialCharacters1", true, e->ZnakiSpecjalne());

    QTextTable *tabela = e->Tabela();
    // Each of these handlers uses Tabela() without a null check, so each is enabled only while the
    // caret is inside a table.
    for (const char *nazwa :
         {"rvActionTableInsertColLeft1", "rvActionTableInsertColRight1", "rvActionTableInsertRowsAbove1",
          "rvActionTableInsertRowsBelow1", "rvActionTableDeleteRows1", "rvActionTableDeleteCols1",
          "rvActionTableDeleteTable1", "rvActionTableSelectTable1", "rvActionTableSelectCols1",
          "rvActionTableSelectRows1", "rvActionTableSelectCell1", "rvActionTableCellVAlignTop1",
          "rvActionTableCellVAlignMiddle1", "rvActionTableCellVAlignBottom1", "rvActionTableCellVAlignDefault1",
          "rvActionTableCellLeftBorder1", "rvActionTableCellTopBorder1", "rvActionTableCellRightBorder1",
          "rvActionTableCellBottomBorder1", "rvActionTableCellAllBorders1", "rvActionTableCellNoBorders1",
          "rvActionTableProperties1"})
        ustaw(nazwa, tabela != nullptr);
    // Merging needs a selection of whole cells, which hasComplexSelection reports.
    ustaw("rvActionTableMergeCells1", tabela && kursor.hasComplexSelection());
    const QTextTableCell komorka = tabela ? tabela->cellAt(kursor) : QTextTableCell();
    // Outside a table the cell is invalid and the split stays disabled; inside one it is enabled
    // only for a cell spanning more than one row or column.
    ustaw("rvActionTableSplitCells1", komorka.isValid() && (komorka.rowSpan() > 1 || komorka.columnSpan() > 1));
}
