// Many polygons filled with a brush and no outline, as the hatched areas of a plan draw them by
// the million: on an image, each small one is written straight into the pixels, which Qt's
// aliased fill gives it, with the brush's pattern; the others go to Qt one by one. Outlined
// ones that lie wholly outside the clip are left out.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "common/platform/qt/qt_canvas.h"

namespace plat {

// (found once by filling a tile with Qt)
const std::array<uint8_t, 8>& BrushTile(BrushStyle styl) {
  static const std::array<std::array<uint8_t, 8>, 8> wzory = [] {
    std::array<std::array<uint8_t, 8>, 8> w{};
    for (int s = 0; s < 8; ++s) {
      QtImageCanvas c(8, 8, clWhite);
      c.pen.style = PenStyle::Clear;
      c.brush.color = clBlack;
      c.brush.style = static_cast<BrushStyle>(s);
      c.FillRect({0, 0, 8, 8});
      const QImage& im = c.Image();
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (im.pixel(x, y) != qRgb(255, 255, 255)) w[static_cast<size_t>(s)][static_cast<size_t>(y)] |= static_cast<uint8_t>(1 << x);
    }
    return w;
  }();
  return wzory[static_cast<size_t>(styl)];
}

namespace {

// Polygons of up to this many corners, in a box of up to this many pixels each way, are written
// straight (larger ones cost Qt little per pixel).
constexpr int kNajwiecejRogow = 4;
constexpr int32_t kNajwiekszy = 64;

// One edge of a polygon as Qt's aliased fill follows it: from the centre of its first row, in
// 16.16 fixed point with half a pixel added, its slope per row cut toward zero.
struct Krawedz {
  int32_t od, doWiersza;  // the rows od <= y < doWiersza whose centres it crosses
  int64_t x, krok;
};

// The polygon's corners without repeats (an edge of no length adds nothing to the fill); false
// when Qt is to draw it: more than a triangle that is not strictly convex (an edge crossing
// another or turning back changes which pixels the alternate fill takes).
bool Zwyczajny(const Point* p, int n, Point* q, int& m) {
  m = 0;
  for (int i = 0; i < n; ++i)
    if (m == 0 || !(p[i] == q[m - 1])) q[m++] = p[i];
  while (m > 1 && q[m - 1] == q[0]) --m;
  if (m <= 3) return true;
  int znak = 0;
  for (int i = 0; i < m; ++i) {
    const Point& a = q[i];
    const Point& b = q[(i + 1) % m];
    const Point& c = q[(i + 2) % m];
    const int64_t k = int64_t{b.x - a.x} * (c.y - b.y) - int64_t{b.y - a.y} * (c.x - b.x);
    const int s = k > 0 ? 1 : k < 0 ? -1 : 0;
    if (s == 0 || (znak != 0 && s != znak)) return false;
    znak = s;
  }
  return true;
}

}  // namespace

void QtCanvas::Polygons(std::span<const Point> points, std::span<const uint8_t> sizes) {
  if (SmallShapeShortcut() && pen.style == PenStyle::Solid && pen.width <= 1 && pen.mode == PenMode::Copy && Ready()) {
    // outlined: those whose box (and the outline's pixels, within a pixel of it) misses the
    // clip draw nothing; the others one by one (a small triangle is written straight)
    const Rect area = ClipRect();
    size_t o = 0;
    for (const uint8_t n : sizes) {
      const std::span<const Point> rogi(points.data() + o, n);
      o += n;
      if (n < 2) continue;
      const auto [lewy, prawy] = std::ranges::minmax(rogi, {}, &Point::x);
      const auto [gorny, dolny] = std::ranges::minmax(rogi, {}, &Point::y);
      if (prawy.x < area.left - 2 || lewy.x > area.right + 1 || dolny.y < area.top - 2 || gorny.y > area.bottom + 1)
        continue;
      Polygon(rogi);
    }
    return;
  }
  if (!SmallShapeShortcut() || pen.style != PenStyle::Clear || pen.mode != PenMode::Copy ||
      brush.style == BrushStyle::Clear || !Ready()) {
    Canvas::Polygons(points, sizes);
    return;
  }
  qsizetype stride = 0;
  uchar* const bits = DirectBits(stride);
  const Rect area = ClipRect(), device = DeviceRect();
  const std::array<uint8_t, 8>& wzor = BrushTile(brush.style);
  const QRgb kolor = ToQColor(brush.color).rgb();
  size_t o = 0;
  for (const uint8_t n : sizes) {
    const Point* p = points.data() + o;
    o += n;
    if (n < 2) continue;
    const std::span<const Point> rogi(p, n);
    const auto [lewy, prawy] = std::ranges::minmax(rogi, {}, &Point::x);
    const auto [gorny, dolny] = std::ranges::minmax(rogi, {}, &Point::y);
    const int32_t x0 = lewy.x, x1 = prawy.x, y0 = gorny.y, y1 = dolny.y;
    // the fill takes pixels whose centres lie within the box: none in the clip, nothing drawn
    if (x1 <= area.left || x0 >= area.right || y1 <= area.top || y0 >= area.bottom || y0 == y1 || x0 == x1)
      continue;
    Point q[kNajwiecejRogow];
    int m = 0;
    if (bits == nullptr || n > kNajwiecejRogow || x1 - x0 > kNajwiekszy || y1 - y0 > kNajwiekszy ||
        x0 - 1 < device.left || y0 - 1 < device.top || x1 + 1 > device.right || y1 + 1 > device.bottom ||
        !Zwyczajny(p, n, q, m)) {
      Polygon(rogi);
      continue;
    }
    if (m < 3) continue;  // one point or a segment there and back: no pixel
    Krawedz k[kNajwiecejRogow];
    int ile = 0;
    for (int i = 0; i < m; ++i) {
      Point a = q[i], b = q[(i + 1) % m];
      if (a.y == b.y) continue;
      if (b.y < a.y) std::swap(a, b);
      Krawedz& e = k[ile++];
      e = {a.y, b.y, 32768 + int64_t{a.x} * 65536, 0};
      if (b.x != a.x) {
        e.krok = static_cast<int64_t>(static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y) * 65536.0);
        e.x += e.krok >> 1;
      }
    }
    const int32_t ya = std::max(y0, area.top), yb = std::min(y1, area.bottom);
    for (int32_t y = ya; y < yb; ++y) {
      // (each row centre crosses two edges of a triangle or a convex polygon)
      int64_t a = INT64_MAX, b = INT64_MIN;
      for (int i = 0; i < ile; ++i) {
        const Krawedz& e = k[i];
        if (y < e.od || y >= e.doWiersza) continue;
        const int64_t x = e.x + (y - e.od) * e.krok;
        a = std::min(a, x);
        b = std::max(b, x);
      }
      if (a >= b) continue;
      const int32_t l = std::max(static_cast<int32_t>(a >> 16), area.left);
      const int32_t r = std::min(static_cast<int32_t>(b >> 16), area.right);
      const uint8_t w = wzor[static_cast<size_t>(y & 7)];
      if (w == 0) continue;
      FillTileRow(reinterpret_cast<QRgb*>(bits + y * stride), l, r, w, kolor);
    }
  }
}

}  // namespace plat
