/*
 * Moves the points of a profile line between the project data and an editing grid. Column 0 holds
 * the state of a row: a number ties it to a stored point, an added star marks it as changed, and a
 * star alone marks a new point. WypelnijSiatkeLinii fills the grid, SprawdzDane checks and tidies
 * it, and WprowadzZmiany then writes the starred rows to the project, redraws and fills the grid
 * again. Other functions insert, delete, paste and list rows, or build an extra line from
 * cross-section levels. Messages, questions and redrawing go through replaceable ports.
 */
#include "tarvo2/profile/tabele_niwelet.h"

#include <algorithm>
#include <cmath>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/files/linie_danych.h"
#include "common/text/strings.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"

namespace tarvo2 {

namespace {

// Ports for use without windows: texts go to Porty().Komunikat, while WprowadzPola and
// RzednaPrzekroju answer false. WstawRzednePrzekrojow therefore stops at its input step until
// WprowadzPola is replaced.
PortyTabel Domyslne() {
  PortyTabel p;
  p.PokazOpis = [](const std::vector<std::string>& linie) {
    std::string t;
    for (const auto& l : linie) {
      // No line break is added while the text is still empty, so leading empty lines vanish: {"",
      // "A", "B"} becomes A and B on two lines.
      if (!t.empty()) t += '\n';
      t += l;
    }
    Porty().Komunikat(t);
  };
  p.KomunikatOkna = [](const std::string& t) { Porty().Komunikat(t); };
  // The default redraw only recalculates, and only with wlNiw.Zmieniona set, so code that changes
  // points must set that flag before calling it.
  p.PrzerysujNiwelete = [] {
    if (wlNiw.Zmieniona) PrzeliczNiwelety();
  };
  p.WprowadzPola = [](const std::string&, const std::vector<std::string>&,
                      std::vector<std::string>&) { return false; };
  p.RzednaPrzekroju = [](int32_t, bool, float, double&) { return false; };
  return p;
}
PortyTabel g_porty = Domyslne();

bool Wypelniona(const plat::StringTable& t, int32_t c, int32_t r) { return !t.Cells(c, r).empty(); }

// A number the project file holds: none beyond files::MaksWartosc (typed or pasted, a chainage,
// level or radius past it would make the saved project unreadable).
bool WZakresie(bool ok, double v) { return ok && std::fabs(v) <= files::MaksWartosc; }

// Conversion of a cell whose separator was fixed (either separator accepted).
bool Liczba(const std::string& s, double& v) { return WZakresie(txt::TryStrToFloat(s, v), v); }


// Blank or unreadable text becomes 0 without any error, so the cells must have passed
// SprawdzLiczby before their values are stored.
double Wartosc(const std::string& s) { return txt::StrToFloatDef(s, 0.0); }
// A lone "-" in the level column means a gap in the line and is stored as PrzerwaXY;
// WpiszPunktyLinii turns it back into "-".
double WartoscXY(const std::string& s) { return s == "-" ? PrzerwaXY : Wartosc(s); }

// A later failure replaces an earlier one, so the caller sees the last message.
void Niepowodzenie(TWynikWpisu& w, const std::string& m) {
  w.Ok = 0;
  w.Komunikat = txt::Cut(m, 255);
}

std::string Nr(int32_t r) { return std::to_string(r); }

// Callers pass c0 = 0, so the marker in column 0 travels with its row and the row stays tied to
// its stored point.
void KopiujWiersz(plat::StringTable& t, int32_t z, int32_t doW, int32_t c0) {
  for (int32_t c = c0; c < t.ColCount(); ++c) t.SetCells(c, doW, t.Cells(c, z));
}
void OproznijWiersz(plat::StringTable& t, int32_t r, int32_t c0) {
  for (int32_t c = c0; c < t.ColCount(); ++c) t.SetCells(c, r, "");
}

// The index i matters for the extra lines only; the main line and the terrain exist once and pass
// with any i.
bool PrawidlowyProfil(LiniaTabeli l, int32_t i) {
  if (l == LiniaTabeli::XYRO) return i >= 0 && i < IloscNiwXYRO();
  if (l == LiniaTabeli::XY) return i >= 0 && i < IloscNiwXY();
  return true;
}

// Position of the last point of the line lying within 0.001 of (pik, rze); 0 when none.
int32_t NowaPozycja(LiniaTabeli l, int32_t i, double pik, double rze) {
  auto blisko = [&](double p, double h) {
    return std::fabs(p - pik) <= 0.001 && std::fabs(h - rze) <= 0.001;
  };
  int32_t wynik = 0;
  switch (l) {
    // The main line and the terrain keep their points as text, so these are converted before they
    // are compared.
    case LiniaTabeli::Niweleta:
      for (size_t k = 0; k < WierszeNiwelety.size(); ++k)
        if (blisko(Wartosc(WierszeNiwelety[k].Pik), Wartosc(WierszeNiwelety[k].Rze)))
          wynik = static_cast<int32_t>(k);
      break;
    case LiniaTabeli::Teren:
      for (size_t k = 0; k < WierszeTerenu.size(); ++k)
        if (blisko(Wartosc(WierszeTerenu[k].Pik), Wartosc(WierszeTerenu[k].Rze)))
          wynik = static_cast<int32_t>(k);
      break;
    case LiniaTabeli::XYRO: {
      const auto& p = NiweletyXYRO[i];
      // The stored count is clamped to the size limit before it is used as a loop bound over the
      // points.
      for (int32_t k = 0; k < std::clamp(p.Liczba, 0, MaxPunktowNiwDod); ++k)
        if (blisko(p.Wierzcholki[k].Pik, p.Wierzcholki[k].Rze)) wynik = k;
      break;
    }
    case LiniaTabeli::XY: {
      const auto& p = NiweletyXY[i];
      for (int32_t k = 0; k < std::clamp(p.Liczba, 0, MaxPunktowNiwDod); ++k)
        if (blisko(p.Punkty[k].Pik, p.Punkty[k].Rze)) wynik = k;
      break;
    }
  }
  return wynik;
}

void UsunPunkt(LiniaTabeli l, int32_t i, int32_t k) {
  switch (l) {
    case LiniaTabeli::Niweleta: UsunPunktGNiw(k, false); break;
    case LiniaTabeli::XYRO: UsunPunktNiwXYRO(i, k); break;
    case LiniaTabeli::Teren: UsunPunktGTer(k, false); break;
    case LiniaTabeli::XY: UsunPunktNiwXY(i, k); break;
  }
}

}  // namespace

// Returned by reference, so a caller can replace single ports and leave the others as they are.
PortyTabel& PortyTabelNiw() { return g_porty; }
void PrzywrocDomyslnePortyTabel() { g_porty = Domyslne(); }

bool LiczbaSystemowa(const std::string& s, double& v) {
  // The separator the system doesn't use is refused: with a decimal comma "1,5" may pass and "1.5"
  // fails. SprawdzLiczby applies this to the radius, which doesn't go through PoprawSeparator as
  // chainage and level do.
  const char inny = txt::DecimalSeparator() == ',' ? '.' : ',';
  if (s.find(inny) != std::string::npos) return false;
  return WZakresie(txt::TryStrToFloat(s, v), v);
}

const char* const kBladSchowka =
    "Wystąpił problem z danymi w schowku (sugerowane sa pojedyńcze kolumny lub wiersze)!";

// Values other than 1, 3 and 4 give two decimals. These texts are also what WprowadzZmiany reads
// back, so a changed row is stored as displayed: 12.3456 shown as 12.35 is saved as 12.35.
std::string LiczbaTabeli(double v) {
  switch (wlNiw.Dokladnosc) {
    case 1: return txt::FormatFloat("#############0.0", v);
    case 3: return txt::FormatFloat("#############0.000", v);
    case 4: return txt::FormatFloat("#############0.0000", v);
    default: return txt::FormatFloat("#############0.00", v);
  }
}

// Forms with a description keep it in column 1, which moves chainage to 2 and level to 3, with the
// radius in 4.
int32_t KolumnaPik(LiniaTabeli l) { return FormaXYRO(l) ? 2 : 1; }
int32_t KolumnaRze(LiniaTabeli l) { return FormaXYRO(l) ? 3 : 2; }

// An invalid profile index counts as no points, so the loops that fill the grid never reach the
// profile arrays with it.
int32_t LiczbaPunktowLinii(LiniaTabeli l, int32_t i) {
  switch (l) {
    case LiniaTabeli::Niweleta: return static_cast<int32_t>(WierszeNiwelety.size());
    case LiniaTabeli::Teren: return static_cast<int32_t>(WierszeTerenu.size());
    case LiniaTabeli::XYRO:
      return PrawidlowyProfil(l, i) ? std::clamp(NiweletyXYRO[i].Liczba, 0, MaxPunktowNiwDod) : 0;
    case LiniaTabeli::XY:
      return PrawidlowyProfil(l, i) ? std::clamp(NiweletyXY[i].Liczba, 0, MaxPunktowNiwDod) : 0;
  }
  return 0;
}

void WypelnijSiatkeLinii(plat::StringTable& t, LiniaTabeli l, int32_t i) {
  const int32_t n = LiczbaPunktowLinii(l, i);
  // Extra lines get their full capacity plus the header row. The two main lines get spare rows for
  // typing instead: 45 points of the main line give 75 rows, 10 points give 60.
  int32_t wiersze = MaxPunktowNiwDod + 1;
  if (l == LiniaTabeli::Niweleta) wiersze = n >= 30 ? n + 30 : 60;
  if (l == LiniaTabeli::Teren) wiersze = n >= 30 ? n + 40 : 70;
  t.SetColCount(FormaXYRO(l) ? 5 : 3);
  t.SetRowCount(wiersze);
  t.SetFixedRows(1);
  t.SetFixedCols(1);
  // All data rows are emptied, markers included, so nothing of a longer line shown earlier stays
  // under the new points.
  for (int32_t r = 1; r < t.RowCount(); ++r) OproznijWiersz(t, r, 0);
  if (FormaXYRO(l)) {
    t.SetRowTexts(0, {"Lp.", "  Opis", "  Pik.", "  Rze.", "  R"});
  } else {
    t.SetRowTexts(0, {"Lp.", "  Pik.", "  Rze."});
  }
  WpiszPunktyLinii(t, l, i);
}

void WpiszPunktyLinii(plat::StringTable& t, LiniaTabeli l, int32_t i) {
  const int32_t n = LiczbaPunktowLinii(l, i);
  // Calculated elements are shown only while they match the rows one to one and no change is
  // waiting; otherwise index k could belong to another point, so the entered texts are used.
  const bool zElementow = l == LiniaTabeli::Niweleta &&
                          static_cast<int32_t>(ElementyNiwelety.size()) == n && !wlNiw.Zmieniona;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t r = k + 1;
    t.SetCells(0, r, Nr(r));
    switch (l) {
      case LiniaTabeli::Niweleta: {
        const auto& w = WierszeNiwelety[k];
        t.SetCells(1, r, w.Opis);
        if (zElementow) {
          const auto& e = ElementyNiwelety[k];
          t.SetCells(2, r, LiczbaTabeli(e.Pik));
          t.SetCells(3, r, LiczbaTabeli(e.Rzedna));
          t.SetCells(4, r, LiczbaTabeli(e.R));
        } else {
          t.SetCells(2, r, LiczbaTabeli(Wartosc(w.Pik)));
          t.SetCells(3, r, LiczbaTabeli(Wartosc(w.Rze)));
          t.SetCells(4, r, LiczbaTabeli(Wartosc(w.R)));
        }
        break;
      }
      case LiniaTabeli::XYRO: {
        const auto& v = NiweletyXYRO[i].Wierzcholki[k];
        t.SetCells(1, r, v.Opis);
        t.SetCells(2, r, LiczbaTabeli(v.Pik));
        t.SetCells(3, r, LiczbaTabeli(v.Rze));
        t.SetCells(4, r, LiczbaTabeli(v.R));
        break;
      }
      case LiniaTabeli::Teren:
        t.SetCells(1, r, LiczbaTabeli(Wartosc(WierszeTerenu[k].Pik)));
        t.SetCells(2, r, LiczbaTabeli(Wartosc(WierszeTerenu[k].Rze)));
        break;
      case LiniaTabeli::XY: {
        const auto& p = NiweletyXY[i].Punkty[k];
        t.SetCells(1, r, LiczbaTabeli(p.Pik));
        t.SetCells(2, r, p.Rze <= GranicaPrzerwyXY ? std::string("-") : LiczbaTabeli(p.Rze));
        break;
      }
    }
  }
}

