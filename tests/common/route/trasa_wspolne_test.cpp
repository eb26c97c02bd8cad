// The shared route table and vertex dialog logic under each setting the two programs choose,
// driven through a small vertex list of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/route/trasa_tabela_baza.h"
#include "common/route/zalom_edycja_baza.h"
#include "common/text/numbers.h"

namespace trasa {
namespace {

// A table over a plain list of rows: a store writes the rows, a refill numbers them again.
class Tabela : public TTabelaTrasyBaza {
 public:
  explicit Tabela(const TCechyTabeliTrasy& c) : TTabelaTrasyBaza(c, TPolaUstawienTrasy{}) {}
  std::vector<TWierszTrasy> Lista;

  void ZapiszTabele() override {
    ZapiszWiersze();
    WypelnijTabele();
  }
  void WypelnijTabele() override {
    WyczyscWiersze();
    for (size_t i = 0; i < Lista.size(); ++i)
      WpiszWiersz(static_cast<int32_t>(i) + 1, std::to_string(i + 1), Lista[i], "0.##");
  }
  void WypelnijOdwrotnie() override {}
  void SG_WspDblClick() override {}

  // Leaves the markers as the store set them (no refill).
  void TylkoZapisz() { ZapiszWiersze(); }

 protected:
  void ZapiszZalom(int32_t indeks, const TWierszTrasy& w, bool nowy) override {
    if (nowy)
      Lista.insert(Lista.begin() + std::clamp<int32_t>(indeks, 0, int32_t(Lista.size())), w);
    else
      Lista[static_cast<size_t>(indeks)] = w;
  }
  void UsunZalomWiersza(int32_t indeks) override { Lista.erase(Lista.begin() + indeks); }
  bool TrasaPoprawna() const override { return Poprawna; }
  void PrzeliczTrase() override {
    Dziennik.push_back("przelicz");
    Poprawna = Lista.size() >= 3;
  }
  void Przerysuj() override { Dziennik.push_back("przerysuj"); }
  int32_t LiczbaZalomowDanych() const override { return static_cast<int32_t>(Lista.size()); }
  void PokazBledyTrasy() override { Dziennik.push_back("bledy"); }
  void PoPrzerysowaniu() override { Dziennik.push_back("po"); }
  void UstawUstawienia(const TUstawieniaTrasyLiczby& u) override {
    Dziennik.push_back("ustawienia");
    Ustawienia = u;
  }
  void UstawParametry(const TParametryTrasyLiczby& p) override {
    Dziennik.push_back("parametry");
    Parametry = p;
  }
  const TTrasaKryteriowA& TrasaKryteriow() const override { return Kryteria; }

