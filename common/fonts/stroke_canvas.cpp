/*
 * Draws stroke-font texts by turning each stroke into a MoveTo/LineTo pair. Sheet texts stream
 * from KreskiTekstu through the caller's transform, while horizontal pixel texts are placed here
 * directly. For those, UkladyTekstuPoziomego::Rysuj replays a remembered layout when that gives
 * the same pixels, and otherwise falls back to RysujTekstPoziomyPiksele. Layouts and
 * KreskiZnakuWMiejscu share Przesuniecie and DodajOdcinek, so both round and drop strokes alike.
 */
#include "common/fonts/stroke_canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

// floor(f) as the layouts place a glyph point: `dokladny` goes false where f is not finite or
// too large, or lies within a rounding error of a whole number without being one.
int32_t Przesuniecie(double f, bool& dokladny) {
  // The negated comparison catches NaN as well as infinities, and the bound keeps the cast to
  // int32_t below in range.
  if (!(std::fabs(f) < 1e9)) {
    dokladny = false;
    return 0;
  }
  const double d = std::floor(f);
  // For example 2.99999999 floors to 2 but lies 1e-8 below 3, so it is doubtful; exactly 3.0
  // passes.
  if (f != d && (f - d < 1e-7 || d + 1.0 - f < 1e-7)) dokladny = false;
  return static_cast<int32_t>(d);
}

}  // namespace

void DodajOdcinek(std::vector<int32_t>& odcinki, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 == x2 && y1 == y2) return;
  // Direction counts: the same line with its ends swapped is kept as another stroke. The list
  // length must stay a multiple of four.
  for (size_t i = 0; i < odcinki.size(); i += 4)
    if (odcinki[i] == x1 && odcinki[i + 1] == y1 && odcinki[i + 2] == x2 && odcinki[i + 3] == y2) return;
  odcinki.insert(odcinki.end(), {x1, y1, x2, y2});
}

std::optional<KreskiZnaku> KreskiZnakuWMiejscu(const TabelaLiter& table, unsigned char znak, double sx, double sy) {
  if (!std::isfinite(sx) || !std::isfinite(sy)) return std::nullopt;
  const LiteraWektorowa& g = table[znak];
  // The same step as in the text loops must come to zero: with sx 0.03, width 30 gives trunc(0.9)
  // + trunc(0.03) = 0, but width 40 gives 1 and no result.
  if (txt::PikselTrunc(sx * g.width) + txt::PikselTrunc(sx) != 0) return std::nullopt;
  KreskiZnaku k;
  bool dokladny = true;
  k.minX = k.minY = INT32_MAX;
  for (int32_t i = 0; i < g.LiczbaKresek(); ++i) {
    // Glyph y grows upward and rows grow downward, hence the minus: y 67 at sy 0.5 gives -((67 -
    // 17) * 0.5) = -25, that is 25 rows above the base line.
    const int32_t x1 = Przesuniecie(g.x1[i] * sx, dokladny), y1 = Przesuniecie(-((g.y1[i] - kLiniaBazowa) * sy), dokladny);
    const int32_t x2 = Przesuniecie(g.x2[i] * sx, dokladny), y2 = Przesuniecie(-((g.y2[i] - kLiniaBazowa) * sy), dokladny);
    // The minima are taken before DodajOdcinek, so strokes it drops still count.
    k.minX = std::min({k.minX, x1, x2});
    k.minY = std::min({k.minY, y1, y2});
    k.kreski = true;
    DodajOdcinek(k.odcinki, x1, y1, x2, y2);
  }
  if (!dokladny) return std::nullopt;
  if (!k.kreski) k.minX = k.minY = 0;
  return k;
}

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
  // Each step added to p is whole, so p never gathers fractions: sx 0.3 and width 25 advance by
  // trunc(7.5) + trunc(0.3) = 7.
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

