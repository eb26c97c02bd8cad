#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <sstream>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::projekt {
namespace {

std::string TekstProjektu() { return ZbudujProjekt().Tekst(); }
std::string Bajty() { return txt::Utf8ToCp1250(TekstProjektu()); }

// A project with route, profile, sections, descriptions and underlay.
void ZbudujPelnyProjekt() {
  ZmienneProg.NowyProjekt();
  NazwaProjektu = "Obwodnica Łodzi";
  KomentarzProjektu = {"pierwsza linia", "druga; ze średnikiem"};
  // Route: three vertices, one arc with clothoids.
  ZalomyDane.resize(3);
  ZalomyDane[0].Opis = "W0";
  ZalomyDane[0].WspY = 5000.25;
  ZalomyDane[0].WspX = 6000.5;
  ZalomyDane[1].Opis = "W1";
  ZalomyDane[1].WspY = 5400.0;
  ZalomyDane[1].WspX = 6300.0;
  ZalomyDane[1].R = 300.0f;
  ZalomyDane[1].A1 = 120.0f;
  ZalomyDane[1].A2 = 110.0f;
  ZalomyDane[1].SpadekLuk = 5.0f;
  ZalomyDane[1].SpadekNajazdL = 2.0f;
  ZalomyDane[1].SpadekNajazdP = -2.0f;
  ZalomyDane[1].Rampa1 = 45.0f;
  ZalomyDane[1].WydluzDoKlotoidy1 = 1;
  ZalomyDane[1].KopiujNajazd = 1;
  ZalomyDane[2].Opis = "W2";
  ZalomyDane[2].WspY = 5900.0;
  ZalomyDane[2].WspX = 6350.0;
  DaneUstawieniaTrasy.LiczbaZalomow = 3;
  ZalomyTrasy.assign(3, {});
  KrawLT = {{0.0f, 3.5f, 0.0f}, {250.0f, 4.0f, 20.0f}};
  KrawPT = {};
  SpadT = {{1, 100.0f, 2.0f, -2.0f, 60.0f, 20.0f, 40.0f, 35.0f}};
  DefinicjaSkarpy s;
  s.PikOd = 10.0f;
  s.PikDo = 200.0f;
  s.Nazwa = "skarpa lewa";
  s.TrybTabeli = true;
  s.IloscWierszy = 3;
  s.Tabela[0] = {10.0f, 5.0f, 2.0f};
  s.Tabela[2] = {200.0f, 6.0f, 3.0f};
  s.SkrocDolKon = true;
  SkarpyT = {s};
  TabPdk = {TParametryProjWiersz{}, TParametryProjWiersz{}};
  TabPdk[1].Pik = 300.0f;
  TabPdk[1].Vp = 70.0f;
  // Profile.
  WierszeNiwelety = {{"0.00", "100.00", "start", "0"},
                     {"250.00", "103.50", "załom; z opisem", "3000"},
                     {"600.00", "101.00", "", "0"}};
  wlNiw.Liczba = 3;
  WierszeTerenu = {{"0.00", "99.50"}, {"600.00", "100.20"}};
  wlTer.Liczba = 2;
  ListaZmiennyPP = {WpisZmiennyPP{0.0, 0.0f, 90.0f, 0.0f}};
  NiweletaXYRO n;
  n.Nazwa = "Wariant B";
  n.Liczba = 2;
  n.Wierzcholki[0] = {0.0, 100.0, 0.0, "a"};
  n.Wierzcholki[1] = {600.0, 102.0, 0.0, ""};
  n.PiszPik = false;
  NiweletyXYRO = {n};
  NiweletyXY[0].Liczba = 2;
  NiweletyXY[0].Punkty[0] = {0.0, 99.0};
  NiweletyXY[0].Punkty[1] = {600.0, 99.5};
  ObiektNiwelety o;
  o.Rodzaj = 'P';
  o.Pik = 120.0f;
  o.Rze = 98.0f;
  o.Opis = "przepust fi 100";
  o.Typ = 2;
  ObiektyN = {o};
  // Three sections with half templates.
  TabelaPP.assign(3, DanePrzekroju{});
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    auto& p = TabelaPP[i];
    p.Pikietaz = 100.0 * static_cast<double>(i + 1);
    p.Teren.Ilosc = 3;
    p.Teren.Pkt[1] = {-10.0f, 99.0f, {0.25f, 'H', -1}};
    p.Teren.Pkt[2] = {0.0f, 99.5f, {}};
    p.Teren.Pkt[3] = {10.0f, 99.25f, {}};
    p.NazwaPolowkiL = "jezdnia L";
    p.PolowkaL[0] = {"3.50", "-2", "0"};
    p.PolowkaL[1] = {"1.00", "-8", ""};
    p.NazwaPolowkiP = "jezdnia P";
    p.PolowkaP[0] = {"3.50", "-2", "0"};
    p.PktPowierzchniowe.Ilosc = 2;  // design points as entered
    p.PktPowierzchniowe.Pkt[1] = {-3.0f, 100.0f, {0.0f, 'N', -1}};
    p.PktPowierzchniowe.Pkt[2] = {3.0f, 100.0f, {}};
    p.NazwaNormalnaL = "normalna";
    p.NormalnaL[0] = {"2", "1", "0"};
  }
  IloscPP = 3;
  NrBiezacegoPP = 0;
  // Descriptions, lines, blocks.
  OpisyN = {OpisNiwelety{0.2f, 0.0f, 0.3f, 0.4f, 100.0, 101.0, plat::clRed, "  opis; z blankami"}};
  LinieN = {LiniaNiwelety{0.5f, 0.0, 100.0, 50.0, 101.0, plat::clBlue}};
  DefinicjeBlokowN = {"BLOK1", "", "koniec"};
  BlokN b;
  b.Nazwa = "BLOK1";
  b.Pik = 10.0;
  b.Rzedna = 100.0;
  BlokiN = {b};
  // Underlay.
  WarstwyPodkladu = {{"drogi", plat::clGreen, true}};
  LiniePodkladu = {{1.0, 2.0, 3.0, 4.5, 0}};
  LukiPodkladu = {{10.0, 20.0, 5.0, 0.5, 1.25, 0}};
  kTrasa.PlikPodkladu = "mapa.dxf";
  kTrasa.rPodklad = true;
  kTrasa.krokSiatka = 25.0f;
  // A pavement of three layers and one kerb.
  DaneNawierzchni n3;
  naw::WyczyscNawierzchnie(n3);
  n3.Opis = "Jezdnia KR3";
  n3.Typ = 'N';
  n3.Numer = 12;
  n3.IloscWarstw = 3;
  n3.Warstwy[0] = {4.0f, "SMA"};
  n3.Warstwy[1] = {8.0f, "AC16W"};
  n3.Warstwy[2] = {20.0f, "PODB"};
  n3.Skosy[2] = {1.5, 'S'};
  n3.Odsadzki[1] = 5.0f;
  n3.H = 32.0f;
  KatalogNawierzchni.push_back(n3);
  IloscNawierzchni = static_cast<int32_t>(KatalogNawierzchni.size());
  DaneKraweznika k;
  k.Opis = "Krawężnik 15x30";
  k.Typ = 'K';
  k.Numer = 5;
  k.ks1 = 15;
  k.kh1 = 30;
  KatalogKraweznikow.push_back(k);
  IloscKraweznikow = static_cast<int32_t>(KatalogKraweznikow.size());
}

class ProjektTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zapisane_ = Haki;
    // The file layer alone: recomputation is tested separately.
    Haki.PrzeliczNiwelety = nullptr;
    Haki.PrzeliczTrase = nullptr;
    Haki.PrzeliczPrzekroje = nullptr;
    txt::SetDecimalSeparator('.');
  }
  void TearDown() override {
    txt::SetDecimalSeparator(',');
    Haki = zapisane_;
    ZmienneProg.NowyProjekt();
    ResetujTabelkeArkusza();
  }
  HakiProjektu zapisane_;
};

