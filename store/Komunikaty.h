#pragma once
// The one seam for message boxes and questions. The program installs the
// windowed implementation at start; tests install one that records messages
// and answers from a script, so no modal box ever blocks them.

#include <QString>

enum class Odpowiedz { Tak, Nie, Anuluj };

class Komunikaty
{
public:
    virtual ~Komunikaty() = default;

    // A simple message box: the application's title, one line, one OK button;
    // `szczegoly`, when given, under it as the details of what it says.
    virtual void Komunikat(const QString &tekst, const QString &szczegoly = QString()) = 0;

    // A message box question with Yes/No, or Yes/No/Cancel when `zAnuluj`.
    // Closing the box without a button answers Nie (or Anuluj with cancel).
    // `domyslna` is the answer of the default button, the one Enter presses
    // (Anuluj only with cancel): Nie where a reflexive yes would lose data.
    virtual Odpowiedz Pytanie(const QString &tytul, const QString &tekst, bool zAnuluj,
                              Odpowiedz domyslna = Odpowiedz::Tak) = 0;

    // A message box with its own caption and the error icon; without a
    // windowed implementation, a simple message.
    virtual void Blad(const QString &tytul, const QString &tekst)
    {
        (void)tytul;
        Komunikat(tekst);
    }

    // The question window of the delete commands ("Czy usunąć?" + detail).
    // Only its "&TAK" button answers yes.
    virtual bool PytanieOkno(const QString &pytanie, const QString &szczegoly) = 0;
};

// The installed implementation (never null: before any is installed, one that
// writes to the error stream and answers no).
Komunikaty &komunikaty();

// Installs `k` (not owned) and returns the previous one; null restores the default.
Komunikaty *UstawKomunikaty(Komunikaty *k);

// Shortcuts through the seam.
inline void PokazKomunikat(const QString &tekst, const QString &szczegoly = QString())
{
    komunikaty().Komunikat(tekst, szczegoly);
}
inline bool Pytanie(const QString &pytanie, const QString &szczegoly)
{
    return komunikaty().PytanieOkno(pytanie, szczegoly);
}
