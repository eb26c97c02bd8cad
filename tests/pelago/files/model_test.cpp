#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <unistd.h>
#include <utility>

#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/road/przekroje.h"
#include "pelago/files/model_plik.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/wczytanie_danych.h"
#include "tests/pelago/surfaces/zestawy_pomiarowe.h"
#include "tests/pelago/files/pomoc_plikow.h"
#include "tests/pelago/files/test_plikow.h"

namespace pelago::pliki {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& nazwa) {
  return std::string(DROGI_FIXTURES) + "/pelago/" + nazwa;
}

class ModelPlik : public testy::TestPlikow {
 protected:
  ModelPlik() : TestPlikow("pelago_pliki_") {}
};

TEST_F(ModelPlik, PustyModelLiniaWLinie) {
  const std::string oczekiwany = Bajty(Fixture("pusty.mtp"));
  ASSERT_FALSE(oczekiwany.empty());
  EXPECT_EQ(txt::Utf8ToCp1250(testy::TekstModelu()), oczekiwany);
  const auto linie = testy::LinieModelu();
  files::CzytnikLinii c(oczekiwany, "pusty.mtp", nullptr);
  for (size_t i = 0; i < linie.size() && c.CzytajJesliJest(); ++i)
    ASSERT_EQ(linie[i], c.Biezaca()) << "linia " << i + 1;
}

// What a load gives, compared field by field through the writer's own lines and the lists.
struct Migawka {
  std::vector<std::string> linie;
  double px, py;
  int32_t punkty, linieT, trojkaty, aktywny;
};
Migawka Zrob() {
  return {testy::LinieModelu(), DaneUstawieniaTrasy.PrzesX1, DaneUstawieniaTrasy.PrzesY1, TEREN.IloscPunktow,
          TEREN.IloscLinii, TEREN.IloscTrojkatow, wlpro.AktywnyTeren};
}

