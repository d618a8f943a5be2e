/*
 * Implements the photo-list editor of one gallery, and the browser preview that the gallery window
 * also uses. UstawGalerie records the gallery object, data folder and title and empties the rows;
 * the next showEvent rebuilds the rows from the gallery, one per position. The name and
 * description typed in the detail fields go into the row held in FWierszSzczegolow when the
 * selection changes, when focus leaves them, on Enter and before each command; KopiujDoGalerii
 * then rewrites the gallery from the rows. Adding hands the chosen files to a TDodawanieZdjec
 * batch whose signals insert rows one at a time; while FDodawanie is set, commands, the list and
 * closing are blocked.
 */
#include "sections/FotoGaleriaListaZdjec.h"

#include "sections/EdycjaWpisu.h"
#include "sections/PasekSekcji.h"
#include "sections/WidokListy.h"
#include "sections/rdzen/DodawanieZdjec.h"
#include "shared_ui/Daneogolne.h"
#include "store/Funkcjegeo.h"
#include "store/GaleriaZdjec.h"
#include "store/Guid.h"
#include "store/Komunikaty.h"
#include "store/Powloka.h"
#include "store/XMLModule.h"
#include "store/XMLModule_Zdjecia.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFormFotogaleriaEdycjaZdjec *FormFotogaleriaEdycjaZdjec = nullptr;

namespace {

// The columns of the photo rows (one a photo of the gallery), named the way
// the section lists name theirs (store/ListaSekcji.h).
constexpr std::array<std::string_view, 5> NazwyKolumnZdjec{"LP", "Nazwa", "Plik", "Opis", "Serwer"};
// The indexes are computed at compile time from the name array, so reordering NazwyKolumnZdjec
// moves them along with it.
constexpr int KolNazwa = PozycjaKolumny(NazwyKolumnZdjec, "Nazwa");
constexpr int KolPlik = PozycjaKolumny(NazwyKolumnZdjec, "Plik");
constexpr int KolOpis = PozycjaKolumny(NazwyKolumnZdjec, "Opis");
constexpr int KolSerwer = PozycjaKolumny(NazwyKolumnZdjec, "Serwer");

const QStringList &KolumnyZdjec()
{
    // Built once on first use and shared by the row list and every row made by WierszZdjecia.
    static const QStringList kolumny = NazwyKolumn(NazwyKolumnZdjec);
    return kolumny;
}

// The row of the photo numbered `lp`.
WierszListy WierszZdjecia(int lp, const QString &nazwa, const QString &plik, const QString &opis,
                          const QString &serwer)
{
    WierszListy w;
    // Every row is sized to all five columns first, so Opis and Serwer are kept in it although the
    // table shows neither.
    w.Teksty.resize(KolumnyZdjec().size());
    w.Teksty[KolLP] = QString::number(lp);
    w.Teksty[KolNazwa] = nazwa;
    w.Teksty[KolPlik] = plik;
    w.Teksty[KolOpis] = opis;
    w.Teksty[KolSerwer] = serwer;
    return w;
}

// The side of the square the thumbnail is shown in.
constexpr int kPoleMiniatury = 150;

// The file types the picture dialog offers: every picture this program reads.
QStringList FiltryObrazow()
{
    QStringList wzory;
    // Each format reported by Qt's image readers becomes one pattern, e.g. "png" gives "*.png",
    // all joined into the first filter.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        wzory.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return {QStringLiteral("Obrazy (") + wzory.join(QLatin1Char(' ')) + QLatin1Char(')'),
            QStringLiteral("Zdjęcia JPEG (*.jpg *.jpeg)"), QStringLiteral("Wszystkie pliki (*)")};
}

}  // namespace

