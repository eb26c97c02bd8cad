/*
 * Builds contour lines of a triangulated surface as separate straight pieces. The command with the
 * dialog settles range, step and surface types, stores them in the settings of the active surface
 * and hands over to the computation for that surface. Both surfaces share one routine, which lists
 * the levels, sorts the triangles under the levels that cross them and cuts each such triangle.
 * The results go to the global lists Warstwice and PoziomyWarstwic, where a piece names its level
 * by index. The outcome, good or bad, comes back as text in komunikat.
 */
#include "pelago/surfaces/warstwice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

namespace {

const char kBrak[] = "Brak trójkątów lub błedny zakres warstwic.";

// The levels m0, m0 + h, ... up to m1, accumulated in single precision. Empty when the step
// cannot move the level (0 or below, or too small for the single-precision levels of the
// range): such a loop would never end.
std::vector<float> Poziomy(float m0, float m1, float h) {
  std::vector<float> w;
  if (!(h > 0.0f)) return w;
  // Both ends are tested because float spacing is coarsest at the larger magnitude, which lies at
  // one end of the range. Near 20000000 floats are 2 apart, so a step of 0.5 would leave the level
  // where it was.
  if (static_cast<float>(m0 + h) == m0 || static_cast<float>(m1 + h) == m1) return w;
  for (float z = m0; z <= m1; z = static_cast<float>(z + h)) w.push_back(z);
  return w;
}

void Oblicz(const TZbiorNMT& zb, const DaneUstawieniaWyswietlaniaNMT& wl, std::string& komunikat,
            float m0, float m1, float h, const char* brakTrojkatow, const char* poczatek) {
  Warstwice.Oproznij();
  if (zb.IloscTrojkatow == 0) {
    komunikat = brakTrojkatow;
    return;
  }
  PoziomyWarstwic.Oproznij();
  const std::vector<float> poz = Poziomy(m0, m1, h);
  // The pieces go level by level, each level over the triangles in order; each triangle is
  // visited only at the levels between its lowest and highest corner.
  std::vector<std::vector<int32_t>> trojkatyPoziomu(poz.size());
  for (int32_t t = 0; t < zb.IloscTrojkatow; ++t) {
    const TTrojkatNMT& tr = zb.Trojkaty[static_cast<size_t>(t)];
    // An empty WarstwiceTypy lets every triangle through.
    if (!wl.WarstwiceTypy.empty() && wl.WarstwiceTypy.find(tr.Typ.Litera) == std::string::npos) {
      continue;
    }
    const TRogiNMT r = zb.Rogi(tr);
    const double lo = std::min({r.Z1, r.Z2, r.Z3}), hi = std::max({r.Z1, r.Z2, r.Z3});
    auto od = std::lower_bound(poz.begin(), poz.end(), lo,
                               [](float z, double v) { return static_cast<double>(z) < v; });
    // The range is half-open, lo <= level < hi, to agree with the edge test in
    // WarstwicaWTrojkacie. With corners at 10.2, 11 and 12 and levels every 0.5 from 10, the
    // triangle is listed under 10.5, 11 and 11.5 but not 12. A flat triangle has lo equal to hi
    // and gets no level.
    for (auto it = od; it != poz.end() && static_cast<double>(*it) < hi; ++it) {
      trojkatyPoziomu[static_cast<size_t>(it - poz.begin())].push_back(t);
    }
  }
  for (size_t k = 0; k < poz.size(); ++k) {
    const float z = poz[k];
    for (int32_t t : trojkatyPoziomu[k]) {
      WarstwicaWTrojkacie(zb.Rogi(t), static_cast<int32_t>(k), z);
    }
    // A level is added even when no piece lies on it; skipping empty ones would shift the indices
    // that the pieces carry in Poziom.
    TPoziomWarstwicy p;
    p.Rzedna = z;
    p.Kolor = Funkcje.KolorSkali(z, m0, m1);
    p.KolorDXF = PortyNMT().KolorRGBNaACI(p.Kolor);
    PoziomyWarstwic.Dodaj(p);
  }
  if (Warstwice.Ilosc == 0) {
    komunikat = kBrak;
    return;
  }
  WarstwiceAktualne = 1;
  komunikat = std::string(poczatek) + Funkcje.LiczbaNaTekstZwiezle(m0) +
              " max=" + Funkcje.LiczbaNaTekstZwiezle(m1) + " krok =" +
              Funkcje.LiczbaNaTekstZwiezle(h) + " Dodano " + std::to_string(Warstwice.Ilosc) +
              " kresek.";
}

}  // namespace

