/*
 * Keeps the pavement and kerb catalogues: finds entries by type letter and number, adds, replaces,
 * compares, sorts and deletes them, and derives edge set-backs and layer thicknesses. Entries pass
 * from the shared working records NawierzchniaRobocza and KraweznikRoboczy into the catalogue
 * vectors, and the functions return a message for the user. A change of a catalogue's content is
 * followed by UstawIlosci, which keeps the separate counters equal to the vector sizes, and by
 * OznaczZmianePrzekrojow. Material entry and deletion go through nawmat, with the change marked
 * here.
 */
#include "tarvo2/sections/nawierzchnie.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::naw {

namespace {

// The text without its character at index i.
std::string BezZnaku(const std::string& s, size_t i) {
  std::string w;
  w.reserve(s.size());
  for (size_t k = 0; k < s.size(); ++k)
    if (k != i) w.push_back(s[k]);
  return w;
}

// The counters duplicate the vector sizes, so this must run after each insertion, erasure or
// refill.
void UstawIlosci() {
  IloscNawierzchni = static_cast<int32_t>(KatalogNawierzchni.size());
  IloscKraweznikow = static_cast<int32_t>(KatalogKraweznikow.size());
}

// The number of a text after the letter: decimal in the system format, truncated.
bool LiczbaKlucza(const std::string& reszta, int32_t& n) {
  double v = 0.0;
  if (!txt::TryStrToFloat(reszta, v)) return false;
  const double t = std::trunc(v);
  // Written as a negated comparison so that NaN is refused along with values too large for the
  // cast to int32_t.
  if (!(std::fabs(t) < 2.0e9)) return false;
  n = static_cast<int32_t>(t);
  return true;
}

// Bubble sort on the key text, repeated until a pass makes no swap. Only a strictly greater key is
// swapped, so entries with equal keys keep their order and the lookups, where the last match wins,
// still give the same entry after sorting.
template <class T>
void SortujPoKluczu(std::vector<T>& tab) {
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (size_t i = 1; i < tab.size(); ++i) {
      if (KluczNawierzchni(tab[i - 1].Typ, tab[i - 1].Numer) >
          KluczNawierzchni(tab[i].Typ, tab[i].Numer)) {
        std::swap(tab[i - 1], tab[i]);
        zamiana = true;
      }
    }
  }
}

// Counts up from 100 even when smaller numbers are free. With 100 to 999 all taken for this type
// it returns 1000, which the adding functions then refuse.
template <class T>
int32_t NajmniejszyWolny(const std::vector<T>& tab, char typ) {
  for (int32_t n = 100;; ++n) {
    bool zajety = false;
    for (const T& e : tab)
      if (e.Typ == typ && e.Numer == n) zajety = true;
    if (!zajety) return n;
  }
}

}  // namespace

// Edge marks are carried in the number as multiples of 10000 and are dropped before the search:
// 20105 looks for 105. Returns -1 when nothing matches.
int32_t ZnajdzNawierzchnie(int32_t numer, char litera) {
  while (numer >= 10000) numer -= 10000;
  int32_t wynik = -1;
  for (size_t i = 0; i < KatalogNawierzchni.size(); ++i)
    if (KatalogNawierzchni[i].Typ == litera && KatalogNawierzchni[i].Numer == numer)
      wynik = static_cast<int32_t>(i);
  return wynik;
}

// Reads a type letter, a number and optional L or P edge marks in either case. "X12P" gives letter
// X and the rest "12P"; P is cut out and adds 20000, so 20012 is looked up and found as 12. Text
// shorter than two characters or without a readable number gives -1.
int32_t ZnajdzNawierzchnieTekst(std::string_view tekst) {
  if (tekst.size() < 2) return -1;
  const char litera = tekst[0];
  std::string reszta(tekst.substr(1));
  int32_t znacznik = 0;
  for (const auto& [z, w] : {std::pair<char, int32_t>{'L', 10000}, {'P', 20000}}) {
    // Starts at 1, so a mark standing directly after the type letter is not taken out. At most one
    // L and one P are removed.
    for (size_t i = 1; i < reszta.size(); ++i) {
      const char c = reszta[i];
      if (c == z || c == z + ('a' - 'A')) {
        reszta = BezZnaku(reszta, i);
        znacznik += w;
        break;
      }
    }
  }
  int32_t n = 0;
  if (!LiczbaKlucza(reszta, n)) return -1;
  return ZnajdzNawierzchnie(n + znacznik, litera);
}

