/*
 * Test doubles that record messages, questions and opened addresses. Each constructor installs its
 * object as the current handler and keeps the handler it replaced; the destructor puts that one
 * back. Recorders must therefore end in reverse order of creation.
 */
#include "wspolne/Nagrywacze.h"

#include <QTimer>

NagrywaczKomunikatow::NagrywaczKomunikatow() : FPoprzednie(UstawKomunikaty(this)) {}
NagrywaczKomunikatow::~NagrywaczKomunikatow() { UstawKomunikaty(FPoprzednie); }

void NagrywaczKomunikatow::Komunikat(const QString &tekst, const QString &szczegoly)
{
    komunikaty.append(tekst);
    szczegolyKomunikatow.append(szczegoly);
}

// Empty details are appended so komunikaty and szczegolyKomunikatow keep the same length, entry
// for entry.
void NagrywaczKomunikatow::Blad(const QString &tytul, const QString &tekst)
{
    tytulyBledow.append(tytul);
    komunikaty.append(tekst);
    szczegolyKomunikatow.append(QString());
}

// Queued answers are used in order. With none left, a question that offers cancel gets Anuluj, and
// any other gets Nie.
Odpowiedz NagrywaczKomunikatow::Pytanie(const QString &, const QString &tekst, bool zAnuluj, Odpowiedz domyslna)
{
    pytania.append(tekst);
    domyslne.append(domyslna);
    if (!odpowiedzi.isEmpty())
        return odpowiedzi.takeFirst();
    return zAnuluj ? Odpowiedz::Anuluj : Odpowiedz::Nie;
}

bool NagrywaczKomunikatow::PytanieOkno(const QString &pytanie, const QString &szczegoly)
{
    pytania.append(pytanie + QLatin1Char(' ') + szczegoly);
    return odpowiedziOkna.isEmpty() ? false : odpowiedziOkna.takeFirst();
}

NagrywaczPowloki::NagrywaczPowloki() : FPoprzednia(UstawPowloke(this)) {}
NagrywaczPowloki::~NagrywaczPowloki() { UstawPowloke(FPoprzednia); }

bool NagrywaczPowloki::Otworz(const QUrl &adres, std::function<void()> nieudane)
{
    otwarte.append(adres);
    // The failure callback runs later from the event loop, after Otworz has already returned true.
    if (otwieraczZawodzi && nieudane)
        QTimer::singleShot(0, std::move(nieudane));
    return true;
}
