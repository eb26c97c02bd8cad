// The new-project reset: every default, a second reset after changes, message lists, the
// partial resets and the mode resets.
#include <gtest/gtest.h>

#include <string>

#include "common/platform/color.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {
namespace {

using plat::RGB;

// The tested state lives in global objects that outlast a test, so the fixture resets them before
// each case. Tests declared with plain TEST get no such reset and must prepare whatever they read
// themselves.
class NowyProjektTest : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
};

TEST_F(NowyProjektTest, TrasaIPlan) {
  // This is a reference to the live global, not a copy, which is enough here because nothing is
  // changed between the reset and the checks.
  const auto& u = DaneUstawieniaTrasy;
  EXPECT_EQ(u.LiczbaZalomow, 0);
  EXPECT_TRUE(ZalomyDane.empty());
  EXPECT_TRUE(ZalomyTrasy.empty());
  EXPECT_EQ(u.TrasaPoprawna, 0);
  EXPECT_EQ(u.MaxX, 0);
  EXPECT_EQ(u.MinY, 0);
  EXPECT_TRUE(u.PlikDXF.empty());
  EXPECT_EQ(u.PikPoczatkowy, 0);
  EXPECT_EQ(u.aL, 3);
  EXPECT_EQ(u.aP, 3);
  EXPECT_EQ(u.SpL, 2);
  EXPECT_EQ(u.SpP, -2);
  EXPECT_EQ(u.SpDomysl, 4);
  EXPECT_EQ(u.PoszerzenieLDomyslne, 0);
  EXPECT_EQ(u.PrzesuniecieX, 0);
  EXPECT_EQ(u.PrzesuniecieY, 0);
  EXPECT_EQ(u.OdsunK, 0);
  EXPECT_EQ(u.W3, 1);
  EXPECT_EQ(u.W4, 1);
  EXPECT_EQ(u.W5, 0);
  EXPECT_EQ(u.W6, 1);
  EXPECT_EQ(u.W8, 0);
  EXPECT_EQ(WyjscieDXF_T, 0);
  // The table comes back with one row rather than empty. The ASSERT stops the test before
  // TabPdk[0] is read from a table without rows.
  ASSERT_EQ(TabPdk.size(), 1u);
  EXPECT_EQ(TabPdk[0].Pik, 0);
  EXPECT_FLOAT_EQ(TabPdk[0].Vp, 50);
  EXPECT_FLOAT_EQ(TabPdk[0].DeltaP, 0.009f);
  EXPECT_FLOAT_EQ(TabPdk[0].ParamK, 0.5f);
  EXPECT_FLOAT_EQ(TabPdk[0].ParamB, 3);
  EXPECT_FLOAT_EQ(TabPdk[0].ParamI, 0.05f);
  EXPECT_FLOAT_EQ(TabPdk[0].Hmax, 2.5f);
  EXPECT_FLOAT_EQ(TabPdk[0].Hmin, 0.5f);
  // Joining lists with && keeps the check short, but a failure only tells that at least one of
  // them holds something, not which one.
  EXPECT_TRUE(SpadT.empty() && RampyT.empty() && KrawLT.empty() && KrawPT.empty());
  EXPECT_TRUE(GranicaRobot.empty() && TrojkatyTrasy.empty() && OdcinkiWarstwic.empty());

  EXPECT_EQ(kTrasa.kTlo, RGB(220, 220, 220));
  EXPECT_EQ(kTrasa.kStyczne, RGB(255, 255, 0));
  EXPECT_EQ(kTrasa.kPik, RGB(255, 0, 0));
  EXPECT_EQ(kTrasa.kRzePPTer, 0);
  EXPECT_EQ(kTrasa.kOpisNiwPlan, RGB(0, 0, 128));
  EXPECT_EQ(kTrasa.kPodklad, RGB(128, 128, 128));
  EXPECT_TRUE(kTrasa.rWspZalom && kTrasa.rOpisyLuki && kTrasa.rPik && kTrasa.rMetraz &&
              kTrasa.metraz1000 && kTrasa.metraz100 && kTrasa.rTab_Wsp && kTrasa.rTab_BTL &&
              kTrasa.wspOpisZTabeli);
  // With || inside EXPECT_FALSE, each flag must be off; a single true one fails the check.
  EXPECT_FALSE(kTrasa.rPikZnacznik || kTrasa.rGrRobot || kTrasa.rKraw || kTrasa.rNMT ||
               kTrasa.rPodklad || kTrasa.rTab_rd || kTrasa.wspZalomKM);
  EXPECT_EQ(kTrasa.wspNrOd, 1);
  EXPECT_EQ(kTrasa.PikPoczOpra, -1000000);
  EXPECT_EQ(kTrasa.PikKoncOpra, 1000000);
  EXPECT_FLOAT_EQ(kTrasa.h_Pik, 0.45f);
  EXPECT_FLOAT_EQ(kTrasa.krokSiatka, 50);
  EXPECT_EQ(kTrasa.PoczOpraTEXT, "POCZĄTEK OPRACOWANIA");
  EXPECT_EQ(kTrasa.koncOpraTEXT, "KONIEC OPRACOWANIA");

  EXPECT_FALSE(wlTGNiw.rZjaz);
  EXPECT_TRUE(wlTGNiw.rZjazOpis);
  EXPECT_EQ(wlTGNiw.ZjazPrzed, "ZJAZD");
  EXPECT_EQ(wlTGNiw.KratPrzed, "KRAT");
  EXPECT_FLOAT_EQ(wlTGNiw.Zjaz_dsl_L, 10);
  EXPECT_EQ(wlTGNiw.kKrat, RGB(0, 128, 0));

  EXPECT_TRUE(wlWAR.rTroWAR && wlWAR.rWAR && wlWAR.KolorLegenda);
  EXPECT_FALSE(wlWAR.AutoAktualizacja);
  EXPECT_FLOAT_EQ(wlWAR.dPikLuki, 5);
  EXPECT_FLOAT_EQ(wlWAR.dPikProste, 50);
  EXPECT_FLOAT_EQ(wlWAR.dh, 0.02f);
  EXPECT_EQ(wlWAR.WARKolor, RGB(255, 0, 0));

  EXPECT_TRUE(wlSkan.Plik.empty());
  // With no scan in the list the number is -1, since 0 would be the index of a first scan.
  EXPECT_EQ(wlSkan.NrSkanu, -1);
  EXPECT_FALSE(wlSkan.Pokaz || wlSkan.rPktWstaw || wlSkan.rRamki);
  EXPECT_TRUE(Skany.empty());
  EXPECT_EQ(SzerokoscBitmapySkanu, 0);
  EXPECT_EQ(TrybyT.TrybTrojkaty, 0);
}

