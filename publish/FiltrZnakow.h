#pragma once

#include <QValidator>

class QLineEdit;

// The characters of a hosting-service account name (at most 20 of them).
inline constexpr char ZnakiNazwyKonta[] = "abcdefghijklmnoprstuwzy_1234567890-";
inline constexpr int DlugoscNazwyKonta = 20;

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