 public:
  // The route as computed: valid with three vertices or more.
  bool Poprawna = true;
  std::vector<std::string> Dziennik;
  TUstawieniaTrasyLiczby Ustawienia;
  TParametryTrasyLiczby Parametry;
  // A computed route of the listed radii whose criteria are W_i = 10 R + i.
  struct TKryteria : TTrasaKryteriowA {
    std::vector<float> Promienie;
    std::vector<std::string>* Dziennik = nullptr;
    int32_t LiczbaZalomow() const override { return static_cast<int32_t>(Promienie.size()); }
    float Promien(int32_t v) const override { return Promienie[static_cast<size_t>(v)]; }
    TZalomKryteriowA Zalom(int32_t v) const override {
      if (Dziennik) Dziennik->push_back("zalom " + std::to_string(v));
      TZalomKryteriowA z;
      z.R = Promienie[static_cast<size_t>(v)];
      return z;
    }
    TWynikKryteriowA Kryteria(const TZalomKryteriowA& z) const override {
      TWynikKryteriowA w;
      for (int32_t i = 0; i < 8; ++i) w.W[i] = 10.0f * z.R + static_cast<float>(i);
      w.Amin = 30.0f;
      w.Amax = 20.0f;
      return w;
    }
  } Kryteria;
};

TWierszTrasy Zalom(const char* opis, double x) {
  TWierszTrasy w;
  w.Opis = opis;
  w.KolX = x;
  w.KolY = x;
  return w;
}

void Wpisz(Tabela& t, int32_t r, const char* znacznik, const char* opis, const char* x) {
  t.SG_Wsp.SetCells(kLp, r, znacznik);
  t.SG_Wsp.SetCells(kOpis, r, opis);
  t.SG_Wsp.SetCells(kX, r, x);
  t.SG_Wsp.SetCells(kY, r, x);
}

class WspolnaTabela : public ::testing::Test {
 protected:
  txt::DecimalSeparatorGuard separator{','};
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz{pytania};
};

// Rows: a new row, vertex 1 changed, a new row, vertex 2 untouched. The new row under the
// changed one follows the nearest numbered row above it: vertex 1 when the store marks the
// changed row with its vertex number, the row number 2 (so after vertex 2) when with its row.
TEST_F(WspolnaTabela, TheMarkerAfterAStorePlacesTheNewRowsBelowIt) {
  for (bool numerZalomu : {true, false}) {
    TCechyTabeliTrasy c;
    c.ZnacznikNumerZalomu = numerZalomu;
    Tabela t(c);
    t.Lista = {Zalom("A", 1), Zalom("B", 2)};
    Wpisz(t, 1, "*", "N1", "10");
    Wpisz(t, 2, "1*", "A2", "11");
    Wpisz(t, 3, "*", "N3", "30");
    Wpisz(t, 4, "2", "B", "2");
    ASSERT_TRUE(t.SprawdzWiersze().Ok);
    t.TylkoZapisz();
    EXPECT_EQ(t.SG_Wsp.Cells(kLp, 2), numerZalomu ? "1" : "2");
    std::vector<std::string> opisy;
    for (const TWierszTrasy& w : t.Lista) opisy.push_back(w.Opis);
    const std::vector<std::string> oczekiwane =
        numerZalomu ? std::vector<std::string>{"N1", "A2", "N3", "B"}
                    : std::vector<std::string>{"N1", "A2", "B", "N3"};
    EXPECT_EQ(opisy, oczekiwane) << numerZalomu;
    EXPECT_DOUBLE_EQ(t.Lista[1].KolX, 11.0);
  }
}

TEST_F(WspolnaTabela, InsertingIntoAFullTableIsRefusedOrDropsTheLastRow) {
  for (bool odmowa : {true, false}) {
    TCechyTabeliTrasy c;
    c.OdmowaPelnejTabeli = odmowa;
    Tabela t(c);
    Wpisz(t, 1, "1", "A", "1");
    Wpisz(t, kWierszeTrasy - 1, "200", "Z", "200");
    t.SG_Wsp.SetRow(1);
    t.WstawWierszTrasaClick();
    if (odmowa) {
      ASSERT_EQ(pytania.Messages().size(), 1u);
      EXPECT_EQ(pytania.Messages()[0], "Tabela trasy ma tylko 200 wierszy.");
      EXPECT_EQ(t.SG_Wsp.Cells(kOpis, 1), "A");
      EXPECT_EQ(t.SG_Wsp.Cells(kOpis, kWierszeTrasy - 1), "Z");
    } else {
      EXPECT_EQ(pytania.Messages().size(), 1u);  // the refusal of the first pass only
      EXPECT_EQ(t.SG_Wsp.Cells(kOpis, 1), "");
      EXPECT_EQ(t.SG_Wsp.Cells(kOpis, 2), "A");
      EXPECT_EQ(t.SG_Wsp.Cells(kOpis, kWierszeTrasy - 1), "");
    }
  }
}

TEST_F(WspolnaTabela, SwappingXAndYMarksTheRowOnceOrAppendsAlways) {
  for (bool zawsze : {true, false}) {
    TCechyTabeliTrasy c;
    c.ZamianaZawszeGwiazdka = zawsze;
    Tabela t(c);
    t.SG_Wsp.SetCells(kLp, 1, "1*");
    t.SG_Wsp.SetCells(kX, 1, "12");
    t.SG_Wsp.SetCells(kY, 1, "34");
    t.ZamieXY1Click();
    EXPECT_EQ(t.SG_Wsp.Cells(kX, 1), "34");
    EXPECT_EQ(t.SG_Wsp.Cells(kY, 1), "12");
    EXPECT_EQ(t.SG_Wsp.Cells(kLp, 1), zawsze ? "1**" : "1*");
    EXPECT_TRUE(t.WierszZmieniony);
  }
}

TEST_F(WspolnaTabela, TheLargestNumberAndTheQuestionCaptionAreTheProgramsOwn) {
  TCechyTabeliTrasy c;
  c.NajwiekszaLiczba = 1e8;
  c.TytulPytania = "Pytanie?";
  Tabela t(c);
  Wpisz(t, 1, "*", "A", "100000000");
  EXPECT_TRUE(t.SprawdzWiersze().Ok);
  Wpisz(t, 1, "*", "A", "100000001");
  const TWynikTabeliTrasy w = t.SprawdzWiersze();
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Błędna wsp. Y, pozycja 1!");  // the last bad cell of the row
  TCechyTabeliTrasy bezGranicy;
  Tabela u(bezGranicy);
  Wpisz(u, 1, "*", "A", "1e300");
  EXPECT_TRUE(u.SprawdzWiersze().Ok);

  // deleting a stored vertex asks with the program's caption
  t.Lista = {Zalom("A", 1)};
  t.WypelnijTabele();
  t.SG_Wsp.SetRow(1);
  pytania.AnswerYes();
  t.UsunWierszTrasaClick();
  ASSERT_EQ(pytania.Asked().size(), 1u);
  EXPECT_EQ(pytania.Asked()[0].text, "Potwierdź usunięcie  X=1 Y=1");
  EXPECT_EQ(pytania.Asked()[0].caption, "Pytanie?");
  EXPECT_TRUE(t.Lista.empty());
}

// A table of three typed vertices, the route valid once computed.
void TrzyZalomy(Tabela& t) {
  Wpisz(t, 1, "*", "A", "1");
  Wpisz(t, 2, "*", "B", "2");
  Wpisz(t, 3, "*", "C", "3");
}

TEST_F(WspolnaTabela, PrzerysShowsTheRouteMessagesBeforeOrAfterTheRedraw) {
  for (bool przed : {true, false}) {
    TCechyTabeliTrasy c;
    c.BledyPrzedPrzerysowaniem = przed;
    Tabela t(c);
    Wpisz(t, 1, "*", "A", "1");
    Wpisz(t, 2, "*", "B", "2");  // two vertices: stored, computed, not valid
    t.B_PrzerysClick();
    ASSERT_EQ(t.Lista.size(), 2u);
    const std::vector<std::string> oczekiwany =
        przed ? std::vector<std::string>{"ustawienia", "parametry", "przelicz", "bledy",
                                         "przerysuj", "po"}
              : std::vector<std::string>{"ustawienia", "parametry", "przelicz", "przerysuj",
                                         "bledy", "po"};
    EXPECT_EQ(t.Dziennik, oczekiwany) << przed;
    // a valid route shows no messages
    t.Dziennik.clear();
    TrzyZalomy(t);
    t.B_PrzerysClick();
    EXPECT_EQ(std::count(t.Dziennik.begin(), t.Dziennik.end(), "bledy"), 0);
    EXPECT_TRUE(pytania.Messages().empty());
  }
}

TEST_F(WspolnaTabela, ClosingABadTableAsksTheProgramsQuestionAndMayRedraw) {
  for (bool przerysuj : {true, false}) {
    TCechyTabeliTrasy c;
    c.PytanieWyjscia = "Dane błędne?";
    c.TytulPytania = "Pytanie";
    c.PrzerysujPoOdmowie = przerysuj;
    Tabela t(c);
    Wpisz(t, 1, "*", "A", "x");
    pytania.AnswerNo();
    EXPECT_FALSE(t.B_ZamknijClick());
    ASSERT_FALSE(pytania.Asked().empty());
    EXPECT_EQ(pytania.Asked().back().text, "Dane błędne?");
    EXPECT_EQ(pytania.Asked().back().caption, "Pytanie");
    EXPECT_EQ(std::count(t.Dziennik.begin(), t.Dziennik.end(), "przerysuj"), przerysuj ? 1 : 0);
    EXPECT_TRUE(t.Lista.empty());
    // a good table closes without asking, stored, computed and redrawn
    const size_t pytan = pytania.Asked().size();
    t.Dziennik.clear();
    TrzyZalomy(t);
    EXPECT_TRUE(t.B_ZamknijClick());
    EXPECT_EQ(pytania.Asked().size(), pytan);
    EXPECT_EQ(t.Lista.size(), 3u);
    EXPECT_EQ(t.Dziennik.back(), "przerysuj");
  }
}

// The boxes of Hmin and Hmax hold no number: the program's own fallbacks are taken.
TEST_F(WspolnaTabela, DesignParametersThatAreNoNumberTakeTheProgramsFallbacks) {
  TCechyTabeliTrasy c;
  c.ParametryZastepcze.Hmin = 0.05f;
  c.ParametryZastepcze.Hmax = 0.5f;
  for (const TCechyTabeliTrasy& cechy : {c, TCechyTabeliTrasy{}}) {
    Tabela t(cechy);
    t.Pola.VP_predkosc = "70";
    t.Pola.Odsun_Hmin = "x";
    t.Pola.Odsun_Hmax = "";
    t.Pola.E_SpDomysl = "5,5";
    t.CzytajUstawieniaIParametry();
    EXPECT_FLOAT_EQ(t.Parametry.V, 70.0f);
    EXPECT_FLOAT_EQ(t.Parametry.Hmin, cechy.ParametryZastepcze.Hmin);
    EXPECT_FLOAT_EQ(t.Parametry.Hmax, cechy.ParametryZastepcze.Hmax);
    EXPECT_FLOAT_EQ(t.Ustawienia.Sp, 5.5f);
  }
  EXPECT_FLOAT_EQ(TCechyTabeliTrasy{}.ParametryZastepcze.Hmin, 0.5f);
  EXPECT_FLOAT_EQ(TCechyTabeliTrasy{}.ParametryZastepcze.Hmax, 2.5f);
}

// Typed rows not yet stored: with KryteriaPoPrzeliczeniu the panel stores and computes them
// first; without it, it works on the route as last computed (here none valid) and refuses.
TEST_F(WspolnaTabela, CriteriaPanelStoresTheTableFirstOrWorksOnTheRouteAsComputed) {
  for (bool przelicz : {true, false}) {
    TCechyTabeliTrasy c;
    c.KryteriaPoPrzeliczeniu = przelicz;
    Tabela t(c);
    t.Poprawna = false;
    t.Kryteria.Promienie = {0.0f, 100.0f, 0.0f};
    t.Kryteria.Dziennik = &t.Dziennik;
    TrzyZalomy(t);
    t.SG_Wsp.SetRow(2);
    const TKryteriaA k = t.ObliczKlotkiAClick();
    if (przelicz) {
      EXPECT_EQ(t.Lista.size(), 3u);
      ASSERT_TRUE(k.Ok) << k.Komunikat;
      EXPECT_EQ(t.Dziennik.back(), "zalom 1");
      EXPECT_EQ(k.KlotkaW[0], "1000,00");
      EXPECT_EQ(k.KlotkaW[7], "1007,00");
      EXPECT_EQ(k.AminAmax, "30,00<A<20,00");
      EXPECT_TRUE(k.Czerwony);
      EXPECT_TRUE(pytania.Messages().empty());
    } else {
      EXPECT_TRUE(t.Lista.empty());
      EXPECT_FALSE(k.Ok);
      EXPECT_EQ(k.Komunikat, kKryteriaTylkoDlaTrasy);
      ASSERT_EQ(pytania.Messages().size(), 1u);
      EXPECT_EQ(pytania.Messages()[0], kKryteriaTylkoDlaTrasy);
      EXPECT_TRUE(t.Dziennik.empty());
      // on a valid route the settings are read, then the vertex computed
      t.Poprawna = true;
      ASSERT_TRUE(t.ObliczKlotkiAClick().Ok);
      EXPECT_EQ(pytania.Messages().size(), 1u);
      const std::vector<std::string> oczekiwany{"ustawienia", "parametry", "zalom 1"};
      EXPECT_EQ(t.Dziennik, oczekiwany);
    }
  }
}

TEST_F(WspolnaTabela, CriteriaOfARowRefuseTheEndsRowsBeyondTheRouteAndNoRadius) {
  Tabela::TKryteria trasa;
  trasa.Promienie = {0.0f, 100.0f, 0.01f, 0.011f, 0.0f};
  const std::pair<int32_t, const char*> przypadki[] = {
      {0, "Wskaż załom."},
      {6, "Wskaż załom."},
      {1, "Nie określa się warunków dla pierwszego i ostatniego punktu."},
      {5, "Nie określa się warunków dla pierwszego i ostatniego punktu."},
      {3, "Nie można obliczyć warunków dla R=0"},
      {2, ""},
      {4, ""}};
  for (const auto& [wiersz, komunikat] : przypadki) {
    const TKryteriaA k = KryteriaWiersza(trasa, wiersz);
    EXPECT_EQ(k.Komunikat, komunikat) << wiersz;
    EXPECT_EQ(k.Ok, *komunikat == 0) << wiersz;
  }
}

// The criteria through a program's clothoid object: each criterion from its own routine with the
// vertex's figures and parameters, the range from ZakresA.
TEST_F(WspolnaTabela, CriteriaThroughAClothoidObjectTakeEachRoutineInOrder) {
  struct Klotka {
    float AminDynamiki(float V, float k) const { return V + k; }
    float AminRampy(float R, float p, float b, float i) const { return R + p + b + i + 1000; }
    float AminEstetyki(float R) const { return R / 3; }
    float AminOdsuniecia(float R, float Hmin) const { return R * Hmin; }
    float AminProporcji(float R, float L) const { return R + L; }
    float AmaxOdsuniecia(float R, float Hmax) const { return R * Hmax; }
    float AmaxGeometrii(float R, float gamma) const { return R * gamma; }
    float AmaxProporcji(float R, float L) const { return R - L; }
    struct Zakres {
      float Amin, Amax;
    };
    Zakres ZakresA(float V, float R, float, float, float, float, float, float, float gamma,
                   float L) const {
      return {V + R, gamma * L};
    }
  } klotka;
  struct Trasa : TTrasaKryteriowKlotki<Klotka> {
    using TTrasaKryteriowKlotki::TTrasaKryteriowKlotki;
    int32_t LiczbaZalomow() const override { return 3; }
    float Promien(int32_t) const override { return 90.0f; }
    TZalomKryteriowA Zalom(int32_t) const override {
      TZalomKryteriowA z;
      z.R = 90.0f;
      z.Gamma = 2.0f;
      z.DlugoscLuku = 30.0f;
      z.P = {60.0f, 0.5f, 0.25f, 3.0f, 0.75f, 0.5f, 2.0f};
      return z;
    }
  } trasa(klotka);
  const TWynikKryteriowA w = KryteriaZalomu(trasa, 1);
  const float oczekiwane[8] = {60.5f, 1094.0f, 30.0f, 45.0f, 120.0f, 180.0f, 180.0f, 60.0f};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(w.W[i], oczekiwane[i]) << "W" << i + 1;
  EXPECT_FLOAT_EQ(w.Amin, 150.0f);
  EXPECT_FLOAT_EQ(w.Amax, 60.0f);
}

// A vertex typed at the place of its neighbour (each coordinate within 0.011 m) is refused by
// every way the table stores, with the message naming its row, and no vertex changes; 0.02 m
// off is a vertex of its own. Both programs refuse alike.
TEST_F(WspolnaTabela, AVertexAtItsNeighboursPlaceIsRefusedByEveryStore) {
  struct Droga {
    const char* nazwa;
    void (*zapisz)(Tabela&);
    bool komunikat;  // the refusal is shown (the silent stores just keep the rows)
  };
  const Droga drogi[] = {
      {"Przerys", [](Tabela& t) { t.B_PrzerysClick(); }, true},
      {"Enter", [](Tabela& t) { t.SG_WspKeyUpEnter(); }, true},
      {"wyjscie z tabeli", [](Tabela& t) { t.SG_WspExit(); }, false},
      {"inny wiersz",
       [](Tabela& t) {
         t.SG_WspSelectCell(kX, 2);
         t.SG_WspKeyPress();
         t.SG_WspSelectCell(kX, 4);
       },
       false},
      {"zamkniecie", [](Tabela& t) { t.B_ZamknijClick(); }, false},
  };
  struct Wpis {
    const char* znacznik;
    int32_t wiersz;
    const char* x;
    const char* y;
  };
  // a new row typed under vertex 1 at its place; vertex 2 changed onto vertex 3
  const Wpis wpisy[] = {{"*", 2, "100,005", "200,004"}, {"2*", 2, "300,01", "400"}};
  for (const bool pelago : {false, true}) {
    TCechyTabeliTrasy c;
    c.ZnacznikNumerZalomu = !pelago;
    c.OdmowaPelnejTabeli = !pelago;
    for (const Droga& d : drogi)
      for (const Wpis& w : wpisy) {
        SCOPED_TRACE(std::string(d.nazwa) + " " + w.znacznik + (pelago ? " Pelago" : " Tarvo2"));
        Tabela t(c);
        t.Lista = {Zalom("A", 100), Zalom("B", 250), Zalom("C", 300)};
        t.Lista[0].KolY = 200;
        t.Lista[2].KolY = 400;
        t.WypelnijTabele();
        t.SG_Wsp.SetRow(w.wiersz);
        // the row typed in below vertex 1 (vertices 2 and 3 move down a row)
        if (w.znacznik[0] == '*') t.WstawWierszTrasaClick();
        t.SG_Wsp.SetCells(kLp, w.wiersz, w.znacznik);
        t.SG_Wsp.SetCells(kX, w.wiersz, w.x);
        t.SG_Wsp.SetCells(kY, w.wiersz, w.y);
        const auto przed = pytania.Messages().size();
        d.zapisz(t);
        ASSERT_EQ(t.Lista.size(), 3u);
        EXPECT_DOUBLE_EQ(t.Lista[0].KolX, 100);
        EXPECT_DOUBLE_EQ(t.Lista[1].KolX, 250);
        EXPECT_DOUBLE_EQ(t.Lista[2].KolX, 300);
        const auto m = pytania.Messages();
        if (d.komunikat) {
          ASSERT_EQ(m.size(), przed + 1);
          EXPECT_EQ(m.back(), w.znacznik[0] == '*'
                                  ? "Dwa kolejne załomy w tym samym punkcie, pozycja 2!"
                                  : "Dwa kolejne załomy w tym samym punkcie, pozycja 3!");
        }
        EXPECT_FALSE(t.SprawdzWiersze().Ok);
      }
    // two centimetres off the neighbour is a vertex of its own
    Tabela t(c);
    t.Lista = {Zalom("A", 100), Zalom("B", 250)};
    t.WypelnijTabele();
    t.SG_Wsp.SetCells(kLp, 3, "*");
    t.SG_Wsp.SetCells(kX, 3, "250,02");
    t.SG_Wsp.SetCells(kY, 3, "250");
    ASSERT_TRUE(t.SG_WspKeyUpEnter());
    EXPECT_EQ(t.Lista.size(), 3u);
  }
}

// Deleting a vertex whose neighbours then lie at one place (each coordinate within 0.011 m) is
// refused before the question, with the message naming the position the next vertex would take,
// and no vertex goes; neighbours 2 cm apart let the vertex go. Both programs refuse alike;
// empty rows between the vertices do not hide a neighbour.
TEST_F(WspolnaTabela, DeletingAVertexBetweenNeighboursAtOnePlaceIsRefused) {
  struct Przypadek {
    const char* nazwa;
    int32_t wiersz;     // the row deleted
    const char* x;      // vertex 3's column "X" (vertex 1 lies at 7500000 / 5800000)
    const char* y;
    bool odmowa;
  };
  const Przypadek przypadki[] = {
      {"ten sam punkt", 2, "7500000", "5800000", true},
      {"w tolerancji", 2, "7500000,01", "5799999,995", true},
      {"2 cm obok", 2, "7500000,02", "5800000", false},
      {"pierwszy zalom", 1, "7500000", "5800000", false},
      {"ostatni zalom", 4, "7500000", "5800000", false},
  };
  for (const bool pelago : {false, true}) {
    TCechyTabeliTrasy c;
    c.ZnacznikNumerZalomu = !pelago;
    c.OdmowaPelnejTabeli = !pelago;
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::string(p.nazwa) + (pelago ? " Pelago" : " Tarvo2"));
      Tabela t(c);
      TWierszTrasy a, b, d, e;
      a.Opis = "A", a.KolX = 7500000, a.KolY = 5800000;
      b.Opis = "B", b.KolX = 7500300, b.KolY = 5800400;
      e.Opis = "E", e.KolX = 7501000, e.KolY = 5800000;
      d.Opis = "C";
      txt::TryStrToFloat(p.x, d.KolX);
      txt::TryStrToFloat(p.y, d.KolY);
      t.Lista = {a, b, d, e};
      t.WypelnijTabele();
      const std::vector<TWierszTrasy> przed = t.Lista;
      t.SG_Wsp.SetRow(p.wiersz);
      pytania.AnswerYes();
      const auto komunikaty = pytania.Messages().size();
      const auto pytan = pytania.Asked().size();
      t.UsunWierszTrasaClick();
      if (p.odmowa) {
        ASSERT_EQ(t.Lista.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
          EXPECT_EQ(t.Lista[i].KolX, przed[i].KolX);
          EXPECT_EQ(t.Lista[i].KolY, przed[i].KolY);
        }
        ASSERT_EQ(pytania.Messages().size(), komunikaty + 1);
        EXPECT_EQ(pytania.Messages().back(), "Dwa kolejne załomy w tym samym punkcie, pozycja 2!");
        for (size_t i = pytan; i < pytania.Asked().size(); ++i)  // refused before the question
          EXPECT_NE(pytania.Asked()[i].text.rfind("Potwierdź", 0), 0u);
      } else {
        EXPECT_EQ(t.Lista.size(), 3u);
        EXPECT_EQ(pytania.Messages().size(), komunikaty);
      }
    }
    // a blank row between the deleted vertex and its neighbour
    Tabela t(c);
    t.Lista = {Zalom("A", 100), Zalom("B", 250), Zalom("C", 100)};
    t.WypelnijTabele();
    t.SG_Wsp.SetRow(3);
    t.WstawWierszTrasaClick();
    t.SG_Wsp.SetRow(2);
    pytania.AnswerYes();
    t.UsunWierszTrasaClick();
    EXPECT_EQ(t.Lista.size(), 3u);
    EXPECT_EQ(pytania.Messages().back(), "Dwa kolejne załomy w tym samym punkcie, pozycja 2!");
  }
}

