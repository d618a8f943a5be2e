#include "store/DokumentRVF.h"

#include "store/Funkcjegeo.h"
#include "store/TabeleZagniezdzone.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// The first line of every document file: the format's name and version.
const QByteArray kNaglowek("<!-- Velmora RVF 1 -->\n");

// At most so many writes and reads settle the HTML of a document.
constexpr int kObiegiUstalania = 4;

// Names under which the loader registers the pictures of a document.
const QLatin1String kSchematObrazu("velmora-obraz:");
const QLatin1String kData("data:");

// The picture format of the bytes ("jpeg", "png", ...); empty when they are
// no picture.
QByteArray FormatObrazu(const QByteArray &bajty)
{
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor);
    if (!czytnik.canRead())
        return {};
    return czytnik.format();
}

// The bytes of a "data:" address (base64 or plain); empty for anything else.
QByteArray ZAdresuData(const QString &adres)
{
    if (!adres.startsWith(kData))
        return {};
    const qsizetype przecinek = adres.indexOf(u',');
    if (przecinek < 0)
        return {};
    const QString opis = adres.mid(kData.size(), przecinek - kData.size());
    const QByteArray dane = adres.mid(przecinek + 1).toLatin1();
    if (opis.endsWith(QLatin1String(";base64"))) {
        const auto wynik = QByteArray::fromBase64Encoding(dane, QByteArray::AbortOnBase64DecodingErrors);
        return wynik ? *wynik : QByteArray();
    }
    return QByteArray::fromPercentEncoding(dane);
}

QString AdresData(const QByteArray &bajty, const QByteArray &format)
{
    return QStringLiteral("data:image/") + QString::fromLatin1(format) + QStringLiteral(";base64,")
        + QString::fromLatin1(bajty.toBase64());
}

// True when QTextDocument, asked for the picture `nazwa` that it does not
// hold, would find a file of this computer for it.
bool NazwaPlikuNaDysku(const QString &nazwa)
{
    const QUrl adres(nazwa);
    if (adres.isRelative())
        return QFileInfo::exists(nazwa) || QFileInfo::exists(adres.path());
    return adres.isLocalFile() && QFileInfo::exists(adres.toLocalFile());
}

// The picture behind an image name as file bytes: kept bytes as they are, a
// picture held as pixels encoded as PNG (lossless, and the same pixels always
// give the same bytes). Empty when the document has no such picture.
QByteArray BajtyObrazu(const QTextDocument &dokument, const QString &nazwa)
{
    if (nazwa.startsWith(kData))
        return ZAdresuData(nazwa);
    // Only pictures the document holds itself: QTextDocument would read a
    // name that is a path or a "file:" address from the disk, so such a name
    // is only looked up where no file answers to it.
    if (!nazwa.startsWith(kSchematObrazu) && NazwaPlikuNaDysku(nazwa))
        return {};
    const QVariant zasob = dokument.resource(QTextDocument::ImageResource, QUrl(nazwa));
    QImage obraz;
    switch (zasob.typeId()) {
    case QMetaType::QByteArray:
        return zasob.toByteArray();
    case QMetaType::QImage:
        obraz = zasob.value<QImage>();
        break;
    case QMetaType::QPixmap:
        obraz = zasob.value<QPixmap>().toImage();
        break;
    default:
        return {};
    }
    if (obraz.isNull())
        return {};
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "png"))
        return {};
    return bajty;
}

