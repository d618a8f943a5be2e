// The family-history and biographies windows with their dialogs, driven as a
// person does: keys to the focused control, clicks on the visible ones. The
// chapters' and biographies' detail documents in the document window (and a
// window handed no opener of it), the import of the earlier version's
// history document, the biography photograph, and which files each delete
// touches.

#include "app/StartUnit.h"
#include "editor/EdytorHTML2.h"
#include "editor/RichViewEdit.h"
#include "sections/BiogramEdycja.h"
#include "sections/Biogramy.h"
#include "sections/HistoriaEdycja.h"
#include "sections/HistoriaForm.h"
#include "shared_ui/Daneogolne.h"
#include "store/DokumentRVF.h"
#include "store/Guid.h"
#include "store/XMLModule.h"
#include "test_edytor_wspolne.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Listy.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <sys/stat.h>

namespace {

void Kliknij(QAbstractButton *przycisk)
{
    QVERIFY2(przycisk && przycisk->isVisible() && przycisk->isEnabled(),
             qPrintable(przycisk ? przycisk->objectName() : QStringLiteral("brak przycisku")));
    QPoint miejsce = przycisk->rect().center();
    // A check box answers on its box and its text, not on the empty rest.
    if (auto *znak = qobject_cast<QCheckBox *>(przycisk)) {
        QStyleOptionButton opcje;
        opcje.initFrom(znak);
        miejsce = znak->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcje, znak).center();
    }
    QTest::mouseClick(przycisk, Qt::LeftButton, {}, miejsce);
}

// Waits until the window that has just shown is the active one, as the
// window system makes it.
void Aktywne(QWidget *okno)
{
    QVERIFY(QTest::qWaitForWindowActive(okno));
}

// The list window active again once its modal windows closed, as a window
// manager gives it back the focus.
void WrocDo(QWidget *okno)
{
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
}

void Klawisz(Qt::Key klawisz)
{
    QWidget *fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QTest::keyClick(fokus, klawisz);
}

// A click on row `wiersz` of the window's list.
void KliknijWiersz(TFormListy *okno, int wiersz)
{
    QTableView *tabela = okno->TabelaWpisow;
    const QRect miejsce = tabela->visualRect(okno->Model()->index(wiersz, 2));
    QVERIFY(miejsce.isValid());
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, miejsce.center());
    QCOMPARE(okno->ZaznaczonyWiersz(), wiersz);
}

// The pop-up menu opened with the right button over the selected row (or
// the empty list); null when it does not show.
QMenu *OtworzPopup(TFormListy *okno)
{
    QTableView *tabela = okno->TabelaWpisow;
    const int wiersz = okno->ZaznaczonyWiersz();
    const QPoint miejsce = wiersz >= 0 ? tabela->visualRect(okno->Model()->index(wiersz, 2)).center()
                                       : QPoint(10, tabela->viewport()->height() - 5);
    // The press selects as a right click does; the window system then asks
    // for the context menu.
    QTest::mousePress(tabela->viewport(), Qt::RightButton, {}, miejsce);
    QContextMenuEvent prosba(QContextMenuEvent::Mouse, miejsce, tabela->viewport()->mapToGlobal(miejsce));
    QApplication::sendEvent(tabela->viewport(), &prosba);
    QTest::mouseRelease(tabela->viewport(), Qt::RightButton, {}, miejsce);
    QMenu *menu = okno->PopupMenu1;
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000) ? menu : nullptr;
}

// The pop-up menu opened, then a click on its entry. False when the entry
// is not there to be clicked.
bool WybierzZPopup(TFormListy *okno, QAction *pozycja)
{
    QMenu *menu = OtworzPopup(okno);
    if (!menu)
        return false;
    const QRect gdzie = menu->actionGeometry(pozycja);
    if (!pozycja->isVisible() || !pozycja->isEnabled() || gdzie.isEmpty()) {
        menu->close();
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, gdzie.center());
    return true;
}

// The entries of the open pop-up menu as a person sees them: each caption,
// "+" before it when it can be chosen, "-" for a separator.
QStringList Pozycje(const QMenu *menu)
{
    QStringList pozycje;
    for (const QAction *a : menu->actions())
        pozycje << (a->isSeparator() ? QStringLiteral("-")
                                     : (a->isEnabled() ? QStringLiteral("+") : QString()) + a->text());
    return pozycje;
}

QString TekstDokumentu(const QString &sciezka)
{
    QTextDocument dokument;
    if (DokumentRVF::Wczytaj(sciezka, &dokument) != DokumentRVF::Wynik::Ok)
        return QStringLiteral("<nieczytelny>");
    return dokument.toPlainText();
}

}  // namespace

class TestHistoriaBiogramy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void uklad_data();
    void uklad();
    void rozdzialZPrzejsciem_data();
    void rozdzialZPrzejsciem();
    void import_data();
    void import();
    void usuwanieRozdzialow();
    void enterNaBiogramie_data();
    void enterNaBiogramie();
    void zdjecieBiogramu_data();
    void zdjecieBiogramu();
    void nowyBiogram_data();
    void nowyBiogram();
    void usuwanieBiogramow();
    void przyciskiOknaGlownego_data();
    void przyciskiOknaGlownego();
    void bezEdytora_data();
    void bezEdytora();
    void dokumentNieDoOdczytu_data();
    void dokumentNieDoOdczytu();

private:
    // Writes the section's list (texts after "LP") and shows the window on it.
    void Otworz(TFormListy *okno, const QList<QStringList> &wiersze);
    // The family-history window (`historia`) or the biographies window,
    // handed its dialog of `dialogi` and the document opener `otwieracz`.
    struct Dialogi
    {
        TFormEdycjaHistoriaRodziny Historia;
        TFormEdycjaBiogramu Biogram;
    };
    std::unique_ptr<TFormListyOpisow> OknoOpisow(bool historia, Dialogi &dialogi, OtwieraczDokumentu *otwieracz);
    // A JPEG of the given size in the test folder.
    QString Obraz(const QString &nazwa, int szerokosc, int wysokosc);

    SrodowiskoTestowe FSrodowisko;
    QString FKatalog;
    TFormXML FModul;  // handed to the windows
    TOtwieraczEdytora FEdytor;  // the document window, as the program hands it in
};

