#include "common/platform/qt/qt_canvas.h"

#include "common/platform/printer.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPolygon ToQPolygon(std::span<const Point> points) {
  QPolygon poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& p : points) poly.append(QPoint(p.x, p.y));
  return poly;
}

// Dash patterns of GDI's one-pixel pens, in pixels (on, off, ...).
QVector<qreal> DashPattern(PenStyle s) {
  switch (s) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

Qt::BrushStyle ToQtBrushStyle(BrushStyle s) {
  switch (s) {
    case BrushStyle::Solid: return Qt::SolidPattern;
    case BrushStyle::Clear: return Qt::NoBrush;
    case BrushStyle::Horizontal: return Qt::HorPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::FDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// The box of a GDI shape (right/bottom exclusive) as Qt draws shapes (outline on the last pixel).
QRectF ShapeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Rect r = NormalizedRect(x1, y1, x2, y2);
  return QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

// Qt angle (1/16 degree, parametric on the ellipse) of the direction from the box centre to (x, y).
int ArcAngle16(const QRectF& box, int32_t x, int32_t y) {
  const double cx = box.center().x();
  const double cy = box.center().y();
  const double a = std::max(box.width() / 2.0, 0.5);
  const double b = std::max(box.height() / 2.0, 0.5);
  const double dx = x - cx;
  const double dy = -(y - cy);
  if (dx == 0.0 && dy == 0.0) return 0;
  double t = std::atan2(dy / b, dx / a) * 180.0 / 3.14159265358979323846;
  return static_cast<int>(std::lround(t * 16.0));
}

// GDI arcs run counter-clockwise from start to end; equal directions give the whole ellipse.
int ArcSpan16(int start, int end) {
  int span = end - start;
  while (span <= 0) span += 360 * 16;
  while (span > 360 * 16) span -= 360 * 16;
  return span;
}

// The Qt pen of a one-pixel solid GDI pen.
QPen ThinPen(const QColor& c) {
  QPen qp(c);
  qp.setWidth(1);
  qp.setCapStyle(Qt::FlatCap);
  qp.setJoinStyle(Qt::MiterJoin);
  return qp;
}

bool smallShapeShortcut = true;

// The pixels Qt gives a line or triangle whose corners lie in a 3 x 3 pixel box, drawn with a
// one-pixel solid pen, aliased: each shape is drawn once with Qt on a small image and its pixels
// kept, as offsets from the box's corner with whether the pen or the brush made them.
struct SmallShape {
  // set once the pixels are kept (bands of one image draw on several threads at once)
  std::atomic<bool> known{false};
  // A triangle's sample whose pixels all lie in the 4 x 3 pixels from its box's top-left
  // corner: in each of those rows, the pixels of the pen and those of the brush (bit dx), so
  // that the three rows are written whole, a few instructions each, whatever their pixels.
  // (Beside the flag above, before the list: a sample takes 32 bytes, as without them.)
  bool rows = false;
  uint8_t penRow[3] = {}, brushRow[3] = {};
  struct Pixel {
    int8_t dx, dy;
    bool pen;
  };
  std::vector<Pixel> pixels;
  void Known() {
    rows = true;
    for (const Pixel& q : pixels) {
      if (q.dx < 0 || q.dx > 3 || q.dy < 0 || q.dy > 2) {
        rows = false;
        break;
      }
      (q.pen ? penRow : brushRow)[q.dy] |= static_cast<uint8_t>(1u << q.dx);
    }
    known.store(true, std::memory_order_release);
  }
};
static_assert(sizeof(SmallShape) <= 32);
constexpr int kMargin = 3;       // the room around the box on the sample image
// Qt's pixels of a thin line or a triangle lie within a pixel of its corners' box (the tests
// check it of every line up to 66 pixels each way and of the triangles they draw): a shape that
// far from the clip's edges is written straight, one past it by more is left out.
constexpr int kReach = 1;
// Guards the first drawing of each sample.
std::mutex& SampleMutex() {
  static std::mutex m;
  return m;
}
constexpr int kSample = 3 + 2 * kMargin;

// Triangles: key with or without a brush, then the corners as 0..8.
// (tables of the program's lifetime, set up before it starts: no guard on the way to a sample)
SmallShape triangleSamples[2 * 729];

// The first drawing of a triangle's sample.
[[gnu::noinline]] SmallShape& SampleTriangle(SmallShape& s, bool filled, const int* corner) {
  const std::lock_guard<std::mutex> lock(SampleMutex());
  if (s.known.load(std::memory_order_relaxed)) return s;
  const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), green = qRgb(0, 255, 0);
  QImage im(kSample, kSample, QImage::Format_RGB32);
  im.fill(white);
  {
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ThinPen(QColor(red)));
    QPoint q[3];
    for (int i = 0; i < 3; ++i) q[i] = QPoint(kMargin + corner[i] % 3, kMargin + corner[i] / 3);
    p.setBrush(filled ? QBrush(QColor(green)) : QBrush(Qt::NoBrush));
    p.drawPolygon(q, 3, Qt::OddEvenFill);
  }
  for (int y = 0; y < kSample; ++y)
    for (int x = 0; x < kSample; ++x) {
      const QRgb v = im.pixel(x, y);
      if (v != white)
        s.pixels.push_back({static_cast<int8_t>(x - kMargin), static_cast<int8_t>(y - kMargin), v == red});
    }
  s.Known();
  return s;
}

inline SmallShape& SmallShapeOf(bool filled, const int* corner) {
  SmallShape& s = triangleSamples[(filled ? 729 : 0) + (corner[0] * 9 + corner[1]) * 9 + corner[2]];
  return s.known.load(std::memory_order_acquire) ? s : SampleTriangle(s, filled, corner);
}

// The pixels Qt gives a one-pixel solid aliased line from a point to that point plus (dx, dy),
// |dx|, |dy| <= kLongestLine, as offsets from its first point: Qt's pixels of a line between
// whole pixels depend only on where its second point lies from its first, so each line is
// drawn once with Qt on a small image and kept (the strokes of stroke-font letters and the
// short lines of a zoomed-out plan are mostly such lines).
constexpr int kLongestLine = 64;
constexpr int kLineSide = 2 * kLongestLine + 1;

SmallShape lineSamples[kLineSide * kLineSide];

// The first drawing of a line's sample.
[[gnu::noinline]] const SmallShape& SampleLine(SmallShape& s, int dx, int dy) {
  const std::lock_guard<std::mutex> lock(SampleMutex());
  if (s.known.load(std::memory_order_relaxed)) return s;
  const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
  // the line's box and kMargin pixels around it, the first point at (ox, oy)
  const int ox = kMargin + std::max(0, -dx), oy = kMargin + std::max(0, -dy);
  const int w = std::abs(dx) + 1 + 2 * kMargin, h = std::abs(dy) + 1 + 2 * kMargin;
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(white);
  {
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ThinPen(QColor(red)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPoint(ox, oy), QPoint(ox + dx, oy + dy));
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (im.pixel(x, y) != white) s.pixels.push_back({static_cast<int8_t>(x - ox), static_cast<int8_t>(y - oy), true});
  s.known.store(true, std::memory_order_release);
  return s;
}

inline const SmallShape& SmallLineOf(int dx, int dy) {
  SmallShape& s = lineSamples[(dy + kLongestLine) * kLineSide + dx + kLongestLine];
  return s.known.load(std::memory_order_acquire) ? s : SampleLine(s, dx, dy);
}

// Triangles with whole-pixel corners in a box of up to this many pixels each way are written
// straight by the scanline fill and outline below (larger ones cost Qt little per pixel; the
// long triangles between survey strings 10 m apart are 32 - 34 pixels tall at a third of a
// metre a pixel).
constexpr int kLargestTriangle = 64;

// Qt's pixels of an aliased triangle with whole-pixel corners, worked out (too many shapes to
// keep a sample of each). The fill takes, row by row, the pixels from the left edge to the right
// one, each edge followed from the centre of its first row in 16.16 fixed point with its slope
// cut toward zero; a pixel belongs when that position of the left edge lies below its right
// side and that of the right edge at or past it (so a centre on an edge goes as Qt's fill sends
// it, rounding included).
struct EdgeStep {
  int64_t x;     // 16.16, half a pixel added, at the centre of the current row
  int64_t step;  // per row
};
EdgeStep StartEdge(const Point& a, const Point& b) {  // a.y < b.y
  EdgeStep e{32768 + int64_t{a.x} * 65536, 0};
  if (b.x != a.x) {
    e.step = static_cast<int64_t>(static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y) * 65536.0);
    e.x += e.step >> 1;  // to the centre of the first row
  }
  return e;
}
// Calls span(y, left, right) for the pixels left <= x < right of each row.
template <class Span>
void FillTriangle(const Point* p, Span&& span) {
  Point v[3] = {p[0], p[1], p[2]};
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  if (v[2].y < v[1].y) std::swap(v[1], v[2]);
  if (v[1].y < v[0].y) std::swap(v[0], v[1]);
  if (v[0].y == v[2].y) return;
  EdgeStep dluga = StartEdge(v[0], v[2]);
  auto wiersze = [&](EdgeStep krotka, int32_t od, int32_t doWiersza) {
    for (int32_t y = od; y < doWiersza; ++y) {
      const int64_t a = std::min(dluga.x, krotka.x), b = std::max(dluga.x, krotka.x);
      const int32_t l = static_cast<int32_t>(a >> 16), r = static_cast<int32_t>(b >> 16);
      if (l < r) span(y, l, r);
      dluga.x += dluga.step;
      krotka.x += krotka.step;
    }
  };
  if (v[0].y < v[1].y) wiersze(StartEdge(v[0], v[1]), v[0].y, v[1].y);
  if (v[1].y < v[2].y) wiersze(StartEdge(v[1], v[2]), v[1].y, v[2].y);
}

// The one-pixel outline of a closed polygon as Qt's thin-line stroker gives it: each edge is
// walked along its longer axis (a diagonal counts as horizontal) from the pixel of its lower
// end up to, not including, that of its higher end, the other coordinate followed in 16.16
// fixed point; where an edge turns back along the axis of the one before, the turning corner's
// pixel is added; a first pixel that repeats the last one drawn is left out, and where two
// edges of different directions would leave a gap, or meet corner to corner as two near-straight
// runs, the pixel before the first is added. The last edge's last pixel and direction are known
// before the first edge (the outline is closed).
class ClosedOutline {
 public:
  template <class Pixel>
  void Edge(Point a, Point b, bool draw, Pixel&& pixel) {
    const int32_t dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const bool pionowa = dx < dy;
    if (!pionowa && dx == 0) {
      if (!draw) known_ = false;
      return;
    }
    // along the longer axis (m) and across it (n), 26.6 fixed point
    int32_t m1 = 64 * (pionowa ? a.y : a.x), n1 = 64 * (pionowa ? a.x : a.y);
    int32_t m2 = 64 * (pionowa ? b.y : b.x), n2 = 64 * (pionowa ? b.x : b.y);
    int kierunek = pionowa ? kDown : kRight;
    const bool odwrocona = m1 > m2;
    if (odwrocona) {
      std::swap(m1, m2);
      std::swap(n1, n2);
      kierunek = pionowa ? kUp : kLeft;
    }
    const int64_t krok = (int64_t{n2 - n1} * 65536) / (m2 - m1);
    int64_t n = int64_t{n1} * 1024;
    if (draw && dir_ == Opposite(kierunek)) {
      if (odwrocona) {
        m2 += 32;
      } else {
        m1 -= 32;
        n -= krok >> 1;
      }
    }
    int32_t pierwszy = (m1 + 32) >> 6, koniec = (m2 + 32) >> 6;
    if (pierwszy == koniec) {
      if (!draw) known_ = false;
      return;
    }
    n += ((int64_t{pierwszy} * 64 + (krok > 0 ? 32 : 0) - m1) * krok) >> 6;
    Point p{pierwszy, static_cast<int32_t>(n >> 16)};
    Point q{koniec - 1, static_cast<int32_t>((n + (koniec - pierwszy - 1) * krok) >> 16)};
    if (odwrocona) std::swap(p, q);
    if (pionowa) {
      std::swap(p.x, p.y);
      std::swap(q.x, q.y);
    }
    const bool prosta = std::llabs(krok) < (1 << 14);
    if (!draw) {
      Remember(q, kierunek, prosta);
      return;
    }
    if (known_) {
      if (p == last_) {
        if (odwrocona) {
          --koniec;
        } else {
          ++pierwszy;
          n += krok;
        }
      } else if (dir_ != kierunek && ((prosta && straight_ && last_.x != p.x && last_.y != p.y) ||
                                      std::abs(last_.x - p.x) > 1 || std::abs(last_.y - p.y) > 1)) {
        if (odwrocona) {
          ++koniec;
        } else {
          --pierwszy;
          n -= krok;
        }
      }
    }
    // (at least one pixel, as the stroker draws it even where the repeat left none)
    int32_t m = pierwszy;
    do {
      const int32_t k = static_cast<int32_t>(n >> 16);
      if (pionowa)
        pixel(k, m);
      else
        pixel(m, k);
      n += krok;
    } while (++m < koniec);
    Remember(q, kierunek, prosta);
  }

 private:
  enum : int { kNone = 0, kDown = 1, kUp = 2, kRight = 4, kLeft = 8 };
  static int Opposite(int d) { return d == kDown ? kUp : d == kUp ? kDown : d == kRight ? kLeft : kRight; }
  void Remember(const Point& q, int d, bool prosta) {
    known_ = true;
    last_ = q;
    dir_ = d;
    straight_ = prosta;
  }
  bool known_ = false;
  Point last_;
  int dir_ = kNone;
  bool straight_ = false;
};

// Calls pixel(x, y) for each pixel of the outline of a triangle, some pixels more than once. A
// triangle with two corners in one pixel is outlined as Qt strokes it: from its first corner to
// the other pixel and back (the edge of no length left out).
template <class Pixel>
void OutlineTriangle(const Point* p, Pixel&& pixel) {
  ClosedOutline o;
  if (p[0] == p[1] || p[1] == p[2] || p[0] == p[2]) {
    const Point a = p[0], c = p[0] == p[1] ? p[2] : p[1];
    o.Edge(c, a, false, pixel);
    o.Edge(a, c, true, pixel);
    o.Edge(c, a, true, pixel);
    return;
  }
  o.Edge(p[2], p[0], false, pixel);
  for (int i = 0; i < 3; ++i) o.Edge(p[i], p[(i + 1) % 3], true, pixel);
}

}  // namespace

