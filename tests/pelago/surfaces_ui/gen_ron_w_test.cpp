// The polygon roundabout form driven through its controls: new, edit in place, delete with
// renumbering, the limits of the fields, hiding an arm row, the arrows, "sortuj", turning and
// the mesh of a ring whose check failed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <functional>

#include "common/platform/dialogs.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/rondo_w.h"
#include "pelago/surfaces/ui/gen_ron_w.h"

namespace pelago {
namespace {

class FormaRondaW : public ::testing::Test {
 protected:
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    ZmienneProg.DaneDomyslne();
    f_ = std::make_unique<TfGenRonW>();
    f_->Pokaz = [this] {
      ++pokazana_;
      return 0;
    };
  }
  void TearDown() override { PrzywrocDomyslnePortyZm(); }
  // A new roundabout as DROW leaves it: the defaults with the picked vertices, arms spread.
  void Nowe(double dx) {
    UstawDomyslneRondaW();
    for (auto& z : RondoWEdytowane.Zalomy) z.PlanX += dx;
    f_->NoweRondo(true);
  }
  static std::string T(double v) { return Funkcje.LiczbaNaTekst(v); }

  std::unique_ptr<TfGenRonW> f_;
  int pokazana_ = 0;
};

TEST_F(FormaRondaW, NewSpreadsTheArmsAppendsEditsInPlaceAndDeletesWithRenumbering) {
  Nowe(0);
  EXPECT_EQ(pokazana_, 1);
  const float L = RondoWEdytowane.PikMax;
  ASSERT_GT(L, 60.0f);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f_->SG->Cells(1, k + 1), T(L * k / 4.0f)) << k;
  EXPECT_EQ(f_->L_NrRonda->text().toStdString(), "-1");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 1);
  EXPECT_NEAR(ListaRondW[0].PikWlotu[2], L / 2, 0.006);  // two decimals in the form
  EXPECT_FALSE(KrawedzieRondW.empty());  // closing the form computed the outlines
  Nowe(100);
  f_->Wprowadz->click();
  Nowe(200);
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 3);
  // edit of number 2 in place
  std::string k;
  f_->EdytujRondo(1, k);
  EXPECT_EQ(k, "Edycja rondo nr 2");
  EXPECT_EQ(f_->windowTitle().toStdString().rfind("Nr = 2     ozn.:", 0), 0u);
  f_->E_l->setText("5,5");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 3);
  EXPECT_FLOAT_EQ(ListaRondW[1].SzerJezdni, 5.5f);
  EXPECT_NEAR(ListaRondW[1].Zalomy[0].PlanX, 120.0, 1e-9);
  // delete 2 of 3: the third becomes number 2
  std::string pytanie;
  bool odpowiedz = false;
  PortyZm().PytanieTakNie = [&](const std::string& p) {
    pytanie = p;
    return odpowiedz;
  };
  k.clear();
  f_->UsunRondo(1, k);
  EXPECT_EQ(pytanie, "Potwierdz usuwanie ronda nr 2");
  EXPECT_EQ(k, "Nie ma ronda o wskazanym numerze");
  EXPECT_EQ(ListaRondW.Ilosc, 3);
  odpowiedz = true;
  f_->UsunRondo(1, k);
  EXPECT_EQ(k, "Usunięto rondo nr 2");
  ASSERT_EQ(ListaRondW.Ilosc, 2);
  EXPECT_NEAR(ListaRondW[1].Zalomy[0].PlanX, 220.0, 1e-9);
  k = "bez zmian";
  f_->UsunRondo(5, k);  // outside the list: nothing
  EXPECT_EQ(k, "bez zmian");
}

