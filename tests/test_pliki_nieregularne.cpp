// What stands in the data folder in place of a list, a document or the
// contact page and is no file the program can read: a named pipe (opening
// one waits for a writer for ever) or a huge damaged file. Each is refused
// with a reason before anything of it is read, quickly and in little
// memory, by the site build, the publishing run and the list window, and
// the program stays usable. A named pipe in place of a gallery photo or its
// thumbnail leaves the photo-list editor usable, showing no picture for it. Each case runs under a watchdog: a reader that
// blocks ends the test with a failure instead of holding it.

#include "app/StartUnit.h"
#include "sections/AktualnoscEdycja.h"
#include "sections/AktualnosciForm.h"
#include "sections/FotoGaleriaListaZdjec.h"
#include "shared_ui/Daneogolne.h"
#include "store/GaleriaZdjec.h"
#include "store/Funkcjegeo.h"
#include "test_edytor_wspolne.h"
#include "test_publikacja_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at the file's place.
enum class Rodzaj {
    Potok,   // a named pipe
    Zera,    // zero bytes, as many as a file of its kind may have: damaged from its first byte
    Wiekszy  // a byte more: larger than any file of its kind the program reads
};

// The most bytes a file of the kind at `sciezka` may have: a list or a document.
qint64 Granica(const QString &sciezka)
{
    return sciezka.endsWith(QLatin1String(".xml")) ? kNajwiekszaLista : kNajwiekszyDokument;
}

// Puts `rodzaj` at `sciezka` (a file there goes first). The large files are
// sparse: they take no room on the disk.
bool Zrob(const QString &sciezka, Rodzaj rodzaj)
{
    QFile::remove(sciezka);
    const QByteArray nazwa = QFile::encodeName(sciezka);
    if (rodzaj == Rodzaj::Potok)
        return ::mkfifo(nazwa.constData(), 0644) == 0;
    const int fd = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool zrobiony = ::ftruncate(fd, rodzaj == Rodzaj::Zera ? Granica(sciezka) : Granica(sciezka) + 1) == 0;
    return ::close(fd) == 0 && zrobiony;
}

// Still what the test put there: nothing replaced, kept or read it away.
bool NaMiejscu(const QString &sciezka, Rodzaj rodzaj)
{
    struct stat opis;
    if (::lstat(QFile::encodeName(sciezka).constData(), &opis) != 0)
        return false;
    if (rodzaj == Rodzaj::Potok)
        return S_ISFIFO(opis.st_mode);
    return S_ISREG(opis.st_mode) && opis.st_size == (rodzaj == Rodzaj::Zera ? Granica(sciezka) : Granica(sciezka) + 1);
}

// The process's peak memory so far, in megabytes.
qint64 SzczytPamieciMB()
{
    struct rusage zuzycie;
    ::getrusage(RUSAGE_SELF, &zuzycie);
    return qint64(zuzycie.ru_maxrss) / 1024;
}

// Makes `okno` the active window again, as the window manager does when a
// modal window over it closes, and waits until the keyboard is in it.
bool Aktywuj(QWidget *okno)
{
    QApplication::setActiveWindow(okno);
    return QTest::qWaitFor([okno] {
        return QApplication::focusWidget() && QApplication::focusWidget()->window() == okno;
    });
}

// A file of the data folder is refused in far less than it would take to
// read the whole file (3 GB of memory for 1 GB before these readers stopped
// at the first byte).
constexpr qint64 kNajwiecejPamieciMB = 256;

}  // namespace

Q_DECLARE_METATYPE(Rodzaj)

class TestPlikiNieregularne : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void budowaIPublikacja_data();
    void budowaIPublikacja();
    void oknoListy_data();
    void oknoListy();
    void edytorZdjec_data();
    void edytorZdjec();

private:
    SrodowiskoTestowe FSrodowisko;
    TFormXML FModul;  // handed to the window
};

