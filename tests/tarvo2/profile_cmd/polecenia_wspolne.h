/*
 * Gives the tests a clean global project and replaces the program's hooks with lambdas that store
 * what they receive in the fixture's members. A command goes to EkranN, its result line comes back
 * through the WynikPolecenia hook into wyniki, and Wykonaj returns the newest entry. Niweleta and
 * Teren write rows as formatted text and then recompute. The lambdas capture the fixture, so
 * TearDown must restore the defaults before it is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/operacje_n.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/undo_redo.h"

// A new project, hooks that record what the command line writes and asks for.
class PoleceniaTest : public ::testing::Test {
 protected:
  // Defaults first, recorders second; the other way round the recorders would be lost. A test may
  // call this again, but the recorded vectors and counters are not cleared.
  void SetUp() override {
    tarvo2::ZmienneProg.NowyProjekt();
    tarvo2::PrzywrocDomyslnePorty();
    tarvo2::PrzywrocDomyslnePortyPolecen();
    tarvo2::PrzywrocDomyslnePortyOperacji();
    auto& p = tarvo2::Porty();
    p.Komunikat = [this](const std::string& t) { komunikaty.push_back(t); };
    p.PytanieTakNie = [this](const std::string& q) {
      pytania.push_back(q);
      return odpowiedz;
    };
    p.PrzekrojeNieaktualne = [this](const std::string& u) { uwaga = u; };
    p.PikietazePrzekrojow = [this] { return przekroje; };
    auto& c = tarvo2::PortyPolecen();
    c.WynikPolecenia = [this](const std::string& t) { wyniki.push_back(t); };
    c.Komunikat = [this](const std::string& t) { notki.push_back(t); };
    c.Przerysuj = [this] {
      ++przerysowania;
      // Recomputes as part of the redraw, so the next command works on current elements.
      tarvo2::PrzeliczNiwelety();
    };
    c.Raport = [this](const std::vector<std::string>& l, bool) { raport = l; };
  }
  void TearDown() override {
    tarvo2::PrzywrocDomyslnePorty();
    tarvo2::PrzywrocDomyslnePortyPolecen();
    tarvo2::PrzywrocDomyslnePortyOperacji();
  }

  // Runs a command and returns its result line.
  std::string Wykonaj(const std::string& s) {
    tarvo2::EkranN.WykonajPolecenie(s);
    // If a command writes no line, this is still the line of an earlier one.
    return wyniki.empty() ? std::string() : wyniki.back();
  }

  // Main grade line (station, level, radius) and terrain line, recomputed.
  void Niweleta(const std::vector<std::array<double, 3>>& w) {
    tarvo2::WierszeNiwelety.clear();
    for (const auto& r : w)
      tarvo2::WierszeNiwelety.push_back({tarvo2::LiczbaNaTekstNiw(r[0], 2),
                                         tarvo2::LiczbaNaTekstNiw(r[1], 2), "",
                                         tarvo2::LiczbaNaTekstNiw(r[2], 2)});
    tarvo2::wlNiw.Liczba = static_cast<int32_t>(w.size());
    tarvo2::wlNiw.Zmieniona = true;
    tarvo2::PrzeliczNiwelety();
  }
  void Teren(const std::vector<std::array<double, 2>>& w) {
    tarvo2::WierszeTerenu.clear();
    for (const auto& r : w)
      tarvo2::WierszeTerenu.push_back(
          {tarvo2::LiczbaNaTekstNiw(r[0], 2), tarvo2::LiczbaNaTekstNiw(r[1], 2)});
    tarvo2::wlTer.Liczba = static_cast<int32_t>(w.size());
    // The terrain is recomputed together with the grade line, so it is the grade line's flag that
    // gets set.
    tarvo2::wlNiw.Zmieniona = true;
    tarvo2::PrzeliczNiwelety();
  }
  void ProstaNiweleta() {
    Niweleta({{0, 100, 0}, {200, 104, 0}, {400, 100, 0}});
    Teren({{0, 99}, {400, 101}});
  }

  std::vector<std::string> wyniki, notki, komunikaty, pytania, raport;
  std::vector<double> przekroje;
  bool odpowiedz = true;
  int przerysowania = 0;
  std::string uwaga;
};
