// The site builder window and the whole build through it: the pages against
// their golden copies, a refused target folder, failed writes, the options
// and controls of the window, and the run from the main window. The build
// core on its own: test_rdzen_serwisu.cpp.

#include "app/StartUnit.h"
#include "shared_ui/Daneogolne.h"
#include "site/SerwisPodglad.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

namespace {

// The modal dialog that a click has just opened, when it is of the expected
// kind; any other is closed, so a failing test never hangs on it.
template <typename T>
T *OtwartyDialog()
{
    QWidget *modalne = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<T *>(modalne);
    if (!dialog && modalne)
        modalne->close();
    return dialog;
}

}  // namespace

// Qt Test runs the private slots in declaration order and calls init before and cleanup after each
// one, including each data row. So every test, and every row, gets a fresh fixture folder and
// fresh recorders.
class TestSerwis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void calySerwis();
    void katalogOdrzuconyWOknie();
    void bladZapisu_data();
    void bladZapisu();
    void opcjeOkna();
    void klawiszeIPostep();
    void kolorTla_data();
    void kolorTla();
    void dialogWyboru_data();
    void dialogWyboru();
    void zOknaGlownego();

private:
    // Builds the fixture site through the window; returns the site folder.
    QString ZbudujPrzezOkno(const BX_OpcjeSerwisu &opcje);
    // Only valid between init and cleanup, because cleanup destroys the fixture that owns the
    // folder.
    QString Baza() const { return FStan->Baza(); }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<fikstura::Stanowisko> FStan;
    // Both recorder pointers point into FStan, so they are reset in init. From cleanup until the
    // next init they refer to destroyed objects.
    NagrywaczKomunikatow *FKomunikaty = nullptr;
    NagrywaczPowloki *FPowloka = nullptr;
};

void TestSerwis::init()
{
    // Runs before the fixture is prepared; UstawDaneProgramu at the end of init then sets the
    // program-wide values for this test's base folder.
    WyczyscDaneOgolne();
    FStan = std::make_unique<fikstura::Stanowisko>();
    FKomunikaty = &FStan->Komunikaty;
    FPowloka = &FStan->Powloka;
    // A temporary folder that could not be created, or any fixture file that failed to write,
    // fails the test here, before any window is built.
    QVERIFY(FStan->Przygotuj());
    // The window hands the run the open data file as the program holds it.
    fikstura::UstawDaneProgramu(Baza());
}

void TestSerwis::cleanup()
{
    // Destroys the QTemporaryDir, which removes the base folder, along with both recorders.
    FStan.reset();
}

// Each call builds a new window, so nothing from an earlier build stays in it. If Button2 is
// missing, the result is an empty string and nothing is built. The checks after each call rely on
// the build having finished by the time the click returns.
QString TestSerwis::ZbudujPrzezOkno(const BX_OpcjeSerwisu &opcje)
{
    TFormPodgladSerwisu okno;
    okno.UstawOpcje(opcje);
    auto *przycisk = okno.findChild<QPushButton *>(QStringLiteral("Button2"));
    if (!przycisk)
        return QString();
    QTest::mouseClick(przycisk, Qt::LeftButton);
    // The folder comes back with a trailing slash so file names can be appended, e.g.
    // Baza()+"/serwis" gives ".../serwis/". It is returned whether or not the build succeeded.
    return opcje.SerwisKatalog + QLatin1Char('/');
}

