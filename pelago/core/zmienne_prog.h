// TZmienneProg: the operations on the model state of Pelago (one global instance `ZmienneProg`
// without fields): the flagged-point helpers, emptying the working set, the new-model defaults,
// the deletions with their questions, the invalidation every edit ends with and the route-check
// messages. What they need of the main window goes through PortyZm() (zmienne_porty.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pelago/core/zmienne.h"

namespace pelago {

class TZmienneProg {
 public:
  // ---- flagged 3-D points ---------------------------------------------------------------------
  TPunktXYZ KopiujXYZ(const TPunktXYZ& p) const { return p; }
  void UstawPktXYZ(TPunktJest& cel, const TPunktXYZ& p) const { cel = {1, p.X, p.Y, p.Z}; }
  void ZerujPktXYZ(TPunktJest& cel) const { cel = {0, 0.0, 0.0, 0.0}; }
  void UstawZaznaczenie(uint8_t rodzaj, double x, double y, double z) const {
    KlikEdit = {rodzaj, x, y, z};
  }
  // KlikEdit of kind 1 at the point found by the offset-point search (PunktDomiaruZnaleziony,
  // filled by the main window's search).
  void UstawZaznaczenieZKursora() const;
  // Empties the NMT working set.
  void UsunDaneNMT() const { NMT.Oproznij(); }

  // ---- a new model ------------------------------------------------------------------------------
  // What a new model, the program start, a model file and a route import begin from: the
  // drawing defaults, the model defaults, and the change flag cleared (the reset's own
  // deletions set it). The main window's creation calls this after DomyslneWldxf, the
  // settings and the font.
  void NowyModel() const;
  // Everything but the drawing defaults, in its 23 steps (it calls the drawing defaults too).
  void DaneDomyslne() const;
  // Plan colours and switches, route settings, cross-section display, profile and
  // half-section lists.
  void DomyslneUstawieniaRysunku() const;
  // A reading that replaces what DomyslneUstawieniaRysunku resets (the route import): `czytaj`
  // runs on the defaults, and when it returns false (or throws) everything the reset replaced
  // is put back, NumerModelu with it, so that a refused file leaves the model, and the forms'
  // copies of it, as they were.
  bool NaDomyslnychUstawieniachRysunku(const std::function<bool()>& czytaj) const;
  void DomyslneUstawieniaPP() const;
  void DomyslneWyswietlanieTEREN() const;
  void DomyslneWyswietlaniePROJ() const;
  void NazwyWarstwTT() const;
  void NazwyWarstwTERENY() const;
  void NazwyWarstwPRZEKROJE() const;
  void DomyslneGenLinia() const;
  void DomyslneGenLuk() const;
  void DomyslneGenCentrum() const;
  void DomyslneGenSiatka() const;
  // The wldxf defaults set at program start: "_NIW", "_PP", "_PLAN", the folder "Pokaz/" under
  // the program folder (given with its trailing slash), all switches on.
  void DomyslneWldxf(const std::string& folderProgramu) const;

  // ---- deletions: each asks (when `pytaj`) and answers a message ---------------------------------
  bool UsunDaneTerenTEREN(bool pytaj, bool wszystko, std::string& komunikat) const;
  bool UsunDaneTerenPROJ(bool pytaj, bool wszystko, std::string& komunikat) const;
  bool UsunWspolrzedneProjektowane(bool pytaj, std::string& komunikat) const;
  bool UsunGenerowanie(bool pytaj, std::string& komunikat) const;
  bool UsunMape(bool pytaj, std::string& komunikat) const;

  // ---- invalidation: every edit of model data ends here ---------------------------------------------
  // Kind "T" existing ground, "A" removals in the working set, "P" everything else; the source
  // names the caller for the hidden log.
  void ZerowanieDanych(std::string_view rodzaj, std::string_view zrodlo) const;

  // A route-check message: appended to Komunikaty and written to the report window.
  void DodajKomunikat(const std::string& tekst, uint8_t flaga, float x, float y) const;
};

extern TZmienneProg ZmienneProg;

// The offset point found by the main window's search (the interaction state).
extern TPunktJest PunktDomiaruZnaleziony;

// Counts the calls of ZerowanieDanych, which ends every edit of the model: the plan's pick
// indexes rebuild when it moves.
extern uint64_t LicznikZmianDanych;

// Counts the times the model became a new one or the one of a file (the new-model reset, a
// load, a save): what changed under a handler that did one of these was no edit.
extern uint64_t LicznikStanowPliku;

// Which model is in memory: moved by every reset of its route, profile, cross-section and
// half-section lists (the new-model reset, the start of every model read, the import of a route,
// which empties them), never reset. A form that keeps a copy of the model between its showings
// is filled from the model again when it moves (the main window's KopieModelu).
extern uint64_t NumerModelu;

}  // namespace pelago
