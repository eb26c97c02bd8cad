// The preview sheet of the additional-profile editors: a small profile sheet (centimetres of
// paper, 5-unit margins) mapped to the pixels of the editor's paint box by a zoom value (sheet
// units x 1000 per pixel) and a view centre. It holds the range and reference level of the
// profile open in the editor, the editors' own label lists, zoom, pan and the zoom rectangle,
// the pointing modes with the point panel, and draws the whole preview on a plat::Canvas.
// The two editors differ in a few rules: the XY preview starts at the smallest chainage, keeps
// its own label lists and zooms the other way round on its menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/canvas.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

class TPodgladEdytora {
 public:
  explicit TPodgladEdytora(bool xy) : XY(xy) {}

  const bool XY;  // XY editor (else XYRO)

  // Sheet placement.
  double PikStart = 0.0;
  double MargL = 5.0, MargD = 5.0;
  double SkalaPoz = 0.2;   // sheet units per metre of chainage (1:500)
  double SkalaPion = 2.0;  // sheet units per metre of level (1:50)
  int32_t PoziomPP = 0;
  double PikMax = -1e8, RzeMax = -1e8, PikMin = 1e8, RzeMin = 1e8;
  // View.
  double Zoom = 25.0;
  double SrodekX = 0.0, SrodekY = 0.0;
  int32_t Szer = 0, Wys = 0;  // paint box in pixels
  // Pan and zoom rectangle.
  bool TrybPrzesun = false, TrybOkno = false, Ciagniecie = false, Gumka = false;
  int32_t StartX = 0, StartY = 0;  // pixel x and (height - pixel y) at the press
  double ZapisX = 0.0, ZapisY = 0.0;
  // Pointing modes and the point panel.
  bool Dodawanie = false, Edycja = false, Usuwanie = false;
  int32_t Wskazany = -1;
  bool PanelWidoczny = false, PanelAktywny = false;
  double PanelPik = 0.0, PanelRze = 0.0, PanelR = 0.0;
  // Drawing switches of the form.
  bool RysujTeren = true, RysujGNiw = true;
  // Stroke font of the sheet texts; without one texts are written in the screen font.
  const fonts::TabelaLiter* Litery = nullptr;
  // Label lists of the XY preview (profile levels, terrain levels, distances).
  std::vector<EtykietaWartosci> EtykietyRzednych, EtykietyTerenu, EtykietyOdleglosci;

  // ---- mappings ------------------------------------------------------------------------
  double PodgladX(double pik) const { return (pik - PikStart) * SkalaPoz + MargL; }
  double PodgladY(double rze) const { return (rze - PoziomPP) * SkalaPion + MargD; }
  int32_t EkranX(double x) const;
  int32_t EkranY(double y) const;
  double ArkuszX(int32_t px) const { return (px - Szer / 2.0) * Zoom / 1000.0 + SrodekX; }
  double ArkuszY(int32_t py) const { return (Wys / 2.0 - py) * Zoom / 1000.0 + SrodekY; }
  int32_t PikNaEkranX(double pik) const { return EkranX(PodgladX(pik)); }
  int32_t RzednaNaEkranY(double rze) const { return EkranY(PodgladY(rze)); }
  double PikZEkranu(int32_t px) const { return (ArkuszX(px) - MargL) / SkalaPoz + PikStart; }
  double RzednaZEkranu(int32_t py) const { return (ArkuszY(py) - MargD) / SkalaPion + PoziomPP; }
  int32_t GruboscPiora(double mm) const;

  void UstawRozmiar(int32_t szer, int32_t wys) {
    Szer = szer;
    Wys = wys;
  }

  // ---- range, scales, fitting, zoom ------------------------------------------------------
  // XYRO: the range of the open profile and the terrain copy, the reference level, the label
  // lists. XY: the same, and the open profile's own range fields, the start chainage.
  void ObliczZakres();
  // The terrain copy of the editors from the grade line's terrain line, its labels, the range.
  void PrzygotujPodglad();
  // Scale texts: default, at least 1 (both editors).
  void UstawSkalePoziom(const std::string& tekst);
  void UstawSkalePion(const std::string& tekst);
  void PokazWszystko();
  // The menu's enlarge and reduce, the wheel.
  void Powieksz();
  void Pomniejsz();
  void Kolko(bool wGore);
  // Pan: press (pixel x, y), every move and the release.
  void StartPrzesuwania(int32_t px, int32_t py);
  void Przesuwanie(int32_t px, int32_t py);
  // The zoom rectangle between two presses (pixels).
  void Okno(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // A pair of pixel values put in order; closer than 5 pixels gives (a - 2, a).
  static void UporzadkujPare(int32_t& a, int32_t& b);

  // ---- pointing --------------------------------------------------------------------------
  // The point of the open profile within 1.0 sheet unit of the pixel (the first of equals);
  // -1 when none.
  int32_t ZnajdzPunkt(int32_t px, int32_t py) const;
  void KoniecWskazywania();
  // Level of the open XY profile: valid inside a segment of two level points (start included,
  // end excluded).
  static void RzednaXY(WynikRzednej& w, double pik);

  // ---- drawing ---------------------------------------------------------------------------
  // The whole preview. zsynchronizowana: only for the caller's status text.
  void Rysuj(plat::Canvas& c) const;

  // Stroke-font text in sheet units (angle in degrees, counter-clockwise on the sheet).
  void PiszTekst(plat::Canvas& c, const std::string& tekst, plat::TColor kolor, double x, double y,
                 double h, double w, double katStopnie, double grubosc) const;
  void Linia(plat::Canvas& c, plat::TColor kolor, double x1, double y1, double x2, double y2,
             double grubosc) const;

 private:
  void RysujLinieElementow(plat::Canvas& c, const ElementNiwelety* e, int32_t n, plat::TColor kolor,
                           double grubosc, bool opisy, bool spadki, bool rzedne) const;
  void RysujPionowe(plat::Canvas& c, const ElementNiwelety* e, int32_t n) const;
  void RysujLuk(plat::Canvas& c, const ElementNiwelety& e, plat::TColor kolor, double grubosc) const;
  void RysujZnacznikRzednej(plat::Canvas& c, double x, double y, plat::TColor kolor, double grubosc) const;
  void RysujTabelke(plat::Canvas& c) const;
  void RysujElement(plat::Canvas& c, int32_t k, double t, double h) const;
  void RysujHektometry(plat::Canvas& c, double y, double pikMin, double pikMax) const;
  void RysujNiweleteXY(plat::Canvas& c) const;
  void RysujKomunikaty(plat::Canvas& c) const;
  void RysujPunktPanelu(plat::Canvas& c) const;
  void ZakresXY();
};

// Hectometre marks of a chainage range: the first and last kilometre and hectometre.
struct ZnakiKilometrow {
  int32_t PierwszyKm = 0, OstatniKm = -1, PierwszyHm = 0, OstatniHm = -1;
};
ZnakiKilometrow ZnakiNaOdcinku(double pikMin, double pikMax);

}  // namespace tarvo2
