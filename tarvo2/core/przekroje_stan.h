// Cross-section view state the new-project reset sets beside the section model of
// przekroje_dane.h (DanePrzekroju, wlPP, repair table, pavement catalogue): the sheet, text and
// computation settings edited by the cross-section sheet, display and project settings forms,
// and the drawing colours and line widths of the sections. Fields are named after the controls
// that edit them; groups that no control edits are kept in record order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/platform/color.h"

namespace tarvo2 {

// The smallest terrain-difference tolerance [m] the project file keeps (a smaller one reads as
// it): the options dialog takes none smaller.
inline constexpr float kMinDopRoznica0 = 0.001f;

struct TUstawieniaWidokuPP {
  float hYPP = 3.0f;
  float kPP_h = 0.35f, kPP_w = 0.2f, kPP_ht = 0.5f, kPP_wt = 0.35f, kPP_hw = 1.0f;
  float LTab = 4.0f;
  float dxTabL = 0.5f, dxTabP = 0.5f;
  float MTop = 0.0f, MRht = 0.0f, MBot = 0.0f, MLef = 0.0f;  // sheet margins
  float dx = 0.5f, dy = 0.5f, dh = 0.5f;
  int32_t PPdRze = 2, PPdTer = 2, PPdOdc = 2;  // decimals of levels, terrain, offsets
  float minLSp = 1.5f;
  float minLSpSkarpa = 0.5f;
  float minPrSpSkarpa = 30.0f;
  float DopRoznica0 = 0.01f;  // at least kMinDopRoznica0
  std::array<float, 7> Tolerancje{0.3f, 0.02f, 0.5f, 0.5f, 0.3f, -10.0f, 10.0f};
  float PrZakresMin = 0.0f, PrZakresMax = 0.0f;
  float PoprawkaNR = 1.0f;  // added to the 0-based sheet index by the "#NR#" block field
  uint8_t WykopNasyp = 0;
  uint8_t Humus_m2 = 0;
  std::string CzcionkaTekstu1 = "Tahoma";
  int32_t RozmiarCzcionki1 = 10;
  std::string CzcionkaTekstu2 = "Tahoma";
  int32_t RozmiarCzcionki2 = 10;
  int32_t WartoscCzcionki1 = 2, WartoscCzcionki2 = 2;
  std::array<std::string, 6> TekstyArkusza{};  // the six texts of the sheet
  std::string KodyMaterialow = "NSBK";
  // Switches that no control edits, in record order.
  std::array<uint8_t, 4> PrzelacznikiA{1, 0, 0, 0};
  std::array<uint8_t, 20> PrzelacznikiB{1};
  std::array<uint8_t, 31> PrzelacznikiC{1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  uint8_t PrzelacznikD = 0;
  std::array<uint8_t, 12> PrzelacznikiE{1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1};
  std::array<uint8_t, 9> PrzelacznikiF{1, 1, 0, 1, 0, 0, 1, 0, 1};
  // Numbers that no control edits, in record order.
  std::array<float, 9> Liczby{5.0f, 1.0f, 1.0f, 0.18f, 0.25f, 4.0f, 0.0f, 0.05f, 0.08f};

  bool operator==(const TUstawieniaWidokuPP&) const = default;
};
extern TUstawieniaWidokuPP wlPPWidok;

// Drawing colours and line widths of the cross-sections.
struct TKoloryPrzekrojow {
  plat::TColor kTlo = plat::RGB(230, 230, 230);
  plat::TColor kTer = plat::RGB(50, 50, 50);
  plat::TColor kPom = plat::RGB(180, 180, 180);
  plat::TColor PRze = 0;
  plat::TColor kINaw = plat::RGB(50, 50, 100);
  plat::TColor kIKrw = plat::RGB(170, 170, 220);
  plat::TColor kIObz = plat::RGB(180, 150, 220);
  plat::TColor kIBet = plat::RGB(180, 180, 190);
  plat::TColor kINeU = plat::RGB(130, 150, 130);
  plat::TColor kICho = plat::RGB(180, 180, 200);
  plat::TColor kIHum = plat::RGB(100, 120, 100);
  plat::TColor kPNaw = plat::RGB(120, 120, 230);
  plat::TColor kPBet = plat::RGB(150, 150, 160);
  plat::TColor kPSek = plat::RGB(200, 150, 150);
  plat::TColor kPKrw = plat::RGB(150, 150, 200);
  plat::TColor kPObz = plat::RGB(150, 120, 200);
  plat::TColor kPHum = plat::RGB(50, 150, 50);
  plat::TColor wPNaw = plat::RGB(120, 120, 230);
  plat::TColor wNBet = plat::RGB(200, 200, 220);
  plat::TColor wINaw = plat::RGB(150, 150, 230);
  plat::TColor wFrez = plat::RGB(150, 200, 150);
  plat::TColor wPodb = plat::RGB(120, 150, 180);
  plat::TColor wScie = plat::RGB(150, 150, 50);
  plat::TColor wWiaz = plat::RGB(50, 150, 150);
  plat::TColor wWyrn = plat::RGB(180, 200, 200);
  plat::TColor wHPrj = plat::RGB(50, 150, 50);
  plat::TColor wHIst = plat::RGB(100, 100, 100);
  plat::TColor kRaC = plat::RGB(255, 255, 255);
  plat::TColor kRaG = plat::RGB(255, 0, 0);
  plat::TColor wWyk = plat::RGB(100, 200, 150);
  plat::TColor wNap = plat::RGB(200, 200, 150);
  plat::TColor wNasDow = plat::RGB(200, 165, 125);
  std::array<plat::TColor, 15> KoloryDodatkowe{
      plat::RGB(0, 0, 128),     plat::RGB(150, 50, 50),   plat::RGB(170, 170, 220),
      plat::RGB(180, 150, 220), plat::RGB(180, 180, 190), plat::RGB(180, 180, 180),
      plat::RGB(180, 180, 200), plat::RGB(150, 180, 180), plat::RGB(150, 150, 150),
      plat::RGB(200, 220, 220), plat::RGB(220, 180, 180), plat::RGB(180, 180, 220),
      plat::RGB(180, 150, 220), plat::RGB(230, 150, 150), plat::RGB(180, 180, 180)};
  float gPrj = 0.4f, gPom = 0.1f, gRaG = 0.4f, gRaC = 0.18f;
  float gPNaw = 0.2f, gPBet = 0.2f, gPCho = 0.2f, gPSek = 0.2f, gPKrw = 0.2f, gPObz = 0.2f,
        gPHum = 0.2f, gINaw = 0.2f, gIBet = 0.2f, gICho = 0.2f, gIGru = 0.2f, gIKrw = 0.2f,
        gIObz = 0.2f, gIHum = 0.2f, gINeU = 0.2f;
  // A hatch colour and a line width that nothing edits or draws: kept as read and written back.
  plat::TColor wRezerwa = plat::RGB(180, 180, 180);
  float gRezerwa = 0.2f;
  std::array<float, 6> GruboscDodatkowe{0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f};

