// Profile grades and levels, cross-section levels, gratings and driveways on the plan.
#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_opisy.h"
#include "tarvo2/route/plan_opisy_wspolne.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {

using namespace opisy;

namespace {

// RysujTekstT takes its angle in degrees, while Kierunek works in radians; 1.5708 becomes 90.
double Stopnie(double rad) { return rad * 180.0 / 3.141592654; }

// The level mark: a triangle with its apex at Q and its base m above it, not turned.
void ZnakRzednej(TPunktXY Q, double m) {
  // The base reaches 0.65 of the mark's height to each side, so a mark 0.5 high is 0.65 wide.
  const TPunktXY a{Q.x - 0.65 * m, Q.y + m}, b{Q.x + 0.65 * m, Q.y + m};
  Linia(Q, a);
  Linia(a, b);
  Linia(b, Q);
}

// Fixed notation for labels whose number of decimals varies: 2.5 with cyfry = 3 gives "2.500".
// Where the precision is constant the layers use F with a mask.
std::string Stale(double v, int cyfry) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, cyfry); }

}  // namespace

// A grade belongs to the element at its far end, so the loop starts at 1 and element 0 only
// supplies the start of the first grade. With fewer than two elements nothing is drawn. The text
// angle lacks the 270 degrees of the label family, so these texts run along the route.
void RysujOpisyNiwelety() {
  Pioro(kTrasa.kOpisNiwPlan);
  UstawWarstweT(nSpadNiw, sSpadNiw);
  const double k = K();
  const float W = static_cast<float>(35 * k), H = static_cast<float>(40 * k);
  // Applies to lengths and curve values only; the grade itself keeps three decimals.
  const int D = std::clamp(wlNiw.Dokladnosc, 1, 4);
  const auto& E = ElementyNiwelety;
  for (size_t i = 1; i < E.size(); ++i) {
    // The straight part runs from the end of the previous curve to the start of this one: 120 and
    // 270 give L = 150 with the label at 195. Both fields are read without testing JestLuk, so
    // elements without a curve need valid chainages there too.
    const double od = E[i - 1].PikKLK, do_ = E[i].PikPLK;
    const double L = do_ - od;
    const double srodek = (od + do_) / 2;
    const double kat = Kierunek((E[i - 1].PikPLK + E[i].PikKLK) / 2);
    const TPunktXY P = Punkt(srodek);
    EkranT.RysujTekstT("I=" + Stale(E[i].Spadek, 3) + "%; " + "L=" + Stale(L, D) + "m", P.x, P.y, W,
                       H, static_cast<float>(Stopnie(kat)));
    if (E[i].JestLuk) {
      const TPunktXY V = Punkt(E[i].Pik);
      EkranT.RysujTekstT("R=" + Stale(E[i].R, D) + "; T=" + Stale(E[i].T, D) + "; B=" + Stale(E[i].B, D),
                         V.x, V.y, W, H, static_cast<float>(Stopnie(Kierunek(E[i].Pik))));
    }
  }
}

void RysujRzedneNiwelety() {
  const KoloryTrasa& kt = kTrasa;
  Pioro(kt.kRzeNiw);
  UstawWarstweT(nRzeNiw, sRzeNiw);
  const double k = K();
  const float W = static_cast<float>(kt.w_Niw * 125 * k), H = static_cast<float>(kt.h_Niw * 125 * k);
  // The mark follows the text height (h_Niw = 0.3 gives 0.5, 0.6 gives 1.0) but not k, so unlike
  // the text it keeps its size in plan metres when SkalaEkranuT changes.
  const double m = kt.h_Niw / 0.3 * 0.5;
  auto rzedna = [&](const std::string& tekst, double pik) {
    const TPunktXY P = Punkt(pik);
    EkranT.RysujTekstT(tekst, P.x, P.y, W, H, 0.0f);
  };
  for (const ElementNiwelety& e : ElementyNiwelety) {
    // A curve gets levels at both ends, and at its extremum if it has one; an element without a
    // curve gets a single level at its vertex.
    if (e.JestLuk) {
      rzedna(F(" ######0.00", e.RzednaPLK), e.PikPLK);
      ZnakRzednej(Punkt(e.PikPLK), m);
      rzedna(F(" ######0.00", e.RzednaKLK), e.PikKLK);
      ZnakRzednej(Punkt(e.PikKLK), m);
      if (e.Ekstremum) {
        // The extreme level lies R away from RzednaSrodka, upwards on a crest and downwards on a
        // sag. With R = 1000, a crest with -900 and a sag with 1100 both give 100.00.
        rzedna(" " + F("######0.00", e.Wypukly ? e.RzednaSrodka + e.R : e.RzednaSrodka - e.R),
               e.PikSrodka);
        ZnakRzednej(Punkt(e.PikSrodka), m);
      } else {
        ZnakRzednej(Punkt(e.PikKLK), m);
      }
    } else {
      rzedna(F(" ######0.00", e.Rzedna), e.Pik);
      ZnakRzednej(Punkt(e.Pik), m);
    }
  }
}

