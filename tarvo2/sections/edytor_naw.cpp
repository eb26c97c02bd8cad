/*
 * Converts pavement and kerb definitions between the text of an editing form and the working
 * records NawierzchniaRobocza and KraweznikRoboczy, and edits the two catalogues. The grid holds
 * two independent column groups, 1-4 and 5-6, and row operations act on the group under the
 * cursor. To add a pavement, the cells are read into the working record by CzytajSiatke and then
 * saved from there; kerbs follow the same path through CzytajKraweznik. SprawdzSiatke is a
 * separate step that DodajZSiatki does not run. Many operations return a message, where an empty
 * string means there is nothing to report.
 */
#include "tarvo2/sections/edytor_naw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2::edytornaw {

namespace {

// Column 0 carries the row number, 1-4 the main layers (material, thickness, step, bevel) and 5-6
// the step layers (material, thickness). These numbers are written out literally throughout the
// code below, so a new column means changing those places too.
constexpr int32_t kKolumny = 7;
// The text names row 10 literally while the code tests row kWarstwy, so the two have to change
// together.
const char* const kBrakWiersza = "Wiersz 10 jest zajęty - nie można wstawić pozycji.";

std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }

// The columns of the cursor's group.
std::pair<int32_t, int32_t> Grupa(int32_t kolumna) {
  // Any column outside 5 and 6, the row-number column 0 included, counts as the main group.
  return GrupaOdsadzek(kolumna) ? std::pair{5, 6} : std::pair{1, 4};
}

// Swaps only the cells of the given group, so the other group's layers keep their rows.
void Zamien(plat::StringTable& g, int32_t a, int32_t b, std::pair<int32_t, int32_t> k) {
  for (int32_t c = k.first; c <= k.second; ++c) {
    const std::string t = g.Cells(c, a);
    g.SetCells(c, a, g.Cells(c, b));
    g.SetCells(c, b, t);
  }
}

// One filled cell is enough: a thickness left without a material still makes the row occupied.
bool WierszZajety(const plat::StringTable& g, int32_t r, std::pair<int32_t, int32_t> k) {
  for (int32_t c = k.first; c <= k.second; ++c)
    if (!g.Cells(c, r).empty()) return true;
  return false;
}

// Moves the group's cells of rows od..9 one row down (row 10's are overwritten) and empties row od.
void Rozsun(plat::StringTable& g, int32_t od, std::pair<int32_t, int32_t> k) {
  // Runs from the bottom up so that each row is read before it is overwritten; going down would
  // copy row od into all the rows below it. With od equal to kWarstwy nothing moves and that row
  // is just emptied.
  for (int32_t r = kWarstwy; r > od; --r)
    for (int32_t c = k.first; c <= k.second; ++c) g.SetCells(c, r, g.Cells(c, r - 1));
  for (int32_t c = k.first; c <= k.second; ++c) g.SetCells(c, od, "");
}

// A thickness or step: from 0 up to the largest length the files take.
float Liczba0(const std::string& s) {
  return std::min(Funkcje.TekstNaLiczbeMin(s, 0.0f, 0.0f), naw::kMaksWymiarNawierzchni);
}

// The comparison is exact, which is why SprawdzSiatke converts the cells to upper case and strips
// spaces before asking.
bool JestMaterial(const std::string& n) {
  return std::any_of(Materialy.begin(), Materialy.end(),
                     [&](const DaneMaterialu& m) { return m.Nazwa == n; });
}

std::string TekstSkosu(const TSpadekOpis& s) {
  // A blank kind marks a bare number, written without going through the slope formatter.
  if (s.Rodzaj == ' ') return txt::FloatToStr(s.Wartosc);
  return Funkcje.SpadekNaTekst(s);
}

// Only the first character of the type counts, and a space there means no type, which is the state
// WyczyscSiatke leaves. The empty test has to precede typ[0].
bool KluczPusty(const std::string& typ, const std::string& nr) {
  return nr.empty() || typ.empty() || typ[0] == ' ';
}

// A kerb size: a whole number from its minimum to the largest size the files take.
int32_t Cm(const std::string& s, int32_t domyslna, int32_t minimum) {
  return Funkcje.TekstNaCalkowitaZakres(s, domyslna, minimum, naw::kMaksWymiarKraweznika);
}

}  // namespace

