/*
 * Keeps the terrain points of a cross-section ordered by offset and lets them be edited through a
 * text grid. Grid entries are checked, then entered as changes, removals and insertions on the
 * point list, after which the grid is refilled from that list. Header row 0 links the two: a
 * number names an existing point, a star marks a column to be entered, and a lone star stands for
 * a new point. Functions taking a section number work on the shared TabelaPP. The last part
 * handles whole sections, including terrain interpolated between both neighbours.
 */
#include "tarvo2/sections/teren_pp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2::terenpp {

namespace {

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// Does not check the index; callers test it with PoprawnyNr first.
ListaPktPrzekroju& Teren(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)].Teren; }

// The filler for unused slots: zeros, a blank letter and number -1.
PktPrzekroju PustyPunkt() { return PktPrzekroju{0.0f, 0.0f, TTypNawierzchni{0.0f, ' ', -1}}; }

// Index 0-based -> slot of the list.
PktPrzekroju& Pkt(ListaPktPrzekroju& l, int32_t k) { return l.Pkt[static_cast<size_t>(k) + 1]; }

bool Liczba(std::string_view tekst, double& v) {
  return txt::TryStrToFloat(PoprawSeparator(tekst), v);
}

// Separator rule, layer check and parse; false leaves t untouched.
bool CzytajWarstwe(std::string_view warstwa, TTypNawierzchni& t) {
  const std::string tekst = PoprawSeparator(warstwa);
  if (!SprawdzWarstwe(tekst).Ok) return false;
  TTypNawierzchni n;
  if (!OblPP.TekstNaTypNawierzchni(tekst, 'P', n)) return false;
  t = n;
  return true;
}

std::string Nr(int32_t k) { return std::to_string(k + 1); }

std::string KomunikatOdcietej() {
  return "Odcięta poza zakresem -" + txt::FormatFloat("0", MaksOdcietaPrzekroju) + ".." +
         txt::FormatFloat("0", MaksOdcietaPrzekroju) + " m!";
}

// Both limits are inclusive. A NaN offset fails the comparison and so counts as out of range.
bool OdcietaWZakresie(double odc) { return std::fabs(odc) <= MaksOdcietaPrzekroju; }

// The point number of a grid column (row 0 without "*"); false when there is none.
bool NumerKolumny(const plat::StringTable& s, int32_t k, int32_t& n) {
  const std::string t = Funkcje.UsunGwiazdki(s.Cells(k, 0));
  // A header holding only "*" is empty by now and yields no number, which is how a column for a
  // new point is told from a changed existing one.
  return !t.empty() && txt::TryStrToInt(t, n);
}

}  // namespace

plat::StringTable NowaSiatka() { return plat::StringTable(kKolumnySiatki, kWierszeSiatki, 0, 1); }

// The text always ends with one character for the letter, a blank when there is none, so thickness
// 0.1 with letter G becomes "0.10G". The thickness is rounded to two decimals on the way.
std::string TypNawierzchniNaTekst(const TTypNawierzchni& t) {
  return txt::FormatFloat("###0.00", t.Wartosc) + std::string(1, t.Litera == 0 ? ' ' : t.Litera);
}

// The project's precision is held between 1 and 4 decimals, so a setting of 0 still gives one
// decimal and 3 gives "#############0.000".
std::string FormatProjektu() {
  int32_t d = wlNiw.Dokladnosc;
  if (d < 1) d = 1;
  if (d > 4) d = 4;
  return "#############0." + std::string(static_cast<size_t>(d), '0');
}

std::string PoprawSeparator(std::string_view tekst) { return Funkcje.PoprawSeparator(tekst); }

// Checks only the number in front of the layer letter; whatever follows the letter is not examined
// here. Letters are tried in the order of the list, not of the text: "0.10G" is cut to "0.10", but
// in "0.1GH" the H is found first and "0.1G" is not a number. Lower-case letters are not
// recognised, so SprawdzKomorki converts to upper case beforehand.
TWynikTerenu SprawdzWarstwe(std::string_view tekst) {
  if (tekst.empty()) return TWynikTerenu{false, "Brak definicji WARSTWY!"};
  std::string liczba(tekst);
  for (char c : std::string_view("HNGBCEKO")) {
    const size_t p = tekst.find(c);
    if (p != std::string_view::npos) {
      liczba = std::string(tekst.substr(0, p));
      break;
    }
  }
  double v = 0.0;
  if (!Liczba(liczba, v)) return TWynikTerenu{false, " Nieprawidłowa definicja WARSTWY!"};
  return TWynikTerenu{};
}

void ZmianaTerenu(int32_t nr, std::string_view opis) { OznaczZmianePrzekrojow(opis, nr); }

