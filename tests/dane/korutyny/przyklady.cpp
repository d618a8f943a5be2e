// Examples for scripts/sprawdz-korutyny --samotest (never compiled): the
// checker must find exactly the lines marked "zle" in a line comment.
#include "publish/rdzen/Korutyna.h"

TKrok Dobry(QString tekst, QList<bool> lista, QString *powod = nullptr);
TKrok Zly(const QString &tekst);  // zle
TKrok ZlyDrugi(QString tekst,  // zle
               QList<bool> &&lista);
TKrok TKlasa::Przesuwany(TKrok krok, std::function<void(int &)> wolanie);

TKrok TKlasa::Kroki(QString plik)
{
    const BX_WynikZadania w = co_await CzekajNa(FKlient->WyslijPlik(Adres(plik, "a;b{"), plik), this);
    bool dalej = false;
    dalej = co_await Nastepny();
    co_await Oddaj(this);
    if (!dalej)
        co_return co_await Ostatni();
    else if (w.Wynik) dalej = co_await krok.first();
    FWyniki[0] = co_await kroki.at(1)->Nastepny();
    auto [a, b] = co_await Para();
    /* if (!co_await X()) */ // if (!co_await X())
    const QString s = QStringLiteral("if (!co_await X())");
    const QString r = QStringLiteral(R"(co_await X() + 1)");
#define POCZEKAJ(x) if (!co_await x) co_return false
    co_await CzekajNa(Zadanie([this] { return Licz(a, b); }), this);
    const int n = 1'000;

    if (!co_await Nastepny())  // zle
        co_return false;
    while (co_await Nastepny()) {  // zle
    }
    const bool oba = co_await Nastepny() && dalej;  // zle
    dalej = !co_await Nastepny();  // zle
    dalej &= co_await Nastepny();  // zle
    co_return co_await Nastepny() || dalej;  // zle
    co_return !co_await Ostatni();  // zle
    Wyslij(co_await Nastepny());  // zle
    for (int i = 0; co_await Nastepny(); ++i) {  // zle
    }
    dalej = dalej ? co_await Nastepny()  // zle
                  : false;
    const bool dwa = co_await Jeden(co_await Drugi());  // zle
    if (dalej) {
        co_return (co_await Ostatni()) == true;  // zle
    }
}

void Lambdy()
{
    auto dobra = [this](QString tekst) -> TKrok { co_return co_await Wyslij(tekst); };
    auto zla = [this](const QString &tekst) -> TKrok { co_return true; };  // zle
    auto zmienna = [](QString &tekst) mutable -> TKrok {  // zle
        co_return false;
    };
}
