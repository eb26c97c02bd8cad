/*
 * Draws the written part of the route plan: chainages, curve tables, coordinates, limits of the
 * works, kilometre marks, cross-section lines, cross-fall wedges and ramp labels. The layer
 * routines choose a pen colour and a layer, walk the bends, ramps or cross-fall rows held in
 * globals, and hand each item to small label routines. These place things by two unit vectors,
 * along the route and to its left, taken from the direction at a chainage. Output goes through
 * EkranT to the bitmap or the DXF; shapes it does not cover branch on WyjscieDXF_T, and PlotnoT
 * may be null. The route must be computed before these routines run.
 */
#include "tarvo2/route/plan_opisy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_opisy_wspolne.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {

namespace opisy {

// Factor that ties letter sizes to the screen scale. The label routines use w * 125 * K(), so w =
// 0.4 at a SkalaEkranuT of 25 gives 50, and at 50 it gives 25.
double K() { return 25.0 / SkalaEkranuT; }

TPunktXY Punkt(double pik) { return OblTrasa.PunktTrasyNaPik(pik); }
double Kierunek(double pik) { return OblTrasa.KierunekTrasyNaPik(pik); }

// Unit normal to the left of the route. For teta = 0 it is (0, 1), so a positive multiple moves
// left and a negative one right; the offsets in the label routines rely on this sign.
TPunktXY N(double teta) { return {-std::sin(teta), std::cos(teta)}; }
TPunktXY T(double teta) { return {std::cos(teta), std::sin(teta)}; }
TPunktXY Plus(TPunktXY a, TPunktXY b, double s) { return {a.x + s * b.x, a.y + s * b.y}; }

// PlotnoT is null when there is no bitmap to draw on, so the pen is set just when it exists.
void Pioro(plat::TColor kolor) {
  if (PlotnoT) PlotnoT->pen.color = kolor;
}

void Linia(TPunktXY a, TPunktXY b) { EkranT.RysujLinieT(a.x, a.y, b.x, b.y); }

// Turns a route direction in radians into the degrees of a text that crosses the route from left
// to right. For teta = 0 this is 270, the same direction as the teta - 90 used further down.
float KatOpisu(double teta) { return static_cast<float>(teta * 180.0 / 3.141592654 + 270.0); }

// Skipping empty texts is part of the contract: callers pass an empty string to leave one line of
// a label out while the other lines keep their places.
void Tekst(const std::string& t, TPunktXY p, float W, float H, float kat) {
  if (t.empty()) return;
  EkranT.RysujTekstT(t, p.x, p.y, W, H, kat);
}

// Takes the smaller of the declared count and the real size of ZalomyTrasy, so loops up to this
// value can index the vector even when the two disagree.
int32_t Liczba() {
  const int32_t n = DaneUstawieniaTrasy.LiczbaZalomow;
  return std::min<int32_t>(n, static_cast<int32_t>(ZalomyTrasy.size()));
}

std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }

}  // namespace opisy

using namespace opisy;

// ---- label routines ----------------------------------------------------------------------

void OpisDwaPoPrawejT(const std::string& tekst1, const std::string& tekst2, TPunktXY P, double teta,
                      float w, float h, double d, double e, bool odnosnik, plat::TColor kolor) {
  // The first text starts at distance d to the right and the second lies 6h back along the route,
  // on the other side of the leader. The leader has its own length e, independent of d.
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  const float W = static_cast<float>(w * 125 * K()), H = static_cast<float>(h * 125 * K());
  if (odnosnik) Linia(P, Plus(P, n, -e));
  const TPunktXY a = Plus(P, n, -d);
  Tekst(tekst1, a, W, H, KatOpisu(teta));
  Tekst(tekst2, Plus(a, t, -6.0 * h), W, H, KatOpisu(teta));
}

void OpisPunktuKlotoidyT(const std::string& tekst, const std::string& param1,
                         const std::string& param2, TPunktXY P, double teta, float w, float h,
                         float w1, float h1, double d, double d1, bool odnosnik,
                         plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  const double k = K();
  const float W = static_cast<float>(w * 125 * k), H = static_cast<float>(h * 125 * k);
  const float W1 = static_cast<float>(w1 * 125 * k), H1 = static_cast<float>(h1 * 125 * k);
  // The leader stops 1 short of the main text. With d = 7 and d1 = 2 it ends at 6, the two small
  // parameters start at 2 on either side of it, and the main text starts at 7, moved back by 3h to
  // sit level with the leader.
  if (odnosnik) Linia(P, Plus(P, n, -(d - 1.0)));
  const TPunktXY a = Plus(P, n, -d1);
  Tekst(param1, a, W1, H1, KatOpisu(teta));
  Tekst(param2, Plus(a, t, -6.0 * h1), W1, H1, KatOpisu(teta));
  Tekst(tekst, Plus(Plus(P, n, -d), t, -3.0 * h), W, H, KatOpisu(teta));
}

void OpisPrawyT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
                bool odnosnik, plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  const float W = static_cast<float>(w * 125 * K()), H = static_cast<float>(h * 125 * K());
  // The text begins 1 beyond the end of the leader. A negative d puts both on the left, as the
  // chainage offsets without a minimum allow.
  if (odnosnik) Linia(P, Plus(P, n, -d));
  Tekst(tekst, Plus(Plus(P, n, -(d + 1.0)), t, -3.0 * h), W, H, KatOpisu(teta));
}

void OpisLewyT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
               bool odnosnik, plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  const float W = static_cast<float>(w * 125 * K()), H = static_cast<float>(h * 125 * K());
  if (odnosnik) Linia(P, Plus(P, n, d));
  // Text on the left still reads from left to right, towards the route, so its start has to lie a
  // whole text length further out. With d = 7 and a length of 10 it starts at 18 and ends at 8, 1
  // beyond the leader.
  const double Ls = EkranT.DlugoscTekstuT(tekst, W);
  Tekst(tekst, Plus(Plus(P, n, d + Ls + 1.0), t, -3.0 * h), W, H, KatOpisu(teta));
}

void OpisLewyDwaT(const std::string& tekst1, const std::string& tekst2, TPunktXY P, double teta,
                  float w, float h, double d, bool odnosnik, plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  const float W = static_cast<float>(w * 125 * K()), H = static_cast<float>(h * 125 * K());
  if (odnosnik) Linia(P, Plus(P, n, d));
  // The texts start at the outer end of the leader and run back alongside it. The rows at 5.5h and
  // 11h leave the place next to the leader free for the top line that OpisLewyTrzyT has.
  const TPunktXY a = Plus(P, n, d);
  Tekst(tekst1, Plus(a, t, -5.5 * h), W, H, KatOpisu(teta));
  Tekst(tekst2, Plus(a, t, -11.0 * h), W, H, KatOpisu(teta));
}

void OpisLewyTrzyT(const std::string& tekst1, const std::string& tekst2, const std::string& tekst3,
                   TPunktXY P, double teta, float w, float h, double d, bool odnosnik,
                   plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  const float W = static_cast<float>(w * 125 * K()), H = static_cast<float>(h * 125 * K());
  if (odnosnik) Linia(P, Plus(P, n, d));
  const TPunktXY a = Plus(P, n, d);
  // An empty first text leaves its place blank; the two lines below do not move up.
  Tekst(tekst1, a, W, H, KatOpisu(teta));
  Tekst(tekst2, Plus(a, t, -5.5 * h), W, H, KatOpisu(teta));
  Tekst(tekst3, Plus(a, t, -11.0 * h), W, H, KatOpisu(teta));
}

