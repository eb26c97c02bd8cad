// The earthworks of a project do not change when it is saved and reopened: a road of kilometres
// in survey coordinates, typed into the route and profile tables, its sections' terrain sampled
// from a terrain model, its halves applied over the whole range, the earthworks table written,
// the project saved and read into a fresh state as a new run of the program reads it, the table
// written again - line for line the same, whether the values were typed finer than the file holds
// them or the project's decimals were lowered after the road was built.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/text/cp1250.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/dane_tabele.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/project/dokladnosci.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/sections/edycja_pp.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/nmt_probkowanie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/pomiar.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/pproj_polowki.h"
#include "tarvo2/sections/tabele_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

// Survey coordinates of the first vertex (easting, northing).
constexpr double kE0 = 7512345.67;
constexpr double kN0 = 5804321.89;

// The existing ground, in metres above the datum, at a place given relative to the first vertex:
// a slope with hills and hollows of a few metres.
double Grunt(double e, double n) {
  return 182.0 + 0.0035 * e - 0.002 * n + 2.6 * std::sin(e / 95.0) * std::cos(n / 140.0) +
         1.1 * std::sin((e + n) / 37.0);
}

// The half templates: lanes with a kerb step and a footway, lanes with a shoulder; both end in a
// slope to the ground.
std::vector<polowki::PolowkaPliku> Polowki() {
  return {
      {"jezdnia z krawężnikiem",
       {{"3.5", "-2%", "0,55N"}, {"0", "0.15K", "0,30K"}, {"2.25", "2%", "0,30C"},
        {"T", "1:1.5", "0,10H"}}},
      {"jezdnia z poboczem",
       {{"3.5", "-2%", "0,55N"}, {"0.5", "-2%", "0,40N"}, {"1.25", "-6%", "0,20G"},
        {"T", "1:1.5", "0,10H"}}},
      {"jezdnia z trasy",
       {{"odlTG", "spTG", "0,55N"}, {"0.75", "-6%", "0,20G"}, {"T", "1:1.5", "0,10H"}}},
  };
}

// How the road of a case is typed: the route's vertices and lane settings, the grade line's
// vertices, terrain points typed into sections - each either at the decimals the file holds or
// finer; and the project's decimals, from the start and, when lowered later, after the road was
// built and its earthworks computed once.
struct WariantDrogi {
  const char* nazwa;
  bool trasaDokladniej, niweletaDokladniej, terenDokladniej;
  int32_t dokladnosc, obnizDo;  // obnizDo 0: the decimals stay
};

class IlosciPoOtwarciuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    txt::SetDecimalSeparator(',');
    ZmienneProg.NowyProjekt();
    PrzywrocDomyslnePortyPP();
    PortyPP().Raport = &raport_;
    PortyPP().KomunikatyObliczen = &log_;
    PortyPP().Komunikat = [this](const std::string& t) { komunikaty_.push_back(t); };
    PortyPP().Teraz = [] { return txt::EncodeDate(2026, 3, 9) + txt::EncodeTime(8, 15, 0, 0); };
    folder_ = fs::path(::testing::TempDir()) /
              ("ilosci_po_otwarciu_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    PrzywrocDomyslnePortyPP();
    ZmienneProg.NowyProjekt();
    PunktyNMT.clear();
    LinieNMT.clear();
    TrojkatyNMT.clear();
    ZmienionoNMT();
    fs::remove_all(folder_);
  }

  // A number typed with the decimals the file holds, or with more.
  static std::string Wpis(double v, bool dokladniej, double nadmiar) {
    return txt::FormatFloat(dokladniej ? "0.00000" : "0.00", dokladniej ? v + nadmiar : v);
  }

  // The road as the designer types it: six vertices with four arcs between clothoids of unequal
  // parameters typed into the route table with its lane settings, a grade line with four
  // vertical curves typed into the profile table, sections every 17 m.
  void ZbudujTrase(const WariantDrogi& w) {
    wlNiw.Dokladnosc = w.dokladnosc;
    FormatRzednych = FormatDokladnosci(w.dokladnosc);
    struct Z {
      const char* opis;
      double e, n;
      double R, A1, A2;
    };
    const Z z[] = {{"P", 0.0, 0.0, 0, 0, 0},           {"W1", 450.0, 250.0, 300, 150, 120},
                   {"W2", 900.0, 150.0, 350, 160, 140}, {"W3", 1300.0, 420.0, 280, 130, 150},
                   {"W4", 1750.0, 300.0, 400, 170, 190}, {"K", 2150.0, 520.0, 0, 0, 0}};
    {
      const bool d = w.trasaDokladniej;
      TTabelaTrasy tabela;
      tabela.Pola.CB_aL = Wpis(3.5, d, 0.01234);
      tabela.Pola.CB_aP = Wpis(3.25, d, -0.00567);
      tabela.Pola.CB_SpL = Wpis(2.0, d, 0.00449);
      tabela.Pola.CB_SpP = Wpis(-2.0, d, -0.00551);
      for (int32_t i = 0; i < 6; ++i) {
        const double k = 0.001 * (i + 1);
        const std::vector<std::string> wiersz = {
            "*", z[i].opis, Wpis(kN0 + z[i].n, d, 0.00437 + k), Wpis(kE0 + z[i].e, d, -0.00291 - k),
            Wpis(z[i].R, d, z[i].R > 0 ? 0.00463 : 0.0), Wpis(z[i].A1, d, z[i].A1 > 0 ? 0.00371 : 0.0),
            Wpis(z[i].A2, d, z[i].A2 > 0 ? -0.00446 : 0.0)};
        for (size_t c = 0; c < wiersz.size(); ++c)
          tabela.SG_Wsp.SetCells(static_cast<int>(c), i + 1, wiersz[c]);
      }
      tabela.B_PrzerysClick();
    }
    ASSERT_EQ(ZalomyDane.size(), 6u);
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    koniec_ = std::floor(DaneUstawieniaTrasy.PikKoncowy);
    ASSERT_GT(koniec_, 2200.0);

    const double grade[][3] = {{0.0, 182.6, 0.0},      {420.0, 186.3, 8000.0},
                               {900.0, 183.8, 9000.0}, {1350.0, 187.6, 7000.0},
                               {1800.0, 185.4, 10000.0}, {koniec_, 187.6, 0.0}};
    DaneStrony strona;
    int32_t r = 1;
    for (const auto& g : grade) {
      const bool d = w.niweletaDokladniej;
      const bool skraj = r == 1 || r == 6;
      strona.SG_Niw.SetCells(2, r, Wpis(g[0], d && !skraj, 0.00352 * r));
      strona.SG_Niw.SetCells(3, r, Wpis(g[1], d, -0.00447 + 0.0011 * r));
      strona.SG_Niw.SetCells(4, r, Wpis(g[2], d && !skraj, 0.00389));
      ++r;
    }
    ASSERT_TRUE(PokazSprawdzenieGNiw(strona).Ok);
    WprowadzTabeleGNiw(strona);
    ASSERT_EQ(WierszeNiwelety.size(), 6u);
    for (double pik = 0.0; pik < koniec_; pik += 50.0) ASSERT_TRUE(DodajPunktGTer(pik, 182.0));
    PrzeliczNiwelety();
    ASSERT_TRUE(wlNiw.Poprawna) << wlNiw.OpisBledu;

    int32_t dodane = 0;
    ASSERT_TRUE(listapp::DodajPrzekrojeKrokiem("0", txt::FloatToStr(koniec_), "17", false, &dodane)
                    .Ok);
    ASSERT_GE(dodane, 130);
  }

  // A terrain model over the route's corridor: a grid of 10 m with its cells split into two
  // triangles and every triangle side a line of the model, as a triangulated survey comes, in
  // the route's coordinates (relative to its offset), levels from Grunt.
  void ZbudujModel() {
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (double pik = 0.0; pik <= koniec_; pik += 5.0) {
      const TPunktXY p = OblTrasa.PunktTrasyNaPik(pik);
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    // the first vertex in the route's coordinates, for Grunt's relative places
    const TPunktXY p0 = OblTrasa.PunktTrasyNaPik(0.0);
    xmin -= 70.0, xmax += 70.0, ymin -= 70.0, ymax += 70.0;
    const double krok = 10.0;
    const auto nx = static_cast<int32_t>(std::ceil((xmax - xmin) / krok)) + 1;
    const auto ny = static_cast<int32_t>(std::ceil((ymax - ymin) / krok)) + 1;
    PunktyNMT.clear();
    LinieNMT.clear();
    TrojkatyNMT.clear();
    for (int32_t j = 0; j < ny; ++j)
      for (int32_t i = 0; i < nx; ++i) {
        const double x = xmin + krok * i, y = ymin + krok * j;
        PunktyNMT.push_back({x, y, Grunt(x - p0.x, y - p0.y), false});
      }
    auto nr = [nx](int32_t i, int32_t j) { return j * nx + i; };
    auto linia = [](int32_t a, int32_t b) {
      TLiniaModelu l;
      l.Pkt1 = a, l.Pkt2 = b;
      LinieNMT.push_back(l);
    };
    for (int32_t j = 0; j < ny; ++j)
      for (int32_t i = 0; i < nx; ++i) {
        if (i + 1 < nx) linia(nr(i, j), nr(i + 1, j));
        if (j + 1 < ny) linia(nr(i, j), nr(i, j + 1));
        if (i + 1 < nx && j + 1 < ny) linia(nr(i, j), nr(i + 1, j + 1));
      }
    for (int32_t j = 0; j + 1 < ny; ++j)
      for (int32_t i = 0; i + 1 < nx; ++i) {
        TTrojkatModelu a, b;
        a.Pkt1 = nr(i, j), a.Pkt2 = nr(i + 1, j), a.Pkt3 = nr(i + 1, j + 1);
        b.Pkt1 = nr(i, j), b.Pkt2 = nr(i + 1, j + 1), b.Pkt3 = nr(i, j + 1);
        TrojkatyNMT.push_back(a);
        TrojkatyNMT.push_back(b);
      }
    WlasnosciNMT.JestNMT = true;
    ZmienionoNMT();
  }

  // "Dane z NMT" over every section, as the dialog samples them.
  void ProbkujTeren() {
    WlasnosciNMT.odcMin = -40.0f;
    WlasnosciNMT.odcMax = 40.0f;
    WlasnosciNMT.TrybAUTO = true;
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      nmt::OdczytajPrzekroj(static_cast<int32_t>(i), WlasnosciNMT.odcMin, WlasnosciNMT.odcMax);
      nmt::SortujOdczyt();
      ASSERT_GE(PunktyOdczytuNMT.size(), 10u) << i;
      nmt::OdczytDoPrzekroju(static_cast<int32_t>(i));
    }
  }

  // A terrain point typed into every fifth section near the axis, at the file's decimals or finer.
  void WpiszTeren(bool dokladniej) {
    for (size_t i = 2; i < TabelaPP.size(); i += 5) {
      const ListaPktPrzekroju& t = TabelaPP[i].Teren;
      const float rze = t.Pkt[static_cast<size_t>(t.Ilosc / 2)].Rze;
      terenpp::TWynikTerenu w;
      terenpp::DodajPunkt(static_cast<int32_t>(i), "0,20H", false, w,
                          dokladniej ? rze + 0.01234f : std::round(rze * 100.0f) / 100.0f + 0.01f,
                          dokladniej ? 1.23456f : 1.23f);
      ASSERT_TRUE(w.Ok) << w.Komunikat;
    }
  }

  // The half file, and its halves put into every section from 0 to the end: on the right the
  // lane taken from the route; on the left the kerb template on every third section, the lane
  // from the route on the next, the shoulder elsewhere.
  void WstawPolowki() {
    const std::string plik = (folder_ / "Polowki.pol").string();
    ASSERT_TRUE(polowki::NowyPlikPolowek(plik).Ok);
    for (const auto& p : Polowki()) ASSERT_TRUE(polowki::DodajPolowkeDoPliku(plik, p).Ok);
    wlPP.NazwaPlikuPolowek = plik;
    wlPP.Normalna = 0;
    const std::string od = "0", do_ = txt::FloatToStr(koniec_);
    auto w = pproj::ZamienZakres(pproj::Strona::Prawa, false, od, do_, pproj::kBrakNazwy,
                                 "jezdnia z trasy", "0");
    ASSERT_TRUE(w.Zmieniono) << w.Komunikat;
    w = pproj::ZamienZakres(pproj::Strona::Lewa, false, od, do_, pproj::kBrakNazwy,
                            "jezdnia z poboczem", "0");
    ASSERT_TRUE(w.Zmieniono) << w.Komunikat;
    for (size_t i = 0; i < TabelaPP.size(); i += 3) {
      ASSERT_TRUE(pproj::WstawLewaPolowke(static_cast<int32_t>(i), "jezdnia z krawężnikiem", "0")
                      .Zmieniono);
      if (i + 1 < TabelaPP.size()) {
        ASSERT_TRUE(
            pproj::WstawLewaPolowke(static_cast<int32_t>(i + 1), "jezdnia z trasy", "0").Zmieniono);
      }
    }
  }

  // "Tabela ROBÓT ZIEMNYCH" as the report window receives it.
  std::vector<std::string> TabelaRobot() {
    raport_.Linie.clear();
    EXPECT_TRUE(PObliczenia.TabelaRobotZiemnych(false)) << Komunikaty();
    return raport_.Linie;
  }

  // Saves the project and reads it again into a fresh state.
  void ZapiszIOtworz() {
    const std::string plik = (folder_ / "droga.tvr").string();
    const WynikZapisu z = ZapiszProjekt(plik, false);
    ASSERT_TRUE(z.Ok) << (z.Komunikaty.empty() ? "" : z.Komunikaty.back());
    ZmienneProg.NowyProjekt();
    PunktyNMT.clear();
    LinieNMT.clear();
    TrojkatyNMT.clear();
    ZmienionoNMT();
    const WynikOdczytu o = OdczytajProjekt(plik);
    ASSERT_TRUE(o.Ok) << o.Blad;
  }

  std::string Komunikaty() const {
    std::string s;
    for (const auto& k : komunikaty_) s += k + "\n";
    return s;
  }

  // One case of the table: the road built, its earthworks, the project saved and reopened.
  void SprawdzWariant(const WariantDrogi& wariant);

  double koniec_ = 0.0;
  fs::path folder_;
  TekstWPamieci raport_, log_;
  std::vector<std::string> komunikaty_;
};

