// The shared list window: adding, deleting and moving rows, the selection
// they leave, the numbering, the command states and the publication toggle.

#include "sections/EdycjaWpisu.h"
#include "sections/FormListy.h"
#include "shared_ui/KomunikatyOkienne.h"
#include "store/XMLModule.h"
#include "test_edytor_wspolne.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Each column entry maps a model column to a list column. Model column 2 is the "Nazwa" entry over
// list column 1, so the tests read the shown name from Model()->index(r, 2) and the stored one
// from Lista().Tekst(r, KolNazwa). The first entry points at -1 rather than at a list column.
UkladListy UkladProby()
{
    UkladListy u;
    u.Sekcja = &SekcjaCiekawostki();
    u.Tytul = QStringLiteral("Ciekawostki");
    u.Kolumny = {{QString(), -1, 0}, {"LP", 0, 40}, {"Nazwa", 1, -1}, {"Publikuj", 2, 100, Qt::AlignHCenter}};
    u.Przesuwanie = true;
    u.NazwaPrzelacznika = QStringLiteral("Publikuj1");
    return u;
}

// An entry dialog that saves at once, never shown: it answers with a fixed
// name (a null name keeps the one it was given) and notes the name it was
// given.
class DialogProby : public TFormEdycjaWpisu
{
public:
    DialogProby() : TFormEdycjaWpisu(SekcjaCiekawostki(), QStringLiteral("Próba"), nullptr) {}
    // Replaces the modal loop. Button2Click runs the save path at once and exec returns whatever
    // result that left, so opening an entry needs no event loop.
    int exec() override
    {
        Button2Click();
        return result();
    }
    // Each row the window adds through this dialog is named "N", which is why the expected lists
    // in operacje_data hold "N" at the insert position.
    QString nowaNazwa = QStringLiteral("N");
    // Empty until Wypelnij runs; ogromnaWartosc compares it with the whole 20 MB name.
    QString danaNazwa;

protected:
    // Column 1 of the row is the name, in the list's columns.
    void Wypelnij(const QStringList &wiersz) override { danaNazwa = wiersz.at(1); }
    // ogromnaWartosc sets nowaNazwa to a null QString, so column 1 goes back exactly as the window
    // handed it in, 20 MB and all.
    void Zachowaj(QStringList &wiersz) override
    {
        if (!nowaNazwa.isNull())
            wiersz[1] = nowaNazwa;
    }
};

// A list window with a data module and that entry dialog of its own, or
// (`polaczone` false) one shown before anyone handed it its partners.
class OknoProby : public TFormListy
{
public:
    // modul and dialog are built only after the TFormListy base, so they can be handed over in the
    // body but not in the base's initializer. With polaczone false, UstawPartnerow is never
    // called.
    explicit OknoProby(bool polaczone = true) : TFormListy(UkladProby(), nullptr)
    {
        if (polaczone)
            UstawPartnerow(modul, &dialog);
    }
    using TFormListy::DodajWiersz;  // as the family history's import adds a row
    TFormXML modul;
    DialogProby dialog;
};

}  // namespace

// Each slot is a test, and a slot ending in _data supplies the rows its namesake is run with, once
// per row.
class TestOknoListy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void operacje_data();
    void operacje();
    void przelacznikPublikacji();
    void edycjaZostawiaLpIObiekt();
    void pierwszaStrzalkaZaznacza_data();
    void pierwszaStrzalkaZaznacza();
    void ogromnaWartosc();
    void zapisNieudany_enterZostawiaOkno();
    void bezPartnerow();

private:
    void Otworz(const QStringList &nazwy);
    QStringList Nazwy() const;

    // Its katalog() is the folder each test writes ciekawostki.xml into and points the window at.
    SrodowiskoTestowe FSrodowisko;
    // Replaced by a fresh, connected window before each test and deleted after it, so no rows or
    // selection carry over.
    OknoProby *FOkno = nullptr;
};

void TestOknoListy::init()
{
    FOkno = new OknoProby;
}