void TestHistoriaBiogramy::init()
{
    static int numer = 0;
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane%1/velmora/").arg(++numer);
    QVERIFY(QDir().mkpath(FKatalog + QStringLiteral("historia")));
    QVERIFY(QDir().mkpath(FKatalog + QStringLiteral("biogramy")));
}

void TestHistoriaBiogramy::Otworz(TFormListy *okno, const QList<QStringList> &wiersze)
{
    QVERIFY(fikstura::ZapiszListe(*okno->Uklad().Sekcja, FKatalog, wiersze));
    okno->UstawKatalog(FKatalog);
    okno->show();
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QCOMPARE(okno->Lista().LiczbaWierszy(), wiersze.size());
    QCOMPARE(QApplication::focusWidget(), okno->TabelaWpisow);
}

std::unique_ptr<TFormListyOpisow> TestHistoriaBiogramy::OknoOpisow(bool historia, Dialogi &dialogi,
                                                                   OtwieraczDokumentu *otwieracz)
{
    std::unique_ptr<TFormListyOpisow> okno;
    if (historia)
        okno = std::make_unique<TFormHistoria>();
    else
        okno = std::make_unique<TFormBigramy>();
    okno->UstawPartnerow(FModul, historia ? static_cast<TFormEdycjaWpisu *>(&dialogi.Historia) : &dialogi.Biogram,
                         otwieracz);
    return okno;
}

QString TestHistoriaBiogramy::Obraz(const QString &nazwa, int szerokosc, int wysokosc)
{
    const QString sciezka = FSrodowisko.katalog() + QLatin1Char('/') + nazwa;
    JednolityObraz(szerokosc, wysokosc, QColor(200, 150, 100)).save(sciezka, "JPEG");
    return sciezka;
}

// What a person meets in the two windows: the title, the columns' headers,
// the pop-up menu whose entries for a row can be chosen only with a row
// selected ("Usuń szczegółowy opis" only for a row with a document), the
// buttons that follow the selection, and how many rows can be selected.
void TestHistoriaBiogramy::uklad_data()
{
    QTest::addColumn<bool>("historia");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QStringList>("naglowki");
    QTest::addColumn<QStringList>("bezWiersza");  // the pop-up menu, no row selected
    QTest::addColumn<QStringList>("zWierszem");   // a row without a document selected
    QTest::addColumn<int>("wielu");               // rows selected by a click and a Ctrl+click

    QTest::newRow("historia rodziny")
        << true << "Velmora [ Historia rodziny ]" << QStringList{"", "LP", "Nazwa", "Publikuj"}
        << QStringList{"+Nowy ...", "Edytuj ...", "-", "Szczegółowy opis", "Usuń szczegółowy opis", "-", "Publikuj",
                       "-", "Usuń", "-", "+Importuj opis historii rodziny z poprzedniej wersji programu"}
        << QStringList{"+Nowy ...", "+Edytuj ...", "-", "+Szczegółowy opis", "Usuń szczegółowy opis", "-",
                       "+Dodaj do publikacji", "-", "+Usuń", "-", "+Importuj opis historii rodziny z poprzedniej wersji programu"}
        << 2;
    QTest::newRow("biogramy")
        << false << "Velmora [ Biogramy ]"
        << QStringList{"", "LP", "Imię i nazwisko osoby", "Data ur. i zgonu", "Publikacja"}
        << QStringList{"+Nowy ...", "Edytuj ...", "-", "Szczegółowy opis", "Usuń szczegółowy opis", "-", "Publikuj",
                       "-", "Usuń"}
        << QStringList{"+Nowy ...", "+Edytuj ...", "-", "+Szczegółowy opis", "Usuń szczegółowy opis", "-",
                       "+Dodaj do publikacji", "-", "+Usuń"}
        << 1;
}

void TestHistoriaBiogramy::uklad()
{
    QFETCH(bool, historia);
    QFETCH(QString, tytul);
    QFETCH(QStringList, naglowki);
    QFETCH(QStringList, bezWiersza);
    QFETCH(QStringList, zWierszem);
    QFETCH(int, wielu);

    Dialogi dialogi;
    const std::unique_ptr<TFormListyOpisow> okno = OknoOpisow(historia, dialogi, &FEdytor);
    QStringList pusty(okno->Uklad().Sekcja->Kolumny.size() - 1);
    QList<QStringList> wiersze;
    for (const char *nazwa : {"Pierwszy", "Drugi", "Trzeci"}) {
        pusty[0] = QLatin1String(nazwa);
        wiersze << pusty;
    }
    Otworz(okno.get(), wiersze);
    QCOMPARE(okno->windowTitle(), tytul);

    QTableView *tabela = okno->TabelaWpisow;
    QStringList teksty;
    for (int k = 0; k < tabela->model()->columnCount(); ++k) {
        QVERIFY(!tabela->isColumnHidden(k));
        teksty << tabela->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QCOMPARE(teksty, naglowki);
    QCOMPARE(tabela->columnWidth(0), 30);
    QCOMPARE(tabela->model()->index(1, 2).data().toString(), QStringLiteral("Drugi"));

    // No row selected: only what needs none.
    QCOMPARE(okno->SpeedButtonPodglad->text(), QStringLiteral("&Szczegółowy opis"));
    for (QToolButton *przycisk : {okno->SpeedButtonPodglad, okno->SpeedButtonEdytuj, okno->SpeedButtonUsun,
                                  okno->SpeedButtonGora, okno->SpeedButtonDol}) {
        QVERIFY(przycisk && przycisk->isVisible());
        QVERIFY2(!przycisk->isEnabled(), qPrintable(przycisk->text()));
    }
    QVERIFY(okno->SpeedButton1->isEnabled());
    QMenu *menu = OtworzPopup(okno.get());
    QVERIFY(menu);
    QCOMPARE(Pozycje(menu), bezWiersza);
    menu->close();

    // The first row clicked: the row's entries and buttons, up not.
    KliknijWiersz(okno.get(), 0);
    for (QToolButton *przycisk :
         {okno->SpeedButtonPodglad, okno->SpeedButtonEdytuj, okno->SpeedButtonUsun, okno->SpeedButtonDol})
        QVERIFY2(przycisk->isEnabled(), qPrintable(przycisk->text()));
    QVERIFY(!okno->SpeedButtonGora->isEnabled());
    menu = OtworzPopup(okno.get());
    QVERIFY(menu);
    QCOMPARE(Pozycje(menu), zWierszem);
    menu->close();
    // Down moves the row, and the buttons follow it.
    Kliknij(okno->SpeedButtonDol);
    QCOMPARE(Kolumna(okno->Lista(), okno->Uklad().Sekcja->KolumnaNazwy), (QStringList{"Drugi", "Pierwszy", "Trzeci"}));
    QCOMPARE(okno->ZaznaczonyWiersz(), 1);
    QVERIFY(okno->SpeedButtonGora->isEnabled() && okno->SpeedButtonDol->isEnabled());

    // Ctrl+click on another row: one or both selected.
    const QRect trzeci = tabela->visualRect(okno->Model()->index(2, 2));
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, Qt::ControlModifier, trzeci.center());
    QCOMPARE(okno->ZaznaczoneWiersze().size(), wielu);
    // Up and down act on one row only.
    QCOMPARE(okno->SpeedButtonGora->isEnabled(), wielu == 1);
}

