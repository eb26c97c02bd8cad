// The schematic picture of a half-section template in its editor: the outline from the axis
// outward (rows whose real length depends on the route or the terrain get nominal lengths), a
// band per layer in its kind's colour with the layer boundaries of catalogue pavements, marks for
// slopes to the terrain and for rows that refer to additional profiles, a scale bar, and the
// clicked row's texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "tarvo2/sections/plik_polowek.h"

namespace tarvo2 {

// One point of the drawn half: offset and elevation (m), and the 0-based numbers of the XYRO
// and XY profiles it refers to (-1: none).
struct PunktPodgladu {
  double x = 0.0, y = 0.0;
  int32_t xyro = -1, xy = -1;
};

class TPodgladPolowki {
 public:
  float SkalaPodgladu = 25.0f;  // millimetres of template per pixel
  bool PokazKlik = false;

  // Draws the rows onto the canvas of height h pixels; k: the row to highlight (-1 none).
  // Returns the points of the outline.
  std::vector<PunktPodgladu> RysujPolowke(plat::Canvas& c, int32_t h,
                                          const std::vector<polowki::WierszPolowki>& wiersze,
                                          int32_t k);
  void Pomniejsz() { SkalaPodgladu = SkalaPodgladu * 1.2f; }
  void Powieksz() { SkalaPodgladu = SkalaPodgladu * 0.8f; }

  int32_t XEkranu(double x) const;
  int32_t YEkranu(double y) const;
  // The band of thickness t under the segment from (x1, y1) to (x2, y2).
  void RysujPas(plat::Canvas& c, double t, double x2, double y2, double x1, double y1) const;
  // The layer of a row over its segment; 0.3 for a kerb or edging found in the catalogue (the
  // row's width in the picture), else 0.
  double RysujWarstwe(plat::Canvas& c, const std::string& warstwa, double x2, double y2,
                      double x1, double y1) const;
  static plat::TColor KolorWarstwy(char litera);
  void RysujZnakiTerenu(plat::Canvas& c, double dy, double dx, double x, double y) const;
  void ZnakNiwelety(plat::Canvas& c, int32_t i, const PunktPodgladu& p, bool xyro) const;
  void RysujSkale(plat::Canvas& c) const;

 private:
  int32_t h_ = 0;
};

// The diagnostic report of the preview (bitmap and paint box sizes, scale, visibility, place).
std::vector<std::string> RaportPodgladu(int32_t bitmapaH, int32_t bitmapaW, int32_t rysunekH,
                                        int32_t rysunekW, float skala, bool widoczny,
                                        int32_t lewo, int32_t gora);

}  // namespace tarvo2