  bool operator==(const TKoloryPrzekrojow&) const = default;
};
extern TKoloryPrzekrojow kPP;

// View state of the cross-section sheet: screen zoom and centre, printer metrics, the sheet and
// its number, the three output switches, the scale factors and the switches of the drawing
// order. One global; back to the new-project state with ResetujWidokPrzekrojow().
struct TWidokPrzekrojow {
  double SkalaPP = 20.0;  // sheet cm per 1000 screen pixels
  double SrodekXPP = 10.0, SrodekYPP = 15.0;
  double PolSzerokoscEkranu = 0.0, PolWysokoscEkranu = 0.0;
  int32_t SzerokoscPodgladuPP = 0;  // width of the paint box, pixels
  int32_t DpiDrukarkiX = 300, DpiDrukarkiY = 300;
  double PikseleNaCmDrukarkiX = 300.0 * 0.3937007874015748;
  double PikseleNaCmDrukarkiY = 300.0 * 0.3937007874015748;
  double SzerokoscArkusza = 21.0, WysokoscArkusza = 29.7;  // cm
  uint8_t WyjscieEkranPP = 1, WyjscieDrukPP = 0, WyjscieDxfPP = 0;
  int32_t NrArkuszaPP = 0;
  int32_t LiczbaArkuszyPP = 1;
  bool TrybArkuszaPP = false;
  float OdstepArkuszyDXF = 5.0f;
  uint8_t BezGrubosciEKRAN = 0;
  float SkalaPoziom = 1.0f, SkalaPion = 1.0f;  // sheet cm per metre (1:100 = 1.0)
  float WspAkso = 1.0f;
  // Switches of the drawing order of a section.
  uint8_t LPomoc = 1, rLPomocSPOD = 0, Grafiki = 1, PoziomyDN = 0, RysujProj = 1, RysujTeren = 1,
          Tab = 1, RoznicePT = 0, Spadki = 0, rSpadkiSkarpy = 0, rRzednaGNiw = 0,
          TrasaSpadSzer = 0, TrasaElement = 0, rRoznicaTeren0 = 0, rPik = 1, rSkale = 1, rNr = 1,
          rRzedneRowy = 0, RysujGranice = 0, rPrMapa = 0;
  uint8_t rWyniesGrFrez = 0, WyniesGrFrezWyzej = 1, rWyniesProj = 0, rWyniesKons = 0,
          rWyniesFrez = 0;
  float kPP_ptt = 0.25f;  // pen width of titles, mm
  // Colours and widths the drawing needs beside kPP.
  plat::TColor kPrj = plat::RGB(0, 0, 255);
  float gTer = 0.25f;
  plat::TColor wNCho = plat::RGB(180, 180, 200), wNKrw = plat::RGB(150, 150, 200),
               wNObz = plat::RGB(150, 120, 200), wNSek = plat::RGB(200, 150, 150),
               wICho = plat::RGB(180, 180, 200), wIBet = plat::RGB(180, 180, 190),
               wINeU = plat::RGB(130, 150, 130), wGruz = plat::RGB(150, 50, 50),
               kIGru = plat::RGB(150, 50, 50);
  // The sheet of the view: paper, size, neighbours, header and footer (texts and fonts).
  uint8_t rArkusz = 0, rArkuszUser = 0;
  float BArkusz = 21.0f, HArkusz = 29.7f;
  float BArkuszDrukarki = 21.0f, HArkuszDrukarki = 29.7f;
  float MarginesLewy = 0.3f, MarginesPrawy = 0.3f, MarginesGorny = 0.3f, MarginesDolny = 0.5f;
  uint8_t Poprzed = 0, Nastep = 0, Nastep2 = 0;
  std::array<std::string, 3> Nagl{}, Stop{};
  std::string NazwaFontNagl = "Arial", NazwaFontStop = "Arial";
  int32_t HFontNagl = -24, HFontStop = -16;
  int32_t WyrownanieNagl = 2, WyrownanieStop = 2;
  uint8_t RysujTab = 0;
  // Ordinate table: datum text and line, colour of lines and numbers, pen of the numbers (mm).
  uint8_t rPP = 1;
  plat::TColor kTab = 0;
  float kPP_pt = 0.18f;
  // Fills and legends: per-item switches, the sheet legend, the existing kerb and edging fills.
  uint8_t HumusIstn = 1, INaw = 1, IBet = 1, INeU = 1, IKrw = 1, IObz = 1, ICho = 1, Gruz = 1,
          HumusProj = 1, rCho = 1, rBet = 1, rSek = 1, rNPrj = 1, rKrw = 1, rObz = 1, rPodb = 0,
          WykopNasyp = 1, Frez = 0, LegendaArk = 1;
  uint8_t rRezerwa = 0;  // a hatching switch that nothing edits or draws, kept as read
  plat::TColor wIKrw = plat::RGB(170, 170, 220), wIObz = plat::RGB(180, 150, 220);
  // Printing all sheets makes one print job; the name of the sheet's title-table block.
  uint8_t DoJedenPlik = 1;
  std::string NazwaTab;
  // Map intersections: description text and whether the offset is written.
  std::string PrOpis;
  uint8_t rPrOdcieta = 0;
  // Pavement layers: the bottom line under asphalt-concrete segments, the outline colours of
  // footway and verge layers (the verge colour has no control and is stored as the colour of
  // the designed layers); additional-profile levels written on the left of the sheet.
  uint8_t rSpodNawProj = 1;
  plat::TColor kPCho = plat::RGB(150, 180, 180), kPPob = plat::RGB(150, 150, 100);
  uint8_t rPoziomyDN_Lewa = 0;