// Marking twice changes nothing: "3" becomes "3*" and stays so. An empty marker becomes "*", the
// form WprowadzZmiany recognises as a new point.
void OznaczWiersz(plat::StringTable& t, int32_t row) {
  const std::string z = t.Cells(0, row);
  if (z.find('*') == std::string::npos) t.SetCells(0, row, z + "*");
}

// Markers count from 1 and the result from 0: "5*" gives 4. A marker without a number gives -1,
// which callers must test before using it as an index.
int32_t IndeksZnacznika(const std::string& znacznik) {
  int32_t m = 0;
  if (!txt::TryStrToInt(Funkcje.UsunGwiazdki(znacznik), m)) return -1;
  return m - 1;
}

// Checks and also rewrites the grid: spaces, separators and empty radii are put right in the cells
// themselves. Rows with neither chainage nor level are passed over, since they are blank or meant
// for deletion.
TWynikWpisu SprawdzLiczby(plat::StringTable& t, LiniaTabeli l) {
  TWynikWpisu w{1, ""};
  const int32_t cp = KolumnaPik(l), cr = KolumnaRze(l);
  auto zDanymi = [&](int32_t r) { return Wypelniona(t, cp, r) || Wypelniona(t, cr, r); };
  // Spaces go in a pass of their own, so that a row holding nothing but spaces already counts as
  // empty when the numbers are checked.
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!zDanymi(r)) continue;
    t.SetCells(cp, r, Funkcje.UsunSpacje(t.Cells(cp, r)));
    t.SetCells(cr, r, Funkcje.UsunSpacje(t.Cells(cr, r)));
  }
  bool przerwa = false;
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!zDanymi(r)) continue;
    if (FormaXYRO(l) && t.Cells(4, r).empty()) t.SetCells(4, r, LiczbaTabeli(0.0));
    t.SetCells(cp, r, Funkcje.PoprawSeparator(t.Cells(cp, r)));
    t.SetCells(cr, r, Funkcje.PoprawSeparator(t.Cells(cr, r)));
    double v = 0.0;
    if (FormaXYRO(l)) {
      // Checking goes on after a failure, so the message names the last one found: bad levels in
      // rows 3 and 7 report row 7.
      if (!Liczba(t.Cells(cp, r), v)) Niepowodzenie(w, "Błędny pikietaż! pozycja " + Nr(r));
      if (!Liczba(t.Cells(cr, r), v)) Niepowodzenie(w, "Błędna rzedna! pozycja " + Nr(r));
      if (!LiczbaSystemowa(t.Cells(4, r), v)) Niepowodzenie(w, "Błędny promień! pozycja " + Nr(r));
    } else {
      if (!Liczba(t.Cells(cp, r), v)) Niepowodzenie(w, "Błędny pik. pozycja " + Nr(r));
      // A gap is accepted only as a level of an XY line, and its place is checked once all numbers
      // have passed.
      if (l == LiniaTabeli::XY && t.Cells(cr, r) == "-") {
        przerwa = true;
      } else if (!Liczba(t.Cells(cr, r), v)) {
        Niepowodzenie(w, "Błędna rzed. pozycja " + Nr(r));
      }
    }
  }
  if (!w.Ok) return w;
  // Checked rows are rewritten at the displayed accuracy, so the order test in SprawdzDane
  // compares the rounded chainages that will be stored.
  if (FormaXYRO(l)) {
    for (int32_t r = 1; r < t.RowCount(); ++r) {
      if (!Wypelniona(t, cp, r)) continue;
      for (int32_t c = 2; c <= 4; ++c) t.SetCells(c, r, LiczbaTabeli(Wartosc(t.Cells(c, r))));
    }
  } else if (przerwa) {
    // Rows needn't be in order at this point, so the two ends of the line are found by smallest
    // and largest chainage, not by first and last row. With equal chainages the earlier row is
    // kept.
    int32_t rMin = -1, rMax = -1;
    double pMin = 0.0, pMax = 0.0;
    for (int32_t r = 1; r < t.RowCount(); ++r) {
      if (!Wypelniona(t, cp, r)) continue;
      const double p = Wartosc(t.Cells(cp, r));
      if (rMin < 0 || p < pMin) { rMin = r; pMin = p; }
      if (rMax < 0 || p > pMax) { rMax = r; pMax = p; }
    }
    if (rMin > 0 && t.Cells(cr, rMin) == "-") Niepowodzenie(w, "Rów nie może zaczynać się od przerwy!");
    if (rMax > 0 && t.Cells(cr, rMax) == "-") Niepowodzenie(w, "Rów nie może kończyć się od przerwą!");
  }
  return w;
}

