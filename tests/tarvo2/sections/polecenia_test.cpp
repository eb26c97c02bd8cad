// The cross-section command interpreter: typed lines against the reply, the model change, the
// station list and the ordinate-table height, and the command list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "pomoc.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/polecenia_pp.h"

namespace tarvo2 {
namespace {

using poleceniapp::WykonajPolecenie;

// Fixture that replaces the interpreter's outward connections with recorders. A test types a line
// through WykonajPolecenie and then reads what came back: replies in historia, shown forms in
// formularze, the last shown list in opis, the last station text in pikietaz, and counters for
// redraws and list refreshes. Connections not set in SetUp stay empty until a test installs its
// own.
class Polecenia : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    ResetujWidokPrzekrojow();
    // Replies and the station text are compared as strings such as 10.00, so the separator is
    // fixed before a test runs.
    txt::SetDecimalSeparator('.');
    ZapisDrogowyN = false;
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    // The connection table is shared between tests. It is emptied before the recorders go in, so
    // no table or zoom handler from another test remains.
    h = {};
    h.Odpowiedz = [this](const std::string& s) { historia.push_back(s); };
    h.Przerysuj = [this] { ++przerysowania; };
    h.OdswiezListe = [this] { ++odswiezenia; };
    h.PokazPikietaz = [this](const std::string& s) { pikietaz = s; };
    h.PokazOpis = [this](const std::vector<std::string>& l) { opis = l; };
    h.ZmienStrone = [this](int s) { strona = s; };
    h.PokazFormularz = [this](const std::string& s) {
      formularze.push_back(s);
      return true;
    };
  }
  // The recorders capture this, and some tests add lambdas that hold references to their locals.
  // Emptying the table keeps those captures from outliving the fixture.
  void TearDown() override { poleceniapp::PolaczeniaPolecenPP() = {}; }

  std::vector<std::string> historia, formularze, opis;
  std::string pikietaz;
  // The pages seen here are 0 and 1, so -1 means that no page switch has happened yet.
  int przerysowania = 0, odswiezenia = 0, strona = -1;
};

// All rows run against the same single section at station 0.00, with no reset of the model or
// switches between them. The zmdh replies depend on that: one names station 0.00, the other counts
// 1 section.
TEST_F(Polecenia, RepliesOfTypedWords) {
  test::DodajPrzekroj(0.0);
  const std::string nieznane = "Nieznane polecenie";
  struct Przypadek {
    const char* linia;
    std::string odp;
  };
  // The rows fix the matching rules: case is ignored, but a blank before or after the word makes
  // it unknown. Some words match by prefix (NAWx), others only as the whole line (OPx fails).
  for (const Przypadek& p : std::vector<Przypadek>{
           {"rwn", "Włącz/wyłącz wykop i nasyp."},
           {"RWN", "Włącz/wyłącz wykop i nasyp."},
           {"Rwn", "Włącz/wyłącz wykop i nasyp."},
           {" RWN", nieznane},
           {"RWN ", nieznane},
           {"xyz", nieznane},
           {"", nieznane},
           {"NAWx", "Dodawanie, edycja nawierzchnie."},  // a prefix word
           {"OP", "Opcje wyświetlania"},
           {"OPx", nieznane},  // a whole-line word
           {"RR+", "Dodatkowe różnice włącz."},
           {"rr-abc", "Dodatkowe różnice wyłącz."},
           {"A", "Powieksz"},
           {"q", "Pomniejsz"},
           {"ze", "Zoom wszystko."},
           {"/A", "Powieksz"},  // the slash is gone before the later tests
           {"/x1", "/x1  - nieprawidłowy pikiet"},
           {"/", nieznane},
           {"MA", nieznane},  // the hidden words keep the first reply
           {"SECRET", nieznane},
           {"RMA", nieznane},
           {"NN", nieznane},
           {"TT", nieznane},
           {"pp", "Przerys."},
           {"SPRPP", "Sprawdź przekroje."},
           {"rgrr", "Włącz/wyłącz rysowanie grubościami na ekranie."},
           {"RSN", "Włącz/wyłącz rysowanie linii spodu nawierzchni."},
           {"?", "Pomoc, lista polecen."},
           {"pomoc", "Pomoc, lista polecen."},
           {"Lista", "Pomoc, lista polecen."},
           {"zn", "Zmien typ nawierzchni (odlL=0.50; odlP=0.50)."},
           {"zte(-5,5)", "Zwezanie terenu (odlL=-5.00; odlP=5.00)."},
           {"ztex", nieznane},  // "ZTE" alone needs a line of three characters
           {"zmdh(0.1)", "Zmieniono rzędne projektowane met. powierzchniowa o 0.10 w przekroju :0.00."},
           {"zmdhALL(0.1)", "Zmieniono rzędne projektowane met. powierzchniowa o 0.10 w 1 przekrojach."},
           {"zmdhxx", nieznane},
           {"ust3", "Ustawienie o numerze 3 nie ma przypisanego pliku."},
           {"ust33", nieznane},
           {"nrbusun(2.9)", "Nie ma bloku o podanym numerze!"},
       }) {
    // Only the history is cleared for each row, so the comparison below also proves that one line
    // gives exactly one reply. The redraw counter keeps running and is compared with its value
    // before the call.
    historia.clear();
    const int przed = przerysowania;
    EXPECT_EQ(WykonajPolecenie(p.linia), p.odp) << p.linia;
    EXPECT_EQ(historia, std::vector<std::string>{p.odp}) << p.linia;
    EXPECT_EQ(przerysowania, przed + 1) << p.linia;  // every line redraws, known or not
  }
}

