/*
 * Keeps the surface-method points of a section and the editor's text grid in step. A take goes
 * from the grid through the checks to callbacks that change, delete or add single points in the
 * section's list; the grid is then refilled from that list, so it shows what the section holds.
 * Layer texts pass through SprawdzWarstwe on the way in and TypNawierzchniNaTekst on the way out,
 * and the two must agree on letters and suffixes. Whole-list operations such as the shift, the
 * copy and the conversion work on the section's list directly and refill the grid afterwards. The
 * list itself lives in TabelaPP, whose entries also carry the Obliczony flag that is cleared when
 * points change hands.
 */
#include "tarvo2/sections/pow_siatka.h"

#include <cctype>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::powpp {

namespace {

constexpr const char* kZmianaPunktu = "Zmieniono definicję terenu (met. powierzchniowa)!";
constexpr const char* kZmianaPrzekroju = "Zmieniono definicję przekroju";

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// Does no range check of its own: callers must pass PoprawnyNr first, and WstawPoprzedni must rule
// out section 0 before it asks for nr - 1.
ListaPktPrzekroju& Lista(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)].PktPowierzchniowe; }

bool Liczba(std::string_view tekst, double& v) {
  return txt::TryStrToFloat(Funkcje.PoprawSeparator(tekst), v);
}

// Parser handed to the list operations. The type is built in a local, so a text that fails either
// step leaves t as it was.
bool CzytajWarstwe(std::string_view tekst, TTypNawierzchni& t) {
  if (!SprawdzWarstwe(tekst).Ok) return false;
  TTypNawierzchni n;
  if (!OblPP.TekstNaTypNawierzchni(tekst, 'P', n)) return false;
  t = n;
  return true;
}

// Reads the point number from the header cell with its "*" marks removed, so a marked column still
// gives its number. False for an empty header, which is how a column without a point is told
// apart.
bool NumerKolumny(const plat::StringTable& s, int32_t k, int32_t& n) {
  const std::string t = Funkcje.UsunGwiazdki(s.Cells(k, 0));
  return !t.empty() && txt::TryStrToInt(t, n);
}

}  // namespace

plat::StringTable NowaSiatka() {
  return plat::StringTable(kKolumnySiatki, terenpp::kWierszeSiatki, 0, 1);
}

// Numer chooses the form: -1 is a plain value followed by its letter, -10 and below an unresolved
// reference, the rest a catalogue number with the edges coded in steps of 10000. A zero letter is
// written as a space, so no null character gets into the cell.
std::string TypNawierzchniNaTekst(const TTypNawierzchni& t) {
  const std::string litera(1, t.Litera == 0 ? ' ' : t.Litera);
  if (t.Numer == -1) return txt::FormatFloat("###0.00", t.Wartosc) + litera;
  // A reference whose pavement is missing from the catalogue keeps its typed number as -n - 10.
  if (t.Numer <= -10) return litera + std::to_string(-(t.Numer + 10));
  // Takes the edge code off to get the bare number, while the suffix is chosen below from the
  // untouched t.Numer. With letter H, 20012 loses 10000 twice and gives "H12p"; 30007 gives
  // "H7lp".
  int32_t n = t.Numer;
  while (n > 9999) n -= 10000;
  std::string s = litera + std::to_string(n);
  if (t.Numer >= 30000) {
    s += "lp";
  } else if (t.Numer >= 20000) {
    s += "p";
  } else if (t.Numer >= 10000) {
    s += "l";
  }
  return s;
}

