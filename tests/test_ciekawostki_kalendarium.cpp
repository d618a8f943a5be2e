// The curiosities and calendar windows with their entry dialogs, and the
// main window's buttons that open them and the links window.

#include "app/StartUnit.h"
#include "sections/CiekawostaEdycja.h"
#include "sections/CiekawostkiForm.h"
#include "sections/KalendariumEdycja.h"
#include "sections/KalendariumForm.h"
#include "sections/LinkiEdycja.h"
#include "sections/LinkiForm.h"
#include "store/Daneogolne.h"
#include "store/XMLModule.h"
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

QStringList Kolumna(const ListaSekcji &lista, const QString &kolumna)
{
    QStringList teksty;
    for (int w = 0; w < lista.LiczbaWierszy(); ++w)
        teksty.append(lista.Tekst(w, kolumna));
    return teksty;
}

// A section window with its own entry dialog, both owned here.
struct Okno
{
    std::unique_ptr<QDialog> dialog;
    std::unique_ptr<TFormListy> okno;
};

Okno Utworz(const QString &sekcja)
{
    Okno o;
    if (sekcja == QLatin1String("ciekawostki")) {
        auto *d = new TFormEdycjaCiekawostki;
        o.dialog.reset(d);
        auto okno = std::make_unique<TFormCiekawostki>();
        okno->UstawPartnerow(*FormXML, d);
        o.okno = std::move(okno);
    } else {
        auto *d = new TFormEdycjaKalendarium;
        o.dialog.reset(d);
        auto okno = std::make_unique<TFormKalendarium>();
        okno->UstawPartnerow(*FormXML, d);
        o.okno = std::move(okno);
    }
    return o;
}

}  // namespace

class TestCiekawostkiKalendarium : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void nowaCiekawostka();
    void noweWydarzenie();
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

    SrodowiskoTestowe FSrodowisko;
    QString FKatalog;
};

void TestCiekawostkiKalendarium::initTestCase()
{
    FormXML = new TFormXML;
}

void TestCiekawostkiKalendarium::cleanupTestCase()
{
    delete FormXML;
    FormXML = nullptr;
}

void TestCiekawostkiKalendarium::init()
{
    static int numer = 0;
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane%1/").arg(++numer);
    QVERIFY(QDir().mkpath(FKatalog));
}

void TestCiekawostkiKalendarium::Otworz(TFormListy *okno, const QStringList &nazwy, const QStringList &lp)
{
    const QByteArray rodzaj = okno->Uklad().Sekcja->Rodzaj.toUtf8();
    QByteArray xml = "<" + rodzaj + "><Items>";
    for (int i = 0; i < nazwy.size(); ++i)
        xml += "<Item LP=\"" + (lp.isEmpty() ? QByteArray::number(i + 1) : lp.at(i).toUtf8()) + "\" Nazwa=\""
            + nazwy.at(i).toUtf8() + "\"/>";
    xml += "</Items></" + rodzaj + ">";
    QVERIFY(ZapiszPlik(FKatalog + okno->Uklad().Sekcja->NazwaPliku, xml));
    okno->UstawKatalog(FKatalog);
    okno->show();
    QCOMPARE(okno->Lista().LiczbaWierszy(), nazwy.size());
}

void TestCiekawostkiKalendarium::nowaCiekawostka()
{
    NagrywaczKomunikatow nagrywacz;
    TFormEdycjaCiekawostki dialog;
    TFormCiekawostki okno;
    okno.UstawPartnerow(*FormXML, &dialog);
    Otworz(&okno, {"Herb"});
    QCOMPARE(okno.windowTitle(), QStringLiteral("Velmora [ Ciekawostki ]"));
    NaOknie<TFormEdycjaCiekawostki>([](TFormEdycjaCiekawostki *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Ciekawostki [Nowa pozycja]"));
        QVERIFY(d->AktTemat->text().isEmpty());
        QVERIFY(d->MemoTresc->toPlainText().isEmpty());
        QVERIFY(!d->CheckBoxArchiwum->isChecked());
        d->AktTemat->setText(QStringLiteral("Dziadek i żubr"));
        d->MemoTresc->setPlainText(QStringLiteral("Raz\nDwa"));
        d->CheckBoxArchiwum->setChecked(true);
        d->Button2->click();
    });
    okno.MDodajClick();
    QCOMPARE(okno.Lista().Wiersz(1).Teksty, (QStringList{"2", "Dziadek i żubr", "Tak", "Raz\r\nDwa"}));
    // The "Publikuj" column shows the mark.
    QCOMPARE(okno.Model()->index(1, 3).data().toString(), QStringLiteral("Tak"));

    okno.ZaznaczWiersz(1);
    NaOknie<TFormEdycjaCiekawostki>([](TFormEdycjaCiekawostki *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Ciekawostki [Edycja]"));
        QCOMPARE(d->MemoTresc->toPlainText(), QStringLiteral("Raz\nDwa"));
        QVERIFY(d->CheckBoxArchiwum->isChecked());
        d->CheckBoxArchiwum->setChecked(false);
        d->Button2->click();
    });
    okno.MEdytujClick();
    QCOMPARE(okno.Lista().Wiersz(1).Teksty, (QStringList{"2", "Dziadek i żubr", "", "Raz\r\nDwa"}));
    okno.close();
    QVERIFY(nagrywacz.komunikaty.isEmpty());
}