void QtCanvas::SetSmallShapeShortcut(bool on) { smallShapeShortcut = on; }
bool QtCanvas::SmallShapeShortcut() { return smallShapeShortcut; }

QColor ToQColor(TColor c) {
  TColor v = ColorToRGB(c);
  return QColor(GetRValue(v), GetGValue(v), GetBValue(v));
}

TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QRect ToQRect(const Rect& r) { return QRect(QPoint(r.left, r.top), QSize(r.Width(), r.Height())); }

Rect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QImage ToQImage(const Bitmap& b) {
  QImage image(std::max(b.Width(), 0), std::max(b.Height(), 0), QImage::Format_RGB32);
  for (int32_t y = 0; y < b.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int32_t x = 0; x < b.Width(); ++x) {
      TColor c = ColorToRGB(b.Pixel(x, y));
      line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    }
  }
  return image;
}

Bitmap FromQImage(const QImage& source) {
  QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                     ? source
                     : source.convertToFormat(QImage::Format_RGB32);
  Bitmap b(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) b.SetPixel(x, y, RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  return b;
}

QFont ToQFont(const Font& f, int32_t pixelsPerInch, bool antialias) {
  QFont qf(QString::fromUtf8(f.name.c_str()));
  qf.setBold(f.bold);
  qf.setItalic(f.italic);
  qf.setUnderline(f.underline);
  qf.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
  if (f.height > 0) {
    // Cell height: scale the character height so that ascent + descent comes to height.
    qf.setPixelSize(f.height);
    QFontMetrics fm(qf);
    int cell = fm.ascent() + fm.descent();
    if (cell > 0 && cell != f.height) {
      qf.setPixelSize(std::max(1, static_cast<int>(std::lround(double(f.height) * f.height / cell))));
    }
  } else {
    qf.setPixelSize(std::max(1, FontPixelHeight(f, pixelsPerInch)));
  }
  return qf;
}

QtCanvas::QtCanvas(QPainter* painter, bool antialiasText)
    : painter_(painter), antialiasText_(antialiasText), sharedPainter_(true) {}

QtCanvas::QtCanvas(bool antialiasText) : antialiasText_(antialiasText) {}

Rect QtCanvas::DeviceRect() const {
  if (painter_ == nullptr || painter_->device() == nullptr) return {};
  return {0, 0, painter_->device()->width(), painter_->device()->height()};
}

bool QtCanvas::Ready() {
  QPainter* p = ActivePainter();
  return p != nullptr && p->isActive();
}

void QtCanvas::RestoreClip(QPainter& p) const {
  if (clip_) p.setClipRect(ToQRect(*clip_));
}

void QtCanvas::ApplyComposition(QPainter& p, bool penMode) const {
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  if (penMode && p.paintEngine() != nullptr && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    switch (pen.mode) {
      case PenMode::Copy: break;
      case PenMode::Xor: mode = QPainter::RasterOp_SourceXorDestination; break;
      case PenMode::Not: mode = QPainter::RasterOp_NotDestination; break;
      case PenMode::NotXor: mode = QPainter::RasterOp_NotSourceXorDestination; break;
    }
  }
  p.setCompositionMode(mode);
}

QPainter& QtCanvas::Prepare(Use use) {
  QPainter& p = *ActivePainter();
  if (!sharedPainter_ && state_.valid && state_.painter == &p && state_.use == use && state_.pen == pen &&
      state_.brush == brush)
    return p;
  state_ = {true, &p, use, pen, brush};
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, antialiasText_);
  if (use == Use::Stroke || use == Use::Shape) {
    QPen qp;
    if (pen.style == PenStyle::Clear) {
      qp = QPen(Qt::NoPen);
    } else {
      const bool thin = pen.width <= 1;
      if (thin) {
        qp = ThinPen(ToQColor(pen.color));
      } else {
        qp.setColor(ToQColor(pen.color));
        qp.setWidth(pen.width);
        qp.setCapStyle(Qt::RoundCap);
        qp.setJoinStyle(Qt::RoundJoin);
      }
      // Wide pens are always solid, as GDI's.
      if (thin && pen.style != PenStyle::Solid) qp.setDashPattern(DashPattern(pen.style));
    }
    p.setPen(qp);
    if (use == Use::Shape) {
      p.setBrush(QBrush(ToQColor(brush.color), ToQtBrushStyle(brush.style)));
    } else {
      p.setBrush(Qt::NoBrush);
    }
    // A solid brush makes the background opaque (gaps of dashed lines), as a VCL canvas does.
    if (brush.style == BrushStyle::Solid) {
      p.setBackgroundMode(Qt::OpaqueMode);
      p.setBackground(QBrush(ToQColor(brush.color)));
    } else {
      p.setBackgroundMode(Qt::TransparentMode);
    }
    ApplyComposition(p, true);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    ApplyComposition(p, false);
  }
  return p;
}

