// The route layers of the road's cross-section data: cross-fall wedges and carriageway widths,
// superelevation ramp symbols and their labels, the cross-section scheme and the section levels.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/trasa_warstwy.h"
#include "pelago/road/trasa_warstwy_spadki.h"

namespace pelago {

namespace {

// Turns the computed route, the ramp table and the cross-fall rows into plan graphics by placing
// chainage and offset pairs on the axis. Kierunki supplies the local axes for wedges, dimensions
// and leaders, while the section layers ask OblTrasa for offset points directly. Filled shapes
// need the canvas from Bitmapa() and vanish during a DXF export, whereas lines and texts go
// through the route primitives in either case. RysujRampy is shared by the cross-fall layer and
// its label layer, and WRampie keeps table rows inside a ramp out of both. The layers reach the
// plan through the callbacks set at the end.
constexpr double kPi = 3.141592654;

// Colours are read from kT at each call, so a changed setting shows at the next drawing.
plat::TColor kSpadki() { return kT.K[10]; }
plat::TColor kSchematPP() { return kT.K[12]; }
plat::TColor kRzeTEREN() { return kT.K[17]; }
plat::TColor kRzePROJ() { return kT.K[18]; }

// Text size shrinks as the view scale grows: 70 at a scale of 50 gives 70 x 25 / 50 = 35. A scale
// of zero or less counts as 1, which avoids dividing by zero.
float Rozmiar(double r) { return static_cast<float>(r * 25.0 / (SkalaWidoku > 0 ? SkalaWidoku : 1.0)); }
double Stopnie(double rad) { return rad * 180.0 / kPi; }
std::string Pik(double p) { return Funkcje.PikietazNaTekstZnak(static_cast<float>(p)); }

// Null while a DXF is being written, so callers must test the result; that test is what keeps
// fills and level marks out of the export.
plat::Canvas* Bitmapa() { return ZapisDXFWlaczony() ? nullptr : Ekran().bitmapa; }

void Pioro(plat::TColor k) {
  // Takes the canvas directly, not through Bitmapa(), so the pen colour is set during an export
  // too.
  if (plat::Canvas* c = Ekran().bitmapa) c->pen.color = k;
}

// The unit vectors along the axis (t) and across it to the right (n) at a chainage.
void Kierunki(double pik, TPunktXY& P, double& a, double& tx, double& ty, double& nx, double& ny) {
  P = OblTrasa.PunktTrasyNaPik(pik);
  a = OblTrasa.AzymutTrasyNaPik(pik);
  tx = std::cos(a);
  ty = std::sin(a);
  // A quarter turn clockwise from the axis: heading east (a = 0) gives t = (1, 0) and n = (0, -1),
  // so positive offsets lie to the right.
  nx = std::cos(a - kPi / 2.0);
  ny = std::sin(a - kPi / 2.0);
}

// A filled wedge between the offsets od (left, negative) and do_ (right) at a chainage: its
// side at the thick edge 1.5 m (gruby) along the axis, the other 0; a fall below 0.001 gives
// 0.2 m on both sides.
void Klin(double pik, double od, double do_, double spadek, bool grubyPrawy, double gruby) {
  TPunktXY P;
  double a, tx, ty, nx, ny;
  Kierunki(pik, P, a, tx, ty, nx, ny);
  const double s = std::fabs(spadek);
  double l = grubyPrawy ? 0.0 : gruby, p = grubyPrawy ? gruby : 0.0;
  if (s < 0.001) l = p = 0.2;
  // Heading east at P = (100, 50) with offsets -3.5 and 3.5, thick right 1.5: A = (100, 53.5), B =
  // (100, 46.5), C = (101.5, 46.5), and D falls on A because the left side is 0.
  const TPunktXY A{P.X + od * nx, P.Y + od * ny}, B{P.X + do_ * nx, P.Y + do_ * ny};
  const TPunktXY C{B.X + p * tx, B.Y + p * ty}, D{A.X + l * tx, A.Y + l * ty};
  if (plat::Canvas* c = Bitmapa()) {
    c->pen.color = kSpadki();
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = kSpadki();
    // The corners must run round the outline A, B, C, D; swapping C and D would make the sides
    // cross.
    const plat::Point w[4] = {{EkranXT(A.X), EkranYT(A.Y)},
                              {EkranXT(B.X), EkranYT(B.Y)},
                              {EkranXT(C.X), EkranYT(C.Y)},
                              {EkranXT(D.X), EkranYT(D.Y)}};
    c->Polygon(w);
    // Back to a clear brush, so that later shapes and texts on this canvas are not filled with the
    // wedge colour.
    c->brush.style = plat::BrushStyle::Clear;
  }
  // the text along the sloping side, from its low end
  const TPunktXY start = grubyPrawy ? D : C;
  const TPunktXY koniec = grubyPrawy ? C : D;
  const double kat = std::atan2(koniec.Y - start.Y, koniec.X - start.X);
  // Stands outside the canvas block, so the percentage also reaches a DXF. The absolute fall is
  // printed; its sign shows only in which edge is thick.
  RysujTekstT(txt::FormatFloat("#0.0", s) + "%", start.X + 0.5 * tx, start.Y + 0.5 * ty,
              Rozmiar(70.0), Rozmiar(35.0), static_cast<float>(Stopnie(kat)));
}

// A dimension line across the carriageway between the offsets, strokes at its ends and the text.
void Szerokosc(double pik, double od, double do_, double wartosc) {
  TPunktXY P;
  double a, tx, ty, nx, ny;
  Kierunki(pik, P, a, tx, ty, nx, ny);
  const TPunktXY A{P.X + od * nx, P.Y + od * ny}, B{P.X + do_ * nx, P.Y + do_ * ny};
  RysujLinieT(A.X, A.Y, B.X, B.Y);
  for (const TPunktXY& E : {A, B}) {
    RysujLinieT(E.X - 0.5 * tx, E.Y - 0.5 * ty, E.X + 0.5 * tx, E.Y + 0.5 * ty);
    // The oblique stroke runs along t + n, whose length is the root of 2; the factor cos 45° x 0.5
    // = 0.354 brings each half back to 0.5 m, as long as the stroke along the axis.
    const double c = std::cos(kPi / 4.0) * 0.5;
    RysujLinieT(E.X - c * (tx + nx), E.Y - c * (ty + ny), E.X + c * (tx + nx), E.Y + c * (ty + ny));
  }
  const TPunktXY M{(A.X + B.X) / 2.0 + 0.5 * tx, (A.Y + B.Y) / 2.0 + 0.5 * ty};
  RysujTekstT(txt::FormatFloat("######0.0#", wartosc), M.X, M.Y, Rozmiar(40.0), Rozmiar(35.0),
              static_cast<float>(Stopnie(a) - 90.0));
}

// Both ends are open: with RS1 = 100 and RK2 = 180 a row at 150 is inside, but one at exactly 100
// or 180 is not and still gets its own symbols. The whole stretch counts, including the curve
// between the two ramps.
bool WRampie(double s) {
  for (int32_t i = 1; i + 1 < ZalomyTrasy.Ilosc && i < static_cast<int32_t>(Rampy.size()); ++i) {
    const TRampa& r = Rampy[static_cast<size_t>(i)];
    if (r.JestRampa && r.RS1 < s && s < r.RK2) return true;
  }
  return false;
}

// The index checks come first because both tables are read with i afterwards. The first and last
// vertices have no bend, and Rampy may be shorter than the vertex table.
bool RampaAktywna(int32_t i) {
  if (i <= 0 || i + 1 >= ZalomyTrasy.Ilosc || i >= static_cast<int32_t>(Rampy.size()))
    return false;
  const TZalomTrasy& z = ZalomyTrasy[i];
  return (z.JestLuk || z.JestKlotoida) && Rampy[static_cast<size_t>(i)].JestRampa;
}

// Carriageway width plus widening at a chainage, as a positive number; the widening counts by its
// size whatever its sign. Callers negate the result for the left offset.
float SzerL(double pik) {
  return OblRAM.SzerokoscJezdniL(static_cast<float>(pik)) +
         std::fabs(OblRAM.PoszerzenieLNaPik(static_cast<float>(pik)));
}
float SzerP(double pik) {
  return OblRAM.SzerokoscJezdniP(static_cast<float>(pik)) +
         std::fabs(OblRAM.PoszerzeniePNaPik(static_cast<float>(pik)));
}

void KlinPelny(double pik, double spadek, bool grubyPrawy) {
  Klin(pik, -SzerL(pik), SzerP(pik), spadek, grubyPrawy, 1.5);
}

}  // namespace

// Draws the full curve fall at both ends of the circular arc, then the fall at the outer end and
// at the intermediate point of each ramp. Does nothing for a vertex that RampaAktywna rejects, so
// callers may pass any index.
void RysujRampy(int32_t i) {
  if (!RampaAktywna(i)) return;
  const TZalomTrasy& z = ZalomyTrasy[i];
  const TRampa& r = Rampy[static_cast<size_t>(i)];
  const bool zwrot = r.SpLuk >= 0.0f;  // thick at the high edge of the curve
  if (z.JestLuk) {
    // With clothoids the arc proper lies between the end of the first and the start of the second;
    // without them between the arc's own ends.
    KlinPelny(z.JestKlotoida ? z.PikKK1 : z.PikPLK, r.SpLuk, zwrot);
    KlinPelny(z.JestKlotoida ? z.PikPK2 : z.PikKLK, r.SpLuk, zwrot);
  }
  // One ramp, with S its end away from the curve and R the intermediate point. The negated
  // comparison also drops a NaN length. Falls of the same sign, zero counting as positive, give
  // one wedge across the road, and R is drawn only when over 1 m from S so the symbols don't
  // overlap. Opposite signs, say -2 and 2, give two half wedges at S, thick at the outer edges,
  // and the one-way fall at R.
  const auto strona = [&](float L, uint8_t ok, float S, float R, float sp1, float sp2) {
    if (!(L > 0.01f) || !ok) return;
    if ((sp1 >= 0.0f) == (sp2 >= 0.0f)) {
      if (std::fabs(S - R) > 1.0f) KlinPelny(R, sp1, zwrot);
      if (sp2 >= 0.0f)
        KlinPelny(S, sp1, true);
      else
        KlinPelny(S, sp2, false);
    } else {
      Klin(S, -SzerL(S), 0.0, sp1, false, 1.0);
      Klin(S, 0.0, SzerP(S), sp2, true, 1.0);
      KlinPelny(R, sp1, zwrot);
    }
  };
  strona(r.L1, r.Ok1, r.RS1, r.RR1, r.SpL1, r.SpP1);
  // The second ramp runs the other way, so its outer end is RK2 where the first one has RS1.
  strona(r.L2, r.Ok2, r.RK2, r.RR2, r.SpL2, r.SpP2);
}

// Draws the ramp symbols first, then a wedge and a width dimension for every table row outside the
// ramps. Here the plain carriageway width is used, without the widening that the ramp wedges add.
void RysujSpadkiRampy() {
  Pioro(kSpadki());
  for (int32_t i = 1; i + 1 < ZalomyTrasy.Ilosc; ++i) RysujRampy(i);
  for (const TSpadkiWiersz& w : Spadki) {
    const double s = w.Pik;
    if (WRampie(s)) continue;
    const double wL = OblRAM.SzerokoscJezdniL(w.Pik), wP = OblRAM.SzerokoscJezdniP(w.Pik);
    Pioro(kSpadki());
    // Falls within 0.1 of each other count as a one-way fall: 2 and 2 with widths of 3.5 give one
    // wedge and the dimension 7.0. With -2 and 2 each half gets its own wedge and its own 3.5.
    if (std::fabs(w.SpL - w.SpP) <= 0.1f) {
      Klin(s, -wL, wP, w.SpL, w.SpL >= 0.0f, 1.5);
      // Set 3 m back along the axis so that the dimension stays clear of the wedge, which extends
      // forward from s.
      Szerokosc(s - 3.0, -wL, wP, wL + wP);
    } else {
      Klin(s, -wL, 0.0, w.SpL, false, 1.0);
      Klin(s, 0.0, wP, w.SpP, true, 1.0);
      Szerokosc(s - 3.0, -wL, 0.0, wL);
      Szerokosc(s - 3.0, 0.0, wP, wP);
    }
  }
  if (plat::Canvas* c = Ekran().bitmapa) c->brush.style = plat::BrushStyle::Clear;
}

void OpisSpadku(double pik, const std::string& t1, const std::string& t2, bool ostrzezenie) {
  TPunktXY P;
  double a, tx, ty, nx, ny;
  Kierunki(pik, P, a, tx, ty, nx, ny);
  Pioro(ostrzezenie ? plat::RGB(255, 0, 0) : plat::RGB(0, 0, 0));
  const double d = ostrzezenie ? 50.0 : 26.0;
  const TPunktXY K{P.X + d * nx, P.Y + d * ny};
  RysujLinieT(P.X, P.Y, K.X, K.Y);
  // Azimuth less 90° is the direction of the leader, so the texts continue outwards from its end;
  // the second is moved 3.5 m along the axis to clear the first.
  const float kat = static_cast<float>(Stopnie(a) - 90.0);
  RysujTekstT(t1, K.X, K.Y, Rozmiar(80.0), Rozmiar(50.0), kat);
  RysujTekstT(t2, K.X + 3.5 * tx, K.Y + 3.5 * ty, Rozmiar(80.0), Rozmiar(50.0), kat);
}

// Labels the ramp points vertex by vertex, repeats the ramp symbols, then labels the table rows
// outside the ramps. All of it goes into the layer set at the start, including the percentages of
// the repeated wedges.
void RysujSpadkiOpis() {
  UstawWarstweTT("SpadkiOpis");
  const char* m = "##0.00";
  for (int32_t i = 1; i + 1 < ZalomyTrasy.Ilosc; ++i) {
    if (!RampaAktywna(i)) continue;
    const TZalomTrasy& z = ZalomyTrasy[i];
    const TRampa& r = Rampy[static_cast<size_t>(i)];
    if (z.JestLuk) {
      if (r.Ok1 && r.L1 > 0.01f) OpisSpadku(r.RK1, "K1 RAMPA ", "Pik= " + Pik(r.RK1), false);
      if (r.Ok2 && r.L2 > 0.01f) OpisSpadku(r.RS2, "S2 RAMPA ", "Pik= " + Pik(r.RS2), false);
    }
    if (r.L1 > 0.01f) {
      // A ramp not marked as fitting gets only the red warning on the longer leader, its words
      // split over the two texts, in place of its point labels.
      if (!r.Ok1) {
        OpisSpadku(r.RK1, "RAMPA ZA ", "DŁUGA!", true);
      } else if (std::fabs(r.SpL1 - r.SpP1) <= 0.1f) {
        const std::string l = "RAMPA L=" + txt::FormatFloat(m, r.L1);
        if (std::fabs(r.RR1 - r.RS1) > 1.0f) OpisSpadku(r.RR1, "R1 " + l, "Pik= " + Pik(r.RR1), false);
        OpisSpadku(r.RS1, "S1 " + l, "Pik= " + Pik(r.RS1), false);
      } else {
        OpisSpadku(r.RS1, "S1 RAMPA L=" + txt::FormatFloat(m, r.RK1 - r.RS1), "Pik= " + Pik(r.RS1),
                   false);
        if (r.RK1 - r.RR1 > 0.02f) OpisSpadku(r.RR1, "R1 ", "Pik= " + Pik(r.RR1), false);
      }
    }
    // Mirror of the first ramp: here the chainages run RS2, RR2, RK2 away from the curve, so the
    // length is RK2 - RS2 and the main label stands at RK2.
    if (r.L2 > 0.01f) {
      if (!r.Ok2) {
        OpisSpadku(r.RK2, "RAMPA ZA ", "DŁUGA!", true);
      } else if (std::fabs(r.SpL2 - r.SpP2) <= 0.1f) {
        const std::string l = "RAMPA L=" + txt::FormatFloat(m, r.L2);
        if (std::fabs(r.RR2 - r.RK2) > 1.0f) OpisSpadku(r.RR2, "R2 " + l, "Pik= " + Pik(r.RR2), false);
        OpisSpadku(r.RK2, "K2 " + l, "Pik= " + Pik(r.RK2), false);
      } else {
        OpisSpadku(r.RK2, "K2 RAMPA L=" + txt::FormatFloat(m, r.RK2 - r.RS2), "Pik= " + Pik(r.RK2),
                   false);
        if (r.RR2 - r.RS2 > 0.02f) OpisSpadku(r.RR2, "R2 ", "Pik= " + Pik(r.RR2), false);
      }
    }
  }
  for (int32_t i = 1; i + 1 < ZalomyTrasy.Ilosc; ++i) RysujRampy(i);
  for (size_t k = 0; k < Spadki.size(); ++k) {
    const TSpadkiWiersz& w = Spadki[k];
    if (WRampie(w.Pik)) continue;
    const std::string p = "Pik =" + Pik(w.Pik);
    if (w.Rampa)
      OpisSpadku(w.Pik, "RAMPA L=" + txt::FormatFloat(m, w.L), p, false);
    else if (k + 1 < Spadki.size() && Spadki[k + 1].Rampa)
      OpisSpadku(w.Pik, "RAMPA", p, false);
    else
      OpisSpadku(w.Pik, p, "", false);
  }
}

void RysujSchemPP() {
  UstawWarstweTT("SchemPP");
  Pioro(kSchematPP());
  for (int32_t i = 0; i < Przekroje.Ilosc; ++i) {
    const PrzekrojPoprzeczny& p = Przekroje[i];
    // A width below -9999 marks a section without its own value, which then takes the common one
    // from wlPP; the two sides are decided separately.
    const double l = p.SzerL < -9999.0f ? wlPP.SzerL : p.SzerL;
    const double r = p.SzerP < -9999.0f ? wlPP.SzerP : p.SzerP;
    const TPunktXY A = OblTrasa.PunktOdsunietyNaPik(p.Pik, l);
    const TPunktXY B = OblTrasa.PunktOdsunietyNaPik(p.Pik, r);
    RysujLinieT(A.X, A.Y, B.X, B.Y);
    const TPunktXY T = OblTrasa.PunktOdsunietyNaPik(p.Pik, r + 0.5);
    const double a = OblTrasa.AzymutTrasyNaPik(p.Pik) - kPi / 2.0;
    // The angle comes to azimuth - 270°, the same as azimuth + 90°: the text points leftwards
    // across the road, opposite to the labels of OpisSpadku.
    RysujTekstT(Pik(p.Pik), T.X, T.Y, Rozmiar(50.0), Rozmiar(80.0),
                static_cast<float>(Stopnie(a) - 180.0));
  }
}

namespace {
void RzednePP(bool teren) {
  UstawWarstweTT(teren ? "RzeTerPP" : "RzeProjPP");
  // Sections not yet computed give a message instead of marks, and only if the main window has set
  // the callback.
  if (!(teren ? wlpro.ObliczonePPTeren : wlpro.ObliczonePPProj)) {
    if (OknoGlowne().PiszNaRysunku)
      OknoGlowne().PiszNaRysunku(teren ? "Rzędne TERENU przekroje nieobliczone."
                                       : "Rzędne PROJ przekroje nieobliczone.");
    return;
  }
  plat::Canvas* c = Bitmapa();
  if (!c) return;
  // the labels in the plan's own black font, not in what the layer before left
  c->font = plat::Font{};
  for (int32_t i = 0; i < Przekroje.Ilosc; ++i) {
    const PrzekrojPoprzeczny& p = Przekroje[i];
    const TLiniaPP& l = teren ? p.Teren : p.Proj;
    // Bounded by both the stored count and the real vector size, so a count larger than the data
    // cannot read past the end.
    for (int32_t k = 0; k < l.Ilosc && k < static_cast<int32_t>(l.P.size()); ++k) {
      const TPunktPP& q = l.P[static_cast<size_t>(k)];
      const TPunktXY P = OblTrasa.PunktOdsunietyNaPik(p.Pik, q.Odl);
      const int32_t x = EkranXT(P.X), y = EkranYT(P.Y);
      c->pen.color = plat::RGB(255, 0, 0);
      c->brush.style = plat::BrushStyle::Solid;
      c->brush.color = teren ? kRzeTEREN() : kRzePROJ();
      // Pixel sizes, so the mark stays 6 pixels across at any view scale.
      c->Ellipse(x - 3, y - 3, x + 3, y + 3);
      // Cleared before the text, which would otherwise get a background in the mark's colour.
      c->brush.style = plat::BrushStyle::Clear;
      c->TextOut(x + 5, y - 5,
                 txt::FormatFloat("#####0.00", q.Rze) + " pik=" + txt::FormatFloat("#####0.00", q.Odl));
    }
  }
}
}  // namespace

void RysujRzeTerPP() { RzednePP(true); }
void RysujRzeProjPP() { RzednePP(false); }

void ZainstalujWarstwySpadkow() {
  // The lambdas capture nothing, so they stay valid as long as the table does, and a repeated call
  // just sets the same entries again.
  TWarstwyTrasy& w = WarstwyTrasy();
  w.RysujSpadki = [] { RysujSpadkiRampy(); };
  w.RysujSpadkiOpis = [] { RysujSpadkiOpis(); };
  w.RysujSchemPP = [] { RysujSchemPP(); };
  w.RysujRzeTerPP = [] { RysujRzeTerPP(); };
  w.RysujRzeProjPP = [] { RysujRzeProjPP(); };
}

}  // namespace pelago
