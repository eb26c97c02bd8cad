// The two drawing passes of a normal-method section (macro line, macro fills, overlays and the
// fill outline; element labels, pavement codes and the material legend) and their installation.
#include <algorithm>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::makro {

namespace {

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

plat::TColor KolorOpisu(char litera) {
  switch (litera) {
    case 'H': return plat::RGB(0, 128, 0);
    case 'K': return plat::RGB(0, 0, 255);
    case 'N': return plat::RGB(0, 0, 128);
    case 'O': return plat::RGB(128, 128, 0);
    case 'S': return plat::RGB(192, 192, 192);
    default: return plat::RGB(128, 128, 128);
  }
}

// Takes section coordinates (offset, elevation) and converts them for the drawing, as Opis does.
void Linia(plat::TColor kolor, double x1, double y1, double x2, double y2) {
  PPRysowanie.LiniaKolor(kolor, RysPrzekroje.OdcNaX(x1), RysPrzekroje.RzednaNaY(y1),
                         RysPrzekroje.OdcNaX(x2), RysPrzekroje.RzednaNaY(y2), 0.01);
}

void Opis(const std::string& tekst, plat::TColor kolor, double x, double y) {
  PPRysowanie.Tekst(tekst, kolor, RysPrzekroje.OdcNaX(x), RysPrzekroje.RzednaNaY(y), 0.2, 0.15,
                    0.0, 0.01f);
}

// The number in front is the position in the element list: element 3 with letter 'K' and no
// catalogue number reads "3K-1".
std::string Etykieta(size_t i, const TTypNawierzchni& t) {
  return std::to_string(i) + std::string(1, t.Litera) + std::to_string(t.Numer);
}

void PozycjaMaterialu(int32_t nr, const DaneMaterialu& m, double wartosc, bool pole) {
  std::string nazwa = m.Nazwa;
  // Names of 26 characters or more get no space before the value.
  if (txt::Length(nazwa) < 26) nazwa += " ";
  const std::string w = nazwa + txt::FormatFloat("####0.00", wartosc);
  RysPrzekroje.PozycjaLegendy(nr, w + (pole ? "m2" : "m"), w + (pole ? "m2 " : "m"), 0, m.Kolor);
}

// The material legend: the entries of the per-material sums, each found by its name.
void LegendaMaterialow(int32_t nr) {
  const bool druk = WidokPP.WyjscieDrukPP || WidokPP.WyjscieDxfPP;
  for (const SumaMaterialu& s : SumyMaterialow) {
    const auto m = std::find_if(Materialy.begin(), Materialy.end(),
                                [&s](const DaneMaterialu& d) { return d.Nazwa == s.Nazwa; });
    // A sum whose name is not among the materials gets no legend entry.
    if (m == Materialy.end()) continue;
    if (m->Kod == "HP") {
      if (wlPP.HumusM2) {
        if (s.Pole > 0) PozycjaMaterialu(nr, *m, s.Szerokosc, false);
      } else if (s.Szerokosc > 0) {
        PozycjaMaterialu(nr, *m, s.Pole, true);
      }
      continue;
    }
    // Print and DXF output ask for the section's own figures by nr; the screen takes the running
    // sums.
    const double pole = druk ? PoleMaterialuPP(nr, m->Nazwa) : s.Pole;
    const double szer = druk ? SzerokoscMaterialuPP(nr, m->Nazwa) : s.Szerokosc;
    // Width is shown just for materials without an area, so a material never gets two entries.
    if (pole > 0) {
      PozycjaMaterialu(nr, *m, pole, true);
    } else if (szer > 0) {
      PozycjaMaterialu(nr, *m, szer, false);
    }
  }
}

}  // namespace