// The lines of two tables that differ, for the failure message.
std::string Roznice(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string s;
  int32_t n = 0;
  for (size_t i = 0; i < std::max(a.size(), b.size()) && n < 12; ++i) {
    const std::string x = i < a.size() ? a[i] : "<brak>", y = i < b.size() ? b[i] : "<brak>";
    if (x == y) continue;
    s += "  przed: " + x + "\n  po:    " + y + "\n";
    ++n;
  }
  return s;
}

// Cut and fill of a section worked out from its point lists alone: along each design segment the
// design line lowered by its layer and the terrain line lowered by its own are cut at every
// terrain point; each piece's cut (terrain above) and fill (design above) is the polygon between
// the two lines, measured by the shoelace formula.
struct PolaPrzekroju {
  double Wykop = 0.0, Nasyp = 0.0;
};
double Shoelace(const std::vector<std::array<double, 2>>& w) {
  double s = 0.0;
  for (size_t i = 0; i < w.size(); ++i) {
    const auto& a = w[i];
    const auto& b = w[(i + 1) % w.size()];
    s += a[0] * b[1] - b[0] * a[1];
  }
  return std::fabs(s) / 2.0;
}
PolaPrzekroju PolaNiezalezne(const DanePrzekroju& p) {
  const ListaPktPrzekroju &t = p.Teren, &d = p.Proj;
  auto pkt = [](const ListaPktPrzekroju& l, int32_t k) { return l.Pkt[static_cast<size_t>(k)]; };
  // the terrain's bottom at x, from the segment that holds x (its left end's layer)
  auto teren = [&](double x) {
    for (int32_t k = 1; k < t.Ilosc; ++k) {
      const PktPrzekroju a = pkt(t, k), b = pkt(t, k + 1);
      if (x >= a.Odc && x <= b.Odc && b.Odc > a.Odc)
        return a.Rze + (b.Rze - a.Rze) * (x - a.Odc) / (b.Odc - a.Odc) - a.Typ.Wartosc;
    }
    return std::nan("");
  };
  PolaPrzekroju w;
  for (int32_t i = 1; i < d.Ilosc; ++i) {
    const PktPrzekroju a = pkt(d, i), b = pkt(d, i + 1);
    if (!(b.Odc - a.Odc > 0.0005)) continue;
    auto proj = [&](double x) {
      return a.Rze + (b.Rze - a.Rze) * (x - a.Odc) / (b.Odc - a.Odc) - a.Typ.Wartosc;
    };
    std::vector<double> xs{a.Odc};
    for (int32_t k = 1; k <= t.Ilosc; ++k)
      if (pkt(t, k).Odc > a.Odc && pkt(t, k).Odc < b.Odc) xs.push_back(pkt(t, k).Odc);
    xs.push_back(b.Odc);
    for (size_t j = 0; j + 1 < xs.size(); ++j) {
      const double x1 = xs[j], x2 = xs[j + 1];
      const double t1 = teren(x1 + 1e-9), t2 = teren(x2 - 1e-9), d1 = proj(x1), d2 = proj(x2);
      const double f1 = t1 - d1, f2 = t2 - d2;
      // the crossing of the two lines inside the piece, where they change sides
      const double u = f1 * f2 < 0.0 ? f1 / (f1 - f2) : -1.0;
      const double xc = x1 + u * (x2 - x1), zc = d1 + u * (d2 - d1);
      auto dodaj = [&](double& pole, bool nad1, bool nad2) {
        std::vector<std::array<double, 2>> poly;
        if (nad1 && nad2) poly = {{x1, t1}, {x2, t2}, {x2, d2}, {x1, d1}};
        else if (nad1) poly = {{x1, t1}, {xc, zc}, {x1, d1}};
        else if (nad2) poly = {{xc, zc}, {x2, t2}, {x2, d2}};
        if (!poly.empty()) pole += Shoelace(poly);
      };
      dodaj(w.Wykop, f1 > 0.0, f2 > 0.0);
      dodaj(w.Nasyp, f1 < 0.0, f2 < 0.0);
    }
  }
  return w;
}