TEST_F(FormaRondaW, FieldsAreLimitedAndAnUnreadableFallIsTwoPercent) {
  Nowe(0);
  struct Przypadek {
    const char* ob;
    float oczekiwany;
  };
  for (const Przypadek& p : {Przypadek{"45", 0.5235988f}, Przypadek{"-45", -0.5235988f},
                             Przypadek{"30", 0.5235988f}, Przypadek{"10", static_cast<float>(10 * 3.14159265358979 / 180)}}) {
    f_->SG->SetCells(2, 1, p.ob);
    EXPECT_NEAR(f_->CzytajFormularz().Ob[0], p.oczekiwany, 1e-6) << p.ob;
  }
  f_->CB_iWW->setCurrentText("7");
  EXPECT_EQ(f_->CzytajFormularz().iWW, 5);
  f_->E_Sp->setText("abc");
  f_->E_Spo->setText("3");
  const TRondoW r = f_->CzytajFormularz();
  EXPECT_FLOAT_EQ(r.Sp, 0.02f);
  EXPECT_FLOAT_EQ(r.Spo, 0.03f);
  f_->E_l->setText("0,1");
  EXPECT_FLOAT_EQ(f_->CzytajFormularz().SzerJezdni, 0.5f);
  // empty level cells are none
  EXPECT_EQ(f_->CzytajFormularz().ZWlotu[0].Zp, -99999.0f);
}

TEST_F(FormaRondaW, FewerArmsHideTheRowAndKeepItsValues) {
  Nowe(0);
  const float stary = RondoWEdytowane.PikWlotu[3];
  f_->SG->SetCells(1, 4, "33");
  f_->CB_iWW->setCurrentText("3");
  EXPECT_EQ(f_->SG->RowCount(), 4);
  EXPECT_EQ(f_->SG_RWW->RowCount(), 4);
  TRondoW r = f_->CzytajFormularz();
  EXPECT_EQ(r.iWW, 3);
  EXPECT_EQ(r.PikWlotu[3], stary);
  f_->CB_iWW->setCurrentText("4");
  EXPECT_EQ(f_->SG->Cells(1, 4), "33");
  EXPECT_EQ(f_->CzytajFormularz().PikWlotu[3], 33.0f);
}

TEST_F(FormaRondaW, ArrowsMoveTheCurrentVertexOrAllOfThem) {
  Nowe(0);
  f_->CB_krok->setCurrentText("0.05");
  const std::string x1 = f_->SG_Wsp->Cells(1, 1);
  const double x2 = Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(1, 2), 0);
  f_->SG_Wsp->SetRow(2);
  f_->I_Dol->click();
  EXPECT_NEAR(Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(1, 2), 0), x2 - 0.05, 1e-9);
  EXPECT_EQ(f_->SG_Wsp->Cells(1, 1), x1);
  f_->CB_WspALL->setChecked(true);
  std::vector<double> y;
  for (int w = 1; w <= 4; ++w) y.push_back(Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(2, w), 0));
  f_->I_Next->click();
  for (int w = 1; w <= 4; ++w) EXPECT_NEAR(Funkcje.TekstNaLiczbe(f_->SG_Wsp->Cells(2, w), 0), y[w - 1] + 0.05, 1e-9);
  // the preview read the moved vertices
  EXPECT_NEAR(RondoWEdytowane.Zalomy[3].PlanX, y[3] + 0.05 - DaneUstawieniaTrasy.PrzesX2, 1e-9);
}

TEST_F(FormaRondaW, SortPutsAStationlessLevelFirstAndEmptiesTheRest) {
  Nowe(0);
  f_->SG_Rze->SetCells(1, 1, "30");
  f_->SG_Rze->SetCells(2, 1, "104");
  f_->SG_Rze->SetCells(1, 2, "10");
  f_->SG_Rze->SetCells(2, 2, "100");
  f_->SG_Rze->SetCells(2, 4, "99");
  f_->sortuj1->trigger();
  EXPECT_EQ(f_->SG_Rze->Cells(1, 1), T(-99999));
  EXPECT_EQ(f_->SG_Rze->Cells(2, 1), T(99));
  EXPECT_EQ(f_->SG_Rze->Cells(1, 2), T(10));
  EXPECT_EQ(f_->SG_Rze->Cells(1, 3), T(30));
  EXPECT_EQ(f_->SG_Rze->Cells(2, 3), T(104));
  EXPECT_EQ(f_->SG_Rze->Cells(1, 4), "");
  EXPECT_EQ(f_->SG_Rze->Cells(2, 4), "");
}

