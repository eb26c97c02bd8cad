// Program state of the route: the vertex table as entered (TZalomDane), the computed vertices
// (TZalomTrasy), the route settings and state (DaneUstawieniaTrasy), the design parameters by
// chainage and the current ones, kerb offsets, cross-falls, ramps, edge and slope lines, the limit
// of earthworks and the route surface with its contours.
//
// Lists are std::vector; the vector's size is the count (writers resize them, never a separate
// count). Optional numbers of a vertex that are not given hold -1000.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// Marker of an optional vertex number that is not given (the route default applies).
inline constexpr float NieZadano = -1000.0f;

// One route vertex as entered. The easting is stored before the northing.
struct TZalomDane {
  std::string Opis;  // up to 15 characters
  double WspY = 0.0;  // Y(E), easting, geodetic
  double WspX = 0.0;  // X(N), northing, geodetic
  float A1 = 0.0f;
  float A2 = 0.0f;
  float R = 0.0f;
  float PoszerzenieL = NieZadano;
  float PoszerzenieP = NieZadano;
  float SpadekLuk = NieZadano;
  float SpadekNajazdL = NieZadano;
  float SpadekZjazdL = NieZadano;
  float SpadekNajazdP = NieZadano;
  float SpadekZjazdP = NieZadano;
  float Rampa1 = NieZadano;
  float Rampa2 = NieZadano;
  uint8_t WydluzDoKlotoidy1 = 0;
  uint8_t WydluzDoKlotoidy2 = 0;
  uint8_t KopiujNajazd = 0;
};

// One computed vertex (never saved; rebuilt by the route computation).
struct TZalomTrasy {
  double x = 0.0;
  double y = 0.0;
  double PikZalomu = 0.0;
  double KierunekProstej = 0.0;
  float PoszerzenieP = 0.0f;
  float PoszerzenieL = 0.0f;
  uint8_t JestLuk = 0;
  double OpisX = 0.0;
  double OpisY = 0.0;
  double PikPLK = 0.0;
  double PikKLK = 0.0;
  double PikSLK = 0.0;
  // --- the arc part (the same fields as TLukZalomu) ---
  std::string Etykieta;  // up to 15 characters
  TPunktXY PunktPLK;
  TPunktXY PunktKLK;
  TPunktXY PunktSLK;
  char Kwadrant = ' ';
  TPunktXY Srodek;
  double B = 0.0;
  double T = 0.0;
  double DlugoscLuku = 0.0;
  double KatZwrotu = 0.0;
  double KatPoczatku = 0.0;
  double KatKonca = 0.0;
  float R = 0.0f;
  uint8_t ZakretWPrawo = 0;
  // --- clothoids ---
  uint8_t JestKlotoida = 0;
  TElementyKlotoidy Klotoida1;
  TElementyKlotoidy Klotoida2;
  TPunktXY PunktKK1;
  TPunktXY PunktPK2;
  TPunktXY PunktPK1;
  TPunktXY PunktKK2;
  double Amin = 0.0;
  double Amax = 0.0;
  float PikPK1 = 0.0f;
  float PikKK1 = 0.0f;
  float PikPK2 = 0.0f;
  float PikKK2 = 0.0f;
  uint8_t Klotoida1Odwr = 0;
  uint8_t Klotoida2Odwr = 0;
  float KierunekPK1 = 0.0f;
  float StycznaPK1 = 0.0f;
  float KierunekKK2 = 0.0f;
  float StycznaKK2 = 0.0f;
  double OpisPK1X = 0.0;
  double OpisPK1Y = 0.0;
  double OpisKK2X = 0.0;
  double OpisKK2Y = 0.0;
};

// Copies a fillet result into the arc part of a computed vertex (Etykieta .. ZakretWPrawo).
void PrzepiszLuk(TZalomTrasy& z, const TLukZalomu& l);

// Route settings and route state.
struct TUstawieniaTrasy {
  uint8_t TrasaPoprawna = 0;
  uint8_t TrasaAktualna = 0;
  int32_t LiczbaZalomow = 0;
  double MaxX = 0.0;
  double MaxY = 0.0;
  double MinX = 0.0;
  double MinY = 0.0;
  std::string PlikDXF;
  float PikPoczatkowy = 0.0f;
  float PikKoncowy = 0.0f;
  float aL = 3.0f;
  float aP = 3.0f;
  float SpL = 2.0f;
  float SpP = -2.0f;
  float SpDomysl = 4.0f;
  float PoszerzenieLDomyslne = 0.0f;
  float PoszerzeniePDomyslne = 0.0f;
  double PrzesuniecieX = 0.0;
  double PrzesuniecieY = 0.0;
  float OdsunP = 0.0f;
  float RLp = 0.0f;
  float RPp = 0.0f;
  float OdsunK = 0.0f;
  float RLk = 0.0f;
  float RPk = 0.0f;
  uint8_t W3 = 1;
  uint8_t W4 = 1;
  uint8_t W5 = 0;
  uint8_t W6 = 1;
  uint8_t W8 = 0;

