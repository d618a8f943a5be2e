#pragma once

#include "store/ListaSekcji.h"

#include <QColor>
#include <QMainWindow>
#include <QMap>
#include <QStringList>

#include <memory>

class QAction;
class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTemporaryDir;
class QToolButton;
class QWidget;
class TFormListy;
class TFormPodgladSerwisu;
class TFormUstawieniaprogramu;
class TFormWielkoscKatalogu;
class TFormWlasciwosci;
class TOProgramie;
enum class TrybEdytora;

// The windows the main window opens (not owned; null: that command opens
// nothing). The main window is made first, so UtworzOkna hands them in once
// they all exist.
struct PartnerzyOknaGlownego
{
    // The section list windows, one for each section button but the contact page.
    TFormListy *Aktualnosci = nullptr;
    TFormListy *Odsylacze = nullptr;
    TFormListy *Ciekawostki = nullptr;
    TFormListy *Kalendarium = nullptr;
    TFormListy *HistoriaRodziny = nullptr;
    TFormListy *Biogramy = nullptr;
    TFormListy *Fotogalerie = nullptr;
    // The site builder; it also takes and gives back its saved options.
    TFormPodgladSerwisu *PodgladSerwisu = nullptr;
    TFormWlasciwosci *Wlasciwosci = nullptr;
    TFormWielkoscKatalogu *RozmiarKatalogu = nullptr;
    TFormUstawieniaprogramu *UstawieniaProgramu = nullptr;
    TOProgramie *OProgramie = nullptr;
};

// The main window: fixes the program's folders, opens a data file, and is the
// switchboard from which every section window and command is reached.
class TFormMainStart : public QMainWindow
{
    Q_OBJECT
public:
    // `argumenty`: the command line without the program's name.
    explicit TFormMainStart(const QStringList &argumenty, QWidget *parent = nullptr);
    ~TFormMainStart() override;

    // Its partners, handed in by UtworzOkna before the first showing.
    void UstawPartnerow(const PartnerzyOknaGlownego &partnerzy);

    void FormActivate();
    void OtworzPlikDanych(const QString &sciezka);
    void WczytajOgolne(const QString &sciezka);
    void UstawDostepnosc(bool wlacz);
    QString EdytujDokument(QWidget *wlasciciel, TrybEdytora tryb, const QString &katalog, const QString &tytul,
                           const QString &plik);

    // Handlers of the buttons and menu entries.
    void SpeedButton1Click();
    void PokazDanePrzykladowe();
    void WlasciwosciPlikuDanych();
    void Rozmiarkatalogudanych1Click();
    void UstawieniaProgramu();
    void ZamknijProgram();
    void PodgladSerwisu();
    void PublikacjaSerwisu();
    void Pomocdoprogramu1Click();
    void Sprawdczyjestnowawersjaprogramu1Click();
    void Oprogramie1Click();
    // A section button: the section's list window, or the contact document.
    void AdvToolButtonClick(KodSekcji sekcja);

    // The update page of the maker's server (a setting with a default).
    QString AdresAktualizacji() const;

    QFileDialog *OpenDialog1 = nullptr;

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void UtworzMenu();
    QToolButton *UtworzPrzycisk(const char *nazwa, KodSekcji sekcja, const QString &podpis, QRgb kolor);
    void FormClose();

    QStringList FArgumenty;
    PartnerzyOknaGlownego FPartnerzy;
    bool FPierwszaAktywacja = true;
    QString FAdresAktualizacji;
    // The private temporary folder, when the program's folder takes none.
    std::unique_ptr<QTemporaryDir> FKatalogTymczasowy;

    QLabel *LabelRodzina = nullptr;
    QWidget *PanelFunkcje = nullptr;
    QLabel *LabelFolder = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPlainTextEdit *MemoPom = nullptr;
    QMap<KodSekcji, QToolButton *> AdvToolButton;  // the eight section buttons

    QAction *Ustawieniaplikudanych1 = nullptr;
    QAction *Dofolderunadysku1 = nullptr;
    QAction *Publikujdanenaserwerze1 = nullptr;
};

extern TFormMainStart *FormMainStart;

// Used when the settings file names no update address.
extern const char *const DomyslnyAdresAktualizacji;