void UstawSiatke(plat::StringTable& g) {
  g.SetColCount(kKolumny);
  // One row more than there are layers, because row 0 holds the titles; grid row r is therefore
  // position r, but index r - 1 in the arrays.
  g.SetRowCount(kWarstwy + 1);
  const char* t[kKolumny] = {"", "Materiał", "Gr.", "ods.", "skos", "Materiał", "Gr."};
  for (int32_t c = 0; c < kKolumny; ++c) g.SetCells(c, 0, t[c]);
  for (int32_t r = 1; r <= kWarstwy; ++r) g.SetCells(0, r, txt::IntToStr(r));
}

// Titles, row numbers and p.Schodkowanie survive. The type becomes a space, so KluczPusty refuses
// to add the form until a type is entered again.
void WyczyscSiatke(plat::StringTable& g, PolaNawierzchni& p) {
  for (int32_t r = 1; r <= kWarstwy; ++r)
    for (int32_t c = 1; c < kKolumny; ++c) g.SetCells(c, r, "");
  p.Nazwa.clear();
  p.Nr.clear();
  p.Typ = " ";
}

// Replaces the whole working record with the contents of the form. Besides reading, it changes the
// form itself: p.Typ is left in upper case.
void CzytajSiatke(const plat::StringTable& g, PolaNawierzchni& p) {
  DaneNawierzchni& n = NawierzchniaRobocza;
  naw::WyczyscNawierzchnie(n);
  // The fraction is dropped, so "12.7" gives 12; text that is not a number gives 1.
  n.Numer = Funkcje.CzyLiczba(p.Nr)
                ? static_cast<int32_t>(std::trunc(Funkcje.TekstNaLiczbeS(p.Nr, 1.0f)))
                : 1;
  p.Typ = txt::UpperCase(p.Typ);
  // A missing type becomes 'N', while a letter that CzyLiteraWarstwy rejects becomes 'X'. The
  // record's type can therefore differ from the one still shown in p.Typ.
  n.Typ = p.Typ.empty() ? 'N' : p.Typ[0];
  if (!Funkcje.CzyLiteraWarstwy(n.Typ)) n.Typ = 'X';
  n.Opis = txt::Cut(p.Nazwa, MaxDlugoscOpisuNawierzchni);
  // Separate write positions for the two groups, advanced only on rows with a material, so gaps
  // close up. Materials in rows 1 and 3 land in Warstwy[0] and Warstwy[1]; a row without a
  // material is dropped together with its thickness.
  size_t i = 0, j = 0;
  for (int32_t r = 1; r <= kWarstwy; ++r) {
    if (!g.Cells(1, r).empty()) {
      n.Warstwy[i].Material = txt::Cut(txt::UpperCase(g.Cells(1, r)), MaxDlugoscNazwyMaterialu);
      n.Warstwy[i].Grubosc = Liczba0(g.Cells(2, r));
      if (!g.Cells(3, r).empty()) n.Odsadzki[i] = Liczba0(g.Cells(3, r));
      if (!g.Cells(4, r).empty()) {
        n.Skosy[i] = Funkcje.TekstNaSpadek(g.Cells(4, r));
        const double m = naw::kMaksWymiarNawierzchni;
        // Unlike thicknesses, a bevel may be negative, so it is limited on both sides. The finite
        // test is needed because std::clamp lets a NaN through unchanged.
        n.Skosy[i].Wartosc = std::isfinite(n.Skosy[i].Wartosc) ? std::clamp(n.Skosy[i].Wartosc, -m, m) : 0.0;
      }
      ++i;
    }
    if (!g.Cells(5, r).empty()) {
      n.WarstwyOds[j].Material = txt::Cut(txt::UpperCase(g.Cells(5, r)), MaxDlugoscNazwyMaterialu);
      n.WarstwyOds[j].Grubosc = Liczba0(g.Cells(6, r));
      ++j;
    }
  }
  n.Schodkowanie = p.Schodkowanie;
  // Comes last, when the layers and the flag are already in the working record; nothing above sets
  // the sums.
  naw::PrzeliczSumy();
}

