// The program settings window and its option kept in the settings file, the
// about box, and the plain-text file editor: loading and saving (UTF-8 on
// disk, older code-page files read whole) and its failure messages. The
// "Zapisz" / "Zamknij" row of the settings windows.

#include "app/StartUnit.h"
#include "settings/EdytorDanych.h"
#include "settings/UOProgramie.h"
#include "settings/UstawieniaProgramu.h"
#include "settings/Wlasciwosci.h"
#include "settings/rdzen/PlikTekstowy.h"
#include "shared_ui/Daneogolne.h"
#include "store/PlikIni.h"
#include "store/Ustawienia.h"
#include "wspolne/Menu.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Key events need a receiver even when no widget holds focus, so this falls back to the active
// window.
QWidget *Fokus()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w : QApplication::activeWindow();
}

// Types the text into the focused widget, key by key, Polish letters too.
void Pisz(const QString &tekst)
{
    // Goes by code point, not by QChar, so a character outside the BMP such as "😀" (two QChars) is
    // sent as one key event carrying the whole character.
    for (char32_t z : tekst.toUcs4()) {
        const QString znak = QString::fromUcs4(&z, 1);
        // Only ASCII letters and digits get a real key code, upper-cased because Qt::Key values
        // for letters are the upper-case codes ('a' gives Qt::Key_A); every other character,
        // Polish letters included, travels as Key_unknown with its text only.
        const Qt::Key klawisz = z < 0x80 && QChar(z).isLetterOrNumber() ? Qt::Key(QChar(z).toUpper().unicode())
                                                                          : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, Fokus(), klawisz, znak, Qt::NoModifier);
    }
}

// Ctrl+U pressed in the main window; `dzialanie` acts on the settings window.
bool CtrlU(TFormMainStart *glowne, std::function<void(TFormUstawieniaprogramu *)> dzialanie)
{
    // Set to true when the action has run, so the caller can tell that Ctrl+U really opened the
    // window.
    bool bylo = false;
    // Registered before the key press, because the settings window opens from inside that press.
    NaOknie<TFormUstawieniaprogramu>(dzialanie, &bylo);
    // Makes the main window active, so that Fokus resolves inside it and not in a window left over
    // from an earlier step.
    QApplication::setActiveWindow(glowne);
    QTest::keyClick(Fokus(), Qt::Key_U, Qt::ControlModifier);
    return bylo;
}

}  // namespace

// Each slot gets a fresh environment and fresh recorders from init, and cleanup tears them down
// again; a test creates only the partner windows it needs before asking Glowne for a main window.
class TestUstawienia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ustawieniaProgramu_wPlikuUstawien();
    void oProgramie();
    void edytor_wczytajIZapisz_data();
    void edytor_wczytajIZapisz();
    void edytor_bezPliku();
    void edytor_bledy();
    void edytor_losowo();
    void przyciskiZapisu_data();
    void przyciskiZapisu();

private:
    // Builds a main window wired to whichever partner windows the test has made, or returns null
    // if it never becomes active.
    std::unique_ptr<TFormMainStart> Glowne();

    // Created first in init and reset last in cleanup, so every window and recorder lives inside
    // it.
    std::unique_ptr<SrodowiskoTestowe> FSrodowisko;
    // Collects the messages the program shows; the tests compare its list instead of waiting for
    // message boxes.
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    // Records the addresses the program asks the shell to open (see `otwarte`).
    std::unique_ptr<NagrywaczPowloki> FPowloka;
    // The windows a test makes for itself and hands to the main window.
    std::unique_ptr<TFormUstawieniaprogramu> FUstawieniaProgramu;
    // Null unless the test made one; Glowne passes the raw pointer on, so the main window must be
    // gone before cleanup resets it.
    std::unique_ptr<TOProgramie> FOProgramie;
    std::unique_ptr<TFormEdytorDanych> FEdytorDanych;
};

void TestUstawienia::init()
{
    FSrodowisko = std::make_unique<SrodowiskoTestowe>();
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    FPowloka = std::make_unique<NagrywaczPowloki>();
    // Clears the shared program data, so a value a previous test left behind cannot reach this
    // one.
    WyczyscDaneOgolne();
}

