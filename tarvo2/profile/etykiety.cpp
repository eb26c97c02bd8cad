/*
 * Builds the label lists for the bands of the profile sheet and of the additional-profile editor.
 * Most builders collect stations from elements, terrain points, objects and cross-sections, turn
 * them into x positions and values, and pass the list to Rozloz, which sorts it, merges repeats
 * and spreads the texts so that they fit. The results stay in global lists that are cleared and
 * refilled on each rebuild. The profile elements, terrain points and scales are only read here, so
 * they have to be up to date before a builder is called.
 */
#include "tarvo2/profile/etykiety.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/podglad_profilu.h"
#include "common/text/numbers.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"

namespace tarvo2 {

// Replaceable hook; until another function is assigned, the route adds no stations to the band.
std::function<std::vector<double>()> PikietazeTrasyDlaEtykiet = [] {
  return std::vector<double>{};
};
// Replaceable hook for the editor's own scale; until it is assigned, the station itself serves as
// x.
std::function<float(double pik)> PikNaXEdytoraXYRO = [](double pik) {
  return static_cast<float>(pik);
};

UstawieniaEtykiet& UstawieniaEtykietN() {
  static UstawieniaEtykiet u;
  return u;
}

namespace {

// A safety bound on the spreading passes of a very dense band.
constexpr int kMaksPrzebiegow = 100000;

float X(double pik) { return static_cast<float>(Porty().PikNaX(pik)); }

// The validity flag of the result is not passed on; RzednaLinii is the variant that reports it.
double Poziom(double pik) {
  WynikRzednej w;
  RzednaNiweletyGlownej(w, pik);
  return w.Rzedna;
}

bool ObiektPokazany(char r) {
  const UstawieniaEtykiet& u = UstawieniaEtykietN();
  switch (r) {
    case 'K': return u.Krat;
    case 'Z': return u.Zjaz;
    case 'S': return u.Skrz;
    case 'B': return u.Budn;
    case 'M': return u.Most;
    case 'I': return u.Inne;
    case 'P': return u.Prze;
    // An unknown kind counts as hidden, so a new object kind needs its own case before its labels
    // appear.
    default: return false;
  }
}

// Stations of the shown objects and the second stations of B and M objects.
std::vector<double> PikietazeObiektow() {
  std::vector<double> p;
  for (const auto& o : ObiektyN) {
    if (ObiektPokazany(o.Rodzaj)) p.push_back(o.Pik);
    if (o.Rodzaj == 'B' || o.Rodzaj == 'M') p.push_back(o.Pik2);
  }
  return p;
}

template <typename E>
void Rozsun(std::vector<E>& l, float h) {
  // The member pointer lets one spreading routine work on label types with different layouts.
  geo::RozsunEtykiety(l, &E::Pozycja, h, kMaksPrzebiegow);
}

// Each label starts centred half a text height past its x, and the final Pozycja is set by the
// spreading at the end. Positions are recomputed from x on each call, so a list can be laid out
// again.
template <typename E>
void Rozloz(std::vector<E>& l, float h) {
  for (auto& e : l) e.Pozycja = e.x + h / 2.0f;
  // Merging compares neighbours only, so the list must be sorted first. The stable sort keeps
  // labels with equal x in the order they were added.
  std::stable_sort(l.begin(), l.end(), [](const E& a, const E& b) { return a.x < b.x; });
  std::vector<char> usun(l.size(), 0);
  // Going from the end lets the main-point flag pass along a run of repeats to the first label,
  // the one that stays. Neighbours are compared as they were before removal, so x of 5.000, 5.006
  // and 5.012 with equal values shrink to the first, though the ends are 0.012 apart. Lists of
  // zero or one label skip the loop.
  for (size_t k = l.size(); k-- > 1;) {
    if (std::fabs(l[k].x - l[k - 1].x) < 0.01f && std::fabs(l[k].Wartosc - l[k - 1].Wartosc) < 0.01f) {
      usun[k] = 1;
      if constexpr (std::is_same_v<E, EtykietaRzednej>) l[k - 1].Glowny = l[k - 1].Glowny || l[k].Glowny;
    }
  }
  // Moves the kept labels forward in place without changing their order.
  size_t d = 0;
  for (size_t k = 0; k < l.size(); ++k)
    if (!usun[k]) l[d++] = l[k];
  l.resize(d);
  Rozsun(l, h);
}

void DodajWartosc(std::vector<EtykietaWartosci>& l, float x, double v) {
  // The zero is a placeholder for Pozycja, which is filled in when the list is laid out.
  l.push_back({x, static_cast<float>(v), 0.0f});
}

// Stations of an element list: curve points of curve elements (with the extreme one), else the
// vertex.
void PikietazeElementow(const ElementNiwelety* e, int32_t n, bool luki, std::vector<double>& p) {
  for (int32_t k = 0; k < n; ++k) {
    if (luki && e[k].JestLuk) {
      p.push_back(e[k].PikPLK);
      p.push_back(e[k].PikKLK);
      if (e[k].Ekstremum) p.push_back(e[k].PikSrodka);
    } else {
      p.push_back(e[k].Pik);
    }
  }
}

// Level labels of the vertices and curve points of an element list, all main points.
void RzedneElementow(const ElementNiwelety* e, int32_t n, std::vector<EtykietaRzednej>& l,
                     const std::function<float(double)>& x) {
  for (int32_t k = 0; k < n; ++k) {
    if (e[k].JestLuk) {
      l.push_back({x(e[k].PikPLK), static_cast<float>(e[k].RzednaPLK), 0.0f, true});
      l.push_back({x(e[k].PikKLK), static_cast<float>(e[k].RzednaKLK), 0.0f, true});
      if (e[k].Ekstremum) {
        // The extreme point lies R above the centre on a convex curve and R below it on a concave
        // one: a centre at 50 with R 1000 gives level 1050, and a centre at 1150 gives 150 when
        // concave.
        const double r = e[k].Wypukly ? e[k].RzednaSrodka + e[k].R : e[k].RzednaSrodka - e[k].R;
        l.push_back({x(e[k].PikSrodka), static_cast<float>(r), 0.0f, true});
      }
    } else {
      l.push_back({x(e[k].Pik), static_cast<float>(e[k].Rzedna), 0.0f, true});
    }
  }
}

bool WTerenie(double x) {
  // The margin of 0.001 keeps points at the very ends from being lost to rounding.
  return wlTer.PikPoczatkowy - 0.001 < x && x < wlTer.PikKoncowy + 0.001;
}

// Level of a chosen line for the difference band; false when it gives none.
bool RzednaLinii(char rodzaj, int32_t i, double pik, double& r) {
  WynikRzednej w;
  switch (rodzaj) {
    case 'D':
      if (i < 0 || i >= IloscNiwXY()) return false;
      RzednaNiweletyXYNr(i, w, pik);
      break;
    case 'G': RzednaNiweletyGlownej(w, pik); break;
    case 'N':
      if (i < 0 || i >= IloscNiwXYRO()) return false;
      RzednaNiweletyNr(i, w, pik);
      break;
    case 'T': RzednaTerenuNiwelety(w, pik); break;
    default: return false;
  }
  r = w.Rzedna;
  return w.Poprawna;
}

std::vector<double> PikietazeLinii(char rodzaj, int32_t i) {
  std::vector<double> p;
  switch (rodzaj) {
    case 'D':
      if (i >= 0 && i < IloscNiwXY()) {
        const auto& n = NiweletyXY[i];
        // The stored count is limited to the array's capacity, so a wrong value cannot lead past
        // its end. Points with a level at or below GranicaPrzerwyXY give no station.
        for (int32_t k = 0; k < std::clamp(n.Liczba, 0, MaxPunktowNiwDod); ++k)
          if (n.Punkty[k].Rze > GranicaPrzerwyXY) p.push_back(n.Punkty[k].Pik);
      }
      break;
    case 'G':
      PikietazeElementow(ElementyNiwelety.data(), static_cast<int32_t>(ElementyNiwelety.size()),
                         true, p);
      break;
    case 'N':
      if (i >= 0 && i < IloscNiwXYRO()) {
        const auto& n = NiweletyXYRO[i];
        PikietazeElementow(n.Elementy.data(), std::clamp(n.Liczba, 0, MaxPunktowNiwDod), true, p);
      }
      break;
    case 'T':
      for (const auto& t : PunktyTerenuN) p.push_back(t.Pik);
      break;
    default: break;
  }
  return p;
}

}  // namespace

double MetryWHektometrze(double pik) {
  // Values up to the limit, negative ones included, come back unchanged, while 1234.5 gives 34.5.
  // The limit sits just under 100 so that a station such as 299.999995 ends near 0 and is not
  // printed as 100.00.
  if (pik <= 99.99999) return pik;
  // Subtracting 100 at a time, as many times as needed.
  double m = pik - 100.0 * std::floor(pik / 100.0);
  while (m > 99.99999) m -= 100.0;
  return m;
}

std::vector<double> HektometryLinii(double s, double e) {
  std::vector<double> h;
  // A positive start moves on to the next hundred, while a zero or negative one is cut towards
  // zero, which already lies inside the range. From 250 to 530 the result is 300, 400 and 500; a
  // start of 200 gives 300 first and a start of 0 gives 0. A range without a full hundred returns
  // an empty list.
  const int64_t od = s <= 0 ? txt::Trunc(s / 100.0) : txt::Trunc(s / 100.0) + 1;
  const int64_t doK = e <= 0 ? txt::Trunc(e / 100.0) - 1 : txt::Trunc(e / 100.0);
  for (int64_t k = od; k <= doK; ++k) h.push_back(100.0 * static_cast<double>(k));
  return h;
}

void RozlozEtykiety(std::vector<EtykietaWartosci>& l, float h) { Rozloz(l, h); }
void RozlozEtykiety(std::vector<EtykietaRzednej>& l, float h) { Rozloz(l, h); }
void RozlozEtykiety(std::vector<EtykietaWysokosci>& l, float h) { Rozloz(l, h); }
// Unlike RozlozEtykiety, this neither sorts nor merges, so each label survives and the given order
// is kept.
void RozsunEtykiety(std::vector<EtykietaWartosci>& l, float h) {
  for (auto& e : l) e.Pozycja = e.x + h / 2.0f;
  Rozsun(l, h);
}

void DodajEtykieteRzednej(float x, float wartosc, bool glowny) {
  // Only appends; the list has to be laid out afterwards for the label to get its place.
  EtykietyRzednychN.push_back({x, wartosc, 0.0f, glowny});
}

void EtykietyRzednychNiwelety() {
  // Returns before clearing, so an invalid profile leaves the previous labels in place.
  if (!wlNiw.Poprawna) return;
  auto& l = EtykietyRzednychN;
  l.clear();
  RzedneElementow(ElementyNiwelety.data(), static_cast<int32_t>(ElementyNiwelety.size()), l, X);
  const UstawieniaEtykiet& u = UstawieniaEtykietN();
  if (u.HektoRzedne)
    for (double p : HektometryLinii(wlNiw.PikPoczatkowy, wlNiw.PikKoncowy))
      DodajEtykieteRzednej(X(p), static_cast<float>(Poziom(p)), true);
  // Terrain, object and cross-section stations are added as ordinary points. Where one falls on a
  // vertex with the same level, the two merge and the label stays a main point.
  for (const auto& t : PunktyTerenuN) DodajEtykieteRzednej(X(t.Pik), static_cast<float>(Poziom(t.Pik)), false);
  for (double p : PikietazeObiektow()) DodajEtykieteRzednej(X(p), static_cast<float>(Poziom(p)), false);
  if (u.rRzednePP)
    for (double p : Porty().PikietazePrzekrojow())
      DodajEtykieteRzednej(X(p), static_cast<float>(Poziom(p)), false);
  Rozloz(l, hEtykiet);
}

void EtykietyRoznicNiwelety() {
  if (!wlNiw.Poprawna) return;
  auto& l = EtykietyRoznicN;
  l.clear();
  const UstawieniaEtykiet& u = UstawieniaEtykietN();
  for (const auto& t : PunktyTerenuN) {
    const double x = t.Pik;
    // The station must lie within both the terrain and the profile, because a difference needs a
    // level from each.
    if (!(WTerenie(x) && wlNiw.PikPoczatkowy - 0.001 < x && x < wlNiw.PikKoncowy + 0.001)) continue;
    const double g = Poziom(x);
    // The value is profile minus terrain, positive where the profile runs above the ground: 102.5
    // over 100 gives 2.5.
    const float v = static_cast<float>(g) - static_cast<float>(t.Rze);
    // The height is taken from the higher of the two lines, so the text starts above both.
    const float y = static_cast<float>(Porty().RzednaNaY(std::max(g, t.Rze))) + u.OdstepOpisowRoznic;
    l.push_back({X(x), v, 0.0f, y});
  }
  Rozloz(l, hEtykiet);
}

void EtykietyPikietazyNiwelety() {
  const UstawieniaEtykiet& u = UstawieniaEtykietN();
  std::vector<double> p;
  // The validity flag decides the kind of stations: curve points when the profile is valid, bare
  // vertices otherwise.
  PikietazeElementow(ElementyNiwelety.data(), static_cast<int32_t>(ElementyNiwelety.size()),
                     wlNiw.Poprawna, p);
  if (u.rNiwD) {
    for (const auto& n : NiweletyXY) {
      if (!n.Rysowana) continue;
      for (int32_t k = 0; k < std::clamp(n.Liczba, 0, MaxPunktowNiwDod); ++k)
        if (n.Punkty[k].Rze > GranicaPrzerwyXY) p.push_back(n.Punkty[k].Pik);
    }
    for (const auto& n : NiweletyXYRO) {
      if (!n.Rysowana) continue;
      const int32_t m = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
      for (int32_t k = 0; k < m; ++k) {
        // Vertices are added even for an invalid profile, but curve points only when its elements
        // have been computed correctly.
        p.push_back(n.Wierzcholki[k].Pik);
        if (n.Poprawna && n.Elementy[k].JestLuk) {
          p.push_back(n.Elementy[k].PikPLK);
          p.push_back(n.Elementy[k].PikKLK);
        }
      }
    }
  }
  if (u.HektoRzedne)
    for (double h : HektometryLinii(wlNiw.PikPoczatkowy, wlNiw.PikKoncowy)) p.push_back(h);
  for (const auto& t : PunktyTerenuN) p.push_back(t.Pik);
  for (double o : PikietazeObiektow()) p.push_back(o);
  if (u.rRzednePP)
    for (double s : Porty().PikietazePrzekrojow()) p.push_back(s);
  for (double s : PikietazeTrasyDlaEtykiet()) p.push_back(s);
  auto& l = EtykietyPikietazyN;
  l.clear();
  // The label shows metres within the hundred. Labels merge only if both x and this value agree,
  // so repeats of one station collapse into one.
  for (double s : p) DodajWartosc(l, X(s), MetryWHektometrze(s));
  Rozloz(l, hEtykiet);
}

void EtykietyTerenuNiwelety() {
  auto& l = EtykietyTerenuN;
  l.clear();
  for (const auto& t : PunktyTerenuN) DodajWartosc(l, X(t.Pik), t.Rze);
  Rozloz(l, hEtykiet);
}

void EtykietyPrzekrojowNiwelety() {
  auto& l = EtykietyPrzekrojowN;
  l.clear();
  for (double s : Porty().PikietazePrzekrojow()) DodajWartosc(l, X(s), s);
  // Cross-sections use their own text height and are spread without merging, so two at the same
  // station both keep a label. The value is the full station, not the metres within the hundred.
  RozsunEtykiety(l, hEtykietPrzekrojow);
}

void EtykietyDowolNiwelety() {
  const UstawieniaEtykiet& u = UstawieniaEtykietN();
  auto& l = EtykietyDowolN;
  // Stations come from one line only, the second when DowPik is 2 and the first otherwise, though
  // levels are then read from both.
  l.clear();
  const std::vector<double> p = u.DowPik == 2 ? PikietazeLinii(u.DowRodzaj2, u.DowIndeks2)
                                              : PikietazeLinii(u.DowRodzaj1, u.DowIndeks1);
  for (double x : p) {
    double r1 = 0, r2 = 0;
    // A station where either line has no valid level is dropped, as a difference with a missing
    // side would mean nothing.
    if (!RzednaLinii(u.DowRodzaj1, u.DowIndeks1, x, r1)) continue;
    if (!RzednaLinii(u.DowRodzaj2, u.DowIndeks2, x, r2)) continue;
    WynikRzednej g, t;
    // Both levels start at zero, so the maximum below is defined even if a lookup leaves its
    // result untouched.
    g.Rzedna = 0.0;
    t.Rzedna = 0.0;
    RzednaNiweletyGlownej(g, x);
    RzednaTerenuNiwelety(t, x);
    // The height follows the main profile and the terrain, not the two compared lines, and uses
    // 2.5 times the usual offset to clear the ordinary difference labels.
    const float y = static_cast<float>(Porty().RzednaNaY(std::max(g.Rzedna, t.Rzedna))) +
                    2.5f * u.OdstepOpisowRoznic;
    l.push_back({X(x), static_cast<float>(r1 - r2), 0.0f, y});
  }
  Rozloz(l, hEtykiet);
}

namespace {
bool WRoboczej(double x) {
  const auto& e = NiweletaRobocza.Elementy;
  // The emptiness test must come first, since front and back need an element. Only the outer
  // elements are read, so the list has to be ordered by station.
  return !e.empty() && e.front().Pik - 0.001 < x && x < e.back().Pik + 0.001;
}
double PoziomRoboczy(double x) {
  WynikRzednej w;
  RzednaNiweletyRoboczej(w, x);
  return w.Rzedna;
}
}  // namespace

void EtykietyRoboczeRoznicNiwelety() {
  const UstawieniaEtykiet& u = UstawieniaEtykietN();
  auto& l = EtykietyRoboczeRoznic;
  l.clear();
  for (const auto& t : PunktyTerenuN) {
    if (!(WTerenie(t.Pik) && WRoboczej(t.Pik))) continue;
    const float v = static_cast<float>(PoziomRoboczy(t.Pik)) - static_cast<float>(t.Rze);
    // The value comes from the working profile, but the height is based on the main profile or the
    // terrain. The extra 1.0 lifts the text above the main difference label at the same point.
    const double wyzej = std::max(Poziom(t.Pik), t.Rze);
    const float y = static_cast<float>(Porty().RzednaNaY(wyzej)) + u.OdstepOpisowRoznic + 1.0f;
    l.push_back({X(t.Pik), v, 0.0f, y});
  }
  Rozloz(l, hEtykiet);
}

void EtykietyRoboczeRzednychNiwelety() {
  const UstawieniaEtykiet& u = UstawieniaEtykietN();
  std::vector<double> p;
  const auto& e = NiweletaRobocza.Elementy;
  PikietazeElementow(e.data(), static_cast<int32_t>(e.size()), true, p);
  // An empty working profile has no first or last element to take the range from, so the hundreds
  // are skipped.
  if (u.HektoRzedne && !e.empty())
    for (double h : HektometryLinii(e.front().Pik, e.back().Pik)) p.push_back(h);
  for (const auto& t : PunktyTerenuN) p.push_back(t.Pik);
  for (double o : PikietazeObiektow()) p.push_back(o);
  auto& l = EtykietyRoboczeRzednych;
  l.clear();
  // Stations are gathered without a range check and filtered here, so levels are computed only
  // where both the terrain and the working profile exist.
  for (double s : p)
    if (WTerenie(s) && WRoboczej(s)) DodajWartosc(l, X(s), PoziomRoboczy(s));
  Rozloz(l, hEtykiet);
}

void EtykietyRzednychXYROEdytora() {
  const NiweletaXYRO& n = NiweletaXYROBiezaca;
  auto& l = EtykietyRzednychXYRO;
  l.clear();
  // Uses the editor's scale instead of the sheet's, so these x values do not match the lists of
  // the main profile.
  RzedneElementow(n.Elementy.data(), std::clamp(n.Liczba, 0, MaxPunktowNiwDod), l,
                  PikNaXEdytoraXYRO);
  Rozloz(l, hEtykiet);
}

// The list is filled elsewhere. Positions restart from x and merged labels stay merged, so the
// call can be repeated.
void RozsunEtykietyTerenuXYRO() { Rozloz(EtykietyTerenuXYRO, hEtykiet); }

void EtykietyPikietazyXYROEdytora() {
  const NiweletaXYRO& n = NiweletaXYROBiezaca;
  const int32_t m = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
  std::vector<double> p;
  PikietazeElementow(n.Elementy.data(), m, n.Poprawna, p);
  for (const auto& t : TerenEdytora) p.push_back(t.Pik);
  // The check keeps the index m - 1 from going below zero when the profile has no vertices.
  if (m > 0)
    for (double h : HektometryLinii(n.Wierzcholki[0].Pik, n.Wierzcholki[m - 1].Pik)) p.push_back(h);
  auto& l = EtykietyPikietazyXYRO;
  l.clear();
  for (double s : p) DodajWartosc(l, PikNaXEdytoraXYRO(s), MetryWHektometrze(s));
  Rozloz(l, hEtykiet);
}

}  // namespace tarvo2
