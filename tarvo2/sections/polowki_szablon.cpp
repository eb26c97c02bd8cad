#include "tarvo2/sections/polowki_szablon.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::polowki {

namespace {

bool Liczba(std::string_view s, double& v) {
  v = 0.0;
  return txt::TryStrToFloat(Funkcje.PoprawSeparator(s), v);
}

bool Calkowita(std::string_view s) {
  int32_t v = 0;
  return txt::TryStrToInt(s, v);
}

std::string Stala(double v, int32_t d) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, d);
}

std::string Pozycja(std::string_view prefiks, int32_t p) {
  return std::string(prefiks) + txt::IntToStr(p) + ")!";
}

bool Zawiera(std::string_view s, std::string_view co) { return txt::Pos(co, s) > 0; }

constexpr std::string_view kLiteryWarstw = "HNDBCSKOP";

std::string NazwaRodzaju(char c) {
  switch (c) {
    case 'H': return "HUMUSU";
    case 'N': return "NAWIERZCHNI";
    case 'D': return "NAWIERZCHNI(DOBUDOWA)";
    case 'B': return "NAWIERZCHNI BETON (kostka)";
    case 'C': return "NAWIERZCHNI CHODNIK";
    case 'S': return "NAWIERZCHNI(SCIEK)";
    case 'K': return "KRAWĘŻNIK";
    case 'O': return "OBRZEŻE";
    default: return "POBOCZE";
  }
}

// The first occurrence of c at 1-based position 2 or later is removed; true when one was.
bool UsunOdDrugiego(std::string& s, char c) {
  const size_t i = s.find(c, 1);
  if (i == std::string::npos) return false;
  s.erase(i, 1);
  return true;
}

}  // namespace

plat::StringTable NowaSiatkaPolowki() { return plat::StringTable(kKolumnSiatki, 3, 0, 0); }

WynikSprawdzeniaPolowki NormalizujWarstwe(std::string_view warstwa) {
  const int32_t d = wlNiw.Dokladnosc;
  WynikSprawdzeniaPolowki w;
  const std::string t(warstwa);
  if (!t.empty() && kLiteryWarstw.find(t[0]) != std::string_view::npos) {
    std::string reszta = t.substr(1);
    const bool l = UsunOdDrugiego(reszta, 'L');
    const bool p = UsunOdDrugiego(reszta, 'P');
    double v = 0.0;
    if (!Liczba(reszta, v)) {
      w.Ok = 0;
      w.Komunikat = std::string("nawierzchni ") + t[0];
      return w;
    }
    w.Komunikat = std::string(1, t[0]) + txt::IntToStr(txt::Trunc(v));
    if (l) w.Komunikat += "l";
    if (p) w.Komunikat += "p";
    return w;
  }
  int32_t znalezione = 0;
  for (char c : kLiteryWarstw) {
    if (t.find(c) == std::string::npos) continue;
    ++znalezione;
    double v = 0.0;
    if (Liczba(std::string_view(t).substr(0, t.size() - 1), v)) {
      w.Komunikat = Stala(v, d) + c;
    } else {
      w.Ok = 0;
      w.Komunikat = NazwaRodzaju(c);
    }
    if (znalezione > 1) w.Ok = 0;
  }
  if (znalezione > 0) return w;
  double v = 0.0;
  if (!Liczba(t, v)) {
    w.Ok = 0;
    w.Komunikat = "WARSTWY";
    return w;
  }
  if (v == 0.0) {
    w.Komunikat = Stala(0.0, d);
  } else if (v > 0.0) {
    w.Komunikat = t + "N";
  } else {
    w.Komunikat.clear();
  }
  return w;
}

WynikSprawdzeniaPolowki SprawdzPolowke(plat::StringTable& pol) {
  return SprawdzPolowke(pol, wlNiw.Dokladnosc);
}