void TestCiekawostkiKalendarium::noweWydarzenie()
{
    NagrywaczKomunikatow nagrywacz;
    TFormEdycjaKalendarium dialog;
    TFormKalendarium okno;
    okno.UstawPartnerow(*FormXML, &dialog);
    Otworz(&okno, {});
    QCOMPARE(okno.windowTitle(), QStringLiteral("Velmora [ Kalendarium ]"));
    const QStringList daty{"lata 70. XX wieku", ""};
    for (const QString &data : daty) {
        NaOknie<TFormEdycjaKalendarium>([&data](TFormEdycjaKalendarium *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Kalendarium [Nowa pozycja]"));
            QVERIFY(d->AktTemat->text().isEmpty());
            QVERIFY(d->EditData->text().isEmpty());
            QVERIFY(!d->CheckBoxArchiwum->isChecked());
            d->AktTemat->setText(QStringLiteral("Przeprowadzka"));
            d->EditData->setText(data);
            d->MemoTresc->setPlainText(QStringLiteral("Do Gdańska"));
            d->CheckBoxArchiwum->setChecked(true);
            d->Button2->click();
        });
        okno.ZaznaczWiersz(-1);
        okno.MDodajClick();
    }
    QCOMPARE(okno.Lista().Wiersz(0).Teksty, (QStringList{"1", "Przeprowadzka", daty.at(0), "Tak", "Do Gdańska"}));
    QCOMPARE(Kolumna(okno.Lista(), "Data"), daty);

    okno.ZaznaczWiersz(0);
    NaOknie<TFormEdycjaKalendarium>([](TFormEdycjaKalendarium *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Kalendarium [Edycja]"));
        QCOMPARE(d->EditData->text(), QStringLiteral("lata 70. XX wieku"));
        d->EditData->setText(QStringLiteral("1975"));
        d->Button2->click();
    });
    okno.MEdytujClick();
    QCOMPARE(okno.Lista().Tekst(0, "Data"), QStringLiteral("1975"));
    okno.close();
    QVERIFY(nagrywacz.komunikaty.isEmpty());
    QVERIFY(CzytajPlik(FKatalog + QStringLiteral("kalendarium.xml"))
                .startsWith("<Kalendarium><Items><Item LP=\"1\" Nazwa=\"Przeprowadzka\" Data=\"1975\" "
                            "Publikacja=\"Tak\" Tresc=\"Do Gdańska\"/>"));
}

void TestCiekawostkiKalendarium::pustaNazwa_data()
{
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QString>("nazwa");
    for (const char *sekcja : {"ciekawostki", "kalendarium"}) {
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
    Okno o = Utworz(sekcja);
    QDialog *d = o.dialog.get();
    auto *temat = d->findChild<QLineEdit *>(QStringLiteral("AktTemat"));
    auto *tresc = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoTresc"));
    auto *zapisz = d->findChild<QPushButton *>(QStringLiteral("Button2"));
    QVERIFY(temat && tresc && zapisz);
    d->show();
    QCOMPARE(d->focusWidget(), temat);
    temat->setText(nazwa);
    tresc->setFocus();
    zapisz->click();
    if (nazwa.isEmpty()) {
        QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Wypełnij pole [Nazwa]!")});
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), temat);
        d->reject();
    } else {
        QVERIFY(nagrywacz.komunikaty.isEmpty());
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }
}