namespace {

// Terrain and design levels share this body; the flag picks the pen, the DXF layer, the text size
// and the point list together.
void RzednePrzekrojow(bool teren) {
  const KoloryTrasa& kt = kTrasa;
  Pioro(teren ? kt.kRzePPTer : kt.kRzePProj);
  if (teren)
    UstawWarstweT(nRzeTerPP, sRzeTerPP);
  else
    UstawWarstweT(nRzeProjPP, sRzeProjPP);
  const double k = K();
  const float h = teren ? kt.h_PPt : kt.h_PPp, w = teren ? kt.w_PPt : kt.w_PPp;
  const float W = static_cast<float>(w * 125 * k), H = static_cast<float>(h * 125 * k);
  const double m = h / 0.3 * 0.5;
  for (const DanePrzekroju& pp : TabelaPP) {
    const float pik = static_cast<float>(pp.Pikietaz);
    // The axis point and normal are found once per section, so its points lie on one line across
    // the route.
    const TPunktXY P = Punkt(pik);
    const TPunktXY n = N(static_cast<float>(Kierunek(pik)));
    const ListaPktPrzekroju& l = teren ? pp.Teren : pp.Proj;
    // Points are numbered from 1 and entry 0 is not read. The clamp keeps a negative or oversized
    // Ilosc from indexing outside the list.
    const int32_t ile = std::clamp(l.Ilosc, 0, MaxPktPrzekroju);
    for (int32_t j = 1; j <= ile; ++j) {
      const PktPrzekroju& p = l.Pkt[static_cast<size_t>(j)];
      // Offsets are positive to the right while the normal points left, hence the minus: Odc = 3.5
      // lands 3.5 m right of the axis.
      const TPunktXY Q = Plus(P, n, -p.Odc);
      EkranT.RysujTekstT(F("######0.00", p.Rze), Q.x, Q.y, W, H, 0.0f);
      ZnakRzednej(Q, m);
    }
  }
}

}  // namespace

void RysujRzedneTerenuPP() { RzednePrzekrojow(true); }

void RysujRzedneProjPP() { RzednePrzekrojow(false); }

// ---- road objects ------------------------------------------------------------------------

float SzerokoscZjazdu(const ObiektNiwelety& o) { return o.R; }
float DlugoscZjazdu(const ObiektNiwelety& o) { return o.Rze2; }

// b and c are distances from P to the right; they are negated because N points left. Their order
// only reverses the stroke.
void KreskaPrawaT(plat::TColor kolor, double teta, double b, double c, TPunktXY P) {
  Pioro(kolor);
  const TPunktXY n = N(teta);
  Linia(Plus(P, n, -b), Plus(P, n, -c));
}

void KreskaLewaT(plat::TColor kolor, double teta, double b, double c, TPunktXY P) {
  Pioro(kolor);
  const TPunktXY n = N(teta);
  Linia(Plus(P, n, b), Plus(P, n, c));
}

// The corners go round a 0.6 by 0.4 m rectangle centred on C and are turned about C by teta.
void RysujKratke(double teta, TPunktXY C) {
  const double dx[4] = {-0.3, 0.3, 0.3, -0.3}, dy[4] = {0.2, 0.2, -0.2, -0.2};
  TPunktXY r[4];
  for (int i = 0; i < 4; ++i)
    r[i] = Funkcje.ObrocPunkt(C.x, C.y, C.x + dx[i], C.y + dy[i], static_cast<float>(teta));
  // The modulo joins corner 3 back to corner 0 and closes the outline.
  for (int i = 0; i < 4; ++i) Linia(r[i], r[(i + 1) % 4]);
}

