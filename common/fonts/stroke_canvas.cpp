#include "common/fonts/stroke_canvas.h"

#include "common/text/numbers.h"
#include "common/text/cp1250.h"
#include "common/text/piksele.h"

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

void RysujTekstPoziomyPiksele(plat::Canvas& canvas, const TabelaLiter& table, std::string_view utf8,
                              int32_t kolumna, int32_t wiersz, double sx, double sy) {
  const auto T = [](double v) { return txt::PikselTrunc(v); };
  double p = kolumna;
  for (unsigned char z : txt::Utf8ToCp1250(utf8)) {
    const LiteraWektorowa& g = table[z];
    for (int32_t k = 0; k < g.LiczbaKresek(); ++k) {
      canvas.MoveTo(T(p + g.x1[k] * sx), T(wiersz - (g.y1[k] - kLiniaBazowa) * sy));
      canvas.LineTo(T(p + g.x2[k] * sx), T(wiersz - (g.y2[k] - kLiniaBazowa) * sy));
    }
    p += T(sx * g.width) + T(sx);
  }
}

}  // namespace fonts
