/*
 * Draws the edited line, its terrain and the table below them, and holds the view state used for
 * pointing, dragging and zooming. XY chooses between two shared lines, NiweletaXYBiezaca and
 * NiweletaXYROBiezaca. PrzygotujPodglad copies the terrain and calls ObliczZakres, which sets the
 * range, the datum PoziomPP and the label lists; Rysuj then draws from these without changing the
 * view. Chainages and levels pass through PodgladX and PodgladY into sheet units, and EkranX and
 * EkranY turn those into pixels with SrodekX, SrodekY and Zoom. PokazWszystko relies on a current
 * range, so it belongs after ObliczZakres.
 */
#include "tarvo2/profile/podglad_edytora.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/geometry/podglad_profilu.h"
#include "common/fonts/stroke_canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/profile/etykiety.h"
#include "tarvo2/profile/niweleta_obl.h"

namespace tarvo2 {

namespace {

constexpr plat::TColor kTlo = plat::RGB(220, 220, 220);
constexpr plat::TColor kGranat = plat::RGB(0, 0, 128);
constexpr plat::TColor kSzary = plat::RGB(150, 150, 150);
constexpr plat::TColor kCzarny = plat::RGB(0, 0, 0);
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);
constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);
constexpr plat::TColor kBialy = plat::RGB(255, 255, 255);
constexpr double kEtykieta = 0.35;  // label height
constexpr double kPi = std::numbers::pi;

// Cuts towards zero, so -2.7 gives -2. NaN becomes 0 and large values are held within a billion
// either way, because converting a double outside the int32_t range is undefined.
int32_t Trunc(double v) {
  if (!(v == v)) return 0;
  return static_cast<int32_t>(std::clamp(v, -1.0e9, 1.0e9));
}

std::string F122(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 2); }
std::string F152(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 2); }

// True for a real level. A value at or below the limit marks a break in the line, and so has no
// height to draw.
bool Poziom(double rze) { return rze > GranicaPrzerwyXY; }

const NiweletaXYRO& XYRO() { return NiweletaXYROBiezaca; }
// The stored count is clamped before use, so a negative or oversized one cannot drive the loops
// below past MaxPunktowNiwDod.
int32_t IloscXYRO() { return std::clamp(NiweletaXYROBiezaca.Liczba, 0, MaxPunktowNiwDod); }
int32_t IloscXY() { return std::clamp(NiweletaXYBiezaca.Liczba, 0, MaxPunktowNiwDod); }

}  // namespace

// Zoom is thousandths of a sheet unit per pixel, so a smaller Zoom gives a larger picture. With
// Zoom 50 one sheet unit takes 20 pixels; in a box 400 wide, a point one unit right of SrodekX
// lands at 220. Zoom must not be 0.
int32_t TPodgladEdytora::EkranX(double x) const { return Trunc((x - SrodekX) * 1000.0 / Zoom + Szer / 2.0); }
// The sign is turned because sheet heights grow upwards and pixel rows grow downwards.
int32_t TPodgladEdytora::EkranY(double y) const { return Trunc(Wys / 2.0 - (y - SrodekY) * 1000.0 / Zoom); }
// The factor 0.1 turns millimetres into sheet units. At Zoom 10, 0.35 mm gives 3.5 and so 3
// pixels; at Zoom 50 it gives 0, which is why callers raise the result to at least 1.
int32_t TPodgladEdytora::GruboscPiora(double mm) const { return Trunc(1000.0 / Zoom * (mm * 0.1)); }

// Gives the numbers of the first and last whole kilometre and hectometre within a range. For 250
// to 1250 the kilometres run from 1 to 1 and the hectometres from 3 to 12. A range with no mark
// gets a last number below the first, so loops over it do nothing.
ZnakiKilometrow ZnakiNaOdcinku(double pikMin, double pikMax) {
  ZnakiKilometrow z;
  auto pierwszy = [&](double krok) {
    // Taking off 0.001 keeps a mark that lies exactly at the start: 200 gives 1.99999, cut to 1,
    // plus 1 is hectometre 2. Below zero, cutting towards zero already rounds up, so -250 gives
    // -2.
    return pikMin > 0 ? Trunc((pikMin - 0.001) / krok) + 1 : Trunc(pikMin / krok);
  };
  auto ostatni = [&](double krok) {
    // Below zero, cutting moves the number up, so one is taken off: -250 gives -2 and then -3, the
    // last hectometre not beyond the end.
    return pikMax > 0 ? Trunc(pikMax / krok) : Trunc(pikMax / krok) - 1;
  };
  z.PierwszyKm = pierwszy(1000.0);
  z.OstatniKm = ostatni(1000.0);
  z.PierwszyHm = pierwszy(100.0);
  z.OstatniHm = ostatni(100.0);
  return z;
}

// ---- range -------------------------------------------------------------------------------

void TPodgladEdytora::ZakresXY() {
  // A reference, not a copy: the ends and extremes are written back into the shared line, where
  // ObliczZakres and the table read them.
  NiweletaXY& n = NiweletaXYBiezaca;
  const int32_t m = IloscXY();
  if (m == 0) return;
  // The ends come from the last and first points without a search, so the points must be kept in
  // chainage order.
  n.PikKoncowy = n.Punkty[static_cast<size_t>(m - 1)].Pik;
  n.PikPoczatkowy = n.Punkty[0].Pik;
  n.RzednaMin = n.RzednaMax = n.Punkty[0].Rze;
  for (int32_t k = 0; k < m; ++k) {
    const double r = n.Punkty[static_cast<size_t>(k)].Rze;
    if (!Poziom(r)) continue;
    if (r < n.RzednaMin) n.RzednaMin = r;
    if (r > n.RzednaMax) n.RzednaMax = r;
  }
}

