// One-step terrain edits of a section: rubble strips at the edges of the pavement zone, letter
// replacement, narrowing and the merging of clusters of close points. Each proposal is marked on
// the section view (teren_zwez_znaki.h) and then asked through the question port.
#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/sections/teren_zwez_znaki.h"

namespace tarvo2::terenpp {

namespace {

// Lista and the other TabelaPP accesses below do not check the index, so every public edit runs
// this test before it touches the section.
bool Jest(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }
ListaPktPrzekroju& Lista(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)].Teren; }
PktPrzekroju& P(ListaPktPrzekroju& l, int32_t k) { return l.Pkt[static_cast<size_t>(k) + 1]; }

// Evaluates the terrain as it stands at the call, so the edits below read elevations, and types
// through Typ, before they change the list.
float Rzedna(int32_t nr, float odc) {
  WynikRzednej w;
  OblPP.RzednaTerenuNaOdc(nr, w, odc);
  return static_cast<float>(w.Rzedna);
}
TTypNawierzchni Typ(int32_t nr, float odc) {
  TTypNawierzchni t;
  OblPP.TypNawierzchniTerenuNaOdc(nr, t, odc);
  return t;
}

}  // namespace

// A point's letter covers the ground up to the next point, so a strip is made by relettering the
// points inside it and adding one point where the letter has to change. With p = -3, q = 3, c = 1
// and b = 0.5 the left strip is -3..-2 and the right one 2.5..3.
TWynikTerenu WstawGruz(int32_t nr, char naw, char gruz, float b, float c) {
  if (!Jest(nr)) return TWynikTerenu{false, ""};
  ListaPktPrzekroju& l = Lista(nr);
  // -10000 means "not found". If only the last point has the letter, p is set but q is not, and
  // the width test below then fails.
  float p = -10000.0f, q = -10000.0f;
  for (int32_t k = 0; k < l.Ilosc; ++k)
    if (P(l, k).Typ.Litera == naw) {
      p = P(l, k).Odc;
      break;
    }
  // There is no break, so the last match wins. The last point is left out because no segment
  // starts there.
  for (int32_t k = 0; k + 1 < l.Ilosc; ++k)
    if (P(l, k).Typ.Litera == naw) q = P(l, k + 1).Odc;
  const float zpc = Rzedna(nr, p + c), zqb = Rzedna(nr, q - b);
  // Both widths must fit together even when only one side can be done; the strict comparison
  // leaves some of the zone between the strips.
  const bool obie = c + b < q - p;
  // A width below 0.009 switches its side off, so 0 means no strip while 0.01 still counts. The
  // type is taken 0.01 outside the zone, where existing rubble rules the side out.
  bool lewa = obie && c >= 0.009f && p > -10000.0f && Typ(nr, p - 0.01f).Litera != gruz;
  bool prawa = obie && b >= 0.009f && q > -10000.0f && Typ(nr, q + 0.01f).Litera != gruz;
  ZnakiGruzu(nr, p, q, lewa, prawa, c, b);
  PokazZnaki();
  if (!lewa && !prawa) {
    const std::string m = "Brak nawierzchni, zbyt wąska lub po lewej (prawej) stronie jest gruz!";
    plat::Questions().ShowMessage(m);
    return TWynikTerenu{false, m};
  }
  const std::string pytanie = "Wstaw gruz odlL=" + txt::FormatFloat("#####0.00", c) +
                              "; odlP=" + txt::FormatFloat("##0.00", b) + "[m]).";
  if (!plat::IsYes(plat::Questions().AskYesNo(pytanie, ""))) return TWynikTerenu{false, ""};
  // Taken before the loops put gruz into the strips, and 0.01 inside the zone so that the
  // neighbouring segment is not read. Only Wartosc is used, to keep the layer's value in the new
  // points.
  const TTypNawierzchni wl = Typ(nr, p + 0.01f), wp = Typ(nr, q - 0.01f);
  if (prawa) {
    // The point at q starts the ground beyond the zone and keeps its letter. The point added at q
    // - b carries gruz and opens the strip; note that DodajPunkt takes the elevation before the
    // offset.
    for (int32_t k = 0; k < l.Ilosc; ++k)
      if (q - b < P(l, k).Odc && P(l, k).Odc < q) P(l, k).Typ.Litera = gruz;
    TWynikTerenu d;
    DodajPunkt(nr, txt::FormatFloat("##0.00", wp.Wartosc) + std::string(1, gruz), false, d, zqb, q - b);
  }
  if (lewa) {
    // Here the point at p opens the strip, so it is included, and the point added at p + c returns
    // to naw to end the rubble.
    for (int32_t k = 0; k < l.Ilosc; ++k)
      if (p <= P(l, k).Odc && P(l, k).Odc < p + c) P(l, k).Typ.Litera = gruz;
    TWynikTerenu d;
    DodajPunkt(nr, txt::FormatFloat("##0.00", wl.Wartosc) + std::string(1, naw), false, d, zpc, p + c);
  }
  ZmianaTerenu(nr);
  return TWynikTerenu{true, ""};
}

