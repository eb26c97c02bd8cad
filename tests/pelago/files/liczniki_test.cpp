// The counts of the model file against the records that follow them: every count of the example
// model and of a model with every section present, changed by +-1 and +-100, refuses the file
// with the file, the count's line and the count, and the open model stays as it was; the files
// as written open, and their saves reopen the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/model_plik.h"
#include "tests/pelago/files/pomoc_plikow.h"
#include "tests/pelago/files/przyklad.h"
#include "tests/pelago/files/test_plikow.h"

namespace pelago::pliki {
namespace {

namespace fs = std::filesystem;

// The lines of the file (UTF-8) and the byte where each begins.
std::vector<std::string> Linie(const std::string& bajty, std::vector<size_t>& poczatki) {
  std::vector<std::string> l;
  files::CzytnikLinii c(bajty, "", nullptr);
  size_t p = 0;
  while (c.CzytajJesliJest()) {
    l.push_back(c.Biezaca());
    poczatki.push_back(p);
    p = bajty.find('\n', p) + 1;
  }
  return l;
}

int Liczba(const std::string& s) { return txt::StrToIntDef(s, -1000000); }

// The lines (0-based) of every count of a model file, found by the layout of its sections: the
// line after each tag of a list, the vertex count of each profile and the row count of each
// half-section.
std::vector<size_t> LinieLicznikow(const std::vector<std::string>& l) {
  static const std::set<std::string> kListy = {
      "#Wspolrzedne200TEREN#", "#Linie200TEREN#", "#Trojkaty200TEREN#", "#Wspolrzedne200PROJ#",
      "#Linie200PROJ#P3D", "#Trojkaty200PROJ#P3D", "#Wspolrzedne200PROJ_W#", "#Linie200PROJ_W#P3D",
      "#Trojkaty200PROJ_W#P3D", "______________________________TRASA_2020", "__________KrawLT",
      "__________KrawPT", "__________SpadT", "__________SkarpyT", "______________________________TRASA_2000_TabPdk",
      "#DxfWa200PODKLAD#", "#Linie200PODKLAD#", "#Luki200PODKLAD#", "#Funkk200#r1", "#Funks200#r1",
      "#GSia200#r1", "#GLin200#r1", "#GLuk200#r1", "#GCen200#r1", "#GRon200#r4", "#GRon200#r5",
      "#GRon200#r6", "#GRnW200#r0", "#GRnW200#r1", "#PolL#v1", "#PolP#v1", "#RzedneGlowne200#",
      "#PktDom#v2", "#PktWsp#v2", "#PP200#r1"};
  std::vector<size_t> w;
  for (size_t i = 8; i + 1 < l.size(); ++i) {
    if (kListy.count(l[i])) {
      w.push_back(i + 1);
    } else if (l[i] == "______________________________NNiw_2000" || l[i] == "______________________________DNiw_2000") {
      const bool xyro = l[i][30] == 'N';
      w.push_back(i + 1);
      size_t j = i + 2;
      for (int k = Liczba(l[i + 1]); k > 0; --k) {
        const size_t n = j + (xyro ? 9 : 8);  // key, name, colours, four switches, width
        w.push_back(n);
        j = n + 1 + static_cast<size_t>(Liczba(l[n]));
      }
      i = j - 1;
    } else if (l[i] == "#Polowki200#v2" || l[i] == "#PolowkiPROJ200#v2") {
      w.push_back(i + 1);
      size_t j = i + 2;
      for (int k = Liczba(l[i + 1]); k > 0; --k) {
        w.push_back(j + 2);  // name, date, rows
        j += 3 + 5 * static_cast<size_t>(Liczba(l[j + 2]));
      }
      i = j - 1;
    }
  }
  return w;
}

class Liczniki : public testy::TestPlikow {
 protected:
  Liczniki() : TestPlikow("pelago_liczniki_") {}

  // Each count of the file changed by +-1 and +-100 is refused on its line, with the count, and
  // the open model stays; the file as it is opens, and its save reopens into the same file. The
  // counts after the surfaces are changed in a copy without the surfaces' break lines and
  // triangles (their counts 0), which the read of each damaged copy would pass through first.
  void SprawdzLiczniki(const std::string& bajty, size_t najmniej) {
    const std::string p = Sciezka("zmieniony.mtp");
    std::string m;
    {
      std::ofstream(p, std::ios::binary) << bajty;
      ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
      const std::string zapis = Sciezka("zapis.mtp");
      ASSERT_TRUE(ZapiszProjektNMT(zapis, m)) << m;
      const std::string pierwszy = Bajty(zapis);
      ASSERT_TRUE(WczytajProjektNMT(zapis, m)) << m;
      ASSERT_TRUE(ZapiszProjektNMT(zapis, m)) << m;
      EXPECT_EQ(Bajty(zapis), pierwszy);
    }
    // the open model: a ground triangle at survey coordinates and a half-section
    testy::CzystyModel();
    DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = DaneUstawieniaTrasy.PrzesX3 = 7512345.0;
    DaneUstawieniaTrasy.PrzesY1 = DaneUstawieniaTrasy.PrzesY2 = DaneUstawieniaTrasy.PrzesY3 = 5801234.0;
    testy::Trojkat(TEREN, testy::P(0, 0, 100.125), testy::P(20, 0, 101.5), testy::P(0, 30, 99.75), "H");
    DefinicjaPolowki d;
    d.Nazwa = "Otwarta";
    d.IloscWierszy = 1;
    d.Wiersze[0] = {{3.5f, ' '}, {3.5f, ' '}, {-0.02f, ' '}, {0.0f, 'G'}, {0.2f, 'H', -1}};
    Polowki.Dodaj(d);
    wlpro.ZapisacDoPliku = 1;
    przed_ = testy::LinieModelu();
    const size_t n = Zmieniaj(bajty, true) + Zmieniaj(BezLiniiITrojkatow(bajty), false);
    EXPECT_GE(n, najmniej);
  }