TEST_F(ModelPlik, ZapisOdczytZapisDajeTeSameBajty) {
  for (const auto& [ox, oy] : {std::pair{0.0, 0.0}, std::pair{5600000.0, 6010000.0}}) {
    testy::CzystyModel();
    testy::PelnyModel(ox, oy);
    // the loader recomputes the route, and the computation lays the ramps' falls into the
    // vertices: the model is saved as computed, as the window always has it
    OblTrasa.ObliczTrase();
    const std::string plik = Sciezka("model.mtp");
    std::string m;
    ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
    EXPECT_EQ(m, "Zapisano dane do pliku : " + plik);
    const std::string pierwszy = Bajty(plik);
    wlpro.ZapisacDoPliku = 1;
    ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
    EXPECT_EQ(m, "Wczytano dane z pliku : " + plik);
    EXPECT_EQ(wlpro.ZapisacDoPliku, 0);
    const Migawka a = Zrob();
    // absolute coordinates come back, the model re-centred near the origin
    EXPECT_DOUBLE_EQ(TEREN.Punkty[1].X + DaneUstawieniaTrasy.PrzesX1, ox + 20.0);
    EXPECT_DOUBLE_EQ(TEREN.Punkty[1].Y + DaneUstawieniaTrasy.PrzesY1, oy + 0.0);
    EXPECT_LT(std::abs(TEREN.Punkty[1].X), 10000.0);
    EXPECT_EQ(TEREN.Punkty[1].Opis, "Łódź");
    EXPECT_EQ(TEREN.Punkty[0].Opis, "A;b");
    EXPECT_EQ(TEREN.Punkty[0].Ref, 7);
    EXPECT_DOUBLE_EQ(TEREN.Rogi(0).Z2, 101.5);  // vertices from the points
    EXPECT_EQ(TEREN.Trojkaty[0].Typ.Litera, 'H');
    EXPECT_EQ(TEREN.Trojkaty[0].Kolor, 0x00FF00);
    ASSERT_EQ(ZalomyDane.size(), 3u);
    EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 60.0f);
    EXPECT_FLOAT_EQ(ZalomyDane[1].LR2, 45.0f);
    EXPECT_EQ(ZalomyDane[1].WydluzK1, 1);
    ASSERT_EQ(TabPdk.Ilosc, 2);
    EXPECT_FLOAT_EQ(TabPdk[1].Pik, 500.5f);
    EXPECT_NEAR(FunkcjeCentralne[0].sp, 0.006, 1e-9);  // more than two decimals kept
    EXPECT_NEAR(FunkcjeCentralne[0].h, 0.3, 1e-6);
    EXPECT_NEAR(FunkcjeLiniowe[0].alfa, 0.785398, 1e-9);
    EXPECT_NEAR(GenSiatki[0].SpadekX, 0.025 * std::cos(M_PI / 4), 1e-12);
    ASSERT_EQ(Ronda.Ilosc, 1);
    EXPECT_FLOAT_EQ(Ronda[0].Ob[2], 12.5f);  // the r6 tables win
    EXPECT_FLOAT_EQ(Ronda[0].Ob[4], -0.25f);  // a skew to the right keeps its sign
    EXPECT_FLOAT_EQ(Ronda[0].Rz, 20.0f);
    EXPECT_FLOAT_EQ(Ronda[0].Rs, 18.0f);
    EXPECT_EQ(Ronda[0].Rzedne[3], (TRzednaObwodu{1.5, 2.5}));
    EXPECT_EQ(Ronda[0].ZWlotu[1], (TRzedneWlotu{1, 2, 3}));
    EXPECT_FLOAT_EQ(Ronda[0].Sko, 0.75f);
    EXPECT_FLOAT_EQ(Ronda[0].dp, 2.0f);
    EXPECT_FLOAT_EQ(RondaW[0].Ob[2], -0.25f);  // a skew keeps its sign
    EXPECT_FLOAT_EQ(RondaW[0].Szer[4], 7.5f);
    EXPECT_DOUBLE_EQ(RondaW[0].Rzedne[3].Pik, 2.5);
    EXPECT_FLOAT_EQ(RondaW[0].ZWlotu[1].Zl, 3.0f);
    EXPECT_EQ(RondaW[0].Opaska, 1);
    EXPECT_EQ(NiweletyXYRO[0].Punkty[2].Opis, "koniec");
    EXPECT_EQ(NiweletyXYRO[0].Przelaczniki, (std::array<uint8_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(Polowki[0].Wiersze[1].SpadPocz.Rodzaj, ':');
    EXPECT_EQ(Przekroje.Ilosc, 2);
    EXPECT_FLOAT_EQ(Przekroje[1].SzerP, 15.5f);
    ASSERT_EQ(MapaLinie.size(), 1u);
    EXPECT_DOUBLE_EQ(MapaLinie[0].X1 + DaneUstawieniaTrasy.PrzesX1, ox + 10.0);
    ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
    EXPECT_EQ(Bajty(plik), pierwszy) << "offset " << ox;
    ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
    const Migawka b = Zrob();
    EXPECT_EQ(a.linie, b.linie);
    EXPECT_EQ(a.px, b.px);
    EXPECT_EQ(a.punkty, b.punkty);
  }
}

TEST_F(ModelPlik, PunktZPrzesunieciemZapisanyBezwzglednie) {
  DaneUstawieniaTrasy.PrzesX2 = 5000000.0;
  TEREN.DodajPunkt(testy::P(12.5, 1, 2));
  const auto l = testy::LinieModelu();
  EXPECT_EQ(l[18], "5000012,500");
}

TEST_F(ModelPlik, ZapisWMiejscuPrzezPlikTymczasowy) {
  // a target that may not be replaced: the message names it, the flag and caption stay
  const std::string plik = Sciezka("m.mtp");
  fs::create_directory(plik);
  wlpro.ZapisacDoPliku = 1;
  std::string tytul = "stary";
  OknoGlowne().UstawTytul = [&](const std::string& t) { tytul = t; };
  std::string m;
  EXPECT_FALSE(ZapiszProjektNMT(plik, m));
  EXPECT_NE(m.find(plik), std::string::npos) << m;
  EXPECT_EQ(wlpro.ZapisacDoPliku, 1);
  EXPECT_EQ(tytul, "stary");
  // an existing file is replaced whole, and no temporary file stays beside it
  const std::string drugi = Sciezka("n.mtp");
  Zapisz(drugi, "stary");
  ASSERT_TRUE(ZapiszProjektNMT(drugi, m)) << m;
  EXPECT_EQ(Bajty(drugi), txt::Utf8ToCp1250(testy::TekstModelu()));
  EXPECT_EQ(tytul, drugi);
  int plikow = 0;
  for (const auto& e : fs::directory_iterator(folder_)) plikow += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(plikow, 1);
}

// A damaged file: the load stops with the file and the line, the open model stays.
TEST_F(ModelPlik, UszkodzonyPlikZostawiaOtwartyModel) {
  testy::PelnyModel(5600000.0, 6010000.0);
  const std::vector<std::string> linie = testy::LinieModelu();
  wlpro.ZapisacDoPliku = 1;
  std::string tytul = "otwarty.mtp";
  OknoGlowne().UstawTytul = [&](const std::string& t) { tytul = t; };
  PortyZm().UstawTytul = OknoGlowne().UstawTytul;
  const std::vector<std::string> przed = testy::LinieModelu();
  auto sprawdz = [&](const std::vector<std::string>& plik, const std::string& opis) {
    const std::string p = Sciezka("zly.mtp");
    std::string t;
    for (const auto& l : plik) t += l + "\r\n";
    Zapisz(p, t);
    std::string m;
    EXPECT_FALSE(WczytajProjektNMT(p, m)) << opis;
    EXPECT_NE(m.find("Plik " + p + ", linia "), std::string::npos) << opis << ": " << m;
    EXPECT_EQ(testy::LinieModelu(), przed) << opis;
    EXPECT_EQ(wlpro.ZapisacDoPliku, 1) << opis;
    EXPECT_EQ(tytul, "otwarty.mtp") << opis;
  };
  // cut right after every count line of a section that holds records
  int ciec = 0;
  for (size_t i = 8; i + 1 < linie.size(); ++i) {
    const std::string& l = linie[i];
    const bool tag = !l.empty() && (l[0] == '#' || l.rfind("______________________________", 0) == 0);
    if (!tag || linie[i + 1] == "0") continue;
    if (l == "#ParamWyswietlania#" || l.rfind("#BazaDom", 0) == 0 || l.rfind("#wl", 0) == 0 ||
        l == "#AktywnyTeren200#")
      continue;  // settings sections: no count
    // after the count, and inside the first record (a one-line record is whole there)
    for (long k : {2L, 3L}) {
      if (k == 3 && (l == "#PolL#v1" || l == "#PolP#v1")) continue;
      sprawdz(std::vector<std::string>(linie.begin(), linie.begin() + static_cast<long>(i) + k), "cięcie po " + l);
    }
    ++ciec;
  }
  EXPECT_GE(ciec, 20);
  struct Zmiana {
    const char* tag;
    int przesuniecie;
    const char* tekst;
  };
  for (const Zmiana& z : {Zmiana{"#Wspolrzedne200TEREN#", 1, "999999999"},  // count over the lines
                          Zmiana{"#Wspolrzedne200TEREN#", 2, "56x"},          // a bad number
                          Zmiana{"#Linie200TEREN#", 5, "6"},                  // point index past the points
                          Zmiana{"#Trojkaty200TEREN#", 2, "-1"},              // line index below 0
                          Zmiana{"#Trojkaty200PROJ#P3D", 3, "0;1;7"},         // point index past the points
                          Zmiana{"#Polowki200#v2", 4, "52"},                  // rows over 51
                          Zmiana{"______________________________NNiw_2000", 11, "302"},
                          Zmiana{"#RzedneGlowne200#", 1, "-1"}}) {
    std::vector<std::string> plik = linie;
    size_t i = 0;
    while (i < plik.size() && plik[i] != z.tag) ++i;
    ASSERT_LT(i, plik.size()) << z.tag;
    plik[i + static_cast<size_t>(z.przesuniecie)] = z.tekst;
    sprawdz(plik, std::string(z.tag) + " " + z.tekst);
  }
}

// The section list form's widths, which the sections without their own use, come back from the
// file; a file written before they were stored opens with the defaults as before; a width that is
// no number, or one beyond the file's limit, is refused on its line; the form's boxes take no
// width the file could not hold.
TEST_F(ModelPlik, SzerokosciFormyPrzekrojowWracajaZPlikiem) {
  for (auto [l, p] : {std::pair{-300.0f, 300.0f}, std::pair{-0.25f, 12.345f}, std::pair{-1234.5678f, 0.0f}}) {
    // (its sections: one at the form's widths, one at its own, -12 and 15.5)
    testy::CzystyModel();
    testy::PelnyModel(7512345.0, 5801234.0);
    wlPP.SzerL = l;
    wlPP.SzerP = p;
    const std::string plik = Sciezka("szerokosci.mtp");
    std::string m;
    ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
    testy::CzystyModel();
    EXPECT_EQ(wlPP.SzerL, -10.0f);
    ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
    EXPECT_EQ(wlPP.SzerL, l);
    EXPECT_EQ(wlPP.SzerP, p);
    ASSERT_EQ(Przekroje.Ilosc, 2);
    EXPECT_EQ(Przekroje[0].SzerL, -100000.0f);
    EXPECT_EQ(Przekroje[1].SzerP, 15.5f);
    // saved again and reopened: the same file
    ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
    const std::string pierwszy = Bajty(plik);
    ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
    ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
    EXPECT_EQ(Bajty(plik), pierwszy);
  }
  // the file without the widths (as written before): the defaults
  std::vector<std::string> linie = testy::LinieModelu();
  const auto t = std::find(linie.begin(), linie.end(), "#wlPP200#r1");
  ASSERT_NE(t, linie.end());
  const size_t nr = static_cast<size_t>(t - linie.begin());
  std::vector<std::string> bez = linie;
  bez.erase(bez.begin() + static_cast<long>(nr), bez.begin() + static_cast<long>(nr) + 4);
  const std::string p = Sciezka("bez.mtp");
  auto zapisz = [&](const std::vector<std::string>& l) {
    std::string tekst;
    for (const auto& x : l) tekst += x + "\r\n";
    Zapisz(p, tekst);
  };
  zapisz(bez);
  wlPP.SzerL = -55.0f;
  std::string m;
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  EXPECT_EQ(wlPP.SzerL, -10.0f);
  EXPECT_EQ(wlPP.SzerP, 10.0f);
  // damaged widths: refused on their lines, the open model stays
  wlPP.SzerL = -55.0f;
  for (auto [k, tekst] : {std::pair{1, "x"}, std::pair{2, ""}, std::pair{1, "1E300"}, std::pair{2, "-1E9"}}) {
    std::vector<std::string> zle = linie;
    zle[nr + static_cast<size_t>(k)] = tekst;
    zapisz(zle);
    EXPECT_FALSE(WczytajProjektNMT(p, m)) << tekst;
    EXPECT_EQ(m.rfind("Plik " + p + ", linia " + std::to_string(nr + static_cast<size_t>(k) + 1) + ": ", 0), 0u) << m;
    EXPECT_EQ(wlPP.SzerL, -55.0f);
  }
  // the form's boxes: the absolute value, 10 for a text that is no number or a width beyond the
  // file's limit
  EXPECT_EQ(SzerokoscDomyslnaZTekstu("-300"), 300.0f);
  EXPECT_EQ(SzerokoscDomyslnaZTekstu("12,5"), 12.5f);
  EXPECT_EQ(SzerokoscDomyslnaZTekstu("abc"), 10.0f);
  EXPECT_EQ(SzerokoscDomyslnaZTekstu("1E9"), 10.0f);
  EXPECT_EQ(SzerokoscDomyslnaZTekstu("-99999999"), 99999999.0f);
}

// The integers a model file holds in ";" lines (the point numbers of a design line, the line and
// point numbers of a design triangle, the level number of a design point, the interval counts of
// the generators): a field that is no number (NaN, INF, empty, missing) is refused on its line as
// one beyond the limit is, and the open model stays.
TEST_F(ModelPlik, CalkowiteWLiniiNieLiczbaOdrzuconeJakPozaZakresem) {
  testy::PelnyModel(7512345.0, 5801234.0);
  const std::vector<std::string> linie = testy::LinieModelu();
  testy::CzystyModel();
  testy::Trojkat(TEREN, testy::P(0, 0, 100.125), testy::P(20, 0, 101.5), testy::P(0, 30, 99.75), "H");
  wlpro.ZapisacDoPliku = 1;
  const std::vector<std::string> przed = testy::LinieModelu();
  struct Pole {
    const char* tag;
    size_t linia;  // after the tag
    size_t pole;   // of the ";" line
  };
  const Pole pola[] = {{"#Linie200PROJ#P3D", 4, 0},    {"#Linie200PROJ#P3D", 4, 1},
                       {"#Trojkaty200PROJ#P3D", 2, 0}, {"#Trojkaty200PROJ#P3D", 2, 2},
                       {"#Trojkaty200PROJ#P3D", 3, 1}, {"#Linie200PROJ_W#P3D", 4, 1},
                       {"#Trojkaty200PROJ_W#P3D", 3, 2}, {"#PktDom#v2", 3, 0},
                       {"#PktWsp#v2", 3, 0},           {"#GLin200#r1", 5, 0},
                       {"#GLin200#r1", 5, 2},          {"#GLuk200#r1", 6, 1},
                       {"#GSia200#r1", 7, 0},          {"#GSia200#r1", 7, 1},
                       {"#GCen200#r1", 9, 1}};
  const std::string p = Sciezka("calkowite.mtp");
  for (const Pole& pole : pola) {
    const size_t t = static_cast<size_t>(std::find(linie.begin(), linie.end(), pole.tag) - linie.begin());
    ASSERT_LT(t, linie.size()) << pole.tag;
    const size_t nr = t + pole.linia;
    const std::string& l = linie[nr];
    std::vector<std::string> f;
    for (size_t a = 0, b;; a = b + 1) {
      b = l.find(';', a);
      f.push_back(l.substr(a, b == std::string::npos ? b : b - a));
      if (b == std::string::npos) break;
    }
    ASSERT_GT(f.size(), pole.pole) << pole.tag << ": " << l;
    for (const char* zly : {"NaN", "-inf", "", "1E308", "#"}) {
      std::vector<std::string> g = f;
      g[pole.pole] = zly;
      std::string nowa;
      for (size_t k = 0; k < g.size(); ++k) nowa += (k ? ";" : "") + g[k];
      if (std::string(zly) == "#") nowa = std::to_string(5);  // a line of one number: the rest missing
      std::vector<std::string> plik = linie;
      plik[nr] = nowa;
      std::string tekst;
      for (const auto& x : plik) tekst += x + "\r\n";
      Zapisz(p, tekst);
      std::string m;
      const std::string opis = std::string(pole.tag) + " +" + std::to_string(pole.linia) + ": " + nowa;
      EXPECT_FALSE(WczytajProjektNMT(p, m)) << opis;
      EXPECT_EQ(m.rfind("Plik " + p + ", linia " + std::to_string(nr + 1) + ": \"" + nowa + "\"", 0), 0u)
          << opis << "\n" << m;
      EXPECT_TRUE(m.find("nie jest prawidłową liczbą") != std::string::npos ||
                  m.find("liczba poza zakresem") != std::string::npos)
          << opis << "\n" << m;
      EXPECT_EQ(testy::LinieModelu(), przed) << opis;
      EXPECT_EQ(wlpro.ZapisacDoPliku, 1) << opis;
    }
  }
}

TEST_F(ModelPlik, StaryUkladTerenuIndeksyOdJedynki) {
  const std::string p = Sciezka("stary.nmt");
  std::string t;
  for (int i = 0; i < 8; ++i) t += "*\r\n";
  t += "#Wspolrzedne#\r\n3\r\n0\r\n0\r\n10\r\nT\r\n10\r\n0\r\n11\r\nN\r\n0\r\n10\r\n12\r\nTRUE\r\n";
  t += "#WspolrzedneUzup1#\r\n3\r\n5\r\na\r\n6\r\nb\r\n7\r\nc\r\n";
  auto linia = [](int a, int b) {
    return std::string("0\r\n0\r\n0\r\n") + std::to_string(a) + "\r\n0\r\n0\r\n0\r\n" + std::to_string(b) +
           "\r\n0\r\nN\r\nN\r\nN\r\nN\r\nN\r\nN\r\n";
  };
  t += "#Linie#\r\n3\r\n" + linia(1, 2) + linia(2, 3) + linia(3, 1);
  t += "#Trojkaty#\r\n1\r\n2\r\n3\r\n1\r\n1\r\n2\r\n3\r\n0\r\n0\r\n0,00 \r\nN\r\nclSilver\r\n";
  t += "OpcjeWyswietlania_NMT111\r\n";
  for (int i = 1; i <= 48; ++i) t += (i == 35 ? std::string("30") : i >= 15 && i <= 27 ? "255" : i >= 42 && i <= 47 ? "1" : "TRUE") + "\r\n";
  Zapisz(p, t);
  std::string m;
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  ASSERT_EQ(TEREN.IloscPunktow, 3);
  EXPECT_EQ(TEREN.Punkty[0].Znacznik, 1);
  EXPECT_EQ(TEREN.Punkty[2].Znacznik, 0);  // only exactly "T"
  EXPECT_EQ(TEREN.Punkty[1].Opis, "b");
  EXPECT_EQ(TEREN.Linie[2].PunktA, 2);
  EXPECT_EQ(TEREN.Linie[2].PunktB, 0);
  ASSERT_EQ(TEREN.IloscTrojkatow, 1);
  EXPECT_EQ(TEREN.Trojkaty[0].Punkt1, 0);
  EXPECT_EQ(TEREN.Trojkaty[0].Linia1, 1);
  EXPECT_DOUBLE_EQ(TEREN.Rogi(0).Z3 , 12.0);
  EXPECT_DOUBLE_EQ(TEREN.Rogi(0).X2 + DaneUstawieniaTrasy.PrzesX1, 10.0);
  EXPECT_DOUBLE_EQ(wlT.WysokoscTekstu, 0.3);
}

TEST_F(ModelPlik, MalyTrojkatAktywnegoTerenuUsuniety) {
  // 0,0005 m2 in TEREN (active), the same in PROJ (inactive)
  testy::Trojkat(TEREN, testy::P(0, 0, 0), testy::P(0.1, 0, 0), testy::P(0, 0.01, 0));
  testy::Trojkat(TEREN, testy::P(0, 0, 0), testy::P(10, 0, 0), testy::P(0, 10, 0));
  testy::Trojkat(WspP, testy::P(0, 0, 0), testy::P(0.1, 0, 0), testy::P(0, 0.01, 0));
  std::vector<std::string> komunikaty;
  const std::string p = Sciezka("maly.mtp");
  std::string m;
  ASSERT_TRUE(ZapiszProjektNMT(p, m));
  OknoGlowne().Komunikat = [&](const std::string& k) { komunikaty.push_back(k); };
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  EXPECT_EQ(TEREN.IloscTrojkatow, 1);
  EXPECT_EQ(WspP.IloscTrojkatow, 1);
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), " Usunięto 1 trójkątów miniejszych niż 0.001m2"),
            komunikaty.end());
}

