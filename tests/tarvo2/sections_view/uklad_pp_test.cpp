// Sheet layout of the cross-sections: the five modes, oversize sections, the sheet list and the
// checks of the dialog's edits.
#include <gtest/gtest.h>

#include "common/text/numbers.h"
#include "tarvo2/sections/ekran_pp_uklad.h"
#include "tarvo2/sections/obl_pp.h"
#include "wspolne.h"

namespace tarvo2::test {
namespace {

ArkuszUkladuPP Arkusz() {
  ArkuszUkladuPP a;
  a.W = 21.0;
  a.H = 29.7;
  a.MTop = a.MBot = 1.0;
  a.MLef = a.MRht = 1.0;
  a.dx = 0.5;
  a.dy = 0.5;
  return a;
}

struct PrzypadekUkladu {
  const char* opis;
  TrybUkladuPP tryb;
  std::vector<std::pair<double, double>> pudelka;
  std::vector<MiejscePP> oczekiwane;
};

TEST(UkladArkuszyPP, PlacementByMode) {
  const double H = 29.7;
  const std::vector<PrzypadekUkladu> przypadki = {
      {"one a sheet", TrybUkladuPP::JedenPrzekroj, {{10, 8}, {10, 8}, {10, 8}},
       {{0, 1, H - 9.5}, {1, 1, H - 9.5}, {2, 1, H - 9.5}}},
      {"two a sheet", TrybUkladuPP::DwaPrzekroje, {{10, 8}, {10, 8}, {10, 8}},
       {{0, 1, H - 9.5}, {0, 1, H - 18}, {1, 1, H - 9.5}}},
      {"one column: three fit, the fourth opens sheet 1", TrybUkladuPP::MaxKolumna,
       {{10, 8}, {10, 8}, {10, 8}, {10, 8}},
       {{0, 1, H - 9.5}, {0, 1, H - 18}, {0, 1, H - 26.5}, {1, 1, H - 9.5}}},
      {"two columns", TrybUkladuPP::Max2Kolumny,
       {{8, 8}, {9, 8}, {7, 8}, {6, 8}, {6, 8}, {6, 8}, {6, 8}},
       {{0, 1, H - 9.5}, {0, 1, H - 18}, {0, 1, H - 26.5},
        {0, 10.5, H - 9.5}, {0, 10.5, H - 18}, {0, 10.5, H - 26.5}, {1, 1, H - 9.5}}},
      {"max columns", TrybUkladuPP::Max, {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
       {{0, 1, H - 9.5 + 0.5}, {0, 1, H - 18 + 0.5}, {0, 1, H - 26.5 + 0.5},
        {0, 9.5, H - 9.5 + 0.5}, {0, 9.5, H - 18 + 0.5}}},
      {"max columns: a section taller than the sheet stands alone at the top",
       TrybUkladuPP::Max, {{5, 8}, {5, 35}, {5, 8}},
       {{0, 1, H - 9.5 + 0.5}, {0, 6.5, H - 35 - 1 + 0.5}, {0, 12, H - 9.5 + 0.5}}},
      {"max columns: a section wider than the sheet opens a new sheet",
       TrybUkladuPP::Max, {{5, 8}, {30, 8}},
       {{0, 1, H - 9.5 + 0.5}, {1, 1, H - 9.5 + 0.5}}},
  };
  for (const auto& p : przypadki) {
    const auto m = RozmiescPrzekroje(p.tryb, Arkusz(), p.pudelka);
    ASSERT_EQ(m.size(), p.oczekiwane.size()) << p.opis;
    for (size_t i = 0; i < m.size(); ++i) {
      EXPECT_EQ(m[i].NrArkusza, p.oczekiwane[i].NrArkusza) << p.opis << " " << i;
      EXPECT_NEAR(m[i].Lewa, p.oczekiwane[i].Lewa, 1e-9) << p.opis << " " << i;
      EXPECT_NEAR(m[i].Dol, p.oczekiwane[i].Dol, 1e-9) << p.opis << " " << i;
    }
  }
}

TEST(UkladArkuszyPP, SectionsOfTheTableGetSheetsAndOrigins) {
  NowyWidok(nullptr);
  for (int i = 0; i < 5; ++i) DodajSekcje(100 + 20 * i, 5, 5, {{-5, 102}, {5, 103}}, {});
  for (int i = 0; i < 5; ++i) RysPrzekroje.UstawUkladPrzekroju(i);
  const float h = TabelaPP[0].WysokoscRysunku;
  const auto lista = UlozPrzekrojeNaArkuszach(TrybUkladuPP::JedenPrzekroj, Arkusz());
  EXPECT_EQ(lista, (std::vector<std::string>{"Arkusz 1", "Arkusz 2", "Arkusz 3", "Arkusz 4",
                                             "Arkusz 5"}));
  EXPECT_EQ(WidokPP.LiczbaArkuszyPP, 5);
  EXPECT_EQ(WidokPP.NrArkuszaPP, 0);
  for (int i = 0; i < 5; ++i) {
    const DanePrzekroju& s = TabelaPP[static_cast<size_t>(i)];
    EXPECT_EQ(s.NrArkusza, i);
    EXPECT_NEAR(s.ArkuszX, 1 + 4.0 + 0.5, 1e-5);
    EXPECT_NEAR(s.ArkuszY, 29.7 - (1 + h + 0.5) + WysokoscTabeliPP(), 1e-4);
    // Laid out again at the new origin: the box's left edge is the placed one.
    EXPECT_NEAR(s.ArkuszMinX, 1.0, 1e-5);
  }
}

// A4 portrait with 1 cm margins, one section a sheet: a box is the title column (4 cm), its gap
// (0.5 cm), the terrain's width at 1:100 (1 cm a metre) and the right gap (0.5 cm) from the left
// margin; what passes the sheet's 21 cm is told, in whole millimetres rounded up.
TEST(UkladArkuszyPP, SectionsBeyondTheSheetAreTold) {
  NowyWidok(nullptr);
  txt::SetDecimalSeparator(',');
  struct Przypadek {
    double pik;
    float polowa;  // half the terrain's width, m
    double poza;   // cm beyond the right edge, 0 when the box fits
  };
  const Przypadek przypadki[] = {
      {100.0, 5.0f, 0.0},       // 1 + 5 + 10 = 16 cm
      {120.0, 9.25f, 3.5},      // 1 + 5 + 18.5 = 24.5 cm
      {140.0, 7.5f, 0.0},       // 1 + 5 + 15 = 21 cm: on the edge
      {1250.5, 7.52f, 0.04},    // 0.4 mm beyond: told as 1 mm
  };
  for (const auto& c : przypadki) DodajSekcje(c.pik, 5, 5, {{-c.polowa, 102}, {c.polowa, 103}}, {});
  for (int i = 0; i < 4; ++i) RysPrzekroje.UstawUkladPrzekroju(i);
  UlozPrzekrojeNaArkuszach(TrybUkladuPP::JedenPrzekroj, Arkusz());
  std::vector<PrzekrojPozaArkuszemPP> oczekiwane;
  for (int i = 0; i < 4; ++i)
    if (przypadki[i].poza > 0) oczekiwane.push_back({i, przypadki[i].poza});
  const auto poza = PrzekrojePozaArkuszemPP(21.0, 29.7);
  ASSERT_EQ(poza.size(), oczekiwane.size());
  for (size_t k = 0; k < poza.size(); ++k) {
    EXPECT_EQ(poza[k].Nr, oczekiwane[k].Nr);
    EXPECT_NEAR(poza[k].Ile, oczekiwane[k].Ile, 1e-4);
  }
  EXPECT_EQ(KomunikatyPozaArkuszemPP(21.0, 29.7),
            (std::vector<std::string>{"Przekrój 0+120,00 wychodzi poza arkusz o 35 mm",
                                      "Przekrój 1+250,50 wychodzi poza arkusz o 1 mm"}));
  // a sheet wide enough holds them all
  EXPECT_TRUE(KomunikatyPozaArkuszemPP(29.7, 29.7).empty());
}

// Without a printer the sheet is the page of the set-up as it stands or turned, else the smallest
// ISO A size up to A0, either way round, whose room between the margins holds the largest box
// (width and height with the gap below; two boxes in the mode of two a sheet).
TEST(UkladArkuszyPP, SheetWithoutAPrinterIsTheSmallestASizeThatHoldsTheSections) {
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<float, float>> pudelka;  // width, height (cm)
    double W0, H0, margines;                      // the page of the set-up, its margins
    TrybUkladuPP tryb;
    const char* rozmiar;
    double W, H;
    bool miesci;
  };
  const auto Max = TrybUkladuPP::Max;
  const Przypadek przypadki[] = {
      {"A4 holds it upright", {{18, 10}, {12, 25}}, 21.0, 29.7, 0, Max, "", 21.0, 29.7, true},
      {"A4 turned across", {{29, 10}}, 21.0, 29.7, 0, Max, "", 29.7, 21.0, true},
      {"a road of +-30 m at 1:100", {{65, 20}, {64, 18}}, 21.0, 29.7, 0, Max, "A1 poziomo", 84.1, 59.4, true},
      {"50 cm wide", {{50, 20}}, 21.0, 29.7, 0, Max, "A2 poziomo", 59.4, 42.0, true},
      {"tall: upright", {{35, 50}}, 21.0, 29.7, 0, Max, "A2 pionowo", 42.0, 59.4, true},
      {"the margins count", {{29, 10}}, 21.0, 29.7, 1.0, Max, "A3 poziomo", 42.0, 29.7, true},
      {"two a sheet, one above the other", {{29, 15}}, 21.0, 29.7, 0, TrybUkladuPP::DwaPrzekroje,
       "A3 pionowo", 29.7, 42.0, true},
      {"the page chosen, A3 across, holds it", {{29, 10}}, 42.0, 29.7, 0, Max, "", 42.0, 29.7, true},
      {"the page chosen, A3 across, turned", {{25, 35}}, 42.0, 29.7, 0, Max, "", 29.7, 42.0, true},
      {"A page of whole points (a PDF's A4)", {{65, 20}}, 20.9994, 29.6996, 0, Max, "A1 poziomo", 84.1, 59.4, true},
      {"wider than A0", {{130, 20}}, 21.0, 29.7, 0, Max, "A0 poziomo", 118.9, 84.1, false},
  };
  for (const auto& c : przypadki) {
    NowyWidok(nullptr);
    for (const auto& [w, h] : c.pudelka) {
      DanePrzekroju d;
      d.SzerokoscRysunku = w;
      d.WysokoscRysunku = h;
      TabelaPP.push_back(d);
    }
    ArkuszUkladuPP a;
    a.W = c.W0;
    a.H = c.H0;
    a.MTop = a.MBot = a.MLef = a.MRht = c.margines;
    bool miesci = false;
    EXPECT_EQ(ArkuszPodPrzekrojeBezDrukarki(a, c.tryb, miesci), c.rozmiar) << c.opis;
    EXPECT_NEAR(a.W, c.W, 1e-9) << c.opis;
    EXPECT_NEAR(a.H, c.H, 1e-9) << c.opis;
    EXPECT_EQ(miesci, c.miesci) << c.opis;
  }
}

// "Koniec" of the sheet mode: every section is back at its single-section origin, laid out
// there, and the current one is recomputed at the next redraw.
TEST(UkladArkuszyPP, LeavingTheSheetModeRestoresSingleSectionOrigins) {
  NowyWidok(nullptr);
  for (int i = 0; i < 3; ++i) DodajSekcje(100 + 20 * i, 5, 5, {{-5, 102}, {5, 103}}, {});
  for (int i = 0; i < 3; ++i) RysPrzekroje.UstawUkladPrzekroju(i);
  UlozPrzekrojeNaArkuszach(TrybUkladuPP::JedenPrzekroj, Arkusz());
  ASSERT_GT(TabelaPP[2].ArkuszY, 10.0f);  // placed near the top of its sheet
  NrBiezacegoPP = 1;
  PrzywrocPolozeniaPojedynczePP();
  for (int i = 0; i < 3; ++i) {
    const DanePrzekroju& s = TabelaPP[static_cast<size_t>(i)];
    EXPECT_NEAR(s.ArkuszX, 1 + 4.0 + 0.5, 1e-5) << i;
    EXPECT_NEAR(s.ArkuszY, 1 + WysokoscTabeliPP(), 1e-5) << i;
    // laid out at that origin: the box's left edge 1 cm from the sheet's left edge, its bottom
    // 1 cm above the sheet's bottom
    EXPECT_NEAR(s.ArkuszMinX, 1.0, 1e-5) << i;
    EXPECT_NEAR(s.ArkuszMinY, 1.0, 1e-5) << i;
  }
  EXPECT_EQ(TabelaPP[1].Obliczony, 0);
  EXPECT_EQ(TabelaPP[0].Obliczony, 1);
}

// The normal method: the element lists hold whichever section was computed last, yet each
// section is laid out with its own design. Two sections on the same terrain, their grade levels
// 2 m apart (2 cm at 1:100): computed one after the other and laid out one a sheet, each keeps
// the box it has when computed alone, and its top touches the top margin and gap of its sheet.
TEST(UkladArkuszyPP, NormalMethodSectionsKeepTheirOwnBoxes) {
  NowyWidok(nullptr);
  WidokPP.LegendaArk = 0;  // no sheet legend to reach above the lower design
  wlPP.Normalna = 1;
  wlPP.Polowkowa = 0;
  PortyPP().RzednaNiweletyGlownej = [](WynikRzednej& w, double pik) {
    w.Poprawna = true;
    w.Rzedna = pik < 110.0 ? 103.0 : 105.0;
  };
  PortyPP().RzednaTerenuNiwelety = [](WynikRzednej& w, double) { w = WynikRzednej{true, 0.0f, 100.0}; };
  for (const double pik : {100.0, 120.0}) {
    const int32_t nr = DodajSekcje(pik, 5, 5, {{-10, 100}, {10, 100}}, {});
    DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
    s.Obliczony = 0;
    s.NormalnaL[0] = {"3", "0%", ""};
    s.NormalnaP[0] = {pik < 110.0 ? "3" : "6", "0%", ""};
  }
  struct Pudelko {
    float w, h;
  };
  std::vector<Pudelko> sam;  // each section computed alone
  for (int32_t i = 0; i < 2; ++i) {
    OblPP.ObliczPrzekroj(i);
    const DanePrzekroju& s = TabelaPP[static_cast<size_t>(i)];
    sam.push_back({s.SzerokoscRysunku, s.WysokoscRysunku});
  }
  ASSERT_NEAR(sam[1].h - sam[0].h, 2.0f, 1e-4);  // the design tops, 2 m apart
  UlozPrzekrojeNaArkuszach(TrybUkladuPP::JedenPrzekroj, Arkusz());
  for (int32_t i = 0; i < 2; ++i) {
    const DanePrzekroju& s = TabelaPP[static_cast<size_t>(i)];
    EXPECT_EQ(s.NrArkusza, i);
    EXPECT_NEAR(s.WysokoscRysunku, sam[static_cast<size_t>(i)].h, 1e-4) << i;
    EXPECT_NEAR(s.SzerokoscRysunku, sam[static_cast<size_t>(i)].w, 1e-4) << i;
    EXPECT_NEAR(s.ArkuszMaxY, 29.7 - 1.0 - 0.5, 1e-4) << i;
    EXPECT_NEAR(s.ArkuszMaxY - s.ArkuszMinY, sam[static_cast<size_t>(i)].h, 1e-4) << i;
  }
  // the view's zoom to the first section lays it out alone again: still its own box
  RysPrzekroje.UstawUkladPrzekroju(0);
  EXPECT_NEAR(TabelaPP[0].WysokoscRysunku, sam[0].h, 1e-4);
}

TEST(UkladArkuszyPP, EditsOfTheDialog) {
  txt::DecimalSeparatorGuard g(',');
  std::string t = "-2";
  EXPECT_EQ(MarginesZTekstu(t), 2.0);
  t = "abc";
  EXPECT_EQ(MarginesZTekstu(t), 0.0);
  EXPECT_EQ(t, "0");
  t = "1.5";
  EXPECT_EQ(MarginesZTekstu(t), 1.5);
  EXPECT_EQ(t, "1,5");
  t = "x";
  EXPECT_EQ(RozmiarZTekstu(t, "28"), 28.0);
  EXPECT_EQ(t, "28");
  t = "2.5";
  EXPECT_EQ(PoprawkaNrZTekstu(t), 1);
  EXPECT_EQ(t, "1");
  t = " 7";
  EXPECT_EQ(PoprawkaNrZTekstu(t), 7);
}

}  // namespace
}  // namespace tarvo2::test
