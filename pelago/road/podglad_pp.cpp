/*
 * Prepares and draws road cross-section pictures from one shared state, Podglad. A preparing
 * function cuts or collects the points, then sets the view kind, the label rows and, when there
 * are points to fit, extents and datum; RysujPodglad later picks the drawing routine by that view
 * kind and only reads the state. The half-section and route views also read the global point lists
 * while drawing, so those lists must still hold what was prepared. For half-sections PolowkiNaPik
 * has to run before WidokPolowek, as the stepping functions at the end do.
 */
#include "pelago/road/podglad_pp.h"

#include <algorithm>
#include <cmath>

#include "common/text/cp1250.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

TStanPodgladu Podglad;

namespace {

// A negative index would turn into a huge one, so callers check the count before passing a count
// less one.
size_t U(int32_t i) { return static_cast<size_t>(i); }
TStanPodgladu& P() { return Podglad; }

// Pixels for the scales: the picture less 50, at least 10.
double Szer50(int32_t szerokosc) { return std::max(szerokosc - 50, 10); }

// The clamp keeps far-off points within int32_t, since converting a larger double is undefined.
// Truncation goes toward zero: 12.9 gives 12 and -12.9 gives -12.
int32_t Px(double v) { return static_cast<int32_t>(txt::Trunc(std::clamp(v, -1e9, 1e9))); }

std::string Liczba(double v) { return Funkcje.LiczbaNaTekst(v); }

// The third member is the written position, which starts at the true one until RozsunOpisy moves
// it.
void Dodaj(std::vector<OpisTabeli>& l, double x, double w) { l.push_back({x, w, x}); }

// Only widens the extents, so several lists can be joined by successive calls. The caller must
// first seed them inverted (minimum high, maximum low); an empty list leaves the seeds in place.
template <class L>
void Zakres(const L& l, int32_t n, double& minX, double& maxX, double& minZ, double& maxZ) {
  n = std::min(n, static_cast<int32_t>(l.size()));
  for (int32_t k = 0; k < n; ++k) {
    minX = std::min(minX, static_cast<double>(l[U(k)].Odl));
    maxX = std::max(maxX, static_cast<double>(l[U(k)].Odl));
    minZ = std::min(minZ, static_cast<double>(l[U(k)].Rze));
    maxZ = std::max(maxZ, static_cast<double>(l[U(k)].Rze));
  }
}

void Status(double s, double rz) {
  P().Status2 = " Przekrój  PIK = " + Funkcje.PikietazNaTekstZnak(static_cast<float>(s)) +
                "     RZE NIW = " + Liczba(rz);
}

// ---- drawing helpers ---------------------------------------------------------------------

struct Rysownik {
  plat::Canvas& c;
  int32_t W, H;
  bool niweleta = false;  // stations compressed by Skrot about X0
  double Sx(double x) const {
    // Stations shrink toward X0: with X0 = 100 and Skrot = 0.2, station 150 is drawn at 110.
    // Heights are not shrunk.
    if (niweleta) x = P().X0 + (x - P().X0) * P().Skrot;
    return x;
  }
  // Skala is millimetres per pixel, hence the 1000. With W = 800, CentX = 0 and Skala = 30, x = 3
  // falls at 400 + 100 = 500.
  int32_t X(double x) const { return Px(W / 2.0 + (Sx(x) - P().CentX) * 1000 / P().Skala); }
  // The sign is reversed because pixel rows grow downward while levels grow upward.
  int32_t Y(double z) const { return Px(H / 2.0 - (z - P().CentY) * 1000 / P().Skala); }
  // Sets the pen colour but not its width, so a caller that changes the width must put it back.
  void Linia(plat::TColor k, double x1, double z1, double x2, double z2) {
    c.pen.color = k;
    c.MoveTo(X(x1), Y(z1));
    c.LineTo(X(x2), Y(z2));
  }
  // A stroke text of glyph sizes in drawing metres per 100 glyph units; angle 0 or 90.
  void Tekst(const std::string& t, double x, double z, double szer, double wys, bool pionowo,
             plat::TColor k) {
    // Without a loaded stroke font the texts are left out and the rest of the picture is still
    // drawn.
    const fonts::TabelaLiter* l = Ekran().litery;
    if (!l) return;
    c.pen.color = k;
    // Metres per 100 units times 1000 / Skala, divided by 100, leaves the factor 10. A size of
    // 0.27 at Skala 30 gives 0.09 pixel per glyph unit.
    const double w = szer * 10 / P().Skala, h = wys * 10 / P().Skala;
    const double X0 = X(x), Y0 = Y(z);
    double kursor = 0;
    // The glyph table is indexed by CP1250 byte, so the UTF-8 text is converted first. The
    // unsigned type keeps Polish letters above 127 from becoming negative indexes.
    for (unsigned char ch : txt::Utf8ToCp1250(t)) {
      const fonts::LiteraWektorowa& g = (*l)[ch];
      for (int32_t i = 0; i < g.LiczbaKresek(); ++i) {
        const double u1 = kursor + w * g.x1[i], v1 = h * g.y1[i];
        const double u2 = kursor + w * g.x2[i], v2 = h * g.y2[i];
        if (pionowo) {
          // A quarter turn counterclockwise: the text runs up the screen and the glyph height
          // extends to the left of the start point.
          c.MoveTo(Px(X0 - v1), Px(Y0 - u1));
          c.LineTo(Px(X0 - v2), Px(Y0 - u2));
        } else {
          c.MoveTo(Px(X0 + u1), Px(Y0 - v1));
          c.LineTo(Px(X0 + u2), Px(Y0 - v2));
        }
      }
      // The cursor stays a double and rounding happens per stroke end, so small glyph widths do
      // not lose their fractions along the text.
      kursor += w * g.width;
    }
  }
  // Covers the whole canvas, so each view calls it before drawing anything else.
  void Tlo() {
    c.pen.color = plat::RGB(0, 0, 0);
    c.brush.color = plat::RGB(220, 220, 220);
    c.brush.style = plat::BrushStyle::Solid;
    c.Rectangle(0, 0, W, H);
  }
  void TekstPiksel(int32_t x, int32_t y, const std::string& t) {
    // A clear brush lets the picture show behind the letters; solid is put back for the fills that
    // follow.
    c.brush.style = plat::BrushStyle::Clear;
    c.font.color = plat::RGB(0, 0, 0);
    c.TextOut(x, y, t);
    c.brush.style = plat::BrushStyle::Solid;
  }
  void TekstZolty(int32_t x, int32_t y, const std::string& t) {
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = plat::RGB(255, 255, 0);
    c.font.color = plat::RGB(0, 0, 0);
    c.font.height = 12;
    c.TextOut(x, y, t);
  }
  // Verticals from the datum level up to each point, so RzednaOdn must be set before drawing.
  void Rzedne(const PktPrzekroju* p, int32_t n) {
    for (int32_t k = 0; k < n; ++k)
      Linia(plat::RGB(180, 180, 180), p[k].Odl, P().RzednaOdn, p[k].Odl, p[k].Rze);
  }
  // Outlines the layer under each segment with its two sides and underside; the top edge is left
  // to Lamana. Thickness and colour come from the segment's first point, so the type of the last
  // point is not used.
  void Pasma(const PktPrzekroju* p, int32_t n) {
    for (int32_t k = 0; k + 1 < n; ++k) {
      const double t = p[k].Typ.Wartosc;
      const plat::TColor kol = KolorTypuNawierzchni(p[k].Typ);
      Linia(kol, p[k].Odl, p[k].Rze, p[k].Odl, p[k].Rze - t);
      Linia(kol, p[k].Odl, p[k].Rze - t, p[k + 1].Odl, p[k + 1].Rze - t);
      Linia(kol, p[k + 1].Odl, p[k + 1].Rze - t, p[k + 1].Odl, p[k + 1].Rze);
    }
  }
  void Lamana(const PktPrzekroju* p, int32_t n, plat::TColor k) {
    for (int32_t i = 0; i + 1 < n; ++i) Linia(k, p[i].Odl, p[i].Rze, p[i + 1].Odl, p[i + 1].Rze);
  }
  // The table: rows design levels, layer bottoms, ground levels, offsets.
  void Tabela(bool rPROJ, bool rSpod, bool rOdl, bool rTEREN, double xR, double xL, double zT,
              double h, double k) {
    const plat::TColor szary = plat::RGB(128, 128, 128);
    Linia(szary, xL, zT, xR, zT);
    double z = zT;
    struct Wiersz {
      bool jest;
      const std::vector<OpisTabeli>* l;
      const char* tytul;
      bool kreski;
    };
    const Wiersz w[4] = {{rPROJ, &P().OpisyPROJ, "RZĘDNE PROJ.", true},
                         {rSpod, &P().OpisySpod, "SPÓD NAWIERZ.", false},
                         {rTEREN, &P().OpisyTEREN, "RZĘDNE TEREN", false},
                         {rOdl, &P().OpisyOdl, "ODLEGŁOŚCI", false}};
    for (const Wiersz& r : w) {
      if (!r.jest) continue;
      const double gora = z;
      z -= h;
      for (const OpisTabeli& o : *r.l) {
        // The label stands on the bottom line of its row. It is moved 0.3 to the right because
        // turned glyphs extend to the left of their baseline.
        Tekst(Liczba(o.Wartosc), o.PozycjaOpisu + 0.3, z, 0.27 * k, 0.45 * h, true, szary);
        // The tick marks the true position, while the number beside it may have been moved aside
        // by RozsunOpisy.
        if (r.kreski) Linia(szary, o.X, gora, o.X, gora - 0.1 * h);
      }
      Linia(szary, xL, z, xR, z);
      Tekst(r.tytul, xL - 4 * k, z, 0.5 * k, 0.7 * h, false, szary);
    }
    Linia(szary, xL, zT, xL, z);
    Linia(szary, xR, zT, xR, z);
  }
};

// Layers are drawn from back to front: table and verticals first, then the bands, and the surface
// lines last so that nothing of the section hides them.
void RysujPolowki(Rysownik& r) {
  const TStanPodgladu& p = P();
  r.Tlo();
  r.Tabela(true, true, true, true, p.MaxX + 1, p.MinX - 1, p.RzednaOdn, 1, 1);
  r.TekstPiksel(10, 80, "Przekroj z połówek");
  r.Rzedne(PunktyTerenuPik.P.data(), PunktyTerenuPik.Ilosc);
  r.Rzedne(PunktyPolowkiL.P.data(), PunktyPolowkiL.Ilosc);
  r.Rzedne(PunktyPolowkiP.P.data(), PunktyPolowkiP.Ilosc);
  r.Pasma(PunktyPolowkiP.P.data(), PunktyPolowkiP.Ilosc);
  r.Pasma(PunktyPolowkiL.P.data(), PunktyPolowkiL.Ilosc);
  r.Lamana(PunktyTerenuPik.P.data(), PunktyTerenuPik.Ilosc, plat::RGB(128, 128, 128));
  r.Lamana(PunktyPolowkiL.P.data(), PunktyPolowkiL.Ilosc, plat::RGB(0, 128, 0));
  r.Lamana(PunktyPolowkiP.P.data(), PunktyPolowkiP.Ilosc, plat::RGB(0, 0, 128));
  const TDanePikiety& d = p.DanePik;
  const int32_t sx = r.W / 2;
  r.TekstZolty(sx - 100, 10, "Pik = " + Funkcje.PikietazNaTekstZnak(d.Pik) + "     Rze = " + Liczba(d.H));
  r.TekstZolty(sx - 90, 25, "spl = " + Liczba(d.SpL) + "%       spp = " + Liczba(d.SpP) + "%");
  r.TekstZolty(sx - 80, 40, "al = " + Liczba(d.SzerL) + "m       ap = " + Liczba(d.SzerP) + "m");
}

void RysujLinie(Rysownik& r) {
  const TStanPodgladu& p = P();
  r.Tlo();
  r.TekstPiksel(10, 80, "Przekroj z trojkątów PROJ.");
  // Each surface is drawn on its own flag, so a line that crosses just one of them still gives a
  // picture.
  if (p.TEREN.Jest) {
    r.Rzedne(p.TEREN.P.data(), p.TEREN.Ilosc);
    r.Pasma(p.TEREN.P.data(), p.TEREN.Ilosc);
    r.Lamana(p.TEREN.P.data(), p.TEREN.Ilosc, plat::RGB(128, 128, 128));
  }
  if (p.PROJ.Jest) {
    r.Rzedne(p.PROJ.P.data(), p.PROJ.Ilosc);
    r.Pasma(p.PROJ.P.data(), p.PROJ.Ilosc);
    r.Lamana(p.PROJ.P.data(), p.PROJ.Ilosc, plat::RGB(0, 0, 128));
  }
  r.Tabela(true, false, true, true, p.MaxX + 0.4, p.MinX - 0.4, p.RzednaOdn, 1, 1);
}

// Takes corners in drawing coordinates and leaves its pen and brush colours set on the canvas.
void Wielokat(Rysownik& r, std::initializer_list<std::pair<double, double>> pkt, plat::TColor pioro,
              plat::TColor wypelnienie) {
  std::vector<plat::Point> v;
  for (auto [x, z] : pkt) v.push_back({r.X(x), r.Y(z)});
  r.c.pen.color = pioro;
  r.c.brush.color = wypelnienie;
  r.c.brush.style = plat::BrushStyle::Solid;
  r.c.Polygon(v);
}

void RysujRownolegle(Rysownik& r) {
  const TStanPodgladu& p = P();
  // RozstawPoprzeczek divides the line length into spacings; the floor of 1 prevents division by
  // zero. PrzekrojeRownolegle uses the same formula, and the two must agree or the base will not
  // match the slices.
  const double podzialy = std::max<double>(wlpro.RozstawPoprzeczek, 1.0);
  // Shift on the picture per parallel: a 40 m line with a divisor of 8 gives 5 m, times 0.35 makes
  // 1.75 m.
  const double e = p.DlugoscLinii / podzialy * p.WspOdleglosci;
  const double L = p.IleLewych, R = p.IlePrawych, z0 = p.RzednaOdn;
  r.Tlo();
  const plat::TColor szary = plat::RGB(128, 128, 128);
  // The base is a parallelogram: its far edge is shifted right and up by the left parallels, its
  // near edge left and down by the right ones.
  r.Linia(szary, p.MinX - R * e, z0 - R * e, p.MinX + L * e, z0 + L * e);
  r.Linia(szary, p.MinX + L * e, z0 + L * e, p.MaxX + L * e, z0 + L * e);
  r.Linia(szary, p.MaxX + L * e, z0 + L * e, p.MaxX - R * e, z0 - R * e);
  r.Linia(szary, p.MaxX - R * e, z0 - R * e, p.MinX - R * e, z0 - R * e);
  const bool sa = p.IleLewych + p.IlePrawych > 0;
  // PrzekrojeRownolegle stored the slices from the farthest to the nearest, so each filled slice
  // properly covers those behind it. Changing that order would break the depth effect.
  for (size_t j = 0; j < 6; ++j) {
    if (!p.JestRownolegla[j]) continue;
    const ListaPktPrzekroju& l = p.Rownolegle[j];
    // The same shift is added to offset and level, which gives the oblique view. A positive
    // distance goes right and up, that is to the back.
    const double s = p.OdlegloscRownoleglej[j] * p.WspOdleglosci;
    // The exact comparison works because the drawn line is stored with a literal 0.0.
    const bool glowna = p.OdlegloscRownoleglej[j] == 0.0;
    for (int32_t k = 0; k + 1 < l.Ilosc; ++k) {
      const double x1 = l.P[U(k)].Odl + s, z1 = l.P[U(k)].Rze + s;
      const double x2 = l.P[U(k + 1)].Odl + s, z2 = l.P[U(k + 1)].Rze + s;
      const double t = l.P[U(k)].Typ.Wartosc;
      // The ground body reaches from the shifted base to the underside of the layer; the layer
      // itself is filled separately above it.
      Wielokat(r, {{x1, z0 + s}, {x1, z1 - t}, {x2, z2 - t}, {x2, z0 + s}}, plat::RGB(150, 150, 150),
               glowna && sa ? plat::RGB(190, 180, 180) : plat::RGB(210, 210, 210));
      if (t > 0) {
        plat::TColor w = plat::RGB(190, 190, 190), o = plat::RGB(128, 128, 128);
        switch (l.P[U(k)].Typ.Litera) {
          case 'N': w = plat::RGB(160, 160, 240); o = plat::RGB(0, 0, 128); break;
          case 'H': w = plat::RGB(160, 240, 160); o = plat::RGB(0, 128, 0); break;
          case 'G': w = plat::RGB(240, 160, 160); o = plat::RGB(255, 0, 0); break;
          default: break;
        }
        Wielokat(r, {{x1, z1}, {x1, z1 - t}, {x2, z2 - t}, {x2, z2}}, o, w);
      }
      // The drawn line is emphasised by a wider pen, reset at once because the next polygons and
      // lines use whatever width is set.
      r.c.pen.width = glowna ? 2 : 1;
      r.Linia(plat::RGB(50, 50, 50), x1, z1, x2, z2);
      r.c.pen.width = 1;
    }
  }
  double od = p.MinX - 0.4, doX = p.MaxX + 0.4;
  // Spread labels can reach beyond the line's ends, so the table edges follow the first and last
  // written positions when there are at least two.
  if (p.OpisyOdl.size() >= 2) {
    od = p.OpisyOdl.front().PozycjaOpisu - 0.4 * p.KrokOpisow;
    doX = p.OpisyOdl.back().PozycjaOpisu + 0.4 * p.KrokOpisow;
  }
  // The table starts 1 m below the near edge of the base, so it stays clear of the slices shifted
  // down.
  r.Tabela(false, false, true, true, doX, od, z0 - R * e - 1, p.KrokOpisow, p.KrokOpisow);
}

void RysujNiwelete(Rysownik& r) {
  const TStanPodgladu& p = P();
  // Must be set before the first station is drawn, since X() compresses only with this flag.
  r.niweleta = true;
  r.Tlo();
  const auto& t = TerenNiwelety;
  for (int32_t k = 0; k < t.Ilosc; ++k)
    r.Linia(plat::RGB(160, 160, 160), t[k].Pik, p.RzednaOdn, t[k].Pik, t[k].Rze);
  for (int32_t k = 0; k + 1 < t.Ilosc; ++k)
    r.Linia(plat::RGB(0, 0, 0), t[k].Pik, t[k].Rze, t[k + 1].Pik, t[k + 1].Rze);
  // The cross is sized in pixels, so its arm applies Skrot itself: 0.3 * 0.2 * 1000 / 2 = 30
  // pixels at Skala 2. The upright arm is three times as long.
  const int32_t ramie = Px(0.3 * p.Skrot * 1000 / p.Skala);
  r.c.pen.color = plat::RGB(255, 0, 0);
  for (const TPunktTerenuNiwelety& e : TerenNiweletyElim) {
    const int32_t x = r.X(e.Pik), y = r.Y(e.Rze);
    r.c.MoveTo(x - ramie, y);
    r.c.LineTo(x + ramie, y);
    r.c.MoveTo(x, y - 3 * ramie);
    r.c.LineTo(x, y + 3 * ramie);
  }
  // The first and last points are read below, so an empty ground line must skip the table.
  if (t.Ilosc > 0) {
    const double x0 = t[0].Pik, x1 = t[t.Ilosc - 1].Pik, z0 = p.RzednaOdn;
    const plat::TColor szary = plat::RGB(128, 128, 128);
    r.Linia(szary, x0 - 5, z0, x1, z0);
    r.Linia(szary, x0 - 5, z0 - 1, x1, z0 - 1);
    r.Linia(szary, x0 - 5, z0 - 2, x1, z0 - 2);
    // Offsets here are in stations, which X() will compress, so 0.3 is divided by Skrot to remain
    // 0.3 m on the picture. The row titles do the same with 4.5.
    for (const OpisTabeli& o : p.OpisyTEREN)
      r.Tekst(Liczba(o.Wartosc), o.PozycjaOpisu + 0.3 / p.Skrot, z0 - 1, 0.27, 0.45, true, szary);
    for (const OpisTabeli& o : p.OpisyOdl)
      r.Tekst(Liczba(o.Wartosc), o.PozycjaOpisu + 0.3 / p.Skrot, z0 - 2, 0.27, 0.45, true, szary);
    r.Tekst("RZĘDNE TEREN", x0 - 4.5 / p.Skrot, z0 - 1, 0.5, 0.7, false, szary);
    r.Tekst("ODLEGŁOŚCI", x0 - 4.5 / p.Skrot, z0 - 2, 0.5, 0.7, false, szary);
    r.Linia(szary, x0 - 5, z0, x0 - 5, z0 - 2);
    r.Linia(szary, x1, z0, x1, z0 - 2);
  }
  // The computation keeps removed points in a separate list, so the original number is the sum of
  // both counts.
  const int32_t usuniete = TerenNiweletyElim.Ilosc;
  r.TekstZolty(350, 10, "Ilość punktów    = : " + std::to_string(t.Ilosc + usuniete));
  r.TekstZolty(350, 25, "Ilość usuniętych = : " + std::to_string(usuniete));
  r.TekstZolty(350, 40, "Ilość końcowa    = : " + std::to_string(t.Ilosc));
  r.TekstZolty(350, 55, wlNMT.Eliminacja
                            ? "Eliminacja : włączona. hdop = " +
                                  txt::FormatFloat("####0.000", wlNMT.EliminacjaH) + "   lmax = " +
                                  txt::FormatFloat("####0.00", wlNMT.EliminacjaL)
                            : std::string("Eliminacja : wyłączona."));
}

}  // namespace