// A generated model opens as it was saved: the loader's repair finds no triangle to delete
// (survey strings, among them strings whose points lie within 2 mm of straight lines, which
// give thin triangles; clusters; uniform points).
TEST_F(ModelPlik, WygenerowanyModelOtwieraSieTakiSam) {
  const std::pair<const char*, std::vector<TPunktNMT>> zestawy[] = {
      {"rownomierne", testy::Rownomierne(2500, 201)},
      {"ciagi", testy::Ciagi(8, 320, 0.02, 202)},
      {"ciagi_waskie", testy::Ciagi(8, 400, 0.002, 104)},
      {"skupiska", testy::Skupiska(2500, 203)},
  };
  for (const auto& [nazwa, punkty] : zestawy) {
    testy::CzystyModel();
    for (const TPunktNMT& p : punkty) TEREN.DodajPunkt(p);
    GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
    ASSERT_GT(TEREN.IloscTrojkatow, 0) << nazwa;
    const TZbiorNMT przed = TEREN;
    const std::string p = Sciezka("gen.mtp");
    std::string m;
    ASSERT_TRUE(ZapiszProjektNMT(p, m)) << m;
    std::vector<std::string> komunikaty;
    OknoGlowne().Komunikat = [&](const std::string& k) { komunikaty.push_back(k); };
    ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
    EXPECT_TRUE(komunikaty.empty()) << nazwa << ": " << komunikaty.front();
    // (the points lie near the origin: the model is not moved)
    ASSERT_EQ(DaneUstawieniaTrasy.PrzesX1, 0.0);
    ASSERT_EQ(DaneUstawieniaTrasy.PrzesY1, 0.0);
    ASSERT_EQ(TEREN.IloscPunktow, przed.IloscPunktow) << nazwa;
    ASSERT_EQ(TEREN.IloscLinii, przed.IloscLinii) << nazwa;
    ASSERT_EQ(TEREN.IloscTrojkatow, przed.IloscTrojkatow) << nazwa;
    EXPECT_TRUE(TEREN.Punkty == przed.Punkty) << nazwa;
    EXPECT_TRUE(TEREN.Linie == przed.Linie) << nazwa;
    // a generated model's lines and triangles take their coordinates from their points alone
    EXPECT_TRUE(przed.KonceWlasne.empty() && przed.RogiWlasne.empty()) << nazwa;
    EXPECT_TRUE(TEREN.KonceWlasne.empty() && TEREN.RogiWlasne.empty()) << nazwa;
    for (size_t i = 0; i < przed.Trojkaty.size(); ++i) {
      // the file keeps an existing-ground triangle's centre to the millimetre
      const TTrojkatNMT& t = TEREN.Trojkaty[i];
      const TTrojkatNMT& p = przed.Trojkaty[i];
      ASSERT_NEAR(TEREN.Rogi(t).XS(), przed.Rogi(p).XS(), 0.0005) << nazwa << " " << i;
      ASSERT_NEAR(TEREN.Rogi(t).YS(), przed.Rogi(p).YS(), 0.0005) << nazwa << " " << i;
      ASSERT_EQ(TEREN.Rogi(t), przed.Rogi(p)) << nazwa << " " << i;
      // the rest of the record, with the centres made the same
      TTrojkatNMT u = t, v = p;
      TEREN.UstawRogi(u, przed.Rogi(p));
      TEREN.UstawRogi(v, przed.Rogi(p));
      ASSERT_EQ(u, v) << nazwa << " " << i;
    }
  }
}