TEST_F(NowyProjektTest, NiweletaIWidokNiwelety) {
  EXPECT_TRUE(NazwaProjektu.empty());
  EXPECT_EQ(ProjektZmieniony, 0);
  EXPECT_EQ(FormatRzednych, "############0.00");
  EXPECT_TRUE(ZapisDrogowyN);
  EXPECT_EQ(ZapisDrogowyUklad, 1);
  EXPECT_FALSE(wlNiw.Poprawna);
  EXPECT_EQ(wlNiw.OpisBledu, "Brak danych o niwelecie!");
  EXPECT_EQ(wlNiw.Liczba, 0);
  EXPECT_EQ(wlNiw.Dokladnosc, 2);
  // Unlike the tables that are emptied, this list starts with two named profiles. Their order
  // matters, because the checks below address them by index 0 and 1.
  ASSERT_EQ(NiweletyXY.size(), 2u);
  EXPECT_EQ(NiweletyXY[0].Nazwa, "Lewy rów");
  EXPECT_EQ(NiweletyXY[0].Kolor, RGB(0, 128, 0));
  EXPECT_EQ(NiweletyXY[1].Nazwa, "Prawy rów");
  EXPECT_EQ(NiweletyXY[1].Kolor, RGB(0, 0, 255));
  // The list has two entries, yet the current number is -1, so neither of them is taken as chosen
  // after a reset.
  EXPECT_EQ(nrNXY, -1);
  EXPECT_EQ(cofkaPoz, -1);
  // Either an empty container or a zero count is accepted: entries may stay in Cofka as long as
  // CofkaIlosc says that none of them counts.
  EXPECT_TRUE(Cofka.empty() || CofkaIlosc == 0);

  EXPECT_FLOAT_EQ(StanWidokuN.SkaleArkusza[1], 0.5f);
  EXPECT_EQ(StanWidokuN.SkalaDodatkowa, 5);
  EXPECT_EQ(StanWidokuN.WyjscieEkran, 1);
  EXPECT_EQ(StanWidokuN.WyjscieDXF, 0);
  EXPECT_EQ(StanWidokuN.SkaleProfilu[5], 1);
  EXPECT_FLOAT_EQ(wlOpisyTab.hwe, 1.3f);
  EXPECT_FLOAT_EQ(wlOpisyTab.Dodatkowe[3], 0.35f);
  EXPECT_EQ(kGNiw.kRaG, RGB(255, 0, 0));
  EXPECT_EQ(kGNiw.kTlo, RGB(230, 230, 230));
  EXPECT_EQ(kGNiw.KoloryDodatkowe[7], RGB(128, 0, 0));
  EXPECT_FLOAT_EQ(kGNiw.gSty, 0.15f);
  EXPECT_FLOAT_EQ(kGNiw.gTra, 0.5f);
  EXPECT_EQ(kGNiw.rPasy[11], 0);
  EXPECT_EQ(kGNiw.rPasy[20], 1);
  EXPECT_EQ(kGNiw.rPasy[21], 0);
  EXPECT_EQ(kGNiw.Indeks1, -1);
  EXPECT_FLOAT_EQ(kGNiw.kGNiw_yo, 6.5f);
  EXPECT_FLOAT_EQ(kGNiw.PPRecznie, -1);
  EXPECT_EQ(RampyPoprawne, 0);
  EXPECT_FLOAT_EQ(wlMas.Mas_yo, 31.5f);
  EXPECT_FLOAT_EQ(wlMas.FrW_yo, 55);
  EXPECT_TRUE(KomunikatyNiwelety.empty());
  // The value depends on the clock, so only a lower bound can be checked; a field left at zero
  // would fail it.
  EXPECT_GT(az.DataUtworzenia, 40000);  // now
}

