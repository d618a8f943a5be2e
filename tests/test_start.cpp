// The main window: start-up folders, opening a data file from the command line
// or the settings file, New/Open, the data-file settings window and the
// settings file kept from one start to the next.

#include "app/StartUnit.h"
#include "app/rdzen/WyborPlikuDanych.h"
#include "settings/Wlasciwosci.h"
#include "shared_ui/Daneogolne.h"
#include "store/PlikIni.h"
#include "store/Ustawienia.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

// Qt Test runs init before and cleanup after every slot below, so each test function gets its own
// test environment, message and shell recorders, and freshly cleared general data and site
// options, whatever the previous one left behind.
class TestStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test function starts from a new environment and new recorders; the global general data
    // and OpcjeSerwisu are reset here because they outlive any single window.
    void init();
    // Destroys in reverse order of creation: the properties window first (only
    // pustyPlikDanych_wlasciwosci makes one), the environment last.
    void cleanup();
    void konstruktor_katalogi();
    void otwarcie_data();
    void otwarcie();
    void sciezkaWzgledna();
    void ustawienia_czternascieKluczy();
    void ustawienia_tekstZamiastLiczby();
    void pustyPlikDanych_wlasciwosci();
    void nowyPlik_zeroBajtow();
    void nowyPlik_przypadki_data();
    void nowyPlik_przypadki();
    void nowyPlik_dowiazanieDonikad();
    void f10_zamykaIZapisuje();
    void aktualizacja_adres();
    void pomoc_brakPliku();
    void pomoc_otwieraczZawodzi();

private:
    // Builds the main window with `argumenty` as its command-line arguments; an empty list means
    // no data file was named.
    std::unique_ptr<TFormMainStart> nowe(const QStringList &argumenty);
    // Creates `nazwa` under the environment's folder, making any missing parent folders, and
    // writes `tresc` (empty by default, so a zero-byte file). The path is returned even if the
    // file could not be opened.
    QString plik(const QString &nazwa, const QByteArray &tresc = QByteArray());

    // Held through unique_ptr so init can replace them for every test function instead of sharing
    // one set for the whole run.
    std::unique_ptr<SrodowiskoTestowe> FSrodowisko;
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    std::unique_ptr<NagrywaczPowloki> FPowloka;
    std::unique_ptr<TFormWlasciwosci> FWlasciwosci;
};

void TestStart::init()
{
    FSrodowisko = std::make_unique<SrodowiskoTestowe>();
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    FPowloka = std::make_unique<NagrywaczPowloki>();
    WyczyscDaneOgolne();
    OpcjeSerwisu = BX_OpcjeSerwisu();
}

void TestStart::cleanup()
{
    FWlasciwosci.reset();
    FPowloka.reset();
    FKomunikaty.reset();
    FSrodowisko.reset();
}

std::unique_ptr<TFormMainStart> TestStart::nowe(const QStringList &argumenty)
{
    return std::make_unique<TFormMainStart>(argumenty);
}

QString TestStart::plik(const QString &nazwa, const QByteArray &tresc)
{
    const QString sciezka = FSrodowisko->katalog() + QLatin1Char('/') + nazwa;
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    if (f.open(QIODevice::WriteOnly))
        f.write(tresc);
    return sciezka;
}