// The default font that QTextDocument wrote into the style of <body>.
QFont FontDomyslny(const QString &html, QFont font)
{
    static const QRegularExpression body(QStringLiteral("<body style=\"([^\"]*)\""));
    static const QRegularExpression rodzina(QStringLiteral("font-family:'([^']*)'"));
    static const QRegularExpression rozmiar(QStringLiteral("font-size:([0-9.]+)(pt|px)"));
    static const QRegularExpression waga(QStringLiteral("font-weight:([0-9]+)"));
    const QString styl = body.match(html).captured(1);
    if (styl.isEmpty())
        return font;
    if (const auto m = rodzina.match(styl); m.hasMatch())
        font.setFamilies(m.captured(1).split(QLatin1String("','")));
    if (const auto m = rozmiar.match(styl); m.hasMatch()) {
        if (m.captured(2) == QLatin1String("pt"))
            font.setPointSizeF(m.captured(1).toDouble());
        else
            font.setPixelSize(m.captured(1).toInt());
    }
    if (const auto m = waga.match(styl); m.hasMatch())
        font.setWeight(QFont::Weight(qBound(1, m.captured(1).toInt(), 1000)));
    font.setItalic(styl.contains(QLatin1String("font-style:italic")));
    return font;
}

// A document that reads nothing from outside: QTextDocument would load
// pictures and style sheets named by a file path or a "file:" address from
// the disk. It serves "data:" addresses only.
class DokumentBezPlikow : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int typ, const QUrl &nazwa) override
    {
        if (nazwa.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
            return QTextDocument::loadResource(typ, nazwa);
        return QVariant(QByteArray());
    }
};

// One display size (width or height) as the document may keep it: at most
// the picture dialog's limit; zero, negative or no number means "the
// picture's own" (no property).
void OgraniczWymiar(QTextImageFormat &format, QTextFormat::Property wlasciwosc)
{
    if (!format.hasProperty(wlasciwosc))
        return;
    const qreal wartosc = format.doubleProperty(wlasciwosc);
    if (!(wartosc > 0))
        format.clearProperty(wlasciwosc);
    else if (wartosc > DokumentRVF::kNajwiekszyWymiar)
        format.setProperty(wlasciwosc, qreal(DokumentRVF::kNajwiekszyWymiar));
}

// Leaves in the document only what it holds itself: pictures embedded as
// "data:" addresses (that really are pictures) at a bounded display size;
// every other picture is removed and background pictures are dropped.
// Changes are collected first and made afterwards, from the end.
void TylkoWlasneObrazy(QTextDocument *dokument)
{
    QList<int> doUsuniecia;
    QList<DokumentRVF::MiejsceObrazu> doZmiany;
    for (const DokumentRVF::MiejsceObrazu &miejsce : DokumentRVF::Obrazy(*dokument)) {
        const QString nazwa = miejsce.Format.name();
        if (!nazwa.startsWith(kData) || FormatObrazu(ZAdresuData(nazwa)).isEmpty()) {
            doUsuniecia.append(miejsce.Pozycja);
            continue;
        }
        QTextImageFormat format = miejsce.Format;
        OgraniczWymiar(format, QTextFormat::ImageWidth);
        OgraniczWymiar(format, QTextFormat::ImageHeight);
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        if (format != miejsce.Format)
            doZmiany.append({miejsce.Pozycja, format});
    }

    // Background pictures of blocks, text, frames and table cells.
    struct Tlo
    {
        int Od, Do;
        QTextCharFormat Znaki;
    };
    QList<Tlo> znaki;
    QList<QTextBlock> bloki;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        if (blok.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            bloki.append(blok);
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (fragment.isValid() && !format.isImageFormat()
                && format.hasProperty(QTextFormat::BackgroundImageUrl)) {
                format.clearProperty(QTextFormat::BackgroundImageUrl);
                znaki.append({fragment.position(), fragment.position() + fragment.length(), format});
            }
        }
    }
    QList<QTextFrame *> ramki{dokument->rootFrame()};
    for (qsizetype i = 0; i < ramki.size(); ++i)
        for (QTextFrame *dziecko : ramki.at(i)->childFrames())
            ramki.append(dziecko);

    for (const DokumentRVF::MiejsceObrazu &miejsce : doZmiany)
        DokumentRVF::UstawObraz(dokument, miejsce.Pozycja, miejsce.Format);
    for (const Tlo &t : znaki) {
        QTextCursor kursor(dokument);
        kursor.setPosition(t.Od);
        kursor.setPosition(t.Do, QTextCursor::KeepAnchor);
        kursor.setCharFormat(t.Znaki);
    }
    for (const QTextBlock &blok : bloki) {
        QTextBlockFormat format = blok.blockFormat();
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        QTextCursor(blok).setBlockFormat(format);
    }
    for (QTextFrame *ramka : ramki) {
        QTextFrameFormat format = ramka->frameFormat();
        if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
            format.clearProperty(QTextFormat::BackgroundImageUrl);
            ramka->setFrameFormat(format);
        }
        if (auto *tabela = qobject_cast<QTextTable *>(ramka)) {
            for (int w = 0; w < tabela->rows(); ++w)
                for (int k = 0; k < tabela->columns(); ++k) {
                    QTextTableCell komorka = tabela->cellAt(w, k);
                    QTextCharFormat formatKomorki = komorka.format();
                    if (komorka.row() != w || komorka.column() != k
                        || !formatKomorki.hasProperty(QTextFormat::BackgroundImageUrl))
                        continue;
                    formatKomorki.clearProperty(QTextFormat::BackgroundImageUrl);
                    komorka.setFormat(formatKomorki);
                }
        }
    }
    std::sort(doUsuniecia.begin(), doUsuniecia.end());
    for (auto it = doUsuniecia.crbegin(); it != doUsuniecia.crend(); ++it) {
        QTextCursor znak(dokument);
        znak.setPosition(*it);
        znak.setPosition(*it + 1, QTextCursor::KeepAnchor);
        znak.removeSelectedText();
    }
}

