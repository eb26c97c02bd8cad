// Pelago's export read by Tarvo2's project reader, and Tarvo2's project read by Pelago's route
// and profile readers; the export's own rules (overwrite question, half-section file).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/files/eksport.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/przekroje.h"
#include "pelago/files/model_plik.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/zapytania.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "tarvo2/sections/ui/pproj_powierzchnia.h"
#include "tests/pelago/files/pomoc_plikow.h"
#include "tests/pelago/road/kamieniolom.h"
#include "tests/pelago/road/teren_gesty.h"

namespace pelago::pliki {
namespace {

namespace fs = std::filesystem;

// The small model of the export fixture: a route of three vertices, the main profile, the
// terrain line, two cross-sections with a left half-section assigned from the route's start.
void ModelEksportu() {
  testy::CzystyModel();
  ZalomyDane.clear();
  TZalomDane z;
  z.Opis = "P";
  z.X = 5000.0;
  z.Y = 6000.0;
  ZalomyDane.push_back(z);
  z.Opis = "W1";
  z.X = 5300.0;
  z.Y = 6400.0;
  z.A1 = z.A2 = 80.0f;
  z.R = 250.0f;
  ZalomyDane.push_back(z);
  z = TZalomDane{};
  z.Opis = "K";
  z.X = 5700.0;
  z.Y = 6450.0;
  ZalomyDane.push_back(z);
  DaneUstawieniaTrasy.IloscZalomow = 3;
  DaneUstawieniaTrasy.TrasaPoprawna = 1;
  OdKrawL = {{0.0f, 3.5f, 0.0f}};
  OdKrawP = {{0.0f, 3.5f, 0.0f}};
  TSpadkiWiersz s;
  s.Pik = 120.0f;
  s.SpL = 2.0f;
  s.SpP = -2.0f;
  s.Lmax = 60.0f;
  s.Lmin = 20.0f;
  s.L = 30.0f;
  s.Rampa = 1;
  Spadki = {s};
  TabPdk.Oproznij();
  TParametryProjWiersz r;
  r.V = 60.0f;
  TabPdk.Dodaj(r);
  NiweletaXYRO n;
  n.Nazwa = "Glowna";
  n.Punkty = {{0, 101.25, 0, ""}, {150, 103, 2500, "W1"}, {400, 100.5, 0, ""}};
  n.IloscPunktow = 3;
  NiweletyXYRO.Dodaj(n);
  wlGen.Tekst = "Glowna";
  LiniaTerenuNiw.Dodaj({0.0, 100.0});
  LiniaTerenuNiw.Dodaj({400.0, 99.8});
  for (float pik : {20.0f, 40.0f}) {
    PrzekrojPoprzeczny p;
    p.Pik = pik;
    p.Teren.Ilosc = 3;
    p.Teren.P[0] = {-12.0f, 99.5f, {0.0f, 'H', -1}};
    p.Teren.P[1] = {0.0f, 100.0f, {0.25f, 'N', -1}};
    p.Teren.P[2] = {12.0f, 99.7f, {0.0f, ' ', -1}};
    p.Proj.Ilosc = 2;
    p.Proj.P[0] = {-3.5f, 101.0f, {0.0f, 'N', -1}};
    p.Proj.P[1] = {3.5f, 101.0f, {0.0f, ' ', -1}};
    Przekroje.Dodaj(p);
  }
  DefinicjaPolowki d;
  d.Nazwa = "jezdnia 3.5";
  d.IloscWierszy = 2;
  d.Wiersze[0] = {{3.5f, ' '}, {3.5f, ' '}, {-0.02f, ' '}, {-0.02f, ' '}, {0.0f, 'N', -1}};
  d.Wiersze[1] = {{1.0f, ' '}, {1.0f, ' '}, {-0.08f, ' '}, {-0.08f, ' '}, {0.0f, ' ', -1}};
  Polowki.Dodaj(d);
  PrzypisaniaL = {{0.0f, "jezdnia 3.5"}};
}

class Wymiana : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pelago_wymiana_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    haki_ = tarvo2::projekt::Haki;
    tarvo2::projekt::Haki.PrzeliczNiwelety = nullptr;
    tarvo2::projekt::Haki.PrzeliczTrase = nullptr;
    tarvo2::projekt::Haki.PrzeliczPrzekroje = nullptr;
    guard_ = std::make_unique<plat::QuestionPortGuard>(port_);
    ModelEksportu();
  }
  void TearDown() override {
    guard_.reset();
    tarvo2::projekt::Haki = haki_;
    std::error_code ec;
    fs::remove_all(folder_, ec);
    testy::CzystyModel();
    tarvo2::ZmienneProg.NowyProjekt();
  }
  std::string Sciezka(const std::string& n) const { return (folder_ / n).string(); }
  static std::string Bajty(const std::string& p) {
    std::string b;
    files::CzytajBajtyPliku(p, b);
    return b;
  }
  fs::path folder_;
  tarvo2::projekt::HakiProjektu haki_;
  plat::ScriptedQuestionPort port_;
  std::unique_ptr<plat::QuestionPortGuard> guard_;
};

TEST_F(Wymiana, EksportJakWzorzec) {
  const std::string p = Sciezka("e.tvr");
  std::string m;
  ASSERT_TRUE(EksportTVR(p, m)) << m;
  EXPECT_EQ(m, "Zapis (eksport) " + p);
  // DROGI_ZAPISZ_WZORCE=1 makes this export the new golden file
  if (std::getenv("DROGI_ZAPISZ_WZORCE"))
    fs::copy_file(p, std::string(DROGI_FIXTURES) + "/project/eksport_pelago.tvr",
                  fs::copy_options::overwrite_existing);
  EXPECT_EQ(Bajty(p), Bajty(std::string(DROGI_FIXTURES) + "/project/eksport_pelago.tvr"));
}

TEST_F(Wymiana, BezTrasyLubNiweletyNicNieZapisuje) {
  const std::vector<std::pair<const char*, std::function<void()>>> przypadki = {
      {"no valid route", [] { DaneUstawieniaTrasy.TrasaPoprawna = 0; }},
      {"no profile at all", [] {
         NiweletyXYRO.Oproznij();
         wlGen.Tekst.clear();
       }},
      {"the only profile of one point, none chosen", [] {
         NiweletyXYRO[0].IloscPunktow = 1;
         NiweletyXYRO[0].Punkty.resize(1);
         wlGen.Tekst.clear();
       }},
  };
  for (const auto& [nazwa, zmiana] : przypadki) {
    SCOPED_TRACE(nazwa);
    ModelEksportu();
    zmiana();
    std::string m;
    EXPECT_FALSE(EksportTVR(Sciezka("x.tvr"), m));
    EXPECT_EQ(m, "Żeby zapisać plik do formatu *.tvr niezbędna jest zdefiniowana trasa i niweleta(2 punkty)");
    EXPECT_FALSE(fs::exists(Sciezka("x.tvr")));
  }
}

