// A terrain model shaped like one Pelago makes of a surveyed grid, for the tests that take terrain
// from a model along a long route: squares of `g` metres, each split by its diagonal from its
// lower-left to its upper-right corner, every edge a line of the model; the levels a rolling
// ground with the roughness of a survey. Its own interpolation over the squares' triangles is
// the tests' measure of the model, independent of the program's sampling.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2::test {

// A road of about 3.6 km at survey coordinates (E 7.5e6, N 5.8e6): a straight, a right-hand
// curve of 600 m with clothoids of 250, a left-hand curve of 500 m with clothoids of 200 and a
// straight to its end. True when the route computed.
inline bool TrasaDluga() {
  ZalomyDane.assign(4, {});
  const double e[] = {7500000.0, 7501300.0, 7502250.0, 7503150.0};
  const double n[] = {5800000.0, 5800250.0, 5801250.0, 5801420.0};
  for (size_t k = 0; k < 4; ++k) {
    ZalomyDane[k].WspY = e[k];
    ZalomyDane[k].WspX = n[k];
  }
  ZalomyDane[1].R = 600.0f;
  ZalomyDane[1].A1 = ZalomyDane[1].A2 = 250.0f;
  ZalomyDane[2].R = 500.0f;
  ZalomyDane[2].A1 = ZalomyDane[2].A2 = 200.0f;
  DaneUstawieniaTrasy.LiczbaZalomow = 4;
  OblTrasa.ObliczTrase();
  return DaneUstawieniaTrasy.TrasaPoprawna != 0;
}

struct ModelSiatki {
  double x0 = 0.0, y0 = 0.0;  // the corner of square (0, 0), relative to the route's offset
  double g = 8.0;
  std::set<std::pair<int, int>> kwadraty;
  std::map<std::pair<int, int>, int32_t> wezly;

  // The level of the ground at a node: a rolling ground of absolute coordinates and a survey's
  // roughness of a few centimetres.
  double Poziom(int i, int j) const {
    const double E = x0 + i * g + DaneUstawieniaTrasy.PrzesuniecieX;
    const double N = y0 + j * g + DaneUstawieniaTrasy.PrzesuniecieY;
    const uint32_t h = (static_cast<uint32_t>(i) * 73856093u) ^ (static_cast<uint32_t>(j) * 19349663u);
    return 140.0 + 3.0 * std::sin(E / 180.0) + 0.8 * std::sin(N / 23.0) + 0.04 * ((h % 1000) / 1000.0 - 0.5);
  }
  int32_t Wezel(int i, int j) {
    const auto k = wezly.find({i, j});
    if (k != wezly.end()) return k->second;
    PunktyNMT.push_back({x0 + i * g, y0 + j * g, Poziom(i, j), true});
    const auto p = static_cast<int32_t>(PunktyNMT.size()) - 1;
    wezly[{i, j}] = p;
    return p;
  }
  // The square holding (x, y).
  std::pair<int, int> Kwadrat(double x, double y) const {
    return {static_cast<int>(std::floor((x - x0) / g)), static_cast<int>(std::floor((y - y0) / g))};
  }
  // Every square within `promien` metres (by squares) of a point of the route every 4 m.
  void WzdluzTrasy(double promien) {
    const auto& d = DaneUstawieniaTrasy;
    const int r = static_cast<int>(std::ceil(promien / g));
    for (double pik = d.PikPoczatkowy; pik <= d.PikKoncowy + 4.0; pik += 4.0) {
      const TPunktXY p = OblTrasa.PunktTrasyNaPik(std::min<double>(pik, d.PikKoncowy));
      const auto [i, j] = Kwadrat(p.x, p.y);
      for (int a = -r; a <= r; ++a)
        for (int b = -r; b <= r; ++b) kwadraty.insert({i + a, j + b});
    }
  }
  // The model of the squares: their points, two triangles each (surface text by `naw` at the
  // triangle's centre), every edge once.
  void Zbuduj(const std::function<std::string(double, double)>& naw = {}) {
    ZmienneProg.KasujDaneNMT();
    std::set<std::pair<int32_t, int32_t>> krawedzie;
    auto krawedz = [&](int32_t a, int32_t b) {
      if (krawedzie.insert({std::min(a, b), std::max(a, b)}).second) {
        TLiniaModelu l;
        l.Pkt1 = a;
        l.Pkt2 = b;
        LinieNMT.push_back(l);
      }
    };
    auto trojkat = [&](int32_t a, int32_t b, int32_t c) {
      TTrojkatModelu t;
      t.Pkt1 = a, t.Pkt2 = b, t.Pkt3 = c;
      if (naw) {
        t.Naw = naw((PunktyNMT[static_cast<size_t>(a)].X + PunktyNMT[static_cast<size_t>(b)].X +
                     PunktyNMT[static_cast<size_t>(c)].X) / 3.0,
                    (PunktyNMT[static_cast<size_t>(a)].Y + PunktyNMT[static_cast<size_t>(b)].Y +
                     PunktyNMT[static_cast<size_t>(c)].Y) / 3.0);
      }
      TrojkatyNMT.push_back(t);
      krawedz(a, b);
      krawedz(b, c);
      krawedz(c, a);
    };
    for (const auto& [i, j] : kwadraty) {
      const int32_t a = Wezel(i, j), b = Wezel(i + 1, j), c = Wezel(i + 1, j + 1), d = Wezel(i, j + 1);
      trojkat(a, b, c);
      trojkat(a, c, d);
    }
    WlasnosciNMT.JestNMT = PunktyNMT.size() >= 5;
    WlasnosciNMT.X0 = DaneUstawieniaTrasy.PrzesuniecieX;
    WlasnosciNMT.Y0 = DaneUstawieniaTrasy.PrzesuniecieY;
    ZmienionoNMT();
  }
  // The model's level at (x, y) by the plane of the square's triangle that holds it; false off
  // the model.
  bool Rzedna(double x, double y, double& z) const {
    const auto [i, j] = Kwadrat(x, y);
    if (!kwadraty.count({i, j})) return false;
    const double u = (x - x0) / g - i, v = (y - y0) / g - j;
    const double za = Poziom(i, j), zb = Poziom(i + 1, j), zc = Poziom(i + 1, j + 1), zd = Poziom(i, j + 1);
    z = u >= v ? za + u * (zb - za) + v * (zc - zb) : za + v * (zd - za) + u * (zc - zd);
    return true;
  }
};

}  // namespace tarvo2::test
