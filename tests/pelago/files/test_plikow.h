// A test of the model file's readers and writers: a clean model before and after each test and a
// folder of its own for the files it writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::testy {

class TestPlikow : public ::testing::Test {
 protected:
  // The folder's name begins with `przedrostek` (one for each test file).
  explicit TestPlikow(std::string przedrostek) : przedrostek_(std::move(przedrostek)) {}
  void SetUp() override {
    CzystyModel();
    folder_ = std::filesystem::temp_directory_path() / (przedrostek_ + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    CzystyModel();
  }
  std::string Sciezka(const std::string& n) const { return (folder_ / n).string(); }
  static std::string Bajty(const std::string& p) {
    std::string b;
    files::CzytajBajtyPliku(p, b);
    return b;
  }
  // The UTF-8 text written as the files are (windows-1250).
  static void Zapisz(const std::string& p, const std::string& tekstUtf8) {
    std::ofstream(p, std::ios::binary) << txt::Utf8ToCp1250(tekstUtf8);
  }
  std::filesystem::path folder_;

 private:
  std::string przedrostek_;
};

}  // namespace pelago::testy