TEST_F(FormaRondaW, ATurnIsAQuarterOfTheStep) {
  Nowe(0);
  f_->CB_krok->setCurrentText("0.05");
  const TRondoW przed = f_->CzytajFormularz();
  f_->B_ObrotPlus->click();
  const TRondoW po = f_->CzytajFormularz();
  for (size_t i = 0; i < 4; ++i) {
    const double a0 = std::atan2(przed.Zalomy[i].PlanY - 10, przed.Zalomy[i].PlanX - 10);
    const double a1 = std::atan2(po.Zalomy[i].PlanY - 10, po.Zalomy[i].PlanX - 10);
    // the form keeps two decimals
    EXPECT_NEAR(a1 - a0, 0.0125, 0.01 / 10) << i;
  }
  f_->B_PowiekszRondo->click();  // step 0.05: arm 2 moves 0.10 along the ring
  EXPECT_NEAR(f_->CzytajFormularz().PikWlotu[1] - po.PikWlotu[1], 0.10, 0.006);
}

TEST_F(FormaRondaW, MeshOfAFailedRingWritesTheCheckAndKeepsTheDesignSurface) {
  Nowe(0);
  for (int w = 1; w <= 4; ++w) f_->SG_Wsp->SetCells(3, w, "12");
  WspP.DodajPunkt(TPunktNMT{});
  const std::string k = f_->B_GenTrojkatyClick();
  EXPECT_EQ(k.rfind("Zachodzi luk ", 0), 0u) << k;
  EXPECT_EQ(WspP.IloscPunktow, 1);
  // the good ring meshes into the design surface
  for (int w = 1; w <= 4; ++w) f_->SG_Wsp->SetCells(3, w, "6");
  EXPECT_EQ(f_->B_GenTrojkatyClick(), "");
  EXPECT_GT(WspP.IloscTrojkatow, 100);
}

// ---- arms on the ring after edits --------------------------------------------------------------

// The ring computed independently: the polygon's sides shortened by the fillets' tangents, an arc
// of R times the turn at each vertex, station 0 at the middle of the side from vertex 1 to 2.
struct Obwod {
  std::vector<std::array<double, 3>> w;  // x, y, R (vertices anticlockwise)
  double Dlugosc() const {
    const size_t n = w.size();
    double L = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const auto& a = w[i];
      const auto& b = w[(i + 1) % n];
      L += std::hypot(b[0] - a[0], b[1] - a[1]);
      const auto& p = w[(i + n - 1) % n];
      const double t1 = std::atan2(a[1] - p[1], a[0] - p[0]), t2 = std::atan2(b[1] - a[1], b[0] - a[0]);
      double th = std::fabs(std::remainder(t2 - t1, 2 * M_PI));
      L += a[2] * th - 2 * a[2] * std::tan(th / 2);
    }
    return L;
  }
};

// The ring of the corners the form holds: as typed, or as the record has them where a cell still
// shows them (its text rounds them to the centimetre).
Obwod ObwodFormularza(const TfGenRonW& f) {
  Obwod o;
  for (int w = 1; w < f.SG_Wsp->RowCount(); ++w) {
    const TZalomRondaW& z = RondoWEdytowane.Zalomy[static_cast<size_t>(w - 1)];
    const bool jakPokazany = f.SG_Wsp->Cells(1, w) == Funkcje.XNaTekstDokl(z.PlanY) &&
                             f.SG_Wsp->Cells(2, w) == Funkcje.YNaTekstDokl(z.PlanX) &&
                             f.SG_Wsp->Cells(3, w) == Funkcje.LiczbaNaTekst(z.R);
    if (jakPokazany)
      o.w.push_back({z.PlanX, z.PlanY, z.R});
    else
      o.w.push_back({Funkcje.TekstNaY(f.SG_Wsp->Cells(2, w), 0), Funkcje.TekstNaX(f.SG_Wsp->Cells(1, w), 0),
                     Funkcje.TekstNaLiczbe(f.SG_Wsp->Cells(3, w), 0)});
  }
  return o;
}

