// The model generation leaves, on surveys of the shape users bring (a quarry of benches cut by a
// spiral ramp with double shots 1 - 2 cm apart and long exact north-south and east-west runs),
// at survey coordinates: one consistent model, each triangle's sides stored lines carrying the
// marker of its side, no line twice.
#include <gtest/gtest.h>

#include "gwarancje_modelu.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pomoc_testow.h"
#include "zestawy_pomiarowe.h"

namespace pelago {
namespace {

// The quarry (double shots at every second shot, so that a few thousand points meet every case
// a survey of hundreds of thousands meets) at the search distance of the defaults.
TEST(ModelPoGenerowaniu, KamieniolomJednymSpojnymModelem) {
  testy::CzystyModel();
  testy::UstawPunkty(TEREN, testy::Kamieniolom(4, 80.0, 60.0, 2, 3));
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 7000);
  testy::SprawdzLinieTrojkatow(TEREN);
}

}  // namespace
}  // namespace pelago
