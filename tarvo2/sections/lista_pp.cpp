/*
 * Keeps the table of cross-sections ordered by station and the placed blocks tied to it. The add
 * operations end in Dodaj, which rounds the station to what the project file can hold, refuses
 * near duplicates and inserts the record; the bulk forms pass one sortedness flag through their
 * loop and re-bind the blocks once at the end. TabelaPP, BlokiPP, IloscPP and NrBiezacegoPP are
 * shared program state, and a block refers to its section by index. Such an index is stale after
 * an insert, delete or sort until PrzypiszBloki has matched blocks to sections by station again.
 */
#include "tarvo2/sections/lista_pp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::listapp {

namespace {

// IloscPP mirrors the table size for code that reads the count; it has to be refreshed after each
// insert or erase, before the count is used as a bound.
void Synchronizuj() { IloscPP = static_cast<int32_t>(TabelaPP.size()); }

// The comparison is strict and the limit lies just under one centimetre, so 10.00 and 10.01 are
// two sections while 10.000 and 10.008 count as one.
bool TaSamaStacja(double a, double b) {
  return std::fabs(a - b) < static_cast<double>(kTolerancjaPik);
}

std::string Duplikat(double pik) {
  return txt::Cut("Przekrój na pik. " + TekstPik(pik) + " już istnieje!", 255);
}

}  // namespace

std::string TekstPik(double pik) { return txt::FormatFloat("############0.00", pik); }

// Formatting and reading back does the rounding, so 12.346 becomes 12.35. A value that is not
// finite, or whose text cannot be read back, is returned unchanged.
double PikietazPliku(double pik) {
  double w = 0.0;
  if (!std::isfinite(pik) || !txt::TryStrToFloat(txt::FormatFloat("0.00", pik), w)) return pik;
  return w;
}

DanePrzekroju NowyPrzekroj(double pik) {
  DanePrzekroju p;
  p.Pikietaz = pik;
  p.MakroDhPrzekroju = -999.0f;
  p.ArkuszX = 5.0f;
  p.ArkuszY = 5.0f;
  p.NrArkusza = -1;
  return p;
}

namespace {

// Whether the stations never decrease along the table (the order the sort leaves).
bool Posortowana() {
  for (size_t i = 0; i + 1 < TabelaPP.size(); ++i) {
    if (TabelaPP[i].Pikietaz > TabelaPP[i + 1].Pikietaz) return false;
  }
  return true;
}

// Adds a section. On a table known to be sorted the duplicate is looked for by binary search
// and the section goes in after every station not above its own, which is where the sort would
// put it; else it is appended and the table sorted. Blocks are re-bound when `bloki`.
WynikPP Dodaj(double pik, bool& posortowana, bool bloki) {
  // The station typed and the station stored (rounded as the file holds it) are both tested for
  // a neighbour within the tolerance.
  const double podany = pik;
  pik = PikietazPliku(pik);
  auto taSama = [&](double p) { return TaSamaStacja(podany, p) || TaSamaStacja(pik, p); };
  // The unsorted path scans the whole table, because neighbours in station need not be neighbours
  // in index. SortujPrzekroje re-binds the blocks here whatever `bloki` says, and setting the flag
  // lets the next call in a loop use the binary search.
  if (!posortowana) {
    WynikPP w;
    for (const DanePrzekroju& p : TabelaPP) {
      if (taSama(p.Pikietaz)) w = WynikPP{false, Duplikat(podany)};
    }
    if (!w.Ok) return w;
    TabelaPP.push_back(NowyPrzekroj(pik));
    SortujPrzekroje();
    posortowana = true;
    return w;
  }
  const double tol = static_cast<double>(kTolerancjaPik);
  // The margin only widens the search window, so that rounding in the subtraction cannot leave out
  // a station which taSama would accept. It grows with the station because the rounding error of a
  // double does too; taSama still makes the decision.
  const double zapas = 1e-9 * std::max(1.0, std::fabs(pik));
  const double od0 = std::min(podany, pik), do0 = std::max(podany, pik);
  auto od = std::partition_point(TabelaPP.begin(), TabelaPP.end(), [&](const DanePrzekroju& p) {
    return p.Pikietaz < od0 - tol - zapas;
  });
  for (auto it = od; it != TabelaPP.end() && it->Pikietaz < do0 + tol + zapas; ++it) {
    if (taSama(it->Pikietaz)) return WynikPP{false, Duplikat(podany)};
  }
  // The search can start at `od`, since everything before it is below the new station by more than
  // the tolerance.
  auto gdzie = std::partition_point(od, TabelaPP.end(),
                                    [&](const DanePrzekroju& p) { return !(pik < p.Pikietaz); });
  TabelaPP.insert(gdzie, NowyPrzekroj(pik));
  Synchronizuj();
  // The insert has shifted the index of every later section, so block numbers are wrong until
  // re-bound. A caller passing false must call PrzypiszBloki itself after its last insert.
  if (bloki) PrzypiszBloki();
  return WynikPP{};
}

WynikPP DodajZRzedna(double pik, bool wstawRzedna, bool& posortowana, bool bloki) {
  // Rounding comes before Dodaj, so the duplicate test, the message and the inserted terrain level
  // all use the stored station.
  pik = PikietazPliku(pik);
  WynikPP w = Dodaj(pik, posortowana, bloki);
  if (w.Ok && wstawRzedna) terenpp::DodajRzednaNiweletyNaPik(static_cast<float>(pik));
  return w;
}

}  // namespace

