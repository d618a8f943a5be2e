// Files of the data folder behind symbolic links, and the temporary files a
// killed run leaves behind. No file of the data folder is read, written,
// copied or sent through a link; the data file and the data folder
// themselves may be links (the user's choice).

#include "app/StartUnit.h"
#include "editor/EdytorHTML2.h"
#include "sections/AktualnoscEdycja.h"
#include "sections/AktualnosciForm.h"
#include "settings/rdzen/RozmiarKatalogu.h"
#include "store/Daneogolne.h"
#include "store/Funkcjegeo.h"
#include "store/GaleriaZdjec.h"
#include "store/Ustawienia.h"
#include "test_publikacja_fikstura.h"
#include "wspolne/KlientTestowy.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Where a link made by a test leads: "poza" a file outside the data folder,
// "wewnatrz" another file inside it, "donikad" nothing.
enum class Cel { Poza, Wewnatrz, Donikad };

// The bytes of every file under `folder`, links not followed.
QByteArray WszystkieBajty(const QString &folder)
{
    QByteArray bajty;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        if (!QFileInfo(plik).isSymLink())
            bajty += CzytajPlik(plik);
    }
    return bajty;
}

// Sets the last change of the entry itself (a link is not followed) to
// `sekund` seconds ago.
bool Postarz(const QString &sciezka, int sekund)
{
    const qint64 kiedy = QDateTime::currentSecsSinceEpoch() - sekund;
    struct timespec czasy[2] = {{time_t(kiedy), 0}, {time_t(kiedy), 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(sciezka).constData(), czasy, AT_SYMLINK_NOFOLLOW) == 0;
}

// Replaces `sciezka` by a symbolic link of the kind `cel`; a target it makes
// holds `tresc`. Returns the target's path (empty on failure).
QString Dowiaz(const QString &sciezka, Cel cel, const QString &poza, const QString &wewnatrz, const QByteArray &tresc)
{
    QString dokad;
    switch (cel) {
    case Cel::Poza: dokad = poza; break;
    case Cel::Wewnatrz: dokad = wewnatrz; break;
    case Cel::Donikad: dokad = poza + QStringLiteral(".brak"); break;
    }
    QDir().mkpath(QFileInfo(dokad).path());
    if (cel != Cel::Donikad && !ZapiszPlik(dokad, tresc))
        return QString();
    QFile::remove(sciezka);
    return QFile::link(dokad, sciezka) ? dokad : QString();
}

}  // namespace

Q_DECLARE_METATYPE(Cel)

class TestDowiazania : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listaWOknie_data();
    void listaWOknie();
    void plikiDanych_data();
    void plikiDanych();
    void zapisPrzezDowiazanie_data();
    void zapisPrzezDowiazanie();
    void plikDanychJestDowiazaniem();
    void stareTymczasowe();
    void folderDokumentowWEdytorze();

private:
    QString Baza() const { return FKatalog->path(); }
    QString Dane() const { return fikstura_publikacji::Dane(Baza()); }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FKatalog;
};

void TestDowiazania::initTestCase()
{
    FormXML = new TFormXML;
}

void TestDowiazania::init()
{
    FKatalog = std::make_unique<QTemporaryDir>();
    QVERIFY(FKatalog->isValid());
}

void TestDowiazania::cleanup()
{
    FKatalog.reset();
}

void TestDowiazania::listaWOknie_data()
{
    QTest::addColumn<Cel>("cel");
    QTest::addColumn<QByteArray>("tresc");  // of the target
    const QByteArray lista = "<Aktualnosci><Items><Item LP=\"1\" Data=\"01-01-2020\" Archiwum=\"\" Temat=\"Obca\" "
                             "Tresc=\"\"/></Items></Aktualnosci>";
    QTest::newRow("plik poza katalogiem") << Cel::Poza << QByteArray("export SEKRET=1\n");
    QTest::newRow("lista poza katalogiem") << Cel::Poza << lista;
    QTest::newRow("lista w katalogu") << Cel::Wewnatrz << lista;
    QTest::newRow("dowiazanie donikad") << Cel::Donikad << QByteArray();
}

