// The XY profile editor of the terrain editor (form TENiwXY) without windows: the working copy
// NiweletaXYBiezaca (index NrNiweletyXY) edited through the grid SG_Niw (Lp., Pik., Rze.; a level
// "-" is a gap, stored as -10000), the list operations, the check with its messages, the point
// panel, and the preview: extents, the label lists with their spreading, the kilometre markers and
// the drawing onto a canvas. The form is a thin shell over TEdytorNiwXY.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "common/platform/string_table.h"
#include "pelago/core/lista.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/punkty_typy.h"
#include "pelago/core/trasa_typy.h"
#include "pelago/road/niw_xyro.h"

namespace pelago {

inline constexpr double kPrzerwaXY = -10000.0;
// 300 points and the header row.
inline constexpr int32_t kWierszeNiwXY = 301;

// A label of the preview bands: paper x of its point, its value and where it is written.
using TOpisXY = TEtykietaPodgladu;

// Spreads labels apart along the band (sorted by x, near duplicates dropped, neighbours pushed to
// 0.82 of the text height apart).
void RozsunOpisy(std::vector<TOpisXY>& opisy);
// The whole units (kilometre 1000, hectometre 100) between two stations.
void ZakresJednostek(double s0, double s1, double jednostka, int32_t& od, int32_t& do_);

class TEdytorNiwXY {
 public:
  TEdytorNiwXY();

  plat::StringTable SG_Niw;
  uint8_t ZapisanaNXY = 1;
  std::vector<TKomunikat> KomunikatyNiweletyXY;
  TWidokProfilu Widok;
  double PikMax = 0.0, RzeMax = 0.0, PikMin = 0.0, RzeMin = 0.0;
  std::vector<TOpisXY> OpisyNiwelety, OpisyTerenu, OpisyOdleglosci;
  bool rTeren = true;
  std::string Tytul, NazwaCB, Status0, Status1;

  TWynikWpisu DodajNiweleteXY(std::string nazwa, int32_t zrodlo);
  bool IstniejeNazwa(const std::string& nazwa) const;
  TWynikWpisu SprawdzNazwe(const std::string& nazwa) const;
  void WypelnijTabele();
  TWynikWpisu SprawdzTabele();
  TWynikWpisu TabelaNaNiwelete();
  bool MaDane(int32_t r) const;
  void ZmienNiwelete(int32_t n);
  void B_DodajXYClick();
  void Zrbkopiniweletyponazw1Click();
  void B_ZmienNazweXYClick();
  void Zmienazwniwelety1Click();
  bool B_UsunXYClick();   // true: no profile left, the form closes
  bool B_PowrotClick();   // true: the form closes
  void B_PrzerysClick();
  void SprawdzWpisyGNiwClick();

  void WstawWierszGNiwClick();
  void UsunWierszGNiwClick();
  void WstawSchowek(const std::string& schowek);
  std::vector<std::string> PrzepiszDoTekstu() const;

  // ---- panel and picks
  int32_t NajblizszyWierzcholek(int32_t x, int32_t y) const;
  bool PunktPanelu = false;
  double PanelPik = 0.0, PanelRze = 0.0;
  int32_t Edytowany = -1;
  TEdytorNiwNN::Tryb TrybWskazania = TEdytorNiwNN::Tryb::Brak;
  void WylaczTryby();
  void B_WprowadzKlikClick();
  void UsunPunkt(int32_t k);

  // ---- preview
  void PrzygotujPodglad();
  void ObliczZakres();
  void PokazWszystko();
  void RysujPodglad(plat::Canvas& c);
  // The profile's level at a station (linear between points that are no gaps).
  WynikRzednej RzednaNiwelety(double pik) const;
  // The terrain line along the route, then the preview (the hidden "Gen. Teren").
  void B_GenTerenTGClick();

  // ---- marks over the preview (drawn on the paint box's overlay)
  // The point of grid row r: yellow crosshairs and its station and level above it.
  void ZnaczWiersz(int32_t r, plat::Canvas& c);
  // The readouts at the mouse while Shift is held: station, profile and terrain levels.
  void OdczytStacji(int32_t x, int32_t y, plat::Canvas& c);
  // The point nearest to the mouse with its mark of the edit or delete mode (or the hint).
  int32_t ZnaczNajblizszy(int32_t x, int32_t y, plat::Canvas& c) const;
  // The panel point: a red cross with its station and level (drawn by RysujPodglad).
  void RysujPunktPanelu(plat::Canvas& c) const;

  std::function<void()> Przerysuj;
};

TEdytorNiwXY& EdytorNiwXY();

}  // namespace pelago
