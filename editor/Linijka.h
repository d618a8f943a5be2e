#pragma once
// TRVRuler (the unit keeps the name Linijka), the ruler above the editor: the
// text area of the caret's paragraph, its first-line, left and right indents
// (drag them to change the selected paragraphs) and the column edges of the
// table the caret is in. Tab stops are not offered: the document file does not
// keep them.

#include <QWidget>

class TRichViewEdit;

class TRVRuler : public QWidget
{
    Q_OBJECT
public:
    explicit TRVRuler(TRichViewEdit *edytor, QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // Where the caret's paragraph lies, in the ruler's own x: the text area's
    // edges, the three indents and the table's inner column edges.
    struct Uklad
    {
        qreal Lewa = 0, Prawa = 0;
        qreal WciecieWiersza = 0, WciecieZLewej = 0, WciecieZPrawej = 0;  // first line, left, right
        QList<qreal> Kolumny;
    };
    Uklad Oblicz() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    enum class Znacznik { Brak, Pierwszy, Lewy, Prawy };
    void Zastosuj(qreal x);

    TRichViewEdit *FEdytor;
    Znacznik FPrzeciagany = Znacznik::Brak;
    qreal FX = 0;
};
