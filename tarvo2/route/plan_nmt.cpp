#include "tarvo2/route/plan_nmt.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/fonts/stroke_canvas.h"
#include "common/geometry/indeks_rysunku.h"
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

// Indexes of the model for the view (triangles, break lines, points) and the surface letter
// of each triangle (its place in KolejnoscLiter, 8 for none), made again when the model changes.
// Each part is made at the first drawing that needs it: a view holding the extent of the model's
// points and of the lines' own ends holds every item (the vertices of the triangles and the ends
// of the lines are among them), so the first drawing of a model read, at zoom all, makes no index.
struct IndeksWidoku {
  uint64_t wersja = 0;
  size_t t = 0, l = 0, p = 0;
  bool zakres = false;  // obwiednia holds some finite point
  geo::Prostokat obwiednia;
  geo::TIndeksRysunku trojkaty, linie, punkty;
  bool jestT = false, jestL = false, jestP = false, jestLitery = false;
  std::vector<uint8_t> litery;
  std::vector<int32_t> wynik;
};

// The reference's grids (PlanBezSkrotow), built only when it draws.
struct SiatkiWidoku {
  uint64_t wersja = 0;
  size_t t = 0, l = 0, p = 0;
  geo::SiatkaProstokatow trojkaty, linie, punkty;
};

constexpr char KolejnoscLiter[] = {'H', 'N', 'G', 'K', 'O', 'E', 'C', 'B'};

uint8_t LiteraTrojkata(std::string_view naw) {
  for (uint8_t i = 0; i < 8; ++i)
    if (naw.find(KolejnoscLiter[i]) != std::string_view::npos) return i;
  return 8;
}

// The plan box of a triangle's vertices.
geo::Prostokat Ramka(const TTrojkatModelu& t) {
  const TPunktModelu &a = WierzcholekNMT(t, 0), &b = WierzcholekNMT(t, 1), &c = WierzcholekNMT(t, 2);
  return {std::min({a.X, b.X, c.X}), std::min({a.Y, b.Y, c.Y}), std::max({a.X, b.X, c.X}),
          std::max({a.Y, b.Y, c.Y})};
}

template <class I>
bool Nieaktualny(const I& ix) {
  return ix.wersja != WersjaNMT() || ix.t != TrojkatyNMT.size() || ix.l != LinieNMT.size() ||
         ix.p != PunktyNMT.size();
}

template <class I>
void Zapamietaj(I& ix) {
  ix.wersja = WersjaNMT();
  ix.t = TrojkatyNMT.size(), ix.l = LinieNMT.size(), ix.p = PunktyNMT.size();
}

