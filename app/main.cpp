// Entry point: creates every window once, in the program's fixed order, and
// runs the event loop. An exception never crosses the event loop: it is shown
// as a message, the way the application's exception display did.

#include "app/StartUnit.h"
#include "editor/EdytorHTML2.h"
#include "publish/KontoDane.h"
#include "publish/PublikacjaDanych.h"
#include "publish/RejestracjaWSerwisie.h"
#include "publish/rdzen/UstawieniaSerwisu.h"
#include "report/PreviewFrm.h"
#include "report/PrzygotujWydruk.h"
#include "sections/AktualnoscEdycja.h"
#include "sections/AktualnosciForm.h"
#include "sections/BiogramEdycja.h"
#include "sections/Biogramy.h"
#include "sections/CiekawostaEdycja.h"
#include "sections/CiekawostkiForm.h"
#include "sections/FotoGaleria.h"
#include "sections/FotoGaleriaEdycja.h"
#include "sections/FotoGaleriaListaZdjec.h"
#include "sections/HistoriaEdycja.h"
#include "sections/HistoriaForm.h"
#include "sections/KalendariumEdycja.h"
#include "sections/KalendariumForm.h"
#include "sections/KomunikatyOkienne.h"
#include "sections/LinkiEdycja.h"
#include "sections/LinkiForm.h"
#include "sections/UPytanie.h"
#include "settings/EdytorDanych.h"
#include "settings/RozmiarObliczenia.h"
#include "settings/UOProgramie.h"
#include "settings/UstawieniaProgramu.h"
#include "settings/Wlasciwosci.h"
#include "site/SerwisPodglad.h"
#include "store/Daneogolne.h"
#include "store/Komunikaty.h"
#include "store/XMLModule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWhatsThis>

#include <exception>
#include <memory>

namespace {

class TAplikacja final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *odbiorca, QEvent *zdarzenie) override
    {
        try {
            return QApplication::notify(odbiorca, zdarzenie);
        } catch (const std::exception &e) {
            PokazKomunikat(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            PokazKomunikat(QString());
        }
        return false;
    }
};

// F1 in any window opens the help file, whatever window asks.
class PomocF1 final : public QObject
{
public:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_F1
            && obiekt->isWidgetType() && FormMainStart && static_cast<QWidget *>(obiekt)->window() != FormMainStart) {
            FormMainStart->Pomocdoprogramu1Click();
            return true;
        }
        // The title bar's help button: the whole help file, not "What's this?".
        if (zdarzenie->type() == QEvent::EnterWhatsThisMode && FormMainStart) {
            QWhatsThis::leaveWhatsThisMode();
            QMetaObject::invokeMethod(FormMainStart, &TFormMainStart::Pomocdoprogramu1Click, Qt::QueuedConnection);
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    TAplikacja app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brovex"));
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_WERSJA));

    // Qt's own dialogs (colours, files, edit menus) speak Polish like the rest.
    QTranslator tlumaczenieQt;
    if (tlumaczenieQt.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&tlumaczenieQt);

    KomunikatyOkienne okienne;
    UstawKomunikaty(&okienne);
    PomocF1 pomoc;
    app.installEventFilter(&pomoc);

    int wynik = 1;
    try {
        // The windows, each once, in their fixed order; the main window first.
        auto glowne = std::make_unique<TFormMainStart>(app.arguments().mid(1));
        FormMainStart = glowne.get();
        FormEdytorDanych = new TFormEdytorDanych(FormMainStart);
        FormEdycjaBiogramu = new TFormEdycjaBiogramu(FormMainStart);
        FormPytanie = new TFormPytanie(FormMainStart);
        FormEdycjaHistoriaRodziny = new TFormEdycjaHistoriaRodziny(FormMainStart);
        FormLinki = new TFormLinki(FormMainStart);
        FormEdycjaLinki = new TFormEdycjaLinki(FormMainStart);
        FormFotogaleriaEdycjaZdjec = new TFormFotogaleriaEdycjaZdjec(FormMainStart);
        FormXML = new TFormXML;
        FormPodgladSerwisu = new TFormPodgladSerwisu(FormMainStart);
        FormFotoGaleria = new TFormFotoGaleria(FormMainStart);
        FormEdycjaGaleria = new TFormEdycjaGaleria(FormMainStart);
        FormUstawieniaprogramu = new TFormUstawieniaprogramu(FormMainStart);
        OProgramie = new TOProgramie(FormMainStart);
        FormAktualnosci = new TFormAktualnosci(FormMainStart);
        FormEdycjaKalendarium = new TFormEdycjaKalendarium(FormMainStart);
        FormEdytorHTML2 = new TFormEdytorHTML2(FormMainStart);
        FormHistoria = new TFormHistoria(FormMainStart);
        FormBigramy = new TFormBigramy(FormMainStart);
        FormEdycjaAktualnosci = new TFormEdycjaAktualnosci(FormMainStart);
        FormWielkoscKatalogu = new TFormWielkoscKatalogu(FormMainStart);
        FormWlasciwosci = new TFormWlasciwosci(FormMainStart);
        // The publishing windows find the two created after them when they need them.
        const BX_UstawieniaSerwisu serwis = CzytajUstawieniaSerwisu(PlikUstawien);
        FormPublikujDaneNaSerwerzeWWW = new TFormPublikujDaneNaSerwerzeWWW(serwis, FormMainStart);
        FormRejestracjaKonta = new TFormRejestracjaKonta(serwis, nullptr, FormMainStart);
        FormInformacjaKonto = new TFormInformacjaKonto(serwis.NazwaSerwisu, FormMainStart);
        FormCiekawostki = new TFormCiekawostki(FormMainStart);
        FormKalendarium = new TFormKalendarium(FormMainStart);
        FormEdycjaCiekawostki = new TFormEdycjaCiekawostki(FormMainStart);
        FormCreateWydruk = new TFormCreateWydruk(FormMainStart);
        FormCreateWydruk->PodlaczPrzycisk(FormPodgladSerwisu);
        frmPreview = new TfrmPreview(FormMainStart);

        FormMainStart->show();
        wynik = app.exec();

        delete FormXML;
        FormXML = nullptr;
        glowne.reset();
        FormMainStart = nullptr;
    } catch (const std::exception &e) {
        PokazKomunikat(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PokazKomunikat(QString());
    }
    UstawKomunikaty(nullptr);
    return wynik;
}