void OpisPoczatkuT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
                   bool odnosnik, plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta);
  const float W = static_cast<float>(w * 125 * K()), H = static_cast<float>(h * 125 * K());
  if (odnosnik) Linia(P, Plus(P, n, d));
  Tekst(tekst, Plus(P, n, d), W, H, KatOpisu(teta));
}

void OpisKoncaT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
                plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  const float W = static_cast<float>(w * 125 * K()), H = static_cast<float>(h * 125 * K());
  // The end label has its leader in all cases, and its text is set 5.5h back along the route,
  // before the end. OpisPoczatkuT leaves the text at the end of the leader instead.
  Linia(P, Plus(P, n, d));
  Tekst(tekst, Plus(Plus(P, n, d), t, -5.5 * h), W, H, KatOpisu(teta));
}

void OpisRampyT(const std::string& tekst1, const std::string& tekst2, TPunktXY P, double teta,
                double dlugosc, plat::TColor kolor) {
  Pioro(kolor);
  const TPunktXY n = N(teta), t = T(teta);
  // Ramp labels have fixed sizes, so the size options of the plan do not change them; just the
  // screen scale does.
  const float W = static_cast<float>(50 * K()), H = static_cast<float>(80 * K());
  const TPunktXY a = Plus(P, n, dlugosc);
  Linia(P, a);
  Tekst(tekst1, a, W, H, KatOpisu(teta));
  Tekst(tekst2, Plus(a, t, -3.5), W, H, KatOpisu(teta));
}

void ZnacznikKoloT(TPunktXY P, double r) {
  // The circle goes to the DXF without EkranT, so the coordinate offset of the route is added by
  // hand. It is the same offset that RysujWspolrzedneLukow adds before printing coordinates.
  if (WyjscieDXF_T) {
    DXFOkrag(P.x + DaneUstawieniaTrasy.PrzesuniecieX, P.y + DaneUstawieniaTrasy.PrzesuniecieY, r);
    return;
  }
  if (!PlotnoT) return;
  // A clear brush keeps the route visible inside the circle. The style stays set afterwards, so
  // code that needs a filled shape has to set its own brush.
  PlotnoT->brush.style = plat::BrushStyle::Clear;
  PlotnoT->Ellipse(EkranT.EkranXT(P.x - r), EkranT.EkranYT(P.y - r), EkranT.EkranXT(P.x + r),
                   EkranT.EkranYT(P.y + r));
}

void TabelaOpisuT(const std::array<std::string, 11>& linie, TPunktXY P, float w, float h) {
  const double k = K();
  const double s = 5.0 * h;
  const float W = static_cast<float>(w * 125 * k), H = static_cast<float>(h * 125 * k);
  // Width used to measure the texts for the frame. It does not contain the screen scale, unlike W,
  // which is the size they are drawn with.
  const float Wm = static_cast<float>(4.75 * w);
  double r = 0.0;
  const bool naglowek = !linie[0].empty();
  if (naglowek) {
    EkranT.RysujTekstPoziomyT(linie[0], P.x, P.y + 1.5 * s, W, H);
    r = EkranT.SzerokoscTekstuT(linie[0], Wm);
  }
  int32_t c = 0;
  for (size_t j = 1; j < linie.size(); ++j) {
    if (linie[j].empty()) continue;
    EkranT.RysujTekstPoziomyT(linie[j], P.x, P.y - s * c, W, H);
    r = std::max<double>(r, EkranT.SzerokoscTekstuT(linie[j], Wm));
    ++c;
  }
  // A table with no text has zero width and gets no frame. Otherwise the frame reaches to the last
  // row: for h = 0.5 the pitch is 2.5, and three rows end at P.y - 5. The heading box shares its
  // lower edge with the top of the frame at P.y + 3.
  if (r > 0) {
    EkranT.ProstokatT(P.x - 0.5, P.y + s + 0.5, P.x + r + 1, P.y - s * (c - 1));
    if (naglowek) EkranT.ProstokatT(P.x - 0.5, P.y + 2.5 * s + 1, P.x + r + 1, P.y + s + 0.5);
  }
}

// ---- characteristic points ---------------------------------------------------------------

void RysujPikietazePunktow() {
  const KoloryTrasa& kt = kTrasa;
  Pioro(kt.kPik);
  UstawWarstweT(nOpisPik, sOpisPik);
  const double rz = 0.8 * kt.wspr_hk;
  auto znacznik = [&](TPunktXY p) {
    if (kt.rPikZnacznik) ZnacznikKoloT(p, rz);
  };
  // Writes one end of a transition curve with its A and R. R comes as text because at the outer
  // ends, PK1 and KK2, the radius is infinite and is written as a word.
  auto klotoida = [&](const char* nazwa, TPunktXY p, double pik, double A, const std::string& R) {
    OpisPunktuKlotoidyT(nazwa + Funkcje.PikietazNaTekst(pik), "A = " + F("#######0.00", A),
                        "R = " + R, p, Kierunek(pik), kt.w_Pik, kt.h_Pik, kt.w1_Pik, kt.h1_Pik,
                        kt.OdsPik, kt.OdsPikKlotka, kt.rOdnosnikPik, kt.kPik);
    znacznik(p);
  };
  const int32_t n = Liczba();
  // Unlike the curve routines, this loop includes the first and last points of the route, which
  // come out as plain bends with their chainage.
  for (int32_t i = 0; i < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[static_cast<size_t>(i)];
    // The transition test comes first, so a bend with both flags set is labelled by its
    // transitions and not as a plain arc.
    if (z.JestKlotoida) {
      const std::string R = F("#######0.00", z.R);
      klotoida("PK1  ", z.PunktPK1, z.PikPK1, z.Klotoida1.A, "niesk");
      klotoida("KK1  ", z.PunktKK1, z.PikKK1, z.Klotoida1.A, R);
      OpisPrawyT("SLK " + Funkcje.PikietazNaTekst(z.PikSLK), z.PunktSLK, Kierunek(z.PikSLK),
                 kt.w_Pik, kt.h_Pik, kt.OdsPik, kt.rOdnosnikPik, kt.kPik);
      znacznik(z.PunktSLK);
      klotoida("PK2  ", z.PunktPK2, z.PikPK2, z.Klotoida2.A, R);
      klotoida("KK2  ", z.PunktKK2, z.PikKK2, z.Klotoida2.A, "niesk");
    } else if (z.JestLuk) {
      // PLK uses the first slot of the two-line label and KLK the second, so the two texts lie on
      // opposite sides of their leaders, both towards the inside of the arc.
      OpisDwaPoPrawejT("PLK " + Funkcje.PikietazNaTekst(z.PikPLK), "", z.PunktPLK,
                       Kierunek(z.PikPLK), kt.w_Pik, kt.h_Pik, kt.OdsPik, kt.LOdnosnikPik,
                       kt.rOdnosnikPik, kt.kPik);
      znacznik(z.PunktPLK);
      OpisPrawyT("SLK " + Funkcje.PikietazNaTekst(z.PikSLK), z.PunktSLK, Kierunek(z.PikSLK),
                 kt.w_Pik, kt.h_Pik, kt.OdsPik, kt.rOdnosnikPik, kt.kPik);
      znacznik(z.PunktSLK);
      OpisDwaPoPrawejT("", "KLK " + Funkcje.PikietazNaTekst(z.PikKLK), z.PunktKLK,
                       Kierunek(z.PikKLK), kt.w_Pik, kt.h_Pik, kt.OdsPik, kt.LOdnosnikPik,
                       kt.rOdnosnikPik, kt.kPik);
      znacznik(z.PunktKLK);
    } else {
      const TPunktXY p{z.x, z.y};
      OpisPrawyT(Funkcje.PikietazNaTekst(z.PikZalomu), p, Kierunek(z.PikZalomu), kt.w_Pik,
                 kt.h_Pik, kt.OdsPik, kt.rOdnosnikPik, kt.kPik);
      znacznik(p);
    }
  }
}

