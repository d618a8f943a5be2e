#pragma once
// The groups of the links: one group per name whatever its letter case,
// spelled as it was first met, and ordered by the user's locale without
// regard to case (an empty group first). The links window offers them in its
// entry dialog; the site builder lists the links under them.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class BX_ListaGrup
{
public:
    // The one key under which a group is held and a link is matched to it.
    static QString Klucz(const QString &grupa);

    // Adds a group unless one of the same key is held. Returns the group's
    // number: its place in the order of first meeting, from 0.
    int Dodaj(const QString &grupa);
    // The number of the group held under `grupa`'s key; -1 when none is.
    int Numer(const QString &grupa) const;
    void Wyczysc();

    int Liczba() const { return int(FNazwy.size()); }
    // A group's name as first met.
    const QString &Nazwa(int numer) const { return FNazwy.at(numer); }
    // The group numbers in sorted order.
    QList<int> Kolejnosc() const;
    // The names in sorted order.
    QStringList Posortowane() const;

private:
    QStringList FNazwy;
    QHash<QString, int> FNumery;
};