namespace {

std::string OpisObiektu(const ObiektNiwelety& o, bool przed, const std::string& tekstPrzed, bool pik,
                        bool rze) {
  std::string t;
  if (przed) t += tekstPrzed + "  ";
  t += o.Opis + " ";
  if (pik) t += " Pik.=" + Funkcje.PikietazNaTekst(o.Pik) + " ";
  if (rze) t += " Rze.=" + F("############0.00", o.Rze) + " ";
  return t;
}

}  // namespace

void RysujKratki() {
  const KoloryTrasa& kt = kTrasa;
  const WlasnosciTGNiw& g = wlTGNiw;
  for (const ObiektNiwelety& o : ObiektyN) {
    if (o.Rodzaj != 'K') continue;
    const double s = o.Pik;
    const TPunktXY P = Punkt(s);
    const double teta = Kierunek(s);
    if (g.rKratOpis) {
      UstawWarstweT(nKratkiOpis, sOpisPik);
      const std::string t = OpisObiektu(o, g.rKratPrzed, g.KratPrzed, g.rKratPik, g.rKratRze);
      // An offset of zero counts as right.
      if (o.Odc >= 0)
        OpisPrawyT(t, P, teta, kt.w_Pik, kt.h_Pik, kt.OdsPik, false, g.kKratOpis);
      else
        OpisLewyT(t, P, teta, kt.w_Pik, kt.h_Pik, kt.OdsPik, false, g.kKratOpis);
    }
    // Set again for each grating, because the label branch has switched to nKratkiOpis.
    UstawWarstweT(nKratki, sKraweznikiT);
    Pioro(g.kKrat);
    const TPunktXY C = Plus(P, N(teta), -o.Odc);
    EkranT.OkragT(C.x, C.y, 0.5);
    RysujKratke(teta, C);
  }
}

void RysujZjazdy() {
  const KoloryTrasa& kt = kTrasa;
  const WlasnosciTGNiw& g = wlTGNiw;
  // Labels go in a pass of their own, so the layer changes once; switching them off leaves the
  // edges drawn below.
  if (g.rZjazOpis) {
    UstawWarstweT(nZjazdOpis, sOpisPik);
    for (const ObiektNiwelety& o : ObiektyN) {
      if (o.Rodzaj != 'Z' && o.Rodzaj != 'S') continue;
      const double s = o.Pik;
      const std::string t = OpisObiektu(o, g.rZjazPrzed, g.ZjazPrzed, g.rZjazPik, g.rZjazRze);
      // Kind 'S' ignores the sign of sx here and is labelled on the right, though its edges are
      // drawn on both sides.
      if (o.Rodzaj == 'S' || o.sx >= 0)
        OpisPrawyT(t, Punkt(s), Kierunek(s), kt.w_Pik, kt.h_Pik, kt.OdsPik, false, g.kZjazOpis);
      else
        OpisLewyT(t, Punkt(s), Kierunek(s), kt.w_Pik, kt.h_Pik, kt.OdsPik, false, g.kZjazOpis);
    }
  }
  UstawWarstweT(nZjazdKraw, sKraweznikiT);
  for (char rodzaj : {'Z', 'S'}) {
    for (const ObiektNiwelety& o : ObiektyN) {
      if (o.Rodzaj != rodzaj) continue;
      // Sizes up to 0.01 count as not given and take the default from wlTGNiw; R = 6 is used as it
      // stands.
      const float b = SzerokoscZjazdu(o) > 0.01f ? SzerokoscZjazdu(o) : g.Zjaz_dsl_szer;
      const float a = DlugoscZjazdu(o) > 0.01f ? DlugoscZjazdu(o) : g.Zjaz_dsl_L;
      const double teta = Kierunek(o.Pik);
      // One line for each edge: Pik = 100 and b = 6 give 97 and 103. Each edge has its own axis
      // point and roadway width but shares the direction at Pik, so the two stay parallel.
      for (double s : {o.Pik - b / 2.0, o.Pik + b / 2.0}) {
        const TPunktXY P = Punkt(s);
        const float sf = static_cast<float>(s);
        const bool prawa = rodzaj == 'S' || o.sx >= 0;
        const bool lewa = rodzaj == 'S' || o.sx < 0;
        // Both ends are measured from the axis: a is the outer reach and the roadway width at this
        // edge the other end.
        if (lewa) KreskaLewaT(g.kZjaz, teta, a, OblRAM.SzerokoscCalkowitaL(sf), P);
        if (prawa) KreskaPrawaT(g.kZjaz, teta, a, OblRAM.SzerokoscCalkowitaP(sf), P);
      }
    }
  }
}

}  // namespace tarvo2