void QtCanvas::LineTo(int32_t x, int32_t y) {
  const Point from = penPos_;
  penPos_ = {x, y};
  if (from.x == x && from.y == y) return;  // GDI draws nothing for a line of no length
  const Point ends[2] = {from, {x, y}};
  // (the pixels are there only while the painter is active)
  if (DrawSmall(ends, 2, false)) return;
  if (!Ready()) return;
  QPainter& p = Prepare(Use::Stroke);
  p.drawLine(QPoint(from.x, from.y), QPoint(x, y));
}

void QtCanvas::Polyline(std::span<const Point> points) {
  if (!Ready()) return;
  if (points.size() < 2) return;
  QPainter& p = Prepare(Use::Stroke);
  p.drawPolyline(ToQPolygon(points));
}

void QtCanvas::Polygon(std::span<const Point> points) {
  if (points.size() == 3 && DrawSmall(points.data(), 3, true)) return;
  if (!Ready()) return;
  if (points.size() < 2) return;
  QPainter& p = Prepare(Use::Shape);
  p.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

namespace {

// The pixels of a sample at (x, y), all on the image (unclipped) or those within clip.
inline void WriteSample(const SmallShape& s, uchar* bits, qsizetype stride, int32_t x, int32_t y, QRgb pc, QRgb bc,
                        const Rect* clip) {
  uchar* const start = bits + y * stride;
  if (clip == nullptr) {
    for (const SmallShape::Pixel& q : s.pixels) reinterpret_cast<QRgb*>(start + q.dy * stride)[x + q.dx] = q.pen ? pc : bc;
    return;
  }
  for (const SmallShape::Pixel& q : s.pixels)
    if (clip->Contains(x + q.dx, y + q.dy)) reinterpret_cast<QRgb*>(start + q.dy * stride)[x + q.dx] = q.pen ? pc : bc;
}

// Rows of four pixels from (x, y) down, all on the image: in row r the pixels of the bits of
// penRow[r] take the pen's colour, those of brushRow[r] the brush's, the others stay as they were.
inline void WriteRows(uchar* bits, qsizetype stride, int32_t x, int32_t y, const uint8_t* penRow,
                      const uint8_t* brushRow, int rows, QRgb pc, QRgb bc) {
  uchar* wiersz = bits + y * stride + x * 4;
#if defined(__SSE2__)
  // the lanes of the bits 0 - 3
  alignas(16) static constexpr int32_t kLanes[16][4] = {
      {0, 0, 0, 0},   {-1, 0, 0, 0},   {0, -1, 0, 0},   {-1, -1, 0, 0},   {0, 0, -1, 0},   {-1, 0, -1, 0},
      {0, -1, -1, 0}, {-1, -1, -1, 0}, {0, 0, 0, -1},   {-1, 0, 0, -1},   {0, -1, 0, -1},  {-1, -1, 0, -1},
      {0, 0, -1, -1}, {-1, 0, -1, -1}, {0, -1, -1, -1}, {-1, -1, -1, -1}};
  const __m128i p = _mm_set1_epi32(static_cast<int32_t>(pc)), b = _mm_set1_epi32(static_cast<int32_t>(bc));
  for (int r = 0; r < rows; ++r, wiersz += stride) {
    const __m128i mp = _mm_load_si128(reinterpret_cast<const __m128i*>(kLanes[penRow[r]]));
    const __m128i mb = _mm_load_si128(reinterpret_cast<const __m128i*>(kLanes[brushRow[r]]));
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wiersz));
    const __m128i w = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(mp, mb), v),
                                   _mm_or_si128(_mm_and_si128(mp, p), _mm_and_si128(mb, b)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(wiersz), w);
  }