void PokazNawierzchnie(const DaneNawierzchni& n, plat::StringTable& g, PolaNawierzchni& p) {
  // Clearing first matters because the loops below fill only as many rows as there are layers; a
  // longer pavement shown earlier would otherwise leave its tail behind.
  WyczyscSiatke(g, p);
  p.Schodkowanie = n.Schodkowanie;
  p.Nazwa = n.Opis;
  // The stored count is limited to the array and grid size, so a bad value cannot index past the
  // end or reach below zero.
  const int32_t ile = std::clamp(n.IloscWarstw, 0, kWarstwy);
  for (int32_t i = 0; i < ile; ++i) {
    const size_t k = static_cast<size_t>(i);
    g.SetCells(1, i + 1, n.Warstwy[k].Material);
    g.SetCells(2, i + 1, F("###0.0#", n.Warstwy[k].Grubosc));
    g.SetCells(3, i + 1, F("###0.0#", n.Odsadzki[k]));
    if (n.Skosy[k].Wartosc > 0.001) g.SetCells(4, i + 1, TekstSkosu(n.Skosy[k]));
  }
  const int32_t ileOds = std::clamp(n.IloscWarstwOds, 0, kWarstwy);
  for (int32_t i = 0; i < ileOds; ++i) {
    g.SetCells(5, i + 1, n.WarstwyOds[static_cast<size_t>(i)].Material);
    g.SetCells(6, i + 1, F("###0.0#", n.WarstwyOds[static_cast<size_t>(i)].Grubosc));
  }
  p.Typ = std::string(1, n.Typ);
  p.Nr = txt::IntToStr(n.Numer);
}

// Works in three passes: cleans the cells in place, checks materials and numbers, then checks the
// geometry. The grid is changed even when errors are found. An empty thickness, step or bevel is
// accepted, and the cells of a row without a material are not checked for format, matching
// CzytajSiatke, which skips such rows.
WynikSiatki SprawdzSiatke(plat::StringTable& g, bool schodkowanie) {
  WynikSiatki w;
  for (int32_t r = 1; r <= kWarstwy; ++r) {
    for (int32_t c : {1, 5})
      if (!g.Cells(c, r).empty()) g.SetCells(c, r, txt::UsunSpacje(txt::UpperCase(g.Cells(c, r))));
    for (int32_t c : {2, 3, 6})
      if (!g.Cells(c, r).empty()) g.SetCells(c, r, txt::PoprawSeparator(g.Cells(c, r)));
    if (!g.Cells(4, r).empty()) g.SetCells(4, r, txt::UsunSpacje(g.Cells(4, r)));
  }
  // Linie collects every error in the order found, while Komunikat ends up holding the last one.
  auto blad = [&w](const std::string& s) {
    w.Linie.push_back(s);
    w.Komunikat = s;
  };
  for (int32_t r = 1; r <= kWarstwy; ++r) {
    const std::string nr = txt::IntToStr(r);
    const std::string m = g.Cells(1, r);
    if (!m.empty()) {
      if (!JestMaterial(m)) blad("Nieprawidłowy (brak) materiał : " + m + " na  poz. " + nr);
      const std::string gr = g.Cells(2, r), od = g.Cells(3, r), sk = g.Cells(4, r);
      if (!gr.empty() && !Funkcje.CzyLiczba(gr))
        blad("Nieprawidłowa grubość materiału : " + gr + " na poz. " + nr);
      if (!od.empty() && !Funkcje.CzyLiczba(od))
        blad("Nieprawidłowa odsadzka : " + od + " na poz. " + nr);
      if (!sk.empty() && !Funkcje.SprawdzOpisSpadku(sk).Ok)
        blad("Nieprawidłowy skos : " + sk + " na poz. " + nr);
    }
    const std::string mo = g.Cells(5, r);
    if (!mo.empty()) {
      if (!JestMaterial(mo))
        blad("Nieprawidłowy (brak) materiał (odsadzka) : " + mo + " na  poz. " + nr);
      const std::string gr = g.Cells(6, r);
      if (!gr.empty() && !Funkcje.CzyLiczba(gr))
        blad("Nieprawidłowa grubość materiału (odsadzka) : " + gr + " na poz. " + nr);
    }
  }
  // The geometry is tested only after the texts have passed, since it computes with the parsed
  // numbers.
  if (w.Linie.empty() && schodkowanie) {
    float a = 0.0f;
    // Goes from the bottom row up, with a holding minus the sum of the steps met so far. Say the
    // lowest step is 10, giving a = -10, under a thickness of 20: a bevel value of 0.5 gives 20 *
    // 0.5 - 10 = 0 and passes, while 1 gives 10 and is reported. A step of 5 in the next row up
    // makes a = -15, so higher layers have more room.
    for (int32_t r = kWarstwy; r >= 1; --r) {
      if (g.Cells(3, r).empty()) continue;
      a = a - Liczba0(g.Cells(3, r));
      const float t = Liczba0(g.Cells(2, r));
      const std::string sk = g.Cells(4, r);
      const float k = sk.empty() ? 0.0f : static_cast<float>(Funkcje.TekstNaSpadek(sk).Wartosc);
      // The 0.001 margin absorbs float rounding, so a bevel that just reaches the edge is not
      // reported.
      if (t * k + a > 0.001f)
        blad("Skos materiału nie może przekraczać obrysu segmentu " + sk + " na poz. " +
             txt::IntToStr(r));
    }
  }
  w.Ok = w.Linie.empty();
  return w;
}

