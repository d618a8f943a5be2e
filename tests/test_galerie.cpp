// The photo galleries as a person uses them: the photo-list editor (adding
// pictures, one of them broken; deleting, ordering, naming while closing),
// the gallery window with its dialog, preview and deletion, the main
// window's button, and a phone's portrait photo on its whole way to the site.

#include "app/StartUnit.h"
#include "sections/FotoGaleria.h"
#include "sections/FotoGaleriaEdycja.h"
#include "sections/FotoGaleriaListaZdjec.h"
#include "sections/PasekSekcji.h"
#include "shared_ui/Daneogolne.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/GaleriaZdjec.h"
#include "store/Guid.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Galerie.h"
#include "wspolne/Listy.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Waits until the window is the active one, so keys reach its focus.
bool Aktywne(QWidget *okno)
{
    return QTest::qWaitFor([okno] { return okno->isActiveWindow(); });
}

// A key pressed where the focus is. When a dialog has just closed, the
// window under it is made active first, as the desktop does (the headless
// platform leaves no window active).
void Klawisz(Qt::Key klawisz)
{
    if (!QApplication::focusWidget()) {
        // A modal widget is taken first. Failing that, the first visible top-level QDialog in
        // topLevelWidgets order is used, and the `!okno` check stops a later dialog from replacing
        // an earlier pick.
        QWidget *okno = QApplication::activeModalWidget();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!okno && w->isVisible() && qobject_cast<QDialog *>(w))
                okno = w;
        // With neither a modal widget nor a visible dialog there is nothing to activate, so the
        // test fails here instead of sending the key nowhere.
        QVERIFY(okno);
        okno->activateWindow();
        QVERIFY(Aktywne(okno));
    }
    // Activation must have handed focus to some widget; otherwise the key click below would have
    // no receiver.
    QVERIFY(QApplication::focusWidget());
    // The key goes to whatever holds focus at this moment. The same Delete is therefore plain text
    // editing in the name field but a delete command in the table, as klawiszUsunWNazwie shows.
    QTest::keyClick(QApplication::focusWidget(), klawisz);
}

// A click on a row of a list, where a person clicks it.
void KliknijWiersz(QTableView *tabela, int wiersz)
{
    // visualRect gives the cell in viewport coordinates, which is why the click below goes to
    // viewport() and not to the table itself. Column 1 is used for the click point.
    const QRect miejsce = tabela->visualRect(tabela->model()->index(wiersz, 1));
    // An empty rect means the row does not exist or is scrolled out of view, and a click at its
    // centre would land on nothing.
    QVERIFY(!miejsce.isEmpty());
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, miejsce.center());
}

// Clicks into a field and types the text at its end, as a person does.
void Wpisz(QWidget *pole, const QString &tekst)
{
    // The click at (5,5) gives the field focus the way a mouse press does; the next check fails if
    // the field refused focus.
    QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), pole);
    // End and then Ctrl+End put the cursor after all the text in both a one-line field and a
    // multi-line plain-text edit, where End alone stops at the end of the current line. For
    // example, " nad Wisłą" typed into "b" gives "b nad Wisłą".
    QTest::keyClick(pole, Qt::Key_End);
    QTest::keyClick(pole, Qt::Key_End, Qt::ControlModifier);
    PiszZnaki(QApplication::focusWidget(), tekst);
}

// In the next picture dialog: the files of `folder` typed by name, then Enter.
void WybierzPliki(const QString &folder, const QStringList &nazwy, bool *bylo = nullptr)
{
    // `bylo`, when given, is passed along so the caller can check afterwards that the file dialog
    // really showed.
    NaOknieGdyPokaze<QFileDialog>(
        [folder, nazwy](QFileDialog *d) {
            QVERIFY(Aktywne(d));
            // Pointing the dialog at the folder makes the bare names typed below resolve inside
            // it.
            d->setDirectory(folder);
            // The lookup relies on the name field having this object name. If a dialog without
            // such a field shows, the check below fails.
            auto *pole = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(pole);
            pole->setFocus();
            // Each name is put in double quotes and the names are joined by spaces, the form the
            // name field reads as several files: {"a.jpg", "b.jpg"} becomes "a.jpg" "b.jpg".
            QStringList cytaty;
            for (const QString &n : nazwy)
                cytaty.append(QLatin1Char('"') + n + QLatin1Char('"'));
            PiszZnaki(QApplication::focusWidget(), cytaty.join(QLatin1Char(' ')));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        bylo);
}

// Photos are added in the event loop: waits until the editor's batch is done.
void CzekajNaDodanie(const TFormFotogaleriaEdycjaZdjec *okno)
{
    // Dodaje() is polled while the event loop runs, and that running loop is what moves the batch
    // forward. The 60-second limit allows for large pictures on slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(!okno->Dodaje(), 60000);
}

// The photo names in gallery order, so one QCOMPARE checks an ordering.
QStringList Nazwy(const BX_Galeria &galeria)
{
    QStringList nazwy;
    for (const BX_PozycjaGalerii &z : galeria.Pliki)
        nazwy.append(z.Nazwa);
    return nazwy;
}

// The window is shown and then activated, because the headless platform leaves no window active,
// and keys reach the focus only in the active window.
void Aktywuj(QWidget *okno)
{
    okno->show();
    okno->activateWindow();
    QVERIFY(Aktywne(okno));
}

}  // namespace

