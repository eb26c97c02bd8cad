// The stored polygon roundabouts on the plan: their outlines (ring edge between the arms, inner
// edges of carriageway and apron, arm edges) collected once per change, drawn with the stored
// corner arcs and mouth levels; the roundabout computed last; the pick by centroid; the preview
// of the form's roundabout on the drawing area's overlay.
#include <algorithm>
#include <cmath>

#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_pom.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/rondo_w.h"

namespace pelago {

std::vector<TOdcinek> KrawedzieRondW;
std::vector<TLukObrysu> LukiRondW;

namespace {

constexpr double k2Pi = 6.283185307179586;
const plat::TColor kGranat = plat::RGB(0, 0, 128);
const plat::TColor kCzerwony = plat::RGB(255, 0, 0);
const plat::TColor kZolty = plat::RGB(255, 255, 0);
const plat::TColor kSzary = plat::RGB(128, 128, 128);

// Sets the layer and colour that later drawing calls write to DXF. If no table entry has this
// name, the layer changes but the previous colour stays.
void UstawWarstweRonda(const char* nazwa) {
  WarstwaDXF = WarstwyTERENY.PrefiksPROJ + nazwa;
  for (const TWarstwaDXF& w : WarstwyTERENY.W)
    if (w.Nazwa == nazwa) KolorDXF = w.Kolor;
}

// The style defaults to solid, so a plain call also ends an earlier dotted pen. Without a canvas
// nothing is set.
void Pioro(plat::Canvas* c, plat::TColor k, plat::PenStyle s = plat::PenStyle::Solid) {
  if (!c) return;
  c->pen.color = k;
  c->pen.style = s;
}

std::string Z(double z) { return "Z=" + Funkcje.LiczbaNaTekst(z); }

// The arm edges of one arm: from the turned outer end to the tangent point of the corner arc.
void KrawedzieRamienia(const TRondoW& r, size_t u) {
  // Reads the cross line from TrasaPom, so the ring of `r` must be the one computed last.
  TPunktXY zew, wew;
  TrasaPomOdcinekPoprzeczny(r.PikWlotu[u], 0.0, r.L[u], zew, wew);
  const TOdcinek o{zew.X, zew.Y, wew.X, wew.Y};
  const TOdcinek p = Funkcje.OdcinekRownolegly(o, r.Szer[u] / 2.0);
  // The skew turns the first end of the edge about its second end. The outline then runs to the
  // point where the corner arc meets the edge, which is the end of LukP and the start of LukL.
  const TPunktXY kp = Funkcje.ObrocPunkt(p.X1, p.Y1, p.X2, p.Y2, r.Ob[u]);
  DodajOdcinekObrysuW(kp.X, kp.Y, r.LukP[u].XK, r.LukP[u].YK);
  // The other edge is measured from the first one by the full width: for a width of 6, +3 and then
  // -6 gives -3.
  const TOdcinek l = Funkcje.OdcinekRownolegly(p, -r.Szer[u]);
  const TPunktXY kl = Funkcje.ObrocPunkt(l.X1, l.Y1, l.X2, l.Y2, r.Ob[u]);
  DodajOdcinekObrysuW(kl.X, kl.Y, r.LukL[u].XP, r.LukL[u].YP);
}

// Works from the arcs stored in the record and not from TrasaPom, so it can draw any computed
// roundabout. A radius of 0 means that no arc was found and is skipped.
void RysujLukiWlotow(const TRondoW& r, bool podglad) {
  for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5); ++k) {
    for (const TLukWlotuW* l : {&r.LukP[static_cast<size_t>(k)], &r.LukL[static_cast<size_t>(k)]}) {
      if (!(l->R > 0)) continue;
      if (podglad)
        LukPodglad(72, static_cast<float>(l->XS), static_cast<float>(l->YS), static_cast<float>(l->R),
                   static_cast<float>(l->KatPocz), static_cast<float>(l->KatKon));
      else
        Luk(72, static_cast<float>(l->XS), static_cast<float>(l->YS), static_cast<float>(l->R),
            static_cast<float>(l->KatPocz), static_cast<float>(l->KatKon));
    }
  }
}

