// The news window and its entry dialog, driven as a user drives them.

#include "app/StartUnit.h"
#include "sections/AktualnoscEdycja.h"
#include "sections/AktualnosciForm.h"
#include "shared_ui/Daneogolne.h"
#include "store/XMLModule.h"
#include "wspolne/Listy.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cerrno>
#include <cstring>

#include <functional>

namespace {

// Fills the news dialog and presses "Zapisz".
void Wypelnij(const QString &temat, const QString &tresc = QString(), bool archiwum = false)
{
    // Armed before the call that opens the dialog; the following MDodajClick returns only after
    // this handler has pressed "Zapisz", as every test here uses it.
    NaOknie<TFormEdycjaAktualnosci>([=](TFormEdycjaAktualnosci *d) {
        d->AktTemat->setText(temat);
        d->MemoTresc->setPlainText(tresc);
        d->CheckBoxArchiwum->setChecked(archiwum);
        d->Button2->click();
    });
}

// What a person does in the date picker after typing into it.
enum class KrokDaty {
    Dzien,        // clicks into the day again
    Cyfry17,      // types "17"
    Gora,         // the arrow keys
    Dol,
    KolkoWGore,   // a notch of the mouse wheel
    KolkoWDol,
    Kalendarz20,  // opens the calendar by its arrow and clicks the 20th
};

// How the news dialog is then closed: Enter in the picker, a click on
// "Zapisz", or a click into the topic first and Enter there.
enum class KoniecDaty { Enter, Zapisz, Odejscie };

}  // namespace

// The enums must be declared as metatypes so that QTest::addColumn and QFETCH can carry KrokDaty,
// QList<KrokDaty> and KoniecDaty as data columns.
Q_DECLARE_METATYPE(KrokDaty)
Q_DECLARE_METATYPE(KoniecDaty)

class TestAktualnosci : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before and cleanup after every test function and every data row, so each
    // one starts with a fresh folder, window and dialog.
    void init();
    void cleanup();
    void edycjaZamkniecieIPonowneOtwarcie();
    // Each _data function supplies the rows its namesake runs once per row, reading them with
    // QFETCH.
    void zapisNieudany_data();
    void zapisNieudany();
    void uszkodzonaLista_data();
    void uszkodzonaLista();
    void sortowanie();
    void dialogNowaPozycja();
    void dialogDataNiezaleznaOdUstawien();
    void dataWpisana_data();
    void dataWpisana();
    void archiwum();
    void klawisze();
    void przyciskOknaGlownego();

private:
    // The news list file in the current test's own folder.
    QString Plik() const { return FKatalog + QStringLiteral("aktualnosci.xml"); }
    void Otworz();

    SrodowiskoTestowe FSrodowisko;
    QString FKatalog;
    // FModul lives as long as the test object, unlike the window and dialog, which init builds
    // anew each time.
    TFormXML FModul;  // handed to the window
    // The dialog and the window are owned here and deleted in cleanup.
    TFormEdycjaAktualnosci *FDialog = nullptr;
    TFormAktualnosci *FOkno = nullptr;
};

void TestAktualnosci::init()
{
    // A counter kept across calls gives every test its own folder (dane1/, dane2/, ...), so files
    // left by one test never reach the next.
    static int numer = 0;
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane%1/").arg(++numer);
    QDir().mkpath(FKatalog);
    FDialog = new TFormEdycjaAktualnosci;
    FOkno = new TFormAktualnosci;
    // The module and this dialog are wired into the window before any test opens it, so every test
    // works on the dialog it was given here.
    FOkno->UstawPartnerow(FModul, FDialog);
}

void TestAktualnosci::cleanup()
{
    // The window goes before the dialog it was handed. The default locale is reset because several
    // tests change it, and it would otherwise carry into the tests that follow.
    delete FOkno;
    delete FDialog;
    FOkno = nullptr;
    FDialog = nullptr;
    QLocale::setDefault(QLocale::c());
}

void TestAktualnosci::Otworz()
{
    // The folder is set before show because opening the window reads the list, and in an empty
    // folder creates it, as the first test checks.
    FOkno->UstawKatalog(FKatalog);
    FOkno->show();
}

