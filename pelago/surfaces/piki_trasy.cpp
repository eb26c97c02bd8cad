/*
 * Builds the list of stations along the route, PikiTrasy. GenerujPikiTrasy first adds the
 * characteristic points of the route, the profile and the assignments, sorts them, and then lets
 * ZagescPikiTrasy split the gaps by the steps held in wlGen. New stations go in through
 * DodajPikTrasy, which uses the shared set zajete to refuse near duplicates. Podzial lets the user
 * change the steps.
 */
#include "pelago/surfaces/piki_trasy.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

namespace {

// The chainages already in the list, for the 0.01 m rule without scanning the list.
std::multiset<float> zajete;

// Only the two neighbours of pik in the ordered set can be the closest, so testing the first value
// not below it and the one before is enough. With 100.00 stored, 100.005 is refused and 100.02 is
// accepted.
bool Zajety(float pik) {
  auto it = zajete.lower_bound(pik);
  if (it != zajete.end() && std::fabs(*it - pik) < 0.01f) return true;
  if (it != zajete.begin() && std::fabs(*std::prev(it) - pik) < 0.01f) return true;
  return false;
}

// A multiset keeps equal chainages, so its size matches Ilosc even when the list holds duplicates;
// a plain set would come out smaller and be rebuilt on every call.
void Przebuduj() {
  zajete.clear();
  for (const TPikTrasy& p : PikiTrasy) zajete.insert(p.Pik);
}

bool Mniejszy(const TPikTrasy& a, const TPikTrasy& b) { return a.Pik < b.Pik; }

}  // namespace

void DodajPikTrasy(char znacznik, float pik) {
  // A difference in size shows that the list was filled or emptied without going through this
  // function.
  if (static_cast<int32_t>(zajete.size()) != PikiTrasy.Ilosc) Przebuduj();
  // The first station to arrive keeps its Znacznik. A 'T' point therefore blocks an 'S' point less
  // than 0.01 m away that is added later, which makes the order of calls matter.
  if (Zajety(pik)) return;
  if (pik < DaneUstawieniaTrasy.PikPocz || pik > DaneUstawieniaTrasy.PikKon) return;
  TPikTrasy p;
  p.Pik = pik;
  const TPunktXY xy = OblTrasa.PunktTrasyNaPik(pik);
  p.X = xy.X;
  p.Y = xy.Y;
  p.Kierunek = static_cast<float>(OblTrasa.AzymutTrasyNaPik(pik));
  p.Znacznik = znacznik;
  PikiTrasy.Dodaj(p);
  zajete.insert(pik);
}

void PikiPunktowTrasy() {
  for (const TZalomTrasy& z : ZalomyTrasy) {
    std::vector<double> p;
    if (z.JestKlotoida)
      p = {z.PikPK1, z.PikKK1, z.PikSLK, z.PikPK2, z.PikKK2};
    else if (z.JestLuk)
      p = {z.PikPLK, z.PikSLK, z.PikKLK};
    else
      p = {z.PikKLK};
    for (double v : p) DodajPikTrasy('T', static_cast<float>(v));
  }
  for (const TSpadkiWiersz& s : Spadki) DodajPikTrasy('S', s.Pik);
  for (const TOdKrawWpis& k : OdKrawL) DodajPikTrasy('K', k.Pik);
  for (const TOdKrawWpis& k : OdKrawP) DodajPikTrasy('K', k.Pik);
}

void PikiPunktowNiwelety() {
  // The profile has to be selected before NiweletaXYROBiezaca is read, both here and later in
  // GenerujPikiTrasy.
  WybierzNiweleteXYRO(wlGen.Tekst);
  if (!NiweletaXYROBiezaca.Poprawna) return;
  for (const ElementNiwelety& e : NiweletaXYROBiezaca.Elementy) {
    if (e.JestLuk) {
      DodajPikTrasy('N', static_cast<float>(e.PikPLK));
      DodajPikTrasy('N', static_cast<float>(e.PikKLK));
      if (e.Ekstremum) DodajPikTrasy('N', static_cast<float>(e.PikSrodka));
    } else {
      DodajPikTrasy('N', static_cast<float>(e.Pik));
    }
  }
}

void PikiPrzypisanPolowek() {
  for (const TPrzypisaniePolowki& p : PrzypisaniaL) DodajPikTrasy('L', p.PikOd);
  for (const TPrzypisaniePolowki& p : PrzypisaniaP) DodajPikTrasy('P', p.PikOd);
}

