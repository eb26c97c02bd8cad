/*
 * Adds, changes and deletes single points of the main grade line and the terrain, held as rows of
 * text, and of the XYRO and XY profiles, held as arrays with a count. The public functions turn
 * their arguments into a row or point and hand it to a shared template, which checks the edit,
 * keeps station order, records the point before and after for undo, and calls Oznacz last.
 * LiniaNiw carries what differs between the two text lines; small overloads do the same for the
 * arrays. A refused edit returns before any point or undo step is written.
 */
#include "tarvo2/profile/niweleta_edycja.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2 {

namespace {

const char* const kTenSamPik = "Nie można wprowadzić dwóch punktów na tym samym pikietażu!";
const char* const kUwagaNiw = "Zmieniono definicję niwelety!";
const char* const kUwagaTer = "Zmieniono definicję terenu!";
const char* const kUwagaDod = "Zmieniono definicję niwelety dodatkowej!";

// The grade line is marked as changed even when only the terrain or an additional profile was
// edited. Callers run this last, so the ports are told once the list and the undo step are
// complete.
void Oznacz(const char* uwaga, bool teren) {
  wlNiw.Zmieniona = true;
  if (teren) wlTer.Zmieniona = true;
  Porty().ProjektZmieniony();
  Porty().PrzekrojeNieaktualne(uwaga);
}

// Starting from PustyKrok leaves the side that an edit does not fill at its empty values: PP for
// an addition, NN for a deletion.
KrokCofki NowyKrok(const char* nazwa) {
  KrokCofki k = PustyKrok;
  k.nazwa = nazwa;
  return k;
}

// The numbers become text at the precision of wlNiw, so a value read back from the row can differ
// from the one in p.
WierszNiwelety Wiersz(const PunktNiwelety& p) {
  const int32_t d = wlNiw.Dokladnosc;
  return {txt::Cut(LiczbaNaTekstNiw(p.Pik, d), 100), txt::Cut(LiczbaNaTekstNiw(p.Rze, d), 100),
          txt::Cut(p.Opis, 100), txt::Cut(LiczbaNaTekstNiw(p.R, d), 100)};
}
// Terrain rows take their precision from wlTer and are cut at 12 characters, where grade line rows
// allow 100.
WierszTerenu WierszT(double pik, double rze) {
  const int32_t d = wlTer.Dokladnosc;
  return {txt::Cut(LiczbaNaTekstNiw(pik, d), 12), txt::Cut(LiczbaNaTekstNiw(rze, d), 12)};
}

// The image is read back from the row through PunktGNiwZTekstu, so undo holds the numbers as the
// project file gives them, not the arguments of the edit.
void ObrazWiersza(ElementKroku& e, const WierszNiwelety& w, int32_t nr) {
  PunktNiwelety p;
  PunktGNiwZTekstu(w, p);
  e.X = p.Pik;
  e.Y = p.Rze;
  e.R = p.R;
  e.Opis = p.Opis;
  e.Nr = nr;
}
void ObrazTerenu(ElementKroku& e, const WierszTerenu& w, int32_t nr) {
  e.X = TekstNaLiczbeNiw(w.Pik);
  e.Y = TekstNaLiczbeNiw(w.Rze);
  e.Nr = nr;
}

// Insertion position in rows held in station order.
template <typename W>
int32_t PozycjaWstawienia(const std::vector<W>& l, double pik) {
  // A station equal to an existing one goes in front of it. With rows at 0, 10 and 20, a pik of 15
  // passes both end tests and the loop stops at k = 2, between 10 and 20.
  if (l.empty() || pik <= TekstNaLiczbeNiw(l.front().Pik)) return 0;
  if (pik >= TekstNaLiczbeNiw(l.back().Pik)) return static_cast<int32_t>(l.size());
  for (size_t k = 0; k < l.size(); ++k)
    if (TekstNaLiczbeNiw(l[k].Pik) >= pik) return static_cast<int32_t>(k);
  // Any ordinary pik below the last station has stopped the loop at the last row at the latest;
  // only a NaN comes this far.
  return static_cast<int32_t>(l.size());
}

// `pomin` is the position left out, so that a changed row is not compared with itself; -1 compares
// with all rows.
template <typename W>
bool JestTakiPik(const std::vector<W>& l, double pik, int32_t pomin) {
  // The tolerance follows wlNiw even when the rows are terrain. At precision 3 it is 0.0009, so
  // 100.000 and 100.0005 count as one station while 100.001 is a separate one.
  const double tol = TolerancjaPikietazu();
  for (size_t k = 0; k < l.size(); ++k)
    if (static_cast<int32_t>(k) != pomin && std::fabs(TekstNaLiczbeNiw(l[k].Pik) - pik) < tol)
      return true;
  return false;
}

// Stable re-sort by station; returns the new position of the entry that was at `k`.
template <typename T, typename F>
int32_t PosortujSledzac(T* tab, int32_t n, int32_t k, F pik) {
  std::vector<int32_t> idx(n);
  std::iota(idx.begin(), idx.end(), 0);
  // Keys are computed once per entry, because for rows each key means parsing a text and the sort
  // compares entries repeatedly.
  std::vector<double> klucz(n);
  for (int32_t i = 0; i < n; ++i) klucz[i] = pik(tab[i]);
  // Indices are sorted instead of the entries, so the moved entry can be found again. Stability
  // keeps entries at equal stations in their earlier order.
  std::stable_sort(idx.begin(), idx.end(), [&](int32_t a, int32_t b) { return klucz[a] < klucz[b]; });
  // The copy is needed because tab is overwritten while the sorted order is still being read from
  // it.
  std::vector<T> kopia(tab, tab + n);
  int32_t nowa = k;
  for (int32_t i = 0; i < n; ++i) {
    tab[i] = kopia[idx[i]];
    // With stations 0, 30, 20 and k = 1, idx becomes 0, 2, 1; the entry 1 is met at i = 2, so the
    // new position is 2.
    if (idx[i] == k) nowa = i;
  }
  return nowa;
}

std::string F2(double v) { return txt::FormatFloat("############0.00", v); }

bool Potwierdz(double pik, double rze) {
  return Porty().PytanieTakNie("Potwierdź USUŃ Pik =" + F2(pik) + "; Rzed =" + F2(rze));
}

// What the main grade line and the terrain line each bring to the row edits they share.
template <typename W>
struct LiniaNiw {
  // Being references, these two let an edit write to the global list and its count even though the
  // templates take the LiniaNiw itself as const.
  std::vector<W>& wiersze;
  int32_t& liczba;         // the row count kept in the line's settings
  bool teren;              // the terrain line counts as changed too
  const char* uwagaDodaj;  // the cross-sections' note after an addition
  const char* uwaga;       // after a change or a deletion
  const char* krokDodaj;   // undo step names
  const char* krokZmien;
  const char* krokUsun;
  void (*obraz)(ElementKroku&, const W&, int32_t);  // a row into an undo element
  // The computed point k (station, level), where the last recompute has one.
  bool (*obliczony)(size_t k, double& pik, double& rze);
};

LiniaNiw<WierszNiwelety> LiniaGNiw() {
  return {WierszeNiwelety, wlNiw.Liczba, false, kUwagaNiw, kUwagaNiw, "GNiwDodaj", "GNiwZmien",
          "GNiwUsun", ObrazWiersza, [](size_t k, double& pik, double& rze) {
            // Edits do not resize the computed elements, so a row can have a position past their
            // end; the caller then falls back on the row's texts.
            if (k >= ElementyNiwelety.size()) return false;
            pik = ElementyNiwelety[k].Pik;
            rze = ElementyNiwelety[k].Rzedna;
            return true;
          }};
}

// The terrain's addition notes the grade line's change, as it always has.
LiniaNiw<WierszTerenu> LiniaGTer() {
  return {WierszeTerenu, wlTer.Liczba, true, kUwagaNiw, kUwagaTer, "GTerDodaj", "GTerZmien",
          "GTerUsun", ObrazTerenu, [](size_t k, double& pik, double& rze) {
            if (k >= PunktyTerenuN.size()) return false;
            pik = PunktyTerenuN[k].Pik;
            rze = PunktyTerenuN[k].Rze;
            return true;
          }};
}

template <typename W>
bool DodajWiersz(const LiniaNiw<W>& x, double pik, W wiersz) {
  auto& l = x.wiersze;
  // The limit is tested before the duplicate, so a full list gives the limit message even when the
  // station is also taken.
  if (static_cast<int32_t>(l.size()) >= MaxPunktowNiw) {
    Porty().Komunikat(KomunikatMaksNiw(x.teren));
    return false;
  }
  if (!l.empty() && JestTakiPik(l, pik, -1)) {
    Porty().Komunikat(kTenSamPik);
    return false;
  }
  const int32_t poz = PozycjaWstawienia(l, pik);
  l.insert(l.begin() + poz, std::move(wiersz));
  KrokCofki k = NowyKrok(x.krokDodaj);
  // The image comes from l[poz] after the insertion, because `wiersz` has been moved from by then.
  x.obraz(k.NN, l[poz], poz);
  NUndoRedo.DodajKrok(k);
  // The stored count is brought back in step with the list before Oznacz tells the ports about the
  // change.
  x.liczba = static_cast<int32_t>(l.size());
  Oznacz(x.uwagaDodaj, x.teren);
  return true;
}

// bezPowtorzen: a station that another row has already is refused.
template <typename W>
bool ZmienWiersz(const LiniaNiw<W>& x, int32_t k, W wiersz, double pik, bool bezPowtorzen) {
  auto& l = x.wiersze;
  if (k < 0 || k >= static_cast<int32_t>(l.size())) return false;
  if (bezPowtorzen && JestTakiPik(l, pik, k)) {
    Porty().Komunikat(kTenSamPik);
    return false;
  }
  KrokCofki krok = NowyKrok(x.krokZmien);
  // The old image has to be taken with the old position before the row is overwritten and sorted.
  x.obraz(krok.PP, l[k], k);
  l[k] = std::move(wiersz);
  // The new station may belong elsewhere in the list, so the NN image below uses the row's
  // position after sorting. The number of rows stays the same, which is why x.liczba is not
  // written.
  const int32_t nowa = PosortujSledzac(l.data(), static_cast<int32_t>(l.size()), k,
                                       [](const W& w) { return TekstNaLiczbeNiw(w.Pik); });
  x.obraz(krok.NN, l[nowa], nowa);
  NUndoRedo.DodajKrok(krok);
  Oznacz(x.uwaga, x.teren);
  return true;
}

template <typename W>
bool UsunWiersz(const LiniaNiw<W>& x, int32_t k, bool potwierdz) {
  auto& l = x.wiersze;
  if (k < 0 || k >= static_cast<int32_t>(l.size())) return false;
  if (potwierdz) {
    double pik, rze;
    // The question shows the computed point when there is one at k, otherwise the numbers in the
    // row. Answering no leaves the list and the undo steps untouched.
    if (!x.obliczony(static_cast<size_t>(k), pik, rze)) {
      pik = TekstNaLiczbeNiw(l[k].Pik);
      rze = TekstNaLiczbeNiw(l[k].Rze);
    }
    if (!Potwierdz(pik, rze)) return false;
  }
  KrokCofki krok = NowyKrok(x.krokUsun);
  // The image must precede the erase, since l[k] is the following row, or past the end,
  // afterwards.
  x.obraz(krok.PP, l[k], k);
  NUndoRedo.DodajKrok(krok);
  l.erase(l.begin() + k);
  x.liczba = static_cast<int32_t>(l.size());
  Oznacz(x.uwaga, x.teren);
  return true;
}

}  // namespace

