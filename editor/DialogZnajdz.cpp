/*
 * A find or replace dialog that edits a TWyszukiwanie owned by the caller. Odczytaj copies the
 * fields into it before each button's action and again when the dialog finishes, so the state
 * outlives the dialog. The static ZnajdzNastepny and ZamienWszystko need only the editor and that
 * state, so they also run without a dialog. Every search goes through QTextDocument::find, using
 * flags built by Opcje.
 */
#include "editor/DialogZnajdz.h"

#include "editor/RichViewEdit.h"
#include "store/Komunikaty.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Maps the three check boxes of the state to QTextDocument find flags; with all three off, the
// search is forward and ignores case.
QTextDocument::FindFlags Opcje(const TWyszukiwanie &stan)
{
    QTextDocument::FindFlags opcje;
    if (stan.WielkoscLiter)
        opcje |= QTextDocument::FindCaseSensitively;
    if (stan.CaleWyrazy)
        opcje |= QTextDocument::FindWholeWords;
    if (stan.WGore)
        opcje |= QTextDocument::FindBackward;
    return opcje;
}

// Replaces the cursor's selection by `tekst` in the format of its first character.
void ZamienZaznaczenie(QTextCursor &kursor, const QString &tekst)
{
    QTextCursor pierwszy(kursor.document());
    // A cursor's charFormat is the format of the character just before its position. One past the
    // selection start therefore gives the format of the first selected character.
    pierwszy.setPosition(kursor.selectionStart() + 1);
    // insertText replaces the selection and leaves kursor after the inserted text.
    kursor.insertText(tekst, pierwszy.charFormat());
}

}  // namespace

TDialogZnajdz::TDialogZnajdz(bool zamiana, TWyszukiwanie *stan, TRichViewEdit *edytor, QWidget *parent)
    : TDialogEdytora(zamiana ? QStringLiteral("Zamień") : QStringLiteral("Znajdź"),
                     zamiana ? QStringLiteral("DialogZamien") : QStringLiteral("DialogZnajdz"), parent),
      FStan(stan), FEdytor(edytor)
{
    EditZnajdz = new QLineEdit(this);
    EditZnajdz->setObjectName(QStringLiteral("EditZnajdz"));
    const QTextCursor kursor = edytor->textCursor();
    const QString zaznaczone = kursor.selectedText();
    // A selection is offered only when it is non-empty and within one paragraph, since
    // selectedText marks paragraph breaks with U+2029. Otherwise the last searched text is used.
    EditZnajdz->setText(!zaznaczone.isEmpty() && !zaznaczone.contains(QChar::ParagraphSeparator) ? zaznaczone
                                                                                                 : stan->Tekst);
    EditZnajdz->selectAll();
    Formularz->addRow(QStringLiteral("&Znajdź:"), EditZnajdz);
    if (zamiana) {
        EditZamien = new QLineEdit(stan->Zamiana, this);
        EditZamien->setObjectName(QStringLiteral("EditZamien"));
        Formularz->addRow(QStringLiteral("Zamień n&a:"), EditZamien);
    }
    CheckWielkosc = PoleWyboru("CheckWielkosc", QStringLiteral("&Uwzględniaj wielkość liter"), stan->WielkoscLiter);
    CheckWyrazy = PoleWyboru("CheckWyrazy", QStringLiteral("Tylko całe wy&razy"), stan->CaleWyrazy);
    CheckWGore = PoleWyboru("CheckWGore", QStringLiteral("Szukaj w &górę"), stan->WGore);

    // The inherited buttons are removed; only the search buttons and Zamknij remain.
    Przyciski->clear();
    auto *szukaj = Przyciski->addButton(QStringLiteral("Znajdź &następny"), QDialogButtonBox::ActionRole);
    szukaj->setObjectName(QStringLiteral("ButtonZnajdz"));
    szukaj->setDefault(true);
    connect(szukaj, &QPushButton::clicked, this, [this] {
        Odczytaj();
        ZnajdzNastepny(FEdytor, *FStan);
    });
    if (zamiana) {
        auto *zamien = Przyciski->addButton(QStringLiteral("Za&mień"), QDialogButtonBox::ActionRole);
        zamien->setObjectName(QStringLiteral("ButtonZamien"));
        connect(zamien, &QPushButton::clicked, this, &TDialogZnajdz::Zamien);
        auto *wszystko = Przyciski->addButton(QStringLiteral("Zamień &wszystko"), QDialogButtonBox::ActionRole);
        wszystko->setObjectName(QStringLiteral("ButtonZamienWszystko"));
        connect(wszystko, &QPushButton::clicked, this, [this] {
            Odczytaj();
            PokazKomunikat(QStringLiteral("Liczba zamian: %1").arg(ZamienWszystko(FEdytor, *FStan)));
        });
    }
    Przyciski->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("ButtonZamknij"));
    // Closing in any way also stores what was typed.
    connect(this, &QDialog::finished, this, &TDialogZnajdz::Odczytaj);
}