std::vector<OpisTabeli> RozsunOpisy(std::vector<OpisTabeli> l, double d) {
  // Positions restart from the true X, so the result does not depend on an earlier spreading of
  // the same labels.
  for (OpisTabeli& o : l) o.PozycjaOpisu = o.X;
  std::stable_sort(l.begin(), l.end(), [](const OpisTabeli& a, const OpisTabeli& b) { return a.X < b.X; });
  // Runs backward so that erasing does not shift the entries still to be compared. Only neighbours
  // are compared, and the earlier one is kept; labels at one X with different values, such as 101
  // and 103, both remain.
  for (size_t k = l.size(); k-- > 1;)
    if (std::fabs(l[k].X - l[k - 1].X) < 0.01 && std::fabs(l[k].Wartosc - l[k - 1].Wartosc) < 0.01)
      l.erase(l.begin() + static_cast<std::ptrdiff_t>(k));
  // Passes until nothing moves; bounded.
  for (int przebieg = 0; przebieg < 10000; ++przebieg) {
    bool ruch = false;
    for (size_t k = 0; k + 1 < l.size(); ++k) {
      // Processes just pairs closer than d. Moving a pair may push it against its other
      // neighbours, which a later pass then settles.
      if (!(l[k + 1].PozycjaOpisu - l[k].PozycjaOpisu < d)) continue;
      // The pair is placed about its middle with a gap of 1.02 d. With d = 0.35, positions 1.00
      // and 1.10 become 0.8715 and 1.2285. The extra 2% keeps rounding from leaving the gap just
      // under d and moving the pair again.
      const double m = (l[k].PozycjaOpisu + l[k + 1].PozycjaOpisu) / 2;
      l[k].PozycjaOpisu = m - 0.51 * d;
      l[k + 1].PozycjaOpisu = m + 0.51 * d;
      ruch = true;
    }
    if (!ruch) break;
  }
  return l;
}