// Compares the number as it stands; unlike ZnajdzNawierzchnie it drops no multiples of 10000.
bool NumerWolny(int32_t numer, char litera) {
  for (const DaneNawierzchni& n : KatalogNawierzchni)
    if (n.Typ == litera && n.Numer == numer) return false;
  return true;
}

void WyczyscNawierzchnie(DaneNawierzchni& n) { n = DaneNawierzchni{}; }

// Counts the layers that have a material, then sums that many entries from the start of each
// array. The layers must therefore fill the arrays without gaps: materials in slots 0 and 2 give a
// count of 2, and slots 0 and 1 are summed.
void PrzeliczSumy() {
  DaneNawierzchni& n = NawierzchniaRobocza;
  n.IloscWarstw = 0;
  n.IloscWarstwOds = 0;
  for (const WarstwaNawierzchni& w : n.Warstwy)
    if (!w.Material.empty()) ++n.IloscWarstw;
  for (const WarstwaNawierzchni& w : n.WarstwyOds)
    if (!w.Material.empty()) ++n.IloscWarstwOds;
  float h = 0.0f, o = 0.0f, ho = 0.0f;
  for (int32_t i = 0; i < n.IloscWarstw; ++i) {
    h += n.Warstwy[static_cast<size_t>(i)].Grubosc;
    o += n.Odsadzki[static_cast<size_t>(i)];
  }
  for (int32_t i = 0; i < n.IloscWarstwOds; ++i) ho += n.WarstwyOds[static_cast<size_t>(i)].Grubosc;
  n.H = h;
  n.onaw = o;
  n.hods = ho;
}

// Zero padding makes text order agree with number order: K and 9 give "K00000009", which sorts
// before "K00000010".
std::string KluczNawierzchni(char typ, int32_t numer) {
  std::string k(1, typ);
  k += txt::FormatFloat("00000000", numer);
  return k;
}

void SortujNawierzchnie() { SortujPoKluczu(KatalogNawierzchni); }
void SortujKrawezniki() { SortujPoKluczu(KatalogKraweznikow); }

// A number already taken is replaced in the working record itself, so the caller can read the new
// one there afterwards. The limit is checked after this replacement, and a refusal leaves the
// catalogue as it was.
std::string DodajNawierzchnie() {
  DaneNawierzchni& r = NawierzchniaRobocza;
  if (!NumerWolny(r.Numer, r.Typ)) r.Numer = NajmniejszyWolny(KatalogNawierzchni, r.Typ);
  if (r.Numer >= 1000) return "Numer nawierzchni musi być mniejszy od 1000.";
  KatalogNawierzchni.push_back(r);
  UstawIlosci();
  OznaczZmianePrzekrojow("Zmieniono katalog nawierzchni.", -2);
  return "Dodano nawierzchnię : " + r.Opis;
}

bool TakaSamaNawierzchnia(const DaneNawierzchni& a, const DaneNawierzchni& b) {
  auto pola = [](const DaneNawierzchni& n) {
    return std::tie(n.Opis, n.H, n.Rezerwa, n.Typ, n.Numer, n.Schodkowanie, n.IloscWarstw,
                    n.IloscWarstwOds, n.onaw, n.hods);
  };
  if (pola(a) != pola(b)) return false;
  // The counts are already known to be equal here, so the count of a serves both. The clamp keeps
  // a damaged count inside the ten-entry arrays.
  for (size_t i = 0; i < static_cast<size_t>(std::clamp(a.IloscWarstw, 0, 10)); ++i)
    if (std::tie(a.Warstwy[i].Material, a.Warstwy[i].Grubosc, a.Odsadzki[i], a.Skosy[i].Rodzaj,
                 a.Skosy[i].Wartosc) != std::tie(b.Warstwy[i].Material, b.Warstwy[i].Grubosc,
                                                 b.Odsadzki[i], b.Skosy[i].Rodzaj,
                                                 b.Skosy[i].Wartosc))
      return false;
  for (size_t i = 0; i < static_cast<size_t>(std::clamp(a.IloscWarstwOds, 0, 10)); ++i)
    if (std::tie(a.WarstwyOds[i].Material, a.WarstwyOds[i].Grubosc) !=
        std::tie(b.WarstwyOds[i].Material, b.WarstwyOds[i].Grubosc))
      return false;
  return true;
}

