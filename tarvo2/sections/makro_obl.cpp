/*
 * Builds a section's macro line and runs the normal method's sequence around it. The two half
 * templates are walked outward from the axis into LiniaMakro, and ObliczMakro splices that line
 * into the terrain to give TerenMakro. The left and right sides come next and fill the element
 * lists, from which the sums are then taken. LiniaMakro, TerenMakro and the element lists are
 * global work lists describing one section at a time, so the steps have to run in this order for
 * the same section.
 */
#include "tarvo2/sections/makro_obl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"

namespace tarvo2::makro {

namespace {

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// Switch read by Log; BezLogu turns it off for a scope.
bool gLog = true;

void Log(int32_t nr, const std::string& tekst) {
  if (!gLog) return;
  std::string l = "Pik. ";
  if (PoprawnyNr(nr)) l += Funkcje.PikietazNaTekst(TabelaPP[static_cast<size_t>(nr)].Pikietaz);
  KomunikatyObliczenPP().Dodaj(l + " : " + tekst);
}

// Points beyond MaxLiniaMakro are dropped, so the count never runs past the array.
void DodajDoLinii(const PunktMakro& p) {
  if (IloscLiniaMakro >= MaxLiniaMakro) return;
  LiniaMakro[static_cast<size_t>(IloscLiniaMakro++)] = p;
}

// One half walked outward from the axis point (kierunek -1 left, +1 right); its points are
// appended to the macro line.
void PolowkaLinii(int32_t nr, double z0, int32_t kierunek, const std::string& nazwa) {
  // A name that finds no half leaves this side without points; it is logged only when a name was
  // given.
  const PolowkaMakro* p = Polowka(nazwa);
  if (p == nullptr) {
    if (!nazwa.empty()) Log(nr, "brak połówki makro \"" + nazwa + "\" - połówka pominięta.");
    return;
  }
  const ListaPktPrzekroju& t = TabelaPP[static_cast<size_t>(nr)].Teren;
  double x = 0.0, z = z0;
  for (int32_t i = 0; i < p->Ilosc && i < MaxOdcinkowMakro; ++i) {
    const OdcinekMakro& o = p->Odcinki[static_cast<size_t>(i)];
    // For ':' the value n is a divisor further down (1.0 / n), so zero has to be stopped here.
    if (o.TypSpadku == ':' && !(o.Spadek > 0.0f)) {
      Log(nr, "połówka makro \"" + nazwa + "\", odcinek " + std::to_string(i + 1) +
                  ": pochylenie 1:n bez n > 0 - odcinek pominięty.");
      continue;
    }
    if (o.TypDlugosci != 'T') {
      // A fixed length moves the point along: 3.5 m at -0.02 from elevation 100 gives 99.93 at
      // offset 3.5 or -3.5. A 'K' step of length 0 adds a second point at the same offset, which
      // makes a vertical face.
      z = RzednaPoOdcinku(o, z);
      x += kierunek * static_cast<double>(o.Dlugosc);
      DodajDoLinii({x, z});
      continue;
    }
    if (t.Ilosc < 2) continue;
    // Terrain points count from 1 to Ilosc, so these are the first and the last point: the ray is
    // stretched to the terrain's end on this side.
    const double x1 = kierunek < 0 ? t.Pkt[1].Odc : t.Pkt[static_cast<size_t>(t.Ilosc)].Odc;
    // Slope types other than '%' and ':' leave k at 0, so the ray runs level.
    double k = 0.0;
    if (o.TypSpadku == '%') k = o.Spadek;
    if (o.TypSpadku == ':') k = 1.0 / o.Spadek;
    bool trafiony = false;
    TPunktXY traf;
    // Both signs of the slope are tried. With 1:1.5 from offset 3.5 and elevation 100 to a terrain
    // end at 20, k is 0.667 and the rays end at 111 and 89. A hit with the second sign replaces
    // one with the first.
    for (const double znak : {1.0, -1.0}) {
      const double z1 = z + znak * (x1 - x) * k;
      // Segments are taken from the terrain's outer end inward without stopping at a hit, so the
      // crossing kept for a ray is the one nearest its start.
      for (int32_t j = 1; j < t.Ilosc; ++j) {
        // left half in the order of the points, right half in reverse order
        const int32_t s = kierunek < 0 ? j : t.Ilosc - j;
        const PktPrzekroju& a = t.Pkt[static_cast<size_t>(s)];
        const PktPrzekroju& b = t.Pkt[static_cast<size_t>(s + 1)];
        const TWynikPrzeciecia w = Funkcje.PrzeciecieOdcinkow(x, z, x1, z1, a.Odc, a.Rze, b.Odc, b.Rze);
        if (w.Znaleziono) {
          trafiony = true;
          traf = {w.x, w.y};
        }
      }
    }
    if (trafiony) DodajDoLinii({traf.x, traf.y});
  }
}

}  // namespace

// The earlier state is remembered rather than assumed to be on, so nested guards restore
// correctly.
BezLogu::BezLogu() : poprzednio_(gLog) { gLog = false; }
BezLogu::~BezLogu() { gLog = poprzednio_; }

float DhZTekstu(std::string_view tekst, float domyslna) {
  const double v = Funkcje.TekstNaLiczbe(tekst, domyslna);
  // The test is written so that a NaN fails it too and gives the default.
  return std::fabs(v) <= kMaksDh ? static_cast<float>(v) : domyslna;
}

// Indexes the table without a check, so callers must have validated nr.
double DhPrzekroju(int32_t nr) {
  const float dh = TabelaPP[static_cast<size_t>(nr)].MakroDhPrzekroju;
  return dh > -900.0f ? dh : wlPP.DhMakro;
}

// Leaves the line ordered from left to right. The axis point goes in first and the left half after
// it, for example 0, -3.5, -8; reversing gives -8, -3.5, 0, and the right half can then simply be
// appended. An empty half name on the section falls back to the one in wlPP.
void ObliczLinieMakro(int32_t nr, double poziom) {
  if (!PoprawnyNr(nr)) return;
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  const double z0 = poziom - DhPrzekroju(nr);
  IloscLiniaMakro = 0;
  DodajDoLinii({0.0, z0});
  PolowkaLinii(nr, z0, -1, s.NazwaMakroL.empty() ? wlPP.MakroLewa : s.NazwaMakroL);
  std::reverse(LiniaMakro.begin(), LiniaMakro.begin() + IloscLiniaMakro);
  PolowkaLinii(nr, z0, 1, s.NazwaMakroP.empty() ? wlPP.MakroPrawa : s.NazwaMakroP);
}

void ObliczMakro(int32_t nr, double poziom) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  s.PowHumusMakro = s.SzerHumusMakro = s.PowWarstwMakro = 0.0f;
  // Done before the early exits, so that without macro-levelling, or with a line of fewer than two
  // points, TerenMakro still holds the section's terrain.
  TerenMakroZTerenu(nr);
  if (!wlPP.Makroniwelacja) return;
  ObliczLinieMakro(nr, poziom);
  if (IloscLiniaMakro < 2) return;
  const PunktMakro m0 = LiniaMakro[0];
  const PunktMakro mN = LiniaMakro[static_cast<size_t>(IloscLiniaMakro - 1)];
  const ListaPktPrzekroju& t = s.Teren;
  // Maps a 0-based index onto the 1-based terrain points.
  auto T = [&t](int32_t i) -> const PktPrzekroju& { return t.Pkt[static_cast<size_t>(i + 1)]; };
  // Layers under the line: every terrain segment clipped to the line's ends.
  double humus = 0.0, szerHumus = 0.0, warstwy = 0.0;
  for (int32_t i = 0; i + 1 < t.Ilosc; ++i) {
    // A segment takes the type of its left point. A segment from 2 to 6 with 'H' 0.2, under a line
    // ending at 5, counts 3 m of width and 0.6 m2. Segments outside the line get a width of zero
    // or less and are skipped.
    const double a = std::max<double>(T(i).Odc, m0.X), b = std::min<double>(T(i + 1).Odc, mN.X);
    const double w = b - a;
    const TTypNawierzchni& typ = T(i).Typ;
    if (!(w > 0.0) || !(typ.Wartosc > 0.0f)) continue;
    if (typ.Litera == 'H') {
      humus += w * typ.Wartosc;
      szerHumus += w;
    } else {
      warstwy += w * typ.Wartosc;
    }
  }
  s.PowHumusMakro = static_cast<float>(humus);
  s.SzerHumusMakro = static_cast<float>(szerHumus);
  s.PowWarstwMakro = static_cast<float>(warstwy);
  // Terrain left of the line, the line, terrain right of it.
  IloscTerenMakro = 0;
  bool pelny = false;
  auto dodaj = [&pelny](const PktPrzekroju& p) {
    if (IloscTerenMakro >= MaxTerenMakro) {
      pelny = true;
      return;
    }
    TerenMakro[static_cast<size_t>(IloscTerenMakro++)] = p;
  };
  // Strictly left of the line here and strictly right of it below: a terrain point exactly at a
  // line end gives way to the line's own point.
  for (int32_t i = 0; i < t.Ilosc && T(i).Odc < m0.X; ++i) dodaj(T(i));
  for (int32_t i = 0; i < IloscLiniaMakro; ++i) {
    const PunktMakro& p = LiniaMakro[static_cast<size_t>(i)];
    dodaj(PktPrzekroju{static_cast<float>(p.X), static_cast<float>(p.Y),
                       TTypNawierzchni{0.0f, ' ', -1}});
  }
  // Stays at the count when no terrain lies right of the line, so nothing is appended.
  int32_t e = t.Ilosc;
  for (int32_t i = 0; i < t.Ilosc; ++i) {
    if (T(i).Odc > mN.X) {
      e = i;
      break;
    }
  }
  for (int32_t i = e; i < t.Ilosc; ++i) dodaj(T(i));
  if (pelny) {
    Log(nr, "teren z makroniwelacją ma więcej niż " + std::to_string(MaxTerenMakro) +
                " punktów - nadmiar pominięty.");
  }
}

