// The links window and its entry dialog: the server file name, the kind of
// link the dialog opens with, the groups, saving, opening and sorting; and
// the one rule of link addresses wherever an address is used, the editor's
// links included.

#include "editor/DialogOdsylacz.h"
#include "editor/EdytorHTML2.h"
#include "editor/RichViewEdit.h"
#include "publish/rdzen/Publikacja.h"
#include "sections/LinkiEdycja.h"
#include "sections/LinkiForm.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/DokumentRVF.h"
#include "store/Guid.h"
#include "store/Kodowanie.h"
#include "store/Odsylacze.h"
#include "store/XMLModule.h"
#include "test_publikacja_fikstura.h"
#include "test_serwis_fikstura.h"
#include "wspolne/KlientTestowy.h"
#include "wspolne/Listy.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Okna.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace {

// A link's row for its dialog: a name and an address, nothing else.
QStringList WierszOdsylacza(const QString &nazwa, const QString &url)
{
    // The list is sized to the section's column count, so both indexes below are valid and every
    // other column stays an empty string. The dialog therefore gets a row where only the name and
    // the address are filled.
    QStringList wiersz(SekcjaOdsylacze().Kolumny.size());
    wiersz[KolumnyOdsylaczy::KolNazwa] = nazwa;
    wiersz[KolumnyOdsylaczy::KolURL] = url;
    return wiersz;
}

// One address and what each place makes of it. "@" in an address stands
// for an existing document of the test. An empty target: no link (the name
// as plain text), nothing opened (a message instead), the link's text only.
struct RegulaAdresu
{
    // Used as the data row's name in jednaRegula_data, so each rule shows up as a test row of its
    // own.
    const char *Opis;
    // A lone "@" is replaced with the path of the test's PDF, by wstaw in jednaRegula and directly
    // in jednaRegulaPublikacja.
    QString Adres;
    QString Strona;   // the links page's href
    QString Otwarty;  // what "Otwórz" opens: a web address, or "plik:" + a file
    QString Eksport;  // the href of the link in an exported document
    bool Wyslany;     // sent as a file by the publishing run
};

// The table is a function-local static, built on the first call and shared by jednaRegula_data,
// jednaRegula and jednaRegulaPublikacja. A row's index is also the number in its server file name
// (SerwerReguly), so the rows must keep their order between those tests.
const QList<RegulaAdresu> &RegulyAdresow()
{
    // A null string that marks "no result". The checks read it through isEmpty() after wstaw,
    // which turns it into an empty string.
    static const QString brak;
    static const QList<RegulaAdresu> tabela{
        {"www", "www.genealogia-kowalskich.pl", "http://www.genealogia-kowalskich.pl",
         "http://www.genealogia-kowalskich.pl", "http://www.genealogia-kowalskich.pl", false},
        {"WWW wielkimi", "WWW.X.PL", "http://WWW.X.PL", "http://WWW.X.PL", "http://WWW.X.PL", false},
        {"www z blankami", " www.x.pl/a ", "http://www.x.pl/a", "http://www.x.pl/a", "http://www.x.pl/a", false},
        {"https z & i cudzyslowem", "https://x.pl/?a=1&b=\"2\"", "https://x.pl/?a=1&amp;b=&quot;2&quot;",
         "https://x.pl/?a=1&b=\"2\"", "https://x.pl/?a=1&b=\"2\"", false},
        {"HTTP", "HTTP://X.PL/", "HTTP://X.PL/", "http://x.pl/", "HTTP://X.PL/", false},
        {"ftp", "ftp://x.pl/plik.zip", "ftp://x.pl/plik.zip", "ftp://x.pl/plik.zip", "ftp://x.pl/plik.zip", false},
        {"ftp bez schematu", "ftp.x.pl/pub", "ftp://ftp.x.pl/pub", "ftp://ftp.x.pl/pub", "ftp://ftp.x.pl/pub", false},
        {"mailto", "mailto:jan@x.pl", "mailto:jan@x.pl", "mailto:jan@x.pl", "mailto:jan@x.pl", false},
        {"poczta bez schematu", "jan.kowalski@x.pl", "mailto:jan.kowalski@x.pl", "mailto:jan.kowalski@x.pl",
         "mailto:jan.kowalski@x.pl", false},
        {"tel", "tel:+48 123", "tel:+48 123", "tel:+48 123", "tel:+48 123", false},
        {"sms", "sms:", "sms:", "sms:", "sms:", false},
        {"javascript", "javascript:alert(1)", brak, brak, brak, false},
        {"JaVaScRiPt", "JaVaScRiPt:alert(1)", brak, brak, brak, false},
        {"javascript z tabulatorem", "java\tscript:alert(1)", brak, brak, brak, false},
        {"data", "data:text/html,<script>alert(1)</script>", brak, brak, brak, false},
        {"file", "file:///etc/passwd", brak, brak, brak, false},
        {"vbscript", "vbscript:msgbox(1)", brak, brak, brak, false},
        {"inny schemat", "foo:bar", brak, brak, brak, false},
        {"dokument", "@", "odsylacze/@", "plik:@", brak, true},
        {"brak pliku", "/home/u/plik.pdf", brak, "plik:/home/u/plik.pdf", brak, false},
        {"nazwa wzgledna", "plan rodu.pdf", brak, "plik:plan rodu.pdf", "plan rodu.pdf", false},
        {"strona wzgledna", "plik.html", brak, "plik:plik.html", "plik.html", false},
        {"host bez schematu", "parafia.example.pl/kontakt", "http://parafia.example.pl/kontakt",
         "http://parafia.example.pl/kontakt", "http://parafia.example.pl/kontakt", false},
        {"host z portem", "example.pl:8080/galeria", "http://example.pl:8080/galeria",
         "http://example.pl:8080/galeria", "http://example.pl:8080/galeria", false},
        {"dysk windows", "C:\\Dokumenty\\plan.pdf", brak, "plik:C:\\Dokumenty\\plan.pdf", brak, false},
    };
    // Only the "dokument" row has Wyslany set, so jednaRegulaPublikacja expects exactly one
    // upload.
    return tabela;
}

