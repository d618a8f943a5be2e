#include "store/TabeleZagniezdzone.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

// Deeper than this, Przytnij takes the table tags out of the HTML text:
// QTextDocument reads 32 levels in a few milliseconds, but thousands of
// levels (a few hundred kilobytes) in many minutes.
constexpr int kGranicaCzytania = 32;

bool KoniecNazwy(const QString &html, qsizetype i)
{
    const QChar z = html.at(i);
    return z == u'>' || z == u'<' || z == u'=' || z.isSpace()
        || (z == u'/' && i + 1 < html.size() && html.at(i + 1) == u'>');
}

// Where the tag whose name ends before `i` ends: past its '>',
// quoted attribute values skipped as QTextDocument's reader skips them.
qsizetype KoniecZnacznika(const QString &html, qsizetype i)
{
    const qsizetype n = html.size();
    bool poczatekSlowa = true;
    while (i < n) {
        const QChar z = html.at(i);
        if (z == u'>')
            return i + 1;
        if (z == u'<')
            return i;
        if (poczatekSlowa && (z == u'"' || z == u'\'')) {
            const qsizetype zamkniecie = html.indexOf(z, i + 1);
            if (zamkniecie < 0)
                return n;
            i = zamkniecie + 1;
            poczatekSlowa = false;
            continue;
        }
        poczatekSlowa = z.isSpace() || z == u'=';
        ++i;
    }
    return n;
}

struct Splaszczana
{
    int Od, Do;                                              // the table with its frame marks
    QList<QList<std::pair<QString, QTextCharFormat>>> Akapity;  // its paragraphs' pieces
};

}  // namespace

int TabeleZagniezdzone::Glebokosc(const QTextCursor &kursor)
{
    int glebokosc = 0;
    for (QTextFrame *ramka = kursor.currentFrame(); ramka; ramka = ramka->parentFrame()) {
        if (qobject_cast<QTextTable *>(ramka))
            ++glebokosc;
    }
    return glebokosc;
}

QString TabeleZagniezdzone::Przytnij(const QString &html, bool *zmieniony)
{
    // Tables are counted open from their opening tag to their closing tag.
    // The reader may close a table earlier (at the end of the cell around
    // it), never later, so the count is never below its own: a table that
    // this count finds too deep may be less deep, a deeper one is always
    // found. A tag whose name is written in a way the count does not read
    // (an entity, quotes) counts as an opening table.
    static const QStringList wnetrze{QStringLiteral("tr"),    QStringLiteral("td"),       QStringLiteral("th"),
                                     QStringLiteral("thead"), QStringLiteral("tbody"),    QStringLiteral("tfoot"),
                                     QStringLiteral("col"),   QStringLiteral("colgroup"), QStringLiteral("caption")};
    QString wynik;
    int otwarte = 0;
    qsizetype skopiowane = 0;
    const qsizetype n = html.size();
    for (qsizetype i = html.indexOf(u'<'); i >= 0 && i < n; i = html.indexOf(u'<', i)) {
        if (QStringView(html).sliced(i + 1).startsWith(QLatin1String("!--"))) {
            const qsizetype koniec = html.indexOf(QLatin1String("-->"), i + 4);
            i = koniec < 0 ? n : koniec + 3;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && html.at(j).isSpace())
            ++j;
        const bool zamykajacy = j < n && html.at(j) == u'/';
        if (zamykajacy)
            ++j;
        qsizetype k = j;
        while (k < n && !KoniecNazwy(html, k))
            ++k;
        const QString nazwa = html.mid(j, k - j).toLower();
        const qsizetype koniec = KoniecZnacznika(html, k);
        const bool niepewna = nazwa.contains(u'&') || nazwa.startsWith(u'"') || nazwa.startsWith(u'\'');
        bool usun = false;
        QString zamiast;
        if (nazwa == QLatin1String("table") || (niepewna && !zamykajacy)) {
            if (zamykajacy) {
                usun = otwarte > kGranicaCzytania;
                otwarte = std::max(0, otwarte - 1);
            } else {
                usun = otwarte >= kGranicaCzytania;
                ++otwarte;
            }
        } else if (otwarte > kGranicaCzytania && (niepewna || wnetrze.contains(nazwa))) {
            usun = true;
            // Each cell (and caption, and row) starts a line of its own.
            if (!zamykajacy && (nazwa == QLatin1String("td") || nazwa == QLatin1String("th")
                                || nazwa == QLatin1String("tr") || nazwa == QLatin1String("caption")))
                zamiast = QStringLiteral("<br />");
        }
        if (usun) {
            wynik += QStringView(html).sliced(skopiowane, i - skopiowane);
            wynik += zamiast;
            skopiowane = koniec;
        }
        i = std::max(koniec, i + 1);
    }
    if (skopiowane == 0) {
        if (zmieniony)
            *zmieniony = false;
        return html;
    }
    wynik += QStringView(html).sliced(skopiowane);
    if (zmieniony)
        *zmieniony = true;
    return wynik;
}