void TestPlikiNieregularne::budowaIPublikacja_data()
{
    QTest::addColumn<QString>("plik");  // in the data folder
    QTest::addColumn<Rodzaj>("rodzaj");
    QTest::addColumn<QString>("powod");  // in the build's message
    const QList<QPair<const char *, QString>> pliki = {
        {"lista", QStringLiteral("aktualnosci.xml")},
        {"dokument", QStringLiteral("biogramy/") + fikstura_publikacji::Biogram()},
        {"kontakt", QStringLiteral("kontakt.rvf")},
    };
    for (const auto &[nazwa, plik] : pliki) {
        const bool lista = plik.endsWith(QLatin1String(".xml"));
        QTest::addRow("%s, potok", nazwa) << plik << Rodzaj::Potok << QStringLiteral("to nie jest zwykły plik");
        // A list says where it is damaged: at its very start.
        QTest::addRow("%s, zera do granicy", nazwa)
            << plik << Rodzaj::Zera
            << (lista ? QStringLiteral(", wiersz 1, kolumna ") : QStringLiteral("nieznany format pliku"));
        QTest::addRow("%s, ponad granice", nazwa) << plik << Rodzaj::Wiekszy << QStringLiteral("plik jest za duży");
    }
}

void TestPlikiNieregularne::budowaIPublikacja()
{
    QFETCH(QString, plik);
    QFETCH(Rodzaj, rodzaj);
    QFETCH(QString, powod);
    QTemporaryDir katalog;  // each case its own family
    const QString baza = katalog.path();
    QVERIFY(fikstura_publikacji::Przygotuj(baza));
    const QString sciezka = fikstura_publikacji::Dane(baza) + plik;
    QVERIFY(Zrob(sciezka, rodzaj));
    const qint64 pamiec = SzczytPamieciMB();

    // The site build ends and names the file with the reason; the other
    // pages are built.
    {
        Straznik straznik("budowa serwisu", 60);
        NagrywaczKomunikatow komunikaty;
        NagrywaczPowloki powloka;
        BX_OpcjeBudowy opcje = fikstura::Opcje(baza);
        opcje.Serwis.SerwisKatalog = baza + QStringLiteral("/serwis/");
        TBudowaSerwisu budowa(opcje);
        QVERIFY(!budowa.Buduj());
        const QString bledy = budowa.Bledy().join(QLatin1Char('\n'));
        QVERIFY2(bledy.contains(sciezka) && bledy.contains(powod), qPrintable(bledy));
        QVERIFY(QString::fromUtf8(CzytajPlik(opcje.Serwis.SerwisKatalog + QStringLiteral("kalendarium.html")))
                    .contains(QStringLiteral("Ślub dziadków")));
    }
    QVERIFY2(SzczytPamieciMB() - pamiec < kNajwiecejPamieciMB, qPrintable(QString::number(SzczytPamieciMB() - pamiec)));

    // The publishing run against the local stand-in of the service ends
    // too: a named pipe, or a file in a folder under the publishing limit of
    // 50 MB, is named with the reason; a larger folder is refused whole
    // before any file of it is read.
    {
        Straznik straznik("publikacja", 60);
        TSerwisTestowy serwis;
        QVERIFY(serwis.Dziala());
        const BX_WynikPublikacji wynik = fikstura_publikacji::Opublikuj(baza, serwis);
        QVERIFY(wynik.Stan != StanPublikacji::Trwa);
        const QString opis = wynik.Powod + QLatin1Char('\n') + wynik.Nieprzeslane.join(QLatin1Char('\n'));
        if (rodzaj == Rodzaj::Potok || Granica(sciezka) < qint64(50) << 20)
            QVERIFY2(opis.contains(QFileInfo(plik).completeBaseName()) && opis.contains(powod), qPrintable(opis));
        else
            QVERIFY2(wynik.Stan == StanPublikacji::Blad && wynik.Powod.contains(QStringLiteral("50 MB")),
                     qPrintable(opis));
    }
    QVERIFY2(SzczytPamieciMB() - pamiec < kNajwiecejPamieciMB, qPrintable(QString::number(SzczytPamieciMB() - pamiec)));
    QVERIFY(NaMiejscu(sciezka, rodzaj));
}

void TestPlikiNieregularne::oknoListy_data()
{
    QTest::addColumn<Rodzaj>("rodzaj");
    QTest::addColumn<QString>("powod");
    QTest::newRow("potok") << Rodzaj::Potok << QStringLiteral("(to nie jest zwykły plik)");
    QTest::newRow("zera do granicy") << Rodzaj::Zera << QStringLiteral(", wiersz 1, kolumna ");
    QTest::newRow("ponad granice") << Rodzaj::Wiekszy << QStringLiteral("(plik jest za duży");
}

