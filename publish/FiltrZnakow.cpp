/*
 * A validator that rewrites the text to the allowed characters and always accepts, and a helper
 * that fits one to a line edit.
 */
#include "publish/FiltrZnakow.h"

#include <QLineEdit>

TFiltrZnakow::TFiltrZnakow(const QString &dozwolone, QObject *rodzic) : QValidator(rodzic), FDozwolone(dozwolone) {}

QValidator::State TFiltrZnakow::validate(QString &tekst, int &pozycja) const
{
    QString wynik;
    wynik.reserve(tekst.size());
    int nowaPozycja = pozycja;
    for (int i = 0; i < tekst.size(); ++i) {
        // A capital of an accepted letter goes in as that letter.
        const QChar znak = FDozwolone.contains(tekst.at(i)) ? tekst.at(i) : tekst.at(i).toLower();
        if (FDozwolone.contains(znak))
            wynik += znak;
        else if (i < pozycja)
            --nowaPozycja;
    }
    tekst = wynik;
    pozycja = nowaPozycja;
    return Acceptable;
}

void TFiltrZnakow::Zaloz(QLineEdit *pole, const QString &dozwolone, int dlugosc)
{
    pole->setValidator(new TFiltrZnakow(dozwolone, pole));
    if (dlugosc > 0)
        pole->setMaxLength(dlugosc);
}
