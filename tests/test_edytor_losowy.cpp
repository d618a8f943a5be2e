// The document window under thousands of random editing commands from a fixed
// seed: character and paragraph formats on random selections, lists, tables
// (insert, merge, split, rows, columns), typing, Tab and Enter, pastes of
// small HTML with links and pictures, undo and redo. It must never crash or
// hang (a watchdog ends it), no command may leave a table broken, after
// every table command each cell that was not removed still holds its text at
// the row and column where it now belongs (a plain grid of the table's texts,
// changed as the command says, beside the document), a change the grid
// allows is never refused in a table without merged cells (there nothing
// stands in its way, so a refusal is a fault, not a safe way out), nor is
// an inserted row or column in any table (a merged cell across the place
// grows), and at every checkpoint the document saved, loaded and saved again gives the same
// bytes. Also built with AddressSanitizer by scripts/test.
//
// VELMORA_SLAD=1 prints every command; VELMORA_ZIARNO=n and
// VELMORA_POLECEN=n run another seed and another number of commands, to
// look further than the fixed run.

#include "editor/AkcjeEdytora.h"
#include "editor/EdytorHTML2.h"
#include "editor/RichViewEdit.h"
#include "editor/ZmianaTabeli.h"
#include "store/DokumentRVF.h"
#include "store/SiatkaKomorek.h"
#include "test_edytor_wspolne.h"
#include "wspolne/Nagrywacze.h"

#include <QAction>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr quint32 kZiarno = 20240611;
constexpr int kPolecen = 3000;
constexpr int kCoIlePunktKontrolny = 250;

// The fixed seed, or another one to look further (VELMORA_ZIARNO).
quint32 Ziarno()
{
    const int inne = qEnvironmentVariableIntValue("VELMORA_ZIARNO");
    return inne > 0 ? quint32(inne) : kZiarno;
}

QString ObrazData(QRandomGenerator &los)
{
    QImage obraz(1 + los.bounded(6), 1 + los.bounded(6), QImage::Format_RGB32);
    obraz.fill(QColor::fromRgb(los.generate() | 0xFF000000));
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bajty.toBase64());
}

QString LosowyHTML(QRandomGenerator &los)
{
    const QStringList kawalki{
        QStringLiteral("tekst "),
        QStringLiteral("<b>gruby</b>"),
        QStringLiteral("<i>pochyły</i> "),
        QStringLiteral("<u>kreska</u>"),
        QStringLiteral("<a href=\"www.x.pl\">a</a>"),
        QStringLiteral("<a href=\"http://www.x.pl\">b</a>"),
        QStringLiteral("<a href=\"javascript:alert(1)\">c</a>"),
        QStringLiteral("<a href=\"#kotwica\">d</a>"),
        QStringLiteral("<ul><li>punkt</li><li>drugi</li></ul>"),
        QStringLiteral("<ol><li>jeden</li></ol>"),
        QStringLiteral("<table border=1><tr><td>k</td><td>l</td></tr><tr><td colspan=2>m</td></tr></table>"),
        QStringLiteral("<p align=center>akapit</p>"),
        QStringLiteral("<span style=\"color:#c00000; font-size:14pt\">kolor</span>"),
        QStringLiteral("<h2>nagłówek</h2>"),
        QStringLiteral("zażółć\tgęślą "),
    };
    QString html;
    for (int n = 1 + los.bounded(5); n > 0; --n) {
        if (los.bounded(5) == 0)
            html += QStringLiteral("<img src=\"") + ObrazData(los) + QStringLiteral("\">");
        else
            html += kawalki.at(los.bounded(kawalki.size()));
    }
    return html;
}

}  // namespace

class TestEdytorLosowy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void losoweEdycje();

private:
    QString Polecenie(int numer);
    bool Wyzwol(const char *nazwa);
    void Zaznacz();
    void Kursor();
    QString PunktKontrolny();
    QString WyzwolWTabeli(const char *nazwa, QTextTable *tabela);

    TFormEdytorHTML2 *FOkno = nullptr;
    TRichViewEdit *FEdytor = nullptr;
    QRandomGenerator FLos{Ziarno()};
    NagrywaczKomunikatow *FKomunikaty = nullptr;
    // Table changes made in tables without merged cells, by command; and
    // the refusals of all table commands.
    QMap<QString, int> FWykonaneWZwyklych;
    // Rows and columns inserted in tables with merged cells, by command.
    QMap<QString, int> FWstawioneWScalonych;
    int FOdmowy = 0;
};

