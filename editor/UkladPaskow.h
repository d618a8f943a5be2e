#pragma once
// The layout of the window's rows of tool bars: the bars of a row stand side
// by side at their full width and, when the window is too narrow for all of
// them, the ones that do not fit move to a line of their own, so no button is
// ever hidden.

#include <QLayout>
#include <QList>

class TUkladPaskow : public QLayout
{
public:
    TUkladPaskow();
    ~TUkladPaskow() override;

    // Adds a bar at the end of row `wiersz` (rows are added in order).
    void DodajPasek(QWidget *pasek, int wiersz);
    // The width of the widest row with its bars on one line.
    int SzerokoscJednejLinii() const;

    void addItem(QLayoutItem *element) override;
    int count() const override;
    QLayoutItem *itemAt(int indeks) const override;
    QLayoutItem *takeAt(int indeks) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int szerokosc) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &obszar) override;

private:
    int Uloz(const QRect &obszar, bool naprawde) const;

    QList<QLayoutItem *> FElementy;
    QList<int> FWiersze;  // each element's row
};