void TestOknoListy::cleanup()
{
    // cleanup runs after each test function, a failed one too, so the window is always freed.
    delete FOkno;
    FOkno = nullptr;
}

void TestOknoListy::Otworz(const QStringList &nazwy)
{
    // Writes LP 1..n in order. Names go into the attribute unescaped, so they must hold no quote,
    // ampersand or angle bracket.
    QByteArray xml = "<Ciekawostki><Items>";
    for (int i = 0; i < nazwy.size(); ++i)
        xml += "<Item LP=\"" + QByteArray::number(i + 1) + "\" Nazwa=\"" + nazwy.at(i).toUtf8() + "\"/>";
    xml += "</Items></Ciekawostki>";
    QFile f(FSrodowisko.katalog() + QStringLiteral("/ciekawostki.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    // The window gets the folder with a trailing slash and finds ciekawostki.xml in it. By the
    // time show returns, the rows must be loaded, as the count check requires.
    FOkno->UstawKatalog(FSrodowisko.katalog() + QStringLiteral("/"));
    FOkno->show();
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), nazwy.size());
}

// Reads the stored names from the list, not the model, so shortened display text never affects the
// comparison.
QStringList TestOknoListy::Nazwy() const
{
    QStringList nazwy;
    for (int w = 0; w < FOkno->Lista().LiczbaWierszy(); ++w)
        nazwy.append(FOkno->Lista().Tekst(w, KolumnyCiekawostek::KolNazwa));
    return nazwy;
}

// In each row the command acts on the rows in zaznaczone, and then the list, the single remaining
// selection and both move buttons are checked. "dodaj nad pierwszym z dwoch" selects 2 and then 1,
// yet the new row lands above row 1, the upper one.
void TestOknoListy::operacje_data()
{
    QTest::addColumn<QStringList>("przed");
    QTest::addColumn<QList<int>>("zaznaczone");
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<QStringList>("po");
    QTest::addColumn<int>("zaznaczony");   // the selected row afterwards, -1 none
    QTest::addColumn<bool>("gora");        // move buttons enabled afterwards
    QTest::addColumn<bool>("dol");

    const QStringList abc{"a", "b", "c"};
    QTest::newRow("dodaj bez zaznaczenia") << QStringList{"a", "b"} << QList<int>{} << "dodaj"
                                           << QStringList{"a", "b", "N"} << 2 << true << false;
    QTest::newRow("dodaj nad zaznaczonym") << abc << QList<int>{1} << "dodaj" << QStringList{"a", "N", "b", "c"} << 1
                                           << true << true;
    QTest::newRow("dodaj nad pierwszym z dwoch") << abc << QList<int>{2, 1} << "dodaj"
                                                 << QStringList{"a", "N", "b", "c"} << 1 << true << true;
    QTest::newRow("dodaj do pustej") << QStringList{} << QList<int>{} << "dodaj" << QStringList{"N"} << 0 << false
                                     << false;
    // After a delete the selection goes to the row above, or stays on row 0: deleting row 1 of a,
    // b, c leaves a selected, and deleting row 2 leaves b.
    QTest::newRow("usun pierwszy") << abc << QList<int>{0} << "usun" << QStringList{"b", "c"} << 0 << false << true;
    QTest::newRow("usun srodkowy") << abc << QList<int>{1} << "usun" << QStringList{"a", "c"} << 0 << false << true;
    QTest::newRow("usun ostatni") << abc << QList<int>{2} << "usun" << QStringList{"a", "b"} << 1 << true << false;
    // Deleting the last remaining row leaves nothing to select, so the result is -1 and a disabled
    // delete button.
    QTest::newRow("usun jedyny") << QStringList{"a"} << QList<int>{0} << "usun" << QStringList{} << -1 << false
                                 << false;
    // With rows 1 and 2 selected, only b, the upper one, is deleted and asked about.
    QTest::newRow("usun gorny z dwoch") << abc << QList<int>{1, 2} << "usun" << QStringList{"a", "c"} << 0 << false
                                        << true;
    // With nothing selected the list is untouched, and no question is checked, since that check
    // needs a selected row.
    QTest::newRow("usun bez zaznaczenia") << abc << QList<int>{} << "usun" << abc << -1 << false << false;
    QTest::newRow("w gore") << abc << QList<int>{1} << "gora" << QStringList{"b", "a", "c"} << 0 << false << true;
    QTest::newRow("w gore pierwszy") << abc << QList<int>{0} << "gora" << abc << 0 << false << true;
    QTest::newRow("w dol") << abc << QList<int>{1} << "dol" << QStringList{"a", "c", "b"} << 2 << true << false;
    QTest::newRow("w dol ostatni") << abc << QList<int>{2} << "dol" << abc << 2 << true << false;
    // Both move buttons are off with two rows selected, so the slot is called directly. It moves
    // a, the upper selected row, down past b and leaves only its new row 1 selected.
    QTest::newRow("dwa zaznaczone bez przesuwania") << abc << QList<int>{0, 1} << "dol" << QStringList{"b", "a", "c"}
                                                    << 1 << true << true;
}