// Tells beforehand whether saving would add or replace: when the pair of type and number is
// already taken, for example N and 12, the caption becomes "Zmień : N12".
std::string NapisPrzyciskuDodaj(const PolaNawierzchni& p) {
  if (p.Nr.empty()) return "Dodaj nawierzchnię";
  const int32_t n = Funkcje.TekstNaCalkowitaMin(p.Nr, 1, 1);
  const char c = p.Typ.empty() ? ' ' : p.Typ[0];
  if (naw::NumerWolny(n, c)) return "Dodaj nawierzchnię";
  return "Zmień : " + std::string(1, c) + txt::IntToStr(n);
}

// Sorting before listing keeps line i equal to KatalogNawierzchni[i], the index that PytanieTypu,
// ZmienTypNawierzchni and their number counterparts take. An index remembered from before this
// call may point to another pavement.
std::vector<std::string> ListaNawierzchni() {
  naw::SortujNawierzchnie();
  std::vector<std::string> l;
  for (const DaneNawierzchni& n : KatalogNawierzchni)
    l.push_back(std::string(1, n.Typ) + txt::IntToStr(n.Numer) + "  " + n.Opis + "  " +
                F("##0.00", n.H / 100.0) + std::string(1, n.Typ));
  return l;
}

bool GrupaOdsadzek(int32_t kolumna) { return kolumna == 5 || kolumna == 6; }

std::string WstawPozycje(plat::StringTable& g) {
  const auto k = Grupa(g.Col());
  const int32_t r = g.Row();
  if (r < 1 || r > kWarstwy) return {};
  // Refused when the group's last row is in use, because Rozsun would overwrite it. The header row
  // gives an empty result as well, so an empty string does not prove that a row was inserted.
  if (WierszZajety(g, kWarstwy, k)) return kBrakWiersza;
  Rozsun(g, r, k);
  return {};
}

void UsunPozycje(plat::StringTable& g) {
  const auto k = Grupa(g.Col());
  const int32_t r = g.Row();
  if (r < 1 || r > kWarstwy) return;
  // Goes downwards, the reverse of Rozsun, so each row is read before it is replaced. The last row
  // has no successor and is emptied separately, or it would appear twice.
  for (int32_t w = r; w < kWarstwy; ++w)
    for (int32_t c = k.first; c <= k.second; ++c) g.SetCells(c, w, g.Cells(c, w + 1));
  for (int32_t c = k.first; c <= k.second; ++c) g.SetCells(c, kWarstwy, "");
}

bool PrzesunWGore(plat::StringTable& g) {
  const int32_t r = g.Row();
  // Row 1 cannot move up, since the swap would pull the titles of row 0 into the data.
  if (r < 2 || r > kWarstwy) return false;
  Zamien(g, r, r - 1, Grupa(g.Col()));
  // The cursor follows the moved row, so repeated calls carry the same layer further.
  g.SetRow(r - 1);
  return true;
}

bool PrzesunWDol(plat::StringTable& g) {
  const int32_t r = g.Row();
  if (r < 1 || r >= kWarstwy) return false;
  Zamien(g, r, r + 1, Grupa(g.Col()));
  g.SetRow(r + 1);
  return true;
}

// In the step group the row is simply overwritten. In the main group a row that already has a
// material or thickness is pushed down first, which can fail when the last row is occupied;
// nothing has been changed by then.
std::string WstawMaterial(plat::StringTable& g, const DaneMaterialu& m) {
  const int32_t r = g.Row();
  if (r < 1 || r > kWarstwy) return {};
  const std::string gr = F("##0.0#", m.GruboscDomyslna);
  if (GrupaOdsadzek(g.Col())) {
    g.SetCells(5, r, m.Nazwa);
    g.SetCells(6, r, gr);
    return {};
  }
  // A row holding just a step or bevel counts as free, so the material joins them without any
  // shift.
  if (!g.Cells(1, r).empty() || !g.Cells(2, r).empty()) {
    if (WierszZajety(g, kWarstwy, {1, 4})) return kBrakWiersza;
    // the cursor row keeps its step and bevel
    const std::string od = g.Cells(3, r), sk = g.Cells(4, r);
    // Rozsun empties the cursor row, hence the copies taken before it. Inserting B above A with
    // thickness 5 and step 10 gives B with its default thickness and step 10, followed by A, 5,
    // 10.
    Rozsun(g, r, {1, 4});
    g.SetCells(3, r, od);
    g.SetCells(4, r, sk);
  }
  g.SetCells(1, r, m.Nazwa);
  g.SetCells(2, r, gr);
  return {};
}