// Every frame of the document (tables and text frames) in the order its
// HTML names them: the root frame first when it is written as a frame of
// its own, then each frame before the frames inside it.
void ZbierzRamki(QTextFrame *ramka, QList<QTextFrame *> *ramki)
{
    for (QTextFrame *dziecko : ramka->childFrames()) {
        // (A picture is held by a frame object too, which stands in no text.)
        if (ramka->document()->characterAt(dziecko->firstPosition() - 1) != QChar(0xFDD0))
            continue;
        ramki->append(dziecko);
        ZbierzRamki(dziecko, ramki);
    }
}

// Reads HTML that QTextDocument wrote back into `dokument`, table margins as
// they were written. The HTML reader adds 40 pixels to the left margin of a
// table (or text frame) for every list still open around it, and the writer
// puts a table that stands between two items of one list inside that list:
// each load and save would move such a table further right. The margin
// written in each <table> tag is the one the table had.
void CzytajHtml(QTextDocument *dokument, const QString &html)
{
    dokument->setHtml(html);
    static const QRegularExpression znacznik(QStringLiteral("<table\\b[^>]*>"));
    static const QRegularExpression lewy(QStringLiteral("[\\s;\"]margin-left:(-?[0-9.]+)px"));
    QList<qreal> marginesy;
    bool korzen = false;
    for (auto it = znacznik.globalMatch(html); it.hasNext();) {
        const QString tekst = it.next().captured();
        if (marginesy.isEmpty() && tekst.contains(QLatin1String("-qt-table-type: root")))
            korzen = true;
        const auto m = lewy.match(tekst);
        marginesy.append(m.hasMatch() ? m.captured(1).toDouble() : 0.0);
    }
    QList<QTextFrame *> ramki;
    if (korzen)
        ramki.append(dokument->rootFrame());
    ZbierzRamki(dokument->rootFrame(), &ramki);
    // Anything unexpected (a tag the reader skipped): leave it as read.
    if (ramki.size() != marginesy.size())
        return;
    for (qsizetype i = 0; i < ramki.size(); ++i) {
        QTextFrameFormat format = ramki.at(i)->frameFormat();
        const qreal zapisany = marginesy.at(i);
        if (qFuzzyCompare(format.leftMargin() + 1, zapisany + 1))
            continue;
        format.setLeftMargin(zapisany);
        // As the reader sets it for a table outside any list: one margin
        // for all four sides when they are equal.
        if (qFuzzyCompare(zapisany, format.rightMargin()) && qFuzzyCompare(zapisany, format.topMargin())
            && qFuzzyCompare(zapisany, format.bottomMargin()))
            format.setProperty(QTextFormat::FrameMargin, zapisany);
        else
            format.clearProperty(QTextFormat::FrameMargin);
        ramki.at(i)->setFrameFormat(format);
    }
}