// Construction alone, with no FormActivate, already fixes the settings path, the program and temp
// folders and the caption; no data file is opened yet.
void TestStart::konstruktor_katalogi()
{
    auto okno = nowe({});
    QCOMPARE(okno->windowTitle(), QStringLiteral("Velmora v. 3.0.0.0"));
    QCOMPARE(PlikUstawien, FSrodowisko->konfiguracja() + QStringLiteral("/brovex/velmora/velmora.ini"));
    QVERIFY(QFileInfo(FSrodowisko->konfiguracja() + QStringLiteral("/brovex/velmora")).isDir());
    QVERIFY(KatalogProgramu.endsWith(QLatin1Char('/')));
    QVERIFY(KatalogTemp.endsWith(QStringLiteral("/")));
    QVERIFY(QFileInfo(KatalogTemp).isDir());
    // No data file: the section buttons and the data-file entries wait.
    QVERIFY(!okno->findChild<QToolButton *>(QStringLiteral("AdvToolButton1"))->isEnabled());
    QVERIFY(!okno->findChild<QAction *>(QStringLiteral("Ustawieniaplikudanych1"))->isEnabled());
    QVERIFY(!okno->findChild<QAction *>(QStringLiteral("Dofolderunadysku1"))->isEnabled());
    QVERIFY(okno->findChild<QAction *>(QStringLiteral("Rozmiarkatalogudanych1"))->isEnabled());
    QCOMPARE(okno->findChild<QLabel *>(QStringLiteral("LabelFolder"))->text(), QStringLiteral("Brak danych"));
    // Digit grouping with a plain space; message boxes titled "Velmora", while
    // the caption stays exactly "Velmora v. " + version (Qt would append a
    // display name to every caption).
    QCOMPARE(SeparatorTysiecy, QStringLiteral(" "));
    QCOMPARE(TytulAplikacji, QStringLiteral("Velmora"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // Centred on the desktop.
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows the window's centre to sit up to 2 pixels away in summed x and y distance; the
    // failure message prints the actual centre.
    QVERIFY2((okno->geometry().center() - ekran.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(okno->geometry().center().x()).arg(okno->geometry().center().y())));
}

// The rows show that a command-line argument opens only a name ending in .velmora, in any letter
// case, while a stored Baza opens any existing file: "@/a/plik.vmr" fails as an argument but opens
// as Baza.
void TestStart::otwarcie_data()
{
    QTest::addColumn<QString>("argument");  // "" = none; "@" stands for the temp folder
    QTest::addColumn<QString>("baza");
    QTest::addColumn<QString>("otwarty");   // expected PlikDanych ("" = none)
    QTest::addColumn<QString>("komunikat"); // expected message ("" = none)

    const QString blad = QStringLiteral("Nie można otworzyć pliku z danymi! [%1]");
    QTest::newRow("argument .velmora") << "@/a/rodzina.velmora" << "" << "@/a/rodzina.velmora" << "";
    QTest::newRow("argument .VELMORA") << "@/a/DUZE.VELMORA" << "" << "@/a/DUZE.VELMORA" << "";
    QTest::newRow("argument .vmr") << "@/a/plik.vmr" << "" << "" << blad.arg("@/a/plik.vmr");
    QTest::newRow("argument brak pliku") << "@/a/brak.velmora" << "" << "" << blad.arg("@/a/brak.velmora");
    QTest::newRow("argument wygrywa z Baza") << "@/a/rodzina.velmora" << "@/a/DUZE.VELMORA"
                                            << "@/a/rodzina.velmora" << "";
    QTest::newRow("Baza istnieje") << "" << "@/a/plik.vmr" << "@/a/plik.vmr" << "";
    QTest::newRow("Baza nie istnieje") << "" << "@/b/stara.velmora" << "" << blad.arg("@/b/stara.velmora");
    QTest::newRow("pusta Baza") << "" << "" << "" << "";
}

void TestStart::otwarcie()
{
    QFETCH(QString, argument);
    QFETCH(QString, baza);
    QFETCH(QString, otwarty);
    QFETCH(QString, komunikat);
    const QString t = FSrodowisko->katalog();
    // Replaces "@" in every column, the expected message included, so "@/a/plik.vmr" becomes the
    // environment folder plus "/a/plik.vmr".
    for (QString *s : {&argument, &baza, &otwarty, &komunikat})
        s->replace(QLatin1Char('@'), t);
    // Only these three files exist; "@/a/brak.velmora" and "@/b/stara.velmora" are left absent on
    // purpose.
    plik(QStringLiteral("a/rodzina.velmora"));
    plik(QStringLiteral("a/DUZE.VELMORA"));
    plik(QStringLiteral("a/plik.vmr"));

    // The settings file is written after the window is built, since construction sets
    // PlikUstawien, and before FormActivate, which is where the stored Baza is read and the file
    // opened.
    auto okno = nowe(argument.isEmpty() ? QStringList() : QStringList{argument});
    BX_Ustawienia u;
    u.Baza = baza;
    QVERIFY(ZapiszUstawienia(PlikUstawien, u));
    okno->FormActivate();
    // A second activation must neither open the file again nor repeat a message; the
    // single-message comparison below would catch either.
    okno->FormActivate();  // later activations do nothing

    QCOMPARE(PlikDanych, otwarty);
    QCOMPARE(FKomunikaty->komunikaty, komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
    QCOMPARE(okno->findChild<QToolButton *>(QStringLiteral("AdvToolButton1"))->isEnabled(), !otwarty.isEmpty());
    if (!otwarty.isEmpty()) {
        // The data folder sits next to the data file: "<temp>/a/rodzina.velmora" gives
        // "<temp>/a/velmora/", holding the four subfolders and the temp folder.
        QCOMPARE(KatalogDanych, QFileInfo(otwarty).path() + QStringLiteral("/velmora/"));
        for (const char *podkatalog : {"biogramy", "galerie", "historia", "temp"})
            QVERIFY2(QFileInfo(KatalogDanych + QLatin1String(podkatalog)).isDir(), podkatalog);
        QCOMPARE(KatalogTemp, KatalogDanych + QStringLiteral("temp/"));
        QCOMPARE(okno->findChild<QLabel *>(QStringLiteral("LabelFolder"))->text(), otwarty);
        QCOMPARE(okno->findChild<QLabel *>(QStringLiteral("LabelRodzina"))->text(), QStringLiteral("Velmora ..."));
    }
}

// A relative argument is resolved against the current folder at start-up and is stored as a full
// path.
void TestStart::sciezkaWzgledna()
{
    plik(QStringLiteral("w/rodzina.velmora"));
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(FSrodowisko->katalog());
    {
        auto okno = nowe({QStringLiteral("w/rodzina.velmora")});
        okno->FormActivate();
        okno->close();
    }
    // The current folder is restored before any assertion, because a failing QCOMPARE returns at
    // once and would leave it changed for later test functions.
    QDir::setCurrent(poprzedni);
    // The stored Baza names the same file whatever the next start's folder.
    const QString pelna = FSrodowisko->katalog() + QStringLiteral("/w/rodzina.velmora");
    QCOMPARE(PlikDanych, pelna);
    QCOMPARE(CzytajUstawienia(PlikUstawien).Baza, pelna);
}

void TestStart::ustawienia_czternascieKluczy()
{
    const QString dane = plik(QStringLiteral("r/rodzina.velmora"));
    BX_Ustawienia zapisane;
    zapisane.Baza = dane;
    zapisane.OstatnieSpr = 12345;
    zapisane.Aktualizacja = false;
    // Positional fields of the site options; the last braces set the seven section choices by
    // name.
    zapisane.Serwis = {QStringLiteral("/tmp/strona/"), QStringLiteral("/tmp/góra.jpg"), 0x00336699, true, true,
                       {.Aktualnosci = 1, .HistoriaRodziny = 0, .Kalendarium = 1, .Biogramy = 2, .Ciekawostki = 1,
                        .Fotogalerie = 2, .Odsylacze = 2}};
    {
        auto okno = nowe({});
        QVERIFY(ZapiszUstawienia(PlikUstawien, zapisane));
        okno->FormActivate();
        QCOMPARE(PlikDanych, dane);
        QCOMPARE(OstatnieSpr, 12345);
        QCOMPARE(Aktualizacja, false);
        QCOMPARE(OpcjeSerwisu, zapisane.Serwis);
        // The settings file is removed while the window is still open, so the file read below can
        // only be the one written at close.
        QFile::remove(PlikUstawien);
        okno->close();
    }
    // All fourteen keys, in their sections, written back at close.
    PlikIni ini(PlikUstawien);
    QVERIFY(ini.Wczytaj());
    const QStringList dane3 = {"Baza", "SerwisKatalog", "SerwisTlo"};
    const QStringList ustawienia = {"Aktualizacja", "Top", "CheckBoxPokazNazwyZdjec", "CheckBoxPokazOpisZdjec",
                                    "AdvComboBoxAktualnosci", "AdvComboBoxBiogramy", "AdvComboBoxCiekawostki",
                                    "AdvComboBoxGaleriePubliczne", "AdvComboBoxKalendariumPubliczne",
                                    "AdvComboBoxOdsylacze"};
    for (const QString &k : dane3)
        QVERIFY2(ini.MaKlucz(QStringLiteral("Dane"), k), qPrintable(k));
    for (const QString &k : ustawienia)
        QVERIFY2(ini.MaKlucz(QStringLiteral("Ustawienia"), k), qPrintable(k));
    QVERIFY(ini.MaKlucz(QStringLiteral("Ogolne"), QStringLiteral("OstatnieSpr")));
    // A false flag is stored as the text "0", and the background value as its decimal text.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Ustawienia"), QStringLiteral("Aktualizacja"), QString()),
             QStringLiteral("0"));
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Dane"), QStringLiteral("SerwisTlo"), QString()),
             QString::number(0x00336699));
    // Reading the file written at close must give back exactly the settings that were stored.
    QCOMPARE(CzytajUstawienia(PlikUstawien), zapisane);
}

// Values that are not numbers fall back without any message: OstatnieSpr to 0, Aktualizacja to
// true, SerwisTlo to -1 and the news choice to 0, while "7" reads as true.
void TestStart::ustawienia_tekstZamiastLiczby()
{
    auto okno = nowe({});
    QFile f(PlikUstawien);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Ogolne]\r\nOstatnieSpr=wczoraj\r\n[Dane]\r\nSerwisTlo=biały\r\n[Ustawienia]\r\n"
            "Aktualizacja=nie\r\nAdvComboBoxAktualnosci=drugi\r\nCheckBoxPokazNazwyZdjec=7\r\n");
    f.close();
    okno->FormActivate();
    QCOMPARE(OstatnieSpr, 0);
    QCOMPARE(Aktualizacja, true);
    QCOMPARE(OpcjeSerwisu.SerwisTlo, -1);
    QCOMPARE(OpcjeSerwisu.Zakresy.Aktualnosci, 0);
    QCOMPARE(OpcjeSerwisu.CheckBoxPokazNazwyZdjec, true);
    QVERIFY(FKomunikaty->komunikaty.isEmpty());
}

