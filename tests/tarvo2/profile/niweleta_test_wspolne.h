/*
 * Shared gtest fixture for the grade-line tests. The tables, undo history, selection and ports it
 * works on are globals of tarvo2, so SetUp resets them one after another before it installs its
 * own lambdas in the ports. Those lambdas write into the fixture's fields, which a test reads once
 * the code under test has run. Input goes in as text rows through the two table helpers.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/undo_redo.h"

// Every test starts from a new project with hooks that record messages and answer questions.
class NiweletaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo2::ResetujStanNiwelety();
    tarvo2::UstawDomyslneNiweletyXY();
    tarvo2::KasujCofke();
    tarvo2::KasujZaznaczenieNiwelety();
    tarvo2::PrzywrocDomyslnePorty();
    auto& p = tarvo2::Porty();
    p.Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
    p.PytanieTakNie = [this](const std::string& q) {
      pytania.push_back(q);
      return odpowiedz;
    };
    p.DodajBladNiwelety = [this](const std::string& t, uint8_t f, float pik, float rze) {
      bledy.push_back({t, f, pik, rze});
    };
    p.KasujBledyNiwelety = [this] { bledy.clear(); };
    p.ProjektZmieniony = [this] { projektZmieniony = true; };
    p.PrzekrojeNieaktualne = [this](const std::string& u) { uwaga = u; };
    p.PikietazePrzekrojow = [this] { return przekroje; };
  }
  // The port lambdas capture this, so they have to be gone before the fixture is destroyed, or a
  // later call would use a dangling pointer.
  void TearDown() override { tarvo2::PrzywrocDomyslnePorty(); }

  // Main grade line from (station, level, radius) rows, then recompute.
  void Niweleta(const std::vector<std::array<double, 3>>& w) {
    tarvo2::WierszeNiwelety.clear();
    // The third field stays empty and the radius goes into the fourth, so the row {200, 104, 1000}
    // has 1000 after an empty text.
    for (const auto& r : w)
      tarvo2::WierszeNiwelety.push_back({tarvo2::LiczbaNaTekstNiw(r[0], 4),
                                         tarvo2::LiczbaNaTekstNiw(r[1], 4), "",
                                         tarvo2::LiczbaNaTekstNiw(r[2], 4)});
    // The count is stored apart from the vector and has to match it.
    tarvo2::wlNiw.Liczba = static_cast<int32_t>(w.size());
  }
  void Teren(const std::vector<std::array<double, 2>>& w) {
    tarvo2::WierszeTerenu.clear();
    for (const auto& r : w)
      tarvo2::WierszeTerenu.push_back(
          {tarvo2::LiczbaNaTekstNiw(r[0], 2), tarvo2::LiczbaNaTekstNiw(r[1], 2)});
    tarvo2::wlTer.Liczba = static_cast<int32_t>(w.size());
  }

  struct Blad {
    std::string tekst;
    uint8_t flaga;
    float pik, rze;
  };
  std::vector<std::string> komunikaty;
  std::vector<std::string> pytania;
  std::vector<Blad> bledy;
  // Copied out at the time of the call, so a test may fill it after SetUp.
  std::vector<double> przekroje;
  // Answer to yes/no questions; set it to false before the action that asks.
  bool odpowiedz = true;
  bool projektZmieniony = false;
  std::string uwaga;
};