bool TakiSamKraweznik(const DaneKraweznika& a, const DaneKraweznika& b) {
  auto pola = [](const DaneKraweznika& k) {
    return std::tie(k.Opis, k.Typ, k.Numer, k.dy, k.NaPlask, k.ZeSciekiem, k.ks1, k.ks2, k.kh1,
                    k.kh2, k.SzerokoscPods, k.ph1, k.ls1, k.ls2, k.lh11, k.lh12, k.lh2,
                    k.SzerokoscLawa, k.PodsypkaLawa, k.ss1, k.sh1, k.sph1);
  };
  return pola(a) == pola(b);
}

// The four-iterator form of std::equal also returns false when the lengths differ.
bool TakieSameNawierzchnie(const std::vector<DaneNawierzchni>& a,
                           const std::vector<DaneNawierzchni>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), TakaSamaNawierzchnia);
}

bool TakieSameKrawezniki(const std::vector<DaneKraweznika>& a,
                         const std::vector<DaneKraweznika>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), TakiSamKraweznik);
}

// Replaces the entry with the same key or appends a new one. A record numbered 10105 finds entry
// 105 through the lookup, but the numbers differ, so it counts as new and is refused by the range
// check instead of overwriting 105. The range is checked for new entries only.
std::string ZapiszNawierzchnie() {
  const DaneNawierzchni& r = NawierzchniaRobocza;
  const int32_t i = ZnajdzNawierzchnie(r.Numer, r.Typ);
  // The lookup drops edge marks; only an exact key replaces.
  const bool trafiony = i >= 0 && KatalogNawierzchni[static_cast<size_t>(i)].Numer == r.Numer;
  if (trafiony && TakaSamaNawierzchnia(KatalogNawierzchni[static_cast<size_t>(i)], r))
    return "Zmieniono nawierzchnię : " + r.Opis;  // stored over itself: nothing to mark
  std::string msg;
  if (!trafiony) {
    if (r.Numer <= 0 || r.Numer >= 1000) return "Numer nawierzchni musi zawierać się <1,999>";
    KatalogNawierzchni.push_back(r);
    msg = "Dodano nawierzchnię : " + r.Opis;
  } else {
    KatalogNawierzchni[static_cast<size_t>(i)] = r;
    msg = "Zmieniono nawierzchnię : " + r.Opis;
  }
  UstawIlosci();
  OznaczZmianePrzekrojow("Zmieniono katalog nawierzchni.", -2);
  return msg;
}

std::string UsunNawierzchnie(int32_t indeks) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(KatalogNawierzchni.size()))
    return "Nie ma nawierzchni tym numerze (nr=" + txt::IntToStr(indeks) + ").";
  // Built before the erase, because the description goes away with the entry.
  const std::string msg = "Usunięto nawierzchnię " + KatalogNawierzchni[static_cast<size_t>(indeks)].Opis + " .";
  // Entries after this one move down by one, so indices held elsewhere no longer fit.
  KatalogNawierzchni.erase(KatalogNawierzchni.begin() + indeks);
  UstawIlosci();
  OznaczZmianePrzekrojow("Zmieniono katalog nawierzchni.", -2);
  return msg;
}