void TestOknoListy::operacje()
{
    QFETCH(QStringList, przed);
    QFETCH(QList<int>, zaznaczone);
    QFETCH(QString, polecenie);
    QFETCH(QStringList, po);
    QFETCH(int, zaznaczony);
    QFETCH(bool, gora);
    QFETCH(bool, dol);

    NagrywaczKomunikatow nagrywacz;
    // The recorder answers the window's yes/no question with yes, so a delete goes through.
    nagrywacz.odpowiedziOkna = {true};
    Otworz(przed);
    QItemSelectionModel *sel = FOkno->TabelaWpisow->selectionModel();
    // Select adds to what is already selected and Rows widens the index to its whole row, so two
    // entries give a two-row selection.
    for (int w : zaznaczone)
        sel->select(FOkno->Model()->index(w, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (zaznaczone.size() == 2)
        QVERIFY(!FOkno->SpeedButtonGora->isEnabled() && !FOkno->SpeedButtonDol->isEnabled());

    // Adding and deleting go through click(), which does nothing on a disabled button. The moves
    // call the slots, so the two-row case runs while the move buttons are off.
    if (polecenie == QLatin1String("dodaj"))
        FOkno->SpeedButton1->click();
    else if (polecenie == QLatin1String("usun"))
        FOkno->SpeedButtonUsun->click();
    else if (polecenie == QLatin1String("gora"))
        FOkno->SpeedButtonGoraClick();
    else
        FOkno->SpeedButtonDolClick();

    QCOMPARE(Nazwy(), po);
    // Column 0 must read 1..n after every command, since each add, delete or move renumbers LP.
    for (int w = 0; w < FOkno->Lista().LiczbaWierszy(); ++w)
        QCOMPARE(FOkno->Lista().Tekst(w, 0), QString::number(w + 1));
    QCOMPARE(FOkno->ZaznaczonyWiersz(), zaznaczony);
    if (zaznaczony >= 0)
        QCOMPARE(FOkno->ZaznaczoneWiersze().size(), 1);
    QCOMPARE(FOkno->SpeedButtonGora->isEnabled(), gora);
    QCOMPARE(FOkno->SpeedButtonDol->isEnabled(), dol);
    QCOMPARE(FOkno->SpeedButtonUsun->isEnabled(), zaznaczony >= 0);
    // The question names the first row in zaznaczone as given, e.g. "Czy usunąć? [b]" for rows {1,
    // 2} of a, b, c.
    if (polecenie == QLatin1String("usun") && !zaznaczone.isEmpty())
        QCOMPARE(nagrywacz.pytania, QStringList{QStringLiteral("Czy usunąć? [") + przed.at(zaznaczone.first()) + "]"});
    FOkno->close();
}

void TestOknoListy::przelacznikPublikacji()
{
    Otworz({"a"});
    // A lowercase "tak" set straight into Publikuj is not taken as published: the action still
    // offers "Dodaj do publikacji", and triggering it writes "Tak".
    FOkno->Model()->UstawTekst(0, 2, QStringLiteral("tak"));
    FOkno->ZaznaczWiersz(0);
    QCOMPARE(FOkno->MPrzelacznik->text(), QStringLiteral("Dodaj do publikacji"));
    FOkno->MPrzelacznik->trigger();
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyCiekawostek::KolPublikuj), QStringLiteral("Tak"));
    QCOMPARE(FOkno->MPrzelacznik->text(), QStringLiteral("Usuń z publikacji"));
    FOkno->MPrzelacznik->trigger();
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyCiekawostek::KolPublikuj), QString());
    FOkno->ZaznaczWiersz(-1);
    // Without a selection the action is disabled, and calling PrzelaczPublikacje directly changes
    // nothing either.
    QVERIFY(!FOkno->MPrzelacznik->isEnabled());
    FOkno->PrzelaczPublikacje();
    QCOMPARE(FOkno->Lista().Tekst(0, KolumnyCiekawostek::KolPublikuj), QString());
    FOkno->close();
}

