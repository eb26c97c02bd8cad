// Profile view values the new-project reset sets: sheet scale factors, output switches, the
// profile drawing settings kGNiw, the table text sizes and the mass-diagram placement. The
// profile view (TEkranN) reads and edits them.
#pragma once

#include <array>
#include <cstdint>

#include "common/platform/color.h"

namespace tarvo2 {

// The smallest user sheet of the profile, either way (cm): the sheet dialogs raise a smaller one
// to it, and the project file holds no other.
inline constexpr float kMinArkuszN = 10.0f;

struct TStanWidokuN {
  std::array<float, 4> SkaleArkusza{0.3f, 0.5f, 0.3f, 0.3f};  // four sheet scale factors
  double SkalaDodatkowa = 5.0;   // the Double after them
  uint8_t WyjscieEkran = 1;      // output switches: screen, printer, DXF
  uint8_t WyjscieDrukarka = 0;
  uint8_t WyjscieDXF = 0;
  uint8_t Przerysuj = 0;         // redraw flag
  std::array<double, 6> SkaleProfilu{1, 1, 1, 1, 1, 1};  // six profile scale values

  bool operator==(const TStanWidokuN&) const = default;
};
extern TStanWidokuN StanWidokuN;

// Table text sizes of the profile sheet (TOpcjeN).
struct TOpisyTabN {
  float h = 0.35f, w = 0.2f, hw = 1.0f;
  float he = 0.35f, we = 0.2f, hwe = 1.3f;
  float ht = 0.45f, wt = 0.3f;
  float hz = 0.45f, wz = 0.25f;
  float ho = 0.35f, wo = 0.25f;
  std::array<float, 5> Dodatkowe{0.18f, 0.18f, 0.25f, 0.35f, 0.2f};  // no control edits these
  std::array<float, 2> Zapas{0.0f, 0.0f};
  // Appended by the profile sheet.
  plat::TColor KolorOpisow = 0;                               // band values and ticks
  plat::TColor KolorWyroznienia = plat::RGB(255, 0, 0);       // marked grade-line levels

  bool operator==(const TOpisyTabN&) const = default;
};
extern TOpisyTabN wlOpisyTab;

// Profile drawing settings (saved under "__________kGNiw.").
struct TUstawieniaRysNiw {
  plat::TColor kRaG = plat::RGB(255, 0, 0);
  plat::TColor kRaC = plat::RGB(128, 128, 128);
  plat::TColor kTlo = plat::RGB(230, 230, 230);
  plat::TColor kNiw = plat::RGB(0, 0, 128);
  plat::TColor kTer = plat::RGB(128, 128, 128);
  plat::TColor kSty = plat::RGB(255, 0, 0);
  plat::TColor kPom = plat::RGB(180, 180, 180);
  plat::TColor kMasBilans = plat::RGB(255, 0, 0);
  plat::TColor kMasBilansPom = plat::RGB(180, 180, 180);
  std::array<plat::TColor, 9> KoloryDodatkowe{plat::RGB(240, 100, 100), plat::RGB(0, 128, 0), 0,
                                              0, plat::RGB(128, 0, 128), 0, 0,
                                              plat::RGB(128, 0, 0), 0};
  float gNiw = 0.5f, gSty = 0.15f, gTer = 0.3f, gPom = 0.1f;
  float gDodatkowa1 = 0.5f, gDodatkowa2 = 0.18f;
  float gKra = 0.2f, gZja = 0.2f, gSkr = 0.2f, gBud = 0.2f, gMos = 0.2f, gIne = 0.2f,
        gPrz = 0.2f, gPoP = 0.2f;
  float gTra = 0.5f;
  // Band switches in record order; entry 19 is not changed by the reset.
  std::array<uint8_t, 34> rPasy{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0,
                                0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t Indeks1 = -1, Indeks2 = -1;
  int32_t Wartosc1 = 1;
  char RodzajTekstu1 = ' ', RodzajTekstu2 = ' ';
  plat::TColor kDowol = 0;
  float Wartosc2 = 0.2f, Wartosc3 = 2.0f;
  float kGNiw_xo = 5.0f, kGNiw_yo = 6.5f;
  float Wartosc4 = 0.5f;
  float hTabWierzcholek = 6.0f;
  float LTab = 3.5f;
  float Wartosc5 = 0.5f;
  float kGNiw_hYPP = 5.0f;
  float PPRecznie = -1.0f;
  uint8_t Przelacznik1 = 1;
  uint8_t PPZmienny = 0;
  uint8_t Przelacznik2 = 1;
  uint8_t Bajt1 = 0, Bajt2 = 0;
  int32_t Calkowita = 0;  // the Integer after the ramp flag
  // Appended by the profile sheet (not stored in the record's file order).
  float ArkuszX_User = 21.0f;       // user sheet width, cm (at least kMinArkuszN)
  float ArkuszY_User = 29.7f;       // user sheet height, cm
  uint8_t rTabSpadkiGTrasa = 0;     // band of the route edges' cross-falls
  uint8_t razemTabSpadkiGTrasa = 0; // both edges in one band
  float hTabela = 0.0f;             // height of the band table, written by the sheet drawing
  float SkalaSpadkow = 0.0f;        // vertical factor of the cross-fall diagrams
  uint8_t rOpisZalomowR0 = 1;       // deflection of route vertices without arc in the band

  bool operator==(const TUstawieniaRysNiw&) const = default;
};
extern TUstawieniaRysNiw kGNiw;

// Mass diagram and earthwork block placement.
struct TUstawieniaMas {
  float Mas_xo = 5.0f, Mas_yo = 31.5f;
  float hmax_Slupki = 3.0f, hmax_Bilans = 8.0f;
  uint8_t rMas = 0;
  float FrW_xo = 5.0f, FrW_yo = 55.0f;
  float FrWhmax_Slupki = 8.0f, FrWhmax_Bilans = 3.0f;
  uint8_t rFrW = 0;

