/*
 * Builds and runs the program's main window. It holds a header band with the family name, eight
 * section buttons in two rows, the data file path with a button to pick or create a data file, and
 * a menu. The constructor sets the locale, folders, version and settings path, and leaves the
 * data-dependent controls disabled. On the first activation or showing, FormActivate reads the
 * settings file, opens the data file chosen by WybierzPlikDanych and hands the site options to the
 * site builder; closing writes the settings back. Opening a data file derives and creates its
 * folders, removes leftovers of earlier runs, loads the general data and enables the controls.
 */
#include "app/StartUnit.h"

#include "app/rdzen/KatalogTymczasowy.h"
#include "app/rdzen/WyborPlikuDanych.h"
#include "editor/EdytorHTML2.h"
#include "sections/FormListy.h"
#include "settings/RozmiarObliczenia.h"
#include "settings/UOProgramie.h"
#include "settings/UstawieniaProgramu.h"
#include "settings/Wlasciwosci.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/RozmiarOkna.h"
#include "site/SerwisPodglad.h"
#include "store/Funkcjegeo.h"
#include "store/Komunikaty.h"
#include "store/Powloka.h"
#include "store/Ustawienia.h"
#include "store/ZakresyDanych.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

TFormMainStart *FormMainStart = nullptr;
// The base that AdresAktualizacji uses when the settings file gives no update address.
const char *const DomyslnyAdresAktualizacji = "https://www.brovex.pl/velmora/";

namespace {

// Appends one '/' unless the path already ends with one, so "a/b" and "a/b/" both give "a/b/". An
// empty string gives "/".
QString ZUkosnikiem(const QString &katalog)
{
    return katalog.endsWith(QLatin1Char('/')) ? katalog : katalog + QLatin1Char('/');
}

// A label for a path: it asks for little room and shows as much of the path
// as fits, cut in the middle ("/home/jan/…/rodzina.velmora"); the whole path
// is its text and its tool tip.
class EtykietaSciezki : public QLabel
{
public:
    using QLabel::QLabel;

    // The preferred size is the capped minimum, so a long path never widens the fixed-size window.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        const QSize pelny = QLabel::minimumSizeHint();
        // The width is capped at sixteen average characters. With a 7-pixel average and a path
        // that needs 300 pixels, the hint is 112 pixels; a shorter path keeps its own width.
        return QSize(qMin(pelny.width(), fontMetrics().averageCharWidth() * 16), pelny.height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect miejsce = contentsRect();
        // The path is cut anew on every paint from the current width. The label's text keeps the
        // full path; only the drawn string is shortened.
        const QString widoczny = fontMetrics().elidedText(text(), Qt::ElideMiddle, miejsce.width());
        style()->drawItemText(&p, miejsce, int(alignment()), palette(), isEnabled(), widoczny, foregroundRole());
    }
};

// The header band: a soft vertical gradient behind the family name.
class PasekNaglowka : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override;
};

}  // namespace

void PasekNaglowka::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The gradient runs from top to bottom over the band's current height.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xC8, 0xD6, 0xEA));
    p.fillRect(rect(), g);
}