// ---- arc and transition tables -----------------------------------------------------------

namespace {

constexpr double kGrady = 63.661977228;  // 200 / pi

// Prints coordinates with two decimals and room for long whole parts.
std::string Wsp(double v) { return F("###############0.00", v); }

// The lines of an arc table (heading, then R, angles, lengths, coordinates, cross-fall).
std::array<std::string, 11> TabelaLuku(const TZalomTrasy& z, const TZalomDane& d, bool zTB) {
  // Fills fixed slots so that switched-off groups simply stay empty and TabelaOpisuT closes the
  // gaps. T and B are written just when zTB is set, which RysujOpisyLukow does for arcs without
  // transitions.
  const KoloryTrasa& kt = kTrasa;
  std::array<std::string, 11> l;
  l[0] = "Łuk  " + d.Opis;
  l[1] = "R= " + F("#####0.00", z.R);
  if (kt.rTab_rd) l[2] = "g[rad]= " + F("0.0000", z.KatZwrotu);
  // Angles are also given in grads: 0.5 rad becomes 31.8310.
  l[3] = "g[g]= " + F("##0.0000", z.KatZwrotu * kGrady);
  if (kt.rTab_BTL) {
    l[4] = "Ł= " + F("#####0.00", z.DlugoscLuku);
    if (zTB) {
      l[5] = "T= " + F("#####0.00", z.T);
      l[6] = "B= " + F("#####0.00", z.B);
    }
  }
  if (kt.rTab_Wsp) {
    l[7] = "X(N)= " + Wsp(d.WspX);
    l[8] = "Y(E)= " + Wsp(d.WspY);
  }
  // A negative cross-fall in the table means that none was given, so the default from the route
  // settings takes its place. The line is printed above 2 percent: 2.0 gives none and 3.5 gives i=
  // 3.50%.
  const float sp = d.SpadekLuk >= 0 ? std::fabs(d.SpadekLuk) : DaneUstawieniaTrasy.SpDomysl;
  if (sp > 2.0f && kt.rTab_Sp) l[9] = "i= " + F("#####0.00", sp) + "%";
  return l;
}

std::array<std::string, 11> TabelaKlotoidy(const TElementyKlotoidy& k, double To) {
  // Slot 0 stays empty, so this table has a frame but no heading box.
  std::array<std::string, 11> l;
  l[1] = "A= " + F("#####0.00", k.A);
  l[2] = "L= " + F("#####0.00", k.L);
  l[3] = "t[g]= " + F("0.0000", k.tau * kGrady);
  l[4] = "Xs= " + F("#####0.00", k.Xs);
  l[5] = "Ys= " + F("#####0.00", k.Ys);
  l[6] = "H= " + F("#####0.00", k.H);
  l[7] = "To= " + F("#####0.00", To);
  return l;
}

}  // namespace

void RysujOpisyLukow() {
  const KoloryTrasa& kt = kTrasa;
  Pioro(kt.kOpisyLuki);
  UstawWarstweT(nOpisLukiKlotki, sOpisLukiKlotki);
  // The loop reads ZalomyTrasy and ZalomyDane at the same index, so the count is held to the
  // shorter of the two.
  const int32_t n = std::min<int32_t>(Liczba(), static_cast<int32_t>(ZalomyDane.size()));
  // Starts at 1 and ends at n - 2 because the first and last points of a route have no turn. With
  // two points or fewer the loop does not run.
  for (int32_t i = 1; i <= n - 2; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[static_cast<size_t>(i)];
    const TZalomDane& d = ZalomyDane[static_cast<size_t>(i)];
    const TPunktXY opis{z.OpisX, z.OpisY};
    if (z.JestKlotoida) {
      // The last argument is the tangent of the whole curve, measured from the bend to the start
      // of the first transition; the second table measures it to the end of the second one.
      TabelaOpisuT(TabelaKlotoidy(z.Klotoida1, Funkcje.Odleglosc(z.x, z.y, z.PunktPK1.x, z.PunktPK1.y)),
                   {z.OpisPK1X, z.OpisPK1Y}, kt.w_klo, kt.h_klo);
      TabelaOpisuT(TabelaLuku(z, d, false), opis, kt.w_luk, kt.h_luk);
      TabelaOpisuT(TabelaKlotoidy(z.Klotoida2, Funkcje.Odleglosc(z.x, z.y, z.PunktKK2.x, z.PunktKK2.y)),
                   {z.OpisKK2X, z.OpisKK2Y}, kt.w_klo, kt.h_klo);
    } else if (z.JestLuk) {
      TabelaOpisuT(TabelaLuku(z, d, true), opis, kt.w_luk, kt.h_luk);
    } else {
      std::array<std::string, 11> l;
      l[0] = "Załom  " + d.Opis;
      // A positive turning angle is a turn to the right. The sign is told in words here, which is
      // why the grads below are printed as an absolute value.
      l[1] = z.KatZwrotu > 0 ? "w prawo" : "w lewo";
      if (kt.rTab_rd) l[2] = "g[rad]= " + F("0.0000", z.KatZwrotu);
      l[3] = "g[g]= " + F("##0.0000", std::fabs(z.KatZwrotu) * kGrady);
      if (kt.rTab_Wsp) {
        l[4] = "X(N)= " + Wsp(d.WspX);
        l[5] = "Y(E)= " + Wsp(d.WspY);
      }
      TabelaOpisuT(l, opis, kt.w_luk, kt.h_luk);
    }
  }
}

// ---- coordinates -------------------------------------------------------------------------