// Needs the numbers to be valid before it compares them, so it stops at a failure of
// SprawdzLiczby. bladKolejnosci is only ever set to true here; the caller clears it beforehand and
// may pass null.
TWynikWpisu SprawdzDane(plat::StringTable& t, LiniaTabeli l, bool* bladKolejnosci) {
  TWynikWpisu w = SprawdzLiczby(t, l);
  if (!w.Ok) return w;
  const int32_t cp = KolumnaPik(l);
  double poprzedni = -1e9;
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!Wypelniona(t, cp, r)) continue;
    const double p = Wartosc(t.Cells(cp, r));
    // Terrain may repeat a chainage, as at a vertical step, with a tolerance of 0.0001; the other
    // lines must rise strictly. Two rows at 100 pass for terrain and fail for the main line.
    const bool zly = l == LiniaTabeli::Teren ? p < poprzedni - 0.0001 : p <= poprzedni;
    if (zly) {
      Niepowodzenie(w, "Malejący (równy) pikietaż poz. " + Nr(r));
      if (bladKolejnosci) *bladKolejnosci = true;
    }
    // After a bad row terrain goes on from that row, the others from the last good one. For 100,
    // 50, 60 terrain reports row 2 only, while the main line also rejects 60 and reports row 3.
    if (!zly || l == LiniaTabeli::Teren) poprzedni = p;
  }
  return w;
}

