// Field lists of the plan settings sections, in file order: one list serves the writer, the
// reader and the putting in place of a read (only the fields a section carries are taken).
#pragma once

#include <array>

#include "tarvo2/core/plan_stan.h"

namespace tarvo2::projekt {

using KolorT = plat::TColor KoloryTrasa::*;
using PrzelT = bool KoloryTrasa::*;
using LiczbaT = float KoloryTrasa::*;

// "UstawT_2000" after "__________kT": 19 colours.
inline constexpr std::array<KolorT, 19> kKoloryT{
    &KoloryTrasa::kStyczne,  &KoloryTrasa::kProste,   &KoloryTrasa::kLuki,
    &KoloryTrasa::kKlotki,   &KoloryTrasa::kWspZalam, &KoloryTrasa::kWspLuki,
    &KoloryTrasa::kOpisyLuki, &KoloryTrasa::kPik,     &KoloryTrasa::kMetraz,
    &KoloryTrasa::kGrRobot,  &KoloryTrasa::kKraw,     &KoloryTrasa::kSchemPP,
    &KoloryTrasa::kSpRampy,  &KoloryTrasa::kPikRampy, &KoloryTrasa::kSkarpy,
    &KoloryTrasa::kRzePPTer, &KoloryTrasa::kRzePProj, &KoloryTrasa::kRzeNiw,
    &KoloryTrasa::kOpisNiw};
// After "__________rT": 15 switches.
inline constexpr std::array<PrzelT, 15> kPrzelacznikiT{
    &KoloryTrasa::rWspZalom, &KoloryTrasa::rWspLuki,  &KoloryTrasa::rOpisyLuki,
    &KoloryTrasa::rPik,      &KoloryTrasa::rMetraz,   &KoloryTrasa::rGrRobot,
    &KoloryTrasa::rKraw,     &KoloryTrasa::rSchemPP,  &KoloryTrasa::rSpRampy,
    &KoloryTrasa::rPikRampy, &KoloryTrasa::rSkarpy,   &KoloryTrasa::rRzePPTer,
    &KoloryTrasa::rRzePProj, &KoloryTrasa::rRzeNiw,  &KoloryTrasa::rOpisNiw};
// After "__________otT": eleven sizes, the leader switch, four sizes.
inline constexpr std::array<LiczbaT, 11> kOpisyT1{
    &KoloryTrasa::h_wsp,  &KoloryTrasa::w_wsp,  &KoloryTrasa::h_wspL, &KoloryTrasa::w_wspL,
    &KoloryTrasa::h_Pik,  &KoloryTrasa::w_Pik,  &KoloryTrasa::h1_Pik, &KoloryTrasa::w1_Pik,
    &KoloryTrasa::OdsPik, &KoloryTrasa::OdsPikKlotka, &KoloryTrasa::LOdnosnikPik};
inline constexpr std::array<LiczbaT, 4> kOpisyT2{&KoloryTrasa::h_klo, &KoloryTrasa::w_klo,
                                                 &KoloryTrasa::h_luk, &KoloryTrasa::w_luk};
// After "__________rtT".
inline constexpr std::array<PrzelT, 4> kTabelaT{&KoloryTrasa::rTab_rd, &KoloryTrasa::rTab_Wsp,
                                                &KoloryTrasa::rTab_BTL, &KoloryTrasa::rTab_Sp};
// "hwPP_2000".
inline constexpr std::array<LiczbaT, 6> kHwPP{&KoloryTrasa::h_PPt, &KoloryTrasa::w_PPt,
                                              &KoloryTrasa::h_PPp, &KoloryTrasa::w_PPp,
                                              &KoloryTrasa::h_Niw, &KoloryTrasa::w_Niw};
// "Ustaw_2010_2018_05": four switches, two texts, two chainages, eight switches, two offsets.
inline constexpr std::array<PrzelT, 4> kOpracowanie{
    &KoloryTrasa::rPoczOpracowania, &KoloryTrasa::rKoncOpracowania, &KoloryTrasa::PoczOpraUSER,
    &KoloryTrasa::KoncOpraUSER};
inline constexpr std::array<PrzelT, 8> kMetraz{
    &KoloryTrasa::wspZalomProstopadle, &KoloryTrasa::WspLukiProstopadle,
    &KoloryTrasa::wspZalomOPIS,        &KoloryTrasa::metraz1000,
    &KoloryTrasa::metraz100,           &KoloryTrasa::metraz10,
    &KoloryTrasa::metrazOpisProstopadle, &KoloryTrasa::rPikZnacznik};

template <typename Lista>
void Przepisz(KoloryTrasa& cel, const KoloryTrasa& zrodlo, const Lista& pola) {
  for (auto p : pola) cel.*p = zrodlo.*p;
}

}  // namespace tarvo2::projekt
