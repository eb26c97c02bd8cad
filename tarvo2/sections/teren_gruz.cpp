// Terrain of a section from its neighbours with the rubble zone carried over (GGRU).
#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::terenpp {

namespace {

bool Jest(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }
const ListaPktPrzekroju& Lista(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)].Teren; }
// Takes a zero-based k, while the points of a list start at slot 1, hence the + 1. Nothing is
// range-checked here, so callers keep k between 0 and Ilosc - 1.
const PktPrzekroju& P(const ListaPktPrzekroju& l, int32_t k) { return l.Pkt[static_cast<size_t>(k) + 1]; }

float Rzedna(int32_t nr, float odc) {
  WynikRzednej w;
  OblPP.RzednaTerenuNaOdc(nr, w, odc);
  return static_cast<float>(w.Rzedna);
}

}  // namespace

// Returns the zone as point indices: z0 is the first point with letter G and z1 the point after
// the last such one, because a point's letter covers the stretch up to its successor. Letters G,
// blank, G, blank give z0 = 0 and z1 = 3, gap included. A G on the final point is not looked at,
// since no stretch follows it.
bool StrefaGruzu(int32_t nr, int32_t& z0, int32_t& z1) {
  if (!Jest(nr)) return false;
  const ListaPktPrzekroju& l = Lista(nr);
  z0 = -1, z1 = -1;
  for (int32_t k = 0; k + 1 < l.Ilosc; ++k)
    if (P(l, k).Typ.Litera == 'G') {
      if (z0 < 0) z0 = k;
      z1 = k + 1;
    }
  return z0 >= 0;
}

void GenerujGruz(int32_t nr, TWynikTerenu& wynik) {
  wynik = TWynikTerenu{};
  int32_t p0 = 0, p1 = 0, n0 = 0, n1 = 0;
  if (!Jest(nr) || !StrefaGruzu(nr - 1, p0, p1) || !StrefaGruzu(nr + 1, n0, n1)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  const double sP = TabelaPP[static_cast<size_t>(nr - 1)].Pikietaz;
  const double sI = TabelaPP[static_cast<size_t>(nr)].Pikietaz;
  const double sN = TabelaPP[static_cast<size_t>(nr + 1)].Pikietaz;
  const ListaPktPrzekroju& lp = Lista(nr - 1);
  const ListaPktPrzekroju& ln = Lista(nr + 1);
  // The zone's edges are interpolated by chainage from the neighbours' edges: left edges of -4 at
  // 100 and -2 at 120 give -3 for a section at 110.
  const double lewa = Funkcje.Interpolacja(sP, P(lp, p0).Odc, sN, P(ln, n0).Odc, sI);
  const double prawa = Funkcje.Interpolacja(sP, P(lp, p1).Odc, sN, P(ln, n1).Odc, sI);
  // the generated points inside the zone make room for the zone's own
  ListaPktPrzekroju& l = TabelaPP[static_cast<size_t>(nr)].Teren;
  // Runs from the end because UsunPunkt moves the later points one place down; going upwards would
  // skip the point after each removed one.
  for (int32_t k = l.Ilosc - 1; k >= 0; --k) {
    const double x = P(l, k).Odc;
    if (lewa - 0.01 < x && x < prawa + 0.01) UsunPunkt(nr, k);
  }
  // The neighbour whose zone has more points supplies the shape, so no break in it is lost; on a
  // tie it is the previous section.
  const bool ver1 = p1 - p0 >= n1 - n0;
  const int32_t zr = ver1 ? nr - 1 : nr + 1, inny = ver1 ? nr + 1 : nr - 1;
  const int32_t s0 = ver1 ? p0 : n0, s1 = ver1 ? p1 : n1;
  const int32_t o0 = ver1 ? n0 : p0, o1 = ver1 ? n1 : p1;
  const ListaPktPrzekroju& ls = Lista(zr);
  const ListaPktPrzekroju& lo = Lista(inny);
  const double sS = TabelaPP[static_cast<size_t>(zr)].Pikietaz;
  const double sO = TabelaPP[static_cast<size_t>(inny)].Pikietaz;
  const double szer = static_cast<double>(P(ls, s1).Odc) - P(ls, s0).Odc;
  for (int32_t j = s0; j <= s1; ++j) {
    const double u = static_cast<double>(P(ls, j).Odc) - P(ls, s0).Odc;
    // Relative position within the source zone, used to place the point in both other sections. In
    // a zone from -4 to 4 a point at 0 has k = 0.5, so edges of -3 and 5 here put it at 1. A zone
    // of zero width would divide by zero and takes k = 0.
    const double k = szer != 0.0 ? u / szer : 0.0;
    const double x = lewa + k * (prawa - lewa);
    const double xo = P(lo, o0).Odc + k * (static_cast<double>(P(lo, o1).Odc) - P(lo, o0).Odc);
    const double zo = Rzedna(inny, static_cast<float>(xo));
    const double z = Funkcje.Interpolacja(sS, P(ls, j).Rze, sO, zo, sI);
    TWynikTerenu d;
    DodajPunkt(nr, TypNawierzchniNaTekst(P(ls, j).Typ), false, d, static_cast<float>(z),
               static_cast<float>(x));
  }
  wynik = TWynikTerenu{true, std::string("Wygenerowane teren istniejący ") + (ver1 ? "ver 1" : "ver 2") +
                                 ", w tym " + std::to_string(s1 - s0) + " punktów naw. typu gruz."};
}

void GenerujTerenGruz(int32_t nr, TWynikTerenu& wynik) {
  wynik = TWynikTerenu{};
  if (!Jest(nr)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  const int32_t ostatni = static_cast<int32_t>(TabelaPP.size()) - 1;
  std::string kom;
  if (nr == 0) kom = "Nie zdefiniowano poprzedniego przekroju!";
  if (nr == ostatni) kom = "Nie zdefiniowano następnego przekroju!";
  bool ok = txt::Length(kom) <= 2;
  if (ok) {
    if (Lista(nr - 1).Ilosc < 2) kom = "Poprzedni przekrój musi posiadać minimum dwa punkty !";
    if (Lista(nr + 1).Ilosc < 2) kom = "Następny przekrój musi posiadać minimum dwa punkty !";
    ok = txt::Length(kom) <= 2;
  }
  if (ok) {
    int32_t a = 0, b = 0;
    if (!StrefaGruzu(nr - 1, a, b)) kom = "Brak nawierzchni typu GRUZ w przekroju poprzednim";
    if (!StrefaGruzu(nr + 1, a, b)) kom = "Brak nawierzchni typu GRUZ w przekroju następnym";
    ok = txt::Length(kom) <= 2;
  }
  if (ok && Lista(nr).Ilosc > 0 &&
      !plat::IsYes(plat::Questions().AskYesNo(" Zamienić istniejącą definicję ?", ""))) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  if (!ok) {
    wynik = TWynikTerenu{false, kom};
    return;
  }
  // InterpolujTeren rewrites the whole list, so it must come before GenerujGruz, which then
  // replaces only the stretch between the zone's edges.
  InterpolujTeren(nr);
  GenerujGruz(nr, wynik);
  ZmianaTerenu(nr, "Zmieniono definicję przekroju");
}

}  // namespace tarvo2::terenpp