// The links page's body of a site built in `baza` (its folders made by
// fikstura::UtworzKatalogi) from `linki` (Nazwa, Grupa, Publikacja, URL,
// Tresc, SerwerPlik), and the messages of the build.
std::pair<QString, QStringList> StronaOdsylaczy(const QString &baza, const QList<QStringList> &linki)
{
    // The fixture derives the folders from `baza`; the list is written into KatalogDanych. If that
    // write fails, an empty pair is returned, so the caller's checks on the page body fail.
    const BX_OpcjeBudowy opcje = fikstura::Opcje(baza);
    if (!fikstura::ZapiszListe(SekcjaOdsylacze(), opcje.KatalogDanych, linki))
        return {};
    // The build reads the list saved above through the same options.
    TBudowaSerwisu budowa(opcje);
    budowa.KatalogSerwisu = baza + QStringLiteral("/serwis/");
    // The links page's document hrefs point into "odsylacze/" (see the "dokument" rule), and that
    // folder is made under the site folder before the page is produced.
    QDir().mkpath(budowa.KatalogSerwisu + QStringLiteral("odsylacze"));
    // With the links section current, the TRESC_STRONY tag yields the links page body.
    budowa.BiezacaSekcja = KodSekcji::Odsylacze;
    const QString tresc = budowa.PageProducerSerwisHTMLTag(QStringLiteral("TRESC_STRONY"));
    // Bledy() is read only after the tag has been produced, so it holds the messages of this
    // build.
    return {tresc, budowa.Bledy()};
}

// The editor's link command on a word of its own: "odsylacz" typed and
// selected, Ctrl+K, the address typed into the link dialog (pasted when a
// key cannot type it), Enter. The link's target, and the editor's cursor
// inside it in `kursor`.
QString OdsylaczZEdytora(TFormEdytorHTML2 &edytor, const QString &adres, QTextCursor *kursor)
{
    // The failures below come back as text in parentheses instead of a target. A caller's
    // comparison then prints the cause rather than a wrong address.
    edytor.show();
    if (!QTest::qWaitForWindowActive(&edytor))
        return QStringLiteral("(okno edytora nieaktywne)");
    TRichViewEdit *e = edytor.RichViewEdit1;
    // Typing goes to the focused widget, so the editor itself must have the focus.
    if (QApplication::focusWidget() != e)
        return QStringLiteral("(edytor bez fokusu)");
    PiszWFokusie(QStringLiteral("odsylacz"));
    // The editor holds only the typed word, so Ctrl+A selects exactly that word for the link.
    KlawiszWFokusie(Qt::Key_A, Qt::ControlModifier);
    // Set by NaOknie once the dialog has appeared and the handler has run. The handler is set up
    // before Ctrl+K because that key press is what brings the dialog up.
    bool dialog = false;
    NaOknie<TDialogOdsylacz>(
        [&adres](TDialogOdsylacz *okno) {
            okno->activateWindow();
            QVERIFY(QTest::qWaitFor([okno] { return QApplication::activeWindow() == okno; }));
            // The dialog must open with the address edit focused, because the text below goes to
            // whatever has the focus.
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("EditAdres"));
            // An address with a character that is not printable, such as the tab in
            // "java\tscript:alert(1)", cannot be typed with key events, so it goes through the
            // clipboard and Ctrl+V.
            if (std::any_of(adres.begin(), adres.end(), [](QChar z) { return !z.isPrint(); })) {
                QApplication::clipboard()->setText(adres);
                KlawiszWFokusie(Qt::Key_V, Qt::ControlModifier);
            } else {
                PiszWFokusie(adres);
            }
            // Return accepts the dialog with the address as entered.
            KlawiszWFokusie(Qt::Key_Return);
        },
        &dialog);
    KlawiszWFokusie(Qt::Key_K, Qt::ControlModifier);
    if (!dialog)
        return QStringLiteral("(brak okna odsyłacza)");
    // The cursor is set two characters into the word, so that charFormat() reads the format of a
    // character inside the link. For example, with the word at position 0, the cursor goes to 2,
    // and the format read is that of "d". setPosition also drops the selection find() made.
    QTextCursor k = e->document()->find(QStringLiteral("odsylacz"));
    k.setPosition(k.selectionStart() + 2);
    if (kursor)
        *kursor = k;
    // Empty when the word carries no link.
    return k.charFormat().anchorHref();
}

// The server file name of row `i` of the table.
QString SerwerReguly(int i)
{
    // The row number is padded to two digits, so row 7 ends in "07.pdf" and row 18 in "18.pdf".
    // Every row of the table gets a distinct name with one shared prefix.
    return QStringLiteral("5B000000-0000-0000-0000-0000000000%1.pdf").arg(i, 2, 10, QLatin1Char('0'));
}

// One link of a list file: Nazwa, Grupa, Publikacja, URL, SerwerPlik.
QByteArray Element(const QStringList &p)
{
    // Fields missing from a shorter list come out empty through value(), so {"a"} gives an item
    // with only a name. LP is 0 in every item; the window numbers the rows itself, as
    // nowyIZapisany checks with 1 to 3 for the loaded rows.
    return "<Item LP=\"0\" Nazwa=\"" + p.value(0).toUtf8() + "\" Grupa=\"" + p.value(1).toUtf8()
        + "\" Publikacja=\"" + p.value(2).toUtf8() + "\" URL=\"" + p.value(3).toUtf8() + "\" Tresc=\"\" SerwerPlik=\""
        + p.value(4).toUtf8() + "\"/>";
}

// The texts of all items, in the combo's own order, so the group suggestions can be compared as a
// list.
QStringList Pozycje(const QComboBox *lista)
{
    QStringList teksty;
    for (int i = 0; i < lista->count(); ++i)
        teksty.append(lista->itemText(i));
    return teksty;
}

}  // namespace

