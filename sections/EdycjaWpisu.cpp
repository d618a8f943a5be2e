/*
 * The shared entry dialog keeps its own copy of a row, sized to the section's column list, and
 * three lists that tie line edits, multi-line edits and check boxes to columns. UstawWiersz copies
 * the row, fills the bound controls and then calls Wypelnij; Button2Click checks the first edit,
 * writes the bound controls back, then calls Zachowaj, then accepts. Subclasses therefore see the
 * bound columns already set in both hooks and may overwrite them. Cancelling leaves the copy as
 * handed in apart from columns set through UstawKolumne.
 */
#include "sections/EdycjaWpisu.h"

#include "store/Komunikaty.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

// The initial row holds one empty text per column, so Wiersz() is valid before any UstawWiersz.
TFormEdycjaWpisu::TFormEdycjaWpisu(const OpisSekcji &sekcja, const QString &tytul, QWidget *parent)
    : QDialog(parent), FSekcja(sekcja), FWiersz(sekcja.Kolumny.size()), FTytul(tytul)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tytul);
    Button2 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter in a single-line edit presses "Zapisz"; "Zamknij" never takes it over by gaining the
    // focus.
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &TFormEdycjaWpisu::Button2Click);
    // "Zamknij" closes with Rejected and writes nothing back into the row.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout *TFormEdycjaWpisu::UtworzPrzyciski()
{
    auto *uklad = new QHBoxLayout;
    uklad->addWidget(Button2);
    uklad->addStretch();
    uklad->addWidget(Button1);
    return uklad;
}

void TFormEdycjaWpisu::UstawTloPola(QWidget *pole)
{
    QPalette p = pole->palette();
    // The info-tip colour becomes the edit background in all three colour groups, so a disabled
    // edit keeps it.
    const QColor tlo = p.color(QPalette::ToolTipBase);
    for (QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grupa, QPalette::Base, tlo);
    pole->setPalette(p);
}

QLineEdit *TFormEdycjaWpisu::NowePole(const QString &nazwa, int kolumna)
{
    auto *pole = new QLineEdit(this);
    pole->setObjectName(nazwa);
    UstawTloPola(pole);
    // With -1 the control is made but never filled or saved by the base.
    if (kolumna >= 0)
        FPola.append({pole, kolumna});
    return pole;
}

QPlainTextEdit *TFormEdycjaWpisu::NowyOpis(const QString &nazwa, int kolumna)
{
    auto *pole = new QPlainTextEdit(this);
    pole->setObjectName(nazwa);
    pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of inserting a tab character.
    pole->setTabChangesFocus(true);
    UstawTloPola(pole);
    if (kolumna >= 0)
        FOpisy.append({pole, kolumna});
    return pole;
}

QCheckBox *TFormEdycjaWpisu::NowyZnak(const QString &nazwa, const QString &podpis, int kolumna)
{
    auto *pole = new QCheckBox(podpis, this);
    pole->setObjectName(nazwa);
    if (kolumna >= 0)
        FZnaki.append({pole, kolumna});
    return pole;
}

void TFormEdycjaWpisu::UlozOkno(QFormLayout *pola)
{
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(pola, 1);
    uklad->addLayout(UtworzPrzyciski());
}

void TFormEdycjaWpisu::UstawPierwszePole(QLineEdit *pole, const QString &etykieta)
{
    FPierwszePole = pole;
    FEtykieta = etykieta;
}

void TFormEdycjaWpisu::UstawWiersz(const QStringList &wiersz)
{
    FWiersz = wiersz;
    // A shorter row is padded with empty texts and a longer one cut, e.g. 3 texts for a 5-column
    // section get two empty ones.
    FWiersz.resize(FSekcja.Kolumny.size());
    for (const auto &[pole, kolumna] : std::as_const(FPola))
        pole->setText(FWiersz.value(kolumna));
    for (const auto &[pole, kolumna] : std::as_const(FOpisy))
        pole->setPlainText(TekstDoPola(FWiersz.value(kolumna)));
    for (const auto &[pole, kolumna] : std::as_const(FZnaki))
        pole->setChecked(FWiersz.value(kolumna) == Tak());
    // Called after the bound controls, so a subclass can override what they show.
    Wypelnij(FWiersz);
    // An empty name column, as in the all-empty row for a new entry, makes the caption " [Nowa
    // pozycja]".
    setWindowTitle(FTytul
                   + (FWiersz.value(FSekcja.KolumnaNazwy).isEmpty() ? QStringLiteral(" [Nowa pozycja]")
                                                                    : QStringLiteral(" [Edycja]")));
}

void TFormEdycjaWpisu::Wypelnij(const QStringList &)
{
}

void TFormEdycjaWpisu::Zachowaj(QStringList &)
{
}

void TFormEdycjaWpisu::UstawKolumne(int kolumna, const QString &tekst)
{
    // A column outside the row is ignored without notice.
    if (kolumna >= 0 && kolumna < FWiersz.size())
        FWiersz[kolumna] = tekst;
}

void TFormEdycjaWpisu::Button2Click()
{
    // Only a wholly empty text is refused; a text of spaces passes.
    if (FPierwszePole && FPierwszePole->text().isEmpty()) {
        PokazKomunikat(QStringLiteral("Wypełnij pole [") + FEtykieta + QStringLiteral("]!"));
        FPierwszePole->setFocus();
        return;
    }
    for (const auto &[pole, kolumna] : std::as_const(FPola))
        UstawKolumne(kolumna, pole->text());
    for (const auto &[pole, kolumna] : std::as_const(FOpisy))
        UstawKolumne(kolumna, TekstZPola(pole));
    for (const auto &[pole, kolumna] : std::as_const(FZnaki))
        UstawKolumne(kolumna, pole->isChecked() ? Tak() : QString());
    // Zachowaj runs after the bound values were written, so it can overwrite them.
    Zachowaj(FWiersz);
    accept();
}

void TFormEdycjaWpisu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FPierwszePole)
        FPierwszePole->setFocus();
}

QString TFormEdycjaWpisu::TekstDoPola(const QString &tekst)
{
    QString wynik = tekst;
    // Only CR LF pairs become LF; a lone CR stays as it is.
    wynik.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return wynik;
}

QString TFormEdycjaWpisu::TekstZPola(const QPlainTextEdit *pole)
{
    // toPlainText() would turn non-breaking spaces into plain ones.
    QString wynik = pole->document()->toRawText();
    wynik.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    wynik.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return wynik;
}
