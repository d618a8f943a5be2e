// Editing in the document window: typed addresses becoming hyperlinks and
// following them, the font boxes, the menus, pasting pictures from the web,
// copying pictures between windows, the dialogs, and a whole page written
// from the main window's "Kontakt" button, saved and read back unchanged.

#include "app/StartUnit.h"
#include "editor/AkcjeEdytora.h"
#include "editor/DialogTabela.h"
#include "editor/EdytorHTML2.h"
#include "editor/Linijka.h"
#include "editor/PobieranieObrazu.h"
#include "editor/RichViewEdit.h"
#include "editor/SiatkaTabeli.h"
#include "editor/ZmianaTabeli.h"
#include "shared_ui/Daneogolne.h"
#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/SiatkaKomorek.h"
#include "store/TabeleZagniezdzone.h"
#include "test_edytor_wspolne.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Okna.h"
#include "wspolne/Pamiec.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Runs `dzialanie` on the modal window (or popup) that opens next, and makes
// sure it closes even when a check inside fails.
void NaOknie(const std::function<void(QWidget *)> &dzialanie, bool popup = false)
{
    // The timer has to be armed before the call that opens the window. A zero-delay timer fires as
    // soon as an event loop runs, and that is the dialog's or popup's own loop. If no window of
    // the asked kind is active then, the timer does nothing.
    QTimer::singleShot(0, [dzialanie, popup] {
        QWidget *okno = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (!okno)
            return;
        // The guard shows whether dzialanie deleted the window. A failing QVERIFY or QCOMPARE
        // inside returns from dzialanie early and leaves the window open.
        QPointer<QWidget> straz(okno);
        dzialanie(okno);
        // A window still open is closed here: a QDialog through done(Rejected), which ends its
        // exec() loop, anything else through close(). Otherwise the call that opened it would
        // never return.
        if (!straz || !straz->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(straz.data()))
            dialog->done(QDialog::Rejected);
        else
            straz->close();
    });
}

// Every hyperlink of the document as text and target, in order.
QList<std::pair<QString, QString>> Odsylacze(const QTextDocument *dokument)
{
    // Walks each block's fragments in document order. A fragment counts when its format is an
    // anchor with a non-empty href, so a link spread over fragments of differing formats yields
    // one entry per fragment.
    QList<std::pair<QString, QString>> wynik;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor() && !f.anchorHref().isEmpty())
                wynik.append({it.fragment().text(), f.anchorHref()});
        }
    }
    return wynik;
}

// Returns the format of the first character of the first match. A cursor's charFormat is that of
// the character before its position, so the cursor goes one past the match start: "bbb" found at 3
// gives position 4, the first b's format. The text must be present.
QTextCharFormat FormatTekstu(const QTextDocument *dokument, const QString &tekst)
{
    const QTextCursor znaleziony = dokument->find(tekst);
    QTextCursor znak(const_cast<QTextDocument *>(dokument));
    znak.setPosition(znaleziony.selectionStart() + 1);
    return znak.charFormat();
}

// A solid-colour picture of the given size, encoded as PNG in memory, for files and servers; tests
// recognise it again by its size.
QByteArray PNG(int szerokosc, int wysokosc, QColor kolor)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(kolor);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return bajty;
}

// A web server on this machine that answers every request with `obraz`:
// whole at once, or (`kropla` > 0) one byte every `kropla` milliseconds.
void SerwujObraz(QTcpServer *serwer, const QByteArray &obraz, int kropla = 0)
{
    // Each new connection waits for its request, and whatever was asked, it gets the same picture.
    QObject::connect(serwer, &QTcpServer::newConnection, serwer, [serwer, obraz, kropla] {
        QTcpSocket *polaczenie = serwer->nextPendingConnection();
        QObject::connect(polaczenie, &QTcpSocket::readyRead, polaczenie, [polaczenie, obraz, kropla] {
            // The request is read and ignored, so every path returns the picture.
            polaczenie->readAll();
            // An HTTP/1.0 header with Content-Length, so the client knows when the body is
            // complete.
            polaczenie->write("HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                              + QByteArray::number(obraz.size()) + "\r\n\r\n");
            // Without a delay, the body goes at once and the connection closes.
            if (kropla <= 0) {
                polaczenie->write(obraz);
                polaczenie->disconnectFromHost();
                return;
            }
            // The timer is a child of the socket, so it goes when the connection is deleted. The
            // shared counter keeps the position between ticks, since the lambda's own copies are
            // const.
            auto *kapanie = new QTimer(polaczenie);
            auto wyslane = std::make_shared<int>(0);
            QObject::connect(kapanie, &QTimer::timeout, polaczenie, [polaczenie, obraz, wyslane, kapanie] {
                // One byte per tick, so a picture of n bytes takes n times kropla milliseconds:
                // 100 bytes at 20 ms take two seconds.
                polaczenie->write(obraz.mid((*wyslane)++, 1));
                if (*wyslane >= obraz.size()) {
                    kapanie->stop();
                    polaczenie->disconnectFromHost();
                }
            });
            kapanie->start(kropla);
        });
    });
}

// `poziomow` tables nested in one another, each cell's text "k<level>"
// before the next table (1.5 KB for 30 levels).
QString TabeleWTabelach(int poziomow)
{
    // All tables are opened first, each cell's text followed by the next table inside the same
    // cell; then all are closed. For 2 levels the result is przed, a table with k0 holding a table
    // with k1, then po.
    QString html = QStringLiteral("<p>przed</p>");
    for (int i = 0; i < poziomow; ++i)
        html += QStringLiteral("<table border=\"1\"><tr><td>k%1").arg(i);
    for (int i = 0; i < poziomow; ++i)
        html += QStringLiteral("</td></tr></table>");
    return html + QStringLiteral("<p>po</p>");
}

// How many tables stand one inside another at most.
int NajglebszaTabela(QTextFrame *ramka, int glebokosc = 0)
{
    // Recurses over child frames. Only frames that are tables add a level; other frames pass their
    // depth on unchanged. The root frame is depth 0, and a table directly in it is depth 1.
    int najwiecej = glebokosc;
    for (QTextFrame *dziecko : ramka->childFrames()) {
        const int jej = glebokosc + (qobject_cast<QTextTable *>(dziecko) ? 1 : 0);
        najwiecej = std::max(najwiecej, NajglebszaTabela(dziecko, jej));
    }
    return najwiecej;
}

// The table as rows of cells ("|" between cells, ";" between rows, by
// their top-left places), each cell's text without blanks and line breaks
// and, for a merged cell, its spans ("[rows x columns]").
QString OpisTabeli(const QTextTable &tabela)
{
    // SiatkaKomorek::Z builds the cell grid. When it cannot, the result is "rozbita", which no
    // expected description equals.
    const std::optional<SiatkaKomorek> siatka = SiatkaKomorek::Z(tabela);
    if (!siatka)
        return QStringLiteral("rozbita");
    QStringList wiersze(siatka->Wiersze);
    // Marks which rows already have an entry, so "|" goes only between cells. A merged cell
    // appears only in its top-left row: a 2 x 2 table with its left column merged gives
    // "ac[2x1]|b;d".
    QList<bool> pierwsza(siatka->Wiersze, true);
    for (const SiatkaKomorek::Komorka &k : siatka->Komorki) {
        // Blanks and line breaks are removed, so the texts of merged cells join as "c1c2".
        QString tekst = k.Teksty.join(QString());
        tekst.remove(QRegularExpression(QStringLiteral("\\s")));
        if (k.Wierszy > 1 || k.Kolumn > 1)
            tekst += QStringLiteral("[%1x%2]").arg(k.Wierszy).arg(k.Kolumn);
        if (!pierwsza[k.Wiersz])
            wiersze[k.Wiersz] += u'|';
        pierwsza[k.Wiersz] = false;
        wiersze[k.Wiersz] += tekst;
    }
    return wiersze.join(u';');
}

// Selects from the first cell to the second and merges them.
void ScalKomorki(TFormEdytorHTML2 *okno, QTextTable *tabela, int w1, int k1, int w2, int k2)
{
    // Anchored in the first cell and extended with KeepAnchor to the second, the cursor selects
    // the rectangle of cells between them. The merge then runs through the window's action, as the
    // menu would run it.
    QTextCursor zaznaczenie = tabela->cellAt(w1, k1).firstCursorPosition();
    zaznaczenie.setPosition(tabela->cellAt(w2, k2).firstPosition(), QTextCursor::KeepAnchor);
    okno->RichViewEdit1->setTextCursor(zaznaczenie);
    okno->rvActionsResource->Akcja(QStringLiteral("rvActionTableMergeCells1"))->trigger();
}

// Keys go where a keyboard sends them: to the open menu, else to the
// widget with the focus.
QWidget *CelKlawiszy()
{
    // An open menu or popup takes the keys before the focus widget, as with a real keyboard.
    QWidget *menu = QApplication::activePopupWidget();
    return menu ? menu : QApplication::focusWidget();
}

void Nacisnij(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier)
{
    QTest::keyClick(CelKlawiszy(), klawisz, modyfikatory);
}

// A letter as its key sends it (Polish letters too).
void Nacisnij(QChar litera, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier)
{
    // The key code is the upper-case letter's Unicode value and the text is the letter itself, so
    // 'ż' sends key 'Ż' with the text "ż".
    QTest::sendKeyEvent(QTest::Click, CelKlawiszy(), Qt::Key(litera.toUpper().unicode()), QString(litera),
                        modyfikatory);
}

// A click on the menu's title in the window's menu bar, then on the entry.
bool KliknijWMenu(TFormEdytorHTML2 *okno, const QString &tytul, const QString &pozycja)
{
    // The title must match including its '&'. The title is clicked at its centre in the menu bar
    // and the menu waited for up to 2000 ms. Then the entry whose object name matches is clicked,
    // but only if it is enabled. Returns false, closing the menu, when the title or the entry is
    // missing or the entry is disabled.
    QMenu *lista = nullptr;
    for (QAction *a : okno->MainMenu1->actions())
        if (a->text() == tytul)
            lista = a->menu();
    if (!lista)
        return false;
    QTest::mouseClick(okno->MainMenu1, Qt::LeftButton, {}, okno->MainMenu1->actionGeometry(lista->menuAction()).center());
    if (!QTest::qWaitFor([lista] { return lista->isVisible(); }, 2000))
        return false;
    for (QAction *a : lista->actions()) {
        if (a->objectName() == pozycja && a->isEnabled()) {
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(a).center());
            return true;
        }
    }
    lista->close();
    return false;
}

// A file of `rozmiar` bytes beginning with `poczatek`, the rest a hole
// that takes no room on the disk.
bool PlikRzadki(const QString &sciezka, const QByteArray &poczatek, qint64 rozmiar)
{
    // Opens with POSIX calls and writes poczatek, then ftruncate extends the file to rozmiar,
    // leaving the rest as a hole. Returns true only if every byte was written, the truncation
    // worked and close succeeded. close runs even after a failure.
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool zapisany = ::write(fd, poczatek.constData(), size_t(poczatek.size())) == poczatek.size()
        && ::ftruncate(fd, rozmiar) == 0;
    return ::close(fd) == 0 && zapisany;
}

}  // namespace

// Each slot gets a new environment, new recorders and fresh parameters from init, and its windows
// are built from FParametry.
class TestEdytorEdycja : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void formatowanie_bezZawieszenia_data();
    void formatowanie_bezZawieszenia();
    void odsylacze_data();
    void odsylacze();
    void odsylacz_otwieranie();
    void czcionki_pisk_data();
    void czcionki_pisk();
    void czcionki_kursor();
    void czcionki_klawiatura_data();
    void czcionki_klawiatura();
    void menu();
    void polecenia_dostepne();
    void paski();
    void paski_bezUkrytychPrzyciskow();
    void paski_ikonyZProgramem();
    void wklejanie_obrazowZSieci();
    void pobieranie_limitCalosci();
    void pobieranie_serwerMilczy();
    void kopiowanie_obrazuMiedzyOknami();
    void dialog_czcionki_tylkoZmiany();
    void dialogi_literyDostepu();
    void dialog_zamien_wszystko();
    void dialog_wielkoscLiter();
    void dialog_odsylacz();
    void paleta_przyciskWcisniety();
    void linijka_wciecia();
    void linijka_poTabeli();
    void tabela_tabulator();
    void tabela_zmianyBezRozbicia_data();
    void tabela_zmianyBezRozbicia();
    void tabela_podzielPoCofnieciu();
    void tabele_zagniezdzone_wklejone();
    void obraz_uszkodzonyWklejony();
    void obraz_zaDuzy_data();
    void obraz_zaDuzy();
    void tabela_usunKolumnyScalonej();
    void tabela_tekstKomorek_data();
    void tabela_tekstKomorek();
    void tabele_zagniezdzone_wPliku();
    void wlasciwosciObiektu();
    void kopiowanie_obrazuJakoObraz();
    void kontakt_calaStrona();
    void zrzut();

private:
    std::unique_ptr<TFormEdytorHTML2> otworz(const QString &html = QString());
    // Looks a command up by its object name, such as "rvActionFontBold1".
    QAction *akcja(TFormEdytorHTML2 *okno, const char *nazwa)
    {
        return okno->rvActionsResource->Akcja(QLatin1String(nazwa));
    }

    std::unique_ptr<SrodowiskoTestowe> FSrodowisko;
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    // Records, in otwarte, the addresses handed to the desktop to open.
    std::unique_ptr<NagrywaczPowloki> FPowloka;
    // Contact mode, the data folder under the environment, no title and kontakt.rvf. Every window
    // of these tests is made from it, and zrzut changes it.
    TParametryEdytora FParametry;
};

void TestEdytorEdycja::init()
{
    FSrodowisko = std::make_unique<SrodowiskoTestowe>();
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    FPowloka = std::make_unique<NagrywaczPowloki>();
    WyczyscDaneOgolne();
    // The data folder itself is not created here. Slots that save or write a document file first
    // create it with mkpath.
    FParametry = {TrybEdytora::Kontakt, FSrodowisko->katalog() + QStringLiteral("/velmora/"), QString(),
                  QStringLiteral("kontakt.rvf")};
}

void TestEdytorEdycja::cleanup()
{
    // Released in the reverse of init's order.
    FPowloka.reset();
    FKomunikaty.reset();
    FSrodowisko.reset();
}

