// The editing words of the cross-section page: bulk level and layer changes, the end slope brought
// to the terrain, the section clipboard and copies, the section reports, and the words typed
// through the interpreter with their edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pomoc.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/edycja_pp.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2 {
namespace {

using poleceniapp::WykonajPolecenie;
using test::UstawListe;

// Each test types words into WykonajPolecenie, or calls edycjapp directly, and reads the result
// from the global project state and from what the hooks below recorded. The hooks stand in for the
// page: reply history, section list, description, notes with a confirmation, filters and panel.
class Edycja : public ::testing::Test {
 protected:
  void SetUp() override {
    test::NowyStan();
    ResetujWidokPrzekrojow();
    txt::SetDecimalSeparator('.');
    ZapisDrogowyN = false;
    BlokiPP.clear();
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    // The hook table is global, so it is emptied first and a hook set by another test cannot
    // answer here. The lambdas capture this, which is why TearDown has to empty the table again
    // before the fixture goes away.
    h = {};
    h.Odpowiedz = [this](const std::string& s) { historia.push_back(s); };
    h.OdswiezListe = [this] { ++odswiezenia; };
    h.PokazOpis = [this](const std::vector<std::string>& l) { opis = l; };
    h.PokazNotki = [this](const std::vector<std::string>& l) {
      notki = l;
      // notkiOk plays the user's answer to the notes window: false cancels the word that showed
      // them, true lets it go on.
      return notkiOk;
    };
    h.FiltryPolowek = [this](const poleceniapp::ZmianaFiltrowPolowek& z) {
      filtry.push_back(z);
      return std::string("wczytano");
    };
    h.PrzelaczPanel = [this] { ++panel; };
    PortyPP().Raport = &raport;
    pytania_ = std::make_unique<plat::QuestionPortGuard>(port);
  }
  void TearDown() override {
    poleceniapp::PolaczeniaPolecenPP() = {};
    PortyPP().Raport = nullptr;
    BlokiPP.clear();
  }

  // A section with a flat terrain at 99 from -20 to 20 and the design points given.
  int32_t Przekroj(double pik, std::initializer_list<test::Pkt> proj = {}) {
    // The returned number is the section's index in TabelaPP, counted from 0. The same counting is
    // used by NrBiezacegoPP and by NrPrzekroju of a block.
    const int32_t nr = test::DodajPrzekroj(pik);
    UstawListe(TabelaPP[static_cast<size_t>(nr)].Teren, {{-20, 99}, {0, 99}, {20, 99}});
    UstawListe(TabelaPP[static_cast<size_t>(nr)].PktPowierzchniowe, proj);
    return nr;
  }
  static const PktPrzekroju& Pkt(const ListaPktPrzekroju& l, int32_t k) {
    // List points are stored from slot 1, so k counted from 0 is shifted by one: Pkt(l, 0) reads
    // l.Pkt[1]. Tests that write to Pkt[1] directly therefore change the first point.
    return l.Pkt[static_cast<size_t>(k + 1)];
  }

