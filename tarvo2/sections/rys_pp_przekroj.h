// Drawing of one cross-section on the sheet: the section's frame (offset and elevation to sheet
// and screen), its layout (datum level, drawing box, where the ordinate table hangs) and the
// fixed order in which its parts are drawn. All drawing goes through TPPRysowanie (rys_pp.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

struct DanePrzekroju;

// The sheet legend of a section runs down in rows 0.4 cm apart from under the header lines; the
// layout keeps its last row this far above the ordinate table's top line, clear of the table's
// captions and datum text, raising the drawing box of a low section.
inline constexpr double kOdstepLegendyOdTabeli = 0.6;
// Height of the header lines above the legend (pik, scale, number: the lowest that is on).
double WysokoscNaglowkaPP();
// Rows of the sheet legend of section nr: those its switches give (fills, cut and fill,
// milling, overlays), or as many as its last drawing wrote when that was more.
int32_t WierszeLegendyPP(int32_t nr);

// Parts of a section drawn by other modules, called at their places of the drawing order. Each
// gets the section index. Empty: the part marked built-in is drawn by TRysPrzekroje itself (the
// program keeps those), the others are not drawn.
struct TDodatkiRysunkuPP {
  std::function<void(int32_t)> Grafiki;             // fills and legends (empty: built-in)
  std::function<void(int32_t)> PoziomyDN;           // additional profiles (empty: built-in)
  std::function<void(int32_t)> BlokiPrzekroju;      // blocks under the drawing
  std::function<void(int32_t)> MakroPrzekroju;      // normal method: pavements
  std::function<void(int32_t)> NawierzchnieProj;    // pavements and legend (empty: built-in)
  std::function<void(int32_t)> OpisyMakro;          // normal method: labels
  std::function<void(int32_t)> Tabela;              // ordinate table (empty: the built-in one)
  std::function<void(int32_t)> RoznicePT;           // level differences (empty: built-in)
  std::function<void(int32_t)> Spadki;              // cross-fall labels (built-in)
  std::function<void(int32_t)> SpadkiSkarpy;        // slope labels (built-in)
  std::function<void(int32_t)> RzednaGNiw;          // profile level mark (built-in)
  std::function<void(int32_t)> TrasaSpadSzer;       // route scheme (empty: built-in)
  std::function<void(int32_t)> RoznicaTeren0;       // terrain-difference warning (built-in)
  std::function<void(int32_t)> RzedneRowy;          // ditch levels (built-in)
  std::function<void(int32_t)> BlokiNaRysunku;      // blocks on top
  std::function<void(int32_t)> PrzecieciaMapy;      // map intersections (built-in)
  // Per-segment outlines under the terrain and design lines (k: the segment's first point, the
  // segment runs to point k + 1; empty: the built-in outline of the existing or designed layer).
  std::function<void(int32_t nr, int32_t k)> ObrysWarstwyIstn;
  std::function<void(int32_t nr, int32_t k)> ObrysWarstwyProj;
  // Route: computed flag and the route description at a station.
  std::function<bool()> TrasaObliczona;
  std::function<std::string(double pik)> OpisTrasyNaPik;
};
TDodatkiRysunkuPP& DodatkiRysunkuPP();

// Number of ordinate-table rows kept under the section: the rows switched on among the six
// (design, milling, base course, construction, terrain, distances), less the design, milling
// and construction rows carried out above the section. The one count for the table, its layout,
// the computation and the commands.
int32_t LiczbaWierszyTabeliPP();
// Height of the ordinate table (rows x row height), cm.
float WysokoscTabeliPP();

class TRysPrzekroje {
 public:
  float XBazowy = 0.0f;
  float YBazowy = 0.0f;
  float OdcPocz = 0.0f;
  int32_t PoziomPorownawczy = 0;
  int32_t WierszLegendy = 0;
  // The screen legend of the section being drawn: where the title stands, and how far the
  // rows were moved down below it.
  plat::Rect NaglowekEkranu{};
  int32_t PrzesuniecieLegendyEkranu = 0;

  double OdcNaX(double odc) const;
  double RzednaNaY(double rze) const;
  double EkranNaOdc(int32_t px) const;
  double EkranNaRzedna(int32_t py) const;
  int32_t OdcNaEkranX(double odc) const;
  int32_t RzednaNaEkranY(double rze) const;

  void UstawUkladPrzekroju(int32_t nr);
  void RysujPrzekroj(int32_t nr);
  void RysujTeren(int32_t nr);
  void RysujLinieProj(int32_t nr);
  void LiniePomocnicze(int32_t nr);
  void GraniceRysunkowe(int32_t nr);
  void NaglowekPrzekroju(int32_t nr);
  // The pixels the section's title (chainage, scales, number, those switched on) covers on the
  // screen; empty when none is shown.
  plat::Rect ProstokatNaglowkaEkran(int32_t nr) const;
  // Top pixel row of screen legend row r whose entry reaches `prawa`: the rows run down from the
  // top left corner; a row that would cover the section's title goes below it, and so do the
  // rows after it.
  int32_t GoraWierszaLegendyEkran(int32_t r, int32_t prawa);
  void RysujPrzekrojSasiedni(int32_t nr, float dPik, float odc0, float y, float x);

  // ---- ordinate table ----
  void TabelaRzednych(int32_t nr);
  void OpisyRoznicRzednych(int32_t nr);
  void WierszRzednychProj(float h, float y);
  void WierszRzednychFrez(float h, float y);
  void WierszRzednychPodb(float h, float y);
  void WierszRzednychKons(float h, float y);
  void WierszRzednychTeren(float h, float y);
  void WierszOdleglosci(float h, float y);
  void GrubosciFrezowania(int32_t nr);