const UkladyTekstuPoziomego::Uklad& UkladyTekstuPoziomego::Ulozony(const TabelaLiter& table, std::string_view utf8,
                                                                  double sx, double sy) {
  // The map is keyed by text alone, so one table address and one size must hold for all its
  // entries. The count limit bounds its memory.
  if (&table != table_ || sx != sx_ || sy != sy_ || uklady_.size() > 200000) {
    uklady_.clear();
    table_ = &table, sx_ = sx, sy_ = sy;
  }
  auto [it, nowy] = uklady_.try_emplace(std::string(utf8));
  Uklad& u = it->second;
  if (!nowy) return u;
  // The offsets as floor(P + sx gx) and floor(-sy (gy - kLiniaBazowa)), P the glyph's whole
  // advance: column kolumna + floor(...) is trunc(kolumna + P + sx gx) of the stroke loop while
  // that sum is not negative and sx gx is a whole number or not within a rounding error of one.
  u.dokladny = std::isfinite(sx) && std::isfinite(sy);
  auto przesuniecie = [&](double f) { return Przesuniecie(f, u.dokladny); };
  const auto T = [](double v) { return txt::PikselTrunc(v); };
  int32_t P = 0;
  u.minX = u.minY = INT32_MAX;
  for (unsigned char z : txt::Utf8ToCp1250(utf8)) {
    const LiteraWektorowa& g = table[z];
    for (int32_t k = 0; k < g.LiczbaKresek(); ++k) {
      // P and the offset each stay within 1e9 in size, so their sum fits int32_t.
      const int32_t x1 = P + przesuniecie(g.x1[k] * sx), y1 = przesuniecie(-((g.y1[k] - kLiniaBazowa) * sy));
      const int32_t x2 = P + przesuniecie(g.x2[k] * sx), y2 = przesuniecie(-((g.y2[k] - kLiniaBazowa) * sy));
      u.minX = std::min({u.minX, x1, x2});
      u.minY = std::min({u.minY, y1, y2});
      // Recorded even when DodajOdcinek drops the stroke, since the pen must end where the stroke
      // loop would leave it.
      u.ostX = x2, u.ostY = y2, u.kreski = true;
      DodajOdcinek(u.odcinki, x1, y1, x2, y2);
    }
    const int32_t krok = T(sx * g.width) + T(sx);
    if (std::abs(int64_t{P} + krok) > 1000000000) u.dokladny = false;
    else P += krok;
  }
  return u;
}

void UkladyTekstuPoziomego::Rysuj(plat::Canvas& canvas, const TabelaLiter& table, std::string_view utf8,
                                  int32_t kolumna, int32_t wiersz, double sx, double sy) {
  // Other pen modes may depend on how often a pixel is drawn, and the layout leaves out repeated
  // strokes.
  if (canvas.pen.mode != plat::PenMode::Copy) {
    RysujTekstPoziomyPiksele(canvas, table, utf8, kolumna, wiersz, sx, sy);
    return;
  }
  const Uklad& u = Ulozony(table, utf8, sx, sy);
  if (!u.kreski) return;
  // Floor and trunc agree only from zero up: a sum of -0.5 truncates to 0 but floors to -1.
  if (!u.dokladny || int64_t{kolumna} + u.minX < 0 || int64_t{wiersz} + u.minY < 0 ||
      int64_t{kolumna} + u.ostX > INT32_MAX || std::abs(int64_t{kolumna}) > 1000000000 ||
      std::abs(int64_t{wiersz}) > 1000000000) {
    RysujTekstPoziomyPiksele(canvas, table, utf8, kolumna, wiersz, sx, sy);
    return;
  }
  const int32_t* o = u.odcinki.data();
  for (size_t i = 0; i < u.odcinki.size(); i += 4, o += 4) {
    canvas.MoveTo(kolumna + o[0], wiersz + o[1]);
    canvas.LineTo(kolumna + o[2], wiersz + o[3]);
  }
  // Omitted strokes may include the last one, so the pen is put at its end explicitly.
  canvas.MoveTo(kolumna + u.ostX, wiersz + u.ostY);
}

}  // namespace fonts