// When a changed point moves from index a to b, the points between shift by one, and the starred
// rows still waiting must follow. For a = 1 and b = 4 the marker "4*" becomes "3*"; for a = 4 and
// b = 1 "2*" becomes "3*". Rows without a star are left alone, as the refill numbers them afresh.
void PrzenumerujZmiany(plat::StringTable& t, int32_t a, int32_t b) {
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    const std::string z = t.Cells(0, r);
    if (z.find('*') == std::string::npos) continue;
    const int32_t j = IndeksZnacznika(z);
    if (j < 0) continue;
    const int32_t m = j + 1;
    if (a < b && a < j && j <= b) t.SetCells(0, r, Nr(m - 1) + "*");
    else if (b < a && b <= j && j < a) t.SetCells(0, r, Nr(m + 1) + "*");
  }
}

// Expects a grid that has passed SprawdzDane, because Wartosc would store unreadable text as 0.
// The order of steps matters: changes and deletions find their points by marker, and adding points
// first would shift the positions those markers refer to.
void WprowadzZmiany(plat::StringTable& t, LiniaTabeli l, int32_t i) {
  if (!PrawidlowyProfil(l, i)) return;
  // a description longer than a vertex keeps is cut as the data page cuts it, and the designer told
  const std::string uwaga = FormaXYRO(l) ? ObetnijKolumne(t, 1, files::kMaksOpisPunktu, "Opis") : std::string();
  const int32_t cp = KolumnaPik(l), cr = KolumnaRze(l);
  // A row with just one of chainage and level filled meets neither test, so all three steps pass
  // it over.
  auto oba = [&](int32_t r) { return Wypelniona(t, cp, r) && Wypelniona(t, cr, r); };
  auto zadne = [&](int32_t r) { return !Wypelniona(t, cp, r) && !Wypelniona(t, cr, r); };
  auto rze = [&](int32_t r) {
    return l == LiniaTabeli::XY ? WartoscXY(t.Cells(cr, r)) : Wartosc(t.Cells(cr, r));
  };
  // 1. changed points
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    const std::string z = t.Cells(0, r);
    if (z.find('*') == std::string::npos || !oba(r)) continue;
    const int32_t k = IndeksZnacznika(z);
    // A new row marked "*" has no index and waits for the third step.
    if (k < 0) continue;
    const double p = Wartosc(t.Cells(cp, r)), h = rze(r);
    switch (l) {
      case LiniaTabeli::Niweleta:
        ZmienPunktGNiw(k, t.Cells(1, r), p, h, Wartosc(t.Cells(4, r)));
        break;
      case LiniaTabeli::XYRO:
        ZmienPunktNiwXYRO(i, k, t.Cells(1, r), p, h, Wartosc(t.Cells(4, r)));
        break;
      case LiniaTabeli::Teren:
        ZmienPunktGTer(k, static_cast<float>(p), static_cast<float>(h));
        break;
      case LiniaTabeli::XY: ZmienPunktNiwXY(i, k, p, h); break;
    }
    // The star is removed first, so that PrzenumerujZmiany leaves this finished row alone. The new
    // chainage may have moved the point, so its position is looked up and the waiting markers are
    // adjusted before the next row is handled.
    t.SetCells(0, r, Nr(r));
    PrzenumerujZmiany(t, k, NowaPozycja(l, i, p, h));
  }
  // 2. deleted points, from the bottom so that the indices above stay valid
  for (int32_t r = t.RowCount() - 1; r >= 1; --r) {
    const std::string z = t.Cells(0, r);
    if (z.find('*') == std::string::npos || !zadne(r)) continue;
    const int32_t k = IndeksZnacznika(z);
    if (k >= 0) UsunPunkt(l, i, k);
  }
  // 3. new points
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    // Only a bare star means a new point; a number with a star belongs to a stored one.
    if (t.Cells(0, r) != "*" || !oba(r)) continue;
    const double p = Wartosc(t.Cells(cp, r)), h = rze(r);
    TWynikWpisu w;
    switch (l) {
      case LiniaTabeli::Niweleta: DodajPunktGNiw(t.Cells(1, r), p, h, Wartosc(t.Cells(4, r))); break;
      case LiniaTabeli::XYRO:
        // A refused point gives its message and the loop goes on with the next row.
        if (!DodajPunktNiwXYRO(i, t.Cells(1, r), w, p, h, Wartosc(t.Cells(4, r))) &&
            !w.Komunikat.empty())
          Porty().Komunikat(w.Komunikat);
        break;
      case LiniaTabeli::Teren: DodajPunktGTer(p, h); break;
      case LiniaTabeli::XY:
        if (!DodajPunktNiwXY(i, w, p, h) && !w.Komunikat.empty()) Porty().Komunikat(w.Komunikat);
        break;
    }
  }
  // Redrawing comes before the refill, because WpiszPunktyLinii takes calculated values only while
  // wlNiw.Zmieniona is clear.
  g_porty.PrzerysujNiwelete();
  WypelnijSiatkeLinii(t, l, i);
  if (!uwaga.empty()) Porty().Komunikat(uwaga);
}

