// Earthwork charts on the profile sheet: the mass-haul chart and the milling and levelling
// chart, from the areas of the cross-sections in station order.
#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

namespace {

// Layer and colour are shared state that stays set until the next call, so each part of a chart
// calls this before it draws.
void Warstwa(const std::string& przed, int32_t slot, plat::TColor kolor) {
  WarstwaDXF = NazwyWarstwyDXF.Prefiks + przed + NazwyWarstwyDXF.Nazwy[static_cast<size_t>(slot)];
  KolorDXF = KolorRGBNaACI(kolor);
}

// Horizontal shift of a chart against the profile.
double Przesuniecie(double xo) { return xo - kGNiw.kGNiw_xo; }

// With 'M' the upper area is fill and the lower one cut; any other letter selects levelling above
// and milling below.
float Pole(const DanePrzekroju& p, char rodzaj, bool gorne) {
  if (rodzaj == 'M') return gorne ? p.PowNasyp : p.PowWykop;
  return gorne ? p.PowWyrownawcza : p.PowFrez;
}

// Draws one bar for each cross-section, up or down from the zero line, which lies 10 above yo as
// in RamkaWykresu.
void Slupki(char rodzaj, bool gorne, double yo, double xo, double skala) {
  const double y0 = yo + 10, dx = Przesuniecie(xo);
  int32_t slot;
  plat::TColor wypelnienie, obrys;
  if (rodzaj == 'M') {
    slot = gorne ? wwNasyp : wwWykop;
    wypelnienie = gorne ? kPP.wNap : kPP.wWyk;
    obrys = gorne ? 0x647864 : 0x329632;
  } else {
    slot = gorne ? wwWyrownawcza : wwFrezwania;
    wypelnienie = gorne ? 0xE69696 : 0x64C864;
    obrys = gorne ? 0x800000 : 0x008000;
  }
  const size_t n = TabelaPP.size();
  // A bar reaches halfway to each neighbour, and the first and last stop at their own station.
  // Stations 0, 20 and 50 give bars from 0 to 10, 10 to 35 and 35 to 50.
  auto zakres = [&](size_t i, double& xl, double& xr, double& ye) {
    const double s = TabelaPP[i].Pikietaz;
    const double l = i == 0 ? s : (TabelaPP[i - 1].Pikietaz + s) / 2;
    const double r = i + 1 == n ? s : (s + TabelaPP[i + 1].Pikietaz) / 2;
    xl = PikNaX(l) + dx;
    xr = PikNaX(r) + dx;
    const double a = Pole(TabelaPP[i], rodzaj, gorne);
    ye = gorne ? y0 + skala * a : y0 - skala * a;
  };
  // All fills come before all outlines, so the fill of a bar cannot cover the edge of the one
  // before it; the two also go to separate layers.
  Warstwa("wyp", slot, wypelnienie);
  for (size_t i = 0; i < n; ++i) {
    double xl, xr, ye;
    zakres(i, xl, xr, ye);
    // A bar no higher than 0.01 gets no fill, but its outline is still drawn.
    if (std::fabs(ye - y0) > 0.01) ProstokatN(wypelnienie, wypelnienie, xl, y0, xr, ye, true, 0.1f);
  }
  Warstwa("", slot, obrys);
  for (size_t i = 0; i < n; ++i) {
    double xl, xr, ye;
    zakres(i, xl, xr, ye);
    LiniaN(obrys, xl, y0, xl, ye, 0.2f);
    LiniaN(obrys, xl, ye, xr, ye, 0.2f);
    LiniaN(obrys, xr, y0, xr, ye, 0.2f);
  }
}

// Running totals over the intervals: mean of the two areas times the station difference.
std::vector<float> Sumy(float (*pole)(const DanePrzekroju&)) {
  // The leading zero makes v[i] the total at station i and keeps back() valid even for an empty
  // table. Areas 4 and 6 at stations 0 and 20 add (4 + 6) / 2 * 20 = 100.
  std::vector<float> v = {0.0f};
  for (size_t i = 1; i < TabelaPP.size(); ++i) {
    const float ds = static_cast<float>(TabelaPP[i].Pikietaz - TabelaPP[i - 1].Pikietaz);
    v.push_back(v.back() + (pole(TabelaPP[i - 1]) + pole(TabelaPP[i])) / 2.0f * ds);
  }
  return v;
}
// Positive where cut exceeds fill, so the running total falls where fill prevails.
float BilansMas(const DanePrzekroju& p) { return p.PowWykop - p.PowNasyp; }
float Frezowania(const DanePrzekroju& p) { return p.PowFrez; }
float Wyrownania(const DanePrzekroju& p) { return p.PowWyrownawcza; }

// One running total plotted upwards (+1) or downwards (-1) with its drop lines and values.
void LiniaSum(const std::vector<float>& v, plat::TColor kolor, double kierunek, double yo,
              double xo, double skala) {
  const double y0 = yo + 10, dx = Przesuniecie(xo);
  for (size_t i = 1; i < v.size() && i < TabelaPP.size(); ++i) {
    const double xa = PikNaX(TabelaPP[i - 1].Pikietaz) + dx, xb = PikNaX(TabelaPP[i].Pikietaz) + dx;
    const double ya = y0 + kierunek * skala * v[i - 1], yb = y0 + kierunek * skala * v[i];
    LiniaN(kolor, xa, ya, xb, yb, 0.25f);
    LiniaN(kGNiw.kMasBilansPom, xb, y0, xb, yb, 0.1f);
    // A total of exactly zero lies on the zero line and gets no value text.
    if (v[i] == 0.0f) continue;
    const std::string t = txt::FormatFloat("#########0.00", v[i]);
    // The text is turned by 90 degrees, so its length runs along y and is estimated at 0.2 per
    // character. Below the line, "125.00" has 6 characters and starts 6 * 0.2 + 0.2 = 1.4 under
    // the point. The side follows the plotted sign, so a negative total drawn with direction -1 is
    // labelled above.
    const double n = static_cast<double>(txt::Length(t));
    // above the zero line the text starts just over the point, below it ends just under it
    const bool nad = kierunek * v[i] > 0;
    TekstN(t, kolor, xb + 0.35, nad ? yb + 0.2 : yb - 0.2 * n - 0.2, 0.5, 0.4, 90, 0.25f);
  }
}

// Returns true when the earthworks are not computed and puts a hint inside the frame instead; both
// charts then stop before using the areas.
bool Nieaktualne(double xo, double yo) {
  if (wlPP.PrzekrojeObliczone) return false;
  TekstZmiennyPP("Wybierz menu PrzekrojePoprzeczne/Obliczenie robót ziemnych", 255, xo + 1.2,
                 yo + 12, 0.5, 0.35, 0, 0.2f);
  return true;
}

double NajwiekszePole(char rodzaj) {
  double m = 0.0;
  for (const auto& p : TabelaPP)
    m = std::max({m, double(Pole(p, rodzaj, true)), double(Pole(p, rodzaj, false))});
  // The lower limit keeps the callers' division valid when there are no cross-sections or all
  // areas are zero.
  return std::max(m, 0.01);
}

}  // namespace

