// TOblTrasaWarstwice: the triangulated carriageway along the route (axis and both edges at the
// stations of each piece of the route) and the contour lines cut out of it, level by level with a
// blue-green-red legend and a DXF layer per level; and the triangles into a DXF file.
// (It lives beside the sections because it needs the main profile's level at a chainage.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/color.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

struct PrzekrojPasa {
  double x = 0.0, y = 0.0, xL = 0.0, yL = 0.0, xP = 0.0, yP = 0.0;
  float z = 0.0f, zL = 0.0f, zP = 0.0f;
  float SpadekL = 0.0f, SpadekP = 0.0f;
  float Kierunek = 0.0f;
  float SzerL = 0.0f, SzerP = 0.0f;
};

class TOblTrasaWarstwice {
 public:
  void GenerujTrojkaty();
  void GenerujWarstwice(float dh, float hi, float lo);
  // Writes the triangles as 3D faces (world coordinates, "." decimals) to the file; the message
  // says what happened. Fewer than two triangles: nothing is written.
  bool ZapiszTrojkatyDXF(const std::string& plik, std::string& komunikat) const;

  PrzekrojPasa PrzekrojNaPik(float pik) const;
  void TrojkatyOdcinka();
  void DodajTrojkat(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3);
  void DodajPikiete(float pik);
  void DodajPikieteWZakresie(float koniec, float start, float pik);
  void PikietyCharakterystyczne(float koniec, float start);
  void ZageszczenieStref(float koniec, float start);
  void ZageszczPikiety(float koniec, float start, float krok);
  void WarstwicaTrojkata(const TTrojkatTrasy& t, int32_t nr, float x);
  void DodajOdcinekWarstwicy(double x1, double y1, double x2, double y2, int32_t nr);
  plat::TColor KolorWarstwicy(double hi, double lo, double q) const;
  static float FunkcjaPrzejscia(int32_t typ, float a, float b, float t);

  // The GTW command (triangles, then contours by the contour settings or the profile's range)
  // and the automatic update after a route computation.
  void GTW();
  void PoObliczeniuTrasy();

  std::vector<float> PikietyTrojkatow;

 private:
  void Przytnij(float& start, float& koniec) const;
};

extern TOblTrasaWarstwice OblTrasaWarstwice;

}  // namespace tarvo2