WynikPP DodajPrzekroj(double pik) {
  bool posortowana = Posortowana();
  return Dodaj(pik, posortowana, true);
}

WynikPP DodajPrzekrojZRzedna(double pik, bool wstawRzedna) {
  bool posortowana = Posortowana();
  return DodajZRzedna(pik, wstawRzedna, posortowana, true);
}

void SortujPrzekroje() {
  Synchronizuj();
  if (TabelaPP.size() >= 2) {
    bool zamiana = true;
    while (zamiana) {
      zamiana = false;
      for (size_t i = 0; i + 1 < TabelaPP.size(); ++i) {
        // Only a strictly greater station is swapped. Swapping equal ones as well would reorder
        // them and keep `zamiana` true forever.
        if (TabelaPP[i].Pikietaz > TabelaPP[i + 1].Pikietaz) {
          std::swap(TabelaPP[i], TabelaPP[i + 1]);
          zamiana = true;
        }
      }
    }
  }
  PrzypiszBloki();
}

std::vector<std::string> WypelnijListe() {
  std::vector<std::string> l;
  l.reserve(TabelaPP.size());
  for (const DanePrzekroju& p : TabelaPP) l.push_back(TekstPik(p.Pikietaz));
  return l;
}

// There is no break, so the last matching section wins. A block with no section within the
// tolerance keeps the number it had.
void PrzypiszBloki() {
  for (BlokPP& b : BlokiPP) {
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      if (std::fabs(static_cast<double>(b.Pik) - TabelaPP[i].Pikietaz) < 0.009) {
        b.NrPrzekroju = static_cast<int32_t>(i);
      }
    }
  }
}

void PoprawBiezacy() {
  Synchronizuj();
  if (TabelaPP.empty()) {
    NrBiezacegoPP = -1;
    return;
  }
  if (NrBiezacegoPP < 0) NrBiezacegoPP = 0;
  if (NrBiezacegoPP >= IloscPP) NrBiezacegoPP = IloscPP - 1;
}

int32_t UsunPrzekroj(int32_t nr) {
  Synchronizuj();
  if (nr < 0 || nr >= IloscPP) return -1;
  TabelaPP.erase(TabelaPP.begin() + nr);
  Synchronizuj();
  // Blocks of the deleted section must go while their numbers still refer to the old indices;
  // after re-binding, `nr` can denote the section that moved into the gap.
  BlokiPP.erase(std::remove_if(BlokiPP.begin(), BlokiPP.end(),
                               [nr](const BlokPP& b) { return b.NrPrzekroju == nr; }),
                BlokiPP.end());
  PrzypiszBloki();
  if (NrBiezacegoPP >= IloscPP) NrBiezacegoPP = IloscPP - 1;
  if (TabelaPP.empty()) return -1;
  // Of five sections, deleting 2 selects 2 again, now the following section, while deleting 4
  // selects 3.
  return nr < IloscPP ? nr : nr - 1;
}

