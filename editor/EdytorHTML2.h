#pragma once
// The word-processor-like window in which the user edits one rich-text
// document of the data folder: the contact page (mode 2), a biography's
// document (3) or a family-history chapter (33). Its openers set the editor
// values of Daneogolne (EdytorPlik, EdytorKatalog, EdytorTytul, EdytorTryb),
// create a new window, show it modally, read NazwaDokumentu and destroy it.
// The window saves the document itself.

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
    explicit TFormEdytorHTML2(QWidget *parent = nullptr);

    // The whole launch: sets the editor values, shows a new window owned by
    // `wlasciciel` modally and destroys it; returns its NazwaDokumentu.
    static QString Edytuj(QWidget *wlasciciel, int tryb, const QString &katalog, const QString &tytul,
                          const QString &plik);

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

Q_SIGNALS:
    // The window beeped (a font name or size it cannot use).
    void Sygnal();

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
    void Pisk();

    bool FOdswiezanie = false;   // the font boxes are being filled from the caret
    bool FNieczytelny = false;   // the file exists but could not be read: never overwrite it unasked
    QString FWypelnionaNazwa;
    QString FWypelnionyRozmiar;
};

// The window of the document being edited (the one created at start-up until
// an opener makes a new one).
extern TFormEdytorHTML2 *FormEdytorHTML2;