void RysujWspolrzedneLukow() {
  const KoloryTrasa& kt = kTrasa;
  Pioro(kt.kWspLuki);
  UstawWarstweT(nOpisLukiKlotki, sOpisLukiKlotki);
  const double px = DaneUstawieniaTrasy.PrzesuniecieX, py = DaneUstawieniaTrasy.PrzesuniecieY;
  const double k = K();
  // Printed X is the northing and is taken from the plan's y, and printed Y from its x, both with
  // the route offset added back. Swapping them would contradict the X(N) and Y(E) of the tables.
  auto punkt = [&](const char* nazwa, TPunktXY p, double pik) {
    if (kt.WspLukiProstopadle) {
      // Labels with a leader use 0.6 of the bend label size, so 0.4 becomes 0.24. The sizes w_wspL
      // and h_wspL apply to the plain labels in the other branch.
      OpisLewyDwaT("X = " + Wsp(p.y + py), "Y = " + Wsp(p.x + px), p, Kierunek(pik),
                   0.6f * kt.w_wsp, 0.6f * kt.h_wsp, 15.0, true, kt.kWspLuki);
    } else {
      EkranT.RysujTekstT(std::string(nazwa) + "X = " + F("#########.00", p.y + py) + " Y = " +
                             F("#########.00", p.x + px),
                         p.x, p.y, static_cast<float>(kt.w_wspL * 125 * k),
                         static_cast<float>(kt.h_wspL * 125 * k), 0.0f);
    }
  };
  const int32_t n = Liczba();
  for (int32_t i = 1; i <= n - 2; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[static_cast<size_t>(i)];
    if (z.JestKlotoida) {
      punkt("PK1 ", z.PunktPK1, z.PikPK1);
      punkt("KK1 ", z.PunktKK1, z.PikKK1);
      punkt("SLK ", z.PunktSLK, z.PikSLK);
      punkt("PK2 ", z.PunktPK2, z.PikPK2);
      punkt("KK2 ", z.PunktKK2, z.PikKK2);
    } else if (z.JestLuk) {
      punkt("PLK ", z.PunktPLK, z.PikPLK);
      punkt("KLK ", z.PunktKLK, z.PikKLK);
      punkt("SLK ", z.PunktSLK, z.PikSLK);
    }
  }
}

void RysujWspolrzedneZalomow() {
  const KoloryTrasa& kt = kTrasa;
  Pioro(kt.kWspZalam);
  UstawWarstweT(nOpisWierzcholki, sOpisWierzcholki);
  const double k = K();
  const int32_t n = std::min<int32_t>(Liczba(), static_cast<int32_t>(ZalomyDane.size()));
  for (int32_t i = 0; i < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[static_cast<size_t>(i)];
    const TZalomDane& d = ZalomyDane[static_cast<size_t>(i)];
    // The coordinates come from the input table and are printed as entered, while the position on
    // the plan comes from the computed bend.
    const std::string X = Wsp(d.WspX), Y = Wsp(d.WspY);
    if (kt.wspZalomProstopadle) {
      std::string nazwa;
      // The name is either the one in the table or the prefix with a running number: prefix W,
      // first number 5 and index 2 give W 7. The sum is made in 64 bits so that a large first
      // number cannot overflow.
      if (kt.wspZalomOPIS)
        nazwa = kt.wspOpisZTabeli ? d.Opis : kt.wspOznUSER + " " + std::to_string(int64_t{i} + kt.wspNrOd);
      // The chainage is added just for bends without an arc, where the radius is practically 0. It
      // is appended after the name, so it still appears when names are switched off.
      if (d.R < 0.01f && kt.wspZalomKM) nazwa += "  km " + Funkcje.PikietazNaTekst(z.PikZalomu);
      OpisLewyTrzyT(nazwa, "X = " + X, "Y = " + Y, {z.x, z.y}, Kierunek(z.PikZalomu), kt.w_wsp,
                    kt.h_wsp, 30.0, true, kt.kWspZalam);
    } else {
      const float W = static_cast<float>(kt.w_wsp * 125 * k), H = static_cast<float>(kt.h_wsp * 125 * k);
      if (!d.Opis.empty()) EkranT.RysujTekstT(d.Opis, z.x, z.y - 5.0 * kt.h_wsp, W, H, 0.0f);
      EkranT.RysujTekstT("X = " + X + " Y = " + Y, z.x, z.y - 10.0 * kt.h_wsp, W, H, 0.0f);
    }
  }
}

void RysujGraniceOpracowania() {
  const KoloryTrasa& kt = kTrasa;
  constexpr plat::TColor czerwony = 0x0000FF;
  Pioro(czerwony);
  UstawWarstweT(nGranicaOpracowania, -1, 10);
  const double pocz = DaneUstawieniaTrasy.PikPoczatkowy, kon = DaneUstawieniaTrasy.PikKoncowy;
  if (kt.rPoczOpracowania) {
    double pik = kt.PoczOpraUSER ? kt.PikPoczOpra : pocz;
    // A start before the route is moved to its beginning. This also covers the unset value
    // -1000000 that CzytajPikPoczOpra stores for an empty edit.
    if (pik < pocz) pik = pocz;
    OpisPoczatkuT(kt.PoczOpraTEXT, Punkt(pik), Kierunek(pik), kt.w_wsp, kt.h_wsp, 30.0, true,
                  czerwony);
  }
  if (kt.rKoncOpracowania) {
    double pik = kt.KoncOpraUSER ? kt.PikKoncOpra : kon;
    // The end is limited from above in the same way, so the unset value 1000000 turns into the end
    // of the route.
    if (pik > kon) pik = kon;
    OpisKoncaT(kt.koncOpraTEXT, Punkt(pik), Kierunek(pik), kt.w_wsp, kt.h_wsp, 30.0, czerwony);
  }
}

// ---- chainage marks ----------------------------------------------------------------------