  bool operator==(const TUstawieniaMas&) const = default;
};
extern TUstawieniaMas wlMas;

// View state of the profile sheet (screen zoom and centre, printer metrics, print sheet, reference
// level, sheet mode). Shared by the sheet drawing, its print and DXF output and the main window.
struct TWidokNiwelety {
  double SkalaWidokuN = 20.0;       // one sheet cm spans 1000 / SkalaWidokuN screen pixels
  double SrodekWidokuXN = 0.0;      // sheet point at the centre of the view
  double SrodekWidokuYN = 0.0;
  double PolSzerokosciEkranu = 0.0; // half size of the drawing area, pixels
  double PolWysokosciEkranu = 0.0;
  int32_t SzerokoscPodgladu = 0;    // width of the profile paint box (text culling), pixels
  int32_t DrukarkaDpiX = 300;
  int32_t DrukarkaDpiY = 300;
  double DrukarkaPikseliNaCmX = 300.0 / 2.54;
  double DrukarkaPikseliNaCmY = 300.0 / 2.54;
  double ArkuszSzerokosc = 21.0;    // printable sheet, cm
  double ArkuszWysokosc = 29.7;
  double ArkuszDol = 0.0;           // sheet y of the sheet's bottom edge (DolArkuszaN)
  double PoczatekRysunkuX = 5.0;    // sheet x of the profile's start station
  int32_t PoziomPP = 0;             // reference level P.P., metres
  bool TrybArkuszaN = false;        // the view shows print sheets
  int32_t LiczbaArkuszyN = 1;
  int32_t BiezacyArkuszN = 0;
  // Extent of the placed profile blocks: largest x, largest y, smallest x, smallest y (sheet cm).
  double ZakresBlokowMaxX = 0.0, ZakresBlokowMaxY = 0.0;
  double ZakresBlokowMinX = 0.0, ZakresBlokowMinY = 0.0;
  bool trybPrzesuwaniaN = false;    // the vertex-move dialog is open
  bool trybPromieniaN = false;      // the vertex-move dialog changes the radius
};
inline TWidokNiwelety WidokN;
// Back to the new-project state (the new-project reset calls it). What belongs to the machine,
// not to the project, stays: the printer metrics and sheet, and the size of the drawing area.
inline void ResetujWidokNiwelety() {
  TWidokNiwelety w{};
  w.PolSzerokosciEkranu = WidokN.PolSzerokosciEkranu;
  w.PolWysokosciEkranu = WidokN.PolWysokosciEkranu;
  w.SzerokoscPodgladu = WidokN.SzerokoscPodgladu;
  w.DrukarkaDpiX = WidokN.DrukarkaDpiX;
  w.DrukarkaDpiY = WidokN.DrukarkaDpiY;
  w.DrukarkaPikseliNaCmX = WidokN.DrukarkaPikseliNaCmX;
  w.DrukarkaPikseliNaCmY = WidokN.DrukarkaPikseliNaCmY;
  w.ArkuszSzerokosc = WidokN.ArkuszSzerokosc;
  w.ArkuszWysokosc = WidokN.ArkuszWysokosc;
  WidokN = w;
}

}  // namespace tarvo2
