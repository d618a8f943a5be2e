/*
 * Edits the program-wide flag Aktualizacja through one check box. Each showing copies the flag
 * into the box; Zapisz writes the box back and accepts. Closing through the title bar changes
 * nothing. The two buttons come from UtworzPrzyciskiZapisu under the object names Button2 (Zapisz)
 * and Button1.
 */
#include "settings/UstawieniaProgramu.h"

#include "settings/PrzyciskiZapisu.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/RozmiarOkna.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TFormUstawieniaprogramu *FormUstawieniaprogramu = nullptr;

TFormUstawieniaprogramu::TFormUstawieniaprogramu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUstawieniaprogramu"));
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *grupa = new QGroupBox(QStringLiteral(" Aktualizacja programu "), this);
    grupa->setObjectName(QStringLiteral("GroupBox1"));
    CheckBoxAktualizuj = new QCheckBox(QStringLiteral("Sprawdź czy jest nowa wersja po uruchomieniu programu"), grupa);
    CheckBoxAktualizuj->setObjectName(QStringLiteral("CheckBoxAktualizuj"));
    auto *ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(CheckBoxAktualizuj);

    // The helper gets the object names for its two buttons; only Zapisz is connected in this file.
    const PrzyciskiZapisu przyciski = UtworzPrzyciskiZapisu(this, "Button2", "Button1");
    Button2 = przyciski.Zapisz;
    Button1 = przyciski.Zamknij;

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addStretch();
    uklad->addWidget(przyciski.Pasek);

    connect(Button2, &QPushButton::clicked, this, &TFormUstawieniaprogramu::Button2Click);

    // 420 x 160 is grown to the layout's minimum and fixed, so the long check box text is not cut.
    UstawRozmiarOkna(this, QSize(420, 160), true);
}

void TFormUstawieniaprogramu::showEvent(QShowEvent *e)
{
    // Every showing starts from the option in effect; a return from another
    // window while this one is open keeps what the user has ticked.
    FormActivate();
    QDialog::showEvent(e);
}

void TFormUstawieniaprogramu::FormActivate()
{
    CheckBoxAktualizuj->setChecked(Aktualizacja);
    // Focus on the box so Space toggles it at once.
    CheckBoxAktualizuj->setFocus();
}

void TFormUstawieniaprogramu::Button2Click()
{
    // The flag changes only here, before accept(), so a caller that checks the result sees the new
    // value.
    Aktualizacja = CheckBoxAktualizuj->isChecked();
    accept();
}