// An empty data file gives every general value its default, and the properties window handles it.
void TestStart::pustyPlikDanych_wlasciwosci()
{
    const QString dane = plik(QStringLiteral("p/rodzina.velmora"));
    auto okno = nowe({dane});
    FWlasciwosci = std::make_unique<TFormWlasciwosci>();
    TFormWlasciwosci *wlasciwosci = FWlasciwosci.get();
    // Hands the properties window to the main window, which the "Ustawieniaplikudanych1" menu
    // entry then opens.
    okno->UstawPartnerow({.Wlasciwosci = wlasciwosci});
    okno->FormActivate();
    const BX_Ogolne domyslne;
    QCOMPARE(OgolneZDanych(), domyslne);

    auto pole = [wlasciwosci](const char *nazwa) {
        return wlasciwosci->findChild<QLineEdit *>(QLatin1String(nazwa));
    };
    auto *menu = okno->findChild<QAction *>(QStringLiteral("Ustawieniaplikudanych1"));

    // "Zamknij" after editing changes nothing.
    QStringList sciesnione;
    QWidget *poEnter = nullptr;
    // menu->trigger() below returns only once the window has closed, so this queued lambda acts as
    // the user from inside it; with `wlasciwosci` as context the timer is dropped if that window
    // is gone.
    QTimer::singleShot(0, wlasciwosci, [&] {
        // Enter in a field moves on to the next one and saves nothing.
        pole("NazwaRodu")->setFocus();
        QTest::keyClick(pole("NazwaRodu"), Qt::Key_Return);
        // Recorded only while the window is still open; if Enter closed it, nullptr fails the
        // comparison below.
        poEnter = wlasciwosci->isVisible() ? wlasciwosci->focusWidget() : nullptr;
        // Every field shows at its full height.
        for (QLineEdit *e : wlasciwosci->findChildren<QLineEdit *>())
            if (e->height() < e->sizeHint().height())
                sciesnione << e->objectName();
        pole("NazwaRodu")->setText(QStringLiteral("Inna"));
        wlasciwosci->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    // Opens the properties window; control returns once the lambda above has closed it.
    menu->trigger();
    QCOMPARE(sciesnione, QStringList());
    QCOMPARE(poEnter, pole("AdvEditNazwaKanalu"));
    // The data file is still zero bytes, so closing wrote nothing.
    QCOMPARE(QFileInfo(dane).size(), 0);
    QCOMPARE(NazwaRodziny, domyslne.NazwaRodziny);
    QCOMPARE(okno->findChild<QLabel *>(QStringLiteral("LabelRodzina"))->text(), domyslne.NazwaRodziny);

    // "Zapisz" writes all six keys; the label shows the new name.
    QTimer::singleShot(0, wlasciwosci, [&] {
        pole("NazwaRodu")->setText(QStringLiteral("Rodzina Kowalskich"));
        pole("AdvEditWWWAutor")->clear();
        wlasciwosci->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        // Closes the window only if saving left it open, so that trigger() returns either way.
        if (wlasciwosci->isVisible())
            wlasciwosci->reject();
    });
    menu->trigger();
    QCOMPARE(NazwaRodziny, QStringLiteral("Rodzina Kowalskich"));
    QCOMPARE(okno->findChild<QLabel *>(QStringLiteral("LabelRodzina"))->text(), QStringLiteral("Rodzina Kowalskich"));
    PlikIni ini(dane);
    QVERIFY(ini.Wczytaj());
    for (const char *k : {"NazwaRodziny", "RSSNazwa", "RSSOpis", "WWWOpis", "WWWSlowaKluczow", "WWWAutor"})
        QVERIFY2(ini.MaKlucz(QStringLiteral("Ogolne"), QLatin1String(k)), k);
    // An empty value reads back as empty, not as the default.
    BX_Ogolne wczytane;
    QVERIFY(CzytajOgolne(dane, &wczytane));
    // The author field cleared in the window reads back empty, while RSSNazwa, saved unchanged,
    // reads back equal to its default.
    QCOMPARE(wczytane.WWWAutor, QString());
    QCOMPARE(wczytane.RSSNazwa, domyslne.RSSNazwa);

    // A data file that cannot be written: the message, the window stays, values unchanged.
    QFile::setPermissions(dane, QFileDevice::ReadOwner);
    bool otwarte = false;
    QTimer::singleShot(0, wlasciwosci, [&] {
        pole("NazwaRodu")->setText(QStringLiteral("Nie zapisze się"));
        wlasciwosci->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        // A failed save keeps the window open; this records that before reject closes it.
        otwarte = wlasciwosci->isVisible();
        wlasciwosci->reject();
    });
    menu->trigger();
    QFile::setPermissions(dane, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(otwarte);
    QCOMPARE(FKomunikaty->komunikaty,
             QStringList{QStringLiteral("Nie można zmodyfikować pliku danych! [") + dane
                         + QStringLiteral("] (plik tylko do odczytu)")});
    QCOMPARE(NazwaRodziny, QStringLiteral("Rodzina Kowalskich"));
}

// "SpeedButton1" makes a new data file: one queued "Tak" answers the question about creating it,
// and the file is made empty with its "velmora" folder beside it.
void TestStart::nowyPlik_zeroBajtow()
{
    auto okno = nowe({});
    okno->FormActivate();
    const QString nowy = FSrodowisko->katalog() + QStringLiteral("/nowy/dom.velmora");
    QDir().mkpath(QFileInfo(nowy).path());
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak};
    // The dialog runs from within the click below, so the lambda picks the name and accepts it
    // from inside the dialog's event loop.
    QTimer::singleShot(0, okno->OpenDialog1, [&] {
        okno->OpenDialog1->selectFile(nowy);
        QMetaObject::invokeMethod(okno->OpenDialog1, "accept");
    });
    okno->findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->click();
    QVERIFY(QFileInfo(nowy).isFile());
    QCOMPARE(QFileInfo(nowy).size(), 0);
    QCOMPARE(PlikDanych, nowy);
    QCOMPARE(NazwaRodziny, QStringLiteral("Velmora ..."));
    QVERIFY(QFileInfo(QFileInfo(nowy).path() + QStringLiteral("/velmora/galerie")).isDir());

    // Cancelling the dialog changes nothing.
    QTimer::singleShot(0, okno->OpenDialog1, [&] { okno->OpenDialog1->reject(); });
    okno->findChild<QAction *>(QStringLiteral("Otworz1"))->trigger();
    QCOMPARE(PlikDanych, nowy);
}

// In the last row the folder "@/brak" does not exist: the creation question is still asked once,
// the write fails with the system's reason in the message, and the old file stays open.
void TestStart::nowyPlik_przypadki_data()
{
    QTest::addColumn<QString>("wybrany");    // typed in the dialog; "@" stands for the temp folder
    QTest::addColumn<QString>("otwarty");    // expected PlikDanych afterwards ("@/stary.velmora": unchanged)
    QTest::addColumn<QString>("komunikat");  // expected message ("" = none)
    QTest::addColumn<int>("pytania");        // "create the file?" questions asked
    QTest::newRow("nazwa bez rozszerzenia dostaje .velmora") << "@/dom" << "@/dom.velmora" << "" << 1;
    QTest::newRow("istniejacy plik bez pytania") << "@/stary2.velmora" << "@/stary2.velmora" << "" << 0;
    QTest::newRow("nie da sie zapisac") << "@/brak/dom.velmora" << "@/stary.velmora"
                                        << "Nie można zapisać do pliku [@/brak/dom.velmora] (No such file or directory)"
                                        << 1;
}

void TestStart::nowyPlik_przypadki()
{
    QFETCH(QString, wybrany);
    QFETCH(QString, otwarty);
    QFETCH(QString, komunikat);
    QFETCH(int, pytania);
    const QString t = FSrodowisko->katalog();
    for (QString *s : {&wybrany, &otwarty, &komunikat})
        s->replace(QLatin1Char('@'), t);
    const QString stary = plik(QStringLiteral("stary.velmora"), "[Ogolne]\r\nNazwaRodziny=Stara\r\n");
    plik(QStringLiteral("stary2.velmora"), "[Ogolne]\r\nNazwaRodziny=Druga\r\n");
    auto okno = nowe({stary});
    okno->FormActivate();
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak};
    // If accepting did not close the dialog, reject closes it so that SpeedButton1Click returns
    // rather than waiting on it.
    QTimer::singleShot(0, okno->OpenDialog1, [&] {
        okno->OpenDialog1->selectFile(wybrany);
        QMetaObject::invokeMethod(okno->OpenDialog1, "accept");
        if (okno->OpenDialog1->isVisible())
            okno->OpenDialog1->reject();
    });
    // Calls the button's slot directly instead of clicking the button.
    okno->SpeedButton1Click();
    QCOMPARE(PlikDanych, otwarty);
    QCOMPARE(FKomunikaty->komunikaty, komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
    // The file left open exists in every row: newly made, chosen as it was, or the old one after a
    // failure.
    QVERIFY(QFileInfo(otwarty).isFile());
    QCOMPARE(FKomunikaty->pytania.size(), pytania);
    // The file opened is one the next start can open again, and one the
    // dialog lists.
    QCOMPARE(WybierzPlikDanych({otwarty}, QString()).Plik, otwarty);
    // Takes the first name filter's pattern between the first "(" and the next ")", e.g. "*.abc"
    // from "Files (*.abc)".
    const QString wzorzec = okno->OpenDialog1->nameFilters().value(0).section(u'(', 1).section(u')', 0, 0);
    // fromWildcard builds an anchored pattern, so the whole file name has to match, not just part
    // of it.
    QVERIFY(QRegularExpression::fromWildcard(wzorzec).match(QFileInfo(otwarty).fileName()).hasMatch());
}

void TestStart::nowyPlik_dowiazanieDonikad()
{
    // A name chosen for a new data file that is a symbolic link to nothing:
    // the file the link names is never made, and the open one stays.
    const QString t = FSrodowisko->katalog();
    const QString stary = plik(QStringLiteral("stary.velmora"), "[Ogolne]\r\nNazwaRodziny=Stara\r\n");
    const QString cel = t + QStringLiteral("/gdzie-indziej.velmora");
    const QString dowiazanie = t + QStringLiteral("/dom.velmora");
    // Creates `dowiazanie` as a symbolic link to `cel`, which is never created, so the link points
    // at nothing.
    QVERIFY(QFile::link(cel, dowiazanie));
    auto okno = nowe({stary});
    okno->FormActivate();
    FKomunikaty->odpowiedzi = {Odpowiedz::Tak};
    QTimer::singleShot(0, okno->OpenDialog1, [&] {
        okno->OpenDialog1->selectFile(dowiazanie);
        QMetaObject::invokeMethod(okno->OpenDialog1, "accept");
        if (okno->OpenDialog1->isVisible())
            okno->OpenDialog1->reject();
    });
    okno->SpeedButton1Click();
    QCOMPARE(PlikDanych, stary);
    QVERIFY(!QFileInfo::exists(cel));
    QCOMPARE(FKomunikaty->komunikaty.size(), 1);
    // Only the start of the message is fixed; the system's reason that follows the path is not
    // compared.
    QVERIFY2(FKomunikaty->komunikaty.first().startsWith(QStringLiteral("Nie można zapisać do pliku [") + dowiazanie),
             qPrintable(FKomunikaty->komunikaty.first()));
}

void TestStart::f10_zamykaIZapisuje()
{
    auto okno = nowe({});
    okno->show();
    // The window must be shown, exposed and active for the F10 key press to reach it.
    QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
    QApplication::setActiveWindow(okno.get());
    QTest::keyClick(okno.get(), Qt::Key_F10);
    // Polls, because the window may close only after later events have been processed.
    QTRY_VERIFY(!okno->isVisible());
    // Closed with no data file open: Baza is written empty.
    PlikIni ini(PlikUstawien);
    QVERIFY(ini.Wczytaj());
    QVERIFY(ini.MaKlucz(QStringLiteral("Dane"), QStringLiteral("Baza")));
    // The default "x" tells an absent key from an empty one: the key must exist and hold an empty
    // text.
    QCOMPARE(ini.CzytajTekst(QStringLiteral("Dane"), QStringLiteral("Baza"), QStringLiteral("x")), QString());
}

void TestStart::aktualizacja_adres()
{
    auto okno = nowe({});
    okno->FormActivate();
    // The update check opens one address, ending with a query that carries the same version as the
    // caption.
    okno->findChild<QAction *>(QStringLiteral("Sprawdczyjestnowawersjaprogramu1"))->trigger();
    QCOMPARE(FPowloka->otwarte.size(), 1);
    QVERIFY(FPowloka->otwarte.first().toString().endsWith(QStringLiteral("update.php?id=KX&ver=3.0.0.0")));
}

// Passes whether or not the help file lies in the program folder: either it is opened, or exactly
// one message names its path.
void TestStart::pomoc_brakPliku()
{
    auto okno = nowe({});
    const QString pomoc = KatalogProgramu + QStringLiteral("kx.chm");
    okno->findChild<QAction *>(QStringLiteral("Pomocdoprogramu1"))->trigger();
    if (QFileInfo::exists(pomoc)) {
        QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl::fromLocalFile(pomoc)});
    } else {
        QCOMPARE(FKomunikaty->komunikaty.size(), 1);
        QVERIFY(FKomunikaty->komunikaty.first().contains(pomoc));
    }
}

