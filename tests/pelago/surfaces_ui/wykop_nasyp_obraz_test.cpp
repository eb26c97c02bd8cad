// The cut-and-fill layer on the plan's image: the hatched areas and outlines as the program
// draws them (the small pieces written straight into the image) are, pixel for pixel, what
// drawing every piece through Qt gives.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "common/platform/qt/qt_canvas.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/wykop_nasyp.h"
#include "../surfaces/troj2z_pomoc.h"

namespace pelago {
namespace {

class WykopNasypObrazTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    wlP.Kolor1 = plat::RGB(0, 200, 0);
    wlP.Kolor2 = plat::RGB(200, 0, 0);
    wlP.Przelaczniki[3] = 1;
    wlP.Przelaczniki[4] = 1;
    PolSzerokosci = kSzer / 2.0;
    PolWysokosci = kWys / 2.0;
    // the legend's box as the main window draws it, which leaves the canvas's pen solid: the
    // second colour's pieces are outlined
    OknoGlowne().PiszLegende = [](const std::string&, plat::BrushStyle s, plat::TColor k) {
      plat::Canvas& c = *Ekran().bitmapa;
      c.pen.color = plat::clBlack;
      c.pen.style = plat::PenStyle::Solid;
      c.brush.style = s;
      c.brush.color = k;
      c.Rectangle(10, 10, 40, 34);
      c.brush.style = plat::BrushStyle::Clear;
    };
  }
  void TearDown() override {
    OknoGlowne().PiszLegende = nullptr;
    Ekran() = {};
    plat::QtCanvas::SetSmallShapeShortcut(true);
  }
  // The layer drawn on a fresh image, through Qt piece by piece or as the program draws it.
  QImage Obraz(bool wprost) {
    plat::QtImageCanvas c(kSzer, kWys, plat::clWhite);
    Ekran() = {&c, nullptr, kSzer, kWys, nullptr, nullptr, {}};
    plat::QtCanvas::SetSmallShapeShortcut(wprost);
    RysujWarstweObliczen();
    plat::QtCanvas::SetSmallShapeShortcut(true);
    Ekran() = {};
    return c.Image().copy();
  }
  // The view (centre, metres per 1000 pixels) both ways: no pixel differs, and the hatches of
  // both colours are there.
  void Porownaj(double cx, double cy, double skala) {
    SrodekWidokuX = cx;
    SrodekWidokuY = cy;
    SkalaWidoku = skala;
    const QImage a = Obraz(false), b = Obraz(true);
    int rozne = 0, nasyp = 0, wykop = 0;
    std::string gdzie;
    for (int y = 0; y < kWys; ++y)
      for (int x = 0; x < kSzer; ++x) {
        const QRgb p = a.pixel(x, y);
        nasyp += p == qRgb(0, 200, 0);
        wykop += p == qRgb(200, 0, 0);
        if (p != b.pixel(x, y) && ++rozne <= 5) gdzie += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    EXPECT_EQ(rozne, 0) << "view " << cx << " " << cy << " " << skala << ":" << gdzie;
    EXPECT_GT(nasyp, 0);
    EXPECT_GT(wykop, 0);
  }
  static constexpr int kSzer = 640, kWys = 400;
};

double Fala(double x, double y) { return 100.0 + 0.8 * std::sin(x / 7.0) + 0.5 * std::cos(y / 5.0); }

// Ground a level plane over 120 x 80 cells of 1 m, the design an undulating one over cells
// shifted by a third of a metre, cut along the other diagonal: cut and fill alternate, and most
// calculation triangles are pieces cut by the zero line.
TEST_F(WykopNasypObrazTest, HatchesAndOutlinesAsQtDrawsEveryPiece) {
  for (int j = 0; j < 80; ++j)
    for (int i = 0; i < 120; ++i) {
      const double x = i, y = j, s = 1.0 / 3;
      DodajTrojkat(TEREN, {x, y}, {x + 1, y}, {x + 1, y + 1}, Plaski);
      DodajTrojkat(TEREN, {x, y}, {x + 1, y + 1}, {x, y + 1}, Plaski);
      DodajTrojkat(WspP, {x + s, y + s}, {x + 1 + s, y + s}, {x + s, y + 1 + s}, Fala);
      DodajTrojkat(WspP, {x + 1 + s, y + s}, {x + 1 + s, y + 1 + s}, {x + s, y + 1 + s}, Fala);
    }
  std::string k;
  ObliczTroj2Z(k);
  ASSERT_GT(Troj2Z.Ilosc, 30000);
  // the whole model at a fraction of a pixel a triangle and at a few pixels, then zoomed in
  // with pieces cut by the image's edges, and a view reaching past the model's corner
  Porownaj(60.0, 40.0, 1200.0);
  Porownaj(60.0, 40.0, 190.0);
  Porownaj(33.3, 21.7, 31.0);
  Porownaj(2.0, 77.5, 9.0);
  Porownaj(119.0, 1.0, 60.0);
}

}  // namespace
}  // namespace pelago