void TestOknoListy::edycjaZostawiaLpIObiekt()
{
    Otworz({"a", "b"});
    // LP 7 breaks the 1, 2 sequence. The checks after the edit show that editing keeps LP as it
    // was instead of renumbering.
    FOkno->Model()->UstawTekst(1, 0, QStringLiteral("7"));
    FOkno->ZaznaczWiersz(1);
    FOkno->dialog.nowaNazwa = QStringLiteral("B");
    // Return on the table edits the selected row, and the dialog renames it to "B".
    QTest::keyClick(FOkno->TabelaWpisow, Qt::Key_Return);
    QCOMPARE(Nazwy(), (QStringList{"a", "B"}));
    QCOMPARE(FOkno->Lista().Tekst(1, 0), QStringLiteral("7"));
    QVERIFY(FOkno->Lista().Galeria(1));
    FOkno->close();
}

void TestOknoListy::pierwszaStrzalkaZaznacza_data()
{
    QTest::addColumn<QStringList>("wpisy");
    QTest::addColumn<int>("ramka");  // the row with the focus frame and no selection, -1 none
    QTest::addColumn<QList<int>>("klawisze");
    QTest::addColumn<int>("zaznaczony");

    const QStringList abc{"a", "b", "c"};
    // With one row and no current index, Down has nowhere to move, yet it selects row 0.
    QTest::newRow("jedyny wiersz") << QStringList{"a"} << -1 << QList<int>{Qt::Key_Down} << 0;
    // With the frame on the last row, Down cannot move, so it selects row 2 where it stands.
    QTest::newRow("ramka na ostatnim") << abc << 2 << QList<int>{Qt::Key_Down} << 2;
    QTest::newRow("ramka na pierwszym, w gore") << abc << 0 << QList<int>{Qt::Key_Up} << 0;
    // The first Down selects row 0 under the frame, and the next two move to rows 1 and 2.
    QTest::newRow("potem strzalki przesuwaja") << abc << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                                               << 2;
    QTest::newRow("pusta lista") << QStringList{} << -1 << QList<int>{Qt::Key_Down} << -1;
}