  // The counts of the surfaces' lists (powierzchnie) or of the others changed one by one; their
  // number.
  size_t Zmieniaj(const std::string& bajty, bool powierzchnie) {
    std::vector<size_t> poczatki;
    const std::vector<std::string> linie = Linie(bajty, poczatki);
    const std::string p = Sciezka("zmieniony.mtp");
    std::string m;
    size_t ile = 0;
    for (size_t i : LinieLicznikow(linie)) {
      if (kSiatki.count(linie[i - 1]) != (powierzchnie ? 1u : 0u)) continue;
      ++ile;
      const int n = Liczba(linie[i]);
      EXPECT_GE(n, 0) << "linia " << i + 1 << ": " << linie[i];
      for (int d : {-1, 1, -100, 100}) {
        const std::string zmieniony = std::to_string(n + d);
        {
          std::ofstream f(p, std::ios::binary | std::ios::trunc);
          f.write(bajty.data(), static_cast<std::streamsize>(poczatki[i]));
          f << zmieniony;
          const size_t dalej = poczatki[i] + linie[i].size();
          f.write(bajty.data() + dalej, static_cast<std::streamsize>(bajty.size() - dalej));
        }
        const std::string opis = "linia " + std::to_string(i + 1) + " (po " + linie[i - 1] + "): " + zmieniony;
        EXPECT_FALSE(WczytajProjektNMT(p, m)) << opis;
        EXPECT_EQ(m.rfind("Plik " + p + ", linia " + std::to_string(i + 1) + ": ", 0), 0u) << opis << "\n" << m;
        EXPECT_NE(m.find(" " + zmieniony), std::string::npos) << opis << "\n" << m;
        EXPECT_EQ(testy::LinieModelu(), przed_) << opis;
        EXPECT_EQ(wlpro.ZapisacDoPliku, 1) << opis;
      }
    }
    return ile;
  }

  // The tags of the surfaces' lists and the lines of a record of each.
  static inline const std::map<std::string, size_t> kSiatki = {
      {"#Wspolrzedne200TEREN#", 6}, {"#Linie200TEREN#", 15},    {"#Trojkaty200TEREN#", 11},
      {"#Wspolrzedne200PROJ#", 6},  {"#Linie200PROJ#P3D", 9},   {"#Trojkaty200PROJ#P3D", 8},
      {"#Wspolrzedne200PROJ_W#", 6}, {"#Linie200PROJ_W#P3D", 9}, {"#Trojkaty200PROJ_W#P3D", 8}};

  // The file without the break lines and triangles of its surfaces.
  static std::string BezLiniiITrojkatow(const std::string& bajty) {
    std::vector<size_t> poczatki;
    const std::vector<std::string> linie = Linie(bajty, poczatki);
    std::string w;
    for (size_t i = 0; i < linie.size(); ++i) {
      const size_t koniec = i + 1 < linie.size() ? poczatki[i + 1] : bajty.size();
      w.append(bajty, poczatki[i], koniec - poczatki[i]);
      const auto t = kSiatki.find(linie[i]);
      if (t != kSiatki.end() && linie[i].find("Wspolrzedne") == std::string::npos) {
        w += "0\r\n";
        i += 1 + static_cast<size_t>(Liczba(linie[i + 1])) * t->second;
      }
    }
    return w;
  }

