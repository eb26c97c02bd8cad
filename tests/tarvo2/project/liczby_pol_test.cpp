// No number field of Tarvo2's files takes a text that names no finite number: over the example
// project, a number of each of the first three number lines of every section, and over the
// example libraries the first twenty numbers of every block, changed to "NaN", "INF", "1,#QNAN" or "Infinity" in
// turn, is refused on its line, and the open project (or the catalogue) stays as it was. The
// older layout's guarded values (taken as a gap or dropped when they are no number) are refused
// the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/project/projekt_niw.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tests/support/pola_liczb.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

std::string Przyklad(const char* nazwa) {
  std::string b;
  files::CzytajBajtyPliku(std::string(DROGI_FIXTURES) + "/../../data/Przyklady/" + nazwa, b);
  return b;
}

bool Znacznik(const std::string& l) { return !l.empty() && (l[0] == '#' || l[0] == '_'); }

// (no recomputation hooks are installed here: the file layer alone)
class LiczbyPol : public ::testing::Test {
 protected:
  void SetUp() override { ZmienneProg.NowyProjekt(); }
  void TearDown() override { ZmienneProg.NowyProjekt(); }
};

// The message of a refusal: the file and the mutant's line.
void Odrzucony(bool ok, const std::string& blad, const std::string& plik, const mutanty::MutantLiczby& m) {
  const std::string opis = m.znacznik + " +" + std::to_string(m.linia + 1) + ": " + m.nowa;
  EXPECT_FALSE(ok) << opis;
  EXPECT_EQ(blad.rfind("Plik " + plik + ", linia " + std::to_string(m.linia + 1) + ": ", 0), 0u) << opis << "\n" << blad;
}

TEST_F(LiczbyPol, KazdePoleLiczbyProjektuNieskonczoneOdrzucone) {
  const std::vector<std::string> linie = mutanty::LinieTekstu(Przyklad("Droga_gminna.tvr"));
  ASSERT_TRUE(OdczytajProjektZTekstu(mutanty::TekstZLinii(linie), "p.tvr").Ok);
  const std::string otwarty = ZbudujProjekt().Tekst();
  // The sections after the cross-sections are changed in a copy without them (each read of a
  // mutant passes over them first).
  const std::string s(30, '_');
  auto przekroje = [&](const std::string& z) {
    return z == s + "PPALL_2000" || z == s + "PPALL_2200_NORMALNA" || z.rfind("__________PP", 0) == 0;
  };
  std::vector<std::string> bez;
  for (size_t i = 0; i < linie.size(); ++i) {
    bez.push_back(linie[i]);
    if (linie[i] == s + "PPALL_2000" || linie[i] == s + "PPALL_2200_NORMALNA") {
      bez.push_back("0");
      while (i + 1 < linie.size() && linie[i + 1].rfind(s, 0) != 0) ++i;
    }
  }
  // (the count of a block library's placed blocks follows the count of its text lines: a text
  // of no lines followed by no number refuses the file on the text's count; the cells of a
  // half-section are read as its template editor takes them, by their own rules)
  auto tekst = [](const std::string& z, size_t od) {
    return ((z.ends_with("BlokiPP_2000") || z.ends_with("BlokiN_2000")) && od == 2) ||
           (z.rfind("__________PP_NORMALNA ", 0) == 0 && od >= 3);
  };
  const auto wPrzekrojach = mutanty::MutantyLiczb(
      linie, Znacznik, 3, 0, [&](const std::string& z, size_t od) { return !przekroje(z) || tekst(z, od); }, true);
  const auto poza = mutanty::MutantyLiczb(
      bez, Znacznik, 3, 0, [&](const std::string& z, size_t od) { return przekroje(z) || tekst(z, od); }, true);
  auto sprawdz = [](const std::vector<std::string>& l, const std::vector<mutanty::MutantLiczby>& lista) {
    for (const mutanty::MutantLiczby& m : lista) {
      const WynikOdczytu w = OdczytajProjektZTekstu(mutanty::TekstZLinii(l, m.linia, m.nowa), "p.tvr");
      Odrzucony(w.Ok, w.Blad, "p.tvr", m);
    }
  };
  sprawdz(linie, wPrzekrojach);
  sprawdz(bez, poza);
  // (a refused file changes nothing: one look after them all sees what any of them changed)
  EXPECT_EQ(ZbudujProjekt().Tekst(), otwarty);
  EXPECT_GE(wPrzekrojach.size() + poza.size(), 100u);
}

