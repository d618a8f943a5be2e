// The curiosities and calendar windows with their entry dialogs, and the
// main window's buttons that open them and the links window.

#include "app/StartUnit.h"
#include "sections/CiekawostaEdycja.h"
#include "sections/CiekawostkiForm.h"
#include "sections/KalendariumEdycja.h"
#include "sections/KalendariumForm.h"
#include "sections/LinkiEdycja.h"
#include "sections/LinkiForm.h"
#include "shared_ui/Daneogolne.h"
#include "store/XMLModule.h"
#include "wspolne/Listy.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Okna.h"
#include "wspolne/Srodowisko.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

// A section window with its own entry dialog, both owned here.
struct Okno
{
    // Declared before okno, so it is destroyed after it, because members go in reverse order of
    // declaration; okno was handed this dialog through UstawPartnerow and must not outlive it.
    std::unique_ptr<QDialog> dialog;
    std::unique_ptr<TFormListy> okno;
};

// Any section name other than "ciekawostki" builds the calendar pair, so a misspelt name in a data
// row tests the calendar window.
Okno Utworz(const QString &sekcja, TFormXML &modul)
{
    Okno o;
    if (sekcja == QLatin1String("ciekawostki")) {
        auto *d = new TFormEdycjaCiekawostki;
        // The raw dialog pointer is put into the owning unique_ptr right away, before the window
        // is given it.
        o.dialog.reset(d);
        auto okno = std::make_unique<TFormCiekawostki>();
        // Links the new window to the shared XML module and to its dialog. The dialog stays alive
        // because the returned Okno owns it.
        okno->UstawPartnerow(modul, d);
        o.okno = std::move(okno);
    } else {
        auto *d = new TFormEdycjaKalendarium;
        o.dialog.reset(d);
        auto okno = std::make_unique<TFormKalendarium>();
        okno->UstawPartnerow(modul, d);
        o.okno = std::move(okno);
    }
    return o;
}

}  // namespace

class TestCiekawostkiKalendarium : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void nowaPozycja_data();
    void nowaPozycja();
    void pustaNazwa_data();
    void pustaNazwa();
    void klawiszTabWydarzenia();
    void przesuwanie_data();
    void przesuwanie();
    void numeracjaPoWczytaniu_data();
    void numeracjaPoWczytaniu();
    void przyciskiOknaGlownego_data();
    void przyciskiOknaGlownego();

private:
    // Writes the section's list file with the names given (and the stored
    // LP values, when given) and shows the window on it.
    void Otworz(TFormListy *okno, const QStringList &nazwy, const QStringList &lp = {});

    // Supplies the base directory that init creates numbered data directories under.
    SrodowiskoTestowe FSrodowisko;
    QString FKatalog;
    // The same module object is shared by every window built in every test.
    TFormXML FModul;  // handed to the windows
};

void TestCiekawostkiKalendarium::init()
{
    // Qt calls init before every test function and before every data row, so the static counter
    // gives each run its own directory: dane1/, dane2/ and so on. Files left by one row are then
    // never read by the next.
    static int numer = 0;
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane%1/").arg(++numer);
    QVERIFY(QDir().mkpath(FKatalog));
}

void TestCiekawostkiKalendarium::Otworz(TFormListy *okno, const QStringList &nazwy, const QStringList &lp)
{
    // The root element is named after the section's Rodzaj. For example, Rodzaj "Kalendarium" with
    // names {"x"} and no lp gives <Kalendarium><Items><Item LP="1"
    // Nazwa="x"/></Items></Kalendarium>.
    const QByteArray rodzaj = okno->Uklad().Sekcja->Rodzaj.toUtf8();
    QByteArray xml = "<" + rodzaj + "><Items>";
    // When lp is given it needs at least as many entries as nazwy. When it is empty, the items are
    // numbered from 1.
    for (int i = 0; i < nazwy.size(); ++i)
        xml += "<Item LP=\"" + (lp.isEmpty() ? QByteArray::number(i + 1) : lp.at(i).toUtf8()) + "\" Nazwa=\""
            + nazwy.at(i).toUtf8() + "\"/>";
    xml += "</Items></" + rodzaj + ">";
    // The file is written under the section's own file name before the window is pointed at the
    // directory. The row count checked afterwards confirms that every item was loaded.
    QVERIFY(ZapiszPlik(FKatalog + okno->Uklad().Sekcja->NazwaPliku, xml));
    okno->UstawKatalog(FKatalog);
    okno->show();
    QCOMPARE(okno->Lista().LiczbaWierszy(), nazwy.size());
}

