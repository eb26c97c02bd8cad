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
#include "pelago/road/niw_edytor.h"

namespace pelago {

inline constexpr int32_t kWierszeNiw = 301;
inline constexpr int32_t kMaksWierzcholkowNiw = 300;

class TEdytorNiwNN : public TEdytorNiwelety {
 public:
  TEdytorNiwNN();

  uint8_t ZapisanaNN = 1;
  std::vector<TKomunikat> KomunikatyNiwelety;
  TLista<TPunktPikRze> TerenNN;
  std::vector<TEtykietaPodgladu> OpisyTerenuNN;  // terrain levels of the preview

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
  void B_PrzerysClick() override;
  void SprawdzWpisyGNiwClick();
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
  void WypelnijTabele() override;
  void PoprawWpisy();
  TWynikWpisu SprawdzWiersz(int32_t wiersz, const std::string& pik, const std::string& rze,
                            const std::string& r, bool raport);
  TWynikWpisu SprawdzTabele();
  TWynikWpisu TabelaNaNiwelete() override;

  // ---- terrain, extents
  void PrzygotujPodglad() override;
  void ObliczZakres() override;

  // ---- vertices
  void UsunPunkt(int32_t k, bool pytaj);
  bool WstawPunkt(const std::string& opis, double pik, double rze, double R);
  void PrzesunRzedne(double dh);
  void CzyscNiwelete();
  void GenerujNiwelete(std::mt19937& los, double krok = 50.0, double amplituda = 1.0);

  // The grid's columns in the order of the text report.
  std::vector<std::string> PrzepiszDoTekstu() const;

  // ---- the point panel (its station, level and pick modes are the base's)
  double PanelR = 0.0;
  // Enters the panel point into the grid (add) or the edited vertex (edit).
  void B_WprowadzKlikClick() override;
  // The panel's menu: the level of the profile or of the terrain at the panel station.
  void RzednaniweletydlaPik1Click();
  void RzednaterenudlaPik1Click();

  // ---- marks over the preview (drawn on the paint box's overlay)
  // The vertex of grid row r with its texts on yellow and a yellow cross.
  void ZnaczWiersz(int32_t r, plat::Canvas& c) override;
  // The readouts at the mouse while Shift is held: station, profile and terrain levels, and the
  // profile's description at the station.
  void OdczytStacji(int32_t x, int32_t y, plat::Canvas& c) override;

  // ---- preview
  // Draws the sheet on a canvas of the view's size.
  void RysujPodglad(plat::Canvas& c) override;
  // The panel point with its texts and the lines to its neighbours (drawn by RysujPodglad
  // while the panel is open).
  void RysujPunktPanelu(plat::Canvas& c) const;

 protected:
  const std::vector<TWierzcholekXYRO>& PunktyProfilu() const override;
  int32_t IloscPunktowProfilu() const override;
  const TLista<TPunktPikRze>& TerenProfilu() const override { return TerenNN; }
  bool WierszZajety(int32_t r) const override { return MaDane(r); }
  WynikRzednej RzednaProfilu(double pik) const override;

 private:
  void Wiersz(int32_t r, const std::string& opis, double pik, double rze, double R);
};

TEdytorNiwNN& EdytorNiwNN();

}  // namespace pelago