void TestAktualnosci::edycjaZamkniecieIPonowneOtwarcie()
{
    // The recorder collects every message and question and hands out the prepared answers in
    // order.
    NagrywaczKomunikatow nagrywacz;
    Otworz();
    // An empty folder gets a new, empty list file with CRLF line ends as soon as the window opens.
    QCOMPARE(CzytajPlik(Plik()), QByteArray("<Aktualnosci>\r\n</Aktualnosci>\r\n"));
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), 0);

    Wypelnij(QStringLiteral("Zjazd rodzinny"), QStringLiteral("Pierwsza linia\nDruga"));
    // With no row selected the new entry goes to the end of the list.
    FOkno->MDodajClick();
    // The file changes on disk meanwhile: the window must not read it again.
    ZapiszPlik(Plik(), "<Aktualnosci><Items/></Aktualnosci>");
    // The selection is cleared so that each following entry is appended; with a row selected it
    // would be inserted above it.
    FOkno->ZaznaczWiersz(-1);
    Wypelnij(QStringLiteral("Ślub"));
    FOkno->MDodajClick();
    FOkno->ZaznaczWiersz(-1);
    Wypelnij(QStringLiteral("Urodziny"));
    FOkno->MDodajClick();
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat),
             (QStringList{"Zjazd rodzinny", "Ślub", "Urodziny"}));

    // Selecting "Ślub" (row 1) makes MEdytujClick open the dialog in edit mode with that row's
    // values.
    FOkno->ZaznaczWiersz(1);
    NaOknie<TFormEdycjaAktualnosci>([](TFormEdycjaAktualnosci *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Aktualności [Edycja]"));
        QCOMPARE(d->AktTemat->text(), QStringLiteral("Ślub"));
        d->AktTemat->setText(QStringLiteral("Ślub Ani"));
        d->Button2->click();
    });
    FOkno->MEdytujClick();
    FOkno->ZaznaczWiersz(0);
    FOkno->SpeedButtonArch->click();
    FOkno->ZaznaczWiersz(2);
    Wypelnij(QStringLiteral("Na górze"));
    // The rows are Zjazd, Ślub Ani, Urodziny with row 2 selected, so the new entry lands at index
    // 2, before Urodziny.
    FOkno->MDodajClick();  // stands above the selected row

    const QStringList tematy{"Zjazd rodzinny", "Ślub Ani", "Na górze", "Urodziny"};
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), tematy);
    // LP is renumbered 1 to 4 after the insertion in the middle.
    QCOMPARE(Kolumna(FOkno->Lista(), KolLP), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolArchiwum), (QStringList{"Tak", "", "", ""}));
    // The "\n" typed into the dialog is kept in the list as "\r\n".
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyAktualnosci::KolTresc), QStringLiteral("Pierwsza linia\r\nDruga"));

    // F10 closes and saves with no message. The file written behind the window's back is
    // overwritten, not merged.
    QTest::keyClick(FOkno->TabelaWpisow, Qt::Key_F10);
    QVERIFY(!FOkno->isVisible());
    QVERIFY(nagrywacz.komunikaty.isEmpty());
    const QByteArray plik = CzytajPlik(Plik());
    const QByteArray dzis = TekstDatyAktualnosci(QDate::currentDate()).toLatin1();
    // The saved file is a single line: today's date in the stored format, attributes in the order
    // LP, Data, Archiwum, Temat, Tresc, and the line break in Tresc written as &#10;.
    QVERIFY(plik.startsWith("<Aktualnosci><Items><Item LP=\"1\" Data=\"" + dzis
                            + "\" Archiwum=\"Tak\" Temat=\"Zjazd rodzinny\" Tresc=\"Pierwsza linia&#10;Druga\"/>"));
    QVERIFY(plik.endsWith("</Items></Aktualnosci>"));

    // Reopening reads back the same topics and the CRLF text.
    Otworz();
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), tematy);
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyAktualnosci::KolTresc), QStringLiteral("Pierwsza linia\r\nDruga"));
    FOkno->close();
}

void TestAktualnosci::zapisNieudany_data()
{
    QTest::addColumn<bool>("folderZniknal");  // else the file is read-only
    QTest::newRow("plik tylko do odczytu") << false;
    QTest::newRow("folder zniknal") << true;
}

void TestAktualnosci::zapisNieudany()
{
    QFETCH(bool, folderZniknal);
    NagrywaczKomunikatow nagrywacz;
    // The old file must come through every failed save unchanged.
    const QByteArray bylo = "<Aktualnosci><Items><Item LP=\"1\" Temat=\"stary\"/></Items></Aktualnosci>";
    ZapiszPlik(Plik(), bylo);
    Otworz();
    Wypelnij(QStringLiteral("nowy"));
    FOkno->MDodajClick();
    // FKatalog ends in "/", so chopped(1) gives a sibling name: ".../dane3/" becomes
    // ".../dane3_gdzie_indziej".
    const QString gdzieIndziej = FKatalog.chopped(1) + QStringLiteral("_gdzie_indziej");
    if (folderZniknal)
        QVERIFY(QDir().rename(FKatalog, gdzieIndziej));
    else
        QFile::setPermissions(Plik(), QFile::ReadOwner);

    // No and Cancel keep the window open with the edits; every attempt saves again.
    nagrywacz.odpowiedzi = {Odpowiedz::Nie, Odpowiedz::Anuluj};
    // Each attempt to close saves again and fails; the answer Nie keeps the window open.
    FOkno->PrzyciskZamknij->click();
    QVERIFY(FOkno->isVisible());
    // The F10 attempt takes the second prepared answer, Anuluj, and also keeps the window open.
    QTest::keyClick(FOkno->TabelaWpisow, Qt::Key_F10);
    QVERIFY(FOkno->isVisible());
    // The message names the file and why it could not be written.
    const QString blad = QStringLiteral("Nie można zapisać danych do pliku: ") + Plik() + QStringLiteral(" (")
        + (folderZniknal ? QString::fromLocal8Bit(std::strerror(ENOENT)) : QStringLiteral("plik tylko do odczytu"))
        + QStringLiteral(")");
    // Two attempts give two identical messages and two identical questions.
    QCOMPARE(nagrywacz.komunikaty, (QStringList{blad, blad}));
    const QString pytanie = QStringLiteral("Dane nie zostały zapisane. Czy zamknąć formularz?");
    QCOMPARE(nagrywacz.pytania, (QStringList{pytanie, pytanie}));
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), (QStringList{"stary", "nowy"}));

    // Tak closes without saving, so the added "nowy" never reaches the file.
    nagrywacz.odpowiedzi = {Odpowiedz::Tak};
    FOkno->close();
    QVERIFY(!FOkno->isVisible());
    if (folderZniknal)
        QVERIFY(QDir().rename(gdzieIndziej, FKatalog));
    QCOMPARE(CzytajPlik(Plik()), bylo);

    // Write permission is restored and the window reopened: only "stary" is there.
    QFile::setPermissions(Plik(), QFile::ReadOwner | QFile::WriteOwner);
    Otworz();
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), QStringList{"stary"});
    FOkno->close();
}

