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

TFormEdycjaWpisu::TFormEdycjaWpisu(const QString &tytul, QWidget *parent) : QDialog(parent), FTytul(tytul)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tytul);
    Button2 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &TFormEdycjaWpisu::Button2Click);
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
    const QColor tlo = p.color(QPalette::ToolTipBase);
    for (QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grupa, QPalette::Base, tlo);
    pole->setPalette(p);
}

QLineEdit *TFormEdycjaWpisu::NowePole(const QString &nazwa)
{
    auto *pole = new QLineEdit(this);
    pole->setObjectName(nazwa);
    UstawTloPola(pole);
    return pole;
}

QPlainTextEdit *TFormEdycjaWpisu::NowyOpis(const QString &nazwa)
{
    auto *pole = new QPlainTextEdit(this);
    pole->setObjectName(nazwa);
    pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pole->setTabChangesFocus(true);
    UstawTloPola(pole);
    return pole;
}

QCheckBox *TFormEdycjaWpisu::NowyZnak(const QString &nazwa, const QString &podpis)
{
    auto *pole = new QCheckBox(podpis, this);
    pole->setObjectName(nazwa);
    return pole;
}

void TFormEdycjaWpisu::UlozOkno(QFormLayout *pola)
{
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(pola, 1);
    uklad->addLayout(UtworzPrzyciski());
}

QString TFormEdycjaWpisu::Znak(const QCheckBox *pole)
{
    return pole->isChecked() ? Tak() : QString();
}

void TFormEdycjaWpisu::UstawPierwszePole(QLineEdit *pole, const QString &etykieta)
{
    FPierwszePole = pole;
    FEtykieta = etykieta;
}

void TFormEdycjaWpisu::UstawTytulDla(const QString &pierwszaWartosc)
{
    setWindowTitle(FTytul
                   + (pierwszaWartosc.isEmpty() ? QStringLiteral(" [Nowa pozycja]") : QStringLiteral(" [Edycja]")));
}

void TFormEdycjaWpisu::Button2Click()
{
    if (FPierwszePole && FPierwszePole->text().isEmpty()) {
        PokazKomunikat(QStringLiteral("Wypełnij pole [") + FEtykieta + QStringLiteral("]!"));
        FPierwszePole->setFocus();
        return;
    }
    Zachowaj();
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
