#include "sections/CiekawostaEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TFormEdycjaCiekawostki *FormEdycjaCiekawostki = nullptr;

TFormEdycjaCiekawostki::TFormEdycjaCiekawostki(QWidget *parent)
    : TFormEdycjaWpisu(QStringLiteral("Ciekawostki"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaCiekawostki"));
    setFixedSize(541, 265);

    AktTemat = NowePole(QStringLiteral("AktTemat"));
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"));
    CheckBoxArchiwum = NowyZnak(QStringLiteral("CheckBoxArchiwum"), QStringLiteral("Informacja przeznaczona do publikacji"));

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AktTemat);
    pola->addRow(QStringLiteral("Treść"), MemoTresc);
    pola->addRow(QString(), CheckBoxArchiwum);
    UlozOkno(pola);
    UstawPierwszePole(AktTemat, QStringLiteral("Nazwa"));
}

void TFormEdycjaCiekawostki::UstawDane(const QString &nazwa, const QString &tresc, const QString &publikuj)
{
    AktTemat->setText(nazwa);
    MemoTresc->setPlainText(TekstDoPola(tresc));
    CheckBoxArchiwum->setChecked(publikuj == Tak());
    UstawTytulDla(nazwa);
}

void TFormEdycjaCiekawostki::Zachowaj()
{
    FNazwa = AktTemat->text();
    FTresc = TekstZPola(MemoTresc);
    FPublikuj = Znak(CheckBoxArchiwum);
}
