#pragma once
// The rich-text editor control of the document window: a QTextEdit that knows
// our document rules. Pictures are resources of the document (DokumentRVF
// names and stores them), a hyperlink's target sits on its characters'
// anchor, addresses typed by the user become hyperlinks, and everything
// pasted or dropped is made self-contained before it enters the document.

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTableCell>

#include <functional>
#include <memory>

class QMenu;
class QMimeData;
class QNetworkAccessManager;
class TPobieranieObrazu;
class QTextTable;

class TRichViewEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TRichViewEdit(QWidget *parent = nullptr);

    // Clipboard and drop formats this control reads, in the order it prefers them.
    enum class Rodzaj { Automatycznie, Pliki, HTML, Obraz, Adresy, Tekst };
    static QList<Rodzaj> DostepneRodzaje(const QMimeData *dane);
    static QString NazwaRodzaju(Rodzaj rodzaj);
    // Inserts `dane` at the caret in the given form; false when nothing was inserted.
    bool WstawDane(const QMimeData *dane, Rodzaj rodzaj = Rodzaj::Automatycznie);
    // How many levels of tables what is inserted at the caret may bring
    // (TabeleZagniezdzone::kNajwiecej less the tables around the caret).
    int DozwoloneTabele() const;

    // Pictures: the file's picture at the caret; false (and a message) when unreadable.
    bool WstawObraz(const QString &plik);
    // False (with the reason in `powod`) for bytes that are no picture or a
    // JPEG that cannot be read whole.
    bool WstawObraz(const QByteArray &bajty, QString *powod = nullptr);
    // The picture just after (or just before) the caret; `zaznaczenie` selects
    // it. A format without a name when there is none.
    QTextImageFormat ObrazPrzyKursorze(QTextCursor *zaznaczenie = nullptr) const;

    // Hyperlinks.
    static QTextCharFormat FormatOdsylacza(const QString &cel);
    // Makes an address typed just before the caret a hyperlink; `przed`
    // receives the format its characters had.
    bool WykryjAdres(QTextCharFormat *przed = nullptr);
    // Text typed next is no longer part of a hyperlink; it takes `zwykly`
    // when given, else the link's format without the link.
    void ZakonczOdsylacz(const QTextCharFormat *zwykly = nullptr);
    void IdzDoOdsylacza(const QString &cel);
    // A cursor selecting the whole hyperlink at `pozycja` (the character after
    // or before it); a cursor without selection when there is none.
    QTextCursor ZaznaczOdsylacz(int pozycja) const;

    // Applies `zmiana` to the character format of every piece of the selection
    // (or to the typing format when nothing is selected), as one undo step.
    void ZmienZnaki(const std::function<void(QTextCharFormat &)> &zmiana);
    // The character ranges a command on the selection works on: the selected
    // text, or each selected table cell.
    static QList<std::pair<int, int>> ZakresyZaznaczenia(const QTextCursor &kursor);
    // The cells of `tabela` a command on the current cell works on: the
    // selected ones, or the one at the caret.
    static QList<QTextTableCell> WybraneKomorki(const QTextCursor &kursor, QTextTable *tabela);
    // The format of the first selected character; the caret's without a selection.
    QTextCharFormat FormatZaznaczenia() const;
    // Every paragraph touched by the selection.
    QList<QTextBlock> AkapityZaznaczenia() const;
    // Applies `zmiana` to every paragraph touched by the selection, as one undo step.
    void ZmienAkapity(const std::function<void(QTextBlockFormat &)> &zmiana);
    // Replaces the selected text by `zamiana` of each piece, keeping formats.
    void ZmienTekst(const std::function<QString(const QString &)> &zamiana);

    QTextTable *Tabela() const { return textCursor().currentTable(); }

    bool PokazSiatke() const { return FPokazSiatke; }
    void UstawSiatke(bool pokaz);
    bool ZnakiSpecjalne() const;
    void UstawZnakiSpecjalne(bool pokaz);

    int LimitPobierania = 20000;  // milliseconds for one picture fetched from the web
    // Pictures of pasted text still being fetched from the web.
    int Pobieranych() const { return int(FPobierane.size()); }
    // Ends every fetch still running (their stand-ins stay in the text).
    void PrzerwijPobieranie();
    // A copy of the document without the stand-ins of pictures still being
    // fetched, to be saved in its place; null when nothing is being fetched.
    std::unique_ptr<QTextDocument> BezPobieranych() const;
    QMenu *RVAPopupMenu1 = nullptr;  // the context menu (not owned); none: Qt's own

Q_SIGNALS:
    void Pobieranie(const QString &adres);  // a picture download starts; empty when it ends
    void Podpowiedz(const QString &tekst);  // a hint for the status line

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Tables nested too deep become text; the user is told, or (when
    // `tabeleSplaszczone` is given) the flag is set for the caller to tell.
    bool WstawHTML(const QString &html, bool *tabeleSplaszczone = nullptr);
    bool WstawPliki(const QList<QUrl> &adresy);
    bool WstawAdresy(const QList<QUrl> &adresy);
    void UstawPodswietlenie(const QString &cel, const QPoint &miejsce);
    void PrzejdzDoKomorki(bool wstecz);
    bool ZamienObrazy(QTextDocument *dokument, QList<std::pair<QUrl, QString>> *pobrac);
    static QByteArray ZastepczyObraz();
    void Pobierz(const QList<std::pair<QUrl, QString>> &pobrac);
    void ObrazPobrany(TPobieranieObrazu *pobieranie, const QString &nazwa, const QByteArray &bajty,
                      const QString &blad);
    static QList<int> MiejscaObrazu(const QTextDocument &dokument, const QString &nazwa);
    static void UsunZnaki(QTextDocument *dokument, const QList<int> &miejsca);
    void RysujSiatke(QPainter &p, QTextTable *tabela);

    bool FPokazSiatke = true;
    QString FPodswietlony;
    QNetworkAccessManager *FSiec = nullptr;
    // Each fetch with the name of its stand-in picture, in the order begun.
    QList<std::pair<TPobieranieObrazu *, QString>> FPobierane;
    int FLicznikPobieranych = 0;
    QStringList FNieudane;  // addresses (and reasons) of fetches that failed, until the last one ends
};
