// Records of the route of the terrain editor: vertices as typed and as computed, the design
// parameters by chainage, edge offsets, cross-falls, ramps, kerb edges, the auxiliary route, the
// route stations and the route-check messages. The route code adds its own fields here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pelago/core/geometria_typy.h"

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

// The elements of one clothoid of parameter A running into an arc of radius R (local frame: x
// along the tangent at the clothoid's origin, y across it). `Rez1`, `Rez2` and `Z` are not filled
// by the element table; the arc layout writes the arc's external distance into `Z` of the entry
// clothoid.
struct TParametryKlotoidy {
  double R = 0.0, A = 0.0, L = 0.0;
  double Tau = 0.0;  // tangent angle at the end
  double X = 0.0, Y = 0.0;  // end point
  double H = 0.0;           // shift of the arc
  double Xs = 0.0, Ys = 0.0;  // arc centre
  double T = 0.0, Td = 0.0, Tk = 0.0, N = 0.0, U = 0.0, V = 0.0;
  double Rez1 = 0.0, Rez2 = 0.0;
  double Z = 0.0;
};

// A computed vertex (internal coordinates: as entered minus the coordinate shift). Main points:
// PK1 start of the entry clothoid, KK1 its end = PLK arc start, SLK arc middle, KLK arc end = PK2
// start of the exit clothoid, KK2 its end. Arc angles: with ZwrotPrawy 1 a point at t is
// (XS + R sin t, YS + R cos t), with 0 (XS + R sin(2pi - t), YS + R cos(2pi - t)).
struct TZalomTrasy {
  std::string Opis;
  double X = 0.0;
  double Y = 0.0;
  double PikW = 0.0;
  float PoszL = 0.0f, PoszP = 0.0f;
  uint8_t JestLuk = 0;
  double OpisX = 0.0, OpisY = 0.0;
  double PikPLK = 0.0, PikKLK = 0.0, PikSLK = 0.0;
  std::string Etykieta;
  TPunktXY PunktPLK, PunktKLK, PunktSLK;
  char Cwiartka = ' ';
  double XS = 0.0, YS = 0.0;
  double B = 0.0;
  double T = 0.0;
  double L = 0.0;
  double Gamma = 0.0;
  double R = 0.0;
  double KatPoczatkowy = 0.0, KatKoncowy = 0.0;
  uint8_t ZwrotPrawy = 0;
  uint8_t JestKlotoida = 0;
  TParametryKlotoidy Klotoida1;
  TPunktXY PunktKK1, PunktPK1;
  double Amin = 0.0, Amax = 0.0;
  double PikPK1 = 0.0, PikKK1 = 0.0;
  uint8_t ZwrotK1 = 0;
  double AzymutK1 = 0.0;
  double T1 = 0.0;
  double OpisK1X = 0.0, OpisK1Y = 0.0;
  TParametryKlotoidy Klotoida2;
  TPunktXY PunktPK2, PunktKK2;
  double PikPK2 = 0.0, PikKK2 = 0.0;
  uint8_t ZwrotK2 = 0;
  double AzymutK2 = 0.0;
  double T2 = 0.0;
  double OpisK2X = 0.0, OpisK2Y = 0.0;
};

// The nearest point of a clothoid to a given point. Marker 'K' for the clothoid with positive
// ordinates, 'L' for the mirrored one.
struct TNajblizszyPunktKlotoidy {
  double X = 0.0, Y = 0.0;
  char Znak = ' ';
  double Odleglosc = 0.0;
  double Dlugosc = 0.0;
  double Dlugosc2 = 0.0;
  double L = 0.0;
};

// One station: axis point, edge points, chainage, levels, cross-falls (per cent), direction and
// the total widths (carriageway width plus the absolute widening).
struct TDanePikiety {
  double X = 0.0, Y = 0.0;
  double XL = 0.0, YL = 0.0;
  double XP = 0.0, YP = 0.0;
  float Pik = 0.0f;
  float H = 0.0f, HL = 0.0f, HP = 0.0f;
  float SpL = 0.0f, SpP = 0.0f;
  float Azymut = 0.0f;
  float SzerL = 0.0f, SzerP = 0.0f;
};

// A point measured against the arc of one vertex.
struct TPunktNaLuku {
  uint8_t Wewnatrz = 0;
  TPunktXY Punkt;
  double Dlugosc = 0.0;
  double Odleglosc = 0.0;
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

// A cross-fall row: the left and right cross-falls (per cent, positive falling to the left) in
// force from its chainage to the next row's. A row with the ramp flag ends a user ramp that starts
// at the previous row; plain rows have the four length fields 0.
struct TSpadkiWiersz {
  uint8_t Rampa = 0;
  float Pik = 0.0f;
  float SpL = 0.0f;
  float SpP = 0.0f;
  float Lmax = 0.0f;       // longest admissible ramp length
  float Lmin = 0.0f;       // shortest admissible ramp length
  float L = 0.0f;          // the length used
  float LZadana = -1.0f;   // the length asked for, -1 (below 0) automatic

