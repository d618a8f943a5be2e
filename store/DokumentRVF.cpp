#include "store/DokumentRVF.h"

#include "store/Funkcjegeo.h"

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
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// The first line of every document file: the format's name and version.
const QByteArray kNaglowek("<!-- Velmora RVF 1 -->\n");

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

QByteArray DokumentRVF::Naglowek()
{
    return kNaglowek;
}

DokumentRVF::Wynik DokumentRVF::Wczytaj(const QString &sciezka, QTextDocument *dokument, QString *blad)
{
    dokument->clear();
    QFile plik(sciezka);
    if (!plik.exists())
        return Wynik::BrakPliku;
    if (!plik.open(QIODevice::ReadOnly)) {
        Blad(blad, plik.errorString());
        return Wynik::Nieczytelny;
    }
    return WczytajZawartosc(plik.readAll(), dokument, blad);
}

DokumentRVF::Wynik DokumentRVF::WczytajZawartosc(const QByteArray &bajty, QTextDocument *dokument, QString *blad)
{
    dokument->clear();
    if (!bajty.startsWith(kNaglowek)) {
        Blad(blad, QStringLiteral("nieznany format pliku"));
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
        czysty.setHtml(html);
        TylkoWlasneObrazy(&czysty);
        dokument->setHtml(czysty.toHtml());
    }

    // The HTML reader marks "left" and "right" alignment as absolute; the
    // editor sets and compares them plain. Our documents are left-to-right.
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        QTextBlockFormat format = blok.blockFormat();
        if (!(format.alignment() & Qt::AlignAbsolute))
            continue;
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
    std::unique_ptr<QTextDocument> kopia(dokument.clone());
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
    // Written once and read back, the HTML takes its settled form (QTextDocument
    // spells some properties out only after reading them), so a document
    // loaded and saved again gives the same bytes.
    QTextDocument ustalony;
    ustalony.setDefaultFont(dokument.defaultFont());
    ustalony.setHtml(kopia->toHtml());
    return kNaglowek + ustalony.toHtml().toUtf8();
}

bool DokumentRVF::Zapisz(const QTextDocument &dokument, const QString &sciezka, QString *blad)
{
    return ZapiszPlikAtomowo(sciezka, Zawartosc(dokument), blad);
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
