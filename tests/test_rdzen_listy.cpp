// The list model on its own (no window, no Qt Widgets): what the table of a
// section window shows of a section list, and that every change made through
// the model reaches both the list and the views.

#include "sections/rdzen/ModelListy.h"
#include "store/ListaSekcji.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a row from its texts; without an icon number the row gets IkonaBrak, which the model
// shows with no decoration.
WierszListy Wiersz(const QStringList &teksty, int ikona = IkonaBrak)
{
    WierszListy w;
    w.Teksty = teksty;
    w.Ikona = ikona;
    return w;
}

// A plain filled square is enough, since the tests only check that an icon is there, not how it
// looks.
QIcon Ikona(Qt::GlobalColor kolor)
{
    QPixmap obraz(16, 16);
    obraz.fill(kolor);
    return QIcon(obraz);
}

// The texts of one list column, top to bottom.
QStringList Kolumna(const ListaSekcji &lista, int kolumna)
{
    // Reads through the list itself, not the model, so the checks see what a change did to the
    // stored rows.
    QStringList teksty;
    for (int w = 0; w < lista.LiczbaWierszy(); ++w)
        teksty << lista.Tekst(w, kolumna);
    return teksty;
}

}  // namespace

class TestRdzenListy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pokazuje();
    void zmiany();
    void znakSortowania();
    void sortowanie_data();
    void sortowanie();
    void sortowanieWierszy();

private:
    // The list outlives each model: init empties and refills it, then builds a fresh model over
    // it.
    ListaSekcji FLista{SekcjaCiekawostki().Kolumny};
    std::unique_ptr<TModelListy> FModel;
    std::unique_ptr<QAbstractItemModelTester> FTester;
};