void TestUstawienia::cleanup()
{
    // The windows go first, in reverse order of their fields, before the recorders and the
    // environment they were made under.
    FEdytorDanych.reset();
    FOProgramie.reset();
    FUstawieniaProgramu.reset();
    FPowloka.reset();
    FKomunikaty.reset();
    FSrodowisko.reset();
}

std::unique_ptr<TFormMainStart> TestUstawienia::Glowne()
{
    // An empty argument list, so the start behaves as a plain launch with no options.
    auto glowne = std::make_unique<TFormMainStart>(QStringList());
    // The windows a test made for itself.
    glowne->UstawPartnerow({.UstawieniaProgramu = FUstawieniaProgramu.get(), .OProgramie = FOProgramie.get()});
    glowne->show();
    // Callers QVERIFY the result, so a window that never activates fails the test instead of
    // crashing it.
    if (!QTest::qWaitForWindowActive(glowne.get()))
        return nullptr;
    QCoreApplication::processEvents();  // the first activation has run
    return glowne;
}

void TestUstawienia::ustawieniaProgramu_wPlikuUstawien()
{
    // Made before Glowne, so the main window receives a real partner pointer and not null.
    FUstawieniaProgramu = std::make_unique<TFormUstawieniaprogramu>();
    bool zaznaczone = false, zamkniete = false;
    QStringList uciete;
    {
        auto glowne = Glowne();
        QVERIFY(glowne);
        // The option starts on, and the box is expected to open ticked.
        QCOMPARE(Aktualizacja, true);
        // Space unticks the box, "Zapisz" keeps it.
        QVERIFY(CtrlU(glowne.get(), [&](TFormUstawieniaprogramu *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
            auto *pole = okno->findChild<QCheckBox *>(QStringLiteral("CheckBoxAktualizuj"));
            zaznaczone = pole->isChecked();
            // Finds visible widgets narrower than their size hint, that is, clipped text; the list
            // must stay empty.
            for (QWidget *w : okno->findChildren<QWidget *>())
                if (w->isVisible() && w->width() < w->sizeHint().width())
                    uciete << w->objectName();
            // Space reaches the check box because it holds the focus when the window opens; this
            // unticks it.
            QTest::keyClick(Fokus(), Qt::Key_Space);
            // In this window "Button2" is "Zapisz" (see przyciskiZapisu).
            QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
            zamkniete = !okno->isVisible();
        }));
        QVERIFY(zaznaczone);
        QVERIFY(zamkniete);
        QCOMPARE(uciete, QStringList());
        // Saving changes the global at once, not only the file.
        QCOMPARE(Aktualizacja, false);
        QCOMPARE(FUstawieniaProgramu->result(), int(QDialog::Accepted));
        glowne->close();
    }
    PlikIni ini(PlikUstawien);
    // The option is stored as the text "0" under section "Ustawienia".
    QVERIFY(ini.Wczytaj());
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Ustawienia"), QStringLiteral("Aktualizacja"), QString()),
             QStringLiteral("0"));

    // The next start shows the box unticked; ticking it and "Zamknij" (Esc)
    // keeps the option off; Enter saves.
    Aktualizacja = true;
    auto glowne = Glowne();
    QVERIFY(glowne);
    QCOMPARE(Aktualizacja, false);
    // Primed to true, so the later !zaznaczone proves the action ran and read an unticked box.
    zaznaczone = true;
    QVERIFY(CtrlU(glowne.get(), [&](TFormUstawieniaprogramu *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        auto *pole = okno->findChild<QCheckBox *>(QStringLiteral("CheckBoxAktualizuj"));
        zaznaczone = pole->isChecked();
        QTest::mouseClick(pole, Qt::LeftButton);
        // Esc discards the tick just made: the option stays false and the dialog ends Rejected.
        QTest::keyClick(Fokus(), Qt::Key_Escape);
    }));
    QVERIFY(!zaznaczone);
    QCOMPARE(Aktualizacja, false);
    QCOMPARE(FUstawieniaProgramu->result(), int(QDialog::Rejected));
    QVERIFY(CtrlU(glowne.get(), [&](TFormUstawieniaprogramu *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        zaznaczone = okno->findChild<QCheckBox *>(QStringLiteral("CheckBoxAktualizuj"))->isChecked();
        // The box opens unticked again because Esc threw the last tick away; Space ticks it and
        // Return presses the default "Zapisz".
        QTest::keyClick(Fokus(), Qt::Key_Space);
        QTest::keyClick(Fokus(), Qt::Key_Return);
    }));
    QVERIFY(!zaznaczone);
    QCOMPARE(Aktualizacja, true);
    glowne->close();
    // Read back from the file after closing, so the value came from disk.
    QCOMPARE(CzytajUstawienia(PlikUstawien).Aktualizacja, true);
}

