// Line and arc bands of the design surface (the lists GenLinie and GenLuki): the band geometry
// (corners, the point at a station and offset, the widths by side), their PROJ triangles and
// PROJ points, the list operations (add, add from typed values, delete), the common edit
// interface of the plan (window selection, move, copy, stretch, delete, snaps, previews) and
// their drawing on the plan.
//
// Record layout used here. Line band: Punkty[1], Punkty[2] the axis start and end (z the typed
// levels), Punkty[3..6] the corners left at the start, right at the start, right at the end,
// left at the end; Szerokosci and Spadki in the order L1, L2, P1, P2 (Szerokosci[4] a stored
// value); PikP the profile station at the start; Tekst the profile name; ZNiwelety, ZFunkcji,
// ZPolowek the profile, shape and half-section modes. Arc band: Punkty[0] the centre,
// Punkty[1], Punkty[2] the axis points at a1 and a2, Punkty[3..6] the corners inner at a1,
// outer at a1, outer at a2, inner at a2; ParaLuku the angles a1, a2 (radians from +x,
// counter-clockwise); WartoscLuku the radius; Para2 the profile station at station 0 and a
// stored value; Przelaczniki the profile, half-section and shape modes; Lewy the left-arc flag.
//
// Offsets across a band are negative on the left of the direction of increasing station.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/platform/color.h"
#include "common/text/datetime.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// Every line band's triangles added to the NMT working set with the steps 2.0 and 2.0;
// komunikat gets "Dodano n trójkątów."; the number added is returned.
int32_t GenerujTrojkatyLinii(std::string& komunikat);
// The same for every arc band.
int32_t GenerujTrojkatyLukow(std::string& komunikat);

// The clock that names new bands (tests set their own).
std::function<txt::TDateTime()>& ZegarPasow();


// ---- line bands -----------------------------------------------------------------------------
class TGLinLogika {
 public:
  // A copy of g with its four corners computed.
  TGenLinia ObliczNarozniki(const TGenLinia& g) const;
  // The point of the band being generated at station s and offset d.
  TPunktXYZ PunktPasa(double s, double d) const;
  // Triangles of band g into the NMT working set; the number accepted.
  int32_t GenerujTrojkaty(const TGenLinia& g, float krokWzdluz, float krokPoprzek);
  // PROJ points of band g; "Dodano n punktów projektowanych.".
  std::string DodajPunktyPROJ(const TGenLinia& g, float krokWzdluz, float krokPoprzek);

  void DodajGLin(const TGenLinia& g, TWynikWpisu& w) const;
  void DodajGLinZWartosci(int32_t indeks1, int32_t indeks2, double x1, double y1, double z1,
                          double x2, double y2, double z2, TWynikWpisu& w) const;
  void UsunGLin(int32_t n, TWynikWpisu& w) const;

  // The common edit interface (the running count goes in and comes out).
  int32_t ZaznaczOknem(int32_t n, bool wnetrze) const;
  int32_t PrzesunZaznaczone(int32_t n, double dx, double dy) const;
  int32_t KopiujZaznaczone(int32_t n, double dx, double dy) const;
  int32_t UsunZaznaczone(int32_t n) const;
  int32_t RozciagnijZaznaczone(int32_t n, double dx, double dy) const;
  void RysujPodgladEdycji(const std::string& polecenie) const;
  void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p) const;
  void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p) const;

  // The band being generated (PunktPasa evaluates it).
  TGenLinia Pas;
  double Dlugosc = 0.0;
};
extern TGLinLogika GLin;

// ---- arc bands --------------------------------------------------------------------------------
class TGLukLogika {
 public:
  // A copy of g with its axis points and corners computed and a2 below a1 raised by whole
  // turns; its radius, angles, widths, cross-falls, profile station and stored value as the
  // model file gives them back (the model offset plays no part, so the loader calls it too).
  TGenLuk ObliczNarozniki(const TGenLuk& g) const;
  // The centre (with the model offset), the two axis levels and the two level entries of a
  // typed or drawn band as the model file holds them.
  static void JakWPliku(TGenLuk& g);
  TPunktXYZ PunktPasa(double s, double d) const;
  // Widths at station s of the band being generated: the negative-offset side (negated) and
  // the positive-offset side.
  float SzerokoscUjemna(float s) const;
  float SzerokoscDodatnia(float s) const;
  int32_t GenerujTrojkaty(const TGenLuk& g, float krokWzdluz, float krokPoprzek);
  // PROJ points with the steps 5.0 and 3.0; "Dodano punkty".
  std::string DodajPunktyPROJ(const TGenLuk& g);

  void DodajGLuk(const TGenLuk& g, TWynikWpisu& w) const;
  void DodajGLukZWartosci(int32_t indeks1, int32_t indeks2, double x, double y, double z1,
                          double z2, float r, float a1, float a2, TWynikWpisu& w) const;
  void UsunGLuk(int32_t n, TWynikWpisu& w) const;

  int32_t ZaznaczOknem(int32_t n, bool wnetrze) const;
  int32_t PrzesunZaznaczone(int32_t n, double dx, double dy) const;
  int32_t KopiujZaznaczone(int32_t n, double dx, double dy) const;
  int32_t UsunZaznaczone(int32_t n) const;
  void RysujPodgladEdycji(const std::string& polecenie) const;
  void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p) const;
  void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p) const;
  void NajblizszySrodek(int32_t x, int32_t y, TPunktWskazany& p) const;

  TGenLuk Pas;
  double Dlugosc = 0.0;  // arc length of the band being generated
};
extern TGLukLogika GLuk;

// ---- drawing on the plan (plan primitives: also reach the plan DXF) --------------------------
void RysujGLin(const TGenLinia& g, plat::TColor os, plat::TColor opis, plat::TColor wypelnienie);
void RysujGLuk(const TGenLuk& g, plat::TColor os, plat::TColor opis, plat::TColor wypelnienie);
// Every band of the list in its own colours.
void RysujGLinie();
void RysujGLuki();

}  // namespace pelago
