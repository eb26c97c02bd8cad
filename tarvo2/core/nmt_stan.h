// Program state of the imported terrain model (TIN of Pelago read for the profile and the
// cross-sections): its settings WlasnosciNMT and its point, break-line and triangle arrays, and
// the terrain points sampled along the route.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2 {

struct TWlasnosciNMT {
  bool Wczytany = false;      // a model is loaded
  std::string NazwaPliku;     // file of the model
  double PrzesuniecieX = 0.0; // offset the model's local coordinates are stored with
  double PrzesuniecieY = 0.0;
  int32_t IloscPunktow = 0;   // the model's count
  // Display switches.
  uint8_t rRze = 1;   // point levels
  uint8_t rROp = 0;   // point descriptions
  uint8_t rRNr = 0;   // point numbers
  uint8_t rLin = 1;   // break lines
  uint8_t rTro = 1;   // triangles
  uint8_t TrueType = 0;
  int32_t hpkt = 50;  // text size
  // Tolerances of the level sampling.
  float hdop = 0.01f;
  float Lmax = 1.0f;
  uint8_t NiwEliminacja = 1;
  float hdopPP = 0.01f;
  float LmaxPP = 1.0f;
  uint8_t PP_Eliminacja = 0;
  float OdcMin = -10.0f;
  float OdcMax = 10.0f;
  uint8_t PunktyProbkowane = 0;  // sampled terrain points are present
  uint8_t Przelacznik1 = 1;      // the two remaining switches
  uint8_t Przelacznik2 = 0;
  std::array<plat::TColor, 8> Kolory{plat::RGB(170, 170, 200), plat::RGB(200, 170, 170),
                                     plat::RGB(170, 170, 220), plat::RGB(180, 150, 220),
                                     plat::RGB(180, 180, 190), plat::RGB(180, 180, 180),
                                     plat::RGB(180, 180, 200), plat::RGB(150, 200, 150)};
  std::array<int32_t, 31> Tabela{};      // the model's table of 31 Integers

  bool operator==(const TWlasnosciNMT&) const = default;
};
extern TWlasnosciNMT WlasnosciNMT;

struct PunktNMT {
  double x = 0.0, y = 0.0, z = 0.0;
  uint8_t Flaga = 0;
};
struct LiniaNMT {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  double z1 = 0.0, z2 = 0.0;
  int32_t Nr1 = 0, Nr2 = 0;
};
struct TrojkatNMT {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
  double z1 = 0.0, z2 = 0.0, z3 = 0.0;
  double x4 = 0.0, y4 = 0.0;  // the further stored point
  std::string Typy;           // surface-type letters
};
// A terrain point sampled along the route: chainage, level and its plan point.
struct PunktProbkowanyNMT {
  double Pik = 0.0;
  double Rze = 0.0;
  double x = 0.0, y = 0.0;
};

extern std::vector<PunktNMT> PunktyNMT;
extern std::vector<LiniaNMT> LinieNMT;
extern std::vector<TrojkatNMT> TrojkatyNMT;
extern std::vector<PunktProbkowanyNMT> TerenProbkowany;
extern std::vector<PunktProbkowanyNMT> ZnacznikiNMT1;  // the two marker arrays
extern std::vector<PunktProbkowanyNMT> ZnacznikiNMT2;

}  // namespace tarvo2
