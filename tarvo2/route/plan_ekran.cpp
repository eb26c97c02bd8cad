#include "tarvo2/route/plan_ekran.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/fonts/stroke_canvas.h"
#include "common/fonts/stroke_text.h"
#include "common/platform/widok.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/piksele.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/dxf/dxf_writer.h"

namespace tarvo2 {

double SkalaEkranuT = 25.0;
double SrodekEkranuXT = 0.0;
double SrodekEkranuYT = 0.0;
double PolowaSzerokosciEkranu = 0.0;
double PolowaWysokosciEkranu = 0.0;
plat::Canvas* PlotnoT = nullptr;
plat::Canvas* PlotnoEkranuT = nullptr;
int32_t SzerokoscEkranuT = 0;
int32_t WysokoscEkranuT = 0;
const fonts::TabelaLiter* CzcionkaT = nullptr;
TEkranT EkranT;
TPolaczeniaPlanu PolaczeniaPlanu;

namespace {

constexpr double kDwaPi = 6.283185308;
constexpr double kPi = 3.141592654;
// Glyph rows are stored from the descender; the base line lies this many units up.
constexpr int32_t kLiniaBazowa = fonts::kLiniaBazowa;

int32_t Obetnij(double v) { return txt::PikselTrunc(v); }

// The route marker's six lines through a line-drawing function.
template <typename Linia>
void RysujZnacznikTrasy(double pik, double dlugosc, double lewa, double prawa, Linia linia) {
  TPunktXY p0 = OblTrasa.PunktTrasyNaPik(pik);
  double alfa = OblTrasa.KierunekTrasyNaPik(pik);
  TOdcinek s{p0.x, p0.y, p0.x + dlugosc * std::cos(alfa), p0.y + dlugosc * std::sin(alfa)};
  TOdcinek a = Funkcje.OdcinekRownolegly(s, prawa);
  TOdcinek b = Funkcje.OdcinekRownolegly(s, -lewa);
  linia(a.x1, a.y1, a.x2, a.y2);
  linia(b.x1, b.y1, b.x2, b.y2);
  linia(b.x1, b.y1, s.x2, s.y2);
  linia(a.x1, a.y1, s.x2, s.y2);
  linia(b.x1, b.y1, a.x1, a.y1);
  linia(b.x2, b.y2, a.x2, a.y2);
}

// A stroke text whose origin is at pixel (c, r) lies wholly above or below the paint box: its
// strokes reach from the origin no farther than the glyph advances and one glyph box (glyph
// coordinates are bytes: up to 255 units each way), whatever the angle, so the text draws no
// pixel and is left out. `przesuniecie` is the extra advance after each glyph.
bool TekstPozaEkranem(std::string_view tekst, int32_t r, double sx, double sy, double przesuniecie) {
  double zasieg = 255.0 * (std::fabs(sx) + std::fabs(sy)) + 2.0;
  for (unsigned char z : txt::Utf8ToCp1250(tekst))
    zasieg += std::fabs(sx * (*CzcionkaT)[z].width) + std::fabs(przesuniecie) + 1.0;
  return r + zasieg < 0.0 || r - zasieg > WysokoscEkranuT;
}

// A turned stroke text laid out about its origin, once for each text, size, angle and font: for
// each end of each stroke the terms u cos e, v sin e and u sin e + v cos e of its pixel (kept
// apart, so that the pixel comes out of the same arithmetic as drawing glyph by glyph), and the
// extent of the last term (the rows).
//
// From those terms also its strokes as whole-pixel offsets from the origin's pixel, each
// distinct stroke once (a label a few pixels high collapses to a few strokes), strokes of no
// length left out (the canvas draws nothing for them): column c + floor(u cos e - v sin e) is
// trunc((c + u cos e) - v sin e) while that is not negative and the offset lies clear of a
// whole number by more than any rounding of the sum (or the sum is exact); rows likewise. A
// text with an end too near a pixel edge keeps to the terms (`dokladny` false).
struct UkladTekstu {
  std::vector<double> t;
  double sMin = 0.0, sMax = 0.0;
  bool dokladny = false;
  int32_t minX = 0, minY = 0;   // the least offsets of any stroke end
  int32_t ostX = 0, ostY = 0;   // the last stroke's end (the pen is left there)
  std::vector<int32_t> odcinki;  // x1, y1, x2, y2 offsets of each distinct stroke
};
struct KluczUkladu {
  std::string_view tekst;
  double sx = 0, sy = 0;
  float kat = 0;
  const fonts::TabelaLiter* czcionka = nullptr;
  bool operator==(const KluczUkladu&) const = default;
};
// The map's own key holds its text; lookups go by a view of the caller's text, with no copy.
struct KluczUkladuWlasny {
  std::string tekst;
  double sx = 0, sy = 0;
  float kat = 0;
  const fonts::TabelaLiter* czcionka = nullptr;
  KluczUkladu Widok() const { return {tekst, sx, sy, kat, czcionka}; }
};
KluczUkladu Widok(const KluczUkladu& k) { return k; }
KluczUkladu Widok(const KluczUkladuWlasny& k) { return k.Widok(); }
struct HashUkladu {
  using is_transparent = void;
  template <typename K>
  size_t operator()(const K& klucz) const {
    const KluczUkladu k = Widok(klucz);
    size_t h = std::hash<std::string_view>()(k.tekst);
    for (size_t v : {std::hash<double>()(k.sx), std::hash<double>()(k.sy), std::hash<float>()(k.kat),
                     std::hash<const void*>()(k.czcionka)})
      h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
};
struct RowneUklady {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const { return Widok(a) == Widok(b); }
};

// floor(a - b) when trunc((k + a) - b) is k + floor(a - b) for every whole k with that sum not
// negative and |k| up to 1e6: the sum exact, or a - b clear of a whole number by far more than
// the sum's roundings (a few 1e-10 at these sizes).
std::optional<int32_t> PrzesuniecieSumy(double a, double b) {
  if (!(std::fabs(a) < 1e6 && std::fabs(b) < 1e6)) return std::nullopt;
  if (b == 0.0 && a == std::floor(a)) return static_cast<int32_t>(a);
  if (a == 0.0 && b == std::floor(b)) return static_cast<int32_t>(-b);
  const double f = a - b, d = std::floor(f);
  if (f - d < 1e-6 || d + 1.0 - f < 1e-6) return std::nullopt;
  return static_cast<int32_t>(d);
}

void UlozWPikselach(UkladTekstu& u) {
  u.dokladny = !u.t.empty();
  u.minX = u.minY = INT32_MAX;
  for (size_t i = 0; i < u.t.size() && u.dokladny; i += 6) {
    const double* t = u.t.data() + i;
    const std::optional<int32_t> x1 = PrzesuniecieSumy(t[0], t[1]), y1 = PrzesuniecieSumy(0.0, t[2]),
                                 x2 = PrzesuniecieSumy(t[3], t[4]), y2 = PrzesuniecieSumy(0.0, t[5]);
    if (!x1 || !y1 || !x2 || !y2) {
      u.dokladny = false;
      break;
    }
    u.minX = std::min({u.minX, *x1, *x2});
    u.minY = std::min({u.minY, *y1, *y2});
    u.ostX = *x2, u.ostY = *y2;
    if (*x1 == *x2 && *y1 == *y2) continue;
    bool jest = false;
    for (size_t k = 0; k < u.odcinki.size() && !jest; k += 4)
      jest = u.odcinki[k] == *x1 && u.odcinki[k + 1] == *y1 && u.odcinki[k + 2] == *x2 && u.odcinki[k + 3] == *y2;
    if (!jest) u.odcinki.insert(u.odcinki.end(), {*x1, *y1, *x2, *y2});
  }
  if (!u.dokladny) u.odcinki.clear();
}

// The turned labels asked for since the plan's redraw began, in their order, each with its
// layout: a redraw at the same view asks for the same labels in the same order and finds each at
// its place by reading this list in order, not through the map (whose lookups in a map of tens of
// thousands of layouts are mostly waits for memory).
struct UkladWKolejnosci {
  KluczUkladuWlasny klucz;
  const UkladTekstu* uklad = nullptr;
};
struct KolejnoscUkladow {
  std::vector<UkladWKolejnosci> wpisy;
  size_t nastepny = 0;
};
KolejnoscUkladow& Kolejnosc() {
  static KolejnoscUkladow k;
  return k;
}

const UkladTekstu& Uklad(std::string_view tekst, double sx, double sy, float kat) {
  static std::unordered_map<KluczUkladuWlasny, UkladTekstu, HashUkladu, RowneUklady> uklady;
  const KluczUkladu szukany{tekst, sx, sy, kat, CzcionkaT};
  KolejnoscUkladow& kolejnosc = Kolejnosc();
  if (kolejnosc.nastepny < kolejnosc.wpisy.size() &&
      RowneUklady()(kolejnosc.wpisy[kolejnosc.nastepny].klucz, szukany))
    return *kolejnosc.wpisy[kolejnosc.nastepny++].uklad;
  if (kolejnosc.nastepny > 200000) kolejnosc.nastepny = 0;  // no redraw has begun for long
  const UkladTekstu* znaleziony = nullptr;
  if (auto it = uklady.find(szukany); it != uklady.end()) {
    znaleziony = &it->second;
  } else {
    // the labels of a few zoom steps; past that the oldest zooms are not worth keeping
    if (uklady.size() > 50000) {
      uklady.clear();
      kolejnosc.wpisy.clear();
      kolejnosc.nastepny = 0;
    }
    UkladTekstu u;
    const double e = kat * 3.14159 / 180.0, ce = std::cos(e), se = std::sin(e);
    double p = 0.0;
    bool pierwszy = true;
    auto koniec = [&](double uu, double v) {
      const double s = uu * se + v * ce;
      u.t.insert(u.t.end(), {uu * ce, v * se, s});
      u.sMin = pierwszy ? s : std::min(u.sMin, s);
      u.sMax = pierwszy ? s : std::max(u.sMax, s);
      pierwszy = false;
    };
    for (unsigned char z : txt::Utf8ToCp1250(tekst)) {
      const fonts::LiteraWektorowa& g = (*CzcionkaT)[z];
      for (int32_t k = 0; k < g.LiczbaKresek(); ++k) {
        koniec(p + g.x1[k] * sx, (g.y1[k] - kLiniaBazowa) * sy);
        koniec(p + g.x2[k] * sx, (g.y2[k] - kLiniaBazowa) * sy);
      }
      p += static_cast<double>(txt::Round(sx * g.width)) + Obetnij(sx);
    }
    UlozWPikselach(u);
    znaleziony = &uklady.emplace(KluczUkladuWlasny{std::string(tekst), sx, sy, kat, CzcionkaT}, std::move(u))
                      .first->second;
  }
  kolejnosc.wpisy.resize(kolejnosc.nastepny);
  kolejnosc.wpisy.push_back({KluczUkladuWlasny{std::string(tekst), sx, sy, kat, CzcionkaT}, znaleziony});
  ++kolejnosc.nastepny;
  return *znaleziony;
}

}  // namespace

void PoczatekRysunkuPlanu() { Kolejnosc().nastepny = 0; }

namespace {

// Text size in metres for DXF: scale / 800 x pixels, at least 0.1.
void RozmiarDXF(float szerokosc, float wysokosc, double& w, double& h) {
  h = SkalaEkranuT / 800.0 * wysokosc;
  if (h < 0.1) h = 0.1;
  w = SkalaEkranuT / 800.0 * szerokosc;
  if (w < 0.1) w = 0.1;
}

}  // namespace

void UstawWidokPoczatkowyT(int32_t szerokosc, int32_t wysokosc) {
  SkalaEkranuT = 25.0;
  SrodekEkranuXT = 0.0;
  SrodekEkranuYT = 0.0;
  SzerokoscEkranuT = szerokosc;
  WysokoscEkranuT = wysokosc;
  PolowaSzerokosciEkranu = szerokosc * 0.5;
  PolowaWysokosciEkranu = wysokosc * 0.5;
}

void ZoomWszystkoT(int32_t szerokosc, int32_t wysokosc) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool jest = false;
  if (DaneUstawieniaTrasy.LiczbaZalomow >= 2) {
    x1 = DaneUstawieniaTrasy.MinX;
    y1 = DaneUstawieniaTrasy.MinY;
    x2 = DaneUstawieniaTrasy.MaxX;
    y2 = DaneUstawieniaTrasy.MaxY;
    jest = true;
  }
  if (!jest && PolaczeniaPlanu.ZakresNMT) jest = PolaczeniaPlanu.ZakresNMT(x1, y1, x2, y2);
  if (!jest && PolaczeniaPlanu.ZakresSkanu) jest = PolaczeniaPlanu.ZakresSkanu(x1, y1, x2, y2);
  if (!jest) {
    SkalaEkranuT = 25.0;
    SrodekEkranuXT = 0.0;
    SrodekEkranuYT = 0.0;
    return;
  }
  SrodekEkranuXT = (x1 + x2) / 2;
  SrodekEkranuYT = (y1 + y2) / 2;
  // A paint box narrower than the margin, or extents of one point, would give a scale of zero or
  // below (and infinite pixels): the scale is then left as it was.
  const int32_t w = szerokosc - 10 > 0 ? szerokosc - 10 : 1;
  const int32_t h = wysokosc - 10 > 0 ? wysokosc - 10 : 1;
  const float sx = static_cast<float>(std::fabs(x2 - x1) * 1000.0 / w);
  const float sy = static_cast<float>(std::fabs(y2 - y1) * 1000.0 / h);
  const float s = sx > sy ? sx : sy;
  if (s > 0.0f) SkalaEkranuT = s;
}

// ---- transforms --------------------------------------------------------------------------

// The plan transform both programs share (common/platform/widok.h).
namespace {
plat::Przeksztalcenie PrzeksztalcenieT() {
  return {{SkalaEkranuT, SrodekEkranuXT, SrodekEkranuYT}, PolowaSzerokosciEkranu,
          PolowaWysokosciEkranu};
}
}  // namespace

int32_t TEkranT::EkranXT(double x) const { return PrzeksztalcenieT().Kolumna(x); }

int32_t TEkranT::EkranYT(double y) const { return PrzeksztalcenieT().Wiersz(y); }

double TEkranT::EkranNaXT(int32_t kolumna) const { return PrzeksztalcenieT().X(kolumna); }

double TEkranT::EkranNaYT(int32_t wiersz) const { return PrzeksztalcenieT().Y(wiersz); }

void TEkranT::PikNaEkranT(double pik, int32_t& kolumna, int32_t& wiersz) const {
  TPunktXY p = OblTrasa.PunktTrasyNaPik(pik);
  kolumna = EkranXT(p.x);
  wiersz = EkranYT(p.y);
}

void TEkranT::PunktNaEkranT(double x, double y, int32_t& kolumna, int32_t& wiersz) const {
  kolumna = EkranXT(x);
  wiersz = EkranYT(y);
}

// ---- bitmap family -----------------------------------------------------------------------

void TEkranT::RysujLinieT(double x1, double y1, double x2, double y2) const {
  if (WyjscieDXF_T) {
    const double dx = DaneUstawieniaTrasy.PrzesuniecieX, dy = DaneUstawieniaTrasy.PrzesuniecieY;
    DXFLinia(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    return;
  }
  if (!PlotnoT) return;
  PlotnoT->MoveTo(EkranXT(x1), EkranYT(y1));
  PlotnoT->LineTo(EkranXT(x2), EkranYT(y2));
}

void TEkranT::ProstokatT(double x1, double y1, double x2, double y2) const {
  RysujLinieT(x1, y1, x2, y1);
  RysujLinieT(x2, y1, x2, y2);
  RysujLinieT(x2, y2, x1, y2);
  RysujLinieT(x1, y2, x1, y1);
}

void TEkranT::LukT(int32_t n, float cx, float cy, float r, float a0, float a1) const {
  if (n <= 0) return;
  double krok = (static_cast<double>(a1) - a0) / n;
  if (krok < 0) krok = (kDwaPi - a0 + a1) / n;
  for (int32_t k = 0; k < n; ++k) {
    const double t0 = a0 + k * krok, t1 = a0 + (k + 1) * krok;
    RysujLinieT(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1),
                cy + r * std::sin(t1));
  }
}

void TEkranT::OkragT(double cx, double cy, double r) const {
  if (WyjscieDXF_T) {
    DXFOkrag(cx + DaneUstawieniaTrasy.PrzesuniecieX, cy + DaneUstawieniaTrasy.PrzesuniecieY, r);
    return;
  }
  const int32_t n = 15;
  const double krok = kDwaPi / n;
  for (int32_t k = 0; k < n; ++k) {
    const double t0 = k * krok, t1 = (k + 1) * krok;
    RysujLinieT(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1),
                cy + r * std::sin(t1));
  }
}