TEST_F(ProjektTest, PustyProjektZapisOdczytZapisDajeTeSameBajty) {
  ZmienneProg.NowyProjekt();
  const std::string a = Bajty();
  const WynikOdczytu w = OdczytajProjektZTekstu(a, "pusty.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(Bajty(), a);
  // Edge cases of the layout: an empty project has no route and no sections, but the profile
  // sections with count 0.
  EXPECT_EQ(a.find("TRASA_2000"), std::string::npos);
  EXPECT_EQ(a.find("PPALL_2000"), std::string::npos);
  EXPECT_NE(a.find("______________________________GNiw_2000\r\n0\r\n"), std::string::npos);
  EXPECT_NE(a.find("______________________________DNiw_2000\r\n2\r\n"), std::string::npos);
}

TEST_F(ProjektTest, PustyProjektZgodnyZPlikiemWzorcowym) {
  txt::DecimalSeparatorGuard g(',');
  ZmienneProg.NowyProjekt();
  std::ifstream f(std::string(DROGI_FIXTURES) + "/project/pusty.tvr", std::ios::binary);
  ASSERT_TRUE(f);
  std::stringstream s;
  s << f.rdbuf();
  const std::string b = Bajty();
  EXPECT_EQ(b, s.str());
  if (b != s.str()) {  // the file written now, for a look beside the fixture
    std::ofstream(::testing::TempDir() + "pusty_teraz.tvr", std::ios::binary) << b;
  }
}

TEST_F(ProjektTest, PelnyProjektWracaBezZmian) {
  ZbudujPelnyProjekt();
  const std::string a = Bajty();
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjektZTekstu(a, "pelny.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(Bajty(), a);
  // The model compares equal where the file carries it.
  EXPECT_EQ(NazwaProjektu, "Obwodnica Łodzi");
  EXPECT_EQ(KomentarzProjektu.size(), 2u);
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_EQ(DaneUstawieniaTrasy.LiczbaZalomow, 3);
  EXPECT_DOUBLE_EQ(ZalomyDane[0].WspY, 5000.25);
  EXPECT_DOUBLE_EQ(ZalomyDane[0].WspX, 6000.5);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 120.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].Rampa1, 45.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].Rampa2, NieZadano);
  EXPECT_EQ(ZalomyDane[1].KopiujNajazd, 1);
  ASSERT_EQ(SpadT.size(), 1u);
  EXPECT_FLOAT_EQ(SpadT[0].LZadana, 35.0f);
  ASSERT_EQ(SkarpyT.size(), 1u);
  EXPECT_EQ(SkarpyT[0].Nazwa, "skarpa lewa");
  EXPECT_TRUE(SkarpyT[0].SkrocDolKon);
  EXPECT_FLOAT_EQ(SkarpyT[0].Tabela[2].Szer, 3.0f);
  ASSERT_EQ(TabPdk.size(), 2u);
  EXPECT_FLOAT_EQ(TabPdk[1].Vp, 70.0f);
  ASSERT_EQ(WierszeNiwelety.size(), 3u);
  EXPECT_EQ(WierszeNiwelety[1].Opis, "załom; z opisem");
  EXPECT_EQ(WierszeNiwelety[0].R, ".00");
  ASSERT_EQ(NiweletyXYRO.size(), 1u);
  EXPECT_FALSE(NiweletyXYRO[0].PiszPik);
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 2);
  ASSERT_EQ(ObiektyN.size(), 1u);
  EXPECT_EQ(ObiektyN[0].Rodzaj, 'P');
  ASSERT_EQ(TabelaPP.size(), 3u);
  EXPECT_EQ(NrBiezacegoPP, 0);
  EXPECT_EQ(TabelaPP[2].Teren.Ilosc, 3);
  EXPECT_FLOAT_EQ(TabelaPP[2].Teren.Pkt[1].Typ.Wartosc, 0.25f);
  EXPECT_EQ(TabelaPP[2].Teren.Pkt[1].Typ.Litera, 'H');
  EXPECT_EQ(TabelaPP[2].Teren.Pkt[1].Typ.Numer, -1);
  EXPECT_EQ(TabelaPP[1].PolowkaL[1].Spadek, "-8");
  EXPECT_EQ(TabelaPP[1].NormalnaL[0].Warstwa, "0");
  EXPECT_EQ(OpisyN.at(0).Tekst, "  opis; z blankami");
  EXPECT_EQ(DefinicjeBlokowN.size(), 3u);
  EXPECT_EQ(DefinicjeBlokowN[1], "");
  EXPECT_EQ(LukiPodkladu.at(0).KatKonca, 1.25);
  EXPECT_EQ(kTrasa.PlikPodkladu, "mapa.dxf");
  EXPECT_FLOAT_EQ(kTrasa.krokSiatka, 25.0f);
  const int32_t in = naw::ZnajdzNawierzchnie(12, 'N');
  ASSERT_GE(in, 0);
  const auto& n3 = KatalogNawierzchni[static_cast<size_t>(in)];
  EXPECT_EQ(n3.IloscWarstw, 3);
  EXPECT_EQ(n3.Warstwy[1].Material, "AC16W");
  EXPECT_EQ(n3.Skosy[2].Rodzaj, 'S');
  EXPECT_DOUBLE_EQ(n3.Skosy[2].Wartosc, 1.5);
  EXPECT_EQ(n3.Warstwy[3].Material, "xxx");  // layers after those read
  EXPECT_FLOAT_EQ(n3.Warstwy[3].Grubosc, 0.0f);
  ASSERT_EQ(KatalogKraweznikow.size(), 1u);
  EXPECT_EQ(KatalogKraweznikow[0].Opis, "Krawężnik 15x30");
  EXPECT_EQ(ProjektZmieniony, 0);
}

TEST_F(ProjektTest, TabelkaArkuszaZapisanaGdyWstawiona) {
  ZbudujPelnyProjekt();
  ResetujTabelkeArkusza();
  EXPECT_EQ(TekstProjektu().find("TabelkaArkuszPP_2000"), std::string::npos);
  TabelkaArkusz.Wstawiona = true;
  WidokPP.RysujTab = 1;
  WidokPP.NazwaTab = "Tabelka GDDKiA";
  TabelkaArkusz.KotwicaPion = 'G';
  TabelkaArkusz.KotwicaPoziom = 'P';
  TabelkaArkusz.SkalaX = 0.125f;
  TabelkaArkusz.ZasiegG = 4.5;
  const std::string t = TekstProjektu();
  EXPECT_NE(t.find("TabelkaArkuszPP_2000\r\nT\r\nTabelka GDDKiA\r\nT\r\n0.00\r\n0.00\r\n0.13\r\n"
                   "1.00\r\nP\r\nG\r\n"),
            std::string::npos);
  ResetujTabelkeArkusza();
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "p.tvr").Ok);
  EXPECT_TRUE(TabelkaArkusz.Wstawiona);
  EXPECT_EQ(WidokPP.NazwaTab, "Tabelka GDDKiA");
  EXPECT_EQ(TabelkaArkusz.KotwicaPion, 'G');
  EXPECT_FLOAT_EQ(TabelkaArkusz.SkalaX, 0.13f);  // two decimals in the file
  EXPECT_DOUBLE_EQ(TabelkaArkusz.ZasiegG, 4.5);
  EXPECT_EQ(TekstProjektu(), t);
}

// A project written by the terrain editor's export: its own header, numbers with three decimals,
// sections without NORMALNA and its own plan section, which is skipped.
TEST_F(ProjektTest, EksportEdytoraTerenuOtwieraSie) {
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w =
      OdczytajProjekt(std::string(DROGI_FIXTURES) + "/project/eksport_pelago.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(NazwaProjektu, "Eksport NMT 2.0.0");
  ASSERT_EQ(WierszeNiwelety.size(), 3u);
  EXPECT_EQ(WierszeNiwelety[1].Opis, "W1");
  EXPECT_DOUBLE_EQ(txt::StrToFloatDef(WierszeNiwelety[1].R, 0), 2500.0);
  EXPECT_EQ(WierszeTerenu.size(), 2u);
  ASSERT_EQ(TabelaPP.size(), 2u);
  EXPECT_DOUBLE_EQ(TabelaPP[1].Pikietaz, 40.0);
  EXPECT_EQ(TabelaPP[0].Teren.Ilosc, 3);
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[2].Typ.Wartosc, 0.25f);
  EXPECT_EQ(TabelaPP[0].Teren.Pkt[2].Typ.Litera, 'N');
  EXPECT_EQ(TabelaPP[0].PktPowierzchniowe.Ilosc, 2);
  EXPECT_EQ(TabelaPP[0].NazwaPolowkiL, "jezdnia 3.5");
  EXPECT_EQ(TabelaPP[0].PolowkaL[1].Spadek, "-0,08");
  EXPECT_EQ(TabelaPP[1].PolowkaL[0].Dlugosc, "3,50");  // the half assigned from the route's start
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 5300.0);
  EXPECT_DOUBLE_EQ(ZalomyDane[1].WspX, 6400.0);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 80.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 250.0f);
  EXPECT_EQ(KrawLT.size(), 1u);
  ASSERT_EQ(TabPdk.size(), 1u);
  EXPECT_FLOAT_EQ(TabPdk[0].Vp, 60.0f);
}

TEST_F(ProjektTest, ProjektIstniejacyZLiniiProjektowej) {
  ZbudujPelnyProjekt();
  // Section 1: terrain -10..10, computed design line -4..4 with designed surfaces.
  auto& p = TabelaPP[0];
  p.Teren.Pkt[1].Typ = {0.0f, 'H', -1};
  p.Teren.Pkt[2].Typ = {0.0f, 'G', -1};
  p.Proj.Ilosc = 3;
  p.Proj.Pkt[1] = {-4.0f, 100.0f, {0.0f, 'D', -1}};
  p.Proj.Pkt[2] = {0.0f, 100.1f, {0.0f, 'S', -1}};
  p.Proj.Pkt[3] = {4.0f, 100.0f, {0.0f, 'D', -1}};
  p.Proj.MinOdc = -4.0;
  p.Proj.MaxOdc = 4.0;
  const std::string t = ZbudujProjektIstn().Tekst();
  const std::string oczekiwany =
      "__________PP1\r\n100.00\r\n0.00\r\n5\r\n-10.00;99.00\r\n0.00H\r\n-4.00;100.00\r\n0.00N\r\n"
      "0.00;100.10\r\n0.00B\r\n4.00;100.00\r\n0.00G\r\n10.00;99.25\r\n0.00 \r\n0\r\n\r\n0\r\n\r\n0\r\n";
  EXPECT_NE(t.find(oczekiwany), std::string::npos);
  EXPECT_EQ(t.find("PPALL_2200_NORMALNA"), std::string::npos);
  EXPECT_EQ(t.find("TRASA_2000\r\n"), std::string::npos);
  EXPECT_NE(t.find("TRASA_2020"), std::string::npos);
  EXPECT_EQ(t.find("###___Kra_v1"), std::string::npos);
  EXPECT_NE(t.find("__________wlPP.rBloki\r\nT\r\n__________wlPP.RoznicaWykNas\r\nN\r\n"),
            std::string::npos);
  // It reads back as a project.
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "istn.tvr").Ok);
  EXPECT_EQ(TabelaPP.at(0).Teren.Ilosc, 5);
  EXPECT_EQ(TabelaPP.at(0).PktPowierzchniowe.Ilosc, 0);
}