void TestAktualnosci::uszkodzonaLista_data()
{
    // What stands where the list should be; "->" makes it a symbolic link
    // to what follows ("@" the data folder).
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("powod");     // a part of the reason told on opening
    QTest::addColumn<bool>("dopisany");     // the user adds an entry
    QTest::addColumn<bool>("zachowany");    // saving keeps the old file under a new name
    // The cut second line, <Item LP="2" Te, is 15 characters long, which is where the reported
    // column stops.
    QTest::newRow("urwany") << QByteArray("<Aktualnosci><Items><Item LP=\"1\" Temat=\"a\"/>\n<Item LP=\"2\" Te")
                            << "wiersz 2, kolumna 15" << true << true;
    QTest::newRow("zero bajtow") << QByteArray("") << "wiersz 1, kolumna 0" << true << true;
    QTest::newRow("inny korzen") << QByteArray("<Kalendarium><Items><Item LP=\"1\" Nazwa=\"a\"/></Items></Kalendarium>")
                                 << "Kalendarium zamiast Aktualnosci" << true << true;
    // The length is given because the bytes contain NULs; without it the array would end at the
    // first \0 (the 18 bytes are counted through).
    QTest::newRow("binarny") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << "wiersz 1" << true << true;
    // With nothing typed there is nothing to save, so the damaged file is left untouched.
    QTest::newRow("urwany, nic nie dopisano") << QByteArray("<Aktualnosci><Items><Item") << "wiersz 1" << false
                                              << false;
    QTest::newRow("dowiazanie donikad") << QByteArray("->@/gdzie_indziej/aktualnosci.xml")
                                        << "dowiązanie symboliczne do nieistniejącego pliku" << true << false;
    QTest::newRow("petla dowiazan") << QByteArray("->@/aktualnosci.xml") << "pętla dowiązań symbolicznych" << true
                                    << false;
}