// Without a handler the word answers that it is not available. With one, the handler receives
// false for the plain word and true for the form ending in 1.
TEST_F(Polecenia, TablesWithoutTheirFormSayTheyAreNotAvailable) {
  test::DodajPrzekroj(0.0);
  poleceniapp::PolaczeniaPolecenPP().TabelaHumusu = nullptr;
  EXPECT_EQ(WykonajPolecenie("tabh"), "Polecenie TABH nie jest jeszcze dostępne w programie.");
  std::vector<bool> humus, nakladki;
  poleceniapp::PolaczeniaPolecenPP().TabelaHumusu = [&](bool j) { humus.push_back(j); };
  poleceniapp::PolaczeniaPolecenPP().TabelaNakladki = [&](bool j) { nakladki.push_back(j); };
  EXPECT_EQ(WykonajPolecenie("TABH"), "Tabela humusu.");
  EXPECT_EQ(WykonajPolecenie("tabh1"), "Tabela humus, jednowierszowa.");
  EXPECT_EQ(WykonajPolecenie("TabN1"), "Tabela nakładki, jednowierszowa.");
  EXPECT_EQ(humus, (std::vector<bool>{false, true}));
  EXPECT_EQ(nakladki, (std::vector<bool>{true}));
  // SetUp installed a form recorder, so it has to be removed to reach the reply for a missing
  // form.
  poleceniapp::PolaczeniaPolecenPP().PokazFormularz = nullptr;
  EXPECT_EQ(WykonajPolecenie("te"), "Polecenie TE nie jest jeszcze dostępne w programie.");
}

TEST_F(Polecenia, DisplaySwitchesInvertAndTheHatchWordsTurnOnExtraGraphics) {
  test::DodajPrzekroj(0.0);
  WidokPP.Grafiki = 0;
  // The starting value is saved rather than assumed, so the check holds whichever way the default
  // stands.
  const uint8_t rte = WidokPP.RysujTeren;
  WykonajPolecenie("RTE");
  EXPECT_EQ(WidokPP.RysujTeren, rte ? 0 : 1);
  EXPECT_EQ(WidokPP.Grafiki, 0);  // the terrain switch leaves the extra graphics alone
  const uint8_t na = wlPP.Nakladki;
  WykonajPolecenie("rna");
  EXPECT_EQ(wlPP.Nakladki, na ? 0 : 1);
  EXPECT_EQ(WidokPP.Grafiki, 1);
  WidokPP.Grafiki = 1;
  // The second inversion brings the switch back to its saved value, for example 0 to 1 to 0, while
  // Grafiki is only ever turned on by this word.
  WykonajPolecenie("RNA");  // a second time: off again, the extra graphics stay on
  EXPECT_EQ(wlPP.Nakladki, na);
  EXPECT_EQ(WidokPP.Grafiki, 1);
  // RPR inverts the designed elements and the macro pavement together
  const uint8_t proj = WidokPP.RysujProj, makro = wlPP.rMakroNaw;
  WykonajPolecenie("rpr");
  EXPECT_EQ(WidokPP.RysujProj, proj ? 0 : 1);
  EXPECT_EQ(wlPP.rMakroNaw, makro ? 0 : 1);
  // hidden switches
  WykonajPolecenie("rnorpow");
  EXPECT_EQ(wlPP.rNormalnaPowNawierzchni, 1);
  WykonajPolecenie("RR+");
  EXPECT_EQ(wlPP.rRozniceDodatkowe, 1);
}

