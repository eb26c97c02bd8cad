// Records of the design-surface generators, the roundabouts and the shape functions, with the
// fields the new-model reset, the deletions and the re-centring touch. The generator code adds
// its own fields here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pelago/core/nmt_typy.h"

namespace pelago {

// How a level was given: the index of a main design level (-1 = a typed number), the typed
// value and a third value.
struct TRzednaWpis {
  int32_t Indeks = -1;
  float Wartosc = 0.0f;
  float Wartosc2 = 0.0f;

  bool operator==(const TRzednaWpis&) const = default;
};

// A four-point grid: corners 0..3 (with their levels).
struct TGenSiatka {
  std::array<TPunktXYZ, 4> Narozniki{};
  int32_t IloscN = 0;  // divisions along the two sides
  int32_t IloscM = 0;
  double Rozmiar1 = 0.0;
  double Rozmiar2 = 0.0;
  TRzednaWpis Rzedna;
  TTypNawierzchni Typ;
  uint8_t Zaznaczony = 0;

  bool operator==(const TGenSiatka&) const = default;
};

// A line band: points 0..6; points 1 and 2 are the axis.
struct TGenLinia {
  std::array<TPunktXYZ, 7> Punkty{};
  std::array<float, 5> Szerokosci{};  // the width block
  std::array<float, 4> Spadki{};      // cross-falls (ratios)
  std::array<int32_t, 3> Ilosci{};
  std::array<TRzednaWpis, 2> Rzedne{};
  TTypNawierzchni Typ;
  std::string Nazwa;
  std::string Tekst;
  uint8_t Zaznaczony = 0;

  bool operator==(const TGenLinia&) const = default;
};

// An arc band: points 0..6.
struct TGenLuk {
  std::array<TPunktXYZ, 7> Punkty{};
  std::array<float, 5> Wartosci{};
  std::array<float, 4> Spadki{};
  std::array<int32_t, 3> Ilosci{};
  std::array<TRzednaWpis, 2> Rzedne{};
  TTypNawierzchni Typ;
  std::array<uint8_t, 3> Przelaczniki{};
  std::string Tekst;
  uint8_t Zaznaczony = 0;

  bool operator==(const TGenLuk&) const = default;
};

// A centre generator: point 0 the centre, points 1..5 the outer points.
struct TGenCentrum {
  std::array<TPunktXYZ, 6> Punkty{};
  float Wartosc = 0.0f;
  int32_t Calkowita = 0;
  std::array<int32_t, 2> Ilosci{};
  std::array<TRzednaWpis, 3> Rzedne{};
  TTypNawierzchni Typ;
  uint8_t Przelacznik = 0;
  uint8_t Zaznaczony = 0;

  bool operator==(const TGenCentrum&) const = default;
};

// A triangle generator: its three vertices.
struct TGenTrojkat {
  std::array<TPunktXYZ, 3> Wierzcholki{};
  TTypNawierzchni Typ;
  uint8_t Zaznaczony = 0;

  bool operator==(const TGenTrojkat&) const = default;
};

// A roundabout of the first kind: its centre.
struct TRondo {
  TPunktXYZ Srodek;
  uint8_t Zaznaczony = 0;

  bool operator==(const TRondo&) const = default;
};

// One ring vertex of a roundabout of the second kind: the vertex and the fillet radius.
struct TRondoWWierzcholek {
  double X = 0.0;
  double Y = 0.0;
  double R = 0.0;

  bool operator==(const TRondoWWierzcholek&) const = default;
};

// A roundabout of the second kind: the ring vertices, IloscWierzcholkow of them valid.
struct TRondoW {
  std::vector<TRondoWWierzcholek> Wierzcholki;
  int32_t IloscWierzcholkow = 0;
  uint8_t Zaznaczony = 0;

  bool operator==(const TRondoW&) const = default;
};

// A central shape function: Typ 1 cone, 2 dome, 3 ring-shaped ridge; Rodzaj 'P' design
// surface, 'T' existing ground.
struct TFunkcjaKsztaltuCentralna {
  int32_t Typ = 0;
  double X = 0.0;
  double Y = 0.0;
  float h = 0.0f;
  float r = 0.0f;
  float sp = 0.0f;
  uint8_t Bajt = 0;
  char Rodzaj = 'P';

  bool operator==(const TFunkcjaKsztaltuCentralna&) const = default;
};

// A linear shape function: the plane (or V-shaped trough) through (X + dx, Y + dy) rising along
// alfa with spP on the right and spL (below -999: none) on the left, within Zasieg of (X, Y).
struct TFunkcjaKsztaltuLiniowa {
  int32_t Numer = -1;
  double X = 0.0;
  double Y = 0.0;
  double dx = 0.0;
  double dy = 0.0;
  double Zasieg = 0.0;
  double spP = 0.0;
  double spL = 0.0;
  double alfa = 0.0;
  uint8_t Bajt = 0;

  bool operator==(const TFunkcjaKsztaltuLiniowa&) const = default;
};

// A segment in space (edges of the second-kind roundabouts, cut and fill lines, works boundary).
struct TOdcinek3D {
  double X1 = 0.0, Y1 = 0.0, Z1 = 0.0;
  double X2 = 0.0, Y2 = 0.0, Z2 = 0.0;

  bool operator==(const TOdcinek3D&) const = default;
};

// A level label for the plan drawing.
struct TOpisRzednej {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  std::string Tekst;

  bool operator==(const TOpisRzednej&) const = default;
};

}  // namespace pelago
