/*
 * Edits additional road profiles of two kinds, XYRO with radii and XY polylines with gaps, as
 * grids of text. Data goes from the open profile (NiweletaXYROBiezaca or NiweletaXYBiezaca) into a
 * grid, is typed over there, then passes a check and is read back into the open profile. The
 * project's lists see nothing of that until ZapiszBiezacaXYRO or ZapiszBiezacaXY copies the open
 * profile to index nrNN or nrNXY, so a take has to come before a store. List changes made here end
 * in Zmieniono, which marks the project and, for a store or deletion, empties the undo journal.
 */
#include "tarvo2/profile/edytory_niwelet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"

namespace tarvo2 {

// Emptied at the start of each SprawdzTabeleXY, so it holds the faults of the latest check alone.
std::vector<KomunikatNiwelety> KomunikatyXY;

namespace {

// With this answer a rename ends as cancelled, and so does adding a profile whose given name is
// under 2 characters; adding with a full name works without the form.
PortyEdytorowNiwelet Domyslne() {
  PortyEdytorowNiwelet p;
  p.PytanieWprowadz = [](const std::string&, std::string&) { return false; };
  return p;
}
PortyEdytorowNiwelet g_porty = Domyslne();

constexpr float kBezMiejsca = -10000.0f;
constexpr int32_t kWierszeSiatki = MaxPunktowNiwDod + 1;

std::string Nr(int32_t r) { return std::to_string(r); }
std::string Sep() { return std::string(1, txt::DecimalSeparator()); }
std::string Liczba(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string FormatPunktu(double v) { return txt::FormatFloat(FormatRzednych, v); }

bool NaLiczbe(const std::string& s, double& v) { return txt::TryStrToFloat(s, v); }

// The project marks of every change of the profile lists; whole-profile changes also empty the
// journal, whose steps address the profiles by position.
void Zmieniono(bool kasujCofke) {
  // A connected port replaces the direct setting of the flag, so such a port has to do the marking
  // itself.
  if (Porty().ProjektZmieniony) Porty().ProjektZmieniony();
  else ProjektZmieniony = 1;
  // Adding appends at the end and renaming moves nothing, so both pass false: positions kept in
  // the journal still point at the same profiles.
  if (kasujCofke) KasujCofke();
}

// Records a fault twice: the list collects them all, while w keeps the latest text. Clearing Ok,
// or leaving the list non-empty, is what stops the later stages of a check, so faults should go
// through here.
void Blad(TWynikWpisu& w, std::vector<KomunikatNiwelety>& lista, const std::string& m) {
  w.Ok = 0;
  w.Komunikat = txt::Cut(m, 255);
  lista.push_back({kBezMiejsca, kBezMiejsca, txt::Cut(m, 255), 1});
}

void Numeruj(plat::StringTable& t, bool kropka) {
  for (int32_t r = 1; r < t.RowCount(); ++r) t.SetCells(0, r, Nr(r) + (kropka ? "." : ""));
}

// Broader than the WierszDanych tests: a lone description or radius counts too, because a row
// shift would push it out just the same.
bool WierszZTekstem(const plat::StringTable& t, int32_t r, int32_t kolumny) {
  for (int32_t c = 1; c <= kolumny; ++c)
    if (!t.Cells(c, r).empty()) return true;
  return false;
}

// Column 0 stays out of the copy, since the row number belongs to the position and not to the
// point.
void KopiujWiersz(plat::StringTable& t, int32_t z, int32_t doW, int32_t kolumny) {
  for (int32_t c = 1; c <= kolumny; ++c) t.SetCells(c, doW, t.Cells(c, z));
}
void OproznijWiersz(plat::StringTable& t, int32_t r, int32_t kolumny) {
  for (int32_t c = 1; c <= kolumny; ++c) t.SetCells(c, r, "");
}
void OproznijDane(plat::StringTable& t) {
  for (int32_t r = 1; r < t.RowCount(); ++r)
    for (int32_t c = 1; c < t.ColCount(); ++c) t.SetCells(c, r, "");
}
// Enough rows for n points (the header row and at least the standard count).
void RozmiarDla(plat::StringTable& t, int32_t n) {
  // Grows the grid but leaves a larger one as it is; surplus rows are simply emptied by the
  // filling.
  const int32_t wiersze = std::max(kWierszeSiatki, n + 1);
  if (t.RowCount() < wiersze) {
    const int32_t stare = t.RowCount();
    t.SetRowCount(wiersze);
    // Starts at row 1 at the earliest, so an empty table does not get a number in its header cell.
    for (int32_t r = std::max(stare, 1); r < wiersze; ++r) t.SetCells(0, r, Nr(r) + ".");
  }
}

int32_t Znaki(const std::string& s) { return static_cast<int32_t>(txt::Length(s)); }

// Finds the place for a point in one pass. In cel a negative value means "overwrite row -cel", a
// positive one "insert at row cel". With chainages 0, 50, 100 in rows 1 to 3, pik 70 gives cel 3
// and moves 100 to row 4, while 50.005 gives -2 and overwrites row 2. The last row that matches or
// lies below pik decides, so the rows are expected in ascending order.
template <class Dodaj>
bool WpiszPunkt(plat::StringTable& t, bool xyro, double pik, std::string& komunikat, Dodaj wpisz) {
  const int32_t kp = xyro ? 2 : 1;
  const int32_t kolumny = xyro ? 4 : 2;
  auto danych = [&](int32_t r) { return xyro ? WierszDanychXYRO(t, r) : WierszDanychXY(t, r); };
  int32_t cel = 1, ile = 0;
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!danych(r)) continue;
    ++ile;
    double c = 0.0;
    // A row without a readable chainage still counts towards the limit but cannot influence the
    // position.
    if (!NaLiczbe(t.Cells(kp, r), c)) continue;
    if (std::fabs(c - pik) < 0.009) cel = -r;
    else if (c < pik) cel = r + 1;
  }
  // Comes before the limit test, so points of a full profile can still be changed.
  if (cel < 0) {
    wpisz(-cel, false);
    return true;
  }
  if (ile >= MaxPunktowNiwDod) {
    komunikat = KomunikatLimituPunktow();
    return false;
  }
  const int32_t ostatni = t.RowCount() - 1;
  // One more row is needed when the place lies past the end (all rows below pik) or when the shift
  // would push text out of the last row. One row covers both cases, as cel is at most the old row
  // count.
  if (cel > ostatni || WierszZTekstem(t, ostatni, kolumny)) {
    t.SetRowCount(t.RowCount() + 1);
    t.SetCells(0, t.RowCount() - 1, Nr(t.RowCount() - 1) + ".");
  }
  // Goes from the bottom up, so each row is copied down before it is overwritten.
  for (int32_t r = t.RowCount() - 1; r > cel; --r) KopiujWiersz(t, r - 1, r, kolumny);
  OproznijWiersz(t, cel, kolumny);
  wpisz(cel, true);
  return true;
}

}  // namespace

