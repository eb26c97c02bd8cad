// The numbers of the kerb and pavement blocks: every field is taken from its lowest to its
// highest value and refused one step beyond, with the file and the line, alike in a library file
// and in a project file; the kerb outlines stay inside 32 bits for any record; and what the
// editor makes of any typed text is written so that it opens again.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/text/cp1250.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/edytor_naw.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obrysy_kraw.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

// The lines of a block, CR LF ended.
std::string Tekst(const std::vector<std::string>& linie) {
  std::string t;
  for (const auto& l : linie) t += l + "\r\n";
  return t;
}

// One kerb (the basic K3 with a gutter) as its library block writes it; line 1 is the marker.
std::vector<std::string> BlokKraweznika() {
  return {"###___Kra_v1", "1", "Kraw. podst sciek", "K", "3", "12", "N", "T",
          // ks1 ks2 kh1 kh2 SzerokoscPods ph1 ls1 ls2 lh11 lh12 lh2 SzerokoscLawa PodsypkaLawa
          // ss1 sh1 sph1
          "4", "11", "12", "18", "15", "5", "23", "11", "10", "15", "10", "15", "5", "20", "8",
          "3", ""};
}

// One pavement of two layers, the second stepped with a bevel, and one offset layer.
std::vector<std::string> BlokNawierzchni() {
  return {"###___Naw_v1", "1", "Jezdnia", "10.0", "-1.0", "N1", "T", "2",
          "SMA", "4.0", "0.0", " 0.0", "AC", "6.0", "3.0", "n0.5",
          "1", "PODB", "6.0", "3.0", "6.0", ""};
}

struct Pole {
  const char* nazwa;
  int linia;             // 1-based line of the block
  const char* przyjete[4];  // at the limits and just inside
  const char* odrzucone[2];  // just beyond
  const char* komunikat;     // the text of the refusal after "linia N: "
};

