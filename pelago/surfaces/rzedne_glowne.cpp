/*
 * Turns the text of an elevation field into a number or a reference to an entry of the global
 * RzedneGlowne list, and back, and copies that list to and from a table. TekstNaRzedna gets the
 * index from NumerRzednej, which gets the number's text from WyciagnijNumer. Indices start at 0 in
 * the code but at 1 in texts and table rows, and -1 stands for no reference.
 */
#include "pelago/surfaces/rzedne_glowne.h"

#include <algorithm>
#include <cctype>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

std::string BezSpacji(const std::string& s) {
  std::string w;
  for (char c : s) {
    if (c != ' ') w += c;
  }
  return w;
}

std::string Wielkie(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// At most 255 characters without splitting a UTF-8 character.
std::string Utnij(const std::string& s, size_t n) {
  size_t znaki = 0, i = 0;
  while (i < s.size() && znaki < n) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length, so a two-byte "ę" counts as one character; the min below
    // covers a sequence cut off at the end.
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++znaki;
  }
  return s.substr(0, std::min(i, s.size()));
}

}  // namespace

double WartoscRzednej(int32_t indeks) {
  if (indeks < 0 || indeks >= RzedneGlowne.Ilosc) return 0.0;
  return static_cast<float>(RzedneGlowne[indeks].Rzedna);
}

// Brackets win over the bare P form: "P(3)=12" and "p3=12" both give "3", while ")" before "("
// gives an empty text.
std::string WyciagnijNumer(const std::string& tekst) {
  const std::string t = Wielkie(BezSpacji(tekst));
  const auto l = t.find('('), p = t.find(')');
  if (l != std::string::npos && p != std::string::npos) {
    return l < p ? t.substr(l + 1, p - l - 1) : std::string();
  }
  const auto pp = t.find('P');
  if (pp == std::string::npos) return {};
  const auto r = t.find('=', pp + 1);
  return t.substr(pp + 1, r == std::string::npos ? std::string::npos : r - pp - 1);
}

int32_t NumerRzednej(const std::string& tekst) {
  const std::string n = WyciagnijNumer(BezSpacji(tekst));
  if (n.empty()) return -1;
  int32_t v = 0;
  if (!txt::TryStrToInt(n, v)) return -1;
  // "P(3)" gives 2; "P(0)" gives -1, the same as a text with no reference.
  return std::max(v - 1, -1);
}

void TekstNaRzedna(const std::string& tekst, float domyslna, TRzednaWpis& wpis) {
  wpis.Indeks = NumerRzednej(tekst);
  if (wpis.Indeks == -1) {
    const float v = Funkcje.TekstNaLiczbeS(tekst, domyslna);
    wpis.Wartosc = v;
    wpis.Wartosc2 = v;
  } else {
    // Wartosc keeps its earlier value here; Wartosc2 gets the entry's present level, or 0 when the
    // index is beyond the list.
    wpis.Wartosc2 = static_cast<float>(WartoscRzednej(wpis.Indeks));
  }
}

std::string RzednaNaTekst(const TRzednaWpis& wpis) {
  if (wpis.Indeks < 0) return Funkcje.LiczbaNaTekstZwiezle(wpis.Wartosc);
  const std::string p = "P(" + txt::IntToStr(wpis.Indeks + 1) + ")=";
  if (wpis.Indeks >= RzedneGlowne.Ilosc) return p + "??";
  return p + Funkcje.LiczbaNaTekstZwiezle(WartoscRzednej(wpis.Indeks));
}

void PokazRzedneGlowne(plat::StringTable& sg) {
  sg.SetColCount(3);
  sg.SetRowCount(RzedneGlowne.Ilosc > 11 ? RzedneGlowne.Ilosc + 10 : 11);
  sg.SetCells(0, 0, "    Nr");
  sg.SetCells(1, 0, "  Rzędna");
  sg.SetCells(2, 0, "  Opis");
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    sg.SetCells(0, r, " " + txt::IntToStr(r));
    sg.SetCells(1, r, "");
    sg.SetCells(2, r, "");
  }
  for (int32_t i = 0; i < RzedneGlowne.Ilosc; ++i) {
    sg.SetCells(1, i + 1, txt::FormatFloat("##########0.00", RzedneGlowne[i].Rzedna));
    sg.SetCells(2, i + 1, RzedneGlowne[i].Nazwa);
  }
}

bool WprowadzRzedneGlowne(plat::StringTable& sg, std::string& komunikat) {
  int32_t zly = -1;
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    const std::string t = txt::NormalizeSeparators(sg.Cells(1, r));
    sg.SetCells(1, r, t);
    double v = 0;
    // The loop goes on after a bad row, so the message names the last one. The list is emptied
    // only once all rows have passed.
    if (!t.empty() && !txt::TryStrToFloat(t, v)) zly = r;
  }
  if (zly >= 0) {
    komunikat = "Błędna rzedna - poz. (" + txt::IntToStr(zly) + ")!";
    return false;
  }
  RzedneGlowne.Oproznij();
  for (int32_t r = 1; r < sg.RowCount(); ++r) {
    const std::string t = sg.Cells(1, r);
    // Stopping at the first empty row keeps entry i in row i + 1, so P(n) matches the row number
    // shown; rows after the gap are not read.
    if (t.empty()) break;
    double v = 0;
    txt::TryStrToFloat(t, v);
    RzedneGlowne.Dodaj({Utnij(sg.Cells(2, r), 255), static_cast<float>(v)});
  }
  komunikat.clear();
  return true;
}

// Fills only the table; the list itself changes when WprowadzRzedneGlowne reads it.
void PrzykladRzednych(plat::StringTable& sg) {
  const char* w[3][2] = {{"1,00", "Podstawowa"}, {"2,00", "Druga"}, {"3,00", "Trzecia"}};
  for (int32_t r = 0; r < 3; ++r) {
    sg.SetCells(1, r + 1, w[r][0]);
    sg.SetCells(2, r + 1, w[r][1]);
  }
}

}  // namespace pelago
