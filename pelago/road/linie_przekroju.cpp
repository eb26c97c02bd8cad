#include "pelago/road/linie_przekroju.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "pelago/core/funkcje.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/zapytania.h"
#include "pelago/surfaces/ziemia_odcinka.h"

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

const TIndeksTrojkatow* indeksTEREN = nullptr;
const TIndeksTrojkatow* indeksPROJ = nullptr;
const TIndeksLinii* indeksLiniiTEREN = nullptr;

const TIndeksTrojkatow* Indeks(const TZbiorNMT& z) {
  if (&z == &TEREN) return indeksTEREN;
  if (&z == &WspP) return indeksPROJ;
  return nullptr;
}

// The level of the set's plane of triangle t at (x, y), through its points, as the samplers
// of the surfaces take it.
TPunktXYZ Punkt(const TZbiorNMT& z, int32_t i) {
  if (i < 0 || i >= z.IloscPunktow) return {};
  const TPunktNMT& p = z.Punkty[U(i)];
  return {p.X, p.Y, p.Z};
}

// The sampler of a set at a plan point among candidate triangles: the last containing one.
bool PunktNa(const TZbiorNMT& z, const std::vector<int32_t>& kandydaci, double x, double y,
             double& rz) {
  int32_t t = -1;
  for (int32_t k : kandydaci) {
    const TRogiNMT tr = z.Rogi(k);
    if (nmtgeo::PunktWTrojkacieXY(x, y, tr.X1, tr.Y1, tr.X2, tr.Y2, tr.X3, tr.Y3)) t = k;
  }
  if (t < 0) return false;
  const TTrojkatNMT& tr = z.Trojkaty[U(t)];
  rz = nmtgeo::RzednaPlaszczyzny(Punkt(z, tr.Punkt1), Punkt(z, tr.Punkt2), Punkt(z, tr.Punkt3), x, y);
  return true;
}

// The triangles of a set that can hold a point of the section, in list order (the last
// containing one still wins).
std::vector<int32_t> TrojkatyPrzy(const TZbiorNMT& z, const TPunktXY& a, const TPunktXY& b) {
  std::vector<int32_t> w;
  TrojkatyPrzyOdcinku(z, Indeks(z), a, b, w);
  return w;
}

// The type of the last candidate triangle holding the point; none: (0, blank, -1).
TTypNawierzchni TypWPunkcie(const TZbiorNMT& z, const std::vector<int32_t>& kandydaci, double x,
                            double y) {
  TTypNawierzchni typ{0.0f, ' ', -1};
  for (int32_t t : kandydaci) {
    const TRogiNMT tr = z.Rogi(t);
    if (nmtgeo::PunktWTrojkacieXY(x, y, tr.X1, tr.Y1, tr.X2, tr.Y2, tr.X3, tr.Y3))
      typ = z.Trojkaty[U(t)].Typ;
  }
  return typ;
}

TPunktXY PunktNaOdcinku(const TPunktXY& a, const TPunktXY& b, double d) {
  const double len = std::hypot(b.X - a.X, b.Y - a.Y);
  if (len <= 0.0) return a;
  return {a.X + (b.X - a.X) * d / len, a.Y + (b.Y - a.Y) * d / len};
}

// A whole line (ascending offsets) fitted to the list: as it is when it fits, else thinned by
// a fitting tolerance found by halving. The answer names the points kept and the tolerance.
TPrzerzedzenie Przerzedz(const std::vector<PktPrzekroju>& w) {
  std::vector<double> x(w.size()), z(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    x[i] = w[i].Odl;
    z[i] = w[i].Rze;
  }
  return PrzerzedzDoLimitu(x, z, MaxPunktowLiniiPrzekroju);
}

