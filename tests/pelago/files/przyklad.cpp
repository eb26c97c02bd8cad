#include "tests/pelago/files/przyklad.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "common/platform/string_table.h"
#include "common/text/numbers.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/niw_xyro.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_edytor.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/wczytanie_danych.h"

namespace pelago::testy {

namespace fs = std::filesystem;

fs::path PrzykladWZrodlach() { return fs::path(DROGI_FIXTURES) / "../../data/PrzykladyNMT" / kPlikPrzykladu; }

namespace {

// The ground of the survey: a valley falling to the north-east with a gentle ridge across it.
double Teren(double x, double y) { return 100.0 + 0.012 * x + 0.008 * y - 0.6 * std::sin(x / 40.0) * std::cos(y / 55.0); }

// A half-section typed into the editor's grid column by column (length, slope, layer, ...).
std::string Polowka(const std::string& nazwa, const std::vector<std::vector<std::string>>& kolumny) {
  plat::StringTable sg;
  UstawSiatkePolowki(sg);
  for (size_t c = 0; c < kolumny.size(); ++c)
    for (size_t r = 0; r < kolumny[c].size(); ++r)
      sg.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r), kolumny[c][r]);
  std::vector<std::string> raport;
  if (!SprawdzTabele(sg, nazwa, raport)) return "połówka " + nazwa + ": " + (raport.empty() ? "" : raport[0]);
  Polowki.Dodaj(TabelaNaPolowke(sg, nazwa, 46000.0));
  return {};
}

}  // namespace

std::string BudujPrzyklad(const fs::path& roboczy) {
  // the survey: 13 x 11 points 12.5 m apart, read from a text file as the import dialog reads it
  const fs::path pomiar = roboczy / "pomiar.txt";
  {
    std::ofstream f(pomiar, std::ios::binary);
    int n = 1;
    for (int i = 0; i < 13; ++i)
      for (int j = 0; j < 11; ++j) {
        const double x = -25.0 + 12.5 * i, y = -62.5 + 12.5 * j;
        std::ostringstream linia;
        linia.precision(3);
        linia << std::fixed << "P" << n++ << ' ' << x << ' ' << y << ' ' << std::round(Teren(x, y) * 1000.0) / 1000.0;
        f << linia.str() << "\r\n";
      }
  }
  TWczytanieDanychLogika wczytanie;
  TUstawieniaWczytania u;
  TWynikWczytania w;
  wlpro.AktywnyTeren = 1;
  wczytanie.UstawPlik(pomiar.string());
  wczytanie.TestujDane(1, u, true, w);
  wczytanie.WprowadzDane(1, u, w);
  if (TEREN.IloscPunktow != 13 * 11) return "pomiar: " + w.Komunikat;
  // the shipped example names its survey without the folder it was made in
  wlT.PlikZrodlowy = pomiar.filename().string();
  // its TIN
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  if (TEREN.IloscTrojkatow == 0) return "TIN terenu";

  // the route: a bend of radius 120 m with clothoids of 40 m
  std::vector<TZalomDane> z(3);
  z[0].Opis = "W1";
  z[0].X = 0.0;
  z[0].Y = 0.0;
  z[1].Opis = "W2";
  z[1].X = 60.0;
  z[1].Y = 10.0;
  z[1].R = 120.0f;
  z[1].A1 = z[1].A2 = 69.28f;
  z[2].Opis = "W3";
  z[2].X = 120.0;
  z[2].Y = 50.0;
  ZalomyDane = z;
  DaneUstawieniaTrasy.IloscZalomow = 3;
  OblTrasa.ObliczTrase();
  if (!DaneUstawieniaTrasy.TrasaPoprawna) return "trasa";
  const double dl = DaneUstawieniaTrasy.PikKon - DaneUstawieniaTrasy.PikPocz;

  // the profile, typed into the profile editor's grid and stored
  TEdytorNiwNN niw;
  if (!niw.DodajNiweleteXYRO("Niweleta", -1).Ok) return "niweleta";
  WybierzNiweleteXYRO("Niweleta");
  niw.WypelnijTabele();
  const std::vector<std::array<std::string, 4>> wierzcholki = {
      {"pocz.", "0", "100,60", ""}, {"", "60", "101,40", "2000"}, {"kon.", txt::FormatFloat("0.00", std::floor(dl * 100.0) / 100.0), "101,90", ""}};
  for (size_t i = 0; i < wierzcholki.size(); ++i) {
    const int32_t r = static_cast<int32_t>(i) + 1;
    niw.SG_Niw.SetCells(1, r, wierzcholki[i][0]);
    niw.SG_Niw.SetCells(2, r, wierzcholki[i][1]);
    niw.SG_Niw.SetCells(3, r, wierzcholki[i][2]);
    niw.SG_Niw.SetCells(4, r, wierzcholki[i][3]);
  }
  if (!niw.B_WprowadzClick()) return "niweleta: " + niw.Status1;

  // half-sections: the carriageway with its shoulder and slope, a wider one past the bend
  for (const std::string& blad :
       {Polowka("Jezdnia", {{"3,5", "-2%", "0,30B"}, {"1,0", "-6%", "0,20G"}, {"T", "1:1,5", "0G"}}),
        Polowka("Poszerzenie", {{"4,5", "-2%", "0,30B"}, {"1,25", "-6%", "0,20G"}, {"T", "1:2", "0G"}})})
    if (!blad.empty()) return blad;
  std::string k;
  DodajWpisL("Jezdnia", 0.0f, k);
  DodajWpisP("Jezdnia", 0.0f, k);
  DodajWpisP("Poszerzenie", 80.0f, k);
  if (PrzypisaniaL.empty() || PrzypisaniaP.size() != 2) return "przypisania: " + k;

  // the design surface from route, profile and half-sections, with slopes to the ground
  PortyPolowek().NalozPolowke = [](const TLiniaPrzekroju& poprz, const TLiniaPrzekroju& biez, char strona,
                                   const DefinicjaPolowki& d, float od, float do_, double rzPoprz, double rzBiez,
                                   double pikBiez, double pikPoprz) {
    return TrojkatyPolowki({poprz.X1, poprz.Y1, poprz.X2, poprz.Y2}, {biez.X1, biez.Y1, biez.X2, biez.Y2}, strona, d,
                           pikPoprz, pikBiez, rzPoprz, rzBiez, od, do_);
  };
  wlGen.Tekst = "Niweleta";
  wlGen.KrokProste = 10;
  GenerujPROJzTrasy(1, k);
  if (WspP.IloscTrojkatow == 0) return "PROJ z trasy: " + k;

  // cut and fill
  ObliczTroj2Z(k);
  if (Troj2Z.Ilosc == 0) return "wykop nasyp: " + k;
  return {};
}

Objetosci ObliczWykopNasyp() {
  std::string k;
  ObliczTroj2Z(k);
  return {SumyTroj2Z.ObjWykop, SumyTroj2Z.ObjNasyp, Troj2Z.Ilosc};
}

}  // namespace pelago::testy