// Has to run again after a change of the line, of the terrain copy or of the horizontal scale,
// since the label lists keep sheet positions and not chainages.
void TPodgladEdytora::ObliczZakres() {
  // The limits start reversed, which stands for an empty range until the line or the terrain
  // supplies real ones.
  PikMax = RzeMax = -1e8;
  PikMin = RzeMin = 1e8;
  if (XY) {
    ZakresXY();
    const NiweletaXY& n = NiweletaXYBiezaca;
    if (IloscXY() > 0) {
      PikMax = n.PikKoncowy;
      RzeMax = n.RzednaMax;
      PikMin = n.PikPoczatkowy;
      RzeMin = n.RzednaMin;
    }
  } else if (IloscXYRO() > 0) {
    // Unlike the XY branch, this one takes the limits as they are stored in the line, so they must
    // already be up to date.
    const NiweletaXYRO& n = XYRO();
    PikMax = n.PikKoncowy;
    RzeMax = n.RzednaMax;
    PikMin = n.PikPoczatkowy;
    RzeMin = n.RzednaMin;
  }
  geo::ZakresZTerenem(TerenEdytora, PikMin, PikMax, RzeMin, RzeMax);
  // Puts the datum about 3 sheet units under the lowest level, at a whole metre. With SkalaPion 2
  // and a lowest level of 101.3 that is 99.8, cut to 99.
  PoziomPP = Trunc(RzeMin - 3.0 / SkalaPion);
  // Cutting towards zero would lift a negative datum above the wanted height, so it goes one metre
  // lower: -2.5 gives -2 and then -3.
  if (PoziomPP <= 0) --PoziomPP;
  if (XY) {
    PikStart = PikMin;
    EtykietyRzednych.clear();
    EtykietyOdleglosci.clear();
    EtykietyTerenu.clear();
    const NiweletaXY& n = NiweletaXYBiezaca;
    for (int32_t k = 0; k < IloscXY(); ++k) {
      const auto& p = n.Punkty[static_cast<size_t>(k)];
      // A break point gets no label, as its level is a marker and not a height.
      if (Poziom(p.Rze))
        EtykietyRzednych.push_back({static_cast<float>(PodgladX(p.Pik)),
                                    static_cast<float>(MetryWHektometrze(p.Rze)), 0.0f});
    }
    for (int32_t k = 0; k < IloscXY(); ++k) {
      const auto& p = n.Punkty[static_cast<size_t>(k)];
      if (Poziom(p.Rze))
        EtykietyOdleglosci.push_back({static_cast<float>(PodgladX(p.Pik)),
                                      static_cast<float>(MetryWHektometrze(p.Pik)), 0.0f});
    }
    for (const auto& t : TerenEdytora)
      EtykietyOdleglosci.push_back({static_cast<float>(PodgladX(t.Pik)),
                                    static_cast<float>(MetryWHektometrze(t.Pik)), 0.0f});
    // The table prints these labels turned by 90 degrees, so the text height is the room they need
    // along the chainage axis.
    RozlozEtykiety(EtykietyRzednych, static_cast<float>(kEtykieta));
    RozlozEtykiety(EtykietyOdleglosci, static_cast<float>(kEtykieta));
    return;
  }
  // Set before the label routines are called, so that positions follow the current scale. The
  // function captures this object and may be called only while the object lives.
  PikNaXEdytoraXYRO = [this](double pik) { return static_cast<float>(PodgladX(pik)); };
  EtykietyRzednychXYROEdytora();
  EtykietyTerenuXYRO.clear();
  for (const auto& t : TerenEdytora)
    EtykietyTerenuXYRO.push_back({static_cast<float>(PodgladX(t.Pik)), static_cast<float>(t.Rze), 0.0f});
  RozsunEtykietyTerenuXYRO();
  EtykietyPikietazyXYROEdytora();
}

// Takes a snapshot of the terrain. Later changes of PunktyTerenuN stay out of the preview until
// this is called again; the copy comes first because ObliczZakres reads it for both range and
// labels.
void TPodgladEdytora::PrzygotujPodglad() {
  TerenEdytora.clear();
  for (const auto& t : PunktyTerenuN) TerenEdytora.push_back(t);
  ObliczZakres();
}

void TPodgladEdytora::UstawSkalePoziom(const std::string& tekst) {
  // Kept as sheet units per metre: a denominator of 500 gives 0.2. RysujTabelke divides 100 by it
  // again to print the scale.
  SkalaPoz = 100.0 / Funkcje.TekstNaLiczbeMin(tekst, 500.0f, 1.0f);
  ObliczZakres();
}

void TPodgladEdytora::UstawSkalePion(const std::string& tekst) {
  // A denominator of 50 gives 2 sheet units per metre, so the 3 units left above the datum are
  // worth 1.5 m when ObliczZakres next places it.
  SkalaPion = 100.0 / Funkcje.TekstNaLiczbeMin(tekst, 50.0f, 1.0f);
}

