#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/nmt_plik.h"

namespace tarvo2::nmtplik {
namespace {

const std::string kMTP = std::string(DROGI_FIXTURES) + "/nmt/teren.mtp";
const std::string kNMT = std::string(DROGI_FIXTURES) + "/nmt/teren.nmt";

class NmtPlikTest : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
};

// A current-layout file: 8 header lines, then the given lines.
std::string Plik(const std::vector<std::string>& linie) {
  std::string s;
  s += std::string(67, '*') + "\r\n";  // the box of asterisks Pelago begins with
  for (int i = 1; i < 8; ++i) s += "naglowek\r\n";
  for (const auto& l : linie) s += l + "\r\n";
  return s;
}

std::vector<std::string> Punkty(int n) {
  std::vector<std::string> l = {"#Wspolrzedne200TEREN#", std::to_string(n)};
  for (int i = 0; i < n; ++i)
    for (const std::string& v : {std::to_string(i), std::to_string(i * i), std::string("7,5"),
                                 std::string("N"), std::to_string(i), std::string("")})
      l.push_back(v);
  return l;
}

TEST_F(NmtPlikTest, BiezacyUkladPiecPunktowCzteryTrojkatyLinia) {
  const Wynik w = WczytajTerenMTP(kMTP);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(PunktyNMT.size(), 5u);
  ASSERT_EQ(LinieNMT.size(), 1u);
  ASSERT_EQ(TrojkatyNMT.size(), 4u);
  EXPECT_TRUE(WlasnosciNMT.JestNMT);
  EXPECT_EQ(WlasnosciNMT.PlikNMT, kMTP);
  // either decimal separator; no route: no offset
  EXPECT_DOUBLE_EQ(PunktyNMT[1].X, 5010.0);
  EXPECT_DOUBLE_EQ(PunktyNMT[1].Y, 6000.0);
  EXPECT_DOUBLE_EQ(PunktyNMT[4].Z, 104.0);
  EXPECT_TRUE(PunktyNMT[0].wLinii);
  EXPECT_FALSE(PunktyNMT[1].wLinii);
  const TLiniaModelu& l = LinieNMT[0];
  EXPECT_EQ(l.Pkt1, 0);
  EXPECT_EQ(l.Pkt2, 4);
  EXPECT_TRUE(l.Uzytkownika);
  EXPECT_DOUBLE_EQ(KonceLinii(l).Z2, 104.0);
  // a triangle's vertices are its points'
  const TTrojkatModelu& t = TrojkatyNMT[1];
  EXPECT_EQ(t.Pkt1, 1);
  EXPECT_EQ(t.Pkt3, 4);
  EXPECT_DOUBLE_EQ(WierzcholekNMT(t, 1).X, 5010.0);
  EXPECT_DOUBLE_EQ(WierzcholekNMT(t, 1).Y, 6010.0);
  EXPECT_DOUBLE_EQ(WierzcholekNMT(t, 2).Z, 104.0);
  EXPECT_EQ(t.Naw, "0,20N");
  EXPECT_EQ(TrojkatyNMT[0].Kolor, 0xC0C0C0u);  // clSilver
  EXPECT_EQ(TrojkatyNMT[1].Kolor, 0xC8C8C8u);
  // the options section
  EXPECT_TRUE(w.Opcje.Jest);
  EXPECT_TRUE(WlasnosciNMT.Eliminacja);
  EXPECT_FLOAT_EQ(WlasnosciNMT.hdop, 0.02f);
  EXPECT_FLOAT_EQ(WlasnosciNMT.lmax, 1.5f);
}

TEST_F(NmtPlikTest, StarszyUkladNumeryOdJedynkiITekstyTrojkatow) {
  const Wynik w = WczytajTerenNMT(kNMT);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(TrojkatyNMT.size(), 4u);
  // written 1, 2, 5: the first two points and the centre
  EXPECT_EQ(TrojkatyNMT[0].Pkt1, 0);
  EXPECT_EQ(TrojkatyNMT[0].Pkt3, 4);
  EXPECT_DOUBLE_EQ(WierzcholekNMT(TrojkatyNMT[0], 0).X, 5000.0);
  EXPECT_DOUBLE_EQ(WierzcholekNMT(TrojkatyNMT[0], 2).Z, 104.0);
  EXPECT_EQ(LinieNMT[0].Pkt1, 0);
  EXPECT_EQ(LinieNMT[0].Pkt2, 4);
  // "#TrojkatyTarvo2#" replaces the texts in triangle order
  EXPECT_EQ(TrojkatyNMT[0].Naw, "0,30H");
  EXPECT_EQ(TrojkatyNMT[3].Naw, "0,25BH");
  EXPECT_TRUE(WlasnosciNMT.Eliminacja);  // exactly "TRUE"
  EXPECT_FLOAT_EQ(WlasnosciNMT.hdop, 0.05f);
  EXPECT_FLOAT_EQ(WlasnosciNMT.lmax, 2.5f);
}

TEST_F(NmtPlikTest, ListaPunktowPokazujePierwszeWierszeIIleDalej) {
  // A model of a million points listed line by line filled the box for 15 s: the list holds the
  // first lines and the count of the rest; the extents still cover every point.
  const int n = static_cast<int>(txt::kWierszeListy) + 3;
  std::vector<std::string> l = Punkty(n);
  ASSERT_TRUE(WczytajTerenZTekstu(Plik(l), "a.mtp", false).Ok);
  const DaneNMT d = PokazDaneNMT();
  ASSERT_EQ(d.Punkty.size(), txt::kWierszeListy);
  EXPECT_EQ(d.PunktyPominiete, 3u);
  EXPECT_EQ(d.Punkty.back().substr(0, 4), std::to_string(txt::kWierszeListy));
  const std::string maks = std::to_string((n - 1) * (n - 1)) + ",00";  // the last point's, not listed
  EXPECT_TRUE(d.LabMaxX == maks || d.LabMaxY == maks) << d.LabMaxX << " " << d.LabMaxY;
  const std::string t = txt::TekstListy(d.Punkty, d.PunktyPominiete);
  EXPECT_EQ(t.substr(t.rfind('\n') + 1), "... (jeszcze 3 wierszy)");
}

TEST_F(NmtPlikTest, CzteryPunktyToNieModelATagiWNaglowkuNieCzytane) {
  Wynik w = WczytajTerenZTekstu(Plik(Punkty(4)), "a.mtp", false);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(PunktyNMT.size(), 4u);
  EXPECT_FALSE(WlasnosciNMT.JestNMT);
  EXPECT_EQ(PokazDaneNMT().Punkty.size(), 4u);  // listed all the same
  // tags within the 8 header lines are skipped: a file whose points' section stands there holds
  // no model and is refused; the model loaded stays
  std::string s = std::string(67, '*') + "\r\n";
  for (const auto& l : Punkty(5)) s += l + "\r\n";
  w = WczytajTerenZTekstu(s, "b.mtp", false);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Blad, "Plik b.mtp, linia 1: brak sekcji \"#Wspolrzedne200TEREN#\", plik nie zawiera modelu terenu.");
  EXPECT_EQ(PunktyNMT.size(), 4u);
}

