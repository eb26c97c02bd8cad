#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/mapa.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

// DXF text from pairs, lines ending with CR LF.
std::string Dxf(const std::vector<std::string>& wiersze) {
  std::string s;
  for (const auto& w : wiersze) s += w + "\r\n";
  return s;
}

std::vector<std::string> Linia(const std::string& warstwa, const char* x1, const char* y1,
                               const char* x2, const char* y2, bool podklasy = true) {
  std::vector<std::string> w = {"0", "LINE"};
  if (podklasy) w.insert(w.end(), {"100", "AcDbEntity"});
  w.insert(w.end(), {"8", warstwa});
  if (podklasy) w.insert(w.end(), {"100", "AcDbLine"});
  w.insert(w.end(), {"10", x1, "20", y1, "11", x2, "21", y2});
  return w;
}

std::vector<std::string> Luk(const std::string& warstwa, const char* r, const char* a1, const char* a2) {
  return {"0", "ARC", "100", "AcDbEntity", "8", warstwa, "100", "AcDbCircle", "10", "5", "20", "5",
          "40", r, "50", a1, "51", a2};
}

class Mapa : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    katalog_ = fs::temp_directory_path() / "mapa";
    fs::remove_all(katalog_);
    fs::create_directories(katalog_);
    SrodekWidokuX = 0.0;
    SrodekWidokuY = 0.0;
    SkalaWidoku = 25.0;
    PolSzerokosci = 500.0;
    PolWysokosci = 300.0;
  }
  std::string Plik(const std::vector<std::vector<std::string>>& encje, bool naglowek = true,
                   const char* nazwa = "m.dxf") {
    std::vector<std::string> w;
    if (naglowek) w = {"0", "SECTION", "2", "ENTITIES"};
    for (const auto& e : encje) w.insert(w.end(), e.begin(), e.end());
    w.insert(w.end(), {"0", "ENDSEC", "0", "EOF"});
    const fs::path p = katalog_ / nazwa;
    std::ofstream(p, std::ios::binary) << Dxf(w);
    return p.string();
  }
  fs::path katalog_;
  std::string blad_;
};

TEST_F(Mapa, LayerFilterContainsAfterUpperCasing) {
  const std::string p = Plik({Linia("Budynki_2", "1", "2", "3", "4"), Linia("drogi", "1", "2", "5", "6")});
  struct F {
    const char* filtr;
    int linie;
  };
  for (const F& f : {F{"bud", 1}, F{"DYN", 1}, F{"BUDYNKI_2", 1}, F{"xyz", 0}, F{"_", 1}, F{"i", 2}}) {
    TLicznikiMapy n;
    std::vector<std::string> podglad;
    EXPECT_TRUE(CzytajObiektyDXF(p, f.filtr, false, n, podglad, blad_)) << f.filtr;
    EXPECT_EQ(n.LinieListowane, f.linie) << f.filtr;
    EXPECT_EQ(n.LinieDodane, 0);
  }
  TLicznikiMapy n;
  std::vector<std::string> podglad;
  CzytajObiektyDXF(p, "bud", false, n, podglad, blad_);
  ASSERT_EQ(podglad.size(), 1u);
  EXPECT_EQ(podglad[0], "LINIA (Budynki_2) X1= 1,000 Y1= 2,000 X2= 3,000 Y2= 4,000");
  EXPECT_TRUE(LiniaPodkladu.empty());
}

