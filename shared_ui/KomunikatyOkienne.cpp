#include "shared_ui/KomunikatyOkienne.h"

#include "shared_ui/Daneogolne.h"
#include "shared_ui/UPytanie.h"
#include "store/Funkcjegeo.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The window a message opens over: the window that asked, that is the
// topmost modal window (every window of the program but the main window is
// modal, and a command runs in the topmost), else the active window, else
// the program's visible window. Never a hidden one: just after a dialog
// closes, the active window is still that dialog or none at all (until the
// window manager activates the window below), and a box over either opens
// behind the window that asked, which then takes no click until it closes.
QWidget *RodzicKomunikatu()
{
    for (QWidget *okno : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (okno && okno->isVisible())
            return okno->window();
    const QWidgetList okna = QApplication::topLevelWidgets();
    for (QWidget *okno : okna)
        if (okno->isVisible() && (okno->windowType() == Qt::Window || okno->windowType() == Qt::Dialog))
            return okno;
    return nullptr;
}

}  // namespace

void KomunikatyOkienne::Komunikat(const QString &tekst, const QString &szczegoly)
{
    QMessageBox box(QMessageBox::NoIcon, TytulAplikacji, tekst, QMessageBox::Ok, RodzicKomunikatu());
    box.setTextFormat(Qt::PlainText);
    // The box's format does not reach the detail's label, which would take
    // a name with "<b>" for formatting: the detail goes in as a paragraph of
    // escaped text, shown exactly as given.
    if (!szczegoly.isEmpty())
        box.setInformativeText(QStringLiteral("<p>") + KodujTekst(szczegoly) + QStringLiteral("</p>"));
    box.exec();
}

void KomunikatyOkienne::Blad(const QString &tytul, const QString &tekst)
{
    QMessageBox box(QMessageBox::Critical, tytul, tekst, QMessageBox::Ok, RodzicKomunikatu());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Odpowiedz KomunikatyOkienne::Pytanie(const QString &tytul, const QString &tekst, bool zAnuluj, Odpowiedz domyslna)
{
    QMessageBox::StandardButtons przyciski = QMessageBox::Yes | QMessageBox::No;
    if (zAnuluj)
        przyciski |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, tytul, tekst, przyciski, RodzicKomunikatu());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    if (zAnuluj)
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    box.setEscapeButton(zAnuluj ? QMessageBox::Cancel : QMessageBox::No);
    switch (domyslna) {
    case Odpowiedz::Tak:
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Odpowiedz::Nie:
        box.setDefaultButton(QMessageBox::No);
        break;
    case Odpowiedz::Anuluj:
        box.setDefaultButton(zAnuluj ? QMessageBox::Cancel : QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Odpowiedz::Tak;
    case QMessageBox::No:
        return Odpowiedz::Nie;
    default:
        return zAnuluj ? Odpowiedz::Anuluj : Odpowiedz::Nie;
    }
}

bool KomunikatyOkienne::PytanieOkno(const QString &pytanie, const QString &szczegoly)
{
    QWidget *rodzic = RodzicKomunikatu();
    if (!FormPytanie) {
        TFormPytanie okno(rodzic);
        return okno.Pytanie(pytanie, szczegoly);
    }
    // The program's question window opens over the window that asked too,
    // and goes back to its owner afterwards: the window that asked may be
    // one that is destroyed when it closes (a document window), and would
    // take its child with it.
    QWidget *wlasciciel = FormPytanie->parentWidget();
    if (rodzic && rodzic != FormPytanie)
        FormPytanie->setParent(rodzic, FormPytanie->windowFlags());
    const bool tak = FormPytanie->Pytanie(pytanie, szczegoly);
    FormPytanie->setParent(wlasciciel, FormPytanie->windowFlags());
    return tak;
}