// Fits the sheet from its origin to 2 units beyond the far ends of the data. Without data a blank
// area of 22 by 28.5 units is shown.
void TPodgladEdytora::PokazWszystko() {
  const bool dane = (XY ? IloscXY() : IloscXYRO()) > 0 || !TerenEdytora.empty();
  double x0 = 0.0, y0 = 0.0, x1 = 22.0, y1 = 28.5;
  if (dane) {
    x1 = PodgladX(PikMax) + 2.0;
    y1 = PodgladY(RzeMax) + 2.0;
  }
  // A very small or reversed extent is replaced by 5 units, which keeps Zoom away from 0.
  if (x1 - x0 < 1.0) x1 = x0 + 5.0;
  if (y1 - y0 < 1.0) y1 = y0 + 5.0;
  SrodekX = (x0 + x1) / 2.0;
  SrodekY = (y0 + y1) / 2.0;
  // Five pixels are left spare, and the divisor never drops below 1 even for a box of no size. For
  // 22 units across a box 445 wide this gives 50.
  const float zx = static_cast<float>(std::fabs(x1 - x0) * 1000.0 / std::max(Szer - 5, 1));
  const float zy = static_cast<float>(std::fabs(y1 - y0) * 1000.0 / std::max(Wys - 5, 1));
  // The larger value wins so that both directions fit: with 50 across and 75 down, Zoom is 75 and
  // the width has room to spare.
  Zoom = std::max(zx, zy);
}

void TPodgladEdytora::Powieksz() { Zoom = XY ? Zoom / 0.9 : Zoom * 0.9; }
void TPodgladEdytora::Pomniejsz() { Zoom = XY ? Zoom * 0.9 : Zoom * 1.1; }
// Wheel up lowers Zoom and so magnifies. The two factors are not exact inverses: one step up and
// one down leave 0.99 of the former Zoom.
void TPodgladEdytora::Kolko(bool wGore) { Zoom *= wGore ? 0.9 : 1.1; }

// Remembers the pressed pixel and the centre at that moment. StartY is counted from the bottom of
// the box, unlike the incoming py.
void TPodgladEdytora::StartPrzesuwania(int32_t px, int32_t py) {
  StartX = px;
  StartY = Wys - py;
  ZapisX = SrodekX;
  ZapisY = SrodekY;
  Ciagniecie = true;
}

// Works from the saved centre and not from the last position, so rounding does not add up during a
// drag. At Zoom 50 a move of 10 pixels to the right shifts the centre 0.5 units left, and the
// picture follows the pointer. Does nothing before StartPrzesuwania.
void TPodgladEdytora::Przesuwanie(int32_t px, int32_t py) {
  if (!Ciagniecie) return;
  SrodekX = ZapisX + (StartX - px) * Zoom / 1000.0;
  SrodekY = ZapisY + (py - (Wys - StartY)) * Zoom / 1000.0;
}

// Puts the pair in ascending order in place. A pair closer than 5 pixels becomes 2 pixels wide,
// ending at the smaller value: 100 and 103 turn into 98 and 100. A plain click thus still gives
// Okno a size above zero.
void TPodgladEdytora::UporzadkujPare(int32_t& a, int32_t& b) {
  if (a > b) std::swap(a, b);
  if (b - a < 5) {
    b = a;
    a -= 2;
  }
}

void TPodgladEdytora::Okno(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // Rows are counted from the bottom from here on, so that a larger value means higher on the
  // sheet, as in SrodekY.
  y0 = Wys - y0;
  y1 = Wys - y1;
  UporzadkujPare(x0, x1);
  UporzadkujPare(y0, y1);
  const float w = static_cast<float>((x1 - x0) * Zoom / 1000.0);
  const float h = static_cast<float>((y1 - y0) * Zoom / 1000.0);
  // Size and centre are worked out with the old Zoom, so both must come before it is replaced. In
  // a box 400 wide at Zoom 50, columns 100 to 200 move the centre by -2.5 units and have a width
  // of 5, which asks for a new Zoom of 12.5.
  SrodekX = ((x0 + x1) / 2.0 - Szer / 2.0) * Zoom / 1000.0 + SrodekX;
  SrodekY = ((y0 + y1) / 2.0 - Wys / 2.0) * Zoom / 1000.0 + SrodekY;
  // the rectangle fills the paint box in its tighter direction
  Zoom = std::max(w * 1000.0 / std::max(Szer, 1), h * 1000.0 / std::max(Wys, 1));
  // Written as a negated test so that NaN is caught as well as 0; EkranX and EkranY divide by
  // Zoom.
  if (!(Zoom > 0.0)) Zoom = 1e-3;
}

// ---- pointing ----------------------------------------------------------------------------

int32_t TPodgladEdytora::ZnajdzPunkt(int32_t px, int32_t py) const {
  // Distances are measured on the sheet and not in metres, so both directions count as they look
  // in spite of different scales.
  const double ax = ArkuszX(px), ay = ArkuszY(py);
  double najblizsza = 10000.0;
  int32_t wynik = -1;
  const int32_t n = XY ? IloscXY() : IloscXYRO();
  for (int32_t k = 0; k < n; ++k) {
    double pik = 0.0, rze = 0.0;
    if (XY) {
      pik = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].Pik;
      rze = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].Rze;
    } else {
      pik = XYRO().Wierzcholki[static_cast<size_t>(k)].Pik;
      rze = XYRO().Wierzcholki[static_cast<size_t>(k)].Rze;
    }
    const double d = std::hypot(PodgladX(pik) - ax, PodgladY(rze) - ay);
    // The strict comparison keeps the lower index when two points are equally near.
    if (d < najblizsza) {
      najblizsza = d;
      wynik = k;
    }
  }
  // The reach is one sheet unit, which is 20 pixels at Zoom 50 and grows on the screen as the
  // picture is magnified. -1 means that no point is near enough.
  return najblizsza < 1.0 ? wynik : -1;
}

// Leaves adding, editing and deleting together and forgets the pointed element; with the panel
// flags down, Rysuj no longer marks the panel's point.
void TPodgladEdytora::KoniecWskazywania() {
  Dodawanie = Edycja = Usuwanie = false;
  Wskazany = -1;
  PanelWidoczny = false;
  PanelAktywny = false;
}

