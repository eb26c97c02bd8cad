#include "tarvo2/core/krawedzie_luk.h"

namespace tarvo2 {

void ZaokraglenieNaroznika(TLukZalomu& luk, double, double, double, double, double, double,
                           double R) {
  luk.R = static_cast<float>(R);
}

}  // namespace tarvo2