// init() gives each test, and each data row, a new window and dialog in a folder of its own.
// FSrodowisko and FModul live as long as the test object.
class TestLinki : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rozszerzenie_data();
    void rozszerzenie();
    void rodzajOdsylacza_data();
    void rodzajOdsylacza();
    void grupy();
    void nowyIZapisany();
    void zapisBierzeWybranePole();
    void adresStrony_data();
    void adresStrony();
    void pustaNazwa();
    void otworz();
    void sortowanieWgNazwy();
    void sortowanieKolumn_data();
    void sortowanieKolumn();
    void wskazaniePliku_data();
    void wskazaniePliku();
    void jednaRegula_data();
    void jednaRegula();
    void jednaRegulaPublikacja();

private:
    void Otworz(const QList<QStringList> &linki);

    // Its katalog() is the root for the per-test folders and for the files the tests create.
    SrodowiskoTestowe FSrodowisko;
    QString FKatalog;
    TFormXML FModul;  // handed to the window
    // Created in init(), deleted and reset to null in cleanup().
    TFormEdycjaLinki *FDialog = nullptr;
    TFormLinki *FOkno = nullptr;
};

void TestLinki::initTestCase()
{
    // Sorting and the group order follow the user's locale: Polish here on
    // every machine.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

void TestLinki::cleanupTestCase()
{
    // The C locale is restored, so nothing after this test runs under the Polish default.
    QLocale::setDefault(QLocale::c());
}

void TestLinki::init()
{
    // A static counter gives every test and data row a fresh folder (dane1, dane2, ...), so a list
    // saved by one run is never loaded by the next.
    static int numer = 0;
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane%1/").arg(++numer);
    QDir().mkpath(FKatalog);
    FDialog = new TFormEdycjaLinki;
    FOkno = new TFormLinki;
    // The window gets the module and this dialog as partners. MDodajClick and MEdytujClick then
    // work through this dialog, and cleanup deletes the window before it.
    FOkno->UstawPartnerow(FModul, FDialog);
}

void TestLinki::cleanup()
{
    delete FOkno;
    delete FDialog;
    FOkno = nullptr;
    FDialog = nullptr;
}

void TestLinki::Otworz(const QList<QStringList> &linki)
{
    // The whole list file is built in memory from Element items and then written in one call.
    QByteArray xml = "<Odsylacze><Items>";
    for (const QStringList &p : linki)
        xml += Element(p);
    xml += "</Items></Odsylacze>";
    QVERIFY(ZapiszPlik(FKatalog + QStringLiteral("odsylacze.xml"), xml));
    // The window loads the list from the folder it is given. The row count check then confirms
    // that every item was read.
    FOkno->UstawKatalog(FKatalog);
    FOkno->show();
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), linki.size());
}

// The extension comes from the last part of the path only. A bare host keeps its ".pl" ("sam
// host"), but a port or path after it leaves none. "archiwum.tar.gz" gives only ".gz", and ".PDF"
// keeps its case.
void TestLinki::rozszerzenie_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("rozszerzenie");
    QTest::newRow("strona html") << "http://www.kowalscy.pl/drzewo.html" << ".html";
    QTest::newRow("adres bez pliku") << "http://www.kowalscy.pl/drzewo/" << "";
    QTest::newRow("kropka w nazwie hosta, dalej sciezka") << "https://www.kowalscy.pl/drzewo" << "";
    QTest::newRow("sam host") << "http://www.kowalscy.pl" << ".pl";
    QTest::newRow("port po kropce") << "http://kowalscy.pl:8080" << "";
    QTest::newRow("plik linux") << "/home/jan/Dokumenty/plan.pdf" << ".pdf";
    QTest::newRow("kropka w folderze linux") << "/home/jan/kopie.2019/plan" << "";
    QTest::newRow("dwie kropki") << "/home/jan/archiwum.tar.gz" << ".gz";
    QTest::newRow("plik windows") << "C:\\Dokumenty\\Plan.PDF" << ".PDF";
    QTest::newRow("kropka w folderze windows") << "C:\\kopie.2019\\plan" << "";
    QTest::newRow("bez kropki") << "plan" << "";
    QTest::newRow("pusty") << "" << "";
}

void TestLinki::rozszerzenie()
{
    QFETCH(QString, url);
    QFETCH(QString, rozszerzenie);
    QCOMPARE(RozszerzenieAdresu(url), rozszerzenie);
    // The server name is a 36-character GUID followed by the extension. For example,
    // "/home/jan/archiwum.tar.gz" gives 36 + 3 = 39 characters ending in ".gz".
    const QString nazwa = NowaNazwaSerwerowa(url);
    QCOMPARE(nazwa.size(), 36 + rozszerzenie.size());
    QVERIFY(JestGuidem(nazwa.left(36)));
    QCOMPARE(nazwa.mid(36), rozszerzenie);
    // A second call with the same address gives a different name, so each call makes a new GUID.
    QVERIFY(NowaNazwaSerwerowa(url) != nazwa);
}

void TestLinki::rodzajOdsylacza_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("wSieci");
    QTest::newRow("http bez dwukropka") << "a" << "http" << false;
    QTest::newRow("HTTP") << "a" << "HTTP://KOWALSCY.PL" << true;
    QTest::newRow("https mieszane litery") << "a" << "hTtPs://kowalscy.pl" << true;
    QTest::newRow("ftp z adresem") << "a" << "ftp://serwer/plik.zip" << true;
    QTest::newRow("ftp, trzy znaki") << "a" << "ftp" << false;
    QTest::newRow("www. bez schematu") << "a" << "www." << true;
    QTest::newRow("mailto") << "a" << "mailto:jan@kowalscy.pl" << true;
    QTest::newRow("skrypt") << "a" << "javascript:alert(1)" << true;
    QTest::newRow("sciezka") << "a" << "/home/jan/plan.pdf" << false;
    QTest::newRow("dysk windows") << "a" << "C:\\Dokumenty\\plan.pdf" << false;
    QTest::newRow("pusty") << "a" << "" << false;
    QTest::newRow("nowy ze sciezka") << "" << "/home/jan/plan.pdf" << true;
}

