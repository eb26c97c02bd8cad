/*
 * Builds kerb parts and cut lines as whole-centimetre points from a catalogue record, places the
 * cut lines in metres on a cross-section, and traces the stepped edge of a pavement.
 * CzesciKraweznika, LiniaCieciaL, LiniaCieciaP and SpodKraweznika first bring a copy of the record
 * into its ranges, then pick a variant; the variant functions compute with the sizes as given.
 * Placed cut lines go into the shared buffers ObrysL and ObrysP. Each placing call overwrites its
 * buffer, so a result must be used or copied before the next call for that buffer.
 */
#include "tarvo2/sections/obrysy_kraw.h"

#include <algorithm>
#include <cmath>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/rys_pp.h"

namespace tarvo2 {

std::vector<Punkt2D> ObrysL;
std::vector<Punkt2D> ObrysP;

namespace {

void Ustaw(tablica& t, std::initializer_list<PunktCm> p, int32_t x0, int32_t y0) {
  t.Punkty.clear();
  for (const PunktCm& q : p) t.Punkty.push_back({q.x + x0, q.y + y0});
}

tablica Ciecie(std::initializer_list<PunktCm> p, int32_t wx, int32_t wy) {
  tablica t;
  t.Punkty.assign(p.begin(), p.end());
  t.WstawX = wx;
  t.WstawY = wy;
  return t;
}

// Right cut of a body W wide whose bench's back haunch tops at R.
tablica CieciePrawe(const DaneKraweznika& k, int32_t dy, int32_t w, int32_t r) {
  // Runs down the body's back from 50 cm above the top, steps out along the haunch top and drops
  // to -200, a level of the kerb frame that does not move with dy.
  return Ciecie({{w, dy + 50}, {w, r}, {w + k.ls2, r}, {w + k.ls2, -200}}, w, dy);
}

// With wstaw set, the insertion point instead of the frame origin lands on (odc, rze). dx carries
// strona because the points are already mirrored: with WstawX 15 and strona -1 the corner sits at
// odc - 0.15, and subtracting dx = -0.15 brings it back to odc.
void Umiesc(std::vector<Punkt2D>& bufor, const tablica& t, float odc, float rze, float strona,
            bool wstaw) {
  bufor.clear();
  for (const PunktCm& p : t.Punkty) bufor.push_back(NaPrzekroj(p, odc, rze, strona));
  if (!wstaw) return;
  const double dx = static_cast<double>(strona) * (0.01 * t.WstawX);
  const double dyM = 0.01 * t.WstawY;
  for (Punkt2D& p : bufor) {
    p.x -= dx;
    p.y -= dyM;
  }
}

const DaneKraweznika* Kraweznik(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= KatalogKraweznikow.size()) return nullptr;
  return &KatalogKraweznikow[static_cast<size_t>(i)];
}

// wstaw chooses the cut line as well as the placing: the right lines carry a real insertion point,
// while the -1, -1 of the left ones would shift them by a centimetre.
void Bufor(std::vector<Punkt2D>& b, int32_t indeks, float odc, float rze, float strona,
           bool wstaw) {
  const DaneKraweznika* k = Kraweznik(indeks);
  if (!k) {
    b.clear();
    return;
  }
  // (the cut lines bring the record into its ranges themselves)
  Umiesc(b, wstaw ? LiniaCieciaP(*k, k->dy) : LiniaCieciaL(*k, k->dy), odc, rze, strona, wstaw);
}

}  // namespace

// ---- part generators ----

void ObrysKrawStojacy(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t) {
  // The start point is the foot of the slanted front, between top and bottom, so the caller passes
  // y0 = dy - kh1 to bring the top to dy.
  Ustaw(t, {{0, 0}, {k.ks1, k.kh1}, {k.ks1 + k.ks2, k.kh1}, {k.ks1 + k.ks2, -k.kh2}, {0, -k.kh2},
            {0, 0}},
        x0, y0);
  t.WstawX = k.ks1 + k.ks2 + x0;
  t.WstawY = k.kh1 + y0;
}