namespace {

// Disc of the kilometre and hectometre marks: a DXF circle, or an ellipse filled with the
// background colour on the bitmap.
void Tarcza(TPunktXY P, double r) {
  if (WyjscieDXF_T) {
    DXFOkrag(P.x + DaneUstawieniaTrasy.PrzesuniecieX, P.y + DaneUstawieniaTrasy.PrzesuniecieY, r);
    return;
  }
  if (!PlotnoT) return;
  // The solid background fill hides the route line under the mark so that the figure on it can be
  // read. Marks therefore have to be drawn after the route.
  PlotnoT->brush.style = plat::BrushStyle::Solid;
  PlotnoT->brush.color = kTrasa.kTlo;
  PlotnoT->Ellipse(EkranT.EkranXT(P.x - r), EkranT.EkranYT(P.y + r), EkranT.EkranXT(P.x + r),
                   EkranT.EkranYT(P.y - r));
}

// The diameter across the route: a DXF line, or a half disc on the bitmap.
void Srednica(TPunktXY P, double r, double teta) {
  const TPunktXY n = N(teta);
  const TPunktXY a = Plus(P, n, r), b = Plus(P, n, -r);
  if (WyjscieDXF_T) {
    Linia(a, b);
    return;
  }
  if (!PlotnoT) return;
  // The box must match the one in Tarcza. The two points at the ends of the diameter cut the pie
  // to half of that disc.
  PlotnoT->Pie(EkranT.EkranXT(P.x - r), EkranT.EkranYT(P.y + r), EkranT.EkranXT(P.x + r),
               EkranT.EkranYT(P.y - r), EkranT.EkranXT(a.x), EkranT.EkranYT(a.y),
               EkranT.EkranXT(b.x), EkranT.EkranYT(b.y));
}

// Direction that keeps texts along the route upright.
double KierunekCzytelny(double pik) {
  // Directions from a quarter turn up to three quarters are turned by half a turn, so 2.0 rad
  // becomes about 5.14. This also swaps left and right: a normal taken from the turned direction
  // points to the other side of the route.
  double t = Kierunek(pik);
  if (t >= 1.570796327 && t < 4.712388981) t += 3.141592654;
  return t;
}

// Digit of a mark: m reduced by 10 while above 9.99.
int64_t Cyfra(int64_t m) {
  // 23 gives 3, the hectometre within its kilometre. Numbers up to 9, negative ones included, pass
  // through unchanged.
  if (m > 9) return m % 10;
  return m;
}

// Multiples m of the step s with marks: first and last (last < first: none).
void Zakres(double s, int64_t& pierwszy, int64_t& ostatni) {
  // Finds the multiples of s inside the route. For s = 100, a route from 250 to 1250 gives marks 3
  // to 12.
  const double p = DaneUstawieniaTrasy.PikPoczatkowy, k = DaneUstawieniaTrasy.PikKoncowy;
  auto obetnij = [](double v) {
    // The negated test also catches NaN, for which both comparisons are false. Converting NaN or a
    // number beyond the range of int64_t would be undefined, so such input gives 0.
    if (!(v > -9e15 && v < 9e15)) return int64_t{0};
    return static_cast<int64_t>(std::trunc(v));
  };
  // trunc rounds towards zero, so the correction depends on the sign. A start of 250 must step up
  // from 2 to 3, while -250 already gives -2, which lies inside. The end is the mirror case: -250
  // has to step down from -2 to -3.
  pierwszy = p > 0 ? obetnij(p / s) + 1 : obetnij(p / s);
  ostatni = k > 0 ? obetnij(k / s) : obetnij(k / s) - 1;
  // A pathological range never loops for ever: at most a million marks of one step.
  if (ostatni - pierwszy > 1000000) ostatni = pierwszy + 1000000;
}

}  // namespace

// Draws the coarse marks first and the finer ones after them, so at a whole kilometre the smaller
// hectometre disc lies on top of the kilometre disc.
void RysujHektometraz() {
  const KoloryTrasa& kt = kTrasa;
  Pioro(kt.kMetraz);
  UstawWarstweT(nOpisHekto, sOpisHekto);
  const double hk = kt.wspr_hk, k = K();
  int64_t m1, m2;
  if (kt.metraz1000) {
    Zakres(1000.0, m1, m2);
    for (int64_t m = m1; m <= m2; ++m) {
      const double pik = m * 1000.0;
      const TPunktXY P = Punkt(pik);
      const double t = KierunekCzytelny(pik);
      const double r = 2.0 * hk;
      Tarcza(P, r);
      const float WH = static_cast<float>(150.0 * hk * k);
      // The kilometre number is written whole, unlike the digits of the finer marks. It starts 10
      // hk before the mark along the readable direction, so it stands beside the disc, which has a
      // radius of 2 hk.
      EkranT.RysujTekstT(" " + std::to_string(m), P.x - 10.0 * hk * std::cos(t),
                         P.y - 10.0 * hk * std::sin(t), WH, WH,
                         static_cast<float>(t * 180.0 / 3.141592654));
      Srednica(P, r, t);
    }
  }
  if (kt.metraz100) {
    Zakres(100.0, m1, m2);
    const double r = 1.2 * hk;
    for (int64_t m = m1; m <= m2; ++m) {
      const double pik = m * 100.0;
      const TPunktXY P = Punkt(pik);
      const double t = KierunekCzytelny(pik);
      Tarcza(P, r);
      const int64_t d = Cyfra(m);
      if (kt.metrazOpisProstopadle) {
        // Hectometre 13 becomes digit 3 and is written as 300m. Since t may be turned by half a
        // turn, the right-hand label lies on the left of the route where the route runs that way.
        OpisPrawyT(std::to_string(d * 100) + "m", P, t, static_cast<float>(0.5 * hk),
                   static_cast<float>(0.6 * hk), kt.metrazlOdnosnik100, false, kt.kMetraz);
      } else {
        const float WH = static_cast<float>(100.0 * hk * k);
        EkranT.RysujTekstT(" " + std::to_string(d), P.x, P.y, WH, WH,
                           static_cast<float>(t * 180.0 / 3.141592654));
      }
    }
    // The diameters get a second pass, so they lie above the discs and figures of all hectometres
    // of this step.
    for (int64_t m = m1; m <= m2; ++m) {
      const double pik = m * 100.0;
      Srednica(Punkt(pik), r, KierunekCzytelny(pik));
    }
  }
  if (kt.metraz10) {
    Zakres(10.0, m1, m2);
    for (int64_t m = m1; m <= m2; ++m) {
      const double pik = m * 10.0;
      const TPunktXY P = Punkt(pik);
      const double t = KierunekCzytelny(pik);
      const TPunktXY n = N(t);
      // The tick reaches 0.5 to each side of the route; its length does not follow wspr_hk,
      // although the figures beside it do.
      Linia(Plus(P, n, 0.5), Plus(P, n, -0.5));
      const int64_t d = Cyfra(m);
      if (kt.metrazOpisProstopadle) {
        OpisPrawyT(std::to_string(d * 10) + "m", P, t, static_cast<float>(0.4 * hk),
                   static_cast<float>(0.5 * hk), kt.metrazlOdnosnik10, false, kt.kMetraz);
      } else {
        const float WH = static_cast<float>(50.0 * hk * k);
        EkranT.RysujTekstT(" " + std::to_string(d), P.x - 3.0 * hk * std::cos(t),
                           P.y - 3.0 * hk * std::sin(t), WH, WH,
                           static_cast<float>(t * 180.0 / 3.141592654));
      }
    }
  }
  // Leaves the background colour in the brush for whatever is drawn next.
  if (PlotnoT) PlotnoT->brush.color = kt.kTlo;
}

// ---- cross-section scheme ----------------------------------------------------------------

void RysujSchematPrzekrojow() {
  Pioro(kTrasa.kSchemPP);
  UstawWarstweT(nSchemPP, sSchemPP);
  const double k = K();
  for (const DanePrzekroju& pp : TabelaPP) {
    const float pik = static_cast<float>(pp.Pikietaz);
    const TPunktXY P = Punkt(pik);
    const double teta = Kierunek(pik);
    const TPunktXY n = N(teta);
    // Terrain points are counted from 1, so Pkt[1] is the first and Pkt[ile] the last. The clamp
    // keeps a bad count from reading past the array, and a section without points gets just its
    // chainage.
    const int32_t ile = std::clamp(pp.Teren.Ilosc, 0, MaxPktPrzekroju);
    if (ile >= 1) {
      const double a1 = pp.Teren.Pkt[1].Odc, a2 = pp.Teren.Pkt[static_cast<size_t>(ile)].Odc;
      // Offsets are positive to the right while the normal points left, hence the minus signs.
      // Offsets of -12 and 15 give a line from 12 on the left to 15 on the right.
      Linia(Plus(P, n, -a1), Plus(P, n, -a2));
    }
    EkranT.RysujTekstT("  " + Funkcje.PikietazNaTekst(pik), P.x, P.y, static_cast<float>(80 * k),
                       static_cast<float>(50 * k), static_cast<float>(teta * 180.0 / 3.141592654 - 90.0));
  }
}