TEST_F(NowyProjektTest, PrzekrojeINMT) {
  EXPECT_TRUE(TabelaPP.empty());
  EXPECT_EQ(NrBiezacegoPP, -1);
  EXPECT_FLOAT_EQ(wlPPWidok.hYPP, 3);
  EXPECT_FLOAT_EQ(wlPPWidok.minPrSpSkarpa, 30);
  EXPECT_FLOAT_EQ(wlPPWidok.DopRoznica0, 0.01f);
  EXPECT_FLOAT_EQ(wlPPWidok.Tolerancje[5], -10);
  EXPECT_EQ(wlPPWidok.PPdOdc, 2);
  EXPECT_EQ(wlPPWidok.CzcionkaTekstu2, "Tahoma");
  EXPECT_EQ(wlPPWidok.KodyMaterialow, "NSBK");
  EXPECT_EQ(wlPPWidok.PrzelacznikiC[30], 1);
  EXPECT_EQ(kPP.kTer, RGB(50, 50, 50));
  EXPECT_EQ(kPP.wNasDow, RGB(200, 165, 125));
  EXPECT_EQ(kPP.KoloryDodatkowe[13], RGB(230, 150, 150));
  EXPECT_FLOAT_EQ(kPP.gRaC, 0.18f);
  EXPECT_TRUE(KomunikatyPrzekroje.empty());
  // This list is refilled by the reset, not emptied like its neighbours. Two of its entries, RZN
  // and RZND, have their colours checked in NowyProjektKolejnosc.
  EXPECT_FALSE(Materialy.empty());  // the standard materials

  EXPECT_FALSE(WlasnosciNMT.JestNMT);
  EXPECT_FLOAT_EQ(WlasnosciNMT.hdop, 0.01f);
  EXPECT_FLOAT_EQ(WlasnosciNMT.lmax, 1);
  EXPECT_TRUE(WlasnosciNMT.Eliminacja);
  EXPECT_FALSE(WlasnosciNMT.EliminacjaPP);
  EXPECT_EQ(WlasnosciNMT.KolorN, RGB(170, 170, 200));
  EXPECT_EQ(WlasnosciNMT.KolorH, RGB(150, 200, 150));
  EXPECT_FLOAT_EQ(WlasnosciNMT.odcMin, -10);
  EXPECT_FLOAT_EQ(WlasnosciNMT.odcMax, 10);
  EXPECT_EQ(WlasnosciNMT.hpkt, 50);
  EXPECT_EQ(WlasnosciNMT.rRze, 1);
  EXPECT_EQ(WlasnosciNMT.rROp, 0);
  EXPECT_EQ(WlasnosciNMT.rTro, 1);
  EXPECT_TRUE(PunktyNMT.empty() && TrojkatyNMT.empty() && PunktyOdczytuNMT.empty());
  EXPECT_TRUE(LiniePodkladu.empty() && BlokiN.empty() && BlokiPP.empty());
}