WynikPP ZmienPikietaz(int32_t nr, double pik) {
  const double podany = pik;
  pik = PikietazPliku(pik);
  WynikPP w;
  Synchronizuj();
  if (nr < 0 || nr >= IloscPP) return WynikPP{false, ""};
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    // The section is not compared with itself, so it can be shifted by less than the tolerance.
    if (static_cast<int32_t>(i) == nr) continue;
    if (TaSamaStacja(podany, TabelaPP[i].Pikietaz) || TaSamaStacja(pik, TabelaPP[i].Pikietaz))
      w = WynikPP{false, Duplikat(podany)};
  }
  if (!w.Ok) return w;
  TabelaPP[static_cast<size_t>(nr)].Pikietaz = pik;
  // The blocks get the new station before the sort, because the sort changes section numbers and
  // then finds each block's section by station alone.
  for (BlokPP& b : BlokiPP) {
    if (b.NrPrzekroju == nr) b.Pik = static_cast<float>(pik);
  }
  SortujPrzekroje();
  return w;
}

void UniewaznijPrzekroje() { OznaczZmianePrzekrojow("Operacja na przekrojach!"); }

WynikPP DodajZTekstu(std::string_view tekst, bool wstawRzedna) {
  double pik = 0.0;
  if (!txt::TryStrToFloat(terenpp::PoprawSeparator(tekst), pik)) {
    return WynikPP{false, "Nieprawidłowy pik. (lub brak)!"};
  }
  WynikPP w = DodajPrzekrojZRzedna(pik, wstawRzedna);
  UniewaznijPrzekroje();
  // The first section added to an empty list becomes the current one.
  if (!TabelaPP.empty() && NrBiezacegoPP == -1) NrBiezacegoPP = 0;
  return w;
}

WynikPP ZmienZTekstu(int32_t nr, std::string_view tekst) {
  double pik = 0.0;
  if (!txt::TryStrToFloat(terenpp::PoprawSeparator(tekst), pik)) {
    return WynikPP{false, "Nieprawidłowy pik. (lub brak)!"};
  }
  WynikPP w = ZmienPikietaz(nr, pik);
  if (w.Ok) UniewaznijPrzekroje();
  return w;
}

WynikPP UsunZakres(std::string_view od, std::string_view doPik, int32_t* usuniete) {
  if (usuniete) *usuniete = 0;
  double a = 0.0, b = 0.0;
  if (!txt::TryStrToFloat(terenpp::PoprawSeparator(od), a) ||
      !txt::TryStrToFloat(terenpp::PoprawSeparator(doPik), b)) {
    return WynikPP{false, "Nieprawidłowa wartość lub brak pik."};
  }
  const float fa = static_cast<float>(a), fb = static_cast<float>(b);
  int32_t n = 0;
  // Going backwards keeps the indices still to be visited valid, as UsunPrzekroj shifts only the
  // later ones.
  for (int32_t j = static_cast<int32_t>(TabelaPP.size()) - 1; j >= 0; --j) {
    const double pik = TabelaPP[static_cast<size_t>(j)].Pikietaz;
    // Both limits are inclusive, with a millimetre to absorb rounding: 100 to 200 deletes 100.00
    // and 200.00 but leaves 99.99 and 200.01. Reversed limits match nothing and still return Ok.
    if (fa - 0.001 < pik && pik < fb + 0.001) {
      UsunPrzekroj(j);
      ++n;
    }
  }
  if (usuniete) *usuniete = n;
  return WynikPP{};
}

