/*
 * The biography entry dialog: the name, dates text, description and publication mark are bound to
 * row columns through the base helpers, while the photograph column is handled here. The photo
 * buttons write and delete files in the photo folder at once and set "FotoPliku" of the row
 * immediately through UstawKolumne, and PokazZdjecie redraws the picture box and the button states
 * from that column. Wypelnij only marks the photograph for reloading, and the next showing does
 * it, so UstawKatalog has to be called before the dialog is shown. Enter in the two single-line
 * edits moves the focus instead of pressing the default "Zapisz".
 */
#include "sections/BiogramEdycja.h"

#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "store/Komunikaty.h"
#include "store/ListaSekcji.h"
#include "store/XMLModule.h"
#include "store/XMLModule_Zdjecia.h"
#include "store/ZakresyDanych.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEdycjaBiogramu *FormEdycjaBiogramu = nullptr;

namespace {

// The photograph's width limit and the picture box that shows it.
constexpr int kSzerokoscZdjecia = 150;
// The picture box has a fixed size; PokazZdjecie measures its contents rectangle, so a photograph
// larger than that is shrunk, never cropped.
constexpr QSize kRozmiarRamki(160, 200);

}  // namespace

TFormEdycjaBiogramu::TFormEdycjaBiogramu(QWidget *parent)
    : TFormEdycjaWpisu(SekcjaBiogramy(), QStringLiteral("Biogram"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaBiogramu"));
    resize(640, 340);

    using namespace KolumnyBiogramow;
    AdvEditNazwa = NowePole(QStringLiteral("AdvEditNazwa"), KolNazwa);
    AdvEditDataUrZg = NowePole(QStringLiteral("AdvEditDataUrZg"), KolUrodzinyZgon);
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"), KolTresc);
    // The base stores this box as the mark "Tak" or empty in the publication column.
    CheckBoxPublikuj =
        NowyZnak(QStringLiteral("CheckBoxPublikuj"), QStringLiteral("Biogram ma być publikowany"), KolPublikacja);
    // Enter in either edit moves on to the next field.
    AdvEditNazwa->installEventFilter(this);
    // Without this filter, Enter in a single-line edit would press the default button "Zapisz" and
    // close the dialog.
    AdvEditDataUrZg->installEventFilter(this);

    AdvPicture1 = new QLabel(this);
    AdvPicture1->setObjectName(QStringLiteral("AdvPicture1"));
    AdvPicture1->setFrameShape(QFrame::Box);
    AdvPicture1->setAlignment(Qt::AlignCenter);
    AdvPicture1->setFixedSize(kRozmiarRamki);
    SpeedButtonWstaw = new QPushButton(QStringLiteral("Wstaw"), this);
    SpeedButtonWstaw->setObjectName(QStringLiteral("SpeedButtonWstaw"));
    SpeedButtonUsun = new QPushButton(QStringLiteral("Usuń"), this);
    SpeedButtonUsun->setObjectName(QStringLiteral("SpeedButtonUsun"));
    connect(SpeedButtonWstaw, &QPushButton::clicked, this, &TFormEdycjaBiogramu::SpeedButtonWstawClick);
    connect(SpeedButtonUsun, &QPushButton::clicked, this, &TFormEdycjaBiogramu::SpeedButtonUsunClick);

    auto *przyciskiZdjecia = new QHBoxLayout;
    przyciskiZdjecia->addWidget(SpeedButtonWstaw);
    przyciskiZdjecia->addWidget(SpeedButtonUsun);
    auto *zdjecie = new QVBoxLayout;
    zdjecie->addWidget(AdvPicture1);
    zdjecie->addLayout(przyciskiZdjecia);
    zdjecie->addStretch();

    auto *pola = new QFormLayout;
    pola->setRowWrapPolicy(QFormLayout::WrapAllRows);
    pola->addRow(QStringLiteral("Imię i nazwisko"), AdvEditNazwa);
    pola->addRow(QStringLiteral("Opis daty urodzenia i daty zgonu"), AdvEditDataUrZg);
    pola->addRow(QStringLiteral("Krótki opis osoby"), MemoTresc);
    pola->addRow(CheckBoxPublikuj);

    auto *srodek = new QHBoxLayout;
    srodek->addLayout(zdjecie);
    srodek->addLayout(pola, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(srodek, 1);
    uklad->addLayout(UtworzPrzyciski());

    // Button2Click refuses to save while this edit is empty and names the field with this label.
    UstawPierwszePole(AdvEditNazwa, QStringLiteral("Imię i nazwisko"));
    setTabOrder(AdvEditNazwa, AdvEditDataUrZg);
    setTabOrder(AdvEditDataUrZg, MemoTresc);
    setTabOrder(MemoTresc, CheckBoxPublikuj);
    setTabOrder(CheckBoxPublikuj, SpeedButtonWstaw);
    setTabOrder(SpeedButtonWstaw, SpeedButtonUsun);
    // Tab ends on "Zapisz" and then "Zamknij", after the photo buttons.
    setTabOrder(SpeedButtonUsun, Button2);
    setTabOrder(Button2, Button1);
    // The box and the photo buttons are set from the row the base made at construction (one empty
    // text per column), before any row is handed in.
    PokazZdjecie();
}

void TFormEdycjaBiogramu::UstawKatalog(const QString &katalog, const QStringList &zdjeciaInnych)
{
    // PokazZdjecie and UsunPlikZdjecia read both at the next showing, so the list window sets them
    // before UstawWiersz and exec.
    FKatalog = katalog;
    FZdjeciaInnych = zdjeciaInnych;
}

void TFormEdycjaBiogramu::Wypelnij(const QStringList &)
{
    // The bound controls were already filled by the base; only the photograph waits for the
    // showing, when the folder is known.
    FPokazZdjecie = true;
}

QString TFormEdycjaBiogramu::KatalogZdjec() const
{
    return KatalogBiogramow(FKatalog);
}

QString TFormEdycjaBiogramu::FotoPliku() const
{
    // value() gives an empty text if the row is shorter than the column index.
    return Wiersz().value(KolumnyBiogramow::KolFotoPliku);
}

void TFormEdycjaBiogramu::UstawFotoPliku(const QString &nazwa)
{
    // Written into the row at once, so the photograph name set by the buttons is handed back also
    // after "Zamknij".
    UstawKolumne(KolumnyBiogramow::KolFotoPliku, nazwa);
}

void TFormEdycjaBiogramu::showEvent(QShowEvent *event)
{
    TFormEdycjaWpisu::showEvent(event);
    // Runs after the base, which has already focused the first edit.
    FormActivate();
}

void TFormEdycjaBiogramu::FormActivate()
{
    if (FPokazZdjecie)
        PokazZdjecie();
    // Cleared so that showing the dialog again without a new row does not reload the file.
    FPokazZdjecie = false;
    AdvEditNazwa->setFocus();
}

void TFormEdycjaBiogramu::PokazZdjecie()
{
    // Only a bare name of a file in "biogramy/" is ever opened.
    const QString foto = FotoPliku();
    // A column text that is not a bare file name, or a file that cannot be read, leaves a null
    // pixmap and so an empty box.
    FZdjecie = JestNazwaPliku(foto) ? QPixmap::fromImage(ObrazZKatalogu(KatalogZdjec() + foto, FKatalog)) : QPixmap();
    if (FZdjecie.isNull()) {
        AdvPicture1->clear();
    } else {
        // Centred, shrunk to fit, never enlarged.
        const QSize miejsce = AdvPicture1->contentsRect().size();
        // E.g. a 150×200 photograph in a box whose contents are 158×198 (one-pixel frame) is too
        // tall, so it is scaled to about 148×198, keeping its proportions.
        const bool wieksze = FZdjecie.width() > miejsce.width() || FZdjecie.height() > miejsce.height();
        AdvPicture1->setPixmap(wieksze ? FZdjecie.scaled(miejsce, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                       : FZdjecie);
    }
    const bool jest = !FZdjecie.isNull();
    // The first button reads "Zmień" while a photograph is shown; "Usuń" works only then.
    SpeedButtonWstaw->setText(jest ? QStringLiteral("Zmień") : QStringLiteral("Wstaw"));
    SpeedButtonUsun->setEnabled(jest);
}

void TFormEdycjaBiogramu::UsunPlikZdjecia(const QString &nazwa) const
{
    // A photograph another row names is kept, so rows sharing a file do not lose it.
    if (!JestNazwaPliku(nazwa) || FZdjeciaInnych.contains(nazwa))
        return;
    const QString sciezka = KatalogZdjec() + nazwa;
    // Only a regular file is removed; a folder or a missing path is left alone.
    if (QFileInfo(sciezka).isFile())
        QFile::remove(sciezka);
}

void TFormEdycjaBiogramu::SpeedButtonWstawClick()
{
    const QString plik = QFileDialog::getOpenFileName(
        this, QStringLiteral("Wskaż zdjęcie"), QString(),
        QStringLiteral("Obrazy (*.jpg *.jpeg *.png *.gif *.bmp);;Wszystkie pliki (*)"));
    // A cancelled file dialog changes nothing.
    if (plik.isEmpty())
        return;
    // The new photograph first: a picture that cannot be converted leaves the
    // old one as it was.
    QDir().mkpath(KatalogZdjec());
    // A fresh GUID name never overwrites the current photograph or one another row names.
    const QString nowa = NowyGuid() + QStringLiteral(".jpg");
    const WynikZdjecia wynik =
        TFormXML::PrzygotujZdjecie(plik, KatalogZdjec() + nowa, QString(), kSzerokoscZdjecia, 0);
    // The new file could not be made: the row and the old photograph stay as they were.
    if (!wynik) {
        PokazKomunikat(QStringLiteral("Nie można przygotować zdjęcia z pliku! [") + plik + QStringLiteral("]\nPowód: ")
                       + wynik.Blad);
        return;
    }
    // The old file is deleted only now, after the new one was written.
    UsunPlikZdjecia(FotoPliku());
    UstawFotoPliku(nowa);
    PokazZdjecie();
}

void TFormEdycjaBiogramu::SpeedButtonUsunClick()
{
    // The question is asked only while a picture is shown; a column naming a file that could not
    // be loaded is cleared without asking.
    if (!FZdjecie.isNull() && !Pytanie(QStringLiteral("Czy usunąć zdjęcie?"), QString()))
        return;
    UsunPlikZdjecia(FotoPliku());
    UstawFotoPliku(QString());
    PokazZdjecie();
}

bool TFormEdycjaBiogramu::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // The filter is installed only on the two single-line edits, so only their Return and Enter
    // are taken; every other event goes on to the base.
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TFormEdycjaWpisu::eventFilter(obiekt, zdarzenie);
}