  std::vector<std::string> historia, opis, notki;
  std::vector<poleceniapp::ZmianaFiltrowPolowek> filtry;
  bool notkiOk = true;
  int odswiezenia = 0, panel = 0;
  TekstWPamieci raport;
  plat::ScriptedQuestionPort port;
  // Declared after port so that it is destroyed before it; the guard works on a reference to port.
  std::unique_ptr<plat::QuestionPortGuard> pytania_;
};

// ---- the interpreter's edge cases --------------------------------------------------------------

TEST_F(Edycja, TypedWordsOfTheEditingFamilies) {
  Przekroj(0.0);
  const std::string nieznane = "Nieznane polecenie";
  struct Przypadek {
    const char* linia;
    std::string odp;
  };
  // The words are accepted in either letter case. A comma may be a decimal sign or a separator,
  // depending on the word: GDO(0,5) takes one value, 0.50, while zte(-5,5) takes two. EL brings
  // its values into range: 0.001 becomes 0.02 and 5 becomes 0.10.
  for (const Przypadek& p : std::vector<Przypadek>{
           {"UST0", "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5."},
           {"ust6", "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5."},
           {"ustx", "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5."},
           {"ust3", "Ustawienie o numerze 3 nie ma przypisanego pliku."},
           {"ustALL4", "Ustawienie o numerze 4 nie ma przypisanego pliku."},
           {"ust33", nieznane},
           {"GDO(0,5)", "Generowanie dOdcięta=0.50"},
           {"gdh(0.12)", "Generowanie dWysokość=0.12"},
           {"NRBUSUN(0)", "Nie ma bloku o podanym numerze!"},
           {"nrbusun(2.9)", "Nie ma bloku o podanym numerze!"},
           {"PA", "Panel przekroje włacz/wyłącz"},
           {"PAx", nieznane},
           {"ZTE", "Zwezanie terenu (odlL=-10.00; odlP=10.00)."},
           {"zte(-5,5)", "Zwezanie terenu (odlL=-5.00; odlP=5.00)."},
           {"ZTEX", nieznane},
           {"zmdhxx(0.1)", nieznane},  // the 8th character is not "("
           {"fil(ab)", "wczytano"},
           {"FIL+", "Filtry połówek włączone  wczytano"},
           {"fil-", "Filtry połówek wyłączone"},
           {"EL(0.001,5)", "Eliminacja nadmiarowych punktów (dx=0.02; dh=0.10)."},
           {"ZAPP", "Polecenie ZAPP nie jest jeszcze dostępne w programie."},
           {"HFREZ", "Włącz/wyłącz podwyższenie gr. frezowania"},
           {"waa", "Schowek jest pusty."},  // the clipboard of a new project is empty
           {"SS", "Brak danych w schowku przekroju."},
           {"LPP", nieznane},  // the list has no reply of its own
       }) {
    historia.clear();
    EXPECT_EQ(WykonajPolecenie(p.linia), p.odp) << p.linia;
    // The reply is both returned and sent to the history, and it must arrive there exactly once.
    // Clearing historia before each word makes a double or absent entry visible.
    EXPECT_EQ(historia, std::vector<std::string>{p.odp}) << p.linia;
  }
  EXPECT_FLOAT_EQ(wlPP.GenerujDOdc, 0.5f);
  EXPECT_FLOAT_EQ(wlPP.GenerujDWys, 0.12f);
  EXPECT_EQ(panel, 1);  // PAx did not switch
  EXPECT_EQ(WidokPP.WyniesGrFrezWyzej, 0);
  // The three filter words arrive in table order. fil(ab) gives the same text to both halves,
  // while FIL+ and fil- carry the switch; FIL+ leaves Lewy without a value, so a receiver has to
  // test it before reading.
  ASSERT_EQ(filtry.size(), 3u);
  EXPECT_EQ(filtry[0].Lewy, "ab");
  EXPECT_EQ(filtry[0].Prawy, "ab");
  EXPECT_EQ(filtry[0].OdPoczatkuL, false);
  EXPECT_EQ(filtry[1].Wlaczone, true);
  EXPECT_FALSE(filtry[1].Lewy.has_value());
  EXPECT_EQ(filtry[2].Wlaczone, false);
}

TEST_F(Edycja, SettingsSlotsAreReadThroughTheHooks) {
  Przekroj(0.0);
  auto& h = poleceniapp::PolaczeniaPolecenPP();
  std::vector<std::pair<int32_t, bool>> odczyty;
  // A slot whose hook returns "x" counts as having no file. Slot 1 is therefore refused before
  // OdczytajUstawienia is called, and odczyty holds just the two readings of slot 2.
  h.PlikUstawien = [](int32_t nr) { return nr == 2 ? std::string("u2.ust") : std::string("x"); };
  h.OdczytajUstawienia = [&](int32_t nr, bool wszystko) {
    odczyty.emplace_back(nr, wszystko);
    return std::string("Wczytano ustawienia.");
  };
  EXPECT_EQ(WykonajPolecenie("ust1"), "Ustawienie o numerze 1 nie ma przypisanego pliku.");
  EXPECT_EQ(WykonajPolecenie("UST2"), "Wczytano ustawienia.");
  // The ALL form reads the same slot but passes true as the second argument of the hook, where
  // plain UST passes false.
  EXPECT_EQ(WykonajPolecenie("ustall2"), "Wczytano ustawienia.");
  EXPECT_EQ(odczyty, (std::vector<std::pair<int32_t, bool>>{{2, false}, {2, true}}));
}

TEST_F(Edycja, BlockDeletedByNumberAfterTheQuestion) {
  Przekroj(0.0);
  Przekroj(20.0);
  for (const char* n : {"B1", "B2"}) {
    BlokPP b;
    b.Nazwa = n;
    // The section is given by its index from 0, so 1 means the section at 20.00, as the "PP=20.00"
    // in the reply shows.
    b.NrPrzekroju = 1;
    b.Odcieta = 2.5;
    b.Rzedna = 101.25;
    BlokiPP.push_back(b);
  }
  port.AnswerNo();
  const std::string opisBloku = "B2  PP=20.00 odc.=2.50[m]; Rzed.=101.25[m].";
  // The block number counts from 1 and its fraction is cut off, not rounded: 2.9 means block 2.
  // The reply has the same text after No as it would after Yes, so the size of BlokiPP has to tell
  // whether the block was deleted.
  EXPECT_EQ(WykonajPolecenie("NRBUSUN(2.9)"), "Usun " + opisBloku);
  ASSERT_EQ(port.Asked().size(), 1u);
  EXPECT_EQ(port.Asked()[0].text, "Potwierdz usuń blok " + opisBloku);
  EXPECT_EQ(BlokiPP.size(), 2u);
  port.AnswerYes();
  WykonajPolecenie("nrbusun(2)");
  ASSERT_EQ(BlokiPP.size(), 1u);
  EXPECT_EQ(BlokiPP[0].Nazwa, "B1");
  // One block is left, so number 2 is now past the end and is refused without touching the list.
  EXPECT_EQ(WykonajPolecenie("NRBUSUN(2)"), "Nie ma bloku o podanym numerze!");
}

TEST_F(Edycja, CopyToTheClipboardAndAddWithACopy) {
  EXPECT_EQ(WykonajPolecenie("CPP"), "Brak przekroju do skopiowania!");
  EXPECT_TRUE(BuforPusty(SchowekPP));
  Przekroj(10.0, {{-3, 100}, {3, 100}});
  Przekroj(30.0);
  // Index 1 is the section at 30.00, which has terrain but no design points. The datum of 95 set
  // on it lets the later copy be recognised.
  NrBiezacegoPP = 1;
  TabelaPP[1].PoziomPorownawczy = 95;
  EXPECT_EQ(WykonajPolecenie("kpp"), "Skopiowano przekrój 30.00 do schowka.");
  EXPECT_DOUBLE_EQ(SchowekPP.Pikietaz, 30.0);
  // A typed station finds a section a few millimetres away: 10.005 takes the one at 10.00, while
  // 11 finds none. The failed search leaves the earlier clipboard contents in place.
  EXPECT_EQ(WykonajPolecenie("CPP(10.005)"), "Kopiuj do schowka przekroj pik. 10.00");
  EXPECT_EQ(SchowekPP.PktPowierzchniowe.Ilosc, 2);
  EXPECT_EQ(WykonajPolecenie("cpp(11)"), "Przekroj pik. 11.00 nie istnieje.");
  EXPECT_DOUBLE_EQ(SchowekPP.Pikietaz, 10.0);

  // a new section before the current one: the contents still come from the current section
  NrBiezacegoPP = 1;
  odswiezenia = 0;
  // The new section at 5.00 goes in front and shifts the others, so index 1 then means 10.00
  // instead of 30.00. A copy made by the old index after the insertion would bring two design
  // points; zero points and the datum 95 show that the source was still 30.00.
  EXPECT_EQ(WykonajPolecenie("DCPP(5)"), "Dodaj przekroj pik. 5.00 i kopiuj wpisy z aktualnego 30.00.");
  ASSERT_EQ(TabelaPP.size(), 3u);
  EXPECT_DOUBLE_EQ(TabelaPP[0].Pikietaz, 5.0);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 3);
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Ilosc, 0);
  EXPECT_EQ(TabelaPP[0].PoziomPorownawczy, 95);
  EXPECT_EQ(odswiezenia, 1);
  // refused at an existing station: no list refresh (DPP refreshes even then)
  const std::string odmowa = WykonajPolecenie("dkpp(5)");
  EXPECT_NE(odmowa.find("już istnieje"), std::string::npos) << odmowa;
  EXPECT_EQ(odswiezenia, 1);
  WykonajPolecenie("dpp(5)");
  EXPECT_EQ(odswiezenia, 2);
}

