// Cross-section sheet primitives: transforms, lines, shapes, polygons, texts, DXF layer colours.
#include "tarvo2/sections/rys_pp.h"

#include <algorithm>
#include <cmath>

#include "common/dxf/tekst_dxf.h"
#include "common/fonts/stroke_text.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

// The one shared drawing object; the free polygon helpers below draw through it, so its methods
// must not rely on separate instances.
TPPRysowanie PPRysowanie;

// Built at first use. The canvas and glyph table pointers in it may be null, so the drawing code
// tests them before use.
TWyjsciaPP& WyjsciaPP() {
  static TWyjsciaPP w;
  return w;
}

namespace {

// Floor for the view scale, which keeps the 1000 / scale divisions finite when the scale is zero,
// negative or NaN.
constexpr double kMinSkalaPP = 0.01;

// Null means the output is switched off or has no canvas; callers skip that output on null, so one
// test covers both cases. The printer helper follows the same rule.
plat::Canvas* Ekran() { return WidokPP.WyjscieEkranPP ? WyjsciaPP().Ekran : nullptr; }
plat::Canvas* Drukarka() { return WidokPP.WyjscieDrukPP ? WyjsciaPP().Drukarka : nullptr; }
bool Dxf() { return WidokPP.WyjscieDxfPP != 0; }

int32_t Piksel(double v) { return txt::ClampTruncToInt(v); }

// Height at u on the line through the two points, also beyond its ends. From (0, 10) to (4, 12), u
// = 1 gives 10.5. A span narrower than 0.001 returns the mean height instead of dividing by almost
// zero.
double Powierzchnia(double x1, double y1, double x2, double y2, double u) {
  if (std::fabs(x2 - x1) < 0.001) return (y1 + y2) / 2.0;
  return y1 + (y2 - y1) * (u - x1) / (x2 - x1);
}

// A stroke-font text drawn glyph by glyph on a canvas: pen start (penX, baseY) in pixels,
// glyph units fx along and fy up, turned about the anchor (px, py) by the angle.
void TekstWektorowy(plat::Canvas& c, const fonts::TabelaLiter& litery, const std::string& tekst,
                    double fx, double fy, int32_t px, int32_t py, int32_t penX0, int32_t baseY,
                    double katStopnie) {
  // The glyph table is indexed by a single byte, so UTF-8 must become CP1250 before the loop; the
  // cut then counts characters, at most 255.
  const std::string bajty = txt::Utf8ToCp1250(tekst).substr(0, 255);
  const double a = katStopnie * 0.0174532;
  const double ca = std::cos(a), sa = std::sin(a);
  double penX = penX0;
  // Takes a glyph point to pixels: u runs along the text, v upwards, both from the anchor. The row
  // is subtracted because pixel rows grow downwards, so at 90 degrees a point with u = 10, v = 0
  // lands 10 pixels above the anchor.
  auto punkt = [&](double gx, double gy) {
    const double u = penX - px + gx * fx;
    const double v = (baseY - py) + (gy - fonts::kLiniaBazowa) * fy;
    return plat::Point{Piksel(px + u * ca - v * sa), Piksel(py - (u * sa + v * ca))};
  };
  for (unsigned char ch : bajty) {
    const fonts::LiteraWektorowa& l = litery[ch];
    // Limits the stroke index to 150 per glyph; a negative count draws nothing, but the pen still
    // advances by the glyph width.
    const int32_t n = std::clamp<int32_t>(l.count, 0, 150);
    for (int32_t k = 0; k < n; ++k) {
      const plat::Point p1 = punkt(l.x1[static_cast<size_t>(k)], l.y1[static_cast<size_t>(k)]);
      const plat::Point p2 = punkt(l.x2[static_cast<size_t>(k)], l.y2[static_cast<size_t>(k)]);
      c.MoveTo(p1.x, p1.y);
      c.LineTo(p2.x, p2.y);
    }
    // The pen position stays a double and is rounded only per point, so rounding errors do not add
    // up along a long text.
    penX += l.width * fx;
  }
}

}  // namespace

// ---- layers -----------------------------------------------------------------------------------

int32_t SlotKoloruWarstwyPP(int32_t warstwa) {
  // The colour array has no place for wprBloki, so layers after it sit one slot lower than their
  // number. The result -1 means no colour slot and must be tested before indexing.
  if (warstwa < 0 || warstwa >= kLiczbaWarstwPP || warstwa == wprBloki) return -1;
  return warstwa < wprBloki ? warstwa : warstwa - 1;
}