// Set-back of the stepped edge at depth z. It starts from the total onaw, takes off the step of
// each layer that ends at or above z, and inside a layer also its bevel. Layers of 4 and 6 with
// steps 5 and 10 give onaw 15; at z = 7 the first step leaves 10, and a bevel of 0.5 in the second
// layer takes (7 - 4) * 0.5, leaving 8.5.
float OdsuniecieNaGlebokosci(int32_t indeks, float z) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(KatalogNawierzchni.size())) return 0.0f;
  const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(indeks)];
  // Depths above the surface, at or below the total thickness, or NaN give no set-back.
  if (z < 0.0f || !(z < n.H)) return 0.0f;
  float r = n.onaw;
  float s = 0.0f;
  for (int32_t i = 0; i < std::min(n.IloscWarstw, 10); ++i) {
    const size_t k = static_cast<size_t>(i);
    const float g = n.Warstwy[k].Grubosc;
    s = s + g;
    if (z >= s) r = r - n.Odsadzki[k];
    // Both bounds are strict: at the very top of a layer the bevel would take off nothing anyway.
    if (s - g < z && z < s && std::fabs(n.Skosy[k].Wartosc) > 0.001)
      r = r - (z - (s - g)) * static_cast<float>(n.Skosy[k].Wartosc);
  }
  return r;
}

float GruboscWarstwBitumicznych(int32_t indeks) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(KatalogNawierzchni.size())) return 0.0f;
  const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(indeks)];
  if (n.IloscWarstw < 0) return 0.0f;
  // Looks at no more than the top two slots, and at the first one even when the count is 0. A slot
  // adds its thickness only if its material is NAS or NAW.
  const int32_t ile = n.IloscWarstw == 0 ? 1 : 2;
  float s = 0.0f;
  for (int32_t i = 0; i < ile; ++i) {
    const WarstwaNawierzchni& w = n.Warstwy[static_cast<size_t>(i)];
    if (w.Material == "NAS" || w.Material == "NAW") s += w.Grubosc;
  }
  // Centimetres to metres: 4 and 6 cm give 0.1.
  return s * 0.01f;
}

// Matches the exact number with no edge marks dropped; the last match wins and -1 means none.
int32_t ZnajdzKraweznik(int32_t numer, char litera) {
  int32_t wynik = -1;
  for (size_t i = 0; i < KatalogKraweznikow.size(); ++i)
    if (KatalogKraweznikow[i].Typ == litera && KatalogKraweznikow[i].Numer == numer)
      wynik = static_cast<int32_t>(i);
  return wynik;
}

// The sign is ignored, so "K-12" finds K 12. LiczbaKlucza keeps the value below 2e9 in size, so
// std::abs cannot overflow.
int32_t ZnajdzKraweznikTekst(std::string_view tekst) {
  if (tekst.size() < 2) return -1;
  int32_t n = 0;
  if (!LiczbaKlucza(std::string(tekst.substr(1)), n)) return -1;
  return ZnajdzKraweznik(std::abs(n), tekst[0]);
}

// Works as DodajNawierzchnie does, including the renumbering of the working record when the key is
// taken.
std::string DodajKraweznik() {
  DaneKraweznika& r = KraweznikRoboczy;
  if (ZnajdzKraweznik(r.Numer, r.Typ) >= 0) r.Numer = NajmniejszyWolny(KatalogKraweznikow, r.Typ);
  if (r.Numer >= 1000) return "Numer kraweznika musi być mniejszy od 1000.";
  KatalogKraweznikow.push_back(r);
  UstawIlosci();
  OznaczZmianePrzekrojow("Zmieniono katalog krawężników.", -2);
  return "Dodano Kraweznik : " + r.Opis;
}

std::string ZapiszKraweznik() {
  const DaneKraweznika& r = KraweznikRoboczy;
  // This lookup is exact, so a found index is enough to replace; the second check of the number
  // made for pavements is not needed.
  const int32_t i = ZnajdzKraweznik(r.Numer, r.Typ);
  if (i >= 0 && TakiSamKraweznik(KatalogKraweznikow[static_cast<size_t>(i)], r))
    return "Zmieniono krawężnik(obrzeże) : " + r.Opis;  // stored over itself: nothing to mark
  std::string msg;
  if (i < 0) {
    if (r.Numer <= 0 || r.Numer >= 1000)
      return "Numer krawężnika(obrzeża) musi zawierać się <1,999>";
    KatalogKraweznikow.push_back(r);
    msg = "Dodano krawężnik(obrzeże) : " + r.Opis;
  } else {
    KatalogKraweznikow[static_cast<size_t>(i)] = r;
    msg = "Zmieniono krawężnik(obrzeże) : " + r.Opis;
  }
  UstawIlosci();
  OznaczZmianePrzekrojow("Zmieniono katalog krawężników.", -2);
  return msg;
}

