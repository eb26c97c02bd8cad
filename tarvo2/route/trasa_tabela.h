// The route vertex table as text: the grid of the route form (201 x 10), its check, storing into
// the vertex list, refill, row commands and the clothoid criteria panel, all without windows.
// The form TfTrasa is a thin shell over TTabelaTrasy.
//
// Column 0 holds the row marker: the vertex number after a refill, "n*" once typed into, "*" for a
// new row. Rows with both X and Y empty are not used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

constexpr int32_t kKolumnyTrasy = 10;
constexpr int32_t kWierszeTrasy = 201;

// Vertex list edits; each sets the project's modified flag and marks the route not computed.
void WstawZalom(int32_t indeks, std::string_view opis, double wspY, double wspX, float R, float A1,
                float A2, float spadekLuk, float poszerzenieL, float poszerzenieP);
void ZmienZalom(int32_t indeks, std::string_view opis, double wspY, double wspX, float R, float A1,
                float A2, float spadekLuk, float poszerzenieL, float poszerzenieP);
void UsunZalom(int32_t indeks);

// The texts of the route-wide defaults and of the default design parameters around the grid.
struct TPolaUstawienTrasy {
  std::string E_PikPocz = "0,00";
  std::string CB_aL = "3,0";
  std::string CB_aP = "3,0";
  std::string CB_SpL = "2";
  std::string CB_SpP = "-2";
  std::string E_SpDomysl = "4,0";
  std::string E_PoL_Dsl = "0,0";
  std::string E_PoP_Dsl = "0,0";
  std::string VP_predkosc = "50";
  std::string param_k = "0,5";
  std::string delta_p = "0,009";
  std::string param_b = "3,00";
  std::string Param_i = "0,05";
  std::string Odsun_Hmin = "0,5";
  std::string Odsun_Hmax = "2,5";
  bool CB_W3 = true, CB_W4 = true, CB_W5 = false, CB_W6 = true, CB_W8 = false;
};

// Result of the clothoid criteria panel.
struct TKryteriaA {
  bool Ok = false;
  std::string Komunikat;  // why nothing was computed
  float W[8] = {};        // W1..W8
  float Amin = 0.0f, Amax = 0.0f;
  std::string KlotkaW[8];  // the label texts
  std::string AminAmax;
  bool Czerwony = false;   // Amin >= Amax
};

// What the table asks of the main window. Each may be empty.
struct TPolaczeniaTabeliTrasy {
  std::function<void()> PokazBledyTrasy;    // route message list (recomputes the route)
  std::function<void()> UstawDostepnosc;    // command states of the main window
  std::function<void()> PrzerysujPlan;      // plan redraw
  std::function<void(int32_t)> PokazZalom;  // vertex dialog on vertex n (modal)
};
extern TPolaczeniaTabeliTrasy PolaczeniaTabeliTrasy;

class TTabelaTrasy {
 public:
  TTabelaTrasy();

  plat::StringTable SG_Wsp;
  TPolaUstawienTrasy Pola;
  int32_t EdytowanyWiersz = -1;
  bool WierszZmieniony = false;

  // Defaults and design parameters from the texts.
  void CzytajUstawienia();
  void CzytajParametryDomyslne();
  TWynikWpisu SprawdzTabele();
  void ZapiszTabele();
  void WypelnijTabele();
  void WypelnijOdwrotnie();
  // Column widths and row height for a font size; returns the grid width (margin added).
  int32_t UstawRozmiarCzcionki(int32_t rozmiar, int32_t margines = 0);

  // ---- grid events ----
  void SG_WspEnter();
  void SG_WspKeyPress();  // a character typed in the current row
  void SG_WspSelectCell(int32_t kolumna, int32_t wiersz);
  void SG_WspExit();
  // Enter key: true when stored (route recomputed and plan redrawn); else shows the message.
  bool SG_WspKeyUpEnter();
  void SG_WspDblClick();

  // ---- pop-up commands (the current row is SG_Wsp.Row()) ----
  void WstawWierszTrasaClick();
  void UsunWierszTrasaClick();
  void pm_OdwrocWpisyClick();
  void ZamieXY1Click();
  // Question text of the numbering dialog, and the numbering with the dialog's answers.
  std::string PytanieNumeracji() const;
  void NumerujZPrefiksem(std::string_view prefiks, std::string_view numerOd);
  // "Wstaw XY z cada" with the clipboard text.
  void WstawXYZCada(std::string_view schowek);

  // ---- buttons ----
  void B_PrzerysClick();
  // True when the form may close.
  bool B_ZamknijClick();
  TKryteriaA ObliczKlotkiAClick();

 private:
  void OznaczWiersz(int32_t wiersz);
  bool CzySaZmiany() const;
  void PrzesunWierszeWGore(int32_t odWiersza);
  // The reversed vertex list waiting for the next store (whole records, entry and exit swapped).
  std::vector<TZalomDane> odwrocone_;
  bool odwroconeCzeka_ = false;
};

}  // namespace tarvo2