void UzupelnijWarstwyPP() {
  // Defaults are loaded only when both the prefix and the first name are empty, so names already
  // set are not overwritten.
  if (NazwyWarstwyDXF_PP.Prefiks.empty() && NazwyWarstwyDXF_PP.Nazwy[0].empty()) {
    DomyslneWarstwyDXF_PP();
  }
}

// Sets the global layer name and colour for the DXF output. A number out of range changes neither;
// wprBloki changes the name but leaves the previous colour in force.
void UstawWarstwePP(int32_t warstwa) {
  if (warstwa < 0 || warstwa >= kLiczbaWarstwPP) return;
  UzupelnijWarstwyPP();
  WarstwaDXF = NazwyWarstwyDXF_PP.Prefiks + NazwyWarstwyDXF_PP.Nazwy[static_cast<size_t>(warstwa)];
  const int32_t slot = SlotKoloruWarstwyPP(warstwa);
  if (slot >= 0) KolorDXF = NazwyWarstwyDXF_PP.Kolory[static_cast<size_t>(slot)];
}

std::string BezpiecznaNazwaWarstwyDXF(std::string_view nazwa) {
  std::string w(nazwa);
  for (char& c : w) {
    // The unsigned cast matters: with a signed char, the bytes of Polish letters would be
    // negative, pass the test for control characters and turn into underscores. A name such as
    // a/b:c becomes a_b_c.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || c == '<' || c == '>' || c == '/' || c == '\\' || c == '"' || c == ':' ||
        c == ';' || c == '?' || c == '*' || c == '|' || c == '=' || c == '`') {
      c = '_';
    }
  }
  return w;
}

double SkalaPPWUzyciu() {
  const double s = WidokPP.SkalaPP;
  return (s > kMinSkalaPP) ? s : kMinSkalaPP;  // NaN fails the test too
}

// Zero, negative and NaN values all fail the test and count as 1; the vertical scale below works
// the same way.
float SkalaPoziomWUzyciu() {
  const float s = WidokPP.SkalaPoziom;
  return (s > 0.0f) ? s : 1.0f;
}

float SkalaPionWUzyciu() {
  const float s = WidokPP.SkalaPion;
  return (s > 0.0f) ? s : 1.0f;
}

// ---- transforms -------------------------------------------------------------------------------

int32_t TPPRysowanie::DrukarkaX(float x) const {
  return Piksel(static_cast<double>(x) * WidokPP.PikseleNaCmDrukarkiX);
}

// Sheet y grows upwards and printer rows downwards, so the distance is taken from the top edge: on
// a sheet 29.7 high, y = 9.7 lies 20 cm down.
int32_t TPPRysowanie::DrukarkaY(float y) const {
  return Piksel((WidokPP.WysokoscArkusza - static_cast<double>(y)) *
                WidokPP.PikseleNaCmDrukarkiY);
}

// Sheet centimetres from the view centre become pixels at 1000 / scale per centimetre. At scale 50
// that is 20 pixels, so a point 3 cm right of the centre lands 60 pixels right of the middle.
int32_t TPPRysowanie::EkranX(double x) const {
  return Piksel((x - WidokPP.SrodekXPP) * 1000.0 / SkalaPPWUzyciu() +
                WidokPP.PolSzerokoscEkranu);
}

int32_t TPPRysowanie::EkranY(double y) const {
  return Piksel(WidokPP.PolWysokoscEkranu - (y - WidokPP.SrodekYPP) * 1000.0 / SkalaPPWUzyciu());
}

// Inverse of EkranX; since EkranX drops the fraction, a round trip returns the position to within
// one pixel, not exactly. EkranNaY does the same for rows, with the sign turned.
double TPPRysowanie::EkranNaX(int32_t kolumna) const {
  return (kolumna - WidokPP.PolSzerokoscEkranu) * SkalaPPWUzyciu() / 1000.0 + WidokPP.SrodekXPP;
}

double TPPRysowanie::EkranNaY(int32_t wiersz) const {
  return (WidokPP.PolWysokoscEkranu - wiersz) * SkalaPPWUzyciu() / 1000.0 + WidokPP.SrodekYPP;
}

// The width is in millimetres: the factor 0.1 makes centimetres and 2.54 makes inches. At 300 dpi,
// 0.5 gives 5.9 and so 5 pixels.
int32_t TPPRysowanie::GruboscDrukarka(float w) const {
  return Piksel(WidokPP.DpiDrukarkiX * static_cast<double>(w) * 0.1 / 2.54);
}

// The width follows the zoom: at scale 20 there are 50 pixels per centimetre, so 0.7 mm gives 3.
// The BezGrubosciEKRAN switch replaces this with a constant one-pixel pen.
int32_t TPPRysowanie::GruboscEkran(float w) const {
  if (WidokPP.BezGrubosciEKRAN) return 1;
  return Piksel(1000.0 / SkalaPPWUzyciu() * (static_cast<double>(w) * 0.1));
}