void TestSerwis::calySerwis()
{
    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    const QString serwis = ZbudujPrzezOkno(opcje);
    // The one file of this computer that the site publishes is told, once:
    // at the build that puts it there first.
    const QString dokument = fikstura::Dokumenty(Baza()) + QStringLiteral("/plan rodu.pdf");
    QCOMPARE(FKomunikaty->komunikaty,
             QStringList{QStringLiteral("Do serwisu po raz pierwszy trafiły pliki z tego komputera:\n[Plan rodu] ")
                         + dokument});
    // The browser is asked to open only the news page, as a local file URL.
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl::fromLocalFile(serwis + QStringLiteral("aktualnosci.html"))});
    FKomunikaty->komunikaty.clear();
    // The second build goes into the same folder. The document is already there, so no message is
    // expected.
    ZbudujPrzezOkno(opcje);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());

    // Exactly the fixed files, the nine pages and the feed; no fragment left.
    QStringList pliki;
    // Folders are listed too, so an empty or extra subfolder would show up. mid strips the site
    // prefix, e.g. ".../serwis/odsylacze/X.pdf" gives "odsylacze/X.pdf". The sort makes the
    // comparison independent of iteration order.
    QDirIterator it(serwis, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        pliki << it.next().mid(serwis.size());
    pliki.sort();
    QCOMPARE(pliki, QStringList({"aktualnosci.html", "biogramy.html", "ciekawostki.html", "galerie.html",
                                 "historia.html", "index.html", "kalendarium.html", "kontakt.html", "linki.html",
                                 "nowosci.xml", "odsylacze", "odsylacze/" + fikstura::PlikOdsylacza(), "rss.jpg",
                                 "style.css", "tabdefault.gif", "tabselected.gif", "velmora.jpg"}));

    // The start page must be a byte copy of the news page.
    QCOMPARE(CzytajPlik(serwis + "index.html"), CzytajPlik(serwis + "aktualnosci.html"));
    QCOMPARE(CzytajPlik(serwis + "tabdefault.gif"), fikstura::MalyGif());
    QCOMPARE(CzytajPlik(serwis + "rss.jpg"), TFormXML::Obrazek(QStringLiteral("RSS")));
    QCOMPARE(CzytajPlik(serwis + "velmora.jpg"), TFormXML::Obrazek(QStringLiteral("TOP")));

    // Only the text outputs are checked. Each must have no UTF-8 byte order mark, must decode as
    // UTF-8 without error and must hold no "<#" sequence.
    for (const QString &plik : pliki) {
        if (!plik.endsWith(QLatin1String(".html")) && !plik.endsWith(QLatin1String(".xml"))
            && !plik.endsWith(QLatin1String(".css")))
            continue;
        const QByteArray bajty = CzytajPlik(serwis + plik);
        QVERIFY2(!bajty.startsWith("\xEF\xBB\xBF"), qPrintable(plik));
        // A new decoder for each file, because hasError stays set once a decoder has met a bad
        // sequence.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString tekst = utf8.decode(bajty);
        QVERIFY2(!utf8.hasError(), qPrintable(plik));
        QVERIFY2(!tekst.contains(QLatin1String("<#")), qPrintable(plik));
    }
    QVERIFY(QString::fromUtf8(CzytajPlik(serwis + "aktualnosci.html")).contains(QStringLiteral("Aktualności")));

    // The stylesheet must use CRLF throughout and end with CRLF. The two counts compare every LF
    // and every CR against the CRLF pairs, so a lone CR or a lone LF fails.
    const QByteArray css = CzytajPlik(serwis + "style.css");
    QVERIFY(css.endsWith("\r\n"));
    QCOMPARE(css.count("\n"), css.count("\r\n"));
    QCOMPARE(css.count("\r"), css.count("\r\n"));

    // The pages as they must read, byte for byte. The contact page's body is
    // the exported contact document, whose own markup is the exporter's
    // business: its golden copy holds a mark in its place.
    QVERIFY(QDir().mkpath(Baza() + QStringLiteral("/eksport")));
    // Exports the contact document the same way the build embeds it, so the golden copy can be
    // compared without holding the exporter's markup.
    TFormXML modul;
    modul.EksportujRVF(true, KatalogDanych + QStringLiteral("kontakt.rvf"), Baza() + QStringLiteral("/eksport/"),
                       QStringLiteral("kontakt.inc"));
    const QString fragment = TekstWierszami(
        Kodowanie::ZCp1250(CzytajPlik(Baza() + QStringLiteral("/eksport/kontakt.inc"))));
    // Makes sure the export really carried the contact text. Without it, an empty fragment would
    // make the substitution below meaningless.
    QVERIFY(fragment.contains(QStringLiteral("Źródlana")));
    // The mark stands in the golden contact page where the exported fragment goes. It carries CRLF
    // so it matches line for line.
    const QString znak = QStringLiteral("<!-- wyeksportowany dokument kontakt.rvf -->\r\n");
    QCOMPARE(CzytajPlik(serwis + "odsylacze/" + fikstura::PlikOdsylacza()), QByteArray("%PDF-1.4 plan rodu"));
    for (const char *strona :
         {"aktualnosci.html", "kalendarium.html", "ciekawostki.html", "linki.html", "kontakt.html"}) {
        const QString wzorzec = QFINDTESTDATA(QStringLiteral("dane/serwis/") + QLatin1String(strona));
        const QString wynik = QString::fromUtf8(CzytajPlik(serwis + QLatin1String(strona)));
        // With VELMORA_NOWE_WZORCE set, each page is written back as a golden copy, with the
        // fragment swapped for the mark. No page is compared in that run.
        if (qEnvironmentVariableIsSet("VELMORA_NOWE_WZORCE")) {
            // Writes new golden copies into the source tree (read them before keeping them).
            QVERIFY(fikstura::ZapiszBajty(QFileInfo(QFINDTESTDATA("dane/serwis")).filePath() + "/" + strona,
                                          QString(wynik).replace(fragment, znak).toUtf8()));
            continue;
        }
        // An empty path means QFINDTESTDATA did not find the golden file.
        QVERIFY2(!wzorzec.isEmpty(), strona);
        // Reverses the substitution: the mark in the golden copy becomes the current fragment, and
        // only then is the whole page compared.
        QCOMPARE(wynik, QString::fromUtf8(CzytajPlik(wzorzec)).replace(znak, fragment));
    }
}

