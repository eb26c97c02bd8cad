// Questions about a surface at a plan position (containing triangle, level, level under the
// surface layer, design point there, area of one surface type) and the terrain line: the
// existing-ground levels along an axis where it crosses the TEREN lines, sorted, thinned and
// optionally eliminated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/przerzedzenie.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/punkty_typy.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

struct TPunktNaPowierzchni {
  uint8_t Znaleziony = 0;
  double X = 0, Y = 0, Z = 0;
  double Pik = 0;
  TTypNawierzchni Typ;
};

double RzednaTrojkataTEREN(int32_t t, double x, double y);
double RzednaTrojkataPROJ(int32_t t, double x, double y);
void PunktNaTEREN(double pik, double x, double y, TPunktNaPowierzchni& w);
void PunktNaPROJ(double pik, double x, double y, TPunktNaPowierzchni& w);
void RzednaSpoduTEREN(double x, double y, uint8_t& jest, double& xo, double& yo, double& z);
void RzednaSpoduPROJ(double x, double y, uint8_t& jest, double& xo, double& yo, double& z);
int32_t TrojkatPROJwXY(double x, double y);
void RzednaPROJwXY(double x, double y, uint8_t& jest, double& z);
int32_t ZnajdzPunktPROJXYZ(double x, double y, double z);
int32_t ZnajdzPunktPROJXY(double x, double y);
double PowierzchniaPROJ(char litera);

// A grid over the triangles of one set for many point queries (cut and fill, sampling,
// benchmarks): the same answer as the scan of the set, the last containing triangle.
class TSiatkaTrojkatow {
 public:
  explicit TSiatkaTrojkatow(const TZbiorNMT& z);
  int32_t OstatniTrojkat(double x, double y) const;
  // The first containing triangle, as the scan that stops at the first match answers.
  int32_t PierwszyTrojkat(double x, double y) const;
  // How many triangles contain the point (edges included).
  int32_t IleZawiera(double x, double y) const;

 private:
  const TZbiorNMT& z_;
  double x0_ = 0, y0_ = 0, g_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<int32_t> poczatki_, trojkaty_;  // per cell, triangles in falling index order
};

// ---- terrain line ------------------------------------------------------------------------------
void ObliczTerenNiweletyTrasa(uint8_t pytaj, TWynikWpisu& wynik);
void ObliczTerenNiweletyProsta(uint8_t pytaj, std::string& komunikat, float pikPocz, double xk,
                               double yk, double xp, double yp);
void ObliczTerenNiweletyLuk(uint8_t kierunek, uint8_t pytaj, std::string& komunikat,
                            float pikPocz, float katKon, float katPocz, double r, double xs,
                            double ys);
// The elimination settings through the value dialog.
void UstawEliminacje();

// Steps of the terrain line, exposed for the route's own pieces and for tests.
// Appends the TEREN ground along one chord: the crossing of every TEREN line (a line held twice
// once) and every end of a TEREN line lying on the chord, its ends included. Through the grid
// when one is given.
class TIndeksLinii;
void PrzecieciaCieciwy(const TCieciwaOsi& c, const TIndeksLinii* indeks = nullptr);
// Chords of an arc at every 0.5 degrees (angles counter-clockwise from +X; direction 0 turns
// the other way: the angles become 2pi minus the given ones and decrease).
std::vector<TCieciwaOsi> CieciwyLuku(uint8_t kierunek, double pikPocz, double katKon,
                                     double katPocz, double r, double xs, double ys);
// 50 chords of a clothoid of parameter a ending (wejsciowa) or starting at radius r, its
// origin at (x0, y0) with tangent direction kat (counter-clockwise from +X), turning left when
// lewa; the chainage of the clothoid's start point pikPocz.
std::vector<TCieciwaOsi> CieciwyKlotoidy(bool wejsciowa, double a, double r, double x0,
                                         double y0, double kat, bool lewa, double pikPocz);
// Sorts the terrain line by chainage (equal chainages keep their order) and, from the end, drops
// a point closer than 0.05 in chainage and 0.0099 in level to the next one where the line
// joining its neighbours passes it within 0.0099 (the first point: always).
void SortujIPrzerzedz();
void Eliminuj(float hdop, float lmax);
// The elimination's test of one point between its two neighbours (geo::PunktDoEliminacji).
bool PunktDoEliminacji(double pik0, double rze0, double pik1, double rze1, double pik2, double rze2,
                       float hdop, float lmax, double& tol);

// A line (chainage or offset with its level, the positions ascending) thinned to fit a limit by
// the terrain line's elimination with a fitting hdop found by halving (geo::PrzerzedzDoLimitu):
// every level of the whole line lies less than hdop from the thinned line. The export to Tarvo2
// and the ground of the cross-sections thin their lines by it.
using TPrzerzedzenie = geo::TPrzerzedzenie;
TPrzerzedzenie PrzerzedzDoLimitu(const std::vector<double>& x, const std::vector<double>& z, int32_t limit);
// A tolerance as the messages give it ("#0.000").
std::string TekstTolerancji(double hdop);
// The section lines of one surface that had to be thinned to a limit: how many, the largest
// tolerance, and the surface as the notes name it.
struct TPrzerzedzoneLinie {
  const char* Wielka;      // "Teren", "Projekt"
  const char* Dopelniacz;  // "terenu": the levels differ from the whole line "of the ground"
  int32_t Ile = 0;
  double Hdop = 0.0;
  void Dodaj(double hdop);
};
// "<Wielka> przerzedzony do <limit> punktów<kto> w przekrojach: <n> szt.; rzędne różnią się od
// pełnego <Dopelniacz> mniej niż <hdop> m."; empty when no line was thinned.
std::string NotaPrzerzedzonychLinii(const TPrzerzedzoneLinie& p, int32_t limit, const std::string& kto = {});
// The note of a thinned line of `wszystkie` points: "(eliminacja hdop=... ; lmax=...) all - gone
// = kept szt."
std::string OpisPrzerzedzenia(const TPrzerzedzenie& p, size_t wszystkie);

}  // namespace pelago