void TestHistoriaBiogramy::rozdzialZPrzejsciem_data()
{
    QTest::addColumn<bool>("zapisz");
    QTest::newRow("opis zapisany") << true;
    QTest::newRow("opis niezapisany") << false;
}

void TestHistoriaBiogramy::rozdzialZPrzejsciem()
{
    // A new chapter left with "Przejdź do szczegółowego opisu" opens the
    // document window at once; the chapter takes the document only once it
    // was saved.
    QFETCH(bool, zapisz);
    NagrywaczKomunikatow nagrywacz;
    if (!zapisz)
        nagrywacz.odpowiedzi = {Odpowiedz::Nie};  // "Czy zapisać zmiany?"
    TFormEdycjaHistoriaRodziny dialog;
    TFormHistoria okno;
    okno.UstawPartnerow(FModul, &dialog, &FEdytor);
    Otworz(&okno, {{"Stary rozdział", "", "", ""}});
    KliknijWiersz(&okno, 0);

    bool dialogBylo = false;
    NaOknie<TFormEdycjaHistoriaRodziny>(
        [](TFormEdycjaHistoriaRodziny *d) {
            Aktywne(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Historia rodziny [Nowa pozycja]"));
            QCOMPARE(QApplication::focusWidget(), d->AktTemat);
            PiszZnaki(QApplication::focusWidget(), QStringLiteral("Ród z Żółkwi"));
            Kliknij(d->CheckBoxArchiwum);
            Kliknij(d->SpeedButtonPodglad);
        },
        &dialogBylo);
    QString podpis;
    bool edytorBylo = false;
    NaOknieGdyPokaze<TFormEdytorHTML2>(
        [&](TFormEdytorHTML2 *e) {
            Aktywne(e);
            podpis = e->windowTitle();
            QCOMPARE(QApplication::focusWidget(), e->RichViewEdit1);
            PiszZnaki(QApplication::focusWidget(), QStringLiteral("Pierwsze wzmianki"));
            if (zapisz)
                Kliknij(e->ButtonZapisz);
            Kliknij(e->ButtonZamknij);
        },
        &edytorBylo);
    Klawisz(Qt::Key_Insert);
    QVERIFY(dialogBylo);
    QVERIFY(edytorBylo);
    QCOMPARE(podpis, QStringLiteral("Velmora [Historia Rodziny - Ród z Żółkwi] "));

    // Inserted above the selected row, selected, numbered.
    QCOMPARE(Kolumna(okno.Lista(), KolumnyHistoriiRodziny::KolNazwa), QStringList({"Ród z Żółkwi", "Stary rozdział"}));
    QCOMPARE(Kolumna(okno.Lista(), KolLP), QStringList({"1", "2"}));
    QCOMPARE(okno.ZaznaczonyWiersz(), 0);
    QCOMPARE(okno.Lista().Tekst(0, KolumnyHistoriiRodziny::KolPublikuj), QStringLiteral("Tak"));
    const QString nazwa = okno.Lista().Tekst(0, KolumnyHistoriiRodziny::KolNazwaPliku);
    if (zapisz) {
        QVERIFY2(nazwa.endsWith(QLatin1String(".rvf")) && JestGuidem(nazwa.chopped(4)), qPrintable(nazwa));
        QCOMPARE(TekstDokumentu(FKatalog + "historia/" + nazwa), QStringLiteral("Pierwsze wzmianki"));
        QCOMPARE(okno.Lista().Ikona(0), IkonaSzczegoly);
        QVERIFY(okno.MUsunOpis->isEnabled());
    } else {
        QCOMPARE(nazwa, QString());
        QCOMPARE(okno.Lista().Ikona(0), IkonaBrak);
        QVERIFY(!okno.MUsunOpis->isEnabled());
        QCOMPARE(PlikiFolderu(FKatalog + "historia"), QStringList());
    }

    WrocDo(&okno);
    Klawisz(Qt::Key_F10);
    QVERIFY(!okno.isVisible());
    QVERIFY(QString::fromUtf8(CzytajPlik(FKatalog + "historiarodziny.xml"))
                .contains(QStringLiteral("Nazwa=\"Ród z Żółkwi\" Publikuj=\"Tak\" Tresc=\"\" NazwaPliku=\"") + nazwa
                          + QLatin1Char('"')));
    QCOMPARE(nagrywacz.komunikaty, QStringList());
}

void TestHistoriaBiogramy::import_data()
{
    QTest::addColumn<bool>("jestPlik");
    QTest::addColumn<bool>("dowiazanie");  // the old file is a link to one outside the data folder
    QTest::newRow("dwa razy") << true << false;
    QTest::newRow("bez pliku") << false << false;
    QTest::newRow("dowiązanie") << true << true;
}

void TestHistoriaBiogramy::import()
{
    // Every import adds a published chapter "Historia" with a copy of its
    // own; the old file stays. Without it, the user is told.
    QFETCH(bool, jestPlik);
    QFETCH(bool, dowiazanie);
    NagrywaczKomunikatow nagrywacz;
    const QString stary = FKatalog + QStringLiteral("historia.rvf");
    QTemporaryDir poza;
    if (dowiazanie) {
        QVERIFY(fikstura::ZapiszDokument(poza.filePath(QStringLiteral("obcy.rvf")), QStringLiteral("Cudzy plik")));
        QVERIFY(QFile::link(poza.filePath(QStringLiteral("obcy.rvf")), stary));
    } else if (jestPlik) {
        QVERIFY(fikstura::ZapiszDokument(stary, QStringLiteral("Cała historia rodu")));
    }
    TFormEdycjaHistoriaRodziny dialog;
    TFormHistoria okno;
    okno.UstawPartnerow(FModul, &dialog, &FEdytor);
    Otworz(&okno, {{"Istniejący", "", "", ""}});
    KliknijWiersz(&okno, 0);
    for (int i = 0; i < 2; ++i)
        QVERIFY(WybierzZPopup(&okno, okno.ImportujpoprzedniedanezHistoriirodziny1));

    if (dowiazanie) {
        // Nothing is read through the link: told, nothing added or copied.
        QCOMPARE(nagrywacz.komunikaty.size(), 2);
        for (const QString &k : nagrywacz.komunikaty)
            QVERIFY2(k.startsWith(QStringLiteral("Nie można skopiować pliku: ") + stary) && k.contains("dowiązani"),
                     qPrintable(k));
        QCOMPARE(okno.Lista().LiczbaWierszy(), 1);
        QCOMPARE(PlikiFolderu(FKatalog + "historia"), QStringList());
        okno.close();
        return;
    }
    if (!jestPlik) {
        QCOMPARE(nagrywacz.komunikaty, QStringList(2, QStringLiteral("Brak danych z poprzedniej wersji programu!")));
        QCOMPARE(okno.Lista().LiczbaWierszy(), 1);
        QCOMPARE(PlikiFolderu(FKatalog + "historia"), QStringList());
        okno.close();
        return;
    }
    QCOMPARE(nagrywacz.komunikaty, QStringList());
    QCOMPARE(Kolumna(okno.Lista(), KolumnyHistoriiRodziny::KolNazwa),
             QStringList({"Historia", "Historia", "Istniejący"}));
    QCOMPARE(Kolumna(okno.Lista(), KolumnyHistoriiRodziny::KolPublikuj), QStringList({"Tak", "Tak", ""}));
    QCOMPARE(Kolumna(okno.Lista(), KolLP), QStringList({"1", "2", "3"}));
    QCOMPARE(okno.ZaznaczonyWiersz(), 0);
    const QStringList nazwy = Kolumna(okno.Lista(), KolumnyHistoriiRodziny::KolNazwaPliku).mid(0, 2);
    QVERIFY(nazwy.at(0) != nazwy.at(1));
    for (int w = 0; w < 2; ++w) {
        QVERIFY(JestGuidem(nazwy.at(w).chopped(4)));
        QCOMPARE(okno.Lista().Ikona(w), IkonaSzczegoly);
        QCOMPARE(CzytajPlik(FKatalog + "historia/" + nazwy.at(w)), CzytajPlik(stary));
    }
    QCOMPARE(TekstDokumentu(stary), QStringLiteral("Cała historia rodu"));
    okno.close();
}

void TestHistoriaBiogramy::usuwanieRozdzialow()
{
    // Each delete takes exactly the chapter's own document: never one another
    // row also names, never one outside "historia/"; "Usuń szczegółowy opis"
    // asks nothing and leaves the chapter.
    NagrywaczKomunikatow nagrywacz;
    const QString historia = FKatalog + QStringLiteral("historia/");
    for (const char *plik : {"a.rvf", "wspolny.rvf", "inny.rvf"})
        QVERIFY(fikstura::ZapiszDokument(historia + plik, QString::fromLatin1(plik)));
    QVERIFY(fikstura::ZapiszDokument(FKatalog + "poza.rvf", QStringLiteral("poza")));
    TFormEdycjaHistoriaRodziny dialog;
    TFormHistoria okno;
    okno.UstawPartnerow(FModul, &dialog, &FEdytor);
    Otworz(&okno, {{"A", "", "", "a.rvf"},
                   {"B", "", "", "wspolny.rvf"},
                   {"C", "", "", "wspolny.rvf"},
                   {"D", "", "", ""},
                   {"E", "", "", "../poza.rvf"}});

    const auto usun = [&](int wiersz) {
        KliknijWiersz(&okno, wiersz);
        nagrywacz.odpowiedziOkna = {true};
        Klawisz(Qt::Key_Delete);
    };
    usun(0);
    QCOMPARE(PlikiFolderu(historia), QStringList({"inny.rvf", "wspolny.rvf"}));
    usun(0);  // B: C still names its document
    QCOMPARE(PlikiFolderu(historia), QStringList({"inny.rvf", "wspolny.rvf"}));
    usun(2);  // E
    usun(1);  // D
    QVERIFY(QFileInfo::exists(FKatalog + "poza.rvf"));
    QCOMPARE(PlikiFolderu(historia), QStringList({"inny.rvf", "wspolny.rvf"}));
    QCOMPARE(Kolumna(okno.Lista(), KolumnyHistoriiRodziny::KolNazwa), QStringList{"C"});
    QCOMPARE(nagrywacz.pytania, QStringList({"Czy usunąć? [A]", "Czy usunąć? [B]", "Czy usunąć? [E]",
                                             "Czy usunąć? [D]"}));

    // C alone names it now.
    KliknijWiersz(&okno, 0);
    QVERIFY(WybierzZPopup(&okno, okno.MUsunOpis));
    QCOMPARE(PlikiFolderu(historia), QStringList{"inny.rvf"});
    QCOMPARE(okno.Lista().Tekst(0, KolumnyHistoriiRodziny::KolNazwaPliku), QString());
    QCOMPARE(okno.Lista().Ikona(0), IkonaBrak);
    QVERIFY(!okno.MUsunOpis->isEnabled());
    QCOMPARE(nagrywacz.pytania.size(), 4);
    okno.close();
}

void TestHistoriaBiogramy::enterNaBiogramie_data()
{
    QTest::addColumn<bool>("podwojne");
    QTest::newRow("Enter") << false;
    QTest::newRow("podwójne kliknięcie") << true;
}

void TestHistoriaBiogramy::enterNaBiogramie()
{
    // Enter and a double click open the person's document, not the dialog.
    QFETCH(bool, podwojne);
    NagrywaczKomunikatow nagrywacz;
    QVERIFY(fikstura::ZapiszDokument(FKatalog + "biogramy/anna.rvf", QStringLiteral("Życiorys Anny")));
    TFormEdycjaBiogramu dialog;
    TFormBigramy okno;
    okno.UstawPartnerow(FModul, &dialog, &FEdytor);
    Otworz(&okno, {{"Jan", "", "", "", "", ""}, {"Anna Żółkiewska", "1910-1990", "Tak", "", "anna.rvf", ""}});
    KliknijWiersz(&okno, 1);

    bool dialogBylo = false;
    NaOknie<TFormEdycjaBiogramu>([](TFormEdycjaBiogramu *) {}, &dialogBylo);
    QString podpis, tekst;
    TrybEdytora tryb = TrybEdytora::Brak;
    bool edytorBylo = false;
    NaOknieGdyPokaze<TFormEdytorHTML2>(
        [&](TFormEdytorHTML2 *e) {
            podpis = e->windowTitle();
            tryb = e->Parametry().Tryb;
            tekst = e->RichViewEdit1->document()->toPlainText();
            Kliknij(e->ButtonZamknij);
        },
        &edytorBylo);
    if (podwojne) {
        QTableView *tabela = okno.TabelaWpisow;
        QTest::mouseDClick(tabela->viewport(), Qt::LeftButton, {},
                           tabela->visualRect(okno.Model()->index(1, 2)).center());
    } else {
        Klawisz(Qt::Key_Return);
    }
    QVERIFY(edytorBylo);
    QVERIFY(!dialogBylo);
    QCOMPARE(tryb, TrybEdytora::Biogram);
    QCOMPARE(podpis, QStringLiteral("Velmora [Edycja biogramu - Anna Żółkiewska] "));
    QCOMPARE(tekst, QStringLiteral("Życiorys Anny"));
    QCOMPARE(okno.Lista().Tekst(1, KolumnyBiogramow::KolNazwaPliku), QStringLiteral("anna.rvf"));
    okno.close();
    QCOMPARE(nagrywacz.komunikaty, QStringList());
}

void TestHistoriaBiogramy::zdjecieBiogramu_data()
{
    QTest::addColumn<QString>("zrodlo");  // "" for "Usuń"
    QTest::addColumn<bool>("udane");
    QTest::addColumn<QSize>("rozmiar");   // of the photo stored afterwards
    QTest::addColumn<QString>("powod");   // told when the picture cannot be used
    QTest::newRow("zamiana na szeroki") << "szeroki.jpg" << true << QSize(150, 100) << QString();
    QTest::newRow("zamiana na waski") << "waski.jpg" << true << QSize(100, 80) << QString();
    QTest::newRow("zepsuty obraz") << "zepsuty.jpg" << false << QSize(120, 160)
                                   << "to nie jest obraz w formacie, który program czyta";
    QTest::newRow("urwany jpeg") << "urwany.jpg" << false << QSize(120, 160)
                                 << "plik jest niepełny: dane obrazu kończą się przedwcześnie";
    QTest::newRow("usuniecie") << "" << true << QSize() << QString();
}

void TestHistoriaBiogramy::zdjecieBiogramu()
{
    // The photo buttons act on the files at once, and the row follows them
    // even when the dialog is closed with "Zamknij". A picture that cannot
    // be converted is told and the old photograph stays.
    QFETCH(QString, zrodlo);
    QFETCH(bool, udane);
    QFETCH(QSize, rozmiar);
    QFETCH(QString, powod);
    NagrywaczKomunikatow nagrywacz;
    nagrywacz.odpowiedziOkna = {true};  // "Czy usunąć zdjęcie?"
    QString plik;
    if (zrodlo == QLatin1String("szeroki.jpg"))
        plik = Obraz(zrodlo, 600, 400);
    else if (zrodlo == QLatin1String("waski.jpg"))
        plik = Obraz(zrodlo, 100, 80);
    else if (zrodlo == QLatin1String("urwany.jpg")) {
        plik = Obraz(zrodlo, 600, 400);
        const QByteArray caly = CzytajPlik(plik);
        QVERIFY(ZapiszPlik(plik, caly.left(caly.size() / 2)));
    } else if (!zrodlo.isEmpty()) {
        plik = FSrodowisko.katalog() + QLatin1Char('/') + zrodlo;
        QVERIFY(ZapiszPlik(plik, "to nie jest obraz"));
    }
    const QString biogramy = FKatalog + QStringLiteral("biogramy/");
    const QString stare = QStringLiteral("stare.jpg");
    QVERIFY(JednolityObraz(120, 160, Qt::darkGreen).save(biogramy + stare, "JPEG"));
    TFormEdycjaBiogramu dialog;
    TFormBigramy okno;
    okno.UstawPartnerow(FModul, &dialog, &FEdytor);
    Otworz(&okno, {{"Jan", "1901", "Tak", "Dziadek", "", stare}, {"Ewa", "", "", "", "", stare}});
    KliknijWiersz(&okno, 0);

    bool wybrano = false;
    NaOknie<TFormEdycjaBiogramu>([&](TFormEdycjaBiogramu *d) {
        Aktywne(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Biogram [Edycja]"));
        QCOMPARE(d->SpeedButtonWstaw->text(), QStringLiteral("Zmień"));
        QVERIFY(d->SpeedButtonUsun->isEnabled());
        QVERIFY(!d->AdvPicture1->pixmap().isNull());
        PiszZnaki(QApplication::focusWidget(), QStringLiteral(" senior"));
        if (plik.isEmpty()) {
            Kliknij(d->SpeedButtonUsun);
            QCOMPARE(d->SpeedButtonWstaw->text(), QStringLiteral("Wstaw"));
            QVERIFY(!d->SpeedButtonUsun->isEnabled());
            QVERIFY(d->AdvPicture1->pixmap().isNull());
        } else {
            NaOknie<QFileDialog>(
                [&](QFileDialog *f) {
                    f->selectFile(plik);
                    static_cast<QDialog *>(f)->accept();
                },
                &wybrano);
            Kliknij(d->SpeedButtonWstaw);
            QCOMPARE(d->SpeedButtonWstaw->text(), QStringLiteral("Zmień"));
            QVERIFY(!d->AdvPicture1->pixmap().isNull());
        }
        Kliknij(d->Button1);  // "Zamknij"
    });
    Kliknij(okno.SpeedButtonEdytuj);
    QVERIFY(wybrano || plik.isEmpty());

    // Only the photograph follows a dialog closed with "Zamknij".
    QCOMPARE(okno.Lista().Tekst(0, KolumnyBiogramow::KolNazwa), QStringLiteral("Jan"));
    const QString foto = okno.Lista().Tekst(0, KolumnyBiogramow::KolFotoPliku);
    if (!udane) {
        QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Nie można przygotować zdjęcia z pliku! [") + plik
                                                   + QStringLiteral("]\nPowód: ") + powod});
        QCOMPARE(foto, stare);
    } else if (plik.isEmpty()) {
        QCOMPARE(nagrywacz.pytania, QStringList{QStringLiteral("Czy usunąć zdjęcie? ")});
        QCOMPARE(foto, QString());
    } else {
        QVERIFY2(foto.endsWith(QLatin1String(".jpg")) && JestGuidem(foto.chopped(4)), qPrintable(foto));
        QCOMPARE(nagrywacz.komunikaty, QStringList());
    }
    // Ewa names the old photograph too: it stays whatever happened to Jan's.
    QStringList oczekiwane{stare};
    if (!foto.isEmpty() && foto != stare)
        oczekiwane << foto;
    oczekiwane.sort();
    QCOMPARE(PlikiFolderu(biogramy), oczekiwane);
    if (rozmiar.isValid()) {
        const InfoJPEG info = CzytajInfoJPEG(CzytajPlik(biogramy + foto));
        QCOMPARE(QSize(info.szerokosc, info.wysokosc), rozmiar);
        QVERIFY(info.bazowy);
    }

    // With no other row naming it, a replaced photograph is gone at once.
    if (udane && !plik.isEmpty()) {
        WrocDo(&okno);
        KliknijWiersz(&okno, 1);
        nagrywacz.odpowiedziOkna = {true};
        Klawisz(Qt::Key_Delete);
        KliknijWiersz(&okno, 0);
        NaOknie<TFormEdycjaBiogramu>([&](TFormEdycjaBiogramu *d) {
            NaOknie<QFileDialog>([&](QFileDialog *f) {
                f->selectFile(plik);
                static_cast<QDialog *>(f)->accept();
            });
            Kliknij(d->SpeedButtonWstaw);
            Kliknij(d->Button2);  // "Zapisz"
        });
        Kliknij(okno.SpeedButtonEdytuj);
        const QString nowe = okno.Lista().Tekst(0, KolumnyBiogramow::KolFotoPliku);
        QVERIFY(nowe != foto);
        QCOMPARE(PlikiFolderu(biogramy), QStringList{nowe});
    }
    okno.close();
}

void TestHistoriaBiogramy::nowyBiogram_data()
{
    QTest::addColumn<bool>("zapisz");
    QTest::newRow("zapisany") << true;
    QTest::newRow("zamkniety bez zapisu") << false;
}

void TestHistoriaBiogramy::nowyBiogram()
{
    // A photograph inserted for a new biography goes with the row, or is
    // deleted again when the dialog is closed with "Zamknij".
    QFETCH(bool, zapisz);
    NagrywaczKomunikatow nagrywacz;
    const QString plik = Obraz(QStringLiteral("portret.jpg"), 300, 400);
    TFormEdycjaBiogramu dialog;
    TFormBigramy okno;
    okno.UstawPartnerow(FModul, &dialog, &FEdytor);
    Otworz(&okno, {});

    QString zdjecie;
    NaOknie<TFormEdycjaBiogramu>([&](TFormEdycjaBiogramu *d) {
        Aktywne(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Biogram [Nowa pozycja]"));
        QCOMPARE(d->SpeedButtonWstaw->text(), QStringLiteral("Wstaw"));
        QVERIFY(!d->SpeedButtonUsun->isEnabled());
        PiszZnaki(QApplication::focusWidget(), QStringLiteral("Zofia Żółkiewska"));
        Klawisz(Qt::Key_Return);  // Enter moves on
        QCOMPARE(QApplication::focusWidget(), d->AdvEditDataUrZg);
        PiszZnaki(QApplication::focusWidget(), QStringLiteral("1920-2001"));
        Klawisz(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->MemoTresc);
        QVERIFY(d->isVisible());
        NaOknie<QFileDialog>([&](QFileDialog *f) {
            f->selectFile(plik);
            static_cast<QDialog *>(f)->accept();
        });
        Kliknij(d->SpeedButtonWstaw);
        zdjecie = d->Wiersz().at(KolumnyBiogramow::KolFotoPliku);
        QVERIFY(QFileInfo::exists(FKatalog + "biogramy/" + zdjecie));
        Kliknij(zapisz ? d->Button2 : d->Button1);
    });
    Klawisz(Qt::Key_Insert);
    QVERIFY(!zdjecie.isEmpty());
    if (zapisz) {
        QCOMPARE(okno.Lista().LiczbaWierszy(), 1);
        QCOMPARE(okno.Lista().Wiersz(0).Teksty,
                 QStringList({"1", "Zofia Żółkiewska", "1920-2001", "", "", "", zdjecie}));
        QCOMPARE(PlikiFolderu(FKatalog + "biogramy"), QStringList{zdjecie});
    } else {
        QCOMPARE(okno.Lista().LiczbaWierszy(), 0);
        QCOMPARE(PlikiFolderu(FKatalog + "biogramy"), QStringList());
    }
    okno.close();
    QCOMPARE(nagrywacz.komunikaty, QStringList());
}

void TestHistoriaBiogramy::usuwanieBiogramow()
{
    // A biography takes its photograph along, not its document, nor a photo
    // another row names, nor anything outside "biogramy/".
    NagrywaczKomunikatow nagrywacz;
    const QString biogramy = FKatalog + QStringLiteral("biogramy/");
    for (const char *plik : {"anna.jpg", "wspolne.jpg"})
        QVERIFY(JednolityObraz(10, 10, Qt::red).save(biogramy + QLatin1String(plik), "JPEG"));
    QVERIFY(fikstura::ZapiszDokument(biogramy + "anna.rvf", QStringLiteral("Anna")));
    QVERIFY(ZapiszPlik(FKatalog + "poza.jpg", "poza"));
    TFormEdycjaBiogramu dialog;
    TFormBigramy okno;
    okno.UstawPartnerow(FModul, &dialog, &FEdytor);
    Otworz(&okno, {{"Anna", "", "", "", "anna.rvf", "anna.jpg"},
                   {"Jan", "", "", "", "", "wspolne.jpg"},
                   {"Ewa", "", "", "", "", "wspolne.jpg"},
                   {"Obcy", "", "", "", "", "../poza.jpg"}});
    for (int wiersz : {0, 0, 1}) {
        KliknijWiersz(&okno, wiersz);
        nagrywacz.odpowiedziOkna = {true};
        Klawisz(Qt::Key_Delete);
    }
    QCOMPARE(Kolumna(okno.Lista(), KolumnyBiogramow::KolNazwa), QStringList{"Ewa"});
    QCOMPARE(PlikiFolderu(biogramy), QStringList({"anna.rvf", "wspolne.jpg"}));
    QVERIFY(QFileInfo::exists(FKatalog + "poza.jpg"));
    okno.close();
}

void TestHistoriaBiogramy::przyciskiOknaGlownego_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("plik");
    QTest::newRow("Historia rodziny") << "AdvToolButton2" << "historiarodziny.xml";
    QTest::newRow("Biogramy") << "AdvToolButton3" << "biogramy.xml";
}

void TestHistoriaBiogramy::przyciskiOknaGlownego()
{
    QFETCH(QString, przycisk);
    QFETCH(QString, plik);
    NagrywaczKomunikatow nagrywacz;
    const QString plikDanych = FSrodowisko.katalog() + QStringLiteral("/rodzina%1.velmora").arg(plik.size());
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\n"));
    TFormMainStart glowne(QStringList{plikDanych});
    glowne.show();
    QVERIFY(QTest::qWaitForWindowActive(&glowne));
    QCOMPARE(PlikDanych, plikDanych);
    TFormHistoria historia;
    TFormBigramy biogramy;
    historia.UstawPartnerow(FModul, nullptr, &FEdytor);
    biogramy.UstawPartnerow(FModul, nullptr, &FEdytor);
    glowne.UstawPartnerow({.HistoriaRodziny = &historia, .Biogramy = &biogramy});

    TFormListy *pokazane = nullptr;
    NaOknie<TFormListy>([&](TFormListy *okno) {
        pokazane = okno;
        Kliknij(okno->PrzyciskZamknij);
    });
    auto *b = glowne.findChild<QToolButton *>(przycisk);
    QVERIFY(b);
    Kliknij(b);
    QVERIFY(pokazane);
    QCOMPARE(pokazane->Uklad().Sekcja->NazwaPliku, plik);
    QCOMPARE(pokazane->Katalog, KatalogDanych);
    QVERIFY(QFileInfo::exists(KatalogDanych + plik));
    QCOMPARE(nagrywacz.komunikaty, QStringList());
}

void TestHistoriaBiogramy::bezEdytora_data()
{
    QTest::addColumn<bool>("historia");
    QTest::addColumn<QString>("droga");  // how the person asks for the document
    QTest::newRow("rozdział, przycisk") << true << "przycisk";
    QTest::newRow("rozdział, menu") << true << "menu";
    QTest::newRow("nowy rozdział z przejściem") << true << "przejscie";
    QTest::newRow("biogram, przycisk") << false << "przycisk";
    QTest::newRow("biogram, Enter") << false << "Enter";
}

void TestHistoriaBiogramy::bezEdytora()
{
    // A window used before it was handed the document window's opener says
    // why it opens no document, never crashes, and leaves the entries and
    // their documents as they were.
    QFETCH(bool, historia);
    QFETCH(QString, droga);
    NagrywaczKomunikatow nagrywacz;
    const QString podfolder = FKatalog + (historia ? QStringLiteral("historia/") : QStringLiteral("biogramy/"));
    QVERIFY(fikstura::ZapiszDokument(podfolder + "opis.rvf", QStringLiteral("Opis")));
    Dialogi dialogi;
    const std::unique_ptr<TFormListyOpisow> okno = OknoOpisow(historia, dialogi, nullptr);
    Otworz(okno.get(), historia ? QList<QStringList>{{"Rozdział", "Tak", "", "opis.rvf"}}
                                : QList<QStringList>{{"Anna", "1910-1990", "Tak", "", "opis.rvf", ""}});
    KliknijWiersz(okno.get(), 0);
    const WierszListy przed = okno->Lista().Wiersz(0);
    QCOMPARE(przed.Ikona, IkonaSzczegoly);

    bool edytorBylo = false;
    NaOknieGdyPokaze<TFormEdytorHTML2>([](TFormEdytorHTML2 *) {}, &edytorBylo, 300);
    if (droga == QLatin1String("przycisk")) {
        Kliknij(okno->SpeedButtonPodglad);
    } else if (droga == QLatin1String("menu")) {
        QVERIFY(WybierzZPopup(okno.get(), okno->MOpis));
    } else if (droga == QLatin1String("Enter")) {
        Klawisz(Qt::Key_Return);
    } else {
        NaOknie<TFormEdycjaHistoriaRodziny>([](TFormEdycjaHistoriaRodziny *d) {
            Aktywne(d);
            PiszZnaki(QApplication::focusWidget(), QStringLiteral("Nowy"));
            Kliknij(d->SpeedButtonPodglad);  // "Przejdź do szczegółowego opisu"
        });
        Klawisz(Qt::Key_Insert);
    }
    QTest::qWait(400);
    QVERIFY(!edytorBylo);
    QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Nie można otworzyć szczegółowego opisu: okno listy "
                                                              "nie zostało połączone z edytorem dokumentów.")});

    // The chapter added on the way keeps its row, without a document.
    const int stary = droga == QLatin1String("przejscie") ? 1 : 0;
    QCOMPARE(okno->Lista().LiczbaWierszy(), stary + 1);
    if (stary) {
        QCOMPARE(okno->Lista().Tekst(0, KolumnyHistoriiRodziny::KolNazwa), QStringLiteral("Nowy"));
        QCOMPARE(okno->Lista().Tekst(0, KolumnyHistoriiRodziny::KolNazwaPliku), QString());
        QCOMPARE(okno->Lista().Ikona(0), IkonaBrak);
    }
    QCOMPARE(okno->Lista().Wiersz(stary).Teksty.mid(1), przed.Teksty.mid(1));  // after "LP"
    QCOMPARE(okno->Lista().Ikona(stary), IkonaSzczegoly);
    QCOMPARE(PlikiFolderu(podfolder), QStringList{"opis.rvf"});
    QCOMPARE(TekstDokumentu(podfolder + "opis.rvf"), QStringLiteral("Opis"));
    okno->close();
    QCOMPARE(nagrywacz.komunikaty.size(), 1);
}