void TestLinki::rodzajOdsylacza()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, url);
    QFETCH(bool, wSieci);
    // The opposite state first, so that nothing is left from before.
    FDialog->UstawWiersz(WierszOdsylacza(QStringLiteral("x"), wSieci ? QStringLiteral("/a") : QStringLiteral("http://a")));
    // The row under test; the dialog must set every control from it alone.
    FDialog->UstawWiersz(WierszOdsylacza(nazwa, url));
    const RodzajOdsylacza rodzaj = RodzajAdresu(url);
    // The address rule alone gives web (Sieciowy or Inny) for the web rows with a name. For the
    // new entry with a path, the right side is false: the rule reads the path as local while the
    // dialog still opens as web.
    QCOMPARE(rodzaj == RodzajOdsylacza::Sieciowy || rodzaj == RodzajOdsylacza::Inny, wSieci && !nazwa.isEmpty());
    QCOMPARE(FDialog->RadioButtonWWW->isChecked(), wSieci);
    QCOMPARE(FDialog->RadioButtonLokal->isChecked(), !wSieci);
    // Exactly one of the two edits is enabled, and the file button goes with the file edit.
    QCOMPARE(FDialog->AdvEditURL->isEnabled(), wSieci);
    QCOMPARE(FDialog->AdvFileNameEditPlik->isEnabled(), !wSieci);
    QCOMPARE(FDialog->PrzyciskPliku->isEnabled(), !wSieci);
    // The address appears only in the edit of the chosen option; the other edit is empty.
    QCOMPARE(FDialog->AdvEditURL->text(), wSieci ? url : QString());
    QCOMPARE(FDialog->AdvFileNameEditPlik->text(), wSieci ? QString() : url);
}

void TestLinki::grupy()
{
    // Groups are merged ignoring case, and the first spelling in list order wins. "Rodzina" comes
    // before "RODZINA" and "rodzina", and "znajomi" before "Znajomi". The Polish locale puts
    // "Żeglarze" after "znajomi".
    Otworz({{"a", "Rodzina"}, {"b", ""}, {"c", "znajomi"}, {"d", "RODZINA"}, {"e", "Znajomi"}, {"f", "Żeglarze"},
            {"g", "Zakupy"}, {"h", "rodzina"}});
    FOkno->ZbierzGrupy();
    // One entry a group, spelled as in the upper row; the empty group first.
    QCOMPARE(FOkno->ListaGrup.Posortowane(), (QStringList{"", "Rodzina", "Zakupy", "znajomi", "Żeglarze"}));
    FOkno->close();
}

void TestLinki::nowyIZapisany()
{
    // Records the messages shown; the test ends by expecting none.
    NagrywaczKomunikatow nagrywacz;
    Otworz({{"Kuzyni", "znajomi", "", "http://kuzyni.pl"}, {"Drzewo", "Rodzina", "Tak", "http://drzewo.pl"},
            {"Sąsiedzi", "Znajomi", "", "http://sasiedzi.pl"}});
    // The path has a dot in a folder name and a space in the file name. Only the file's own ".pdf"
    // must reach the server name.
    const QString pdf = FSrodowisko.katalog() + QStringLiteral("/kopie.2019/plan rodu.pdf");

    // Set up before MDodajClick, which is what opens the dialog.
    NaOknie<TFormEdycjaLinki>([&pdf](TFormEdycjaLinki *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Odsyłacze [Nowa pozycja]"));
        QVERIFY(d->RadioButtonWWW->isChecked());
        QVERIFY(d->AdvEditURL->isEnabled());
        QVERIFY(d->AdvEditURL->text().isEmpty());
        QVERIFY(!d->AdvFileNameEditPlik->isEnabled());
        QVERIFY(d->AdvFileNameEditPlik->text().isEmpty());
        QVERIFY(!d->CheckBoxPublikuj->isChecked());
        // The groups on offer are merged ignoring case, as in grupy, but without the empty group.
        // "znajomi" and "Znajomi" give one entry, spelled as in the first row.
        QCOMPARE(Pozycje(d->AdvComboBoxGrupa), (QStringList{"Rodzina", "znajomi"}));
        QVERIFY(d->AdvComboBoxGrupa->currentText().isEmpty());
        d->AdvEditNazwa->setText(QStringLiteral("Plan rodu"));
        d->AdvComboBoxGrupa->setEditText(QStringLiteral("Dokumenty"));
        d->RadioButtonLokal->click();
        d->AdvFileNameEditPlik->setText(pdf);
        d->MemoTresc->setPlainText(QStringLiteral("Pierwsza\nDruga"));
        d->CheckBoxPublikuj->setChecked(true);
        // Button2 saves the entry and closes the dialog.
        d->Button2->click();
    });
    FOkno->MDodajClick();
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyOdsylaczy::KolNazwa),
             (QStringList{"Kuzyni", "Drzewo", "Sąsiedzi", "Plan rodu"}));
    // The new link is appended as the last row and numbered 4.
    QCOMPARE(Kolumna(FOkno->Lista(), KolLP), (QStringList{"1", "2", "3", "4"}));
    const int w = 3;
    QCOMPARE(FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolGrupa), QStringLiteral("Dokumenty"));
    QCOMPARE(FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolPublikacja), QStringLiteral("Tak"));
    QCOMPARE(FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolURL), pdf);
    QCOMPARE(FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolTresc), QStringLiteral("Pierwsza\r\nDruga"));
    const QString serwer = FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolSerwerPlik);
    QVERIFY(JestGuidem(serwer.left(36)));
    // The server name was made from the file's extension.
    QCOMPARE(serwer.mid(36), QStringLiteral(".pdf"));

    // Saving unchanged keeps every value but gives a new server file name.
    FOkno->ZaznaczWiersz(w);
    NaOknie<TFormEdycjaLinki>([&pdf](TFormEdycjaLinki *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Odsyłacze [Edycja]"));
        QVERIFY(d->RadioButtonLokal->isChecked());
        QCOMPARE(d->AdvFileNameEditPlik->text(), pdf);
        QCOMPARE(d->AdvComboBoxGrupa->currentText(), QStringLiteral("Dokumenty"));
        // On edit, the row's own group "Dokumenty" now appears among the suggestions, sorted ahead
        // of the others.
        QCOMPARE(Pozycje(d->AdvComboBoxGrupa), (QStringList{"Dokumenty", "Rodzina", "znajomi"}));
        QVERIFY(d->CheckBoxPublikuj->isChecked());
        d->Button2->click();
    });
    FOkno->MEdytujClick();
    const QString druga = FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolSerwerPlik);
    QVERIFY(JestGuidem(druga.left(36)));
    QVERIFY(druga != serwer);
    QCOMPARE(FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolURL), pdf);
    QCOMPARE(FOkno->Lista().Tekst(w, KolumnyOdsylaczy::KolTresc), QStringLiteral("Pierwsza\r\nDruga"));
    // Editing keeps the row's number.
    QCOMPARE(FOkno->Lista().Tekst(w, KolLP), QStringLiteral("4"));

    // The file is read only after close(), and it holds the edited item with LP 4 and the second
    // server name.
    FOkno->close();
    QVERIFY(nagrywacz.komunikaty.isEmpty());
    const QByteArray plik = CzytajPlik(FKatalog + QStringLiteral("odsylacze.xml"));
    QVERIFY(plik.contains("<Item LP=\"4\" Nazwa=\"Plan rodu\" Grupa=\"Dokumenty\" Publikacja=\"Tak\" URL=\""
                          + pdf.toUtf8() + "\" Tresc=\"Pierwsza&#10;Druga\" SerwerPlik=\"" + druga.toUtf8() + "\""));
}