// Replaces the whole kerb catalogue with the built-in table; entries added by the user are
// dropped.
void KraweznikiPodstawowe() {
  struct W {
    char typ;
    int32_t nr;
    const char* opis;
    bool plask, sciek;
    // This order differs from that of the record's fields, and the assignments below rely on it.
    // In the first row v[9] = 15 becomes SzerokoscLawa and v[16] = 12 becomes dy.
    int32_t v[17];  // ks1 ks2 kh1 kh2 ls1 ls2 lh11 lh12 lh2 SzLawa PodsLawa ss1 sh1 sph1 SzPods ph1 dy
  };
  static const W tab[] = {
      {'K', 1, "Kraw. podst 15x30", false, false, {4, 11, 12, 18, 5, 11, 10, 15, 10, 15, 5, 20, 8, 3, 15, 5, 12}},
      {'K', 2, "Kraw. podst 20x30", false, false, {4, 16, 12, 18, 5, 11, 10, 15, 10, 20, 5, 20, 8, 3, 20, 5, 12}},
      {'K', 3, "Kraw. podst sciek", false, true, {4, 11, 12, 18, 23, 11, 10, 15, 10, 15, 5, 20, 8, 3, 15, 5, 12}},
      {'K', 4, "Kraw. podst 15x30 min", false, false, {4, 11, 12, 18, 0, 0, 0, 0, 10, 15, 5, 20, 8, 3, 15, 5, 12}},
      {'K', 5, "Kraw. płask", true, false, {4, 11, 12, 18, 5, 11, 10, 15, 10, 30, 5, 20, 8, 3, 30, 5, 4}},
      {'K', 6, "Kraw. płask sciek", true, true, {4, 11, 12, 18, 23, 11, 3, 15, 10, 30, 5, 20, 8, 3, 30, 5, 4}},
      {'K', 7, "Kraw. płask min", true, false, {4, 11, 12, 18, 0, 0, 3, 0, 10, 30, 5, 20, 8, 3, 30, 5, 4}},
      {'O', 1, "Obrzeże 30x8", false, false, {8, -1, 30, -1, 5, 5, 15, 15, 10, 8, 5, 20, 8, 3, 8, 3, 0}},
      {'O', 2, "Obrzeże 20x6", false, false, {6, -1, 20, -1, 4, 4, 10, 10, 6, 6, 5, 20, 8, 3, 6, 3, 0}},
  };
  KatalogKraweznikow.clear();
  for (const W& w : tab) {
    DaneKraweznika k;
    k.Typ = w.typ;
    k.Numer = w.nr;
    k.Opis = w.opis;
    k.NaPlask = w.plask;
    k.ZeSciekiem = w.sciek;
    k.ks1 = w.v[0]; k.ks2 = w.v[1]; k.kh1 = w.v[2]; k.kh2 = w.v[3];
    k.ls1 = w.v[4]; k.ls2 = w.v[5]; k.lh11 = w.v[6]; k.lh12 = w.v[7]; k.lh2 = w.v[8];
    k.SzerokoscLawa = w.v[9]; k.PodsypkaLawa = w.v[10];
    k.ss1 = w.v[11]; k.sh1 = w.v[12]; k.sph1 = w.v[13];
    k.SzerokoscPods = w.v[14]; k.ph1 = w.v[15]; k.dy = w.v[16];
    KatalogKraweznikow.push_back(k);
  }
  UstawIlosci();
  OznaczZmianePrzekrojow("Zmieniono katalog krawężników.", -2);
}