TEST_F(Edycja, RestoreTheBackupCopyOnlyWhenConfirmed) {
  Przekroj(10.0, {{-3, 100}, {3, 100}});
  // The backup is taken by hand before the edit. ZMDH raises the first point from 100 to 101 and
  // leaves the backup alone, so a restore must bring 100 back.
  KopiaBiezacegoPP = TabelaPP[0];
  WykonajPolecenie("ZMDH(1)");
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 0).Rze, 101.0f);
  notkiOk = false;
  EXPECT_EQ(WykonajPolecenie("zzvv"), "Anulowano przywracanie przekroju");
  EXPECT_EQ(notki[1], " Poniższa zawartość przekroju zostanie przywrócona, potwierdź.");
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 0).Rze, 101.0f);
  notkiOk = true;
  // zzvv and VVZZ both start the restore. The notes hook now agrees, so the section is overwritten
  // from the backup this time.
  EXPECT_EQ(WykonajPolecenie("VVZZ"), "Przywrócono zawartość przekroju :10.00");
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 0).Rze, 100.0f);
}

TEST_F(Edycja, ImportedFillTypesAndBlockLists) {
  Przekroj(0.0);
  Przekroj(20.0);
  auto& h = poleceniapp::PolaczeniaPolecenPP();
  std::string pytanie;
  // The hook gets the current letters in t, edits them in place and returns whether the user
  // accepted. After false the word must ignore t, as the "XX" further down checks.
  h.Wprowadz = [&](const std::string& p, std::string& t) {
    pytanie = p;
    EXPECT_EQ(t, "NSBK");  // the current text to edit
    t = "b c d";
    return true;
  };
  // Set to 1 so that the reset is visible: new letters make the computed sections out of date. The
  // typed text is also tidied, "b c d" being stored as "BCD".
  wlPP.PrzekrojeObliczone = 1;
  EXPECT_EQ(WykonajPolecenie("tnn"), "Wprowadzono typy nawierzchni dla nasypy z dowozem: BCD");
  EXPECT_EQ(pytanie, "Wprowadź typy nawierzchni projektowanych dla nasypu z dowozem (np. B-beton).");
  EXPECT_EQ(wlPP.NasDowLitery, "BCD");
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
  h.Wprowadz = [](const std::string&, std::string& t) {
    t = "XX";
    return false;
  };
  EXPECT_EQ(WykonajPolecenie("TNN"), "ANULOWANO. Wprowadź typy nawierzchni dla nasypy z dowozem");
  EXPECT_EQ(wlPP.NasDowLitery, "BCD");
  EXPECT_EQ(WykonajPolecenie("nasd"), "Włącz/wyłącz nasypy z dowozem (naw:BCD).");
  EXPECT_EQ(wlPP.NasDow, 1);

  // Block A lies in the section at 20.00 and B in the one at 0.00, so the list order differs from
  // the station order. BLOKI shows the blocks of the current section, and BLOKIALL keeps the order
  // of BlokiPP.
  for (const auto& [nazwa, nr] : std::vector<std::pair<const char*, int32_t>>{{"A", 1}, {"B", 0}}) {
    BlokPP b;
    b.Nazwa = nazwa;
    b.NrPrzekroju = nr;
    b.Odcieta = 1.5;
    b.Rzedna = 100.25;
    BlokiPP.push_back(b);
  }
  NrBiezacegoPP = 1;
  EXPECT_EQ(WykonajPolecenie("BLOKI"), "Lista bloki przekrój ...");
  // Three heading lines and one block: B belongs to the other section and is left out.
  ASSERT_EQ(opis.size(), 4u);
  EXPECT_EQ(opis[1], "BLOKI przekroj 20.00");
  EXPECT_TRUE(opis[3].starts_with("1. A    odc=1.50    rze=100.25  sx=1.00  sy=1.00  minX=0.00"))
      << opis[3];
  EXPECT_EQ(WykonajPolecenie("blokiall"), "Lista bloki wszystkie ...");
  EXPECT_EQ(opis, (std::vector<std::string>{"", "BLOKI ALL", "",
                                            "1. A pik=20.00    odc=1.50    rze=100.25",
                                            "2. B pik=0.00    odc=1.50    rze=100.25"}));
  DefinicjeBlokowPP = {"linia 1", "linia 2"};
  EXPECT_EQ(WykonajPolecenie("DEFBLOKI"), "Definicje bloki.");
  EXPECT_EQ(opis, (std::vector<std::string>{"", "DEFINICJE BLOKI PRZEKROJE", "", "linia 1", "linia 2"}));
  // The definitions are global and the fixture's TearDown does not empty them, so the test does it
  // itself.
  DefinicjeBlokowPP.clear();
}