// Stacks the sheets downwards in one drawing. With a height of 29.7 and a gap of 5, y = 10 becomes
// -24.7 on sheet 0 and -59.4 on sheet 1. The canvases get y without this shift.
double TPPRysowanie::DxfY(double y) const {
  return y - (WidokPP.WysokoscArkusza + static_cast<double>(WidokPP.OdstepArkuszyDXF)) *
                 (WidokPP.NrArkuszaPP + 1);
}

// ---- lines and shapes -------------------------------------------------------------------------

void TPPRysowanie::Linia(double x1, double y1, double x2, double y2) {
  // The three outputs are tested separately, so one call may draw to several of them. Callers pass
  // plain sheet coordinates, since each branch applies its own transform.
  if (plat::Canvas* d = Drukarka()) {
    d->MoveTo(DrukarkaX(static_cast<float>(x1)), DrukarkaY(static_cast<float>(y1)));
    d->LineTo(DrukarkaX(static_cast<float>(x2)), DrukarkaY(static_cast<float>(y2)));
  }
  if (plat::Canvas* e = Ekran()) {
    e->MoveTo(EkranX(x1), EkranY(y1));
    e->LineTo(EkranX(x2), EkranY(y2));
  }
  if (Dxf()) DXFLinia(x1, DxfY(y1), x2, DxfY(y2));
}

// Colour and width reach only the canvas pens. The DXF line is given neither, so a caller must set
// the layer and colour globals beforehand. The pens keep the new settings after the call.
void TPPRysowanie::LiniaKolor(plat::TColor kolor, double x1, double y1, double x2, double y2,
                              double grubosc) {
  if (plat::Canvas* d = Drukarka()) {
    d->pen.color = kolor;
    d->pen.width = GruboscDrukarka(static_cast<float>(grubosc));
  }
  if (plat::Canvas* e = Ekran()) {
    e->pen.color = kolor;
    e->pen.width = GruboscEkran(static_cast<float>(grubosc));
  }
  Linia(x1, y1, x2, y2);
}

// Draws the arc as chords of 10 degrees; angles are in radians and should ascend. Different fx and
// fy stretch the circle into an ellipse.
void TPPRysowanie::Luk(plat::TColor kolor, float xs, float ys, float r, float fx, float fy,
                       float katPocz, float katKon, double grubosc) {
  constexpr double kKrok = 3.141592654 / 18.0;
  auto px = [&](double t) { return xs + static_cast<double>(r) * fx * std::cos(t); };
  auto py = [&](double t) { return ys + static_cast<double>(r) * fy * std::sin(t); };
  double a = katPocz;
  // Stops while a remainder is left, so the last chord can end exactly at katKon. From 0 to 0.5
  // there are two full steps, to 0.349, then a short chord to 0.5.
  while (a + kKrok < katKon) {
    LiniaKolor(kolor, px(a), py(a), px(a + kKrok), py(a + kKrok), grubosc);
    a += kKrok;
  }
  LiniaKolor(kolor, px(a), py(a), px(katKon), py(katKon), grubosc);
}

// Three sides of a rectangle, left open along y1.
void TPPRysowanie::Klamra(plat::TColor kolor, double x1, double y1, double x2, double y2,
                          double grubosc) {
  LiniaKolor(kolor, x1, y1, x1, y2, grubosc);
  LiniaKolor(kolor, x1, y2, x2, y2, grubosc);
  LiniaKolor(kolor, x2, y2, x2, y1, grubosc);
}

void TPPRysowanie::Prostokat(plat::TColor pioro, plat::TColor wypelnienie, double x1, double y1,
                             double x2, double y2, bool wypelniony, double grubosc) {
  const plat::BrushStyle styl = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
  if (plat::Canvas* d = Drukarka()) {
    d->brush.color = wypelnienie;
    d->brush.style = styl;
    d->pen.color = pioro;
    d->pen.width = GruboscDrukarka(static_cast<float>(grubosc));
    d->Rectangle(DrukarkaX(static_cast<float>(x1)), DrukarkaY(static_cast<float>(y1)),
                 DrukarkaX(static_cast<float>(x2)), DrukarkaY(static_cast<float>(y2)));
    // Back to a clear brush, so the fill does not carry over to the next shape printed.
    d->brush.style = plat::BrushStyle::Clear;
  }
  if (plat::Canvas* e = Ekran()) {
    e->brush.color = wypelnienie;
    e->brush.style = styl;
    e->pen.color = pioro;
    e->pen.width = GruboscEkran(static_cast<float>(grubosc));
    e->Rectangle(EkranX(x1), EkranY(y1), EkranX(x2), EkranY(y2));
  }
  if (Dxf()) {
    // The DXF gets the four edges without a fill. LiniaKolor also reaches any live canvas, so
    // there the same edges are drawn again over the filled rectangle.
    LiniaKolor(pioro, x1, y1, x1, y2, grubosc);
    LiniaKolor(pioro, x1, y2, x2, y2, grubosc);
    LiniaKolor(pioro, x1, y1, x2, y1, grubosc);
    LiniaKolor(pioro, x2, y1, x2, y2, grubosc);
  }
}