void SortujPikiTrasy() {
  // The range ends at Ilosc, the count in use, and not at the end of Dane. Stations with equal
  // chainage stay in the order they were added.
  std::stable_sort(PikiTrasy.Dane.begin(), PikiTrasy.Dane.begin() + PikiTrasy.Ilosc, Mniejszy);
}

// Splits the gaps between neighbouring stations from od to do_ into parts shorter than maks. The
// upper limit comes before the lower one in the parameters, and the list must already be sorted
// because both ends are found by binary search.
void ZagescPikiTrasy(float maks, float do_, float od) {
  if (static_cast<int32_t>(zajete.size()) != PikiTrasy.Ilosc) Przebuduj();
  const int32_t ile = PikiTrasy.Ilosc;
  const float pol = maks / 2.0f;
  // The list is sorted: f is the last station with Pik - M/2 below `od`, n the first with
  // Pik + M/2 above `do_`.
  int32_t f = -1, n = -1;
  {
    // The half step of tolerance lets a nearby station serve as the end of the range: with maks 10
    // and od 100, a station at 104 is taken as the start instead of one at 100.
    int32_t lo = 0, hi = ile;
    while (lo < hi) {
      const int32_t m = (lo + hi) / 2;
      if (PikiTrasy[m].Pik - pol < od) lo = m + 1; else hi = m;
    }
    f = lo - 1;
    lo = 0;
    hi = ile;
    while (lo < hi) {
      const int32_t m = (lo + hi) / 2;
      if (PikiTrasy[m].Pik + pol > do_) hi = m; else lo = m + 1;
    }
    n = lo < ile ? lo : -1;
  }
  if (f >= 0 && f < n) {
    // DodajPikTrasy appends behind the old stations, so indexes up to n still point to the sorted
    // part while the loop runs.
    for (int32_t j = f + 1; j <= n; ++j) {
      const float a = PikiTrasy[j - 1].Pik, b = PikiTrasy[j].Pik;
      const float g = b - a;
      // A gap of 25 with maks 10 gives 3 parts of about 8.33. An exact multiple gets one part
      // more, so a gap of 20 also gives 3.
      const int32_t k = static_cast<int32_t>(txt::Trunc(g / maks)) + 1;
      if (k < 2) continue;
      const float krok = g / static_cast<float>(k);
      // Stopping half a step before b keeps accumulated float error from producing an extra
      // station beside b.
      for (float v = a + krok; v < b - krok / 2.0f; v += krok) DodajPikTrasy('.', v);
    }
  }
  if (PikiTrasy.Ilosc > ile) {
    // The new stations came in ascending order: one merge keeps the list sorted.
    auto b = PikiTrasy.Dane.begin();
    std::inplace_merge(b, b + ile, b + PikiTrasy.Ilosc, Mniejszy);
  }
}

std::vector<int> KolejnoscPrzejsc() {
  // A stable sort by length from the order arcs, clothoids, straights, vertical curves,
  // profile straights.
  const float dl[5] = {wlGen.KrokLuki, wlGen.KrokKlotoidy, wlGen.KrokProste, wlGen.KrokLukiPionowe,
                       wlGen.KrokStyczne};
  std::vector<int> k = {0, 1, 2, 3, 4};
  // The smallest step comes first and ties keep the listed order: steps 10, 5, 20, 10, 20 give 1,
  // 0, 3, 2, 4. The numbers are the case labels in GenerujPikiTrasy.
  std::stable_sort(k.begin(), k.end(), [&](int a, int b) { return dl[a] < dl[b]; });
  return k;
}