PortyEdytorowNiwelet& PortyEdytorow() { return g_porty; }
void PrzywrocDomyslnePortyEdytorow() { g_porty = Domyslne(); }

std::string KomunikatLimituPunktow() {
  return "Maksymalna ilość punktów dla niwelet dodatkowych wynosi " + Nr(MaxPunktowNiwDod) + "!";
}

// ---- grids ------------------------------------------------------------------------------

void UlozSiatkeXYRO(plat::StringTable& t) {
  // The table is replaced as a whole, which also drops texts and any rows added earlier. Widths
  // follow from h = 20: 30, 80, 80, 60 and 60.
  t = plat::StringTable(5, kWierszeSiatki);
  t.SetRowTexts(0, {"Lp.", "  Opis", "  Pik.", "  Rze.", "  R"});
  const int32_t h = 20;
  t.SetDefaultRowHeight(h);
  t.SetColWidths(0, static_cast<int32_t>(1.5 * h));
  t.SetColWidths(1, 4 * h);
  t.SetColWidths(2, 4 * h);
  t.SetColWidths(3, 3 * h);
  t.SetColWidths(4, 3 * h);
  Numeruj(t, true);
}

void UlozSiatkeXY(plat::StringTable& t) {
  t = plat::StringTable(3, kWierszeSiatki);
  t.SetRowTexts(0, {"Lp.", "  Pik.", "  Rze."});
  const int32_t h = 20;
  t.SetDefaultRowHeight(h);
  t.SetColWidths(0, static_cast<int32_t>(1.5 * h));
  t.SetColWidths(1, 4 * h);
  t.SetColWidths(2, 4 * h);
  Numeruj(t, true);
}