// A Tarvo2 file without route vertices (a new project saved before its route is drawn, Tarvo2's
// settings saved as ".tvr", a project cut before its route) holds the display keys of the route
// and sections of its own: the route import refuses it with its reason, and the model keeps its
// route, sections, halves and design surface.
TEST_F(Wymiana, ProjektTarvo2BezTrasyOdrzuconyModelBezZmian) {
  tarvo2::ZmienneProg.NowyProjekt();
  const std::string nowy = Sciezka("nowy.tvr"), ustawienia = Sciezka("ustawienia.tvr");
  ASSERT_TRUE(tarvo2::projekt::ZapiszProjekt(nowy, false).Ok);
  ASSERT_TRUE(tarvo2::projekt::ZapiszUstawienia(ustawienia).Ok);
  std::string m;
  const std::string eksport = Sciezka("eksport.tvr"), uciety = Sciezka("uciety.tvr");
  ASSERT_TRUE(EksportTVR(eksport, m)) << m;
  {
    const std::string b = Bajty(eksport);
    const size_t trasa = b.find("______________________________TRASA_2020\r\n");
    ASSERT_NE(trasa, std::string::npos);
    std::ofstream(uciety, std::ios::binary) << b.substr(0, trasa);
  }
  ModelEksportu();
  ASSERT_FALSE(Przekroje.Pusta());
  ASSERT_FALSE(PrzypisaniaL.empty());
  const std::string model = testy::TekstModelu();
  for (const std::string& p : {nowy, ustawienia, uciety}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(pliki::ZastapTraseZPliku(p, m));
    EXPECT_EQ(m, "Plik " + p + ", linia 1: brak danych trasy, plik nie jest plikiem trasy Tarvo.");
    EXPECT_EQ(testy::TekstModelu(), model);
  }
  // the export itself still gives the route back
  EXPECT_TRUE(pliki::ZastapTraseZPliku(eksport, m)) << m;
  EXPECT_EQ(m.rfind("Wczytano definicję trasy z pliku : " + eksport, 0), 0u) << m;
}

// The profile rows of the export's main-profile section.
std::vector<std::string> SekcjaNiwelety(const std::string& sciezka) {
  std::vector<std::string> l;
  files::CzytajLinie(sciezka, l);
  const auto p = std::find(l.begin(), l.end(), "______________________________GNiw_2000");
  if (p == l.end() || p + 1 == l.end()) return {};
  const auto n = static_cast<size_t>(txt::StrToIntDef(*(p + 1), 0));
  const auto od = static_cast<size_t>(p - l.begin()) + 2;
  return {l.begin() + static_cast<std::ptrdiff_t>(od), l.begin() + static_cast<std::ptrdiff_t>(std::min(od + n, l.size()))};
}

// A route and one profile of four points, the profile never chosen for the route (the "Gen.T"
// form never opened): the export takes it, as that form would, and writes it.
TEST_F(Wymiana, JednaNiweletaBezWyboruJestNiweletaTrasy) {
  NiweletaXYRO& n = NiweletyXYRO[0];
  n.Nazwa = "Projekt 1";
  n.Punkty = {{0, 101.25, 0, ""}, {150, 103, 2500, "W1"}, {300, 102.125, 4000, "W2"}, {400, 100.5, 0, ""}};
  n.IloscPunktow = 4;
  wlGen.Tekst.clear();
  const std::string p = Sciezka("jedna.tvr");
  std::string m;
  ASSERT_TRUE(EksportTVR(p, m)) << m;
  EXPECT_EQ(m, "Zapis (eksport) " + p);
  EXPECT_EQ(wlGen.Tekst, "Projekt 1");
  const std::vector<std::string> wiersze = SekcjaNiwelety(p);
  ASSERT_EQ(wiersze.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const TWierzcholekXYRO& w = n.Punkty[i];
    const std::vector<std::string> pola = txt::Split(wiersze[i], ';');
    ASSERT_EQ(pola.size(), 4u) << wiersze[i];
    EXPECT_DOUBLE_EQ(txt::StrToFloatDef(pola[0], -1), w.X) << i;
    EXPECT_DOUBLE_EQ(txt::StrToFloatDef(pola[1], -1), w.Y) << i;
    EXPECT_DOUBLE_EQ(txt::StrToFloatDef(pola[2], -1), w.R) << i;
    EXPECT_EQ(pola[3], w.Opis) << i;
  }
  // a name that no profile has any more: the only profile again
  wlGen.Tekst = "usunieta";
  const std::string p2 = Sciezka("jedna2.tvr");
  ASSERT_TRUE(EksportTVR(p2, m)) << m;
  EXPECT_EQ(wlGen.Tekst, "Projekt 1");
  EXPECT_EQ(SekcjaNiwelety(p2), wiersze);
}

// Two profiles and none chosen: nothing is written, and the message says where to choose.
TEST_F(Wymiana, DwieNiweletyBezWyboruKomunikatMowiGdzieWybrac) {
  NiweletaXYRO druga = NiweletyXYRO[0];
  druga.Nazwa = "Wariant";
  NiweletyXYRO.Dodaj(druga);
  for (const std::string& wybrana : {std::string(), std::string("Stara nazwa")}) {
    SCOPED_TRACE(wybrana);
    wlGen.Tekst = wybrana;
    std::string m;
    EXPECT_FALSE(EksportTVR(Sciezka("dwie.tvr"), m));
    EXPECT_FALSE(fs::exists(Sciezka("dwie.tvr")));
    EXPECT_EQ(m, "Żeby zapisać plik do formatu *.tvr wybierz niweletę trasy" +
                     (wybrana.empty() ? std::string() : " (brak niwelety o nazwie \"" + wybrana + "\")") +
                     ": przycisk \"Gen.T\" (Generowanie PROJ z trasy, niwelety i połówek), ramka NIWELETA, lista "
                     "nazw niwelet (niwelet w modelu: 2).");
    EXPECT_EQ(wlGen.Tekst, wybrana);
  }
  // chosen: the second one is written
  wlGen.Tekst = "Wariant";
  NiweletyXYRO[1].Punkty[1].Y = 104.5;
  std::string m;
  ASSERT_TRUE(EksportTVR(Sciezka("dwie.tvr"), m)) << m;
  const std::vector<std::string> wiersze = SekcjaNiwelety(Sciezka("dwie.tvr"));
  ASSERT_EQ(wiersze.size(), 3u);
  EXPECT_DOUBLE_EQ(txt::StrToFloatDef(txt::Split(wiersze[1], ';')[1], -1), 104.5);
}

TEST_F(Wymiana, IstniejacyPlikTylkoPoPytaniu) {
  const std::string p = Sciezka("e.tvr");
  std::ofstream(p) << "stary";
  port_.AnswerNo();
  std::string m;
  EXPECT_FALSE(EksportTVR(p, m));
  EXPECT_EQ(m, "Anulowano eksport.");
  ASSERT_EQ(port_.Asked().size(), 1u);
  EXPECT_EQ(port_.Asked()[0].text, "Plik " + p + " istnieje. NADPISAĆ?");
  EXPECT_EQ(Bajty(p), "stary");
  port_.AnswerYes();
  EXPECT_TRUE(EksportTVR(p, m)) << m;
  EXPECT_NE(Bajty(p), "stary");
}

TEST_F(Wymiana, PlikPolowekBezPowtorzen) {
  // the same definition at 20, 25 and 30 (its stretch 0..30, to the route's end): its second
  // row changes along the stretch, the first stays: written once
  DaneUstawieniaTrasy.PikKon = 30.0;
  Przekroje[1].Pik = 25.0f;
  PrzekrojPoprzeczny p;
  p.Pik = 30.0f;
  Przekroje.Dodaj(p);
  Polowki[0].Wiersze[1].OdlKon = {3.0f, ' '};
  const std::string plik = Sciezka("p.pol");
  std::string m;
  ASSERT_TRUE(EksportPolowekTVR(plik, m)) << m;
  std::vector<std::string> linie;
  files::CzytnikLinii c(Bajty(plik), plik, nullptr);
  int definicji = 0;
  while (c.CzytajJesliJest()) definicji += c.Biezaca() == "Definicja połówki2";
  EXPECT_EQ(definicji, 1);
  // no cross-sections: an empty file
  Przekroje.Oproznij();
  ASSERT_TRUE(EksportPolowekTVR(plik, m));
  EXPECT_EQ(fs::file_size(plik), 0u);
  // one matching row is enough
  TPolowkaEksport a{"A", 1, {{{1, ' '}, {0.02f, ' '}, {}}, {{2, ' '}, {0.02f, ' '}, {}}}};
  TPolowkaEksport b{"A", 1, {{{1.005f, ' '}, {0.025f, ' '}, {}}, {{2, ' '}, {0.02f, ' '}, {}}}};
  TPolowkaEksport c2{"A", 0, {{{1.5f, ' '}, {0.02f, ' '}, {}}}};
  WyczyscPolowkiZapisane();
  EXPECT_FALSE(DodajPolowkeUnikalna(a));
  EXPECT_TRUE(DodajPolowkeUnikalna(b));
  EXPECT_FALSE(DodajPolowkeUnikalna(c2));
}