void TestRdzenListy::init()
{
    FLista.Wyczysc();
    FLista.Dodaj(Wiersz({"1", "Herb", "Tak", "Trzy róże"}, IkonaSzczegoly));
    FLista.Dodaj(Wiersz({"2", "Zamek", "", "Ruiny"}));
    FLista.Dodaj(Wiersz({"3", "Młyn", "Tak", ""}));
    // Icon column, LP, Nazwa, Publikuj; Tresc has no column.
    const QList<KolumnaWidoku> kolumny{{QString(), -1, 30, Qt::AlignLeft, 0},
                                       {QStringLiteral("LP"), 0, 40, Qt::AlignRight, 0},
                                       {QStringLiteral("Nazwa"), 1, -1, Qt::AlignLeft, 1},
                                       {QStringLiteral("Publikuj"), 2, 100, Qt::AlignHCenter, 0}};
    // View column 0 has list column -1, so it shows only the row's icon; view columns 1 to 3 show
    // list columns 0 to 2.
    FModel = std::make_unique<TModelListy>(FLista, kolumny);
    // Icons are looked up by number: IkonaSzczegoly for rows, 13 and 12 as the sort marks for
    // ascending and descending.
    FModel->UstawObrazki({{IkonaSzczegoly, Ikona(Qt::blue)}, {12, Ikona(Qt::red)}, {13, Ikona(Qt::green)}});
    // The tester checks the model's consistency after every signal and fails the running test on
    // any breach.
    FTester = std::make_unique<QAbstractItemModelTester>(FModel.get(),
                                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestRdzenListy::cleanup()
{
    // The tester is released before the model it watches.
    FTester.reset();
    FModel.reset();
}

void TestRdzenListy::pokazuje()
{
    QCOMPARE(FModel->rowCount(), 3);
    // The count is of view columns (four), not of the list's columns.
    QCOMPARE(FModel->columnCount(), 4);
    QCOMPARE(FModel->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nazwa"));
    // View column 2 shows list column 1, so row 1 gives "Zamek".
    QCOMPARE(FModel->index(1, 2).data().toString(), QStringLiteral("Zamek"));
    QCOMPARE(FModel->index(2, 3).data().toString(), QStringLiteral("Tak"));
    QVERIFY(!FModel->index(0, 0).data().isValid());  // the icon column holds no text
    QVERIFY(FModel->index(0, 0).data(Qt::DecorationRole).canConvert<QIcon>());
    // Row 1 was added without an icon, so it has no decoration.
    QVERIFY(!FModel->index(1, 0).data(Qt::DecorationRole).isValid());
    // The model adds vertical centring to the column's horizontal alignment.
    QCOMPARE(FModel->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    // Rows alternate between the two pale yellows, by display position.
    QCOMPARE(FModel->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 253));
    // Even display rows get (255, 255, 253) and odd rows (255, 255, 225).
    QCOMPARE(FModel->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 225));
    QCOMPARE(FModel->index(2, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 253));
}

void TestRdzenListy::zmiany()
{
    QSignalSpy wstawione(FModel.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy usuniete(FModel.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy przesuniete(FModel.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy zmienione(FModel.get(), &QAbstractItemModel::dataChanged);

    // Inserting at 1 pushes "Zamek" and "Młyn" down by one.
    FModel->WstawWiersz(1, Wiersz({"", "Studnia", "", ""}));
    QCOMPARE(wstawione.size(), 1);
    QCOMPARE(Kolumna(FLista, 1), QStringList({"Herb", "Studnia", "Zamek", "Młyn"}));

    // Down by one and up by two: the row ends at the index asked for.
    FModel->PrzesunWiersz(1, 2);
    QCOMPARE(Kolumna(FLista, 1), QStringList({"Herb", "Zamek", "Studnia", "Młyn"}));
    // "Młyn" moves from row 3 up to row 1; the rows between shift down.
    FModel->PrzesunWiersz(3, 1);
    QCOMPARE(Kolumna(FLista, 1), QStringList({"Herb", "Młyn", "Zamek", "Studnia"}));
    QCOMPARE(przesuniete.size(), 2);
    QCOMPARE(FModel->index(1, 0).data(Qt::DecorationRole).isValid(), false);

    // Removing "Herb" leaves "Młyn", "Zamek", "Studnia".
    FModel->UsunWiersz(0);
    QCOMPARE(usuniete.size(), 1);
    // Numbering writes 1, 2, 3 into list column 0 from the first row on.
    FModel->Numeruj(0);
    QCOMPARE(Kolumna(FLista, 0), QStringList({"1", "2", "3"}));
    FModel->UstawTekst(2, 2, QStringLiteral("Tak"));
    FModel->UstawTeksty(0, {"9", "Młyn nad rzeką", "", "opis"});
    QCOMPARE(FLista.Wiersz(0).Teksty, QStringList({"1", "Młyn nad rzeką", "", "opis"}));  // LP kept
    // List column 2 is shown in view column 3.
    QCOMPARE(FModel->index(2, 3).data().toString(), QStringLiteral("Tak"));
    // One dataChanged for each of Numeruj, UstawTekst and UstawTeksty.
    QCOMPARE(zmienione.size(), 3);

    // Zmien lets any change be made to the list directly while the views are kept in step; after
    // clearing it the model has no rows.
    FModel->Zmien([](ListaSekcji &lista) { lista.Wyczysc(); });
    QCOMPARE(FModel->rowCount(), 0);
}

void TestRdzenListy::znakSortowania()
{
    QSignalSpy naglowki(FModel.get(), &QAbstractItemModel::headerDataChanged);
    // -1 means no column shows a sort mark.
    QCOMPARE(FModel->ObrazekZnaku(), -1);
    FModel->UstawZnakSortowania(2, true);
    QCOMPARE(FModel->KolumnaZnaku(), 2);
    QCOMPARE(FModel->ObrazekZnaku(), 13);
    QVERIFY(FModel->headerData(2, Qt::Horizontal, Qt::DecorationRole).canConvert<QIcon>());
    QVERIFY(!FModel->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    FModel->UstawZnakSortowania(2, false);
    QCOMPARE(FModel->ObrazekZnaku(), 12);
    FModel->UstawZnakSortowania(-1, true);
    QCOMPARE(FModel->ObrazekZnaku(), -1);
    QVERIFY(!FModel->headerData(2, Qt::Horizontal, Qt::DecorationRole).isValid());
    QCOMPARE(naglowki.size(), 4);  // 2; 2 (old) and 2 (new); 2
}

void TestRdzenListy::sortowanie_data()
{
    QTest::addColumn<QVariantList>("klucze");
    QTest::addColumn<bool>("rosnaco");
    QTest::addColumn<bool>("wielkoscLiter");
    QTest::addColumn<QList<int>>("kolejnosc");
    // Keys wrapped as qint64 compare as numbers, not as texts.
    const auto liczby = [](std::initializer_list<qint64> l) {
        QVariantList w;
        for (qint64 x : l)
            w.append(QVariant::fromValue(x));
        return w;
    };
    // Numbers as numbers (10 after 9), equal keys in their order both ways.
    QTest::newRow("liczby") << liczby({10, 9, 10, -5}) << true << true << QList<int>{3, 1, 0, 2};
    QTest::newRow("liczby malejaco") << liczby({10, 9, 10, -5}) << false << true << QList<int>{0, 2, 1, 3};
    // Texts by the Polish alphabet: "Łódź" after "Lublin", before "Zamość".
    QTest::newRow("teksty") << QVariantList{"Zamość", "Łódź", "Lublin", "10", "9"} << true << true
                            << QList<int>{3, 4, 2, 1, 0};
    // Ignoring case, "Inne" comes first and the three spellings of "rodzina" keep their order 0,
    // 2, 3.
    QTest::newRow("bez wielkosci liter, stabilnie") << QVariantList{"rodzina", "Inne", "RODZINA", "Rodzina"} << true
                                                    << false << QList<int>{1, 0, 2, 3};
    QTest::newRow("pusto") << QVariantList{} << true << true << QList<int>{};
}

void TestRdzenListy::sortowanie()
{
    QFETCH(QVariantList, klucze);
    QFETCH(bool, rosnaco);
    QFETCH(bool, wielkoscLiter);
    QFETCH(QList<int>, kolejnosc);
    // The text order depends on the default locale, so it is set to Polish only for this call and
    // then restored for the rest of the run.
    const QLocale przed;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QList<int> wynik =
        KolejnoscSortowania(klucze, rosnaco, wielkoscLiter ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QLocale::setDefault(przed);
    QCOMPARE(wynik, kolejnosc);
}

void TestRdzenListy::sortowanieWierszy()
{
    // The rows move whole (texts, icon, object); the order applied comes back.
    FLista.Wiersz(1).Galeria.emplace();
    FLista.Wiersz(1).Galeria->Nazwa = QStringLiteral("Zamek");
    // Sorting descending by name gives "Zamek" (old row 1), "Młyn" (2), "Herb" (0); the result
    // lists those old indices.
    const QList<int> kolejnosc = FLista.Sortuj([this](int w) { return QVariant(FLista.Tekst(w, 1)); }, false);
    QCOMPARE(kolejnosc, QList<int>({1, 2, 0}));
    QCOMPARE(Kolumna(FLista, 1), QStringList({"Zamek", "Młyn", "Herb"}));
    // The gallery object travelled with "Zamek" to row 0.
    QCOMPARE(FLista.Galeria(0)->Nazwa, QStringLiteral("Zamek"));
    // "Herb" keeps its icon at its new place, row 2.
    QCOMPARE(FLista.Ikona(2), IkonaSzczegoly);
}

QTEST_MAIN(TestRdzenListy)
#include "test_rdzen_listy.moc"