// One of the two cells is enough, so a half-filled row is examined by the check and not silently
// dropped. A row with just a description or radius is passed over and yields no vertex.
bool WierszDanychXYRO(const plat::StringTable& t, int32_t r) {
  return !t.Cells(2, r).empty() || !t.Cells(3, r).empty();
}
bool WierszDanychXY(const plat::StringTable& t, int32_t r) {
  return !t.Cells(1, r).empty() || !t.Cells(2, r).empty();
}

void WypelnijTabeleXYRO(plat::StringTable& t) {
  const NiweletaXYRO& n = NiweletaXYROBiezaca;
  // A count outside the permitted range is limited here, so the loop reads at most
  // MaxPunktowNiwDod vertices.
  const int32_t m = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
  RozmiarDla(t, m);
  // Needed before writing: rows left from a longer profile would otherwise be read as further
  // points.
  OproznijDane(t);
  for (int32_t k = 0; k < m; ++k) {
    const PunktNiwelety& p = n.Wierzcholki[static_cast<size_t>(k)];
    // The row texts start at column 0, so the present number is handed back to keep it. The take
    // reads these cells, so digits the format does not show are lost from the profile on the next
    // take.
    t.SetRowTexts(k + 1, {t.Cells(0, k + 1), p.Opis, FormatPunktu(p.Pik), FormatPunktu(p.Rze),
                          FormatPunktu(p.R)});
  }
}

void WypelnijTabeleXY(plat::StringTable& t) {
  const NiweletaXY& n = NiweletaXYBiezaca;
  const int32_t m = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
  RozmiarDla(t, m);
  OproznijDane(t);
  for (int32_t k = 0; k < m; ++k) {
    const PunktNiweletyXY& p = n.Punkty[static_cast<size_t>(k)];
    t.SetCells(1, k + 1, FormatPunktu(p.Pik));
    // A level at or below GranicaPrzerwyXY stands for a gap and is shown as "-"; WprowadzTabeleXY
    // turns "-" back into PrzerwaXY.
    t.SetCells(2, k + 1, p.Rze <= GranicaPrzerwyXY ? "-" : FormatPunktu(p.Rze));
  }
}

void PoprawTabeleXYRO(plat::StringTable& t) {
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!WierszDanychXYRO(t, r)) continue;
    for (int32_t c = 2; c <= 4; ++c)
      t.SetCells(c, r, Funkcje.PoprawSeparator(Funkcje.UsunSpacje(t.Cells(c, r))));
    // A blank radius means no curve, so it is filled in before the check converts the cell to a
    // number.
    if (t.Cells(4, r).empty()) t.SetCells(4, r, "0" + Sep() + "00");
  }
}

