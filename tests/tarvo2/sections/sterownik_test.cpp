// The checking driver: its log lines as a table of cases, the result flag, and the computation
// of all sections going on past a bad section.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pomoc.h"
#include "tarvo2/sections/tabele_pp.h"

namespace tarvo2 {
namespace {

using test::Pkt;

// Runs the section computation over small hand-made projects and checks what it logs, flags and
// stores. Each table case prepares the global sections, then one shared test body computes them
// and looks for the expected log line, the matching closing verdict and the result flags. The
// second fixture, further down, takes no log and gives the halves as layer texts; it covers areas,
// the check that runs before a table is written, and the message list. Sections, settings and
// ports are global, so both fixtures reset the state before each test.
struct Przypadek {
  const char* nazwa;
  std::function<void()> przygotuj;
  bool ok;
  std::string linia;  // a line the log must hold
};

// Two sections at 0 and 20 with terrain from -5 to 5 at level 100 and the project surface one
// metre lower. With the defaults both surfaces are equally wide and the run succeeds; the
// arguments move the project edges in both sections. A left edge at -5.008 still passes against
// terrain ending at -5, while -5.01 is refused.
void DwaPrzekroje(float projMin = -5, float projMax = 5) {
  for (double pik : {0.0, 20.0}) {
    const int32_t nr = test::DodajPrzekroj(pik);
    test::UstawListe(TabelaPP[static_cast<size_t>(nr)].Teren, {{-5, 100}, {5, 100}});
    test::UstawListe(TabelaPP[static_cast<size_t>(nr)].PktPowierzchniowe,
                     {{projMin, 99}, {projMax, 99}});
  }
}

class Sterownik : public ::testing::TestWithParam<Przypadek> {
 protected:
  void SetUp() override {
    test::NowyStan();
    txt::SetDecimalSeparator(',');
    wlPP.Polowkowa = 0;
    // The port keeps a plain pointer to this fixture's member, so TearDown must clear it before
    // the fixture is destroyed.
    PortyPP().KomunikatyObliczen = &log;
  }
  void TearDown() override { PortyPP().KomunikatyObliczen = nullptr; }
  TekstWPamieci log;
};

TEST_P(Sterownik, Komunikaty) {
  const Przypadek& c = GetParam();
  // Preparation has to come after SetUp, since it adds sections to the freshly reset state, and
  // before the computation that reads them.
  c.przygotuj();
  WynikObliczenPP w;
  OblPP.ObliczPrzekroje(0, w);
  EXPECT_EQ(w.Ok, c.ok ? 1 : 0);
  EXPECT_EQ(wlPP.PrzekrojeObliczone, c.ok ? 1 : 0);
  bool jest = false;
  // Whole lines are compared, so spacing and punctuation inside the expected text count; the
  // position in the log does not.
  for (const std::string& l : log.Linie) jest = jest || l == c.linia;
  EXPECT_TRUE(jest) << "brak linii: " << c.linia;
  EXPECT_EQ(log.Linie.back(), c.ok ? "Przekroje poprzeczne zdefiniowane prawidłowo."
                                   : "Wystąpiły błędy, wykonanie obliczeń nie jest możliwe!");
  if (!c.ok) {
    EXPECT_EQ(wlPP.OpisZmiany,
              "Lista błądów, wpisz \"sprPP\" do linii poleceń, żeby zobaczyć.");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Sterownik,
    ::testing::Values(
        Przypadek{"jeden_przekroj", [] { test::DodajPrzekroj(0); }, false,
                  "Do wykonania obliczen potrzebne jest min. 2 przekroje!"},
        Przypadek{"licznik", [] { DwaPrzekroje(); }, true,
                  "Obliczenia przekroje poprzeczne. Ilość przekrojów = 2 szt."},
        Przypadek{"metoda", [] { DwaPrzekroje(); }, true, "Metoda POWIERZCHNIOWA"},
        Przypadek{"zakres", [] { DwaPrzekroje(); }, true, "Zakres od 0,00  do 20,00"},
        Przypadek{"teren_jeden_punkt",
                  [] {
                    DwaPrzekroje();
                    // Lowering the count is enough to shorten the list; the second point stays in
                    // the array but is no longer part of it. Index 1 is the section at 20, which
                    // is why the message names 20,00.
                    TabelaPP[1].Teren.Ilosc = 1;
                  },
                  false, "Teren musi być opisany min. 2 punktami przekrój :20,00"},
        Przypadek{"projekt_jeden_punkt",
                  [] {
                    DwaPrzekroje();
                    TabelaPP[0].PktPowierzchniowe.Ilosc = 1;
                  },
                  false, "Teren projekt musi być opisany min. 2 punktami przekrój :0,00"},
        Przypadek{"lewa_0.008_przechodzi", [] { DwaPrzekroje(-5.008f); }, true,
                  ".................................Ok."},
        Przypadek{"lewa_0.01_za_waski", [] { DwaPrzekroje(-5.01f); }, false,
                  "Teren za wąski, strona LEWA    przekrój :0,00 (Teren Odc=-5,00 Proj "
                  "Odc=-5,01)"},
        Przypadek{"prawa_za_waski", [] { DwaPrzekroje(-5, 6); }, false,
                  "Teren za wąski, strona PRAWA przekrój :0,00 (Teren Odc=5,00 Proj Odc=6,00)"},
        Przypadek{"brak_nawierzchni_N77",
                  [] {
                    DwaPrzekroje();
                    // Points count from 1, and the type of point 1 holds up to point 2, hence the
                    // range from -5 to 5 in the message. The third field encodes the number shown:
                    // -87 reads as N77 and -13 below as K3, the negated value less 10.
                    TabelaPP[1].PktPowierzchniowe.Pkt[1].Typ = TTypNawierzchni{0, 'N', -87};
                  },
                  false, "Odcięta <-5,00 ; 5,00>  Brak zdefiniowanej nawierzchni N77 : 20,00"},
        Przypadek{"krawednik_K3_tylko_uwaga",
                  [] {
                    DwaPrzekroje();
                    // An undefined K surface is passed over with a remark and the run still
                    // succeeds, unlike the undefined N above.
                    TabelaPP[1].PktPowierzchniowe.Pkt[1].Typ = TTypNawierzchni{0, 'K', -13};
                  },
                  true, " Pomijam nawierzchnię K3  odcięta <-5,00 ; 5,00>   : 20,00"}),
    [](const ::testing::TestParamInfo<Przypadek>& i) {
      // Test names in GoogleTest may not contain a dot, so lewa_0.008_przechodzi becomes
      // lewa_0_008_przechodzi. The names must also stay unique within the suite.
      std::string s = i.param.nazwa;
      for (char& ch : s)
        if (ch == '.') ch = '_';
      return s;
    });

class SterownikWszystkie : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    txt::SetDecimalSeparator(',');
  }
};

TEST_F(SterownikWszystkie, ZlyPrzekrojNieZatrzymujeInnych) {
  for (double pik : {0.0, 10.0, 20.0}) {
    const int32_t nr = test::DodajPrzekroj(pik);
    DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
    test::UstawListe(p.Teren, {{-5, 100}, {5, 100}});
    p.PolowkaL[0] = {"4", "0", "0.3N"};
    // Only the right half of section 1 gets the bad text. A sound half gives 4 x 0.3 = 1.2, so the
    // outer sections reach 2.4 and the middle one keeps the 1.2 of its left half.
    p.PolowkaP[0] = {"4", "0", nr == 1 ? "N?x" : "0.3N"};
  }
  WynikObliczenPP w;
  OblPP.ObliczPrzekroje(0, w);
  // A layer text that can't be read doesn't fail the run; it shows in the smaller area and in the
  // message list checked at the end.
  EXPECT_EQ(w.Ok, 1);
  // Cut down to the pavement bottom (0.3 m) on both halves; the bad layer text of the middle
  // section's right half reads as N of no thickness.
  EXPECT_NEAR(TabelaPP[0].PowWykop, 2.4f, 1e-4);
  EXPECT_NEAR(TabelaPP[1].PowWykop, 1.2f, 1e-4);
  EXPECT_NEAR(TabelaPP[2].PowWykop, 2.4f, 1e-4);
  EXPECT_EQ(TabelaPP[2].Obliczony, 1);
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);  // the current section is laid out again when drawn
  EXPECT_FALSE(KomunikatyPrzekroje.empty());
}