// Inserts one point so that the offsets stay in ascending order. The flag przedRownym decides the
// place among equal offsets: for 0, 5, 5, 8 and a new 5 the index q is 1 when set and 3 when not.
// The checks for capacity, range and layer come before the first write, so a refused point leaves
// the list as it was. The layer reader is passed in, which lets lists with other layer rules share
// this code.
void WstawPunktListy(ListaPktPrzekroju& l, std::string_view warstwa, bool przedRownym,
                     TWynikTerenu& wynik, float rze, float odc, const CzytnikWarstwy& czytaj) {
  // Both numbers are converted before the search, so the place is chosen with the same values that
  // are then handed over for storing.
  odc = LiczbaPunktuPliku(odc);
  rze = LiczbaPunktuPliku(rze);
  const int32_t n = l.Ilosc;
  // Stays 0 when the new point belongs before the first one or the list is empty.
  int32_t q = 0;
  if (n > 0) {
    for (int32_t d = 1; d < n; ++d) {
      const float a = Pkt(l, d - 1).Odc, b = Pkt(l, d).Odc;
      if (przedRownym ? (a < odc && odc <= b) : (a <= odc && odc < b)) q = d;
    }
    const float ost = Pkt(l, n - 1).Odc;
    if (przedRownym ? odc > ost : odc >= ost) q = n;
  }
  if (n > MaxPktPrzekroju - 1) {
    wynik = TWynikTerenu{false, "Maksymalna ilość punktów w przekroju!"};
    return;
  }
  if (!OdcietaWZakresie(odc)) {
    wynik = TWynikTerenu{false, KomunikatOdcietej()};
    return;
  }
  TTypNawierzchni t;
  if (!czytaj(PoprawSeparator(warstwa), t)) {
    wynik = TWynikTerenu{false, "Nieprawidłowy opis warstwy"};
    return;
  }
  // Copies from the end down; the other direction would overwrite points not yet moved.
  for (int32_t k = n; k > q; --k) Pkt(l, k) = Pkt(l, k - 1);
  l.Ilosc = n + 1;
  Pkt(l, q) = PunktPliku(PktPrzekroju{odc, rze, t});
}