TEST_F(Wymiana, PrzekrojBezPolowkiIKluczeNumerowane) {
  PisarzLinii w;
  EksportPrzekrojow(w);
  const auto& l = w.Linie();
  EXPECT_EQ(l[1], "______________________________PPALL_2000");
  EXPECT_EQ(l[2], "2");
  EXPECT_EQ(l[3], "__________PP1");
  EXPECT_EQ(l[4], "20,00");
  EXPECT_EQ(l[5], "0,00");
  const auto pp2 = std::find(l.begin(), l.end(), "__________PP2");
  ASSERT_NE(pp2, l.end());
  // the second section (40) takes the left half assigned from 0 on; no right half: an empty
  // line and 0
  const auto nazwaL = std::find(pp2, l.end(), "jezdnia 3.5");
  ASSERT_NE(nazwaL, l.end());
  EXPECT_EQ(*(nazwaL + 1), "2");
  EXPECT_EQ(std::vector<std::string>(l.end() - 2, l.end()), (std::vector<std::string>{"", "0"}));
}

// Pelago's export opens in Tarvo2 with the same route, profile and terrain line; Tarvo2's own
// file gives Pelago the same route and profiles back.
TEST_F(Wymiana, Tarvo2CzytaEksportIOdwrotnie) {
  const std::string p = Sciezka("e.tvr");
  std::string m;
  ASSERT_TRUE(EksportTVR(p, m)) << m;
  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::ZalomyDane.size(), ZalomyDane.size());
  for (size_t i = 0; i < ZalomyDane.size(); ++i) {
    const auto& a = ZalomyDane[i];
    const auto& b = tarvo2::ZalomyDane[i];
    EXPECT_EQ(b.Opis, a.Opis);
    EXPECT_DOUBLE_EQ(b.WspY, a.X);
    EXPECT_DOUBLE_EQ(b.WspX, a.Y);
    EXPECT_FLOAT_EQ(b.A1, a.A1);
    EXPECT_FLOAT_EQ(b.A2, a.A2);
    EXPECT_FLOAT_EQ(b.R, a.R);
  }
  ASSERT_EQ(tarvo2::KrawLT.size(), 1u);
  EXPECT_FLOAT_EQ(tarvo2::KrawLT[0].Odleglosc, 3.5f);
  ASSERT_EQ(tarvo2::SpadT.size(), 1u);
  EXPECT_FLOAT_EQ(tarvo2::SpadT[0].Pik, 120.0f);
  EXPECT_FLOAT_EQ(tarvo2::SpadT[0].SpadekP, -2.0f);
  EXPECT_FLOAT_EQ(tarvo2::SpadT[0].L, 30.0f);
  EXPECT_EQ(tarvo2::SpadT[0].Przejscie, 1);
  ASSERT_EQ(tarvo2::TabPdk.size(), 1u);
  EXPECT_FLOAT_EQ(tarvo2::TabPdk[0].Vp, 60.0f);
  ASSERT_EQ(tarvo2::WierszeNiwelety.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const auto& a = NiweletyXYRO[0].Punkty[i];
    const auto& b = tarvo2::WierszeNiwelety[i];
    EXPECT_DOUBLE_EQ(txt::StrToFloatDef(b.Pik, -1), a.X);
    EXPECT_DOUBLE_EQ(txt::StrToFloatDef(b.Rze, -1), a.Y);
    EXPECT_DOUBLE_EQ(txt::StrToFloatDef(b.R, -1), a.R);
    EXPECT_EQ(b.Opis, a.Opis);
  }
  ASSERT_EQ(tarvo2::WierszeTerenu.size(), 2u);
  EXPECT_DOUBLE_EQ(txt::StrToFloatDef(tarvo2::WierszeTerenu[1].Rze, -1), 99.8);
  ASSERT_EQ(tarvo2::TabelaPP.size(), 2u);
  EXPECT_EQ(tarvo2::TabelaPP[0].NazwaPolowkiL, "jezdnia 3.5");

  // back: Tarvo2 writes its project (with one additional profile of each kind)
  tarvo2::NiweletaXYRO xyro;
  xyro.Nazwa = "Rów L";
  xyro.Liczba = 2;
  xyro.Wierzcholki[0] = {};
  xyro.Wierzcholki[0].Pik = 10.0;
  xyro.Wierzcholki[0].Rze = 99.0;
  xyro.Wierzcholki[1].Pik = 300.0;
  xyro.Wierzcholki[1].Rze = 98.25;
  tarvo2::NiweletyXYRO.push_back(xyro);
  tarvo2::NiweletaXY xy;
  xy.Nazwa = "Ściek";
  xy.Liczba = 2;
  xy.Punkty[0] = {5.0, 100.5};
  xy.Punkty[1] = {15.0, 100.25};
  tarvo2::NiweletyXY.push_back(xy);
  const std::string t = Sciezka("z_tarvo2.tvr");
  ASSERT_TRUE(tarvo2::projekt::ZapiszProjekt(t, false).Ok);

  const auto zalomy = ZalomyDane;
  const auto profil = NiweletyXYRO[0].Punkty;
  testy::CzystyModel();
  ASSERT_TRUE(WczytajTraseTVR(t, m)) << m;
  ASSERT_EQ(ZalomyDane.size(), zalomy.size());
  for (size_t i = 0; i < zalomy.size(); ++i) {
    EXPECT_DOUBLE_EQ(ZalomyDane[i].X, zalomy[i].X);
    EXPECT_DOUBLE_EQ(ZalomyDane[i].Y, zalomy[i].Y);
    EXPECT_FLOAT_EQ(ZalomyDane[i].A1, zalomy[i].A1);
    EXPECT_FLOAT_EQ(ZalomyDane[i].R, zalomy[i].R);
  }
  EXPECT_EQ(OdKrawL.size(), 1u);
  ASSERT_EQ(Spadki.size(), 1u);
  EXPECT_FLOAT_EQ(Spadki[0].L, 30.0f);
  EXPECT_EQ(TabPdk.Ilosc, 1);

  ASSERT_TRUE(WczytajGNiwTVR(t, "NiwZ_z_tarvo2", m)) << m;
  ASSERT_EQ(NiweletyXYRO.Ilosc, 1);
  EXPECT_EQ(NiweletyXYRO[0].Nazwa, "NiwZ_z_tarvo2");
  ASSERT_EQ(NiweletyXYRO[0].IloscPunktow, 3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Punkty[i].X, profil[i].X);
    EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Punkty[i].Y, profil[i].Y);
    EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Punkty[i].R, profil[i].R);
  }
  std::vector<std::string> oferowane;
  std::string chce = "Rów L";
  Porty().WybierzZListy = [&](const std::string&, const std::vector<std::string>& l, std::string& w) {
    oferowane = l;
    w = chce;
    return true;
  };
  ASSERT_TRUE(WczytajNNiwTVR(t, m)) << m;
  EXPECT_NE(std::find(oferowane.begin(), oferowane.end(), "Rów L"), oferowane.end());
  EXPECT_EQ(m, "Wczytano niweletę Rów L z pliku " + t);
  ASSERT_EQ(NiweletaXYROBiezaca.IloscPunktow, 2);
  EXPECT_DOUBLE_EQ(NiweletaXYROBiezaca.Punkty[1].Y, 98.25);
  chce = "Ściek";
  ASSERT_TRUE(WczytajDNiwTVR(t, m)) << m;
  EXPECT_EQ(NiweletaXYBiezaca.Nazwa, "Ściek");
  ASSERT_EQ(NiweletaXYBiezaca.IloscPunktow, 2);
  EXPECT_DOUBLE_EQ(NiweletaXYBiezaca.Punkty[0].Y, 100.5);
  // a cancelled choice leaves the current profile as it was
  Porty().WybierzZListy = [](const std::string&, const std::vector<std::string>&, std::string&) { return false; };
  EXPECT_FALSE(WczytajDNiwTVR(t, m));
  EXPECT_EQ(m, "Anulowano wczytanie niwelety XYRO.");
  EXPECT_EQ(NiweletaXYBiezaca.Nazwa, "Ściek");
}