// Works in stages, each run only when the earlier ones found nothing: numbers and point count,
// then chainage order, then radii. The grid is rewritten even when the check fails.
TWynikWpisu SprawdzTabeleXYRO(plat::StringTable& t) {
  TWynikWpisu w;
  w.Ok = 1;
  KomunikatyXYRO.clear();
  PoprawTabeleXYRO(t);
  // every cell converts before anything is computed from it
  std::vector<int32_t> dane;
  std::vector<double> pik, rze, promien;
  bool liczby = true;
  // The four vectors run in parallel. dane keeps the grid row of each point, so with data in rows
  // 1 and 4 a fault of the second point is reported at position 4.
  for (int32_t r = 1; r < t.RowCount(); ++r) {
    if (!WierszDanychXYRO(t, r)) continue;
    double v[3] = {0, 0, 0};
    const char* bledy[3] = {"Błędny pik. pozycja ", "Błędna rzed. pozycja ", "Błędny promień pozycja "};
    for (int32_t c = 0; c < 3; ++c) {
      if (NaLiczbe(t.Cells(c + 2, r), v[c])) {
        // The cell gets the normalised text of its value, and this text is what the take reads
        // later.
        t.SetCells(c + 2, r, Liczba(v[c]));
      } else {
        Blad(w, KomunikatyXYRO, bledy[c] + Nr(r));
        liczby = false;
      }
    }
    dane.push_back(r);
    pik.push_back(v[0]);
    rze.push_back(v[1]);
    promien.push_back(v[2]);
  }
  const int32_t n = static_cast<int32_t>(dane.size());
  if (n > MaxPunktowNiwDod) Blad(w, KomunikatyXYRO, KomunikatLimituPunktow());
  if (n < 2) Blad(w, KomunikatyXYRO, "Definicja niwelety musi składać się z min. 2 punktów (pik+rzęd).");
  if (!liczby) return w;
  if (w.Ok) {
    double poprzedni = -1e8;
    for (int32_t k = 0; k < n; ++k) {
      // Written as a negation so that equal chainages fail too. Each point is compared with its
      // direct neighbour, even a faulty one: for 0, 100, 50, 60 only 50 is reported.
      if (!(pik[k] > poprzedni))
        Blad(w, KomunikatyXYRO, "Malejący (lub równy) pikietaż " + t.Cells(2, dane[k]) +
                                    " !     pozycja " + Nr(dane[k]));
      poprzedni = pik[k];
    }
  }
  if (w.Ok) {
    // a radius between two tangents of one grade cannot be laid (the neighbours are the
    // neighbouring vertices, whatever empty rows lie between them)
    for (int32_t k = 1; k + 1 < n; ++k) {
      // End points are left out, as the take sets their radii to zero. A radius of 0.001 or less
      // counts as no curve.
      if (!(promien[k] > 0.001)) continue;
      const float g1 = static_cast<float>(Funkcje.SpadekProcent(
          static_cast<float>(pik[k - 1]), static_cast<float>(rze[k - 1]), static_cast<float>(pik[k]),
          static_cast<float>(rze[k])));
      const float g2 = static_cast<float>(Funkcje.SpadekProcent(
          static_cast<float>(pik[k]), static_cast<float>(rze[k]), static_cast<float>(pik[k + 1]),
          static_cast<float>(rze[k + 1])));
      // The grades are compared as floats. From 1 upwards neighbouring floats lie more than 1e-7
      // apart, so there only identical grades are caught. Levels 100, 101, 102 at chainages 0, 50,
      // 100 rise equally on both sides, so a radius at 50 is refused.
      if (std::fabs(g1 - g2) < 1e-8)
        Blad(w, KomunikatyXYRO,
             "Nie można wpisać promienia między tworzące o jednakowym spadku! PIK=" +
                 t.Cells(2, dane[k]) + " poz (" + Nr(dane[k]) + ")");
    }
  }
  return w;
}

// Only the open profile changes, and its name and drawing settings are kept. Empty rows are closed
// up: data in rows 1, 2 and 5 become vertices 0, 1 and 2.
TWynikWpisu WprowadzTabeleXYRO(plat::StringTable& t) {
  TWynikWpisu w = SprawdzTabeleXYRO(t);
  if (!w.Ok) return w;
  // Descriptions are cut in the grid itself before they are read; the returned notice is held back
  // until the take is complete.
  const std::string uwaga = ObetnijKolumne(t, 1, files::kMaksOpisPunktu, "Opis");
  NiweletaXYRO& n = NiweletaXYROBiezaca;
  n.Liczba = 0;
  for (int32_t r = 1; r < t.RowCount() && n.Liczba < MaxPunktowNiwDod; ++r) {
    if (t.Cells(2, r).empty() || t.Cells(3, r).empty()) continue;
    PunktNiwelety& p = n.Wierzcholki[static_cast<size_t>(n.Liczba++)];
    p.Opis = txt::Cut(t.Cells(1, r), 100);
    p.Pik = txt::StrToFloatDef(t.Cells(2, r), 0.0);
    p.Rze = txt::StrToFloatDef(t.Cells(3, r), 0.0);
    p.R = txt::StrToFloatDef(t.Cells(4, r), 0.0);
  }
  // A curve needs a tangent on both sides, so the first and last vertex carry no radius, whatever
  // was typed there.
  if (n.Liczba >= 1) n.Wierzcholki[0].R = 0.0;
  if (n.Liczba >= 2) n.Wierzcholki[static_cast<size_t>(n.Liczba - 1)].R = 0.0;
  // Set before the computing call, because the vertices have just been replaced and earlier
  // elements no longer fit them.
  n.DoPrzeliczenia = true;
  ObliczElementyXYRO(false);
  w.Komunikat = txt::Cut("Przerys (obliczenie) niwelety " + n.Nazwa, 255);
  if (!uwaga.empty()) Porty().Komunikat(uwaga);
  return w;
}

