// The plan DXF and the triangle DXF of a small model, byte for byte against the files kept in
// tests/fixtures/pelago (DROGI_ZAPISZ_WZORCE=1 writes them anew after a deliberate change).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/mapa.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/screen/teren_plan.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

std::string Czytaj(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void PorownajZWzorcem(const fs::path& plik, const char* nazwa) {
  const fs::path wzorzec = fs::path(DROGI_FIXTURES) / "pelago" / nazwa;
  if (std::getenv("DROGI_ZAPISZ_WZORCE")) fs::copy_file(plik, wzorzec, fs::copy_options::overwrite_existing);
  const std::string a = Czytaj(plik), b = Czytaj(wzorzec);
  ASSERT_FALSE(b.empty()) << wzorzec;
  EXPECT_TRUE(a == b) << nazwa << " differs from " << wzorzec;
}

TPunktNMT Punkt(double x, double y, double z, const char* opis) {
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Opis = opis;
  return p;
}

void Linia(TZbiorNMT& z, int a, int b, bool obie) {
  TLiniaNMT l;
  l.PunktA = a;
  l.PunktB = b;
  // the ends at the points in plan, at level 0
  const TPunktNMT &pa = z.Punkty[a], &pb = z.Punkty[b];
  z.UstawKonce(l, {pa.X, pa.Y, 0, pb.X, pb.Y, 0});
  l.StronaUjemna = 1;
  l.StronaDodatnia = obie;
  z.DodajLinie(l);
}

void Trojkat(TZbiorNMT& z, int a, int b, int c) {
  TTrojkatNMT t;
  const TPunktNMT &p = z.Punkty[a], &q = z.Punkty[b], &r = z.Punkty[c];
  z.UstawRogi(t, {p.X, p.Y, p.Z, q.X, q.Y, q.Z, r.X, r.Y, r.Z});
  z.DodajTrojkat(t);
}

// TEREN: a labelled triangle; PROJ: two triangles with their points and lines; an offset base;
// the underlay map (which never reaches the file); a clothoid of the route drawn as chords.
void Model() {
  ZmienneProg.NowyModel();
  DaneUstawieniaTrasy.PrzesX2 = 5500000.0;
  DaneUstawieniaTrasy.PrzesY2 = 6400000.0;
  TEREN.DodajPunkt(Punkt(0, 0, 100.0, "słup"));
  TEREN.DodajPunkt(Punkt(20, 0, 101.25, "rów"));
  TEREN.DodajPunkt(Punkt(0, 15, 99.5, ""));
  Linia(TEREN, 0, 1, false);
  Linia(TEREN, 1, 2, false);
  Linia(TEREN, 2, 0, false);
  Trojkat(TEREN, 0, 1, 2);
  wlT.rRzedne = wlT.rNumery = wlT.rOpisy = 1;
  wlT.KolorLinii = plat::RGB(120, 120, 120);
  wlT.KolorPunktow = plat::RGB(0, 128, 0);
  wlP.rRzedne = 1;
  for (auto [x, y, z] : {std::tuple{30.0, 0.0, 102.0}, {40.0, 0.0, 102.5}, {40.0, 10.0, 103.0}, {30.0, 10.0, 102.75}})
    WspP.DodajPunkt(Punkt(x, y, z, ""));
  Linia(WspP, 0, 1, false);
  Linia(WspP, 1, 2, false);
  Linia(WspP, 2, 0, true);
  Linia(WspP, 2, 3, false);
  Linia(WspP, 3, 0, false);
  Trojkat(WspP, 0, 1, 2);
  Trojkat(WspP, 0, 2, 3);
  wlpro.rBaza = 1;
  wlpro.BazaA = {0.0, -10.0};
  wlpro.BazaB = {25.0, -10.0};
  // one generator object of each kind drawn here: shape functions, a grid, a design triangle
  TFunkcjaKsztaltuCentralna fc;
  fc.X = 60.0;
  fc.Y = 20.0;
  fc.h = 1.0f;
  fc.r = 5.0f;
  FunkcjeCentralne.Dodaj(fc);
  TFunkcjaKsztaltuLiniowa fl;
  fl.X = 70.0;
  fl.Y = 20.0;
  fl.Zasieg = 4.0;
  fl.spP = 0.02;
  fl.spL = -0.03;
  fl.alfa = 0.5;
  FunkcjeLiniowe.Dodaj(fl);
  TGenSiatka g;
  g.Narozniki = {TPunktXYZ{0, 30, 100}, TPunktXYZ{20, 30, 100.5}, TPunktXYZ{20, 40, 101}, TPunktXYZ{0, 40, 100.25}};
  g.IloscN = 2;
  g.IloscM = 1;
  GenSiatki.Dodaj(g);
  TGenTrojkat t;
  t.Wierzcholki = {TPunktXYZ{30, 30, 100}, TPunktXYZ{35, 30, 100}, TPunktXYZ{30, 35, 101}};
  GenTrojkaty.Dodaj(t);
  WarstwaPodkladu = {{"Budynki", plat::RGB(255, 0, 0), 1}};
  LiniaPodkladu = {{0, 0, 50, 50, 0}};
}

TEST(DxfWzorzec, PlanOfASmallModel) {
  Model();
  plat::RecordingCanvas bitmapa(800, 600), podglad(800, 600);
  Ekran() = {&bitmapa, &podglad, 800, 600, nullptr, nullptr, {}, {}};
  PodlaczDXFEkranu();
  PodlaczWarstwyPROJ();  // the generator drawings
  const fs::path plik = fs::temp_directory_path() / "plan.dxf";
  std::string k;
  ASSERT_TRUE(EksportPlanuDXF(plik.string(), [] {
    if (!ZapisDXFWlaczony()) RysujMape();  // as the repaint: the map stays on the screen
    RysujTEREN();
    std::string p;
    RysujObiektyPROJ(p);
    WarstwaDXF = WarstwyTT.Prefiks + WarstwyTT.W[3].Nazwa;
    KolorDXF = WarstwyTT.W[3].Kolor;
    DXFKlotoidaLewa(8, DaneUstawieniaTrasy.PrzesX2 + 50, DaneUstawieniaTrasy.PrzesY2, 0.0, 200.0, 100.0);
  }, k)) << k;
  Ekran() = {};
  DXFEkranu() = {};
  const std::string s = Czytaj(plik);
  EXPECT_EQ(s.find("Budynki"), std::string::npos);
  PorownajZWzorcem(plik, "plan.dxf");
}

TEST(DxfWzorzec, DesignTriangles) {
  Model();
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard g(port);
  const fs::path plik = fs::temp_directory_path() / "troj.dxf";
  port.AnswerFile(plik.string());
  std::string k;
  ZapiszTrojkatyDXF(PowierzchniaDXF::PROJ, "", k);
  EXPECT_EQ(k, "Zapis  troj do pliku " + plik.string());
  PorownajZWzorcem(plik, "troj.dxf");
}

}  // namespace
}  // namespace pelago