// A new entry written in the section's dialog, then edited: the dialog's
// titles and empty fields, the row the list gets, the "Publikuj" column,
// the change and the file written.
void TestCiekawostkiKalendarium::nowaPozycja_data()
{
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QStringList>("istniejace");  // the entries already in the list
    QTest::addColumn<QString>("tytul");           // the window's; the dialog's before " [Nowa pozycja]"
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("tresc");
    QTest::addColumn<QStringList>("daty");        // one new entry each, in order; none: the dialog has no date
    QTest::addColumn<QStringList>("dodany");      // the first new entry's texts
    QTest::addColumn<int>("kolumnaPublikuj");     // the column showing "Tak"
    QTest::addColumn<QString>("nowaData");        // typed when editing; empty: the mark is taken off instead
    QTest::addColumn<QStringList>("poprawiony");
    QTest::addColumn<QByteArray>("plik");         // how the file begins after editing; empty: not looked at

    QTest::newRow("ciekawostka") << "ciekawostki" << QStringList{"Herb"} << "Velmora [ Ciekawostki ]"
                                 << "Ciekawostki" << "Dziadek i żubr" << "Raz\nDwa" << QStringList{}
                                 << QStringList{"2", "Dziadek i żubr", "Tak", "Raz\r\nDwa"} << 3 << ""
                                 << QStringList{"2", "Dziadek i żubr", "", "Raz\r\nDwa"} << QByteArray();
    QTest::newRow("wydarzenie") << "kalendarium" << QStringList{} << "Velmora [ Kalendarium ]" << "Kalendarium"
                                << "Przeprowadzka" << "Do Gdańska" << QStringList{"lata 70. XX wieku", ""}
                                << QStringList{"1", "Przeprowadzka", "lata 70. XX wieku", "Tak", "Do Gdańska"}
                                << 4 << "1975"
                                << QStringList{"1", "Przeprowadzka", "1975", "Tak", "Do Gdańska"}
                                << QByteArray("<Kalendarium><Items><Item LP=\"1\" Nazwa=\"Przeprowadzka\" "
                                              "Data=\"1975\" Publikacja=\"Tak\" Tresc=\"Do Gdańska\"/>");
}

