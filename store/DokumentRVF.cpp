#include "store/DokumentRVF.h"

#include "store/Funkcjegeo.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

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

// The picture behind an image name as file bytes: kept bytes as they are, a
// picture held as pixels encoded as PNG (lossless, and the same pixels always
// give the same bytes). Empty when the document has no such picture.
QByteArray BajtyObrazu(const QTextDocument &dokument, const QString &nazwa)
{
    if (nazwa.startsWith(kData))
        return ZAdresuData(nazwa);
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
    dokument->setHtml(html);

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
