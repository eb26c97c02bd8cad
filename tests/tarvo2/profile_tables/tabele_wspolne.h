/*
 * Supplies a gtest fixture that swaps the message, question, report and redraw hooks of the
 * profile code for lambdas that record into members, so tests can assert on what a user would have
 * been shown. SetUp resets the global state and the default hooks first and installs its own last,
 * because restoring defaults later would drop them. Tests then load the model through Niweleta or
 * build a grid with Siatka, and choose the answer to questions through odpowiedz.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/platform/string_table.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/dane_tabele.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/profile/undo_redo.h"

// A new project with hooks that record messages, questions, reports and redraws.
class TabeleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo2::ResetujStanNiwelety();
    tarvo2::UstawDomyslneNiweletyXY();
    tarvo2::KasujCofke();
    tarvo2::PrzywrocDomyslnePorty();
    tarvo2::PrzywrocDomyslnePortyTabel();
    auto& p = tarvo2::Porty();
    p.Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
    p.PytanieTakNie = [this](const std::string& q) {
      pytania.push_back(q);
      return odpowiedz;
    };
    p.ProjektZmieniony = [this] { projektZmieniony = true; };
    p.PrzekrojeNieaktualne = [this](const std::string& u) { uwaga = u; };
    auto& pt = tarvo2::PortyTabelNiw();
    pt.PokazOpis = [this](const std::vector<std::string>& l) { raporty.push_back(l); };
    pt.KomunikatOkna = [this](const std::string& t) { komunikatyOkna.push_back(t); };
    // The default redraw is copied before the hook is replaced, so the counting hook can still run
    // it; calling the hook by name inside the lambda would recurse.
    auto domyslne = pt.PrzerysujNiwelete;
    pt.PrzerysujNiwelete = [this, domyslne] {
      ++przerysowania;
      domyslne();
    };
  }
  void TearDown() override {
    // The lambdas capture this, and gtest destroys the fixture after each test, so they must not
    // stay installed.
    tarvo2::PrzywrocDomyslnePorty();
    tarvo2::PrzywrocDomyslnePortyTabel();
  }

  // Main grade line rows (station, level, radius) as texts with two decimals.
  void Niweleta(const std::vector<std::array<double, 3>>& w) {
    tarvo2::WierszeNiwelety.clear();
    // The third text is the description, left empty: {100, 101, 0} becomes "100,00", "101,00", "",
    // "0,00".
    for (const auto& r : w)
      tarvo2::WierszeNiwelety.push_back({tarvo2::LiczbaNaTekstNiw(r[0], 2),
                                         tarvo2::LiczbaNaTekstNiw(r[1], 2), "",
                                         tarvo2::LiczbaNaTekstNiw(r[2], 2)});
    tarvo2::wlNiw.Liczba = static_cast<int32_t>(w.size());
    tarvo2::wlNiw.Zmieniona = true;
  }
  // A table with the given rows (columns 0.. as texts) below a header row.
  static plat::StringTable Siatka(int32_t kolumny, int32_t wiersze,
                                  const std::vector<std::vector<std::string>>& dane) {
    plat::StringTable t(kolumny, wiersze);
    for (size_t r = 0; r < dane.size(); ++r)
      for (size_t c = 0; c < dane[r].size(); ++c)
        t.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r + 1), dane[r][c]);
    return t;
  }

  std::vector<std::string> komunikaty, komunikatyOkna, pytania;
  std::vector<std::vector<std::string>> raporty;
  // Set to false before the call under test to play a refusal.
  bool odpowiedz = true;
  bool projektZmieniony = false;
  int przerysowania = 0;
  std::string uwaga;
};