TFormMainStart::TFormMainStart(const QStringList &argumenty, QWidget *parent)
    : QMainWindow(parent), FArgumenty(argumenty)
{
    // 1. The window from its design.
    setObjectName(QStringLiteral("FormMainStart"));
    // On Windows this hint drops the resize border; the fixed size constraint set after the menu
    // keeps the size fixed on other platforms as well.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);

    // The starting size; wider fonts make it grow, never cut a text.
    auto *srodek = new QWidget(this);
    srodek->setMinimumSize(611, 443);
    setCentralWidget(srodek);
    auto *uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 8);

    auto *pasek = new PasekNaglowka(srodek);
    pasek->setFixedHeight(44);
    auto *ukladPaska = new QHBoxLayout(pasek);
    LabelRodzina = new QLabel(pasek);
    LabelRodzina->setObjectName(QStringLiteral("LabelRodzina"));
    LabelRodzina->setAlignment(Qt::AlignCenter);
    QFont gruba = LabelRodzina->font();
    gruba.setBold(true);
    gruba.setPointSize(gruba.pointSize() + 4);
    LabelRodzina->setFont(gruba);
    ukladPaska->addWidget(LabelRodzina);
    uklad->addWidget(pasek);

    // Two rows of four section buttons, in screen order. Each button is known
    // by its section; its object name is the one the program has always used.
    struct Przycisk { const char *nazwa; KodSekcji sekcja; const char *podpis; QRgb kolor; };
    // The order of the entries is the screen order: entries 0 to 3 fill the first row and entries
    // 4 to 7 the second.
    const Przycisk przyciski[8] = {
        {"AdvToolButton1", KodSekcji::Aktualnosci, "&Aktualności", 0x2E6DB4},
        {"AdvToolButton2", KodSekcji::HistoriaRodziny, "&Historia rodziny", 0x8A5A2B},
        {"AdvToolButton8", KodSekcji::Kalendarium, "Kalen&darium", 0xB03A2E},
        {"AdvToolButton3", KodSekcji::Biogramy, "&Biogramy", 0x3C7A3C},
        {"AdvToolButton7", KodSekcji::Ciekawostki, "&Ciekawostki", 0xC98A12},
        {"AdvToolButton6", KodSekcji::Fotogalerie, "&Fotogalerie", 0x6A4C93},
        {"AdvToolButton4", KodSekcji::Odsylacze, "&Odsyłacze", 0x1F8A8A},
        {"AdvToolButton5", KodSekcji::Kontakt, "&Kontakt", 0x5A6B7D},
    };
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
        auto *rzad = new QHBoxLayout;
        rzad->addStretch();
        for (int i = 0; i < 4; ++i) {
            // For example, row 1 and column 2 give index 1*4+2 = 6, which is the Odsylacze button.
            const Przycisk &p = przyciski[wiersz * 4 + i];
            rzad->addWidget(UtworzPrzycisk(p.nazwa, p.sekcja, QString::fromUtf8(p.podpis), p.kolor));
        }
        rzad->addStretch();
        uklad->addLayout(rzad);
    }
    // All eight as wide as the widest caption needs.
    int szerokosc = 0;
    // There are two passes. The first finds the widest size hint; the second gives that width to
    // all eight buttons, with 105 pixels as the floor. Hints of 98 and 120 give every button 120;
    // if all hints are under 105, every button gets 105.
    for (const QToolButton *b : std::as_const(AdvToolButton))
        szerokosc = qMax(szerokosc, b->sizeHint().width());
    for (QToolButton *b : std::as_const(AdvToolButton))
        b->setMinimumWidth(qMax(105, szerokosc));

    PanelFunkcje = new QWidget(srodek);
    PanelFunkcje->setObjectName(QStringLiteral("PanelFunkcje"));
    auto *ukladPanelu = new QHBoxLayout(PanelFunkcje);
    auto *etykieta = new QLabel(QStringLiteral("Plik danych :  "), PanelFunkcje);
    // The placeholder text stays until OtworzPlikDanych shows a path. Plain text format keeps a
    // path containing markup-like characters from being rendered as rich text.
    LabelFolder = new EtykietaSciezki(QStringLiteral("Brak danych"), PanelFunkcje);
    LabelFolder->setObjectName(QStringLiteral("LabelFolder"));
    LabelFolder->setTextFormat(Qt::PlainText);
    ukladPanelu->addWidget(etykieta);
    ukladPanelu->addWidget(LabelFolder, 1);
    uklad->addWidget(PanelFunkcje);

    SpeedButton1 = new QPushButton(QStringLiteral("Utwórz nowy plik z danymi lub zmień jego lokalizację ..."), srodek);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    QFont f = SpeedButton1->font();
    f.setBold(true);
    SpeedButton1->setFont(f);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormMainStart::SpeedButton1Click);
    auto *rzadPrzycisku = new QHBoxLayout;
    rzadPrzycisku->setContentsMargins(8, 0, 8, 0);
    rzadPrzycisku->addWidget(SpeedButton1);
    uklad->addLayout(rzadPrzycisku);

    MemoPom = new QPlainTextEdit(srodek);
    MemoPom->setObjectName(QStringLiteral("MemoPom"));
    MemoPom->hide();

    // SpeedButton1Click keeps reusing this dialog both to open a data file and to create one.
    OpenDialog1 = new QFileDialog(this, QStringLiteral("Wskaż plik z danymi"));
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setNameFilter(QStringLiteral("Dokumenty Velmora (*.velmora)"));
    // A name typed without an extension gets the one the dialog lists and
    // the command line takes, so the new file can be opened again.
    OpenDialog1->setDefaultSuffix(QStringLiteral("velmora"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile together with AcceptOpen lets the user name a file that does not exist yet;
    // SpeedButton1Click then offers to create it.
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    OpenDialog1->setOption(QFileDialog::ReadOnly, false);
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog, true);
    OpenDialog1->setSizeGripEnabled(true);

    UtworzMenu();
    // Set after the menu exists, so the window's size follows its layout's size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The window stands in the middle of the desktop.
    adjustSize();
    // adjustSize runs first so the window already has its final size when it is centred.
    WysrodkujOkno(this);

    // 2. Numbers are Polish (decimal comma, Polish sorting and letter case);
    // digit grouping uses a plain space.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    SeparatorTysiecy = QStringLiteral(" ");

    // 3. The program folder and its temporary folder.
    KatalogProgramu = ZUkosnikiem(QCoreApplication::applicationDirPath());
    // The program may lie in a folder the user cannot write to: then a
    // private folder of the user's own.
    KatalogTemp = PrzygotujKatalogTymczasowy(KatalogProgramu, FKatalogTymczasowy);

    // 4. Version and caption.
    WersjaProgramu = QStringLiteral(VELMORA_WERSJA);
    // The same version string goes into the update query built by AdresAktualizacji.
    setWindowTitle(QStringLiteral("Velmora v. ") + WersjaProgramu);

    // 5. and 6. The user's folders and the settings file.
    KatalogAppData = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    KatalogDokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder is created first so the settings file inside it can be written when the window
    // closes.
    QDir().mkpath(KatalogAppData + QStringLiteral("/brovex/velmora"));
    PlikUstawien = KatalogAppData + QStringLiteral("/brovex/velmora/velmora.ini");

    // 7. and 8.
    UstawDostepnosc(false);
    // The title of the message boxes. Not Qt's display name: that would be
    // appended to every window's caption ("Velmora v. 3.0.0.0 — Velmora").
    TytulAplikacji = QStringLiteral("Velmora");
}

