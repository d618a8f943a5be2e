#include "editor/ZmianaTabeli.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <memory>

namespace {

// Every table of the frame and of the frames inside it.
void Tabele(QTextFrame *ramka, QList<QTextTable *> *tabele)
{
    for (QTextFrame *dziecko : ramka->childFrames()) {
        if (auto *tabela = qobject_cast<QTextTable *>(dziecko))
            tabele->append(tabela);
        Tabele(dziecko, tabele);
    }
}

}  // namespace

bool ZmianaTabeli::Cala(const QTextTable &tabela)
{
    // Read from the cells' marks in the text, never through QTextTable: it
    // lays a broken table's cells into its grid unchecked, writing past the
    // grid's end. Here the same laying out, with the checks. Each cell starts
    // with a frame mark that carries the table's number and the cell's spans
    // (the character format of the cell's first paragraph).
    const QTextDocument *dokument = tabela.document();
    const int kolumny = tabela.format().columns();
    if (kolumny < 1)
        return false;
    QList<std::pair<int, int>> komorki;
    const int koniec = tabela.lastPosition();
    for (QTextBlock blok = dokument->findBlock(tabela.firstPosition()); blok.isValid() && blok.position() <= koniec;
         blok = blok.next()) {
        if (blok.position() < 1 || dokument->characterAt(blok.position() - 1) != QChar(0xFDD0))
            continue;
        const QTextCharFormat format = blok.charFormat();
        if (format.objectIndex() == tabela.objectIndex())
            komorki.append({format.tableCellRowSpan(), format.tableCellColumnSpan()});
    }
    if (komorki.isEmpty())
        return false;
    // Row by row, each cell in the first free place, as QTextTable does.
    int wiersze = int((komorki.size() + kolumny - 1) / kolumny);
    QList<int> siatka(qsizetype(wiersze) * kolumny, 0);
    qsizetype miejsce = 0;
    for (qsizetype i = 0; i < komorki.size(); ++i) {
        const auto [wierszy, kolumn] = komorki.at(i);
        if (wierszy < 1 || kolumn < 1)
            return false;
        while (miejsce < siatka.size() && siatka.at(miejsce))
            ++miejsce;
        const int w = int(miejsce / kolumny);
        const int k = int(miejsce % kolumny);
        if (k + kolumn > kolumny)
            return false;
        if (w + wierszy > wiersze) {
            wiersze = w + wierszy;
            siatka.resize(qsizetype(wiersze) * kolumny, 0);
        }
        for (int r = w; r < w + wierszy; ++r) {
            for (int c = k; c < k + kolumn; ++c) {
                int &komorka = siatka[qsizetype(r) * kolumny + c];
                if (komorka)
                    return false;
                komorka = int(i) + 1;
            }
        }
    }
    return !siatka.contains(0);
}

bool ZmianaTabeli::WszystkieCale(const QTextDocument &dokument)
{
    QList<QTextTable *> tabele;
    Tabele(dokument.rootFrame(), &tabele);
    for (const QTextTable *tabela : tabele) {
        if (!Cala(*tabela))
            return false;
    }
    return true;
}

bool ZmianaTabeli::Zmien(QTextTable *tabela, const std::function<void(QTextTable *)> &zmiana)
{
    if (!tabela || !Cala(*tabela))
        return false;
    // The copy holds the same tables at the same places; nothing lays it out
    // and nothing asks its tables through QTextTable after the change, so a
    // change that breaks its table harms nothing there.
    const std::unique_ptr<QTextDocument> kopia(tabela->document()->clone());
    QList<QTextTable *> tabele;
    Tabele(kopia->rootFrame(), &tabele);
    QTextTable *wKopii = nullptr;
    for (QTextTable *t : std::as_const(tabele)) {
        if (t->firstPosition() == tabela->firstPosition() && t->lastPosition() == tabela->lastPosition())
            wKopii = t;
    }
    if (!wKopii || !Cala(*wKopii))
        return false;
    zmiana(wKopii);
    if (!WszystkieCale(*kopia))
        return false;
    QTextCursor kursor(tabela->document());
    kursor.beginEditBlock();
    zmiana(tabela);
    kursor.endEditBlock();
    return true;
}

QString ZmianaTabeli::Odmowa()
{
    return QStringLiteral("Tej zmiany nie można wykonać w tej tabeli: nie pozwala na to układ jej scalonych komórek.");
}