WynikSprawdzeniaPolowki SprawdzPolowke(plat::StringTable& pol, int32_t dokladnosc) {
  const int32_t d = dokladnosc;
  // Pass 1: normal form of every column.
  for (int32_t c = 0; c < kKolumnSiatki; ++c) {
    for (int32_t r = 0; r < 3; ++r) {
      pol.SetCells(c, r,
                   txt::UpperCase(Funkcje.PoprawSeparator(Funkcje.UsunSpacje(pol.Cells(c, r)))));
    }
    const std::string dl = pol.Cells(c, kWierszDlugosc);
    if (Zawiera(dl, "ODLTG")) {
      pol.SetCells(c, kWierszDlugosc, "odlTG");
    } else if (Zawiera(dl, "T")) {
      pol.SetCells(c, kWierszDlugosc, "T");
    } else if (Zawiera(dl, "R")) {
      pol.SetCells(c, kWierszDlugosc, "R");
    }
    if (Zawiera(pol.Cells(c, kWierszSpadek), "SPTG")) pol.SetCells(c, kWierszSpadek, "spTG");
  }
  int32_t n = 0;
  while (n < kKolumnSiatki && !pol.Cells(n, kWierszDlugosc).empty()) ++n;

  WynikSprawdzeniaPolowki w;
  auto blad = [&](std::string komunikat) {
    w.Ok = 0;
    w.Komunikat = std::move(komunikat);
  };
  auto kursor = [&](int32_t c, int32_t r) {
    pol.SetCol(c);
    pol.SetRow(r);
  };
  // Pass 2.
  for (int32_t c = 0; c < n; ++c) {
    const int32_t p = c + 1;
    std::string dl = pol.Cells(c, kWierszDlugosc);
    if (dl[0] == 'N') {
      if (!Calkowita(dl.substr(1)))
        blad(Pozycja("Wymagany numer niwelety dodatkowej XYRO po \"N\" (pozycja ", p));
    } else if (dl[0] == 'D') {
      if (!Calkowita(dl.substr(1)))
        blad(Pozycja("Wymagany numer niwelety dodatkowej XY po \"D\" (pozycja ", p));
    } else if (dl == "T") {
      if (c + 1 < kKolumnSiatki && !pol.Cells(c + 1, kWierszDlugosc).empty())
        blad("Definiowanie skarpy do terenu dopuszczone jest wyłącznie na końcu połówki!");
    } else if (dl == "R" || dl == "odlTG") {
    } else {
      double v = 0.0;
      if (!Liczba(dl, v)) {
        blad(Pozycja("Nieprawidłowa DŁUGOŚĆ elementu przekroju (pozycja ", p));
        kursor(c, kWierszDlugosc);
      } else if (w.Ok) {
        if (v < 0.0) {
          blad(Pozycja("Długość elementu przekroju musi być DODATNIA (pozycja ", p));
          kursor(c, kWierszDlugosc);
        } else {
          dl = Stala(v, d);
          pol.SetCells(c, kWierszDlugosc, dl);
        }
      }
    }

    const std::string sp = pol.Cells(c, kWierszSpadek);
    double v = 0.0, v2 = 0.0;
    if (sp == "spTG") {
    } else if (const int i = txt::Pos("%", sp); i > 0) {
      if (!Liczba(txt::Copy(sp, 1, i - 1), v)) {
        blad(Pozycja("Nieprawidłowy spadek (pozycja ", p));
        kursor(c, kWierszSpadek);
      }
    } else if (const int k = txt::Pos(":", sp); k > 0) {
      if (!Liczba(txt::Copy(sp, 1, k - 1), v) ||
          !Liczba(txt::Copy(sp, k + 1, static_cast<int>(sp.size())), v2)) {
        blad(Pozycja("Nieprawidłowy SPADEK (pozycja ", p));
        kursor(c, kWierszSpadek);
      }
    } else if (Zawiera(sp, "K")) {
      if (!Liczba(std::string_view(sp).substr(0, sp.size() - 1), v)) {
        blad(Pozycja("Nieprawidłowy SPADEK (pozycja ", p));
      }
      // Only a numeric distance of 0 empties the layer; other distances are left alone.
      double odl = 0.0;
      if (Liczba(dl, odl) && odl == 0.0) pol.SetCells(c, kWierszWarstwa, Stala(0.0, d));
    } else if (Zawiera(sp, "R")) {
      pol.SetCells(c, kWierszSpadek, "R");
      if (!Liczba(dl, v))
        blad(Pozycja("Odcinek lub spadek musi być zdefiniowana liczbą (pozycja ", p));
    } else if (Zawiera(sp, "D")) {
      if (!Calkowita(sp.substr(1)))
        blad(Pozycja("Wymagany numer niwelety dodatkowej XY po \"D\" (pozycja ", p));
    } else if (Zawiera(sp, "N")) {
      if (!Calkowita(sp.substr(1)))
        blad(Pozycja("Wymagany numer niwelety dodatkowej XYRO po \"N\" (pozycja ", p));
    } else if (Zawiera(sp, "T")) {
      if (!Liczba(dl, v))
        blad(Pozycja("Wymagany odległosć w postaci liczbowej dla obliczenia rzędnej(pozycja ",
                     p));
    } else {
      if (!Liczba(sp, v)) {
        blad(Pozycja("Nieprawidłowy SPADEK  (pozycja ", p));
      } else {
        pol.SetCells(c, kWierszSpadek, Stala(v, d));
      }
    }

    const WynikSprawdzeniaPolowki ww = NormalizujWarstwe(pol.Cells(c, kWierszWarstwa));
    if (ww.Ok) {
      pol.SetCells(c, kWierszWarstwa, ww.Komunikat);
    } else {
      blad("Nieprawidłowa definicja " + ww.Komunikat + " (pozycja " + txt::IntToStr(p) + ")!");
    }
  }
  if (!w.Ok) return w;
  // A cell is what a section holds: no more than its characters (a number's normal form too).
  for (int32_t c = 0; c < n; ++c)
    for (int32_t r = 0; r < 3; ++r)
      if (txt::Length(pol.Cells(c, r)) > static_cast<size_t>(MaxDlugoscKomorki)) {
        blad(Pozycja("Wpis dłuższy niż " + std::to_string(MaxDlugoscKomorki) + " znaków (pozycja ", c + 1));
        kursor(c, r);
        return w;
      }
  // Pass 3: slopes of the terrain and ditch rows.
  for (int32_t c = 0; c < n; ++c) {
    const int32_t p = c + 1;
    const std::string dl = pol.Cells(c, kWierszDlugosc);
    const float s = OblPP.SpadekZTekstu(pol.Cells(c, kWierszSpadek));
    if (dl == "T" && !(s >= 0.0f)) {
      blad(Pozycja("SPADEK w przypadku definiowania terenu musi być wartością dodatnią  lub "
                   "równą 0(pozycja ",
                   p));
    } else if (dl == "R" && !(s > 0.0f)) {
      blad(Pozycja("SPADEK w przypadku definiowania rowu musi być wartością dodatnią (pozycja ",
                   p));
    }
  }
  return w;
}