WynikPP DodajPrzekrojeKrokiem(std::string_view odT, std::string_view doT,
                              std::string_view krokT, bool wstawRzedna, int32_t* dodane) {
  if (dodane) *dodane = 0;
  double od = 0.0, doPik = 0.0, krok = 0.0;
  WynikPP w;
  if (!txt::TryStrToFloat(odT, od) || !txt::TryStrToFloat(doT, doPik) ||
      !txt::TryStrToFloat(krokT, krok)) {
    w = WynikPP{false, "Błędne parametry do generowania przekrojów."};
  } else {
    const float fod = static_cast<float>(od), fdo = static_cast<float>(doPik);
    if (fod >= fdo) w = WynikPP{false, "Pik. końcowy musi być większy od początkowego."};
    // The limit sits below 0.01 so that a step of exactly 0.01 passes after conversion to single
    // precision. When the range is wrong too, this message replaces the earlier one.
    if (static_cast<float>(krok) < 0.009f) {
      w = WynikPP{false, "Wartość kroku musi być min. 0.01m ."};
    }
  }
  if (!w.Ok) return w;
  const double a = static_cast<float>(od);
  const double b = static_cast<float>(doPik);
  const double k = static_cast<float>(krok);
  int32_t n = 0;
  bool posortowana = Posortowana();
  for (int64_t i = 0;; ++i) {
    // Multiplying by the index avoids the drift of repeated addition. From 0 to 25 by 10 gives 0,
    // 10 and 20, and the end station 25 is added after the loop.
    const double p = a + static_cast<double>(i) * k;
    if (!(p < b)) break;
    if (DodajZRzedna(p, wstawRzedna, posortowana, false).Ok) ++n;
  }
  // If the last step rounds to within the tolerance of the end, this one is refused as a duplicate
  // and not counted.
  if (DodajZRzedna(b, wstawRzedna, posortowana, false).Ok) ++n;
  PrzypiszBloki();
  if (dodane) *dodane = n;
  return w;
}

std::vector<double> PikietazePunktowTrasy(const PunktyTrasy& p) {
  std::vector<double> s;
  if (p.Poczatek) s.push_back(DaneUstawieniaTrasy.PikPoczatkowy);
  const size_t n = ZalomyTrasy.size();
  // The first and last vertices are left out, as the route's ends come from the settings. Writing
  // the bound as i + 1 < n avoids unsigned wrap-around for an empty route.
  for (size_t i = 1; i + 1 < n; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    if (z.JestKlotoida) {
      if (p.PK1) s.push_back(z.PikPK1);
      if (p.PLK) s.push_back(z.PikPLK);
      if (p.SLK) s.push_back(z.PikSLK);
      if (p.KLK) s.push_back(z.PikKLK);
      if (p.KK2) s.push_back(z.PikKK2);
    } else if (z.JestLuk) {
      if (p.PLK) s.push_back(z.PikPLK);
      if (p.SLK) s.push_back(z.PikSLK);
      if (p.KLK) s.push_back(z.PikKLK);
    } else if (p.SLK) {
      s.push_back(z.PikZalomu);
    }
  }
  if (p.Koniec) s.push_back(DaneUstawieniaTrasy.PikKoncowy);
  return s;
}

WynikPP DodajPrzekrojeTrasa(const PunktyTrasy& p, bool wstawRzedna, int32_t* dodane) {
  if (dodane) *dodane = 0;
  if (!DaneUstawieniaTrasy.TrasaPoprawna) {
    return WynikPP{false, "Brak lub błędna definicja trasy!"};
  }
  int32_t n = 0;
  bool posortowana = Posortowana();
  for (double pik : PikietazePunktowTrasy(p)) {
    if (DodajZRzedna(pik, wstawRzedna, posortowana, false).Ok) ++n;
  }
  PrzypiszBloki();
  UniewaznijPrzekroje();
  if (dodane) *dodane = n;
  return WynikPP{};
}

int32_t DodajPrzekrojeTeren(bool wstawRzedna) {
  int32_t n = 0;
  // The loop runs over a copy, so it stays valid even if the terrain table changes while levels
  // are being inserted.
  const std::vector<PunktTerenuN> punkty = PunktyTerenuN;
  bool posortowana = Posortowana();
  for (const PunktTerenuN& t : punkty) {
    if (DodajZRzedna(t.Pik, wstawRzedna, posortowana, false).Ok) ++n;
  }
  PrzypiszBloki();
  return n;
}

std::vector<std::string> ZamknijListe() {
  PoprawBiezacy();
  for (DanePrzekroju& p : TabelaPP) p.Obliczony = 0;
  std::vector<std::string> l;
  for (const DanePrzekroju& p : TabelaPP) {
    l.push_back(txt::FormatFloat("##############0.00", p.Pikietaz));
  }
  PrzypiszBloki();
  wlNiw.Zmieniona = true;
  return l;
}

}  // namespace tarvo2::listapp
