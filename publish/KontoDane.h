#pragma once

#include <QDialog>

#include <memory>

class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QToolButton;

// The account-data window: a few lines about a hosting-service account that
// the user can read, edit, print and keep.
class TFormInformacjaKonto : public QDialog
{
    Q_OBJECT
public:
    // `nazwaSerwisu`: the service's name in the caption and the print job.
    explicit TFormInformacjaKonto(const QString &nazwaSerwisu, QWidget *parent = nullptr);
    ~TFormInformacjaKonto() override;

    // Appends `tekst` as the new last line; `WyczyscNajpierw` empties the
    // window first. Callers clear with the first line and then show the window.
    void DodajLinie(const QString &tekst, bool WyczyscNajpierw);
    QStringList Linie() const;

    void ButtonPublikujClick();  // "Drukuj": every line as it stands, on the chosen printer
    void SpeedButton1Click();    // "Ustawienia drukarki"

    // The printer that "Drukuj" uses, as "Ustawienia drukarki" left it.
    QPrinter *Drukarka() const { return FDrukarka.get(); }

    QPlainTextEdit *AdvMemoDane;
    QToolButton *SpeedButton1;
    QPushButton *ButtonPublikuj;
    QPushButton *Button1;

protected:
    // Whether the system has a printer to print on.
    virtual bool JestDrukarka() const;

private:
    void Drukuj(QPrinter *drukarka) const;

    QString FNazwaSerwisu;
    bool FBezLinii = true;  // nothing added since the last clearing
    std::unique_ptr<QPrinter> FDrukarka;
};

extern TFormInformacjaKonto *FormInformacjaKonto;