// A half whose rows hold Pelago's codes of an elevation after lengths of every kind (to the
// terrain, to the ditch, the route's edge): the export opens in Tarvo2 with those cells as written,
// though Tarvo2 reads a code after a length that is no number as a level slope.
TEST_F(Wymiana, KodyWysokosciPoKazdejDlugosciOtwierajaSieWTarvo2) {
  struct Wiersz {
    TKomorkaPolowki odl, spadek;
    const char* zapisany;
  };
  const std::vector<Wiersz> wiersze = {
      {{0.0f, 'T'}, {0.0f, 'R'}, "R"}, {{0.0f, 'R'}, {2.0f, 'D'}, "D2"}, {{3.0f, 'G'}, {0.0f, 'T'}, "T"},
      {{0.0f, 'T'}, {1.0f, 'N'}, "N1"}, {{0.0f, 'R'}, {0.0f, 'R'}, "R"},
  };
  DefinicjaPolowki& d = Polowki[0];
  d.IloscWierszy = static_cast<int32_t>(wiersze.size());
  for (size_t i = 0; i < wiersze.size(); ++i)
    d.Wiersze[i] = {wiersze[i].odl, wiersze[i].odl, wiersze[i].spadek, wiersze[i].spadek, {0.0f, 'N', -1}};
  const std::string p = Sciezka("kody.tvr");
  std::string m;
  ASSERT_TRUE(EksportTVR(p, m)) << m;
  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  for (size_t i = 0; i < wiersze.size(); ++i)
    EXPECT_EQ(tarvo2::TabelaPP[0].PolowkaL[i].Spadek, wiersze[i].zapisany) << i;
}

// A half whose name Pelago keeps whole (150 characters) and a row whose surface it holds as "."
// (written "0,00."): the export opens in Tarvo2, the name cut to the 80 characters a section holds,
// the cell read and computed as no layer, and what Tarvo2 saves of it reopens the same.
TEST_F(Wymiana, DlugaNazwaPolowkiIPowierzchniaKropkaOtwierajaSieWTarvo2) {
  std::string nazwa;
  while (txt::Length(nazwa) < 150) nazwa += "Jezdnia główna ze ścieżką rowerową ";
  nazwa = txt::Cut(nazwa, 150);
  Polowki[0].Nazwa = nazwa;
  Polowki[0].Wiersze[1].Warstwa = {0.0f, '.', -1};
  PrzypisaniaL = {{0.0f, nazwa}};
  const std::string p = Sciezka("z_pelago.tvr");
  std::string m;
  ASSERT_TRUE(EksportTVR(p, m)) << m;
  std::vector<std::string> linie;
  files::CzytajLinie(p, linie);
  EXPECT_NE(std::find(linie.begin(), linie.end(), nazwa), linie.end());
  EXPECT_NE(std::find(linie.begin(), linie.end(), "0,00."), linie.end());

  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::TabelaPP.size(), 2u);
  const tarvo2::DanePrzekroju& pp = tarvo2::TabelaPP[0];
  EXPECT_EQ(pp.NazwaPolowkiL, txt::Cut(nazwa, 80));
  EXPECT_EQ(pp.PolowkaL[0].Warstwa, "0,00N");
  EXPECT_EQ(pp.PolowkaL[1].Warstwa, "0,00.");
  // the left half from the axis: 3.5 m of pavement N, then 1 m of no layer
  tarvo2::OblPP.ObliczMetodaPolowkowa(0);
  const tarvo2::ListaPktPrzekroju& l = pp.Proj;
  ASSERT_EQ(l.Ilosc, 3);
  const tarvo2::PktPrzekroju& zew = l.Pkt[1];  // (1-based)
  const tarvo2::PktPrzekroju& kraw = l.Pkt[2];
  EXPECT_FLOAT_EQ(zew.Odc, -4.5f);
  EXPECT_EQ(zew.Typ.Litera, ' ');
  EXPECT_EQ(zew.Typ.Numer, -1);
  EXPECT_FLOAT_EQ(zew.Typ.Wartosc, 0.0f);
  EXPECT_FLOAT_EQ(kraw.Odc, -3.5f);
  EXPECT_EQ(kraw.Typ.Litera, 'N');

  // Tarvo2's save of it reopens the same
  const std::string t = Sciezka("z_tarvo2.tvr");
  ASSERT_TRUE(tarvo2::projekt::ZapiszProjekt(t, false).Ok);
  tarvo2::ZmienneProg.NowyProjekt();
  ASSERT_TRUE(tarvo2::projekt::OdczytajProjekt(t).Ok);
  EXPECT_EQ(tarvo2::TabelaPP[0].NazwaPolowkiL, txt::Cut(nazwa, 80));
  EXPECT_EQ(tarvo2::TabelaPP[0].PolowkaL[1].Warstwa, "0,00.");
  const std::string t2 = Sciezka("z_tarvo2_2.tvr");
  ASSERT_TRUE(tarvo2::projekt::ZapiszProjekt(t2, false).Ok);
  EXPECT_EQ(Bajty(t2), Bajty(t));
}

// The export takes the halves the sections take: left halves assigned from 0 and 100, a right
// one from 50 on a route of 300 m; each section gets the half whose stretch holds it (the last
// one up to the route's end, and before the first assignment the last one's stretch), its width
// interpolated along that stretch; Tarvo2 opens every section with both halves, and the
// half-section file holds every half the sections use.
TEST_F(Wymiana, KazdyPrzekrojMaPolowkiSwoichOdcinkow) {
  TZalomDane a, b;
  a.X = 7500000.0;
  a.Y = 5800000.0;
  b.X = 7500180.0;
  b.Y = 5800240.0;
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  OblTrasa.ObliczTrase();
  ASSERT_NEAR(DaneUstawieniaTrasy.PikKon, 300.0, 1e-6);
  auto polowka = [](const char* nazwa, float odlPocz, float odlKon) {
    DefinicjaPolowki d;
    d.Nazwa = nazwa;
    d.IloscWierszy = 1;
    d.Wiersze[0] = {{odlPocz, ' '}, {odlKon, ' '}, {-0.02f, ' '}, {-0.02f, ' '}, {0.0f, 'N', -1}};
    return d;
  };
  Polowki.Oproznij();
  Polowki.Dodaj(polowka("L1", 3.0f, 5.0f));
  Polowki.Dodaj(polowka("L2", 6.0f, 6.0f));
  Polowki.Dodaj(polowka("P1", 2.0f, 7.0f));
  PrzypisaniaL = {{0.0f, "L1"}, {100.0f, "L2"}};
  PrzypisaniaP = {{50.0f, "P1"}};
  struct Przypadek {
    float pik;
    const char *nazwaL, *szerL, *szerP;
  } const przypadki[] = {
      {30.0f, "L1", "3,60", "1,60"},    // 3 + 2 * 30/100; before P1: 2 + 5 * (30 - 50)/250
      {75.0f, "L1", "4,50", "2,50"},    // 3 + 2 * 75/100; 2 + 5 * 25/250
      {100.0f, "L2", "6,00", "3,00"},   // 2 + 5 * 50/250
      {262.5f, "L2", "6,00", "6,25"},   // 2 + 5 * 212.5/250
  };
  Przekroje.Oproznij();
  for (const Przypadek& c : przypadki) {
    PrzekrojPoprzeczny p;
    p.Pik = c.pik;
    Przekroje.Dodaj(p);
  }
  const std::string plik = Sciezka("polowki.tvr");
  std::string m;
  ASSERT_TRUE(EksportTVR(plik, m)) << m;
  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(plik);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::TabelaPP.size(), std::size(przypadki));
  for (size_t i = 0; i < std::size(przypadki); ++i) {
    const Przypadek& c = przypadki[i];
    SCOPED_TRACE(c.pik);
    const tarvo2::DanePrzekroju& pp = tarvo2::TabelaPP[i];
    EXPECT_EQ(pp.NazwaPolowkiL, c.nazwaL);
    EXPECT_EQ(pp.NazwaPolowkiP, "P1");
    EXPECT_EQ(pp.PolowkaL[0].Dlugosc, c.szerL);
    EXPECT_EQ(pp.PolowkaP[0].Dlugosc, c.szerP);
    EXPECT_EQ(pp.PolowkaP[0].Spadek, "-0,02");
  }
  const std::string pol = Sciezka("p.pol");
  ASSERT_TRUE(EksportPolowekTVR(pol, m)) << m;
  std::vector<std::string> linie;
  files::CzytajLinie(pol, linie);
  for (const char* n : {"L1", "L2", "P1"}) EXPECT_NE(std::find(linie.begin(), linie.end(), n), linie.end()) << n;
}