// ---- the vertex dialog ----

using WspolnaEdycjaZalomu = WspolnaTabela;

class Edycja : public TEdycjaZalomuBaza {
 public:
  explicit Edycja(const TCechyEdycjiZalomu& c) : TEdycjaZalomuBaza(c) {}
  TWartosciZalomu Zapisane;
  int32_t Ile = 3;
  void PokazZalom(int32_t n) override {
    TInfoZalomu i;
    i.Tytul = "Załom " + std::to_string(n + 1);
    i.MaRampe = true;
    i.L1 = 42.5f;
    i.Lmin1 = 9;
    i.Lmax1 = 60;
    WypelnijPola(n, Ile, 300.0, 5000.0, Zapisane, i);
  }
  void RysujPodglad(int32_t, bool) override {}
  void Wprowadz() override {}
  void Wycentruj(int32_t) override {}
  void InfoRampa(int32_t) override {}
  void InfoLukKlotka(int32_t) override {}
  TWartosciZalomu Czytaj() const { return CzytajWartosci(Zapisane); }
  static bool Rozne(const TWartosciZalomu& a, const TWartosciZalomu& b) {
    return RozneWartosci(a, b);
  }

 protected:
  int32_t LiczbaZalomow() const override { return Ile; }
};

TEST_F(WspolnaEdycjaZalomu, OptionalValuesShowAndReadBackByTheProgramsRules) {
  struct Przypadek {
    TProgWartosci prog;
    float wartosc;
    bool pokazana;
  };
  const Przypadek przypadki[] = {{{-999.0f, true}, -999.0f, true},
                                 {{-999.0f, true}, -1000.0f, false},
                                 {{-0.001f, false}, -0.5f, false},
                                 {{-0.001f, false}, 0.0f, true},
                                 {{0.0f, true}, 0.0f, true},
                                 {{-0.1f, false}, -0.1f, false}};
  for (const Przypadek& p : przypadki) {
    TCechyEdycjiZalomu c;
    c.Poszerzenie = c.Spadek = c.Rampa = p.prog;
    Edycja e(c);
    e.Zapisane.PoszL = e.Zapisane.SpLuk = e.Zapisane.LR1 = p.wartosc;
    e.PokazZalom(1);
    EXPECT_EQ(e.Pola.E_poL.empty(), !p.pokazana) << p.wartosc;
    EXPECT_EQ(e.Pola.E_SpLuk.empty(), !p.pokazana) << p.wartosc;
    EXPECT_EQ(e.Pola.E_LR1.empty(), !p.pokazana) << p.wartosc;
    EXPECT_EQ(e.Pola.WidocznyL_poL, !p.pokazana);
  }

  TCechyEdycjiZalomu c;
  c.BrakPoszerzenia = -1000.0f;
  c.BrakSpadku = -1.0f;
  c.BrakRampy = -1000.0f;
  for (bool bezSpacji : {true, false}) {
    c.PustyBezSpacji = bezSpacji;
    Edycja e(c);
    e.Zapisane.PoszL = 0.25f;
    e.Zapisane.SpLuk = 3.0f;
    e.Zapisane.LR1 = 40.0f;
    e.Zapisane.R = 123.456f;
    e.PokazZalom(1);
    EXPECT_EQ(e.Pola.L_X, "5000,00");  // the northing
    EXPECT_EQ(e.Pola.L_Y, "300,00");
    EXPECT_EQ(e.Pola.L_infoLR1, "42,50 (9,00 - 60,00)m.");
    EXPECT_TRUE(e.Pola.WidoczneR);
    e.Pola.E_poL = "  ";
    e.Pola.E_SpLuk = "";
    e.Pola.E_LR1 = "\t";
    const TWartosciZalomu w = e.Czytaj();
    EXPECT_FLOAT_EQ(w.PoszL, -1000.0f);
    EXPECT_FLOAT_EQ(w.SpLuk, -1.0f);
    // a tab is a blank only when any blank empties a box; else the box keeps the stored value
    EXPECT_FLOAT_EQ(w.LR1, bezSpacji ? 40.0f : -1000.0f);
    // a box left as shown keeps the stored value exactly (the label shows 123,46)
    EXPECT_FLOAT_EQ(w.R, 123.456f);
    EXPECT_TRUE(Edycja::Rozne(w, e.Zapisane));
    EXPECT_FALSE(Edycja::Rozne(e.Zapisane, e.Zapisane));
  }
}