// Each slot builds its windows on its own stack and works in a fresh data folder made by init(),
// so no slot depends on what another left behind.
class TestGalerie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init() before every test function and before every data row.
    void init();

    void dodawanieZUszkodzonym();
    void usuwanieZdjecia();
    void klawiszUsunWNazwie();
    void przesuwanieZdjec();
    void zamkniecieWTrakciePisania_data();
    void zamkniecieWTrakciePisania();
    void nowaGaleria();
    void usuniecieGalerii();
    void przesuniecieGalerii();
    void podglad();
    void przyciskOknaGlownego();
    void zdjecieZTelefonu();

private:
    // A gallery of photos made from pictures `nazwy` (w x h each) in the
    // data folder; their sources lie in Zrodla().
    BX_Galeria Galeria(const QStringList &nazwy);
    // The source pictures live in a subfolder of their own, apart from the gallery folder whose
    // file listing the slots compare.
    QString Zrodla() const { return FKatalog + QStringLiteral("zrodla/"); }
    // The gallery folder is derived from the data folder; listing it shows exactly which picture
    // and thumbnail files an action wrote or deleted.
    QString Galerie() const { return KatalogGalerii(FKatalog); }

    SrodowiskoTestowe FSrodowisko;
    QString FKatalog;
    // One module object is handed to every window a slot builds.
    TFormXML FModul;  // handed to the windows
};

void TestGalerie::init()
{
    // The static counter gives each run its own folder, so files left by one run never show up in
    // another's folder listings.
    static int numer = 0;
    // The path holds a space and a non-ASCII letter, so both pass through every file operation;
    // the third run, for example, gets ".../dane 3 ż/velmora/".
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane %1 ż/velmora/").arg(++numer);
    QVERIFY(QDir().mkpath(Galerie()) && QDir().mkpath(Zrodla()) && QDir().mkpath(FKatalog + "temp"));
    // These globals are the data and temporary folders that the program's windows use. The preview
    // page is later read from KatalogTemp, and both must be set before any window is built.
    KatalogDanych = FKatalog;
    KatalogTemp = FKatalog + QStringLiteral("temp/");
}

BX_Galeria TestGalerie::Galeria(const QStringList &nazwy)
{
    BX_Galeria galeria;
    for (const QString &n : nazwy) {
        const QString zrodlo = Zrodla() + n + QStringLiteral(".jpg");
        // Each name n becomes an 800 x 600 source Zrodla()+n+".jpg" and a photo named n. A failure
        // only warns, so the gallery may come out short and a later comparison fails instead.
        if (!ZapiszZrodlo(zrodlo, 800, 600) || !DodajZdjecie(galeria, FKatalog, zrodlo, n))
            qWarning("Nie można przygotować zdjęcia %s", qPrintable(n));
    }
    return galeria;
}