void TEkranT::RysujTekstPoziomyT(std::string_view tekst, double x, double y, float szerokosc,
                                 float wysokosc) const {
  if (WyjscieDXF_T) {
    double w, h;
    RozmiarDXF(szerokosc, wysokosc, w, h);
    const double y1 = y + 0.5 * h;
    DXFTekst(std::string(tekst), x + DaneUstawieniaTrasy.PrzesuniecieX,
             y1 + DaneUstawieniaTrasy.PrzesuniecieY, 0.0, 0.8 * w / h, 0.7 * h);
    return;
  }
  if (!PlotnoT || !CzcionkaT) return;
  const int32_t c = EkranXT(x), r = EkranYT(y);
  if (!(c > -1 && c < SzerokoscEkranuT)) return;
  // The stroke loop is shared with Pelago; Tarvo2 clips on the column, and leaves out a text
  // that cannot reach the paint box's rows.
  if (TekstPozaEkranem(tekst, r, szerokosc / 50.0, wysokosc / 50.0, Obetnij(szerokosc / 50.0))) return;
  if (PlanBezSkrotow()) {
    fonts::RysujTekstPoziomyPiksele(*PlotnoT, *CzcionkaT, tekst, c, r, szerokosc / 50.0, wysokosc / 50.0);
    return;
  }
  static fonts::UkladyTekstuPoziomego uklady;
  uklady.Rysuj(*PlotnoT, *CzcionkaT, tekst, c, r, szerokosc / 50.0, wysokosc / 50.0);
}