TEST_F(ModelPlik, WlProR1BezTrasyPolKopiujePROJDoPROJW) {
  testy::Trojkat(WspP, testy::P(0, 0, 1), testy::P(10, 0, 1), testy::P(0, 10, 1));
  std::vector<std::string> l = testy::LinieModelu();
  for (auto& s : l)
    if (s == "#wlPro200#r2") s = "#wlPro200#r1";
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == "#AktywnyTeren200#") l[i + 1] = "3";
  std::string t;
  for (const auto& s : l) t += s + "\r\n";
  const std::string p = Sciezka("r1.mtp");
  Zapisz(p, t);
  std::string m;
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  EXPECT_EQ(WspW.IloscTrojkatow, 1);
  EXPECT_EQ(WspW.IloscPunktow, 3);
  EXPECT_EQ(wlpro.AktywnyTeren, 1);
}

TEST_F(ModelPlik, TylkoRondaR4) {
  TRondo r;
  r.L = {1, 2, 3, 4, 5};
  r.Rl = {6, 7, 8, 9, 10};
  r.Ob = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  r.Rw = r.Rz = r.Rs = r.Ro = 1;
  Ronda.Dodaj(r);
  std::vector<std::string> l = testy::LinieModelu();
  // keep r4, drop r5 and r6 (54 lines + tag + count each)
  auto it = std::find(l.begin(), l.end(), "#GRon200#r5");
  ASSERT_NE(it, l.end());
  l.erase(it - 1, it + 2 * (2 + 59) - 0 + 2);
  std::string t;
  for (const auto& s : l) t += s + "\r\n";
  const std::string p = Sciezka("r4.mtp");
  Zapisz(p, t);
  std::string m;
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  ASSERT_EQ(Ronda.Ilosc, 1);
  EXPECT_EQ(Ronda[0].Rp, Ronda[0].Rl);
  EXPECT_EQ(Ronda[0].Rl, (std::array<float, 5>{6, 7, 8, 9, 10}));
  EXPECT_EQ(Ronda[0].Ob, TRondo{}.Ob);
  // radii of 1 read as their lower limits, in file order (Rw, Rs, Rz, Ro) 4, 3, 2, 1
  EXPECT_EQ((std::array<float, 4>{Ronda[0].Rw, Ronda[0].Rs, Ronda[0].Rz, Ronda[0].Ro}),
            (std::array<float, 4>{4, 3, 2, 1}));
}