TEST_F(ProjektTest, UstawieniaNiweletyIFormatLiczb) {
  ZbudujPelnyProjekt();
  FormatRzednych = "#############0.000";
  ZapisDrogowyN = false;
  ZapisDrogowyUklad = 3;
  WidokN.SkalaWidokuN = 35.5;
  WidokN.SrodekWidokuXN = 120.25;
  kGNiw.kGNiw_xo = 7.0f;
  UstawPas(pLukiKoleczka, false);
  UstawPas(pRzednePP, true);
  kZja() = plat::clFuchsia;
  wlOpisyTab.hz = 0.6f;
  wlMas.rMas = 1;
  kTrasa.kKlotki = plat::clLime;
  kTrasa.rSkarpy = true;
  kTrasa.koncOpraTEXT = "KONIEC ODCINKA";
  kTrasa.wspOznUSER = "Z";
  DaneUstawieniaTrasy.SpDomysl = 6.0f;
  DaneUstawieniaTrasy.W5 = 1;
  WlasnosciNMT.PlikNMT = "teren.nmt";
  sxyObiektN = {0.5f, 2.0f, 1.25f, 3.0f, 0.1f, 5.0f};
  std::array<double, 3> widokPlanu{250.0, 5100.5, 6100.25};
  Haki.PobierzWidokPlanu = [&] { return widokPlanu; };
  Haki.UstawWidokPlanu = [&](const std::array<double, 3>& w) { widokPlanu = w; };
  const std::string a = Bajty();
  widokPlanu = {};
  EXPECT_NE(a.find("5000.250;6000.500"), std::string::npos);  // three decimals
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(OdczytajProjektZTekstu(a, "p.tvr").Ok);
  EXPECT_EQ(FormatRzednych, "#############0.000");
  EXPECT_FALSE(ZapisDrogowyN);
  EXPECT_EQ(ZapisDrogowyUklad, 3);
  EXPECT_DOUBLE_EQ(WidokN.SkalaWidokuN, 35.5);
  EXPECT_DOUBLE_EQ(WidokN.SrodekWidokuXN, 120.25);
  EXPECT_DOUBLE_EQ(WidokN.PoczatekRysunkuX, 7.0);
  EXPECT_FALSE(Pas(pLukiKoleczka));
  EXPECT_TRUE(Pas(pRzednePP));
  EXPECT_EQ(kZja(), plat::clFuchsia);
  EXPECT_FLOAT_EQ(wlOpisyTab.hz, 0.6f);
  EXPECT_EQ(wlMas.rMas, 1);
  EXPECT_EQ(kTrasa.kKlotki, plat::clLime);
  EXPECT_TRUE(kTrasa.rSkarpy);
  EXPECT_EQ(kTrasa.koncOpraTEXT, "KONIEC ODCINKA");
  EXPECT_EQ(kTrasa.wspOznUSER, "Z");
  EXPECT_FLOAT_EQ(DaneUstawieniaTrasy.SpDomysl, 6.0f);
  EXPECT_EQ(DaneUstawieniaTrasy.W5, 1);
  EXPECT_EQ(WlasnosciNMT.PlikNMT, "teren.nmt");
  EXPECT_DOUBLE_EQ(widokPlanu[1], 5100.5);
  EXPECT_EQ(sxyObiektN, (std::array<float, 6>{0.5f, 2.0f, 1.25f, 3.0f, 0.1f, 5.0f}));
  EXPECT_EQ(Bajty(), a);
  // the symbol sizes as written, and a factor outside 0.1 .. 5 read as 1
  const std::string klucz = "__________sxyObiektN\r\n";
  const size_t k = a.find(klucz);
  ASSERT_NE(k, std::string::npos);
  EXPECT_EQ(a.substr(k + klucz.size(), 36), "0.50\r\n2.00\r\n1.25\r\n3.00\r\n0.10\r\n5.00\r\n");
  std::string b = a;
  b.replace(k + klucz.size(), 6, "0.00\r\n");
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(OdczytajProjektZTekstu(b, "p.tvr").Ok);
  EXPECT_EQ(sxyObiektN, (std::array<float, 6>{1.0f, 2.0f, 1.25f, 3.0f, 0.1f, 5.0f}));
}

TEST_F(ProjektTest, UstawieniaPrzekrojowIRemonty) {
  ZbudujPelnyProjekt();
  WidokPP.SkalaPP = 42.5;
  WidokPP.SkalaPion = 2.0f;
  WidokPP.Nagl[1] = "Droga powiatowa";
  WidokPP.HFontStop = -12;
  WidokPP.LegendaArk = 0;
  WidokPP.rArkusz = 1;
  WidokPP.rPoziomyDN_Lewa = 1;  // both off their new-project values
  WidokPP.rSpodNawProj = 0;
  wlPP.rTabWiersze[3] = 0;
  kPP.kTer = plat::clOlive;
  kPP.gPSek = 0.35f;
  wlPPWidok.minLSp = 2.5f;
  tRemPP.push_back({150.0f, 0.03f, 0.05f, 0.06f});
  IloscRemPP = 2;
  const std::string a = Bajty();
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(OdczytajProjektZTekstu(a, "p.tvr").Ok);
  EXPECT_DOUBLE_EQ(WidokPP.SkalaPP, 42.5);
  EXPECT_FLOAT_EQ(WidokPP.SkalaPion, 2.0f);
  EXPECT_EQ(WidokPP.Nagl[1], "Droga powiatowa");
  EXPECT_EQ(WidokPP.HFontStop, -12);
  EXPECT_EQ(WidokPP.LegendaArk, 0);
  EXPECT_EQ(WidokPP.rArkusz, 1);
  EXPECT_EQ(WidokPP.rPoziomyDN_Lewa, 1);
  EXPECT_EQ(WidokPP.rSpodNawProj, 0);
  EXPECT_EQ(wlPP.rTabWiersze[3], 0);
  EXPECT_EQ(kPP.kTer, plat::clOlive);
  EXPECT_FLOAT_EQ(kPP.gPSek, 0.35f);
  EXPECT_FLOAT_EQ(wlPPWidok.minLSp, 2.5f);
  ASSERT_EQ(tRemPP.size(), 2u);
  EXPECT_EQ(IloscRemPP, 2);
  EXPECT_FLOAT_EQ(tRemPP[1].Pikietaz, 150.0f);
  EXPECT_FLOAT_EQ(tRemPP[1].GrWiazaca, 0.06f);
  EXPECT_EQ(Bajty(), a);
}

// The value lines of one section, starting after its section line.
std::vector<std::string> LinieBloku(const std::string& t, const std::string& sekcja, size_t n) {
  std::vector<std::string> w;
  size_t p = t.find(std::string(30, '_') + sekcja + "\r\n");
  if (p == std::string::npos) return w;
  p = t.find('\n', p) + 1;
  while (w.size() < n && p < t.size()) {
    const size_t k = t.find("\r\n", p);
    w.push_back(t.substr(p, k - p));
    p = k + 2;
  }
  return w;
}

// Every value line of the section gets a value of its own and off the new-project one: switches
// flipped, numbers 1.01, 1.02, ... by line, colours $00123401, ... by line, texts "tekst" and the
// line; empty and key lines stay.
std::string ZmienKazdaWartosc(const std::string& t, const std::string& sekcja, size_t n) {
  const std::string naglowek = std::string(30, '_') + sekcja + "\r\n";
  size_t p = t.find(naglowek);
  if (p == std::string::npos) return t;
  p += naglowek.size();
  std::string w = t.substr(0, p);
  for (size_t i = 1; i <= n; ++i) {
    const size_t k = t.find("\r\n", p);
    const std::string l = t.substr(p, k - p);
    std::string nowa = l;
    const bool liczba = !l.empty() && l.find_first_not_of("-0123456789.") == std::string::npos &&
                        l.find('.') != std::string::npos;
    char buf[32];
    if (l.empty() || l.rfind("__", 0) == 0) {
    } else if (l == "T" || l == "N") {
      nowa = l == "T" ? "N" : "T";
    } else if (l.rfind("cl", 0) == 0 || l[0] == '$') {
      std::snprintf(buf, sizeof buf, "$%08X", 0x123400u + static_cast<unsigned>(i));
      nowa = buf;
    } else if (liczba) {
      std::snprintf(buf, sizeof buf, "%zu.%02zu", 1 + i / 100, i % 100);
      nowa = buf;
    } else {
      nowa = "tekst" + std::to_string(i);
    }
    w += nowa + "\r\n";
    p = k + 2;
  }
  return w + t.substr(p);
}

// What the designer sets in the cross-section view's settings comes back after save and reopen,
// every value line of the block, the spare ones included: the project file and the settings file.
TEST_F(ProjektTest, KazdaWartoscUstawienPrzekrojowWraca) {
  struct Przypadek {
    const char* sekcja;
    size_t linie;
    bool projekt;
  };
  for (const Przypadek& c : {Przypadek{"UstawPP_2000", 132, true},
                             Przypadek{"UstawPP_2000_2014_12", 147, false}}) {
    SCOPED_TRACE(c.sekcja);
    ZmienneProg.NowyProjekt();
    const std::string t = c.projekt ? TekstProjektu() : ZbudujUstawienia().Tekst();
    const std::string zmieniony = ZmienKazdaWartosc(t, c.sekcja, c.linie);
    const auto oczekiwane = LinieBloku(zmieniony, c.sekcja, c.linie);
    ASSERT_EQ(oczekiwane.size(), c.linie);
    const auto przed = LinieBloku(t, c.sekcja, c.linie);
    for (size_t i = 0; i < c.linie; ++i) {  // each value line really changed
      if (!przed[i].empty() && przed[i].rfind("__", 0) != 0) {
        EXPECT_NE(przed[i], oczekiwane[i]) << i + 1;
      }
    }
    ZmienneProg.NowyProjekt();
    if (c.projekt) {
      const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(zmieniony), "p.tvr");
      ASSERT_TRUE(w.Ok) << w.Blad;
    } else {
      const WynikUstawien w =
          OdczytajUstawieniaZTekstu(txt::Utf8ToCp1250(zmieniony), "u.ust", false, true, false);
      ASSERT_TRUE(w.Ok) << w.Blad;
    }
    // In memory: the records as read survive a save and a reopen.
    const TKoloryPrzekrojow k = kPP;
    const TWidokPrzekrojow v = WidokPP;
    const TUstawieniaWidokuPP u = wlPPWidok;
    const std::string ponownie = c.projekt ? TekstProjektu() : ZbudujUstawienia().Tekst();
    const auto zapisane = LinieBloku(ponownie, c.sekcja, c.linie);
    ASSERT_EQ(zapisane.size(), c.linie);
    for (size_t i = 0; i < c.linie; ++i) EXPECT_EQ(zapisane[i], oczekiwane[i]) << "linia " << i + 1;
    ZmienneProg.NowyProjekt();
    if (c.projekt) {
      ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(ponownie), "p.tvr").Ok);
    } else {
      ASSERT_TRUE(
          OdczytajUstawieniaZTekstu(txt::Utf8ToCp1250(ponownie), "u.ust", false, true, false).Ok);
    }
    EXPECT_TRUE(kPP == k);
    EXPECT_TRUE(WidokPP == v);
    EXPECT_TRUE(wlPPWidok == u);
  }
  // The values the dialog edits, named: the designed footway colour and the four widths.
  ZmienneProg.NowyProjekt();
  WidokPP.kPCho = plat::RGB(11, 22, 33);
  kPP.gPNaw = 0.55f, kPP.gPKrw = 0.65f, kPP.gIBet = 0.75f, kPP.gIObz = 0.85f;
  const std::string plik = Bajty(), ust = txt::Utf8ToCp1250(ZbudujUstawienia().Tekst());
  for (int i = 0; i < 2; ++i) {
    ZmienneProg.NowyProjekt();
    if (i == 0) {
      ASSERT_TRUE(OdczytajProjektZTekstu(plik, "p.tvr").Ok);
    } else {
      ASSERT_TRUE(OdczytajUstawieniaZTekstu(ust, "u.ust", false, true, false).Ok);
    }
    EXPECT_EQ(WidokPP.kPCho, plat::RGB(11, 22, 33));
    EXPECT_FLOAT_EQ(kPP.gPNaw, 0.55f);
    EXPECT_FLOAT_EQ(kPP.gPKrw, 0.65f);
    EXPECT_FLOAT_EQ(kPP.gIBet, 0.75f);
    EXPECT_FLOAT_EQ(kPP.gIObz, 0.85f);
  }
}

