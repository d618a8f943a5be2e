// No text of the program is cut: every window the program creates
// (UtworzOkna, the same function main.cpp calls, so a window added there is
// checked too), the windows made only by their openers (the document editor,
// the plain-text file editor) and every dialog behind their "..." commands
// are opened, headless, with the default font and with one a quarter larger, and each
// label, button, check box, combo box and column header must be at least as
// large as it asks to be; columns of dates and numbers (right-aligned) must
// hold their contents.

#include "app/OknaProgramu.h"
#include "app/StartUnit.h"
#include "editor/EdytorHTML2.h"
#include "publish/PublikacjaDanych.h"
#include "publish/RejestracjaWSerwisie.h"
#include "report/PreviewFrm.h"
#include "sections/AktualnoscEdycja.h"
#include "sections/AktualnosciForm.h"
#include "sections/BiogramEdycja.h"
#include "sections/Biogramy.h"
#include "sections/CiekawostaEdycja.h"
#include "sections/CiekawostkiForm.h"
#include "sections/EdycjaWpisu.h"
#include "sections/FormListy.h"
#include "sections/FormListyOpisow.h"
#include "sections/FotoGaleria.h"
#include "sections/FotoGaleriaEdycja.h"
#include "sections/FotoGaleriaListaZdjec.h"
#include "sections/HistoriaEdycja.h"
#include "sections/HistoriaForm.h"
#include "sections/KalendariumEdycja.h"
#include "sections/KalendariumForm.h"
#include "sections/LinkiEdycja.h"
#include "sections/LinkiForm.h"
#include "settings/EdytorDanych.h"
#include "shared_ui/Daneogolne.h"
#include "site/SerwisPodglad.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "wspolne/Nagrywacze.h"
#include "wspolne/Okna.h"
#include "wspolne/Pliki.h"
#include "wspolne/Srodowisko.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <tuple>

namespace {

// A window of the program's own (its class is not one of Qt's).
bool NaszeOkno(const QWidget *w)
{
    return w->isWindow() && !qobject_cast<const QMenu *>(w)
        && !QByteArray(w->metaObject()->className()).startsWith('Q');
}

QString Opis(const QWidget *w)
{
    QString tekst;
    if (auto *e = qobject_cast<const QLabel *>(w))
        tekst = e->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        tekst = b->text();
    else if (auto *c = qobject_cast<const QComboBox *>(w))
        tekst = c->currentText();
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(w->metaObject()->className()), tekst.left(40),
                                             w->objectName());
}

QString Rozmiar(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// What of `okno` is smaller than it asks to be, one line each.
QStringList Przyciete(QWidget *okno)
{
    QStringList bledy;
    const QString nazwaOkna = QString::fromLatin1(okno->metaObject()->className()) + QStringLiteral(" [")
        + okno->windowTitle() + QStringLiteral("] ") + Rozmiar(okno->size()) + QStringLiteral(": ");
    const auto zbyt = [&](const QWidget *w, QSize jest, QSize trzeba) {
        if (jest.width() < trzeba.width() || jest.height() < trzeba.height())
            bledy << nazwaOkna + Opis(w) + QStringLiteral(" ") + Rozmiar(jest) + QStringLiteral(" < ")
                    + Rozmiar(trzeba);
    };
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (w->window() != okno || !w->isVisibleTo(okno))
            continue;
        if (auto *e = qobject_cast<QLabel *>(w)) {
            if (e->text().isEmpty() && !e->pixmap().isNull())
                zbyt(w, w->size(), e->sizeHint());
            else if (e->wordWrap())
                zbyt(w, w->size(), QSize(e->minimumSizeHint().width(), e->heightForWidth(e->width())));
            else
                zbyt(w, w->size(), e->sizeHint());
        } else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)) {
            zbyt(w, w->size(), w->sizeHint());
        } else if (auto *n = qobject_cast<QHeaderView *>(w)) {
            if (n->orientation() != Qt::Horizontal)
                continue;
            for (int i = 0; i < n->count(); ++i) {
                if (n->isSectionHidden(i) || n->sectionSize(i) == 0)
                    continue;
                const QString tekst = n->model()->headerData(i, Qt::Horizontal).toString();
                if (n->sectionSize(i) < n->sectionSizeHint(i))
                    bledy << nazwaOkna + QStringLiteral("nagłówek kolumny \"%1\" %2 < %3")
                                             .arg(tekst)
                                             .arg(n->sectionSize(i))
                                             .arg(n->sectionSizeHint(i));
            }
        } else if (auto *t = qobject_cast<QTableView *>(w)) {
            // Dates and numbers are right-aligned: they must be read whole.
            for (int k = 0; t->model() && k < t->model()->columnCount(); ++k) {
                if (t->isColumnHidden(k) || t->model()->rowCount() == 0)
                    continue;
                const auto wyrownanie = Qt::Alignment(
                    t->model()->headerData(k, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
                const auto wyrownanieDanych =
                    Qt::Alignment(t->model()->index(0, k).data(Qt::TextAlignmentRole).toInt());
                if (!((wyrownanie | wyrownanieDanych) & Qt::AlignRight))
                    continue;
                const int tresc = static_cast<QAbstractItemView *>(t)->sizeHintForColumn(k);
                if (t->columnWidth(k) < tresc)
                    bledy << nazwaOkna + QStringLiteral("kolumna \"%1\" %2 < treść %3")
                                             .arg(t->model()->headerData(k, Qt::Horizontal).toString())
                                             .arg(t->columnWidth(k))
                                             .arg(tresc);
            }
        }
    }
    return bledy;
}

