#pragma once
// Opening one rich-text document of the data folder in the document window,
// as the windows of another folder do it: the family-history and
// biographies windows open their entries' detail documents through it. Its
// implementation, TOtwieraczEdytora (editor/EdytorHTML2), is handed in by
// UtworzOkna.

#include <QString>

class QWidget;

// What the document is; the numbers are those the program has always used.
enum class TrybEdytora {
    Brak = 0,               // no document: loads nothing
    Kontakt = 2,            // the contact page, folder + file
    Biogram = 3,            // a biography's document in "biogramy/"
    RozdzialHistorii = 33,  // a family-history chapter's document in "historia/"
};

// The launch parameters of one document window.
struct TParametryEdytora
{
    TrybEdytora Tryb = TrybEdytora::Brak;
    QString Katalog;  // the data folder, ending in "/"
    QString Tytul;    // shown in the caption (the entry's name)
    QString Plik;     // the document's file name without folder; may be empty
};

// What the window hands back after it closed.
struct TWynikEdytora
{
    // The document's file name (a new one when the document had no file);
    // empty for the contact page. The file exists only if the user saved.
    QString NazwaDokumentu;
};

class OtwieraczDokumentu
{
public:
    virtual ~OtwieraczDokumentu() = default;

    // Shows the document of `parametry` in a document window owned by
    // `wlasciciel` until the user closes it, and returns what it handed back.
    virtual TWynikEdytora Edytuj(QWidget *wlasciciel, const TParametryEdytora &parametry) = 0;
};