void TestCiekawostkiKalendarium::nowaPozycja()
{
    QFETCH(QString, sekcja);
    QFETCH(QStringList, istniejace);
    QFETCH(QString, tytul);
    QFETCH(QString, dialog);
    QFETCH(QString, nazwa);
    QFETCH(QString, tresc);
    QFETCH(QStringList, daty);
    QFETCH(QStringList, dodany);
    QFETCH(int, kolumnaPublikuj);
    QFETCH(QString, nowaData);
    QFETCH(QStringList, poprawiony);
    QFETCH(QByteArray, plik);

    // Records the messages shown during the test, and the test requires that none appear.
    NagrywaczKomunikatow nagrywacz;
    Okno o = Utworz(sekcja, FModul);
    TFormListy *okno = o.okno.get();
    Otworz(okno, istniejace);
    QCOMPARE(okno->windowTitle(), tytul);
    const auto pole = [](QDialog *d, const char *obiekt) { return d->findChild<QWidget *>(QLatin1String(obiekt)); };
    // The new entry goes after the existing ones, so its row index equals their count. For
    // example, one existing "Herb" puts it at row 1 with LP "2".
    const int wiersz = int(istniejace.size());
    // A section without a date field still needs one pass. The loop then runs once with an empty
    // date that is never typed.
    const QStringList wpisywane = daty.isEmpty() ? QStringList{QString()} : daty;
    for (const QString &data : wpisywane) {
        // The handler is registered before MDodajClick so that it acts on the dialog that call
        // shows. It checks that the fields start empty, fills them, and saves with Button2.
        NaOknie<QDialog>([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), dialog + QStringLiteral(" [Nowa pozycja]"));
            auto *temat = qobject_cast<QLineEdit *>(pole(d, "AktTemat"));
            auto *memo = qobject_cast<QPlainTextEdit *>(pole(d, "MemoTresc"));
            auto *archiwum = qobject_cast<QCheckBox *>(pole(d, "CheckBoxArchiwum"));
            auto *dataPole = qobject_cast<QLineEdit *>(pole(d, "EditData"));
            QVERIFY(temat && memo && archiwum);
            // Only the calendar dialog has an EditData field, and the data row's date list says
            // which kind is under test.
            QCOMPARE(dataPole != nullptr, !daty.isEmpty());
            QVERIFY(temat->text().isEmpty());
            QVERIFY(memo->toPlainText().isEmpty());
            QVERIFY(!archiwum->isChecked());
            temat->setText(nazwa);
            if (dataPole) {
                QVERIFY(dataPole->text().isEmpty());
                dataPole->setText(data);
            }
            memo->setPlainText(tresc);
            archiwum->setChecked(true);
            qobject_cast<QPushButton *>(pole(d, "Button2"))->click();
        });
        okno->ZaznaczWiersz(-1);
        okno->MDodajClick();
    }
    // Text typed as "Raz\nDwa" comes back in the row as "Raz\r\nDwa", as the curiosity row
    // expects.
    QCOMPARE(okno->Lista().Wiersz(wiersz).Teksty, dodany);
    if (!daty.isEmpty())
        QCOMPARE(Kolumna(okno->Lista(), KolumnyKalendarium::KolData), daty);
    // The "Tak" column is 3 for curiosities and 4 for the calendar, where the date column comes
    // before it.
    QCOMPARE(okno->Model()->index(wiersz, kolumnaPublikuj).data().toString(), QStringLiteral("Tak"));

    // Selecting the new row first makes the edit dialog open on it, with the " [Edycja]" title and
    // the saved texts.
    okno->ZaznaczWiersz(wiersz);
    NaOknie<QDialog>([&](QDialog *d) {
        QCOMPARE(d->windowTitle(), dialog + QStringLiteral(" [Edycja]"));
        QCOMPARE(qobject_cast<QPlainTextEdit *>(pole(d, "MemoTresc"))->toPlainText(), tresc);
        auto *archiwum = qobject_cast<QCheckBox *>(pole(d, "CheckBoxArchiwum"));
        QVERIFY(archiwum->isChecked());
        // Only the calendar dialog has a date field. It must show the first date entered and then
        // takes the new one, e.g. "lata 70. XX wieku" becomes "1975".
        if (auto *dataPole = qobject_cast<QLineEdit *>(pole(d, "EditData"))) {
            QCOMPARE(dataPole->text(), daty.first());
            dataPole->setText(nowaData);
        }
        // The curiosity row has no date to change, so it unticks the box instead, which empties
        // the "Tak" cell in the expected row.
        if (nowaData.isEmpty())
            archiwum->setChecked(false);
        qobject_cast<QPushButton *>(pole(d, "Button2"))->click();
    });
    okno->MEdytujClick();
    QCOMPARE(okno->Lista().Wiersz(wiersz).Teksty, poprawiony);
    // The file is read only after the window is closed, and the messages are checked at that point
    // too.
    okno->close();
    QVERIFY(nagrywacz.komunikaty.isEmpty());
    if (!plik.isEmpty())
        QVERIFY(CzytajPlik(FKatalog + okno->Uklad().Sekcja->NazwaPliku).startsWith(plik));
}

void TestCiekawostkiKalendarium::pustaNazwa_data()
{
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QString>("nazwa");
    for (const char *sekcja : {"ciekawostki", "kalendarium"}) {
        // An empty name must be refused with a message, and the dialog must stay open.
        QTest::addRow("%s: pusta", sekcja) << QString::fromLatin1(sekcja) << QString();
        // Blanks are content: the name is not trimmed.
        QTest::addRow("%s: sama spacja", sekcja) << QString::fromLatin1(sekcja) << QStringLiteral(" ");
    }
}

void TestCiekawostkiKalendarium::pustaNazwa()
{
    QFETCH(QString, sekcja);
    QFETCH(QString, nazwa);
    NagrywaczKomunikatow nagrywacz;
    Okno o = Utworz(sekcja, FModul);
    QDialog *d = o.dialog.get();
    auto *temat = d->findChild<QLineEdit *>(QStringLiteral("AktTemat"));
    auto *tresc = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoTresc"));
    auto *zapisz = d->findChild<QPushButton *>(QStringLiteral("Button2"));
    QVERIFY(temat && tresc && zapisz);
    d->show();
    // Showing the dialog puts focus on the name field.
    QCOMPARE(d->focusWidget(), temat);
    temat->setText(nazwa);
    // Focus is moved away first, so that the refusal can be seen returning it to the name field.
    tresc->setFocus();
    zapisz->click();
    if (nazwa.isEmpty()) {
        // Exactly one message is expected, naming the field.
        QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Wypełnij pole [Nazwa]!")});
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), temat);
        // The refused dialog is still open, so it is closed here.
        d->reject();
    } else {
        QVERIFY(nagrywacz.komunikaty.isEmpty());
        QVERIFY(!d->isVisible());
        // A name of one space is accepted as is, and the dialog closes with Accepted.
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }
}

