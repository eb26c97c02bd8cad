// Cut and fill between the existing ground (TEREN) and the design surface (WspP): the two TINs
// are overlaid into calculation triangles (Troj2Z) carrying both levels and both surface types,
// each gets its fill and cut volumes and areas (levels less the thickness of each type), and
// the totals, extents and sums per surface type feed the message, the plan drawing and the
// calculation report. The slope generation of the design surface from the route uses the same
// overlay against slope strips.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/runtime/watki.h"
#include "pelago/core/lista.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/punkty_typy.h"

namespace pelago {

// Vertices of a triangle in the order X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3.
using TWsp9 = std::array<double, 9>;

// Totals of the last calculation (Singles, as summed). Per type: the sum of area x the type's
// number and the sum of area, for the existing-ground letters H G N and the design letters
// H G N B C O K E S (in these orders).
struct TSumyTroj2Z {
  float Pole = 0, ObjNasyp = 0, ObjWykop = 0, PoleNasyp = 0, PoleWykop = 0;
  std::array<float, 3> TerenObj{}, TerenPole{};
  std::array<float, 9> ProjObj{}, ProjPole{};
  // Durations of the last calculation in seconds: the overlay loop and the whole.
  float CzasPrzeciec = 0, CzasCaly = 0;
};
extern TSumyTroj2Z SumyTroj2Z;
inline constexpr char kLiteryTerenTroj2Z[] = "HGN";
inline constexpr char kLiteryProjTroj2Z[] = "HGNBCOKES";

// The boundary-edge test of the outlines: on when the design surface did not come from the
// route (set by ObliczTroj2Z).
extern bool TestKrawedziTroj2Z;

// The corners of triangle t of set z.
void WspTrojkata(const TZbiorNMT& z, const TTrojkatNMT& t, TWsp9& w);
// The bounding circles of the two triangles' boxes overlap (the first box widened by 1 m).
bool TrojkatyBlisko(const TWsp9& teren, const TWsp9& proj);
// Appends the calculation triangles of the overlap of one existing and one design triangle.
void PrzetnijTrojkaty(const TWsp9& teren, const TWsp9& proj, const TTypNawierzchni& typProj,
                      const TTypNawierzchni& typTeren);
// The case code and the polygon the last PrzetnijTrojkaty call found (for tests and reports).
const std::string& OstatniPrzypadekTroj2Z();

// Counts, vertex order and volumes of one calculation triangle.
void ObliczObjetosciTroj2Z(int32_t i);
// Counts and vertex order from ZT and ZP alone (no thickness, no volume).
void PoliczWierzcholkiTroj2Z(int32_t i);
// The zero point on edge 1-2 / 1-3 from ZT and ZP alone.
void PunktZerowy12Z(int32_t i, TPunktXYZ& p);
void PunktZerowy13Z(int32_t i, TPunktXYZ& p);
// The zero point on edge 1-k (k 2 or 3) from the levels less the types' thicknesses.
TPunktXYZ PunktZerowyTroj2Z(const TTroj2Z& t, int32_t k);

double RzednaTroj2ZTEREN(const TTroj2Z& t, double x, double y);
double RzednaTroj2ZPROJ(const TTroj2Z& t, double x, double y);

// The extents of the calculation triangles into the model state's ZakresTroj2Z (all 0 without any).
void WyznaczZakresTroj2Z();
void SumujTroj2Z();

// The whole calculation; the message for the message pane.
void ObliczTroj2Z(std::string& komunikat);
// The same as the typed command answers it.
std::string PolecenieOBL();
// How many calculation triangles the progress display has drawn (reset by ObliczTroj2Z).
int32_t& NarysowaneTroj2Z();
// The count of calculation triangles the progress shows: those made so far by all the
// calculation's pieces while its loop runs, else the list's count.
int32_t IloscTroj2ZPostepu();
// Whether the calculation's loop over the existing triangles is running (its progress calls).
bool Troj2ZWToku();

// The bounding circles of a list of triangles (each box widened on every side by a given
// margin) on a uniform grid, so that the pairs that pass TrojkatyBlisko are found without
// scanning every triangle: the same pairs, in ascending index order.
class TSiatkaKol {
 public:
  // Built on worker threads for large lists (the same grid as one pass).
  TSiatkaKol(const std::vector<TWsp9>& trojkaty, double poszerzenie);
  // The triangles of a set, read where they are.
  TSiatkaKol(const TZbiorNMT& z, double poszerzenie);
  // Indexes (ascending) of the triangles whose circle overlaps the circle of `t` (its box
  // widened by `poszerzenie`).
  void Kandydaci(const TWsp9& t, double poszerzenie, std::vector<int32_t>& wynik) const;
  // Those of Kandydaci(t, poszerzenie) whose boxes come within `odstep` of t's box (no other
  // pair's overlay gives anything when odstep is the overlay's 0.01): the same order.
  void KandydaciBlisko(const TWsp9& t, double poszerzenie, double odstep, std::vector<int32_t>& wynik) const;

 private:
  // A circle and the first cell of its box (lowest row, then column), where Kandydaci takes it.
  // The triangle's own box (not widened) about the circle's centre, rounded outwards.
  struct Kolo {
    double X, Y, R;
    int32_t C, W;
    float X0, X1, Y0, Y1;
  };
  template <class F>
  void Zbuduj(size_t n, double poszerzenie, F&& wsp);
  // The triangles of cells c1..c2 x r1..r2 that pass test(circle), ascending, into wynik.
  template <class T>
  void Zbierz(int32_t c1, int32_t c2, int32_t r1, int32_t r2, std::vector<int32_t>& wynik, T&& test) const;
  // (written whole by the pieces of the build, which touch its fresh pages first: no zeroing
  // by the calling thread)
  std::vector<Kolo, TBezZerowania<Kolo>> kola_;
  double x0_ = 0, y0_ = 0, g_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> poczatki_;
  std::vector<int32_t> indeksy_;
};

}  // namespace pelago
