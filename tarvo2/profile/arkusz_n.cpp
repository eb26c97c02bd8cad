/*
 * Works out how the profile drawing is cut into print sheets and keeps the result in WidokN. The
 * drawing length in centimetres is divided by the sheet width less its margin, and the same usable
 * width is the step between sheet starts, so count and positions agree. UstawRozmiarArkusza has to
 * run before PrzeliczArkusze, which reads the sheet width from WidokN.
 */
#include "tarvo2/profile/arkusz_n.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/opcje_n.h"

namespace tarvo2 {

float DlugoscRysunkuNiwelety() {
  float l = static_cast<float>((wlNiw.PikKoncowy - wlNiw.PikPoczatkowy) * WspPoziomy() +
                               kGNiw.kGNiw_xo);
  // A block extent of 99999 or more is ignored, so it cannot inflate the sheet count.
  if (Pas(pBloki) && WidokN.ZakresBlokowMaxX < 99999.0 && WidokN.ZakresBlokowMaxX > l)
    l = static_cast<float>(WidokN.ZakresBlokowMaxX);
  return l;
}

float MarginesUzyty(double szerokosc, float margines) {
  float m = std::max(margines, 0.0f);
  const double maks = szerokosc - 1.0;
  // With a width of 21 and a margin of 25 the margin becomes 20, which leaves 1 cm to draw on;
  // below a width of 1 it becomes 0.
  if (m > maks) m = static_cast<float>(std::max(maks, 0.0));
  return m;
}

int32_t LiczbaArkuszy(float dlugosc, double szerokosc, float margines) {
  const double pole = szerokosc - MarginesUzyty(szerokosc, margines);
  // The negated test also catches NaN, which must not reach the division.
  if (!(pole > 0.0)) return 1;
  // Length 50, width 21 and margin 1 give Trunc(50 / 20) + 1 = 3; a length of exactly 40 also
  // gives 3.
  const int64_t n = txt::Trunc(static_cast<double>(dlugosc) / pole) + 1;
  // Clamped while still 64-bit, so the narrowing cannot overflow.
  return static_cast<int32_t>(std::clamp<int64_t>(n, 1, 1000000));
}

void UstawMetrykiDrukarki(const plat::PrinterMetrics& m) {
  const bool ok = m.fromPrinter && m.dpiX > 0 && m.dpiY > 0;
  WidokN.DrukarkaDpiX = ok ? m.dpiX : 300;
  WidokN.DrukarkaDpiY = ok ? m.dpiY : 300;
  WidokN.DrukarkaPikseliNaCmX = WidokN.DrukarkaDpiX / 2.54;
  WidokN.DrukarkaPikseliNaCmY = WidokN.DrukarkaDpiY / 2.54;
}

namespace {
void RozmiarStrony(const plat::PrinterMetrics& m, double& b, double& h) {
  if (m.fromPrinter && m.dpiX > 0 && m.dpiY > 0) {
    // Pixels to centimetres: 2480 pixels at 300 dpi are about 21 cm.
    b = m.pageWidth / (m.dpiX / 2.54);
    h = m.pageHeight / (m.dpiY / 2.54);
  } else {
    b = 21.0;
    h = 28.0;
  }
}
}  // namespace

void UstawRozmiarArkusza(const plat::PrinterMetrics& m) {
  if (Pas(pArkuszUser)) {
    WidokN.ArkuszSzerokosc = kGNiw.ArkuszX_User;
    WidokN.ArkuszWysokosc = kGNiw.ArkuszY_User;
  } else {
    RozmiarStrony(m, WidokN.ArkuszSzerokosc, WidokN.ArkuszWysokosc);
  }
}

std::string OpisArkuszaDrukarki(const plat::PrinterMetrics& m) {
  double b = 0, h = 0;
  RozmiarStrony(m, b, h);
  return "Rozmiar h=" + txt::FormatFloat("###0.0#", h) + "; b=" + txt::FormatFloat("###0.0#", b) +
         "[cm]";
}

std::vector<std::string> PrzeliczArkusze() {
  WidokN.LiczbaArkuszyN =
      LiczbaArkuszy(DlugoscRysunkuNiwelety(), WidokN.ArkuszSzerokosc, wlNiw.MarginesArkusza);
  // The old index could lie past the new count.
  WidokN.BiezacyArkuszN = 0;
  std::vector<std::string> lista;
  for (int32_t n = 1; n <= WidokN.LiczbaArkuszyN; ++n) lista.push_back("Arkusz " + txt::IntToStr(n));
  return lista;
}

double PoczatekArkusza(int32_t k) {
  // k counts from 0, so the first sheet starts at xo and later ones shift left.
  return kGNiw.kGNiw_xo -
         (WidokN.ArkuszSzerokosc - MarginesUzyty(WidokN.ArkuszSzerokosc, wlNiw.MarginesArkusza)) * k;
}

void InstalujPortyArkuszaN() {
  PortyNiwelety& p = Porty();
  p.PikNaX = [](double pik) { return PikNaX(pik); };
  p.RzednaNaY = [](double rze) { return RzednaNaY(rze); };
  p.PrzeliczPoziomOdniesienia = [] { PrzeliczPoziomPP(); };
  // Kept by value, so the earlier hook still runs, after the count is updated.
  auto poprzedni = p.PrzeliczPoEtykietach;
  p.PrzeliczPoEtykietach = [poprzedni] {
    // The printer page size of the last print settings stays in the view state.
    if (Pas(pArkuszUser)) {
      WidokN.ArkuszSzerokosc = kGNiw.ArkuszX_User;
      WidokN.ArkuszWysokosc = kGNiw.ArkuszY_User;
    }
    WidokN.LiczbaArkuszyN =
        LiczbaArkuszy(DlugoscRysunkuNiwelety(), WidokN.ArkuszSzerokosc, wlNiw.MarginesArkusza);
    if (poprzedni) poprzedni();
  };
}

}  // namespace tarvo2
