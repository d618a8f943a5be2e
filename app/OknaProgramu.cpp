/*
 * Builds every window of the program at start and wires them together. The main window comes
 * first: every other window takes it as parent, and its constructor sets PlikUstawien, which the
 * publishing windows read here. The data module is the one object made without a parent. Once all
 * the windows exist, each one gets its partners through UstawPartnerow, so no window looks another
 * up through the program-wide pointers. The returned main window owns the others, so destroying it
 * destroys them too.
 */
#include "app/OknaProgramu.h"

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
#include "sections/LinkiEdycja.h"
#include "sections/LinkiForm.h"
#include "settings/RozmiarObliczenia.h"
#include "settings/UOProgramie.h"
#include "settings/UstawieniaProgramu.h"
#include "settings/Wlasciwosci.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/UPytanie.h"
#include "site/SerwisPodglad.h"
#include "store/XMLModule.h"

// Null until UtworzOkna runs; after that it points at a module that no window owns.
TFormXML *FormXML = nullptr;

std::unique_ptr<TFormMainStart> UtworzOkna(const QStringList &argumenty)
{
    auto glowne = std::make_unique<TFormMainStart>(argumenty);
    // Set before the other windows are made, so the program-wide pointer is already valid while
    // they are built with it as their parent.
    FormMainStart = glowne.get();
    FormEdycjaBiogramu = new TFormEdycjaBiogramu(FormMainStart);
    FormPytanie = new TFormPytanie(FormMainStart);
    FormEdycjaHistoriaRodziny = new TFormEdycjaHistoriaRodziny(FormMainStart);
    FormLinki = new TFormLinki(FormMainStart);
    FormEdycjaLinki = new TFormEdycjaLinki(FormMainStart);
    FormFotogaleriaEdycjaZdjec = new TFormFotogaleriaEdycjaZdjec(FormMainStart);
    // It has no parent, so destroying the main window leaves it alive.
    FormXML = new TFormXML;
    FormPodgladSerwisu = new TFormPodgladSerwisu(FormMainStart);
    FormFotoGaleria = new TFormFotoGaleria(FormMainStart);
    FormEdycjaGaleria = new TFormEdycjaGaleria(FormMainStart);
    FormUstawieniaprogramu = new TFormUstawieniaprogramu(FormMainStart);
    OProgramie = new TOProgramie(FormMainStart);
    FormAktualnosci = new TFormAktualnosci(FormMainStart);
    FormEdycjaKalendarium = new TFormEdycjaKalendarium(FormMainStart);
    FormHistoria = new TFormHistoria(FormMainStart);
    FormBigramy = new TFormBigramy(FormMainStart);
    FormEdycjaAktualnosci = new TFormEdycjaAktualnosci(FormMainStart);
    FormWielkoscKatalogu = new TFormWielkoscKatalogu(FormMainStart);
    FormWlasciwosci = new TFormWlasciwosci(FormMainStart);
    // Read once, here, after the main window's constructor has fixed PlikUstawien. The three
    // windows below are all built from this one reading.
    const BX_UstawieniaSerwisu serwis = CzytajUstawieniaSerwisu(PlikUstawien);
    FormPublikujDaneNaSerwerzeWWW = new TFormPublikujDaneNaSerwerzeWWW(serwis, FormMainStart);
    FormRejestracjaKonta = new TFormRejestracjaKonta(serwis, FormMainStart);
    FormInformacjaKonto = new TFormInformacjaKonto(serwis.NazwaSerwisu, FormMainStart);
    FormCiekawostki = new TFormCiekawostki(FormMainStart);
    FormKalendarium = new TFormKalendarium(FormMainStart);
    FormEdycjaCiekawostki = new TFormEdycjaCiekawostki(FormMainStart);
    FormCreateWydruk = new TFormCreateWydruk(FormMainStart);
    frmPreview = new TfrmPreview(FormMainStart);

    // Now that they all exist, each window is handed the windows it works
    // with (and the data module); no window looks another one up.
    TFormXML &modul = *FormXML;
    // The windows of other folders open their documents through it; it
    // holds nothing, so one serves every call for the program's life.
    static TOtwieraczEdytora edytor;
    // The designated initialisers name fields of PartnerzyOknaGlownego. A field left out stays
    // null, and the main window then does nothing for that command.
    FormMainStart->UstawPartnerow({
        .Aktualnosci = FormAktualnosci,
        .Odsylacze = FormLinki,
        .Ciekawostki = FormCiekawostki,
        .Kalendarium = FormKalendarium,
        .HistoriaRodziny = FormHistoria,
        .Biogramy = FormBigramy,
        .Fotogalerie = FormFotoGaleria,
        .PodgladSerwisu = FormPodgladSerwisu,
        .Wlasciwosci = FormWlasciwosci,
        .RozmiarKatalogu = FormWielkoscKatalogu,
        .UstawieniaProgramu = FormUstawieniaprogramu,
        .OProgramie = OProgramie,
    });
    FormAktualnosci->UstawPartnerow(modul, FormEdycjaAktualnosci);
    FormLinki->UstawPartnerow(modul, FormEdycjaLinki);
    FormCiekawostki->UstawPartnerow(modul, FormEdycjaCiekawostki);
    FormKalendarium->UstawPartnerow(modul, FormEdycjaKalendarium);
    // Only the family history and biography lists receive the shared document opener, next to the
    // data module and their edit window.
    FormHistoria->UstawPartnerow(modul, FormEdycjaHistoriaRodziny, &edytor);
    FormBigramy->UstawPartnerow(modul, FormEdycjaBiogramu, &edytor);
    // The photo gallery list is the only one given two edit windows.
    FormFotoGaleria->UstawPartnerow(modul, FormEdycjaGaleria, FormFotogaleriaEdycjaZdjec);
    FormWielkoscKatalogu->UstawPartnerow(modul);
    // The partners form a chain: the publishing window gets the registration window, which in turn
    // gets the account information window.
    FormPublikujDaneNaSerwerzeWWW->UstawPartnerow(FormRejestracjaKonta, FormWielkoscKatalogu);
    FormRejestracjaKonta->UstawPartnerow(FormInformacjaKonto);
    FormCreateWydruk->UstawPartnerow(modul, frmPreview);
    // The site builder's hidden button is the printed report's only road.
    QObject::connect(FormPodgladSerwisu, &TFormPodgladSerwisu::WydrukRaportu, FormCreateWydruk,
                     &TFormCreateWydruk::Button3Click);
    // Ownership passes to the caller. Every window above except the data module is destroyed with
    // it.
    return glowne;
}
