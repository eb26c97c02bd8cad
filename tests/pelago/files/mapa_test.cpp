#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The map's records as text, to compare whole.
std::string Tekst(const std::vector<TMapaLinia>& l) {
  std::string t;
  for (const TMapaLinia& m : l)
    for (double v : {m.X1, m.Y1, m.X2, m.Y2, static_cast<double>(m.Warstwa)}) t += txt::FloatToStr(v) + ";";
  return t;
}
std::string Tekst(const std::vector<TMapaLuk>& l) {
  std::string t;
  for (const TMapaLuk& m : l)
    for (double v : {m.XS, m.YS, m.R, m.KatPocz, m.KatKon, static_cast<double>(m.Warstwa)})
      t += txt::FloatToStr(v) + ";";
  return t;
}
std::string Tekst(const std::vector<TMapaWarstwa>& l) {
  std::string t;
  for (const TMapaWarstwa& m : l) t += m.Nazwa + ";" + std::to_string(m.Kolor) + ";" + std::to_string(m.Widoczna) + ";";
  return t;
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
    EXPECT_TRUE(CzytajObiektyDXF(p, f.filtr, false, n, podglad)) << f.filtr;
    EXPECT_EQ(n.LinieListowane, f.linie) << f.filtr;
    EXPECT_EQ(n.LinieDodane, 0);
  }
  TLicznikiMapy n;
  std::vector<std::string> podglad;
  CzytajObiektyDXF(p, "bud", false, n, podglad);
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
  ASSERT_TRUE(CzytajObiektyDXF(p, "", true, n, podglad));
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
  ASSERT_TRUE(CzytajObiektyDXF(p, "", true, n, podglad));
  EXPECT_EQ(n.LinieDodane + n.LukiDodane, 0);
  EXPECT_EQ(LiniaPodkladu.size(), 2u);
  EXPECT_EQ(IndeksWarstwy("A1", 0), 0);
}

TEST_F(Mapa, FilesWithoutEntitiesRightAlignedCodesR12AndBadNumbers) {
  TLicznikiMapy n;
  std::vector<std::string> podglad;
  // no ENTITIES section: the search ends at the end of the file
  EXPECT_TRUE(CzytajObiektyDXF(Plik({Linia("A", "1", "2", "3", "4")}, false), "", true, n, podglad));
  EXPECT_TRUE(LiniaPodkladu.empty());
  EXPECT_TRUE(ListaWarstwDXF(Plik({}, false), podglad));
  EXPECT_TRUE(podglad.empty());
  // right-aligned codes
  {
    std::ofstream(katalog_ / "r.dxf", std::ios::binary)
        << Dxf({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", "  8", "W", " 10", "1.5", " 20",
                "2", " 11", "3", " 21", "4", "  0", "EOF"});
  }
  ASSERT_TRUE(CzytajObiektyDXF((katalog_ / "r.dxf").string(), "W", true, n, podglad));
  ASSERT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_EQ(LiniaPodkladu[0].X1, 1.5);
  // R12: no subclass markers: objects are read, no layer is listed
  const std::string r12 = Plik({Linia("R12", "0", "0", "9", "9", false)}, true, "r12.dxf");
  EXPECT_TRUE(ListaWarstwDXF(r12, podglad));
  EXPECT_TRUE(podglad.empty());
  n = {};
  EXPECT_TRUE(CzytajObiektyDXF(r12, "R1", true, n, podglad));
  EXPECT_EQ(n.LinieDodane, 1);
}

// A file refused at an unreadable number or group code, or unreadable as a whole, leaves the map
// as it was (the lines, arcs and layers of the file read before the damage go, the map replaced
// with "Usuń aktualny podklad" comes back) and its counters; the reason names the file and line.
// (Before, what was read before the damage stayed in the model.)
TEST_F(Mapa, ARefusedFileLeavesTheMapAsItWas) {
  LiniaPodkladu = {{10.0, 20.0, 30.0, 40.0, 0}};
  LukPodkladu = {{50.0, 60.0, 5.0, 0.5, 1.25, 0}};
  WarstwaPodkladu = {{"Stara", 0x0000FF, 1}};
  const std::string linie = Tekst(LiniaPodkladu), luki = Tekst(LukPodkladu), warstwy = Tekst(WarstwaPodkladu);
  std::ofstream(katalog_ / "k.dxf", std::ios::binary)
      << Dxf({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "Z", "10", "1", "20", "2", "11", "3", "21", "4",
              "abc", "LINE"});
  const struct {
    std::string plik;
    std::string powod;
  } przypadki[] = {
      {Plik({Linia("Z", "1", "1", "2", "2"), Luk("Nowa", "3", "0", "90"), Linia("Z", "x", "1", "2", "9")}, true,
            "zly.dxf"),
       "Plik " + (katalog_ / "zly.dxf").string() + ", linia 48: \"x\" nie jest prawidłową liczbą"},
      {(katalog_ / "k.dxf").string(),
       "Plik " + (katalog_ / "k.dxf").string() + ": Błędny kod grupy w wierszu 17: \"abc\""},
      {(katalog_ / "brak.dxf").string(), "Nie można otworzyć pliku " + (katalog_ / "brak.dxf").string()},
  };
  for (const auto& p : przypadki)
    for (bool zastap : {false, true}) {
      TLicznikiMapy n;
      n.LinieDodane = 7;
      std::vector<std::string> podglad;
      std::string powod;
      EXPECT_FALSE(CzytajObiektyDXF(p.plik, "", true, n, podglad, zastap, &powod));
      EXPECT_EQ(powod.substr(0, p.powod.size()), p.powod) << powod;
      EXPECT_EQ(Tekst(LiniaPodkladu), linie);
      EXPECT_EQ(Tekst(LukPodkladu), luki);
      EXPECT_EQ(Tekst(WarstwaPodkladu), warstwy);
      EXPECT_EQ(n.LinieDodane, 7);
      EXPECT_EQ(n.LukiDodane + n.LinieListowane, 0);
    }
  // a sound file replaces the lines and arcs and keeps the layers
  TLicznikiMapy n;
  std::vector<std::string> podglad;
  ASSERT_TRUE(CzytajObiektyDXF(Plik({Linia("Z", "1", "1", "2", "2")}), "", true, n, podglad, true));
  ASSERT_EQ(LiniaPodkladu.size(), 1u);
  EXPECT_EQ(LiniaPodkladu[0].X2, 2.0);
  EXPECT_TRUE(LukPodkladu.empty());
  ASSERT_EQ(WarstwaPodkladu.size(), 2u);
  EXPECT_EQ(WarstwaPodkladu[0].Nazwa, "Stara");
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
  ASSERT_TRUE(ListaWarstwDXF(p, podglad));
  EXPECT_EQ(podglad, (std::vector<std::string>{"Rowy", "Ławki"}));
  TLicznikiMapy n;
  ASSERT_TRUE(CzytajObiektyDXF(p, "ro", true, n, podglad));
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