// Assignments stored out of chainage order (by hand, by another writer) are sorted when the
// model is read, equal chainages kept in their order: the sections' look-up and the design
// surface's take what the lists assign, and the model saves them sorted.
TEST_F(Wymiana, PrzypisaniaNieWKolejnosciPoOtwarciuPosortowane) {
  PrzypisaniaL = {{100.0f, "L2"}, {0.0f, "L1"}, {100.0f, "L3"}, {40.0f, "L4"}};
  PrzypisaniaP = {{80.0f, "P2"}, {10.0f, "P1"}};
  const std::string plik = Sciezka("m.mtp");
  std::string m;
  ASSERT_TRUE(ZapiszProjektNMT(plik, m)) << m;
  testy::CzystyModel();
  ASSERT_TRUE(WczytajProjektNMT(plik, m)) << m;
  const std::vector<TPrzypisaniePolowki> l = {{0.0f, "L1"}, {40.0f, "L4"}, {100.0f, "L2"}, {100.0f, "L3"}},
                                         p = {{10.0f, "P1"}, {80.0f, "P2"}};
  EXPECT_EQ(PrzypisaniaL, l);
  EXPECT_EQ(PrzypisaniaP, p);
  const struct {
    float pik;
    const char *l, *p;
  } przypadki[] = {{20.0f, "L1", "P1"}, {60.0f, "L4", "P1"}, {90.0f, "L4", "P2"}, {150.0f, "L3", "P2"}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.pik);
    std::string nl, np;
    NazwaPolowkiL(c.pik, nl);
    NazwaPolowkiP(c.pik, np);
    EXPECT_EQ(nl, c.l);
    EXPECT_EQ(np, c.p);
    TPrzypisanieBiezace w;
    PrzypisaniePolowkiLNaPik(c.pik, w);
    EXPECT_EQ(w.Nazwa, c.l);
  }
  const std::string zapis = Sciezka("m2.mtp");
  ASSERT_TRUE(ZapiszProjektNMT(zapis, m)) << m;
  testy::CzystyModel();
  ASSERT_TRUE(WczytajProjektNMT(zapis, m)) << m;
  EXPECT_EQ(PrzypisaniaL, l);
}

// ---- lists beyond what Tarvo2 reads ---------------------------------------------------------

static_assert(MaxPunktowTerenuTVR == tarvo2::MaxPunktowNiw);
static_assert(MaxWierzcholkowNiweletyTVR == tarvo2::MaxPunktowNiw);
static_assert(MaxPunktowPrzekrojuTVR == tarvo2::MaxPktPrzekroju);
static_assert(MaxOdcietejTVR == static_cast<double>(tarvo2::MaksOdcietaPrzekroju));

// A terrain line shaped like a survey's: a 3.3 km route over hills (levels 140 - 165 m) with
// ditches and small steps, sampled at uneven chainages as the TIN's lines cross the axis.
std::vector<TPunktPikRze> TerenTrasy(int n, double dlugosc) {
  std::vector<TPunktPikRze> t;
  uint32_t los = 12345;
  auto u = [&] {
    los = los * 1664525u + 1013904223u;
    return (los >> 8) / 16777216.0;
  };
  double s = 0.0;
  const double krok = dlugosc / (n - 1);
  for (int i = 0; i < n; ++i) {
    const double z = 152.0 + 9.0 * std::sin(s / 420.0) + 2.5 * std::sin(s / 73.0 + 1.0) + 0.35 * std::sin(s / 9.0) +
                     (std::fmod(s, 250.0) < 6.0 ? -0.8 : 0.0) + 0.03 * (u() - 0.5);
    t.push_back({s, z});
    s = i + 2 == n ? dlugosc : s + krok * (0.3 + 1.4 * u());
    s = std::min(s, dlugosc);
  }
  return t;
}

// The level of a polyline (chainage ascending) at a chainage, by its own linear interpolation.
double Poziom(const std::vector<std::pair<double, double>>& l, double s) {
  auto b = std::lower_bound(l.begin(), l.end(), s, [](const auto& p, double v) { return p.first < v; });
  if (b == l.begin()) return b->second;
  if (b == l.end()) return l.back().second;
  const auto a = b - 1;
  if (b->first - a->first < 1e-12) return b->second;
  return a->second + (b->second - a->second) * (s - a->first) / (b->first - a->first);
}

// A route of 2,000 and of 20,000 terrain points: Tarvo2's reader takes the file, its terrain
// line has at most 300 points, begins and ends where the full one does, and every point of the
// full line lies within the reported tolerance of it (plus the millimetre of the file's numbers).
TEST_F(Wymiana, DlugiTerenPrzerzedzonyDoTarvo2ZTolerancja) {
  for (const int n : {2000, 20000}) {
    SCOPED_TRACE(n);
    ModelEksportu();
    NiweletyXYRO[0].Punkty = {{0, 150, 0, ""}, {1600, 160, 8000, "W1"}, {3300, 148, 0, ""}};
    const std::vector<TPunktPikRze> pelny = TerenTrasy(n, 3300.0);
    LiniaTerenuNiw.Oproznij();
    for (const auto& p : pelny) LiniaTerenuNiw.Dodaj(p);
    const std::string p = Sciezka("dlugi.tvr");
    std::string m;
    port_.AnswerYes();
    ASSERT_TRUE(EksportTVR(p, m)) << m;
    EXPECT_EQ(LiniaTerenuNiw.Ilosc, n);  // the model keeps its whole line
    const std::string klucz = "rzędne różnią się od pełnego terenu mniej niż ";
    const size_t k = m.find(klucz);
    ASSERT_NE(k, std::string::npos) << m;
    EXPECT_EQ(m.rfind("Zapis (eksport) " + p + "\nTeren niwelety przerzedzony do 300 punktów", 0), 0u) << m;
    double hdop = 0.0;
    ASSERT_TRUE(txt::TryStrToFloat(m.substr(k + klucz.size(), m.find(' ', k + klucz.size()) - k - klucz.size()), hdop))
        << m;
    EXPECT_NE(m.find("(eliminacja hdop=" + txt::FormatFloat("#0.000", hdop) + " ; lmax=3300,00) " +
                     std::to_string(n) + " - "),
              std::string::npos)
        << m;

    tarvo2::ZmienneProg.NowyProjekt();
    const auto w = tarvo2::projekt::OdczytajProjekt(p);
    ASSERT_TRUE(w.Ok) << w.Blad;
    const auto& t = tarvo2::WierszeTerenu;
    ASSERT_LE(t.size(), 300u);
    ASSERT_GE(t.size(), 100u);  // the fitting tolerance keeps the line near the limit
    std::vector<std::pair<double, double>> cienki;
    for (const auto& r : t) cienki.push_back({txt::StrToFloatDef(r.Pik, -1), txt::StrToFloatDef(r.Rze, -1)});
    EXPECT_NEAR(cienki.front().first, pelny.front().Pik, 0.0005);
    EXPECT_NEAR(cienki.back().first, pelny.back().Pik, 0.0005);
    double odchylka = 0.0;
    for (const auto& q : pelny) odchylka = std::max(odchylka, std::fabs(Poziom(cienki, q.Pik) - q.Rze));
    EXPECT_LT(odchylka, hdop + 0.001) << "hdop " << hdop;
    EXPECT_GT(hdop, 0.0);
    EXPECT_LT(hdop, 1.0);  // the hills and ditches of the line need centimetres, not metres
  }
}

