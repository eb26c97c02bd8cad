// Additional profiles, level lines, reference-level marks, curve marks and vertex tables.
#include <algorithm>
#include <cmath>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_geom.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

namespace {

// Callers pass stations of the main line's own elements, a vertex or the middle of an arc, so only
// Rzedna is handed on.
double RzednaGlownaN(double pik) {
  WynikRzednej w;
  RzednaNiweletyGlownej(w, pik);
  return w.Rzedna;
}

// Grade text along a sheet segment.
void TekstSpadku(const std::string& t, plat::TColor kolor, double x1, double y1, double x2,
                 double y2, float grubosc) {
  // The angle is taken between sheet points, not from stations and heights, so the text lies along
  // the line as drawn even when the horizontal and vertical scales differ. The factor turns
  // radians into degrees.
  const double kat = Funkcje.AzymutPunktow(x1, y1, x2, y2) * 180.0 / 3.141592654;
  TekstZmiennyPP(t, kolor, (x1 + x2) / 2, (y1 + y2) / 2, wlOpisyTab.h, wlOpisyTab.w, kat, grubosc);
}

void OpisRzednej(double pik, double rze, plat::TColor kolor, int32_t d, float grubosc) {
  const double x = PikNaX(pik), y = RzednaNaY(rze);
  TekstZmiennyPP(LiczbaN(rze, 12, d), kolor, x + 0.1, y, wlOpisyTab.h, wlOpisyTab.w, 0, grubosc);
  ZnacznikZmiennyPP(kolor, x, y, 0.2, grubosc);
}

}  // namespace

// Draws the additional profiles that are switched on and computed as valid: tangents and arcs
// first, then the optional grades and heights. An invalid profile leaves nothing here; its error
// text belongs to its row of the band table.
void TEkranN::RysujNiweletyXYRO() {
  const int32_t d = DokladnoscN(wlNiw.dNiw);
  for (size_t p = 0; p < NiweletyXYRO.size(); ++p) {
    const NiweletaXYRO& nn = NiweletyXYRO[p];
    if (!nn.Rysowana || !nn.Poprawna) continue;
    // The number counts skipped profiles too, so hiding one does not rename the layers of the
    // others, and two profiles with equal names still get separate layers. The second profile, p =
    // 1, gives the prefix, "N2" and its name.
    WarstwaDXF = NazwyWarstwyDXF.Prefiks + "N" + txt::IntToStr(int64_t(p) + 1) + nn.Nazwa;
    KolorDXF = nn.IndeksKoloru;
    const plat::TColor c = nn.Kolor;
    const float g = nn.Grubosc;
    // A negative count becomes 0 and a count over the limit is cut, so the loops below need no
    // further bounds checks.
    const int32_t m = std::clamp(nn.Liczba, 0, MaxPunktowNiwDod);
    const auto& el = nn.Elementy;
    if (m >= 2)
      LiniaZmiennyPP(c, PikNaX(el[0].Pik), RzednaNaY(el[0].Rzedna), PikNaX(el[1].PikPLK),
                     RzednaNaY(el[1].RzednaPLK), g);
    // An element holds a vertex with its arc. The tangent leading to it runs from the previous
    // element's KLK to its own PLK, and the arc fills the gap between PLK and KLK.
    for (int32_t i = 1; i < m; ++i) {
      const ElementNiwelety& e = el[i];
      if (e.JestLuk) {
        const std::string t = "<" + LiczbaN(e.Rzedna, 15, d) + ">";
        // A concave arc lies above its vertex and a convex one below it, so the bracketed vertex
        // height goes to the outer side: 0.6 under the vertex or 0.3 over it. The two shapes also
        // need different arc routines, so keep routine and text offset paired when changing this.
        if (e.Wklesly) {
          LukKatowy(c, 20, g, e.AzymutPLK, e.AzymutKLK, e.R, e.PikSrodka, e.RzednaSrodka);
          TekstZmiennyPP(t, c, PikNaX(e.Pik), RzednaNaY(e.Rzedna) - 0.6, wlOpisyTab.h,
                         wlOpisyTab.w, 0, 0.2f);
        } else {
          LukKatowyPrzez0(c, 20, g, e.AzymutPLK, e.AzymutKLK, e.R, e.PikSrodka, e.RzednaSrodka);
          TekstZmiennyPP(t, c, PikNaX(e.Pik), RzednaNaY(e.Rzedna) + 0.3, wlOpisyTab.h,
                         wlOpisyTab.w, 0, 0.2f);
        }
      }
      LiniaZmiennyPP(c, PikNaX(el[i - 1].PikKLK), RzednaNaY(el[i - 1].RzednaKLK),
                     PikNaX(e.PikPLK), RzednaNaY(e.RzednaPLK), g);
    }
    // Spadek of element i belongs to the tangent that ends at it, hence the same end points as the
    // line above. Grades get one decimal more than heights: 3 when d is 2.
    if (nn.PiszSpadki)
      for (int32_t i = 1; i < m; ++i)
        TekstSpadku(LiczbaN(el[i].Spadek, 12, d + 1) + " %", c, PikNaX(el[i - 1].PikKLK),
                    RzednaNaY(el[i - 1].RzednaKLK), PikNaX(el[i].PikPLK),
                    RzednaNaY(el[i].RzednaPLK), g);
    if (nn.PiszRzedne)
      for (int32_t i = 0; i < m; ++i) {
        const ElementNiwelety& e = el[i];
        // Heights are written where the line changes shape. Without an arc PLK stands for the
        // vertex itself, so one label is enough; with an arc both ends are labelled.
        OpisRzednej(e.PikPLK, e.RzednaPLK, c, d, g);
        if (e.JestLuk) OpisRzednej(e.PikKLK, e.RzednaKLK, c, d, g);
      }
  }
}

