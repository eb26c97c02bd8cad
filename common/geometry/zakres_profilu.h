// The extents of a profile editor's preview: those of the profile widened by the points of the
// terrain line drawn under it.
#pragma once

namespace geo {

// Widens the extents by every point of teren (anything with Pik and Rze); with nothing in them
// (the minimum above the maximum) the stations and levels run from 0 to 10.
template <class Punkty>
void ZakresZTerenem(const Punkty& teren, double& pikMin, double& pikMax, double& rzeMin, double& rzeMax) {
  for (const auto& t : teren) {
    if (t.Pik > pikMax) pikMax = t.Pik;
    if (t.Pik < pikMin) pikMin = t.Pik;
    if (t.Rze > rzeMax) rzeMax = t.Rze;
    if (t.Rze < rzeMin) rzeMin = t.Rze;
  }
  if (pikMin > pikMax) {
    pikMin = 0.0;
    pikMax = 10.0;
  }
  if (rzeMin > rzeMax) {
    rzeMin = 0.0;
    rzeMax = 10.0;
  }
}

}  // namespace geo
