// The vertex-move preview: the working copy NiweletaRobocza drawn over the sheet while the
// vertex-move dialog is open, on every output like the rest of the sheet.
#include <algorithm>
#include <cmath>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/przesun_wierzcholek.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

namespace {

// Acts only when the output is the screen and a canvas is set; on other outputs the call changes
// nothing.
void StylPiora(plat::PenStyle s) {
  if (WyjscieEkran() && WyjsciaN().Ekran) WyjsciaN().Ekran->pen.style = s;
}

std::string Fx15(double v) {
  return LiczbaN(v, 15, wlNiw.Dokladnosc);
}

}  // namespace

// Reads the working copy as it stands and computes no geometry of its own, so the arc points and
// grades in it must already match the moved vertex. An empty copy, or a position outside 0..n-1,
// draws nothing.
void TEkranN::PodgladPrzesunieciaWierzcholka() {
  const std::vector<ElementNiwelety>& E = NiweletaRobocza.Elementy;
  const int32_t n = static_cast<int32_t>(E.size());
  const int32_t i = NiweletaRobocza.Pozycja;
  if (n == 0 || i < 0 || i >= n) return;
  auto e = [&](int32_t k) -> const ElementNiwelety& { return E[static_cast<size_t>(k)]; };
  StylPiora(plat::PenStyle::Dot);
  for (int32_t j = 1; j < n; ++j)
    LiniaZmiennyPP(0x323296, PikNaX(e(j - 1).Pik), RzednaNaY(e(j - 1).Rzedna), PikNaX(e(j).Pik),
                   RzednaNaY(e(j).Rzedna), 0);
  // The style stays on the canvas pen, so it is set back before the cross and the lines that
  // follow.
  StylPiora(plat::PenStyle::Solid);
  const double x = PikNaX(e(i).Pik), y = RzednaNaY(e(i).Rzedna);
  LiniaZmiennyPP(0x808080, x - 1, y, x + 1, y, 0);
  LiniaZmiennyPP(0x808080, x, y - 1, x, y + 1, 0);
  // A copy marked as not valid gets only the dotted line, the cross and its error text; the return
  // keeps its arc fields out of the drawing.
  if (!NiweletaRobocza.Poprawna) {
    TekstWyroznionyN(PikNaEkranX(e(i).Pik), RzednaNaEkranY(e(i).Pik, e(i).Rzedna),
                     NiweletaRobocza.OpisBledu);
    return;
  }
  // Moving vertex i changes the two segments that meet there, and these reach the arcs of both
  // neighbours: with i = 3 and n = 10 the loop takes 2, 3 and 4. Vertex 0 is left out.
  for (int32_t k = std::max(i - 1, 1); k <= std::min(i + 1, n - 1); ++k) {
    const ElementNiwelety& a = e(k);
    if (!a.JestLuk) continue;
    if (a.Wklesly)
      LukKatowy(255, 20, 0, a.AzymutPLK, a.AzymutKLK, a.R, a.PikSrodka, a.RzednaSrodka);
    else
      LukKatowyPrzez0(255, 20, 0, a.AzymutPLK, a.AzymutKLK, a.R, a.PikSrodka, a.RzednaSrodka);
  }
  for (int32_t j = 1; j < n; ++j)
    LiniaZmiennyPP(0x008000, PikNaX(e(j - 1).PikKLK), RzednaNaY(e(j - 1).RzednaKLK),
                   PikNaX(e(j).PikPLK), RzednaNaY(e(j).RzednaPLK), 0);
  constexpr float k2Pi = 6.2831853f;
  for (int32_t k = std::max(i - 1, 0); k <= std::min(i + 1, n - 1); ++k) {
    OkragN(255, 12, PikNaX(e(k).PikPLK), RzednaNaY(e(k).RzednaPLK), 0.15, 0, k2Pi, 0);
    OkragN(255, 12, PikNaX(e(k).PikKLK), RzednaNaY(e(k).RzednaKLK), 0.15, 0, k2Pi, 0);
  }
  const TOpisyTabN& o = wlOpisyTab;
  for (const EtykietaWysokosci& l : EtykietyRoboczeRoznic)
    TekstZmiennyPP(LiczbaN(l.Wartosc, 12, wlNiw.Dokladnosc), 255, l.Pozycja, l.PozycjaRzednej,
                   o.h, o.w, 90, gOpisy());
  const double yPP = RzednaNaY(WidokN.PoziomPP) + 2;
  for (const EtykietaWartosci& l : EtykietyRoboczeRzednych)
    TekstZmiennyPP(LiczbaN(l.Wartosc, 12, wlNiw.Dokladnosc), 255, l.Pozycja, yPP, o.h, o.w, 90,
                   gOpisy());
  if (!opisPrzesuwaniaN) return;
  const int32_t c = PikNaEkranX(e(i).Pik), r = RzednaNaEkranY(e(i).Pik, e(i).Rzedna);
  // With r = 300, a vertex not marked Wklesly puts the side boxes at 260 and the main box at 220.
  const int32_t z = e(i).Wklesly ? 40 : -40;
  if (WidokN.trybPromieniaN) {
    RamkaInfo(c - 25, r + 2 * z, "R=" + Fx15(e(i).R) + "[m]", "", "", "");
    return;
  }
  RamkaInfo(c - 25, r + 2 * z, "Pik = " + Fx15(e(i).Pik), "Rze = " + Fx15(e(i).Rzedna),
            "R = " + Fx15(e(i).R), "");
  // Spadek of an element belongs to the segment that ends at it, so i1 comes from vertex i and i2
  // below from vertex i + 1.
  if (i > 0)
    RamkaInfo(c - 155, r + z, "l1 = " + Fx15(e(i).Pik - e(i - 1).Pik) + "m",
              "i1 = " + Fx15(e(i).Spadek) + "%", "", "");
  if (i < n - 1)
    RamkaInfo(c + 95, r + z, "l2 = " + Fx15(e(i + 1).Pik - e(i).Pik) + "m",
              "i2 = " + Fx15(e(i + 1).Spadek) + "%", "", "");
}

}  // namespace tarvo2