  std::vector<std::string> przed_;
};

TEST_F(Liczniki, KazdyLicznikPrzykladuZmienionyOdrzucony) {
  SprawdzLiczniki(Bajty(testy::PrzykladWZrodlach().string()), 30);
}

TEST_F(Liczniki, KazdyLicznikPelnegoModeluZmienionyOdrzucony) {
  testy::PelnyModel(7512345.0, 5801234.0);
  std::string m;
  const std::string p = Sciezka("pelny.mtp");
  ASSERT_TRUE(ZapiszProjektNMT(p, m)) << m;
  SprawdzLiczniki(Bajty(p), 43);
}

// Every user's text field of the model, with the characters it holds.
std::vector<std::pair<std::string*, size_t>> PolaTekstowe() {
  std::vector<std::pair<std::string*, size_t>> p;
  for (DaneUstawieniaWyswietlaniaNMT* u : {&wlT, &wlP})
    p.insert(p.end(), {{&u->WarstwiceTypy, 25}, {&u->TypDomyslny, 25}, {&u->PlikZrodlowy, 4096}});
  for (auto& z : ZalomyDane) p.emplace_back(&z.Opis, 15);
  for (auto& w : MapaWarstwy) p.emplace_back(&w.Nazwa, 255);
  for (auto& g : GenSiatki) p.emplace_back(&g.Nazwa, 20);
  for (auto& g : GenLinie)
    p.insert(p.end(), {{&g.Nazwa, 20}, {&g.PolowkaL, 80}, {&g.PolowkaP, 80}, {&g.Tekst, 255}});
  for (auto& g : GenLuki) p.emplace_back(&g.Nazwa, 20);
  for (auto& g : GenCentra) p.emplace_back(&g.Nazwa, 20);
  for (auto& r : Ronda) p.insert(p.end(), {{&r.Ozn, 20}, {&r.Opis, 20}});
  for (auto& r : RondaW) p.insert(p.end(), {{&r.Ozn, 20}, {&r.Opis, 20}});
  for (auto& r : RzedneGlowne) p.emplace_back(&r.Nazwa, 255);
  for (auto& d : PktDom) p.emplace_back(&d.Opis, 20);
  for (auto& w : PktWsp) p.emplace_back(&w.Opis, 20);
  for (auto* l : {&Polowki, &Pol_PROJ})
    for (auto& d : *l) p.emplace_back(&d.Nazwa, 150);
  for (auto& n : NiweletyXY) p.emplace_back(&n.Nazwa, 255);
  for (auto& n : NiweletyXYRO) {
    p.emplace_back(&n.Nazwa, 255);
    for (auto& w : n.Punkty) p.emplace_back(&w.Opis, 100);
  }
  for (auto* l : {&PrzypisaniaL, &PrzypisaniaP})
    for (auto& a : *l) p.emplace_back(&a.Nazwa, 255);
  p.emplace_back(&wlGen.Tekst, 255);
  return p;
}

// Every user's text field of the model set to k, where the text fits the field (the points'
// descriptions too).
void TekstyJakZnacznik(const std::string& k) {
  for (auto [pole, maks] : PolaTekstowe())
    if (txt::Length(k) <= maks) *pole = k;
  if (txt::Length(k) > 20) return;
  for (TZbiorNMT* z : {&TEREN, &WspP, &WspW})
    for (auto& p : z->Punkty.Wlasny()) p.Opis = k;
}

// The lines the loader takes for the ends of lists are every tag and key its writer puts between
// lists (as it writes them), and where a record may begin, a user's text that reads as one of
// them begins the record: with every text field of a model with every section set in turn to
// each of those lines, the model is saved and reopens into the same file.
TEST_F(Liczniki, TekstJakZnacznikZapisanyOtwieraSieTakSamo) {
  testy::PelnyModel(7512345.0, 5801234.0);
  PisarzLinii w;
  w.ZbierajZnaczniki();
  ZapiszModel(w);
  std::set<std::string> znaczniki = {"__________N12", std::string(30, '_') + "TRASA_2000"};
  for (const std::string& z : w.Znaczniki()) {
    // (a profile's key line begins a record of its list)
    EXPECT_TRUE(ZnacznikModelu(z) || files::CzytnikLinii::JestKlucz(z, "N") ||
                files::CzytnikLinii::JestKlucz(z, "D"))
        << z;
    znaczniki.insert(z);
  }
  // and every line of the file the loader takes for a marker was written as one
  for (const std::string& l : w.Linie()) {
    if (ZnacznikModelu(l)) {
      EXPECT_EQ(znaczniki.count(l), 1u) << l;
    }
  }
  ASSERT_GT(znaczniki.size(), 50u);
  const std::string p = Sciezka("teksty.mtp");
  std::string m;
  // the model's file (kept in memory, written without the save's flush to the disk)
  auto zapis = [&p] {
    PisarzLinii w;
    ZapiszModel(w);
    std::string t = txt::Utf8ToCp1250(w.Tekst());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << t;
    return t;
  };
  // (the model as a file gives it)
  zapis();
  ASSERT_TRUE(WczytajProjektNMT(p, m)) << m;
  for (const std::string& z : znaczniki) {
    TekstyJakZnacznik(z);
    const std::string przed = zapis();
    ASSERT_TRUE(WczytajProjektNMT(p, m)) << z << ": " << m;
    const std::string ponownie = zapis();
    if (ponownie == przed) continue;
    std::vector<size_t> pa, pb;
    const auto la = Linie(przed, pa), lb = Linie(ponownie, pb);
    size_t i = 0;
    while (i < la.size() && i < lb.size() && la[i] == lb[i]) ++i;
    ADD_FAILURE() << z << ": linia " << i + 1 << ": \"" << (i < la.size() ? la[i] : "") << "\" / \""
                  << (i < lb.size() ? lb[i] : "") << "\"";
  }
}

}  // namespace
}  // namespace pelago::pliki
