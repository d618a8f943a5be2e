#pragma once
// The page producer: fills the tags of a page template. A tag is "<#" + name
// + ">", the name being any run of characters other than blanks, "<" and ">".
// Every tag is handed to the handler in the order of the text and replaced by
// its answer; names are compared by the handler, exactly. A handler that does
// not know a name answers an empty text, so unknown tags disappear. Answers
// are put in as they are and never searched for tags again. The work is
// linear in the length of the template.
//
// A page may be produced as one text, or written piece by piece into an
// output (WyjscieStrony): a large page goes straight into its files in UTF-8
// (WyjsciePlikow) and is never held whole in memory.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Answers one tag by its name (without "<#" and ">").
using ObslugaZnacznika = std::function<QString(const QString &nazwa)>;

// The template with every tag replaced by the handler's answer. A handler
// that is empty counts as one that knows no tag.
QString RozwinSzablon(const QString &szablon, const ObslugaZnacznika &obsluga);

// Where a page goes while it is produced: its text, piece after piece.
class WyjscieStrony
{
public:
    virtual ~WyjscieStrony() = default;
    virtual void Dopisz(QStringView tekst) = 0;
};

// Answers one tag by writing its answer into the page.
using ObslugaZnacznikaWyjscia = std::function<void(const QString &nazwa, WyjscieStrony &wyjscie)>;

// The same expansion written into `wyjscie`: the template's text as it
// stands and each tag's answer in its place. An empty handler knows no tag.
void RozwinSzablon(QStringView szablon, WyjscieStrony &wyjscie, const ObslugaZnacznikaWyjscia &obsluga);

// A page collected as one text.
class WyjscieTekstu : public WyjscieStrony
{
public:
    void Dopisz(QStringView tekst) override { Tekst.append(tekst); }
    QString Tekst;
};

// Appends `tekst` to `cel` in UTF-8 exactly as QString::toUtf8() encodes
// it (a surrogate without its pair becomes "?").
void DopiszUtf8(QByteArray &cel, QStringView tekst);

// A page written in UTF-8 (no byte-order mark) into one or more files while
// it is produced: the text is encoded into one buffer, which goes to every
// file whenever it fills, so the page is never held whole. Each file is
// written as ZapiszPlikAtomowo writes (store/Funkcjegeo.h) and replaced only
// by Zatwierdz; until then, and after Anuluj, every file stays as it was.
class WyjsciePlikow : public WyjscieStrony
{
public:
    explicit WyjsciePlikow(const QStringList &sciezki);
    ~WyjsciePlikow() override;

    void Dopisz(QStringView tekst) override;
    // Replaces every file by the page: for each file, in the order given,
    // an empty text when it was written, else the reason it was not.
    QStringList Zatwierdz();
    // Drops the page; the files stay as they were.
    void Anuluj();

private:
    void Wyslij();

    struct Pliki;
    std::unique_ptr<Pliki> FPliki;
    QByteArray FBufor;
    char16_t FPolowaPary = 0;  // a high surrogate whose pair may come with the next piece
};
