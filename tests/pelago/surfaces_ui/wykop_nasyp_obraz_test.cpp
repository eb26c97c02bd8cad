// The cut-and-fill layer on the plan's image: the hatched areas and outlines as the program
// draws them (the small pieces written straight into the image, a large list in bands of rows
// on worker threads) are, pixel for pixel, what drawing every piece through Qt in list order
// gives.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <vector>
#include <string>

#include "common/platform/qt/qt_canvas.h"
#include "common/runtime/watki.h"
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
  // The layer drawn on a fresh image as the program draws it, with the small shapes written
  // straight or not, on the whole image or split into `pasy` bands of rows drawn on worker
  // threads (as the main window splits its bitmap).
  QImage Obraz(bool wprost, int32_t pasy = 0) {
    plat::QtImageCanvas c(kSzer, kWys, plat::clWhite);
    Ekran() = {&c, nullptr, kSzer, kWys, nullptr, nullptr, {}, {}};
    if (pasy > 0)
      Ekran().wPasach = [&c, pasy](const std::function<void(const std::vector<int32_t>&)>& podzial,
                                   const std::function<void(int32_t, plat::Canvas&)>& pas) {
        std::vector<int32_t> wiersze;
        for (int32_t k = 0; k <= pasy; ++k) wiersze.push_back(kWys * k / pasy);
        std::vector<std::unique_ptr<plat::QtCanvas>> kanwy;
        for (int32_t k = 0; k < pasy; ++k) kanwy.push_back(c.Band(wiersze[static_cast<size_t>(k)], wiersze[static_cast<size_t>(k) + 1]));
        podzial(wiersze);
        rt::WKawalkach(pasy, pasy, [&](int32_t k, int64_t, int64_t) { pas(k, *kanwy[static_cast<size_t>(k)]); });
        return true;
      };
    plat::QtCanvas::SetSmallShapeShortcut(wprost);
    RysujWarstweObliczen();
    plat::QtCanvas::SetSmallShapeShortcut(true);
    Ekran() = {};
    return c.Image().copy();
  }
  // The reference, worked out here: every hatched piece of the list drawn through Qt in list
  // order (fill, its legend, cut, its legend), then the outlines.
  QImage Wzor() {
    plat::QtImageCanvas c(kSzer, kWys, plat::clWhite);
    Ekran() = {&c, nullptr, kSzer, kWys, nullptr, nullptr, {}, {}};
    plat::QtCanvas::SetSmallShapeShortcut(false);
    c.pen.style = plat::PenStyle::Clear;
    for (const bool nasyp : {true, false}) {
      const plat::TColor kolor = nasyp ? wlP.Kolor1 : wlP.Kolor2;
      c.pen.color = kolor;
      c.brush.color = kolor;
      c.brush.style = plat::BrushStyle::DiagCross;
      for (const TTroj2Z& t : Troj2Z) {
        if (t.TypT.Litera == 'N') continue;
        const int ja = nasyp ? t.IloscNasyp : t.IloscWykop, inny = nasyp ? t.IloscWykop : t.IloscNasyp;
        auto p = [](const TPunktXYZ& q) { return EkranXY(q.X, q.Y); };
        auto v = [&t](int i) { return EkranXY(t.P[static_cast<size_t>(i)].X, t.P[static_cast<size_t>(i)].Y); };
        const plat::Point z12 = p(PunktZerowyTroj2Z(t, 2)), z13 = p(PunktZerowyTroj2Z(t, 3));
        if (ja >= 1 && inny == 0) {
          c.Polygon(std::vector<plat::Point>{v(0), v(1), v(2)});
        } else if (ja == 1 && inny == 2) {
          c.Polygon(std::vector<plat::Point>{v(0), z12, z13});
        } else if (ja == 2 && inny == 1) {
          c.Polygon(std::vector<plat::Point>{v(1), z12, z13, v(2)});
        } else if (ja == 1 && inny == 1) {
          c.Polygon(std::vector<plat::Point>{v(nasyp ? 0 : 1), z12, v(2)});
        }
      }
      OknoGlowne().PiszLegende("", plat::BrushStyle::DiagCross, kolor);
    }
    c.pen.style = plat::PenStyle::Solid;
    RysujTroj2ZLinie();
    plat::QtCanvas::SetSmallShapeShortcut(true);
    Ekran() = {};
    return c.Image().copy();
  }
  // The view (centre, metres per 1000 pixels) every way: no pixel differs from the reference,
  // and the hatches of both colours are there.
  void Porownaj(double cx, double cy, double skala) {
    SrodekWidokuX = cx;
    SrodekWidokuY = cy;
    SkalaWidoku = skala;
    const QImage a = Wzor();
    struct Sposob {
      const char* opis;
      bool wprost;
      int32_t pasy;
    };
    for (const Sposob& s : {Sposob{"through Qt", false, 0}, Sposob{"straight", true, 0}, Sposob{"3 bands", true, 3},
                            Sposob{"7 bands", true, 7}, Sposob{"7 bands through Qt", false, 7}}) {
      const QImage b = Obraz(s.wprost, s.pasy);
      int rozne = 0, nasyp = 0, wykop = 0;
      std::string gdzie;
      for (int y = 0; y < kWys; ++y)
        for (int x = 0; x < kSzer; ++x) {
          const QRgb p = a.pixel(x, y);
          nasyp += p == qRgb(0, 200, 0);
          wykop += p == qRgb(200, 0, 0);
          if (p != b.pixel(x, y) && ++rozne <= 5) gdzie += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
      EXPECT_EQ(rozne, 0) << s.opis << ", view " << cx << " " << cy << " " << skala << ":" << gdzie;
      EXPECT_GT(nasyp, 0);
      EXPECT_GT(wykop, 0);
    }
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