TEST_F(Polecenia, TableRowsAreCountedAfterEveryWord) {
  test::DodajPrzekroj(0.0);
  // With all six rows off, the count after RTR is exactly 1 and after RTT exactly 2.
  wlPP.rTabWiersze = {0, 0, 0, 0, 0, 0};
  wlPPWidok.kPP_hw = 0.75f;
  WykonajPolecenie("RTR");
  EXPECT_EQ(wlPP.IloscWierszyTabeli, 1);
  WykonajPolecenie("RTT");
  EXPECT_EQ(wlPP.IloscWierszyTabeli, 2);
  // The height is rows times the row height: 2 x 0.75 = 1.5.
  EXPECT_FLOAT_EQ(wlPP.WysTabeli, 1.5f);
  WidokPP.rWyniesProj = 1;  // the design row carried above the section
  // An unknown word is enough to trigger the recount after a field is changed directly. The row
  // carried above the section is taken off: 2 - 1 = 1.
  WykonajPolecenie("xyz");
  EXPECT_EQ(wlPP.IloscWierszyTabeli, 1);
  // the sub-base row counts like the others
  wlPP.rTabWiersze[2] = 1;
  WykonajPolecenie("xyz");
  // Three rows are now on and one is carried above the section, so 3 - 1 = 2 and the height is
  // again 2 x 0.75 = 1.5.
  EXPECT_EQ(wlPP.IloscWierszyTabeli, 2);
  EXPECT_FLOAT_EQ(wlPP.WysTabeli, 1.5f);
}

TEST_F(Polecenia, ZoomWordsScaleTheView) {
  test::DodajPrzekroj(0.0);
  WidokPP.SkalaPP = 20.0;
  WykonajPolecenie("a");
  // One zoom step is a factor of 1.25: 20 becomes 25, and Q takes 25 back to 20.
  EXPECT_DOUBLE_EQ(WidokPP.SkalaPP, 25.0);
  WykonajPolecenie("Q");
  EXPECT_DOUBLE_EQ(WidokPP.SkalaPP, 20.0);
  bool zoom = false;
  poleceniapp::PolaczeniaPolecenPP().ZoomWszystko = [&] { zoom = true; };
  WykonajPolecenie("ZA");
  EXPECT_TRUE(zoom);
}

// Station 12.5 lies 2.5 from both 10 and 15, and the earlier section wins. A decimal comma and a
// point are read alike.
TEST_F(Polecenia, SlashGoesToTheNearestSectionTheFirstOfEquals) {
  for (double p : {10.0, 15.0, 30.0}) test::DodajPrzekroj(p);
  NrBiezacegoPP = 2;
  for (const char* l : {"/12,5", "/12.5"}) {
    // Each pass starts from the section at 30, otherwise the second would already stand at index 0
    // and prove nothing.
    NrBiezacegoPP = 2;
    // The flag is set by hand to show that going to a section clears it there.
    TabelaPP[0].Obliczony = 1;
    EXPECT_EQ(WykonajPolecenie(l), "Przekroj 10.00") << l;
    EXPECT_EQ(NrBiezacegoPP, 0) << l;
    EXPECT_EQ(pikietaz, "10.00");
    EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  }
  WykonajPolecenie("/29");
  // 29 is 1 away from 30 and 14 away from 15, so index 2 is chosen.
  EXPECT_EQ(NrBiezacegoPP, 2);
  EXPECT_EQ(odswiezenia, 0);  // going to a section leaves the list alone
}