TEST_F(WspolnaEdycjaZalomu, NudgesStepAndWalkStayInTheList) {
  Edycja e(TCechyEdycjiZalomu{});
  e.PokazZalom(0);
  e.UstawKrok("0,5");
  e.PrzesunY(+1);
  e.PrzesunX(-1);
  EXPECT_EQ(e.Pola.L_Y, "300,50");
  EXPECT_EQ(e.Pola.L_X, "4999,50");
  e.UstawKrok("0,001");
  EXPECT_FLOAT_EQ(e.KrokPrzesuniecia, 0.01f);
  e.UstawKrok("x");
  EXPECT_FLOAT_EQ(e.KrokPrzesuniecia, 0.1f);
  e.Przejdz(-1);
  EXPECT_EQ(e.Nr, 0);
  e.Przejdz(+1);
  e.Przejdz(+1);
  e.Przejdz(+1);
  EXPECT_EQ(e.Nr, 2);
  EXPECT_EQ(TEdycjaZalomuBaza::TekstZakresuA(10.0f, 5.0f), "10,00>5,00  Amin>AMax ");
  EXPECT_EQ(TEdycjaZalomuBaza::TekstZakresuA(0, 3, [] { return 50.0f; }, [] {
              return TKryteriaA{};
            }),
            "Nie określa się warunków dla pierwszego i ostatniego punktu.");
}

