// Macro-levelling: the template grid of the form, the macro line hung from the axis, the terrain
// with the line put in, the layer sums under it and the log lines of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pomoc.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/makro_szablony.h"

namespace tarvo2 {
namespace {

using test::Pkt;

// ---- template grid ----

TEST(MakroSzablony, KomorkiSpadku) {
  struct Przypadek {
    const char* tekst;
    float spadek;
    char typ;
    const char* pokazany;
  };
  const Przypadek p[] = {
      {"1:1.5", 1.5f, ':', "1:1,5"},  {"1:-2", 0.0f, ':', "1:0"},   {"-2%", -0.02f, '%', "-2%"},
      {"0.4K", 0.4f, 'K', "0,40K"},   {"-0,4 K", -0.4f, 'K', "-0,40K"}, {"-1", 0.0f, ' ', "0,00"},
      {"2,5", 2.5f, ' ', "2,50"},     {"abc", 0.0f, ' ', "0,00"},
  };
  txt::SetDecimalSeparator(',');
  for (const Przypadek& c : p) {
    OdcinekMakro o;
    ASSERT_TRUE(makro::CzytajSpadek(c.tekst, o)) << c.tekst;
    EXPECT_NEAR(o.Spadek, c.spadek, 1e-6) << c.tekst;
    EXPECT_EQ(o.TypSpadku, c.typ) << c.tekst;
    EXPECT_EQ(makro::TekstSpadku(o), c.pokazany) << c.tekst;
  }
}

TEST(MakroSzablony, KomorkiDlugosci) {
  txt::SetDecimalSeparator(',');
  struct Przypadek {
    const char* tekst;
    float dlugosc;
    char typ;
    const char* pokazany;
  };
  const Przypadek p[] = {{"T", 0, 'T', "T"},      {"do T", 0, 'T', "T"}, {"t", 0, 'm', "0,00"},
                         {"abc", 0, 'm', "0,00"}, {"-3", 0, 'm', "0,00"}, {"3 .5", 3.5f, 'm', "3,50"}};
  for (const Przypadek& c : p) {
    OdcinekMakro o;
    ASSERT_TRUE(makro::CzytajDlugosc(c.tekst, o));
    EXPECT_FLOAT_EQ(o.Dlugosc, c.dlugosc) << c.tekst;
    EXPECT_EQ(o.TypDlugosci, c.typ) << c.tekst;
    EXPECT_EQ(makro::TekstDlugosci(o), c.pokazany) << c.tekst;
  }
}

TEST(MakroSzablony, CzytanieZapisINazwy) {
  PolowkiMakro.clear();
  plat::StringTable s = makro::NowaSiatka();
  EXPECT_EQ(makro::DodajZmien(s, "A"), "Brak danych do zapisania.");
  s.SetCells(0, 0, "2");
  s.SetCells(0, 1, "-2%");
  s.SetCells(1, 0, "5");  // a length without a slope: skipped without a message
  s.SetCells(3, 0, "T");  // column 2 left empty: no gap in the segments
  s.SetCells(3, 1, "1:2");
  EXPECT_EQ(makro::DodajZmien(s, ""), "Brak nazwy dla połówki makro.");
  EXPECT_TRUE(PolowkiMakro.empty());
  const std::string dluga(60, 'x');
  EXPECT_EQ(makro::DodajZmien(s, dluga), "Dodano polówkę makro : " + std::string(50, 'x'));
  ASSERT_EQ(PolowkiMakro.size(), 1u);
  EXPECT_EQ(IloscPolowekMakro, 1);
  const PolowkaMakro& p = PolowkiMakro[0];
  ASSERT_EQ(p.Ilosc, 2);
  EXPECT_EQ(p.Odcinki[1].TypDlugosci, 'T');
  EXPECT_FLOAT_EQ(p.Odcinki[1].Spadek, 2.0f);
  s.SetCells(0, 0, "4");
  EXPECT_EQ(makro::DodajZmien(s, std::string(50, 'x') + "yyy"),
            "Zmieniono polówkę makro : " + std::string(50, 'x'));
  ASSERT_EQ(PolowkiMakro.size(), 1u);
  EXPECT_FLOAT_EQ(PolowkiMakro[0].Odcinki[0].Dlugosc, 4.0f);
  // duplicates met by a lookup: the last one wins
  PolowkiMakro.push_back(PolowkiMakro[0]);
  PolowkiMakro.back().Ilosc = 1;
  EXPECT_EQ(makro::ZnajdzPolowke(std::string(50, 'x')), 1);
  EXPECT_EQ(makro::ZnajdzPolowke(std::string(49, 'x')), -1);
}

TEST(MakroSzablony, StartZastepujeWszystkieIKolumny) {
  PolowkiMakro.assign(3, PolowkaMakro{});
  makro::UstawPolowkiStart();
  ASSERT_EQ(makro::NazwyPolowek(), (std::vector<std::string>{"MakLewa", "MakPrawa"}));
  EXPECT_EQ(IloscPolowekMakro, 2);
  txt::SetDecimalSeparator(',');
  plat::StringTable s = makro::NowaSiatka();
  makro::PokazPolowke(PolowkiMakro[1], s);
  EXPECT_EQ(s.RowTexts(0)[4], "T");
  EXPECT_EQ(s.Cells(1, 1), "-0,40K");
  EXPECT_EQ(s.Cells(0, 1), "-2%");
  // the last column pushed past the edge comes back on the next delete
  s.SetCells(9, 0, "9");
  s.SetCells(9, 1, "1%");
  makro::WstawKolumne(s, 1);
  EXPECT_EQ(s.Cells(1, 0), "");
  EXPECT_EQ(s.Cells(2, 1), "-0,40K");
  plat::StringTable kopia = s;
  kopia.SetColCount(10);
  makro::UsunKolumne(s, 1);
  EXPECT_EQ(s.Cells(9, 0), "9");
  EXPECT_EQ(s.Cells(1, 1), "-0,40K");
  // what the grid read after the insert had no tenth column
  EXPECT_TRUE(makro::CzytajPolowke(kopia, "Q").empty());
  EXPECT_EQ(EdytowanaPolowkaMakro.Ilosc, 5);
}

// ---- macro line ----

class Makro : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan(100.0);
    test::DodajPrzekroj(0.0);
    makro::UstawPolowkiStart();
    wlPP.Makroniwelacja = 1;
    wlPP.Normalna = 1;
    wlPP.DhMakro = 0.75f;
    wlPP.MakroLewa = "MakLewa";
    wlPP.MakroPrawa = "MakPrawa";
    S().RzednaNiwelety = 100.0;
    test::UstawListe(S().Teren, {{-20, 99}, {20, 99}});
    KomunikatyObliczenPP().Wyczysc();
  }
  static DanePrzekroju& S() { return TabelaPP[0]; }
  static std::vector<std::pair<double, double>> Linia() {
    std::vector<std::pair<double, double>> l;
    for (int32_t i = 0; i < IloscLiniaMakro; ++i) l.emplace_back(LiniaMakro[i].X, LiniaMakro[i].Y);
    return l;
  }
  static void ExpectLinia(const std::vector<std::pair<double, double>>& oczekiwana) {
    const auto l = Linia();
    ASSERT_EQ(l.size(), oczekiwana.size());
    for (size_t i = 0; i < l.size(); ++i) {
      EXPECT_NEAR(l[i].first, oczekiwana[i].first, 0.005) << i;
      EXPECT_NEAR(l[i].second, oczekiwana[i].second, 0.005) << i;
    }
  }
};

