// The schematic surface of the catalogue editor and its two drawings: a pavement's edge (layers
// stacked by thickness in their materials' colours, steps, bevels, the set-off zone, callouts and
// thickness dimensions) and a kerb (its parts on a centimetre grid, its dimension chains and the
// rise dy). Lengths are
// centimetres; a point maps to the pixel (x0 + trunc(scale x), y0 + trunc(scale y)), y down.
#pragma once

#include <cstdint>
#include <string>

#include "common/platform/canvas.h"
#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2 {

class TSchemat {
 public:
  plat::Canvas* Plotno = nullptr;  // the off-screen image of the paint box
  int32_t Szerokosc = 0, Wysokosc = 0;
  int32_t X0 = 0, Y0 = 0;
  double Skala = 3.0;

  void Rozmiar(int32_t w, int32_t h);
  void PoczatekSkala(int32_t x0, int32_t y0, double skala);
  // The editor's origin and scale: the middle shifted 60 pixels right, 3 pixels per cm.
  void Domyslne();
  int32_t X(double x) const;
  int32_t Y(double y) const;
  int32_t YG(double y) const;  // the grid's mapping (y up)

  void Wyczysc();
  void LiniaKolor(plat::TColor k, double x1, double y1, double x2, double y2);
  void Prostokat(plat::TColor pioro, plat::TColor wyp, double x1, double y1, double x2, double y2,
                 bool wypelniony);
  void Trapez(plat::TColor pioro, plat::TColor wyp, double x, double y, double gora, double dol,
              double h, bool wypelniony);
  void Wielobok(plat::TColor k, std::initializer_list<std::pair<double, double>> p);
  void Kolo(int32_t r, plat::TColor pioro, double x, double y, plat::TColor wyp);
  void Tekst(const std::string& t, double x, double y);
  // Text ending at the point, raised by |trunc(font height / 2) - 1| pixels.
  void TekstPrawy(const std::string& t, double x, double y);
  // Dimensions in the pen colour given: the line 5 pixels past both ends, crossbars and
  // oblique ticks at the ends, the text ending beside the middle.
  void WymiarPionowy(const std::string& t, double x, double y1, double y2,
                     plat::TColor pioro = plat::clBlack);
  void WymiarPoziomy(const std::string& t, double x1, double x2, double y,
                     plat::TColor pioro = plat::clBlack);
  // Every line of a text report at (5, 10 + 16 n).
  void TekstOpisu(const std::vector<std::string>& linie);
};

// The pavement schematic of a record (the editor draws NawierzchniaRobocza).
void RysujSchematNawierzchni(TSchemat& s, const DaneNawierzchni& n);
// The kerb schematic: origin moved to the middle, grid, the parts with dy taken as 0, the
// variant's dimension chains (values and field names), the rise.
void RysujSchematKraw(TSchemat& s, const DaneKraweznika& k);

}  // namespace tarvo2
