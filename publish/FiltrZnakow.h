#pragma once

#include <QValidator>

class QLineEdit;

// An edit that accepts only the characters of a set: others, typed or
// pasted, are left out, except that a capital letter whose small form is in
// the set goes in small. `dlugosc` > 0 limits the text's length.
class TFiltrZnakow final : public QValidator
{
public:
    TFiltrZnakow(const QString &dozwolone, QObject *rodzic);
    State validate(QString &tekst, int &pozycja) const override;

    static void Zaloz(QLineEdit *pole, const QString &dozwolone, int dlugosc = 0);

private:
    QString FDozwolone;
};
