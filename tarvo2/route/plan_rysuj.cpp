/*
 * Redraws the route plan on the current canvas, or into the open DXF file while WyjscieDXF_T is
 * set, and finds the route vertex or element nearest to a given pixel. PrzerysujPlan recomputes a
 * stale route, then runs the hooks of WarstwyPlanu and the local geometry layers in a fixed order.
 * The geometry layers set the pen together with the global DXF layer and colour before calling the
 * line, arc and clothoid primitives. The element pick takes its candidates from a grid index and
 * reads the answer's chainages from ZalomyTrasy. Canvas, sizes, output flag and route data are
 * globals, so redraws and exports must run one after another.
 */
#include "tarvo2/route/plan_rysuj.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/alignment/klotoida.h"
#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/route/indeks_elementow.h"
#include "tarvo2/route/plan_ekran.h"

namespace tarvo2 {

// Default-built, so the hooks stay empty until other units assign them; a redraw before that
// simply skips their layers.
TWarstwyPlanu WarstwyPlanu;

namespace {

constexpr double kPi = 3.141592654;
constexpr double kDwaPi = 6.283185308;
// One degree in radians: both the step of an arc polyline and the remainder at which it stops
// stepping.
constexpr double kStopien = 3.141592654 / 180.0;

// Indexes of the plan layer names and of their colour slots.
enum NazwaTT {
  // These values index NazwyWarstwyDXF_TT.Nazwy directly and must match the order of that table; 6
  // is left out because no layer drawn here takes it.
  nKrawezniki = 0, nStyczne = 1, nOsProste = 2, nOsKlotoidy = 3, nOsLuki = 4, nSkarpy = 5,
  nGranicaRobot = 7
};
enum SlotTT {
  // These values index Kolory, so the table needs at least 21 entries (sPodklad is 20). Inserting
  // a slot in the middle shifts the ones after it.
  sKrawezniki = 0, sStyczne, sOsProste, sOsKlotoidy, sOsLuki, sSkarpy, sSiatka, sGranicaRobot,
  sSpadNiw, sRzeNiw, sRzeTerPP, sRzeProjPP, sSchemPP, sSpadki, sSpadkiOpis, sOpisHekto,
  sOpisLukiKlotki, sOpisWierzcholki, sOpisPik, sOpisSpadkiLukiNiwelety, sPodklad
};

// The null test lets layers be run with no canvas installed.
void Pioro(plat::TColor kolor) {
  if (PlotnoT) PlotnoT->pen.color = kolor;
}

// Calling an empty std::function throws bad_function_call, so an unassigned hook has to be tested
// first.
void Wywolaj(const std::function<void()>& f) {
  if (f) f();
}

// Local clothoid point at length l: the shared series (terms added while they count, so the
// clothoids of sharp bends are drawn on the curve).
void PunktKlotoidyLokalny(double l, double A, bool odwr, double& x, double& y) {
  tras::SzeregKlotoidy(A, l, odwr ? 3 : 4, x, y);
  if (odwr) y = -y;
}

// Draws a clothoid as n chords from its zero-curvature end (x0, y0) to the length at which the
// radius has come down to R. The four public clothoid functions differ only in the mirror flag and
// the shift they pass in. With n <= 0 or R = 0 nothing is drawn, which also keeps the divisions
// below from a zero divisor in n and R.
void KlotoidaChordy(int32_t n, bool naEkran, double x0, double y0, double kierunek, double R,
                    double A, bool odwr, double dx, double dy) {
  if (n <= 0 || R == 0.0) return;
  // From the clothoid relation A * A = R * L: A = 100 and R = 200 give L = 50, so n = 50 makes
  // steps of 1 m along the curve.
  const double L = A * A / R;
  double px = x0, py = y0;
  for (int32_t k = 1; k <= n; ++k) {
    const double l = k * L / n;
    double xl, yl;
    PunktKlotoidyLokalny(l, A, odwr, xl, yl);
    TPunktXY p = PunktLokalnyNaGlobalnyT(x0, y0, xl, yl, kierunek);
    // The shift grows in proportion to the length: nothing at the start, half of (dx, dy) at k =
    // 25 of 50, all of it at l = L. The curve therefore leaves its start point unmoved and meets
    // the shifted end. Calls for the axis pass 0, 0.
    p.x += l / L * dx;
    p.y += l / L * dy;
    if (naEkran)
      EkranT.LiniaEkranT(px, py, p.x, p.y);
    else
      EkranT.RysujLinieT(px, py, p.x, p.y);
    px = p.x;
    py = p.y;
  }
}

// Polyline of an arc by azimuths, one degree a step, on the bitmap or the paint box.
void LukPolilinia(bool naEkran, double cx, double cy, double r, double od, double do_,
                  bool rosnaco) {
  plat::Canvas* p = naEkran ? PlotnoEkranuT : PlotnoT;
  if (!p) return;
  // Angles are azimuths, clockwise from the y axis, hence sin for x and cos for y: t = 0 gives
  // (cx, cy + r).
  auto punkt = [&](double t) {
    return plat::Point{EkranT.EkranXT(cx + r * std::sin(t)), EkranT.EkranYT(cy + r * std::cos(t))};
  };
  plat::Point a = punkt(od);
  p->MoveTo(a.x, a.y);
  double t = od;
  // The step count is bounded by the angle span (a bad angle cannot loop for ever).
  for (int32_t i = 0; i < 100000; ++i) {
    const double nast = rosnaco ? t + kStopien : t - kStopien;
    // This is the angle left after the step. Stepping ends once it is one degree or less, so the
    // closing chord covers up to two degrees and no sliver is left: a span of 10.5 degrees gets
    // points at 1 to 9, then one chord from 9 to 10.5. A span running against `rosnaco` has a
    // negative rest and becomes a single chord; the negated test also stops on NaN.
    const double reszta = rosnaco ? do_ - nast : nast - do_;
    if (!(reszta > kStopien)) break;
    t = nast;
    plat::Point b = punkt(t);
    p->LineTo(b.x, b.y);
  }
  // The end point is computed from do_ itself and not from the summed steps, so the polyline ends
  // exactly at the given angle.
  plat::Point k = punkt(do_);
  p->LineTo(k.x, k.y);
}

void RysujLukZalomu(const TLukZalomu& l) {
  if (l.ZakretWPrawo)
    RysujLukPrawyT(false, l.Srodek.x, l.Srodek.y, l.R, l.KatPoczatku, l.KatKonca);
  else
    RysujLukLewyT(false, l.Srodek.x, l.Srodek.y, l.R, l.KatPoczatku, l.KatKonca);
}

// Number of vertices that may be indexed: the smaller of the declared count and the real vector
// size, so the loops cannot run past ZalomyTrasy when the two disagree.
int32_t Liczba() {
  const int32_t n = DaneUstawieniaTrasy.LiczbaZalomow;
  return n < static_cast<int32_t>(ZalomyTrasy.size()) ? n : static_cast<int32_t>(ZalomyTrasy.size());
}

}  // namespace

// Sets the globals WarstwaDXF and KolorDXF, which stay in force until the next call, so it has to
// come before the drawing of a layer. The indexes are not range-checked; only a negative slot is
// special and selects `kolor`.
void UstawWarstweT(int32_t nazwa, int32_t slot, int32_t kolor) {
  WarstwaDXF = NazwyWarstwyDXF_TT.Prefiks + NazwyWarstwyDXF_TT.Nazwy[static_cast<size_t>(nazwa)];
  KolorDXF = slot >= 0 ? NazwyWarstwyDXF_TT.Kolory[static_cast<size_t>(slot)] : kolor;
}

// Must run before an export, since UstawWarstweT reads the slots filled here. The slope slot is
// not among them: RysujSkarpy converts its colour itself and passes slot -1.
void UstawKoloryDXF_TT() {
  auto& k = NazwyWarstwyDXF_TT.Kolory;
  k[sKrawezniki] = KolorRGBNaACI(kTrasa.kKraw);
  k[sStyczne] = KolorRGBNaACI(kTrasa.kStyczne);
  k[sOsProste] = KolorRGBNaACI(kTrasa.kProste);
  k[sOsKlotoidy] = KolorRGBNaACI(kTrasa.kKlotki);
  k[sOsLuki] = KolorRGBNaACI(kTrasa.kLuki);
  // The grid has a fixed colour index, unlike the slots converted from plan colours.
  k[sSiatka] = 253;
  k[sGranicaRobot] = KolorRGBNaACI(kTrasa.kGrRobot);
  k[sSpadNiw] = KolorRGBNaACI(kTrasa.kOpisNiwPlan);
  k[sRzeNiw] = KolorRGBNaACI(kTrasa.kRzeNiw);
  k[sRzeTerPP] = KolorRGBNaACI(kTrasa.kRzePPTer);
  k[sRzeProjPP] = KolorRGBNaACI(kTrasa.kRzePProj);
  k[sSchemPP] = KolorRGBNaACI(kTrasa.kSchemPP);
  k[sSpadki] = KolorRGBNaACI(kTrasa.kSpRampy);
  k[sSpadkiOpis] = KolorRGBNaACI(kTrasa.kPikRampy);
  k[sOpisHekto] = KolorRGBNaACI(kTrasa.kMetraz);
  k[sOpisLukiKlotki] = KolorRGBNaACI(kTrasa.kWspLuki);
  k[sOpisWierzcholki] = KolorRGBNaACI(kTrasa.kWspZalam);
  k[sOpisPik] = KolorRGBNaACI(kTrasa.kPik);
  k[sPodklad] = KolorRGBNaACI(kTrasa.kPodklad);
}

// ---- curve primitives --------------------------------------------------------------------

TPunktXY PunktLokalnyNaGlobalnyT(double x0, double y0, double xl, double yl, double kierunek) {
  // Works in polar form: the local point (3, 4) has d = 5 and is placed 5 away from the origin, at
  // the direction `kierunek` turned by atan(4/3).
  const double d = std::sqrt(xl * xl + yl * yl);
  // atan cannot tell opposite quadrants apart, so the local point must lie ahead of the origin (xl
  // > 0) or on it; the test for 0 avoids the division there.
  const double beta = xl == 0.0 ? 0.0 : std::atan(yl / xl);
  return {x0 + d * std::cos(kierunek + beta), y0 + d * std::sin(kierunek + beta)};
}

void RysujKlotoideT(int32_t n, bool naEkran, double x0, double y0, double kierunek, double R,
                    double A) {
  KlotoidaChordy(n, naEkran, x0, y0, kierunek, R, A, false, 0.0, 0.0);
}

void RysujKlotoideOdwrT(int32_t n, bool naEkran, double x0, double y0, double kierunek, double R,
                        double A) {
  KlotoidaChordy(n, naEkran, x0, y0, kierunek, R, A, true, 0.0, 0.0);
}

// Kerb variant: (x0, y0) is the kerb's own start, and (dx, dy) is the extra shift reached at the
// full length, spread evenly on the way.
void RysujKlotoideKrawT(int32_t n, double x0, double y0, double kierunek, double R, double A,
                        double dx, double dy) {
  KlotoidaChordy(n, false, x0, y0, kierunek, R, A, false, dx, dy);
}

void RysujKlotoideKrawOdwrT(int32_t n, double x0, double y0, double kierunek, double R, double A,
                            double dx, double dy) {
  KlotoidaChordy(n, false, x0, y0, kierunek, R, A, true, dx, dy);
}

void RysujLukPrawyT(bool naEkran, double cx, double cy, double r, double t0, double t1) {
  // Only drawing meant for the file goes to DXF; with naEkran set the arc stays on the screen even
  // during an export.
  if (WyjscieDXF_T && !naEkran) {
    // DXF angles run counterclockwise from the x axis and azimuths clockwise from the y axis, so t
    // becomes 90 - t (plus a full turn) and the two ends swap. Azimuths 0 to 90 degrees give 360
    // to 450, the same quarter as 0 to 90. The route offset is added to the centre for the file
    // only.
    DXFLuk(cx + DaneUstawieniaTrasy.PrzesuniecieX, cy + DaneUstawieniaTrasy.PrzesuniecieY, r,
           90.0 + (kDwaPi - t1) * 180.0 / kPi, 90.0 + (kDwaPi - t0) * 180.0 / kPi);
    return;
  }
  LukPolilinia(naEkran, cx, cy, r, t0, t1, true);
}

void RysujLukLewyT(bool naEkran, double cx, double cy, double r, double t0, double t1) {
  if (WyjscieDXF_T && !naEkran) {
    // The angles of a left arc are already counterclockwise from the y axis, so they need only 90
    // degrees added and no swap: 30 to 60 becomes 120 to 150.
    DXFLuk(cx + DaneUstawieniaTrasy.PrzesuniecieX, cy + DaneUstawieniaTrasy.PrzesuniecieY, r,
           90.0 + t0 * 180.0 / kPi, 90.0 + t1 * 180.0 / kPi);
    return;
  }
  // Turned into azimuths that fall along the arc: 30 to 60 degrees becomes 330 down to 300, hence
  // `rosnaco` is false.
  LukPolilinia(naEkran, cx, cy, r, kDwaPi - t0, kDwaPi - t1, false);
}

// ---- route layers ------------------------------------------------------------------------

void RysujStyczne() {
  Pioro(kTrasa.kStyczne);
  UstawWarstweT(nStyczne, sStyczne);
  const int32_t n = Liczba();
  for (int32_t i = 1; i < n; ++i)
    EkranT.RysujLinieT(ZalomyTrasy[i - 1].x, ZalomyTrasy[i - 1].y, ZalomyTrasy[i].x,
                       ZalomyTrasy[i].y);
}

// Walks the vertices in route order and draws, for each one, the straight leading to it and then
// its curve. The last vertex is included, so the final straight is drawn too.
void RysujOsTrasy() {
  const int32_t n = Liczba();
  auto prosta = [](const TPunktXY& a, double x, double y) {
    Pioro(kTrasa.kProste);
    UstawWarstweT(nOsProste, sOsProste);
    EkranT.RysujLinieT(a.x, a.y, x, y);
  };
  auto luk = [](const TZalomTrasy& z) {
    Pioro(kTrasa.kLuki);
    UstawWarstweT(nOsLuki, sOsLuki);
    if (z.ZakretWPrawo)
      RysujLukPrawyT(false, z.Srodek.x, z.Srodek.y, z.R, z.KatPoczatku, z.KatKonca);
    else
      RysujLukLewyT(false, z.Srodek.x, z.Srodek.y, z.R, z.KatPoczatku, z.KatKonca);
  };
  for (int32_t i = 1; i < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    // The straight starts at the previous vertex's PunktKK2 whichever branch that vertex took, so
    // the point must be filled in for vertices without a clothoid as well, the first one included.
    const TPunktXY& pocz = ZalomyTrasy[i - 1].PunktKK2;
    if (z.JestKlotoida) {
      prosta(pocz, z.PunktPK1.x, z.PunktPK1.y);
      Pioro(kTrasa.kKlotki);
      UstawWarstweT(nOsKlotoidy, sOsKlotoidy);
      if (z.Klotoida1Odwr)
        RysujKlotoideOdwrT(50, false, z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1, z.Klotoida1.R,
                           z.Klotoida1.A);
      else
        RysujKlotoideT(50, false, z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1, z.Klotoida1.R,
                       z.Klotoida1.A);
      luk(z);
      // Pen and layer are set again because `luk` has just switched both to the arc's.
      Pioro(kTrasa.kKlotki);
      UstawWarstweT(nOsKlotoidy, sOsKlotoidy);
      // The exit clothoid is drawn backwards, from its outer end PunktKK2 towards the arc, because
      // the chords start at the zero-curvature end; KierunekKK2 must therefore point back along
      // the route.
      if (z.Klotoida2Odwr)
        RysujKlotoideOdwrT(50, false, z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2, z.Klotoida2.R,
                           z.Klotoida2.A);
      else
        RysujKlotoideT(50, false, z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2, z.Klotoida2.R,
                       z.Klotoida2.A);
    } else if (z.JestLuk) {
      prosta(pocz, z.PunktPLK.x, z.PunktPLK.y);
      luk(z);
    } else {
      prosta(pocz, z.x, z.y);
    }
  }
}

void RysujKrawedzie() {
  Pioro(kTrasa.kKraw);
  UstawWarstweT(nKrawezniki, sKrawezniki);
  const int32_t n = Liczba();
  // Both kerb lists are read with the same index, so the shorter one sets the limit.
  const int32_t nk = static_cast<int32_t>(std::min(KrawedzieL.size(), KrawedzieP.size()));
  // Interior vertices only; the first and last entries belong to RysujKrawedzieKonce.
  for (int32_t i = 1; i <= n - 2 && i < nk; ++i) {
    const TKrawedzZalomu& l = KrawedzieL[i];
    const TKrawedzZalomu& p = KrawedzieP[i];
    const TZalomTrasy& z = ZalomyTrasy[i];
    // The flags of the left kerb decide for both sides, so the left and right entries of a vertex
    // must carry the same flags.
    if (l.JestLuk) {
      RysujLukZalomu(l.Luk);
      RysujLukZalomu(p.Luk);
    }
    if (l.JestKlotoida) {
      auto wejscie = [&](const TKrawedzZalomu& k) {
        if (z.Klotoida1Odwr)
          RysujKlotoideKrawOdwrT(50, k.PunktPoczatku.x, k.PunktPoczatku.y, z.KierunekPK1,
                                 z.Klotoida1.R, z.Klotoida1.A, k.PrzesuniecieDX1,
                                 k.PrzesuniecieDY1);
        else
          RysujKlotoideKrawT(50, k.PunktPoczatku.x, k.PunktPoczatku.y, z.KierunekPK1,
                             z.Klotoida1.R, z.Klotoida1.A, k.PrzesuniecieDX1, k.PrzesuniecieDY1);
      };
      // Same direction and parameters as the axis exit clothoid, but started at the kerb's end
      // point and again drawn back towards the arc.
      auto wyjscie = [&](const TKrawedzZalomu& k) {
        if (z.Klotoida2Odwr)
          RysujKlotoideKrawOdwrT(50, k.PunktKonca.x, k.PunktKonca.y, z.KierunekKK2,
                                 z.Klotoida2.R, z.Klotoida2.A, k.PrzesuniecieDX2,
                                 k.PrzesuniecieDY2);
        else
          RysujKlotoideKrawT(50, k.PunktKonca.x, k.PunktKonca.y, z.KierunekKK2, z.Klotoida2.R,
                             z.Klotoida2.A, k.PrzesuniecieDX2, k.PrzesuniecieDY2);
      };
      wejscie(l);
      wyjscie(l);
      wejscie(p);
      wyjscie(p);
    }
  }
  if (n > 1) {
    for (const TOdcinek& o : KraweznikOdcinki) EkranT.RysujLinieT(o.x1, o.y1, o.x2, o.y2);
    // These arcs are drawn as right ones, so their angles must be azimuths growing from
    // KatPoczatku to KatKonca.
    for (const TLukOkregu& l : KraweznikLuki)
      RysujLukPrawyT(false, l.SrodekX, l.SrodekY, l.Promien, l.KatPoczatku, l.KatKonca);
  }
}

void RysujKrawedzieKonce() {
  Pioro(kTrasa.kKraw);
  UstawWarstweT(nKrawezniki, sKrawezniki);
  if (KrawedzieL.empty() || KrawedzieP.empty()) return;
  auto rysuj = [](const TKrawedzZalomu& k) {
    if (k.JestLuk) RysujLukZalomu(k.Luk);
  };
  // front() and back() need non-empty lists, which the test above ensures. With a single entry
  // both name the same kerb, and its arc is drawn twice.
  rysuj(KrawedzieL.front());
  rysuj(KrawedzieP.front());
  rysuj(KrawedzieL.back());
  rysuj(KrawedzieP.back());
}

void RysujGraniceRobot() {
  Pioro(kTrasa.kGrRobot);
  UstawWarstweT(nGranicaRobot, sGranicaRobot);
  // A single segment is not drawn; the limit needs at least two.
  if (GranicaRobot.size() < 2) return;
  for (const TOdcinek& o : GranicaRobot) EkranT.RysujLinieT(o.x1, o.y1, o.x2, o.y2);
}

void RysujSkarpy() {
  Pioro(kTrasa.kSkarpy);
  UstawWarstweT(nSkarpy, -1, KolorRGBNaACI(kTrasa.kSkarpy));
  for (const KreskaSkarpy& k : KreskiSkarp) EkranT.RysujLinieT(k.x1, k.y1, k.x2, k.y2);
}

void RysujPodgladSkarp() {
  // The preview is written straight to the canvas and must not reach an exported drawing.
  if (!PlotnoT || WyjscieDXF_T) return;
  PlotnoT->pen.color = plat::clRed;
  for (const KreskaSkarpy& k : KreskiPodgladu) {
    PlotnoT->MoveTo(EkranT.EkranXT(k.x1), EkranT.EkranYT(k.y1));
    PlotnoT->LineTo(EkranT.EkranXT(k.x2), EkranT.EkranYT(k.y2));
  }
}

void RysujOznaczenieOsi() {
  plat::Canvas* c = PlotnoT;
  if (!c) return;
  // Canvas rows grow downwards, so measuring from the height keeps the symbol in the bottom left
  // corner at any size. The arrow pointing up is labelled X and the one pointing right Y.
  const int32_t H = WysokoscEkranuT;
  c->pen.color = plat::clBlack;
  const plat::Point gora[] = {{20, H - 20}, {20, H - 55}, {14, H - 55}, {28, H - 63},
                              {42, H - 55}, {36, H - 55}, {36, H - 20}};
  const plat::Point prawo[] = {{20, H - 20}, {55, H - 20}, {55, H - 14}, {63, H - 28},
                               {55, H - 42}, {55, H - 36}, {20, H - 36}};
  c->Polyline(gora);
  // A clear brush keeps the letters from painting a filled box over the plan. It stays set
  // afterwards; PrzerysujPlan makes it solid again before its next background fill.
  c->brush.style = plat::BrushStyle::Clear;
  c->TextOut(25, H - 52, "X");
  c->Polyline(prawo);
  c->TextOut(45, H - 34, "Y");
}

// ---- the redraw --------------------------------------------------------------------------

namespace {

// Layers for a correct route. The order is the stacking order, so later layers cover earlier ones.
// The axis and the RysujGraniceOpracowania hook have no switch of their own here.
void RysujWarstwyTrasy() {
  const TWarstwyPlanu& w = WarstwyPlanu;
  if (kTrasa.rMetraz) Wywolaj(w.RysujHektometraz);
  RysujOsTrasy();
  if (kTrasa.rPik) Wywolaj(w.RysujPikietazePunktow);
  Wywolaj(w.RysujGraniceOpracowania);
  if (kTrasa.rWspLuki) Wywolaj(w.RysujWspolrzedneLukow);
  if (kTrasa.rSchemPP) Wywolaj(w.RysujSchematPrzekrojow);
  if (kTrasa.rOpisyLuki) Wywolaj(w.RysujOpisyLukow);
  if (kTrasa.rKraw) RysujKrawedzie();
  if (kTrasa.rKraw) RysujKrawedzieKonce();
  if (kTrasa.rSpRampy) Wywolaj(w.RysujSpadkiPoprzeczne);
  if (kTrasa.rPikRampy) Wywolaj(w.RysujPikietazeRamp);
  if (wlTGNiw.rZjaz) Wywolaj(w.RysujZjazdy);
  if (wlTGNiw.rKrat) Wywolaj(w.RysujKratki);
  if (kTrasa.rRzeNiw) Wywolaj(w.RysujRzedneNiwelety);
  if (kTrasa.rOpisNiw) Wywolaj(w.RysujOpisyNiwelety);
  if (kTrasa.rGrRobot) RysujGraniceRobot();
  if (kTrasa.rRzePProj) Wywolaj(w.RysujRzedneProjPP);
  if (kTrasa.rRzePPTer) Wywolaj(w.RysujRzedneTerenuPP);
  if (kTrasa.rSkarpy) RysujSkarpy();
  if (kTrasa.PodgladSkarp) RysujPodgladSkarp();
  // SaPunktyNMT returns a value, so it cannot go through Wywolaj and is tested for emptiness here.
  if (kTrasa.rNMT && w.SaPunktyNMT && w.SaPunktyNMT()) Wywolaj(w.RysujPunktyNMT);
  if (kTrasa.rPodklad) Wywolaj(w.RysujPodklad);
}

// Messages go to the canvas only, never into a DXF file.
void Komunikat(const char* tekst) {
  if (PlotnoT && !WyjscieDXF_T) PlotnoT->TextOut(10, 10, tekst);
}

}  // namespace

// One sequence serves both outputs, and during an export the closing hooks run as well. A failed
// or empty route still gets its background, axis symbol and a message.
void PrzerysujPlan() {
  PoczatekRysunkuPlanu();
  Wywolaj(PolaczeniaPlanu.PrzygotujBitmape);
  // Taken after PrzygotujBitmape, since that hook may install a canvas of another size.
  PolowaSzerokosciEkranu = SzerokoscEkranuT * 0.5;
  PolowaWysokosciEkranu = WysokoscEkranuT * 0.5;
  if (PlotnoT) {
    PlotnoT->pen.color = plat::clBlack;
    PlotnoT->brush.color = 0xDCDCDC;
    PlotnoT->brush.style = plat::BrushStyle::Solid;
    PlotnoT->Rectangle(0, 0, SzerokoscEkranuT, WysokoscEkranuT);
  }
  // Has to come before any layer: the count, the validity flag and the extents used below are
  // results or inputs of this computation.
  if (!DaneUstawieniaTrasy.TrasaAktualna) OblTrasa.ObliczTrase();
  const TWarstwyPlanu& w = WarstwyPlanu;
  Wywolaj(w.RysujSkany);
  if (kTrasa.rNMT && !WyjscieDXF_T) Wywolaj(w.RysujNMT);
  if (DaneUstawieniaTrasy.LiczbaZalomow == 0) {
    Komunikat("Brak danych trasy!");
  } else {
    if (DaneUstawieniaTrasy.TrasaPoprawna && kTrasa.rWarstwiceTrasy) {
      if (wlWAR.rTroWAR) Wywolaj(w.RysujTrojkatyTrasy);
      if (wlWAR.rWAR) Wywolaj(w.RysujWarstwice);
    }
    RysujStyczne();
    if (kTrasa.rSiatka && w.RysujSiatke) {
      // A step read from a file may be 0 or negative: the grid never runs finer than 10 m.
      const double krok = kTrasa.krokSiatka < 10.0f ? 10.0 : kTrasa.krokSiatka;
      // The half arm of a cross is a twentieth of the step: 100 m gives 5 m, and the least step of
      // 10 m gives 0.5 m.
      w.RysujSiatke(DaneUstawieniaTrasy.MinX, DaneUstawieniaTrasy.MinY, DaneUstawieniaTrasy.MaxX,
                    DaneUstawieniaTrasy.MaxY, krok, krok / 20.0);
    }
    if (kTrasa.rWspZalom) Wywolaj(w.RysujWspolrzedneZalomow);
    // With an incorrect route only what depends on the vertices alone is drawn above (tangents,
    // grid, vertex coordinates); the axis, kerbs and the rest need the computed curves.
    if (!DaneUstawieniaTrasy.TrasaPoprawna)
      Komunikat("Dane trasy są błędne!");
    else
      RysujWarstwyTrasy();
  }
  RysujOznaczenieOsi();
  Wywolaj(PolaczeniaPlanu.ZakonczBitmape);
  OdswiezPlan();
  Wywolaj(PolaczeniaPlanu.AutoZapis);
  Wywolaj(PolaczeniaPlanu.FokusPolecenia);
}

void PrzerysujPlan(plat::Canvas& bitmapa, int32_t szerokosc, int32_t wysokosc) {
  // PlotnoT keeps pointing at this canvas after the return, so the caller must keep the canvas
  // alive until another one is installed.
  PlotnoT = &bitmapa;
  SzerokoscEkranuT = szerokosc;
  WysokoscEkranuT = wysokosc;
  TPolaczeniaPlanu zapas = PolaczeniaPlanu;
  // The page's own bitmap hooks are switched off for this redraw, or they could replace or copy
  // the canvas just installed; the whole hook set is put back afterwards.
  PolaczeniaPlanu.PrzygotujBitmape = nullptr;
  PolaczeniaPlanu.ZakonczBitmape = nullptr;
  PrzerysujPlan();
  PolaczeniaPlanu = zapas;
}

void OdswiezPlan() { EkranT.OdswiezEkran(); }

bool EksportujPlanDXF(const std::string& plik) {
  // Recomputed without looking at TrasaAktualna, so the file is always written from a fresh
  // computation.
  OblTrasa.ObliczTrase();
  UstawKoloryDXF_TT();
  // Raised before the header is written and lowered before the last redraw; the drawing functions
  // read it to choose the output.
  WyjscieDXF_T = 1;
  bool ok = DXFNaglowek(plik);
  if (ok) {
    PrzerysujPlan();
    ok = DXFKoniec();
  }
  WyjscieDXF_T = 0;
  // Runs after a failed export too. The export pass clears the canvas while its arcs go to the
  // file, so the screen picture has to be built again.
  PrzerysujPlan();
  return ok;
}

// ---- picks -------------------------------------------------------------------------------

void NajblizszyZalomT(int32_t kolumna, int32_t wiersz, TElementWskazanyT& wynik) {
  // The pixel is turned into plan coordinates once, and distances are compared there, so the
  // result is in plan units whatever the zoom.
  const double qx = EkranT.EkranNaXT(kolumna), qy = EkranT.EkranNaYT(wiersz);
  wynik.Rodzaj = 'Z';
  wynik.Odleglosc = 999999.0;
  wynik.Pik = 999999999.0;
  wynik.Dlugosc = 0.0;
  wynik.DlugoscElementu = -11.0;
  // With no vertices Numer, x and y keep what the caller had in them. At equal distances the
  // strict comparison below keeps the lower vertex number.
  const int32_t n = Liczba();
  for (int32_t i = 0; i < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const double d = Funkcje.Odleglosc(qx, qy, z.x, z.y);
    if (d < wynik.Odleglosc) {
      wynik.Odleglosc = d;
      wynik.Numer = i;
      wynik.x = z.x;
      wynik.y = z.y;
    }
  }
}

namespace {
// A curve element that may hold the pick: a lower bound of its distance, the vertex and the
// element (0 arc, 1 clothoid 1, 2 clothoid 2).
struct KandydatKrzywej {
  double granica;
  int32_t numer;
  int32_t element;
};

// The order in which the curves are searched: by bound, then vertex and element.
bool Wczesniej(const KandydatKrzywej& p, const KandydatKrzywej& e) {
  return p.granica < e.granica ||
         (p.granica == e.granica && (p.numer < e.numer || (p.numer == e.numer && p.element < e.element)));
}

// The pick among the elements of a grid cell (see NajblizszyElementT); no curve whose bound is
// `zasieg` or more is searched (the near search's answer counts only when under its reach, and
// then no such curve is searched: the search ends at the first bound not below the best).
void Wskaz(double qx, double qy, const indeks_planu::IndeksPiku& ix,
           const indeks_planu::KandydaciKomorki& kand, double zasieg,
           std::vector<KandydatKrzywej>& krzywe, TElementWskazanyT& wynik) {
  // Only these two fields are reset; when nothing is found the others keep their old values, so
  // callers must look at Rodzaj first.
  wynik.Rodzaj = ' ';
  wynik.Pik = 999999.0;
  // The best of each kind so far (distance 9999: none).
  double dProsta = 9999.0, dLuk = 9999.0, dKlot = 9999.0;
  // Number 0 means none found. This works because straight i joins vertices i - 1 and i and curves
  // sit at interior vertices, so real numbers start from 1.
  int32_t nrProsta = 0, nrLuk = 0, nrKlot = 0, elKlot = 0;
  double fx = 0.0, fy = 0.0;  // the straight's foot
  TRzutNaLuk rLuk;
  TPunktNaKlotoidzie kKlot;
  // 1. straights
  const int32_t n = Liczba();
  const indeks_planu::ElementyWierzcholka* wierzcholki = ix.wierzcholki;
  for (const int32_t* c = kand.proste; c != kand.prosteKoniec; ++c) {
    const int32_t i = *c;
    // Leaving the loop, not skipping the entry, relies on the candidate numbers being in ascending
    // order.
    if (i >= n || static_cast<size_t>(i) >= ix.ileWierzcholkow) break;
    const TPunktXY p1 = wierzcholki[i].p1, p2 = wierzcholki[i].p2;
    // The point's foot must fall on the straight (a box of its end points would miss a straight
    // parallel to an axis).
    const double ux = p2.x - p1.x, uy = p2.y - p1.y;
    const double uu = ux * ux + uy * uy;
    // Position of the foot along the straight, 0 at p1 and 1 at p2. For (0, 0)-(100, 0) the point
    // (30, 5) gives 0.3 and is kept, (120, 5) gives 1.2 and is skipped. A straight of zero length
    // gets -1 and drops out.
    const double u = uu > 0.0 ? ((qx - p1.x) * ux + (qy - p1.y) * uy) / uu : -1.0;
    if (u < 0.0 || u > 1.0) continue;
    const TPunktXY f = Funkcje.RzutPunktuNaProsta2P(p1.x, p1.y, p2.x, p2.y, qx, qy);
    const double d = Funkcje.Odleglosc(qx, qy, f.x, f.y);
    if (d < 100.0 && d < dProsta) dProsta = d, nrProsta = i, fx = f.x, fy = f.y;
  }
  // 2. arcs and 3. clothoids of the interior vertices, nearest bound first: a curve whose bound
  // is not below the best distance found cannot win and is not searched.
  // Room for an arc and two clothoids per vertex, kept from pick to pick.
  const size_t ileKrzywych = static_cast<size_t>(kand.krzyweKoniec - kand.krzywe);
  if (krzywe.size() < 3 * ileKrzywych) krzywe.resize(3 * ileKrzywych);
  // (a curve whose bound is not below the best straight's distance cannot win either; nor one
  // that a cheaper bound puts that far: had it been searched, it would have lost, and the best
  // distance would have stayed that of the straight or above the reach)
  const double prog = std::min(dProsta, zasieg);
  KandydatKrzywej* kr = krzywe.data();
  size_t ile = 0, pierwszy = 0;  // the least so far
  for (const int32_t* c = kand.krzywe; c != kand.krzyweKoniec; ++c) {
    const int32_t i = *c;
    if (i >= n - 1 || static_cast<size_t>(i) >= ix.ileWierzcholkow) break;
    const indeks_planu::ElementyWierzcholka& z = wierzcholki[i];
    if (z.luk) {
      const double dx = qx - z.sx, dy = qy - z.sy;
      // The distance to the full circle can never exceed that to the arc cut from it, so it is a
      // valid lower bound: R = 200 and a point 207 from the centre give 7. The 1e-6 keeps rounding
      // from lifting it above the true distance.
      const double g = std::fabs(std::sqrt(dx * dx + dy * dy) - z.R) - 1e-6;
      if (g < prog) {
        kr[ile] = {g, i, 0};
        // The first entry is compared with itself here, which is false and leaves `pierwszy` at 0.
        if (Wczesniej(kr[ile], kr[pierwszy])) pierwszy = ile;
        ++ile;
      }
    }
    for (int32_t k = 1; k <= 2; ++k) {
      if (!z.klotoida[k - 1] || indeks_planu::Dalej(z.granice[k - 1], qx, qy, prog)) continue;
      const double g = indeks_planu::DolnaGranica(z.granice[k - 1], qx, qy);
      if (g < prog) {
        kr[ile] = {g, i, k};
        if (Wczesniej(kr[ile], kr[pierwszy])) pierwszy = ile;
        ++ile;
      }
    }
  }
  for (size_t c = 0; c < ile; ++c) {
    // The least of those left (few: one is searched, the next ends the search, as a rule).
    size_t m = c == 0 ? pierwszy : c;
    if (c > 0)
      for (size_t e = c + 1; e < ile; ++e)
        if (Wczesniej(kr[e], kr[m])) m = e;
    // One step of a selection sort per round: the order is worked out only as far as the search
    // goes.
    std::swap(kr[c], kr[m]);
    const KandydatKrzywej& kk = kr[c];
    // With a straight at 8 and bounds 3, 6 and 12, the curve at 3 is searched first; if it turns
    // out to be 5 away, the bound 6 ends the search. Nothing at 100 or beyond is accepted.
    if (kk.granica >= std::min({dProsta, dLuk, dKlot, 100.0})) break;
    const int32_t i = kk.numer;
    if (kk.element == 0) {
      const indeks_planu::LukPiku& l = ix.luki[i];
      if (!indeks_planu::PrzyLuku(l, qx, qy) || indeks_planu::PozaLukiem(l, qx, qy)) continue;
      TRzutNaLuk r;
      RzutNaLuk(l.cx, l.cy, l.R, l.prawy, l.katPoczatku, l.zakres, qx, qy, r);
      if (!r.NaLuku) continue;
      // Of equal distances the first vertex in route order wins, as in a scan.
      if (r.Odleglosc < dLuk || (r.Odleglosc == dLuk && nrLuk > 0 && i < nrLuk))
        dLuk = r.Odleglosc, nrLuk = i, rLuk = r;
      continue;
    }
    // The point found must lie on the clothoid itself.
    const TPunktNaKlotoidzie k = indeks_planu::NajblizszyNaKlotoidzie(
        ix.klotoidy[2 * static_cast<size_t>(i) + static_cast<size_t>(kk.element - 1)], qx, qy);
    if (!(k.Odleglosc < 100.0 && k.Dlugosc >= 0.0 && k.Dlugosc <= k.L)) continue;
    // Of equal distances the first vertex and element in route order wins.
    if (!(k.Odleglosc < dKlot ||
          (k.Odleglosc == dKlot && nrKlot > 0 && (i < nrKlot || (i == nrKlot && kk.element < elKlot)))))
      continue;
    dKlot = k.Odleglosc, nrKlot = i, elKlot = kk.element, kKlot = k;
  }
  // 4. choice (a clothoid wins only when nearer than the others by 10 cm)
  const bool prosta = nrProsta > 0, luk = nrLuk > 0, klot = nrKlot > 0;
  // With a clothoid at 4.95 and an arc at 5.00 the clothoid counts as 5.05 and the arc is chosen.
  // The added 0.1 stays in the distance handed to `ustaw`.
  dKlot += 0.1;
  // (every field of the answer, as for an element found)
  auto ustaw = [&wynik](char rodzaj, int32_t numer, double x, double y, double odl, double dl,
                        double pik, double dlElementu, TPunktXY pocz, TPunktXY kon) {
    wynik = {.x = x, .y = y, .Rodzaj = rodzaj, .Numer = numer, .Odleglosc = odl, .Pik = pik,
             .Dlugosc = dl, .DlugoscElementu = dlElementu, .xPocz = pocz.x, .yPocz = pocz.y,
             .xKon = kon.x, .yKon = kon.y};
  };
  // Each of the three choices demands a strictly smaller distance than both others, so at most one
  // of them writes the answer.
  if (klot && dKlot < dLuk && dKlot < dProsta) {
    const TZalomTrasy& z = ZalomyTrasy[nrKlot];
    if (elKlot == 1) {
      ustaw('K', nrKlot, kKlot.x, kKlot.y, dKlot, kKlot.Dlugosc, z.PikPK1 + kKlot.Dlugosc, kKlot.L,
            z.PunktPK1, z.PunktPLK);
    } else {
      // Length on the exit clothoid is measured from its outer end, against the route, so it is
      // turned round: with L = 50 and 20 from the end, the foot lies 30 past PunktKLK and its
      // chainage is PikPK2 + 30.
      const double L = z.Klotoida2.L;
      ustaw('L', nrKlot, kKlot.x, kKlot.y, dKlot, L - kKlot.Dlugosc, z.PikPK2 + L - kKlot.Dlugosc, L,
            z.PunktKLK, z.PunktKK2);
    }
  }
  if (luk && dLuk < dKlot && dLuk < dProsta) {
    const TZalomTrasy& z = ZalomyTrasy[nrLuk];
    ustaw('A', nrLuk, rLuk.x, rLuk.y, dLuk, rLuk.Dlugosc, z.PikKK1 + rLuk.Dlugosc, z.DlugoscLuku,
          z.PunktPLK, z.PunktKLK);
  }
  if (prosta && dProsta < dKlot && dProsta < dLuk) {
    const TZalomTrasy& a = ZalomyTrasy[nrProsta - 1];
    const TZalomTrasy& b = ZalomyTrasy[nrProsta];
    const TPunktXY p1 = wierzcholki[nrProsta].p1, p2 = wierzcholki[nrProsta].p2;
    const double dl = Funkcje.Odleglosc(p1.x, p1.y, fx, fy);
    // A straight is reported under the vertex it starts from, unlike curves, which carry their own
    // vertex. Its length is the difference of chainages, so PikKK2 and PikPK1 must be set for
    // vertices without curves too.
    ustaw('P', nrProsta - 1, fx, fy, dProsta, dl, dl + a.PikKK2,
          static_cast<double>(b.PikPK1) - a.PikKK2, p1, p2);
  }
}
}  // namespace

void NajblizszyElementT(int32_t kolumna, int32_t wiersz, TElementWskazanyT& wynik) {
  const double qx = EkranT.EkranNaXT(kolumna), qy = EkranT.EkranNaYT(wiersz);
  // Only the elements the grid index gives as within reach of the point (not every vertex):
  // first those near it; a pick that wins there by less than the near reach cannot lose to an
  // element further away, else the whole reach is asked.
  static std::vector<KandydatKrzywej> krzywe;  // kept: no allocation per pick
  // The buffer above is shared by all calls, so picks must not run on two threads at once.
  const indeks_planu::IndeksPiku& ix = indeks_planu::Aktualny();
  Wskaz(qx, qy, ix, indeks_planu::Kandydaci(ix.blisko, qx, qy), indeks_planu::kBlisko, krzywe, wynik);
  // A near answer at or beyond kBlisko is not final, since an element outside the near candidates
  // might be closer; the wider search then starts afresh and overwrites it.
  if (wynik.Rodzaj != ' ' && wynik.Odleglosc < indeks_planu::kBlisko) return;
  Wskaz(qx, qy, ix, indeks_planu::Kandydaci(ix.daleko, qx, qy), indeks_planu::kZasieg, krzywe, wynik);
}

}  // namespace tarvo2