void TestAktualnosci::uszkodzonaLista()
{
    // A list file that exists but cannot be read: the window says so when it
    // opens, the user goes on working, and saving keeps the damaged file
    // beside the new list. No typed entry is ever lost.
    QFETCH(QByteArray, tresc);
    QFETCH(QString, powod);
    QFETCH(bool, dopisany);
    QFETCH(bool, zachowany);
    NagrywaczKomunikatow nagrywacz;
    QString cel;
    if (tresc.startsWith("->")) {
        // "@" becomes the folder without its trailing slash, so "->@/aktualnosci.xml" makes the
        // list file a link to itself.
        cel = QString::fromUtf8(tresc.mid(2)).replace(QLatin1Char('@'), FKatalog.chopped(1));
        // QFile::link takes the target first and then the link's name.
        QVERIFY(QFile::link(cel, Plik()));
    } else {
        QVERIFY(ZapiszPlik(Plik(), tresc));
    }
    // Hidden and system entries are listed too, sorted by name, so that listings taken before and
    // after compare entry for entry.
    const auto pliki = [this] {
        return QDir(FKatalog).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    };

    Otworz();
    // The window is made active so that keys sent to it, and the dialog it opens, behave as they
    // would for a user.
    QApplication::setActiveWindow(FOkno);
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), 0);
    // Opening reports the damage exactly once, naming the file and the reason.
    QCOMPARE(nagrywacz.komunikaty.size(), 1);
    const QString otwarcie = nagrywacz.komunikaty.first();
    QVERIFY2(otwarcie.startsWith(QStringLiteral("Nie można odczytać listy z pliku: ") + Plik() + QStringLiteral(" (")),
             qPrintable(otwarcie));
    QVERIFY2(otwarcie.contains(powod), qPrintable(otwarcie));
    // The message list is cleared so that later checks see only what saving produces.
    nagrywacz.komunikaty.clear();

    if (dopisany) {
        // Insert in the list, a topic typed, Enter saves the entry.
        NaOknie<TFormEdycjaAktualnosci>([](TFormEdycjaAktualnosci *d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            // The new-entry dialog opens with the focus in the topic field, so the typed
            // characters land there.
            PiszZnaki(QApplication::focusWidget(), QStringLiteral("Zjazd w Żninie"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(FOkno->TabelaWpisow, Qt::Key_Insert);
        QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), QStringList{"Zjazd w Żninie"});
    }
    const QStringList przed = pliki();
    // Nie is prepared for a possible question; the cases below show whether one was asked.
    nagrywacz.odpowiedzi = {Odpowiedz::Nie};
    QTest::keyClick(FOkno->TabelaWpisow, Qt::Key_F10);

    if (!dopisany) {
        // Nothing to save: the file stays as it is, and nothing is asked.
        QVERIFY(!FOkno->isVisible());
        QCOMPARE(nagrywacz.komunikaty, QStringList());
        QCOMPARE(CzytajPlik(Plik()), tresc);
        QCOMPARE(pliki(), przed);
        return;
    }
    if (!zachowany) {
        // A link that leads nowhere: nothing is created through it and the
        // window stays open with the entry; closing anyway is the user's call.
        QVERIFY(FOkno->isVisible());
        QCOMPARE(nagrywacz.komunikaty.size(), 1);
        QVERIFY2(nagrywacz.komunikaty.first().startsWith(QStringLiteral("Nie można zapisać danych do pliku: ") + Plik()),
                 qPrintable(nagrywacz.komunikaty.first()));
        QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), QStringList{"Zjazd w Żninie"});
        nagrywacz.odpowiedzi = {Odpowiedz::Tak};
        FOkno->close();
        QVERIFY(!FOkno->isVisible());
        // The link stays a link, and its target is not created; in the loop case the target is the
        // link itself.
        QVERIFY(QFileInfo(Plik()).isSymLink());
        QVERIFY(!QFileInfo::exists(cel) || cel == Plik());
        QCOMPARE(pliki(), przed);
        return;
    }

    // Saved: the new list in the file, the damaged bytes beside it under a
    // new name, and the message says where.
    QVERIFY(!FOkno->isVisible());
    QCOMPARE(nagrywacz.pytania, QStringList());
    // The damaged bytes are kept as aktualnosci.xml.uszkodzony- followed by eight digits, a dash
    // and four digits; per the comment below, a second save in the same minute must still get
    // another name.
    const QStringList kopie = pliki().filter(QStringLiteral(".uszkodzony-"));
    QCOMPARE(kopie.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^aktualnosci\\.xml\\.uszkodzony-\\d{8}-\\d{4}$")).match(kopie.first()).hasMatch(),
             qPrintable(kopie.first()));
    // The backup holds the damaged bytes exactly.
    QCOMPARE(CzytajPlik(FKatalog + kopie.first()), tresc);
    QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Lista została zapisana od nowa w pliku: ") + Plik()
                                               + QStringLiteral("\nUszkodzony plik zachowano jako: ") + FKatalog
                                               + kopie.first()});
    nagrywacz.komunikaty.clear();
    Otworz();
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), QStringList{"Zjazd w Żninie"});
    // Reopening finds the new list readable, so nothing is reported.
    QCOMPARE(nagrywacz.komunikaty, QStringList());

    // Damaged again and saved again within the same minute: a second name.
    FOkno->close();
    // An unclosed root damages the list again.
    QVERIFY(ZapiszPlik(Plik(), "<Aktualnosci>"));
    Otworz();
    NaOknie<TFormEdycjaAktualnosci>([](TFormEdycjaAktualnosci *d) {
        QVERIFY(QTest::qWaitForWindowActive(d));
        PiszZnaki(QApplication::focusWidget(), QStringLiteral("Drugi"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(FOkno->TabelaWpisow, Qt::Key_Insert);
    FOkno->close();
    // Two backups now stand side by side, the second under a distinct name.
    QCOMPARE(pliki().filter(QStringLiteral(".uszkodzony-")).size(), 2);
}

void TestAktualnosci::sortowanie()
{
    NagrywaczKomunikatow nagrywacz;
    // Topics follow the user's collation: Polish puts "Ł" right after "L".
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ZapiszPlik(Plik(), "<Aktualnosci><Items>"
                   "<Item LP=\"1\" Data=\"01-01-2016\" Temat=\"beta\"/>"
                   "<Item LP=\"2\" Data=\"xx\" Archiwum=\"Tak\" Temat=\"Alfa\"/>"
                   "<Item LP=\"3\" Data=\"31-12-2015\" Temat=\"Celina\"/>"
                   "<Item LP=\"4\" Data=\"\" Temat=\"Łódź\"/>"
                   "<Item LP=\"5\" Data=\"31-12-2015\" Archiwum=\"Tak\" Temat=\"Echo\"/>"
                   "</Items></Aktualnosci>");
    Otworz();
    // The selection follows the row "beta" through every sort, as the loop checks.
    FOkno->ZaznaczWiersz(0);  // "beta" stays selected wherever it goes

    struct Klik
    {
        int kolumna;           // 1 LP, 2 Data, 3 Archiwum, 4 Temat
        QStringList tematy;
        int znak;              // the column showing the mark, -1 none
        int obrazek;           // 13 ascending, 12 descending
    };
    // The first click on Data sorts as dates, not text: the unreadable "xx" and "" come first
    // (Alfa, Łódź), then 31-12-2015 (Celina, Echo), then beta in 2016. The second click reverses
    // the groups but keeps ties in their current order. After a click on LP clears the mark, Temat
    // starts ascending again. Archiwum puts unarchived rows before "Tak".
    const QList<Klik> kliki{
        {2, {"Alfa", "Łódź", "Celina", "Echo", "beta"}, 2, 13},
        {2, {"beta", "Celina", "Echo", "Alfa", "Łódź"}, 2, 12},
        {4, {"Alfa", "beta", "Celina", "Echo", "Łódź"}, 4, 13},
        {1, {"Alfa", "beta", "Celina", "Echo", "Łódź"}, -1, -1},
        {4, {"Alfa", "beta", "Celina", "Echo", "Łódź"}, 4, 13},
        {3, {"beta", "Celina", "Łódź", "Alfa", "Echo"}, 3, 13},
    };
    for (const Klik &k : kliki) {
        Q_EMIT FOkno->TabelaWpisow->horizontalHeader()->sectionClicked(k.kolumna);
        QCOMPARE(Kolumna(FOkno->Lista(), KolumnyAktualnosci::KolTemat), k.tematy);
        // LP is renumbered 1 to 5 after every sort, so it always shows the new positions.
        QCOMPARE(Kolumna(FOkno->Lista(), KolLP), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(FOkno->Model()->KolumnaZnaku(), k.znak);
        QCOMPARE(FOkno->Model()->ObrazekZnaku(), k.obrazek);
        QCOMPARE(FOkno->Lista().Tekst(FOkno->ZaznaczonyWiersz(), KolumnyAktualnosci::KolTemat), QStringLiteral("beta"));
    }
    FOkno->close();
    ListaSekcji zapisana;
    // Closing saves the rows in the last sorted order.
    QVERIFY(FModul.WczytajListe(SekcjaAktualnosci(), FKatalog, zapisana));
    QCOMPARE(Kolumna(zapisana, KolumnyAktualnosci::KolTemat), kliki.last().tematy);
}

void TestAktualnosci::dialogNowaPozycja()
{
    NagrywaczKomunikatow nagrywacz;
    Otworz();
    bool bylo = false;
    // bylo is set once the handler has run, so the test can tell that the dialog really opened.
    NaOknie<TFormEdycjaAktualnosci>(
        [&nagrywacz](TFormEdycjaAktualnosci *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Aktualności [Nowa pozycja]"));
            QCOMPARE(d->AktTemat->text(), QString());
            QCOMPARE(d->MemoTresc->toPlainText(), QString());
            QCOMPARE(d->AktData->date(), QDate::currentDate());
            QVERIFY(!d->CheckBoxArchiwum->isChecked());
            // An empty topic is refused with a message, and the dialog stays open.
            d->Button2->click();
            QVERIFY(d->isVisible());
            QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Wypełnij pole [Temat]!")});
            // A single space is accepted and stored as " "; only an empty topic is refused.
            d->AktTemat->setText(QStringLiteral(" "));
            d->Button2->click();
            QVERIFY(!d->isVisible());
        },
        &bylo);
    FOkno->MDodajClick();
    QVERIFY(bylo);
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), 1);
    // A new row holds LP 1, today's date, an empty Archiwum, the topic and an empty Tresc, with no
    // gallery.
    QCOMPARE(FOkno->Lista().Wiersz(0).Teksty,
             (QStringList{"1", TekstDatyAktualnosci(QDate::currentDate()), "", " ", ""}));
    QVERIFY(!FOkno->Lista().Galeria(0));

    // "Zamknij" changes nothing.
    NaOknie<TFormEdycjaAktualnosci>([](TFormEdycjaAktualnosci *d) {
        d->AktTemat->setText(QStringLiteral("porzucony"));
        // Button1 closes the dialog without adding a row.
        d->Button1->click();
    });
    FOkno->MDodajClick();
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), 1);
    FOkno->close();
}