TEST_F(Edycja, SinglePointsOfTheTerrainAndTheDesign) {
  Przekroj(0.0, {{-3, 100}, {3, 100}});
  EXPECT_EQ(WykonajPolecenie("DP(1,100.5),0.4N"),
            "Dodawanie powierzchniowa odc.=1.00; rze.=100.50; wa.=0.4N");
  const ListaPktPrzekroju& p = TabelaPP[0].PktPowierzchniowe;
  // The point at 1.00 goes between -3 and 3, so it becomes the second of three. An unreadable
  // layer text, as in the next dp, must leave this count as it is.
  ASSERT_EQ(p.Ilosc, 3);
  EXPECT_FLOAT_EQ(Pkt(p, 1).Odc, 1.0f);  // in offset order
  EXPECT_FLOAT_EQ(Pkt(p, 1).Typ.Wartosc, 0.4f);
  EXPECT_EQ(Pkt(p, 1).Typ.Litera, 'N');
  EXPECT_EQ(WykonajPolecenie("dp(2,100),xyz"), "Nieprawidłowy opis warstwy");
  EXPECT_EQ(p.Ilosc, 3);
  // The comma after the bracket starts the layer, and a comma inside the layer is its decimal
  // sign. The reply repeats the layer as typed, "0,30H".
  EXPECT_EQ(WykonajPolecenie("DT(5,98.5),0,30H"), "Dodawanie terenu odc.=5.00; rze.=98.50; wa.=0,30H");
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 4);
  // the terrain's own level and layer at an offset: between -20 (99) and 0 (99) it is 99
  EXPECT_EQ(WykonajPolecenie("DTT(-10)").rfind("Dodawanie terenu odc.=-10.00; rze.=99.00; wa.=", 0), 0u);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 5);
}

TEST_F(Edycja, SectionReportsByStationAndInTheFileLayout) {
  Przekroj(10.0, {{-3, 100}, {3, 100}});
  EXPECT_EQ(WykonajPolecenie("EE(11)"), "BRAK przekroju 11.00");
  // The station is matched with a small tolerance, so 10.004 reports the section at 10.00. The
  // title line tells which source was used: a station, the current section or the backup copy.
  EXPECT_EQ(WykonajPolecenie("ee(10.004)"), "Dane przekroju na ekran.");
  ASSERT_GE(raport.Linie.size(), 2u);
  EXPECT_EQ(raport.Linie[1], "      Przekrój 10.00");
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);  // marked again for the redraw after the word
  EXPECT_EQ(WykonajPolecenie("EE"), "Dane przekroju na ekran.");
  EXPECT_EQ(raport.Linie[1], "      Aktualny przekrój");
  KopiaBiezacegoPP = TabelaPP[0];
  EXPECT_EQ(WykonajPolecenie("ZZ"), "Dane przekroju na ekran.");
  EXPECT_EQ(raport.Linie[1], "      Kopia zapasowa przekroju");
  // The hook gets the index from 0, so nr + 1 gives "PP1" for the first section. EKPP passes the
  // returned lines on to the description window unchanged.
  poleceniapp::PolaczeniaPolecenPP().ZapisPrzekroju = [](int32_t nr) {
    return std::vector<std::string>{"PP" + std::to_string(nr + 1)};
  };
  EXPECT_EQ(WykonajPolecenie("EKPP"), "Pik. 10.00 na ekran (format zapisu).");
  EXPECT_EQ(opis, std::vector<std::string>{"PP1"});
  // The list goes to the report although the reply is the one for an unknown word, so the report
  // lines have to be checked as well.
  EXPECT_EQ(WykonajPolecenie("lpp"), "Nieznane polecenie");
  EXPECT_EQ(raport.Linie, (std::vector<std::string>{"", " 1.      10.00"}));
}

// ---- bulk edits --------------------------------------------------------------------------------

TEST_F(Edycja, LevelShiftOfAllTwelveSections) {
  for (int i = 0; i < 12; ++i) Przekroj(i * 20.0, {{-3, 100}, {3, 100.5f}});
  // Set to 1 beforehand, so the 0 checked after the shift shows that the word made the computed
  // results out of date.
  wlPP.PrzekrojeObliczone = 1;
  const std::string k = WykonajPolecenie("zmdhALL(0.25)");
  EXPECT_TRUE(k.ends_with("o 0.25 w 12 przekrojach.")) << k;
  EXPECT_EQ(k, "Zmieniono rzędne projektowane met. powierzchniowa o 0.25 w 12 przekrojach.");
  for (const DanePrzekroju& p : TabelaPP) {
    EXPECT_FLOAT_EQ(Pkt(p.PktPowierzchniowe, 0).Rze, 100.25f);
    EXPECT_FLOAT_EQ(Pkt(p.PktPowierzchniowe, 1).Rze, 100.75f);
    EXPECT_FLOAT_EQ(Pkt(p.Teren, 0).Rze, 99.0f);  // the terrain stays
  }
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję przekroju");
  EXPECT_EQ(WykonajPolecenie("ztdhALL(-1)"), "Zmieniono rzędne teren o -1.00 w 12 przekrojach.");
  // The terrain word moves the terrain of the sections: 99 - 1 = 98, checked on the last point of
  // the sixth section.
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[5].Teren, 2).Rze, 98.0f);
}