void TestLinki::zapisBierzeWybranePole()
{
    // Switching the options moves nothing between the two edits: the edit
    // of the checked option is taken, the other dropped.
    FDialog->UstawWiersz(WierszOdsylacza(QStringLiteral("a"), QStringLiteral("http://kowalscy.pl")));
    // The address was a web one, so the file edit starts empty after the switch.
    FDialog->RadioButtonLokal->click();
    QVERIFY(FDialog->AdvFileNameEditPlik->text().isEmpty());
    FDialog->AdvFileNameEditPlik->setText(QStringLiteral("/home/jan/a.doc"));
    FDialog->Button2->click();
    // Button2 accepts the dialog.
    QCOMPARE(FDialog->result(), int(QDialog::Accepted));
    QCOMPARE(FDialog->Wiersz().at(KolumnyOdsylaczy::KolURL), QStringLiteral("/home/jan/a.doc"));

    FDialog->RadioButtonWWW->click();
    // The web edit kept its text through both switches.
    QCOMPARE(FDialog->AdvEditURL->text(), QStringLiteral("http://kowalscy.pl"));
    FDialog->Button2->click();
    QCOMPARE(FDialog->Wiersz().at(KolumnyOdsylaczy::KolURL), QStringLiteral("http://kowalscy.pl"));
}

void TestLinki::adresStrony_data()
{
    QTest::addColumn<QString>("wpis");      // typed into "URL / Link", the web option chosen
    QTest::addColumn<QString>("url");       // as stored
    QTest::addColumn<QString>("odnosnik");  // the links page's href; empty: no link, but for an empty address
    QTest::newRow("domena") << "example.pl" << "http://example.pl" << "http://example.pl";
    QTest::newRow("domena ze ścieżką") << "parafia.example.pl/kontakt" << "http://parafia.example.pl/kontakt"
                                      << "http://parafia.example.pl/kontakt";
    QTest::newRow("blanki wokół") << " example.pl " << "http://example.pl" << "http://example.pl";
    QTest::newRow("www") << "www.x.pl" << "www.x.pl" << "http://www.x.pl";
    QTest::newRow("https") << "https://x.pl/a" << "https://x.pl/a" << "https://x.pl/a";
    QTest::newRow("poczta") << "jan@x.pl" << "jan@x.pl" << "mailto:jan@x.pl";
    QTest::newRow("ścieżka pliku") << "/home/jan/plan.pdf" << "/home/jan/plan.pdf" << "";
    QTest::newRow("pusty") << "" << "" << "";
    QTest::newRow("host z portem") << "example.pl:8080/galeria" << "http://example.pl:8080/galeria"
                                   << "http://example.pl:8080/galeria";
    QTest::newRow("ftp bez schematu") << "ftp.x.pl" << "ftp.x.pl" << "ftp://ftp.x.pl";
    QTest::newRow("telefon") << "tel:+48 123 456 789" << "tel:+48 123 456 789" << "tel:+48 123 456 789";
    QTest::newRow("mailto") << "mailto:jan@x.pl" << "mailto:jan@x.pl" << "mailto:jan@x.pl";
    QTest::newRow("http") << "http://www.x.pl" << "http://www.x.pl" << "http://www.x.pl";
    QTest::newRow("plik strony") << "plik.html" << "plik.html" << "";
}

