/*
 * Builds the editor's colour pickers, in which an invalid QColor stands for the automatic colour.
 * TPaletaKolorow lays out an automatic button, a grid of the table's colours and a button for more
 * colours, and turns each click into a signal. WybierzKolor places one palette inside a QMenu and
 * runs the menu modally. It records which signal ended the menu, and only after the menu has
 * closed does it open QColorDialog for "more colours". TPrzyciskKoloru wraps that call in a button
 * that shows its current colour as an icon and text.
 */
#include "editor/PaletaKolorow.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Kod is the colour in the "#RRGGBB" text form that QColor reads; Nazwa is UTF-8 text shown as the
// button's tool tip.
struct KolorPalety
{
    const char *Kod;
    const char *Nazwa;
};

// Five rows of eight, dark to light.
const KolorPalety kPaleta[] = {
    {"#000000", "czarny"}, {"#993300", "brązowy"}, {"#333300", "oliwkowy"}, {"#003300", "ciemnozielony"},
    {"#003366", "ciemnoturkusowy"}, {"#000080", "granatowy"}, {"#333399", "indygo"}, {"#333333", "szary 80%"},
    {"#800000", "ciemnoczerwony"}, {"#FF6600", "pomarańczowy"}, {"#808000", "ciemnożółty"}, {"#008000", "zielony"},
    {"#008080", "morski"}, {"#0000FF", "niebieski"}, {"#666699", "niebieskoszary"}, {"#808080", "szary 50%"},
    {"#FF0000", "czerwony"}, {"#FF9900", "jasnopomarańczowy"}, {"#99CC00", "limonkowy"}, {"#339966", "zielonomorski"},
    {"#33CCCC", "akwamaryna"}, {"#3366FF", "jasnoniebieski"}, {"#800080", "fioletowy"}, {"#969696", "szary 40%"},
    {"#FF00FF", "różowy"}, {"#FFCC00", "złoty"}, {"#FFFF00", "żółty"}, {"#00FF00", "jaskrawozielony"},
    {"#00FFFF", "turkusowy"}, {"#00CCFF", "błękitny"}, {"#993366", "śliwkowy"}, {"#C0C0C0", "szary 25%"},
    {"#FF99CC", "różany"}, {"#FFCC99", "beżowy"}, {"#FFFF99", "jasnożółty"}, {"#CCFFCC", "jasnozielony"},
    {"#CCFFFF", "jasnoturkusowy"}, {"#99CCFF", "bladoniebieski"}, {"#CC99FF", "lawendowy"}, {"#FFFFFF", "biały"},
};

}  // namespace

// The outline is drawn one pixel inside `bok` so that it fits in the pixmap; an invalid colour
// gets an empty square with a diagonal instead of a fill.
QIcon IkonaKoloru(const QColor &kolor, int bok)
{
    QPixmap obraz(bok, bok);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setPen(Qt::darkGray);
    if (kolor.isValid()) {
        p.setBrush(kolor);
        p.drawRect(0, 0, bok - 1, bok - 1);
    } else {
        p.drawRect(0, 0, bok - 1, bok - 1);
        p.drawLine(0, bok - 1, bok - 1, 0);
    }
    return QIcon(obraz);
}

