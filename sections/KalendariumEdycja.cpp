#include "sections/KalendariumEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TFormEdycjaKalendarium *FormEdycjaKalendarium = nullptr;

TFormEdycjaKalendarium::TFormEdycjaKalendarium(QWidget *parent)
    : TFormEdycjaWpisu(QStringLiteral("Kalendarium"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaKalendarium"));
    setFixedSize(435, 289);

    AktTemat = NowePole(QStringLiteral("AktTemat"));
    EditData = NowePole(QStringLiteral("EditData"));
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"));
    CheckBoxArchiwum = NowyZnak(QStringLiteral("CheckBoxArchiwum"), QStringLiteral("Informacja przeznaczona do publikacji"));

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AktTemat);
    pola->addRow(QStringLiteral("Data"), EditData);
    pola->addRow(QStringLiteral("Opis"), MemoTresc);
    pola->addRow(QString(), CheckBoxArchiwum);
    UlozOkno(pola);
    UstawPierwszePole(AktTemat, QStringLiteral("Nazwa"));
    setTabOrder(AktTemat, EditData);
    setTabOrder(EditData, MemoTresc);
    setTabOrder(MemoTresc, CheckBoxArchiwum);
}

void TFormEdycjaKalendarium::UstawDane(const QString &nazwa, const QString &tekstDaty, const QString &tresc,
                                       const QString &publikacja)
{
    AktTemat->setText(nazwa);
    MemoTresc->setPlainText(TekstDoPola(tresc));
    EditData->setText(tekstDaty);
    CheckBoxArchiwum->setChecked(publikacja == Tak());
    UstawTytulDla(nazwa);
}

void TFormEdycjaKalendarium::Zachowaj()
{
    FNazwa = AktTemat->text();
    FData = EditData->text();
    FTresc = TekstZPola(MemoTresc);
    FPublikacja = Znak(CheckBoxArchiwum);
}
