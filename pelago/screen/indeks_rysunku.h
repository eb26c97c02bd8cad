// What the plan repaint draws of a long list: the items whose boxes reach into the view, found
// through the shared index of common/geometry/indeks_rysunku.h built once for each state of the list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/geometry/indeks_rysunku.h"
#include "common/platform/canvas.h"
#include "pelago/screen/indeks_ekranu.h"

namespace pelago {

using TIndeksRysunku = geo::TIndeksRysunku;

// One index over a list, rebuilt when the list's signature changes; `SiatkaWTle`: built and
// not yet handed to UlozSiatkiWTle.
struct TIndeksListy {
  TPodpisListy Podpis;
  TIndeksRysunku Indeks;
  bool SiatkaWTle = false;
};

// The indexes of the plan's lists (triangles, lines and points of TEREN and PROJ, contours).
struct TIndeksyPlanu {
  TIndeksListy TrojkatyTEREN, LinieTEREN, PunktyTEREN;
  TIndeksListy TrojkatyPROJ, LiniePROJ;
  TIndeksListy Warstwice;
};
TIndeksyPlanu& IndeksyPlanu();

const TIndeksRysunku& IndeksTrojkatow(const TZbiorNMT& z, TIndeksListy& l);
const TIndeksRysunku& IndeksLinii(const TZbiorNMT& z, TIndeksListy& l);
const TIndeksRysunku& IndeksPunktow(const TZbiorNMT& z, TIndeksListy& l);
const TIndeksRysunku& IndeksWarstwic();

// Starts making in the background the grids of the indexes built since the last call (those of
// the repaint just shown: the first repaint of a model at zoom all needs none, the first view of
// a part of it does); called when the repaint's picture has been handed to the window.
void UlozSiatkiWTle();

// The switch of the plan's culling: off, the repaint draws every item of every list as it did
// before the indexes (kept for comparing the pictures).
bool& PlanTylkoWidok();

// The world box of the view widened by `margines` pixels on each side.
struct TOknoSwiata {
  double x0, y0, x1, y1;
};
TOknoSwiata OknoWidoku(double margines);

// The items of `ind` that meet the view widened by `margines` pixels, in ascending order; false
// when they are all of them (or the culling is off): then every item 0..n-1 is drawn.
bool WidoczneElementy(const TIndeksRysunku& ind, double margines, std::vector<int32_t>& wynik);

// Whether a layer draws enough of a list of n items to read the corners of what it draws from
// the points' pixels of the whole model (PikselePunktow): all of them (`czesc` false), or of
// `widoczne` items in view at least a quarter (a view of most of the model, as a pan at zoom all
// shows).
inline bool WiekszoscListy(bool czesc, size_t widoczne, int32_t n) {
  return !czesc || widoczne * 4 >= static_cast<size_t>(std::max(n, 0));
}

// The order of a loop over every item of a list of n (`czesc` false) or over the items of
// `widoczne`: Nr(j) is the item at place j, n where there is none (past the end, or an item of
// `widoczne` that the list no longer has), so that a loop can ask for the item some places ahead.
class TKolejnoscElementow {
 public:
  TKolejnoscElementow(bool czesc, const std::vector<int32_t>& widoczne, int32_t n)
      : czesc_(czesc), widoczne_(widoczne), n_(n), ile_(czesc ? static_cast<int32_t>(widoczne.size()) : n) {}
  int32_t Ile() const { return ile_; }
  int32_t Nr(int32_t j) const {
    if (j >= ile_) return n_;
    return czesc_ ? std::min(widoczne_[static_cast<size_t>(j)], n_) : j;
  }
  // f(nr) for a loop that reads the item at each place itself: nr(j) is Nr(j) for j < Ile()
  // without the bound's test, and without the test of which order it is at every place.
  template <class F>
  decltype(auto) ZKolejnoscia(F&& f) const {
    if (!czesc_) return f([](int32_t j) { return j; });
    const int32_t* const w = widoczne_.data();
    const int32_t n = n_;
    return f([w, n](int32_t j) { return std::min(w[j], n); });
  }

 private:
  bool czesc_;
  const std::vector<int32_t>& widoczne_;
  int32_t n_, ile_;
};

// Calls f(i) for i = 0..n-1, or, while the view shows part of the list, for the items of `ind`
// that meet the view widened by `margines` pixels, in ascending order.
template <class F>
void DlaWidocznych(const TIndeksRysunku& ind, int32_t n, double margines, F&& f) {
  std::vector<int32_t> w;
  if (WidoczneElementy(ind, margines, w)) {
    for (int32_t i : w)
      if (i < n) f(i);
  } else {
    for (int32_t i = 0; i < n; ++i) f(i);
  }
}

// What a canvas draws with: its pen, brush, font and pen position, taken from one canvas and
// given to another (a band or a piece of the bitmap drawn apart, then the bitmap itself as the
// last item drawn left it).
struct TStanKanwy {
  plat::Pen pen;
  plat::Brush brush;
  plat::Font font;
  plat::Point pozycja;
  static TStanKanwy Z(const plat::Canvas& c) { return {c.pen, c.brush, c.font, c.PenPos()}; }
  void Nadaj(plat::Canvas& c) const {
    c.pen = pen;
    c.brush = brush;
    c.font = font;
    c.MoveTo(pozycja.x, pozycja.y);
  }
};

// DlaWidocznych on the bitmap split into bands of rows drawn on worker threads: each band k calls
// f(canvas, k, i) for the items of `ind` that meet the band's part of the view widened by
// `margines` pixels, in ascending order, on a canvas clipped to its rows, so that each pixel
// gets what drawing them all on the whole bitmap gives it. f returns whether it drew item i;
// what it drew with (pen, brush, font, pen position) is left on the bitmap as the last item
// drawn left it. False, nothing drawn, where the picture is not split (no bitmap or no bands,
// DXF output, the culling off): the caller draws as before.
bool DlaWidocznychWPasach(const TIndeksRysunku& ind, int32_t n, double margines,
                          const std::function<bool(plat::Canvas&, int32_t, int32_t)>& f);

// A loop over n places of a long list drawn whole or nearly (the corners from the points' pixels)
// in contiguous pieces on the idle threads (CeleEkranu::wKawalkach): calls f(canvas, k, od, do_)
// for the places [od, do_) of piece k, which draws them as one thread would on that canvas and
// returns whether it drew any. The pieces are as many as the idle threads (PlanIloscPasow() where
// set), each of at least kNajmniejWKawalku places unless set. False, nothing drawn, where the
// list is not split (one piece, no bitmap or no pieces, DXF output, the culling or the bands
// off): the caller draws as before. IloscKawalkowListy: the number of those pieces (1: none).
inline constexpr int64_t kNajmniejWKawalku = 100000;
int32_t IloscKawalkowListy(int64_t n);
bool WKawalkachListy(int64_t n, const std::function<bool(plat::Canvas&, int32_t, int64_t, int64_t)>& f);

// The switch of the bands (on by default; off, every layer is drawn on one thread, the
// picture that the bands are compared with).
bool& PlanWPasach();
// The number of bands, and of the pieces of WKawalkachListy (0: as many as the idle threads;
// tests set more).
int32_t& PlanIloscPasow();

}  // namespace pelago
