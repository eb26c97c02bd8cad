#include "pelago/road/linie_przekroju.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pelago/core/funkcje.h"
#include "pelago/core/przeciecie_odcinkow.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

const TIndeksPrzekrojow* indeksTEREN = nullptr;
const TIndeksPrzekrojow* indeksPROJ = nullptr;

const TIndeksPrzekrojow* Indeks(const TZbiorNMT& z) {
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

// Inside a segment's coordinate range by more than 0.0001 m; a coordinate along which the
// segment does not extend (a vertical or horizontal segment) is not tested.
bool WZakresie(double x, double y, const TPunktXY& p, const TPunktXY& q) {
  constexpr double e = 0.0001;
  if (std::fabs(q.X - p.X) >= 0.001 &&
      !(x > std::min(p.X, q.X) + e && x < std::max(p.X, q.X) - e))
    return false;
  if (std::fabs(q.Y - p.Y) >= 0.001 &&
      !(y > std::min(p.Y, q.Y) + e && y < std::max(p.Y, q.Y) - e))
    return false;
  return true;
}

// The triangles of a set whose bounding box meets the segment's: the only ones that can hold a
// point of the section, in list order (the last containing one still wins).
std::vector<int32_t> TrojkatyPrzyOdcinku(const TZbiorNMT& z, const TPunktXY& a,
                                         const TPunktXY& b) {
  std::vector<int32_t> w;
  const double xmin = std::min(a.X, b.X) - 0.02, xmax = std::max(a.X, b.X) + 0.02;
  const double ymin = std::min(a.Y, b.Y) - 0.02, ymax = std::max(a.Y, b.Y) + 0.02;
  if (const TIndeksPrzekrojow* ind = Indeks(z)) {
    ind->Trojkaty(xmin, ymin, xmax, ymax, w);
    return w;
  }
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TRogiNMT tr = z.Rogi(t);
    if (std::max({tr.X1, tr.X2, tr.X3}) < xmin || std::min({tr.X1, tr.X2, tr.X3}) > xmax ||
        std::max({tr.Y1, tr.Y2, tr.Y3}) < ymin || std::min({tr.Y1, tr.Y2, tr.Y3}) > ymax)
      continue;
    w.push_back(t);
  }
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
// the least tolerance that fits. The answer names the points kept and the tolerance.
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

// A crossing of the section with one edge of a PROJ triangle.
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

TPrzeciecieKrawedzi PrzeciecieKrawedzi(const TPunktXY& a, const TPunktXY& b, double s0,
                                       const TPunktXY& p1, double z1, const TPunktXY& p2,
                                       double z2) {
  TPrzeciecieKrawedzi w;
  // A segment within 0.001 of north-south is taken along its own line (not at its first end's
  // easting); a crossing at an end of either lies on that end and does not count.
  double x = 0.0, y = 0.0;
  if (std::fabs(b.X - a.X) < 0.001 || std::fabs(p2.X - p1.X) < 0.001) {
    if (!PrzeciecieProstychWzdluz(a.X, a.Y, b.X, b.Y, p1.X, p1.Y, p2.X, p2.Y, 0.001, x, y))
      return w;
  } else {
    const double k1 = (b.Y - a.Y) / (b.X - a.X);
    const double k2 = (p2.Y - p1.Y) / (p2.X - p1.X);
    if (std::fabs(k1 - k2) < 1e-12) return w;
    x = (p1.Y - a.Y + k1 * a.X - k2 * p1.X) / (k1 - k2);
    y = a.Y + k1 * (x - a.X);
  }
  if (!WZakresie(x, y, a, b) || !WZakresie(x, y, p1, p2)) return w;
  w.Jest = true;
  w.X = x;
  w.Y = y;
  w.Odl = s0 + std::hypot(x - a.X, y - a.Y);
  const double d12 = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
  if (std::fabs((z2 - z1) * d12) < 0.001)
    w.Rz = z1;
  else
    w.Rz = z1 + (z2 - z1) * std::hypot(x - p1.X, y - p1.Y) / d12;
  return w;
}

TPrzerzedzenie PrzekrojTEREN(ListaPktPrzekroju& l, double s0, const TPunktXY& a, const TPunktXY& b,
                             std::vector<PktPrzekroju>* pelny) {
  ZerujListe(l);
  if (pelny) pelny->clear();
  const std::vector<int32_t> kandydaci = TrojkatyPrzyOdcinku(TEREN, a, b);
  // The whole ground first: the model at A, every crossing, the model at B.
  std::vector<PktPrzekroju> w;
  auto dodaj = [&w](double odl, double rz) {
    w.push_back(PktPrzekroju{static_cast<float>(odl), static_cast<float>(rz), TTypNawierzchni{0.0f, ' ', -1}});
  };
  double rz = 0.0;
  if (PunktNa(TEREN, kandydaci, a.X, a.Y, rz)) dodaj(s0, rz);
  std::vector<int32_t> linie;
  if (indeksTEREN) {
    indeksTEREN->Linie(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                       std::max(a.Y, b.Y), linie);
  } else {
    linie.resize(U(TEREN.IloscLinii));
    for (int32_t i = 0; i < TEREN.IloscLinii; ++i) linie[U(i)] = i;
  }
  for (int32_t i : linie) {
    const TKonceNMT k = std::as_const(TEREN).Konce(i);
    const TPrzeciecieKrawedzi c =
        PrzeciecieKrawedzi(a, b, s0, {k.XA, k.YA}, k.ZA, {k.XB, k.YB}, k.ZB);
    if (c.Jest) dodaj(c.Odl, c.Rz);
  }
  const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
  if (PunktNa(TEREN, kandydaci, b.X, b.Y, rz)) dodaj(s0 + dl, rz);
  std::stable_sort(w.begin(), w.end(),
                   [](const PktPrzekroju& p, const PktPrzekroju& q) { return p.Odl < q.Odl; });
  if (!w.empty() && dl > 0.001) {
    for (PktPrzekroju& p : w) {
      const TPunktXY q = PunktNaOdcinku(a, b, p.Odl - s0 + 0.01);
      p.Typ = TypWPunkcie(TEREN, kandydaci, q.X, q.Y);
    }
  }
  // More points than the list holds: the ground thinned by the least tolerance that fits.
  TPrzerzedzenie t = Przerzedz(w);
  Wypelnij(l, w, t.Zostaja);
  l.Jest = l.Ilosc > 0 && dl > 0.001 ? 1 : 0;
  if (pelny) *pelny = std::move(w);
  return t;
}

TPrzerzedzenie PrzekrojPROJ(ListaPktPrzekroju& l, const TPunktXY& a, const TPunktXY& b,
                            std::vector<PktPrzekroju>* pelny) {
  const std::vector<int32_t> kandydaci = TrojkatyPrzyOdcinku(WspP, a, b);
  std::vector<PrzeciecieTrojkata> rob;
  for (int32_t t : kandydaci) {
    const TRogiNMT tr = std::as_const(WspP).Rogi(t);
    const TPunktXY p1{tr.X1, tr.Y1}, p2{tr.X2, tr.Y2}, p3{tr.X3, tr.Y3};
    const TPrzeciecieKrawedzi k[3] = {PrzeciecieKrawedzi(a, b, 0.0, p1, tr.Z1, p2, tr.Z2),
                                      PrzeciecieKrawedzi(a, b, 0.0, p3, tr.Z3, p2, tr.Z2),
                                      PrzeciecieKrawedzi(a, b, 0.0, p3, tr.Z3, p1, tr.Z1)};
    const TPrzeciecieKrawedzi* pierwsze = nullptr;
    const TPrzeciecieKrawedzi* drugie = nullptr;
    for (const TPrzeciecieKrawedzi& c : k) {
      if (!c.Jest) continue;
      if (pierwsze == nullptr)
        pierwsze = &c;
      else
        drugie = &c;
    }
    if (pierwsze == nullptr) continue;
    PrzeciecieTrojkata r1{pierwsze->X, pierwsze->Y, pierwsze->Rz, pierwsze->Odl, false};
    if (drugie == nullptr) {
      rob.push_back(r1);
      continue;
    }
    PrzeciecieTrojkata r2{drugie->X, drugie->Y, drugie->Rz, drugie->Odl, false};
    if (r2.Odl > r1.Odl)
      r2.Prawe = true;
    else
      r1.Prawe = true;
    rob.push_back(r1);
    rob.push_back(r2);
  }
  std::stable_sort(rob.begin(), rob.end(), [](const PrzeciecieTrojkata& x,
                                              const PrzeciecieTrojkata& y) { return x.Odl < y.Odl; });
  // At a shared edge the exit from the triangle on the left comes before the entry into the
  // one on the right.
  for (size_t k = 0; k + 1 < rob.size(); ++k)
    if (!rob[k].Prawe && rob[k + 1].Prawe && std::fabs(rob[k + 1].Odl - rob[k].Odl) < 0.009)
      std::swap(rob[k], rob[k + 1]);
  for (size_t k = rob.size(); k-- > 1;)
    if (std::fabs(rob[k].Odl - rob[k - 1].Odl) < 0.009 &&
        std::fabs(rob[k].Rz - rob[k - 1].Rz) < 0.009)
      rob.erase(rob.begin() + static_cast<std::ptrdiff_t>(k));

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

  // Each point but the last takes the type of the triangle 0.01 m beyond it when the next
  // point lies further on.
  auto typy = [&](PktPrzekroju* p, size_t n) {
    for (size_t i = 0; i + 1 < n; ++i) {
      if (!(p[i + 1].Odl - p[i].Odl > 0.009)) continue;
      const TPunktXY q = PunktNaOdcinku(a, b, p[i].Odl + 0.01);
      p[i].Typ = TypWPunkcie(WspP, kandydaci, q.X, q.Y);
    }
  };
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
  // Still more points than the list holds: the whole line thinned by the least tolerance that
  // fits, as the ground is, and the types taken again along the thinned line.
  if (static_cast<int64_t>(t.Zostaja.size()) > MaxPunktowLiniiPrzekroju) {
    t = Przerzedz(w);
    Wypelnij(l, w, t.Zostaja);
    for (int32_t i = 0; i < l.Ilosc; ++i) l.P[U(i)].Typ = TTypNawierzchni{0.0f, ' ', -1};
    typy(l.P.data(), U(l.Ilosc));
  } else {
    Wypelnij(l, w, t.Zostaja);
  }
  l.Jest = l.Ilosc > 1 ? 1 : 0;
  if (pelny) *pelny = std::move(w);
  return t;
}

// ---- the grid index ------------------------------------------------------------------------

void TIndeksPrzekrojow::Zbuduj(Siatka& s, const std::vector<std::array<double, 4>>& ramki) {
  if (ramki.empty()) return;
  double x0 = ramki[0][0], y0 = ramki[0][1], x1 = ramki[0][2], y1 = ramki[0][3];
  for (const auto& r : ramki) {
    x0 = std::min(x0, r[0]);
    y0 = std::min(y0, r[1]);
    x1 = std::max(x1, r[2]);
    y1 = std::max(y1, r[3]);
  }
  const double pole = std::max((x1 - x0) * (y1 - y0), 1e-6);
  s.bok = std::max(std::sqrt(pole / static_cast<double>(ramki.size())) * 2.0, 0.01);
  s.x0 = x0;
  s.y0 = y0;
  s.nx = static_cast<int32_t>(std::min((x1 - x0) / s.bok + 1, 4096.0));
  s.ny = static_cast<int32_t>(std::min((y1 - y0) / s.bok + 1, 4096.0));
  s.bok = std::max((x1 - x0) / s.nx, (y1 - y0) / s.ny) + 1e-9;
  s.komorki.assign(static_cast<size_t>(s.nx) * static_cast<size_t>(s.ny), {});
  for (size_t i = 0; i < ramki.size(); ++i) {
    const auto& r = ramki[i];
    const int32_t i0 = std::clamp(static_cast<int32_t>((r[0] - s.x0) / s.bok), 0, s.nx - 1);
    const int32_t i1 = std::clamp(static_cast<int32_t>((r[2] - s.x0) / s.bok), 0, s.nx - 1);
    const int32_t j0 = std::clamp(static_cast<int32_t>((r[1] - s.y0) / s.bok), 0, s.ny - 1);
    const int32_t j1 = std::clamp(static_cast<int32_t>((r[3] - s.y0) / s.bok), 0, s.ny - 1);
    for (int32_t j = j0; j <= j1; ++j)
      for (int32_t k = i0; k <= i1; ++k)
        s.komorki[static_cast<size_t>(j) * U(s.nx) + U(k)].push_back(static_cast<int32_t>(i));
  }
  s.znacznik.assign(ramki.size(), 0);
}

void TIndeksPrzekrojow::Szukaj(const Siatka& s, double xmin, double ymin, double xmax,
                               double ymax, std::vector<int32_t>& w) {
  w.clear();
  if (s.komorki.empty()) return;
  if (++s.biezacy == 0) {
    std::fill(s.znacznik.begin(), s.znacznik.end(), 0);
    s.biezacy = 1;
  }
  const int32_t i0 = std::clamp(static_cast<int32_t>(std::floor((xmin - s.x0) / s.bok)), 0, s.nx - 1);
  const int32_t i1 = std::clamp(static_cast<int32_t>(std::floor((xmax - s.x0) / s.bok)), 0, s.nx - 1);
  const int32_t j0 = std::clamp(static_cast<int32_t>(std::floor((ymin - s.y0) / s.bok)), 0, s.ny - 1);
  const int32_t j1 = std::clamp(static_cast<int32_t>(std::floor((ymax - s.y0) / s.bok)), 0, s.ny - 1);
  for (int32_t j = j0; j <= j1; ++j)
    for (int32_t k = i0; k <= i1; ++k)
      for (int32_t t : s.komorki[static_cast<size_t>(j) * U(s.nx) + U(k)])
        if (s.znacznik[U(t)] != s.biezacy) {
          s.znacznik[U(t)] = s.biezacy;
          w.push_back(t);
        }
  std::sort(w.begin(), w.end());
}

TIndeksPrzekrojow::TIndeksPrzekrojow(const TZbiorNMT& z) {
  std::vector<std::array<double, 4>> r;
  r.reserve(U(z.IloscTrojkatow));
  for (int32_t t = 0; t < z.IloscTrojkatow; ++t) {
    const TRogiNMT tr = z.Rogi(t);
    r.push_back({std::min({tr.X1, tr.X2, tr.X3}) - 0.02, std::min({tr.Y1, tr.Y2, tr.Y3}) - 0.02,
                 std::max({tr.X1, tr.X2, tr.X3}) + 0.02, std::max({tr.Y1, tr.Y2, tr.Y3}) + 0.02});
  }
  Zbuduj(trojkaty_, r);
  r.clear();
  for (int32_t i = 0; i < z.IloscLinii; ++i) {
    const TKonceNMT l = z.Konce(i);
    r.push_back({std::min(l.XA, l.XB) - 0.01, std::min(l.YA, l.YB) - 0.01,
                 std::max(l.XA, l.XB) + 0.01, std::max(l.YA, l.YB) + 0.01});
  }
  Zbuduj(linie_, r);
}

void TIndeksPrzekrojow::Trojkaty(double xmin, double ymin, double xmax, double ymax,
                                 std::vector<int32_t>& w) const {
  Szukaj(trojkaty_, xmin, ymin, xmax, ymax, w);
}

void TIndeksPrzekrojow::Linie(double xmin, double ymin, double xmax, double ymax,
                              std::vector<int32_t>& w) const {
  Szukaj(linie_, xmin, ymin, xmax, ymax, w);
}

UzyjIndeksowPrzekrojow::UzyjIndeksowPrzekrojow() : teren_(TEREN), proj_(WspP) {
  indeksTEREN = &teren_;
  indeksPROJ = &proj_;
}

UzyjIndeksowPrzekrojow::~UzyjIndeksowPrzekrojow() {
  indeksTEREN = nullptr;
  indeksPROJ = nullptr;
}

}  // namespace pelago
