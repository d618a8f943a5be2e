// Saves on a disk that takes no more: every save of the user's files fails
// with the system's reason and leaves the old file byte for byte; a folder
// that takes no new file still lets a writable file be saved in place.
//
// A full disk is stood in for by the process's file size limit (with its
// signal ignored, a write past it fails with EFBIG), so no root and no
// special file system is needed.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/ListaSekcji.h"
#include "store/Ustawienia.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QDirIterator>
#include <QTest>
#include <QTextDocument>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Lowers the file size limit for its lifetime (SIGXFSZ ignored, so a write
// past the limit fails with EFBIG instead of ending the process).
class LimitRozmiaru
{
public:
    explicit LimitRozmiaru(rlim_t bajty)
    {
        ::getrlimit(RLIMIT_FSIZE, &FPoprzedni);
        FSygnal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit nowy = FPoprzedni;
        nowy.rlim_cur = bajty;
        ::setrlimit(RLIMIT_FSIZE, &nowy);
    }
    ~LimitRozmiaru()
    {
        ::setrlimit(RLIMIT_FSIZE, &FPoprzedni);
        std::signal(SIGXFSZ, FSygnal);
    }
    LimitRozmiaru(const LimitRozmiaru &) = delete;
    LimitRozmiaru &operator=(const LimitRozmiaru &) = delete;

private:
    struct rlimit FPoprzedni;
    void (*FSygnal)(int);
};

// Every file under the folder with its bytes.
QMap<QString, QByteArray> Zawartosc(const QString &katalog)
{
    QMap<QString, QByteArray> pliki;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        pliki.insert(sciezka.mid(katalog.size()), CzytajPlik(sciezka));
    }
    return pliki;
}

ListaSekcji Aktualnosci(int wpisy, const QString &temat)
{
    ListaSekcji lista(SekcjaAktualnosci().Kolumny);
    for (int i = 0; i < wpisy; ++i) {
        WierszListy w;
        w.Teksty = QStringList{QString::number(i + 1), QStringLiteral("01-02-2015"), QString(),
                               temat + QString::number(i), QStringLiteral("Treść wpisu numer %1").arg(i)};
        lista.Dodaj(w);
    }
    return lista;
}

// The outcome of a save made as another user, in a child process.
struct Wynik
{
    bool Ok = false;
    QString Powod;
};

// Runs `zapis` as a user who is not root (root writes into any folder), in a
// child process that reports back through a pipe; without root, right here.
Wynik JakoZwyklyUzytkownik(const std::function<bool(QString *)> &zapis)
{
    Wynik wynik;
    if (::geteuid() != 0) {
        wynik.Ok = zapis(&wynik.Powod);
        return wynik;
    }
    int rura[2];
    if (::pipe(rura) != 0)
        return wynik;
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        ::close(rura[0]);
        QString powod;
        bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        if (ok)
            ok = zapis(&powod);
        else
            powod = QStringLiteral("setuid");
        const QByteArray bajty = QByteArray(ok ? "1" : "0") + powod.toUtf8();
        (void)!::write(rura[1], bajty.constData(), size_t(bajty.size()));
        ::_exit(0);
    }
    ::close(rura[1]);
    QByteArray bajty;
    char bufor[512];
    for (ssize_t n; (n = ::read(rura[0], bufor, sizeof bufor)) > 0;)
        bajty.append(bufor, n);
    ::close(rura[0]);
    int stan = 0;
    ::waitpid(dziecko, &stan, 0);
    wynik.Ok = bajty.startsWith('1');
    wynik.Powod = QString::fromUtf8(bajty.mid(1));
    return wynik;
}

// Gives a file to the user of JakoZwyklyUzytkownik.
void DajZwyklemu(const QString &sciezka)
{
    if (::geteuid() == 0)
        (void)!::chown(QFile::encodeName(sciezka).constData(), 65534, 65534);
}

}  // namespace

class TestPelnyDysk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pelnyDysk_data();
    void pelnyDysk();
    void folderBezZapisu_data();
    void folderBezZapisu();

private:
    QString Baza() const { return FKatalog->path(); }

    SrodowiskoTestowe FSrodowisko;
    std::unique_ptr<QTemporaryDir> FKatalog;
    std::unique_ptr<NagrywaczKomunikatow> FKomunikaty;
    std::unique_ptr<NagrywaczPowloki> FPowloka;
    TFormXML FModul;
};

void TestPelnyDysk::init()
{
    FKatalog = std::make_unique<QTemporaryDir>();
    QVERIFY(FKatalog->isValid());
    FKomunikaty = std::make_unique<NagrywaczKomunikatow>();
    FPowloka = std::make_unique<NagrywaczPowloki>();
    QVERIFY(fikstura::Przygotuj(Baza()));
    fikstura::UstawDaneProgramu(Baza());
}

