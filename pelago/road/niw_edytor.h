// What the XYRO and XY profile editors (TENiwNN, TENiwXY) share without windows: the preview's
// paper sheet and view, the grid's row commands and clipboard column, the extents widened by the
// terrain line, the pick modes of the point panel with their marks and the station readout. Each
// editor keeps its own profile list, checks, list operations and drawing, and tells the base
// where its points, its terrain line and its occupied rows are.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/canvas.h"
#include "common/platform/string_table.h"
#include "pelago/core/lista.h"
#include "pelago/core/punkty_typy.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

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
  // The pixel of a station and level.
  plat::Point Ekran(double pik, double rze) const { return {EkranX(PapierX(pik)), EkranY(PapierY(rze))}; }
  // Fits the paper rectangle (0, 0)-(prawo, gora) into the paint box.
  void Dopasuj(double prawo, double gora);
  // The status line's readout of the mouse: station and level, then paper x and y.
  std::string OpisKursora(int32_t x, int32_t y) const;
};

class TEdytorNiwelety {
 public:
  enum class Tryb { Brak, Dodaj, Edytuj, Usun };
  virtual ~TEdytorNiwelety() = default;

  plat::StringTable SG_Niw;
  TWidokProfilu Widok;
  // extents of the preview
  double PikMax = 0.0, RzeMax = 0.0, PikMin = 0.0, RzeMin = 0.0;
  // what the form shows: caption, combo text, the two status panels
  std::string Tytul, NazwaCB, Status0, Status1;

  // ---- grid (current cell SG_Niw.Col(), Row())
  // A row with a station or a level typed.
  bool MaDane(int32_t r) const;
  // An empty row before the current one (the grid grows by one when the current row holds a
  // point), or the current row removed (asked first when it holds one).
  void WstawWierszGNiwClick();
  void UsunWierszGNiwClick();
  // The clipboard's cells, tab-separated rows read in order, down one column from the current
  // cell (asked first when they would cover typed cells).
  void WstawSchowek(const std::string& schowek);

  // ---- the point panel and the pick modes
  bool PunktPanelu = false;
  double PanelPik = 0.0, PanelRze = 0.0;
  int32_t Edytowany = -1;
  Tryb TrybWskazania = Tryb::Brak;
  void WylaczTryby();
  int32_t NajblizszyWierzcholek(int32_t x, int32_t y) const;
  // Enters the panel point into the grid (add mode) or the edited vertex (edit mode).
  virtual void B_WprowadzKlikClick() = 0;
  // The point of grid row r marked over the sheet with its texts.
  virtual void ZnaczWiersz(int32_t r, plat::Canvas& c) = 0;
  // The vertex nearest to the mouse with its mark of the edit or delete mode (or the mode's hint).
  int32_t ZnaczNajblizszy(int32_t x, int32_t y, plat::Canvas& c) const;

  // The working copy into the grid, caption and combo text.
  virtual void WypelnijTabele() = 0;
  // The grid checked and taken into the working copy (its points recomputed).
  virtual TWynikWpisu TabelaNaNiwelete() = 0;
  // "Przerys": the grid taken when it checks, then the redraw.
  virtual void B_PrzerysClick() = 0;

  // ---- preview
  // The terrain labels of the preview, and the extents with the reference level.
  virtual void PrzygotujPodglad() = 0;
  virtual void ObliczZakres() = 0;
  // The terrain line along the route (its fault in a message), then the preview ("Gen. Teren").
  void B_GenTerenTGClick();
  // The terrain line's level at a station (linear, the ends held beyond the line).
  WynikRzednej RzednaTerenu(double pik) const;
  // The view fitted to the whole sheet, then the redraw.
  void PokazWszystko();
  // Draws the sheet on a canvas of the view's size.
  virtual void RysujPodglad(plat::Canvas& c) = 0;
  // The readouts at the mouse while Shift is held (over the drawn sheet).
  virtual void OdczytStacji(int32_t x, int32_t y, plat::Canvas& c) = 0;

  // the redraw of the form
  std::function<void()> Przerysuj;

 protected:
  // The grid of the given column titles and rows (the header row among them), numbered in
  // column 0; kolPik and kolRze are the columns of the station and the level.
  TEdytorNiwelety(const std::vector<std::string>& naglowki, int32_t wiersze, int32_t kolPik,
                  int32_t kolRze);

  // The editor's working copy: its points, how many count, the terrain line under it.
  virtual const std::vector<TWierzcholekXYRO>& PunktyProfilu() const = 0;
  virtual int32_t IloscPunktowProfilu() const = 0;
  virtual const TLista<TPunktPikRze>& TerenProfilu() const = 0;
  // A row whose removal is asked first and whose insertion grows the grid.
  virtual bool WierszZajety(int32_t r) const = 0;
  // The working copy's level at a station.
  virtual WynikRzednej RzednaProfilu(double pik) const = 0;

  // The extents widened by the terrain line (stations and levels 0 to 10 when both are empty),
  // the reference level 3 cm of paper under the lowest and the origin station.
  void ZakresZTerenem();
  // Rows od.. move one down within the grid (the last row's cells drop out).
  void PrzesunWierszeOd(int32_t od);
  // The grid row of the panel's station: the first row whose station the editor takes for the
  // same (blisko of the difference), else a new empty row in station order, the rows below
  // moved down. Rows without a readable station are passed over.
  int32_t WierszStacjiPanelu(bool (*blisko)(double roznica));
  // The grid taken into the working copy for storing; on a fault its message and the redraw
  // (the form stays open with the grid as typed).
  bool TabelaDoZapisu();
  // A profile's name against the other names of its list (the one at biezaca passed over) and
  // its length.
  template <class L>
  static TWynikWpisu SprawdzNazweNaLiscie(const L& lista, int32_t biezaca, const std::string& nazwa) {
    bool powtorzona = false;
    for (int32_t i = 0; i < lista.Ilosc; ++i)
      if (i != biezaca && lista[i].Nazwa == nazwa) powtorzona = true;
    return OcenaNazwy(powtorzona, nazwa);
  }
  template <class L>
  static bool NazwaNaLiscie(const L& lista, const std::string& nazwa) {
    for (int32_t i = 0; i < lista.Ilosc; ++i)
      if (lista[i].Nazwa == nazwa) return true;
    return false;
  }
  static TWynikWpisu OcenaNazwy(bool powtorzona, const std::string& nazwa);
  // The readouts at the mouse while Shift is held: station, the profile's level (a red cross and
  // its text after the label) and the terrain level, the station and level in Status0; answers
  // the station.
  double OdczytStacjiProfilu(int32_t x, int32_t y, plat::Canvas& c, std::string_view etykieta);

  TEdytorNiwelety(const TEdytorNiwelety&) = default;
  TEdytorNiwelety(TEdytorNiwelety&&) = default;
  TEdytorNiwelety& operator=(const TEdytorNiwelety&) = default;
  TEdytorNiwelety& operator=(TEdytorNiwelety&&) = default;

  int32_t kolPik_, kolRze_;
};

}  // namespace pelago