// Closes a window shown modally, whatever it is.
void Zamknij(QWidget *okno)
{
    if (auto *d = qobject_cast<QDialog *>(okno))
        d->reject();
    else
        okno->close();
}

}  // namespace

class TestOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void bezPrzycietychTekstow_data();
    void bezPrzycietychTekstow();
    void partnerzyOdUtworzOkna();

private:
    // Checks `okno` (shown) and notes what it finds.
    void Sprawdz(QWidget *okno);
    // Triggers the "..." commands of `okno`; each window they open is
    // checked and closed.
    void OtworzPolecenia(QWidget *okno);

    SrodowiskoTestowe FSrodowisko;
    QFont FCzcionka;
    QString FPlikDanych;
    QStringList FBledy;
    QSet<QString> FSprawdzone;  // window classes with their titles, checked once per font
    BX_Galeria FGaleria;        // photos numbered into the thousands, for the photo-list editor
};

void TestOkna::initTestCase()
{
    FCzcionka = QApplication::font();
    // A data file deep in the folders, so its path is long, with lists
    // whose dates and numbers fill their columns.
    const QString katalog =
        FSrodowisko.katalog()
        + QStringLiteral("/Dokumenty rodzinne/Archiwum rodziny Żółkiewskich z lat 1850-2020/kopie zapasowe/");
    QVERIFY(QDir().mkpath(katalog + QStringLiteral("velmora")));
    FPlikDanych = katalog + QStringLiteral("rodzina Żółkiewskich.velmora");
    QVERIFY(ZapiszPlik(FPlikDanych, "[Ogolne]\r\nNazwaRodziny=Rodzina Żółkiewskich\r\n"));
    QByteArray aktualnosci = "<Aktualnosci><Items>";
    for (int i = 1; i <= 120; ++i)
        aktualnosci += "<Item LP=\"" + QByteArray::number(i) + "\" Data=\"28-12-2015\" Archiwum=\"Tak\" "
                       "Temat=\"Wiadomość numer " + QByteArray::number(i) + "\"/>";
    aktualnosci += "</Items></Aktualnosci>";
    QVERIFY(ZapiszPlik(katalog + QStringLiteral("velmora/aktualnosci.xml"), aktualnosci));
    for (int i = 1; i <= 1250; ++i)
        FGaleria.Dodaj(QStringLiteral("Zdjęcie %1").arg(i), QStringLiteral("/zdjecia/%1.jpg").arg(i), QString(),
                       QStringLiteral("%1.jpg").arg(i));
    QVERIFY(ZapiszPlik(katalog + QStringLiteral("velmora/kalendarium.xml"),
                       "<Kalendarium><Items><Item LP=\"1\" Nazwa=\"Ślub\" Data=\"12 października 1950 r.\" "
                       "Publikacja=\"Tak\"/></Items></Kalendarium>"));
}