std::string KomunikatMaksNiw(bool teren) {
  return std::string("Maksymalna ilość punktów ") + (teren ? "terenu" : "niwelety") +
         " wynosi " + std::to_string(MaxPunktowNiw) + "!";
}

// Each value lies just below one unit of the last decimal: with 4 decimals neighbouring stations
// differ by 0.0001, more than 0.00009, and stay distinct. Every precision other than 3 and 4 gets
// 0.009.
double TolerancjaPikietazu() {
  switch (wlNiw.Dokladnosc) {
    case 4: return 0.00009;
    case 3: return 0.0009;
    default: return 0.009;
  }
}

// ---- main grade line --------------------------------------------------------------------

bool DodajPunktGNiw(const std::string& opis, double pik, double rze, double r) {
  return DodajPunktGNiwRek(PunktNiwelety{pik, rze, r, txt::Cut(opis, 100)});
}

bool DodajPunktGNiwRek(const PunktNiwelety& p) { return DodajWiersz(LiniaGNiw(), p.Pik, Wiersz(p)); }

bool ZmienPunktGNiw(int32_t k, const std::string& opis, double pik, double rze, double r) {
  return ZmienPunktGNiwRek(k, PunktNiwelety{pik, rze, r, txt::Cut(opis, 100)});
}

