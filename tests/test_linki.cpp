// The links window and its entry dialog: the server file name, the kind of
// link the dialog opens with, the groups, saving, opening and sorting.

#include "sections/LinkiEdycja.h"
#include "sections/LinkiForm.h"
#include "store/Guid.h"
#include "store/Odsylacze.h"
#include "store/XMLModule.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Obrazki.h"
#include "wspolne/Okna.h"
#include "wspolne/Srodowisko.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// One link of a list file: Nazwa, Grupa, Publikacja, URL, SerwerPlik.
QByteArray Element(const QStringList &p)
{
    return "<Item LP=\"0\" Nazwa=\"" + p.value(0).toUtf8() + "\" Grupa=\"" + p.value(1).toUtf8()
        + "\" Publikacja=\"" + p.value(2).toUtf8() + "\" URL=\"" + p.value(3).toUtf8() + "\" Tresc=\"\" SerwerPlik=\""
        + p.value(4).toUtf8() + "\"/>";
}

QStringList Kolumna(const ListaSekcji &lista, const QString &kolumna)
{
    QStringList teksty;
    for (int w = 0; w < lista.LiczbaWierszy(); ++w)
        teksty.append(lista.Tekst(w, kolumna));
    return teksty;
}

QStringList Pozycje(const QComboBox *lista)
{
    QStringList teksty;
    for (int i = 0; i < lista->count(); ++i)
        teksty.append(lista->itemText(i));
    return teksty;
}

}  // namespace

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
    void pustaNazwa();
    void otworz();
    void sortowanieWgNazwy();
    void sortowanieKolumn_data();
    void sortowanieKolumn();
    void wskazaniePliku_data();
    void wskazaniePliku();

private:
    void Otworz(const QList<QStringList> &linki);

    SrodowiskoTestowe FSrodowisko;
    QString FKatalog;
    TFormEdycjaLinki *FDialog = nullptr;
    TFormLinki *FOkno = nullptr;
};

void TestLinki::initTestCase()
{
    FormXML = new TFormXML;
    // Sorting and the group order follow the user's locale: Polish here on
    // every machine.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

void TestLinki::cleanupTestCase()
{
    delete FormXML;
    FormXML = nullptr;
    QLocale::setDefault(QLocale::c());
}

void TestLinki::init()
{
    static int numer = 0;
    FKatalog = FSrodowisko.katalog() + QStringLiteral("/dane%1/").arg(++numer);
    QDir().mkpath(FKatalog);
    FDialog = new TFormEdycjaLinki;
    FOkno = new TFormLinki;
    FOkno->UstawPartnerow(*FormXML, FDialog);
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
    QByteArray xml = "<Odsylacze><Items>";
    for (const QStringList &p : linki)
        xml += Element(p);
    xml += "</Items></Odsylacze>";
    QVERIFY(ZapiszPlik(FKatalog + QStringLiteral("odsylacze.xml"), xml));
    FOkno->UstawKatalog(FKatalog);
    FOkno->show();
    QCOMPARE(FOkno->Lista().LiczbaWierszy(), linki.size());
}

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
    const QString nazwa = NowaNazwaSerwerowa(url);
    QCOMPARE(nazwa.size(), 36 + rozszerzenie.size());
    QVERIFY(JestGuidem(nazwa.left(36)));
    QCOMPARE(nazwa.mid(36), rozszerzenie);
    QVERIFY(NowaNazwaSerwerowa(url) != nazwa);
}

void TestLinki::rodzajOdsylacza_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("wSieci");
    QTest::newRow("http") << "a" << "http" << true;
    QTest::newRow("HTTP") << "a" << "HTTP://KOWALSCY.PL" << true;
    QTest::newRow("https mieszane litery") << "a" << "hTtPs://kowalscy.pl" << true;
    QTest::newRow("ftp z adresem") << "a" << "ftp://serwer/plik.zip" << true;
    QTest::newRow("ftp, trzy znaki") << "a" << "ftp" << false;
    QTest::newRow("www. bez schematu") << "a" << "www." << false;
    QTest::newRow("sciezka") << "a" << "/home/jan/plan.pdf" << false;
    QTest::newRow("pusty") << "a" << "" << false;
    QTest::newRow("nowy ze sciezka") << "" << "/home/jan/plan.pdf" << true;
}

void TestLinki::rodzajOdsylacza()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, url);
    QFETCH(bool, wSieci);
    // The opposite state first, so that nothing is left from before.
    FDialog->UstawDane(QStringLiteral("x"), QString(), wSieci ? QStringLiteral("/a") : QStringLiteral("http://a"),
                       QString(), nullptr, QString());
    FDialog->UstawDane(nazwa, QString(), url, QString(), nullptr, QString());
    QCOMPARE(JestAdresemSieci(url), wSieci && !nazwa.isEmpty());
    QCOMPARE(FDialog->RadioButtonWWW->isChecked(), wSieci);
    QCOMPARE(FDialog->RadioButtonLokal->isChecked(), !wSieci);
    QCOMPARE(FDialog->AdvEditURL->isEnabled(), wSieci);
    QCOMPARE(FDialog->AdvFileNameEditPlik->isEnabled(), !wSieci);
    QCOMPARE(FDialog->PrzyciskPliku->isEnabled(), !wSieci);
    QCOMPARE(FDialog->AdvEditURL->text(), wSieci ? url : QString());
    QCOMPARE(FDialog->AdvFileNameEditPlik->text(), wSieci ? QString() : url);
}