void TPPRysowanie::Trojkat(plat::TColor pioro, plat::TColor wypelnienie, float x1, float y1,
                           float x2, float y2, float x3, float y3, bool wypelniony,
                           double grubosc) {
  // The edges come before the polygon, so on a live canvas the fill is painted after them and the
  // polygon's own outline ends on top.
  if (Dxf()) {
    LiniaKolor(pioro, x1, y1, x2, y2, grubosc);
    LiniaKolor(pioro, x2, y2, x3, y3, grubosc);
    LiniaKolor(pioro, x3, y3, x1, y1, grubosc);
  }
  plat::Canvas* c = Drukarka();
  const bool naDrukarce = c != nullptr;
  // One canvas takes the filled triangle: the printer when it is live, otherwise the screen. The
  // points and the pen width must then come from the transforms of that same canvas.
  if (!c) c = Ekran();
  if (!c) return;
  std::array<plat::Point, 3> p;
  if (naDrukarce) {
    p = {plat::Point{DrukarkaX(x1), DrukarkaY(y1)}, plat::Point{DrukarkaX(x2), DrukarkaY(y2)},
         plat::Point{DrukarkaX(x3), DrukarkaY(y3)}};
    c->pen.width = GruboscDrukarka(static_cast<float>(grubosc));
  } else {
    p = {plat::Point{EkranX(x1), EkranY(y1)}, plat::Point{EkranX(x2), EkranY(y2)},
         plat::Point{EkranX(x3), EkranY(y3)}};
    c->pen.width = GruboscEkran(static_cast<float>(grubosc));
  }
  c->brush.style = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
  c->pen.color = pioro;
  c->brush.color = wypelnienie;
  c->Polygon(p);
}

// ---- polygons ---------------------------------------------------------------------------------

namespace {

// The closed outline of sheet points as coloured lines (to every live output, like any line).
void ObrysLiniami(const std::vector<std::pair<double, double>>& s, plat::TColor kolor) {
  if (s.size() < 2) return;
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    PPRysowanie.LiniaKolor(kolor, s[k].first, s[k].second, s[k + 1].first, s[k + 1].second, 0.1);
  }
  // Closes the outline from the first point to the last. Lists with fewer than two points were
  // turned away above, so front and back exist.
  PPRysowanie.LiniaKolor(kolor, s.front().first, s.front().second, s.back().first,
                         s.back().second, 0.1);
}

// Turns offset and elevation pairs into sheet coordinates once, through the current settings of
// RysPrzekroje, so that every output of a polygon starts from the same points.
std::vector<std::pair<double, double>> NaArkusz(const std::vector<PunktPP>& punkty) {
  std::vector<std::pair<double, double>> s;
  s.reserve(punkty.size());
  for (const PunktPP& p : punkty) {
    s.emplace_back(RysPrzekroje.OdcNaX(p.first), RysPrzekroje.RzednaNaY(p.second));
  }
  return s;
}

// Brush and pen must be set by the caller before the call. The drukarka flag selects the transform
// and has to match the canvas passed in.
void WielokatNaKanwie(plat::Canvas& c, const std::vector<std::pair<double, double>>& s,
                      bool drukarka) {
  std::vector<plat::Point> p;
  p.reserve(s.size());
  for (const auto& q : s) {
    if (drukarka) {
      p.push_back({PPRysowanie.DrukarkaX(static_cast<float>(q.first)),
                   PPRysowanie.DrukarkaY(static_cast<float>(q.second))});
    } else {
      p.push_back({PPRysowanie.EkranX(q.first), PPRysowanie.EkranY(q.second)});
    }
  }
  c.Polygon(p);
}

}  // namespace