void WyczyscPolowke(plat::StringTable& pol, std::string& nazwa) {
  for (int32_t c = 0; c < kKolumnSiatki; ++c)
    for (int32_t r = 0; r < 3; ++r) pol.SetCells(c, r, "");
  nazwa.clear();
}

bool NowaPolowka(plat::StringTable& pol, std::string& nazwa) {
  if (!pol.Cells(0, kWierszDlugosc).empty() && !pol.Cells(1, kWierszDlugosc).empty()) {
    if (!plat::IsYes(plat::Questions().AskYesNo("Czy usunąć istniejące wpisy?", ""))) {
      return false;
    }
  }
  WyczyscPolowke(pol, nazwa);
  return true;
}

void WstawKolumne(plat::StringTable& pol) {
  const int32_t k = pol.Col();
  if (k < 0 || k >= kKolumnSiatki) return;
  for (int32_t c = kKolumnSiatki - 1; c > k; --c)
    for (int32_t r = 0; r < 3; ++r) pol.SetCells(c, r, pol.Cells(c - 1, r));
  for (int32_t r = 0; r < 3; ++r) pol.SetCells(k, r, "");
}

bool UsunKolumne(plat::StringTable& pol) {
  const int32_t k = pol.Col();
  if (k < 0 || k >= kKolumnSiatki) return false;
  const std::string dl = pol.Cells(k, 0), sp = pol.Cells(k, 1), wa = pol.Cells(k, 2);
  if (!(dl.empty() && sp.empty() && wa.empty())) {
    const std::string pytanie = "Potwierdź usunięcie odcinka długość=" + dl + " spad.=" + sp +
                                " warstwa " + wa + "?";
    if (!plat::IsYes(plat::Questions().AskYesNo(pytanie, ""))) return false;
  }
  for (int32_t c = k; c + 1 < kKolumnSiatki; ++c)
    for (int32_t r = 0; r < 3; ++r) pol.SetCells(c, r, pol.Cells(c + 1, r));
  for (int32_t r = 0; r < 3; ++r) pol.SetCells(kKolumnSiatki - 1, r, "");
  return true;
}

