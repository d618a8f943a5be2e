#include "editor/ZmianaTabeli.h"

#include <QString>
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
    const int wiersze = tabela.rows();
    const int kolumny = tabela.columns();
    if (wiersze < 1 || kolumny < 1)
        return false;
    for (int w = 0; w < wiersze; ++w) {
        for (int k = 0; k < kolumny; ++k) {
            const QTextTableCell komorka = tabela.cellAt(w, k);
            if (!komorka.isValid())
                return false;
            const int r = komorka.row();
            const int c = komorka.column();
            if (r < 0 || r > w || c < 0 || c > k || r + komorka.rowSpan() <= w || c + komorka.columnSpan() <= k
                || r + komorka.rowSpan() > wiersze || c + komorka.columnSpan() > kolumny)
                return false;
        }
    }
    return true;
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
    // The copy holds the same tables at the same places; it is laid out by
    // nothing, so a change that breaks its table cannot crash there.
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
