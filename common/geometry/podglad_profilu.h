// What the profile previews of both programs compute alike: the extents widened by the terrain
// line, and the labels of a band pushed apart along it.
#pragma once

#include <cstddef>
#include <vector>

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

// Pushes the labels of a band (sorted by their place, the member pozycja) apart: each pair closer
// than 0.8 of the text height h moves to 0.82 h apart about its middle, pass after pass until no
// pair moves, at most maksPrzebiegow passes.
template <class E>
void RozsunEtykiety(std::vector<E>& l, float E::*pozycja, float h, int maksPrzebiegow) {
  for (int przebieg = 0; przebieg < maksPrzebiegow; ++przebieg) {
    bool ruch = false;
    for (size_t k = 1; k < l.size(); ++k) {
      float& a = l[k - 1].*pozycja;
      float& b = l[k].*pozycja;
      if (b - a < 0.8f * h) {
        const float m = (a + b) / 2.0f;
        a = m - 0.41f * h;
        b = m + 0.41f * h;
        ruch = true;
      }
    }
    if (!ruch) break;
  }
}

}  // namespace geo