// Without html, the window shows whatever its file holds. With html, that text replaces anything
// loaded and is marked unmodified, so the test starts with nothing to save and Save disabled.
std::unique_ptr<TFormEdytorHTML2> TestEdytorEdycja::otworz(const QString &html)
{
    auto okno = std::make_unique<TFormEdytorHTML2>(nullptr, FParametry);
    if (!html.isEmpty()) {
        okno->RichViewEdit1->setHtml(html);
        okno->RichViewEdit1->document()->setModified(false);
    }
    okno->show();
    return okno;
}

// Formatting a selection whose pieces differ, and pasting links that end up
// alike: each piece changed merges with its neighbour. Keys go where a
// keyboard sends them, and a watchdog ends the run if the editor hangs.
void TestEdytorEdycja::formatowanie_bezZawieszenia_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("klawisz");         // Ctrl + this key on the whole text; 0: `html` is pasted
    QTest::addColumn<QString>("oczekiwane");  // each character: B bold, I italic, l link to http://www.x.pl, . plain

    // 27 characters, all bold afterwards: text that starts plain with a bold word inside is made
    // bold throughout.
    QTest::newRow("zwykły, pogrubiony, zwykły: Ctrl+B")
        << "<p>zdanie z <b>pogrubionym</b> słowem</p>" << int(Qt::Key_B) << QString(27, u'B');
    // Starting bold with a plain piece inside, Ctrl+B leaves all 15 characters plain.
    QTest::newRow("pogrubiony, zwykły, pogrubiony: Ctrl+B")
        << "<p><b>zdanie</b> z <b>słowem</b></p>" << int(Qt::Key_B) << QString(15, u'.');
    QTest::newRow("zwykły, kursywa, zwykły: Ctrl+I")
        << "<p>zdanie z <i>pochylonym</i> słowem</p>" << int(Qt::Key_I) << QString(26, u'I');
    QTest::newRow("wklejone odsyłacze")
        << "x <a href=\"www.x.pl\">a</a><a href=\"http://www.x.pl\">b</a><a href=\"www.x.pl\">c</a> y" << 0
        << "..lll..";
}

void TestEdytorEdycja::formatowanie_bezZawieszenia()
{
    QFETCH(QString, html);
    QFETCH(int, klawisz);
    QFETCH(QString, oczekiwane);

    // When the row pastes, the window starts empty.
    auto okno = otworz(klawisz ? html : QString());
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QCOMPARE(QApplication::focusWidget(), okno->RichViewEdit1);
    {
        // Only the key presses run under the watchdog, with 5 as its limit; the checks come after
        // its scope ends.
        Straznik straznik(QTest::currentDataTag(), 5);
        if (klawisz) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(klawisz), Qt::ControlModifier);
        } else {
            // The clipboard takes ownership of the QMimeData.
            auto *dane = new QMimeData;
            dane->setHtml(html);
            QApplication::clipboard()->setMimeData(dane);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        }
    }
    const QTextDocument *d = okno->RichViewEdit1->document();
    QString znaki;
    // The last character counted is the document's closing paragraph separator, so it is skipped.
    // The format at i + 1 is that of character i. A link is reported before bold, and bold before
    // italic.
    for (int i = 0; i + 1 < d->characterCount(); ++i) {
        QTextCursor k(const_cast<QTextDocument *>(d));
        k.setPosition(i + 1);
        const QTextCharFormat f = k.charFormat();
        znaki += f.anchorHref() == QLatin1String("http://www.x.pl") ? u'l'
            : f.fontWeight() >= QFont::Bold                         ? u'B'
            : f.fontItalic()                                        ? u'I'
                                                                    : u'.';
    }
    QCOMPARE(znaki, oczekiwane);
    // The format change must mark the document modified.
    QVERIFY(d->isModified());
}

void TestEdytorEdycja::odsylacze_data()
{
    // Each row types wpis, then a key that ends the word, then "dalej". odsylacz is the text that
    // must become a link, and cel is its target.
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<QString>("znak");       // what the key leaves in the text
    QTest::addColumn<QString>("odsylacz");   // the link's text; empty: no link
    QTest::addColumn<QString>("cel");

    QTest::newRow("spacja") << "Zobacz http://x.pl" << int(Qt::Key_Space) << " " << "http://x.pl" << "http://x.pl";
    QTest::newRow("przecinek") << "Zobacz http://x.pl" << int(Qt::Key_Comma) << "," << "http://x.pl" << "http://x.pl";
    QTest::newRow("średnik") << "Zobacz http://x.pl" << int(Qt::Key_Semicolon) << ";" << "http://x.pl"
                             << "http://x.pl";
    QTest::newRow("Enter") << "Zobacz http://x.pl" << int(Qt::Key_Return) << "\n" << "http://x.pl" << "http://x.pl";
    QTest::newRow("Tab") << "Zobacz http://x.pl" << int(Qt::Key_Tab) << "\t" << "http://x.pl" << "http://x.pl";
    QTest::newRow("www") << "Zobacz www.x.pl" << int(Qt::Key_Space) << " " << "www.x.pl" << "http://www.x.pl";
    QTest::newRow("poczta") << "Pisz: jan@x.pl" << int(Qt::Key_Space) << " " << "jan@x.pl" << "mailto:jan@x.pl";
    QTest::newRow("ftp bez schematu") << "Pliki: ftp.x.pl" << int(Qt::Key_Space) << " " << "ftp.x.pl"
                                      << "ftp://ftp.x.pl";
    QTest::newRow("telefon") << "Dzwoń: tel:+48123" << int(Qt::Key_Space) << " " << "tel:+48123" << "tel:+48123";
    // A bare scheme and an unknown scheme give no link. A period after an address stays outside
    // the link, and a domain alone gives none.
    QTest::newRow("sam schemat") << "Zobacz http://" << int(Qt::Key_Space) << " " << "" << "";
    QTest::newRow("inny schemat") << "Zobacz javascript:alert(1)" << int(Qt::Key_Space) << " " << "" << "";
    QTest::newRow("kropka po adresie") << "Tu: http://x.pl." << int(Qt::Key_Space) << " " << "http://x.pl"
                                       << "http://x.pl";
    QTest::newRow("bez adresu") << "Zobacz x.pl" << int(Qt::Key_Space) << " " << "" << "";
}

void TestEdytorEdycja::odsylacze()
{
    QFETCH(QString, wpis);
    QFETCH(int, klawisz);
    QFETCH(QString, znak);
    QFETCH(QString, odsylacz);
    QFETCH(QString, cel);

    auto okno = otworz();
    TRichViewEdit *e = okno->RichViewEdit1;
    PiszZnaki(e, wpis);
    // Return is sent with the text "\r", as a keyboard sends it; every other key sends its own
    // character.
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key(klawisz), klawisz == Qt::Key_Return ? QStringLiteral("\r") : znak,
                        Qt::NoModifier);
    PiszZnaki(e, QStringLiteral("dalej"));

    // The key's character stays in the text exactly once, and nothing else is added.
    QCOMPARE(e->toPlainText(), wpis + znak + QStringLiteral("dalej"));
    QList<std::pair<QString, QString>> oczekiwane;
    if (!odsylacz.isEmpty())
        oczekiwane.append({odsylacz, cel});
    QCOMPARE(Odsylacze(e->document()), oczekiwane);
}

void TestEdytorEdycja::odsylacz_otwieranie()
{
    auto okno = otworz(QStringLiteral("<p><a href=\"http://x.pl\">strona</a> i <a href=\"file:///etc/passwd\">plik</a></p>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    const auto kliknij = [e](const QString &tekst, Qt::KeyboardModifiers klawisze) {
        QTextCursor k = e->document()->find(tekst);
        // Two characters into the word, so the click falls inside the link rather than on its
        // edge.
        k.setPosition(k.selectionStart() + 2);
        QTest::mouseClick(e->viewport(), Qt::LeftButton, klawisze, e->cursorRect(k).center());
    };
    // A plain click does not open the link. Ctrl+click opens the http link, while the file: link
    // is refused with a message and never handed to the desktop.
    kliknij(QStringLiteral("strona"), Qt::NoModifier);
    QCOMPARE(FPowloka->otwarte.size(), 0);
    kliknij(QStringLiteral("strona"), Qt::ControlModifier);
    kliknij(QStringLiteral("plik"), Qt::ControlModifier);
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl(QStringLiteral("http://x.pl"))});
    QCOMPARE(FKomunikaty->komunikaty, QStringList{QStringLiteral("Nie można otworzyć odsyłacza: file:///etc/passwd")});
}

void TestEdytorEdycja::czcionki_pisk_data()
{
    // Entries neither box accepts: an unknown family, and sizes that are not a whole positive
    // number.
    QTest::addColumn<bool>("nazwa");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("nieznana czcionka") << true << "Czcionka Której Nie Ma";
    QTest::newRow("rozmiar nie liczba") << false << "duży";
    QTest::newRow("rozmiar ułamkowy") << false << "10.5";
    QTest::newRow("rozmiar zero") << false << "0";
}

void TestEdytorEdycja::czcionki_pisk()
{
    QFETCH(bool, nazwa);
    QFETCH(QString, tekst);

    auto okno = otworz(QStringLiteral("<p>abc</p>"));
    okno->RichViewEdit1->selectAll();
    // The HTML is taken after selecting, since a selection does not change it.
    const QString przed = okno->RichViewEdit1->toHtml();
    QSignalSpy pisk(okno.get(), &TFormEdytorHTML2::Pisk);
    // Both boxes are handled through one QComboBox pointer.
    QComboBox *pole = nazwa ? static_cast<QComboBox *>(okno->cmbFont) : okno->cmbFontSize;
    pole->setEditText(tekst);
    QTest::keyClick(pole->lineEdit(), Qt::Key_Return);

    // One beep, the text unchanged to the byte, and nothing marked modified.
    QCOMPARE(pisk.count(), 1);
    QCOMPARE(okno->RichViewEdit1->toHtml(), przed);
    QVERIFY(!okno->RichViewEdit1->document()->isModified());
}

void TestEdytorEdycja::czcionki_kursor()
{
    // The first family the system lists, so the box is sure to know it.
    const QString rodzina = QFontDatabase::families().value(0);
    QVERIFY(!rodzina.isEmpty());
    auto okno = otworz(QStringLiteral("<p><span style=\"font-family:'%1'; font-size:20pt\">AAA</span>"
                                      "<span style=\"font-size:8pt\">bbb</span></p>")
                           .arg(rodzina));
    TRichViewEdit *e = okno->RichViewEdit1;
    QSignalSpy pisk(okno.get(), &TFormEdytorHTML2::Pisk);
    QTextCursor k(e->document());
    // Positions 2 and 5 lie inside "AAA" (0 to 3) and "bbb" (3 to 6). Each time, the boxes show
    // the font at the caret.
    k.setPosition(2);
    e->setTextCursor(k);
    QCOMPARE(okno->cmbFont->currentText(), rodzina);
    QCOMPARE(okno->cmbFontSize->currentText(), QStringLiteral("20"));
    k.setPosition(5);
    e->setTextCursor(k);
    QCOMPARE(okno->cmbFontSize->currentText(), QStringLiteral("8"));
    // Moving the caret only reads the format and marks nothing modified.
    QVERIFY(!e->document()->isModified());
    QVERIFY(!okno->ButtonZapisz->isEnabled());

    // A size typed into the box goes to the selection only.
    k.setPosition(3);
    // Positions 3 to 6 cover exactly "bbb", so 14 points go there while "AAA" keeps 20.
    k.setPosition(6, QTextCursor::KeepAnchor);
    e->setTextCursor(k);
    okno->cmbFontSize->setEditText(QStringLiteral("14"));
    QTest::keyClick(okno->cmbFontSize->lineEdit(), Qt::Key_Return);
    QCOMPARE(pisk.count(), 0);
    QCOMPARE(FormatTekstu(e->document(), QStringLiteral("bbb")).fontPointSize(), 14.0);
    QCOMPARE(FormatTekstu(e->document(), QStringLiteral("AAA")).fontPointSize(), 20.0);
    QVERIFY(okno->ButtonZapisz->isEnabled());
}

// The font boxes used from the keyboard: the box gets the focus, the keys go
// to QApplication::focusWidget() as a keyboard sends them.
void TestEdytorEdycja::czcionki_klawiatura_data()
{
    // Each row types a name or a size and leaves the box with Enter or Tab.
    QTest::addColumn<bool>("nazwa");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<bool>("dobry");  // a name or size the box can use

    QTest::newRow("nieznana czcionka, Enter") << true << "Czcionka Ktorej Nie Ma" << int(Qt::Key_Return) << false;
    QTest::newRow("nieznana czcionka, Tab") << true << "Czcionka Ktorej Nie Ma" << int(Qt::Key_Tab) << false;
    QTest::newRow("rozmiar nie liczba, Enter") << false << "duzy" << int(Qt::Key_Enter) << false;
    QTest::newRow("rozmiar nie liczba, Tab") << false << "duzy" << int(Qt::Key_Tab) << false;
    QTest::newRow("rozmiar 14, Enter") << false << "14" << int(Qt::Key_Return) << true;
    QTest::newRow("rozmiar 14, Tab") << false << "14" << int(Qt::Key_Tab) << true;
    // The empty text is filled in by the test with a family the box lists.
    QTest::newRow("znana czcionka, Enter") << true << "" << int(Qt::Key_Return) << true;
}

void TestEdytorEdycja::czcionki_klawiatura()
{
    QFETCH(bool, nazwa);
    QFETCH(QString, tekst);
    QFETCH(int, klawisz);
    QFETCH(bool, dobry);

    auto okno = otworz(QStringLiteral("<p>abc</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    TRichViewEdit *e = okno->RichViewEdit1;
    e->selectAll();
    QComboBox *pole = nazwa ? static_cast<QComboBox *>(okno->cmbFont) : okno->cmbFontSize;
    const QString przed = pole->currentText();
    const QString przedHtml = e->toHtml();
    // Stops at the first listed family that differs from the one shown, so the change can be seen.
    if (nazwa && tekst.isEmpty()) {
        // A family the box lists, other than the one shown.
        for (int i = 0; i < pole->count() && tekst.isEmpty(); ++i) {
            if (pole->itemText(i) != przed)
                tekst = pole->itemText(i);
        }
    }
    QSignalSpy pisk(okno.get(), &TFormEdytorHTML2::Pisk);

    // Focus is given with Tab as the reason, as when the user tabs into the box.
    pole->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), pole);
    QTest::keyClicks(QApplication::focusWidget(), tekst);
    // The typed text is in the box before it is committed.
    QCOMPARE(pole->currentText(), tekst);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(klawisz));

    // Never saved unasked, and the window stays open.
    QVERIFY(!QFile::exists(okno->SciezkaDokumentu));
    // Leaving the box never saves, so the file does not exist afterwards.
    QVERIFY(okno->isVisible());
    // Accepted or not, the focus goes back to the text.
    QCOMPARE(QApplication::focusWidget(), e);
    // An accepted value stays in the box and reaches the selection: the family list is exactly
    // that family, or the size is 14. The document is then modified and Save enabled.
    if (dobry) {
        QCOMPARE(pisk.count(), 0);
        QCOMPARE(pole->currentText(), tekst);
        const QTextCharFormat f = FormatTekstu(e->document(), QStringLiteral("abc"));
        if (nazwa)
            QCOMPARE(f.fontFamilies().toStringList(), QStringList{tekst});
        else
            QCOMPARE(f.fontPointSize(), 14.0);
        QVERIFY(okno->ButtonZapisz->isEnabled());
    } else {
        // A refused value beeps once, the box shows the previous text again, and the document
        // stays as it was, unmodified.
        QCOMPARE(pisk.count(), 1);
        QCOMPARE(pole->currentText(), przed);
        QCOMPARE(e->toHtml(), przedHtml);
        QVERIFY(!e->document()->isModified());
    }
}