TEST_F(NmtPlikTest, UjemneHdopCzytaneJakoZero) {
  auto l = Punkty(5);
  for (const char* v : {"#wlVID200#r1", "N", "-0,5", "abc"}) l.push_back(v);
  const Wynik w = WczytajTerenZTekstu(Plik(l), "a.mtp", false);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_FALSE(WlasnosciNMT.Eliminacja);
  EXPECT_FLOAT_EQ(WlasnosciNMT.hdop, 0.0f);
  EXPECT_FLOAT_EQ(WlasnosciNMT.lmax, 0.0f);  // not a number: the default 0
  // a text that names no finite number, or a number beyond the file's limit, is no default: the
  // file is refused on its line, the model it would replace kept
  for (const char* zly : {"NaN", "INF", "1,#QNAN", "1E9"}) {
    auto z = Punkty(5);
    for (const char* v : {"#wlVID200#r1", "N", "0,02", zly}) z.push_back(v);
    const Wynik b = WczytajTerenZTekstu(Plik(z), "b.mtp", false);
    EXPECT_FALSE(b.Ok) << zly;
    EXPECT_EQ(b.Blad.rfind("Plik b.mtp, linia 44: ", 0), 0u) << b.Blad;
    EXPECT_EQ(PunktyNMT.size(), 5u);
  }
}

