// Cut and fill polygons of the macro line and of the normal design outline, the fill outline with
// the kerb and pavement-edge shapes spliced in, milling and the levelling course.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/obrysy_kraw.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

// Both polygons are shared by WypelnieniaMakro and WypelnieniaWykopNasyp, which clear them at the
// start, so they hold the result of whichever ran last.
std::vector<PunktMakro> WielokatWykop;
std::vector<PunktMakro> WielokatNasyp;
std::vector<PunktMakro> ObrysProjektu;

namespace makro {

namespace {

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

void Dodaj(std::vector<PunktMakro>& l, const PunktMakro& p) {
  // Drops a point nearer than 0.01 to the last one, so pieces that share an end leave a single
  // vertex there.
  if (!l.empty() && Funkcje.Odleglosc(l.back().X, l.back().Y, p.X, p.Y) < 0.01) return;
  l.push_back(p);
}

// A terrain as a plain point list; Typ of point i is the type of the segment i -> i + 1.
struct PunktTerenu {
  double X = 0.0, Y = 0.0;
  TTypNawierzchni Typ;
};
using Teren = std::vector<PunktTerenu>;
using TypNaOdc = std::function<TTypNawierzchni(double)>;
using Kawalek = std::function<void(const PunktMakro& a, const PunktMakro& b, const PunktMakro& c,
                                   const PunktMakro& d, const TTypNawierzchni& typ)>;

// Copies points 1 to Ilosc of the section's list into a list counted from 0, the numbering that
// Potnij and NaSegmencie expect.
Teren TerenPrzekroju(int32_t nr) {
  Teren t;
  const ListaPktPrzekroju& l = TabelaPP[static_cast<size_t>(nr)].Teren;
  t.reserve(static_cast<size_t>(std::max(l.Ilosc, 0)));
  for (int32_t i = 1; i <= l.Ilosc; ++i) {
    const PktPrzekroju& p = l.Pkt[static_cast<size_t>(i)];
    t.push_back({p.Odc, p.Rze, p.Typ});
  }
  return t;
}

Teren TerenZMakro() {
  Teren t;
  t.reserve(static_cast<size_t>(std::max(IloscTerenMakro, 0)));
  for (int32_t i = 0; i < IloscTerenMakro; ++i) {
    const PktPrzekroju& p = TerenMakro[static_cast<size_t>(i)];
    t.push_back({p.Odc, p.Rze, p.Typ});
  }
  return t;
}

PunktMakro NaSegmencie(const Teren& t, int32_t i, double x) {
  const PunktTerenu& a = t[static_cast<size_t>(i)];
  const PunktTerenu& b = t[static_cast<size_t>(i + 1)];
  return {x, Funkcje.Interpolacja(a.X, a.Y, b.X, b.Y, x)};
}

// Cuts the design segment P-Q (P.X < Q.X) into pieces by the terrain segments under it.
void Potnij(const Teren& t, const TypNaOdc& typNaOdc, const PunktMakro& p, const PunktMakro& q,
            const Kawalek& f) {
  const int32_t n = static_cast<int32_t>(t.size());
  // r and s are the right-hand points of the terrain segments that hold P and Q. P may lie on a
  // segment's left point and Q on its right one, so a design segment from 4 to 10 over terrain
  // points 0, 4, 10, 15 gets r = s = 2 and no zero-width pieces.
  int32_t r = -1, s = -1;
  for (int32_t i = 1; i < n && (r < 0 || s < 0); ++i) {
    const double a = t[static_cast<size_t>(i - 1)].X, b = t[static_cast<size_t>(i)].X;
    if (r < 0 && a <= p.X && p.X < b) r = i;
    if (s < 0 && a < q.X && q.X <= b) s = i;
  }
  // With either end outside the terrain the whole design segment is dropped, even a part that has
  // terrain under it.
  if (r < 0 || s < 0) return;
  auto kawalek = [&](const PunktMakro& a, const PunktMakro& b, const TTypNawierzchni& typ) {
    // Terrain and design ends are paired at the same X, a with c and b with d; the polygon and
    // milling code relies on this when it subtracts their heights.
    f(a, b, PunktNaOdcinku(p, q, a.X), PunktNaOdcinku(p, q, b.X), typ);
  };
  auto pkt = [&t](int32_t i) {
    return PunktMakro{t[static_cast<size_t>(i)].X, t[static_cast<size_t>(i)].Y};
  };
  if (r == s) {
    // The type is asked for slightly to the right of P, so that a P lying on a terrain point is
    // not judged on the boundary itself.
    kawalek(NaSegmencie(t, r - 1, p.X), NaSegmencie(t, r - 1, q.X), typNaOdc(p.X + 0.005));
    return;
  }
  // A zero-width segment on a terrain point ends here: X = 4 over points 0, 4, 10 gives r = 2 and
  // s = 1.
  if (s < r) return;
  // For P at 2 and Q at 12 over points 0, 4, 10, 15, r is 1 and s is 3, and the pieces are 2 to 4,
  // 4 to 10 and 10 to 12.
  kawalek(NaSegmencie(t, r - 1, p.X), pkt(r), t[static_cast<size_t>(r - 1)].Typ);
  for (int32_t k = r; k <= s - 2; ++k) kawalek(pkt(k), pkt(k + 1), t[static_cast<size_t>(k)].Typ);
  kawalek(pkt(s - 1), NaSegmencie(t, s - 1, q.X), t[static_cast<size_t>(s - 1)].Typ);
}

PunktMakro Obnizony(const PunktMakro& p, double h) { return {p.X, p.Y - h}; }

// Where the difference of the two lines (linear along the piece) changes its sign.
PunktMakro Przeciecie(const PunktMakro& a, const PunktMakro& b, double dA, double dB) {
  // The callers handle differences of equal sign first, so the divisor is not 0 here. With dA =
  // 0.3 and dB = -0.1, u is 0.75, three quarters of the way from a to b.
  const double u = dA / (dA - dB);
  return {a.X + u * (b.X - a.X), a.Y + u * (b.Y - a.Y)};
}

double Pole(std::initializer_list<PunktMakro> p) {
  std::vector<TPunktXY> v;
  for (const PunktMakro& q : p) v.push_back({q.X, q.Y});
  return Funkcje.PoleWielokata(v);
}

std::vector<PunktPP> NaPP(const std::vector<PunktMakro>& l) {
  std::vector<PunktPP> v;
  v.reserve(l.size());
  for (const PunktMakro& p : l) v.emplace_back(p.X, p.Y);
  return v;
}

// Closes a polygon, whose points so far run forwards, by going back along linia. Stretches where
// the forward points already lay on that line are walked twice and enclose nothing, which leaves
// the area between terrain and design on the other stretches.
void Zamknij(std::vector<PunktMakro>& w, const std::vector<PunktMakro>& linia) {
  for (auto it = linia.rbegin(); it != linia.rend(); ++it) w.push_back(*it);
}

// Passed as the design type where the design line counts as it stands: its layer value is 0, so
// KawalekWielokata does not lower it.
const TTypNawierzchni kBezTypu{0.0f, ' ', -1};

void CzworokatFrezowania(std::initializer_list<PunktMakro> q, bool rysuj, const char* nazwa,
                         plat::TColor kolor) {
  if (!rysuj) return;
  std::vector<PunktPP> v;
  for (const PunktMakro& p : q) v.emplace_back(p.X, p.Y);
  PPRysowanie.Wielokat(nazwa, v, kolor, kolor, true, 0.01);
}

// Expects the corners in the order top left, top right, bottom right, bottom left, and passes on
// one pair of levels for the left end and one for the right.
void Opisy(std::initializer_list<PunktMakro> q) {
  const PunktMakro* p = q.begin();
  OblPP.DodajRzednaFrezowania(static_cast<float>(p[0].Y), static_cast<float>(p[3].Y),
                              static_cast<float>(p[3].X));
  OblPP.DodajRzednaFrezowania(static_cast<float>(p[1].Y), static_cast<float>(p[2].Y),
                              static_cast<float>(p[2].X));
}

}  // namespace

double PoleListy(const std::vector<PunktMakro>& p) {
  std::vector<TPunktXY> v;
  v.reserve(p.size());
  for (const PunktMakro& q : p) v.push_back({q.X, q.Y});
  return Funkcje.PoleWielokata(v);
}

// A nearly vertical segment gives its middle height, which avoids dividing by almost zero. x is
// not limited to the segment, and the outline code uses this to lengthen elements: from (0, 10) to
// (4, 12), x = 5 gives a height of 12.5.
PunktMakro PunktNaOdcinku(const PunktMakro& p, const PunktMakro& q, double x) {
  if (std::fabs(p.X - q.X) < 0.001) return {x, (p.Y + q.Y) / 2.0};
  return {x, p.Y + (q.Y - p.Y) / (q.X - p.X) * (x - p.X)};
}

namespace {

// One segment's piece of the cut or the fill polygon from the terrain ends a0, b0 and the design
// ends c0, d0, each lowered by its layer: where the terrain lies above the design the cut keeps
// the terrain line and the fill the design line, the other way round below, with the crossing
// between the two where they change sides. An existing pavement ("N") gives the design ends.
void KawalekWielokata(std::vector<PunktMakro>& w, bool wykop, const PunktMakro& a0,
                      const PunktMakro& b0, const PunktMakro& c0, const PunktMakro& d0,
                      const TTypNawierzchni& tt, const TTypNawierzchni& tp) {
  if (tt.Litera == 'N') {
    Dodaj(w, c0);
    Dodaj(w, d0);
    return;
  }
  const PunktMakro a = Obnizony(a0, tt.Wartosc), b = Obnizony(b0, tt.Wartosc);
  const PunktMakro c = Obnizony(c0, tp.Wartosc), d = Obnizony(d0, tp.Wartosc);
  const double dA = a.Y - c.Y, dB = b.Y - d.Y;
  const PunktMakro &nad1 = wykop ? a : c, &nad2 = wykop ? b : d;  // kept with the terrain above
  const PunktMakro &pod1 = wykop ? c : a, &pod2 = wykop ? d : b;  // kept with the terrain below
  if (dA >= 0 && dB >= 0) {
    Dodaj(w, nad1);
    Dodaj(w, nad2);
  } else if (dA < 0 && dB < 0) {
    Dodaj(w, pod1);
    Dodaj(w, pod2);
  } else {
    // With terrain at 10.3 and 9.9 over a flat design at 10.0, the cut gets a, x, d and the fill
    // c, x, b; x has to stand between the ends to keep the points in order.
    const PunktMakro x = Przeciecie(a, b, dA, dB);
    Dodaj(w, dA >= 0 ? nad1 : pod1);
    Dodaj(w, x);
    Dodaj(w, dA >= 0 ? pod2 : nad2);
  }
}

}  // namespace

void KawalekWykop(const PunktMakro& a0, const PunktMakro& b0, const PunktMakro& c0,
                  const PunktMakro& d0, const TTypNawierzchni& tt, const TTypNawierzchni& tp) {
  KawalekWielokata(WielokatWykop, true, a0, b0, c0, d0, tt, tp);
}

void KawalekNasyp(const PunktMakro& a0, const PunktMakro& b0, const PunktMakro& c0,
                  const PunktMakro& d0, const TTypNawierzchni& tt, const TTypNawierzchni& tp) {
  if (std::fabs(d0.X - c0.X) <= 0.01) return;
  KawalekWielokata(WielokatNasyp, false, a0, b0, c0, d0, tt, tp);
}

void WypelnieniaMakro(int32_t nr, bool rysuj) {
  WielokatWykop.clear();
  WielokatNasyp.clear();
  if (!PoprawnyNr(nr)) return;
  const Teren t = TerenPrzekroju(nr);
  const TypNaOdc typ = [nr](double x) {
    TTypNawierzchni w;
    OblPP.TypNawierzchniTerenuNaOdc(nr, w, static_cast<float>(x));
    return w;
  };
  const std::vector<PunktMakro> linia(LiniaMakro.begin(), LiniaMakro.begin() + IloscLiniaMakro);
  for (size_t i = 0; i + 1 < linia.size(); ++i) {
    Potnij(t, typ, linia[i], linia[i + 1],
           [](const PunktMakro& a, const PunktMakro& b, const PunktMakro& c, const PunktMakro& d,
              const TTypNawierzchni& tt) {
             KawalekWykop(a, b, c, d, tt, kBezTypu);
             KawalekNasyp(a, b, c, d, tt, kBezTypu);
           });
  }
  Zamknij(WielokatWykop, linia);
  Zamknij(WielokatNasyp, linia);
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  s.PowWykopMakro = static_cast<float>(std::fabs(PoleListy(WielokatWykop)));
  s.PowNasypMakro = static_cast<float>(std::fabs(PoleListy(WielokatNasyp)));
  if (rysuj) {
    const plat::TColor kw = plat::RGB(200, 180, 180), kn = plat::RGB(180, 200, 180);
    PPRysowanie.Wielokat("WykMakro", NaPP(WielokatWykop), kw, kw, true, 0.01);
    PPRysowanie.Wielokat("NasMakro", NaPP(WielokatNasyp), kn, kn, true, 0.01);
  }
}

namespace {

// The plain outline of the bottom lines of ElementyOpis2.
void ObrysProsty() {
  ObrysProjektu.clear();
  const std::vector<OdcinekOpis>& e = ElementyOpis2;
  if (e.empty()) return;
  auto p1 = [](const OdcinekOpis& o) { return PunktMakro{o.X1, o.Y1}; };
  auto p2 = [](const OdcinekOpis& o) { return PunktMakro{o.X2, o.Y2}; };
  auto kraw = [](const OdcinekOpis& o) { return o.Typ.Litera == 'K' || o.Typ.Litera == 'O'; };
  Dodaj(ObrysProjektu, p1(e.front()));
  for (size_t i = 0; i + 1 < e.size(); ++i) {
    const OdcinekOpis& E = e[i];
    const OdcinekOpis& F = e[i + 1];
    // A kerb beside another kind of element keeps its own edge and the neighbour is carried on or
    // trimmed to it. Between two elements that are not kerbs the higher one is followed to the
    // step: a flat E ending at (5, 9.6) and F starting at (5.2, 9.4) give (5.2, 9.6), then (5.2,
    // 9.4).
    if (!kraw(E) && (kraw(F) || E.Y2 > F.Y1)) {
      Dodaj(ObrysProjektu, PunktNaOdcinku(p1(E), p2(E), F.X1));
      Dodaj(ObrysProjektu, p1(F));
    } else {
      Dodaj(ObrysProjektu, p2(E));
      Dodaj(ObrysProjektu, PunktNaOdcinku(p1(F), p2(F), E.X2));
    }
  }
  Dodaj(ObrysProjektu, p2(e.back()));
}

void NumerujObrys(const std::vector<PunktMakro>& o, double uniesienie, plat::TColor kolor) {
  for (size_t i = 0; i + 1 < o.size(); ++i) {
    PPRysowanie.LiniaKolor(kolor, RysPrzekroje.OdcNaX(o[i].X),
                           RysPrzekroje.RzednaNaY(o[i].Y + uniesienie),
                           RysPrzekroje.OdcNaX(o[i + 1].X),
                           RysPrzekroje.RzednaNaY(o[i + 1].Y + uniesienie), 0.01);
  }
  for (size_t i = 0; i < o.size(); ++i) {
    PPRysowanie.Tekst(std::to_string(i), kolor, RysPrzekroje.OdcNaX(o[i].X),
                      RysPrzekroje.RzednaNaY(o[i].Y + uniesienie + 0.05), 0.2, 0.15, 0, 0.01f);
  }
}

}  // namespace

void WypelnieniaWykopNasyp(int32_t nr, bool rysuj) {
  WielokatWykop.clear();
  WielokatNasyp.clear();
  ObrysProsty();
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  s.PowWykop = s.PowNasyp = 0.0f;  // a section without elements has neither
  if (wlPP.rNasypWykopSpag && rysuj) NumerujObrys(ObrysProjektu, 2.0, plat::RGB(255, 255, 0));
  const Teren t = TerenZMakro();
  const TypNaOdc typ = [](double x) { return TypTerenuMakroNaOdc(x); };
  for (size_t i = 0; i + 1 < ObrysProjektu.size(); ++i) {
    PunktMakro p = ObrysProjektu[i], q = ObrysProjektu[i + 1];
    // Vertical steps of the outline have no width to cut and are skipped; a segment running
    // backwards is swapped below, since Potnij needs P left of Q.
    if (std::fabs(q.X - p.X) <= 0.005) continue;
    if (q.X < p.X) std::swap(p, q);
    Potnij(t, typ, p, q,
           [](const PunktMakro& a, const PunktMakro& b, const PunktMakro& c, const PunktMakro& d,
              const TTypNawierzchni& tt) {
             KawalekWykop(a, b, c, d, tt, kBezTypu);
             KawalekNasyp(a, b, c, d, tt, kBezTypu);
           });
  }
  if (ObrysProjektu.empty()) return;
  Zamknij(WielokatWykop, ObrysProjektu);
  s.PowWykop = static_cast<float>(std::fabs(PoleListy(WielokatWykop)));
  // Replaces ObrysProjektu by the outline with the kerb and pavement edges, so the cut has to be
  // closed before this call and the fill after it. The forward points of the fill still come from
  // the plain outline.
  ObrysNasypu();
  Zamknij(WielokatNasyp, ObrysProjektu);
  s.PowNasyp = static_cast<float>(std::fabs(PoleListy(WielokatNasyp)));
  if (rysuj) {
    PPRysowanie.Wielokat("WykNORMAL", NaPP(WielokatWykop), kPP.wWyk, kPP.wWyk, true, 0.01);
    PPRysowanie.Wielokat("NasNORMAL", NaPP(WielokatNasyp), kPP.wNap, kPP.wNap, true, 0.01);
  }
}

namespace {

struct Odcinek {
  PunktMakro a, b;
};

// Splices outline o between its hits with E and F. wDol: walk from O[kE] down to O[kF + 1]
// (else from O[kE + 1] up to O[kF]).
void Wklej(const std::vector<PunktMakro>& o, const Odcinek& e, const Odcinek& f, bool wDol,
           plat::TColor kolor) {
  if (wlPP.rNasypSch) {
    for (size_t k = 1; k < o.size(); ++k) {
      PPRysowanie.LiniaKolor(kolor, RysPrzekroje.OdcNaX(o[k - 1].X),
                             RysPrzekroje.RzednaNaY(o[k - 1].Y), RysPrzekroje.OdcNaX(o[k].X),
                             RysPrzekroje.RzednaNaY(o[k].Y), 0.01);
    }
  }
  if (o.size() < 2) return;
  // kE and kF name the outline segment from o[k] to o[k + 1] that was hit. The loop runs to the
  // end of the outline, so the last hit with E and the last with F count.
  int32_t kE = -1, kF = -1;
  PunktMakro hE, hF;
  for (size_t k = 1; k < o.size(); ++k) {
    const PunktMakro& p = o[k - 1];
    const PunktMakro& q = o[k];
    TWynikPrzeciecia w = Funkcje.PrzeciecieOdcinkow(p.X, p.Y, q.X, q.Y, e.a.X, e.a.Y, e.b.X, e.b.Y);
    if (w.Znaleziono) {
      kE = static_cast<int32_t>(k) - 1;
      hE = {w.x, w.y};
    }
    w = Funkcje.PrzeciecieOdcinkow(p.X, p.Y, q.X, q.Y, f.a.X, f.a.Y, f.b.X, f.b.Y);
    if (w.Znaleziono) {
      kF = static_cast<int32_t>(k) - 1;
      hF = {w.x, w.y};
    }
  }
  // With one hit missing nothing is added, not even the other hit, and the outline goes straight
  // on to the next point added.
  if (kE < 0 || kF < 0) return;
  Dodaj(ObrysProjektu, hE);
  // Downwards, hits on segments 4 and 1 add points 4, 3, 2 between them; upwards, hits on 1 and 4
  // add 2, 3, 4. When both hits lie on one segment they are joined directly.
  if (wDol) {
    for (int32_t k = kE; k >= kF + 1; --k) Dodaj(ObrysProjektu, o[static_cast<size_t>(k)]);
  } else {
    for (int32_t k = kE + 1; k <= kF; ++k) Dodaj(ObrysProjektu, o[static_cast<size_t>(k)]);
  }
  Dodaj(ObrysProjektu, hF);
}

std::vector<PunktMakro> ZBufora(const std::vector<Punkt2D>& b) {
  std::vector<PunktMakro> o;
  o.reserve(b.size());
  for (const Punkt2D& p : b) o.push_back({p.x, p.y});
  return o;
}

std::vector<PunktMakro> KrawedzNawierzchni(int32_t indeks, const PunktMakro& p,
                                           const PunktMakro& q, float strona) {
  std::vector<PunktMakro> o;
  if (indeks < 0 || indeks >= static_cast<int32_t>(KatalogNawierzchni.size())) return o;
  const tablica2D t =
      ObrysNawierzchni(indeks, static_cast<float>(p.X), static_cast<float>(p.Y),
                       static_cast<float>(q.X), static_cast<float>(q.Y), strona);
  // The points of ObrysNawierzchni are relative to p, so p is added back; callers pass as p the
  // end of the element that carries the edge.
  for (const Punkt2D& a : t.Punkty) o.push_back({p.X + a.x, p.Y + a.y});
  return o;
}

bool KrawKatalogowy(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(KatalogKraweznikow.size());
}
bool NawKatalogowa(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(KatalogNawierzchni.size());
}

}  // namespace

void ObrysNasypu() {
  ObrysProjektu.clear();
  const std::vector<OdcinekOpis>& e = ElementyOpis2;
  if (e.empty()) return;
  auto p1 = [](const OdcinekOpis& o) { return PunktMakro{o.X1, o.Y1}; };
  auto p2 = [](const OdcinekOpis& o) { return PunktMakro{o.X2, o.Y2}; };
  auto kraw = [](const OdcinekOpis& o) { return o.Typ.Litera == 'K' || o.Typ.Litera == 'O'; };
  auto naw = [](const OdcinekOpis& o) {
    return (o.Typ.Litera == 'N' || o.Typ.Litera == 'D') && NawKatalogowa(o.Typ.Numer);
  };
  // Elements and triangles are matched by index. With fewer triangles than elements TE and TF stay
  // null, and the joints fall back to the plain steps.
  const bool trojkaty = TrojkatyOpis.size() >= e.size();
  Dodaj(ObrysProjektu, p1(e.front()));
  for (size_t i = 0; i + 1 < e.size(); ++i) {
    const OdcinekOpis& E = e[i];
    const OdcinekOpis& F = e[i + 1];
    const TrojkatOpis* TE = trojkaty ? &TrojkatyOpis[i] : nullptr;
    const TrojkatOpis* TF = trojkaty ? &TrojkatyOpis[i + 1] : nullptr;
    const Odcinek oe{p1(E), p2(E)}, of{p1(F), p2(F)};
    // The first matching case shapes the joint: F a kerb, E a pavement with its right end marked,
    // E a kerb, F a pavement with its left end marked, then the plain step. The order matters
    // where both neighbours would match, such as a marked pavement followed by a kerb, which takes
    // the kerb shape.
    if (kraw(F)) {
      if (TE && TF && TF->Typ.Wartosc < 0 && KrawKatalogowy(TF->Typ.Numer)) {
        ObrysKrawWstawP(TF->Typ.Numer, static_cast<float>(TE->X2), static_cast<float>(TE->Y2),
                        -1.0f);
        Wklej(ZBufora(ObrysP), oe, of, false, plat::RGB(0, 0, 255));
      } else {
        Dodaj(ObrysProjektu, PunktNaOdcinku(p1(E), p2(E), F.X1));
        Dodaj(ObrysProjektu, p1(F));
      }
    } else if (naw(E) && TE && TE->KoniecP) {
      // The edge is built from the right end of E and walked backwards, from the hit with E to the
      // hit with F; the left edge of F further down is walked forwards.
      Wklej(KrawedzNawierzchni(E.Typ.Numer, {TE->X2, TE->Y2}, {TE->X1, TE->Y1}, -1.0f), oe, of,
            true, plat::RGB(255, 0, 0));
    } else if (kraw(E)) {
      if (TE && TF && TE->Typ.Wartosc > 0 && KrawKatalogowy(TE->Typ.Numer)) {
        ObrysKrawWstawL(TE->Typ.Numer, static_cast<float>(TF->X1), static_cast<float>(TF->Y1),
                        1.0f);
        // E is lengthened by 0.1 past its end, in the direction it runs, and F is taken from 0.1
        // before its start, so that an outline lying right at the joint can still hit both.
        const double ke = E.X2 > E.X1 ? 0.1 : -0.1;
        const Odcinek dE{oe.a, PunktNaOdcinku(oe.a, oe.b, E.X2 + ke)};
        const Odcinek dF{PunktNaOdcinku(of.a, of.b, F.X1 - 0.1), of.b};
        Wklej(ZBufora(ObrysL), dE, dF, true, plat::RGB(255, 0, 0));
      } else {
        Dodaj(ObrysProjektu, p2(E));
        Dodaj(ObrysProjektu, PunktNaOdcinku(p1(F), p2(F), E.X2));
      }
    } else if (naw(F) && TF && TF->KoniecL) {
      Wklej(KrawedzNawierzchni(F.Typ.Numer, {TF->X1, TF->Y1}, {TF->X2, TF->Y2}, 1.0f), oe, of,
            false, plat::RGB(255, 0, 0));
    } else if (E.Y2 > F.Y1) {
      Dodaj(ObrysProjektu, PunktNaOdcinku(p1(E), p2(E), F.X1));
      Dodaj(ObrysProjektu, p1(F));
    } else {
      Dodaj(ObrysProjektu, p2(E));
      Dodaj(ObrysProjektu, PunktNaOdcinku(p1(F), p2(F), E.X2));
    }
  }
  Dodaj(ObrysProjektu, p2(e.back()));
  if (wlPP.rNasypSch) NumerujObrys(ObrysProjektu, 1.0, plat::RGB(255, 0, 0));
}

// Line a1-b1 is the terrain less the minimum milling, c-d the design less hb. Where a1-b1 lies
// higher, milling goes down to c-d, elsewhere it stops at the minimum. With RemontMinFrez 0.02, hb
// 0.09 and terrain at 10.00, a design at 10.05 has c-d at 9.96 and 0.04 is milled; at 10.10 c-d is
// 10.01 and 0.02 is milled.
double FrezowanieKawalka(const PunktMakro& a, const PunktMakro& b, const PunktMakro& c0,
                         const PunktMakro& d0, const TTypNawierzchni& tt,
                         const TTypNawierzchni& tp, double hb, bool rysuj, bool opisy) {
  if (tt.Litera != 'N' || tp.Litera != 'N') return 0.0;
  const double m = RemontMinFrez;
  const PunktMakro c = Obnizony(c0, hb), d = Obnizony(d0, hb);
  const PunktMakro a1 = Obnizony(a, m), b1 = Obnizony(b, m);
  const double dA = a1.Y - c.Y, dB = b1.Y - d.Y;
  double pole = 0.0;
  auto czworokat = [&](std::initializer_list<PunktMakro> q, bool zOpisem) {
    pole += Pole(q);
    CzworokatFrezowania(q, rysuj, "Frezowania", kPP.wFrez);
    if (opisy && zOpisem) Opisy(q);
  };
  if (dA >= 0 && dB >= 0) {
    czworokat({a, b, d, c}, true);
  } else if (dA < 0 && dB < 0) {
    if (m > 0) czworokat({a, b, b1, a1}, true);
  } else {
    const PunktMakro x = Przeciecie(a1, b1, dA, dB);
    const PunktMakro s = PunktNaOdcinku(a, b, x.X), s1 = PunktNaOdcinku(a1, b1, x.X);
    if (dA > 0) {
      czworokat({a, s, s1, c}, false);
      if (m > 0) czworokat({s, b, b1, s1}, true);
    } else {
      if (m > 0) czworokat({a, s, s1, a1}, true);
      czworokat({s, b, d, s1}, true);
    }
  }
  return pole;
}

// The counterpart of FrezowanieKawalka, with the same dA, dB and crossing: it fills from the
// minimum milling level up to c-d where c-d lies higher. With the numbers given there, a design at
// 10.10 needs 0.03 of levelling, from 9.98 to 10.01, and one at 10.05 needs none.
double WyrownanieKawalka(const PunktMakro& a, const PunktMakro& b, const PunktMakro& c0,
                         const PunktMakro& d0, const TTypNawierzchni& tt,
                         const TTypNawierzchni& tp, double hb, bool rysuj) {
  if (tt.Litera != 'N' || tp.Litera != 'N') return 0.0;
  const double m = RemontMinFrez;
  const PunktMakro c = Obnizony(c0, hb), d = Obnizony(d0, hb);
  const PunktMakro a1 = Obnizony(a, m), b1 = Obnizony(b, m);
  const double dA = a1.Y - c.Y, dB = b1.Y - d.Y;
  double pole = 0.0;
  auto czworokat = [&](std::initializer_list<PunktMakro> q) {
    pole += Pole(q);
    CzworokatFrezowania(q, rysuj, "Wypelniajaca", kPP.wWyrn);
  };
  if (dA >= 0 && dB >= 0) return 0.0;
  if (dA < 0 && dB < 0) {
    czworokat({c, d, b1, a1});
  } else {
    const PunktMakro x = Przeciecie(a1, b1, dA, dB);
    const PunktMakro r = PunktNaOdcinku(c, d, x.X), s1 = PunktNaOdcinku(a1, b1, x.X);
    if (dA > 0) {
      czworokat({r, d, b1, s1});
    } else {
      czworokat({c, r, s1, a1});
    }
  }
  return pole;
}

void ObliczFrezowanie(int32_t nr, bool rysujFrez, bool rysujWyr, bool opisy) {
  // The levels are cleared only when opisy asks for new ones, so a run without it keeps those of
  // an earlier run.
  if (opisy) RzedneFrezowania.clear();
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  double frez = 0.0, wyr = 0.0;
  const Teren t = TerenPrzekroju(nr);
  const TypNaOdc typ = [nr](double x) {
    TTypNawierzchni w;
    OblPP.TypNawierzchniTerenuNaOdc(nr, w, static_cast<float>(x));
    return w;
  };
  for (const TrojkatOpis& e : TrojkatyOpis) {
    if (e.Typ.Litera != 'N') continue;
    // The thickness depends on the element's own pavement number, so it is fetched for each
    // element and then holds for its pieces.
    const double hb = naw::GruboscWarstwBitumicznych(e.Typ.Numer);
    PunktMakro p{e.X1, e.Y1}, q{e.X2, e.Y2};
    if (q.X < p.X) std::swap(p, q);
    Potnij(t, typ, p, q,
           [&](const PunktMakro& a, const PunktMakro& b, const PunktMakro& c, const PunktMakro& d,
               const TTypNawierzchni& tt) {
             frez += FrezowanieKawalka(a, b, c, d, tt, e.Typ, hb, rysujFrez, opisy);
             wyr += WyrownanieKawalka(a, b, c, d, tt, e.Typ, hb, rysujWyr);
           });
  }
  s.PowFrez = static_cast<float>(frez);
  s.PowWyrownawcza = static_cast<float>(wyr);
}

}  // namespace makro
}  // namespace tarvo2