// Takes a snapshot of the fresh state, disturbs it, resets again and compares whole objects
// through their operator==. A settings object newly added to the reset needs three additions here:
// a snapshot, a change and a comparison. Without the change, the comparison would pass even if the
// reset ignored the object.
TEST_F(NowyProjektTest, DrugiResetPoZmianachDajeTenSamStan) {
  // Plain auto makes copies. With auto& each snapshot would follow the global, and the later
  // comparison would test an object against itself.
  const auto u0 = DaneUstawieniaTrasy;
  const auto k0 = kTrasa;
  const auto t0 = wlTGNiw;
  const auto w0 = wlWAR;
  const auto s0 = wlSkan;
  const auto n0 = WlasnosciNMT;
  const auto sw0 = StanWidokuN;
  const auto op0 = wlOpisyTab;
  const auto g0 = kGNiw;
  const auto m0 = wlMas;
  const auto pw0 = wlPPWidok;
  const auto kp0 = kPP;
  const auto pdk0 = TabPdk;

  // Change everything the project can change.
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  DaneUstawieniaTrasy.aL = 7;
  DaneUstawieniaTrasy.W5 = 1;
  DaneUstawieniaTrasy.PrzesuniecieX = 10000;
  ZalomyDane.resize(3);
  ZalomyTrasy.resize(3);
  // A second row shows that the reset rebuilds the table: merely adding the default row again
  // would leave three rows, and the comparison with pdk0 would fail.
  TabPdk.push_back({});
  SpadT.resize(2);
  GranicaRobot.resize(4);
  KraweznikOdcinki.resize(2);
  KraweznikLuki.resize(1);
  kTrasa.kLuki = 1;
  kTrasa.rNMT = true;
  kTrasa.PlikPodkladu = "mapa.dxf";
  wlTGNiw.ZjazPrzed = "X";
  wlWAR.dh = 1;
  wlSkan.NrSkanu = 2;
  Skany.resize(2);
  WlasnosciNMT.JestNMT = true;
  WlasnosciNMT.hpkt = 7;
  PunktyNMT.resize(5);
  StanWidokuN.WyjscieDXF = 1;
  wlOpisyTab.h = 9;
  kGNiw.gNiw = 3;
  kGNiw.rPasy[0] = 0;
  wlMas.rMas = 1;
  wlPPWidok.KodyMaterialow = "X";
  kPP.kTer = 5;
  NazwaProjektu = "Droga";
  ProjektZmieniony = 1;
  FormatRzednych = "#############0.000";
  ZapisDrogowyN = false;
  ZapisDrogowyUklad = 3;
  // Each of the three lists gets one message, so that the checks after the reset can tell the
  // lists it empties from the one it keeps.
  ZmienneProg.DodajBladTrasy("x", 1, 0, 0);
  ZmienneProg.DodajBladNiwelety("x", 1, 0, 0);
  ZmienneProg.DodajBladPrzekroje("x", 1, 0, 0);
  TrybyT.TrybInfoPik = 1;
  PrzesuwanieWidoku = true;
  BlokiN.resize(1);
  LiniePodkladu.resize(1);

  ZmienneProg.NowyProjekt();

  // These checks report only that an object differs, not which member. To find it, compare single
  // members as the default tests above do.
  EXPECT_TRUE(DaneUstawieniaTrasy == u0);
  EXPECT_TRUE(kTrasa == k0);
  EXPECT_TRUE(wlTGNiw == t0);
  EXPECT_TRUE(wlWAR == w0);
  EXPECT_TRUE(wlSkan == s0);
  EXPECT_TRUE(WlasnosciNMT == n0);
  EXPECT_TRUE(StanWidokuN == sw0);
  EXPECT_TRUE(wlOpisyTab == op0);
  EXPECT_TRUE(kGNiw == g0);
  EXPECT_TRUE(wlMas == m0);
  EXPECT_TRUE(wlPPWidok == pw0);
  EXPECT_TRUE(kPP == kp0);
  EXPECT_TRUE(TabPdk == pdk0);
  EXPECT_TRUE(ZalomyDane.empty() && ZalomyTrasy.empty() && SpadT.empty());
  EXPECT_TRUE(GranicaRobot.empty() && Skany.empty() && PunktyNMT.empty());
  EXPECT_TRUE(KraweznikOdcinki.empty() && KraweznikLuki.empty());
  // Because route messages survive the reset, a test that counts them has to clear the list
  // itself, even under this fixture.
  EXPECT_FALSE(KomunikatyTrasy.empty());  // emptied by the route computation, not the reset
  EXPECT_TRUE(KomunikatyNiwelety.empty() && KomunikatyPrzekroje.empty());
  EXPECT_TRUE(TrybyT == TTrybyT{});
  EXPECT_FALSE(PrzesuwanieWidoku);
  EXPECT_TRUE(BlokiN.empty() && LiniePodkladu.empty());
  EXPECT_TRUE(NazwaProjektu.empty());
  EXPECT_EQ(ProjektZmieniony, 0);
  EXPECT_EQ(FormatRzednych, "############0.00");
  EXPECT_TRUE(ZapisDrogowyN);
  EXPECT_EQ(ZapisDrogowyUklad, 1);
}