// The upright profile with its axes exchanged: kh1 and kh2 run across, ks1 and ks2 up and down.
void ObrysKrawPlaski(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t) {
  Ustaw(t, {{0, 0}, {k.kh1, k.ks1}, {k.kh1 + k.kh2, k.ks1}, {k.kh1 + k.kh2, -k.ks2}, {0, -k.ks2},
            {0, 0}},
        x0, y0);
  t.WstawX = k.kh1 + k.kh2 + x0;
  t.WstawY = k.ks1 + y0;
}

void ObrysObrzeza(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t) {
  Ustaw(t, {{0, -1}, {1, 0}, {k.ks1 - 1, 0}, {k.ks1, -1}, {k.ks1, -k.kh1}, {0, -k.kh1}, {0, -1}},
        x0, y0);
  t.WstawX = k.ks1 + x0;
  t.WstawY = y0;
}

void ObrysPodsypki(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t) {
  const int32_t s = k.SzerokoscPods;
  Ustaw(t, {{0, 0}, {s, 0}, {s, -k.ph1}, {0, -k.ph1}, {0, 0}}, x0, y0);
  t.WstawX = t.WstawY = 0;
}

// The lower front corner reaches przod towards the road; CzesciKraweznika passes ls1, so the
// bedding ends at the front edge of the bench below it.
void ObrysPodsypkiSkos(const DaneKraweznika& k, int32_t x0, int32_t y0, int32_t przod,
                       tablica& t) {
  const int32_t s = k.SzerokoscPods;
  Ustaw(t, {{0, 0}, {s, 0}, {s, -k.ph1}, {-przod, -k.ph1}, {0, 0}}, x0, y0);
  t.WstawX = t.WstawY = 0;
}

void ObrysLawy(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t) {
  const int32_t l = k.SzerokoscLawa;
  Ustaw(t, {{0, 0}, {l, 0}, {l, k.lh12}, {l + k.ls2, k.lh12}, {l + k.ls2, -k.lh2},
            {-k.ls1, -k.lh2}, {-k.ls1, 0}, {0, 0}},
        x0, y0);
  t.WstawX = t.WstawY = 0;
}

void ObrysLawyZOporem(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t) {
  const int32_t l = k.SzerokoscLawa;
  Ustaw(t, {{0, 0}, {l, 0}, {l, k.lh12}, {l + k.ls2, k.lh12}, {l + k.ls2, -k.lh2},
            {-k.ls1, -k.lh2}, {-k.ls1, k.lh11}, {0, k.lh11}, {0, 0}},
        x0, y0);
  t.WstawX = t.WstawY = 0;
}

void ObrysPodsypkiScieku(const DaneKraweznika& k, int32_t x0, int32_t y0, int32_t przod,
                         tablica& t) {
  // b is the bedding's top above the kerb's underside. With lh11 10, sph1 3 and PodsypkaLawa 5 it
  // is 8 and the bottom 5, which is the top of the front haunch when ph1 is also 5.
  const int32_t b = k.lh11 + k.sph1 - k.PodsypkaLawa;
  Ustaw(t, {{-k.ss1, b}, {0, b}, {0, b - k.sph1}, {-przod, b - k.sph1}, {-k.ss1, b}}, x0, y0);
  t.WstawX = t.WstawY = 0;
}

void ObrysScieku(const DaneKraweznika& k, int32_t x0, int32_t y0, tablica& t) {
  // g - sh1 equals b of ObrysPodsypkiScieku, so the gutter rests on its bedding; change both sums
  // together.
  const int32_t g = k.lh11 + k.sph1 + k.sh1 - k.PodsypkaLawa;
  Ustaw(t, {{-k.ss1, g}, {0, g}, {0, g - k.sh1}, {-k.ss1, g - k.sh1}, {-k.ss1, g}}, x0, y0);
  t.WstawX = t.WstawY = 0;
}