void TestSerwis::katalogOdrzuconyWOknie()
{
    // A relative folder would land wherever the program runs: refused before
    // anything is written, the user told why.
    const QString przed = QDir::currentPath();
    // With the current folder at the base, a relative "serwis" would resolve to Baza()/serwis,
    // which is what the check below looks for.
    QVERIFY(QDir::setCurrent(Baza()));
    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = QStringLiteral("serwis");
    ZbudujPrzezOkno(opcje);
    // The current folder is restored before any QCOMPARE. A failing comparison returns at once and
    // would otherwise leave the process in the temporary folder.
    QDir::setCurrent(przed);
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    QVERIFY(FKomunikaty->komunikaty.first().contains(QStringLiteral("[serwis]")));
    QVERIFY(!QFileInfo::exists(Baza() + QStringLiteral("/serwis")));
    QVERIFY(FPowloka->otwarte.isEmpty());
}

void TestSerwis::bladZapisu_data()
{
    // Each row puts an obstacle where the build writes and names which outputs must still appear
    // despite the failure.
    QTest::addColumn<QString>("przeszkoda");  // a folder or file standing where the run writes
    QTest::addColumn<bool>("folder");         // the obstacle is a folder (else a file)
    QTest::addColumn<bool>("przegladarka");
    QTest::addColumn<QStringList>("zapisane");  // pages that must still be written
    // A file named odsylacze where a folder is needed. The empty list means only the obstacle may
    // remain afterwards, and the browser stays closed.
    QTest::newRow("plik zamiast folderu odsylacze") << "odsylacze" << false << false << QStringList();
    // A folder in place of the news page. The other pages are still written, but the browser is
    // not opened on the missing page.
    QTest::newRow("strona aktualnosci") << "aktualnosci.html" << true << false
                                        << QStringList{"index.html", "kalendarium.html", "kontakt.html"};
    QTest::newRow("strona kalendarium") << "kalendarium.html" << true << true
                                        << QStringList{"aktualnosci.html", "kontakt.html"};
    QTest::newRow("kanal rss") << "nowosci.xml" << true << true << QStringList{"aktualnosci.html"};
    QTest::newRow("kopia zakladki menu") << "tabselected.gif" << true << true
                                         << QStringList{"tabdefault.gif", "style.css", "aktualnosci.html"};
    QTest::newRow("arkusz stylow") << "style.css" << true << true << QStringList{"velmora.jpg", "kontakt.html"};
}

