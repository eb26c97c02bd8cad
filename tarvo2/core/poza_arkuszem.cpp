/*
 * Builds the message telling how far a figure overruns its sheet.
 */
#include "tarvo2/core/poza_arkuszem.h"

#include <cmath>

#include "common/text/numbers.h"

namespace tarvo2 {

int32_t MilimetryPozaArkuszem(double ileCm) {
  // The 0.01 mm allowance keeps a noisy 0.30005 cm (3.0005 mm) at 3 mm instead of 4.
  return txt::ClampTruncToInt(std::ceil(ileCm * 10.0 - 0.01));
}

std::string KomunikatPozaArkuszem(const std::string& co, double ileCm) {
  return co + " wychodzi poza arkusz o " + txt::IntToStr(MilimetryPozaArkuszem(ileCm)) + " mm";
}

}  // namespace tarvo2
