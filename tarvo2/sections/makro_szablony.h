// Macro-levelling half templates: the segment and template records, the templates of the
// program run, and the logic of the template form over its grid (10 columns: row 0 the length,
// row 1 the slope of segment i in column i): reading, storing by name, the starter templates,
// showing a template and the column insert and delete.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/string_table.h"

namespace tarvo2 {

inline constexpr int32_t MaxOdcinkowMakro = 10;
inline constexpr size_t MaxNazwyMakro = 50;

// One segment of a half template. TypDlugosci 'm': Dlugosc in metres; 'T': runs to the terrain.
// TypSpadku '%': Spadek a fraction; ':': n of 1:n; 'K': a vertical step in metres; ' ': plain
// value, the elevation does not change.
struct OdcinekMakro {
  float Dlugosc = 0.0f;
  char TypDlugosci = 'm';
  float Spadek = 0.0f;
  char TypSpadku = ' ';
};

struct PolowkaMakro {
  std::string Nazwa;  // at most 50 characters, compared whole
  std::array<OdcinekMakro, MaxOdcinkowMakro> Odcinki{};
  int32_t Ilosc = 0;
};

// The templates of the program run (never written to a file); IloscPolowekMakro follows its
// length.
extern std::vector<PolowkaMakro> PolowkiMakro;
extern int32_t IloscPolowekMakro;
// What the form read last.
extern PolowkaMakro EdytowanaPolowkaMakro;

namespace makro {

inline constexpr int32_t kKolumnySiatki = 10;
inline constexpr int32_t kWierszeSiatki = 2;

// An empty grid of the form: 10 columns, 2 rows, nothing fixed.
plat::StringTable NowaSiatka();

// Index of the last template named exactly so; -1 when there is none.
int32_t ZnajdzPolowke(std::string_view nazwa);
const PolowkaMakro* Polowka(std::string_view nazwa);
std::vector<std::string> NazwyPolowek();

// The length and slope cells: false when the cell cannot be read (the readers fall back to 0,
// so a typed text always reads).
bool CzytajDlugosc(std::string_view tekst, OdcinekMakro& o);
bool CzytajSpadek(std::string_view tekst, OdcinekMakro& o);
std::string TekstDlugosci(const OdcinekMakro& o);
std::string TekstSpadku(const OdcinekMakro& o);

// Reads the grid and the name into EdytowanaPolowkaMakro; the message is empty on success.
std::string CzytajPolowke(const plat::StringTable& s, std::string_view nazwa);
// Stores a template (overwrites the last one of the same name, else appends); the message says
// which.
std::string ZapiszPolowke(const PolowkaMakro& p);
// "Dodaj": reads and, when that succeeds, stores.
std::string DodajZmien(const plat::StringTable& s, std::string_view nazwa);
// "ustaw START": exactly the two starter templates "MakLewa" and "MakPrawa".
void UstawPolowkiStart();

// Shows a template in the grid (all columns emptied first).
void PokazPolowke(const PolowkaMakro& p, plat::StringTable& s);
// Column insert and delete at column k (k < 0: nothing). The content pushed past the edge stays
// there and comes back on the next delete.
void WstawKolumne(plat::StringTable& s, int32_t k);
void UsunKolumne(plat::StringTable& s, int32_t k);

// Elevation at the outer end of a segment starting at z.
double RzednaPoOdcinku(const OdcinekMakro& o, double z);

}  // namespace makro
}  // namespace tarvo2