// Draws the additional profiles given as plain points: straight segments without arcs, broken
// where a point carries a gap height. Their layers use "D" where those of RysujNiweletyXYRO use
// "N", so the two kinds cannot share a layer through equal numbers and names.
void TEkranN::RysujNiweletyXY() {
  const int32_t d = DokladnoscN(wlNiw.dNiw);
  for (size_t p = 0; p < NiweletyXY.size(); ++p) {
    const NiweletaXY& n = NiweletyXY[p];
    if (!n.Rysowana) continue;
    WarstwaDXF = NazwyWarstwyDXF.Prefiks + "D" + txt::IntToStr(int64_t(p) + 1) + n.Nazwa;
    KolorDXF = n.IndeksKoloru;
    const int32_t m = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
    const auto& pk = n.Punkty;
    for (int32_t i = 1; i < m; ++i) {
      // A height at or below GranicaPrzerwyXY marks a gap, and one such point removes both
      // segments that touch it. With points 1, 2 and 3 and a gap at 2, neither 1-2 nor 2-3 is
      // drawn, and 1 is not joined to 3.
      if (pk[i].Rze <= GranicaPrzerwyXY || pk[i - 1].Rze <= GranicaPrzerwyXY) continue;
      const double x1 = PikNaX(pk[i - 1].Pik), y1 = RzednaNaY(pk[i - 1].Rze);
      const double x2 = PikNaX(pk[i].Pik), y2 = RzednaNaY(pk[i].Rze);
      LiniaZmiennyPP(n.Kolor, x1, y1, x2, y2, n.Grubosc);
      if (n.PiszSpadki)
        TekstSpadku(LiczbaN(niw::SpadekProcentD(pk[i - 1].Pik, pk[i - 1].Rze, pk[i].Pik, pk[i].Rze),
                            12, d + 1) + " %",
                    n.Kolor, x1, y1, x2, y2, n.Grubosc);
    }
    if (n.PiszRzedne)
      for (int32_t i = 0; i < m; ++i)
        if (pk[i].Rze > GranicaPrzerwyXY) OpisRzednej(pk[i].Pik, pk[i].Rze, n.Kolor, d, n.Grubosc);
  }
}

// Draws a line at each whole height above the reference level and below RzednaMax + 2. With
// PoziomPP = 100 and RzednaMax = 104.3 that is 101 to 106. The reference level itself is left to
// the band table, whose top line lies there.
void TEkranN::RysujPoziomy() {
  UstawWarstweN(wPoziomy, kPoziomy);
  plat::Canvas* c = WyjscieEkran() ? WyjsciaN().Ekran : nullptr;
  const double xa = PikNaX(wlNiw.PikPoczatkowy), xb = PikNaX(wlNiw.PikKoncowy);
  const double gornaGranica = wlNiw.RzednaMax + 2;
  // The dotted style is state of the screen canvas, so it is set around the whole loop and put
  // back to solid before anything else is drawn.
  if (c) c->pen.style = plat::PenStyle::Dot;
  for (int64_t L = WidokN.PoziomPP + 1; L < gornaGranica; ++L)
    LiniaZmiennyPP(kNiebieskiSzaryN, xa, RzednaNaY(double(L)), xb, RzednaNaY(double(L)), 0.1f);
  if (c) c->pen.style = plat::PenStyle::Solid;
  const TOpisyTabN& o = wlOpisyTab;
  for (int64_t L = WidokN.PoziomPP + 1; L < gornaGranica; ++L) {
    const std::string t = txt::FormatFloat("####.0", double(L));
    // Both labels start 1 to the left of an end of the line: the first stands outside the profile,
    // the second over the last stretch of the line.
    TekstZmiennyPP(t, kNiebieskiSzaryN, xa - 1, RzednaNaY(double(L)), 1.5 * o.ho, 1.5 * o.wo, 0,
                   goOpisy());
    TekstZmiennyPP(t, kNiebieskiSzaryN, xb - 1, RzednaNaY(double(L)), 1.5 * o.ho, 1.5 * o.wo, 0,
                   goOpisy());
  }
}