// ---- cross-fall wedges -------------------------------------------------------------------

namespace {

void Wielokat(const TPunktXY* p, int n, plat::TColor kolor) {
  // Filled shapes exist on the bitmap alone; callers draw outlines themselves when the output is a
  // DXF.
  if (!PlotnoT || WyjscieDXF_T) return;
  std::vector<plat::Point> pk;
  for (int i = 0; i < n; ++i) pk.push_back({EkranT.EkranXT(p[i].x), EkranT.EkranYT(p[i].y)});
  PlotnoT->pen.color = kolor;
  PlotnoT->brush.style = plat::BrushStyle::Solid;
  PlotnoT->brush.color = kolor;
  PlotnoT->Polygon(pk);
}

double Stopnie(double rad) { return rad * 180.0 / 3.141592654; }

std::string Procent(double v) { return F("#0.0", v) + "%"; }

}  // namespace

void KlinSpadkuT(double v, TPunktXY P, double teta, double wL, double wR, double b, double c,
                 plat::TColor kolor) {
  // Written as a negation so that a NaN width is refused too. It also keeps the sum wL + wR above
  // 0.2, so the division in the text angle below cannot meet zero.
  if (!(wL > 0.1 && wR > 0.1)) return;
  // A fall of practically zero is drawn as a level strip 0.2 thick, whatever heights the caller
  // gave, because a wedge would suggest a slope.
  if (std::fabs(v) < 0.001) b = c = 0.2;
  const TPunktXY n = N(teta), t = T(teta);
  // The base crosses the route from the left edge C1 to the right edge C2. b is the height at the
  // right edge and c the height at the left, measured along the route.
  const TPunktXY C1 = Plus(P, n, wL), C2 = Plus(P, n, -wR), C3 = Plus(C2, t, b), C4 = Plus(C1, t, c);
  const TPunktXY rog[4] = {C1, C2, C3, C4};
  Pioro(kolor);
  if (WyjscieDXF_T) {
    for (int i = 0; i < 4; ++i) {
      const TPunktXY a = rog[i], e = rog[(i + 1) % 4];
      // With b or c at 0 two corners fall together, and the edge of no length between them is left
      // out of the DXF.
      if (Funkcje.Odleglosc(a.x, a.y, e.x, e.y) >= 0.01) Linia(a, e);
    }
  } else {
    Wielokat(rog, 4, kolor);
  }
  const double k = K();
  // The text starts near the upper left corner and follows the sloping edge. With b = 1.5, c = 0
  // and 3 on both sides the slope adds atan(0.25), about 14 degrees.
  EkranT.RysujTekstT(Procent(v), C4.x + 0.1 * (C3.x - C4.x), C4.y + 0.2 * (C3.y - C4.y),
                     static_cast<float>(35 * k), static_cast<float>(70 * k),
                     static_cast<float>(Stopnie(teta) - 90.0 + Stopnie(std::atan((b - c) / (wL + wR)))));
}

namespace {

void KlinPolowy(double v, TPunktXY P, double teta, double c, double d, double w, plat::TColor kolor,
                double strona) {
  // One half of the section: strona is 1 for the left and -1 for the right. c is the height at the
  // axis and d the height at the outer edge.
  const TPunktXY n = N(teta), t = T(teta);
  const TPunktXY C1 = P, C2 = Plus(P, n, strona * w), C3 = Plus(C2, t, d), C4 = Plus(P, t, c);
  const TPunktXY rog[4] = {C1, C2, C3, C4};
  Pioro(kolor);
  if (WyjscieDXF_T) {
    Linia(C1, C2);
    Linia(C2, C3);
    Linia(C3, C4);
  } else {
    Wielokat(rog, 4, kolor);
  }
  const double k = K();
  // A half without width would divide by zero, so its text gets no slope. For c = 1, d = 0 and w =
  // 3.5 the slope is about 15.9 degrees.
  const double nachylenie = w != 0.0 ? Stopnie(std::atan((c - d) / w)) : 0.0;
  TPunktXY p;
  // The text starts at the left end of the upper edge in both cases: that is the outer corner on
  // the left half and the axis corner on the right half. The slope changes sign with strona for
  // the same reason.
  if (strona > 0)
    p = {C3.x + 0.1 * (C4.x - C3.x), C3.y + 0.2 * (C4.y - C3.y)};
  else
    p = {C4.x + 0.1 * (C3.x - C4.x), C4.y + 0.2 * (C3.y - C4.y)};
  EkranT.RysujTekstT(Procent(v), p.x, p.y, static_cast<float>(25 * k), static_cast<float>(70 * k),
                     static_cast<float>(Stopnie(teta) - 90.0 + strona * nachylenie));
}

}  // namespace

void KlinSpadkuLewyT(double v, TPunktXY P, double teta, double c, double d, double w,
                     plat::TColor kolor) {
  KlinPolowy(v, P, teta, c, d, w, kolor, 1.0);
}

void KlinSpadkuPrawyT(double v, TPunktXY P, double teta, double c, double d, double w,
                      plat::TColor kolor) {
  KlinPolowy(v, P, teta, c, d, w, kolor, -1.0);
}

namespace {

// End mark of a dimension line: a stroke along the route crossed by one turned by 45 degrees.
void Znaczek(TPunktXY E, double teta, double b) {
  const TPunktXY t = T(teta);
  const TPunktXY u{std::cos(teta - 0.785398163), std::sin(teta - 0.785398163)};
  Linia(Plus(E, t, -b), Plus(E, t, b));
  Linia(Plus(E, u, -b), Plus(E, u, b));
}

void Wymiar(TPunktXY E1, TPunktXY E2, TPunktXY poczTekstu, const std::string& tekst, double teta,
            double b) {
  const TPunktXY n = N(teta), t = T(teta);
  Znaczek(E1, teta, b);
  Znaczek(E2, teta, b);
  // The line runs past both marks by b. This needs E1 to be the left end and E2 the right; swapped
  // ends would make it stop short of the marks.
  Linia(Plus(E1, n, b), Plus(E2, n, -b));
  // The text is moved left by 0.4 per character, about half its width, so that it sits centred on
  // its start point: 7.50 moves by 1.6. Counting bytes works because these texts are plain
  // figures.
  const double L = static_cast<double>(tekst.size());
  const TPunktXY p = Plus(Plus(poczTekstu, t, 0.15), n, 0.4 * L);
  const double k = K();
  EkranT.RysujTekstT(tekst, p.x, p.y, static_cast<float>(35 * k), static_cast<float>(40 * k),
                     static_cast<float>(Stopnie(teta) - 90.0));
}

}  // namespace

void WymiarSzerokosciT(TPunktXY P, const std::string& tekst, double teta, double b, double wR,
                       double wL) {
  // The arguments come as right width, then left, the reverse of KlinSpadkuT. The text is centred
  // on the route axis and not on the middle of the whole width.
  const TPunktXY n = N(teta);
  Wymiar(Plus(P, n, wL), Plus(P, n, -wR), P, tekst, teta, b);
}

