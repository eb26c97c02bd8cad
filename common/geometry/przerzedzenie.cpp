#include "common/geometry/przerzedzenie.h"

#include <algorithm>
#include <cmath>

namespace geo {

namespace {

// The level at x on the line through (x1, w1) and (x2, w2); w1 where the two stand less than a
// millimetre apart.
double Interpoluj(double x1, double w1, double x2, double w2, double x) {
  if (std::fabs(x2 - x1) < 0.001) return w1;
  return w1 + (x - x1) * (w2 - w1) / (x2 - x1);
}

// One pass of the elimination over the kept indexes `q` of the line (x, z): the first point
// and the last two stay; a point that goes leaves its right neighbour unexamined, as in the
// terrain line's own pass. A point goes only when every point of the whole line between its
// neighbours lies within the point's tolerance of the line joining them, and (with kinds) when
// its kind is that of the kept point before it.
std::vector<int32_t> PrzebiegEliminacji(const std::vector<double>& x, const std::vector<double>& z,
                                        const std::vector<int32_t>& rodzaje,
                                        const std::vector<int32_t>& q, float hdop, float lmax) {
  const size_t m = q.size();
  std::vector<int32_t> w;
  w.reserve(m);
  if (m == 0) return w;
  w.push_back(q[0]);
  size_t j = 1;
  while (j + 2 < m) {
    const int32_t a = w.back(), b = q[j], c = q[j + 1];
    const size_t ua = static_cast<size_t>(a), ub = static_cast<size_t>(b), uc = static_cast<size_t>(c);
    double tol = 0.0;
    bool idzie = rodzaje.empty() || rodzaje[ub] == rodzaje[ua];
    if (idzie) idzie = PunktDoEliminacji(x[ua], z[ua], x[ub], z[ub], x[uc], z[uc], hdop, lmax, tol);
    for (size_t k = ua + 1; idzie && k < uc; ++k)
      idzie = std::fabs(Interpoluj(x[ua], z[ua], x[uc], z[uc], x[k]) - z[k]) < tol;
    if (idzie) {
      w.push_back(c);
      j += 2;
    } else {
      w.push_back(b);
      j += 1;
    }
  }
  for (; j < m; ++j) w.push_back(q[j]);
  return w;
}

}  // namespace

std::vector<int32_t> PrzerzedzZTolerancja(const std::vector<double>& x, const std::vector<double>& z,
                                          float hdop, float lmax, int32_t limit,
                                          const std::vector<int32_t>& rodzaje) {
  size_t n = std::min(x.size(), z.size());
  if (!rodzaje.empty()) n = std::min(n, rodzaje.size());
  std::vector<int32_t> q(n);
  for (size_t i = 0; i < n; ++i) q[i] = static_cast<int32_t>(i);
  while (static_cast<int64_t>(q.size()) > limit) {
    std::vector<int32_t> p = PrzebiegEliminacji(x, z, rodzaje, q, hdop, lmax);
    if (p.size() == q.size()) break;
    q = std::move(p);
  }
  return q;
}

bool PunktDoEliminacji(double x0, double z0, double x1, double z1, double x2, double z2, float hdop,
                       float lmax, double& tol) {
  tol = 0.0;
  const double g1 = x1 - x0, g2 = x2 - x1;
  if (std::fabs(g1) >= lmax && std::fabs(g2) >= lmax) return false;
  const double zs = Interpoluj(x0, z0, x2, z2, x1);
  const double g = std::min(g1, g2);
  tol = 0.6 * hdop + 0.4 * hdop * (g / lmax);
  return std::fabs(zs - z1) < tol;
}

TPrzerzedzenie PrzerzedzDoLimitu(const std::vector<double>& x, const std::vector<double>& z,
                                 int32_t limit, const std::vector<int32_t>& rodzaje) {
  TPrzerzedzenie w;
  size_t n = std::min(x.size(), z.size());
  if (!rodzaje.empty()) n = std::min(n, rodzaje.size());
  w.Zostaja.resize(n);
  for (size_t i = 0; i < n; ++i) w.Zostaja[i] = static_cast<int32_t>(i);
  if (static_cast<int64_t>(n) <= limit || limit < 3) return w;
  w.Lmax = std::max(x[n - 1] - x[0], 0.01);
  // hdop in whole millimetres by halving the range, down to one that fits where a millimetre
  // less does not (not always the least that fits: the count of points kept does not fall
  // steadily with hdop): with hdop beyond the level range / 0.6 every point may go, so the top
  // of the range always fits (but for the kinds' changes)
  double zmin = z[0], zmax = z[0];
  for (size_t i = 0; i < n; ++i) {
    zmin = std::min(zmin, z[i]);
    zmax = std::max(zmax, z[i]);
  }
  const float lmax = static_cast<float>(w.Lmax);
  auto proba = [&](int64_t mm) {
    return PrzerzedzZTolerancja(x, z, static_cast<float>(mm * 0.001), lmax, limit, rodzaje);
  };
  int64_t gora = static_cast<int64_t>(std::ceil((zmax - zmin) / 0.6 * 1000.0)) + 2;
  std::vector<int32_t> najlepsze = proba(gora);
  if (static_cast<int64_t>(najlepsze.size()) <= limit) {
    int64_t dol = 0;  // does not fit (no elimination at all)
    while (gora - dol > 1) {
      const int64_t s = dol + (gora - dol) / 2;
      std::vector<int32_t> q = proba(s);
      if (static_cast<int64_t>(q.size()) <= limit) {
        gora = s;
        najlepsze = std::move(q);
      } else {
        dol = s;
      }
    }
  }
  w.Hdop = static_cast<double>(static_cast<float>(gora * 0.001));
  w.Zostaja = std::move(najlepsze);
  return w;
}

}  // namespace geo