TEST_F(IlosciPoOtwarciuTest, TabelaRobotZiemnychTaSamaPoZapisieIOtwarciu) {
  const WariantDrogi warianty[] = {
      {"wartości w dokładności pliku", false, false, false, 2, 0},
      {"trasa wpisana dokładniej niż plik", true, false, false, 2, 0},
      {"niweleta wpisana dokładniej niż plik", false, true, false, 2, 0},
      {"teren wpisany dokładniej niż plik", false, false, true, 2, 0},
      {"wszystko dokładniej, trzy miejsca", true, true, true, 3, 0},
      {"trzy miejsca obniżone do dwóch", true, true, true, 3, 2},
      {"cztery miejsca obniżone do jednego", true, true, true, 4, 1},
  };
  for (const WariantDrogi& w : warianty) {
    SCOPED_TRACE(w.nazwa);
    ZmienneProg.NowyProjekt();
    ASSERT_NO_FATAL_FAILURE(SprawdzWariant(w));
  }
}

void IlosciPoOtwarciuTest::SprawdzWariant(const WariantDrogi& wariant) {
  PolaczSzerokosciTrasyPP();
  ASSERT_NO_FATAL_FAILURE(ZbudujTrase(wariant));
  ASSERT_NO_FATAL_FAILURE(ZbudujModel());
  ASSERT_NO_FATAL_FAILURE(ProbkujTeren());
  ASSERT_NO_FATAL_FAILURE(WpiszTeren(wariant.terenDokladniej));
  ASSERT_NO_FATAL_FAILURE(WstawPolowki());
  if (wariant.obnizDo > 0) {
    // the earthworks computed once at the first decimals, then the decimals lowered
    ASSERT_GT(TabelaRobot().size(), TabelaPP.size());
    ZmienDokladnosc(wariant.obnizDo);
    ASSERT_EQ(FormatRzednych, FormatDokladnosci(wariant.obnizDo));
  }
  const std::vector<std::string> przed = TabelaRobot();
  ASSERT_GT(przed.size(), TabelaPP.size());
  const std::vector<DanePrzekroju> sesja = TabelaPP;

  ASSERT_NO_FATAL_FAILURE(ZapiszIOtworz());
  PolaczSzerokosciTrasyPP();
  const std::vector<std::string> po = TabelaRobot();
  EXPECT_EQ(po, przed) << Roznice(przed, po);

  // What the session held is what the file gave back, point for point.
  ASSERT_EQ(TabelaPP.size(), sesja.size());
  for (size_t i = 0; i < sesja.size(); ++i) {
    const DanePrzekroju &a = sesja[i], &b = TabelaPP[i];
    SCOPED_TRACE("przekrój " + std::to_string(i) + " pik " + std::to_string(a.Pikietaz));
    EXPECT_EQ(a.Pikietaz, b.Pikietaz);
    EXPECT_EQ(a.OdcOsi, b.OdcOsi);
    for (const auto& [la, lb] : {std::pair{&a.Teren, &b.Teren}, std::pair{&a.Proj, &b.Proj}}) {
      ASSERT_EQ(la->Ilosc, lb->Ilosc);
      for (int32_t k = 1; k <= la->Ilosc; ++k) {
        EXPECT_EQ(la->Pkt[static_cast<size_t>(k)].Odc, lb->Pkt[static_cast<size_t>(k)].Odc) << k;
        EXPECT_EQ(la->Pkt[static_cast<size_t>(k)].Rze, lb->Pkt[static_cast<size_t>(k)].Rze) << k;
      }
    }
    EXPECT_EQ(a.PowNasyp, b.PowNasyp);
    EXPECT_EQ(a.PowWykop, b.PowWykop);
  }

  // The reopened figures against the areas worked out independently, on every section - in cut,
  // in fill and across both - to 0.02 m2 (the program reads the terrain 5 mm inside a strip's
  // right end).
  int32_t wykopy = 0, nasypy = 0;
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    const DanePrzekroju& p = TabelaPP[i];
    SCOPED_TRACE("przekrój " + std::to_string(i));
    const PolaPrzekroju n = PolaNiezalezne(p);
    EXPECT_NEAR(p.PowWykop, n.Wykop < 0.01 ? 0.0 : n.Wykop, 0.02);
    EXPECT_NEAR(p.PowNasyp, n.Nasyp < 0.01 ? 0.0 : n.Nasyp, 0.02);
    wykopy += n.Wykop > 1.0;
    nasypy += n.Nasyp > 1.0;
  }
  EXPECT_GE(wykopy, 20);
  EXPECT_GE(nasypy, 20) << "nasypy " << nasypy << " wykopy " << wykopy;
}