void TestAktualnosci::dialogDataNiezaleznaOdUstawien()
{
    using namespace KolumnyAktualnosci;  // rows: LP, Data, Archiwum, Temat, Tresc
    // The English locale shows that the stored DD-MM-YYYY date is read and written whatever the
    // locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TFormEdycjaAktualnosci dialog;
    // A non-breaking space in the text survives the dialog.
    const QString tresc = QStringLiteral("w\u00a0domu\r\nb");
    dialog.UstawWiersz({"1", "24-12-2015", "Tak", "t", tresc});
    QCOMPARE(dialog.AktData->date(), QDate(2015, 12, 24));
    QVERIFY(dialog.CheckBoxArchiwum->isChecked());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Aktualności [Edycja]"));
    dialog.Button2Click();
    QCOMPARE(dialog.Wiersz().at(KolData), QStringLiteral("24-12-2015"));
    QCOMPARE(dialog.Wiersz().at(KolTresc), tresc);
    QCOMPARE(dialog.Wiersz().at(KolArchiwum), QStringLiteral("Tak"));

    // An empty date becomes today. Lowercase "tak" is not "Tak", so the box stays unchecked and
    // saving writes an empty Archiwum.
    dialog.UstawWiersz({"1", "", "tak", "t", ""});
    QCOMPARE(dialog.AktData->date(), QDate::currentDate());
    QVERIFY(!dialog.CheckBoxArchiwum->isChecked());
    dialog.Button2Click();
    QCOMPARE(dialog.Wiersz().at(KolData), TekstDatyAktualnosci(QDate::currentDate()));
    QCOMPARE(dialog.Wiersz().at(KolArchiwum), QString());
}