// Damaged and hostile files (small files of tests/fixtures/pelago/wrogie): each is refused with
// the file and the line that makes it so; the open model, its caption and its change flag stay.
TEST_F(ModelPlik, WrogiePlikiOdrzuconeZPlikiemILinia) {
  testy::PelnyModel(5600000.0, 6010000.0);
  wlpro.ZapisacDoPliku = 1;
  std::string tytul = "otwarty.mtp";
  OknoGlowne().UstawTytul = [&](const std::string& t) { tytul = t; };
  PortyZm().UstawTytul = OknoGlowne().UstawTytul;
  const std::vector<std::string> przed = testy::LinieModelu();
  struct P {
    const char* plik;
    int linia;
    const char* opis;  // a part of the reason
  };
  const P tab[] = {
      {"losowe.mtp", 1, "plik binarny, a nie plik modelu terenu."},
      {"bez_naglowka.mtp", 1, "brak nagłówka pliku modelu terenu, plik nie jest plikiem modelu terenu."},
      {"utf16.mtp", 1, "plik zapisany w UTF-16, a nie jako plik modelu terenu."},
      {"pusty_plik.mtp", 1, "plik jest pusty."},
      {"same_cr.mtp", 1, "nieprawidłowe końce linii (sam znak CR)"},
      // a list read again with fewer records than the lines and triangles read before it need:
      // accepted, its save would not reopen
      {"sekcja_powtorzona.mtp", 95, "sekcja powtórzona z mniejszą liczbą: indeks punktu linii 0 poza zakresem 0..-1"},
      {"linie_proj_powtorzone.mtp", 74, "sekcja powtórzona z mniejszą liczbą: indeks linii trójkąta 0 poza zakresem 0..-1"},
      // a ratio of 0, whose save would write "1:INF"
      {"spadek_0_1_5.mtp", 18, "nie jest prawidłową komórką połówki"},
      // numbers beyond the data files' limit (Tarvo2 refuses them as well)
      {"zalom_1e300.mtp", 16, "liczba poza zakresem"},
      {"mapa_1e300.mtp", 21, "liczba poza zakresem"},
      {"przypisanie_1e300.mtp", 14, "nie jest prawidłową liczbą"},
      {"indeks_linii_1e300.mtp", 37, "liczba poza zakresem"},
      {"indeks_trojkata_1e30.mtp", 65, "liczba poza zakresem"},
      // an index past the int range is checked before it is converted
      {"indeks_trojkata_duzy.mtp", 65, "indeks linii trójkąta 99999999 poza zakresem 0..2"},
      {"liczba_ujemna.mtp", 13, "poza zakresem"},
  };
  for (const P& p : tab) {
    const std::string sciezka = std::string(DROGI_FIXTURES) + "/pelago/wrogie/" + p.plik;
    ASSERT_TRUE(fs::exists(sciezka)) << sciezka;
    std::string m;
    EXPECT_FALSE(WczytajProjektNMT(sciezka, m)) << p.plik;
    EXPECT_EQ(m.rfind("Plik " + sciezka + ", linia " + std::to_string(p.linia) + ": ", 0), 0u) << m;
    EXPECT_NE(m.find(p.opis), std::string::npos) << m;
    EXPECT_EQ(testy::LinieModelu(), przed) << p.plik;
    EXPECT_EQ(wlpro.ZapisacDoPliku, 1) << p.plik;
    EXPECT_EQ(tytul, "otwarty.mtp") << p.plik;
  }
}

// The cells of the half-sections and the surface cells of the generators and triangles read with
// the ranges their editors take: a value beyond them (one a Single would hold as infinity, a
// profile number past the profile lists) is refused with the file and its line; a value within
// them reopens the same after a save, and no saved file holds "INF" or "NAN".
TEST_F(ModelPlik, KomorkiPozaZakresemEdytoraOdrzuconeZLinia) {
  testy::PelnyModel(5600000.0, 6010000.0);
  const std::vector<std::string> linie = testy::LinieModelu();
  struct Przypadek {
    const char* tag;     // the section
    const char* stary;   // the first line after the tag that holds it
    const char* nowy;
    const char* powod;   // a part of the reason; nullptr: the file reopens the same
  };
  const Przypadek przypadki[] = {
      {"#Polowki200#v2", "0,20H", "1E100H", "liczba poza zakresem"},
      {"#Polowki200#v2", "0,20H", "1E100", "liczba poza zakresem"},
      {"#Polowki200#v2", "0,20H", "-3,5E38B", "liczba poza zakresem"},
      {"#PolowkiPROJ200#v2", "0,20H", "1E39H", "liczba poza zakresem"},
      {"#Polowki200#v2", "0,20H", "INFH", "\"INFH\" nie jest prawidłową liczbą."},
      {"#Polowki200#v2", "0,20H", "NaNN", "\"NaNN\" nie jest prawidłową liczbą."},
      {"#Polowki200#v2", "0,20H", "-1,#INF00G", "nie jest prawidłową liczbą."},
      {"#Polowki200#v2", "3,50", "1E100", "nie jest prawidłową komórką połówki"},
      {"#Polowki200#v2", "-0,02", "N1E30", "nie jest prawidłową komórką połówki"},
      {"#Polowki200#v2", "-0,02", "D100001", "nie jest prawidłową komórką połówki"},
      {"#Polowki200#v2", "-0,02", "1E100%", "nie jest prawidłową komórką połówki"},
      {"#Polowki200#v2", "0,20H", "1E30H", nullptr},
      {"#Polowki200#v2", "0,20H", "InfoH", nullptr},  // a text that is no number: the type '.'
      {"#Polowki200#v2", "0,20H", "-0,35N", nullptr},
      {"#Polowki200#v2", "-0,02", "D100000", nullptr},
      {"#Polowki200#v2", "-0,02", "N-7", nullptr},
      {"#Polowki200#v2", "-0,02", "1E30%", nullptr},
      {"#Polowki200#v2", "-0,02", "2,5E38", nullptr},
      {"#Polowki200#v2", "3,50", "3E38", nullptr},
  };
  int n = 0;
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.stary + " -> " + c.nowy);
    std::vector<std::string> plik = linie;
    const auto tag = std::find(plik.begin(), plik.end(), c.tag);
    ASSERT_NE(tag, plik.end());
    const auto i = std::find(tag, plik.end(), c.stary);
    ASSERT_NE(i, plik.end());
    *i = c.nowy;
    const size_t nr = static_cast<size_t>(i - plik.begin()) + 1;
    std::string t;
    for (const auto& l : plik) t += l + "\r\n";
    const std::string p = Sciezka("komorka" + std::to_string(++n) + ".mtp");
    Zapisz(p, t);
    testy::PelnyModel(5600000.0, 6010000.0);
    const std::vector<std::string> otwarty = testy::LinieModelu();
    std::string m;
    if (c.powod != nullptr) {
      EXPECT_FALSE(WczytajProjektNMT(p, m));
      EXPECT_EQ(m.rfind("Plik " + p + ", linia " + std::to_string(nr) + ": ", 0), 0u) << m;
      EXPECT_NE(m.find(c.powod), std::string::npos) << m;
      EXPECT_EQ(testy::LinieModelu(), otwarty);
      continue;
    }
    ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
    const std::string p2 = Sciezka("komorka_zapis.mtp");
    ASSERT_TRUE(ZapiszProjektNMT(p2, m)) << m;
    const std::string raz = Bajty(p2);
    EXPECT_EQ(raz.find("INF"), std::string::npos);
    EXPECT_EQ(raz.find("NAN"), std::string::npos);
    ASSERT_TRUE(WczytajProjektNMT(p2, m)) << m;
    ASSERT_TRUE(ZapiszProjektNMT(p2, m)) << m;
    EXPECT_EQ(Bajty(p2), raz);
  }
}