// A corner exactly on the level counts as below it, so either no edge is cut or exactly two are.
// Corners at 10, 10 and 12 give at level 10 a piece along the lower edge, while corners at 10, 12
// and 12 give nothing at 12. On a slope an edge lying on a level is thus drawn by the upper
// triangle alone.
void WarstwicaWTrojkacie(const TRogiNMT& t, int32_t poziom, float zf) {
  const double z = zf;
  auto tnie = [z](double a, double b) { return std::min(a, b) <= z && std::max(a, b) > z; };
  const bool k12 = tnie(t.Z1, t.Z2), k23 = tnie(t.Z2, t.Z3), k31 = tnie(t.Z3, t.Z1);
  auto na = [z](double xa, double ya, double za, double xb, double yb, double zb, double& x,
                double& y) {
    // Used just for cut edges, whose ends differ in height, so the divisor is not zero. From 10 to
    // 12 at level 10.5, u is 0.25.
    const double u = (z - za) / (zb - za);
    x = xa + u * (xb - xa);
    y = ya + u * (yb - ya);
  };
  TOdcinekWarstwicy o;
  o.Poziom = poziom;
  if (k12 && k23) {
    // A cut edge this close to horizontal has both ends practically on the level, so the whole
    // edge becomes the piece instead of a point interpolated over a tiny height difference.
    if (std::fabs(t.Z2 - t.Z1) < 0.00001) {
      o = {t.X1, t.Y1, t.X2, t.Y2, poziom};
    } else if (std::fabs(t.Z3 - t.Z2) < 0.00001) {
      o = {t.X2, t.Y2, t.X3, t.Y3, poziom};
    } else {
      na(t.X1, t.Y1, t.Z1, t.X2, t.Y2, t.Z2, o.X1, o.Y1);
      na(t.X2, t.Y2, t.Z2, t.X3, t.Y3, t.Z3, o.X2, o.Y2);
    }
  } else if (k23 && k31) {
    if (std::fabs(t.Z1 - t.Z3) < 0.00001) {
      o = {t.X1, t.Y1, t.X3, t.Y3, poziom};
    } else if (std::fabs(t.Z3 - t.Z2) < 0.00001) {
      o = {t.X2, t.Y2, t.X3, t.Y3, poziom};
    } else {
      na(t.X2, t.Y2, t.Z2, t.X3, t.Y3, t.Z3, o.X1, o.Y1);
      na(t.X3, t.Y3, t.Z3, t.X1, t.Y1, t.Z1, o.X2, o.Y2);
    }
  } else if (k31 && k12) {
    if (std::fabs(t.Z1 - t.Z3) < 0.00001) {
      o = {t.X1, t.Y1, t.X3, t.Y3, poziom};
    } else if (std::fabs(t.Z2 - t.Z1) < 0.00001) {
      o = {t.X2, t.Y2, t.X1, t.Y1, poziom};
    } else {
      na(t.X3, t.Y3, t.Z3, t.X1, t.Y1, t.Z1, o.X1, o.Y1);
      na(t.X1, t.Y1, t.Z1, t.X2, t.Y2, t.Z2, o.X2, o.Y2);
    }
  } else {
    return;
  }
  Warstwice.Dodaj(o);
}

// The surface types are not a parameter: a direct call also filters by those last stored in wlT.
void ObliczWarstwiceTEREN(std::string& komunikat, float min, float max, float krok) {
  Oblicz(TEREN, wlT, komunikat, min, max, krok,
         "Do obliczenia warstwic potrzebny jest min. 1 trójkąt terenu ISTNIEJĄCEGO.",
         "Obliczono warstwice TEREN. Zakres min=");
}

