// A print figure that does not fit on its sheet: the line the print writes about it, the same
// for the cross-sections and for the profile ("<what> wychodzi poza arkusz o <n> mm").
#pragma once

#include <cstdint>
#include <string>

namespace tarvo2 {

// Below this (cm) a figure counts as lying on its sheet.
constexpr double kTolerancjaArkusza = 0.001;

// How far past the sheet's edge (cm) a figure reaches, in whole millimetres, rounded up past
// the single-precision noise of the sheet positions.
int32_t MilimetryPozaArkuszem(double ileCm);

// co + " wychodzi poza arkusz o " + the millimetres + " mm".
std::string KomunikatPozaArkuszem(const std::string& co, double ileCm);

}  // namespace tarvo2