TFormMainStart::~TFormMainStart() = default;

void TFormMainStart::UstawPartnerow(const PartnerzyOknaGlownego &partnerzy)
{
    // The partners are stored by value; the window does not own the pointers inside. A partner
    // left null makes its command do nothing.
    FPartnerzy = partnerzy;
}

namespace {

// A section button's picture: a rounded tile in the section's colour with the
// section's initial letter.
QIcon IkonaSekcji(const QString &podpis, QRgb kolor)
{
    QPixmap obraz(64, 64);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor baza(kolor);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, baza.lighter(135));
    g.setColorAt(1, baza);
    p.setPen(QPen(baza.darker(130), 1.5));
    p.setBrush(g);
    // The tile is inset by 2 pixels, which keeps the 1.5-pixel border inside the 64-pixel picture.
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(38);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The accelerator marker is removed before the first letter is taken; otherwise "&Aktualności"
    // would show "&".
    QString litera = podpis;
    litera.remove(QLatin1Char('&'));
    p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, litera.left(1));
    return QIcon(obraz);
}

}  // namespace

QToolButton *TFormMainStart::UtworzPrzycisk(const char *nazwa, KodSekcji sekcja, const QString &podpis, QRgb kolor)
{
    auto *b = new QToolButton(centralWidget());
    b->setObjectName(QLatin1String(nazwa));
    b->setText(podpis);
    b->setIcon(IkonaSekcji(podpis, kolor));
    b->setIconSize(QSize(64, 64));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setMinimumSize(105, 140);
    b->setAutoRaise(false);
    // The section is captured by value, so each button reports its own section to
    // AdvToolButtonClick.
    connect(b, &QToolButton::clicked, this, [this, sekcja] { AdvToolButtonClick(sekcja); });
    // UstawDostepnosc and the width pass both walk this map, which is keyed by section. A second
    // button for the same section would replace the first one.
    AdvToolButton.insert(sekcja, b);
    return b;
}