TEST_F(Mapa, AddingTwiceSwappedEndsAndArcRepeatsAddNothing) {
  DaneUstawieniaTrasy.PrzesX2 = 1.0;
  DaneUstawieniaTrasy.PrzesY2 = 2.0;
  const std::string p = Plik({Linia("A1", "1", "2", "3", "4"), Linia("A1", "3.005", "4", "1", "2"),
                              Luk("B1", "10", "0", "90"), Luk("B1", "10", "180", "270"),
                              Linia("B1", "10", "10", "20", "20")});
  TLicznikiMapy n;
  std::vector<std::string> podglad;
  ASSERT_TRUE(CzytajObiektyDXF(p, "", true, n, podglad, blad_));
  EXPECT_EQ(n.LinieListowane, 3);
  EXPECT_EQ(n.LinieDodane, 2);
  EXPECT_EQ(n.LukiListowane, 2);
  EXPECT_EQ(n.LukiDodane, 1);
  ASSERT_EQ(LiniaPodkladu.size(), 2u);
  EXPECT_EQ(LiniaPodkladu[0].X1, 0.0);  // model coordinates
  EXPECT_EQ(LiniaPodkladu[0].Y2, 2.0);
  ASSERT_EQ(WarstwaPodkladu.size(), 2u);
  EXPECT_EQ(WarstwaPodkladu[1].Nazwa, "B1");
  EXPECT_EQ(WarstwaPodkladu[1].Kolor, 0x808080);
  EXPECT_EQ(LiniaPodkladu[1].Warstwa, 1);
  EXPECT_NEAR(LukPodkladu[0].KatKon, 3.141592654 / 2, 1e-12);
  EXPECT_EQ(podglad[2], "ŁUK   (B1) X= 5,000 Y= 5,000 R= 10,000 Ap= 0,000 Ak= 1,571");
  n = {};
  ASSERT_TRUE(CzytajObiektyDXF(p, "", true, n, podglad, blad_));
  EXPECT_EQ(n.LinieDodane + n.LukiDodane, 0);
  EXPECT_EQ(LiniaPodkladu.size(), 2u);
  EXPECT_EQ(IndeksWarstwy("A1", 0), 0);
}

// The reading finds its repeats through cells of the stored lines and arcs: on a survey map's
// coordinates, with copies moved by less and by more than the tolerance across the cells' edges,
// forward and reversed, it stores exactly what a comparison with every stored line stores.
TEST_F(Mapa, RepeatsOfAReadingAreThoseOfAComparisonWithEveryStoredOne) {
  DaneUstawieniaTrasy.PrzesX2 = 7500000.0;
  DaneUstawieniaTrasy.PrzesY2 = 5800000.0;
  std::mt19937 g(5);
  std::uniform_real_distribution<double> p(0.0, 40.0), d(-3.0, 3.0);
  // copies move every coordinate within the tolerance, half of them one coordinate beyond it
  const double wTolerancji[] = {-0.0099, -0.0049, 0.0, 0.0049, 0.0099}, poza[] = {-0.0151, -0.0101, 0.0101, 0.0151};
  std::uniform_int_distribution<int> k(0, 4), kPoza(0, 3), los(0, 3);
  struct L {
    std::string x1, y1, x2, y2;
  };
  std::vector<L> linie;
  char b[4][32];
  for (int i = 0; i < 400; ++i) {
    double x1, y1, x2, y2;
    if (i < 60 || los(g) == 0) {
      // on whole decimetres and off them
      x1 = 7500000.0 + std::round(p(g) / 0.1) * 0.1 + (i % 2 ? 0.0 : 0.0007), y1 = 5800000.0 + p(g);
      x2 = x1 + d(g), y2 = y1 + d(g);
    } else {
      const L& o = linie[static_cast<size_t>(std::uniform_int_distribution<int>(0, static_cast<int>(linie.size()) - 1)(g))];
      double v[4] = {std::stod(o.x1), std::stod(o.y1), std::stod(o.x2), std::stod(o.y2)};
      for (double& w : v) w += wTolerancji[k(g)];
      if (los(g) < 2) v[los(g)] += poza[kPoza(g)];
      x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3];
      if (los(g) < 2) std::swap(x1, x2), std::swap(y1, y2);
    }
    std::snprintf(b[0], 32, "%.4f", x1), std::snprintf(b[1], 32, "%.4f", y1);
    std::snprintf(b[2], 32, "%.4f", x2), std::snprintf(b[3], 32, "%.4f", y2);
    linie.push_back({b[0], b[1], b[2], b[3]});
  }
  std::vector<std::vector<std::string>> encje;
  for (const L& l : linie) encje.push_back(Linia("MAPA", l.x1.c_str(), l.y1.c_str(), l.x2.c_str(), l.y2.c_str()));
  const std::string plik = Plik(encje);
  // the comparison with every stored line, line by line
  for (const L& l : linie) {
    TWynikWpisu w;
    DodajLinieMapy(std::stod(l.x1), std::stod(l.y1), std::stod(l.x2), std::stod(l.y2), 0, w);
  }
  const std::vector<TMapaLinia> wzor = LiniaPodkladu;
  ASSERT_GT(wzor.size(), 100u);
  ASSERT_LT(wzor.size(), 300u);
  LiniaPodkladu.clear();
  TLicznikiMapy n;
  std::vector<std::string> podglad;
  ASSERT_TRUE(CzytajObiektyDXF(plik, "map", true, n, podglad, blad_)) << blad_;
  EXPECT_EQ(n.LinieListowane, 400);
  EXPECT_EQ(podglad.size(), 400u);
  EXPECT_EQ(n.LinieDodane, static_cast<int32_t>(wzor.size()));
  ASSERT_EQ(LiniaPodkladu.size(), wzor.size());
  for (size_t i = 0; i < wzor.size(); ++i) {
    EXPECT_EQ(LiniaPodkladu[i].X1, wzor[i].X1) << i;
    EXPECT_EQ(LiniaPodkladu[i].Y2, wzor[i].Y2) << i;
  }
  // read again onto itself: every line repeats one stored
  n = {};
  ASSERT_TRUE(CzytajObiektyDXF(plik, "map", true, n, podglad, blad_));
  EXPECT_EQ(n.LinieDodane, 0);
}

