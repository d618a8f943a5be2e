// Files of the data folder behind symbolic links, and the temporary files a
// killed run leaves behind. No file of the data folder is read, written,
// copied or sent through a link; the data file and the data folder
// themselves may be links (the user's choice).

#include "app/StartUnit.h"
#include "editor/EdytorHTML2.h"
#include "sections/AktualnoscEdycja.h"
#include "sections/AktualnosciForm.h"
#include "sections/BiogramEdycja.h"
#include "sections/FotoGaleriaListaZdjec.h"
#include "store/RozmiarKatalogu.h"
#include "shared_ui/Daneogolne.h"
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
#include <QLabel>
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
    void init();
    void cleanup();

    void listaWOknie_data();
    void listaWOknie();
    void plikiDanych_data();
    void plikiDanych();
    void zapisPrzezDowiazanie_data();
    void zapisPrzezDowiazanie();
    void obrazWOknie_data();
    void obrazWOknie();
    void plikDanychJestDowiazaniem();
    void stareTymczasowe();
    void stareTymczasowePlikow_data();
    void stareTymczasowePlikow();
    void folderDokumentowWEdytorze();

private:
    QString Baza() const { return FKatalog->path(); }
    QString Dane() const { return fikstura_publikacji::Dane(Baza()); }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FKatalog;
    TFormXML FModul;  // handed to the windows
};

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
    okno.UstawPartnerow(FModul, &dialog);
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
    QCOMPARE(okno.Lista().Tekst(0, KolumnyAktualnosci::KolTemat), QStringLiteral("Zjazd w Żninie"));

    // F10: not saved, told by name; the window stays with the entry.
    QTest::keyClick(okno.TabelaWpisow, Qt::Key_F10);
    QVERIFY(okno.isVisible());
    QCOMPARE(nagrywacz.komunikaty.size(), 1);
    QVERIFY2(nagrywacz.komunikaty.first().startsWith(QStringLiteral("Nie można zapisać danych do pliku: ") + plik
                                                     + QStringLiteral(" (")),
             qPrintable(nagrywacz.komunikaty.first()));
    QCOMPARE(okno.Lista().LiczbaWierszy(), 1);
    QCOMPARE(okno.Lista().Tekst(0, KolumnyAktualnosci::KolTemat), QStringLiteral("Zjazd w Żninie"));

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
    const BX_WynikPublikacji wynik = Opublikuj(Baza(), serwis);
    QVERIFY(wynik.Stan != StanPublikacji::Trwa);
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

void TestDowiazania::obrazWOknie_data()
{
    QTest::addColumn<QString>("plik");  // in the data folder: what stands there is a link
    QTest::addColumn<Cel>("cel");
    using namespace fikstura_publikacji;
    const QList<QPair<const char *, QString>> pliki = {
        {"miniatura", QStringLiteral("galerie/min_") + Zdjecie(3)},
        {"folder galerii", QStringLiteral("galerie")},
        {"zdjecie biogramu", QStringLiteral("biogramy/") + FotoBiogramu()},
    };
    for (const auto &[nazwa, sciezka] : pliki)
        for (const auto &[rodzaj, c] : {QPair<const char *, Cel>{"poza", Cel::Poza}, {"wewnatrz", Cel::Wewnatrz}})
            QTest::addRow("%s, %s", nazwa, rodzaj) << sciezka << c;
}