void TestLinki::grupy()
{
    Otworz({{"a", "Rodzina"}, {"b", ""}, {"c", "znajomi"}, {"d", "RODZINA"}, {"e", "Znajomi"}, {"f", "Żeglarze"},
            {"g", "Zakupy"}, {"h", "rodzina"}});
    FOkno->ZbierzGrupy();
    // One entry a group, spelled as in the upper row; the empty group first.
    QCOMPARE(FOkno->ListaGrup.Posortowane(), (QStringList{"", "Rodzina", "Zakupy", "znajomi", "Żeglarze"}));
    FOkno->close();
}

void TestLinki::nowyIZapisany()
{
    NagrywaczKomunikatow nagrywacz;
    Otworz({{"Kuzyni", "znajomi", "", "http://kuzyni.pl"}, {"Drzewo", "Rodzina", "Tak", "http://drzewo.pl"},
            {"Sąsiedzi", "Znajomi", "", "http://sasiedzi.pl"}});
    const QString pdf = FSrodowisko.katalog() + QStringLiteral("/kopie.2019/plan rodu.pdf");

    NaOknie<TFormEdycjaLinki>([&pdf](TFormEdycjaLinki *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Odsyłacze [Nowa pozycja]"));
        QVERIFY(d->RadioButtonWWW->isChecked());
        QVERIFY(d->AdvEditURL->isEnabled());
        QVERIFY(d->AdvEditURL->text().isEmpty());
        QVERIFY(!d->AdvFileNameEditPlik->isEnabled());
        QVERIFY(d->AdvFileNameEditPlik->text().isEmpty());
        QVERIFY(!d->CheckBoxPublikuj->isChecked());
        QCOMPARE(Pozycje(d->AdvComboBoxGrupa), (QStringList{"Rodzina", "znajomi"}));
        QVERIFY(d->AdvComboBoxGrupa->currentText().isEmpty());
        d->AdvEditNazwa->setText(QStringLiteral("Plan rodu"));
        d->AdvComboBoxGrupa->setEditText(QStringLiteral("Dokumenty"));
        d->RadioButtonLokal->click();
        d->AdvFileNameEditPlik->setText(pdf);
        d->MemoTresc->setPlainText(QStringLiteral("Pierwsza\nDruga"));
        d->CheckBoxPublikuj->setChecked(true);
        d->Button2->click();
    });
    FOkno->MDodajClick();
    QCOMPARE(Kolumna(FOkno->Lista(), "Nazwa"), (QStringList{"Kuzyni", "Drzewo", "Sąsiedzi", "Plan rodu"}));
    QCOMPARE(Kolumna(FOkno->Lista(), "LP"), (QStringList{"1", "2", "3", "4"}));
    const int w = 3;
    QCOMPARE(FOkno->Lista().Tekst(w, "Grupa"), QStringLiteral("Dokumenty"));
    QCOMPARE(FOkno->Lista().Tekst(w, "Publikacja"), QStringLiteral("Tak"));
    QCOMPARE(FOkno->Lista().Tekst(w, "URL"), pdf);
    QCOMPARE(FOkno->Lista().Tekst(w, "Tresc"), QStringLiteral("Pierwsza\r\nDruga"));
    const QString serwer = FOkno->Lista().Tekst(w, "SerwerPlik");
    QVERIFY(JestGuidem(serwer.left(36)));
    QCOMPARE(serwer.mid(36), QStringLiteral(".pdf"));

    // Saving unchanged keeps every value but gives a new server file name.
    FOkno->ZaznaczWiersz(w);
    NaOknie<TFormEdycjaLinki>([&pdf](TFormEdycjaLinki *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Odsyłacze [Edycja]"));
        QVERIFY(d->RadioButtonLokal->isChecked());
        QCOMPARE(d->AdvFileNameEditPlik->text(), pdf);
        QCOMPARE(d->AdvComboBoxGrupa->currentText(), QStringLiteral("Dokumenty"));
        QCOMPARE(Pozycje(d->AdvComboBoxGrupa), (QStringList{"Dokumenty", "Rodzina", "znajomi"}));
        QVERIFY(d->CheckBoxPublikuj->isChecked());
        d->Button2->click();
    });
    FOkno->MEdytujClick();
    const QString druga = FOkno->Lista().Tekst(w, "SerwerPlik");
    QVERIFY(JestGuidem(druga.left(36)));
    QVERIFY(druga != serwer);
    QCOMPARE(FOkno->Lista().Tekst(w, "URL"), pdf);
    QCOMPARE(FOkno->Lista().Tekst(w, "Tresc"), QStringLiteral("Pierwsza\r\nDruga"));
    QCOMPARE(FOkno->Lista().Tekst(w, "LP"), QStringLiteral("4"));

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
    FDialog->UstawDane(QStringLiteral("a"), QString(), QStringLiteral("http://kowalscy.pl"), QString(), nullptr,
                       QString());
    FDialog->RadioButtonLokal->click();
    QVERIFY(FDialog->AdvFileNameEditPlik->text().isEmpty());
    FDialog->AdvFileNameEditPlik->setText(QStringLiteral("/home/jan/a.doc"));
    FDialog->Button2->click();
    QCOMPARE(FDialog->result(), int(QDialog::Accepted));
    QCOMPARE(FDialog->URL(), QStringLiteral("/home/jan/a.doc"));

    FDialog->RadioButtonWWW->click();
    QCOMPARE(FDialog->AdvEditURL->text(), QStringLiteral("http://kowalscy.pl"));
    FDialog->Button2->click();
    QCOMPARE(FDialog->URL(), QStringLiteral("http://kowalscy.pl"));
}

