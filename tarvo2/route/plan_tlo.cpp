// The plan's background: raster scans, the coordinate grid and the DXF underlay map; and the
// installation of the descriptive layers into the plan redraw.
#include <algorithm>
#include <cmath>

#include "common/geometry/plaska.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_opisy.h"
#include "tarvo2/route/plan_opisy_wspolne.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/plan_skany.h"

namespace tarvo2 {

using namespace opisy;

namespace {

// The larger northing y2 becomes the top edge, because pixel rows grow downwards while northings
// grow upwards.
plat::Rect RamkaPikseli(double x1, double y2, double x2, double y1) {
  return {EkranT.EkranXT(x1), EkranT.EkranYT(y2), EkranT.EkranXT(x2), EkranT.EkranYT(y1)};
}

// The grid never runs finer than 10 m (a step from a file may be 0 or negative).
double KrokSiatki(double krok) { return krok < 10.0 ? 10.0 : krok; }

}  // namespace

void RysujSkany() {
  const WlasnosciSkanTrasa& s = wlSkan;
  plat::Canvas* c = PlotnoT;
  if (s.Wczytany && s.Pokaz) {
    // Loading happens during the redraw, so a scan whose path came from a project gets its image
    // the first time it is shown.
    ZapewnijObrazSkanu();
    // scans are never written to DXF
    if (c && !WyjscieDXF_T) {
      if (s.rRamki) {
        const double k = K();
        // Outlines are drawn before the current image, which therefore covers those beneath it.
        // They use the placements stored in Skany, so the current scan's outline follows a move
        // only after ZapamietajSkan.
        for (size_t i = 0; i < Skany.size(); ++i) {
          const WlasnosciSkany& e = Skany[i];
          c->pen.color = 0x969696;
          const plat::Rect r = RamkaPikseli(e.x1, e.y2, e.x2, e.y1);
          c->Rectangle(r.left, r.top, r.right, r.bottom);
          EkranT.RysujTekstT(std::to_string(i + 1) + ". " + e.Plik, e.x1, e.y2,
                             static_cast<float>(35 * k), static_cast<float>(30 * k), 0.0f);
        }
      }
      const plat::Rect r = RamkaPikseli(s.x1, s.y2, s.x2, s.y1);
      // While PrzesuwanieWidoku is set, a plain white rectangle stands in for the image, which
      // spares the redraw the stretching of the bitmap.
      if (PrzesuwanieWidoku) {
        c->brush.style = plat::BrushStyle::Solid;
        c->brush.color = plat::clWhite;
        c->Rectangle(r.left, r.top, r.right, r.bottom);
      } else if (!BitmapaSkanu.Empty()) {
        c->StretchDraw(r, BitmapaSkanu);
      }
    }
    // With no route vertices the scan's frame supplies the extent of the grid. This sits outside
    // the canvas and DXF test above, so the grid goes to DXF output even though the image does
    // not.
    if (DaneUstawieniaTrasy.LiczbaZalomow == 0 && kTrasa.rSiatka) {
      // The step is limited here as well as in RysujSiatke, because the arm length is taken from
      // it: a step of 0 becomes 10 and gives arms of 0.5.
      const double krok = KrokSiatki(kTrasa.krokSiatka);
      RysujSiatke(s.x1 - 101, s.y1 - 101, s.x2 + 51, s.y2 + 51, krok, krok / 20);
    }
  }
  // The insertion mark does not depend on Wczytany or Pokaz, so it can be drawn without an image.
  if (!WyjscieDXF_T && s.rPktWstaw) {
    Pioro(0x0000FF);
    EkranT.RysujLinieT(s.xb - 7.5, s.yb, s.xb + 7.5, s.yb);
    EkranT.RysujLinieT(s.xb, s.yb - 7.5, s.xb, s.yb + 7.5);
    EkranT.LukT(36, static_cast<float>(s.xb), static_cast<float>(s.yb), 5.0f, 0.0f, 6.283185308f);
  }
}

void RysujSiatke(double x1, double y1, double x2, double y2, double krok, double ramie) {
  Pioro(kTrasa.kPodklad);
  UstawWarstweT(nSiatka, sSiatka);
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  // Positive steps below 10 are raised to 10 on the next line.
  if (!(krok > 0)) return;
  krok = KrokSiatki(krok);
  // On screen only the crosses that can show are drawn.
  geo::OknoWidoku widok;
  const bool naEkranie = !WyjscieDXF_T && SzerokoscEkranuT > 0 && WysokoscEkranuT > 0;
  // The window is widened by one arm on each side, since a cross centred just outside the screen
  // still reaches into it. Pixel row 0 gives the upper northing and the last row the lower one.
  if (naEkranie)
    widok = {EkranT.EkranNaXT(0) - ramie, EkranT.EkranNaYT(WysokoscEkranuT) - ramie,
             EkranT.EkranNaXT(SzerokoscEkranuT) + ramie, EkranT.EkranNaYT(0) + ramie};
  geo::ZakresSiatki z;
  if (!geo::ObliczZakresSiatki(x1, y1, x2, y2, krok, naEkranie ? &widok : nullptr, z)) return;
  // Both loops stop short of their end values, so xk and yk themselves get no cross.
  for (double x = z.x0; x < z.xk; x += krok)
    for (double y = z.y0; y < z.yk; y += krok) {
      EkranT.RysujLinieT(x - ramie, y, x + ramie, y);
      EkranT.RysujLinieT(x, y - ramie, x, y + ramie);
    }
}

void RysujPodklad() {
  Pioro(kTrasa.kPodklad);
  UstawWarstweT(nPodklad, sPodklad);
  const auto& w = WarstwyPodkladu;
  // A layer index that lies outside WarstwyPodkladu counts as hidden. The loops must ask this
  // first, as they index the layers directly afterwards.
  auto widoczna = [&](int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(w.size()) && w[static_cast<size_t>(i)].Widoczna;
  };
  for (const LiniaPodkladu& l : LiniePodkladu) {
    if (!widoczna(l.Warstwa)) continue;
    Pioro(w[static_cast<size_t>(l.Warstwa)].Kolor);
    EkranT.RysujLinieT(l.x1, l.y1, l.x2, l.y2);
  }
  for (const LukPodkladu& l : LukiPodkladu) {
    if (!widoczna(l.Warstwa)) continue;
    Pioro(w[static_cast<size_t>(l.Warstwa)].Kolor);
    double a0 = l.KatPoczatku;
    // The start angle is brought below the end angle so that the arc runs through zero: 5.5 to 1.0
    // becomes about -0.783 to 1.0. Equal angles become a full circle, for example -6.283 to 0.
    if (a0 >= l.KatKonca) a0 -= 6.283185308;
    EkranT.LukT(30, static_cast<float>(l.x), static_cast<float>(l.y), static_cast<float>(l.R),
                static_cast<float>(a0), static_cast<float>(l.KatKonca));
  }
}

// The plan redraw reaches these layers through the hooks in WarstwyPlanu, so a new descriptive
// layer needs its own assignment here. The lambdas capture nothing, so running this again just
// sets the same hooks.
void ZainstalujWarstwyOpisowPlanu() {
  TWarstwyPlanu& w = WarstwyPlanu;
  w.RysujSkany = [] { RysujSkany(); };
  w.RysujSiatke = [](double x1, double y1, double x2, double y2, double krok, double ramie) {
    RysujSiatke(x1, y1, x2, y2, krok, ramie);
  };
  w.RysujWspolrzedneZalomow = [] { RysujWspolrzedneZalomow(); };
  w.RysujHektometraz = [] { RysujHektometraz(); };
  w.RysujPikietazePunktow = [] { RysujPikietazePunktow(); };
  w.RysujGraniceOpracowania = [] { RysujGraniceOpracowania(); };
  w.RysujWspolrzedneLukow = [] { RysujWspolrzedneLukow(); };
  w.RysujSchematPrzekrojow = [] { RysujSchematPrzekrojow(); };
  w.RysujOpisyLukow = [] { RysujOpisyLukow(); };
  w.RysujSpadkiPoprzeczne = [] { RysujSpadkiPoprzeczne(); };
  w.RysujPikietazeRamp = [] { RysujPikietazeRamp(); };
  w.RysujZjazdy = [] { RysujZjazdy(); };
  w.RysujKratki = [] { RysujKratki(); };
  w.RysujRzedneNiwelety = [] { RysujRzedneNiwelety(); };
  w.RysujOpisyNiwelety = [] { RysujOpisyNiwelety(); };
  w.RysujRzedneProjPP = [] { RysujRzedneProjPP(); };
  w.RysujRzedneTerenuPP = [] { RysujRzedneTerenuPP(); };
  w.RysujPodklad = [] { RysujPodklad(); };
}

}  // namespace tarvo2
