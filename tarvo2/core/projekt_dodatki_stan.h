// Further project arrays the new-project reset empties, owned by the subsystems that fill them:
// the DXF underlay map, the blocks placed on the profile and on the cross-sections with their
// library texts and name lists, the cross-section template lists, the macro-levelling tables and
// the sixteen-byte records of the pavement library. The element records hold what is known
// here; the owning subsystems extend them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2 {

// ---- underlay map ----
struct LiniaPodkladu {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  int32_t Warstwa = 0;
};
struct LukPodkladu {
  double x = 0.0, y = 0.0, R = 0.0;
  double KatPoczatku = 0.0, KatKonca = 0.0;
  int32_t Warstwa = 0;
};
struct WarstwaPodkladu {
  std::string Nazwa;
  plat::TColor Kolor = 0;
  bool Widoczna = true;
};
extern std::vector<LiniaPodkladu> LiniePodkladu;
extern std::vector<LukPodkladu> LukiPodkladu;
extern std::vector<WarstwaPodkladu> WarstwyPodkladu;

// ---- blocks ----
struct BlokN {
  double Pik = 0.0;
  double Rzedna = 0.0;
  char Rodzaj = ' ';
  float sx = 1.0f, sy = 1.0f;
  std::string Nazwa;  // up to 255 characters
  bool Przebieg = false;
  // Reach of the block from its insertion point (taken when it is placed).
  double ZasiegP = 0.0, ZasiegG = 0.0, ZasiegL = 0.0, ZasiegD = 0.0;
};
struct BlokPP {
  int32_t NrPrzekroju = -1;
  double Odcieta = 0.0;
  double Rzedna = 0.0;
  char Rodzaj = ' ';
  float sx = 1.0f, sy = 1.0f;
  std::string Nazwa;  // up to 255 characters
  float Pik = 0.0f;  // station of the section it was placed on
  double ZasiegP = 0.0, ZasiegG = 0.0, ZasiegL = 0.0, ZasiegD = 0.0;
  bool NaRysunku = false;
};
extern std::vector<BlokN> BlokiN;
extern std::vector<BlokPP> BlokiPP;
extern std::vector<std::string> DefinicjeBlokowN;   // block library texts, line by line
extern std::vector<std::string> DefinicjeBlokowPP;
extern std::vector<std::string> NazwyBlokowN;       // name lists
extern std::vector<std::string> NazwyBlokowPP;

// ---- cross-section templates of the program folder ----
extern std::vector<std::string> SzablonyPolowek;
extern std::vector<std::string> SzablonyPlikow;

// ---- macro-levelling tables (six arrays of offset/level rows) ----
struct WierszMakro {
  float Odc = 0.0f;
  float Rze = 0.0f;
};
extern std::array<std::vector<WierszMakro>, 6> TabeleMakro;

// ---- the 26 sixteen-byte records of the pavement library ----
struct RekordBibliotekiNaw {
  std::array<uint8_t, 16> Bajty{};
};
extern std::array<RekordBibliotekiNaw, 26> RekordyBibliotekiNaw;

}  // namespace tarvo2
