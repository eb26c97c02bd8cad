// The XYRO profile editor of the terrain editor (form TENiwNN) without windows: the working copy
// (NiweletaXYROBiezaca, its index NrNiweletyXYRO) edited through the grid SG_Niw (columns Lp.,
// Opis, Pik., Rze., R; 301 rows), the list operations, the checks with their messages, the vertex
// operations, the terrain line drawn under the profile (TerenNN) and the preview: its transforms,
// extents and drawing onto a canvas. The form is a thin shell over TEdytorNiwNN.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/canvas.h"
#include "common/platform/string_table.h"
#include "pelago/core/lista.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/punkty_typy.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

inline constexpr int32_t kWierszeNiw = 301;
inline constexpr int32_t kMaksWierzcholkowNiw = 300;

// The paper sheet of a profile preview and its view on the paint box: view scale z (thousandths
// of a cm a pixel), view centre (paper cm), the paint box size, the factors sx, sy (cm a metre),
// the origin station x0 and the reference level y0.
struct TWidokProfilu {
  double z = 25.0;
  double srodekX = 0.0, srodekY = 0.0;
  int32_t szerokosc = 600, wysokosc = 400;
  double sx = 0.2, sy = 2.0;
  double x0 = 0.0;
  int32_t y0 = 0;

  double PapierX(double pik) const { return (pik - x0) * sx + 5.0; }
  double PapierY(double rze) const { return (rze - y0) * sy + 5.0; }
  int32_t EkranX(double px) const;
  int32_t EkranY(double py) const;
  double PapierZEkranuX(int32_t x) const;
  double PapierZEkranuY(int32_t y) const;
  double PikZEkranu(int32_t x) const { return (PapierZEkranuX(x) - 5.0) / sx + x0; }
  double RzeZEkranu(int32_t y) const { return (PapierZEkranuY(y) - 5.0) / sy + y0; }
  // Fits the paper rectangle (0, 0)-(prawo, gora) into the paint box.
  void Dopasuj(double prawo, double gora);
};

class TEdytorNiwNN {
 public:
  TEdytorNiwNN();

  plat::StringTable SG_Niw;
  uint8_t ZapisanaNN = 1;
  std::vector<TKomunikat> KomunikatyNiwelety;
  TLista<TPunktPikRze> TerenNN;
  std::vector<TEtykietaPodgladu> OpisyTerenuNN;  // terrain levels of the preview
  TWidokProfilu Widok;
  // extents of the preview
  double PikMax = 0.0, RzeMax = 0.0, PikMin = 0.0, RzeMin = 0.0;
  // what the form shows: caption, combo text, the two status panels
  std::string Tytul, NazwaCB, Status0, Status1;

  // ---- list
  // source -1 an empty profile, -2 a copy of the working copy, n a copy of profile n. A name
  // shorter than 2 characters is asked for.
  TWynikWpisu DodajNiweleteXYRO(std::string nazwa, int32_t zrodlo);
  bool IstniejeNazwa(const std::string& nazwa) const;
  TWynikWpisu SprawdzNazwe(const std::string& nazwa) const;
  void ZmienNiwelete(int32_t n);
  void B_DodajNNClick();
  void Zrbkopiniweletyponazw1Click();
  void B_ZmienNazweNNClick();
  // true when no profile is left (the form closes)
  bool B_UsunNNClick();
  // true when the form closes
  bool B_WprowadzClick();
  void B_PrzerysClick();
  void SprawdzWpisyGNiwClick();
  void B_GenTerenTGClick();
  // Shift of every level by the text of the dh box (up or down; a bad or negative text shifts
  // nothing), then the recompute.
  void B_RzePlusClick(const std::string& dh);
  void B_RzeMinusClick(const std::string& dh);
  // A test profile along the terrain line in place of the working copy (asked when it has 2
  // vertices or more), keeping its name.
  void B_GenNiwelClick(std::mt19937& los);
  // "Zmień skale": both scales in the value form; true when accepted.
  bool Zmieskale1Click();
  // "Zmien kolor niwelety": the colour dialog; true when a colour was chosen.
  bool Zmienkolorniwelety1Click();

  // ---- grid and checks
  void WypelnijTabele();
  void PoprawWpisy();
  TWynikWpisu SprawdzWiersz(int32_t wiersz, const std::string& pik, const std::string& rze,
                            const std::string& r, bool raport);
  TWynikWpisu SprawdzTabele();
  TWynikWpisu TabelaNaNiwelete();
  bool MaDane(int32_t wiersz) const;

  // ---- terrain, extents
  void PrzygotujPodglad();
  WynikRzednej RzednaTerenu(double pik) const;
  void ObliczZakres();

  // ---- vertices
  void UsunPunkt(int32_t k, bool pytaj);
  bool WstawPunkt(const std::string& opis, double pik, double rze, double R);
  void PrzesunRzedne(double dh);
  void CzyscNiwelete();
  void GenerujNiwelete(std::mt19937& los, double krok = 50.0, double amplituda = 1.0);

  // ---- grid commands (current cell SG_Niw.Col(), Row())
  void WstawWierszGNiwClick();
  void UsunWierszGNiwClick();
  void WstawSchowek(const std::string& schowek);
  std::vector<std::string> PrzepiszDoTekstu() const;

  // ---- the point panel
  int32_t NajblizszyWierzcholek(int32_t x, int32_t y) const;
  bool PunktPanelu = false;
  double PanelPik = 0.0, PanelRze = 0.0, PanelR = 0.0;
  int32_t Edytowany = -1;
  enum class Tryb { Brak, Dodaj, Edytuj, Usun } TrybWskazania = Tryb::Brak;
  void WylaczTryby();
  // Enters the panel point into the grid (add) or the edited vertex (edit).
  void B_WprowadzKlikClick();
  // The panel's menu: the level of the profile or of the terrain at the panel station.
  void RzednaniweletydlaPik1Click();
  void RzednaterenudlaPik1Click();

  // ---- marks over the preview (drawn on the paint box's overlay)
  // The vertex of grid row r with its texts on yellow and a yellow cross.
  void ZnaczWiersz(int32_t r, plat::Canvas& c);
  // The readouts at the mouse while Shift is held: station, profile and terrain levels.
  void OdczytStacji(int32_t x, int32_t y, plat::Canvas& c);
  // The vertex nearest to the mouse with its mark of the edit or delete mode (or the mode's hint).
  int32_t ZnaczNajblizszy(int32_t x, int32_t y, plat::Canvas& c) const;

  // ---- preview
  void PokazWszystko();
  // Draws the sheet on a canvas of the view's size.
  void RysujPodglad(plat::Canvas& c);
  // The panel point with its texts and the lines to its neighbours (drawn by RysujPodglad
  // while the panel is open).
  void RysujPunktPanelu(plat::Canvas& c) const;

  // hooks: the redraw of the form, a message box
  std::function<void()> Przerysuj;

 private:
  void Wiersz(int32_t r, const std::string& opis, double pik, double rze, double R);
};

TEdytorNiwNN& EdytorNiwNN();

}  // namespace pelago
