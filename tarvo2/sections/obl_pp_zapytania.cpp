// Values at an offset of a section's terrain and design lines, and the slope and layer texts.
#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2 {

TOblPP OblPP;
std::vector<RzednaWarstwy> RzedneFrezowania;
std::vector<RzednaWarstwy> RzednePodbudowy;
PolowkaRobocza PunktyPolowkiL;
PolowkaRobocza PunktyPolowkiP;
// Entry j names column j of SzerokosciMatPP and PolaMatPP; ObliczWszystkie rebuilds all three
// together.
std::vector<std::string> NazwyMatPP;

namespace {

// The text without its character at index i.
std::string BezZnaku(const std::string& s, size_t i) {
  std::string w;
  w.reserve(s.size());
  for (size_t k = 0; k < s.size(); ++k)
    if (k != i) w.push_back(s[k]);
  return w;
}

// Equal to the allowance in the width checks, so a design edge accepted there as slightly beyond
// the terrain still gets a valid terrain elevation.
constexpr float kTolKonca = 0.009f;
constexpr float kTolTypu = 0.0009f;

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

int32_t Ilosc(const ListaPktPrzekroju& l) { return std::clamp(l.Ilosc, 0, MaxPktPrzekroju); }

// Elevation query on one list; obustronnie: closed segments for any sign (the design line).
void Rzedna(const ListaPktPrzekroju& l, WynikRzednej& w, float odc, bool projekt) {
  w.Pik = odc;
  const int32_t n = Ilosc(l);
  if (n == 0) {
    w.Poprawna = false;
    w.Rzedna = 0.0;
    return;
  }
  const double x = odc;
  const double pierwszy = l.Pkt[1].Odc;
  const double ostatni = l.Pkt[static_cast<size_t>(n)].Odc;
  // Beyond the ends the nearest end elevation is still handed back with Poprawna false, so a
  // caller that ignores the flag sees the line continued level.
  if (x < pierwszy - static_cast<double>(kTolKonca)) {
    w.Poprawna = false;
    w.Rzedna = l.Pkt[1].Rze;
    return;
  }
  if (x > ostatni + static_cast<double>(kTolKonca)) {
    w.Poprawna = false;
    w.Rzedna = l.Pkt[static_cast<size_t>(n)].Rze;
    return;
  }
  w.Poprawna = true;
  // Covers offsets that no segment below may match: a single point, the first point itself, or a
  // small overshoot. With the last point at 5.000, a query at 5.005 is valid and returns that
  // point's elevation.
  w.Rzedna = x <= pierwszy ? l.Pkt[1].Rze : l.Pkt[static_cast<size_t>(n)].Rze;
  for (int32_t i = 1; i < n; ++i) {
    const PktPrzekroju& a = l.Pkt[static_cast<size_t>(i)];
    const PktPrzekroju& b = l.Pkt[static_cast<size_t>(i + 1)];
    // The open end decides which side of a vertical step counts. Terrain uses the side nearer
    // offset 0: points (2, 100.0) and (2, 100.2) give 100.0 at x = 2, and a step at -2 likewise
    // gives its right-hand value. On the design line several segments match and the last one wins,
    // so a step followed by another segment gives the value to its right.
    bool trafia;
    if (projekt)
      trafia = a.Odc <= x && x <= b.Odc;
    else if (x >= 0)
      trafia = a.Odc < x && x <= b.Odc;
    else
      trafia = a.Odc <= x && x < b.Odc;
    if (trafia) w.Rzedna = Funkcje.Interpolacja(a.Odc, a.Rze, b.Odc, b.Rze, x);
  }
}

void Typ(const ListaPktPrzekroju& l, TTypNawierzchni& t, float x) {
  t = TTypNawierzchni{};
  const int32_t n = Ilosc(l);
  for (int32_t i = 1; i < n; ++i) {
    const PktPrzekroju& a = l.Pkt[static_cast<size_t>(i)];
    if (a.Odc <= x && x < l.Pkt[static_cast<size_t>(i + 1)].Odc) t = a.Typ;
  }
  // The half-open test above never matches the last point, so an offset within 0.0009 of it takes
  // the type of the final segment.
  if (n >= 2 && std::fabs(x - l.Pkt[static_cast<size_t>(n)].Odc) <= kTolTypu)
    t = l.Pkt[static_cast<size_t>(n - 1)].Typ;
}

// Returns the number of the segment's left point, counted from 1, or -1. Here a shared point
// belongs to the segment on its left, whereas Typ gives it to the right one: for offsets 0, 2 and
// 5, x = 2 gives 1, x = 5 gives 2 and x = 0 gives -1.
int32_t Segment(const ListaPktPrzekroju& l, float x) {
  const int32_t n = Ilosc(l);
  if (n < 2) return -1;
  int32_t wynik = -1;
  for (int32_t i = 1; i < n; ++i)
    if (l.Pkt[static_cast<size_t>(i)].Odc < x && x <= l.Pkt[static_cast<size_t>(i + 1)].Odc)
      wynik = i;
  return wynik;
}

bool Liczba(std::string_view s, double& v) {
  return txt::TryStrToFloat(Funkcje.PoprawSeparator(s), v);
}

// Removes the edge marks written after the number: L and P (either case) from the second
// character on; returns 10000 for the edge towards the axis and 20000 for the outer edge.
int32_t UsunZnaczniki(std::string& reszta, char strona, bool& wew, bool& zew) {
  wew = zew = false;
  for (char z : {'L', 'P'}) {
    // Index 0 is skipped, which is why the callers put a blank in place of the pavement letter.
    // For side P, " 3LP" becomes " 3" and yields 10000 + 20000 = 30000. Each letter is removed at
    // most once.
    for (size_t i = 1; i < reszta.size(); ++i) {
      if (reszta[i] == z || reszta[i] == z + ('a' - 'A')) {
        reszta = BezZnaku(reszta, i);
        // On the right half the left edge faces the axis, on the left half the right one.
        const bool kuOsi = (strona == 'L') ? (z == 'P') : (z == 'L');
        (kuOsi ? wew : zew) = true;
        break;
      }
    }
  }
  return (wew ? 10000 : 0) + (zew ? 20000 : 0);
}

bool Calkowita(const std::string& s, int32_t& n) {
  double v = 0.0;
  if (!Liczba(s, v)) return false;
  // A fraction is dropped towards zero, so 3.7 becomes 3. The limit leaves room in int32_t for the
  // edge marks and for -n - 10, and the negated comparison also rejects NaN.
  v = std::trunc(v);
  if (!(std::fabs(v) < 1.0e9)) return false;
  n = static_cast<int32_t>(v);
  return true;
}

}  // namespace