// An unknown name gives 255; with repeated names the last entry decides.
plat::TColor KolorMaterialu(std::string_view nazwa) {
  plat::TColor k = 255;
  for (const DaneMaterialu& m : Materialy)
    if (m.Nazwa == nazwa) k = m.Kolor;
  return k;
}

WynikWpisuMaterialu WprowadzMaterial(std::string_view nazwa, std::string_view nazwaRodzaju,
                                     std::string_view grubosc, std::string_view opis1,
                                     std::string_view opis2, std::string_view uwagi1,
                                     std::string_view uwagi2, plat::TColor kolor) {
  WynikWpisuMaterialu w;
  w.Nazwa = Funkcje.UsunSpacje(txt::UpperCase(nazwa));
  const std::string kod = nawmat::KodRodzaju(nazwaRodzaju);
  // "?" is taken as the answer for an unknown kind, and nothing is stored.
  if (kod == "?") {
    w.Komunikat = "Brak lub nieprawidłowy typ materiału";
    return w;
  }
  const std::string filtr = Funkcje.TylkoLiteryCyfry(w.Nazwa);
  // A shorter filtered text means that forbidden characters were dropped. The filtered name goes
  // back for the name field, but the material is not stored in this call.
  if (filtr.size() < w.Nazwa.size()) {
    w.Nazwa = filtr;
    w.Komunikat = "Nazwa może składać się tylko z liter bez polskich znaków i cyfr";
    return w;
  }
  const float gr = std::min(Funkcje.TekstNaLiczbeMin(grubosc, 0.0f, 0.0f), kMaksWymiarNawierzchni);
  const size_t przed = Materialy.size();
  const int32_t byl = nawmat::ZnajdzMaterial(w.Nazwa);
  w.Komunikat =
      nawmat::DodajZmienMaterial(kod, w.Nazwa, opis1, opis2, uwagi1, uwagi2, gr, kolor);
  // DodajZmienMaterial returns just a message, so success is judged from the table: it grew, or
  // the name was there before the call.
  w.Zapisano = Materialy.size() > przed || byl >= 0;
  if (w.Zapisano) OznaczZmianePrzekrojow("Zmieniono tabelę materiałów.", -2);
  return w;
}

std::string UsunMaterialZOkna(int32_t indeks) {
  const size_t przed = Materialy.size();
  std::string msg = nawmat::UsunMaterial(indeks);
  // A smaller table is the sign that the deletion took place; a refusal marks no change.
  if (Materialy.size() < przed) OznaczZmianePrzekrojow("Zmieniono tabelę materiałów.", -2);
  return msg;
}

std::string UsunNieuzywaneZOkna() {
  const int32_t n = nawmat::UsunNieuzywane();
  if (n > 0) OznaczZmianePrzekrojow("Zmieniono tabelę materiałów.", -2);
  return "Usunięto " + txt::IntToStr(n) + " materiałów niewystępujących w nawierzchniach.";
}

void DodajMaterialyStandardowe() {
  nawmat::MaterialyStandardowe();
  OznaczZmianePrzekrojow("Zmieniono tabelę materiałów.", -2);
}

// Works on its own copy, so the caller's record stays as it was. The two widths have the doubled
// limit: 1500 in ks1 becomes 1000, while 1500 in SzerokoscLawa stays.
DaneKraweznika KraweznikWZakresie(DaneKraweznika k) {
  for (int32_t* v : {&k.ks1, &k.ks2, &k.kh1, &k.kh2, &k.ph1, &k.ls1, &k.ls2, &k.lh11, &k.lh12,
                     &k.lh2, &k.PodsypkaLawa, &k.ss1, &k.sh1, &k.sph1})
    *v = std::clamp(*v, kMinWymiarKraweznika, kMaksWymiarKraweznika);
  for (int32_t* v : {&k.SzerokoscLawa, &k.SzerokoscPods})
    *v = std::clamp(*v, kMinWymiarKraweznika, kMaksSzerokoscKraweznika);
  k.dy = std::clamp(k.dy, kMinDyKraweznika, kMaksDyKraweznika);
  return k;
}

}  // namespace tarvo2::naw
