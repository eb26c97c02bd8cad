// TOblNMT: the operations on the NMT working set (one global instance `OblNMT`, no fields):
// break-line and triangle insertion, deletions with their renumbering, the grid
// triangulation, and generation (lines by sector searches in cells, then every triangle whose
// sides are lines and which holds no point), with the local rebuild around marked points.
#pragma once

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "common/geometry/plaska.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// One cell of generation's division that holds points: its numbers (from 1), its window, the
// points inside it, and the work set of a line pass (the points of the cell and its eight
// neighbours, the lines with an end there).
struct TKomorkaPodzialu {
  int32_t I = 0, J = 0;
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  int32_t PunktyRdzenia = 0, PunktyRobocze = 0, LinieRobocze = 0;
};

class TOblNMT {
 public:
  // ---- editing primitives -------------------------------------------------------------------
  // A user break line between two NMT points: 1 appended, 0 an existing line made a user line.
  uint8_t DodajLinieNMT(int32_t a, int32_t b, bool przebuduj, bool przerysuj) const;
  // Deletes a line with its triangles; with rebuild, rebuilds around the marked points.
  void UsunLinieNMT(int32_t linia, bool przebuduj) const;
  void UsunNMTTrojLINIA(int32_t linia) const;
  void UsunNMTTroj(int32_t trojkat) const;
  void UsunLinieBezTrojNMT(bool zostawUzytkownika) const;
  // The triangles of set z under 0.001 m2 (nmtgeo::MalyTrojkat) deleted where they lie, with
  // the lines left without a triangle, in one pass: the same set, resets and count (usuniete)
  // as UsunNMTTroj of each of them from the last through the working set, without copying the
  // set. False, with z untouched, where that way would act otherwise than one pass: a triangle
  // already marked for deletion, lists longer than their counts, a small triangle on a line
  // that an earlier one's deletion took away.
  bool UsunMaleTrojkatyWZbiorze(TZbiorNMT& z, int32_t& usuniete) const;
  // A triangle by three vertices, reusing points and lines within 0.009 m: 1 added, 0 refused.
  int32_t DodajTrojkatNMT(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                          int32_t kolor, const std::string& typ) const;
  // Two triangles per cell of the node grid `SiatkaWezlow`; the number added.
  int32_t DodajTrojkatySiatki(const std::string& typ, int32_t kolor) const;
  int32_t DodajPunktNMT(const std::string& opis, double x, double y, double z) const;
  int32_t DodajLinieWsp(int32_t a, int32_t b, double xa, double ya, double xb, double yb,
                        double za, double zb) const;
  int32_t DodajTrojkatLinie(int32_t l1, int32_t l2, int32_t l3, int32_t p1, int32_t p2,
                            int32_t p3, double z1, double z2, double z3, int32_t kolor,
                            const std::string& typ) const;

  // ---- generation -----------------------------------------------------------------------------
  // How far the triangle search reaches, in search distances: the third corner of a triangle
  // lies within this of both ends of the line it is tried with, and the closing of holes
  // makes no triangle with a side longer.
  static constexpr double kZasiegTrojkatow = 1.45;
  // Both halves read the settings of wlNMT (search distance at least 1 m) and add to what the
  // NMT set holds; fewer than 4 points give nothing.
  void GenerujLinie() const;
  void GenerujTrojkaty() const;
  // Closes the holes inside set z (a ring of lines with a triangle on one side only, running
  // clockwise with its triangles on its left) by triangles of the ring's own points and of the
  // points in no triangle inside it, as generation makes them (no new side longer than the
  // search distance: a larger unsurveyed area stays open; no point inside a triangle or on its
  // sides); outer boundaries stay. A ring may take in a triangle beyond it that this
  // generation made (from `wlasneOd` on), never one made before. It runs again until a run
  // closes nothing more (within a bound that a model whose triangles overlap none other never
  // reaches). The number of triangles added. The last step of GenerujTrojkaty.
  int32_t ZamknijDziury(TZbiorNMT& z, int32_t wlasneOd) const;
  // Lines and triangles around the points whose mark is set.
  void PrzebudujLokalnie() const;
  // The cells of generation's division that hold points, column by column.
  std::vector<TKomorkaPodzialu> PodzialKomorek() const;
};