// One element of rPasy is outside the reset, so kGNiw cannot be restored by assigning a fresh
// object over it. The 7 also stays in the global after this test. The comparison in
// DrugiResetPoZmianachDajeTenSamStan is not disturbed by that, as its snapshot is taken with the
// same element in place.
TEST_F(NowyProjektTest, PasekNiezmienianyZostaje) {
  kGNiw.rPasy[19] = 7;
  ZmienneProg.NowyProjekt();
  EXPECT_EQ(kGNiw.rPasy[19], 7);
}

TEST(ListyKomunikatow, TrzystaWpisowITekstUciety) {
  // Exact sizes are checked below, so messages left by other tests must go first.
  // KomunikatyPrzekroje is not cleared, which is why only its last entry is looked at.
  KomunikatyTrasy.clear();
  KomunikatyNiwelety.clear();
  for (int i = 0; i < 300; ++i) {
    // The flag alternates with i, so entry 299 carries 299 % 2 = 1 and entry 0 carries 0.
    ZmienneProg.DodajBladTrasy("Błąd " + std::to_string(i), i % 2, 0, 0);
  }
  // All 300 messages are kept, so the number of entries has no limit at 255 as the text length
  // has. The ASSERT guards the read of index 299.
  ASSERT_EQ(KomunikatyTrasy.size(), 300u);
  EXPECT_EQ(KomunikatyTrasy[299].Tekst, "Błąd 299");
  EXPECT_EQ(KomunikatyTrasy[299].Flaga, 1);
  EXPECT_EQ(KomunikatyTrasy[0].Pozycja1, 0);
  std::string dlugi;
  // In UTF-8 "ż" takes two bytes and "a" one, so the 300 characters are 450 bytes and counting
  // bytes gives another result than counting characters.
  for (int i = 0; i < 300; ++i) dlugi += (i % 2) ? "ż" : "a";  // 300 characters
  ZmienneProg.DodajBladNiwelety(dlugi, 1, 123.5f, 45.25f);
  ASSERT_EQ(KomunikatyNiwelety.size(), 1u);
  const TKomunikat& k = KomunikatyNiwelety[0];
  std::string oczekiwany;
  // The expected text has 128 times "a" and 127 times "ż", which is 128 + 254 = 382 bytes. A cut
  // after 255 bytes would keep just 170 characters and fail.
  for (int i = 0; i < 255; ++i) oczekiwany += (i % 2) ? "ż" : "a";
  EXPECT_EQ(k.Tekst, oczekiwany);  // 255 characters, no character split
  EXPECT_FLOAT_EQ(k.Pozycja1, 123.5f);
  EXPECT_FLOAT_EQ(k.Pozycja2, 45.25f);
  ZmienneProg.DodajBladPrzekroje("p", 0, 0, 0);
  EXPECT_EQ(KomunikatyPrzekroje.back().Flaga, 0);
}