bool ZmienTeksty(plat::StringTable& pol, std::string& z, std::string& na, bool dlugosc,
                 bool spadek, bool warstwa) {
  z = Funkcje.PoprawSeparator(txt::UpperCase(z));
  na = Funkcje.PoprawSeparator(txt::UpperCase(na));
  if (z.empty() || na.empty()) {
    plat::Questions().ShowMessage("Pola edycyjne zmiany nie mogą być puste.");
    return false;
  }
  const bool wiersze[3] = {dlugosc, spadek, warstwa};
  for (int32_t c = 0; c < kKolumnSiatki; ++c)
    for (int32_t r = 0; r < 3; ++r)
      if (wiersze[r] && pol.Cells(c, r) == z) pol.SetCells(c, r, na);
  return true;
}

std::vector<WierszPolowki> WierszeSiatki(const plat::StringTable& pol) {
  std::vector<WierszPolowki> w;
  for (int32_t c = 0; c < kKolumnSiatki && !pol.Cells(c, 0).empty(); ++c)
    w.push_back(WierszPolowki{pol.Cells(c, 0), pol.Cells(c, 1), pol.Cells(c, 2)});
  return w;
}

void UstawWierszeSiatki(plat::StringTable& pol, const std::vector<WierszPolowki>& wiersze) {
  std::string nic;
  WyczyscPolowke(pol, nic);
  for (size_t i = 0; i < wiersze.size() && i < static_cast<size_t>(kKolumnSiatki); ++i) {
    const auto c = static_cast<int32_t>(i);
    pol.SetCells(c, 0, wiersze[i].Dlugosc);
    pol.SetCells(c, 1, wiersze[i].Spadek);
    pol.SetCells(c, 2, wiersze[i].Warstwa);
  }
}

std::vector<std::string> PosortujNazwy(std::vector<std::string> nazwy) {
  std::stable_sort(nazwy.begin(), nazwy.end(), [](const std::string& a, const std::string& b) {
    return txt::UpperCase(a) < txt::UpperCase(b);
  });
  return nazwy;
}

int32_t IndeksNazwy(const std::vector<std::string>& lista, std::string_view nazwa) {
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i] == nazwa) return static_cast<int32_t>(i);
  return -1;
}

namespace {

// Whether the template editor stores this slope as it stands in a row of that length: its check
// of the row passes and leaves the slope as it is (either decimal separator).
bool SpadekZEdytora(std::string_view dlugosc, std::string_view spadek) {
  if (spadek.empty()) return false;
  plat::StringTable g = NowaSiatkaPolowki();
  g.SetCells(0, kWierszDlugosc, dlugosc);
  g.SetCells(0, kWierszSpadek, spadek);
  g.SetCells(0, kWierszWarstwa, "0");
  return SprawdzPolowke(g, 2).Ok && g.Cells(0, kWierszSpadek) == Funkcje.PoprawSeparator(spadek);
}

// A code of an elevation written whole, as Pelago's export writes one in a row of any length ("T",
// "R", "D2", "N1", "0,15K"): the computation takes it in a row of a typed length and reads it as
// level in the others.
bool KodWysokosci(std::string_view s, MetodaPolowki m) {
  if (s == "T" || s == "R") return true;
  const RodzajSpadku r = RodzajKomorkiSpadku(s, RodzajDlugosci::Liczba, m);
  return (r == RodzajSpadku::ProfilD || r == RodzajSpadku::ProfilN || r == RodzajSpadku::Stopien) &&
         BladSpadku(s, RodzajDlugosci::Liczba, m).empty();
}

}  // namespace

