// The imports that replace a part of the model, given a file that holds nothing of their kind (an
// empty, binary or UTF-16 file, one line of a MB, a text of another kind): the half-section file,
// the route from a Tarvo file of either generation and the route table's vertex labels from a
// DXF drawing, each through the reader its window calls. Each is refused with the file and the
// reason, and the model is as it was; a file of the kind that holds nothing is read as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "common/files/linie_danych.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/plik_pol.h"
#include "pelago/road/trasa_import.h"
#include "tests/pelago/files/pomoc_plikow.h"
#include "tests/support/pliki_obce.h"

namespace pelago {
namespace {

namespace fs = std::filesystem;

// The route table's import: the labels of the drawing, as the route form reads them.
bool OpisyDXF(const std::string& plik, std::string& komunikat) {
  std::string bajty;
  files::CzytajBajtyPliku(plik, bajty);
  const TWynikImportuDXF w = WczytajOpisyDXF(bajty, plik);
  komunikat = w.Komunikat;
  return w.Ok;
}

TEST(PlikiObce, ImportsRefuseThemAndLeaveTheModelAsItWas) {
  testy::CzystyModel();
  testy::PelnyModel(5600000.0, 6010000.0);
  ASSERT_FALSE(Polowki.Pusta());
  ASSERT_FALSE(ZalomyDane.empty());
  const std::string przed = testy::TekstModelu();
  const fs::path folder = fs::temp_directory_path() / ("pelago_obce_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const struct {
    const char* rozszerzenie;
    const char* rodzaj;
    const char* brak;  // the reason of a file that holds nothing of the kind
    std::function<bool(const std::string&, std::string&)> czytaj;
  } czytniki[] = {
      {".pol", "połówek", "brak bloku definicji połówki, plik nie jest plikiem połówek.",
       [](const std::string& p, std::string& k) { return WczytajPlikPOL(p, k); }},
      {".tvr", "trasy Tarvo", "brak danych trasy, plik nie jest plikiem trasy Tarvo.", pliki::ZastapTraseZPliku},
      {".niw", "trasy Tarvo", "brak danych trasy, plik nie jest plikiem trasy Tarvo.", pliki::ZastapTraseZPliku},
      // (a text's first line is no group code)
      {".dxf", "DXF", "nie jest prawidłowym kodem grupy.", OpisyDXF},
  };
  const std::vector<::testy::PlikObcy> obce = ::testy::PlikiObce();
  for (const auto& c : czytniki) {
    for (const ::testy::PlikObcy& p : obce) {
      SCOPED_TRACE(std::string(p.nazwa) + c.rozszerzenie);
      const std::string plik = ::testy::ZapiszPlikObcy(folder, p, c.rozszerzenie);
      std::string komunikat;
      EXPECT_FALSE(c.czytaj(plik, komunikat));
      const std::string powod = p.powod.empty() ? std::string(c.brak) : ::testy::PowodPlikuObcego(p, c.rodzaj);
      EXPECT_EQ(komunikat.rfind("Plik " + plik + ", linia 1: ", 0), 0u) << komunikat.substr(0, 300);
      EXPECT_EQ(komunikat.substr(komunikat.size() - std::min(komunikat.size(), powod.size())), powod)
          << komunikat.substr(0, 300);
      EXPECT_LT(komunikat.size(), 400u);
      EXPECT_EQ(testy::TekstModelu(), przed);
      fs::remove(plik);
    }
  }

  // a drawing without entities is refused; one without labels gives no points; a route file of a
  // route of no vertices (which no writer writes) is refused, the model's route kept
  std::string komunikat;
  const std::string dxf = (folder / "bez_opisow.dxf").string();
  std::ofstream(dxf, std::ios::binary) << "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  EXPECT_FALSE(OpisyDXF(dxf, komunikat));
  EXPECT_EQ(komunikat, "Plik " + dxf + ", linia 1: brak sekcji ENTITIES, plik nie jest plikiem DXF.");
  std::ofstream(dxf, std::ios::binary) << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  EXPECT_TRUE(OpisyDXF(dxf, komunikat)) << komunikat;
  const std::string tvr = (folder / "pusta.tvr").string();
  testy::CzystyModel();
  pliki::PisarzLinii w;
  pliki::ZapiszBlokTrasy(w);
  ASSERT_TRUE(w.ZapiszDoPliku(tvr, komunikat)) << komunikat;
  testy::PelnyModel(5600000.0, 6010000.0);
  const std::string model = testy::TekstModelu();
  EXPECT_FALSE(pliki::ZastapTraseZPliku(tvr, komunikat));
  EXPECT_EQ(komunikat, "Plik " + tvr + ", linia 3: brak wierzchołków trasy, plik nie jest plikiem trasy Tarvo.");
  EXPECT_FALSE(ZalomyDane.empty());
  EXPECT_EQ(testy::TekstModelu(), model);
  fs::remove_all(folder);
  testy::CzystyModel();
}

}  // namespace
}  // namespace pelago