// A host name typed without its scheme under the web option is kept with
// "http://", so that the dialog opens it again as a web address and the
// links page links it; what the rule reads as an address already, a file's
// name and a path stay as typed. The same text typed into the editor's link
// dialog leads where the links page's link does, and where that makes none,
// stays as typed (a file beside the page).
void TestLinki::adresStrony()
{
    QFETCH(QString, wpis);
    QFETCH(QString, url);
    QFETCH(QString, odnosnik);
    NagrywaczKomunikatow nagrywacz;
    // An empty list, so the added link is row 0.
    Otworz({});
    bool bylo = false;
    NaOknie<TFormEdycjaLinki>(
        [&wpis](TFormEdycjaLinki *d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
            // A new entry opens with the name edit focused.
            QCOMPARE(QApplication::focusWidget(), d->AdvEditNazwa);
            PiszWFokusie(QStringLiteral("Parafia"));
            QVERIFY(d->RadioButtonWWW->isChecked());
            KliknijKontrolke(d->AdvEditURL);
            QCOMPARE(QApplication::focusWidget(), d->AdvEditURL);
            PiszWFokusie(wpis);
            KlawiszWFokusie(Qt::Key_Return);
            // Return saves and closes the dialog.
            QVERIFY(!d->isVisible());
        },
        &bylo);
    FOkno->MDodajClick();
    QVERIFY(bylo);
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyOdsylaczy::KolURL), QStringList{url});

    FOkno->ZaznaczWiersz(0);
    NaOknie<TFormEdycjaLinki>([&](TFormEdycjaLinki *d) {
        // Reopened, the dialog chooses web exactly when the page links the address. For a path,
        // for "plik.html" or for an empty address, it opens local with the web edit empty.
        QCOMPARE(d->RadioButtonWWW->isChecked(), !odnosnik.isEmpty());
        QCOMPARE(d->AdvEditURL->text(), odnosnik.isEmpty() ? QString() : url);
        d->Button1->click();
    });
    FOkno->MEdytujClick();
    FOkno->close();
    QCOMPARE(nagrywacz.komunikaty, QStringList());

    QTemporaryDir baza;
    QVERIFY(baza.isValid());
    QVERIFY(fikstura::UtworzKatalogi(baza.path()));
    // One published link with the stored address, no group and no server file.
    const auto [tresc, bledy] = StronaOdsylaczy(baza.path(), {{"Parafia", "", "Tak", url, "", ""}});
    // An empty address is linked too: href="" leads nowhere outside the page.
    const bool link = !odnosnik.isEmpty() || url.isEmpty();
    // Only the one link of the page may carry an href.
    QCOMPARE(tresc.count(QLatin1String("href")), link ? 1 : 0);
    if (link) {
        QVERIFY2(tresc.contains(QStringLiteral("<a href=\"") + odnosnik + QStringLiteral("\">Parafia</a>")),
                 qPrintable(tresc));
        QCOMPARE(bledy, QStringList());
    }

    if (wpis.isEmpty())
        return;  // an empty address takes the editor's link away
    // An editor for a contact text, in a folder under the test's base folder.
    TFormEdytorHTML2 edytor(nullptr, {TrybEdytora::Kontakt, baza.path() + QStringLiteral("/edytor/"), QString(),
                                      QStringLiteral("kontakt.rvf")});
    // The editor's target is the page's href where there is one. Otherwise it is the typed text
    // trimmed; for example, "/home/jan/plan.pdf" stays as typed.
    QCOMPARE(OdsylaczZEdytora(edytor, wpis, nullptr), odnosnik.isEmpty() ? wpis.trimmed() : odnosnik);
    QCOMPARE(nagrywacz.komunikaty, QStringList());
}

void TestLinki::pustaNazwa()
{
    NagrywaczKomunikatow nagrywacz;
    // An empty row: no name and no address.
    FDialog->UstawWiersz(WierszOdsylacza(QString(), QString()));
    FDialog->show();
    // The focus starts away from the name edit, so moving it there is the dialog's own doing.
    FDialog->AdvEditURL->setFocus();
    FDialog->Button2->click();
    // Saving with no name shows exactly this one message.
    QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Wypełnij pole [Nazwa]!")});
    // The dialog stays open, and the focus moves to the name edit.
    QVERIFY(FDialog->isVisible());
    QCOMPARE(FDialog->focusWidget(), FDialog->AdvEditNazwa);
    // Closes the still open dialog without saving.
    FDialog->reject();
}

void TestLinki::otworz()
{
    const QString plik = FSrodowisko.katalog() + QStringLiteral("/plan.pdf");
    // The file must exist because the local link is opened as a file URL.
    QVERIFY(ZapiszPlik(plik, "%PDF-1.4"));
    Otworz({{"strona", "", "", "https://kowalscy.pl/drzewo.html"}, {"plik", "", "", plik},
            {"bez schematu", "", "", "www.kowalscy.pl"}, {"pusty", "", "", ""}});
    // Records what is handed to the shell for opening.
    NagrywaczPowloki powloka;
    // With no row selected, "Otwórz" is disabled, and triggering it opens nothing.
    QVERIFY(!FOkno->Otwrz1->isEnabled());
    FOkno->Otwrz1->trigger();
    // All four rows are opened in turn. The empty address opens nothing, so three URLs are
    // expected.
    for (int w = 0; w < 4; ++w) {
        FOkno->ZaznaczWiersz(w);
        QVERIFY(FOkno->Otwrz1->isEnabled());
        FOkno->Otwrz1->trigger();
    }
    // An address beginning with "www." is a web address, opened with "http://".
    QCOMPARE(powloka.otwarte, (QList<QUrl>{QUrl(QStringLiteral("https://kowalscy.pl/drzewo.html")),
                                           QUrl::fromLocalFile(plik), QUrl(QStringLiteral("http://www.kowalscy.pl"))}));
    FOkno->close();
}

void TestLinki::sortowanieWgNazwy()
{
    // Polish collation puts "Ł" after "L" and ignores case: "Lublin" < "łąka" < "Łódź", with "ą"
    // before "ó".
    Otworz({{"Łódź"}, {"Mazury"}, {"Lublin"}, {"Ala"}, {"łąka"}});
    FOkno->TabelaWpisowColumnClick(2);  // "Nazwa"
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyOdsylaczy::KolNazwa),
             (QStringList{"Ala", "Lublin", "łąka", "Łódź", "Mazury"}));
    // After sorting, the numbers are given again from 1 in the new order.
    QCOMPARE(Kolumna(FOkno->Lista(), KolLP), (QStringList{"1", "2", "3", "4", "5"}));
    // A second click on the same column reverses the order.
    FOkno->TabelaWpisowColumnClick(2);
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyOdsylaczy::KolNazwa),
             (QStringList{"Mazury", "Łódź", "łąka", "Lublin", "Ala"}));
    // "Publikacja" does not sort.
    FOkno->TabelaWpisowColumnClick(4);
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyOdsylaczy::KolNazwa),
             (QStringList{"Mazury", "Łódź", "łąka", "Lublin", "Ala"}));
    FOkno->close();
}

