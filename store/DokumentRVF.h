#pragma once
// The program's rich-text documents (".rvf" files: "kontakt.rvf", chapters in
// "historia/", biographies in "biogramy/"). One class loads, saves and exports
// them; the editor window, the site builder, the publisher and the printed
// report all go through it.
//
// The file: a first line that names the format and its version, then the
// document as QTextDocument writes it in HTML, UTF-8. Every picture is kept
// inside the file as a base64 "data:" address with its display width and
// height. In memory a picture is a resource of the QTextDocument
// (QTextDocument::ImageResource) named in its QTextImageFormat; the loader
// turns the embedded pictures back into resources, and the saver embeds
// every picture it can find, so a load and a save give the same bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextFormat>

#include <memory>

class QTextCursor;
class QTextDocument;

class DokumentRVF
{
public:
    // The largest display width or height a picture may have (as the
    // picture dialog allows); a loaded document is held to it.
    static constexpr int kNajwiekszyWymiar = 10000;

    // The most places in a document's HTML that may each make a piece of
    // its own in memory (Elementy): a paragraph of one letter, a line
    // break or a table cell of a few bytes costs QTextDocument kilobytes
    // when it reads them. At this many the worst such document takes about
    // 400 MB and a few seconds to read; a long chapter of thousands of
    // formatted paragraphs with tables and photos has a fraction of it. A
    // document with more is refused before its HTML is read.
    static constexpr qsizetype kNajwiecejElementow = 100000;

    // How many such places the HTML (the file's bytes) has: every "<" (any
    // tag, closing ones too), every line end (a paragraph in preformatted
    // text), every "&" (a character reference may be a paragraph
    // separator) and every paragraph separator written out.
    static qsizetype Elementy(QByteArrayView html);

    // Why a document file of these bytes (its first line included) is too
    // large to be read: more than kNajwiekszyDokument bytes or more than
    // kNajwiecejElementow places. Empty when it may be read. Wczytaj refuses
    // such a file and Zapisz never writes one.
    static QString PowodZaDuzego(QByteArrayView bajty);

    enum class Wynik {
        Ok,          // read and in our format
        BrakPliku,   // no such file: an empty, new document
        Nieczytelny  // the file exists but is not ours or is damaged: never overwrite it unasked
    };

    // Loads the file into `dokument` (cleared first). Only what the file
    // holds itself is kept: pictures embedded as "data:" addresses, at most
    // kNajwiekszyWymiar pixels wide and high as shown; any other picture
    // reference (a file, a path, an address) and background pictures are
    // dropped, and nothing outside the file is ever read. Tables nested
    // deeper than TabeleZagniezdzone::kNajwiecej become the text of their
    // cells; `tabeleSplaszczone` (if given) tells whether any did, so the
    // user can be told. A file with more than kNajwiecejElementow places
    // (Elementy) is Nieczytelny, its HTML unread. On Nieczytelny the
    // document is left empty and `blad` names the reason.
    static Wynik Wczytaj(const QString &sciezka, QTextDocument *dokument, QString *blad = nullptr,
                         bool *tabeleSplaszczone = nullptr);

    // Writes the document whole (temporary file renamed into place). A
    // document too large to be read back (PowodZaDuzego) is not written: the
    // file stays as it was and `blad` says why.
    static bool Zapisz(const QTextDocument &dokument, const QString &sciezka, QString *blad = nullptr);

    // The bytes Zapisz writes.
    static QByteArray Zawartosc(const QTextDocument &dokument);

    // Reads bytes that Zawartosc made (or that Wczytaj would read from a
    // file) into `dokument`; Ok or Nieczytelny.
    static Wynik WczytajZawartosc(const QByteArray &bajty, QTextDocument *dokument, QString *blad = nullptr,
                                  bool *tabeleSplaszczone = nullptr);

    // Registers the bytes of a picture file (JPEG, PNG, GIF, BMP, ...) as an
    // image resource of the document and returns the name to set in a
    // QTextImageFormat; the bytes are kept as they are. Empty when the bytes
    // are no picture.
    static QString DodajObraz(QTextDocument *dokument, const QByteArray &bajty);

    // The picture behind an image name of the document (a picture the
    // document holds or a "data:" address); null for any other name.
    static QImage Obraz(const QTextDocument &dokument, const QString &nazwa);

    // The bytes of a "data:" address (base64 or plain); empty for anything else.
    static QByteArray BajtyAdresuData(const QString &adres);

    // Inserts the whole of `zrodlo` at the cursor, its pictures included
    // (their resources are copied into the cursor's document).
    static void Wstaw(QTextCursor &kursor, const QTextDocument &zrodlo);

    // One picture of a document: its character position and its format (the
    // name of its picture, its display width and height).
    struct MiejsceObrazu
    {
        int Pozycja;
        QTextImageFormat Format;
    };

    // Every picture of the document in document order (tables included); a
    // picture that stands several times in a row is listed each time.
    static QList<MiejsceObrazu> Obrazy(const QTextDocument &dokument);

    // Gives the picture at `pozycja` the format `format`.
    static void UstawObraz(QTextDocument *dokument, int pozycja, const QTextImageFormat &format);

    // A copy of the whole document, its pictures included. (QTextDocument's
    // own clone leaves out the format of a first paragraph without text.)
    static std::unique_ptr<QTextDocument> Kopia(const QTextDocument &dokument);

    // The first line of every document file.
    static QByteArray Naglowek();
};