namespace {

// What a command's description carries after a table command that went
// wrong: cells' texts out of place, or a change refused where it can be made.
const QString kBladTabeli = QStringLiteral(" BŁĄD TABELI: ");

// The table commands that change the grid, each of which can act in a
// table without merged cells.
const char *const kZmianySiatki[] = {"rvActionTableInsertColLeft1", "rvActionTableInsertColRight1",
                                      "rvActionTableInsertRowsAbove1", "rvActionTableInsertRowsBelow1",
                                      "rvActionTableDeleteRows1", "rvActionTableDeleteCols1",
                                      "rvActionTableMergeCells1"};
// Of them, those that insert, which no merged cell stands in the way of.
const char *const kWstawienia[] = {"rvActionTableInsertColLeft1", "rvActionTableInsertColRight1",
                                   "rvActionTableInsertRowsAbove1", "rvActionTableInsertRowsBelow1"};

}  // namespace

// Runs a table command on the table at the caret and compares the table
// with the grid of its texts before, changed as the command says: each cell
// not removed keeps its text at its new row and column. A command that is
// refused (with its message) leaves the table as it was; in a table without
// merged cells, with the caret in it, a change the grid allows is neither
// refused nor not offered, and in any table so is an insertion. Empty when
// so, else the difference.
QString TestEdytorLosowy::WyzwolWTabeli(const char *nazwa, QTextTable *tabela)
{
    const std::optional<SiatkaKomorek> przed = SiatkaKomorek::Z(*tabela);
    if (!przed)
        return QStringLiteral("tabela rozbita przed poleceniem");
    std::optional<SiatkaKomorek> po = przed;
    const QTextCursor kursor = FEdytor->textCursor();
    const QTextTableCell komorka = tabela->cellAt(kursor);
    const QString n = QLatin1String(nazwa);
    // A plain table: no merged cells, the caret in it (not in a table inside it).
    const bool zwykla = FEdytor->Tabela() == tabela
        && std::all_of(przed->Komorki.cbegin(), przed->Komorki.cend(),
                       [](const SiatkaKomorek::Komorka &k) { return k.Wierszy == 1 && k.Kolumn == 1; });
    bool zmiana = true;    // the grid says the change can be made
    bool zmienia = false;  // the command changes the grid here
    const bool wstawienie = n.startsWith(QLatin1String("rvActionTableInsert"));
    if (n == QLatin1String("rvActionTableInsertColLeft1") || n == QLatin1String("rvActionTableInsertColRight1")) {
        const bool prawa = n.contains(QLatin1String("Right"));
        zmiana = po->WstawKolumny(komorka.column() + (prawa ? komorka.columnSpan() : 0), 1);
        zmienia = true;
    } else if (n == QLatin1String("rvActionTableInsertRowsAbove1") || n == QLatin1String("rvActionTableInsertRowsBelow1")) {
        const bool ponizej = n.contains(QLatin1String("Below"));
        zmiana = po->WstawWiersze(komorka.row() + (ponizej ? komorka.rowSpan() : 0), 1);
        zmienia = true;
    } else if (n == QLatin1String("rvActionTableDeleteRows1") || n == QLatin1String("rvActionTableDeleteCols1")) {
        const bool wiersze = n.contains(QLatin1String("Rows"));
        int od = std::numeric_limits<int>::max(), koniec = 0;
        for (const QTextTableCell &k : TRichViewEdit::WybraneKomorki(kursor, tabela)) {
            od = std::min(od, wiersze ? k.row() : k.column());
            koniec = std::max(koniec, wiersze ? k.row() + k.rowSpan() : k.column() + k.columnSpan());
        }
        if (koniec - od >= (wiersze ? przed->Wiersze : przed->Kolumny)) {
            Wyzwol(nazwa);  // the whole table goes
            return QString();
        }
        zmiana = wiersze ? po->UsunWiersze(od, koniec - od) : po->UsunKolumny(od, koniec - od);
        zmienia = true;
    } else if (n == QLatin1String("rvActionTableDeleteTable1")) {
        Wyzwol(nazwa);
        return QString();
    } else if (n == QLatin1String("rvActionTableSplitCells1")) {
        if (komorka.rowSpan() > 1 || komorka.columnSpan() > 1) {
            zmiana = po->Podziel(komorka.row(), komorka.column());
            zmienia = true;
        }
    } else if (n == QLatin1String("rvActionTableMergeCells1")) {
        int w = 0, wierszy = 0, k = 0, kolumn = 0;
        kursor.selectedTableCells(&w, &wierszy, &k, &kolumn);
        const QTextTableCell pierwsza = w >= 0 ? tabela->cellAt(w, k) : QTextTableCell();
        if (w >= 0 && kursor.hasComplexSelection()
            && !(pierwsza.rowSpan() >= wierszy && pierwsza.columnSpan() >= kolumn)) {
            zmiana = po->Scal(w, k, wierszy, kolumn);
            zmienia = true;
        }
    }
    const qsizetype komunikatow = FKomunikaty->komunikaty.size();
    const bool oferowane = Wyzwol(nazwa);
    const bool odmowa = FKomunikaty->komunikaty.mid(komunikatow).contains(ZmianaTabeli::Odmowa());
    if (odmowa)
        ++FOdmowy;
    if (zwykla && zmienia && zmiana) {
        if (!oferowane)
            return QStringLiteral("polecenie niedostępne w tabeli bez scalonych komórek");
        if (odmowa)
            return QStringLiteral("odmowa w tabeli bez scalonych komórek");
    }
    // A row or column goes in wherever the grid lets it, merged cells or
    // not (a merged cell across the place grows): neither refused nor not
    // offered with the caret in the table.
    if (wstawienie && zmiana && FEdytor->Tabela() == tabela) {
        if (!oferowane)
            return QStringLiteral("wstawianie niedostępne w tabeli");
        if (odmowa)
            return QStringLiteral("odmowa wstawienia, na które siatka pozwala");
    }
    if (!oferowane) {
        po = przed;  // not offered here: nothing changes
        zmiana = true;
    }
    const std::optional<SiatkaKomorek> teraz = SiatkaKomorek::Z(*tabela);
    if (!teraz)
        return QStringLiteral("tabela rozbita");
    if (!zmiana && !odmowa && przed->Roznica(*teraz).isEmpty())
        return QString();  // nothing to do, nothing done
    if (!zmiana && !odmowa)
        return QStringLiteral("zmiana, której siatka nie pozwala, bez odmowy");
    const QString roznica = (odmowa ? *przed : *po).Roznica(*teraz);
    if (roznica.isEmpty() && zwykla && zmienia && zmiana)
        ++FWykonaneWZwyklych[n];
    if (roznica.isEmpty() && wstawienie && !zwykla && zmiana && !odmowa && FEdytor->Tabela() == tabela)
        ++FWstawioneWScalonych[n];
    return roznica.isEmpty() ? QString() : (odmowa ? QStringLiteral("po odmowie: ") : QString()) + roznica;
}