// Every command is reachable from the keyboard the way the menus show it:
// Alt and the title's underlined letter opens a menu, the entry's letter
// chooses it; no letter stands twice where it is pressed, and no shortcut
// belongs to two commands. The menus, their submenus and one command are
// walked with the keys; the letters of every entry are read from the menus
// the window really has.
void TestEdytorEdycja::menu()
{
    auto okno = otworz(QStringLiteral("<p>abc</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QCOMPARE(QApplication::focusWidget(), okno->RichViewEdit1);

    QStringList bledy;
    QHash<QKeySequence, QString> skroty;
    QSet<const QAction *> wMenu;
    // The menu letter is read with QKeySequence::mnemonic and lowered. A caption without one gives
    // a null QChar.
    const auto litera = [](const QString &podpis) {
        const QKeySequence s = QKeySequence::mnemonic(podpis);
        return s.isEmpty() ? QChar() : QChar(char16_t(s[0].key())).toLower();
    };
    // One menu's entries: each its own letter, a Polish caption, a hint for
    // the status line; each submenu opened by its letter and closed with Esc.
    std::function<void(QMenu *, const QString &)> sprawdz = [&](QMenu *menu, const QString &sciezka) {
        // Recurses into submenus. zajete holds the letters of this menu only, since each submenu
        // is its own level for the keys.
        QHash<QChar, QString> zajete;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            const QString gdzie = sciezka + QStringLiteral(" > ") + a->text();
            const QChar l = litera(a->text());
            if (l.isNull())
                bledy << gdzie + QStringLiteral(": bez litery");
            else if (zajete.contains(l))
                bledy << gdzie + QStringLiteral(": litera jak ") + zajete.value(l);
            else
                zajete.insert(l, a->text());
            // A submenu without a letter cannot be opened from the keys, and its error is already
            // listed.
            if (a->menu() && l.isNull())
                continue;
            if (a->menu()) {
                // The letter must make the submenu the active popup. After it is checked, Esc must
                // make the parent menu the active popup again.
                Nacisnij(l);
                if (QApplication::activePopupWidget() != a->menu()) {
                    bledy << gdzie + QStringLiteral(": nie otwiera się");
                    continue;
                }
                sprawdz(a->menu(), gdzie);
                Nacisnij(Qt::Key_Escape);
                if (QApplication::activePopupWidget() != menu)
                    bledy << gdzie + QStringLiteral(": Esc nie wraca");
                continue;
            }
            // Commands found in a menu are remembered for the later check that every command is
            // reachable.
            wMenu.insert(a);
            // A caption still holding "rvAction" is an object name that never got a caption. A
            // missing status tip leaves the status line empty.
            if (a->text().contains(QLatin1String("rvAction")) || a->statusTip().isEmpty())
                bledy << gdzie + QStringLiteral(": bez podpisu lub podpowiedzi");
        }
    };
    QHash<QChar, QString> tytuly;
    for (QAction *tytul : okno->MainMenu1->actions()) {
        const QChar l = litera(tytul->text());
        // A title without a letter, or with a letter another title already has, is listed and not
        // tried.
        if (l.isNull() || tytuly.contains(l)) {
            bledy << tytul->text() + QStringLiteral(": litera w pasku menu");
            continue;
        }
        tytuly.insert(l, tytul->text());
        Nacisnij(l, Qt::AltModifier);
        // Alt plus the letter must open that title's menu within 2000 ms.
        if (!QTest::qWaitFor([&] { return QApplication::activePopupWidget() == tytul->menu(); }, 2000)) {
            bledy << tytul->text() + QStringLiteral(": Alt nie otwiera");
            continue;
        }
        sprawdz(tytul->menu(), tytul->text());
        // Esc closes the menu, a second one leaves the menu bar.
        Nacisnij(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // After the first Esc the focus can rest on the menu bar. A second Esc sends it back to
        // the text, which must hold it before the next title is tried.
        if (QApplication::focusWidget() == okno->MainMenu1)
            Nacisnij(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), okno->RichViewEdit1);
    }
    // Six titles, each with a letter of its own.
    QCOMPARE(tytuly.size(), 6);
    // Every command of the window, on a tool bar too: one shortcut each at most.
    for (const QAction *a : okno->rvActionsResource->Akcje()) {
        if (a->shortcut().isEmpty())
            continue;
        // skroty maps each shortcut to the first command seen with it. A later command with the
        // same shortcut is listed with both captions.
        if (skroty.contains(a->shortcut()))
            bledy << a->shortcut().toString() + QStringLiteral(": ") + skroty.value(a->shortcut()) + QStringLiteral(" / ")
                    + a->text();
        skroty.insert(a->shortcut(), a->text());
    }
    // Every command is in a menu or answers to its shortcut (those on a
    // tool bar only, too), and the window hears the shortcut.
    const QList<QAction *> wOknie = okno->actions();
    // A command's shortcut only fires when its action is added to a widget of the window, so the
    // window itself must hold each command that has one.
    for (const QAction *a : okno->rvActionsResource->Akcje()) {
        if (!wMenu.contains(a) && a->shortcut().isEmpty())
            bledy << a->text() + QStringLiteral(": bez menu i skrótu");
        if (!a->shortcut().isEmpty() && !wOknie.contains(const_cast<QAction *>(a)))
            bledy << a->text() + QStringLiteral(": skrót nie działa w oknie");
    }
    QHash<QChar, QString> wPodrecznym;
    // The context menu is not opened; only its captions are read, and each needs a letter of its
    // own.
    for (const QAction *a : okno->RVAPopupMenu1->actions()) {
        const QChar l = litera(a->text());
        if (!a->isSeparator() && (l.isNull() || wPodrecznym.contains(l)))
            bledy << QStringLiteral("menu podręczne > ") + a->text();
        wPodrecznym.insert(l, a->text());
    }
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QStringLiteral("; "))));
    // More than 60 commands were reached through the menus.
    QVERIFY(wMenu.size() > 60);

    // Alt+C, S, P: "Czcionka", "Styl czcionki", "Pogrubienie" on the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Alt+C opens "Czcionka", S opens its "Styl czcionki" submenu, and P chooses "Pogrubienie".
    // Choosing closes every menu and makes the selected text bold.
    Nacisnij(QChar(u'c'), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    Nacisnij(QChar(u's'));
    Nacisnij(QChar(u'p'));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(FormatTekstu(okno->RichViewEdit1->document(), QStringLiteral("abc")).fontWeight(), int(QFont::Bold));

    const auto podpis = [&](const char *nazwa) {
        const QAction *a = akcja(okno.get(), nazwa);
        return a->text() + u'|' + a->shortcut().toString();
    };
    // Exact captions and shortcuts. The two font dialogs are told apart by "(Standard)" and
    // "(Advanced)" in their captions.
    QCOMPARE(podpis("rvActionFontBold1"), QStringLiteral("&Pogrubienie|Ctrl+B"));
    QCOMPARE(podpis("rvActionUndo1"), QStringLiteral("&Cofnij|Ctrl+Z"));
    QVERIFY(podpis("rvActionFonts1").contains(QLatin1String(" (Standard)|")));
    QVERIFY(podpis("rvActionFontEx1").contains(QLatin1String(" (Advanced)|")));
}

