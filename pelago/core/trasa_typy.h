// Records of the route of the terrain editor: vertices as typed and as computed, the design
// parameters by chainage, edge offsets, cross-falls, ramps, kerb edges, the auxiliary route, the
// route stations and the route-check messages. The route code adds its own fields here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelago {

// A route vertex as entered (global coordinates).
struct TZalomDane {
  std::string Opis;  // at most 15 characters
  double X = 0.0;
  double Y = 0.0;
  float A1 = 0.0f;
  float A2 = 0.0f;
  float R = 0.0f;
  float PoszL = -1000.0f;  // below -999: the default widening
  float PoszP = -1000.0f;
  float SpLuk = -1.0f;     // negative: the default superelevation
  uint8_t Zaznaczony = 0;
  float SpL1 = 0.0f, SpL2 = 0.0f;
  float SpP1 = 0.0f, SpP2 = 0.0f;
  float LR1 = -1000.0f;  // negative: automatic; 0: no ramp
  float LR2 = -1000.0f;
  uint8_t WydluzK1 = 0;
  uint8_t WydluzK2 = 0;
  uint8_t KopiujSp1DoSp2 = 0;

  bool operator==(const TZalomDane&) const = default;
};

// A computed vertex (internal coordinates). The route computation fills the rest of its fields.
struct TZalomTrasy {
  std::string Opis;
  double X = 0.0;
  double Y = 0.0;
  double PikW = 0.0;
  uint8_t JestLuk = 0;
  double R = 0.0;
};

// One row of the design parameters by chainage (TabPdk).
struct TParametryProjWiersz {
  uint8_t Flaga = 0;
  float Pik = 0.0f;
  float V = 50.0f;
  float p = 0.009f;
  float k = 0.5f;
  float b = 3.0f;
  float i = 0.05f;
  float Hmax = 2.5f;
  float Hmin = 0.5f;

  bool operator==(const TParametryProjWiersz&) const = default;
};

// An edge-offset entry: chainage, offset, radius.
struct TOdKrawWpis {
  float Pik = 0.0f;
  float Odsuniecie = 0.0f;
  float R = 0.0f;

  bool operator==(const TOdKrawWpis&) const = default;
};

// A cross-fall row: chainage and the left and right cross-falls in per cent.
struct TSpadkiWiersz {
  float Pik = 0.0f;
  float SpL = 0.0f;
  float SpP = 0.0f;

  bool operator==(const TSpadkiWiersz&) const = default;
};

// A ramp between two chainages.
struct TRampa {
  float PikPocz = 0.0f;
  float PikKon = 0.0f;
  float SpL1 = 0.0f, SpL2 = 0.0f;
  float SpP1 = 0.0f, SpP2 = 0.0f;

  bool operator==(const TRampa&) const = default;
};

// A kerb edge at a vertex of the edge line.
struct TKrawedzZalomu {
  double X = 0.0;
  double Y = 0.0;
  double R = 0.0;
};

// A straight piece of a kerb line for drawing.
struct TOdcinekKrawedzi {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
};

// An arc piece of a kerb line for drawing.
struct TLukKrawedzi {
  double XS = 0.0, YS = 0.0, R = 0.0;
  double KatPocz = 0.0, KatKon = 0.0;
};

// An element of the auxiliary route: the vertex, its fillet radius and what the computation
// derives.
struct TElementTrasyPom {
  double X = 0.0;
  double Y = 0.0;
  double R = 0.0;
};

// A route station: chainage and its point.
struct TPikTrasy {
  double Pik = 0.0;
  double X = 0.0;
  double Y = 0.0;
};

// A route-check message: location (Singles), text (at most 255 characters), flag.
struct TKomunikat {
  float X = 0.0f;
  float Y = 0.0f;
  std::string Tekst;
  uint8_t Flaga = 0;
};

}  // namespace pelago