// Returns 0 for an unknown section or name as well as for a material that is not used, so the
// caller cannot tell these apart. The values are those of the last ObliczWszystkie run.
float SzerokoscMaterialuPP(int32_t nr, std::string_view nazwa) {
  if (nr < 0 || nr >= static_cast<int32_t>(SzerokosciMatPP.size())) return 0.0f;
  const auto& w = SzerokosciMatPP[static_cast<size_t>(nr)];
  for (size_t j = 0; j < NazwyMatPP.size() && j < w.size(); ++j)
    if (NazwyMatPP[j] == nazwa) return w[j];
  return 0.0f;
}

float PoleMaterialuPP(int32_t nr, std::string_view nazwa) {
  if (nr < 0 || nr >= static_cast<int32_t>(PolaMatPP.size())) return 0.0f;
  const auto& w = PolaMatPP[static_cast<size_t>(nr)];
  for (size_t j = 0; j < NazwyMatPP.size() && j < w.size(); ++j)
    if (NazwyMatPP[j] == nazwa) return w[j];
  return 0.0f;
}

// To be called after an edit: it withdraws the computed state that ObliczPrzekroje had set. With
// nr = -2 every section is marked for computing again, with a valid number just that one, and any
// other number changes only the project-wide flags.
void OznaczZmianePrzekrojow(std::string_view opis, int32_t nr) {
  ProjektZmieniony = 1;
  wlPP.PrzekrojeObliczone = 0;
  wlPP.OpisZmiany = txt::Cut(opis, 60);
  // A changed section keeps what its file will hold, whichever edit changed it.
  if (nr == -2) {
    for (DanePrzekroju& p : TabelaPP) {
      p.Obliczony = 0;
      p.OdcOsi = OdcOsiPliku(p.OdcOsi);
    }
  } else if (PoprawnyNr(nr)) {
    DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
    p.Obliczony = 0;
    PunktyJakWPliku(p.Teren);
    PunktyJakWPliku(p.PktPowierzchniowe);
    p.OdcOsi = OdcOsiPliku(p.OdcOsi);
  }
}

