#include "tarvo2/route/indeks_elementow.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/alignment/klotoida.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2::indeks_planu {

namespace {

struct Ramka {
  double x1 = std::numeric_limits<double>::infinity(), y1 = x1;
  double x2 = -std::numeric_limits<double>::infinity(), y2 = x2;
  void Dodaj(const TPunktXY& p) {
    x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  }
  bool Skonczona() const {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
  }
};

// An element: kind (0 straight, 1 curve), number, its box.
struct Element {
  int rodzaj;
  int32_t nr;
  Ramka r;
};

struct Siatka {
  double x0 = 0, y0 = 0, bok = 1;
  int64_t nx = 0, ny = 0;
  std::vector<uint32_t> poczatki;
  std::vector<int32_t> wpisy;
};

// What shows a vertex changed without a new computation of the route: its place, its clothoids'
// outer ends, the chainage of its end and its radius (bit for bit).
struct OdciskZalomu {
  TPunktXY v, pk1, kk2;
  float pik = 0.0f, R = 0.0f;
};

OdciskZalomu Odcisk(const TZalomTrasy& t) { return {{t.x, t.y}, t.PunktPK1, t.PunktKK2, t.PikKK2, t.R}; }

bool TenSam(const TZalomTrasy& t, const OdciskZalomu& o) {
  auto d = [](double a, double b) { return std::bit_cast<uint64_t>(a) ^ std::bit_cast<uint64_t>(b); };
  auto f = [](float a, float b) { return std::bit_cast<uint32_t>(a) ^ std::bit_cast<uint32_t>(b); };
  return (d(t.x, o.v.x) | d(t.y, o.v.y) | d(t.PunktPK1.x, o.pk1.x) | d(t.PunktPK1.y, o.pk1.y) |
          d(t.PunktKK2.x, o.kk2.x) | d(t.PunktKK2.y, o.kk2.y) | f(t.PikKK2, o.pik) | f(t.R, o.R)) == 0;
}

struct Indeks {
  // What the index was built from.
  const TZalomTrasy* dane = nullptr;
  size_t n = 0;
  OdciskZalomu odcisk[3];  // of the first, middle and last vertex
  uint64_t wersja = 0;
  bool zbudowana = false;
  Siatka blisko, daleko;
  std::vector<KlotoidaPiku> klotoidy;  // 2 per vertex: clothoid 1, clothoid 2
  std::vector<ElementyWierzcholka> wierzcholki;
  std::vector<LukPiku> luki;
  IndeksPiku widok;  // the above as the pick reads it
};

Indeks& Biezacy() {
  static Indeks s;
  return s;
}

// Whether the index was built from the route as it is (a cheap test, for a table changed
// without a new computation: the first, middle and last vertex).
bool Aktualny(const Indeks& ix) {
  const auto& z = ZalomyTrasy;
  const size_t n = z.size();
  if (!ix.zbudowana || ix.dane != z.data() || ix.n != n || ix.wersja != WersjaObliczeniaTrasy())
    return false;
  if (n == 0) return true;
  return TenSam(z[0], ix.odcisk[0]) && TenSam(z[n / 2], ix.odcisk[1]) && TenSam(z[n - 1], ix.odcisk[2]);
}

KlotoidaPiku PrzygotujKlotoide(const TPunktXY& p0, double az, double R, double A, bool odwr) {
  KlotoidaPiku k;
  if (!std::isfinite(p0.x) || !std::isfinite(p0.y) || !std::isfinite(az) || !std::isfinite(R) ||
      !std::isfinite(A))
    return k;
  k.jest = true;
  k.odwr = odwr;
  k.x0 = p0.x;
  k.y0 = p0.y;
  k.cosAz = std::cos(az);
  k.sinAz = std::sin(az);
  k.A = A;
  k.L = (R != 0.0 && A != 0.0) ? A * A / R : 0.0;
  if (!std::isfinite(k.L) || k.L < 0.0) k.L = 0.0;
  double u = 0.0, v = 0.0;
  for (int i = 0; i <= kProbkiKlotoidy; ++i) {
    const double s = k.L * i / kProbkiKlotoidy;
    tras::PunktWlasnyKlotoidy(A, s, u, v);
    const double th = s * s / (2.0 * A * A);
    k.lx[i] = static_cast<float>(u);
    k.ly[i] = static_cast<float>(v);
    k.lc[i] = static_cast<float>(std::cos(th));
    k.ls[i] = static_cast<float>(std::sin(th));
  }
  k.xL = u, k.yL = v;
  const double thL = k.L * k.L / (2.0 * (A * A));
  k.cosL = std::cos(thL);
  k.sinL = std::sin(thL);
  // The curvature is at most L / A^2 and a point at D from an end is at most D + L from any
  // point of the clothoid: (L / A^2) (D + L) < 3/4 for D below this.
  if (k.L > 0.0) {
    const double zasieg = 0.75 * (A * A) / k.L - k.L;
    if (zasieg > 0.0 && std::isfinite(zasieg)) k.zasieg2 = zasieg * zasieg;
  }
  if (odwr) v = -v;
  k.a = p0;
  k.b = {p0.x + u * k.cosAz - v * k.sinAz, p0.y + u * k.sinAz + v * k.cosAz};
  const double c = 0.5 * std::sqrt(u * u + v * v), polowa = 0.5 * k.L;
  k.polosMala = polowa > c ? std::sqrt(polowa * polowa - c * c) : 0.0;
  return k;
}

void ZbudujSiatke(Siatka& s, std::vector<Element> el, double margines, double najmniejszyBok) {
  Ramka calosc;
  for (Element& e : el) {
    e.r.x1 -= margines, e.r.y1 -= margines, e.r.x2 += margines, e.r.y2 += margines;
    if (e.r.Skonczona()) {
      calosc.Dodaj({e.r.x1, e.r.y1});
      calosc.Dodaj({e.r.x2, e.r.y2});
    }
  }
  s.nx = s.ny = 0;
  if (calosc.Skonczona()) {
    // Cells of about the size that gives a few cells per element, not below the given size; one
    // cell when an element has no finite box (it goes in every cell).
    const double w = calosc.x2 - calosc.x1, h = calosc.y2 - calosc.y1;
    s.bok = std::max(najmniejszyBok, std::sqrt(w * h / static_cast<double>(4 * el.size() + 1)));
    while ((w / s.bok + 1.0) * (h / s.bok + 1.0) > 4.0e6) s.bok *= 2.0;
    if (std::any_of(el.begin(), el.end(), [](const Element& e) { return !e.r.Skonczona(); }))
      s.bok = std::max(s.bok, 2.0 * std::max(w, h) + 1.0);
    s.x0 = calosc.x1;
    s.y0 = calosc.y1;
    s.nx = static_cast<int64_t>(w / s.bok) + 1;
    s.ny = static_cast<int64_t>(h / s.bok) + 1;
  }
  const size_t komorek = static_cast<size_t>(s.nx * s.ny) + 1;  // and the one outside
  // Calls f(list) for the list (2 cell + kind) of every cell the element goes in.
  auto komorki = [&](const Element& e, auto&& f) {
    const size_t rodzaj = e.rodzaj == 0 ? 0 : 1;
    if (!e.r.Skonczona()) {
      for (size_t c = 0; c < komorek; ++c) f(2 * c + rodzaj);
      return;
    }
    const int64_t i1 = std::clamp<int64_t>(static_cast<int64_t>((e.r.x1 - s.x0) / s.bok), 0, s.nx - 1);
    const int64_t i2 = std::clamp<int64_t>(static_cast<int64_t>((e.r.x2 - s.x0) / s.bok), 0, s.nx - 1);
    const int64_t j1 = std::clamp<int64_t>(static_cast<int64_t>((e.r.y1 - s.y0) / s.bok), 0, s.ny - 1);
    const int64_t j2 = std::clamp<int64_t>(static_cast<int64_t>((e.r.y2 - s.y0) / s.bok), 0, s.ny - 1);
    for (int64_t j = j1; j <= j2; ++j)
      for (int64_t i = i1; i <= i2; ++i) f(2 * static_cast<size_t>(j * s.nx + i) + rodzaj);
  };
  // Two passes: count per list, then fill; elements go in their order (straights, then curves,
  // each by number), so every list is ordered.
  std::vector<uint32_t> ile(2 * komorek + 1, 0);
  for (const Element& e : el) komorki(e, [&](size_t k) { ++ile[k + 1]; });
  for (size_t k = 1; k < ile.size(); ++k) ile[k] += ile[k - 1];
  s.poczatki = ile;
  s.wpisy.assign(ile.back(), 0);
  for (const Element& e : el) komorki(e, [&](size_t k) { s.wpisy[ile[k]++] = e.nr; });
}

void Zbuduj(Indeks& s) {
  const auto& zt = ZalomyTrasy;
  const size_t n = zt.size();
  s.klotoidy.assign(2 * n, KlotoidaPiku{});
  for (size_t i = 1; i + 1 < n; ++i) {
    const TZalomTrasy& z = zt[i];
    if (!z.JestKlotoida) continue;
    s.klotoidy[2 * i] = PrzygotujKlotoide(z.PunktPK1, z.KierunekPK1, z.Klotoida1.R, z.Klotoida1.A,
                                          z.Klotoida1Odwr != 0);
    s.klotoidy[2 * i + 1] = PrzygotujKlotoide(z.PunktKK2, z.KierunekKK2, z.Klotoida2.R,
                                              z.Klotoida2.A, z.Klotoida2Odwr != 0);
  }
  s.wierzcholki.assign(n, ElementyWierzcholka{});
  for (size_t i = 0; i < n; ++i) {
    const TZalomTrasy& z = zt[i];
    ElementyWierzcholka& w = s.wierzcholki[i];
    if (i > 0) {
      const TZalomTrasy& a = zt[i - 1];
      w.p1 = a.JestKlotoida ? a.PunktKK2 : (a.JestLuk ? a.PunktKLK : TPunktXY{a.x, a.y});
      w.p2 = z.JestKlotoida ? z.PunktPK1 : (z.JestLuk ? z.PunktPLK : TPunktXY{z.x, z.y});
    }
    w.luk = z.JestLuk;
    w.sx = z.Srodek.x, w.sy = z.Srodek.y, w.R = z.R;
    if (!z.JestKlotoida) continue;
    for (int k = 0; k < 2; ++k) {
      const KlotoidaPiku& kl = s.klotoidy[2 * i + static_cast<size_t>(k)];
      w.klotoida[k] = kl.jest;
      const double dx = kl.b.x - kl.a.x, dy = kl.b.y - kl.a.y;
      w.granice[k] = {kl.a.x, kl.a.y, dx, dy, dx * dx + dy * dy, kl.polosMala,
                      0.5 * (kl.a.x + kl.b.x), 0.5 * (kl.a.y + kl.b.y), 0.5 * kl.L + 1e-6};
    }
  }
  s.luki.assign(n, LukPiku{});
  for (size_t i = 1; i + 1 < n; ++i) {
    const TZalomTrasy& a = zt[i - 1];
    const TZalomTrasy& z = zt[i];
    const TZalomTrasy& b = zt[i + 1];
    LukPiku& l = s.luki[i];
    l.xmin = static_cast<float>(std::min(a.x, std::min(z.x, b.x)) - kZasieg);
    l.xmax = static_cast<float>(std::max(a.x, std::max(z.x, b.x)) + kZasieg);
    l.ymin = static_cast<float>(std::min(a.y, std::min(z.y, b.y)) - kZasieg);
    l.ymax = static_cast<float>(std::max(a.y, std::max(z.y, b.y)) + kZasieg);
    l.cx = z.Srodek.x, l.cy = z.Srodek.y;
    l.sx = z.PunktPLK.x - l.cx, l.sy = z.PunktPLK.y - l.cy;
    l.ex = z.PunktKLK.x - l.cx, l.ey = z.PunktKLK.y - l.cy;
    const double mx = z.PunktSLK.x - l.cx, my = z.PunktSLK.y - l.cy;
    l.ls = std::sqrt(l.sx * l.sx + l.sy * l.sy), l.le = std::sqrt(l.ex * l.ex + l.ey * l.ey);
    const double ob = l.sx * my - l.sy * mx;  // the sweep's turning sense, from its middle point
    l.o = ob > 0.0 ? 1.0 : -1.0;
    l.ostra = l.ls > 1e-6 && l.le > 1e-6 && std::fabs(ob) > kMarginesLuku * l.ls * std::sqrt(mx * mx + my * my) &&
              l.o * (l.sx * l.ey - l.sy * l.ex) > kMarginesLuku * l.ls * l.le;  // under half a turn
    l.prawy = z.ZakretWPrawo != 0;
    l.R = z.R;
    l.katPoczatku = z.KatPoczatku;
    l.zakres = ZakresLuku(z.KatPoczatku, z.KatKonca);
  }
  std::vector<Element> el;
  el.reserve(2 * n);
  for (size_t i = 1; i < n; ++i) {
    const TZalomTrasy& a = zt[i - 1];
    const TZalomTrasy& b = zt[i];
    Ramka r;
    r.Dodaj(a.JestKlotoida ? a.PunktKK2 : (a.JestLuk ? a.PunktKLK : TPunktXY{a.x, a.y}));
    r.Dodaj(b.JestKlotoida ? b.PunktPK1 : (b.JestLuk ? b.PunktPLK : TPunktXY{b.x, b.y}));
    el.push_back({0, static_cast<int32_t>(i), r});
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    const TZalomTrasy& z = zt[i];
    if (!z.JestLuk && !z.JestKlotoida) continue;
    // A curve turning less than half a turn lies in the triangle of its ends and the vertex;
    // a clothoid lies within its ellipse (its chord widened by the half minor axis).
    Ramka r;
    for (const TPunktXY& p : {z.PunktPK1, z.PunktKK1, z.PunktPLK, z.PunktSLK, z.PunktKLK,
                              z.PunktPK2, z.PunktKK2, TPunktXY{z.x, z.y}})
      r.Dodaj(p);
    for (int k = 0; k < 2; ++k) {
      const KlotoidaPiku& kl = s.klotoidy[2 * i + k];
      if (!kl.jest) continue;
      const double m = kl.polosMala;
      r.Dodaj({std::min(kl.a.x, kl.b.x) - m, std::min(kl.a.y, kl.b.y) - m});
      r.Dodaj({std::max(kl.a.x, kl.b.x) + m, std::max(kl.a.y, kl.b.y) + m});
    }
    el.push_back({1, static_cast<int32_t>(i), r});
  }
  ZbudujSiatke(s.blisko, el, kBlisko, 2.0 * kBlisko);
  ZbudujSiatke(s.daleko, std::move(el), kZasieg, 50.0);
}

}  // namespace

