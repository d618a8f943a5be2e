#pragma once
// Recording stand-ins for the two seams, for tests: messages are kept, answers
// come from a script, opened addresses are kept and nothing is really opened.

#include "store/Komunikaty.h"
#include "store/Powloka.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class NagrywaczKomunikatow final : public Komunikaty
{
public:
    NagrywaczKomunikatow();
    ~NagrywaczKomunikatow() override;

    void Komunikat(const QString &tekst, const QString &szczegoly) override;
    void Blad(const QString &tytul, const QString &tekst) override;
    Odpowiedz Pytanie(const QString &tytul, const QString &tekst, bool zAnuluj, Odpowiedz domyslna) override;
    bool PytanieOkno(const QString &pytanie, const QString &szczegoly) override;

    QStringList komunikaty;          // every simple message, in order (error boxes too)
    // Beside each message of `komunikaty`, its details (empty when none).
    QStringList szczegolyKomunikatow;
    QStringList tytulyBledow;        // the captions of the error boxes, in order
    QStringList pytania;             // every question's text (both kinds), in order
    QList<Odpowiedz> domyslne;       // the default answer (Enter) of every Pytanie, in order
    QList<Odpowiedz> odpowiedzi;     // scripted answers to Pytanie, taken from the front
    QList<bool> odpowiedziOkna;      // scripted answers to PytanieOkno, taken from the front

private:
    Komunikaty *FPoprzednie;
};

class NagrywaczPowloki final : public Powloka
{
public:
    NagrywaczPowloki();
    ~NagrywaczPowloki() override;
    bool Otworz(const QUrl &adres, std::function<void()> nieudane) override;

    QList<QUrl> otwarte;
    // When set, the desktop's opener is played as failing: every call that
    // asks to hear of it is told, from the event loop, that nothing opened.
    bool otwieraczZawodzi = false;

private:
    Powloka *FPoprzednia;
};