  bool operator==(const TUstawieniaTrasy&) const = default;
};
extern TUstawieniaTrasy DaneUstawieniaTrasy;

extern std::vector<TZalomDane> ZalomyDane;    // the route table (LiczbaZalomow entries)
extern std::vector<TZalomTrasy> ZalomyTrasy;  // computed vertices, same length

// Plan DXF output flags (the plan export sets WyjscieDXF_T around one redraw).
extern uint8_t WyjscieDXF_T;

// ---- design parameters ------------------------------------------------------------------

// One row of the design-parameter table TabPdk (row 0 is the default row).
struct TParametryProjWiersz {
  float Pik = 0.0f;
  float Vp = 50.0f;
  float DeltaP = 0.009f;
  float ParamK = 0.5f;
  float ParamB = 3.0f;
  float ParamI = 0.05f;
  float Hmax = 2.5f;
  float Hmin = 0.5f;

  bool operator==(const TParametryProjWiersz&) const = default;
};
extern std::vector<TParametryProjWiersz> TabPdk;

// Current design parameters: those valid at the chainage last asked for.
extern float Vp;
extern float ParamK;
extern float DeltaP;
extern float ParamB;
extern float ParamI;
extern float Hmin;
extern float Hmax;

// Flag of the post-computation ramp check, read by the profile sheet.
extern uint8_t RampyPoprawne;

// ---- kerbs, cross-falls, ramps ----------------------------------------------------------

struct TOdKrawWpis {
  float Pik = 0.0f;
  float Odleglosc = 0.0f;
  float Promien = 0.0f;
};
extern std::vector<TOdKrawWpis> KrawLT;  // left carriageway edge by chainage
extern std::vector<TOdKrawWpis> KrawPT;  // right

struct TSpadkiWiersz {
  uint8_t Przejscie = 0;
  float Pik = 0.0f;
  float SpadekL = 0.0f;
  float SpadekP = 0.0f;
  float Lmax = 0.0f;
  float Lmin = 0.0f;
  float L = 0.0f;
  float LZadana = 0.0f;
};
extern std::vector<TSpadkiWiersz> SpadT;

struct TRampa {
  uint8_t Ok = 0;
  float SzerL = 0.0f, SzerP = 0.0f;
  float SpadekNajazdL = 0.0f, SpadekNajazdP = 0.0f;
  float SpadekLuk = 0.0f;
  float SpadekZjazdL = 0.0f, SpadekZjazdP = 0.0f;
  float LminP1 = 0.0f, LmaxP1 = 0.0f;
  float LminP2 = 0.0f, LmaxP2 = 0.0f;
  float hP1 = 0.0f, hP2 = 0.0f;
  float LminL1 = 0.0f, LmaxL1 = 0.0f, LminL2 = 0.0f, LmaxL2 = 0.0f;
  float hL1 = 0.0f, hL2 = 0.0f;
  float iDop = 0.0f;
  float iMinL = 0.0f, iMinP = 0.0f;
  float L1 = 0.0f, L2 = 0.0f;
  float iR11 = 0.0f, iR12 = 0.0f;
  float iR21 = 0.0f, iR22 = 0.0f;
  uint8_t OkNajazd = 0, OkZjazd = 0;
  float RS1 = 0.0f, RR1 = 0.0f, RK1 = 0.0f;
  float RS2 = 0.0f, RR2 = 0.0f, RK2 = 0.0f;
};
extern std::vector<TRampa> RampyT;

// One point of a cross-fall diagram.
struct TPunktSpadku {
  float Pik = 0.0f;
  float Spadek = 0.0f;
  uint8_t Przejscie = 0;
};
extern std::vector<TPunktSpadku> WykresSpadkowL;
extern std::vector<TPunktSpadku> WykresSpadkowP;

// ---- edges, slopes, limit of earthworks -------------------------------------------------

// Edge curve at one vertex and side. The full field list comes with the route edges; the
// reset only empties the arrays.
struct TKrawedzZalomu {
  double x = 0.0;
  double y = 0.0;
  uint8_t JestLuk = 0;
  TLukZalomu Luk;
  uint8_t JestKlotoida = 0;
  float A1 = 0.0f;  // the vertex's entry and exit clothoid parameters
  float A2 = 0.0f;
  TPunktXY PunktPoczatku;
  TPunktXY PunktKonca;
  double PrzesuniecieDX1 = 0.0, PrzesuniecieDY1 = 0.0;
  double PrzesuniecieDX2 = 0.0, PrzesuniecieDY2 = 0.0;
};
extern std::vector<TKrawedzZalomu> KrawedzieL;
extern std::vector<TKrawedzZalomu> KrawedzieP;
// Work arrays of the edge computation (polyline points of the edges).
extern std::vector<TPunktXY> PunktyKrawedziL;
extern std::vector<TPunktXY> PunktyKrawedziP;

