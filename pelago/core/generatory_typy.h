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

// A four-point grid on an inclined plane: corners 0..3 in outline order (with their levels).
// The grid generator's names of the fields: Narozniki = Wsp, IloscN/IloscM = ileX/ileY (intervals
// along sides 1-2 and 2-3), Rozmiar1/Rozmiar2 = RozrzutX/RozrzutY (random shift of inner nodes in
// percent), Przes0X/Przes0Y = dx0/dy0, Rzedna = Rze0, Typ = Na, Flaga = Opcja, Para = lx/ly and
// Wartosc = alfa (the last rectangle built from sizes), KierunekSpadku = alfasp, Spadek = sp,
// SpadekX/SpadekY = spX/spY.
struct TGenSiatka {
  std::array<TPunktXYZ, 4> Narozniki{};
  int32_t IloscN = 0;  // divisions along the two sides
  int32_t IloscM = 0;
  double Rozmiar1 = 0.0;
  double Rozmiar2 = 0.0;
  TRzednaWpis Rzedna;
  TTypNawierzchni Typ;
  uint8_t Zaznaczony = 0;
  // Carried by the model file.
  std::string Nazwa;                    // at most 20 characters
  double Przes0X = 0.0, Przes0Y = 0.0;  // shift of the zero point
  uint8_t Flaga = 0;
  std::array<double, 2> Para{};         // a further pair of the grid
  double KierunekSpadku = 0.0;          // fall direction, degrees
  double Spadek = 0.0;                  // fall, a fraction
  double Wartosc = 0.0;
  double SpadekX = 0.0, SpadekY = 0.0;  // fall x cos and fall x sin of the direction
  std::string Grupa;                    // group label of the form caption (not stored)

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
  std::string Tekst;  // name of the profile giving the levels
  uint8_t Zaznaczony = 0;
  // Carried by the model file.
  double PikP = 0.0;             // start chainage
  double Wartosc = 0.0;
  std::string PolowkaL, PolowkaP;  // half-section names, at most 80 characters
  uint8_t ZNiwelety = 0;         // levels from the profile
  uint8_t ZFunkcji = 0;          // levels from the shape functions
  uint8_t ZPolowek = 0;          // cross-sections from the half-sections

  bool operator==(const TGenLinia&) const = default;
};

// An arc band: points 0..6. The widths and the stored value after them are Szerokosci and
// Para2[1]; the model file carries them.
struct TGenLuk {
  std::array<TPunktXYZ, 7> Punkty{};
  std::array<float, 4> Spadki{};
  std::array<int32_t, 3> Ilosci{};
  std::array<TRzednaWpis, 2> Rzedne{};
  TTypNawierzchni Typ;
  std::array<uint8_t, 3> Przelaczniki{};
  std::string Tekst;  // name of the profile giving the levels
  uint8_t Zaznaczony = 0;
  // Carried by the model file.
  std::string Nazwa;
  std::array<float, 4> Szerokosci{};  // widths L1, L2, P1, P2
  std::array<double, 2> ParaLuku{};
  double WartoscLuku = 0.0;
  std::array<double, 2> Para2{};
  std::string PolowkaL, PolowkaP;
  // Left arc: stations run from the first angle counter-clockwise (else from the second one
  // clockwise). A setting of the session, like the selected flag: the model file has no field
  // for it, and a loaded arc has it clear.
  uint8_t Lewy = 0;

  bool operator==(const TGenLuk&) const = default;
};