// The ring as pieces and arcs, on the bitmap (with DXF) or on the overlay.
void RysujObwod(bool podglad) {
  // Starts at 1 because piece i joins element i-1 to element i. The ring drawn is whatever
  // TrasaPom holds at the moment.
  for (int32_t i = 1; i < TrasaPom.Ilosc; ++i) {
    double s0 = 0, s1 = 0;
    const TOdcinek o = OdcinekObwodu(i, s0);
    if (podglad)
      LiniaPodglad(o.X1, o.Y1, o.X2, o.Y2);
    else
      Linia(o.X1, o.Y1, o.X2, o.Y2);
    const TLukOkregu l = LukObwodu(i, s0, s1);
    if (!(l.R > 0)) continue;
    if (podglad)
      LukPodglad(72, static_cast<float>(l.XS), static_cast<float>(l.YS), static_cast<float>(l.R),
                 static_cast<float>(l.KatPocz), static_cast<float>(l.KatKon));
    else
      Luk(72, static_cast<float>(l.XS), static_cast<float>(l.YS), static_cast<float>(l.R),
          static_cast<float>(l.KatPocz), static_cast<float>(l.KatKon));
  }
}

// Joins the vertices without fillets. The figure closes because the ring is laid with its first
// vertices repeated at the end.
void RysujWielobok(bool podglad) {
  for (int32_t i = 1; i < TrasaPom.Ilosc; ++i) {
    const TElementTrasyPom& a = TrasaPom[i - 1];
    const TElementTrasyPom& b = TrasaPom[i];
    if (podglad)
      LiniaPodglad(a.X, a.Y, b.X, b.Y);
    else
      Linia(a.X, a.Y, b.X, b.Y);
  }
}

// Where the check text goes: the centre of the second element's arc (its vertex without one).
TPunktXY MiejsceStanu() {
  // With fewer than two elements there is no ring, and the origin is used.
  if (TrasaPom.Ilosc < 2) return TPunktXY{0, 0};
  const TElementTrasyPom& e = TrasaPom[1];
  return e.JestLuk == 1 ? TPunktXY{e.Luk.XS, e.Luk.YS} : TPunktXY{e.X, e.Y};
}

}  // namespace

void DodajOdcinekObrysuW(double x1, double y1, double x2, double y2) { KrawedzieRondW.push_back({x1, y1, x2, y2}); }

void DodajLukObrysuW(double xs, double ys, double r, double a0, double a1) {
  // Keeps the end angle at or above the start angle: 6.0 to 0.5 is stored as 6.0 to about 6.78.
  if (a1 < a0) a1 += k2Pi;
  LukiRondW.push_back({xs, ys, r, a0, a1});
}

// Adds the part of the ring between two stations, with a < b. A stretch over the ring start is not
// handled here; the caller splits it in two. With a = 15 and b = 50, a straight piece from 10 to
// 30 is cut to 15..30, and the arc after it from 30 to 40 is taken whole.
void DodajObwodMiedzyPikamiW(double a, double b) {
  if (b <= a) return;
  for (int32_t i = 1; i < TrasaPom.Ilosc; ++i) {
    double S0 = 0;
    const TOdcinek o = OdcinekObwodu(i, S0);
    const double S1 = TrasaPom[i].PikPoczLuku;
    // True when an end of the stretch falls strictly inside this piece. Both may hold at once, and
    // then the piece is cut on both sides.
    const bool aW = a > S0 && a < S1, bW = b > S0 && b < S1;
    if (a <= S0 && b >= S1) {
      DodajOdcinekObrysuW(o.X1, o.Y1, o.X2, o.Y2);
    } else if (aW || bW) {
      const TPunktXY pa = aW ? TrasaPomPunktNaPik(a) : TPunktXY{o.X1, o.Y1};
      const TPunktXY pb = bW ? TrasaPomPunktNaPik(b) : TPunktXY{o.X2, o.Y2};
      DodajOdcinekObrysuW(pa.X, pa.Y, pb.X, pb.Y);
    }
    double A0 = 0, A1 = 0;
    const TLukOkregu l = LukObwodu(i, A0, A1);
    if (!(l.R > 0)) continue;
    const bool malejaco = TrasaPom[i].Luk.ZwrotPrawy == 1;
    // the drawing angle at a station of the arc
    auto kat = [&](double s) { return malejaco ? l.KatKon - (s - A0) / l.R : l.KatPocz + (s - A0) / l.R; };
    const bool aL = a > A0 && a < A1, bL = b > A0 && b < A1;
    if (a <= A0 && b >= A1) {
      DodajLukObrysuW(l.XS, l.YS, l.R, l.KatPocz, l.KatKon);
    } else if (aL || bL) {
      // On a clockwise fillet the angle falls as the station grows, so the two ends come out
      // swapped; min and max restore the growing order that the arc list keeps.
      const double ka = aL ? kat(a) : kat(A0), kb = bL ? kat(b) : kat(A1);
      DodajLukObrysuW(l.XS, l.YS, l.R, std::min(ka, kb), std::max(ka, kb));
    }
  }
}