std::vector<CzescKraweznika> CzesciKraweznika(const DaneKraweznika& rekord) {
  // sizes within their ranges, so that the sums below stay far inside 32 bits
  const DaneKraweznika k = naw::KraweznikWZakresie(rekord);
  std::vector<CzescKraweznika> c;
  // The reference points into the vector and may dangle after the next push_back, so each outline
  // is filled before dodaj is called again.
  auto dodaj = [&c](int32_t warstwa, bool korpus) -> tablica& {
    c.push_back({{}, warstwa, korpus});
    return c.back().Obrys;
  };
  const int32_t dy = k.dy;
  // An edging is kh1 deep in all; flatness and gutter play no part for it.
  if (k.Typ == 'O') {
    ObrysPodsypki(k, 0, dy - k.kh1, dodaj(wpsPodsypka, false));
    ObrysLawyZOporem(k, 0, dy - k.kh1 - k.ph1, dodaj(wpsLawaBet, false));
    ObrysObrzeza(k, 0, dy, dodaj(wpsObrzeze, true));
    return c;
  }
  // the depth of the body below its top: upright kh1 + kh2, flat ks1 + ks2
  const int32_t gora = k.NaPlask ? k.ks1 : k.kh1;
  const int32_t spod = k.NaPlask ? k.ks1 + k.ks2 : k.kh1 + k.kh2;
  auto korpus = [&](tablica& t) {
    if (k.NaPlask) ObrysKrawPlaski(k, 0, dy - gora, t);
    else ObrysKrawStojacy(k, 0, dy - gora, t);
  };
  if (!k.ZeSciekiem) {
    ObrysPodsypkiSkos(k, 0, dy - spod, k.ls1, dodaj(wpsPodsypka, false));
    ObrysLawy(k, 0, dy - spod - k.ph1, dodaj(wpsLawaBet, false));
    korpus(dodaj(wpsKraweznik, true));
  } else {
    // With a gutter the bench has a front haunch for the gutter's bedding to lie on, so the kerb's
    // own bedding keeps a vertical front instead of the slant.
    ObrysPodsypki(k, 0, dy - spod, dodaj(wpsPodsypka, false));
    ObrysLawyZOporem(k, 0, dy - spod - k.ph1, dodaj(wpsLawaBet, false));
    korpus(dodaj(wpsKraweznik, true));
    ObrysPodsypkiScieku(k, 0, dy - spod, k.ls1, dodaj(wpsPodsypka, false));
    ObrysScieku(k, 0, dy - spod, dodaj(wpsSciek, false));
  }
  return c;
}

// ---- cut lines ----

tablica LiniaCieciaLKraw(const DaneKraweznika& k, int32_t dy) {
  // d is the underside of the bedding. With dy 12, kh1 + kh2 = 30, ph1 5 and ls1 10 the line goes
  // (0, 62), (0, -18), (-10, -23), (-10, -200), the third point twice.
  const int32_t d = dy - k.kh1 - k.kh2 - k.ph1;
  return Ciecie({{0, dy + 50}, {0, dy - k.kh1 - k.kh2}, {-k.ls1, d}, {-k.ls1, d}, {-k.ls1, -200}},
                -1, -1);
}

tablica LiniaCieciaLKrawSciek(const DaneKraweznika& k, int32_t dy) {
  const int32_t d = dy - k.kh1 - k.kh2 - k.ph1;
  // Starts at the gutter's front edge, goes down to its underside, then slants along its bedding
  // to the top of the front haunch.
  return Ciecie({{-k.ss1, dy + 50}, {-k.ss1, d + k.lh11 + k.sph1}, {-k.ls1, d + k.lh11},
                 {-k.ls1, d + k.lh11}, {-k.ls1, -200}},
                -1, -1);
}

tablica LiniaCieciaLKrawPlaski(const DaneKraweznika& k, int32_t dy) {
  const int32_t f = dy - k.ks1 - k.ks2 - k.ph1;
  return Ciecie({{0, dy + 50}, {0, dy - k.ks1 - k.ks2}, {-k.ls1, f}, {-k.ls1, f}, {-k.ls1, -200}},
                -1, -1);
}