void TFormMainStart::UtworzMenu()
{
    auto akcja = [this](QMenu *menu, const char *nazwa, const QString &podpis, const QKeySequence &skrot,
                        void (TFormMainStart::*obsluga)()) {
        // Actions are parented to the window. An empty key sequence leaves the action without a
        // shortcut.
        auto *a = new QAction(podpis, this);
        a->setObjectName(QString::fromLatin1(nazwa));
        if (!skrot.isEmpty())
            a->setShortcut(skrot);
        connect(a, &QAction::triggered, this, obsluga);
        menu->addAction(a);
        return a;
    };

    QMenu *plik = menuBar()->addMenu(QStringLiteral("Plik"));
    plik->setObjectName(QStringLiteral("Plik1"));
    // Both entries run the same handler, because its dialog can pick an existing file or name a
    // new one.
    akcja(plik, "Nowy1", QStringLiteral("Nowy ..."), QKeySequence(Qt::CTRL | Qt::Key_N),
          &TFormMainStart::SpeedButton1Click);
    akcja(plik, "Otworz1", QStringLiteral("Otwórz ..."), QKeySequence(Qt::CTRL | Qt::Key_O),
          &TFormMainStart::SpeedButton1Click);
    plik->addSeparator();
    akcja(plik, "Pokadaneprzykadowe1", QStringLiteral("Pokaż dane przykładowe"), QKeySequence(),
          &TFormMainStart::PokazDanePrzykladowe)
        ->setVisible(false);
    plik->addSeparator();
    Ustawieniaplikudanych1 = akcja(plik, "Ustawieniaplikudanych1", QStringLiteral("Ustawienia pliku danych ..."),
                                   QKeySequence(), &TFormMainStart::WlasciwosciPlikuDanych);
    akcja(plik, "Rozmiarkatalogudanych1", QStringLiteral("Oblicz rozmiar katalogu danych ..."), QKeySequence(),
          &TFormMainStart::Rozmiarkatalogudanych1Click);
    plik->addSeparator();
    // Hidden, yet Ctrl+U reaches it: Qt ignores the shortcut of a hidden
    // action, so the window carries the shortcut itself.
    QAction *ustawienia = akcja(plik, "Ustawieniaprogramu1", QStringLiteral("Ustawienia programu ..."),
                                QKeySequence(), &TFormMainStart::UstawieniaProgramu);
    ustawienia->setVisible(false);
    auto *ctrlU = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_U), this);
    ctrlU->setObjectName(QStringLiteral("SkrotUstawieniaProgramu"));
    connect(ctrlU, &QShortcut::activated, this, &TFormMainStart::UstawieniaProgramu);
    plik->addSeparator();
    akcja(plik, "Zamknij1", QStringLiteral("Zamknij"), QKeySequence(Qt::Key_F10), &TFormMainStart::ZamknijProgram);

    QMenu *publikuj = menuBar()->addMenu(QStringLiteral("Publikuj"));
    publikuj->setObjectName(QStringLiteral("Publikuj1"));
    Dofolderunadysku1 = akcja(publikuj, "Dofolderunadysku1", QStringLiteral("Do folder na dysku lokalnym komputera ..."),
                              QKeySequence(Qt::CTRL | Qt::Key_P), &TFormMainStart::PodgladSerwisu);
    publikuj->addSeparator();
    Publikujdanenaserwerze1 = akcja(publikuj, "Publikujdanenaserwerze1",
                                    QStringLiteral("Publikuj dane na serwerze WWW ..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_I), &TFormMainStart::PublikacjaSerwisu);
    // It is hidden, but UstawDostepnosc still enables and disables it like the other stored
    // actions.
    Publikujdanenaserwerze1->setVisible(false);

    QMenu *pomoc = menuBar()->addMenu(QStringLiteral("Pomoc"));
    pomoc->setObjectName(QStringLiteral("Pomoc1"));
    akcja(pomoc, "Pomocdoprogramu1", QStringLiteral("Pomoc"), QKeySequence(Qt::Key_F1),
          &TFormMainStart::Pomocdoprogramu1Click);
    pomoc->addSeparator();
    akcja(pomoc, "Sprawdczyjestnowawersjaprogramu1", QStringLiteral("Sprawdź czy jest nowa wersja programu"),
          QKeySequence(), &TFormMainStart::Sprawdczyjestnowawersjaprogramu1Click);
    pomoc->addSeparator();
    akcja(pomoc, "Oprogramie1", QStringLiteral("O programie ..."), QKeySequence(), &TFormMainStart::Oprogramie1Click);
}

bool TFormMainStart::event(QEvent *e)
{
    // Only the first activation matters. FormActivate clears the flag, so later activations pass
    // straight to the base class.
    if (e->type() == QEvent::WindowActivate && FPierwszaAktywacja)
        FormActivate();
    return QMainWindow::event(e);
}

void TFormMainStart::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Some platforms never activate a window; the first showing then counts.
    if (FPierwszaAktywacja)
        QMetaObject::invokeMethod(this, [this] {
            if (FPierwszaAktywacja)
                FormActivate();
        }, Qt::QueuedConnection);
}

