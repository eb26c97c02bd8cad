// Damaged files of Tarvo2 as a user meets them, over the example project (a route of 900 m, a
// grade line of four vertices, 37 terrain points, the kerb catalogue of nine kerbs): a field of
// 10 MB gives a short message; a count smaller than the records after it refuses the file on the
// count's line instead of dropping the last records; a value beyond the range its editor keeps is
// refused with its line, and what is read is written so that it opens the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "projekt_przykladowy.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/nmt_plik.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/project/projekt_niw.h"
#include "tarvo2/project/sekcje.h"
#include "tarvo2/route/parametry_trasy.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/polowki_szablon.h"

namespace tarvo2::projekt {
namespace {

namespace fs = std::filesystem;

// The lines of a text (CR LF or LF), and back with CR LF.
std::vector<std::string> Linie(const std::string& t) {
  std::vector<std::string> l;
  size_t p = 0;
  while (p < t.size()) {
    size_t k = t.find('\n', p);
    if (k == std::string::npos) k = t.size();
    std::string s = t.substr(p, k - p);
    if (!s.empty() && s.back() == '\r') s.pop_back();
    l.push_back(std::move(s));
    p = k + 1;
  }
  return l;
}

std::string Tekst(const std::vector<std::string>& linie) {
  std::string t;
  for (const auto& l : linie) t += l + "\r\n";
  return t;
}

// The 0-based index of the line that equals s (the first from od).
size_t Indeks(const std::vector<std::string>& l, const std::string& s, size_t od = 0) {
  const auto i = std::find(l.begin() + static_cast<std::ptrdiff_t>(od), l.end(), s);
  EXPECT_NE(i, l.end()) << s;
  return static_cast<size_t>(i - l.begin());
}

const std::string kSekcja(30, '_');

// A project whose line i holds a half's cell, opened over a new project (whose file is otwarty):
// refused on that line, the open project as it was, or taken and written back with `zapisana`
// on that line.
void OtworzZKomorka(const std::vector<std::string>& l, size_t i, bool przyjeta, const std::string& zapisana,
                    const std::string& otwarty, const std::string& opis) {
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(l), "p.tvr");
  if (!przyjeta) {
    EXPECT_FALSE(w.Ok) << opis;
    EXPECT_EQ(w.Blad.rfind("Plik p.tvr, linia " + std::to_string(i + 1) + ": komórka połówki", 0), 0u)
        << opis << ": " << w.Blad;
    EXPECT_EQ(ZbudujProjekt().Tekst(), otwarty) << opis;
    return;
  }
  ASSERT_TRUE(w.Ok) << opis << ": " << w.Blad;
  EXPECT_EQ(Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()))[i], zapisana) << opis;
}
const std::string kDlugie(10'000'000, 'x');

class PlikiUszkodzone : public ::testing::Test {
 protected:
  void SetUp() override {
    zapisane_ = Haki;
    Haki.PrzeliczNiwelety = nullptr;
    Haki.PrzeliczTrase = nullptr;
    Haki.PrzeliczPrzekroje = nullptr;
    folder_ = fs::temp_directory_path() / ("tarvo2_uszkodzone_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    przyklad::Zbuduj(Folder());
    projekt_ = Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()));
  }
  void TearDown() override {
    Haki = zapisane_;
    ZmienneProg.NowyProjekt();
    KomentarzProjektu.clear();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string Folder() const { return folder_.string() + "/"; }
  std::string Plik(const std::string& nazwa, const std::string& bajty) const {
    const std::string p = Folder() + nazwa;
    std::ofstream(p, std::ios::binary) << bajty;
    return p;
  }

  HakiProjektu zapisane_;
  fs::path folder_;
  std::vector<std::string> projekt_;  // the example's project file, windows-1250 lines
};

// The message of a refusal: short whatever the field, naming the file and the line.
void SprawdzKomunikat(const std::string& kom, const std::string& plik, size_t linia, const char* gdzie) {
  EXPECT_LT(kom.size(), 400u) << gdzie;
  EXPECT_EQ(kom.rfind("Plik " + plik + ", ", 0), 0u) << gdzie << ": " << kom.substr(0, 400);
  EXPECT_NE(kom.find("linia " + std::to_string(linia) + ":"), std::string::npos)
      << gdzie << ": " << kom.substr(0, 400);
}

// ---- a field of 10 MB ------------------------------------------------------------------------

TEST_F(PlikiUszkodzone, PoleDziesieciuMBDajeKrotkiKomunikatZPlikiemILinia) {
  // the project file with one line replaced by 10 MB: (what, the line before it, the offset)
  struct Przypadek {
    const char* co;
    std::string znacznik;  // a line of the file
    size_t przesuniecie;   // the replaced line, counted from it
  };
  const std::vector<Przypadek> wProjekcie = {
      {"numer krawężnika", "###___Kra_v1", 4},
      {"wierzchołek niwelety", kSekcja + "GNiw_2000", 2},
      {"punkt terenu", kSekcja + "GTer_2000", 5},
      {"format liczb", kSekcja + "UstawN_2000", 20},
      {"kolor materiału", "###___Mat_v1", 4},
      {"skala widoku", kSekcja + "UstawN_2000", 1},
      {"nazwa projektu (tekst czytany cały)", "__________NazwaProjektu", 1},
      {"opis załomu trasy (pole ucinane)", kSekcja + "TRASA_2020", 2},
  };
  for (const Przypadek& p : wProjekcie) {
    auto l = projekt_;
    const size_t i = Indeks(l, p.znacznik) + p.przesuniecie;
    l[i] = kDlugie;
    const std::string otwarty = ZbudujProjekt().Tekst();
    const WynikOdczytu w = OdczytajProjekt(Plik("dlugie.tvr", Tekst(l)));
    EXPECT_FALSE(w.Ok) << p.co;
    SprawdzKomunikat(w.Blad, "dlugie.tvr", i + 1, p.co);
    for (const auto& k : w.Komunikaty) EXPECT_LT(k.size(), 400u) << p.co;
    EXPECT_EQ(ZbudujProjekt().Tekst(), otwarty) << p.co;  // the open project untouched
  }

  // the library files: the kerb's number, a material's colour
  std::string k;
  ASSERT_TRUE(ZapiszBibliotekeKraw(Folder() + "k.kra", k)) << k;
  ASSERT_TRUE(ZapiszBibliotekeNaw(Folder() + "n.naw", k)) << k;
  {
    std::ifstream f(Folder() + "k.kra", std::ios::binary);
    auto l = Linie(std::string(std::istreambuf_iterator<char>(f), {}));
    l[4] = kDlugie;
    EXPECT_FALSE(WczytajBibliotekeKraw(Plik("k.kra", Tekst(l)), k));
    SprawdzKomunikat(k, "k.kra", 5, "biblioteka krawężników");
  }
  {
    std::ifstream f(Folder() + "n.naw", std::ios::binary);
    auto l = Linie(std::string(std::istreambuf_iterator<char>(f), {}));
    const size_t i = Indeks(l, "###___Mat_v1") + 4;
    l[i] = kDlugie;
    EXPECT_FALSE(WczytajBibliotekeNaw(Plik("n.naw", Tekst(l)), true, k));
    SprawdzKomunikat(k, "n.naw", i + 1, "biblioteka nawierzchni");
  }

  // the settings file: the sheet's width
  {
    auto l = Linie(txt::Utf8ToCp1250(ZbudujUstawienia().Tekst()));
    const size_t i = Indeks(l, kSekcja + "UstawN_2000_2014_12") + 11;
    l[i] = kDlugie;
    const WynikUstawien w = OdczytajUstawieniaZTekstu(Tekst(l), "u.ust", true, true, true);
    EXPECT_FALSE(w.Ok);
    SprawdzKomunikat(w.Blad, "u.ust", i + 1, "ustawienia");
    EXPECT_LT(w.Komunikat.size(), 400u);
  }

  // the older layout: the count of the grade line
  {
    const WynikOdczytu w = OdczytajProjekt1XXXZTekstu("Niweleta\r\n" + kDlugie + "\r\n", "stary.niw");
    EXPECT_FALSE(w.Ok);
    EXPECT_LT(w.Blad.size(), 400u);
    EXPECT_EQ(w.Blad.rfind("Plik stary.niw, klucz \"Niweleta\", linia 2: ", 0), 0u) << w.Blad.substr(0, 400);
  }

  // Pelago's model file read for the existing ground: a point's coordinate
  {
    std::string m = std::string(67, '*') + "\r\n";
    for (int i = 1; i < 8; ++i) m += "naglowek\r\n";
    m += "#Wspolrzedne200TEREN#\r\n1\r\n" + kDlugie + "\r\n2\r\n3\r\nN\r\n0\r\n\r\n";
    const nmtplik::Wynik w = nmtplik::WczytajTerenZTekstu(m, "teren.mtp", false);
    EXPECT_FALSE(w.Ok);
    SprawdzKomunikat(w.Blad, "teren.mtp", 11, "model terenu");
  }

  // the half-section file: the count of a half
  {
    const polowki::WynikPliku w = polowki::SprawdzPlikPolowek(
        Plik("dlugie.pol", txt::Utf8ToCp1250("Definicja połówki2\r\nA\r\n") + kDlugie + "\r\n"));
    EXPECT_FALSE(w.Ok);
    SprawdzKomunikat(w.Komunikat, "dlugie.pol", 3, "plik połówek");
  }
}

