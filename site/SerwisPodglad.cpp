/*
 * Builds the site builder window in code and carries options between its controls and the settings
 * and build structures. The constructor lays out a folder row, the range group (TGrupaZakresow,
 * whose boxes are also kept as fields), a settings group, a progress group shown only during a
 * build, and the buttons. UstawOpcje and Opcje move the kept settings in and out, both leaving the
 * family-history range out, while OpcjeBudowy adds the full ranges and program-wide values for a
 * run. Button2Click checks the folder, runs TBudowaSerwisu without returning to the event loop,
 * with progress going to UstawPostep, then opens the news page and shows the closing message.
 */
#include "site/SerwisPodglad.h"

#include "shared_ui/Daneogolne.h"
#include "store/Funkcjegeo.h"
#include "store/Kolory.h"
#include "store/Komunikaty.h"
#include "store/Powloka.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

TFormPodgladSerwisu *FormPodgladSerwisu = nullptr;

namespace {

// Edits and lists in the pale yellow of tool tips.
void ZolteTlo(QWidget *w)
{
    // Copies the style's tool-tip background into Base (the edit's field) and Button (the combo
    // box face), so both kinds of control get the same colour whatever the theme.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Button, p.color(QPalette::ToolTipBase));
    w->setPalette(p);
}

// Makes a yellow line edit with a "..." tool button beside it in a new row layout. The button and
// the row come back through the out-parameters; the row has no parent until the caller adds it,
// and the caller connects the button.
QLineEdit *PoleZPrzyciskiem(QWidget *rodzic, const char *nazwa, QToolButton **przycisk, QHBoxLayout **uklad)
{
    auto *pole = new QLineEdit(rodzic);
    pole->setObjectName(QLatin1String(nazwa));
    ZolteTlo(pole);
    *przycisk = new QToolButton(rodzic);
    (*przycisk)->setText(QStringLiteral("..."));
    *uklad = new QHBoxLayout;
    (*uklad)->addWidget(pole, 1);
    (*uklad)->addWidget(*przycisk);
    return pole;
}

}  // namespace