void TEkranN::RamkaWykresu(const std::string& tytul, const std::string& gorny,
                           const std::string& dolny, double yo, double xo) {
  Warstwa("", wTabela, 0);
  const double xR = PikNaX(wlNiw.PikKoncowy) + DxTabela();
  double xI = xo - DxTabela();
  double xL = xI - kGNiw.LTab;
  // In sheet mode the left edges are moved left by one sheet width for each sheet index: index 2
  // and width 20 give 40. The right edge xR gets no such shift.
  if (WidokN.TrybArkuszaN) {
    xI -= WidokN.BiezacyArkuszN * WidokN.ArkuszSzerokosc;
    xL -= WidokN.BiezacyArkuszN * WidokN.ArkuszSzerokosc;
  }
  LiniaN(0, xL, yo - 1, xI, yo - 1, 0.2f);
  LiniaN(0, xL, yo, xR, yo, 0.2f);
  LiniaN(0, xL, yo - 1, xL, yo, 0.2f);
  LiniaN(0, xI, yo - 1, xI, yo + 20, 0.2f);
  LiniaN(kGNiw.kPom, xI, yo + 10, xR, yo + 10, 0.2f);
  const double ht = wlOpisyTab.ht, wt = wlOpisyTab.wt;
  TekstN("ODLEGŁOŚCI", 0, xL + 0.2, yo - 0.8, ht, wt, 0, 0.2f);
  TekstN(gorny, 0, xL + 0.2, yo + 16, ht, wt, 0, 0.2f);
  TekstN(dolny, 0, xL + 0.2, yo + 4, ht, wt, 0, 0.2f);
  TekstN(tytul, 0, xo + 1.2, yo + 21, ht, wt, 0, 0.2f);
}