#else
  for (int r = 0; r < rows; ++r, wiersz += stride)
    for (int dx = 0; dx < 4; ++dx) {
      QRgb& v = reinterpret_cast<QRgb*>(wiersz)[dx];
      if ((penRow[r] >> dx) & 1)
        v = pc;
      else if ((brushRow[r] >> dx) & 1)
        v = bc;
    }
#endif
}

// A triangle's sample at (x, y), all on the image, by its rows where it has them: each of its
// three rows read as four pixels, its pen's and brush's pixels put in, written back (the others
// as they were: the fourth pixel lies on the image where the sample's room does).
inline void WriteTriangleSample(const SmallShape& s, uchar* bits, qsizetype stride, int32_t x, int32_t y, QRgb pc,
                                QRgb bc) {
  if (s.rows)
    WriteRows(bits, stride, x, y, s.penRow, s.brushRow, 3, pc, bc);
  else
    WriteSample(s, bits, stride, x, y, pc, bc, nullptr);
}

// A triangle (two corners in one pixel included) by the scanline fill (filled) and outline, all
// on the image (unclipped) or the pixels within clip: the fill first, the outline over it, as Qt
// draws them. The fill is solid, or the pixels of a hatching brush's tile where one is given.
void WriteTriangle(const Point* pts, uchar* bits, qsizetype stride, bool filled, QRgb pc, QRgb bc, const Rect* clip,
                   const std::array<uint8_t, 8>* tile = nullptr) {
  auto wiersz = [bits, stride](int32_t y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
  if (filled)
    FillTriangle(pts, [&](int32_t y, int32_t l, int32_t r) {
      if (clip != nullptr) {
        if (y < clip->top || y >= clip->bottom) return;
        l = std::max(l, clip->left);
        r = std::min(r, clip->right);
      }
      if (l >= r) return;
      if (tile == nullptr)
        std::fill(wiersz(y) + l, wiersz(y) + r, bc);
      else
        FillTileRow(wiersz(y), l, r, (*tile)[static_cast<size_t>(y & 7)], bc);
    });
  OutlineTriangle(pts, [&](int32_t x, int32_t y) {
    if (clip == nullptr || clip->Contains(x, y)) wiersz(y)[x] = pc;
  });
}

// Triangles a little larger than the samples, with their corners within 3 columns and 7 rows of
// their box's top-left pixel (the long thin triangles between survey strings at zoom all): the
// pixels WriteTriangle gives each shape, kept on its first drawing as rows of four pixels from
// the box's corner. (The scanline fill and outline follow whole pixels in fixed point, so a
// shape moved by whole pixels gets the same pixels moved.) Key: with a brush or not, then each
// corner's column (2 bits) and row (3 bits) in the box.
constexpr int kKeptColumns = 4, kKeptRows = 8;
struct KeptShape {
  // 0: not drawn yet; 1 - 8: its rows; kNoRows: a pixel outside the four columns or eight rows
  std::atomic<uint8_t> rows{0};
  uint8_t penRow[kKeptRows] = {}, brushRow[kKeptRows] = {};
};
constexpr uint8_t kNoRows = 0xff;
KeptShape keptShapes[2 << 15];

[[gnu::noinline]] const KeptShape& KeepShape(KeptShape& s, bool filled, const Point* p, int32_t x0, int32_t y0) {
  const std::lock_guard<std::mutex> lock(SampleMutex());
  if (s.rows.load(std::memory_order_relaxed) != 0) return s;
  // drawn from (o, o) of a small picture of three colours: none, the pen's, the brush's
  constexpr int o = 8, side = 2 * o + kKeptRows;
  std::array<QRgb, side * side> obraz{};
  Point q[3];
  for (int i = 0; i < 3; ++i) q[i] = {p[i].x - x0 + o, p[i].y - y0 + o};
  WriteTriangle(q, reinterpret_cast<uchar*>(obraz.data()), side * 4, filled, 1, 2, nullptr);
  uint8_t rows = 1;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const QRgb v = obraz[static_cast<size_t>(y * side + x)];
      if (v == 0) continue;
      const int dx = x - o, dy = y - o;
      if (dx < 0 || dx >= kKeptColumns || dy < 0 || dy >= kKeptRows) {
        rows = kNoRows;
        continue;
      }
      if (rows != kNoRows) rows = std::max(rows, static_cast<uint8_t>(dy + 1));
      (v == 1 ? s.penRow : s.brushRow)[dy] |= static_cast<uint8_t>(1u << dx);
    }
  s.rows.store(rows, std::memory_order_release);
  return s;
}

