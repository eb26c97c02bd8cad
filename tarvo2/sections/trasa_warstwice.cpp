/*
 * Builds a strip of 3D triangles along the route and cuts horizontal contour lines out of it. Each
 * piece of the route collects its stations in PikietyTrojkatow, and neighbouring stations, turned
 * into cross-sections, give the faces in TrojkatyTrasy. GenerujWarstwice then intersects those
 * faces level by level and fills OdcinkiWarstwic and PoziomyWarstwic, tied together by the level's
 * index. Triangles therefore have to exist before contours are cut, the order that GTW and
 * PoObliczeniuTrasy keep.
 */
#include "tarvo2/sections/trasa_warstwice.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/niweleta_obl.h"

namespace tarvo2 {

TOblTrasaWarstwice OblTrasaWarstwice;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Narrows the range in place. The result can be empty or reversed, so a caller has to test koniec
// - start afterwards.
void TOblTrasaWarstwice::Przytnij(float& start, float& koniec) const {
  const float a = DaneUstawieniaTrasy.PikPoczatkowy + wlWAR.dPikStart;
  const float b = DaneUstawieniaTrasy.PikKoncowy - wlWAR.dPikKoniec;
  if (a > start) start = a;
  if (b < koniec) koniec = b;
}

// The left edge lies at the direction plus 90 degrees. Slopes are in percent with opposite height
// signs on the two sides: with both widths 3.5 and both slopes 2, the left edge is 0.07 below the
// axis and the right one 0.07 above, a one-way crossfall; a roof shape needs slopes of opposite
// sign.
PrzekrojPasa TOblTrasaWarstwice::PrzekrojNaPik(float pik) const {
  PrzekrojPasa p;
  const TPunktXY o = OblTrasa.PunktTrasyNaPik(pik);
  const double teta = OblTrasa.KierunekTrasyNaPik(pik);
  WynikRzednej r;
  RzednaNiweletyGlownej(r, pik);
  const float z = static_cast<float>(r.Rzedna);
  const TSpadkiWiersz s = OblRAM.SpadekPoprzeczny(pik);
  const float wL = std::fabs(OblRAM.PoszerzenieLNaPik(pik)) + OblRAM.OdKrawLNaPik(pik);
  const float wP = std::fabs(OblRAM.PoszerzeniePNaPik(pik)) + OblRAM.OdKrawPNaPik(pik);
  const double nx = std::cos(teta + kPi / 2.0), ny = std::sin(teta + kPi / 2.0);
  p.x = o.x, p.y = o.y;
  p.xL = o.x + wL * nx, p.yL = o.y + wL * ny;
  p.xP = o.x - wP * nx, p.yP = o.y - wP * ny;
  p.z = z;
  p.SpadekL = s.SpadekL, p.SpadekP = s.SpadekP;
  p.zL = z - wL * s.SpadekL * 0.01f;
  p.zP = z + wP * s.SpadekP * 0.01f;
  p.Kierunek = static_cast<float>(teta);
  p.SzerL = wL, p.SzerP = wP;
  return p;
}

void TOblTrasaWarstwice::DodajTrojkat(double x1, double y1, double z1, double x2, double y2,
                                      double z2, double x3, double y3, double z3) {
  // Only x and y decide. This also drops the faces that collapse where an edge coincides with the
  // axis.
  if (Funkcje.PoleTrojkata(x1, y1, x2, y2, x3, y3) <= 0.1) return;
  TrojkatyTrasy.push_back({x1, y1, x2, y2, x3, y3, z1, z2, z3});
}

// Needs stations in ascending order. The four faces between two sections share the axis point of
// the first one, two on each side, and b is reused as the next a.
void TOblTrasaWarstwice::TrojkatyOdcinka() {
  if (PikietyTrojkatow.size() < 2) return;
  PrzekrojPasa a = PrzekrojNaPik(PikietyTrojkatow[0]);
  for (size_t i = 1; i < PikietyTrojkatow.size(); ++i) {
    const PrzekrojPasa b = PrzekrojNaPik(PikietyTrojkatow[i]);
    DodajTrojkat(a.x, a.y, a.z, b.x, b.y, b.z, b.xL, b.yL, b.zL);
    DodajTrojkat(a.x, a.y, a.z, b.xL, b.yL, b.zL, a.xL, a.yL, a.zL);
    DodajTrojkat(a.x, a.y, a.z, b.x, b.y, b.z, b.xP, b.yP, b.zP);
    DodajTrojkat(a.x, a.y, a.z, b.xP, b.yP, b.zP, a.xP, a.yP, a.zP);
    a = b;
  }
}

// Keeps the list sorted and free of near duplicates: with 100.000 present, 100.004 is dropped. The
// scan for neighbours in ZageszczPikiety relies on this order.
void TOblTrasaWarstwice::DodajPikiete(float pik) {
  for (float s : PikietyTrojkatow)
    if (std::fabs(s - pik) < 0.005f) return;
  PikietyTrojkatow.push_back(pik);
  std::stable_sort(PikietyTrojkatow.begin(), PikietyTrojkatow.end());
}

void TOblTrasaWarstwice::DodajPikieteWZakresie(float koniec, float start, float pik) {
  if (start < pik && pik < koniec) DodajPikiete(pik);
}

void TOblTrasaWarstwice::PikietyCharakterystyczne(float koniec, float start) {
  Przytnij(start, koniec);
  if (koniec - start <= 0.0f) return;
  auto d = [&](double v) { DodajPikieteWZakresie(koniec, start, static_cast<float>(v)); };
  for (const auto& e : ElementyNiwelety) {
    if (e.JestLuk) {
      if (e.Ekstremum) d(e.PikSrodka);
      d(e.PikPLK);
    }
    d(e.PikKLK);
  }
  for (const auto& k : KrawLT) d(k.Pik);
  for (const auto& k : KrawPT) d(k.Pik);
  for (const auto& s : SpadT) d(s.Pik);
  for (const auto& r : RampyT)
    if (r.Ok)
      for (float v : {r.RS1, r.RR1, r.RK1, r.RS2, r.RR2, r.RK2}) d(v);
}

// Thickens the stations where the level or crossfall changes, each zone clipped to the piece and
// the route. With h = 5, a zone of 5.4 is skipped (limit 5.5) and one of 6 is handled.
void TOblTrasaWarstwice::ZageszczenieStref(float koniec, float start) {
  const float h = wlWAR.dPikLuki;
  const double A = DaneUstawieniaTrasy.PikPoczatkowy + wlWAR.dPikStart;
  const double B = DaneUstawieniaTrasy.PikKoncowy - wlWAR.dPikKoniec;
  auto strefa = [&](double a, double b) {
    const double p = Funkcje.Max3(A, start, a), k = Funkcje.Min3(B, koniec, b);
    if (k - p > 1.1 * h) ZageszczPikiety(static_cast<float>(k), static_cast<float>(p), h);
  };
  for (const auto& e : ElementyNiwelety)
    if (e.JestLuk) strefa(e.PikPLK, e.PikKLK);
  for (size_t i = 1; i < SpadT.size(); ++i)
    if (SpadT[i].Przejscie == 1) strefa(SpadT[i - 1].Pik, SpadT[i].Pik);
  for (const auto& r : RampyT)
    if (r.Ok) {
      strefa(r.RS1, r.RR1);
      strefa(r.RR1, r.RK1);
      strefa(r.RS2, r.RR2);
      strefa(r.RR2, r.RK2);
    }
}

// The step count is cut down, so the real step is never shorter than krok: a length of 47 with
// krok 10 gives n = 4 and probes at 0, 11.75, 23.5 and 35.25 from the start. A probe becomes a
// station only where the gap around it exceeds 16. The two end stations must already be in the
// list.
void TOblTrasaWarstwice::ZageszczPikiety(float koniec, float start, float krok) {
  if (koniec - start <= krok || PikietyTrojkatow.size() < 2 || !(krok > 0.0f)) return;
  const int32_t n = static_cast<int32_t>((koniec - start) / krok);
  for (int32_t k = 0; k < n; ++k) {
    const float g = start + static_cast<float>(k) * (koniec - start) / static_cast<float>(n);
    const auto& s = PikietyTrojkatow;
    // the last pair of neighbours around g decides
    float szczelina = -1.0f;
    // When g falls on a station, both the gap before and the gap after match, and the later one
    // wins. With no match the -1 stays and nothing is inserted.
    for (size_t i = 1; i < s.size(); ++i)
      if (s[i - 1] < g + 0.009f && s[i] > g - 0.009f) szczelina = s[i] - s[i - 1];
    if (szczelina > 1.6f * krok) DodajPikiete(g);
  }
}

void TOblTrasaWarstwice::GenerujTrojkaty() {
  if (!wlNiw.Poprawna || !DaneUstawieniaTrasy.TrasaPoprawna) return;
  TrojkatyTrasy.clear();
  const auto& zt = ZalomyTrasy;
  // The order matters: the two ends go in first because the thickening needs two stations, then
  // the characteristic points, and the general step last, so that it fills only the gaps still
  // left.
  auto kawalek = [&](float od, float do_, float krok, bool prosta) {
    PikietyTrojkatow.clear();
    Przytnij(od, do_);
    if (!(do_ - od > 0.0f)) return;
    DodajPikiete(od);
    DodajPikiete(do_);
    PikietyCharakterystyczne(do_, od);
    if (prosta) ZageszczenieStref(do_, od);
    ZageszczPikiety(do_, od, krok);
    TrojkatyOdcinka();
  };
  for (size_t j = 0; j < zt.size(); ++j) {
    const TZalomTrasy& z = zt[j];
    if (j >= 1) kawalek(zt[j - 1].PikKK2, z.PikPK1, wlWAR.dPikProste, true);
    if (z.JestKlotoida) kawalek(z.PikPK1, z.PikKK1, wlWAR.dPikLuki, false);
    if (z.JestLuk)
      kawalek(static_cast<float>(z.PikPLK), static_cast<float>(z.PikKLK), wlWAR.dPikLuki, false);
    if (z.JestKlotoida) kawalek(z.PikPK2, z.PikKK2, wlWAR.dPikLuki, false);
  }
}

void TOblTrasaWarstwice::DodajOdcinekWarstwicy(double x1, double y1, double x2, double y2,
                                               int32_t nr) {
  OdcinkiWarstwic.push_back({x1, y1, x2, y2, nr});
}

// An edge counts when its lower end is at or below x and its upper end above it, so a vertex on
// the level is not counted twice and a flat triangle gives nothing. For heights 1, 2, 3 and x = 2,
// edges 2-3 and 3-1 match, and the segment runs from vertex 2 (u = 0) to the middle of 3-1 (u =
// 0.5).
void TOblTrasaWarstwice::WarstwicaTrojkata(const TTrojkatTrasy& t, int32_t nr, float x) {
  const float z1 = static_cast<float>(t.z1), z2 = static_cast<float>(t.z2), z3 = static_cast<float>(t.z3);
  auto przecina = [x](float a, float b) { return std::min(a, b) <= x && x < std::max(a, b); };
  auto punkt = [x](double ax, double ay, float za, double bx, double by, float zb, double& px,
                   double& py) {
    const double u = (static_cast<double>(x) - za) / (static_cast<double>(zb) - za);
    px = ax + u * (bx - ax);
    py = ay + u * (by - ay);
  };
  const bool e12 = przecina(z1, z2), e23 = przecina(z2, z3), e31 = przecina(z3, z1);
  double ax = 0, ay = 0, bx = 0, by = 0;
  const float eps = 0.00001f;
  if (e12 && e23) {
    if (std::fabs(z2 - z1) < eps) ax = t.x1, ay = t.y1, bx = t.x2, by = t.y2;
    else if (std::fabs(z3 - z2) < eps) ax = t.x2, ay = t.y2, bx = t.x3, by = t.y3;
    else {
      punkt(t.x1, t.y1, z1, t.x2, t.y2, z2, ax, ay);
      punkt(t.x2, t.y2, z2, t.x3, t.y3, z3, bx, by);
    }
  } else if (e23 && e31) {
    if (std::fabs(z1 - z3) < eps) ax = t.x1, ay = t.y1, bx = t.x3, by = t.y3;
    else if (std::fabs(z3 - z2) < eps) ax = t.x2, ay = t.y2, bx = t.x3, by = t.y3;
    else {
      punkt(t.x2, t.y2, z2, t.x3, t.y3, z3, ax, ay);
      punkt(t.x3, t.y3, z3, t.x1, t.y1, z1, bx, by);
    }
  } else if (e31 && e12) {
    if (std::fabs(z1 - z3) < eps) ax = t.x1, ay = t.y1, bx = t.x3, by = t.y3;
    else if (std::fabs(z2 - z1) < eps) ax = t.x2, ay = t.y2, bx = t.x1, by = t.y1;
    else {
      punkt(t.x3, t.y3, z3, t.x1, t.y1, z1, ax, ay);
      punkt(t.x1, t.y1, z1, t.x2, t.y2, z2, bx, by);
    }
  } else {
    return;
  }
  DodajOdcinekWarstwicy(ax, ay, bx, by, nr);
}

// Here a is the upper bound of the ramp and b the lower one. Type 1 rises along a sine, type 3
// falls linearly, and type 5 peaks halfway.
float TOblTrasaWarstwice::FunkcjaPrzejscia(int32_t typ, float a, float b, float t) {
  switch (typ) {
    case 1:
      if (t < b) return 0.0f;
      if (t > a) return 1.0f;
      return static_cast<float>(std::sin(kPi / 2.0 * (t - b) / (a - b)));
    case 3:
      if (t < b) return 1.0f;
      if (t > a) return 0.0f;
      return 1.0f - (t - b) / (a - b);
    case 5: {
      if (t < b || t > a) return 0.0f;
      const float m = (a + b) / 2.0f;
      if (t < m) return (t - b) / ((a - b) / 2.0f);
      return 1.0f - (t - m) / (a - m);
    }
    default:
      return 0.0f;
  }
}

plat::TColor TOblTrasaWarstwice::KolorWarstwicy(double hi, double lo, double q) const {
  // a legend of one level (lowest = highest) takes its first colour
  const float t = hi != lo ? static_cast<float>((q - lo) / (hi - lo)) : 0.0f;
  // At t = 0 this gives pure blue, at t = 0.5 red 220 with green 255, and at t = 1 pure red.
  const auto r = static_cast<int32_t>(255.0f * FunkcjaPrzejscia(1, 0.6f, 0.3f, t));
  const auto g = static_cast<int32_t>(255.0f * FunkcjaPrzejscia(5, 1.0f, 0.0f, t));
  const auto b = static_cast<int32_t>(255.0f * FunkcjaPrzejscia(3, 0.3f, 0.05f, t));
  return static_cast<plat::TColor>(r + 256 * g + 65536 * b);
}

void TOblTrasaWarstwice::GenerujWarstwice(float dh, float hi, float lo) {
  OdcinkiWarstwic.clear();
  PoziomyWarstwic.clear();
  const float pmin = static_cast<float>(wlNiw.RzednaMin) - 5.0f;
  const float pmax = static_cast<float>(wlNiw.RzednaMax) + 5.0f;
  if (pmin > lo) lo = pmin;
  if (pmax < hi) hi = pmax;
  if (dh < 0.01f) dh = 0.01f;
  // Running to hi + dh adds a level above hi: 100 to 102 by 0.5 gives six levels, up to 102.5. The
  // lower limit on dh keeps the loop moving.
  for (float q = lo; q <= hi + dh; q += dh) {
    // Taken before the push, so nr is the index this level will have in PoziomyWarstwic.
    const auto nr = static_cast<int32_t>(PoziomyWarstwic.size());
    for (const auto& t : TrojkatyTrasy) WarstwicaTrojkata(t, nr, q);
    PoziomWarstwicy p;
    p.Rzedna = q;
    p.Kolor = KolorWarstwicy(hi, lo, q);
    p.KolorACI = KolorRGBNaACI(p.Kolor);
    std::string w = txt::Cut(NazwyWarstwyDXF_TT.Prefiks + "WAR" + txt::FormatFloat("######0.00", q), 255);
    for (char& c : w)
      if (c == '.' || c == ',') c = '_';
    p.Warstwa = w;
    PoziomyWarstwic.push_back(std::move(p));
  }
}

void TOblTrasaWarstwice::GTW() {
  GenerujTrojkaty();
  const auto& w = wlWAR;
  if (w.hmax - w.hmin >= w.dh)
    GenerujWarstwice(w.dh, w.hmax, w.hmin);
  else
    GenerujWarstwice(w.dh, std::trunc(static_cast<float>(wlNiw.RzednaMax)) + 1.0f,
                     std::trunc(static_cast<float>(wlNiw.RzednaMin)));
}

// Uses a range one unit wider at each end than GTW: a profile from 101.7 to 108.2 gives 100 to 109
// here and 101 to 109 there.
void TOblTrasaWarstwice::PoObliczeniuTrasy() {
  const auto& w = wlWAR;
  if (!DaneUstawieniaTrasy.TrasaPoprawna || !w.AutoAktualizacja || !wlNiw.Poprawna) return;
  GenerujTrojkaty();
  if (w.hmax - w.hmin >= w.dh)
    GenerujWarstwice(w.dh, w.hmax + 1.0f, w.hmin - 1.0f);
  else
    GenerujWarstwice(w.dh, std::trunc(static_cast<float>(wlNiw.RzednaMax)) + 1.0f,
                     std::trunc(static_cast<float>(wlNiw.RzednaMin)) - 1.0f);
}

bool TOblTrasaWarstwice::ZapiszTrojkatyDXF(const std::string& plik, std::string& komunikat) const {
  if (TrojkatyTrasy.size() < 2) {
    komunikat = "Brak wygenerowanych trojkątów. Użyj polecenia \"gtw\"";
    return false;
  }
  txt::DecimalSeparatorGuard kropka('.');
  WarstwaDXF = "0";
  KolorDXF = 1;
  if (!DXFNaglowek(plik)) {
    komunikat = DXFBlad();
    return false;
  }
  const double dx = DaneUstawieniaTrasy.PrzesuniecieX, dy = DaneUstawieniaTrasy.PrzesuniecieY;
  for (const auto& t : TrojkatyTrasy)
    DXFPolilinia3D(t.x1 + dx, t.y1 + dy, t.z1, t.x2 + dx, t.y2 + dy, t.z2, t.x3 + dx, t.y3 + dy, t.z3);
  if (!DXFKoniec()) {
    komunikat = DXFBlad();
    return false;
  }
  komunikat = "Zapis  troj do pliku " + plik;
  return true;
}

}  // namespace tarvo2
