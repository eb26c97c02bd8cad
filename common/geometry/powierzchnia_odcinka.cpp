#include "common/geometry/powierzchnia_odcinka.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace geo {

namespace {

bool Mniejszy(const PunktXYZ& p, const PunktXYZ& q) { return std::tie(p.X, p.Y, p.Z) < std::tie(q.X, q.Y, q.Z); }

auto Klucz(const Krawedz& k) { return std::tie(k.P1.X, k.P1.Y, k.P1.Z, k.P2.X, k.P2.Y, k.P2.Z); }

}  // namespace

PrzeciecieKrawedzi PrzetnijKrawedz(const Punkt& a, const Punkt& b, double s0, const PunktXYZ& p1,
                                   const PunktXYZ& p2, double margines) {
  PrzeciecieKrawedzi w;
  // Relative to A, so that survey coordinates keep their digits; A + t (B - A) = P1 + s (P2 - P1).
  const double ux = b.x - a.x, uy = b.y - a.y;
  const double vx = p2.X - p1.X, vy = p2.Y - p1.Y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  const double d = ux * vy - uy * vx;
  // parallel (to a part in a million million of their lengths)
  if (!(std::fabs(d) > 1e-12 * lu * lv)) return w;
  const double wx = p1.X - a.x, wy = p1.Y - a.y;
  const double t = (wx * vy - wy * vx) / d;
  if (!(t * lu > margines && (1.0 - t) * lu > margines)) return w;
  const double x = t * ux, y = t * uy;
  const double s = ((x - wx) * vx + (y - wy) * vy) / (lv * lv);
  if (!(s * lv > margines && (1.0 - s) * lv > margines)) return w;
  w.Jest = true;
  w.X = a.x + x;
  w.Y = a.y + y;
  w.Odl = s0 + t * lu;
  w.Rz = p1.Z + (p2.Z - p1.Z) * s;
  return w;
}

Krawedz KrawedzUporzadkowana(const PunktXYZ& p, const PunktXYZ& q) {
  return Mniejszy(q, p) ? Krawedz{q, p} : Krawedz{p, q};
}

PowierzchniaOdcinka::PowierzchniaOdcinka(const Punkt& a, const Punkt& b, double s0, const RegulyOdcinka& r)
    : a_(a), b_(b), s0_(s0), ux_(b.x - a.x), uy_(b.y - a.y), lu_(std::hypot(ux_, uy_)), r_(r) {}

void PowierzchniaOdcinka::Dodaj(const PunktXYZ& p, const PunktXYZ& q) {
  const double m = r_.Margines;
  // signed distances of the ends from the segment's line
  const double hp = (ux_ * (p.Y - a_.y) - uy_ * (p.X - a_.x)) / lu_;
  const double hq = (ux_ * (q.Y - a_.y) - uy_ * (q.X - a_.x)) / lu_;
  if ((hp > m && hq > m) || (hp < -m && hq < -m)) return;
  if (NaOdcinku(p, hp)) punkty_.push_back(p);
  if (NaOdcinku(q, hq)) punkty_.push_back(q);
  // a line along the segment (both ends within the margin of its line) crosses it nowhere: its
  // ends give the ground there
  if (std::fabs(hp) < m && std::fabs(hq) < m) return;
  const Krawedz e = KrawedzUporzadkowana(p, q);
  const PrzeciecieKrawedzi c = PrzetnijKrawedz(a_, b_, s0_, e.P1, e.P2, m);
  if (c.Jest) kr_.push_back({e, {c.X, c.Y, c.Odl, c.Rz}});
}

void PowierzchniaOdcinka::Wynik(std::vector<PunktOdcinka>& w) {
  // a line given twice once: its two crossings are the same to the last bit
  std::sort(kr_.begin(), kr_.end(), [](const KrawedzPrzeciecia& p, const KrawedzPrzeciecia& q) {
    return std::tuple_cat(std::tie(p.P.Odl), Klucz(p.K)) < std::tuple_cat(std::tie(q.P.Odl), Klucz(q.K));
  });
  for (size_t i = 0; i < kr_.size(); ++i)
    if (i == 0 || Klucz(kr_[i].K) != Klucz(kr_[i - 1].K)) w.push_back(kr_[i].P);
  // a point is the end of several lines
  std::sort(punkty_.begin(), punkty_.end(), Mniejszy);
  for (size_t i = 0; i < punkty_.size(); ++i) {
    if (i > 0 && !Mniejszy(punkty_[i - 1], punkty_[i])) continue;
    w.push_back(Stopa(punkty_[i]));
  }
  kr_.clear();
  punkty_.clear();
}