void TestAktualnosci::dataWpisana_data()
{
    QTest::addColumn<bool>("polski");  // the Polish locale the program sets at start; else C
    QTest::addColumn<int>("znak");     // the click lands before this character of the date shown
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<QList<KrokDaty>>("potem");  // done after typing, in this order
    QTest::addColumn<KoniecDaty>("koniec");
    QTest::addColumn<QString>("data");  // as stored

    // 14-12-2026 is shown "14.12.2026" in Polish, "14 Dec 2026" in C.
    const QList<KrokDaty> nic;
    const KoniecDaty enter = KoniecDaty::Enter;
    QTest::newRow("dzień") << true << 1 << "25" << nic << enter << "25-12-2026";
    QTest::newRow("cała data") << true << 1 << "05.03.2025" << nic << enter << "05-03-2025";
    QTest::newRow("cała data bez zer") << true << 1 << "5.3.2025" << nic << enter << "05-03-2025";
    QTest::newRow("cała data bez kropek") << true << 0 << "05032025" << nic << enter << "05-03-2025";
    // Position 2 in "14.12.2026" still lies in the day, and the single "1" becomes day 01.
    QTest::newRow("jedna cyfra") << true << 2 << "1" << nic << enter << "01-12-2026";
    QTest::newRow("dzień i miesiąc") << true << 1 << "31.1" << nic << enter << "31-01-2026";
    QTest::newRow("29 lutego") << true << 1 << "29.02.2024" << nic << enter << "29-02-2024";
    // Position 4 lands in the month "12", so "3" sets month 03. In the row below, position 8 lands
    // in the year.
    QTest::newRow("miesiąc") << true << 4 << "3" << nic << enter << "14-03-2026";
    QTest::newRow("rok") << true << 8 << "2025" << nic << enter << "14-12-2025";
    QTest::newRow("C: dzień") << false << 1 << "25" << nic << enter << "25-12-2026";
    QTest::newRow("C: cała data") << false << 1 << "5 mar 2025" << nic << enter << "05-03-2025";
    QTest::newRow("C: 29 lutego") << false << 1 << "29 feb 2024" << nic << enter << "29-02-2024";

    // A day typed and then changed on purpose keeps the change, whether the
    // dialog is closed by Enter, by a click on "Zapisz" or after the focus
    // has left the picker. ("3" waits in the day for a second digit; "25"
    // moves on to the month.)
    using K = KrokDaty;
    QTest::newRow("dzień, w górę") << true << 1 << "3" << QList{K::Gora} << enter << "04-12-2026";
    QTest::newRow("dzień, w dół, Zapisz") << true << 1 << "3" << QList{K::Dol} << KoniecDaty::Zapisz
                                          << "02-12-2026";
    QTest::newRow("dzień, znów dzień, w górę, Zapisz")
        << true << 1 << "25" << QList{K::Dzien, K::Gora} << KoniecDaty::Zapisz << "26-12-2026";
    QTest::newRow("dzień, znów dzień, w dół, odejście")
        << true << 1 << "25" << QList{K::Dzien, K::Dol} << KoniecDaty::Odejscie << "24-12-2026";
    QTest::newRow("dzień, kółko dwa razy, Zapisz")
        << true << 1 << "25" << QList{K::Dzien, K::KolkoWGore, K::KolkoWGore} << KoniecDaty::Zapisz
        << "27-12-2026";
    QTest::newRow("dzień, kółko w dół, odejście")
        << true << 1 << "3" << QList{K::KolkoWDol} << KoniecDaty::Odejscie << "02-12-2026";
    QTest::newRow("dzień, kalendarz, Zapisz")
        << true << 1 << "25" << QList{K::Kalendarz20} << KoniecDaty::Zapisz << "20-12-2026";
    QTest::newRow("dzień, znów dzień wpisany, Zapisz")
        << true << 1 << "25" << QList{K::Dzien, K::Cyfry17} << KoniecDaty::Zapisz << "17-12-2026";
    QTest::newRow("C: dzień, w górę, odejście") << false << 1 << "3" << QList{K::Gora} << KoniecDaty::Odejscie
                                               << "04-12-2026";
}