void TFormMainStart::FormActivate()
{
    // This guard makes FormActivate run only once, even when both event paths reach it.
    if (!FPierwszaAktywacja)
        return;
    FPierwszaAktywacja = false;
    // What a killed save of the settings file in an earlier run left beside it.
    UsunStarePlikiTymczasowePliku(PlikUstawien, CzasStartuProgramu());
    const BX_Ustawienia ustawienia = CzytajUstawienia(PlikUstawien);
    FAdresAktualizacji = ustawienia.AdresAktualizacji;

    // WybierzPlikDanych chooses between the command line and the saved data file. A message
    // without a file tells the user why nothing opened; if both are empty, nothing opens and
    // nothing is shown.
    const WyborPlikuDanych wybor = WybierzPlikDanych(FArgumenty, ustawienia.Baza);
    if (!wybor.Plik.isEmpty())
        OtworzPlikDanych(wybor.Plik);
    else if (!wybor.Komunikat.isEmpty())
        PokazKomunikat(wybor.Komunikat);

    // These are taken from the settings even when no data file opened, and FormClose writes them
    // back.
    OstatnieSpr = ustawienia.OstatnieSpr;
    Aktualizacja = ustawienia.Aktualizacja;
    OpcjeSerwisu = ustawienia.Serwis;
    // The site builder starts from the saved options; FormClose takes them back from it.
    if (FPartnerzy.PodgladSerwisu)
        FPartnerzy.PodgladSerwisu->UstawOpcje(OpcjeSerwisu);
}

void TFormMainStart::closeEvent(QCloseEvent *e)
{
    // The settings are saved before the base class accepts the close.
    FormClose();
    QMainWindow::closeEvent(e);
}

void TFormMainStart::FormClose()
{
    if (FPartnerzy.PodgladSerwisu)
        OpcjeSerwisu = FPartnerzy.PodgladSerwisu->Opcje();
    BX_Ustawienia u;
    // The data file open now becomes the saved choice for the next start.
    u.Baza = PlikDanych;
    u.OstatnieSpr = OstatnieSpr;
    u.Aktualizacja = Aktualizacja;
    u.Serwis = OpcjeSerwisu;
    // The program ends all the same, but the user learns that the settings
    // file was left as it was.
    QString powod;
    if (!ZapiszUstawienia(PlikUstawien, u, &powod))
        PokazKomunikat(QStringLiteral("Nie można zapisać ustawień programu do pliku: ") + PlikUstawien
                       + QStringLiteral(" (") + powod + QStringLiteral(")"));
}

void TFormMainStart::OtworzPlikDanych(const QString &sciezka)
{
    // PlikDanych and the folders set below are program-wide state that this method sets.
    PlikDanych = sciezka;
    LabelFolder->setText(sciezka);
    LabelFolder->setToolTip(sciezka);
    const QFileInfo info(sciezka);
    QString katalog = info.path();
    // The data folder is a fixed subfolder beside the data file. For "d/plik" it becomes "d/" plus
    // that subfolder name, and the temp folder lies inside it.
    KatalogDanych = ZUkosnikiem(katalog) + QStringLiteral("velmora/");
    // A bare file name has "." as its path, so the data folder stays relative and gets no "./"
    // prefix.
    if (katalog == QLatin1String("."))
        KatalogDanych = QStringLiteral("velmora/");
    // This replaces the temporary folder the constructor chose with one inside the data folder.
    KatalogTemp = KatalogDanych + QStringLiteral("temp/");
    // Opening goes on without them, but the user learns at once why what
    // is saved there will fail.
    QStringList nieutworzone;
    // The order is the data folder, then each entry folder that KatalogiWpisow lists under it,
    // then the temp folder. mkpath also creates missing parents and succeeds for folders that
    // already exist.
    for (const QString &folder : QStringList{KatalogDanych} + KatalogiWpisow(KatalogDanych) + QStringList{KatalogTemp})
        if (!QDir().mkpath(folder))
            nieutworzone.append(QDir::toNativeSeparators(folder));
    if (!nieutworzone.isEmpty())
        PokazKomunikat(QStringLiteral("Nie można utworzyć folderów danych:\n") + nieutworzone.join(QLatin1Char('\n')));
    // What a killed save of an earlier run left behind (never this run's),
    // in the data folder and, of the data file itself, beside it.
    UsunStarePlikiDanych(KatalogDanych, CzasStartuProgramu());
    UsunStarePlikiTymczasowePliku(sciezka, CzasStartuProgramu());
    WczytajOgolne(sciezka);
    // The controls are enabled even when the general data could not be read.
    UstawDostepnosc(true);
}