void TOblPP::RzednaTerenuNaOdc(int32_t nr, WynikRzednej& w, float odc) const {
  if (!PoprawnyNr(nr)) {
    // A bad number still fills the whole result, with the offset echoed back and elevation 0, so
    // nothing from an earlier query remains in w.
    w = WynikRzednej{false, odc, 0.0};
    return;
  }
  Rzedna(TabelaPP[static_cast<size_t>(nr)].Teren, w, odc, false);
}

void TOblPP::RzednaProjNaOdc(int32_t nr, WynikRzednej& w, float odc) const {
  if (!PoprawnyNr(nr)) {
    w = WynikRzednej{false, odc, 0.0};
    return;
  }
  Rzedna(TabelaPP[static_cast<size_t>(nr)].Proj, w, odc, true);
}

void TOblPP::TypNawierzchniTerenuNaOdc(int32_t nr, TTypNawierzchni& t, float odc) const {
  t = TTypNawierzchni{};
  if (PoprawnyNr(nr)) Typ(TabelaPP[static_cast<size_t>(nr)].Teren, t, odc);
}

void TOblPP::TypNawierzchniProjNaOdc(int32_t nr, TTypNawierzchni& t, float odc) const {
  t = TTypNawierzchni{};
  if (PoprawnyNr(nr)) Typ(TabelaPP[static_cast<size_t>(nr)].Proj, t, odc);
}

int32_t TOblPP::SegmentTerenuNaOdc(int32_t nr, float odc) const {
  return PoprawnyNr(nr) ? Segment(TabelaPP[static_cast<size_t>(nr)].Teren, odc) : -1;
}

int32_t TOblPP::SegmentProjNaOdc(int32_t nr, float odc) const {
  return PoprawnyNr(nr) ? Segment(TabelaPP[static_cast<size_t>(nr)].Proj, odc) : -1;
}

// Accepts three forms: "2.5%" gives 0.025, "1:50" gives 0.02 and "0.03" stays 0.03. Unreadable
// text and a zero divisor give 0, which looks the same as a level slope.
float TOblPP::SpadekZTekstu(std::string_view tekst) const {
  double a = 0.0, b = 0.0;
  const int p = txt::Pos("%", tekst);
  if (p > 0) {
    if (!Liczba(txt::Copy(tekst, 1, p - 1), a)) return 0.0f;
    return static_cast<float>(a * 0.01);
  }
  const int d = txt::Pos(":", tekst);
  if (d > 0) {
    if (!Liczba(txt::Copy(tekst, 1, d - 1), a)) return 0.0f;
    if (!Liczba(txt::Copy(tekst, d + 1, static_cast<int>(tekst.size())), b)) return 0.0f;
    if (b == 0.0) return 0.0f;
    const double v = a / b;
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
  }
  if (tekst.empty()) return 0.0f;
  // The bound keeps the value within float range before the cast, and NaN fails it too.
  if (!Liczba(tekst, a) || !(std::fabs(a) < 3.0e38)) return 0.0f;
  return static_cast<float>(a);
}