// One element of an auxiliary route line (slope edges).
struct TElementTrasyPom {
  double x = 0.0, y = 0.0;
  uint8_t JestLuk = 0;
  double xPocz = 0.0, yPocz = 0.0, xKon = 0.0, yKon = 0.0;
  float R = 0.0f;
  float StacjaOd = 0.0f, StacjaDo = 0.0f;
  float PikOsi = 0.0f;
};
extern std::vector<TElementTrasyPom> LiniaGornaSkarpy;
extern std::vector<TElementTrasyPom> LiniaDolnaSkarpy;

// Source row of a slope edge line: chainage, offset, side (-1 left, +1 right).
struct PunktSkarpy {
  float Pik = 0.0f;
  float Odsuniecie = 0.0f;
  float Strona = 0.0f;
};
extern std::vector<PunktSkarpy> PunktySkarpy;

// One hatch stroke of a slope.
struct KreskaSkarpy {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
extern std::vector<KreskaSkarpy> KreskiSkarpy;    // the slope being computed
extern std::vector<KreskaSkarpy> KreskiSkarp;     // all slopes
extern std::vector<KreskaSkarpy> KreskiPodgladu;  // preview of the slope form

// The characters of a slope definition's name.
inline constexpr size_t MaxDlugoscNazwySkarpy = 120;

// One slope definition along the route; the field list comes with the slope form.
struct DefinicjaSkarpy {
  float PikOd = 0.0f;
  float PikDo = 0.0f;
  // The rest of the definition as the slope form and the project file carry it.
  std::string Nazwa;  // up to MaxDlugoscNazwySkarpy characters
  bool TrybOdleglosci = false;  // start and end distances
  bool TrybTabeli = false;      // the table
  bool TrybPrzekrojow = false;  // from the cross-sections
  float OdlPocz = 0.0f, SzerPocz = 0.0f, OdlKon = 0.0f, SzerKon = 0.0f;
  float MinSzer = 0.0f, MinSpadek = 0.0f;
  float OdsuniecieStart = 0.0f, DopPrzesuniecie = 0.0f;
  float RozstawKresek = 0.0f, WspKresek = 0.0f;
  bool ZmiennyRozstaw = false;
  struct Wiersz {
    float Pik = 0.0f, Odl = 0.0f, Szer = 0.0f;
    bool operator==(const Wiersz&) const = default;
  };
  std::array<Wiersz, 31> Tabela{};
  int32_t IloscWierszy = 0;
  float LskPocz = 0.0f, LskKon = 0.0f;
  bool WydluzGoraPocz = false, WydluzDolPocz = false, SkrocGoraPocz = false,
       SkrocDolPocz = false;
  bool WydluzGoraKon = false, WydluzDolKon = false, SkrocGoraKon = false, SkrocDolKon = false;
  bool operator==(const DefinicjaSkarpy&) const = default;
};
extern std::vector<DefinicjaSkarpy> SkarpyT;

// The limit of earthworks: left line segments, then right.
extern std::vector<TOdcinek> GranicaRobot;

// ---- route surface and contours ---------------------------------------------------------

struct TTrojkatTrasy {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
  double z1 = 0.0, z2 = 0.0, z3 = 0.0;
};
struct OdcinekWarstwicy {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
  int32_t NrPoziomu = 0;
};
struct PoziomWarstwicy {
  float Rzedna = 0.0f;
  plat::TColor Kolor = 0;
  int32_t KolorACI = 0;
  std::string Warstwa;  // up to 255 characters
};
// A contour label: position, angle and level.
struct OpisWarstwicy {
  double x = 0.0, y = 0.0;
  float Kat = 0.0f;
  float Rzedna = 0.0f;
};
extern std::vector<TTrojkatTrasy> TrojkatyTrasy;
extern std::vector<OdcinekWarstwicy> OdcinkiWarstwic;
extern std::vector<PoziomWarstwicy> PoziomyWarstwic;
extern std::vector<OpisWarstwicy> OpisyWarstwic;

// ---- kerb lines along the straights (route edges) ----------------------------------------

// Straight pieces of both kerbs along the straights, left side first.
extern std::vector<TOdcinek> KraweznikOdcinki;
// Kerb fillets along the straights: centre, radius, start and end azimuth (from +y toward +x),
// the arc running clockwise from the start to the end angle.
extern std::vector<TLukOkregu> KraweznikLuki;
// Empties the kerb lists (defined with the edge computation; the new-project reset calls it).
void ResetujKrawezniki();

}  // namespace tarvo2