TEST_F(SterownikWszystkie, ChronionaTabelaUruchamiaSprawdzenie) {
  std::string komunikat;
  PortyPP().Komunikat = [&](const std::string& t) { komunikat = t; };
  TekstWPamieci raport;
  PortyPP().Raport = &raport;
  test::DodajPrzekroj(0);
  // One section is too few, so the check made before the table fails: the call returns false, a
  // message is shown and the report stays empty.
  EXPECT_FALSE(PObliczenia.TabelaGruzu(false));
  EXPECT_EQ(komunikat, "Błędna definicja przekrojów poprzecznych!");
  EXPECT_TRUE(raport.Linie.empty());
  // After an edit of a valid project the command computes and writes the table.
  test::DodajPrzekroj(10);
  for (DanePrzekroju& p : TabelaPP) {
    test::UstawListe(p.Teren, {{-5, 100}, {5, 100}});
    p.PolowkaP[0] = {"4", "0", ""};
  }
  // Clearing the flag marks the project as not computed, so the command has to run the computation
  // itself; the flag is back at 1 afterwards.
  wlPP.PrzekrojeObliczone = 0;
  EXPECT_TRUE(PObliczenia.WykonajPolecenie("tabz1"));
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 1);
  EXPECT_EQ(raport.Linie[2], "  TABELA ROBÓT ZIEMNYCH ");
  EXPECT_EQ(raport.Pokazany, 1);
  PortyPP().Raport = nullptr;
}

TEST_F(SterownikWszystkie, ListaKomunikatowISprawdzenie) {
  TekstWPamieci raport;
  PortyPP().Raport = &raport;
  test::DodajPrzekroj(5);
  // The port supplies the chainage range of the grade line. The section at 5 lies before its start
  // at 10, which produces the last of the four messages.
  PortyPP().ZakresNiwelety = [](double& a, double& b) {
    a = 10;
    b = 100;
  };
  OblPP.SprawdzPrzekroje();
  std::vector<std::string> teksty;
  for (const auto& k : KomunikatyPrzekroje) teksty.push_back(k.Tekst);
  ASSERT_EQ(teksty.size(), 4u);
  EXPECT_EQ(teksty[0],
            "Do wykonania obliczeń, sprawdzenia wymagane jest zdefiniowanie min. 2 przekrojów!");
  EXPECT_EQ(teksty[1], "PP 5,00 Teren musi być opisany min. 2 punktami.");
  EXPECT_EQ(teksty[3], "PP 5,00 poza obszarem zdefiniowanej niwelety min. pik. 10,00.");
  OblPP.ListaKomunikatow();
  EXPECT_EQ(raport.Linie[1], "       Lista komunikatów (błędów)  PRZEKROJE POPRZECZNE");
  // The list numbers its messages from 1, and the first one follows six heading lines.
  EXPECT_EQ(raport.Linie[6].substr(0, 8), "  1  Do ");
  PortyPP().Raport = nullptr;
}

}  // namespace
}  // namespace tarvo2
