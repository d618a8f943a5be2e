#pragma once
// TPaletaKolorow and TPrzyciskKoloru, the colour pickers of the editor: a
// drop-down of forty colours with "Automatyczny" (no colour of its own) and
// "Więcej kolorów..." (the full colour dialog), and a dialog button that shows
// and picks one colour.

#include <QColor>
#include <QToolButton>
#include <QWidget>

class TPaletaKolorow : public QWidget
{
    Q_OBJECT
public:
    TPaletaKolorow(const QString &automatyczny, QWidget *parent = nullptr);

Q_SIGNALS:
    void Wybrano(const QColor &kolor);  // invalid: automatic
    void Wiecej();
};

// Opens the picker under `przycisk` (which stays pressed while the picker is
// open) or, without a button, at the global point `miejsce`. True when the
// user chose; `kolor` then holds the colour, invalid for the automatic one.
bool WybierzKolor(QWidget *rodzic, QToolButton *przycisk, const QPoint &miejsce, const QColor &obecny, QColor *kolor,
                  const QString &automatyczny = QStringLiteral("Automatyczny"));

// A small square of the colour, crossed out when there is none.
QIcon IkonaKoloru(const QColor &kolor, int bok = 14);

class TPrzyciskKoloru : public QToolButton
{
    Q_OBJECT
public:
    TPrzyciskKoloru(const QString &nazwa, const QString &automatyczny, QWidget *parent = nullptr);
    QColor Kolor() const { return FKolor; }
    void UstawKolor(const QColor &kolor);

Q_SIGNALS:
    void Zmieniono();

private:
    QColor FKolor;
    QString FAutomatyczny;
};
