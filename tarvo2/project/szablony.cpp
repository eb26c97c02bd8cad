/*
 * Keeps the list of description templates in one shared table, Szablony, and moves it between a
 * semicolon-separated text file, an editable grid and a filtered pick list. Reading replaces the
 * table and remembers its path, which the write at exit relies on. Grid edits reach the table only
 * through SiatkaNaSzablony, so that must run before a save. The pick list holds copies, so it
 * shows new use counts only after the next FiltrujSzablony. Two small converters for the autosave
 * interval stand apart from this.
 */
#include "tarvo2/project/szablony.h"

#include <cmath>

#include "common/files/pliki_tekstowe.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace tarvo2::projekt {

std::vector<TSzablonOpisu> Szablony;
std::vector<TSzablonOpisu> SzablonyFiltr;
std::string PlikWczytanychSzablonow;

namespace {

// The first character of a UTF-8 text (a blank for an empty one).
std::string PierwszyZnak(std::string_view s) {
  if (s.empty()) return " ";
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter is kept whole
  // rather than cut in half.
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return std::string(s.substr(0, n));
}

bool Pusty(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void FiltrujSzablony(std::string_view t) {
  SzablonyFiltr.clear();
  for (const auto& s : Szablony)
    if (s.Typ == t || s.Typ == " ") SzablonyFiltr.push_back(s);
  // passes swapping neighbours until none is swapped: equal counts keep their order
  bool zamiana = true;
  // The strict comparison also makes the loop end: swapping equal counts would go on forever.
  // Counts 1, 3, 3 become 3, 3, 1.
  while (zamiana) {
    zamiana = false;
    for (size_t i = 0; i + 1 < SzablonyFiltr.size(); ++i)
      if (SzablonyFiltr[i].Wsk < SzablonyFiltr[i + 1].Wsk) {
        std::swap(SzablonyFiltr[i], SzablonyFiltr[i + 1]);
        zamiana = true;
      }
  }
}

void UzytoSzablonu(std::string_view tekst) {
  for (auto& s : Szablony)
    if (s.Tekst == tekst) ++s.Wsk;
}

std::vector<TSzablonOpisu> CzytajLinieSzablonow(const std::vector<std::string>& linie) {
  std::vector<TSzablonOpisu> w;
  for (const auto& l : linie) {
    const size_t p = l.find(';');
    if (p == std::string::npos) continue;
    int32_t n = 0;
    if (!txt::TryStrToInt(std::string_view(l).substr(0, p), n)) continue;
    const std::string_view reszta = std::string_view(l).substr(p + 1);
    TSzablonOpisu s;
    s.Wsk = n;
    // "5;K;Opis" gives count 5, type "K" and text "Opis". With no second semicolon, "5;Opis" keeps
    // the whole rest as text and takes "O" as type. Later semicolons stay in the text.
    const size_t k = reszta.find(';');
    std::string_view tekst;
    if (k == std::string_view::npos) {
      tekst = reszta;
      s.Typ = PierwszyZnak(reszta);
    } else {
      tekst = reszta.substr(k + 1);
      s.Typ = k == 0 ? " " : PierwszyZnak(reszta);
    }
    if (tekst.empty()) continue;
    s.Tekst = txt::Cut(tekst, kMaxTekstSzablonu);
    w.push_back(std::move(s));
  }
  return w;
}

std::vector<std::string> LinieSzablonow(const std::vector<TSzablonOpisu>& s) {
  std::vector<std::string> l;
  l.reserve(s.size());
  for (const auto& t : s)
    l.push_back(std::to_string(t.Wsk) + ";" + (t.Typ.empty() ? " " : t.Typ) + ";" + t.Tekst);
  return l;
}

std::string WczytajSzablony(const std::string& plik) {
  std::vector<std::string> linie;
  // Lines go into a local list first, so a failed read leaves both the table and its remembered
  // path as they were.
  if (!files::PlikIstnieje(plik) || !files::CzytajLinie(plik, linie))
    return txt::Length(plik) > 3 ? "Plik : " + plik + "   nie istnieje." : std::string();
  Szablony = CzytajLinieSzablonow(linie);
  PlikWczytanychSzablonow = plik;
  return "Wczytano plik szablonów: " + plik;
}

bool ZapiszSzablony(const std::string& plik, std::string& komunikat) {
  // Chosen before writing, because the write itself creates the file and the two cases could no
  // longer be told apart.
  komunikat = files::PlikIstnieje(plik) ? "Zapisano szablony do pliku :" + plik
                                        : "Utworzono nowy pusty plik szablonów :" + plik;
  if (!files::ZapiszLinie(plik, LinieSzablonow(Szablony))) {
    komunikat = "Wystąpił problem z zapisem do pliku :" + plik + " sprawdź poprawność nazwy.";
    return false;
  }
  return true;
}

bool ZapiszSzablonyPrzyWyjsciu(std::string& komunikat) {
  komunikat.clear();
  if (Szablony.size() < 2 || PlikWczytanychSzablonow.empty()) return true;
  return ZapiszSzablony(PlikWczytanychSzablonow, komunikat);
}

void TytulySiatkiSzablonow(plat::StringTable& g) {
  g.SetColCount(4);
  g.SetCells(0, 0, "Lp.");
  g.SetCells(1, 0, " Typ");
  g.SetCells(2, 0, " Tekst");
  g.SetCells(3, 0, " Wsk.");
}

void SzablonyNaSiatke(plat::StringTable& g) {
  TytulySiatkiSzablonow(g);
  const int32_t n = static_cast<int32_t>(Szablony.size());
  // 90 templates give 101 rows: the title, the templates and ten spare ones for new entries.
  g.SetRowCount(n >= 90 ? n + 11 : kWierszeSiatkiSzablonow);
  g.ClearData();
  for (int32_t r = 1; r < g.RowCount(); ++r) g.SetCells(0, r, "");
  for (int32_t i = 0; i < n; ++i) {
    const auto& s = Szablony[static_cast<size_t>(i)];
    g.SetCells(0, i + 1, std::to_string(i + 1));
    // A blank type shows as an empty cell; SiatkaNaSzablony turns an empty cell back into a blank.
    g.SetCells(1, i + 1, s.Typ == " " ? std::string() : s.Typ);
    g.SetCells(2, i + 1, s.Tekst);
    g.SetCells(3, i + 1, std::to_string(s.Wsk));
  }
}

void SiatkaNaSzablony(plat::StringTable& g) {
  Szablony.clear();
  for (int32_t r = 1; r < g.RowCount(); ++r) {
    const std::string tekst = g.Cells(2, r);
    if (Pusty(tekst)) continue;
    std::string typ;
    for (char c : g.Cells(1, r))
      if (c != ' ') typ.push_back(c);
    typ = txt::UpperCase(typ);
    g.SetCells(1, r, typ);
    TSzablonOpisu s;
    // Only the first character is stored, though the cell keeps them all: "k l" leaves "KL" in the
    // grid and "K" in the template.
    s.Typ = PierwszyZnak(typ);
    s.Tekst = txt::Cut(tekst, kMaxTekstSzablonu);
    s.Wsk = txt::StrToIntDef(g.Cells(3, r), 0);
    Szablony.push_back(std::move(s));
  }
}

bool WstawWierszSzablonu(plat::StringTable& g, int32_t r) {
  if (r < 1 || r >= g.RowCount()) return false;
  const int32_t ost = g.RowCount() - 1;
  bool uzyty = false;
  for (int32_t c = 1; c < g.ColCount(); ++c) uzyty = uzyty || !g.Cells(c, ost).empty();
  if (uzyty) g.SetRowCount(g.RowCount() + 1);
  // Runs from the bottom up so each row is copied before it is overwritten. Column 0 is left out,
  // so row numbers do not move.
  for (int32_t k = g.RowCount() - 1; k > r; --k)
    for (int32_t c = 1; c < g.ColCount(); ++c) g.SetCells(c, k, g.Cells(c, k - 1));
  for (int32_t c = 1; c < g.ColCount(); ++c) g.SetCells(c, r, "");
  return true;
}

bool UsunWierszSzablonu(plat::StringTable& g, int32_t r) {
  if (r < 1 || r >= g.RowCount()) return false;
  for (int32_t k = r; k + 1 < g.RowCount(); ++k)
    for (int32_t c = 1; c < g.ColCount(); ++c) g.SetCells(c, k, g.Cells(c, k + 1));
  for (int32_t c = 1; c < g.ColCount(); ++c) g.SetCells(c, g.RowCount() - 1, "");
  return true;
}

double TekstNaInterwal(std::string_view tekst) {
  int32_t n = 0;
  if (!txt::TryStrToInt(tekst, n)) n = 10;
  if (n < 1) n = 1;
  double t = 0.0;
  // hours past 23 do not make a time of day: the longest interval is then 23:59
  if (!txt::TryEncodeTime(n / 60, n % 60, 0, 0, t)) txt::TryEncodeTime(23, 59, 0, 0, t);
  return t;
}

int32_t InterwalNaMinuty(double dtime) {
  // Rounds because most minute fractions of a day are inexact in binary, and truncation could lose
  // a minute.
  return static_cast<int32_t>(std::lround(dtime * 1440.0));
}

}  // namespace tarvo2::projekt