const IndeksPiku& Aktualny() {
  Indeks& ix = Biezacy();
  if (!Aktualny(ix)) {
    Zbuduj(ix);
    ix.dane = ZalomyTrasy.data();
    ix.n = ZalomyTrasy.size();
    ix.wersja = WersjaObliczeniaTrasy();
    if (const size_t n = ZalomyTrasy.size(); n > 0) {
      ix.odcisk[0] = Odcisk(ZalomyTrasy[0]);
      ix.odcisk[1] = Odcisk(ZalomyTrasy[n / 2]);
      ix.odcisk[2] = Odcisk(ZalomyTrasy[n - 1]);
    }
    ix.zbudowana = true;
    auto siatka = [](const Siatka& s) {
      return SiatkaPiku{s.x0, s.y0, s.bok, s.nx, s.ny, s.poczatki.data(), s.wpisy.data()};
    };
    ix.widok = {ix.wierzcholki.data(), ix.wierzcholki.size(), ix.luki.data(), ix.klotoidy.data(),
                siatka(ix.blisko), siatka(ix.daleko)};
  }
  return ix.widok;
}

const KlotoidaPiku& Klotoida(int32_t i, int ktora) {
  static const KlotoidaPiku brak;
  const Indeks& s = Biezacy();
  const size_t k = 2 * static_cast<size_t>(i) + (ktora == 2 ? 1 : 0);
  return (i >= 0 && k < s.klotoidy.size()) ? s.klotoidy[k] : brak;
}