// Returns -990 when TerenMakro is empty, and beyond either end the elevation of the end point. The
// intervals are half-open, so a vertical step never divides by zero width and its later point
// wins: with 99.93 and 99.53 both at 3.5, x = 3.5 gives 99.53.
PunktMakro RzednaTerenuMakroNaOdc(double x) {
  PunktMakro w{x, -990.0};
  const int32_t n = IloscTerenMakro;
  if (n <= 0) return w;
  auto P = [](int32_t i) -> const PktPrzekroju& { return TerenMakro[static_cast<size_t>(i)]; };
  w.Y = P(0).Rze;
  if (x >= P(n - 1).Odc) w.Y = P(n - 1).Rze;
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (P(i).Odc <= x && x < P(i + 1).Odc) {
      w.Y = Funkcje.Interpolacja(P(i).Odc, P(i).Rze, P(i + 1).Odc, P(i + 1).Rze, x);
    }
  }
  return w;
}

// Same interval rule as RzednaTerenuMakroNaOdc, but the type of the left point is taken unchanged;
// an empty terrain gives the letter '-'.
TTypNawierzchni TypTerenuMakroNaOdc(double x) {
  const int32_t n = IloscTerenMakro;
  if (n <= 0) return TTypNawierzchni{0.0f, '-', -1};
  auto P = [](int32_t i) -> const PktPrzekroju& { return TerenMakro[static_cast<size_t>(i)]; };
  TTypNawierzchni t = P(0).Typ;
  if (x >= P(n - 1).Odc) t = P(n - 1).Typ;
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (P(i).Odc <= x && x < P(i + 1).Odc) t = P(i).Typ;
  }
  return t;
}