bool TestEdytorLosowy::Wyzwol(const char *nazwa)
{
    QAction *akcja = FOkno->rvActionsResource->Akcja(QLatin1String(nazwa));
    if (!akcja || !akcja->isEnabled())
        return false;
    akcja->trigger();
    return true;
}

void TestEdytorLosowy::Zaznacz()
{
    const int koniec = FEdytor->document()->characterCount() - 1;
    QTextCursor k(FEdytor->document());
    k.setPosition(FLos.bounded(koniec + 1));
    k.setPosition(FLos.bounded(koniec + 1), QTextCursor::KeepAnchor);
    FEdytor->setTextCursor(k);
}

void TestEdytorLosowy::Kursor()
{
    QTextCursor k(FEdytor->document());
    k.setPosition(FLos.bounded(FEdytor->document()->characterCount()));
    FEdytor->setTextCursor(k);
}

QString TestEdytorLosowy::Polecenie(int numer)
{
    static const char *const znaki[] = {"rvActionFontBold1", "rvActionFontItalic1", "rvActionFontUnderline1",
                                        "rvActionFontStrikeout1", "rvActionFontAllCaps1", "rvActionFontOverline1",
                                        "rvActionFontGrow1", "rvActionFontShrink1", "rvActionFontGrowOnePoint1",
                                        "rvActionFontShrinkOnePoint1"};
    static const char *const akapity[] = {"rvActionAlignLeft1", "rvActionAlignCenter1", "rvActionAlignRight1",
                                          "rvActionAlignJustify1", "rvActionIndentInc1", "rvActionIndentDec1",
                                          "rvActionLineSpacing1001", "rvActionLineSpacing1501",
                                          "rvActionLineSpacing2001", "rvActionParaBullets1",
                                          "rvActionParaNumbering1", "rvActionInsertHLine1"};
    static const char *const tabele[] = {"rvActionTableInsertColLeft1", "rvActionTableInsertColRight1",
                                         "rvActionTableInsertRowsAbove1", "rvActionTableInsertRowsBelow1",
                                         "rvActionTableDeleteRows1", "rvActionTableDeleteCols1",
                                         "rvActionTableDeleteTable1", "rvActionTableSplitCells1",
                                         "rvActionTableSelectCell1", "rvActionTableSelectRows1",
                                         "rvActionTableSelectCols1", "rvActionTableCellAllBorders1",
                                         "rvActionTableCellNoBorders1", "rvActionTableCellLeftBorder1",
                                         "rvActionTableCellVAlignMiddle1"};
    // The document is kept small enough to stay quick.
    if (FEdytor->document()->characterCount() > 4000) {
        FEdytor->selectAll();
        FEdytor->textCursor().removeSelectedText();
        return QStringLiteral("%1: wszystko usunięte").arg(numer);
    }
    switch (FLos.bounded(13)) {
    case 0:
    case 1: {
        Zaznacz();
        const char *nazwa = znaki[FLos.bounded(int(std::size(znaki)))];
        Wyzwol(nazwa);
        return QStringLiteral("%1: %2 na %3..%4")
            .arg(numer)
            .arg(QLatin1String(nazwa))
            .arg(FEdytor->textCursor().anchor())
            .arg(FEdytor->textCursor().position());
    }
    case 2: {
        Zaznacz();
        const char *nazwa = akapity[FLos.bounded(int(std::size(akapity)))];
        Wyzwol(nazwa);
        return QStringLiteral("%1: %2").arg(numer).arg(QLatin1String(nazwa));
    }
    case 3: {
        Kursor();
        static const QStringList slowa{QStringLiteral("ala "), QStringLiteral("www.x.pl "), QStringLiteral("kot, "),
                                       QStringLiteral("x@y.pl;"), QStringLiteral("http://a.b/c ")};
        const QString slowo = slowa.at(FLos.bounded(slowa.size()));
        QTest::keyClicks(FEdytor, slowo);
        return QStringLiteral("%1: pisze \"%2\" w %3").arg(numer).arg(slowo).arg(FEdytor->textCursor().position());
    }
    case 4: {
        Kursor();
        const int wiersze = 1 + FLos.bounded(4);
        const int kolumny = 1 + FLos.bounded(4);
        FOkno->rvActionsResource->WstawTabele(wiersze, kolumny);
        // Cells with texts of their own, so that a text out of its place shows.
        if (QTextTable *tabela = FEdytor->Tabela(); tabela && tabela->rows() == wiersze && tabela->columns() == kolumny
            && FEdytor->textCursor().position() == tabela->cellAt(0, 0).firstPosition()) {
            for (int w = wiersze - 1; w >= 0; --w)
                for (int c = kolumny - 1; c >= 0; --c)
                    tabela->cellAt(w, c).firstCursorPosition().insertText(QStringLiteral("k%1.%2 ").arg(numer).arg(w * kolumny + c));
        }
        return QStringLiteral("%1: tabela %2 x %3").arg(numer).arg(wiersze).arg(kolumny);
    }
    case 5:
    case 6: {
        Kursor();
        QTextTable *tabela = FEdytor->Tabela();
        if (!tabela) {
            // Into some table, if there is one.
            QTextCursor k(FEdytor->document());
            for (int p = FLos.bounded(FEdytor->document()->characterCount()); p < FEdytor->document()->characterCount();
                 ++p) {
                k.setPosition(p);
                if ((tabela = k.currentTable()))
                    break;
            }
            if (!tabela)
                return QStringLiteral("%1: bez tabeli").arg(numer);
        }
        if (FLos.bounded(2) == 0) {
            // A block of cells, then merge.
            const QTextTableCell a = tabela->cellAt(FLos.bounded(tabela->rows()), FLos.bounded(tabela->columns()));
            const QTextTableCell b = tabela->cellAt(FLos.bounded(tabela->rows()), FLos.bounded(tabela->columns()));
            QTextCursor k = a.firstCursorPosition();
            k.setPosition(b.firstCursorPosition().position(), QTextCursor::KeepAnchor);
            FEdytor->setTextCursor(k);
            const int w = std::min(a.row(), b.row()), c = std::min(a.column(), b.column());
            QString opis = QStringLiteral("%1: scal %2,%3..%4,%5").arg(numer).arg(a.row()).arg(a.column()).arg(b.row()).arg(b.column());
            QString roznica = WyzwolWTabeli("rvActionTableMergeCells1", tabela);
            if (roznica.isEmpty() && FLos.bounded(2) == 0) {
                // A command with the caret in the merged cell.
                FEdytor->setTextCursor(tabela->cellAt(w, c).firstCursorPosition());
                const char *nazwa = tabele[FLos.bounded(int(std::size(tabele)))];
                opis += QStringLiteral(", w niej ") + QLatin1String(nazwa);
                roznica = WyzwolWTabeli(nazwa, tabela);
            }
            return opis + (roznica.isEmpty() ? QString() : kBladTabeli + roznica);
        }
        FEdytor->setTextCursor(
            tabela->cellAt(FLos.bounded(tabela->rows()), FLos.bounded(tabela->columns())).firstCursorPosition());
        const char *nazwa = tabele[FLos.bounded(int(std::size(tabele)))];
        const QString roznica = WyzwolWTabeli(nazwa, tabela);
        return QStringLiteral("%1: %2").arg(numer).arg(QLatin1String(nazwa))
            + (roznica.isEmpty() ? QString() : kBladTabeli + roznica);
    }
    case 7: {
        Zaznacz();
        QMimeData dane;
        const QString html = LosowyHTML(FLos);
        dane.setHtml(html);
        dane.setText(QStringLiteral("x"));
        FEdytor->WstawDane(&dane);
        return QStringLiteral("%1: wklejam %2").arg(numer).arg(html.left(120));
    }
    case 8:
    case 9: {
        const bool cofnij = FLos.bounded(3) > 0;
        for (int n = 1 + FLos.bounded(3); n > 0; --n)
            Wyzwol(cofnij ? "rvActionUndo1" : "rvActionRedo1");
        return QStringLiteral("%1: %2").arg(numer).arg(cofnij ? QStringLiteral("cofnij") : QStringLiteral("ponów"));
    }
    case 10: {
        Kursor();
        static const Qt::Key klawisze[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete,
                                           Qt::Key_Tab, Qt::Key_Backtab};
        const Qt::Key klawisz = klawisze[FLos.bounded(int(std::size(klawisze)))];
        QTest::keyClick(FEdytor, klawisz, klawisz == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return QStringLiteral("%1: klawisz %2 w %3").arg(numer).arg(int(klawisz)).arg(FEdytor->textCursor().position());
    }
    case 11: {
        Zaznacz();
        const bool wytnij = FLos.bounded(2) == 0;
        if (wytnij)
            FEdytor->textCursor().removeSelectedText();
        else
            FEdytor->textCursor().insertText(QStringLiteral("zamiana"));
        return QStringLiteral("%1: %2 zaznaczenie").arg(numer).arg(wytnij ? QStringLiteral("usuwam") : QStringLiteral("zastępuję"));
    }
    default: {
        Zaznacz();
        const bool lista = FLos.bounded(2) == 0;
        Wyzwol(lista ? "rvActionParaBullets1" : "rvActionSelectAll1");
        return QStringLiteral("%1: %2").arg(numer).arg(lista ? QStringLiteral("punktory") : QStringLiteral("zaznacz wszystko"));
    }
    }
}

// Saved, loaded and saved again: the same bytes. Empty when so, else where
// the two first differ.
QString TestEdytorLosowy::PunktKontrolny()
{
    const QByteArray pierwszy = DokumentRVF::Zawartosc(*FEdytor->document());
    QTextDocument wczytany;
    QString blad;
    if (DokumentRVF::WczytajZawartosc(pierwszy, &wczytany, &blad) != DokumentRVF::Wynik::Ok)
        return QStringLiteral("nie wczytano: ") + blad;
    const QByteArray drugi = DokumentRVF::Zawartosc(wczytany);
    if (drugi == pierwszy)
        return QString();
    qsizetype i = 0;
    while (i < pierwszy.size() && i < drugi.size() && pierwszy.at(i) == drugi.at(i))
        ++i;
    return QStringLiteral("różnica od bajtu %1:\n  %2\n  %3")
        .arg(i)
        .arg(QString::fromUtf8(pierwszy.mid(std::max<qsizetype>(0, i - 80), 240)))
        .arg(QString::fromUtf8(drugi.mid(std::max<qsizetype>(0, i - 80), 240)));
}

void TestEdytorLosowy::losoweEdycje()
{
    Straznik straznik("losoweEdycje", 240);
    NagrywaczKomunikatow komunikaty;
    FKomunikaty = &komunikaty;
    TFormEdytorHTML2 okno(nullptr, TParametryEdytora{});
    okno.show();
    FOkno = &okno;
    FEdytor = okno.RichViewEdit1;
    const bool slad = qEnvironmentVariableIsSet("VELMORA_SLAD");
    QStringList ostatnie;
    QElapsedTimer czas;
    czas.start();
    const int polecen = qEnvironmentVariableIntValue("VELMORA_POLECEN") > 0 ? qEnvironmentVariableIntValue("VELMORA_POLECEN")
                                                                             : kPolecen;
    for (int numer = 1; numer <= polecen; ++numer) {
        const QString opis = Polecenie(numer);
        if (slad)
            qInfo().noquote() << opis;
        ostatnie.append(opis);
        if (ostatnie.size() > 12)
            ostatnie.removeFirst();
        // No command leaves a table broken (a cell out of its place, a
        // place without a cell): laying such a table out crashes.
        // After a table command every cell not removed holds its text where
        // it now belongs, and a change the grid allows in a table without
        // merged cells, or an insertion in any table, was made.
        QVERIFY2(!opis.contains(kBladTabeli),
                 qPrintable(QStringLiteral("po poleceniu %1 (%2)").arg(numer).arg(ostatnie.join(QStringLiteral("; ")))));
        QVERIFY2(ZmianaTabeli::WszystkieCale(*FEdytor->document()),
                 qPrintable(QStringLiteral("po poleceniu %1 (%2): tabela rozbita")
                                .arg(numer)
                                .arg(ostatnie.join(QStringLiteral("; ")))));
        if (numer % kCoIlePunktKontrolny == 0 || numer == polecen) {
            const QString roznica = PunktKontrolny();
            QVERIFY2(roznica.isEmpty(), qPrintable(QStringLiteral("po poleceniu %1 (%2)\n").arg(numer).arg(
                                                       ostatnie.join(QStringLiteral("; ")))
                                                   + roznica));
        }
    }
    qInfo("%d random commands in %lld ms, %d table commands refused", polecen, czas.elapsed(), FOdmowy);
    // The fixed run makes each change of the grid in tables without merged
    // cells, so a command that always refused (or was never offered) fails it.
    for (const char *nazwa : kZmianySiatki) {
        const int wykonane = FWykonaneWZwyklych.value(QLatin1String(nazwa));
        qInfo("%s: %d in tables without merged cells", nazwa, wykonane);
        if (Ziarno() == kZiarno && polecen == kPolecen)
            QVERIFY2(wykonane > 0, nazwa);
    }
    // And inserts rows and columns in tables with merged cells.
    for (const char *nazwa : kWstawienia) {
        const int wstawione = FWstawioneWScalonych.value(QLatin1String(nazwa));
        qInfo("%s: %d in tables with merged cells", nazwa, wstawione);
        if (Ziarno() == kZiarno && polecen == kPolecen)
            QVERIFY2(wstawione > 0, nazwa);
    }
    // Nothing the commands did may make a picture name reach a file.
    for (const DokumentRVF::MiejsceObrazu &obraz : DokumentRVF::Obrazy(*FEdytor->document()))
        QVERIFY2(!DokumentRVF::Obraz(*FEdytor->document(), obraz.Format.name()).isNull(), qPrintable(obraz.Format.name()));
}

QTEST_MAIN(TestEdytorLosowy)
#include "test_edytor_losowy.moc"
