// The example files of the program folder's "Przyklady": built through the editors, written by
// the program's writers, and read back by its readers.
//
// To write the shipped example files again (after a change of a writer), run
//   DROGI_ZAPISZ_PRZYKLADY=<source>/data/Przyklady/ test_tarvo2_project --gtest_filter='Przyklady.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/sections/makro_normalna.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "projekt_przykladowy.h"

namespace tarvo2::przyklad {
namespace {

namespace fs = std::filesystem;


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

  // the half file lists its templates, each readable into a section's rows
  std::vector<std::string> nazwy;
  ASSERT_TRUE(polowki::NazwyPolowek(Folder() + kPolowki, nazwy).Ok);
  ASSERT_EQ(nazwy, (std::vector<std::string>{"ulica z chodnikiem", "jezdnia z poboczem"}));
  for (const auto& p : PolowkiPliku()) {
    WierszeParametrow r{};
    ASSERT_TRUE(pproj::CzytajSzablon(Folder() + kPolowki, p.Nazwa, r).Ok) << p.Nazwa;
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

}  // namespace
}  // namespace tarvo2::przyklad