void TestSerwis::bladZapisu()
{
    QFETCH(QString, przeszkoda);
    QFETCH(bool, folder);
    QFETCH(bool, przegladarka);
    QFETCH(QStringList, zapisane);
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    QVERIFY(QDir().mkpath(serwis));
    // A folder standing at a file's path makes writing that file fail.
    if (folder)
        QVERIFY(QDir().mkpath(serwis + przeszkoda));
    else
        QVERIFY(fikstura::ZapiszBajty(serwis + przeszkoda, "przeszkoda"));

    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = serwis;
    ZbudujPrzezOkno(opcje);

    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    QVERIFY2(FKomunikaty->komunikaty.first().contains(serwis + przeszkoda), qPrintable(FKomunikaty->komunikaty.first()));
    QCOMPARE(FPowloka->otwarte.size(), przegladarka ? 1 : 0);
    for (const QString &plik : zapisane)
        QVERIFY2(QFileInfo(serwis + plik).isFile(), qPrintable(plik));
    if (zapisane.isEmpty())
        QCOMPARE(QDir(serwis).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{przeszkoda});
    QVERIFY(!QFileInfo::exists(serwis + "kontakt.inc"));
}

void TestSerwis::opcjeOkna()
{
    // Set before the window is shown, because the default site folder shown on first display sits
    // under this folder.
    KatalogDokumenty = Baza() + QStringLiteral("/dokumenty");
    TFormPodgladSerwisu okno;
    auto *katalog = okno.findChild<QLineEdit *>(QStringLiteral("AdvDirectoryEditKatalog"));
    QVERIFY(katalog);

    // Nothing stored: a white page and the default folder on the first showing.
    BX_OpcjeSerwisu brak;
    okno.UstawOpcje(brak);
    QCOMPARE(okno.KolorTla(), QColor(Qt::white));
    okno.show();
    QCOMPARE(katalog->text(), KatalogDokumenty + QStringLiteral("/velmora_serwis"));
    okno.hide();
    // With no stored colour the window hands back white as 0xFFFFFF.
    QCOMPARE(okno.Opcje().SerwisTlo, 0xFFFFFF);

    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = QStringLiteral("/srv/rodzina");
    opcje.Top = QStringLiteral("/home/jan/top.jpg");
    // Stored as 0x00BBGGRR, so 0x102030 is red 0x30, green 0x20 and blue 0x10. That is why the
    // window reports QColor(0x30, 0x20, 0x10).
    opcje.SerwisTlo = 0x102030;
    opcje.CheckBoxPokazNazwyZdjec = true;
    opcje.Zakresy.Aktualnosci = 1;
    opcje.Zakresy.Odsylacze = 1;
    okno.UstawOpcje(opcje);
    okno.show();
    // Showing the window again keeps a stored folder, unlike the empty one above, which was filled
    // with the default. The options round-trip exactly.
    QCOMPARE(okno.Opcje(), opcje);
    QCOMPARE(okno.KolorTla(), QColor(0x30, 0x20, 0x10));

    // The build options carry the ranges per section and keep the colour in the same 0x00BBGGRR
    // order. The links range of 1 shows up as GrupujOdsylacze.
    const BX_OpcjeBudowy budowa = okno.OpcjeBudowy();
    QCOMPARE(budowa.Zakres(KodSekcji::Aktualnosci), 1);
    QCOMPARE(budowa.Zakres(KodSekcji::HistoriaRodziny), 0);
    QVERIFY(budowa.GrupujOdsylacze);
    QCOMPARE(budowa.KolorTla(), 0x102030);

    auto *grupuj = okno.findChild<QWidget *>(QStringLiteral("CheckBoxGrupujOdsylacze"));
    // The grouping checkbox exists but stays hidden while the window is shown.
    QVERIFY(grupuj && !grupuj->isVisible());
    for (const char *nazwa : {"GroupBoxPostep", "Button3", "LabelTemat", "LabelElement"})
        QVERIFY2(okno.findChild<QWidget *>(QLatin1String(nazwa)), nazwa);
}