// Each edit of the ring (corners typed anew, a corner typed 900 km astray and put back, one
// corner moved by the arrows, enlarged, turned): every arm's station lies in [0, ring length)
// of the ring computed independently, keeps its share of the ring where the edit leaves the
// arms alone, and its corner arcs meet the ring.
TEST_F(FormaRondaW, ArmsStayOnTheRingAfterEveryEditOfItsCorners) {
  DaneUstawieniaTrasy.PrzesX2 = 7500000.0;
  DaneUstawieniaTrasy.PrzesY2 = 5800000.0;
  Nowe(0);
  auto udzialy = [&] {
    std::vector<double> u;
    for (int k = 1; k <= 4; ++k) u.push_back(Funkcje.TekstNaLiczbe(f_->SG->Cells(1, k), -1) / RondoWEdytowane.PikMax);
    return u;
  };
  auto wpisz = [&](int w, double e, double n) {
    f_->SG_Wsp->SetCells(1, w, T(n + 5800000.0));
    f_->SG_Wsp->SetCells(2, w, T(e + 7500000.0));
  };
  struct Edycja {
    const char* opis;
    std::function<void()> zrob;
    bool udzialBezZmian;
  };
  const Edycja edycje[] = {
      {"narożniki wpisane od nowa (pierścień 160 m)",
       [&] {
         wpisz(1, 40, -8);
         wpisz(2, 40, 40);
         wpisz(3, -8, 40);
         wpisz(4, -8, -8);
         f_->B_Podglad->click();
       },
       true},
      {"narożnik wpisany 900 m dalej", [&] { wpisz(3, -908, 40); f_->B_Podglad->click(); }, true},
      {"i poprawiony", [&] { wpisz(3, -8, 40); f_->B_Podglad->click(); }, true},
      {"jeden narożnik strzałką",
       [&] {
         f_->CB_krok->setCurrentText("1,00");
         f_->SG_Wsp->SetRow(2);
         f_->I_Gora->click();
       },
       true},
      {"powiększone 5 razy o 2 m",
       [&] {
         f_->CB_krok->setCurrentText("2");
         for (int i = 0; i < 5; ++i) f_->B_PowiekszRondo->click();
       },
       false},
      {"pomniejszone 12 razy o 2 m",
       [&] {
         for (int i = 0; i < 12; ++i) f_->B_PomniejszRondo->click();
       },
       false},
      {"obrócone", [&] { f_->B_ObrotPlus->click(); }, true},
  };
  for (const Edycja& e : edycje) {
    SCOPED_TRACE(e.opis);
    const std::vector<double> przed = udzialy();
    e.zrob();
    f_->B_Podglad->click();
    const Obwod o = ObwodFormularza(*f_);
    const double L = o.Dlugosc();
    const double dokl = std::max(0.006, L * 1e-7);  // the record's stations are floats
    ASSERT_NEAR(RondoWEdytowane.PikMax, L, 2 * dokl);
    EXPECT_EQ(f_->L_MaxPik->text().toStdString(), "Max. pik. = " + T(RondoWEdytowane.PikMax));
    const std::vector<double> po = udzialy();
    for (int k = 0; k < 4; ++k) {
      const size_t u = static_cast<size_t>(k);
      const double s = Funkcje.TekstNaLiczbe(f_->SG->Cells(1, k + 1), -1);
      EXPECT_GE(s, 0.0) << k;
      EXPECT_LT(s, L) << k;
      EXPECT_NEAR(RondoWEdytowane.PikWlotu[u], s, dokl) << k;
      if (e.udzialBezZmian) { EXPECT_NEAR(po[u], przed[u], 1e-4) << k; }
      if (L > 100 && L < 1000) {
        EXPECT_GT(RondoWEdytowane.LukP[u].R, 0.0) << k;
        EXPECT_GT(RondoWEdytowane.LukL[u].R, 0.0) << k;
      }
    }
  }
  // stored: it reopens with its arms where they were
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 1);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_GE(ListaRondW[0].PikWlotu[k], 0.0f);
    EXPECT_LT(ListaRondW[0].PikWlotu[k], ListaRondW[0].PikMax);
  }
}