  bool operator==(const TSpadkiWiersz&) const = default;
};

// The superelevation ramp of one route vertex: approach RS1 (start), RR1 (phase change), RK1
// (= arc start); exit RS2 (= arc end), RR2, RK2. Lengths in metres, falls in per cent, rises in
// centimetres.
struct TRampa {
  uint8_t JestRampa = 0;   // the arc is superelevated (|arc fall| > 1.99)
  float SzerL = 0.0f, SzerP = 0.0f;
  float SpL1 = 0.0f, SpP1 = 0.0f;  // approach falls
  float SpLuk = 0.0f;              // arc fall, negative on a clockwise curve
  float SpL2 = 0.0f, SpP2 = 0.0f;  // exit falls
  float Rezerwa = 0.0f;
  float LminP1 = 0.0f, LmaxP1 = 0.0f, LminP2 = 0.0f, LmaxP2 = 0.0f;
  float PrzyrostP1 = 0.0f, PrzyrostP2 = 0.0f;
  float LminL1 = 0.0f, LmaxL1 = 0.0f, LminL2 = 0.0f, LmaxL2 = 0.0f;
  float PrzyrostL1 = 0.0f, PrzyrostL2 = 0.0f;
  float iDop = 0.0f;               // allowed relative slope of an edge
  float iMinL = 0.0f, iMinP = 0.0f;
  float L1 = 0.0f, L2 = 0.0f;
  float iR11 = 0.0f, iR12 = 0.0f, iR21 = 0.0f, iR22 = 0.0f;
  uint8_t Ok1 = 0, Ok2 = 0;
  float RS1 = 0.0f, RR1 = 0.0f, RK1 = 0.0f;
  float RS2 = 0.0f, RR2 = 0.0f, RK2 = 0.0f;

  bool operator==(const TRampa&) const = default;
};

// The answer of a cross-fall query. Znacznik: -99 from the rows, -100 from the ramps. Odl: the
// chainage minus where the governing definition begins, or a phase: -100 nothing applies, -20
// inside a user ramp, -1 approach, -10 arc, -2 exit.
struct WynikSpadku {
  uint8_t WRampie = 0;
  float Pik = 0.0f;
  float SpL = 0.0f;
  float SpP = 0.0f;
  float Nieustawione = 0.0f;
  float Znacznik = 0.0f;
  float Odl = 0.0f;
  float Indeks = 0.0f;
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

// A fillet arc tangent to two straights at a corner: the arc fields of TZalomTrasy from
// Etykieta to ZwrotPrawy, with the same meanings.
struct TLukStyczny {
  std::string Etykieta;
  TPunktXY PunktPLK, PunktKLK, PunktSLK;
  char Cwiartka = ' ';
  double XS = 0.0, YS = 0.0;
  double B = 0.0;
  double T = 0.0;
  double L = 0.0;
  double Gamma = 0.0;
  double R = 0.0;
  double KatPoczatkowy = 0.0, KatKoncowy = 0.0;
  uint8_t ZwrotPrawy = 0;
};

// The edge of one side at one route vertex: the axis arc moved sideways (a middle vertex) or the
// rounding of the end piece (first and last vertex), where the edge enters and leaves the curve,
// and the corrections of the transitions. Without an arc at a middle vertex only Luk.R is set, 0.
struct TKrawedzZalomu {
  double X = 0.0;
  double Y = 0.0;
  uint8_t JestLuk = 0;
  TLukStyczny Luk;
  uint8_t JestKlotoida = 0;
  float A1 = 0.0f, A2 = 0.0f;
  TPunktXY PunktWej;
  float PrzesWejX = 0.0f, PrzesWejY = 0.0f;
  TPunktXY PunktWyj;
  float PrzesWyjX = 0.0f, PrzesWyjY = 0.0f;
};

// An element of the auxiliary route: the vertex, the total length (last element only), the
// fillet flag, the stations of the fillet's ends (of the vertex without a fillet) and the fillet;
// the typed radius is the fillet's R.
struct TElementTrasyPom {
  double X = 0.0;
  double Y = 0.0;
  double PikKoncowy = 0.0;
  uint8_t JestLuk = 0;
  double PikPoczLuku = 0.0;
  double PikKonLuku = 0.0;
  TLukStyczny Luk;
};

// A route station: chainage and its point.
struct TPikTrasy {
  float Pik = 0.0f;
  float Kierunek = 0.0f;  // azimuth of the axis at the station (radians)
  char Znacznik = ' ';    // T S K N L P, '.' for a subdivision station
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