void PodgladGalerii(const BX_Galeria &galeria, const QString &katalogDanych)
{
    if (galeria.LiczbaPozycji() == 0) {
        PokazKomunikat(QStringLiteral("Fotogaleria nie zawiera zdjęć!"));
        return;
    }
    // An older preview must not pass for this gallery's.
    const QString plik = KatalogTemp + QStringLiteral("Galeria.html");
    QString powod;
    // The page is built from the gallery and the data folder and written as UTF-8; if writing
    // fails, the reason from ZapiszTekstDoPliku goes into the message and no browser is opened.
    if (!ZapiszTekstDoPliku(TFormXML::StronaGalerii(galeria, katalogDanych).toUtf8(), plik, &powod)) {
        PokazKomunikat(QStringLiteral("Nie można zapisać do pliku [") + plik + QStringLiteral("] (") + powod
                       + QStringLiteral(")"));
        return;
    }
    OtworzPlik(plik);
}

TFormFotogaleriaEdycjaZdjec::TFormFotogaleriaEdycjaZdjec(QWidget *parent)
    : QDialog(parent), FLista(KolumnyZdjec())
{
    setObjectName(QStringLiteral("FormFotogaleriaEdycjaZdjec"));
    setWindowTitle(QStringLiteral("Fotogaleria [Edycja listy zdjęć]"));
    resize(720, 600);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    LabelTytul = new TPasekSekcji(QString(), this);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    uklad->addWidget(LabelTytul);

    auto *przyciski = new QHBoxLayout;
    przyciski->setContentsMargins(4, 2, 4, 2);
    przyciski->setSpacing(2);
    SpeedButton1 = PrzyciskListy(this, QStringLiteral("SpeedButton1"), QStringLiteral("&Nowy"));
    SpeedButtonUsun = PrzyciskListy(this, QStringLiteral("SpeedButtonUsun"), QStringLiteral("&Usuń"));
    SpeedButton2 = PrzyciskListy(this, QStringLiteral("SpeedButton2"), QStringLiteral("&Podgląd"));
    for (QToolButton *b : {SpeedButton1, SpeedButtonUsun, SpeedButton2})
        przyciski->addWidget(b);
    DodajPrzyciskiPrzesuwania(this, przyciski, &SpeedButtonGora, &SpeedButtonDol);
    PrzyciskZamknij = PrzyciskListy(this, QStringLiteral("PrzyciskZamknij"), QStringLiteral("&Zamknij (F10)"));
    przyciski->addStretch();
    przyciski->addWidget(PrzyciskZamknij);
    uklad->addLayout(przyciski);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormFotogaleriaEdycjaZdjec::SpeedButton1Click);
    connect(SpeedButtonUsun, &QToolButton::clicked, this, &TFormFotogaleriaEdycjaZdjec::SpeedButtonUsunClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormFotogaleriaEdycjaZdjec::SpeedButton2Click);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormFotogaleriaEdycjaZdjec::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormFotogaleriaEdycjaZdjec::SpeedButtonDolClick);
    connect(PrzyciskZamknij, &QToolButton::clicked, this, &QDialog::close);

    // The rows, drawn as the section lists draw theirs.
    FModel = new TModelListy(FLista,
                             {{QString(), -1, 0, Qt::AlignLeft, 0},
                              {QStringLiteral("LP"), KolLP, 40, Qt::AlignRight, 0},
                              {QStringLiteral("Nazwa zdjęcia"), KolNazwa, 150, Qt::AlignLeft, 0},
                              {QStringLiteral("Nazwa pliku źródłowego"), KolPlik, -1, Qt::AlignLeft, 0}},
                             this);
    TabelaWpisow = UtworzTabeleWpisow(this, FModel, false);
    // With header clicks disabled, nothing in the header can re-sort the rows, so their order is
    // only the one set by the move buttons.
    TabelaWpisow->horizontalHeader()->setSectionsClickable(false);
    uklad->addWidget(TabelaWpisow, 1);
    // Every selection change first commits the details of the row that is left, then reloads the
    // detail fields, the thumbnail and the buttons.
    connect(TabelaWpisow->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormFotogaleriaEdycjaZdjec::ListViewAktualnosciSelectItem);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Shows, e.g., "3 z 10": photos done out of the batch size set in SpeedButton1Click.
    ProgressBar1->setFormat(QStringLiteral("%v z %m"));
    ProgressBar1->hide();
    uklad->addWidget(ProgressBar1);

    // The details of the selected photo.
    GroupBox1 = new QGroupBox(QStringLiteral("Szczegóły"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *szczegoly = new QGridLayout(GroupBox1);
    AdvPictureZdjecie = new QLabel(GroupBox1);
    AdvPictureZdjecie->setObjectName(QStringLiteral("AdvPictureZdjecie"));
    AdvPictureZdjecie->setAlignment(Qt::AlignCenter);
    AdvPictureZdjecie->setFixedSize(kPoleMiniatury, kPoleMiniatury);
    LabelNazwa = new QLabel(QStringLiteral("Nazwa zdjęcia"), GroupBox1);
    AdvEditNazwa = new QLineEdit(GroupBox1);
    AdvEditNazwa->setObjectName(QStringLiteral("AdvEditNazwa"));
    LabelNazwa->setBuddy(AdvEditNazwa);
    Label1 = new QLabel(QStringLiteral("Opis zdjęcia"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    MemoOpis = new QPlainTextEdit(GroupBox1);
    MemoOpis->setObjectName(QStringLiteral("MemoOpis"));
    MemoOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoOpis->setTabChangesFocus(true);
    // A few lines of description; the rest of the height is the list's.
    MemoOpis->setFixedHeight(MemoOpis->fontMetrics().lineSpacing() * 6 + 2 * MemoOpis->frameWidth() + 8);
    Label1->setBuddy(MemoOpis);
    szczegoly->addWidget(AdvPictureZdjecie, 0, 0, 4, 1, Qt::AlignCenter);
    szczegoly->addWidget(LabelNazwa, 0, 1);
    szczegoly->addWidget(AdvEditNazwa, 1, 1);
    szczegoly->addWidget(Label1, 2, 1);
    szczegoly->addWidget(MemoOpis, 3, 1);
    szczegoly->setColumnStretch(1, 1);
    szczegoly->setColumnMinimumWidth(0, kPoleMiniatury);
    auto *dol = new QVBoxLayout;
    dol->setContentsMargins(6, 6, 6, 6);
    dol->addWidget(GroupBox1);
    uklad->addLayout(dol);

    // Filtering the table, name and description sends list keys, Enter and loss of focus through
    // eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(TabelaWpisow), static_cast<QWidget *>(AdvEditNazwa),
                       static_cast<QWidget *>(MemoOpis)})
        w->installEventFilter(this);
    setTabOrder(TabelaWpisow, AdvEditNazwa);
    setTabOrder(AdvEditNazwa, MemoOpis);

    OpenPictureDialog1 = new QFileDialog(this, QStringLiteral("Wskaż zdjęcia"));
    OpenPictureDialog1->setObjectName(QStringLiteral("OpenPictureDialog1"));
    OpenPictureDialog1->setOption(QFileDialog::DontUseNativeDialog, true);
    OpenPictureDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles lets several pictures be chosen at once; each becomes one row.
    OpenPictureDialog1->setFileMode(QFileDialog::ExistingFiles);
    OpenPictureDialog1->setNameFilters(FiltryObrazow());
    // The first time in the user's pictures; then where the last ones came from.
    const QString obrazy = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the platform reports no usable pictures folder.
    OpenPictureDialog1->setDirectory(QFileInfo(obrazy).isDir() ? obrazy : QDir::homePath());

    // With no rows yet, this disables the detail fields and leaves only Nowy and Podgląd enabled.
    ListViewAktualnosciSelectItem();
}

TFormFotogaleriaEdycjaZdjec::~TFormFotogaleriaEdycjaZdjec()
{
    // Waits for the conversions under way; their results are not handed over.
    delete FDodawanie;
}

void TFormFotogaleriaEdycjaZdjec::UstawGalerie(const QString &tytul, BX_Galeria *galeria, const QString &katalogDanych)
{
    // Filling waits for the next showEvent, so the gallery's photos are read only when the editor
    // appears.
    FDoWypelnienia = true;
    LabelTytul->UstawTytul(tytul);
    FGaleria = galeria;
    FKatalog = katalogDanych;
    // The detail row is dropped before the rows are cleared, so no commit can write the previous
    // gallery's edits into the new list.
    FWierszSzczegolow = QPersistentModelIndex();
    FModel->Zmien([](ListaSekcji &lista) { lista.Wyczysc(); });
}

// --- Showing and closing ---

void TFormFotogaleriaEdycjaZdjec::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs once per UstawGalerie; showing the editor again without a new gallery keeps the rows as
    // they are.
    if (FDoWypelnienia)
        FormActivate();
}