void PrzekrojLinii(const TPunktXY& a, const TPunktXY& b, int32_t szerokosc) {
  TStanPodgladu& p = P();
  p.Widok = WidokPodgladu::Linia;
  PrzekrojPROJ(p.PROJ, a, b);
  PrzekrojTEREN(p.TEREN, 0.0, a, b);
  p.MinX = p.MinZ = 1000;
  p.MaxX = p.MaxZ = -1000;
  Zakres(p.PROJ.P, p.PROJ.Ilosc, p.MinX, p.MaxX, p.MinZ, p.MaxZ);
  Zakres(p.TEREN.P, p.TEREN.Ilosc, p.MinX, p.MaxX, p.MinZ, p.MaxZ);
  p.MinX -= 1;
  p.MaxX += 1;
  // The 1.4 leaves a margin round the section. Extents of 22 m in a 450 pixel picture give 22000 /
  // 400 * 1.4 = 77 mm per pixel.
  p.Skala = (p.MaxX - p.MinX) * 1000 / Szer50(szerokosc) * 1.4;
  p.CentX = (p.MinX + p.MaxX) / 2;
  const double ostatni = p.PROJ.Ilosc > 0 ? p.PROJ.P[U(p.PROJ.Ilosc - 1)].Odl : 0.0;
  // Lowering the centre by a tenth of the last design offset moves the section up and makes room
  // for the table below.
  p.CentY = (p.MinZ + p.MaxZ) / 2 - 0.1 * ostatni;
  // The datum is a whole metre at least about 4 m under the lowest point for positive levels:
  // 103.7 gives 99.
  p.RzednaOdn = static_cast<float>(txt::Trunc(p.MinZ - 4));
  std::vector<OpisTabeli> proj, teren, odl;
  for (int32_t k = 0; k < p.PROJ.Ilosc; ++k) {
    Dodaj(proj, p.PROJ.P[U(k)].Odl, p.PROJ.P[U(k)].Rze);
    Dodaj(odl, p.PROJ.P[U(k)].Odl, p.PROJ.P[U(k)].Odl);
  }
  for (int32_t k = 0; k < p.TEREN.Ilosc; ++k) {
    Dodaj(teren, p.TEREN.P[U(k)].Odl, p.TEREN.P[U(k)].Rze);
    Dodaj(odl, p.TEREN.P[U(k)].Odl, p.TEREN.P[U(k)].Odl);
  }
  p.OpisyPROJ = RozsunOpisy(proj, 0.35);
  p.OpisyTEREN = RozsunOpisy(teren, 0.35);
  p.OpisyOdl = RozsunOpisy(odl, 0.35);
  p.OpisySpod.clear();
  // With no points the extents are still the inverted seeds and the scale above came out negative,
  // so a plain view about (5, 5) replaces it. This has to stay after the scale is computed.
  if (p.PROJ.Ilosc == 0 && p.TEREN.Ilosc == 0) {
    p.Skala = 10000 / Szer50(szerokosc) * 1.3;
    p.CentX = p.CentY = 5;
  }
}

