// The document window's launch and its file rules: the three modes with their
// captions, paths and handed-back names, loading, saving, the question about
// unsaved changes on every way of closing, a failed save and a file that
// cannot be read.

#include "editor/EdytorHTML2.h"
#include "editor/RichViewEdit.h"
#include "shared_ui/Daneogolne.h"
#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "test_edytor_wspolne.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {
// The exact unsaved-changes question. zamykanie compares the whole recorded list with this one
// entry, so a missing or an extra question fails the row.
const QString kPytanie = QStringLiteral("Dane nie zostały zapisane. Czy zapisać zmiany?");
}  // namespace

// Each test slot gets a new environment, recorder and data folder from init. A slot that changes
// FDane, as nieudanyZapis does, therefore affects only itself.
class TestEdytor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tryby_data();
    void tryby();
    void kontrakt();
    void zapisIZamkniecie();
    void zapis_fokusWTekscie();
    void otwarcie_odPoczatku();
    void zamykanie_data();
    void zamykanie();
    void nieudanyZapis();
    void nieczytelnyPlik();
    void nieZwyklyPlik_data();
    void nieZwyklyPlik();

private:
    std::unique_ptr<TFormEdytorHTML2> otworz(int tryb, const QString &plik, const QString &tytul = QStringLiteral("T"));
    QString zapiszDokument(const QString &sciezka, const QString &tekst);
    QStringList pliki() const;
    static QString tekst(const QString &sciezka);

    std::unique_ptr<SrodowiskoTestowe> FSrodowisko;
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    QString FDane;
};

// Runs before every test slot. The recorder exists before any window can ask something, and shared
// data is cleared. The data folder gets its biogramy and historia subfolders, so modes 3 and 33
// have a place to find and write files and pliki() has all three folders to list.
void TestEdytor::init()
{
    FSrodowisko = std::make_unique<SrodowiskoTestowe>();
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    WyczyscDaneOgolne();
    // FDane always ends with a slash, so every path in these tests is built by appending a folder
    // or file name to it.
    FDane = FSrodowisko->katalog() + QStringLiteral("/velmora/");
    QDir().mkpath(FDane + QStringLiteral("biogramy"));
    QDir().mkpath(FDane + QStringLiteral("historia"));
}

void TestEdytor::cleanup()
{
    // Released in the reverse of init's order: the recorder first, then the environment.
    FKomunikaty.reset();
    FSrodowisko.reset();
}

// Builds and shows a window for one mode, data folder, file name and title. The caller owns it, so
// it is destroyed when the test slot ends, even if the test never closes it.
std::unique_ptr<TFormEdytorHTML2> TestEdytor::otworz(int tryb, const QString &plik, const QString &tytul)
{
    // The int is cast to TrybEdytora so that data rows can give plain numbers, among them 0, 2, 3
    // and 33.
    auto okno = std::make_unique<TFormEdytorHTML2>(nullptr, TParametryEdytora{TrybEdytora(tryb), FDane, tytul, plik});
    okno->show();
    return okno;
}

// Writes plain text in the program's document format through DokumentRVF::Zapisz, so the window
// later reads a file of the same kind it saves itself. It returns the same path.
QString TestEdytor::zapiszDokument(const QString &sciezka, const QString &tekst)
{
    QTextDocument dokument;
    dokument.setPlainText(tekst);
    DokumentRVF::Zapisz(dokument, sciezka);
    return sciezka;
}

// Reads a saved file back through the same reader. Any result other than Ok yields
// "<nieczytelny>", so a failed comparison prints a readable value instead of an empty text.
QString TestEdytor::tekst(const QString &sciezka)
{
    QTextDocument dokument;
    if (DokumentRVF::Wczytaj(sciezka, &dokument) != DokumentRVF::Wynik::Ok)
        return QStringLiteral("<nieczytelny>");
    return dokument.toPlainText();
}