void TPodgladEdytora::RzednaXY(WynikRzednej& w, double pik) {
  // The result is first filled in as a break, so a chainage that matches no segment returns with
  // Poprawna false and no stale level.
  w.Pik = pik;
  w.Poprawna = false;
  w.Rzedna = PrzerwaXY;
  const NiweletaXY& n = NiweletaXYBiezaca;
  for (int32_t k = 0; k + 1 < IloscXY(); ++k) {
    const auto& a = n.Punkty[static_cast<size_t>(k)];
    const auto& b = n.Punkty[static_cast<size_t>(k + 1)];
    // A segment includes its start but not its end: with points at 0, 100 and 200, chainage 100
    // belongs to the second one. Two points with the same chainage match nothing, so the
    // interpolation never gets a zero length.
    if (a.Pik <= pik && pik < b.Pik) {
      if (Poziom(a.Rze) && Poziom(b.Rze)) {
        w.Poprawna = true;
        w.Rzedna = Funkcje.Interpolacja(a.Pik, a.Rze, b.Pik, b.Rze, pik);
      }
      // The search ends here even when the segment touches a break; the result then stays invalid.
      return;
    }
  }
}

// ---- drawing primitives ---------------------------------------------------------------------

void TPodgladEdytora::Linia(plat::Canvas& c, plat::TColor kolor, double x1, double y1, double x2,
                            double y2, double grubosc) const {
  c.pen.color = kolor;
  // GruboscPiora gives 0 for thin lines at a large Zoom, hence the lower limit of one pixel.
  c.pen.width = std::max(GruboscPiora(grubosc), 1);
  c.pen.style = plat::PenStyle::Solid;
  c.MoveTo(EkranX(x1), EkranY(y1));
  c.LineTo(EkranX(x2), EkranY(y2));
}

void TPodgladEdytora::PiszTekst(plat::Canvas& c, const std::string& tekst, plat::TColor kolor,
                                double x, double y, double h, double w, double katStopnie,
                                double grubosc) const {
  const int32_t px = EkranX(x), py = EkranY(y);
  // Skips text whose starting point is outside the box to the left or right. The height is not
  // tested.
  if (px < -10 || px > Szer + 1) return;
  if (!Litery) {
    // Without a stroke font the canvas writes the text itself, and the given size, angle and
    // thickness have no effect.
    c.font.color = kolor;
    c.brush.style = plat::BrushStyle::Clear;
    c.TextOut(px, py, tekst);
    return;
  }
  c.pen.color = kolor;
  c.pen.width = std::max(GruboscPiora(grubosc), 1);
  const fonts::UlozenieTekstu u = fonts::UlozenieWysokosc(x, y, h, w, katStopnie * kPi / 180.0);
  // The strokes are laid out in sheet units and each point is converted to pixels afterwards, so
  // lettering scales with Zoom like the drawing.
  fonts::RysujTekst(c, *Litery, tekst, u, [this](double sx, double sy) {
    return plat::Point{EkranX(sx), EkranY(sy)};
  });
  c.pen.width = 1;
}

void TPodgladEdytora::RysujLuk(plat::Canvas& c, const ElementNiwelety& e, plat::TColor kolor,
                               double grubosc) const {
  const double a1 = e.AzymutPLK;
  // The plain difference can run the long way round: from 6.0 to 0.2 it is -5.8, which the loops
  // below turn into about 0.48.
  double d = static_cast<double>(e.AzymutKLK) - a1;
  // the curve of a vertex is always the shorter arc between its two ends
  while (d > kPi) d -= 2.0 * kPi;
  while (d < -kPi) d += 2.0 * kPi;
  const double R = e.R;
  // Angles are measured from the vertical, so sine goes with chainage and cosine with level.
  // Points are found in metres and only then put on the sheet, which shows the circle flattened or
  // stretched when the two scales differ.
  double px = PodgladX(e.PikSrodka + R * std::sin(a1)), py = PodgladY(e.RzednaSrodka + R * std::cos(a1));
  for (int32_t k = 1; k <= 20; ++k) {
    const double a = a1 + d * k / 20.0;
    const double x = PodgladX(e.PikSrodka + R * std::sin(a)), y = PodgladY(e.RzednaSrodka + R * std::cos(a));
    Linia(c, kolor, px, py, x, y, grubosc);
    px = x;
    py = y;
  }
}

void TPodgladEdytora::RysujZnacznikRzednej(plat::Canvas& c, double x, double y, plat::TColor kolor,
                                           double grubosc) const {
  // A small triangle, 0.14 units wide and high, standing with its tip on the marked point.
  const double s = 0.4 * kEtykieta;
  Linia(c, kolor, x, y, x - s / 2, y + s, grubosc);
  Linia(c, kolor, x - s / 2, y + s, x + s / 2, y + s, grubosc);
  Linia(c, kolor, x + s / 2, y + s, x, y, grubosc);
}