// A date typed after a click into the picker, as a person types it, is
// stored as typed; a change made after it by the arrows, the wheel, the
// calendar or a day typed anew is stored as made.
void TestAktualnosci::dataWpisana()
{
    using namespace KolumnyAktualnosci;  // rows: LP, Data, Archiwum, Temat, Tresc
    QFETCH(bool, polski);
    QFETCH(int, znak);
    QFETCH(QString, wpis);
    QFETCH(QList<KrokDaty>, potem);
    QFETCH(KoniecDaty, koniec);
    QFETCH(QString, data);
    // The locale is set before the dialog is built, so the picker shows the date in that locale's
    // form.
    QLocale::setDefault(polski ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale::c());
    TFormEdycjaAktualnosci dialog;
    // Every row starts from 14-12-2026 and edits it.
    dialog.UstawWiersz({"1", "14-12-2026", "", "t", ""});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.AktTemat);

    // The line edit inside the date picker is the widget whose character positions map to pixels.
    auto *tekst = dialog.AktData->findChild<QLineEdit *>();
    QVERIFY(tekst && tekst->isVisible());
    // Steps x from the left until the cursor position under x reaches przed, then clicks one pixel
    // further on. For przed 1 the click falls between "1" and "4", inside the day.
    const auto kliknij = [tekst](int przed) {
        const int y = tekst->height() / 2;
        int x = 0;
        while (x < tekst->width() && tekst->cursorPositionAt(QPoint(x, y)) < przed)
            ++x;
        QTest::mouseClick(tekst, Qt::LeftButton, {}, QPoint(x + 1, y));
    };
    kliknij(znak);
    // The focus is reported on the picker itself, not on its inner line edit.
    QCOMPARE(QApplication::focusWidget(), dialog.AktData);
    QTest::keyClicks(QApplication::focusWidget(), wpis);

    for (const KrokDaty krok : potem) {
        QWidget *pole = QApplication::focusWidget();
        // Each step expects the focus still in the picker; a step that moved it would send later
        // keys elsewhere.
        QCOMPARE(pole, dialog.AktData);
        switch (krok) {
        case KrokDaty::Dzien: kliknij(1); break;
        case KrokDaty::Cyfry17: QTest::keyClicks(pole, QStringLiteral("17")); break;
        case KrokDaty::Gora: QTest::keyClick(pole, Qt::Key_Up); break;
        case KrokDaty::Dol: QTest::keyClick(pole, Qt::Key_Down); break;
        case KrokDaty::KolkoWGore:
        case KrokDaty::KolkoWDol: {
            const QPointF srodek = QRectF(pole->rect()).center();
            // 120 is one notch of the wheel in Qt's angle delta; its sign picks up or down.
            QWheelEvent kolko(srodek, pole->mapToGlobal(srodek), QPoint(),
                              QPoint(0, krok == KrokDaty::KolkoWGore ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(pole, &kolko);
            break;
        }
        case KrokDaty::Kalendarz20: {
            // The arrow at the picker's right end opens the calendar; the
            // 20th of the month shown is clicked.
            QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(pole->width() - 4, pole->height() / 2));
            QWidget *kalendarz = QApplication::activePopupWidget();
            QVERIFY(kalendarz);
            auto *dni = kalendarz->findChild<QTableView *>();
            QVERIFY(dni);
            QModelIndex dwudziesty;
            // Searches the calendar table row by row for the cell showing "20" and stops after the
            // row where it is found.
            for (int w = 0; w < dni->model()->rowCount() && !dwudziesty.isValid(); ++w)
                for (int k = 0; k < dni->model()->columnCount(); ++k)
                    if (dni->model()->index(w, k).data().toString() == QLatin1String("20"))
                        dwudziesty = dni->model()->index(w, k);
            QVERIFY(dwudziesty.isValid());
            QTest::mouseClick(dni->viewport(), Qt::LeftButton, {}, dni->visualRect(dwudziesty).center());
            // Clicking a day closes the calendar popup.
            QVERIFY(!QApplication::activePopupWidget());
            break;
        }
        }
    }

    switch (koniec) {
    case KoniecDaty::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    case KoniecDaty::Zapisz: QTest::mouseClick(dialog.Button2, Qt::LeftButton); break;
    case KoniecDaty::Odejscie:
        QTest::mouseClick(dialog.AktTemat, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), dialog.AktTemat);
        // Enter in the topic field, away from the picker, must still accept the dialog with the
        // changed date.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    }
    QVERIFY(!dialog.isVisible());
    // Each way of closing must accept the dialog, not reject it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Wiersz().at(KolData), data);
}