void TFormFotogaleriaEdycjaZdjec::FormActivate()
{
    FDoWypelnienia = false;
    // Rows are rebuilt from the gallery's positions and numbered from 1; a null gallery leaves the
    // list empty.
    FModel->Zmien([this](ListaSekcji &lista) {
        lista.Wyczysc();
        if (!FGaleria)
            return;
        for (int i = 0; i < FGaleria->LiczbaPozycji(); ++i) {
            const BX_PozycjaGalerii &z = FGaleria->Pozycja(i);
            lista.Dodaj(WierszZdjecia(i + 1, z.Nazwa, z.Plik, z.Opis, z.Serwer));
        }
    });
    TabelaWpisow->setFocus();
    // Refreshes the details and buttons for whichever row is now selected.
    ListViewAktualnosciSelectItem();
}

void TFormFotogaleriaEdycjaZdjec::done(int wynik)
{
    // Photos still being converted belong to rows not there yet.
    if (FDodawanie)
        return;
    // Whatever was being typed counts, however the editor is closed.
    ZatwierdzSzczegoly();
    KopiujDoGalerii();
    QDialog::done(wynik);
}

void TFormFotogaleriaEdycjaZdjec::KopiujDoGalerii()
{
    if (!FGaleria)
        return;
    // The gallery is emptied and refilled in row order, so moves carry over by order alone; e.g.
    // after the third row is moved up, the gallery's second and third positions are swapped.
    FGaleria->Wyczysc();
    for (int w = 0; w < FLista.LiczbaWierszy(); ++w)
        FGaleria->Dodaj(FLista.Tekst(w, KolNazwa), FLista.Tekst(w, KolPlik), FLista.Tekst(w, KolOpis),
                        FLista.Tekst(w, KolSerwer));
}