bool& PlanBezSkrotow() {
  static bool b = false;
  return b;
}

void TEkranT::RysujTekstT(std::string_view tekst, double x, double y, float szerokosc,
                          float wysokosc, float kat) const {
  if (WyjscieDXF_T) {
    double w, h;
    RozmiarDXF(szerokosc, wysokosc, w, h);
    const double e = kat * kPi / 180.0;
    const double x1 = x - std::sin(e) * 0.5 * h, y1 = y + std::cos(e) * 0.5 * h;
    DXFTekst(std::string(tekst), x1 + DaneUstawieniaTrasy.PrzesuniecieX,
             y1 + DaneUstawieniaTrasy.PrzesuniecieY, kat, 0.8 * w / h, 0.7 * h);
    return;
  }
  if (!PlotnoT || !CzcionkaT) return;
  const int32_t c = EkranXT(x), r = EkranYT(y);
  if (!(c > -1 && c < SzerokoscEkranuT)) return;
  const UkladTekstu& u = Uklad(tekst, szerokosc / 50.0, wysokosc / 50.0, kat);
  // a text whose every stroke end lies above or below the paint box's rows draws no pixel
  if (u.t.empty() || r - u.sMin < -1.0 || r - u.sMax > WysokoscEkranuT + 1.0) return;
  if (u.dokladny && !PlanBezSkrotow() && PlotnoT->pen.mode == plat::PenMode::Copy && c + u.minX >= 0 &&
      r + u.minY >= 0 && r <= 1000000 && c <= 1000000) {
    const int32_t* o = u.odcinki.data();
    for (size_t i = 0; i < u.odcinki.size(); i += 4, o += 4) {
      PlotnoT->MoveTo(c + o[0], r + o[1]);
      PlotnoT->LineTo(c + o[2], r + o[3]);
    }
    PlotnoT->MoveTo(c + u.ostX, r + u.ostY);
    return;
  }
  const double* t = u.t.data();
  for (size_t i = 0; i < u.t.size(); i += 6, t += 6) {
    PlotnoT->MoveTo(Obetnij(c + t[0] - t[1]), Obetnij(r - t[2]));
    PlotnoT->LineTo(Obetnij(c + t[3] - t[4]), Obetnij(r - t[5]));
  }
}