// Staged like the XYRO check, but gated by the empty list: with a wrong point count no cell is
// normalised or converted.
TWynikWpisu SprawdzTabeleXY(plat::StringTable& t) {
  TWynikWpisu w;
  w.Ok = 1;
  auto& lista = KomunikatyXY;
  lista.clear();
  std::vector<int32_t> dane;
  for (int32_t r = 1; r < t.RowCount(); ++r)
    if (WierszDanychXY(t, r)) dane.push_back(r);
  const int32_t n = static_cast<int32_t>(dane.size());
  if (n < 2) Blad(w, lista, "Niweleta musi składać się z min. 2 punktów.");
  if (n > MaxPunktowNiwDod) Blad(w, lista, KomunikatLimituPunktow());
  bool przerwa = false;
  std::vector<double> pik(static_cast<size_t>(n), 0.0);
  if (lista.empty()) {
    for (int32_t k = 0; k < n; ++k) {
      const int32_t r = dane[static_cast<size_t>(k)];
      for (int32_t c = 1; c <= 2; ++c)
        t.SetCells(c, r, Funkcje.PoprawSeparator(Funkcje.UsunSpacje(t.Cells(c, r))));
      if (!NaLiczbe(t.Cells(1, r), pik[static_cast<size_t>(k)]))
        Blad(w, lista, "Błędny pik. pozycja " + Nr(r));
      double v = 0.0;
      // Compared after the blanks are removed, so " - " is a gap too. Only the bare sign counts;
      // "-1,5" goes on to be read as a level.
      if (t.Cells(2, r) == "-") przerwa = true;
      else if (!NaLiczbe(t.Cells(2, r), v)) Blad(w, lista, "Błędna rzed. pozycja " + Nr(r));
    }
  }
  if (lista.empty()) {
    // the order starts at the first data row, wherever it stands
    for (int32_t k = 1; k < n; ++k) {
      if (!(pik[static_cast<size_t>(k)] > pik[static_cast<size_t>(k - 1)])) {
        Blad(w, lista, "Malejący (lub równy) pik.  poz. " + Nr(dane[static_cast<size_t>(k)]));
        // Carries the highest chainage so far onward, unlike the XYRO check: for 0, 100, 50, 60
        // both 50 and 60 are reported, since both lie behind 100.
        pik[static_cast<size_t>(k)] = pik[static_cast<size_t>(k - 1)];
      }
    }
  }
  // A gap needs a levelled point before and after it, hence the look at the first and last data
  // rows, which need not be the first and last grid rows.
  if (lista.empty() && przerwa) {
    if (t.Cells(2, dane.front()) == "-") Blad(w, lista, "Niweleta (rów) nie może zaczynać się od przerwy!");
    if (t.Cells(2, dane.back()) == "-") Blad(w, lista, "Rów nie może kończyć się od przerwą!");
  }
  return w;
}

// Fills the points alone; the range is handled in ZapiszBiezacaXY, once the profile is in the
// list.
TWynikWpisu WprowadzTabeleXY(plat::StringTable& t) {
  TWynikWpisu w = SprawdzTabeleXY(t);
  if (!w.Ok) return w;
  NiweletaXY& n = NiweletaXYBiezaca;
  n.Liczba = 0;
  for (int32_t r = 1; r < t.RowCount() && n.Liczba < MaxPunktowNiwDod; ++r) {
    if (!WierszDanychXY(t, r)) continue;
    PunktNiweletyXY& p = n.Punkty[static_cast<size_t>(n.Liczba++)];
    p.Pik = txt::StrToFloatDef(t.Cells(1, r), 0.0);
    p.Rze = t.Cells(2, r) == "-" ? PrzerwaXY : txt::StrToFloatDef(t.Cells(2, r), 0.0);
  }
  return w;
}