// Reads either a catalogue code with the letter first, such as "N3L", or a thickness with the
// letter after it, such as "0.25N". On false, t may already hold the letter, so its content should
// not be used.
bool TOblPP::TekstNaTypNawierzchni(std::string_view tekst, char strona,
                                   TTypNawierzchni& t) const {
  t = TTypNawierzchni{};
  static constexpr std::string_view kLitery = "HGNDBCSKOPE";
  if (!tekst.empty() && kLitery.find(tekst[0]) != std::string_view::npos) {
    const char litera = tekst[0];
    const int32_t idx = naw::ZnajdzNawierzchnieTekst(tekst);
    t.Litera = litera;
    std::string reszta(tekst.substr(1));
    bool wew = false, zew = false;
    // Marks stand after the number: take them from the text without its letter.
    std::string zLitera(1, ' ');
    zLitera += reszta;
    const int32_t znaczniki = UsunZnaczniki(zLitera, strona, wew, zew);
    reszta = zLitera.substr(1);
    int32_t n = 0;
    if (!Calkowita(reszta, n)) return false;
    if (idx >= 0) {
      // For side P, "N3L" found in the catalogue gives 3 + 10000 = 10003, and a catalogue H of 25
      // gives the value 0.25. If it is not found, Numer becomes -3 - 10 = -13 and the edge mark is
      // dropped; ObliczPrzekroje looks for such numbers.
      t.Numer = n + znaczniki;
      t.Wartosc = KatalogNawierzchni[static_cast<size_t>(idx)].H * 0.01f;
    } else {
      t.Wartosc = 0.0f;
      t.Numer = -n - 10;
    }
    return true;
  }
  bool ok = true;
  // The loop does not stop at a hit, so with several letters in the text the one latest in kLitery
  // decides both t and the result. Text without any of them leaves t at its defaults and returns
  // true.
  for (char litera : kLitery) {
    const int p = txt::Pos(std::string(1, litera), tekst);
    if (p <= 0) continue;
    double v = 0.0;
    t.Litera = litera;
    t.Numer = -1;
    if (Liczba(txt::Copy(tekst, 1, p - 1), v)) {
      t.Wartosc = static_cast<float>(v);
      ok = true;
    } else {
      t.Wartosc = 0.0f;
      ok = false;
    }
  }
  return ok;
}

// Differs from TekstNaTypNawierzchni in what it stores: Numer is the catalogue index instead of
// the written number, the edge marks go to separate fields, and a pavement missing from the
// catalogue gets the thickness 0.5 instead of 0.
bool TOblPP::TekstNaTypNawierzchniNormalna(std::string_view tekst, char strona,
                                           TypNawierzchniKrawedzie& t) const {
  t = TypNawierzchniKrawedzie{};
  static constexpr std::string_view kNaw = "HGNDBCSPE";
  static constexpr std::string_view kKraw = "KO";
  static constexpr std::string_view kWszystkie = "HGNDBCSPEKO";
  if (!tekst.empty() && kNaw.find(tekst[0]) != std::string_view::npos) {
    const int32_t idx = naw::ZnajdzNawierzchnieTekst(tekst);
    t.Litera = tekst[0];
    std::string zLitera(1, ' ');
    zLitera += tekst.substr(1);
    bool wew = false, zew = false;
    UsunZnaczniki(zLitera, strona, wew, zew);
    t.KrawedzWew = wew ? 1 : 0;
    t.KrawedzZew = zew ? 1 : 0;
    int32_t n = 0;
    if (!Calkowita(zLitera.substr(1), n)) return false;
    if (idx >= 0) {
      t.Numer = idx;
      t.Wartosc = KatalogNawierzchni[static_cast<size_t>(idx)].H * 0.01f;
    } else {
      t.Wartosc = 0.5f;
      t.Numer = -n - 10;
    }
    return true;
  }
  if (!tekst.empty() && kKraw.find(tekst[0]) != std::string_view::npos) {
    t.Litera = tekst[0];
    t.Numer = naw::ZnajdzKraweznikTekst(tekst);
    const bool minus = tekst.size() > 1 && tekst[1] == '-';
    // For kerbs Wartosc holds only a direction, mirrored between the halves: "K1" gives 1 on side
    // P and -1 on side L, and "K-1" gives the opposite.
    if (strona == 'P')
      t.Wartosc = minus ? -1.0f : 1.0f;
    else
      t.Wartosc = minus ? 1.0f : -1.0f;
    return true;
  }
  bool ok = true;
  for (char litera : kWszystkie) {
    const int p = txt::Pos(std::string(1, litera), tekst);
    if (p <= 0) continue;
    double v = 0.0;
    t.Litera = litera;
    t.Numer = -1;
    ok = Liczba(txt::Copy(tekst, 1, p - 1), v);
    t.Wartosc = ok ? static_cast<float>(v) : 0.0f;
  }
  return ok;
}

}  // namespace tarvo2