void TestOkna::cleanupTestCase()
{
    QApplication::setFont(FCzcionka);
}

void TestOkna::bezPrzycietychTekstow_data()
{
    QTest::addColumn<double>("skala");
    QTest::newRow("domyslna czcionka") << 1.0;
    QTest::newRow("czcionka o 25% wieksza") << 1.25;
}

void TestOkna::Sprawdz(QWidget *okno)
{
    const QString klucz = QString::fromLatin1(okno->metaObject()->className()) + okno->windowTitle();
    if (FSprawdzone.contains(klucz))
        return;
    FSprawdzone.insert(klucz);
    QTest::qWait(1);
    FBledy += Przyciete(okno);
}

void TestOkna::OtworzPolecenia(QWidget *okno)
{
    // The window's own commands: not those of the windows it owns, which
    // have their turn.
    const auto wlasna = [okno](QAction *a) {
        QObject *o = a->parent();
        while (o && !o->isWidgetType())
            o = o->parent();
        return o && static_cast<QWidget *>(o)->window() == okno;
    };
    QList<QAction *> akcje;
    for (QAction *a : okno->findChildren<QAction *>())
        if (wlasna(a))
            akcje.append(a);
    for (QAction *a : akcje) {
        const QString podpis = a->text().remove(QLatin1Char('&')).trimmed();
        // "..." in a caption announces a window ("Czcionka... (Standard)").
        if (!a->isEnabled() || !(podpis.contains(QLatin1String("...")) || podpis.contains(QChar(0x2026))))
            continue;
        // Whatever the command shows modally is checked and closed; a
        // window it opens from there on as well.
        QTimer zegar;
        zegar.setInterval(20);
            connect(&zegar, &QTimer::timeout, this, [&] {
            // A pop-up (a colour palette, a menu) is no window to check.
            if (QWidget *wysuwane = QApplication::activePopupWidget()) {
                wysuwane->close();
                return;
            }
            QWidget *modalne = QApplication::activeModalWidget();
            if (!modalne || modalne == okno || !modalne->isVisible())
                return;
            if (NaszeOkno(modalne))
                Sprawdz(modalne);
            Zamknij(modalne);
        });
        zegar.start();
        a->trigger();
        zegar.stop();
        QCoreApplication::processEvents();
    }
}

void TestOkna::bezPrzycietychTekstow()
{
    QFETCH(double, skala);
    QFont czcionka = FCzcionka;
    if (czcionka.pointSizeF() > 0)
        czcionka.setPointSizeF(czcionka.pointSizeF() * skala);
    else
        czcionka.setPixelSize(qRound(czcionka.pixelSize() * skala));
    QApplication::setFont(czcionka);
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    FBledy.clear();
    FSprawdzone.clear();
    WyczyscDaneOgolne();

    const QList<QWidget *> przed = QApplication::topLevelWidgets();
    auto glowne = UtworzOkna({FPlikDanych});
    new TFormEdytorHTML2(glowne.get());
    new TFormEdytorDanych(glowne.get());
    QList<QWidget *> okna{glowne.get()};
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!przed.contains(w) && w != glowne.get() && NaszeOkno(w))
            okna.append(w);
    QVERIFY(okna.size() > 10);

    // The main window first: it opens the data file, so the list windows
    // have their lists.
    glowne->show();
    QVERIFY(QTest::qWaitForWindowExposed(glowne.get()));
    glowne->FormActivate();
    QCOMPARE(PlikDanych, FPlikDanych);
    for (QWidget *okno : okna) {
        if (auto *lista = qobject_cast<TFormListy *>(okno))
            lista->UstawKatalog(KatalogDanych);
        if (auto *zdjecia = qobject_cast<TFormFotogaleriaEdycjaZdjec *>(okno))
            zdjecia->UstawGalerie(QStringLiteral("Wakacje"), &FGaleria, KatalogDanych);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        Sprawdz(okno);
        OtworzPolecenia(okno);
        if (okno != glowne.get())
            okno->hide();
    }
    glowne->hide();

    delete FormXML;
    FormXML = nullptr;
    glowne.reset();
    FormMainStart = nullptr;
    for (const QString &blad : std::as_const(FBledy))
        qWarning().noquote() << blad;
    QVERIFY2(FBledy.isEmpty(), "przycięte teksty: lista wyżej");
}

