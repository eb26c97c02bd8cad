// The primitives the route layers of the plan draw with: the four plan transforms, a line, a
// rectangle, three stroke-font texts and their width, two primitives straight onto the paint box;
// and RysujTrase, which recomputes a stale route and draws every route layer in a fixed order.
// While DXF output is on, lines and texts go only to the DXF sink (DXFEkranu), the bitmap stays
// untouched. The layers themselves belong to the plan-layer code, which installs them in
// WarstwyTrasy(); without them RysujTrase draws nothing but still recomputes and reports.
//
// Differences from Tarvo2's primitives, kept on purpose: texts are drawn only with the anchor
// strictly inside (-1, width) x (-1, height); the angled text rotates every stroke end by atan
// about the anchor and advances trunc(sx width) only; SzerokoscTekstuT has no extra trunc(w/50).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/platform/color.h"

namespace pelago {

int32_t EkranXT(double x);
int32_t EkranYT(double y);
double EkranNaXT(int32_t kolumna);
double EkranNaYT(int32_t wiersz);

void RysujLinieT(double x1, double y1, double x2, double y2);
void ProstokatT(double x1, double y1, double x2, double y2);
// Stroke texts of width w and height h in glyph units at screen scale (one glyph unit is w/50
// pixels across, h/50 up); the angle a in degrees, counter-clockwise.
void RysujTekstPoziomyT(std::string_view tekst, double x, double y, float w, float h);
void RysujTekstT(std::string_view tekst, double x, double y, float w, float h, float a);
void RysujTekstDoPunktuT(std::string_view tekst, double x, double y, float w, float h, float a);
int32_t SzerokoscTekstuT(std::string_view tekst, float w);
// Straight onto the paint box (gone at the next repaint).
void RysujTekstEkranT(int32_t kolumna, int32_t wiersz, std::string_view tekst, plat::TColor tlo);
void RysujLinieEkranT(double x1, double y1, double x2, double y2);

// The route layers of the plan, in the order RysujTrase calls them. Empty: nothing drawn.
struct TWarstwyTrasy {
  std::function<void()> RysujStyczne;
  // Extents (xmin, ymin, xmax, ymax), grid step and mark size.
  std::function<void(double, double, double, double, double, double)> RysujSiatkaT;
  std::function<void()> RysujOpisWierzcholki;
  std::function<void()> RysujOpisHekto;
  std::function<void()> RysujOs;
  std::function<void()> RysujOpisPik;
  std::function<void()> RysujOpisPunktyGlowne;
  std::function<void()> RysujSchemPP;
  std::function<void()> RysujOpisLukiKlotki;
  std::function<void()> RysujKrawezniki;
  std::function<void()> RysujKraweznikiKonce;
  std::function<void()> RysujSpadki;
  std::function<void()> RysujOpisyPolowek;
  std::function<void()> RysujOpisyPikiet;
  std::function<void()> RysujRzeTerPP;
  std::function<void()> RysujRzeProjPP;
  std::function<void()> RysujSpadkiOpis;
  std::function<void()> RysujOpisySzerokosci;
  std::function<void()> RysujGranicaRobot;
};
TWarstwyTrasy& WarstwyTrasy();

// Draws the route layers; the message is empty, "TRASA : Brak danych trasy." or
// "TRASA : Dane trasy błędne.".
void RysujTrase(std::string& komunikat);

}  // namespace pelago