// A line within the limit is written whole and the message says nothing more; the existing
// ground or the design line of a cross-section beyond Tarvo2's 100 points is thinned, and the
// message says so for each surface. A main profile of more vertices than Tarvo2 keeps, or an
// offset beyond its reach: nothing is written, an old file stays, and the message says what to
// do.
TEST_F(Wymiana, ListyPozaZakresemTarvo2PrzerzedzoneLubOdrzucone) {
  const std::string p = Sciezka("e.tvr");
  std::string m;
  // the section's ground of 180 points, the other's design line of 150
  for (int i = 0; i < 180; ++i)
    Przekroje[0].Teren.P[static_cast<size_t>(i)] = {-45.0f + 0.5f * i, static_cast<float>(100.0 + 0.3 * std::sin(i * 0.2)), {0.0f, ' ', -1}};
  Przekroje[0].Teren.Ilosc = 180;
  for (int i = 0; i < 150; ++i)
    Przekroje[1].Proj.P[static_cast<size_t>(i)] = {-30.0f + 0.4f * i, static_cast<float>(101.0 + 0.2 * std::cos(i * 0.3)), {0.0f, 'N', -1}};
  Przekroje[1].Proj.Ilosc = 150;
  ASSERT_TRUE(EksportTVR(p, m)) << m;
  const std::string teren = "\nTeren przerzedzony do 100 punktów, które przyjmuje TARVO2, w przekrojach: 1 szt.;";
  const std::string projekt = "\nProjekt przerzedzony do 100 punktów, które przyjmuje TARVO2, w przekrojach: 1 szt.; "
                              "rzędne różnią się od pełnego projektu mniej niż ";
  EXPECT_NE(m.find(teren), std::string::npos) << m;
  EXPECT_GT(m.find(projekt), m.find(teren)) << m;
  EXPECT_EQ(m.find("Teren niwelety"), std::string::npos) << m;
  tarvo2::ZmienneProg.NowyProjekt();
  auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::TabelaPP.size(), 2u);
  EXPECT_LE(tarvo2::TabelaPP[0].Teren.Ilosc, 100);
  EXPECT_GE(tarvo2::TabelaPP[0].Teren.Ilosc, 3);
  EXPECT_EQ(tarvo2::TabelaPP[1].Teren.Ilosc, 3);
  EXPECT_EQ(tarvo2::TabelaPP[0].PktPowierzchniowe.Ilosc, 2);
  EXPECT_LE(tarvo2::TabelaPP[1].PktPowierzchniowe.Ilosc, 100);
  EXPECT_GE(tarvo2::TabelaPP[1].PktPowierzchniowe.Ilosc, 50);
  const std::string dobry = Bajty(p);

  struct Przypadek {
    const char* opis;
    std::function<void()> psuj;
    const char* rada;
  };
  const Przypadek przypadki[] = {
      {"niweleta", [] {
         NiweletyXYRO[0].Punkty.clear();
         for (int i = 0; i < 301; ++i) NiweletyXYRO[0].Punkty.push_back({i * 1.0, 100.0, 0.0, ""});
         NiweletyXYRO[0].IloscPunktow = 301;
       },
       "Niweleta Glowna ma 301 wierzchołków, a TARVO2 przyjmuje najwyżej 300. Usuń zbędne wierzchołki"},
      {"odcięta", [] { Przekroje[1].Teren.P[2].Odl = 10000.5f; },
       "Przekrój 2 (pik. 40,00) ma punkt o odciętej 10000,50 m, a TARVO2 przyjmuje odcięte od -10000 do 10000 m."},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    ModelEksportu();
    c.psuj();
    port_.AnswerYes();
    EXPECT_FALSE(EksportTVR(p, m));
    EXPECT_EQ(m.rfind("Nie zapisano " + p + ": " + c.rada, 0), 0u) << m;
    EXPECT_EQ(Bajty(p), dobry);
  }
}

// The existing ground of the one section of a project file, read by Tarvo2's reader: at most
// 100 points from -100 to 100, every crossing within hdop of it (plus the millimetre of the
// file's numbers).
void SprawdzTerenWPliku(const std::string& p, const std::vector<testy::Przeciecie>& kr, double hdop) {
  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::TabelaPP.size(), 1u);
  const tarvo2::ListaPktPrzekroju& tt = tarvo2::TabelaPP[0].Teren;
  ASSERT_LE(tt.Ilosc, 100);
  ASSERT_GE(tt.Ilosc, 50);
  std::vector<TPunktPP> cienki;
  for (int32_t k = 1; k <= tt.Ilosc; ++k) {
    const tarvo2::PktPrzekroju& q = tt.Pkt[static_cast<size_t>(k)];
    cienki.push_back({q.Odc, q.Rze, {}});
  }
  EXPECT_NEAR(cienki.front().Odl, -100.0, 0.0005);
  EXPECT_NEAR(cienki.back().Odl, 100.0, 0.0005);
  double odch = 0.0;
  for (const testy::Przeciecie& q : kr)
    odch = std::max(odch, std::fabs(testy::PoziomLinii(cienki, static_cast<int32_t>(cienki.size()), -100.0 + q.Odl) - q.Rz));
  EXPECT_LT(odch, hdop + 0.001) << "hdop " << hdop;
}

// A section of +-100 m across dense surveyed ground (E 7.5e6, N 5.8e6): some 600 crossings, more
// than the section's own ground holds (200) and than Tarvo2 takes (100). The export thins the
// section's whole ground, so the tolerance it states holds against every crossing of the model
// (plus the millimetre of the file's numbers), not only against the section's thinned ground.
TEST_F(Wymiana, PrzekrojZGestegoTerenuZTolerancjaWobecWszystkichPrzeciec) {
  const double e0 = 7506543.21, n0 = 5809876.54, kier = 211.0 * std::acos(-1.0) / 180.0;
  ASSERT_TRUE(testy::ProstaTrasa(e0, n0, kier, 500.0));
  Przekroje.Oproznij();
  PrzekrojPoprzeczny pp;
  pp.Pik = 250.0f;
  pp.SzerL = -100.0f;
  pp.SzerP = 100.0f;
  Przekroje.Dodaj(pp);
  const float s = pp.Pik - 0.009f;  // where the computation lays the section
  const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, -100.0), b = OblTrasa.PunktOdsunietyNaPik(s, 100.0);
  testy::TerenGesty t;
  t.DodajPas({a.X, a.Y}, {b.X, b.Y}, 4.0, 5u);
  const std::vector<testy::Przeciecie> kr = t.Przeciecia({a.X, a.Y}, {b.X, b.Y});
  ASSERT_GT(kr.size(), 400u);
  const auto porty = Porty();
  Porty().ObliczPrzekroje = [] {
    std::string k;
    ObliczPrzekroje(k, true, true, false);
  };
  const std::string p = Sciezka("gesty.tvr");
  std::string m;
  const bool ok = EksportTVR(p, m);
  Porty() = porty;
  ASSERT_TRUE(ok) << m;
  ASSERT_EQ(Przekroje[0].Teren.Ilosc, 200);
  const std::string klucz = "\nTeren przerzedzony do 100 punktów, które przyjmuje TARVO2, w przekrojach: 1 szt.; "
                            "rzędne różnią się od pełnego terenu mniej niż ";
  const size_t at = m.find(klucz);
  ASSERT_NE(at, std::string::npos) << m;
  double hdop = 0.0;
  const size_t od = at + klucz.size();
  ASSERT_TRUE(txt::TryStrToFloat(m.substr(od, m.find(' ', od) - od), hdop)) << m;
  EXPECT_GT(hdop, 0.0);

  SprawdzTerenWPliku(p, kr, hdop);

  // The export reads the section's whole ground, not its list: a list that lost its far part
  // (as a cut by the lines' order left it) is exported from the whole ground all the same.
  Przekroje[0].Teren.Ilosc = 120;
  const std::string p2 = Sciezka("gesty2.tvr");
  ASSERT_TRUE(EksportTVR(p2, m)) << m;
  EXPECT_NE(m.find(klucz + TekstTolerancji(hdop) + " m."), std::string::npos) << m;
  SprawdzTerenWPliku(p2, kr, hdop);
}

