// TOblRAM: the carriageway of the terrain editor's route. Cross-falls from the cross-fall rows
// and from the superelevation ramps of the curved vertices, carriageway widths from the
// edge-offset lists, widenings on the curves (ram_spadki.cpp); the ramp table rebuilt by every
// route computation, the end row of a user ramp and the ramp report (ram_rampy.cpp); the kerb
// lines (ram_krawedzie.cpp); the commands that edit the rows, ramps and edge offsets
// (ram_polecenia.cpp). One global instance `OblRAM` without state; it works on the model state.
//
// Differences from Tarvo2's carriageway, kept on purpose: rows apply over [c(i-1), c(i)) and from
// the last row on; the user ramp's length weighs each side's fall change with the other side's
// width; the approach falls are read from the rows 0.009 before the arc start and written back
// into the vertex table; widths are taken at TS; there is no -888 marker and no diagram.
#pragma once

#include <cstdint>
#include <string>

#include "common/alignment/krawedzie.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

// How this program lays its edges (common/alignment/krawedzie.h).
const tras::TCechyKrawedzi& CechyKrawedzi();

class TOblRAM {
 public:
  // ---- cross-falls, widths and widenings at a chainage -----------------------------------
  WynikSpadku SpadekZeSpadkow(float pik) const;
  WynikSpadku SpadekZRamp(float pik) const;
  WynikSpadku SpadekPoprzeczny(float pik) const;
  float SzerokoscJezdniL(float pik) const;
  float SzerokoscJezdniP(float pik) const;
  float PoszerzenieLNaPik(float pik) const;
  float PoszerzeniePNaPik(float pik) const;
  float SzerokoscCalkowitaL(float pik) const;
  float SzerokoscCalkowitaP(float pik) const;

  // ---- superelevation ramps ---------------------------------------------------------------
  void ObliczRampy() const;
  TRampa ObliczRampeZalomu(const TZalomTrasy& z, float szerL, float szerP, float spL1, float spP1,
                           float spLuk, float spL2, float spP2, float V) const;
  void UstawDlugoscNajazdu(int32_t k, float L) const;
  void UstawDlugoscZjazdu(int32_t k, float L) const;
  TRampa ObliczPrzyrostyRampy(const TRampa& r, int32_t k) const;
  // The end row of a user ramp from the start falls to the end falls.
  TSpadkiWiersz DlugoscRampy(float V, float zadana, float spPKon, float spLKon, float spPPocz,
                             float spLPocz, float szerL, float szerP, float pikPocz) const;
  void RaportRampy(const TRampa& r, float V) const;
  // Allowed relative slope of an edge against the axis at a design speed.
  static float SpadekWzglednyDopuszczalny(float V);

  // ---- kerb lines -------------------------------------------------------------------------
  void ObliczKrawedzie() const;
  void KrawedzZalomu(const TZalomTrasy& z, TKrawedzZalomu& k, float szer, float posz, double xp,
                     double yp, double xn, double yn) const;
  void KoncowkiKrawedzi() const;
  void BudujKrawedzieProstych() const;
  void DodajOdcinekKrawedzi(const TOdcinekKrawedzi& o) const;
  void DodajLukKrawedzi(const TLukKrawedzi& l) const;
  // The route computation's last step: kerb lines, then the ramps.
  void KrawedzieIRampy() const;

  // ---- edit commands: nearest items (index or -1) -------------------------------------------
  int32_t ZnajdzRampe(float pik) const;
  int32_t ZnajdzSpadek(float pik) const;
  int32_t ZnajdzSzerokoscL(float pik) const;
  int32_t ZnajdzSzerokoscP(float pik) const;
  // ---- the commands; values through the value-input port, confirmations through the yes/no
  // question of PortyZm(). A cancelled dialog leaves Ok unset (0).
  TWynikWpisu WstawRampe(float pik) const;
  TWynikWpisu ZmienRampe(int32_t a) const;
  TWynikWpisu UsunRampe(int32_t a) const;
  TWynikWpisu DodajSpadek(float pik) const;
  TWynikWpisu ZmienSpadek(int32_t a) const;
  TWynikWpisu UsunSpadek(int32_t a) const;
  TWynikWpisu WprowadzOdKrawL(float pik) const;
  TWynikWpisu WprowadzOdKrawP(float pik) const;
  TWynikWpisu ZmienOdKrawL(int32_t a) const;
  TWynikWpisu ZmienOdKrawP(int32_t a) const;
  TWynikWpisu UsunOdKrawL(int32_t a) const;
  TWynikWpisu UsunOdKrawP(int32_t a) const;
  // ---- building blocks
  TWynikWpisu DodajRampa(const std::string& tekstL, float spPKon, float spLKon, float spPPocz,
                         float spLPocz, float pikPocz) const;
  TWynikWpisu DodajSpadki(const std::string& tekstL, float spPKon, float spLKon, float spPPocz,
                          float spLPocz, float pik) const;
  TWynikWpisu ZmienSpadki(int32_t p, const std::string& tekstL, float spPKon, float spLKon,
                          float spPPocz, float spLPocz, float pik) const;
  TWynikWpisu UsunSpadki(int32_t a) const;
  void DodajOdKrawL(float pik, float odsuniecie, float R) const;
  void DodajOdKrawP(float pik, float odsuniecie, float R) const;
  void SortujOdKrawL() const;
  void SortujOdKrawP() const;
  TWynikWpisu SprawdzKolizje(float od, float doPik) const;
  std::string OpisSpadku(float spL, float spP) const;
};

extern TOblRAM OblRAM;

}  // namespace pelago