void WstawWierszFormy(plat::StringTable& t, int32_t y) {
  if (y < 1 || y >= t.RowCount()) return;
  // The line kind isn't passed in, so the column count tells the forms apart: five columns mean a
  // description in column 1.
  const int32_t cp = t.ColCount() >= 5 ? 2 : 1, cr = cp + 1;
  const int32_t ost = t.RowCount() - 1;
  // The grid grows when the last row holds a chainage or level, which the shift would otherwise
  // push out.
  if (Wypelniona(t, cp, ost) || Wypelniona(t, cr, ost)) t.SetRowCount(t.RowCount() + 1);
  // Copying runs from the bottom up, so each row is read before it is overwritten. The new row
  // gets an empty marker and isn't yet tied to a point.
  for (int32_t r = t.RowCount() - 1; r > y; --r) KopiujWiersz(t, r - 1, r, 0);
  OproznijWiersz(t, y, 0);
}

bool UsunWierszFormy(plat::StringTable& t, LiniaTabeli l, int32_t i, int32_t y) {
  if (y < 1 || y >= t.RowCount()) return false;
  const int32_t k = IndeksZnacznika(t.Cells(0, y));
  // A row without a number isn't in the project, so it is dropped from the grid without a
  // question. The rows below move up and the row count stays the same.
  if (Funkcje.UsunGwiazdki(t.Cells(0, y)).empty()) {
    for (int32_t r = y; r < t.RowCount() - 1; ++r) KopiujWiersz(t, r + 1, r, 0);
    OproznijWiersz(t, t.RowCount() - 1, 0);
    return true;
  }
  if (k < 0 || !PrawidlowyProfil(l, i)) return false;
  // A stored point is deleted only once the whole grid passes the check and the user agrees; until
  // then neither grid rows nor project points are removed.
  const TWynikWpisu w = SprawdzDane(t, l);
  if (!w.Ok) {
    Porty().Komunikat(w.Komunikat);
    return false;
  }
  const std::string pytanie = "Potwierdź usunięcie  pik.=" + t.Cells(KolumnaPik(l), y) +
                              (FormaXYRO(l) ? " rzed.=" : " rze.=") + t.Cells(KolumnaRze(l), y);
  if (!Porty().PytanieTakNie(pytanie)) return false;
  UsunPunkt(l, i, k);
  g_porty.PrzerysujNiwelete();
  WypelnijSiatkeLinii(t, l, i);
  return true;
}

