// TOblTrasa: the route computation (vertex table -> computed vertices with arcs, clothoids and
// chainages), design parameters by chainage, the limit of earthworks, the queries at a chainage
// and the route reports. Stateless; all data lives in the globals of trasa_stan.h and
// zmienne_prog.h. Reached through the one global instance `OblTrasa`.
//
// Chainages of the main points exist as Doubles (PikPLK, PikKLK, PikSLK) and as Singles
// (PikPK1, PikKK1, PikPK2, PikKK2); the queries compare the Singles.
//
// Queries find the element by binary search on the chainages of the computed table: on a route
// computed with TrasaPoprawna set the chainages never decrease along the table, so the answer is
// the one a scan of all vertices would give. On a failed route the answer is unspecified (but
// always safe to compute).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/alignment/przebieg.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

// Projection of a point onto the arc of one vertex.
struct TRzutNaLuk {
  uint8_t NaLuku = 0;      // the projection lies within the arc
  double x = -1.0;         // projected point; -1, -1 when the point is too far from the circle
  double y = -1.0;
  double Dlugosc = 0.0;    // arc length from the start of the arc to the projection
  double Odleglosc = 0.0;  // distance from the point to the projection
};

// The sweep of an arc from its start angle to its end angle, turned the arc's way, in [0, 2pi).
double ZakresLuku(double a1, double a2);

// The projection of (px, py) on the arc of centre (cx, cy) and radius R turning right (`wPrawo`)
// or left, from its start angle a1 over `zakres` (ZakresLuku): nothing when the point is 100 m or
// more from the circle; else the point at its angle about the centre (measured the arc's way)
// when that lies within the sweep, or else at the nearer of the sweep's start and end angles
// reckoned on from a1 (NaLuku 0).
void RzutNaLuk(double cx, double cy, double R, bool wPrawo, double a1, double zakres, double px,
               double py, TRzutNaLuk& rzut);

// One cross-section as the limit of earthworks needs it: chainage and the offsets of the left and
// right limit of earthworks from the axis (signed as the section stores them).
struct TGranicaPrzekroju {
  float Pik = 0.0f;
  float OdsuniecieL = 0.0f;
  float OdsuniecieP = 0.0f;
};

// What the route computation asks of the forms and of the other subsystems. Each hook may be
// empty; the computation then runs without it (the defaults are given per hook). The forms that
// own the data install them at start-up. The plan switches of the slopes and of the limit of
// earthworks are read from kTrasa (rSkarpy, rGrRobot).
struct TPolaczeniaTrasy {
  // After the route offset is set: the terrain model compares its stored offset with
  // PrzesuniecieX/Y and recomputes its local coordinates when they differ by more than 0.01
  // (TfNMT.PrzeliczWspolrzedneNMT). Empty: nothing.
  std::function<void()> UzgodnijWspolrzedneNMT;
  // Rebuilds the slope hatch strokes (TfSkarpy.PrzeliczKreskiSkarp). Empty: nothing.
  std::function<void()> PrzeliczKreskiSkarp;
  // The cross-sections are computed (their computed flag). Empty: false.
  std::function<bool()> PrzekrojeObliczone;
  // The cross-sections in table order for the limit of earthworks. Empty: none.
  std::function<std::vector<TGranicaPrzekroju>()> GranicePrzekrojow;
  // Route triangles and contours after a successful computation: called when TrasaPoprawna is
  // set; the callee checks the automatic switch of the contour settings and the main profile's
  // computed flag itself (TOblTrasaWarstwice). Empty: nothing.
  std::function<void()> GenerujTrojkatyIWarstwice;
};
extern TPolaczeniaTrasy PolaczeniaTrasy;

class TOblTrasa {
 public:
  // ---- computation -----------------------------------------------------------------------
  void ObliczTrase();
  bool ObliczTrasePoWczytaniu();
  void UstawPrzesuniecie();
  void ObliczZakresTrasy();
  void SprawdzZalomy(TWynikWpisu& wynik);
  void ObliczLukiKlotoidy();
  void ObliczPikietaz();
  void SprawdzNakladanieLukow(TWynikWpisu& wynik);
  void SprawdzTrasePoObliczeniu();
  void ObliczGraniceRobot();
  void ParametryProjNaPik(float pik, TParametryProjWiersz& wiersz) const;
  void UstawParametryProjNaPik(double pik) const;
  // The vertex dialog's preview: vertex z (local coordinates) between the points of the previous
  // and the next vertex.
  void ObliczZalomPodglad(const TZalomDane& z, const TPunktXY& poprzedni, const TPunktXY& nastepny,
                          TZalomTrasy& wynik) const;
  // Copies v to wynik and fills its main-point chainages from the base chainage (the chainage of
  // the previous vertex point reckoned back from the end of its curve).
  void PikietazeZalomu(const TZalomTrasy& v, TZalomTrasy& wynik, float pikBazowy,
                       const TPunktXY& poprzedni) const;

  // ---- queries at a chainage ------------------------------------------------------------
  void PunktTrasyNaPik(double pik, TPunktXY& p) const;
  TPunktXY PunktTrasyNaPik(double pik) const;
  double KierunekTrasyNaPik(double pik) const;
  double AzymutTrasyNaPik(double pik) const;
  void OpisTrasyNaPik(double pik, std::string& opis) const;
  std::string OpisTrasyNaPik(double pik) const;
  void PikPunktuNaLuku(const TZalomTrasy& v, TRzutNaLuk& rzut, double px, double py) const;

  // ---- reports (written to the report window, raporty_trasy.h) ---------------------------
  void RaportBledowTrasy() const;
  void RaportElementyTrasySkrocony(uint8_t zWspolrzednymi) const;
  void RaportElementyTrasy(uint8_t zWspolrzednymi) const;
  void RaportParametryZalomu(int32_t n) const;
  void DopiszWspolrzedneZalomu(int32_t n) const;
  void RaportWspolrzedneKrok(float od, float do_, float krok) const;
  void RaportWspolrzedneZalomow() const;
  void RaportWspolrzedneGlowne() const;

 private:
  void PikietazJednegoZalomu(size_t i);
  void NaglowekRaportu(const std::string& tytul, const std::string& kolumny) const;
  void RaportElementow(bool skrocony, uint8_t zWspolrzednymi) const;
};

extern TOblTrasa OblTrasa;

// How Tarvo2 lays the chainages and answers the queries (common/alignment/przebieg.h).
const tras::TCechyPrzebiegu& CechyPrzebiegu();

// Counts the route computations: an index built from the computed table is stale when it changed.
uint64_t WersjaObliczeniaTrasy();

}  // namespace tarvo2