bool ZmienPunktGNiwRek(int32_t k, const PunktNiwelety& p) {
  return ZmienWiersz(LiniaGNiw(), k, Wiersz(p), p.Pik, true);
}

// The texts are stored as given, without reformatting; the station is parsed only for the
// duplicate test and the sort.
bool ZmienWierszGNiw(int32_t k, const WierszNiwelety& w) {
  return ZmienWiersz(LiniaGNiw(), k, w, TekstNaLiczbeNiw(w.Pik), true);
}

bool UsunPunktGNiw(int32_t k, bool potwierdz) { return UsunWiersz(LiniaGNiw(), k, potwierdz); }

// ---- terrain line -----------------------------------------------------------------------

bool DodajPunktGTer(double pik, double rze) {
  return DodajWiersz(LiniaGTer(), pik, WierszT(pik, rze));
}

// Passing false lets a changed terrain point take a station that another row has, which an
// addition refuses. The arguments arrive in single precision and are widened before they are
// formatted.
bool ZmienPunktGTer(int32_t k, float pik, float rze) {
  return ZmienWiersz(LiniaGTer(), k, WierszT(pik, rze), pik, false);
}

bool ZmienWierszGTer(int32_t k, const WierszTerenu& w) {
  return ZmienWiersz(LiniaGTer(), k, w, TekstNaLiczbeNiw(w.Pik), false);
}