void TFormMainStart::WczytajOgolne(const QString &sciezka)
{
    BX_Ogolne ogolne;
    QString powod;
    if (CzytajOgolne(sciezka, &ogolne, &powod))
        UstawDaneOgolne(ogolne);
    else
        PokazKomunikat(QStringLiteral("Nie można odczytać danych z pliku! [") + sciezka + QStringLiteral("] (") + powod
                       + QStringLiteral(")"));
    // The label is set on success and on failure alike. After a failed read UstawDaneOgolne is
    // skipped, so the label shows NazwaRodziny as it was before.
    LabelRodzina->setText(NazwaRodziny);
}

// The constructor calls this with false before any file is open, and OtworzPlikDanych calls it
// with true. The buttons, the panel and the three actions must all exist before the first call.
void TFormMainStart::UstawDostepnosc(bool wlacz)
{
    for (QToolButton *b : AdvToolButton)
        if (b)
            b->setEnabled(wlacz);
    PanelFunkcje->setEnabled(wlacz);
    Ustawieniaplikudanych1->setEnabled(wlacz);
    Dofolderunadysku1->setEnabled(wlacz);
    Publikujdanenaserwerze1->setEnabled(wlacz);
    // Only disabling clears the family name; after enabling, WczytajOgolne sets it.
    if (!wlacz)
        LabelRodzina->clear();
}

void TFormMainStart::SpeedButton1Click()
{
    // Clears the previous choice so that the name field starts empty.
    OpenDialog1->selectFile(QString());
    // Cancel, or an empty selection, leaves the current data file as it was.
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    const QString sciezka = OpenDialog1->selectedFiles().first();
    if (!QFileInfo::exists(sciezka)) {
        const Odpowiedz utworz = komunikaty().Pytanie(
            OpenDialog1->windowTitle(),
            sciezka + QStringLiteral("\nPlik nie istnieje. Czy utworzyć ten plik?"), false);
        // Any answer other than Tak leaves the current data file unchanged.
        if (utworz != Odpowiedz::Tak)
            return;
        MemoPom->clear();
        // Only a new file: one that appeared meanwhile (or a link to
        // nothing, which would create its target) is never emptied.
        QFile plik(sciezka);
        if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            PokazKomunikat(QStringLiteral("Nie można zapisać do pliku [") + sciezka + QStringLiteral("] (")
                           + plik.errorString() + QStringLiteral(")"));
            return;
        }
        // The new file is left empty, and OtworzPlikDanych then opens it as the data file.
        plik.close();
    }
    OtworzPlikDanych(sciezka);
}

void TFormMainStart::PokazDanePrzykladowe() {}

void TFormMainStart::WlasciwosciPlikuDanych()
{
    if (FPartnerzy.Wlasciwosci) {
        // The dialog is filled with the current data before it is shown modally.
        FPartnerzy.Wlasciwosci->UstawDane();
        FPartnerzy.Wlasciwosci->exec();
    }
    // The family name is refreshed after the dialog closes, whether it was accepted or not.
    LabelRodzina->setText(NazwaRodziny);
}

void TFormMainStart::Rozmiarkatalogudanych1Click()
{
    if (FPartnerzy.RozmiarKatalogu) {
        // The dialog's sections are filled before it is shown modally.
        FPartnerzy.RozmiarKatalogu->WypelnijDzialy();
        FPartnerzy.RozmiarKatalogu->exec();
    }
}

void TFormMainStart::UstawieniaProgramu()
{
    if (FPartnerzy.UstawieniaProgramu)
        FPartnerzy.UstawieniaProgramu->exec();
}

void TFormMainStart::ZamknijProgram()
{
    close();
}

