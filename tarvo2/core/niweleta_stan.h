// Program state of the longitudinal profile: the typed rows of the grade line and its terrain
// line, the computed element lists, the additional profiles (XYRO with radii, XY polylines),
// profile objects, user lines and descriptions, the band label lists, the undo journal and the
// profile selection. The computation over these records lives in tarvo2/profile; the records live
// here so that the new-project reset of the core can restore them.
//
// Lists are std::vector; the vector's size is the count. Where the records carry a count field of
// their own (`Liczba` of WlasnosciNiwelety, NiweletaXYRO, NiweletaXY) the writers keep it equal to
// the number of rows/points in use. The fixed 300-slot tables of the additional profiles are
// 0-based here: position k of the list is slot k (slot k + 1 in the users' 1-based numbering).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/luk_pionowy.h"
#include "common/platform/color.h"

namespace tarvo2 {

// Capacity of an additional profile (XYRO vertices, XY points).
constexpr int32_t MaxPunktowNiwDod = 300;
// Vertices of the main grade line and points of its terrain line, whichever way they come in
// (project file, data-page table, typed or pointed point).
constexpr int32_t MaxPunktowNiw = 300;
// Level at or below this marks a gap of an XY profile; the editors write PrzerwaXY.
constexpr double GranicaPrzerwyXY = -9999.0;
constexpr double PrzerwaXY = -10000.0;

// ---- typed rows -------------------------------------------------------------------------

// One vertex of the main grade line as typed (texts of up to 100 characters).
struct WierszNiwelety {
  std::string Pik;   // station
  std::string Rze;   // level
  std::string Opis;  // description
  std::string R;     // vertical-curve radius; "0" for none
};

// One point of the grade line's terrain line as typed (texts of up to 12 characters).
struct WierszTerenu {
  std::string Pik;
  std::string Rze;
};

// A numeric station-level pair: the computed terrain line, the editors' terrain working copy.
struct PunktTerenuN {
  double Pik = 0.0;
  double Rze = 0.0;
};

// A numeric vertex of a grade line.
struct PunktNiwelety {
  double Pik = 0.0;
  double Rze = 0.0;
  double R = 0.0;
  std::string Opis;  // up to 100 characters
};

// One computed vertex of a grade line.
// The element at one vertex: the record both programs share (common/geometry/luk_pionowy.h).
using ElementNiwelety = geo::ElementNiwelety;

// Settings and state of one line (two globals: wlNiw main grade line, wlTer terrain line).
struct WlasnosciNiwelety {
  int32_t Liczba = 0;
  double PikKoncowy = 0.0;
  double RzednaMax = 0.0;
  double PikPoczatkowy = 0.0;
  double RzednaMin = 0.0;
  bool Poprawna = false;     // main: last computation succeeded; terrain: the line is defined
  std::string OpisBledu;     // up to 255 characters
  bool Zmieniona = false;    // recompute at the next redraw
  bool GlDokl = true;        // one count of decimals for all numbers
  float SpadekWstawiania = 0.5f;  // percent, slope insertion of a vertex
  int32_t Dokladnosc = 2;    // decimals of stations and levels (1..4)
  int32_t dGNiw = 2;
  int32_t dTer = 2;
  int32_t dEle = 2;
  int32_t dNiw = 2;
  int32_t dKilo = 2;
  int32_t dEleD = 2;
  std::array<uint8_t, 4> Zapas{};  // four bytes kept for the files
  float MarginesArkusza = 0.0f;    // cm
  bool DrukZaklad = false;
  bool rObliczeniaPP = false;
  float Bilans = 0.0f;
  float ZuzycieNaMiejscu = 0.0f;
  float Wykop = 0.0f;
  float Nasyp = 0.0f;
  float NasypDowoz = 0.0f;
  float Frezowania = 0.0f;
  float Wyrownania = 0.0f;
};

// ---- additional profiles ----------------------------------------------------------------

// Additional profile with vertical curves.
struct NiweletaXYRO {
  double PikKoncowy = -0.01;
  double RzednaMax = 0.0;
  double PikPoczatkowy = 0.01;
  double RzednaMin = 0.0;
  int32_t Liczba = 0;            // vertices in use, 0..300
  bool DoPrzeliczenia = true;    // element list must be recomputed
  bool Poprawna = false;
  std::string OpisBledu = "Niweleta musi składać się z min. 2 punktów";
  std::string Nazwa;
  plat::TColor Kolor = plat::clRed;
  plat::TColor Kolor2 = plat::RGB(150, 150, 150);  // tangents
  int32_t IndeksKoloru = 0;      // DXF colour indexes
  int32_t IndeksKoloru2 = 0;
  float Grubosc = 0.2f;          // mm
  bool PiszSpadki = true;
  bool PiszRzedne = true;
  bool PiszPik = true;
  bool Rysowana = true;
  std::array<PunktNiwelety, MaxPunktowNiwDod> Wierzcholki{};  // position k = slot k + 1
  std::array<ElementNiwelety, MaxPunktowNiwDod> Elementy{};
};

// One point of an XY profile; Rze <= GranicaPrzerwyXY is a gap.
struct PunktNiweletyXY {
  double Pik = 0.0;
  double Rze = 0.0;
};

// Additional polyline profile (ditches and the like), may have gaps.
struct NiweletaXY {
  double PikKoncowy = -0.01;
  double RzednaMax = 0.0;
  double PikPoczatkowy = 0.01;
  double RzednaMin = 0.0;
  int32_t Liczba = 0;
  bool Status = false;           // cleared when the profile is made current
  std::string Nazwa;
  plat::TColor Kolor = plat::clBlack;
  int32_t IndeksKoloru = 0;
  float Grubosc = 0.2f;
  bool PiszSpadki = true;
  bool PiszRzedne = true;
  bool PiszPik = true;
  bool Rysowana = true;
  std::array<PunktNiweletyXY, MaxPunktowNiwDod> Punkty{};  // position k = slot k + 1
};

// ---- objects, lines, descriptions, variable reference level ------------------------------

struct ObiektNiwelety {
  char Rodzaj = ' ';   // K Z S B M I P ...
  float Pik = 0.0f;
  float Pik2 = 0.0f;
  float Rze = 0.0f;
  float Rze2 = 0.0f;
  float R = 0.0f;
  float dx = 0.0f;
  float dy = 0.0f;
  float sx = 0.0f;
  float sy = 0.0f;
  std::string Opis;    // up to 100 characters
  int32_t Typ = 0;
  std::string Zapas;   // up to 5 characters, always empty
  float Odc = 0.0f;
};

struct LiniaNiwelety {
  float Grubosc = 0.0f;
  double Pik1 = 0.0;
  double Rze1 = 0.0;
  double Pik2 = 0.0;
  double Rze2 = 0.0;
  plat::TColor Kolor = 0;
};

struct OpisNiwelety {
  float Grubosc = 0.0f;
  float Kat = 0.0f;
  float Szerokosc = 0.0f;
  float Wysokosc = 0.0f;
  double Pik = 0.0;
  double Rze = 0.0;
  plat::TColor Kolor = 0;
  std::string Tekst;   // up to 255 characters
};

struct WpisZmiennyPP {
  double X = 0.0;            // sheet x of Pik (computed)
  float Pik = 0.0f;
  float Rzedna = 0.0f;       // reference level from Pik on
  float Przesuniecie = 0.0f; // sheet y shift (computed)
};

// ---- level queries ----------------------------------------------------------------------

// Answer of every profile level query.
struct WynikRzednej {
  bool Poprawna = false;  // the chainage lies on the line (within the line's tolerance)
  double Pik = 0.0;       // the chainage asked for
  double Rzedna = 0.0;    // the level found
};

// ---- band label lists -------------------------------------------------------------------

struct EtykietaWartosci {   // value label
  float x = 0.0f;
  float Wartosc = 0.0f;
  float Pozycja = 0.0f;
};
struct EtykietaRzednej {    // level label
  float x = 0.0f;
  float Wartosc = 0.0f;
  float Pozycja = 0.0f;
  bool Glowny = false;      // vertex, curve point or hectometre
};
struct EtykietaWysokosci {  // height label
  float x = 0.0f;
  float Wartosc = 0.0f;
  float Pozycja = 0.0f;
  float PozycjaRzednej = 0.0f;  // sheet y above which the label stands
};

// ---- undo journal -----------------------------------------------------------------------

struct ElementKroku {
  double X = 0.0;
  double Y = 0.0;
  double R = 0.0;
  double X2 = 0.0;
  double Y2 = 0.0;
  std::string Opis;    // up to 255 characters
  float sx = 0.0f;     // also the additional-profile index of XYRO/XY steps
  float sy = 0.0f;
  float dx = 0.0f;     // also colours, block flag (+1 / -1)
  float dy = 0.0f;
  int32_t Nr = 0;      // 0-based position in its list
  char typ = ' ';
  int32_t NrTypu = 0;
  std::string Zapas;   // up to 5 characters
  float Odc = 0.0f;    // offset of a grate (object steps)
};

// A whole line as a table take leaves it: the list of its kind only (the others stay empty).
struct ObrazLinii {
  std::vector<WierszNiwelety> Niw;
  std::vector<WierszTerenu> Ter;
  std::vector<PunktNiwelety> XYRO;
  std::vector<PunktNiweletyXY> XY;
};

struct KrokCofki {
  std::string nazwa;   // up to 30 characters
  ElementKroku PP;     // before the edit
  ElementKroku NN;     // after the edit
  // Steps of the data-page table takes ("TabelaGNiw", "TabelaGTer", "TabelaNiwXYRO",
  // "TabelaNiwXY", the profile index in NN.sx): the whole line before and after the take.
  ObrazLinii LiniaPP;
  ObrazLinii LiniaNN;
};

// ---- profile selection ------------------------------------------------------------------

struct ZaznaczenieNiwelety {
  int32_t Rodzaj = 0;       // 0 = none
  int32_t Indeks = 0;
  int32_t Indeks2 = 0;
  double Pik = 0.0;
  double Rze = 0.0;
  char RodzajTekstu = ' ';
  uint8_t Flaga1 = 0;
  uint8_t Flaga2 = 0;
};

// ---- globals ----------------------------------------------------------------------------

extern WlasnosciNiwelety wlNiw;  // main grade line
extern WlasnosciNiwelety wlTer;  // terrain line of the grade line

extern std::vector<WierszNiwelety> WierszeNiwelety;  // main grade line rows (wlNiw.Liczba)
extern std::vector<WierszTerenu> WierszeTerenu;      // terrain rows (wlTer.Liczba)
extern std::vector<PunktTerenuN> PunktyTerenuN;      // numeric terrain line, rebuilt by recompute
extern std::vector<PunktTerenuN> TerenEdytora;       // editors' working copy of the terrain line
extern std::vector<ElementNiwelety> ElementyNiwelety;  // computed main grade line

// Working copy of the main grade line for the vertex-move dialog.
struct TNiweletaRobocza {
  std::vector<ElementNiwelety> Elementy;
  int32_t Pozycja = 0;  // the edited element (vertex-move dialog)
  bool Poprawna = false;
  std::string OpisBledu;
};
extern TNiweletaRobocza NiweletaRobocza;

extern std::vector<NiweletaXYRO> NiweletyXYRO;
extern int32_t nrNN;                    // current XYRO profile, -1 none
extern NiweletaXYRO NiweletaXYROBiezaca;  // working copy of the current XYRO profile
extern std::vector<NiweletaXY> NiweletyXY;
extern int32_t nrNXY;                   // current XY profile, -1 none
extern NiweletaXY NiweletaXYBiezaca;

extern std::vector<ObiektNiwelety> ObiektyN;
extern std::vector<LiniaNiwelety> LinieN;
extern std::vector<OpisNiwelety> OpisyN;
extern std::vector<WpisZmiennyPP> ListaZmiennyPP;
// Symbol size factors of the objects: sx, sy of grates, of driveways, of junctions (1 each).
extern std::array<float, 6> sxyObiektN;
inline int32_t IloscObiektowN() { return static_cast<int32_t>(ObiektyN.size()); }
inline int32_t IloscLiniiN() { return static_cast<int32_t>(LinieN.size()); }
inline int32_t IloscOpisowN() { return static_cast<int32_t>(OpisyN.size()); }
inline int32_t IloscNiwXYRO() { return static_cast<int32_t>(NiweletyXYRO.size()); }
inline int32_t IloscNiwXY() { return static_cast<int32_t>(NiweletyXY.size()); }

// Band label lists of the sheet (the eight tables of the profile computation) and of the
// XYRO editor preview.
extern std::vector<EtykietaRzednej> EtykietyRzednychN;
extern std::vector<EtykietaWysokosci> EtykietyRoznicN;
extern std::vector<EtykietaWartosci> EtykietyPikietazyN;
extern std::vector<EtykietaWartosci> EtykietyTerenuN;
extern std::vector<EtykietaWartosci> EtykietyPrzekrojowN;
extern std::vector<EtykietaWysokosci> EtykietyDowolN;
extern std::vector<EtykietaWysokosci> EtykietyRoboczeRoznic;
extern std::vector<EtykietaWartosci> EtykietyRoboczeRzednych;
extern std::vector<EtykietaRzednej> EtykietyRzednychXYRO;
extern std::vector<EtykietaWartosci> EtykietyTerenuXYRO;
extern std::vector<EtykietaWartosci> EtykietyPikietazyXYRO;
extern float hEtykiet;            // 0.35 cm, label height of the bands
extern float hEtykietPrzekrojow;  // 0.45 cm, cross-section station band

// Undo journal.
extern std::vector<KrokCofki> Cofka;
extern int32_t CofkaIlosc;  // steps held
extern int32_t cofkaPoz;    // newest applied step, -1 none
extern KrokCofki PustyKrok;

// The last pick of the profile's mouse work: found flag and the picked (or nearest) index.
struct TWskazanyPunktN {
  uint8_t Znaleziony = 0;
  int32_t Nr = 0;
};
extern TWskazanyPunktN WskazanyPunktN;

// Profile selection and its saved copy.
extern ZaznaczenieNiwelety ZaznaczenieN;
extern ZaznaczenieNiwelety ZaznaczenieNZapis;

// ---- resets (called by TZmienneProg) ----------------------------------------------------

// Profile part of the new-project reset: both WlasnosciNiwelety to their new-project values
// (main: not computed, "Brak danych o niwelecie!", decimals 2, GlDokl on), rows, element lists,
// label lists, XYRO profiles, objects, lines, descriptions, reference-level table emptied, current
// indexes -1. Does not touch the XY profiles (UstawDomyslneNiweletyXY), the journal
// (KasujCofke), the selection (KasujZaznaczenieNiwelety), the message list or view settings.
void ResetujStanNiwelety();
// The two default XY profiles "Lewy rów" and "Prawy rów"; current XY profile -1.
void UstawDomyslneNiweletyXY();
// Empties the undo journal: PustyKrok blank, cofkaPoz -1, CofkaIlosc 0.
void KasujCofke();
// Clears the profile selection and copies it into the saved selection (journal untouched).
void KasujZaznaczenieNiwelety();

}  // namespace tarvo2