void TPPRysowanie::Wielokat(const std::string& nazwa, const std::vector<PunktPP>& punkty,
                            plat::TColor obrys, plat::TColor wypelnienie, bool wypelniony,
                            double grubosc) {
  const auto s = NaArkusz(punkty);
  const plat::BrushStyle styl = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
  if (plat::Canvas* e = Ekran()) {
    e->brush.color = wypelnienie;
    e->brush.style = styl;
    e->pen.color = obrys;
    e->pen.width = GruboscEkran(static_cast<float>(grubosc));
    WielokatNaKanwie(*e, s, false);
  }
  if (plat::Canvas* d = Drukarka()) {
    d->brush.color = wypelnienie;
    d->brush.style = styl;
    d->pen.color = obrys;
    // The printed outline is fixed at 0.1 mm; grubosc affects the screen pen only.
    d->pen.width = GruboscDrukarka(0.1f);
    WielokatNaKanwie(*d, s, true);
    d->brush.style = plat::BrushStyle::Clear;
  }
  if (Dxf()) {
    UzupelnijWarstwyPP();
    // Each named polygon gets a layer of its own, made of the prefix, a w and the cleaned name.
    // The DXF colour comes from the fill, as the outline is all the DXF receives. Both globals are
    // set before the lines are drawn and stay set afterwards.
    WarstwaDXF = NazwyWarstwyDXF_PP.Prefiks + "w" + BezpiecznaNazwaWarstwyDXF(nazwa);
    KolorDXF = KolorRGBNaACI(wypelnienie);
    ObrysLiniami(s, obrys);
  }
}

// Corners of a layer strip at the edge of a surface running from (x1, y1) to (x2, y2). Widths and
// depths come in centimetres, coordinates in metres, hence the factor 0.01.
bool TPPRysowanie::NarozaWarstwySkrajnej(char strona, double x1, double y1, double x2, double y2,
                                         double szer1, double gleb1, double szer2, double gleb2,
                                         std::array<PunktPP, 4>& p) const {
  const double s1 = szer1 * 0.01, g1 = gleb1 * 0.01, s2 = szer2 * 0.01, g2 = gleb2 * 0.01;
  auto pow = [&](double u) { return Powierzchnia(x1, y1, x2, y2, u); };
  // P measures the widths leftwards from x2, L rightwards from x1. For L with a surface from (0,
  // 100) to (4, 100.08), widths 20 and 30 and depths 5 and 15, the corners are (0, 99.95), (0,
  // 99.85), (0.3, 99.856) and (0.2, 99.954).
  if (strona == 'P') {
    p[0] = {x2, y2 - g1};
    p[1] = {x2, y2 - g2};
    p[2] = {x2 - s2, pow(x2 - s2) - g2};
    p[3] = {x2 - s1, pow(x2 - s1) - g1};
    return true;
  }
  if (strona == 'L') {
    p[0] = {x1, y1 - g1};
    p[1] = {x1, y1 - g2};
    p[2] = {x1 + s2, pow(x1 + s2) - g2};
    p[3] = {x1 + s1, pow(x1 + s1) - g1};
    return true;
  }
  // Any other letter leaves p as it was, so the caller must check the result before drawing.
  return false;
}

void TPPRysowanie::WarstwaSkrajna(const std::string& nazwa, char strona, double x1, double y1,
                                  double x2, double y2, double szer1, double gleb1, double szer2,
                                  double gleb2, plat::TColor obrys, plat::TColor wypelnienie,
                                  bool wypelniony) {
  std::array<PunktPP, 4> p{};
  if (!NarozaWarstwySkrajnej(strona, x1, y1, x2, y2, szer1, gleb1, szer2, gleb2, p)) return;
  const auto s = NaArkusz(std::vector<PunktPP>(p.begin(), p.end()));
  const plat::BrushStyle styl = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
  if (plat::Canvas* e = Ekran()) {
    e->brush.color = wypelnienie;
    e->brush.style = styl;
    e->pen.color = obrys;
    e->pen.width = 1;
    WielokatNaKanwie(*e, s, false);
  }
  if (plat::Canvas* d = Drukarka()) {
    d->brush.color = wypelnienie;
    d->brush.style = styl;
    d->pen.color = obrys;
    d->pen.width = GruboscDrukarka(0.1f);
    WielokatNaKanwie(*d, s, true);
    d->brush.style = plat::BrushStyle::Clear;
  }
  if (Dxf()) {
    UzupelnijWarstwyPP();
    // The war prefix keeps these layers apart from the w layers of Wielokat, unless a name given
    // there itself starts with ar.
    WarstwaDXF = NazwyWarstwyDXF_PP.Prefiks + "war" + BezpiecznaNazwaWarstwyDXF(nazwa);
    KolorDXF = KolorRGBNaACI(wypelnienie);
    ObrysLiniami(s, obrys);
  }
}