TFormPodgladSerwisu::TFormPodgladSerwisu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPodgladSerwisu"));
    setWindowTitle(QStringLiteral("Podgląd serwisu"));
    // Only a title and a close box, a fixed-size hint, and the window stays above the others.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Only the face changes: the point size is taken from the current font.
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPointSize(font().pointSize());
    setFont(czcionka);

    auto *uklad = new QVBoxLayout(this);

    // Target folder.
    auto *etykietaKatalogu = new QLabel(QStringLiteral("Nazwa folderu"), this);
    QHBoxLayout *wierszKatalogu = nullptr;
    AdvDirectoryEditKatalog = PoleZPrzyciskiem(this, "AdvDirectoryEditKatalog", &PrzyciskKatalogu, &wierszKatalogu);
    etykietaKatalogu->setBuddy(AdvDirectoryEditKatalog);
    uklad->addWidget(etykietaKatalogu);
    uklad->addLayout(wierszKatalogu);
    connect(PrzyciskKatalogu, &QToolButton::clicked, this, &TFormPodgladSerwisu::WybierzKatalog);

    // Ranges.
    const QList<TGrupaZakresow::Wiersz> zakresy{
        {KodSekcji::Aktualnosci, "AdvComboBoxAktualnosci", QStringLiteral("Aktualności")},
        {KodSekcji::HistoriaRodziny, "AdvComboBoxHistoria", QStringLiteral("Historia rodziny")},
        {KodSekcji::Kalendarium, "AdvComboBoxKalendariumPubliczne", QStringLiteral("Kalendarium")},
        {KodSekcji::Biogramy, "AdvComboBoxBiogramy", QStringLiteral("Biogramy")},
        {KodSekcji::Ciekawostki, "AdvComboBoxCiekawostki", QStringLiteral("Ciekawostki")},
        {KodSekcji::Fotogalerie, "AdvComboBoxGaleriePubliczne", QStringLiteral("Fotogalerie")},
        {KodSekcji::Odsylacze, "AdvComboBoxOdsylacze", QStringLiteral("Odsyłacze")},
    };
    GroupBox1 = new TGrupaZakresow(QStringLiteral(" Zakres danych "), zakresy, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // These fields point at boxes owned by GroupBox1, looked up by section code; they are not
    // separate controls.
    AdvComboBoxAktualnosci = GroupBox1->Pole(KodSekcji::Aktualnosci);
    AdvComboBoxHistoria = GroupBox1->Pole(KodSekcji::HistoriaRodziny);
    AdvComboBoxKalendariumPubliczne = GroupBox1->Pole(KodSekcji::Kalendarium);
    AdvComboBoxBiogramy = GroupBox1->Pole(KodSekcji::Biogramy);
    AdvComboBoxCiekawostki = GroupBox1->Pole(KodSekcji::Ciekawostki);
    AdvComboBoxGaleriePubliczne = GroupBox1->Pole(KodSekcji::Fotogalerie);
    AdvComboBoxOdsylacze = GroupBox1->Pole(KodSekcji::Odsylacze);
    // Found as children, so every box the group made is painted, whether or not it has a field
    // here.
    for (QComboBox *pole : GroupBox1->findChildren<QComboBox *>())
        ZolteTlo(pole);
    uklad->addWidget(GroupBox1);

    // Settings.
    auto *GroupBox2 = new QGroupBox(QStringLiteral(" Ustawienia "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *ustawienia = new QFormLayout(GroupBox2);
    PanelKolorTla = new QPushButton(QStringLiteral("Kliknij, aby zmienić"), GroupBox2);
    PanelKolorTla->setObjectName(QStringLiteral("PanelKolorTla"));
    // Without this, the button would become the default while focused, and Enter would open the
    // colour dialog instead of starting a build.
    PanelKolorTla->setAutoDefault(false);
    connect(PanelKolorTla, &QPushButton::clicked, this, &TFormPodgladSerwisu::PanelKolorTlaClick);
    ustawienia->addRow(QStringLiteral("Tło serwisu"), PanelKolorTla);
    QHBoxLayout *wierszNaglowka = nullptr;
    AdvFileNameEditPlik = PoleZPrzyciskiem(GroupBox2, "AdvFileNameEditPlik", &PrzyciskNaglowka, &wierszNaglowka);
    connect(PrzyciskNaglowka, &QToolButton::clicked, this, &TFormPodgladSerwisu::WybierzNaglowek);
    ustawienia->addRow(QStringLiteral("Nagłowek strony"), wierszNaglowka);
    auto *Label2 = new QLabel(QStringLiteral("Plik graficzny powinien mieć wymiary 900x70 pikseli"), GroupBox2);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont pochyla = Label2->font();
    pochyla.setItalic(true);
    Label2->setFont(pochyla);
    ustawienia->addRow(QString(), Label2);
    CheckBoxPokazNazwyZdjec = new QCheckBox(QStringLiteral("Pokaż nazwy zdjęć w fotogalerii"), GroupBox2);
    CheckBoxPokazNazwyZdjec->setObjectName(QStringLiteral("CheckBoxPokazNazwyZdjec"));
    CheckBoxPokazOpisZdjec = new QCheckBox(QStringLiteral("Pokaż opisy zdjęć w fotogalerii"), GroupBox2);
    CheckBoxPokazOpisZdjec->setObjectName(QStringLiteral("CheckBoxPokazOpisZdjec"));
    CheckBoxGrupujOdsylacze = new QCheckBox(QStringLiteral("Grupuj odsyłacze według pola GRUPA"), GroupBox2);
    CheckBoxGrupujOdsylacze->setObjectName(QStringLiteral("CheckBoxGrupujOdsylacze"));
    // Checked and hidden, and never added to the form layout, so OpcjeBudowy always passes true
    // for grouping links.
    CheckBoxGrupujOdsylacze->setChecked(true);
    CheckBoxGrupujOdsylacze->setVisible(false);
    ustawienia->addRow(QString(), CheckBoxPokazNazwyZdjec);
    ustawienia->addRow(QString(), CheckBoxPokazOpisZdjec);
    uklad->addWidget(GroupBox2);

    // Progress, shown only while a build runs.
    GroupBoxPostep = new QGroupBox(QStringLiteral(" Postęp "), this);
    GroupBoxPostep->setObjectName(QStringLiteral("GroupBoxPostep"));
    auto *postep = new QHBoxLayout(GroupBoxPostep);
    LabelTemat = new QLabel(GroupBoxPostep);
    LabelTemat->setObjectName(QStringLiteral("LabelTemat"));
    LabelElement = new QLabel(GroupBoxPostep);
    LabelElement->setObjectName(QStringLiteral("LabelElement"));
    LabelElement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    postep->addWidget(LabelTemat, 1);
    postep->addWidget(LabelElement, 1);
    GroupBoxPostep->setVisible(false);
    auto *miejscePostepu = new QWidget(this);  // keeps the place, so the window does not jump
    auto *ukladPostepu = new QVBoxLayout(miejscePostepu);
    ukladPostepu->setContentsMargins(0, 0, 0, 0);
    ukladPostepu->addWidget(GroupBoxPostep);
    // The height comes from the group's hint at construction, while both labels are still empty.
    miejscePostepu->setMinimumHeight(GroupBoxPostep->sizeHint().height());
    uklad->addWidget(miejscePostepu);
    uklad->addStretch();

    // Buttons.
    Button2 = new QPushButton(QStringLiteral("Generuj podgląd"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter anywhere in the window starts a build.
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button3 = new QPushButton(QStringLiteral("Button3"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setVisible(false);  // the printed report's route; no visible control reaches it
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(Button3);
    przyciski->addStretch();
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    uklad->addLayout(przyciski);
    connect(Button2, &QPushButton::clicked, this, &TFormPodgladSerwisu::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &TFormPodgladSerwisu::Button3Click);

    // FKolorTla already starts white, but the panel gets its colour and text colour only through
    // this call.
    UstawKolorTla(Qt::white);
    // The starting size; the window grows to what its layout needs, so no
    // range box is ever squeezed.
    resize(495, 490);
}

void TFormPodgladSerwisu::UstawKolorTla(const QColor &kolor)
{
    FKolorTla = kolor;
    // The selector names the object, so the style does not spread to other buttons. The text
    // colour follows lightness: dark navy (below 128) gets white text, pale yellow gets black.
    PanelKolorTla->setStyleSheet(QStringLiteral("QPushButton#PanelKolorTla { background-color: %1; color: %2; }")
                                     .arg(kolor.name(), kolor.lightness() < 128 ? QStringLiteral("white")
                                                                                : QStringLiteral("black")));
}

void TFormPodgladSerwisu::UstawOpcje(const BX_OpcjeSerwisu &opcje)
{
    AdvDirectoryEditKatalog->setText(opcje.SerwisKatalog);
    AdvFileNameEditPlik->setText(opcje.Top);
    // -1 means no colour was saved; the colour shown stays as it is (white at first).
    if (opcje.SerwisTlo != -1)
        UstawKolorTla(KolorZNumeru(opcje.SerwisTlo));
    CheckBoxPokazNazwyZdjec->setChecked(opcje.CheckBoxPokazNazwyZdjec);
    CheckBoxPokazOpisZdjec->setChecked(opcje.CheckBoxPokazOpisZdjec);
    // The family-history range is not kept: its box stays as it is.
    BX_ZakresyDanych zakresy = opcje.Zakresy;
    // The box's current index is copied into the ranges, so Ustaw writes that box back unchanged.
    zakresy.HistoriaRodziny = AdvComboBoxHistoria->currentIndex();
    GroupBox1->Ustaw(zakresy);
}

BX_OpcjeSerwisu TFormPodgladSerwisu::Opcje() const
{
    BX_OpcjeSerwisu o;
    o.SerwisKatalog = AdvDirectoryEditKatalog->text();
    o.Top = AdvFileNameEditPlik->text();
    o.SerwisTlo = NumerKoloru(FKolorTla);
    o.CheckBoxPokazNazwyZdjec = CheckBoxPokazNazwyZdjec->isChecked();
    o.CheckBoxPokazOpisZdjec = CheckBoxPokazOpisZdjec->isChecked();
    o.Zakresy = GroupBox1->Zakresy();
    o.Zakresy.HistoriaRodziny = 0;  // not kept
    return o;
}

BX_OpcjeBudowy TFormPodgladSerwisu::OpcjeBudowy() const
{
    BX_OpcjeBudowy o;
    o.Serwis = Opcje();
    // Opcje() zeroes the family-history range, so the ranges are read again to give the run the
    // value the box shows.
    o.Serwis.Zakresy = GroupBox1->Zakresy();
    o.GrupujOdsylacze = CheckBoxGrupujOdsylacze->isChecked();
    // The open data file and the program, as the program-wide values hold them.
    o.KatalogDanych = KatalogDanych;
    o.Ogolne = OgolneZDanych();
    o.KatalogProgramu = KatalogProgramu;
    return o;
}

void TFormPodgladSerwisu::showEvent(QShowEvent *event)
{
    // Runs on every show, after the base handling.
    QDialog::showEvent(event);
    FormActivate();
}

void TFormPodgladSerwisu::FormActivate()
{
    // Fills only an empty folder, so a folder typed or loaded earlier survives reopening; for
    // example, a documents folder "/x/Dokumenty" gives "/x/Dokumenty/velmora_serwis".
    if (AdvDirectoryEditKatalog->text().isEmpty())
        AdvDirectoryEditKatalog->setText(KatalogDokumenty + QStringLiteral("/velmora_serwis"));
}

void TFormPodgladSerwisu::WybierzKatalog()
{
    // Starts in the folder typed; a cancelled dialog returns empty and the text stays.
    const QString katalog =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Wskaż folder"), AdvDirectoryEditKatalog->text());
    if (!katalog.isEmpty())
        AdvDirectoryEditKatalog->setText(katalog);
}

void TFormPodgladSerwisu::WybierzNaglowek()
{
    // Starts at the current file; the first filter accepts all four picture types, and cancelling
    // keeps the text.
    const QString plik = QFileDialog::getOpenFileName(
        this, QStringLiteral("Wskaż plik graficzny"), AdvFileNameEditPlik->text(),
        QStringLiteral("Wszystkie pliki (*.jpg *.jpeg *.bmp *.gif);;Pliki JPG (*.jpg);;Pliki JPEG (*.jpeg);;"
                       "Pliki Bitmapy (*.bmp);;Pliki GIF (*.gif)"));
    if (!plik.isEmpty())
        AdvFileNameEditPlik->setText(plik);
}

void TFormPodgladSerwisu::PanelKolorTlaClick()
{
    // Starts at the current colour; a cancelled dialog gives an invalid colour, which is ignored.
    const QColor kolor = QColorDialog::getColor(FKolorTla, this);
    if (kolor.isValid())
        UstawKolorTla(kolor);
}

void TFormPodgladSerwisu::UstawPostep(const QString &temat, const QString &element)
{
    // An empty topic keeps the one shown, but the element text is always replaced, even by an
    // empty one.
    if (!temat.isEmpty())
        LabelTemat->setText(temat);
    LabelElement->setText(element);
    // The run gives no time to the event loop: paint at once.
    GroupBoxPostep->repaint();
}

void TFormPodgladSerwisu::Button2Click()
{
    QString blad;
    // The same rule Buduj applies, checked first so an empty or relative path such as "serwis"
    // gets the message and the focus without any build starting.
    if (TBudowaSerwisu::KatalogDocelowy(AdvDirectoryEditKatalog->text(), &blad).isEmpty()) {
        PokazKomunikat(blad);
        AdvDirectoryEditKatalog->setFocus();
        return;
    }

    QStringList bledy;
    QStringList opublikowane;
    QString doOtwarcia;
    {
        // Lives only for this block, which closes before the page is opened and the message shown.
        TWaitCursorKX kursor;
        GroupBoxPostep->setVisible(true);
        // The builder lives only in this block; its progress callback forwards each report to
        // UstawPostep.
        TBudowaSerwisu budowa(OpcjeBudowy(),
                              [this](const QString &temat, const QString &element) { UstawPostep(temat, element); });
        // Any exception becomes a noted error, so the result lists are still read and the progress
        // group is hidden again.
        try {
            budowa.Buduj();
        } catch (const std::exception &e) {
            budowa.ZglosBlad(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            budowa.ZglosBlad(QStringLiteral("Nieznany błąd budowy serwisu."));
        }
        bledy = budowa.Bledy();
        opublikowane = budowa.Opublikowane();
        doOtwarcia = budowa.DoOtwarcia();
        GroupBoxPostep->setVisible(false);
    }
    // Empty unless this run wrote the news page, so nothing is opened after a failed or stopped
    // build.
    if (!doOtwarcia.isEmpty())
        OtworzPlik(doOtwarcia);
    // Empty when there were no errors and nothing was published for the first time; then no
    // message appears.
    const QString zakonczenie = TBudowaSerwisu::TekstZakonczenia(bledy, opublikowane);
    if (!zakonczenie.isEmpty())
        PokazKomunikat(zakonczenie);
}

void TFormPodgladSerwisu::Button3Click()
{
    // The report is produced by whatever is connected to this signal; with nothing connected, the
    // click does nothing.
    Q_EMIT WydrukRaportu();
}