// Writes the same heights as RysujPoziomy, but at a fixed pixel column on the screen, so they stay
// readable when the ends of the level lines are scrolled out of view.
void TEkranN::OpisPoziomowEkran() {
  if (!Pas(pPoziomyEkran)) return;
  plat::Canvas* c = WyjscieEkran() ? WyjsciaN().Ekran : nullptr;
  if (!c) return;
  const int32_t h = std::abs(c->font.height);
  for (int64_t L = WidokN.PoziomPP + 1; L < wlNiw.RzednaMax + 2; ++L) {
    // Under a variable reference level the row depends on the station too; the labels follow the
    // level valid at the start of the profile.
    const int32_t r = RzednaNaEkranY(wlNiw.PikPoczatkowy, double(L));
    c->pen.color = kNiebieskiSzaryN;
    c->pen.width = 1;
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = kGNiw.kTlo;
    // The filled box wipes the drawing behind the number. Its height follows the font, whose
    // height may be stored as a negative value, hence the abs above.
    c->Rectangle(5, r - h - 6, 50, r);
    c->TextOut(10, r - h - 5, txt::FormatFloat("####.0", double(L)));
  }
}

void TEkranN::OpisZmiennyPP() {
  WarstwaDXF = NazwyWarstwyDXF.Prefiks + "OpisZmiennyPP";
  KolorDXF = KolorRGBNaACI(255);
  const TOpisyTabN& o = wlOpisyTab;
  const double yPP = RzednaNaY(WidokN.PoziomPP);
  // At each change of reference level a line rises 6 from the table top. The old level is written
  // left of it and the new one right; the first entry has no predecessor, so it gets only the
  // right text.
  for (size_t i = 0; i < ListaZmiennyPP.size(); ++i) {
    const double X = ListaZmiennyPP[i].X;
    LiniaN(255, X, yPP, X, yPP + 6, goOpisy());
    if (i > 0)
      TekstN("PP zmienny =  " + txt::FormatFloat("####0.00", ListaZmiennyPP[i - 1].Rzedna), 255,
             X - 0.2, yPP, o.ho, o.wo, 90, goOpisy());
    TekstN("PP zmienny =  " + txt::FormatFloat("####0.00", ListaZmiennyPP[i].Rzedna), 255,
           X + o.ho + 0.2, yPP, o.ho, o.wo, 90, goOpisy());
  }
}