IndeksWidoku& Indeks() {
  static IndeksWidoku ix;
  if (Nieaktualny(ix)) {
    ix = {};  // the room of the last model's index goes back (an empty model keeps none)
    geo::Prostokat o{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    auto dodaj = [&o](double x, double y) {
      if (std::isfinite(x)) o.x1 = std::min(o.x1, x), o.x2 = std::max(o.x2, x);
      if (std::isfinite(y)) o.y1 = std::min(o.y1, y), o.y2 = std::max(o.y2, y);
    };
    for (const TPunktModelu& q : PunktyNMT) dodaj(q.X, q.Y);
    for (const TKonceLinii& k : KonceLiniiNMT) dodaj(k.X1, k.Y1), dodaj(k.X2, k.Y2);
    ix.zakres = o.x1 <= o.x2 && o.y1 <= o.y2;
    ix.obwiednia = o;
    Zapamietaj(ix);
  }
  return ix;
}

const std::vector<uint8_t>& Litery() {
  IndeksWidoku& ix = Indeks();
  if (!ix.jestLitery) {
    ix.litery.resize(TrojkatyNMT.size());
    for (size_t i = 0; i < TrojkatyNMT.size(); ++i) ix.litery[i] = LiteraTrojkata(TrojkatyNMT[i].Naw);
    ix.jestLitery = true;
  }
  return ix.litery;
}

enum class Lista { Trojkaty, Linie, Punkty };

const geo::TIndeksRysunku& IndeksListy(IndeksWidoku& ix, Lista lista) {
  if (lista == Lista::Trojkaty) {
    if (!ix.jestT)
      ix.trojkaty.Buduj(static_cast<int32_t>(TrojkatyNMT.size()), [](int32_t i, double& a, double& b, double& c, double& d) {
        const geo::Prostokat r = Ramka(TrojkatyNMT[static_cast<size_t>(i)]);
        a = r.x1, b = r.y1, c = r.x2, d = r.y2;
      });
    ix.jestT = true;
    return ix.trojkaty;
  }
  if (lista == Lista::Linie) {
    if (!ix.jestL)
      ix.linie.Buduj(static_cast<int32_t>(LinieNMT.size()), [](int32_t i, double& a, double& b, double& c, double& d) {
        const TKonceLinii l = KonceLinii(LinieNMT[static_cast<size_t>(i)]);
        a = std::min(l.X1, l.X2), b = std::min(l.Y1, l.Y2), c = std::max(l.X1, l.X2), d = std::max(l.Y1, l.Y2);
      });
    ix.jestL = true;
    return ix.linie;
  }
  if (!ix.jestP)
    ix.punkty.Buduj(static_cast<int32_t>(PunktyNMT.size()), [](int32_t i, double& a, double& b, double& c, double& d) {
      a = c = PunktyNMT[static_cast<size_t>(i)].X;
      b = d = PunktyNMT[static_cast<size_t>(i)].Y;
    });
  ix.jestP = true;
  return ix.punkty;
}

SiatkiWidoku& Siatki() {
  static SiatkiWidoku ix;
  if (Nieaktualny(ix)) {
    ix = {};
    std::vector<geo::Prostokat> r;
    r.reserve(TrojkatyNMT.size());
    for (const auto& t : TrojkatyNMT) r.push_back(Ramka(t));
    ix.trojkaty.Zbuduj(r);
    r.clear();
    for (const auto& linia : LinieNMT) {
      const TKonceLinii l = KonceLinii(linia);
      r.push_back({std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::max(l.X1, l.X2),
                   std::max(l.Y1, l.Y2)});
    }
    ix.linie.Zbuduj(r);
    r.clear();
    for (const auto& p : PunktyNMT) r.push_back({p.X, p.Y, p.X, p.Y});
    ix.punkty.Zbuduj(r);
    Zapamietaj(ix);
  }
  return ix;
}

// The world rectangle of the paint box, widened by a margin of pixels.
geo::Prostokat Widok(int32_t margines) {
  const double x1 = EkranT.EkranNaXT(-margines), x2 = EkranT.EkranNaXT(SzerokoscEkranuT + margines);
  const double y1 = EkranT.EkranNaYT(-margines), y2 = EkranT.EkranNaYT(WysokoscEkranuT + margines);
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Whether the view rectangle v holds every item of the model (as DlaWidocznych draws them all).
bool WszystkieWWidoku(const geo::Prostokat& v) {
  if (PlanBezSkrotow()) return false;
  const IndeksWidoku& ix = Indeks();
  const geo::Prostokat& o = ix.obwiednia;
  return !ix.zakres || (v.x1 <= o.x1 && v.y1 <= o.y1 && v.x2 >= o.x2 && v.y2 >= o.y2);
}

// Calls f(i) for the items of a list whose boxes meet the view rectangle v, in ascending order.
template <class F>
void DlaWidocznych(Lista lista, const geo::Prostokat& v, size_t n, F&& f) {
  if (PlanBezSkrotow()) {
    SiatkiWidoku& s = Siatki();
    std::vector<int32_t> w;
    (lista == Lista::Trojkaty ? s.trojkaty : lista == Lista::Linie ? s.linie : s.punkty).KandydaciProstokata(v, w);
    for (int32_t i : w) f(static_cast<size_t>(i));
    return;
  }
  IndeksWidoku& ix = Indeks();
  // every item where the view holds them all (an item of no finite box is drawn whenever any is)
  if (!WszystkieWWidoku(v) && IndeksListy(ix, lista).WWidoku(v.x1, v.y1, v.x2, v.y2, ix.wynik)) {
    for (int32_t i : ix.wynik) f(static_cast<size_t>(i));
  } else {
    for (size_t i = 0; i < n; ++i) f(i);
  }
}

// The pixel of every point of the model in the present view (EkranXT, EkranYT), made once for a
// view and a state of the model: a drawing of the whole model takes the ends of the break lines
// and the point marks from it instead of turning each point to pixels at each of its lines.
const std::vector<plat::Point>& PikselePunktow() {
  static std::vector<plat::Point> piksele;
  static uint64_t wersja = 0;
  static const TPunktModelu* dane = nullptr;
  static double widok[5] = {};
  const double teraz[5] = {SkalaEkranuT, SrodekEkranuXT, SrodekEkranuYT, PolowaSzerokosciEkranu, PolowaWysokosciEkranu};
  if (wersja != WersjaNMT() || dane != PunktyNMT.data() || piksele.size() != PunktyNMT.size() ||
      !std::equal(teraz, teraz + 5, widok)) {
    piksele.resize(PunktyNMT.size());
    for (size_t i = 0; i < PunktyNMT.size(); ++i)
      piksele[i] = {EkranT.EkranXT(PunktyNMT[i].X), EkranT.EkranYT(PunktyNMT[i].Y)};
    wersja = WersjaNMT(), dane = PunktyNMT.data();
    std::copy(teraz, teraz + 5, widok);
  }
  return piksele;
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
  const auto& w = WlasnosciNMT;
  const plat::TColor kolory[9] = {w.KolorH, w.KolorN, w.KolorG, w.KolorK, w.KolorO, w.KolorE, w.KolorC, w.KolorB, 0xC8C8C8};
  const bool bez = PlanBezSkrotow();
  const std::vector<uint8_t>& litery = Litery();
  // drawing every triangle, the corners' pixels come from their points' (PikselePunktow)
  const std::vector<plat::Point>* piksele = WszystkieWWidoku(Widok(2)) ? &PikselePunktow() : nullptr;
  DlaWidocznych(Lista::Trojkaty, Widok(2), TrojkatyNMT.size(), [&](size_t i) {
    const TTrojkatModelu& t = TrojkatyNMT[i];
    const plat::TColor k = bez ? KolorTrojkataNMT(t.Naw) : kolory[litery[i]];
    c->pen.color = k;
    c->brush.color = k;
    c->brush.style = plat::BrushStyle::Solid;
    if (piksele) {
      const plat::Point p[3] = {(*piksele)[static_cast<size_t>(t.Pkt1)], (*piksele)[static_cast<size_t>(t.Pkt2)],
                                (*piksele)[static_cast<size_t>(t.Pkt3)]};
      c->Polygon(p);
      return;
    }
    const TPunktModelu &a = WierzcholekNMT(t, 0), &b = WierzcholekNMT(t, 1), &d = WierzcholekNMT(t, 2);
    const plat::Point p[3] = {{EkranT.EkranXT(a.X), EkranT.EkranYT(a.Y)},
                              {EkranT.EkranXT(b.X), EkranT.EkranYT(b.Y)},
                              {EkranT.EkranXT(d.X), EkranT.EkranYT(d.Y)}};
    c->Polygon(p);
  });
  // The layer leaves the pen and brush in the fill of the model's last triangle, as drawing the
  // whole model does, whichever triangle of the view came last or none (the next layers' texts
  // take their ground from the brush).
  if (!TrojkatyNMT.empty()) {
    const size_t o = TrojkatyNMT.size() - 1;
    c->pen.color = c->brush.color = bez ? KolorTrojkataNMT(TrojkatyNMT[o].Naw) : kolory[litery[o]];
    c->brush.style = plat::BrushStyle::Solid;
  }
}

void RysujLinieNMT() {
  if (PlotnoT) PlotnoT->pen.color = 0x808080;
  Warstwa("NMT_LinieNC", 253);
  plat::Canvas* c = PlotnoT;
  if (c && !WyjscieDXF_T && WszystkieWWidoku(Widok(2))) {
    // every line, in order, with the same pixels as RysujLinieT gives them
    const std::vector<plat::Point>& px = PikselePunktow();
    for (const TLiniaModelu& linia : LinieNMT) {
      if (linia.Konce >= 0) {
        const TKonceLinii& l = KonceLiniiNMT[static_cast<size_t>(linia.Konce)];
        c->MoveTo(EkranT.EkranXT(l.X1), EkranT.EkranYT(l.Y1));
        c->LineTo(EkranT.EkranXT(l.X2), EkranT.EkranYT(l.Y2));
        continue;
      }
      const plat::Point a = px[static_cast<size_t>(linia.Pkt1)], b = px[static_cast<size_t>(linia.Pkt2)];
      c->MoveTo(a.x, a.y);
      c->LineTo(b.x, b.y);
    }
    return;
  }
  DlaWidocznych(Lista::Linie, Widok(2), LinieNMT.size(), [](size_t i) {
    const TKonceLinii l = KonceLinii(LinieNMT[i]);
    EkranT.RysujLinieT(l.X1, l.Y1, l.X2, l.Y2);
  });
}

namespace {

int64_t rzedneZeStempla = 0;

// The strokes that every level label draws at glyph scale s (sx = sy = s), when no glyph a label
// can hold (the digits, the decimal separator, the minus sign) moves the pen, and each digit
// with the separator already holds every stroke any of those glyphs has: then each label, made
// of the separator, at least one digit and maybe the sign, draws the union of its glyphs'
// strokes (fonts::KreskiZnakuWMiejscu), which is that of all of them. minY is the least row
// offset of any of their stroke ends. At zoom all of a large model a label is under a pixel
// high and collapses to a stroke or two in the column of its point.
struct StempelRzednych {
  int32_t minY = 0;
  std::vector<int32_t> odcinki;
};

std::optional<StempelRzednych> Stempel(double s) {
  if (!CzcionkaT || !(s > 0.0)) return std::nullopt;
  const unsigned char separator = static_cast<unsigned char>(txt::DecimalSeparator());
  std::optional<fonts::KreskiZnaku> znaki[12];
  const unsigned char kody[12] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '-', separator};
  StempelRzednych w;
  w.minY = INT32_MAX;
  auto dodaj = [](std::vector<int32_t>& do_, const std::vector<int32_t>& z) {
    for (size_t i = 0; i < z.size(); i += 4) fonts::DodajOdcinek(do_, z[i], z[i + 1], z[i + 2], z[i + 3]);
  };
  for (int i = 0; i < 12; ++i) {
    znaki[i] = fonts::KreskiZnakuWMiejscu(*CzcionkaT, kody[i], s, s);
    if (!znaki[i] || !znaki[i]->kreski || znaki[i]->minX < 0) return std::nullopt;
    w.minY = std::min(w.minY, znaki[i]->minY);
    dodaj(w.odcinki, znaki[i]->odcinki);
  }
  if (w.odcinki.size() > 4 * 8) return std::nullopt;  // a stamp of a few strokes only
  for (int i = 0; i < 10; ++i) {
    std::vector<int32_t> cyfra = znaki[i]->odcinki;
    dodaj(cyfra, znaki[11]->odcinki);
    if (cyfra.size() != w.odcinki.size()) return std::nullopt;
  }
  return w;
}

}  // namespace

int64_t RzedneNMTZeStempla() { return rzedneZeStempla; }

void RysujRzedneNMT() {
  if (PlotnoT) PlotnoT->pen.color = plat::clBlack;
  Warstwa("NMT_Rzedne", 253);
  const double p = WlasnosciNMT.hpkt;
  const float h = static_cast<float>(p * 25.0 / SkalaEkranuT);
  // The labels that the stamp draws: those whose text is digits, the separator and a sign (a
  // finite level of fewer than ten digits), at a column of the paint box (others are not drawn)
  // and a row where their layout holds (from the stamp's highest stroke down to the box's bottom
  // edge); the canvas's pen only sets pixels. The pen is left where the label drawing leaves it:
  // after the last point the last label is drawn again the usual way.
  rzedneZeStempla = 0;
  plat::Canvas* c = PlotnoT;
  std::optional<StempelRzednych> stempel;
  if (WlasnosciNMT.rRze && c && !WyjscieDXF_T && !PlanBezSkrotow() && c->pen.mode == plat::PenMode::Copy &&
      c->pen.style == plat::PenStyle::Solid && c->pen.width <= 1)
    stempel = Stempel(h / 50.0);
  bool ostatniZeStempla = false;
  size_t ostatni = 0;
  // a label reaches right and up of its point, its strokes a little left of and below it
  geo::Prostokat v = Widok(2);
  v.x1 -= 10.0 * p * 25.0 / 1000.0;
  v.y1 -= p * 25.0 / 1000.0;
  v.x2 += p * 25.0 / 1000.0;
  v.y2 += p * 25.0 / 1000.0;
  // the marks drawn on the canvas with the pixels RysujLinieT gives them, each corner turned to
  // pixels once (the point's own from PikselePunktow when every point is drawn)
  const bool naPlotnie = c && !WyjscieDXF_T;
  const std::vector<plat::Point>* piksele = naPlotnie && WszystkieWWidoku(v) ? &PikselePunktow() : nullptr;
  DlaWidocznych(Lista::Punkty, v, PunktyNMT.size(), [&](size_t i) {
    const TPunktModelu& q = PunktyNMT[i];
    const double ax = q.X - 0.005 * p, bx = q.X + 0.005 * p, y = q.Y + 0.0075 * p;
    int32_t k = 0, w = 0;
    if (naPlotnie) {
      if (piksele) k = (*piksele)[i].x, w = (*piksele)[i].y;
      else k = EkranT.EkranXT(q.X), w = EkranT.EkranYT(q.Y);
      const int32_t ka = EkranT.EkranXT(ax), kb = EkranT.EkranXT(bx), wy = EkranT.EkranYT(y);
      c->MoveTo(k, w);
      c->LineTo(ka, wy);
      c->MoveTo(ka, wy);
      c->LineTo(kb, wy);
      c->MoveTo(kb, wy);
      c->LineTo(k, w);
    } else {
      EkranT.RysujLinieT(q.X, q.Y, ax, y);
      EkranT.RysujLinieT(ax, y, bx, y);
      EkranT.RysujLinieT(bx, y, q.X, q.Y);
    }
    ostatniZeStempla = false;
    if (!WlasnosciNMT.rRze) return;
    if (stempel && std::fabs(q.Z) < 1e9) {
      if (!(k > -1 && k < SzerokoscEkranuT)) return;  // as the text would: nothing drawn
      if (int64_t{w} + stempel->minY >= 0 && w <= WysokoscEkranuT) {
        const int32_t* o = stempel->odcinki.data();
        for (size_t j = 0; j < stempel->odcinki.size(); j += 4, o += 4) {
          c->MoveTo(k + o[0], w + o[1]);
          c->LineTo(k + o[2], w + o[3]);
        }
        ++rzedneZeStempla;
        ostatniZeStempla = true;
        ostatni = i;
        return;
      }
    }
    EkranT.RysujTekstPoziomyT(txt::FormatFloat("#####0.00", q.Z), q.X, q.Y, h, h);
  });
  if (ostatniZeStempla) {
    const TPunktModelu& q = PunktyNMT[ostatni];
    EkranT.RysujTekstPoziomyT(txt::FormatFloat("#####0.00", q.Z), q.X, q.Y, h, h);
  }
}

void RysujRzedneNMTStale() {
  plat::Canvas* c = PlotnoT;
  if (!c) return;
  c->font.color = plat::clBlack;
  c->brush.style = plat::BrushStyle::Clear;
  const int32_t f = std::abs(c->font.height);
  std::vector<plat::Point> widoczne;
  DlaWidocznych(Lista::Punkty, Widok(20), PunktyNMT.size(), [&](size_t i) {
    const TPunktModelu& q = PunktyNMT[i];
    const int32_t k = EkranT.EkranXT(q.X), w = EkranT.EkranYT(q.Y);
    if (k < -19 || w < -19 || k >= SzerokoscEkranuT || w >= WysokoscEkranuT) return;
    c->TextOut(k + 4, w - f, txt::FormatFloat("#######0.00", q.Z));
    widoczne.push_back({k, w});
  });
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
  rzedneZeStempla = 0;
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