void TPPRysowanie::Czworokat(const std::array<PunktPP, 4>& punkty, plat::TColor obrys,
                             plat::TColor wypelnienie, bool wypelniony) {
  const auto s = NaArkusz(std::vector<PunktPP>(punkty.begin(), punkty.end()));
  // The screen bitmap takes the strip whatever its switch (as the view always did).
  if (plat::Canvas* e = WyjsciaPP().Ekran) {
    e->brush.color = wypelnienie;
    e->pen.color = obrys;
    e->brush.style = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
    WielokatNaKanwie(*e, s, false);
  }
  // The layer and colour are not set here, unlike in Wielokat, so the strip goes out under
  // whatever the caller chose last. It runs before the printer block, whose fill then covers these
  // lines on paper.
  if (Dxf()) ObrysLiniami(s, 0);
  if (plat::Canvas* d = Drukarka()) {
    d->brush.style = plat::BrushStyle::Solid;
    d->pen.width = 1;
    d->pen.color = obrys;
    d->brush.color = wypelnienie;
    WielokatNaKanwie(*d, s, true);
  }
}

// ---- texts ------------------------------------------------------------------------------------

void TPPRysowanie::Tekst(const std::string& tekst, plat::TColor kolor, double x, double y,
                         double wys, double szer, double kat, float pioro) {
  if (plat::Canvas* d = Drukarka()) {
    d->pen.width = GruboscDrukarka(pioro);
    d->pen.color = kolor;
    // Text sizes are in centimetres on the sheet; dividing by 2.54 and multiplying by the dpi
    // gives printer pixels, separately for height and width.
    const int32_t hP = Piksel(WidokPP.DpiDrukarkiY * wys / 2.54);
    const int32_t wP = Piksel(WidokPP.DpiDrukarkiX * szer / 2.54);
    d->brush.style = plat::BrushStyle::Clear;
    TekstWektorowyDrukarka(tekst, wP, hP, DrukarkaX(static_cast<float>(x)),
                           DrukarkaY(static_cast<float>(y)), kat);
    // Back to one pixel, so that the text pen does not thicken whatever is drawn next without
    // setting a width; the screen branch does the same.
    d->pen.width = 1;
  }
  if (plat::Canvas* e = Ekran()) {
    e->pen.color = kolor;
    e->pen.width = GruboscEkran(pioro);
    TekstWektorowyEkran(tekst, szer, wys, EkranX(x), EkranY(y), kat);
    e->pen.width = 1;
  }
  if (Dxf()) {
    const double yd = DxfY(y);
    // Height and width are raised to at least 0.1 for the DXF only, before the position and width
    // factor are derived from them; the canvases use the sizes as given.
    const double h = std::max(wys, 0.1);
    const double w = std::max(szer, 0.1);
    const dxf::TekstDXF t = dxf::TekstArkuszaDXF(x, yd, h, w, kat);
    DXFTekst(txt::Cut(tekst, 255), t.X, t.Y, kat, t.WspSzerokosci, t.Wysokosc);
  }
}

float TPPRysowanie::SzerokoscTekstu(const std::string& tekst, float wys) const {
  const fonts::TabelaLiter* l = WyjsciaPP().Litery;
  if (!l) return 0.0f;
  const std::string bajty = txt::Utf8ToCp1250(tekst).substr(0, 255);
  double s = 0.0;
  // One glyph unit is 0.012 of the text size. The screen draws it as 12 / scale pixels while a
  // centimetre takes 1000 / scale, so this matches the drawn length when the character width
  // equals wys.
  for (unsigned char ch : bajty) s += static_cast<double>((*l)[ch].width) * wys * 0.012;
  return static_cast<float>(s);
}

void TPPRysowanie::TekstWektorowyEkran(const std::string& tekst, double szer, double wys,
                                       int32_t px, int32_t py, double kat) {
  plat::Canvas* e = WyjsciaPP().Ekran;
  const fonts::TabelaLiter* l = WyjsciaPP().Litery;
  if (!e || !l) return;
  // Skips texts outside the preview. The test looks at the anchor column alone, not at the row or
  // the length of the text.
  if (px <= -10 || px >= WidokPP.SzerokoscPodgladuPP + 1) return;
  const double fy = 12.0 / SkalaPPWUzyciu() * wys;
  const double fx = 12.0 / SkalaPPWUzyciu() * szer;
  TekstWektorowy(*e, *l, tekst, fx, fy, px, py, px + 1, py, kat);
}

