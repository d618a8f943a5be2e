// The site build of a large family: news, calendar entries and curiosities
// with 1 KB texts full of what the pages escape.
//
//   bench_serwis                       the whole benchmark: the 10,000-news
//                                      family (2,000 calendar entries, 2,000
//                                      curiosities) built in fresh processes,
//                                      and the peak memory of the 100,000-news
//                                      build against the size of its lists
//   bench_serwis --przygotuj <folder> <news>
//                                      writes the family (a fifth as many
//                                      calendar entries and curiosities) and
//                                      the same rows as JSON for Hugo in
//                                      <folder>/hugo/data (scripts/bench-hugo)
//   bench_serwis --buduj <folder>      builds that family's site in
//                                      <folder>/serwis; prints the build's
//                                      milliseconds and the process's peak
//                                      memory
//
// Figures are medians of fresh processes; the machine's load is printed with
// them, since the figures mean little on a busy machine.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Srodowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using fikstura::TekstWpisu;
using fikstura::Wiersze;

namespace {

constexpr int kPrzebiegi = 7;  // fresh processes of the 10k build
constexpr double kGranicaPamieci = 1.5;

// The rows of the family with `aktualnosci` news (texts after "LP").
struct Rodzina
{
    QList<QStringList> Aktualnosci, Kalendarium, Ciekawostki;
};

Rodzina Dane(int aktualnosci)
{
    const QString tak = QStringLiteral("Tak");
    Rodzina r;
    r.Aktualnosci = Wiersze(aktualnosci, [&](int i) {
        return QStringList{TekstDatyAktualnosci(QDate(2000, 1, 1).addDays(i * 7919 % 9000)),
                           i % 10 == 0 ? tak : QString(), QStringLiteral("Temat %1").arg(i), TekstWpisu(i)};
    });
    r.Kalendarium = Wiersze(aktualnosci / 5, [&](int i) {
        return QStringList{QStringLiteral("Wydarzenie %1").arg(i), QString::number(1900 + i % 120), tak,
                           TekstWpisu(i)};
    });
    r.Ciekawostki = Wiersze(aktualnosci / 5, [&](int i) {
        return QStringList{QStringLiteral("Ciekawostka %1").arg(i), tak, TekstWpisu(i)};
    });
    return r;
}

// The rows as a JSON array of objects keyed by column name; the news also
// carry their date as "yyyymmdd" for sorting.
bool ZapiszJson(const QString &sciezka, const OpisSekcji &sekcja, const QList<QStringList> &wiersze)
{
    QJsonArray tablica;
    for (const QStringList &teksty : wiersze) {
        QJsonObject obiekt;
        for (int k = 0; k < teksty.size(); ++k)
            obiekt.insert(sekcja.Kolumny.at(k + 1), teksty.at(k));
        if (sekcja.Kod == KodSekcji::Aktualnosci)
            obiekt.insert(QStringLiteral("Klucz"),
                          CzytajDateAktualnosci(teksty.at(0)).toString(QStringLiteral("yyyyMMdd")));
        tablica.append(obiekt);
    }
    return fikstura::ZapiszBajty(sciezka, QJsonDocument(tablica).toJson(QJsonDocument::Compact));
}

int Przygotuj(const QString &baza, int aktualnosci)
{
    const Rodzina r = Dane(aktualnosci);
    const QString dane = fikstura::Opcje(baza).KatalogDanych;
    const QString json = baza + QStringLiteral("/hugo/data/");
    const bool gotowe = fikstura::UtworzKatalogi(baza) && QDir().mkpath(json)
        && fikstura::ZapiszListe(SekcjaAktualnosci(), dane, r.Aktualnosci)
        && fikstura::ZapiszListe(SekcjaKalendarium(), dane, r.Kalendarium)
        && fikstura::ZapiszListe(SekcjaCiekawostki(), dane, r.Ciekawostki)
        && ZapiszJson(json + QStringLiteral("aktualnosci.json"), SekcjaAktualnosci(), r.Aktualnosci)
        && ZapiszJson(json + QStringLiteral("kalendarium.json"), SekcjaKalendarium(), r.Kalendarium)
        && ZapiszJson(json + QStringLiteral("ciekawostki.json"), SekcjaCiekawostki(), r.Ciekawostki);
    if (!gotowe)
        std::fprintf(stderr, "Nie udało się przygotować danych w %s.\n", qPrintable(baza));
    return gotowe ? 0 : 1;
}

// The process's peak resident memory (VmHWM: of this program alone, where
// getrusage would also count the parent's memory at the fork).
qint64 PamiecSzczytowaKB()
{
    QFile plik(QStringLiteral("/proc/self/status"));
    if (!plik.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linia : plik.readAll().split('\n'))
        if (linia.startsWith("VmHWM:"))
            return linia.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// One build as the builder window runs it; prints "ms <n> rss_kb <n>".
int Buduj(const QString &baza)
{
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    BX_OpcjeBudowy opcje = fikstura::Opcje(baza);
    opcje.Serwis.SerwisKatalog = baza + QStringLiteral("/serwis");
    TBudowaSerwisu budowa(opcje);
    QElapsedTimer zegar;
    zegar.start();
    const bool dobrze = budowa.Buduj();
    const qint64 ms = zegar.elapsed();
    std::printf("ms %lld rss_kb %lld\n", static_cast<long long>(ms), static_cast<long long>(PamiecSzczytowaKB()));
    if (!dobrze)
        std::fprintf(stderr, "%s\n", qPrintable(TBudowaSerwisu::TekstBledow(budowa.Bledy())));
    return dobrze ? 0 : 1;
}

struct Przebieg
{
    bool Dobrze = false;
    double Proces = 0;   // the whole process, start-up included, ms
    double Budowa = 0;   // the build alone, ms
    qint64 PamiecKB = 0;
};

// The data are written by a process of their own, so this one stays small.
bool PrzygotujWProcesie(const QString &baza, int aktualnosci)
{
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    proces.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--przygotuj"), baza, QString::number(aktualnosci)});
    return proces.waitForFinished(-1) && proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
}

Przebieg BudujWProcesie(const QString &baza)
{
    Przebieg p;
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer zegar;
    zegar.start();
    proces.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--buduj"), baza});
    if (!proces.waitForFinished(-1) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        return p;
    p.Proces = double(zegar.nsecsElapsed()) / 1e6;
    const QList<QByteArray> pola = proces.readAllStandardOutput().simplified().split(' ');
    if (pola.size() < 4)
        return p;
    p.Budowa = pola.at(1).toDouble();
    p.PamiecKB = pola.at(3).toLongLong();
    p.Dobrze = true;
    return p;
}

double Mediana(QList<double> wartosci)
{
    std::sort(wartosci.begin(), wartosci.end());
    return wartosci.isEmpty() ? 0 : wartosci.at(wartosci.size() / 2);
}

QString Obciazenie()
{
    QFile plik(QStringLiteral("/proc/loadavg"));
    const QByteArray tekst = plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    return QString::fromLatin1(tekst.split(' ').mid(0, 3).join(' '));
}

qint64 RozmiarList(const QString &baza)
{
    const QString dane = fikstura::Opcje(baza).KatalogDanych;
    qint64 rozmiar = 0;
    for (const OpisSekcji *s : {&SekcjaAktualnosci(), &SekcjaKalendarium(), &SekcjaCiekawostki()})
        rozmiar += QFileInfo(dane + s->NazwaPliku).size();
    return rozmiar;
}

int CalyBenchmark()
{
    std::printf("Rdzenie: %d, obciążenie przed pomiarem: %s\n", QThread::idealThreadCount(), qPrintable(Obciazenie()));
    bool spelnione = true;

    QTemporaryDir katalog10k;
    if (!PrzygotujWProcesie(katalog10k.path(), 10000))
        return 1;
    QList<double> procesy, budowy;
    qint64 pamiec10k = 0;
    for (int i = 0; i < kPrzebiegi; ++i) {
        const Przebieg p = BudujWProcesie(katalog10k.path());
        if (!p.Dobrze) {
            std::fprintf(stderr, "Budowa serwisu nie powiodła się.\n");
            return 1;
        }
        procesy.append(p.Proces);
        budowy.append(p.Budowa);
        pamiec10k = std::max(pamiec10k, p.PamiecKB);
    }
    const qint64 strona =
        QFileInfo(katalog10k.path() + QStringLiteral("/serwis/aktualnosci.html")).size();
    std::printf("Budowa serwisu 10000 aktualności, 2000 kalendarium, 2000 ciekawostek (mediana z %d świeżych "
                "procesów): proces %.0f ms, sama budowa %.0f ms (najszybciej %.0f ms), szczyt pamięci %lld MiB, "
                "aktualnosci.html %lld KB\n",
                kPrzebiegi, Mediana(procesy), Mediana(budowy), *std::min_element(budowy.begin(), budowy.end()),
                static_cast<long long>(pamiec10k / 1024), static_cast<long long>(strona / 1024));
    std::printf("  (czas Hugo na tych samych stronach i stosunek podaje scripts/bench-hugo)\n");

    QTemporaryDir katalog100k;
    if (!PrzygotujWProcesie(katalog100k.path(), 100000))
        return 1;
    const qint64 listy = RozmiarList(katalog100k.path());
    QList<double> pamieci, czasy;
    for (int i = 0; i < 3; ++i) {
        const Przebieg p = BudujWProcesie(katalog100k.path());
        if (!p.Dobrze) {
            std::fprintf(stderr, "Budowa serwisu nie powiodła się.\n");
            return 1;
        }
        pamieci.append(double(p.PamiecKB));
        czasy.append(p.Budowa);
    }
    const double stosunek = Mediana(pamieci) * 1024.0 / double(listy);
    spelnione = spelnione && stosunek <= kGranicaPamieci;
    std::printf("Budowa serwisu 100000 aktualności, 20000 kalendarium, 20000 ciekawostek: %.0f ms, szczyt pamięci "
                "procesu %.0f MiB, pliki list %.0f MiB, stosunek %.2f (granica %.1f)%s\n",
                Mediana(czasy), Mediana(pamieci) / 1024.0, double(listy) / 1048576.0, stosunek, kGranicaPamieci,
                stosunek <= kGranicaPamieci ? "" : " PRZEKROCZONA");
    std::printf("Obciążenie po pomiarze: %s\n", qPrintable(Obciazenie()));
    return spelnione ? 0 : 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    // No screen is needed to build a site.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SrodowiskoTestowe srodowisko;
    const QStringList argumenty = app.arguments();
    if (argumenty.size() == 4 && argumenty.at(1) == QLatin1String("--przygotuj"))
        return Przygotuj(argumenty.at(2), argumenty.at(3).toInt());
    if (argumenty.size() == 3 && argumenty.at(1) == QLatin1String("--buduj"))
        return Buduj(argumenty.at(2));
    if (argumenty.size() == 1)
        return CalyBenchmark();
    std::fprintf(stderr, "użycie: bench_serwis [--przygotuj <folder> <aktualności> | --buduj <folder>]\n");
    return 2;
}