void PrzekrojNaPik(double s, int32_t szerokosc) {
  // The cut runs from 10 m on one side of the route to 10 m on the other.
  const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, -10);
  const TPunktXY b = OblTrasa.PunktOdsunietyNaPik(s, 10);
  P().DanePik = OblTrasa.DaneNaPik(static_cast<float>(s));
  Status(s, P().DanePik.H);
  PrzekrojLinii(a, b, szerokosc);
  // Half of the 20 m line, which keeps the route in the middle even if the points found cover one
  // side more than the other. It must follow PrzekrojLinii, which centres on the extents.
  P().CentX = 10;
}

// Works from the half-section and ground lists as they stand; it does not compute them for s. The
// caller runs PolowkiNaPik for the same station first, otherwise the status and the picture
// disagree.
void WidokPolowek(double s, bool resetuj) {
  TStanPodgladu& p = P();
  p.MinX = p.MinZ = 10000000;
  p.MaxX = p.MaxZ = -10000000;
  Zakres(PunktyTerenuPik.P, PunktyTerenuPik.Ilosc, p.MinX, p.MaxX, p.MinZ, p.MaxZ);
  Zakres(PunktyPolowkiL.P, PunktyPolowkiL.Ilosc, p.MinX, p.MaxX, p.MinZ, p.MaxZ);
  Zakres(PunktyPolowkiP.P, PunktyPolowkiP.Ilosc, p.MinX, p.MaxX, p.MinZ, p.MaxZ);
  // Replaces the untouched seeds, which would otherwise put the datum millions of metres away.
  if (PunktyTerenuPik.Ilosc + PunktyPolowkiL.Ilosc + PunktyPolowkiP.Ilosc == 0) {
    p.MaxX = 10;
    p.MaxZ = 10;
    p.MinZ = -10;
    p.MinX = -110;
  }
  std::vector<OpisTabeli> proj, spod, teren, odl;
  for (const TPunktyPolowki* h : {&PunktyPolowkiL, &PunktyPolowkiP}) {
    for (int32_t k = 0; k < h->Ilosc; ++k) {
      Dodaj(proj, h->P[U(k)].Odl, h->P[U(k)].Rze);
      Dodaj(odl, h->P[U(k)].Odl, h->P[U(k)].Odl);
    }
    // Two underside labels per segment, at level less thickness: 100.00 with a 0.12 layer gives
    // 99.88. The 0.001 shifts leave labels of adjoining segments 0.002 apart, under the merge
    // limit of 0.01, so equal undersides become one label while different ones are both kept.
    for (int32_t k = 0; k + 1 < h->Ilosc; ++k) {
      const double t = h->P[U(k)].Typ.Wartosc;
      if (!(t > 0.01)) continue;
      Dodaj(spod, h->P[U(k)].Odl + 0.001, h->P[U(k)].Rze - t);
      Dodaj(spod, h->P[U(k + 1)].Odl - 0.001, h->P[U(k + 1)].Rze - t);
    }
  }
  for (int32_t k = 0; k < PunktyTerenuPik.Ilosc; ++k) {
    Dodaj(teren, PunktyTerenuPik.P[U(k)].Odl, PunktyTerenuPik.P[U(k)].Rze);
    Dodaj(odl, PunktyTerenuPik.P[U(k)].Odl, PunktyTerenuPik.P[U(k)].Odl);
  }
  p.OpisyPROJ = RozsunOpisy(proj, 0.35);
  p.OpisySpod = RozsunOpisy(spod, 0.35);
  p.OpisyTEREN = RozsunOpisy(teren, 0.35);
  p.OpisyOdl = RozsunOpisy(odl, 0.35);
  p.RzednaOdn = static_cast<float>(txt::Trunc(p.MinZ - 5));
  p.Widok = WidokPodgladu::Polowki;
  // Without a reset the centre and scale stay as they were, so zoom and pan survive a step. A
  // reset centres on the first point of the right half, or failing that of the ground.
  if (resetuj) {
    p.CentX = 0;
    p.CentY = PunktyPolowkiP.Ilosc > 0   ? PunktyPolowkiP.P[0].Rze
              : PunktyTerenuPik.Ilosc > 0 ? PunktyTerenuPik.P[0].Rze
                                          : 0.0;
    p.Skala = 30;
  }
  p.DanePik = OblTrasa.DaneNaPik(static_cast<float>(s));
  Status(s, p.DanePik.H);
}