// e must point to at least n elements in a row. Draws the lines joining the vertices and the
// uprights from the datum to each vertex, to the ends of its curve and to the curve's highest or
// lowest point.
void TPodgladEdytora::RysujPionowe(plat::Canvas& c, const ElementNiwelety* e, int32_t n) const {
  const double y0 = PodgladY(PoziomPP);
  for (int32_t k = 0; k < n; ++k) {
    if (k > 0)
      Linia(c, kSzary, PodgladX(e[k - 1].Pik), PodgladY(e[k - 1].Rzedna), PodgladX(e[k].Pik),
            PodgladY(e[k].Rzedna), 0.1);
    Linia(c, kSzary, PodgladX(e[k].Pik), y0, PodgladX(e[k].Pik), PodgladY(e[k].Rzedna), 0.1);
    if (e[k].JestLuk && e[k].R > 0) {
      Linia(c, kSzary, PodgladX(e[k].PikPLK), y0, PodgladX(e[k].PikPLK), PodgladY(e[k].RzednaPLK), 0.1);
      Linia(c, kSzary, PodgladX(e[k].PikKLK), y0, PodgladX(e[k].PikKLK), PodgladY(e[k].RzednaKLK), 0.1);
      if (e[k].Ekstremum) {
        // The extreme lies straight above or below the centre, one radius away. For a sag with its
        // centre at 1100 and a radius of 1000 it is at 100.
        const double r = e[k].Wklesly ? e[k].RzednaSrodka - e[k].R : e[k].RzednaSrodka + e[k].R;
        Linia(c, kSzary, PodgladX(e[k].PikSrodka), y0, PodgladX(e[k].PikSrodka), PodgladY(r), 0.1);
      }
    }
  }
}

void TPodgladEdytora::RysujLinieElementow(plat::Canvas& c, const ElementNiwelety* e, int32_t n,
                                          plat::TColor kolor, double gr, bool opisy, bool spadki,
                                          bool rzedne) const {
  if (n < 2) return;
  for (int32_t k = 1; k < n; ++k) {
    // A straight runs from the end of the previous curve to the start of this one, with no look at
    // JestLuk. A vertex without a curve must therefore carry its own position in these fields for
    // the line to pass through it.
    const double xa = PodgladX(e[k - 1].PikKLK), ya = PodgladY(e[k - 1].RzednaKLK);
    const double xb = PodgladX(e[k].PikPLK), yb = PodgladY(e[k].RzednaPLK);
    Linia(c, kolor, xa, ya, xb, yb, gr);
    if (spadki) {
      // The angle is taken on the sheet so that the text lies along the drawn line. At 1:500 and
      // 1:50 a slope of 1 % rises 2 units over 20 and is written at 5.7 degrees, not 0.6.
      const double kat = std::atan2(yb - ya, xb - xa) * 180.0 / kPi;
      PiszTekst(c, txt::FormatFloat("#####0.00#", e[k].Spadek) + " %", kolor, (xa + xb) / 2,
                (ya + yb) / 2, kEtykieta, 0.2, kat, gr);
    }
  }
  // The first and last elements are left out, since a curve needs a straight on both sides.
  for (int32_t k = 1; k + 1 < n; ++k) {
    const ElementNiwelety& l = e[k];
    if (!(l.JestLuk && l.R > 0)) continue;
    RysujLuk(c, l, kolor, gr);
    if (opisy)
      PiszTekst(c, "<" + F152(l.Rzedna) + ">", kolor, PodgladX(l.Pik),
                PodgladY(l.Rzedna) + (l.Wklesly ? -0.6 : 0.3), kEtykieta, 0.2, 0, 0.2);
    if (rzedne) {
      auto opisz = [&](double pik, double rze) {
        const double x = PodgladX(pik), y = PodgladY(rze);
        PiszTekst(c, txt::FormatFloat("###########0.00", rze), kolor, x + 0.1, y, kEtykieta, 0.2, 0, gr);
        RysujZnacznikRzednej(c, x, y, kolor, gr);
      };
      opisz(l.PikPLK, l.RzednaPLK);
      opisz(l.PikKLK, l.RzednaKLK);
      if (l.Ekstremum) opisz(l.PikSrodka, l.Wypukly ? l.RzednaSrodka + l.R : l.RzednaSrodka - l.R);
    }
  }
}

void TPodgladEdytora::RysujNiweleteXY(plat::Canvas& c) const {
  const NiweletaXY& n = NiweletaXYBiezaca;
  const int32_t m = IloscXY();
  const double gr = n.Grubosc;
  const double y0 = PodgladY(PoziomPP);
  auto P = [&](int32_t k) -> const PunktNiweletyXY& { return n.Punkty[static_cast<size_t>(k)]; };
  for (int32_t k = 0; k + 1 < m; ++k) {
    // A break at either end leaves the segment out, which is how gaps appear in the line.
    if (!Poziom(P(k).Rze) || !Poziom(P(k + 1).Rze)) continue;
    const double xa = PodgladX(P(k).Pik), ya = PodgladY(P(k).Rze);
    const double xb = PodgladX(P(k + 1).Pik), yb = PodgladY(P(k + 1).Rze);
    Linia(c, n.Kolor, xa, ya, xb, yb, gr);
  }
  for (int32_t k = 0; k < m; ++k)
    if (Poziom(P(k).Rze))
      Linia(c, kSzary, PodgladX(P(k).Pik), PodgladY(P(k).Rze), PodgladX(P(k).Pik), y0, gr);
  if (n.PiszSpadki) {
    for (int32_t k = 0; k + 1 < m; ++k) {
      if (!Poziom(P(k).Rze) || !Poziom(P(k + 1).Rze)) continue;
      const double g = Funkcje.SpadekProcent(static_cast<float>(P(k).Pik), static_cast<float>(P(k).Rze),
                                             static_cast<float>(P(k + 1).Pik),
                                             static_cast<float>(P(k + 1).Rze));
      const double xa = PodgladX(P(k).Pik), ya = PodgladY(P(k).Rze);
      const double xb = PodgladX(P(k + 1).Pik), yb = PodgladY(P(k + 1).Rze);
      const double kat = std::atan2(yb - ya, xb - xa) * 180.0 / kPi;
      PiszTekst(c, txt::FormatFloat("#####0.00#", g) + " %", n.Kolor,
                PodgladX((P(k).Pik + P(k + 1).Pik) / 2), PodgladY((P(k).Rze + P(k + 1).Rze) / 2),
                kEtykieta, 0.2, kat, gr);
    }
  }
  if (n.PiszRzedne) {
    for (int32_t k = 0; k < m; ++k) {
      if (!Poziom(P(k).Rze)) continue;
      const double x = PodgladX(P(k).Pik), y = PodgladY(P(k).Rze);
      PiszTekst(c, txt::FormatFloat("###########0.00", P(k).Rze), n.Kolor, x + 0.1, y, kEtykieta,
                0.2, 0, gr);
      RysujZnacznikRzednej(c, x, y, n.Kolor, gr);
    }
  }
}