// The kept shape of a triangle whose box starts at (x0, y0) and has at most kKeptColumns
// columns and kKeptRows rows.
inline const KeptShape& KeptShapeOf(bool filled, const Point* p, int32_t x0, int32_t y0) {
  uint32_t klucz = filled ? 1u : 0u;
  for (int i = 0; i < 3; ++i)
    klucz = (klucz << 5) | static_cast<uint32_t>((p[i].x - x0) << 3 | (p[i].y - y0));
  KeptShape& s = keptShapes[klucz];
  return s.rows.load(std::memory_order_acquire) != 0 ? s : KeepShape(s, filled, p, x0, y0);
}

// The pixels a batch of shapes writes, and the bounds (inclusive) within which a shape's box (a
// sampled triangle's 3 x 3 box, whose rows are written four pixels wide) has every pixel of its
// sample or its outline in the clip. (The shapes of a long list come in an order that keeps each
// near the one before: the caches hold the pixels they write without asking for them ahead.)
struct BatchRoom {
  uchar* bits;
  qsizetype stride;
  int32_t xl, yl, xr, yr;
  BatchRoom(uchar* b, qsizetype s, const Rect& area)
      : bits(b), stride(s), xl(area.left + kReach), yl(area.top + kReach), xr(area.right - kReach - 1),
        yr(area.bottom - kReach - 1) {}
  bool Inside(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const { return x0 >= xl && y0 >= yl && x1 <= xr && y1 <= yr; }
};

}  // namespace

const QtCanvas::Direct* QtCanvas::DirectFor(bool shape) {
  if (!smallShapeShortcut || pen.style != PenStyle::Solid || pen.width > 1 || pen.mode != PenMode::Copy) return nullptr;
  if (shape && brush.style != BrushStyle::Solid && brush.style != BrushStyle::Clear) return nullptr;
  if (!direct_.valid) {
    direct_.bits = DirectBits(direct_.stride);
    direct_.area = ClipRect();
    direct_.device = DeviceRect();
    direct_.valid = true;
  }
  return direct_.bits != nullptr ? &direct_ : nullptr;
}

QRgb QtCanvas::PenRgb() {
  if (!rgbPen_ || rgbPen_->first != pen.color) rgbPen_.emplace(pen.color, ToQColor(pen.color).rgb());
  return rgbPen_->second;
}

QRgb QtCanvas::BrushRgb() {
  if (!rgbBrush_ || rgbBrush_->first != brush.color) rgbBrush_.emplace(brush.color, ToQColor(brush.color).rgb());
  return rgbBrush_->second;
}