// The pavement library (material kinds, materials, a pavement with its layers and steps) and the
// kerb library, opened as the pavements form opens them: the catalogue stays.
TEST_F(LiczbyPol, KazdePoleLiczbyBibliotekNieskonczoneOdrzucone) {
  const fs::path folder = fs::temp_directory_path() / ("tarvo2_liczby_pol_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  auto katalog = [] {
    PisarzLinii w;
    ZapiszMatPod(w);
    ZapiszMat(w);
    ZapiszNaw(w);
    ZapiszKra(w);
    return w.Tekst();
  };
  size_t ile = 0;
  for (const char* nazwa : {"Nawierzchnie.naw", "Krawezniki.kra"}) {
    const bool naw = std::string(nazwa).ends_with(".naw");
    const std::vector<std::string> linie = mutanty::LinieTekstu(Przyklad(nazwa));
    const std::string p = (folder / nazwa).string();
    std::string kom;
    std::ofstream(p, std::ios::binary | std::ios::trunc) << mutanty::TekstZLinii(linie);
    ASSERT_TRUE(naw ? OtworzBibliotekeNaw(p, kom) : WczytajBibliotekeKraw(p, kom)) << kom;
    const std::string przed = katalog();
    // (the first 20 numbers of each block: a kerb's, a pavement's with its layers, the materials')
    for (mutanty::MutantLiczby m : mutanty::MutantyLiczb(linie, [](const std::string& l) { return l.rfind("###___", 0) == 0; }, 20)) {
      if (m.przed[0] == ' ') m.nowa = " " + m.nowa;  // a layer's slope: its kind (a blank), then the number
      std::ofstream(p, std::ios::binary | std::ios::trunc) << mutanty::TekstZLinii(linie, m.linia, m.nowa);
      const bool ok = naw ? OtworzBibliotekeNaw(p, kom) : WczytajBibliotekeKraw(p, kom);
      Odrzucony(ok, kom, nazwa, m);
      ++ile;
    }
    EXPECT_EQ(katalog(), przed) << nazwa;
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  EXPECT_GE(ile, 55u);
}

// The older layout: the values its blocks take as a gap, or drop with their point or profile,
// when they are no number refuse the file when they name no finite number or lie beyond the
// file's limit; what is no number keeps its rule.
TEST_F(LiczbyPol, StaryUkladWartosciStrzezoneNieskonczoneOdrzucone) {
  struct Przypadek {
    std::string plik;
    size_t linia;  // 1-based, of the changed value
  };
  const std::string row = "NiwelLewyRow\n2\n0\n100\n10\n101\n";
  const std::string dod = "NiwDod1\n1\n0\n100\n\n";
  const std::string pp = "PPPikietaże\n0\n0\nPPTeren\n0\n0\n-5\n100\n0.2H\n";
  const std::string zm = "###ListaZmiennyPP\nTRUE\n1\n0;100\n";
  auto zamien = [](std::string t, size_t linia, const std::string& na) {
    size_t a = 0;
    for (size_t i = 1; i < linia; ++i) a = t.find('\n', a) + 1;
    return t.replace(a, t.find('\n', a) - a, na);
  };
  const std::vector<Przypadek> tab = {
      {zamien(row, 3, "NaN"), 3},      {zamien(row, 4, "INF"), 4},       {zamien(row, 6, "1E9"), 6},
      {zamien(dod, 3, "1,#QNAN"), 3},  {zamien(dod, 4, "Infinity"), 4},  {zamien(dod, 5, "-1E300"), 5},
      {zamien(pp, 7, "NaN"), 7},       {zamien(pp, 8, "1E9"), 8},        {zamien(pp, 9, "INFH"), 9},
      {zamien(pp, 9, "NaN"), 9},       {zamien(zm, 4, "0;NaN"), 4},      {zamien(zm, 4, "1E9;100"), 4},
      {zamien(pp, 9, "NaNN"), 9},      {zamien(pp, 9, "-1.#INDG"), 9},
  };
  for (const Przypadek& p : tab) {
    ZmienneProg.NowyProjekt();
    const WynikOdczytu w = OdczytajProjekt1XXXZTekstu(txt::Utf8ToCp1250(p.plik), "s.niw");
    EXPECT_FALSE(w.Ok) << p.plik;
    EXPECT_NE(w.Blad.find(", linia " + std::to_string(p.linia) + ": "), std::string::npos) << p.plik << "\n" << w.Blad;
  }
  // what is no number keeps its rule: a gap, a dropped point, a skipped row, a dropped profile
  for (const std::string& t : {zamien(row, 4, "x"), zamien(pp, 7, "x"), zamien(zm, 4, "x;100"), zamien(dod, 4, "x"),
                               zamien(row, 4, "informacja"), zamien(pp, 7, "nanometry"), zamien(pp, 9, "InfoH")}) {
    ZmienneProg.NowyProjekt();
    const WynikOdczytu w = OdczytajProjekt1XXXZTekstu(txt::Utf8ToCp1250(t), "s.niw");
    EXPECT_TRUE(w.Ok) << t << "\n" << w.Blad;
  }
}

}  // namespace
}  // namespace tarvo2::projekt