void TEkranT::ZnacznikTrasyT(plat::TColor kolor, double pik, double dlugosc, double lewa,
                             double prawa) const {
  if (PlotnoT) PlotnoT->pen.color = kolor;
  RysujZnacznikTrasy(pik, dlugosc, lewa, prawa, [this](double a, double b, double c, double d) {
    RysujLinieT(a, b, c, d);
  });
}

// ---- text measures -----------------------------------------------------------------------

int32_t TEkranT::SzerokoscTekstuT(std::string_view tekst, float szerokosc) const {
  if (!CzcionkaT) return 0;
  int64_t suma = 0;  // summed wide and clamped once: a long text never overflows
  for (unsigned char z : txt::Utf8ToCp1250(tekst))
    suma += static_cast<int64_t>(Obetnij(szerokosc * (*CzcionkaT)[z].width / 50.0)) + Obetnij(szerokosc / 50.0);
  return static_cast<int32_t>(std::clamp<int64_t>(suma, INT32_MIN, INT32_MAX));
}

double TEkranT::DlugoscTekstuT(std::string_view tekst, float szerokosc) const {
  if (!CzcionkaT) return 0.0;
  double suma = 0.0;
  for (unsigned char z : txt::Utf8ToCp1250(tekst))
    suma += SkalaEkranuT / 25.0 * szerokosc * (*CzcionkaT)[z].width / 2000.0;
  return suma;
}