void TestHistoriaBiogramy::dokumentNieDoOdczytu_data()
{
    QTest::addColumn<bool>("historia");
    QTest::addColumn<bool>("potok");  // else a folder
    QTest::addColumn<QString>("powod");
    QTest::newRow("rozdział, potok") << true << true << "to nie jest zwykły plik";
    QTest::newRow("rozdział, folder") << true << false << "to jest folder, nie plik";
    QTest::newRow("biogram, potok") << false << true << "to nie jest zwykły plik";
    QTest::newRow("biogram, folder") << false << false << "to jest folder, nie plik";
}

void TestHistoriaBiogramy::dokumentNieDoOdczytu()
{
    // An entry's document that is a named pipe or a folder: the document
    // window opens at once, empty, and says which file and why; a save is
    // refused; the entry keeps the document's name and what stands there
    // stays.
    QFETCH(bool, historia);
    QFETCH(bool, potok);
    QFETCH(QString, powod);
    NagrywaczKomunikatow nagrywacz;
    const QString dokument = FKatalog + (historia ? QStringLiteral("historia/") : QStringLiteral("biogramy/"))
        + QStringLiteral("opis.rvf");
    if (potok)
        QCOMPARE(::mkfifo(QFile::encodeName(dokument).constData(), 0644), 0);
    else
        QVERIFY(QDir().mkpath(dokument));
    Dialogi dialogi;
    const std::unique_ptr<TFormListyOpisow> okno = OknoOpisow(historia, dialogi, &FEdytor);
    Otworz(okno.get(), historia ? QList<QStringList>{{"Rozdział", "Tak", "", "opis.rvf"}}
                                : QList<QStringList>{{"Anna", "1910-1990", "Tak", "", "opis.rvf", ""}});
    KliknijWiersz(okno.get(), 0);
    const WierszListy przed = okno->Lista().Wiersz(0);

    Straznik straznik("dokument, który nie jest zwykłym plikiem", 60);
    bool edytorBylo = false;
    NaOknieGdyPokaze<TFormEdytorHTML2>(
        [&](TFormEdytorHTML2 *e) {
            Aktywne(e);
            QCOMPARE(e->SciezkaDokumentu, dokument);
            QCOMPARE(e->RichViewEdit1->toPlainText(), QString());
            QVERIFY(QTest::qWaitFor([e] { return QApplication::focusWidget() == e->RichViewEdit1; }));
            PiszZnaki(QApplication::focusWidget(), QStringLiteral("Nowy opis"));
            QCOMPARE(e->RichViewEdit1->toPlainText(), QStringLiteral("Nowy opis"));
            nagrywacz.odpowiedzi = {Odpowiedz::Tak,   // replace the file that could not be read
                                    Odpowiedz::Nie};  // close without saving
            Kliknij(e->ButtonZapisz);
            Kliknij(e->ButtonZamknij);
        },
        &edytorBylo);
    Kliknij(okno->SpeedButtonPodglad);
    QVERIFY(edytorBylo);
    QCOMPARE(nagrywacz.komunikaty.size(), 2);
    QCOMPARE(nagrywacz.komunikaty.at(0),
             QStringLiteral("Nie można odczytać pliku: ") + dokument + QStringLiteral(" (") + powod + QLatin1Char(')'));
    QVERIFY2(nagrywacz.komunikaty.at(1).startsWith(QStringLiteral("Nie można zapisać pliku: ") + dokument),
             qPrintable(nagrywacz.komunikaty.at(1)));

    QCOMPARE(okno->Lista().Wiersz(0).Teksty, przed.Teksty);
    QCOMPARE(okno->Lista().Ikona(0), przed.Ikona);
    QCOMPARE(PlikiFolderu(QFileInfo(dokument).path()), QStringList());
    struct stat opis;
    QCOMPARE(::lstat(QFile::encodeName(dokument).constData(), &opis), 0);
    QVERIFY(potok ? S_ISFIFO(opis.st_mode) : S_ISDIR(opis.st_mode));
    okno->close();
}

QTEST_MAIN(TestHistoriaBiogramy)
#include "test_historia_biogramy.moc"