// Each command is enabled exactly when it can act where the caret stands:
// the table commands in a table, merging on cells selected, splitting in a
// merged cell, cutting and copying on a selection, pasting with something
// to paste, undo and redo with a step to take. Moved with the keys.
void TestEdytorEdycja::polecenia_dostepne()
{
    // A 2 x 2 table between two paragraphs.
    auto okno = otworz(QStringLiteral("<p>przed</p><table border=\"1\"><tr><td>a</td><td>b</td></tr>"
                                      "<tr><td>c</td><td>d</td></tr></table><p>po</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QCOMPARE(QApplication::focusWidget(), okno->RichViewEdit1);
    TRichViewEdit *e = okno->RichViewEdit1;
    const QString poczatek = e->toPlainText();
    const auto dostepne = [&](const char *nazwa) { return akcja(okno.get(), nazwa)->isEnabled(); };
    // Table commands other than the size grid, merging and splitting, which follow rules of their
    // own. There must be at least 20.
    QStringList tabelowe;
    for (QAction *a : okno->rvActionsResource->Akcje()) {
        const QString n = a->objectName();
        if (n.startsWith(QLatin1String("rvActionTable")) && n != QLatin1String("rvActionTableGrid1")
            && n != QLatin1String("rvActionTableMergeCells1") && n != QLatin1String("rvActionTableSplitCells1"))
            tabelowe << n;
    }
    QVERIFY(tabelowe.size() >= 20);
    // ileDostepnych counts the enabled ones, so 0 means none and tabelowe.size() means all.
    const auto ileDostepnych = [&] {
        int ile = 0;
        for (const QString &n : tabelowe)
            ile += dostepne(qPrintable(n));
        return ile;
    };

    // Outside the table: no table command; no selection: no cut or copy.
    Nacisnij(Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Home has put the caret at the start of "przed", outside the table.
    QCOMPARE(ileDostepnych(), 0);
    QVERIFY(!dostepne("rvActionTableMergeCells1") && !dostepne("rvActionTableSplitCells1"));
    QVERIFY(!dostepne("rvActionCut1") && !dostepne("rvActionCopy1"));
    QVERIFY(!dostepne("rvActionItemProperties1"));
    QVERIFY(!dostepne("rvActionUndo1") && !dostepne("rvActionRedo1"));
    // Inserting a table and the size grid stay enabled outside a table too.
    QVERIFY(dostepne("rvActionInsertTable1") && dostepne("rvActionTableGrid1"));
    // Ctrl+X without a selection takes nothing.
    Nacisnij(Qt::Key_X, Qt::ControlModifier);
    // Ctrl+X without a selection removed nothing.
    QCOMPARE(e->toPlainText().left(5), QStringLiteral("przed"));

    // Shift+Right selects one character, which enables cut and copy. Right collapses the selection
    // again.
    Nacisnij(Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(dostepne("rvActionCut1") && dostepne("rvActionCopy1"));
    Nacisnij(Qt::Key_Right);
    QVERIFY(!dostepne("rvActionCut1") && !dostepne("rvActionCopy1"));

    // In the first cell: every table command but merging and splitting.
    Nacisnij(Qt::Key_Down);
    // Down from the first paragraph moved the caret into the first cell.
    QVERIFY(e->Tabela());
    QCOMPARE(ileDostepnych(), tabelowe.size());
    QVERIFY(dostepne("rvActionItemProperties1"));
    QVERIFY(!dostepne("rvActionTableMergeCells1") && !dostepne("rvActionTableSplitCells1"));
    // Two cells selected: merging; the merged cell: splitting.
    Nacisnij(Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down from that cell selects it and the cell below, a selection of cells. Merging a and
    // c gives "ac[2x1]|b;d".
    QVERIFY(e->textCursor().hasComplexSelection());
    QVERIFY(dostepne("rvActionTableMergeCells1"));
    akcja(okno.get(), "rvActionTableMergeCells1")->trigger();
    QCOMPARE(OpisTabeli(*e->Tabela()), QStringLiteral("ac[2x1]|b;d"));
    // The caret alone in the merged cell: nothing to merge, a cell to split.
    Nacisnij(Qt::Key_Left);
    // Left collapses the selection and leaves the caret in the merged cell: merging is off,
    // splitting on. Tab then moves to cell b, which is not merged.
    QVERIFY(!e->textCursor().hasSelection());
    QVERIFY(!dostepne("rvActionTableMergeCells1"));
    QVERIFY(dostepne("rvActionTableSplitCells1"));
    Nacisnij(Qt::Key_Tab);
    QVERIFY(e->Tabela());
    QVERIFY(!dostepne("rvActionTableSplitCells1"));
    // Past the table again: none.
    Nacisnij(Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End has left the table for "po".
    QVERIFY(!e->Tabela());
    QCOMPARE(ileDostepnych(), 0);

    // Undo and redo follow the history: every step back, then forward again.
    const QString scalony = e->toPlainText();
    // The text after the merge is kept for comparison once every step has been redone. Undo may
    // become enabled only after pending events run, so it is waited for.
    QTRY_VERIFY(dostepne("rvActionUndo1"));
    QVERIFY(!dostepne("rvActionRedo1"));
    // Ctrl+Z until undo greys out, at most 20 times, with events handled after each step so the
    // enabling keeps up. The text must then be the one first loaded.
    for (int i = 0; i < 20 && dostepne("rvActionUndo1"); ++i) {
        Nacisnij(Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QVERIFY(!dostepne("rvActionUndo1"));
    QVERIFY(dostepne("rvActionRedo1"));
    QCOMPARE(e->toPlainText(), poczatek);
    // Redo through the action until it greys out, ending with the merged text.
    for (int i = 0; i < 20 && dostepne("rvActionRedo1"); ++i) {
        akcja(okno.get(), "rvActionRedo1")->trigger();
        QCoreApplication::processEvents();
    }
    QVERIFY(!dostepne("rvActionRedo1"));
    QVERIFY(dostepne("rvActionUndo1"));
    QCOMPARE(e->toPlainText(), scalony);

    // Paste follows the clipboard.
    QApplication::clipboard()->clear();
    // With an empty clipboard both paste commands grey out and Ctrl+V changes nothing. With text
    // on the clipboard both are enabled, and Ctrl+V inserts "wklejone" at the end.
    QTRY_VERIFY(!dostepne("rvActionPaste1"));
    QVERIFY(!dostepne("rvActionPasteSpecial1"));
    Nacisnij(Qt::Key_End, Qt::ControlModifier);
    const QString przed = e->toPlainText();
    Nacisnij(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->toPlainText(), przed);
    QApplication::clipboard()->setText(QStringLiteral("wklejone"));
    QTRY_VERIFY(dostepne("rvActionPaste1"));
    QVERIFY(dostepne("rvActionPasteSpecial1"));
    Nacisnij(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->toPlainText(), przed + QStringLiteral("wklejone"));
}

// The tool bars stand in three rows: Main, Cell Borders and Table; then
// Formatting; then the font boxes. Every button shows its command's hint
// and does what its menu entry does.
void TestEdytorEdycja::paski()
{
    auto okno = otworz();
    const auto pasek = [&](const char *nazwa) { return okno->findChild<QToolBar *>(QLatin1String(nazwa)); };
    // All five bars exist and are shown.
    for (const char *nazwa : {"ToolBarMain", "ToolBarCellBorders", "ToolBarTable", "ToolBarFormatting", "ToolBarFont"})
        QVERIFY2(pasek(nazwa) && pasek(nazwa)->isVisible(), nazwa);
    // Main, Cell Borders and Table share one row, left to right. Formatting stands below them, and
    // the font bar, holding both font boxes, is lowest.
    QCOMPARE(pasek("ToolBarCellBorders")->y(), pasek("ToolBarMain")->y());
    QCOMPARE(pasek("ToolBarTable")->y(), pasek("ToolBarMain")->y());
    QVERIFY(pasek("ToolBarMain")->x() < pasek("ToolBarCellBorders")->x());
    QVERIFY(pasek("ToolBarCellBorders")->x() < pasek("ToolBarTable")->x());
    QVERIFY(pasek("ToolBarFormatting")->y() > pasek("ToolBarMain")->y());
    QVERIFY(pasek("ToolBarFont")->y() > pasek("ToolBarFormatting")->y());
    QCOMPARE(okno->cmbFont->parentWidget(), pasek("ToolBarFont"));
    QCOMPARE(okno->cmbFontSize->parentWidget(), pasek("ToolBarFont"));

    // Every button: a hint of its own, the command the menu has.
    const QList<QAction *> akcje = okno->rvActionsResource->Akcje();
    int przyciskow = 0;
    // Each tool button must carry its own action as its default action. That action must be one of
    // the window's commands, and its tooltip must be a real caption.
    for (QToolBar *p : okno->findChildren<QToolBar *>()) {
        for (QAction *a : p->actions()) {
            auto *przycisk = qobject_cast<QToolButton *>(p->widgetForAction(a));
            if (a->isSeparator() || !przycisk)
                continue;
            ++przyciskow;
            QCOMPARE(przycisk->defaultAction(), a);
            QVERIFY2(akcje.contains(a), qPrintable(a->objectName()));
            QVERIFY2(!a->toolTip().isEmpty() && !a->toolTip().contains(QLatin1String("rvAction")),
                     qPrintable(a->objectName()));
        }
    }
    QVERIFY(przyciskow >= 40);
    // The table buttons act on the table the caret stands in.
    okno->RichViewEdit1->setHtml(QStringLiteral("<table border=\"1\"><tr><td>a</td></tr></table>"));
    // The document is now a one-cell table; find selects "a", which puts the caret in the cell.
    okno->RichViewEdit1->setTextCursor(okno->RichViewEdit1->document()->find(QStringLiteral("a")));
    // Tool buttons are named "Przycisk_" followed by their action's object name.
    auto *wPrawo = okno->findChild<QToolButton *>(QStringLiteral("Przycisk_rvActionTableInsertColRight1"));
    QVERIFY(wPrawo && wPrawo->isEnabled());
    QTest::mouseClick(wPrawo, Qt::LeftButton);
    QCOMPARE(okno->RichViewEdit1->Tabela()->columns(), 2);

    // The alignment buttons are one group: one of them is down at a time.
    QAction *doSrodka = akcja(okno.get(), "rvActionAlignCenter1");
    // Triggering centre checks it and unchecks left, and the paragraph's horizontal alignment
    // becomes centre.
    doSrodka->trigger();
    QVERIFY(doSrodka->isChecked());
    QVERIFY(!akcja(okno.get(), "rvActionAlignLeft1")->isChecked());
    QCOMPARE(okno->RichViewEdit1->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The insert-table button drops down the table-size grid.
    auto *tabela = okno->findChild<QToolButton *>(QStringLiteral("Przycisk_rvActionInsertTable1"));
    // The insert-table button's menu is pmFakeDropDown, which holds the size grid.
    QVERIFY(tabela);
    QCOMPARE(tabela->menu(), okno->pmFakeDropDown);
    QVERIFY(okno->pmFakeDropDown->findChild<TSiatkaTabeli *>());

    // The font boxes drop down 20 entries and complete nothing on their own.
    for (QComboBox *pole : {static_cast<QComboBox *>(okno->cmbFont), okno->cmbFontSize}) {
        // Both boxes show up to 20 entries when dropped down and have no completer.
        QCOMPARE(pole->maxVisibleItems(), 20);
        QVERIFY(!pole->completer());
    }
}

// No button of a tool bar ever hides behind its extension arrow: at the
// starting size every row stands on one line, in a narrow window the bars wrap.
void TestEdytorEdycja::paski_bezUkrytychPrzyciskow()
{
    auto okno = otworz();
    // The starting size: at least 653 pixels wide and 438 high.
    QVERIFY(okno->width() >= 653);
    QCOMPARE(okno->height(), 438);
    // Returns the first problem found, or an empty string when there is none. A problem is a
    // visible extension button (Qt names it "qt_toolbar_ext_button"), a command whose widget is
    // absent, hidden or not wholly inside its bar, or a bar not wholly inside the window.
    const auto wszystkieWidoczne = [&]() -> QString {
        for (QToolBar *pasek : okno->findChildren<QToolBar *>()) {
            for (QToolButton *rozwin : pasek->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
                if (rozwin->isVisible())
                    return pasek->objectName() + QStringLiteral(": »");
            }
            for (QAction *a : pasek->actions()) {
                QWidget *w = pasek->widgetForAction(a);
                if (!a->isSeparator() && (!w || !w->isVisible() || !pasek->rect().contains(w->geometry())))
                    return pasek->objectName() + QStringLiteral(": ") + a->objectName();
            }
            if (!okno->rect().contains(QRect(pasek->mapTo(okno.get(), QPoint()), pasek->size())))
                return pasek->objectName() + QStringLiteral(" poza oknem");
        }
        return QString();
    };
    // Lets the layout settle after showing or resizing, before the geometry is read.
    QTest::qWait(20);
    QCOMPARE(wszystkieWidoczne(), QString());
    const auto y = [&](const char *nazwa) { return okno->findChild<QToolBar *>(QLatin1String(nazwa))->y(); };
    QCOMPARE(y("ToolBarTable"), y("ToolBarMain"));

    // At 480 pixels the rows cannot fit: the Table bar wraps below Main, and each later row stands
    // lower still.
    okno->resize(480, 438);
    QTest::qWait(20);
    QCOMPARE(wszystkieWidoczne(), QString());
    QVERIFY(y("ToolBarTable") > y("ToolBarMain"));
    QVERIFY(y("ToolBarFormatting") > y("ToolBarTable"));
    QVERIFY(y("ToolBarFont") > y("ToolBarFormatting"));
}

// Every tool bar button shows an icon shipped with the program (a drawing at
// 16 and 32 pixels), whatever icon theme or fonts the desktop has.
void TestEdytorEdycja::paski_ikonyZProgramem()
{
    const QString motyw = QIcon::themeName();
    const QString zapasowy = QIcon::fallbackThemeName();
    // While the window is built, the theme names match nothing, so no icon can come from the
    // desktop's theme. Both names are restored right after, before any check can fail.
    QIcon::setThemeName(QStringLiteral("brak-takiego-motywu"));
    QIcon::setFallbackThemeName(QStringLiteral("brak-takiego-motywu"));
    auto okno = otworz();
    QIcon::setThemeName(motyw);
    QIcon::setFallbackThemeName(zapasowy);
    QStringList puste;
    for (QToolBar *pasek : okno->findChildren<QToolBar *>()) {
        for (QAction *a : pasek->actions()) {
            if (a->isSeparator() || !qobject_cast<QToolButton *>(pasek->widgetForAction(a)))
                continue;
            // Each button's icon drawn at 16 x 16 must have at least 10 pixels that are not fully
            // transparent, and the icon must also offer a 32 x 32 size.
            const QImage obraz = a->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
            int kryjace = 0;
            for (int y = 0; y < obraz.height(); ++y) {
                for (int x = 0; x < obraz.width(); ++x)
                    kryjace += qAlpha(obraz.pixel(x, y)) > 0;
            }
            if (kryjace < 10 || !a->icon().availableSizes().contains(QSize(32, 32)))
                puste << a->objectName();
        }
    }
    QVERIFY2(puste.isEmpty(), qPrintable(puste.join(QStringLiteral(", "))));
    // The Save and Close buttons carry icons too.
    for (QPushButton *przycisk : {okno->ButtonZapisz, okno->ButtonZamknij})
        QVERIFY(!przycisk->icon().isNull());
}

void TestEdytorEdycja::wklejanie_obrazowZSieci()
{
    // A 30 x 20 green PNG, served on this machine.
    const QByteArray obraz = PNG(30, 20, Qt::green);
    QTcpServer serwer;
    QVERIFY(serwer.listen(QHostAddress::LocalHost));
    SerwujObraz(&serwer, obraz);
    // A server opened and closed again yields a port where nothing listens, so a fetch from it
    // fails.
    QTcpServer zamkniety;
    QVERIFY(zamkniety.listen(QHostAddress::LocalHost));
    const quint16 martwyPort = zamkniety.serverPort();
    zamkniety.close();

    auto okno = otworz();
    TRichViewEdit *e = okno->RichViewEdit1;
    const QString adres = QStringLiteral("http://127.0.0.1:%1/a.png").arg(serwer.serverPort());
    QStringList linia;
    // Each Pobieranie signal records the status line at that moment. The first entry must name the
    // fetched address, and the last must be empty.
    connect(e, &TRichViewEdit::Pobieranie, this, [&] { linia << okno->StatusBar1->currentMessage(); });
    QMimeData dane;
    // Three pictures: one served, one a local file, and one from the dead port. Only the first may
    // end up in the text.
    dane.setHtml(QStringLiteral("<p>x<img src=\"%1\">y<img src=\"file:///etc/hostname\">"
                                "<img src=\"http://127.0.0.1:%2/b.png\">z</p>")
                     .arg(adres)
                     .arg(martwyPort));
    // WstawDane returns at once while the fetches go on. The test waits up to 10000 ms until none
    // is pending.
    QVERIFY(e->WstawDane(&dane));
    // The fetches run alongside the window.
    QTRY_COMPARE_WITH_TIMEOUT(e->Pobieranych(), 0, 10000);

    // One object replacement character between x and yz stands for the picture that arrived; the
    // other two leave nothing.
    QCOMPARE(e->toPlainText(), QStringLiteral("x") + QChar::ObjectReplacementCharacter + QStringLiteral("yz"));
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(*e->document());
    QCOMPARE(obrazy.size(), 1);
    // The picture is stored under its format's name, and its 30 x 20 size shows that the fetched
    // bytes were used.
    QCOMPARE(DokumentRVF::Obraz(*e->document(), obrazy.first().Format.name()).size(), QSize(30, 20));
    QCOMPARE(linia.first(), QStringLiteral("Downloading ") + adres + QStringLiteral("..."));
    QCOMPARE(linia.last(), QString());
    // The picture that failed is named on the status line; the local file
    // (never read) in a message at once.
    QVERIFY2(okno->StatusBar1->currentMessage().contains(QStringLiteral("127.0.0.1:%1/b.png").arg(martwyPort)),
             qPrintable(okno->StatusBar1->currentMessage()));
    // One message, for the local file. The failed fetch goes to the status line only.
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    // The fetched picture is saved with the document.
    QTextDocument wczytany;
    // Through Zawartosc and back, the picture stays embedded in the document's own bytes.
    QCOMPARE(DokumentRVF::WczytajZawartosc(DokumentRVF::Zawartosc(*e->document()), &wczytany), DokumentRVF::Wynik::Ok);
    const QList<DokumentRVF::MiejsceObrazu> wczytane = DokumentRVF::Obrazy(wczytany);
    QCOMPARE(wczytane.size(), 1);
    QCOMPARE(DokumentRVF::Obraz(wczytany, wczytane.first().Format.name()).size(), QSize(30, 20));
}

void TestEdytorEdycja::pobieranie_limitCalosci()
{
    // A server that sends a whole, valid picture, but a byte at a time, so the
    // line is never silent for long: the limit stops it all the same.
    const QByteArray obraz = PNG(2, 2, Qt::red);
    // A 2 x 2 red PNG, sent one byte every 20 ms.
    QTcpServer serwer;
    QVERIFY(serwer.listen(QHostAddress::LocalHost));
    SerwujObraz(&serwer, obraz, 20);
    QNetworkAccessManager siec;
    // The third argument is the limit on the whole fetch. The error reports a time-out even though
    // bytes keep arriving.
    TPobieranieObrazu pobieranie(&siec, QUrl(QStringLiteral("http://127.0.0.1:%1/a.png").arg(serwer.serverPort())),
                                 300);
    QSignalSpy gotowe(&pobieranie, &TPobieranieObrazu::Gotowe);
    // Gotowe carries the bytes and an error text; when the limit strikes, the bytes are empty.
    QVERIFY(gotowe.wait(5000));
    const QByteArray bajty = gotowe.first().at(0).toByteArray();
    const QString blad = gotowe.first().at(1).toString();
    QVERIFY(bajty.isEmpty());
    QCOMPARE(blad, QStringLiteral("przekroczono czas oczekiwania"));
}

// Pictures from a server that accepts the connection and never answers: the
// window goes on working while they are fetched, a save meanwhile writes no
// stand-ins, and closing the window ends the fetches.
void TestEdytorEdycja::pobieranie_serwerMilczy()
{
    Straznik straznik("pobieranie_serwerMilczy", 30);
    QTcpServer serwer;
    // The server accepts connections and never writes. It counts the connections made and ended.
    QVERIFY(serwer.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    int polaczone = 0;
    int rozlaczone = 0;
    connect(&serwer, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *polaczenie = serwer.nextPendingConnection()) {
            ++polaczone;
            connect(polaczenie, &QTcpSocket::disconnected, this, [&] { ++rozlaczone; });
        }
    });
    const QString adres = QStringLiteral("http://127.0.0.1:%1/").arg(serwer.serverPort());
    // Created for the save further down.
    QVERIFY(QDir().mkpath(FParametry.Katalog));

    auto okno = otworz();
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    TRichViewEdit *e = okno->RichViewEdit1;
    auto *dane = new QMimeData;
    dane->setHtml(QStringLiteral("<p>a<img src=\"") + adres + QStringLiteral("1.png\">b<img src=\"") + adres
                  + QStringLiteral("2.png\">c<img src=\"") + adres + QStringLiteral("3.png\"></p>"));
    QApplication::clipboard()->setMimeData(dane);
    QElapsedTimer czas;
    czas.start();
    // Ctrl+V must return within 1000 ms with three fetches pending and the first address on the
    // status line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(czas.elapsed() < 1000, qPrintable(QString::number(czas.elapsed())));
    QCOMPARE(e->Pobieranych(), 3);
    QCOMPARE(okno->StatusBar1->currentMessage(), QStringLiteral("Downloading ") + adres + QStringLiteral("1.png..."));

    // The event loop runs: a queued call is served at once, typing goes on.
    bool obsluzone = false;
    // A queued call served within 200 ms proves that the fetches do not block the event loop.
    QMetaObject::invokeMethod(this, [&] { obsluzone = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(obsluzone, 200);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dalej"));
    // Each pending picture is held in the text by an object replacement character (U+FFFC), and
    // the typed word follows them.
    QCOMPARE(e->toPlainText(), QStringLiteral("a\uFFFCb\uFFFCc\uFFFCdalej"));
    // All three connections reach the server within 5000 ms and stay pending.
    QTRY_COMPARE_WITH_TIMEOUT(polaczone, 3, 5000);
    QCOMPARE(e->Pobieranych(), 3);

    // Saved meanwhile: the text without the pictures not yet fetched.
    QTest::mouseClick(okno->ButtonZapisz, Qt::LeftButton);
    // The save writes only the text: pending pictures leave no character behind.
    QTextDocument zapisany;
    QCOMPARE(DokumentRVF::Wczytaj(okno->SciezkaDokumentu, &zapisany), DokumentRVF::Wynik::Ok);
    QCOMPARE(zapisany.toPlainText(), QStringLiteral("abcdalej"));

    // Closing the window ends every fetch.
    okno->close();
    // Closing ends every fetch at once, and the server sees all three connections end within 3000
    // ms. No question is asked, since the text was just saved.
    QVERIFY(!okno->isVisible());
    QCOMPARE(e->Pobieranych(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rozlaczone, 3, 3000);
    QCOMPARE(FKomunikaty->pytania, QStringList());
}

void TestEdytorEdycja::kopiowanie_obrazuMiedzyOknami()
{
    // A 12 x 8 blue PNG on disk.
    const QString plik = FSrodowisko->katalog() + QStringLiteral("/zdjecie.png");
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(PNG(12, 8, Qt::blue));
    f.close();
    {
        // The first window copies its picture, is marked unmodified and is destroyed at the end of
        // the block.
        auto okno = otworz();
        QVERIFY(okno->RichViewEdit1->WstawObraz(plik));
        okno->RichViewEdit1->selectAll();
        okno->RichViewEdit1->copy();
        okno->RichViewEdit1->document()->setModified(false);
    }
    auto okno = otworz();
    // Pasted after the source window is gone, the picture still arrives whole, 12 x 8.
    okno->RichViewEdit1->paste();
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(*okno->RichViewEdit1->document());
    QCOMPARE(obrazy.size(), 1);
    QCOMPARE(DokumentRVF::Obraz(*okno->RichViewEdit1->document(), obrazy.first().Format.name()).size(), QSize(12, 8));
}

void TestEdytorEdycja::dialog_czcionki_tylkoZmiany()
{
    // Text at 8 and at 20 points, selected together.
    auto okno = otworz(QStringLiteral("<p><span style=\"font-size:8pt\">mały</span> "
                                      "<span style=\"font-size:20pt\">DUŻY</span></p>"));
    okno->RichViewEdit1->selectAll();
    // The style entry at index 2 is chosen and the dialog accepted; the checks below show it is
    // bold.
    NaOknie([](QWidget *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("ComboStyl"))->setCurrentIndex(2);
        qobject_cast<QDialog *>(dialog)->accept();
    });
    akcja(okno.get(), "rvActionFonts1")->trigger();

    const QTextDocument *d = okno->RichViewEdit1->document();
    // Only the changed attribute is applied: both words become bold, and each keeps its own size.
    QCOMPARE(FormatTekstu(d, QStringLiteral("mały")).fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatTekstu(d, QStringLiteral("DUŻY")).fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatTekstu(d, QStringLiteral("mały")).fontPointSize(), 8.0);
    QCOMPARE(FormatTekstu(d, QStringLiteral("DUŻY")).fontPointSize(), 20.0);
}

// Alt+letter reaches one control in every dialog of the window.
void TestEdytorEdycja::dialogi_literyDostepu()
{
    const QString obrazPlik = FSrodowisko->katalog() + QStringLiteral("/obraz.png");
    QFile obraz(obrazPlik);
    QVERIFY(obraz.open(QIODevice::WriteOnly));
    obraz.write(PNG(4, 4, Qt::red));
    obraz.close();
    // Text, then a one-cell table.
    auto okno = otworz(QStringLiteral("<p>tekst</p><table border=1><tr><td>a</td></tr></table>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    // The clipboard holds text and HTML, so Paste Special has something to offer.
    auto *schowek = new QMimeData;
    schowek->setText(QStringLiteral("x"));
    schowek->setHtml(QStringLiteral("<b>x</b>"));
    QApplication::clipboard()->setMimeData(schowek);
    QStringList powtorzone;
    int dialogow = 0;
    // Registers the check on the next modal window, then triggers the command. The check counts
    // the dialog and reads the & letter of each visible button, each label with a buddy and each
    // group box.
    const auto sprawdz = [&](const char *nazwa) {
        NaOknie([&, nazwa](QWidget *dialog) {
            ++dialogow;
            QHash<QChar, QString> zajete;
            for (QWidget *w : dialog->findChildren<QWidget *>()) {
                QString napis;
                if (auto *przycisk = qobject_cast<QAbstractButton *>(w))
                    napis = przycisk->text();
                else if (auto *etykieta = qobject_cast<QLabel *>(w); etykieta && etykieta->buddy())
                    napis = etykieta->text();
                else if (auto *grupa = qobject_cast<QGroupBox *>(w))
                    napis = grupa->title();
                // The letter is the character after the first '&'. A caption without one, a
                // caption ending in '&', and controls hidden in the dialog are skipped.
                const qsizetype i = napis.indexOf(u'&');
                if (!w->isVisibleTo(dialog) || i < 0 || i + 1 >= napis.size())
                    continue;
                const QChar litera = napis.at(i + 1).toLower();
                // A letter already taken within the dialog is listed with both captions.
                if (zajete.contains(litera))
                    powtorzone << QLatin1String(nazwa) + QStringLiteral(": ") + zajete.value(litera)
                            + QStringLiteral(" / ") + napis;
                zajete.insert(litera, napis);
            }
        });
        akcja(okno.get(), nazwa)->trigger();
    };
    // The caret is at the start, in text outside the table, for the eleven dialogs that work
    // there.
    e->moveCursor(QTextCursor::Start);
    for (const char *nazwa : {"rvActionPasteSpecial1", "rvActionFind1", "rvActionReplace1", "rvActionCharCase1",
                              "rvActionFonts1", "rvActionFontEx1", "rvActionParagraph1", "rvActionParaBorder1",
                              "rvActionParaList1", "rvActionInsertHyperlink1", "rvActionInsertSymbol1"})
        sprawdz(nazwa);
    // find selects "a", which puts the caret in the cell for the table's properties.
    e->setTextCursor(e->document()->find(QStringLiteral("a")));
    sprawdz("rvActionTableProperties1");
    // A picture is inserted at the start and the caret put back before it, for the item's
    // properties.
    e->moveCursor(QTextCursor::Start);
    QVERIFY(e->WstawObraz(obrazPlik));
    e->moveCursor(QTextCursor::Start);
    sprawdz("rvActionItemProperties1");
    // 13 dialogs: the eleven listed, plus the table dialog and the picture dialog.
    QCOMPARE(dialogow, 13);
    QVERIFY2(powtorzone.isEmpty(), qPrintable(powtorzone.join(QStringLiteral("; "))));
}

void TestEdytorEdycja::dialog_zamien_wszystko()
{
    // "kot", "Kot" and a bold "kot".
    auto okno = otworz(QStringLiteral("<p>kot i Kot, <b>kot</b></p>"));
    NaOknie([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("EditZnajdz"))->setText(QStringLiteral("kot"));
        dialog->findChild<QLineEdit *>(QStringLiteral("EditZamien"))->setText(QStringLiteral("pies"));
        dialog->findChild<QPushButton *>(QStringLiteral("ButtonZamienWszystko"))->click();
    });
    akcja(okno.get(), "rvActionReplace1")->trigger();

    TRichViewEdit *e = okno->RichViewEdit1;
    // Replacing ignores case: all three become "pies", the last keeping its bold, and the message
    // counts 3.
    QCOMPARE(e->toPlainText(), QStringLiteral("pies i pies, pies"));
    QTextCursor koniec(e->document());
    koniec.movePosition(QTextCursor::End);
    QCOMPARE(koniec.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(FKomunikaty->komunikaty, QStringList{QStringLiteral("Liczba zamian: 3")});
    // A single undo restores all three at once.
    e->undo();
    QCOMPARE(e->toPlainText(), QStringLiteral("kot i Kot, kot"));
}

void TestEdytorEdycja::dialog_wielkoscLiter()
{
    auto okno = otworz(QStringLiteral("<p>ala MA <b>kota</b>. zażółć</p>"));
    okno->RichViewEdit1->selectAll();
    NaOknie([](QWidget *dialog) {
        // Opcja3 capitalises each word: first letter upper case, the rest lower case, Polish
        // letters included, so "MA" becomes "Ma". Bold stays where it was.
        dialog->findChild<QRadioButton *>(QStringLiteral("Opcja3"))->setChecked(true);
        qobject_cast<QDialog *>(dialog)->accept();
    });
    akcja(okno.get(), "rvActionCharCase1")->trigger();
    const QTextDocument *d = okno->RichViewEdit1->document();
    QCOMPARE(d->toPlainText(), QStringLiteral("Ala Ma Kota. Zażółć"));
    QCOMPARE(FormatTekstu(d, QStringLiteral("Kota")).fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatTekstu(d, QStringLiteral("Ma")).fontWeight(), int(QFont::Normal));
}

void TestEdytorEdycja::dialog_odsylacz()
{
    auto okno = otworz(QStringLiteral("<p>Nasza strona tutaj</p>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    // find selects "strona", so the link covers that word.
    e->setTextCursor(e->document()->find(QStringLiteral("strona")));
    // adres arms a dialog handler that types the address and accepts.
    const auto adres = [](const QString &tekst) {
        NaOknie([tekst](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("EditAdres"))->setText(tekst);
            qobject_cast<QDialog *>(dialog)->accept();
        });
    };
    adres(QStringLiteral("www.x.pl"));
    akcja(okno.get(), "rvActionInsertHyperlink1")->trigger();
    QCOMPARE(Odsylacze(e->document()), (QList<std::pair<QString, QString>>{{QStringLiteral("strona"),
                                                                            QStringLiteral("http://www.x.pl")}}));
    QCOMPARE(e->toPlainText(), QStringLiteral("Nasza strona tutaj"));

    // With the caret inside the link, an empty address removes it.
    QTextCursor k(e->document());
    // Position 8 lies inside "strona" (6 to 12), with no selection.
    k.setPosition(8);
    e->setTextCursor(k);
    // An empty address removes the link around the caret and keeps its text.
    adres(QString());
    akcja(okno.get(), "rvActionInsertHyperlink1")->trigger();
    QCOMPARE(Odsylacze(e->document()).size(), 0);
    QCOMPARE(e->toPlainText(), QStringLiteral("Nasza strona tutaj"));
}

void TestEdytorEdycja::paleta_przyciskWcisniety()
{
    auto okno = otworz(QStringLiteral("<p>tekst</p>"));
    okno->RichViewEdit1->selectAll();
    auto *przycisk = okno->findChild<QToolButton *>(QStringLiteral("Przycisk_rvActionFontColor1"));
    QVERIFY(przycisk);
    bool wcisniety = false;
    // While the palette popup is open, the button must show as pressed. Clicking the colour button
    // named Kolor0000FF applies blue and closes the palette.
    NaOknie(
        [&](QWidget *paleta) {
            wcisniety = przycisk->isDown();
            paleta->findChild<QToolButton *>(QStringLiteral("Kolor0000FF"))->click();
        },
        true);
    QTest::mouseClick(przycisk, Qt::LeftButton);
    QVERIFY(wcisniety);
    // Once the palette has closed, the button is up again.
    QVERIFY(!przycisk->isDown());
    QCOMPARE(FormatTekstu(okno->RichViewEdit1->document(), QStringLiteral("tekst")).foreground().color(),
             QColor(Qt::blue));
}

void TestEdytorEdycja::linijka_wciecia()
{
    auto okno = otworz(QStringLiteral("<p>pierwszy akapit</p><p>drugi akapit</p>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    e->selectAll();
    TRVRuler *linijka = okno->RVRuler1;
    // Oblicz gives the positions of the ruler's markers in pixels.
    const TRVRuler::Uklad u = linijka->Oblicz();
    // Three pixels above the ruler's lower edge, where the indent markers are grabbed.
    const int dol = linijka->height() - 3;
    // With both paragraphs selected, the left indent marker is dragged 40 pixels right and the
    // right indent marker 30 pixels left.
    QTest::mousePress(linijka, Qt::LeftButton, {}, QPoint(qRound(u.WciecieZLewej), dol));
    QTest::mouseRelease(linijka, Qt::LeftButton, {}, QPoint(qRound(u.WciecieZLewej) + 40, dol));
    QTest::mousePress(linijka, Qt::LeftButton, {}, QPoint(qRound(u.WciecieZPrawej), dol));
    QTest::mouseRelease(linijka, Qt::LeftButton, {}, QPoint(qRound(u.WciecieZPrawej) - 30, dol));

    // Every selected paragraph gets both margins; a drag of 40 pixels yields a margin of 40.0.
    for (QTextBlock blok = e->document()->begin(); blok.isValid(); blok = blok.next()) {
        QCOMPARE(blok.blockFormat().leftMargin(), 40.0);
        QCOMPARE(blok.blockFormat().textIndent(), -40.0);  // the first line stays where it was
        QCOMPARE(blok.blockFormat().rightMargin(), 30.0);
    }
    // One undo takes back the last drag only: the right margin is 0 again, the left still 40.
    e->undo();
    QCOMPARE(e->document()->lastBlock().blockFormat().rightMargin(), 0.0);
    QCOMPARE(e->document()->lastBlock().blockFormat().leftMargin(), 40.0);
}

void TestEdytorEdycja::linijka_poTabeli()
{
    // The empty paragraph that follows a table at the end of the text keeps
    // the ruler of the page (its own layout lies outside the page).
    auto okno = otworz();
    TRichViewEdit *e = okno->RichViewEdit1;
    PiszZnaki(e, QStringLiteral("przed"));
    // The ruler's layout with the caret in plain text, kept for comparison.
    const TRVRuler::Uklad strona = okno->RVRuler1->Oblicz();
    // The table goes in at the caret. With the caret then inside it, the ruler's Kolumny holds one
    // entry.
    okno->rvActionsResource->WstawTabele(2, 2);
    QCOMPARE(okno->RVRuler1->Oblicz().Kolumny.size(), 1);
    // The end of the text is the empty paragraph after the table.
    e->moveCursor(QTextCursor::End);
    QVERIFY(!e->Tabela());
    const TRVRuler::Uklad po = okno->RVRuler1->Oblicz();
    // There the ruler shows the page's own edges, its right edge within the ruler's width, and no
    // table columns.
    QCOMPARE(po.Lewa, strona.Lewa);
    QCOMPARE(po.Prawa, strona.Prawa);
    QVERIFY(po.Prawa <= okno->RVRuler1->width());
    QVERIFY(po.Kolumny.isEmpty());
}

void TestEdytorEdycja::tabela_tabulator()
{
    auto okno = otworz(QStringLiteral("<p>przed</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    TRichViewEdit *e = okno->RichViewEdit1;
    e->moveCursor(QTextCursor::End);
    // A 1 x 2 table after "przed", with the caret in its first cell.
    okno->rvActionsResource->WstawTabele(1, 2);
    QTextTable *tabela = e->Tabela();
    QVERIFY(tabela);
    // The row and column of the cell holding the caret.
    const auto komorka = [&] {
        const QTextTableCell k = tabela->cellAt(e->textCursor());
        return std::pair{k.row(), k.column()};
    };
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    // Tab moves to the next cell without typing a tab character.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(komorka(), (std::pair{0, 1}));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
    // Past the last cell: a new row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab in the last cell added a row and moved the caret to its first cell; Shift+Tab goes back.
    QCOMPARE(tabela->rows(), 2);
    QCOMPARE(komorka(), (std::pair{1, 0}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(komorka(), (std::pair{0, 1}));
    QCOMPARE(tabela->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("a"));
    QCOMPARE(tabela->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("b"));
    // No cell received a tab character.
    QVERIFY(!e->toPlainText().contains(u'\t'));
    // Outside a table Tab types a tab.
    e->moveCursor(QTextCursor::Start);
    // Outside a table, Tab types a tab at the caret.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(e->document()->firstBlock().text(), QStringLiteral("\tprzed"));
}

void TestEdytorEdycja::tabela_zmianyBezRozbicia_data()
{
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<int>("wiersz");  // of the caret, in column 0
    QTest::addColumn<bool>("wykonane");
    QTest::addColumn<bool>("tekstZostaje");
    // Qt's own insertion put the new cells of the rows under the merged
    // cell into other rows, and laying the result out crashed; made on
    // single cells, the merged cell merged again, it is sound.
    QTest::newRow("kolumna z prawej") << "rvActionTableInsertColRight1" << 0 << true << true;
    QTest::newRow("kolumna z lewej") << "rvActionTableInsertColLeft1" << 0 << true << true;
    QTest::newRow("wiersz poniżej") << "rvActionTableInsertRowsBelow1" << 0 << true << true;
    QTest::newRow("podziel") << "rvActionTableSplitCells1" << 0 << true << true;
    // Removing the three rows at once, Qt shortened the merged cell by one
    // row only and left it past the table's end.
    QTest::newRow("usuń wiersze scalonej") << "rvActionTableDeleteRows1" << 0 << true << false;
    // The caret is in row 3, below the merged cell. Deleting column 0 narrows the merged cell, and
    // its text stays.
    QTest::newRow("usuń kolumnę pod scaloną") << "rvActionTableDeleteCols1" << 3 << true << true;
}

// A 4 x 2 table whose first three rows are one merged cell holding a table
// of its own: every change of rows, columns and cells there leaves the table
// whole (a change Qt would break is refused with a message), and nothing
// crashes.
void TestEdytorEdycja::tabela_zmianyBezRozbicia()
{
    QFETCH(QString, polecenie);
    QFETCH(int, wiersz);
    QFETCH(bool, wykonane);
    QFETCH(bool, tekstZostaje);
    auto okno = otworz(QStringLiteral("<p>przed</p>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    e->moveCursor(QTextCursor::End);
    // A 4 x 2 table after "przed". Cells (0,0) to (2,1) are merged into one cell spanning three
    // rows.
    okno->rvActionsResource->WstawTabele(4, 2);
    QTextTable *tabela = e->Tabela();
    QVERIFY(tabela);
    QTextCursor zaznaczenie = tabela->cellAt(0, 0).firstCursorPosition();
    zaznaczenie.setPosition(tabela->cellAt(2, 1).firstPosition(), QTextCursor::KeepAnchor);
    e->setTextCursor(zaznaczenie);
    akcja(okno.get(), "rvActionTableMergeCells1")->trigger();
    QCOMPARE(tabela->cellAt(0, 0).rowSpan(), 3);
    e->setTextCursor(tabela->cellAt(0, 0).firstCursorPosition());
    // The merged cell gets text and, at the caret there, a 1 x 1 table of its own.
    PiszZnaki(e, QStringLiteral("scalona"));
    okno->rvActionsResource->WstawTabele(1, 1);
    e->setTextCursor(tabela->cellAt(wiersz, 0).firstCursorPosition());
    // The HTML before the command; it must differ afterwards exactly when the command ran.
    const QString przed = e->document()->toHtml();

    akcja(okno.get(), qPrintable(polecenie))->trigger();
    // WszystkieCale must hold for every table of the document after the command.
    QVERIFY(ZmianaTabeli::WszystkieCale(*e->document()));
    // The refusal message appears only when the command was not carried out.
    QCOMPARE(FKomunikaty->komunikaty.contains(ZmianaTabeli::Odmowa()), !wykonane);
    QCOMPARE(e->document()->toHtml() != przed, wykonane);
    QCOMPARE(e->toPlainText().contains(QStringLiteral("scalona")), tekstZostaje);
    // Laid out and drawn, saved and read back.
    e->viewport()->repaint();
    // A repaint lays out and draws the result. The document is then saved to bytes and read back
    // into itself, and its tables must still be whole.
    QCOMPARE(DokumentRVF::WczytajZawartosc(DokumentRVF::Zawartosc(*e->document()), e->document()),
             DokumentRVF::Wynik::Ok);
    QVERIFY(ZmianaTabeli::WszystkieCale(*e->document()));
}

// A merged row, a deletion that cuts across the table, undo, and "Podziel
// komórki": the merged cell is split back, its text kept.
void TestEdytorEdycja::tabela_podzielPoCofnieciu()
{
    auto okno = otworz(QStringLiteral("<p>przed</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    TRichViewEdit *e = okno->RichViewEdit1;
    e->moveCursor(QTextCursor::End);
    // A 3 x 3 table with texts k<row><col>; for example, k12 is in row 1, column 2.
    okno->rvActionsResource->WstawTabele(3, 3);
    QTextTable *tabela = e->Tabela();
    for (int w = 0; w < 3; ++w)
        for (int k = 0; k < 3; ++k)
            tabela->cellAt(w, k).firstCursorPosition().insertText(QStringLiteral("k%1%2").arg(w).arg(k));
    QTextCursor wiersz = tabela->cellAt(1, 0).firstCursorPosition();
    wiersz.setPosition(tabela->cellAt(1, 2).firstPosition(), QTextCursor::KeepAnchor);
    e->setTextCursor(wiersz);
    // Row 1 merged into one cell three columns wide.
    akcja(okno.get(), "rvActionTableMergeCells1")->trigger();
    QCOMPARE(tabela->cellAt(1, 0).columnSpan(), 3);
    QTextCursor przez(e->document());
    // From position 2, inside "przed", to two characters into the merged cell, so the selection
    // crosses the table's edge.
    przez.setPosition(2);
    przez.setPosition(tabela->cellAt(1, 0).firstPosition() + 2, QTextCursor::KeepAnchor);
    e->setTextCursor(przez);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Delete, then undo.
    akcja(okno.get(), "rvActionUndo1")->trigger();
    // The table is looked up again after the undo, as the old pointer cannot be relied on; one
    // table frame must remain.
    QList<QTextFrame *> ramki = e->document()->rootFrame()->childFrames();
    QCOMPARE(ramki.size(), 1);
    tabela = qobject_cast<QTextTable *>(ramki.first());
    QVERIFY(tabela);
    // Cell (1,1) is covered by the merged cell, so the caret is in it and splitting is enabled.
    e->setTextCursor(tabela->cellAt(1, 1).firstCursorPosition());
    QVERIFY(akcja(okno.get(), "rvActionTableSplitCells1")->isEnabled());
    akcja(okno.get(), "rvActionTableSplitCells1")->trigger();
    // After the split the table is whole and each cell of row 1 is one column wide. The first cell
    // starts with the merged text "k10".
    QVERIFY(ZmianaTabeli::Cala(*tabela));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(tabela->cellAt(1, k).columnSpan(), 1);
    QVERIFY(tabela->cellAt(1, 0).firstCursorPosition().block().text().startsWith(QStringLiteral("k10")));
    e->viewport()->repaint();
}

// A 4 x 4 table with the texts c1 ... c16, its top-left 3 x 3 block merged,
// the caret in the merged cell, Tabela -> "Usuń kolumny" clicked: the three
// columns go with the merged cell, the fourth keeps its texts in order, and
// so it is saved.
void TestEdytorEdycja::tabela_usunKolumnyScalonej()
{
    auto okno = otworz(QStringLiteral("<p>przed</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    TRichViewEdit *e = okno->RichViewEdit1;
    e->moveCursor(QTextCursor::End);
    // A 4 x 4 table in which row w, column k holds c(w*4+k+1); for example, row 2, column 3 holds
    // c12.
    okno->rvActionsResource->WstawTabele(4, 4);
    QTextTable *tabela = e->Tabela();
    QVERIFY(tabela);
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 4; ++k)
            tabela->cellAt(w, k).firstCursorPosition().insertText(QStringLiteral("c%1").arg(w * 4 + k + 1));
    ScalKomorki(okno.get(), tabela, 0, 0, 2, 2);
    QCOMPARE(tabela->cellAt(0, 0).rowSpan(), 3);
    QCOMPARE(tabela->cellAt(0, 0).columnSpan(), 3);
    // Cell (1,1) lies inside the merged block.
    e->setTextCursor(tabela->cellAt(1, 1).firstCursorPosition());

    // The command is chosen through the menu bar, as the user clicks it. No message appears, and
    // only the fourth column remains.
    QVERIFY(KliknijWMenu(okno.get(), QStringLiteral("&Tabela"), QStringLiteral("rvActionTableDeleteCols1")));
    QVERIFY(FKomunikaty->komunikaty.isEmpty());
    QCOMPARE(OpisTabeli(*tabela), QStringLiteral("c4;c8;c12;c16"));
    e->viewport()->repaint();
    QVERIFY(QDir().mkpath(FParametry.Katalog));
    // ButtonZapiszClick returns true when the save worked; the data folder was created just
    // before.
    QVERIFY(okno->ButtonZapiszClick());
    QTextDocument zapisany;
    QCOMPARE(DokumentRVF::Wczytaj(okno->SciezkaDokumentu, &zapisany), DokumentRVF::Wynik::Ok);
    const QList<QTextFrame *> ramki = zapisany.rootFrame()->childFrames();
    QCOMPARE(ramki.size(), 1);
    QCOMPARE(OpisTabeli(*qobject_cast<QTextTable *>(ramki.first())), QStringLiteral("c4;c8;c12;c16"));
    // One undo step brings the table back as it was.
    akcja(okno.get(), "rvActionUndo1")->trigger();
    // One undo step restores the merge and the three columns: the merged text, c4, then the last
    // row's four cells.
    QCOMPARE(OpisTabeli(*qobject_cast<QTextTable *>(e->document()->rootFrame()->childFrames().first())),
             QStringLiteral("c1c2c3c5c6c7c9c10c11[3x3]|c4;c8;c12;c13|c14|c15|c16"));
}

// Table commands on tables with merged blocks of several shapes: every cell
// that is not removed keeps its text, at the row and column where it now
// belongs; a change that cannot be made so is refused with a message and
// changes nothing.
void TestEdytorEdycja::tabela_tekstKomorek_data()
{
    QTest::addColumn<QList<int>>("scalone");  // rectangles to merge first: row, column, last row, last column
    QTest::addColumn<QPoint>("kursor");        // the caret's cell: x column, y row
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<QString>("wynik");        // OpisTabeli after the command
    QTest::newRow("usuń kolumnę bez scalonych") << QList<int>{} << QPoint(1, 0) << "rvActionTableDeleteCols1"
                                                << "t00|t02|t03;t10|t12|t13;t20|t22|t23;t30|t32|t33";
    QTest::newRow("3x3: usuń wiersze") << QList<int>{0, 0, 2, 2} << QPoint(0, 0) << "rvActionTableDeleteRows1"
                                       << "t30|t31|t32|t33";
    QTest::newRow("2x3: usuń kolumnę pod nią")
        << QList<int>{0, 0, 1, 2} << QPoint(1, 3) << "rvActionTableDeleteCols1"
        << "t00t01t02t10t11t12[2x2]|t03;t13;t20|t22|t23;t30|t32|t33";
    // Cells (0,1) to (2,2) are merged and row 1 is deleted with the caret in its column 0. t10 and
    // t13 go, while the merged cell shrinks to 2 x 2 and keeps t11 and t12 in its text.
    QTest::newRow("3x2: usuń wiersz pod nią")
        << QList<int>{0, 1, 2, 2} << QPoint(0, 1) << "rvActionTableDeleteRows1"
        << "t00|t01t02t11t12t21t22[2x2]|t03;t20|t23;t30|t31|t32|t33";
    QTest::newRow("pionowa: usuń jej pierwszy wiersz")
        << QList<int>{0, 1, 2, 1} << QPoint(0, 0) << "rvActionTableDeleteRows1"
        << "t10|t01t11t21[2x1]|t12|t13;t20|t22|t23;t30|t31|t32|t33";
    QTest::newRow("pozioma: usuń jej pierwszą kolumnę")
        << QList<int>{1, 0, 1, 2} << QPoint(0, 0) << "rvActionTableDeleteCols1"
        << "t01|t02|t03;t10t11t12[1x2]|t13;t21|t22|t23;t31|t32|t33";
    // The inserted column's cells are empty, which shows as nothing between two "|".
    QTest::newRow("2x3: kolumna z prawej")
        << QList<int>{1, 0, 2, 2} << QPoint(0, 1) << "rvActionTableInsertColRight1"
        << "t00|t01|t02||t03;t10t11t12t20t21t22[2x3]||t13;|t23;t30|t31|t32||t33";
    QTest::newRow("2x2: kolumna z lewej przez nią")
        << QList<int>{0, 0, 1, 1} << QPoint(1, 2) << "rvActionTableInsertColLeft1"
        << "t00t01t10t11[2x3]|t02|t03;t12|t13;t20||t21|t22|t23;t30||t31|t32|t33";
    QTest::newRow("2x2: wiersz powyżej przez nią")
        << QList<int>{0, 0, 1, 1} << QPoint(2, 1) << "rvActionTableInsertRowsAbove1"
        << "t00t01t10t11[3x2]|t02|t03;|;t12|t13;t20|t21|t22|t23;t30|t31|t32|t33";
    QTest::newRow("2x2: wiersz poniżej") << QList<int>{2, 2, 3, 3} << QPoint(2, 2) << "rvActionTableInsertRowsBelow1"
                                         << "t00|t01|t02|t03;t10|t11|t12|t13;t20|t21|t22t23t32t33[2x2];t30|t31;|||";
    QTest::newRow("3x3: podziel") << QList<int>{0, 0, 2, 2} << QPoint(1, 1) << "rvActionTableSplitCells1"
                                  << "t00t01t02t10t11t12t20t21t22|||t03;|||t13;|||t23;t30|t31|t32|t33";
    // Two merged blocks, with the caret in the second. The columns the second covers are deleted:
    // the first block shrinks to one column and keeps its texts, while the second goes with t21,
    // t22, t31 and t32.
    QTest::newRow("dwie scalone, usuń kolumny obu")
        << QList<int>{0, 0, 1, 1, 2, 1, 3, 2} << QPoint(1, 2) << "rvActionTableDeleteCols1"
        << "t00t01t10t11[2x1]|t03;t13;t20|t23;t30|t33";
}

void TestEdytorEdycja::tabela_tekstKomorek()
{
    QFETCH(QList<int>, scalone);
    QFETCH(QPoint, kursor);
    QFETCH(QString, polecenie);
    QFETCH(QString, wynik);
    auto okno = otworz(QStringLiteral("<p>przed</p>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    e->moveCursor(QTextCursor::End);
    okno->rvActionsResource->WstawTabele(4, 4);
    QTextTable *tabela = e->Tabela();
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 4; ++k)
            tabela->cellAt(w, k).firstCursorPosition().insertText(QStringLiteral("t%1%2").arg(w).arg(k));
    // The merges come in groups of four numbers; a trailing incomplete group is ignored.
    for (qsizetype i = 0; i + 3 < scalone.size(); i += 4)
        ScalKomorki(okno.get(), tabela, scalone.at(i), scalone.at(i + 1), scalone.at(i + 2), scalone.at(i + 3));
    // The merges themselves raise no message.
    QVERIFY(FKomunikaty->komunikaty.isEmpty());
    e->setTextCursor(tabela->cellAt(kursor.y(), kursor.x()).firstCursorPosition());
    // Every row expects the command to be carried out: no message, all tables whole, and the
    // description as given.
    akcja(okno.get(), qPrintable(polecenie))->trigger();
    QVERIFY2(FKomunikaty->komunikaty.isEmpty(), qPrintable(FKomunikaty->komunikaty.join(u'\n')));
    QVERIFY(ZmianaTabeli::WszystkieCale(*e->document()));
    QCOMPARE(OpisTabeli(*tabela), wynik);
    e->viewport()->repaint();
}

// 30 tables nested in one another pasted with Ctrl+V: the tables deeper
// than the document may hold become their cells' text before anything lays
// them out, so the paste is quick; no text is lost and the user is told once.
void TestEdytorEdycja::tabele_zagniezdzone_wklejone()
{
    Straznik straznik("tabele_zagniezdzone_wklejone", 60);
    auto okno = otworz(QStringLiteral("<p>tekst</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    TRichViewEdit *e = okno->RichViewEdit1;
    // The paste goes at the end, after "tekst".
    e->moveCursor(QTextCursor::End);
    auto *schowek = new QMimeData;
    schowek->setHtml(TabeleWTabelach(30));
    // Plain text beside the HTML, as a real clipboard offers both.
    schowek->setText(QStringLiteral("x"));
    QApplication::clipboard()->setMimeData(schowek);
    QElapsedTimer czas;
    czas.start();
    // The paste and the repaint together must take under 5000 ms.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    e->viewport()->repaint();
    QVERIFY2(czas.elapsed() < 5000, qPrintable(QString::number(czas.elapsed())));
    // Nesting is cut at TabeleZagniezdzone::kNajwiecej. Each k<i> survives, ending a line or the
    // whole text.
    QCOMPARE(NajglebszaTabela(e->document()->rootFrame()), TabeleZagniezdzone::kNajwiecej);
    const QString tekst = e->toPlainText();
    for (int i = 0; i < 30; ++i)
        QVERIFY2(tekst.contains(QStringLiteral("k%1\n").arg(i)) || tekst.endsWith(QStringLiteral("k%1").arg(i)),
                 qPrintable(QStringLiteral("k%1").arg(i)));
    QVERIFY(tekst.contains(QStringLiteral("przed")) && tekst.contains(QStringLiteral("po")));
    // One message for the whole paste.
    QCOMPARE(FKomunikaty->komunikaty, QStringList{TabeleZagniezdzone::Komunikat()});

    // Pasted again inside the deepest table: the pasted tables all become
    // text there, and no table can be inserted there either.
    e->setTextCursor(e->document()->find(QStringLiteral("k3")));
    // The caret is on "k3", which sits in a table already at the deepest level allowed.
    QCOMPARE(TabeleZagniezdzone::Glebokosc(e->textCursor()), TabeleZagniezdzone::kNajwiecej);
    e->moveCursor(QTextCursor::EndOfBlock);
    // Pasting there again flattens every pasted table and gives a second message. Inserting a
    // table there is refused with a third.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(NajglebszaTabela(e->document()->rootFrame()), TabeleZagniezdzone::kNajwiecej);
    QCOMPARE(FKomunikaty->komunikaty.size(), 2);
    okno->rvActionsResource->WstawTabele(2, 2);
    QCOMPARE(NajglebszaTabela(e->document()->rootFrame()), TabeleZagniezdzone::kNajwiecej);
    QCOMPARE(FKomunikaty->komunikaty.size(), 3);
    // A shallow table is pasted as it is, without a word.
    e->moveCursor(QTextCursor::Start);
    // Two levels pasted at the start need no flattening: they add a second top-level table and no
    // message.
    schowek = new QMimeData;
    schowek->setHtml(TabeleWTabelach(2));
    QApplication::clipboard()->setMimeData(schowek);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->document()->rootFrame()->childFrames().size(), 2);
    QCOMPARE(FKomunikaty->komunikaty.size(), 3);
}

// Pictures pasted as files: a JPEG cut short is not put in (it would show
// half grey), and the one message names it with the reason; a whole one
// goes in.
void TestEdytorEdycja::obraz_uszkodzonyWklejony()
{
    QTemporaryDir folder;
    // A 200 x 150 picture encoded as JPEG. The second file holds only its first half.
    const QByteArray jpeg = KodujObraz(WzorZdjecia(200, 150), "jpeg");
    const QString caly = folder.filePath(QStringLiteral("caly.jpg"));
    const QString urwany = folder.filePath(QStringLiteral("urwany.jpg"));
    QVERIFY(ZapiszPlik(caly, jpeg) && ZapiszPlik(urwany, jpeg.left(jpeg.size() / 2)));
    auto okno = otworz(QStringLiteral("<p>tekst</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    auto *schowek = new QMimeData;
    // The truncated file comes first, the whole one second.
    schowek->setUrls({QUrl::fromLocalFile(urwany), QUrl::fromLocalFile(caly)});
    QApplication::clipboard()->setMimeData(schowek);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // One message names the truncated file and the reason; only the whole picture goes in.
    QCOMPARE(FKomunikaty->komunikaty,
             QStringList{QStringLiteral("Nie można wczytać obrazu: ") + urwany
                         + QStringLiteral(" (plik jest niepełny: dane obrazu kończą się przedwcześnie)")});
    QCOMPARE(DokumentRVF::Obrazy(*okno->RichViewEdit1->document()).size(), 1);
}

void TestEdytorEdycja::obraz_zaDuzy_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QByteArray>("poczatek");
    QTest::addColumn<qint64>("rozmiar");
    QTest::addColumn<QString>("wstawiony");  // the reason "Obraz..." gives
    QTest::addColumn<QString>("upuszczony"); // the message of the file dropped
    // The size limit in the messages is kNajwiekszyObraz >> 20, in megabytes.
    const qint64 mb = qint64(1) << 20;
    const QString nieObraz = QStringLiteral("to nie jest obraz w formacie, który program czyta");
    const QString zaDuzy = QStringLiteral("plik jest za duży (ponad %1 MB)").arg(kNajwiekszyObraz >> 20);
    // arg("%1", reason) fills %2 and leaves %1 for the file's path, which the test fills in.
    const QString obrazu = QStringLiteral("Nie można wczytać obrazu: %1 (%2)");
    const QString pliku = QStringLiteral("Nie można wczytać pliku: %1 (%2)");
    // A JPEG whose header gives 60000 x 60000 pixels: 3.6 billion.
    QByteArray olbrzym = KodujObraz(WzorZdjecia(16, 16), "jpeg");
    // In the JPEG standard, the SOF0 marker FF C0 is followed by a 2-byte length and a 1-byte
    // precision. The four bytes from offset 5 are therefore the height and the width, overwritten
    // with the values the row's name gives.
    const qsizetype sof = olbrzym.indexOf("\xFF\xC0");
    QVERIFY(sof > 0);
    olbrzym.replace(sof + 5, 4, QByteArray("\xEA\x60\xEA\x60", 4));
    // 1.5 GB of hole with no picture, refused for its size. The inserted and the dropped file
    // differ only in the message's opening words.
    QTest::newRow("1,5 GB bez obrazu") << "duzy.png" << QByteArray() << 1536 * mb << obrazu.arg("%1", zaDuzy)
                                       << pliku.arg("%1", zaDuzy);
    // 50 MB of zeros, within the size limit, refused as not a picture, with the same message both
    // ways.
    QTest::newRow("50 MB bez obrazu") << "zera.png" << QByteArray() << 50 * mb << obrazu.arg("%1", nieObraz)
                                      << obrazu.arg("%1", nieObraz);
    // A real JPEG header followed by 300 MB of hole, refused for its size before its bytes are
    // read.
    QTest::newRow("300 MB za nagłówkiem JPEG") << "duzy.jpg" << KodujObraz(WzorZdjecia(16, 16), "jpeg") << 300 * mb
                                               << obrazu.arg("%1", zaDuzy) << pliku.arg("%1", zaDuzy);
    const QString pikseli = obrazu.arg("%1", QStringLiteral("obraz ma za dużo pikseli, by go pokazać (60000 × 60000)"));
    QTest::newRow("nagłówek 60000 x 60000") << "olbrzym.jpg" << olbrzym << qint64(olbrzym.size()) << pikseli << pikseli;
}

void TestEdytorEdycja::obraz_zaDuzy()
{
    // A file chosen with "Obraz..." or dropped into the text that is no
    // picture, or whose size or header is beyond any photograph, is refused
    // at once with the reason, before its bytes are read: in moments and in
    // little memory. Nothing goes into the document.
    QFETCH(QString, nazwa);
    QFETCH(QByteArray, poczatek);
    QFETCH(qint64, rozmiar);
    QFETCH(QString, wstawiony);
    QFETCH(QString, upuszczony);
    QTemporaryDir folder;
    const QString plik = folder.filePath(nazwa);
    // The file's bytes are poczatek, then a hole up to rozmiar.
    QVERIFY(PlikRzadki(plik, poczatek, rozmiar));
    auto okno = otworz(QStringLiteral("<p>tekst</p>"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    TRichViewEdit *e = okno->RichViewEdit1;

    Straznik straznik(QTest::currentDataTag(), 30);
    // A memory cap of 128. Ustawiony must confirm that it took effect, otherwise the memory limit
    // would not be tested.
    LimitPamieci limit(128);  // room for the file dialog and its thread, not for the file
    QVERIFY(limit.Ustawiony());
    // The template NaOknie from the shared header, not the local one, picks the file in the file
    // dialog and accepts; wybrano shows afterwards that the dialog came.
    bool wybrano = false;
    ::NaOknie<QFileDialog>(
        [&plik](QFileDialog *d) {
            d->selectFile(plik);
            static_cast<QDialog *>(d)->accept();
        },
        &wybrano);
    // The Insert Picture tool button opens the file dialog.
    QTest::mouseClick(okno->findChild<QToolButton *>(QStringLiteral("Przycisk_rvActionInsertPicture1")), Qt::LeftButton);
    QVERIFY(wybrano);
    QCOMPARE(FKomunikaty->komunikaty, QStringList{wstawiony.arg(plik)});

    FKomunikaty->komunikaty.clear();
    QMimeData dane;
    dane.setUrls({QUrl::fromLocalFile(plik)});
    const QPoint miejsce = e->viewport()->rect().center();
    // The drag must be accepted on entry before the drop is sent, as a real drag requires.
    QDragEnterEvent wejscie(miejsce, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->viewport(), &wejscie);
    QVERIFY(wejscie.isAccepted());
    QDropEvent upuszczenie(miejsce, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->viewport(), &upuszczenie);
    QCOMPARE(FKomunikaty->komunikaty, QStringList{upuszczony.arg(plik)});

    // Neither way put anything in: no picture, and the text as it was.
    QCOMPARE(DokumentRVF::Obrazy(*e->document()).size(), 0);
    QCOMPARE(e->toPlainText(), QStringLiteral("tekst"));
}

// A document file holding 30 tables nested in one another opens quickly,
// the inner tables as their cells' text, and the user is told once; saved,
// it keeps them so.
void TestEdytorEdycja::tabele_zagniezdzone_wPliku()
{
    Straznik straznik("tabele_zagniezdzone_wPliku", 60);
    QTextDocument zrodlo;
    zrodlo.setHtml(TabeleWTabelach(30));
    QDir().mkpath(FParametry.Katalog);
    const QString sciezka = FParametry.Katalog + FParametry.Plik;
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    // The document format's header followed by the HTML of 30 nested tables, written straight to
    // the contact file.
    plik.write(DokumentRVF::Naglowek() + zrodlo.toHtml().toUtf8());
    plik.close();

    QElapsedTimer czas;
    czas.start();
    // Opening loads the file; together with the repaint it must take under 5000 ms.
    auto okno = otworz();
    TRichViewEdit *e = okno->RichViewEdit1;
    e->viewport()->repaint();
    QVERIFY2(czas.elapsed() < 5000, qPrintable(QString::number(czas.elapsed())));
    QCOMPARE(NajglebszaTabela(e->document()->rootFrame()), TabeleZagniezdzone::kNajwiecej);
    // Each k<i> is still found as a whole word.
    for (int i = 0; i < 30; ++i)
        QVERIFY(!e->document()->find(QStringLiteral("k%1").arg(i), 0, QTextDocument::FindWholeWords).isNull());
    QCOMPARE(FKomunikaty->komunikaty, QStringList{TabeleZagniezdzone::Komunikat()});
    // Flattening on load does not mark the document modified.
    QVERIFY(!e->document()->isModified());
    QVERIFY(okno->ButtonZapiszClick());
    QTextDocument zapisany;
    // splaszczone starts true, so the reader has to clear it, showing that the saved file needed
    // no flattening.
    bool splaszczone = true;
    QCOMPARE(DokumentRVF::Wczytaj(sciezka, &zapisany, nullptr, &splaszczone), DokumentRVF::Wynik::Ok);
    QVERIFY(!splaszczone);
    // The saved file also reads back to the same text.
    QCOMPARE(zapisany.toPlainText(), e->toPlainText());
}

void TestEdytorEdycja::wlasciwosciObiektu()
{
    const QString plik = FSrodowisko->katalog() + QStringLiteral("/obraz.png");
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(PNG(6, 6, Qt::red));
    f.close();
    auto okno = otworz(QStringLiteral("<p>tekst</p><table><tr><td>a</td></tr></table><p>koniec</p>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    // Enabled only with the caret on a table or a picture.
    QAction *wlasciwosci = akcja(okno.get(), "rvActionItemProperties1");
    e->moveCursor(QTextCursor::Start);
    QVERIFY(!wlasciwosci->isEnabled());
    e->setTextCursor(e->document()->find(QStringLiteral("a")));
    QVERIFY(wlasciwosci->isEnabled());
    QString podpis;
    NaOknie([&](QWidget *dialog) { podpis = dialog->windowTitle(); });
    wlasciwosci->trigger();
    // The dialog's caption equals that of a freshly built TDialogTabela, so the table dialog
    // opened.
    QCOMPARE(podpis, TDialogTabela(QTextTableFormat(), nullptr).windowTitle());
    e->moveCursor(QTextCursor::End);
    // At the end, in "koniec", the command is disabled again; once a picture is inserted there, it
    // is enabled.
    QVERIFY(!wlasciwosci->isEnabled());
    QVERIFY(e->WstawObraz(plik));
    QVERIFY(wlasciwosci->isEnabled());
}

void TestEdytorEdycja::kopiowanie_obrazuJakoObraz()
{
    const QString plik = FSrodowisko->katalog() + QStringLiteral("/obraz.png");
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(PNG(7, 5, Qt::blue));
    f.close();
    auto okno = otworz(QStringLiteral("<p>ab</p>"));
    TRichViewEdit *e = okno->RichViewEdit1;
    QTextCursor k(e->document());
    // The picture goes between a and b.
    k.setPosition(1);
    e->setTextCursor(k);
    QVERIFY(e->WstawObraz(plik));
    // The picture alone: plain text, HTML and the picture.
    k.setPosition(1);
    // Positions 1 to 2 select the picture alone. The clipboard then gets HTML and the picture as a
    // 7 x 5 image.
    k.setPosition(2, QTextCursor::KeepAnchor);
    e->setTextCursor(k);
    e->copy();
    const QMimeData *dane = QApplication::clipboard()->mimeData();
    QVERIFY(dane->hasHtml());
    QVERIFY(dane->hasImage());
    QCOMPARE(qvariant_cast<QImage>(dane->imageData()).size(), QSize(7, 5));
    // Text with the picture: no picture of its own.
    e->selectAll();
    // With text around it, the clipboard gets HTML only.
    e->copy();
    QVERIFY(QApplication::clipboard()->mimeData()->hasHtml());
    QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());
}

// "Kontakt" in the main window: a page with a heading, bold and coloured
// text, a bulleted list, a 2 x 3 table, a picture and a link is written,
// saved, closed, and reads back the same.
void TestEdytorEdycja::kontakt_calaStrona()
{
    const QString danePlik = FSrodowisko->katalog() + QStringLiteral("/rodzina.velmora");
    // An empty data file for the main window to open; KatalogDanych must then be set.
    QFile(danePlik).open(QIODevice::WriteOnly);
    const QString obrazPlik = FSrodowisko->katalog() + QStringLiteral("/zdjecie.png");
    QFile obraz(obrazPlik);
    QVERIFY(obraz.open(QIODevice::WriteOnly));
    obraz.write(PNG(40, 30, Qt::yellow));
    obraz.close();

    auto glowne = std::make_unique<TFormMainStart>(QStringList());
    glowne->OtworzPlikDanych(danePlik);
    QVERIFY(!KatalogDanych.isEmpty());

    QByteArray zapisane;
    bool gotowe = false;
    // Runs inside the contact editor that the Kontakt button opens modally.
    NaOknie([&](QWidget *w) {
        auto *okno = qobject_cast<TFormEdytorHTML2 *>(w);
        QVERIFY(okno);
        QCOMPARE(okno->windowTitle(), QStringLiteral("Velmora [Edycja danych kontaktowych]"));
        TRichViewEdit *e = okno->RichViewEdit1;
        const auto wykonaj = [&](const char *nazwa) { akcja(okno, nazwa)->trigger(); };

        PiszZnaki(e, QStringLiteral("Nasza rodzina"));
        e->selectAll();
        // The heading: 18 points, bold and centred.
        okno->cmbFontSize->setEditText(QStringLiteral("18"));
        QTest::keyClick(okno->cmbFontSize->lineEdit(), Qt::Key_Return);
        wykonaj("rvActionFontBold1");
        wykonaj("rvActionAlignCenter1");
        e->moveCursor(QTextCursor::End);
        // The new paragraph carries the heading's bold, so "Ważne" is bold, at 10 points and
        // left-aligned. The bold toggle then turns bold off for " i ".
        QTest::keyClick(e, Qt::Key_Return);
        wykonaj("rvActionAlignLeft1");
        okno->cmbFontSize->setEditText(QStringLiteral("10"));
        QTest::keyClick(okno->cmbFontSize->lineEdit(), Qt::Key_Return);
        PiszZnaki(e, QStringLiteral("Ważne"));
        wykonaj("rvActionFontBold1");
        PiszZnaki(e, QStringLiteral(" i "));
        // The palette popup, armed before the command opens it, picks red for "czerwone".
        NaOknie([](QWidget *paleta) { paleta->findChild<QToolButton *>(QStringLiteral("KolorFF0000"))->click(); }, true);
        wykonaj("rvActionFontColor1");
        PiszZnaki(e, QStringLiteral("czerwone"));
        QTest::keyClick(e, Qt::Key_Return);
        // Bullets go on for "pierwszy" and "drugi" and off again after the following Return.
        wykonaj("rvActionParaBullets1");
        PiszZnaki(e, QStringLiteral("pierwszy"));
        QTest::keyClick(e, Qt::Key_Return);
        PiszZnaki(e, QStringLiteral("drugi"));
        QTest::keyClick(e, Qt::Key_Return);
        wykonaj("rvActionParaBullets1");

        // The table through the size grid: two steps right and one down is 2 x 3.
        NaOknie(
            [](QWidget *menu) {
                // In the size grid, two steps right and one down from the first cell make 2 x 3.
                // Return inserts the table with the caret in its first cell.
                auto *siatka = menu->findChild<TSiatkaTabeli *>();
                for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
                    QTest::keyClick(siatka, k);
            },
            true);
        wykonaj("rvActionInsertTable1");
        PiszZnaki(e, QStringLiteral("A1"));
        // Past the table: the picture, then text whose address becomes a link when the space after
        // it is typed.
        e->moveCursor(QTextCursor::End);
        QVERIFY(e->WstawObraz(obrazPlik));
        PiszZnaki(e, QStringLiteral(" Adres: http://x.pl koniec"));

        QTest::mouseClick(okno->ButtonZapisz, Qt::LeftButton);
        // The document's bytes right after saving, compared with the reopened document.
        zapisane = DokumentRVF::Zawartosc(*e->document());
        QTest::mouseClick(okno->ButtonZamknij, Qt::LeftButton);
        // Zamknij must close at once, since the text is saved.
        gotowe = !okno->isVisible();
    });
    // Returns when the modal editor closes.
    glowne->AdvToolButtonClick(KodSekcji::Kontakt);
    QVERIFY(gotowe);
    bool sprawdzone = false;
    QCOMPARE(FKomunikaty->pytania, QStringList());

    // The second opening reads the saved file back.
    NaOknie([&](QWidget *w) {
        auto *okno = qobject_cast<TFormEdytorHTML2 *>(w);
        QVERIFY(okno);
        const QTextDocument *d = okno->RichViewEdit1->document();
        QCOMPARE(DokumentRVF::Zawartosc(*d), zapisane);
        // Formats, the two-item disc list, the 2 x 3 table, the 40 x 30 picture and the one link
        // must all come back as written.
        QCOMPARE(d->toPlainText(), QStringLiteral("Nasza rodzina\nWażne i czerwone\npierwszy\ndrugi\n\n")
                                       + QStringLiteral("A1\n\n\n\n\n\n") + QChar::ObjectReplacementCharacter
                                       + QStringLiteral(" Adres: http://x.pl koniec"));
        const QTextCharFormat naglowek = FormatTekstu(d, QStringLiteral("Nasza"));
        QCOMPARE(naglowek.fontPointSize(), 18.0);
        QCOMPARE(naglowek.fontWeight(), int(QFont::Bold));
        QCOMPARE(d->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(FormatTekstu(d, QStringLiteral("Ważne")).fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatTekstu(d, QStringLiteral(" i ")).fontWeight(), int(QFont::Normal));
        QCOMPARE(FormatTekstu(d, QStringLiteral("czerwone")).foreground().color(), QColor(Qt::red));
        const QTextBlock pierwszy = d->findBlock(d->find(QStringLiteral("pierwszy")).position());
        QVERIFY(pierwszy.textList());
        QCOMPARE(pierwszy.textList()->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(pierwszy.textList()->count(), 2);
        QTextCursor wTabeli = d->find(QStringLiteral("A1"));
        QVERIFY(wTabeli.currentTable());
        QCOMPARE(wTabeli.currentTable()->rows(), 2);
        QCOMPARE(wTabeli.currentTable()->columns(), 3);
        const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(*d);
        QCOMPARE(obrazy.size(), 1);
        QCOMPARE(DokumentRVF::Obraz(*d, obrazy.first().Format.name()).size(), QSize(40, 30));
        QCOMPARE(Odsylacze(d), (QList<std::pair<QString, QString>>{{QStringLiteral("http://x.pl"),
                                                                     QStringLiteral("http://x.pl")}}));
        // Loaded with nothing changed, so Save is disabled.
        QVERIFY(!okno->ButtonZapisz->isEnabled());
        sprawdzone = true;
    });
    glowne->AdvToolButtonClick(KodSekcji::Kontakt);
    QVERIFY(sprawdzone);
    // Neither opening asked a question or showed a message.
    QCOMPARE(FKomunikaty->pytania, QStringList());
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
}

// A picture of the window for the record: VELMORA_ZRZUT names the PNG file.
void TestEdytorEdycja::zrzut()
{
    const QString plik = qEnvironmentVariable("VELMORA_ZRZUT");
    // Skipped unless the variable names a file.
    if (plik.isEmpty())
        QSKIP("VELMORA_ZRZUT not set");
    // Biography mode with no file, so nothing is loaded over the sample text.
    FParametry.Tryb = TrybEdytora::Biogram;
    FParametry.Tytul = QStringLiteral("Jan Kowalski");
    FParametry.Plik.clear();
    auto okno = otworz(QStringLiteral("<h2 align=center>Jan Kowalski (1901–1978)</h2>"
                                      "<p>Urodził się w <b>Krakowie</b>, "
                                      "<span style=\"color:#c00000\">zmarł w Gdańsku</span>. Zobacz "
                                      "<a href=\"http://www.x.pl\">www.x.pl</a>.</p><ul><li>syn Adam</li>"
                                      "<li>córka Ewa</li></ul><table border=1 width=100% cellspacing=0>"
                                      "<tr><td>Rok</td><td>Miejsce</td><td>Zdarzenie</td></tr>"
                                      "<tr><td>1901</td><td>Kraków</td><td>narodziny</td></tr></table>"));
    // The window is resized to 820 x 560 and given 50 ms to paint, then grabbed and saved as PNG;
    // a failed save fails the test.
    okno->resize(820, 560);
    QTest::qWait(50);
    QVERIFY(okno->grab().save(plik));
}

// QTEST_MAIN creates the QApplication and runs every private slot in turn. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestEdytorEdycja)
#include "test_edytor_edycja.moc"