// Tabbing into a list whose rows are not selected, the arrows must still
// select one: a list of one row, or the focus frame on the last row, gives a
// key nowhere to move.
void TestOknoListy::pierwszaStrzalkaZaznacza()
{
    QFETCH(QStringList, wpisy);
    QFETCH(int, ramka);
    QFETCH(QList<int>, klawisze);
    QFETCH(int, zaznaczony);

    Otworz(wpisy);
    FOkno->activateWindow();
    FOkno->TabelaWpisow->setFocus(Qt::TabFocusReason);
    // Focus arrives through the event loop, so QTRY_COMPARE polls until the table has it.
    QTRY_COMPARE(QApplication::focusWidget(), FOkno->TabelaWpisow);
    // setCurrentIndex moves the focus frame to row ramka while Clear empties the selection, giving
    // a frame with no selected row.
    if (ramka >= 0)
        FOkno->TabelaWpisow->selectionModel()->setCurrentIndex(FOkno->Model()->index(ramka, 1),
                                                               QItemSelectionModel::Clear);
    QCOMPARE(FOkno->ZaznaczonyWiersz(), -1);
    for (int klawisz : klawisze)
        KlawiszWFokusie(Qt::Key(klawisz));
    QCOMPARE(FOkno->ZaznaczonyWiersz(), zaznaczony);
    QCOMPARE(FOkno->SpeedButtonUsun->isEnabled(), zaznaczony >= 0);
    FOkno->close();
}