void TPodgladEdytora::RysujElement(plat::Canvas& c, int32_t k, double t, double h) const {
  const NiweletaXYRO& n = XYRO();
  // k must be at least 1, as the straight is measured from the element before it. t is the top of
  // the table row and h its height.
  const ElementNiwelety& e = n.Elementy[static_cast<size_t>(k)];
  const ElementNiwelety& p = n.Elementy[static_cast<size_t>(k - 1)];
  const double a = PodgladX(p.PikKLK), s = PodgladX(e.PikPLK), ee = PodgladX(e.PikKLK);
  const double m = (s + ee) / 2;
  const bool rosnie = e.Spadek > 0;
  // A symbol and not a true slope: it crosses the row between 0.2 and 0.8 of its height, upwards
  // for a positive slope and downwards otherwise.
  Linia(c, n.Kolor, a, rosnie ? t - 0.8 * h : t - 0.2 * h, s, rosnie ? t - 0.2 * h : t - 0.8 * h, n.Grubosc);
  const double d = s - a;
  double k1 = 0.75, k2 = 0.1, w = 0.15;
  // Offsets and letter width depend on how long the straight is on the sheet, so that the two
  // texts keep inside a short one.
  if (d > 3) {
    k1 = 1.5;
    k2 = 0.5;
    w = 0.2;
  } else if (d > 1.5) {
    k1 = 1.0;
    w = 0.2;
  }
  // The length is a difference of chainages, so it is horizontal and leaves out the curves at both
  // ends.
  const std::string L = "L=" + F122(e.PikPLK - p.PikKLK);
  const std::string I = "i=" + txt::FormatFloat("###0.000", e.Spadek) + "%";
  // The texts go into the two corners that the sloping line leaves free: for a rising line the
  // length at the lower right and the slope at the upper left, for a falling one the other way
  // round.
  if (rosnie) {
    PiszTekst(c, L, kCzarny, s - k1, t - 0.98 * h, kEtykieta, w, 0, 0.2);
    PiszTekst(c, I, kCzarny, a + k2, t - 0.45 * h, kEtykieta, w, 0, 0.2);
  } else {
    PiszTekst(c, I, kCzarny, s - k1, t - 0.45 * h, kEtykieta, w, 0, 0.2);
    PiszTekst(c, L, kCzarny, a + k2, t - 0.98 * h, kEtykieta, w, 0, 0.2);
  }
  if (!(e.JestLuk && e.R > 0)) return;
  Linia(c, kCzarny, s, t, s, t - h, 0.18);
  Linia(c, kCzarny, ee, t, ee, t - h, 0.18);
  const bool szeroki = ee - s > 1.5;
  const double wl = szeroki ? 0.2 : 0.15;
  const double xs[3] = {szeroki ? m - 0.5 : m - 0.4, szeroki ? m - 0.4 : m - 0.35, szeroki ? m - 0.35 : m - 0.3};
  const double ys[3] = {e.Wypukly ? t - 0.4 * h : t - 0.3 * h, e.Wypukly ? t - 0.7 * h : t - 0.6 * h,
                        e.Wypukly ? t - h : t - 0.9 * h};
  const std::string opisy[3] = {"R=" + F122(e.R), "T=" + F122(e.T), "B=" + F122(e.B)};
  for (int32_t j = 0; j < 3; ++j) PiszTekst(c, opisy[j], kCzarny, xs[j], ys[j], kEtykieta, wl, 0, 0.2);
  const double baza = e.Wypukly ? t - 0.3 * h : t - 0.7 * h;
  const double amp = e.Wypukly ? 0.25 * h : -0.25 * h;
  // The curve symbol is half a sine wave over the middle 90 % of the curve's width, drawn in ten
  // chords; it bulges upwards for a crest and downwards for a sag.
  double px = s + 0.05 * (ee - s), py = baza;
  for (int32_t j = 1; j <= 10; ++j) {
    const double x = s + 0.05 * (ee - s) + 0.9 * (ee - s) * j / 10.0;
    const double y = baza + amp * std::sin(j * kPi / 10.0);
    Linia(c, n.Kolor, px, py, x, y, n.Grubosc);
    px = x;
    py = y;
  }
}