void PrzekrojeRownolegle(const TPunktXY& a, const TPunktXY& b, int32_t szerokosc) {
  TStanPodgladu& p = P();
  p.Widok = WidokPodgladu::Rownolegle;
  const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
  p.DlugoscLinii = static_cast<float>(dl);
  const double odstep = dl / std::max<double>(wlpro.RozstawPoprzeczek, 1.0);
  // Flags and lists of the previous cut are cleared, because a new one with fewer parallels would
  // leave the old slices on the picture.
  p.JestRownolegla.fill(false);
  for (ListaPktPrzekroju& l : p.Rownolegle) ZerujListe(l);
  p.OdlegloscRownoleglej.fill(0.0);
  const TOdcinek o{a.X, a.Y, b.X, b.Y};
  size_t j = 0;
  auto tnij = [&](double przes, double odl) {
    // The clamps below allow at most 2 + 1 + 3 = 6 slices, the size of the arrays. Raising a clamp
    // requires enlarging the arrays too, or slices are dropped here.
    if (j >= 6) return;
    const TOdcinek r = przes == 0.0 ? o : Funkcje.OdcinekRownolegly(o, przes);
    PrzekrojTEREN(p.Rownolegle[j], 0.0, {r.X1, r.Y1}, {r.X2, r.Y2});
    p.OdlegloscRownoleglej[j] = odl;
    p.JestRownolegla[j] = true;
    ++j;
  };
  p.IleLewych = wlpro.PoprzeczkiPrzed ? std::clamp(wlpro.IloscPoprzeczekPrzed, 0, 2) : 0;
  p.IlePrawych = wlpro.PoprzeczkiPo ? std::clamp(wlpro.IloscPoprzeczekPo, 0, 3) : 0;
  // Counts down so that the farthest left parallel comes first. The stored distance has the
  // opposite sign to the offset, which sends left slices to the back and right ones to the front.
  for (int32_t k = p.IleLewych; k >= 1; --k) tnij(-k * odstep, k * odstep);
  // The drawn line's index depends on how many left parallels precede it; extents and labels are
  // taken from that slice alone.
  const size_t glowna = j;
  tnij(0.0, 0.0);
  for (int32_t k = 1; k <= p.IlePrawych; ++k) tnij(k * odstep, -k * odstep);
  const ListaPktPrzekroju& l = p.Rownolegle[glowna];
  // Fewer than two points form no segment to fit, so a fixed scale is used.
  if (l.Ilosc < 2) {
    p.Skala = 10000 / Szer50(szerokosc) * 1.3;
    p.CentX = p.CentY = 0;
  } else {
    // The width is that of the whole drawn line, not of the points found, so the slices and the
    // base share the same ends.
    p.MinX = 0;
    p.MaxX = dl;
    p.MinZ = 1e12;
    p.MaxZ = -1e12;
    for (int32_t k = 0; k < l.Ilosc; ++k) {
      p.MinZ = std::min(p.MinZ, static_cast<double>(l.P[U(k)].Rze));
      p.MaxZ = std::max(p.MaxZ, static_cast<double>(l.P[U(k)].Rze));
    }
    p.Skala = dl * 1000 / Szer50(szerokosc) * 1.4;
    p.CentX = dl / 2;
    p.CentY = (p.MinZ + p.MaxZ) / 2 - 0.1 * l.P[U(l.Ilosc - 1)].Odl;
    // The depth of the base grows with the line: for 40 m it lies 6 m under the lowest point, cut
    // to a whole metre.
    p.RzednaOdn = static_cast<float>(txt::Trunc(p.MinZ - 0.15 * dl));
  }
  // Longer lines are shown at a coarser scale, so the labels grow with them: 60 m gives a step of
  // 3, and up to 20 m it stays 1. Spacing and table text both use this factor and must change
  // together.
  p.KrokOpisow = static_cast<float>(std::max(dl / 20, 1.0));
  std::vector<OpisTabeli> teren, odl;
  for (int32_t k = 0; k < l.Ilosc; ++k) {
    Dodaj(teren, l.P[U(k)].Odl, l.P[U(k)].Rze);
    Dodaj(odl, l.P[U(k)].Odl, l.P[U(k)].Odl);
  }
  p.OpisyTEREN = RozsunOpisy(teren, 0.35 * p.KrokOpisow);
  p.OpisyOdl = RozsunOpisy(odl, 0.35 * p.KrokOpisow);
  p.OpisyPROJ.clear();
  p.OpisySpod.clear();
}

