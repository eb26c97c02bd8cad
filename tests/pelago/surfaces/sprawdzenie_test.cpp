#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/teren.h"
#include "pomoc_testow.h"

namespace pelago {
namespace {

using testy::CzystyModel;

std::vector<std::string> Sprawdz(bool napraw) {
  std::string k;
  auto r = GenNMT.SprawdzenieNMT('T', napraw, k);
  EXPECT_EQ(k, "Sprawdzenie TEREN");
  return r;
}

bool Zawiera(const std::vector<std::string>& r, const std::string& s) {
  for (const auto& l : r) {
    if (l == s) return true;
  }
  return false;
}

void Siatka3() {
  CzystyModel();
  testy::UstawPunkty(TEREN, testy::Siatka(3, 10.0));
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
}

TEST(Sprawdzenie, PustyIWygenerowanyModel) {
  CzystyModel();
  std::vector<std::string> r = Sprawdz(false);
  EXPECT_EQ(r, (std::vector<std::string>{"________________ Sprawdzenie TEREN", "Wsp. ... ilosc = 0",
                                          "Linie ... ilosc = 0", "Trojkaty ... ilosc = 0",
                                          "_________________ Koniec", "", "OK. Model prawidłowy"}));
  Siatka3();
  r = Sprawdz(false);
  EXPECT_EQ(r.size(), 7u);
  EXPECT_EQ(r[1], "Wsp. ... ilosc = 9");
  EXPECT_EQ(r.back(), "OK. Model prawidłowy");
}

TEST(Sprawdzenie, ObaZnacznikiBezTrojkata) {
  CzystyModel();
  testy::UstawPunkty(TEREN, testy::Siatka(2, 10.0));
  testy::DodajLinieUzytkownika(TEREN, 0, 1);
  TEREN.Linie[0].StronaDodatnia = TEREN.Linie[0].StronaUjemna = 1;
  auto r = Sprawdz(false);
  EXPECT_TRUE(Zawiera(r, "Włączone znaczniki OBA   linia nr 1"));
  EXPECT_EQ(r.back(), "Błędy zostaną usunięte w przypadku włączonej opcji \"Usuń błędy\"");
  r = Sprawdz(true);
  EXPECT_EQ(r.back(), "Błędy zostały usunięte.");
  EXPECT_EQ(NMT.Linie[0].StronaDodatnia, 0);
  EXPECT_EQ(NMT.Linie[0].StronaUjemna, 0);
  // One marker without a triangle gives both one-sided messages.
  TEREN.Linie[0].StronaDodatnia = 1;
  TEREN.Linie[0].StronaUjemna = 0;
  r = Sprawdz(false);
  EXPECT_TRUE(Zawiera(r, "Włączony znacznik LEWY  linia nr 1"));
  EXPECT_TRUE(Zawiera(r, "Włączony znacznik PRAWY  linia nr 1"));
}

// A triangle under 0.01 m2 is listed with its area and stays; it is no fault of the model, so
// the verdict is that of the other findings: the repair message never answers for it, and a
// real fault beside it still gets its verdict, after whose repair the model checks clean.
TEST(Sprawdzenie, MalyTrojkatZostajeINieRozstrzygaWerdyktu) {
  const std::string maly = "Pole trój mniejsze niż 0.01m2 nr troj 0      pole = 0,005";
  const std::string ok = "OK. Model prawidłowy", usunieto = "Błędy zostały usunięte.",
                    zostana = "Błędy zostaną usunięte w przypadku włączonej opcji \"Usuń błędy\"";
  struct Przypadek {
    const char* nazwa;
    void (*blad)();  // the fault put into TEREN, or none
    const char* wpis;
  };
  const Przypadek przypadki[] = {
      {"only the small triangle", nullptr, nullptr},
      {"a marker off",
       [] {
         TLiniaNMT& l = TEREN.Linie[static_cast<size_t>(TEREN.Trojkaty[0].Linia1)];
         l.StronaDodatnia = l.StronaUjemna = 0;
       },
       "błąd linia znacznik "},
      {"a level off",
       [] {
         TRogiNMT r = TEREN.Rogi(0);
         r.Z2 -= 0.02;
         TEREN.UstawRogi(TEREN.Trojkaty[0], r);
       },
       "błąd troj RZEDNA! Z2 nr 0"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    for (bool napraw : {false, true}) {
      CzystyModel();
      wlpro.MinPoleTrojkata = 0.001;
      // 1 m by 1 cm in plan at survey coordinates
      ASSERT_EQ(OblNMT.DodajTrojkatNMT({7.5e6, 5.8e6, 1}, {7.5e6 + 1, 5.8e6, 1}, {7.5e6, 5.8e6 + 0.01, 1}, 0, ""), 1);
      GenNMT.NMT_Do_ISTN();
      if (c.blad) c.blad();
      auto r = Sprawdz(napraw);
      EXPECT_TRUE(Zawiera(r, maly)) << r[3];
      bool wpis = false;
      for (const auto& l : r) wpis |= c.wpis && l.rfind(c.wpis, 0) == 0;
      EXPECT_EQ(wpis, c.wpis != nullptr);
      EXPECT_EQ(r.back(), !c.blad ? ok : napraw ? usunieto : zostana);
      EXPECT_EQ(NMT.IloscTrojkatow, 1);
      // the repair copied back: the small triangle is listed again, and nothing else
      GenNMT.NMT_Do_ISTN();
      r = Sprawdz(false);
      EXPECT_TRUE(Zawiera(r, maly));
      if (napraw || !c.blad) {
        EXPECT_EQ(r.size(), 8u);
        EXPECT_EQ(r.back(), ok);
      } else {
        EXPECT_EQ(r.back(), zostana);
      }
    }
  }
}

TEST(Sprawdzenie, PrzesunietyPunktUsuwaLinie) {
  Siatka3();
  // Point 4 (the middle) moved by 0.05 m without its lines (their ends kept where they were,
  // as a model file may give them).
  std::vector<TKonceNMT> konce;
  for (const auto& l : std::as_const(TEREN).Linie) konce.push_back(TEREN.Konce(l));
  TEREN.Punkty[4].X += 0.05;
  int linii = 0;
  for (size_t i = 0; i < konce.size(); ++i) {
    TLiniaNMT& l = TEREN.Linie[i];
    TEREN.UstawKonce(l, konce[i]);
    linii += (l.PunktA == 4 || l.PunktB == 4);
    EXPECT_EQ(l.Wlasne >= 0, l.PunktA == 4 || l.PunktB == 4);
  }
  ASSERT_GT(linii, 0);
  auto r = Sprawdz(false);
  int bledy = 0;
  for (const auto& l : r) bledy += l.rfind("błąd linia WSPÓŁRZĘDNE!  nr ", 0) == 0;
  EXPECT_EQ(bledy, linii);
  const int32_t przed = NMT.IloscLinii;
  Sprawdz(true);
  EXPECT_EQ(NMT.IloscLinii, przed - linii);
  for (const auto& l : NMT.Linie) EXPECT_TRUE(l.PunktA != 4 && l.PunktB != 4);
  // The triangles at the point went with them; what is left checks clean after the copy back.
  GenNMT.NMT_Do_ISTN();
  EXPECT_EQ(Sprawdz(false).back(), "OK. Model prawidłowy");
}

// A ground point given a new level takes its lines and triangles with it: the model stays
// whole (the model check finds no line or triangle off its points) and the surface passes
// through the new level.
TEST(Sprawdzenie, NowaRzednaPunktuPrzenosiLinieITrojkaty) {
  Siatka3();
  const TPunktNMT p = TEREN.Punkty[4];
  TWynikWpisu w;
  dTEREN.ZmianaZ(w, p.X, p.Y, p.Z + 1.5);
  ASSERT_EQ(w.Ok, 1);
  ASSERT_DOUBLE_EQ(TEREN.Punkty[4].Z, p.Z + 1.5);
  int naPunkcie = 0;
  for (int32_t i = 0; i < TEREN.IloscLinii; ++i) {
    const TLiniaNMT& l = std::as_const(TEREN).Linie[static_cast<size_t>(i)];
    if (l.PunktA == 4) {
      EXPECT_DOUBLE_EQ(TEREN.Konce(i).ZA, p.Z + 1.5);
      ++naPunkcie;
    }
    if (l.PunktB == 4) {
      EXPECT_DOUBLE_EQ(TEREN.Konce(i).ZB, p.Z + 1.5);
      ++naPunkcie;
    }
  }
  for (int32_t i = 0; i < TEREN.IloscTrojkatow; ++i) {
    const TTrojkatNMT& t = std::as_const(TEREN).Trojkaty[static_cast<size_t>(i)];
    const TRogiNMT r = TEREN.Rogi(i);
    if (t.Punkt1 == 4) {
      EXPECT_DOUBLE_EQ(r.Z1, p.Z + 1.5);
      ++naPunkcie;
    }
    if (t.Punkt2 == 4) {
      EXPECT_DOUBLE_EQ(r.Z2, p.Z + 1.5);
      ++naPunkcie;
    }
    if (t.Punkt3 == 4) {
      EXPECT_DOUBLE_EQ(r.Z3, p.Z + 1.5);
      ++naPunkcie;
    }
  }
  EXPECT_GT(naPunkcie, 4);
  GenNMT.ISTN_Do_NMT();
  EXPECT_EQ(Sprawdz(false).back(), "OK. Model prawidłowy");
}

TEST(Sprawdzenie, RzednaTrojkataNizej) {
  Siatka3();
  const double z = TEREN.Punkty[TEREN.Trojkaty[0].Punkt2].Z;
  // the triangle's second corner kept at another level than its point
  auto ustawZ2 = [](double v) {
    TRogiNMT r = TEREN.Rogi(0);
    r.Z2 = v;
    TEREN.UstawRogi(TEREN.Trojkaty[0], r);
  };
  ustawZ2(z - 0.02);
  auto r = Sprawdz(false);
  EXPECT_TRUE(Zawiera(r, "błąd troj RZEDNA! Z2 nr 0"));
  ustawZ2(z - 0.005);  // within 0.009: still equal
  r = Sprawdz(false);
  EXPECT_EQ(r.back(), "OK. Model prawidłowy");
  ustawZ2(z - 0.02);
  Sprawdz(true);
  EXPECT_EQ(NMT.Rogi(0).Z2, NMT.Punkty[NMT.Trojkaty[0].Punkt2].Z);
}

}  // namespace
}  // namespace pelago
