#include "tarvo2/route/plan_nmt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/siatka_prostokatow.h"
#include "common/text/numbers.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {

namespace {

// Grids of the model for the view: triangles, break lines, points.
struct IndeksWidoku {
  uint64_t wersja = 0;
  size_t t = 0, l = 0, p = 0;
  geo::SiatkaProstokatow trojkaty, linie, punkty;
  std::vector<int32_t> wynik;
};

IndeksWidoku& Indeks() {
  static IndeksWidoku ix;
  if (ix.wersja != WersjaNMT() || ix.t != TrojkatyNMT.size() || ix.l != LinieNMT.size() ||
      ix.p != PunktyNMT.size()) {
    std::vector<geo::Prostokat> r;
    r.reserve(TrojkatyNMT.size());
    for (const auto& t : TrojkatyNMT)
      r.push_back({std::min({t.X1, t.X2, t.X3}), std::min({t.Y1, t.Y2, t.Y3}),
                   std::max({t.X1, t.X2, t.X3}), std::max({t.Y1, t.Y2, t.Y3})});
    ix.trojkaty.Zbuduj(r);
    r.clear();
    for (const auto& l : LinieNMT)
      r.push_back({std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::max(l.X1, l.X2),
                   std::max(l.Y1, l.Y2)});
    ix.linie.Zbuduj(r);
    r.clear();
    for (const auto& p : PunktyNMT) r.push_back({p.X, p.Y, p.X, p.Y});
    ix.punkty.Zbuduj(r);
    ix.wersja = WersjaNMT();
    ix.t = TrojkatyNMT.size(), ix.l = LinieNMT.size(), ix.p = PunktyNMT.size();
  }
  return ix;
}

// The world rectangle of the paint box, widened by a margin of pixels.
geo::Prostokat Widok(int32_t margines) {
  const double x1 = EkranT.EkranNaXT(-margines), x2 = EkranT.EkranNaXT(SzerokoscEkranuT + margines);
  const double y1 = EkranT.EkranNaYT(-margines), y2 = EkranT.EkranNaYT(WysokoscEkranuT + margines);
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Warstwa(const char* nazwa, int32_t kolor) {
  WarstwaDXF = nazwa;
  KolorDXF = kolor;
}

}  // namespace

plat::TColor KolorTrojkataNMT(std::string_view naw) {
  const auto& w = WlasnosciNMT;
  const std::pair<char, plat::TColor> kolejnosc[] = {{'H', w.KolorH}, {'N', w.KolorN}, {'G', w.KolorG},
                                                     {'K', w.KolorK}, {'O', w.KolorO}, {'E', w.KolorE},
                                                     {'C', w.KolorC}, {'B', w.KolorB}};
  for (const auto& [litera, kolor] : kolejnosc)
    if (naw.find(litera) != std::string_view::npos) return kolor;
  return 0xC8C8C8;
}

void RysujTrojkatyNMT() {
  Warstwa("NMT_trojkaty", 250);
  plat::Canvas* c = PlotnoT;
  if (!c) return;
  auto& ix = Indeks();
  ix.trojkaty.KandydaciProstokata(Widok(2), ix.wynik);
  for (int32_t i : ix.wynik) {
    const TTrojkatModelu& t = TrojkatyNMT[static_cast<size_t>(i)];
    const plat::TColor k = KolorTrojkataNMT(t.Naw);
    c->pen.color = k;
    c->brush.color = k;
    c->brush.style = plat::BrushStyle::Solid;
    const plat::Point p[3] = {{EkranT.EkranXT(t.X1), EkranT.EkranYT(t.Y1)},
                              {EkranT.EkranXT(t.X2), EkranT.EkranYT(t.Y2)},
                              {EkranT.EkranXT(t.X3), EkranT.EkranYT(t.Y3)}};
    c->Polygon(p);
  }
}

void RysujLinieNMT() {
  if (PlotnoT) PlotnoT->pen.color = 0x808080;
  Warstwa("NMT_LinieNC", 253);
  auto& ix = Indeks();
  ix.linie.KandydaciProstokata(Widok(2), ix.wynik);
  for (int32_t i : ix.wynik) {
    const TLiniaModelu& l = LinieNMT[static_cast<size_t>(i)];
    EkranT.RysujLinieT(l.X1, l.Y1, l.X2, l.Y2);
  }
}

void RysujRzedneNMT() {
  if (PlotnoT) PlotnoT->pen.color = plat::clBlack;
  Warstwa("NMT_Rzedne", 253);
  const double p = WlasnosciNMT.hpkt;
  const float h = static_cast<float>(p * 25.0 / SkalaEkranuT);
  auto& ix = Indeks();
  // a label reaches right and up of its point
  geo::Prostokat v = Widok(2);
  v.x1 -= 10.0 * p * 25.0 / 1000.0;
  v.y1 -= p * 25.0 / 1000.0;
  ix.punkty.KandydaciProstokata(v, ix.wynik);
  for (int32_t i : ix.wynik) {
    const TPunktModelu& q = PunktyNMT[static_cast<size_t>(i)];
    const double ax = q.X - 0.005 * p, bx = q.X + 0.005 * p, y = q.Y + 0.0075 * p;
    EkranT.RysujLinieT(q.X, q.Y, ax, y);
    EkranT.RysujLinieT(ax, y, bx, y);
    EkranT.RysujLinieT(bx, y, q.X, q.Y);
    if (WlasnosciNMT.rRze) EkranT.RysujTekstPoziomyT(txt::FormatFloat("#####0.00", q.Z), q.X, q.Y, h, h);
  }
}

void RysujRzedneNMTStale() {
  plat::Canvas* c = PlotnoT;
  if (!c) return;
  c->font.color = plat::clBlack;
  c->brush.style = plat::BrushStyle::Clear;
  const int32_t f = std::abs(c->font.height);
  auto& ix = Indeks();
  ix.punkty.KandydaciProstokata(Widok(20), ix.wynik);
  std::vector<plat::Point> widoczne;
  for (int32_t i : ix.wynik) {
    const TPunktModelu& q = PunktyNMT[static_cast<size_t>(i)];
    const int32_t k = EkranT.EkranXT(q.X), w = EkranT.EkranYT(q.Y);
    if (k < -19 || w < -19 || k >= SzerokoscEkranuT || w >= WysokoscEkranuT) continue;
    c->TextOut(k + 4, w - f, txt::FormatFloat("#######0.00", q.Z));
    widoczne.push_back({k, w});
  }
  c->pen.color = 0x0000FF;
  for (const auto& p : widoczne) {
    c->MoveTo(p.x, p.y);
    c->LineTo(p.x - 3, p.y - 5);
    c->LineTo(p.x + 3, p.y - 5);
    c->LineTo(p.x, p.y);
  }
  c->font.color = plat::clBlack;
}

void RysujNMT() {
  const auto& w = WlasnosciNMT;
  if (w.rTro) RysujTrojkatyNMT();
  if (w.rLin) RysujLinieNMT();
  if (w.rRze) {
    if (w.TrueType) RysujRzedneNMTStale();
    else RysujRzedneNMT();
  }
}

void RysujTrojkatyWarstwic() {
  Warstwa("WAR_trojkaty", 250);
  plat::Canvas* c = PlotnoT;
  if (!c || WyjscieDXF_T) return;
  c->brush.color = 0xC3C3C3;
  c->brush.style = plat::BrushStyle::Solid;
  c->pen.color = 0xB4B4B4;
  for (const auto& t : TrojkatyTrasy) {
    const plat::Point p[3] = {{EkranT.EkranXT(t.x1), EkranT.EkranYT(t.y1)},
                              {EkranT.EkranXT(t.x2), EkranT.EkranYT(t.y2)},
                              {EkranT.EkranXT(t.x3), EkranT.EkranYT(t.y3)}};
    c->Polygon(p);
  }
  c->pen.color = 0x0000FF;
}

void RysujWarstwice() {
  for (const auto& o : OdcinkiWarstwic) {
    if (o.NrPoziomu < 0 || o.NrPoziomu >= static_cast<int32_t>(PoziomyWarstwic.size())) continue;
    const PoziomWarstwicy& p = PoziomyWarstwic[static_cast<size_t>(o.NrPoziomu)];
    WarstwaDXF = p.Warstwa;
    const plat::TColor pen = wlWAR.KolorLegenda ? p.Kolor : wlWAR.WARKolor;
    KolorDXF = wlWAR.KolorLegenda ? p.KolorACI : wlWAR.WARKolorDXF;
    if (PlotnoT) PlotnoT->pen.color = pen;
    EkranT.RysujLinieT(o.X1, o.Y1, o.X2, o.Y2);
  }
}

void RysujPunktyNaPlanie() {
  plat::Canvas* c = PlotnoT;
  auto opis = [](const TPunktNiwNMT& p) {
    return txt::FormatFloat("#####0.00", p.Rz) + " pik=" + txt::FormatFloat("#####0.00", p.Odl);
  };
  if (c) {
    c->pen.width = 1;
    c->pen.color = 0x0000FF;
    c->brush.color = 0x00FFFF;
    c->brush.style = plat::BrushStyle::Solid;
  }
  for (const auto& p : PunktyNiwNMT) {
    if (!c) break;
    const int32_t k = EkranT.EkranXT(p.X), w = EkranT.EkranYT(p.Y);
    c->Ellipse(k - 3, w - 3, k + 3, w + 3);
    c->TextOut(k + 5, w - 5, opis(p));
  }
  if (c) c->brush.color = 0x7878E6, c->pen.color = 0x0000FF;
  for (const auto& p : PunktyUsunieteNMT) {
    EkranT.RysujLinieT(p.X - 2.0, p.Y, p.X + 2.0, p.Y);
    EkranT.RysujLinieT(p.X, p.Y - 2.0, p.X, p.Y + 2.0);
    if (c) c->TextOut(EkranT.EkranXT(p.X) + 5, EkranT.EkranYT(p.Y) - 5, opis(p));
  }
  if (!c) return;
  c->brush.color = kTrasa.kTlo;
  const std::string t[] = {
      " Ilość wszystkich punktów = : " + std::to_string(LiczbaWszystkichNMT),
      " Ilość powtórki : " + std::to_string(LiczbaWszystkichNMT - static_cast<int32_t>(PunktyOdczytuNMT.size())),
      " Ilość przed eliminacją : " + std::to_string(PunktyOdczytuNMT.size()),
      " Ilość usuniętych : " + std::to_string(LiczbaUsunietychNMT),
      " Ilość końcowa : " + std::to_string(LiczbaNiwNMT)};
  for (int i = 0; i < 5; ++i) c->TextOut(10, 10 + 20 * i, t[i]);
}

void PodlaczWarstwyNMT() {
  WarstwyPlanu.RysujNMT = [] { RysujNMT(); };
  WarstwyPlanu.RysujTrojkatyTrasy = [] { RysujTrojkatyWarstwic(); };
  WarstwyPlanu.RysujWarstwice = [] { RysujWarstwice(); };
  WarstwyPlanu.SaPunktyNMT = [] { return WlasnosciNMT.PodgladNiw; };
  WarstwyPlanu.RysujPunktyNMT = [] { RysujPunktyNaPlanie(); };
}

}  // namespace tarvo2