TPaletaKolorow::TPaletaKolorow(const QString &automatyczny, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaletaKolorow"));
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    auto *przyciskAuto = new QPushButton(automatyczny, this);
    przyciskAuto->setObjectName(QStringLiteral("KolorAutomatyczny"));
    uklad->addWidget(przyciskAuto);
    // The automatic button reports an invalid QColor, which callers read as "no colour of its
    // own".
    connect(przyciskAuto, &QPushButton::clicked, this, [this] { Q_EMIT Wybrano(QColor()); });

    // Arrow keys move between the colours of one group.
    auto *grupa = new QButtonGroup(this);
    // Entry i goes to row i / 8 and column i % 8: the thirteenth entry (i = 12) lands in row 1,
    // column 4.
    auto *siatka = new QGridLayout;
    siatka->setSpacing(2);
    int i = 0;
    for (const KolorPalety &pozycja : kPaleta) {
        const QColor kolor(QLatin1String(pozycja.Kod));
        auto *przycisk = new QToolButton(this);
        // The object name is "Kolor" followed by the code without its '#'.
        przycisk->setObjectName(QStringLiteral("Kolor") + QLatin1String(pozycja.Kod).mid(1));
        przycisk->setIcon(IkonaKoloru(kolor));
        przycisk->setToolTip(QString::fromUtf8(pozycja.Nazwa));
        przycisk->setAutoRaise(true);
        przycisk->setFocusPolicy(Qt::StrongFocus);
        grupa->addButton(przycisk);
        siatka->addWidget(przycisk, i / 8, i % 8);
        // Each lambda captures its own colour by value, so each button reports its own entry.
        connect(przycisk, &QToolButton::clicked, this, [this, kolor] { Q_EMIT Wybrano(kolor); });
        ++i;
    }
    uklad->addLayout(siatka);
    auto *wiecej = new QPushButton(QStringLiteral("Więcej kolorów..."), this);
    wiecej->setObjectName(QStringLiteral("WiecejKolorow"));
    uklad->addWidget(wiecej);
    connect(wiecej, &QPushButton::clicked, this, &TPaletaKolorow::Wiecej);
}

// The menu lives on the stack and owns the palette and the action, so all three go when the
// function returns. The lambdas write into the locals by reference and can only run while exec
// runs.
bool WybierzKolor(QWidget *rodzic, QToolButton *przycisk, const QPoint &miejsce, const QColor &obecny, QColor *kolor,
                  const QString &automatyczny)
{
    QMenu menu(rodzic);
    auto *paleta = new TPaletaKolorow(automatyczny, &menu);
    auto *pozycja = new QWidgetAction(&menu);
    pozycja->setDefaultWidget(paleta);
    menu.addAction(pozycja);

    bool wybrano = false;
    bool wiecej = false;
    QObject::connect(paleta, &TPaletaKolorow::Wybrano, &menu, [&](const QColor &c) {
        *kolor = c;
        wybrano = true;
        menu.close();
    });
    // "More colours" only sets a flag and closes the menu; the dialog is opened after exec
    // returns, so it never appears over an open menu.
    QObject::connect(paleta, &TPaletaKolorow::Wiecej, &menu, [&] {
        wiecej = true;
        menu.close();
    });
    // The focus move is deferred by a zero timer because the menu is not yet shown during
    // aboutToShow. Focus inside the palette lets the keyboard work without a mouse click.
    QObject::connect(&menu, &QMenu::aboutToShow, paleta, [paleta] {
        QTimer::singleShot(0, paleta, [paleta] { paleta->findChild<QPushButton *>()->setFocus(); });
    });

    // The button looks pressed for as long as the menu is open.
    if (przycisk)
        przycisk->setDown(true);
    menu.exec(przycisk ? przycisk->mapToGlobal(QPoint(0, przycisk->height())) : miejsce);
    if (przycisk)
        przycisk->setDown(false);

    // The dialog starts from the current colour, or from black when the current one is automatic.
    // Cancelling returns an invalid colour and leaves the result false.
    if (wiecej) {
        const QColor c = QColorDialog::getColor(obecny.isValid() ? obecny : QColor(Qt::black), rodzic,
                                                QStringLiteral("Kolory"));
        if (c.isValid()) {
            *kolor = c;
            wybrano = true;
        }
    }
    return wybrano;
}

TPrzyciskKoloru::TPrzyciskKoloru(const QString &nazwa, const QString &automatyczny, QWidget *parent)
    : QToolButton(parent), FAutomatyczny(automatyczny)
{
    setObjectName(nazwa);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    UstawKolor(QColor());
    // Only a real choice changes the button and emits Zmieniono; closing the menu without a choice
    // changes nothing.
    connect(this, &QToolButton::clicked, this, [this] {
        QColor kolor;
        if (WybierzKolor(this, this, QPoint(), FKolor, &kolor, FAutomatyczny)) {
            UstawKolor(kolor);
            Q_EMIT Zmieniono();
        }
    });
}

void TPrzyciskKoloru::UstawKolor(const QColor &kolor)
{
    FKolor = kolor;
    setIcon(IkonaKoloru(kolor));
    // The caption is the upper-case hex name, such as "#FF6600", or the automatic caption when
    // there is no colour.
    setText(kolor.isValid() ? kolor.name().toUpper() : FAutomatyczny);
}
