// TFormXML (store/XMLModule.h), part 4 of 5: document-to-HTML export.
// Document-to-HTML export of the data module: a stored document becomes an
// HTML fragment for a page body, its pictures JPEG files beside it.

#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "store/Kodowanie.h"
#include "store/Odsylacze.h"
#include "store/XMLModule.h"
#include "store/XMLModule_Zdjecia.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The size at which the document shows the picture: its set width and
// height; with only one of them set, the other follows the picture's own
// proportions; with neither, the picture's own size. Never more than the
// largest size a document may show.
QSize RozmiarWyswietlany(const QTextImageFormat &format, const QImage &obraz)
{
    const qreal szerokosc = format.hasProperty(QTextFormat::ImageWidth) ? format.width() : 0;
    const qreal wysokosc = format.hasProperty(QTextFormat::ImageHeight) ? format.height() : 0;
    QSizeF rozmiar = obraz.size();
    if (szerokosc > 0 && wysokosc > 0)
        rozmiar = QSizeF(szerokosc, wysokosc);
    else if (szerokosc > 0 && !obraz.isNull())
        rozmiar = QSizeF(szerokosc, szerokosc * obraz.height() / obraz.width());
    else if (wysokosc > 0 && !obraz.isNull())
        rozmiar = QSizeF(wysokosc * obraz.width() / obraz.height(), wysokosc);
    const int granica = DokumentRVF::kNajwiekszyWymiar;
    return QSize(qBound(1, qRound(qMin<qreal>(rozmiar.width(), granica)), granica),
                 qBound(1, qRound(qMin<qreal>(rozmiar.height(), granica)), granica));
}

// The target a published page gives a link, by the links' rule
// (store/Odsylacze): a web, mail, phone or text-message address ("www." ones
// with "http://"), or an address relative to the page (a file of the site,
// "#...") as it stands. Empty when the link must be plain text: any other
// scheme (javascript:, file:, data:, ...), a drive path ("C:\..."), which
// a browser would read as a scheme, and a full path of this computer, whose
// file the export does not copy: a page never points into the computer.
QString CelOdnosnika(const QString &adres)
{
    const AdresOdsylacza odsylacz = RozpoznajOdsylacz(adres);
    switch (odsylacz.Rodzaj) {
    case RodzajOdsylacza::Sieciowy: return odsylacz.Cel;
    case RodzajOdsylacza::PlikLokalny: return odsylacz.Dysk || QDir::isAbsolutePath(adres) ? QString() : adres;
    case RodzajOdsylacza::Pusty: return adres;
    case RodzajOdsylacza::Inny: break;
    }
    return QString();
}

// Gives every link the target a page may carry (CelOdnosnika), and turns
// every link that may carry none into its plain text; the ranges are
// collected first. The relative targets that name a file go to
// `wzgledne`, each once.
void UsunNiedozwoloneOdnosniki(QTextDocument *dokument, QStringList *wzgledne)
{
    struct Zmiana
    {
        int Od, Do;
        QTextCharFormat Format;
    };
    QList<Zmiana> zmiany;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.hasProperty(QTextFormat::AnchorHref))
                continue;
            const QString cel = CelOdnosnika(format.anchorHref());
            if (RodzajAdresu(cel) == RodzajOdsylacza::PlikLokalny) {
                const QString plik = cel.left(cel.indexOf(QRegularExpression(QStringLiteral("[?#]"))));
                if (!plik.isEmpty() && !wzgledne->contains(plik))
                    wzgledne->append(plik);
            }
            if (cel == format.anchorHref())
                continue;
            if (cel.isEmpty()) {
                format.clearProperty(QTextFormat::AnchorHref);
                format.setAnchor(!format.anchorNames().isEmpty());
            } else {
                format.setAnchorHref(cel);
            }
            zmiany.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    for (const Zmiana &z : zmiany) {
        QTextCursor kursor(dokument);
        kursor.setPosition(z.Od);
        kursor.setPosition(z.Do, QTextCursor::KeepAnchor);
        kursor.setCharFormat(z.Format);
    }
}

bool TenSamPlik(const QString &sciezka, const QByteArray &bajty)
{
    QFile plik;
    return OtworzDoOdczytu(plik, sciezka, {bajty.size()}).isEmpty() && plik.size() == bajty.size()
        && plik.readAll() == bajty;
}

// The body of the HTML that QTextDocument writes, inside one element that
// carries the body's own style (the document's default font).
QString TrescBody(const QString &html)
{
    const qsizetype body = html.indexOf(QLatin1String("<body"));
    if (body < 0)
        return {};
    const qsizetype koniecZnacznika = html.indexOf(u'>', body);
    const qsizetype koniec = html.lastIndexOf(QLatin1String("</body>"));
    if (koniecZnacznika < 0 || koniec < koniecZnacznika)
        return {};
    QString styl;
    const QString znacznik = html.mid(body, koniecZnacznika - body);
    const qsizetype stylOd = znacznik.indexOf(QLatin1String("style=\""));
    if (stylOd >= 0) {
        const qsizetype stylDo = znacznik.indexOf(u'"', stylOd + 7);
        if (stylDo > stylOd)
            styl = znacznik.mid(stylOd + 7, stylDo - stylOd - 7);
    }
    QString tresc = html.mid(koniecZnacznika + 1, koniec - koniecZnacznika - 1);
    if (tresc.startsWith(u'\n'))
        tresc.remove(0, 1);
    // QTextDocument keeps runs of blanks through a style sheet rule for
    // paragraphs and list items; the fragment has no style sheet.
    tresc.replace(QLatin1String("<p style=\""), QLatin1String("<p style=\"white-space:pre-wrap;"));
    tresc.replace(QLatin1String("<li style=\""), QLatin1String("<li style=\"white-space:pre-wrap;"));
    return QStringLiteral("<div style=\"") + styl.trimmed() + QStringLiteral("\">\r\n") + tresc
        + QStringLiteral("\r\n</div>\r\n");
}

}  // namespace

