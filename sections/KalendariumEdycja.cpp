/*
 * Builds the calendar entry dialog: each editor is bound to its column of KolumnyKalendarium as it
 * is made, then all four go into a form layout in the order name, date, description, publication
 * mark.
 */
#include "sections/KalendariumEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TFormEdycjaKalendarium *FormEdycjaKalendarium = nullptr;

TFormEdycjaKalendarium::TFormEdycjaKalendarium(QWidget *parent)
    : TFormEdycjaWpisu(SekcjaKalendarium(), QStringLiteral("Kalendarium"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaKalendarium"));
    setFixedSize(435, 289);

    using namespace KolumnyKalendarium;
    AktTemat = NowePole(QStringLiteral("AktTemat"), KolNazwa);
    EditData = NowePole(QStringLiteral("EditData"), KolData);
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"), KolTresc);
    CheckBoxArchiwum = NowyZnak(QStringLiteral("CheckBoxArchiwum"),
                                QStringLiteral("Informacja przeznaczona do publikacji"), KolPublikacja);

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AktTemat);
    pola->addRow(QStringLiteral("Data"), EditData);
    pola->addRow(QStringLiteral("Opis"), MemoTresc);
    pola->addRow(QString(), CheckBoxArchiwum);
    UlozOkno(pola);
    UstawPierwszePole(AktTemat, QStringLiteral("Nazwa"));
    // Tab moves down the form in the same order as the rows, ending on the publication box.
    setTabOrder(AktTemat, EditData);
    setTabOrder(EditData, MemoTresc);
    setTabOrder(MemoTresc, CheckBoxArchiwum);
}
