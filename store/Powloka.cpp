#include "store/Powloka.h"

#include <QDesktopServices>

namespace {

class PowlokaPulpitu final : public Powloka
{
public:
    bool Otworz(const QUrl &adres) override { return QDesktopServices::openUrl(adres); }
};

PowlokaPulpitu pulpit;
Powloka *biezaca = &pulpit;

}  // namespace

Powloka &powloka() { return *biezaca; }

Powloka *UstawPowloke(Powloka *p)
{
    Powloka *poprzednia = biezaca;
    biezaca = p ? p : &pulpit;
    return poprzednia;
}

bool OtworzPlik(const QString &sciezka)
{
    return powloka().Otworz(QUrl::fromLocalFile(sciezka));
}

bool OtworzAdres(const QString &adres)
{
    return powloka().Otworz(QUrl::fromUserInput(adres));
}