void TPodgladEdytora::RysujHektometry(plat::Canvas& c, double y, double pikMin, double pikMax) const {
  const ZnakiKilometrow z = ZnakiNaOdcinku(pikMin, pikMax);
  // Draws a circle centred 0.5 units under y, white first and then with one half filled black: the
  // left half for kilometres, the right for hectometres.
  auto kolo = [&](double x, double r, bool lewa) {
    const int32_t x1 = EkranX(x - r), y1 = EkranY(y - 0.5 + r), x2 = EkranX(x + r), y2 = EkranY(y - 0.5 - r);
    const int32_t cx = EkranX(x);
    c.pen.color = kCzarny;
    c.pen.width = 1;
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = kBialy;
    c.Ellipse(x1, y1, x2, y2);
    c.brush.color = kCzarny;
    // counter-clockwise from the top through the left half, or from the bottom through the right
    if (lewa) c.Pie(x1, y1, x2, y2, cx, y1, cx, y2);
    else c.Pie(x1, y1, x2, y2, cx, y2, cx, y1);
    c.brush.style = plat::BrushStyle::Clear;
  };
  for (int32_t k = z.PierwszyKm; k <= z.OstatniKm; ++k) {
    const double x = PodgladX(1000.0 * k);
    kolo(x, 0.3, true);
    PiszTekst(c, std::to_string(k), kCzarny, x - 1.0, y - 0.8, 0.6, 0.5, 0, 0.1);
  }
  for (int32_t h = z.PierwszyHm; h <= z.OstatniHm; ++h) {
    const double x = PodgladX(100.0 * h);
    kolo(x, 0.15, false);
    Linia(c, kCzarny, x, y - 0.5, x, y, 0.15);
    // Only the last digit is written for a hectometre: 12 becomes 2 and 10 becomes 0. Negative
    // numbers stay whole.
    int32_t nr = h;
    while (nr > 9) nr -= 10;
    PiszTekst(c, std::to_string(nr), kCzarny, x + 0.5, y - 0.8, 0.35, 0.2, 0, 0.1);
  }
}

void TPodgladEdytora::RysujTabelke(plat::Canvas& c) const {
  c.brush.style = plat::BrushStyle::Clear;
  const double y0 = MargD;
  const double xL = PodgladX(PikMin) - 0.5, xR = PodgladX(PikMax) + 0.5, xH = xL - 4.0;
  // PoziomPP is a whole number, so the decimals can be added as plain text.
  PiszTekst(c, "P.P.  =  " + std::to_string(PoziomPP) + txt::DecimalSeparator() + "00", kCzarny,
            xH + 0.5, y0 + 0.15, 0.45, 0.3, 0, 0.1);
  PiszTekst(c, "Skala pozioma  1:" + txt::FormatFloat("########0", 100.0 / SkalaPoz), kCzarny,
            xH + 0.5, y0 + 2.15, 0.45, 0.3, 0, 0.1);
  PiszTekst(c, "Skala pionowa  1:" + txt::FormatFloat("########0", 100.0 / SkalaPion), kCzarny,
            xH + 0.5, y0 + 3.15, 0.45, 0.3, 0, 0.1);
  Linia(c, kCzarny, xL, y0, xR, y0, 0.1);
  Linia(c, kCzarny, xH, y0, xL, y0, 0.1);
  struct Pas {
    const char* nazwa;
    double h;
    int32_t rodzaj;  // 0 levels, 1 terrain, 2 elements, 3 distances
  };
  // The rows are listed from top to bottom; only the XYRO line has a row of elements.
  std::vector<Pas> pasy = {{"RZĘDNE NIWELETY", 1.0, 0}, {"RZĘDNE TEREN", 1.0, 1}};
  if (!XY) pasy.push_back({"ELEMENTY NIWELETY", 1.3, 2});
  pasy.push_back({"ODLEGŁOŚCI", 1.0, 3});
  double gora = y0;
  auto etykiety = [&](const auto& lista, double dol) {
    for (const auto& e : lista) {
      // The text stands at the spread position Pozycja while the tick below marks the true place
      // e.x, so crowded labels can move apart without losing their point.
      PiszTekst(c, F122(e.Wartosc), kCzarny, e.Pozycja, dol + 0.15, kEtykieta, 0.2, 90, 0.1);
      Linia(c, kCzarny, e.x, gora, e.x, gora - 0.1, 0.1);
    }
  };
  for (const Pas& p : pasy) {
    const double dol = gora - p.h;
    Linia(c, kCzarny, xL, dol, xR, dol, 0.1);
    Linia(c, kCzarny, xH, dol, xL, dol, 0.1);
    Linia(c, kCzarny, xL, gora, xL, dol, 0.1);
    Linia(c, kCzarny, xR, gora, xR, dol, 0.1);
    Linia(c, kCzarny, xH, gora, xH, dol, 0.1);
    PiszTekst(c, p.nazwa, kCzarny, xH + 0.2, dol + 0.15, 0.45, 0.3, 0, 0.1);
    switch (p.rodzaj) {
      case 0:
        if (XY) etykiety(EtykietyRzednych, dol);
        else etykiety(EtykietyRzednychXYRO, dol);
        break;
      case 1:
        if (XY) etykiety(EtykietyTerenu, dol);
        else etykiety(EtykietyTerenuXYRO, dol);
        break;
      case 2:
        // Elements are used only for a line marked correct, and at least two are needed because
        // RysujElement looks back at the previous one.
        if (XYRO().Poprawna && IloscXYRO() > 1) {
          Linia(c, kCzarny, PodgladX(XYRO().Elementy[0].Pik), gora, PodgladX(XYRO().Elementy[0].Pik),
                dol, 0.1);
          for (int32_t k = 1; k < IloscXYRO(); ++k) RysujElement(c, k, gora, p.h);
        }
        break;
      default:
        if (XY) etykiety(EtykietyOdleglosci, dol);
        else etykiety(EtykietyPikietazyXYRO, dol);
    }
    // The bottom of this row is the top of the next. After the loop it is the bottom of the table,
    // where the kilometre marks go.
    gora = dol;
  }
  if (XY) RysujHektometry(c, gora, NiweletaXYBiezaca.PikPoczatkowy, NiweletaXYBiezaca.PikKoncowy);
  else RysujHektometry(c, gora, PikMin, PikMax);
}

