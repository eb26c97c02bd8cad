// A terrain model that Pelago writes, read back by Tarvo2's terrain-model reader: the existing
// ground, its thinning options and the route, at the same world positions.
#include <gtest/gtest.h>

#include "common/text/cp1250.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/nmt_plik.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::pliki {
namespace {

// Pelago's globals are filled once and both Tarvo2 readers take the same bytes, first the route,
// then the terrain. The results are compared index by index, so a change in the order of points,
// lines or triangles fails here too.
TEST(ModelDoTarvo2, TerenIOpcjeITrasaZPlikuPelago) {
  testy::CzystyModel();
  testy::PelnyModel(5000.0, 6000.0);
  wlNMT.Eliminacja = 1;
  // PelnyModel leaves these two thresholds unset; they come back as hdop and lmax at the end of
  // the test.
  wlNMT.EliminacjaH = 0.035f;
  wlNMT.EliminacjaL = 2.5f;
  // The writer's text is UTF-8 and the readers are given CP1250, so a point name such as Łódź
  // shrinks from seven bytes to four.
  const std::string bajty = txt::Utf8ToCp1250(testy::TekstModelu());

  tarvo2::ZmienneProg.NowyProjekt();
  const auto trasa = tarvo2::nmtplik::WczytajTraseZTekstu(bajty, "pelago.mtp", false);
  ASSERT_TRUE(trasa.Ok) << trasa.Blad;
  // A wrong count ends the test before the loop could index past the shorter table.
  ASSERT_EQ(tarvo2::ZalomyDane.size(), ZalomyDane.size());
  for (size_t i = 0; i < tarvo2::ZalomyDane.size(); ++i) {
    // Vertices trade axis names: W2 at X = 5300, Y = 6050 must come back as WspY = 5300 and WspX =
    // 6050.
    EXPECT_DOUBLE_EQ(tarvo2::ZalomyDane[i].WspY, ZalomyDane[i].X);
    EXPECT_DOUBLE_EQ(tarvo2::ZalomyDane[i].WspX, ZalomyDane[i].Y);
  }
  EXPECT_TRUE(tarvo2::DaneUstawieniaTrasy.TrasaPoprawna);

  const auto teren = tarvo2::nmtplik::WczytajTerenZTekstu(bajty, "pelago.mtp", false);
  ASSERT_TRUE(teren.Ok) << teren.Blad;
  ASSERT_EQ(tarvo2::PunktyNMT.size(), static_cast<size_t>(TEREN.IloscPunktow));
  ASSERT_EQ(tarvo2::LinieNMT.size(), static_cast<size_t>(TEREN.IloscLinii));
  ASSERT_EQ(tarvo2::TrojkatyNMT.size(), static_cast<size_t>(TEREN.IloscTrojkatow));
  const double px = tarvo2::DaneUstawieniaTrasy.PrzesuniecieX;
  const double py = tarvo2::DaneUstawieniaTrasy.PrzesuniecieY;
  const double ox = DaneUstawieniaTrasy.PrzesX1, oy = DaneUstawieniaTrasy.PrzesY1;
  for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) {
    const auto& a = TEREN.Punkty[static_cast<size_t>(i)];
    const auto& b = tarvo2::PunktyNMT[static_cast<size_t>(i)];
    // Ground points are held relative to each program's own offset, so the sums are compared, not
    // the raw coordinates. X stays X here, unlike in the vertices.
    EXPECT_NEAR(b.X + px, a.X + ox, 1e-3);
    EXPECT_NEAR(b.Y + py, a.Y + oy, 1e-3);
    EXPECT_NEAR(b.Z, a.Z, 1e-3);
    EXPECT_EQ(b.wLinii, a.Znacznik != 0);
  }
  EXPECT_TRUE(tarvo2::KonceLiniiNMT.empty());  // the lines' ends are their points'
  for (int32_t i = 0; i < TEREN.IloscLinii; ++i) {
    EXPECT_EQ(tarvo2::LinieNMT[static_cast<size_t>(i)].Pkt1, TEREN.Linie[static_cast<size_t>(i)].PunktA);
    // Trojkat flags the first of a triangle's three edges, so both values of the flag occur.
    EXPECT_EQ(tarvo2::LinieNMT[static_cast<size_t>(i)].Uzytkownika,
              TEREN.Linie[static_cast<size_t>(i)].Uzytkownika != 0);
    const tarvo2::TKonceLinii k = tarvo2::KonceLinii(tarvo2::LinieNMT[static_cast<size_t>(i)]);
    const TKonceNMT l = TEREN.Konce(i);
    EXPECT_NEAR(k.X1 + px, l.XA + ox, 1e-3);
    EXPECT_NEAR(k.Y2 + py, l.YB + oy, 1e-3);
    EXPECT_NEAR(k.Z2, l.ZB, 1e-3);
  }
  const auto& t = tarvo2::TrojkatyNMT[0];
  EXPECT_EQ(t.Pkt2, TEREN.Trojkaty[0].Punkt2);
  // Trojkat stores type "H" with thickness 0.25, which reads back as one text with a decimal
  // comma.
  EXPECT_EQ(t.Naw, "0,25H");
  EXPECT_EQ(t.Kolor, 0x00FF00u);
  // Corners count from zero: index 1 is the second point given to Trojkat, at level 101.5.
  EXPECT_NEAR(tarvo2::WierzcholekNMT(t, 1).Z, 101.5, 1e-9);
  EXPECT_TRUE(tarvo2::WlasnosciNMT.Eliminacja);
  EXPECT_FLOAT_EQ(tarvo2::WlasnosciNMT.hdop, 0.035f);
  EXPECT_FLOAT_EQ(tarvo2::WlasnosciNMT.lmax, 2.5f);
  EXPECT_DOUBLE_EQ(tarvo2::WlasnosciNMT.X0, px);
}

}  // namespace
}  // namespace pelago::pliki
