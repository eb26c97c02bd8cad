// The route vertex table of the terrain editor as text: the grid of TfTrasa (10 x 201), its
// check, the two-pass write-back into the vertex list, the refill, the row commands of the
// pop-up menu and the clothoid criteria panel, all without windows. The form is a thin shell
// over TTabelaTrasy.
//
// Column 0 holds the row marker: the vertex number after a refill, "n*" once typed into, "*"
// alone for a new row. A row is in use when its X or its Y cell is not empty. Column "X" is the
// northing (the vertex's Y), column "Y" the easting (the vertex's X), both as entered (global).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/platform/string_table.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

constexpr int32_t kKolumnyTrasy = 10;
constexpr int32_t kWierszeTrasy = 201;  // header and 200 vertex rows
inline constexpr const char* kTabelaPelna = "Tabela trasy ma tylko 200 wierszy.";

// Vertex list edits; each clears the route-valid and computed flags.
void ZmienWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP);
void WstawWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP);
void UsunWierzcholek(int32_t indeks);
void DodajWierzcholek(std::string_view opis, double x, double y, float R, float A1, float A2,
                      float spadek, float poszL, float poszP);
void PrzeliczTrase();
// Selects the vertices whose computed position lies inside the selection window; returns
// licznik plus the number selected.
int32_t ZaznaczWOknie(int32_t licznik);
// Moves the selected vertices by (dx, dy), recomputes and clears every selection; returns
// licznik plus the number moved.
int32_t PrzesunZaznaczone(int32_t licznik, double dx, double dy);
// A 10 m cross on every selected vertex.
void RysujZaznaczone();

// What the table asks of the main window; each may be empty.
struct TPolaczeniaTfTrasa {
  std::function<void()> Przerysuj;            // the plan redraw (the route layers)
  std::function<void(int32_t)> PokazZalom;    // the vertex dialog on vertex index i (modal)
  std::function<void()> UsunZaznaczenie;      // clears the selection flags of every list
};
TPolaczeniaTfTrasa& PolaczeniaTfTrasa();

// The texts of the route-wide defaults and of the default design parameters.
struct TPolaTfTrasa {
  std::string E_PikPocz = "0,00";
  std::string CB_aL = "3,00";
  std::string CB_aP = "3,00";
  std::string CB_SpL = "2,00";
  std::string CB_SpP = "-2,00";
  std::string E_SpDomysl = "4,00";
  std::string E_PoL_Dsl = "0,00";
  std::string E_PoP_Dsl = "0,00";
  std::string VP_predkosc = "50";
  std::string param_k = "0,5";
  std::string delta_p = "0,009";
  std::string param_b = "3,00";
  std::string Param_i = "0,05";
  std::string Odsun_Hmin = "0,5";
  std::string Odsun_Hmax = "2,5";
  bool CB_W3 = true, CB_W4 = true, CB_W5 = true, CB_W6 = true, CB_W8 = true;
};

// The clothoid criteria panel.
struct TWarunkiA {
  bool Ok = false;
  std::string Komunikat;
  float W[8] = {};
  std::string KlotkaW[8];
  std::string AminAmax;
  bool Czerwony = false;  // Amin >= Amax
};

class TTabelaTfTrasa {
 public:
  TTabelaTfTrasa();

  plat::StringTable SG_Wsp;
  TPolaTfTrasa Pola;
  int32_t OstatniWiersz = -1;
  bool Zmieniona = false;
  bool TrzyMiejsca = true;  // import precision: "3 miejsca" (else " 2 ")

  void WypelnijTabele();
  // Row i + 1 from vertex i of the vertex list.
  void WypelnijWiersz(int32_t i);
  void PobierzUstawienia();
  void PobierzParametryProjektowe();
  TWynikWpisu SprawdzTabele();
  void ZapiszTabele();
  // Column widths and row height for a font size; returns the grid width.
  int32_t UstawRozmiarCzcionki(int32_t rozmiar);

  // ---- grid events
  void SG_WspEnter();
  void SG_WspKeyPress();
  void SG_WspSelectCell(int32_t kolumna, int32_t wiersz);
  void SG_WspExit();
  bool SG_WspKeyUpEnter();
  void SG_WspDblClick();

  // ---- pop-up commands (on the current row SG_Wsp.Row())
  void WstawWierszTrasaClick();
  void UsunWierszTrasaClick();
  std::string PytanieNumeracji() const;
  void NumerujZPrefiksem(std::string_view prefiks, std::string_view numerOd);
  void WstawXYZCada(std::string_view schowek);
  void ZamieXY1Click();
  void pm_OdwrocWpisyClick();

  // ---- buttons
  void B_PrzerysClick();
  bool B_ZamknijClick();  // true: the form closes
  TWarunkiA ObliczKlotkiAClick();

  // Marks a row as changed ("*" appended once).
  void OznaczWiersz(int32_t wiersz);
  // Empties the data rows.
  void WyczyscWiersze();
};

}  // namespace pelago
