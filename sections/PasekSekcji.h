#pragma once

#include <QWidget>

// The header band of the section windows: a horizontal gradient from
// (217, 217, 255) to (157, 168, 244) with the section title centred in bold
// 19-pixel Tahoma.
class TPasekSekcji : public QWidget
{
    Q_OBJECT
public:
    explicit TPasekSekcji(const QString &tytul, QWidget *parent = nullptr);
    QString Tytul() const { return FTytul; }
    void UstawTytul(const QString &tytul);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString FTytul;
};
