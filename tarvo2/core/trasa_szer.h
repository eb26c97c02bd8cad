// TOblRAM: what the carriageway looks like across the axis at a chainage (half widths,
// widenings, list cross-falls, superelevation ramps and the cross-fall that applies), the ramps
// and cross-fall diagrams of the route, and the plan geometry of the route edges and kerbs.
// Stateless; the data lives in trasa_stan.h. Reached through the one global instance `OblRAM`.
//
// Units: chainages and lengths in metres, cross-falls in percent (2 = 2 %), signed; sideways
// offsets positive to the right of the direction of travel.
//
// TSpadkiWiersz as a lookup result: Przejscie 1 inside a transition or ramp; Pik the chainage
// asked; SpadekL/SpadekP the cross-falls; Lmin the source (-100 ramps, -99 the list SpadT);
// L the position (>= 0 distance past the defining point; -100 nothing behind; -1 entry ramp;
// -10 arc; -2 exit ramp; -20 a SpadT transition); LZadana the index of the ramp (vertex) or of
// the row that decided (-1 none).
#pragma once

#include <cstdint>

#include "common/alignment/krawedzie.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

// How this program lays its edges (common/alignment/krawedzie.h).
const tras::TCechyKrawedzi& CechyKrawedzi();

class TOblRAM {
 public:
  // ---- widths and list cross-falls at a chainage ----------------------------------------
  float OdKrawLNaPik(float pik) const;
  float OdKrawPNaPik(float pik) const;
  float PoszerzenieLNaPik(float pik) const;
  float PoszerzeniePNaPik(float pik) const;
  float SzerokoscCalkowitaL(float pik) const;
  float SzerokoscCalkowitaP(float pik) const;
  TSpadkiWiersz SpadekZeSpadkowNaPik(float pik) const;
  // A user transition from (spLPrzed, spPPrzed) to (spLPo, spPPo) starting at pikStart.
  TSpadkiWiersz DlugoscRampy(float pikStart, float szerP, float szerL, float spLPrzed,
                             float spPPrzed, float spLPo, float spPPo, float dlugoscZadana,
                             float V) const;

  // ---- ramps and the cross-fall that applies ---------------------------------------------
  TSpadkiWiersz SpadekZRampNaPik(float pik) const;
  TSpadkiWiersz SpadekPoprzeczny(float pik) const;
  void ObliczRampy() const;
  void RampaZalomu(const TZalomTrasy& z, TRampa& r, float wL, float wR, float eL, float eP,
                   float s, float xL, float xP, float V) const;
  void UwzglednijDlugosciRamp(int32_t i) const;
  void RampaNajazdZDlugosci(int32_t i, float h) const;
  void RampaZjazdZDlugosci(int32_t i, float h) const;
  void NachyleniaRampy(const TRampa& r, int32_t i, TRampa& wynik) const;
  void ObliczWykresySpadkow() const;
  // The ramp report of one vertex in the report window (raporty_trasy.h).
  void RaportRampy(const TRampa& r, float V) const;

  // ---- route edges and kerbs --------------------------------------------------------------
  void ObliczKrawedzie() const;
  void KrawedzieZalomow() const;
  void KrawedzZalomu(const TZalomTrasy& z, TKrawedzZalomu& k, double szer, double posz,
                     const TPunktXY& poprzedni, const TPunktXY& nastepny) const;
  void KraweznikiPoczatekKoniec() const;
  void KraweznikiNaProstych() const;
  void DodajOdcinekKraweznika(const TOdcinek& o) const;
  void DodajLukKraweznika(const TLukOkregu& l) const;
};

extern TOblRAM OblRAM;

// The lookup result where nothing decides: the default cross-falls at pik, no transition,
// nothing behind, no deciding row; zrodlo is the source written to Lmin (-100 ramps, -99 SpadT).
TSpadkiWiersz SpadekDomyslny(float pik, float zrodlo);

}  // namespace tarvo2