// A centre generator: point 0 the centre, points 1..5 the outer points. The centre generator's
// names of the fields: Punkty = P0..P5, Wartosc = WartoscDodatkowa, Ilosci = ile/ile2, Typ = Na,
// Przelacznik = KrawedzLuk, Wartosc2 = R, Para = alfa1/alfa2 (radians, held as float32 values),
// Przelacznik2 = RzedneFK.
struct TGenCentrum {
  std::array<TPunktXYZ, 6> Punkty{};
  float Wartosc = 0.0f;
  int32_t Calkowita = 0;
  std::array<int32_t, 2> Ilosci{};
  std::array<TRzednaWpis, 3> Rzedne{};
  TTypNawierzchni Typ;
  uint8_t Przelacznik = 0;
  uint8_t Zaznaczony = 0;
  // Carried by the model file.
  std::string Nazwa;
  double Wartosc2 = 0.0;
  std::array<double, 2> Para{};
  uint8_t Przelacznik2 = 0;
  std::string Grupa;  // group label of the form caption (not stored)

  bool operator==(const TGenCentrum&) const = default;
};

// A triangle generator: its three vertices.
struct TGenTrojkat {
  std::array<TPunktXYZ, 3> Wierzcholki{};
  TTypNawierzchni Typ;
  uint8_t Zaznaczony = 0;
  std::array<TRzednaWpis, 3> Rzedne{};  // the levels as entered, one per vertex

  bool operator==(const TGenTrojkat&) const = default;
};

// A plan point of the roundabout records.
struct TPunktXY2 {
  double X = 0.0;
  double Y = 0.0;

  bool operator==(const TPunktXY2&) const = default;
};

// The corner arc of one side of one entry of a circular roundabout: centre, radius (0: absent,
// the arc could not be fitted), start and end angle seen from its centre (A0 <= A1, the arc
// runs counter-clockwise), and its end points.
struct TLukWlotu {
  double Sx = 0.0, Sy = 0.0;
  double R = 0.0;
  double A0 = 0.0, A1 = 0.0;
  TPunktXY2 P0, P1;

  bool operator==(const TLukWlotu&) const = default;
};

// The three levels at the mouth of an entry: counter-clockwise edge, axis, clockwise edge
// (below -999: none).
struct TRzedneWlotu {
  float ZP = -9999.0f, Zos = -9999.0f, ZL = -9999.0f;

  bool operator==(const TRzedneWlotu&) const = default;
};

// A ring level: the level of the outer edge at an angle in degrees (Z below -999: empty row).
struct TRzednaObwodu {
  double Z = -9999.0;
  double Kat = -9999.0;

  bool operator==(const TRzednaObwodu&) const = default;
};

// A circular single-lane roundabout: carriageway between Rw and Rz about the centre, optional
// apron between Ro and Rw, up to five entries (slots always five, iWW of them used). Angles
// Kat and Ob in radians from the plan x axis counter-clockwise; the ring levels in degrees.
// The fields after ZWlotu marked "derived" are recomputed from the others.
struct TRondo {
  std::string Ozn;   // designation, at most 20 characters
  std::string Opis;  // second text, at most 20 characters
  double SrodekX = 0.0, SrodekY = 0.0;
  float Rw = 9.0f, Rz = 12.0f, Rs = 10.5f, Ro = 6.0f;
  float Sp = 0.02f, Spo = 0.02f;  // cross-falls, fractions
  float Sko = 0.0f;               // step between the carriageway and the apron, m
  float dp = 1.5f;                // triangle size, m
  int32_t iWW = 4;
  int32_t nWzdluz = 3;                  // derived
  std::array<int32_t, 5> nWszerz{2, 2, 2, 2, 2};  // derived
  std::array<float, 5> Kat{0.0f, 1.5707963f, 3.1415927f, 4.712389f, 6.2831855f};
  std::array<float, 5> Ob{};
  std::array<float, 5> L{7, 7, 7, 7, 7};
  std::array<float, 5> Rp{5, 5, 5, 5, 5};
  std::array<float, 5> Rl{5, 5, 5, 5, 5};
  std::array<float, 5> Szer{6, 6, 6, 6, 6};
  std::array<float, 5> KatL{}, KatP{};       // derived
  std::array<TLukWlotu, 5> LukP{}, LukL{};   // derived
  std::array<TRzedneWlotu, 5> ZWlotu{};
  std::array<TPunktXY2, 5> OsPierscien{}, OsKoniec{}, KrawL{}, KrawP{}, KoniecL{}, KoniecP{};  // derived
  std::array<TRzednaObwodu, 15> Rzedne{};
  uint8_t PokazRzedne = 1;
  uint8_t Opaska = 0;
  TTypNawierzchni Naw{0.4f, 'N', -1};
  TTypNawierzchni NawOpaski{0.4f, 'B', -1};
  uint8_t Zaznaczony = 0;

