// Glue of the plan drawing to a paint box: the plan bitmap is the paint box's bitmap canvas, the
// transient marks go to its overlay, and a bitmap copy shows the bitmap again.
#pragma once

namespace plat {
class PaintBox;
}

namespace tarvo2 {

// Installs the plan hooks on the paint box (PrzygotujBitmape, OdswiezEkran, PlotnoEkranuT).
// Other hooks of PolaczeniaPlanu (autosave, command-line focus) are left as they are.
void PodlaczPlan(plat::PaintBox& box);

}  // namespace tarvo2