bool QtCanvas::DrawSmall(const Point* pts, int n, bool shape) {
  // every brush: a hatching one paints the pixels of its pattern among those of the solid one
  const Direct* d = DirectFor(false);
  if (d == nullptr) return false;
  int32_t x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, pts[i].x);
    x1 = std::max(x1, pts[i].x);
    y0 = std::min(y0, pts[i].y);
    y1 = std::max(y1, pts[i].y);
  }
  // a shape wholly outside the clip, farther than kReach, leaves every pixel as it was: the short
  // lines and the point marks just past the edge of a view of part of a model
  const Rect& area = d->area;
  if (x1 + kReach < area.left || y1 + kReach < area.top || x0 - kReach >= area.right || y0 - kReach >= area.bottom)
    return true;
  const int32_t zasieg = shape ? kLargestTriangle : kLongestLine;
  if (x1 - x0 > zasieg || y1 - y0 > zasieg) return false;
  // a triangle within 3 x 3 pixels from its sample, a larger one by the scanline fill
  const bool probka = shape && x1 - x0 <= 2 && y1 - y0 <= 2;
  // the sample's whole room must lie on the image, where Qt clips nothing; where it crosses the
  // clip (the edge of a band of the image), the pixels within the clip are written, which are
  // those Qt gives (a shape clipped by Qt keeps the pixels it has within the clip)
  const Rect& device = d->device;
  // (a triangle's sample is a 3 x 3 box from its top-left corner; a line's pixels and a larger
  // triangle's outline reach kReach past their box)
  const int32_t xk = probka ? x0 + 2 : x1, yk = probka ? y0 + 2 : y1;
  if (x0 - kReach < device.left || y0 - kReach < device.top || xk + 1 + kReach > device.right ||
      yk + 1 + kReach > device.bottom)
    return false;
  const bool clipped = x0 - kReach < area.left || y0 - kReach < area.top || xk + 1 + kReach > area.right ||
                       yk + 1 + kReach > area.bottom;
  const Rect* clip = clipped ? &area : nullptr;
  if (!shape) {
    WriteSample(SmallLineOf(pts[1].x - pts[0].x, pts[1].y - pts[0].y), d->bits, d->stride, pts[0].x, pts[0].y,
                PenRgb(), 0, clip);
    return true;
  }
  const bool filled = brush.style != BrushStyle::Clear;
  const bool hatched = brush.style != BrushStyle::Solid && brush.style != BrushStyle::Clear;
  if (!probka) {
    WriteTriangle(pts, d->bits, d->stride, filled, PenRgb(), BrushRgb(), clip, hatched ? &BrushTile(brush.style) : nullptr);
    return true;
  }
  int corner[3];
  for (int i = 0; i < 3; ++i) corner[i] = (pts[i].y - y0) * 3 + (pts[i].x - x0);
  if (!hatched) {
    WriteSample(SmallShapeOf(filled, corner), d->bits, d->stride, x0, y0, PenRgb(), BrushRgb(), clip);
    return true;
  }
  const SmallShape& s = SmallShapeOf(true, corner);
  const QRgb pc = PenRgb(), bc = BrushRgb();
  const std::array<uint8_t, 8>& wzor = BrushTile(brush.style);
  for (const SmallShape::Pixel& q : s.pixels) {
    const int32_t x = x0 + q.dx, y = y0 + q.dy;
    if ((clip == nullptr || clip->Contains(x, y)) && (q.pen || ((wzor[static_cast<size_t>(y & 7)] >> (x & 7)) & 1)))
      reinterpret_cast<QRgb*>(d->bits + y * d->stride)[x] = q.pen ? pc : bc;
  }
  return true;
}

void QtCanvas::Lines(std::span<const Point> ends, std::span<const TColor> colors) {
  const size_t n = std::min(colors.size(), ends.size() / 2);
  if (n == 0) return;
  const Direct* d = DirectFor(false);
  if (d == nullptr) {
    Canvas::Lines(ends, colors);
    return;
  }
  const BatchRoom room(d->bits, d->stride, d->area);
  TColor kolor = colors[0];
  pen.color = kolor;
  QRgb pc = PenRgb();
  for (size_t k = 0; k < n; ++k) {
    const Point a = ends[2 * k], b = ends[2 * k + 1];
    if (colors[k] != kolor) {
      kolor = colors[k];
      pen.color = kolor;
      pc = PenRgb();
    }
    const int32_t dx = b.x - a.x, dy = b.y - a.y;
    if (static_cast<uint32_t>(dx + kLongestLine) <= 2 * kLongestLine &&
        static_cast<uint32_t>(dy + kLongestLine) <= 2 * kLongestLine &&
        room.Inside(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y))) {
      if (dx != 0 || dy != 0) WriteSample(SmallLineOf(dx, dy), room.bits, room.stride, a.x, a.y, pc, 0, nullptr);
      continue;
    }
    penPos_ = a;
    LineTo(b.x, b.y);
  }
  penPos_ = ends[2 * n - 1];
}

void QtCanvas::Triangles(std::span<const Point> corners, std::span<const TColor> colors) {
  const size_t n = std::min(colors.size(), corners.size() / 3);
  const Direct* d = n > 0 ? DirectFor(true) : nullptr;
  std::optional<BatchRoom> room;
  const bool filled = brush.style == BrushStyle::Solid;
  QRgb pc = 0, bc = 0;
  if (d != nullptr) {
    room.emplace(d->bits, d->stride, d->area);
    pc = PenRgb();
    brush.color = colors[0];
    bc = BrushRgb();
  }
  for (size_t k = 0; k < n; ++k) {
    const Point* p = corners.data() + 3 * k;
    if (colors[k] != brush.color) {
      brush.color = colors[k];
      if (room) bc = BrushRgb();
    }
    if (room) {
      const int32_t x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
      const int32_t y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
      if (x1 - x0 <= 2 && y1 - y0 <= 2) {
        if (room->Inside(x0, y0, x0 + 2, y0 + 2)) {
          const int corner[3] = {(p[0].y - y0) * 3 + (p[0].x - x0), (p[1].y - y0) * 3 + (p[1].x - x0),
                                 (p[2].y - y0) * 3 + (p[2].x - x0)};
          WriteTriangleSample(SmallShapeOf(filled, corner), room->bits, room->stride, x0, y0, pc, bc);
          continue;
        }
      } else if (x1 - x0 <= kLargestTriangle && y1 - y0 <= kLargestTriangle && room->Inside(x0, y0, x1, y1)) {
        if (x1 - x0 < kKeptColumns && y1 - y0 < kKeptRows &&
            room->Inside(x0, y0, x0 + kKeptColumns - 1, y0 + kKeptRows - 1)) {
          const KeptShape& s = KeptShapeOf(filled, p, x0, y0);
          if (const uint8_t rows = s.rows.load(std::memory_order_relaxed); rows != kNoRows) {
            WriteRows(room->bits, room->stride, x0, y0, s.penRow, s.brushRow, rows, pc, bc);
            continue;
          }
        }
        WriteTriangle(p, room->bits, room->stride, filled, pc, bc, nullptr);
        continue;
      }
    }
    Polygon(corners.subspan(3 * k, 3));
  }
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!Ready()) return;
  Rect r = NormalizedRect(x1, y1, x2, y2);
  if (r.Width() < 2 || r.Height() < 2) {
    // One pixel wide or high: the outline alone covers it.
    if (r.IsEmpty() || pen.style == PenStyle::Clear) return;
    QPainter& p = Prepare(Use::Fill);
    ApplyComposition(p, true);
    state_.valid = false;
    p.fillRect(ToQRect(r), ToQColor(pen.color));
    return;
  }
  QPainter& p = Prepare(Use::Shape);
  p.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void QtCanvas::FillRect(const Rect& r) {
  if (!Ready()) return;
  if (brush.style == BrushStyle::Clear || r.IsEmpty()) return;
  QPainter& p = Prepare(Use::Fill);
  p.fillRect(ToQRect(r), QBrush(ToQColor(brush.color), ToQtBrushStyle(brush.style)));
}

