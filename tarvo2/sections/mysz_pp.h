// Mouse work on the cross-section view: the three pick modes (TrybyPP) carried out by the move
// and the release of the left button over the view. A move only copies the finished bitmap back
// and draws a small mark; the release picks, ends its mode and does the work.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarvo2 {

// The block picked by the last move or release.
struct TWybranyBlokPP {
  bool Znaleziony = false;
  int32_t Nr = -1;  // index into BlokiPP
};
extern TWybranyBlokPP WybranyBlokPP;

// What the pick modes need of the windows (empty: that step is left out).
struct TMyszPPPorty {
  // The block form opened modally on block nr (edit), or with the offset and level texts of a
  // new block's insertion point.
  std::function<void(int32_t nr)> EdytujBlok;
  std::function<void(const std::string& odc, const std::string& rze)> WstawBlokWPunkcie;
};
TMyszPPPorty& MyszPPPorty();

// The nearest block standing on the current section within 1 sheet cm of the pixel (the first of
// equally near ones); false when there is none.
bool ZnajdzBlok(int32_t x, int32_t y, int32_t& nr);
// The label of a block in the marks and the deletion question.
std::string OpisBlokuPP(int32_t nr);
// The clean bitmap copied back onto the view (every hover mark wiped).
void OdswiezEkranPP();
void RuchMyszyPP(int32_t x, int32_t y);
void ZwolnienieMyszyPP(int32_t x, int32_t y);

}  // namespace tarvo2