// ---- files that are no library or model -------------------------------------------------------

// Files a user may choose by mistake, each with its name: none holds a block of a library or a
// model.
std::vector<std::pair<std::string, std::string>> ObcePliki() {
  std::string utf16 = "\xFF\xFE";
  for (char ch : std::string("###___Naw_v1\r\n0\r\n###___Kra_v1\r\n0\r\n")) utf16 += std::string{ch, '\0'};
  return {{"binarny", std::string("MZ\x90\0\x03\0\0\0\x04\0\0\0\xFF\xFF\0\0", 16) + std::string(300, '\x7F')},
          {"pusty", ""},
          {"utf16", utf16},
          {"jedna_linia_10MB", kDlugie},
          {"tekst", "Notatki do projektu\r\nbez bibliotek\r\n"}};
}

TEST_F(PlikiUszkodzone, PlikBezBlokuBibliotekiLubModeluOdrzuconyKatalogZostaje) {
  // the example's catalogue: two pavements, nine kerbs; a model of 5 points
  ASSERT_EQ(KatalogNawierzchni.size(), 2u);
  ASSERT_EQ(KatalogKraweznikow.size(), 9u);
  std::string m = std::string(67, '*') + "\r\n";
  for (int i = 1; i < 8; ++i) m += "naglowek\r\n";
  m += "#Wspolrzedne200TEREN#\r\n5\r\n";
  for (int i = 0; i < 5; ++i) m += std::to_string(5000 + i) + "\r\n3000\r\n100\r\nN\r\n0\r\n\r\n";
  ASSERT_TRUE(nmtplik::WczytajTerenZTekstu(m, "teren.mtp", false).Ok);
  ASSERT_EQ(PunktyNMT.size(), 5u);
  const std::string projekt = ZbudujProjekt().Tekst();
  for (const auto& [nazwa, bajty] : ObcePliki()) {
    for (const char* rozsz : {".naw", ".kra", ".mtp", ".nmt"}) {
      const std::string plik = nazwa + rozsz;
      const std::string sciezka = Plik(plik, bajty);
      std::string kom;
      bool ok = true;
      if (std::string(rozsz) == ".naw") {
        ok = OtworzBibliotekeNaw(sciezka, kom);
        EXPECT_FALSE(WczytajBibliotekeNaw(sciezka, true, kom)) << plik;
        std::vector<std::string> l;
        EXPECT_FALSE(ZawartoscBiblioteki(sciezka, l, kom)) << plik;
        EXPECT_FALSE(WczytajNawierzchnieNr(sciezka, 'N', 1, kom)) << plik;
      } else if (std::string(rozsz) == ".kra") {
        ok = WczytajBibliotekeKraw(sciezka, kom);
      } else {
        const bool starszy = std::string(rozsz) == ".nmt";
        const nmtplik::Wynik w = starszy ? nmtplik::WczytajTerenNMT(sciezka) : nmtplik::WczytajTerenMTP(sciezka);
        ok = w.Ok;
        kom = w.Blad;
        const nmtplik::Wynik t = starszy ? nmtplik::WczytajTraseNMT(sciezka) : nmtplik::WczytajTraseMTP(sciezka);
        EXPECT_FALSE(t.Ok) << plik;
        EXPECT_LT(t.Blad.size(), 400u) << plik;
      }
      EXPECT_FALSE(ok) << plik;
      SprawdzKomunikat(kom, plik, 1, plik.c_str());
      // nothing changed: the catalogue, the model, the project a save writes
      EXPECT_EQ(KatalogNawierzchni.size(), 2u) << plik;
      EXPECT_EQ(PunktyNMT.size(), 5u) << plik;
      EXPECT_EQ(ZbudujProjekt().Tekst(), projekt) << plik;
    }
  }
  // a pavement library given as a kerb library and the reverse: no block of its kind
  std::string kom;
  ASSERT_TRUE(ZapiszBibliotekeNaw(Folder() + "n.naw", kom)) << kom;
  ASSERT_TRUE(ZapiszBibliotekeKraw(Folder() + "k.kra", kom)) << kom;
  EXPECT_FALSE(WczytajBibliotekeKraw(Folder() + "n.naw", kom));
  EXPECT_EQ(kom, "Plik n.naw, linia 1: brak bloku \"###___Kra_v1\", plik nie jest plikiem biblioteki krawężników.");
  EXPECT_FALSE(OtworzBibliotekeNaw(Folder() + "k.kra", kom));
  EXPECT_EQ(kom, "Plik k.kra, linia 1: brak bloku \"###___Naw_v1\", plik nie jest plikiem biblioteki nawierzchni.");
  EXPECT_EQ(ZbudujProjekt().Tekst(), projekt);
  // the good libraries open: the pavements in place of the catalogue's, the kerbs by number
  naw::WyczyscNawierzchnie(NawierzchniaRobocza);
  KatalogNawierzchni.pop_back();
  ASSERT_TRUE(OtworzBibliotekeNaw(Folder() + "n.naw", kom)) << kom;
  EXPECT_EQ(KatalogNawierzchni.size(), 2u);
  ASSERT_TRUE(WczytajBibliotekeKraw(Folder() + "k.kra", kom)) << kom;
  EXPECT_EQ(KatalogKraweznikow.size(), 9u);
}