TEST_F(Mapa, FilesWithoutEntitiesRightAlignedCodesR12AndBadNumbers) {
  TLicznikiMapy n;
  std::vector<std::string> podglad;
  // no ENTITIES section: the search ends at the end of the file; the preview counts nothing and
  // an import, which would put nothing in place of the map, is refused
  LiniaPodkladu = {{10.0, 20.0, 30.0, 40.0, 0}};
  const std::string bez = Plik({Linia("A", "1", "2", "3", "4")}, false);
  EXPECT_TRUE(CzytajObiektyDXF(bez, "", false, n, podglad, blad_));
  EXPECT_EQ(n.LinieListowane, 0);
  EXPECT_FALSE(WprowadzMapeDXF(bez, "", true, n, podglad, blad_));
  EXPECT_EQ(blad_, "Plik " + bez + ", linia 1: brak sekcji ENTITIES, plik nie jest plikiem DXF.");
  EXPECT_FALSE(CzytajObiektyDXF(bez, "", true, n, podglad, blad_));
  ASSERT_EQ(LiniaPodkladu.size(), 1u);
  LiniaPodkladu.clear();
  EXPECT_TRUE(ListaWarstwDXF(Plik({}, false), podglad, blad_));
  EXPECT_TRUE(podglad.empty());
  // right-aligned codes
  {
    std::ofstream(katalog_ / "r.dxf", std::ios::binary)
        << Dxf({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", "  8", "W", " 10", "1.5", " 20",
                "2", " 11", "3", " 21", "4", "  0", "EOF"});
  }
  ASSERT_TRUE(CzytajObiektyDXF((katalog_ / "r.dxf").string(), "W", true, n, podglad, blad_));
  ASSERT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_EQ(LiniaPodkladu[0].X1, 1.5);
  // R12: no subclass markers: objects are read, no layer is listed
  const std::string r12 = Plik({Linia("R12", "0", "0", "9", "9", false)}, true, "r12.dxf");
  EXPECT_TRUE(ListaWarstwDXF(r12, podglad, blad_));
  EXPECT_TRUE(podglad.empty());
  n = {};
  EXPECT_TRUE(CzytajObiektyDXF(r12, "R1", true, n, podglad, blad_));
  EXPECT_EQ(n.LinieDodane, 1);
  // an unreadable number stops the reading and adds nothing: the map stays as it was (a line added
  // before the number is taken back)
  const std::string zly = Plik({Linia("Z", "1", "1", "2", "2"), Linia("Z", "x", "1", "2", "9")},
                               true, "zly.dxf");
  n = {};
  const auto mapa = LiniaPodkladu;
  const auto warstwy = WarstwaPodkladu;
  EXPECT_FALSE(CzytajObiektyDXF(zly, "Z", true, n, podglad, blad_));
  EXPECT_EQ(n.LinieDodane, 0);
  EXPECT_EQ(LiniaPodkladu.size(), mapa.size());
  EXPECT_EQ(WarstwaPodkladu.size(), warstwy.size());
  // an unreadable group code likewise
  std::ofstream(katalog_ / "k.dxf", std::ios::binary) << Dxf({"0", "SECTION", "2", "ENTITIES", "abc", "LINE"});
  EXPECT_FALSE(CzytajObiektyDXF((katalog_ / "k.dxf").string(), "Z", true, n, podglad, blad_));
  EXPECT_FALSE(CzytajObiektyDXF((katalog_ / "brak.dxf").string(), "Z", true, n, podglad, blad_));
}