// A cell of a generator's surface type and a triangle's surface type: the same ranges.
TEST_F(ModelPlik, TypNawierzchniPozaZakresemOdrzuconyZLinia) {
  testy::PelnyModel(5600000.0, 6010000.0);
  TTrojkatNMT& t = TEREN.Trojkaty.Wlasny()[0];
  t.Typ = {0.37f, 'H', -1};
  GenLinie[0].Typ = {0.4f, 'K', -1};
  const std::vector<std::string> linie = testy::LinieModelu();
  for (const auto& [stary, nowy] : {std::pair{"0,37H", "1E100H"}, std::pair{"0,40K", "1E100K"}}) {
    SCOPED_TRACE(nowy);
    std::vector<std::string> plik = linie;
    const auto i = std::find(plik.begin(), plik.end(), stary);
    ASSERT_NE(i, plik.end());
    *i = nowy;
    std::string tekst;
    for (const auto& l : plik) tekst += l + "\r\n";
    const std::string p = Sciezka("typ.mtp");
    Zapisz(p, tekst);
    std::string m;
    EXPECT_FALSE(WczytajProjektNMT(p, m));
    EXPECT_EQ(m.rfind("Plik " + p + ", linia " + std::to_string(i - plik.begin() + 1) + ": ", 0), 0u) << m;
  }
}

// A zero byte anywhere makes the file a binary one, refused on its line 1 before any other fault,
// also where the read meets it only after hundreds of kB or after a damaged line.
TEST_F(ModelPlik, ZeroDalekoWPlikuToPlikBinarny) {
  testy::Trojkat(TEREN, testy::P(0, 0, 1), testy::P(10, 0, 1), testy::P(0, 10, 1));
  const std::vector<std::string> linie = testy::LinieModelu();
  wlpro.ZapisacDoPliku = 1;
  const std::vector<std::string> przed = testy::LinieModelu();
  const std::string dopelnienie(400000, '\n');
  struct P {
    const char* opis;
    bool zepsuta;
    std::string koniec;
  };
  for (const P& p : {P{"zero at the end", false, dopelnienie + std::string("a\0b\r\n", 5)},
                     P{"zero after a bad number", true, dopelnienie + std::string(1, '\0')},
                     P{"zero at the end, no padding", false, std::string("\0", 1)}}) {
    std::vector<std::string> plik = linie;
    if (p.zepsuta) {
      auto it = std::find(plik.begin(), plik.end(), "#Wspolrzedne200TEREN#");
      ASSERT_NE(it, plik.end());
      it[2] = "56x";
    }
    std::string t;
    for (const auto& l : plik) t += l + "\r\n";
    const std::string sciezka = Sciezka("zero.mtp");
    Zapisz(sciezka, t);
    std::ofstream(sciezka, std::ios::binary | std::ios::app) << p.koniec;
    std::string m;
    EXPECT_FALSE(WczytajProjektNMT(sciezka, m)) << p.opis;
    EXPECT_EQ(m, "Plik " + sciezka + ", linia 1: plik binarny, a nie plik modelu terenu.") << p.opis;
    EXPECT_EQ(testy::LinieModelu(), przed) << p.opis;
    EXPECT_EQ(wlpro.ZapisacDoPliku, 1) << p.opis;
  }
}

// A list read again with the same records replaces the first: the model reopens as it was read.
// Lines' ends and triangles' corners that differ from their points (as a file may give them,
// in the existing ground's lines and in the design sets) come back from a save and an open as
// they were, and only they are kept apart from the points: the others follow their points.
TEST_F(ModelPlik, KonceIRogiInneNizPunktyWracajaPoZapisie) {
  for (TZbiorNMT* z : {&TEREN, &WspP}) {
    testy::Trojkat(*z, testy::P(0, 0, 1), testy::P(10, 0, 1.5), testy::P(0, 10, 2));
    testy::Trojkat(*z, testy::P(20, 0, 1), testy::P(30, 0, 1.5), testy::P(20, 10, 2));
  }
  // the existing ground: one line's level off its point by 0.25 m, one line's end off in plan
  TKonceNMT k0 = TEREN.Konce(0);
  k0.ZA += 0.25;
  TEREN.UstawKonce(TEREN.Linie[0], k0);
  TKonceNMT k4 = TEREN.Konce(4);
  k4.XB += 0.125;
  TEREN.UstawKonce(TEREN.Linie[4], k4);
  // the design set: a line and a triangle off their points
  TKonceNMT w1 = WspP.Konce(1);
  w1.YA -= 0.5;
  WspP.UstawKonce(WspP.Linie[1], w1);
  TRogiNMT r1 = WspP.Rogi(1);
  r1.Z2 = 7.75;
  r1.X3 += 1.0;
  WspP.UstawRogi(WspP.Trojkaty[1], r1);
  ASSERT_EQ(TEREN.KonceWlasne.size(), 2u);
  ASSERT_EQ(WspP.KonceWlasne.size(), 1u);
  ASSERT_EQ(WspP.RogiWlasne.size(), 1u);
  const TZbiorNMT teren = TEREN, wspP = WspP;

  const std::string plik = Sciezka("wlasne.mtp");
  std::string m;
  ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
  const std::string pierwszy = Bajty(plik);
  testy::CzystyModel();
  ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
  for (const auto& [z, przed] : {std::pair{&TEREN, &teren}, std::pair{&WspP, &wspP}}) {
    ASSERT_EQ(z->IloscLinii, przed->IloscLinii);
    ASSERT_EQ(z->IloscTrojkatow, przed->IloscTrojkatow);
    for (int32_t i = 0; i < z->IloscLinii; ++i) EXPECT_EQ(z->Konce(i), przed->Konce(i)) << i;
    for (int32_t i = 0; i < z->IloscTrojkatow; ++i) EXPECT_EQ(z->Rogi(i), przed->Rogi(i)) << i;
  }
  EXPECT_DOUBLE_EQ(TEREN.Konce(0).ZA, 1.25);
  EXPECT_DOUBLE_EQ(WspP.Rogi(1).Z2, 7.75);
  EXPECT_DOUBLE_EQ(WspP.Rogi(WspP.Trojkaty[1]).XS(), (20.0 + 30.0 + 21.0) / 3);
  EXPECT_EQ(TEREN.KonceWlasne.size(), 2u);
  EXPECT_EQ(TEREN.RogiWlasne.size(), 0u);
  EXPECT_EQ(WspP.KonceWlasne.size(), 1u);
  EXPECT_EQ(WspP.RogiWlasne.size(), 1u);
  ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
  EXPECT_EQ(Bajty(plik), pierwszy);
}