// ---- counts smaller than their records -------------------------------------------------------

TEST_F(PlikiUszkodzone, LicznikMniejszyNizRekordyOdrzucaPlikNaLiniiLicznika) {
  // the good file reads whole
  {
    const WynikOdczytu w = OdczytajProjekt(Plik("dobry.tvr", Tekst(projekt_)));
    ASSERT_TRUE(w.Ok) << w.Blad;
    ASSERT_EQ(WierszeNiwelety.size(), 4u);
    EXPECT_EQ(WierszeNiwelety[3].Opis, "koniec");
    EXPECT_EQ(WierszeTerenu.size(), 37u);
    EXPECT_EQ(KatalogKraweznikow.size(), 9u);
  }
  // (section or block marker, what the count counts); the count follows the marker
  struct Przypadek {
    std::string znacznik;
    const char* czego;
  };
  const std::vector<Przypadek> sekcje = {
      {kSekcja + "GNiw_2000", "wierzchołków niwelety"},
      {kSekcja + "GTer_2000", "punktów terenu"},
      {kSekcja + "PPALL_2000", "przekrojów"},
      {kSekcja + "TRASA_2020", "załomów trasy"},
      {kSekcja + "TRASA_2000", "załomów trasy"},
      {kSekcja + "TRASA_2000_TabPdk", "wierszy parametrów projektowych"},
      {"###___MatPod_v1", "rodzajów materiałów"},
      {"###___Mat_v1", "materiałów"},
      {"###___Naw_v1", "nawierzchni"},
      {"###___Kra_v1", "krawężników"},
  };
  for (const Przypadek& p : sekcje) {
    auto l = projekt_;
    const size_t i = Indeks(l, p.znacznik) + 1;
    const int n = std::stoi(l[i]);
    ASSERT_GE(n, 1) << p.znacznik;
    l[i] = std::to_string(n - 1);
    const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(l), "p.tvr");
    EXPECT_FALSE(w.Ok) << p.znacznik;
    EXPECT_EQ(w.Blad, "Plik p.tvr, linia " + std::to_string(i + 1) + ": liczba " + p.czego + " " +
                          std::to_string(n - 1) + " mniejsza niż liczba zapisanych w pliku (plik uszkodzony).")
        << p.znacznik;
  }
  // the rows of a section's right half (the normal method's) under a count one less
  {
    auto l = projekt_;
    size_t i = 0;
    while (l[i].rfind("__________PP_NORMALNA 1 ", 0) != 0) ++i;
    i += 2;  // the left half's count, after its name
    i += 1 + 3 * static_cast<size_t>(std::stoi(l[i]));
    const size_t prawa = i + 1;  // after the right half's name
    const int n = std::stoi(l[prawa]);
    ASSERT_GE(n, 2);
    l[prawa] = std::to_string(n - 1);
    const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(l), "p.tvr");
    EXPECT_FALSE(w.Ok);
    EXPECT_EQ(w.Blad, "Plik p.tvr, linia " + std::to_string(prawa + 1) + ": liczba wierszy połówki " +
                          std::to_string(n - 1) + " mniejsza niż liczba zapisanych w pliku (plik uszkodzony)." +
                          " Pozycja 1 z " + std::to_string(TabelaPP.size()) + " (liczba przekrojów " +
                          std::to_string(TabelaPP.size()) + " w linii " +
                          std::to_string(Indeks(l, kSekcja + "PPALL_2200_NORMALNA") + 2) + ").");
  }

  // the library files on their own
  std::string k;
  ASSERT_TRUE(ZapiszBibliotekeKraw(Folder() + "k.kra", k)) << k;
  ASSERT_TRUE(ZapiszBibliotekeNaw(Folder() + "n.naw", k)) << k;
  for (const char* plik : {"k.kra", "n.naw"}) {
    std::ifstream f(Folder() + plik, std::ios::binary);
    auto l = Linie(std::string(std::istreambuf_iterator<char>(f), {}));
    const size_t i = Indeks(l, std::string(plik) == "k.kra" ? "###___Kra_v1" : "###___Naw_v1") + 1;
    l[i] = std::to_string(std::stoi(l[i]) - 1);
    const std::string p = Plik(std::string("krotki_") + plik, Tekst(l));
    const bool ok = std::string(plik) == "k.kra" ? WczytajBibliotekeKraw(p, k) : WczytajBibliotekeNaw(p, true, k);
    EXPECT_FALSE(ok) << plik;
    EXPECT_EQ(k.rfind("Plik krotki_" + std::string(plik) + ", linia " + std::to_string(i + 1) + ": liczba ", 0), 0u)
        << k;
  }

  // the half-section file: "ulica z chodnikiem" of 4 rows under a count of 3
  {
    std::vector<std::string> l;
    polowki::WynikPliku odczyt;
    ASSERT_TRUE(polowki::CzytajLinie(Folder() + przyklad::kPolowki, l, odczyt));
    const size_t i = Indeks(l, "ulica z chodnikiem") + 1;
    ASSERT_EQ(l[i], "4");
    EXPECT_TRUE(polowki::SprawdzPlikPolowek(Folder() + przyklad::kPolowki).Ok);
    l[i] = "3";
    const polowki::WynikPliku w = polowki::SprawdzPlikPolowek(Plik("krotki.pol", txt::Utf8ToCp1250(Tekst(l))));
    EXPECT_FALSE(w.Ok);
    EXPECT_EQ(w.Komunikat, "Plik krotki.pol, linia " + std::to_string(i + 1) +
                               ": liczba wierszy połówki ulica z chodnikiem 3 mniejsza niż liczba jej "
                               "wierszy w pliku (plik uszkodzony).");
  }
}

// ---- every count against what follows it ----------------------------------------------------