// A list must not cross a place where the HTML writer would nest other tags
// between its items: the reader would then join and split lists otherwise.
// So a list is cut (the rest becomes a new list with the same look) where
// its next item stands in another place than the one before it (a table's
// cell, outside the table, another cell), and where, since its item before,
// an item of another list stood in another place. An empty paragraph just
// after the start or end of a table or cell is not written at all (nor its
// list's tags): it leaves its list. Blocks are collected first and changed
// afterwards.
void ListyWJednymMiejscu(QTextDocument *dokument)
{
    // The place of a block: its frame, and within a table its cell.
    using Miejsce = std::pair<QTextFrame *, int>;
    const auto miejsce = [](const QTextBlock &blok) {
        const QTextCursor kursor(blok);
        QTextFrame *ramka = kursor.currentFrame();
        const auto *tabela = qobject_cast<QTextTable *>(ramka);
        return Miejsce(ramka, tabela ? tabela->cellAt(kursor).firstPosition() : -1);
    };
    struct Stan
    {
        Miejsce Tutaj;
        int Odcinek = 0;
        bool Przecieta = false;
    };
    QHash<QTextList *, Stan> stany;
    QList<std::tuple<QTextList *, int, QTextBlock>> przeniesc;
    QList<QTextBlock> pominiete;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        QTextList *lista = blok.textList();
        if (!lista)
            continue;
        if (blok.length() == 1 && blok.position() > 0) {
            const QChar przed = dokument->characterAt(blok.position() - 1);
            if (przed == QChar(0xFDD0) || przed == QChar(0xFDD1)) {
                pominiete.append(blok);
                continue;
            }
        }
        const Miejsce tutaj = miejsce(blok);
        auto it = stany.find(lista);
        if (it == stany.end()) {
            it = stany.insert(lista, Stan{tutaj});
        } else if (it->Tutaj != tutaj || it->Przecieta) {
            ++it->Odcinek;
            it->Tutaj = tutaj;
            it->Przecieta = false;
        }
        if (it->Odcinek > 0)
            przeniesc.append({lista, it->Odcinek, blok});

        for (auto inna = stany.begin(); inna != stany.end(); ++inna) {
            if (inna.key() != lista && inna->Tutaj != tutaj)
                inna->Przecieta = true;
        }
    }
    for (const QTextBlock &blok : std::as_const(pominiete))
        blok.textList()->remove(blok);
    QHash<std::pair<QTextList *, int>, QTextList *> nowe;
    for (const auto &[lista, odcinek, blok] : std::as_const(przeniesc)) {
        QTextList *&nowa = nowe[{lista, odcinek}];
        if (nowa)
            nowa->add(blok);
        else
            nowa = QTextCursor(blok).createList(lista->format());
    }
}

void Blad(QString *blad, const QString &tekst)
{
    if (blad)
        *blad = tekst;
}

}  // namespace

QList<DokumentRVF::MiejsceObrazu> DokumentRVF::Obrazy(const QTextDocument &dokument)
{
    QList<MiejsceObrazu> obrazy;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            for (int i = 0; i < fragment.length(); ++i)
                obrazy.append({fragment.position() + i, fragment.charFormat().toImageFormat()});
        }
    }
    return obrazy;
}

void DokumentRVF::UstawObraz(QTextDocument *dokument, int pozycja, const QTextImageFormat &format)
{
    QTextCursor kursor(dokument);
    kursor.setPosition(pozycja);
    kursor.setPosition(pozycja + 1, QTextCursor::KeepAnchor);
    kursor.setCharFormat(format);
}