// Replaces the thickness with the material's default even if another had been typed; step and
// bevel stay as they were.
void ZmienMaterial(plat::StringTable& g, const DaneMaterialu& m) {
  const int32_t r = g.Row();
  if (r < 1 || r > kWarstwy) return;
  const int32_t c = GrupaOdsadzek(g.Col()) ? 5 : 1;
  g.SetCells(c, r, m.Nazwa);
  g.SetCells(c + 1, r, F("##0.0#", m.GruboscDomyslna));
}

void MaterialDoPierwszegoWolnego(plat::StringTable& g, bool odsadzki, const DaneMaterialu& m) {
  const int32_t c = odsadzki ? 5 : 1;
  int32_t r = 1;
  while (r < kWarstwy && !g.Cells(c, r).empty() && !g.Cells(c + 1, r).empty()) ++r;
  g.SetCells(c, r, m.Nazwa);
  g.SetCells(c + 1, r, F("##0.0#", m.GruboscDomyslna));
}

// The returned text is only the refusal for a missing key. The outcome of saving goes to status,
// and notes about shortened names go to uwaga, one per line.
std::string DodajZSiatki(plat::StringTable& g, PolaNawierzchni& p, std::string& status,
                         std::string& uwaga) {
  uwaga.clear();
  if (KluczPusty(p.Typ, p.Nr)) return "Aby dodać nawierzchnię należy określić typ oraz numer.";
  // CzytajSiatke cuts names to the same limit without a word, so the columns are handled here
  // first to obtain a note for the user.
  for (const auto& [k, nazwa] : {std::pair{1, "Materiał"}, std::pair{5, "Materiał odsadzki"}}) {
    const std::string u = ObetnijKolumne(g, k, MaxDlugoscNazwyMaterialu, nazwa);
    if (!u.empty()) uwaga += (uwaga.empty() ? "" : "\n") + u;
  }
  CzytajSiatke(g, p);
  status = naw::ZapiszNawierzchnie();
  return {};
}

std::string PytanieTypu(int32_t i) {
  // An index outside the catalogue, such as -1 for no selection, yields an empty question.
  if (i < 0 || static_cast<size_t>(i) >= KatalogNawierzchni.size()) return {};
  const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(i)];
  return "Podaj nowy typ dla nawierzchni : " + std::string(1, n.Typ) + txt::IntToStr(n.Numer) +
         " .";
}

std::string PytanieNumeru(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= KatalogNawierzchni.size()) return {};
  const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(i)];
  return "Podaj nowy numer dla nawierzchni : " + std::string(1, n.Typ) + txt::IntToStr(n.Numer) +
         ".";
}

// Type and number together identify a pavement, so the new letter is accepted only if no entry
// holds it with this number. Only the first character of the answer is used, after removing spaces
// and converting to upper case. The entry changes in place; the order is restored by the next
// ListaNawierzchni.
std::string ZmienTypNawierzchni(int32_t i, const std::string& odp, bool anulowano) {
  if (i < 0 || static_cast<size_t>(i) >= KatalogNawierzchni.size()) return {};
  if (anulowano) return "Anulowano zmianę numeru nawierzchni.";
  DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(i)];
  const std::string s = txt::UpperCase(txt::UsunSpacje(odp));
  if (s.empty() || !Funkcje.CzyLiteraWarstwy(s[0])) return "Niedopuszczalny typ nawierzchni.";
  const char c = s[0];
  // Must come before the check for a free number, because the pavement itself occupies its present
  // pair and would be reported as a duplicate.
  if (c == n.Typ) return "Nie zmieniono typu nawierzchni.";
  if (!naw::NumerWolny(n.Numer, c)) return "Istnieje już nawierzchnia o takim typie i numerze.";
  const char stary = n.Typ;
  n.Typ = c;
  OznaczZmianePrzekrojow("Zmieniono katalog nawierzchni.", -2);
  return "Zmieniono typ z " + std::string(1, stary) + "  na " + std::string(1, c) + " .";
}