// Takes a snapshot of the data folder and both subfolders: each file as folder, name, "@", size
// and modification time with milliseconds. For example, a 120-byte A.rvf in biogramy gives
// "biogramy/A.rvf@120" followed by its ISO time. Two equal snapshots mean nothing was created,
// removed or rewritten.
QStringList TestEdytor::pliki() const
{
    QStringList wynik;
    // The empty QString stands for the data folder itself.
    for (const QString &folder : {QString(), QStringLiteral("biogramy/"), QStringLiteral("historia/")}) {
        for (const QFileInfo &info : QDir(FDane + folder).entryInfoList(QDir::Files))
            wynik << folder + info.fileName() + u'@' + QString::number(info.size())
                    + info.lastModified().toString(Qt::ISODateWithMs);
    }
    return wynik;
}

// Rows cover modes 2, 3, 33 and 0. The expected captions show 2 as the contact page, 3 as a
// biography and 33 as a family-history chapter.
void TestEdytor::tryby_data()
{
    QTest::addColumn<int>("tryb");
    QTest::addColumn<QString>("plik");        // the file name handed to the window
    QTest::addColumn<QString>("folder");      // where an existing file is put; "-": none
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("podpis");
    QTest::addColumn<QString>("oddany");      // the handed-back name; "*": a new GUID name

    // The contact caption carries no title and no trailing space, unlike the biography and chapter
    // captions, which end in a space.
    const QString kontakt = QStringLiteral("Velmora [Edycja danych kontaktowych]");
    QTest::newRow("kontakt") << 2 << "kontakt.rvf" << "" << "Kontakt" << kontakt << "";
    // The contact page hands back an empty name whether or not its file exists.
    QTest::newRow("kontakt bez pliku") << 2 << "kontakt.rvf" << "-" << "Kontakt" << kontakt << "";
    QTest::newRow("biogram") << 3 << "A.rvf" << "biogramy/" << "Jan Łoś"
                             << "Velmora [Edycja biogramu - Jan Łoś] " << "A.rvf";
    // With no file name given, a biography gets a fresh name: a GUID followed by ".rvf".
    QTest::newRow("biogram bez nazwy") << 3 << "" << "-" << "Anna" << "Velmora [Edycja biogramu - Anna] " << "*";
    QTest::newRow("rozdział") << 33 << "B.rvf" << "historia/" << "Początki"
                              << "Velmora [Historia Rodziny - Początki] " << "B.rvf";
    // A chapter whose named file is absent gets a fresh GUID name instead of the given one.
    QTest::newRow("rozdział po usunięciu pliku") << 33 << "C.rvf" << "-" << "Wojna"
                                                 << "Velmora [Historia Rodziny - Wojna] " << "*";
    // A file of that name in another mode's folder does not count. The chapter looks only under
    // historia/, so it still gets a fresh name and starts empty.
    QTest::newRow("plik rozdziału w innym folderze") << 33 << "A.rvf" << "biogramy/" << "X"
                                                     << "Velmora [Historia Rodziny - X] " << "*";
    // The window made at start-up, before any opener set a mode, loads nothing.
    QTest::newRow("bez trybu") << 0 << "kontakt.rvf" << "" << "" << "Velmora" << "";
    // The row writes kontakt.rvf into the data folder, which "../kontakt.rvf" would reach from
    // biogramy/. The window must not use the path part, so it hands back a fresh name and loads
    // nothing.
    QTest::newRow("nazwa ze ścieżką") << 3 << "../kontakt.rvf" << "" << "Y" << "Velmora [Edycja biogramu - Y] " << "*";
}