tablica LiniaCieciaLKrawPlaskiSciek(const DaneKraweznika& k, int32_t dy) {
  const int32_t f = dy - k.ks1 - k.ks2 - k.ph1;
  return Ciecie({{-k.ss1, dy + 50}, {-k.ss1, f + k.lh11 + k.sph1}, {-k.ls1, f + k.lh11},
                 {-k.ls1, f + k.lh11}, {-k.ls1, -200}},
                -1, -1);
}

tablica LiniaCieciaLObrzeze(const DaneKraweznika& k, int32_t dy) {
  // e is the top of the front haunch, so the line steps out level there instead of slanting.
  const int32_t e = dy - k.kh1 - k.ph1 + k.lh11;
  return Ciecie({{0, dy + 50}, {0, e}, {-k.ls1, e}, {-k.ls1, -200}}, -1, -1);
}

tablica LiniaCieciaPKraw(const DaneKraweznika& k, int32_t dy) {
  return CieciePrawe(k, dy, k.ks1 + k.ks2, dy - k.kh1 - k.kh2 - k.ph1 + k.lh12);
}

tablica LiniaCieciaPKrawPlaski(const DaneKraweznika& k, int32_t dy) {
  return CieciePrawe(k, dy, k.kh1 + k.kh2, dy - k.ks1 - k.ks2 - k.ph1 + k.lh12);
}

tablica LiniaCieciaPObrzeze(const DaneKraweznika& k, int32_t dy) {
  return CieciePrawe(k, dy, k.ks1, dy - k.kh1 - k.ph1 + k.lh12);
}

tablica LiniaCieciaL(const DaneKraweznika& rekord, int32_t dy) {
  const DaneKraweznika k = naw::KraweznikWZakresie(rekord);
  // dy comes from the caller and may differ from the record's own, so it needs its own clamp.
  dy = std::clamp(dy, naw::kMinDyKraweznika, naw::kMaksDyKraweznika);
  if (k.Typ == 'O') return LiniaCieciaLObrzeze(k, dy);
  if (k.ZeSciekiem) return k.NaPlask ? LiniaCieciaLKrawPlaskiSciek(k, dy) : LiniaCieciaLKrawSciek(k, dy);
  return k.NaPlask ? LiniaCieciaLKrawPlaski(k, dy) : LiniaCieciaLKraw(k, dy);
}

tablica LiniaCieciaP(const DaneKraweznika& rekord, int32_t dy) {
  const DaneKraweznika k = naw::KraweznikWZakresie(rekord);
  dy = std::clamp(dy, naw::kMinDyKraweznika, naw::kMaksDyKraweznika);
  if (k.Typ == 'O') return LiniaCieciaPObrzeze(k, dy);
  // The gutter lies in front of the kerb and does not change the right line.
  return k.NaPlask ? LiniaCieciaPKrawPlaski(k, dy) : LiniaCieciaPKraw(k, dy);
}

SpodKrawedzi SpodKraw(const DaneKraweznika& k) {
  // A depth counted downwards from the top, so dy does not enter: 30 of body, 5 of bedding and lh2
  // 15 give 50.
  const double g = k.kh1 + k.kh2 + k.ph1 + k.lh2;
  return {static_cast<double>(-k.ls1), g, static_cast<double>(k.ks1 + k.ks2 + k.ls2), g};
}

SpodKrawedzi SpodKrawPlaski(const DaneKraweznika& k) {
  const double g = k.ks1 + k.ks2 + k.ph1 + k.lh2;
  return {static_cast<double>(-k.ls1), g, static_cast<double>(k.kh1 + k.kh2 + k.ls2), g};
}

SpodKrawedzi SpodObrzeza(const DaneKraweznika& k) {
  const double g = k.kh1 + k.ph1 + k.lh2;
  return {static_cast<double>(-k.ls1), g, static_cast<double>(k.ks1 + k.ls2), g};
}

SpodKrawedzi SpodKraweznika(const DaneKraweznika& rekord) {
  const DaneKraweznika k = naw::KraweznikWZakresie(rekord);
  if (k.Typ == 'O') return SpodObrzeza(k);
  return k.NaPlask ? SpodKrawPlaski(k) : SpodKraw(k);
}