void TestGalerie::dodawanieZUszkodzonym()
{
    NagrywaczKomunikatow komunikaty;
    BX_Galeria galeria = Galeria({"x", "y"});
    // The listing taken before the add lets the slot pick out exactly the files the add created.
    const QStringList przed = PlikiFolderu(Galerie());
    // a.jpg is larger than the stored size and must be scaled down; c.jpg at 100 x 80 is smaller
    // and is used below to show no enlarging.
    QVERIFY(ZapiszZrodlo(Zrodla() + "a.jpg", 2000, 1500));
    QVERIFY(ZapiszPlik(Zrodla() + "b.jpg", "uszkodzony plik"));
    QVERIFY(ZapiszZrodlo(Zrodla() + "c.jpg", 100, 80));
    // A JPEG cut short: its decoder reports the data ending too soon.
    QVERIFY(ZapiszZrodlo(Zrodla() + "d.jpg", 800, 600));
    const QByteArray caly = CzytajPlik(Zrodla() + "d.jpg");
    // Only the first half of the valid JPEG is kept, so the file starts as a real image but its
    // data ends too soon.
    QVERIFY(ZapiszPlik(Zrodla() + "d.jpg", caly.left(caly.size() / 2)));

    TFormFotogaleriaEdycjaZdjec okno;
    okno.UstawGalerie(QStringLiteral("Wakacje"), &galeria, FKatalog);
    Aktywuj(&okno);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Fotogaleria [Edycja listy zdjęć]"));
    QCOMPARE(Kolumna(okno.Lista(), 1), (QStringList{"x", "y"}));
    QVERIFY(!okno.AdvEditNazwa->isEnabled() && !okno.AdvPictureZdjecie->isVisible());

    // Row 1 ("y") is selected, and the new photos go in above the selected row.
    KliknijWiersz(okno.TabelaWpisow, 1);
    bool bylo = false;
    WybierzPliki(Zrodla(), {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, &bylo);
    // Insert opens the file dialog, where the handler set up above types the four names.
    Klawisz(Qt::Key_Insert);
    QVERIFY(bylo);

    // The batch goes on in the event loop with the hourglass; the progress
    // bar counts the photos done; nothing can be changed and the editor
    // cannot be closed until the batch is done.
    QVERIFY(okno.Dodaje());
    QVERIFY(okno.ProgressBar1->isVisible());
    // The maximum counts all four chosen files, the two broken ones included.
    QCOMPARE(okno.ProgressBar1->maximum(), 4);
    QCOMPARE(okno.ProgressBar1->value(), 0);
    for (QWidget *w : QList<QWidget *>{okno.SpeedButton1, okno.SpeedButtonUsun, okno.SpeedButton2,
                                       okno.PrzyciskZamknij, okno.TabelaWpisow, okno.GroupBox1})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // The wait cursor is an application override cursor, which is checked again to be gone once
    // the batch ends.
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    QList<int> postep;
    // Every value the bar takes is recorded, to prove it steps once per file.
    connect(okno.ProgressBar1, &QProgressBar::valueChanged, this, [&postep](int w) { postep.append(w); });
    // F10 and Escape close the editor at other times; while the batch runs they must leave it
    // open.
    QTest::keyClick(&okno, Qt::Key_F10);
    QTest::keyClick(&okno, Qt::Key_Escape);
    QVERIFY(okno.isVisible());
    CzekajNaDodanie(&okno);
    // One step per chosen file, broken files included: 1, 2, 3, 4.
    QCOMPARE(postep, (QList<int>{1, 2, 3, 4}));
    QVERIFY(!QApplication::overrideCursor());

    // Rows for the two good pictures, in the order chosen, above the
    // selected row; the last one added is selected.
    QCOMPARE(Kolumna(okno.Lista(), 1), (QStringList{"x", "a", "c", "y"}));
    // The number column is renumbered after the insert.
    QCOMPARE(Kolumna(okno.Lista(), 0), (QStringList{"1", "2", "3", "4"}));
    // Column 2 holds each new row's source path.
    QCOMPARE(Kolumna(okno.Lista(), 2).mid(1, 2), (QStringList{Zrodla() + "a.jpg", Zrodla() + "c.jpg"}));
    // Index 2 is "c", the last picture added.
    QCOMPARE(okno.ZaznaczonyWiersz(), 2);
    QCOMPARE(okno.AdvEditNazwa->text(), QStringLiteral("c"));
    QVERIFY(okno.AdvPictureZdjecie->isVisible() && !okno.AdvPictureZdjecie->pixmap().isNull());
    QVERIFY(!okno.ProgressBar1->isVisible());
    // The bar is hidden but keeps its final value.
    QCOMPARE(okno.ProgressBar1->value(), 4);
    QVERIFY(okno.SpeedButton1->isEnabled() && okno.TabelaWpisow->isEnabled());
    // One message naming the broken files, each with the reason.
    QCOMPARE(komunikaty.komunikaty,
             QStringList{QStringLiteral("Nie można dodać zdjęć z tych plików:\n") + Zrodla()
                         + "b.jpg: to nie jest obraz w formacie, który program czyta\n" + Zrodla()
                         + "d.jpg: plik jest niepełny: dane obrazu kończą się przedwcześnie"});
    // Already in the gallery object, with exactly two new photos' files.
    QCOMPARE(Nazwy(galeria), (QStringList{"x", "a", "c", "y"}));
    QStringList nowe;
    for (const QString &plik : PlikiFolderu(Galerie()))
        if (!przed.contains(plik))
            nowe.append(plik);
    // Positions 1 and 2 are a and c, the new photos between x and y.
    const QString a = galeria.Pozycja(1).Serwer;
    const QString c = galeria.Pozycja(2).Serwer;
    // The stored name is a GUID followed by ".jpg"; chopped(4) drops the extension before the GUID
    // check.
    QVERIFY(JestGuidem(a.chopped(4)) && a.endsWith(QLatin1String(".jpg")));
    // Four new files come from two photos, each with a picture and a thumbnail.
    QCOMPARE(nowe.size(), 4);
    for (const QString &s : {a, c})
        QVERIFY(nowe.contains(s) && nowe.contains(NazwaMiniatury(s)));
    // 2000 x 1500 scaled to a width of 570 gives a height of 1500*570/2000 = 427.5, stored as 427.
    // The expected thumbnail 140 x 104 fits 427*140/570 ≈ 104.9, whereas the source's 4:3 ratio
    // would give exactly 105.
    QCOMPARE(QImageReader(Galerie() + a).size(), QSize(570, 427));
    QCOMPARE(QImageReader(Galerie() + NazwaMiniatury(a)).size(), QSize(140, 104));
    // 100 x 80 lies under both limits, so the picture and its thumbnail keep the source size.
    QCOMPARE(QImageReader(Galerie() + c).size(), QSize(100, 80));
    QCOMPARE(QImageReader(Galerie() + NazwaMiniatury(c)).size(), QSize(100, 80));

    // Cancelling the dialog adds nothing.
    NaOknieGdyPokaze<QFileDialog>([](QFileDialog *) {});
    Klawisz(Qt::Key_Insert);
    // Still four rows after the cancelled dialog.
    QCOMPARE(okno.Lista().LiczbaWierszy(), 4);
    okno.close();
}

void TestGalerie::usuwanieZdjecia()
{
    NagrywaczKomunikatow komunikaty;
    BX_Galeria galeria = Galeria({"a", "b", "c"});
    // A file no photo names, to show that a delete removes only the photo's own two files.
    QVERIFY(ZapiszPlik(Galerie() + "inny.jpg", "nie ruszać"));
    const QStringList przed = PlikiFolderu(Galerie());
    TFormFotogaleriaEdycjaZdjec okno;
    okno.UstawGalerie(QStringLiteral("G"), &galeria, FKatalog);
    Aktywuj(&okno);
    KliknijWiersz(okno.TabelaWpisow, 1);

    // The answers are used in order: No to the first question, Yes to the second.
    komunikaty.odpowiedziOkna = {false, true};
    // Delete with the table focused asks first, and the No leaves rows and files untouched.
    Klawisz(Qt::Key_Delete);
    QCOMPARE(okno.Lista().LiczbaWierszy(), 3);
    QCOMPARE(PlikiFolderu(Galerie()), przed);
    // The button asks again, and this time the Yes deletes.
    QTest::mouseClick(okno.SpeedButtonUsun, Qt::LeftButton);
    QCOMPARE(komunikaty.pytania, (QStringList{"Czy usunąć? [b]", "Czy usunąć? [b]"}));

    // Exactly the photo's two files, at once; the row above is selected.
    QCOMPARE(Nazwy(galeria), (QStringList{"a", "c"}));
    QCOMPARE(Kolumna(okno.Lista(), 0), (QStringList{"1", "2"}));
    // Deleting row 1 leaves row 0, the row above, selected.
    QCOMPARE(okno.ZaznaczonyWiersz(), 0);
    const QStringList po = PlikiFolderu(Galerie());
    QCOMPARE(po.size(), przed.size() - 2);
    for (const QString &plik : po)
        QVERIFY(przed.contains(plik));
    QVERIFY(po.contains(QStringLiteral("inny.jpg")));
    for (const BX_PozycjaGalerii &z : galeria.Pliki)
        QVERIFY(po.contains(z.Serwer) && po.contains(NazwaMiniatury(z.Serwer)));
    okno.close();
}

void TestGalerie::klawiszUsunWNazwie()
{
    NagrywaczKomunikatow komunikaty;
    BX_Galeria galeria = Galeria({"abc"});
    TFormFotogaleriaEdycjaZdjec okno;
    okno.UstawGalerie(QStringLiteral("G"), &galeria, FKatalog);
    Aktywuj(&okno);
    KliknijWiersz(okno.TabelaWpisow, 0);
    QTest::mouseClick(okno.AdvEditNazwa, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), okno.AdvEditNazwa);
    // Home and then Delete remove the first character, "abc" becoming "bc". In the name field this
    // is editing and asks nothing.
    Klawisz(Qt::Key_Home);
    Klawisz(Qt::Key_Delete);
    QCOMPARE(okno.AdvEditNazwa->text(), QStringLiteral("bc"));
    QVERIFY(komunikaty.pytania.isEmpty());
    QCOMPARE(okno.Lista().LiczbaWierszy(), 1);
    // Return carries the edited name into the list's row.
    Klawisz(Qt::Key_Return);
    QCOMPARE(okno.Lista().Tekst(0, 1), QStringLiteral("bc"));
    okno.close();
}

