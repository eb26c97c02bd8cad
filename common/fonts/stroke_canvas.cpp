#include "common/fonts/stroke_canvas.h"

namespace fonts {

namespace {

void Rysuj(plat::Canvas& canvas, const Odcinek& o, const NaPiksel& naPiksel) {
  const plat::Point a = naPiksel(o.x1, o.y1);
  const plat::Point b = naPiksel(o.x2, o.y2);
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

}  // namespace

void RysujOdcinki(plat::Canvas& canvas, std::span<const Odcinek> odcinki, const NaPiksel& naPiksel) {
  for (const Odcinek& o : odcinki) Rysuj(canvas, o, naPiksel);
}

void RysujTekst(plat::Canvas& canvas, const TabelaLiter& table, std::string_view utf8, const UlozenieTekstu& u,
                const NaPiksel& naPiksel) {
  KreskiTekstu(table, utf8, u, [&](const Odcinek& o) { Rysuj(canvas, o, naPiksel); });
}

}  // namespace fonts