std::string ZmienNumerNawierzchni(int32_t i, const std::string& odp, bool anulowano) {
  if (i < 0 || static_cast<size_t>(i) >= KatalogNawierzchni.size()) return {};
  if (anulowano) return "Anulowano zmianę numeru nawierzchni.";
  DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(i)];
  if (!Funkcje.CzyLiczba(odp)) return "Nieprawidłowy numer nawierzchni.";
  // Kept as a double until the range test has passed, since converting a huge value to int32_t
  // would be undefined. Truncation turns "12.9" into 12 and "0.5" into 0, which the range test
  // then rejects.
  const double v = std::trunc(Funkcje.TekstNaLiczbe(odp, 0.0));
  if (v == n.Numer) return "Nie zmieniono nr nawierzchni.";
  if (v <= 0.0 || v >= 1000.0) return "Numer musi zawierać się a przedziale <1,999>.";
  const int32_t nowy = static_cast<int32_t>(v);
  if (!naw::NumerWolny(nowy, n.Typ)) return "Istnieje już nawierzchnia o takim numerze.";
  const int32_t stary = n.Numer;
  n.Numer = nowy;
  OznaczZmianePrzekrojow("Zmieniono katalog nawierzchni.", -2);
  return "Zmieniono numer z " + txt::IntToStr(stary) + "  na " + odp + " .";
}

void WyczyscKatalogNawierzchni() {
  KatalogNawierzchni.clear();
  // The separate counter has to follow the container by hand; the working record is cleared as
  // well, so no deleted pavement lingers there.
  IloscNawierzchni = 0;
  naw::WyczyscNawierzchnie(NawierzchniaRobocza);
  OznaczZmianePrzekrojow("Zmieniono katalog nawierzchni.", -2);
}

std::vector<std::string> OpisNawierzchni(const DaneNawierzchni& n) {
  const std::string kreski(26, '-');
  std::vector<std::string> l = {"", kreski,
                                "Nawierzchnia  : " + std::string(1, n.Typ) + txt::IntToStr(n.Numer),
                                kreski,
                                "Nazwa : " + n.Opis + "   typ : " + F("###0.0##", n.H / 100.0) +
                                    std::string(1, n.Typ)};
  auto warstwa = [](int32_t nr, const WarstwaNawierzchni& w) {
    return txt::IntToStr(nr) + ". " + w.Material + " " + nawmat::Opis1Materialu(w.Material) + " " +
           nawmat::Opis2Materialu(w.Material) + " (gr.= " + F("###0.0#", w.Grubosc) + "cm.)";
  };
  const int32_t ile = std::clamp(n.IloscWarstw, 0, kWarstwy);
  if (ile > 0) {
    l.push_back("");
    l.push_back("Warstwy H = " + F("###0.0##", n.H));
    for (int32_t i = 0; i < ile; ++i) {
      const size_t k = static_cast<size_t>(i);
      std::string s = warstwa(i + 1, n.Warstwy[k]);
      // A bevel is mentioned only together with a positive step.
      if (n.Odsadzki[k] > 0.0f) {
        s += "Ods. = " + F("###0.0#", n.Odsadzki[k]);
        if (std::fabs(n.Skosy[k].Wartosc) > 0.001) s += "  skos = " + TekstSkosu(n.Skosy[k]);
      }
      l.push_back(s);
    }
  }
  const int32_t ileOds = std::clamp(n.IloscWarstwOds, 0, kWarstwy);
  // The step layers are described only when the pavement is marked as stepped, even if some are
  // stored.
  if (n.Schodkowanie && ileOds > 0) {
    l.push_back("");
    l.push_back("Warstwy wysokosc odsadzka  hods = " + F("###0.0##", n.hods));
    l.push_back("Warstwy szerokość odsadzka onaw = " + F("###0.0##", n.onaw));
    for (int32_t i = 0; i < ileOds; ++i) l.push_back(warstwa(i + 1, n.WarstwyOds[static_cast<size_t>(i)]));
  }
  return l;
}