// The map as text, to compare it before and after a reading.
std::string MapaTekst() {
  std::string t;
  for (const auto& w : WarstwaPodkladu) t += w.Nazwa + ";" + std::to_string(w.Kolor) + ";" + std::to_string(w.Widoczna) + "\n";
  for (const auto& l : LiniaPodkladu)
    t += txt::FloatToStr(l.X1) + ";" + txt::FloatToStr(l.Y1) + ";" + txt::FloatToStr(l.X2) + ";" +
         txt::FloatToStr(l.Y2) + ";" + std::to_string(l.Warstwa) + "\n";
  for (const auto& l : LukPodkladu)
    t += txt::FloatToStr(l.XS) + ";" + txt::FloatToStr(l.YS) + ";" + txt::FloatToStr(l.R) + ";" +
         txt::FloatToStr(l.KatPocz) + ";" + txt::FloatToStr(l.KatKon) + ";" + std::to_string(l.Warstwa) + "\n";
  return t;
}

// A file the map cannot be read from says why, as the other readers of the program say it (the
// file, the line, the reason; a path that is no file keeps the form's message), from each of the
// three readings; the map in use stays as it was, also where the map was to be replaced.
TEST_F(Mapa, RefusedFilesSayWhyAndLeaveTheMapInUse) {
  WarstwaPodkladu = {{"Budynki", 0x0000FF, 1}, {"Drogi", 0x808080, 0}};
  LiniaPodkladu = {{10.0, 20.0, 30.0, 40.0, 1}};
  LukPodkladu = {{50.0, 60.0, 5.0, 0.5, 1.25, 0}};
  const std::string przed = MapaTekst();
  // a line before the damage, on a new layer: it too must not stay
  const std::vector<std::string> poczatek = {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "Nowa", "10",
                                             "1", "20", "2", "11", "3", "21", "4"};
  struct P {
    const char* nazwa;
    std::string bajty;
    int linia;           // 0: the form's message of a path that is no file
    const char* powod;   // a part of the reason
    bool warstwy;        // the layer list refuses it too (it reads no numbers)
  };
  const std::string duza(1u << 20, '7');  // a line of a MB
  const std::vector<P> tab = {
      {"pusty.dxf", "", 1, "plik jest pusty.", true},
      {"utf16.dxf", std::string("\xFF\xFE" "0\0\r\0\n\0", 8), 1, "plik zapisany w UTF-16, a nie jako plik DXF.", true},
      {"binarny.dxf", Dxf(poczatek) + std::string("\x01\x00\x7F\x00", 4), 1, "plik binarny, a nie plik DXF.", true},
      {"same_cr.dxf", "0\rSECTION\r2\rENTITIES\r", 1, "nieprawidłowe końce linii (sam znak CR)", true},
      {"kod.dxf", Dxf(poczatek) + Dxf({"abc", "LINE"}), 17, "\"abc\" nie jest prawidłowym kodem grupy.", true},
      {"kod_1mb.dxf", Dxf(poczatek) + Dxf({duza, "LINE"}), 17, "nie jest prawidłowym kodem grupy.", true},
      {"liczba_1mb.dxf", Dxf(poczatek) + Dxf({"0", "LINE", "8", "Nowa", "10", duza + "x"}), 22,
       "nie jest prawidłową liczbą.", false},
      {"liczba.dxf", Dxf(poczatek) + Dxf({"0", "ARC", "8", "Nowa", "10", "1", "20", "2", "40", "1,5,2"}), 26,
       "\"1,5,2\" nie jest prawidłową liczbą.", false},
      {"zakres.dxf", Dxf(poczatek) + Dxf({"0", "LINE", "8", "Nowa", "10", "1E300"}), 22,
       "liczba \"1E300\" poza zakresem (plik uszkodzony).", false},
      // cut short in an entity: neither it nor the line before it is taken
      {"urwany.dxf", Dxf(poczatek) + Dxf({"0", "ARC", "8", "Nowa", "10", "5"}), 22,
       "plik kończy się wewnątrz obiektu (plik niekompletny).", false},
      // cut short between entities (a code without its value; an entity of another kind cut):
      // the section has no end, and the entities it held after the cut are missing
      {"urwany_kod.dxf", Dxf(poczatek) + Dxf({"0"}), 17,
       "plik kończy się przed końcem sekcji ENTITIES (plik niekompletny).", false},
      {"urwany_tekst.dxf", Dxf(poczatek) + Dxf({"0", "TEXT", "8", "Nowa"}), 20,
       "plik kończy się przed końcem sekcji ENTITIES (plik niekompletny).", false},
      {"brak.dxf", "", 0, kBladSciezkiMapy, true},
  };
  for (const P& p : tab) {
    const fs::path sciezka = katalog_ / p.nazwa;
    if (p.linia > 0) std::ofstream(sciezka, std::ios::binary) << p.bajty;
    const std::string oczekiwany =
        p.linia > 0 ? "Plik " + sciezka.string() + ", linia " + std::to_string(p.linia) + ": " : std::string();
    auto sprawdz = [&](bool ok, const std::string& czytanie) {
      EXPECT_FALSE(ok) << p.nazwa << " " << czytanie;
      EXPECT_EQ(blad_.rfind(oczekiwany, 0), 0u) << p.nazwa << " " << czytanie << ": " << blad_;
      EXPECT_NE(blad_.find(p.powod), std::string::npos) << p.nazwa << " " << czytanie << ": " << blad_;
      EXPECT_LT(blad_.size(), 400u) << p.nazwa;
      EXPECT_EQ(MapaTekst(), przed) << p.nazwa << " " << czytanie;
      blad_.clear();
    };
    std::vector<std::string> podglad;
    TLicznikiMapy n;
    if (p.warstwy) sprawdz(ListaWarstwDXF(sciezka.string(), podglad, blad_), "warstwy");
    sprawdz(CzytajObiektyDXF(sciezka.string(), "", false, n, podglad, blad_), "obiekty");
    sprawdz(CzytajObiektyDXF(sciezka.string(), "", true, n, podglad, blad_), "dodaj");
    EXPECT_EQ(n.LinieDodane + n.LukiDodane, 0) << p.nazwa;
    sprawdz(WprowadzMapeDXF(sciezka.string(), "", true, n, podglad, blad_), "zastąp");
  }
  // the undamaged beginning of the same file is read, and replaces the map's lines and arcs
  std::vector<std::string> podglad;
  TLicznikiMapy n;
  std::ofstream(katalog_ / "dobry.dxf", std::ios::binary) << Dxf(poczatek) + Dxf({"0", "EOF"});
  ASSERT_TRUE(WprowadzMapeDXF((katalog_ / "dobry.dxf").string(), "", true, n, podglad, blad_)) << blad_;
  EXPECT_TRUE(blad_.empty());
  ASSERT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_EQ(LiniaPodkladu[0].X2, 3.0);
  EXPECT_TRUE(LukPodkladu.empty());
  EXPECT_EQ(WarstwaPodkladu.size(), 3u);
}

