// Editing the cross-fall list SpadT row by row and ramp by ramp: insert, change and delete rows,
// add a ramp as a start row and a ramp row, the collision test of an interval against the vertex
// ramps, the transitions and the rows, the free length after a chainage, the nearest ramp and
// plain row, and the text of a cross-fall pair. The plan's mouse work and the cross-fall page of
// the design-parameters form both call these. Cross-falls in percent, chainages in metres.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2::spadki {

// The ramp mark "LR=" in any letter case anywhere in the text.
bool MaZnacznikRampy(std::string_view tekst);
// The length asked for after the mark: -1 when nothing (or no number) follows it.
float DlugoscZadana(std::string_view tekst);
// A complete ramp row starting at pikStart (its Pik is start + L) for the cross-falls before and
// after, with the half widths and design speed at the start.
TSpadkiWiersz WierszRampy(float pikStart, float spLPrzed, float spPPrzed, float spLPo, float spPPo,
                          float dlugoscZadana);

// Inserts a row after every row at or before the chainage: a ramp row when the text holds the
// ramp mark, else a plain row with the cross-falls after.
void DodajSpadek(std::string_view tekst, float pik, float spLPrzed, float spPPrzed, float spLPo,
                 float spPPo);
// Replaces row n and re-sorts the list by chainage.
void ZmienSpadek(int32_t n, std::string_view tekst, float pik, float spLPrzed, float spPPrzed,
                 float spLPo, float spPPo, TWynikWpisu& wynik);
void UsunSpadek(int32_t n, TWynikWpisu& wynik);
// A ramp from the start chainage: a start row keeping the cross-falls before and the ramp row.
void DodajRampe(std::string_view tekstDlugosci, TWynikWpisu& wynik, float pikStart, float spLPrzed,
                float spPPrzed, float spLPo, float spPPo);
// The interval a..b against the vertex ramps, the transitions and the rows of the list.
void SprawdzKolizje(TWynikWpisu& wynik, float a, float b);
float WolnyOdcinek(float x);
// The ramp row of the transition nearest to x (0 inside it, under 10 m); -1 none.
int32_t NajblizszaRampa(float x);
// The plain row nearest to x (under 10 m) that does not start a ramp; -1 none.
int32_t NajblizszySpadek(float x);
// " spL = 2,00% spP = -3,00%", " sp. jednostronny 2,50%" or " sp. daszek 2,00%".
std::string OpisSpadku(float spL, float spP);
// The superelevation ramps of every vertex in the report window.
void RaportRamp();

}  // namespace tarvo2::spadki
