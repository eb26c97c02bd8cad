/*
 * Draws two explanatory sketches on a canvas: a pavement build-up with its stepped face and
 * material callouts, and a kerb or edging with dimension chains. TSchemat holds the canvas, its
 * size, the origin and the scale, and turns drawing units into pixels; its drawing methods do
 * nothing when there is no canvas. The two Rysuj functions clear the sketch, paint fills or
 * outlines, then put dimensions and texts on top. The size must be set before the default origin
 * is taken, as that is derived from it. Pen, brush and font settings are shared between calls, so
 * methods set what they depend on.
 */
#include "tarvo2/sections/schemat_naw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/teksty.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obrysy_kraw.h"
#include "tarvo2/sections/rys_pp.h"

namespace tarvo2 {

namespace {

constexpr plat::TColor kCzerwony = 255;
constexpr plat::TColor kSzary = 8421504;
constexpr plat::TColor kCzarny = 0;
constexpr plat::TColor kTlo = 0x00E3DFE0;  // the light 3D face

// Cuts towards zero, so 2.7 gives 2 and -2.7 gives -2. Values outside plus or minus 1e9 are
// limited before the cast, which would otherwise be undefined, and the limit leaves room to add
// the origin in 32 bits. NaN fails the first test and takes the lower limit.
int32_t Piksel(double v) {
  if (!(v > -1.0e9)) return -1000000000;
  if (!(v < 1.0e9)) return 1000000000;
  return static_cast<int32_t>(std::trunc(v));
}

std::string F(double v) { return txt::FormatFloat("###0.0#", v); }

// The set-back of the record's face at a depth (as the catalogue computes it for an entry).
float Odsuniecie(const DaneNawierzchni& n, float z) {
  // Depths above the top or from n.H down have no set-back.
  if (z < 0.0f || !(z < n.H)) return 0.0f;
  float r = n.onaw, s = 0.0f;
  for (int32_t i = 0; i < std::min(n.IloscWarstw, 10); ++i) {
    const size_t k = static_cast<size_t>(i);
    const float g = n.Warstwy[k].Grubosc;
    s += g;
    // Below a layer its full offset is taken off. Within a sloped layer the reduction grows with
    // depth instead. From onaw = 30, with a first layer 4 thick and offset 5, then a second with
    // slope 0.5, depth 5 gives 30 - 5 - 1 x 0.5 = 24.5.
    if (z >= s) r -= n.Odsadzki[k];
    if (s - g < z && z < s && std::fabs(n.Skosy[k].Wartosc) > 0.001)
      r -= (z - (s - g)) * static_cast<float>(n.Skosy[k].Wartosc);
  }
  return r;
}

// Fills the gap between the stepped face and the reference line x = 0 with the offset layers, for
// the depth of one main layer. Note the argument order: y2 is the bottom and comes before the top
// y1. e is the face at the top and b its slope.
void WarstwyOdsadzki(TSchemat& s, const DaneNawierzchni& n, float b, float y2, float y1,
                     float e) {
  y2 = std::min(y2, n.hods);
  const int32_t m = std::clamp(n.IloscWarstwOds, 0, 10);
  int32_t j1 = -1, j2 = -1;
  std::vector<float> gora(static_cast<size_t>(m) + 1, 0.0f);
  for (int32_t j = 0; j < m; ++j) {
    const float t = gora[static_cast<size_t>(j)], g = n.WarstwyOds[static_cast<size_t>(j)].Grubosc;
    gora[static_cast<size_t>(j) + 1] = t + g;
    // The top counts for the layer that starts at it and the bottom for the layer that ends at it,
    // so a boundary does not select a layer of no height. For layers of 10 and 20, the range 10 to
    // 30 finds the second layer for both ends.
    if (y1 >= t && y1 < t + g) j1 = j;
    if (y2 > t && y2 <= t + g) j2 = j;
  }
  // Reached when the range begins or ends outside the offset layers, or is empty after the cut at
  // hods.
  if (j1 < 0 || j2 < 0 || j1 > j2) return;
  auto lico = [&](float y) { return e + (y - y1) * b; };
  for (int32_t j = j1; j <= j2; ++j) {
    // The first and last pieces are trimmed to the range; those between use their own full height.
    const float a = j == j1 ? y1 : gora[static_cast<size_t>(j)];
    const float d = j == j2 ? y2 : gora[static_cast<size_t>(j) + 1];
    const plat::TColor k = naw::KolorMaterialu(n.WarstwyOds[static_cast<size_t>(j)].Material);
    s.Wielobok(k, {{0.0, a}, {lico(a), a}, {lico(d), d}, {0.0, d}});
  }
}

}  // namespace

void TSchemat::Rozmiar(int32_t w, int32_t h) {
  Szerokosc = w;
  Wysokosc = h;
}

void TSchemat::PoczatekSkala(int32_t x0, int32_t y0, double skala) {
  X0 = x0;
  Y0 = y0;
  Skala = skala;
}

// Call Rozmiar first. A 400 x 300 area puts the origin at 260, 150, right of centre because the
// layers extend to the left.
void TSchemat::Domyslne() { PoczatekSkala(Szerokosc / 2 + 60, Wysokosc / 2, 3.0); }

int32_t TSchemat::X(double x) const { return X0 + Piksel(Skala * x); }
int32_t TSchemat::Y(double y) const { return Y0 + Piksel(Skala * y); }
// Y grows downwards with depth, while this variant grows upwards.
int32_t TSchemat::YG(double y) const { return Y0 - Piksel(Skala * y); }

void TSchemat::Wyczysc() {
  if (!Plotno) return;
  Plotno->brush.color = kTlo;
  Plotno->brush.style = plat::BrushStyle::Solid;
  Plotno->pen.color = kCzarny;
  Plotno->pen.width = 1;
  Plotno->Rectangle(0, 0, Szerokosc, Wysokosc);
}

void TSchemat::LiniaKolor(plat::TColor k, double x1, double y1, double x2, double y2) {
  if (!Plotno) return;
  Plotno->pen.color = k;
  Plotno->pen.width = 1;
  Plotno->MoveTo(X(x1), Y(y1));
  Plotno->LineTo(X(x2), Y(y2));
}

void TSchemat::Prostokat(plat::TColor pioro, plat::TColor wyp, double x1, double y1, double x2,
                         double y2, bool wypelniony) {
  if (!Plotno) return;
  Plotno->pen.color = pioro;
  Plotno->pen.width = 1;
  Plotno->brush.color = wyp;
  Plotno->brush.style = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
  Plotno->Rectangle(X(x1), Y(y1), X(x2), Y(y2));
  // The solid style is put back because the brush is shared and a clear one would leave later
  // fills empty.
  Plotno->brush.style = plat::BrushStyle::Solid;
}

// The left side is vertical at x; gora and dol are the widths of the top and bottom edges measured
// from it, not x positions.
void TSchemat::Trapez(plat::TColor pioro, plat::TColor wyp, double x, double y, double gora,
                     double dol, double h, bool wypelniony) {
  if (!Plotno) return;
  Plotno->pen.color = pioro;
  Plotno->brush.color = wyp;
  Plotno->brush.style = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
  const plat::Point p[4] = {{X(x), Y(y)}, {X(x + gora), Y(y)}, {X(x + dol), Y(y + h)},
                            {X(x), Y(y + h)}};
  Plotno->Polygon(p);
  Plotno->brush.style = plat::BrushStyle::Solid;
}

void TSchemat::Wielobok(plat::TColor k, std::initializer_list<std::pair<double, double>> p) {
  if (!Plotno) return;
  Plotno->pen.color = k;
  Plotno->brush.color = k;
  Plotno->brush.style = plat::BrushStyle::Solid;
  std::vector<plat::Point> q;
  for (const auto& [x, y] : p) q.push_back({X(x), Y(y)});
  Plotno->Polygon(q);
}

// The radius is in pixels, so the dot keeps its size at any scale.
void TSchemat::Kolo(int32_t r, plat::TColor pioro, double x, double y, plat::TColor wyp) {
  if (!Plotno) return;
  Plotno->pen.color = pioro;
  Plotno->brush.color = wyp;
  Plotno->brush.style = plat::BrushStyle::Solid;
  Plotno->Ellipse(X(x) - r, Y(y) - r, X(x) + r, Y(y) + r);
}

void TSchemat::Tekst(const std::string& t, double x, double y) {
  if (!Plotno) return;
  Plotno->brush.style = plat::BrushStyle::Clear;
  Plotno->font.color = kCzarny;
  Plotno->TextOut(X(x), Y(y), t);
  Plotno->brush.style = plat::BrushStyle::Solid;
}

void TSchemat::TekstPrawy(const std::string& t, double x, double y) {
  if (!Plotno) return;
  Plotno->brush.style = plat::BrushStyle::Clear;
  // Lifts the text by about half its height to centre it on y: a height of 13 gives 6 - 1 = 5
  // pixels. The absolute value also covers negative font heights.
  const int32_t wzniesienie = std::abs(Plotno->font.height / 2 - 1);
  Plotno->TextOut(X(x) - Plotno->TextWidth(t), Y(y) - wzniesienie, t);
  Plotno->brush.style = plat::BrushStyle::Solid;
}

namespace {
void Kreska(plat::Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}
}  // namespace

void TSchemat::WymiarPionowy(const std::string& t, double x, double y1, double y2,
                             plat::TColor pioro) {
  if (!Plotno) return;
  const int32_t px = X(x), a = Y(y1), b = Y(y2);
  Plotno->pen.color = pioro;
  Plotno->pen.width = 1;
  // Overshoot and ticks are in pixels and do not scale, but the text offset of 2 is in drawing
  // units. The overshoot points outwards when y1 is not below y2.
  Kreska(*Plotno, px, a - 5, px, b + 5);
  for (int32_t y : {a, b}) Kreska(*Plotno, px - 3, y, px + 3, y);
  Plotno->pen.width = 2;
  for (int32_t y : {a, b}) Kreska(*Plotno, px - 2, y + 2, px + 2, y - 2);
  Plotno->pen.width = 1;
  TekstPrawy(t, x - 2, (y1 + y2) * 0.5);
}

void TSchemat::WymiarPoziomy(const std::string& t, double x1, double x2, double y,
                             plat::TColor pioro) {
  if (!Plotno) return;
  const int32_t py = Y(y), a = X(x1), b = X(x2);
  Plotno->pen.color = pioro;
  Plotno->pen.width = 1;
  Kreska(*Plotno, a - 5, py, b + 5, py);
  for (int32_t x : {a, b}) Kreska(*Plotno, x, py - 3, x, py + 3);
  Plotno->pen.width = 2;
  for (int32_t x : {a, b}) Kreska(*Plotno, x - 2, py + 2, x + 2, py - 2);
  Plotno->pen.width = 1;
  TekstPrawy(t, (x1 + x2) * 0.5 + 2, y - 3);
}

void TSchemat::TekstOpisu(const std::vector<std::string>& linie) {
  if (!Plotno) return;
  Plotno->brush.style = plat::BrushStyle::Clear;
  Plotno->font.color = kCzarny;
  Plotno->font.height = 13;
  // Lines are placed in pixels from the top left corner, 16 apart, so the third starts at 42
  // whatever the scale.
  for (size_t i = 0; i < linie.size(); ++i)
    Plotno->TextOut(5, 10 + 16 * static_cast<int32_t>(i), linie[i]);
  Plotno->brush.style = plat::BrushStyle::Solid;
}

void RysujSchematNawierzchni(TSchemat& s, const DaneNawierzchni& n) {
  const int32_t ile = std::clamp(n.IloscWarstw, 0, 10);
  auto t = [&](int32_t i) { return n.Warstwy[static_cast<size_t>(i)].Grubosc; };
  auto o = [&](int32_t i) { return n.Odsadzki[static_cast<size_t>(i)]; };
  auto k = [&](int32_t i) { return static_cast<float>(n.Skosy[static_cast<size_t>(i)].Wartosc); };
  float suma = 0.0f;
  for (int32_t i = 0; i < ile; ++i) suma += o(i);
  // The left edge stays at -60 for offsets summing to 50 or less, then moves out so that 10 units
  // of the top layer remain: a sum of 70 gives -80.
  const float lewa = suma <= 50.0f ? -60.0f : -(suma + 10.0f);
  s.Wyczysc();
  s.Prostokat(kCzerwony, kCzerwony, lewa, 0, 0, n.H, false);
  // Layers are walked from the bottom up, with y at the layer's bottom and e at its face. For
  // thicknesses 4 and 20 with offsets 5 and 10 and n.H = 24, the lower layer spans 4 to 24 with
  // its face at -10, the upper 0 to 4 at -15.
  float y = n.H, e = 0.0f;
  for (int32_t i = ile - 1; i >= 0; --i) {
    const plat::TColor c = naw::KolorMaterialu(n.Warstwy[static_cast<size_t>(i)].Material);
    if (n.Schodkowanie) {
      e -= o(i);
      if (std::fabs(k(i)) < 0.01f) s.Prostokat(c, c, lewa, y - t(i), e, y, true);
      else s.Trapez(c, c, lewa, y - t(i), e - lewa, e + t(i) * k(i) - lewa, t(i), true);
      if (std::fabs(e) > 0.001f)
        WarstwyOdsadzki(s, n, std::fabs(k(i)) >= 0.01f ? k(i) : 0.0f, y, y - t(i), e);
    } else {
      s.Prostokat(c, c, lewa, y - t(i), 0, y, true);
    }
    y -= t(i);
  }
  // The same walk again for the lines, made after all fills so that no fill covers them.
  y = n.H;
  e = 0.0f;
  for (int32_t i = ile - 1; i >= 0; --i) {
    if (n.Schodkowanie) {
      // Drawn before e is moved, so the boundary reaches the face of the layer below and shows the
      // step.
      s.LiniaKolor(kSzary, lewa, y, e, y);
      e -= o(i);
      if (std::fabs(k(i)) < 0.01f) s.LiniaKolor(kSzary, e, y, e, y - t(i));
      else s.LiniaKolor(kSzary, e + k(i) * t(i), y, e, y - t(i));
    } else {
      s.LiniaKolor(kSzary, lewa, y, 0, y);
    }
    y -= t(i);
  }
  if (ile > 0) s.LiniaKolor(kSzary, lewa, 0, n.Schodkowanie ? e : 0.0f, 0);
  if (n.Schodkowanie) {
    // Goes up from the bottom of the offset layers, drawing the lower boundary of each from the
    // stepped face to the reference line.
    float z = n.hods;
    for (int32_t j = std::clamp(n.IloscWarstwOds, 0, 10) - 1; j >= 0; --j) {
      s.LiniaKolor(kSzary, -Odsuniecie(n, z), z, 0, z);
      z -= n.WarstwyOds[static_cast<size_t>(j)].Grubosc;
    }
    s.LiniaKolor(kSzary, -Odsuniecie(n, 0.0f), 0, 0, 0);
    s.LiniaKolor(kSzary, 0, 0, 0, n.hods);
  } else {
    s.LiniaKolor(kSzary, 0, 0, 0, n.H);
  }
  // callouts: a leader with the material descriptions and the thickness dimensions
  if (ile > 0) {
    // Pixel distances are divided by the scale, so the callout rows stay 25 pixels apart at any
    // scale.
    const double a = 25.0 / s.Skala;
    const double x0 = n.Schodkowanie ? -n.onaw - 5.0 : -5.0;
    // Rows lie above the surface, at negative depth. With three layers at scale 3 they stand at
    // about -33.3, -25 and -16.7, and the leader runs from above them down to the middle of the
    // lowest layer.
    const double r0 = -(ile + 1) * a;
    s.LiniaKolor(kCzarny, x0, r0 - 5, x0, n.H - t(ile - 1) * 0.5);
    float gora = 0.0f;
    for (int32_t i = 0; i < ile; ++i) {
      const std::string& m = n.Warstwy[static_cast<size_t>(i)].Material;
      const double r = r0 + i * a;
      s.Tekst(nawmat::Opis1Materialu(m), x0 - 150.0 / s.Skala, r - 14.0 / s.Skala);
      s.LiniaKolor(kCzarny, x0 - 150.0 / s.Skala, r, x0 + 15.0 / s.Skala, r);
      s.Tekst(nawmat::Opis2Materialu(m), x0 - 150.0 / s.Skala, r);
      s.Kolo(2, kCzarny, x0, gora + t(i) * 0.5, kSzary);
      s.WymiarPionowy(F(t(i)), x0 - 5, gora, gora + t(i));
      gora += t(i);
    }
    s.WymiarPionowy(F(n.H), x0 - 18, 0, n.H);
  }
  // the offset layers' callout runs to the right of the reference line, without a total
  const int32_t ods = std::clamp(n.IloscWarstwOds, 0, 10);
  if (n.Schodkowanie && ods > 0) {
    auto g = [&](int32_t j) { return n.WarstwyOds[static_cast<size_t>(j)].Grubosc; };
    const double a = 24.0 / s.Skala;
    const double x0 = -2.0;
    const double r0 = -(ods + 1) * a;
    // The leader ends at the middle of the lowest offset layer, measured up from hods.
    s.LiniaKolor(kCzarny, x0, r0 - 5, x0, n.hods - g(ods - 1) * 0.5);
    float gora = 0.0f;
    for (int32_t j = 0; j < ods; ++j) {
      const std::string& m = n.WarstwyOds[static_cast<size_t>(j)].Material;
      const double r = r0 + j * a;
      s.Tekst(nawmat::Opis1Materialu(m), x0 + 7.0 / s.Skala, r - 14.0 / s.Skala);
      s.LiniaKolor(kCzarny, x0 - 15.0 / s.Skala, r, x0 + 150.0 / s.Skala, r);
      s.Tekst(nawmat::Opis2Materialu(m), x0 + 7.0 / s.Skala, r);
      s.Kolo(2, kCzarny, x0, gora + g(j) * 0.5, kSzary);
      s.WymiarPionowy(F(g(j)), x0 + 15, gora, gora + g(j));
      gora += g(j);
    }
  }
}

namespace {

using Dlugosci = std::vector<std::pair<const char*, int32_t>>;

// A chain laid from `start` along x (poziomy) or y at the fixed coordinate `stala`: one
// dimension a length, labelled with its value or with its field's name; lengths of 0 or less
// are skipped. A chain of values ends with one dimension of the sum at `stalaSumy`.
void Lancuch(TSchemat& s, bool poziomy, double stala, double start, const Dlugosci& d,
             bool nazwy, double stalaSumy = 0.0) {
  const plat::TColor szary = plat::RGB(128, 128, 128);
  auto wymiar = [&](const std::string& t, double a, double b, double c) {
    if (poziomy)
      s.WymiarPoziomy(t, a, b, c, szary);
    else
      s.WymiarPionowy(t, c, a, b, szary);
  };
  double p = start;
  for (const auto& [nazwa, dl] : d) {
    // A skipped length does not move p, so the next dimension starts where the last drawn one
    // ended.
    if (dl <= 0) continue;
    wymiar(nazwy ? std::string(nazwa) : txt::LiczbaNaTekstZwiezle(dl), p, p + dl, stala);
    p += dl;
  }
  // Lengths of 12 and 18 from 0 give dimensions 0 to 12 and 12 to 30, then a sum of 30. Nothing is
  // added when all lengths were skipped.
  if (!nazwy && p > start) wymiar(txt::LiczbaNaTekstZwiezle(p - start), start, p, stalaSumy);
}

// The dimension chains of the kerb's variant: values left of and above the kerb, field names
// right of and below it.
void WymiaryKraweznika(TSchemat& s, const DaneKraweznika& k) {
  const bool kraweznik = k.Typ == 'K';
  const bool sciek = kraweznik && k.ZeSciekiem;
  const bool plask = kraweznik && k.NaPlask;
  // Each length is paired with its field name so that the same entry can serve a chain of values
  // and a chain of names.
  const std::pair<const char*, int32_t> ks1{"ks1", k.ks1}, ks2{"ks2", k.ks2}, kh1{"kh1", k.kh1},
      kh2{"kh2", k.kh2}, ph1{"ph1", k.ph1}, lh2{"lh2", k.lh2}, lh12{"lh12", k.lh12},
      ls1{"ls1", k.ls1}, ls2{"ls2", k.ls2};
  Dlugosci pion, poz, nazwy1, nazwy2;
  double xPion = -20.0, xSumy = -30.0, xNazw1 = 45.0, xNazw2 = 60.0, start2 = 0.0, yNazw = 60.0;
  if (!kraweznik) {  // edging
    pion = {kh1, ph1, lh2};
    poz = {ls1, ks1, ls2};
    nazwy1 = {kh1, ph1};
    nazwy2 = {lh12, lh2};
    // Chosen so that lh12 ends where lh2 begins. With kh1 = 30, ph1 = 5 and lh12 = 15 the chain
    // starts at 20, lh12 ends at 35 and lh2 follows, level with the values on the left.
    start2 = k.kh1 + k.ph1 - k.lh12;
  } else if (!plask) {
    pion = {kh1, kh2, ph1, lh2};
    poz = {ls1, ks1, ks2, ls2};
    start2 = k.kh1 + k.kh2 + k.ph1 - k.lh12;
    if (sciek) {
      xPion = -35.0;
      xSumy = -45.0;
      nazwy1 = {kh1, kh2, ph1};
      nazwy2 = {lh12, lh2};
    } else {
      nazwy1 = {kh1, kh2, ph1, lh2};
      nazwy2 = {lh12};
    }
  } else {
    // For a kerb laid flat the ks lengths run vertically and the kh lengths horizontally, the
    // reverse of the upright case.
    pion = {ks1, ks2, ph1, lh2};
    poz = {ls1, kh1, kh2, ls2};
    xNazw1 = 60.0;
    xNazw2 = 75.0;
    yNazw = 40.0;
    if (sciek) {
      xPion = -30.0;
      xSumy = -40.0;
      nazwy1 = {ks1, ks2, ph1};
      nazwy2 = {lh12, lh2};
      start2 = k.ks1 + k.ks2 + k.ph1 - k.lh12;
    } else {
      nazwy1 = {ks1, ks2};
      nazwy2 = {lh12, ph1, lh2};
      // Here ph1 is in this chain after lh12, so lh12 has to end at ks1 + ks2 instead.
      start2 = k.ks1 + k.ks2 - k.lh12;
    }
  }
  Lancuch(s, false, xPion, 0.0, pion, false, xSumy);
  // Starting at -ls1 makes the first length end at x = 0, where the next one begins.
  Lancuch(s, true, -10.0, -k.ls1, poz, false, -20.0);
  Lancuch(s, false, xNazw1, 0.0, nazwy1, true);
  Lancuch(s, false, xNazw2, start2, nazwy2, true);
  Lancuch(s, true, yNazw, -k.ls1, poz, true);
}

}  // namespace

void RysujSchematKraw(TSchemat& s, const DaneKraweznika& k) {
  // Moves the origin to the centre but keeps the scale the caller has set.
  s.PoczatekSkala(s.Szerokosc / 2, s.Wysokosc / 2, s.Skala);
  s.Wyczysc();
  if (s.Plotno) {
    // The fine grid comes first so that the darker lines at every tenth unit are drawn over it.
    for (const auto& [krok, kolor] :
         {std::pair{1, plat::RGB(190, 190, 190)}, std::pair{10, plat::RGB(180, 180, 180)}}) {
      s.Plotno->pen.color = kolor;
      s.Plotno->pen.width = 1;
      for (int32_t v = -50; v <= 50; v += krok) {
        s.Plotno->MoveTo(s.X(v), s.YG(-50));
        s.Plotno->LineTo(s.X(v), s.YG(50));
        s.Plotno->MoveTo(s.X(-50), s.YG(v));
        s.Plotno->LineTo(s.X(50), s.YG(v));
      }
    }
  }
  DaneKraweznika r = k;
  // The outline is built from a copy with dy zeroed, so the drawing stays at the origin; dy is
  // shown separately by the last three calls.
  r.dy = 0;
  for (const CzescKraweznika& c : CzesciKraweznika(r)) {
    plat::TColor kolor = plat::RGB(255, 255, 0);
    // Later tests override earlier ones, so a gutter keeps its own colour whatever the tests above
    // chose.
    if (c.Warstwa == wpsLawaBet) kolor = plat::RGB(128, 128, 128);
    if (c.Korpus) kolor = plat::RGB(0, 0, 128);
    if (c.Warstwa == wpsSciek) kolor = k.NaPlask ? plat::RGB(255, 0, 0) : plat::RGB(250, 100, 100);
    const auto& p = c.Obrys.Punkty;
    // Outline points have y upwards and LiniaKolor takes it downwards, hence the sign change. An
    // outline with fewer than two points draws nothing.
    for (size_t i = 0; i + 1 < p.size(); ++i)
      s.LiniaKolor(kolor, p[i].x, -p[i].y, p[i + 1].x, -p[i + 1].y);
    if (c.Korpus) {
      const int32_t promien = (k.Typ != 'O' && !k.ZeSciekiem && !k.NaPlask) ? 2 : 3;
      s.Kolo(promien, kCzarny, c.Obrys.WstawX, -c.Obrys.WstawY, plat::RGB(255, 0, 0));
    }
  }
  WymiaryKraweznika(s, k);
  s.WymiarPionowy(txt::LiczbaNaTekstZwiezle(k.dy), -10, 0, k.dy);
  s.Kolo(3, kCzarny, 0, k.dy, plat::RGB(255, 255, 0));
  s.LiniaKolor(kCzarny, -15, k.dy, -1, k.dy);
}

}  // namespace tarvo2