void TDialogZnajdz::Odczytaj()
{
    FStan->Tekst = EditZnajdz->text();
    // EditZamien stays null in find-only mode, so Zamiana keeps its earlier value.
    if (EditZamien)
        FStan->Zamiana = EditZamien->text();
    FStan->WielkoscLiter = CheckWielkosc->isChecked();
    FStan->CaleWyrazy = CheckWyrazy->isChecked();
    FStan->WGore = CheckWGore->isChecked();
}

void TDialogZnajdz::Zamien()
{
    Odczytaj();
    QTextCursor kursor = FEdytor->textCursor();
    const Qt::CaseSensitivity wielkosc = FStan->WielkoscLiter ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The selection is replaced only when it matches the search text under the same case rule. So
    // the first click only finds, and the next click replaces and moves on. Whole-word matching is
    // not checked here.
    if (kursor.hasSelection() && kursor.selectedText().compare(FStan->Tekst, wielkosc) == 0) {
        ZamienZaznaczenie(kursor, FStan->Zamiana);
        FEdytor->setTextCursor(kursor);
    }
    ZnajdzNastepny(FEdytor, *FStan);
}

bool TDialogZnajdz::ZnajdzNastepny(TRichViewEdit *edytor, const TWyszukiwanie &stan)
{
    if (stan.Tekst.isEmpty())
        return false;
    QTextDocument *dokument = edytor->document();
    // The search starts at the editor's cursor, so a selection that was just found is not matched
    // again.
    QTextCursor znaleziony = dokument->find(stan.Tekst, edytor->textCursor(), Opcje(stan));
    if (znaleziony.isNull()) {
        // On a miss, the search wraps once: from the start, or from the end when searching up.
        QTextCursor odKonca(dokument);
        odKonca.movePosition(stan.WGore ? QTextCursor::End : QTextCursor::Start);
        znaleziony = dokument->find(stan.Tekst, odKonca, Opcje(stan));
    }
    if (znaleziony.isNull()) {
        PokazKomunikat(QStringLiteral("Nie znaleziono tekstu: ") + stan.Tekst);
        return false;
    }
    edytor->setTextCursor(znaleziony);
    return true;
}

int TDialogZnajdz::ZamienWszystko(TRichViewEdit *edytor, const TWyszukiwanie &stan)
{
    if (stan.Tekst.isEmpty())
        return 0;
    QTextDocument *dokument = edytor->document();
    TWyszukiwanie wPrzod = stan;
    // Always forward, so each search starts after the previous replacement. Replacing "a" by "aa"
    // thus ends instead of matching its own output.
    wPrzod.WGore = false;
    // A cursor of its own holds the edit block, because kursor is reassigned by every find.
    QTextCursor zmiany(dokument);
    zmiany.beginEditBlock();
    int liczba = 0;
    QTextCursor kursor(dokument);
    // find returns a null cursor when no further match exists, which ends the loop.
    while (!(kursor = dokument->find(stan.Tekst, kursor, Opcje(wPrzod))).isNull()) {
        ZamienZaznaczenie(kursor, stan.Zamiana);
        ++liczba;
    }
    zmiany.endEditBlock();
    return liczba;
}