void TestUstawienia::oProgramie()
{
    FOProgramie = std::make_unique<TOProgramie>();
    auto glowne = Glowne();
    QVERIFY(glowne);
    QString tytul;
    // Each flag is written from inside the handler and checked only after the menu command
    // returns.
    bool bezPrzyciskuZamkniecia = false, logo = false, zamkniete = false;
    Qt::WindowFlags flagi;
    NaOknie<TOProgramie>([&](TOProgramie *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        tytul = okno->windowTitle();
        // Checks the widget's own flags; the window handle's flags below are what actually goes to
        // the window system.
        bezPrzyciskuZamkniecia = !(okno->windowFlags() & Qt::WindowCloseButtonHint);
        flagi = okno->windowHandle()->flags();
        auto *obraz = okno->findChild<QLabel *>(QStringLiteral("Image1"));
        // The logo must be loaded and fit in 450 by 72 pixels.
        logo = !obraz->pixmap().isNull() && obraz->pixmap().width() <= 450 && obraz->pixmap().height() <= 72;
        // A click on the link's text opens the maker's page.
        auto *link = okno->findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(link->isVisible());
        // Clicked 8 pixels from the left edge at half the height, so the point lands on the start
        // of the link's text.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(8, link->height() / 2));
        // Esc closes the box, and the result check below expects Accepted even for Esc.
        QTest::keyClick(Fokus(), Qt::Key_Escape);
        zamkniete = !okno->isVisible();
    });
    QVERIFY(WybierzZMenu(glowne.get(), QStringLiteral("Pomoc1"), QStringLiteral("Oprogramie1")));
    QCOMPARE(tytul, QStringLiteral("Velmora v. 3.0.0.0"));
    QVERIFY(bezPrzyciskuZamkniecia);
    // What the window system is asked for: a title bar and no button in it
    // (no minimise, maximise, close, window menu or help).
    QCOMPARE(flagi & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                      | Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint),
             Qt::WindowFlags());
    QCOMPARE(flagi & (Qt::CustomizeWindowHint | Qt::WindowTitleHint), Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QVERIFY(logo);
    QVERIFY(zamkniete);
    QCOMPARE(FOProgramie->result(), int(QDialog::Accepted));
    // Exactly one address was opened: the link click produced one request, Esc none.
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl(QString::fromLatin1(TOProgramie::AdresProducenta))});

    // "Zamknij" with the mouse closes it too.
    NaOknie<TOProgramie>([&](TOProgramie *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        zamkniete = !okno->isVisible();
    });
    // Reset, so only the second handler can set it again.
    zamkniete = false;
    QVERIFY(WybierzZMenu(glowne.get(), QStringLiteral("Pomoc1"), QStringLiteral("Oprogramie1")));
    QVERIFY(zamkniete);
    // Released here, because the main window holds a raw pointer to FOProgramie, which cleanup
    // destroys.
    glowne.reset();
}

