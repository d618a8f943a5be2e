// Builds the site of a large family: 10,000 news, 2,000 calendar entries and
// 2,000 curiosities with 1 KB texts, and prints how long the build takes.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Srodowisko.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using fikstura::TekstWpisu;
using fikstura::Wiersze;

int main(int argc, char *argv[])
{
    // No screen is needed to build a site.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SrodowiskoTestowe srodowisko;
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    QTemporaryDir baza;
    BX_OpcjeBudowy opcje = fikstura::Opcje(baza.path());
    const QString &dane = opcje.KatalogDanych;
    const QString tak = QStringLiteral("Tak");
    const bool gotowe =
        fikstura::UtworzKatalogi(baza.path())
        && fikstura::ZapiszListe(SekcjaAktualnosci(), dane, Wiersze(10000, [&](int i) {
               return QStringList{TekstDatyAktualnosci(QDate(2000, 1, 1).addDays(i * 7919 % 9000)),
                                  i % 10 == 0 ? tak : QString(), QStringLiteral("Temat %1").arg(i), TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaKalendarium(), dane, Wiersze(2000, [&](int i) {
               return QStringList{QStringLiteral("Wydarzenie %1").arg(i), QString::number(1900 + i % 120), tak,
                                  TekstWpisu(i)};
           }))
        && fikstura::ZapiszListe(SekcjaCiekawostki(), dane, Wiersze(2000, [&](int i) {
               return QStringList{QStringLiteral("Ciekawostka %1").arg(i), tak, TekstWpisu(i)};
           }));
    if (!gotowe) {
        std::fprintf(stderr, "Nie udało się przygotować danych.\n");
        return 1;
    }

    opcje.Serwis.SerwisKatalog = baza.path() + QStringLiteral("/serwis");
    TBudowaSerwisu budowa(opcje);
    QElapsedTimer zegar;

    // Of that, reading and ordering the three lists.
    zegar.start();
    for (KodSekcji kod : {KodSekcji::Aktualnosci, KodSekcji::Kalendarium, KodSekcji::Ciekawostki})
        budowa.WczytajSekcje(kod);
    std::printf("Odczyt trzech list: %lld ms\n", static_cast<long long>(zegar.elapsed()));

    zegar.start();
    const bool dobrze = budowa.Buduj();
    const qint64 ms = zegar.elapsed();
    const qint64 strona = QFileInfo(opcje.Serwis.SerwisKatalog + QStringLiteral("/aktualnosci.html")).size();
    std::printf("Budowa serwisu (10000 aktualności, 2000 kalendarium, 2000 ciekawostek): %lld ms, "
                "aktualnosci.html %lld KB%s\n",
                static_cast<long long>(ms), static_cast<long long>(strona / 1024), dobrze ? "" : " (BŁĘDY)");
    return dobrze ? 0 : 1;
}