void DodajPunkt(int32_t nr, std::string_view warstwa, bool przedRownym, TWynikTerenu& wynik,
                float rze, float odc) {
  wynik = TWynikTerenu{};
  if (!PoprawnyNr(nr)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  WstawPunktListy(Teren(nr), warstwa, przedRownym, wynik, rze, odc, CzytajWarstwe);
  if (wynik.Ok) ZmianaTerenu(nr);
}

// The same insertion as DodajPunkt, but into the section's list PktPowierzchniowe instead of its
// terrain.
void DodajPunktProj(int32_t nr, std::string_view warstwa, bool przedRownym, TWynikTerenu& wynik,
                    float rze, float odc) {
  wynik = TWynikTerenu{};
  if (!PoprawnyNr(nr)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  WstawPunktListy(TabelaPP[static_cast<size_t>(nr)].PktPowierzchniowe, warstwa, przedRownym,
                  wynik, rze, odc, CzytajWarstwe);
  if (wynik.Ok) OznaczZmianePrzekrojow("Zmieniono definicję przekroju", nr);
}

// Overwrites point a, then moves it to its place by offset. Since a changed offset can shift the
// indices of other points, the marked grid headers are renumbered when a grid is given; without
// that, later columns of the same entry would act on the wrong points.
void ZmienPunktListy(ListaPktPrzekroju& l, int32_t a, std::string_view warstwa,
                     TWynikTerenu& wynik, float rze, float odc, plat::StringTable* siatka,
                     const CzytnikWarstwy& czytaj) {
  wynik = TWynikTerenu{};
  odc = LiczbaPunktuPliku(odc);
  rze = LiczbaPunktuPliku(rze);
  // A bad index is refused with an empty message, which WprowadzKolumny does not report.
  if (a < 0 || a >= l.Ilosc) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  if (!OdcietaWZakresie(odc)) {
    wynik = TWynikTerenu{false, KomunikatOdcietej()};
    return;
  }
  TTypNawierzchni t;
  if (!czytaj(PoprawSeparator(warstwa), t)) {
    wynik = TWynikTerenu{false, "Nieprawidłowy opis warstwy"};
    return;
  }
  Pkt(l, a) = PunktPliku(PktPrzekroju{odc, rze, t});
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (int32_t k = 0; k + 1 < l.Ilosc; ++k) {
      // The strict comparison leaves points with equal offsets in their order and also lets the
      // loop end, as equal neighbours would otherwise be swapped forever.
      if (Pkt(l, k).Odc > Pkt(l, k + 1).Odc) {
        std::swap(Pkt(l, k), Pkt(l, k + 1));
        zamiana = true;
      }
    }
  }
  // Looks up where the changed point ended. With several points of identical offset and elevation
  // the last one is taken; if none matches, d stays a and no header is touched.
  int32_t d = a;
  for (int32_t k = 0; k < l.Ilosc; ++k) {
    if (Pkt(l, k).Odc == odc && Pkt(l, k).Rze == rze) d = k;
  }
  if (siatka != nullptr && d != a) {
    for (int32_t c = 0; c < siatka->ColCount(); ++c) {
      int32_t n = 0;
      if (!KolumnaOznaczona(*siatka, c) || !NumerKolumny(*siatka, c, n)) continue;
      // Points between the old and the new place move by one. With a = 1 and d = 3 the headers
      // "3*" and "4*" become "2*" and "3*"; the next line does the reverse for a move to the left.
      // The number read into n is one-based, hence n - 1 for the index.
      if (a < d && a < n - 1 && n - 1 <= d) siatka->SetCells(c, 0, std::to_string(n - 1) + "*");
      if (d < a && d <= n - 1 && n - 1 < a) siatka->SetCells(c, 0, std::to_string(n + 1) + "*");
    }
  }
}

void ZmienPunkt(int32_t nr, int32_t a, std::string_view warstwa, TWynikTerenu& wynik, float rze,
                float odc, plat::StringTable* siatka) {
  wynik = TWynikTerenu{};
  if (!PoprawnyNr(nr)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  ZmienPunktListy(Teren(nr), a, warstwa, wynik, rze, odc, siatka, CzytajWarstwe);
  if (wynik.Ok) ZmianaTerenu(nr);
}

// Shifts the whole capacity rather than just the used part and clears the last slot, so unused
// slots behind the points stay empty if they were empty before. Returns false, with nothing
// changed, for an index outside the list.
bool UsunPunktListy(ListaPktPrzekroju& l, int32_t a) {
  if (a < 0 || a >= l.Ilosc) return false;
  for (int32_t k = a; k < MaxPktPrzekroju - 1; ++k) Pkt(l, k) = Pkt(l, k + 1);
  --l.Ilosc;
  Pkt(l, MaxPktPrzekroju - 1) = PustyPunkt();
  return true;
}

// A point matches only when thickness, letter and number are all equal, the thickness exactly and
// without tolerance. Returns how many points were replaced.
int32_t ZamienTypListy(ListaPktPrzekroju& l, const TTypNawierzchni& stary,
                       const TTypNawierzchni& nowy) {
  int32_t n = 0;
  for (int32_t k = 0; k < l.Ilosc; ++k) {
    TTypNawierzchni& t = Pkt(l, k).Typ;
    if (t.Wartosc == stary.Wartosc && t.Litera == stary.Litera && t.Numer == stary.Numer) {
      t = nowy;
      t.Wartosc = GruboscTypuPliku(t.Wartosc);
      ++n;
    }
  }
  return n;
}

void UsunPunkt(int32_t nr, int32_t a) {
  if (!PoprawnyNr(nr)) return;
  if (UsunPunktListy(Teren(nr), a)) ZmianaTerenu(nr);
}

int32_t ZamienWarstwe(int32_t nr, const TTypNawierzchni& stary, const TTypNawierzchni& nowy) {
  if (!PoprawnyNr(nr)) return 0;
  const int32_t n = ZamienTypListy(Teren(nr), stary, nowy);
  // The section has to be computed again only when some layer was really replaced.
  if (n > 0) TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
  return n;
}

// Brings the terrain point on the axis into line with the terrain elevation taken at the section's
// chainage: adds the point if missing, changes it if the difference exceeds wlPP.DopRoznicaTerenu,
// and otherwise leaves it alone. A changed point also gets offset exactly 0 and layer 0.00.
TWynikTerenu DodajRzednaNiwelety(int32_t nr) {
  TWynikTerenu w{false, ""};
  if (!PoprawnyNr(nr)) return w;
  WynikRzednej r;
  PortyPP().RzednaTerenuNiwelety(r, TabelaPP[static_cast<size_t>(nr)].Pikietaz);
  if (!r.Poprawna) return TWynikTerenu{false, "Pik. PP poza obszarem niwelety."};
  const float z = static_cast<float>(r.Rzedna);
  ListaPktPrzekroju& l = Teren(nr);
  int32_t k = -1;
  for (int32_t i = 0; i < l.Ilosc; ++i) {
    // Offsets within half a centimetre count as the axis; if several do, the last one is used.
    if (std::fabs(Pkt(l, i).Odc) < 0.005f) k = i;
  }
  const std::string sep(1, txt::DecimalSeparator());
  const std::string warstwa = "0" + sep + "00";
  // Begins with the decimals of the offset, because both messages put "0" and the separator in
  // front of it, giving "0.00; RZE. = ...".
  const std::string ogon = "00; RZE. = " + txt::FormatFloat("######0.00", z) + "; WA.=0" + sep +
                           "00";
  if (k < 0) {
    TWynikTerenu d;
    DodajPunkt(nr, warstwa, false, d, z, 0.0f);
    if (!d.Ok) return d;
    return TWynikTerenu{true, " Dodano punkt teren ODC. = 0" + sep + ogon};
  }
  if (std::fabs(Pkt(l, k).Rze - z) > wlPP.DopRoznicaTerenu) {
    TWynikTerenu d;
    ZmienPunkt(nr, k, warstwa, d, z, 0.0f);
    if (!d.Ok) return d;
    return TWynikTerenu{true, " Zmieniono punkt teren ODC. = 0" + sep + ogon};
  }
  return TWynikTerenu{true, "Rzedne terenu w PP oraz niwelety zgodne."};
}

// Handles each section within 0.005 of the chainage, so duplicates are all updated, but the result
// is that of the last one. With no match it is a failure with an empty message.
TWynikTerenu DodajRzednaNiweletyNaPik(float pik) {
  TWynikTerenu w{false, ""};
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    if (std::fabs(TabelaPP[i].Pikietaz - static_cast<double>(pik)) < 0.005) {
      w = DodajRzednaNiwelety(static_cast<int32_t>(i));
    }
  }
  return w;
}

// ---- the grid ----

bool KolumnaWUzyciu(const plat::StringTable& s, int32_t k) {
  // A layer entry alone does not make a column used; either the offset or the elevation has to be
  // filled.
  return !s.Cells(k, 1).empty() || !s.Cells(k, 2).empty();
}

bool KolumnaOznaczona(const plat::StringTable& s, int32_t k) {
  return s.Cells(k, 0).find('*') != std::string::npos;
}

void OznaczKolumne(plat::StringTable& s, int32_t k) {
  if (!KolumnaOznaczona(s, k)) s.SetCells(k, 0, s.Cells(k, 0) + "*");
}

// Clears all columns first, which also removes the stars, so edits not yet entered are lost.
// Points beyond the last grid column are not shown.
void WypelnijKolumny(const ListaPktPrzekroju& l, plat::StringTable& s,
                     const std::function<std::string(const TTypNawierzchni&)>& tekstWarstwy) {
  for (int32_t c = 0; c < s.ColCount(); ++c) {
    for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(c, r, "");
  }
  const std::string f = FormatProjektu();
  for (int32_t k = 0; k < l.Ilosc && k < s.ColCount(); ++k) {
    const PktPrzekroju& p = l.Pkt[static_cast<size_t>(k) + 1];
    s.SetCells(k, 0, Nr(k));
    s.SetCells(k, 1, txt::FormatFloat(f, p.Odc));
    s.SetCells(k, 2, txt::FormatFloat(f, p.Rze));
    s.SetCells(k, 3, tekstWarstwy(p.Typ));
  }
}

void WypelnijTabele(int32_t nr, plat::StringTable& s) {
  if (!PoprawnyNr(nr)) {
    WypelnijKolumny(ListaPktPrzekroju{}, s, TypNawierzchniNaTekst);
    return;
  }
  WypelnijKolumny(Teren(nr), s, TypNawierzchniNaTekst);
}

// Works in passes, because each relies on the one before: blanks go first, then separators are
// corrected and the numbers parsed, then missing layers are filled in, and last the layers are
// checked. Later errors overwrite earlier ones, so the message names the last faulty column. The
// number kolumnaBledu is set only for a layer error and is -1 otherwise.
TWynikTerenu SprawdzKomorki(plat::StringTable& s, const SprawdzenieWarstwy& warstwa,
                            bool domyslHumus, std::string_view dslWarstwa,
                            int32_t* kolumnaBledu) {
  TWynikTerenu w;
  if (kolumnaBledu) *kolumnaBledu = -1;
  const int32_t n = s.ColCount();
  for (int32_t k = 0; k < n; ++k) {
    if (!KolumnaWUzyciu(s, k)) continue;
    for (int32_t r = 1; r <= 3; ++r) s.SetCells(k, r, Funkcje.UsunSpacje(s.Cells(k, r)));
  }
  for (int32_t k = 0; k < n; ++k) {
    if (!KolumnaWUzyciu(s, k)) continue;
    for (int32_t r = 1; r <= 3; ++r) s.SetCells(k, r, PoprawSeparator(s.Cells(k, r)));
    double v = 0.0;
    if (!txt::TryStrToFloat(s.Cells(k, 1), v)) {
      w = {false, "Błędna odcieta! pozycja " + Nr(k)};
    } else if (!OdcietaWZakresie(v)) {
      w = {false, KomunikatOdcietej() + " pozycja " + Nr(k)};
    }
    if (!txt::TryStrToFloat(s.Cells(k, 2), v)) w = {false, "Błędna rzędna! pozycja " + Nr(k)};
  }
  // The default layer must be in place before the layer check below, which would refuse an empty
  // cell. Only columns with both numbers receive it.
  if (w.Ok && domyslHumus) {
    for (int32_t k = 0; k < n; ++k) {
      if (!s.Cells(k, 1).empty() && !s.Cells(k, 2).empty() && s.Cells(k, 3).empty()) {
        s.SetCells(k, 3, dslWarstwa);
      }
    }
  }
  if (w.Ok) {
    for (int32_t k = 0; k < n; ++k) {
      if (!KolumnaWUzyciu(s, k)) continue;
      s.SetCells(k, 3, txt::UpperCase(s.Cells(k, 3)));
      if (!warstwa(s.Cells(k, 3))) {
        w = {false, "Nieprawidłowa definicja WARSTWY na pozycji nr " + Nr(k)};
        if (kolumnaBledu) *kolumnaBledu = k;
        // Moves the grid's cursor to the faulty layer cell so that the user lands on it.
        s.SetCol(k);
        s.SetRow(3);
      }
    }
  }
  return w;
}

TWynikTerenu SprawdzWpisy(plat::StringTable& s, bool domyslHumus, std::string_view dslWarstwa,
                          int32_t* kolumnaBledu) {
  return SprawdzKomorki(
      s, [](std::string_view t) { return SprawdzWarstwe(t).Ok; }, domyslHumus, dslWarstwa,
      kolumnaBledu);
}

TWynikTerenu SprawdzKolejnosc(const plat::StringTable& s, bool* pokazWprowadz) {
  TWynikTerenu w;
  double poprzednia = -1e10;
  for (int32_t k = 0; k < s.ColCount(); ++k) {
    if (s.Cells(k, 1).empty()) continue;
    double v = 0.0;
    if (!txt::TryStrToFloat(s.Cells(k, 1), v)) continue;
    // A drop of up to 0.01 is tolerated: after 1.00 an offset of 0.995 passes and becomes the new
    // reference, while 0.98 is refused. A refused offset does not become the reference, so the
    // next column is compared with the last accepted one.
    if (v < poprzednia - 0.01) {
      w = {false, "Malejąca odcięta na poz. " + Nr(k)};
      if (pokazWprowadz) *pokazWprowadz = true;
    } else {
      poprzednia = v;
    }
  }
  return w;
}

TWynikTerenu SprawdzTabele(plat::StringTable& s, bool domyslHumus, std::string_view dslWarstwa,
                           bool* pokazWprowadz) {
  TWynikTerenu w = SprawdzWpisy(s, domyslHumus, dslWarstwa);
  if (!w.Ok) return w;
  return SprawdzKolejnosc(s, pokazWprowadz);
}

namespace {
bool WartosciKolumny(const plat::StringTable& s, int32_t k, float& odc, float& rze) {
  double a = 0.0, b = 0.0;
  // The second number is read only if the first one parsed; on failure the values are not meant
  // for use and callers skip the column.
  const bool ok = Liczba(s.Cells(k, 1), a) && Liczba(s.Cells(k, 2), b);
  odc = static_cast<float>(a);
  rze = static_cast<float>(b);
  return ok;
}
bool Wypelniona(const plat::StringTable& s, int32_t k) {
  return !s.Cells(k, 1).empty() && !s.Cells(k, 2).empty();
}
// Not the opposite of Wypelniona: a column with only one of the two numbers satisfies neither, so
// it is neither entered nor removed.
bool Pusta(const plat::StringTable& s, int32_t k) {
  return s.Cells(k, 1).empty() && s.Cells(k, 2).empty();
}
}  // namespace

// Works out the point count in advance without touching the list. From n = 5, one emptied column
// "3*" and two filled columns "*" give 5 - 1 + 2 = 6. Numbers outside 1..n are not counted as
// removals.
int32_t IloscPoWprowadzeniu(const plat::StringTable& s, int32_t n) {
  for (int32_t k = 0; k < s.ColCount(); ++k) {
    int32_t p = 0;
    if (KolumnaOznaczona(s, k) && NumerKolumny(s, k, p) && Pusta(s, k) && p >= 1 && p <= n) --n;
    if (s.Cells(k, 0) == "*" && Wypelniona(s, k)) ++n;
  }
  return n;
}

// Enters the marked columns through the given operations in a fixed order: changes, removals,
// insertions. Changes and removals address points by header number, so they must be finished
// before insertions shift the list. A failed column does not stop the others, and the last failure
// that carries a message is returned.
TWynikTerenu WprowadzKolumny(plat::StringTable& s, const OperacjeKolumn& op) {
  TWynikTerenu wynik;
  const int32_t n = s.ColCount();
  for (int32_t k = 0; k < n; ++k) {
    int32_t p = 0;
    float odc = 0, rze = 0;
    if (!KolumnaOznaczona(s, k) || !NumerKolumny(s, k, p) || !Wypelniona(s, k)) continue;
    if (!WartosciKolumny(s, k, odc, rze)) continue;
    TWynikTerenu w;
    op.Zmien(p - 1, s.Cells(k, 3), w, rze, odc);
    if (!w.Ok && !w.Komunikat.empty()) wynik = w;
  }
  // Goes from right to left, so removing a higher-numbered point does not shift the lower-numbered
  // ones still to be removed.
  for (int32_t k = n - 1; k >= 0; --k) {
    int32_t p = 0;
    if (!KolumnaOznaczona(s, k) || !NumerKolumny(s, k, p) || !Pusta(s, k)) continue;
    op.Usun(p - 1);
  }
  for (int32_t k = 0; k < n; ++k) {
    float odc = 0, rze = 0;
    if (s.Cells(k, 0) != "*" || !Wypelniona(s, k) || !WartosciKolumny(s, k, odc, rze)) continue;
    // A new point goes before existing points of equal offset unless a column to its left already
    // has that offset. A 5 typed to the right of an existing 5 is thus stored after it, and one
    // typed to the left is stored before it, which keeps the order seen in the grid.
    bool przed = true;
    for (int32_t j = 0; j < k; ++j) {
      double v = 0.0;
      if (Wypelniona(s, j) && Liczba(s.Cells(j, 1), v) && static_cast<float>(v) == odc)
        przed = false;
    }
    TWynikTerenu w;
    op.Dodaj(s.Cells(k, 3), przed, w, rze, odc);
    if (!w.Ok && !w.Komunikat.empty()) wynik = w;
  }
  return wynik;
}

// Binds the column operations to the terrain of section nr. The grid is refilled afterwards even
// if some columns failed, so it shows what the list really holds, and the section is marked as not
// computed.
TWynikTerenu WprowadzTabele(int32_t nr, plat::StringTable& s) {
  if (!PoprawnyNr(nr)) return TWynikTerenu{false, ""};
  OperacjeKolumn op;
  op.Zmien = [nr, &s](int32_t a, const std::string& war, TWynikTerenu& w, float rze, float odc) {
    // The grid is passed along so that ZmienPunkt can renumber the marks of columns still waiting
    // their turn.
    ZmienPunkt(nr, a, war, w, rze, odc, &s);
  };
  op.Usun = [nr](int32_t a) { UsunPunkt(nr, a); };
  op.Dodaj = [nr](const std::string& war, bool przed, TWynikTerenu& w, float rze, float odc) {
    DodajPunkt(nr, war, przed, w, rze, odc);
  };
  const TWynikTerenu wynik = WprowadzKolumny(s, op);
  WypelnijTabele(nr, s);
  TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
  return wynik;
}

// Turns copied rows or columns into one flat list of values: "1", tab, "2", CR LF, "3", LF gives
// 1, 2, 3. A final line break adds no value, but an empty line in the middle adds an empty one.
std::vector<std::string> PodzielSchowek(std::string_view tekst) {
  std::vector<std::string> linie;
  size_t p = 0;
  while (p < tekst.size()) {
    size_t k = tekst.find('\n', p);
    if (k == std::string_view::npos) k = tekst.size();
    std::string l(tekst.substr(p, k - p));
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linie.push_back(l);
    p = k + 1;
  }
  std::vector<std::string> w;
  for (std::string& l : linie) {
    // Drops a single closing tab, such as the one TekstDanych writes after the last value of a
    // row, so that it does not become an extra empty value.
    if (!l.empty() && l.back() == '\t') l.pop_back();
    size_t a = 0;
    while (true) {
      const size_t t = l.find('\t', a);
      if (t == std::string::npos) {
        w.push_back(l.substr(a));
        break;
      }
      w.push_back(l.substr(a, t - a));
      a = t + 1;
    }
  }
  return w;
}

// Writes the values into the cursor's row from its column rightwards, whether they were copied as
// a row or as a column, then checks and enters them. The space is checked before the first cell is
// written. If the entries are wrong, the pasted text stays in the grid but the point list is not
// changed.
TWynikTerenu WklejSchowek(int32_t nr, plat::StringTable& s, std::string_view tekst,
                          bool domyslHumus, std::string_view dslWarstwa) {
  const TWynikTerenu problem{
      false,
      "Wystąpił problem z danymi w schowku (sugerowane sa pojedyńcze kolumny lub wiersze)!"};
  const std::vector<std::string> v = PodzielSchowek(tekst);
  if (v.empty() || !PoprawnyNr(nr)) return problem;
  const int32_t kol = s.Col(), wiersz = s.Row();
  if (wiersz < 1 || wiersz > 3 || kol < 0) return problem;
  if (kol + static_cast<int32_t>(v.size()) > s.ColCount()) {
    return TWynikTerenu{false, "Maksymalna ilość punktów w przekroju!"};
  }
  if (v.size() >= 2) {
    const int odp =
        plat::Questions().AskYesNo(txt::PytanieWklejeniaSchowka(static_cast<int64_t>(v.size())), "");
    // Declining is not an error: the result is a success and nothing has been written.
    if (!plat::IsYes(odp)) return TWynikTerenu{};
  }
  for (size_t i = 0; i < v.size(); ++i) {
    const int32_t k = kol + static_cast<int32_t>(i);
    s.SetCells(k, wiersz, v[i]);
    OznaczKolumne(s, k);
  }
  ProjektZmieniony = 1;
  if (!SprawdzWpisy(s, domyslHumus, dslWarstwa).Ok) return problem;
  TWynikTerenu w = WprowadzTabele(nr, s);
  if (!w.Ok) return w;
  return TWynikTerenu{};
}

TWynikTerenu WstawKolumne(plat::StringTable& s, int32_t k) {
  const int32_t n = s.ColCount();
  if (k < 0 || k >= n) return TWynikTerenu{false, ""};
  // The last column would be pushed out by the shift, so it must be empty, layer included.
  if (KolumnaWUzyciu(s, n - 1) || !s.Cells(n - 1, 3).empty()) {
    return TWynikTerenu{false, "Maksymalna ilość punktów w przekroju!"};
  }
  // Header row 0 travels with its column, so numbers and stars stay with their points. Copying
  // starts at the right so that no column is overwritten before it has been moved.
  for (int32_t c = n - 1; c > k; --c) {
    for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(c, r, s.Cells(c - 1, r));
  }
  for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(k, r, "");
  return TWynikTerenu{};
}

// Changes the grid only; the point list is not touched. The columns to the right close the gap and
// the last one is cleared.
void UsunKolumneSiatki(plat::StringTable& s, int32_t k) {
  const int32_t n = s.ColCount();
  if (k < 0 || k >= n) return;
  for (int32_t c = k; c + 1 < n; ++c) {
    for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(c, r, s.Cells(c + 1, r));
  }
  for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(n - 1, r, "");
}

}  // namespace tarvo2::terenpp