// Rebuilds the outline lists from nothing, so it has to run again after a change to the stored
// list. Each roundabout is copied into the work record and computed there, because the ring
// helpers read TrasaPom; its outlines are collected before the next one replaces that ring.
// Afterwards the work record holds the last stored roundabout, and the computed values are not
// copied back to the list.
void ObliczRondaW() {
  KrawedzieRondW.clear();
  LukiRondW.clear();
  for (int32_t n = 0; n < ListaRondW.Ilosc; ++n) {
    RondoWEdytowane = ListaRondW[n];
    ObliczRondoW();
    const TRondoW& r = RondoWEdytowane;
    const int32_t iww = std::clamp(r.iWW, 0, 5);
    // A roundabout without arms adds no outlines.
    if (iww == 0) continue;
    for (int32_t k = 0; k + 1 < iww; ++k) {
      const size_t u = static_cast<size_t>(k);
      // The ring edge is open at the arms: it runs from the higher-station arc of one arm to the
      // lower-station arc of the next. Where the two arcs meet or overlap, nothing is left to add.
      if (r.PikLukL[u + 1] > r.PikLukP[u]) DodajObwodMiedzyPikamiW(r.PikLukP[u], r.PikLukL[u + 1]);
    }
    const size_t z = static_cast<size_t>(iww - 1);
    const double P = r.PikLukP[z], F = r.PikLukL[0];
    // Closes the gap from the last arm to the first. If the first arm's lower tangent point lies
    // before the ring start, its station is near the end, say F = 97 with P = 80, and one stretch
    // is enough.
    if (F > P) {
      // skip
      DodajObwodMiedzyPikamiW(P, F);
    } else if (P > r.PikLukL[z] && F < r.PikLukP[0]) {
      // Here the gap itself crosses the ring start: P = 90 and F = 5 on a ring of 100 give 90..100
      // and 0..5. The condition above excludes the case where the last or the first arm straddles
      // the start.
      DodajObwodMiedzyPikamiW(P, r.PikMax);
      DodajObwodMiedzyPikamiW(0, F);
    }
    for (int32_t i = 1; i < TrasaPom.Ilosc; ++i) {
      double A0 = 0, A1 = 0;
      const TLukOkregu l = LukObwodu(i, A0, A1);
      if (!(l.R > 0)) continue;
      // Inner edges share the centre and angles of the fillet. With R = 6 and a carriageway of 4.5
      // the inner radius is 1.5; an apron of 1.5 more leaves 0, so no arc is added and the corner
      // is sharp.
      if (l.R - r.SzerJezdni > 0.01) DodajLukObrysuW(l.XS, l.YS, l.R - r.SzerJezdni, l.KatPocz, l.KatKon);
      if (r.Opaska && l.R - (r.SzerJezdni + r.SzerOpaski) > 0.01)
        DodajLukObrysuW(l.XS, l.YS, l.R - (r.SzerJezdni + r.SzerOpaski), l.KatPocz, l.KatKon);
    }
    for (int32_t i = 1; i < TrasaPom.Ilosc; ++i) {
      double S0 = 0;
      const TOdcinek o = OdcinekObwodu(i, S0);
      // The ends are swapped so that a move to the right goes to the inside of the ring; the apron
      // edge below is moved on from this line in the same direction.
      const TOdcinek w = Funkcje.OdcinekRownolegly(TOdcinek{o.X2, o.Y2, o.X1, o.Y1}, r.SzerJezdni);
      DodajOdcinekObrysuW(w.X1, w.Y1, w.X2, w.Y2);
      if (r.Opaska) {
        const TOdcinek v = Funkcje.OdcinekRownolegly(w, r.SzerOpaski);
        DodajOdcinekObrysuW(v.X1, v.Y1, v.X2, v.Y2);
      }
    }
    for (int32_t k = 0; k < iww; ++k) KrawedzieRamienia(r, static_cast<size_t>(k));
  }
}