// The model's offsets may move a drawing's numbers, each within the files' limit, beyond what the
// model file holds: adding such a line or arc refuses the file at the line of its name, and the map
// stays; the preview, which stores nothing, lists it. At the limit itself a map is taken.
TEST_F(Mapa, ALineTheOffsetsMoveBeyondWhatTheModelFileHoldsIsRefused) {
  LiniaPodkladu = {{10.0, 20.0, 30.0, 40.0, 0}};
  WarstwaPodkladu = {{"Budynki", 0x0000FF, 1}};
  const std::string przed = MapaTekst();
  DaneUstawieniaTrasy.PrzesX2 = -50000000.0;
  const std::string p = (katalog_ / "daleko.dxf").string();
  std::ofstream(p, std::ios::binary) << Dxf({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "M", "10", "1", "20",
                                             "2", "11", "3", "21", "4", "0", "ARC", "8", "M", "10", "60000000", "20",
                                             "5800000", "40", "5", "50", "0", "51", "90", "0", "ENDSEC", "0", "EOF"});
  std::vector<std::string> podglad;
  TLicznikiMapy n;
  EXPECT_TRUE(CzytajObiektyDXF(p, "", false, n, podglad, blad_)) << blad_;
  const std::string powod = "Plik " + p + ", linia 18: współrzędna lub promień 110000000 poza zakresem pliku "
                            "modelu (największa wartość 100000000).";
  EXPECT_FALSE(CzytajObiektyDXF(p, "", true, n, podglad, blad_));
  EXPECT_EQ(blad_, powod);
  EXPECT_EQ(MapaTekst(), przed);
  EXPECT_FALSE(WprowadzMapeDXF(p, "", true, n, podglad, blad_));
  EXPECT_EQ(blad_, powod);
  EXPECT_EQ(MapaTekst(), przed);
  DaneUstawieniaTrasy.PrzesX2 = -40000000.0;
  EXPECT_TRUE(WprowadzMapeDXF(p, "", true, n, podglad, blad_)) << blad_;
  ASSERT_EQ(LukPodkladu.size(), 1u);
  EXPECT_EQ(LukPodkladu[0].XS, 1e8);
}