TEST_F(Edycja, LevelShiftOfZeroChangesNothingButReports) {
  Przekroj(0.0, {{-3, 100}, {3, 100}});
  ProjektZmieniony = 0;
  wlPP.PrzekrojeObliczone = 1;
  // A shift of 0.00 still returns its report line, but it must neither mark the project as changed
  // nor discard the computed results. Both flags are set beforehand to the value a real shift
  // would alter.
  EXPECT_EQ(edycjapp::ZmienRzedneTerenu(0, 0.0), "Zmieniono rzędne terenu0.00 w przekroju :0.00.");
  EXPECT_EQ(ProjektZmieniony, 0);
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 1);
  EXPECT_EQ(WykonajPolecenie("ZTDH(0.5)"), "Zmieniono rzędne terenu0.50 w przekroju :0.00.");
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].Teren, 1).Rze, 99.5f);
}

TEST_F(Edycja, LayerReplacementInOneSection) {
  Przekroj(0.0);
  TTypNawierzchni n04;
  ASSERT_TRUE(OblPP.TekstNaTypNawierzchni("0.4N", 'P', n04));
  // Two of the three terrain points get the layer 0.4N, which gives the "2 szt." in the replies.
  TabelaPP[0].Teren.Pkt[1].Typ = n04;
  TabelaPP[0].Teren.Pkt[2].Typ = n04;
  ProjektZmieniony = 0;
  wlPP.PrzekrojeObliczone = 1;
  // old = new still counts and books the change
  EXPECT_EQ(WykonajPolecenie("twa(0.4n,0.4n)"),
            "Zmieniono wpisy warstwy terenu istniejącego (2 szt.) w przekroju  z 0.4N na 0.4N.");
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
  EXPECT_EQ(wlPP.OpisZmiany, "Zmieniono definicję terenu istniejącego!");
  EXPECT_EQ(WykonajPolecenie("TWA(0.4N,0.5N)"),
            "Zmieniono wpisy warstwy terenu istniejącego (2 szt.) w przekroju  z 0.4N na 0.5N.");
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Typ.Wartosc, 0.5f);
  // The replacement above turned both points into 0.5N, so the same word finds nothing left to
  // change. The malformed forms that follow are refused too: the two layers must stand inside the
  // brackets, separated by a comma, and the old one may not be missing.
  EXPECT_EQ(WykonajPolecenie("TWA(0.4N,0.5N)"), "W terenie istniejącym nie występuje warstwa : 0.4N");
  EXPECT_EQ(WykonajPolecenie("TWA(0.4N)"), "Nieprawidłowy opis warstw do zmiany.");
  EXPECT_EQ(WykonajPolecenie("TWA(0.4N)0.5N,"), "Nieprawidłowy opis warstw do zmiany.");
  EXPECT_EQ(WykonajPolecenie("zwa(0.5N,0.6N)"), "W przekroju nie występuje warstwa : 0.5N");
  EXPECT_EQ(WykonajPolecenie("ZWA(,0.6N)"), "Brak definicji WARSTWY!");
}

// The layer commands check a design layer as the surface-method grid does (powpp::SprawdzWarstwe)
TEST_F(Edycja, DesignLayerCheckTakesCatalogueReferences) {
  // a catalogue pavement replaced by another in the design
  Przekroj(0.0, {{-3, 100}, {3, 100}});
  TTypNawierzchni n3;
  ASSERT_TRUE(OblPP.TekstNaTypNawierzchni("N3", 'P', n3));
  TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ = n3;
  EXPECT_EQ(WykonajPolecenie("zwa(n3,n4)"), "Zmieniono wpisy warstwy (1 szt.) w przekroju z N3 na N4.");
  TTypNawierzchni n4;
  ASSERT_TRUE(OblPP.TekstNaTypNawierzchni("N4", 'P', n4));
  // For a catalogue pavement the reference lies in Numer, so the replacement has to carry the
  // number of N4 over. Checking the reply alone would not show that.
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ.Numer, n4.Numer);
  EXPECT_NE(n4.Numer, n3.Numer);
  // The terrain check is stricter than the design one: a catalogue reference that ZWA accepts is
  // refused by TWA.
  EXPECT_EQ(WykonajPolecenie("twa(n3,n4)"), " Nieprawidłowa definicja WARSTWY!");
  // rubble of a design read from Pelago's export
  TTypNawierzchni g;
  // The layer is read here with a comma and two decimals, and the word names it as 0.3G. The match
  // goes by the parsed value, so the spelling does not matter.
  ASSERT_TRUE(OblPP.TekstNaTypNawierzchni("0,30G", 'P', g));
  TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ = g;
  EXPECT_NE(WykonajPolecenie("zwa(0.3G,0.3N)").find("Zmieniono wpisy warstwy (1 szt.)"), std::string::npos);
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ.Litera, 'N');
}

