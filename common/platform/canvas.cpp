/*
 * Does the integer arithmetic behind the drawing types: rectangles, font sizes and a row-by-row
 * pixel buffer. Font conversions share one rounding helper, and every bitmap size, the
 * constructor's included, goes through SetSize.
 */
#include "common/platform/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace plat {
namespace {

// Windows MulDiv: a * b / c rounded half away from zero.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t p = static_cast<int64_t>(a) * b;
  // Adding half the divisor before dividing rounds to nearest: 8 * 96 / 72 gives (1536 + 72) / 144
  // = 11.
  int64_t q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<int64_t>(c)));
  return static_cast<int32_t>(((p < 0) != (c < 0)) ? -q : q);
}

}  // namespace

Rect NormalizedRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Rect IntersectRect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Rectangles that are apart or only touch give all zeros, not inverted edges.
  if (r.IsEmpty()) return {};
  return r;
}

void Font::SetSize(int32_t points, int32_t pixelsPerInch) {
  size = points;
  height = -MulDiv(points, pixelsPerInch, 72);
}

void Font::SetHeight(int32_t pixels, int32_t pixelsPerInch) {
  height = pixels;
  // The minus undoes the one in SetSize: -11 at 96 per inch gives size 8 again.
  size = -MulDiv(pixels, 72, pixelsPerInch);
}

int32_t FontPixelHeight(const Font& f, int32_t pixelsPerInch) {
  if (f.height < 0) return -f.height;
  if (f.height > 0) return f.height;
  // The size may be negative after SetHeight with a positive height, so its sign is dropped.
  return MulDiv(std::abs(f.size), pixelsPerInch, 72);
}

Bitmap::Bitmap(int32_t width, int32_t height, TColor fill) { SetSize(width, height, fill); }

void Bitmap::SetSize(int32_t width, int32_t height, TColor fill) {
  // Clamped before the cast to size_t, where a negative value would become huge.
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<TColor> next(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
  int32_t w = std::min(width, width_);
  int32_t h = std::min(height, height_);
  for (int32_t y = 0; y < h; ++y) {
    // Copied row by row because the old and new rows differ in length; width_ must hold the old
    // width until this is done.
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, w,
                next.begin() + static_cast<ptrdiff_t>(y) * width);
  }
  pixels_ = std::move(next);
  width_ = width;
  height_ = height;
}

void Bitmap::Fill(TColor c) { std::fill(pixels_.begin(), pixels_.end(), c); }

TColor Bitmap::Pixel(int32_t x, int32_t y) const {
  // Without the test on x, a column past the right edge would read from the next row.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Bitmap::SetPixel(int32_t x, int32_t y, TColor c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

}  // namespace plat