// ---- paint-box family --------------------------------------------------------------------

void TEkranT::OdswiezEkran() const {
  if (PolaczeniaPlanu.OdswiezEkran) PolaczeniaPlanu.OdswiezEkran();
}

void TEkranT::TekstEkranT(int32_t kolumna, int32_t wiersz, std::string_view tekst) const {
  if (PlotnoEkranuT) PlotnoEkranuT->TextOut(kolumna, wiersz, tekst);
}

void TEkranT::TekstTloEkranT(int32_t kolumna, int32_t wiersz, plat::TColor kolor,
                             std::string_view tekst) const {
  if (!PlotnoEkranuT) return;
  PlotnoEkranuT->brush.color = kolor;
  PlotnoEkranuT->TextOut(kolumna, wiersz, tekst);
}

void TEkranT::ZnacznikEkranT(int32_t c, int32_t r, plat::TColor kolor) const {
  plat::Canvas* p = PlotnoEkranuT;
  if (!p) return;
  p->pen.color = kolor;
  p->pen.width = 2;
  p->MoveTo(c - 5, r - 5);
  p->LineTo(c - 5, r + 5);
  p->LineTo(c + 5, r + 5);
  p->LineTo(c + 5, r - 5);
  p->LineTo(c - 5, r - 5);
  p->pen.width = 1;
}