void TestAktualnosci::archiwum()
{
    ZapiszPlik(Plik(), "<Aktualnosci><Items><Item LP=\"1\" Archiwum=\"tak\" Temat=\"t\"/></Items></Aktualnosci>");
    Otworz();
    // With no row selected the button is disabled and keeps its initial label with the
    // accelerator.
    QVERIFY(!FOkno->SpeedButtonArch->isEnabled());
    QCOMPARE(FOkno->SpeedButtonArch->text(), QStringLiteral("Przenieś do &archiwum"));
    FOkno->ZaznaczWiersz(0);
    // The file's lowercase "tak" counts as not archived, so the toggle offers the archive, and its
    // first use writes "Tak".
    QCOMPARE(FOkno->MPrzelacznik->text(), QStringLiteral("Przenieś do archiwum"));
    FOkno->SpeedButtonArch->click();
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyAktualnosci::KolArchiwum), QStringLiteral("Tak"));
    QCOMPARE(FOkno->SpeedButtonArch->text(), QStringLiteral("Usuń z archiwum"));
    QCOMPARE(FOkno->MPrzelacznik->text(), QStringLiteral("Usuń z archiwum"));
    // The menu action toggles the same value back to empty.
    FOkno->MPrzelacznik->trigger();
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyAktualnosci::KolArchiwum), QString());
    QCOMPARE(FOkno->SpeedButtonArch->text(), QStringLiteral("Przenieś do archiwum"));
    FOkno->ZaznaczWiersz(-1);
    QVERIFY(!FOkno->SpeedButtonArch->isEnabled());
    // After deselecting, the button is disabled again, and its label stays as the last selection
    // set it, without the accelerator.
    QCOMPARE(FOkno->SpeedButtonArch->text(), QStringLiteral("Przenieś do archiwum"));
    FOkno->close();
}

void TestAktualnosci::klawisze()
{
    NagrywaczKomunikatow nagrywacz;
    ZapiszPlik(Plik(), "<Aktualnosci><Items><Item LP=\"1\" Temat=\"jeden\"/></Items></Aktualnosci>");
    Otworz();
    QWidget *lista = FOkno->TabelaWpisow;

    bool bylo = false;
    // An empty handler: Shift+Insert only has to open the dialog.
    NaOknie<TFormEdycjaAktualnosci>([](TFormEdycjaAktualnosci *) {}, &bylo);
    QTest::keyClick(lista, Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY(bylo);

    FOkno->ZaznaczWiersz(0);
    bylo = false;
    NaOknie<TFormEdycjaAktualnosci>(
        [](TFormEdycjaAktualnosci *d) { QCOMPARE(d->windowTitle(), QStringLiteral("Aktualności [Edycja]")); },
        &bylo);
    // Return on a selected row opens the dialog in edit mode.
    QTest::keyClick(lista, Qt::Key_Return);
    QVERIFY(bylo);

    // The window question is answered false, so Ctrl+Delete asks, naming the topic, and keeps the
    // row.
    nagrywacz.odpowiedziOkna = {false};
    QTest::keyClick(lista, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(nagrywacz.pytania, QStringList{QStringLiteral("Czy usunąć? [jeden]")});
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), 1);

    QTest::keyClick(lista, Qt::Key_F10);
    QVERIFY(!FOkno->isVisible());
}

void TestAktualnosci::przyciskOknaGlownego()
{
    NagrywaczKomunikatow nagrywacz;
    TFormMainStart glowne(QStringList{});
    const QString plikDanych = FKatalog + QStringLiteral("rodzina.velmora");
    ZapiszPlik(plikDanych, "[Ogolne]\r\n");
    // The data file holds only an empty [Ogolne] section, and KatalogDanych is read after it has
    // been opened.
    glowne.OtworzPlikDanych(plikDanych);
    glowne.UstawPartnerow({.Aktualnosci = FOkno});
    const QString plikListy = KatalogDanych + QStringLiteral("aktualnosci.xml");
    bool bylo = false;
    NaOknie<TFormAktualnosci>(
        [&plikListy](TFormAktualnosci *okno) {
            QCOMPARE(okno->Lista().LiczbaWierszy(), 0);
            QCOMPARE(CzytajPlik(plikListy), QByteArray("<Aktualnosci>\r\n</Aktualnosci>\r\n"));
            okno->PrzyciskZamknij->click();
        },
        &bylo);
    glowne.AdvToolButtonClick(KodSekcji::Aktualnosci);
    QVERIFY(bylo);
    // The window created the empty CRLF file when it opened; closing it rewrites the list as a
    // single line with an empty Items element.
    QCOMPARE(CzytajPlik(plikListy), QByteArray("<Aktualnosci><Items/></Aktualnosci>"));
}

// QTEST_MAIN creates the application and runs the private slots in declaration order; the moc file
// is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAktualnosci)
#include "test_aktualnosci.moc"