// Sections added at the route's main points, whose chainages are not round, hold the chainage
// the file holds: the earthworks between them come out the same after a save and a reopen.
TEST_F(ProjektTest, PrzekrojeWPunktachGlownychDajaTeSameIlosciPoOtwarciu) {
  Haki = zapisane_;  // the reopening recomputes route, profile and sections
  ZbudujPelnyProjekt();
  const DanePrzekroju wzor = TabelaPP[0];
  TabelaPP.clear();
  IloscPP = 0;
  OblTrasa.ObliczTrase();
  ASSERT_TRUE(DaneUstawieniaTrasy.TrasaPoprawna);
  listapp::PunktyTrasy p;
  p.Koniec = false;  // the profile ends at 600
  const std::vector<double> glowne = listapp::PikietazePunktowTrasy(p);
  ASSERT_GE(glowne.size(), 5u);
  bool nieokragle = false;
  for (double g : glowne) nieokragle |= std::fabs(g * 100.0 - std::round(g * 100.0)) > 1e-3;
  ASSERT_TRUE(nieokragle);
  int32_t dodane = 0;
  ASSERT_TRUE(listapp::DodajPrzekrojeTrasa(p, false, &dodane).Ok);
  ASSERT_EQ(static_cast<size_t>(dodane), glowne.size());
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    // the chainage as two decimals, independently of the program's formatter
    EXPECT_NEAR(TabelaPP[i].Pikietaz, std::round(glowne[i] * 100.0) / 100.0, 1e-9);
    const double pik = TabelaPP[i].Pikietaz;
    TabelaPP[i] = wzor;
    TabelaPP[i].Pikietaz = pik;
  }
  // Earthwork volumes by average end areas, from the computed areas and the chainages.
  struct Ilosci {
    std::vector<double> pik, nasyp, wykop;
    double objNasyp = 0.0, objWykop = 0.0;
  };
  auto policz = [] {
    WynikObliczenPP wynik;
    OblPP.ObliczPrzekroje(0, wynik);
    Ilosci w;
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      w.pik.push_back(TabelaPP[i].Pikietaz);
      w.nasyp.push_back(TabelaPP[i].PowNasyp);
      w.wykop.push_back(TabelaPP[i].PowWykop);
      if (i == 0) continue;
      const double d = w.pik[i] - w.pik[i - 1];
      w.objNasyp += (w.nasyp[i] + w.nasyp[i - 1]) / 2.0 * d;
      w.objWykop += (w.wykop[i] + w.wykop[i - 1]) / 2.0 * d;
    }
    return w;
  };
  PrzeliczNiwelety();
  const Ilosci przed = policz();
  EXPECT_GT(przed.objNasyp + przed.objWykop, 1.0);
  const std::string plik = Bajty();
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjektZTekstu(plik, "p.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  const Ilosci po = policz();
  EXPECT_EQ(po.pik, przed.pik);
  EXPECT_EQ(po.nasyp, przed.nasyp);
  EXPECT_EQ(po.wykop, przed.wykop);
  EXPECT_EQ(po.objNasyp, przed.objNasyp);
  EXPECT_EQ(po.objWykop, przed.objWykop);
}

// Each count that the project reader limits, paired with the entry that fills it: filled to the
// limit, the project saves and opens again; one more is refused by the entry with its message.
// (Half-section rows and slope-table rows live in fixed tables that hold no more than the reader
// takes.)
TEST_F(ProjektTest, LimityOdczytuPilnowanePrzyWpisie) {
  std::string kom;
  Porty().Komunikat = [&](const std::string& t) { kom = t; };
  struct Limit {
    const char* czego;  // the count as the reader names it
    int32_t max;
    std::function<bool(int32_t k)> dodaj;  // the k-th point through the entry
    std::function<int32_t()> ile;
    std::string odmowa;
  };
  const std::vector<Limit> limity = {
      {"wierzchołków niwelety", 300,
       [](int32_t k) { return DodajPunktGNiw("", 10.0 * k, 100.0, 0.0); },
       [] { return static_cast<int32_t>(WierszeNiwelety.size()); },
       "Maksymalna ilość punktów niwelety wynosi 300!"},
      {"punktów terenu", 300, [](int32_t k) { return DodajPunktGTer(10.0 * k, 99.0); },
       [] { return static_cast<int32_t>(WierszeTerenu.size()); },
       "Maksymalna ilość punktów terenu wynosi 300!"},
      {"wierzchołków niwelety dodatkowej", 300,
       [&](int32_t k) {
         TWynikWpisu w;
         const bool ok = DodajPunktNiwXYRO(0, "", w, 10.0 * k, 100.0, 0.0);
         if (!ok) kom = w.Komunikat;
         return ok;
       },
       [] { return NiweletyXYRO.empty() ? 0 : NiweletyXYRO[0].Liczba; },
       "Maksymalna ilość punktów dla niwelet dodatkowych wynosi 300!"},
      {"punktów niwelety XY", 300,
       [&](int32_t k) {
         TWynikWpisu w;
         const bool ok = DodajPunktNiwXY(0, w, 10.0 * k, 100.0);
         if (!ok) kom = w.Komunikat;
         return ok;
       },
       [] { return NiweletyXY.empty() ? 0 : NiweletyXY[0].Liczba; },
       "Maksymalna ilość punktów dla niwelet dodatkowych wynosi 300!"},
      {"punktów przekroju", 100,
       [&](int32_t k) {
         terenpp::TWynikTerenu w;
         terenpp::WstawPunktListy(TabelaPP[0].Teren, "", false, w, 99.0f,
                                  static_cast<float>(k) - 50.0f,
                                  [](std::string_view, TTypNawierzchni&) { return true; });
         if (!w.Ok) kom = w.Komunikat;
         return w.Ok;
       },
       [] { return TabelaPP.empty() ? 0 : TabelaPP[0].Teren.Ilosc; },
       "Maksymalna ilość punktów w przekroju!"},
  };
  for (const Limit& l : limity) {
    SCOPED_TRACE(l.czego);
    ZmienneProg.NowyProjekt();
    NiweletyXYRO.assign(1, NiweletaXYRO{});
    TabelaPP.assign(1, DanePrzekroju{});
    IloscPP = 1;
    for (int32_t k = 0; k < l.max; ++k) ASSERT_TRUE(l.dodaj(k)) << k;
    ASSERT_EQ(l.ile(), l.max);
    kom.clear();
    EXPECT_FALSE(l.dodaj(l.max));
    EXPECT_EQ(kom, l.odmowa);
    EXPECT_EQ(l.ile(), l.max);
    // what the entries let in, the file holds and gives back
    const std::string plik = Bajty();
    ZmienneProg.NowyProjekt();
    const WynikOdczytu w = OdczytajProjektZTekstu(plik, "p.tvr");
    ASSERT_TRUE(w.Ok) << w.Blad;
    EXPECT_EQ(l.ile(), l.max);
  }
  PrzywrocDomyslnePorty();
}

// A terrain line past the reader's limit (put in past every entry) is not saved: the save says
// why, and the file on disk stays as it was.
TEST_F(ProjektTest, ZapisOdmawiaLiczbyPozaZakresemOdczytu) {
  const std::string sciezka = ::testing::TempDir() + "limit_terenu.tvr";
  ZmienneProg.NowyProjekt();
  WierszeTerenu = {{"0.00", "99.00"}, {"100.00", "99.50"}};
  ASSERT_TRUE(ZapiszProjekt(sciezka, false).Ok);
  std::ifstream f0(sciezka, std::ios::binary);
  const std::string dobry((std::istreambuf_iterator<char>(f0)), std::istreambuf_iterator<char>());
  f0.close();
  for (const bool teren : {true, false}) {
    auto& l = WierszeTerenu;
    WierszeTerenu.clear();
    WierszeNiwelety.clear();
    for (int32_t k = 0; k < 1064; ++k) {
      if (teren) l.push_back({std::to_string(k) + ".00", "99.00"});
      else WierszeNiwelety.push_back({std::to_string(k) + ".00", "99.00", "", "0"});
    }
    const WynikZapisu w = ZapiszProjekt(sciezka, false);
    EXPECT_FALSE(w.Ok);
    ASSERT_EQ(w.Komunikaty.size(), 1u);
    EXPECT_EQ(w.Komunikaty[0], "Nie zapisano pliku " + sciezka + ": liczba " +
                                   (teren ? "punktów terenu" : "wierzchołków niwelety") +
                                   " 1064 przekracza 300, których nie da się potem odczytać. "
                                   "Usuń nadmiarowe punkty i zapisz ponownie.");
    EXPECT_FALSE(ZapiszProjektIstn(sciezka).Ok);
    std::ifstream f(sciezka, std::ios::binary);
    const std::string teraz((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(teraz, dobry);
  }
  std::filesystem::remove(sciezka);
}

// A section point 1e7 m from the axis is a damaged file: refused with its line, the open project
// stays; the widest offset a section may have reads back.
TEST_F(ProjektTest, OdcietaPrzekrojuPozaZakresemOdrzucona) {
  ZbudujPelnyProjekt();
  TabelaPP[0].Teren.Pkt[1].Odc = -10000.0f;
  const std::string pelny = TekstProjektu();
  const std::string szukaj = "\r\n-10000.00;99.00\r\n";
  const size_t k = pelny.find(szukaj);
  ASSERT_NE(k, std::string::npos);
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(pelny), "p.tvr").Ok);
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Odc, -10000.0f);
  std::string zly = pelny;
  zly.replace(k, szukaj.size(), "\r\n-10000000.00;99.00\r\n");
  const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(zly), "z.tvr");
  EXPECT_FALSE(w.Ok);
  EXPECT_NE(w.Blad.find("odcięta punktu przekroju -10000000.00 poza zakresem -10000..10000 m"),
            std::string::npos)
      << w.Blad;
  EXPECT_NE(w.Blad.find("z.tvr"), std::string::npos) << w.Blad;
  EXPECT_FLOAT_EQ(TabelaPP[0].Teren.Pkt[1].Odc, -10000.0f);
}

TEST_F(ProjektTest, PowtorzonyKraweznikDostajeNumer100) {
  ZbudujPelnyProjekt();
  KatalogKraweznikow.push_back(KatalogKraweznikow[0]);
  const std::string a = Bajty();
  ASSERT_TRUE(OdczytajProjektZTekstu(a, "p.tvr").Ok);
  ASSERT_EQ(KatalogKraweznikow.size(), 2u);
  EXPECT_EQ(KatalogKraweznikow[0].Numer, 5);
  EXPECT_EQ(KatalogKraweznikow[1].Numer, 100);
}