void PrzeliczNiwelete(int32_t szerokosc, const std::function<double()>& zegar) {
  TStanPodgladu& p = P();
  p.Widok = WidokPodgladu::Niweleta;
  // The clock is optional; without one the time shown is zero.
  const double t0 = zegar ? zegar() : 0.0;
  TWynikWpisu w;
  ObliczTerenNiweletyTrasa(0, w);
  const double sekundy = (zegar ? zegar() : 0.0) - t0;
  // A TDateTime counts days, and the factor 60 turns seconds into minutes: 1.5 s is shown as a
  // minute and a half, so the minutes place holds seconds.
  p.Status2 = w.Komunikat + " (" + txt::TimeToStr(sekundy / 86400.0 * 60.0) + ")";
  const auto& t = TerenNiwelety;
  // Cleared before the early return so that an empty ground line does not keep labels of another
  // view.
  p.OpisyTEREN.clear();
  p.OpisyOdl.clear();
  p.OpisyPROJ.clear();
  p.OpisySpod.clear();
  if (t.Ilosc == 0) return;
  // Compression is about the first station, so X0 must be known before labels are placed or drawn.
  p.X0 = t[0].Pik;
  // The fitted width is capped at 120 m of drawing, which at Skrot 0.2 holds 600 m of route; the
  // rest is reached by panning. Labels are still made for all points.
  const double ostatni = std::min<double>(t[t.Ilosc - 1].Pik, p.X0 + 120.0);
  p.MinZ = 1e12;
  p.MaxZ = -1e12;
  std::vector<OpisTabeli> teren, odl;
  for (const TPunktTerenuNiwelety& q : t) {
    p.MinZ = std::min(p.MinZ, static_cast<double>(q.Rze));
    p.MaxZ = std::max(p.MaxZ, static_cast<double>(q.Rze));
    Dodaj(teren, q.Pik, q.Rze);
    Dodaj(odl, q.Pik, q.Pik);
  }
  p.MinX = p.X0;
  p.MaxX = ostatni;
  p.Skala = (ostatni - p.X0) * 1000 / Szer50(szerokosc) * 1.3;
  // A single point has no length and would give a scale of 0, by which the transforms divide.
  if (!(p.Skala > 0)) p.Skala = 30;
  p.CentX = p.X0 + (ostatni - p.X0) / 2;
  p.CentY = (p.MinZ + p.MaxZ) / 2;
  p.RzednaOdn = static_cast<float>(txt::Trunc(p.MinZ - 5));
  // Spacing is in stations: 0.35 / 0.2 = 1.75 m, drawn as 0.35 m after compression.
  p.OpisyTEREN = RozsunOpisy(teren, 0.35 / p.Skrot);
  p.OpisyOdl = RozsunOpisy(odl, 0.35 / p.Skrot);
}