void TEkranN::PikietyWykresu(double yo, double xo) {
  Warstwa("", wSchematPP, kPrzek());
  const double dx = Przesuniecie(xo);
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    // Tick and text use the label position where one exists, otherwise the true station, so they
    // may stand beside the bar's centre.
    const double xs = (i < EtykietyPrzekrojowN.size() ? double(EtykietyPrzekrojowN[i].x)
                                                      : PikNaX(TabelaPP[i].Pikietaz)) + dx;
    LiniaN(kPrzek(), xs, yo - 1, xs, yo - 0.9, goOpisy());
    TekstN(txt::FormatFloat("############0.00", TabelaPP[i].Pikietaz), kPrzek(),
           xs + wlOpisyTab.ho / 2, yo - 1, wlOpisyTab.ho, wlOpisyTab.wo, 90, goOpisy());
  }
}

void TEkranN::SlupkiDolne(char rodzaj, double yo, double xo, double skala) {
  Slupki(rodzaj, false, yo, xo, skala);
}
void TEkranN::SlupkiGorne(char rodzaj, double yo, double xo, double skala) {
  Slupki(rodzaj, true, yo, xo, skala);
}

void TEkranN::LiniaBilansuMas(double yo, double xo, double skala) {
  Warstwa("", wwBilans, kGNiw.kMasBilans);
  // a surplus of cut plots below the zero line
  LiniaSum(Sumy(BilansMas), kGNiw.kMasBilans, -1.0, yo, xo, skala);
}

// Levelling rises and milling falls from the same zero line at one scale, so their totals can be
// compared directly.
void TEkranN::LinieBilansuFrW(double yo, double xo, double skala) {
  Warstwa("", wwBilans, 0xC86464);
  LiniaSum(Sumy(Wyrownania), 0xC86464, 1.0, yo, xo, skala);
  Warstwa("", wwBilans, 0x64C864);
  LiniaSum(Sumy(Frezowania), 0x64C864, -1.0, yo, xo, skala);
}

// Scales the largest total, taken without its sign, to hmax_Bilans: a peak of 500 with a height of
// 8 gives 0.016. If all totals are zero, 1.0 avoids a division by zero.
double SkalaBilansuMas() {
  const std::vector<float> v = Sumy(BilansMas);
  double d = 0.0;
  for (float x : v) d = std::max(d, std::fabs(double(x)));
  return d == 0.0 ? 1.0 : wlMas.hmax_Bilans / d;
}

void TEkranN::WykresMas() {
  const double xo = wlMas.Mas_xo, yo = wlMas.Mas_yo;
  RamkaWykresu("WYKRES PRZEMIESZCZEŃ MAS ZIEMNYCH", "NASYP", "WYKOP", yo, xo);
  if (Nieaktualne(xo, yo)) return;
  PikietyWykresu(yo, xo);
  // Upper and lower bars share this scale, while the balance line has its own, because areas and
  // volumes differ widely in size.
  const double skala = wlMas.hmax_Slupki / NajwiekszePole('M');
  SlupkiDolne('M', yo, xo, skala);
  SlupkiGorne('M', yo, xo, skala);
  LiniaBilansuMas(yo, xo, SkalaBilansuMas());
}