bool TabeleZagniezdzone::Splaszcz(QTextDocument *dokument, int dozwolone)
{
    // The outermost tables too deep, each with the paragraphs it holds (its
    // own cells' and those of the tables inside it).
    QList<Splaszczana> tabele;
    QList<std::pair<QTextFrame *, int>> doObejrzenia{{dokument->rootFrame(), 0}};
    while (!doObejrzenia.isEmpty()) {
        const auto [ramka, glebokosc] = doObejrzenia.takeLast();
        for (QTextFrame *dziecko : ramka->childFrames()) {
            const bool tabela = qobject_cast<QTextTable *>(dziecko) != nullptr;
            const int jej = glebokosc + (tabela ? 1 : 0);
            if (!tabela || jej <= dozwolone) {
                doObejrzenia.append({dziecko, jej});
                continue;
            }
            Splaszczana s{dziecko->firstPosition() - 1, dziecko->lastPosition() + 1, {}};
            for (QTextBlock blok = dokument->findBlock(dziecko->firstPosition());
                 blok.isValid() && blok.position() < dziecko->lastPosition(); blok = blok.next()) {
                if (blok.length() <= 1)
                    continue;
                QList<std::pair<QString, QTextCharFormat>> kawalki;
                for (auto it = blok.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().isValid())
                        kawalki.append({it.fragment().text(), it.fragment().charFormat()});
                }
                s.Akapity.append(kawalki);
            }
            tabele.append(s);
        }
    }
    if (tabele.isEmpty())
        return false;
    // From the last to the first: a change leaves the places before it as
    // they were.
    std::sort(tabele.begin(), tabele.end(), [](const Splaszczana &a, const Splaszczana &b) { return a.Od > b.Od; });
    QTextCursor kursor(dokument);
    kursor.beginEditBlock();
    for (const Splaszczana &s : std::as_const(tabele)) {
        kursor.setPosition(s.Od);
        kursor.setPosition(s.Do, QTextCursor::KeepAnchor);
        kursor.removeSelectedText();
        // Text before the table and after it stays in paragraphs of its own.
        const bool zaTekstem = !kursor.atBlockStart();
        if (s.Akapity.isEmpty()) {
            if (zaTekstem && !kursor.atBlockEnd())
                kursor.insertBlock();
            continue;
        }
        bool pierwszy = true;
        for (const auto &kawalki : s.Akapity) {
            if (!pierwszy || zaTekstem)
                kursor.insertBlock();
            pierwszy = false;
            for (const auto &[tekst, format] : kawalki)
                kursor.insertText(tekst, format);
        }
        if (!kursor.atBlockEnd())
            kursor.insertBlock();
    }
    kursor.endEditBlock();
    return true;
}

bool TabeleZagniezdzone::CzytajHtml(QTextDocument *dokument, const QString &html, int dozwolone)
{
    bool przycieto = false;
    dokument->setHtml(Przytnij(html, &przycieto));
    const bool splaszczono = Splaszcz(dokument, dozwolone);
    return przycieto || splaszczono;
}

QString TabeleZagniezdzone::Komunikat()
{
    return QStringLiteral("Tabele zagnieżdżone głębiej niż na %1 poziomach zamieniono na tekst ich komórek.")
        .arg(kNajwiecej);
}