void TestCiekawostkiKalendarium::klawiszTabWydarzenia()
{
    TFormEdycjaKalendarium d;
    d.show();
    // The expected Tab order through the calendar dialog: name, date, content, archive box.
    QWidget *kolejne[] = {d.AktTemat, d.EditData, d.MemoTresc, d.CheckBoxArchiwum};
    QCOMPARE(d.focusWidget(), kolejne[0]);
    // Three Tab presses starting from the name field, each of which must land on the next widget
    // in the list.
    for (int i = 1; i < 4; ++i) {
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        QCOMPARE(d.focusWidget(), kolejne[i]);
    }
    d.reject();
}

void TestCiekawostkiKalendarium::przesuwanie_data()
{
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<bool>("wGore");
    QTest::addColumn<QStringList>("po");
    QTest::addColumn<int>("zaznaczony");
    for (const char *sekcja : {"ciekawostki", "kalendarium"}) {
        const QString s = QLatin1String(sekcja);
        // The up button is disabled on the first row and the down button on the last. Clicking
        // them changes nothing, so the order and the selection stay as they were.
        QTest::addRow("%s: pierwszy w gore", sekcja) << s << 0 << true << QStringList{"a", "b", "c"} << 0;
        // Moving "b" up swaps it with "a", and the selection follows it to row 0.
        QTest::addRow("%s: drugi w gore", sekcja) << s << 1 << true << QStringList{"b", "a", "c"} << 0;
        QTest::addRow("%s: ostatni w dol", sekcja) << s << 2 << false << QStringList{"a", "b", "c"} << 2;
        QTest::addRow("%s: przedostatni w dol", sekcja) << s << 1 << false << QStringList{"a", "c", "b"} << 2;
    }
}

void TestCiekawostkiKalendarium::przesuwanie()
{
    QFETCH(QString, sekcja);
    QFETCH(int, wiersz);
    QFETCH(bool, wGore);
    QFETCH(QStringList, po);
    QFETCH(int, zaznaczony);
    Okno o = Utworz(sekcja, FModul);
    TFormListy *okno = o.okno.get();
    // Stored numbers out of order: a move renumbers.
    Otworz(okno, {"a", "b", "c"}, {"7", "8", "9"});
    // Straight after loading, no row is selected, so both move buttons are disabled.
    QVERIFY(!okno->SpeedButtonGora->isEnabled());
    QVERIFY(!okno->SpeedButtonDol->isEnabled());

    okno->ZaznaczWiersz(wiersz);
    // With three rows, up is enabled only below row 0 and down only above row 2.
    QCOMPARE(okno->SpeedButtonGora->isEnabled(), wiersz > 0);
    QCOMPARE(okno->SpeedButtonDol->isEnabled(), wiersz < 2);
    (wGore ? okno->SpeedButtonGora : okno->SpeedButtonDol)->click();
    QCOMPARE(Kolumna(okno->Lista(), okno->Uklad().Sekcja->KolumnaNazwy), po);
    QCOMPARE(okno->ZaznaczonyWiersz(), zaznaczony);
    QCOMPARE(okno->SpeedButtonGora->isEnabled(), zaznaczony > 0);
    QCOMPARE(okno->SpeedButtonDol->isEnabled(), zaznaczony < 2);
    // The order differs from the loaded one only when a move took place.
    const bool przesunieto = po != QStringList{"a", "b", "c"};
    // The calendar renumbers LP to 1, 2, 3 on load, so the stored 7, 8, 9 never show there.
    // Curiosities keep the stored numbers until a move renumbers them.
    if (przesunieto || sekcja == QLatin1String("kalendarium"))
        QCOMPARE(Kolumna(okno->Lista(), KolLP), (QStringList{"1", "2", "3"}));
    else
        QCOMPARE(Kolumna(okno->Lista(), KolLP), (QStringList{"7", "8", "9"}));
    okno->close();
}

void TestCiekawostkiKalendarium::numeracjaPoWczytaniu_data()
{
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QStringList>("lp");
    QTest::addColumn<bool>("wiele");
    // Curiosities keep the stored order 3, 1, 2 and allow extended selection. The calendar
    // renumbers and does not allow it.
    QTest::newRow("ciekawostki pokazuja zapisane") << "ciekawostki" << QStringList{"3", "1", "2"} << true;
    QTest::newRow("kalendarium numeruje") << "kalendarium" << QStringList{"1", "2", "3"} << false;
}

