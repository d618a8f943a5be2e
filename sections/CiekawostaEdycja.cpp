/*
 * Builds the curiosity entry dialog; all three controls are bound to columns as they are made, so
 * the base fills and keeps them without Wypelnij or Zachowaj.
 */
#include "sections/CiekawostaEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TFormEdycjaCiekawostki *FormEdycjaCiekawostki = nullptr;

TFormEdycjaCiekawostki::TFormEdycjaCiekawostki(QWidget *parent)
    : TFormEdycjaWpisu(SekcjaCiekawostki(), QStringLiteral("Ciekawostki"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaCiekawostki"));
    // The fixed size matches the base's fixed-size dialog flags.
    setFixedSize(541, 265);

    using namespace KolumnyCiekawostek;
    AktTemat = NowePole(QStringLiteral("AktTemat"), KolNazwa);
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"), KolTresc);
    CheckBoxArchiwum = NowyZnak(QStringLiteral("CheckBoxArchiwum"),
                                QStringLiteral("Informacja przeznaczona do publikacji"), KolPublikuj);

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AktTemat);
    pola->addRow(QStringLiteral("Treść"), MemoTresc);
    pola->addRow(QString(), CheckBoxArchiwum);
    UlozOkno(pola);
    // "Zapisz" refuses an empty name.
    UstawPierwszePole(AktTemat, QStringLiteral("Nazwa"));
}