TEST_F(NmtPlikTest, PrzesuniecieTrasyZachowujePolozenieWSwiecie) {
  DaneUstawieniaTrasy.PrzesuniecieX = 5000.0;
  DaneUstawieniaTrasy.PrzesuniecieY = 6000.0;
  ASSERT_TRUE(WczytajTerenMTP(kMTP).Ok);
  EXPECT_DOUBLE_EQ(PunktyNMT[2].X, 10.0);
  EXPECT_DOUBLE_EQ(PunktyNMT[2].Y, 10.0);
  EXPECT_DOUBLE_EQ(WierzcholekNMT(TrojkatyNMT[1], 1).X, 10.0);
  EXPECT_DOUBLE_EQ(KonceLinii(LinieNMT[0]).X2, 5.0);
  const auto przed = PokazDaneNMT().Punkty;
  // a route computation with another offset re-bases the model
  DaneUstawieniaTrasy.PrzesuniecieX = 4000.0;
  DaneUstawieniaTrasy.PrzesuniecieY = 7000.0;
  PrzeliczWspolrzedneNMT();
  EXPECT_DOUBLE_EQ(PunktyNMT[2].X, 1010.0);
  EXPECT_DOUBLE_EQ(PunktyNMT[2].Y, -990.0);
  EXPECT_DOUBLE_EQ(TrojkatyNMT[1].YS + 7000.0, 6005.0);
  EXPECT_DOUBLE_EQ(WlasnosciNMT.X0, 4000.0);
  EXPECT_EQ(PokazDaneNMT().Punkty, przed);  // the listed world values stay
}

TEST_F(NmtPlikTest, ListaPunktowIKolumny) {
  ASSERT_TRUE(WczytajTerenMTP(kMTP).Ok);
  const DaneNMT d = PokazDaneNMT();
  ASSERT_EQ(d.Punkty.size(), 5u);
  // number ends in column 3, the second coordinate in 19, the first in 34, the level in 44
  EXPECT_EQ(d.Punkty[1], "  2" + std::string(9, ' ') + "6000,00" + std::string(8, ' ') + "5010,00" +
                             std::string(4, ' ') + "101,00  ");
  EXPECT_EQ(d.LabMaxY, "5010,00");
  EXPECT_EQ(d.LabMinX, "6000,00");
  EXPECT_EQ(d.LabMaxZ, "104,00");
  EXPECT_EQ(d.IloscPunktow, "5 punktów");
  EXPECT_EQ(d.IloscLinii, "1  (w tym użytkownika - 1) linii nieciągłości");
  EXPECT_EQ(d.IloscTrojkatow, "4 trójkątów");
  EXPECT_EQ(d.OpisWspol, "Brak danych o trasie!");
}

TEST_F(NmtPlikTest, TrasaCzesciowoWObszarzeModelu) {
  ASSERT_TRUE(WczytajTerenMTP(kMTP).Ok);
  auto& t = DaneUstawieniaTrasy;
  t.TrasaPoprawna = 1;
  struct Przypadek {
    double minX, maxX, minY, maxY;
    const char* tekst;
    plat::TColor kolor;
  };
  const Przypadek p[] = {
      {5001, 5009, 6001, 6009, "Wsp. trasy zawierają się w obszarze współrzędnych NMT", 0},
      {5001, 5009, 5990, 6009, "Wsp. trasy zawierają CZĘSCIOWO się w obszarze wsp. NMT", 0x008000},
      {4000, 5009, 5990, 6009, "Wsp. trasy NIE ZAWIERAJĄ się w obszarze wsp. NMT", 0x0000FF},
      {5000, 5009, 6001, 6009, "Wsp. trasy zawierają CZĘSCIOWO się w obszarze wsp. NMT", 0x008000},
  };
  for (const auto& c : p) {
    t.MinX = c.minX, t.MaxX = c.maxX, t.MinY = c.minY, t.MaxY = c.maxY;
    const DaneNMT d = PokazDaneNMT();
    EXPECT_EQ(d.OpisWspol, c.tekst) << c.minX << " " << c.minY;
    EXPECT_EQ(d.KolorOpisu, c.kolor);
  }
}

