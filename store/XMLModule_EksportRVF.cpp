// TFormXML (store/XMLModule.h), part 4 of 4: document-to-HTML export.
// Document-to-HTML export of the data module: a stored document becomes an
// HTML fragment for a page body, its pictures JPEG files beside it.

#include "store/DokumentRVF.h"
#include "store/Funkcjegeo.h"
#include "store/Guid.h"
#include "store/Kodowanie.h"
#include "store/XMLModule.h"

#include <QTextDocument>

namespace {

// The size at which the picture is shown in the document: its set width and
// height; when either of them is missing or 0, the picture's own size (the
// page's image tag still carries the one that is set).
QSize RozmiarWyswietlany(const QTextImageFormat &format, const QImage &obraz)
{
    const qreal szerokosc = format.hasProperty(QTextFormat::ImageWidth) ? format.width() : 0;
    const qreal wysokosc = format.hasProperty(QTextFormat::ImageHeight) ? format.height() : 0;
    if (szerokosc > 0 && wysokosc > 0)
        return QSize(qMax(1, qRound(szerokosc)), qMax(1, qRound(wysokosc)));
    return obraz.size();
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

void TFormXML::EksportujRVF(bool lokalny, const QString &plikDokumentu, const QString &katalog,
                            const QString &nazwaFragmentu)
{
    ListaObrazow.clear();
    // The fragment's name comes from list data: it must be a bare file name.
    if (!JestNazwaPliku(nazwaFragmentu))
        return;
    const QString katalogObrazow = katalog + (lokalny ? QStringLiteral("odsylacze/") : QString());

    QTextDocument dokument;
    QString fragment;
    if (DokumentRVF::Wczytaj(plikDokumentu, &dokument) == DokumentRVF::Wynik::Ok && !dokument.isEmpty()) {
        QStringList adresySerwisu;
        for (const DokumentRVF::MiejsceObrazu &miejsce : DokumentRVF::Obrazy(dokument)) {
            QTextImageFormat format = miejsce.Format;
            const QImage obraz = DokumentRVF::Obraz(dokument, format.name());
            const QSize rozmiar = RozmiarWyswietlany(format, obraz);
            // Every picture gets a new name and a file of its own, also one
            // that stands several times in the document.
            const QString nazwa = NowyGuid() + QStringLiteral(".jpg");
            ZapiszJPEG(obraz, katalogObrazow + nazwa, rozmiar.width(), rozmiar.height());
            ListaObrazow.append(katalogObrazow + nazwa);
            const QString adres = lokalny ? QStringLiteral("odsylacze/") + nazwa
                                          : QStringLiteral("index.php?show=zdj&name=") + nazwa;
            if (!lokalny)
                adresySerwisu.append(adres);
            format.setName(adres);
            DokumentRVF::UstawObraz(&dokument, miejsce.Pozycja, format);
        }
        fragment = TrescBody(dokument.toHtml());
        // The service's address is written as it is, as the service expects it.
        for (const QString &adres : adresySerwisu)
            fragment.replace(adres.toHtmlEscaped(), adres);
    }
    ZapiszPlikAtomowo(katalog + nazwaFragmentu, Kodowanie::DoCp1250ZOdnosnikami(fragment));
}