// The example with two entries in every list the project file counts.
void DopelnijListy() {
  KomentarzProjektu = {"Odcinek od km 0+000 do km 0+891.", "Wariant podstawowy."};
  ListaZmiennyPP = {WpisZmiennyPP{0.0, 0.0f, 95.0f, 0.0f}, WpisZmiennyPP{0.0, 400.0f, 96.0f, 0.0f}};
  NiweletaXYRO n;
  n.Nazwa = "rów lewy";
  n.Liczba = 2;
  n.Wierzcholki[0] = {0.0, 100.5, 0.0, "początek"};
  n.Wierzcholki[1] = {800.0, 101.0, 0.0, ""};
  NiweletyXYRO = {n, n};
  NiweletyXYRO[1].Nazwa = "rów prawy";
  ObiektNiwelety o;
  o.Rodzaj = 'P';
  o.Pik = 180.0f;
  o.Rze = 99.0f;
  o.Opis = "przepust fi 100";
  ObiektyN = {o, o};
  ObiektyN[1].Pik = 450.0f;
  KrawLT = {{0.0f, 3.0f, 0.0f}, {400.0f, 3.5f, 10.0f}};
  KrawPT = {{0.0f, 3.0f, 0.0f}, {500.0f, 3.25f, 0.0f}};
  SpadT = {{0, 0.0f, 2.0f, -2.0f, 60.0f, 20.0f, 40.0f, 35.0f}, {1, 300.0f, 3.0f, -3.0f, 60.0f, 20.0f, 40.0f, 35.0f}};
  DefinicjaSkarpy s;
  s.PikOd = 10.0f;
  s.PikDo = 200.0f;
  s.Nazwa = "skarpa nasypu";
  s.IloscWierszy = 2;
  s.Tabela[0] = {10.0f, 5.0f, 2.0f};
  s.Tabela[1] = {200.0f, 6.0f, 3.0f};
  SkarpyT = {s, s};
  SkarpyT[1].PikOd = 300.0f;
  SkarpyT[1].PikDo = 500.0f;
  tRemPP = {{0.0f, 0.02f, 0.04f, 0.04f}, {400.0f, 0.03f, 0.05f, 0.05f}};
  OpisyN = {OpisNiwelety{0.2f, 0.0f, 0.3f, 0.4f, 100.0, 101.0, plat::clRed, "most"},
            OpisNiwelety{0.2f, 0.0f, 0.3f, 0.4f, 500.0, 102.0, plat::clBlue, "zjazd"}};
  LinieN = {LiniaNiwelety{0.5f, 0.0, 100.0, 50.0, 101.0, plat::clBlue},
            LiniaNiwelety{0.5f, 60.0, 100.0, 90.0, 101.0, plat::clBlue}};
  DefinicjeBlokowPP = DefinicjeBlokowN;
  BlokPP b;
  b.Nazwa = "Przepust";
  b.NrPrzekroju = 1;
  b.Pik = 50.0f;
  b.Odcieta = 4.0;
  b.Rzedna = 100.0;
  BlokiPP = {b, b};
  BlokiPP[1].Odcieta = -4.0;
  WarstwyPodkladu = {{"drogi", plat::clGreen, true}, {"budynki", plat::clRed, false}};
  LiniePodkladu = {{5000.0, 3000.0, 5100.0, 3050.0, 0}, {5100.0, 3050.0, 5200.0, 3080.0, 1}};
  LukiPodkladu = {{5200.0, 3100.0, 15.0, 0.5, 1.25, 0}, {5300.0, 3100.0, 10.0, 0.0, 3.0, 1}};
  Skany = {{"skan1.bmp", 5000.0, 3300.0, 5400.0, 2900.0, 5000.0, 2900.0},
           {"skan2.bmp", 5400.0, 3300.0, 5800.0, 2900.0, 5400.0, 2900.0}};
}

// A count of the project file: what it counts (as the reader names it) and its line (0-based).
struct Licznik {
  std::string co;
  size_t linia;
};

// Every count line of the file written of the filled example, found by its layout.
std::vector<Licznik> Liczniki(const std::vector<std::string>& l) {
  std::vector<Licznik> w;
  auto po = [&](const std::string& znacznik, size_t od = 0) { return Indeks(l, znacznik, od) + 1; };
  auto n = [&](size_t i) { return static_cast<size_t>(std::stoi(l[i])); };
  w.push_back({"linii komentarza", po("__________Komentarz")});
  for (const char* s : {"GNiw_2000", "zmPP_2000", "GTer_2000", "NNiw_2000", "DNiw_2000", "ObiektyN_2000",
                        "PPALL_2000", "PPALL_2200_NORMALNA", "TRASA_2000", "TRASA_2020", "TRASA_2000_TabPdk",
                        "OpisyN_2000", "LinieN_2000"})
    w.push_back({s, po(kSekcja + s)});
  // an additional profile's points: after its key, name, colour(s), four switches and width
  w.push_back({"N1", po("__________N1") + 8});
  w.push_back({"N2", po("__________N2") + 8});
  w.push_back({"D1", po("__________D1") + 7});
  // the first and the last section: terrain, design points, the two halves; the normal method's
  for (const std::string& pp : {std::string("__________PP1"), "__________PP" + std::to_string(TabelaPP.size())}) {
    const size_t teren = po(pp) + 2, proj = teren + 1 + 2 * n(teren), lewa = proj + 2 + 2 * n(proj),
                 prawa = lewa + 2 + 3 * n(lewa);
    for (const auto& [co, i] : {std::pair<const char*, size_t>{"teren", teren}, {"proj", proj}, {"lewa", lewa}, {"prawa", prawa}})
      w.push_back({pp + " " + co, i});
  }
  {
    size_t i = 0;
    while (l[i].rfind("__________PP_NORMALNA 1 ", 0) != 0) ++i;
    w.push_back({"normalna lewa", i + 2});
    w.push_back({"normalna prawa", i + 4 + 3 * n(i + 2)});
  }
  for (const char* s : {"TRASA_2000", "TRASA_2020"}) {
    const size_t t = po(kSekcja + s);
    for (const char* k : {"__________KrawLT", "__________KrawPT", "__________SpadT", "__________SkarpyT"})
      w.push_back({std::string(s) + " " + k, po(k, t)});
  }
  w.push_back({"RamUserT", po("__________RamUserT")});
  w.push_back({"tRemPP", po("__________tRemPP")});
  // the block library's text, then the blocks placed, of the profile and of the sections
  for (const char* s : {"BlokiN_2000", "BlokiPP_2000"}) {
    const size_t t = po(kSekcja + s);
    w.push_back({std::string(s) + " tekst", t});
    w.push_back({std::string(s) + " bloki", t + 1 + n(t)});
  }
  for (const char* s : {"#DxfWa200PODKLAD#", "#Linie200PODKLAD#", "#Luki200PODKLAD#", "###___MatPod_v1",
                        "###___Mat_v1", "###___Naw_v1", "###___Kra_v1"})
    w.push_back({s, po(s)});
  w.push_back({"Skany2000v1", po("__________Skany2000v1") + 2});
  // the first pavement's layers and steps: after its name, thickness, reserve, type, stepping
  const size_t warstwy = po("###___Naw_v1") + 6;
  w.push_back({"warstwy nawierzchni", warstwy});
  w.push_back({"schodki nawierzchni", warstwy + 1 + 4 * n(warstwy)});
  return w;
}

TEST_F(PlikiUszkodzone, KazdyLicznikSprawdzanyZTymCoPoNimNastepuje) {
  DopelnijListy();
  const auto l = Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()));
  ASSERT_TRUE(OdczytajProjektZTekstu(Tekst(l), "p.tvr").Ok);
  for (const Licznik& k : Liczniki(l)) {
    const int n = std::stoi(l[k.linia]);
    for (const int d : {-100, -1, 1, 100}) {
      auto z = l;
      z[k.linia] = std::to_string(n + d);
      const std::string opis = k.co + " " + std::to_string(n) + " -> " + z[k.linia];
      ZmienneProg.NowyProjekt();
      NazwaProjektu = "otwarty";
      const std::string otwarty = ZbudujProjekt().Tekst();
      const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(z), "p.tvr");
      EXPECT_FALSE(w.Ok) << opis;
      if (w.Ok) continue;
      // refused on the count's line with the count, or (where the records run into what follows
      // them and a record fails there) on that line with the record's place under the count
      const std::string linia = "Plik p.tvr, linia " + std::to_string(k.linia + 1) + ": ";
      const bool naLinii = w.Blad.rfind(linia, 0) == 0 && w.Blad.find(" " + z[k.linia] + " ") != std::string::npos;
      const bool wMiejscu = w.Blad.rfind("Plik p.tvr, linia ", 0) == 0 &&
                            w.Blad.find(" " + z[k.linia] + " w linii " + std::to_string(k.linia + 1) + ").") !=
                                std::string::npos;
      EXPECT_TRUE(naLinii || wMiejscu) << opis << ": " << w.Blad;
      EXPECT_EQ(ZbudujProjekt().Tekst(), otwarty) << opis;
    }
  }
}