int32_t GenerujPikiTrasy(uint8_t raport) {
  PikiTrasy.Oproznij();
  zajete.clear();
  PikiPunktowTrasy();
  PikiPunktowNiwelety();
  PikiPrzypisanPolowek();
  // One sort is enough here, since each later ZagescPikiTrasy call merges its own additions back
  // into order.
  SortujPikiTrasy();
  const float dl[5] = {wlGen.KrokLuki, wlGen.KrokKlotoidy, wlGen.KrokProste, wlGen.KrokLukiPionowe,
                       wlGen.KrokStyczne};
  std::vector<std::pair<float, int>> przejscia;
  for (int r : KolejnoscPrzejsc()) przejscia.push_back({dl[r], r});
  const bool niweleta = NiweletaXYROBiezaca.Poprawna != 0;
  // Without a valid profile this stays empty, so the two profile cases below add nothing.
  const std::vector<ElementNiwelety> el = niweleta ? NiweletaXYROBiezaca.Elementy : std::vector<ElementNiwelety>{};
  for (const auto& [m, rodzaj] : przejscia) {
    switch (rodzaj) {
      case 0:
        for (int32_t i = 1; i < ZalomyTrasy.Ilosc; ++i) {
          const TZalomTrasy& z = ZalomyTrasy[i];
          if (z.JestKlotoida || z.JestLuk)
            ZagescPikiTrasy(m, static_cast<float>(z.PikKLK), static_cast<float>(z.PikPLK));
        }
        break;
      case 1:
        for (int32_t i = 1; i < ZalomyTrasy.Ilosc; ++i) {
          const TZalomTrasy& z = ZalomyTrasy[i];
          if (!z.JestKlotoida) continue;
          ZagescPikiTrasy(m, static_cast<float>(z.PikKK1), static_cast<float>(z.PikPK1));
          ZagescPikiTrasy(m, static_cast<float>(z.PikKK2), static_cast<float>(z.PikPK2));
        }
        break;
      case 2:
        for (int32_t i = 1; i < ZalomyTrasy.Ilosc; ++i)
          ZagescPikiTrasy(m, static_cast<float>(ZalomyTrasy[i].PikPK1),
                          static_cast<float>(ZalomyTrasy[i - 1].PikKK2));
        break;
      case 3:
        for (size_t i = 1; i < el.size(); ++i)
          if (el[i].JestLuk) ZagescPikiTrasy(m, static_cast<float>(el[i].PikKLK), static_cast<float>(el[i].PikPLK));
        break;
      default:
        // Writing i + 1 on the left avoids size() - 1, which would wrap round to a huge number for
        // an empty list.
        for (size_t i = 0; i + 1 < el.size(); ++i)
          ZagescPikiTrasy(m, static_cast<float>(el[i + 1].PikPLK), static_cast<float>(el[i].PikKLK));
        break;
    }
  }
  if (raport) PortyNMT().ListaPiki();
  return PikiTrasy.Ilosc;
}


namespace {

void Podzial(std::string& komunikat, bool trasa) {
  ZapytanieWartosci z;
  auto f = [](float v) { return txt::FormatFloat("##########0.00", v); };
  if (trasa) {
    z.pytanie = " Maksymalny podział na odcinki w poziomie (trasa).";
    z.etykiety = {" Proste ...", " Łuki ..... ", " Klotoidy"};
    z.wartosci = {f(wlGen.KrokProste), f(wlGen.KrokLuki), f(wlGen.KrokKlotoidy)};
  } else {
    z.pytanie = " Maksymalny podział na odcinki w pionie (niweleta).";
    z.etykiety = {" Proste ...", " Łuki ..... "};
    z.wartosci = {f(wlGen.KrokStyczne), f(wlGen.KrokLukiPionowe)};
  }
  z.zOpcja = false;
  // Cancelling leaves the steps in wlGen untouched and only sets the message.
  if (!Wartosci().Wprowadz(z)) {
    komunikat = "Anulowano.";
    return;
  }
  // Targets are matched to the entered values by index, so this order must follow that of
  // z.wartosci above.
  std::vector<float*> cele = trasa ? std::vector<float*>{&wlGen.KrokProste, &wlGen.KrokLuki, &wlGen.KrokKlotoidy}
                                   : std::vector<float*>{&wlGen.KrokStyczne, &wlGen.KrokLukiPionowe};
  for (size_t i = 0; i < cele.size() && i < z.wartosci.size(); ++i) {
    double v = 0;
    // Text that does not parse keeps the old step. Values below 1 are raised to 1, which also
    // keeps the divisor in ZagescPikiTrasy above zero for steps entered here.
    if (txt::TryStrToFloat(z.wartosci[i], v)) *cele[i] = static_cast<float>(std::max(v, 1.0));
  }
  auto g = [](float v) { return txt::FormatFloat("###########0.00", v); };
  // The message reads the steps back from wlGen, so an entry of 0.5 is reported as 1.
  if (trasa)
    komunikat = "Wprowadzono podział TRASA (poziom):  proste = " + g(wlGen.KrokProste) + "; łuki = " +
                g(wlGen.KrokLuki) + "; klotki = " + g(wlGen.KrokKlotoidy);
  else
    komunikat = "Wprowadzono podział NIWELETA (pion):  proste = " + g(wlGen.KrokStyczne) + "; łuki = " +
                g(wlGen.KrokLukiPionowe);
}

}  // namespace

// Neither entry function touches PikiTrasy; new steps take effect at the next GenerujPikiTrasy.
void WprowadzPodzialTrasy(std::string& komunikat) { Podzial(komunikat, true); }
void WprowadzPodzialNiwelety(std::string& komunikat) { Podzial(komunikat, false); }

}  // namespace pelago