// --- Keys ---

bool TFormFotogaleriaEdycjaZdjec::ObsluzKlawisz(QKeyEvent *event)
{
    // In the name and the description Delete edits the text.
    QWidget *fokus = focusWidget();
    const bool wSzczegolach = fokus == AdvEditNazwa || fokus == MemoOpis;
    // The three list commands are Nowy, Usuń and close; which keys trigger them is decided by
    // ObsluzKlawiszListy.
    KlawiszeListy komendy{[this] { SpeedButton1Click(); }, [this] { SpeedButtonUsunClick(); }, [this] { close(); }};
    if (wSzczegolach)
        komendy.Usun = nullptr;
    return ObsluzKlawiszListy(event, komendy);
}

void TFormFotogaleriaEdycjaZdjec::keyPressEvent(QKeyEvent *event)
{
    if (ObsluzKlawisz(event))
        return;
    QDialog::keyPressEvent(event);
}

bool TFormFotogaleriaEdycjaZdjec::eventFilter(QObject *obiekt, QEvent *event)
{
    // List keys are tried first on every filtered widget, so a command key works even while the
    // name or description has focus.
    if (event->type() == QEvent::KeyPress && ObsluzKlawisz(static_cast<QKeyEvent *>(event)))
        return true;
    // The list has no Enter action; in the name Enter puts the name in its row.
    if (event->type() == QEvent::KeyPress && (obiekt == TabelaWpisow || obiekt == AdvEditNazwa)) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            ZatwierdzSzczegoly();
            return true;
        }
    }
    // Leaving a detail field commits it, and the focus event still goes on to the base filter.
    if (event->type() == QEvent::FocusOut && (obiekt == AdvEditNazwa || obiekt == MemoOpis))
        ZatwierdzSzczegoly();
    return QDialog::eventFilter(obiekt, event);
}