Punkt2D NaPrzekroj(const PunktCm& p, float odc, float rze, float strona) {
  // Only x is mirrored: (15, 12) at odc 4, rze 100, strona -1 becomes (3.85, 100.12).
  return {static_cast<double>(odc) + static_cast<double>(strona) * (0.01 * p.x),
          static_cast<double>(rze) + 0.01 * p.y};
}

// The final L or P names the buffer, not the cut line: both plain forms take the left line, both
// Wstaw forms the right one.
void ObrysKrawL(int32_t i, float odc, float rze, float s) { Bufor(ObrysL, i, odc, rze, s, false); }
void ObrysKrawWstawL(int32_t i, float odc, float rze, float s) {
  Bufor(ObrysL, i, odc, rze, s, true);
}
void ObrysKrawP(int32_t i, float odc, float rze, float s) { Bufor(ObrysP, i, odc, rze, s, false); }
void ObrysKrawWstawP(int32_t i, float odc, float rze, float s) {
  Bufor(ObrysP, i, odc, rze, s, true);
}

// ---- pavement edge ----

tablica2D ObrysNawierzchni(const DaneNawierzchni& n, float x1, float z1, float x2, float z2,
                           float strona) {
  tablica2D o;
  // These two points also keep back() valid below when there are no layers.
  o.Punkty = {{0.0, 0.0}, {0.0, 2.0}};
  auto wznios = [&](float x) {
    return static_cast<float>(Funkcje.Interpolacja(x1, z1, x2, z2, x) - static_cast<double>(z1));
  };
  float w = 0.0f, a = 0.0f;
  // Skosy and Odsadzki are read with the same index, so they must be at least as long as Warstwy.
  const int32_t ile = std::clamp(n.IloscWarstw, 0, static_cast<int32_t>(n.Warstwy.size()));
  for (int32_t j = 0; j < ile; ++j) {
    const size_t i = static_cast<size_t>(j);
    const float t = 0.01f * n.Warstwy[i].Grubosc;
    const float r = wznios(x1 - w);
    // x is negated for the left side only at the end, but the rise is read at x1 - w for both. On
    // a straight line the rise at x1 + w is its negative, hence strona * r: at 2 % and w 0.1, r =
    // -0.002 gives +0.002.
    Punkt2D gora{-w, strona * r - a};
    Punkt2D dol{-w, strona * r - a - t};
    const float b = static_cast<float>(n.Skosy[i].Wartosc);
    if (std::fabs(b) > 0.001f) {
      // The bevel is horizontal run per unit of thickness: 0.10 m at 0.5 moves the lower point out
      // by 0.05 m. The surface is read again there, so the thickness stays vertical.
      const float s = t * b;
      const float r2 = wznios(x1 - w - s);
      dol = {-w - s, strona * r2 - a - t};
    }
    o.Punkty.push_back(gora);
    o.Punkty.push_back(dol);
    a += t;
    // Only the step is carried on, not the bevel's run: with a run of 0.10 and a step of 15 the
    // next layer starts at 0.15, not 0.25.
    w += 0.01f * n.Odsadzki[i];
  }
  const Punkt2D ostatni = o.Punkty.back();
  o.Punkty.push_back({ostatni.x, ostatni.y - 2.0});
  for (Punkt2D& p : o.Punkty) p.x *= strona;
  return o;
}

tablica2D ObrysNawierzchni(int32_t indeks, float x1, float z1, float x2, float z2, float strona) {
  if (indeks < 0 || static_cast<size_t>(indeks) >= KatalogNawierzchni.size()) {
    tablica2D o;
    // The same three points that a pavement without layers gives.
    o.Punkty = {{0.0, 0.0}, {0.0, 2.0}, {0.0, 0.0}};
    return o;
  }
  return ObrysNawierzchni(KatalogNawierzchni[static_cast<size_t>(indeks)], x1, z1, x2, z2, strona);
}

}  // namespace tarvo2
