// Slope definitions: the checks and reading of the slope form's fields (the combos as texts, the
// point table as a plain grid), the defaults of a new definition, one definition computed into
// its hatch strokes by its mode, the search of the slope face in the designed cross-sections and
// the rebuild of every slope's strokes. The slope form and the plan's commands call these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2::skarpy {

// The three ways a definition places its face.
enum class Tryb { Odleglosci = 0, Tabela = 1, Przekroje = 2 };

// The texts of the slope form's combos as typed; the checks write back the separators.
struct TPolaSkarpy {
  std::string PikStart = "0", PikKoniec = "0";
  std::string OdlP = "5", SzerP = "2", OdlK = "5", SzerK = "2";
  std::string MinSzer = "0,05", MinSpad = "10", DopPrzes = "2", OdcPocz = "0";
  std::string LsPocz = "3", LsKonc = "3", WspKresk = "1,0", OdlKresk = "2";
};

// The end treatment of one end: 0 none ("Brak"), 1 extend the top edge, 2 extend the bottom
// edge, 3 shorten the top edge, 4 shorten the bottom edge.
struct TOpcjeSkarpy {
  bool ZmiennaOdleglosc = false;
  int32_t KoniecPocz = 1;
  int32_t KoniecKon = 1;
};

inline constexpr int32_t WierszeTabeliSkarpy = 30;  // rows of the point table (row 0 the header)

// The point grid of the form: 4 columns (number, chainage, distance, width), 31 rows.
plat::StringTable NowaTabela();

// Checks of each mode; the last failing test gives the message.
TWynikWpisu SprawdzOdleglosci(TPolaSkarpy& p);
TWynikWpisu SprawdzPrzekroje(TPolaSkarpy& p);
TWynikWpisu SprawdzTabele(plat::StringTable& t);

// The grid rows from 1 while the chainage cell is filled, into Tabela and IloscWierszy.
void CzytajTabele(const plat::StringTable& t, DefinicjaSkarpy& d);
// What the form was filled with from a definition: a field or a table row still holding the text
// it was filled with gives back the definition's value (digits beyond the two the form shows).
struct TPokazanaSkarpa {
  TPolaSkarpy Pola;
  plat::StringTable Tabela;
  DefinicjaSkarpy Skarpa;
};
// The checks of the mode and, when they pass, the fields of the mode into d (name excluded).
TWynikWpisu CzytajSkarpe(Tryb tryb, TPolaSkarpy& p, plat::StringTable& t, const TOpcjeSkarpy& o,
                         DefinicjaSkarpy& d, const TPokazanaSkarpa* pokazana = nullptr);
Tryb TrybDefinicji(const DefinicjaSkarpy& d);
TOpcjeSkarpy OpcjeDefinicji(const DefinicjaSkarpy& d);

// Defaults of a new definition (the search's initial offset keeps its value).
void NowaSkarpa(DefinicjaSkarpy& d);
// The form's texts of a definition; the table rows 1..30 cleared, then its points.
void PokazSkarpe(const DefinicjaSkarpy& d, TPolaSkarpy& p, plat::StringTable& t);
// The suggested name ("Wstaw opis") from the texts as typed.
std::string OpisNazwy(Tryb tryb, const TPolaSkarpy& p, const plat::StringTable& t);
// The first and last cross-section chainage, else the route's ends.
void ZakresPrzekrojow(double& od, double& doPik);

// Table rows: insert an empty row at r (row 30 is lost), remove row r (the rest move up).
void WstawWiersz(plat::StringTable& t, int32_t r);
void UsunWiersz(plat::StringTable& t, int32_t r);
// Rows 1..30 cleared, then the points of the last computation from row 1.
void WpiszOstatniOpis(plat::StringTable& t);

// One definition into KreskiSkarpy by its mode.
void SkarpaZOdleglosci(const DefinicjaSkarpy& d);
void SkarpaZTabeli(const DefinicjaSkarpy& d);
void SkarpaZPrzekrojow(const DefinicjaSkarpy& d);
void ObliczSkarpe(const DefinicjaSkarpy& d);

// The search of the face in the designed cross-sections: points into PunktySkarpy, the
// description lines returned. dTekst is the allowed shift as typed; startowy receives the
// midpoint found in the first section (unchanged when none is searched). pikTekst writes the
// chainage of a section line (two decimals when false).
std::vector<std::string> SzukajKrawedziSkarpy(double start, double koniec, double w, double g,
                                              double c0, double d, const std::string& dTekst,
                                              double* startowy = nullptr,
                                              bool pikTekst = false);
// The description of "Pokaż opis skarpy" for the form's texts (the checks have passed).
std::vector<std::string> OpisSkarpy(const TPolaSkarpy& p, double* startowy);

// Every definition of SkarpyT into KreskiSkarp; the number of strokes.
int32_t PrzeliczKreskiSkarp();

// The preview: KreskiPodgladu := KreskiSkarpy; with at least 3 strokes the plan shows it and,
// with zoom, centres and scales on it for a paint box of w x h pixels. True when shown.
bool UstawPodglad(bool zoom, int32_t w, int32_t h);

}  // namespace tarvo2::skarpy