plat::Rect TPPRysowanie::ProstokatTekstuEkran(const std::string& tekst, double x, double y,
                                              double wys, double szer) const {
  const fonts::TabelaLiter* l = WyjsciaPP().Litery;
  if (!l) return {};
  // the glyph geometry of TekstWektorowyEkran at angle 0
  const double fy = 12.0 / SkalaPPWUzyciu() * wys;
  const double fx = 12.0 / SkalaPPWUzyciu() * szer;
  const int32_t px = EkranX(x), py = EkranY(y);
  // The same one-pixel start as TekstWektorowyEkran. Pen start, factors and clamping must stay
  // equal in both, or the box no longer fits the drawn text.
  double penX = px + 1;
  bool jest = false;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  auto dodaj = [&](double gx, double gy) {
    const double u = penX + gx * fx, v = py - (gy - fonts::kLiniaBazowa) * fy;
    // The first point sets all four limits; starting from the zeros would stretch the box to the
    // corner of the screen.
    if (!jest) {
      x0 = x1 = u;
      y0 = y1 = v;
      jest = true;
    }
    x0 = std::min(x0, u);
    x1 = std::max(x1, u);
    y0 = std::min(y0, v);
    y1 = std::max(y1, v);
  };
  for (unsigned char ch : txt::Utf8ToCp1250(tekst).substr(0, 255)) {
    const fonts::LiteraWektorowa& g = (*l)[ch];
    const int32_t n = std::clamp<int32_t>(g.count, 0, 150);
    for (int32_t k = 0; k < n; ++k) {
      dodaj(g.x1[static_cast<size_t>(k)], g.y1[static_cast<size_t>(k)]);
      dodaj(g.x2[static_cast<size_t>(k)], g.y2[static_cast<size_t>(k)]);
    }
    penX += g.width * fx;
  }
  if (!jest) return {};
  // Rounds outwards and adds a margin: strokes from 10.4 to 20.6 give 9 to 23. A text without
  // strokes, such as an empty one, has returned an empty rectangle above.
  return {Piksel(std::floor(x0)) - 1, Piksel(std::floor(y0)) - 1, Piksel(std::ceil(x1)) + 2,
          Piksel(std::ceil(y1)) + 2};
}

void TPPRysowanie::TekstWektorowyDrukarka(const std::string& tekst, int32_t wP, int32_t hP,
                                          int32_t px, int32_t py, double kat) {
  plat::Canvas* d = WyjsciaPP().Drukarka;
  const fonts::TabelaLiter* l = WyjsciaPP().Litery;
  if (!d || !l) return;
  // Converts the pixel size to pixels per glyph unit. A size of 100 gives about 1.185, close to
  // the 0.012 of the text size used on the screen, so both outputs look alike in proportion.
  const double fy = hP * 2.54 / 300.0 * 1.4;
  const double fx = wP * 2.54 / 300.0 * 1.4;
  TekstWektorowy(*d, *l, tekst, fx, fy, px, py, px + 2, py + 1, kat);
}

void TPPRysowanie::TekstCzcionka(const std::string& tekst, const plat::Font& czcionka, double x,
                                 double y, double wys) {
  if (plat::Canvas* d = Drukarka()) {
    d->font = czcionka;
    const int32_t hP = Piksel(wys * 1.25 * WidokPP.DpiDrukarkiY / 2.54);
    d->font.height = hP;
    d->brush.style = plat::BrushStyle::Clear;
    // The given y is the bottom of the text while TextOut starts at the top, so the height is
    // subtracted. After this the method returns: a live printer takes the text and the screen gets
    // none.
    d->TextOut(DrukarkaX(static_cast<float>(x)), DrukarkaY(static_cast<float>(y)) - hP, tekst);
    return;
  }
  plat::Canvas* e = Ekran();
  if (!e) return;
  const int32_t h = Piksel(wys * 1200.0 / SkalaPPWUzyciu());
  // Text of 8 pixels or less is replaced by a grey bar showing its place and rough length.
  if (h > 8) {
    e->font = czcionka;
    e->font.height = h;
    e->brush.style = plat::BrushStyle::Clear;
    e->TextOut(EkranX(x), EkranY(y) - h, tekst);
  } else {
    e->font.height = 8;
    e->brush.style = plat::BrushStyle::Solid;
    e->brush.color = plat::RGB(128, 128, 128);
    e->pen.color = plat::RGB(128, 128, 128);
    // The text is measured at font height 8 and then scaled by the real height: 40 pixels measured
    // at h = 6 give a bar 18 wide.
    const int32_t w = Piksel(e->TextWidth(tekst) * h / 12.0 * 0.9);
    e->Rectangle(EkranX(x), EkranY(y) - h, EkranX(x) + w, EkranY(y));
  }
}

int32_t TPPRysowanie::SzerokoscTekstuCzcionka(const std::string& tekst,
                                              const plat::Font& czcionka) {
  // Measures on the screen canvas even when screen output is switched off, and leaves czcionka
  // selected there. Without a canvas the width is 0.
  plat::Canvas* e = WyjsciaPP().Ekran;
  if (!e) return 0;
  e->font = czcionka;
  return e->TextWidth(tekst);
}