void TestSerwis::klawiszeIPostep()
{
    // Enter in the folder edit builds, the progress labels keep the last
    // section and the progress group hides again; Esc closes the window.
    TFormPodgladSerwisu okno;
    BX_OpcjeSerwisu opcje;
    opcje.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    okno.UstawOpcje(opcje);
    okno.show();
    auto *katalog = okno.findChild<QLineEdit *>(QStringLiteral("AdvDirectoryEditKatalog"));
    auto *temat = okno.findChild<QLabel *>(QStringLiteral("LabelTemat"));
    auto *element = okno.findChild<QLabel *>(QStringLiteral("LabelElement"));
    auto *postep = okno.findChild<QWidget *>(QStringLiteral("GroupBoxPostep"));
    QVERIFY(katalog && temat && element && postep);
    QVERIFY(!postep->isVisible());

    // An empty topic leaves the previous topic in place and changes only the element.
    okno.UstawPostep(QStringLiteral("Fotogalerie"), QStringLiteral("Wakacje"));
    okno.UstawPostep(QString(), QStringLiteral("Święta"));
    QCOMPARE(temat->text(), QStringLiteral("Fotogalerie"));
    QCOMPARE(element->text(), QStringLiteral("Święta"));

    katalog->setFocus();
    QTest::keyClick(katalog, Qt::Key_Return);
    QCOMPARE(FPowloka->otwarte.size(), 1);
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);  // the linked document, published for the first time
    QVERIFY(FKomunikaty->komunikaty.first().contains(QStringLiteral("[Plan rodu]")));
    // After the build the labels hold the last section reported, with an empty element, and the
    // progress group is hidden again.
    QCOMPARE(temat->text(), QStringLiteral("Kontakt"));
    QCOMPARE(element->text(), QString());
    QVERIFY(!postep->isVisible());
    QVERIFY(okno.isVisible());  // the window stays open after a build

    // Esc closes the window as a rejection.
    QTest::keyClick(&okno, Qt::Key_Escape);
    QVERIFY(!okno.isVisible());
    QCOMPARE(okno.result(), int(QDialog::Rejected));
}

void TestSerwis::kolorTla_data()
{
    QTest::addColumn<bool>("zatwierdz");
    QTest::addColumn<int>("numer");  // the colour kept afterwards, 0x00BBGGRR
    // Red as 0x00BBGGRR is 0x0000FF; a cancelled choice keeps the stored 0x102030.
    QTest::newRow("wybrany") << true << 0x0000FF;
    QTest::newRow("anulowany") << false << 0x102030;
}