void WstawWierszEdytora(plat::StringTable& t, int32_t r, int32_t kolumny) {
  if (r < 1 || r >= t.RowCount()) return;
  const int32_t ostatni = t.RowCount() - 1;
  // When row r and the last row are both empty, the shift loses nothing but an empty row and the
  // size stays. With data in rows 1 to 3 of a larger grid, inserting at 2 adds a row and moves 2
  // and 3 to 3 and 4.
  if (WierszZTekstem(t, r, kolumny) || WierszZTekstem(t, ostatni, kolumny))
    t.SetRowCount(t.RowCount() + 1);
  for (int32_t k = t.RowCount() - 1; k > r; --k) KopiujWiersz(t, k - 1, k, kolumny);
  OproznijWiersz(t, r, kolumny);
  Numeruj(t, false);
}

void UsunWierszEdytora(plat::StringTable& t, int32_t r, int32_t kolumny) {
  if (r < 1 || r >= t.RowCount()) return;
  // Runs from the top down, so each row is read before it is overwritten. The row count stays the
  // same; the emptied last row takes up the difference.
  for (int32_t k = r; k + 1 < t.RowCount(); ++k) KopiujWiersz(t, k + 1, k, kolumny);
  OproznijWiersz(t, t.RowCount() - 1, kolumny);
  Numeruj(t, false);
}

bool WpiszPunktXYRO(plat::StringTable& t, double pik, double rze, double r, std::string& komunikat) {
  // Normalised first, so that the search can read chainages typed with blanks or the other
  // separator.
  PoprawTabeleXYRO(t);
  return WpiszPunkt(t, true, pik, komunikat, [&](int32_t w, bool nowy) {
    // A changed row keeps its description, as the point is the same one; an inserted row starts
    // without one.
    if (nowy) t.SetCells(1, w, "");
    t.SetCells(2, w, Liczba(pik));
    t.SetCells(3, w, Liczba(rze));
    t.SetCells(4, w, Liczba(r));
  });
}

bool WpiszPunktXY(plat::StringTable& t, double pik, double rze, std::string& komunikat) {
  // On a matching chainage the level is overwritten even if it was "-", which turns a gap into an
  // ordinary point.
  return WpiszPunkt(t, false, pik, komunikat, [&](int32_t w, bool) {
    t.SetCells(1, w, Liczba(pik));
    t.SetCells(2, w, Liczba(rze));
  });
}

std::vector<std::string> ListaTabeliXYRO(const plat::StringTable& t) {
  std::vector<BlokListy> b{{"Pik.", "koniec pik.", {}}, {"Rze.", "koniec rze.", {}},
                           {"R=", "koniec R", {}}, {"Opis", "koniec opis", {}}};
  // Maps each block to its grid column: the description stands in column 1 but is listed last.
  const int32_t kol[4] = {2, 3, 4, 1};
  for (int32_t k = 0; k < 4; ++k)
    for (int32_t r = 1; r < t.RowCount(); ++r)
      if (!t.Cells(kol[k], r).empty()) b[static_cast<size_t>(k)].Wartosci.push_back(t.Cells(kol[k], r));
  return UlozListe("Niweleta", b);
}

std::vector<std::string> ListaTabeliXY(const plat::StringTable& t) {
  std::vector<BlokListy> b{{"Pik.", "koniec pik.", {}}, {"Rze.", "koniec rze.", {}}};
  for (int32_t k = 0; k < 2; ++k)
    for (int32_t r = 1; r < t.RowCount(); ++r)
      if (!t.Cells(k + 1, r).empty()) b[static_cast<size_t>(k)].Wartosci.push_back(t.Cells(k + 1, r));
  return UlozListe("Niweleta", b);
}

// ---- the profile list -------------------------------------------------------------------

bool IstniejeNazwaXYRO(const std::string& nazwa) {
  return std::any_of(NiweletyXYRO.begin(), NiweletyXYRO.end(),
                     [&](const NiweletaXYRO& n) { return n.Nazwa == nazwa; });
}
bool IstniejeNazwaXY(const std::string& nazwa) {
  return std::any_of(NiweletyXY.begin(), NiweletyXY.end(),
                     [&](const NiweletaXY& n) { return n.Nazwa == nazwa; });
}

