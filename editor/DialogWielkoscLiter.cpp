/*
 * A dialog of five radio buttons whose group ids follow the order of Rodzaj (Zdanie 0, Male 1,
 * Wielkie 2, Wyrazy 3, Odwrotnie 4), plus the static Zamien, which converts text one character at
 * a time without needing the dialog.
 */
#include "editor/DialogWielkoscLiter.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QRadioButton>

TDialogWielkoscLiter::TDialogWielkoscLiter(QWidget *parent)
    : TDialogEdytora(QStringLiteral("Zmień wielkość liter"), QStringLiteral("DialogWielkoscLiter"), parent)
{
    GrupaRodzaj = new QButtonGroup(this);
    const char *const napisy[] = {"&Jak w zdaniu.", "&małe litery", "&WIELKIE LITERY", "&Każdy Wyraz Wielką Literą",
                                  "&zAMIANA wIELKOŚCI lITER"};
    for (int i = 0; i < 5; ++i) {
        auto *opcja = new QRadioButton(QString::fromUtf8(napisy[i]), this);
        opcja->setObjectName(QStringLiteral("Opcja%1").arg(i));
        GrupaRodzaj->addButton(opcja, i);
        Formularz->addRow(opcja);
    }
    // The first option is checked at the start, so checkedId starts at 0 and not -1.
    GrupaRodzaj->button(0)->setChecked(true);
}

TDialogWielkoscLiter::Rodzaj TDialogWielkoscLiter::Wybrany() const
{
    // checkedId gives -1 when no button is checked; clamping to 0 turns that into Zdanie.
    return Rodzaj(std::max(GrupaRodzaj->checkedId(), 0));
}

QString TDialogWielkoscLiter::Zamien(const QString &tekst, Rodzaj rodzaj)
{
    QString wynik = tekst;
    bool poczatekZdania = true;
    bool poczatekWyrazu = true;
    // Each QChar is changed in place to exactly one QChar. The two flags are updated from the
    // converted character, ready for the next character.
    for (QChar &znak : wynik) {
        switch (rodzaj) {
        case Rodzaj::Male:
            znak = znak.toLower();
            break;
        case Rodzaj::Wielkie:
            znak = znak.toUpper();
            break;
        case Rodzaj::Odwrotnie:
            znak = znak.isUpper() ? znak.toLower() : znak.toUpper();
            break;
        case Rodzaj::Wyrazy:
            znak = poczatekWyrazu ? znak.toUpper() : znak.toLower();
            break;
        case Rodzaj::Zdanie:
            // Only the first letter after a sentence start is raised. "ala. ma" gives "Ala. Ma":
            // the space after '.' keeps the flag set. A digit clears the flag without being
            // raised, so "3 koty" stays "3 koty".
            znak = poczatekZdania && znak.isLetter() ? znak.toUpper() : znak.toLower();
            break;
        }
        if (znak.isLetterOrNumber())
            poczatekZdania = false;
        else if (znak == u'.' || znak == u'!' || znak == u'?' || znak == QChar::ParagraphSeparator)
            poczatekZdania = true;
        // An apostrophe does not start a new word. "don't" gives "Don't", not "Don'T".
        poczatekWyrazu = !znak.isLetterOrNumber() && znak != u'\'';
    }
    return wynik;
}