TEST_F(Edycja, LayerReplacementInAllSectionsAfterThePreview) {
  TTypNawierzchni n04, n04b;
  ASSERT_TRUE(OblPP.TekstNaTypNawierzchni("0.4N", 'P', n04));
  n04b = n04;
  n04b.Numer = n04.Numer + 7;  // another pavement number: counted in the preview, not replaced
  Przekroj(0.0, {{-3, 100, 'N', 0.4f}, {3, 100}});
  Przekroj(20.0, {{-3, 100}, {3, 100}});
  TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ = n04;
  TabelaPP[0].PktPowierzchniowe.Pkt[2].Typ = n04;
  TabelaPP[1].PktPowierzchniowe.Pkt[1].Typ = n04b;
  // The preview counts 2 + 1 = 3 points, because the point with the other pavement number has the
  // same layer text. Refusing the notes must leave every layer as it was.
  notkiOk = false;
  EXPECT_EQ(WykonajPolecenie("zwaALL(0.4N,0.5N)"), "ANULOWANO zmianę z 0.4N na 0.5N.");
  EXPECT_EQ(notki, (std::vector<std::string>{"", "Zamiana warstwy z 0.4N na 0.5N.",
                                             "Razem : 3 szt.", "", "0.00   2 szt.",
                                             "20.00   1 szt."}));
  EXPECT_FLOAT_EQ(TabelaPP[0].PktPowierzchniowe.Pkt[1].Typ.Wartosc, 0.4f);
  notkiOk = true;
  EXPECT_EQ(WykonajPolecenie("ZWAALL(0.4N,0.5N)"),
            "Zmieniono wpisy warstwy (2 szt.) w 2 przekrojach z 0.4N na 0.5N.");
  EXPECT_FLOAT_EQ(TabelaPP[0].PktPowierzchniowe.Pkt[2].Typ.Wartosc, 0.5f);
  // This point keeps 0.4 because its pavement number differs from that of the typed layer,
  // although the preview listed it.
  EXPECT_FLOAT_EQ(TabelaPP[1].PktPowierzchniowe.Pkt[1].Typ.Wartosc, 0.4f);
  EXPECT_EQ(WykonajPolecenie("twaALL(0.7N,0.5N)"), "W terenie istniejącym nie występuje warstwa : 0.7N");
}

TEST_F(Edycja, EndSlopeMovesTheOuterPointsOntoTheTerrain) {
  // left end segment rising 1:1 towards the axis, right one rising outwards (found mirrored)
  Przekroj(0.0, {{-6, 98}, {-4, 100}, {0, 100}, {4, 100}, {6, 101}});
  // the left line y = 100 + (x + 4) meets y = 99 at x = -5; the mirrored right line
  // y = 100 - 0.5 (x - 4) meets it at x = 6
  EXPECT_EQ(WykonajPolecenie("ZKPOWTEST"),
            "Zmiana koncówki przekrojów met. powierzchniowa wszystkie przekroje, TEST.");
  EXPECT_EQ(opis, (std::vector<std::string>{
                      " Zmiana końcówki przekrojów met. powierzchniowa - TEST.", "",
                      "Zmiany POW; LEWA : odc = -5.00;  rz = 99.00 PRAWA : odc = 6.00;  rz = 99.00"}));
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 0).Odc, -6.0f);  // the test changed nothing
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 4).Rze, 101.0f);
  // Without TEST the result is stored, and the L form works on the left side. The outer point
  // slides along its own line from (-6, 98) to (-5, 99), where the slope meets the terrain.
  EXPECT_EQ(WykonajPolecenie("zkpl"), "Zmiany POW; LEWA : odc = -5.00;  rz = 99.00");
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 0).Odc, -5.0f);
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 0).Rze, 99.0f);
  EXPECT_FLOAT_EQ(Pkt(TabelaPP[0].PktPowierzchniowe, 4).Odc, 6.0f);
}

TEST_F(Edycja, EndSlopeEdgeCases) {
  // a vertical first segment, and a crossing at the very end of the 10 m search segment
  // (y = 100 + 0.1 (x + 4) reaches 99 at x = -14)
  Przekroj(0.0, {{-4, 98}, {-4, 100}, {4, 100}, {6, 99.8f}});
  // The first two points share the offset -4, so the segment has no slope that could be extended.
  // The left side is then reported without any values.
  EXPECT_EQ(edycjapp::SkarpaDoTerenu(0, true, false, true, false), "Zmiany POW; LEWA :");
  // The first segment now runs from (-6, 99.8) to (-4, 100), a slope of 0.2 / 2 = 0.1. Falling by
  // 1 to the terrain at 99 takes 1 / 0.1 = 10 m from the inner point, exactly the length searched.
  TabelaPP[0].PktPowierzchniowe.Pkt[1].Odc = -6;
  TabelaPP[0].PktPowierzchniowe.Pkt[1].Rze = 99.8f;
  EXPECT_EQ(edycjapp::SkarpaDoTerenu(0, true, false, true, false),
            "Zmiany POW; LEWA : odc = -14.00;  rz = 99.00");
  // a slope that never reaches the terrain on either side
  Przekroj(20.0, {{-6, 120}, {-4, 120}, {4, 120}, {6, 120}});
  EXPECT_EQ(edycjapp::SkarpaDoTerenu(1, true, true, true, false),
            "Zmiany POW; LEWA : Nie znaleziono przecięcia z terenem. PRAWA : Nie znaleziono "
            "przecięcia z terenem.");
  // too few points: the terrain message wins when both apply
  Przekroj(40.0, {{-6, 98}, {6, 98}});
  EXPECT_EQ(edycjapp::SkarpaDoTerenu(2, true, true, true, false),
            "Brak danych projektowanych w met. powierzchniowej.");
  // Ilosc alone says how many points count, so lowering it shortens the list without erasing
  // entries. Two terrain points are too few, and the terrain is tested before the design.
  TabelaPP[2].Teren.Ilosc = 2;
  EXPECT_EQ(edycjapp::SkarpaDoTerenu(2, true, true, true, false), "Brak danych o terenie istniejącym.");
}

// ---- clipboard and copies ----------------------------------------------------------------------