// Damaged files: the model and the route stay as they were, the message names file and line.
TEST_F(NmtPlikTest, UszkodzonyPlikZostawiaModel) {
  ASSERT_TRUE(WczytajTerenMTP(kMTP).Ok);
  const auto punkty = PunktyNMT.size();
  auto trojkat = [](const std::string& p1) {
    return std::vector<std::string>{"#Trojkaty200TEREN#", "1", "0", "0", "0", "0", "1", p1,
                                    "1", "1", "0,00H", "N", "clSilver"};
  };
  auto z = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Przypadek {
    std::vector<std::string> linie;
    const char* fragment;
  };
  const Przypadek p[] = {
      {z(Punkty(5), {"#Wspolrzedne200TEREN#", "1", "1,5", "x", "3", "N", "", ""}), "linia 44"},
      {{"#Wspolrzedne200TEREN#", "9", "1", "2", "3", "N", "", ""}, "większa niż liczba linii"},
      {z(Punkty(5), trojkat("5")), "numer punktu 5 poza tabelą punktów"},
      {z(Punkty(5), trojkat("-1")), "numer punktu -1 poza tabelą punktów"},
      {z(Punkty(5), {"#Linie200TEREN#", "1", "0", "0", "0", "7", "1", "1", "1", "0", "0", "T",
                     "N", "N", "N", "N", "N"}),
       "linia nieciągłości: numer punktu 7"},
  };
  for (const auto& c : p) {
    const Wynik w = WczytajTerenZTekstu(Plik(c.linie), "zly.mtp", false);
    EXPECT_FALSE(w.Ok);
    EXPECT_NE(w.Blad.find("zly.mtp"), std::string::npos) << w.Blad;
    EXPECT_NE(w.Blad.find(c.fragment), std::string::npos) << w.Blad;
    EXPECT_EQ(PunktyNMT.size(), punkty);
    EXPECT_EQ(WlasnosciNMT.PlikNMT, kMTP);
  }
}

TEST_F(NmtPlikTest, StarszyUkladZaDuzoTekstowTrojkatowOdrzucony) {
  std::vector<std::string> l = {"#Wspolrzedne#", "3", "0", "0", "1", "N", "1", "0", "1", "N",
                                "0", "1", "1", "N", "#Trojkaty#", "1", "1", "2", "3", "1", "2",
                                "3", "0", "0", "x", "N", "clSilver", "#TrojkatyTarvo2#", "2",
                                "0,30H", "0,30N"};
  Wynik w = WczytajTerenZTekstu(Plik(l), "a.nmt", true);
  EXPECT_FALSE(w.Ok);
  EXPECT_NE(w.Blad.find("większa niż liczba trójkątów"), std::string::npos) << w.Blad;
  EXPECT_TRUE(TrojkatyNMT.empty());
  l[28] = "1";
  l.pop_back();
  w = WczytajTerenZTekstu(Plik(l), "a.nmt", true);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(TrojkatyNMT[0].Naw, "0,30H");
}