void TestUstawienia::edytor_wczytajIZapisz_data()
{
    // Whether the file exists before the window opens; without it the path is left absent.
    QTest::addColumn<bool>("istnieje");
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QString>("memo");       // what the window shows
    QTest::addColumn<QString>("dopisz");     // typed at the end
    QTest::addColumn<QByteArray>("zapisany");

    // With no file the memo starts empty, and typed "abc" is saved with a closing CRLF.
    QTest::newRow("brak pliku") << false << QByteArray() << "" << "abc" << QByteArray("abc\r\n");
    // An empty file saves back empty: no line ending is added to nothing.
    QTest::newRow("pusty plik") << true << QByteArray() << "" << "" << QByteArray();
    // A last line without an ending gains CRLF on save.
    QTest::newRow("ostatnia linia bez końca") << true << QByteArray("a\r\nb") << "a\nb" << "" << QByteArray("a\r\nb\r\n");
    // A lone LF and a lone CR each end a line, and every line is saved with CRLF.
    QTest::newRow("LF i CR") << true << QByteArray("a\nb\rc\n") << "a\nb\nc" << "" << QByteArray("a\r\nb\r\nc\r\n");
    // A trailing empty line survives: "a\r\n\r\n" shows as "a\n" and saves back byte for byte.
    QTest::newRow("pusta linia na końcu") << true << QByteArray("a\r\n\r\n") << "a\n" << "" << QByteArray("a\r\n\r\n");
    QTest::newRow("polskie litery") << true << QString("zażółć gęślą jaźń\r\n").toUtf8() << "zażółć gęślą jaźń"
                                    << "ĄĘ" << QString("zażółć gęślą jaźńĄĘ\r\n").toUtf8();
    // The BOM is dropped on reading and never written back.
    QTest::newRow("znacznik BOM") << true << QByteArray("\xEF\xBB\xBFtekst\r\n") << "tekst" << ""
                                  << QByteArray("tekst\r\n");
    // Bytes that are not valid UTF-8 are read as the old code page, and the text is saved as
    // UTF-8.
    QTest::newRow("stary plik w cp1250") << true << QByteArray("Za\xBF\xF3\xB3\xE6\r\n") << "Zażółć" << ""
                                         << QString("Zażółć\r\n").toUtf8();
    // Characters outside that code page survive the round trip unchanged.
    QTest::newRow("znaki spoza cp1250") << true << QString("Привет 😀 €\r\n").toUtf8() << "Привет 😀 €" << ""
                                        << QString("Привет 😀 €\r\n").toUtf8();
}

