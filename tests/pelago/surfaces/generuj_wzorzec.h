// A literal, slow implementation of TIN generation (plain scans of the work arrays of every
// cell), kept as the reference the fast generator must match line for line and triangle for
// triangle.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"

namespace pelago::wzorzec {

// Joins the points of a set with lines, then finds triangles among those lines, one grid cell at a
// time. For each cell the points and lines near it are gathered into shared work arrays, scanned
// in order, and what is accepted goes back into the set, so later cells see it and are limited by
// it. Lines must therefore exist before triangles are searched for, and the order of cells, passes
// and points decides the result. A local rebuild runs the same steps once, on a window round the
// marked points.
struct Okno {
  double xmin, ymin, xmax, ymax;
  // Half-open, so a point on the border of two adjoining windows belongs to the upper one and not
  // to both.
  bool W(double x, double y) const { return xmin <= x && x < xmax && ymin <= y && y < ymax; }
};

// Holds a reference to the set and changes it in place, so the set must outlive the generator.
class Generator {
 public:
  explicit Generator(TZbiorNMT& z) : z_(z) {}

  // Returns false for fewer than four points, and the callers then leave the set as it is.
  bool Podzial() {
    if (z_.IloscPunktow < 4) return false;
    R_ = std::max(wlNMT.Odleglosc, 1.0f);
    xmin_ = xmax_ = z_.Punkty[0].X;
    ymin_ = ymax_ = z_.Punkty[0].Y;
    for (const auto& p : z_.Punkty) {
      xmin_ = std::min(xmin_, p.X);
      xmax_ = std::max(xmax_, p.X);
      ymin_ = std::min(ymin_, p.Y);
      ymax_ = std::max(ymax_, p.Y);
    }
    // An extent of 200 with R 80 gives trunc(2.5) + 1 = 3 cells.
    nX_ = static_cast<int32_t>(std::trunc((xmax_ - xmin_) / R_)) + 1;
    nY_ = static_cast<int32_t>(std::trunc((ymax_ - ymin_) / R_)) + 1;
    // The extra 0.1 keeps the largest coordinate inside the last half-open cell: three cells of
    // 66.77 cover 200.3 for an extent of 200. It also gives a cell some width when the points
    // share one coordinate.
    w_ = (xmax_ - xmin_) / nX_ + 0.1;
    h_ = (ymax_ - ymin_) / nY_ + 0.1;
    return true;
  }

  // The sector passes come first because a stored line blocks later ones that would cross it. The
  // closing pass then tries the pairs within R that are still unjoined.
  void GenerujLinie() {
    if (!Podzial()) return;
    for (int k = 0; k < 4; ++k) {
      if (!wlNMT.Przejscia[k]) continue;
      Przejscie(true, static_cast<double>(wlNMT.L[k]) * static_cast<double>(R_),
                wlNMT.KatySektorow[k]);
    }
    Przejscie(false, R_, 0.0f);
  }

  // The triangle search of every cell, then (unless `zamknij` is off) the closing of the holes
  // it left, which is the program's own step.
  void GenerujTrojkaty(bool zamknij = true) {
    if (!Podzial()) return;
    // The triangle count before the search marks where this run's own triangles start, for the
    // closing of holes.
    const int32_t wlasneOd = z_.IloscTrojkatow;
    const double R = R_;
    for (int32_t i = 1; i <= nX_; ++i) {
      for (int32_t j = 1; j <= nY_; ++j) {
        // The cell is widened by R on each side, so that triangles reaching over its border are
        // found too.
        const Okno o{xmin_ + (i - 1) * w_ - R, ymin_ + (j - 1) * h_ - R, xmin_ + i * w_ + R,
                     ymin_ + j * h_ + R};
        WybierzDoTrojkatow(o, o);
        if (pkt_.empty() || lin_.empty()) continue;
        Szukaj();
      }
    }
    if (zamknij) OblNMT.ZamknijDziury(z_, wlasneOd);
  }

