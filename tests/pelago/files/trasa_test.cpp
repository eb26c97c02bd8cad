#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/text/cp1250.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/trasa_blok.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::pliki {
namespace {

namespace fs = std::filesystem;

class BlokTrasy : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    folder_ = fs::temp_directory_path() / ("pelago_trasa_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    testy::CzystyModel();
  }
  std::string Plik(const std::string& nazwa, const std::vector<std::string>& linie) {
    std::string t;
    for (const auto& l : linie) t += l + "\r\n";
    const std::string p = (folder_ / nazwa).string();
    std::ofstream(p, std::ios::binary) << txt::Utf8ToCp1250(t);
    return p;
  }
  static std::vector<std::string> Blok() {
    PisarzLinii w;
    ZapiszBlokTrasy(w);
    return w.Linie();
  }
  fs::path folder_;
};

TEST_F(BlokTrasy, PustaTrasaIPelnaWracaBezZmian) {
  const std::vector<std::string> pusty = Blok();
  ASSERT_GE(pusty.size(), 6u);
  EXPECT_EQ(pusty[1], "______________________________TRASA_2020");
  EXPECT_EQ(pusty[2], "0");
  EXPECT_EQ(pusty[4], "__________KrawLT");
  testy::PelnyModel(5600000.0, 6010000.0);
  const std::vector<std::string> pelny = Blok();
  const auto zalomy = ZalomyDane;
  const auto l = OdKrawL, p = OdKrawP;
  const auto s = Spadki;
  const auto tab = TabPdk.Dane;
  const auto u = DaneUstawieniaTrasy;
  const auto k = kT;
  const auto r = rT;
  testy::CzystyModel();
  std::string m;
  ASSERT_TRUE(WczytajTraseTVR(Plik("t.tvr", pelny), m)) << m;
  EXPECT_EQ(m, "Wczytano definicję trasy z pliku : " + (folder_ / "t.tvr").string() + " z v2020");
  EXPECT_EQ(ZalomyDane, zalomy);
  EXPECT_EQ(DaneUstawieniaTrasy.IloscZalomow, 3);
  EXPECT_EQ(OdKrawL, l);
  EXPECT_EQ(OdKrawP, p);
  EXPECT_EQ(Spadki, s);
  EXPECT_EQ(TabPdk.Dane, tab);
  EXPECT_EQ(DaneUstawieniaTrasy.PikPocz, u.PikPocz);
  EXPECT_EQ(DaneUstawieniaTrasy.WarunekW5, 0);
  EXPECT_EQ(kT.K[1], k.K[1]);
  EXPECT_EQ(kT.K[18], k.K[18]);
  EXPECT_EQ(rT.rKrawezniki, r.rKrawezniki);
  EXPECT_EQ(Blok(), pelny);
}

TEST_F(BlokTrasy, TabelaParametrowDwaWiersze) {
  for (const auto& [vp, wierszy] : {std::pair{"0", 1}, std::pair{"1", 2}}) {
    testy::CzystyModel();
    // (after the block of a route: a file of the table alone holds no route)
    testy::PelnyModel(5600000.0, 6010000.0);
    std::vector<std::string> l = Blok();
    for (const char* w : {"______________________________TRASA_2000_TabPdk", "2", "0", "60", "0,009", "0,5", "3",
                          "0,05", "0,5", "2,5", "100", vp, "0,009", "0,5", "3", "0,05", "0,5", "2,5"})
      l.push_back(w);
    const std::string p = Plik("t.tvr", l);
    std::string m;
    ASSERT_TRUE(WczytajTraseTVR(p, m)) << m;
    EXPECT_EQ(TabPdk.Ilosc, wierszy) << vp;
    EXPECT_FLOAT_EQ(TabPdk[0].Hmin, 0.5f);  // Hmin before Hmax in the file
    EXPECT_FLOAT_EQ(TabPdk[0].Hmax, 2.5f);
  }
}