// The dialog over a record of the test's own, its coordinates as (E, N), through its adaptor.
struct Wierzcholek {
  double E = 0.0, N = 0.0;
  std::string Opis;
  float R = 0.0f, A1 = 0.0f, A2 = 0.0f, PoszL = -1000.0f, PoszP = -1000.0f, SpLuk = -1000.0f;
  float SpL1 = 0.0f, SpP1 = 0.0f, SpL2 = 0.0f, SpP2 = 0.0f, LR1 = -1000.0f, LR2 = -1000.0f;
  uint8_t W1 = 0, W2 = 0, K = 0;
};
std::vector<Wierzcholek> wierzcholki;
Tabela::TKryteria* trasaWierzcholkow = nullptr;

struct Adaptor {
  static std::vector<Wierzcholek>& Lista() { return wierzcholki; }
  static double Wschod(const Wierzcholek& z) { return z.E; }
  static double Polnoc(const Wierzcholek& z) { return z.N; }
  static void UstawWspolrzedne(Wierzcholek& z, double e, double n) {
    z.E = e;
    z.N = n;
  }
  template <typename Z>
  static auto Pola(Z& d) {
    return std::tie(d.Opis, d.R, d.A1, d.A2, d.PoszL, d.PoszP, d.SpLuk, d.SpL1, d.SpP1, d.SpL2,
                    d.SpP2, d.LR1, d.LR2, d.W1, d.W2, d.K);
  }
  static int32_t LiczbaZalomow() { return static_cast<int32_t>(wierzcholki.size()); }
  static double Promien(int32_t n) { return wierzcholki[static_cast<size_t>(n)].R; }
  static const TTrasaKryteriowA& TrasaKryteriow() { return *trasaWierzcholkow; }
};