void TestEdytor::tryby()
{
    QFETCH(int, tryb);
    QFETCH(QString, plik);
    QFETCH(QString, folder);
    QFETCH(QString, tytul);
    QFETCH(QString, podpis);
    QFETCH(QString, oddany);

    // "-" means no file is placed. Otherwise only the name part of plik is used, so
    // "../kontakt.rvf" puts kontakt.rvf into the data folder itself.
    const bool istnieje = folder != QLatin1String("-");
    if (istnieje)
        zapiszDokument(FDane + folder + QFileInfo(plik).fileName(), QStringLiteral("Zapisana treść"));
    // Taken after the setup write, so only files the window itself touches could make the final
    // comparison fail.
    const QStringList przed = pliki();

    auto okno = otworz(tryb, plik, tytul);
    QCOMPARE(okno->windowTitle(), podpis);
    // The subfolder each mode keeps its files in: biogramy/ for 3, historia/ for 33, and the data
    // folder itself for 2 and 0.
    const QString podfolder = tryb == 3 ? QStringLiteral("biogramy/") : tryb == 33 ? QStringLiteral("historia/") : QString();
    // A fresh name must be a GUID plus ".rvf"; chopped(4) drops the extension before JestGuidem
    // checks it. The window's parameters must carry the same name, and the editor must start
    // empty.
    if (oddany == QLatin1String("*")) {
        QVERIFY(okno->NazwaDokumentu.endsWith(QLatin1String(".rvf")));
        QVERIFY2(JestGuidem(okno->NazwaDokumentu.chopped(4)), qPrintable(okno->NazwaDokumentu));
        QCOMPARE(okno->Parametry().Plik, okno->NazwaDokumentu);
        QCOMPARE(okno->RichViewEdit1->toPlainText(), QString());
    } else {
        QCOMPARE(okno->NazwaDokumentu, oddany);
        // Text appears only when a file was placed and the mode loads at all. Row "bez trybu"
        // places kontakt.rvf, yet mode 0 shows nothing.
        QCOMPARE(okno->RichViewEdit1->toPlainText(),
                 istnieje && tryb != 0 ? QStringLiteral("Zapisana treść") : QString());
    }
    // Mode 0 has no path, and mode 2 appends the given name. Modes 3 and 33 append the handed-back
    // name: row "biogram" gives FDane + "biogramy/" + "A.rvf".
    QCOMPARE(okno->SciezkaDokumentu,
             tryb == 0 ? QString() : FDane + podfolder + (tryb == 2 ? plik : okno->NazwaDokumentu));
    // A freshly loaded document is unmodified, so Save starts disabled.
    QVERIFY(!okno->ButtonZapisz->isEnabled());

    // Opening and closing without a change asks nothing and writes nothing.
    okno->close();
    QVERIFY(!okno->isVisible());
    QCOMPARE(FKomunikaty->pytania, QStringList());
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    // An unchanged snapshot shows that closing rewrote no file, not even with the same bytes,
    // since the modification time in the entry would differ.
    QCOMPARE(pliki(), przed);
}