void TestCiekawostkiKalendarium::numeracjaPoWczytaniu()
{
    QFETCH(QString, sekcja);
    QFETCH(QStringList, lp);
    QFETCH(bool, wiele);
    NagrywaczKomunikatow nagrywacz;
    Okno o = Utworz(sekcja, FModul);
    TFormListy *okno = o.okno.get();
    Otworz(okno, {"a", "b", "c"}, {"3", "1", "2"});
    QCOMPARE(Kolumna(okno->Lista(), KolLP), lp);
    QCOMPARE(okno->TabelaWpisow->selectionMode() == QAbstractItemView::ExtendedSelection, wiele);
    // A header click never sorts.
    okno->TabelaWpisowColumnClick(2);
    QCOMPARE(Kolumna(okno->Lista(), okno->Uklad().Sekcja->KolumnaNazwy), (QStringList{"a", "b", "c"}));
    okno->close();
    // The first item "a" is saved with the LP the window showed: "3" for curiosities and "1" for
    // the calendar.
    QVERIFY(CzytajPlik(FKatalog + okno->Uklad().Sekcja->NazwaPliku).contains("<Item LP=\"" + lp.first().toUtf8()
                                                                              + "\" Nazwa=\"a\""));
}

void TestCiekawostkiKalendarium::przyciskiOknaGlownego_data()
{
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QByteArray>("pusty");
    // The number is the suffix of the main window's AdvToolButton object name: 4 opens the links,
    // 7 the curiosities and 8 the calendar. The last column is the content expected in the
    // section's file when it is created.
    QTest::newRow("Odsyłacze") << 4 << "odsylacze.xml" << QByteArray("<Odsylacze>\r\n</Odsylacze>\r\n");
    QTest::newRow("Ciekawostki") << 7 << "ciekawostki.xml" << QByteArray("<Ciekawostki>\r\n</Ciekawostki>\r\n");
    QTest::newRow("Kalendarium") << 8 << "kalendarium.xml" << QByteArray("<Kalendarium>\r\n</Kalendarium>\r\n");
}

void TestCiekawostkiKalendarium::przyciskiOknaGlownego()
{
    QFETCH(int, przycisk);
    QFETCH(QString, plik);
    QFETCH(QByteArray, pusty);
    NagrywaczKomunikatow nagrywacz;
    TFormMainStart glowne(QStringList{});
    const QString plikDanych = FKatalog + QStringLiteral("rodzina.velmora");
    // A data file holding only the [Ogolne] header is opened so that the main window has a data
    // directory. KatalogDanych is read after this step.
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\n"));
    glowne.OtworzPlikDanych(plikDanych);
    TFormLinki linki;
    TFormCiekawostki ciekawostki;
    TFormKalendarium kalendarium;
    // No entries are edited here, so the windows get no dialog.
    linki.UstawPartnerow(FModul, nullptr);
    ciekawostki.UstawPartnerow(FModul, nullptr);
    kalendarium.UstawPartnerow(FModul, nullptr);
    glowne.UstawPartnerow({.Odsylacze = &linki, .Ciekawostki = &ciekawostki, .Kalendarium = &kalendarium});

    const QString plikListy = KatalogDanych + plik;
    TFormListy *pokazane = nullptr;
    // Registered before the button click. The section's file must already hold the empty skeleton
    // when its window shows, and the handler then closes the window with its close button.
    NaOknie<TFormListy>([&](TFormListy *okno) {
        pokazane = okno;
        QCOMPARE(CzytajPlik(plikListy), pusty);
        okno->PrzyciskZamknij->click();
    });
    // The button is looked up by object name, so the data row's number picks the window that
    // opens.
    glowne.findChild<QToolButton *>(QStringLiteral("AdvToolButton%1").arg(przycisk))->click();
    QVERIFY(pokazane);
    QCOMPARE(pokazane->Uklad().Sekcja->NazwaPliku, plik);
    // After closing, the file ends with an empty Items element and the root's closing tag.
    // pusty.mid(1, pusty.indexOf('>')) turns "<Ciekawostki>\r\n…" into "Ciekawostki>", which gives
    // "<Items/></Ciekawostki>".
    QVERIFY(CzytajPlik(plikListy).endsWith("<Items/></" + pusty.mid(1, pusty.indexOf('>'))));
}

QTEST_MAIN(TestCiekawostkiKalendarium)
#include "test_ciekawostki_kalendarium.moc"
