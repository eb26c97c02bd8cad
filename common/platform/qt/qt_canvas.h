// Canvas implementations over QPainter with GDI pixel rules: Rectangle and Ellipse exclude the
// right and bottom edge, LineTo does not draw its last pixel, width 0 and 1 pens are one
// cosmetic pixel, dashes only on one-pixel pens, pen modes as raster operations, text anchored
// at the top-left of its cell with the brush as its background, no antialiasing on images.
// The painter's pen, brush and font are set again only when the canvas's own change, so a
// layer of primitives in one colour costs its drawing alone; on an image, a triangle that fits
// in 3 x 3 pixels and a line of up to 64 pixels each way are written straight into the pixels
// Qt gives that shape (found once per shape by drawing it with Qt), and a triangle of up to
// 64 x 64 pixels by a scanline fill and outline that give Qt's pixels, which is what a plan of a
// million triangles and the stroke-font letters of its labels mostly draw; a shape wholly past
// the clip is left out.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/platform/canvas.h"

namespace plat {

QColor ToQColor(TColor c);          // system colours resolved, alpha 255
TColor FromQColor(const QColor& c);  // 0x00BBGGRR
QRect ToQRect(const Rect& r);        // GDI rect (right/bottom exclusive) to QRect
Rect FromQRect(const QRect& r);
QImage ToQImage(const Bitmap& b);    // Format_RGB32
Bitmap FromQImage(const QImage& image);
// The Qt font of a canvas font for a device of the given vertical resolution.
QFont ToQFont(const Font& f, int32_t pixelsPerInch = 96, bool antialias = false);

// The pixels of each 8 x 8 tile that Qt paints with a brush of the style, the tiles aligned to
// the device's origin: bit x & 7 of row y & 7.
const std::array<uint8_t, 8>& BrushTile(BrushStyle style);
// Writes colour c to the pixels l <= x < r of an image's row whose bit in the tile's row of
// that image row (tile[y & 7]) is set.
inline void FillTileRow(QRgb* row, int32_t l, int32_t r, uint8_t tileRow, QRgb c) {
  for (; l < r; ++l)
    if ((tileRow >> (l & 7)) & 1) row[l] = c;
}

class QtCanvas : public Canvas {
 public:
  // Draws through a painter that is already active (paint events, printing). Not owned.
  explicit QtCanvas(QPainter* painter, bool antialiasText = false);
  ~QtCanvas() override = default;

  // The small-shape shortcut of images (on by default; off, every shape goes through Qt, the
  // reference that the shortcut is compared with).
  static void SetSmallShapeShortcut(bool on);
  static bool SmallShapeShortcut();

  void LineTo(int32_t x, int32_t y) override;
  void Polyline(std::span<const Point> points) override;
  void Polygon(std::span<const Point> points) override;
  // (qt_canvas_wielokaty.cpp: with a clear pen, the small ones written straight)
  void Polygons(std::span<const Point> points, std::span<const uint8_t> sizes) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  using Canvas::Rectangle;
  void FillRect(const Rect& r) override;
  void FrameRect(const Rect& r) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  // Lines and Triangles: the small ones of a one-pixel solid pen are written straight into an
  // image's pixels with what is common to them worked out once (a plan of a million items at
  // zoom all).
  void Lines(std::span<const Point> ends, std::span<const TColor> colors) override;
  void Triangles(std::span<const Point> corners, std::span<const TColor> colors) override;
  void TextRect(const Rect& r, int32_t x, int32_t y, std::string_view text) override;
  int32_t TextWidth(std::string_view text) override;
  int32_t TextHeight(std::string_view text) override;
  void SetPixel(int32_t x, int32_t y, TColor c) override;
  TColor GetPixel(int32_t x, int32_t y) override;
  void Draw(int32_t x, int32_t y, const Bitmap& bitmap) override;
  void StretchDraw(const Rect& dst, const Bitmap& bitmap) override;
  void CopyRect(const Rect& dst, const Bitmap& bitmap, const Rect& src) override;
  Rect ClipRect() const override;
  void SetClipRect(const Rect& r) override;
  void ResetClip() override;
  int32_t PixelsPerInchX() const override;
  int32_t PixelsPerInchY() const override;

  // Qt-side copies without conversion.
  void DrawImage(int32_t x, int32_t y, const QImage& image);
  void CopyImageRect(const Rect& dst, const QImage& image, const Rect& src);

 protected:
  QtCanvas(bool antialiasText);
  // The active painter (subclasses may begin it on demand).
  virtual QPainter* ActivePainter() { return painter_; }
  virtual Rect DeviceRect() const;
  // An active painter exists (an empty image has none: drawing on it does nothing).
  bool Ready();
  // Reapplies the clip after a subclass begins its painter again.
  void RestoreClip(QPainter& p) const;

  // The pixels behind the active painter when they may be written straight (an owned image, its
  // own pixels since the painter began), with the bytes of a row; else null.
  virtual uchar* DirectBits(qsizetype& stride) {
    stride = 0;
    return nullptr;
  }
  // Forgets what the painter was last given (a new painter, or one changed outside Prepare).
  void ForgetPainterState() {
    state_.valid = false;
    font_.reset();
    direct_.valid = false;
  }

  QPainter* painter_ = nullptr;

