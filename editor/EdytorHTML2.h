#pragma once
// The word-processor-like window in which the user edits one rich-text
// document of the data folder: the contact page, a biography's document or a
// family-history chapter. Its openers call Edytuj with the launch parameters
// (shared_ui/OtwieraczDokumentu), directly or, from another folder's window,
// through TOtwieraczEdytora; it shows a new window modally, destroys it and
// hands back the document's file name. The window saves the document itself.

#include "shared_ui/OtwieraczDokumentu.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QFontComboBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QToolBar;
class TRVRuler;
class TRichViewEdit;
class TrvActionsResource;

class TFormEdytorHTML2 : public QDialog
{
    Q_OBJECT
public:
    explicit TFormEdytorHTML2(QWidget *parent = nullptr, const TParametryEdytora &parametry = {});

    // The whole launch: shows a new window owned by `wlasciciel` modally,
    // destroys it and returns what it handed back.
    static TWynikEdytora Edytuj(QWidget *wlasciciel, const TParametryEdytora &parametry);

    // The parameters the window works with (Plik holds the new name it made).
    const TParametryEdytora &Parametry() const { return FParametry; }

    // Full path of the document file; empty when no mode was set.
    QString SciezkaDokumentu;
    // The file name handed back to the opener (empty for the contact page).
    QString NazwaDokumentu;

    // Writes the document; false (with a message) when it was not written.
    bool ButtonZapiszClick();
    // Whether the window may close now (asks about unsaved changes).
    bool FormCloseQuery();

    // The menus of the window: caption and the action names in order; "|" is
    // a separator, "[Caption" opens a submenu and "]" closes it.
    static const QList<std::pair<QString, QStringList>> &UkladMenu();
    // The tool bars: object name, row and the action names ("|": separator).
    struct Pasek
    {
        const char *Nazwa;
        int Wiersz;
        QStringList Akcje;
    };
    static const QList<Pasek> &UkladPaskow();

    TRichViewEdit *RichViewEdit1;
    TRVRuler *RVRuler1;
    TrvActionsResource *rvActionsResource;
    QMenuBar *MainMenu1;
    QMenu *RVAPopupMenu1;
    QMenu *pmFakeDropDown;
    QFontComboBox *cmbFont;
    QComboBox *cmbFontSize;
    QPushButton *ButtonZapisz;
    QPushButton *ButtonZamknij;
    QStatusBar *StatusBar1;

public Q_SLOTS:
    void reject() override;
    void done(int wynik) override;

Q_SIGNALS:
    // The window beeped (a font name or size it cannot use).
    void Pisk();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void FormCreate();
    void UstawTryb();
    void UtworzMenu();
    void UtworzPaski(class QVBoxLayout *uklad);
    void RichViewEdit1Change();
    void RichViewEdit1CurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    void RVAControlPanel1Download(const QString &adres);
    void Zapiszcz();

    TParametryEdytora FParametry;
    class TUkladPaskow *FPaski = nullptr;  // the three rows of tool bars
    bool FOdswiezanie = false;   // the font boxes are being filled from the caret
    bool FNieczytelny = false;   // the file exists but could not be read: never overwrite it unasked
    QString FWypelnionaNazwa;
    QString FWypelnionyRozmiar;
};

// The document window as the windows of other folders open it (handed in
// by UtworzOkna): each document in a new window, through Edytuj.
class TOtwieraczEdytora final : public OtwieraczDokumentu
{
public:
    TWynikEdytora Edytuj(QWidget *wlasciciel, const TParametryEdytora &parametry) override;
};
