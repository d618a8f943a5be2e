#pragma once
// The program's rich-text documents (".rvf" files: "kontakt.rvf", chapters in
// "historia/", biographies in "biogramy/"). One class loads, saves and exports
// them; the editor window, the site builder, the publisher and the printed
// report all go through it.

#include <QString>

class QTextDocument;

class DokumentRVF
{
public:
    enum class Wynik {
        Ok,          // read and in our format
        BrakPliku,   // no such file: an empty, new document
        Nieczytelny  // the file exists but is not ours or is damaged: never overwrite it unasked
    };

    // Loads the file into `dokument` (cleared first). On Nieczytelny the
    // document is left empty and `blad` names the reason.
    static Wynik Wczytaj(const QString &sciezka, QTextDocument *dokument, QString *blad = nullptr);

    // Writes the document whole (temporary file renamed into place).
    static bool Zapisz(const QTextDocument &dokument, const QString &sciezka, QString *blad = nullptr);

    // The bytes Zapisz writes.
    static QByteArray Zawartosc(const QTextDocument &dokument);
};