// The window as an opener uses it: the file named, the window shown, the
// text edited by keys, "Zapisz" clicked; the window answers 3 after a save.
void TestUstawienia::edytor_wczytajIZapisz()
{
    QFETCH(bool, istnieje);
    QFETCH(QByteArray, plik);
    QFETCH(QString, memo);
    QFETCH(QString, dopisz);
    QFETCH(QByteArray, zapisany);
    const QString sciezka = FSrodowisko->katalog() + QStringLiteral("/ustawienia.php");
    if (istnieje)
        QVERIFY(ZapiszPlik(sciezka, plik));

    FEdytorDanych = std::make_unique<TFormEdytorDanych>();
    // The path has to be set before exec, because the file is read when the window is shown.
    FEdytorDanych->UstawPlik(sciezka);
    QString pokazany;
    NaOknie<TFormEdytorDanych>([&](TFormEdytorDanych *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        auto *tekst = okno->findChild<QPlainTextEdit *>(QStringLiteral("MemoTekst"));
        pokazany = tekst->toPlainText();
        // The memo holds the focus from the start, so typing goes into it without a click.
        QCOMPARE(Fokus(), tekst);
        // Ctrl+End moves to the very end, so the typed text is appended after the last line.
        QTest::keyClick(Fokus(), Qt::Key_End, Qt::ControlModifier);
        Pisz(dopisz);
        // In the editor "Button1" is "Zapisz"; the two names are the other way round from the
        // settings windows.
        QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    // The handler runs inside this modal loop; what it records is checked only after exec returns.
    const int wynik = FEdytorDanych->exec();
    QCOMPARE(pokazany, memo);
    QCOMPARE(wynik, int(TFormEdytorDanych::WynikZapisano));
    QCOMPARE(CzytajPlik(sciezka), zapisany);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());

    // Shown again, it reads the saved file afresh; "Zamknij" answers 2.
    NaOknie<TFormEdytorDanych>([&](TFormEdytorDanych *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        pokazany = okno->findChild<QPlainTextEdit *>(QStringLiteral("MemoTekst"))->toPlainText();
        Pisz(QStringLiteral("nie zapisze się"));
        QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    });
    QCOMPARE(FEdytorDanych->exec(), int(TFormEdytorDanych::WynikZamknieto));
    // The second show re-reads the saved file, e.g. "" + "abc" for the missing-file row, so the
    // shown text equals the memo plus what was typed.
    QCOMPARE(pokazany, memo + dopisz);
    // "Zamknij" writes nothing: the file still holds the first save.
    QCOMPARE(CzytajPlik(sciezka), zapisany);
}

// Before an opener names a file the memo shows its design text; the window
// grows to what its layout needs.
void TestUstawienia::edytor_bezPliku()
{
    FEdytorDanych = std::make_unique<TFormEdytorDanych>();
    QString pokazany, tytul;
    QSize rozmiar, minimum;
    NaOknie<TFormEdytorDanych>([&](TFormEdytorDanych *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        pokazany = okno->findChild<QPlainTextEdit *>(QStringLiteral("MemoTekst"))->toPlainText();
        tytul = okno->windowTitle();
        rozmiar = okno->size();
        minimum = okno->minimumSizeHint();
        QTest::keyClick(Fokus(), Qt::Key_Escape);
    });
    QCOMPARE(FEdytorDanych->exec(), int(TFormEdytorDanych::WynikZamknieto));
    // The memo's design text, which is its own object name.
    QCOMPARE(pokazany, QStringLiteral("MemoTekst"));
    QCOMPARE(tytul, QStringLiteral("Edycja"));
    // expandedTo takes the larger value in each dimension, so a minimum of 700x300 would give
    // 700x480.
    QCOMPARE(rozmiar, QSize(694, 480).expandedTo(minimum));
}

void TestUstawienia::edytor_bledy()
{
    const QString t = FSrodowisko->katalog();
    FEdytorDanych = std::make_unique<TFormEdytorDanych>();
    // Looked up once; the same window object is shown four times below with different files.
    auto *tekst = FEdytorDanych->findChild<QPlainTextEdit *>(QStringLiteral("MemoTekst"));
    auto *zapisz = FEdytorDanych->findChild<QPushButton *>(QStringLiteral("Button1"));

    // A read-only file: the message, the window stays open, the file as it was.
    const QString tylkoOdczyt = t + QStringLiteral("/tylko.txt");
    QVERIFY(ZapiszPlik(tylkoOdczyt, "stare\r\n"));
    // The owner may read but not write, so the save must fail.
    QFile::setPermissions(tylkoOdczyt, QFileDevice::ReadOwner);
    FEdytorDanych->UstawPlik(tylkoOdczyt);
    bool otwarte = false;
    NaOknie<TFormEdytorDanych>([&](TFormEdytorDanych *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        Pisz(QStringLiteral("nowe "));
        QTest::mouseClick(zapisz, Qt::LeftButton);
        otwarte = okno->isVisible();
    });
    QCOMPARE(FEdytorDanych->exec(), int(TFormEdytorDanych::WynikZamknieto));
    // Write permission is restored before the checks, so a failing QCOMPARE cannot leave a
    // read-only file behind.
    QFile::setPermissions(tylkoOdczyt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(otwarte);
    QCOMPARE(FKomunikaty->komunikaty,
             QStringList{QStringLiteral("Nie można zapisać pliku: ") + tylkoOdczyt
                         + QStringLiteral(" (plik tylko do odczytu)")});
    QCOMPARE(CzytajPlik(tylkoOdczyt), QByteArray("stare\r\n"));

    // A folder where none may be written: the message, nothing created.
    FKomunikaty->komunikaty.clear();
    // The folder "brak" is never created, so the file cannot be opened for writing.
    const QString bezFolderu = t + QStringLiteral("/brak/plik.txt");
    FEdytorDanych->UstawPlik(bezFolderu);
    NaOknie<TFormEdytorDanych>([&](TFormEdytorDanych *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        Pisz(QStringLiteral("x"));
        QTest::mouseClick(zapisz, Qt::LeftButton);
        otwarte = okno->isVisible();
    });
    FEdytorDanych->exec();
    QVERIFY(otwarte);
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    // Only the text up to " (" is fixed; the reason after it is not compared.
    QVERIFY(FKomunikaty->komunikaty.first().startsWith(QStringLiteral("Nie można zapisać pliku: ") + bezFolderu
                                                       + QStringLiteral(" (")));
    // A failed save creates neither the folder nor the file.
    QVERIFY(!QFileInfo::exists(bezFolderu));

    // A path that cannot be read (a folder): the message, an empty memo, and
    // no save over it, neither by the button nor by Enter.
    FKomunikaty->komunikaty.clear();
    const QString folder = t + QStringLiteral("/folder");
    QDir().mkpath(folder);
    // A folder named as the file: reading it fails and "Zapisz" must be disabled.
    FEdytorDanych->UstawPlik(folder);
    bool zapiszAktywny = true;
    NaOknie<TFormEdytorDanych>([&](TFormEdytorDanych *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        // Read before any key, so it shows the state the window opened with.
        zapiszAktywny = zapisz->isEnabled();
        // The focus moves to "Zamknij", so Return presses that button and not the default
        // "Zapisz".
        okno->findChild<QPushButton *>(QStringLiteral("Button2"))->setFocus();
        QTest::keyClick(Fokus(), Qt::Key_Return);
        otwarte = okno->isVisible();
    });
    FEdytorDanych->exec();
    QVERIFY(!zapiszAktywny);
    // Checked after exec through the pointer taken earlier, which stays valid because the window
    // object is reused.
    QCOMPARE(tekst->toPlainText(), QString());
    QCOMPARE(FKomunikaty->komunikaty, QStringList{QStringLiteral("Nie można odczytać pliku: ") + folder});
    QVERIFY(QFileInfo(folder).isDir());

    // A good file afterwards can be saved again.
    FKomunikaty->komunikaty.clear();
    const QString dobry = t + QStringLiteral("/dobry.txt");
    // The file does not exist yet; saving creates it.
    FEdytorDanych->UstawPlik(dobry);
    NaOknie<TFormEdytorDanych>([&](TFormEdytorDanych *okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        Pisz(QStringLiteral("ok"));
        QTest::keyClick(Fokus(), Qt::Key_Tab);  // out of the memo: Enter presses "Zapisz"
        QTest::keyClick(Fokus(), Qt::Key_Return);
    });
    QCOMPARE(FEdytorDanych->exec(), int(TFormEdytorDanych::WynikZapisano));
    QCOMPARE(CzytajPlik(dobry), QByteArray("ok\r\n"));
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
}

// Random texts as the memo holds them: saved, read back and saved again, the
// text and the file stay the same.
void TestUstawienia::edytor_losowo()
{
    // A fixed seed gives the same texts on every run, so a failure can be reproduced.
    QRandomGenerator los(20240516);
    // The newline appears twice, which makes line breaks more frequent and puts empty lines in the
    // texts.
    const QString znaki = QStringLiteral("ab z\tąęłżźćńóśĄŻ€„”–Жя\n\n");
    const QString emoji = QStringLiteral("😀");
    const QString sciezka = FSrodowisko->katalog() + QStringLiteral("/los.txt");
    QElapsedTimer zegar;
    zegar.start();
    // At most 200 rounds, fewer if 20 seconds pass first.
    for (int proba = 0; proba < 200 && zegar.elapsed() < 20000; ++proba) {
        QString tekst;
        // Lengths from 0 to 59 characters, so the empty text is tested too.
        const int dlugosc = los.bounded(60);
        for (int i = 0; i < dlugosc; ++i)
            tekst += los.bounded(20) == 0 ? emoji : QString(znaki.at(los.bounded(int(znaki.size()))));
        // An empty text becomes an empty list, not a list with one empty line, which would save as
        // a lone CRLF.
        const QStringList linie = tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
        QVERIFY(ZapiszPlikTekstowy(sciezka, linie));
        const QByteArray pierwszy = CzytajPlik(sciezka);
        QStringList wczytane;
        QVERIFY(WczytajPlikTekstowy(sciezka, &wczytane));
        QCOMPARE(wczytane.join(QLatin1Char('\n')), tekst);
        QVERIFY(ZapiszPlikTekstowy(sciezka, wczytane));
        // Saving what was read gives the same bytes as the first save, so the format is stable.
        QCOMPARE(CzytajPlik(sciezka), pierwszy);
        // Files are written without a BOM.
        QVERIFY(!pierwszy.startsWith("\xEF\xBB\xBF"));
    }
}

// QTEST_MAIN needs only the class declaration above, so the definitions that follow it still
// belong to the test.
QTEST_MAIN(TestUstawienia)
void TestUstawienia::przyciskiZapisu_data()
{
    QTest::addColumn<QString>("okno");
    // Holds the QDialogButtonBox layout enum as an int, so the style sheet can use its number.
    QTest::addColumn<int>("uklad");  // the desktop's order of dialog buttons
    const QList<std::pair<const char *, int>> uklady = {
        {"Windows", QDialogButtonBox::WinLayout},
        {"KDE", QDialogButtonBox::KdeLayout},
        {"GNOME", QDialogButtonBox::GnomeLayout},
    };
    // Three windows times three layouts gives nine rows.
    for (const char *okno : {"FormWlasciwosci", "FormUstawieniaprogramu", "FormEdytorDanych"})
        for (const auto &[nazwa, uklad] : uklady)
            QTest::addRow("%s %s", okno, nazwa) << QString::fromLatin1(okno) << uklad;
}

// Whatever order of dialog buttons the desktop asks for, "Zapisz" stands on
// the right before "Zamknij" and is the default button, Tab goes from it to
// "Zamknij", and Esc closes the window as "Zamknij" does.
void TestUstawienia::przyciskiZapisu()
{
    QFETCH(QString, okno);
    QFETCH(int, uklad);
    std::unique_ptr<QDialog> d;
    // The names for the two settings windows; the editor swaps them below.
    QString zapisz = QStringLiteral("Button2"), zamknij = QStringLiteral("Button1");
    // Closing these windows yields Rejected; the editor answers WynikZamknieto instead.
    int zamknieto = QDialog::Rejected;
    if (okno == QLatin1String("FormWlasciwosci")) {
        d = std::make_unique<TFormWlasciwosci>();
    } else if (okno == QLatin1String("FormUstawieniaprogramu")) {
        d = std::make_unique<TFormUstawieniaprogramu>();
    } else {
        d = std::make_unique<TFormEdytorDanych>();
        std::swap(zapisz, zamknij);
        zamknieto = TFormEdytorDanych::WynikZamknieto;
    }
    QCOMPARE(d->objectName(), okno);
    // The button-layout property takes the enum's number and overrides the desktop's order for
    // this dialog.
    d->setStyleSheet(QStringLiteral("QDialogButtonBox { button-layout: %1 }").arg(uklad));
    d->show();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    auto *z = d->findChild<QPushButton *>(zapisz);
    auto *k = d->findChild<QPushButton *>(zamknij);
    QVERIFY(z && k);
    QCOMPARE(z->text(), QStringLiteral("Zapisz"));
    QCOMPARE(k->text(), QStringLiteral("Zamknij"));
    // Both rectangles are mapped into dialog coordinates, so the positions can be compared across
    // nested layouts.
    const QRect gz(z->mapTo(d.get(), QPoint()), z->size());
    const QRect gk(k->mapTo(d.get(), QPoint()), k->size());
    // "Zapisz" must end before "Zamknij" begins and must start in the right half of the window.
    QVERIFY2(gz.right() < gk.left() && gz.left() > d->width() / 2,
             qPrintable(QStringLiteral("Zapisz %1-%2, Zamknij %3-%4, okno %5")
                            .arg(gz.left()).arg(gz.right()).arg(gk.left()).arg(gk.right()).arg(d->width())));
    QVERIFY(z->isDefault());
    // The Tab order is checked starting from "Zapisz", whatever widget had the focus before.
    z->setFocus();
    QTest::keyClick(Fokus(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), k);
    QTest::keyClick(Fokus(), Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    // Esc must give the same result as "Zamknij" would.
    QCOMPARE(d->result(), zamknieto);
}

#include "test_ustawienia.moc"