// ---- DXF colours ------------------------------------------------------------------------------

void TPPRysowanie::UstawKoloryDXF() {
  // Must come before the colours below, so that a first load of the defaults cannot follow them.
  UzupelnijWarstwyPP();
  WarstwaDXF = "pp";
  KolorDXF = 250;
  auto& k = NazwyWarstwyDXF_PP.Kolory;
  // Goes through the slot function, since layer numbers after wprBloki do not match the array
  // index; a layer without a slot is ignored.
  auto ustaw = [&](int32_t warstwa, int32_t aci) {
    const int32_t slot = SlotKoloruWarstwyPP(warstwa);
    if (slot >= 0) k[static_cast<size_t>(slot)] = aci;
  };
  auto aci = [](plat::TColor c) { return KolorRGBNaACI(c); };
  // Colours come from two places, kPP and the view settings in v, so check which one a layer reads
  // before changing a colour.
  const TWidokPrzekrojow& v = WidokPP;
  ustaw(wpTEREN, aci(kPP.kTer));
  ustaw(wpPROJEKT, aci(v.kPrj));
  ustaw(wppAsfBetProj, aci(v.kPrj));
  ustaw(wprPomoc, aci(kPP.kPom));
  // These layers, and the two in the next line, have fixed colour indexes and do not follow the
  // screen palette.
  for (int32_t w : {wprTabela, wprTabRoznice, wprSpadkiOpis}) ustaw(w, 250);
  for (int32_t w : {wprMapa, wprGranicePrzekroju}) ustaw(w, 10);
  ustaw(wprRamkaGrubo, aci(kPP.kRaG));
  ustaw(wprRamkaCienko, aci(kPP.kRaC));
  ustaw(wpiHumusIstn, aci(kPP.kIHum));
  ustaw(wpiAsfBetIstn, aci(kPP.kINaw));
  ustaw(wpiChodnikIstn, aci(kPP.kICho));
  ustaw(wpiKrawIstn, aci(kPP.kIKrw));
  ustaw(wpiObrzezeIstn, aci(kPP.kIObz));
  ustaw(wpiGruzIstn, aci(v.kIGru));
  ustaw(wpiNieUlepszonaIstn, aci(kPP.kINeU));
  ustaw(wpiBetonIstn, aci(kPP.kIBet));
  ustaw(wppHumusProj, aci(kPP.kPHum));
  ustaw(wppBetonProj, aci(kPP.wNBet));
  ustaw(wppChodnikProj, aci(v.wNCho));
  ustaw(wppKrawProj, aci(v.wNKrw));
  ustaw(wppObrzezeProj, aci(v.wNObz));
  ustaw(wppSciekProj, aci(v.wNSek));
  ustaw(wpwWykop, aci(kPP.wWyk));
  ustaw(wpwNasyp, aci(kPP.wNap));
  ustaw(wpwNasypDowoz, aci(kPP.wNasDow));
  ustaw(wpwWypelniajaca, aci(kPP.wWyrn));
  ustaw(wpwFrezowania, aci(kPP.wFrez));
  ustaw(wpwPodbudowa, aci(kPP.wPodb));
  ustaw(wpScieralna, aci(kPP.wScie));
  ustaw(wpWiazaca, aci(kPP.wWiaz));
  ustaw(wpwHumusProj, aci(kPP.wHPrj));
  ustaw(wpwHumusIstn, aci(kPP.wHIst));
  // The same source as wppBetonProj above, so both layers change together; wNCho and wNSek are
  // shared in the same way.
  ustaw(wpwBetonProj, aci(kPP.wNBet));
  ustaw(wpwAsfBetProj, aci(kPP.wPNaw));
  ustaw(wpwChodnikProj, aci(v.wNCho));
  ustaw(wpwSciekProj, aci(v.wNSek));
  ustaw(wpwAsfBetIstn, aci(kPP.wINaw));
  ustaw(wpwChodnikIstn, aci(v.wICho));
  ustaw(wpwBetonIstn, aci(v.wIBet));
  ustaw(wpwGruzIstn, aci(v.wGruz));
  ustaw(wpwNawNieUlepszonaIstn, aci(v.wINeU));
  // Fixed indexes again: changing the view colours does not affect these five layers.
  ustaw(wpsKraweznik, 5);
  ustaw(wpsObrzeze, 4);
  ustaw(wpsPodsypka, 2);
  ustaw(wpsLawaBet, 8);
  ustaw(wpsSciek, 20);
}

}  // namespace tarvo2