void TFormMainStart::PodgladSerwisu()
{
    // This guards calls that do not come through the enabled action. While no data file is open
    // the action is disabled and the command does nothing.
    if (!Dofolderunadysku1->isEnabled())
        return;
    if (FPartnerzy.PodgladSerwisu)
        FPartnerzy.PodgladSerwisu->exec();
}

void TFormMainStart::PublikacjaSerwisu() {}

void TFormMainStart::Pomocdoprogramu1Click()
{
    // The help file is looked for in the program's folder.
    const QString pomoc = KatalogProgramu + QStringLiteral("kx.chm");
    // Also when the desktop finds no program for the file, which it tells
    // only after a while.
    const auto nieMozna = [pomoc] {
        PokazKomunikat(QStringLiteral("Nie można otworzyć pliku pomocy! [") + pomoc + QStringLiteral("]"));
    };
    // A missing file skips OtworzPlik altogether. nieMozna is also handed to OtworzPlik for a
    // failure it learns about later.
    if (!QFileInfo::exists(pomoc) || !OtworzPlik(pomoc, nieMozna))
        nieMozna();
}

QString TFormMainStart::AdresAktualizacji() const
{
    // An empty setting falls back to the built-in base. ZUkosnikiem adds the trailing '/' if it is
    // missing, so a base "b" gives "b/" followed by the query.
    QString baza = FAdresAktualizacji.isEmpty() ? QString::fromLatin1(DomyslnyAdresAktualizacji) : FAdresAktualizacji;
    // The program version set by the constructor is appended last.
    return ZUkosnikiem(baza) + QStringLiteral("update.php?id=KX&ver=") + WersjaProgramu;
}

void TFormMainStart::Sprawdczyjestnowawersjaprogramu1Click()
{
    // The address is rebuilt on each click from FAdresAktualizacji, which only FormActivate sets.
    powloka().Otworz(QUrl(AdresAktualizacji()));
}

void TFormMainStart::Oprogramie1Click()
{
    if (FPartnerzy.OProgramie)
        FPartnerzy.OProgramie->exec();
}

namespace {

// A section's list window: the data folder, then the modal showing.
void PokazListe(TFormListy *okno)
{
    // A null partner makes the section button do nothing.
    if (!okno)
        return;
    // The data folder is set again on each showing, because a different data file may have been
    // opened since the last one.
    okno->UstawKatalog(KatalogDanych);
    okno->exec();
}

}  // namespace

void TFormMainStart::AdvToolButtonClick(KodSekcji sekcja)
{
    // value returns null for a section that has no button.
    const QToolButton *przycisk = AdvToolButton.value(sekcja);
    // Besides the map lookup, this also covers direct calls made while no data file is open and
    // the buttons are disabled.
    if (!przycisk || !przycisk->isEnabled())
        return;
    switch (sekcja) {
    case KodSekcji::Aktualnosci:
        PokazListe(FPartnerzy.Aktualnosci);
        break;
    case KodSekcji::Odsylacze:
        PokazListe(FPartnerzy.Odsylacze);
        break;
    case KodSekcji::Kontakt:
        // The contact page has no list window. It opens a single document in the data folder
        // through the editor.
        EdytujDokument(this, TrybEdytora::Kontakt, KatalogDanych, QStringLiteral("Kontakt"), QStringLiteral("kontakt.rvf"));
        break;
    case KodSekcji::Ciekawostki:
        PokazListe(FPartnerzy.Ciekawostki);
        break;
    case KodSekcji::Kalendarium:
        PokazListe(FPartnerzy.Kalendarium);
        break;
    case KodSekcji::HistoriaRodziny:
        PokazListe(FPartnerzy.HistoriaRodziny);
        break;
    case KodSekcji::Biogramy:
        PokazListe(FPartnerzy.Biogramy);
        break;
    case KodSekcji::Fotogalerie:
        PokazListe(FPartnerzy.Fotogalerie);
        break;
    }
}

QString TFormMainStart::EdytujDokument(QWidget *wlasciciel, TrybEdytora tryb, const QString &katalog,
                                       const QString &tytul, const QString &plik)
{
    // Only the document name from the editor's result is returned, and AdvToolButtonClick ignores
    // it.
    return TFormEdytorHTML2::Edytuj(wlasciciel, {tryb, katalog, tytul, plik}).NazwaDokumentu;
}