void TestDowiazania::obrazWOknie()
{
    // A photo's thumbnail, the gallery folder or a biography photograph is a
    // link to a picture: the photo-list editor and the biography dialog show
    // no picture through it, and the target stays as it was.
    using namespace fikstura_publikacji;
    QFETCH(QString, plik);
    QFETCH(Cel, cel);
    QVERIFY(Przygotuj(Baza()));
    const QString sciezka = Dane() + plik;
    const QString poza = Baza() + QStringLiteral("/poza/") + QFileInfo(plik).fileName();
    const QString wewnatrz = Dane() + QStringLiteral("inne/") + QFileInfo(plik).fileName();
    const QByteArray obraz = KodujObraz(JednolityObraz(40, 30, Qt::red), "jpeg");
    const bool folder = plik == QLatin1String("galerie");
    if (folder) {
        const QString dokad = cel == Cel::Poza ? poza : wewnatrz;
        QVERIFY(QDir().mkpath(QFileInfo(dokad).path()) && QDir().rename(sciezka, dokad));
        QVERIFY(QFile::link(dokad, sciezka));
    } else {
        QVERIFY(!Dowiaz(sciezka, cel, poza, wewnatrz, obraz).isEmpty());
    }

    if (plik.startsWith(QLatin1String("biogramy/"))) {
        TFormEdycjaBiogramu dialog;
        dialog.UstawKatalog(Dane());
        QStringList wiersz(int(KolumnyBiogramow::Nazwy.size()));
        wiersz[KolumnyBiogramow::KolNazwa] = QStringLiteral("Jan");
        wiersz[KolumnyBiogramow::KolFotoPliku] = FotoBiogramu();
        dialog.UstawWiersz(wiersz);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.AdvPicture1->pixmap().isNull());
        QCOMPARE(dialog.SpeedButtonWstaw->text(), QStringLiteral("Wstaw"));
        QVERIFY(!dialog.SpeedButtonUsun->isEnabled());
        KlawiszWFokusie(Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    } else {
        BX_Galeria galeria;
        galeria.Dodaj(QStringLiteral("Sad"), QString(), QString(), Zdjecie(3));
        TFormFotogaleriaEdycjaZdjec okno;
        okno.UstawGalerie(QStringLiteral("Rodzinne"), &galeria, Dane());
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        KlawiszWFokusie(Qt::Key_Down);
        QCOMPARE(okno.ZaznaczonyWiersz(), 0);
        QCOMPARE(okno.AdvEditNazwa->text(), QStringLiteral("Sad"));
        QVERIFY(okno.AdvPictureZdjecie->isVisible());
        QVERIFY(okno.AdvPictureZdjecie->pixmap().isNull());
        KlawiszWFokusie(Qt::Key_F10);
        QVERIFY(!okno.isVisible());
    }
    if (!folder)
        QCOMPARE(CzytajPlik(cel == Cel::Poza ? poza : wewnatrz), obraz);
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
    // when a data file is opened and when a build starts: only files named
    // as the program names its temporary files. This run's own files and
    // every file of the user's stay, whatever its name: copies a person
    // made, names the program once took for its own.
    QVERIFY(fikstura::Przygotuj(Baza()));
    // The data folder of "dane.velmora" below; the site of the fixture's family.
    const QString dane = Baza() + QStringLiteral("/velmora/");
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    const QString poza = Baza() + QStringLiteral("/poza.txt");
    QVERIFY(ZapiszPlik(poza, "cudzy"));
    QVERIFY(QDir().mkpath(dane + QStringLiteral("galerie")) && QDir().mkpath(dane + QStringLiteral("historia"))
            && QDir().mkpath(dane + QStringLiteral("biogramy")) && QDir().mkpath(serwis + QStringLiteral("odsylacze"))
            && QDir().mkpath(dane + QStringLiteral("aktualnosci.xml.Folder"))
            && QDir().mkpath(dane + QStringLiteral(".velmora-tmp-folder.aktualnosci.xml")));
    const QString guid = QStringLiteral("A0000000-0000-0000-0000-000000000009");
    // The program's leftovers, as its writes and builds name them
    // (NazwaTymczasowa, and QSaveFile's own temporary file of such a name).
    const QStringList stareDanych = {
        dane + QStringLiteral(".velmora-tmp-ab12cd.aktualnosci.xml"),
        dane + QStringLiteral(".velmora-tmp-ab12cd.aktualnosci.xml.AbCdEf"),
        dane + QStringLiteral(".velmora-tmp-x1y2z3.kontakt.rvf"),
        dane + QStringLiteral(".velmora-tmp-0a1b2c"),
        dane + QStringLiteral("historia/.velmora-tmp-qwerty.") + guid + QStringLiteral(".rvf.QwErTy"),
        dane + QStringLiteral("galerie/.velmora-tmp-zzzzzz.min_") + guid + QStringLiteral(".jpg"),
    };
    const QStringList stareSerwisu = {
        serwis + QStringLiteral(".velmora-tmp-k3x9q2.") + guid + QStringLiteral(".rvf.inc"),
        serwis + QStringLiteral(".velmora-tmp-k3x9q2.kontakt.inc"),
        serwis + QStringLiteral(".velmora-tmp-abcdef.aktualnosci.html.AbCdEf"),
        serwis + QStringLiteral("odsylacze/.velmora-tmp-abcdef.") + guid + QStringLiteral(".jpg"),
    };
    // The user's files: copies a person made of a list, names the program
    // once took for its own, names near its form, photos and documents.
    QStringList zostaja;
    for (const char *koncowka : {".backup", ".stare1", ".202412", ".orig12", ".bak", ".AbCdEf", ".kopia", ".Ab-dEf",
                                 ".uszkodzony-20240101-1200"})
        zostaja.append(dane + QStringLiteral("aktualnosci.xml") + QLatin1String(koncowka));
    const auto nazwy = [&](const QString &folder, std::initializer_list<const char *> lista) {
        for (const char *nazwa : lista)
            zostaja.append(folder + QString::fromLatin1(nazwa).replace(QLatin1String("%1"), guid));
    };
    nazwy(dane, {"kontakt.rvf", "kontakt.rvf.backup", "kontakt.rvf.x1Y2z3", "notatki.txt.AbCdEf",
                 ".velmora-tmp-ABCDEF.aktualnosci.xml", ".velmora-tmp-ab12c.xml", ".velmora-tmp-ab12cdx",
                 ".velmora-tmp-ab12cd.", "velmora-tmp-ab12cd.aktualnosci.xml", "historia/%1.rvf",
                 "historia/%1.rvf.orig12", "historia/plan.pdf.AbCdEf", "biogramy/%1.rvf.202412",
                 "biogramy/plan.jpg.stare1", "galerie/%1.jpg", "galerie/%1.jpg.backup", "galerie/min_%1.jpg.ZzZzZz"});
    nazwy(serwis, {"index.html.backup", "aktualnosci.html.AbCdEf", "kontakt.inc", "%1.rvf.inc", "moje.inc",
                   "notatki.txt.AbCdEf", "odsylacze/umowa.pdf", "odsylacze/umowa.pdf.backup", "odsylacze/%1.jpg.AbCdEf"});
    for (const QString &plik : stareDanych + stareSerwisu + zostaja)
        QVERIFY(ZapiszPlik(plik, "x") && Postarz(plik, 3600));
    // A link of a temporary file's name goes itself; its target stays.
    const QString link = dane + QStringLiteral("biogramy/.velmora-tmp-aaaaaa.") + guid + QStringLiteral(".rvf");
    QVERIFY(QFile::link(poza, link) && Postarz(link, 3600));
    // Made after this program started: another save of this run may be
    // writing it.
    const QStringList swieze = {dane + QStringLiteral(".velmora-tmp-fresh1.aktualnosci.xml"),
                                serwis + QStringLiteral(".velmora-tmp-fresh2.B0000000-0000-0000-0000-000000000009.rvf.inc")};
    for (const QString &plik : swieze)
        QVERIFY(ZapiszPlik(plik, "x"));
    for (const QString &plik : stareDanych + stareSerwisu + swieze)
        QVERIFY2(JestNazwaTymczasowa(QFileInfo(plik).fileName()), qPrintable(plik));

    NagrywaczKomunikatow nagrywacz;
    const QString plikDanych = Baza() + QStringLiteral("/dane.velmora");
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\n"));
    {
        TFormMainStart glowne(QStringList{});
        glowne.OtworzPlikDanych(plikDanych);
        QCOMPARE(KatalogDanych, dane);
    }
    for (const QString &plik : stareDanych + QStringList{link})
        QVERIFY2(!QFileInfo(plik).exists() && !QFileInfo(plik).isSymLink(), qPrintable(plik));
    for (const QString &plik : stareSerwisu + zostaja + swieze)
        QVERIFY2(QFileInfo::exists(plik), qPrintable(plik));

    NagrywaczPowloki powloka;
    BX_OpcjeBudowy opcje = fikstura::Opcje(Baza());
    opcje.Serwis.SerwisKatalog = serwis;
    TBudowaSerwisu budowa(opcje);
    QVERIFY2(budowa.Buduj(), qPrintable(budowa.Bledy().join('\n')));
    for (const QString &plik : stareSerwisu)
        QVERIFY2(!QFileInfo::exists(plik), qPrintable(plik));
    for (const QString &plik : zostaja + swieze)
        QVERIFY2(QFileInfo::exists(plik) && CzytajPlik(plik) == "x", qPrintable(plik));
    QVERIFY(QFileInfo(dane + QStringLiteral("aktualnosci.xml.Folder")).isDir());
    QVERIFY(QFileInfo(dane + QStringLiteral(".velmora-tmp-folder.aktualnosci.xml")).isDir());
    QCOMPARE(CzytajPlik(poza), QByteArray("cudzy"));
    // The build's own temporary files of this run are gone too.
    const QStringList tymczasowe =
        QDir(serwis).entryList({QStringLiteral(".velmora-tmp-*")}, QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(tymczasowe, QStringList{QFileInfo(swieze.last()).fileName()});
}

void TestDowiazania::stareTymczasowePlikow_data()
{
    QTest::addColumn<bool>("dowiazania");  // the data file and the settings file are links to files elsewhere
    QTest::newRow("pliki") << false;
    QTest::newRow("dowiazania") << true;
}

void TestDowiazania::stareTymczasowePlikow()
{
    // What killed saves of the data file and the settings file left beside
    // them (where a link leads) goes at start-up, when the data file is
    // opened: exactly that file's own temporary files from before this
    // program started. Nothing else in those folders of the user's is
    // touched: copies, notes, other programs' files, another file's
    // leftovers, this run's own.
    QFETCH(bool, dowiazania);
    const QString dom = Baza() + QStringLiteral("/dom/");
    const QString gdzie = Baza() + QStringLiteral("/gdzie/");
    const QString konfiguracja = FSrodowisko.konfiguracja() + QStringLiteral("/brovex/velmora/");
    QVERIFY(QDir(konfiguracja).removeRecursively());
    QVERIFY(QDir().mkpath(dom) && QDir().mkpath(gdzie) && QDir().mkpath(konfiguracja));
    // The paths the program is given, and the files they are.
    const QString plikDanych = dom + QStringLiteral("rodzina.velmora");
    const QString plikUstawien = konfiguracja + QStringLiteral("velmora.ini");
    const QString dane = dowiazania ? gdzie + QStringLiteral("dane.velmora") : plikDanych;
    const QString ustawienia = dowiazania ? gdzie + QStringLiteral("ustawienia.ini") : plikUstawien;
    QVERIFY(ZapiszPlik(dane, "[Ogolne]\r\nNazwaRodziny=Nowakowie\r\n") && ZapiszPlik(ustawienia, "[Dane]\r\n"));
    if (dowiazania)
        QVERIFY(QFile::link(dane, plikDanych) && QFile::link(ustawienia, plikUstawien));

    QStringList odchodza;
    QStringList zostaja;
    QStringList swieze;
    for (const QString &plik : {dane, ustawienia}) {
        const QString folder = QFileInfo(plik).path() + QLatin1Char('/');
        const QString nazwa = QFileInfo(plik).fileName();
        const auto w = [&](QString wzor) { return folder + wzor.replace(QLatin1String("%1"), nazwa); };
        for (const char *tymczasowy :
             {".velmora-tmp-ab12cd.%1", ".velmora-tmp-x1y2z3.%1.AbCdEf", ".velmora-tmp-0a1b2c.%1.Qw3rT9"})
            odchodza.append(w(QLatin1String(tymczasowy)));
        for (const char *obcy :
             {"%1.backup", "%1.AbCdEf", "%1~", ".%1.swp", ".~lock.%1#", "notatki.txt", ".velmora-tmp-ab12cd",
              ".velmora-tmp-ab12cd.inny.velmora", ".velmora-tmp-ab12cd.inny.velmora.AbCdEf", ".velmora-tmp-ab12cd.%1x",
              ".velmora-tmp-ab12cd.x%1", ".velmora-tmp-ab12cd.%1.bak", ".velmora-tmp-ab12cd.%1.kopia-1",
              ".velmora-tmp-ab12cd.%1.AbCdEf.AbCdEf", ".velmora-tmp-ABCDEF.%1", ".velmora-tmp-ab12c.%1",
              "velmora-tmp-ab12cd.%1"})
            zostaja.append(w(QLatin1String(obcy)));
        swieze.append(w(QStringLiteral(".velmora-tmp-fresh1.%1")));
    }
    for (const QString &plik : odchodza + zostaja)
        QVERIFY(ZapiszPlik(plik, "x") && Postarz(plik, 3600));
    for (const QString &plik : swieze)
        QVERIFY(ZapiszPlik(plik, "x"));

    NagrywaczKomunikatow nagrywacz;
    {
        TFormMainStart glowne(QStringList{plikDanych});
        QCOMPARE(PlikUstawien, plikUstawien);
        glowne.FormActivate();
        QCOMPARE(PlikDanych, plikDanych);
        QCOMPARE(NazwaRodziny, QStringLiteral("Nowakowie"));
    }
    QCOMPARE(nagrywacz.komunikaty, QStringList());
    for (const QString &plik : odchodza)
        QVERIFY2(!QFileInfo(plik).exists(), qPrintable(plik));
    for (const QString &plik : zostaja + swieze)
        QVERIFY2(CzytajPlik(plik) == "x", qPrintable(plik));
    QCOMPARE(CzytajPlik(dane), QByteArray("[Ogolne]\r\nNazwaRodziny=Nowakowie\r\n"));
    QVERIFY(QFileInfo::exists(ustawienia));
    if (dowiazania)
        QVERIFY(QFileInfo(plikDanych).isSymLink() && QFileInfo(plikUstawien).isSymLink());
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