// The macro terrain must be ready before the sides, and the sides before the sums that read their
// elements. Unlike ProjektNormalnej, it does not empty the element lists itself.
void ObliczNormalna(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  const double z = TabelaPP[static_cast<size_t>(nr)].RzednaNiwelety;
  ObliczMakro(nr, z);
  NormalnaStronaL(nr, false, z, true);
  NormalnaStronaP(nr, false, z, true);
  WypelnieniaMakro(nr, false);
  WypelnieniaWykopNasyp(nr, false);
  OblPP.UstawRemontNaPik(static_cast<float>(TabelaPP[static_cast<size_t>(nr)].Pikietaz));
  ObliczFrezowanie(nr, false, false, false);
  SumyNakladek(nr, false);
  SumyElementow(nr);
}

// Runs the sides without sums, but ObliczMakro still rewrites the section's three macro layer
// sums.
void ProjektNormalnej(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  WyczyscElementyOpis();
  const double z = TabelaPP[static_cast<size_t>(nr)].RzednaNiwelety;
  ObliczMakro(nr, z);
  NormalnaStronaL(nr, false, z, false);
  NormalnaStronaP(nr, false, z, false);
}

// Adds to the section's fields without zeroing them, so a second call on the same lists would
// count twice. Elements with a catalogue number are left out. The area uses the horizontal width,
// while the width sum uses the length along the slope.
void SumyElementow(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  for (const TrojkatOpis& o : TrojkatyOpis) {
    if (o.Typ.Numer >= 0) continue;
    const double w = o.X2 - o.X1, t = o.Typ.Wartosc;
    const double d = Funkcje.Odleglosc(o.X1, o.Y1, o.X2, o.Y2);
    float* pole = nullptr;
    float* szer = nullptr;
    switch (o.Typ.Litera) {
      case 'H': pole = &s.PowHumusProj; szer = &s.SzerHumusProj; break;
      case 'B': pole = &s.PowNawBeton; szer = &s.SzerNawBeton; break;
      case 'N': pole = &s.PowNawAsfBet; szer = &s.SzerNawAsfBet; break;
      case 'C': pole = &s.PowChodnik; szer = &s.SzerChodnik; break;
      default: break;
    }
    if (pole == nullptr) continue;
    *pole = static_cast<float>(*pole + w * t);
    *szer = static_cast<float>(*szer + d);
  }
}

