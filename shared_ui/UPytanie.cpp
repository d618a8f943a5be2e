/*
 * A modal yes/no question with a red bold question line and a black detail line, both plain,
 * word-wrapped text. Pytanie fills both labels and sets the answer to no. It then runs the dialog
 * and returns FOdpowiedz, which only TAK sets to true. Focus and the default button go to NIE when
 * the dialog shows and again at each activation, so a stray Enter answers no. FormPytanie is null
 * here; nothing in this file assigns it.
 */
#include "shared_ui/UPytanie.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormPytanie *FormPytanie = nullptr;

TFormPytanie::TFormPytanie(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPytanie"));
    setWindowTitle(QStringLiteral("Ostrzeżenie"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The starting size; a longer text or a larger font makes it grow.
    resize(584, 112);

    LabelTekstPytania = new QLabel(this);
    LabelTekstPytania->setObjectName(QStringLiteral("LabelTekstPytania"));
    LabelTekstPytania->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LabelTekstPytania->setAlignment(Qt::AlignCenter);
    // The texts are shown exactly as given (an entry's topic may hold "<b>").
    LabelTekstPytania->setTextFormat(Qt::PlainText);
    LabelTekstPytania->setWordWrap(true);

    PanelTresc = new QLabel(this);
    PanelTresc->setObjectName(QStringLiteral("PanelTresc"));
    PanelTresc->setStyleSheet(QStringLiteral("color: black;"));
    PanelTresc->setAlignment(Qt::AlignCenter);
    PanelTresc->setTextFormat(Qt::PlainText);
    PanelTresc->setWordWrap(true);

    auto *linia = new QFrame(this);
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);

    ButtonTak = new QPushButton(QStringLiteral("&TAK"), this);
    ButtonTak->setObjectName(QStringLiteral("ButtonTak"));
    ButtonNie = new QPushButton(QStringLiteral("&NIE"), this);
    ButtonNie->setObjectName(QStringLiteral("ButtonNie"));
    QFont gruba = ButtonTak->font();
    gruba.setBold(true);
    ButtonTak->setFont(gruba);
    ButtonNie->setFont(gruba);
    // With autoDefault, whichever button has focus takes Enter.
    ButtonTak->setAutoDefault(true);
    ButtonNie->setAutoDefault(true);

    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(ButtonTak);
    przyciski->addStretch();
    przyciski->addWidget(ButtonNie);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTekstPytania);
    uklad->addWidget(PanelTresc);
    uklad->addWidget(linia);
    uklad->addLayout(przyciski);

    connect(ButtonTak, &QPushButton::clicked, this, [this] {
        // The flag is set before accept(), because exec()'s return code is not read and the flag
        // alone is the answer.
        FOdpowiedz = true;
        accept();
    });
    connect(ButtonNie, &QPushButton::clicked, this, [this] {
        FOdpowiedz = false;
        reject();
    });
}

bool TFormPytanie::Pytanie(const QString &pytanie, const QString &szczegoly)
{
    LabelTekstPytania->setText(pytanie);
    PanelTresc->setText(szczegoly);
    // A close by the title bar or Esc must never count as yes.
    FOdpowiedz = false;
    // Blocks until the dialog closes by either button, the title bar or Esc.
    exec();
    return FOdpowiedz;
}

void TFormPytanie::showEvent(QShowEvent *event)
{
    // The base handler runs first; then NIE gets focus and becomes the default, so Enter answers
    // no before the user moves anything.
    QDialog::showEvent(event);
    ButtonNie->setFocus();
    ButtonNie->setDefault(true);
}

bool TFormPytanie::event(QEvent *event)
{
    // Each activation, such as a return from another window, puts focus back on NIE; the event
    // still goes on to the base class.
    if (event->type() == QEvent::WindowActivate)
        ButtonNie->setFocus();
    return QDialog::event(event);
}
