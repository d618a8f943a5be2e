#pragma once

#include "shared_ui/GrupaZakresow.h"
#include "site/rdzen/BudowaSerwisu.h"
#include "store/Ustawienia.h"

#include <QColor>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The site builder window: the build options (target folder, one range per
// section, background colour, header picture, gallery options) and the
// button that builds the site and opens it in the browser.
class TFormPodgladSerwisu : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPodgladSerwisu(QWidget *parent = nullptr);

    // The options kept in the settings file: into the controls and back.
    void UstawOpcje(const BX_OpcjeSerwisu &opcje);
    BX_OpcjeSerwisu Opcje() const;

    // Everything the build run needs: the controls, the open data file's
    // folder and texts, the program's folder.
    BX_OpcjeBudowy OpcjeBudowy() const;

    void FormActivate();
    void PanelKolorTlaClick();
    void Button2Click();
    // The hidden button: asks for the printed report (WydrukRaportu).
    void Button3Click();
    void UstawPostep(const QString &temat, const QString &element);

    QColor KolorTla() const { return FKolorTla; }
    void UstawKolorTla(const QColor &kolor);

Q_SIGNALS:
    // The printed report of the site's content is wanted; the report
    // connects to it (the builder knows no report).
    void WydrukRaportu();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void WybierzKatalog();
    void WybierzNaglowek();

    QLineEdit *AdvDirectoryEditKatalog;
    QToolButton *PrzyciskKatalogu;
    TGrupaZakresow *GroupBox1;  // the ranges; the boxes below are its
    QComboBox *AdvComboBoxAktualnosci;
    QComboBox *AdvComboBoxHistoria;
    QComboBox *AdvComboBoxKalendariumPubliczne;
    QComboBox *AdvComboBoxBiogramy;
    QComboBox *AdvComboBoxCiekawostki;
    QComboBox *AdvComboBoxGaleriePubliczne;
    QComboBox *AdvComboBoxOdsylacze;
    QPushButton *PanelKolorTla;
    QLineEdit *AdvFileNameEditPlik;
    QToolButton *PrzyciskNaglowka;
    QCheckBox *CheckBoxPokazNazwyZdjec;
    QCheckBox *CheckBoxPokazOpisZdjec;
    QCheckBox *CheckBoxGrupujOdsylacze;
    QGroupBox *GroupBoxPostep;
    QLabel *LabelTemat;
    QLabel *LabelElement;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;

    QColor FKolorTla = Qt::white;
};

extern TFormPodgladSerwisu *FormPodgladSerwisu;
