#include "publish/FiltrZnakow.h"

#include <QLineEdit>

TFiltrZnakow::TFiltrZnakow(const QString &dozwolone, QObject *rodzic) : QValidator(rodzic), FDozwolone(dozwolone) {}

QValidator::State TFiltrZnakow::validate(QString &tekst, int &pozycja) const
{
    QString wynik;
    wynik.reserve(tekst.size());
    int nowaPozycja = pozycja;
    for (int i = 0; i < tekst.size(); ++i) {
        if (FDozwolone.contains(tekst.at(i)))
            wynik += tekst.at(i);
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
