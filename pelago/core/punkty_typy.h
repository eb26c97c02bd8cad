// Records of the design points, the calculation triangles, the contours, the half-sections and
// the profiles of the terrain editor, with the fields the state operations touch. Their owners
// add their own fields here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/luk_pionowy.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// A design point by coordinates; its first six fields are laid out as a TPunktNMT.
struct TPunktPROJ {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  uint8_t Znacznik = 0;
  int32_t Ref = -1;  // index of its copy among the WspW points; -1 = not copied
  std::string Opis;
  uint8_t Teren = 0;  // the level text held the letter T
  TRzednaWpis Rzedna;

  bool operator==(const TPunktPROJ&) const = default;
};

// A design point by chainage and offset along the offset base.
struct TPunktDomiar {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  uint8_t Znacznik = 0;
  int32_t Ref = -1;
  std::string Opis;
  float Pik = 0.0f;
  float Domiar = 0.0f;
  uint8_t Teren = 0;
  TRzednaWpis Rzedna;

  bool operator==(const TPunktDomiar&) const = default;
};

// One vertex of a calculation triangle: position, existing level, design level.
struct TPunkt2Z {
  double X = 0.0, Y = 0.0, ZT = 0.0, ZP = 0.0;
};

// A calculation triangle of the cut and fill.
struct TTroj2Z {
  std::array<TPunkt2Z, 3> P{};
  TTypNawierzchni TypT;
  TTypNawierzchni TypP;
  float ObjNasyp = 0.0f;
  float ObjWykop = 0.0f;
  float PoleNasyp = 0.0f;
  float PoleWykop = 0.0f;
  float Pole = 0.0f;
  int32_t IloscNasyp = 0;
  int32_t IloscWykop = 0;
  std::array<char, 4> Przypadek{};  // the case code: at most 3 characters, then zeros
};

// One point of the terrain line along an axis: chainage, level and position (Single each).
struct TPunktTerenuNiwelety {
  float Pik = 0.0f;
  float Rze = 0.0f;
  float X = 0.0f;
  float Y = 0.0f;

  bool operator==(const TPunktTerenuNiwelety&) const = default;
};

// One contour piece and its level index.
struct TOdcinekWarstwicy {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
  int32_t Poziom = 0;
};

// One contour level: level, colour, DXF colour index.
struct TPoziomWarstwicy {
  float Rzedna = 0.0f;
  int32_t Kolor = 0;
  int32_t KolorDXF = 0;
};

// One cell of a half-section row: a value and a kind letter.
struct TKomorkaPolowki {
  float Wartosc = 0.0f;
  char Rodzaj = ' ';

  bool operator==(const TKomorkaPolowki&) const = default;
};

struct SegmentPolowki {
  TKomorkaPolowki OdlPocz, OdlKon, SpadPocz, SpadKon;
  TTypNawierzchni Warstwa;

  bool operator==(const SegmentPolowki&) const = default;
};

// The longest name of a half-section definition and of its assignments, in characters: a longer
// one is held cut, and a name is looked up as it would be held (txt::TaSamaNazwaPoCieciu).
inline constexpr size_t MaksDlugoscNazwyPolowki = 150;

// A named half-section definition (51 rows, IloscWierszy of them used).
struct DefinicjaPolowki {
  std::string Nazwa;  // at most MaksDlugoscNazwyPolowki characters
  double Data = 0.0;
  int32_t IloscWierszy = 0;
  std::array<SegmentPolowki, 51> Wiersze{};

  bool operator==(const DefinicjaPolowki&) const = default;
};

// A half-section assigned along the route from a chainage on: up to the next assignment of the
// same side, the last one up to the route's end (pelago/surfaces/przypisania_polowek.h).
struct TPrzypisaniePolowki {
  float PikOd = 0.0f;
  std::string Nazwa;

  bool operator==(const TPrzypisaniePolowki&) const = default;
};

// A profile vertex: station (X), level (Y), vertical-curve radius and description (at most 100
// characters). XY profiles use X and Y only; a level of -9999 or less is a gap.
struct TWierzcholekXYRO {
  double X = 0.0;
  double Y = 0.0;
  double R = 0.0;
  std::string Opis;  // at most 100 characters

  bool operator==(const TWierzcholekXYRO&) const = default;
};

// The element of a profile vertex, shared with Tarvo2.
using ElementNiwelety = geo::ElementNiwelety;

// A profile given by vertices with vertical curves (at most 301). Vertex k (counted from 1) is
// Punkty[k - 1]; element k (from 0) belongs to vertex k + 1. The range holds 0.01 / -0.01 while
// the profile has no vertices.
struct NiweletaXYRO {
  double PikKoncowy = -0.01;
  double RzednaMax = 0.0;
  double PikPoczatkowy = 0.01;
  double RzednaMin = 0.0;
  std::string Nazwa;
  int32_t IloscPunktow = 0;  // at most 301
  std::vector<TWierzcholekXYRO> Punkty;
  uint8_t Zmieniona = 0;
  // The three state flags after the count, and the drawing properties.
  std::array<uint8_t, 3> Flagi{1, 0, 0};
  int32_t Kolor1 = 255;
  int32_t Kolor2 = 0x808080;
  std::array<uint8_t, 4> Przelaczniki{1, 1, 1, 1};
  double Grubosc = 0.2;
  // Computed, not stored: the state of the last computation and the elements.
  uint8_t Poprawna = 0;
  std::string OpisBledu;
  std::vector<ElementNiwelety> Elementy;

  bool operator==(const NiweletaXYRO&) const = default;
};

// A profile given by plain points (at most 300), point k (from 1) is Punkty[k - 1].
struct NiweletaXY {
  double PikKoncowy = -0.01;
  double RzednaMax = 0.0;
  double PikPoczatkowy = 0.01;
  double RzednaMin = 0.0;
  std::string Nazwa;
  int32_t IloscPunktow = 0;  // at most 300
  uint8_t Flaga = 0;
  std::vector<TWierzcholekXYRO> Punkty;
  int32_t Kolor = 255;
  std::array<uint8_t, 4> Przelaczniki{1, 1, 1, 1};
  double Grubosc = 0.2;

  bool operator==(const NiweletaXY&) const = default;
};

// The answer of a level query on a profile.
struct WynikRzednej {
  uint8_t Poprawny = 0;
  double Pik = 0.0;
  double Rzedna = 0.0;
};

// A point of a line sampled along a profile: chainage and level.
struct TPunktPikRze {
  double Pik = 0.0;
  double Rze = 0.0;
};

// A label of the profile preview: its preview x, its value (a station reduced into its hundred
// metres, or a level) and the position the placement gives it.
struct TEtykietaPodgladu {
  float X = 0.0f;
  float Wartosc = 0.0f;
  float Polozenie = 0.0f;

  bool operator==(const TEtykietaPodgladu&) const = default;
};

// A slope strip of the design surface: inner and outer points on two sections.
struct TPasSkarpy {
  std::array<TPunktXYZ, 4> P{};
  float Spadek1 = 0.0f;
  float Spadek2 = 0.0f;
  TTypNawierzchni Warstwa;
};

}  // namespace pelago
