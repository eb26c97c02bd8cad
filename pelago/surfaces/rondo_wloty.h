// Where the arms of a roundabout lie on its ring when the ring or the arm count changes; the
// same rules for both kinds: an arm's place is a position along the ring (the polygon ring's
// station, the circle's angle times its outer radius), in [0, ring length).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelago {

// A position brought onto a ring of length `obwod` (> 0): into [0, obwod), going round as often
// as it must.
double NaObwodzie(double miejsce, double obwod);

// Whether a place typed for an arm lies on a ring of length `obwod` (> 0): from 0 up to the
// length as the forms show it (two decimals), the length itself being the ring's start again.
// A place past it (or before 0) is refused, never brought round the ring: the arms would come
// back elsewhere than typed and out of their order.
bool MiejsceWlotuNaObwodzie(double miejsce, double obwod);

// The refusal of arm `nr`'s place typed as `tekst` (`co`: what the form's column holds, its ring
// reaching `koniec`, both as the form shows them).
std::string WlotPozaObwodem(int32_t nr, const std::string& co, const std::string& tekst,
                            const std::string& koniec);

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