TEST_F(Makro, PolowkiStartoweNaPlaskimTerenie) {
  makro::ObliczMakro(0, 100.0);
  ExpectLinia({{-3.77, 99.0},
               {-3.5, 99.18},
               {0.0, 99.25},
               {3.5, 99.18},
               {3.5, 98.78},
               {4.5, 98.78},
               {4.5, 99.18},
               {4.77, 99.0}});
  // the terrain keeps its ends around the line
  ASSERT_EQ(IloscTerenMakro, 10);
  EXPECT_FLOAT_EQ(TerenMakro[0].Odc, -20.0f);
  EXPECT_FLOAT_EQ(TerenMakro[9].Odc, 20.0f);
  EXPECT_EQ(TerenMakro[3].Typ.Litera, ' ');
  EXPECT_EQ(TerenMakro[3].Typ.Numer, -1);
}

TEST_F(Makro, TerenPowyzejLiniiDajeGorneSkarpy) {
  test::UstawListe(S().Teren, {{-20, 101}, {20, 101}});
  makro::ObliczMakro(0, 100.0);
  // left: from (-3.5, 99.18) up at 1:1.5 to 101: 1.82 * 1.5 = 2.73
  // right: from (4.5, 99.18) up to 101 likewise
  const auto l = Linia();
  ASSERT_EQ(l.size(), 8u);
  EXPECT_NEAR(l.front().first, -3.5 - 2.73, 0.005);
  EXPECT_NEAR(l.front().second, 101.0, 0.005);
  EXPECT_NEAR(l.back().first, 4.5 + 2.73, 0.005);
}