// Must match Rysownik::X, except that no Skrot is applied: for the route view it expects a
// position already compressed about X0.
int32_t PodgladX(double x, int32_t szerokosc) {
  return Px(szerokosc / 2.0 + (x - P().CentX) * 1000 / P().Skala);
}
int32_t PodgladY(double z, int32_t wysokosc) {
  return Px(wysokosc / 2.0 - (z - P().CentY) * 1000 / P().Skala);
}

void RysujPodglad(plat::Canvas& c, int32_t szerokosc, int32_t wysokosc) {
  Rysownik r{c, szerokosc, wysokosc};
  switch (P().Widok) {
    case WidokPodgladu::Polowki: RysujPolowki(r); break;
    case WidokPodgladu::Linia: RysujLinie(r); break;
    case WidokPodgladu::Rownolegle: RysujRownolegle(r); break;
    case WidokPodgladu::Niweleta: RysujNiwelete(r); break;
  }
}

// Draws over the existing picture without clearing it, so RysujPodglad should have run for the
// same size and state.
bool PokazOdcinek(plat::Canvas& c, int32_t szerokosc, int32_t wysokosc, double x) {
  if (P().Widok != WidokPodgladu::Polowki) return false;
  const TPunktyPolowki* h = nullptr;
  int32_t k = -1;
  for (const TPunktyPolowki* l : {&PunktyPolowkiL, &PunktyPolowkiP}) {
    // The first hit ends the search, and the left half is searched first, so an offset shared by
    // both halves selects the left one.
    for (int32_t i = 0; i + 1 < l->Ilosc && k < 0; ++i) {
      // Offsets may run either way along a half, so the ends are ordered before the test.
      const double a = std::min(l->P[U(i)].Odl, l->P[U(i + 1)].Odl);
      const double b = std::max(l->P[U(i)].Odl, l->P[U(i + 1)].Odl);
      if (a <= x && x <= b) {
        h = l;
        k = i;
      }
    }
    if (k >= 0) break;
  }
  if (!h) return false;
  Rysownik r{c, szerokosc, wysokosc};
  const PktPrzekroju &p1 = h->P[U(k)], &p2 = h->P[U(k + 1)];
  // Ordering by offset gives the slope a fixed sign, positive when rising to the right. The
  // thickness still comes from p1, the segment's start, as in Pasma.
  const PktPrzekroju& lewy = p1.Odl <= p2.Odl ? p1 : p2;
  const PktPrzekroju& prawy = p1.Odl <= p2.Odl ? p2 : p1;
  const double t = p1.Typ.Wartosc;
  const plat::TColor zolty = plat::RGB(255, 255, 0);
  r.Linia(zolty, p1.Odl, p1.Rze, p1.Odl, p1.Rze - t);
  r.Linia(zolty, p1.Odl, p1.Rze - t, p2.Odl, p2.Rze - t);
  r.Linia(zolty, p2.Odl, p2.Rze - t, p2.Odl, p2.Rze);
  r.Linia(zolty, p2.Odl, p2.Rze, p1.Odl, p1.Rze);
  const double dl = std::fabs(p2.Odl - p1.Odl);
  // A rise of 0.07 over 3.5 m gives 2%. A vertical segment has no length and shows 0 instead of
  // dividing by zero.
  const double sp = dl > 0 ? (prawy.Rze - lewy.Rze) / dl * 100 : 0.0;
  const int32_t xm = r.X((p1.Odl + p2.Odl) / 2) - 30, ym = r.Y((p1.Rze + p2.Rze) / 2);
  r.TekstZolty(xm, ym - 55, " l = " + Liczba(dl) + "m");
  r.TekstZolty(xm, ym - 40, " sp = " + Liczba(sp) + "%");
  r.TekstZolty(xm, ym - 25, " wa = " + WartoscZnakNaTekst(p1.Typ));
  const int32_t xl = r.X(lewy.Odl), yl = r.Y(lewy.Rze), xp = r.X(prawy.Odl), yp = r.Y(prawy.Rze);
  r.TekstZolty(xl - 90, yl - 90, "odc = " + Liczba(lewy.Odl));
  r.TekstZolty(xl - 90, yl - 73, "rze = " + Liczba(lewy.Rze));
  r.TekstZolty(xp + 10, yp - 90, "odc = " + Liczba(prawy.Odl));
  r.TekstZolty(xp + 10, yp - 73, "rze = " + Liczba(prawy.Rze));
  return true;
}