// Wartosc stays as it was, and the change is booked even when no point has the letter stara.
void ZamienLitereWarstwy(int32_t nr, char stara, char nowa) {
  if (!Jest(nr)) return;
  ListaPktPrzekroju& l = Lista(nr);
  for (int32_t k = 0; k < l.Ilosc; ++k)
    if (P(l, k).Typ.Litera == stara) P(l, k).Typ.Litera = nowa;
  ZmianaTerenu(nr);
}

namespace {
bool Wewnatrz(int32_t nr, float x) {
  const DanePrzekroju& pp = TabelaPP[static_cast<size_t>(nr)];
  return pp.ZakresMinOdc < x && x < pp.ZakresMaxOdc;
}
// Bookkeeping for the two cuts, which rewrite the list directly; it has to follow the rewrite
// because PunktyJakWPliku is given the finished list.
void Zmieniono(int32_t nr) {
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  p.Obliczony = 0;
  PunktyJakWPliku(p.Teren);
  ProjektZmieniony = 1;
}
}  // namespace

// The cut point becomes the new first point, with the elevation and type the old terrain had at x.
// Points less than 0.01 right of x are dropped as well, so it gets no near duplicate: for x = -5 a
// point at -4.995 goes and one at -4.98 stays.
void ZwezLewa(int32_t nr, float x) {
  if (!Jest(nr) || !Wewnatrz(nr, x)) return;
  const float z = Rzedna(nr, x);
  const TTypNawierzchni t = Typ(nr, x);
  ListaPktPrzekroju& l = Lista(nr);
  std::vector<PktPrzekroju> zostaja{PktPrzekroju{x, z, t}};
  for (int32_t k = 0; k < l.Ilosc; ++k)
    if (!(P(l, k).Odc < x + 0.01f)) zostaja.push_back(P(l, k));
  const auto n = static_cast<int32_t>(std::min<size_t>(zostaja.size(), MaxPktPrzekroju));
  // Every point slot is written, and those past n are reset, so no removed point remains behind
  // the count.
  for (int32_t k = 0; k < MaxPktPrzekroju; ++k) P(l, k) = k < n ? zostaja[static_cast<size_t>(k)] : PktPrzekroju{};
  l.Ilosc = n;
  Zmieniono(nr);
}

// Mirror of ZwezLewa: the kept points come first and the cut point closes the list, so it is
// appended last to keep the offsets ascending.
void ZwezPrawa(int32_t nr, float x) {
  if (!Jest(nr) || !Wewnatrz(nr, x)) return;
  const float z = Rzedna(nr, x);
  const TTypNawierzchni t = Typ(nr, x);
  ListaPktPrzekroju& l = Lista(nr);
  std::vector<PktPrzekroju> zostaja;
  for (int32_t k = 0; k < l.Ilosc; ++k)
    if (!(P(l, k).Odc > x - 0.01f)) zostaja.push_back(P(l, k));
  if (zostaja.size() < static_cast<size_t>(MaxPktPrzekroju)) zostaja.push_back(PktPrzekroju{x, z, t});
  const auto n = static_cast<int32_t>(zostaja.size());
  for (int32_t k = 0; k < MaxPktPrzekroju; ++k) P(l, k) = k < n ? zostaja[static_cast<size_t>(k)] : PktPrzekroju{};
  l.Ilosc = n;
  Zmieniono(nr);
}