// The arm count changed: a new roundabout's evenly spread arms spread again over the new count;
// an edited one keeps its arms and puts an added arm that would lie on another into the middle
// of the widest gap, or keeps it where it lies free.
TEST_F(FormaRondaW, AddedArmsNeverLieOnAnother) {
  Nowe(0);
  const double L = RondoWEdytowane.PikMax;
  auto piki = [&](int n) {
    std::vector<double> p;
    for (int k = 1; k <= n; ++k) p.push_back(Funkcje.TekstNaLiczbe(f_->SG->Cells(1, k), -1));
    return p;
  };
  f_->CB_iWW->setCurrentText("5");
  std::vector<double> p = piki(5);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(p[static_cast<size_t>(k)], L * k / 5, 0.006) << k;
  f_->CB_iWW->setCurrentText("3");
  p = piki(3);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[static_cast<size_t>(k)], L * k / 3, 0.006) << k;
  f_->CB_iWW->setCurrentText("4");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 1);
  // edited: arms at quarters, the fifth slot on the third arm
  std::string k;
  ListaRondW[0].PikWlotu[4] = ListaRondW[0].PikWlotu[2] + 1.0f;
  f_->EdytujRondo(0, k);
  f_->CB_iWW->setCurrentText("5");
  p = piki(5);
  for (int a = 0; a < 4; ++a) EXPECT_NEAR(p[static_cast<size_t>(a)], L * a / 4, 0.006) << a;
  // the middle of one of the four (nearly) equal gaps
  EXPECT_NEAR(std::fmod(p[4] + L / 8, L / 4), 0.0, 0.02) << p[4];
  for (int a = 0; a < 4; ++a) EXPECT_GT(std::fabs(p[4] - p[static_cast<size_t>(a)]), L / 8 - 0.02) << a;
  // an added arm lying free stays where it is
  f_->CB_iWW->setCurrentText("4");
  f_->SG->SetCells(1, 5, T(L * 0.6));
  f_->CB_iWW->setCurrentText("5");
  EXPECT_NEAR(piki(5)[4], L * 0.6, 0.006);
}

