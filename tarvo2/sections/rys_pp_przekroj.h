// Drawing of one cross-section on the sheet: the section's frame (offset and elevation to sheet
// and screen), its layout (datum level, drawing box, where the ordinate table hangs) and the
// fixed order in which its parts are drawn. All drawing goes through TPPRysowanie (rys_pp.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// Parts of a section drawn by other modules, called at their places of the drawing order
// (empty: nothing drawn). Each gets the section index.
struct TDodatkiRysunkuPP {
  std::function<void(int32_t)> Grafiki;             // fills and legends (empty: built-in)
  std::function<void(int32_t)> PoziomyDN;           // levels of additional profiles
  std::function<void(int32_t)> BlokiPrzekroju;      // blocks under the drawing
  std::function<void(int32_t)> MakroPrzekroju;      // normal method: pavements
  std::function<void(int32_t)> NawierzchnieProj;    // designed pavements and material legend
  std::function<void(int32_t)> OpisyMakro;          // normal method: labels
  std::function<void(int32_t)> Tabela;              // ordinate table (empty: the built-in one)
  std::function<void(int32_t)> RoznicePT;           // level differences (empty: built-in)
  std::function<void(int32_t)> Spadki;              // cross-fall labels
  std::function<void(int32_t)> SpadkiSkarpy;        // slope labels
  std::function<void(int32_t)> RzednaGNiw;          // profile level mark
  std::function<void(int32_t)> TrasaSpadSzer;       // route scheme
  std::function<void(int32_t)> RoznicaTeren0;       // terrain-difference warning
  std::function<void(int32_t)> RzedneRowy;          // ditch levels
  std::function<void(int32_t)> BlokiNaRysunku;      // blocks on top
  std::function<void(int32_t)> PrzecieciaMapy;      // map intersections
  // Per-segment outlines under the terrain and design lines (segment k: points k-1, k; the
  // terrain one empty: the built-in outline of the existing layer).
  std::function<void(int32_t nr, int32_t k)> ObrysWarstwyIstn;
  std::function<void(int32_t nr, int32_t k)> ObrysWarstwyProj;
  // Route: computed flag and the route description at a station.
  std::function<bool()> TrasaObliczona;
  std::function<std::string(double pik)> OpisTrasyNaPik;
};
TDodatkiRysunkuPP& DodatkiRysunkuPP();

// Number of ordinate-table rows switched on: all six rows (design, milling, base course,
// construction, terrain, distances). The one count for the table, its layout and the commands.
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

  void OpisBitmapaZolty(int32_t x, int32_t y, const std::string& tekst);
  void OpisBitmapaCzerwony(int32_t x, int32_t y, const std::string& tekst);
  void OpisBitmapaTlo(int32_t x, int32_t y, const std::string& tekst);
};
extern TRysPrzekroje RysPrzekroje;

// Installs the view's hooks of the section computation (layout, measured pieces, offset to
// sheet x).
void ZainstalujPortyWidokuPP();

}  // namespace tarvo2