 private:
  enum class Use { Stroke, Fill, Shape, Text };
  QPainter& Prepare(Use use);
  void ApplyComposition(QPainter& p, bool penMode) const;
  // Draws a line (2 points) of up to 64 pixels each way or a triangle (3 points) of at most
  // 64 x 64 pixels straight into the image, or nothing where it lies wholly past the clip; false
  // when the shortcut does not apply (the caller draws through Qt).
  bool DrawSmall(const Point* pts, int n, bool shape);
  struct Direct;
  // The pixels to write the small shapes of the present pen (and brush, for a shape) into, or
  // null where they go through Qt.
  const Direct* DirectFor(bool shape);
  QRgb PenRgb();
  QRgb BrushRgb();
  const QFontMetrics& PrepareFont(QPainter& p);

  // What the painter was last set to by Prepare.
  struct PainterState {
    bool valid = false;
    const QPainter* painter = nullptr;
    Use use = Use::Stroke;
    Pen pen;
    Brush brush;
  };
  PainterState state_;
  struct FontState {
    Font font;
    int32_t ppi = 0;
    QFont qfont;
    QFontMetrics metrics;
  };
  std::optional<FontState> font_;
  // the pixel values of the last pen and brush colours of DrawSmall
  std::optional<std::pair<TColor, QRgb>> rgbPen_, rgbBrush_;
  // DirectBits and ClipRect as DrawSmall last asked them, until the painter, the image or the
  // clip changes
  struct Direct {
    bool valid = false;
    uchar* bits = nullptr;
    qsizetype stride = 0;
    Rect area, device;
  };
  Direct direct_;
  const QPainter* fontPainter_ = nullptr;
  bool antialiasText_;
  // The painter belongs to the caller, who may change it between calls: nothing is kept.
  bool sharedPainter_ = false;
  std::optional<Rect> clip_;
};

// The off-screen image of a view (its screen bitmap): owns a QImage of Format_RGB32.
class QtImageCanvas : public QtCanvas {
 public:
  QtImageCanvas(int32_t width = 0, int32_t height = 0, TColor fill = clWhite);
  ~QtImageCanvas() override;

  int32_t Width() const { return image_.width(); }
  int32_t Height() const { return image_.height(); }
  // Resizes; keeps the overlapping part, fills new pixels.
  void SetSize(int32_t width, int32_t height, TColor fill = clWhite);
  void Fill(TColor c);
  // The image with all drawing so far (ends the painter; the next call begins it again).
  const QImage& Image();
  // A canvas over the same pixels (no copy) clipped to the rows [top, bottom) and this canvas's
  // clip, with this canvas's pen, brush, font and pen position, for drawing one band of the
  // picture on another thread while this canvas draws nothing: Qt gives the pixels of a band
  // what it gives them drawing on the whole image (the shapes are clipped, not moved). Null
  // when the pixels cannot be written straight (an empty image, or one shared with a copy).
  std::unique_ptr<QtCanvas> Band(int32_t top, int32_t bottom);
  Bitmap ToBitmap();

  TColor GetPixel(int32_t x, int32_t y) override;
  int32_t PixelsPerInchX() const override { return 96; }
  int32_t PixelsPerInchY() const override { return 96; }

 protected:
  QPainter* ActivePainter() override;
  Rect DeviceRect() const override;
  uchar* DirectBits(qsizetype& stride) override;

 private:
  void End();
  QImage image_;
  std::unique_ptr<QPainter> own_;
  uchar* bits_ = nullptr;  // the image's pixels while the painter is active
};

// One band of rows of an image canvas's pixels (QtImageCanvas::Band): a painter of its own on
// a header over the same pixels, clipped to the band.
class QtImageBand : public QtCanvas {
 public:
  QtImageBand(uchar* bits, int32_t width, int32_t height, qsizetype stride, const Rect& rows);
  ~QtImageBand() override;
  bool Begun() const { return own_.isActive(); }

 protected:
  Rect DeviceRect() const override;
  uchar* DirectBits(qsizetype& stride) override;

 private:
  QImage image_;
  QPainter own_;
  uchar* bits_;
};

// A print job on a QPrinter (paper or PDF). The painter begins on construction.
class QtPrinterCanvas : public QtCanvas {
 public:
  explicit QtPrinterCanvas(QPrinter& printer);
  ~QtPrinterCanvas() override;

  bool Active() const { return own_.isActive(); }
  bool NewPage();
  // Ends the job (the file is complete for PDF). Called by the destructor too.
  void EndDoc();

  int32_t PixelsPerInchX() const override { return dpi_; }
  int32_t PixelsPerInchY() const override { return dpi_; }

 protected:
  Rect DeviceRect() const override;

 private:
  QPrinter& printer_;
  QPainter own_;
  int32_t dpi_;
};

// Prepares a printer for PDF output: file path, page size in millimetres, resolution.
void ConfigurePdfPrinter(QPrinter& printer, const std::string& path, double widthMm, double heightMm,
                         int32_t dpi = 300);

// Where a sheet of a drawing lands on the printer's page (sizes in centimetres).
struct SheetOnPage {
  bool fits = false;
  double pageWidth = 0.0, pageHeight = 0.0;  // the paper the sheet did not fit on
};
// Makes the page of a print job hold a whole sheet of widthCm x heightCm, its top-left corner
// at the sheet's: a PDF page takes the sheet's size and orientation, without margins; a
// printer's paper is turned to the sheet's orientation, and the sheet stands at the corner of
// the printable area, or at the corner of the paper when only the paper holds it (what lies
// under the printer's own margins is then lost). A sheet larger than the paper does not fit:
// the page is left as it was and fits is false, with the paper's size.
SheetOnPage FitPageToSheet(QPrinter& printer, double widthCm, double heightCm);

}  // namespace plat