  bool operator==(const TWidokPrzekrojow&) const = default;
};
inline TWidokPrzekrojow WidokPP;
// What belongs to the machine, not to the project, stays: the printer metrics and sheet, and the
// size of the drawing area.
inline void ResetujWidokPrzekrojow() {
  TWidokPrzekrojow w{};
  w.PolSzerokoscEkranu = WidokPP.PolSzerokoscEkranu;
  w.PolWysokoscEkranu = WidokPP.PolWysokoscEkranu;
  w.SzerokoscPodgladuPP = WidokPP.SzerokoscPodgladuPP;
  w.DpiDrukarkiX = WidokPP.DpiDrukarkiX;
  w.DpiDrukarkiY = WidokPP.DpiDrukarkiY;
  w.PikseleNaCmDrukarkiX = WidokPP.PikseleNaCmDrukarkiX;
  w.PikseleNaCmDrukarkiY = WidokPP.PikseleNaCmDrukarkiY;
  w.SzerokoscArkusza = WidokPP.SzerokoscArkusza;
  w.WysokoscArkusza = WidokPP.WysokoscArkusza;
  w.BArkuszDrukarki = WidokPP.BArkuszDrukarki;
  w.HArkuszDrukarki = WidokPP.HArkuszDrukarki;
  WidokPP = w;
}

}  // namespace tarvo2