// Each block below disturbs some state, calls one partial reset and checks both what it restores
// and what it must leave. A partial reset that grows to cover more than its share fails on the
// second kind of check.
TEST_F(NowyProjektTest, CzesciowePrzywracania) {
  // DomyslneTabele leaves the main profile and the sections alone.
  wlNiw.Liczba = 4;
  WierszeNiwelety.resize(4);
  TabelaPP.resize(2);
  IloscPP = 2;
  DaneUstawieniaTrasy.TrasaAktualna = 1;
  DaneUstawieniaTrasy.PikKoncowy = 1234;
  ZalomyDane.resize(2);
  ZmienneProg.DomyslneTabele();
  EXPECT_EQ(wlNiw.Liczba, 4);
  EXPECT_EQ(WierszeNiwelety.size(), 4u);
  EXPECT_EQ(TabelaPP.size(), 2u);
  EXPECT_TRUE(ZalomyDane.empty());
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaAktualna, 1);  // not part of the defaults
  // The value 1234 has to survive while ZalomyDane is emptied, so DomyslneTabele must set members
  // of DaneUstawieniaTrasy one by one; assigning a fresh object would lose it.
  EXPECT_EQ(DaneUstawieniaTrasy.PikKoncowy, 1234);

  // KasujDaneNMT leaves the route alone.
  ZalomyDane.resize(3);
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  PunktyNMT.resize(10);
  WlasnosciNMT.JestNMT = true;
  ZmienneProg.KasujDaneNMT();
  // The points list and LiczbaZalomow are set to the same 3 before the call, and both must still
  // agree after it.
  EXPECT_EQ(ZalomyDane.size(), 3u);
  EXPECT_EQ(DaneUstawieniaTrasy.LiczbaZalomow, 3);
  EXPECT_TRUE(PunktyNMT.empty());
  EXPECT_FALSE(WlasnosciNMT.JestNMT);

  // KasujZaznaczenieN leaves nothing to undo or redo.
  Cofka.resize(3);
  CofkaIlosc = 3;
  cofkaPoz = 2;
  ZaznaczenieN.Rodzaj = 2;
  ZaznaczenieN.Indeks = 5;
  ZmienneProg.KasujZaznaczenieN();
  // Position -1 and count 0 are the same pair that a new project starts with. The size of Cofka is
  // not checked, so the three stored entries may remain.
  EXPECT_EQ(cofkaPoz, -1);
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_EQ(ZaznaczenieN.Rodzaj, 0);
  // The saved selection is checked too: a call that first stored the old selection here would
  // leave 5 instead of 0.
  EXPECT_EQ(ZaznaczenieNZapis.Indeks, 0);

  // DomyslneNiweletyXY replaces the XY profiles.
  NiweletyXY.resize(5);
  nrNXY = 3;
  ZmienneProg.DomyslneNiweletyXY();
  ASSERT_EQ(NiweletyXY.size(), 2u);
  // The number was 3, which would point past the end of the new two-element list, so it has to be
  // dropped together with the old profiles.
  EXPECT_EQ(nrNXY, -1);
  EXPECT_FLOAT_EQ(NiweletyXY[1].Grubosc, 0.2f);
  EXPECT_EQ(NiweletyXY[1].Liczba, 0);
}

// Each view has its own structure of modes, while PrzesuwanieWidoku is shared by all three. Every
// one of the calls clears it, so it is set to true again before the next call; otherwise the later
// checks would pass on the first call's work.
TEST(TrybyMyszy, KazdyWidokKasujeSwojeIPrzesuwanie) {
  TrybyT.TrybEdycjaZalomu = 1;
  TrybyN.Tryb[16] = 1;
  TrybyN.TrybEdycjiObiektu = 1;
  TrybyPP.TrybUsuwaniaBloku = 1;
  PrzesuwanieWidoku = true;
  ZmienneProg.KasujTrybyN();
  EXPECT_TRUE(TrybyN == TTrybyN{});
  // The route view's mode was set before the call and must still be on: clearing the profile view
  // may not end an edit in another view.
  EXPECT_EQ(TrybyT.TrybEdycjaZalomu, 1);
  EXPECT_FALSE(PrzesuwanieWidoku);
  PrzesuwanieWidoku = true;
  ZmienneProg.KasujTrybyPP();
  EXPECT_TRUE(TrybyPP == TTrybyPP{});
  EXPECT_FALSE(PrzesuwanieWidoku);
  PrzesuwanieWidoku = true;
  ZmienneProg.KasujTrybyT();
  EXPECT_TRUE(TrybyT == TTrybyT{});
  EXPECT_FALSE(PrzesuwanieWidoku);
}