std::string BladKomorki(std::string_view tekst, int32_t w, MetodaPolowki m, std::string_view dlugosc) {
  if (txt::Length(tekst) > static_cast<size_t>(MaxDlugoscKomorki))
    return "dłuższa niż " + std::to_string(MaxDlugoscKomorki) + " znaków";
  // a plain number (the most cells of a file) is right in every row when it reads within the
  // limit; anything else goes through the whole check below
  if (!tekst.empty() && tekst.find_first_not_of("0123456789-+.,") == std::string_view::npos) {
    double v = 0.0;
    if (Liczba(tekst, v) && std::fabs(v) <= files::MaksWartosc) return {};
  }
  // as the editor takes a cell: upper case, no blanks, either separator
  const std::string t = txt::UpperCase(Funkcje.PoprawSeparator(Funkcje.UsunSpacje(tekst)));
  auto liczba = [](std::string_view s) {
    double v = 0.0;
    return Liczba(s, v) && std::fabs(v) <= files::MaksWartosc;
  };
  // a length as the method's computation takes it, as typed (an empty one ends the rows)
  if (w == kWierszDlugosc) return tekst.empty() ? std::string() : BladDlugosci(tekst, m);
  if (w == kWierszSpadek) {
    // a slope as the method's computation takes it in a row of that length, as typed; and what
    // Pelago's export and the template editor write opens again, also where the computation reads
    // it as level ("R" or "0,15K" in a terrain row, "1:0")
    const std::string b = BladSpadku(tekst, RodzajKomorkiDlugosci(dlugosc, m), m);
    return b.empty() || KodWysokosci(tekst, m) || SpadekZEdytora(dlugosc, tekst) ? std::string() : b;
  }
  // the layer: a letter of the surfaces and kerbs the normal method knows, then its number (the
  // side marks L and P beside it), or a thickness followed by one such letter, or a thickness
  if (t.empty()) return {};
  constexpr std::string_view kLitery = "HGNDBCSPEKO";
  const std::string warstwa = "nieprawidłowa definicja warstwy";
  if (kLitery.find(t[0]) != std::string_view::npos) {
    std::string reszta = t.substr(1);
    UsunOdDrugiego(reszta, 'L');
    UsunOdDrugiego(reszta, 'P');
    return liczba(reszta) ? std::string() : warstwa;
  }
  if (t.find_first_of(kLitery) != std::string::npos)
    return t.find_first_of(kLitery) == t.size() - 1 && liczba(t.substr(0, t.size() - 1)) ? std::string() : warstwa;
  if (liczba(t)) return {};
  // Pelago writes a surface it holds as "." as the number followed by "." ("0,00."): no surface
  // letter, which the computation takes for no layer
  if (t.size() > 1 && std::isalnum(static_cast<unsigned char>(t.back())) == 0 && liczba(t.substr(0, t.size() - 1)))
    return {};
  return warstwa;
}

std::string KomorkaZPliku(std::string_view tekst, int32_t w, MetodaPolowki m, std::string_view dlugosc,
                          std::string& komorka) {
  komorka = txt::Cut(tekst, static_cast<size_t>(MaxDlugoscKomorki));
  if (komorka.size() == tekst.size()) return BladKomorki(tekst, w, m, dlugosc);
  // a longer cell is cut as a section holds it when the cut reads as the whole text does
  auto postac = [](std::string_view s) {
    const std::string t = txt::UpperCase(Funkcje.PoprawSeparator(Funkcje.UsunSpacje(s)));
    double v = 0.0;
    return Liczba(t, v) ? "=" + txt::FloatToStrF(v, txt::FloatFormat::General, 17, 0) : t;
  };
  if (postac(tekst) != postac(komorka))
    return "dłuższa niż " + std::to_string(MaxDlugoscKomorki) + " znaków, a jej pierwsze " +
           std::to_string(MaxDlugoscKomorki) + " znaczą co innego";
  return BladKomorki(komorka, w, m, dlugosc);
}

}  // namespace tarvo2::polowki