void WymiarSzerokosciLT(TPunktXY P, const std::string& tekst, double teta, double b, double wL) {
  // The half-width dimensions centre their text between the axis and the edge, and pass the left
  // end first as Wymiar needs.
  const TPunktXY E1 = Plus(P, N(teta), wL);
  Wymiar(E1, P, {(E1.x + P.x) / 2, (E1.y + P.y) / 2}, tekst, teta, b);
}

void WymiarSzerokosciPT(TPunktXY P, const std::string& tekst, double teta, double b, double wR) {
  const TPunktXY E2 = Plus(P, N(teta), -wR);
  Wymiar(P, E2, {(E2.x + P.x) / 2, (E2.y + P.y) / 2}, tekst, teta, b);
}

// ---- ramps -------------------------------------------------------------------------------

void RysujSpadkiRampy(const TRampa& R, const TZalomTrasy& V, plat::TColor kolor) {
  const bool lewy = !V.ZakretWPrawo;
  // A left turn raises the right edge and a right turn the left one, so the wedge is thick on the
  // outside of the curve.
  const double bz = lewy ? 1.5 : 0.0, cz = lewy ? 0.0 : 1.5;
  // Half widths at a chainage include the widening of the curve there. The widening is taken as an
  // absolute value, so its sign does not narrow the wedge.
  auto wL = [&](double s) { return R.SzerL + std::fabs(OblRAM.PoszerzenieLNaPik(static_cast<float>(s))); };
  auto wR = [&](double s) { return R.SzerP + std::fabs(OblRAM.PoszerzeniePNaPik(static_cast<float>(s))); };
  if (V.JestLuk) {
    const double l = R.SzerL + std::fabs(V.PoszerzenieL), p = R.SzerP + V.PoszerzenieP;
    KlinSpadkuT(std::fabs(R.SpadekLuk), V.PunktPLK, Kierunek(V.PikPLK), l, p, bz, cz, kolor);
    KlinSpadkuT(std::fabs(R.SpadekLuk), V.PunktKLK, Kierunek(V.PikKLK), l, p, bz, cz, kolor);
  }
  if (!V.JestLuk && !V.JestKlotoida) return;
  // Draws one ramp at two chainages: S, its end away from the curve, and Rr, the second wedge
  // position, where the fall is already one-sided. The approach passes RS1 and RR1, the exit RK2
  // and RR2.
  auto strona = [&](float cL, float cP, double S, double Rr) {
    auto pierwszy = [&] {
      KlinSpadkuT(lewy ? std::fabs(cL) : std::fabs(cP), Punkt(Rr), Kierunek(Rr), wL(Rr), wR(Rr), bz,
                  cz, kolor);
    };
    // Falls of the same sign, or a zero among them, mean one plane across the road. The wedge at
    // Rr is then left out if it lies within 1 of S, as the two would cover each other.
    if (cL * cP >= 0) {
      if (std::fabs(S - Rr) > 1) pierwszy();
      KlinSpadkuT(cP >= 0 ? std::fabs(cL) : std::fabs(cP), Punkt(S), Kierunek(S), wL(S), wR(S),
                  cP >= 0 ? 1.5 : 0.0, cP >= 0 ? 0.0 : 1.5, kolor);
    } else {
      // Opposite signs mean a crowned road at S: two halves that are high at the axis and drop to
      // the edges, followed by the one-sided wedge at Rr.
      KlinSpadkuLewyT(std::fabs(cL), Punkt(S), Kierunek(S), 1, 0, R.SzerL, kolor);
      KlinSpadkuPrawyT(std::fabs(cP), Punkt(S), Kierunek(S), 1, 0, R.SzerP, kolor);
      pierwszy();
    }
  };
  // The two ramps of a curve are independent, so a curve may show one, both or neither. A length
  // up to 0.01 counts as no ramp.
  if (R.L1 > 0.01f && R.OkNajazd) strona(R.SpadekNajazdL, R.SpadekNajazdP, R.RS1, R.RR1);
  if (R.L2 > 0.01f && R.OkZjazd) strona(R.SpadekZjazdL, R.SpadekZjazdP, R.RK2, R.RR2);
}

void OpisRampyZalomu(const TRampa& R, const TZalomTrasy& V) {
  constexpr plat::TColor czarny = 0, czerwony = 0x0000FF;
  auto opis = [](const std::string& tekst, double pik) {
    OpisRampyT(tekst, "Pik= " + Funkcje.PikietazNaTekst(pik), Punkt(pik), Kierunek(pik), 26.0,
               czarny);
  };
  const std::string L1 = F("##0.00", R.L1), L2 = F("##0.00", R.L2);
  // On plain arcs the inner ends of the ramps, RK1 and RS2, get labels of their own. With
  // transitions without an arc flag they stay unlabelled.
  if (V.JestLuk) {
    if (R.OkNajazd && R.L1 > 0.01f) opis("K1 RAMPA ", R.RK1);
    if (R.OkZjazd && R.L2 > 0.01f) opis("S2 RAMPA ", R.RS2);
  }
  if (!V.JestLuk && !V.JestKlotoida) return;
  // Place of the warning for a ramp that does not fit: the start of the arc itself, which is KK1
  // after a transition and PLK without one.
  const TPunktXY poczLuku = V.JestKlotoida ? V.PunktKK1 : V.PunktPLK;
  const TPunktXY konLuku = V.JestKlotoida ? V.PunktPK2 : V.PunktKLK;
  if (R.L1 > 0.01f) {
    if (R.OkNajazd) {
      // Nearly equal falls on both sides mean the road is one-sided from the start, so the label
      // gives the ramp length L1. R1 gets a label if it is more than 1 away from S1.
      if (std::fabs(R.SpadekNajazdP - R.SpadekNajazdL) <= 0.1f) {
        if (std::fabs(R.RS1 - R.RR1) > 1) opis("R1 RAMPA L=" + L1, R.RR1);
        opis("S1 RAMPA L=" + L1, R.RS1);
      } else {
        // Starting from a crowned road, the length is computed from the chainages: S1 at 100 and
        // K1 at 130 give L=30.00. The subtraction is done in double to avoid rounding at large
        // chainages.
        opis("S1 RAMPA L=" + F("##0.00", static_cast<double>(R.RK1) - R.RS1), R.RS1);
        if (R.RK1 - R.RR1 > 0.02f) opis("R1 ", R.RR1);
      }
    } else {
      // The ramp was marked as not fitting, so a red warning at offset 50, beyond the usual 26,
      // replaces its labels.
      OpisRampyT("RAMPA ZA ", "DŁUGA!", poczLuku, Kierunek(R.RK1), 50.0, czerwony);
    }
  }
  if (R.L2 > 0.01f) {
    if (R.OkZjazd) {
      if (std::fabs(R.SpadekZjazdP - R.SpadekZjazdL) <= 0.1f) {
        if (std::fabs(R.RK2 - R.RR2) > 1) opis("R2 RAMPA L=" + L2, R.RR2);
        opis("K2 RAMPA L=" + L2, R.RK2);
      } else {
        opis("K2 RAMPA L=" + F("##0.00", static_cast<double>(R.RK2) - R.RS2), R.RK2);
        if (R.RR2 - R.RS2 > 0.02f) opis("R2 ", R.RR2);
      }
    } else {
      OpisRampyT("RAMPA ZA ", "DŁUGA!", konLuku, Kierunek(R.RS2), 50.0, czerwony);
    }
  }
}

