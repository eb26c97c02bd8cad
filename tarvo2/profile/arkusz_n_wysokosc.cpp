// How high the drawing of a print sheet reaches, and the reference level that keeps it on
// its page.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/platform/recording_canvas.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/poza_arkuszem.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/etykiety.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

namespace {

// Printer output into `c` only (no screen, no DXF) for the scope.
struct TylkoDrukarka {
  explicit TylkoDrukarka(plat::Canvas* c)
      : ekran(StanWidokuN.WyjscieEkran), druk(StanWidokuN.WyjscieDrukarka),
        dxf(StanWidokuN.WyjscieDXF), plotno(WyjsciaN().Drukarka) {
    StanWidokuN.WyjscieEkran = 0;
    StanWidokuN.WyjscieDrukarka = 1;
    StanWidokuN.WyjscieDXF = 0;
    WyjsciaN().Drukarka = c;
  }
  ~TylkoDrukarka() {
    StanWidokuN.WyjscieEkran = ekran;
    StanWidokuN.WyjscieDrukarka = druk;
    StanWidokuN.WyjscieDXF = dxf;
    WyjsciaN().Drukarka = plotno;
  }
  uint8_t ekran, druk, dxf;
  plat::Canvas* plotno;
};

// Rows of the part of a segment that lies across the page (columns 0 .. szer).
void DodajOdcinek(plat::Point a, plat::Point b, double szer, double& gora, double& dol) {
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (x2 < 0.0 || x1 > szer) return;
  auto y = [&](double x) { return x2 - x1 < 1e-9 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  const double ya = y(std::max(x1, 0.0)), yb = y(std::min(x2, szer));
  gora = std::min({gora, ya, yb});
  dol = std::max({dol, ya, yb});
}

void DodajProstokat(plat::Point a, plat::Point b, double szer, double& gora, double& dol) {
  if (std::max(a.x, b.x) < 0.0 || std::min(a.x, b.x) > szer) return;
  gora = std::min({gora, static_cast<double>(a.y), static_cast<double>(b.y)});
  dol = std::max({dol, static_cast<double>(a.y), static_cast<double>(b.y)});
}

// The lowest level of the main grade line and of the terrain line between two stations
// (+infinity when neither reaches there).
double NajnizszaRzednaMiedzy(double a, double b) {
  double min = std::numeric_limits<double>::infinity();
  auto dodaj = [&](double pik, double rze) {
    if (pik >= a && pik <= b) min = std::min(min, rze);
  };
  if (wlNiw.Poprawna && !ElementyNiwelety.empty()) {
    const double p0 = std::max(a, wlNiw.PikPoczatkowy), p1 = std::min(b, wlNiw.PikKoncowy);
    if (p0 <= p1) {
      for (double p : {p0, p1}) {
        WynikRzednej w;
        RzednaNiweletyGlownej(w, p);
        if (w.Poprawna) dodaj(p, w.Rzedna);
      }
      for (const ElementNiwelety& e : ElementyNiwelety) {
        dodaj(e.PikPLK, e.RzednaPLK);
        dodaj(e.PikKLK, e.RzednaKLK);
        if (e.JestLuk && e.Wklesly && e.Ekstremum) dodaj(e.PikSrodka, e.RzednaSrodka - e.R);
      }
    }
  }
  if (PunktyTerenuN.size() >= 2) {
    const double p0 = std::max(a, PunktyTerenuN.front().Pik), p1 = std::min(b, PunktyTerenuN.back().Pik);
    if (p0 <= p1) {
      for (double p : {p0, p1}) {
        WynikRzednej w;
        RzednaTerenuNiwelety(w, p);
        if (w.Poprawna) dodaj(p, w.Rzedna);
      }
      for (const PunktTerenuN& t : PunktyTerenuN) dodaj(t.Pik, t.Rze);
    }
  }
  return min;
}

// How far (cm) the extent reaches past the page, 0 when it lies on it.
double PozaStrona(const ZasiegWydrukuN& z) {
  if (!z.Jest) return 0.0;
  const double gora = WidokN.ArkuszDol + WidokN.ArkuszWysokosc;
  const double ile = std::max(z.Gora - gora, WidokN.ArkuszDol - z.Dol);
  return std::isfinite(ile) && ile > kTolerancjaArkusza ? ile : 0.0;
}

}  // namespace

void UstawPoziomPPArkuszaN(int32_t poziom) {
  WidokN.PoziomPP = poziom;
  PrzeliczZmiennyPP();
  // the labels that stand over the lines keep sheet positions of the reference level
  if (wlNiw.Poprawna) EtykietyRoznicNiwelety();
  EtykietyDowolNiwelety();
}

ZasiegWydrukuN ZasiegWydrukuArkuszaN() {
  const double naCmX = WidokN.DrukarkaPikseliNaCmX, naCmY = WidokN.DrukarkaPikseliNaCmY;
  ZasiegWydrukuN z;
  if (!(naCmX > 0.0) || !(naCmY > 0.0)) return z;
  plat::RecordingCanvas pomiar{std::numeric_limits<int32_t>::max() / 2, std::numeric_limits<int32_t>::max() / 2};
  {
    TylkoDrukarka t(&pomiar);
    EkranN.RysujNiwelete();
  }
  const double szer = WidokN.ArkuszSzerokosc * naCmX;
  double gora = std::numeric_limits<double>::infinity(), dol = -gora;
  for (const plat::CanvasCall& k : pomiar.Calls()) {
    const auto& p = k.points;
    switch (k.kind) {
      case plat::CallKind::LineTo:
        if (p.size() == 2) DodajOdcinek(p[0], p[1], szer, gora, dol);
        break;
      case plat::CallKind::Polyline:
      case plat::CallKind::Polygon:
        for (size_t i = 0; i + 1 < p.size(); ++i) DodajOdcinek(p[i], p[i + 1], szer, gora, dol);
        if (k.kind == plat::CallKind::Polygon && p.size() > 2) DodajOdcinek(p.back(), p.front(), szer, gora, dol);
        if (p.size() == 1) DodajProstokat(p[0], p[0], szer, gora, dol);
        break;
      case plat::CallKind::Rectangle:
      case plat::CallKind::Ellipse:
      case plat::CallKind::Arc:
      case plat::CallKind::Pie:
        if (p.size() >= 2) DodajProstokat(p[0], p[1], szer, gora, dol);
        break;
      case plat::CallKind::FillRect:
      case plat::CallKind::FrameRect:
      case plat::CallKind::TextRect:
      case plat::CallKind::StretchDraw:
      case plat::CallKind::CopyRect:
        DodajProstokat({k.rect.left, k.rect.top}, {k.rect.right, k.rect.bottom}, szer, gora, dol);
        break;
      case plat::CallKind::TextOut:
      case plat::CallKind::SetPixel:
      case plat::CallKind::Draw:
        if (!p.empty()) DodajProstokat(p[0], p[0], szer, gora, dol);
        break;
      default:
        break;
    }
  }
  if (!(gora <= dol)) return z;
  // rows count down from the sheet's top edge
  const double wierzch = WidokN.ArkuszDol + WidokN.ArkuszWysokosc;
  z.Jest = true;
  z.Gora = wierzch - gora / naCmY;
  z.Dol = wierzch - dol / naCmY;
  return z;
}

double DopasujPoziomPPArkuszaN() {
  const int32_t P = WidokN.PoziomPP;
  const double wsp = WspPionowy(), wspX = WspPoziomy();
  const ZasiegWydrukuN z0 = ZasiegWydrukuArkuszaN();
  const double poza0 = PozaStrona(z0);
  // a variable reference level is the user's own placing of the drawing: it stays as it is
  if (!z0.Jest || !(wsp > 0.0) || !(wspX > 0.0) || (PPZmienny() && !ListaZmiennyPP.empty()))
    return poza0;
  // the stations across the sheet
  const double a = (0.0 - WidokN.PoczatekRysunkuX) / wspX + wlNiw.PikPoczatkowy;
  const double b = (WidokN.ArkuszSzerokosc - WidokN.PoczatekRysunkuX) / wspX + wlNiw.PikPoczatkowy;
  const double najnizsza = NajnizszaRzednaMiedzy(a, b);
  if (!std::isfinite(najnizsza)) return poza0;
  // The datum may rise as far as the sheet's lowest level of the grade and terrain lines, so
  // that no line runs under the reference line into the band table. It rises only as far as
  // the drawing's top needs, 0.5 cm under the sheet's top edge (as the table's marks stay
  // 0.5 cm over its bottom edge): the profile's own margin hYPP is given up only where the
  // page is too low for it.
  const double nadGora = z0.Gora - (WidokN.ArkuszDol + WidokN.ArkuszWysokosc - 0.5);
  double nowy = P;
  if (nadGora > kTolerancjaArkusza) {
    const double potrzeba = P + std::ceil(nadGora / wsp - 1e-9);
    nowy = std::min(potrzeba, std::max(static_cast<double>(P), std::floor(najnizsza)));
  } else if (najnizsza < P) {
    // the lines dip under the reference line: lowered towards the profile's own rule over
    // this sheet's lowest level, as far as the room over the drawing allows
    const double miejsce = std::floor(-nadGora / wsp + 1e-9);
    nowy = std::max(AutomatycznyPoziomPP(najnizsza, hYPP(), WspPionowy()), P - miejsce);
  }
  if (!(std::abs(nowy) < 2e9) || static_cast<int32_t>(nowy) == P) return poza0;
  UstawPoziomPPArkuszaN(static_cast<int32_t>(nowy));
  const ZasiegWydrukuN z1 = ZasiegWydrukuArkuszaN();
  const double poza1 = PozaStrona(z1);
  // a figure that does not move with the levels (a chart) may hold the top: then the datum stays
  if (poza1 > poza0 + kTolerancjaArkusza || (poza0 > 0.0 && poza1 >= poza0 - kTolerancjaArkusza)) {
    UstawPoziomPPArkuszaN(P);
    return poza0;
  }
  return poza1;
}

}  // namespace tarvo2
