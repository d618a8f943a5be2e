// Builds the links page of a large family: 5,000 links in 500 groups written
// in mixed letter case, 200 of them to documents of this computer, and
// prints how long the page body takes.

#include "site/rdzen/BudowaSerwisu.h"
#include "store/XMLModule.h"
#include "test_serwis_fikstura.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Srodowisko.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    SrodowiskoTestowe srodowisko;
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    QTemporaryDir baza;
    const int liczba = 5000;
    const QString dokumenty = fikstura::Dokumenty(baza.path());
    bool gotowe = fikstura::UtworzKatalogi(baza.path()) && QDir().mkpath(dokumenty);
    QList<QStringList> wiersze;
    for (int i = 0; gotowe && i < liczba; ++i) {
        // Because 7 and 500 share no factor, i * 7 % 500 sends consecutive links to different
        // groups and gives each of the 500 groups exactly 10 links; for example i = 1 goes to
        // group 7 and i = 72 to group 504 % 500 = 4.
        const int g = i * 7 % 500;
        // Odd i spells the group name in lower case, even i in upper case.
        const QString grupa = (i % 2 ? QStringLiteral("grupa %1") : QStringLiteral("GRUPA %1")).arg(g);
        QString adres = QStringLiteral("https://example.com/%1.html").arg(i);
        // Every 25th link (i = 0, 25, 50, ...; 200 in all) points to a 20 KB file written under
        // dokumenty; a failed write clears gotowe, which also stops the loop through its
        // condition.
        if (i % 25 == 0) {
            adres = dokumenty + QStringLiteral("/dokument%1.pdf").arg(i);
            gotowe = fikstura::ZapiszBajty(adres, QByteArray(20 * 1024, 'x'));
        }
        // Link names count down from 5000 to 1, and each description carries a "<" and a CR LF
        // line break.
        wiersze.append({QStringLiteral("Odsyłacz %1").arg(liczba - i), grupa, QStringLiteral("Tak"), adres,
                        QStringLiteral("Opis <%1>\r\ndrugi wiersz").arg(i), QStringLiteral("PLIK%1.pdf").arg(i)});
    }
    // The short-circuit skips writing the list when any earlier step failed.
    gotowe = gotowe && fikstura::ZapiszListe(SekcjaOdsylacze(), fikstura::Opcje(baza.path()).KatalogDanych, wiersze);
    if (!gotowe) {
        std::fprintf(stderr, "Nie udało się przygotować danych.\n");
        return 1;
    }

    TBudowaSerwisu budowa{fikstura::Opcje(baza.path())};
    budowa.KatalogSerwisu = baza.path() + QStringLiteral("/serwis/");
    QDir().mkpath(budowa.KatalogSerwisu + QStringLiteral("odsylacze"));
    budowa.BiezacaSekcja = KodSekcji::Odsylacze;
    QElapsedTimer zegar;
    zegar.start();
    // Only the page-body tag is timed, for the section chosen just above and with its output
    // folder already created.
    const QString tresc = budowa.PageProducerSerwisHTMLTag(QStringLiteral("TRESC_STRONY"));
    const qint64 ms = zegar.elapsed();
    std::printf("Strona odsyłaczy (%d odsyłaczy, 500 grup, %d plików): %lld ms, %lld KB%s\n", liczba, liczba / 25,
                static_cast<long long>(ms), static_cast<long long>(tresc.toUtf8().size() / 1024),
                budowa.Bledy().isEmpty() ? "" : " (BŁĘDY)");
    // Build errors give exit code 1 even though the time has already been printed.
    return budowa.Bledy().isEmpty() ? 0 : 1;
}
