// Difference labels above a drawn section and the dump of the sections' extents.
#include <algorithm>
#include <cmath>
#include <string>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/rys_pp_tabela.h"

namespace tarvo2 {

namespace {

// Tested before an index is cast to size_t, because a negative number would otherwise become a
// huge one.
bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

}  // namespace

// Rebuilds the shared ListaRoznic even though the method is const. The list is emptied before the
// number is tested, so a number outside the table leaves no labels from an earlier section.
// RoznicaWykNas takes precedence over RoznicaNawPROJ; with neither set, design and terrain are
// compared at the design points.
void TOblPP::OpisyRoznic(int32_t nr) const {
  ListaRoznic.clear();
  if (!PoprawnyNr(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const ListaPktPrzekroju& p = s.Proj;
  const ListaPktPrzekroju& t = s.Teren;
  // Points are numbered from 1, so valid entries are Pkt[1] to Pkt[n]; the clamp keeps a stored
  // count from leading the loops past MaxPktPrzekroju.
  const int32_t n = std::clamp(p.Ilosc, 0, MaxPktPrzekroju);
  const int32_t nt = std::clamp(t.Ilosc, 0, MaxPktPrzekroju);
  auto teren = [&](double x) {
    WynikRzednej w;
    RzednaTerenuNaOdc(nr, w, static_cast<float>(x));
    return w.Rzedna;
  };
  auto proj = [&](double x) {
    WynikRzednej w;
    RzednaProjNaOdc(nr, w, static_cast<float>(x));
    return w.Rzedna;
  };
  auto grubTerenu = [&](double x) {
    TTypNawierzchni typ;
    TypNawierzchniTerenuNaOdc(nr, typ, static_cast<float>(x));
    return static_cast<double>(typ.Wartosc);
  };
  // Beyond its ends the terrain query still returns the end elevation, and the lambda above drops
  // the validity flag, so a point outside the terrain can only be told apart here.
  auto wTerenie = [&](double x) { return t.MinOdc <= x && x <= t.MaxOdc; };
  auto dodaj = [&](double x, double wartosc, double z) {
    WpisRoznicyPP e;
    e.X = static_cast<float>(RysPrzekroje.OdcNaX(x));
    e.Wartosc = static_cast<float>(wartosc);
    e.XOpisu = e.X;
    e.YOpisu = static_cast<float>(RysPrzekroje.RzednaNaY(z));
    ListaRoznic.push_back(e);
  };
  auto pkt = [&](int32_t k) -> const PktPrzekroju& { return p.Pkt[static_cast<size_t>(k)]; };
  if (wlPP.RoznicaWykNas) {
    for (int32_t k = 1; k <= n; ++k) {
      const double x = pkt(k).Odc, z = pkt(k).Rze;
      if (!wTerenie(x)) continue;
      const double y = std::max(z, teren(x));
      // The Typ of a point covers the segment to its right, so the left label takes its thickness
      // from point k - 1 and the right one from point k. Sampling 0.001 to either side gives each
      // face of a vertical step its own value. With 3 points, all within the terrain, this makes 4
      // labels.
      if (k > 1) {
        const double xl = x - 0.001;
        const double bl = proj(xl) - pkt(k - 1).Typ.Wartosc;
        const double el = teren(xl) - grubTerenu(xl);
        dodaj(x, el - bl, y);
      }
      if (k < n) {
        const double xr = x + 0.001;
        const double br = proj(xr) - pkt(k).Typ.Wartosc;
        const double er = teren(xr) - grubTerenu(xr);
        dodaj(x, br - er, y);
      }
    }
  } else if (wlPP.RoznicaNawPROJ) {
    for (int32_t k = 1; k < n; ++k) {
      const PktPrzekroju& a = pkt(k);
      const PktPrzekroju& b = pkt(k + 1);
      if (!wTerenie(a.Odc) || a.Typ.Litera != 'N') continue;
      dodaj(a.Odc, a.Rze - teren(a.Odc), std::max<double>(a.Rze, teren(a.Odc)));
      for (int32_t j = 1; j <= nt; ++j) {
        const PktPrzekroju& q = t.Pkt[static_cast<size_t>(j)];
        if (!(a.Odc - 0.001 < q.Odc && q.Odc < b.Odc + 0.001)) continue;
        // Terrain points between the segment ends get a label too, since the terrain can bend
        // there. A design value of 100.50 over a terrain point at 100.20 gives 0.30, drawn from
        // the higher of the two.
        const double zp = Funkcje.Interpolacja(a.Odc, a.Rze, b.Odc, b.Rze, q.Odc);
        dodaj(q.Odc, zp - q.Rze, std::max<double>(zp, q.Rze));
      }
      dodaj(b.Odc, b.Rze - teren(b.Odc), std::max<double>(b.Rze, teren(b.Odc)));
    }
  } else {
    for (int32_t k = 1; k <= n; ++k) {
      const double x = pkt(k).Odc, z = pkt(k).Rze;
      if (!wTerenie(x)) continue;
      const double y = std::max(z, teren(x));
      // Two samples show both sides of a vertical terrain step: with level terrain jumping from
      // 100.00 to 100.20 under a design point at 100.50, the labels are 0.50 and 0.30.
      if (wlPP.rRozniceDodatkowe) {
        dodaj(x, z - teren(x - 0.005), y);
        dodaj(x, z - teren(x + 0.005), y);
      } else {
        dodaj(x, z - teren(x), y);
      }
    }
  }
  // Runs last because it needs the complete list; until here XOpisu is just a copy of X.
  PorzadkujRoznice(ListaRoznic);
}

// Only appends to the report. Clearing it beforehand and showing it afterwards is left to the
// caller, as ZrzutPrzekrojow does.
void TOblPP::ZrzutPrzekroju(int32_t nr) const {
  if (!PoprawnyNr(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  auto l = [](double v) { return Funkcje.LiczbaNaTekst(v); };
  auto zakres = [&](const char* nazwa, double o1, double o2, double r1, double r2) {
    return std::string(nazwa) + "odc(" + l(o1) + ";" + l(o2) + ")" + "  rze(" + l(r1) + ";" +
           l(r2) + ")";
  };
  UjscieTekstu& r = RaportPP();
  r.Dodaj("");
  r.Dodaj("Pik " + Funkcje.PikietazNaTekst(s.Pikietaz));
  r.Dodaj(zakres("TEREN    ", s.Teren.MinOdc, s.Teren.MaxOdc, s.Teren.MinRze, s.Teren.MaxRze));
  r.Dodaj(zakres("PROJ     ", s.Proj.MinOdc, s.Proj.MaxOdc, s.Proj.MinRze, s.Proj.MaxRze));
  r.Dodaj(zakres("Ekstema  ", s.ZakresMinOdc, s.ZakresMaxOdc, s.ZakresMinRze, s.ZakresMaxRze));
  r.Dodaj("Rozmiar l=" + l(s.SzerokoscRysunku) + " h=" + l(s.WysokoscRysunku));
  r.Dodaj(zakres("Eksrys  ", s.ArkuszMinX, s.ArkuszMaxX, s.ArkuszMinY, s.ArkuszMaxY));
}

void TOblPP::ZrzutPrzekrojow() const {
  RaportPP().Wyczysc();
  for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i) ZrzutPrzekroju(i);
  RaportPP().Pokaz();
}

}  // namespace tarvo2
