/*
 * Builds the gallery dialog on the shared entry-editing base. Each of the three fields is bound to
 * its column by NowePole, NowyOpis or NowyZnak, placed in a form and handed to UlozOkno. An event
 * filter on the name field turns Enter into a move to the description.
 */
#include "sections/FotoGaleriaEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

TFormEdycjaGaleria *FormEdycjaGaleria = nullptr;

TFormEdycjaGaleria::TFormEdycjaGaleria(QWidget *parent)
    : TFormEdycjaWpisu(SekcjaFotogalerie(), QStringLiteral("Fotogaleria"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaGaleria"));
    setFixedSize(541, 265);

    using namespace KolumnyFotogalerii;
    AdvEditNazwa = NowePole(QStringLiteral("AdvEditNazwa"), KolNazwa);
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"), KolTresc);
    CheckBoxPublikuj =
        NowyZnak(QStringLiteral("CheckBoxPublikuj"), QStringLiteral("Fotogaleria ma być publikowana"), KolPublikacja);

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa"), AdvEditNazwa);
    pola->addRow(QStringLiteral("Opis"), MemoTresc);
    pola->addRow(QString(), CheckBoxPublikuj);
    UlozOkno(pola);
    UstawPierwszePole(AdvEditNazwa, QStringLiteral("Nazwa"));
    // Enter in the name goes on to the description.
    AdvEditNazwa->installEventFilter(this);
}

bool TFormEdycjaGaleria::eventFilter(QObject *obiekt, QEvent *event)
{
    // Only key presses on the name field are handled here. Returning true consumes the Enter key,
    // so nothing else acts on it. All other events go to the base class filter, including other
    // keys on the name, so its handling still applies.
    if (obiekt == AdvEditNazwa && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            MemoTresc->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TFormEdycjaWpisu::eventFilter(obiekt, event);
}