// --- Selection and details ---

int TFormFotogaleriaEdycjaZdjec::ZaznaczonyWiersz() const
{
    // The leading :: calls the free function of that name, not this member.
    return ::ZaznaczonyWiersz(TabelaWpisow);
}

void TFormFotogaleriaEdycjaZdjec::ZaznaczWiersz(int wiersz)
{
    ::ZaznaczWiersz(TabelaWpisow, wiersz);
    TabelaWpisow->setFocus();
}

void TFormFotogaleriaEdycjaZdjec::ZatwierdzSzczegoly()
{
    if (!FWierszSzczegolow.isValid())
        return;
    // The persistent index follows its row through inserts, moves and deletions, so edits land in
    // the row they were typed for even if that row has moved.
    const int w = FWierszSzczegolow.row();
    const QString nazwa = AdvEditNazwa->text();
    const QString opis = TFormEdycjaWpisu::TekstZPola(MemoOpis);
    // Only texts that differ from the row's are written back.
    if (FLista.Tekst(w, KolNazwa) != nazwa)
        FModel->UstawTekst(w, KolNazwa, nazwa);
    if (FLista.Tekst(w, KolOpis) != opis)
        FModel->UstawTekst(w, KolOpis, opis);
}

void TFormFotogaleriaEdycjaZdjec::ListViewAktualnosciSelectItem()
{
    // The edits of the row that is left go into it first.
    ZatwierdzSzczegoly();
    const int w = ZaznaczonyWiersz();
    const bool s = w >= 0;
    // The detail row is pinned to the selected row's first column; with no selection it is
    // invalid, so later commits do nothing.
    FWierszSzczegolow = s ? QPersistentModelIndex(FModel->index(w, 0)) : QPersistentModelIndex();
    AdvEditNazwa->setEnabled(s);
    MemoOpis->setEnabled(s);
    LabelNazwa->setEnabled(s);
    Label1->setEnabled(s);
    AdvPictureZdjecie->setVisible(s);
    // Clearing before filling means a row without a thumbnail shows an empty picture, not the
    // previous row's.
    AdvEditNazwa->clear();
    MemoOpis->clear();
    AdvPictureZdjecie->clear();
    if (s) {
        AdvEditNazwa->setText(FLista.Tekst(w, KolNazwa));
        MemoOpis->setPlainText(TFormEdycjaWpisu::TekstDoPola(FLista.Tekst(w, KolOpis)));
        const QString serwer = FLista.Tekst(w, KolSerwer);
        // A thumbnail is looked for only when the row has a stored file name, in the data folder's
        // gallery folder under the name NazwaMiniatury gives.
        if (JestNazwaPliku(serwer)) {
            QImage miniatura = ObrazZKatalogu(KatalogGalerii(FKatalog) + NazwaMiniatury(serwer), FKatalog);
            if (!miniatura.isNull()) {
                // Thumbnails larger than the square are scaled down with their aspect ratio kept,
                // e.g. 300×200 becomes 150×100; smaller ones keep their size.
                if (miniatura.width() > kPoleMiniatury || miniatura.height() > kPoleMiniatury)
                    miniatura = miniatura.scaled(kPoleMiniatury, kPoleMiniatury, Qt::KeepAspectRatio,
                                                 Qt::SmoothTransformation);
                AdvPictureZdjecie->setPixmap(QPixmap::fromImage(miniatura));
            }
        }
    }
    OdswiezMenu();
}