// Every user's text field of the project file (where the text fits it) set to k. (The catalogue's
// names of materials and kinds are the keys of its entries, which a read adds to the standard
// ones: their descriptions take k.)
void TekstyJakZnacznik(const std::string& k) {
  auto ustaw = [&k](std::string& pole, size_t maks) {
    if (txt::Length(k) <= maks) pole = k;
  };
  ustaw(NazwaProjektu, 255);
  for (auto& l : KomentarzProjektu) ustaw(l, 1000);
  for (auto& n : NiweletyXYRO) {
    ustaw(n.Nazwa, 255);
    for (auto& w : n.Wierzcholki) ustaw(w.Opis, 100);
  }
  for (auto& n : NiweletyXY) ustaw(n.Nazwa, 255);
  for (auto& w : WierszeNiwelety) ustaw(w.Opis, 100);
  for (auto& o : ObiektyN) ustaw(o.Opis, 100);
  for (auto& p : TabelaPP)
    for (std::string* t : {&p.NazwaPolowkiL, &p.NazwaPolowkiP, &p.NazwaNormalnaL, &p.NazwaNormalnaP}) ustaw(*t, 80);
  for (auto& s : SkarpyT) ustaw(s.Nazwa, 120);
  for (auto& z : ZalomyDane) ustaw(z.Opis, 15);
  for (auto& o : OpisyN) ustaw(o.Tekst, 255);
  for (auto& b : BlokiN) ustaw(b.Nazwa, 255);
  for (auto& b : BlokiPP) ustaw(b.Nazwa, 255);
  for (auto& l : DefinicjeBlokowN) ustaw(l, 4096);
  for (auto& l : DefinicjeBlokowPP) ustaw(l, 4096);
  for (auto& w : WarstwyPodkladu) ustaw(w.Nazwa, 255);
  for (auto& s : Skany) ustaw(s.Plik, 4096);
  for (std::string* t : {&wlSkan.Plik, &WlasnosciNMT.PlikNMT, &kTrasa.PlikPodkladu, &NazwaPlikuDxfN,
                         &NazwaPlikuDxfPP, &wlPP.NazwaPlikuPolowek})
    ustaw(*t, 4096);
  for (std::string* t : {&wlPP.NasDowLitery, &WidokPP.PrOpis, &kTrasa.PoczOpraTEXT, &kTrasa.koncOpraTEXT,
                         &wlTGNiw.ZjazPrzed, &wlTGNiw.KratPrzed})
    ustaw(*t, 100);
  for (auto& t : WidokPP.Nagl) ustaw(t, 255);
  for (auto& t : WidokPP.Stop) ustaw(t, 255);
  for (std::string* t : {&WidokPP.NazwaFontNagl, &WidokPP.NazwaFontStop, &WidokPP.NazwaTab}) ustaw(*t, 255);
  ustaw(wlPP.MakroLewa, 50);
  ustaw(wlPP.MakroPrawa, 50);
  ustaw(kTrasa.wspOznUSER, 10);
  for (auto& m : Materialy)
    for (std::string* t : {&m.Opis1, &m.Opis2, &m.Uwagi1, &m.Uwagi2}) ustaw(*t, 255);
  for (auto& n : KatalogNawierzchni) {
    ustaw(n.Opis, 100);
    for (auto& w : n.Warstwy) ustaw(w.Material, 25);
    for (auto& w : n.WarstwyOds) ustaw(w.Material, 25);
  }
  for (auto& k2 : KatalogKraweznikow) ustaw(k2.Opis, 100);
}

// The lines the reader takes for the ends of lists are every key, section and tag its writers put
// between lists (as they write them), and where a record may begin, a user's text that reads as
// one of them begins the record: with every text field of the project (every list filled) set in
// turn to each of those lines, the project is saved and reopens the same.
TEST_F(PlikiUszkodzone, TekstJakZnacznikZapisanyOtwieraSieTakSamo) {
  DopelnijListy();
  wlSkan.Wczytany = true;
  TabelkaArkusz.Wstawiona = true;
  // (two sections and two kerbs hold every list of theirs; the file stays short)
  TabelaPP.resize(2);
  IloscPP = 2;
  KatalogKraweznikow.resize(2);
  std::set<std::string> znaczniki;
  for (PisarzLinii (*zbuduj)(PisarzLinii) : {ZbudujProjekt, ZbudujProjektIstn, ZbudujUstawienia}) {
    PisarzLinii w;
    w.ZbierajZnaczniki();
    w = zbuduj(std::move(w));
    ASSERT_GT(w.Znaczniki().size(), 20u);
    for (const std::string& z : w.Znaczniki()) EXPECT_TRUE(ZnacznikPliku(z)) << z;
    // and every line of the file the reader takes for a marker was written as one
    const std::set<std::string> zapisane(w.Znaczniki().begin(), w.Znaczniki().end());
    for (const std::string& l : w.Linie()) {
      if (ZnacznikPliku(l)) {
        EXPECT_EQ(zapisane.count(l), 1u) << l;
      }
    }
    if (zbuduj == ZbudujProjekt) znaczniki.insert(w.Znaczniki().begin(), w.Znaczniki().end());
  }
  for (const std::string& t : {std::string(40, '_'), kSekcja + "Uwagi", std::string("#1 budynki"),
                              std::string("__________D"), std::string("__________PPx"), std::string("12;5")})
    EXPECT_FALSE(ZnacznikPliku(t)) << t;

  // one key of each kind that a list's records begin with (its number aside)
  std::set<std::string> klucze;
  for (const std::string& z : znaczniki) {
    std::string k = z;
    if (k.rfind(kKlucz + "PP_NORMALNA ", 0) == 0) k = kKlucz + "PP_NORMALNA 1 Pik 0,00";
    for (const char* r : {"PP", "N", "D", "ObN"})
      if (k.rfind(kKlucz + r, 0) == 0 && k.find_first_not_of("0123456789", kKlucz.size() + std::strlen(r)) == std::string::npos)
        k = kKlucz + r + (std::string(r) == "N" ? "12" : "2");
    klucze.insert(k);
  }

  const auto stan = [] { return ZbudujProjekt().Tekst(); };
  // the first line where two texts differ
  const auto roznica = [](const std::string& a, const std::string& b) {
    const auto la = Linie(a), lb = Linie(b);
    for (size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
      const std::string x = i < la.size() ? la[i] : "(koniec)", y = i < lb.size() ? lb[i] : "(koniec)";
      if (x != y) return "linia " + std::to_string(i + 1) + ": \"" + x + "\" / \"" + y + "\"";
    }
    return std::string();
  };
  ASSERT_GT(klucze.size(), 80u);
  for (const std::string& z : klucze) {
    TekstyJakZnacznik(z);
    const std::string zapis = stan();
    const WynikOdczytu w = OdczytajProjektZTekstu(txt::Utf8ToCp1250(zapis), "p.tvr");
    ASSERT_TRUE(w.Ok) << z << ": " << w.Blad;
    EXPECT_EQ(roznica(stan(), zapis), "") << z;
  }
}

