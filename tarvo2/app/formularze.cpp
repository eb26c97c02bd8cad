#include "tarvo2/app/formularze.h"

#include <QCoreApplication>

#include <memory>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/wiadomosci.h"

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
    Utworz(PytanieTakNie);
    Utworz(Opis);
    Utworz(PytanieWprowadz);
    Utworz(fWprowadz);
    Utworz(fNotki);
    Utworz(PytanieTakNieKasuj);
    Utworz(OProgramie);
    Utworz(fWCombo);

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
