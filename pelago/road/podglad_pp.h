// The cross-section preview: four views (the design section from the half-sections at a
// station, a line cut through both surfaces, the existing ground along parallel lines, the
// ground line along the route), their extents and view transform, the label rows of the table
// under each picture and the drawing of each view on a canvas. The window (ui/) only shows the
// picture, steps the station and zooms and pans.
//
// Scales divide by the picture width less 50 pixels, taken as at least 10 pixels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/trasa_typy.h"
#include "pelago/road/linie_przekroju.h"

namespace pelago {

// One label of a table row: its true position, the number printed and where it is written.
struct OpisTabeli {
  double X = 0.0;
  double Wartosc = 0.0;
  double PozycjaOpisu = 0.0;
};

enum class WidokPodgladu { Polowki, Linia, Rownolegle, Niweleta };

struct TStanPodgladu {
  WidokPodgladu Widok = WidokPodgladu::Polowki;
  double CentX = 0.0, CentY = 0.0, Skala = 30.0;  // mm of the drawing per pixel
  float RzednaOdn = 0.0f;
  double MinX = 0.0, MaxX = 0.0, MinZ = 0.0, MaxZ = 0.0;
  TDanePikiety DanePik;
  float DlugoscLinii = 0.0f;
  float KrokOpisow = 1.0f;
  float Skrot = 0.2f;
  float X0 = 0.0f;
  std::string Status2;  // the text of the second status panel
  // Line view, parallel view (the drawn line and up to five parallels with their distances).
  ListaPktPrzekroju TEREN, PROJ;
  std::array<ListaPktPrzekroju, 6> Rownolegle{};
  std::array<double, 6> OdlegloscRownoleglej{};
  std::array<bool, 6> JestRownolegla{};
  int32_t IleLewych = 0, IlePrawych = 0;
  // Label rows.
  std::vector<OpisTabeli> OpisyPROJ, OpisySpod, OpisyTEREN, OpisyOdl;
  double WspOdleglosci = 0.35;  // shift of the parallel slices
};
extern TStanPodgladu Podglad;

// Labels sorted, merged (same X and value within 0.01) and moved apart to at least d.
std::vector<OpisTabeli> RozsunOpisy(std::vector<OpisTabeli> praca, double d);

// The views; `szerokosc` is the picture's width in pixels.
void PrzekrojLinii(const TPunktXY& a, const TPunktXY& b, int32_t szerokosc);
void PrzekrojNaPik(double s, int32_t szerokosc);
void WidokPolowek(double s, bool resetuj);
void PrzekrojeRownolegle(const TPunktXY& a, const TPunktXY& b, int32_t szerokosc);
// The ground line along the route; `zegar` gives seconds for the timing in the status text.
void PrzeliczNiwelete(int32_t szerokosc, const std::function<double()>& zegar);

// Screen transform of the current view.
int32_t PodgladX(double x, int32_t szerokosc);
int32_t PodgladY(double z, int32_t wysokosc);

// The current view drawn on a canvas of that size (stroke font: Ekran().litery).
void RysujPodglad(plat::Canvas& c, int32_t szerokosc, int32_t wysokosc);
// The half segment under drawing offset x outlined with its length, slope and surface (the
// half-section view); false when there is none.
bool PokazOdcinek(plat::Canvas& c, int32_t szerokosc, int32_t wysokosc, double x);

// The characteristic stations of the computed route vertices for the station list.
std::vector<double> PikietyCharakterystyczne();

}  // namespace pelago

namespace pelago {

// "->" (naprzod) and "<-": the station of DanePik moved by the step text (its absolute value, at
// least 0.01, 10 when not a number); from the half-sections (the view kept going forward, reset
// going back) or from the design triangles. Returns the new station.
double KrokPodgladu(bool naprzod, const std::string& krok, bool zPolowek, int32_t szerokosc);
// A station chosen in the list: the same with the view reset.
void PikPodgladu(double s, bool zPolowek, int32_t szerokosc);

}  // namespace pelago