// ---- texts against their fields' lengths -----------------------------------------------------

// Every text field of the project file, one character past its field (in Polish letters, one
// byte each on disk): a field of fixed size keeps its first characters, a text read whole (names
// of files, the project's name and description, labels the views print) is kept whole; what is
// read is written so that it reopens the same. Only a line past every field and text is refused.
TEST_F(PlikiUszkodzone, TekstDluzszyNizPoleUcietyAlboCaly) {
  DopelnijListy();
  const auto l = Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()));
  ASSERT_TRUE(OdczytajProjektZTekstu(Tekst(l), "p.tvr").Ok);
  constexpr size_t kCaly = 0;  // a text read whole
  struct Pole {
    const char* czego;
    std::string znacznik;
    size_t przesuniecie;
    size_t maks;             // of the text after przed (kCaly: whole)
    std::string przed = {};  // what stands before the text on its line
    std::string po = {};     // the marker is looked for after this line
    char znak = '\xB9';      // the text is of this character ("ą"; a cell's a number)
  };
  const std::string s = kSekcja;
  const std::vector<Pole> pola = {
      {"nazwa projektu", "__________NazwaProjektu", 1, kCaly},
      {"linia opisu projektu", "__________Komentarz", 2, kCaly},
      {"nazwa niwelety dodatkowej", "__________N1", 1, 255},
      {"opis obiektu niwelety", "__________ObN1", 2, 100},
      {"opis punktu", s + "GNiw_2000", 2, 100, "0,00;101,20;0,00;"},
      {"nazwa połówki", "__________PP_NORMALNA 1 Pik 0,00", 1, 80},
      {"komórka połówki", "__________PP_NORMALNA 1 Pik 0,00", 3, 7, "0,5", "", '0'},  // 0,500000000
      {"nazwa skarpy", "__________SkarpyT", 3, 120, "", s + "TRASA_2020"},  // (the route section read last)
      {"opis załomu trasy", s + "TRASA_2020", 2, 15},
      {"opis niwelety", s + "OpisyN_2000", 2, 255},
      {"typy nawierzchni nasypu z dowozem", "__________wlPP.NasDow", 2, kCaly},
      {"opis przecięć z mapą", "__________wlPP.PrzecieciaMapa2000", 3, kCaly},
      {"plik skanu", "__________Skany2000v1", 4, kCaly},
      {"nagłówek arkusza", "__________wydPP", 3, kCaly},
      {"czcionka nagłówka", "__________wydPP", 9, kCaly},
      {"nazwa szablonu makroniwelacji", s + "UstawPP_2200_MAKRO", 1, kCaly},
      {"plik modelu terenu", "__________oNMT", 1, kCaly},
      {"tekst początku opracowania", s + "Ustaw_2010_2018_05", 5, 100},
      {"prefiks opisu załomów", s + "Ustaw_2010_2018_06", 4, 10},
      {"tekst przed zjazdem", s + "Zapis2_Ustawy_wlTGNiw", 10, 100},
      {"nazwa warstwy podkładu", "#DxfWa200PODKLAD#", 2, 255},
      {"plik podkładu", "#Opcje200PODKLAD#", 1, kCaly},
      {"rodzaj materiału", "###___MatPod_v1", 2, 100, "ZZ "},  // (a kind of a code the catalogue lacks)
      {"materiał", "###___Mat_v1", 2, 25, "NA "},
      {"opis materiału", "###___Mat_v1", 5, 255},
      {"nazwa nawierzchni", "###___Naw_v1", 2, 100},
      {"nazwa krawężnika", "###___Kra_v1", 2, 100},
  };
  // every field at once in one file
  auto z = l;
  std::vector<size_t> linie;
  for (const Pole& p : pola) {
    const size_t i = Indeks(l, p.znacznik, p.po.empty() ? 0 : Indeks(l, p.po)) + p.przesuniecie;
    // a text read whole: far past every field and every limit it had
    z[i] = p.przed + std::string(p.maks == kCaly ? 5000 : p.maks + 1, p.znak);
    linie.push_back(i);
  }
  ZmienneProg.NowyProjekt();
  const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(z), "p.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad.substr(0, 300);
  const auto zapis = Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()));
  for (size_t k = 0; k < pola.size(); ++k) {
    const Pole& p = pola[k];
    // (the catalogue sorts the materials it adds: the line is looked for in the whole file)
    const std::string oczekiwana = p.przed + std::string(p.maks == kCaly ? 5000 : p.maks, p.znak);
    EXPECT_NE(std::find(zapis.begin(), zapis.end(), oczekiwana), zapis.end()) << p.czego;
    if (p.maks != kCaly) {
      EXPECT_EQ(std::find(zapis.begin(), zapis.end(), z[linie[k]]), zapis.end()) << p.czego;
    }
  }
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(OdczytajProjektZTekstu(Tekst(zapis), "p2.tvr").Ok);
  EXPECT_EQ(Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst())), zapis);

  // a line past every field and every text: refused on its line at once
  const size_t i = Indeks(l, "__________NazwaProjektu") + 1;
  for (const size_t n : {kMaksDlugoscLinii, kMaksDlugoscLinii + 1}) {
    auto z = l;
    z[i] = std::string(n, 'x');
    ZmienneProg.NowyProjekt();
    const std::string otwarty = ZbudujProjekt().Tekst();
    const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(z), "p.tvr");
    if (n == kMaksDlugoscLinii) {
      ASSERT_TRUE(w.Ok) << w.Blad.substr(0, 300);
      EXPECT_EQ(NazwaProjektu.size(), n);
      continue;
    }
    EXPECT_FALSE(w.Ok);
    EXPECT_EQ(w.Blad.rfind("Plik p.tvr, linia " + std::to_string(i + 1) + ": linia dłuższa niż 65536 znaków", 0), 0u)
        << w.Blad.substr(0, 300);
    EXPECT_LT(w.Blad.size(), 400u);
    EXPECT_EQ(ZbudujProjekt().Tekst(), otwarty);
  }
}