void TestSerwis::kolorTla()
{
    // The colour dialog opens on the panel's colour; only a confirmed choice
    // changes it.
    QFETCH(bool, zatwierdz);
    QFETCH(int, numer);
    TFormPodgladSerwisu okno;
    BX_OpcjeSerwisu opcje;
    opcje.SerwisTlo = 0x102030;
    okno.UstawOpcje(opcje);
    okno.show();
    QColor poczatkowy;
    // The zero-delay timer fires inside the event loop of the modal dialog the click opens,
    // because the click does not return until that dialog closes. With no colour dialog,
    // poczatkowy stays invalid and the comparison below fails.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = OtwartyDialog<QColorDialog>();
        if (!dialog)
            return;
        poczatkowy = dialog->currentColor();
        dialog->setCurrentColor(Qt::red);
        // Red is chosen in both rows; only accepting it may change the stored colour.
        zatwierdz ? dialog->accept() : dialog->reject();
    });
    auto *panel = okno.findChild<QPushButton *>(QStringLiteral("PanelKolorTla"));
    QVERIFY(panel);
    QCOMPARE(panel->text(), QStringLiteral("Kliknij, aby zmienić"));
    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(poczatkowy, QColor(0x30, 0x20, 0x10));
    QCOMPARE(okno.Opcje().SerwisTlo, numer);
}

void TestSerwis::dialogWyboru_data()
{
    QTest::addColumn<QString>("pole");     // the edit whose browse button is clicked
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("wybor");    // under the test folder
    QTest::newRow("folder serwisu") << "AdvDirectoryEditKatalog" << "Wskaż folder" << "/wybrany";
    QTest::newRow("naglowek") << "AdvFileNameEditPlik" << "Wskaż plik graficzny" << "/naglowek.gif";
}

void TestSerwis::dialogWyboru()
{
    QFETCH(QString, pole);
    QFETCH(QString, tytul);
    QFETCH(QString, wybor);
    // Both targets are created so the file dialog can select something that exists.
    QVERIFY(QDir().mkpath(Baza() + QStringLiteral("/wybrany")));
    QVERIFY(fikstura::ZapiszBajty(Baza() + QStringLiteral("/naglowek.gif"), fikstura::MalyGif()));
    TFormPodgladSerwisu okno;
    okno.show();
    auto *edycja = okno.findChild<QLineEdit *>(pole);
    QVERIFY(edycja);
    // The browse button follows its edit.
    auto *przycisk = qobject_cast<QToolButton *>(edycja->nextInFocusChain());
    QVERIFY(przycisk);

    QString tytulDialogu;
    QStringList filtry;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = OtwartyDialog<QFileDialog>();
        if (!dialog)
            return;
        tytulDialogu = dialog->windowTitle();
        filtry = dialog->nameFilters();
        dialog->selectFile(Baza() + wybor);
        // If the dialog refuses the selection and stays open, it is rejected so the click can
        // return.
        static_cast<QDialog *>(dialog)->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(przycisk, Qt::LeftButton);
    QCOMPARE(tytulDialogu, tytul);
    // cleanPath removes trailing or doubled separators before the paths are compared.
    QCOMPARE(QDir::cleanPath(edycja->text()), Baza() + wybor);
    if (pole == QLatin1String("AdvFileNameEditPlik"))
        QCOMPARE(filtry, QStringList({"Wszystkie pliki (*.jpg *.jpeg *.bmp *.gif)", "Pliki JPG (*.jpg)",
                                      "Pliki JPEG (*.jpeg)", "Pliki Bitmapy (*.bmp)", "Pliki GIF (*.gif)"}));
}