std::unique_ptr<QTextDocument> DokumentRVF::Kopia(const QTextDocument &dokument)
{
    std::unique_ptr<QTextDocument> kopia;
    if (dokument.isEmpty()) {
        // QTextDocument::clone gives an empty document's paragraph its format
        // as it is, with the number of a list of the other document: a crash.
        kopia = std::make_unique<QTextDocument>();
        kopia->setDefaultFont(dokument.defaultFont());
        kopia->setDefaultTextOption(dokument.defaultTextOption());
        kopia->rootFrame()->setFrameFormat(dokument.rootFrame()->frameFormat());
    } else {
        kopia.reset(dokument.clone());
    }
    // The first paragraph's format and list, which clone leaves out when the
    // paragraph holds no text.
    const QTextBlock pierwszy = dokument.begin();
    QTextCursor poczatek(kopia.get());
    QTextBlockFormat format = pierwszy.blockFormat();
    format.clearProperty(QTextFormat::ObjectIndex);
    QTextBlockFormat obecny = poczatek.blockFormat();
    obecny.clearProperty(QTextFormat::ObjectIndex);
    if (obecny != format) {
        if (const QTextList *lista = poczatek.block().textList())
            format.setObjectIndex(lista->objectIndex());
        poczatek.setBlockFormat(format);
    }
    QTextCharFormat znaki = pierwszy.charFormat();
    znaki.clearProperty(QTextFormat::ObjectIndex);
    if (poczatek.blockCharFormat() != znaki)
        poczatek.setBlockCharFormat(znaki);
    if (const QTextList *lista = pierwszy.textList(); lista && !poczatek.block().textList()) {
        // The list goes on in the copy with its next item, if it has one.
        QTextList *dalej = lista->count() > 1
            ? kopia->findBlockByNumber(lista->item(1).blockNumber()).textList()
            : nullptr;
        if (dalej)
            dalej->add(poczatek.block());
        else
            poczatek.createList(lista->format());
    }
    return kopia;
}

qsizetype DokumentRVF::Elementy(QByteArrayView html)
{
    qsizetype ile = 0;
    for (const char z : html)
        ile += z == '<' || z == '\n' || z == '&';
    return ile + html.count("\xE2\x80\xA9");  // U+2029 in UTF-8
}

QString DokumentRVF::PowodZaDuzego(QByteArrayView bajty)
{
    if (bajty.size() > kNajwiekszyDokument)
        return QStringLiteral("plik jest za duży (ponad %1 MB)").arg(kNajwiekszyDokument >> 20);
    if (Elementy(bajty.startsWith(kNaglowek) ? bajty.sliced(kNaglowek.size()) : bajty) > kNajwiecejElementow)
        return QStringLiteral("dokument ma za dużo akapitów, komórek i znaczników (ponad %1)").arg(kNajwiecejElementow);
    return QString();
}

QByteArray DokumentRVF::Naglowek()
{
    return kNaglowek;
}

DokumentRVF::Wynik DokumentRVF::Wczytaj(const QString &sciezka, QTextDocument *dokument, QString *blad,
                                        bool *tabeleSplaszczone)
{
    if (tabeleSplaszczone)
        *tabeleSplaszczone = false;
    dokument->clear();
    // A document is read only from its own file, never through a link.
    const QString dowiazanie = PowodDowiazaniaPliku(sciezka);
    if (!dowiazanie.isEmpty()) {
        Blad(blad, dowiazanie);
        return Wynik::Nieczytelny;
    }
    // Never a named pipe or a device, never a file larger than any document;
    // the file opened is the one judged, with no link followed.
    QFile plik;
    bool brak = false;
    const QString powod = OtworzDoOdczytu(plik, sciezka, {kNajwiekszyDokument, QFileInfo(sciezka).path()}, &brak);
    if (brak)
        return Wynik::BrakPliku;
    if (!powod.isEmpty()) {
        Blad(blad, powod);
        return Wynik::Nieczytelny;
    }
    // The first line tells whether this is a document at all: of anything
    // else no more is read.
    if (plik.read(kNaglowek.size()) != kNaglowek) {
        Blad(blad, plik.error() != QFileDevice::NoError ? plik.errorString() : QStringLiteral("nieznany format pliku"));
        return Wynik::Nieczytelny;
    }
    QByteArray bajty;
    if (plik.seek(0))
        bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        Blad(blad, plik.errorString());
        return Wynik::Nieczytelny;
    }
    return WczytajZawartosc(bajty, dokument, blad, tabeleSplaszczone);
}