TEST_F(BlokTrasy, Trasa2000ZachowujeSpadekLukuNiedodatni) {
  ZalomyDane.resize(1);
  ZalomyDane[0].SpLuk = 7.0f;
  const std::string p = Plik("s.tvr", {"______________________________TRASA_2000", "2", "A", "1;2", "0;0;100", "1;1;0",
                                       "B", "3;4", "0;0;0", "1;1;-3", "", "__________Rampy", "1", "30;40", "",
                                       "__________KrawLT", "0", "", "__________KrawPT", "0", "", "__________SpadT",
                                       "0"});
  std::string m;
  ASSERT_TRUE(WczytajTraseTVR(p, m)) << m;
  ASSERT_EQ(ZalomyDane.size(), 2u);
  EXPECT_FLOAT_EQ(ZalomyDane[0].SpLuk, 7.0f);  // kept
  EXPECT_FLOAT_EQ(ZalomyDane[1].SpLuk, 0.0f);  // a new vertex
  EXPECT_FLOAT_EQ(ZalomyDane[0].LR1, 30.0f);
  EXPECT_NE(m.find(" z v2000 lub v2010"), std::string::npos);
}

// The falls table and the kerb rows are read as the block writes them (chainage to 3 decimals,
// falls, lengths and offsets to 2): the falls a load lays into the route's vertices from this
// table are then the same at the next load of the saved file.
TEST_F(BlokTrasy, SpadkiIKrawezniczkiCzytaneJakJePiszeBlok) {
  const std::string p = Plik("s.tvr", {"______________________________TRASA_2000", "1", "W0", "6010000;5600000",
                                       "0;0;0", "0;0;0", "", "__________Rampy", "0", "", "__________KrawLT", "1",
                                       "10,0004;3,5049;12,3333", "", "__________KrawPT", "0", "", "__________SpadT",
                                       "1", "100,0004;2,7777777777;-2,004", "80,006;20,0049", "40,00;-1,00", "T"});
  std::string m;
  ASSERT_TRUE(WczytajTraseTVR(p, m)) << m;
  ASSERT_EQ(Spadki.size(), 1u);
  const TSpadkiWiersz& s = Spadki[0];
  EXPECT_EQ(s.Pik, 100.0f);
  EXPECT_EQ(s.SpL, 2.78f);
  EXPECT_EQ(s.SpP, -2.0f);
  EXPECT_EQ(s.Lmax, 80.01f);
  EXPECT_EQ(s.Lmin, 20.0f);
  EXPECT_EQ(s.Rampa, 1);
  ASSERT_EQ(OdKrawL.size(), 1u);
  EXPECT_EQ(OdKrawL[0], (TOdKrawWpis{10.0f, 3.5f, 12.33f}));
  // what the block writes of them reads back the same
  const auto spadki = Spadki;
  const auto kraw = OdKrawL;
  ASSERT_TRUE(WczytajTraseTVR(Plik("t.tvr", Blok()), m)) << m;
  EXPECT_EQ(Spadki, spadki);
  EXPECT_EQ(OdKrawL, kraw);
}

TEST_F(BlokTrasy, StaryPlikNIW) {
  const std::string p = Plik("stary.NIW", {"TrasaWspolrzedne", "2", "A", "6000", "5000", "0", "Puste1", "Puste2", "Puste3",
                                          "Puste4", "x", "x", "B", "6100", "5100", "300", "50", "60", "", "3,0", "x",
                                          "x", "1000", "TrasaParametry", "10", "WarunkiA", "x", "x", "false", "TAK",
                                          "false"});
  const auto tabela = TabPdk.Dane;
  std::string m;
  ASSERT_TRUE(WczytajTrasaZPliku(p, m)) << m;
  EXPECT_EQ(m, "Wczytano definicję trasy z pliku : " + p + " z v1.X.X.X");
  ASSERT_EQ(ZalomyDane.size(), 2u);
  EXPECT_DOUBLE_EQ(ZalomyDane[0].X, 5000.0);  // north first in the file
  EXPECT_DOUBLE_EQ(ZalomyDane[0].Y, 6000.0);
  EXPECT_FLOAT_EQ(ZalomyDane[0].PoszL, -1000.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[0].SpLuk, -1.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].PoszP, 1.5f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A2, 60.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].SpLuk, -1.0f);  // an empty line
  EXPECT_EQ(ZalomyDane[1].KopiujSp1DoSp2, 1);
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PikPocz, 1000.0f);
  EXPECT_EQ(TabPdk.Dane, tabela);  // Vp of 10 or less takes nothing
  EXPECT_EQ(DaneUstawieniaTrasy.WarunekW3, 0);
  EXPECT_EQ(DaneUstawieniaTrasy.WarunekW4, 1);
  EXPECT_EQ(DaneUstawieniaTrasy.WarunekW6, 0);
}