void TestLinki::sortowanieKolumn_data()
{
    QTest::addColumn<int>("kolumna");  // in the list view: 3 "Grupa", 5 "Nazwa pliku / URL"
    QTest::addColumn<QStringList>("nazwy");
    QTest::newRow("Grupa") << 3 << QStringList{"c", "b", "a"};
    QTest::newRow("Nazwa pliku / URL") << 5 << QStringList{"b", "c", "a"};
}

void TestLinki::sortowanieKolumn()
{
    QFETCH(int, kolumna);
    QFETCH(QStringList, nazwy);
    Otworz({{"a", "Znajomi", "", "http://c.pl"}, {"b", "Rodzina", "", "/home/jan/plan.pdf"},
            {"c", "Dokumenty", "", "http://b.pl"}});
    FOkno->TabelaWpisowColumnClick(kolumna);
    QCOMPARE(Kolumna(FOkno->Lista(), KolumnyOdsylaczy::KolNazwa), nazwy);
    QCOMPARE(Kolumna(FOkno->Lista(), KolLP), (QStringList{"1", "2", "3"}));
    FOkno->close();
}

void TestLinki::wskazaniePliku_data()
{
    QTest::addColumn<bool>("wybrany");
    QTest::newRow("plik wskazany") << true;
    QTest::newRow("wskazywanie przerwane") << false;
}

void TestLinki::wskazaniePliku()
{
    QFETCH(bool, wybrany);
    const QString plik = FSrodowisko.katalog() + QStringLiteral("/plan rodu.pdf");
    QVERIFY(ZapiszPlik(plik, "%PDF-1.4"));
    // A path to a file that does not exist still makes the dialog open with the local option.
    const QString przed = QStringLiteral("/nie/ma/takiego.doc");
    FDialog->UstawWiersz(WierszOdsylacza(QStringLiteral("Plan"), przed));
    QVERIFY(FDialog->RadioButtonLokal->isChecked());
    bool bylo = false;
    NaOknie<QFileDialog>(
        [&](QFileDialog *d) {
            // In the cancelled row, the handler selects nothing, and the edit must keep its old
            // text.
            if (!wybrany)
                return;
            d->selectFile(plik);
            // The cast reaches QDialog's public accept(), which dispatches to the file dialog's
            // own accept().
            static_cast<QDialog *>(d)->accept();
        },
        &bylo);
    FDialog->PrzyciskPliku->click();
    QVERIFY(bylo);
    QCOMPARE(FDialog->AdvFileNameEditPlik->text(), wybrany ? plik : przed);
    FDialog->Button2->click();
    // Saving takes whatever the file edit holds at that point.
    QCOMPARE(FDialog->Wiersz().at(KolumnyOdsylaczy::KolURL), wybrany ? plik : przed);
}

// One data row for each rule of the table, named by its description.
void TestLinki::jednaRegula_data()
{
    QTest::addColumn<int>("wiersz");
    for (int i = 0; i < RegulyAdresow().size(); ++i)
        QTest::newRow(RegulyAdresow().at(i).Opis) << i;
}

