#include "tarvo2/app/formularze.h"

#include <QCoreApplication>

#include <memory>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/profile/ui/cofka_forma.h"
#include "tarvo2/route/ui/parametry_forma.h"
#include "tarvo2/route/ui/skarpy_forma.h"
#include "tarvo2/route/ui/zalom_forma.h"
#include "tarvo2/sections/ui/parametry_proj.h"
#include "tarvo2/sections/ui/pobliczenia.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/sections/ui/przekroje_teren.h"
#include "tarvo2/sections/ui/ustaw_pp.h"

namespace tarvo2::app {

TMaster* Master = nullptr;
TPytanieTakNie* PytanieTakNie = nullptr;
TOpis* Opis = nullptr;
TPytanieWprowadz* PytanieWprowadz = nullptr;
TfWprowadz* fWprowadz = nullptr;
TfNotki* fNotki = nullptr;
TPytanieTakNieKasuj* PytanieTakNieKasuj = nullptr;
TOProgramie* OProgramie = nullptr;
TfWCombo* fWCombo = nullptr;
tarvo2::TfPrzekrojeLista* fPrzekrojeLista = nullptr;
tarvo2::TfPProj* fPProj = nullptr;
tarvo2::TfPPolowki* fPPolowki = nullptr;
tarvo2::TfPTeren* fPTeren = nullptr;
tarvo2::TfParametryProj* fParametryProj = nullptr;
tarvo2::TfPObliczenia* fPObliczenia = nullptr;
tarvo2::TfUstawPP* fUstawPP = nullptr;
tarvo2::TfTZalom* fTZalom = nullptr;
tarvo2::TNUndoRedoForma* NUndoRedoForma = nullptr;
tarvo2::TfTrasaParametry* fTrasaParametry = nullptr;
tarvo2::TfSkarpy* fSkarpy = nullptr;

fonts::TabelaLiter TabelaLiterRomans{};
fonts::TabelaLiter TabelaLiterGreeks{};

namespace {

std::unique_ptr<PortPytanTarvo> portPytan;
plat::QuestionPort* poprzedniPort = nullptr;
tarvo2::ObslugaWiadomosci poprzedniaObsluga;

// Forms other than the main one, destroyed in the reverse order of creation.
std::vector<QWidget*>& Utworzone()
{
    static std::vector<QWidget*> v;
    return v;
}

template <class T>
T* Utworz(T*& global)
{
    global = new T;
    Utworzone().push_back(global);
    return global;
}

}  // namespace

void UtworzFormularze(const std::string& programFolder, const std::vector<std::string>& params)
{
    // The order of creation: TMaster, TNUndoRedo, TEdycjaObiekt, TOpcjeN, TEdycjaNiweletXY,
    // TPytanieTakNie, TOpis, TPytanieWprowadz, TPrzesunWierzcholek, TEdycjaNiwXYROpis,
    // TfPrzekrojeLista, TOpcjeWyswietlaniaPrzekrojow, TfPProj, TfPPolowki, TfPTeren,
    // TfParametryProj, TfPObliczenia, TfWprowadz, TfUstawPP, TfUProjektu, TfTrasa, TOpcjeT,
    // TfTrasaParametry, TfUProgramu, TWstawBlokN, TfSkarpy, TfNMT, TfNotki, TfUstawNMT,
    // TPytanieTakNieKasuj, TUstawN, TWstawBlokPP, TWczytanieMap, TOProgramie, TfWCombo, TfPomiar,
    // TfNaw, TfNawMat, TFWstawMat, TfTZalom, TENiwNN, TENiwXY, TfPMakro.
    // A form of another subsystem is created here, in its place, once it exists.
    Master = new TMaster(programFolder, params);
    Utworz(NUndoRedoForma);
    Utworz(PytanieTakNie);
    Utworz(Opis);
    Utworz(PytanieWprowadz);
    Utworz(fPrzekrojeLista);
    // the designed-section editor works with the template editor, which is made just before it
    Utworz(fPPolowki);
    fPProj = new tarvo2::TfPProj(fPPolowki);
    Utworzone().push_back(fPProj);
    Utworz(fPTeren);
    Utworz(fParametryProj);
    Utworz(fPObliczenia);
    Utworz(fWprowadz);
    Utworz(fUstawPP);
    Utworz(fTrasaParametry);
    Utworz(fSkarpy);
    Utworz(fNotki);
    Utworz(PytanieTakNieKasuj);
    Utworz(OProgramie);
    Utworz(fWCombo);
    Utworz(fTZalom);

    Opis->FolderProgramu = programFolder;
    Opis->KatalogRoboczy = [] { return Master ? Master->Ustawienia.Dir : std::string(); };

    portPytan = std::make_unique<PortPytanTarvo>(PytanieTakNie, PytanieTakNieKasuj);
    poprzedniPort = plat::SetQuestionPort(portPytan.get());
    poprzedniaObsluga = tarvo2::UstawObslugeWiadomosci(
        [](const std::string& text) { plat::Questions().ShowMessage(text); });
}

void ZwolnijFormularze()
{
    auto& v = Utworzone();
    while (!v.empty()) {
        delete v.back();
        v.pop_back();
    }
    PytanieTakNie = nullptr;
    Opis = nullptr;
    PytanieWprowadz = nullptr;
    fWprowadz = nullptr;
    fNotki = nullptr;
    PytanieTakNieKasuj = nullptr;
    OProgramie = nullptr;
    fWCombo = nullptr;
    fPrzekrojeLista = nullptr;
    fPProj = nullptr;
    fPPolowki = nullptr;
    fPTeren = nullptr;
    fParametryProj = nullptr;
    fPObliczenia = nullptr;
    fUstawPP = nullptr;
    fTZalom = nullptr;
    NUndoRedoForma = nullptr;
    fTrasaParametry = nullptr;
    fSkarpy = nullptr;
    if (portPytan) {
        plat::SetQuestionPort(poprzedniPort);
        tarvo2::UstawObslugeWiadomosci(poprzedniaObsluga);
        portPytan.reset();
    }
    delete Master;
    Master = nullptr;
}

std::string FolderProgramuZUruchomienia()
{
    std::string f = QCoreApplication::applicationDirPath().toStdString();
    if (f.empty() || f.back() != '/')
        f += '/';
    return f;
}

}  // namespace tarvo2::app