void TestDowiazania::listaWOknie()
{
    // The news list is a link: the window reads nothing through it, says so
    // naming the file, keeps the entry typed, and writes nothing through it.
    QFETCH(Cel, cel);
    QFETCH(QByteArray, tresc);
    const QString dane = Baza() + QStringLiteral("/dane/");
    QVERIFY(QDir().mkpath(dane));
    const QString plik = dane + QStringLiteral("aktualnosci.xml");
    const QString dokad = Dowiaz(plik, cel, Baza() + QStringLiteral("/poza/.bashrc"),
                                 dane + QStringLiteral("inna.xml"), tresc);
    QVERIFY(!dokad.isEmpty());
    const QStringList folder = PlikiFolderu(dane);

    NagrywaczKomunikatow nagrywacz;
    TFormEdycjaAktualnosci dialog;
    TFormAktualnosci okno;
    okno.UstawPartnerow(*FormXML, &dialog);
    okno.UstawKatalog(dane);
    okno.show();
    QApplication::setActiveWindow(&okno);
    QCOMPARE(nagrywacz.komunikaty.size(), 1);
    const QString otwarcie = nagrywacz.komunikaty.first();
    QVERIFY2(otwarcie.startsWith(QStringLiteral("Nie można odczytać listy z pliku: ") + plik + QStringLiteral(" (")),
             qPrintable(otwarcie));
    QVERIFY2(otwarcie.contains(QStringLiteral("dowiązani")), qPrintable(otwarcie));
    // It promises no save that cannot happen.
    QVERIFY2(!otwarcie.contains(QStringLiteral("zostaną zapisane")), qPrintable(otwarcie));
    QCOMPARE(okno.Lista().LiczbaWierszy(), 0);
    nagrywacz.komunikaty.clear();

    NaOknie<TFormEdycjaAktualnosci>([](TFormEdycjaAktualnosci *d) {
        QVERIFY(QTest::qWaitForWindowActive(d));
        PiszZnaki(QApplication::focusWidget(), QStringLiteral("Zjazd w Żninie"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(okno.TabelaWpisow, Qt::Key_Insert);
    QCOMPARE(okno.Lista().LiczbaWierszy(), 1);
    QCOMPARE(okno.Lista().Tekst(0, QStringLiteral("Temat")), QStringLiteral("Zjazd w Żninie"));

    // F10: not saved, told by name; the window stays with the entry.
    QTest::keyClick(okno.TabelaWpisow, Qt::Key_F10);
    QVERIFY(okno.isVisible());
    QCOMPARE(nagrywacz.komunikaty.size(), 1);
    QVERIFY2(nagrywacz.komunikaty.first().startsWith(QStringLiteral("Nie można zapisać danych do pliku: ") + plik
                                                     + QStringLiteral(" (")),
             qPrintable(nagrywacz.komunikaty.first()));
    QCOMPARE(okno.Lista().LiczbaWierszy(), 1);
    QCOMPARE(okno.Lista().Tekst(0, QStringLiteral("Temat")), QStringLiteral("Zjazd w Żninie"));

    nagrywacz.odpowiedzi = {Odpowiedz::Tak};
    okno.close();
    QVERIFY(!okno.isVisible());
    // Nothing changed anywhere: the link, its target, the folder.
    QCOMPARE(QFileInfo(plik).symLinkTarget(), dokad);
    if (cel == Cel::Donikad)
        QVERIFY(!QFileInfo::exists(dokad));
    else
        QCOMPARE(CzytajPlik(dokad), tresc);
    QCOMPARE(PlikiFolderu(dane), folder);
}

void TestDowiazania::plikiDanych_data()
{
    QTest::addColumn<QString>("plik");  // in the data folder
    QTest::addColumn<Cel>("cel");
    QTest::addColumn<int>("dzial");     // its row of the size report
    using namespace fikstura_publikacji;
    const QList<QPair<const char *, QString>> pliki = {
        {"zdjecie", QStringLiteral("galerie/") + Zdjecie(3)},
        {"miniatura", QStringLiteral("galerie/min_") + Zdjecie(3)},
        {"zdjecie biogramu", QStringLiteral("biogramy/") + FotoBiogramu()},
        {"dokument", QStringLiteral("biogramy/") + Biogram()},
        {"folder galerii", QStringLiteral("galerie")},
    };
    const QList<QPair<const char *, Cel>> cele = {
        {"poza", Cel::Poza}, {"wewnatrz", Cel::Wewnatrz}, {"donikad", Cel::Donikad}};
    for (const auto &[nazwa, sciezka] : pliki)
        for (const auto &[rodzaj, c] : cele)
            QTest::addRow("%s, %s", nazwa, rodzaj) << sciezka << c << (sciezka.startsWith("galerie") ? 5 : 3);
}

void TestDowiazania::plikiDanych()
{
    // A photo, thumbnail, biography photo, document or the gallery folder is
    // a link: the site build copies nothing of its target and the publishing
    // run sends nothing of it; both name it. The size report counts nothing.
    using namespace fikstura_publikacji;
    QFETCH(QString, plik);
    QFETCH(Cel, cel);
    QFETCH(int, dzial);
    QVERIFY(Przygotuj(Baza()));
    const QString sciezka = Dane() + plik;
    const bool folder = QFileInfo(sciezka).isDir();
    const bool dokument = plik.endsWith(QLatin1String(".rvf"));
    BX_PomiarKatalogu pomiar;
    pomiar.KatalogDanych = Dane();
    pomiar.Zakres.Biogramy = pomiar.Zakres.Fotogalerie = ZakresWszystkie;
    const double przed = ObliczRozmiarKatalogu(pomiar).Dzialy.at(dzial).WszystkoKB;
    QVERIFY(przed > 0);

    // The target holds what must never leave: a document with a secret,
    // the same files of a folder, or secret bytes.
    const QString poza = Baza() + QStringLiteral("/poza/") + QFileInfo(plik).fileName();
    const QString wewnatrz = Dane() + QStringLiteral("inne/") + QFileInfo(plik).fileName();
    QString dokad;
    if (folder) {
        dokad = cel == Cel::Wewnatrz ? wewnatrz : poza;
        if (cel != Cel::Donikad)
            QVERIFY(QDir().rename(sciezka, dokad) || (QDir().mkpath(QFileInfo(dokad).path()) && QDir().rename(sciezka, dokad)));
        else
            QVERIFY(QDir(sciezka).removeRecursively());
        if (cel == Cel::Donikad)
            dokad += QStringLiteral(".brak");
        for (const QString &nazwa : QDir(dokad).entryList(QDir::Files))
            QVERIFY(ZapiszPlik(dokad + QLatin1Char('/') + nazwa, "TAJNE " + nazwa.toUtf8()));
        QVERIFY(QFile::link(dokad, sciezka));
    } else {
        dokad = Dowiaz(sciezka, cel, poza, wewnatrz, "TAJNE");
        QVERIFY(!dokad.isEmpty());
        if (dokument && cel != Cel::Donikad) {
            QVERIFY(ZapiszDokument(dokad, QStringLiteral("TAJNE życie"), Qt::black));
        }
    }
    const QString nazwa = folder ? Zdjecie(3) : QFileInfo(plik).fileName();

    // The size report.
    const BX_RozmiarKatalogu rozmiar = ObliczRozmiarKatalogu(pomiar);
    QVERIFY2(rozmiar.Dzialy.at(dzial).WszystkoKB < przed, qPrintable(QString::number(rozmiar.Dzialy.at(dzial).WszystkoKB)));

    // The site build.
    {
        NagrywaczKomunikatow komunikaty;
        NagrywaczPowloki powloka;
        BX_OpcjeBudowy opcje = fikstura::Opcje(Baza());
        opcje.Serwis.SerwisKatalog = Baza() + QStringLiteral("/serwis/");
        TBudowaSerwisu budowa(opcje);
        budowa.Buduj();
        QVERIFY(!WszystkieBajty(opcje.Serwis.SerwisKatalog).contains("TAJNE"));
        // The thumbnail is never copied into the site, so never named.
        if (!plik.contains(QLatin1String("min_"))) {
            const QString zakonczenie = TBudowaSerwisu::TekstZakonczenia(budowa.Bledy(), budowa.Opublikowane());
            QVERIFY2(zakonczenie.contains(Dane() + (folder ? QStringLiteral("galerie/") + nazwa : plik)),
                     qPrintable(zakonczenie));
        }
    }

    // The publishing run against the local stand-in of the service.
    TSerwisTestowy serwis;
    QVERIFY(serwis.Dziala());
    auto klient = KlientSerwisuTestowego(serwis, 2000);
    TPublikacja publikacja(Opcje(Baza(), klient.get()));
    bool koniec = false;
    BX_WynikPublikacji wynik;
    connect(&publikacja, &TPublikacja::Zakonczono, this, [&](const BX_WynikPublikacji &w) {
        koniec = true;
        wynik = w;
    });
    publikacja.Start();
    QVERIFY(QTest::qWaitFor([&] { return koniec; }, 20000));
    for (const QByteArray &katalog : {QByteArray("Glowny"), QByteArray("Odsylacze")})
        for (const QByteArray &wyslany : serwis.Pliki(katalog))
            QVERIFY2(!wyslany.contains("TAJNE"), katalog.constData());
    const QString nieprzeslane = wynik.Nieprzeslane.join(QLatin1Char('\n'));
    QVERIFY2(nieprzeslane.contains(nazwa), qPrintable(nieprzeslane));
    if (folder)
        QVERIFY2(nieprzeslane.contains(QStringLiteral("min_") + nazwa), qPrintable(nieprzeslane));

    // And the targets are as they were.
    if (cel == Cel::Donikad)
        QVERIFY(!QFileInfo::exists(dokad));
    else if (!folder && !dokument)
        QCOMPARE(CzytajPlik(dokad), QByteArray("TAJNE"));
}

void TestDowiazania::zapisPrzezDowiazanie_data()
{
    QTest::addColumn<QString>("plik");  // in the data folder: what stands there is a link
    QTest::addColumn<Cel>("cel");
    const QString serwer = QStringLiteral("C0000000-0000-0000-0000-000000000009.jpg");
    const QList<QPair<const char *, QString>> pliki = {
        {"dokument", QStringLiteral("biogramy/B0000000-0000-0000-0000-000000000009.rvf")},
        {"zdjecie", QStringLiteral("galerie/") + serwer},
        {"miniatura", QStringLiteral("galerie/min_") + serwer},
        {"folder galerii", QStringLiteral("galerie")},
    };
    for (const auto &[nazwa, sciezka] : pliki)
        for (const auto &[rodzaj, c] : {QPair<const char *, Cel>{"poza", Cel::Poza}, {"wewnatrz", Cel::Wewnatrz}})
            QTest::addRow("%s, %s", nazwa, rodzaj) << sciezka << c;
}

void TestDowiazania::zapisPrzezDowiazanie()
{
    // Saving a document or adding a photo writes nothing through a link;
    // the link and what it leads to stay as they were.
    QFETCH(QString, plik);
    QFETCH(Cel, cel);
    const QString dane = Baza() + QStringLiteral("/velmora/");
    QVERIFY(QDir().mkpath(dane + QStringLiteral("biogramy")));
    const QString sciezka = dane + plik;
    const QString poza = Baza() + QStringLiteral("/poza/") + QFileInfo(plik).fileName();
    const QString wewnatrz = dane + QStringLiteral("inne/") + QFileInfo(plik).fileName();
    const bool folder = plik == QLatin1String("galerie");
    QString dokad;
    if (folder) {
        dokad = cel == Cel::Poza ? poza : wewnatrz;
        QVERIFY(QDir().mkpath(dokad) && QFile::link(dokad, sciezka));
    } else {
        QVERIFY(QDir().mkpath(dane + QStringLiteral("galerie")));
        dokad = Dowiaz(sciezka, cel, poza, wewnatrz, "TAJNE");
        QVERIFY(!dokad.isEmpty());
    }

    if (plik.endsWith(QLatin1String(".rvf"))) {
        QTextDocument dokument;
        dokument.setPlainText(QStringLiteral("Życiorys"));
        QString powod;
        QVERIFY(!DokumentRVF::Zapisz(dokument, sciezka, &powod));
        QVERIFY2(powod.contains(QStringLiteral("dowiązaniem symbolicznym")), qPrintable(powod));
        QVERIFY(DokumentRVF::Wczytaj(sciezka, &dokument, &powod) == DokumentRVF::Wynik::Nieczytelny);
        QVERIFY2(powod.contains(QStringLiteral("dowiązaniem symbolicznym")), qPrintable(powod));
    } else {
        const QString zrodlo = Baza() + QStringLiteral("/zrodlo.jpg");
        QVERIFY(ZapiszPlik(zrodlo, KodujObraz(JednolityObraz(40, 30, Qt::red), "jpeg")));
        QVERIFY(!PrzygotujZdjecieGalerii(zrodlo, KatalogGalerii(dane),
                                         QStringLiteral("C0000000-0000-0000-0000-000000000009.jpg")));
    }
    QCOMPARE(QFileInfo(sciezka).symLinkTarget(), dokad);
    if (folder)
        QCOMPARE(QDir(dokad).entryList(QDir::Files), QStringList());
    else
        QCOMPARE(CzytajPlik(dokad), QByteArray("TAJNE"));
}

void TestDowiazania::plikDanychJestDowiazaniem()
{
    // The data file itself may be a link (the user's choice): its site texts
    // are read and written where it leads, and it stays a link. A link to
    // nothing creates nothing.
    const QString gdzie = Baza() + QStringLiteral("/gdzie/dom.velmora");
    QVERIFY(QDir().mkpath(QFileInfo(gdzie).path()));
    QVERIFY(ZapiszPlik(gdzie, "[Ogolne]\r\nNazwaRodziny=Nowakowie\r\n"));
    const QString plik = Baza() + QStringLiteral("/dom.velmora");
    QVERIFY(QFile::link(gdzie, plik));
    BX_Ogolne ogolne;
    QString powod;
    QVERIFY2(CzytajOgolne(plik, &ogolne, &powod), qPrintable(powod));
    QCOMPARE(ogolne.NazwaRodziny, QStringLiteral("Nowakowie"));
    ogolne.NazwaRodziny = QStringLiteral("Kowalscy");
    QVERIFY2(ZapiszOgolne(plik, ogolne, &powod), qPrintable(powod));
    QCOMPARE(QFileInfo(plik).symLinkTarget(), gdzie);
    QVERIFY(CzytajPlik(gdzie).contains("NazwaRodziny=Kowalscy"));

    const QString donikad = Baza() + QStringLiteral("/donikad.velmora");
    QVERIFY(QFile::link(Baza() + QStringLiteral("/nie/ma.velmora"), donikad));
    QVERIFY(!ZapiszOgolne(donikad, ogolne, &powod));
    QVERIFY2(powod.contains(QStringLiteral("dowiązanie symboliczne do nieistniejącego pliku")), qPrintable(powod));
    QVERIFY(!QFileInfo::exists(Baza() + QStringLiteral("/nie")));
}

void TestDowiazania::stareTymczasowe()
{
    // What killed saves and builds left before this program started goes
    // when a data file is opened and when a build starts; this run's own
    // files and the user's files of similar names stay.
    QVERIFY(fikstura::Przygotuj(Baza()));
    // The data folder of "dane.velmora" below; the site of the fixture's family.
    const QString dane = Baza() + QStringLiteral("/velmora/");
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    const QString poza = Baza() + QStringLiteral("/poza.txt");
    QVERIFY(ZapiszPlik(poza, "cudzy"));
    QVERIFY(QDir().mkpath(dane + QStringLiteral("galerie")) && QDir().mkpath(dane + QStringLiteral("historia"))
            && QDir().mkpath(dane + QStringLiteral("biogramy")) && QDir().mkpath(serwis + QStringLiteral("odsylacze"))
            && QDir().mkpath(dane + QStringLiteral("aktualnosci.xml.Folder")));
    const QString guid = QStringLiteral("A0000000-0000-0000-0000-000000000009");
    const QStringList stare = {
        dane + QStringLiteral("aktualnosci.xml.AbCdEf"),
        dane + QStringLiteral("kontakt.rvf.x1Y2z3"),
        dane + QStringLiteral("historia/") + guid + QStringLiteral(".rvf.QwErTy"),
        dane + QStringLiteral("galerie/min_") + guid + QStringLiteral(".jpg.ZzZzZz"),
        serwis + guid + QStringLiteral(".rvf.inc"),
        serwis + QStringLiteral("kontakt.inc"),
        serwis + QStringLiteral("aktualnosci.html.AbCdEf"),
        serwis + QStringLiteral("odsylacze/") + guid + QStringLiteral(".jpg.AbCdEf"),
    };
    const QStringList zostaja = {
        dane + QStringLiteral("aktualnosci.xml.kopia"),
        dane + QStringLiteral("aktualnosci.xml.Ab-dEf"),
        dane + QStringLiteral("notatki.txt.AbCdEf"),
        dane + QStringLiteral("aktualnosci.xml.uszkodzony-20240101-1200"),
        dane + QStringLiteral("historia/plan.pdf.AbCdEf"),
        serwis + QStringLiteral("moje.inc"),
        serwis + QStringLiteral("notatki.txt.AbCdEf"),
    };
    for (const QString &plik : stare + zostaja)
        QVERIFY(ZapiszPlik(plik, "x") && Postarz(plik, 3600));
    // A link of a temporary file's name goes itself; its target stays.
    const QString link = dane + QStringLiteral("biogramy/") + guid + QStringLiteral(".rvf.AAAAAA");
    QVERIFY(QFile::link(poza, link) && Postarz(link, 3600));
    // Made after this program started: another save of this run may be
    // writing it.
    const QStringList swieze = {dane + QStringLiteral("aktualnosci.xml.FrEsH1"),
                                serwis + QStringLiteral("B0000000-0000-0000-0000-000000000009.rvf.inc")};
    for (const QString &plik : swieze)
        QVERIFY(ZapiszPlik(plik, "x"));

    NagrywaczKomunikatow nagrywacz;
    const QString plikDanych = Baza() + QStringLiteral("/dane.velmora");
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\n"));
    {
        TFormMainStart glowne(QStringList{});
        glowne.OtworzPlikDanych(plikDanych);
        QCOMPARE(KatalogDanych, dane);
    }
    for (const QString &plik : stare.mid(0, 4) + QStringList{link})
        QVERIFY2(!QFileInfo(plik).exists() && !QFileInfo(plik).isSymLink(), qPrintable(plik));
    for (const QString &plik : stare.mid(4))
        QVERIFY2(QFileInfo::exists(plik), qPrintable(plik));

    NagrywaczPowloki powloka;
    BX_OpcjeBudowy opcje = fikstura::Opcje(Baza());
    opcje.Serwis.SerwisKatalog = serwis;
    TBudowaSerwisu budowa(opcje);
    QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
    for (const QString &plik : stare)
        QVERIFY2(!QFileInfo::exists(plik), qPrintable(plik));
    for (const QString &plik : zostaja + swieze)
        QVERIFY2(QFileInfo::exists(plik), qPrintable(plik));
    QVERIFY(QFileInfo(dane + QStringLiteral("aktualnosci.xml.Folder")).isDir());
    QCOMPARE(CzytajPlik(poza), QByteArray("cudzy"));
}

void TestDowiazania::folderDokumentowWEdytorze()
{
    // "historia/" is a link to a folder outside: the editor neither reads the
    // chapter's document through it nor writes one there, and says so.
    const QString dane = Baza() + QStringLiteral("/velmora/");
    const QString poza = Baza() + QStringLiteral("/poza/");
    QVERIFY(QDir().mkpath(dane) && QDir().mkpath(poza));
    const QString nazwa = QStringLiteral("A0000000-0000-0000-0000-000000000001.rvf");
    QVERIFY(ZapiszPlik(poza + nazwa, "TAJNE"));
    QVERIFY(QFile::link(poza, dane + QStringLiteral("historia")));

    NagrywaczKomunikatow nagrywacz;
    TFormEdytorHTML2 okno(nullptr, {TrybEdytora::RozdzialHistorii, dane, QStringLiteral("Ród"), nazwa});
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QCOMPARE(nagrywacz.komunikaty.size(), 1);
    QVERIFY2(nagrywacz.komunikaty.first().startsWith(QStringLiteral("Nie można odczytać pliku: ") + dane
                                                      + QStringLiteral("historia/") + nazwa)
                 && nagrywacz.komunikaty.first().contains(QStringLiteral("dowiązani")),
             qPrintable(nagrywacz.komunikaty.first()));
    nagrywacz.komunikaty.clear();

    PiszWFokusie(QStringLiteral("Nowa treść"));
    nagrywacz.odpowiedzi = {Odpowiedz::Tak};  // replace what could not be read: still never through the link
    KliknijKontrolke(okno.findChild<QPushButton *>(QStringLiteral("ButtonZapisz")));
    QVERIFY(!nagrywacz.komunikaty.isEmpty());
    QVERIFY2(nagrywacz.komunikaty.last().startsWith(QStringLiteral("Nie można zapisać pliku: ")),
             qPrintable(nagrywacz.komunikaty.last()));
    QCOMPARE(CzytajPlik(poza + nazwa), QByteArray("TAJNE"));
    QCOMPARE(QDir(poza).entryList(QDir::Files), QStringList{nazwa});
    nagrywacz.odpowiedzi = {Odpowiedz::Tak};
    okno.close();
}

QTEST_MAIN(TestDowiazania)
#include "test_dowiazania.moc"