namespace {

// One chart's box: the frame from xL to xR and from yo - 1 to the title above yo + 21; bars
// and balance lines reach hmax from the zero line, their values about 3 cm further.
ZakresArkuszaN ZakresWykresu(double xo, double yo, double hSlupki, double hBilans) {
  // The larger of the two heights counts, and negative ones count as 0. Heights 4 and 10 with yo =
  // 0 give h = 13, so the box reaches down to 10 - 13 = -3, past the frame's -1.
  const double y0 = yo + 10, h = std::max({0.0, double(hSlupki), double(hBilans)}) + 3.0;
  ZakresArkuszaN z;
  // Must follow the left edge xL in RamkaWykresu, including the sheet shift, or the box would not
  // match the drawn frame.
  z.xmin = xo - DxTabela() - kGNiw.LTab;
  if (WidokN.TrybArkuszaN) z.xmin -= WidokN.BiezacyArkuszN * WidokN.ArkuszSzerokosc;
  z.xmax = PikNaX(wlNiw.PikKoncowy) + DxTabela();
  z.ymin = std::min(yo - 1.0, y0 - h);
  z.ymax = std::max(yo + 21.0 + wlOpisyTab.ht, y0 + h);
  // Cross-sections may lie outside the stations of the profile, so the box is widened to the first
  // and last of them, with 1.0 more on the right for the value text beside the last point.
  if (!TabelaPP.empty()) {
    const double dx = Przesuniecie(xo);
    z.xmin = std::min(z.xmin, PikNaX(TabelaPP.front().Pikietaz) + dx);
    z.xmax = std::max(z.xmax, PikNaX(TabelaPP.back().Pikietaz) + dx + 1.0);
  }
  return z;
}

// The first box overwrites z, whose earlier content has no meaning; the later ones extend it.
void Dolacz(ZakresArkuszaN& z, const ZakresArkuszaN& a, bool& jest) {
  if (!jest) {
    z = a;
  } else {
    z.xmin = std::min(z.xmin, a.xmin);
    z.ymin = std::min(z.ymin, a.ymin);
    z.xmax = std::max(z.xmax, a.xmax);
    z.ymax = std::max(z.ymax, a.ymax);
  }
  jest = true;
}

}  // namespace

// Returns false with z unchanged when the profile is not valid or both charts are switched off.
bool ZakresWykresowN(ZakresArkuszaN& z) {
  if (!wlNiw.Poprawna) return false;
  bool jest = false;
  if (wlMas.rMas)
    Dolacz(z, ZakresWykresu(wlMas.Mas_xo, wlMas.Mas_yo, wlMas.hmax_Slupki, wlMas.hmax_Bilans),
           jest);
  if (wlMas.rFrW)
    Dolacz(z,
           ZakresWykresu(wlMas.FrW_xo, wlMas.FrW_yo, wlMas.FrWhmax_Slupki, wlMas.FrWhmax_Bilans),
           jest);
  return jest;
}

void TEkranN::WykresFrW() {
  const double xo = wlMas.FrW_xo, yo = wlMas.FrW_yo;
  RamkaWykresu("WYKRES FREZOWAŃ i WYRÓWNAŃ", "WYRÓWNANIA", "FREZOWANIA", yo, xo);
  if (Nieaktualne(xo, yo)) return;
  PikietyWykresu(yo, xo);
  const double skala = wlMas.FrWhmax_Slupki / NajwiekszePole('F');
  SlupkiDolne('F', yo, xo, skala);
  SlupkiGorne('F', yo, xo, skala);
  const std::vector<float> m = Sumy(Frezowania), l = Sumy(Wyrownania);
  // Neither total decreases while the areas are not negative and the stations ascend, so the last
  // values are the largest. The greater one sets a common scale, with 0.01 as the lower limit for
  // the division.
  const double k = std::max({0.01, double(m.back()), double(l.back())});
  LinieBilansuFrW(yo, xo, wlMas.FrWhmax_Bilans / k);
}

}  // namespace tarvo2