// A value of 20 MB (a paste gone wrong) is shown cut, so the window paints
// at once; the entry dialog gets it whole and it is saved back unchanged.
void TestOknoListy::ogromnaWartosc()
{
    QString ogromna;
    ogromna.reserve(20 * 1024 * 1024);
    const QString zdanie = QStringLiteral("Zażółć gęślą jaźń, wnuk Żółkiewskiego 𝄞 pisał listy do rodziny. ");
    // Whole sentences are appended until the size, counted in UTF-16 units (the clef takes two),
    // reaches 20 Mi. The value therefore ends at or a little past it.
    while (ogromna.size() < 20 * 1024 * 1024)
        ogromna += zdanie;
    QFile f(FSrodowisko.katalog() + QStringLiteral("/ciekawostki.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<Ciekawostki><Items><Item LP=\"1\" Nazwa=\"krótka\"/><Item LP=\"2\" Nazwa=\"" + ogromna.toUtf8()
            + "\"/></Items></Ciekawostki>");
    f.close();

    {
        // The block ends with the window closed, so straznik covers showing, editing and closing
        // but not the read-back below.
        Straznik straznik("okno listy z wartością 20 MB", 60);
        FOkno->UstawKatalog(FSrodowisko.katalog() + QStringLiteral("/"));
        FOkno->show();
        QVERIFY(QTest::qWaitForWindowExposed(FOkno));
        QCOMPARE(FOkno->Lista().Tekst(1, KolumnyCiekawostek::KolNazwa), ogromna);
        FOkno->ZaznaczWiersz(1);
        QVERIFY(!FOkno->grab().isNull());
        // Model column 2 shows the name cut to at most TModelListy::ZnakiKomorki characters: a
        // prefix of the value followed by an ellipsis. The list keeps the value whole.
        const QString widac = FOkno->Model()->index(1, 2).data().toString();
        QVERIFY(widac.size() <= TModelListy::ZnakiKomorki);
        QVERIFY(widac.endsWith(QChar(0x2026)));
        QVERIFY(ogromna.startsWith(widac.chopped(1)));
        QCOMPARE(FOkno->Model()->index(0, 2).data().toString(), QStringLiteral("krótka"));

        // A null nowaNazwa makes Zachowaj keep what it was given, so the save writes the 20 MB
        // value back as it was read.
        FOkno->dialog.nowaNazwa = QString();
        FOkno->SpeedButtonEdytuj->click();
        QCOMPARE(FOkno->dialog.danaNazwa, ogromna);
        QVERIFY(!FOkno->grab().isNull());
        FOkno->close();
    }
    QVERIFY(!FOkno->isVisible());
    ListaSekcji zapisana;
    // A separate TFormXML reads the saved file back, showing that both rows and the whole value
    // survived the close.
    QVERIFY(TFormXML().WczytajListe(SekcjaCiekawostki(), FSrodowisko.katalog() + QStringLiteral("/"), zapisana));
    QCOMPARE(zapisana.LiczbaWierszy(), 2);
    QVERIFY(zapisana.Tekst(1, KolumnyCiekawostek::KolNazwa) == ogromna);
}

// After a failed save the question whether to close has "Nie" as its
// default button: a reflexive Enter keeps the window and what was typed.
void TestOknoListy::zapisNieudany_enterZostawiaOkno()
{
    Otworz({"a", "b"});
    FOkno->SpeedButton1->click();
    const QString katalog = FSrodowisko.katalog();
    const QString gdzieIndziej = katalog + QStringLiteral("_gdzie_indziej");
    // With the folder renamed away, the save has nowhere to write and fails.
    QVERIFY(QDir().rename(katalog, gdzieIndziej));
    {
        NagrywaczKomunikatow nagrywacz;
        // Answering Nie to the close question keeps the window open, and the recorder also notes
        // Nie as the default button.
        nagrywacz.odpowiedzi = {Odpowiedz::Nie};
        FOkno->close();
        QVERIFY(FOkno->isVisible());
        QCOMPARE(nagrywacz.pytania, QStringList{QStringLiteral("Dane nie zostały zapisane. Czy zamknąć formularz?")});
        QCOMPARE(nagrywacz.domyslne, QList<Odpowiedz>{Odpowiedz::Nie});
    }

    // The real boxes: Enter at the message, Enter at the question.
    KomunikatyOkienne okienne;
    // UstawKomunikaty returns the handler it replaces, which is put back once the real boxes are
    // done.
    Komunikaty *poprzednie = UstawKomunikaty(&okienne);
    QStringList teksty;
    QStringList domyslne;
    // Polls every 20 ms for a message box. Each box runs its own event loop inside the key
    // handling, where the timer keeps firing.
    QTimer zegar;
    connect(&zegar, &QTimer::timeout, this, [&] {
        // Keys go where the focus is: only once the box has it.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QWidget *fokus = QApplication::focusWidget();
        // Until a visible modal box holds the focus, a Return would land elsewhere, so the tick
        // does nothing.
        if (!box || !box->isVisible() || !fokus || fokus->window() != box)
            return;
        teksty.append(box->text());
        domyslne.append(box->defaultButton() ? box->defaultButton()->text() : QString());
        // Two boxes are expected: the save error and the close question. A third is rejected so it
        // cannot hang the test, and the count check then fails.
        if (teksty.size() > 2) {
            box->reject();
            return;
        }
        KlawiszWFokusie(Qt::Key_Return);
    });
    zegar.start(20);
    FOkno->activateWindow();
    FOkno->TabelaWpisow->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), FOkno->TabelaWpisow);
    // F10 leads to the save-and-close path, as the two boxes checked below show. It returns only
    // after both boxes are answered, so the timer can then stop.
    KlawiszWFokusie(Qt::Key_F10);
    zegar.stop();
    UstawKomunikaty(poprzednie);

    QCOMPARE(teksty.size(), 2);
    QVERIFY(teksty.at(0).startsWith(QStringLiteral("Nie można zapisać danych do pliku: ")));
    QCOMPARE(teksty.at(1), QStringLiteral("Dane nie zostały zapisane. Czy zamknąć formularz?"));
    // The default button's text carries its mnemonic ampersand, so Enter chose Nie.
    QCOMPARE(domyslne.at(1), QStringLiteral("&Nie"));
    QVERIFY(FOkno->isVisible());
    QCOMPARE(Nazwy(), (QStringList{"a", "b", "N"}));

    // With the folder back, closing saves what was typed.
    QVERIFY(QDir().rename(gdzieIndziej, katalog));
    NagrywaczKomunikatow nagrywacz;
    FOkno->close();
    QVERIFY(!FOkno->isVisible());
    QVERIFY(nagrywacz.komunikaty.isEmpty());
    ListaSekcji zapisana;
    QVERIFY(TFormXML().WczytajListe(SekcjaCiekawostki(), katalog + QStringLiteral("/"), zapisana));
    QCOMPARE(zapisana.LiczbaWierszy(), 3);
    QCOMPARE(zapisana.Tekst(2, KolumnyCiekawostek::KolNazwa), QStringLiteral("N"));
}

