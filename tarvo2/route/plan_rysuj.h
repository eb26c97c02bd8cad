// The plan redraw: every plan layer in its fixed order into the plan bitmap (or, with
// WyjscieDXF_T set, into the open DXF file), the route geometry layers (tangents, axis, kerbs,
// limit of earthworks, slopes), the curve primitives and the picks of a vertex or an element.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/platform/canvas.h"

#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// Result of the vertex and element picks.
struct TElementWskazanyT {
  double x = 0.0, y = 0.0;  // foot point
  char Rodzaj = ' ';        // 'P' straight, 'A' arc, 'K' entry clothoid, 'L' exit clothoid,
                            // 'Z' vertex, ' ' nothing
  int32_t Numer = 0;        // element or vertex number
  double Odleglosc = 0.0;   // from the picked point to the foot
  double Pik = 0.0;         // chainage of the foot
  double Dlugosc = 0.0;     // length along the element from its start to the foot
  double DlugoscElementu = 0.0;
  double xPocz = 0.0, yPocz = 0.0, xKon = 0.0, yKon = 0.0;
};

// Layers whose data other units own. Each is called in its place of the redraw; an empty hook
// draws nothing.
struct TWarstwyPlanu {
  std::function<void()> RysujSkany;
  std::function<void()> RysujNMT;
  std::function<void()> RysujTrojkatyTrasy;
  std::function<void()> RysujWarstwice;
  // Coordinate grid over (x1, y1)-(x2, y2) with the step and half arm of its crosses.
  std::function<void(double x1, double y1, double x2, double y2, double krok, double ramie)>
      RysujSiatke;
  std::function<void()> RysujWspolrzedneZalomow;
  std::function<void()> RysujHektometraz;
  std::function<void()> RysujPikietazePunktow;
  std::function<void()> RysujGraniceOpracowania;
  std::function<void()> RysujWspolrzedneLukow;
  std::function<void()> RysujSchematPrzekrojow;
  std::function<void()> RysujOpisyLukow;
  std::function<void()> RysujSpadkiPoprzeczne;
  std::function<void()> RysujPikietazeRamp;
  std::function<void()> RysujZjazdy;
  std::function<void()> RysujKratki;
  std::function<void()> RysujRzedneNiwelety;
  std::function<void()> RysujOpisyNiwelety;
  std::function<void()> RysujRzedneProjPP;
  std::function<void()> RysujRzedneTerenuPP;
  // Terrain points sampled for the profile: present? and drawing.
  std::function<bool()> SaPunktyNMT;
  std::function<void()> RysujPunktyNMT;
  std::function<void()> RysujPodklad;
};
extern TWarstwyPlanu WarstwyPlanu;

// Full redraw of the plan. The plan page's hooks (PolaczeniaPlanu) prepare the bitmap canvas,
// copy it to the paint box, run the autosave test and focus the command line.
void PrzerysujPlan();
// The same on a given bitmap canvas of the given paint-box size (installed as PlotnoT).
void PrzerysujPlan(plat::Canvas& bitmapa, int32_t szerokosc, int32_t wysokosc);
// Copies the plan bitmap onto the paint box.
void OdswiezPlan();
// Fills the colour slots of the plan DXF layer table from the plan colours.
void UstawKoloryDXF_TT();
// Writes the whole plan into a DXF file (recompute, colours, one redraw with WyjscieDXF_T set,
// then a screen redraw). False when the file could not be written (DXFBlad says why).
bool EksportujPlanDXF(const std::string& plik);

// Makes the plan layer current in the DXF writer: prefix + name (index into the names of
// NazwyWarstwyDXF_TT) with the colour of the given slot (-1: keep the colour index given).
void UstawWarstweT(int32_t nazwa, int32_t slot, int32_t kolor = 0);

// ---- route geometry layers ----
void RysujStyczne();
void RysujOsTrasy();
void RysujKrawedzie();
void RysujKrawedzieKonce();
void RysujGraniceRobot();
void RysujSkarpy();
void RysujPodgladSkarp();
void RysujOznaczenieOsi();

// ---- curve primitives ----
TPunktXY PunktLokalnyNaGlobalnyT(double x0, double y0, double xl, double yl, double kierunek);
void RysujKlotoideT(int32_t n, bool naEkran, double x0, double y0, double kierunek, double R,
                    double A);
void RysujKlotoideOdwrT(int32_t n, bool naEkran, double x0, double y0, double kierunek, double R,
                        double A);
void RysujKlotoideKrawT(int32_t n, double x0, double y0, double kierunek, double R, double A,
                        double dx, double dy);
void RysujKlotoideKrawOdwrT(int32_t n, double x0, double y0, double kierunek, double R, double A,
                            double dx, double dy);
void RysujLukPrawyT(bool naEkran, double cx, double cy, double r, double t0, double t1);
void RysujLukLewyT(bool naEkran, double cx, double cy, double r, double t0, double t1);

// ---- picks (pixel of the paint box) ----
void NajblizszyZalomT(int32_t kolumna, int32_t wiersz, TElementWskazanyT& wynik);
void NajblizszyElementT(int32_t kolumna, int32_t wiersz, TElementWskazanyT& wynik);

}  // namespace tarvo2