class EdycjaRekordu : public TEdycjaZalomuRekordu<Wierzcholek, Adaptor> {
 public:
  EdycjaRekordu() : TEdycjaZalomuRekordu(TCechyEdycjiZalomu{}) {}
  std::vector<std::pair<int32_t, bool>> Zapisy;
  void RysujPodglad(int32_t, bool) override {}
  void Wycentruj(int32_t) override {}
  void InfoRampa(int32_t) override {}
  void InfoLukKlotka(int32_t) override {}

 protected:
  TInfoZalomu InfoZalomu(int32_t n) const override {
    TInfoZalomu i;
    i.Tytul = "Z" + std::to_string(n);
    i.ZakresA = ZakresATekst(n);
    return i;
  }
  void ZapiszZalom(int32_t n, bool zmieniony) override {
    Zapisy.emplace_back(n, zmieniony);
    wierzcholki[static_cast<size_t>(n)] = ZalomEdytowany;
  }
};

TEST_F(WspolnaEdycjaZalomu, TheDialogOverAProgramsRecordReadsNudgesComparesAndStores) {
  Tabela::TKryteria trasa;
  trasa.Promienie = {0.0f, 80.0f, 0.0f};
  trasaWierzcholkow = &trasa;
  wierzcholki.assign(3, Wierzcholek{});
  wierzcholki[1].E = 100.0;
  wierzcholki[1].N = 200.0;
  wierzcholki[1].R = 80.123456f;  // more digits than the box shows
  wierzcholki[1].A1 = 40.0f;
  wierzcholki[1].Opis = "W";
  EdycjaRekordu e;
  e.PokazZalom(1);
  EXPECT_EQ(e.Pola.Tytul, "Z1");
  EXPECT_EQ(e.Pola.L_X, "200,00");
  EXPECT_EQ(e.Pola.L_Y, "100,00");
  // the range of A from the shared criteria of the route (here Amin 30 above Amax 20)
  EXPECT_EQ(e.Pola.L_InfoA, "30,00>20,00  Amin>AMax ");
  // boxes left as shown keep the stored values exactly; a nudge under a millimetre is no change
  e.CzytajPola(1);
  EXPECT_FLOAT_EQ(e.ZalomEdytowany.R, 80.123456f);
  EXPECT_FALSE(e.PorownajZalom(1));
  e.UstawKrok("0,01");
  e.PrzesunY(+1);
  e.Pola.E_A1 = "45";
  e.Wprowadz();
  ASSERT_EQ(e.Zapisy.size(), 1u);
  EXPECT_EQ(e.Zapisy[0], std::make_pair(1, true));
  EXPECT_NEAR(wierzcholki[1].E, 100.01, 1e-6);  // the step is a Single
  EXPECT_DOUBLE_EQ(wierzcholki[1].N, 200.0);
  EXPECT_FLOAT_EQ(wierzcholki[1].A1, 45.0f);
  EXPECT_FLOAT_EQ(wierzcholki[1].R, 80.123456f);
  EXPECT_EQ(e.Pola.E_A1, "45,00");  // the form filled again
  // stored again unchanged: no change reported
  e.Wprowadz();
  EXPECT_EQ(e.Zapisy.back(), std::make_pair(1, false));
  EXPECT_EQ(EdycjaRekordu::ZakresATekst(0),
            "Nie określa się warunków dla pierwszego i ostatniego punktu.");
  trasaWierzcholkow = nullptr;
}