bool TFormXML::EksportujRVF(bool lokalny, const QString &plikDokumentu, const QString &katalog,
                            const QString &nazwaFragmentu, QString *blad)
{
    ListaObrazow.clear();
    OdnosnikiWzgledne.clear();
    // The fragment's name comes from list data: it must be a bare file name.
    if (!JestNazwaPliku(nazwaFragmentu)) {
        if (blad)
            *blad = QStringLiteral("niedozwolona nazwa pliku: [") + nazwaFragmentu + QStringLiteral("]");
        return false;
    }
    const QString katalogObrazow = katalog + (lokalny ? QStringLiteral("odsylacze/") : QString());

    bool dobrze = true;
    QString powod;
    const auto zawiodlo = [&](const QString &tekst) {
        if (dobrze)
            powod = tekst;
        dobrze = false;
    };
    QTextDocument dokument;
    QString fragment;
    QString bladOdczytu;
    const DokumentRVF::Wynik odczyt = DokumentRVF::Wczytaj(plikDokumentu, &dokument, &bladOdczytu);
    if (odczyt == DokumentRVF::Wynik::Nieczytelny)
        zawiodlo(bladOdczytu);
    if (odczyt == DokumentRVF::Wynik::Ok && !dokument.isEmpty()) {
        UsunNiedozwoloneOdnosniki(&dokument, &OdnosnikiWzgledne);
        // A picture is named by its JPEG's content: the same picture at the
        // same size always gets the same file, written once, and a file
        // already there with those bytes is left as it is. A picture whose
        // file could not be written is left out of the page.
        QHash<QString, QString> adresy;  // picture name and size -> address, empty when left out
        QStringList adresySerwisu;
        QList<int> doUsuniecia;
        for (const DokumentRVF::MiejsceObrazu &miejsce : DokumentRVF::Obrazy(dokument)) {
            QTextImageFormat format = miejsce.Format;
            const QImage obraz = DokumentRVF::Obraz(dokument, format.name());
            // The file holds the picture at no more than its own pixels: a
            // small picture shown large is enlarged by the browser, as the
            // page's width and height (the document's own) ask.
            QSize rozmiar = RozmiarWyswietlany(format, obraz);
            if (!obraz.isNull())
                rozmiar = rozmiar.boundedTo(obraz.size());
            const QString klucz = format.name() + QStringLiteral("@%1x%2").arg(rozmiar.width()).arg(rozmiar.height());
            auto it = adresy.find(klucz);
            if (it == adresy.end()) {
                QString adres;
                const QByteArray jpeg = KodujJPEG(obraz, rozmiar);
                const QString nazwa = GuidZTresci(jpeg) + QStringLiteral(".jpg");
                const QString sciezka = katalogObrazow + nazwa;
                QString bladZapisu;
                if (jpeg.isEmpty()) {
                    // No picture behind the name: nothing to show.
                } else if (ListaObrazow.contains(sciezka) || TenSamPlik(sciezka, jpeg)
                           || ZapiszPlikAtomowo(sciezka, jpeg, &bladZapisu)) {
                    if (!ListaObrazow.contains(sciezka))
                        ListaObrazow.append(sciezka);
                    adres = lokalny ? QStringLiteral("odsylacze/") + nazwa
                                    : QStringLiteral("index.php?show=zdj&name=") + nazwa;
                } else {
                    zawiodlo(QStringLiteral("Nie można zapisać pliku: ") + sciezka + QStringLiteral(" (")
                             + bladZapisu + QStringLiteral(")"));
                }
                it = adresy.insert(klucz, adres);
            }
            if (it->isEmpty()) {
                doUsuniecia.append(miejsce.Pozycja);
                continue;
            }
            if (!lokalny && !adresySerwisu.contains(*it))
                adresySerwisu.append(*it);
            format.setName(*it);
            DokumentRVF::UstawObraz(&dokument, miejsce.Pozycja, format);
        }
        for (auto it = doUsuniecia.crbegin(); it != doUsuniecia.crend(); ++it) {
            QTextCursor znak(&dokument);
            znak.setPosition(*it);
            znak.setPosition(*it + 1, QTextCursor::KeepAnchor);
            znak.removeSelectedText();
        }
        fragment = TrescBody(dokument.toHtml());
        // The service's address is written as it is, as the service expects it,
        // not in the escaped form of an attribute value that toHtml() gives it.
        for (const QString &adres : adresySerwisu)
            fragment.replace(KodujAtrybut(adres), adres);
    }
    QString bladZapisu;
    if (!ZapiszPlikAtomowo(katalog + nazwaFragmentu, Kodowanie::DoCp1250ZOdnosnikami(fragment), &bladZapisu))
        zawiodlo(QStringLiteral("Nie można zapisać pliku: ") + katalog + nazwaFragmentu + QStringLiteral(" (")
                 + bladZapisu + QStringLiteral(")"));
    if (!dobrze && blad)
        *blad = powod;
    return dobrze;
}