void TestPelnyDysk::cleanup()
{
    FPowloka.reset();
    FKomunikaty.reset();
    FKatalog.reset();
}

void TestPelnyDysk::pelnyDysk_data()
{
    QTest::addColumn<QString>("co");
    // Small files fit Qt's write buffer whole (their failure would come only
    // at the end); the large list does not.
    QTest::newRow("plik danych") << "dane";
    QTest::newRow("plik ustawien") << "ustawienia";
    QTest::newRow("mala lista") << "mala lista";
    QTest::newRow("duza lista") << "duza lista";
    QTest::newRow("dokument") << "dokument";
    QTest::newRow("budowa serwisu") << "serwis";
}

void TestPelnyDysk::pelnyDysk()
{
    QFETCH(QString, co);
    const QString dane = Baza() + QStringLiteral("/rodzina.velmora");
    const QString ustawienia = Baza() + QStringLiteral("/velmora.ini");
    const QString serwis = Baza() + QStringLiteral("/serwis/");
    BX_Ogolne ogolne;
    BX_Ustawienia opcje;
    opcje.Baza = dane;
    opcje.Serwis.SerwisKatalog = serwis;
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("Nowy adres: ul. Długa 1, Gdańsk"));

    // What stands on the disk before: the files of an earlier save or build.
    QVERIFY(ZapiszOgolne(dane, ogolne));
    QVERIFY(ZapiszUstawienia(ustawienia, opcje));
    QVERIFY(FModul.ZapiszListe(SekcjaAktualnosci(), KatalogDanych, Aktualnosci(30, QStringLiteral("stary "))));
    QVERIFY(FModul.ZapiszListe(SekcjaKalendarium(), KatalogDanych, ListaSekcji(SekcjaKalendarium().Kolumny)));
    BX_OpcjeBudowy budowa = fikstura::Opcje(Baza());
    budowa.Serwis.SerwisKatalog = serwis;
    if (co == QLatin1String("serwis")) {
        TBudowaSerwisu pierwsza(budowa);
        QVERIFY2(pierwsza.Buduj(), qPrintable(pierwsza.Bledy().join('\n')));
        // What the next build will write differs from what stands.
        QVERIFY(FModul.ZapiszListe(SekcjaAktualnosci(), KatalogDanych, Aktualnosci(40, QStringLiteral("nowy "))));
        QVERIFY(fikstura::ZapiszKontakt(KatalogDanych, QStringLiteral("Nowy adres kontaktowy")));
    }
    const QMap<QString, QByteArray> przed = Zawartosc(Baza() + QStringLiteral("/"));
    QVERIFY(przed.size() >= 5);
    FKomunikaty->komunikaty.clear();

    ogolne.NazwaRodziny = QStringLiteral("Rodzina Nowaków");
    opcje.Serwis.SerwisTlo = 0x123456;
    bool zapisano = true;
    QString powod;
    WynikListy wynikListy;
    QString doOtwarcia;
    {
        LimitRozmiaru limit(16);
        if (co == QLatin1String("dane")) {
            zapisano = ZapiszOgolne(dane, ogolne, &powod);
        } else if (co == QLatin1String("ustawienia")) {
            zapisano = ZapiszUstawienia(ustawienia, opcje, &powod);
        } else if (co == QLatin1String("mala lista")) {
            wynikListy = FModul.ZapiszListe(SekcjaAktualnosci(), KatalogDanych, Aktualnosci(31, QStringLiteral("n")));
            zapisano = wynikListy.Ok();
        } else if (co == QLatin1String("duza lista")) {
            wynikListy = FModul.ZapiszListe(SekcjaAktualnosci(), KatalogDanych, Aktualnosci(2000, QStringLiteral("n")));
            zapisano = wynikListy.Ok();
        } else if (co == QLatin1String("dokument")) {
            zapisano = DokumentRVF::Zapisz(dokument, KatalogDanych + QStringLiteral("kontakt.rvf"), &powod);
        } else {
            TBudowaSerwisu druga(budowa);
            zapisano = druga.Buduj();
            powod = druga.Bledy().join('\n');
            doOtwarcia = druga.DoOtwarcia();
        }
    }
    const QString efbig = QString::fromLocal8Bit(std::strerror(EFBIG));
    QVERIFY(!zapisano);
    if (co.endsWith(QLatin1String("lista"))) {
        // The list's message (as its window shows it) names the file and the reason.
        powod = wynikListy.Komunikat();
        QVERIFY(powod.contains(KatalogDanych + QStringLiteral("aktualnosci.xml")));
    }
    QVERIFY2(powod.contains(efbig), qPrintable(powod));
    QVERIFY2(!powod.contains(QLatin1String("Unknown error")), qPrintable(powod));
    if (co == QLatin1String("serwis")) {
        // Every failure is named: the fixed files, the pages, the contact
        // document; and no page is to be opened in the browser (nor was
        // any opened).
        for (const char *plik : {"tabdefault.gif", "rss.jpg", "style.css", "aktualnosci.html", "kontakt.rvf"})
            QVERIFY2(powod.contains(QLatin1String(plik)), plik);
        QCOMPARE(doOtwarcia, QString());
        QVERIFY(FPowloka->otwarte.isEmpty());
    }
    // Nothing of the user's became shorter or different, nothing was left behind.
    const QMap<QString, QByteArray> po = Zawartosc(Baza() + QStringLiteral("/"));
    QCOMPARE(po.keys(), przed.keys());
    for (auto it = przed.cbegin(); it != przed.cend(); ++it)
        QVERIFY2(po.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TestPelnyDysk::folderBezZapisu_data()
{
    QTest::addColumn<QByteArray>("stary");
    QTest::addColumn<QByteArray>("nowy");
    QTest::addColumn<int>("limit");  // file size limit in bytes, 0 for none
    QTest::addColumn<bool>("ok");
    // Written through a symbolic link from a folder that takes new files:
    // what counts is the folder of the file the link leads to.
    QTest::addColumn<bool>("dowiazanie");
    QTest::newRow("dluzszy") << QByteArray("stara treść") << QByteArray("nowa, dłuższa treść pliku\r\n") << 0 << true
                             << false;
    QTest::newRow("krotszy") << QByteArray(5000, 'x') << QByteArray("krótki") << 0 << true << false;
    QTest::newRow("pusty") << QByteArray("stara treść") << QByteArray() << 0 << true << false;
    QTest::newRow("pelny dysk") << QByteArray("stara treść") << QByteArray(4096, 'n') << 64 << false << false;
    QTest::newRow("przez dowiazanie") << QByteArray("stara treść") << QByteArray("nowa, dłuższa treść pliku\r\n")
                                      << 0 << true << true;
    QTest::newRow("przez dowiazanie, pelny dysk") << QByteArray("stara treść") << QByteArray(4096, 'n') << 64
                                                  << false << true;
}

void TestPelnyDysk::folderBezZapisu()
{
    // The file may be written, its folder takes no new file: the file is
    // written in place; a failure leaves it as it was.
    QFETCH(QByteArray, stary);
    QFETCH(QByteArray, nowy);
    QFETCH(int, limit);
    QFETCH(bool, ok);
    QFETCH(bool, dowiazanie);
    const QString katalog = Baza() + QStringLiteral("/tylko_odczyt/");
    const QString plik = katalog + QStringLiteral("rodzina.velmora");
    QVERIFY(QDir().mkpath(katalog));
    QVERIFY(ZapiszPlik(plik, stary));
    DajZwyklemu(plik);
    const QString linki = Baza() + QStringLiteral("/linki/");
    const QString zapisywany = dowiazanie ? linki + QStringLiteral("rodzina.velmora") : plik;
    if (dowiazanie) {
        QVERIFY(QDir().mkpath(linki));
        DajZwyklemu(linki);
        QVERIFY(QFile::link(plik, zapisywany));
    }
    QVERIFY(QFile::setPermissions(Baza(), QFile::permissions(Baza()) | QFileDevice::ExeOther | QFileDevice::ReadOther));
    QVERIFY(QFile::setPermissions(katalog, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther));

    const Wynik wynik = JakoZwyklyUzytkownik([&](QString *powod) {
        if (limit == 0)
            return ZapiszPlikAtomowo(zapisywany, nowy, powod);
        LimitRozmiaru ograniczenie{rlim_t(limit)};
        return ZapiszPlikAtomowo(zapisywany, nowy, powod);
    });
    QVERIFY(QFile::setPermissions(katalog, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(wynik.Ok, ok);
    QCOMPARE(CzytajPlik(plik), ok ? nowy : stary);
    if (!ok)
        QVERIFY2(wynik.Powod.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(wynik.Powod));
    QCOMPARE(QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("rodzina.velmora")});
    if (dowiazanie) {
        // The link stays a link, and nothing is left beside it.
        QCOMPARE(QFileInfo(zapisywany).symLinkTarget(), plik);
        QCOMPARE(QDir(linki).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("rodzina.velmora")});
    }

    // A new file cannot be made there: the reason says why.
    const Wynik nowyPlik = JakoZwyklyUzytkownik(
        [&](QString *powod) { return ZapiszPlikAtomowo(katalog + QStringLiteral("nowy.xml"), "x", powod); });
    QVERIFY(!nowyPlik.Ok);
    QVERIFY2(!nowyPlik.Powod.isEmpty() && !nowyPlik.Powod.contains(QLatin1String("Unknown")),
             qPrintable(nowyPlik.Powod));
}

QTEST_MAIN(TestPelnyDysk)
#include "test_pelny_dysk.moc"