// Every entry that fills a section leaves in it what the project file gives back: a short road of
// three sections, one edit of the middle one through each entry with values finer than the
// file's decimals, the project written and read into a fresh state - the section's point lists
// and axis shift come back exactly, at two and at three decimals of the project.
TEST_F(IlosciPoOtwarciuTest, KazdyWpisDoPrzekrojuWracaZPlikuBezZmian) {
  txt::DecimalSeparatorGuard przecinek(',');
  const std::string plikPolowek = (folder_ / "Polowki.pol").string();
  ASSERT_TRUE(polowki::NowyPlikPolowek(plikPolowek).Ok);
  for (const auto& p : Polowki()) ASSERT_TRUE(polowki::DodajPolowkeDoPliku(plikPolowek, p).Ok);
  auto budujDroge = [&](int32_t dokladnosc) {
    ZmienneProg.NowyProjekt();
    wlNiw.Dokladnosc = dokladnosc;
    FormatRzednych = FormatDokladnosci(dokladnosc);
    WstawZalom(0, "P", kE0, kN0, 0, 0, 0, 0, 0, 0);
    WstawZalom(1, "K", kE0 + 60.0, kN0 + 35.0, 0, 0, 0, 0, 0, 0);
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_TRUE(DodajPunktGNiw("", 0.0, 100.2, 0.0));
    ASSERT_TRUE(DodajPunktGNiw("", 60.0, 100.8, 0.0));
    ASSERT_TRUE(listapp::DodajPrzekrojeKrokiem("0", "40", "20", false, nullptr).Ok);
    ASSERT_EQ(TabelaPP.size(), 3u);
    for (int32_t nr = 0; nr < 3; ++nr)
      for (auto [odc, rze] : {std::pair{-15.0f, 99.5f}, {0.0f, 100.0f}, {15.0f, 100.75f}}) {
        terenpp::TWynikTerenu w;
        terenpp::DodajPunkt(nr, "0,20H", false, w, rze + 0.1f * static_cast<float>(nr), odc);
        ASSERT_TRUE(w.Ok) << w.Komunikat;
      }
    wlPP.NazwaPlikuPolowek = plikPolowek;
    wlPP.Normalna = 0;
  };
  using terenpp::TWynikTerenu;
  struct Wpis {
    const char* nazwa;
    std::function<void()> zmien;  // edits section 1
  };
  const Wpis wpisy[] = {
      {"punkt terenu wpisany",
       [] {
         TWynikTerenu w;
         terenpp::DodajPunkt(1, "0,125H", false, w, 100.12345f, 3.45678f);
         ASSERT_TRUE(w.Ok) << w.Komunikat;
       }},
      {"punkt terenu zmieniony",
       [] {
         TWynikTerenu w;
         terenpp::ZmienPunkt(1, 1, "0,2H", w, 100.06789f, 0.00321f);
         ASSERT_TRUE(w.Ok) << w.Komunikat;
       }},
      {"punkt projektowany wpisany",
       [] {
         TWynikTerenu w;
         terenpp::DodajPunktProj(1, "0,55N", false, w, 100.98765f, -2.34567f);
         ASSERT_TRUE(w.Ok) << w.Komunikat;
       }},
      {"teren z pomiaru",
       [] {
         plat::StringTable s = pomiar::NowaSiatka();
         const char* odc[] = {"-12,345", "-3,3333", "0", "4,4444", "13,579"};
         const char* odczyt[] = {"123,4", "145,6", "150,1", "163,7", "181,9"};  // cm
         for (int32_t k = 0; k < 5; ++k) s.SetCells(k, 0, odc[k]), s.SetCells(k, 1, odczyt[k]);
         std::string reper = "101,2345", baza = "1,5";
         const pomiar::Wynik w = pomiar::PomiarDoTerenu(1, reper, baza, 100, s);
         ASSERT_TRUE(w.Ok) << w.Komunikat;
       }},
      {"rzędne terenu podniesione",
       [] { edycjapp::ZmienRzedneTerenu(1, 0.12345); }},
      {"odcięte terenu przesunięte",
       [] {
         plat::StringTable s = terenpp::NowaSiatka();
         const TWynikTerenu w = terenpp::PrzesunOdcinki(1, s, [](const std::string&, std::string& t) {
           t = "0,33333";
           return true;
         });
         ASSERT_TRUE(w.Ok) << w.Komunikat;
       }},
      {"teren z sąsiednich przekrojów",
       [] {
         // the neighbours differ by odd centimetres: their means fall between centimetres
         TabelaPP[2].Teren.Pkt[1] = {-15.25f, 99.75f, TTypNawierzchni{0.2f, 'H', -1}};
         TabelaPP[2].Teren.Pkt[2].Rze = 100.15f;
         TabelaPP[1].Teren = {};
         TWynikTerenu w;
         terenpp::GenerujTeren(1, w);
         ASSERT_TRUE(w.Ok) << w.Komunikat;
       }},
      {"warstwa terenu zamieniona",
       [] {
         ASSERT_GT(terenpp::ZamienWarstwe(1, TTypNawierzchni{0.2f, 'H', -1},
                                          TTypNawierzchni{0.125f, 'H', -1}),
                   0);
       }},
      {"połówka z przesunięciem osi",
       [] { ASSERT_TRUE(pproj::WstawLewaPolowke(1, "jezdnia z poboczem", "0,125").Zmieniono); }},
      {"połówki zakresu z przesunięciem osi",
       [] {
         ASSERT_TRUE(pproj::ZamienZakres(pproj::Strona::Prawa, false, "0", "40", pproj::kBrakNazwy,
                                         "jezdnia z krawężnikiem", "-0,3333")
                         .Zmieniono);
       }},
  };
  for (int32_t dokladnosc : {2, 3}) {
    for (const Wpis& c : wpisy) {
      SCOPED_TRACE(std::string(c.nazwa) + ", miejsc po przecinku " + std::to_string(dokladnosc));
      ASSERT_NO_FATAL_FAILURE(budujDroge(dokladnosc));
      const DanePrzekroju przed = TabelaPP[1];
      ASSERT_NO_FATAL_FAILURE(c.zmien());
      const DanePrzekroju sesja = TabelaPP[1];
      // the edit did something
      bool zmiana = sesja.OdcOsi != przed.OdcOsi || sesja.Teren.Ilosc != przed.Teren.Ilosc ||
                    sesja.PktPowierzchniowe.Ilosc != przed.PktPowierzchniowe.Ilosc;
      for (int32_t k = 1; k <= std::min(sesja.Teren.Ilosc, przed.Teren.Ilosc); ++k) {
        const PktPrzekroju &a = sesja.Teren.Pkt[static_cast<size_t>(k)],
                           &b = przed.Teren.Pkt[static_cast<size_t>(k)];
        zmiana |= a.Odc != b.Odc || a.Rze != b.Rze || a.Typ.Wartosc != b.Typ.Wartosc;
      }
      ASSERT_TRUE(zmiana);

      const std::string plik = txt::Utf8ToCp1250(ZbudujProjekt().Tekst());
      ZmienneProg.NowyProjekt();
      const WynikOdczytu o = OdczytajProjektZTekstu(plik, "droga.tvr");
      ASSERT_TRUE(o.Ok) << o.Blad;
      ASSERT_EQ(TabelaPP.size(), 3u);
      const DanePrzekroju& po = TabelaPP[1];
      EXPECT_EQ(po.OdcOsi, sesja.OdcOsi);
      for (const auto& [la, lb] : {std::pair{&sesja.Teren, &po.Teren},
                                   std::pair{&sesja.PktPowierzchniowe, &po.PktPowierzchniowe}}) {
        ASSERT_EQ(la->Ilosc, lb->Ilosc);
        for (int32_t k = 1; k <= la->Ilosc; ++k) {
          const PktPrzekroju &a = la->Pkt[static_cast<size_t>(k)], &b = lb->Pkt[static_cast<size_t>(k)];
          EXPECT_EQ(a.Odc, b.Odc) << k;
          EXPECT_EQ(a.Rze, b.Rze) << k;
          EXPECT_EQ(a.Typ.Wartosc, b.Typ.Wartosc) << k;
          EXPECT_EQ(a.Typ.Litera, b.Typ.Litera) << k;
        }
      }
    }
  }
}