void TestSerwis::zOknaGlownego()
{
    // The options come from the settings file at the first activation, the
    // builder runs from "Publikuj" / Ctrl+P, and the options go back at close.
    const QString plikDanych = Baza() + QStringLiteral("/rodzina/rodzina.velmora");
    QVERIFY(QDir().mkpath(QFileInfo(plikDanych).path()));
    // The data file the main window opens. The family name written here must reach the built page.
    QVERIFY(fikstura::ZapiszBajty(plikDanych, "[Ogolne]\r\nNazwaRodziny=Rodzina Nowak\xF3w\r\n"));
    BX_Ustawienia zapisane;
    zapisane.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis");
    zapisane.Serwis.Zakresy.Aktualnosci = 1;
    zapisane.Serwis.SerwisTlo = 0x00FF00;
    // Kept so it can be restored after the main window and the stored settings are set up.
    const QString programu = KatalogProgramu;

    auto glowne = std::make_unique<TFormMainStart>(QStringList{plikDanych});
    // The settings are written after the main window exists and before FormActivate, which is
    // expected to hand them to the builder.
    QVERIFY(ZapiszUstawienia(PlikUstawien, zapisane));
    // The builder is parented to the main window, so resetting glowne deletes it.
    auto *budowniczy = new TFormPodgladSerwisu(glowne.get());
    glowne->UstawPartnerow({.PodgladSerwisu = budowniczy});
    KatalogProgramu = programu;  // the menu tab pictures of the fixture
    glowne->FormActivate();
    QCOMPARE(budowniczy->Opcje(), zapisane.Serwis);
    // Written after activation. The newer row is archived; the page must still show it and place
    // it before the older one.
    QVERIFY(fikstura::ZapiszListe(SekcjaAktualnosci(), KatalogDanych,
                                  {{"01-05-2016", "", "Starsza", "a"},
                                   {"02-05-2016", "Tak", "Nowsza w archiwum", "b"}}));

    bool kliknieto = false;
    // Inside the builder's modal loop: sets the biographies range to index 1, builds with Button2,
    // then rejects the dialog. The changed range must still reach the settings when the main
    // window closes.
    QTimer::singleShot(0, this, [&kliknieto] {
        auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!okno)
            return;
        if (auto *zakres = okno->findChild<QComboBox *>(QStringLiteral("AdvComboBoxBiogramy")))
            zakres->setCurrentIndex(1);
        if (auto *generuj = okno->findChild<QPushButton *>(QStringLiteral("Button2"))) {
            QTest::mouseClick(generuj, Qt::LeftButton);
            kliknieto = true;
        }
        okno->reject();
    });
    auto *akcja = glowne->findChild<QAction *>(QStringLiteral("Dofolderunadysku1"));
    QVERIFY(akcja && akcja->isEnabled());
    QCOMPARE(akcja->text(), QStringLiteral("Do folder na dysku lokalnym komputera ..."));
    QCOMPARE(akcja->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    auto *publikuj = glowne->findChild<QMenu *>(QStringLiteral("Publikuj1"));
    QVERIFY(publikuj && publikuj->actions().contains(akcja));
    QCOMPARE(publikuj->title(), QStringLiteral("Publikuj"));
    akcja->trigger();
    QVERIFY(kliknieto);
    // This build reports nothing.
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    const QString serwis = zapisane.Serwis.SerwisKatalog + QLatin1Char('/');
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl::fromLocalFile(serwis + QStringLiteral("aktualnosci.html"))});
    const QString strona = QString::fromUtf8(CzytajPlik(serwis + QStringLiteral("aktualnosci.html")));
    QVERIFY(strona.contains(QStringLiteral("<b>Rodzina Nowaków</b>")));
    // 0x00FF00 has the same bytes in either colour order, so the page shows #00FF00.
    QVERIFY(strona.contains(QStringLiteral("background-color:#00FF00")));
    QVERIFY(strona.indexOf(QStringLiteral("Nowsza w archiwum")) < strona.indexOf(QStringLiteral("Starsza")));
    // Also checks that the newer row is present; indexOf returns -1 when a text is missing, so the
    // ordering check alone would pass on a missing row.
    QVERIFY(strona.indexOf(QStringLiteral("Nowsza w archiwum")) > 0);

    // Closing the main window writes the builder's options back to the settings file.
    glowne->close();
    BX_OpcjeSerwisu oczekiwane = zapisane.Serwis;
    oczekiwane.Zakresy.Biogramy = 1;
    QCOMPARE(CzytajUstawienia(PlikUstawien).Serwis, oczekiwane);
    glowne.reset();
}

// QTEST_MAIN provides main with an application object for the widgets. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSerwis)
#include "test_serwis.moc"