DokumentRVF::Wynik DokumentRVF::WczytajZawartosc(const QByteArray &bajty, QTextDocument *dokument, QString *blad,
                                                 bool *tabeleSplaszczone)
{
    if (tabeleSplaszczone)
        *tabeleSplaszczone = false;
    dokument->clear();
    if (!bajty.startsWith(kNaglowek)) {
        Blad(blad, QStringLiteral("nieznany format pliku"));
        return Wynik::Nieczytelny;
    }
    // Counted in the bytes before anything reads them: too many pieces
    // would take gigabytes and minutes to read.
    if (const QString powod = PowodZaDuzego(bajty); !powod.isEmpty()) {
        Blad(blad, powod);
        return Wynik::Nieczytelny;
    }
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString html = dekoder.decode(QByteArrayView(bajty).sliced(kNaglowek.size()));
    // Every document we write ends with its closing tag: anything else was
    // cut short or changed by something else.
    if (dekoder.hasError() || !html.trimmed().endsWith(QLatin1String("</html>"))) {
        Blad(blad, QStringLiteral("plik jest uszkodzony"));
        return Wynik::Nieczytelny;
    }
    // Reading is no edit: nothing of it may be undone afterwards.
    const bool cofanie = dokument->isUndoRedoEnabled();
    dokument->setUndoRedoEnabled(false);
    // The document keeps the default font it was written with, so that text
    // without a font of its own looks and saves the same on every machine.
    dokument->setDefaultFont(FontDomyslny(html, dokument->defaultFont()));
    // Read first where nothing can reach the disk, and keep only what the
    // file holds itself; only then into the caller's document, which may
    // be shown (and so load every picture it names).
    {
        DokumentBezPlikow czysty;
        czysty.setDefaultFont(dokument->defaultFont());
        // Tables nested too deep become text before anything lays them out.
        bool przycieto = false;
        const QString czytany = TabeleZagniezdzone::Przytnij(html, &przycieto);
        CzytajHtml(&czysty, czytany);
        const bool splaszczono = TabeleZagniezdzone::Splaszcz(&czysty);
        if (tabeleSplaszczone)
            *tabeleSplaszczone = przycieto || splaszczono;
        TylkoWlasneObrazy(&czysty);
        CzytajHtml(dokument, czysty.toHtml());
    }

    // The HTML reader marks "left" and "right" alignment as absolute; the
    // editor sets and compares them plain. Our documents are left-to-right.
    // (The paragraphs first, then the changes.)
    QList<QTextBlock> bezwzgledne;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        if (blok.blockFormat().alignment() & Qt::AlignAbsolute)
            bezwzgledne.append(blok);
    }
    for (const QTextBlock &blok : std::as_const(bezwzgledne)) {
        QTextBlockFormat format = blok.blockFormat();
        format.setAlignment(format.alignment() & ~Qt::AlignAbsolute);
        QTextCursor(blok).setBlockFormat(format);
    }

    // Embedded pictures become resources of the document under short names.
    const QList<MiejsceObrazu> obrazy = Obrazy(*dokument);
    for (const MiejsceObrazu &miejsce : obrazy) {
        if (!miejsce.Format.name().startsWith(kData))
            continue;
        const QString nazwa = DodajObraz(dokument, ZAdresuData(miejsce.Format.name()));
        if (nazwa.isEmpty())
            continue;
        QTextImageFormat format = miejsce.Format;
        format.setName(nazwa);
        UstawObraz(dokument, miejsce.Pozycja, format);
    }
    dokument->setUndoRedoEnabled(cofanie);
    dokument->setModified(false);
    return Wynik::Ok;
}