TEST_F(ModelPlik, SekcjaPowtorzonaZapisanaOtwieraSieTakSamo) {
  testy::Trojkat(TEREN, testy::P(0, 0, 1), testy::P(10, 0, 1), testy::P(0, 10, 1));
  std::vector<std::string> l = testy::LinieModelu();
  auto it = std::find(l.begin(), l.end(), "#Wspolrzedne200TEREN#");
  ASSERT_NE(it, l.end());
  // the points once more after the triangles, each 2 m higher
  std::vector<std::string> punkty(it, it + 2 + 6 * 3);
  for (size_t k = 2 + 2; k < punkty.size(); k += 6) punkty[k] = "3,000";
  auto tr = std::find(l.begin(), l.end(), "#Trojkaty200TEREN#");
  l.insert(tr + 2 + 11, punkty.begin(), punkty.end());
  std::string t;
  for (const auto& s : l) t += s + "\r\n";
  const std::string p = Sciezka("dwa.mtp");
  Zapisz(p, t);
  std::string m;
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  ASSERT_EQ(TEREN.IloscTrojkatow, 1);
  EXPECT_DOUBLE_EQ(TEREN.Rogi(0).Z2, 3.0);  // the vertices from the points read last
  const std::vector<std::string> raz = testy::LinieModelu();
  ASSERT_TRUE(ZapiszProjektNMT(p, m)) << m;
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  EXPECT_EQ(testy::LinieModelu(), raz);
  EXPECT_DOUBLE_EQ(TEREN.Rogi(0).Z3, 3.0);
}

// A triangle's centre is made from its corners, its two lines only checked: a line that is no
// number, or one beyond the limit, is refused on its line with the message of any number line,
// and the open model stays; any number is taken, and the centre is the corners' mean.
TEST_F(ModelPlik, SrodekTrojkataSprawdzanyNieCzytany) {
  testy::Trojkat(TEREN, testy::P(0, 0, 1), testy::P(10, 0, 1), testy::P(0, 10, 1));
  const std::vector<std::string> linie = testy::LinieModelu();
  const size_t tag = static_cast<size_t>(
      std::find(linie.begin(), linie.end(), "#Trojkaty200TEREN#") - linie.begin());
  ASSERT_LT(tag + 9, linie.size());
  ASSERT_EQ(linie[tag + 1], "1");
  const std::vector<std::string> przed = testy::LinieModelu();
  struct P {
    size_t pole;  // 8: XS, 9: YS (after the tag: the count, three lines, three points)
    const char* tekst;
    const char* blad;  // nullptr: opened
  };
  const P tab[] = {
      {8, "56x", "\"56x\" nie jest prawidłową liczbą."},
      {9, "", "\"\" nie jest prawidłową liczbą."},
      {8, "-", "\"-\" nie jest prawidłową liczbą."},
      {9, "1,2,3", "\"1,2,3\" nie jest prawidłową liczbą."},
      {8, "123456789,5", "liczba \"123456789,5\" poza zakresem (plik uszkodzony)."},
      {9, "-100000000,001", "liczba \"-100000000,001\" poza zakresem (plik uszkodzony)."},
      {8, "1E300", "liczba \"1E300\" poza zakresem (plik uszkodzony)."},
      {8, "99999999,999", nullptr},
      {9, "-100000000", nullptr},
      {8, "0,1234567890123456", nullptr},
      {9, "1E3", nullptr},
      {8, ",5", nullptr},
      {9, "5.", nullptr},
  };
  for (const P& p : tab) {
    std::vector<std::string> plik = linie;
    plik[tag + p.pole] = p.tekst;
    std::string t;
    for (const auto& l : plik) t += l + "\r\n";
    const std::string sciezka = Sciezka("srodek.mtp");
    Zapisz(sciezka, t);
    std::string m;
    if (p.blad != nullptr) {
      EXPECT_FALSE(WczytajProjektNMT(sciezka, m)) << p.tekst;
      EXPECT_EQ(m, "Plik " + sciezka + ", linia " + std::to_string(tag + p.pole + 1) + ": " + p.blad);
      EXPECT_EQ(testy::LinieModelu(), przed) << p.tekst;
      continue;
    }
    ASSERT_TRUE(WczytajProjektNMT(sciezka, m)) << p.tekst << ": " << m;
    ASSERT_EQ(TEREN.IloscTrojkatow, 1);
    const TTrojkatNMT& tr = TEREN.Trojkaty[0];
    const TRogiNMT r = TEREN.Rogi(tr);
    const TPunktNMT& a = TEREN.Punkty[static_cast<size_t>(tr.Punkt1)];
    EXPECT_EQ(r.X1, a.X) << p.tekst;
    EXPECT_EQ(r.Y1, a.Y) << p.tekst;
    EXPECT_EQ(TEREN.Rogi(tr).XS(), (r.X1 + r.X2 + r.X3) / 3) << p.tekst;
    EXPECT_EQ(TEREN.Rogi(tr).YS(), (r.Y1 + r.Y2 + r.Y3) / 3) << p.tekst;
    EXPECT_EQ(testy::LinieModelu(), przed) << p.tekst;
  }
}

// A polygon roundabout of any arm count from 2 to 5 reopens with it (the older layout's least
// count of 4 does not hold for the current one).
TEST_F(ModelPlik, RondoWielokatneOdDwochDoPieciuWlotow) {
  for (int32_t n = 2; n <= 5; ++n) {
    testy::CzystyModel();
    TRondoW r;
    r.Ozn = "R" + std::to_string(n);
    r.iWW = n;
    RondaW.Dodaj(r);
    const std::string p = Sciezka("rw.mtp");
    std::string m;
    ASSERT_TRUE(ZapiszProjektNMT(p, m)) << m;
    RondaW.Oproznij();
    ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
    ASSERT_EQ(RondaW.Ilosc, 1);
    EXPECT_EQ(RondaW[0].iWW, n);
  }
  // the older layout alone keeps its least count
  testy::CzystyModel();
  TRondoW r;
  r.iWW = 2;
  RondaW.Dodaj(r);
  std::vector<std::string> l = testy::LinieModelu();
  auto it = std::find(l.begin(), l.end(), "#GRnW200#r1");
  ASSERT_NE(it, l.end());
  l.erase(it - 1, l.begin() + std::min<long>(static_cast<long>(l.size()), (it - l.begin()) + 2 + 69));
  std::string t;
  for (const auto& s : l) t += s + "\r\n";
  const std::string p = Sciezka("r0.mtp");
  Zapisz(p, t);
  std::string m;
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  ASSERT_EQ(RondaW.Ilosc, 1);
  EXPECT_EQ(RondaW[0].iWW, 4);
}