// The list from the points `zostaja` of the whole line.
void Wypelnij(ListaPktPrzekroju& l, const std::vector<PktPrzekroju>& w,
              const std::vector<int32_t>& zostaja) {
  for (const int32_t i : zostaja) {
    if (l.Ilosc >= MaxPunktowLiniiPrzekroju) break;
    l.P[U(l.Ilosc++)] = w[U(i)];
  }
}

// A crossing of the section with one edge of a PROJ triangle (or a model point it passes).
struct PrzeciecieTrojkata {
  double X = 0.0, Y = 0.0, Rz = 0.0, Odl = 0.0;
  bool Prawe = false;  // the section leaves the triangle here
};

}  // namespace

void ZerujListe(ListaPktPrzekroju& l) {
  for (PktPrzekroju& p : l.P) p = PktPrzekroju{0.0f, 0.0f, TTypNawierzchni{0.0f, ' ', -1}};
  l.Ilosc = 0;
  l.Jest = 0;
}

TPrzerzedzenie PrzekrojTEREN(ListaPktPrzekroju& l, double s0, const TPunktXY& a, const TPunktXY& b,
                             std::vector<PktPrzekroju>* pelny) {
  ZerujListe(l);
  if (pelny) pelny->clear();
  const std::vector<int32_t> kandydaci = TrojkatyPrzy(TEREN, a, b);
  // The whole ground first: the model at A, the ground along the section from the lines, the
  // model at B, ascending in offset (before the offsets become Singles).
  const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
  std::vector<TPunktOdcinka> p;
  double rz = 0.0;
  if (PunktNa(TEREN, kandydaci, a.X, a.Y, rz)) p.push_back({a.X, a.Y, s0, rz});
  PowierzchniaNaOdcinku(TEREN, indeksLiniiTEREN, a, b, s0, kRegulyPrzekroju, p);
  if (PunktNa(TEREN, kandydaci, b.X, b.Y, rz)) p.push_back({b.X, b.Y, s0 + dl, rz});
  std::stable_sort(p.begin(), p.end(), [](const TPunktOdcinka& x, const TPunktOdcinka& y) { return x.Odl < y.Odl; });
  std::vector<PktPrzekroju> w;
  w.reserve(p.size());
  for (const TPunktOdcinka& q : p)
    w.push_back(PktPrzekroju{static_cast<float>(q.Odl), static_cast<float>(q.Rz), TTypNawierzchni{0.0f, ' ', -1}});
  if (!w.empty() && dl > 0.001) {
    for (PktPrzekroju& q : w) {
      const TPunktXY t = PunktNaOdcinku(a, b, q.Odl - s0 + 0.01);
      q.Typ = TypWPunkcie(TEREN, kandydaci, t.X, t.Y);
    }
  }
  // More points than the list holds: the ground thinned by a fitting tolerance found by halving.
  TPrzerzedzenie t = Przerzedz(w);
  Wypelnij(l, w, t.Zostaja);
  l.Jest = l.Ilosc > 0 && dl > 0.001 ? 1 : 0;
  if (pelny) *pelny = std::move(w);
  return t;
}