// The first character decides the form: a code letter starts a catalogue reference, whose
// normalised text is returned; otherwise the text must be a number, optionally followed by a
// letter, and is returned unchanged. The letter search is case-sensitive, so "h12" is taken as a
// value and refused.
TWynikTerenu SprawdzWarstwe(std::string_view tekst) {
  if (tekst.empty()) return TWynikTerenu{false, "Brak definicji WARSTWY!"};
  // The template codes first; then G and E, the further letters of a surface type that the
  // project reader takes (Pelago's design of rubble, "0,00G"), so that every point the reader
  // gives shows in a text this check accepts. A text of the template codes reads as before.
  static constexpr std::string_view kLitery = "HNDBCSKOPGE";
  if (kLitery.find(tekst[0]) != std::string_view::npos) {
    const char litera = tekst[0];
    std::string reszta(tekst.substr(1));
    int32_t krawedzie = 0;
    // Removes at most one L and one P, in either case and either order, and adds up their codes.
    // "H12pl" leaves "12" with 10000 + 20000 = 30000 and comes back as "H12lp". The search starts
    // at index 1, so the character right after the code letter is never taken for an edge mark.
    for (const auto& [znak, ile] : {std::pair{'L', 10000}, std::pair{'P', 20000}}) {
      for (size_t i = 1; i < reszta.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(reszta[i])) == znak) {
          reszta.erase(i, 1);
          krawedzie += ile;
          break;
        }
      }
    }
    double v = 0.0;
    if (!Liczba(reszta, v)) return TWynikTerenu{false, "nawierzchni " + std::string(1, litera)};
    // A fraction in a catalogue number is dropped, not rounded: 12.7 becomes 12.
    std::string n = std::string(1, litera) + std::to_string(static_cast<int64_t>(std::trunc(v)));
    if (krawedzie == 10000) n += "l";
    if (krawedzie == 20000) n += "p";
    if (krawedzie == 30000) n += "lp";
    return TWynikTerenu{true, n};
  }
  std::string wartosc(tekst);
  // Cuts the text before the code letter, so that only the numeric part of a text like "0,35H" has
  // to parse. A number with no letter stays whole and is accepted too.
  for (char c : kLitery) {
    const size_t p = tekst.find(c);
    if (p != std::string_view::npos) {
      wartosc = std::string(tekst.substr(0, p));
      break;
    }
  }
  double v = 0.0;
  if (!Liczba(wartosc, v)) return TWynikTerenu{false, "Nieprawidłowa definicja WARSTWY!"};
  return TWynikTerenu{true, std::string(tekst)};
}

