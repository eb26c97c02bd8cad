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

void PowierzchniaOdcinka::Dodaj(const RogiTrojkata& p) {
  const double m = r_.Margines;
  // signed distances of the corners from the segment's line
  double h[3];
  for (int k = 0; k < 3; ++k) h[k] = (ux_ * (p[k].Y - a_.y) - uy_ * (p[k].X - a_.x)) / lu_;
  if ((h[0] > m && h[1] > m && h[2] > m) || (h[0] < -m && h[1] < -m && h[2] < -m)) return;
  for (int k = 0; k < 3; ++k) {
    const PunktXYZ& q = p[k];
    if (NaOdcinku(q, h[k])) rogi_.push_back(q);
    const Krawedz e = KrawedzUporzadkowana(q, p[(k + 1) % 3]);
    const PrzeciecieKrawedzi c = PrzetnijKrawedz(a_, b_, s0_, e.P1, e.P2, m);
    if (c.Jest) kr_.push_back({e, {c.X, c.Y, c.Odl, c.Rz}});
  }
}

void PowierzchniaOdcinka::Wynik(std::vector<PunktOdcinka>& w) {
  // an edge two triangles share once: its two crossings are the same to the last bit
  std::sort(kr_.begin(), kr_.end(), [](const KrawedzPrzeciecia& p, const KrawedzPrzeciecia& q) {
    return std::tuple_cat(std::tie(p.P.Odl), Klucz(p.K)) < std::tuple_cat(std::tie(q.P.Odl), Klucz(q.K));
  });
  for (size_t i = 0; i < kr_.size(); ++i)
    if (i == 0 || Klucz(kr_[i].K) != Klucz(kr_[i - 1].K)) w.push_back(kr_[i].P);
  std::sort(rogi_.begin(), rogi_.end(), Mniejszy);
  for (size_t i = 0; i < rogi_.size(); ++i) {
    if (i > 0 && !Mniejszy(rogi_[i - 1], rogi_[i])) continue;
    w.push_back(Stopa(rogi_[i]));
  }
  kr_.clear();
  rogi_.clear();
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

}  // namespace geo