TPrzerzedzenie PrzekrojPROJ(ListaPktPrzekroju& l, const TPunktXY& a, const TPunktXY& b,
                            std::vector<PktPrzekroju>* pelny) {
  const std::vector<int32_t> kandydaci = TrojkatyPrzy(WspP, a, b);
  std::vector<PrzeciecieTrojkata> rob;
  for (int32_t t : kandydaci) {
    const TRogiNMT tr = std::as_const(WspP).Rogi(t);
    // each edge from its lesser end, so that a shared edge gives both triangles the same crossing
    const TKrawedz e[3] = {Krawedz(tr.X1, tr.Y1, tr.Z1, tr.X2, tr.Y2, tr.Z2),
                           Krawedz(tr.X3, tr.Y3, tr.Z3, tr.X2, tr.Y2, tr.Z2),
                           Krawedz(tr.X3, tr.Y3, tr.Z3, tr.X1, tr.Y1, tr.Z1)};
    PrzeciecieTrojkata r[2];
    int32_t ile = 0;
    for (const TKrawedz& k : e) {
      const TPrzeciecieKrawedzi c =
          PrzeciecieKrawedzi(a, b, 0.0, {k.P1.X, k.P1.Y}, k.P1.Z, {k.P2.X, k.P2.Y}, k.P2.Z);
      if (!c.Jest) continue;
      // the first crossing found is the triangle's first record, a later one its second
      r[ile == 0 ? 0 : 1] = PrzeciecieTrojkata{c.X, c.Y, c.Rz, c.Odl, false};
      ile = std::min(ile + 1, 2);
    }
    if (ile == 0) continue;
    if (ile == 2) {
      if (r[1].Odl > r[0].Odl)
        r[1].Prawe = true;
      else
        r[0].Prawe = true;
    }
    rob.insert(rob.end(), r, r + ile);
  }
  std::stable_sort(rob.begin(), rob.end(), [](const PrzeciecieTrojkata& x,
                                              const PrzeciecieTrojkata& y) { return x.Odl < y.Odl; });
  // At a shared edge the exit from the triangle on the left comes before the entry into the
  // one on the right.
  for (size_t k = 0; k + 1 < rob.size(); ++k)
    if (!rob[k].Prawe && rob[k + 1].Prawe && std::fabs(rob[k + 1].Odl - rob[k].Odl) < 0.009)
      std::swap(rob[k], rob[k + 1]);
  // The model's points the section passes through (as the ground's: within the margin of it,
  // inside it by the margin), each once, at its own level: no crossing gives them (the crossings
  // of their edges lie at the edges' ends). Each goes among the crossings by its offset.
  {
    const geo::PowierzchniaOdcinka odc({a.X, a.Y}, {b.X, b.Y}, 0.0, kRegulyPrzekroju);
    std::vector<geo::PunktXYZ> punkty;
    for (int32_t t : kandydaci) {
      const TRogiNMT tr = std::as_const(WspP).Rogi(t);
      geo::PunktOdcinka q;
      for (const geo::PunktXYZ& r : {geo::PunktXYZ{tr.X1, tr.Y1, tr.Z1}, geo::PunktXYZ{tr.X2, tr.Y2, tr.Z2},
                                     geo::PunktXYZ{tr.X3, tr.Y3, tr.Z3}})
        if (odc.Rog(r, q)) punkty.push_back(r);
    }
    auto klucz = [](const geo::PunktXYZ& q) { return std::tie(q.X, q.Y, q.Z); };
    std::sort(punkty.begin(), punkty.end(), [&klucz](const auto& p, const auto& q) { return klucz(p) < klucz(q); });
    punkty.erase(std::unique(punkty.begin(), punkty.end()), punkty.end());
    for (const geo::PunktXYZ& r : punkty) {
      geo::PunktOdcinka q;
      odc.Rog(r, q);
      const auto gdzie = std::upper_bound(rob.begin(), rob.end(), q.Odl,
                                          [](double o, const PrzeciecieTrojkata& x) { return o < x.Odl; });
      rob.insert(gdzie, PrzeciecieTrojkata{q.X, q.Y, q.Rz, q.Odl, false});
    }
  }
  // A record within 0.009 m of the one before it in both offset and level goes (an edge two
  // triangles share gives one point; a point on an edge is its crossing already).
  {
    size_t n = 0;
    for (size_t k = 0; k < rob.size(); ++k)
      if (k == 0 || !(std::fabs(rob[k].Odl - rob[k - 1].Odl) < 0.009 && std::fabs(rob[k].Rz - rob[k - 1].Rz) < 0.009))
        rob[n++] = rob[k];
    rob.resize(n);
  }

  // The whole line: the model at A, every crossing, the model at B.
  ZerujListe(l);
  if (pelny) pelny->clear();
  std::vector<PktPrzekroju> w;
  auto dodaj = [&w](double odl, double rz) {
    w.push_back(PktPrzekroju{static_cast<float>(odl), static_cast<float>(rz), TTypNawierzchni{0.0f, ' ', -1}});
  };
  const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
  double rz = 0.0;
  if (PunktNa(WspP, kandydaci, a.X, a.Y, rz)) dodaj(0.0, rz);
  for (const PrzeciecieTrojkata& r : rob) dodaj(r.Odl, r.Rz);
  if (PunktNa(WspP, kandydaci, b.X, b.Y, rz)) dodaj(dl, rz);

  // The surface type 0.01 m beyond each point but the last: the whole line keeps it at every
  // point; a section line gives it to a point only when the next point lies further on.
  std::vector<TTypNawierzchni> zaNim(w.size(), TTypNawierzchni{0.0f, ' ', -1});
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    const TPunktXY q = PunktNaOdcinku(a, b, w[i].Odl + 0.01);
    zaNim[i] = TypWPunkcie(WspP, kandydaci, q.X, q.Y);
  }
  auto typy = [](PktPrzekroju* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (!(i + 1 < n && p[i + 1].Odl - p[i].Odl > 0.009)) p[i].Typ = TTypNawierzchni{0.0f, ' ', -1};
  };
  for (size_t i = 0; i < w.size(); ++i) w[i].Typ = zaNim[i];
  std::vector<PktPrzekroju> calosc = w;
  typy(w.data(), w.size());
  // Points on a straight stretch of one type closer than 0.5 m add nothing to the line: from
  // the end, a middle point goes when it lies within 0.009 of the line through its neighbours
  // (the right one stays the same while points before it go).
  std::vector<bool> zbedny(w.size(), false);
  if (w.size() >= 3) {
    size_t r = w.size() - 1;
    for (size_t j = w.size() - 2; j >= 1; --j) {
      const PktPrzekroju& pi = w[j - 1];
      const PktPrzekroju& pj = w[j];
      const PktPrzekroju& pk = w[r];
      bool idzie = pi.Typ.Wartosc == pj.Typ.Wartosc && pi.Typ.Litera == pj.Typ.Litera &&
                   std::fabs(pj.Odl - pi.Odl) < 0.5;
      if (idzie) {
        const double z = Funkcje.InterpolujLiniowo(pi.Odl, pi.Rze, pk.Odl, pk.Rze, pj.Odl);
        idzie = std::fabs(pj.Rze - z) < 0.009;
      }
      if (idzie)
        zbedny[j] = true;
      else
        r = j;
    }
  }
  TPrzerzedzenie t;
  for (size_t i = 0; i < w.size(); ++i)
    if (!zbedny[i]) t.Zostaja.push_back(static_cast<int32_t>(i));
  // Still more points than the list holds: the whole line thinned by a fitting tolerance
  // found by halving, as the ground is, with the types along the thinned line.
  if (static_cast<int64_t>(t.Zostaja.size()) > MaxPunktowLiniiPrzekroju) {
    t = Przerzedz(calosc);
    Wypelnij(l, calosc, t.Zostaja);
    typy(l.P.data(), U(l.Ilosc));
  } else {
    Wypelnij(l, w, t.Zostaja);
  }
  l.Jest = l.Ilosc > 1 ? 1 : 0;
  if (pelny) *pelny = std::move(calosc);
  return t;
}

// ---- the grids ---------------------------------------------------------------------------------

UzyjIndeksowPrzekrojow::UzyjIndeksowPrzekrojow() : teren_(TEREN), proj_(WspP), linieTEREN_(TEREN) {
  indeksTEREN = &teren_;
  indeksPROJ = &proj_;
  indeksLiniiTEREN = &linieTEREN_;
}

UzyjIndeksowPrzekrojow::~UzyjIndeksowPrzekrojow() {
  indeksTEREN = nullptr;
  indeksPROJ = nullptr;
  indeksLiniiTEREN = nullptr;
}

}  // namespace pelago
