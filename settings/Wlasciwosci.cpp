/*
 * Edits the six descriptive site texts of the data file. UstawDane copies the program-wide texts
 * into the edits; it is not called on show, so the caller runs it before opening. Zapisz gathers
 * the edits into one BX_Ogolne and writes it to PlikDanych. Only when the write succeeds are the
 * program-wide texts replaced and the dialog accepted. An event filter on the edits turns Enter
 * into a move to the next field.
 */
#include "settings/Wlasciwosci.h"

#include "settings/PrzyciskiZapisu.h"
#include "shared_ui/Daneogolne.h"
#include "store/Komunikaty.h"
#include "store/Ustawienia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormWlasciwosci *FormWlasciwosci = nullptr;

TFormWlasciwosci::TFormWlasciwosci(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormWlasciwosci"));
    setWindowTitle(QStringLiteral("Ustawienia pliku danych"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Builds each edit with its object name and pale background. It installs this dialog as the
    // edit's filter, so eventFilter sees its key presses.
    auto pole = [this](const char *nazwa) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFE1; }"));
        e->installEventFilter(this);
        return e;
    };
    // Creation order sets the focus chain and matches the order of the rows on screen, so Enter
    // walks down the form; AdvEditWWWAutor is last in both.
    NazwaRodu = pole("NazwaRodu");
    AdvEditNazwaKanalu = pole("AdvEditNazwaKanalu");
    AdvEditOpisKanalu = pole("AdvEditOpisKanalu");
    AdvEditWWWSlowa = pole("AdvEditWWWSlowa");
    AdvEditWWWOpis = pole("AdvEditWWWOpis");
    AdvEditWWWAutor = pole("AdvEditWWWAutor");

    // Builds a titled group with one labelled row per pair, in the order given.
    auto grupa = [this](const QString &podpis, std::initializer_list<std::pair<QString, QLineEdit *>> pola) {
        auto *g = new QGroupBox(podpis, this);
        auto *f = new QFormLayout(g);
        f->setContentsMargins(8, 4, 8, 4);
        f->setVerticalSpacing(4);
        for (const auto &[etykieta, edycja] : pola)
            f->addRow(etykieta, edycja);
        return g;
    };

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa(QStringLiteral(" Ogólne "), {{QStringLiteral("Nazwa rodziny"), NazwaRodu}}));
    uklad->addWidget(grupa(QStringLiteral(" Czytnik RSS "), {{QStringLiteral("Tytuł kanału"), AdvEditNazwaKanalu},
                                                             {QStringLiteral("Opis kanału"), AdvEditOpisKanalu}}));
    uklad->addWidget(grupa(QStringLiteral(" Ustawienia serwisu WWW "),
                           {{QStringLiteral("Słowa kluczowe"), AdvEditWWWSlowa},
                            {QStringLiteral("Opis"), AdvEditWWWOpis},
                            {QStringLiteral("Autor"), AdvEditWWWAutor}}));

    const PrzyciskiZapisu przyciski = UtworzPrzyciskiZapisu(this, "Button2", "Button1");
    QPushButton *zapisz = przyciski.Zapisz;
    uklad->addWidget(przyciski.Pasek);

    // The fixed size holds every field at its full height, whatever the font.
    uklad->setSpacing(4);
    // Measured after the spacing is set, so the 4-pixel gaps count. For example, a layout needing
    // 330 px gives 514 x 330; one needing 280 stays 514 x 306.
    setFixedSize(514, qMax(306, uklad->totalMinimumSize().height()));

    connect(zapisz, &QPushButton::clicked, this, &TFormWlasciwosci::Button2Click);
}

bool TFormWlasciwosci::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Enter in a field moves to the next one; in the last it saves.
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        // Only the six edits have this filter. Enter in any of them but AdvEditWWWAutor moves
        // focus and is consumed; in AdvEditWWWAutor the key passes on unchanged.
        if ((klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) && obiekt != AdvEditWWWAutor) {
            focusNextChild();
            return true;
        }
    }
    // Every other event goes on untouched.
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TFormWlasciwosci::UstawDane()
{
    // Each name is a reference into the one stored BX_Ogolne, so these read the values last set by
    // UstawDaneOgolne.
    NazwaRodu->setText(NazwaRodziny);
    AdvEditNazwaKanalu->setText(RSSNazwa);
    AdvEditOpisKanalu->setText(RSSOpis);
    AdvEditWWWOpis->setText(WWWOpis);
    AdvEditWWWSlowa->setText(WWWSlowaKluczow);
    AdvEditWWWAutor->setText(WWWAutor);
}

void TFormWlasciwosci::Button2Click()
{
    BX_Ogolne o;
    o.NazwaRodziny = NazwaRodu->text();
    o.RSSNazwa = AdvEditNazwaKanalu->text();
    o.RSSOpis = AdvEditOpisKanalu->text();
    o.WWWOpis = AdvEditWWWOpis->text();
    o.WWWSlowaKluczow = AdvEditWWWSlowa->text();
    o.WWWAutor = AdvEditWWWAutor->text();
    QString powod;
    // The file is written first and memory second, so a failed write leaves the program-wide texts
    // matching the file. The system's reason goes into the parentheses of the message.
    if (!ZapiszOgolne(PlikDanych, o, &powod)) {
        PokazKomunikat(QStringLiteral("Nie można zmodyfikować pliku danych! [") + PlikDanych + QStringLiteral("] (")
                       + powod + QStringLiteral(")"));
        // The dialog stays open with the user's text, ready for another try.
        return;
    }
    UstawDaneOgolne(o);
    accept();
}