TEST_F(Makro, DhPrzekrojuWylaczenieIZapytania) {
  struct Przypadek {
    float dhPrzekroju;
    double os;
  };
  for (const Przypadek& c : {Przypadek{0.0f, 100.0}, Przypadek{-999.0f, 99.25},
                             Przypadek{0.3f, 99.7}}) {
    S().MakroDhPrzekroju = c.dhPrzekroju;
    makro::ObliczMakro(0, 100.0);
    const auto l = Linia();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_NEAR(l[2].second, c.os, 1e-6) << c.dhPrzekroju;
  }
  // off: the terrain copy, no sums, the line kept as it was
  S().PowHumusMakro = 5.0f;
  wlPP.Makroniwelacja = 0;
  const int32_t przed = IloscLiniaMakro;
  makro::ObliczMakro(0, 100.0);
  EXPECT_EQ(IloscTerenMakro, 2);
  EXPECT_EQ(IloscLiniaMakro, przed);
  EXPECT_FLOAT_EQ(S().PowHumusMakro, 0.0f);
  // queries beyond the ends give the end elevations; inside, the interpolation
  test::UstawListe(S().Teren, {{-10, 98, 'H', 0.2f}, {0, 99, 'N', 0.1f}, {10, 97}});
  makro::ObliczMakro(0, 100.0);
  EXPECT_DOUBLE_EQ(makro::RzednaTerenuMakroNaOdc(-50).Y, 98.0);
  EXPECT_DOUBLE_EQ(makro::RzednaTerenuMakroNaOdc(50).Y, 97.0);
  EXPECT_NEAR(makro::RzednaTerenuMakroNaOdc(5).Y, 98.0, 1e-9);
  EXPECT_EQ(makro::TypTerenuMakroNaOdc(-50).Litera, 'H');
  EXPECT_EQ(makro::TypTerenuMakroNaOdc(5).Litera, 'N');
  IloscTerenMakro = 0;
  EXPECT_DOUBLE_EQ(makro::RzednaTerenuMakroNaOdc(1).Y, -990.0);
  EXPECT_EQ(makro::TypTerenuMakroNaOdc(1).Litera, '-');
}

TEST_F(Makro, SumyWarstwPodLinia) {
  // humus 0.2 over the whole width, an existing 0.1 pavement from -1 to 1
  test::UstawListe(S().Teren, {{-20, 99, 'H', 0.2f}, {-1, 99, 'N', 0.1f}, {1, 99, 'H', 0.2f},
                               {20, 99}});
  makro::ObliczMakro(0, 100.0);
  const double szer = 4.77 - (-3.77);
  EXPECT_NEAR(S().SzerHumusMakro, szer - 2.0, 0.01);
  EXPECT_NEAR(S().PowHumusMakro, (szer - 2.0) * 0.2, 0.002);
  EXPECT_NEAR(S().PowWarstwMakro, 0.2, 1e-5);
  // both ends of the line inside one terrain segment: only the line's width counts
  test::UstawListe(S().Teren, {{-20, 99, 'H', 0.2f}, {20, 99}});
  makro::ObliczMakro(0, 100.0);
  EXPECT_NEAR(S().SzerHumusMakro, szer, 0.01);
  EXPECT_NEAR(S().PowHumusMakro, szer * 0.2, 0.002);
}

TEST_F(Makro, BledyWejsciaIdaDoLogu) {
  auto& log = dynamic_cast<TekstWPamieci&>(KomunikatyObliczenPP());
  S().NazwaMakroP = "Brak";
  makro::ObliczMakro(0, 100.0);
  EXPECT_EQ(Linia().size(), 3u);  // the left half and the axis point
  ASSERT_EQ(log.Linie.size(), 1u);
  EXPECT_NE(log.Linie[0].find("\"Brak\""), std::string::npos);
  // a 1:n segment with n 0 adds nothing
  PolowkaMakro z;
  z.Nazwa = "Zero";
  z.Odcinki[0] = {2.0f, 'm', 0.0f, ':'};
  z.Odcinki[1] = {1.0f, 'm', 0.1f, 'K'};
  z.Ilosc = 2;
  makro::ZapiszPolowke(z);
  S().NazwaMakroP = "Zero";
  log.Wyczysc();
  makro::ObliczMakro(0, 100.0);
  ExpectLinia({{-3.77, 99.0}, {-3.5, 99.18}, {0, 99.25}, {1.0, 99.35}});
  EXPECT_EQ(log.Linie.size(), 1u);
  // the drawing's rebuild writes nothing
  log.Wyczysc();
  {
    const makro::BezLogu cisza;
    makro::ObliczMakro(0, 100.0);
  }
  EXPECT_TRUE(log.Linie.empty());
}

TEST_F(Makro, DrugiOdcinekDoTerenuBezTrafieniaNieDodajePunktu) {
  PolowkaMakro p;
  p.Nazwa = "Dwa";
  p.Odcinki[0] = {0.0f, 'T', 1.0f, ':'};  // hits the terrain at 0.25 m
  p.Odcinki[1] = {0.0f, 'T', 1.0f, ':'};  // from the axis again: the same hit, found anew
  p.Odcinki[2] = {1.0f, 'm', 0.0f, '%'};
  p.Odcinki[3] = {0.0f, 'T', 0.0f, '%'};  // level ray at 99.25 misses the terrain at 99
  p.Ilosc = 4;
  makro::ZapiszPolowke(p);
  S().NazwaMakroP = "Dwa";
  makro::ObliczMakro(0, 100.0);
  const auto l = Linia();
  ASSERT_EQ(l.size(), 3u + 1u + 1u + 1u);
  EXPECT_NEAR(l[3].first, 0.25, 1e-6);
  EXPECT_NEAR(l[4].first, 0.25, 1e-6);
  EXPECT_NEAR(l[5].first, 1.0, 1e-6);
}

}  // namespace
}  // namespace tarvo2
