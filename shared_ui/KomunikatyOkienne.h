/*
 * Declares the Komunikaty implementation that shows each message and question as a modal window.
 */
#pragma once

#include "store/Komunikaty.h"

// Message boxes and questions shown as real windows.
class KomunikatyOkienne final : public Komunikaty
{
public:
    // Default arguments here apply only to calls made through KomunikatyOkienne; a call through
    // Komunikaty uses that class's defaults.
    void Komunikat(const QString &tekst, const QString &szczegoly = QString()) override;
    void Blad(const QString &tytul, const QString &tekst) override;
    Odpowiedz Pytanie(const QString &tytul, const QString &tekst, bool zAnuluj,
                      Odpowiedz domyslna = Odpowiedz::Tak) override;
    bool PytanieOkno(const QString &pytanie, const QString &szczegoly) override;
};