// Edytuj runs the window modally and returns only when it closes, so the closing has to be
// scheduled before each call.
void TestEdytor::kontrakt()
{
    // The opener's whole round: the name handed back after the window closed,
    // the window gone, and an editor window the caller holds left alone.
    const auto zamknijPoOtwarciu = [](QString *podpis) {
        // A zero-delay timer fires once the modal window's own event loop runs. It records the
        // caption of the active modal editor and closes it, letting Edytuj return.
        QTimer::singleShot(0, [podpis] {
            if (auto *okno = qobject_cast<TFormEdytorHTML2 *>(QApplication::activeModalWidget())) {
                *podpis = okno->windowTitle();
                okno->close();
            }
        });
    };
    // A second editor window that is never shown. The checks after each Edytuj call prove the
    // modal run neither retitled nor showed it.
    TFormEdytorHTML2 innego;
    const QString podpisInnego = innego.windowTitle();
    QString podpis;
    zamknijPoOtwarciu(&podpis);
    // A biography with no file name: the handed-back name is a fresh GUID name, yet with nothing
    // typed, no file of that name is written.
    const QString nowa =
        TFormEdytorHTML2::Edytuj(nullptr, {TrybEdytora::Biogram, FDane, QStringLiteral("Anna"), QString()}).NazwaDokumentu;
    QCOMPARE(podpis, QStringLiteral("Velmora [Edycja biogramu - Anna] "));
    QVERIFY2(nowa.endsWith(QLatin1String(".rvf")) && JestGuidem(nowa.chopped(4)), qPrintable(nowa));
    QVERIFY(!QFile::exists(FDane + QStringLiteral("biogramy/") + nowa));
    QCOMPARE(innego.windowTitle(), podpisInnego);
    QVERIFY(!innego.isVisible());
    // Counting over all top-level widgets, hidden ones included, finds only innego, so the modal
    // window no longer exists.
    const QWidgetList okna = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(okna.cbegin(), okna.cend(),
                           [](QWidget *w) { return qobject_cast<TFormEdytorHTML2 *>(w) != nullptr; }),
             1);

    zamknijPoOtwarciu(&podpis);
    // The contact mode hands back an empty name even though a file name was given.
    QCOMPARE(TFormEdytorHTML2::Edytuj(nullptr, {TrybEdytora::Kontakt, FDane, QStringLiteral("Kontakt"),
                                                QStringLiteral("kontakt.rvf")})
                 .NazwaDokumentu,
             QString());
    QCOMPARE(podpis, QStringLiteral("Velmora [Edycja danych kontaktowych]"));
    QCOMPARE(innego.windowTitle(), podpisInnego);
    QVERIFY(!innego.isVisible());
}

void TestEdytor::zapisIZamkniecie()
{
    // Mode 3 with no file name, so the save target is a fresh GUID name under biogramy/.
    auto okno = otworz(3, QString());
    TRichViewEdit *edytor = okno->RichViewEdit1;
    PiszZnaki(edytor, QStringLiteral("Żółw"));
    QVERIFY(okno->ButtonZapisz->isEnabled());
    // Undone back to the saved state: nothing to save.
    edytor->undo();
    QVERIFY(!okno->ButtonZapisz->isEnabled());
    // Undo took the document back to its saved state, which greyed Save out; typing the same word
    // again enables it.
    PiszZnaki(edytor, QStringLiteral("Żółw"));
    QVERIFY(okno->ButtonZapisz->isEnabled());

    QTest::mouseClick(okno->ButtonZapisz, Qt::LeftButton);
    QVERIFY(!okno->ButtonZapisz->isEnabled());
    // SciezkaDokumentu names the file the click wrote; the window stays open after saving.
    QCOMPARE(tekst(okno->SciezkaDokumentu), QStringLiteral("Żółw"));
    QVERIFY(okno->isVisible());

    QTest::mouseClick(okno->ButtonZamknij, Qt::LeftButton);
    QVERIFY(!okno->isVisible());
    // Nothing unsaved is left, so Zamknij closes without a question.
    QCOMPARE(FKomunikaty->pytania, QStringList());
}

void TestEdytor::zapis_fokusWTekscie()
{
    // "Zapisz" pressed from the keyboard turns grey; the next Enter goes on
    // in the text instead of reaching "Zamknij (F10)".
    auto okno = otworz(2, QStringLiteral("kontakt.rvf"));
    okno->activateWindow();
    // Key events need an active window; qWaitForWindowActive waits until the platform has
    // activated it.
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    PiszZnaki(okno->RichViewEdit1, QStringLiteral("Adres"));
    // The focus is set with Tab as its reason, as when the user tabs onto the button, and Space
    // then presses it.
    okno->ButtonZapisz->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), okno->ButtonZapisz);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(tekst(okno->SciezkaDokumentu), QStringLiteral("Adres"));
    // After saving, the focus is back in the text, so the following Return goes there. It adds a
    // line break, and the window stays open.
    QCOMPARE(QApplication::focusWidget(), okno->RichViewEdit1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->RichViewEdit1->toPlainText(), QStringLiteral("Adres\n"));
    QCOMPARE(FKomunikaty->pytania, QStringList());
}