void TestLinki::pustaNazwa()
{
    NagrywaczKomunikatow nagrywacz;
    FDialog->UstawDane(QString(), QString(), QString(), QString(), nullptr, QString());
    FDialog->show();
    FDialog->AdvEditURL->setFocus();
    FDialog->Button2->click();
    QCOMPARE(nagrywacz.komunikaty, QStringList{QStringLiteral("Wypełnij pole [Nazwa]!")});
    QVERIFY(FDialog->isVisible());
    QCOMPARE(FDialog->focusWidget(), FDialog->AdvEditNazwa);
    FDialog->reject();
}

void TestLinki::otworz()
{
    const QString plik = FSrodowisko.katalog() + QStringLiteral("/plan.pdf");
    QVERIFY(ZapiszPlik(plik, "%PDF-1.4"));
    Otworz({{"strona", "", "", "https://kowalscy.pl/drzewo.html"}, {"plik", "", "", plik},
            {"bez schematu", "", "", "www.kowalscy.pl"}, {"pusty", "", "", ""}});
    NagrywaczPowloki powloka;
    QVERIFY(!FOkno->Otwrz1->isEnabled());
    FOkno->Otwrz1->trigger();
    for (int w = 0; w < 4; ++w) {
        FOkno->ZaznaczWiersz(w);
        QVERIFY(FOkno->Otwrz1->isEnabled());
        FOkno->Otwrz1->trigger();
    }
    // An address without its scheme is no web address: it is taken for a
    // file here as on the site (which links it to nothing).
    QCOMPARE(powloka.otwarte, (QList<QUrl>{QUrl(QStringLiteral("https://kowalscy.pl/drzewo.html")),
                                           QUrl::fromLocalFile(plik), QUrl::fromLocalFile(QStringLiteral("www.kowalscy.pl"))}));
    FOkno->close();
}

void TestLinki::sortowanieWgNazwy()
{
    Otworz({{"Łódź"}, {"Mazury"}, {"Lublin"}, {"Ala"}, {"łąka"}});
    FOkno->TabelaWpisowColumnClick(2);  // "Nazwa"
    QCOMPARE(Kolumna(FOkno->Lista(), "Nazwa"), (QStringList{"Ala", "Lublin", "łąka", "Łódź", "Mazury"}));
    QCOMPARE(Kolumna(FOkno->Lista(), "LP"), (QStringList{"1", "2", "3", "4", "5"}));
    FOkno->TabelaWpisowColumnClick(2);
    QCOMPARE(Kolumna(FOkno->Lista(), "Nazwa"), (QStringList{"Mazury", "Łódź", "łąka", "Lublin", "Ala"}));
    // "Publikacja" does not sort.
    FOkno->TabelaWpisowColumnClick(4);
    QCOMPARE(Kolumna(FOkno->Lista(), "Nazwa"), (QStringList{"Mazury", "Łódź", "łąka", "Lublin", "Ala"}));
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
    QCOMPARE(Kolumna(FOkno->Lista(), "Nazwa"), nazwy);
    QCOMPARE(Kolumna(FOkno->Lista(), "LP"), (QStringList{"1", "2", "3"}));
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
    const QString przed = QStringLiteral("/nie/ma/takiego.doc");
    FDialog->UstawDane(QStringLiteral("Plan"), QString(), przed, QString(), nullptr, QString());
    QVERIFY(FDialog->RadioButtonLokal->isChecked());
    bool bylo = false;
    NaOknie<QFileDialog>(
        [&](QFileDialog *d) {
            if (!wybrany)
                return;
            d->selectFile(plik);
            static_cast<QDialog *>(d)->accept();
        },
        &bylo);
    FDialog->PrzyciskPliku->click();
    QVERIFY(bylo);
    QCOMPARE(FDialog->AdvFileNameEditPlik->text(), wybrany ? plik : przed);
    FDialog->Button2->click();
    QCOMPARE(FDialog->URL(), wybrany ? plik : przed);
}

QTEST_MAIN(TestLinki)
#include "test_linki.moc"
