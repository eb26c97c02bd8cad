// Many hatched polygons on an image, with a clear pen or outlined in the pen's colour: the ones
// written straight must give exactly the pixels Qt gives each of them drawn one by one.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/platform/qt/qt_canvas.h"

namespace plat {
namespace {

struct Wielokaty {
  std::vector<Point> punkty;
  std::vector<uint8_t> rozmiary;
  void Dodaj(std::initializer_list<Point> p) {
    punkty.insert(punkty.end(), p.begin(), p.end());
    rozmiary.push_back(static_cast<uint8_t>(p.size()));
  }
};

// The image drawn through Qt polygon by polygon, or as the canvas draws the batch; the clip
// (when not empty), the brush and the pen as given.
QImage Obraz(const Wielokaty& w, int szer, int wys, BrushStyle styl, PenStyle pioro, bool wprost, const Rect& clip) {
  QtCanvas::SetSmallShapeShortcut(wprost);
  QtImageCanvas c(szer, wys, clWhite);
  if (!clip.IsEmpty()) c.SetClipRect(clip);
  c.pen.style = pioro;
  c.pen.color = RGB(200, 0, 0);
  c.brush.color = RGB(0, 160, 0);
  c.brush.style = styl;
  c.Polygons(w.punkty, w.rozmiary);
  QtCanvas::SetSmallShapeShortcut(true);
  return c.Image().copy();
}

// The pixels that differ (their first few listed) and the number the polygons painted.
void Porownaj(const Wielokaty& w, int szer, int wys, BrushStyle styl, PenStyle pioro = PenStyle::Clear,
              const Rect& clip = {}) {
  const QImage a = Obraz(w, szer, wys, styl, pioro, false, clip), b = Obraz(w, szer, wys, styl, pioro, true, clip);
  int rozne = 0, zamalowane = 0;
  std::string gdzie;
  for (int y = 0; y < wys; ++y)
    for (int x = 0; x < szer; ++x) {
      zamalowane += a.pixel(x, y) != qRgb(255, 255, 255);
      if (a.pixel(x, y) != b.pixel(x, y) && ++rozne <= 5) gdzie += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  EXPECT_EQ(rozne, 0) << "brush " << static_cast<int>(styl) << " pen " << static_cast<int>(pioro) << ":" << gdzie;
  EXPECT_GT(zamalowane, 0);
}

constexpr BrushStyle kStyle[] = {BrushStyle::DiagCross, BrushStyle::Solid,     BrushStyle::Horizontal,
                                 BrushStyle::Vertical,  BrushStyle::FDiagonal, BrushStyle::BDiagonal,
                                 BrushStyle::Cross};

// Every triangle with corners in a 4 x 4 pixel box and every quadrilateral in a 3 x 3 box
// (repeated corners, collinear, crossed and concave ones included), each in a cell of its own at
// a place that moves through the pattern's tile.
TEST(QtCanvasPolygons, EveryTinyTriangleAndQuadrilateralAsQtFillsIt) {
  Wielokaty w;
  int k = 0;
  auto komorka = [&k](int bok) {
    const Point o{(k % 64) * bok + (k / 64) % 7, (k / 64) * bok + k % 5};
    ++k;
    return o;
  };
  for (int a = 0; a < 16; ++a)
    for (int b = 0; b < 16; ++b)
      for (int c = 0; c < 16; ++c) {
        const Point o = komorka(10);
        w.Dodaj({{o.x + a % 4, o.y + a / 4}, {o.x + b % 4, o.y + b / 4}, {o.x + c % 4, o.y + c / 4}});
      }
  for (BrushStyle s : kStyle) Porownaj(w, 660, 660, s);
  for (BrushStyle s : {BrushStyle::DiagCross, BrushStyle::Horizontal}) Porownaj(w, 660, 660, s, PenStyle::Solid);
  Wielokaty q;
  k = 0;
  for (int a = 0; a < 81; ++a) {
    const int c1 = a % 9, c2 = a / 9;
    for (int b = 0; b < 81; ++b) {
      const int c3 = b % 9, c4 = b / 9;
      const Point o = komorka(8);
      q.Dodaj({{o.x + c1 % 3, o.y + c1 / 3}, {o.x + c2 % 3, o.y + c2 / 3}, {o.x + c3 % 3, o.y + c3 / 3},
               {o.x + c4 % 3, o.y + c4 / 3}});
    }
  }
  Porownaj(q, 530, 850, BrushStyle::DiagCross);
  Porownaj(q, 530, 850, BrushStyle::Solid);
  Porownaj(q, 530, 850, BrushStyle::DiagCross, PenStyle::Solid);
}

// Triangles of up to 90 pixels and the pieces a straight line cuts from them (a triangle and a
// quadrilateral, corners rounded to pixels), as the hatched cut and fill areas are drawn; some
// cross the image's edge or the clip, some lie wholly outside either.
TEST(QtCanvasPolygons, LargerPiecesAndClippedOnesAsQtFillsThem) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(-40.0, 440.0), r(0.0, 1.0);
  std::uniform_int_distribution<int> rozmiar(1, 90);
  Wielokaty w;
  for (int i = 0; i < 3000; ++i) {
    const double x = u(g), y = u(g), d = rozmiar(g);
    const double ax = x, ay = y, bx = x + d * r(g), by = y + d * (r(g) - 0.5), cx = x + d * (r(g) - 0.5), cy = y + d * r(g);
    auto pkt = [](double px, double py) { return Point{static_cast<int32_t>(std::lround(px)), static_cast<int32_t>(std::lround(py))}; };
    const double s = r(g), t = r(g);
    // the line through a point of the edge a-b and one of the edge a-c
    const double px = ax + s * (bx - ax), py = ay + s * (by - ay), qx = ax + t * (cx - ax), qy = ay + t * (cy - ay);
    switch (i % 3) {
      case 0: w.Dodaj({pkt(ax, ay), pkt(bx, by), pkt(cx, cy)}); break;
      case 1: w.Dodaj({pkt(ax, ay), pkt(px, py), pkt(qx, qy)}); break;
      default: w.Dodaj({pkt(bx, by), pkt(px, py), pkt(qx, qy), pkt(cx, cy)}); break;
    }
  }
  for (BrushStyle s : {BrushStyle::DiagCross, BrushStyle::Cross, BrushStyle::Solid}) {
    for (PenStyle p : {PenStyle::Clear, PenStyle::Solid}) {
      Porownaj(w, 400, 400, s, p);
      Porownaj(w, 400, 400, s, p, Rect{37, 51, 301, 263});
    }
  }
}

// Small outlined pieces (triangles and quadrilaterals) at every place from ten pixels outside
// to four inside each edge of the clip and of the image: those that reach in keep exactly Qt's
// pixels there, those that do not draw nothing.
TEST(QtCanvasPolygons, OutlinedPiecesAtTheEdgesOfTheClipAndImage) {
  Wielokaty w;
  auto kawalki = [&w](int x, int y) {
    w.Dodaj({{x, y}, {x + 2, y + 1}, {x + 1, y + 2}});
    w.Dodaj({{x, y}, {x + 5, y}, {x + 6, y + 4}, {x + 1, y + 3}});
  };
  const Rect clip{40, 30, 200, 150};
  for (int d = -10; d <= 4; ++d)
    for (int t = 50; t < 130; t += 13) {
      kawalki(clip.left + d, t);
      kawalki(clip.right - 1 - d, t);
      kawalki(t + 20, clip.top + d);
      kawalki(t + 20, clip.bottom - 1 - d);
      kawalki(d, t + 90);
      kawalki(t + 90, d);
    }
  for (BrushStyle s : {BrushStyle::DiagCross, BrushStyle::Solid}) {
    Porownaj(w, 260, 260, s, PenStyle::Solid, clip);
    Porownaj(w, 260, 260, s, PenStyle::Solid);
  }
}

}  // namespace
}  // namespace plat
