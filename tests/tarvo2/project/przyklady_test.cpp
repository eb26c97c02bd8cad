// The example files of the program folder's "Przyklady": built through the editors, written by
// the program's writers, and read back by its readers. Also the whole-project round trip: every
// value the editors set comes back from the file as memory held it, the quantities included.
//
// To write the shipped example files again (after a change of a writer), run
//   DROGI_ZAPISZ_PRZYKLADY=<source>/data/Przyklady/ test_tarvo2_project --gtest_filter='Przyklady.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/ekran_pp_uklad.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/tabele_pp.h"
#include "projekt_przykladowy.h"

namespace tarvo2::przyklad {
namespace {

namespace fs = std::filesystem;


// ---- record comparisons of the round trip ----------------------------------------------------

#define POLE(f) EXPECT_EQ(a.f, b.f) << gdzie << " ." #f

void Porownaj(const TZalomDane& a, const TZalomDane& b, const std::string& gdzie) {
  POLE(Opis); POLE(WspY); POLE(WspX); POLE(A1); POLE(A2); POLE(R); POLE(PoszerzenieL);
  POLE(PoszerzenieP); POLE(SpadekLuk); POLE(SpadekNajazdL); POLE(SpadekZjazdL);
  POLE(SpadekNajazdP); POLE(SpadekZjazdP); POLE(Rampa1); POLE(Rampa2);
  POLE(WydluzDoKlotoidy1); POLE(WydluzDoKlotoidy2); POLE(KopiujNajazd);
}

void Porownaj(const ListaPktPrzekroju& a, const ListaPktPrzekroju& b, const std::string& gdzie) {
  POLE(Ilosc);
  for (int32_t i = 1; i <= std::min(a.Ilosc, b.Ilosc); ++i) {
    const std::string g = gdzie + " pkt " + std::to_string(i);
    const auto& x = a.Pkt[static_cast<size_t>(i)];
    const auto& y = b.Pkt[static_cast<size_t>(i)];
    EXPECT_EQ(x.Odc, y.Odc) << g;
    EXPECT_EQ(x.Rze, y.Rze) << g;
    EXPECT_EQ(x.Typ.Wartosc, y.Typ.Wartosc) << g;
    EXPECT_EQ(x.Typ.Litera, y.Typ.Litera) << g;
    EXPECT_EQ(x.Typ.Numer, y.Typ.Numer) << g;
  }
}

void Porownaj(const DanePrzekroju& a, const DanePrzekroju& b, const std::string& gdzie) {
  POLE(Pikietaz); POLE(RzednaNiwelety); POLE(PoziomPorownawczy);
  Porownaj(a.Teren, b.Teren, gdzie + " Teren");
  Porownaj(a.Proj, b.Proj, gdzie + " Proj");
  Porownaj(a.PktPowierzchniowe, b.PktPowierzchniowe, gdzie + " PktPowierzchniowe");
  POLE(PowNasyp); POLE(PowNasypDowoz); POLE(PowWykop); POLE(PowHumusIstn); POLE(PowHumusProj);
  POLE(PowWyrownawcza); POLE(PowWiazaca); POLE(PowScieralna); POLE(PowFrez); POLE(PowPodbudowa);
  POLE(PowNawAsfBet); POLE(PowNawBeton); POLE(PowKrawezniki); POLE(PowObrzeza); POLE(PowChodnik);
  POLE(PowSciek); POLE(PowGruz); POLE(PowNieulepszona); POLE(PowWykopMakro); POLE(PowNasypMakro);
  POLE(PowHumusMakro); POLE(SzerHumusMakro); POLE(PowWarstwMakro); POLE(SzerNawAsfBet);
  POLE(SzerNawBeton); POLE(SzerKrawezniki); POLE(SzerObrzeza); POLE(SzerChodnik); POLE(SzerSciek);
  POLE(SzerGruz); POLE(SzerNieulepszona); POLE(SzerWiazaca); POLE(SzerScieralna);
  POLE(SzerPodbudowa); POLE(SzerHumusIstn); POLE(SzerHumusProj);
  POLE(NazwaPolowkiL); POLE(NazwaPolowkiP); POLE(NazwaNormalnaL); POLE(NazwaNormalnaP);
  POLE(NazwaMakroL); POLE(NazwaMakroP);
  EXPECT_TRUE(a.PolowkaL == b.PolowkaL) << gdzie;
  EXPECT_TRUE(a.PolowkaP == b.PolowkaP) << gdzie;
  EXPECT_TRUE(a.NormalnaL == b.NormalnaL) << gdzie;
  EXPECT_TRUE(a.NormalnaP == b.NormalnaP) << gdzie;
  POLE(OdcOsi); POLE(MakroDhPrzekroju); POLE(RoznicaTerenuOs); POLE(NrArkusza); POLE(ArkuszX);
  POLE(ArkuszY);
}

void Porownaj(const DaneNawierzchni& a, const DaneNawierzchni& b, const std::string& gdzie) {
  // the layers in use (the reader fills the unused slots with its own placeholders)
  for (size_t i = 0; i < static_cast<size_t>(std::clamp(a.IloscWarstw, 0, 10)); ++i) {
    POLE(Warstwy[i].Grubosc); POLE(Warstwy[i].Material); POLE(Odsadzki[i]);
    POLE(Skosy[i].Wartosc); POLE(Skosy[i].Rodzaj);
  }
  for (size_t i = 0; i < static_cast<size_t>(std::clamp(a.IloscWarstwOds, 0, 10)); ++i) {
    POLE(WarstwyOds[i].Grubosc); POLE(WarstwyOds[i].Material);
  }
  POLE(H); POLE(onaw); POLE(hods); POLE(Rezerwa); POLE(IloscWarstw); POLE(IloscWarstwOds);
  POLE(Schodkowanie); POLE(Opis); POLE(Typ); POLE(Numer);
}

void Porownaj(const DaneKraweznika& a, const DaneKraweznika& b, const std::string& gdzie) {
  POLE(ks1); POLE(ks2); POLE(kh1); POLE(kh2); POLE(ls1); POLE(ls2); POLE(lh11); POLE(lh12);
  POLE(lh2); POLE(SzerokoscLawa); POLE(PodsypkaLawa); POLE(ss1); POLE(sh1); POLE(sph1);
  POLE(SzerokoscPods); POLE(ph1); POLE(Opis); POLE(NaPlask); POLE(ZeSciekiem); POLE(Typ);
  POLE(Numer); POLE(dy);
}

void Porownaj(const BlokN& a, const BlokN& b, const std::string& gdzie) {
  POLE(Pik); POLE(Rzedna); POLE(Rodzaj); POLE(sx); POLE(sy); POLE(Nazwa); POLE(Przebieg);
  POLE(ZasiegP); POLE(ZasiegG); POLE(ZasiegL); POLE(ZasiegD);
}

// The grade line's rows are texts: the editors write them with the line's decimals, the reader
// in its own pattern (".00" for nought), so their numbers compare.
#define LICZBA(f) EXPECT_EQ(txt::StrToFloatDef(a.f, -1e9), txt::StrToFloatDef(b.f, -2e9)) \
  << gdzie << " ." #f << " " << a.f << " / " << b.f
void Porownaj(const WierszNiwelety& a, const WierszNiwelety& b, const std::string& gdzie) {
  LICZBA(Pik); LICZBA(Rze); POLE(Opis); LICZBA(R);
}

void Porownaj(const WierszTerenu& a, const WierszTerenu& b, const std::string& gdzie) {
  LICZBA(Pik); LICZBA(Rze);
}
#undef LICZBA

// The settings of the profile and of the cross-sections that the project file carries (the
// computed fields and the session's, such as the grade of the slope insertion, left out).
void Porownaj(const WlasnosciNiwelety& a, const WlasnosciNiwelety& b, const std::string& gdzie) {
  POLE(Liczba); POLE(GlDokl); POLE(Dokladnosc); POLE(dGNiw); POLE(dTer);
  POLE(dEle); POLE(dNiw); POLE(dKilo); POLE(dEleD); POLE(MarginesArkusza); POLE(DrukZaklad);
}

void Porownaj(const WlasnosciPrzekroje& a, const WlasnosciPrzekroje& b, const std::string& gdzie) {
  POLE(Polowkowa); POLE(Normalna); POLE(Makroniwelacja); POLE(MakroLewa); POLE(MakroPrawa);
  POLE(DhMakro); POLE(NazwaPlikuPolowek); POLE(rTabWiersze); POLE(rTabPolaczone);
  POLE(hOpisowTabeli); POLE(NasDow); POLE(NasDowLitery); POLE(rBloki);
  POLE(RemontGlob); POLE(DopRoznicaTerenu); POLE(HumusM2); POLE(RoznicaWykNas);
  POLE(RoznicaNawPROJ); POLE(rMakroNaw); POLE(rMakroOds); POLE(Nakladki); POLE(rKodyNaw);
  POLE(rWarstwyWart); POLE(rWarstwyNaw);
}

#undef POLE

template <typename T>
void PorownajListy(const std::vector<T>& a, const std::vector<T>& b, const std::string& nazwa) {
  ASSERT_EQ(a.size(), b.size()) << nazwa;
  for (size_t i = 0; i < a.size(); ++i) Porownaj(a[i], b[i], nazwa + "[" + std::to_string(i) + "]");
}

// Everything the round trip compares, as memory holds it.
struct Stan {
  std::string Nazwa;
  std::vector<TZalomDane> Zalomy;
  std::vector<WierszNiwelety> Niweleta;
  std::vector<WierszTerenu> Teren;
  std::vector<BlokN> Bloki;
  std::vector<std::string> DefinicjeN;
  std::vector<DanePrzekroju> Przekroje;
  std::vector<DaneNawierzchni> Nawierzchnie;
  std::vector<DaneKraweznika> Krawezniki;
  TUstawieniaRysNiw kGNiw_;
  TUstawieniaMas wlMas_;
  TOpisyTabN wlOpisyTab_;
  TUstawieniaWidokuPP wlPPWidok_;
  TKoloryPrzekrojow kPP_;
  KoloryTrasa kTrasa_;
  WlasnosciTGNiw wlTGNiw_;
  WlasnosciWAR wlWAR_;
  TUstawieniaTrasy Trasa;
  WlasnosciPrzekroje wlPP_;
  WlasnosciNiwelety wlNiw_;
  WlasnosciNiwelety wlTer_;
  std::vector<std::string> Tabele;  // the earthwork table and the materials' tables
};

std::vector<std::string> TabeleIlosci() {
  TekstWPamieci raport;
  PortyPP().Raport = &raport;
  PortyPP().Teraz = [] { return 46000.5; };
  PortyPP().TytulOknaGlownego = [] { return std::string("/projekty/droga.tvr"); };
  WynikObliczenPP wynik;
  OblPP.ObliczWszystkie();
  OblPP.ObliczPrzekroje(0, wynik);
  PObliczenia.PiszTabeleRobotZiemnych(false);
  PObliczenia.PiszTabeleMaterialow(-1, true, false);
  PObliczenia.PiszTabeleMaterialow(-1, false, false);
  PortyPP().Raport = nullptr;
  PortyPP().Teraz = nullptr;
  PortyPP().TytulOknaGlownego = nullptr;
  return raport.Linie;
}

Stan Zapamietaj() {
  Stan s;
  s.Tabele = TabeleIlosci();
  s.Nazwa = NazwaProjektu;
  s.Zalomy = ZalomyDane;
  s.Niweleta = WierszeNiwelety;
  s.Teren = WierszeTerenu;
  s.Bloki = BlokiN;
  s.DefinicjeN = DefinicjeBlokowN;
  s.Przekroje = TabelaPP;
  s.Nawierzchnie = KatalogNawierzchni;
  s.Krawezniki = KatalogKraweznikow;
  s.kGNiw_ = kGNiw;
  s.wlMas_ = wlMas;
  s.wlOpisyTab_ = wlOpisyTab;
  s.wlPPWidok_ = wlPPWidok;
  s.kPP_ = kPP;
  s.kTrasa_ = kTrasa;
  s.wlTGNiw_ = wlTGNiw;
  s.wlWAR_ = wlWAR;
  s.Trasa = DaneUstawieniaTrasy;
  s.wlPP_ = wlPP;
  s.wlNiw_ = wlNiw;
  s.wlTer_ = wlTer;
  return s;
}

class Przyklady : public ::testing::Test {
 protected:
  void SetUp() override {
    zapisane_ = az;
    // the normal method's computation as the program installs it
    makro::ZainstalujNormalna();
    makro::ZainstalujMakro();
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tarvo2_przyklad_" + std::to_string(rd()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    PrzywrocDomyslnePortyPP();
    projekt::Haki.PobierzWidokPlanu = nullptr;
    projekt::Haki.UstawWidokPlanu = nullptr;
    az = zapisane_;
    ZmienneProg.NowyProjekt();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string Folder() const { return folder_.string() + "/"; }
  static std::string Przyklady_() { return std::string(DROGI_FIXTURES) + "/../../data/Przyklady/"; }

  TAutoZapis zapisane_;
  fs::path folder_;
};

// Builds the example and writes it; into the source's data folder when asked to.
TEST_F(Przyklady, ZbudowanyPrzykladZapisujeSie) {
  const char* cel = std::getenv("DROGI_ZAPISZ_PRZYKLADY");
  const std::string folder = cel && *cel ? std::string(cel) : Folder();
  Zbuduj(folder);
  ASSERT_FALSE(HasFatalFailure());
  ZapiszPliki(folder);
  // the project names its half file without a folder: it travels with the project
  wlPP.NazwaPlikuPolowek = kPolowki;
  // the plan view opens fitted to the route
  projekt::Haki.PobierzWidokPlanu = [] { return WidokPlanu(); };
  const projekt::WynikZapisu w = projekt::ZapiszProjekt(folder + kProjekt, false);
  ASSERT_TRUE(w.Ok) << (w.Komunikaty.empty() ? "" : w.Komunikaty.back());
  for (const char* f : {kProjekt, kPolowki, kNawierzchnie, kKrawezniki, kBloki})
    EXPECT_TRUE(fs::is_regular_file(folder + f)) << f;
}

// Each shipped file opens with the program's readers, complete: the project with its route,
// profile, sections, templates and blocks, its quantities computed; the half file, the two
// libraries and the block library with every block's commands readable.
TEST_F(Przyklady, DostarczonePlikiOtwierajaSieKompletne) {
  // a copy, as a designer's folder would hold it
  for (const char* f : {kProjekt, kPolowki, kNawierzchnie, kKrawezniki, kBloki})
    ASSERT_TRUE(fs::copy_file(Przyklady_() + f, Folder() + f)) << f;

  std::array<double, 3> widokPlanu{};
  projekt::Haki.UstawWidokPlanu = [&widokPlanu](const std::array<double, 3>& v) { widokPlanu = v; };
  const projekt::WynikOdczytu w = projekt::OdczytajProjekt(Folder() + kProjekt);
  ASSERT_TRUE(w.Ok) << w.Blad;
  EXPECT_EQ(NazwaProjektu, "Droga gminna - przykład");
  // the route: two curves with their clothoids
  ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
  ASSERT_EQ(ZalomyTrasy.size(), 4u);
  EXPECT_FLOAT_EQ(ZalomyDane[1].A1, 90.0f);
  EXPECT_FLOAT_EQ(ZalomyDane[2].A2, 100.0f);
  for (size_t i : {1u, 2u}) {
    EXPECT_GT(ZalomyTrasy[i].Klotoida1.A, 0.0f) << i;
    EXPECT_GT(ZalomyTrasy[i].Klotoida2.A, 0.0f) << i;
  }
  EXPECT_GT(DaneUstawieniaTrasy.PikKoncowy, 800.0);
  // the plan view shows the whole route in a paint box of 800 x 600 pixels, not much more
  {
    const TUstawieniaTrasy& t = DaneUstawieniaTrasy;
    const double polSzer = widokPlanu[0] / 1000.0 * kPlanSzer / 2.0;
    const double polWys = widokPlanu[0] / 1000.0 * kPlanWys / 2.0;
    EXPECT_GT(widokPlanu[0], 0.0);
    EXPECT_LE(t.MaxX, widokPlanu[1] + polSzer);
    EXPECT_GE(t.MinX, widokPlanu[1] - polSzer);
    EXPECT_LE(t.MaxY, widokPlanu[2] + polWys);
    EXPECT_GE(t.MinY, widokPlanu[2] - polWys);
    EXPECT_LT(std::max((t.MaxX - t.MinX) / (2.0 * polSzer), (t.MaxY - t.MinY) / (2.0 * polWys)),
              1.0);
    EXPECT_GT(std::max((t.MaxX - t.MinX) / (2.0 * polSzer), (t.MaxY - t.MinY) / (2.0 * polWys)),
              0.7);
  }
  // the profile over its terrain line
  EXPECT_EQ(wlNiw.Liczba, 4);
  EXPECT_GT(wlTer.Liczba, 30);
  EXPECT_FALSE(ElementyNiwelety.empty());
  // the blocks placed on the profile, their definitions held by the project
  ASSERT_EQ(BlokiN.size(), 2u);
  EXPECT_EQ(bloki::NazwyBlokowTekstu(DefinicjeBlokowN),
            (std::vector<std::string>{"Przepust", "Zjazd"}));
  // the half file is the one beside the project
  EXPECT_EQ(fs::path(wlPP.NazwaPlikuPolowek), fs::path(Folder() + kPolowki));
  EXPECT_EQ(wlPP.Normalna, 1);
  // the catalogue the templates use
  EXPECT_GE(naw::ZnajdzNawierzchnie(1, 'N'), 0);
  EXPECT_GE(naw::ZnajdzNawierzchnie(1, 'C'), 0);
  EXPECT_GE(naw::ZnajdzKraweznik(1, 'K'), 0);
  // sections with terrain and a template a side, computed
  ASSERT_GE(TabelaPP.size(), 10u);
  ASSERT_LE(TabelaPP.size(), 20u);
  WynikObliczenPP wynik;
  OblPP.ObliczWszystkie();
  OblPP.ObliczPrzekroje(0, wynik);
  double ziemne = 0.0, nawierzchnia = 0.0;
  for (const DanePrzekroju& p : TabelaPP) {
    EXPECT_EQ(p.Teren.Ilosc, 7) << p.Pikietaz;
    EXPECT_FALSE(p.NazwaNormalnaL.empty()) << p.Pikietaz;
    EXPECT_EQ(p.NazwaNormalnaP, "jezdnia z poboczem") << p.Pikietaz;
    EXPECT_GT(p.Proj.Ilosc, 4) << p.Pikietaz;
    ziemne += p.PowNasyp + p.PowWykop;
    nawierzchnia += p.PowScieralna + p.PowWiazaca + p.PowPodbudowa;
  }
  EXPECT_GT(ziemne, 1.0);
  // two 3.5 m lanes of 4 cm wearing course at least in every section
  EXPECT_GT(nawierzchnia, TabelaPP.size() * 7.0 * 0.04 * 0.99);

  // the sections are drawn with their pavement layers, codes and the materials' legend
  EXPECT_EQ(wlPP.rMakroNaw, 1);
  EXPECT_EQ(wlPP.rWarstwyNaw, 1);
  EXPECT_EQ(wlPP.rWarstwyWart, 1);
  EXPECT_EQ(wlPP.rKodyNaw, 1);
  // each material's area in each section, from the templates' widths and the catalogue's
  // thicknesses: the carriageway N1 (4 + 6 + 20 cm) 3.5 m a side; the footway C1 (8 + 3 + 15 cm)
  // 2 m on the left of "ulica z chodnikiem", the shoulder C1 1 m on each "jezdnia z poboczem"
  ASSERT_EQ(PolaMatPP.size(), TabelaPP.size());
  const auto pole = [](size_t nr, const char* material) {
    for (size_t m = 0; m < Materialy.size(); ++m)
      if (Materialy[m].Nazwa == material) return static_cast<double>(PolaMatPP[nr][m]);
    ADD_FAILURE() << material;
    return 0.0;
  };
  for (size_t nr = 0; nr < TabelaPP.size(); ++nr) {
    const DanePrzekroju& p = TabelaPP[nr];
    const double c1 = (p.NazwaNormalnaL == "ulica z chodnikiem" ? 2.0 : 1.0) + 1.0;
    const struct { const char* material; double pole; } oczekiwane[] = {
        {"NAS", 7.0 * 0.04 + c1 * 0.08},
        {"NAW", 7.0 * 0.06},
        {"PIA", c1 * 0.03},
        {"POD", 7.0 * 0.20 + c1 * 0.15},
    };
    for (const auto& o : oczekiwane)
      EXPECT_NEAR(pole(nr, o.material), o.pole, 1e-4) << p.Pikietaz << " " << o.material;
  }

  // the sections' sheet holds every section
  {
    ASSERT_EQ(WidokPP.rArkuszUser, 1);
    // each section's drawing box, as the view lays it out when it shows the section
    for (int32_t nr = 0; nr < static_cast<int32_t>(TabelaPP.size()); ++nr) {
      OblPP.ObliczPrzekroj(nr);
      RysPrzekroje.UstawUkladPrzekroju(nr);
    }
    ArkuszUkladuPP a;
    a.W = WidokPP.BArkusz;
    a.H = WidokPP.HArkusz;
    a.MTop = wlPPWidok.MTop;
    a.MBot = wlPPWidok.MBot;
    a.MLef = wlPPWidok.MLef;
    a.MRht = wlPPWidok.MRht;
    a.dx = wlPPWidok.dx;
    a.dy = wlPPWidok.dy;
    std::vector<float> wysokosci;  // each section's own, as the view laid it out
    for (const DanePrzekroju& p : TabelaPP) wysokosci.push_back(p.WysokoscRysunku);
    const std::vector<std::string> arkusze = UlozPrzekrojeNaArkuszach(TrybUkladuPP::Max, a);
    EXPECT_FALSE(arkusze.empty());
    // placed with its own box: not with the design of the section computed last
    for (size_t i = 0; i < TabelaPP.size(); ++i)
      EXPECT_NEAR(TabelaPP[i].WysokoscRysunku, wysokosci[i], 1e-4) << TabelaPP[i].Pikietaz;
    for (const DanePrzekroju& p : TabelaPP) EXPECT_GT(p.SzerokoscRysunku, 50.0f) << p.Pikietaz;
    EXPECT_EQ(KomunikatyPozaArkuszemPP(a.W, a.H), std::vector<std::string>{});
  }

  // the half file lists its templates, each readable into a section's rows
  std::vector<std::string> nazwy;
  ASSERT_TRUE(polowki::NazwyPolowek(Folder() + kPolowki, nazwy).Ok);
  ASSERT_EQ(nazwy, (std::vector<std::string>{"ulica z chodnikiem", "jezdnia z poboczem"}));
  for (const auto& p : PolowkiPliku()) {
    WierszeParametrow r{};
    ASSERT_TRUE(pproj::CzytajSzablon(Folder() + kPolowki, p.Nazwa, true, r).Ok) << p.Nazwa;
    for (size_t i = 0; i < p.Wiersze.size(); ++i)
      EXPECT_EQ(r[i].Warstwa, p.Wiersze[i].Warstwa) << p.Nazwa << " " << i;
  }

  // the libraries replace the catalogue
  std::string k;
  ASSERT_TRUE(projekt::WczytajBibliotekeNaw(Folder() + kNawierzchnie, false, k)) << k;
  EXPECT_EQ(KatalogNawierzchni.size(), 2u);
  ASSERT_TRUE(projekt::WczytajBibliotekeKraw(Folder() + kKrawezniki, k)) << k;
  EXPECT_EQ(KatalogKraweznikow.size(), 9u);

  // the block library: every block found, dated, with every command line a command that parses
  std::vector<std::string> linie;
  std::string blad;
  ASSERT_TRUE(bloki::CzytajPlikBlokow(Folder() + kBloki, linie, blad)) << blad;
  const auto wpisy = bloki::BlokiPliku(linie);
  ASSERT_EQ(wpisy.size(), 4u);
  EXPECT_EQ(bloki::NazwyBlokowGrupy(wpisy, "Obiekty"),
            (std::vector<std::string>{"Przepust", "Zjazd"}));
  for (const auto& b : wpisy) {
    bloki::DaneBlokWpis d;
    ASSERT_EQ(bloki::ZnajdzBlok(linie, b.Nazwa, d), "") << b.Nazwa;
    ASSERT_TRUE(d.Znaleziony) << b.Nazwa;
    EXPECT_GT(d.Data, 40000.0) << b.Nazwa;
    const auto komendy = bloki::KomendyBloku(linie, d);
    ASSERT_FALSE(komendy.empty()) << b.Nazwa;
    for (const std::string& c : komendy) {
      bool ok = false;
      switch (bloki::RozpoznajKomende(c)) {
        case bloki::RodzajKomendy::Linia:
        case bloki::RodzajKomendy::Prostokat: ok = bloki::CzytajKomendeLinia(c).ok; break;
        case bloki::RodzajKomendy::Okrag: ok = bloki::CzytajKomendeOkrag(c).ok; break;
        case bloki::RodzajKomendy::Luk: ok = bloki::CzytajKomendeLuk(c).ok; break;
        case bloki::RodzajKomendy::Tekst: ok = bloki::CzytajKomendeTekst(c).ok; break;
        case bloki::RodzajKomendy::Brak: break;
      }
      EXPECT_TRUE(ok) << b.Nazwa << ": " << c;
    }
    bloki::DaneBlok dane;
    EXPECT_EQ(bloki::CzytajBlokZPliku(Folder() + kBloki, b.Nazwa, dane, nullptr), "") << b.Nazwa;
    EXPECT_TRUE(dane.Znaleziony) << b.Nazwa;
    EXPECT_GT(dane.Zakres.MaxX - dane.Zakres.MinX, 0.5) << b.Nazwa;
  }
}

// The project names its half file without a folder while the half file lies beside it: saved
// in its folder it keeps the bare name, so the folder can be moved and opened elsewhere; saved
// into another folder it names the half file by its path, which is still found from there.
TEST_F(Przyklady, PlikPolowekObokProjektuZostajeBezFolderu) {
  const fs::path a = folder_ / "a", b = folder_ / "b", c = folder_ / "c";
  for (const fs::path& f : {a, b}) fs::create_directories(f);
  for (const char* f : {kProjekt, kPolowki})
    ASSERT_TRUE(fs::copy_file(Przyklady_() + f, a / f)) << f;
  const auto liniaPolowek = [](const fs::path& plik) {
    std::vector<std::string> linie;
    EXPECT_TRUE(files::CzytajLinie(plik.string(), linie));
    for (size_t i = 0; i + 6 < linie.size(); ++i)
      if (linie[i] == "______________________________UstawPP_2000") return linie[i + 6];
    return std::string("?");
  };
  ASSERT_EQ(liniaPolowek(a / kProjekt), kPolowki);

  // Save and Save As in the same folder
  ASSERT_TRUE(projekt::OdczytajProjekt((a / kProjekt).string()).Ok);
  ASSERT_TRUE(projekt::ZapiszProjekt((a / kProjekt).string(), false).Ok);
  EXPECT_EQ(liniaPolowek(a / kProjekt), kPolowki);
  ASSERT_TRUE(projekt::ZapiszProjekt((a / "kopia.tvr").string(), false).Ok);
  EXPECT_EQ(liniaPolowek(a / "kopia.tvr"), kPolowki);
  // the folder moved: the half file is found beside the project
  fs::rename(a, c);
  ASSERT_TRUE(projekt::OdczytajProjekt((c / "kopia.tvr").string()).Ok);
  EXPECT_EQ(fs::path(wlPP.NazwaPlikuPolowek), c / kPolowki);
  // Save As into another folder: the path of the half file, which that project opens with
  ASSERT_TRUE(projekt::ZapiszProjekt((b / kProjekt).string(), false).Ok);
  EXPECT_EQ(fs::path(liniaPolowek(b / kProjekt)), c / kPolowki);
  ASSERT_TRUE(projekt::OdczytajProjekt((b / kProjekt).string()).Ok);
  EXPECT_EQ(fs::path(wlPP.NazwaPlikuPolowek), c / kPolowki);
}

// A block placed on the grade line is saved with the level it had, and after reopening it still
// follows the grade line: moved with it when the grade line changes.
TEST_F(Przyklady, BlokNaNiweleciePoOtwarciuIdzieZaNiweleta) {
  Zbuduj(Folder());
  ASSERT_FALSE(HasFatalFailure());
  blokin::UstawRzedneBlokowN();  // as the profile view does after each recomputation
  ASSERT_EQ(BlokiN.size(), 2u);
  const auto rzednaNiwelety = [](double pik) {
    WynikRzednej w;
    RzednaNiweletyGlownej(w, pik);
    EXPECT_TRUE(w.Poprawna);
    return w.Rzedna;
  };
  EXPECT_NEAR(BlokiN[1].Rzedna, rzednaNiwelety(450.0), 1e-3);
  const std::string plik = Folder() + "bloki.tvr";
  ASSERT_TRUE(projekt::ZapiszProjekt(plik, false).Ok);
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(projekt::OdczytajProjekt(plik).Ok);
  ASSERT_EQ(BlokiN.size(), 2u);
  EXPECT_EQ(BlokiN[1].Rodzaj, 'P');
  EXPECT_EQ(BlokiN[0].Rodzaj, ' ');
  // the grade line's vertex W2 raised by a metre: the block on it goes up, the other stays
  const double przed = BlokiN[1].Rzedna;
  ASSERT_TRUE(ZmienPunktGNiw(2, "W2", 620.0, 102.9, 5000.0));
  PrzeliczNiwelety();
  blokin::UstawRzedneBlokowN();
  const double po = rzednaNiwelety(450.0);
  EXPECT_GT(po, przed + 0.3);
  EXPECT_NEAR(BlokiN[1].Rzedna, po, 1e-3);
  EXPECT_FLOAT_EQ(BlokiN[0].Rzedna, 100.5f);
}

// The whole project through its file and back: built by the editors, with the options of the
// views changed from their defaults, saved, reset and opened again; every record compares equal
// to what memory held, and so do the quantity tables.
TEST_F(Przyklady, ProjektWracaZPlikuJakWPamieci) {
  Zbuduj(Folder());
  ASSERT_FALSE(HasFatalFailure());
  // the options dialogs' settings, away from their defaults
  kGNiw.gTra = 0.35f;
  kGNiw.LTab = 4.25f;
  kGNiw.rPasy[pLukiPik] = 0;
  kGNiw.rPasy[pHektoRzedne] = 1;
  wlMas.rMas = 1;
  wlMas.Mas_yo = 30.25f;
  wlPPWidok.minLSpSkarpa = 0.75f;
  wlPPWidok.minPrSpSkarpa = 25.5f;
  wlPPWidok.PPdRze = 3;
  kPP.kPNaw = plat::RGB(1, 2, 3);
  kTrasa.krokSiatka = 50.0f;
  kTrasa.kLuki = plat::RGB(10, 20, 30);
  wlWAR.dh = 0.05f;
  wlWAR.rWAR = false;
  wlTGNiw.Zjaz_Od = 10.5f;
  wlTGNiw.rZjaz = true;
  wlPP.rTabWiersze = {1, 1, 0, 1, 0, 1};
  wlPP.NasDow = 1;
  wlPP.RemontGlob = 0;
  wlPP.rKodyNaw = 1;
  wlPP.MakroLewa = "MakLewa";
  wlPP.DhMakro = 0.75f;
  wlNiw.MarginesArkusza = 1.5f;
  const Stan przed = Zapamietaj();
  ASSERT_GT(przed.Tabele.size(), 20u);
  double ziemne = 0.0;
  for (const DanePrzekroju& p : przed.Przekroje) ziemne += p.PowNasyp + p.PowWykop;
  ASSERT_GT(ziemne, 1.0);

  const std::string plik = Folder() + "droga.tvr";
  const projekt::WynikZapisu z = projekt::ZapiszProjekt(plik, false);
  ASSERT_TRUE(z.Ok);
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(TabelaPP.empty());
  const projekt::WynikOdczytu w = projekt::OdczytajProjekt(plik);
  ASSERT_TRUE(w.Ok) << w.Blad;
  // the level of a block on the grade line is the profile's (the file holds it to the
  // centimetre): the profile recompute after the read puts it back
  blokin::UstawRzedneBlokowN();
  const Stan po = Zapamietaj();

  EXPECT_EQ(po.Nazwa, przed.Nazwa);
  PorownajListy(przed.Zalomy, po.Zalomy, "ZalomyDane");
  PorownajListy(przed.Niweleta, po.Niweleta, "WierszeNiwelety");
  PorownajListy(przed.Teren, po.Teren, "WierszeTerenu");
  PorownajListy(przed.Bloki, po.Bloki, "BlokiN");
  EXPECT_EQ(przed.DefinicjeN, po.DefinicjeN);
  PorownajListy(przed.Przekroje, po.Przekroje, "TabelaPP");
  PorownajListy(przed.Nawierzchnie, po.Nawierzchnie, "KatalogNawierzchni");
  PorownajListy(przed.Krawezniki, po.Krawezniki, "KatalogKraweznikow");
  EXPECT_TRUE(przed.kGNiw_ == po.kGNiw_);
  EXPECT_TRUE(przed.wlMas_ == po.wlMas_);
  EXPECT_TRUE(przed.wlOpisyTab_ == po.wlOpisyTab_);
  EXPECT_TRUE(przed.wlPPWidok_ == po.wlPPWidok_);
  EXPECT_TRUE(przed.kPP_ == po.kPP_);
  EXPECT_TRUE(przed.kTrasa_ == po.kTrasa_);
  EXPECT_TRUE(przed.wlTGNiw_ == po.wlTGNiw_);
  EXPECT_TRUE(przed.wlWAR_ == po.wlWAR_);
  EXPECT_TRUE(przed.Trasa == po.Trasa);
  Porownaj(przed.wlPP_, po.wlPP_, "wlPP");
  Porownaj(przed.wlNiw_, po.wlNiw_, "wlNiw");
  Porownaj(przed.wlTer_, po.wlTer_, "wlTer");
  EXPECT_EQ(przed.Tabele, po.Tabele);
}

}  // namespace
}  // namespace tarvo2::przyklad