// Each kerb field at its limits: sizes -1..1000 cm, the widths on the bench and the bedding
// -1..2000 (sums of two sizes), the rise -20..50 as the editor keeps it, the number -1..999.
const Pole kPolaKraweznika[] = {
    {"numer", 5, {"-1", "0", "999", "998"}, {"-2", "1000"}, "numer krawężnika"},
    {"dy", 6, {"-20", "-19", "50", "49"}, {"-21", "51"}, "wymiar krawężnika dy"},
    {"ks1", 9, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika ks1"},
    {"ks2", 10, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika ks2"},
    {"kh1", 11, {"-1", "0", "1000", "999"}, {"-2147483648", "1001"}, "wymiar krawężnika kh1"},
    {"kh2", 12, {"-1", "0", "1000", "999"}, {"-2", "2147483647"}, "wymiar krawężnika kh2"},
    {"SzerokoscPods", 13, {"-1", "0", "2000", "1999"}, {"-2", "2001"},
     "wymiar krawężnika szerokość na podsypce"},
    {"ph1", 14, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika ph1"},
    {"ls1", 15, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika ls1"},
    {"ls2", 16, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika ls2"},
    {"lh11", 17, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika lh11"},
    {"lh12", 18, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika lh12"},
    {"lh2", 19, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika lh2"},
    {"SzerokoscLawa", 20, {"-1", "0", "2000", "1999"}, {"-2", "2001"},
     "wymiar krawężnika szerokość na ławie"},
    {"PodsypkaLawa", 21, {"-1", "0", "1000", "999"}, {"-2", "1001"},
     "wymiar krawężnika podsypka na ławie"},
    {"ss1", 22, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika ss1"},
    {"sh1", 23, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika sh1"},
    {"sph1", 24, {"-1", "0", "1000", "999"}, {"-2", "1001"}, "wymiar krawężnika sph1"},
};

// Each pavement length at its limits: a layer's thickness, step and bevel within 10000 cm either
// way, the totals within 100000.
const Pole kPolaNawierzchni[] = {
    {"H", 4, {"100000", "99999.9", "-100000", "0"}, {"100000.1", "-100001"}, "grubość nawierzchni"},
    {"Rezerwa", 5, {"100000", "-100000", "-1", "0"}, {"100001", "-1e6"}, "rezerwa nawierzchni"},
    {"Grubosc", 10, {"10000", "9999.99", "-10000", "0"}, {"10000.01", "-1e30"},
     "grubość warstwy nawierzchni"},
    {"Odsadzki", 15, {"10000", "9999", "-10000", "0"}, {"10001", "-10000.5"},
     "odsadzka warstwy nawierzchni"},
    {"Grubosc ods.", 19, {"10000", "0", "-10000", "1.5"}, {"10000.5", "-20000"},
     "grubość warstwy odsadzki nawierzchni"},
    {"onaw", 20, {"100000", "-100000", "0", "3"}, {"100000.5", "-1e9"},
     "szerokość odsadzki nawierzchni"},
    {"hods", 21, {"100000", "-100000", "0", "6"}, {"1e38", "-100001"},
     "wysokość odsadzki nawierzchni"},
};

// A material's default thickness: 0..10000 cm (a negative one is taken as 0, as always).
const Pole kGruboscMaterialu = {"GruboscDomyslna", 4, {"10000", "9999.5", "0", "-5"},
                                {"10000.5", "-10001"}, "grubość materiału nawierzchni"};

// The bevel ("n0.5": a letter and a ratio) at line 16.
const Pole kSkos = {"Skos", 16, {"n10000", "n-10000", " 9999", "n0"}, {"n10001", "n-1e7"},
                    "skos warstwy nawierzchni"};

class ZakresyBibliotek : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    folder_ = fs::temp_directory_path() / ("tarvo2_zakresy_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    zapisane_ = Haki;
    Haki.PrzeliczNiwelety = nullptr;
    Haki.PrzeliczTrase = nullptr;
    Haki.PrzeliczPrzekroje = nullptr;
  }
  void TearDown() override {
    Haki = zapisane_;
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string Plik(const std::string& nazwa, const std::string& tekst) {
    const std::string p = (folder_ / nazwa).string();
    std::ofstream(p, std::ios::binary) << tekst;
    return p;
  }
  // The block with one line replaced, read from a library file; the message when refused. (A
  // pavement library holds its pavements' block, empty beside a block of materials.)
  bool CzytajBiblioteke(const std::vector<std::string>& blok, bool kraweznik, std::string& kom) {
    const bool bezNawierzchni = !kraweznik && blok[0] != "###___Naw_v1";
    const std::string p =
        Plik(kraweznik ? "k.kra" : "n.naw", Tekst(blok) + (bezNawierzchni ? "###___Naw_v1\r\n0\r\n" : ""));
    return kraweznik ? WczytajBibliotekeKraw(p, kom) : WczytajBibliotekeNaw(p, true, kom);
  }
  // The block in place of the project's own block of that kind; the line of the project file at
  // which the block begins.
  WynikOdczytu CzytajProjekt(const std::vector<std::string>& blok, int& poczatek) {
    const std::vector<DaneKraweznika> krawezniki = KatalogKraweznikow;
    const std::vector<DaneNawierzchni> nawierzchnie = KatalogNawierzchni;
    const std::vector<DaneMaterialu> materialy = Materialy;
    KatalogKraweznikow.clear();
    KatalogNawierzchni.clear();
    Materialy.clear();
    std::string t = txt::Utf8ToCp1250(ZbudujProjekt().Tekst());
    const std::string znacznik = blok[0] + "\r\n";
    const size_t a = t.find(znacznik);
    EXPECT_NE(a, std::string::npos);
    // the project's own empty block: marker, count 0
    const size_t b = a + znacznik.size() + 3;
    t = t.substr(0, a) + Tekst(blok) + t.substr(b);
    poczatek = static_cast<int>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(a), '\n')) + 1;
    KatalogKraweznikow = krawezniki;
    KatalogNawierzchni = nawierzchnie;
    Materialy = materialy;
    return OdczytajProjektZTekstu(t, "p.tvr");
  }
  void Sprawdz(const std::vector<std::string>& wzor, const Pole& pole, bool kraweznik) {
    for (const char* v : pole.przyjete) {
      auto blok = wzor;
      blok[static_cast<size_t>(pole.linia - 1)] = v;
      std::string kom;
      EXPECT_TRUE(CzytajBiblioteke(blok, kraweznik, kom)) << pole.nazwa << " = " << v << ": " << kom;
      int poczatek = 0;
      const WynikOdczytu w = CzytajProjekt(blok, poczatek);
      EXPECT_TRUE(w.Ok) << pole.nazwa << " = " << v << ": " << w.Blad;
      // what was read is written so that it reads again
      if (w.Ok) {
        const std::string zapis = txt::Utf8ToCp1250(ZbudujProjekt().Tekst());
        const WynikOdczytu w2 = OdczytajProjektZTekstu(zapis, "p2.tvr");
        EXPECT_TRUE(w2.Ok) << pole.nazwa << " = " << v << ": " << w2.Blad;
        EXPECT_EQ(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()), zapis) << pole.nazwa << " = " << v;
      }
    }
    for (const char* v : pole.odrzucone) {
      auto blok = wzor;
      blok[static_cast<size_t>(pole.linia - 1)] = v;
      const std::string nazwa = kraweznik ? "k.kra" : "n.naw";
      std::string kom;
      EXPECT_FALSE(CzytajBiblioteke(blok, kraweznik, kom)) << pole.nazwa << " = " << v;
      EXPECT_EQ(kom.rfind("Plik " + nazwa + ", linia " + std::to_string(pole.linia) + ": " +
                              pole.komunikat + " ",
                          0),
                0u)
          << kom;
      // in a project file: refused with its line there, the open project untouched
      ZmienneProg.NowyProjekt();
      NazwaProjektu = "otwarty";
      const std::string otwarty = ZbudujProjekt().Tekst();
      int poczatek = 0;
      const WynikOdczytu w = CzytajProjekt(blok, poczatek);
      EXPECT_FALSE(w.Ok) << pole.nazwa << " = " << v;
      EXPECT_EQ(ZbudujProjekt().Tekst(), otwarty) << pole.nazwa << " = " << v;
      EXPECT_EQ(w.Blad.rfind("Plik p.tvr, linia " + std::to_string(poczatek + pole.linia - 1) +
                                 ": " + pole.komunikat + " ",
                             0),
                0u)
          << w.Blad;
    }
  }
  fs::path folder_;
  HakiProjektu zapisane_;
};

TEST_F(ZakresyBibliotek, KerbFieldsAreTakenToTheirLimitsAndRefusedBeyond) {
  for (const Pole& p : kPolaKraweznika) Sprawdz(BlokKraweznika(), p, true);
}

TEST_F(ZakresyBibliotek, PavementLengthsAreTakenToTheirLimitsAndRefusedBeyond) {
  for (const Pole& p : kPolaNawierzchni) Sprawdz(BlokNawierzchni(), p, false);
  Sprawdz(BlokNawierzchni(), kSkos, false);
  Sprawdz({"###___Mat_v1", "1", "NA NAS", "4.0", "clRed", "o1", "o2", "u1", "u2", ""},
          kGruboscMaterialu, false);
}

// The damaged project of the report: a kerb of height -2147483648 is refused with its line, and
// the catalogue of the open project keeps its kerbs.
TEST_F(ZakresyBibliotek, AKerbOfTheIntegerLimitIsRefusedWithItsLine) {
  auto blok = BlokKraweznika();
  blok[10] = "-2147483648";
  int poczatek = 0;
  naw::KraweznikiPodstawowe();
  const size_t ile = KatalogKraweznikow.size();
  ASSERT_EQ(ile, 9u);
  const WynikOdczytu w = CzytajProjekt(blok, poczatek);
  EXPECT_EQ(KatalogKraweznikow.size(), ile);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Blad, "Plik p.tvr, linia " + std::to_string(poczatek + 10) +
                        ": wymiar krawężnika kh1 -2147483648 poza zakresem -1..1000 cm (plik uszkodzony)."
                        " Pozycja 1 z 1 (liczba krawężników 1 w linii " + std::to_string(poczatek + 1) + ").");
}

// The outlines of a kerb whatever its record holds: no sum leaves 32 bits (the sanitizer build
// stops on an overflow) and every point lies within the ranges' reach.
TEST_F(ZakresyBibliotek, KerbOutlinesStayBoundedForAnyRecord) {
  for (int32_t skrajna : {INT_MIN, INT_MAX, -1, 0}) {
    for (char typ : {'K', 'O'}) {
      for (bool plask : {false, true}) {
        for (bool sciek : {false, true}) {
          DaneKraweznika k;
          k.Typ = typ;
          k.NaPlask = plask;
          k.ZeSciekiem = sciek;
          for (int32_t* v : {&k.ks1, &k.ks2, &k.kh1, &k.kh2, &k.SzerokoscPods, &k.ph1, &k.ls1,
                             &k.ls2, &k.lh11, &k.lh12, &k.lh2, &k.SzerokoscLawa, &k.PodsypkaLawa,
                             &k.ss1, &k.sh1, &k.sph1, &k.dy})
            *v = skrajna;
          auto wZasiegu = [&](const tablica& t) {
            for (const PunktCm& p : t.Punkty) {
              EXPECT_LE(std::abs(p.x), 20000) << skrajna;
              EXPECT_LE(std::abs(p.y), 20000) << skrajna;
            }
          };
          for (const CzescKraweznika& c : CzesciKraweznika(k)) wZasiegu(c.Obrys);
          wZasiegu(LiniaCieciaL(k, k.dy));
          wZasiegu(LiniaCieciaP(k, k.dy));
          const SpodKrawedzi s = SpodKraweznika(k);
          EXPECT_TRUE(std::isfinite(s.x1) && std::fabs(s.y1) <= 20000.0);
        }
      }
    }
  }
}

// Whatever the user types into the kerb page, the record the editor makes is one the library
// reader takes back: written to a library file and read again, it is the same.
TEST_F(ZakresyBibliotek, KerbEditorNeverMakesARecordTheReaderRefuses) {
  for (const char* t : {"1000000", "-1000000", "2147483648", "abc", "999999999999", "1001", "0"}) {
    edytornaw::PolaKraweznika p;
    p.Nr = "5";
    for (std::string* s : {&p.dy, &p.ks1, &p.ks2, &p.kh1, &p.kh2, &p.ph1, &p.ls1, &p.ls2, &p.lh11,
                           &p.lh12, &p.lh2, &p.ss1, &p.sh1, &p.sph1})
      *s = t;
    for (bool plask : {false, true}) {
      KatalogKraweznikow.clear();
      p.Plask = plask;
      edytornaw::CzytajKraweznik(p);
      naw::ZapiszKraweznik();
      ASSERT_EQ(KatalogKraweznikow.size(), 1u) << t;
      const DaneKraweznika zapisany = KatalogKraweznikow[0];
      std::string kom;
      const std::string plik = (folder_ / "e.kra").string();
      ASSERT_TRUE(ZapiszBibliotekeKraw(plik, kom)) << kom;
      KatalogKraweznikow.clear();
      ASSERT_TRUE(WczytajBibliotekeKraw(plik, kom)) << t << ": " << kom;
      ASSERT_EQ(KatalogKraweznikow.size(), 1u);
      const DaneKraweznika& r = KatalogKraweznikow[0];
      EXPECT_EQ(r.kh1, zapisany.kh1);
      EXPECT_EQ(r.SzerokoscLawa, zapisany.SzerokoscLawa);
      EXPECT_EQ(r.dy, zapisany.dy);
    }
  }
}

}  // namespace
}  // namespace tarvo2::projekt