// Lowering the decimals takes the additional profiles' points to the new format, the polyline
// profiles and the vertex profiles alike.
TEST(ZmianaDokladnosci, ProfileDodatkoweBiorANowyFormat) {
  txt::DecimalSeparatorGuard przecinek(',');
  ZmienneProg.NowyProjekt();
  ZmienDokladnosc(4);
  NiweletaXY xy;
  xy.Liczba = 2;
  xy.Punkty[0] = {12.3456, 101.2345};
  xy.Punkty[1] = {87.6543, 102.9876};
  NiweletyXY.push_back(xy);
  NiweletaXYRO xyro;
  xyro.Liczba = 2;
  xyro.Wierzcholki[0] = {0.0, 100.0449, 0.0, "a"};
  xyro.Wierzcholki[1] = {90.1234, 101.5678, 0.0, "b"};
  NiweletyXYRO.push_back(xyro);
  ZmienDokladnosc(1);
  const NiweletaXY& p = NiweletyXY.back();
  EXPECT_DOUBLE_EQ(p.Punkty[0].Pik, 12.3);
  EXPECT_DOUBLE_EQ(p.Punkty[0].Rze, 101.2);
  EXPECT_DOUBLE_EQ(p.Punkty[1].Pik, 87.7);
  EXPECT_DOUBLE_EQ(p.Punkty[1].Rze, 103.0);
  EXPECT_DOUBLE_EQ(p.PikKoncowy, 87.7);
  const NiweletaXYRO& r = NiweletyXYRO.back();
  EXPECT_DOUBLE_EQ(r.Wierzcholki[0].Rze, 100.0);
  EXPECT_DOUBLE_EQ(r.Wierzcholki[1].Pik, 90.1);
  EXPECT_DOUBLE_EQ(r.Wierzcholki[1].Rze, 101.6);
  ZmienneProg.NowyProjekt();
}

}  // namespace
}  // namespace tarvo2::projekt