bool PowierzchniaOdcinka::NaOdcinku(const PunktXYZ& q, double h) const {
  const double m = r_.Margines;
  if (!(std::fabs(h) < m)) return false;
  const double o = ((q.X - a_.x) * ux_ + (q.Y - a_.y) * uy_) / lu_;
  return r_.PunktyNaKoncach ? (o >= -m && o <= lu_ + m) : (o > m && o < lu_ - m);
}

PunktOdcinka PowierzchniaOdcinka::Stopa(const PunktXYZ& q) const {
  const double t = ((q.X - a_.x) * ux_ + (q.Y - a_.y) * uy_) / (lu_ * lu_);
  return {a_.x + t * ux_, a_.y + t * uy_, s0_ + t * lu_, q.Z};
}

bool PowierzchniaOdcinka::Rog(const PunktXYZ& q, PunktOdcinka& w) const {
  if (Pusty()) return false;
  const double h = (ux_ * (q.Y - a_.y) - uy_ * (q.X - a_.x)) / lu_;
  if (!NaOdcinku(q, h)) return false;
  w = Stopa(q);
  return true;
}

// ---- the grid of lines -----------------------------------------------------------------------

void SiatkaLinii::Ustaw(const Zasieg& obszar, int64_t n) {
  double x0 = obszar.x0, y0 = obszar.y0, x1 = obszar.x1, y1 = obszar.y1;
  if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) && x0 <= x1 && y0 <= y1))
    x0 = y0 = x1 = y1 = 0.0;  // no area: one cell a level
  const double szer = std::max(x1 - x0, 1e-9), wys = std::max(y1 - y0, 1e-9);
  // the lowest level: about two lines a cell, at most 4096 cells a side; each level above twice
  // the side, up to one whose cell covers the whole area
  double bok = std::sqrt(szer * wys * 2.0 / static_cast<double>(n));
  bok = std::max({bok, std::max(szer, wys) / 4096.0, 1e-9});
  x0_ = x0;
  y0_ = y0;
  int64_t komorki = 0;
  for (;;) {
    Pietro p;
    p.bok = bok;
    p.odwrotnosc = 1.0 / bok;
    p.nx = static_cast<int32_t>(std::min(4096.0, std::floor(szer / bok) + 1));
    p.ny = static_cast<int32_t>(std::min(4096.0, std::floor(wys / bok) + 1));
    p.poczatek = komorki;
    komorki += int64_t{p.nx} * p.ny;
    pietra_.push_back(p);
    if (bok >= std::max(szer, wys)) break;
    bok *= 2;
  }
  poczatki_.assign(static_cast<size_t>(komorki) + 2, 0);
}

void SiatkaLinii::NaPietrze(const Pietro& q, const Punkt& p, const Punkt& r, std::vector<int32_t>& w) const {
  const double dx = r.x - p.x;
  const double ex = q.zasiegX, ey = q.zasiegY + 1e-12 * (1.0 + std::fabs(p.y) + std::fabs(r.y));
  const int32_t k1 = Indeks(p.x - ex, x0_, q.odwrotnosc, q.nx), k2 = Indeks(r.x + ex, x0_, q.odwrotnosc, q.nx);
  for (int32_t k = k1; k <= k2; ++k) {
    // the part of the segment a line of this column may reach (the outer columns: from the
    // segment's end)
    const double xa = k == k1 ? p.x : std::max(p.x, x0_ + k * q.bok - ex);
    const double xb = k == k2 ? r.x : std::min(r.x, x0_ + (k + 1) * q.bok + ex);
    if (xa > xb) continue;
    double ya = p.y, yb = r.y;
    if (dx > 0) {
      ya = p.y + (r.y - p.y) * ((xa - p.x) / dx);
      yb = p.y + (r.y - p.y) * ((xb - p.x) / dx);
    }
    const int32_t w1 = Indeks(std::min(ya, yb) - ey, y0_, q.odwrotnosc, q.ny);
    const int32_t w2 = Indeks(std::max(ya, yb) + ey, y0_, q.odwrotnosc, q.ny);
    for (int32_t j = w1; j <= w2; ++j) {
      const size_t c = static_cast<size_t>(q.poczatek + int64_t{j} * q.nx + k);
      w.insert(w.end(), linie_.begin() + poczatki_[c], linie_.begin() + poczatki_[c + 1]);
    }
  }
}

void SiatkaLinii::KandydaciOdcinka(const Punkt& a, const Punkt& b, std::vector<int32_t>& w) const {
  w.clear();
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
  const Punkt& p = a.x <= b.x ? a : b;
  const Punkt& r = a.x <= b.x ? b : a;
  for (const Pietro& q : pietra_)
    if (q.linie > 0) NaPietrze(q, p, r, w);
  w.insert(w.end(), dlugie_.begin(), dlugie_.end());
}

}  // namespace geo