namespace {

// Spans (RS1, RK2) of the ramps that exist, for the "inside a ramp" test of the cross-fall rows.
class ZakresyRamp {
 public:
  // Takes a snapshot of RampyT, so it has to be built after the ramps are computed. The second
  // list holds the greatest end among the spans up to each position, which makes one lookup enough
  // even when spans overlap.
  ZakresyRamp() {
    std::vector<std::pair<double, double>> z;
    for (const TRampa& r : RampyT)
      if (r.Ok) z.emplace_back(r.RS1, r.RK2);
    std::sort(z.begin(), z.end());
    for (const auto& [a, b] : z) {
      pocz_.push_back(a);
      maxKon_.push_back(maxKon_.empty() ? b : std::max(maxKon_.back(), b));
    }
  }
  // Some ramp has RS1 < s < RK2.
  bool Wewnatrz(double s) const {
    // Spans 100 to 300 and 150 to 200 give greatest ends 300 and 300, so 250 is found inside
    // although the nearer span ends at 200. lower_bound keeps the start itself outside, as the
    // strict comparison does for the end.
    const auto it = std::lower_bound(pocz_.begin(), pocz_.end(), s);  // first start >= s
    if (it == pocz_.begin()) return false;
    return maxKon_[static_cast<size_t>(it - pocz_.begin()) - 1] > s;
  }

 private:
  std::vector<double> pocz_, maxKon_;
};

bool KrzywaZRampa(size_t i) {
  // RampyT may be shorter than the list of bends, so its size is tested before the ramp is read.
  // ZalomyTrasy is indexed first, and callers must pass an index below Liczba().
  const TZalomTrasy& z = ZalomyTrasy[i];
  return (z.JestLuk || z.JestKlotoida) && i < RampyT.size() && RampyT[i].Ok;
}

}  // namespace

// Curves with a ramp are drawn from RampyT, and the cross-fall rows fill the stretches between
// them.
void RysujSpadkiPoprzeczne() {
  const KoloryTrasa& kt = kTrasa;
  Pioro(kt.kSpRampy);
  UstawWarstweT(nSpadki, sSpadki);
  const int32_t n = Liczba();
  for (int32_t i = 1; i <= n - 2; ++i)
    if (KrzywaZRampa(static_cast<size_t>(i)))
      RysujSpadkiRampy(RampyT[static_cast<size_t>(i)], ZalomyTrasy[static_cast<size_t>(i)], kt.kSpRampy);
  const ZakresyRamp rampy;
  for (const TSpadkiWiersz& w : SpadT) {
    const double s = w.Pik;
    // Rows inside a ramp are skipped because the curve's own wedges already show the fall there.
    // Rows exactly at the ends of a ramp are still drawn.
    if (rampy.Wewnatrz(s)) continue;
    const double wL = OblRAM.OdKrawLNaPik(w.Pik), wR = OblRAM.OdKrawPNaPik(w.Pik);
    const TPunktXY P = Punkt(s);
    const double teta = Kierunek(s);
    // The width dimension is placed 3 before the row so that it does not run through the wedge,
    // and it takes its own direction because the route may bend between the two places.
    const TPunktXY P3 = Punkt(s - 3.0);
    const double teta3 = Kierunek(s - 3.0);
    // Falls within 0.1 of each other are one plane with one wedge and the full width; otherwise
    // the halves get a wedge and a width each. For one plane the sign of SpadekL chooses the
    // raised edge: zero or more raises the right one.
    if (std::fabs(w.SpadekL - w.SpadekP) <= 0.1f) {
      const bool dodatni = w.SpadekL >= 0;
      KlinSpadkuT(std::fabs(w.SpadekL), P, teta, wL, wR, dodatni ? 1.5 : 0.0, dodatni ? 0.0 : 1.5,
                  kt.kSpRampy);
      WymiarSzerokosciT(P3, F("######0.0#", wL + wR), teta3, 1.0, wR, wL);
    } else {
      KlinSpadkuLewyT(std::fabs(w.SpadekL), P, teta, 1, 0, wL, kt.kSpRampy);
      KlinSpadkuPrawyT(std::fabs(w.SpadekP), P, teta, 1, 0, wR, kt.kSpRampy);
      WymiarSzerokosciLT(P3, F("######0.0#", wL), teta3, 1.0, wL);
      WymiarSzerokosciPT(P3, F("######0.0#", wR), teta3, 1.0, wR);
    }
  }
  if (kt.rRampPrz) {
    // A transition lies between a row and the one before it, so the loop starts at 1 and takes the
    // starting chainage from the previous row.
    for (size_t j = 1; j < SpadT.size(); ++j) {
      if (!SpadT[j].Przejscie) continue;
      const float p = SpadT[j - 1].Pik;
      EkranT.ZnacznikTrasyT(0x008000, p, SpadT[j].L, OblRAM.OdKrawLNaPik(p), OblRAM.OdKrawPNaPik(p));
    }
  }
  // The wedges leave a solid brush behind; clearing it keeps later outlines from being filled.
  if (PlotnoT) PlotnoT->brush.style = plat::BrushStyle::Clear;
}

void RysujPikietazeRamp() {
  Pioro(0);
  UstawWarstweT(nSpadkiOpis, sSpadkiOpis);
  const int32_t n = Liczba();
  for (int32_t i = 1; i <= n - 2; ++i)
    if (KrzywaZRampa(static_cast<size_t>(i)))
      OpisRampyZalomu(RampyT[static_cast<size_t>(i)], ZalomyTrasy[static_cast<size_t>(i)]);
  // The wedges are drawn in a loop of their own, after the labels of all ramps, and on the layer
  // of the ramp labels.
  for (int32_t i = 1; i <= n - 2; ++i)
    if (KrzywaZRampa(static_cast<size_t>(i)))
      RysujSpadkiRampy(RampyT[static_cast<size_t>(i)], ZalomyTrasy[static_cast<size_t>(i)],
                       kTrasa.kSpRampy);
  const ZakresyRamp rampy;
  for (size_t j = 0; j < SpadT.size(); ++j) {
    const TSpadkiWiersz& w = SpadT[j];
    const double s = w.Pik;
    if (rampy.Wewnatrz(s)) continue;
    const std::string pik = "Pik =" + Funkcje.PikietazNaTekst(s);
    // A row that ends a transition carries the ramp length, and the row just before one is marked
    // as its beginning. Other rows show the chainage alone, which moves up to the first text line,
    // and the empty second line is skipped.
    if (w.Przejscie)
      OpisRampyT("RAMPA L=" + F("##0.00", w.L), pik, Punkt(s), Kierunek(s), 26.0, 0);
    else if (j + 1 < SpadT.size() && SpadT[j + 1].Przejscie)
      OpisRampyT("RAMPA", pik, Punkt(s), Kierunek(s), 26.0, 0);
    else
      OpisRampyT(pik, "", Punkt(s), Kierunek(s), 26.0, 0);
  }
}

}  // namespace tarvo2