// Replaces an extra line with levels read from the cross-sections between two chainages at a given
// offset. It returns false, with the line unchanged, when the line is a main one, the user
// declines, the input is invalid or there are too many points.
bool WstawRzednePrzekrojow(LiniaTabeli l, int32_t i, bool projektowane) {
  if (l == LiniaTabeli::Niweleta || l == LiniaTabeli::Teren || !PrawidlowyProfil(l, i)) {
    Porty().Komunikat(l == LiniaTabeli::Niweleta && projektowane
                          ? "Nie można wprowadzać projektownych rzędnych do niwelety głównej"
                          : "Nie można wprowadzać terenu do niwelety głównej");
    return false;
  }
  if (LiczbaPunktowLinii(l, i) > 0 &&
      !Porty().PytanieTakNie("Aktualna definicja niwelety zostanie usunięta, operacji nie można "
                             "cofnąć. Kontynuacja?"))
    return false;
  std::vector<std::string> pola = {txt::FormatFloat("#############0.00", wlNiw.PikPoczatkowy),
                                   txt::FormatFloat("#############0.00", wlNiw.PikKoncowy), ""};
  if (!g_porty.WprowadzPola(projektowane ? "Rzedne projektowane z przekrojów."
                                         : "Rzedne terenu z przekrojów.",
                            {"Pik. start", "Pik. koniec", "Odcięta"}, pola))
    return false;
  double v[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < 3; ++k) {
    // The port fills the vector and may change its length, so the size is tested before each field
    // is read.
    if (k >= static_cast<int>(pola.size()) ||
        !txt::TryStrToFloat(Funkcje.PoprawSeparator(pola[k]), v[k])) {
      Porty().Komunikat("Nieprawidłowe dane!");
      return false;
    }
  }
  const float start = static_cast<float>(v[0]), koniec = static_cast<float>(v[1]),
              odc = static_cast<float>(v[2]);
  std::vector<std::pair<double, double>> punkty;
  for (size_t nr = 0; nr < TabelaPP.size(); ++nr) {
    const double pik = TabelaPP[nr].Pikietaz;
    if (pik < start || pik > koniec) continue;
    double rze = 0.0;
    // A section that yields no level is left out, so the new line simply has no point there.
    if (!g_porty.RzednaPrzekroju(static_cast<int32_t>(nr), projektowane, odc, rze)) continue;
    punkty.push_back({pik, rze});
  }
  // The count is tested before the old points are cleared, so a list that is too long leaves the
  // line as it was.
  if (static_cast<int32_t>(punkty.size()) > MaxPunktowNiwDod) {
    Porty().Komunikat("Maksymalna ilość punktów dla niwelet dodatkowych wynosi " +
                      std::to_string(MaxPunktowNiwDod) + "!");
    return false;
  }
  if (l == LiniaTabeli::XYRO) {
    auto& p = NiweletyXYRO[i];
    // Points are written over the old ones from index 0, and Liczba marks where the valid ones
    // end. With no section in the range the line ends up empty.
    p.Liczba = 0;
    for (const auto& [pik, rze] : punkty) p.Wierzcholki[p.Liczba++] = PunktNiwelety{pik, rze, 0.0, ""};
    // Only this kind has vertices with radii and carries a flag for recalculation; the XY points
    // are used as they are.
    p.DoPrzeliczenia = true;
  } else {
    auto& p = NiweletyXY[i];
    p.Liczba = 0;
    for (const auto& [pik, rze] : punkty) p.Punkty[p.Liczba++] = PunktNiweletyXY{pik, rze};
  }
  // The flag goes up before the redraw, since the default port does nothing without it. The undo
  // data is dropped because the old points are gone, as the question warned.
  wlNiw.Zmieniona = true;
  Porty().ProjektZmieniony();
  KasujCofke();
  g_porty.PrzerysujNiwelete();
  return true;
}