TEST_F(Mapa, LayersListedOnceAndWriterOutputReadBack) {
  WarstwaDXF = "Rowy";
  KolorDXF = 3;
  DaneUstawieniaTrasy.PrzesX2 = 100.0;
  const std::string p = (katalog_ / "w.dxf").string();
  ASSERT_TRUE(DXFNaglowek(p));
  DXFLinia(101, 2, 103, 4);
  DXFLuk(110, 20, 5, 0, 180);
  WarstwaDXF = "Ławki";
  DXFLinia(0, 0, 1, 1);
  ASSERT_TRUE(DXFKoniec());
  std::vector<std::string> podglad;
  ASSERT_TRUE(ListaWarstwDXF(p, podglad, blad_));
  EXPECT_EQ(podglad, (std::vector<std::string>{"Rowy", "Ławki"}));
  TLicznikiMapy n;
  ASSERT_TRUE(CzytajObiektyDXF(p, "ro", true, n, podglad, blad_));
  ASSERT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_EQ(LiniaPodkladu[0].X1, 1.0);
  EXPECT_EQ(LiniaPodkladu[0].Y2, 4.0);
  ASSERT_EQ(LukPodkladu.size(), 1u);
  EXPECT_EQ(LukPodkladu[0].XS, 10.0);
  EXPECT_EQ(LukPodkladu[0].R, 5.0);
  EXPECT_NEAR(LukPodkladu[0].KatKon, 3.141592654, 1e-12);
}