void QtCanvas::FrameRect(const Rect& r) {
  if (!Ready()) return;
  if (r.IsEmpty()) return;
  QPainter& p = Prepare(Use::Fill);
  const QColor c = ToQColor(brush.color);
  p.fillRect(QRect(r.left, r.top, r.Width(), 1), c);
  p.fillRect(QRect(r.left, r.bottom - 1, r.Width(), 1), c);
  p.fillRect(QRect(r.left, r.top, 1, r.Height()), c);
  p.fillRect(QRect(r.right - 1, r.top, 1, r.Height()), c);
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!Ready()) return;
  QRectF box = ShapeBox(x1, y1, x2, y2);
  if (box.width() < 0 || box.height() < 0) return;
  QPainter& p = Prepare(Use::Shape);
  p.drawEllipse(box);
}

void QtCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) {
  if (!Ready()) return;
  QRectF box = ShapeBox(x1, y1, x2, y2);
  if (box.width() < 0 || box.height() < 0) return;
  int start = ArcAngle16(box, x3, y3);
  int span = ArcSpan16(start, ArcAngle16(box, x4, y4));
  QPainter& p = Prepare(Use::Stroke);
  p.drawArc(box, start, span);
}

void QtCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) {
  if (!Ready()) return;
  QRectF box = ShapeBox(x1, y1, x2, y2);
  if (box.width() < 0 || box.height() < 0) return;
  int start = ArcAngle16(box, x3, y3);
  int span = ArcSpan16(start, ArcAngle16(box, x4, y4));
  QPainter& p = Prepare(Use::Shape);
  p.drawPie(box, start, span);
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  if (!Ready()) return;
  QPainter& p = Prepare(Use::Text);
  const QFontMetrics& fm = PrepareFont(p);
  const QString qs = ToQString(text);
  const int w = fm.horizontalAdvance(qs);
  p.save();
  p.translate(x, y);
  if (font.orientation != 0) p.rotate(-font.orientation / 10.0);
  if (brush.style == BrushStyle::Solid) p.fillRect(QRect(0, 0, w, fm.ascent() + fm.descent()), ToQColor(brush.color));
  p.setPen(ToQColor(font.color));
  p.drawText(QPoint(0, fm.ascent()), qs);
  p.restore();
  penPos_ = {x + w, y};
}

void QtCanvas::TextRect(const Rect& r, int32_t x, int32_t y, std::string_view text) {
  if (!Ready()) return;
  QPainter& p = Prepare(Use::Text);
  const QFontMetrics& fm = PrepareFont(p);
  p.save();
  p.setClipRect(ToQRect(r), Qt::IntersectClip);
  if (brush.style == BrushStyle::Solid) p.fillRect(ToQRect(r), ToQColor(brush.color));
  p.setPen(ToQColor(font.color));
  p.drawText(QPoint(x, y + fm.ascent()), ToQString(text));
  p.restore();
}

const QFontMetrics& QtCanvas::PrepareFont(QPainter& p) {
  const int32_t ppi = PixelsPerInchY();
  if (sharedPainter_ || !font_ || !(font_->font == font) || font_->ppi != ppi || fontPainter_ != &p) {
    const QFont qf = ToQFont(font, ppi, antialiasText_);
    p.setFont(qf);
    font_.emplace(FontState{font, ppi, qf, p.fontMetrics()});
    fontPainter_ = &p;
  } else if (p.font() != font_->qfont) {
    p.setFont(font_->qfont);
  }
  return font_->metrics;
}

int32_t QtCanvas::TextWidth(std::string_view text) {
  QPainter& p = *ActivePainter();
  QFontMetrics fm(ToQFont(font, PixelsPerInchY(), antialiasText_), p.device());
  return fm.horizontalAdvance(ToQString(text));
}

int32_t QtCanvas::TextHeight(std::string_view) {
  QPainter& p = *ActivePainter();
  QFontMetrics fm(ToQFont(font, PixelsPerInchY(), antialiasText_), p.device());
  return fm.ascent() + fm.descent();
}

void QtCanvas::SetPixel(int32_t x, int32_t y, TColor c) {
  if (!Ready()) return;
  QPainter& p = Prepare(Use::Fill);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  state_.valid = false;
  p.fillRect(QRect(x, y, 1, 1), ToQColor(c));
}

TColor QtCanvas::GetPixel(int32_t x, int32_t y) {
  QPainter* p = ActivePainter();
  if (p == nullptr || p->device() == nullptr || p->device()->devType() != QInternal::Image) return clNone;
  const auto* image = static_cast<const QImage*>(p->device());
  if (!image->valid(x, y)) return clNone;
  return FromQColor(QColor(image->pixel(x, y)));
}

void QtCanvas::Draw(int32_t x, int32_t y, const Bitmap& bitmap) { DrawImage(x, y, ToQImage(bitmap)); }

void QtCanvas::StretchDraw(const Rect& dst, const Bitmap& bitmap) {
  if (!Ready()) return;
  QPainter& p = Prepare(Use::Fill);
  p.drawImage(ToQRect(dst), ToQImage(bitmap));
}

void QtCanvas::CopyRect(const Rect& dst, const Bitmap& bitmap, const Rect& src) {
  CopyImageRect(dst, ToQImage(bitmap), src);
}

void QtCanvas::DrawImage(int32_t x, int32_t y, const QImage& image) {
  if (!Ready()) return;
  QPainter& p = Prepare(Use::Fill);
  p.drawImage(QPoint(x, y), image);
}

void QtCanvas::CopyImageRect(const Rect& dst, const QImage& image, const Rect& src) {
  if (!Ready()) return;
  QPainter& p = Prepare(Use::Fill);
  p.drawImage(ToQRect(dst), image, ToQRect(src));
}

Rect QtCanvas::ClipRect() const {
  Rect device = DeviceRect();
  return clip_ ? IntersectRect(*clip_, device) : device;
}