// The tolerance a message states for the thinned lines of one surface ("... rzędne różnią się od
// pełnego <surface> mniej niż X m."); -1 when the message has no such note.
double Tolerancja(const std::string& m, const std::string& powierzchnia) {
  const std::string klucz = "rzędne różnią się od pełnego " + powierzchnia + " mniej niż ";
  const size_t at = m.find(klucz);
  if (at == std::string::npos) return -1.0;
  const size_t od = at + klucz.size();
  double hdop = -1.0;
  return txt::TryStrToFloat(m.substr(od, m.find(' ', od) - od), hdop) ? hdop : -1.0;
}

// A line of a section as Tarvo2 read it (its slots from 1), offsets ascending.
std::vector<TPunktPP> Punkty(const tarvo2::ListaPktPrzekroju& l) {
  std::vector<TPunktPP> w;
  for (int32_t k = 1; k <= l.Ilosc; ++k) {
    const tarvo2::PktPrzekroju& q = l.Pkt[static_cast<size_t>(k)];
    w.push_back({q.Odc, q.Rze, {q.Typ.Wartosc, q.Typ.Litera, q.Typ.Numer}});
  }
  return w;
}

// A dense design surface (E 7.5e6, N 5.8e6): the section's design line from its triangles holds
// some 800 crossings, the section itself 200, Tarvo2 100. The export thins the section's whole
// design line, says so with the tolerance as it does for the ground, and the design line Tarvo2
// reads lies within that tolerance (and the millimetre of the file's numbers) of every crossing of
// the whole line, from its first point to its last, every segment of the design's type.
TEST_F(Wymiana, GestyProjektPrzerzedzonyZTolerancja) {
  const double e0 = 7496543.21, n0 = 5821987.65, kier = 127.0 * std::acos(-1.0) / 180.0;
  ASSERT_TRUE(testy::ProstaTrasa(e0, n0, kier, 600.0));
  Przekroje.Oproznij();
  PrzekrojPoprzeczny pp;
  pp.Pik = 300.0f;
  pp.SzerL = -150.0f;
  pp.SzerP = 150.0f;
  Przekroje.Dodaj(pp);
  const float s = pp.Pik - 0.009f;  // where the computation lays the section
  const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, -150.0), b = OblTrasa.PunktOdsunietyNaPik(s, 150.0);
  // the strip's rows lie 0.7 m apart across it: its axis 0.45 m aside lies between two rows
  const double ux = (b.X - a.X) / 300.0, uy = (b.Y - a.Y) / 300.0;
  testy::TerenGesty t(WspP);
  t.DodajPas({a.X + 0.45 * uy, a.Y - 0.45 * ux}, {b.X + 0.45 * uy, b.Y - 0.45 * ux}, 4.0, 11u);
  const std::vector<testy::Przeciecie> kr = t.Przeciecia({a.X, a.Y}, {b.X, b.Y});
  ASSERT_GT(kr.size(), 600u);
  const auto porty = Porty();
  Porty().ObliczPrzekroje = [] {
    std::string k;
    ObliczPrzekroje(k, true, true, false);
  };
  const std::string p = Sciezka("projekt.tvr");
  std::string m;
  const bool ok = EksportTVR(p, m);
  Porty() = porty;
  ASSERT_TRUE(ok) << m;
  ASSERT_EQ(Przekroje[0].Proj.Ilosc, 200);
  ASSERT_EQ(Przekroje[0].ProjPelny.size(), kr.size() + 2);
  EXPECT_EQ(m.find("Teren przerzedzony"), std::string::npos) << m;
  const std::string nota = "\nProjekt przerzedzony do 100 punktów, które przyjmuje TARVO2, w przekrojach: 1 szt.; "
                           "rzędne różnią się od pełnego projektu mniej niż ";
  ASSERT_NE(m.find(nota), std::string::npos) << m;
  const double hdop = Tolerancja(m, "projektu");
  EXPECT_GT(hdop, 0.0);
  EXPECT_LT(hdop, 0.2);

  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::TabelaPP.size(), 1u);
  const std::vector<TPunktPP> cienki = Punkty(tarvo2::TabelaPP[0].PktPowierzchniowe);
  ASSERT_LE(cienki.size(), 100u);
  ASSERT_GE(cienki.size(), 75u);  // the fitting tolerance keeps it near the limit
  EXPECT_NEAR(cienki.front().Odl, -150.0, 0.0005);
  EXPECT_NEAR(cienki.back().Odl, 150.0, 0.0005);
  const int32_t n = static_cast<int32_t>(cienki.size());
  double odch = 0.0;
  for (const testy::Przeciecie& q : kr)
    odch = std::max(odch, testy::PozaLinia(cienki, n, -150.0 + q.Odl, q.Rz, 0.0005));
  EXPECT_LT(odch, hdop + 0.0005) << "hdop " << hdop;
  for (int32_t k = 0; k + 1 < n; ++k) EXPECT_EQ(cienki[static_cast<size_t>(k)].Typ.Litera, 'G') << k;
}