TEST_F(Edycja, PasteFromTheClipboardAsksOnlyWhereDataWouldBeReplaced) {
  Przekroj(10.0, {{-3, 100}, {3, 100}});
  // A count of 0 makes the terrain empty for the paste words, so there is nothing to confirm yet.
  TabelaPP[0].Teren.Ilosc = 0;
  SchowekPP = TabelaPP[0];
  UstawListe(SchowekPP.Teren, {{-5, 97}, {5, 97}});
  UstawListe(SchowekPP.PktPowierzchniowe, {{-2, 101}, {0, 101.5f}, {2, 101}});
  SchowekPP.NazwaPolowkiL = "L1";
  // The datum level travels with the design: after WTT the section still has 0, after VPP it has
  // 90.
  SchowekPP.PoziomPorownawczy = 90;
  SchowekPP.Pikietaz = 50.0;
  // terrain only into a section without terrain: no question, the design stays
  EXPECT_EQ(WykonajPolecenie("WTT"), "Skopiowano teren do 10.00");
  EXPECT_TRUE(port.Asked().empty());
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 2);
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Ilosc, 2);
  EXPECT_EQ(TabelaPP[0].PoziomPorownawczy, 0);
  // only surface points and no computed line: the design question is not asked
  EXPECT_EQ(WykonajPolecenie("vpp"), "Skopiowano dane o projektownym do 10.00");
  EXPECT_TRUE(port.Asked().empty());
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Ilosc, 3);
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "L1");
  EXPECT_EQ(TabelaPP[0].PoziomPorownawczy, 90);
  // now there is terrain and a half-section name: asked, and a No changes nothing
  port.AnswerNo();
  EXPECT_EQ(WykonajPolecenie("WTT"), "Anulowano kopiowanie.");
  EXPECT_EQ(port.Asked().back().text, "W przekroju pik. 10.00 jest 2 wpisów o terenie. Zmienić?");
  port.AnswerNo();
  WykonajPolecenie("WPP");
  EXPECT_EQ(port.Asked().back().text, "W przekroju pik. 10.00 są dane projektowane. Zmienić?");
  // The whole clipboard is pasted with a single question that names both kinds of data, not one
  // question for each part.
  port.AnswerYes();
  EXPECT_EQ(WykonajPolecenie("waa"), "Skopiowano schowek do 10.00");
  EXPECT_EQ(port.Asked().back().text,
            "W przekroju pik. 10.00 są dane o terenie i projektowane. Zmienić?");
  EXPECT_DOUBLE_EQ(TabelaPP[0].Pikietaz, 10.0);  // the station is never pasted
}

TEST_F(Edycja, WorkingBufferPasteKeepsTheDatumAndAddsAMissingSection) {
  Przekroj(10.0);
  TabelaPP[0].PoziomPorownawczy = 80;
  // With a station given, the paste takes its data from this working buffer and not from
  // SchowekPP. The two datum values, 70 here and 80 in the table, show which one survives.
  PrzekrojRoboczy = DanePrzekroju{};
  PrzekrojRoboczy.Pikietaz = 10.004;
  PrzekrojRoboczy.PoziomPorownawczy = 70;
  UstawListe(PrzekrojRoboczy.Teren, {{-1, 95}, {1, 95}});
  UstawListe(PrzekrojRoboczy.PktPowierzchniowe, {{-1, 96}, {1, 96}});
  std::string kom;
  edycjapp::WstawZeSchowka(true, true, kom, 10.004);
  EXPECT_EQ(kom, "Skopiowano schowek do 10.00");
  ASSERT_EQ(TabelaPP.size(), 1u);
  EXPECT_EQ(TabelaPP[0].PoziomPorownawczy, 80);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 2);
  // 10.004 was close enough to 10.00 to use that section, but 10.02 is not, so a new section is
  // added. With the second flag false it gets the terrain and no design points.
  edycjapp::WstawZeSchowka(true, false, kom, 10.02);
  ASSERT_EQ(TabelaPP.size(), 2u);
  EXPECT_EQ(kom, "Skopiowano teren do 10.02");
  EXPECT_EQ(TabelaPP[1].Teren.Ilosc, 2);
  EXPECT_EQ(TabelaPP[1].PktPowierzchniowe.Ilosc, 0);
  EXPECT_EQ(edycjapp::OpisSchowka(),
            "JEST  Pik = 10.00  Teren (2pkt.)  Powierz. (2pkt.)  pol LEWA ()  pol PRAWA ()");
  EXPECT_EQ(edycjapp::OpisSchowkaCzesci(true, false), "JEST  Pik = 10.00  Teren (2pkt.)");
}

TEST_F(Edycja, SectionReportLeavesOutSmallValuesAndMissingParts) {
  Przekroj(10.0, {{-3, 100}});
  DanePrzekroju& p = TabelaPP[0];
  // Small areas are left out by size, not by sign: 0.01 is dropped while -0.02 is written. The
  // fill line is an exception and appears even at 0.00.
  p.PowScieralna = 0.01f;
  p.PowWiazaca = -0.02f;
  p.PowNasyp = 0.0f;
  // A material is left out when both its length and its area are negligible, as for the concrete
  // with 0.0 and 0.005.
  SumyMaterialow = {{"Beton C20", 0.0, 0.005}, {"Piasek", 3.5, 1.25}};
  const std::vector<std::string> l = edycjapp::DanePrzekrojuLinie(p, "Aktualny przekrój");
  auto jest = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); };
  EXPECT_EQ(l[1], "      Aktualny przekrój");
  EXPECT_EQ(l[4], " Pik = 10.00");
  EXPECT_TRUE(jest("-20.00 ; 99.00 ; 0.00 "));
  EXPECT_FALSE(jest("Met. POWIERZCHNIOWA (odcięta ; rzędna ; warstwa)"));  // one design point
  EXPECT_FALSE(jest("Met. POŁÓWKOWA (odległość; spadek, warstwa)"));       // no half rows
  EXPECT_TRUE(jest("Nasyp        = 0.00"));  // always written
  EXPECT_TRUE(jest("Wiążąca      = -0.02"));
  EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const std::string& s) { return s.starts_with("Ścieralna"); }));
  EXPECT_TRUE(jest("Piasek L = 3.50mb;   A = 1.25m2"));
  EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const std::string& s) { return s.starts_with("Beton C20"); }));
  EXPECT_EQ(l.back(), "PROJ  Odc.(0.00;0.00)   Rzed.(0.00;0.00)");

  // One filled row is enough for the half-section part to appear, and the points put into Proj add
  // the description of the design. The comparison below takes eight lines from the heading to
  // check the order of the parts and the blank lines between them.
  p.PolowkaL[0] = {"3.50", "-2.0", "0.40N"};
  p.NazwaPolowkiL = "JEZDNIA";
  UstawListe(p.Proj, {{0, 100}, {3.5f, 99.93f}});
  std::string kom;
  edycjapp::PokazDanePrzekroju(p, "Aktualny przekrój", kom);
  EXPECT_EQ(kom, "Dane przekroju na ekran.");
  EXPECT_EQ(raport.Pokazany, 1);
  const auto& r = raport.Linie;
  const auto i = std::find(r.begin(), r.end(), "Met. POŁÓWKOWA (odległość; spadek, warstwa)");
  ASSERT_NE(i, r.end());
  EXPECT_EQ(std::vector<std::string>(i, i + 8),
            (std::vector<std::string>{"Met. POŁÓWKOWA (odległość; spadek, warstwa)", "", "LEWA : JEZDNIA",
                                      "3.50 ; -2.0 ; 0.40N", "",
                                      "Opis przekroju projektowanego  (odcięta ; rzędna ; warstwa)",
                                      "0.00 ; 100.00 ; 0.00 ", "3.50 ; 99.93 ; 0.00 "}));
}