void TEkranN::PikietyLukow() {
  UstawWarstweN(wOpisLuki, kOpisLuki);
  const plat::TColor c = 0x323232;
  const float g = goOpisy();
  const TOpisyTabN& o = wlOpisyTab;
  const double yPP = RzednaNaY(WidokN.PoziomPP);
  // The count is limited by both the list and Liczba, and the max keeps a negative Liczba from
  // turning into a huge unsigned number.
  const size_t n = std::min<size_t>(ElementyNiwelety.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
  auto punkt = [&](const std::string& etykieta, double pik, double rze) {
    const double x = PikNaX(pik);
    Linia1ZmiennyPP(c, x, RzednaNaY(rze), x, yPP, g);
    TekstN(etykieta + Funkcje.PikietazNaTekst(pik), c, x, yPP, o.ho, o.wo, 90, g);
  };
  for (size_t i = 0; i < n; ++i) {
    const ElementNiwelety& e = ElementyNiwelety[i];
    if (e.R > 0) {
      punkt("PLP ", e.PikPLK, e.RzednaPLK);
      // The middle is halfway by station, not the highest or lowest point of the arc. The rounded
      // float is used for both height and text, so the two agree.
      const float srodek = static_cast<float>((e.PikPLK + e.PikKLK) / 2);
      punkt("SLP ", srodek, RzednaGlownaN(srodek));
      punkt("KLP ", e.PikKLK, e.RzednaKLK);
    } else {
      // A vertex without an arc gets the drop line but no station text.
      const double x = PikNaX(e.Pik);
      Linia1ZmiennyPP(c, x, RzednaNaY(e.Rzedna), x, yPP, g);
    }
  }
}

// Puts small circles on both ends and the middle of each arc. The loop starts at 1, so the first
// element gets none.
void TEkranN::RysujKoleczkaLukow() {
  UstawWarstweN(wOpisLuki, kOpis);
  const size_t n = std::min<size_t>(ElementyNiwelety.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
  for (size_t i = 1; i < n; ++i) {
    const ElementNiwelety& e = ElementyNiwelety[i];
    if (!e.JestLuk) continue;
    OkragN(kGNiw.kNiw, 12, PikNaX(e.PikPLK), RzednaNaY(e.RzednaPLK), 0.1, 0, 6.2831855f, 0.1f);
    OkragN(kGNiw.kNiw, 12, PikNaX(e.PikKLK), RzednaNaY(e.RzednaKLK), 0.1, 0, 6.2831855f, 0.1f);
    const double s = (e.PikPLK + e.PikKLK) / 2;
    OkragN(kGNiw.kNiw, 12, PikNaX(s), RzednaNaY(RzednaGlownaN(s)), 0.1, 0, 6.2831855f, 0.1f);
  }
}

void TEkranN::TabliczkiWierzcholkow(float hTab) {
  UstawWarstweN(wTabliczki, kTabliczki);
  const size_t n = std::min<size_t>(ElementyNiwelety.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
  for (size_t i = 0; i < n; ++i) {
    const ElementNiwelety& e = ElementyNiwelety[i];
    const double rze = RzednaGlownaN(e.Pik);
    // The table is drawn with primitives that take y as it is, so the shift of a variable
    // reference level is taken off before the call.
    const double s = PrzesuniecieZmiennyPP(PikNaX(e.Pik));
    TabliczkaWierzcholka(static_cast<int32_t>(i), static_cast<float>(hTab + RzednaNaY(rze) - s),
                         static_cast<float>(PikNaX(e.Pik)));
  }
}

void TEkranN::TabliczkaWierzcholka(int32_t i, float yB, float xV) {
  if (i < 0 || i >= static_cast<int32_t>(ElementyNiwelety.size())) return;
  const ElementNiwelety& e = ElementyNiwelety[static_cast<size_t>(i)];
  const TOpisyTabN& o = wlOpisyTab;
  const int32_t d = wlNiw.Dokladnosc;
  auto L = [&](double v) { return LiczbaN(v, 12, d); };
  std::vector<std::string> linie;
  float xL = 0;
  if (e.JestLuk) {
    linie.push_back("Pik. = " + L(e.Pik) + "; Rze = " + L(e.Rzedna));
    xL = xV - SzerokoscTekstuN(linie[0], o.wz) / 2;
    linie.push_back("PLP = " + L(e.PikPLK) + "; KLP = " + L(e.PikKLK));
    linie.push_back("R  = " + L(e.R));
    // The extreme point lies straight above or below the arc's centre, at distance R. A convex arc
    // with RzednaSrodka = -880 and R = 1000 has its top at 120.
    if (e.Ekstremum) {
      if (e.Wypukly)
        linie.push_back("max: Pik=" + L(e.PikSrodka) + ";  Rze=" + L(e.RzednaSrodka + e.R));
      else
        linie.push_back("min: Pik=" + L(e.PikSrodka) + ";  Rze=" + L(e.RzednaSrodka - e.R));
    }
    linie.push_back("T = " + L(e.T) + "; B = " + L(e.B));
  } else {
    linie.push_back("Pik. = " + L(e.Pik));
    linie.push_back("Rze = " + L(e.Rzedna));
    xL = xV - std::max(SzerokoscTekstuN(linie[0], o.wz), SzerokoscTekstuN(linie[1], o.wz)) / 2;
  }
  const double s = 1.2 * o.hz;
  float W = 0;
  for (const std::string& t : linie) W = std::max(W, SzerokoscTekstuN(t, o.wz));
  for (size_t k = 0; k < linie.size(); ++k)
    TekstN(linie[k], 0, xL, yB - (k + 1) * s, o.hz, o.wz, 0, gzOpisy());
  // With hz = 0.25 a row takes 0.3, so four rows give D = 1.2 and the frame runs from yB + 0.2 to
  // yB - 1.4. The last baseline stays 0.2 above the bottom edge.
  const double D = linie.size() * s;
  ProstokatN(0, 0xFFFFFF, xL - 0.2, yB + 0.2, xL + W + 0.2, yB - D - 0.2, false, gzOpisy());
  const double xV0 = PikNaX(e.Pik);
  Linia1ZmiennyPP(0, xV0, RzednaNaY(RzednaGlownaN(e.Pik)) + 1.5, xV0, yB - D - 0.2, gzOpisy());
  // Elements and input rows are matched by index. A description gets its own box on top of the
  // table, sharing the edge at yB + 0.2.
  if (static_cast<size_t>(i) < WierszeNiwelety.size() && !WierszeNiwelety[static_cast<size_t>(i)].Opis.empty()) {
    TekstN(WierszeNiwelety[static_cast<size_t>(i)].Opis, 0, xL, yB + 0.3, o.hz, o.wz, 0, gzOpisy());
    ProstokatN(0, 0xFFFFFF, xL - 0.2, yB + 0.2, xL + W + 0.2, yB + 0.85, false, gzOpisy());
  }
}

}  // namespace tarvo2