void TestPlikiNieregularne::oknoListy()
{
    // Alt+A in the main window: the news window opens at once, says which
    // file it cannot read and why, and works. Entries typed into a list in
    // place of a named pipe cannot be saved, which the window says when it
    // closes; the pipe stays as it is.
    QFETCH(Rodzaj, rodzaj);
    QFETCH(QString, powod);
    QTemporaryDir katalog;
    const QString baza = katalog.path();
    NagrywaczKomunikatow nagrywacz;
    const QString plikDanych = baza + QStringLiteral("/rodzina.velmora");
    QVERIFY(ZapiszPlik(plikDanych, "[Ogolne]\r\n"));
    QVERIFY(QDir().mkpath(baza + QStringLiteral("/velmora")));
    const QString lista = baza + QStringLiteral("/velmora/aktualnosci.xml");
    QVERIFY(Zrob(lista, rodzaj));
    const qint64 pamiec = SzczytPamieciMB();

    Straznik straznik("okno aktualności", 60);
    TFormMainStart glowne(QStringList{plikDanych});
    glowne.show();
    QVERIFY(QTest::qWaitForWindowActive(&glowne));
    QCOMPARE(KatalogDanych + QStringLiteral("aktualnosci.xml"), lista);
    TFormEdycjaAktualnosci dialog;
    TFormAktualnosci okno;
    okno.UstawPartnerow(FModul, &dialog);
    glowne.UstawPartnerow({.Aktualnosci = &okno});
    QVERIFY(Aktywuj(&glowne));

    // A button's mnemonic clicks it a moment later.
    bool bylo = false;
    NaOknieGdyPokaze<TFormAktualnosci>(
        [&](TFormAktualnosci *o) {
            QVERIFY(Aktywuj(o));
            QCOMPARE(nagrywacz.komunikaty.size(), 1);
            const QString otwarcie = nagrywacz.komunikaty.first();
            QVERIFY2(otwarcie.startsWith(QStringLiteral("Nie można odczytać listy z pliku: ") + lista)
                         && otwarcie.contains(powod),
                     qPrintable(otwarcie));
            QCOMPARE(o->Lista().LiczbaWierszy(), 0);
            if (rodzaj != Rodzaj::Potok) {
                KlawiszWFokusie(Qt::Key_F10);
                return;
            }
            // It promises no save that cannot happen.
            QVERIFY2(!otwarcie.contains(QStringLiteral("zostaną zapisane")), qPrintable(otwarcie));
            nagrywacz.komunikaty.clear();
            NaOknie<TFormEdycjaAktualnosci>([](TFormEdycjaAktualnosci *d) {
                QVERIFY(QTest::qWaitForWindowActive(d));
                PiszWFokusie(QStringLiteral("Zjazd w Żninie"));
                KlawiszWFokusie(Qt::Key_Return);
            });
            KlawiszWFokusie(Qt::Key_Insert);
            QCOMPARE(o->Lista().LiczbaWierszy(), 1);
            // Closing: not saved, told by name; the window closes when told to.
            nagrywacz.odpowiedzi = {Odpowiedz::Tak};
            QVERIFY(Aktywuj(o));
            KlawiszWFokusie(Qt::Key_F10);
            QVERIFY(!o->isVisible());
            QCOMPARE(nagrywacz.komunikaty.size(), 1);
            QVERIFY2(nagrywacz.komunikaty.first().startsWith(QStringLiteral("Nie można zapisać danych do pliku: ")
                                                             + lista + QStringLiteral(" (to nie jest zwykły plik)")),
                     qPrintable(nagrywacz.komunikaty.first()));
        },
        &bylo);
    KlawiszWFokusie(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(bylo, 10000);
    QVERIFY(!okno.isVisible());
    QVERIFY(NaMiejscu(lista, rodzaj));
    // Nothing made beside it: no copy, no temporary file.
    QCOMPARE(QDir(baza + QStringLiteral("/velmora")).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{QStringLiteral("aktualnosci.xml")});
    QVERIFY2(SzczytPamieciMB() - pamiec < kNajwiecejPamieciMB, qPrintable(QString::number(SzczytPamieciMB() - pamiec)));

    // The program goes on: the news window opens again on a list that is
    // a plain file once more.
    QVERIFY(QFile::remove(lista));
    nagrywacz.komunikaty.clear();
    QVERIFY(Aktywuj(&glowne));
    bylo = false;
    NaOknieGdyPokaze<TFormAktualnosci>([](TFormAktualnosci *o) { KliknijKontrolke(o->PrzyciskZamknij); }, &bylo);
    KlawiszWFokusie(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(bylo, 10000);
    QCOMPARE(nagrywacz.komunikaty, QStringList());
    QVERIFY(QFileInfo(lista).isFile());
}

void TestPlikiNieregularne::edytorZdjec_data()
{
    QTest::addColumn<QString>("plik");  // of the second photo, in "galerie/"
    QTest::addColumn<bool>("miniatura");  // shown when its row is selected
    const QString sad = fikstura_publikacji::Zdjecie(3);
    QTest::newRow("miniatura") << NazwaMiniatury(sad) << false;
    QTest::newRow("zdjecie") << sad << true;
}

void TestPlikiNieregularne::edytorZdjec()
{
    // A named pipe stands in the gallery folder in place of the second
    // photo's thumbnail or picture. Its row is selected by keys and by a
    // click as a person selects it: the editor shows no thumbnail for a pipe
    // and goes on; the name typed and the order reach the gallery; the pipe
    // stays as it is.
    QFETCH(QString, plik);
    QFETCH(bool, miniatura);
    using namespace fikstura_publikacji;
    QTemporaryDir katalog;
    const QString baza = katalog.path();
    QVERIFY(Przygotuj(baza));
    const QString sciezka = KatalogGalerii(Dane(baza)) + plik;
    QVERIFY(Zrob(sciezka, Rodzaj::Potok));
    BX_Galeria galeria;
    galeria.Dodaj(QStringLiteral("Dom"), QString(), QString(), Zdjecie(1));
    galeria.Dodaj(QStringLiteral("Sad"), QString(), QString(), Zdjecie(3));
    galeria.Dodaj(QStringLiteral("Strych"), QString(), QString(), Zdjecie(4));

    Straznik straznik("edytor zdjęć", 60);
    TFormFotogaleriaEdycjaZdjec okno;
    okno.UstawGalerie(QStringLiteral("Rodzinne"), &galeria, Dane(baza));
    okno.show();
    QVERIFY(Aktywuj(&okno));
    QCOMPARE(QApplication::focusWidget(), okno.TabelaWpisow);
    const auto pokazuje = [&okno] { return okno.AdvPictureZdjecie->isVisible() && !okno.AdvPictureZdjecie->pixmap().isNull(); };

    KlawiszWFokusie(Qt::Key_Down);
    KlawiszWFokusie(Qt::Key_Down);
    QCOMPARE(okno.ZaznaczonyWiersz(), 1);
    QCOMPARE(okno.AdvEditNazwa->text(), QStringLiteral("Sad"));
    QCOMPARE(pokazuje(), miniatura);
    KlawiszWFokusie(Qt::Key_Down);
    QCOMPARE(okno.ZaznaczonyWiersz(), 2);
    QVERIFY(pokazuje());

    QTableView *tabela = okno.TabelaWpisow;
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, tabela->visualRect(tabela->model()->index(1, 2)).center());
    QCOMPARE(okno.ZaznaczonyWiersz(), 1);
    QCOMPARE(pokazuje(), miniatura);
    QTest::mouseClick(okno.AdvEditNazwa, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), okno.AdvEditNazwa);
    KlawiszWFokusie(Qt::Key_End);
    PiszWFokusie(QStringLiteral(" z jabłoniami"));
    KliknijKontrolke(okno.SpeedButtonGora);
    QCOMPARE(okno.ZaznaczonyWiersz(), 0);
    KlawiszWFokusie(Qt::Key_F10);
    QVERIFY(!okno.isVisible());
    QCOMPARE(galeria.LiczbaPozycji(), 3);
    QCOMPARE(galeria.Pozycja(0).Nazwa, QStringLiteral("Sad z jabłoniami"));
    QCOMPARE(galeria.Pozycja(1).Nazwa, QStringLiteral("Dom"));
    QVERIFY(NaMiejscu(sciezka, Rodzaj::Potok));
}

QTEST_MAIN(TestPlikiNieregularne)
#include "test_pliki_nieregularne.moc"