// ---- whole-table operations of the editor's pop-up menu ----

namespace tarvo2::terenpp {

namespace {

constexpr const char* kZmianaPrzekroju = "Zmieniono definicję przekroju";

// The terrain elevation of section nr at an offset (its end level beyond its ends).
float RzednaTerenu(int32_t nr, float odc) {
  WynikRzednej w;
  OblPP.RzednaTerenuNaOdc(nr, w, odc);
  return static_cast<float>(w.Rzedna);
}

}  // namespace

std::vector<std::string> TekstDanych(const plat::StringTable& s, std::string_view pik) {
  std::vector<std::string> linie = {"", "Przekrój " + std::string(pik), "----------------"};
  for (int32_t r = 1; r <= 3; ++r) {
    std::string l;
    // Each row ends at its own first empty cell, so the three lines can differ in length. A tab
    // follows each value, the last one too.
    for (int32_t k = 0; k < s.ColCount() && !s.Cells(k, r).empty(); ++k) l += s.Cells(k, r) + "\t";
    linie.push_back(l);
  }
  linie.push_back("----------------");
  return linie;
}

TWynikTerenu WstawPoprzedni(int32_t nr, plat::StringTable& s) {
  if (!PoprawnyNr(nr)) return TWynikTerenu{false, ""};
  if (nr == 0) return TWynikTerenu{false, "Nie ma poprzedniego przekroju!"};
  if (Teren(nr - 1).Ilosc <= 0) {
    return TWynikTerenu{false, "Definicja poprzedniego przekroju nie ma wprowadzonego terenu!"};
  }
  // Only the first two columns, without their layers, decide whether the user is asked before the
  // content is replaced.
  bool pusta = true;
  for (int32_t k = 0; k < 2 && k < s.ColCount(); ++k) {
    for (int32_t r = 0; r <= 2; ++r) pusta = pusta && s.Cells(k, r).empty();
  }
  if (!pusta && !plat::IsYes(plat::Questions().AskYesNo(
                    "Aktualna zawartość tabeli zostanie usunięta. Kontynuować?", ""))) {
    return TWynikTerenu{false, ""};
  }
  Teren(nr).Pkt = Teren(nr - 1).Pkt;
  Teren(nr).Ilosc = Teren(nr - 1).Ilosc;
  WypelnijTabele(nr, s);
  OznaczZmianePrzekrojow(kZmianaPrzekroju, nr);
  return TWynikTerenu{};
}

namespace {

// The common frame of the offset shift and the elevation change.
TWynikTerenu ZmianaCalosci(int32_t nr, plat::StringTable& s, const PytanieTekstu& pytaj,
                           const std::string& pytanie, const std::string& blad, bool odcinki) {
  if (!PoprawnyNr(nr)) return TWynikTerenu{false, ""};
  TWynikTerenu w{false, ""};
  std::string tekst;
  // A cancelled question, like a missing callback, ends as a failure with an empty message and
  // leaves the points alone.
  if (pytaj && pytaj(pytanie, tekst)) {
    double v = 0.0;
    if (!Liczba(tekst, v)) {
      w = TWynikTerenu{false, blad};
    } else {
      ListaPktPrzekroju& l = Teren(nr);
      if (v != 0.0) {
        for (int32_t k = 0; k < l.Ilosc; ++k) {
          PktPrzekroju& p = Pkt(l, k);
          // One shift for all offsets keeps their order, so they are written directly. Elevations
          // go through ZmienPunkt, which needs the layer as text; the offset stays the same, so no
          // point changes place and k remains valid during the loop.
          if (odcinki) {
            p.Odc = LiczbaPunktuPliku(static_cast<float>(p.Odc + v));
          } else {
            TWynikTerenu z;
            const std::string warstwa = TypNawierzchniNaTekst(p.Typ);
            ZmienPunkt(nr, k, warstwa, z, static_cast<float>(p.Rze + v), p.Odc);
          }
        }
      }
      OznaczZmianePrzekrojow(kZmianaPrzekroju, nr);
      w = TWynikTerenu{};
    }
  }
  // Runs after a cancelled or wrong entry too, so the grid returns to the stored points.
  WypelnijTabele(nr, s);
  return w;
}

}  // namespace

TWynikTerenu PrzesunOdcinki(int32_t nr, plat::StringTable& s, const PytanieTekstu& pytaj) {
  return ZmianaCalosci(nr, s, pytaj, "Podaj wartość przesunięcia odciętych terenu.",
                       "Nieprawidłowa (lub brak) wartości przesunięcia odciętych.", true);
}

TWynikTerenu ZmienRzedne(int32_t nr, plat::StringTable& s, const PytanieTekstu& pytaj) {
  return ZmianaCalosci(nr, s, pytaj, "Podaj dh[m] rzędnych terenu.",
                       "Nieprawidłowa (lub brak) różnicy rzędnych", false);
}

// Lists the distinct layer texts in order of first appearance and stops at the first empty layer
// cell.
std::vector<std::string> WpisyWarstw(const plat::StringTable& s) {
  std::vector<std::string> w;
  for (int32_t k = 0; k < s.ColCount() && !s.Cells(k, 3).empty(); ++k) {
    const std::string t = s.Cells(k, 3);
    if (std::find(w.begin(), w.end(), t) == w.end()) w.push_back(t);
  }
  return w;
}

TWynikTerenu ZmienWpisy(int32_t nr, plat::StringTable& s, std::string_view aktualny,
                        std::string_view nowy) {
  if (aktualny.empty()) return TWynikTerenu{false, "Pole z aktualną daną nie może być puste."};
  for (int32_t k = 0; k < s.ColCount(); ++k) {
    if (s.Cells(k, 3) != aktualny) continue;
    s.SetCells(k, 3, nowy);
    // WprowadzTabele takes only starred columns, so without the mark the new layer would vanish
    // when the grid is refilled.
    OznaczKolumne(s, k);
  }
  return WprowadzTabele(nr, s);
}

// The defaults come from a freshly constructed object, so they are kept in one place; only the two
// settings of terrain generation are reset.
void ResetujGenerowanieTerenu() {
  const WlasnosciPrzekroje domyslne{};
  wlPP.GenerujDOdc = domyslne.GenerujDOdc;
  wlPP.GenerujDWys = domyslne.GenerujDWys;
}

// Replaces the terrain of section nr with one interpolated by chainage between its neighbours.
// Both end points are always made; between them the terrain is sampled in steps of dx, and a point
// is stored only where it bends noticeably. Without both neighbours, or if one has no points, the
// section stays as it is. It does not report the change, which callers do afterwards.
void InterpolujTeren(int32_t nr) {
  if (!PoprawnyNr(nr) || !PoprawnyNr(nr - 1) || !PoprawnyNr(nr + 1)) return;
  const ListaPktPrzekroju& lp = Teren(nr - 1);
  const ListaPktPrzekroju& ln = Teren(nr + 1);
  if (lp.Ilosc < 1 || ln.Ilosc < 1) return;
  const float sp = static_cast<float>(TabelaPP[static_cast<size_t>(nr - 1)].Pikietaz);
  const float si = static_cast<float>(TabelaPP[static_cast<size_t>(nr)].Pikietaz);
  const float sn = static_cast<float>(TabelaPP[static_cast<size_t>(nr + 1)].Pikietaz);
  // Neighbours at one station have no ratio: the mean of the two is taken.
  const float t = sn != sp ? (si - sp) / (sn - sp) : 0.5f;
  const PktPrzekroju& p0 = lp.Pkt[1];
  const PktPrzekroju& n0 = ln.Pkt[1];
  const PktPrzekroju& pk = lp.Pkt[static_cast<size_t>(lp.Ilosc)];
  const PktPrzekroju& nk = ln.Pkt[static_cast<size_t>(ln.Ilosc)];
  // With chainages 100, 105 and 120 the ratio t is 0.25, so first offsets of -10 and -14 give -11.
  // The last points are treated likewise on the next line.
  const float x0 = p0.Odc + t * (n0.Odc - p0.Odc), z0 = p0.Rze + t * (n0.Rze - p0.Rze);
  const float xk = pk.Odc + t * (nk.Odc - pk.Odc), zk = pk.Rze + t * (nk.Rze - pk.Rze);
  // The lower bounds keep a setting of zero from stopping the walk along x or from storing a point
  // at the slightest deviation.
  const float dx = std::max(wlPP.GenerujDOdc, 0.01f);
  const float dh = std::max(wlPP.GenerujDWys, 0.001f);
  const TTypNawierzchni brak{0.0f, ' ', -1};
  auto z = [&](float x) {
    const float zp = RzednaTerenu(nr - 1, x), zn = RzednaTerenu(nr + 1, x);
    return zp + t * (zn - zp);
  };
  // Inner points are taken only where both neighbours have terrain of their own; outside that
  // range RzednaTerenu would just return an end level.
  const float minX = std::max(p0.Odc, n0.Odc), maxX = std::min(pk.Odc, nk.Odc);
  ListaPktPrzekroju& l = Teren(nr);
  for (int32_t k = 0; k < MaxPktPrzekroju; ++k) Pkt(l, k) = PustyPunkt();
  Pkt(l, 0) = PktPrzekroju{x0, z0, brak};
  l.Ilosc = 1;
  // The steps are counted as well as accumulated: where a step no longer moves a single-precision
  // offset (offsets far out), the walk ends instead of running on.
  const double kroki = std::ceil((static_cast<double>(xk) - static_cast<double>(x0)) / dx) + 1.0;
  // A count that is not finite gives no steps, leaving just the two end points.
  const int64_t maksKrokow =
      std::isfinite(kroki) ? static_cast<int64_t>(std::clamp(kroki, 0.0, 4.0e6)) : 0;
  int64_t krok = 0;
  for (float x = x0 + dx; x < xk && krok < maksKrokow; x += dx, ++krok) {
    if (!(x + dx > x)) break;
    if (!(x > minX && x < maxX)) continue;
    const float zx = z(x);
    // Looks 0.05 ahead and compares the terrain at x with the line from the last stored point to
    // there. From (0, 100.00) over flat ground that starts rising 1:1 at x = 1, z2 is 100.05 and
    // the line gives about 100.048 at x, so with dh = 0.02 the bend is stored.
    const float x2 = x + 0.05f, z2 = z(x2);
    const PktPrzekroju& o = Pkt(l, l.Ilosc - 1);
    const float linia = o.Rze + (z2 - o.Rze) * (x - o.Odc) / (x2 - o.Odc);
    // Stopping at 98 points leaves room for the end point, which is appended without a further
    // check.
    if (std::fabs(zx - linia) > dh && l.Ilosc < 98) {
      Pkt(l, l.Ilosc) = PktPrzekroju{x, zx, brak};
      ++l.Ilosc;
    }
  }
  Pkt(l, l.Ilosc) = PktPrzekroju{xk, zk, brak};
  ++l.Ilosc;
}

void GenerujTeren(int32_t nr, TWynikTerenu& wynik) {
  wynik = TWynikTerenu{};
  if (!PoprawnyNr(nr)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  const int32_t ostatni = static_cast<int32_t>(TabelaPP.size()) - 1;
  std::string kom;
  if (nr == 0) kom = "Nie zdefiniowano poprzedniego przekroju!";
  if (nr == ostatni) kom = "Nie zdefiniowano następnego przekroju!";
  // An empty text means no obstacle so far. The neighbours may be read only after this, because
  // the first and last section lack one.
  bool ok = txt::Length(kom) <= 2;
  if (ok) {
    if (Teren(nr - 1).Ilosc < 2) kom = "Poprzedni przekrój musi posiadać minimum dwa punkty !";
    if (Teren(nr + 1).Ilosc < 2) kom = "Następny przekrój musi posiadać minimum dwa punkty !";
    ok = txt::Length(kom) <= 2;
  }
  // Asked only once the neighbours are known to be usable. A refusal ends as a failure with an
  // empty message.
  if (ok && Teren(nr).Ilosc > 0 &&
      !plat::IsYes(plat::Questions().AskYesNo(" Zamienić istniejącą definicję ?", ""))) {
    ok = false;
    kom.clear();
  }
  if (ok) {
    InterpolujTeren(nr);
    OznaczZmianePrzekrojow(kZmianaPrzekroju, nr);
  }
  wynik = TWynikTerenu{ok, kom};
}

// Decides the marker from which entries are filled: both numbers give a cross with the layer text,
// the elevation alone a horizontal line and the offset alone a vertical one. If a filled entry is
// not a number, the marker is returned in its default state.
ZnacznikTerenu ZnacznikPunktu(std::string_view odc, std::string_view rze, std::string_view war) {
  ZnacznikTerenu m;
  double x = 0.0, z = 0.0;
  const bool jestOdc = !odc.empty(), jestRze = !rze.empty();
  if ((jestOdc && !Liczba(odc, x)) || (jestRze && !Liczba(rze, z))) return m;
  m.Odc = static_cast<float>(x);
  m.Rze = static_cast<float>(z);
  if (jestOdc) m.OpisOdc = "Odc. =" + txt::FormatFloat("#####0.00", x);
  if (jestRze) m.OpisRze = "Rze. =" + txt::FormatFloat("#####0.00", z);
  if (jestOdc && jestRze) {
    m.rodzaj = ZnacznikTerenu::Rodzaj::Krzyz;
    m.OpisWar = "Wa. =" + std::string(war);
  } else if (jestRze) {
    m.rodzaj = ZnacznikTerenu::Rodzaj::Pozioma;
  } else if (jestOdc) {
    m.rodzaj = ZnacznikTerenu::Rodzaj::Pionowa;
  }
  return m;
}

// Derives the layout from the text height h and the form width. For h = 16 and a width of 600 the
// rows are 24 high, the columns trunc(24 * 3.2) = 76 wide, the grid starts at 53 and is 537 wide,
// and the labels stand at 28, 54 and 80.
UkladSiatki Uklad(int32_t h, int32_t szerokoscFormy) {
  UkladSiatki u;
  u.WysokoscWiersza = h + 8;
  u.WysokoscSiatki = (h + 10) * kWierszeSiatki + 17;
  u.SzerokoscKolumny = static_cast<int32_t>(std::trunc((h + 8) * 3.2));
  u.LewaSiatki = std::abs(3 * h) + 5;
  u.SzerokoscSiatki = szerokoscFormy - u.LewaSiatki - 10;
  u.GoryEtykiet = {h + 12, 2 * h + 22, 3 * h + 32};
  u.WysokoscFormy = u.WysokoscSiatki + 90;
  return u;
}

}  // namespace tarvo2::terenpp