TEST_F(ProjektTest, PlikiBibliotek) {
  namespace fs = std::filesystem;
  const fs::path kat = fs::temp_directory_path() / "tarvo2_biblioteki_test";
  fs::create_directories(kat);
  ZbudujPelnyProjekt();
  std::string kom;
  ASSERT_TRUE(ZapiszBibliotekeNaw((kat / "b.naw").string(), kom)) << kom;
  ASSERT_TRUE(ZapiszBibliotekeKraw((kat / "b.kra").string(), kom)) << kom;
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(WczytajBibliotekeNaw((kat / "b.naw").string(), false, kom)) << kom;
  ASSERT_TRUE(WczytajBibliotekeKraw((kat / "b.kra").string(), kom)) << kom;
  EXPECT_GE(naw::ZnajdzNawierzchnie(12, 'N'), 0);
  EXPECT_EQ(KatalogKraweznikow.size(), 1u);
  // Reading the same library again replaces by type and number: nothing doubles.
  ASSERT_TRUE(WczytajBibliotekeNaw((kat / "b.naw").string(), false, kom));
  EXPECT_EQ(std::count_if(KatalogNawierzchni.begin(), KatalogNawierzchni.end(),
                          [](const DaneNawierzchni& n) { return n.Typ == 'N' && n.Numer == 12; }),
            1);
  EXPECT_FALSE(WczytajBibliotekeNaw((kat / "brak.naw").string(), false, kom));
  // A folder is never read as a library or a project.
  fs::create_directories(kat / "folder.naw");
  fs::create_directories(kat / "folder.tvr");
  EXPECT_FALSE(WczytajBibliotekeNaw((kat / "folder.naw").string(), false, kom));
  EXPECT_FALSE(WczytajBibliotekeKraw((kat / "folder.naw").string(), kom));
  EXPECT_FALSE(OdczytajProjekt((kat / "folder.tvr").string()).Ok);
  fs::remove_all(kat);
}

TEST_F(ProjektTest, OdczytDwaRazyDajeTenSamProjekt) {
  ZbudujPelnyProjekt();
  const std::string a = Bajty();
  ASSERT_TRUE(OdczytajProjektZTekstu(a, "p.tvr").Ok);
  ASSERT_TRUE(OdczytajProjektZTekstu(a, "p.tvr").Ok);
  EXPECT_EQ(Bajty(), a);
}

TEST_F(ProjektTest, OdczytPrzeliczaKreskiSkarpPoPrzekrojach) {
  ZmienneProg.NowyProjekt();
  const std::string a = Bajty();
  std::vector<std::string> kolejnosc;
  Haki.PrzeliczPrzekroje = [&] { kolejnosc.push_back("przekroje"); };
  PolaczeniaTrasy.PrzeliczKreskiSkarp = [&] { kolejnosc.push_back("skarpy"); };
  const bool ok = OdczytajProjektZTekstu(a, "p.tvr").Ok;
  PolaczeniaTrasy.PrzeliczKreskiSkarp = nullptr;
  ASSERT_TRUE(ok);
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"przekroje", "skarpy"}));
}

TEST_F(ProjektTest, SeparatorPrzecinkaCzytanyPrzySeparatorzeKropki) {
  ZbudujPelnyProjekt();
  std::string a;
  {
    txt::DecimalSeparatorGuard g(',');
    a = Bajty();
  }
  std::string b;
  {
    txt::DecimalSeparatorGuard g('.');
    b = Bajty();
    ASSERT_TRUE(OdczytajProjektZTekstu(a, "p.tvr").Ok);
    EXPECT_EQ(Bajty(), b);
  }
  EXPECT_NE(a, b);
}

// Every truncation of a project file at a line boundary either is refused with the file's name
// and a line number, leaving the open project as it was, or reads as the whole file does (the cut
// took only what follows the last section); a file cut before its first section is the header
// alone and reads as a new project. Nothing in between opens as a partial project.
void SprawdzObciecia(const std::string& pelny, size_t minOdrzuconych) {
  ASSERT_TRUE(OdczytajProjektZTekstu(pelny, "pelny.tvr").Ok);
  const std::string caly = Bajty();
  size_t pierwszaSekcja = 0;  // the end of the header: the first section line
  for (size_t k = pelny.find("\n" + std::string(30, '_')); k != std::string::npos;
       k = pelny.find("\n" + std::string(30, '_'), k + 1))
    if (k + 31 < pelny.size() && pelny[k + 31] != '_') {
      pierwszaSekcja = k;
      break;
    }
  auto otworz = [] {
    ZmienneProg.NowyProjekt();
    ResetujTabelkeArkusza();
    KomentarzProjektu.clear();
    NazwaProjektu = "otwarty";
    ZalomyDane.resize(1);
    DaneUstawieniaTrasy.LiczbaZalomow = 1;
  };
  otworz();
  const std::string otwarty = Bajty();
  size_t odrzucone = 0;
  for (size_t k = pelny.find('\n'); k != std::string::npos; k = pelny.find('\n', k + 1)) {
    const std::string obciety = pelny.substr(0, k + 1);
    const WynikOdczytu w = OdczytajProjektZTekstu(obciety, "obciety.tvr");
    if (w.Ok) {
      if (k > pierwszaSekcja) { EXPECT_TRUE(Bajty() == caly) << "cut after byte " << k << " opened partly"; }
      otworz();  // put the open project back for the next cut
      continue;
    }
    ++odrzucone;
    EXPECT_NE(w.Blad.find("obciety.tvr, linia "), std::string::npos) << w.Blad;
    ASSERT_EQ(Bajty(), otwarty) << "cut after byte " << k;
  }
  EXPECT_GT(odrzucone, minOdrzuconych);
}

TEST_F(ProjektTest, ObcietyPlikNieRuszaOtwartegoProjektu) {
  ZbudujPelnyProjekt();
  SprawdzObciecia(Bajty(), 100u);
}

// The shipped example project, and the same project written as the next design stage.
TEST_F(ProjektTest, ObcietyPrzykladJestOdrzucanyZLinia) {
  std::string bajty;
  ASSERT_TRUE(CzytajBajtyPliku(std::string(DROGI_FIXTURES) + "/../../data/Przyklady/Droga_gminna.tvr", bajty));
  SprawdzObciecia(bajty, 1000u);
  ASSERT_TRUE(OdczytajProjektZTekstu(bajty, "Droga_gminna.tvr").Ok);
  SprawdzObciecia(txt::Utf8ToCp1250(ZbudujProjektIstn().Tekst()), 500u);
}

// A file cut just before its route section: refused with the file and the line after which the
// sections the file's writer always writes are missing.
TEST_F(ProjektTest, PlikUrwanyPrzedTrasaJestOdrzucany) {
  ZbudujPelnyProjekt();
  const std::string pelny = Bajty();
  const size_t k = pelny.find(std::string(30, '_') + "TRASA_2000");
  ASSERT_NE(k, std::string::npos);
  const std::string obciety = pelny.substr(0, k);
  const auto linie = std::count(obciety.begin(), obciety.end(), '\n');
  NazwaProjektu = "otwarty";
  const std::string otwarty = Bajty();
  const WynikOdczytu w = OdczytajProjektZTekstu(obciety, "droga.tvr");
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Blad, "Plik droga.tvr, linia " + std::to_string(linie) +
                        ": plik kończy się przed sekcją \"UstawNPPDokl\" (plik niekompletny, ucięty).");
  EXPECT_EQ(Bajty(), otwarty);
}

struct Uszkodzenie {
  const char* szukaj;
  const char* zamien;
  const char* oczekiwane;
};

TEST_F(ProjektTest, UszkodzonyPlikDajeKomunikatZLiniaIZostawiaProjekt) {
  ZbudujPelnyProjekt();
  const std::string pelny = TekstProjektu();
  const Uszkodzenie przypadki[] = {
      {"PPALL_2000\r\n3\r\n__________PP1\r\n100.00", "PPALL_2000\r\n3\r\n__________PP1\r\n1x0.00",
       "nie jest prawidłową liczbą"},
      {"__________PP1\r\n100.00\r\n0.00\r\n3\r\n", "__________PP1\r\n100.00\r\n0.00\r\n101\r\n",
       "poza zakresem 0..100"},
      {"__________D1\r\nLewy rów\r\nclGreen\r\nT\r\nT\r\nT\r\nT\r\n0.20\r\n2\r\n",
       "__________D1\r\nLewy rów\r\nclGreen\r\nT\r\nT\r\nT\r\nT\r\n0.20\r\n301\r\n",
       "poza zakresem 0..300"},
      {"GNiw_2000\r\n3\r\n", "GNiw_2000\r\n301\r\n",
       "wierzchołków niwelety 301 poza zakresem 0..300"},
      {"GTer_2000\r\n2\r\n", "GTer_2000\r\n301\r\n", "punktów terenu 301 poza zakresem 0..300"},
      {"jezdnia L\r\n2\r\n", "jezdnia L\r\n52\r\n", "poza zakresem 0..51"},
      {"__________RamUserT\r\n3\r\n", "__________RamUserT\r\n4\r\n", "poza zakresem 0..3"},
      {"__________Ver.\r\n1\r\n", "__________Ver.\r\njeden\r\n", "linia 17"},
      {"clGreen", "niebieski", "nie jest prawidłowym kolorem"},
  };
  for (const auto& p : przypadki) {
    const size_t i = pelny.find(p.szukaj);
    ASSERT_NE(i, std::string::npos) << p.szukaj;
    std::string zly = pelny;
    zly.replace(i, std::string(p.szukaj).size(), p.zamien);
    ZmienneProg.NowyProjekt();
    NazwaProjektu = "otwarty";
    const std::string przed = Bajty();
    const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(zly), "zly.tvr");
    EXPECT_FALSE(w.Ok);
    EXPECT_NE(w.Blad.find("zly.tvr, linia "), std::string::npos) << w.Blad;
    EXPECT_NE(w.Blad.find(p.oczekiwane), std::string::npos) << w.Blad;
    EXPECT_EQ(Bajty(), przed);
  }
}