void SumyNakladek(int32_t nr, bool rysuj) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  // Zeroed here, so a repeated call, such as the one from the drawing pass, does not double the
  // sums.
  s.PowScieralna = s.SzerScieralna = s.PowWiazaca = s.SzerWiazaca = 0.0f;
  for (const TrojkatOpis& o : TrojkatyOpis) {
    if (o.Typ.Litera != 'N' && o.Typ.Litera != 'D') continue;
    if (o.Typ.Numer < 0 || o.Typ.Numer >= static_cast<int32_t>(KatalogNawierzchni.size())) continue;
    const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(o.Typ.Numer)];
    const double w = o.X2 - o.X1;
    double glebokosc = 0.0;
    // Just the first two courses are examined. Thickness is in cm: 7 m of a 4 cm "NAS" course adds
    // 7 m and 0.28 m2, and a "NAW" course under it starts at depth 0.04.
    for (size_t k = 0; k < 2; ++k) {
      const WarstwaNawierzchni& war = n.Warstwy[k];
      const bool scieralna = war.Material == "NAS", wiazaca = war.Material == "NAW";
      if (!scieralna && !wiazaca) continue;
      const double t = war.Grubosc;
      if (scieralna) {
        s.SzerScieralna = static_cast<float>(s.SzerScieralna + w);
        s.PowScieralna = static_cast<float>(s.PowScieralna + w * t * 0.01);
      } else {
        s.SzerWiazaca = static_cast<float>(s.SzerWiazaca + w);
        s.PowWiazaca = static_cast<float>(s.PowWiazaca + w * t * 0.01);
      }
      const double d2 = glebokosc + t * 0.01;
      if (rysuj) {
        UstawWarstwePP(scieralna ? wpScieralna : wpWiazaca);
        const plat::TColor kolor = scieralna ? kPP.wScie : kPP.wWiaz;
        PPRysowanie.Wielokat(scieralna ? "Scieralna" : "Wiazaca",
                             {{o.X1, o.Y1 - glebokosc},
                              {o.X2, o.Y2 - glebokosc},
                              {o.X2, o.Y2 - d2},
                              {o.X1, o.Y1 - d2}},
                             kolor, kolor, true, 0.01);
      }
      glebokosc = d2;
    }
  }
}

}  // namespace tarvo2::makro
