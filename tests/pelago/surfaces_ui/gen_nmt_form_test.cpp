#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/ui/gen_nmt_form.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "tests/pelago/surfaces/pomoc_testow.h"

namespace pelago {
namespace {

void Punkty() {
  PrzywrocDomyslnePortyZm();
  ZmienneProg.DaneDomyslne();
  ResetujPortyNMT();
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(0, 100);
  for (int i = 0; i < 60; ++i) {
    TPunktNMT p;
    p.X = u(g);
    p.Y = u(g);
    p.Z = 100 + u(g) / 10;
    TEREN.DodajPunkt(p);
  }
}

TEST(GenNMTForma, Metoda2GenerujNMT) {
  // What the function gives for "Metoda 2" on these points.
  Punkty();
  TUstawieniaFormyNMT u;
  u.Metoda = 1;
  const std::string oczekiwany = GenNMT.GenerujAKTYWNY('T', u);
  const int32_t linii = TEREN.IloscLinii, trojkatow = TEREN.IloscTrojkatow;
  ASSERT_GT(trojkatow, 0);

  Punkty();
  TGenNMT f;
  std::string komunikat;
  f.Komunikat = [&](const std::string& k) { komunikat = k; };
  f.show();
  ASSERT_EQ(f.CB_Aktualny->currentText().toStdString(), "Teren istniejący");
  f.RB_Metoda[0]->click();
  ASSERT_EQ(f.RB_Metoda[0]->text().toStdString(), "Metoda 2");
  f.B_GenerujNMT->click();
  EXPECT_EQ(komunikat, oczekiwany);
  EXPECT_EQ(TEREN.IloscLinii, linii);
  EXPECT_EQ(TEREN.IloscTrojkatow, trojkatow);
  EXPECT_FLOAT_EQ(wlNMT.KatySektorow[0], 0.7853982f);
  EXPECT_FALSE(f.isVisible());

  // The check of the fresh model: the report ends "OK. Model prawidłowy".
  std::vector<std::string> raport;
  PortyNMT().PokazRaport = [&](const std::vector<std::string>& r) { raport = r; };
  f.show();
  f.B_SprawdzNMT->click();
  ASSERT_FALSE(raport.empty());
  EXPECT_EQ(raport.back(), "OK. Model prawidłowy");
  EXPECT_TRUE(f.B_RysPodzialALL->isVisible());

  // "Pokaż podział": each cell with points outlined in red on the drawing area, then shown
  plat::RecordingCanvas plan;
  Ekran().bitmapa = &plan;
  int pokazano = 0;
  OknoGlowne().PokazBitmape = [&] { ++pokazano; };
  ASSERT_TRUE(f.B_RysPodzialALL->isEnabled());
  f.B_RysPodzialALL->click();
  Ekran() = {};
  OknoGlowne() = TOknoGlowne{};
  const size_t komorek = OblNMT.PodzialKomorek().size();
  ASSERT_GT(komorek, 0u);
  size_t czerwone = 0;
  for (const auto& c : plan.CallsOf(plat::CallKind::LineTo)) czerwone += c.pen.color == plat::clRed;
  EXPECT_EQ(czerwone, 4 * komorek);
  EXPECT_EQ(pokazano, 1);
}

// Shots 1 m apart with a second shot 1.5 cm east of one: generation makes triangles of that
// pair under 0.01 m2. "Sprawdz poprawność NMT" with "usuń błędy" ticked lists them and finds
// the model sound, changing nothing; a level off is repaired and said to be, and the next
// check finds the model sound again.
TEST(GenNMTForma, SprawdzenieZUsuwaniemBledowNaPodwojnymPomiarze) {
  PrzywrocDomyslnePortyZm();
  ZmienneProg.DaneDomyslne();
  ResetujPortyNMT();
  for (int j = 0; j < 6; ++j) {
    for (int i = 0; i < 6; ++i) TEREN.DodajPunkt(testy::Pkt(7.5e6 + i, 5.8e6 + j, 200 + 0.1 * i));
  }
  TEREN.DodajPunkt(testy::Pkt(7.5e6 + 2.015, 5.8e6 + 2, 199.5));
  TGenNMT f;
  f.Komunikat = [](const std::string&) {};
  f.show();
  f.B_GenerujNMT->click();
  size_t male = 0;
  for (int32_t t = 0; t < TEREN.IloscTrojkatow; ++t) {
    const TRogiNMT k = TEREN.Rogi(t);
    male += std::fabs((k.X2 - k.X1) * (k.Y3 - k.Y1) - (k.X3 - k.X1) * (k.Y2 - k.Y1)) / 2 < 0.01;
  }
  ASSERT_GT(male, 0u);
  const TZbiorNMT model = TEREN;
  std::vector<std::string> raport;
  PortyNMT().PokazRaport = [&](const std::vector<std::string>& r) { raport = r; };
  f.show();
  f.CB_UsunBledy->click();
  ASSERT_TRUE(f.CB_UsunBledy->isChecked());
  f.B_SprawdzNMT->click();
  ASSERT_EQ(raport.size(), 7 + male);
  for (size_t i = 3; i < 3 + male; ++i) {
    EXPECT_EQ(raport[i].rfind("Pole trój mniejsze niż 0.01m2 nr troj ", 0), 0u) << raport[i];
  }
  EXPECT_EQ(raport.back(), "OK. Model prawidłowy");
  EXPECT_TRUE(testy::TenSamModel(TEREN, model));
  // a triangle's level off by 2 cm
  TRogiNMT r = TEREN.Rogi(0);
  r.Z1 += 0.02;
  TEREN.UstawRogi(TEREN.Trojkaty[0], r);
  f.B_SprawdzNMT->click();
  EXPECT_EQ(raport.back(), "Błędy zostały usunięte.");
  EXPECT_TRUE(testy::TenSamModel(TEREN, model));
  f.B_SprawdzNMT->click();
  EXPECT_EQ(raport.size(), 7 + male);
  EXPECT_EQ(raport.back(), "OK. Model prawidłowy");
}

TEST(GenNMTForma, OdlegloscZSuwaka) {
  Punkty();
  TGenNMT f;
  f.show();
  EXPECT_EQ(f.OdlegloscPrzeszukiwania->text().toStdString(), "80");
  f.ScrollBar1->setValue(120);
  EXPECT_EQ(wlNMT.Odleglosc, 120.0f);
  f.PC_Metoda->setCurrentIndex(1);
  f.CB_L[0]->setEditText("0,005");
  f.CB_WSzukaj[1]->setChecked(false);
  GenNMT.CzytajUstawienia(f.Ustawienia());
  EXPECT_EQ(wlNMT.L[0], 0.01f);
  EXPECT_EQ(wlNMT.Przejscia[1], 0);
  EXPECT_EQ(wlNMT.Odleglosc, 120.0f);
}

// The model's lengths and search distance hold three decimals (the file's), the boxes show two:
// a box left as shown gives its setting on exactly, a typed one what was typed.
TEST(GenNMTForma, SettingsLeftAsShownKeepTheirDigits) {
  Punkty();
  wlNMT.L = {0.125f, 0.375f, 1.625f, 2.875f};
  wlNMT.Odleglosc = 80.125f;
  TGenNMT f;
  f.show();
  ASSERT_EQ(f.CB_L[0]->currentText().toStdString(), "0,13");
  ASSERT_EQ(f.OdlegloscPrzeszukiwania->text().toStdString(), "80,13");
  f.PC_Metoda->setCurrentIndex(1);  // the lengths are those of the boxes
  f.CB_L[2]->setEditText("1,5");
  GenNMT.CzytajUstawienia(f.Ustawienia());
  const float oczekiwane[4] = {0.125f, 0.375f, 1.5f, 2.875f};
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(wlNMT.L[k], oczekiwane[k]) << k;
  EXPECT_EQ(wlNMT.Odleglosc, 80.125f);
}

}  // namespace
}  // namespace pelago
