/*
 * Builds and runs the program's about box: a logo drawn in code, a link to the maker's page and a
 * single close button. The constructor lays these out once. Each showing puts the version into the
 * caption and focuses the close button. Both the button and Esc end the dialog through
 * BitBtn1Click, so it always returns Accepted. The title bar offers no close button.
 */
#include "settings/UOProgramie.h"

#include "shared_ui/Daneogolne.h"
#include "shared_ui/RozmiarOkna.h"
#include "store/Powloka.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Null here; nothing in this file assigns it.
TOProgramie *OProgramie = nullptr;
const char *const TOProgramie::AdresProducenta = "https://www.brovex.pl/";

namespace {

// The program's logo: its name on a soft band, 450 x 72.
QPixmap Logo()
{
    // Drawn at the label's fixed 450 x 72, so the scaled() call below leaves the image at its
    // drawn size.
    QPixmap obraz(450, 72);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 450, 0);
    g.setColorAt(0, QColor(217, 217, 255));
    g.setColorAt(1, QColor(157, 168, 244));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Inset by one pixel on each side so the antialiased rounded edge is not clipped at the pixmap
    // border.
    p.drawRoundedRect(QRectF(1, 1, 448, 70), 10, 10);
    QFont nazwa(QStringLiteral("DejaVu Serif"));
    nazwa.setPixelSize(40);
    nazwa.setBold(true);
    p.setFont(nazwa);
    p.setPen(QColor(0x2E, 0x3A, 0x87));
    p.drawText(QRect(20, 0, 260, 72), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velmora"));
    QFont opis(QStringLiteral("DejaVu Sans"));
    opis.setPixelSize(14);
    opis.setItalic(true);
    p.setFont(opis);
    p.setPen(QColor(0x33, 0x33, 0x55));
    // Right-aligned in a box ending 15 pixels before the right edge, on two lines split by the
    // newline.
    p.drawText(QRect(220, 0, 215, 72), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("serwis internetowy\nTwojej rodziny"));
    return obraz;
}

}  // namespace

TOProgramie::TOProgramie(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OProgramie"));
    setWindowTitle(QStringLiteral("Velmora"));
    // No buttons in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(450, 72);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(Logo().scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto *linia = new QFrame(this);
    linia->setObjectName(QStringLiteral("Bevel1"));
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);

    // The shown text drops the scheme and one trailing slash: an address of the form scheme + host
    // + "/" shows only the host.
    const QString adres = QString::fromLatin1(AdresProducenta);
    QString widoczny = adres;
    widoczny.remove(QStringLiteral("https://"));
    if (widoczny.endsWith(QLatin1Char('/')))
        widoczny.chop(1);
    // The href carries the full address, the text the shortened one; a click reaches Label1Click,
    // which opens AdresProducenta itself rather than the link's argument.
    Label1 = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#0000FF;\">%2</a>").arg(adres, widoczny), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::RichText);
    // Only links react, so the text cannot be selected; the keyboard can activate the link as well
    // as the mouse.
    Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &QLabel::linkActivated, this, &TOProgramie::Label1Click);

    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Default, so Enter anywhere in the dialog closes it.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TOProgramie::BitBtn1Click);

    auto *dol = new QHBoxLayout;
    dol->addWidget(Label1);
    dol->addStretch();
    dol->addWidget(BitBtn1);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->addWidget(Image1, 0, Qt::AlignHCenter);
    uklad->addWidget(linia);
    uklad->addLayout(dol);

    // 466 x 158 is grown to whatever the layout needs, then fixed and centred.
    UstawRozmiarOkna(this, QSize(466, 158), true);
}

void TOProgramie::showEvent(QShowEvent *e)
{
    // Runs before the base handler, so the caption is already right when the window appears.
    FormShow();
    BitBtn1->setFocus();
    QDialog::showEvent(e);
}

void TOProgramie::FormShow()
{
    // Read at every showing, so a version set after construction still shows; an empty
    // WersjaProgramu leaves the caption ending in "v. ".
    setWindowTitle(QStringLiteral("Velmora v. ") + WersjaProgramu);
}

void TOProgramie::BitBtn1Click()
{
    done(QDialog::Accepted);
}

void TOProgramie::reject()
{
    // Esc would otherwise end the dialog as Rejected; routing it here makes every close return
    // Accepted.
    BitBtn1Click();
}

void TOProgramie::Label1Click()
{
    OtworzAdres(QString::fromLatin1(AdresProducenta));
}