// A half-section's cells (here the normal method's) as the computation takes them: what it cannot
// read (no number where one stands, a number that is no finite one, a code without its number) is
// a damaged file, refused on the cell's line; so is a cell longer than a section holds whose first
// characters read otherwise. What it takes is read (cut to what a section holds) and written back
// so, Pelago's "0,00." (a surface it holds as ".") included.
TEST_F(PlikiUszkodzone, KomorkiPolowkiJakWEdytorze) {
  const size_t blok = Indeks(projekt_, "__________PP_NORMALNA 1 Pik 0,00");
  struct Komorka {
    size_t wiersz;  // 0 distance, 1 slope, 2 layer: the line after the name and the count
    const char* tekst;
    bool przyjeta;
    const char* zapisana = nullptr;  // as written back (nullptr: as read)
  };
  // (the length cells without a cut: DlugoscPolowkiOtwieraSieGdyMetodaJaLiczy, in both methods)
  const std::vector<Komorka> komorki = {
      {0, "1,#QNAN", false}, {0, "9223372036854775807", false}, {0, "abc", false}, {0, "-Infinity", false},
      {1, "NaN", false}, {1, "1E309", false}, {1, "0x10", false}, {1, "1:0x10", false}, {1, "x%", false},
      {2, "1,#QNAN", false}, {2, "0x10", false}, {2, "N", false}, {2, "0,3HN", false},
      {1, "-2%", true}, {1, "1:1,5", true}, {1, "0,10K", true}, {1, "spTG", true}, {1, "N1", true},
      {1, "D2", true}, {1, "-0,02", true}, {1, "", true},
      {2, "N1P", true}, {2, "0,20H", true}, {2, "0,00G", true}, {2, "K1", true}, {2, "K-1", true},
      {2, "0", true}, {2, "", true}, {2, "0,00.", true}, {2, "-12,50.", true},
      {2, "1E309.", false}, {2, "999999999.", false}, {2, "0,5x", false},
      {0, "3,500000000", true, "3,50000000"},
      {2, "0,20H     ", true, "0,20H     "}, {1, "1:1,500000000", false},
      {0, "0,123456789", false}, {1, "-12,500000%", false}, {0, "N123456789012", false},
  };
  ZmienneProg.NowyProjekt();
  const std::string otwarty = ZbudujProjekt().Tekst();
  for (const Komorka& k : komorki) {
    auto l = projekt_;
    const size_t i = blok + 3 + k.wiersz;
    l[i] = k.tekst;
    OtworzZKomorka(l, i, k.przyjeta, k.zapisana ? k.zapisana : k.tekst, otwarty,
                   std::to_string(k.wiersz) + " \"" + k.tekst + "\"");
  }
}

// A row of a half in a project file and the methods whose rows open with it.
struct WierszPolowki {
  std::string dlugosc, spadek;
  bool polowkowa, normalna;
};

// The row the template editor stores for a row typed so (with a layer 0), its check passed.
WierszPolowki WierszZEdytora(const std::string& dlugosc, const std::string& spadek) {
  txt::DecimalSeparatorGuard sep(',');
  plat::StringTable siatka = polowki::NowaSiatkaPolowki();
  siatka.SetCells(0, polowki::kWierszDlugosc, dlugosc);
  siatka.SetCells(0, polowki::kWierszSpadek, spadek);
  siatka.SetCells(0, polowki::kWierszWarstwa, "0");
  const polowki::WynikSprawdzeniaPolowki w = polowki::SprawdzPolowke(siatka, 2);
  EXPECT_TRUE(w.Ok) << dlugosc << " " << spadek << ": " << w.Komunikat;
  return {siatka.Cells(0, polowki::kWierszDlugosc), siatka.Cells(0, polowki::kWierszSpadek), true, true};
}

// Each row as the first row of the first section's halves, in the half method and in the normal
// one, opened over a new project: opens in the rows of the methods it names and is written back
// as read, or is refused on the line of the cell under test (the length, or with spadek the
// slope; without it the row keeps its slope) and the open project stays as it was.
void OtworzWierszeObuMetod(const std::vector<WierszPolowki>& wiersze, bool spadek) {
  // the first section gets half-method halves too, with the rows of its normal-method ones
  TabelaPP[0].NazwaPolowkiL = "lewa do próby";
  TabelaPP[0].PolowkaL = TabelaPP[0].NormalnaL;
  const std::vector<std::string> projekt = Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()));
  const size_t wierszPolowkowa = Indeks(projekt, txt::Utf8ToCp1250("lewa do próby")) + 2;
  const size_t wierszNormalna = Indeks(projekt, "__________PP_NORMALNA 1 Pik 0,00") + 3;
  ASSERT_EQ(projekt[wierszPolowkowa], "3.5");
  ASSERT_EQ(projekt[wierszNormalna], "3.5");
  ZmienneProg.NowyProjekt();
  const std::string otwarty = ZbudujProjekt().Tekst();
  for (const WierszPolowki& w : wiersze) {
    for (const bool normalna : {false, true}) {
      const size_t i = normalna ? wierszNormalna : wierszPolowkowa;
      auto l = projekt;
      l[i] = w.dlugosc;
      if (spadek) l[i + 1] = w.spadek;
      OtworzZKomorka(l, spadek ? i + 1 : i, normalna ? w.normalna : w.polowkowa, spadek ? w.spadek : w.dlugosc,
                     otwarty,
                     "\"" + w.dlugosc + "\" \"" + w.spadek + "\"" + (normalna ? " (normalna)" : " (połówkowa)"));
    }
  }
}

// A length cell of a half opens exactly when the computation of its method takes it: as a code of
// that method (compared as typed, its upper-case letters as they are) or as a number. The half
// method's codes are the whole texts "odlTG", "T", "R" and "N"/"D" with a profile number; the
// normal method takes any text with a "T" for a slope to the terrain. What opens is written back
// as it was read; what is refused names its line and leaves the open project as it was. Every
// length the template editor makes of what a user types opens in both methods.
TEST_F(PlikiUszkodzone, DlugoscPolowkiOtwieraSieGdyMetodaJaLiczy) {
  std::vector<WierszPolowki> przypadki = {
      {"t", "", false, false},       {"r", "", false, false},      {"odltg", "", false, false},
      {"ODLTG", "", false, true},    {" T", "", false, true},      {"3,5T", "", false, true},
      {"TR", "", false, true},       {"Infinity", "", false, false}, {"T", "", true, true},
      {"R", "", true, true},         {"odlTG", "", true, true},    {"N2", "", true, true},
      {"D1", "", true, true},        {"n2", "", false, false},     {"N", "", false, false},
      {"D1,5", "", false, false},    {"NaN", "", false, false},    {"3,50", "", true, true},
      {"3.5", "", true, true},       {"1E2", "", true, true},      {"3 5", "", false, false},
      {"12 ,50", "", false, false},  {"0x10", "", false, false},   {"1E309", "", false, false},
  };
  // what the template editor writes for what a user types: each opens in both methods
  for (const char* t : {"odltg", "ODLTG", "t", "3,5t", "r", "n2", "d1", "3.5", "1e2", "12 ,5"}) {
    const WierszPolowki z = WierszZEdytora(t, "2%");
    if (std::none_of(przypadki.begin(), przypadki.end(), [&](const WierszPolowki& p) { return p.dlugosc == z.dlugosc; }))
      przypadki.push_back({z.dlugosc, "", true, true});
  }
  OtworzWierszeObuMetod(przypadki, false);
}

