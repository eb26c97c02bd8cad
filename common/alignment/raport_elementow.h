// The route element reports both programs write: the short and the full list of elements
// (straights, clothoids, arcs with their tables), the curve table of one vertex and a vertex's
// coordinate line, in the same columns. Each program gives its computed vertices as plain report
// records, its own header lines and a TCechyRaportu naming its differences, and receives the lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tras {

struct TCechyRaportu {
  // The chainage text of the program (Tarvo2 its plain chainage text, Pelago its signed one of a
  // Single).
  std::string (*Pik)(double) = nullptr;
  // A straight's length: the difference of the chainages rounded to a Single (Pelago) or as
  // they give it (Tarvo2).
  bool DlugoscProstejPojedyncza = false;
  // The exit clothoid's table shows the curve's shift Z beside T (Pelago) or T alone (Tarvo2).
  bool ZWKlotoidzie2 = false;
};

struct KlotoidaRaportu {
  double R = 0, A = 0, L = 0, tau = 0, Xs = 0, Ys = 0, T = 0, Tk = 0, Td = 0, N = 0, U = 0,
         V = 0, H = 0;
};

// One computed vertex as the reports read it.
struct ZalomRaportu {
  bool Luk = false, Klotoida = false;
  double PK1 = 0, KK1 = 0, PK2 = 0, KK2 = 0;  // main chainages as the program keeps them
  double R = 0, T = 0, B = 0, DlugoscLuku = 0, Gamma = 0;
  KlotoidaRaportu K1, K2;
  double Z = 0;  // the curve's shift (held with the entry clothoid)
};

using Linia = std::function<void(const std::string&)>;

// The header: a rule, the title, a rule, an empty line, the program's own lines (project, file,
// date), two empty lines, the column titles (those of the element lists by default) and an
// empty line.
inline const char* const kKolumnyElementow = " ELEMENT             OD         DO";
void NaglowekRaportu(const std::string& tytul, const std::vector<std::string>& opis,
                     const std::string& kolumny, const Linia& dodaj);

// The straight from vertex a to b.
void WierszProstej(const TCechyRaportu& c, const ZalomRaportu& a, const ZalomRaportu& b,
                   const Linia& dodaj);
// The short rows of a vertex's curve: clothoids and arc with length, parameter and radius.
void WierszeSkrocone(const TCechyRaportu& c, const ZalomRaportu& z, const Linia& dodaj);
// The full curve table of a vertex.
void ParametryZalomu(const TCechyRaportu& c, const ZalomRaportu& z, const Linia& dodaj);
// The coordinate line of a vertex: its description and northing, easting to three decimals.
std::string WierszWspolrzednych(const std::string& opis, double polnoc, double wschod);

// The element list of n vertices (vertex i read by `zalom`): for each vertex from the second the
// straight before it and its curve (short rows or the full table), with the coordinate lines
// when `wspolrzedne` gives them (an empty function: none).
void RaportElementow(const TCechyRaportu& c, bool skrocony, std::size_t n,
                     const std::function<ZalomRaportu(std::size_t)>& zalom,
                     const std::function<void(std::size_t)>& wspolrzedne, const Linia& dodaj);

}  // namespace tras
