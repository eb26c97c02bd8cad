/*
 * Passes the corner and radius unchanged to FunkcjeLUKI.LukMiedzyProstymi, which works directly on
 * the caller's luk.
 */
#include "tarvo2/core/krawedzie_luk.h"

#include "tarvo2/core/funkcje_luki.h"

namespace tarvo2 {

void ZaokraglenieNaroznika(TLukZalomu& luk, double x1, double y1, double x2, double y2, double x3,
                           double y3, double R) {
  FunkcjeLUKI.LukMiedzyProstymi(luk, x1, y1, x2, y2, x3, y3, R);
}

}  // namespace tarvo2