// The help file is there but no program on this desktop opens it: the
// opener says so only after a while, and then the user is told.
void TestStart::pomoc_otwieraczZawodzi()
{
    auto okno = nowe({});
    // Pointing KatalogProgramu at the environment folder makes the help file created next line the
    // one F1 looks for.
    KatalogProgramu = FSrodowisko->katalog() + QLatin1Char('/');
    const QString pomoc = plik(QStringLiteral("kx.chm"), "ITSF");
    FPowloka->otwieraczZawodzi = true;
    okno->show();
    // F1 is sent to the focused widget, or to the window if none has focus, after waiting until
    // the window is active.
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : okno.get(), Qt::Key_F1);
    // The open request is recorded at once, while the failure message arrives only later, hence
    // the polling QTRY_COMPARE.
    QCOMPARE(FPowloka->otwarte, QList<QUrl>{QUrl::fromLocalFile(pomoc)});
    QTRY_COMPARE(FKomunikaty->komunikaty,
                 QStringList{QStringLiteral("Nie można otworzyć pliku pomocy! [") + pomoc + QStringLiteral("]")});

    // An opener that opens it: nothing to tell.
    FKomunikaty->komunikaty.clear();
    FPowloka->otwieraczZawodzi = false;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : okno.get(), Qt::Key_F1);
    // Both requests are recorded; the short wait gives a late failure message time to arrive
    // before checking that none came.
    QCOMPARE(FPowloka->otwarte.size(), 2);
    QTest::qWait(50);
    QCOMPARE(FKomunikaty->komunikaty, QStringList());
    okno->hide();
}

// QTEST_MAIN creates the application and runs every private slot above; the .moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestStart)
#include "test_start.moc"