// Draws from two sources: the outline lists, which ObliczRondaW must have filled, and the arcs and
// levels kept in the stored records themselves.
void RysujRondaW() {
  plat::Canvas* c = Ekran().bitmapa;
  UstawWarstweRonda("Rondo_Kraw");
  Pioro(c, kGranat);
  for (const TOdcinek& o : KrawedzieRondW) Linia(o.X1, o.Y1, o.X2, o.Y2);
  for (const TLukObrysu& l : LukiRondW)
    Luk(72, static_cast<float>(l.XS), static_cast<float>(l.YS), static_cast<float>(l.R),
        static_cast<float>(l.KatPocz), static_cast<float>(l.KatKon));
  for (const TRondoW& r : ListaRondW) RysujLukiWlotow(r, false);
  UstawWarstweRonda("Rondo_Rzedne");
  for (const TRondoW& r : ListaRondW) {
    if (!r.PokazRzedne) continue;
    for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5); ++k) {
      const size_t u = static_cast<size_t>(k);
      const TLukWlotuW& p = r.LukP[u];
      const TLukWlotuW& l = r.LukL[u];
      // Three marks across the mouth: the end of the right arc, the point midway, and the start of
      // the left arc. A level of -999 or below counts as not set and is passed over.
      const struct {
        float z;
        double x, y;
      } m[3] = {{r.ZWlotu[u].Zp, p.XK, p.YK},
                {r.ZWlotu[u].Zos, (p.XK + l.XP) / 2, (p.YK + l.YP) / 2},
                {r.ZWlotu[u].Zl, l.XP, l.YP}};
      for (const auto& e : m) {
        if (!(e.z > -999.0f)) continue;
        ZnakTrojkat(3, 5, e.x, e.y, kCzerwony);
        TekstSkala(Z(e.z), kCzerwony, e.x, e.y, 0.7);
      }
    }
  }
}

// Computes nothing itself: the ring is taken from TrasaPom and the arms from the work record, so
// both must come from the same last computation.
void RysujRondoEdytowaneW() {
  plat::Canvas* c = Ekran().bitmapa;
  const TRondoW& r = RondoWEdytowane;
  Pioro(c, kSzary, plat::PenStyle::Dot);
  RysujWielobok(false);
  Pioro(c, kZolty);
  RysujObwod(false);
  // A ring that failed its check is still drawn, with the reason written beside it.
  if (!r.StanTrasy.Ok) {
    const TPunktXY m = MiejsceStanu();
    Tekst(r.StanTrasy.Komunikat, m.X, m.Y, 0.1, 0.08, 0.0);
  }
  Pioro(c, kCzerwony);
  for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5); ++k) {
    const size_t u = static_cast<size_t>(k);
    TPunktXY zew, p;
    TrasaPomOdcinekPoprzeczny(r.PikWlotu[u], 0.0, 10.0, zew, p);
    // The arm is shown as an axis of length 10, with its far end turned about the ring point by
    // the skew.
    const TPunktXY q = Funkcje.ObrocPunkt(zew.X, zew.Y, p.X, p.Y, r.Ob[u]);
    Linia(p.X, p.Y, q.X, q.Y);
  }
  if (r.PokazRzedne) {
    for (size_t i = 0; i < r.Rzedne.size(); ++i) {
      if (!(r.Rzedne[i].Rzedna > -999)) continue;
      const TPunktXY p = TrasaPomPunktNaPik(r.Rzedne[i].Pik);
      ZnakTrojkat(3, 5, p.X, p.Y, kCzerwony);
      // The number is the row in the record and not the position in the sorted list, so the label
      // matches the row that was entered.
      TekstSkala(std::to_string(i + 1) + ". " + Z(r.Rzedne[i].Rzedna), kCzerwony, p.X, p.Y, 0.7);
    }
  }
}