// The dialog refuses a vertex nudged onto its neighbour's place (either neighbour), with the
// table's message naming the vertex, and stores nothing; a step off it is stored.
TEST_F(WspolnaEdycjaZalomu, TheDialogRefusesAVertexAtItsNeighboursPlace) {
  Tabela::TKryteria trasa;
  trasa.Promienie = {0.0f, 0.0f, 0.0f};
  trasaWierzcholkow = &trasa;
  struct Przypadek {
    int32_t nr;
    double e, n;  // where the nudges take it
    bool odmowa;
  };
  const Przypadek przypadki[] = {{1, 0.0, 0.0, true},      {1, 100.0, 50.0, true},
                                 {1, 0.005, -0.01, true},  {0, 50.0, 0.0, true},
                                 {2, 50.0, 0.0, true},     {1, 0.02, 0.0, false},
                                 {1, 100.0, 50.02, false}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.nr) + ": " + std::to_string(p.e) + " " + std::to_string(p.n));
    wierzcholki.assign(3, Wierzcholek{});
    wierzcholki[1].E = 50.0;
    wierzcholki[2].E = 100.0;
    wierzcholki[2].N = 50.0;
    const std::vector<Wierzcholek> przed = wierzcholki;
    EdycjaRekordu e;
    e.Nr = p.nr;
    e.PokazZalom(p.nr);
    e.Wschod = p.e;
    e.Polnoc = p.n;
    const auto komunikaty = pytania.Messages().size();
    e.Wprowadz();
    if (p.odmowa) {
      EXPECT_TRUE(e.Zapisy.empty());
      ASSERT_EQ(pytania.Messages().size(), komunikaty + 1);
      EXPECT_EQ(pytania.Messages().back(), "Dwa kolejne załomy w tym samym punkcie, pozycja " +
                                               std::to_string(p.nr + 1) + "!");
      for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(wierzcholki[i].E, przed[i].E);
        EXPECT_EQ(wierzcholki[i].N, przed[i].N);
      }
    } else {
      EXPECT_EQ(e.Zapisy.size(), 1u);
      EXPECT_EQ(pytania.Messages().size(), komunikaty);
      EXPECT_DOUBLE_EQ(wierzcholki[static_cast<size_t>(p.nr)].E, p.e);
    }
  }
  trasaWierzcholkow = nullptr;
}

}  // namespace
}  // namespace trasa