namespace {

// The first of the prepared points of the clothoid nearest to (u, v) in its own frame, by the
// squares of the distances in single precision; 0 when they are not numbers.
int NajblizszyPrzygotowany(const KlotoidaPiku& k, float u, float v) {
  static_assert(kProbkiKlotoidy == 16);
#if defined(__SSE2__)
  // Four points at a time; the least of all, then the first point at it.
  const __m128 pu = _mm_set1_ps(u), pv = _mm_set1_ps(v);
  __m128 d[4];
  for (int g = 0; g < 4; ++g) {
    const __m128 ex = _mm_sub_ps(pu, _mm_loadu_ps(k.lx + 4 * g));
    const __m128 ey = _mm_sub_ps(pv, _mm_loadu_ps(k.ly + 4 * g));
    d[g] = _mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ey, ey));
  }
  const float ex = u - k.lx[16], ey = v - k.ly[16];
  const float d16 = ex * ex + ey * ey;
  __m128 m = _mm_min_ps(_mm_min_ps(d[0], d[1]), _mm_min_ps(d[2], d[3]));
  m = _mm_min_ps(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(1, 0, 3, 2)));
  m = _mm_min_ps(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 3, 0, 1)));
  const float najmniejsza = std::min(_mm_cvtss_f32(m), d16);
  const __m128 mm = _mm_set1_ps(najmniejsza);
  const unsigned maska = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(d[0], mm))) |
                         static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(d[1], mm))) << 4 |
                         static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(d[2], mm))) << 8 |
                         static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(d[3], mm))) << 12;
  if (maska != 0) return std::countr_zero(maska);
  return d16 == najmniejsza ? 16 : 0;
