/*
 * Holds the cross-section tables, buffers, settings and catalogues as globals, brings section
 * values to the precision of the project file, and restores the new-project state. A point's
 * offset, level and thickness each pass through a conversion, and whole lists are converted in
 * place. Row counts sit in variables beside their vectors, so code that resizes one must update
 * the other.
 */
#include "tarvo2/core/przekroje_dane.h"

#include <algorithm>
#include <cmath>

#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

std::vector<DanePrzekroju> TabelaPP;
int32_t IloscPP = 0;
int32_t NrBiezacegoPP = -1;
DanePrzekroju KopiaBiezacegoPP;
DanePrzekroju SchowekPP;
DanePrzekroju PrzekrojRoboczy;
std::vector<SumaMaterialu> SumyMaterialow;
std::vector<std::vector<float>> SzerokosciMatPP;
std::vector<std::vector<float>> PolaMatPP;
WlasnosciPrzekroje wlPP;

std::vector<WpisRemontu> tRemPP(1);
int32_t IloscRemPP = 1;
float RemontMinFrez = 0.0f;
float RemontGrScieralna = 0.04f;
float RemontGrWiazaca = 0.04f;

std::vector<DaneNawierzchni> KatalogNawierzchni;
int32_t IloscNawierzchni = 0;
std::vector<DaneKraweznika> KatalogKraweznikow;
int32_t IloscKraweznikow = 0;
DaneNawierzchni NawierzchniaRobocza;
DaneKraweznika KraweznikRoboczy;
std::string PlikNawierzchni;
std::string PlikKraweznikow;

std::vector<DaneMaterialu> Materialy;
int32_t IloscMaterialow = 0;
std::vector<RodzajMaterialu> RodzajeMaterialow;
int32_t IloscRodzajow = 0;

// The body runs at each call, so later changes to kPP are picked up.
std::function<std::pair<plat::TColor, plat::TColor>()> KoloryNasypuPP = [] {
  return std::make_pair(kPP.wNap, kPP.wNasDow);
};

float LiczbaPunktuPliku(float v) { return LiczbaPlikuF(v); }
float GruboscTypuPliku(float v) { return WartoscMaskiPlikuF(kMaskaTypuPliku, v); }
float OdcOsiPliku(float v) { return WartoscMaskiPlikuF(kMaskaOdcOsiPliku, v); }

PktPrzekroju PunktPliku(PktPrzekroju p) {
  p.Odc = LiczbaPunktuPliku(p.Odc);
  p.Rze = LiczbaPunktuPliku(p.Rze);
  p.Typ.Wartosc = GruboscTypuPliku(p.Typ.Wartosc);
  return p;
}

void PunktyJakWPliku(ListaPktPrzekroju& l) {
  // The clamp keeps a bad count from indexing past slot 100; zero or less converts nothing.
  const int32_t n = std::clamp(l.Ilosc, 0, MaxPktPrzekroju);
  for (int32_t k = 1; k <= n; ++k) l.Pkt[static_cast<size_t>(k)] = PunktPliku(l.Pkt[static_cast<size_t>(k)]);
}

void ResetujStanPrzekrojow() {
  TabelaPP.clear();
  IloscPP = 0;
  NrBiezacegoPP = -1;
  KopiaBiezacegoPP = DanePrzekroju{};
  // A default record has station 0, which BuforPusty takes as filled; -100001 lies below its
  // -100000 limit and marks the buffer empty.
  KopiaBiezacegoPP.Pikietaz = kPikPustegoBufora;
  SchowekPP = DanePrzekroju{};
  SchowekPP.Pikietaz = kPikPustegoBufora;
  PrzekrojRoboczy = DanePrzekroju{};
  PrzekrojRoboczy.Pikietaz = kPikPustegoBufora;
  SumyMaterialow.clear();
  SzerokosciMatPP.clear();
  PolaMatPP.clear();
  wlPP = WlasnosciPrzekroje{};

  // Entry 0 carries the global values, so the table restarts with one row, not none.
  tRemPP.assign(1, WpisRemontu{0.0f, 0.0f, 0.04f, 0.04f});
  IloscRemPP = 1;
  RemontMinFrez = 0.0f;
  RemontGrScieralna = 0.04f;
  RemontGrWiazaca = 0.04f;

  KatalogNawierzchni.clear();
  IloscNawierzchni = 0;
  KatalogKraweznikow.clear();
  IloscKraweznikow = 0;
  NawierzchniaRobocza = DaneNawierzchni{};
  KraweznikRoboczy = DaneKraweznika{};

  // Emptied before the standard entries go in, because adding a material under an existing name
  // changes that entry.
  Materialy.clear();
  IloscMaterialow = 0;
  RodzajeMaterialow.clear();
  IloscRodzajow = 0;
  nawmat::RodzajeStandardowe();
  nawmat::MaterialyStandardowe();
}

}  // namespace tarvo2