// The surface text of a triangle is the first 7 characters of its line in both layouts, also
// where each character takes 2 or 3 bytes of UTF-8 (Polish letters, the typographic signs of
// windows-1250), and it stays so through a re-base of the model.
TEST_F(NmtPlikTest, TekstNawierzchniPierwszeSiedemZnakow) {
  const std::string teksty[] = {"0,30H", "", "  0,30H", "12345678", "0,25BHx", "ąęśćżźłó",
                                "€„”…†‡‰™", "Ż€ź", "0,30H \t"};
  for (const std::string& t : teksty) {
    std::vector<std::string> l = Punkty(5);
    for (const char* v : {"#Trojkaty200TEREN#", "1", "0", "0", "0", "0", "1", "2", "1", "1"})
      l.push_back(v);
    l.insert(l.end(), {t, "N", "clSilver"});
    std::string bajty = txt::Utf8ToCp1250(Plik(l));
    Wynik w = WczytajTerenZTekstu(bajty, "n.mtp", false);
    ASSERT_TRUE(w.Ok) << w.Blad;
    ASSERT_EQ(TrojkatyNMT.size(), 1u);
    EXPECT_EQ(TrojkatyNMT[0].Naw, txt::Cut(t, 7)) << t;
    DaneUstawieniaTrasy.PrzesuniecieX = 100.0;
    PrzeliczWspolrzedneNMT();
    EXPECT_EQ(TrojkatyNMT[0].Naw, txt::Cut(t, 7)) << t;
    DaneUstawieniaTrasy.PrzesuniecieX = 0.0;
    // the older layout: the triangle's own text, then the one of "#TrojkatyTarvo2#"
    const std::vector<std::string> s = {"#Wspolrzedne#", "3", "0", "0", "1", "N", "1", "0", "1", "N",
                                        "0", "1", "1", "N", "#Trojkaty#", "1", "1", "2", "3", "1",
                                        "2", "3", "0", "0", t, "N", "clSilver"};
    w = WczytajTerenZTekstu(txt::Utf8ToCp1250(Plik(s)), "n.nmt", true);
    ASSERT_TRUE(w.Ok) << w.Blad;
    EXPECT_EQ(TrojkatyNMT[0].Naw, txt::Cut(t, 7)) << t;
    std::vector<std::string> s2 = s;
    s2[24] = "x";
    s2.insert(s2.end(), {"#TrojkatyTarvo2#", "1", t});
    w = WczytajTerenZTekstu(txt::Utf8ToCp1250(Plik(s2)), "n.nmt", true);
    ASSERT_TRUE(w.Ok) << w.Blad;
    EXPECT_EQ(TrojkatyNMT[0].Naw, txt::Cut(t, 7)) << t;
  }
}

// A break line's ends are the values of its record as read, whether they are its points' (kept
// as the points, to the bit) or not (kept as the line's own), whichever order the sections come
// in, and they follow a re-base of the model.
TEST_F(NmtPlikTest, KonceLiniiJakWPliku) {
  auto linia = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> l = {"#Linie200TEREN#", "1"};
    l.insert(l.end(), a.begin(), a.end());
    l.insert(l.end(), b.begin(), b.end());
    l.insert(l.end(), {"0", "T", "N", "N", "N", "N", "N"});
    return l;
  };
  auto z = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Punkty(5): point i at (i, i*i, 7,5)
  const auto zPunktow = linia({"1", "1", "7,5", "1"}, {"3", "9", "7,5", "3"});
  const auto innaRzedna = linia({"1", "1", "7,5", "1"}, {"3", "9", "7,6", "3"});
  const auto innyPunkt = linia({"1", "1", "7,5", "2"}, {"3", "9", "7,5", "3"});
  const std::vector<std::string> inne = {"#Wspolrzedne200TEREN#", "5", "0", "0", "1", "N", "", "",
                                         "1", "2", "3", "N", "", "", "2", "4", "1", "N", "", "",
                                         "3", "5", "1", "N", "", "", "4", "6", "1", "N", "", ""};
  struct Przypadek {
    std::vector<std::string> linie;
    TKonceLinii konce;
    bool wlasne;
  };
  const Przypadek p[] = {
      {z(Punkty(5), zPunktow), {1, 1, 7.5, 3, 9, 7.5}, false},
      {z(Punkty(5), innaRzedna), {1, 1, 7.5, 3, 9, 7.6}, true},
      {z(Punkty(5), innyPunkt), {1, 1, 7.5, 3, 9, 7.5}, true},
      {z(zPunktow, Punkty(5)), {1, 1, 7.5, 3, 9, 7.5}, true},
      {z(z(Punkty(5), zPunktow), inne), {1, 1, 7.5, 3, 9, 7.5}, true},
  };
  for (const auto& c : p) {
    for (const double dx : {0.0, 100.0}) {
      DaneUstawieniaTrasy.PrzesuniecieX = dx;
      DaneUstawieniaTrasy.PrzesuniecieY = 2 * dx;
      const Wynik w = WczytajTerenZTekstu(Plik(c.linie), "l.mtp", false);
      ASSERT_TRUE(w.Ok) << w.Blad;
      ASSERT_EQ(LinieNMT.size(), 1u);
      EXPECT_EQ(LinieNMT[0].Konce >= 0, c.wlasne);
      EXPECT_EQ(KonceLiniiNMT.size(), c.wlasne ? 1u : 0u);
      for (const double d : {0.0, 30.0}) {  // as read, then after a re-base
        const TKonceLinii k = KonceLinii(LinieNMT[0]);
        EXPECT_DOUBLE_EQ(k.X1 + dx + d, c.konce.X1);
        EXPECT_DOUBLE_EQ(k.Y1 + 2 * dx, c.konce.Y1);
        EXPECT_DOUBLE_EQ(k.Z1, c.konce.Z1);
        EXPECT_DOUBLE_EQ(k.X2 + dx + d, c.konce.X2);
        EXPECT_DOUBLE_EQ(k.Y2 + 2 * dx, c.konce.Y2);
        EXPECT_DOUBLE_EQ(k.Z2, c.konce.Z2);
        DaneUstawieniaTrasy.PrzesuniecieX = dx + 30.0;
        PrzeliczWspolrzedneNMT();
      }
    }
  }
  DaneUstawieniaTrasy.PrzesuniecieX = DaneUstawieniaTrasy.PrzesuniecieY = 0.0;
  EXPECT_EQ(sizeof(TLiniaModelu), 24u);
}

