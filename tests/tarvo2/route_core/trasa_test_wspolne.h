// Shared helpers of the route tests: a fresh project and route builders.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace trasa_test {

using namespace tarvo2;

// One entered vertex: easting, northing, radius, clothoid parameters. The exit cross-falls copy
// the entry ones, so that a curve's ramp ends within the test routes.
inline TZalomDane Zalom(double e, double n, float R = 0.0f, float A1 = 0.0f, float A2 = 0.0f,
                        std::string opis = "") {
  TZalomDane z;
  z.Opis = std::move(opis);
  z.WspY = e;
  z.WspX = n;
  z.R = R;
  z.A1 = A1;
  z.A2 = A2;
  z.KopiujNajazd = 1;
  return z;
}

class TrasaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    PolaczeniaTrasy = TPolaczeniaTrasy{};
    separator_ = txt::DecimalSeparator();
    txt::SetDecimalSeparator('.');
  }
  void TearDown() override {
    txt::SetDecimalSeparator(separator_);
    PolaczeniaTrasy = TPolaczeniaTrasy{};
  }
  static void Oblicz(const std::vector<TZalomDane>& z, float pikPocz = 0.0f) {
    ZalomyDane = z;
    DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(z.size());
    DaneUstawieniaTrasy.PikPoczatkowy = pikPocz;
    OblTrasa.ObliczTrase();
  }
  static std::vector<std::string> Komunikaty() {
    std::vector<std::string> k;
    for (const auto& m : KomunikatyTrasy) k.push_back(m.Tekst);
    return k;
  }

 private:
  char separator_ = ',';
};

// The notice every successful computation gives while no cross-sections are computed.
inline const std::string kBrakPrzekrojow =
    "Nieprawidłowe lub nieobliczone dane o przekrojach, nie można obliczyć i rysować granicy "
    "robót!";

}  // namespace trasa_test