std::vector<double> PikietyCharakterystyczne() {
  std::vector<double> v;
  for (const TZalomTrasy& z : ZalomyTrasy) {
    // The clothoid is tested first, so a vertex that has both flags gives its four transition
    // stations and not the arc's three. Stations come in vertex order, unsorted and with repeats
    // kept.
    if (z.JestKlotoida) {
      for (double s : {z.PikPK1, z.PikKK1, z.PikPK2, z.PikKK2}) v.push_back(s);
    } else if (z.JestLuk) {
      for (double s : {z.PikPLK, z.PikSLK, z.PikKLK}) v.push_back(s);
    } else {
      v.push_back(z.PikW);
    }
  }
  return v;
}

double KrokPodgladu(bool naprzod, const std::string& krok, bool zPolowek, int32_t szerokosc) {
  // The absolute value first, so "-5" steps by 5 in the button's direction.
  const double d = std::max<double>(std::fabs(Funkcje.TekstNaLiczbeS(krok, 10.0f)), 0.01);
  // Steps from the last station shown and does not limit the result to the route's length.
  double s = P().DanePik.Pik + (naprzod ? d : -d);
  if (zPolowek) {
    PolowkiNaPik(s);
    WidokPolowek(s, !naprzod);
  } else {
    PrzekrojNaPik(s, szerokosc);
  }
  // Preparing the view replaced DanePik with the result of DaneNaPik. Writing the requested
  // station back makes the next step continue from it.
  P().DanePik.Pik = static_cast<float>(s);
  return s;
}

void PikPodgladu(double s, bool zPolowek, int32_t szerokosc) {
  if (zPolowek) {
    // The lists must be computed before WidokPolowek measures them.
    PolowkiNaPik(s);
    WidokPolowek(s, true);
  } else {
    PrzekrojNaPik(s, szerokosc);
  }
}

}  // namespace pelago