// The record keeps its text in place: 7 characters of up to 3 bytes each; characters beyond
// windows-1250 (4 bytes) are kept whole within its 21 bytes. A triangle record is the size of
// nine doubles.
TEST(TekstNaw, SiedemZnakowWMiejscu) {
  struct Przypadek {
    std::string tekst, zostaje;
  };
  const Przypadek p[] = {
      {"0,30H", "0,30H"},
      {"0,30HNGK", "0,30HNG"},
      {"ąęśćżźłó", "ąęśćżźł"},
      {"€„”…†‡‰™", "€„”…†‡‰"},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
      {"", ""},
  };
  for (const auto& c : p) {
    TTekstNaw t;
    t = c.tekst;
    EXPECT_EQ(t, c.zostaje) << c.tekst;
    EXPECT_EQ(t.Tekst(), c.zostaje);
    EXPECT_EQ(TTekstNaw(c.tekst), t);
  }
  EXPECT_LE(sizeof(TTrojkatModelu), 9 * sizeof(double));
}

TEST_F(NmtPlikTest, TrasaStarszegoUkladu) {
  const Wynik w = WczytajTraseNMT(kNMT);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(ZalomyDane.size(), 2u);
  EXPECT_EQ(ZalomyDane[0].Opis, "W1");
  EXPECT_DOUBLE_EQ(ZalomyDane[0].WspX, 6001.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[0].WspY, 5001.0);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 0.0f);  // "Puste1"
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.PikPoczatkowy, 100.0f);
  EXPECT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  EXPECT_EQ(ProjektZmieniony, 1);
  // the model follows the route's offset
  ASSERT_TRUE(WczytajTerenNMT(kNMT).Ok);
  EXPECT_DOUBLE_EQ(PunktyNMT[0].X + DaneUstawieniaTrasy.PrzesuniecieX, 5000.0);
  EXPECT_DOUBLE_EQ(WlasnosciNMT.X0, DaneUstawieniaTrasy.PrzesuniecieX);
}

TEST_F(NmtPlikTest, PlikBezTrasyZostawiaTrase) {
  ZalomyDane.resize(2);
  ZalomyDane[0].Opis = "A";
  DaneUstawieniaTrasy.LiczbaZalomow = 2;
  const Wynik w = WczytajTraseMTP(kMTP);
  EXPECT_FALSE(w.Ok);
  EXPECT_NE(w.Blad.find("nie zawiera danych trasy"), std::string::npos);
  ASSERT_EQ(ZalomyDane.size(), 2u);
  EXPECT_EQ(ZalomyDane[0].Opis, "A");
}

TEST_F(NmtPlikTest, RodzajPoRozszerzeniu) {
  EXPECT_EQ(RodzajPliku("a/b.mtp"), "MTP");
  EXPECT_EQ(RodzajPliku("C.NmT"), "NMT");
  EXPECT_EQ(RodzajPliku("c.txt"), "");
  EXPECT_FALSE(WczytajTerenMTP("/nie/ma/takiego.mtp").Ok);
}

}  // namespace
}  // namespace tarvo2::nmtplik