QByteArray DokumentRVF::Zawartosc(const QTextDocument &dokument)
{
    // The copy carries every picture inside it as a "data:" address.
    const std::unique_ptr<QTextDocument> kopia = Kopia(dokument);
    QHash<QString, QString> adresy;
    const QList<MiejsceObrazu> obrazy = Obrazy(*kopia);
    for (const MiejsceObrazu &miejsce : obrazy) {
        const QString nazwa = miejsce.Format.name();
        if (nazwa.startsWith(kData))
            continue;
        auto it = adresy.find(nazwa);
        if (it == adresy.end()) {
            const QByteArray bajty = BajtyObrazu(dokument, nazwa);
            const QByteArray format = FormatObrazu(bajty);
            // A picture that cannot be found keeps its name: nothing is lost.
            it = adresy.insert(nazwa, format.isEmpty() ? nazwa : AdresData(bajty, format));
        }
        if (*it == nazwa)
            continue;
        QTextImageFormat format = miejsce.Format;
        format.setName(*it);
        UstawObraz(kopia.get(), miejsce.Pozycja, format);
    }
    ListyWJednymMiejscu(kopia.get());
    // Written and read back until it no longer changes, the HTML takes its
    // settled form (QTextDocument spells some properties out only after
    // reading them, and moves some of a paragraph's formats to its text),
    // so a document loaded and saved again gives the same bytes.
    QString html = kopia->toHtml();
    for (int obieg = 0; obieg < kObiegiUstalania; ++obieg) {
        QTextDocument ustalony;
        ustalony.setDefaultFont(dokument.defaultFont());
        CzytajHtml(&ustalony, html);
        QString nastepny = ustalony.toHtml();
        if (nastepny == html)
            break;
        html = std::move(nastepny);
    }
    return kNaglowek + html.toUtf8();
}

bool DokumentRVF::Zapisz(const QTextDocument &dokument, const QString &sciezka, QString *blad)
{
    // Nor written through one (the atomic write would replace its target).
    const QString dowiazanie = PowodDowiazaniaPliku(sciezka);
    if (!dowiazanie.isEmpty()) {
        Blad(blad, dowiazanie);
        return false;
    }
    // A document that could not be read back is not written: the file
    // keeps what it held, and the editor keeps the text to be shortened.
    const QByteArray bajty = Zawartosc(dokument);
    if (const QString powod = PowodZaDuzego(bajty); !powod.isEmpty()) {
        Blad(blad, powod + QStringLiteral(": nie dałoby się go potem otworzyć; podziel go na mniejsze części"));
        return false;
    }
    return ZapiszPlikAtomowo(sciezka, bajty, blad);
}

QString DokumentRVF::DodajObraz(QTextDocument *dokument, const QByteArray &bajty)
{
    const QByteArray format = FormatObrazu(bajty);
    if (format.isEmpty())
        return {};
    // Named by content: the same picture always gets the same name.
    const QString nazwa = kSchematObrazu
        + QString::fromLatin1(QCryptographicHash::hash(bajty, QCryptographicHash::Sha1).toHex().left(24))
        + u'.' + QString::fromLatin1(format);
    dokument->addResource(QTextDocument::ImageResource, QUrl(nazwa), bajty);
    return nazwa;
}

QByteArray DokumentRVF::BajtyAdresuData(const QString &adres)
{
    return ZAdresuData(adres);
}

QImage DokumentRVF::Obraz(const QTextDocument &dokument, const QString &nazwa)
{
    return QImage::fromData(BajtyObrazu(dokument, nazwa));
}

void DokumentRVF::Wstaw(QTextCursor &kursor, const QTextDocument &zrodlo)
{
    QTextDocument *cel = kursor.document();
    if (!cel)
        return;
    for (const MiejsceObrazu &miejsce : Obrazy(zrodlo)) {
        const QString nazwa = miejsce.Format.name();
        if (nazwa.startsWith(kData))
            continue;
        const QByteArray bajty = BajtyObrazu(zrodlo, nazwa);
        if (!bajty.isEmpty())
            cel->addResource(QTextDocument::ImageResource, QUrl(nazwa), bajty);
    }
    kursor.insertFragment(QTextDocumentFragment(&zrodlo));
}
