// No number field of the model file takes a text that names no finite number: over the example
// model and a model with every section, each number of the first three number lines of every
// section, changed to "NaN", "INF", "1,#QNAN" or "Infinity" in turn, is refused on its line, and
// the open model stays as it was. The route read from a project file of Tarvo2 is refused the
// same way, the route it replaces unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/trasa_blok.h"
#include "tests/pelago/files/pomoc_plikow.h"
#include "tests/pelago/files/przyklad.h"
#include "tests/pelago/files/test_plikow.h"
#include "tests/support/pola_liczb.h"

namespace pelago::pliki {
namespace {

// The lines a section of the model file (or a record kind of it) begins with.
bool Znacznik(const std::string& l) { return !l.empty() && (l[0] == '#' || l[0] == '_'); }

// The tags of the surfaces' lists and the lines of a record of each.
bool Siatka(const std::string& l) {
  return l.rfind("#Wspolrzedne200", 0) == 0 || l.rfind("#Linie200", 0) == 0 || l.rfind("#Trojkaty200", 0) == 0;
}

class LiczbyPol : public testy::TestPlikow {
 protected:
  LiczbyPol() : TestPlikow("pelago_liczby_pol_") {}

  // The open model: a ground triangle at survey coordinates and a route of two vertices.
  void OtwartyModel() {
    testy::CzystyModel();
    DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = DaneUstawieniaTrasy.PrzesX3 = 7512345.0;
    DaneUstawieniaTrasy.PrzesY1 = DaneUstawieniaTrasy.PrzesY2 = DaneUstawieniaTrasy.PrzesY3 = 5801234.0;
    testy::Trojkat(TEREN, testy::P(0, 0, 100.125), testy::P(20, 0, 101.5), testy::P(0, 30, 99.75), "H");
    ZalomyDane.assign(2, {});
    ZalomyDane[1].X = 250.0;
    ZalomyDane[1].Y = 40.0;
    DaneUstawieniaTrasy.IloscZalomow = 2;
    wlpro.ZapisacDoPliku = 1;
  }

  // Each mutant of the lines is refused by `czytaj` on its line, the open model unchanged.
  template <class F>
  size_t Odrzucone(const std::vector<std::string>& linie, const std::vector<mutanty::MutantLiczby>& lista,
                   const std::string& p, F czytaj) {
    OtwartyModel();
    const std::vector<std::string> przed = testy::LinieModelu();
    for (const mutanty::MutantLiczby& mu : lista) {
      std::ofstream(p, std::ios::binary | std::ios::trunc) << mutanty::TekstZLinii(linie, mu.linia, mu.nowa);
      std::string m;
      const std::string opis = mu.znacznik + " +" + std::to_string(mu.linia + 1) + ": " + mu.nowa;
      EXPECT_FALSE(czytaj(p, m)) << opis;
      EXPECT_EQ(m.rfind("Plik " + p + ", linia " + std::to_string(mu.linia + 1) + ": ", 0), 0u) << opis << "\n" << m;
      // (a number, or a half-section's cell)
      EXPECT_NE(m.find("\" nie jest prawidłow"), std::string::npos) << opis << "\n" << m;
      EXPECT_EQ(wlpro.ZapisacDoPliku, 1) << opis;
    }
    // (a refused file changes nothing: one look after them all sees what any of them changed)
    EXPECT_EQ(testy::LinieModelu(), przed);
    return lista.size();
  }

  // The model file: the surfaces' sections (siatki) in the file as it is, the others in the file
  // without the surfaces' records (each read of a mutant passes over them first).
  size_t SprawdzModel(const std::string& bajty, bool zSiatkami) {
    const std::vector<std::string> linie = mutanty::LinieTekstu(bajty);
    std::vector<std::string> bez;
    for (size_t i = 0; i < linie.size(); ++i) {
      bez.push_back(linie[i]);
      if (Siatka(linie[i])) {
        const size_t rekord = linie[i].rfind("#Wspolrzedne", 0) == 0         ? 6
                              : linie[i].rfind("#Linie200TEREN#", 0) == 0    ? 15
                              : linie[i].rfind("#Trojkaty200TEREN#", 0) == 0 ? 11
                              : linie[i].rfind("#Linie", 0) == 0             ? 9
                                                                             : 8;
        bez.push_back("0");
        i += 1 + static_cast<size_t>(txt::StrToIntDef(linie[i + 1], 0)) * rekord;
      }
    }
    std::vector<mutanty::MutantLiczby> siatki;
    if (zSiatkami)
      siatki = mutanty::MutantyLiczb(linie, Znacznik, 3, 8, [](const std::string& z, size_t) { return !Siatka(z); }, true);
    const std::vector<mutanty::MutantLiczby> reszta =
        mutanty::MutantyLiczb(bez, Znacznik, 3, 8, [](const std::string& z, size_t) { return Siatka(z); }, true);
    const std::string p = Sciezka("zmieniony.mtp");
    auto wczytaj = [](const std::string& p, std::string& m) { return WczytajProjektNMT(p, m); };
    return Odrzucone(linie, siatki, p, wczytaj) + Odrzucone(bez, reszta, p, wczytaj);
  }
};

TEST_F(LiczbyPol, KazdePoleLiczbyPrzykladuNieskonczoneOdrzucone) {
  // (its surfaces: as the full model's)
  EXPECT_GE(SprawdzModel(Bajty(testy::PrzykladWZrodlach().string()), false), 50u);
}

TEST_F(LiczbyPol, KazdePoleLiczbyPelnegoModeluNieskonczoneOdrzucone) {
  testy::PelnyModel(7512345.0, 5801234.0);
  std::string m;
  const std::string p = Sciezka("pelny.mtp");
  ASSERT_TRUE(ZapiszProjektNMT(p, m)) << m;
  EXPECT_GE(SprawdzModel(Bajty(p), true), 120u);
}

// "Wczytaj trasę z pliku Tarvo": the route's sections of the example project of Tarvo2 (its
// vertices, kerbs, cross-falls and design parameters, and the chainage of the first section).
TEST_F(LiczbyPol, TrasaZPlikuTarvoZPolemNieskonczonymOdrzucona) {
  const std::vector<std::string> linie =
      mutanty::LinieTekstu(Bajty(std::string(DROGI_FIXTURES) + "/../../data/Przyklady/Droga_gminna.tvr"));
  const std::string s(30, '_'), k(10, '_');
  auto trasa = [&](const std::string& l) {  // the sections the import reads
    return l == s + "TRASA_2000" || l == s + "TRASA_2020" || l == s + "TRASA_2000_TabPdk" || l == k + "RamUserT" ||
           l == k + "KrawLT" || l == k + "KrawPT" || l == k + "SpadT" || l == s + "PPALL_2000";
  };
  // (of a section's key only its chainage: the import passes over the rest)
  const std::vector<mutanty::MutantLiczby> lista = mutanty::MutantyLiczb(
      linie, Znacznik, 3, 0, [&](const std::string& z, size_t od) { return !trasa(z) && !(z == k + "PP1" && od == 1); });
  std::string m;
  ASSERT_TRUE(WczytajTraseTVR(std::string(DROGI_FIXTURES) + "/../../data/Przyklady/Droga_gminna.tvr", m)) << m;
  const size_t n = Odrzucone(linie, lista, Sciezka("trasa.tvr"),
                             [](const std::string& p, std::string& m) { return WczytajTraseTVR(p, m); });
  EXPECT_GE(n, 20u);
}

}  // namespace
}  // namespace pelago::pliki