bool UsunPunktGTer(int32_t k, bool potwierdz) { return UsunWiersz(LiniaGTer(), k, potwierdz); }

// ---- XYRO profiles ----------------------------------------------------------------------

namespace {
// XYRO and XY profiles are edited alike. An XYRO point carries a radius and a text, its undo
// image them and the profile's number, and its profile is marked for recomputing after each
// edit; an XY point's image takes the profile's number only where the step sets it.
void Obraz(ElementKroku& e, const PunktNiwelety& p, int32_t nr, int32_t i) {
  e.X = p.Pik;
  e.Y = p.Rze;
  e.R = p.R;
  e.Opis = p.Opis;
  e.Nr = nr;
  e.sx = static_cast<float>(i);
}
void Obraz(ElementKroku& e, const PunktNiweletyXY& p, int32_t nr, int32_t) {
  e.X = p.Pik;
  e.Y = p.Rze;
  e.Nr = nr;
}
auto& Punkty(NiweletaXYRO& p) { return p.Wierzcholki; }
auto& Punkty(NiweletaXY& p) { return p.Punkty; }
void DoPrzeliczenia(NiweletaXYRO& p) { p.DoPrzeliczenia = true; }
void DoPrzeliczenia(NiweletaXY&) {}
template <typename A>
bool JestTakiPikStala(const A& tab, int32_t n, double pik) {
  const double tol = TolerancjaPikietazu();
  for (int32_t k = 0; k < n; ++k)
    if (std::fabs(tab[k].Pik - pik) < tol) return true;
  return false;
}
// Counting the points before pik gives the insertion index in an ordered array: for 0, 10, 20 and
// pik 15 two points are smaller, so the index is 2.
template <typename A>
int32_t PozycjaStala(const A& tab, int32_t n, double pik) {
  int32_t p = 0;
  for (int32_t k = 0; k < n; ++k)
    if (tab[k].Pik < pik) ++p;
  return p;
}
// Shifting from the end keeps each point from being overwritten before it is copied. The array
// must have room for one more point, which DodajPunkt checks first.
template <typename A, typename T>
void WstawStalaE(A& tab, int32_t& n, int32_t poz, const T& e) {
  for (int32_t k = n; k > poz; --k) tab[k] = tab[k - 1];
  tab[poz] = e;
  ++n;
}
template <typename A>
void UsunStalaE(A& tab, int32_t& n, int32_t k) {
  for (int32_t j = k; j < n - 1; ++j) tab[j] = tab[j + 1];
  // The freed last place is reset, so no copy of the last point remains behind the count. This
  // needs k < n, which UsunPunkt has checked.
  tab[n - 1] = typename A::value_type{};
  --n;
}
std::string KomunikatMaks() {
  return "Maksymalna ilość punktów dla niwelet dodatkowych wynosi " +
         std::to_string(MaxPunktowNiwDod) + "!";
}

// Point `nowy` at chainage pik added to profile p (number i) in chainage order; the same
// chainage again or a full profile refuse with their message.
template <typename TNiw, typename TPunkt>
bool DodajPunkt(TNiw& p, int32_t i, const char* krok, TWynikWpisu& wynik, double pik,
                const TPunkt& nowy) {
  auto& tab = Punkty(p);
  // The count bounds the loops over a fixed array, so it is forced into range before anything uses
  // it.
  p.Liczba = std::clamp(p.Liczba, 0, MaxPunktowNiwDod);
  if (!WierszeNiwelety.empty() && JestTakiPikStala(tab, p.Liczba, pik)) {
    wynik.Ok = 0;
    wynik.Komunikat = kTenSamPik;
  }
  // This test also runs after a duplicate was found, so for a full profile its message replaces
  // the earlier one.
  if (p.Liczba >= MaxPunktowNiwDod) {
    wynik.Ok = 0;
    wynik.Komunikat = KomunikatMaks();
  }
  // The caller has set Ok to 1, so zero here means that one of the two tests refused.
  if (!wynik.Ok) return false;
  const int32_t poz = PozycjaStala(tab, p.Liczba, pik);
  WstawStalaE(tab, p.Liczba, poz, nowy);
  KrokCofki k = NowyKrok(krok);
  Obraz(k.NN, tab[poz], poz, i);
  // The XY overload of Obraz ignores i, so the profile's number has to be set here; for XYRO it
  // repeats the same value.
  k.NN.sx = static_cast<float>(i);
  NUndoRedo.DodajKrok(k);
  DoPrzeliczenia(p);
  Oznacz(kUwagaDod, false);
  return true;
}

// Point k of profile p (number i) replaced by `nowy` and moved to its place in chainage order.
template <typename TNiw, typename TPunkt>
bool ZmienPunkt(TNiw& p, int32_t i, int32_t k, const char* nazwa, const TPunkt& nowy) {
  if (k < 0 || k >= std::min(p.Liczba, MaxPunktowNiwDod)) return false;
  auto& tab = Punkty(p);
  KrokCofki krok = NowyKrok(nazwa);
  Obraz(krok.PP, tab[k], k, i);
  krok.PP.sx = static_cast<float>(i);
  tab[k] = nowy;
  const int32_t nowa =
      PosortujSledzac(tab.data(), p.Liczba, k, [](const TPunkt& a) { return a.Pik; });
  Obraz(krok.NN, tab[nowa], nowa, i);
  krok.NN.sx = static_cast<float>(i);
  NUndoRedo.DodajKrok(krok);
  DoPrzeliczenia(p);
  Oznacz(kUwagaNiw, false);
  return true;
}

// Point k of profile p (number i) deleted.
template <typename TNiw>
bool UsunPunkt(TNiw& p, int32_t i, int32_t k, const char* nazwa) {
  if (k < 0 || k >= std::min(p.Liczba, MaxPunktowNiwDod)) return false;
  auto& tab = Punkty(p);
  KrokCofki krok = NowyKrok(nazwa);
  Obraz(krok.PP, tab[k], k, i);
  // The deleted point is in PP while the profile's number is put in NN, so for an XY profile the
  // number is found only there.
  krok.NN.sx = static_cast<float>(i);
  NUndoRedo.DodajKrok(krok);
  UsunStalaE(tab, p.Liczba, k);
  DoPrzeliczenia(p);
  Oznacz(kUwagaDod, false);
  return true;
}

}  // namespace