TEST_F(Polecenia, SectionsAddedAndDeletedByStationRefreshTheList) {
  test::DodajPrzekroj(0.0);
  EXPECT_EQ(WykonajPolecenie("dpp(20)"), "Dodaj przekroj pik. 20.00");
  ASSERT_EQ(TabelaPP.size(), 2u);
  EXPECT_DOUBLE_EQ(TabelaPP[1].Pikietaz, 20.0);
  EXPECT_EQ(odswiezenia, 1);
  // a section already at the station: refused, the list refreshed all the same
  const std::string odmowa = WykonajPolecenie("DPP(20.005)");
  EXPECT_NE(odmowa, "Dodaj przekroj pik. 20.01");
  EXPECT_NE(odmowa.find("już istnieje"), std::string::npos) << odmowa;
  EXPECT_EQ(TabelaPP.size(), 2u);
  EXPECT_EQ(odswiezenia, 2);
  EXPECT_EQ(WykonajPolecenie("UPP(33)"), "Przekroj pik. 33.00 nie istnieje.");
  EXPECT_EQ(TabelaPP.size(), 2u);
  // Deleting uses a tolerance too: 20,004 finds the section at 20.00.
  EXPECT_EQ(WykonajPolecenie("upp(20,004)"), "Usuniecie przekroj pik. 20.00");
  ASSERT_EQ(TabelaPP.size(), 1u);
  EXPECT_DOUBLE_EQ(TabelaPP[0].Pikietaz, 0.0);
  // a bad argument: the reader's text, nothing changes
  const int przed = odswiezenia;
  // rfind with position 0 tests for a prefix, so the rest of the reader's message is left open.
  EXPECT_EQ(WykonajPolecenie("dpp(x)").rfind("Nieprawidłowy zapis", 0), 0u);
  EXPECT_EQ(TabelaPP.size(), 1u);
  // Unlike the refused duplicate above, an unreadable argument does not refresh the list.
  EXPECT_EQ(odswiezenia, przed);
}

TEST_F(Polecenia, AnyWordCancelsThePickModesAndPageWordsSwitchPages) {
  test::DodajPrzekroj(0.0);
  TrybyPP.TrybEdycjiBloku = 1;
  TrybyPP.TrybWskazaniaPunktu = 1;
  WykonajPolecenie("xyz");
  // The whole structure is compared with a default one, so a mode left on in any compared field
  // would show.
  EXPECT_EQ(TrybyPP, TTrybyPP{});
  WykonajPolecenie("nn");
  EXPECT_EQ(strona, 1);
  WykonajPolecenie("TT");
  EXPECT_EQ(strona, 0);
  WykonajPolecenie("ma");
  WykonajPolecenie("ppl");
  // Forms are requested by the upper-case word, however it was typed.
  EXPECT_EQ(formularze, (std::vector<std::string>{"MA", "PPL"}));
  WykonajPolecenie("secret");
  ASSERT_EQ(opis.size(), 15u);
  EXPECT_EQ(opis[1], "Lista polecen SECRET programu ver.  2.2.0.0");
  EXPECT_EQ(opis[13], "rnorpow   - wlPP.rNormalnaPowNawierzchni");
}

TEST_F(Polecenia, HelpListHasItsLinesInOrder) {
  test::DodajPrzekroj(0.0);
  WykonajPolecenie("?");
  // The exact count catches an added or lost line that the sampled texts below would miss. ASSERT
  // also stops the test before the fixed indexes are read.
  ASSERT_EQ(opis.size(), 186u);
  EXPECT_EQ(opis, poleceniapp::ListaPolecen());
  EXPECT_EQ(opis[0], "");
  EXPECT_EQ(opis[1], "Lista polecen programu ver.  2.2.0.0");
  EXPECT_EQ(opis[3],
            "UWAGA! Symbolem dzisiętnym jest \" . - kropka\", \" , - przecinek\" służy odzieleniu "
            "wartości.");
  EXPECT_EQ(opis[6], "\" \" (spacja)   -   powtórzenie ostatniego polecenia, pierwszego z listy.");
  EXPECT_EQ(opis.back(), "NN       -> moduł Niweleta.");
  // Gives the index of the first matching line, or opis.size() when there is none, which the
  // ASSERT_LT below turns into a failure.
  auto gdzie = [&](const std::string& s) {
    return std::find(opis.begin(), opis.end(), s) - opis.begin();
  };
  // A sample of headings and entries whose relative order is checked; other lines may stand
  // between them.
  const std::vector<std::string> wKolejnosci = {
      "PANEL BOCZNY",
      "pa               - włącza/wyłącza pane boczny",
      "OPERACJE NA PRZEKROJACH",
      "cPP  lub kPP                - kopiuj aktualny przekrój do schowka",
      "TEREN",
      "dtt(pik.00)       - dodaj teren rzędna i warstwa pobierana z odciętej pik.00",
      "MET. POWIERZCHNIOWA",
      "POLECENIA WYŚWIETANIE",
      "za lub ze   - zoom wszystko",
      "a           - zoom pomniejsz",
      "q           - zoom powiększ",
      "BLOKI",
      "POZOSTAŁE",
      " (dodanie \"1\" do komendy powoduje włączenie trybu jednowierszowego nr. tabZ1)",
      "OPCJE RYSUNKOWE",
      "rTE    - włącza/wyłącza teren",
      "rPR    -                projektowany",
      "Każde z powyższych włącza wyświetlanie grafik dodatkowych!",
      "INNE",
      "TT       -> moduł Trasa."};
  // Starting at -1 lets the first sampled line sit at index 0 and still pass the strict
  // comparison.
  std::ptrdiff_t poprzedni = -1;
  for (const std::string& s : wKolejnosci) {
    const auto i = gdzie(s);
    ASSERT_LT(i, static_cast<std::ptrdiff_t>(opis.size())) << s;
    EXPECT_GT(i, poprzedni) << s;
    poprzedni = i;
  }
}