void TPodgladEdytora::RysujKomunikaty(plat::Canvas& c) const {
  const auto& lista = XY ? KomunikatyXY : KomunikatyXYRO;
  c.font.height = -12;
  c.font.color = kCzerwony;
  for (size_t i = 0; i < lista.size(); ++i) {
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = kTlo;
    c.TextOut(10, static_cast<int32_t>(15 * (i + 1)), std::to_string(i + 1) + "  " + lista[i].Tekst);
    // A chainage of -9999 or less means that the message has no place on the line; it then appears
    // in the list alone. Otherwise its list number is repeated at the spot.
    if (lista[i].Pik > -9999.0f) {
      c.brush.color = plat::RGB(150, 100, 100);
      c.TextOut(PikNaEkranX(lista[i].Pik), RzednaNaEkranY(lista[i].Rze), " " + std::to_string(i + 1) + ". ");
    }
  }
  c.brush.style = plat::BrushStyle::Clear;
}

void TPodgladEdytora::RysujPunktPanelu(plat::Canvas& c) const {
  const double x = PodgladX(PanelPik), y = PodgladY(PanelRze);
  const int32_t px = EkranX(x), py = EkranY(y);
  // While adding, the cross is sized in sheet units and scales with Zoom; otherwise the frame
  // around the point stays 10 pixels wide.
  if (Dodawanie) {
    Linia(c, kCzerwony, x - 2, y, x + 2, y, 0.2);
    Linia(c, kCzerwony, x, y - 2, x, y + 2, 0.2);
  } else {
    c.pen.color = kCzerwony;
    c.pen.width = 2;
    c.brush.style = plat::BrushStyle::Clear;
    c.Rectangle(px - 5, py - 5, px + 5, py + 5);
  }
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = kZolty;
  c.font.color = kCzarny;
  c.TextOut(px + 20, py - 40, "Pik. = " + Funkcje.LiczbaNaTekst(PanelPik));
  c.TextOut(px + 20, py - 25, "Rze. = " + Funkcje.LiczbaNaTekst(PanelRze));
  if (!XY) c.TextOut(px + 20, py - 10, "R. = " + Funkcje.LiczbaNaTekst(PanelR));
  c.brush.style = plat::BrushStyle::Clear;
}

// Later drawing covers earlier, so the order matters: background, main line as a backdrop,
// terrain, edited line with table and messages, and the panel's point on top.
void TPodgladEdytora::Rysuj(plat::Canvas& c) const {
  c.pen.color = kCzarny;
  c.pen.width = 1;
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = kTlo;
  c.Rectangle(0, 0, Szer, Wys);
  c.brush.style = plat::BrushStyle::Clear;
  const int32_t ng = static_cast<int32_t>(ElementyNiwelety.size());
  if (RysujGNiw && wlNiw.Poprawna && ng > 1) {
    RysujPionowe(c, ElementyNiwelety.data(), ng);
    RysujLinieElementow(c, ElementyNiwelety.data(), ng, kGranat, 0.1, true, false, false);
  }
  // Kept as a local function because the two kinds of line draw the terrain at different stages.
  auto teren = [&] {
    if (!RysujTeren) return;
    const double y0 = PodgladY(PoziomPP);
    for (size_t k = 0; k < TerenEdytora.size(); ++k) {
      const auto& t = TerenEdytora[k];
      if (k > 0)
        Linia(c, kCzarny, PodgladX(TerenEdytora[k - 1].Pik), PodgladY(TerenEdytora[k - 1].Rze),
              PodgladX(t.Pik), PodgladY(t.Rze), 0.1);
      Linia(c, kSzary, PodgladX(t.Pik), y0, PodgladX(t.Pik), PodgladY(t.Rze), 0.1);
    }
  };
  if (XY) {
    teren();
    if (IloscXY() > 1 || !TerenEdytora.empty()) {
      RysujNiweleteXY(c);
      RysujTabelke(c);
    }
    RysujKomunikaty(c);
  } else {
    const NiweletaXYRO& n = XYRO();
    const int32_t m = IloscXYRO();
    if (m >= 1 || !EtykietyTerenuXYRO.empty()) {
      // Computed elements are trusted only when the line is marked correct. Otherwise the raw
      // vertices are joined by grey lines, so the designer still sees what was entered beside the
      // messages.
      if (n.Poprawna) {
        RysujPionowe(c, n.Elementy.data(), m);
      } else {
        for (int32_t k = 0; k < m; ++k) {
          const auto& p = n.Wierzcholki[static_cast<size_t>(k)];
          if (k > 0) {
            const auto& q = n.Wierzcholki[static_cast<size_t>(k - 1)];
            Linia(c, kSzary, PodgladX(q.Pik), PodgladY(q.Rze), PodgladX(p.Pik), PodgladY(p.Rze), 0.1);
          }
          Linia(c, kSzary, PodgladX(p.Pik), PodgladY(PoziomPP), PodgladX(p.Pik), PodgladY(p.Rze), 0.1);
        }
      }
      teren();
      if (n.Poprawna)
        RysujLinieElementow(c, n.Elementy.data(), m, n.Kolor, n.Grubosc, true, n.PiszSpadki, n.PiszRzedne);
      RysujKomunikaty(c);
      RysujTabelke(c);
    } else {
      // With nothing to draw, the messages are still shown but the table is left out.
      RysujKomunikaty(c);
    }
  }
  if (PanelWidoczny && PanelAktywny) RysujPunktPanelu(c);
}

}  // namespace tarvo2