  void PrzebudujLokalnie() {
    R_ = std::max(wlNMT.Odleglosc, 1.0f);
    bool jest = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& p : z_.Punkty) {
      if (!p.Znacznik) continue;
      if (!jest) { x0 = x1 = p.X; y0 = y1 = p.Y; jest = true; }
      x0 = std::min(x0, p.X); x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y); y1 = std::max(y1, p.Y);
    }
    if (!jest) return;
    // An extent under 10 is widened by 10 both ways, so a single marked point gets a window of 20
    // by 20.
    if (x1 - x0 < 10) { x0 -= 10; x1 += 10; }
    if (y1 - y0 < 10) { y0 -= 10; y1 += 10; }
    const double R = R_;
    const Okno rdzen{x0, y0, x1, y1}, zewn{x0 - R, y0 - R, x1 + R, y1 + R};
    Wybierz(rdzen, zewn);
    for (int32_t k = 0; k < C_; ++k) Ostatnie(k);
    PrzepiszNowe();
    // Must follow PrzepiszNowe: the triangle search needs line numbers from the set, and new work
    // lines get theirs when read back here. Corners opposite a line come from the core alone,
    // lines from the wider window.
    WybierzDoTrojkatow(rdzen, zewn);
    if (pkt_.empty() || lin_.empty()) return;
    Szukaj();
  }

 private:
  // Puts the core points first, so positions 0 to C_ - 1 are the ones lines are searched from and
  // the rest serve as neighbours. E_ records how many lines came from the set; those appended
  // after it are new.
  void Wybierz(const Okno& rdzen, const Okno& zewn) {
    pkt_.clear();
    for (int32_t i = 0; i < z_.IloscPunktow; ++i) {
      if (rdzen.W(z_.Punkty[i].X, z_.Punkty[i].Y)) pkt_.push_back(i);
    }
    C_ = static_cast<int32_t>(pkt_.size());
    for (int32_t i = 0; i < z_.IloscPunktow; ++i) {
      const auto& p = z_.Punkty[i];
      if (zewn.W(p.X, p.Y) && !rdzen.W(p.X, p.Y)) pkt_.push_back(i);
    }
    lin_.clear();
    for (int32_t l = 0; l < z_.IloscLinii; ++l) {
      TLiniaNMT c = z_.Linie[l];
      const TKonceNMT e = z_.Konce(c);
      if (zewn.W(e.XA, e.YA) || zewn.W(e.XB, e.YB)) {
        // The copy remembers its index in the set, through which the search reaches the current
        // side markers.
        c.Numer = l;
        lin_.push_back(c);
      }
    }
    E_ = static_cast<int32_t>(lin_.size());
  }

  // Work points: inside `punkty`; work lines: an end inside `linie`.
  void WybierzDoTrojkatow(const Okno& punkty, const Okno& linie) {
    pkt_.clear();
    for (int32_t i = 0; i < z_.IloscPunktow; ++i) {
      if (punkty.W(z_.Punkty[i].X, z_.Punkty[i].Y)) pkt_.push_back(i);
    }
    lin_.clear();
    for (int32_t l = 0; l < z_.IloscLinii; ++l) {
      TLiniaNMT c = z_.Linie[l];
      const TKonceNMT e = z_.Konce(c);
      if (linie.W(e.XA, e.YA) || linie.W(e.XB, e.YB)) {
        c.Numer = l;
        lin_.push_back(c);
      }
    }
  }

  // Takes a position in the work array, not an index in the set.
  const TPunktNMT& P(int32_t w) const { return z_.Punkty[pkt_[w]]; }

  void Przejscie(bool sektorowy, double r, float teta) {
    for (int32_t i = 1; i <= nX_; ++i) {
      for (int32_t j = 1; j <= nY_; ++j) {
        const Okno rdzen{xmin_ + (i - 1) * w_, ymin_ + (j - 1) * h_, xmin_ + i * w_,
                         ymin_ + j * h_};
        // The neighbours come from the cell and the ring of cells round it, whatever the search
        // distance.
        const Okno zewn{xmin_ + (i - 2) * w_, ymin_ + (j - 2) * h_, xmin_ + (i + 1) * w_,
                        ymin_ + (j + 1) * h_};
        Wybierz(rdzen, zewn);
        if (C_ == 0) continue;
        for (int32_t k = 0; k < C_; ++k) {
          if (sektorowy) {
            for (int s = 0; s < 4; ++s) {
              const double a = teta + s * std::numbers::pi / 2;
              const double b = teta + (s + 1) * std::numbers::pi / 2;
              const int32_t n = Najblizszy(k, r, a, b, teta == 0.0f);
              if (n >= 0) DodajLinieRobocza(k, n);
            }
          } else {
            Ostatnie(k);
          }
        }
        // Written once per cell, after its core points are done; until then new lines are in lin_,
        // where the tests for the next candidates already see them.
        PrzepiszNowe();
      }
    }
  }

  void Ostatnie(int32_t k) {
    for (int32_t i = 0; i < static_cast<int32_t>(pkt_.size()); ++i) {
      if (i == k) continue;
      // The distance is rounded to float and the limit itself counts: with R 80, a distance of
      // 80.000001 rounds to 80 and passes.
      if (static_cast<float>(nmtgeo::Odleglosc(P(k).X, P(k).Y, P(i).X, P(i).Y)) <= R_) {
        // The neighbour is the line's first end here, while in the sector passes it is the second.
        // The order is stored with the line.
        DodajLinieRobocza(i, k);
      }
    }
  }

  void PrzepiszNowe() {
    for (size_t l = static_cast<size_t>(E_); l < lin_.size(); ++l) z_.DodajLinie(lin_[l]);
  }

  // (`osie`: the sectors at angle 0, where a direction exactly north or south counts as the
  // diagonal of the sector before it, south-west or north-east)
  int32_t Najblizszy(int32_t k, double r, double a, double b, bool osie) const {
    int32_t w = -1;
    double best = r;
    for (int32_t i = 0; i < static_cast<int32_t>(pkt_.size()); ++i) {
      if (i == k) continue;
      const double d = nmtgeo::Odleglosc(P(k).X, P(k).Y, P(i).X, P(i).Y);
      // Strict comparison: of equally near points the first in the work array wins, core points
      // before the others.
      if (!(d < r && d < best)) continue;
      // (the angle's 2 pi lies above the true one: an angle beyond it is taken at it)
      double kat = std::min(nmtgeo::AzymutPunktow(P(i).X, P(i).Y, P(k).X, P(k).Y), 2 * std::numbers::pi);
      const double pn = P(k).X - P(i).X;
      if (osie && std::fabs(pn) < 0.0001 && kat != 0.0) {
        // Both sector bounds are inclusive, so an angle on a bound would fit two sectors. A
        // quarter of pi lies in the first sector alone, and five quarters in the third alone.
        kat = P(k).Y > P(i).Y ? std::numbers::pi / 4 : 5 * std::numbers::pi / 4;
      }
      if (a <= kat && kat <= b) {
        best = d;
        w = i;
      }
    }
    return w;
  }

  // Refuses a line that is already there in either direction, that crosses a work line, or that
  // passes within 0.01 of a third work point. Arguments are positions in the work array, but the
  // line stores set indexes.
  void DodajLinieRobocza(int32_t p, int32_t q) {
    const TPunktNMT& a = P(p);
    const TPunktNMT& b = P(q);
    auto rowne = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
    for (const auto& n : lin_) {
      const TKonceNMT l = z_.Konce(n);
      if ((rowne(l.XA, a.X) && rowne(l.YA, a.Y) && rowne(l.XB, b.X) && rowne(l.YB, b.Y)) ||
          (rowne(l.XA, b.X) && rowne(l.YA, b.Y) && rowne(l.XB, a.X) && rowne(l.YB, a.Y)))
        return;
    }
    for (const auto& n : lin_) {
      const TKonceNMT l = z_.Konce(n);
      if (nmtgeo::OdcinkiPrzecinajaSie(a.X, a.Y, b.X, b.Y, l.XA, l.YA, l.XB, l.YB)) return;
    }
    for (int32_t o = 0; o < static_cast<int32_t>(pkt_.size()); ++o) {
      if (o == p || o == q) continue;
      if (nmtgeo::OdlegloscOdOdcinkaScisle(a.X, a.Y, b.X, b.Y, P(o).X, P(o).Y) < 0.01) return;
    }
    TLiniaNMT n;
    n.PunktA = pkt_[p];
    n.PunktB = pkt_[q];
    z_.KonceZPunktow(n);
    lin_.push_back(n);
  }

  void Szukaj() {
    // For R 80 the corner may lie up to 116 from both ends of the line.
    const double zasieg = 1.45 * static_cast<double>(R_);
    for (size_t li = 0; li < lin_.size(); ++li) {
      const int32_t L = lin_[li].Numer;
      // Read from the set and not from the work copy, whose markers go stale as triangles are
      // added.
      if (z_.Linie[L].StronaUjemna && z_.Linie[L].StronaDodatnia) continue;
      const int32_t A = lin_[li].PunktA, B = lin_[li].PunktB;
      for (int32_t P : pkt_) {
        if (P == A || P == B) continue;
        const auto& pp = z_.Punkty[P];
        const double d1 = nmtgeo::Odleglosc(pp.X, pp.Y, z_.Punkty[A].X, z_.Punkty[A].Y);
        const double d2 = nmtgeo::Odleglosc(pp.X, pp.Y, z_.Punkty[B].X, z_.Punkty[B].Y);
        if (!(zasieg >= d1 && zasieg >= d2 && d1 > 1e-6 && d2 > 1e-5)) continue;
        int32_t lpa = -1, lpb = -1;
        for (const auto& l : lin_) {
          if ((l.PunktA == P && l.PunktB == A) || (l.PunktA == A && l.PunktB == P)) lpa = l.Numer;
          if ((l.PunktA == P && l.PunktB == B) || (l.PunktA == B && l.PunktB == P)) lpb = l.Numer;
        }
        if (lpa < 0 || lpb < 0) continue;
        // More than one point may be offered for a line; the first accepted takes its side, and
        // DodajTrojkat turns away later ones there. Each line is passed so that it lies opposite
        // the corner of the same rank: lab to P, lpa to B, lpb to A.
        DodajTrojkat(L, lpa, lpb, P, B, A);
      }
    }
  }

  // Makes all its tests before changing anything, so a refused triangle leaves the set and its
  // markers untouched.
  void DodajTrojkat(int32_t lab, int32_t lpa, int32_t lpb, int32_t p, int32_t b, int32_t a) {
    const int32_t lin[3] = {lab, lpa, lpb};
    const int32_t nar[3] = {p, b, a};
    float s[3];
    for (int k = 0; k < 3; ++k) {
      const auto& n = z_.Linie[lin[k]];
      const TKonceNMT e = z_.Konce(lin[k]);
      const auto& c = z_.Punkty[nar[k]];
      s[k] = static_cast<float>(StronaPunktu(c.X, c.Y, e.XA, e.YA, e.XB, e.YB));
      // A corner on the line through the other two has no side, so flat triangles end here.
      if (s[k] == 0.0f) return;
      if (s[k] > 0 && n.StronaDodatnia) return;
      if (s[k] < 0 && n.StronaUjemna) return;
    }
    const auto& P = z_.Punkty[p];
    const auto& B = z_.Punkty[b];
    const auto& A = z_.Punkty[a];
    // a triangle the model loader would delete is never made
    if (std::fabs((B.X - P.X) * (A.Y - P.Y) - (A.X - P.X) * (B.Y - P.Y)) / 2 < 0.001) return;
    // Scans the whole set, not the work points, so a point outside the window also prevents the
    // triangle.
    for (int32_t o = 0; o < z_.IloscPunktow; ++o) {
      if (o == p || o == b || o == a) continue;
      if (nmtgeo::PunktWTrojkacieXY(z_.Punkty[o].X, z_.Punkty[o].Y, P.X, P.Y, B.X, B.Y, A.X,
                                    A.Y))
        return;
    }
    TTrojkatNMT t;
    t.Linia1 = lab; t.Linia2 = lpa; t.Linia3 = lpb;
    t.Punkt1 = p; t.Punkt2 = b; t.Punkt3 = a;
    z_.RogiZPunktow(t);
    z_.DodajTrojkat(t);
    // Marks the side of each line that the triangle now occupies, which keeps a second triangle
    // off it.
    for (int k = 0; k < 3; ++k) {
      if (s[k] > 0) z_.Linie[lin[k]].StronaDodatnia = 1;
      if (s[k] < 0) z_.Linie[lin[k]].StronaUjemna = 1;
    }
  }

  TZbiorNMT& z_;
  float R_ = 80.0f;
  // Bounds, cell size and cell counts are valid after Podzial; the local rebuild does not use
  // them.
  double xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0, w_ = 1, h_ = 1;
  int32_t nX_ = 1, nY_ = 1;
  // Set indexes of the work points, refilled for each window.
  std::vector<int32_t> pkt_;
  TListaLiniiNMT lin_;
  int32_t C_ = 0, E_ = 0;
};

}  // namespace pelago::wzorzec
