#include "editor/RichViewEdit.h"

#include "editor/PobieranieObrazu.h"
#include "editor/ZmianaTabeli.h"
#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/Kodowanie.h"
#include "store/Komunikaty.h"
#include "store/Odsylacze.h"
#include "store/Powloka.h"
#include "store/TabeleZagniezdzone.h"
#include "store/XMLModule_Zdjecia.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A word typed in the text that becomes a link: an address that the one rule
// of addresses (store/Odsylacze) links, with more than its scheme ("http://"
// or "mailto:" alone stays a word). A bare host name ("x.pl") stays a word
// too: in a sentence typed without a blank after its full stop
// ("koniec.To") it is none.
bool JestAdresem(const QString &slowo)
{
    static const QRegularExpression samSchemat(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:/*$"));
    const AdresOdsylacza adres = RozpoznajOdsylacz(slowo);
    return adres.Rodzaj == RodzajOdsylacza::Sieciowy && !adres.SamHost && !samSchemat.match(slowo).hasMatch();
}

// Every table of the frame and of the frames inside it.
void ZbierzTabele(QTextFrame *ramka, QList<QTextTable *> *tabele)
{
    // Walks depth first, so a nested table is listed right after the frames that hold it.
    for (QTextFrame *dziecko : ramka->childFrames()) {
        if (auto *tabela = qobject_cast<QTextTable *>(dziecko))
            tabele->append(tabela);
        ZbierzTabele(dziecko, tabele);
    }
}

// The bytes of a "data:" address; empty for anything else.
// A text file's contents: UTF-8 when it is valid UTF-8, else code page 1250.
QString TekstPliku(const QByteArray &bajty)
{
    // A stateless decoder lets hasError reflect only these bytes. A single invalid UTF-8 sequence
    // anywhere sends the whole file to the code-page reader.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8.decode(bajty);
    return utf8.hasError() ? Kodowanie::ZCp1250(bajty) : tekst;
}

}  // namespace

TRichViewEdit::TRichViewEdit(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RichViewEdit1"));
    setMouseTracking(true);
    setAcceptRichText(true);
    setTabChangesFocus(false);
    // This is the font of any text that carries no font of its own.
    document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
}

// ---------------------------------------------------------------- pictures

bool TRichViewEdit::WstawObraz(const QByteArray &bajty, QString *powod)
{
    // A JPEG cut short or damaged would show half grey: refused like one
    // that is no picture.
    const QString uszkodzenie = BladDanychJPEG(bajty);
    // DodajObraz is asked only when the JPEG check found no damage; an empty name from either step
    // means the picture was refused.
    const QString nazwa = uszkodzenie.isEmpty() ? DokumentRVF::DodajObraz(document(), bajty) : QString();
    if (nazwa.isEmpty()) {
        if (powod)
            *powod = uszkodzenie.isEmpty() ? QStringLiteral("to nie jest obraz w formacie, który program czyta")
                                           : uszkodzenie;
        return false;
    }
    QTextImageFormat format;
    format.setName(nazwa);
    // Only the resource name goes into the text; the bytes stay in the document's resources under
    // that name.
    textCursor().insertImage(format);
    return true;
}

bool TRichViewEdit::WstawObraz(const QString &plik)
{
    // Judged by its size and header before a byte more of it is read.
    QFile zrodlo;
    // The file is opened with the size limit, and PowodOdmowyObrazu judges it by its header before
    // readAll reads the rest.
    QString powod = OtworzDoOdczytu(zrodlo, plik, {kNajwiekszyObraz});
    if (powod.isEmpty())
        powod = PowodOdmowyObrazu(zrodlo);
    if (powod.isEmpty() && WstawObraz(zrodlo.readAll(), &powod))
        return true;
    PokazKomunikat(QStringLiteral("Nie można wczytać obrazu: ") + plik + QStringLiteral(" (") + powod
                   + QStringLiteral(")"));
    return false;
}

QTextImageFormat TRichViewEdit::ObrazPrzyKursorze(QTextCursor *zaznaczenie) const
{
    const QTextCursor kursor = textCursor();
    const int poczatek = kursor.hasSelection() ? kursor.selectionStart() : kursor.position();
    // The character at the caret (or at the selection start) is tried first, then the one before
    // it. The bound keeps pozycja + 1 below characterCount, which counts the document's final
    // paragraph separator.
    for (int pozycja : {poczatek, poczatek - 1}) {
        if (pozycja < 0 || pozycja + 1 >= document()->characterCount())
            continue;
        QTextCursor znak(document());
        znak.setPosition(pozycja);
        znak.setPosition(pozycja + 1, QTextCursor::KeepAnchor);
        // A picture sits in the text as one object replacement character; other objects with that
        // character are passed over by the format test below.
        if (znak.selectedText() != QString(QChar::ObjectReplacementCharacter))
            continue;
        const QTextCharFormat format = znak.charFormat();
        if (format.isImageFormat()) {
            if (zaznaczenie)
                *zaznaczenie = znak;
            return format.toImageFormat();
        }
    }
    return {};
}

// Gives every picture of `dokument` (text about to be pasted) a picture of
// its own: pictures held as "data:" addresses become resources of the
// document; pictures on the web get a stand-in, and their fetches are listed
// in `pobrac` (address, stand-in name) to start once the text is in; any
// other reference (local files, relative names) is removed, since text from
// outside must not make us read files. True when nothing was removed.
bool TRichViewEdit::ZamienObrazy(QTextDocument *dokument, QList<std::pair<QUrl, QString>> *pobrac)
{
    // First every picture's own name, in document order ...
    QHash<QString, QString> nazwy;
    // DokumentRVF::Obrazy gives each picture's position and format in document order.
    const QList<DokumentRVF::MiejsceObrazu> obrazy = DokumentRVF::Obrazy(*dokument);
    for (const DokumentRVF::MiejsceObrazu &obraz : obrazy) {
        const QString zrodlo = obraz.Format.name();
        // A source used several times gets one resource or one fetch, and all of its places
        // receive the same name.
        if (nazwy.contains(zrodlo))
            continue;
        const QByteArray bajty = DokumentRVF::BajtyAdresuData(zrodlo);
        const QUrl adres(zrodlo);
        QString nazwa;
        if (!bajty.isEmpty()) {
            nazwa = DokumentRVF::DodajObraz(dokument, bajty);
        } else if (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https")) {
            nazwa = QStringLiteral("pobierany:%1").arg(++FLicznikPobieranych);
            dokument->addResource(QTextDocument::ImageResource, QUrl(nazwa), ZastepczyObraz());
            pobrac->append({adres, nazwa});
        }
        // An empty name is recorded too; it marks the places to remove in the second pass.
        nazwy.insert(zrodlo, nazwa);
    }
    // ... then set from the end, so removing one leaves the others' places.
    bool wszystkie = true;
    // Working from the end means that removing the character at 20 cannot shift a later-handled
    // place at 10.
    for (auto it = obrazy.crbegin(); it != obrazy.crend(); ++it) {
        const QString nazwa = nazwy.value(it->Format.name());
        if (nazwa.isEmpty()) {
            wszystkie = false;
            QTextCursor znak(dokument);
            znak.setPosition(it->Pozycja);
            znak.setPosition(it->Pozycja + 1, QTextCursor::KeepAnchor);
            znak.removeSelectedText();
            continue;
        }
        QTextImageFormat format = it->Format;
        format.setName(nazwa);
        DokumentRVF::UstawObraz(dokument, it->Pozycja, format);
    }
    return wszystkie;
}

QByteArray TRichViewEdit::ZastepczyObraz()
{
    static const QByteArray bajty = [] {
        QImage obraz(32, 24, QImage::Format_ARGB32);
        obraz.fill(QColor(236, 236, 236));
        QPainter p(&obraz);
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.drawRect(obraz.rect().adjusted(0, 0, -1, -1));
        p.end();
        QByteArray png;
        QBuffer bufor(&png);
        bufor.open(QIODevice::WriteOnly);
        obraz.save(&bufor, "PNG");
        return png;
    }();
    return bajty;
}

void TRichViewEdit::Pobierz(const QList<std::pair<QUrl, QString>> &pobrac)
{
    if (pobrac.isEmpty())
        return;
    // A single network manager is created on first need; it is owned by the editor and shared by
    // all fetches.
    if (!FSiec)
        FSiec = new QNetworkAccessManager(this);
    for (const auto &[adres, nazwa] : pobrac) {
        auto *pobieranie = new TPobieranieObrazu(FSiec, adres, LimitPobierania, this);
        FPobierane.append({pobieranie, nazwa});
        connect(pobieranie, &TPobieranieObrazu::Gotowe, this,
                [this, pobieranie, nazwa](const QByteArray &bajty, const QString &blad) {
                    ObrazPobrany(pobieranie, nazwa, bajty, blad);
                });
    }
    // FPobierane cannot be empty here, since the loop has just added to it; the status names the
    // oldest running fetch.
    Q_EMIT Pobieranie(FPobierane.first().first->Adres().toString());
}

QList<int> TRichViewEdit::MiejscaObrazu(const QTextDocument &dokument, const QString &nazwa)
{
    // The positions come out in document order, that is ascending, which UsunZnaki relies on.
    QList<int> miejsca;
    for (const DokumentRVF::MiejsceObrazu &obraz : DokumentRVF::Obrazy(dokument)) {
        if (obraz.Format.name() == nazwa)
            miejsca.append(obraz.Pozycja);
    }
    return miejsca;
}

// The positions must be ascending. Removing from the last backwards keeps the earlier ones valid,
// and the edit block makes all removals a single undo step.
void TRichViewEdit::UsunZnaki(QTextDocument *dokument, const QList<int> &miejsca)
{
    QTextCursor kursor(dokument);
    kursor.beginEditBlock();
    for (auto it = miejsca.crbegin(); it != miejsca.crend(); ++it) {
        kursor.setPosition(*it);
        kursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        kursor.removeSelectedText();
    }
    kursor.endEditBlock();
}

void TRichViewEdit::ObrazPobrany(TPobieranieObrazu *pobieranie, const QString &nazwa, const QByteArray &bajty,
                                 const QString &blad)
{
    const QString adres = pobieranie->Adres().toString();
    // The fetch is deleted later rather than at once because this runs from inside its own Gotowe
    // signal.
    FPobierane.removeIf([pobieranie](const auto &p) { return p.first == pobieranie; });
    pobieranie->deleteLater();
    // The stand-ins wherever they are now (the user went on typing meanwhile,
    // or undid the paste).
    const QList<int> miejsca = MiejscaObrazu(*document(), nazwa);
    if (!bajty.isEmpty()) {
        // The picture takes the stand-in's name: the text itself is not
        // changed, so undo and redo keep their steps.
        document()->addResource(QTextDocument::ImageResource, QUrl(nazwa), bajty);
        for (int miejsce : miejsca)
            document()->markContentsDirty(miejsce, 1);
        if (!miejsca.isEmpty())
            document()->setModified(true);
    } else {
        UsunZnaki(document(), miejsca);
    }
    if (!blad.isEmpty())
        FNieudane.append(adres + QStringLiteral(" (") + blad + u')');
    if (!FPobierane.isEmpty()) {
        Q_EMIT Pobieranie(FPobierane.first().first->Adres().toString());
        return;
    }
    Q_EMIT Pobieranie(QString());
    // When the last fetch ends, the status line names those that failed.
    if (!FNieudane.isEmpty())
        Q_EMIT Podpowiedz(QStringLiteral("Nie udało się pobrać obrazów: ")
                          + std::exchange(FNieudane, {}).join(QStringLiteral(", "))
                          + QStringLiteral("; wstawiono tekst bez nich."));
}

void TRichViewEdit::PrzerwijPobieranie()
{
    FNieudane.clear();
    const auto pobierane = std::exchange(FPobierane, {});
    for (const auto &[pobieranie, nazwa] : pobierane) {
        pobieranie->Przerwij();
        pobieranie->deleteLater();
    }
    if (!pobierane.isEmpty())
        Q_EMIT Pobieranie(QString());
}

std::unique_ptr<QTextDocument> TRichViewEdit::BezPobieranych() const
{
    if (FPobierane.isEmpty())
        return nullptr;
    std::unique_ptr<QTextDocument> kopia = DokumentRVF::Kopia(*document());
    QList<int> miejsca;
    for (const auto &[pobieranie, nazwa] : FPobierane)
        miejsca += MiejscaObrazu(*kopia, nazwa);
    // Positions from several names interleave, so they are sorted to meet UsunZnaki's need for
    // ascending order.
    std::sort(miejsca.begin(), miejsca.end());
    UsunZnaki(kopia.get(), miejsca);
    return kopia;
}

// ---------------------------------------------------------------- clipboard and drops

QList<TRichViewEdit::Rodzaj> TRichViewEdit::DostepneRodzaje(const QMimeData *dane)
{
    // The order of the kinds decides the automatic choice: local files, HTML, picture, web
    // addresses, plain text. Data carrying both HTML and a link is therefore pasted as HTML.
    QList<Rodzaj> rodzaje;
    if (!dane)
        return rodzaje;
    const QList<QUrl> adresy = dane->urls();
    // The data counts as files only when every address is local; any mix is offered as addresses
    // instead.
    const bool saPliki = !adresy.isEmpty()
        && std::all_of(adresy.cbegin(), adresy.cend(), [](const QUrl &u) { return u.isLocalFile(); });
    if (saPliki)
        rodzaje.append(Rodzaj::Pliki);
    if (dane->hasHtml())
        rodzaje.append(Rodzaj::HTML);
    if (dane->hasImage())
        rodzaje.append(Rodzaj::Obraz);
    if (!adresy.isEmpty() && !saPliki)
        rodzaje.append(Rodzaj::Adresy);
    if (dane->hasText())
        rodzaje.append(Rodzaj::Tekst);
    return rodzaje;
}

QString TRichViewEdit::NazwaRodzaju(Rodzaj rodzaj)
{
    switch (rodzaj) {
    case Rodzaj::Pliki:
        return QStringLiteral("Pliki");
    case Rodzaj::HTML:
        return QStringLiteral("Tekst sformatowany (HTML)");
    case Rodzaj::Obraz:
        return QStringLiteral("Obraz");
    case Rodzaj::Adresy:
        return QStringLiteral("Odsyłacz");
    case Rodzaj::Tekst:
        return QStringLiteral("Tekst niesformatowany");
    case Rodzaj::Automatycznie:
        break;
    }
    return QString();
}

bool TRichViewEdit::WstawDane(const QMimeData *dane, Rodzaj rodzaj)
{
    const QList<Rodzaj> rodzaje = DostepneRodzaje(dane);
    // Automatycznie takes the first kind offered; a kind the caller names that the data does not
    // carry gives false.
    if (rodzaj == Rodzaj::Automatycznie && !rodzaje.isEmpty())
        rodzaj = rodzaje.first();
    if (!rodzaje.contains(rodzaj))
        return false;
    switch (rodzaj) {
    case Rodzaj::Pliki:
        return WstawPliki(dane->urls());
    case Rodzaj::HTML:
        return WstawHTML(dane->html());
    case Rodzaj::Obraz:
        // The raw bytes of the listed types are tried in order, and the first one accepted is
        // inserted.
        for (const char *typ : {"image/png", "image/jpeg", "image/gif"}) {
            const QByteArray bajty = dane->data(QString::fromLatin1(typ));
            if (!bajty.isEmpty() && WstawObraz(bajty))
                return true;
        }
        {
            QByteArray bajty;
            QBuffer bufor(&bajty);
            bufor.open(QIODevice::WriteOnly);
            // Otherwise the platform's image is encoded as PNG, which fails for a null image.
            return qvariant_cast<QImage>(dane->imageData()).save(&bufor, "png") && WstawObraz(bajty);
        }
    case Rodzaj::Adresy:
        return WstawAdresy(dane->urls());
    case Rodzaj::Tekst:
        // Plain text takes the caret's current character format.
        textCursor().insertText(dane->text());
        return true;
    case Rodzaj::Automatycznie:
        break;
    }
    return false;
}

int TRichViewEdit::DozwoloneTabele() const
{
    QTextCursor poczatek = textCursor();
    QTextCursor koniec = poczatek;
    poczatek.setPosition(poczatek.selectionStart());
    koniec.setPosition(koniec.selectionEnd());
    // The deeper of the two selection ends decides. For example, two tables deep leaves kNajwiecej
    // − 2 levels for inserted tables, and the result never goes below 0.
    const int glebokosc =
        std::max(TabeleZagniezdzone::Glebokosc(poczatek), TabeleZagniezdzone::Glebokosc(koniec));
    return std::max(0, TabeleZagniezdzone::kNajwiecej - glebokosc);
}

bool TRichViewEdit::WstawHTML(const QString &html, bool *tabeleSplaszczone)
{
    // Read where nothing lays it out; tables nested deeper than the document
    // may hold at the caret become text first.
    QTextDocument wstawka;
    // CzytajHtml returns whether any table had to be flattened to fit the allowed depth.
    const bool splaszczone = TabeleZagniezdzone::CzytajHtml(&wstawka, html, DozwoloneTabele());
    QList<std::pair<QUrl, QString>> pobrac;
    const bool wszystkie = ZamienObrazy(&wstawka, &pobrac);
    // Link targets in the form we store them: the pieces first, then the
    // changes (a changed piece may merge with the next one).
    QList<std::pair<QTextCursor, QString>> cele;
    // Only anchors whose target CelOdsylacza changes are collected; the changes are applied
    // afterwards because merging formats can join fragments while they are being walked.
    for (QTextBlock blok = wstawka.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment kawalek = it.fragment();
            const QTextCharFormat format = kawalek.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const QString cel = CelOdsylacza(format.anchorHref());
            if (cel == format.anchorHref())
                continue;
            QTextCursor zakres(&wstawka);
            zakres.setPosition(kawalek.position());
            zakres.setPosition(kawalek.position() + kawalek.length(), QTextCursor::KeepAnchor);
            cele.append({zakres, cel});
        }
    }
    for (auto &[zakres, cel] : cele) {
        QTextCharFormat nowy;
        nowy.setAnchorHref(cel);
        zakres.mergeCharFormat(nowy);
    }
    QTextCursor kursor = textCursor();
    // Wstaw leaves the cursor after the inserted text, and that becomes the caret.
    DokumentRVF::Wstaw(kursor, wstawka);
    setTextCursor(kursor);
    Pobierz(pobrac);
    if (!wszystkie)
        PokazKomunikat(QStringLiteral("Nie można wstawić niektórych obrazów; wstawiono tekst bez nich."));
    // When the caller passes a flag, the message is left to the caller. The flag is ORed so that
    // flattening from an earlier file is kept, and WstawPliki shows the message once for all
    // files.
    if (tabeleSplaszczone)
        *tabeleSplaszczone = *tabeleSplaszczone || splaszczone;
    else if (splaszczone)
        PokazKomunikat(TabeleZagniezdzone::Komunikat());
    return true;
}

bool TRichViewEdit::WstawPliki(const QList<QUrl> &adresy)
{
    // Each file is handled on its own; a failed file is reported and skipped, and the result is
    // true when at least one file went in.
    bool cos = false;
    bool splaszczone = false;
    for (const QUrl &adres : adresy) {
        const QString plik = adres.toLocalFile();
        const QString rozszerzenie = QFileInfo(plik).suffix().toLower();
        QFile zrodlo;
        // The picture limit holds a document dropped here too.
        static_assert(kNajwiekszyDokument <= kNajwiekszyObraz);
        QString powod = OtworzDoOdczytu(zrodlo, plik, {kNajwiekszyObraz});
        // Told from the file opened, never by opening the name again, and
        // before its bytes are read: a picture (or a file named as one) by
        // its size and header.
        static const QStringList obrazy{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("gif"), QStringLiteral("bmp")};
        // A file counts as a picture if its header is recognised or its extension is listed. A
        // text file named ".png" therefore takes the picture path and is refused there.
        const bool obraz =
            powod.isEmpty() && (!QImageReader::imageFormat(&zrodlo).isEmpty() || obrazy.contains(rozszerzenie));
        // Reading the header may move the file position, so it is set back to 0 before readAll.
        if (powod.isEmpty() && !zrodlo.seek(0))
            powod = zrodlo.errorString();
        if (!powod.isEmpty()) {
            PokazKomunikat(QStringLiteral("Nie można wczytać pliku: ") + plik + QStringLiteral(" (") + powod
                           + QStringLiteral(")"));
            continue;
        }
        if (obraz) {
            powod = PowodOdmowyObrazu(zrodlo);
            if (powod.isEmpty() && WstawObraz(zrodlo.readAll(), &powod))
                cos = true;
            else
                PokazKomunikat(QStringLiteral("Nie można wczytać obrazu: ") + plik + QStringLiteral(" (") + powod
                               + QStringLiteral(")"));
            continue;
        }
        // Any other extension is refused, even when the file could be read.
        if (rozszerzenie != QLatin1String("rvf") && rozszerzenie != QLatin1String("htm")
            && rozszerzenie != QLatin1String("html") && rozszerzenie != QLatin1String("txt")) {
            PokazKomunikat(QStringLiteral("Nie można wstawić pliku: ") + plik);
            continue;
        }
        const QByteArray bajty = zrodlo.readAll();
        if (rozszerzenie == QLatin1String("rvf")) {
            QTextDocument dokument;
            bool wPliku = false;
            // wPliku reports that the file itself already held flattened tables.
            if (DokumentRVF::WczytajZawartosc(bajty, &dokument, nullptr, &wPliku) != DokumentRVF::Wynik::Ok) {
                PokazKomunikat(QStringLiteral("Nie można wczytać pliku: ") + plik);
                continue;
            }
            // The file's tables are flattened again to the depth allowed at the caret.
            const bool przyKursorze = TabeleZagniezdzone::Splaszcz(&dokument, DozwoloneTabele());
            splaszczone = splaszczone || wPliku || przyKursorze;
            QTextCursor kursor = textCursor();
            DokumentRVF::Wstaw(kursor, dokument);
            cos = true;
        } else if (rozszerzenie == QLatin1String("htm") || rozszerzenie == QLatin1String("html")) {
            // The OR keeps the result true once any earlier file went in.
            cos = WstawHTML(TekstPliku(bajty), &splaszczone) || cos;
        } else {
            textCursor().insertText(TekstPliku(bajty));
            cos = true;
        }
    }
    if (splaszczone)
        PokazKomunikat(TabeleZagniezdzone::Komunikat());
    return cos;
}

bool TRichViewEdit::WstawAdresy(const QList<QUrl> &adresy)
{
    QTextCursor kursor = textCursor();
    kursor.beginEditBlock();
    const QTextCharFormat zwykly = kursor.charFormat();
    // Addresses are separated by a plain space in the caret's original format, and the edit block
    // makes the whole insertion one undo step.
    for (int i = 0; i < adresy.size(); ++i) {
        if (i > 0)
            kursor.insertText(QStringLiteral(" "), zwykly);
        const QString tekst = adresy.at(i).toString();
        kursor.insertText(tekst, FormatOdsylacza(CelOdsylacza(tekst)));
    }
    kursor.endEditBlock();
    setTextCursor(kursor);
    // The caret's original format is restored so that text typed after the last address is not
    // part of the link.
    ZakonczOdsylacz(&zwykly);
    return !adresy.isEmpty();
}

bool TRichViewEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // A read-only editor refuses every paste and drop.
    return !isReadOnly() && !DostepneRodzaje(source).isEmpty();
}

void TRichViewEdit::insertFromMimeData(const QMimeData *source)
{
    if (!isReadOnly())
        WstawDane(source);
}

// Copies carry their pictures inside them, so they paste whole into any
// document, also after this window has closed.
QMimeData *TRichViewEdit::createMimeDataFromSelection() const
{
    auto *dane = new QMimeData;
    const QTextDocumentFragment zaznaczenie = textCursor().selection();
    dane->setText(zaznaczenie.toPlainText());
    // The selection is copied into a document of its own, and each picture's bytes are copied in
    // from this document's resources under the same name, so Zawartosc can embed them.
    QTextDocument kopia;
    QTextCursor(&kopia).insertFragment(zaznaczenie);
    for (const DokumentRVF::MiejsceObrazu &obraz : DokumentRVF::Obrazy(kopia)) {
        const QUrl nazwa(obraz.Format.name());
        kopia.addResource(QTextDocument::ImageResource, nazwa, document()->resource(QTextDocument::ImageResource, nazwa));
    }
    // The HTML is the stored document form with its header cut off.
    dane->setHtml(QString::fromUtf8(DokumentRVF::Zawartosc(kopia).mid(DokumentRVF::Naglowek().size())));
    // One picture alone goes as a picture too, for programs that take no
    // HTML. (RTF is not offered: nothing here writes it for the clipboard.)
    const QTextCursor kursor = textCursor();
    QTextCursor obraz;
    // A one-character selection counts as a picture only if the picture found sits at the
    // selection start, since ObrazPrzyKursorze may also look one character back.
    if (kursor.selectionEnd() - kursor.selectionStart() == 1 && !ObrazPrzyKursorze(&obraz).name().isEmpty()
        && obraz.selectionStart() == kursor.selectionStart()) {
        const QImage rysunek = DokumentRVF::Obraz(*document(), obraz.charFormat().toImageFormat().name());
        if (!rysunek.isNull())
            dane->setImageData(rysunek);
    }
    return dane;
}

// ---------------------------------------------------------------- hyperlinks

QTextCharFormat TRichViewEdit::FormatOdsylacza(const QString &cel)
{
    // A link is an anchor carrying its target, drawn in blue and underlined.
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(cel);
    format.setForeground(QColor(0, 0, 255));
    format.setFontUnderline(true);
    return format;
}

bool TRichViewEdit::WykryjAdres(QTextCharFormat *przed)
{
    const QTextCursor kursor = textCursor();
    if (kursor.hasSelection())
        return false;
    const QTextBlock blok = kursor.block();
    const QString tekst = blok.text().left(kursor.position() - blok.position());
    qsizetype poczatek = tekst.size();
    while (poczatek > 0 && !tekst.at(poczatek - 1).isSpace()
           && tekst.at(poczatek - 1) != QChar::ObjectReplacementCharacter)
        --poczatek;
    QString slowo = tekst.mid(poczatek);
    while (!slowo.isEmpty() && QStringLiteral(".:!?").contains(slowo.back()))
        slowo.chop(1);
    if (!JestAdresem(slowo))
        return false;

    const int od = blok.position() + int(poczatek);
    QTextCursor zakres(document());
    // A cursor at od + 1 reports the format of the character at od, the word's first character,
    // which is handed back as the format before any change.
    zakres.setPosition(od + 1);
    if (przed)
        *przed = zakres.charFormat();
    const QString cel = CelOdsylacza(slowo);
    // Nothing is done when the word is already a link to the same target covering the whole word.
    if (zakres.charFormat().anchorHref() == cel && ZaznaczOdsylacz(od).selectionEnd() >= od + slowo.size())
        return false;
    zakres.setPosition(od);
    zakres.setPosition(od + int(slowo.size()), QTextCursor::KeepAnchor);
    zakres.mergeCharFormat(FormatOdsylacza(cel));
    return true;
}

void TRichViewEdit::ZakonczOdsylacz(const QTextCharFormat *zwykly)
{
    // (With a selection the format would go to the selected text.)
    const QTextCharFormat teraz = textCursor().charFormat();
    // It acts only when the caret's format is a link or carries a target. Without `zwykly`, the
    // colour and underline of the current format are dropped too.
    if (textCursor().hasSelection() || (!teraz.isAnchor() && teraz.anchorHref().isEmpty()))
        return;
    QTextCharFormat nowy = zwykly ? *zwykly : teraz;
    if (!zwykly) {
        nowy.clearForeground();
        nowy.setFontUnderline(false);
    }
    nowy.setAnchor(false);
    nowy.clearProperty(QTextFormat::AnchorHref);
    nowy.clearProperty(QTextFormat::AnchorName);
    setCurrentCharFormat(nowy);
}

void TRichViewEdit::IdzDoOdsylacza(const QString &cel)
{
    // Only web, mail, phone and text-message addresses (the links' rule,
    // store/Odsylacze): a document's link must never start a program or open
    // a local file.
    const AdresOdsylacza adres = RozpoznajOdsylacz(cel);
    // The normalised target that RozpoznajOdsylacz returns is opened, not the raw text.
    if (adres.Rodzaj == RodzajOdsylacza::Sieciowy)
        OtworzAdres(adres.Cel);
    else
        PokazKomunikat(QStringLiteral("Nie można otworzyć odsyłacza: ") + cel);
}

QTextCursor TRichViewEdit::ZaznaczOdsylacz(int pozycja) const
{
    QTextCursor wynik(document());
    // Returns the whole link around `pozycja`; when no link is found, it returns a bare caret at
    // `pozycja`, clamped into the document.
    wynik.setPosition(std::clamp(pozycja, 0, document()->characterCount() - 1));
    QString cel;
    int od = -1;
    // The character after the position is tried first, then the one before it, so a caret just
    // past a link's last character still finds that link.
    for (int p : {pozycja, pozycja - 1}) {
        if (p < 0 || p >= document()->characterCount() - 1)
            continue;
        QTextCursor znak(document());
        znak.setPosition(p + 1);
        if (znak.charFormat().isAnchor() && !znak.charFormat().anchorHref().isEmpty()) {
            cel = znak.charFormat().anchorHref();
            od = p;
            break;
        }
    }
    if (od < 0)
        return wynik;
    // The link's pieces that touch each other around `od`, within its paragraph.
    QList<QTextFragment> kawalki;
    const QTextBlock blok = document()->findBlock(od);
    for (auto it = blok.begin(); !it.atEnd(); ++it)
        kawalki.append(it.fragment());
    qsizetype i = 0;
    // This skips the fragments that end before od, stopping at the one that holds it.
    while (i < kawalki.size() && kawalki.at(i).position() + kawalki.at(i).length() <= od)
        ++i;
    qsizetype pierwszy = i;
    qsizetype ostatni = i;
    auto tenSam = [&](qsizetype k) { return kawalki.at(k).charFormat().anchorHref() == cel; };
    // Formatting can split one link into several fragments; neighbours with the same target are
    // joined, but only within the paragraph.
    while (pierwszy > 0 && tenSam(pierwszy - 1))
        --pierwszy;
    while (ostatni + 1 < kawalki.size() && tenSam(ostatni + 1))
        ++ostatni;
    wynik.setPosition(kawalki.at(pierwszy).position());
    wynik.setPosition(kawalki.at(ostatni).position() + kawalki.at(ostatni).length(), QTextCursor::KeepAnchor);
    return wynik;
}

void TRichViewEdit::UstawPodswietlenie(const QString &cel, const QPoint &miejsce)
{
    // Work is done only when the target under the mouse changes. The red colour is an extra
    // selection, so it is not stored in the document.
    if (cel == FPodswietlony)
        return;
    FPodswietlony = cel;
    QList<ExtraSelection> wyroznienia;
    if (!cel.isEmpty()) {
        ExtraSelection wyroznienie;
        wyroznienie.cursor = ZaznaczOdsylacz(cursorForPosition(miejsce).position());
        wyroznienie.format.setForeground(Qt::red);
        wyroznienia.append(wyroznienie);
        viewport()->setCursor(Qt::PointingHandCursor);
        Q_EMIT Podpowiedz(QStringLiteral("Ctrl+kliknięcie otwiera odsyłacz: ") + cel);
    } else {
        viewport()->setCursor(Qt::IBeamCursor);
        Q_EMIT Podpowiedz(QString());
    }
    setExtraSelections(wyroznienia);
}

// ---------------------------------------------------------------- editing helpers

QList<QTextTableCell> TRichViewEdit::WybraneKomorki(const QTextCursor &kursor, QTextTable *tabela)
{
    QList<QTextTableCell> komorki;
    // With a cell selection, each cell of the rectangle is listed once; a position that a merged
    // cell covers returns that cell with another row or column and is skipped.
    if (kursor.hasComplexSelection()) {
        int wiersz = 0, wierszy = 0, kolumna = 0, kolumn = 0;
        kursor.selectedTableCells(&wiersz, &wierszy, &kolumna, &kolumn);
        for (int w = wiersz; w < wiersz + wierszy; ++w) {
            for (int k = kolumna; k < kolumna + kolumn; ++k) {
                const QTextTableCell komorka = tabela->cellAt(w, k);
                if (komorka.row() == w && komorka.column() == k)
                    komorki.append(komorka);
            }
        }
    } else {
        komorki.append(tabela->cellAt(kursor));
    }
    return komorki;
}

QList<std::pair<int, int>> TRichViewEdit::ZakresyZaznaczenia(const QTextCursor &kursor)
{
    QList<std::pair<int, int>> zakresy;
    // A cell selection gives one range per cell, since selectionStart to selectionEnd would also
    // take in cells outside the rectangle. With no selection the list is empty.
    if (QTextTable *tabela = kursor.currentTable(); tabela && kursor.hasComplexSelection()) {
        for (const QTextTableCell &komorka : WybraneKomorki(kursor, tabela))
            zakresy.append({komorka.firstPosition(), komorka.lastPosition()});
    } else if (kursor.hasSelection()) {
        zakresy.append({kursor.selectionStart(), kursor.selectionEnd()});
    }
    return zakresy;
}

void TRichViewEdit::ZmienZnaki(const std::function<void(QTextCharFormat &)> &zmiana)
{
    QTextCursor kursor = textCursor();
    // Without a selection, only the format for the next typed text changes.
    if (!kursor.hasSelection()) {
        QTextCharFormat format = kursor.charFormat();
        zmiana(format);
        setCurrentCharFormat(format);
        return;
    }
    // First every piece of the selection with its new format, then the
    // changes: a changed piece may merge with its neighbour, so the document
    // must not be walked while it changes.
    struct Kawalek
    {
        int Od, Do;
        QTextCharFormat Format;
    };
    QList<Kawalek> kawalki;
    for (const auto &[od, doKonca] : ZakresyZaznaczenia(kursor)) {
        for (QTextBlock blok = document()->findBlock(od); blok.isValid() && blok.position() < doKonca;
             blok = blok.next()) {
            for (auto it = blok.begin(); !it.atEnd(); ++it) {
                const QTextFragment kawalek = it.fragment();
                const int a = std::max(od, kawalek.position());
                const int b = std::min(doKonca, kawalek.position() + kawalek.length());
                if (a >= b)
                    continue;
                QTextCharFormat format = kawalek.charFormat();
                zmiana(format);
                // Pieces the change leaves equal are skipped, so they add no edits.
                if (format != kawalek.charFormat())
                    kawalki.append({a, b, format});
            }
        }
    }
    kursor.beginEditBlock();
    for (const Kawalek &k : kawalki) {
        QTextCursor zakres(document());
        zakres.setPosition(k.Od);
        zakres.setPosition(k.Do, QTextCursor::KeepAnchor);
        // The whole format is replaced by the changed copy of that piece's own format, so its
        // other properties stay.
        zakres.setCharFormat(k.Format);
    }
    kursor.endEditBlock();
}

QTextCharFormat TRichViewEdit::FormatZaznaczenia() const
{
    const QTextCursor kursor = textCursor();
    const QList<std::pair<int, int>> zakresy = ZakresyZaznaczenia(kursor);
    if (zakresy.isEmpty())
        return kursor.charFormat();
    QTextCursor pierwszy(document());
    // Position + 1 gives the format of the first selected character.
    pierwszy.setPosition(zakresy.first().first + 1);
    return pierwszy.charFormat();
}

QList<QTextBlock> TRichViewEdit::AkapityZaznaczenia() const
{
    QList<QTextBlock> akapity;
    const QTextCursor kursor = textCursor();
    const QTextBlock ostatni = document()->findBlock(kursor.selectionEnd());
    // The loop runs from the start paragraph to the end paragraph inclusive; with no selection
    // that is the caret's paragraph alone.
    for (QTextBlock blok = document()->findBlock(kursor.selectionStart()); blok.isValid(); blok = blok.next()) {
        akapity.append(blok);
        if (blok == ostatni)
            break;
    }
    return akapity;
}

void TRichViewEdit::ZmienAkapity(const std::function<void(QTextBlockFormat &)> &zmiana)
{
    QTextCursor kursor = textCursor();
    // All paragraphs change within one edit block, as a single undo step.
    kursor.beginEditBlock();
    for (const QTextBlock &blok : AkapityZaznaczenia()) {
        QTextBlockFormat format = blok.blockFormat();
        zmiana(format);
        QTextCursor(blok).setBlockFormat(format);
    }
    kursor.endEditBlock();
}

void TRichViewEdit::ZmienTekst(const std::function<QString(const QString &)> &zamiana)
{
    QTextCursor kursor = textCursor();
    if (!kursor.hasSelection())
        return;
    const int od = kursor.selectionStart();
    const QString stary = kursor.selectedText();
    const QString nowy = zamiana(stary);
    // The replacement must keep the length (a change of letter case, for instance); a different
    // length or no change does nothing.
    if (nowy.size() != stary.size() || nowy == stary)
        return;
    kursor.beginEditBlock();
    // Piece by piece, so every piece keeps its own format; objects and
    // paragraph ends are left alone.
    for (int i = 0; i < stary.size();) {
        int j = i;
        QTextCursor zakres(document());
        zakres.setPosition(od + i + 1);
        const QTextCharFormat format = zakres.charFormat();
        // A run grows while characters differ, are neither paragraph ends nor objects, and keep
        // the run's first format.
        while (j < stary.size() && stary.at(j) != nowy.at(j) && stary.at(j) != QChar::ParagraphSeparator
               && stary.at(j) != QChar::ObjectReplacementCharacter) {
            QTextCursor nastepny(document());
            nastepny.setPosition(od + j + 1);
            if (nastepny.charFormat() != format)
                break;
            ++j;
        }
        // A character that does not change is stepped over.
        if (j == i) {
            ++i;
            continue;
        }
        zakres.setPosition(od + i);
        zakres.setPosition(od + j, QTextCursor::KeepAnchor);
        // The run is replaced with its own format, so each run keeps its look.
        zakres.insertText(nowy.mid(i, j - i), format);
        i = j;
    }
    kursor.endEditBlock();
}

// ---------------------------------------------------------------- view

bool TRichViewEdit::ZnakiSpecjalne() const
{
    // Only one flag is tested; UstawZnakiSpecjalne sets and clears both flags together.
    return document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces;
}

void TRichViewEdit::UstawZnakiSpecjalne(bool pokaz)
{
    QTextOption opcje = document()->defaultTextOption();
    const QTextOption::Flags znaki = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
    opcje.setFlags(pokaz ? (opcje.flags() | znaki) : (opcje.flags() & ~znaki));
    document()->setDefaultTextOption(opcje);
}

void TRichViewEdit::UstawSiatke(bool pokaz)
{
    FPokazSiatke = pokaz;
    viewport()->update();
}

// Dotted lines around the cells of a table without borders, so its layout
// stays visible while editing; they are not part of the document.
void TRichViewEdit::RysujSiatke(QPainter &p, QTextTable *tabela)
{
    const QTextTableFormat format = tabela->format();
    if (format.border() > 0)
        return;
    auto *uklad = document()->documentLayout();
    const qreal margines = format.cellPadding();
    const qreal odstep = format.cellSpacing();
    const int wiersze = tabela->rows();
    const int kolumny = tabela->columns();
    const qreal brak = std::numeric_limits<qreal>::max();
    // x[k] is the left edge of column k and y[w] the top of row w, the smallest over the cells;
    // the max value marks an edge not yet found. The last entries come from the table's frame.
    QList<qreal> x(kolumny + 1, brak);
    QList<qreal> y(wiersze + 1, brak);
    for (int w = 0; w < wiersze; ++w) {
        for (int k = 0; k < kolumny; ++k) {
            const QTextTableCell komorka = tabela->cellAt(w, k);
            const QRectF tresc = uklad->blockBoundingRect(komorka.firstCursorPosition().block());
            // For a covered position, cellAt returns the spanning cell, whose own column and row
            // are used, so the edges stay correct.
            x[komorka.column()] = std::min(x[komorka.column()], tresc.left() - margines);
            y[komorka.row()] = std::min(y[komorka.row()], tresc.top() - margines);
        }
    }
    const QRectF calosc = uklad->frameBoundingRect(tabela);
    x[kolumny] = calosc.right();
    y[wiersze] = calosc.bottom();
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (int w = 0; w < wiersze; ++w) {
        for (int k = 0; k < kolumny; ++k) {
            const QTextTableCell komorka = tabela->cellAt(w, k);
            if (komorka.row() != w || komorka.column() != k)
                continue;
            // The right edge comes from the column after the span, less the spacing: a cell in
            // column 1 spanning two columns uses x[3].
            const qreal prawa = x[k + komorka.columnSpan()] - odstep;
            const qreal dol = y[w + komorka.rowSpan()] - odstep;
            // A cell whose edges were not found or collapse to nothing is not drawn.
            if (x[k] < prawa && y[w] < dol)
                p.drawRect(QRectF(QPointF(x[k], y[w]), QPointF(prawa, dol)));
        }
    }
}

void TRichViewEdit::paintEvent(QPaintEvent *e)
{
    QTextEdit::paintEvent(e);
    if (!FPokazSiatke)
        return;
    QList<QTextTable *> tabele;
    ZbierzTabele(document()->rootFrame(), &tabele);
    if (tabele.isEmpty())
        return;
    QPainter p(viewport());
    // Layout coordinates are moved by the scroll offsets to land in the viewport.
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    for (QTextTable *tabela : tabele)
        RysujSiatke(p, tabela);
}

// ---------------------------------------------------------------- events

bool TRichViewEdit::event(QEvent *e)
{
    // The window's commands win over the control's own key bindings (Ctrl+K
    // is a hyperlink here, not "delete to the end of the line").
    if (e->type() == QEvent::ShortcutOverride
        && ((static_cast<QKeyEvent *>(e)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            || static_cast<QKeyEvent *>(e)->key() >= Qt::Key_Escape)) {
        const auto *klawisz = static_cast<QKeyEvent *>(e);
        const QKeySequence skrot(klawisz->keyCombination());
        // If any enabled action of the window has this shortcut, ignoring the override lets the
        // window's shortcut fire. The test covers keys with Ctrl or Alt, and keys from Escape
        // upward in Qt's key order.
        for (const QAction *akcja : window()->findChildren<QAction *>()) {
            if (akcja->isEnabled() && akcja->shortcuts().contains(skrot)) {
                e->ignore();
                return true;
            }
        }
    }
    return QTextEdit::event(e);
}

void TRichViewEdit::keyPressEvent(QKeyEvent *e)
{
    const QString znak = e->text();
    // These keys end a word, so the word before the caret is checked for a link before the key
    // takes effect.
    const bool konczy = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab
        || znak == QLatin1String(" ") || znak == QLatin1String(",") || znak == QLatin1String(";");
    if (konczy && !isReadOnly() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QTextCharFormat przed;
        const bool wykryty = WykryjAdres(&przed);
        // Once a link is made, the format from before detection is restored, so the separator
        // typed next is not part of the link.
        ZakonczOdsylacz(wykryty ? &przed : nullptr);
    }
    // In a table Tab goes to the next cell (past the last one it adds a row)
    // and Shift+Tab to the previous one, as in a word processor.
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !isReadOnly()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Tabela()) {
        // Shift+Tab may arrive as Backtab or as Tab with Shift, so both mean backwards.
        PrzejdzDoKomorki(e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TRichViewEdit::PrzejdzDoKomorki(bool wstecz)
{
    QTextTable *tabela = Tabela();
    const QTextTableCell biezaca = tabela->cellAt(textCursor());
    int wiersz = biezaca.row();
    int kolumna = biezaca.column();
    // The next (or previous) cell in reading order; a cell that a merged
    // cell covers is skipped.
    for (int krok = biezaca.columnSpan();; krok = 1) {
        if (wstecz) {
            if (--kolumna < 0) {
                // Before the first cell there is nowhere to go, and the caret stays.
                if (--wiersz < 0)
                    return;
                kolumna = tabela->columns() - 1;
            }
        } else if ((kolumna += krok) >= tabela->columns()) {
            kolumna = 0;
            if (++wiersz >= tabela->rows()) {
                // Past the last cell a row is added at the end; if ZmianaTabeli refuses, its
                // message is shown and the caret stays.
                if (!ZmianaTabeli::WstawWiersze(tabela, tabela->rows(), 1)) {
                    PokazKomunikat(ZmianaTabeli::Odmowa());
                    return;
                }
                wiersz = tabela->rows() - 1;
            }
        }
        const QTextTableCell komorka = tabela->cellAt(wiersz, kolumna);
        // Covered positions and the current cell itself are passed over.
        if (komorka.row() == wiersz && komorka.column() == kolumna && komorka != biezaca) {
            setTextCursor(komorka.firstCursorPosition());
            return;
        }
    }
}

void TRichViewEdit::mouseMoveEvent(QMouseEvent *e)
{
    QTextEdit::mouseMoveEvent(e);
    // Hover highlighting happens only with no button held, so dragging a selection highlights
    // nothing.
    if (e->buttons() == Qt::NoButton)
        UstawPodswietlenie(anchorAt(e->pos()), e->pos());
}

void TRichViewEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // The target and the selection are read before the base handler can move the caret. A click
    // that selected text does not open the link.
    const QString cel = anchorAt(e->pos());
    const bool skok = e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier)
        && !textCursor().hasSelection() && !cel.isEmpty();
    QTextEdit::mouseReleaseEvent(e);
    if (skok)
        IdzDoOdsylacza(cel);
}

void TRichViewEdit::leaveEvent(QEvent *e)
{
    // Leaving the editor clears the highlight, the hand cursor and the status hint.
    UstawPodswietlenie(QString(), QPoint());
    QTextEdit::leaveEvent(e);
}

void TRichViewEdit::contextMenuEvent(QContextMenuEvent *e)
{
    // Without the window's menu, QTextEdit's own context menu is shown.
    if (!RVAPopupMenu1) {
        QTextEdit::contextMenuEvent(e);
        return;
    }
    // A right click outside the selection drops it and moves the caret there.
    if (e->reason() == QContextMenuEvent::Mouse) {
        const QTextCursor tutaj = cursorForPosition(e->pos());
        const QTextCursor kursor = textCursor();
        // A right click inside the selection keeps it, so the menu's commands act on it.
        if (!kursor.hasSelection() || tutaj.position() < kursor.selectionStart()
            || tutaj.position() > kursor.selectionEnd())
            setTextCursor(tutaj);
    }
    RVAPopupMenu1->exec(e->globalPos());
}
