/*
 * Keeps the list of macro half templates and converts them to and from the two-row grid, with
 * length in row 0, slope in row 1 and one segment per column. A grid is read into
 * EdytowanaPolowkaMakro and, if no message came back, stored under its name. The section
 * computation later finds a half by name and steps through its segments with RzednaPoOdcinku.
 */
#include "tarvo2/sections/makro_szablony.h"

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"

namespace tarvo2 {

std::vector<PolowkaMakro> PolowkiMakro;
// Mirrors the size of PolowkiMakro; code that changes the list has to update it.
int32_t IloscPolowekMakro = 0;
PolowkaMakro EdytowanaPolowkaMakro;

namespace makro {

namespace {

// A number of the cell (separators unified); 0 when it is not one.
float Liczba(std::string_view tekst) {
  return Funkcje.TekstNaLiczbeS(tekst, 0.0f);
}

float NieUjemna(float v) { return v < 0.0f ? 0.0f : v; }

// Strips the closing 'K' or '%', which is taken to be the last character.
std::string BezOstatniego(const std::string& s) {
  return s.empty() ? s : s.substr(0, s.size() - 1);
}

}  // namespace

plat::StringTable NowaSiatka() { return plat::StringTable(kKolumnySiatki, kWierszeSiatki, 0, 0); }

// Searches from the end, so the later of two halves with the same name is found. The comparison is
// exact, including case.
int32_t ZnajdzPolowke(std::string_view nazwa) {
  for (int32_t i = static_cast<int32_t>(PolowkiMakro.size()) - 1; i >= 0; --i) {
    if (PolowkiMakro[static_cast<size_t>(i)].Nazwa == nazwa) return i;
  }
  return -1;
}

// The pointer leads into the vector and must not be kept across ZapiszPolowke, whose push_back may
// move the elements.
const PolowkaMakro* Polowka(std::string_view nazwa) {
  const int32_t i = ZnajdzPolowke(nazwa);
  return i < 0 ? nullptr : &PolowkiMakro[static_cast<size_t>(i)];
}

std::vector<std::string> NazwyPolowek() {
  std::vector<std::string> n;
  n.reserve(PolowkiMakro.size());
  for (const PolowkaMakro& p : PolowkiMakro) n.push_back(p.Nazwa);
  return n;
}

bool CzytajDlugosc(std::string_view tekst, OdcinekMakro& o) {
  // A capital 'T' anywhere makes the segment run to the terrain; its length is not used and is
  // stored as 0.
  if (tekst.find('T') != std::string_view::npos) {
    o.Dlugosc = 0.0f;
    o.TypDlugosci = 'T';
    return true;
  }
  o.Dlugosc = NieUjemna(Liczba(Funkcje.UsunSpacje(tekst)));
  o.TypDlugosci = 'm';
  return true;
}

// The marks are tested in the order K, %, colon. "-0.4K" gives -0.4, "-2%" gives -0.02 and "1:1.5"
// gives 1.5; the part before the colon is ignored. A sign survives for K and %, while negative
// values of the other two forms become 0.
bool CzytajSpadek(std::string_view tekst, OdcinekMakro& o) {
  const std::string s = Funkcje.UsunSpacje(tekst);
  if (s.find('K') != std::string::npos) {
    o.Spadek = Liczba(BezOstatniego(s));
    o.TypSpadku = 'K';
  } else if (s.find('%') != std::string::npos) {
    o.Spadek = Liczba(BezOstatniego(s)) / 100.0f;
    o.TypSpadku = '%';
  } else if (const size_t p = s.find(':'); p != std::string::npos) {
    o.Spadek = NieUjemna(Liczba(s.substr(p + 1)));
    o.TypSpadku = ':';
  } else {
    o.Spadek = NieUjemna(Liczba(s));
    o.TypSpadku = ' ';
  }
  return true;
}

std::string TekstDlugosci(const OdcinekMakro& o) {
  if (o.TypDlugosci == 'T') return "T";
  return Funkcje.LiczbaNaTekst(o.Dlugosc);
}

std::string TekstSpadku(const OdcinekMakro& o) {
  switch (o.TypSpadku) {
    case 'K':
      return Funkcje.LiczbaNaTekst(o.Spadek) + "K";
    case '%':
      return Funkcje.LiczbaNaTekstZwiezle(static_cast<double>(o.Spadek) * 100.0) + "%";
    case ':':
      return "1:" + Funkcje.LiczbaNaTekstZwiezle(o.Spadek);
    default:
      return Funkcje.LiczbaNaTekst(o.Spadek);
  }
}

// An empty result means success. The working half is overwritten even when the reading fails, and
// a later message replaces an earlier one, so a missing name is reported ahead of missing data.
std::string CzytajPolowke(const plat::StringTable& s, std::string_view nazwa) {
  std::string kom;
  PolowkaMakro& p = EdytowanaPolowkaMakro;
  p = PolowkaMakro{};
  p.Nazwa = txt::Cut(nazwa, MaxNazwyMakro);
  for (int32_t c = 0; c < s.ColCount() && p.Ilosc < MaxOdcinkowMakro; ++c) {
    const std::string dl = s.Cells(c, 0), sp = s.Cells(c, 1);
    // A column with either cell empty is skipped, and the segments after it close up.
    if (dl.empty() || sp.empty()) continue;
    OdcinekMakro o;
    if (!CzytajDlugosc(dl, o)) {
      kom = "Błędna odległość poz. " + std::to_string(c + 1);
      continue;
    }
    if (!CzytajSpadek(sp, o)) {
      kom = "Błędna spadek poz. " + std::to_string(c + 1);
      continue;
    }
    p.Odcinki[static_cast<size_t>(p.Ilosc++)] = o;
  }
  if (p.Ilosc == 0) kom = "Brak danych do zapisania.";
  if (p.Nazwa.empty()) kom = "Brak nazwy dla połówki makro.";
  return kom;
}

// An existing name is replaced in place, so names stay unique through this path. The text returned
// reports success.
std::string ZapiszPolowke(const PolowkaMakro& p) {
  const int32_t i = ZnajdzPolowke(p.Nazwa);
  if (i >= 0) {
    PolowkiMakro[static_cast<size_t>(i)] = p;
    return "Zmieniono polówkę makro : " + p.Nazwa;
  }
  PolowkiMakro.push_back(p);
  IloscPolowekMakro = static_cast<int32_t>(PolowkiMakro.size());
  return "Dodano polówkę makro : " + p.Nazwa;
}

// Returns text on success as well as on failure, so callers cannot treat a non-empty result as an
// error.
std::string DodajZmien(const plat::StringTable& s, std::string_view nazwa) {
  std::string kom = CzytajPolowke(s, nazwa);
  if (kom.empty()) kom = ZapiszPolowke(EdytowanaPolowkaMakro);
  return kom;
}

// Replaces the whole list. The right half drops 0.07 over 3.5 m, steps down 0.4, runs level for 1
// m, steps up 0.4 and then slopes at 1:1.5 to the terrain.
void UstawPolowkiStart() {
  PolowkaMakro l;
  l.Nazwa = "MakLewa";
  l.Odcinki[0] = {3.5f, 'm', -0.02f, '%'};
  l.Odcinki[1] = {0.0f, 'T', 1.5f, ':'};
  l.Ilosc = 2;
  PolowkaMakro p;
  p.Nazwa = "MakPrawa";
  p.Odcinki[0] = {3.5f, 'm', -0.02f, '%'};
  p.Odcinki[1] = {0.0f, 'm', -0.4f, 'K'};
  p.Odcinki[2] = {1.0f, 'm', 0.0f, '%'};
  p.Odcinki[3] = {0.0f, 'm', 0.4f, 'K'};
  p.Odcinki[4] = {0.0f, 'T', 1.5f, ':'};
  p.Ilosc = 5;
  PolowkiMakro = {l, p};
  IloscPolowekMakro = 2;
}

void PokazPolowke(const PolowkaMakro& p, plat::StringTable& s) {
  // All columns are emptied first, so a shorter half leaves nothing of the previous one behind.
  for (int32_t c = 0; c < s.ColCount(); ++c) {
    s.SetCells(c, 0, "");
    s.SetCells(c, 1, "");
  }
  for (int32_t i = 0; i < p.Ilosc && i < MaxOdcinkowMakro; ++i) {
    const OdcinekMakro& o = p.Odcinki[static_cast<size_t>(i)];
    s.SetCells(i, 0, TekstDlugosci(o));
    s.SetCells(i, 1, TekstSpadku(o));
  }
}

void WstawKolumne(plat::StringTable& s, int32_t k) {
  if (k < 0) return;
  // Goes from right to left so that a column is copied before it is overwritten; UsunKolumne goes
  // the other way for the same reason.
  for (int32_t j = s.ColCount() - 1; j >= k; --j) {
    for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(j + 1, r, s.Cells(j, r));
  }
  for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(k, r, "");
}

void UsunKolumne(plat::StringTable& s, int32_t k) {
  if (k < 0) return;
  for (int32_t j = k; j < s.ColCount(); ++j) {
    for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(j, r, s.Cells(j + 1, r));
  }
  for (int32_t r = 0; r < kWierszeSiatki; ++r) s.SetCells(s.ColCount(), r, "");
}

// 3.5 m at -0.02 lowers z by 0.07, and 3 m at 1:1.5 raises it by 2. 'K' adds its value whatever
// the length, and a slope without a mark keeps the elevation.
double RzednaPoOdcinku(const OdcinekMakro& o, double z) {
  switch (o.TypSpadku) {
    case '%':
      return z + static_cast<double>(o.Dlugosc) * o.Spadek;
    case ':':
      return o.Spadek > 0.0f ? z + static_cast<double>(o.Dlugosc) / o.Spadek : z;
    case 'K':
      return z + o.Spadek;
    default:
      return z;
  }
}

}  // namespace makro
}  // namespace tarvo2