// A window used before it was handed its partners (the data module, the
// entry dialog) says why it reads, adds and saves nothing, never crashes,
// and leaves the list file as it was.
void TestOknoListy::bezPartnerow()
{
    const QString sciezka = FSrodowisko.katalog() + QStringLiteral("/ciekawostki.xml");
    const QByteArray plik = "<Ciekawostki><Items><Item LP=\"1\" Nazwa=\"a\"/></Items></Ciekawostki>";
    // The window must leave this file as it is; the last check compares it byte for byte.
    QVERIFY(ZapiszPlik(sciezka, plik));
    const QString powod = QStringLiteral(" (okno listy nie zostało połączone z modułem danych)");
    const QString nieOdczytano = QStringLiteral("Nie można odczytać listy z pliku: ") + sciezka + powod;
    const QString bezDialogu =
        QStringLiteral("Nie można edytować wpisu: okno listy nie zostało połączone z oknem edycji wpisu.");
    const QString pytanie = QStringLiteral("Dane nie zostały zapisane. Czy zamknąć formularz?");
    NagrywaczKomunikatow nagrywacz;
    // With no data module and no entry dialog, reading on show fails and the message carries
    // powod.
    OknoProby okno(false);
    okno.UstawKatalog(FSrodowisko.katalog() + QStringLiteral("/"));
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(nagrywacz.komunikaty, QStringList{nieOdczytano});
    QCOMPARE(okno.Lista().LiczbaWierszy(), 0);

    // "Nowy", Insert: no dialog to add with.
    okno.SpeedButton1->click();
    okno.TabelaWpisow->setFocus();
    QTest::keyClick(okno.TabelaWpisow, Qt::Key_Insert);
    QCOMPARE(nagrywacz.komunikaty, (QStringList{nieOdczytano, bezDialogu, bezDialogu}));
    QCOMPARE(okno.Lista().LiczbaWierszy(), 0);

    // Nothing read and nothing added: closing asks nothing.
    okno.close();
    QVERIFY(!okno.isVisible());
    QCOMPARE(nagrywacz.pytania, QStringList());
    QCOMPARE(CzytajPlik(sciezka), plik);

    // A row added all the same cannot be saved: the window says why and asks.
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    WierszListy wiersz;
    wiersz.Teksty = QStringList{"1", "b", "", ""};
    // DodajWiersz puts row "b" in directly, bypassing the missing dialog.
    okno.DodajWiersz(0, wiersz);
    // Drops whatever the second show reported, so only the close's messages are compared.
    nagrywacz.komunikaty.clear();
    // Close questions are answered in turn: Nie keeps the window after the first failed save, and
    // Tak lets the last close go.
    nagrywacz.odpowiedzi = {Odpowiedz::Nie, Odpowiedz::Tak};
    okno.close();
    QVERIFY(okno.isVisible());
    const QString nieZapisano = QStringLiteral("Nie można zapisać danych do pliku: ") + sciezka + powod;
    QCOMPARE(nagrywacz.komunikaty, QStringList{nieZapisano});
    QCOMPARE(nagrywacz.pytania, QStringList{pytanie});
    // Deleting needs no data module.
    nagrywacz.odpowiedziOkna = {true};
    okno.SpeedButtonUsun->click();
    QCOMPARE(okno.Lista().LiczbaWierszy(), 0);
    // The second close fails to save again, and this time Tak closes the window, with the file
    // still untouched.
    okno.DodajWiersz(0, wiersz);
    okno.close();
    QVERIFY(!okno.isVisible());
    QCOMPARE(nagrywacz.komunikaty, (QStringList{nieZapisano, nieZapisano}));
    QCOMPARE(nagrywacz.pytania, (QStringList{pytanie, QStringLiteral("Czy usunąć? [b]"), pytanie}));
    QCOMPARE(CzytajPlik(sciezka), plik);
}

QTEST_MAIN(TestOknoListy)
#include "test_oknolisty.moc"