// A survey of four-decimal levels and coordinates enters the model as its file holds it (three
// decimals, halves away from zero): saving and reopening give the same points, to the bit.
TEST_F(ModelPlik, PomiarCzterechMiejscPoZapisieIOdczycieTenSam) {
  const std::string pomiar = Sciezka("pomiar.txt");
  Zapisz(pomiar,
         "a 5600123,4567 6010234,5675 123,4565\r\n"
         "b 5600150,0004 6010234,0005 120,1234\r\n"
         "c 5600123,4567 6010270,9995 -0,0005\r\n"
         "d 5600180,1111 6010290,2222 99,9999\r\n");
  TWczytanieDanychLogika wcz;
  TUstawieniaWczytania u;
  wcz.UstawPlik(pomiar);
  TWynikWczytania w;
  wcz.TestujDane(1, u, true, w);
  wcz.WprowadzDane(1, u, w);
  ASSERT_EQ(TEREN.IloscPunktow, 4) << w.Komunikat;
  // the three-decimal values, parsed independently of the program
  const double oczekiwane[4][3] = {{5600123.457, 6010234.568, 123.457},
                                   {5600150.000, 6010234.001, 120.123},
                                   {5600123.457, 6010271.000, -0.001},
                                   {5600180.111, 6010290.222, 100.000}};
  auto bezwzgledne = [] {
    std::vector<std::array<double, 3>> v;
    for (const TPunktNMT& p : TEREN.Punkty)
      v.push_back({p.X + DaneUstawieniaTrasy.PrzesX2, p.Y + DaneUstawieniaTrasy.PrzesY2, p.Z});
    return v;
  };
  const auto przed = bezwzgledne();
  for (size_t i = 0; i < 4; ++i)
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(przed[i][k], oczekiwane[i][k]) << i << " " << k;
  const std::string p = Sciezka("pomiar.mtp");
  std::string m;
  ASSERT_TRUE(ZapiszProjektNMT(p, m)) << m;
  const std::string bajty = Bajty(p);
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  EXPECT_EQ(bezwzgledne(), przed);
  ASSERT_TRUE(ZapiszProjektNMT(p, m)) << m;
  EXPECT_EQ(Bajty(p), bajty);
}

// Fields the file writes with fewer decimals than a file may hold are read as the file would write
// them: an arc band's centre (four), angles (float32 of eight) and radius (two), a grid's and a
// centre generator's values (two). A further decimal in a file does not make the next save differ
// from the first (the arc's corners are computed from them).
TEST_F(ModelPlik, PolaGeneratorowCzytaneTakJakZapisywane) {
  testy::PelnyModel();
  std::vector<std::string> l = testy::LinieModelu();
  // the line `o` after a tag
  auto linia = [&](const char* tag, size_t o) -> std::string& {
    const auto it = std::find(l.begin(), l.end(), tag);
    EXPECT_NE(it, l.end()) << tag;
    return *(it + static_cast<std::ptrdiff_t>(o));
  };
  struct P { const char* tag; size_t o; const char* zapisana; const char* wPliku; const char* poZapisie; };
  const P tab[] = {{"#GLuk200#r1", 3, "0,00;0,00;1,00", "0,00004;0,12346;1,00006", "0,00;0,1235;1,0001"},
                   {"#GLuk200#r1", 13, "1,5;2,5", "1,5;2,123456789", "1,5;2,12345672"},
                   {"#GLuk200#r1", 14, "3,25", "3,257", "3,26"},
                   {"#GSia200#r1", 14, "2,5", "2,496", "2,5"},
                   {"#GCen200#r1", 14, "1,5", "-1,506", "-1,51"},
                   {"#GCen200#r1", 15, "2,75", "2,7449", "2,74"}};
  for (const P& p : tab) {
    ASSERT_EQ(linia(p.tag, p.o), p.zapisana) << p.tag;
    linia(p.tag, p.o) = p.wPliku;
  }
  std::string t;
  for (const std::string& s : l) t += s + "\r\n";
  const std::string plik = Sciezka("dwa_miejsca.mtp");
  Zapisz(plik, t);
  std::string m;
  ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
  EXPECT_EQ(GenLuki[0].WartoscLuku, 3.26);
  EXPECT_EQ(GenLuki[0].Punkty[0].Y, 0.1235);
  // an angle is a float32: the file's value read as one
  EXPECT_EQ(GenLuki[0].ParaLuku[1], static_cast<double>(static_cast<float>(2.123456789)));
  EXPECT_EQ(GenSiatki[0].Wartosc, 2.5);
  EXPECT_EQ(GenCentra[0].Wartosc, -1.51f);
  EXPECT_EQ(GenCentra[0].Wartosc2, 2.74);
  ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
  const std::string pierwszy = Bajty(plik);
  l = testy::LinieModelu();
  for (const P& p : tab) EXPECT_EQ(linia(p.tag, p.o), p.poZapisie) << p.tag;
  ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
  ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
  EXPECT_EQ(Bajty(plik), pierwszy);
}

TEST_F(ModelPlik, PlikTrojkatow) {
  const std::string p = Sciezka("t.T3D");
  std::string m;
  ASSERT_TRUE(ZapiszPlikTrojkatow(p, m));
  EXPECT_EQ(m, "Zapisano do pliku trojkątów : " + p);
  EXPECT_EQ(fs::file_size(p), 0u);
  DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = 5000000.0;
  for (int k = 0; k < 3; ++k)
    testy::Trojkat(TEREN, testy::P(k, 1, 2), testy::P(k + 3.5, 4, 5), testy::P(k, 7.25, -8));
  testy::Trojkat(WspP, testy::P(0, 0, 0), testy::P(1, 0, 0), testy::P(0, 1, 0));
  ASSERT_TRUE(ZapiszPlikTrojkatow(p, m));
  const std::string b = Bajty(p);
  ASSERT_EQ(b.size(), 216u);
  auto liczba = [&](size_t off) {
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<uint8_t>(b[off + static_cast<size_t>(i)]);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
  };
  for (int k = 0; k < 3; ++k) {
    const size_t r = 72u * static_cast<size_t>(k);
    const double oczekiwane[9] = {double(k), 1, 2, k + 3.5, 4, 5, double(k), 7.25, -8};
    for (size_t i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(liczba(r + 8 * i), oczekiwane[i]) << k << " " << i;
  }
}

}  // namespace
}  // namespace pelago::pliki