void TestLinki::jednaRegula()
{
    QFETCH(int, wiersz);
    QTemporaryDir baza;
    QVERIFY(baza.isValid());
    QVERIFY(fikstura::UtworzKatalogi(baza.path()));
    // The test's document, with a space in its name, stands in wherever a rule says "@".
    const QString dokument = baza.path() + QStringLiteral("/plan rodu.pdf");
    QVERIFY(ZapiszPlik(dokument, "%PDF-1.4"));
    const RegulaAdresu &r = RegulyAdresow().at(wiersz);
    const QString serwer = SerwerReguly(wiersz);
    // A lone "@" becomes the document's path. In expected strings, "odsylacze/@" gets this row's
    // server name and "plik:@" the document's path. For example, in row 18 ("dokument"), the
    // page's href becomes "odsylacze/" followed by the name ending in "18.pdf".
    const auto wstaw = [&](QString t) {
        if (t == QLatin1String("@"))
            return dokument;
        return t.replace(QLatin1String("odsylacze/@"), QStringLiteral("odsylacze/") + serwer)
            .replace(QLatin1String("plik:@"), QStringLiteral("plik:") + dokument);
    };
    const QString adres = wstaw(r.Adres);
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;

    // The dialog: a file of this computer in the file edit, any other
    // address in the address edit.
    FDialog->UstawWiersz(WierszOdsylacza(QStringLiteral("Odsyłacz"), adres));
    // Rules opened as files ("brak pliku", the relative names, the Windows drive, the document)
    // must open in the local option.
    const bool plik = r.Otwarty.startsWith(QLatin1String("plik:"));
    QCOMPARE(FDialog->RadioButtonLokal->isChecked(), plik);
    QCOMPARE(FDialog->AdvEditURL->text(), plik ? QString() : adres);

    // The links page.
    const auto [tresc, bledy] = StronaOdsylaczy(baza.path(), {{"Odsyłacz", "", "Tak", adres, "", serwer}});
    const QString strona = wstaw(r.Strona);
    // With no href, the name appears as plain cell text.
    QVERIFY2(tresc.contains(strona.isEmpty() ? QStringLiteral(">Odsyłacz</td>")
                                             : QStringLiteral("<a href=\"") + strona + QStringLiteral("\">Odsyłacz</a>")),
             qPrintable(tresc));
    QCOMPARE(tresc.count(QLatin1String("href")), strona.isEmpty() ? 0 : 1);
    // Exactly one build message when the address gets no link, and none otherwise.
    QCOMPARE(bledy.size(), strona.isEmpty() ? 1 : 0);

    // "Otwórz".
    QVERIFY(fikstura::ZapiszListe(SekcjaOdsylacze(), FKatalog, {{"Odsyłacz", "", "Tak", adres, "", serwer}}));
    FOkno->UstawKatalog(FKatalog);
    FOkno->show();
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyOdsylaczy::KolURL), adres);
    FOkno->ZaznaczWiersz(0);
    FOkno->Otwrz1->trigger();
    const QString otwarty = wstaw(r.Otwarty);
    // When nothing can be opened, the message names the address as stored.
    if (otwarty.isEmpty()) {
        QCOMPARE(powloka.otwarte, QList<QUrl>());
        QCOMPARE(komunikaty.komunikaty, QStringList{QStringLiteral("Nie można otworzyć odsyłacza: ") + adres});
    } else {
        // For a file, the 5-character "plik:" prefix is cut off. For example, "plik:plan rodu.pdf"
        // opens QUrl::fromLocalFile("plan rodu.pdf").
        QCOMPARE(powloka.otwarte, QList<QUrl>{plik ? QUrl::fromLocalFile(otwarty.mid(5)) : QUrl(otwarty)});
        QCOMPARE(komunikaty.komunikaty, QStringList());
    }
    FOkno->close();

    // The editor's link command (OdsylaczZEdytora); then the link followed
    // with Ctrl and a click: a web address opens, anything else is refused
    // and kept as typed.
    komunikaty.komunikaty.clear();
    powloka.otwarte.clear();
    TFormEdytorHTML2 edytor(nullptr, {TrybEdytora::Kontakt, baza.path() + QStringLiteral("/edytor/"), QString(),
                                      QStringLiteral("kontakt.rvf")});
    TRichViewEdit *e = edytor.RichViewEdit1;
    QTextCursor k;
    const QString cel = OdsylaczZEdytora(edytor, adres, &k);
    // A Ctrl+click at the middle of the cursor rectangle inside the link follows it.
    QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::ControlModifier, e->cursorRect(k).center());
    // A local or refused target stays as typed, only trimmed, and following it gives a message
    // naming it.
    if (otwarty.isEmpty() || plik) {
        QCOMPARE(cel, adres.trimmed());
        QCOMPARE(powloka.otwarte, QList<QUrl>());
        QCOMPARE(komunikaty.komunikaty, QStringList{QStringLiteral("Nie można otworzyć odsyłacza: ") + cel});
    } else {
        QCOMPARE(QUrl(cel), QUrl(otwarty));
        QCOMPARE(powloka.otwarte, QList<QUrl>{QUrl(otwarty)});
        QCOMPARE(komunikaty.komunikaty, QStringList());
    }

    // A document's link, exported for a page: one made by hand with the
    // address as it stands, and the editor's.
    QTextDocument d;
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(adres);
    QTextCursor(&d).insertText(QStringLiteral("odsylacz"), link);
    const QString serwis = baza.path() + QStringLiteral("/serwis/");
    // Both documents go through the same export and must give the same hrefs.
    for (const QTextDocument *zrodlo : {&d, e->document()}) {
        const QString rvf = baza.path() + QStringLiteral("/linki.rvf");
        QVERIFY(DokumentRVF::Zapisz(*zrodlo, rvf));
        TFormXML modul;
        QVERIFY(modul.EksportujRVF(true, rvf, serwis, QStringLiteral("linki.inc")));
        // The exported fragment is read as cp1250 text.
        const QString fragment = Kodowanie::ZCp1250(CzytajPlik(serwis + QStringLiteral("linki.inc")));
        QStringList cele;
        static const QRegularExpression a(QStringLiteral("<a href=\"([^\"]*)\""));
        // "&quot;" is undone before "&amp;", so that a literal "&amp;quot;" in a target is not
        // undone twice.
        for (auto it = a.globalMatch(fragment); it.hasNext();)
            cele.append(it.next().captured(1).replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(
                QLatin1String("&amp;"), QLatin1String("&")));
        const QString eksport = wstaw(r.Eksport);
        // An empty expected export means no link at all, but the text "odsylacz" must still be in
        // the fragment.
        QCOMPARE(cele, eksport.isEmpty() ? QStringList() : QStringList{eksport});
        QVERIFY(fragment.contains(QLatin1String("odsylacz")));
    }
}

void TestLinki::jednaRegulaPublikacja()
{
    // The whole table in one run: only the document goes to the service.
    QTemporaryDir baza;
    QVERIFY(baza.isValid());
    QVERIFY(fikstura_publikacji::Przygotuj(baza.path()));
    const QString dokument = baza.path() + QStringLiteral("/plan rodu.pdf");
    QVERIFY(ZapiszPlik(dokument, "%PDF-1.4"));
    QList<QStringList> linki;
    QStringList wyslane;
    for (int i = 0; i < RegulyAdresow().size(); ++i) {
        const RegulaAdresu &r = RegulyAdresow().at(i);
        // "@" is put in place directly. Expected uploads are named "Odsylacze:" plus the row's
        // server name, only for rows marked Wyslany.
        linki.append({QString::fromLatin1(r.Opis), "", "Tak", r.Adres == QLatin1String("@") ? dokument : r.Adres, "",
                      SerwerReguly(i)});
        if (r.Wyslany)
            wyslane.append(QStringLiteral("Odsylacze:") + SerwerReguly(i));
    }
    // The whole table goes into one list, in table order, so SerwerReguly(i) matches row i.
    QVERIFY(fikstura::ZapiszListe(SekcjaOdsylacze(), fikstura_publikacji::Dane(baza.path()), linki));
    TSerwisTestowy serwis;
    QVERIFY(serwis.Dziala());
    const std::unique_ptr<TKlientSerwisu> klient = KlientSerwisuTestowego(serwis, 2000);
    TPublikacja publikacja(fikstura_publikacji::Opcje(baza.path(), klient.get()));
    bool koniec = false;
    // Connected before Start(), so the end of the run cannot be missed.
    connect(&publikacja, &TPublikacja::Zakonczono, this, [&koniec] { koniec = true; });
    publikacja.Start();
    // Waits up to 20000 ms for the run to finish.
    QVERIFY(QTest::qWaitFor([&] { return koniec; }, 20000));
    QStringList wyslanePliki;
    // Only descriptions with the prefix that every SerwerReguly name shares are counted, so other
    // uploads of the run do not matter.
    for (const QString &opis : serwis.Opisy())
        if (opis.startsWith(QLatin1String("Odsylacze:5B")))
            wyslanePliki.append(opis);
    QCOMPARE(wyslanePliki, wyslane);
}

// Creates the application and runs every test slot in order.
QTEST_MAIN(TestLinki)
#include "test_linki.moc"