void TestGalerie::przesuwanieZdjec()
{
    BX_Galeria galeria = Galeria({"a", "b", "c"});
    TFormFotogaleriaEdycjaZdjec okno;
    okno.UstawGalerie(QStringLiteral("G"), &galeria, FKatalog);
    Aktywuj(&okno);
    // With nothing selected, neither move button can act.
    QVERIFY(!okno.SpeedButtonGora->isEnabled() && !okno.SpeedButtonDol->isEnabled());
    KliknijWiersz(okno.TabelaWpisow, 0);
    QVERIFY(!okno.SpeedButtonGora->isEnabled() && okno.SpeedButtonDol->isEnabled());
    // Two moves down: a,b,c becomes b,a,c and then b,c,a, with the selection following "a" to row
    // 2.
    QTest::mouseClick(okno.SpeedButtonDol, Qt::LeftButton);
    QTest::mouseClick(okno.SpeedButtonDol, Qt::LeftButton);
    QCOMPARE(Kolumna(okno.Lista(), 1), (QStringList{"b", "c", "a"}));
    QCOMPARE(okno.ZaznaczonyWiersz(), 2);
    QVERIFY(okno.SpeedButtonGora->isEnabled() && !okno.SpeedButtonDol->isEnabled());
    // One move up gives b,a,c, and the number column is refreshed.
    QTest::mouseClick(okno.SpeedButtonGora, Qt::LeftButton);
    QCOMPARE(Kolumna(okno.Lista(), 1), (QStringList{"b", "a", "c"}));
    QCOMPARE(Kolumna(okno.Lista(), 0), (QStringList{"1", "2", "3"}));
    // A move reaches the gallery object when the editor closes.
    Klawisz(Qt::Key_F10);
    QVERIFY(!okno.isVisible());
    QCOMPARE(Nazwy(galeria), (QStringList{"b", "a", "c"}));
}

