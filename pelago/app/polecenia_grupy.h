// The nine command groups of the interpreter: the words of the menus, tool buttons and command
// line and the operations they reach. Plain code without windows: what the groups ask of the
// main window is in TOknoPolecen (installed by the window), the operations of other subsystems
// are in TPortyPolecen (porty_polecen.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pelago/app/polecenia.h"
#include "pelago/screen/tryby.h"
#include "pelago/surfaces/gen_nmt.h"

namespace pelago::app {

// The main window as the command groups see it.
struct TOknoPolecen {
    // The pending drawing-area operations (the window's own record).
    TTrybyOperacji* Tryby = nullptr;
    // Starts a screen edit command ("COPY", "MOVE", "MOVETRASA", "DEL", "STRETCH"); its text.
    std::function<std::string(const std::string& slowo)> UstawPolecenieEdycji;
    // The hidden log memo shown or hidden.
    std::function<void(bool)> PokazLog;
    // The cross-section sheet view: whether it is on; turning it on (false: no sections).
    std::function<bool()> TrybArkuszy;
    std::function<bool(std::string& komunikat)> WlaczTrybArkuszy;
    // The drawing-aid check boxes and the grid-step box follow the model after a change.
    std::function<void()> PokazPomoce;
    // "PRZYKLADY", "POKAZ": the open service of the window started in the examples folder.
    std::function<void(std::string& komunikat)> OtworzPrzyklady;
    // The generation settings of the TIN form as it stands ("GENP", "GENT"); empty: the form's
    // defaults.
    std::function<TUstawieniaFormyNMT()> UstawieniaGenerowania;
    // The route display button released after the route manager closed.
    std::function<void()> PokazTrase;
};
TOknoPolecen& OknoPolecen();

// The triangle clipboard of "?SZTT" and "?SZTP": the TEREN and the PROJ triangle picked last
// (-1: none); the mouse pick fills it, "?WT" and "?UWT" read it.
struct TSchowekTrojkatow {
    int32_t TEREN = -1;
    int32_t PROJ = -1;
};
TSchowekTrojkatow& SchowekTrojkatow();

// The groups in the order of the interpreter; each empties nothing itself (the interpreter
// calls a group only while the message is empty) and runs every matching row.
void PoleceniaInfo(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaPliki(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaWskazania(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaPunkty(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaWidok(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaObliczenia(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaTeren(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaTrasa(const SlowoPolecenia& s, std::string& komunikat);
void PoleceniaDodatkowe(const SlowoPolecenia& s, std::string& komunikat);

// The command handlers with logic of their own.
void PolecenieEDN(const std::string& linia, std::string& komunikat);
void PolecenieEDX(const std::string& linia, std::string& komunikat);
void PolecenieDNN(std::string& komunikat);
void PolecenieDNX(std::string& komunikat);
void PolecenieWTR(std::string& komunikat);
void PolecenieUsunFK(std::string& komunikat);
void PolecenieMPTO(std::string& komunikat);

// Registers the nine groups into the interpreter (the words of the hooks known only while the
// hook is installed).
void RejestrujGrupyPolecen(TPolecenia& p);

}  // namespace pelago::app