extern TOblNMT OblNMT;

// The four sectors of generation's search at angle teta: sector s (0 - 3) holds the candidates
// whose direction to the searching point (nmtgeo::AzymutPunktow, from the candidate) lies in
// [teta + s pi / 2, teta + (s + 1) pi / 2], the bounds not reduced to [0, 2 pi).
//
// The bounds are kept in double precision. AzymutPunktow gives a direction along an axis its
// own constant for pi / 2, pi, 3 pi / 2, each a little (under 1e-9) above the axis's true
// angle. With the sectors at angle 0 a direction along an axis lies in one sector, one of the
// two whose diagonal runs south-west to north-east: east and north in sector 2, west and south
// in sector 0 (the constants of pi and 0 lie there by the bounds; those of pi / 2 and 3 pi / 2,
// which lie after their bounds, are taken into it). So the two ends of a pair along an axis
// search opposite sides of it, as the ends of an oblique pair do, and a survey turned about
// the diagonal (east and north swapped) is searched as its mirror. (Rounded to single
// precision the bounds put the west and east neighbours both in the southern sectors, where a
// string close south of the pair hid it; at the true angles the bounds put the neighbours
// north and south in sectors 3 and 1, which changed the lines of every string running exactly
// north-south and left shots of such strings in no triangle.) Its 2 pi, which a direction just
// clockwise of +X gets less a tiny angle, lies above the true 2 pi as well: an angle beyond the
// true one is taken at it, so that such a direction lies where every direction clockwise of +X
// does.
struct TSektoryNMT {
  explicit TSektoryNMT(float teta) : osie(teta == 0.0f) {
    for (int s = 0; s < 4; ++s) {
      a[s] = teta + s * std::numbers::pi / 2;
      b[s] = teta + (s + 1) * std::numbers::pi / 2;
    }
  }
  bool W(int s, double kat) const {
    if (osie && (kat == geo::PI_POL || kat == geo::PI_3POL)) return s == (kat == geo::PI_POL ? 0 : 2);
    constexpr double pelny = 2 * std::numbers::pi;
    const double k = kat > pelny ? pelny : kat;
    return a[s] <= k && k <= b[s];
  }
  bool osie;
  double a[4], b[4];
};

// The record of a triangle as generation makes it, by the generator's passes and by the closing
// of holes alike: corners p, b, a; lines a-b, p-a and p-b (lines 1 - 3 of the record lie
// opposite corners 1 - 3); generated grey, no surface type. Set z gives the corners' storage.
inline TTrojkatNMT TrojkatGenerowany(const TZbiorNMT& z, int32_t lab, int32_t lpa, int32_t lpb, int32_t p,
                                     int32_t b, int32_t a) {
  TTrojkatNMT t;
  t.Linia1 = lab;
  t.Linia2 = lpa;
  t.Linia3 = lpb;
  t.Punkt1 = p;
  t.Punkt2 = b;
  t.Punkt3 = a;
  z.RogiZPunktow(t);
  t.Typ = TTypNawierzchni{0.0f, ' ', -1};
  t.DoUsuniecia = 0;
  t.Kolor = kKolorTrojkataGenerowanego;
  return t;
}

// The working set as the model file holds it: every point, line end and triangle corner to three
// decimals of its absolute coordinate and of its level (what is so already stays). The commands
// that generate a surface call it before the surface enters the model, so that a save and a
// reopen change none of its points and none of the volumes against it.
void NMTJakWPliku();

// The search distance generation uses: wlNMT's, at least 1 m (a model file may carry 0).
float OdlegloscGenerowania();

}  // namespace pelago