void TestGalerie::zamkniecieWTrakciePisania_data()
{
    // Two flags give four rows: which field is typed into, and whether F10 or close() ends the
    // editor.
    QTest::addColumn<bool>("opis");
    QTest::addColumn<bool>("klawiszF10");
    QTest::newRow("nazwa, F10") << false << true;
    QTest::newRow("nazwa, zamykanie okna") << false << false;
    QTest::newRow("opis, F10") << true << true;
    QTest::newRow("opis, zamykanie okna") << true << false;
}

void TestGalerie::zamkniecieWTrakciePisania()
{
    QFETCH(bool, opis);
    QFETCH(bool, klawiszF10);
    BX_Galeria galeria = Galeria({"a", "b"});
    TFormFotogaleriaEdycjaZdjec okno;
    okno.UstawGalerie(QStringLiteral("G"), &galeria, FKatalog);
    Aktywuj(&okno);
    KliknijWiersz(okno.TabelaWpisow, 1);
    // The cast gives both operands of the conditional the common type QWidget*.
    QWidget *pole = opis ? static_cast<QWidget *>(okno.MemoOpis) : okno.AdvEditNazwa;
    Wpisz(pole, QStringLiteral(" nad Wisłą"));
    if (klawiszF10)
        Klawisz(Qt::Key_F10);
    else
        okno.close();
    QVERIFY(!okno.isVisible());
    // Text typed but never confirmed with Enter is still kept on close, and only in the field
    // typed into. The name becomes "b nad Wisłą", or the description becomes " nad Wisłą" while
    // the name stays "b".
    QCOMPARE(galeria.Pozycja(1).Nazwa, opis ? QStringLiteral("b") : QStringLiteral("b nad Wisłą"));
    QCOMPARE(galeria.Pozycja(1).Opis, opis ? QStringLiteral(" nad Wisłą") : QString());
    // Row 0 is not touched.
    QCOMPARE(galeria.Pozycja(0).Nazwa, QStringLiteral("a"));
}

