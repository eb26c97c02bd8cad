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
  void B_PrzerysClick() override {}
  bool B_ZamknijClick() override { return true; }
  TKryteriaA ObliczKlotkiAClick() override { return {}; }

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
  bool TrasaPoprawna() const override { return true; }
  void PrzeliczTrase() override {}
  void Przerysuj() override {}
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

}  // namespace
}  // namespace trasa