// 200 paragraphs make the text taller than the view, which the positive scroll-bar maximum proves.
// After loading, the caret and the scroll bar must both be at the top.
void TestEdytor::otwarcie_odPoczatku()
{
    QStringList akapity;
    for (int i = 1; i <= 200; ++i)
        akapity << QStringLiteral("Akapit %1").arg(i);
    zapiszDokument(FDane + QStringLiteral("kontakt.rvf"), akapity.join(u'\n'));
    auto okno = otworz(2, QStringLiteral("kontakt.rvf"));
    // Lets pending layout and scrolling events run before the positions are read.
    QTest::qWait(20);
    QCOMPARE(okno->RichViewEdit1->textCursor().position(), 0);
    QCOMPARE(okno->RichViewEdit1->verticalScrollBar()->value(), 0);
    QVERIFY(okno->RichViewEdit1->verticalScrollBar()->maximum() > 0);
}

// The sposob column picks the way of closing: "przycisk" clicks Zamknij, "F10" and "Esc" are keys
// sent to the text, and "pole" calls close() as the window's close box does. zamkniete and
// zapisane give the expected outcome of the queued answer.
void TestEdytor::zamykanie_data()
{
    QTest::addColumn<QString>("sposob");
    QTest::addColumn<int>("odpowiedz");
    QTest::addColumn<bool>("zamkniete");
    QTest::addColumn<bool>("zapisane");

    QTest::newRow("Tak, przycisk Zamknij") << "przycisk" << int(Odpowiedz::Tak) << true << true;
    QTest::newRow("Nie, F10") << "F10" << int(Odpowiedz::Nie) << true << false;
    QTest::newRow("Anuluj, pole zamknięcia") << "pole" << int(Odpowiedz::Anuluj) << false << false;
    QTest::newRow("Anuluj, Esc") << "Esc" << int(Odpowiedz::Anuluj) << false << false;
    QTest::newRow("Nie, pole zamknięcia") << "pole" << int(Odpowiedz::Nie) << true << false;
}

void TestEdytor::zamykanie()
{
    QFETCH(QString, sposob);
    QFETCH(int, odpowiedz);
    QFETCH(bool, zamkniete);
    QFETCH(bool, zapisane);

    // Mode 2 with no kontakt.rvf yet, so whether the file exists afterwards tells whether anything
    // was saved.
    auto okno = otworz(2, QStringLiteral("kontakt.rvf"));
    PiszZnaki(okno->RichViewEdit1, QStringLiteral("Adres: ul. Leśna 1"));
    // One queued answer, for the single question the close should ask.
    FKomunikaty->odpowiedzi = {Odpowiedz(odpowiedz)};
    if (sposob == QLatin1String("przycisk"))
        QTest::mouseClick(okno->ButtonZamknij, Qt::LeftButton);
    else if (sposob == QLatin1String("F10") || sposob == QLatin1String("Esc")) {
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        // The keys go to the text editor, so F10 and Esc must reach the window's closing from the
        // focused text.
        QTest::keyClick(okno->RichViewEdit1, sposob == QLatin1String("F10") ? Qt::Key_F10 : Qt::Key_Escape);
    } else
        okno->close();

    // Exactly one question, whatever way of closing was used.
    QCOMPARE(FKomunikaty->pytania, QStringList{kPytanie});
    QCOMPARE(!okno->isVisible(), zamkniete);
    // Only "Tak" writes the file, and then with the typed text.
    QCOMPARE(QFile::exists(okno->SciezkaDokumentu), zapisane);
    if (zapisane)
        QCOMPARE(tekst(okno->SciezkaDokumentu), QStringLiteral("Adres: ul. Leśna 1"));
    if (!zamkniete) {
        // Cancel keeps every change, still unsaved.
        QCOMPARE(okno->RichViewEdit1->toPlainText(), QStringLiteral("Adres: ul. Leśna 1"));
        QVERIFY(okno->RichViewEdit1->document()->isModified());
        QVERIFY(okno->ButtonZapisz->isEnabled());
    }
}