TWynikWpisu SprawdzNazwe(bool xyro, const std::string& nazwa, int32_t biezacy) {
  TWynikWpisu w{1, "ok"};
  const int32_t n = xyro ? IloscNiwXYRO() : IloscNiwXY();
  for (int32_t i = 0; i < n; ++i) {
    const std::string& inna = xyro ? NiweletyXYRO[static_cast<size_t>(i)].Nazwa
                                   : NiweletyXY[static_cast<size_t>(i)].Nazwa;
    // The profile's own index is skipped, so confirming an unchanged name is accepted.
    if (i != biezacy && inna == nazwa) w = {0, "Istnieje już niweleta o nazwie : " + nazwa};
  }
  // Tested last, so for a name both short and taken the length message is the one returned.
  if (Znaki(nazwa) < 3) w = {0, "Nazwa niwelety musi się składać z min 3 znaków."};
  return w;
}

namespace {

// Steps 1 to 4 of an adding: the name asked for when none was given, the refusals.
bool NazwaNowej(bool xyro, std::string& nazwa, TWynikWpisu& w) {
  w = {1, ""};
  bool potwierdzona = true;
  // The limits differ: with under 2 characters the name is asked for, with exactly 2 it is refused
  // below without a question.
  if (Znaki(nazwa) < 2) {
    nazwa.clear();
    potwierdzona = g_porty.PytanieWprowadz(
        xyro ? "Dodawanie niwelety XYRO, wprowadź nazwę (min. 3 znaki):"
             : "Dodawanie niwelety XY, wprowadź nazwę (min. 3 znaki):",
        nazwa);
  }
  nazwa = txt::Cut(nazwa, kMaksNazwa);  // what the project keeps of it is what is checked
  const bool krotka = Znaki(nazwa) < 3;
  // After a cancelled question the name is usually short as well, so no message about its length
  // is shown then.
  if (krotka && potwierdzona) Porty().Komunikat("Nazwa niwelety musi składa się z min. 3 znaków");
  const bool zajeta = xyro ? IstniejeNazwaXYRO(nazwa) : IstniejeNazwaXY(nazwa);
  if (zajeta) Porty().Komunikat("Istnieje już niweleta o nazwie : " + nazwa);
  if (!potwierdzona || zajeta || krotka) {
    w = {0, xyro ? "Anulowano dodanie niwelety XYRO." : "Anulowano dodanie niwelety XY."};
    return false;
  }
  return true;
}

}  // namespace

// A copy takes over the whole source, points and drawing settings included, and then gets the new
// name; the source's name is saved beforehand for the status text.
TWynikWpisu DodajNiweleteXYRO(std::string nazwa, int32_t zrodlo) {
  TWynikWpisu w;
  if (!NazwaNowej(true, nazwa, w)) return w;
  std::string skopiowana;
  NiweletaXYRO p;
  if (zrodlo == -2) {
    p = NiweletaXYROBiezaca;
    skopiowana = p.Nazwa;
  } else if (zrodlo >= 0 && zrodlo < IloscNiwXYRO()) {
    p = NiweletyXYRO[static_cast<size_t>(zrodlo)];
    skopiowana = p.Nazwa;
  } else {
    p.Liczba = 0;
    p.Rysowana = p.PiszPik = p.PiszSpadki = p.PiszRzedne = true;
    p.DoPrzeliczenia = true;
    // An empty profile has fewer than 2 points, so it starts as not valid with the matching fault
    // text.
    p.Poprawna = false;
    p.Grubosc = 0.2f;
    p.Kolor = plat::RGB(255, 0, 0);
    p.Kolor2 = plat::RGB(150, 150, 150);
    p.OpisBledu = "Niweleta musi składać się z min. 2 punktów";
  }
  p.Nazwa = nazwa;
  NiweletyXYRO.push_back(p);
  Zmieniono(false);
  // The number is the count after appending, so a profile added to three others is reported as N4.
  w.Komunikat = "Dodano niweletę XYRO,nr N" + Nr(IloscNiwXYRO()) + " nazwa : " + nazwa;
  if (zrodlo != -1) w.Komunikat += "  i skopiowano " + skopiowana;
  w.Komunikat = txt::Cut(w.Komunikat, 255);
  return w;
}