void ObliczWarstwicePROJ(std::string& komunikat, float min, float max, float krok) {
  Oblicz(WspP, wlP, komunikat, min, max, krok,
         "Do obliczenia warstwic potrzebny jest min. 1 trójkąt terenu PROJEKTOWANEGO.",
         "Obliczono warstwice PROJEKT. Zakres min=");
}

void ObliczWarstwice(std::string& komunikat) {
  const bool teren = wlpro.AktywnyTeren != 2;
  const TZbiorNMT& zb = teren ? TEREN : WspP;
  DaneUstawieniaWyswietlaniaNMT& wl = teren ? wlT : wlP;
  if (zb.IloscTrojkatow == 0) {
    komunikat = teren ? "Do obliczenia warstwic potrzebny jest min. 1 trójkąt TERENU istniejącego."
                      : "Do obliczenia warstwic potrzebny jest min. 1 trójkąt TERENU projektowanego.";
    return;
  }
  double lo = 0, hi = 0;
  if (zb.IloscPunktow > 0) {
    // Starting from the first point rather than 0 keeps a surface lying wholly at 200 m from
    // reporting 0 as its lowest level.
    lo = hi = zb.Punkty[0].Z;
    for (const TPunktNMT& p : zb.Punkty) {
      lo = std::min(lo, p.Z);
      hi = std::max(hi, p.Z);
    }
  }
  TZapytanieWartosci z;
  z.Tytul = std::string(" Wprowadź zakres i krok dla obliczenia warstwic.") +
            (teren ? " TEREN" : " PROJ");
  z.Etykiety = {" Rzędna MIN ...... =", " Rzędna MAX ...... =", " Krok warstwic ... =",
                "Typy nawierzchni(brak wpisu wszystkie)"};
  z.Wartosci = {Funkcje.LiczbaNaTekstZwiezle(Funkcje.PierwszyPoziom(true, wl.WarstwiceKrok, lo)),
                Funkcje.LiczbaNaTekstZwiezle(Funkcje.PierwszyPoziom(false, wl.WarstwiceKrok, hi)),
                Funkcje.LiczbaNaTekstZwiezle(wl.WarstwiceKrok), wl.WarstwiceTypy};
  z.PoleWyboru = false;
  if (!PortyNMT().Wprowadz(z)) {
    komunikat = "Anulowano obliczenie warstwic.";
    return;
  }
  // Guarantees the four indexed reads below, whatever number of values the dialog hands back.
  z.Wartosci.resize(4);
  float m0 = Funkcje.TekstNaLiczbeS(z.Wartosci[0], wl.WarstwiceMin);
  // With the lowest point at 102.4, a typed 0 becomes 101.4, so no long run of levels is built
  // beneath the surface.
  m0 = std::max(m0, static_cast<float>(lo - 1));
  float m1 = Funkcje.TekstNaLiczbeS(z.Wartosci[1], wl.WarstwiceMax);
  // The design surface raises its maximum to the lowest level - 1, as it always has.
  m1 = std::max(m1, static_cast<float>(teren ? hi + 1 : lo - 1));
  float h = Funkcje.TekstNaLiczbeS(z.Wartosci[2], wl.WarstwiceKrok);
  // A typed 0 or negative step becomes 0.01, since Poziomy returns no levels for such a step.
  h = std::max(h, 0.01f);
  std::string typy = z.Wartosci[3];
  if (typy.size() > 25) typy.resize(25);
  // Stored before the computation, because Oblicz reads the type filter from these same settings;
  // a cancelled dialog has returned earlier and leaves them unchanged.
  wl.WarstwiceMin = m0;
  wl.WarstwiceMax = m1;
  wl.WarstwiceKrok = h;
  wl.WarstwiceTypy = typy;
  wl.rWarstwice = 1;
  if (teren) {
    ObliczWarstwiceTEREN(komunikat, m0, m1, h);
  } else {
    ObliczWarstwicePROJ(komunikat, m0, m1, h);
  }
}

}  // namespace pelago