std::vector<std::string> ListaMaterialow() {
  const std::string kreski(26, '-');
  std::vector<std::string> l = {"", kreski, "MATERIAŁY", kreski, ""};
  size_t najdl = 1;
  // The longest name sets the column width. Because najdl is never below a name's length, the
  // unsigned subtraction in the padding cannot wrap and at least two spaces remain.
  for (const DaneMaterialu& m : Materialy) najdl = std::max(najdl, txt::Length(m.Nazwa));
  for (size_t i = 0; i < Materialy.size(); ++i) {
    const DaneMaterialu& m = Materialy[i];
    std::string nr = txt::IntToStr(static_cast<int64_t>(i) + 1);
    if (nr.size() < 3) nr = std::string(3 - nr.size(), ' ') + nr;
    std::string nazwa = m.Nazwa + std::string(najdl + 2 - txt::Length(m.Nazwa), ' ');
    std::string s = nr + ".  " + nazwa + " (gr.dśl = " + F("###0.0#", m.GruboscDomyslna) +
                    "cm.)" + "| Opis |  " + m.Opis1 + " " + m.Opis2;
    if (!m.Uwagi1.empty() || !m.Uwagi2.empty()) s += " | Uwagi |  " + m.Uwagi1 + " " + m.Uwagi2;
    l.push_back(s);
  }
  return l;
}

std::vector<std::string> ListaKraweznikow() {
  naw::SortujKrawezniki();
  std::vector<std::string> l;
  for (const DaneKraweznika& k : KatalogKraweznikow)
    l.push_back(std::string(1, k.Typ) + txt::IntToStr(k.Numer) + "  " + k.Opis);
  return l;
}

// Leaves KraweznikRoboczy as it is, unlike the pavement counterpart, which also clears its working
// record.
void UsunWszystkieKrawezniki() {
  KatalogKraweznikow.clear();
  IloscKraweznikow = 0;
  OznaczZmianePrzekrojow("Zmieniono katalog krawężników.", -2);
}

// ---- kerb page ----

void CzytajKraweznik(const PolaKraweznika& p) {
  // Fills the shared working kerb. Most values come straight from their fields, but both widths
  // and PodsypkaLawa have no field of their own here and are derived below.
  DaneKraweznika& k = KraweznikRoboczy;
  k.Numer = Funkcje.TekstNaCalkowitaMin(p.Nr, -1, -1);
  k.Opis = txt::Cut(p.Nazwa, MaxDlugoscOpisuNawierzchni);
  k.dy = Funkcje.TekstNaCalkowitaZakres(p.dy, 12, -20, 50);
  k.ks1 = Cm(p.ks1, 4, 1);
  k.ks2 = Cm(p.ks2, 11, 1);
  k.kh1 = Cm(p.kh1, 12, 1);
  k.kh2 = Cm(p.kh2, 18, 1);
  k.ls1 = Cm(p.ls1, 4, 0);
  k.ls2 = Cm(p.ls2, 11, 0);
  k.lh11 = Cm(p.lh11, 4, 0);
  k.lh12 = Cm(p.lh12, 10, 0);
  k.lh2 = Cm(p.lh2, 18, 0);
  k.Typ = p.Typ.empty() ? ' ' : p.Typ[0];
  k.NaPlask = p.Plask;
  k.ZeSciekiem = p.Sciek;
  // The width follows the kerb's position: type 'O' takes ks1, a kerb laid flat kh1 + kh2, an
  // upright one ks1 + ks2. With ks 4 and 11 and kh 12 and 18 that is 15 upright and 30 flat.
  int32_t s = 0;
  if (k.Typ == 'O') s = Cm(p.ks1, 8, 1);
  else if (k.NaPlask) s = Cm(p.kh1, 12, 1) + Cm(p.kh2, 12, 1);
  else s = Cm(p.ks1, 12, 1) + Cm(p.ks2, 12, 1);
  k.SzerokoscLawa = k.SzerokoscPods = std::max(s, 1);
  // One field feeds both thicknesses, so they are equal after reading even if the kerb shown had
  // two different values.
  k.PodsypkaLawa = k.ph1 = Cm(p.ph1, 5, 1);
  k.ss1 = Cm(p.ss1, 20, 1);
  k.sh1 = Cm(p.sh1, 8, 0);
  k.sph1 = Cm(p.sph1, 3, 0);
}