void TestEdytor::nieudanyZapis()
{
    // The data folder's place is taken by a plain file, so nothing can be written under it.
    QFile zajety(FSrodowisko->katalog() + QStringLiteral("/plik"));
    QVERIFY(zajety.open(QIODevice::WriteOnly));
    zajety.close();
    // FDane now points under an ordinary file, so every path the window builds there fails with
    // ENOTDIR. init restores FDane for the next slot.
    FDane = zajety.fileName() + u'/';

    auto okno = otworz(2, QStringLiteral("kontakt.rvf"));
    PiszZnaki(okno->RichViewEdit1, QStringLiteral("Tekst"));
    QTest::mouseClick(okno->ButtonZapisz, Qt::LeftButton);
    // The message names the path the window tried and gives the system's text for ENOTDIR.
    QCOMPARE(FKomunikaty->komunikaty, QStringList{QStringLiteral("Nie można zapisać pliku: ") + okno->SciezkaDokumentu
                                                  + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(ENOTDIR))
                                                  + QStringLiteral(")")});
    // A failed save keeps the document modified and Save enabled.
    QVERIFY(okno->RichViewEdit1->document()->isModified());
    QVERIFY(okno->ButtonZapisz->isEnabled());

    // "Tak" to the question, the save fails again: the window stays open with the text.
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak};
    // "Tak" makes the close save first. The save fails with a second message, so the close is
    // called off.
    okno->close();
    QVERIFY(okno->isVisible());
    QCOMPARE(FKomunikaty->komunikaty.size(), 2);
    QCOMPARE(okno->RichViewEdit1->toPlainText(), QStringLiteral("Tekst"));

    // "Nie" closes without saving.
    FKomunikaty->odpowiedzi = {Odpowiedz::Nie};
    okno->close();
    QVERIFY(!okno->isVisible());
}

// The contact file holds foreign bytes that start like RTF. The window must report an unknown
// format, start empty and never overwrite the file without asking.
void TestEdytor::nieczytelnyPlik()
{
    const QString sciezka = FDane + QStringLiteral("kontakt.rvf");
    const QByteArray obce("{\\rtf1\\ansi To nie jest nasz dokument}");
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(obce);
    plik.close();
    // Reads the raw bytes, independently of the document reader, to prove the foreign file is
    // untouched.
    const auto zawartosc = [&sciezka] {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    auto okno = otworz(2, QStringLiteral("kontakt.rvf"));
    QCOMPARE(FKomunikaty->komunikaty,
             QStringList{QStringLiteral("Nie można odczytać pliku: ") + sciezka
                         + QStringLiteral(" (nieznany format pliku)")});
    QCOMPARE(okno->RichViewEdit1->toPlainText(), QString());

    // Saving asks first; "Nie" leaves the file as it was and the changes unsaved.
    PiszZnaki(okno->RichViewEdit1, QStringLiteral("Nowy"));
    // Answers are used in order: "Tak" to the unsaved-changes question, then "Nie" to the second
    // question, which names the unreadable file.
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak, Odpowiedz::Nie};
    okno->close();
    QVERIFY(okno->isVisible());
    // Two questions: the usual one, and the one about replacing the file.
    QCOMPARE(FKomunikaty->pytania.size(), 2);
    QVERIFY(FKomunikaty->pytania.at(1).contains(sciezka));
    QCOMPARE(zawartosc(), obce);
    QVERIFY(okno->ButtonZapisz->isEnabled());

    // Only an explicit "Tak" replaces it.
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak};
    // The Save button, with a single "Tak" queued, this time for the replacement question. The
    // file then reads back as "Nowy" and Save greys out.
    QTest::mouseClick(okno->ButtonZapisz, Qt::LeftButton);
    QCOMPARE(tekst(sciezka), QStringLiteral("Nowy"));
    QVERIFY(!okno->ButtonZapisz->isEnabled());
}