#else
  float d2[kProbkiKlotoidy + 1];
  for (int i = 0; i <= kProbkiKlotoidy; ++i) {
    const float ex = u - k.lx[i], ey = v - k.ly[i];
    d2[i] = ex * ex + ey * ey;
  }
  int j = 0;
  for (int i = 1; i <= kProbkiKlotoidy; ++i) j = d2[i] < d2[j] ? i : j;
  return j;
#endif
}

}  // namespace

TPunktNaKlotoidzie NajblizszyNaKlotoidzie(const KlotoidaPiku& k, double x, double y) {
  TPunktNaKlotoidzie w;
  w.Rodzaj = k.odwr ? 'L' : 'K';
  w.L = k.L;
  // The point in the clothoid's own frame, mirrored for a clothoid bending right.
  const double dx = x - k.x0, dy = y - k.y0;
  const double u = dx * k.cosAz + dy * k.sinAz;
  const double v = k.odwr ? dx * k.sinAz - dy * k.cosAz : -dx * k.sinAz + dy * k.cosAz;
  if (!(k.L > 0.0) || k.A == 0.0) {
    w.x = k.x0;
    w.y = k.y0;
    w.Odleglosc = std::sqrt(dx * dx + dy * dy);
    return w;
  }
  const double A2 = k.A * k.A;
  // The foot at length s in the clothoid's own frame (px, py); `poza` is where the last step of
  // the search went, beyond an end when the foot lies beyond it.
  auto stopa = [&](double s, double px, double py, double poza) {
    const double pv = k.odwr ? -py : py;
    w.x = k.x0 + px * k.cosAz - pv * k.sinAz;
    w.y = k.y0 + px * k.sinAz + pv * k.cosAz;
    const double ex = x - w.x, ey = y - w.y;
    w.Odleglosc = std::sqrt(ex * ex + ey * ey);
    w.Dlugosc = (poza < -1e-6 || poza > k.L + 1e-6) ? poza : s;
    w.Dlugosc2 = w.Dlugosc;
    return w;
  };
  // 0. A point near an end whose foot lies beyond it: the curvature times the point's distance
  // stays below 3/4 along the whole clothoid, so the distance's derivative along it,
  // -(P - C(s)) . T(s), only grows; the point lies behind the start (the derivative is above 0
  // there) or, at the end, the search's step from the end goes past it. The search would end
  // at that end with the same step.
  if (u < -1e-6 && dx * dx + dy * dy < k.zasieg2) return stopa(0.0, 0.0, 0.0, u);
  if (const double ex = u - k.xL, ey = v - k.yL; ex * ex + ey * ey < k.zasieg2) {
    const double g = ex * k.cosL + ey * k.sinL, wn = ey * k.cosL - ex * k.sinL;
    const double mian = 1.0 - (k.L / A2) * wn;
    const double poza = k.L + (mian > 0.25 ? g / mian : g);
    if (poza > k.L + 1e-6) return stopa(k.L, k.xL, k.yL, poza);
  }
  // 1. the nearest prepared point (the squares of the distances in single precision, side by
  // side, then the least of them: the first of equal ones)
  const double h = k.L / kProbkiKlotoidy;
  const int j = NajblizszyPrzygotowany(k, static_cast<float>(u), static_cast<float>(v));
  // 2. Newton's method on g(s) = (P - C(s)) . T(s), g'(s) = -1 + kappa(s) w(s), w = (P - C(s)) . N(s),
  // kept within the clothoid; near the centre of curvature a plain step along the tangent. The
  // first step is taken from the prepared point, whose place and direction are known. The step's
  // error is about |g''| / (2 |g'|) times the square of the last step, g'' = w / A^2 - kappa^2 g:
  // once that bound, doubled, is below 1e-8 m the step is the last, and the point at the new
  // length is taken from the last one by its tangent and curvature (the curve leaves that parabola
  // by about step^3 / A^2, under 1e-12 m here).
  auto krok = [&](double s0, double px0, double py0, double ct, double st, double& mian, double& w, double& g) {
    const double ex = u - px0, ey = v - py0;
    g = ex * ct + ey * st;
    w = ey * ct - ex * st;
    mian = 1.0 - (s0 / A2) * w;
    return s0 + (mian > 0.25 ? g / mian : g);
  };
  double mian = 0.0, wn = 0.0, g = 0.0;
  double s = j * h;
  double poza = krok(s, k.lx[j], k.ly[j], k.lc[j], k.ls[j], mian, wn, g);
  // (the prepared point is in single precision: the clothoid's own point is taken at least once)
  s = std::min(std::max(poza, 0.0), k.L);
  double px = 0.0, py = 0.0;
  bool policzony = false;
  for (int i = 0; i < 20 && !policzony; ++i) {
    tras::PunktWlasnyKlotoidy(k.A, s, px, py);
    const double th = s * s / (2.0 * A2);
    const double ct = std::cos(th), st = std::sin(th);
    poza = krok(s, px, py, ct, st, mian, wn, g);
    const double nowa = std::min(std::max(poza, 0.0), k.L);
    policzony = true;
    const double d = nowa - s;
    if (std::fabs(d) < 1e-9) break;
    const double kappa = s / A2;
    if (nowa == poza && mian > 0.25 && std::fabs(d) < 0.01 &&
        (std::fabs(wn) / A2 + kappa * kappa * std::fabs(g)) / mian * d * d < 1e-8) {
      px += d * ct - 0.5 * kappa * d * d * st;
      py += d * st + 0.5 * kappa * d * d * ct;
      s = nowa;
      break;
    }
    policzony = false;
    s = nowa;
  }
  if (!policzony) tras::PunktWlasnyKlotoidy(k.A, s, px, py);
  return stopa(s, px, py, poza);
}

}  // namespace tarvo2::indeks_planu
