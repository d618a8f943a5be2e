// The range boxes' group (shared_ui/GrupaZakresow.h).

#include "shared_ui/GrupaZakresow.h"

#include <QComboBox>
#include <QFormLayout>

TGrupaZakresow::TGrupaZakresow(const QString &tytul, const QList<Wiersz> &wiersze, QWidget *rodzic)
    : QGroupBox(tytul, rodzic)
{
    auto *uklad = new QFormLayout(this);
    for (const Wiersz &wiersz : wiersze) {
        auto *pole = new QComboBox(this);
        pole->setObjectName(QLatin1String(wiersz.Nazwa));
        // The first item's wording depends on the section: news gets the not-archived text, every
        // other section the for-publication text.
        pole->addItem(wiersz.Kod == KodSekcji::Aktualnosci
                          ? QStringLiteral("Tylko te, które nie zostały przeniesione do archiwum")
                          : QStringLiteral("Tylko przeznaczone do publikacji"));
        pole->addItem(QStringLiteral("Wszystkie"));
        // Every box starts on ZakresTylkoOznaczone.
        pole->setCurrentIndex(ZakresTylkoOznaczone);
        // FPola keeps the rows' order, so entry i below belongs to wiersze[i].
        FPola.append({wiersz.Kod, pole});
    }
    for (qsizetype i = 0; i < wiersze.size(); ++i)
        uklad->addRow(wiersze.at(i).Etykieta, FPola.at(i).second);
}

QComboBox *TGrupaZakresow::Pole(KodSekcji kod) const
{
    // A linear search; with a duplicate section code the first box wins.
    for (const auto &[sekcja, pole] : FPola)
        if (sekcja == kod)
            return pole;
    return nullptr;
}

void TGrupaZakresow::Ustaw(const BX_ZakresyDanych &zakresy)
{
    for (const auto &[sekcja, pole] : FPola) {
        const int zakres = zakresy.Zakres(sekcja);
        // A range outside the box's items falls back to item 0: with two items, 5 or -1 both
        // choose the first.
        pole->setCurrentIndex(zakres >= 0 && zakres < pole->count() ? zakres : 0);
    }
}

BX_ZakresyDanych TGrupaZakresow::Zakresy() const
{
    BX_ZakresyDanych zakresy;
    for (const auto &[sekcja, pole] : FPola)
        zakresy.UstawZakres(sekcja, pole->currentIndex());
    return zakresy;
}