TEST_F(ProjektTest, ZapisIOdczytPlikuNaDysku) {
  namespace fs = std::filesystem;
  const fs::path kat = fs::temp_directory_path() / "tarvo2_projekt_test";
  fs::create_directories(kat);
  const std::string sc = (kat / "Projekt.TVR").string();
  ZbudujPelnyProjekt();
  const std::string a = Bajty();
  const WynikZapisu z = ZapiszProjekt(sc, false);
  ASSERT_TRUE(z.Ok);
  EXPECT_EQ(z.Komunikaty.back(), "Zapisano: " + sc);
  EXPECT_FALSE(fs::exists(sc + ".tmp~"));
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjekt(sc);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(w.Komunikaty.front(), "Odczyt danych z pliku: " + sc);
  EXPECT_EQ(w.Komunikaty.back(), "Gotowy.");
  EXPECT_EQ(Bajty(), a);
  // A missing file and a foreign extension leave the project as it is.
  EXPECT_FALSE(OdczytajProjekt((kat / "brak.tvr").string()).Ok);
  EXPECT_FALSE(OdczytajProjekt((kat / "Projekt.txt").string()).Odczytano);
  EXPECT_EQ(Bajty(), a);
  // A failed write keeps the old file.
  const WynikZapisu zly = ZapiszProjekt((kat / "brak" / "x.tvr").string(), false);
  EXPECT_FALSE(zly.Ok);
  fs::remove_all(kat);
}

TEST_F(ProjektTest, StaraTrasaDostajeRampyNieZadane) {
  Haki.PrzeliczTrase = [](bool stara) {
    ASSERT_TRUE(stara);
    for (auto& z : ZalomyDane) z.Rampa1 = z.Rampa2 = NieZadano;
  };
  ZbudujPelnyProjekt();
  std::string t = TekstProjektu();
  // Keep only TRASA_2000: drop the section TRASA_2020 and what follows up to hwPP_2000.
  const size_t a = t.find("\r\n______________________________TRASA_2020");
  const size_t b = t.find("\r\n______________________________hwPP_2000");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos);
  t.erase(a, b - a);
  const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "stary.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_FLOAT_EQ(ZalomyDane[1].Rampa1, NieZadano);
  EXPECT_FLOAT_EQ(ZalomyDane[1].R, 300.0f);
}

TEST_F(ProjektTest, StaraTrasaPrzeliczonaDostajeSpadkiZalomow) {
  Haki = zapisane_;
  ZbudujPelnyProjekt();
  std::string t = TekstProjektu();
  const size_t a = t.find("\r\n______________________________TRASA_2020");
  const size_t b = t.find("\r\n______________________________hwPP_2000");
  t.erase(a, b - a);  // TRASA_2020, its design parameters and the plan settings
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "stary.tvr").Ok);
  ASSERT_EQ(ZalomyDane.size(), 3u);
  const TZalomDane& z = ZalomyDane[1];
  EXPECT_EQ(z.WydluzDoKlotoidy1, 1);
  EXPECT_EQ(z.WydluzDoKlotoidy2, 1);
  EXPECT_FLOAT_EQ(z.Rampa1, NieZadano);
  // Entry and exit cross-falls come from the computed route, not from the -1000 marks.
  EXPECT_GT(z.SpadekNajazdL, -100.0f);
  EXPECT_GT(z.SpadekZjazdP, -100.0f);
}

TEST_F(ProjektTest, TabelaParametrowDwaWierszeZPredkosciaPonizej1) {
  ZbudujPelnyProjekt();
  TabPdk[1].Vp = 0.5f;
  std::string a = Bajty();
  ASSERT_TRUE(OdczytajProjektZTekstu(a, "p.tvr").Ok);
  EXPECT_EQ(TabPdk.size(), 1u);
  ZbudujPelnyProjekt();
  TabPdk[1].Vp = 1.0f;
  ASSERT_TRUE(OdczytajProjektZTekstu(Bajty(), "p.tvr").Ok);
  EXPECT_EQ(TabPdk.size(), 2u);
}

TEST_F(ProjektTest, PrzeliczenieDomyslnePoOdczycie) {
  Haki = zapisane_;
  ZbudujPelnyProjekt();
  // The first read computes what the file keeps of the computation (the route's end chainage).
  ASSERT_TRUE(OdczytajProjektZTekstu(Bajty(), "p.tvr").Ok);
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  const std::string a = Bajty();
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjektZTekstu(a, "p.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  EXPECT_EQ(Bajty(), a);  // the computation changes nothing the file carries
}

TEST_F(ProjektTest, DokladnosciIMakroniwelacjaZPoprawkami) {
  ZmienneProg.NowyProjekt();
  wlPP.MakroLewa = "ML";
  wlPP.DhMakro = 0.25f;
  wlNiw.dKilo = 3;
  wlTGNiw.ZjazPrzed = "Zjazd nr";
  std::string t = TekstProjektu();
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "p.tvr").Ok);
  EXPECT_EQ(wlPP.MakroLewa, "ML");
  EXPECT_FLOAT_EQ(wlPP.DhMakro, 0.25f);
  EXPECT_EQ(wlNiw.dKilo, 3);
  EXPECT_EQ(wlTGNiw.ZjazPrzed, "Zjazd nr");
  // A precision of -3 reads as 0, an empty one as 2; a step that is no number as -999.
  const std::string dokl = "UstawNPPDokl\r\nT\r\n2\r\n2\r\n";
  const size_t i = t.find(dokl);
  ASSERT_NE(i, std::string::npos);
  t.replace(i, dokl.size(), "UstawNPPDokl\r\nT\r\n-3\r\n\r\n");
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "p.tvr").Ok);
  EXPECT_EQ(wlNiw.dGNiw, 0);
  EXPECT_EQ(wlNiw.dTer, 2);
}

// The macro-levelling dh line: a text that is no number is not set (-999), a word that only
// begins like NaN or an infinity included; a whole token of one refuses the file on its line.
TEST_F(ProjektTest, MakroDhBezLiczbyNieUstawioneNieskonczoneOdrzucone) {
  ZmienneProg.NowyProjekt();
  wlPP.MakroLewa = "ML";
  wlPP.DhMakro = 0.25f;
  const std::string t = TekstProjektu();
  const std::string makro = "ML\r\n\r\n0.25\r\n";
  const size_t j = t.find(makro);
  ASSERT_NE(j, std::string::npos);
  const size_t linia = size_t(std::count(t.begin(), t.begin() + j, '\n')) + 3;
  struct Przypadek {
    const char* dh;
    bool odrzucony;
  };
  const Przypadek tab[] = {
      {"abc", false},      {"brak", false},  {"informacja", false}, {"Info", false},    {"nanometry", false},
      {"Inferno", false},  {"NaN", true},    {"-inf", true},        {"+NaN", true},     {"Infinity", true},
      {"nan(0x1)", true},  {"1.#IND", true}, {"1,#INF00", true},    {"1,#QNAN", true},  {"1E309", true},
  };
  for (const Przypadek& p : tab) {
    std::string z = t;
    z.replace(j, makro.size(), "ML\r\n\r\n" + std::string(p.dh) + "\r\n");
    ZmienneProg.NowyProjekt();
    const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(z), "p.tvr");
    if (p.odrzucony) {
      EXPECT_FALSE(w.Ok) << p.dh;
      EXPECT_EQ(w.Blad, "Plik p.tvr, linia " + std::to_string(linia) + ": \"" + p.dh + "\" nie jest prawidłową liczbą.")
          << p.dh;
      continue;
    }
    ASSERT_TRUE(w.Ok) << p.dh << ": " << w.Blad;
    EXPECT_FLOAT_EQ(wlPP.DhMakro, -999.0f) << p.dh;
  }
}

TEST_F(ProjektTest, NieznaneSekcjeIKluczePomijane) {
  ZbudujPelnyProjekt();
  std::string t = TekstProjektu();
  const std::string obce =
      "\r\n______________________________UstawX_2099\r\n5\r\nco;kolwiek\r\n"
      "__________nowyKlucz2099\r\nT\r\n";
  t.insert(t.find("\r\n______________________________GTer_2000"), obce);
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "p.tvr").Ok);
  EXPECT_EQ(WierszeTerenu.size(), 2u);
  EXPECT_EQ(ZalomyDane.size(), 3u);
}

}  // namespace
}  // namespace tarvo2::projekt