  bool operator==(const TRondo&) const = default;
};

// One ring vertex of a polygon roundabout: the plan point and the fillet radius there (0.01 or
// less: a sharp corner). Opis holds the vertex number from the defaults; the file leaves it out.
struct TZalomRondaW {
  double PlanX = 0.0;
  double PlanY = 0.0;
  double R = 0.0;
  std::string Opis;

  bool operator==(const TZalomRondaW&) const = default;
};

// A corner arc of an arm of a polygon roundabout: centre, radius (0: no arc), start and end
// angle (the end never below the start), the start and end points, and a byte nothing sets.
struct TLukWlotuW {
  double XS = 0.0, YS = 0.0, R = 0.0;
  double KatPocz = 0.0, KatKon = 0.0;
  double XP = 0.0, YP = 0.0;
  double XK = 0.0, YK = 0.0;
  uint8_t Bajt = 0;

  bool operator==(const TLukWlotuW&) const = default;
};

// The three levels at an arm mouth of a polygon roundabout: at the higher-station edge, on the
// axis, at the lower-station edge (-999 or less: none).
struct TRzedneWlotuW {
  float Zp = -9999.0f, Zos = -9999.0f, Zl = -9999.0f;

  bool operator==(const TRzedneWlotuW&) const = default;
};

// A level along the ring of a polygon roundabout: the level (-999 or less: none) and its station.
struct TRzednaObwoduW {
  double Rzedna = -9999.0;
  double Pik = -9999.0;

  bool operator==(const TRzednaObwoduW&) const = default;
};

// A polygon roundabout: a closed ring through iZ vertices with fillets, up to five arms leaving
// it at given ring stations. The fields marked derived are computed from the others and are not
// stored in the model file. Angles of the corner arcs use the drawing convention (the point at
// angle a lies at (cx - r sin a, cy + r cos a)); Ob is a mathematical angle in radians.
struct TRondoW {
  std::string Ozn;   // at most 20 characters
  std::string Opis;  // at most 20 characters
  std::array<TZalomRondaW, 8> Zalomy{};
  int32_t iWW = 4;  // arms, 2..5
  int32_t iZ = 4;   // ring vertices, 2..8
  int32_t nWzdluz = 3;
  std::array<float, 5> PikWlotu{};
  std::array<float, 5> Ob{};
  std::array<float, 5> L{};
  std::array<float, 5> Rl{};
  std::array<float, 5> Rp{};
  std::array<float, 5> Szer{};
  std::array<float, 5> PikKrawL{};  // derived
  std::array<float, 5> PikLukL{};   // derived
  std::array<float, 5> PikKrawP{};  // derived
  std::array<float, 5> PikLukP{};   // derived
  std::array<TLukWlotuW, 5> LukP{};  // derived
  std::array<TLukWlotuW, 5> LukL{};  // derived
  std::array<int32_t, 5> nWszerz{};  // derived
  std::array<TRzedneWlotuW, 5> ZWlotu{};
  float SzerJezdni = 4.5f;
  float SzerOpaski = 1.5f;
  float Sp = 0.02f;
  float Spo = 0.02f;
  float Sko = 0.0f;
  float dp = 1.5f;
  float PikPocz = 0.0f;  // derived
  float PikMax = 0.0f;   // derived
  uint8_t PokazRzedne = 1;
  uint8_t Opaska = 0;
  TWynikWpisu StanTrasy{1, ""};  // derived
  TTypNawierzchni Naw;
  TTypNawierzchni NawOpaski;
  std::array<TRzednaObwoduW, 15> Rzedne{};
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
