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

// The terrain line of its preview is the XYRO editor's (TerenNN).
class TEdytorNiwXY : public TEdytorNiwelety {
 public:
  TEdytorNiwXY();

  uint8_t ZapisanaNXY = 1;
  std::vector<TKomunikat> KomunikatyNiweletyXY;
  std::vector<TOpisXY> OpisyNiwelety, OpisyTerenu, OpisyOdleglosci;
  bool rTeren = true;

  TWynikWpisu DodajNiweleteXY(std::string nazwa, int32_t zrodlo);
  bool IstniejeNazwa(const std::string& nazwa) const;
  TWynikWpisu SprawdzNazwe(const std::string& nazwa) const;
  void WypelnijTabele() override;
  TWynikWpisu SprawdzTabele();
  TWynikWpisu TabelaNaNiwelete() override;
  void ZmienNiwelete(int32_t n);
  void B_DodajXYClick();
  void Zrbkopiniweletyponazw1Click();
  void B_ZmienNazweXYClick();
  void Zmienazwniwelety1Click();
  bool B_UsunXYClick();   // true: no profile left, the form closes
  bool B_PowrotClick();   // true: the form closes
  void B_PrzerysClick() override;
  void SprawdzWpisyGNiwClick();

  std::vector<std::string> PrzepiszDoTekstu() const;

  // ---- panel and picks (the panel point and the modes are the base's)
  void B_WprowadzKlikClick() override;
  void UsunPunkt(int32_t k);

  // ---- preview
  void PrzygotujPodglad() override;
  void ObliczZakres() override;
  void RysujPodglad(plat::Canvas& c) override;
  // The profile's level at a station (linear between points that are no gaps).
  WynikRzednej RzednaNiwelety(double pik) const;

  // ---- marks over the preview (drawn on the paint box's overlay)
  // The point of grid row r: yellow crosshairs and its station and level above it.
  void ZnaczWiersz(int32_t r, plat::Canvas& c) override;
  // The readouts at the mouse while Shift is held: station, profile and terrain levels.
  void OdczytStacji(int32_t x, int32_t y, plat::Canvas& c) override;
  // The panel point: a red cross with its station and level (drawn by RysujPodglad).
  void RysujPunktPanelu(plat::Canvas& c) const;

 protected:
  const std::vector<TWierzcholekXYRO>& PunktyProfilu() const override;
  int32_t IloscPunktowProfilu() const override;
  const TLista<TPunktPikRze>& TerenProfilu() const override;
  // a row holds a point once its level is typed
  bool WierszZajety(int32_t r) const override;
  WynikRzednej RzednaProfilu(double pik) const override { return RzednaNiwelety(pik); }
};

TEdytorNiwXY& EdytorNiwXY();

}  // namespace pelago
