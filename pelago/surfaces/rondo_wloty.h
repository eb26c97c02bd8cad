// Where the arms of a roundabout lie on its ring when the ring or the arm count changes; the
// same rules for both kinds: an arm's place is a position along the ring (the polygon ring's
// station, the circle's angle times its outer radius), in [0, ring length).
#pragma once

#include <array>
#include <cstdint>

namespace pelago {

// A position brought onto a ring of length `obwod` (> 0): into [0, obwod), going round as often
// as it must.
double NaObwodzie(double miejsce, double obwod);

// The places of arms 1..nowa after the count changed from `dawna` (arms 1..dawna as they were)
// to `nowa`. A new roundabout (`nowe`) whose arms 1..dawna still lie evenly spread from arm 1
// gets all nowa arms evenly spread from arm 1 again. Otherwise the arms kept stay, and each added
// arm lying at the place of another (their axes nearer than a quarter of the wider arm's width)
// goes to the middle of the widest gap between the arms placed before it; an added arm lying
// anywhere else comes back where it was. All places come out in
// [0, obwod). `szer`: the arms' widths.
void RozmiescWloty(std::array<double, 5>& miejsca, const std::array<float, 5>& szer, int32_t dawna, int32_t nowa,
                   double obwod, bool nowe);

}  // namespace pelago