// An arm station typed past the ring was brought round it without a word (a ring of 254.92 m,
// station 500 stored as 245.08, the arms out of their order). It is refused by every button that
// reads the form, naming the arm and the ring's length: the form stays open with what was typed,
// nothing is stored, previewed, sorted or meshed. Stations on the ring come back as typed; the
// ring's length as shown is its start.
TEST_F(FormaRondaW, AStationPastTheRingIsRefused) {
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard guard(port);
  DaneUstawieniaTrasy.PrzesX2 = 7500000.0;
  DaneUstawieniaTrasy.PrzesY2 = 5800000.0;
  Nowe(0);
  const double naroza[4][2] = {{66.3, 0.0}, {66.3, 66.3}, {0.0, 66.3}, {0.0, 0.0}};
  for (int w = 1; w <= 4; ++w) {
    f_->SG_Wsp->SetCells(1, w, T(naroza[w - 1][1] + 5800000.0));
    f_->SG_Wsp->SetCells(2, w, T(naroza[w - 1][0] + 7500000.0));
  }
  f_->B_Podglad->click();
  const double L = ObwodFormularza(*f_).Dlugosc();
  ASSERT_NEAR(L, 4 * 66.3 - 4 * 6 * (2 - M_PI / 2), 1e-6);  // 254.9 m
  ASSERT_NEAR(RondoWEdytowane.PikMax, L, 0.01);
  const std::string dlugosc = T(RondoWEdytowane.PikMax);
  EXPECT_EQ(f_->L_MaxPik->text().toStdString(), "Max. pik. = " + dlugosc);
  const char* piki[4] = {"10", "70", "130", "245,08"};
  for (int w = 1; w <= 4; ++w) f_->SG->SetCells(1, w, piki[w - 1]);
  ASSERT_TRUE(port.Messages().empty());

  struct Przypadek {
    int wiersz;
    std::string tekst;
  };
  for (const Przypadek& p : {Przypadek{2, "500"}, Przypadek{4, T(RondoWEdytowane.PikMax + 0.01)},
                             Przypadek{3, "1e300"}}) {
    SCOPED_TRACE(p.tekst);
    f_->SG->SetCells(1, p.wiersz, p.tekst);
    const std::string odmowa = "Wlot nr " + std::to_string(p.wiersz) + ": pik. [m] \"" + p.tekst +
                               "\" leży poza obwodem ronda. Wpisz pik. [m] od 0 do " + dlugosc + ".";
    const TRondoW przed = RondoWEdytowane;
    const int32_t punkty = WspP.IloscPunktow;
    const std::function<void()> przyciski[] = {[&] { f_->B_Podglad->click(); },
                                               [&] { f_->B_GenTrojkaty->click(); },
                                               [&] { f_->sortuj1->trigger(); },
                                               [&] { f_->Wprowadz->click(); }};
    for (const auto& klik : przyciski) {
      const size_t ile = port.Messages().size();
      klik();
      ASSERT_EQ(port.Messages().size(), ile + 1);
      EXPECT_EQ(port.Messages().back(), odmowa);
    }
    EXPECT_EQ(f_->SG->Cells(1, p.wiersz), p.tekst);
    EXPECT_EQ(RondoWEdytowane.PikWlotu, przed.PikWlotu);
    EXPECT_EQ(WspP.IloscPunktow, punkty);
    EXPECT_EQ(ListaRondW.Ilosc, 0);
    f_->SG->SetCells(1, p.wiersz, piki[p.wiersz - 1]);
  }
  // on the ring: stored as typed, in the order typed, and shown so again
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 1);
  const float oczekiwane[4] = {10.0f, 70.0f, 130.0f, 245.08f};
  for (size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(ListaRondW[0].PikWlotu[k], oczekiwane[k]) << k;
  std::string m;
  f_->EdytujRondo(0, m);
  for (int w = 1; w <= 4; ++w) EXPECT_EQ(f_->SG->Cells(1, w), T(oczekiwane[w - 1])) << w;
  // the length shown is the ring's start
  f_->SG->SetCells(1, 4, dlugosc);
  f_->Wprowadz->click();
  EXPECT_LT(ListaRondW[0].PikWlotu[3], 0.005f);
  EXPECT_EQ(port.Messages().size(), 12u);  // the refusals above, and no other
}

// The arm count typed beyond 3..5: after Enter (or Tab) the box shows the count of rows the form
// made, which is what "Wprowadź" stores.
TEST_F(FormaRondaW, TheArmCountShowsWhatIsMade) {
  Nowe(0);
  QLineEdit* pole = f_->CB_iWW->lineEdit();
  for (const auto& [wpisane, pokazane] : {std::pair{"8", "5"}, std::pair{"2", "3"}, std::pair{"4", "4"}}) {
    SCOPED_TRACE(wpisane);
    pole->setText(wpisane);
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pole, &k);
    EXPECT_EQ(f_->CB_iWW->currentText().toStdString(), pokazane);
    EXPECT_EQ(f_->SG->RowCount() - 1, std::stoi(pokazane));
  }
  f_->CB_iWW->setEditText("9");
  f_->Wprowadz->click();
  ASSERT_EQ(ListaRondW.Ilosc, 1);
  EXPECT_EQ(ListaRondW[0].iWW, 5);
  EXPECT_EQ(f_->CB_iWW->currentText().toStdString(), "5");
}

}  // namespace
}  // namespace pelago
