// TOblTrasa: the route of the terrain editor computed from its vertex table (ZalomyDane into
// ZalomyTrasy: arcs with clothoids, main points, chainages), the route checks and their
// messages, the design parameters by chainage, and the geometry at a chainage (axis point,
// direction, offset points, the station record). One global instance `OblTrasa`; it works on
// the model state.
//
// Differences from Tarvo2's route, kept on purpose: the layout variant is chosen at 0.001 (Tarvo2
// 0.01); arcs at the route ends are set to 0 with a message and the route stays valid (Tarvo2
// fails); every message carries its vertex's location; curves overlap when PikKK2 + 0.001 >
// PikPK1; chainages are Doubles; the shift is the model's re-centring shift; Gamma of a vertex
// without curve comes from the direction angles; stations clamp 0.001 inside the ends; the
// direction at a station is the chord of probes +-0.03 about it (TCechyPrzebiegu; Tarvo2 takes it
// on the element holding the station).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/alignment/przebieg.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

// What the route asks of the profiles, cross-falls, ramps and edges. The defaults are this
// library's own (the profile named in wlGen, TOblRAM); tests may replace them.
struct PortyTrasy {
  // The edge lines and the ramps of a route that passed its checks (the last step before the
  // route becomes valid).
  std::function<void()> KrawedzieIRampy;
  // Level of the generator's profile at a chainage.
  std::function<float(float pik)> RzednaNiwelety;
  // Left and right cross-falls at a chainage, per cent.
  std::function<void(float pik, float& spL, float& spP)> SpadekPoprzeczny;
  std::function<float(float pik)> SzerokoscJezdniL;
  std::function<float(float pik)> SzerokoscJezdniP;
  std::function<float(float pik)> PoszerzenieLNaPik;
  std::function<float(float pik)> PoszerzeniePNaPik;
  // The report window: cleared, and shown modally.
  std::function<void()> WyczyscOpis;
  std::function<void()> PokazOpis;
};
PortyTrasy& PortyTr();
void PrzywrocDomyslnePortyTr();

struct TWynikSprawdzenia {
  uint8_t Ok = 1;
  std::string Komunikat;
};

// The axis point and the point at an offset.
struct TPunktIOdsuniecie {
  double X = 0.0, Y = 0.0;
  double XO = 0.0, YO = 0.0;
};

class TOblTrasa {
 public:
  void ObliczTrase() const;
  TWynikSprawdzenia SprawdzTrase() const;
  void BudujElementy() const;
  void PikietazeElementow() const;
  TWynikSprawdzenia SprawdzNakladanie() const;
  void ZakresTrasy() const;
  // The row that applies at a chainage; an empty table answers the new-model row.
  TParametryProjWiersz ParametryProjNaPik(float pik) const;
  void UstawParametryProjNaPik(double pik) const;
  // One vertex alone (coordinates unshifted) between the given neighbours, for the preview.
  void ObliczZalomPodglad(const TZalomDane& zal, TZalomTrasy& wynik, double xp, double yp,
                          double xn, double yn) const;
  void PikietazeZalomu(const TZalomTrasy& zrodlo, TZalomTrasy& wynik, float pikBazy, double xp,
                       double yp) const;

  // ---- geometry at a chainage -------------------------------------------------------------
  TPunktXY PunktTrasyNaPik(double pik) const;
  double AzymutTrasyNaPik(double pik) const;
  // Positive offsets lie to the right of increasing chainage.
  TPunktXY PunktOdsunietyNaPik(double pik, double odsuniecie) const;
  TPunktIOdsuniecie PunktIOdsuniecieNaPik(double pik, double odsuniecie) const;
  TDanePikiety DaneNaPik(float pik) const;
  void InfoNaPik(const TDanePikiety& d) const;
  TPunktNaLuku PikPunktuNaLuku(TZalomTrasy z, double px, double py) const;

  // ---- element reports (raporty_trasy.cpp), into the report window -------------------------------
  // Both clear the window, write, show it and answer the status text for the message pane.
  std::string RaportElementyTrasySkrocony(uint8_t zWspolrzednymi) const;
  std::string RaportElementyTrasy(uint8_t zWspolrzednymi) const;
  // The curve table of one computed vertex (appended only).
  void RaportParametryZalomu(int32_t i) const;
  // The coordinate line of a vertex, as entered.
  void WierszZalomu(int32_t i) const;

 private:
  void PikietazElementu(int32_t i, double d) const;
};

extern TOblTrasa OblTrasa;

// How Pelago lays the chainages and answers the queries (common/alignment/przebieg.h).
const tras::TCechyPrzebiegu& CechyPrzebiegu();

}  // namespace pelago