void TFormFotogaleriaEdycjaZdjec::OdswiezMenu()
{
    const int w = ZaznaczonyWiersz();
    // While a batch runs, every command button is off. Usuń needs a selection, Góra a row below
    // the top and Dół a row above the last. E.g. with 4 rows and index 3 selected, 3 < 3 fails and
    // Dół is off.
    const bool wolne = !FDodawanie;
    SpeedButton1->setEnabled(wolne);
    SpeedButton2->setEnabled(wolne);
    SpeedButtonUsun->setEnabled(wolne && w >= 0);
    SpeedButtonGora->setEnabled(wolne && w > 0);
    SpeedButtonDol->setEnabled(wolne && w >= 0 && w < FLista.LiczbaWierszy() - 1);
}

void TFormFotogaleriaEdycjaZdjec::UstawPraceWToku(bool trwa)
{
    // Locking the list and the details keeps the selection and rows from changing while new rows
    // are inserted at FMiejsce; locking Zamknij matches done refusing to close.
    TabelaWpisow->setEnabled(!trwa);
    GroupBox1->setEnabled(!trwa);
    PrzyciskZamknij->setEnabled(!trwa);
    ProgressBar1->setVisible(trwa);
    OdswiezMenu();
}

// --- Commands ---

void TFormFotogaleriaEdycjaZdjec::SpeedButton1Click()
{
    if (FDodawanie || !FGaleria)
        return;
    ZatwierdzSzczegoly();
    // The previous choice is cleared, so the dialog opens with no file preselected.
    OpenPictureDialog1->selectFile(QString());
    if (OpenPictureDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList pliki = OpenPictureDialog1->selectedFiles();
    if (pliki.isEmpty())
        return;

    // The hourglass stays until the batch is done.
    FKursor = std::make_unique<TWaitCursorKX>();
    QList<ZdjecieDoDodania> zdjecia;
    for (const QString &plik : pliki)
        zdjecia.append({plik, NowyGuid() + QStringLiteral(".jpg")});
    // Every new row goes before the selected one, so the chosen files
    // keep their order.
    const int zaznaczony = ZaznaczonyWiersz();
    // E.g. with index 2 selected and three files, the new rows take indexes 2, 3 and 4, and the
    // old row moves to 5; with nothing selected they are appended.
    FMiejsce = zaznaczony >= 0 ? zaznaczony : FLista.LiczbaWierszy();
    FOstatni = -1;
    FNieudane.clear();

    // The batch runs on its own and reports through signals: Postep moves the bar, Przygotowane
    // adds one row per photo and Koniec ends the batch.
    FDodawanie = new TDodawanieZdjec(KatalogGalerii(FKatalog), 0, this);
    ProgressBar1->setRange(0, int(zdjecia.size()));
    ProgressBar1->setValue(0);
    UstawPraceWToku(true);
    connect(FDodawanie, &TDodawanieZdjec::Postep, ProgressBar1, &QProgressBar::setValue);
    connect(FDodawanie, &TDodawanieZdjec::Przygotowane, this, &TFormFotogaleriaEdycjaZdjec::ZdjeciePrzygotowane);
    connect(FDodawanie, &TDodawanieZdjec::Koniec, this, &TFormFotogaleriaEdycjaZdjec::DodawanieSkonczone);
    FDodawanie->Start(zdjecia);
}

void TFormFotogaleriaEdycjaZdjec::ZdjeciePrzygotowane(int indeks, bool udane)
{
    // indeks points into the batch's own list, which is in the order the files were chosen.
    const ZdjecieDoDodania &z = FDodawanie->Zdjecia().at(indeks);
    if (!udane) {
        QString powod = FDodawanie->Blad(indeks);
        // A failure for which the batch gives no reason gets a general one.
        if (powod.isEmpty())
            powod = QStringLiteral("nie można zapisać zdjęcia w folderze danych");
        FNieudane.append(QDir::toNativeSeparators(z.Zrodlo) + QStringLiteral(": ") + powod);
        return;
    }
    // The row is named after the file's base name, e.g. "widok.zima.jpg" gives "widok.zima". Plik
    // keeps the source path, Serwer the stored name, and the description starts empty.
    FModel->WstawWiersz(FMiejsce, WierszZdjecia(FLista.LiczbaWierszy() + 1, QFileInfo(z.Zrodlo).completeBaseName(),
                                                z.Zrodlo, QString(), z.Serwer));
    // FMiejsce moves down so the next photo goes below this one and the chosen order is kept;
    // FOstatni is selected when the batch ends.
    FOstatni = FMiejsce++;
    FModel->Numeruj(KolLP);
    // The gallery is updated after each photo, so it already lists every photo whose file has been
    // written.
    KopiujDoGalerii();
}

void TFormFotogaleriaEdycjaZdjec::DodawanieSkonczone()
{
    // Koniec comes from within the batch object.
    FDodawanie->deleteLater();
    // Cleared before UstawPraceWToku and OdswiezMenu, so both see no batch and enable the commands
    // again.
    FDodawanie = nullptr;
    UstawPraceWToku(false);
    FKursor.reset();
    // If no photo was added, the selection stays where it was.
    if (FOstatni >= 0)
        ZaznaczWiersz(FOstatni);
    OdswiezMenu();
    // Failures are reported once, after the list is unlocked, one file per line.
    if (!FNieudane.isEmpty())
        PokazKomunikat(QStringLiteral("Nie można dodać zdjęć z tych plików:\n") + FNieudane.join(QLatin1Char('\n')));
}

void TFormFotogaleriaEdycjaZdjec::SpeedButtonUsunClick()
{
    if (FDodawanie)
        return;
    ZatwierdzSzczegoly();
    const int w = ZaznaczonyWiersz();
    if (w < 0)
        return;
    if (!Pytanie(QStringLiteral("Czy usunąć?"), QLatin1Char('[') + FLista.Tekst(w, KolNazwa) + QLatin1Char(']')))
        return;
    // A file that is gone or cannot be deleted does not keep the row.
    const BX_PozycjaGalerii zdjecie(FLista.Tekst(w, KolNazwa), FLista.Tekst(w, KolPlik), FLista.Tekst(w, KolOpis),
                                    FLista.Tekst(w, KolSerwer));
    UsunPlikiZdjecia(KatalogGalerii(FKatalog), zdjecie);
    // The detail row is dropped before its row goes, so no commit writes the deleted row's edits
    // anywhere.
    FWierszSzczegolow = QPersistentModelIndex();
    FModel->UsunWiersz(w);
    // The gallery is updated at once, because the photo's files are already gone.
    KopiujDoGalerii();
    FModel->Numeruj(KolLP);
    ZaznaczWiersz(TFormXML::ZaznaczPozycje(FLista, w));
    OdswiezMenu();
}

void TFormFotogaleriaEdycjaZdjec::SpeedButton2Click()
{
    if (FDodawanie || !FGaleria)
        return;
    // The preview shows the names and the order as they stand now.
    ZatwierdzSzczegoly();
    KopiujDoGalerii();
    PodgladGalerii(*FGaleria, FKatalog);
}

void TFormFotogaleriaEdycjaZdjec::SpeedButtonGoraClick()
{
    PrzesunZaznaczony(-1);
}

void TFormFotogaleriaEdycjaZdjec::SpeedButtonDolClick()
{
    PrzesunZaznaczony(1);
}

void TFormFotogaleriaEdycjaZdjec::PrzesunZaznaczony(int oIle)
{
    if (FDodawanie)
        return;
    ZatwierdzSzczegoly();
    // On a negative result the method stops here, and focus and buttons stay as they are.
    if (PrzesunZaznaczonyWiersz(TabelaWpisow, FModel, oIle) < 0)
        return;
    TabelaWpisow->setFocus();
    OdswiezMenu();
}