void TestEdytor::nieZwyklyPlik_data()
{
    // Two rows: a named pipe, and a regular file one byte past kNajwiekszyDokument.
    QTest::addColumn<bool>("potok");  // else a sparse file larger than any document
    QTest::addColumn<QString>("powod");
    QTest::newRow("potok") << true << QStringLiteral(" (to nie jest zwykły plik)");
    // kNajwiekszyDokument >> 20 turns the byte limit into megabytes for the message. A limit of 32
    // << 20 bytes, for example, would read "ponad 32 MB".
    QTest::newRow("ponad granice") << false
                                   << QStringLiteral(" (plik jest za duży (ponad %1 MB))").arg(kNajwiekszyDokument >> 20);
}

void TestEdytor::nieZwyklyPlik()
{
    // The contact page's file is a named pipe (a plain open would wait for
    // a writer for ever) or larger than any document: the window opens at
    // once, empty, says which file and why, and a save over it is refused
    // with the same reason; what stands there stays.
    QFETCH(bool, potok);
    QFETCH(QString, powod);
    const QString sciezka = FDane + QStringLiteral("kontakt.rvf");
    const QByteArray nazwa = QFile::encodeName(sciezka);
    if (potok) {
        // mkfifo puts a named pipe with mode 0644 at the contact path.
        QCOMPARE(::mkfifo(nazwa.constData(), 0644), 0);
    } else {
        // Made with POSIX calls. ftruncate to one byte past kNajwiekszyDokument grows the file
        // without writing any data, so it takes no room on the disk.
        const int fd = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::ftruncate(fd, kNajwiekszyDokument + 1), 0);
        QCOMPARE(::close(fd), 0);
    }
    // lstat, which does not follow links, checks that the same kind of file still stands there:
    // still a pipe, or still a regular file of limit + 1 bytes.
    const auto naMiejscu = [&] {
        struct stat opis;
        return ::lstat(nazwa.constData(), &opis) == 0
            && (potok ? S_ISFIFO(opis.st_mode) : S_ISREG(opis.st_mode) && opis.st_size == kNajwiekszyDokument + 1);
    };

    // The watchdog ends the run if opening the pipe blocks.
    Straznik straznik("edytor z plikiem, który nie jest zwykłym plikiem", 60);
    auto okno = otworz(2, QStringLiteral("kontakt.rvf"));
    QCOMPARE(FKomunikaty->komunikaty, QStringList{QStringLiteral("Nie można odczytać pliku: ") + sciezka + powod});
    QCOMPARE(okno->RichViewEdit1->toPlainText(), QString());

    QVERIFY(naMiejscu());
    // The big-file row ends here; a save over it is covered by nieczytelnyPlik.
    if (!potok)
        return;  // a damaged file is replaced only when the user says so (nieczytelnyPlik)

    // Asked whether to replace the pipe, "Tak": the save is refused, said why.
    FKomunikaty->komunikaty.clear();
    // Earlier messages were cleared, so the save's message is counted alone.
    PiszZnaki(okno->RichViewEdit1, QStringLiteral("Nowy"));
    // "Tak" answers whether to replace the pipe. The save is refused anyway, and the pipe stays.
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak};
    QTest::mouseClick(okno->ButtonZapisz, Qt::LeftButton);
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    QVERIFY2(FKomunikaty->komunikaty.first().contains(sciezka)
                 && FKomunikaty->komunikaty.first().contains(QStringLiteral("(to nie jest zwykły plik)")),
             qPrintable(FKomunikaty->komunikaty.first()));
    QVERIFY(naMiejscu());
}

// QTEST_MAIN creates the QApplication and runs every private slot in turn. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestEdytor)
#include "test_edytor.moc"