TEST_F(BlokTrasy, WyborCzytnikaPoRozszerzeniu) {
  testy::PelnyModel(5600000.0, 6010000.0);
  const std::vector<std::string> blok = Blok();
  std::string m = "x";
  EXPECT_FALSE(WczytajTrasaZPliku(Plik("a.txt", blok), m));
  EXPECT_EQ(m, "");
  EXPECT_TRUE(WczytajTrasaZPliku(Plik("a.TvR", blok), m));
  EXPECT_NE(m.find(" z v2020"), std::string::npos);
}

TEST_F(BlokTrasy, UszkodzonyPlikNieZmieniaTrasy) {
  testy::PelnyModel();
  const auto zalomy = ZalomyDane;
  std::vector<std::string> blok = Blok();
  blok[2] = "9";  // more vertices than the block holds
  std::string m;
  const std::string p = Plik("z.tvr", blok);
  EXPECT_FALSE(WczytajTraseTVR(p, m));
  EXPECT_NE(m.find("Plik " + p + ", linia 3"), std::string::npos) << m;
  EXPECT_EQ(ZalomyDane, zalomy);
}

// The route import of the route form and of LOADTRASA resets the route, the halves and the XY
// profiles before it reads: a file refused, whether its damage lies in the route or past it (the
// route already read) or it is no route file at all, leaves the whole model as the model file
// holds it and the model's number (so no form takes the model for replaced); a sound file still
// replaces the route.
TEST_F(BlokTrasy, OdrzuconyImportTrasyNieZmieniaModelu) {
  testy::PelnyModel(5600000.0, 6010000.0);
  const std::vector<std::string> dobry = Blok();
  std::vector<std::string> zaDuzo = dobry, zlyParametr = dobry;
  zaDuzo[2] = "9";  // more vertices than the block holds
  const size_t u = static_cast<size_t>(
      std::find(dobry.begin(), dobry.end(), "______________________________UstawT_VID2000") - dobry.begin());
  ASSERT_LT(u + 2, dobry.size());
  zlyParametr[u + 2] = "3,5x";  // the kerb offset, read after the vertices
  const std::vector<std::string> niw = {"TrasaWspolrzedne", "1", "A", "60x00", "5000", "0", "Puste1", "Puste2",
                                        "Puste3", "Puste4", "x", "x", "1000"};
  // route sections of no vertex (Tarvo2 writes none such): the sound block's, and the older layout
  std::vector<std::string> bezZalomow = dobry;
  bezZalomow[2] = "0";
  bezZalomow.erase(bezZalomow.begin() + 3, bezZalomow.begin() + 3 + 9 * 3);
  ASSERT_EQ(bezZalomow[4], "__________KrawLT");
  const std::vector<std::string> bez2000 = {"", "______________________________TRASA_2000", "0", "", "__________RampyT",
                                            "0", "", "__________KrawLT", "0", "", "__________KrawPT", "0", "",
                                            "__________SpadT", "0"};
  std::vector<std::string> potemBez = dobry;  // a sound route, then one of no vertex
  potemBez.insert(potemBez.end(), bez2000.begin(), bez2000.end());
  const std::string bezWierzcholkow = ": brak wierzchołków trasy, plik nie jest plikiem trasy Tarvo.";
  const struct {
    std::string plik;
    std::string poczatek;  // of the message
  } przypadki[] = {
      {Plik("zero.tvr", bezZalomow), "Plik " + (folder_ / "zero.tvr").string() + ", linia 3" + bezWierzcholkow},
      {Plik("zero2000.tvr", bez2000), "Plik " + (folder_ / "zero2000.tvr").string() + ", linia 3" + bezWierzcholkow},
      {Plik("potem.tvr", potemBez),
       "Plik " + (folder_ / "potem.tvr").string() + ", linia " + std::to_string(dobry.size() + 3) + bezWierzcholkow},
      {Plik("liczba.tvr", zaDuzo), "Plik " + (folder_ / "liczba.tvr").string() + ", linia 3"},
      {Plik("parametr.tvr", zlyParametr),
       "Plik " + (folder_ / "parametr.tvr").string() + ", linia " + std::to_string(u + 3)},
      {Plik("stary.niw", niw), "Plik " + (folder_ / "stary.niw").string() + ", linia 4"},
      {Plik("krotki.niw", {"TrasaWspolrzedne", "3", "A", "6000"}), "Plik " + (folder_ / "krotki.niw").string()},
      {Plik("trasa.txt", dobry), "Plik " + (folder_ / "trasa.txt").string() + ": nieznany rodzaj pliku trasy"},
      {(folder_ / "brak.tvr").string(), "Plik : " + (folder_ / "brak.tvr").string() + " nie istnieje."},
  };
  const std::string model = testy::TekstModelu();
  const uint64_t numer = NumerModelu;
  for (const auto& p : przypadki) {
    std::string m;
    EXPECT_FALSE(ZastapTraseZPliku(p.plik, m)) << p.plik;
    EXPECT_EQ(m.substr(0, p.poczatek.size()), p.poczatek);
    EXPECT_EQ(testy::TekstModelu(), model) << p.plik;
    EXPECT_EQ(NumerModelu, numer) << p.plik;
  }
  // a sound file replaces the route and resets the halves
  zaDuzo[2] = "3";
  const std::vector<TZalomDane> zalomy = ZalomyDane;
  ZalomyDane.resize(1);
  DaneUstawieniaTrasy.IloscZalomow = 1;
  std::string m;
  ASSERT_TRUE(ZastapTraseZPliku(Plik("dobry.tvr", zaDuzo), m)) << m;
  EXPECT_EQ(ZalomyDane, zalomy);
  EXPECT_TRUE(Polowki.Pusta());
  EXPECT_TRUE(PrzypisaniaL.empty());
  EXPECT_EQ(NumerModelu, numer + 1);
  // a section of no vertex followed by a sound one: the route is the last one read
  std::vector<std::string> najpierwBez = bezZalomow;
  najpierwBez.insert(najpierwBez.end(), dobry.begin(), dobry.end());
  ZalomyDane.resize(1);
  DaneUstawieniaTrasy.IloscZalomow = 1;
  ASSERT_TRUE(ZastapTraseZPliku(Plik("najpierw.tvr", najpierwBez), m)) << m;
  EXPECT_EQ(ZalomyDane, zalomy);
}

}  // namespace
}  // namespace pelago::pliki