void TestCiekawostkiKalendarium::klawiszTabWydarzenia()
{
    TFormEdycjaKalendarium d;
    d.show();
    QWidget *kolejne[] = {d.AktTemat, d.EditData, d.MemoTresc, d.CheckBoxArchiwum};
    QCOMPARE(d.focusWidget(), kolejne[0]);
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
        QTest::addRow("%s: pierwszy w gore", sekcja) << s << 0 << true << QStringList{"a", "b", "c"} << 0;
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
    Okno o = Utworz(sekcja);
    TFormListy *okno = o.okno.get();
    // Stored numbers out of order: a move renumbers.
    Otworz(okno, {"a", "b", "c"}, {"7", "8", "9"});
    QVERIFY(!okno->SpeedButtonGora->isEnabled());
    QVERIFY(!okno->SpeedButtonDol->isEnabled());

    okno->ZaznaczWiersz(wiersz);
    QCOMPARE(okno->SpeedButtonGora->isEnabled(), wiersz > 0);
    QCOMPARE(okno->SpeedButtonDol->isEnabled(), wiersz < 2);
    (wGore ? okno->SpeedButtonGora : okno->SpeedButtonDol)->click();
    QCOMPARE(Kolumna(okno->Lista(), "Nazwa"), po);
    QCOMPARE(okno->ZaznaczonyWiersz(), zaznaczony);
    QCOMPARE(okno->SpeedButtonGora->isEnabled(), zaznaczony > 0);
    QCOMPARE(okno->SpeedButtonDol->isEnabled(), zaznaczony < 2);
    const bool przesunieto = po != QStringList{"a", "b", "c"};
    if (przesunieto || sekcja == QLatin1String("kalendarium"))
        QCOMPARE(Kolumna(okno->Lista(), "LP"), (QStringList{"1", "2", "3"}));
    else
        QCOMPARE(Kolumna(okno->Lista(), "LP"), (QStringList{"7", "8", "9"}));
    okno->close();
}

void TestCiekawostkiKalendarium::numeracjaPoWczytaniu_data()
{
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QStringList>("lp");
    QTest::addColumn<bool>("wiele");
    QTest::newRow("ciekawostki pokazuja zapisane") << "ciekawostki" << QStringList{"3", "1", "2"} << true;
    QTest::newRow("kalendarium numeruje") << "kalendarium" << QStringList{"1", "2", "3"} << false;
}

void TestCiekawostkiKalendarium::numeracjaPoWczytaniu()
{
    QFETCH(QString, sekcja);
    QFETCH(QStringList, lp);
    QFETCH(bool, wiele);
    NagrywaczKomunikatow nagrywacz;
    Okno o = Utworz(sekcja);
    TFormListy *okno = o.okno.get();
    Otworz(okno, {"a", "b", "c"}, {"3", "1", "2"});
    QCOMPARE(Kolumna(okno->Lista(), "LP"), lp);
    QCOMPARE(okno->TabelaWpisow->selectionMode() == QAbstractItemView::ExtendedSelection, wiele);
    // A header click never sorts.
    okno->TabelaWpisowColumnClick(2);
    QCOMPARE(Kolumna(okno->Lista(), "Nazwa"), (QStringList{"a", "b", "c"}));
    okno->close();
    QVERIFY(CzytajPlik(FKatalog + okno->Uklad().Sekcja->NazwaPliku).contains("<Item LP=\"" + lp.first().toUtf8()
                                                                              + "\" Nazwa=\"a\""));
}

void TestCiekawostkiKalendarium::przyciskiOknaGlownego_data()
{
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QByteArray>("pusty");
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
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\n"));
    glowne.OtworzPlikDanych(plikDanych);
    TFormLinki linki;
    TFormCiekawostki ciekawostki;
    TFormKalendarium kalendarium;
    linki.UstawPartnerow(*FormXML, nullptr);
    ciekawostki.UstawPartnerow(*FormXML, nullptr);
    kalendarium.UstawPartnerow(*FormXML, nullptr);
    glowne.UstawPartnerow({.Odsylacze = &linki, .Ciekawostki = &ciekawostki, .Kalendarium = &kalendarium});

    const QString plikListy = KatalogDanych + plik;
    TFormListy *pokazane = nullptr;
    NaOknie<TFormListy>([&](TFormListy *okno) {
        pokazane = okno;
        QCOMPARE(CzytajPlik(plikListy), pusty);
        okno->PrzyciskZamknij->click();
    });
    glowne.findChild<QToolButton *>(QStringLiteral("AdvToolButton%1").arg(przycisk))->click();
    QVERIFY(pokazane);
    QCOMPARE(pokazane->Uklad().Sekcja->NazwaPliku, plik);
    QVERIFY(CzytajPlik(plikListy).endsWith("<Items/></" + pusty.mid(1, pusty.indexOf('>'))));
}

QTEST_MAIN(TestCiekawostkiKalendarium)
#include "test_ciekawostki_kalendarium.moc"