void QtCanvas::SetClipRect(const Rect& r) {
  clip_ = r;
  direct_.valid = false;
  if (Ready()) ActivePainter()->setClipRect(ToQRect(r));
}

void QtCanvas::ResetClip() {
  clip_.reset();
  direct_.valid = false;
  if (Ready()) ActivePainter()->setClipping(false);
}

int32_t QtCanvas::PixelsPerInchX() const {
  if (painter_ == nullptr || painter_->device() == nullptr) return 96;
  return painter_->device()->logicalDpiX();
}

int32_t QtCanvas::PixelsPerInchY() const {
  if (painter_ == nullptr || painter_->device() == nullptr) return 96;
  return painter_->device()->logicalDpiY();
}

// ---- QtImageCanvas

QtImageCanvas::QtImageCanvas(int32_t width, int32_t height, TColor fill)
    : QtCanvas(false), image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  image_.fill(ToQColor(fill));
}

QtImageCanvas::~QtImageCanvas() { End(); }

QPainter* QtImageCanvas::ActivePainter() {
  if (!own_) {
    own_ = std::make_unique<QPainter>();
    if (!image_.isNull()) own_->begin(&image_);
    painter_ = own_.get();
    // beginning made the pixels the image's own (a copy held elsewhere keeps the old ones)
    bits_ = own_->isActive() && image_.isDetached() ? image_.bits() : nullptr;
    ForgetPainterState();
    if (own_->isActive()) RestoreClip(*own_);
  }
  return painter_;
}

Rect QtImageCanvas::DeviceRect() const { return {0, 0, image_.width(), image_.height()}; }

uchar* QtImageCanvas::DirectBits(qsizetype& stride) {
  stride = image_.bytesPerLine();
  return own_ && own_->isActive() ? bits_ : nullptr;
}

void QtImageCanvas::End() {
  ForgetPainterState();
  bits_ = nullptr;
  if (own_) {
    if (own_->isActive()) own_->end();
    own_.reset();
    painter_ = nullptr;
  }
}

void QtImageCanvas::SetSize(int32_t width, int32_t height, TColor fill) {
  End();
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_.width() && height == image_.height()) return;
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(ToQColor(fill));
  if (!image_.isNull() && !next.isNull()) {
    QPainter p(&next);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), image_);
  }
  image_ = next;
}

void QtImageCanvas::Fill(TColor c) {
  End();
  image_.fill(ToQColor(c));
}

const QImage& QtImageCanvas::Image() {
  End();
  return image_;
}

Bitmap QtImageCanvas::ToBitmap() { return FromQImage(Image()); }

TColor QtImageCanvas::GetPixel(int32_t x, int32_t y) {
  if (!image_.valid(x, y)) return clNone;
  return FromQColor(QColor(image_.pixel(x, y)));
}

std::unique_ptr<QtCanvas> QtImageCanvas::Band(int32_t top, int32_t bottom) {
  if (!Ready() || bits_ == nullptr) return nullptr;
  auto band = std::make_unique<QtImageBand>(bits_, image_.width(), image_.height(), image_.bytesPerLine(),
                                            IntersectRect(ClipRect(), Rect{0, top, image_.width(), bottom}));
  if (!band->Begun()) return nullptr;
  band->pen = pen;
  band->brush = brush;
  band->font = font;
  band->MoveTo(PenPos().x, PenPos().y);
  return band;
}

// ---- QtImageBand

QtImageBand::QtImageBand(uchar* bits, int32_t width, int32_t height, qsizetype stride, const Rect& rows)
    : QtCanvas(false), image_(bits, width, height, stride, QImage::Format_RGB32), bits_(bits) {
  if (!image_.isNull() && own_.begin(&image_)) {
    painter_ = &own_;
    SetClipRect(rows);
  }
}

QtImageBand::~QtImageBand() {
  if (own_.isActive()) own_.end();
}

Rect QtImageBand::DeviceRect() const { return {0, 0, image_.width(), image_.height()}; }

uchar* QtImageBand::DirectBits(qsizetype& stride) {
  stride = image_.bytesPerLine();
  return own_.isActive() ? bits_ : nullptr;
}

// ---- QtPrinterCanvas

QtPrinterCanvas::QtPrinterCanvas(QPrinter& printer) : QtCanvas(true), printer_(printer), dpi_(printer.resolution()) {
  own_.begin(&printer_);
  painter_ = &own_;
}

QtPrinterCanvas::~QtPrinterCanvas() { EndDoc(); }

bool QtPrinterCanvas::NewPage() { return own_.isActive() && printer_.newPage(); }

void QtPrinterCanvas::EndDoc() {
  if (own_.isActive()) own_.end();
}

Rect QtPrinterCanvas::DeviceRect() const { return {0, 0, printer_.width(), printer_.height()}; }

void ConfigurePdfPrinter(QPrinter& printer, const std::string& path, double widthMm, double heightMm,
                         int32_t dpi) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  printer.setResolution(dpi);
  printer.setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

SheetOnPage FitPageToSheet(QPrinter& printer, double widthCm, double heightCm) {
  const double w = widthCm * 10.0, h = heightCm * 10.0;
  SheetOnPage wynik;
  if (!(w > 0.0) || !(h > 0.0)) return wynik;
  const QPageLayout::Orientation orientacja = w > h ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // a standard paper when the sheet is one (A4, A3 ...), else a page of the sheet's own size
    const QPageSize rozmiar(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                            QPageSize::FuzzyMatch);
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(rozmiar, orientacja, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    wynik.fits = true;
    return wynik;
  }
  QPageLayout pion = printer.pageLayout();
  pion.setOrientation(QPageLayout::Portrait);
  const QRectF papier = pion.fullRect(QPageLayout::Millimeter);
  const QRectF pole = pion.paintRect(QPageLayout::Millimeter);
  const SheetPlacement p =
      PlaceSheet(w, h, papier.width(), papier.height(), pole.width(), pole.height(), 0.5);
  wynik.pageWidth = (p.landscape ? papier.height() : papier.width()) / 10.0;
  wynik.pageHeight = (p.landscape ? papier.width() : papier.height()) / 10.0;
  if (!p.fits) return wynik;
  printer.setPageOrientation(orientacja);
  printer.setFullPage(p.fullPage);
  wynik.fits = true;
  return wynik;
}

}  // namespace plat