TEST_F(Mapa, SnapsAndTheShift) {
  WarstwaPodkladu = {{"a", 0, 1}, {"b", 0, 0}};
  LiniaPodkladu = {{0, 0, 10, 0, 0}, {1, 1, 1, 5, 1}};
  TPunktWskazany p;
  // a map with lines only: the end snap still finds within 20 pixels (1 m = 40 px)
  NajblizszyKoniec(EkranX(10.0) + 19, EkranY(0.0) - 19, p);
  EXPECT_TRUE(p.Znaleziony);
  EXPECT_EQ(p.Rodzaj, 'K');
  EXPECT_EQ(p.X, 10.0);
  EXPECT_EQ(p.Odleglosc, 26);
  NajblizszyKoniec(EkranX(10.0) + 20, EkranY(0.0), p);
  EXPECT_FALSE(p.Znaleziony);
  // the hidden layer offers nothing; the middle of the visible line
  NajblizszySrodekBoku(EkranX(1.0), EkranY(3.0), p);
  EXPECT_FALSE(p.Znaleziony);
  NajblizszySrodekBoku(EkranX(5.0), EkranY(0.0), p);
  EXPECT_TRUE(p.Znaleziony);
  EXPECT_EQ(p.Rodzaj, 'S');
  NajblizszySrodekLuku(0, 0, p);
  EXPECT_FALSE(p.Znaleziony);
  EXPECT_EQ(p.Indeks, -1);
  std::string k;
  PrzesunMape(k, 2.0, -3.0);
  EXPECT_EQ(k, "Mapa przesunięta dx = -2,00  dy = 3,00");
  EXPECT_EQ(LiniaPodkladu[0].X2, 8.0);
  EXPECT_EQ(LiniaPodkladu[0].Y2, 3.0);
}

TEST_F(Mapa, BreakLinesFromTheMapWithinTheTolerance) {
  KolejkaWartosci port;
  UstawPortWartosci(&port);
  std::string k;
  struct T {
    const char* tekst;
    float wynik;
  };
  for (const T& t : {T{"5", 2.0f}, T{"0,001", 0.01f}, T{"abc", 0.01f}, T{"0.1", 0.1f}}) {
    port.Przyjmij({t.tekst});
    UstawTolerancje(k);
    EXPECT_FLOAT_EQ(wlNMT.Mapa, t.wynik) << t.tekst;
  }
  EXPECT_EQ(k, "Ustawiono tolerancję wyszukiwania na : 0,10");
  port.Odrzuc();
  UstawTolerancje(k);
  EXPECT_EQ(k, "Anulowano zmianę tolerancji.");
  UstawPortWartosci(nullptr);

  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}, {20.05, 0.0}}) {
    TPunktNMT p;
    p.X = x;
    p.Y = y;
    NMT.DodajPunkt(p);
  }
  WarstwaPodkladu = {{"a", 0, 1}};
  LiniaPodkladu = {
      {0.05, 0.0, 9.95, 0.0, 0},   // both ends within 0.1: counted
      {0.05, 0.0, 10.2, 0.0, 0},   // end 0.2 from every point: not counted
      {0.0, 0.02, 0.03, 0.0, 0},   // both ends on the same point: not counted
      {10.0, 0.0, 20.03, 0.0, 0},  // the nearer of two points: 20.05 (0.02) over 20 (0.03)
  };
  MapaNaLinieNC(false, k);
  EXPECT_EQ(k, "Znaleziono 2 (z 4) linii mapy możliwych do dodania jako linie NC, tolerancja 0,10 .");
  EXPECT_EQ(NMT.IloscLinii, 0);
  MapaNaLinieNC(true, k);
  EXPECT_EQ(k, "Znaleziono 2 linii mapy, dodano 2 linii NC.");
  ASSERT_EQ(NMT.IloscLinii, 2);
  const TKonceNMT l = NMT.Konce(1);
  EXPECT_TRUE((l.XA == 20.05 || l.XB == 20.05) && (l.XA == 10.0 || l.XB == 10.0));
}

}  // namespace
}  // namespace pelago
