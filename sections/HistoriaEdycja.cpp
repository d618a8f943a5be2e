/*
 * Builds the family-history entry dialog: name, text and publication fields bound to their
 * columns, plus a button that saves like Button2 and also sets FPrzejdzDoOpisu. Wypelnij clears
 * that flag for each entry, and Zachowaj records that a save reached it. SpeedButtonPodgladClick
 * uses both flags so that the flag stays set only when the save went through.
 */
#include "sections/HistoriaEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEdycjaHistoriaRodziny *FormEdycjaHistoriaRodziny = nullptr;

TFormEdycjaHistoriaRodziny::TFormEdycjaHistoriaRodziny(QWidget *parent)
    : TFormEdycjaWpisu(SekcjaHistoriaRodziny(), QStringLiteral("Historia rodziny"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaHistoriaRodziny"));
    resize(541, 280);

    using namespace KolumnyHistoriiRodziny;
    AktTemat = NowePole(QStringLiteral("AktTemat"), KolNazwa);
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"), KolTresc);
    CheckBoxArchiwum = NowyZnak(QStringLiteral("CheckBoxArchiwum"), QStringLiteral("Pozycja przeznaczona do publikacji"),
                                KolPublikuj);
    SpeedButtonPodglad = new QPushButton(QStringLiteral("Przejdź do szczegółowego opisu"), this);
    SpeedButtonPodglad->setObjectName(QStringLiteral("SpeedButtonPodglad"));
    SpeedButtonPodglad->setAutoDefault(false);
    connect(SpeedButtonPodglad, &QPushButton::clicked, this, &TFormEdycjaHistoriaRodziny::SpeedButtonPodgladClick);

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AktTemat);
    pola->addRow(QStringLiteral("Treść"), MemoTresc);
    pola->addRow(QString(), CheckBoxArchiwum);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(pola, 1);
    QHBoxLayout *przyciski = UtworzPrzyciski();
    przyciski->insertWidget(0, SpeedButtonPodglad);
    uklad->addLayout(przyciski);
    UstawPierwszePole(AktTemat, QStringLiteral("Nazwa"));
    setTabOrder(AktTemat, MemoTresc);
    setTabOrder(MemoTresc, CheckBoxArchiwum);
    setTabOrder(CheckBoxArchiwum, SpeedButtonPodglad);
    setTabOrder(SpeedButtonPodglad, Button2);
    setTabOrder(Button2, Button1);
}

void TFormEdycjaHistoriaRodziny::Wypelnij(const QStringList &)
{
    // Each filling starts with the flag cleared, so a flag from an earlier entry cannot carry
    // over.
    FPrzejdzDoOpisu = false;
}

void TFormEdycjaHistoriaRodziny::SpeedButtonPodgladClick()
{
    FPrzejdzDoOpisu = true;
    // FZachowano is cleared so that only a Zachowaj call made during this Button2Click counts as a
    // save.
    FZachowano = false;
    Button2Click();
    // A refused name keeps the dialog open, and a later "Zapisz" only saves.
    if (!FZachowano)
        FPrzejdzDoOpisu = false;
}

void TFormEdycjaHistoriaRodziny::Zachowaj(QStringList &)
{
    // Only notes the save for SpeedButtonPodgladClick; the row texts are left untouched here.
    FZachowano = true;
}
