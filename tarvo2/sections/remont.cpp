/*
 * Keeps tRemPP, the shared table of repair values, where entry 0 holds the global values and the
 * entries after it are local ones in ascending chainage. Text from the window is parsed first and
 * reaches the table only when every field is a number. Adding and deleting copy the new size to
 * IloscRemPP and mark the sections changed, while closing the window clears Obliczony itself and
 * asks for a redraw. The table functions create entry 0 when it is missing, so index 0 can be used
 * without a test.
 */
#include "tarvo2/sections/remont.h"

#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2 {

namespace {

// The count is copied on each call, even when nothing was added, so IloscRemPP matches the vector
// before it serves as a loop limit.
void ZapewnijWpisZero() {
  if (tRemPP.empty()) tRemPP.push_back(WpisRemontu{0.0f, 0.0f, 0.04f, 0.04f});
  IloscRemPP = static_cast<int32_t>(tRemPP.size());
}

void Oznacz() { OznaczZmianePrzekrojow("Zmieniono tabelę remontów."); }

bool Liczba(std::string_view s, float& v) {
  double d = 0.0;
  // The bound lies just below the largest float (about 3.4e38), so the cast cannot overflow; the
  // negated comparison rejects NaN as well. On failure v keeps its value.
  if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(s), d) || !(std::fabs(d) < 3.0e38)) return false;
  v = static_cast<float>(d);
  return true;
}

}  // namespace

void DodajZmienRemont(float pik, float frez, float scieralna, float wiazaca) {
  ZapewnijWpisZero();
  int32_t znaleziony = -1;
  // No break on a hit, so the last match wins. With 12.345 stored, 12.350 differs by 0.005 and
  // replaces that entry, chainage included.
  for (size_t i = 1; i < tRemPP.size(); ++i)
    if (std::fabs(tRemPP[i].Pikietaz - pik) < 0.009f) znaleziony = static_cast<int32_t>(i);
  const WpisRemontu w{pik, frez, scieralna, wiazaca};
  if (znaleziony >= 0)
    tRemPP[static_cast<size_t>(znaleziony)] = w;
  else
    tRemPP.push_back(w);
  IloscRemPP = static_cast<int32_t>(tRemPP.size());
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    // Comparing from index 2 keeps entry 0 out of the sort. The strict < leaves equal chainages in
    // place, which also lets the loop end.
    for (size_t i = 2; i < tRemPP.size(); ++i) {
      if (tRemPP[i].Pikietaz < tRemPP[i - 1].Pikietaz) {
        std::swap(tRemPP[i], tRemPP[i - 1]);
        zamiana = true;
      }
    }
  }
  Oznacz();
}

bool DodajZmienRemontZTekstu(std::string_view pik, std::string_view frez,
                             std::string_view scieralna, std::string_view wiazaca,
                             std::string& komunikat) {
  float a = 0, b = 0, c = 0, d = 0;
  if (!Liczba(pik, a) || !Liczba(frez, b) || !Liczba(scieralna, c) || !Liczba(wiazaca, d)) {
    komunikat = "Nieprawidłowa (lub brak) wartość liczbowa!";
    return false;
  }
  komunikat.clear();
  DodajZmienRemont(a, b, c, d);
  return true;
}

bool UsunRemont(int32_t r) {
  ZapewnijWpisZero();
  // Refusing 0 protects the global values.
  if (r < 1 || r >= static_cast<int32_t>(tRemPP.size())) return false;
  tRemPP.erase(tRemPP.begin() + r);
  IloscRemPP = static_cast<int32_t>(tRemPP.size());
  Oznacz();
  return true;
}

std::vector<std::vector<std::string>> WierszeTabeliRemontow() {
  ZapewnijWpisZero();
  // Three entries give 10 rows, two of them filled; twelve entries give 12 rows, 11 filled and one
  // blank.
  const int32_t wiersze = (IloscRemPP >= 10 ? IloscRemPP + 1 : 11) - 1;
  std::vector<std::vector<std::string>> w(static_cast<size_t>(wiersze),
                                          std::vector<std::string>(4));
  for (int32_t i = 1; i < IloscRemPP; ++i) {
    const WpisRemontu& e = tRemPP[static_cast<size_t>(i)];
    w[static_cast<size_t>(i - 1)] = {txt::FormatFloat("#############0.00", e.Pikietaz),
                                     txt::FormatFloat("#0.00", e.MinFrez),
                                     txt::FormatFloat("#0.00", e.GrScieralna),
                                     txt::FormatFloat("#0.00", e.GrWiazaca)};
  }
  return w;
}

std::string ZamknijParametryRemontu(std::string_view frez, std::string_view scieralna,
                                    std::string_view wiazaca, bool globalne) {
  ZapewnijWpisZero();
  std::string msg;
  float a = 0, b = 0, c = 0;
  // Parsing into locals first keeps a half-read set out of entry 0.
  if (Liczba(frez, a) && Liczba(scieralna, b) && Liczba(wiazaca, c)) {
    tRemPP[0].MinFrez = a;
    tRemPP[0].GrScieralna = b;
    tRemPP[0].GrWiazaca = c;
  } else {
    msg = "Nieprawidłowe parametry globalne, przyjęto wartości domyślne.";
    tRemPP[0].MinFrez = 0.0f;
    tRemPP[0].GrScieralna = 0.04f;
    tRemPP[0].GrWiazaca = 0.04f;
  }
  wlPP.RemontGlob = globalne ? 1 : 0;
  for (DanePrzekroju& p : TabelaPP) p.Obliczony = 0;
  PortyPP().PrzerysujPP();
  return msg;
}

}  // namespace tarvo2