namespace tarvo2::projekt {
namespace {

size_t LinieSekcji(const std::string& t, const std::string& od, const std::string& doLinii) {
  const size_t a = t.find(od);
  const size_t b = t.find(doLinii, a);
  size_t n = 0;
  for (size_t i = a; i < b; ++i) n += t[i] == '\n';
  return n;  // lines after the section line (the last ends at doLinii)
}

// The profile and plan view sections of the project file line by line: every key line at its
// number after the section line, and the values around them where they are.
TEST_F(ProjektTest, SekcjeWidokowLiniaPoLinii) {
  ZbudujPelnyProjekt();
  NazwaPlikuDxfPP = "przekroje.dxf";
  DaneUstawieniaTrasy.OdsunK = 2.5f;
  WlasnosciNMT.PlikNMT = "teren.mtp";
  const std::string t = TekstProjektu();
  auto linie = [&](const std::string& sekcja) {
    std::vector<std::string> w;
    size_t p = t.find(std::string(30, '_') + sekcja + "\r\n");
    EXPECT_NE(p, std::string::npos) << sekcja;
    p = t.find('\n', p) + 1;
    while (p < t.size() && w.size() < 120) {
      const size_t k = t.find("\r\n", p);
      w.push_back(t.substr(p, k - p));
      p = k + 2;
    }
    return w;
  };
  const auto n = linie("UstawN_2000");
  const std::vector<std::pair<size_t, std::string>> kluczeN = {
      {22, "otRysN"}, {38, "rtRysN"}, {48, "kRysN"}, {66, "rRysN"}, {86, "gRysN"}, {100, "gMasN"}};
  for (const auto& [nr, k] : kluczeN) EXPECT_EQ(n[nr - 1], std::string(10, '_') + k) << nr;
  EXPECT_EQ(n[105], "");  // 105 lines, then the empty line before the next section
  const auto pl = linie("UstawT_2000");
  const std::vector<std::pair<size_t, std::string>> kluczeT = {{16, "WarKT"}, {22, "KKrwT"}, {29, "kT"},
                                                               {49, "rT"},    {65, "otT"},   {82, "rtT"},
                                                               {89, "oNMT"}};
  for (const auto& [nr, k] : kluczeT) EXPECT_EQ(pl[nr - 1], std::string(10, '_') + k) << nr;
  EXPECT_EQ(pl[3], "przekroje.dxf");  // the cross-section DXF name once more
  EXPECT_EQ(pl[13], "T");
  EXPECT_EQ(pl[14], "T");
  EXPECT_EQ(pl[25], "2.50");  // the kerb return offset at the end
  EXPECT_EQ(pl[89], "teren.mtp");
  EXPECT_EQ(pl[97], "");  // 97 lines, then "hwPP_2000" after its empty line
  EXPECT_EQ(pl[98], std::string(30, '_') + "hwPP_2000");
}

TEST_F(ProjektTest, PlikUstawienUkladIOdczytWybranychWidokow) {
  ZmienneProg.NowyProjekt();
  const std::string t = ZbudujUstawienia().Tekst();
  const std::string s = std::string(30, '_');
  // 111 lines through the object scale factors, then an empty line and the elevations key.
  EXPECT_EQ(LinieSekcji(t, s + "UstawN_2000_2014_12", "\r\n\r\n__________kGNiw.rRzednePP"), 111u);
  EXPECT_EQ(LinieSekcji(t, s + "UstawT_2000_2014_12", "\r\n\r\n" + s + "UstawNPPDokl"), 109u);
  // 147 lines through the "wlPP.2014_12v2" values, then the four keys.
  EXPECT_EQ(LinieSekcji(t, s + "UstawPP_2000_2014_12", "\r\n\r\n__________wlPP.Marginesy"), 147u);
  EXPECT_EQ(t.find("NazwaProjektu"), std::string::npos);

  // A look carried to another project.
  kZja() = plat::clFuchsia;
  UstawPas(pRzednePP, true);
  FormatRzednych = "#############0.000";
  kTrasa.kKlotki = plat::clLime;
  wlNiw.dKilo = 4;
  WidokPP.LegendaArk = 0;
  WidokPP.rPrOdcieta = 1;
  WidokPP.rPoziomyDN_Lewa = 1;
  WidokPP.rSpodNawProj = 0;
  wlPPWidok.MTop = 1.5f;
  const std::string plik = txt::Utf8ToCp1250(ZbudujUstawienia().Tekst());
  ZmienneProg.NowyProjekt();
  WierszeNiwelety = {{"0", "100", "", "0"}};
  WynikUstawien w = OdczytajUstawieniaZTekstu(plik, "a.ust", false, false, true);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(w.Komunikat, "Odczyt ustawien z pliku: a.ust    zakres: (trasa)");
  EXPECT_EQ(kTrasa.kKlotki, plat::clLime);
  EXPECT_NE(kZja(), plat::clFuchsia);   // profile not chosen
  EXPECT_TRUE(Pas(pRzednePP));          // taken whatever the choice
  EXPECT_EQ(wlNiw.dKilo, 2);            // precisions only with profile or sections
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_EQ(WierszeNiwelety.size(), 1u);  // no project data touched
  w = OdczytajUstawieniaZTekstu(plik, "a.ust", true, true, true);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(w.Komunikat,
            "Odczyt ustawien z pliku: a.ust    zakres: (niweleta) (przekroje) (trasa)");
  EXPECT_EQ(WidokPP.LegendaArk, 0);
  EXPECT_EQ(WidokPP.rPrOdcieta, 1);
  EXPECT_EQ(WidokPP.rPoziomyDN_Lewa, 1);
  EXPECT_EQ(WidokPP.rSpodNawProj, 0);
  EXPECT_FLOAT_EQ(wlPPWidok.MTop, 1.5f);
  EXPECT_EQ(kZja(), plat::clFuchsia);
  EXPECT_EQ(FormatRzednych, "#############0.000");
  EXPECT_EQ(wlNiw.dKilo, 4);

  // A damaged file changes nothing.
  std::string zly = ZbudujUstawienia().Tekst();
  zly.replace(zly.find("clLime"), 6, "zielony");
  kTrasa.kKlotki = plat::clRed;
  w = OdczytajUstawieniaZTekstu(txt::Utf8ToCp1250(zly), "z.ust", true, true, true);
  EXPECT_FALSE(w.Ok);
  EXPECT_EQ(w.Komunikat, "Plik nie zawiera poprawnej informacji o ustawieniach.");
  EXPECT_NE(w.Blad.find("z.ust, linia "), std::string::npos);
  EXPECT_EQ(kTrasa.kKlotki, plat::clRed);
}

}  // namespace
}  // namespace tarvo2::projekt