void TestOkna::partnerzyOdUtworzOkna()
{
    // The windows the program made are the ones its windows open: each
    // section button its list window, whose "Nowy" opens the entry dialog
    // made for it, and the family history's and the biographies' "Szczegółowy
    // opis" the document window; the site builder's hidden button the report
    // preview; the publishing window's "Utwórz nowe ..." the account window.
    NagrywaczKomunikatow komunikaty;
    NagrywaczPowloki powloka;
    WyczyscDaneOgolne();
    auto glowne = UtworzOkna({FPlikDanych});
    glowne->FormActivate();
    QCOMPARE(PlikDanych, FPlikDanych);
    const QList<std::tuple<KodSekcji, QWidget *, QWidget *>> sekcje{
        {KodSekcji::Aktualnosci, FormAktualnosci, FormEdycjaAktualnosci},
        {KodSekcji::Odsylacze, FormLinki, FormEdycjaLinki},
        {KodSekcji::Ciekawostki, FormCiekawostki, FormEdycjaCiekawostki},
        {KodSekcji::Kalendarium, FormKalendarium, FormEdycjaKalendarium},
        {KodSekcji::HistoriaRodziny, FormHistoria, FormEdycjaHistoriaRodziny},
        {KodSekcji::Biogramy, FormBigramy, FormEdycjaBiogramu},
        {KodSekcji::Fotogalerie, FormFotoGaleria, FormEdycjaGaleria},
    };
    for (const auto &[kod, lista, dialog] : sekcje) {
        QWidget *pokazanaLista = nullptr;
        QWidget *pokazanyDialog = nullptr;
        NaOknie<TFormListy>([&](TFormListy *okno) {
            pokazanaLista = okno;
            NaOknie<QDialog>([&](QDialog *d) { pokazanyDialog = d; });
            KliknijKontrolke(okno->SpeedButton1);
        });
        glowne->AdvToolButtonClick(kod);
        QCOMPARE(pokazanaLista, lista);
        QCOMPARE(pokazanyDialog, dialog);
    }
    for (const KodSekcji kod : {KodSekcji::HistoriaRodziny, KodSekcji::Biogramy}) {
        bool edytor = false;
        NaOknie<TFormListyOpisow>([&](TFormListyOpisow *okno) {
            NaOknie<TFormEdycjaWpisu>([](TFormEdycjaWpisu *d) {
                // Active as the window manager makes it, the windows before it closed.
                QApplication::setActiveWindow(d);
                QVERIFY(QTest::qWaitForWindowActive(d));
                PiszWFokusie(QStringLiteral("Próba"));
                KliknijKontrolke(d->Button2);  // "Zapisz"
            });
            KliknijKontrolke(okno->SpeedButton1);
            NaOknie<TFormEdytorHTML2>([](TFormEdytorHTML2 *) {}, &edytor);
            KliknijKontrolke(okno->SpeedButtonPodglad);
        });
        glowne->AdvToolButtonClick(kod);
        QVERIFY(edytor);
    }

    QWidget *podglad = nullptr;
    NaOknie<TfrmPreview>([&](TfrmPreview *okno) { podglad = okno; });
    FormPodgladSerwisu->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
    QCOMPARE(podglad, frmPreview);

    QWidget *rejestracja = nullptr;
    FormPublikujDaneNaSerwerzeWWW->show();
    QVERIFY(QTest::qWaitForWindowExposed(FormPublikujDaneNaSerwerzeWWW));
    NaOknie<TFormRejestracjaKonta>([&](TFormRejestracjaKonta *okno) { rejestracja = okno; });
    KliknijKontrolke(FormPublikujDaneNaSerwerzeWWW->findChild<QPushButton *>(QStringLiteral("Button2")));
    QCOMPARE(rejestracja, FormRejestracjaKonta);
    FormPublikujDaneNaSerwerzeWWW->hide();

    glowne.reset();
    FormMainStart = nullptr;
    delete FormXML;
    FormXML = nullptr;
}

QTEST_MAIN(TestOkna)
#include "test_okna.moc"