// Flattens the block row by row, left to right: a first row of 1 and 2 and a second row of 3 give
// 1, 2, 3. One empty cell makes the call fail with wartosci left empty.
bool PodzielSchowek(const std::string& tekst, std::vector<std::string>& wartosci) {
  wartosci.clear();
  std::vector<std::string> linie;
  size_t pocz = 0;
  // A line break at the very end adds no line, whereas an empty line in the middle adds an empty
  // cell and so makes the call fail.
  while (pocz < tekst.size()) {
    size_t kon = tekst.find('\n', pocz);
    if (kon == std::string::npos) kon = tekst.size();
    std::string l = tekst.substr(pocz, kon - pocz);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linie.push_back(l);
    pocz = kon + 1;
  }
  // Each line falls apart at its tabs, from the last one back; a tab ending what is left of the
  // line is dropped first. One walk along each line (the cells of a large block paste at once).
  std::vector<std::string> komorki;
  komorki.reserve(linie.size());
  std::vector<std::string> koncowki;
  for (std::string& l : linie) {
    koncowki.clear();
    for (;;) {
      // Dropping the tab at the end also closes a single empty cell between two values: a, tab,
      // tab, b gives a and b. A third tab leaves an empty cell, and the text is refused.
      if (!l.empty() && l.back() == '\t') l.pop_back();
      const size_t tab = l.rfind('\t');
      if (tab == std::string::npos) break;
      koncowki.push_back(l.substr(tab + 1));
      l.erase(tab);
    }
    komorki.push_back(std::move(l));
    // The cells were collected from the last one back, so they are added in reverse to restore
    // their order.
    for (size_t k = koncowki.size(); k-- > 0;) komorki.push_back(std::move(koncowki[k]));
  }
  linie = std::move(komorki);
  for (const auto& l : linie)
    if (l.empty()) return false;
  wartosci = std::move(linie);
  return true;
}

int32_t PojemnoscLinii(LiniaTabeli l) {
  return l == LiniaTabeli::Niweleta || l == LiniaTabeli::Teren ? MaxPunktowNiw : MaxPunktowNiwDod;
}