// WidokN mixes state that goes back to its default with printer and screen measures that stay. The
// reset therefore has to work member by member; a whole new object would lose the 600, 42.0 and
// 800 set here.
TEST_F(NowyProjektTest, WidokArkuszaNiweletyWracaAleDrukarkaZostaje) {
  WidokN.TrybArkuszaN = true;
  WidokN.BiezacyArkuszN = 3;
  WidokN.PoziomPP = 120;
  WidokN.DrukarkaDpiX = 600;
  WidokN.ArkuszWysokosc = 42.0;
  WidokN.PolSzerokosciEkranu = 800;
  ZmienneProg.NowyProjekt();
  EXPECT_FALSE(WidokN.TrybArkuszaN);
  EXPECT_EQ(WidokN.BiezacyArkuszN, 0);
  EXPECT_EQ(WidokN.PoziomPP, 0);
  EXPECT_EQ(WidokN.DrukarkaDpiX, 600);
  EXPECT_DOUBLE_EQ(WidokN.ArkuszWysokosc, 42.0);
  EXPECT_DOUBLE_EQ(WidokN.PolSzerokosciEkranu, 800);
}

// WidokPP follows the same split as WidokN. The output switches are a pair: the test turns DXF
// output on, and after the reset it is off and screen output is on.
TEST_F(NowyProjektTest, WidokPrzekrojowWracaAleDrukarkaZostaje) {
  WidokPP.TrybArkuszaPP = true;
  WidokPP.NrArkuszaPP = 2;
  WidokPP.WyjscieDxfPP = 1;
  WidokPP.DpiDrukarkiY = 600;
  WidokPP.HArkuszDrukarki = 42.0f;
  ZmienneProg.NowyProjekt();
  EXPECT_FALSE(WidokPP.TrybArkuszaPP);
  EXPECT_EQ(WidokPP.NrArkuszaPP, 0);
  EXPECT_EQ(WidokPP.WyjscieDxfPP, 0);
  EXPECT_EQ(WidokPP.WyjscieEkranPP, 1);
  EXPECT_EQ(WidokPP.DpiDrukarkiY, 600);
  EXPECT_FLOAT_EQ(WidokPP.HArkuszDrukarki, 42.0f);
}

}  // namespace
}  // namespace tarvo2

namespace tarvo2 {
namespace {

// The standard fill materials take the fill colours of the reset, not those of the project
// before it: a reset after a project with other fill colours gives the same library.
TEST(NowyProjektKolejnosc, MaterialyNasypuMajaKoloryResetu) {
  // This is a plain TEST, so it makes the first reset itself and does not depend on which test ran
  // before.
  ZmienneProg.NowyProjekt();
  // Returns the colour of the first material with the given name. A missing name gives -1, which
  // is no colour made by plat::RGB, so a lost material shows up as a failed comparison.
  auto kolor = [](const char* nazwa) {
    for (const auto& m : Materialy)
      if (m.Nazwa == nazwa) return m.Kolor;
    return plat::TColor(-1);
  };
  const plat::TColor nasyp = kolor("RZN"), dowoz = kolor("RZND");
  EXPECT_EQ(nasyp, TKoloryPrzekrojow{}.wNap);
  EXPECT_EQ(dowoz, TKoloryPrzekrojow{}.wNasDow);
  // These colours must not reach the library. If the reset built Materialy before restoring kPP,
  // RZN would come out as RGB(1, 2, 3) instead of the default.
  kPP.wNap = plat::RGB(1, 2, 3);
  kPP.wNasDow = plat::RGB(4, 5, 6);
  ZmienneProg.NowyProjekt();
  EXPECT_EQ(kolor("RZN"), nasyp);
  EXPECT_EQ(kolor("RZND"), dowoz);
}

}  // namespace
}  // namespace tarvo2