// Note the order of the arguments: d is the right cut and e the left one. A side whose offset is
// not inside the extents is dropped without a message as long as the other can be done.
TWynikTerenu ZwezPrzekroj(int32_t nr, bool lewa, bool prawa, float d, float e) {
  if (!Jest(nr)) return TWynikTerenu{false, ""};
  if (!Wewnatrz(nr, e)) lewa = false;
  if (!Wewnatrz(nr, d)) prawa = false;
  ZnakiZwezenia(nr, lewa, prawa, d, e);
  PokazZnaki();
  if (!lewa && !prawa) {
    plat::Questions().ShowMessage("Nie można zwęzić przekroju.");
    return TWynikTerenu{false, "Nie można zwęzić przekroju."};
  }
  if (!plat::IsYes(plat::Questions().AskYesNo("Potwierdź zwężanie.", ""))) return TWynikTerenu{false, ""};
  if (lewa) ZwezLewa(nr, e);
  if (prawa) ZwezPrawa(nr, d);
  return TWynikTerenu{true, ""};
}

namespace {
// The walk from the right end: the groups of close points (first and last index) that would be
// merged, right to left.
std::vector<std::pair<int32_t, int32_t>> Grupy(ListaPktPrzekroju& l, float dx, float dh) {
  std::vector<std::pair<int32_t, int32_t>> g;
  const int32_t n = l.Ilosc;
  if (n < 2) return g;
  int32_t r = n - 1;
  for (int32_t i = n - 2; i >= 0; --i) {
    if (P(l, r).Odc - P(l, i).Odc >= dx) {
      // Point i is already outside, so the group is i + 1..r and needs at least two points to be
      // worth merging.
      if (r - i >= 2) g.push_back({i + 1, r});
      r = i;
      continue;
    }
    float lo = P(l, i).Rze, hi = lo;
    for (int32_t k = i; k <= r; ++k) lo = std::min(lo, P(l, k).Rze), hi = std::max(hi, P(l, k).Rze);
    // A level spread above dh abandons the points gathered so far without recording them, and the
    // walk restarts with i as the right end.
    if (hi - lo > dh) r = i;
  }
  return g;
}
}  // namespace

// The groups are found once, on the unchanged list, and serve both the marks and the merge, so
// what is confirmed is what gets merged.
TWynikTerenu EliminujPunkty(int32_t nr, float dx, float dh) {
  if (!Jest(nr)) return TWynikTerenu{false, ""};
  ListaPktPrzekroju& l = Lista(nr);
  const auto g = Grupy(l, dx, dh);
  for (const auto& [a, r] : g) {
    float lo = P(l, a).Rze, hi = lo;
    for (int32_t k = a; k <= r; ++k) lo = std::min(lo, P(l, k).Rze), hi = std::max(hi, P(l, k).Rze);
    ZnakEliminacji(nr, (P(l, a).Odc + P(l, r).Odc) / 2.0f, (lo + hi) / 2.0f, P(l, r).Typ);
  }
  PokazZnaki();
  const std::string wart =
      "dx=" + txt::FormatFloat("##0.00", dx) + ";dh=" + txt::FormatFloat("##0.00", dh) + ").";
  if (g.empty()) {
    const std::string m = "BRAK PUNKTÓW ( dla " + wart;
    plat::Questions().ShowMessage(m);
    return TWynikTerenu{false, m};
  }
  if (!plat::IsYes(plat::Questions().AskYesNo("Potwierdź eliminację. (" + wart, "")))
    return TWynikTerenu{false, ""};
  // right to left, so the indices of the groups still ahead stay valid
  for (const auto& [a, r] : g) {
    float lo = P(l, a).Rze, hi = lo;
    for (int32_t k = a; k <= r; ++k) lo = std::min(lo, P(l, k).Rze), hi = std::max(hi, P(l, k).Rze);
    // Point r survives with its own type, so the ground to its right keeps its layer. It moves to
    // the middle of the group's offsets and of its lowest and highest level, not to the mean:
    // levels 1.00, 1.01 and 1.04 give 1.02.
    P(l, r).Odc = (P(l, a).Odc + P(l, r).Odc) / 2.0f;
    P(l, r).Rze = (lo + hi) / 2.0f;
    // Deletes r - 1 down to a by shifting the tail left; the freed last slot is cleared before the
    // count drops.
    for (int32_t k = r - 1; k >= a; --k) {
      for (int32_t m = k; m + 1 < l.Ilosc; ++m) P(l, m) = P(l, m + 1);
      P(l, l.Ilosc - 1) = PktPrzekroju{};
      --l.Ilosc;
    }
  }
  ZmianaTerenu(nr);
  return TWynikTerenu{true, ""};
}

}  // namespace tarvo2::terenpp