namespace pelago::pliki {
namespace {

// Two route vertices in a row at one place (each coordinate within 0.011 m). A model written
// before the editors refused them still opens with its vertices as written, and the route check
// names the pair and leaves the route invalid (no curves grown round a straight without a
// direction); a route file imported into the model is refused whole and the model keeps its
// route.
TEST_F(BlokTrasy, ZalomyWJednymPunkcieModelOtwieraImportOdrzuca) {
  testy::PelnyModel(5600000.0, 6010000.0);
  ZalomyDane[2].X = ZalomyDane[1].X + 0.005;
  ZalomyDane[2].Y = ZalomyDane[1].Y - 0.008;
  const std::vector<TZalomDane> zalomy = ZalomyDane;
  const std::string tvr = Plik("dwa.tvr", Blok());
  const std::string model = (folder_ / "dwa.mtp").string();
  std::string m;
  ASSERT_TRUE(ZapiszProjektNMT(model, m)) << m;

  testy::CzystyModel();
  ASSERT_TRUE(WczytajProjektNMT(model, m)) << m;
  ASSERT_EQ(ZalomyDane.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(ZalomyDane[i].X, zalomy[i].X, 1e-6);
    EXPECT_NEAR(ZalomyDane[i].Y, zalomy[i].Y, 1e-6);
  }
  OblTrasa.ObliczTrase();
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
  bool para = false;
  for (int32_t i = 0; i < Komunikaty.Ilosc; ++i)
    para = para || Komunikaty[i].Tekst == " Załom W2 poz. 2 oraz  załom W3 poz. 3 w tym samym punkcie";
  EXPECT_TRUE(para);

  // the import into a model with a route of its own
  testy::CzystyModel();
  testy::PelnyModel(0.0, 0.0);
  const std::vector<TZalomDane> wlasne = ZalomyDane;
  EXPECT_FALSE(WczytajTraseTVR(tvr, m));
  EXPECT_EQ(m, "Dwa kolejne załomy w tym samym punkcie, pozycja 3!");
  EXPECT_EQ(ZalomyDane, wlasne);
}

}  // namespace
}  // namespace pelago::pliki
