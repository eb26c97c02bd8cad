// Pelago started as main() starts it, in a program folder of the test's own (Dane with the stroke
// font, Pokaz for the files of a model without a file, the example model copied as Przyklad.mtp),
// its questions and file dialogs answered by a scripted port; a line typed into its command line
// as the user types it.
#pragma once

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <random>
#include <string>

#include "common/platform/dialogs.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago::app::testy {

// A file's bytes.
inline std::string Zawartosc(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class ProgramE2E : public ::testing::Test {
 protected:
  // The folder and the example model; the window starts with Uruchom, so that a test may write
  // files with the model's own code first.
  void SetUp() override {
    namespace fs = std::filesystem;
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_e2e_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    fs::create_directories(folder_ / "Pokaz");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    model_ = folder_ / "Przyklad.mtp";
    fs::copy_file(fs::path(DROGI_FIXTURES) / "../../data/PrzykladyNMT/Przyklad.mtp", model_, ec);
    ASSERT_TRUE(fs::exists(model_));
    guard_.emplace(port_);
  }
  void Uruchom() {
    form1_ = new TForm1(folder_.string() + "/");
    okna_ = UtworzFormularze(form1_);
    form1_->resize(1000, 700);
    form1_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    plat::SetQuestionPort(&port_);
    delete form1_;
    ZmienneProg.NowyModel();
    guard_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // The line typed and Enter; the reply at the top of the message pane.
  std::string Wpisz(const std::string& tekst) {
    form1_->E_Polecenie->setText(QString::fromStdString(tekst));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form1_->E_Polecenie, &k);
    return form1_->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
  }

  std::filesystem::path folder_, model_;
  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
  TForm1* form1_ = nullptr;
  Formularze okna_;
};

}  // namespace pelago::app::testy
