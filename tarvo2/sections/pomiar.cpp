/*
 * Converts between a levelling survey typed as text and the terrain points of a section in
 * TabelaPP. The benchmark texts and the grid are cleaned in place and checked first, so the
 * conversions parse texts already known to be numbers. PomiarDoTerenu needs the whole check to
 * pass before it replaces the terrain, while TerenDoPomiaru checks only the benchmark and then
 * refills the grid. Grid columns count from 0, terrain points from 1.
 */
#include "tarvo2/sections/pomiar.h"

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::pomiar {

namespace {

std::string Czysc(std::string_view t) { return Funkcje.PoprawSeparator(Funkcje.UsunSpacje(t)); }
bool Liczba(const std::string& t, double& v) { return txt::TryStrToFloat(t, v); }
bool Pusta(const plat::StringTable& s, int32_t k) { return s.Cells(k, 0).empty() && s.Cells(k, 1).empty(); }

// Columns right of k move one place left and the last is blanked, so the column count stays the
// same. k must already be in range.
void UsunKolumneSiatki(plat::StringTable& s, int32_t k) {
  for (int32_t c = k; c + 1 < s.ColCount(); ++c)
    for (int32_t r = 0; r < 2; ++r) s.SetCells(c, r, s.Cells(c + 1, r));
  for (int32_t r = 0; r < 2; ++r) s.SetCells(s.ColCount() - 1, r, "");
}

}  // namespace

plat::StringTable NowaSiatka() { return plat::StringTable(kKolumny, 2, 0, 0); }

// A later finding replaces an earlier one: a missing reading hides a fault in the level, but a
// malformed reading is reported only when the level is right.
Wynik SprawdzReper(std::string& reper, std::string& baza) {
  Wynik w;
  double v = 0.0;
  reper = Czysc(reper);
  if (reper.empty()) w = {false, "Brak rzędnej repera."};
  else if (!Liczba(reper, v)) w = {false, "Nieprawidłowa rzędna repera."};
  baza = Czysc(baza);
  if (baza.empty()) w = {false, "Brak odczyt repera."};
  else if (w.Ok && !Liczba(baza, v)) w = {false, "Nieprawidłowy odczyt repera."};
  return w;
}

Wynik SprawdzPomiar(std::string& reper, std::string& baza, plat::StringTable& s) {
  Wynik w = SprawdzReper(reper, baza);
  int32_t ostatnia = -1;
  for (int32_t k = 0; k < s.ColCount(); ++k) {
    if (Pusta(s, k)) continue;
    for (int32_t r = 0; r < 2; ++r) s.SetCells(k, r, Czysc(s.Cells(k, r)));
    // Emptiness was tested before cleaning, so a column of blanks alone still counts here and is
    // dropped by the compaction below.
    ostatnia = k;
  }
  if (ostatnia < 0) w = {false, "Brak danych."};
  if (!w.Ok) return w;
  // Going from right to left keeps the shift from carrying an unvisited column past k.
  for (int32_t k = ostatnia; k >= 0; --k)
    if (Pusta(s, k)) UsunKolumneSiatki(s, k), --ostatnia;
  // Positions in messages are 1-based and refer to the compacted grid; with several faults in one
  // pass the last one is named.
  auto poz = [](int32_t k) { return ", poz. " + std::to_string(k + 1); };
  for (int32_t k = 0; k <= ostatnia; ++k) {
    const bool o = !s.Cells(k, 0).empty(), r = !s.Cells(k, 1).empty();
    if (o && !r) w = {false, "Brak ODCZYTU" + poz(k)};
    if (!o && r) w = {false, "Brak ODCIĘTEJ" + poz(k)};
  }
  if (!w.Ok) return w;
  double a = 0.0, b = 0.0;
  for (int32_t k = 0; k <= ostatnia; ++k) {
    if (!Liczba(s.Cells(k, 0), a)) w = {false, "Nieprawidłowa ODCIĘTA" + poz(k)};
    if (!Liczba(s.Cells(k, 1), b)) w = {false, "Nieprawidłowa ODCZYT" + poz(k)};
  }
  if (!w.Ok) return w;
  for (int32_t k = 1; k <= ostatnia; ++k) {
    Liczba(s.Cells(k - 1, 0), a);
    Liczba(s.Cells(k, 0), b);
    // Equal neighbouring offsets pass, so a vertical step in the terrain can be entered.
    if (b < a) w = {false, "ODCIĘTA malejąca" + poz(k)};
  }
  return w;
}

Wynik PomiarDoTerenu(int32_t nr, std::string& reper, std::string& baza, int32_t dzielnik,
                     plat::StringTable& s) {
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) return {false, ""};
  Wynik w = SprawdzPomiar(reper, baza, s);
  if (!w.Ok) return w;
  int32_t n = 0;
  while (n < s.ColCount() && !s.Cells(n, 0).empty()) ++n;
  // Refused before TabelaPP is touched, so the old terrain survives.
  if (n > MaxPktPrzekroju) return {false, "Maksymalna ilość punktów w przekroju!"};
  double H = 0.0, B = 0.0;
  Liczba(reper, H);
  Liczba(baza, B);
  DanePrzekroju& pp = TabelaPP[static_cast<size_t>(nr)];
  pp.Teren.Ilosc = 0;
  for (size_t k = 1; k < pp.Teren.Pkt.size(); ++k)
    pp.Teren.Pkt[k] = PktPrzekroju{0.0f, 0.0f, TTypNawierzchni{0.0f, ' ', -1}};
  pp.Obliczony = 0;
  for (int32_t k = 0; k < n; ++k) {
    double o = 0.0, r = 0.0;
    Liczba(s.Cells(k, 0), o);
    Liczba(s.Cells(k, 1), r);
    const float odczyt = static_cast<float>(r);
    // With H = 100, B = 150, a reading of 250 and dzielnik 100 the level is 100 - (250 - 150) /
    // 100 = 99.
    const float z = static_cast<float>(H - (odczyt - B) / dzielnik);
    pp.Teren.Pkt[static_cast<size_t>(k) + 1] =
        PunktPliku(PktPrzekroju{static_cast<float>(o), z, TTypNawierzchni{0.0f, 'H', -1}});
    pp.Teren.Ilosc = k + 1;
  }
  ProjektZmieniony = 1;
  return w;
}