bool DodajPunktNiwXYRO(int32_t i, const std::string& opis, TWynikWpisu& wynik, double pik,
                       double rze, double r) {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  // A profile number out of range is refused with Ok = 0 and an empty message, unlike the refusals
  // in DodajPunkt, which carry a text.
  if (i < 0 || i >= IloscNiwXYRO()) {
    wynik.Ok = 0;
    return false;
  }
  return DodajPunkt(NiweletyXYRO[i], i, "DNiwDodaj", wynik, pik,
                    PunktNiwelety{pik, rze, r, txt::Cut(opis, 100)});
}

bool ZmienPunktNiwXYRO(int32_t i, int32_t k, const std::string& opis, double pik, double rze,
                       double r) {
  if (i < 0 || i >= IloscNiwXYRO()) return false;
  return ZmienPunkt(NiweletyXYRO[i], i, k, "DNiwZmien",
                    PunktNiwelety{pik, rze, r, txt::Cut(opis, 100)});
}

bool UsunPunktNiwXYRO(int32_t i, int32_t k) {
  if (i < 0 || i >= IloscNiwXYRO()) return false;
  return UsunPunkt(NiweletyXYRO[i], i, k, "DNiwUsun");
}

// ---- XY profiles ------------------------------------------------------------------------

bool DodajPunktNiwXY(int32_t i, TWynikWpisu& wynik, double pik, double rze) {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  if (i < 0 || i >= IloscNiwXY()) {
    wynik.Ok = 0;
    return false;
  }
  return DodajPunkt(NiweletyXY[i], i, "DNiwXYDodaj", wynik, pik, PunktNiweletyXY{pik, rze});
}

bool ZmienPunktNiwXY(int32_t i, int32_t k, double pik, double rze) {
  if (i < 0 || i >= IloscNiwXY()) return false;
  return ZmienPunkt(NiweletyXY[i], i, k, "DNiwXYZmien", PunktNiweletyXY{pik, rze});
}

bool UsunPunktNiwXY(int32_t i, int32_t k) {
  if (i < 0 || i >= IloscNiwXY()) return false;
  return UsunPunkt(NiweletyXY[i], i, k, "DNiwXYUsun");
}

}  // namespace tarvo2