// A slope cell of a half opens exactly when the computation of its method takes it in a row of
// that length: "spTG" as typed in any row; in a row of a typed length a code of an elevation
// (compared as typed: a text with "T", exactly "R", "D"/"N" with a profile number, a step with its
// number before "K", which the normal method reads in either case); otherwise a slope it reads as
// a number ("a%", "a:b", a number). What the template editor stores opens too, and so does a code
// written whole in any row, as Pelago's export writes them, also where the computation reads them
// as level. What opens is written back as it was read; what is refused names
// the slope's line and leaves the open project as it was.
TEST_F(PlikiUszkodzone, SpadekPolowkiOtwieraSieGdyMetodaGoLiczy) {
  std::vector<WierszPolowki> przypadki = {
      // no code and no number
      {"3.5", "t", false, false}, {"3.5", "sptg", false, false}, {"T", " spTG", false, false},
      {"3.5", "r", false, false}, {"3.5", "d2", false, false}, {"3.5", "xK", false, false},
      {"3.5", "x%", false, false}, {"3.5", "1 : 0", false, false}, {"R", "xT", false, false},
      // codes as typed, in a row of a typed length
      {"T", "spTG", true, true}, {"3.5", " spTG", true, true}, {"3.5", "R", true, true},
      {"3.5", "D2", true, true}, {"3.5", "0,15K", true, true}, {"3.5", "0,15k", false, true},
      // numbers
      {"T", "2%", true, true}, {"3.5", " 2 %", true, true}, {"3.5", "-1:1,5", true, true}, {"3.5", "", true, true},
      // as the template editor or Pelago's export write them, though the computation reads them as level
      {"3.5", "1:0", true, true}, {"T", "0,15K", true, true}, {"R", "D2", true, true}, {"odlTG", "T", true, true},
  };
  // what the template editor stores for what a user types: each opens in both methods
  for (const auto& [d, s] : std::vector<std::pair<const char*, const char*>>{
           {"3,5", "t"}, {"3,5", " spTG"}, {"3,5", "0,15k"}, {"3,5", "r"},
           {"3,5", "d2"}, {"3,5", "2%k"}, {"t", "0,15k"}, {"r", "1:2"}})
    przypadki.push_back(WierszZEdytora(d, s));
  OtworzWierszeObuMetod(przypadki, true);
}

// ---- values beyond their editors' ranges -----------------------------------------------------

TEST_F(PlikiUszkodzone, WartoscSpozaZakresuEdytoraOdrzuconaInneWracajaTeSame) {
  struct Przypadek {
    const char* co;
    std::string znacznik;
    size_t przesuniecie;
    const char* wartosc;
    bool odrzucona;
  };
  const std::string n = kSekcja + "UstawN_2000", pp = kSekcja + "UstawPP_2000",
                    makro = kSekcja + "UstawPP_2200_MAKRO";
  const std::vector<Przypadek> przypadki = {
      {"dh makroniwelacji", makro, 3, "-1E300", true},
      {"dh makroniwelacji", makro, 3, "1E9", true},
      {"dh makroniwelacji", makro, 3, "-0,75", false},
      {"dh makroniwelacji", makro, 3, "100000000,00", false},
      {"dh makroniwelacji (nie ustawione)", makro, 3, "-999,00", false},
      {"skala widoku niwelety", n, 1, "4.9E-324", true},
      {"skala widoku niwelety", n, 1, "0,00001", true},
      {"skala widoku niwelety", n, 1, "0,0001", false},
      {"skala widoku niwelety", n, 1, "37,50", false},
      {"skala widoku przekrojów", pp, 1, "4.9E-324", true},
      {"skala widoku przekrojów", pp, 1, "12,25", false},
      {"szerokość arkusza niwelety", n, 15, "9,99", true},
      {"szerokość arkusza niwelety", n, 15, "10,00", false},
      {"wysokość arkusza niwelety", n, 16, "-29,70", true},
      {"wysokość arkusza niwelety", n, 16, "42,00", false},
      {"margines arkusza niwelety", n, 17, "-0,01", true},
      {"margines arkusza niwelety", n, 17, "1,50", false},
      // whole numbers kept in real fields: the writer rounds them to an integer
      {"poziom porównawczy", n, 10, "-2147483648", true},
      {"poziom porównawczy", n, 10, "100000001", true},
      {"poziom porównawczy", n, 10, "-100000000", false},
      {"wysokość linii pomocniczych", n, 24, "2147483647", true},
      {"wysokość linii pomocniczych", n, 24, "100000000", false},
      {"numer pierwszego arkusza", "__________wydPP", 1, "2147483647", true},
      {"numer pierwszego arkusza", "__________wydPP", 1, "-100000001", true},
      {"numer pierwszego arkusza", "__________wydPP", 1, "100000000", false},
  };
  for (const Przypadek& p : przypadki) {
    auto l = projekt_;
    const size_t i = Indeks(l, p.znacznik) + p.przesuniecie;
    l[i] = p.wartosc;
    const std::string opis = std::string(p.co) + " = " + p.wartosc;
    ZmienneProg.NowyProjekt();
    NazwaProjektu = "otwarty";
    const std::string otwarty = ZbudujProjekt().Tekst();
    const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(l), "p.tvr");
    if (p.odrzucona) {
      EXPECT_FALSE(w.Ok) << opis;
      EXPECT_EQ(w.Blad.rfind("Plik p.tvr, linia " + std::to_string(i + 1) + ": ", 0), 0u) << opis << ": " << w.Blad;
      EXPECT_NE(w.Blad.find("poza zakresem"), std::string::npos) << opis << ": " << w.Blad;
      EXPECT_EQ(ZbudujProjekt().Tekst(), otwarty) << opis;
      continue;
    }
    ASSERT_TRUE(w.Ok) << opis << ": " << w.Blad;
    // written as read, the same line; and read again, the same file
    const auto zapis = Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()));
    EXPECT_EQ(zapis[Indeks(zapis, p.znacznik) + p.przesuniecie], p.wartosc) << opis;
    ASSERT_TRUE(OdczytajProjektZTekstu(Tekst(zapis), "p2.tvr").Ok) << opis;
    EXPECT_EQ(Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst())), zapis) << opis;
  }
}

// An edge offset below zero: the edge table's editor takes it, so the file does too and gives it
// back.
TEST_F(PlikiUszkodzone, UjemnaSzerokoscKrawedziJakWEdytorzeWracaZPliku) {
  // (the file holds both route sections; each carries the edge table)
  auto l = projekt_;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i] != "__________KrawLT") continue;
    ASSERT_EQ(l[i + 1], "0");
    l[i + 1] = "1";
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(i) + 2, "100,00;-3,00;0,00");
  }
  const WynikOdczytu w = OdczytajProjektZTekstu(Tekst(l), "p.tvr");
  ASSERT_TRUE(w.Ok) << w.Blad;
  ASSERT_EQ(KrawLT.size(), 1u);
  EXPECT_FLOAT_EQ(KrawLT[0].Odleglosc, -3.0f);
  const auto zapis = Linie(txt::Utf8ToCp1250(ZbudujProjekt().Tekst()));
  EXPECT_EQ(zapis[Indeks(zapis, "__________KrawLT") + 2], "100,00;-3,00;0,00");
  // the edge table's check takes it as it is
  plat::StringTable t(4, 2);
  t.SetCells(1, 1, "100");
  t.SetCells(2, 1, "-3");
  t.SetCells(3, 1, "0");
  EXPECT_TRUE(parametry::SprawdzKraw(t).Ok);
}

// The macro form's dh: a number beyond what the file holds is no number to it.
TEST(DhMakro, TekstPozaZakresemPlikuDajeDomyslna) {
  EXPECT_FLOAT_EQ(makro::DhZTekstu("0,75", 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(makro::DhZTekstu("-2.5", 1.0f), -2.5f);
  EXPECT_FLOAT_EQ(makro::DhZTekstu("1E8", 1.0f), 1e8f);
  for (const char* t : {"-1E300", "1E9", "abc", ""}) EXPECT_FLOAT_EQ(makro::DhZTekstu(t, 0.5f), 0.5f) << t;
}

}  // namespace
}  // namespace tarvo2::projekt