// The widths and PodsypkaLawa are not passed to the form, so a kerb read back from it can differ
// from the one shown; DodajKrawZPol allows for this.
void PokazKraweznik(const DaneKraweznika& k, PolaKraweznika& p) {
  auto t = [](int32_t v) { return txt::IntToStr(v); };
  p.Nr = t(k.Numer);
  p.Nazwa = k.Opis;
  p.dy = t(k.dy);
  p.Typ = std::string(1, k.Typ);
  p.Plask = k.NaPlask;
  p.Sciek = k.ZeSciekiem;
  p.ks1 = t(k.ks1);
  p.ks2 = t(k.ks2);
  p.kh1 = t(k.kh1);
  p.kh2 = t(k.kh2);
  p.ls1 = t(k.ls1);
  p.ls2 = t(k.ls2);
  p.lh11 = t(k.lh11);
  p.lh12 = t(k.lh12);
  p.lh2 = t(k.lh2);
  p.ss1 = t(k.ss1);
  p.sh1 = t(k.sh1);
  p.sph1 = t(k.sph1);
  p.ph1 = t(k.ph1);
}

// Clears the listed dimensions only; number, name, type, dy and the two flags remain.
void WyczyscPolaKraw(PolaKraweznika& p) {
  for (std::string* s : {&p.ks1, &p.ks2, &p.kh1, &p.kh2, &p.ls1, &p.ls2, &p.lh11, &p.lh12, &p.lh2,
                         &p.ss1, &p.sh1, &p.sph1, &p.ph1})
    s->clear();
}

// Typ, and for 'K' also NaPlask and ZeSciekiem, must be set beforehand because they choose the
// values. The number and description are left alone.
void DomyslnyKraweznik(DaneKraweznika& k) {
  if (k.Typ == 'K') {
    k.ks1 = 4;
    k.ks2 = 11;
    k.kh1 = 12;
    k.kh2 = 18;
    k.ls2 = 11;
    k.lh11 = 10;
    k.lh12 = 15;
    k.lh2 = 10;
    k.PodsypkaLawa = 5;
    k.ss1 = 20;
    k.sh1 = 8;
    k.sph1 = 3;
    k.ph1 = 5;
    // Relies on ss1 and sph1 having been set just above: 20 + 3 = 23 with the flag, 5 without it.
    k.ls1 = k.ZeSciekiem ? k.ss1 + k.sph1 : 5;
    if (k.NaPlask) {
      // Turning the kerb swaps the roles of its sizes: flat gives width 12 + 18 = 30 and dy 4,
      // upright gives width 4 + 11 = 15 and dy 12.
      k.SzerokoscLawa = k.kh1 + k.kh2;
      k.dy = k.ks1;
      if (k.ZeSciekiem) k.lh11 = 0;
    } else {
      k.SzerokoscLawa = k.ks1 + k.ks2;
      k.dy = k.kh1;
    }
    k.SzerokoscPods = k.SzerokoscLawa;
    return;
  }
  k.ks1 = 8;
  k.ks2 = -1;
  k.kh1 = 30;
  k.kh2 = -1;
  k.dy = 0;
  // Both widths equal ks1, the same rule CzytajKraweznik applies to type 'O'.
  k.SzerokoscLawa = 8;
  k.ls1 = 5;
  k.ls2 = 5;
  k.lh11 = 15;
  k.lh12 = 15;
  k.lh2 = 10;
  k.PodsypkaLawa = 5;
  k.ss1 = 20;
  k.sh1 = 8;
  k.sph1 = 3;
  k.ph1 = 3;
  k.SzerokoscPods = 8;
}

std::string DodajKrawZPol(const PolaKraweznika& p, std::string& status,
                          const PokazanyKraweznik* pokazany) {
  if (KluczPusty(p.Typ, p.Nr)) return "Aby dodać krawężnik należy określić typ oraz numer.";
  // If the fields are unchanged since the kerb was shown, the stored record is used instead of the
  // texts. Reading them back would lose detail: the defaults for types other than 'K' have ks2 =
  // -1, below the minimum of 1, and PodsypkaLawa 5 beside ph1 3.
  if (pokazany && pokazany->Pola == p) KraweznikRoboczy = pokazany->Kraweznik;
  else CzytajKraweznik(p);
  status = naw::ZapiszKraweznik();
  return {};
}

std::string DodajKraweznikiPodstawowe() {
  // Allowed only on an empty catalogue, so the basic set cannot collide with existing types and
  // numbers.
  if (!KatalogKraweznikow.empty())
    return "Dodawanie krawężników podstawowych tylko w przypadku pustej listy krawężników (usuń "
           "definicje).";
  naw::KraweznikiPodstawowe();
  // The last basic kerb becomes the working one; back() requires that the call above added at
  // least one.
  KraweznikRoboczy = KatalogKraweznikow.back();
  return {};
}

}  // namespace tarvo2::edytornaw