void TEkranT::OdcinekEkranT(const TOdcinek& o) const { LiniaEkranT(o.x1, o.y1, o.x2, o.y2); }

void TEkranT::LiniaEkranT(double x1, double y1, double x2, double y2) const {
  if (!PlotnoEkranuT) return;
  PlotnoEkranuT->MoveTo(EkranXT(x1), EkranYT(y1));
  PlotnoEkranuT->LineTo(EkranXT(x2), EkranYT(y2));
}

void TEkranT::ZnacznikTrasyEkranT(plat::TColor kolor, double pik, double dlugosc, double lewa,
                                  double prawa) const {
  if (PlotnoEkranuT) PlotnoEkranuT->pen.color = kolor;
  RysujZnacznikTrasy(pik, dlugosc, lewa, prawa, [this](double a, double b, double c, double d) {
    LiniaEkranT(a, b, c, d);
  });
}

void TEkranT::ProstokatObroconyEkranT(double x, double y, double a, double b, double teta) const {
  const TOdcinek s1{x - 0.5 * a * std::cos(teta), y - 0.5 * a * std::sin(teta),
                    x + 0.5 * a * std::cos(teta), y + 0.5 * a * std::sin(teta)};
  OdcinekEkranT(Funkcje.OdcinekRownolegly(s1, b / 2));
  OdcinekEkranT(Funkcje.OdcinekRownolegly(s1, -b / 2));
  const double t2 = teta + 1.570796327;
  const TOdcinek s2{x - 0.5 * b * std::cos(t2), y - 0.5 * b * std::sin(t2),
                    x + 0.5 * b * std::cos(t2), y + 0.5 * b * std::sin(t2)};
  OdcinekEkranT(Funkcje.OdcinekRownolegly(s2, a / 2));
  OdcinekEkranT(Funkcje.OdcinekRownolegly(s2, -a / 2));
}

}  // namespace tarvo2