void TestGalerie::nowaGaleria()
{
    NagrywaczKomunikatow komunikaty;
    TFormEdycjaGaleria dialog;
    TFormFotogaleriaEdycjaZdjec edytor;
    TFormFotoGaleria okno;
    // The gallery window gets the shared module, the dialog and the photo editor it opens. Slots
    // that open neither pass nullptr.
    okno.UstawPartnerow(FModul, &dialog, &edytor);
    for (const char *n : {"a", "b", "c"})
        QVERIFY(ZapiszZrodlo(Zrodla() + n + ".jpg", 640, 480));
    // The window reads its gallery list from this folder.
    okno.UstawKatalog(FKatalog);
    Aktywuj(&okno);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Velmora [ Fotogalerie ]"));

    NaOknieGdyPokaze<TFormEdycjaGaleria>([](TFormEdycjaGaleria *d) {
        QVERIFY(Aktywne(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("Fotogaleria [Nowa pozycja]"));
        QCOMPARE(QApplication::focusWidget(), d->AdvEditNazwa);
        PiszZnaki(QApplication::focusWidget(), QStringLiteral("Wakacje"));
        // Enter goes on to the description.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->MemoTresc);
        PiszZnaki(QApplication::focusWidget(), QStringLiteral("Nad morzem"));
        // The click point x=8 at half height lands on the check box's indicator.
        QTest::mouseClick(d->CheckBoxPublikuj, Qt::LeftButton, {}, QPoint(8, d->CheckBoxPublikuj->height() / 2));
        QTest::mouseClick(d->Button2, Qt::LeftButton);
    });
    Klawisz(Qt::Key_Insert);
    // The row's texts are LP, name, photo count "0", "Tak" for the ticked check box, and the
    // description.
    QCOMPARE(okno.Lista().Wiersz(0).Teksty, (QStringList{"1", "Wakacje", "0", "Tak", "Nad morzem"}));
    // The model has one column before the list's texts, so the list's count column 2 is the
    // model's column 3.
    QCOMPARE(okno.Model()->index(0, 3).data().toString(), QStringLiteral("0"));

    // Enter opens the photo list; three pictures there make the count 3.
    bool bylo = false;
    NaOknieGdyPokaze<TFormFotogaleriaEdycjaZdjec>(
        [this](TFormFotogaleriaEdycjaZdjec *e) {
            QVERIFY(Aktywne(e));
            QCOMPARE(e->LabelTytul->Tytul(), QStringLiteral("Wakacje"));
            // The file dialog's handler is set up inside the editor's handler, because the editor
            // is modal and the test code after it has not run yet.
            WybierzPliki(Zrodla(), {"a.jpg", "b.jpg", "c.jpg"});
            Klawisz(Qt::Key_Insert);
            CzekajNaDodanie(e);
            QCOMPARE(e->Lista().LiczbaWierszy(), 3);
            Klawisz(Qt::Key_F10);
        },
        &bylo);
    // Return on the selected gallery opens its photo editor, where the handler above runs.
    Klawisz(Qt::Key_Return);
    QVERIFY(bylo);
    // The count column shows 3 once the editor has closed.
    QCOMPARE(okno.Lista().Tekst(0, 2), QStringLiteral("3"));
    // F10 closes the gallery window, which writes fotogalerie.xml.
    Klawisz(Qt::Key_F10);
    QVERIFY(!okno.isVisible());
    QVERIFY(komunikaty.komunikaty.isEmpty());

    const QByteArray xml = CzytajPlik(FKatalog + "fotogalerie.xml");
    // Only a prefix is compared, because the file attribute holds a GUID name.
    QVERIFY(xml.startsWith("<Fotogalerie><Items><Item LP=\"1\" Nazwa=\"Wakacje\" LiczbaZdjec=\"3\" Publikacja=\"Tak\" "
                           "Tresc=\"Nad morzem\"><Pliki><Plik Nazwa=\"a\" Plik=\""));
    QCOMPARE(xml.count("<Plik "), 3);
    ListaSekcji lista;
    // A fresh TFormXML reads back what was saved, not the window's in-memory state.
    QVERIFY(TFormXML().WczytajListe(SekcjaFotogalerie(), FKatalog, lista));
    QCOMPARE(Nazwy(*lista.Galeria(0)), (QStringList{"a", "b", "c"}));
    for (const BX_PozycjaGalerii &z : lista.Galeria(0)->Pliki)
        QVERIFY(QFileInfo::exists(Galerie() + z.Serwer) && QFileInfo::exists(Galerie() + NazwaMiniatury(z.Serwer)));
}

void TestGalerie::usuniecieGalerii()
{
    NagrywaczKomunikatow komunikaty;
    const BX_Galeria pierwsza = Galeria({"a", "b"});
    const BX_Galeria druga = Galeria({"c", "d"});
    // Each row gives the name, the photo count, the publish flag, the description and the photos.
    QVERIFY(ZapiszGalerie(FKatalog, {{"Pierwsza", "2", "Tak", "", pierwsza}, {"Druga", "2", "", "", druga}}));
    TFormFotoGaleria okno;
    okno.UstawPartnerow(FModul, nullptr, nullptr);
    okno.UstawKatalog(FKatalog);
    Aktywuj(&okno);
    KliknijWiersz(okno.TabelaWpisow, 0);
    komunikaty.odpowiedziOkna = {true};
    Klawisz(Qt::Key_Delete);
    QCOMPARE(komunikaty.pytania, QStringList{"Czy usunąć? [Pierwsza]"});
    QCOMPARE(Kolumna(okno.Lista(), 1), QStringList{"Druga"});
    QStringList zostaly;
    for (const BX_PozycjaGalerii &z : druga.Pliki)
        zostaly << z.Serwer << NazwaMiniatury(z.Serwer);
    // The expected names are sorted so the comparison does not depend on GUID order.
    zostaly.sort();
    // Deleting a gallery removes its photos and thumbnails; the other gallery's files stay.
    QCOMPARE(PlikiFolderu(Galerie()), zostaly);
    okno.close();
}

void TestGalerie::przesuniecieGalerii()
{
    const BX_Galeria pierwsza = Galeria({"a"});
    const BX_Galeria druga = Galeria({"b", "c"});
    QVERIFY(ZapiszGalerie(FKatalog, {{"Pierwsza", "1", "", "", pierwsza}, {"Druga", "2", "", "", druga}}));
    TFormFotoGaleria okno;
    okno.UstawPartnerow(FModul, nullptr, nullptr);
    okno.UstawKatalog(FKatalog);
    Aktywuj(&okno);
    KliknijWiersz(okno.TabelaWpisow, 1);
    QTest::mouseClick(okno.SpeedButtonGora, Qt::LeftButton);
    // A header click never sorts.
    QTest::mouseClick(okno.TabelaWpisow->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(okno.TabelaWpisow->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
    QCOMPARE(Kolumna(okno.Lista(), 1), (QStringList{"Druga", "Pierwsza"}));
    Klawisz(Qt::Key_F10);
    ListaSekcji lista;
    QVERIFY(TFormXML().WczytajListe(SekcjaFotogalerie(), FKatalog, lista));
    // Each gallery's photos moved with it, and LP was renumbered in the saved list.
    QCOMPARE(Nazwy(*lista.Galeria(0)), (QStringList{"b", "c"}));
    QCOMPARE(Nazwy(*lista.Galeria(1)), QStringList{"a"});
    QCOMPARE(Kolumna(lista, 0), (QStringList{"1", "2"}));
}

void TestGalerie::podglad()
{
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    // The Polish letter in a photo name checks its encoding in the preview page.
    const BX_Galeria galeria = Galeria({"Plaża", "Molo"});
    QVERIFY(ZapiszGalerie(FKatalog, {{"Wakacje", "2", "", "", galeria}, {"Pusta", "0", "", "", BX_Galeria()}}));
    TFormEdycjaGaleria dialog;
    TFormFotogaleriaEdycjaZdjec edytor;
    TFormFotoGaleria okno;
    okno.UstawPartnerow(FModul, &dialog, &edytor);
    okno.UstawKatalog(FKatalog);
    Aktywuj(&okno);

    // A new name in the dialog is the name the preview shows.
    KliknijWiersz(okno.TabelaWpisow, 0);
    NaOknieGdyPokaze<TFormEdycjaGaleria>([](TFormEdycjaGaleria *d) {
        QVERIFY(Aktywne(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("Fotogaleria [Edycja]"));
        // Selecting all makes the typed text replace the old name.
        d->AdvEditNazwa->selectAll();
        PiszZnaki(QApplication::focusWidget(), QStringLiteral("Lato 2015"));
        QTest::mouseClick(d->Button2, Qt::LeftButton);
    });
    QTest::mouseClick(okno.SpeedButtonEdytuj, Qt::LeftButton);
    // The preview writes Galeria.html under KatalogTemp and hands its file URL on to be opened.
    // NagrywaczPowloki collects that URL in otwarte.
    QTest::mouseClick(okno.SpeedButtonPodglad, Qt::LeftButton);
    const QString strona = KatalogTemp + QStringLiteral("Galeria.html");
    QCOMPARE(powloka.otwarte, QList<QUrl>{QUrl::fromLocalFile(strona)});
    const QString tekst = QString::fromUtf8(CzytajPlik(strona));
    QVERIFY(tekst.contains(QStringLiteral("<TITLE>Fotogaleria: Lato 2015</TITLE>")));
    // Photo addresses are fully encoded file URLs, since the folder path holds a space and "ż".
    QVERIFY(tekst.contains(QStringLiteral("photos[1]=\"")
                           + QUrl::fromLocalFile(Galerie() + galeria.Pozycja(1).Serwer).toString(QUrl::FullyEncoded)));
    QVERIFY(tekst.contains(QStringLiteral("opisy[0]=\"Plaża\"")));

    // A gallery without photos: told, nothing written or opened.
    QVERIFY(QFile::remove(strona));
    KliknijWiersz(okno.TabelaWpisow, 1);
    QTest::mouseClick(okno.SpeedButtonPodglad, Qt::LeftButton);
    QCOMPARE(komunikaty.komunikaty, QStringList{"Fotogaleria nie zawiera zdjęć!"});
    // No second page was opened.
    QCOMPARE(powloka.otwarte.size(), 1);
    QVERIFY(!QFileInfo::exists(strona));

    // The editor's preview shows a rename at once.
    KliknijWiersz(okno.TabelaWpisow, 0);
    NaOknieGdyPokaze<TFormFotogaleriaEdycjaZdjec>([](TFormFotogaleriaEdycjaZdjec *e) {
        QVERIFY(Aktywne(e));
        KliknijWiersz(e->TabelaWpisow, 0);
        Wpisz(e->AdvEditNazwa, QStringLiteral(" o świcie"));
        QTest::mouseClick(e->SpeedButton2, Qt::LeftButton);
    });
    // The photo editor opens here, and the handler above previews from inside it.
    QTest::mouseClick(okno.SpeedButtonArch, Qt::LeftButton);
    QCOMPARE(powloka.otwarte.size(), 2);
    // The editor's preview already uses the rename before the editor saves anything.
    QVERIFY(QString::fromUtf8(CzytajPlik(strona)).contains(QStringLiteral("opisy[0]=\"Plaża o świcie\"")));
    okno.close();
}

void TestGalerie::przyciskOknaGlownego()
{
    NagrywaczKomunikatow komunikaty;
    TFormMainStart glowne(QStringList{});
    const QString plikDanych = FSrodowisko.katalog() + QStringLiteral("/rodzina.velmora");
    // A minimal data file, with only the [Ogolne] section line.
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\n"));
    glowne.OtworzPlikDanych(plikDanych);
    TFormFotoGaleria galerie;
    galerie.UstawPartnerow(FModul, nullptr, nullptr);
    glowne.UstawPartnerow({.Fotogalerie = &galerie});
    bool bylo = false;
    // The gallery window is closed through its own button as soon as it shows.
    NaOknieGdyPokaze<TFormFotoGaleria>([](TFormFotoGaleria *okno) { okno->PrzyciskZamknij->click(); }, &bylo);
    auto *przycisk = glowne.findChild<QToolButton *>(QStringLiteral("AdvToolButton6"));
    QVERIFY(przycisk);
    // The "&" marks F as the button's mnemonic.
    QCOMPARE(przycisk->text(), QStringLiteral("&Fotogalerie"));
    przycisk->click();
    QVERIFY(bylo);
    // With no galleries yet, the list file holds only an empty Items element.
    QCOMPARE(CzytajPlik(KatalogDanych + "fotogalerie.xml"), QByteArray("<Fotogalerie><Items/></Fotogalerie>"));
}

void TestGalerie::zdjecieZTelefonu()
{
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    // Held upright: 1200 x 1600 to see, stored turned with its orientation.
    QVERIFY(ZapiszZrodlo(Zrodla() + "IMG_0001.jpg", 1200, 1600, true));
    // The reader reports the stored 1600 x 1200 pixels, before the orientation is applied.
    QVERIFY(QImageReader(Zrodla() + "IMG_0001.jpg").size() == QSize(1600, 1200));
    TFormEdycjaGaleria dialog;
    TFormFotogaleriaEdycjaZdjec edytor;
    TFormFotoGaleria okno;
    okno.UstawPartnerow(FModul, &dialog, &edytor);
    // One published gallery with no photos.
    QVERIFY(ZapiszGalerie(FKatalog, {{"Telefon", "0", "Tak", "", BX_Galeria()}}));
    okno.UstawKatalog(FKatalog);
    Aktywuj(&okno);
    KliknijWiersz(okno.TabelaWpisow, 0);
    QSize miniatura;
    NaOknieGdyPokaze<TFormFotogaleriaEdycjaZdjec>([&](TFormFotogaleriaEdycjaZdjec *e) {
        QVERIFY(Aktywne(e));
        WybierzPliki(Zrodla(), {"IMG_0001.jpg"});
        QTest::mouseClick(e->SpeedButton1, Qt::LeftButton);
        CzekajNaDodanie(e);
        // The preview's size is taken inside the handler, because the editor closes after F10.
        miniatura = e->AdvPictureZdjecie->pixmap().size();
        Klawisz(Qt::Key_F10);
    });
    Klawisz(Qt::Key_Return);
    QCOMPARE(okno.Lista().Tekst(0, 2), QStringLiteral("1"));
    QVERIFY2(miniatura.height() > miniatura.width(), "miniatura w oknie leży");
    const QString serwer = okno.Lista().Galeria(0)->Pozycja(0).Serwer;
    // Upright 1200 x 1600 scaled to a width of 570 gives a height of 1600*570/1200 = 760. The
    // thumbnail's 186 fits 760*140/570 ≈ 186.7.
    QCOMPARE(QImageReader(Galerie() + serwer).size(), QSize(570, 760));
    QCOMPARE(QImageReader(Galerie() + NazwaMiniatury(serwer)).size(), QSize(140, 186));
    QTest::mouseClick(okno.SpeedButtonPodglad, Qt::LeftButton);
    QVERIFY(QString::fromUtf8(CzytajPlik(KatalogTemp + "Galeria.html"))
                .contains(QUrl::fromLocalFile(Galerie() + serwer).toString(QUrl::FullyEncoded)));
    // F10 saves fotogalerie.xml, which the site build reads.
    Klawisz(Qt::Key_F10);

    // The site's copy stands upright too.
    BX_OpcjeBudowy opcje;
    opcje.KatalogDanych = FKatalog;
    opcje.Serwis.SerwisKatalog = FSrodowisko.katalog() + QStringLiteral("/serwis telefonu");
    TBudowaSerwisu budowa(opcje);
    budowa.Buduj();
    const QString serwis = opcje.Serwis.SerwisKatalog + QLatin1Char('/');
    // The site copy sits under odsylacze/ with the same stored name and the same upright size.
    QCOMPARE(QImageReader(serwis + "odsylacze/" + serwer).size(), QSize(570, 760));
    QVERIFY(CzytajPlik(serwis + "galeria_1.html").contains("photos[0]=\"odsylacze/" + serwer.toUtf8() + "\""));
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestGalerie)
#include "test_galerie.moc"