// Repeats the design for this section, then draws from the work lists it leaves. The rebuild has
// to come first, since the macro line and the elements may belong to another section.
void RysujMakroPrzekroju(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  // The work lists describe the section computed last: build them again for this one.
  {
    // The braces end the silence right after the rebuild, so the drawing steps that follow can log
    // again.
    const BezLogu cisza;
    ProjektNormalnej(nr);
  }
  if (wlPP.rNasypSch) ObrysNasypu();
  if (wlPP.Makroniwelacja && wlPP.rMakroWyNa) WypelnieniaMakro(nr, true);
  if (WidokPP.WykopNasyp) {
    UstawWarstwePP(wpwWykop);
    WypelnieniaWykopNasyp(nr, true);
  }
  // Set ahead of both milling calls below, in the same order as in ObliczNormalna.
  OblPP.UstawRemontNaPik(static_cast<float>(TabelaPP[static_cast<size_t>(nr)].Pikietaz));
  if (WidokPP.Frez) ObliczFrezowanie(nr, true, false, false);
  if (wlPP.Nakladki) {
    // SumyNakladek starts from zero, so drawing the courses leaves the section's overlay sums as
    // they were computed, not doubled.
    SumyNakladek(nr, true);
    ObliczFrezowanie(nr, false, true, false);
  }
  // The macro line goes over the fills: their outlines run along it and would hide it.
  if (wlPP.Makroniwelacja) {
    const plat::TColor kolor = plat::RGB(128, 128, 0);
    for (int32_t i = 0; i + 1 < IloscLiniaMakro; ++i) {
      const PunktMakro& a = LiniaMakro[static_cast<size_t>(i)];
      const PunktMakro& b = LiniaMakro[static_cast<size_t>(i + 1)];
      Linia(kolor, a.X, a.Y, b.X, b.Y);
    }
  }
}

// Labels come from element lists filled here by the two sides, run with drawing on and sums off.
// TerenMakro is not rebuilt, so the sides meet whatever terrain the last macro computation left;
// this pass belongs after RysujMakroPrzekroju for the same section.
void RysujOpisyMakro(int32_t nr) {
  WyczyscElementyOpis();
  if (!PoprawnyNr(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  // With this option off the lists stay empty, and the label and code passes below have nothing to
  // draw.
  if (wlPP.rMakroNaw) {
    NormalnaStronaL(nr, true, s.RzednaNiwelety, false);
    NormalnaStronaP(nr, true, s.RzednaNiwelety, false);
  }
  if (wlPP.rNawSpod) {
    for (size_t i = 0; i < ElementyOpis2.size(); ++i) {
      const OdcinekOpis& o = ElementyOpis2[i];
      const plat::TColor k = KolorOpisu(o.Typ.Litera);
      Linia(k, o.X1, o.Y1, o.X2, o.Y2);
      Opis(Etykieta(i, o.Typ), k, o.X1, o.Y1 - 0.3);
    }
  }
  if (wlPP.rNawGora) {
    for (size_t i = 0; i < TrojkatyOpis.size(); ++i) {
      const TrojkatOpis& o = TrojkatyOpis[i];
      const plat::TColor k = KolorOpisu(o.Typ.Litera);
      Linia(k, o.X1, o.Y1, o.X2, o.Y2);
      // A short tick marks where the element begins, since neighbouring top lines can run into one
      // another.
      Linia(k, o.X1, o.Y1, o.X1, o.Y1 + 0.05);
      Opis(Etykieta(i, o.Typ), k, o.X1, o.Y1 + 0.3);
    }
  }
  if (wlPP.rKodyNaw) {
    for (const TrojkatOpis& o : TrojkatyOpis) {
      const int32_t n = o.Typ.Numer;
      // Codes go to elements wider than 0.99 m that have a valid catalogue index; a negative
      // number means no catalogue pavement.
      if (!(o.X2 - o.X1 > 0.99) || n < 0 || n >= static_cast<int32_t>(KatalogNawierzchni.size()))
        continue;
      const DaneNawierzchni& d = KatalogNawierzchni[static_cast<size_t>(n)];
      // Type 'N', number 3 and H 45 give "N3" over "h=45cm", placed at the middle of the top line.
      // The elevation is passed before the offset.
      RysPrzekroje.OpisNawierzchni(std::string(1, d.Typ) + std::to_string(d.Numer),
                                   "h=" + txt::FormatFloat("####0.###", d.H) + "cm",
                                   plat::RGB(128, 128, 128),
                                   static_cast<float>((o.Y1 + o.Y2) / 2.0),
                                   static_cast<float>((o.X1 + o.X2) / 2.0));
    }
  }
  if (wlPP.rWarstwyNaw && wlPP.rWarstwyWart) LegendaMaterialow(nr);
}

// These are plain assignments, so the installer that runs last keeps a hook. Run before
// ZainstalujNormalna, this one could lose its whole-section sequence to the basic one.
void ZainstalujMakro() {
  PortyPrzekrojow& p = PortyPP();
  p.ObliczNormalna = [](int32_t nr) { ObliczNormalna(nr); };
  p.ProjektNormalnej = [](int32_t nr) { ProjektNormalnej(nr); };
  TDodatkiRysunkuPP& d = DodatkiRysunkuPP();
  d.MakroPrzekroju = [](int32_t nr) { RysujMakroPrzekroju(nr); };
  d.OpisyMakro = [](int32_t nr) { RysujOpisyMakro(nr); };
}

}  // namespace tarvo2::makro
