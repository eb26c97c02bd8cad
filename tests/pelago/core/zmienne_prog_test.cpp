/*
 * Tests the model's reset, its deletions, the invalidation of computed results and a few small
 * helpers, all on global state. The fixture replaces program ports with hooks that record log
 * lines, cancellations, the title and descriptions, and WypelnijModel supplies data and altered
 * settings. A test then calls ZmienneProg and compares the globals, the recorded calls and the
 * returned message. Deletions can ask first through the question port, which a guard swaps for a
 * scripted one, so the answer has to be prepared before the call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {
namespace {

// A reset model with recording hooks and a scripted question port.
class ModelTest : public ::testing::Test {
 protected:
  // The hooks go in before the reset because the reset calls some of them itself, the title hook
  // for one. Whatever it logged or cancelled is then dropped, so a test counts only its own calls.
  void SetUp() override {
    PrzywrocDomyslnePortyZm();
    PortyZm().KomunikatLog = [this](const std::string& t) { log.push_back(t); };
    PortyZm().AnulujOperacje = [this] { ++anulowania; };
    PortyZm().UstawTytul = [this](const std::string& t) { tytul = t; };
    PortyZm().DodajOpis = [this](const std::string& t) { opis.push_back(t); };
    ZmienneProg.NowyModel();
    log.clear();
    anulowania = 0;
  }
  void TearDown() override {
    // The hooks capture this fixture, so they must be gone before it is destroyed. The reset that
    // follows runs on the default ports.
    PrzywrocDomyslnePortyZm();
    ZmienneProg.NowyModel();
  }
  static TPunktNMT Pkt(double x, double y, double z) {
    TPunktNMT p;
    p.X = x;
    p.Y = y;
    p.Z = z;
    return p;
  }
  // Some of every kind of data.
  static void WypelnijModel() {
    // Each of the four models gets two points, one line and one triangle; the counts expected in
    // the tests below rest on this.
    for (TZbiorNMT* z : {&TEREN, &WspP, &WspW, &NMT}) {
      z->DodajPunkt(Pkt(1, 2, 3));
      z->DodajPunkt(Pkt(4, 5, 6));
      z->DodajLinie(TLiniaNMT{});
      z->DodajTrojkat(TTrojkatNMT{});
    }
    PktDom.Dodaj(TPunktDomiar{});
    PktWsp.Dodaj(TPunktPROJ{});
    PktPlik.Dodaj(TPunktNMT{});
    Troj2Z.Dodaj(TTroj2Z{});
    GenLinie.Dodaj(TGenLinia{});
    GenSiatki.Dodaj(TGenSiatka{});
    RondaW.Dodaj(TRondoW{});
    NiweletyXYRO.Dodaj(NiweletaXYRO{});
    MapaLinie.push_back(TMapaLinia{});
    MapaWarstwy.push_back(TMapaWarstwa{});
    FunkcjeCentralne.Dodaj(TFunkcjaKsztaltuCentralna{});
    Przekroje.Dodaj(PrzekrojPoprzeczny{});
    Komunikaty.Dodaj(TKomunikat{});
    Warstwice.Dodaj(TOdcinekWarstwicy{});
    ZalomyDane.push_back(TZalomDane{});
    DaneUstawieniaTrasy.IloscZalomow = 1;
    DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = DaneUstawieniaTrasy.PrzesX3 = 5e6;
    // Values such as AktywnyTeren 2 and WarstwiceKrok 7 differ from the reset values 1 and 0.5, so
    // a reset that skips one of them leaves a visible difference.
    wlpro.AktywnyTeren = 2;
    wlpro.genWSP = 1;
    wlpro.rTEREN = 0;
    wlNMT.Odleglosc = 3;
    wlGen.KrokLuki = 1;
    wlT.WarstwiceKrok = 7;
    kT.K[3] = 0;
    PikietazWKm = 0;
    KlikEdit = {2, 3, 4, 5};
    Pomoce.Snapy = 1;
    wlpro.ZapisacDoPliku = 1;
  }

  std::vector<std::string> log;
  std::vector<std::string> opis;
  std::string tytul;
  int anulowania = 0;
};

TEST_F(ModelTest, ResetGivesEveryDefault) {
  // No answer is prepared: the port is here to record, so a question from the reset would show up
  // in Asked().
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard g(pytania);
  WypelnijModel();
  ZmienneProg.NowyModel();
  EXPECT_TRUE(pytania.Asked().empty());  // the reset asks nothing
  EXPECT_EQ(tytul, "..");
  EXPECT_EQ(wlpro.ZapisacDoPliku, 0);
  EXPECT_EQ(wlpro.AktywnyTeren, 1);
  // Every list empty, counts equal to lengths.
  for (const TZbiorNMT* z : {&TEREN, &WspP, &WspW, &NMT}) {
    EXPECT_TRUE(z->Spojny());
    EXPECT_EQ(z->IloscPunktow + z->IloscLinii + z->IloscTrojkatow, 0);
  }
  EXPECT_EQ(PktDom.Ilosc + PktWsp.Ilosc + PktPlik.Ilosc + Troj2Z.Ilosc + GenLinie.Ilosc +
                GenSiatki.Ilosc + RondaW.Ilosc + NiweletyXYRO.Ilosc + FunkcjeCentralne.Ilosc +
                Przekroje.Ilosc + Komunikaty.Ilosc + Warstwice.Ilosc,
            0);
  EXPECT_TRUE(PktDom.Spojna() && GenLinie.Spojna() && Przekroje.Spojna());
  EXPECT_TRUE(MapaLinie.empty() && MapaWarstwy.empty() && ZalomyDane.empty());
  EXPECT_EQ(DaneUstawieniaTrasy.IloscZalomow, 0);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX1, 0);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX2, 0);
  EXPECT_EQ(DaneUstawieniaTrasy.PrzesX3, 0);
  // Settings records.
  EXPECT_EQ(wlpro, TWlPro{});
  EXPECT_EQ(wlpro.BazaProsta, (TProstaKierunkowa{0, 1000000, 0}));
  EXPECT_EQ(wlpro.BazaB, (TPunktXY{0, 100}));
  EXPECT_EQ(wlNMT, TUstawieniaNMT{});
  EXPECT_EQ(wlNMT.Odleglosc, 80.0f);
  EXPECT_EQ(wlGen, (wlGenerowanie{50, 6, 10, 50, 6, 12, ""}));
  EXPECT_EQ(PikietazWKm, 1);
  EXPECT_EQ(MaskaRzednych, "##############0.000");
  EXPECT_EQ(KlikEdit, (TPunktJest{0, -1, -1, -1}));
  EXPECT_EQ(Pomoce, TPomoceRysowania{});
  EXPECT_EQ(Pomoce.KrokSiatki, 5.0f);
  EXPECT_EQ(wlpro.IloscPoprzeczekPo, 2);
  EXPECT_EQ(wlpro.IloscPoprzeczekPrzed, 1);
  EXPECT_EQ(wlpro.MinPoleTrojkata, 0.01);
  EXPECT_EQ(wlpro.SiatkaWartosc1, 40);
  // Drawing defaults.
  EXPECT_EQ(kT.K[0], plat::RGB(220, 220, 220));
  EXPECT_EQ(kT.K[4], plat::RGB(255, 0, 0));
  EXPECT_EQ(kT.K[22], plat::RGB(220, 220, 220));
  EXPECT_EQ(rT.rWierzcholki + rT.rLukiKonce + rT.rLukiOpis + rT.rPikCharakt + rT.rHekto, 5);
  EXPECT_EQ(rT.rKrawezniki + rT.rSchemPP + rT.rTerenNiw, 0);
  EXPECT_EQ(rT.Wielkosci[4], 0.45f);
  EXPECT_EQ(DaneUstawieniaTrasy.SzerL, 3.0f);
  EXPECT_EQ(DaneUstawieniaTrasy.SpadP, -2.0f);
  EXPECT_EQ(DaneUstawieniaTrasy.Spad, 4.0f);
  // ASSERT instead of EXPECT, because the next line indexes the list; the layer lists below are
  // guarded the same way.
  ASSERT_EQ(TabPdk.Ilosc, 1);
  EXPECT_EQ(TabPdk[0], (TParametryProjWiersz{0, 0, 50, 0.009f, 0.5f, 3.0f, 0.05f, 2.5f, 0.5f}));
  EXPECT_EQ(wlPP.KolorProj, plat::RGB(0, 0, 128));
  EXPECT_EQ(wlPP.SzerL, -10.0f);
  EXPECT_EQ(wlPP.BazaRazy, 4.0f);
  EXPECT_EQ(wlPP.OdwrH, 1.0f);
  // Surface display.
  EXPECT_EQ(wlT.TypDomyslny, "0,25H");
  EXPECT_EQ(wlP.TypDomyslny, "0,45N");
  EXPECT_EQ(wlT.WarstwiceKrok, 0.5f);
  EXPECT_EQ(wlP.WarstwiceKrok, 0.1f);
  EXPECT_EQ(wlP.Kolor1, plat::RGB(210, 150, 150));
  EXPECT_EQ(wlP.Kolor2, plat::RGB(150, 150, 210));
  EXPECT_EQ(wlT.KoloryTypow[0], plat::RGB(150, 200, 150));
  EXPECT_EQ(wlP.KoloryTypow[2], plat::RGB(150, 50, 50));
  EXPECT_EQ(wlP.Przelaczniki[0] + wlP.Przelaczniki[1] + wlP.Przelaczniki[2], 3);
  EXPECT_EQ(wlP.Przelaczniki[3] + wlP.Przelaczniki[4], 0);
  // Layer names.
  ASSERT_EQ(WarstwyTT.W.size(), 21u);
  EXPECT_EQ(WarstwyTT.Prefiks + WarstwyTT.W.back().Nazwa, "TT_Podklad");
  ASSERT_EQ(WarstwyTERENY.W.size(), 13u);
  EXPECT_EQ(WarstwyTERENY.PrefiksOBL + WarstwyTERENY.W[1].Nazwa, "NMT_OBL_wykop");
  EXPECT_EQ(WarstwyTERENY.W[1].Kolor, 1);
  EXPECT_EQ(WarstwyTERENY.W[2].Kolor, 0);
  ASSERT_EQ(WarstwyPRZEKROJE.W.size(), 7u);
  EXPECT_EQ(WarstwyPRZEKROJE.W[6].Nazwa, "Tabelka");
  // Edit records.
  EXPECT_EQ(EdGenLinia.Szerokosci[4], 5.0f);
  EXPECT_EQ(EdGenLinia.Spadki[1], -0.02f);
  EXPECT_EQ(EdGenLinia.Typ, (TTypNawierzchni{0.4f, 'N', -1}));
  EXPECT_EQ(EdGenLuk.Ilosci[0], 4);
  EXPECT_EQ(EdGenCentrum.Ilosci[1], 3);
  EXPECT_EQ(EdGenSiatka.Narozniki[1], (TPunktXYZ{100, 50, 0}));
  EXPECT_EQ(EdFunkcjaCentralna, (TFunkcjaKsztaltuCentralna{1, 0, 0, 0.1f, 5.0f, 0.02f, 0, 'P'}));
  EXPECT_EQ(EdFunkcjaLiniowa.Zasieg, 10.0);
  EXPECT_EQ(EdFunkcjaLiniowa.spL, 0.02);
}

TEST_F(ModelTest, SecondResetAfterChangesGivesTheSameState) {
  // These copies hold the state left by the reset in SetUp. A value that survives from the filled
  // model through the second reset shows up as a difference from its copy.
  const TWlPro w1 = wlpro;
  const TUstawieniaNMT n1 = wlNMT;
  const DaneUstawieniaWyswietlaniaNMT t1 = wlT, p1 = wlP;
  const TKoloryTrasy k1 = kT;
  const TRysowanieTrasy r1 = rT;
  const TDaneUstawieniaTrasy d1 = DaneUstawieniaTrasy;
  const TGenLinia g1 = EdGenLinia;
  WypelnijModel();
  ZmienneProg.NowyModel();
  EXPECT_EQ(wlpro, w1);
  EXPECT_EQ(wlNMT, n1);
  EXPECT_EQ(wlT, t1);
  EXPECT_EQ(wlP, p1);
  EXPECT_EQ(kT, k1);
  EXPECT_EQ(rT, r1);
  EXPECT_EQ(DaneUstawieniaTrasy, d1);
  EXPECT_EQ(EdGenLinia, g1);
}

// A reading on the drawing defaults (the route import) that refuses its file, by its answer or
// by an exception, leaves the route, its halves, the XY profiles, the display settings and the
// model's number as they were; one that accepts it keeps what it read on the defaults.
TEST_F(ModelTest, AReadingOnTheDrawingDefaultsPutsBackWhatARefusalReset) {
  WypelnijModel();
  // WypelnijModel leaves the halves, their assignments, the XY profiles and OdKrawL alone, so they
  // get entries here; otherwise a failure to restore them would go unseen.
  DefinicjaPolowki d;
  d.Nazwa = "Jezdnia";
  Polowki.Dodaj(d);
  PrzypisaniaL = {{0.0f, "Jezdnia"}};
  NiweletyXY.Dodaj(NiweletaXY{});
  OdKrawL = {{0.0f, 3.5f, 0.0f}};
  wlPP.SkalaH = 250.0f;
  const auto zalomy = ZalomyDane;
  const auto ustawienia = DaneUstawieniaTrasy;
  const auto polowki = Polowki.Dane;
  const auto przypisania = PrzypisaniaL;
  const auto kolory = kT;
  const auto kraw = OdKrawL;
  const auto skalaPP = wlPP.SkalaH;
  // Taken before the first call: a refusal must leave the number alone, and the accepted reading
  // raises it by exactly 1 in spite of the two refusals before it.
  const uint64_t numer = NumerModelu;
  const auto zachowane = [&] {
    EXPECT_EQ(ZalomyDane, zalomy);
    EXPECT_EQ(DaneUstawieniaTrasy, ustawienia);
    EXPECT_EQ(Polowki.Dane, polowki);
    EXPECT_EQ(PrzypisaniaL, przypisania);
    EXPECT_EQ(NiweletyXY.Ilosc, 1);
    EXPECT_EQ(kT, kolory);
    EXPECT_EQ(Przekroje.Ilosc, 1);
    EXPECT_EQ(OdKrawL, kraw);
    EXPECT_EQ(wlPP.SkalaH, skalaPP);
    EXPECT_EQ(Komunikaty.Ilosc, 1);
    EXPECT_EQ(NumerModelu, numer);
  };
  // what a reader does before it meets the damage
  const auto czytaj = [] {
    // These two checks run inside the reading and show that the defaults are already in place when
    // the reader is called. The writes after them leave four vertices and an empty OdKrawL, a
    // half-finished state that a refusal must undo, back to the single vertex of the filled model.
    EXPECT_TRUE(ZalomyDane.empty());
    EXPECT_TRUE(Polowki.Pusta());
    ZalomyDane.resize(4);
    DaneUstawieniaTrasy.IloscZalomow = 4;
    OdKrawL.clear();
  };
  EXPECT_FALSE(ZmienneProg.NaDomyslnychUstawieniachRysunku([&] {
    czytaj();
    return false;
  }));
  zachowane();
  // The exception must still reach the caller, after the state has been put back. The lambda needs
  // its explicit bool return type, since a body that only throws would be deduced as void.
  EXPECT_THROW(ZmienneProg.NaDomyslnychUstawieniachRysunku([&]() -> bool {
    czytaj();
    throw std::runtime_error("x");
  }),
               std::runtime_error);
  zachowane();
  EXPECT_TRUE(ZmienneProg.NaDomyslnychUstawieniachRysunku([&] {
    czytaj();
    return true;
  }));
  EXPECT_EQ(ZalomyDane.size(), 4u);
  // On acceptance the old data do not return: the reader added no halves, so the list stays as
  // empty as the reset left it.
  EXPECT_TRUE(Polowki.Pusta());
  EXPECT_TRUE(PrzypisaniaL.empty());
  EXPECT_EQ(NiweletyXY.Ilosc, 0);
  EXPECT_EQ(NumerModelu, numer + 1);
}

TEST_F(ModelTest, TheResetItselfMarksTheModelChanged) {
  // SetUp ended with a full reset, which leaves the flag at 0, so the 1 comes from these two
  // steps.
  ZmienneProg.DomyslneUstawieniaRysunku();
  ZmienneProg.DaneDomyslne();
  EXPECT_EQ(wlpro.ZapisacDoPliku, 1);  // its callers clear it
}

TEST_F(ModelTest, DeletingExistingGroundWithoutAllKeepsPoints) {
  WypelnijModel();
  // The fill leaves 2 here. With 1, NMT goes along with TEREN: it loses its line and triangle but
  // keeps both points, while the design model WspP stays whole.
  wlpro.AktywnyTeren = 1;
  std::string kom;
  // The first argument makes the call ask the user, the second extends the deletion to the points.
  EXPECT_TRUE(ZmienneProg.UsunDaneTerenTEREN(false, false, kom));
  EXPECT_EQ(kom, "Usunięto TEREN dane o terenie istniejącym(linie, trójkąty, nawierzchnie).");
  EXPECT_EQ(TEREN.IloscPunktow, 2);
  EXPECT_EQ(NMT.IloscPunktow, 2);
  EXPECT_EQ(TEREN.IloscLinii + TEREN.IloscTrojkatow + NMT.IloscLinii + NMT.IloscTrojkatow, 0);
  EXPECT_EQ(WspP.IloscTrojkatow, 1);
  EXPECT_TRUE(ZmienneProg.UsunDaneTerenTEREN(false, true, kom));
  EXPECT_EQ(TEREN.IloscPunktow + NMT.IloscPunktow, 0);
  EXPECT_EQ(kom, "Usunięto TEREN dane o terenie istniejącym(WSPÓŁRZĘDNE,linie, trójkąty, "
                 "nawierzchnie).");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), " Zerowanie danych typ : T    źrodlo : TZmienneProg.UsunDaneTerenTEREN");
}

TEST_F(ModelTest, DeletingTheDesignSurfaceWithoutAllKeepsDesignPoints) {
  WypelnijModel();
  // With 2, NMT goes along with the design surface and is emptied with WspP and WspW, points
  // included, even though the second flag is false. What that flag adds is the removal of the
  // design point lists PktDom, PktWsp and PktPlik.
  wlpro.AktywnyTeren = 2;
  std::string kom;
  EXPECT_TRUE(ZmienneProg.UsunDaneTerenPROJ(false, false, kom));
  EXPECT_EQ(kom, "Usunięto PROJ (linie, trojkąty, nawierzchnie).");
  EXPECT_EQ(WspP.IloscPunktow + WspW.IloscPunktow + NMT.IloscPunktow + NMT.IloscTrojkatow, 0);
  EXPECT_EQ(PktDom.Ilosc, 1);
  EXPECT_EQ(PktWsp.Ilosc, 1);
  EXPECT_EQ(TEREN.IloscTrojkatow, 1);
  EXPECT_TRUE(ZmienneProg.UsunDaneTerenPROJ(false, true, kom));
  EXPECT_EQ(PktDom.Ilosc + PktWsp.Ilosc + PktPlik.Ilosc, 0);
}

TEST_F(ModelTest, RefusedQuestionsChangeNothing) {
  struct P {
    const char* nazwa;
    // A plain function pointer is enough because the lambdas in the table capture nothing and
    // reach the model through the global ZmienneProg.
    bool (*usun)(std::string&);
    const char* pytanie;
    const char* odpowiedz;
  };
  // The texts are compared word for word. For the two surfaces the question changes with the
  // second flag, so the user is told when the coordinates go as well.
  const P tab[] = {
      {"TEREN", [](std::string& k) { return ZmienneProg.UsunDaneTerenTEREN(true, false, k); },
       "Potwierdź usunięcie danych o terenie (linie, trójkaty, nawierzchnie)!",
       "Usuwanie ANULOWANO!."},
      {"TEREN all", [](std::string& k) { return ZmienneProg.UsunDaneTerenTEREN(true, true, k); },
       "Potwierdź usunięcie danych o terenie (WSZYSTKO WŁĄCZNIE ZE WSPÓŁRZĘDNYMI)!",
       "Usuwanie ANULOWANO!."},
      {"PROJ", [](std::string& k) { return ZmienneProg.UsunDaneTerenPROJ(true, false, k); },
       "Potwierdz usunięcie danych PROJ o terenie projektowanym (linie, trójkąty, "
       "nawierzchnie)!",
       "Usuwanie ANULOWANO!."},
      {"PROJ all", [](std::string& k) { return ZmienneProg.UsunDaneTerenPROJ(true, true, k); },
       "Potwierdź usunięcie danych PROJ (WSZYSTKO WŁĄCZNIE ZE WSPÓŁRZĘDNYMI)!",
       "Usuwanie ANULOWANO!."},
      {"points", [](std::string& k) { return ZmienneProg.UsunWspolrzedneProjektowane(true, k); },
       "Potwierdź usunięcie współrzędnych projektowanych(domiar oraz współrzędne)!",
       "Usuwanie ANULOWANO!"},
      {"generators", [](std::string& k) { return ZmienneProg.UsunGenerowanie(true, k); },
       "Potwierdz usunięcie danych o generowaniu (luki, linie i siatki)!", "Usuwanie ANULOWANO!"},
      {"map", [](std::string& k) { return ZmienneProg.UsunMape(true, k); },
       "Potwierdz usunięcie mapy!", "Usuwanie ANULOWANO!"},
  };
  for (const P& p : tab) {
    ZmienneProg.NowyModel();
    WypelnijModel();
    // The fill raises the save flag, so it is lowered again to show that a refused deletion does
    // not raise it.
    wlpro.ZapisacDoPliku = 0;
    log.clear();
    plat::ScriptedQuestionPort pytania;
    plat::QuestionPortGuard g(pytania);
    pytania.AnswerNo();
    std::string kom;
    EXPECT_FALSE(p.usun(kom)) << p.nazwa;
    EXPECT_EQ(kom, p.odpowiedz) << p.nazwa;
    ASSERT_EQ(pytania.Asked().size(), 1u) << p.nazwa;
    EXPECT_EQ(pytania.Asked()[0].text, p.pytanie) << p.nazwa;
    // One TEREN line plus two points each in WspP, WspW and NMT make 7.
    EXPECT_EQ(TEREN.IloscLinii + WspP.IloscPunktow + WspW.IloscPunktow + NMT.IloscPunktow, 7)
        << p.nazwa;
    EXPECT_EQ(PktDom.Ilosc + GenLinie.Ilosc + NiweletyXYRO.Ilosc, 3) << p.nazwa;
    EXPECT_EQ(MapaLinie.size(), 1u) << p.nazwa;
    // An invalidation would empty this list, so the remaining triangle, together with the empty
    // log, shows that none was run.
    EXPECT_EQ(Troj2Z.Ilosc, 1) << p.nazwa;
    EXPECT_EQ(wlpro.ZapisacDoPliku, 0) << p.nazwa;
    EXPECT_TRUE(log.empty()) << p.nazwa;
  }
}

TEST_F(ModelTest, AnsweredQuestionsDelete) {
  WypelnijModel();
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard g(pytania);
  std::string kom;
  // An mrOk result counts as consent just as the yes answer does.
  pytania.AnswerModal(plat::mrOk);  // "Tak" of the program's own form
  EXPECT_TRUE(ZmienneProg.UsunGenerowanie(true, kom));
  EXPECT_EQ(kom, "Usunięto dane o generowaniu (luki, linie, siatki, polowki).");
  EXPECT_EQ(GenLinie.Ilosc + GenSiatki.Ilosc + RondaW.Ilosc + NiweletyXYRO.Ilosc, 0);
  pytania.AnswerYes();
  EXPECT_TRUE(ZmienneProg.UsunMape(true, kom));
  EXPECT_EQ(kom, "Usunięto mapę (luki, linie).");
  EXPECT_TRUE(MapaLinie.empty() && MapaWarstwy.empty());
  pytania.AnswerYes();
  EXPECT_TRUE(ZmienneProg.UsunWspolrzedneProjektowane(true, kom));
  EXPECT_EQ(kom, "Usunięto punkty projektowane (domiarowe, współrzędne).");
  EXPECT_TRUE(log.empty());  // these three do not invalidate
}

TEST_F(ModelTest, InvalidationByKind) {
  struct P {
    const char* rodzaj;
    uint8_t genTRASAPOL;
    bool wspPZostaje;
  };
  // Only the third row expects a loss: kind P with genTRASAPOL at 1 empties WspP, clears
  // TrasaAktualna and brings genTRASAPOL to 0. With it at 0 the same kind leaves WspP and the
  // route alone, as T and A do even with it at 1.
  const P tab[] = {{"T", 1, true}, {"A", 1, true}, {"P", 1, false}, {"P", 0, true}};
  for (const P& p : tab) {
    ZmienneProg.NowyModel();
    WypelnijModel();
    wlpro.ZapisacDoPliku = 0;
    wlpro.genTRASAPOL = p.genTRASAPOL;
    // Every result is marked as computed first, so each zero found afterwards is the work of the
    // call.
    wlpro.ObliczoneTroj2Z = wlpro.ObliczonaLiniaNiw = 1;
    wlpro.ObliczonePPTeren = wlpro.ObliczonePPProj = 1;
    WarstwiceAktualne = 1;
    DaneUstawieniaTrasy.TrasaAktualna = 1;
    anulowania = 0;
    log.clear();
    ZmienneProg.ZerowanieDanych(p.rodzaj, "TdTEREN.ZmianaZ");
    EXPECT_EQ(wlpro.ZapisacDoPliku, 1);
    EXPECT_EQ(Troj2Z.Ilosc, 0) << p.rodzaj;  // every edit drops the calculation triangles
    EXPECT_TRUE(Troj2Z.Spojna());
    EXPECT_EQ(wlpro.ObliczoneTroj2Z + wlpro.ObliczonaLiniaNiw + wlpro.ObliczonePPTeren +
                  wlpro.ObliczonePPProj + WarstwiceAktualne,
              0);
    // Operations are cancelled once per invalidation, whatever the kind.
    EXPECT_EQ(anulowania, 1);
    EXPECT_EQ(WspP.IloscTrojkatow == 1, p.wspPZostaje) << p.rodzaj;
    EXPECT_EQ(DaneUstawieniaTrasy.TrasaAktualna == 1, p.wspPZostaje) << p.rodzaj;
    EXPECT_EQ(wlpro.genTRASAPOL, p.wspPZostaje ? p.genTRASAPOL : 0) << p.rodzaj;
    EXPECT_EQ(WspW.IloscTrojkatow, 1);  // the design-point model stays
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], std::string(" Zerowanie danych typ : ") + p.rodzaj +
                          "    źrodlo : TdTEREN.ZmianaZ");
  }
}

TEST_F(ModelTest, RouteCheckMessages) {
  // One call feeds two places: the Komunikaty list gets text, flag and position, the description
  // port the text alone. 10.5 and 20.25 are exact in float, so plain equality is enough.
  ZmienneProg.DodajKomunikat("Za mały promień", 1, 10.5f, 20.25f);
  ASSERT_EQ(Komunikaty.Ilosc, 1);
  EXPECT_EQ(Komunikaty[0].Tekst, "Za mały promień");
  EXPECT_EQ(Komunikaty[0].Flaga, 1);
  EXPECT_EQ(Komunikaty[0].X, 10.5f);
  EXPECT_EQ(Komunikaty[0].Y, 20.25f);
  // SetUp does not clear opis, so a single entry also means that the reset wrote no description.
  ASSERT_EQ(opis.size(), 1u);
  EXPECT_EQ(opis[0], "Za mały promień");
}

TEST_F(ModelTest, DxfDefaultsAndFlaggedPoints) {
  // The folder Pokaz/ follows the given directory directly, which here already ends with a slash.
  ZmienneProg.DomyslneWldxf("/opt/pelago/");
  EXPECT_EQ(wldxf.NazN, "_NIW");
  EXPECT_EQ(wldxf.NazP, "_PP");
  EXPECT_EQ(wldxf.NazT, "_PLAN");
  EXPECT_EQ(wldxf.DirDxf, "/opt/pelago/Pokaz/");
  EXPECT_EQ(wldxf.NazwyDomyslne + wldxf.dirAuto + wldxf.NpN + wldxf.NpP + wldxf.NpT, 5);
  // The found point is copied whole into KlikEdit, replacing the (0, -1, -1, -1) left by the
  // reset.
  PunktDomiaruZnaleziony = {1, 7, 8, 9};
  ZmienneProg.UstawZaznaczenieZKursora();
  EXPECT_EQ(KlikEdit, (TPunktJest{1, 7, 8, 9}));
}

}  // namespace
}  // namespace pelago