// The values go down one column from row y, even if the clipboard held several columns. Nothing in
// the grid changes before the position, the text and any overwriting have been settled.
WynikWklejenia WstawSchowekKolumna(plat::StringTable& t, int32_t x, int32_t y,
                                   const std::string& tekst, bool oznaczWiersze,
                                   int32_t pojemnosc) {
  std::vector<std::string> w;
  if (!PodzielSchowek(tekst, w) || x < 1 || x >= t.ColCount() || y < 1 || y >= t.RowCount()) {
    Porty().Komunikat(kBladSchowka);
    return WynikWklejenia::Blad;
  }
  const int32_t n = static_cast<int32_t>(w.size());
  // The grid grows up to the line's capacity; a grid already longer keeps its rows.
  const int32_t ostatni = std::max(t.RowCount() - 1, pojemnosc);
  // Number of values that fit. With ostatni = 200, y = 198 and n = 5, m is 3, so two values stay
  // out, beginning with the fourth.
  const int32_t m = std::min(n, ostatni - y + 1);
  // what stays out, said in the question or, when none is asked, in a message after the paste
  const std::string pominiete =
      m < n ? "Tabela mieści najwyżej " + Nr(ostatni) + " wierszy danych: wstawiono " + Nr(m) +
                  " z " + Nr(n) + " danych schowka, pominięto " + Nr(n - m) + " (od " +
                  Nr(m + 1) + ". danej schowka)."
            : std::string();
  bool zajete = false;
  // Only rows that already exist can hold something to overwrite, so the loop stops at the present
  // end of the grid.
  for (int32_t j = 0; j < m && y + j < t.RowCount(); ++j)
    zajete = zajete || Wypelniona(t, x, y + j);
  if (zajete) {
    const std::string pytanie =
        m < n ? txt::WSchowkuDane(n) + ". Tabela mieści najwyżej " +
                    Nr(ostatni) + " wierszy danych: wstawionych zostanie " + Nr(m) +
                    ", pominiętych " + Nr(n - m) + " (od " + Nr(m + 1) +
                    ". danej schowka). Taka ilość komórek (" + Nr(m) +
                    ") zostanie zastąpiona, kontynuować!"
              : txt::PytanieWklejeniaSchowka(n);
    if (!Porty().PytanieTakNie(pytanie)) return WynikWklejenia::Odmowa;
  }
  // Growing waits until the question is answered, so a refusal leaves the grid at its old size.
  if (y + m > t.RowCount()) t.SetRowCount(y + m);
  for (int32_t j = 0; j < m; ++j) {
    t.SetCells(x, y + j, w[j]);
    // The star makes WprowadzZmiany pick the row up, as a change if it has a number and as a new
    // point if not.
    if (oznaczWiersze) OznaczWiersz(t, y + j);
  }
  if (m < n && !zajete) Porty().Komunikat(pominiete);
  return WynikWklejenia::Wklejono;
}

std::vector<std::string> UlozListe(const std::string& tytul, const std::vector<BlokListy>& bloki) {
  std::vector<std::string> l{"", tytul, ""};
  bool pierwszy = true;
  for (const auto& b : bloki) {
    if (!pierwszy) l.push_back("");
    pierwszy = false;
    l.push_back(b.Naglowek);
    l.push_back("----------------");
    l.insert(l.end(), b.Wartosci.begin(), b.Wartosci.end());
    l.push_back("----------------");
    l.push_back(b.Koniec);
  }
  return l;
}

// With descriptions, a row counts when its chainage is filled, and then all four cells are listed,
// blank ones too, so equal positions in the blocks belong to the same point. In the two-column
// form each cell is tested on its own, and a blank one simply shortens its block.
std::vector<std::string> PrzepiszSiatkeFormy(const plat::StringTable& t, LiniaTabeli l) {
  std::vector<BlokListy> b;
  if (FormaXYRO(l)) {
    b = {{"Pik.", "koniec pik.", {}}, {"Rze.", "koniec rze.", {}}, {"R=", "koniec R", {}},
         {"Opis", "koniec opis", {}}};
    const int32_t kol[4] = {2, 3, 4, 1};
    for (int32_t r = 1; r < t.RowCount(); ++r) {
      if (!Wypelniona(t, 2, r)) continue;
      for (int32_t k = 0; k < 4; ++k) b[k].Wartosci.push_back(t.Cells(kol[k], r));
    }
  } else {
    b = {{"Pik.", "koniec pik.", {}}, {"Rze.", "koniec rze.", {}}};
    for (int32_t r = 1; r < t.RowCount(); ++r)
      for (int32_t k = 0; k < 2; ++k)
        if (Wypelniona(t, k + 1, r)) b[k].Wartosci.push_back(t.Cells(k + 1, r));
  }
  return UlozListe("Niweleta", b);
}

}  // namespace tarvo2