TEST_F(Polecenia, ExttxtDumpsTheExtentsOfEverySection) {
  TekstWPamieci raport;
  // The port keeps a plain pointer to this local report, so it must be set back to null before the
  // test returns.
  PortyPP().Raport = &raport;
  // An old line is put in first to show that the dump replaces the report instead of appending to
  // it.
  raport.Dodaj("stara linia");
  // s refers into TabelaPP, which the second DodajPrzekroj below can grow, so its fields are
  // filled before that call and s is not used after it.
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(test::DodajPrzekroj(12.5))];
  test::UstawListe(s.Teren, {{-10.0f, 99.5f}, {10.0f, 101.25f}});
  s.Teren.MinRze = 99.5;
  s.Teren.MaxRze = 101.25;
  test::UstawListe(s.Proj, {{-6.0f, 100.0f}, {6.0f, 100.5f}});
  s.Proj.MinRze = 100.0;
  s.Proj.MaxRze = 100.5;
  s.ZakresMinOdc = -10.0;
  s.ZakresMaxOdc = 10.0;
  s.ZakresMinRze = 99.5;
  s.ZakresMaxRze = 101.25;
  s.SzerokoscRysunku = 24.0f;
  s.WysokoscRysunku = 7.5f;
  s.ArkuszMinX = 1.0;
  s.ArkuszMaxX = 25.0;
  s.ArkuszMinY = 2.0;
  s.ArkuszMaxY = 9.5;
  // This section keeps its empty lists and unset extents, which the dump prints as 0.00 rather
  // than leaving lines out.
  test::DodajPrzekroj(20.0);
  EXPECT_EQ(WykonajPolecenie("exttxt"), "Ekstrema do txt.");
  // Each section gives seven lines, the first of them blank, so two sections make 14.
  const std::vector<std::string> oczek = {
      "",
      "Pik 12.50",
      "TEREN    odc(-10.00;10.00)  rze(99.50;101.25)",
      "PROJ     odc(-6.00;6.00)  rze(100.00;100.50)",
      "Ekstema  odc(-10.00;10.00)  rze(99.50;101.25)",
      "Rozmiar l=24.00 h=7.50",
      "Eksrys  odc(1.00;25.00)  rze(2.00;9.50)",
      "",
      "Pik 20.00",
      "TEREN    odc(0.00;0.00)  rze(0.00;0.00)",
      "PROJ     odc(0.00;0.00)  rze(0.00;0.00)",
      "Ekstema  odc(0.00;0.00)  rze(0.00;0.00)",
      "Rozmiar l=0.00 h=0.00",
      "Eksrys  odc(0.00;0.00)  rze(0.00;0.00)",
  };
  EXPECT_EQ(raport.Linie, oczek);
  EXPECT_EQ(raport.Pokazany, 1);
  // Without sections the window opens empty.
  TabelaPP.clear();
  // The section count is held apart from the table, so both are brought to zero.
  IloscPP = 0;
  WykonajPolecenie("EXTTXT");
  EXPECT_TRUE(raport.Linie.empty());
  // Pokazany counts the showings: the report is shown again even with nothing to list.
  EXPECT_EQ(raport.Pokazany, 2);
  PortyPP().Raport = nullptr;
}

}  // namespace
}  // namespace tarvo2
