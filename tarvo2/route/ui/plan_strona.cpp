/*
 * Ties the plan drawing's global pointers and hooks to one paint box, captured by address, so the
 * box must outlive them.
 */
#include "tarvo2/route/ui/plan_strona.h"

#include "common/platform/qt/paint_box.h"
#include "tarvo2/route/plan_ekran.h"

namespace tarvo2 {

void PodlaczPlan(plat::PaintBox& box) {
  plat::PaintBox* b = &box;
  PlotnoEkranuT = &box.OverlayCanvas();
  PolaczeniaPlanu.PrzygotujBitmape = [b] {
    plat::QtImageCanvas& c = b->BitmapCanvas();
    // Resized only when the sizes differ, so an unchanged box keeps its canvas.
    if (c.Width() != b->width() || c.Height() != b->height()) c.SetSize(b->width(), b->height());
    PlotnoT = &c;
    SzerokoscEkranuT = b->width();
    WysokoscEkranuT = b->height();
  };
  PolaczeniaPlanu.ZakonczBitmape = nullptr;
  PolaczeniaPlanu.OdswiezEkran = [b] { b->ShowBitmap(); };
}

}  // namespace tarvo2