Wynik TerenDoPomiaru(int32_t nr, std::string& reper, std::string& baza, int32_t dzielnik,
                     plat::StringTable& s, std::string& tytul) {
  Wynik w = SprawdzReper(reper, baza);
  if (!w.Ok) return w;
  // A faulty benchmark returns above, leaving the grid as it was; a section number out of range
  // still succeeds, with an empty grid.
  s.Clear();
  double H = 0.0, B = 0.0;
  Liczba(reper, H);
  Liczba(baza, B);
  const char* maska = dzielnik == 1 ? "#####0.00" : dzielnik == 100 ? "####00.0" : "###0000";
  if (nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size())) {
    const auto& l = TabelaPP[static_cast<size_t>(nr)].Teren;
    for (int32_t k = 0; k < l.Ilosc && k < s.ColCount(); ++k) {
      const PktPrzekroju& p = l.Pkt[static_cast<size_t>(k) + 1];
      s.SetCells(k, 0, txt::FormatFloat(terenpp::FormatProjektu(), p.Odc));
      // Inverse of the conversion in PomiarDoTerenu: level 99 gives (100 - 99) * 100 + 150 = 250,
      // rounded to the decimals of the mask.
      s.SetCells(k, 1, txt::FormatFloat(maska, (H - p.Rze) * dzielnik + B));
    }
  }
  tytul = "Pomiar, przeliczone dane dla reper = " + reper + " ; odczyt = " + baza + " " +
          (dzielnik == 1 ? "metry" : dzielnik == 100 ? "centymetry" : "milimetry");
  return w;
}

void WstawKolumne(plat::StringTable& s, int32_t k) {
  if (k < 0 || k >= s.ColCount()) return;
  // Copying starts at the right end so that each column is read before it is overwritten.
  for (int32_t c = s.ColCount() - 1; c > k; --c)
    for (int32_t r = 0; r < 2; ++r) s.SetCells(c, r, s.Cells(c - 1, r));
  for (int32_t r = 0; r < 2; ++r) s.SetCells(k, r, "");
}

void UsunKolumne(plat::StringTable& s, int32_t k) {
  if (k < 0 || k >= s.ColCount()) return;
  UsunKolumneSiatki(s, k);
}

}  // namespace tarvo2::pomiar
