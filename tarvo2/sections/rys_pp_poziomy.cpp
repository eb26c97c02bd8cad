// Levels of the additional profiles at a section's station and the route's cross-fall and width
// scheme drawn over the section.
#include <cmath>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

namespace {

// Draws two overlays of a cross-section: dotted level lines of the additional profiles with
// numbered labels, and a red scheme of the route's cross-falls, widths and edge levels. Both take
// the section by index, return at once when it lies outside the table, and ask the installed ports
// for values at its station. Positions go through the section's current frame, so that frame must
// be set before either runs. Level labels are collected while the lines are drawn and written only
// after they have been spread apart.
bool Poprawny(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

struct EtykietaPoziomu {
  std::string Tekst;
  double Y = 0.0;
};

}  // namespace

void RozsunEtykietyPoziomow(std::vector<double>& y) {
  constexpr double kOdstep = 0.35;
  // Each pass moves every close pair apart; the limit ends a list that cannot settle.
  for (int32_t przebieg = 0; przebieg < 1000; ++przebieg) {
    bool zmiana = false;
    for (size_t k = 1; k < y.size(); ++k) {
      // The difference is signed, so a later level lying below the earlier one also counts as
      // close and the pair is put into list order, lowest first.
      if (y[k] - y[k - 1] < kOdstep) {
        const double m = (y[k] + y[k - 1]) / 2.0;
        // Half-gaps of 0.51 leave the pair 0.357 apart, just over the limit, so rounding cannot
        // flag it again: heights 1.00 and 1.10 become 0.8715 and 1.2285.
        y[k - 1] = m - 0.51 * kOdstep;
        y[k] = m + 0.51 * kOdstep;
        zmiana = true;
      }
    }
    if (!zmiana) break;
  }
}

void TRysPrzekroje::PoziomyNiweletDodatkowych(int32_t nr) {
  if (!Poprawny(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const PortyPrzekrojow& porty = PortyPP();
  UzupelnijWarstwyPP();
  WarstwaDXF = NazwyWarstwyDXF_PP.Prefiks + "rPoziomyNiweletDodatkowych";
  KolorDXF = 250;
  plat::Canvas* ekran = WyjsciaPP().Ekran;
  if (ekran) ekran->pen.style = plat::PenStyle::Dot;
  std::vector<EtykietaPoziomu> etykiety;
  float pioro = 0.2f;
  auto poziom = [&](const std::string& przedrostek, int32_t k, const std::string& nazwa,
                    plat::TColor kolor, float grubosc, const WynikRzednej& w) {
    // Without a valid level neither line nor label is made, while the numbering still follows the
    // profile's index: D2 stays D2 when D1 has no level here.
    if (!w.Poprawna) return;
    const double y = RzednaNaY(w.Rzedna);
    PPRysowanie.LiniaKolor(kolor, OdcNaX(s.Proj.MinOdc), y, OdcNaX(s.Proj.MaxOdc), y, grubosc);
    etykiety.push_back({przedrostek + txt::IntToStr(k) + ".  " + nazwa + "   " +
                            txt::FormatFloat(FormatRzednych, w.Rzedna),
                        y});
    pioro = grubosc;
  };
  // A port that is not installed leaves out its whole group of profiles.
  if (porty.RzednaNiweletyXYNr) {
    for (int32_t k = 0; k < IloscNiwXY(); ++k) {
      WynikRzednej w;
      porty.RzednaNiweletyXYNr(k, w, s.Pikietaz);
      const NiweletaXY& n = NiweletyXY[static_cast<size_t>(k)];
      poziom("D", k + 1, n.Nazwa, n.Kolor, n.Grubosc, w);
    }
  }
  if (porty.RzednaNiweletyNr) {
    for (int32_t k = 0; k < IloscNiwXYRO(); ++k) {
      WynikRzednej w;
      porty.RzednaNiweletyNr(k, w, s.Pikietaz);
      const NiweletaXYRO& n = NiweletyXYRO[static_cast<size_t>(k)];
      poziom("N", k + 1, n.Nazwa, n.Kolor, n.Grubosc, w);
    }
  }
  // Restored before the labels, so that nothing drawn later on the screen inherits the dots.
  if (ekran) ekran->pen.style = plat::PenStyle::Solid;
  std::vector<double> y;
  // Heights are copied in label order, so index k means the same label in both lists. Only the
  // texts move; the lines stay at their true levels.
  for (const EtykietaPoziomu& e : etykiety) y.push_back(e.Y);
  RozsunEtykietyPoziomow(y);
  double x = OdcNaX(s.ZakresMaxOdc) + 0.1;
  // On the left side the labels start further in when the sheet legend is shown there.
  if (WidokPP.rPoziomyDN_Lewa) x = s.ArkuszMinX + (WidokPP.LegendaArk ? 3.5 : 0.1);
  for (size_t k = 0; k < etykiety.size(); ++k)
    PPRysowanie.Tekst(etykiety[k].Tekst, plat::clBlack, x, y[k] - 0.245, 0.35, 0.23, 0.0, pioro);
}

void TRysPrzekroje::SchematTrasy(int32_t nr) {
  if (!Poprawny(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const PortyPrzekrojow& porty = PortyPP();
  const float pik = static_cast<float>(s.Pikietaz);
  float sL = 0.0f, sP = 0.0f;
  if (porty.SpadekPoprzeczny) porty.SpadekPoprzeczny(pik, sL, sP);
  const double aL = porty.OdKrawL ? porty.OdKrawL(pik) : 0.0;
  // The widening counts by size only; its sign is dropped. A missing port gives zero width.
  const double wL = porty.PoszerzenieL ? std::fabs(porty.PoszerzenieL(pik)) : 0.0;
  const double aP = porty.OdKrawP ? porty.OdKrawP(pik) : 0.0;
  const double wP = porty.PoszerzenieP ? std::fabs(porty.PoszerzenieP(pik)) : 0.0;
  WynikRzednej wn;
  if (porty.RzednaNiweletyGlownej) porty.RzednaNiweletyGlownej(wn, s.Pikietaz);
  const double N = wn.Rzedna;
  auto zP = [&](double d) { return N + sP * d / 100.0; };
  // The left fall has the opposite sign to the right one, so equal values describe one plane. With
  // N = 100 and both falls 2 %, a distance of 3.5 gives 100.07 on the right and 99.93 on the left.
  auto zL = [&](double d) { return N - sL * d / 100.0; };
  auto F = [](double v) { return txt::FormatFloat("####0.00", v); };
  const plat::TColor c = plat::clRed;
  constexpr float pioro = 0.18f;
  auto tekst = [&](const std::string& t, double x, double y, double kat) {
    PPRysowanie.Tekst(t, c, x, y, 0.4, 0.3, kat, pioro);
  };
  auto linia = [&](double x1, double y1, double x2, double y2) {
    PPRysowanie.LiniaKolor(c, x1, y1, x2, y2, pioro);
  };
  tekst(F(sP) + "%", OdcNaX(aP / 2) - 0.5, RzednaNaY(N) + 1, 0.0);
  tekst(F(sL) + "%", OdcNaX(-aL / 2) - 0.5, RzednaNaY(N) + 1, 0.0);
  linia(OdcNaX(0), RzednaNaY(N), OdcNaX(aP + wP), RzednaNaY(zP(aP + wP)));
  linia(OdcNaX(0), RzednaNaY(N), OdcNaX(-aL - wL), RzednaNaY(zL(aL + wL)));
  // Here the 2 is added to the level and so grows with the vertical scale, unlike the fixed sheet
  // offset of the fall labels above.
  tekst("rzed=" + F(N), OdcNaX(0) - 0.7, RzednaNaY(N + 2), 0.0);
  tekst("pik=" + F(s.Pikietaz), OdcNaX(0) - 0.7, RzednaNaY(N + 3), 0.0);
  // Right edge.
  linia(OdcNaX(aP + wP), RzednaNaY(zP(aP)), OdcNaX(aP + wP), RzednaNaY(zP(aP + wP)) - 1);
  // A widening below 0.01 is left out of the texts, which then give the plain edge; otherwise the
  // level is taken at the widened edge.
  if (wP < 0.01) {
    tekst(F(aP) + " m", OdcNaX(aP) + 0.2, RzednaNaY(zP(aP)) + 1, 90.0);
    tekst("r. =" + F(zP(aP)) + " m", OdcNaX(aP) + 0.7, RzednaNaY(zP(aP)) + 0.5, 0.0);
  } else {
    tekst(F(aP) + " + " + F(wP) + " m", OdcNaX(aP + wP) + 0.2, RzednaNaY(zP(aP + wP)) + 1, 90.0);
    tekst("r. =" + F(zP(aP + wP)), OdcNaX(aP + wP) + 0.7, RzednaNaY(zP(aP + wP)) + 0.5, 0.0);
  }
  // Left edge.
  const double yL = RzednaNaY(zL(aL + wL));
  linia(OdcNaX(-aL - wL), yL, OdcNaX(-aL - wL), yL - 1);
  if (wL < 0.01) {
    tekst(F(aL) + " m", OdcNaX(-aL) + 0.2, RzednaNaY(zL(aL)) + 1, 90.0);
    tekst("r. =" + F(zL(aL)) + " m", OdcNaX(-aL) - 2.2, RzednaNaY(zL(aL)) + 0.5, 0.0);
  } else {
    tekst(F(aL) + " + " + F(wL) + " m", OdcNaX(-aL - wL) + 0.2, yL + 1, 90.0);
    tekst("r. =" + F(zL(aL + wL)), OdcNaX(-aL - wL) - 2.2, yL + 0.5, 0.0);
  }
}

}  // namespace tarvo2
