// The existing ground's triangulation in the terrain-model file, as both programs read it: the
// points, break lines and triangles of the current layout ("#Wspolrzedne200TEREN#",
// "#Linie200TEREN#", "#Trojkaty200TEREN#": 6, 15 and 11 lines a record, 0-based indices) and of
// the older one ("#Wspolrzedne#", "#Linie#", "#Trojkaty#": 4, 15 and 11 lines, indices from 1).
// Each list is sized once from its count and filled as its records are read, the count checked
// against the lines of its section as every count of the data files is.
//
// What the programs read differently is named by the program's reader C:
//   C::Punkt, C::Linia, C::Trojkat             the records of its model;
//   int32_t C::Maks; const char* C::SlowoLinii   the count's limit and the word for the lines in
//                                               its messages;
//   bool Logiczna(CzytnikLinii&)                 a flag line of the current layout;
//   void ResztaPunktu(CzytnikLinii&, Punkt&)     the reference and description lines of a point
//                                               of the current layout (read or passed over);
//   Wpisz(Punkt&, x, y, z, flag), Wpisz(Linia&, const LiniaTIN&), called when a record is read;
//   int32_t IndeksLinii(v), IndeksPunktu(v)      a triangle's index as read (checked, or kept);
//   Typ CzytajTyp(CzytnikLinii&)                 the triangle's surface-type line;
//   Wpisz(Trojkat&, const TrojkatTIN<Typ>&).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/runtime/pamiec.h"

namespace files::tin {

// The first line of a terrain-model file of either layout: the top of its box of asterisks.
// Random bytes or a text of another kind hold no tag: read, they would give an empty model.
inline bool NaglowekModelu(std::string_view linia) {
  return !linia.empty() && linia.find_first_not_of('*') == std::string_view::npos;
}

// A break line's fields in the order of the file.
struct LiniaTIN {
  double XA = 0.0, YA = 0.0, ZA = 0.0;
  int32_t A = 0;
  double XB = 0.0, YB = 0.0, ZB = 0.0;
  int32_t B = 0;
  float Wartosc = 0.0f;
  std::array<bool, 6> Flagi{};  // the break-line flag and the five further ones
};

template <class Typ>
struct TrojkatTIN {
  std::array<int32_t, 3> Linie{};
  std::array<int32_t, 3> Punkty{};
  double XS = 0.0, YS = 0.0;
  Typ Nawierzchnia{};
  bool Flaga = false;
  int32_t Kolor = 0;
};

// The records of a list: sized once from its count, each read in place. Where the reader checks
// its lists' ends, the count is checked against the records: each record begins with a number,
// and no number follows the last one.
template <class T, class A, class F>
void Rekordy(CzytnikLinii& c, std::vector<T, A>& v, int32_t n, F&& czytaj) {
  const LicznikListy l = c.OstatniLicznik();
  v.clear();
  v.shrink_to_fit();
  rt::Zarezerwuj(v, static_cast<size_t>(n));
  auto liczba = [](const std::string& a, const std::string&) { return CzytnikLinii::JestLiczba(a); };
  for (int32_t i = 0; i < n; ++i) {
    c.PrzedRekordemLiczby(l, i, liczba);
    czytaj(v.emplace_back());
  }
  c.KoniecRekordow();
  c.PoRekordach(l, liczba);
}

// Points: the current layout (6 lines) or the older one (4 lines: x, y, z and "T" for a flag).
template <class C>
void Punkty(CzytnikLinii& c, C& cel, std::vector<typename C::Punkt>& v, bool starszy) {
  const int32_t n = c.LicznikRekordow(C::Maks, "punktów", starszy ? 4 : 6);
  Rekordy(c, v, n, [&](typename C::Punkt& p) {
    const double x = c.Liczba();
    const double y = c.Liczba();
    const double z = c.Liczba();
    const bool f = starszy ? c.TN() : cel.Logiczna(c);
    cel.Wpisz(p, x, y, z, f);
    if (!starszy) cel.ResztaPunktu(c, p);
  });
}

// Break lines (15 lines); baza is taken off the point indices (1 in the older layout).
template <class C>
void Linie(CzytnikLinii& c, C& cel, std::vector<typename C::Linia>& v, int32_t baza) {
  const int32_t n = c.LicznikRekordow(C::Maks, C::SlowoLinii, 15);
  Rekordy(c, v, n, [&](typename C::Linia& r) {
    LiniaTIN l;
    l.XA = c.Liczba();
    l.YA = c.Liczba();
    l.ZA = c.Liczba();
    l.A = c.Calkowita() - baza;
    l.XB = c.Liczba();
    l.YB = c.Liczba();
    l.ZB = c.Liczba();
    l.B = c.Calkowita() - baza;
    l.Wartosc = c.LiczbaF();
    for (bool& f : l.Flagi) f = cel.Logiczna(c);
    cel.Wpisz(r, l);
  });
}

// Triangles (11 lines); baza is taken off the six indices (1 in the older layout).
template <class C>
void Trojkaty(CzytnikLinii& c, C& cel, std::vector<typename C::Trojkat>& v, int32_t baza) {
  const int32_t n = c.LicznikRekordow(C::Maks, "trójkątów", 11);
  Rekordy(c, v, n, [&](typename C::Trojkat& r) {
    TrojkatTIN<decltype(cel.CzytajTyp(c))> t;
    for (int32_t& k : t.Linie) k = cel.IndeksLinii(c.Calkowita() - baza);
    for (int32_t& k : t.Punkty) k = cel.IndeksPunktu(c.Calkowita() - baza);
    t.XS = c.Liczba();
    t.YS = c.Liczba();
    t.Nawierzchnia = cel.CzytajTyp(c);
    t.Flaga = cel.Logiczna(c);
    t.Kolor = c.Kolor();
    cel.Wpisz(r, std::move(t));
  });
}

}  // namespace files::tin
