// Drawing of one cross-section: frame, layout, drawing order, terrain, design and auxiliary
// lines, header texts, drawing limits and the neighbouring sections of the axonometric display.
#include "tarvo2/sections/rys_pp_przekroj.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_tabela.h"

namespace tarvo2 {

// Lays out and draws one cross-section on the sheet and screen, through a single shared object
// that holds the current frame: sheet origin, first offset and datum level. The layout step
// computes a section's range, datum and drawing box and stores them with the section; the drawing
// step loads them back into the frame and runs the parts in a fixed order. Each part converts
// offsets and levels through that frame, so it must be set first. Parts can be replaced by hooks,
// with built-in versions behind many of them. The computation reaches the layout and the fills
// through ports installed at the end.
TRysPrzekroje RysPrzekroje;

// The object is created at the first call, so hooks can be set from other modules whatever their
// start-up order. All callers share the one instance.
TDodatkiRysunkuPP& DodatkiRysunkuPP() {
  static TDodatkiRysunkuPP d;
  return d;
}

int32_t LiczbaWierszyTabeliPP() {
  const auto& r = wlPP.rTabWiersze;
  int32_t n = 0;
  for (uint8_t w : r) n += w ? 1 : 0;
  // Rows carried out above the section stand in the drawing box, not under the datum line.
  if (r[0] && WidokPP.rWyniesProj) --n;
  // A carried-out row is taken off only if it was counted, so the switch has no effect while the
  // row itself is off. With rows 0, 1, 3 and 4 on and the first carried out, 3 remain.
  if (r[1] && WidokPP.rWyniesFrez) --n;
  if (r[3] && WidokPP.rWyniesKons) --n;
  return std::max(n, 0);
}

float WysokoscTabeliPP() {
  return static_cast<float>(LiczbaWierszyTabeliPP()) * wlPPWidok.kPP_hw;
}

namespace {

// Checked before the index is cast to size_t, where a negative number would turn into a huge one.
bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// For hooks without a built-in version: calling an empty std::function would throw, so an unset
// one is skipped.
void Wywolaj(const std::function<void(int32_t)>& f, int32_t nr) {
  if (f) f(nr);
}

}  // namespace

// ---- transforms -------------------------------------------------------------------------------

double TRysPrzekroje::OdcNaX(double odc) const {
  // With OdcPocz -6, scale 1 and XBazowy 20, offset 2 lands at (2 + 6) * 1 + 20 = 28. The result
  // holds only for the section whose frame is loaded.
  return (odc - OdcPocz) * SkalaPoziomWUzyciu() + XBazowy;
}

// The datum level itself maps to YBazowy, the line from which the ordinate table hangs down.
double TRysPrzekroje::RzednaNaY(double rze) const {
  return (rze - PoziomPorownawczy) * SkalaPionWUzyciu() + YBazowy;
}

// Exact reverse of OdcNaX after the pixel has been turned into a sheet position; the scale must
// not be zero.
double TRysPrzekroje::EkranNaOdc(int32_t px) const {
  return (PPRysowanie.EkranNaX(px) - XBazowy) / SkalaPoziomWUzyciu() + OdcPocz;
}

double TRysPrzekroje::EkranNaRzedna(int32_t py) const {
  return (PPRysowanie.EkranNaY(py) - YBazowy) / SkalaPionWUzyciu() + PoziomPorownawczy;
}

int32_t TRysPrzekroje::OdcNaEkranX(double odc) const { return PPRysowanie.EkranX(OdcNaX(odc)); }

int32_t TRysPrzekroje::RzednaNaEkranY(double rze) const {
  return PPRysowanie.EkranY(RzednaNaY(rze));
}

// ---- layout -----------------------------------------------------------------------------------

void TRysPrzekroje::UstawUkladPrzekroju(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  // The frame is filled step by step here, because OdcNaX and RzednaNaY are already used below for
  // the box edges.
  XBazowy = s.ArkuszX;
  YBazowy = s.ArkuszY;
  // Must run before the Zakres fields are read for the first offset, the datum and the box.
  OblPP.ObliczZakresPrzekroju(nr);
  OdcPocz = static_cast<float>(s.ZakresMinOdc);
  // The datum lies hYPP of sheet height below the lowest level, cut to a whole number: a lowest
  // level of 101.3 with hYPP 2 and scale 1 gives 99.3, stored as 99.
  const int32_t poziom = txt::ClampTruncToInt(s.ZakresMinRze - wlPPWidok.hYPP / SkalaPionWUzyciu());
  // Kept with the section as well as in the frame, since RysujPrzekroj later restores the frame
  // from the section.
  s.PoziomPorownawczy = poziom;
  PoziomPorownawczy = poziom;
  const TWidokPrzekrojow& v = WidokPP;
  s.ArkuszMinX = static_cast<double>(XBazowy) - wlPPWidok.LTab - wlPPWidok.dxTabL;
  s.ArkuszMaxX = OdcNaX(s.ZakresMaxOdc) + wlPPWidok.dxTabP;
  s.ArkuszMaxY = RzednaNaY(s.ZakresMaxRze);
  s.ArkuszMinY = static_cast<double>(YBazowy) - WysokoscTabeliPP();
  // One strip of 0.9 serves all three kinds of label, however many of them are on.
  if (v.RoznicePT || v.Spadki || v.rRzednaGNiw) s.ArkuszMaxY += 0.9;
  if (v.rWyniesGrFrez && v.WyniesGrFrezWyzej) s.ArkuszMaxY += 0.8;
  const float hw = wlPPWidok.kPP_hw;
  // Each carried-out row adds at the top the height that LiczbaWierszyTabeliPP took off at the
  // bottom. The two sets of conditions must stay matched.
  if (wlPP.rTabWiersze[0] && v.rWyniesProj) s.ArkuszMaxY += hw;
  if (wlPP.rTabWiersze[3] && v.rWyniesKons) s.ArkuszMaxY += hw;
  if (wlPP.rTabWiersze[1] && v.rWyniesFrez) s.ArkuszMaxY += hw;
  // The box is only ever raised here. With a header of 2.0 and 5 legend rows the top must be at
  // least 0.6 + 2.0 + 2.0 = 4.6 above YBazowy.
  if (v.LegendaArk) {
    const double legenda = static_cast<double>(YBazowy) + kOdstepLegendyOdTabeli +
                           WysokoscNaglowkaPP() + 0.4 * WierszeLegendyPP(nr);
    if (s.ArkuszMaxY < legenda) s.ArkuszMaxY = legenda;
  }
  // Taken last, after every change to the top edge.
  s.WysokoscRysunku = static_cast<float>(s.ArkuszMaxY - s.ArkuszMinY);
  s.SzerokoscRysunku = static_cast<float>(s.ArkuszMaxX - s.ArkuszMinX);
}

// Later switches override earlier ones instead of adding up, because each header line has its own
// fixed place: with only the number on, the height is still 2.0.
double WysokoscNaglowkaPP() {
  const TWidokPrzekrojow& v = WidokPP;
  double T = 0.0;
  if (v.rPik) T = 0.7;
  if (v.rSkale) T = 1.4;
  if (v.rNr) T = 2.0;
  return T;
}

int32_t WierszeLegendyPP(int32_t nr) {
  if (nr < 0 || static_cast<size_t>(nr) >= TabelaPP.size()) return 0;
  const TWidokPrzekrojow& v = WidokPP;
  int32_t n = 0;
  if (v.Grafiki) {
    const bool normalna = wlPP.Normalna != 0;
    for (uint8_t w : {v.HumusIstn, v.Gruz, v.INeU, v.HumusProj, v.rCho, v.rBet, v.rSek, v.rNPrj, v.Frez})
      n += w ? 1 : 0;
    if (!normalna && v.rPodb) ++n;
    // Cut and fill take two rows, and a third when NasDow is on.
    if (v.WykopNasyp) n += wlPP.NasDow ? 3 : 2;
    if (wlPP.Nakladki) n += 3;
  }
  // The normal method's material legend: a row for every material the section uses (known
  // from its computation, so that the first drawing already leaves room for them).
  if (wlPP.Normalna && wlPP.rWarstwyNaw && wlPP.rWarstwyWart)
    for (const std::string& m : NazwyMatPP)
      if (PoleMaterialuPP(nr, m) > 0 || SzerokoscMaterialuPP(nr, m) > 0) ++n;
  // The count from the last drawing wins when it is larger, so rows that depend on the data also
  // get room at the next layout.
  return std::max(n, TabelaPP[static_cast<size_t>(nr)].WierszeLegendy);
}

// ---- drawing ----------------------------------------------------------------------------------

void TRysPrzekroje::RysujPrzekroj(int32_t nr) {
  // Both the current section and the requested one must exist; otherwise only the message is
  // shown, and only if there is a screen.
  if (NrBiezacegoPP < 0 || NrBiezacegoPP >= static_cast<int32_t>(TabelaPP.size()) ||
      !PoprawnyNr(nr)) {
    if (plat::Canvas* e = WyjsciaPP().Ekran) e->font.height = 12;
    OpisBitmapaTlo(15, 10, "BRAK przekrojów!");
    return;
  }
  if (TabelaPP[static_cast<size_t>(nr)].Obliczony == 0) {
    // a section brought up to date for the view: its lines belong to the computation proper
    const makro::BezLogu cisza;
    OblPP.ObliczPrzekroj(nr);
  }
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  // Reloaded on every drawing, because the layout of another section or RysujPrzekrojSasiedni may
  // have left a different frame behind.
  XBazowy = s.ArkuszX;
  YBazowy = s.ArkuszY;
  PoziomPorownawczy = s.PoziomPorownawczy;
  OdcPocz = static_cast<float>(s.ZakresMinOdc);
  // The legend row count and shift start afresh for each section; leftovers would push its rows
  // down and be saved as its row count.
  WierszLegendy = 0;
  PrzesuniecieLegendyEkranu = 0;
  // Measured after the frame is loaded, since the title's x depends on XBazowy, and before the
  // fills, whose screen legend has to avoid a title that is drawn only near the end.
  NaglowekEkranu = ProstokatNaglowkaEkran(nr);

  const TWidokPrzekrojow& v = WidokPP;
  const TDodatkiRysunkuPP& d = DodatkiRysunkuPP();
  const bool normalna = wlPP.Normalna != 0;
  if (v.LPomoc) LiniePomocnicze(nr);
  if (v.Grafiki) {
    if (d.Grafiki) {
      d.Grafiki(nr);
    } else {
      Grafiki(nr);
    }
  }
  if (v.PoziomyDN) {
    if (d.PoziomyDN) {
      d.PoziomyDN(nr);
    } else {
      PoziomyNiweletDodatkowych(nr);
    }
  }
  if (wlPP.rBloki) Wywolaj(d.BlokiPrzekroju, nr);
  // The normal method goes entirely through its hooks here and does not look at RysujProj.
  if (normalna) {
    Wywolaj(d.MakroPrzekroju, nr);
  } else if (v.RysujProj) {
    if (d.NawierzchnieProj) {
      d.NawierzchnieProj(nr);
    } else {
      RysujNawierzchnieProj(nr);
    }
  }
  // Comes after the fills and pavements, so the terrain line lies over them.
  if (v.RysujTeren) RysujTeren(nr);
  if (normalna) {
    Wywolaj(d.OpisyMakro, nr);
  } else if (v.RysujProj) {
    RysujLinieProj(nr);
  }
  if (v.Tab) {
    if (d.Tabela) {
      d.Tabela(nr);
    } else {
      TabelaRzednych(nr);
    }
  }
  if (v.RoznicePT) {
    if (d.RoznicePT) {
      d.RoznicePT(nr);
    } else {
      OpisyRoznicRzednych(nr);
    }
  }
  if (v.Spadki) {
    if (d.Spadki) {
      d.Spadki(nr);
    } else {
      OpisySpadkowNawierzchni(nr);
    }
  }
  if (v.rSpadkiSkarpy) {
    if (d.SpadkiSkarpy) {
      d.SpadkiSkarpy(nr);
    } else {
      OpisySpadkowSkarp(nr);
    }
  }
  // Selected once for the marks that follow; a part that changes the layer affects those after it.
  UstawWarstwePP(wprTabela);
  if (v.rRzednaGNiw) {
    if (d.RzednaGNiw) {
      d.RzednaGNiw(nr);
    } else {
      RzednaNiwelety(nr);
    }
  }
  // The route parts need both an installed flag function and a true answer from it. The station
  // description has no built-in version, so it also needs its own hook.
  if (d.TrasaObliczona && d.TrasaObliczona()) {
    if (v.TrasaSpadSzer) {
      if (d.TrasaSpadSzer) {
        d.TrasaSpadSzer(nr);
      } else {
        SchematTrasy(nr);
      }
    }
    if (v.TrasaElement && d.OpisTrasyNaPik) {
      PPRysowanie.Tekst(d.OpisTrasyNaPik(s.Pikietaz), plat::clBlack, XBazowy + 0.5, YBazowy, 0.4,
                        0.3, 0.0, 0.2f);
    }
  }
  if (v.rRoznicaTeren0) {
    if (d.RoznicaTeren0) {
      d.RoznicaTeren0(nr);
    } else {
      OstrzezenieRoznicyTerenu(nr);
    }
  }
  NaglowekPrzekroju(nr);
  if (v.rRzedneRowy) {
    if (d.RzedneRowy) {
      d.RzedneRowy(nr);
    } else {
      RzedneRowow(nr);
    }
  }
  if (v.RysujGranice) GraniceRysunkowe(nr);
  if (wlPP.rBloki) Wywolaj(d.BlokiNaRysunku, nr);
  if (v.rPrMapa) {
    if (d.PrzecieciaMapy) {
      d.PrzecieciaMapy(nr);
    } else {
      PrzecieciaMapy(nr);
    }
  }
  // the next layout keeps room for the rows the data gave (materials, warnings)
  TabelaPP[static_cast<size_t>(nr)].WierszeLegendy = WierszLegendy;
}

namespace {

// The lines of a section's title that are switched on, each with its sheet row.
struct LiniaNaglowka {
  std::string tekst;
  double y = 0.0;
};
// Serves both the drawing of the title and the measuring of its pixels, so the area kept free
// always matches the text. Each line keeps its own place below the top edge, and a switched-off
// line leaves a gap.
std::vector<LiniaNaglowka> LinieNaglowka(int32_t nr) {
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const TWidokPrzekrojow& v = WidokPP;
  const double t = s.ArkuszMaxY;
  const double h = wlPPWidok.kPP_ht;
  std::vector<LiniaNaglowka> l;
  if (v.rPik) l.push_back({"Pik = " + Funkcje.PikietazNaTekst(s.Pikietaz), t - 0.5});
  if (v.rSkale) {
    // A scale of 1 reads as 1:100 and 0.5 as 1:200; the vertical scale is written first.
    l.push_back({"Skala 1:" + txt::FormatFloat("########0", 100.0 / SkalaPionWUzyciu()) + "/" +
                     txt::FormatFloat("########0", 100.0 / SkalaPoziomWUzyciu()),
                 t - 2.0 * h - 0.1});
  }
  // Sections are indexed from 0 but shown from 1.
  if (v.rNr) l.push_back({"Nr PP = " + txt::IntToStr(nr + 1), t - 3.0 * h - 0.3});
  return l;
}

double XNaglowka() {
  return static_cast<double>(RysPrzekroje.XBazowy) - wlPPWidok.dxTabL - wlPPWidok.LTab;
}

}  // namespace

void TRysPrzekroje::NaglowekPrzekroju(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  const double x = XNaglowka();
  for (const LiniaNaglowka& l : LinieNaglowka(nr))
    PPRysowanie.Tekst(l.tekst, plat::clBlack, x, l.y, wlPPWidok.kPP_ht, wlPPWidok.kPP_wt, 0.0,
                      WidokPP.kPP_ptt);
}

plat::Rect TRysPrzekroje::ProstokatNaglowkaEkran(int32_t nr) const {
  if (!PoprawnyNr(nr)) return {};
  plat::Rect r{};
  bool jest = false;
  for (const LiniaNaglowka& l : LinieNaglowka(nr)) {
    const plat::Rect t = PPRysowanie.ProstokatTekstuEkran(l.tekst, XNaglowka(), l.y,
                                                          wlPPWidok.kPP_ht, wlPPWidok.kPP_wt);
    // An empty rectangle would otherwise stretch the union out to its corner.
    if (t.Width() <= 0 || t.Height() <= 0) continue;
    r = jest ? plat::Rect{std::min(r.left, t.left), std::min(r.top, t.top),
                          std::max(r.right, t.right), std::max(r.bottom, t.bottom)}
             : t;
    jest = true;
  }
  return r;
}

// Rows should be asked for from the top down, because the shift gained by one row carries over to
// the next. With a title from pixel 5 to 40 in the way, row 0 moves from 10 to 46 and the shift
// becomes 36, so row 1 lands at 76, still 30 below it.
int32_t TRysPrzekroje::GoraWierszaLegendyEkran(int32_t r, int32_t prawa) {
  // a row: its colour box from column 10, its text to `prawa`, 22 pixels with the text's descent
  constexpr int32_t kLewa = 10, kWysokosc = 22, kOdstep = 6;
  int32_t gora = 10 + 30 * r + PrzesuniecieLegendyEkranu;
  const plat::Rect& t = NaglowekEkranu;
  const bool naglowek = t.Width() > 0 && t.Height() > 0;
  // A row counts as covered only if it overlaps the title in both directions; a short entry ending
  // left of the title stays where it is.
  if (naglowek && kLewa < t.right && t.left < prawa && gora < t.bottom &&
      t.top < gora + kWysokosc) {
    PrzesuniecieLegendyEkranu += t.bottom + kOdstep - gora;
    gora = t.bottom + kOdstep;
  }
  return gora;
}

namespace {

// The segments of a point list as coloured lines on a layer, after the per-segment outlines.
void RysujListe(const ListaPktPrzekroju& l, int32_t nr,
                const std::function<void(int32_t, int32_t)>& obrys, int32_t warstwa,
                plat::TColor kolor, float grubosc) {
  // Points are numbered from 1 to Ilosc, and a single point makes no segment.
  if (l.Ilosc < 2) return;
  if (obrys) {
    // All outlines come first, so none of them covers a piece of the line.
    for (int32_t k = 2; k <= l.Ilosc; ++k) obrys(nr, k - 1);
  }
  // Set only now, as the outlines may have switched to layers of their own.
  UstawWarstwePP(warstwa);
  for (int32_t k = 2; k <= l.Ilosc; ++k) {
    const PktPrzekroju& a = l.Pkt[static_cast<size_t>(k - 1)];
    const PktPrzekroju& b = l.Pkt[static_cast<size_t>(k)];
    PPRysowanie.LiniaKolor(kolor, RysPrzekroje.OdcNaX(a.Odc), RysPrzekroje.RzednaNaY(a.Rze),
                           RysPrzekroje.OdcNaX(b.Odc), RysPrzekroje.RzednaNaY(b.Rze), grubosc);
  }
}

}  // namespace

void TRysPrzekroje::RysujTeren(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  std::function<void(int32_t, int32_t)> obrys = DodatkiRysunkuPP().ObrysWarstwyIstn;
  if (!obrys) {
    // The outline takes its surface type from the segment's first point, so the type of the last
    // point is not used.
    obrys = [](int32_t n, int32_t k) {
      const ListaPktPrzekroju& t = TabelaPP[static_cast<size_t>(n)].Teren;
      const PktPrzekroju& a = t.Pkt[static_cast<size_t>(k)];
      const PktPrzekroju& b = t.Pkt[static_cast<size_t>(k + 1)];
      RysPrzekroje.ObrysWarstwyIstn(a.Typ, a.Odc, a.Rze, b.Odc, b.Rze);
    };
  }
  RysujListe(TabelaPP[static_cast<size_t>(nr)].Teren, nr, obrys, wpTEREN, kPP.kTer,
             WidokPP.gTer);
}

// Works as RysujTeren does, on the designed points: an installed outline hook takes over from the
// built-in one, and the line itself is drawn in either case.
void TRysPrzekroje::RysujLinieProj(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  std::function<void(int32_t, int32_t)> obrys = DodatkiRysunkuPP().ObrysWarstwyProj;
  if (!obrys) {
    obrys = [](int32_t n, int32_t k) {
      const ListaPktPrzekroju& p = TabelaPP[static_cast<size_t>(n)].Proj;
      const PktPrzekroju& a = p.Pkt[static_cast<size_t>(k)];
      const PktPrzekroju& b = p.Pkt[static_cast<size_t>(k + 1)];
      RysPrzekroje.ObrysWarstwyProj(a.Typ, a.Odc, a.Rze, b.Odc, b.Rze);
    };
  }
  RysujListe(TabelaPP[static_cast<size_t>(nr)].Proj, nr, obrys, wpPROJEKT, WidokPP.kPrj,
             kPP.gPrj);
}

void TRysPrzekroje::LiniePomocnicze(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const TWidokPrzekrojow& v = WidokPP;
  UstawWarstwePP(wprPomoc);
  const double y0 = RzednaNaY(PoziomPorownawczy);
  // Drops a vertical from the given level down to the datum line.
  auto pion = [&](double odc, double rze) {
    const double x = OdcNaX(odc);
    PPRysowanie.LiniaKolor(kPP.kPom, x, RzednaNaY(rze), x, y0, kPP.gPom);
  };
  auto lista = [&](const ListaPktPrzekroju& l, bool spod) {
    for (int32_t k = 1; k <= l.Ilosc; ++k) {
      const PktPrzekroju& p = l.Pkt[static_cast<size_t>(k)];
      double t = 0.0;
      // The line starts at the underside of the layer. A point's type describes the segment after
      // it, so the first point uses its own value, the last the one before, and an inner point the
      // larger of the two: level 100 with 0.30 and 0.45 starts at 99.55.
      if (spod) {
        if (k == 1) {
          t = p.Typ.Wartosc;
        } else if (k == l.Ilosc) {
          t = l.Pkt[static_cast<size_t>(k - 1)].Typ.Wartosc;
        } else {
          t = std::max(p.Typ.Wartosc, l.Pkt[static_cast<size_t>(k - 1)].Typ.Wartosc);
        }
      }
      pion(p.Odc, p.Rze - t);
    }
  };
  if (wlPP.Normalna) {
    // Element lines of the normal method belong to its own module; the terrain points here.
    if (v.RysujTeren) lista(s.Teren, false);
    return;
  }
  const bool spod = v.rLPomocSPOD != 0;
  if (v.RysujTeren) lista(s.Teren, spod);
  if (v.RysujProj) lista(s.Proj, spod);
}

// Shows the box and size stored by UstawUkladPrzekroju, so the layout must have been run for this
// section.
void TRysPrzekroje::GraniceRysunkowe(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  UstawWarstwePP(wprGranicePrzekroju);
  PPRysowanie.Prostokat(plat::clRed, plat::clRed, s.ArkuszMinX, s.ArkuszMinY, s.ArkuszMaxX,
                        s.ArkuszMaxY, false, 0.1);
  PPRysowanie.Tekst("l=" + txt::FormatFloat("#####0.00", s.SzerokoscRysunku), plat::clRed,
                    s.ArkuszMaxX + 0.1, s.ArkuszMinY + 0.5, 0.4, 0.3, 0.0, 0.15f);
  PPRysowanie.Tekst("h=" + txt::FormatFloat("#####0.00", s.WysokoscRysunku), plat::clRed,
                    s.ArkuszMaxX + 0.1, s.ArkuszMinY, 0.4, 0.3, 0.0, 0.15f);
}

void TRysPrzekroje::RysujPrzekrojSasiedni(int32_t nr, float dPik, float odc0, float y, float x) {
  if (NrBiezacegoPP < 0 || NrBiezacegoPP >= static_cast<int32_t>(TabelaPP.size()) ||
      !PoprawnyNr(nr)) {
    return;
  }
  // The section shifts equally left and down, giving a slanting row of sections. With dPik 10 and
  // WspAkso 0.5 the shift is 3.535. The datum level is not touched, so neighbours are drawn
  // against the one already set.
  const float d = dPik * 0.707f * WidokPP.WspAkso;
  XBazowy = x - d;
  YBazowy = y - d;
  OdcPocz = odc0;
  const TWidokPrzekrojow& v = WidokPP;
  if (v.LPomoc) LiniePomocnicze(nr);
  if (v.RysujTeren) RysujTeren(nr);
  if (v.RysujProj) RysujLinieProj(nr);
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  // Base line over the section's own range, at the shifted YBazowy.
  PPRysowanie.LiniaKolor(plat::clBlack, OdcNaX(s.ZakresMinOdc), YBazowy, OdcNaX(s.ZakresMaxOdc),
                         YBazowy, 0.2);
  if (v.rRzednaGNiw) {
    if (DodatkiRysunkuPP().RzednaGNiw) {
      DodatkiRysunkuPP().RzednaGNiw(nr);
    } else {
      RzednaNiwelety(nr);
    }
  }
}

// ---- bitmap labels ----------------------------------------------------------------------------

namespace {

void OpisBitmapa(int32_t x, int32_t y, const std::string& tekst, plat::TColor tlo) {
  plat::Canvas* e = WyjsciaPP().Ekran;
  // These labels exist on the screen only; without a canvas nothing is drawn.
  if (!e) return;
  // A solid brush fills the text background with the given colour, and it stays set on the canvas
  // afterwards.
  e->brush.style = plat::BrushStyle::Solid;
  e->brush.color = tlo;
  e->TextOut(x, y, tekst);
}

}  // namespace

void TRysPrzekroje::OpisBitmapaZolty(int32_t x, int32_t y, const std::string& tekst) {
  OpisBitmapa(x, y, tekst, plat::RGB(255, 255, 0));
}

void TRysPrzekroje::OpisBitmapaCzerwony(int32_t x, int32_t y, const std::string& tekst) {
  OpisBitmapa(x, y, tekst, plat::RGB(210, 120, 120));
}

void TRysPrzekroje::OpisBitmapaTlo(int32_t x, int32_t y, const std::string& tekst) {
  OpisBitmapa(x, y, tekst, kPP.kTlo);
}

// ---- hooks of the computation -----------------------------------------------------------------

void ZainstalujPortyWidokuPP() {
  PortyPrzekrojow& p = PortyPP();
  p.UstawUkladPrzekroju = [](int32_t nr) { RysPrzekroje.UstawUkladPrzekroju(nr); };
  p.OdcNaX = [](double odc) { return RysPrzekroje.OdcNaX(odc); };
  p.PrzygotujTabeleRzednych = [](int32_t nr) { PrzygotujTabeleRzednych(nr); };
  p.RysujKawalek = [](int32_t rodzaj, const TCzworokatXY& c) {
    // Cut is the starting choice, so a kind not listed in the switch is drawn as cut.
    plat::TColor kolor = kPP.wWyk;
    int32_t warstwa = wpwWykop;
    switch (rodzaj) {
      case kKawalekNasyp: kolor = kPP.wNap; warstwa = wpwNasyp; break;
      case kKawalekNasypDowoz: kolor = kPP.wNasDow; warstwa = wpwNasypDowoz; break;
      case kKawalekFrezowanie: kolor = kPP.wFrez; warstwa = wpwFrezowania; break;
      case kKawalekWyrownawcza: kolor = kPP.wWyrn; warstwa = wpwWypelniajaca; break;
      case kKawalekPodbudowa: kolor = kPP.wPodb; warstwa = wpwPodbudowa; break;
      default: break;
    }
    UstawWarstwePP(warstwa);
    // The corners go on without conversion, so the caller must already supply them in sheet
    // coordinates.
    PPRysowanie.Czworokat({PunktPP{c.x1, c.y1}, PunktPP{c.x2, c.y2}, PunktPP{c.x3, c.y3},
                           PunktPP{c.x4, c.y4}},
                          kolor, kolor, true);
  };
}

}  // namespace tarvo2