// A quarry (benches 10 m high, their walls near-vertical, a few centimetres to 3 dm wide) shot as a
// surveyor would and triangulated by the generator (every side of a triangle a line); a route
// along the pit with sections every 8 m of +-45 m across the walls. Every section the export
// writes holds the model's surface, read by
// the test on its own (where each section enters and leaves each triangle), within the tolerance
// the message states (0 where no section had to be thinned), allowing the millimetre the file's
// numbers give offsets and levels.
TEST_F(Wymiana, PrzekrojeKamieniolomuWTolerancjiModelu) {
  testy::CzystyModel();
  testy::TKamieniolom k;
  k.Dlugosc = 40.0;
  k.Lawy = 3;
  k.Szerokosc = 12.0;
  k.Krok = 2.0;
  k.Brzeg = 15.0;
  for (const TPunktNMT& q : k.Punkty()) TEREN.DodajPunkt(q);
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 5000);
  // the route along the pit, 3 m off its central line, with its profile
  const double c = std::cos(k.Kierunek), sn = std::sin(k.Kierunek);
  ASSERT_TRUE(testy::ProstaTrasa(k.E0 - 60.0 * c - 3.0 * sn, k.N0 - 60.0 * sn + 3.0 * c, k.Kierunek, 120.0));
  NiweletaXYRO nw;
  nw.Nazwa = "Glowna";
  nw.Punkty = {{0, 270, 0, ""}, {120, 272, 0, ""}};
  nw.IloscPunktow = 2;
  NiweletyXYRO.Dodaj(nw);
  wlGen.Tekst = "Glowna";
  Przekroje.Oproznij();
  for (int i = 1; i <= 14; ++i) {
    PrzekrojPoprzeczny pp;
    pp.Pik = static_cast<float>(i * 8.0);
    pp.SzerL = -45.0f;
    pp.SzerP = 45.0f;
    Przekroje.Dodaj(pp);
  }
  const auto porty = Porty();
  Porty().ObliczPrzekroje = [] {
    std::string kom;
    ObliczPrzekroje(kom, true, true, false);
  };
  const std::string p = Sciezka("kamieniolom.tvr");
  std::string m;
  const bool ok = EksportTVR(p, m);
  Porty() = porty;
  ASSERT_TRUE(ok) << m;
  const double hdop = std::max(Tolerancja(m, "terenu"), 0.0);
  EXPECT_NE(m.find("\nTeren przerzedzony do 100 punktów"), std::string::npos) << m;  // some are

  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::TabelaPP.size(), 14u);
  size_t naScianach = 0;
  for (int32_t i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    const float s = Przekroje[i].Pik - 0.009f;  // where the computation lays the section
    const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, -45.0), b = OblTrasa.PunktOdsunietyNaPik(s, 45.0);
    const std::vector<TPunktPP> teren = Punkty(tarvo2::TabelaPP[static_cast<size_t>(i)].Teren);
    ASSERT_GE(teren.size(), 2u);
    ASSERT_LE(teren.size(), 100u);
    const int32_t n = static_cast<int32_t>(teren.size());
    for (const testy::Przeciecie& q : testy::PowierzchniaWzdluz(TEREN, {a.X, a.Y}, {b.X, b.Y})) {
      if (q.Odl < 1e-6 || q.Odl > 90.0 - 1e-6) continue;
      naScianach += q.Rz > 251.0 && q.Rz < 259.0;
      EXPECT_LT(testy::PozaLinia(teren, n, -45.0 + q.Odl, q.Rz, 0.0006), hdop + 0.0006) << q.Odl << " " << q.Rz;
    }
  }
  EXPECT_GT(naScianach, 50u);  // the sections cross the walls' faces
}

// Pelago's sections through a design of rubble (G), of E and of N, exported and opened in Tarvo2:
// its design-section editor shows every section's design points on the surface-method page, goes
// from section to section and closes without asking "Nieprawidłowe dane, pominąć wprowadzone
// zmiany?", and the sections' points stay as Tarvo2 read them.
TEST_F(Wymiana, ProjektEksportuPrzechodziPrzezOknoTarvo2BezPytania) {
  const double e0 = 7512345.67, n0 = 5798765.43, kier = 38.0 * std::acos(-1.0) / 180.0;
  ASSERT_TRUE(testy::ProstaTrasa(e0, n0, kier, 120.0));
  const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(0.0, 0.0), b = OblTrasa.PunktOdsunietyNaPik(120.0, 0.0);
  testy::TerenGesty(TEREN).DodajPas({a.X, a.Y}, {b.X, b.Y}, 40.0, 3u);
  testy::TerenGesty(WspP).DodajPas({a.X, a.Y}, {b.X, b.Y}, 16.0, 7u);
  for (int32_t t = 0; t < WspP.IloscTrojkatow; ++t)
    WspP.Trojkaty[static_cast<size_t>(t)].Typ = t % 3 == 0 ? TTypNawierzchni{0.3f, 'G', -1}
                                              : t % 3 == 1 ? TTypNawierzchni{0.0f, 'E', -1}
                                                           : TTypNawierzchni{0.45f, 'N', -1};
  Przekroje.Oproznij();
  for (const float pik : {30.0f, 60.0f, 90.0f}) {
    PrzekrojPoprzeczny pp;
    pp.Pik = pik;
    pp.SzerL = -15.0f;
    pp.SzerP = 15.0f;
    Przekroje.Dodaj(pp);
  }
  const auto porty = Porty();
  Porty().ObliczPrzekroje = [] {
    std::string k;
    ObliczPrzekroje(k, true, true, false);
  };
  const std::string p = Sciezka("okno.tvr");
  std::string m;
  const bool ok = EksportTVR(p, m);
  Porty() = porty;
  ASSERT_TRUE(ok) << m;

  tarvo2::ZmienneProg.NowyProjekt();
  const auto w = tarvo2::projekt::OdczytajProjekt(p);
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(tarvo2::TabelaPP.size(), 3u);
  std::string litery;
  for (const tarvo2::DanePrzekroju& pp : tarvo2::TabelaPP) {
    ASSERT_GE(pp.PktPowierzchniowe.Ilosc, 10);
    for (int32_t k = 1; k <= pp.PktPowierzchniowe.Ilosc; ++k)
      litery += pp.PktPowierzchniowe.Pkt[static_cast<size_t>(k)].Typ.Litera;
  }
  for (const char l : {'G', 'E', 'N'}) EXPECT_NE(litery.find(l), std::string::npos) << l;
  const std::vector<tarvo2::DanePrzekroju> przed = tarvo2::TabelaPP;
  tarvo2::NrBiezacegoPP = 0;

  tarvo2::TfPPolowki fp;
  tarvo2::TfPProj f(&fp);
  tarvo2::PodlaczSiatkePowierzchniowa(f, {});
  f.FormShow();
  f.PC_WyborMetody->setCurrentIndex(1);  // "METODA POWIERZCHNIOWA"
  ASSERT_EQ(tarvo2::wlPP.Polowkowa, 0);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(tarvo2::NrBiezacegoPP, i);
    const tarvo2::ListaPktPrzekroju& l = przed[static_cast<size_t>(i)].PktPowierzchniowe;
    EXPECT_EQ(f.SG_Pow->Cells(l.Ilosc - 1, 1).empty(), false);
    EXPECT_TRUE(f.SG_Pow->Cells(l.Ilosc, 1).empty());
    if (i < 2) f.BB_Next->click();
  }
  f.B_Zamknij->click();
  EXPECT_TRUE(port_.Asked().empty()) << port_.Asked().front().text;
  for (size_t i = 0; i < 3; ++i) {
    const tarvo2::ListaPktPrzekroju &l = tarvo2::TabelaPP[i].PktPowierzchniowe, &l0 = przed[i].PktPowierzchniowe;
    ASSERT_EQ(l.Ilosc, l0.Ilosc) << i;
    for (int32_t k = 1; k <= l.Ilosc; ++k) {
      const tarvo2::PktPrzekroju &q = l.Pkt[static_cast<size_t>(k)], &q0 = l0.Pkt[static_cast<size_t>(k)];
      EXPECT_TRUE(q.Odc == q0.Odc && q.Rze == q0.Rze && q.Typ.Wartosc == q0.Typ.Wartosc &&
                  q.Typ.Litera == q0.Typ.Litera && q.Typ.Numer == q0.Typ.Numer)
          << i << " " << k;
    }
  }
}

TEST_F(Wymiana, NiweletaGlowna301PunktowObcieta) {
  std::vector<std::string> l = {std::string(30, '_') + "GNiw_2000", "301"};
  for (int i = 0; i < 301; ++i) l.push_back(std::to_string(i) + ";100;0;");
  std::string t;
  for (const auto& s : l) t += s + "\r\n";
  const std::string p = Sciezka("g.tvr");
  std::ofstream(p, std::ios::binary) << t;
  std::vector<std::string> komunikaty;
  OknoGlowne().Komunikat = [&](const std::string& k) { komunikaty.push_back(k); };
  std::string m;
  NiweletyXYRO.Oproznij();
  ASSERT_TRUE(WczytajGNiwTVR(p, "Nowa", m)) << m;
  EXPECT_EQ(NiweletyXYRO[0].IloscPunktow, 300);
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), "Niweleta może mieć tylko 300 punktów."), komunikaty.end());
}

}  // namespace
}  // namespace pelago::pliki
