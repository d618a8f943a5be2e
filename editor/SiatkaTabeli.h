#pragma once
// The table-size grid: the user sweeps over it with the mouse (or the arrow
// keys) and clicks (or presses Enter) to insert a table of that many rows and
// columns.

#include <QWidget>

#include <functional>

class QMenu;

class TSiatkaTabeli : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Kolumn = 10;
    static constexpr int Wierszy = 8;

    explicit TSiatkaTabeli(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    void Zeruj();
    int Wiersze() const { return FWiersze; }
    int Kolumny() const { return FKolumny; }

    // A drop-down holding a fresh grid; `wstaw` gets the chosen rows and columns.
    static QMenu *Menu(QWidget *rodzic, const std::function<void(int, int)> &wstaw);

Q_SIGNALS:
    void Wybrano(int wiersze, int kolumny);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Ustaw(int wiersze, int kolumny);
    int FWiersze = 0;
    int FKolumny = 0;
};