  // ---- fills and legend ----
  void Grafiki(int32_t nr);
  void PasWarstwy(plat::TColor kolor, float t, float x1, float z1, float x2, float z2);
  void ObrysWarstwyIstn(const TTypNawierzchni& typ, float x1, float z1, float x2, float z2);
  void PozycjaLegendy(int32_t nr, const std::string& ekran, const std::string& arkusz,
                      plat::TColor kolorTekstu, plat::TColor wypelnienie);
  // A legend entry stating the width ("mb") or the area ("m2") by HumusM2.
  void LegendaIlosci(int32_t nr, const std::string& krotka, const std::string& dluga,
                     float szerokosc, float pole, plat::TColor wypelnienie);
  void HumusIstniejacy(int32_t nr);
  void Nakladki(int32_t nr);

  // ---- labels and marks ----
  void OpisySpadkowNawierzchni(int32_t nr);
  void OpisySpadkowSkarp(int32_t nr);
  void OpisSpadkuProcent(plat::TColor kolor, float pioro, float spadek, float x1, float z1,
                         float x2, float z2);
  // False (nothing drawn) for a level segment (|dz| below 1e-6).
  bool OpisSpadkuSkarpy(plat::TColor kolor, float pioro, float x1, float z1, float x2, float z2);
  void RzednaNiwelety(int32_t nr);
  void RzedneRowow(int32_t nr);
  void PrzecieciaMapy(int32_t nr);
  void OstrzezenieRoznicyTerenu(int32_t nr);

  void PoziomyNiweletDodatkowych(int32_t nr);
  void SchematTrasy(int32_t nr);

  // ---- pavement layers and codes ----
  // Layers of catalogue pavement p under the design segment (left end first); draw and/or add
  // every piece to the material sums.
  void RysujNawierzchnie(bool lewaWolna, bool prawaWolna, float x1, float y1, float x2, float y2,
                         bool rysuj, bool sumuj, int32_t p);
  // The part of a layer between depths dUp and dLo (cm) beside a free edge, in a zone w (cm)
  // wide at dUp narrowing by the slope a, cut by the stepped-zone materials.
  void WarstwySkrajne(char strona, bool rysuj, int32_t p, bool sumuj, double a, float dLo,
                      float dUp, float w, float x1, float y1, float x2, float y2);
  void NawierzchniaOdcinka(const TTypNawierzchni& typ, float x1, float y1, float x2, float y2);
  void ObrysWarstwyProj(const TTypNawierzchni& typ, float x1, float y1, float x2, float y2);
  void OpisNawierzchni(const std::string& kod, const std::string& drugi, plat::TColor kolor,
                       float rze, float odc);
  void RysujNawierzchnieProj(int32_t nr);

  // ---- screen marks on the paint box (never printed nor exported) ----
  void ZnacznikWyboru(int32_t mx, int32_t my, const std::string& tekst, double odc, double rze);
  void ZnacznikUsuwania(int32_t mx, int32_t my, const std::string& tekst, double odc,
                        double rze);
  void OpisEkranRamka(int32_t x, int32_t y, const std::string& tekst);
  void OpisEkranZolty(int32_t x, int32_t y, const std::string& tekst);
  void OpisEkranSzary(int32_t x, int32_t y, const std::string& tekst);
  void ZnacznikPunkt(int32_t r, double odc, double rze);
  void OpisPunkt(int32_t dx, const std::string& tekst, double odc, double rze);
  void OpisPunktZolty(int32_t dx, int32_t dy, const std::string& tekst, double odc, double rze);
  void OpisPunktSzary(int32_t dx, int32_t dy, const std::string& tekst, double odc, double rze);
  void LiniaPP(int32_t grubosc, plat::TColor kolor, double odc1, double rze1, double odc2,
               double rze2);
  void LiniaEkran(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t grubosc,
                  plat::TColor kolor);
  void LiniaSwiat(int32_t grubosc, plat::TColor kolor, double x1, double y1, double x2,
                  double y2);

  void OpisBitmapaZolty(int32_t x, int32_t y, const std::string& tekst);
  void OpisBitmapaCzerwony(int32_t x, int32_t y, const std::string& tekst);
  void OpisBitmapaTlo(int32_t x, int32_t y, const std::string& tekst);
};
extern TRysPrzekroje RysPrzekroje;

// Installs the view's hooks of the section computation (layout, measured pieces, offset to
// sheet x).
void ZainstalujPortyWidokuPP();

// The paint box the screen marks draw on and the status-bar panel they write to; the main
// window sets them (null / empty: nothing).
struct TZnacznikiPP {
  plat::Canvas* Plotno = nullptr;
  std::function<void(int32_t panel, const std::string& tekst)> PasekStanu;
};
TZnacznikiPP& ZnacznikiPP();

// Spreads label heights (sheet cm, in list order) until consecutive ones lie 0.35 apart: a close
// pair moves to its mean -/+ 0.51 x 0.35.
void RozsunEtykietyPoziomow(std::vector<double>& y);

// Free edges and catalogue number of a design point's surface-type number: 10001..20000 left
// edge free, 20001..30000 right, above 30000 both; the number less the ten-thousands.
void DekodujKrawedzieNawierzchni(int32_t numer, bool& lewa, bool& prawa, int32_t& katalog);

}  // namespace tarvo2