// Compares centroids in screen coordinates and returns the 0-based index.
int32_t WskazRondoW(int32_t x, int32_t y) {
  if (ListaRondW.Ilosc == 0) return -1;
  int32_t wynik = -1;
  double best = 500;
  for (int32_t i = 0; i < ListaRondW.Ilosc; ++i) {
    const TRondoW& r = ListaRondW[i];
    const int32_t n = std::clamp(r.iZ, 0, 8);
    if (n == 0) continue;
    double cx = 0, cy = 0;
    for (int32_t k = 0; k < n; ++k) {
      cx += r.Zalomy[static_cast<size_t>(k)].PlanX;
      cy += r.Zalomy[static_cast<size_t>(k)].PlanY;
    }
    const double d = Funkcje.Odleglosc(EkranX(cx / n), EkranY(cy / n), x, y);
    if (d < best) {
      // The best distance is stored without its fraction, so nearly equal centroids keep the
      // earlier one: after 30.7 is stored as 30, a later 30.4 does not replace it. A distance of
      // 50.9 still passes the final limit for the same reason.
      best = std::trunc(d);
      wynik = i;
    }
  }
  return best <= 50 ? wynik : -1;
}

// `p` is both input and output: it may already hold a point found by another search, and a centre
// replaces it only when strictly nearer.
void NajblizszySrodekRondaW(int32_t x, int32_t y, TPunktWskazany& p) {
  for (const TRondoW& r : ListaRondW) {
    const int32_t n = std::clamp(r.iZ, 0, 8);
    if (n == 0) continue;
    double cx = 0, cy = 0;
    for (int32_t k = 0; k < n; ++k) {
      cx += r.Zalomy[static_cast<size_t>(k)].PlanX;
      cy += r.Zalomy[static_cast<size_t>(k)].PlanY;
    }
    cx /= n;
    cy /= n;
    const int32_t dx = std::abs(EkranX(cx) - x), dy = std::abs(EkranY(cy) - y);
    // The limit is a square and not a circle: offsets of 19 and 19 pass, with a stored distance of
    // 26.
    if (dx >= 20 || dy >= 20) continue;
    const int32_t d = static_cast<int32_t>(std::trunc(std::hypot(dx, dy)));
    if (p.Znaleziony && d >= p.Odleglosc) continue;
    p.Znaleziony = 1;
    p.X = cx;
    p.Y = cy;
    p.Z = 0;
    p.Odleglosc = d;
    p.Rodzaj = 'C';
  }
}

void RysujPodgladRondaW() {
  const TRondoW& r = RondoWEdytowane;
  // The preview follows unsaved edits, so arcs and levels are computed afresh before drawing; this
  // also replaces the ring in TrasaPom.
  if (r.iZ > 1) ObliczRondoW();
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
  plat::Canvas* c = Ekran().podglad;
  // Without an overlay nothing is drawn, but the computation above has already taken place.
  if (!c) return;
  Pioro(c, kZolty, plat::PenStyle::Dot);
  RysujWielobok(true);
  Pioro(c, kZolty);
  RysujObwod(true);
  c->font.color = kZolty;
  const TPunktXY m = MiejsceStanu();
  TekstPodglad(r.StanTrasy.Komunikat, EkranX(m.X), EkranY(m.Y));
  RysujLukiWlotow(r, true);
  for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5); ++k) {
    const size_t u = static_cast<size_t>(k);
    const TLukWlotuW& p = r.LukP[u];
    const TLukWlotuW& l = r.LukL[u];
    // The mouth levels sit at the same three points as in RysujRondaW, here as overlay text
    // without the triangle marks.
    if (r.ZWlotu[u].Zp > -999.0f) TekstPodglad(Z(r.ZWlotu[u].Zp), EkranX(p.XK), EkranY(p.YK));
    if (r.ZWlotu[u].Zos > -999.0f)
      TekstPodglad(Z(r.ZWlotu[u].Zos), EkranX((p.XK + l.XP) / 2), EkranY((p.YK + l.YP) / 2));
    if (r.ZWlotu[u].Zl > -999.0f) TekstPodglad(Z(r.ZWlotu[u].Zl), EkranX(l.XP), EkranY(l.YP));
  }
  for (size_t i = 0; i < r.Rzedne.size(); ++i) {
    // Unused rows hold a level of -999 or below and have no meaningful place on the ring.
    if (!(r.Rzedne[i].Rzedna > -999)) continue;
    const TPunktXY p = TrasaPomPunktNaPik(r.Rzedne[i].Pik);
    TekstPodglad(std::to_string(i + 1) + ". " + Z(r.Rzedne[i].Rzedna), EkranX(p.X), EkranY(p.Y));
  }
}

}  // namespace pelago
