#pragma once
// Bullets and numbering: the kind of list, its level and the texts around the number.

#include "editor/DialogEdytora.h"

#include <QTextListFormat>

class QLineEdit;
class QListWidget;
class QSpinBox;

class TDialogListy : public TDialogEdytora
{
    Q_OBJECT
public:
    // `format`: the list of the caret's paragraph; style ListStyleUndefined when it is in none.
    TDialogListy(const QTextListFormat &format, QWidget *parent);
    // The chosen list; style ListStyleUndefined for "Brak" (no list).
    QTextListFormat Format() const;

private:
    QTextListFormat FWejscie;
    QListWidget *ListaRodzaj;
    QSpinBox *SpinPoziom;
    QLineEdit *EditPrzed;
    QLineEdit *EditPo;
};
