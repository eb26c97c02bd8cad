// What the profile model needs of the rest of the program, as replaceable hooks: the message
// box and yes/no question of the main window, the marks kept by other subsystems (project
// modified, cross-sections out of date), the profile message list of TZmienneProg, and the
// data and recompute steps owned by the profile view, the blocks, the route and the
// cross-sections. The defaults use the core state (message box, question port, project flag,
// profile message list, route settings) and do nothing for the parts owned by modules that
// install their own hooks (cross-sections, view, blocks).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

struct DaneTrasyDlaNiwelety {
  int32_t LiczbaZalomow = 0;
  bool TrasaPoprawna = false;  // route computed
  double PikPoczatkowy = 0.0;
  double PikKoncowy = 0.0;
};

struct PortyNiwelety {
  // Modal message box of the main window.
  std::function<void(const std::string& tekst)> Komunikat;
  // Yes/no question (TPytanieTakNie); true for yes.
  std::function<bool(const std::string& pytanie)> PytanieTakNie;
  // ProjektZmieniony := true.
  std::function<void()> ProjektZmieniony;
  // wlPP.PrzekrojeObliczone := false; wlPP.UwagaPrzekroje := reason.
  std::function<void(const std::string& uwaga)> PrzekrojeNieaktualne;
  // TZmienneProg.DodajBladNiwelety and the emptying of that list.
  std::function<void(const std::string& tekst, uint8_t flaga, float pik, float rze)>
      DodajBladNiwelety;
  std::function<void()> KasujBledyNiwelety;
  // Route data read by the checks and the chainage labels.
  std::function<DaneTrasyDlaNiwelety()> Trasa;
  // Stations of the cross-sections, in table order.
  std::function<std::vector<double>()> PikietazePrzekrojow;
  // Sheet x of a station (TEkranN.PikNaX) and sheet y of a level (TEkranN.RzednaNaY).
  std::function<double(double pik)> PikNaX;
  std::function<double(double rze)> RzednaNaY;
  // Steps of the recompute owned by the view, the blocks and the cross-sections: reference
  // level and its table, print sheets, block extents and levels, cross-sections with the
  // profile. Called by PrzeliczNiwelety at their places.
  std::function<void()> PrzeliczPoziomOdniesienia;  // after the extents
  std::function<void()> PrzeliczBloki;              // block extents, before the elements
  std::function<void()> PrzeliczPoEtykietach;       // sheets, block levels, cross-sections
  // Undo and redo of block steps (BlokNDodaj, BlokNUsun, BlokNZmien); the block list is
  // the block module's. Arguments: step, true for undo.
  std::function<void(const KrokCofki& krok, bool cofnij)> CofkaBloku;
};

// The hooks in use (one set for the program).
PortyNiwelety& Porty();
// Restores the defaults.
void PrzywrocDomyslnePorty();

}  // namespace tarvo2