// The result is reset first, so nothing from an earlier call survives. A bad section number fails
// with an empty message, and the section is marked as changed only when the insertion succeeded.
void DodajPunktPowierzchniowa(int32_t nr, std::string_view warstwa, bool przedRownym,
                              TWynikTerenu& wynik, float rze, float odc) {
  wynik = TWynikTerenu{};
  if (!PoprawnyNr(nr)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  terenpp::WstawPunktListy(Lista(nr), warstwa, przedRownym, wynik, rze, odc, CzytajWarstwe);
  if (wynik.Ok) OznaczZmianePrzekrojow(kZmianaPunktu, nr);
}

void ZmienPunktPowierzchniowa(int32_t nr, int32_t a, std::string_view warstwa,
                              TWynikTerenu& wynik, float rze, float odc,
                              plat::StringTable* siatka) {
  wynik = TWynikTerenu{};
  if (!PoprawnyNr(nr)) {
    wynik = TWynikTerenu{false, ""};
    return;
  }
  terenpp::ZmienPunktListy(Lista(nr), a, warstwa, wynik, rze, odc, siatka, CzytajWarstwe);
  if (wynik.Ok) OznaczZmianePrzekrojow(kZmianaPunktu, nr);
}

void UsunPunktPowierzchniowa(int32_t nr, int32_t a) {
  if (!PoprawnyNr(nr)) return;
  if (terenpp::UsunPunktListy(Lista(nr), a)) OznaczZmianePrzekrojow(kZmianaPunktu, nr);
}

// Returns how many points were replaced. Here a replacement only clears Obliczony; unlike the
// other point operations it does not call OznaczZmianePrzekrojow.
int32_t ZamienTypNawierzchni(int32_t nr, const TTypNawierzchni& stary,
                             const TTypNawierzchni& nowy) {
  if (!PoprawnyNr(nr)) return 0;
  const int32_t n = terenpp::ZamienTypListy(Lista(nr), stary, nowy);
  if (n > 0) TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
  return n;
}

// An invalid section number fills the grid from an empty list instead of reading outside TabelaPP.
void PokazPowierzchniowa(int32_t nr, plat::StringTable& s) {
  terenpp::WypelnijKolumny(PoprawnyNr(nr) ? Lista(nr) : ListaPktPrzekroju{}, s,
                           TypNawierzchniNaTekst);
}

bool TabelaPusta(const plat::StringTable& s) {
  for (int32_t k = 0; k < 2; ++k) {
    for (int32_t r = 0; r <= 2; ++r) {
      if (!s.Cells(k, r).empty()) return false;
    }
  }
  return true;
}

TWynikTerenu SprawdzTabele(plat::StringTable& s) {
  return terenpp::SprawdzKomorki(
      s, [](std::string_view t) { return SprawdzWarstwe(t).Ok; }, false, "");
}

// The cell check comes first because comparing offsets makes sense only once the cells are valid.
// When it fails, the order check does not run and pokazWprowadz is left untouched.
TWynikTerenu SprawdzPowierzchniowa(plat::StringTable& s, bool* pokazWprowadz) {
  TWynikTerenu w = SprawdzTabele(s);
  if (!w.Ok) return w;
  return terenpp::SprawdzKolejnosc(s, pokazWprowadz);
}

// Does not check the cells itself, so callers run SprawdzTabele or SprawdzPowierzchniowa first.
// The point count is worked out before any callback runs, because the callbacks change the list
// one point at a time and a refusal halfway would leave it partly updated.
TWynikTerenu WprowadzPowierzchniowa(int32_t nr, plat::StringTable& s) {
  if (!PoprawnyNr(nr)) return TWynikTerenu{false, ""};
  if (terenpp::IloscPoWprowadzeniu(s, Lista(nr).Ilosc) > MaxPktPrzekroju) {
    return TWynikTerenu{false, "Maksymalna ilość punktów w przekroju!"};
  }
  // The callbacks go through the single-point operations above, so a point changed here is marked
  // as changed just as if it had been edited alone.
  terenpp::OperacjeKolumn op;
  op.Zmien = [nr, &s](int32_t a, const std::string& war, TWynikTerenu& w, float rze, float odc) {
    ZmienPunktPowierzchniowa(nr, a, war, w, rze, odc, &s);
  };
  op.Usun = [nr](int32_t a) { UsunPunktPowierzchniowa(nr, a); };
  op.Dodaj = [nr](const std::string& war, bool przed, TWynikTerenu& w, float rze, float odc) {
    DodajPunktPowierzchniowa(nr, war, przed, w, rze, odc);
  };
  const TWynikTerenu wynik = terenpp::WprowadzKolumny(s, op);
  // Refilled and cleared even when the take reports an error: some columns may already have been
  // applied, and the grid has to show the list as it now stands.
  PokazPowierzchniowa(nr, s);
  TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
  return wynik;
}

TWynikTerenu WstawKolumne(int32_t nr, plat::StringTable& s, int32_t k) {
  // The take must come before the insertion, since it refills the grid from the section. An
  // invalid grid skips the take and still gets its column, and the result of the take is not
  // reported.
  if (SprawdzPowierzchniowa(s).Ok) WprowadzPowierzchniowa(nr, s);
  return terenpp::WstawKolumne(s, k);
}

TWynikTerenu UsunKolumne(int32_t nr, plat::StringTable& s, int32_t k) {
  if (k < 0 || k >= s.ColCount()) return TWynikTerenu{false, ""};
  int32_t n = 0;
  // A column without a number stands for no stored point, so only the grid moves, with no check
  // and no question.
  if (!NumerKolumny(s, k, n)) {
    terenpp::UsunKolumneSiatki(s, k);
    return TWynikTerenu{};
  }
  if (!SprawdzPowierzchniowa(s).Ok) {
    return TWynikTerenu{false, "Aby usunąć punkt wpisy w tabeli muszą być prawidłowe"};
  }
  if (!plat::IsYes(plat::Questions().AskYesNo("Potwierdź usunięcie  odc.=" + s.Cells(k, 1) +
                                                  " rze.=" + s.Cells(k, 2),
                                              ""))) {
    return TWynikTerenu{false, ""};
  }
  // Headers count from 1 and the point operations from 0: the column headed "7" deletes index 6.
  UsunPunktPowierzchniowa(nr, n - 1);
  PokazPowierzchniowa(nr, s);
  return TWynikTerenu{};
}

TWynikTerenu WstawPoprzedni(int32_t nr, plat::StringTable& s) {
  if (!PoprawnyNr(nr)) return TWynikTerenu{false, ""};
  if (nr == 0) return TWynikTerenu{false, "Nie ma poprzedniego przekroju!"};
  if (Lista(nr - 1).Ilosc <= 0) {
    return TWynikTerenu{false,
                        "Definicja poprzedniego przekroju nie ma wprowadzonej definicji projektu!"};
  }
  // The question comes after the refusals, so the user is asked to give up the table only when
  // there is something to copy.
  if (!TabelaPusta(s) && !plat::IsYes(plat::Questions().AskYesNo(
                             "Aktualna zawartość tabeli zostanie usunięta. Kontynuować?", ""))) {
    return TWynikTerenu{false, ""};
  }
  Lista(nr).Pkt = Lista(nr - 1).Pkt;
  Lista(nr).Ilosc = Lista(nr - 1).Ilosc;
  PokazPowierzchniowa(nr, s);
  OznaczZmianePrzekrojow(kZmianaPrzekroju, nr);
  return TWynikTerenu{};
}

TWynikTerenu KonwersjaPolowek(int32_t nr, plat::StringTable& s) {
  if (!PoprawnyNr(nr)) return TWynikTerenu{false, ""};
  if (!TabelaPusta(s) && !plat::IsYes(plat::Questions().AskYesNo(
                             "Aktualna zawartość tabeli zostanie usunięta. Kontynuować?", ""))) {
    return TWynikTerenu{false, ""};
  }
  // Must run before the copy: the surface points are taken from Proj, and the computation by
  // halves brings it up to date for this section.
  OblPP.ObliczMetodaPolowkowa(nr);
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  p.PktPowierzchniowe.Pkt = p.Proj.Pkt;
  p.PktPowierzchniowe.Ilosc = p.Proj.Ilosc;
  PokazPowierzchniowa(nr, s);
  OznaczZmianePrzekrojow(kZmianaPrzekroju, nr);
  return TWynikTerenu{};
}

namespace {

// Adds one value to the offsets (odcinki true) or elevations of the section's stored points, not
// to the grid cells. A cancelled question returns success with nothing changed; a text that is not
// a number returns blad. Equal shifts keep the points in offset order, so no new order check is
// needed.
TWynikTerenu ZmianaCalosci(int32_t nr, plat::StringTable& s, const terenpp::PytanieTekstu& pytaj,
                           const std::string& pytanie, const std::string& blad, bool odcinki) {
  if (!PoprawnyNr(nr)) return TWynikTerenu{false, ""};
  TWynikTerenu w = SprawdzPowierzchniowa(s);
  if (!w.Ok) return w;
  std::string tekst;
  if (pytaj && pytaj(pytanie, tekst)) {
    double v = 0.0;
    if (!Liczba(tekst, v)) {
      w = TWynikTerenu{false, blad};
    } else {
      if (static_cast<float>(v) != 0.0f) {
        ListaPktPrzekroju& l = Lista(nr);
        // Points are stored from index 1, so the loop runs 1..Ilosc. With v = -0.5 an offset of
        // 3.0 becomes 2.5.
        for (int32_t k = 1; k <= l.Ilosc; ++k) {
          PktPrzekroju& p = l.Pkt[static_cast<size_t>(k)];
          (odcinki ? p.Odc : p.Rze) = static_cast<float>((odcinki ? p.Odc : p.Rze) + v);
        }
      }
      OznaczZmianePrzekrojow(kZmianaPrzekroju, nr);
    }
  }
  PokazPowierzchniowa(nr, s);
  return w;
}

}  // namespace

TWynikTerenu PrzesunOdciete(int32_t nr, plat::StringTable& s,
                            const terenpp::PytanieTekstu& pytaj) {
  return ZmianaCalosci(nr, s, pytaj, "Podaj wartość przesunięcia odciętych terenu projektowanego.",
                       "Nieprawidłowa (lub brak) wartości przesunięcia odciętych.", true);
}

TWynikTerenu ZmienRzedne(int32_t nr, plat::StringTable& s, const terenpp::PytanieTekstu& pytaj) {
  return ZmianaCalosci(nr, s, pytaj, "Podaj dh[m] rzędnych projektowanych.",
                       "Nieprawidłowa (lub brak) różnicy rzędnych", false);
}

std::vector<std::string> WpisyWarstw(const plat::StringTable& s) {
  return terenpp::WpisyWarstw(s);
}

TWynikTerenu ZmienWpisy(int32_t nr, plat::StringTable& s, std::string_view aktualny,
                        std::string_view nowy) {
  TWynikTerenu w = SprawdzPowierzchniowa(s);
  if (!w.Ok) return w;
  // An empty search text is refused, and blank layer cells are skipped below, so the replacement
  // never fills columns that have no layer.
  if (aktualny.empty()) return TWynikTerenu{false, "Pole z aktualną daną nie może być puste."};
  const std::string a = txt::UpperCase(aktualny), n = txt::UpperCase(nowy);
  for (int32_t k = 0; k < s.ColCount(); ++k) {
    if (txt::UpperCase(s.Cells(k, 3)) != a || s.Cells(k, 3).empty()) continue;
    s.SetCells(k, 3, n);
    // Marks the column as edited before the take that follows.
    terenpp::OznaczKolumne(s, k);
  }
  return WprowadzPowierzchniowa(nr, s);
}

TWynikTerenu SprawdzWpisy(plat::StringTable& s) {
  const TWynikTerenu w = SprawdzPowierzchniowa(s);
  if (!w.Ok) return w;
  return TWynikTerenu{true, "Dane proj. powierzchniowa prawidłowe."};
}

// Only the cells are checked here, not the offset order, and the detailed message is replaced by a
// general one.
TWynikTerenu Przerys(int32_t nr, plat::StringTable& s) {
  if (!SprawdzTabele(s).Ok) return TWynikTerenu{false, "Błędne dane o terenie projektowanym!"};
  return WprowadzPowierzchniowa(nr, s);
}

}  // namespace tarvo2::powpp