namespace tarvo2::projekt {
namespace {

// Damaged and hostile files: each is refused with the file's name (and the line where the file
// tells), the open project stays as it was, and its next save reads back to the same project.
struct Wrogi {
  const char* nazwa;
  std::string bajty;
  const char* oczekiwane;
};

TEST_F(ProjektTest, UszkodzoneIWrogiePlikiOdrzuconeBezStraty) {
  ZbudujPelnyProjekt();
  const std::string pelny = TekstProjektu();
  auto zamien = [&](const std::string& szukaj, const std::string& na) {
    const size_t i = pelny.find(szukaj);
    EXPECT_NE(i, std::string::npos) << szukaj;
    std::string t = pelny;
    if (i != std::string::npos) t.replace(i, szukaj.size(), na);
    return txt::Utf8ToCp1250(t);
  };
  const std::string ter = "______________________________GTer_2000\r\n2\r\n";
  const size_t poTerenie = pelny.find(ter) + ter.size();
  const size_t liniiDalej =
      static_cast<size_t>(std::count(pelny.begin() + static_cast<std::ptrdiff_t>(poTerenie), pelny.end(), '\n'));
  std::string cr = pelny;
  for (size_t i = cr.find("\r\n"); i != std::string::npos; i = cr.find("\r\n", i + 1)) cr.erase(i + 1, 1);
  std::string utf16 = "\xFF\xFE";
  for (char ch : pelny.substr(0, 400)) utf16 += std::string{ch, '\0'};
  const Wrogi przypadki[] = {
      {"pusty", "", "linia 1: plik jest pusty"},
      {"binarny", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + std::string(200, '\x90'), "linia 1: plik binarny"},
      {"UTF-16", utf16, "linia 1: plik zapisany w UTF-16"},
      {"same CR", txt::Utf8ToCp1250(cr), "linia 1: nieprawidłowe końce linii"},
      {"bez nagłówka", txt::Utf8ToCp1250(pelny.substr(pelny.find("__________NazwaProjektu"))), "linia 1: brak nagłówka"},
      {"licznik do następnej sekcji", zamien(ter, "______________________________GTer_2000\r\n50\r\n"),
       "większa niż liczba linii do następnej sekcji"},
      // The terrain line holds at most 300 points, so a count as large as the rest of the file is
      // refused by the capacity check before anything is read or allocated.
      {"licznik równy liniom do końca", zamien(ter, "______________________________GTer_2000\r\n" + std::to_string(liniiDalej) + "\r\n"),
       "poza zakresem 0..300"},
      {"zła linia punktu", zamien("0.00;99.50", "0.00;9x9.50"), "Nieprawidłowy zapis"},
      {"obcy format liczb", zamien("\r\n############0.00\r\n", "\r\n#,##0.00\r\n"), "nie jest dozwolonym formatem liczb"},
      {"obcy format liczb 2", zamien("\r\n############0.00\r\n", "\r\n)0.00\r\n"), "nie jest dozwolonym formatem liczb"},
      {"1E39 w polu Single", zamien("__________wlPP.dxTabL\r\n0.50\r\n", "__________wlPP.dxTabL\r\n1E39\r\n"), "poza zakresem"},
      {"współrzędna 1e15", zamien("5000.25;6000.50", "1e15;6000.50"), "poza zakresem"},
      {"pikieta 1E11", zamien("600.00;101.00", "1E11;101.00"), "poza zakresem"},
      {"wykładnik ponad zakres", zamien("600.00;101.00", "1E99999999999999999999;101.00"), "Nieprawidłowy zapis"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZbudujPelnyProjekt();
    NazwaProjektu = "otwarty";
    ProjektZmieniony = 1;
    const std::string przed = Bajty();
    const WynikOdczytu w = OdczytajProjektZTekstu(p.bajty, "zly.tvr");
    EXPECT_FALSE(w.Ok);
    EXPECT_NE(w.Blad.find("zly.tvr, linia "), std::string::npos) << w.Blad;
    EXPECT_NE(w.Blad.find(p.oczekiwane), std::string::npos) << w.Blad;
    EXPECT_EQ(Bajty(), przed);
    EXPECT_EQ(ProjektZmieniony, 1);
    // The next save opens again with the same values.
    ASSERT_TRUE(OdczytajProjektZTekstu(przed, "otwarty.tvr").Ok);
    EXPECT_EQ(Bajty(), przed);
  }
}

// Opening is all or nothing: a recomputation that fails (here out of memory) puts the open
// project back and says so in Polish.
TEST_F(ProjektTest, NieudanePrzeliczenieZostawiaOtwartyProjekt) {
  ZbudujPelnyProjekt();
  const std::string nowy = Bajty();
  ZmienneProg.NowyProjekt();
  NazwaProjektu = "otwarty";
  ZalomyDane.resize(1);
  DaneUstawieniaTrasy.LiczbaZalomow = 1;
  ProjektZmieniony = 1;
  const std::string przed = Bajty();
  int wywolania = 0;
  Haki.PrzeliczTrase = [&](bool) {
    if (++wywolania == 1) throw std::bad_alloc();
  };
  const WynikOdczytu w = OdczytajProjektZTekstu(nowy, "duzy.tvr");
  EXPECT_FALSE(w.Ok);
  EXPECT_NE(w.Blad.find("Za mało pamięci"), std::string::npos) << w.Blad;
  EXPECT_NE(w.Blad.find("duzy.tvr"), std::string::npos) << w.Blad;
  EXPECT_EQ(Bajty(), przed);
  EXPECT_EQ(NazwaProjektu, "otwarty");
  EXPECT_EQ(ProjektZmieniony, 1);
  EXPECT_EQ(wywolania, 2);  // the open project was computed again
}

// A settings file cut short: cut inside a section it is refused whole and changes nothing; cut
// between sections it gives the views it holds, and the message names those it lacks.
TEST_F(ProjektTest, ObcietyPlikUstawienMowiCzegoNieWczytano) {
  ZbudujPelnyProjekt();
  kTrasa.kKlotki = plat::clLime;
  const std::string pelny = txt::Utf8ToCp1250(ZbudujUstawienia().Tekst());
  ZmienneProg.NowyProjekt();
  ProjektZmieniony = 0;
  const std::string przed = Bajty();
  struct Ciecie {
    const char* przed;  // the section the file is cut before
    const char* brak;   // what the message names as not read
  };
  for (const Ciecie& c : {Ciecie{"UstawPP_2000_2014_12", " (przekroje) (trasa) (dokładności)"},
                          Ciecie{"UstawT_2000_2014_12", " (trasa) (dokładności)"},
                          Ciecie{"UstawNPPDokl", " (dokładności)"}}) {
    const std::string s = std::string(30, '_') + c.przed;
    const size_t k = pelny.find("\r\n" + s + "\r\n");
    ASSERT_NE(k, std::string::npos) << s;
    // inside the section before it (halfway): refused, nothing changed
    const size_t poczatek = pelny.rfind(std::string(30, '_'), k);
    const size_t srodek = pelny.rfind("\r\n", (poczatek + k) / 2) + 2;
    WynikUstawien w = OdczytajUstawieniaZTekstu(pelny.substr(0, srodek), "u.ust", true, true, true);
    EXPECT_FALSE(w.Ok) << s;
    EXPECT_NE(w.Blad.find("u.ust, linia "), std::string::npos) << w.Blad;
    EXPECT_EQ(Bajty(), przed) << s;
    EXPECT_EQ(ProjektZmieniony, 0);
    // between the sections: read, and what is not there said
    w = OdczytajUstawieniaZTekstu(pelny.substr(0, k + 2), "u.ust", true, true, true);
    ASSERT_TRUE(w.Ok) << s << ": " << w.Blad;
    EXPECT_EQ(w.Komunikat.substr(w.Komunikat.find("    nie wczytano")),
              std::string("    nie wczytano, brak w pliku:") + c.brak);
    ZmienneProg.NowyProjekt();
    ProjektZmieniony = 0;
  }
  // cut among the keys that follow the sections' own values: the keys not read are named
  {
    const size_t k = pelny.find("__________wlPP_rSpadkiSkarpy");
    ASSERT_NE(k, std::string::npos);
    const WynikUstawien w = OdczytajUstawieniaZTekstu(pelny.substr(0, k), "u.ust", true, true, true);
    ASSERT_TRUE(w.Ok) << w.Blad;
    EXPECT_EQ(w.Komunikat.substr(w.Komunikat.find("    nie wczytano")),
              "    nie wczytano, brak w pliku: (wlPP_rSpadkiSkarpy) (wlPP.NasDow) (trasa) (dokładności)");
    ZmienneProg.NowyProjekt();
  }
  // only the views chosen are named
  const std::string bezTrasy = pelny.substr(0, pelny.find(std::string(30, '_') + "UstawT_2000_2014_12"));
  const WynikUstawien w = OdczytajUstawieniaZTekstu(bezTrasy, "u.ust", true, false, false);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(w.Komunikat, "Odczyt ustawien z pliku: u.ust    zakres: (niweleta)    nie wczytano, brak w pliku: (dokładności)");
  // the whole file names nothing
  EXPECT_EQ(OdczytajUstawieniaZTekstu(pelny, "u.ust", true, true, true).Komunikat,
            "Odczyt ustawien z pliku: u.ust    zakres: (niweleta) (przekroje) (trasa)");
}

TEST_F(ProjektTest, PlikUstawienNiebedacyNimOdrzucony) {
  ZbudujPelnyProjekt();
  ProjektZmieniony = 0;
  const std::string przed = Bajty();
  const std::string tylkoNaglowek = Bajty().substr(0, Bajty().find("______________________________GNiw_2000"));
  for (const std::string& bajty : {tylkoNaglowek, std::string(), std::string("abc\r\n")}) {
    const WynikUstawien w = OdczytajUstawieniaZTekstu(bajty, "obcy.ust", true, true, true);
    EXPECT_FALSE(w.Ok);
    EXPECT_EQ(w.Komunikat, "Plik nie zawiera poprawnej informacji o ustawieniach.");
    EXPECT_EQ(ProjektZmieniony, 0);
    EXPECT_EQ(Bajty(), przed);
  }
  // A folder is not a settings file.
  EXPECT_FALSE(OdczytajUstawienia(::testing::TempDir(), true, true, true).Ok);
  EXPECT_EQ(ProjektZmieniony, 0);
}

}  // namespace
}  // namespace tarvo2::projekt

namespace tarvo2::projekt {
namespace {

// A user's text of underscores (even one like a section line of an unknown name) inside a list
// is no section line: the project saves and opens again.
TEST_F(ProjektTest, TekstZPodkresleniamiWOpisieNieJestSekcja) {
  ZbudujPelnyProjekt();
  OpisyN[0].Tekst = std::string(40, '_');
  OpisyN.push_back(OpisyN[0]);
  OpisyN[1].Tekst = std::string(30, '_') + "Uwagi";
  KomentarzProjektu = {std::string(30, '_') + "GNiw_2000"};  // a comment may hold any line
  const std::string a = Bajty();
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjektZTekstu(a, "p.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(Bajty(), a);
  EXPECT_EQ(OpisyN.at(1).Tekst, std::string(30, '_') + "Uwagi");
}

}  // namespace
}  // namespace tarvo2::projekt

namespace tarvo2::projekt {
namespace {

TEST_F(ProjektTest, ZawartoscIJednaNawierzchniaZBiblioteki) {
  namespace fs = std::filesystem;
  const fs::path kat = fs::temp_directory_path() / "tarvo2_biblioteki_nr_test";
  fs::create_directories(kat);
  const std::string plik = (kat / "b.naw").string();
  ZbudujPelnyProjekt();
  const DaneNawierzchni wzor = KatalogNawierzchni[static_cast<size_t>(naw::ZnajdzNawierzchnie(12, 'N'))];
  nawmat::DodajZmienMaterial("NA", "SMA", "Mastyks", "", "", "", 4.0f, 0);
  std::string kom;
  ASSERT_TRUE(ZapiszBibliotekeNaw(plik, kom)) << kom;
  std::vector<std::string> l;
  ASSERT_TRUE(ZawartoscBiblioteki(plik, l, kom)) << kom;
  EXPECT_EQ(l[1], "Zawartość pliku :" + plik);
  EXPECT_NE(std::find(l.begin(), l.end(), "Nawierzchnie : "), l.end());
  bool jest = false;
  for (const auto& s : l) jest |= s.find("N12 ") != std::string::npos &&
                                  s.find("jest - może zostać dodana ze zmianą numeru") != std::string::npos;
  EXPECT_TRUE(jest);

  // into a new project: the one pavement, its layers beyond the count left empty
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(WczytajNawierzchnieNr(plik, 'N', 12, kom)) << kom;
  // the materials of its layers come with it
  Materialy.clear();
  ASSERT_TRUE(WczytajMaterialyNawierzchni(plik, kom)) << kom;
  EXPECT_GE(nawmat::ZnajdzMaterial(wzor.Warstwy[0].Material), 0);
  const int32_t i = naw::ZnajdzNawierzchnie(12, 'N');
  ASSERT_GE(i, 0);
  const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(i)];
  EXPECT_EQ(KatalogNawierzchni.size(), 1u);
  EXPECT_EQ(n.IloscWarstw, wzor.IloscWarstw);
  EXPECT_EQ(n.Warstwy[0].Material, wzor.Warstwy[0].Material);
  EXPECT_FLOAT_EQ(n.H, wzor.H);
  if (n.IloscWarstw < 10) {
    EXPECT_FLOAT_EQ(n.Warstwy[9].Grubosc, -1.0f);
  }
  // lower case finds nothing; the work record stays reset
  ASSERT_TRUE(WczytajNawierzchnieNr(plik, 'n', 12, kom));
  EXPECT_EQ(KatalogNawierzchni.size(), 1u);
  EXPECT_EQ(NawierzchniaRobocza.IloscWarstw, 0);
  EXPECT_FALSE(WczytajNawierzchnieNr((kat / "brak.naw").string(), 'N', 12, kom));

  // a whole library read into a new project gives the same catalogue
  ZmienneProg.NowyProjekt();
  ZbudujPelnyProjekt();
  const auto przed = KatalogNawierzchni;
  ASSERT_TRUE(ZapiszBibliotekeNaw(plik, kom));
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(WczytajBibliotekeNaw(plik, false, kom));
  ASSERT_EQ(KatalogNawierzchni.size(), przed.size());
  for (size_t k = 0; k < przed.size(); ++k) {
    EXPECT_EQ(KatalogNawierzchni[k].Typ, przed[k].Typ);
    EXPECT_EQ(KatalogNawierzchni[k].Numer, przed[k].Numer);
    EXPECT_EQ(KatalogNawierzchni[k].Opis, przed[k].Opis);
    EXPECT_EQ(KatalogNawierzchni[k].IloscWarstw, przed[k].IloscWarstw);
  }
  fs::remove_all(kat);
}


// Every record of the sample projects, as the reader takes them in: the file written after
// opening each one is pinned by its checksum, so that a change of the reader that loses or
// moves a field shows here.
TEST_F(ProjektTest, PlikiWzorcoweCzytaneRekordPoRekordzie) {
  txt::DecimalSeparatorGuard g(',');
  auto suma = [](const std::string& s) {  // FNV-1a, 64 bits
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
    return h;
  };
  struct Wzorzec {
    const char* plik;
    uint64_t suma;
  };
  const Wzorzec wzorce[] = {{"pusty.tvr", 17896761304043187919ull},
                            {"metoda_normalna.tvr", 10937404689869211113ull},
                            {"roboty_ziemne.tvr", 13639094557814784674ull},
                            {"eksport_pelago.tvr", 4020660712224539219ull}};
  for (const Wzorzec& w : wzorce) {
    SCOPED_TRACE(w.plik);
    ZmienneProg.NowyProjekt();
    const WynikOdczytu o = OdczytajProjekt(std::string(DROGI_FIXTURES) + "/project/" + w.plik);
    ASSERT_TRUE(o.Ok) << o.Blad;
    EXPECT_EQ(suma(Bajty()), w.suma);
  }
}

// A project written before the editors refused two vertices in a row at one place still opens
// with its vertices as written; the route check names the pair and leaves the route invalid, so
// no curve is grown round a straight without a direction.
TEST_F(ProjektTest, ZalomyWJednymPunkcieOtwierajaSieATrasaJestBledna) {
  ZbudujPelnyProjekt();
  ZalomyDane[2].WspY = ZalomyDane[1].WspY + 0.01;
  ZalomyDane[2].WspX = ZalomyDane[1].WspX - 0.01;
  const std::string a = Bajty();
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjektZTekstu(a, "dwa.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(ZalomyDane.size(), 3u);
  EXPECT_NEAR(ZalomyDane[2].WspY, 5400.01, 1e-9);
  EXPECT_EQ(Bajty(), a);  // saved is what reopens
  OblTrasa.ObliczTrase();
  EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 0);
  bool para = false;
  for (const TKomunikat& k : KomunikatyTrasy)
    para = para || k.Tekst == " Załom W1 poz. 2 oraz  załom W2 poz. 3 w tym samym punkcie";
  EXPECT_TRUE(para);
}

}  // namespace
}  // namespace tarvo2::projekt