TWynikWpisu DodajNiweleteXY(std::string nazwa, int32_t zrodlo) {
  TWynikWpisu w;
  if (!NazwaNowej(false, nazwa, w)) return w;
  NiweletaXY p;
  std::string skopiowana;
  if (zrodlo == -2) {
    p = NiweletaXYBiezaca;
    skopiowana = p.Nazwa;
  } else {
    p.Liczba = 0;
    p.PiszSpadki = p.PiszRzedne = p.PiszPik = p.Rysowana = true;
    p.Grubosc = 0.2f;
    p.Kolor = plat::RGB(255, 0, 0);
  }
  p.Nazwa = nazwa;
  NiweletyXY.push_back(p);
  Zmieniono(false);
  w.Komunikat = "Dodano niweletę XY,nr D" + Nr(IloscNiwXY()) + " nazwa : " + nazwa;
  if (zrodlo == -2) w.Komunikat += "  i skopiowano " + skopiowana;
  w.Komunikat = txt::Cut(w.Komunikat, 255);
  return w;
}

TWynikWpisu ZmienNazweNiwelety(bool xyro, const std::string& preset) {
  TWynikWpisu w{0, "Anulowano zmianę nazwy."};
  std::string nowa = preset;
  if (!g_porty.PytanieWprowadz("Podaj nazwę niwelety.", nowa)) return w;
  nowa = txt::Cut(nowa, kMaksNazwa);
  const int32_t nr = xyro ? nrNN : nrNXY;
  w = SprawdzNazwe(xyro, nowa, nr);
  if (!w.Ok) return w;
  std::string& nazwa = xyro ? NiweletaXYROBiezaca.Nazwa : NiweletaXYBiezaca.Nazwa;
  // Built before the assignment, because nazwa refers to the open profile's own name and would
  // already show the new one.
  w.Komunikat = nazwa + (xyro ? " zmiana na " : " zmiana nazwy na ") + nowa;
  nazwa = nowa;
  // The list entry is renamed along with the open profile, so both agree without a store. Point
  // edits not yet stored stay out of the list.
  if (xyro && nr >= 0 && nr < IloscNiwXYRO()) NiweletyXYRO[static_cast<size_t>(nr)].Nazwa = nowa;
  if (!xyro && nr >= 0 && nr < IloscNiwXY()) NiweletyXY[static_cast<size_t>(nr)].Nazwa = nowa;
  Zmieniono(false);
  return w;
}

void PodajNazweXY() {
  std::string nowa = NiweletaXYBiezaca.Nazwa;
  if (!g_porty.PytanieWprowadz("Podaj nazwę niwelety.", nowa)) return;
  // The replacement number counts from 1: index 0 gives "NiwXY D1". The list entry gets the name
  // when ZapiszBiezacaXY copies the profile.
  if (Znaki(nowa) < 3) nowa = "NiwXY D" + Nr(nrNXY + 1);
  NiweletaXYBiezaca.Nazwa = txt::Cut(nowa, kMaksNazwa);
}

bool ZapiszBiezacaXYRO() {
  if (nrNN < 0 || nrNN >= IloscNiwXYRO()) return false;
  NiweletyXYRO[static_cast<size_t>(nrNN)] = NiweletaXYROBiezaca;
  Zmieniono(true);
  return true;
}

bool ZapiszBiezacaXY() {
  if (nrNXY < 0 || nrNXY >= IloscNiwXY()) return false;
  NiweletyXY[static_cast<size_t>(nrNXY)] = NiweletaXYBiezaca;
  // Works by list index, so it has to follow the copy; before it the entry still holds the
  // previous points.
  ZakresNiweletyXYNr(nrNXY);
  Zmieniono(true);
  return true;
}

bool UsunNiweleteXYRO(int32_t i) {
  if (i < 0 || i >= IloscNiwXYRO()) return false;
  // Later profiles move down one place, so N3 becomes N2 when N2 is deleted. nrNN is not adjusted
  // here, so a caller has to settle which profile is current.
  NiweletyXYRO.erase(NiweletyXYRO.begin() + i);
  Zmieniono(true);
  return true;
}

bool UsunNiweleteXY(int32_t i) {
  if (i < 0 || i >= IloscNiwXY()) return false;
  NiweletyXY.erase(NiweletyXY.begin() + i);
  Zmieniono(true);
  return true;
}

}  // namespace tarvo2
