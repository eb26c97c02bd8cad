/*
 * Stateless carriageway rules, each worked out from its arguments alone, so the calls need no
 * order.
 */
#include "common/geometry/jezdnia.h"

namespace geo {

// Thresholds are tested from the highest down: 80 fails 99, passes 79 and gives 0.01.
float PochylenieDopuszczalne(float V) {
  if (V >= 99.0f) return 0.009f;
  if (V >= 79.0f) return 0.01f;
  if (V >= 59.0f) return 0.016f;
  return 0.02f;
}

bool SpadekZWierszy(bool wRampieKrzywej, float odlKrzywej, bool wRampieWierszy, float odlWierszy) {
  if (wRampieKrzywej) return false;
  if (wRampieWierszy) return true;
  // A distance of 0 is a definition that begins exactly here: it applies against none at all.
  if (odlWierszy >= 0.0f && odlKrzywej < 0.0f) return true;
  if (odlKrzywej >= 0.0f && odlWierszy < 0.0f) return false;
  // Here both distances are non-negative or both negative; the strict comparison gives ties to the
  // curve.
  return odlWierszy < odlKrzywej;
}

void PoszerzenieNaKrzywej(double s, double ts, double sc, double cs, double st, double p,
                          bool lukMaDlugosc, double& w) {
  // Strict bounds also keep a zero-length clothoid (ts equal to sc) from dividing by zero.
  if (ts < s && s < sc) {
    w = p * (s - ts) / (sc - ts);
  } else if (sc <= s && s <= cs) {
    if (lukMaDlugosc) w = p;
  } else if (cs < s && s < st) {
    w = p - p * (s - cs) / (st - cs);
  }
}

double PromienOdsuniety(double R, bool zwrotPrawy, double d) { return zwrotPrawy ? R - d : R + d; }

}  // namespace geo
