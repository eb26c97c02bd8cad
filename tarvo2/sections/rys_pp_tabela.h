// Ordinate table of a cross-section: the row lists of the section computed last (built by the
// view's table hook of the computation), the table under the datum line with rows carried out
// above the section, milling thicknesses and level differences.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo2 {

struct WpisTabeliPP {
  float XZnacznika = 0.0f;  // tick x, sheet cm
  float Wartosc = 0.0f;     // m
  float XOpisu = 0.0f;      // text x, sheet cm
};

struct WpisWarstwyPP {
  float XZnacznika = 0.0f;
  float Odc = 0.0f;
  float Rze = 0.0f;
  float XOpisu = 0.0f;
  float Grubosc = 0.0f;
};

struct WpisRoznicyPP {
  float X = 0.0f;  // sheet x of the offset
  float Wartosc = 0.0f;
  float XOpisu = 0.0f;
  float YOpisu = 0.0f;
};

extern std::vector<WpisTabeliPP> ListaRzednychProj;
extern std::vector<WpisTabeliPP> ListaRzednychKons;
extern std::vector<WpisTabeliPP> ListaRzednychTeren;
extern std::vector<WpisTabeliPP> ListaOdleglosci;
extern std::vector<WpisWarstwyPP> ListaRzednychFrez;
extern std::vector<WpisWarstwyPP> ListaRzednychPodb;
extern std::vector<WpisRoznicyPP> ListaRoznic;

// Moves text positions apart: two neighbours closer than 0.8 x h go to their mean -/+ 0.41 x h,
// repeated until none are that close or the pass limit is reached. Positions stay in order.
void RozsunOpisy(std::vector<float>& x, float h);

// Builds the row lists of section nr (laid out for drawing): one entry per point, sorted by
// tick, an entry dropped when tick and value lie within 0.01 of the previous one, texts spread.
void PrzygotujTabeleRzednych(int32_t nr);

// Texts half a spacing right of their ticks, ordered by tick, an entry dropped when its tick
// and value both lie within 0.01 of the entry before it, texts spread to 0.8 x h apart.
void PorzadkujRoznice(std::vector<WpisRoznicyPP>& l);

// The number text of a table value with d decimals.
std::string LiczbaTabeliPP(double v, int32_t d);

}  // namespace tarvo2