// ---- reports over the table --------------------------------------------------------------------

TEST_F(Edycja, SectionListPlacesNumberAndStationInTheirColumns) {
  // With no sections the list is still written, as a single blank line.
  edycjapp::ListaPrzekrojow(raport);
  EXPECT_EQ(raport.Linie, std::vector<std::string>{""});
  for (double p : {-20.0, 5.0}) test::DodajPrzekroj(p);
  // Two sections and eight more make ten, so the last number has two digits. Number and station
  // are aligned to the right: " 1.     -20.00" and "10.     107.00" are both 14 characters long.
  for (int i = 0; i < 8; ++i) test::DodajPrzekroj(100.0 + i);
  edycjapp::ListaPrzekrojow(raport);
  ASSERT_EQ(raport.Linie.size(), 11u);
  EXPECT_EQ(raport.Linie[1], " 1.     -20.00");
  EXPECT_EQ(raport.Linie[2], " 2.       5.00");
  EXPECT_EQ(raport.Linie[10], "10.     107.00");
}

TEST_F(Edycja, PointListsPutTheValuesInNineCharacterCells) {
  PortyPP().TytulOknaGlownego = [] { return std::string("C:/p.tvr"); };
  Przekroj(10.0);
  // The offset 1234.5 lies far beyond the terrain, which ends at 20. The terrain row still shows
  // 99.00 there, the level of the last terrain point.
  UstawListe(TabelaPP[0].Proj, {{-10, 100}, {0, 100.5f}, {1234.5f, 100}});
  edycjapp::ListaPunktowProj(raport);
  const auto& r = raport.Linie;
  ASSERT_GE(r.size(), 5u);
  EXPECT_EQ(r[2], "       Lista punktów przekroje");
  EXPECT_EQ(r[6], "Plik      :C:/p.tvr");
  // The rows are counted from the end of the report, so the check does not depend on the length of
  // the heading.
  EXPECT_EQ(r[r.size() - 5], std::string(73, '-'));
  EXPECT_EQ(r[r.size() - 4], " PP PIK. = 10.00");
  // -10.00 fills six characters; 1234.50 starts the cell
  EXPECT_EQ(r[r.size() - 3], "Odcięta -10.00     0.00   1234.50  ");
  EXPECT_EQ(r[r.size() - 2], "rze.TER  99.00    99.00    99.00   ");
  EXPECT_EQ(r[r.size() - 1], "rze.PRJ 100.00   100.50   100.00   ");
  EXPECT_TRUE(raport.Czcionka.empty());  // this list keeps the window's font

  // the terrain list: the first design point lies on a terrain point (no own column),
  // the last does not; terrain points off the design line are left out
  UstawListe(TabelaPP[0].Proj, {{-20, 100}, {5, 100}});
  edycjapp::ListaPunktowTerenu(raport);
  EXPECT_EQ(raport.Czcionka, "Courier new");
  EXPECT_EQ(raport.Linie[raport.Linie.size() - 3], "Odcięta -20.00     0.00     5.00   ");
  EXPECT_EQ(raport.Linie[raport.Linie.size() - 2], "rze.TER  99.00    99.00    99.00   ");
}

TEST_F(Edycja, HalfSectionsUsedAreListedOnce) {
  Przekroj(0.0);
  Przekroj(20.0);
  Przekroj(40.0);
  TabelaPP[0].NazwaPolowkiL = "A";
  TabelaPP[0].PolowkaL[0] = {"3.5", "-2", "0.4N"};
  TabelaPP[0].NazwaPolowkiP = "B";
  TabelaPP[1].NazwaPolowkiL = "B";  // listed from the first section, not again
  TabelaPP[1].PolowkaL[0] = {"9", "9", "9"};
  TabelaPP[1].NazwaPolowkiP = "C";
  // The halves are taken section by section, left before right: A, B, B, C and two without a name.
  // Each name is written once, with the rows of its first use, so B shows 0 rows and not the "9"
  // row of the second section. The unnamed halves share one entry.
  edycjapp::ListaPolowek(raport);
  EXPECT_EQ(raport.Linie,
            (std::vector<std::string>{"", "", "Definicja połówki2", "A", "1", "3.5", "-2", "0.4N", "",
                                      "Definicja połówki2", "B", "0", "", "Definicja połówki2", "C",
                                      "0", "", "Definicja połówki2", "", "0"}));
}

}  // namespace
}  // namespace tarvo2
