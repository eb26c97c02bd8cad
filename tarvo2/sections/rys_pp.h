// Cross-section sheet primitives. Everything the cross-section view draws (one section, a sheet
// of sections, the sheet frame and texts) goes through TPPRysowanie, which sends each figure to
// every output that is switched on: the view bitmap's canvas, the printer canvas and the DXF
// writer. Sheet coordinates are centimetres, origin at the sheet's bottom-left, y up; the
// polygon family takes section coordinates (offset, elevation) and converts them itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/canvas.h"
#include "common/platform/color.h"
#include "tarvo2/core/przekroje_stan.h"

namespace tarvo2 {

// Canvases and stroke font of the cross-section outputs. The main window sets `Ekran` to the
// canvas of the view bitmap and `Litery` to the stroke font; printing sets `Drukarka` while it
// draws. A null canvas draws nothing even when its switch is on.
struct TWyjsciaPP {
  plat::Canvas* Ekran = nullptr;
  plat::Canvas* Drukarka = nullptr;
  const fonts::TabelaLiter* Litery = nullptr;
};
TWyjsciaPP& WyjsciaPP();

// Layer slots of NazwyWarstwyDXF_PP, in table order.
enum WarstwaPP : int32_t {
  wpTEREN, wpPROJEKT, wprTabela, wprTabRoznice, wprMapa, wprPomoc, wprBloki, wprRamkaGrubo,
  wprRamkaCienko, wprSpadkiOpis, wprGranicePrzekroju, wpiHumusIstn, wpiAsfBetIstn,
  wpiChodnikIstn, wpiKrawIstn, wpiObrzezeIstn, wpiGruzIstn, wpiNieUlepszonaIstn, wpiBetonIstn,
  wppHumusProj, wppAsfBetProj, wppBetonProj, wppChodnikProj, wppKrawProj, wppObrzezeProj,
  wppPoboczeProj, wppSciekProj, wpwWykop, wpwNasyp, wpwNasypDowoz, wpwWypelniajaca,
  wpwFrezowania, wpwPodbudowa, wpScieralna, wpWiazaca, wpwPoboczeProj, wpwHumusProj,
  wpwHumusIstn, wpwBetonProj, wpwAsfBetProj, wpwChodnikProj, wpwSciekProj, wpwAsfBetIstn,
  wpwChodnikIstn, wpwBetonIstn, wpwGruzIstn, wpwNawNieUlepszonaIstn, wpsKraweznik, wpsObrzeze,
  wpsPodsypka, wpsLawaBet, wpsSciek, kLiczbaWarstwPP
};
// Colour slot of a layer slot (the blocks layer has none: -1).
int32_t SlotKoloruWarstwyPP(int32_t warstwa);
// Fills an empty layer table with the defaults (prefix "PP_").
void UzupelnijWarstwyPP();
// Selects a layer: WarstwaDXF = prefix + name, KolorDXF = its colour slot (kept for the blocks
// layer).
void UstawWarstwePP(int32_t warstwa);
// A layer name built from a material name, with the characters DXF refuses in layer names
// (< > / \ " : ; ? * | = ` and control characters) replaced by '_'.
std::string BezpiecznaNazwaWarstwyDXF(std::string_view nazwa);

// The zoom in force: SkalaPP, or a small positive minimum when it is 0, negative or not a number.
double SkalaPPWUzyciu();
// Scale factors in force (sheet cm per metre): a factor of 0 or below (or NaN) gives 1:100.
float SkalaPoziomWUzyciu();
float SkalaPionWUzyciu();

// Section coordinates of a polygon vertex.
using PunktPP = std::pair<double, double>;

class TPPRysowanie {
 public:
  // ---- transforms ----
  int32_t DrukarkaX(float x) const;
  int32_t DrukarkaY(float y) const;
  int32_t EkranX(double x) const;
  int32_t EkranY(double y) const;
  double EkranNaX(int32_t kolumna) const;
  double EkranNaY(int32_t wiersz) const;
  int32_t GruboscDrukarka(float w) const;
  int32_t GruboscEkran(float w) const;
  // y of the sheet being drawn as written to DXF (sheets stacked downwards).
  double DxfY(double y) const;

  // ---- lines and shapes (sheet cm) ----
  void Linia(double x1, double y1, double x2, double y2);
  void LiniaKolor(plat::TColor kolor, double x1, double y1, double x2, double y2, double grubosc);
  void Luk(plat::TColor kolor, float xs, float ys, float r, float fx, float fy, float katPocz,
           float katKon, double grubosc);
  void Klamra(plat::TColor kolor, double x1, double y1, double x2, double y2, double grubosc);
  void Prostokat(plat::TColor pioro, plat::TColor wypelnienie, double x1, double y1, double x2,
                 double y2, bool wypelniony, double grubosc);
  void Trojkat(plat::TColor pioro, plat::TColor wypelnienie, float x1, float y1, float x2,
               float y2, float x3, float y3, bool wypelniony, double grubosc);

  // ---- polygons in section coordinates ----
  void Wielokat(const std::string& nazwa, const std::vector<PunktPP>& punkty,
                plat::TColor obrys, plat::TColor wypelnienie, bool wypelniony, double grubosc);
  // The four corners of a pavement edge strip (see WarstwaSkrajna); false for a side other than
  // 'L' and 'P'.
  bool NarozaWarstwySkrajnej(char strona, double x1, double y1, double x2, double y2,
                             double szer1, double gleb1, double szer2, double gleb2,
                             std::array<PunktPP, 4>& p) const;
  void WarstwaSkrajna(const std::string& nazwa, char strona, double x1, double y1, double x2,
                      double y2, double szer1, double gleb1, double szer2, double gleb2,
                      plat::TColor obrys, plat::TColor wypelnienie, bool wypelniony);
  void Czworokat(const std::array<PunktPP, 4>& punkty, plat::TColor obrys,
                 plat::TColor wypelnienie, bool wypelniony);

  // ---- texts ----
  void Tekst(const std::string& tekst, plat::TColor kolor, double x, double y, double wys,
             double szer, double kat, float pioro);
  float SzerokoscTekstu(const std::string& tekst, float wys) const;
  void TekstCzcionka(const std::string& tekst, const plat::Font& czcionka, double x, double y,
                     double wys);
  int32_t SzerokoscTekstuCzcionka(const std::string& tekst, const plat::Font& czcionka);
  void TekstWektorowyEkran(const std::string& tekst, double szer, double wys, int32_t px,
                           int32_t py, double kat);
  // The pixels a level text drawn by Tekst at (x, y) covers on the screen (an empty rectangle
  // without a font or for an empty text).
  plat::Rect ProstokatTekstuEkran(const std::string& tekst, double x, double y, double wys,
                                  double szer) const;
  void TekstWektorowyDrukarka(const std::string& tekst, int32_t wP, int32_t hP, int32_t px,
                              int32_t py, double kat);

  // ---- DXF colours ----
  void UstawKoloryDXF();
};
extern TPPRysowanie PPRysowanie;

}  // namespace tarvo2
